// The forced-draught flames of the rules "EC2F" and "EC2G": a straight flame tilted by a wind of 6 m/s that leaves
// the whole opening and widens sideways, as 12 corner points and facets 1..10 (facet 0 inactive).
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// The flame sized from the compartment's heat release (opp_eff, Vref) and its opening area aw. A ratio
// Lf sqrt(Av) / Q above 1 shows " tussenfactor Lf sqrt[Av]/Q > 1 formule B.24 EC2" and goes on with it; from
// 1 / 0.3325 on the flame temperature has no value: that is reported as an input error (ernstfout) and the opening
// gets no flame (its facets 0..10 inactive). With ernstfout already set nothing is written.
void MaakVlamEC2F(int brandruimte, TOpening& opening);

// The flame sized from this opening's share of the burning rate in the wind analysis (windresultaat, EC2Muitmax);
// when no wind direction has inflow the opening carries the whole burning rate. The ratio is capped at 1, so the
// flame temperature stays at or below 520 / 0.6675 + 293 K. With ernstfout set nothing is written.
void MaakVlamEC2G(int brandruimte, TOpening& opening);

} // namespace qv
