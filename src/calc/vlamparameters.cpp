// Flame height, horizontal projection, length along the axis and temperature at the opening, from the burning rate
// and the ventilation of the compartment and the opening's own share of it.
#include "calc/vlamparameters.h"

#include <cmath>
#include <numbers>

#include "model/checkreport.h"
#include "model/declaratie.h"

namespace qv {

namespace {

// Fixed fire temperatures of an opening of an "industrie" compartment, by the rules text (contained); a later match
// overrides an earlier one.
struct IndustrieRegelVlamparameters {
    const char* tekst;
    double T;
};

constexpr IndustrieRegelVlamparameters industrieRegelsVlamparameters[] = {
    {"INFOMIL_NC", 1085.0}, {"INFOMIL_C", 950.0}, {"BVB2007", 944.0}, {"NEN6079", 944.0},
    {"HESKESTAD", 1085.0},  {"NEN6068", 944.0},   {"NEN6060", 944.0},
};

double Vlamhoek(const TOpening& opening) {
    if (opening.dakkapel) return 0.0;
    const double alfa = GeldigeIndex(opening.g_index, nrgevels, gevels) ? gevels[opening.g_index].alfa : 0.0;
    return std::numbers::pi / 2.0 - alfa;
}

} // namespace

void BerekenVlamparameters(int brandruimte, TOpening& opening) {
    if (ernstfout || !GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    const bool industrie = b.soort == "industrie";

    vlamparameter = Vlamhoek(opening);

    // The height uses the depth term capped beyond 3 m; the projection the term itself.
    const double g = 1.5 * (1.0 - opening.nfrac) * opening.hi;
    const double gZ = g <= 3.0 ? g : 3.0 + 0.25 * (g - 3.0);

    const double e = b.red_factor * b.awh * opening.wi;
    const double h = b.R * opening.AwH;
    if (e <= 0.0 || h <= 0.0) {
        opening.Zi = 0.01;
    } else {
        opening.Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(h / e)) - gZ;
        if (opening.Zi < 0.1) opening.Zi = 0.1;
    }

    if (industrie || BevatTekst(rekenopties.versie, "NEN6060")) {
        // No flame outside the opening.
        opening.Zi = 1e-12;
        opening.Xi = 1e-12;
        opening.Pvi = 0.0;
    } else {
        opening.Pvi = 2.0 * g / 3.0;
        opening.Xi = opening.Pvi * std::sin(vlamparameter / 2.0) + opening.Zi;
    }

    // Without outflow of burning gas through the opening the quotient is unbounded: the cap applies.
    double m = 21.5;
    if (h > 0.0) {
        m = opening.Xi * e / h;
        if (m > 21.5) m = 21.5;
    }
    opening.Toi = 520.0 / (1.0 - 0.027 * m) + 293.0;

    opening.Tf = b.Tf;
    if (industrie) {
        for (const IndustrieRegelVlamparameters& regel : industrieRegelsVlamparameters) {
            if (BevatTekst(rekenopties.versie, regel.tekst)) opening.Tf = regel.T;
        }
    }
}

} // namespace qv
