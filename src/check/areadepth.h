// Areas, wall corners and the effective depth of a compartment, measured on its ceiling and floor polygons; the
// depth is four (two with the LAW model) times the mean plan distance from the floor to the nearest flaming wall
// opening of the burning-opening list.
#pragma once

#include <string>

#include "forms/vectorj.h"

namespace qv {

// Sample points made by the depth computations since the last reset (progress figure).
extern thread_local int& totaalpunten;
// Progress text of the area and depth computation.
extern thread_local std::string& rekenlog;

// A floor below this area (m2) has nothing to sample: it gets no depth.
inline constexpr double geenvloeroppervlak = 1e-6;

// Measures compartment brandruimte (1-based): wall corners a..d (wanden sized PosarrNr + 1) and cdiepte always;
// PlafondOpp, opp_eff and omtrek only without alleendiepte. Without a flaming wall opening the depth comes from
// the open roof openings (ActieveDakopeningen); a floor without area gets depth 0. True when cdiepte >= 0.01. Leaves
// the inner floor polygon in Posarr and its triangles in the shared triangulation. A ring that does not close
// (RingSluit) has no area and no depth: the areas it may write and cdiepte become 0, the result false.
bool BerekenOppervlakEnDiepte(int brandruimte, bool alleendiepte);

// Area of the compartment's walls from their corner points; walls of connecting facades (listed twice) count 0, and
// so do the walls of a ring that does not close.
double BerekenWandOppervlak(int brandruimte);

// Mean plan distance from about k/2 sample points of triangle A, B, C to the nearest flaming wall opening of the
// burning-opening list; 0 when fewer than two points fall inside the triangle.
double GemiddeldeAfstand(const TVectorj& A, const TVectorj& B, const TVectorj& C, int k);

} // namespace qv
