// The walls of the last IFC file read as facade rows of the input screen, and the one compartment row that links
// them.
#pragma once

#include "platform/ui/stringgrid.h"

#include <string>
#include <vector>

namespace qv {

struct IfcWandenUitkomst {
    int gevelrijen = 0;            // facade rows written
    std::vector<int> overgeslagen; // entity numbers of walls that gave no row
    std::string brandruimte;       // name of the compartment row written; empty when none was written
};

// Writes one facade row per usable wall and one compartment row linking the facades written. formvariant: the IFC
// form's "Objecten->Quorvane" variant.
IfcWandenUitkomst IfcWandenNaarRijen(ui::StringGrid& gevelgrid, ui::StringGrid& brandruimtegrid, bool formvariant);

} // namespace qv
