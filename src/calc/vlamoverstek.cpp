// Overhang flames: the path of the flame under the slab, around its front edge and up in front of it, the part of
// it that the flame length reaches, the facets of that part, and the slab as construction facets.
#include "calc/vlamoverstek.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/constructievlakken.h"
#include "calc/vlamhulp.h"
#include "calc/vlamparameters.h"
#include "calc/worldtransforms.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

namespace {

constexpr double wortel2Vlamoverstek = std::numbers::sqrt2;

// A corner point as (up, out) in the facade's frame; its right twin lies the opening's width along.
struct Punt {
    int nr;
    double omhoog, uit;
};

// Facets whose flame does not reach past `grens` are switched off; -1 ends a shorter list.
struct Uit {
    double grens;
    int vlakken[4];
};

void PlaatsPunten(TOpening& o, const Punt* punten, int aantal, int tweeling) {
    for (int i = 0; i < aantal; ++i) {
        const Punt& p = punten[i];
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[p.nr].punt, 0.0, p.omhoog, p.uit);
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[p.nr + tweeling].punt, o.wi, p.omhoog, p.uit);
    }
}

void SchakelUit(TOpening& o, double Xi, const Uit* uit, int aantal) {
    for (int i = 0; i < aantal; ++i) {
        if (Xi >= uit[i].grens) continue;
        for (int k : uit[i].vlakken)
            if (k >= 0) o.Vlamvlakken[k].active = false;
    }
}

void ZetNormalen(TOpening& o, int laatste) {
    for (int k = 0; k <= laatste; ++k) {
        TVlamvlak& f = o.Vlamvlakken[k];
        f.normaal = PlaneNormal(f.a, f.b, f.c);
    }
}

// ---- Editions from 2020 on ----

struct Vlak2020 {
    int a, b, c;
};

constexpr Vlak2020 vlakken2020[22] = {
    {1, 13, 2},                                                           // opening below the neutral plane
    {2, 14, 3},                                                           // opening above the neutral plane
    {15, 3, 16},                                                          // inner face, stretch 0
    {16, 4, 17},                                                          // inner face under the slab
    {17, 5, 18},                                                          // inner face along the slab edge
    {18, 6, 19},                                                          // inner face of the tail
    {19, 7, 20},                                                          // end face
    {9, 21, 8},                                                           // outer face of the tail
    {10, 22, 9},                                                          // outer face in front of the slab edge
    {11, 23, 10},                                                         // outer face around the edge
    {12, 24, 11},                                                         // lower face under the slab
    {2, 14, 12},                                                          // lower face, stretch 0
    {2, 12, 3},                                                           // left side: stretches 0 to 3 and the tail
    {12, 11, 4},  {10, 5, 11},  {5, 10, 6},   {6, 9, 7},    {24, 14, 16}, // right side: stretches 0 to 3 and the tail
    {23, 24, 17}, {17, 22, 23}, {22, 17, 21}, {21, 18, 20},
};

// Temperature of the flame at height y by the profile the radiation of this flame uses.
double Profieltemperatuur(const TOpening& o, double y) {
    return y < o.VlamStartY ? o.Toi : o.Toi - (y - o.VlamStartY) * o.dTdH;
}

// ---- The earlier path ----

enum BronVlamoverstek { TbrandOverstek, TkoudOverstek, T2, T3, T6 };

struct VlakVlamoverstek {
    int a, b, c;
    BronVlamoverstek ta, tc;
};

constexpr VlakVlamoverstek vlakkenVlamoverstek[18] = {
    {1, 11, 2, TbrandOverstek, TbrandOverstek}, // opening below the neutral plane
    {2, 12, 3, TbrandOverstek, TbrandOverstek}, // opening above the neutral plane
    {13, 3, 14, TkoudOverstek, TkoudOverstek},  // inner face, stretch 0
    {14, 4, 15, TkoudOverstek, TkoudOverstek},  // inner face under the slab
    {15, 5, 16, T3, T6},        // inner face of the tail
    {16, 6, 17, T6, T6},        // end face
    {8, 18, 7, T3, T6},         // outer face of the tail
    {9, 19, 8, T3, T2},         // outer face around the edge
    {10, 20, 9, T2, T2},        // lower face under the slab
    {2, 12, 10, T2, T2},        // lower face, stretch 0
    {2, 10, 3, T2, T3},         // left side: stretches 0 to 2 and the tail
    {10, 9, 4, T2, T3},         {8, 5, 9, T3, T2},    {5, 8, 6, T3, T6},
    {20, 12, 14, T2, T3}, // right side: stretches 0 to 2 and the tail
    {19, 20, 15, T2, T3},       {15, 18, 19, T3, T2}, {18, 15, 17, T3, T6},
};

double TemperatuurVlamoverstek(const TOpening& o, BronVlamoverstek bron) {
    switch (bron) {
    case TbrandOverstek:
        return o.Tf;
    case TkoudOverstek:
        return Tomgeving;
    case T2:
        return o.hoekpunten[2].temp;
    case T3:
        return o.hoekpunten[3].temp;
    case T6:
        return o.hoekpunten[6].temp;
    }
    return Tomgeving;
}

void ZetVlakEerder(TOpening& o, int k, const VlakVlamoverstek& v) {
    ZetVlak(o.Vlamvlakken[k], o, {v.a, v.b, v.c}, TemperatuurVlamoverstek(o, v.ta), TemperatuurVlamoverstek(o, v.tc));
}

// Flame height, length and temperature of the earlier path; returns the temperature quotient m.
double AfmetingenEerder(const Tbrandruimte& c, TOpening& o, double g) {
    const double R = c.R;
    const double W = c.wbtot * c.red_factor;
    const double awh = c.awh;
    const double gZ = (rekenopties.hin_max3 && g > 3.0) ? 3.0 + 0.25 * (g - 3.0) : g;

    double Zi = 0.01;
    if (rekenopties.calc_neutraal) {
        const double e = c.red_factor * awh * o.wi;
        // Without outflow the power is 0 and the height falls to its floor below.
        if (e > 0.0) Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(R * o.AwH / e)) - gZ;
    } else if (W >= 1e-12) {
        Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(R / W)) - gZ;
    }
    if (c.soort == "industrie") Zi = 1e-12;
    if (Zi < 0.0) Zi = o.AwH < 1e-12 ? 0.01 : 0.1;
    o.Zi = Zi;
    o.Pvi = 2.0 * g / 3.0;
    o.Xi = std::abs(Zi) + wortel2Vlamoverstek * g / 3.0;

    return ZetOpeningtemperatuur(c, o);
}

} // namespace

void MaakVlamOverstek2020(int brandruimte, TOpening& o) {
    if (!GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    BerekenVlamparameters(brandruimte, o);
    o.nrvlamvlak = 21;
    const double Xi = o.Xi;

    // The slab: its underside hb above the top of the opening, d thick (at least 0.01), OV deep.
    const double OV = o.overstek;
    double hb = o.bnivo + o.bhoogte - o.nivo - o.dplafond - o.hi;
    if (hb < 1e-12) hb = 1e-12;
    const double d = o.dplafond < 0.01 ? 0.01 : o.dplafond;
    const double bal = std::min(hb, OV);
    const double t = (1.0 - o.nfrac) * o.hi;

    const double s0 = wortel2Vlamoverstek * bal;
    const double s1 = s0 + OV - bal;
    const double s2 = s1 + wortel2Vlamoverstek * t / 2.0;
    const double s3 = s2 + o.dplafond;
    const double s4 = s3 + 5.0;
    o.stap[0] = s0;
    o.stap[1] = s1;
    o.stap[2] = s2;
    o.stap[3] = s3;
    o.stap[4] = s4;
    const double r0 = Bereik(Xi, 0.0, s0);
    const double r1 = Bereik(Xi, s0, s1);
    const double r2 = Bereik(Xi, s1, s2);
    const double r3 = Bereik(Xi, s2, s3);
    const double e = std::max(Xi - s3, 0.0);

    const double n = o.nfrac * o.hi;
    const double hi = o.hi;
    const double rand = hi + bal;
    const Punt punten[] = {
        {1, 0.0, 0.0},
        {2, n, 0.0},
        {3, hi, 0.0},
        {4, hi + bal * r0, bal * r0},
        {12, n + bal * r0, bal * r0},
        {5, rand, bal + (OV - bal) * r1},
        {11, n + bal, bal + (OV - bal) * r1},
        {10, rand, OV + t * r2},
        {6, rand + r3 * o.dplafond, OV},
        {9, rand + r3 * o.dplafond, OV + t},
        {7, rand + o.dplafond + e, OV},
        {8, rand + o.dplafond + e, OV + t},
    };
    PlaatsPunten(o, punten, 12, 12);

    // The radiation of this flame takes its temperatures from the height profile.
    o.VlamStartY = (o.hoekpunten[2].punt.Y + o.hoekpunten[3].punt.Y) / 2.0;
    const int tip = Xi >= s3 ? 7 : (Xi >= s2 ? 6 : (Xi >= s1 ? 5 : 4));
    o.VlamTipY = o.hoekpunten[tip].punt.Y;
    o.dTdH = o.VlamTipY - o.VlamStartY > 0.0 ? (o.Toi - Tvlamtip) / (o.VlamTipY - o.VlamStartY) : 0.0;
    for (int k = 1; k <= 24; ++k)
        o.hoekpunten[k].temp = Profieltemperatuur(o, o.hoekpunten[k].punt.Y);

    for (int k = 0; k <= 21; ++k) {
        const Vlak2020& v = vlakken2020[k];
        TVlamvlak& f = o.Vlamvlakken[k];
        ZetVlak(f, o, {v.a, v.b, v.c}, o.hoekpunten[v.a].temp, o.hoekpunten[v.c].temp);
        f.vierkant = true;
        f.active = true;
    }

    // The end face closes the flame where it ends.
    Vlak2020 eind = vlakken2020[6];
    if (Xi < s0) {
        eind = {12, 24, 4};
    } else if (Xi < s1) {
        eind = {11, 23, 5};
    } else if (Xi < s2) {
        eind = {17, 5, 22};
    } else if (Xi < s3) {
        eind = {18, 6, 21};
    }
    ZetVlak(o.Vlamvlakken[6], o, {eind.a, eind.b, eind.c}, o.hoekpunten[eind.a].temp, o.hoekpunten[eind.c].temp);

    // The opening radiates at its fire temperature, the faces against the facade and the slab are cold.
    for (int k : {0, 1}) {
        o.Vlamvlakken[k].atemp = o.Tf;
        o.Vlamvlakken[k].ctemp = o.Tf;
    }
    for (int k : {2, 3}) {
        o.Vlamvlakken[k].atemp = Tomgeving;
        o.Vlamvlakken[k].ctemp = Tomgeving;
    }

    const Uit uit[] = {
        {s3, {5, 7, 16, 21}},
        {s2, {8, 15, 20, -1}},
        {s1, {4, 9, 14, 19}},
        {s0, {3, 10, 13, 18}},
    };
    SchakelUit(o, Xi, uit, 4);
    o.Vlamvlakken[14].vierkant = false;
    o.Vlamvlakken[19].vierkant = false;
    ZetNormalen(o, 21);

    // The slab as the 3D view draws it for these editions: the opening's width, its own thickness.
    PlaatsPlaatpunten(o, hb, 0.0, d, OV);
    MaakPlaatvlakken(o, true);
    o.nrConstructievlak = 5;
}

void MaakVlamOverstek(int brandruimte, TOpening& o) {
    if (!GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    const Tbrandruimte& c = brandruimtes[brandruimte];
    o.Tf = c.Tf;
    o.nrvlamvlak = 17;
    if (!rekenopties.calc_neutraal) o.nfrac = 1.0 / 3.0;
    const double g = 1.5 * (1.0 - o.nfrac) * o.hi;
    const double m = AfmetingenEerder(c, o, g);
    const double Xi = o.Xi;

    // The slab: its underside hb above the top of the opening, 0.01 thick, OV deep.
    const double OV = o.overstek;
    double hb = o.bnivo + o.bhoogte - o.nivo - o.hi;
    if (hb < 1e-12) hb = 1e-12;
    const double d = 0.01;
    const double bal = std::min(hb, OV);
    const double t = (1.0 - o.nfrac) * o.hi;

    const double s0 = wortel2Vlamoverstek * bal;
    const double s1 = s0 + OV - bal;
    const double s2 = s1 + wortel2Vlamoverstek * t / 2.0;
    const double s3 = s2 + 5.0;
    o.stap[0] = s0;
    o.stap[1] = s1;
    o.stap[2] = s2;
    o.stap[3] = s3;
    const double r0 = Bereik(Xi, 0.0, s0);
    const double r1 = Bereik(Xi, s0, s1);
    const double r2 = Bereik(Xi, s1, s2);
    const double e = std::max(Xi - s2, 0.0);

    const double n = o.nfrac * o.hi;
    const double hi = o.hi;
    const double rand = hi + bal;
    const Punt punten[] = {
        {1, 0.0, 0.0},
        {2, n, 0.0},
        {3, hi, 0.0},
        {4, hi + bal * r0, bal * r0},
        {10, n + bal * r0, bal * r0},
        {5, rand, bal + (OV - bal) * r1},
        {9, n + bal, bal + (OV - bal) * r1},
        {8, rand, OV + t * r2},
        {6, rand + e, OV},
        {7, rand + e, OV + t},
    };
    PlaatsPunten(o, punten, 10, 10);
    PlaatsPlaatpunten(o, hb, hb, d, OV);

    o.hoekpunten[2].temp = o.Toi;
    o.hoekpunten[3].temp = Tomgeving + (o.Toi - Tomgeving) * (1.0 - 0.027 * (wortel2Vlamoverstek * g / 3.0) * m / Xi);
    if (Xi >= s2) o.hoekpunten[6].temp = Tvlamtip;

    for (int k = 0; k <= 17; ++k) {
        ZetVlakEerder(o, k, vlakkenVlamoverstek[k]);
        o.Vlamvlakken[k].vierkant = true;
        o.Vlamvlakken[k].active = true;
    }
    if (Xi < s0) {
        ZetVlakEerder(o, 5, {10, 20, 4, T2, T3});
    } else if (Xi < s1) {
        ZetVlakEerder(o, 5, {9, 19, 5, T2, T3});
    } else if (Xi < s2) {
        ZetVlakEerder(o, 5, {15, 5, 18, T3, T3});
    }

    const Uit uit[] = {
        {s2, {4, 6, 13, 17}},
        {s1, {7, 12, 16, -1}},
        {s0, {3, 8, 11, 15}},
    };
    SchakelUit(o, Xi, uit, 3);
    o.Vlamvlakken[12].vierkant = false;
    o.Vlamvlakken[16].vierkant = false;
    ZetNormalen(o, 17);

    // The slab is placed for the 3D view, which draws it only through its own construction builder.
    MaakPlaatvlakken(o, false);
}

} // namespace qv
