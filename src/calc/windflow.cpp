// Wind-driven flow: pressure coefficients per opening and direction, bisection of the internal pressure, and the
// inflow and flow distance per direction.
#include "calc/windflow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Finds, for each wind direction, the internal pressure at which the flows through the burning
// openings balance, then condenses those flows into inflow and distance figures. The state is
// shared through EC2wind[direction]: element 1 holds the pressure coefficient, 2 the discharge
// coefficient and 3 the flow, positive outwards. The coefficients must be filled before a net flow
// is computed, and the flows before the results are gathered.
constexpr int windrichtingen = 12;
constexpr double lijzijde = -0.4;
constexpr double afvoercoefficient = 0.8;
constexpr int maxStappen = 100;
constexpr double balans = 0.001;

int Laatste() {
    return LaatsteIndex(nropeningen, openingen);
}

// Indices of the burning openings (with and without a name); keeps its capacity from call to call, so that the
// passes over the openings do not walk the whole, large opening table.
thread_local std::vector<int> brandende;

// Each public entry point refills the list before using it, as the burning marks may have changed
// since the previous call.
void VulBrandende() {
    brandende.clear();
    const int laatste = Laatste();
    for (int i = 1; i <= laatste; ++i)
        if (openingen[i].brandend) brandende.push_back(i);
}

double NettoStroom(int richting, double q, double pi, double rho, double rho2) {
    double net = 0.0;
    for (int i : brandende) {
        TOpening& o = openingen[i];
        if (o.name.empty()) continue;
        const double dp = o.EC2wind[richting][1] * q - pi;
        const double cd = o.EC2wind[richting][2];
        // Orifice flow: a pressure difference of 0.6 Pa at density 1.2 gives 1 m/s, so 1 m2 with
        // coefficient 0.8 passes 0.96 kg/s inwards.
        const double m = dp > 0.0 ? std::sqrt(2.0 * dp / rho) * rho * o.hi * o.wi * cd
                                  : -std::sqrt(-2.0 * dp / rho2) * rho2 * o.hi * o.wi * cd;
        // The stored sign is the reverse of the summed one: net counts inflow as positive, element
        // 3 outflow.
        o.EC2wind[richting][3] = -m;
        net += m;
    }
    return net;
}

void ResultaatWindflow() {
    Twindresultaat& r = windresultaat;
    r.maxinstroom = 0.0;
    r.maxstroomafstand = 0.0;
    for (int k = 1; k <= windrichtingen; ++k) {
        double in = 0.0;
        double afstand = 0.0;
        for (int a : brandende) {
            const TOpening& oa = openingen[a];
            const double fa = oa.EC2wind[k][3];
            if (oa.name.empty() || !(fa < 0.0)) continue;
            double som = 0.0;
            double gewicht = 0.0;
            for (int b : brandende) {
                const TOpening& ob = openingen[b];
                const double fb = ob.EC2wind[k][3];
                if (!(fb > 0.0)) continue;
                som += fb * Distance(oa.MO, ob.MO);
                gewicht += fb;
            }
            // Distance weighted by outflow: 1 kg/s at 4 m and 3 kg/s at 8 m give (4 + 24) / 4 = 7
            // m. Without any outflow it is 0.
            const double da = gewicht > 0.0 ? som / gewicht : 0.0;
            afstand += da * -fa;
            in += -fa;
        }
        // Turns the sum into a mean weighted by each opening's inflow; without inflow the distance
        // stays 0.
        if (in > 0.0) afstand /= in;
        r.instroom[k] = in;
        r.stroomafstand[k] = afstand;
        r.maxinstroom = std::max(r.maxinstroom, in);
        r.maxstroomafstand = std::max(r.maxstroomafstand, afstand);
    }
    const int laatste = Laatste();
    // Runs over the whole table, not just the burning openings, so that an opening with cleared
    // flows also gets its maximum reset to 0.
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[i];
        double grootste = 0.0;
        for (int k = 1; k <= windrichtingen; ++k)
            grootste = std::max(grootste, o.EC2wind[k][3]);
        o.EC2Muitmax = grootste;
    }
}

// Pressure coefficient of an opening with outward normal n for wind vector w of speed windsnelheid.
double Drukcoefficient(const TVectorj& n, const TVectorj& w) {
    const double a = AngleBetween2Pi(n, w);
    const double un = -std::cos(a) * windsnelheid;
    const double ut = std::sin(a) * windsnelheid;
    // Wind along or away from the face takes the fixed leeward value. The formula below reaches
    // the same -0.4 at grazing wind, so there is no jump.
    if (!(un > 0.0)) return lijzijde;
    // Head-on wind gives 0.8; at 45 degrees both squares are 18, so (14.4 - 7.2) * 0.6 / 21.6 =
    // 0.2.
    return (0.8 * un * un - 0.4 * ut * ut) * 0.5 * luchtdichtheid / winddruk;
}

} // namespace

void BerekenWindStroming() {
    const int laatste = Laatste();
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[i];
        if (!o.brandend) o.EC2wind = {};
    }
    VulBrandende();
    for (int k = 1; k <= windrichtingen; ++k) {
        const double theta = k * 30.0 * std::numbers::pi / 180.0;
        const TVectorj w{windsnelheid * std::cos(theta), 0.0, -windsnelheid * std::sin(theta)};
        for (int i : brandende) {
            TOpening& o = openingen[i];
            o.EC2wind[k][1] = Drukcoefficient(o.normaal, w);
            o.EC2wind[k][2] = afvoercoefficient;
        }
        double pi = 0.5 * winddruk;
        // Coefficients run from -0.4 to 0.8, so the balancing pressure lies well inside these
        // bounds of plus and minus 21.6 Pa.
        double onder = -winddruk;
        double boven = winddruk;
        // Any start value above balans will do; it only makes the first pass run.
        double net = 10.0;
        for (int n = 0; n < maxStappen && std::abs(net) > balans; ++n) {
            net = NettoStroom(k, winddruk, pi, luchtdichtheid, luchtdichtheid);
            // Net inflow means the internal pressure is too low: from 10.8 Pa the next try is
            // (21.6 + 10.8) / 2 = 16.2 Pa. The flows kept in EC2wind are those of the last
            // pressure evaluated, not of the pi halved after it.
            if (net > 0.0) {
                onder = pi;
                pi = (boven + pi) / 2.0;
            } else {
                boven = pi;
                pi = (onder + pi) / 2.0;
            }
        }
    }
    ResultaatWindflow();
}

double WindNettoStroom(int richting, double q, double pi, double rho, double rho2) {
    // Refused before EC2wind is indexed; the stored flows stay as they were.
    if (richting < 1 || richting > windrichtingen) return 0.0;
    VulBrandende();
    return NettoStroom(richting, q, pi, rho, rho2);
}

// Works from the flows already in EC2wind, so it can refresh the totals after WindNettoStroom has
// rewritten a direction.
void BerekenWindResultaat() {
    VulBrandende();
    ResultaatWindflow();
}

} // namespace qv
