// Reading an IFC file as the import does (its lines, then the analysis of its entities) and converting its walls
// into fresh grids, for the benchmarks of the import.
#pragma once

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "platform/ui/stringgrid.h"

#include <optional>
#include <string>

namespace qvbench {

// What the conversion gave; none when the file did not read.
inline std::optional<qv::IfcWandenUitkomst> LeesIfcWanden(const std::string& pad) {
    if (!qv::ReadIFCbestand(pad)) return std::nullopt;
    qv::AnalyseIFCbestand();
    qv::ui::StringGrid gevels, ruimtes;
    gevels.setColCount(12);
    ruimtes.setColCount(12);
    gevels.setRowCount(2);
    ruimtes.setRowCount(2);
    return qv::IfcWandenNaarRijen(gevels, ruimtes, false);
}

} // namespace qvbench
