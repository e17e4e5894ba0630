// The window flames in front of a burning wall opening: the flame of the editions from 2020 on, the tilted flame of
// the earlier editions and the flame of a dormer, each as 18 corner points and 15 facets (0..14).
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// The 2020 window flame of the opening, for compartment brandruimtes[brandruimte] (1-based): the flame dimensions of
// BerekenVlamparameters, the neutral plane of the NEN 6060 rules, corner points 1..18 with the temperature profile
// VlamStartY, VlamTipY and dTdH, and facets 0..14 (nrvlamvlak 14). With ernstfout set the facets are built from the
// flame dimensions the opening already holds. A compartment index outside the table builds nothing.
void MaakVlamGevel2020(int brandruimte, TOpening& opening);

// The window flame of the earlier editions: its own flame dimensions after the switches calc_neutraal and hin_max3,
// the rules-text temperatures of "industrie" compartments, and a flame of constant thickness laid out in the frame
// of the opening's facade. An opening without width or height is an input error and gets no flame. With ernstfout
// set nothing is written.
void MaakVlamGevel(int brandruimte, TOpening& opening);

// The flame of a dormer window: the window flame of the earlier editions for a vertical front, laid out in the
// opening's own frame, without the rules-text temperatures. An opening without width or height is an input error
// and gets no flame. With ernstfout set nothing is written.
void MaakVlamDakkapel(int brandruimte, TOpening& opening);

} // namespace qv
