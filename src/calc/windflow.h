// Wind-driven flow through the burning openings under the forced-draught rule sets: a 6 m/s wind from twelve
// directions, the internal pressure at which in- and outflow balance, and per direction the total inflow and the
// mean distance from the inflow to the outflow openings.
#pragma once

#include "model/declaratie.h"

namespace qv {

// The result of the last wind analysis is the global windresultaat (model/declaratie.h).

// Air density (kg/m3), wind speed (m/s) and the dynamic pressure of that wind (Pa).
inline constexpr double luchtdichtheid = 1.2;
inline constexpr double windsnelheid = 6.0;
inline constexpr double winddruk = 0.5 * luchtdichtheid * windsnelheid * windsnelheid;

// Analyses every burning opening for the twelve wind directions: pressure and discharge coefficients and flows in
// EC2wind, then BerekenWindResultaat. Openings that do not burn have their wind flows cleared first.
void BerekenWindStroming();

// Net inflow (kg/s) through the burning openings for wind direction richting and internal pressure pi; stores
// each burning opening's flow for that direction (positive outflow). rho: density of inflow, rho2: of outflow.
double WindNettoStroom(int richting, double q, double pi, double rho, double rho2);

// Per direction the total inflow and the mean inflow-to-outflow distance into windresultaat with their maxima,
// and every opening's largest outflow EC2Muitmax.
void BerekenWindResultaat();

} // namespace qv
