// The NEN 6060 distance contribution and flame length.
#include "calc/afstandsregels.h"

#include <cmath>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"

namespace qv {

// Two independent closed-form rules: radiation becomes minutes through fixed limits around a
// truncated parabola (q = 10 gives 500 - 1500 + 1185 = 185), and area, Vref and opening height
// become a capped length.
double AfstandsbijdrageCa(double q) {
    if (q > 15.049) return 0.0;
    if (q < 8.95) return 240.0;
    return std::trunc(5.0 * q * q - 150.0 * q + 1185.0);
}

double Afstand6060(const std::string& versie, double Vref, double opp_eff, double hi) {
    double A0 = 0.0;
    if (BevatTekst(versie, "NEN6060_INDUSTRIE")) {
        A0 = 2500.0;
    } else if (BevatTekst(versie, "NEN6060_OVERIG")) {
        A0 = 1000.0;
    } else {
        ernstfout = true;
        AddFoutTextOnce("Versie " + versie + " noemt geen NEN6060_INDUSTRIE of NEN6060_OVERIG; kies een van beide", 0,
                        0, 0, 0);
        // Leaving here keeps A0 = 0 out of the division below.
        return 0.0;
    }
    // Raising A and V to their base values keeps both square roots real and each factor at least
    // 1.
    const double A = opp_eff > A0 ? opp_eff : A0;
    const double V = Vref > 60.0 ? Vref : 60.0;
    // With A0 = 2500, A = 5000, V = 120 and hi = 2, both factors are 2 and L is 4.
    const double L = 0.5 * hi * (1.0 + std::sqrt(A / A0 - 1.0)) * (1.0 + std::sqrt(V / 60.0 - 1.0));
    return L < 10.0 ? L : 10.0;
}

} // namespace qv
