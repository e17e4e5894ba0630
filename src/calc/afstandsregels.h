// Closed-form rules of the NEN 6060 method: the distance contribution in minutes for a radiation level, and the
// length that the window flame uses in place of the neutral-plane fraction.
#pragma once

#include <string>

namespace qv {

// The "Afstandsbijdrage Ca" in whole minutes for the radiation q (kW/m2): 0 above 15.049, 240 below 8.95, the
// parabola 5 q^2 - 150 q + 1185 truncated in between.
double AfstandsbijdrageCa(double q);

// The NEN 6060 length (m, at most 10) for the rules text versie, the compartment's Vref (min) and opp_eff (m2) and
// the opening's hi (m). A rules text that names neither "NEN6060_INDUSTRIE" nor "NEN6060_OVERIG" gives 0 and is
// reported as an input error.
double Afstand6060(const std::string& versie, double Vref, double opp_eff, double hi);

} // namespace qv
