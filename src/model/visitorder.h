// Visit-order tables of the flame facets: in which order the facets of a balcony or overhang flame are tested for
// a crossing with the line of sight while one facet is being integrated.
#pragma once

#include <array>

namespace qv {

// [facet][position], both 0..25; row 0 and position 0 unused.
using TVisitOrderTable = std::array<std::array<int, 26>, 26>;

// Balcony flames: rows and positions 1..25.
extern thread_local TVisitOrderTable& balkonvolgorde;
// Overhang flames: rows and positions 1..21 (22..25 unused).
extern thread_local TVisitOrderTable& overstekvolgorde;

// Fills both tables, the overhang table with the order of the rule sets before 2020.
void InitFacetVisitOrder();
// Fills both tables, the overhang table with the order from 2020 on.
void InitFacetVisitOrder2();

} // namespace qv
