// Compartment fire models after Law: reduced floor area, window factor, enclosure area, fire load, opening factor,
// gas temperature and burning rate, with the fixed temperatures of industrial compartments and the forced-draught
// rules. Degenerate areas are handled explicitly: no quotient below is taken with a zero or negative divisor.
#include "calc/brandverloop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"

namespace qv {

namespace {

constexpr double omgeving = 293.0;         // K
constexpr double zonderVentilatie = 944.0; // K: the gas temperature when the ventilation measure is 0.001 or less
constexpr double geenGrens = std::numeric_limits<double>::infinity();

// Floor area A with the reduction for floors over 50 m2: Ar and red = Ar / A (A > 0).
struct Vloer {
    double Ar;
    double red;
};

Vloer GereduceerdeVloer(double A, bool reductie) {
    const double Ar = (reductie && A > 50.0) ? (A - 50.0) * 0.2 + 50.0 : A;
    return {Ar, Ar / A};
}

// Window factor: the window area taken into account is at most half the floor area. Without flaming windows
// (aw 0) the factor is 1; without floor area no window counts (0).
double Raamfactor(double opp_eff, double aw) {
    if (aw <= 0.0) return 1.0;
    return std::clamp(0.5 * opp_eff / aw, 0.0, 1.0);
}

// 1 - e^(-k x) with x = last / sqrt(oppervlakken): no window or enclosure area makes x unbounded (1), no fire load
// makes it 0.
double Verzadiging(double k, double last, double oppervlakken) {
    if (last <= 0.0) return 0.0;
    if (oppervlakken <= 0.0) return 1.0;
    return 1.0 - std::exp(-k * last / std::sqrt(oppervlakken));
}

// The Law model for the enclosure area At (> 0), ventilation measure w, window factor g and load factor
// psiFactor = 1 - e^(-0.05 psi): the gas temperature and the rate factor 1 - e^(-0.036 eta), eta = At / (w g).
// Without ventilation eta is 0 (944 K, no burning); without window area to count eta is unbounded (ambient, 1).
struct LawResultaat {
    double T;
    double snelheidsfactor;
};

LawResultaat LawVuur(double At, double w, double g, double psiFactor) {
    if (w <= 0.001) return {zonderVentilatie, 0.0};
    if (g <= 0.0) return {omgeving, 1.0};
    const double eta = At / (w * g);
    return {6000.0 * (1.0 - std::exp(-0.1 * eta)) * psiFactor / std::sqrt(eta) + omgeving,
            1.0 - std::exp(-0.036 * eta)};
}

// Burning rate 0.18 f w / sqrt(D / W), at most grens. Without width the ratio is unbounded (0); without depth the
// rate is unbounded and the cap decides.
double LawBrandsnelheid(double factor, double w, double D, double W, double grens) {
    const double rate = factor * w;
    if (rate <= 0.0 || W <= 0.0) return 0.0;
    if (D <= 0.0) return grens;
    return std::min(0.18 * rate / std::sqrt(D / W), grens);
}

// The fire-load cap L / (k g); with no window area to count the fire load sets no cap.
double Brandlastgrens(double L, double k, double g) {
    return g > 0.0 ? L / (k * g) : geenGrens;
}

// The cap as stored: an unbounded cap is recorded as the rate itself.
double OpgeslagenGrens(double grens, double R) {
    return std::isinf(grens) ? R : grens;
}

// Fixed gas temperatures of an "industrie" compartment by the rules text; a later match overrides an earlier one.
struct IndustrieRegel {
    const char* tekst;
    bool geheel; // the whole rules text must equal tekst, else it must contain it
    double T;
};

constexpr IndustrieRegel industrieRegels[] = {
    {"6068", false, 944.0},           {"BVB2007", false, 944.0},    {"NEN6079", false, 944.0},
    {"INFOMIL_NC", false, 1085.0},    {"INFOMIL_C", false, 950.0},  {"NEN6058", true, 1085.0},
    {"NEN6058_COMPACT", true, 950.0}, {"HESKESTAD", false, 1085.0}, {"NEN6060", false, 944.0},
};

double IndustrieTemperatuur(const std::string& soort, double T) {
    if (soort != "industrie") return T;
    const std::string& versie = rekenopties.versie;
    for (const IndustrieRegel& regel : industrieRegels) {
        if (regel.geheel ? versie == regel.tekst : BevatTekst(versie, regel.tekst)) T = regel.T;
    }
    return T;
}

// The enclosure area is too small: both severity flags and the message; the caller goes on with 10 m2.
void MeldWandoppervlak(const std::string& naam, int brandruimte) {
    ernstbuitennorm = true;
    ernstfout = true;
    MeldTekstOnce("Wandoppervlakte van brandruimte " + naam + " is kleiner dan 0.5 m2  (=wanden+plafond+vloer-ramen) ",
                  modelchecklimiet, 0, 0, 0, brandruimte);
}

} // namespace

void BerekenBrandverloop2020(int index) {
    if (!GeldigeIndex(index, nrbrandruimten, brandruimtes)) return;
    Tbrandruimte& b = brandruimtes[index];

    const double A = b.opp_eff < 1e-12 ? 0.1 : b.opp_eff;
    const auto [Ar, red] = GereduceerdeVloer(A, b.reductie);
    b.red_factor = red;
    const double g = Raamfactor(b.opp_eff, b.aw);
    const double Awe = red * b.aw * g;
    const double D = b.cdiepte < 1e-12 ? 1.0 : b.cdiepte;
    const double L = Ar * b.Vref;

    double At = Ar + red * b.PlafondOpp + b.WandOpp - Awe - red * b.AwDak;
    if (At <= 0.0) {
        // Windows and roof openings larger than the enclosure: reported as the earlier editions do.
        MeldWandoppervlak(b.naam, index);
        At = 10.0;
    }
    const double w = red * b.awh;
    const LawResultaat vuur = LawVuur(At, w, g, Verzadiging(0.05, 0.5 * L, Awe * At));
    b.Tf = IndustrieTemperatuur(b.soort, vuur.T);

    const double grens = Brandlastgrens(0.5 * L, 1200.0, g);
    double R = LawBrandsnelheid(vuur.snelheidsfactor, w, D, std::sqrt(Ar) * std::sqrt(red), grens);
    if (R < 1e-12) R = 1e-12;
    b.R = R;
    b.R_fbc = OpgeslagenGrens(grens, R);
}

void BerekenBrandverloop(const std::string& naam, bool reductie, const std::string& soort, double opp_eff,
                         double omtrek, double cdiepte, double bd, double bb, double bH, [[maybe_unused]] double wbtot,
                         double aw, double awh, double Vref, double& red_factor, double& Tf, double& R, double& R_fbc) {
    const bool neutraal = rekenopties.calc_neutraal;
    const double A = neutraal ? opp_eff : bd * bb;
    if (!(A >= 1e-12)) {
        R = 1e-12;
        Tf = omgeving;
        return;
    }
    const auto [Ar, red] = GereduceerdeVloer(A, reductie);
    red_factor = red;
    const double bbr = red * bb;
    const double L = Ar * Vref;

    bool viaAlias = false;
    const int eigen = FindBrandruimteByName(naam, viaAlias);
    const Tbrandruimte* ruimte = GeldigeIndex(eigen, nrbrandruimten, brandruimtes) ? &brandruimtes[eigen] : nullptr;
    const double g = ruimte != nullptr ? Raamfactor(ruimte->opp_eff, ruimte->aw) : 1.0;
    const double Aw = red * aw * g;
    const double w = red * awh;

    double At = neutraal ? 2.0 * Ar + omtrek * bH - Aw : (bd + bbr) * 2.0 * bH + 2.0 * Ar - Aw;
    if (!(At >= 0.5)) {
        MeldWandoppervlak(naam, eigen);
        At = 10.0;
    }
    const double psiLast = rekenopties.Lawmodel ? L : 0.5 * L;
    const LawResultaat vuur = LawVuur(At, w, g, Verzadiging(0.05, psiLast, Aw * At));
    Tf = IndustrieTemperatuur(soort, vuur.T);

    const double grens = Brandlastgrens(L, (rekenopties.Lawmodel || staalvariant) ? 1200.0 : 2400.0, g);
    const double snelheid = (neutraal && cdiepte > 0.0) ? LawBrandsnelheid(vuur.snelheidsfactor, w, cdiepte,
                                                                           std::sqrt(Ar) * std::sqrt(red), grens)
                                                        : LawBrandsnelheid(vuur.snelheidsfactor, w, bd, bbr, grens);
    R = std::max(snelheid, 1e-12);
    R_fbc = OpgeslagenGrens(grens, R);

    // Forced draught (EN 1991-1-2 Annex B): no reduction, the enclosure without windows taken off, the fire load
    // as the cap. The 1e-12 floor of the rate does not apply here.
    const bool ec2g = rekenopties.versie == "EC2G";
    if (ec2g || rekenopties.versie == "EC2F") {
        red_factor = 1.0;
        const double At2 = 2.0 * Ar + omtrek * bH;
        Tf = 1200.0 * Verzadiging(0.00228, 19.0 * L, Aw * At2) + omgeving;
        R_fbc = L / 1200.0;
        R = R_fbc;
        if (ec2g) {
            const double win = windresultaat.maxinstroom;
            const double afstand = windresultaat.maxstroomafstand;
            R = win > 0.001 ? LawBrandsnelheid(1.0 - std::exp(-0.036 * At2 / win), win, afstand, std::sqrt(Ar), R_fbc)
                            : 0.0;
        }
    }
}

} // namespace qv
