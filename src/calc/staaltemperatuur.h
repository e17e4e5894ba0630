// The steady temperatures of the steel-heating tool: steel by a heat balance of radiation and convection, plume by
// an axisymmetric plume over the fire between facades 1 and 3.
#pragma once

namespace qv {

// The convection coefficient of the steel balance, W/(m2 K).
inline constexpr double staalconvectie = 10.0;

// The steady steel temperature (degrees Celsius) of bar `staaf` at end 1 (soort 1), the middle (2), end 2 (3) or of
// the bar as a whole (4), found by bisection between 0 and 1200; "geen staaltemp gevonden..." with the bar number
// when it does not settle above 20.
double BerekenStaaltemperatuur(int staaf, int soort);

// The plume temperatures of bar `staaf` at its three positions, written into the bar; returns their maximum, or 0
// (and 20 at every position) when the bar lies beside the fire zone or below 3 m above the fire.
double BerekenPluimtemperatuur(int staaf);

} // namespace qv
