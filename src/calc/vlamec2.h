// The forced-draught flames of the rules "EC2F" and "EC2G": a straight flame tilted by a wind of 6 m/s that leaves
// the whole opening and widens sideways, as 12 corner points and facets 1..10 (facet 0 inactive).
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// The flame sized from the compartment's heat release (opp_eff, Vref) and its opening area aw. A ratio
// Lf sqrt(Av) / Q above 1 shows " tussenfactor Lf sqrt[Av]/Q > 1 formule B.24 EC2" and goes on with it; from
// 1 / 0.3325 on the flame temperature has no value: that is reported as an input error (ernstfout) and the opening
// gets no flame (its facets 0..10 inactive). An opening without width or height is an input error too, without
// flame. With ernstfout already set nothing is written.
void MaakVlamEC2F(int brandruimte, TOpening& opening);

// The flame sized from this opening's share of the burning rate in the wind analysis (windresultaat, EC2Muitmax).
// The ratio is capped at 1, so the flame temperature stays at or below 520 / 0.6675 + 293 K. A compartment without
// through draught (an inflow of 0.001 kg/s or less in every wind direction, as with all burning openings in one
// facade) is an input error reported for each of its openings, also after an earlier input error, and no opening
// gets a flame; so is an opening without width or height. Otherwise, with ernstfout set nothing is written.
void MaakVlamEC2G(int brandruimte, TOpening& opening);

} // namespace qv
