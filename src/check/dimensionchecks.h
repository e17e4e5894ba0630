// Checks of the sizes, levels and angles typed into the input grids: facades, openings, compartments,
// sub-compartments against their main compartment, and the vertical facades of "industrie" and "vide" rooms.
#pragma once

namespace qv {

// Every facade: height, width, level, wall thickness (a negative one becomes 0) and slope.
void CheckGevelMaten();
// Every named opening: height, level above the floor and width not negative.
void CheckOpeningMaten();

struct TOpening;
// The opening's width is below zero as typed, or its side strip ("brandw/dicht" with R) is wider than the window.
bool BreedteTeKlein(const TOpening& o);
// The opening's height is below zero as typed, or its strip at the bottom or top ("brandw/dicht" without R) is taller
// than the window. A roof opening's number only closes it.
bool HoogteTeKlein(const TOpening& o);
// Every compartment: height, ceiling thickness, WBO requirement, width and depth.
void CheckBrandruimteMaten();
// Every sub-compartment ("#" in its name) against its main compartment: existence, height, ceiling, level.
void CheckSubcompartimenten();
// The facades of compartment brandruimte (1-based) must be vertical when it is of kind "industrie" or "vide".
void CheckGevelsVertikaal(int brandruimte);

} // namespace qv
