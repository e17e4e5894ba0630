// The walls of the last IFC file read as facade rows of the input screen, and the one compartment row that links
// them.
#pragma once

#include "forms/vectorj.h"
#include "platform/ui/stringgrid.h"

#include <string>
#include <vector>

namespace qv {

struct TIFCObject;

struct IfcWandenUitkomst {
    int gevelrijen = 0;              // walls that became facade rows
    int boogwanden = 0;              // of them, walls followed along their arc by several facades
    int booggevels = 0;              // the facade rows of those walls
    std::vector<int> overgeslagen;   // entity numbers of walls that gave no row
    std::vector<std::string> waarom; // for each of them: its name in the file (when it has one) and, in brackets, why
    std::string brandruimte;         // name of the compartment row written; empty when none was written
    // Windows that would give no opening row: their entity numbers and, for each, its name and why, as `waarom`.
    std::vector<int> ramen;
    std::vector<std::string> ramenWaarom;
    // Walls that became a row but kept their unclipped height, or were read without their profile or body, because
    // the file's clips asked for more work than it may spend; named as the skipped walls are.
    std::vector<int> nietBijgesneden;
    std::vector<std::string> nietBijgesnedenWaarom;
};

// Writes one facade row per usable wall (a wall whose axis holds an arc: one per chord that follows the arc, see
// IfcVolgAs) and one compartment row linking the facades written. formvariant: the IFC
// form's "Objecten->Quorvane" variant. When no wall gives a row, nothing is written and the flags stay as they were.
IfcWandenUitkomst IfcWandenNaarRijen(ui::StringGrid& gevelgrid, ui::StringGrid& brandruimtegrid, bool formvariant);

// How the summary names a product that gave no row or kept its unclipped height: its name in the file (without its
// quotes, shortened, when it has one) and, in brackets, why.
std::string IfcNaamMetReden(const TIFCObject& o, const std::string& reden);

// Writes one facade row (P the right end, Q the left end, metres) after the last row with a name (row 1 in a grid
// without names); a grid with
// fewer than ten rows to spare first gets 25 more.
void VoegIFCGevelToe(ui::StringGrid& gevelgrid, const TVectorj& P, const TVectorj& Q, const std::string& naam,
                     double wanddikte, double hoogte, double hoek);

} // namespace qv
