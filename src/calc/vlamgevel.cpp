// The three window flames: a box in front of the opening that leaves it at the neutral plane, with 18 corner points
// and the same 15 facets; the 2020 flame rises vertically from the opening's top, the earlier flames are tilted.
#include "calc/vlamgevel.h"

#include <cmath>
#include <numbers>

#include "calc/afstandsregels.h"
#include "calc/raamvlamvlakken.h"
#include "calc/vlamparameters.h"
#include "calc/vlamvlakken.h"
#include "calc/worldtransforms.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

constexpr int laatsteVensterVlak = 14;
// Point k + 9 is the right-side twin of point k.
constexpr int tweeling = 9;

// Facets 0..14 from the corner list (0 and 1 at the fire temperature) and their flags: all active parallelograms,
// 26..30 active, only the opening when the flame has no height, the NEN 6060 rules without facet 1, and the four
// triangles.
void BouwVensterVlakken(TOpening& o, bool zonderFacet1) {
    o.nrvlamvlak = laatsteVensterVlak;
    VulRaamvlamvlakken(o, o.Tf);
    for (int k = 26; k <= 30; ++k)
        o.Vlamvlakken[static_cast<size_t>(k)].active = true;
    if (o.Zi <= geenvlamhoogte) {
        for (int k = 2; k <= laatsteVensterVlak; ++k)
            o.Vlamvlakken[static_cast<size_t>(k)].active = false;
    }
    if (zonderFacet1) o.Vlamvlakken[1].active = false;
}

// Point k and its twin k + 9, wi further along the opening, with the same temperature.
template <typename Plaats> void ZetPaar(TOpening& o, int k, Plaats plaats, double temp) {
    ZetHoekpunt(o, k, plaats(0.0), temp);
    ZetHoekpunt(o, k + tweeling, plaats(o.wi), temp);
}

TVectorj Omhoog(const TVectorj& p, double dy) {
    return {p.X, p.Y + dy, p.Z};
}

// The earlier-edition rules that set fixed temperatures for an "industrie" compartment; a later test wins.
void IndustrieTemperaturen(TOpening& o) {
    const std::string& versie = rekenopties.versie;
    if (BevatTekst(versie, "INFOMIL_NC")) o.Toi = 1085.0;
    if (BevatTekst(versie, "INFOMIL_C")) o.Toi = 950.0;
    if (versie == "NEN6058") o.Tf = 1085.0;
    if (versie == "NEN6058_COMPACT") o.Tf = 950.0;
    if (BevatTekst(versie, "BVB2007")) o.Toi = 944.0;
    if (BevatTekst(versie, "NEN6079")) o.Toi = 944.0;
    if (BevatTekst(versie, "HESKESTAD")) o.Toi = 1085.0;
}

// The window flame of the earlier editions; a dormer differs in the frame, the slope and a few rules.
void VensterVlamVoor2020(int brandruimte, TOpening& o, bool dakkapel) {
    if (ernstfout || !GeldigeBrandruimte(brandruimte)) return;
    if (!OpeningHeeftAfmetingen(o, brandruimte, laatsteVensterVlak)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    const bool industrie = b.soort == "industrie";

    o.Tf = b.Tf;
    const double R = b.R;
    const double W = b.wbtot * b.red_factor;
    const double awh = dakkapel || b.awh >= 1e-12 ? b.awh : 1e-12;
    o.nrvlamvlak = laatsteVensterVlak;

    if (!rekenopties.calc_neutraal) o.nfrac = 1.0 / 3.0;
    const double n = o.nfrac;
    const double g = 1.5 * (1.0 - n) * o.hi;
    const double gZ = rekenopties.hin_max3 && g > 3.0 ? 3.0 + 0.25 * (g - 3.0) : g;

    // Flame height above the opening.
    if (rekenopties.calc_neutraal) {
        const double e = b.red_factor * awh * o.wi;
        const double h = R * o.AwH;
        o.Zi = e <= 0.0 || h <= 0.0 ? 0.01 : 12.8 * std::exp((2.0 / 3.0) * std::log(h / e)) - gZ;
    } else {
        o.Zi = W < 1e-12 || R < 1e-12 ? 0.01 : 12.8 * std::exp((2.0 / 3.0) * std::log(R / W)) - gZ;
    }
    if (industrie) {
        o.Zi = 1e-12;
    } else if (o.Zi < 0.1) {
        o.Zi = o.AwH >= 1e-12 ? 0.1 : 0.01;
    }

    // Slope: a dormer's front counts as vertical.
    double cTheta = 0.0;
    if (dakkapel) {
        o.sinalfa = 1.0;
    } else {
        const double alfa = GeldigeIndex(o.g_index, nrgevels, gevels) ? gevels[o.g_index].alfa : 0.0;
        const double theta = std::numbers::pi / 2.0 - alfa;
        o.sinalfa = std::sin(theta);
        cTheta = std::cos(theta);
    }

    // Horizontal projection.
    const double basis = 2.0 * g / 3.0 + o.Zi * cTheta;
    if (o.doorlopend) {
        if (1.25 * o.wi < g && 4.0 * o.wi <= o.Di) {
            o.Pvi = g / 3.0 + 0.3 * g * PowerSafe(g / o.wi, 0.54);
            if (basis > o.Pvi) o.Pvi = basis;
            if (o.Zi < geenvlamhoogte) o.Pvi = basis;
        } else {
            o.Pvi = basis;
        }
    } else {
        o.Pvi = g / 3.0 + 0.6 * g * PowerSafe(o.Zi / o.wi, 1.0 / 3.0);
        if (basis > o.Pvi) o.Pvi = basis;
    }

    o.Xi = std::sqrt(std::pow(o.Pvi - 2.0 * g / 3.0, 2) + o.Zi * o.Zi) + std::numbers::sqrt2 * g / 3.0;

    // Flame temperature at the opening. The quotient is capped on both paths: without the cap a long flame of a
    // compartment with little fuel per opening width would get an infinite or negative temperature.
    double m = 0.0;
    if (rekenopties.calc_neutraal) {
        m = !dakkapel && o.AwH < 1e-12 ? mmax : b.red_factor * awh * o.wi * o.Xi / (R * o.AwH);
    } else {
        m = o.Xi * W / R;
    }
    m = BegrensM(m);
    o.Toi = Openingtemperatuur(m);
    if (o.Zi <= geenvlamhoogte) {
        o.Toi = Tvlamtip;
        m = 0.0;
    }
    if (industrie && !dakkapel) IndustrieTemperaturen(o);

    // Corner points: a flame of thickness t, tilted with the facade (a dormer: in its own frame).
    const double t = (1.0 - n) * o.hi;
    const double mid = (n + (1.0 - n) / 2.0) * o.hi;
    const double top = o.hi + o.Zi * o.sinalfa;
    const double q = std::numbers::sqrt2 * g / 3.0;
    const double T1 = Tomgeving + (o.Toi - Tomgeving) * (1.0 - 0.027 * q * m / o.Xi);
    const TVectorj LO = o.LO;
    const int gevel = o.g_index;
    const auto punt = [&o, &LO, gevel, dakkapel](double langs, double omhoog, double uit) {
        if (dakkapel) return InOpeningsvlak(o, LO, langs, omhoog, uit);
        TVectorj p;
        GevelNaarWereld(LO, gevel, p, langs, omhoog, uit);
        return p;
    };
    const auto op = [&punt](double omhoog, double uit) {
        return [&punt, omhoog, uit](double langs) { return punt(langs, omhoog, uit); };
    };
    ZetPaar(o, 1, op(0.0, 0.0), o.Tf);
    ZetPaar(o, 2, op(n * o.hi, 0.0), o.Toi);
    ZetPaar(o, 3, op(o.hi, 0.0), T1);
    ZetPaar(o, 4, op(top, o.Pvi - t), Tvlamtip);
    ZetPaar(o, 5, op(top, o.Pvi), Tvlamtip);
    ZetPaar(o, 6, op(o.hi, t), T1);
    ZetPaar(o, 7, op(mid, t / 2.0), o.Toi);
    ZetPaar(o, 8, op(o.hi, t / 2.0), T1);
    ZetPaar(o, 9, op(mid, 0.0), o.Toi);

    BouwVensterVlakken(o, false);
}

} // namespace

void MaakVlamGevel2020(int brandruimte, TOpening& o) {
    if (!GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    o.Tf = b.Tf;
    BerekenVlamparameters(brandruimte, o);
    o.nrvlamvlak = laatsteVensterVlak;

    const TVectorj hor = VecNormalize({o.normaal.X, 0.0, o.normaal.Z});
    const TVectorj P = VecScale(hor, o.Pvi);
    const TVectorj P2 = VecScale(hor, o.Pvi / 2.0);
    const int gevel = ZoekGevel(o.g_name);
    const double alfa = gevel >= 0 && gevel < static_cast<int>(gevels.size()) ? gevels[gevel].alfa : 0.0;
    const double theta = std::numbers::pi / 2.0 - alfa;

    const bool nen6060 = BevatTekst(rekenopties.versie, "NEN6060");
    if (nen6060) {
        // The NEN 6060 rules put the neutral plane at their own height; the flame dimensions above used the old one.
        o.nfrac = o.hi <= 0.01 ? 10.0 : Afstand6060(rekenopties.versie, b.Vref, b.opp_eff, o.hi) / o.hi;
    }

    const double n = o.nfrac;
    const double mid = (n + (1.0 - n) / 2.0) * o.hi;
    const TVectorj LO = o.LO;
    // Points 1..9 on the left edge of the opening, 10..18 on the right edge; the temperatures follow below.
    for (const auto& [k, langs] : {std::pair{1, 0.0}, std::pair{1 + tweeling, o.wi}}) {
        const TVectorj p1 = InOpeningsvlak(o, LO, langs, 0.0, 0.0);
        const TVectorj p2 = InOpeningsvlak(o, LO, langs, n * o.hi, 0.0);
        const TVectorj p3 = InOpeningsvlak(o, LO, langs, o.hi, 0.0);
        const TVectorj p9 = InOpeningsvlak(o, LO, langs, mid, 0.0);
        const TVectorj p6 = VecAdd(p3, P);
        ZetHoekpunt(o, k, p1, 0.0);
        ZetHoekpunt(o, k + 1, p2, 0.0);
        ZetHoekpunt(o, k + 2, p3, 0.0);
        ZetHoekpunt(o, k + 3, Omhoog(p3, o.Zi), 0.0);
        ZetHoekpunt(o, k + 4, Omhoog(p6, o.Zi), 0.0);
        ZetHoekpunt(o, k + 5, p6, 0.0);
        ZetHoekpunt(o, k + 6, VecAdd(p9, P2), 0.0);
        ZetHoekpunt(o, k + 7, VecAdd(p3, P2), 0.0);
        ZetHoekpunt(o, k + 8, p9, 0.0);
    }

    // The temperature falls linearly with the height, from Toi at VlamStartY to 813 K at the flame top.
    o.VlamTipY = o.hoekpunten[4].punt.Y;
    o.VlamStartY = (std::sin(theta) - std::sin(theta / 2.0)) * o.Pvi + o.hoekpunten[2].punt.Y;
    const double hoogte = o.VlamTipY - o.VlamStartY;
    o.dTdH = hoogte > 0.0 ? (o.Toi - Tvlamtip) / hoogte : 0.0;
    const auto T = [&o](int k) {
        return o.Toi - (o.hoekpunten[static_cast<size_t>(k)].punt.Y - o.VlamStartY) * o.dTdH;
    };
    const double temps[10] = {0.0, o.Tf, o.Toi, T(3), Tvlamtip, Tvlamtip, T(6), o.Toi, T(8), o.Toi};
    for (int k = 1; k <= tweeling; ++k) {
        o.hoekpunten[static_cast<size_t>(k)].temp = temps[k];
        o.hoekpunten[static_cast<size_t>(k + tweeling)].temp = temps[k];
    }

    BouwVensterVlakken(o, nen6060);
}

void MaakVlamGevel(int brandruimte, TOpening& o) {
    VensterVlamVoor2020(brandruimte, o, false);
}

void MaakVlamDakkapel(int brandruimte, TOpening& o) {
    VensterVlamVoor2020(brandruimte, o, true);
}

} // namespace qv
