// Neutral-plane balance: flows through wall openings split at the neutral plane, outflow through roof openings,
// and the regula falsi search for the balancing level.
#include "calc/neutralplane.h"

#include <algorithm>
#include <cmath>

#include "check/burningopenings.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double exponent = 1.5;
// Relative to the total flow: 100 in against 100.01 out gives 0.01 / 200.01, about 5e-5, and ends
// the search.
constexpr double tolerantie = 1e-4;
constexpr int maxEvaluaties = 125;

// Sums of the storing call: widths, height-weighted widths and outflow measures.
struct Sommen {
    double W = 0.0;
    double H2 = 0.0;
    double S = 0.0;
};

// Fraction of the opening height below zn, held within 0.001..0.999 as the balance reads it. An opening without
// height counts as wholly above the plane.
double Fractie(double zn, double nivo, double topnivo) {
    const double hoogte = topnivo - nivo;
    if (!(hoogte > 1e-12)) return 0.001;
    const double f = (zn - nivo) / hoogte;
    if (f < 1e-12) return 0.001;
    if (f > 0.999) return 0.999;
    return f;
}

// The flow over a height is the integral of a square-root velocity profile, hence the power 1.5.
// With the sill at 0, the top at 2, width 1 and zn at 1, inflow is 5.196, outflow 1.837 and nfrac
// 0.5.
void WandOpening(TOpening& o, bool store, double zn, double& in, double& out, Sommen& s) {
    double inflow = 0.0;
    double outflow = 0.0;
    double nfrac = o.nfrac;
    if (zn > o.topnivo) {
        // The second power takes off the part of the profile above the top edge. For an opening
        // from 0 to 1 with zn at 4 that leaves 8 - 5.196 = 2.804 times coefficient and width.
        inflow = instroomcoefficient * o.wi * (PowerSafe(zn - o.nivo, exponent) - PowerSafe(zn - o.topnivo, exponent));
        nfrac = 0.999;
    } else if (zn < o.nivo) {
        outflow =
            uitstroomcoefficient * o.wi * (PowerSafe(o.topnivo - zn, exponent) - PowerSafe(o.nivo - zn, exponent));
        nfrac = 0.001;
    } else {
        if (zn - o.nivo > 0.0) inflow = instroomcoefficient * o.wi * PowerSafe(zn - o.nivo, exponent);
        if (o.topnivo - zn > 0.0) outflow = uitstroomcoefficient * o.wi * PowerSafe(o.topnivo - zn, exponent);
        nfrac = Fractie(zn, o.nivo, o.topnivo);
    }
    if (store) {
        o.AwH = outflow;
        o.inuitflow = inflow + outflow;
        o.nfrac = nfrac;
        // Reads the nfrac stored just above, so the order matters; nfrac 0.5 and hi 2 give hh 1.5.
        const double hh = 1.5 * (1.0 - o.nfrac) * o.hi;
        s.W += o.wi * hh;
        s.H2 += o.wi * hh * hh;
        s.S += o.AwH;
    }
    in += inflow;
    out += outflow;
}

// Adds outflow only, growing with the root of the distance from the neutral plane up to the
// ceiling; a plane at or above the ceiling gives none.
void DakOpening(TOpening& o, const Tbrandruimte& c, bool store, double zn, double& out, Sommen& s) {
    const double d = c.nivo + c.bH - zn;
    double outflow = 0.0;
    if (d > 1e-12) outflow = dakuitstroomcoefficient * o.dakoppervlak * std::sqrt(d);
    if (store) {
        o.AwH = outflow;
        o.inuitflow = outflow;
        if (d > 1e-12) o.nfrac = 0.001;
        // The area goes into both sums, so a roof opening weighs in h_law as a width equal to its
        // area with height 1.
        s.W += o.dakoppervlak;
        s.H2 += o.dakoppervlak;
        s.S += o.AwH;
    }
    out += outflow;
}

int LijstAantal() {
    // The list is read from index 1, so its last usable index is size - 1; an empty list gives 0.
    return std::max(0, std::min(nrbrandendeopeningen, static_cast<int>(brandendeopeningen.size()) - 1));
}

} // namespace

void BerekenOpeningDebieten(int index, bool store, double zn, double& inflow, double& outflow) {
    inflow = 0.0;
    outflow = 0.0;
    if (!GeldigeBrandruimte(index)) return;
    Tbrandruimte& c = brandruimtes[index];
    Sommen s;
    bool wandopening = false;
    const int aantal = LijstAantal();
    for (int j = 1; j <= aantal; ++j) {
        const int k = brandendeopeningen[j];
        if (!GeldigeIndex(k, nropeningen, openingen)) continue;
        TOpening& o = openingen[k];
        if (!o.dakopening) wandopening = true;
        if (!o.brandend || o.nivo < c.nivo || o.nivo > c.nivo + c.bH + 1e-12) continue;
        if (o.dakopening) {
            DakOpening(o, c, store, zn, outflow, s);
        } else {
            WandOpening(o, store, zn, inflow, outflow, s);
        }
    }
    if (!store) return;
    // Without contributing openings both sums are 0; this floor makes h_law 0 instead of NaN.
    if (s.W < 1e-12) s.W = 1e-12;
    c.h_law = s.H2 / s.W;
    c.awh = rekenopties.calc_neutraal ? s.S : c.aw * std::sqrt(std::max(c.h_law, 0.0));
    c.neutraal = wandopening ? zn : c.nivo + c.bH;
}

void NeutraalVlak(int index) {
    if (!GeldigeBrandruimte(index)) return;
    const Tbrandruimte& c = brandruimtes[index];
    double zTop = c.nivo + c.bH;
    double zBot = c.nivo;
    // The end values are estimates, not evaluated flows; they only steer the interpolation until a
    // real imbalance replaces them. With aw 2 and bH 4 they are 4 and -2.
    double fTop = c.aw * std::sqrt(std::max(c.bH, 0.0));
    double fBot = -0.5 * fTop;
    double z = (zTop + zBot) / 2.0;
    double crit = 1.0;
    int n = 0;
    while (crit > tolerantie && n < maxEvaluaties) {
        double in = 0.0;
        double out = 0.0;
        BerekenOpeningDebieten(index, false, z, in, out);
        crit = std::abs(in - out) / std::max(in + out, 1e-12);
        // More inflow than outflow means the plane lies too high, so z becomes the upper end. From
        // a bracket 0 to 4 with fBot -2, an imbalance of 1 at z = 2 makes the next level 2 * 2/3 =
        // 1.333.
        if (in > out) {
            zTop = z;
            fTop = in - out;
        } else {
            zBot = z;
            fBot = in - out;
        }
        // fTop >= 0 >= fBot: the interpolation stays within the bracket. Both zero (no flow at either end, as with
        // only roof openings at the ceiling) leaves nothing to interpolate: keep the lower end.
        const double noemer = fTop - fBot;
        const double volgende = noemer > 0.0 ? zBot + (zTop - zBot) * (-fBot / noemer) : zBot;
        z = std::isfinite(volgende) ? volgende : zBot;
        ++n;
        if (n == maxEvaluaties)
            ui::Application::Synchronize([] { ui::ShowMessage("125 iteraties max neutraal vlak gevonden"); });
    }
    double in = 0.0;
    double out = 0.0;
    // The search itself runs with store off, so openings and compartment are written only here,
    // also after the evaluation limit was reached.
    BerekenOpeningDebieten(index, true, z, in, out);
}

} // namespace qv
