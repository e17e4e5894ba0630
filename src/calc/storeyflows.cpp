// Storey balances: bisection of the lowest storey's neutral plane, the upper planes shifted by the pressure that
// drives the surplus inflow through the vide, and the checks of the share of the flow that passes the vides.
#include "calc/storeyflows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/neutralplane.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double maxDrukverschil = 100.0;
// The message at this limit spells out 500, and the one for minVideAandeel spells out 25, so a
// change to either constant needs its text changed too.
constexpr int maxIteraties = 500;
constexpr double tolerantieStoreyflows = 1e-4;
constexpr double minVideAandeel = 25.0;

void Bericht(const std::string& tekst) {
    // tekst is captured by reference, so it must stay alive until the user-interface thread has
    // shown it.
    ui::Application::Synchronize([&tekst] { ui::ShowMessage(tekst); });
}

double Percentage(double deel, double geheel) {
    // The small term avoids a division by zero: without flow the share is 0, which falls below
    // minVideAandeel and is reported.
    return deel / (geheel + 1e-12) * 100.0;
}

std::string Procent(double p) {
    return os::FormatFloat("0", p, '.');
}

// The vide between two storeys passes too small a share of the flow.
void MeldTeKleineStroming(int index, double p, const std::string& storey, const std::string& vijfde) {
    const Tbrandruimte& b = brandruimtes[index];
    AddFoutRecord("Stroming door vides in (2/3laags)ruimte " + b.naam + " is te klein ( " + Procent(p) + " ipv " +
                      "25" + vijfde + storey + " als onafhankelijke, gelijktijdig brandende ruimte",
                  0, 0, 0, 0, 0, 0, index, 0);
    // Too small a share sets ernstbuitennorm, whereas a lacking vide sets ernstfout in
    // MeldGeenVide.
    ernstbuitennorm = true;
}

void MeldGeenVide(int index, const std::string& tekst) {
    ernstfout = true;
    AddFoutRecord(tekst, 0, 0, 0, 0, 0, 0, index, 0);
}

// The upper storey's neutral plane: shifted from the one below by the pressure that drives m through the vide
// of area A, never below the lower plane or the lowest floor, never above the top.
double VolgendVlak(double z, double m, double A, double nivo, double bodem, double top) {
    const double dp = std::min(maxDrukverschil, DrukverschilVide(m, A));
    double zv = VerschuifNeutraalVlak(z, dp, nivo);
    zv = std::max(zv, bodem);
    // VerschuifNeutraalVlak moves the plane down when the storey's floor lies below z; this line
    // undoes that, so a shift counts only upwards. The limit to top comes last and wins over the
    // others.
    zv = std::max(zv, z);
    return std::min(zv, top);
}

// Bisects on the plane z of the lowest storey alone. The planes above follow from it through
// VolgendVlak, so one unknown balances the inflow and outflow of all n storeys together.
void Meerlaags(int index, int n) {
    if (!GeldigeBrandruimte(index)) return;
    const Tbrandruimte& b = brandruimtes[index];
    if (b.soort != soortMeerlaags) {
        Bericht("geen 2laags compartiment!!!" + b.naam);
        return;
    }
    std::array<int, 4> c{};
    bool geldig = b.nrCombiBranden >= 2 && b.nrCombiBranden <= 3 && b.nrCombiBranden >= n;
    for (int i = 1; geldig && i <= n; ++i) {
        c[i] = i < static_cast<int>(b.CombiBranden.size()) ? b.CombiBranden[i] : 0;
        // A compartment that lists itself as a storey is refused; its awh is set to zero below
        // before the storeys are added up.
        geldig = GeldigeBrandruimte(c[i]) && c[i] != index;
    }
    if (!geldig) {
        Bericht("geen 2/3laags compartiment!!!" + b.naam);
        return;
    }
    const Tbrandruimte& c1 = brandruimtes[c[1]];
    const Tbrandruimte& c2 = brandruimtes[c[2]];
    const Tbrandruimte& cn = brandruimtes[c[n]];

    const double bodem = c1.nivo;
    const double top = cn.nivo + cn.bH;
    double zLo = bodem;
    double zHi = top;
    double z = (zLo + zHi) / 2.0;
    double crit = 1.0;
    int k = 0;
    double in1 = 0, out1 = 0, in2 = 0, out2 = 0, in3 = 0, out3 = 0;
    double m1 = 0.0;
    double m2 = 0.0;
    while (crit > tolerantieStoreyflows && k < maxIteraties) {
        BerekenOpeningDebieten(c[1], true, z, in1, out1);
        // Only a surplus of inflow rises through the vide; a storey with more outflow passes 0 on,
        // never a flow downwards.
        m1 = std::max(0.0, in1 - out1);
        const double z2 = VolgendVlak(z, m1, c1.VideOpp, c2.nivo, bodem, top);
        BerekenOpeningDebieten(c[2], true, z2, in2, out2);
        in3 = out3 = 0.0;
        if (n == 3) {
            // What rises from the middle storey is what came from below plus its own surplus: 1.2
            // + 0.3 - 0.5 gives 1.0.
            m2 = std::max(0.0, m1 + in2 - out2);
            const double z3 = VolgendVlak(z2, m2, c2.VideOpp, cn.nivo, bodem, top);
            BerekenOpeningDebieten(c[3], true, z3, in3, out3);
        }
        // Flow through the vides stays inside the compartment, so the balance counts the openings
        // alone.
        const double net = (out1 + out2 + out3) - (in1 + in2 + in3);
        // Relative to the total flow. Without any flow this is 0 / 1e-12 = 0, and the loop ends
        // with z halfway between bodem and top.
        crit = std::abs(net) / std::max(in1 + in2 + in3 + out1 + out2 + out3, 1e-12);
        if (crit > tolerantieStoreyflows) {
            // More inflow than outflow means the plane is too high, so the upper bound comes down;
            // otherwise the lower bound goes up.
            if (net < 0) {
                zHi = z;
            } else {
                zLo = z;
            }
            z = (zLo + zHi) / 2.0;
            ++k;
            if (k == maxIteraties) Bericht("500 iteraties max neutraal vlak gevonden");
        }
    }

    const double p1 = Percentage(m1, in1);
    // p1 is the part of the lowest storey's inflow that rises through the first vide. p2 is the
    // flow through the last vide as part of the top storey's outflow: 0.5 of 2.0 gives 25, which
    // just passes.
    const double p2 = n == 3 ? Percentage(m2, out3) : Percentage(m1, out2);
    const std::string doorAfmeting = "%) door afmeting vide en/of gevelopeningen. Beschouw brandruimte ";
    if (p1 < minVideAandeel) MeldTeKleineStroming(index, p1, c1.naam, doorAfmeting);
    if (p2 < minVideAandeel)
        MeldTeKleineStroming(index, p2, cn.naam,
                             n == 3 ? doorAfmeting
                                    : "%)door afmeting vide en/of gevelopeningen. Beschouw brandruimte ");

    const std::string slot = " als onafhankelijke, gelijktijdig brandende ruimte";
    // Tested apart from the shares, because m1 and m2 come from the openings alone and can be
    // large without a vide. The limit equals the one below which DrukverschilVide gives no
    // pressure.
    if (n == 2 && c1.VideOpp < 1e-12)
        MeldGeenVide(index, "Er is geen vide tussen de bouwlagen in (2/3laags)ruimte " + b.naam +
                                " aanwezig. Beschouw brandruimte " + c1.naam + slot);
    if (n == 3 && c1.VideOpp < 1e-12)
        MeldGeenVide(index, "Er is geen vide tussen onderste 2 bouwlagen in (2laags)ruimte " + b.naam +
                                " aanwezig. Beschouw brandruimte " + c1.naam + slot);
    if (n == 3 && c2.VideOpp < 1e-12)
        MeldGeenVide(index, "Er is geen vide tussen bovenste 2 bouwlagen in (2/3laags)ruimte " + b.naam +
                                " aanwezig. Beschouw brandruimte " + cn.naam + slot);

    Tbrandruimte& comb = brandruimtes[index];
    if (n == 3) {
        comb.Videperc1 = p1;
        comb.Videperc2 = p2;
    } else {
        // With one vide the smaller share is kept; Videperc2 is left as it was.
        comb.Videperc1 = std::min(p1, p2);
    }
    // Starts from zero so that a repeated calculation does not add to the earlier sum.
    comb.awh = 0.0;
    for (int i = 1; i <= n; ++i)
        comb.awh += brandruimtes[c[i]].awh;
}

} // namespace

double DrukverschilVide(double m, double A) {
    // Without a vide there is no pressure difference, so VolgendVlak applies no shift instead of
    // dividing by zero.
    if (A <= 1e-12) return 0.0;
    const double v = std::abs(0.5 * m / A) / dichtheidheet;
    const double r = v / videcoefficient;
    // Quadratic in the flow: twice the m through the same area gives four times the pressure.
    return r * r * 353.0 / 2400.0;
}

// Takes the whole m where DrukverschilVide takes half, and a fixed factor 0.35 instead of
// videcoefficient. Meerlaags does not use this variant.
double DrukverschilVide2(double m, double A) {
    if (A <= 1e-12) return 0.0;
    const double v = std::abs(m / A) / dichtheidheet;
    return v * v * 0.35 * 353.0 / 1200.0;
}

double VerschuifNeutraalVlak(double z, double dp, double h) {
    // The plane moves towards level h, and stays put when h equals z. With dp / drukgradient at
    // 0.4, z 2.0 becomes 2.4 for h 3.0 and 1.6 for h 1.0.
    const double teken = h > z ? 1.0 : (h < z ? -1.0 : 0.0);
    return z + teken * dp / drukgradient;
}

void NeutraalVlak2Laags(int index) {
    Meerlaags(index, 2);
}

// A compartment that lists two storeys is turned down with a message by the count test in
// Meerlaags.
void NeutraalVlak3Laags(int index) {
    Meerlaags(index, 3);
}

} // namespace qv
