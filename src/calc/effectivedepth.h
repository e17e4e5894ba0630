// Preparing a burning compartment for the fire model: flaming facades, burning and flaming openings with their
// width and area sums, the burning-opening list, floor, ceiling and wall areas, the effective depth with winter
// gardens and vides taken off, the wind analysis of the forced-draught rules and the neutral plane.
#pragma once

#include <string>

namespace qv {

// Prepares every compartment whose naam, or else alias, equals naam (exact), in table order. "geblust" only
// clears the marks: no facade flames and no opening burns. A compartment whose facade ring does not close
// (RingSluit) is built with reporting and then has no fire: no opening of it burns, its areas and depth are 0.
void CalcDiepte(const std::string& naam);

} // namespace qv
