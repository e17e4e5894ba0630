// Roof opening flames: the rules table of flame height and temperatures, the prism over the outline or the box
// over the rectangle; and the roof-window flame with the window-flame layout.
#include "calc/vlamdakopening.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "calc/raamvlamvlakken.h"
#include "calc/vlamhulp.h"
#include "calc/worldtransforms.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

// The last facet index of a flame.
constexpr int laatstevlak = 100;

// Flame height (m) and temperatures at the opening, at the top and of the opening's own face (K).
struct Dakvlam {
    double hf = 0.0;
    double T = 0.0;
    double Ttip = 0.0;
    double Tbase = 0.0;
};

// Hydraulic diameter of the opening's rectangle.
double RechthoekDiameter(const TOpening& o) {
    const double som = o.hoogte + o.breed;
    return som > 0.0 ? 2.0 * o.hoogte * o.breed / som : 0.0;
}

// Hydraulic diameter of the opening's own outline; the rectangle's when it has none.
double OmtrekDiameter(const TOpening& o) {
    return o.dakomtrek > 0.0 ? 4.0 * o.dakoppervlak / o.dakomtrek : RechthoekDiameter(o);
}

// Diameter of the circle with the compartment's effective floor area.
double VloerDiameter(const Tbrandruimte& c) {
    return std::sqrt(4.0 * c.opp_eff / std::numbers::pi);
}

// Height of a plume of a fire of size x above the fire, less D and the compartment's height; at least 0.1.
double Pluimhoogte(double x, double D, double bH) {
    const double H = 0.24 * PowerSafe(2000.0 * x, 0.4) - D - bH;
    return H <= 0.1 ? 0.1 : H;
}

// The rules values by the tests on the rules text, in order, a later match overriding the values of an earlier
// one. False when no test matches.
bool Dakvlamregels(const Tbrandruimte& c, const TOpening& o, Dakvlam& v) {
    const std::string& versie = rekenopties.versie;
    const int jaar = rekenopties.jaartal;
    const double Vref = c.Vref;
    bool gevonden = false;
    auto zet = [&](double hf, double T, double Ttip, double Tbase) {
        v = {hf, T, Ttip, Tbase};
        gevonden = true;
    };
    if (BevatTekst(versie, "6068") && jaar <= 2016) {
        const double D = o.DakopeningB_index > 0 ? OmtrekDiameter(o) : RechthoekDiameter(o);
        zet(std::min(2.0 * D, 6.0), Vref <= 30.0001 ? 1048.0 : 1273.0, 823.0, 0.0);
    }
    if (BevatTekst(versie, "6068") && jaar >= 2020) {
        const double D = OmtrekDiameter(o);
        const double hf = std::min(2.0 * D, Vref <= 30.0001 ? 4.0 : 6.0);
        double T = 1273.0;
        if (Vref <= 30.0) {
            T = 1048.0;
        } else if (Vref < 60.0) {
            T = 1048.0 + (Vref - 30.0) * 225.0 / 30.0;
        }
        zet(hf, T, 823.0, 0.0);
    }
    if (BevatTekst(versie, "BVB2007")) {
        const double D = RechthoekDiameter(o);
        const double x = std::max(6.0 - (D - 10.0) * 1.5 / 20.0, 4.5);
        zet(std::min({2.0 * D, 6.0, x}), 1273.0, 813.0, 1273.0);
    }
    if (BevatTekst(versie, "INFOMIL_NC")) {
        const double D = VloerDiameter(c);
        zet(D > 10.0 ? 2.0 * c.bH : Pluimhoogte(D * c.bH, D, c.bH), 1085.0, 793.0, 0.0);
    }
    if (BevatTekst(versie, "INFOMIL_C")) {
        const double D = VloerDiameter(c);
        zet(D > 10.0 ? 0.5 * c.bH : Pluimhoogte(D * c.bH, D, c.bH), 950.0, 793.0, 0.0);
    }
    if (versie == "NEN6058") zet(2.0 * c.bH, 1085.0, 793.0, 0.0);
    if (versie == "NEN6058_COMPACT") zet(0.5 * c.bH, 950.0, 793.0, 0.0);
    if (BevatTekst(versie, "HESKESTAD")) {
        const double D = VloerDiameter(c);
        zet(Pluimhoogte(c.opp_eff * c.bH, D, c.bH), 1085.0, 793.0, 0.0);
    }
    return gevonden;
}

// 1-based index of the opening record in the openings table; 0 for a record outside it.
int OpeningIndex(const TOpening& o) {
    if (openingen.empty()) return 0;
    const std::less<const TOpening*> voor;
    if (voor(&o, &openingen.front()) || voor(&openingen.back(), &o)) return 0;
    return static_cast<int>(&o - &openingen.front());
}

void MeldFoutVlamdakopening(const std::string& tekst, const TOpening& o, int brandruimte) {
    ernstfout = true;
    MeldRecord(tekst, modelchecklimiet, 0, 0, OpeningIndex(o), 0, 0, 0, brandruimte, 0);
}

void ZetDakvlak(TOpening& o, int k, const TVectorj& a, const TVectorj& b, const TVectorj& c, double atemp, double ctemp,
                bool vierkant) {
    TVlamvlak& f = o.Vlamvlakken[k];
    ZetVlak(f, a, b, c, atemp, ctemp);
    f.vierkant = vierkant;
    f.active = true;
    f.normaal = PlaneNormal(a, b, c);
}

// Side faces on the outline and the triangulated top; facets beyond the last index are not built. Returns false
// when the outline needs more facets than there are.
bool PrismaOpOmtrek(TOpening& o, const Dakvlam& v) {
    const TVectorj op{0.0, v.hf, 0.0};
    const int punten = std::max(0, std::min(o.AantalGevels, static_cast<int>(o.posarr.size()) - 1));
    const int driehoeken = std::max(0, std::min(o.nrTriangle, static_cast<int>(o.Triangle.size()) - 1));
    const bool past = o.AantalGevels + o.nrTriangle <= laatstevlak;
    o.nrvlamvlak = std::min(o.AantalGevels + o.nrTriangle, laatstevlak);

    for (int k = 1; k <= std::min(punten, laatstevlak); ++k) {
        const TVectorj& a = o.posarr[k];
        const TVectorj& b = o.posarr[k == punten ? 1 : k + 1];
        ZetDakvlak(o, k, a, b, VecAdd(a, op), v.T, v.Ttip, true);
    }
    for (int t = 1; t <= driehoeken && o.AantalGevels + t <= laatstevlak; ++t) {
        const Tdrieindex& d = o.Triangle[t];
        const auto binnen = [punten](int p) { return p >= 1 && p <= punten; };
        // A triangle that names no point of the outline stays switched off.
        if (!binnen(d.p1) || !binnen(d.p2) || !binnen(d.p3)) continue;
        ZetDakvlak(o, o.AantalGevels + t, VecAdd(o.posarr[d.p1], op), VecAdd(o.posarr[d.p2], op),
                   VecAdd(o.posarr[d.p3], op), v.Ttip, v.Ttip, false);
    }
    return past;
}

// A box on the rectangle of the opening: its own face, four side faces and the top.
void KistOpRechthoek(TOpening& o, const Dakvlam& v) {
    o.nrvlamvlak = 7;
    o.hoekpunten[1].punt = o.LO;
    o.hoekpunten[2].punt = o.RO;
    o.hoekpunten[3].punt = o.RB;
    o.hoekpunten[4].punt = o.LB;
    const TVectorj op = VecScale(o.normaal, v.hf);
    for (int k = 1; k <= 4; ++k)
        o.hoekpunten[k + 4].punt = VecAdd(o.hoekpunten[k].punt, op);

    struct Vlak {
        int a, b, c;
        double ta, tc;
    };
    const Vlak vlakken[7] = {
        {1, 1, 1, v.Ttip, v.Ttip}, {1, 2, 4, v.Tbase, v.Tbase}, {1, 2, 5, v.T, v.Ttip},    {2, 3, 6, v.T, v.Ttip},
        {3, 4, 7, v.T, v.Ttip},    {4, 1, 8, v.T, v.Ttip},      {5, 6, 8, v.Ttip, v.Ttip},
    };
    for (int k = 0; k <= 6; ++k) {
        const Vlak& f = vlakken[k];
        ZetDakvlak(o, k, o.hoekpunten[f.a].punt, o.hoekpunten[f.b].punt, o.hoekpunten[f.c].punt, f.ta, f.tc, true);
    }
    o.Vlamvlakken[0].active = false;
}

} // namespace

void MaakVlamDakopening(int brandruimte, TOpening& o) {
    if (ernstfout || !GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    const Tbrandruimte& c = brandruimtes[brandruimte];
    if (BevatTekst(c.soort, "2/3")) return;

    Dakvlam v;
    const bool regels = Dakvlamregels(c, o, v);
    for (int k = 0; k <= laatstevlak; ++k)
        o.Vlamvlakken[k].active = false;
    if (!regels) {
        // These rules say nothing about roof openings: no flame rather than one of undefined size.
        o.nrvlamvlak = 0;
        o.Zi = 0.0;
        o.Xi = 0.0;
        o.Pvi = 0.0;
        MeldFoutVlamdakopening(
            "Dakopening " + o.name + ": de rekenregels " + aanhaling + rekenopties.versie + aanhaling +
                " geven geen vlamhoogte en vlamtemperatuur voor een dakopening; kies andere rekenregels",
            o, brandruimte);
        return;
    }

    o.Zi = v.hf;
    o.Xi = v.hf;
    o.Toi = v.T;
    o.nfrac = 1.0;
    o.Pvi = o.Zi;
    if (o.DakopeningB_index > 0) {
        if (!PrismaOpOmtrek(o, v)) {
            MeldFoutVlamdakopening("Dakopening " + o.name + " heeft meer dan 51 hoekpunten; de vlam is onvolledig. " +
                                       "Vereenvoudig de omtrek van de dakopening",
                                   o, brandruimte);
        }
    } else {
        KistOpRechthoek(o, v);
    }
}

void MaakVlamDakraam(int brandruimte, TOpening& o) {
    if (ernstfout || !GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    const Tbrandruimte& c = brandruimtes[brandruimte];
    const double R = c.R;
    const double W = c.wbtot * c.red_factor;
    const double awh = c.awh;
    o.nrvlamvlak = 14;
    if (!rekenopties.calc_neutraal) o.nfrac = 1.0 / 3.0;

    // The height counts the roof window's sloping height, the depth its full height.
    const double gc = 1.5 * (1.0 - o.nfrac) * o.hi * o.cos_alfa;
    const double gZ = (rekenopties.hin_max3 && gc > 3.0) ? 3.0 + 0.25 * (gc - 3.0) : gc;
    double Zi = 0.01;
    if (rekenopties.calc_neutraal) {
        const double e = c.red_factor * awh * o.wi;
        const double h = R * o.AwH;
        if (e > 0.0 && h > 0.0) Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(h / e)) - gZ;
    } else if (W >= 1e-12 && R >= 1e-12) {
        Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(R / W)) - gZ;
    }
    if (c.soort == "industrie") {
        Zi = 1e-12;
    } else if (Zi < 0.1) {
        Zi = o.AwH >= 1e-12 ? 0.1 : 0.01;
    }
    o.Zi = Zi;

    const double alfa = GeldigeIndex(o.g_index, nrgevels, gevels) ? gevels[o.g_index].alfa : 0.0;
    o.sinalfa = std::sin(std::numbers::pi / 2.0 - alfa);
    const double g = 1.5 * (1.0 - o.nfrac) * o.hi;
    o.Pvi = 2.0 * g / 3.0;
    const TVectorj uit = VecNormalize(TVectorj{o.normaal.X, 0.0, o.normaal.Z});
    const TVectorj P = VecScale(uit, o.Pvi);
    const TVectorj P2 = VecScale(uit, o.Pvi / 2.0);
    const TVectorj hoogte{0.0, Zi, 0.0};

    // Corner points 1 to 9 at the left of the opening, 10 to 18 at its right.
    const double n = o.nfrac;
    const double midden = (n + (1.0 - n) / 2.0) * o.hi;
    for (int zijde = 0; zijde <= 9; zijde += 9) {
        const double langs = zijde == 0 ? 0.0 : o.wi;
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[1 + zijde].punt, langs, 0.0, 0.0);
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[2 + zijde].punt, langs, n * o.hi, 0.0);
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[3 + zijde].punt, langs, o.hi, 0.0);
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[9 + zijde].punt, langs, midden, 0.0);
        const TVectorj p3 = o.hoekpunten[3 + zijde].punt;
        const TVectorj p9 = o.hoekpunten[9 + zijde].punt;
        o.hoekpunten[4 + zijde].punt = VecAdd(p3, hoogte);
        o.hoekpunten[6 + zijde].punt = VecAdd(p3, P);
        o.hoekpunten[5 + zijde].punt = VecAdd(o.hoekpunten[6 + zijde].punt, hoogte);
        o.hoekpunten[8 + zijde].punt = VecAdd(p3, P2);
        o.hoekpunten[7 + zijde].punt = VecAdd(p9, P2);
    }
    const double d = Distance(o.hoekpunten[8].punt, o.hoekpunten[9].punt);
    o.Xi = Zi + d;

    const double m = ZetOpeningtemperatuur(c, o);

    const double T1 = Tomgeving + (o.Toi - Tomgeving) * (1.0 - 0.027 * d * m / o.Xi);
    const double temps[10] = {0.0, c.Tf, o.Toi, T1, Tvlamtip, Tvlamtip, T1, o.Toi, T1, o.Toi};
    for (int k = 1; k <= 9; ++k) {
        o.hoekpunten[k].temp = temps[k];
        o.hoekpunten[k + 9].temp = temps[k];
    }

    VulRaamvlamvlakken(o, c.Tf);
    if (Zi <= geenvlamhoogte) {
        for (int k = 2; k <= 14; ++k)
            o.Vlamvlakken[k].active = false;
    }
}

} // namespace qv
