// The steel and plume temperatures of the steel-heating tool's bars.
#include "calc/staaltemperatuur.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/declaratie.h"
#include "model/staal.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// The Stefan-Boltzmann constant in W/(m2 K4). The whole balance is therefore in W/m2, and the
// factor 1000 on q there means that the bars hold their radiation in kW/m2.
constexpr double kSigma = 5.67e-8;
// The fire's level and the plume's constants.
constexpr double kBrandniveau = 7.45;
constexpr double kPluimfactor = 791.0;
constexpr double kVirtueelNiveau = 1.45;
constexpr double kBuitenlucht = 20.0;

// Facade n of the model; a facade the model lacks counts as one at the origin.
const Tgevel& GevelStaaltemperatuur(int n) {
    // Static, so the reference returned for a lacking facade stays valid after the call.
    static const Tgevel leeg{};
    return n >= 1 && n <= nrgevels && n < static_cast<int>(gevels.size()) ? gevels[static_cast<size_t>(n)] : leeg;
}

} // namespace

// Reads the plume fields of the bar, so BerekenPluimtemperatuur must have filled them first, and
// for soort 4 its result must have been stored in Tpluim.
double BerekenStaaltemperatuur(int staaf, int soort) {
    const Tstaalstaaf& s = staalstaven[static_cast<size_t>(staaf)];
    double tg = 0.0;
    double q = 0.0;
    switch (soort) {
    case 1:
        tg = std::max(s.Tgaseind1, s.Tpluimeind1);
        q = s.qeind1;
        break;
    case 2:
        tg = std::max(s.Tgasmidden, s.Tpluimmidden);
        q = s.qmidden;
        break;
    case 3:
        tg = std::max(s.Tgaseind2, s.Tpluimeind2);
        q = s.qeind2;
        break;
    default:
        tg = std::max(s.Tgas, s.Tpluim);
        q = std::max({0.0, s.qeind1, s.qmidden, s.qeind2});
        break;
    }
    // Lifts the 0 that BerekenPluimtemperatuur returns for a bar outside the plume, and plume
    // values that fade below 20 far from the axis.
    tg = std::max(tg, kBuitenlucht);

    double laag = 0.0;
    double hoog = 1200.0;
    double t = 300.0;
    double verandering = 1.0;
    for (int stap = 0; verandering > 0.001 && stap < 100; ++stap) {
        // f rises with t, so a positive f means the steel loses more than it receives and the root
        // lies lower. With tg 20 and q 0 the first guess of 300 gives about 6112 + 2800, so hoog
        // becomes 300 and t 150.
        const double f = kSigma * std::pow(t + 273.0, 4) - staalconvectie * (tg - t) - 1000.0 * q;
        if (f > 0.0)
            hoog = t;
        else
            laag = t;
        const double vorige = t;
        t = (laag + hoog) / 2.0;
        verandering = std::fabs(vorige - t) / t;
    }
    // With tg 20 and q 0 the balance is still positive at 0 degrees (about 315 - 200), so t halves
    // until the step limit and its relative change stays 1. The test on t keeps the message away
    // then.
    if (verandering > 0.01 && t > kBuitenlucht) ui::ShowMessage("geen staaltemp gevonden..." + std::to_string(staaf));
    return t;
}

double BerekenPluimtemperatuur(int staaf) {
    Tstaalstaaf& s = staalstaven[static_cast<size_t>(staaf)];
    const Tgevel& g1 = GevelStaaltemperatuur(1);
    const Tgevel& g3 = GevelStaaltemperatuur(3);
    // Both ends must lie past the same end of facade 1; a bar that reaches across the facade is
    // not beside it.
    const bool ernaast = (s.p1.X < g1.a.X && s.p2.X < g1.a.X) || (s.p1.X > g1.b.X && s.p2.X > g1.b.X);
    const double z1 = s.p1.Y - kBrandniveau;
    const double z2 = s.p2.Y - kBrandniveau;
    const double zm = (z1 + z2) / 2.0;
    const double zmax = std::max(z1, z2);
    if (zmax < 3.0 || ernaast) {
        s.Tpluimeind1 = s.Tpluimmidden = s.Tpluimeind2 = kBuitenlucht;
        return 0.0;
    }
    // The lateral distance from the fire zone between the two facades, each narrowed by 1 m.
    const double zlo = g1.a.Z + 1.0;
    const double zhi = g3.a.Z - 1.0;
    const auto afstand = [zlo, zhi](double z) {
        if (z > zlo) return z - zlo;
        if (z < zhi) return zhi - z;
        return 0.0;
    };
    const auto temperatuur = [zmax](double z, double r) {
        // Judged per position, so a sloping bar can have 20 at its low end and a plume temperature
        // at its high end.
        if (!(z > 3.0)) return kBuitenlucht;
        // The spread follows the bar's highest point for all three positions. With r 2 and zmax
        // 11.45, x is 0.1 and the factor exp(-0.5) is about 0.61; at z 11.45 that makes 79.1 into
        // about 48.
        const double x = 0.5 * r / (zmax - kVirtueelNiveau);
        return kPluimfactor / (z - kVirtueelNiveau) * std::exp(-50.0 * x * x);
    };
    s.Tpluimeind1 = temperatuur(z1, afstand(s.p1.Z));
    s.Tpluimmidden = temperatuur(zm, afstand((s.p1.Z + s.p2.Z) / 2.0));
    s.Tpluimeind2 = temperatuur(z2, afstand(s.p2.Z));
    return std::max({s.Tpluimeind1, s.Tpluimmidden, s.Tpluimeind2});
}

} // namespace qv
