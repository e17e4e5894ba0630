// Balcony flame of the earlier editions: flame dimensions by the window rules, the path of six stretches along the
// balcony, the reached part of it, and 26 facets of which those beyond the reach are switched off.
#include "calc/vlambalkon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/constructievlakken.h"
#include "calc/vlamhulp.h"
#include "calc/vlamvlakken.h"
#include "calc/worldtransforms.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

constexpr double wortel2 = std::numbers::sqrt2;

// Where a facet takes its temperature from.
enum Bron { Tbrand, Tkoud, P2, P3, P6, P7, P8 };

struct Vlak {
    int a, b, c;
    Bron ta, tc;
};

// Corners and temperatures of facets 0 to 25; facet 7, the end face, is moved by the flame length.
constexpr Vlak vlakkenVlambalkon[26] = {
    {1, 15, 2, Tbrand, Tbrand}, // opening below the neutral plane
    {2, 16, 3, Tbrand, Tbrand}, // opening above the neutral plane
    {17, 3, 18, Tkoud, Tkoud},  // inner face, stretch 0
    {18, 4, 19, Tkoud, Tkoud},  // inner face under the balcony
    {19, 5, 20, Tkoud, Tkoud},  // inner face along the balcony edge
    {20, 6, 21, P6, P7},        // inner face over the balcony
    {21, 7, 22, P7, P8},        // inner face along the facade above
    {14, 28, 4, P2, P3},        // end face
    {10, 24, 9, P7, P8},        // outer face, stretch 5
    {11, 25, 10, P6, P7},       // outer face, stretch 4
    {12, 26, 11, P3, P6},       // outer face in front of the balcony edge
    {13, 27, 12, P2, P3},       // outer face around the edge
    {14, 28, 13, P2, P2},       // lower face under the balcony
    {2, 16, 14, P2, P2},        // lower face, stretch 0
    {2, 14, 3, P2, P3},         // left side, stretches 0 to 5
    {14, 13, 4, P2, P3},        {12, 5, 13, P3, P2},  {5, 12, 6, P3, P6},   {6, 11, 7, P6, P7},   {7, 10, 8, P7, P8},
    {28, 16, 18, P2, P3}, // right side, stretches 0 to 5
    {27, 28, 19, P2, P3},       {19, 26, 27, P3, P2}, {26, 19, 25, P3, P6}, {25, 20, 24, P6, P7}, {24, 21, 23, P7, P8},
};

double Temperatuur(const TOpening& o, Bron bron, double Tc) {
    switch (bron) {
    case Tbrand:
        return Tc;
    case Tkoud:
        return Tomgeving;
    case P2:
        return o.hoekpunten[2].temp;
    case P3:
        return o.hoekpunten[3].temp;
    case P6:
        return o.hoekpunten[6].temp;
    case P7:
        return o.hoekpunten[7].temp;
    case P8:
        return o.hoekpunten[8].temp;
    }
    return Tomgeving;
}

// Flame height, projection, length and temperature at the opening; returns the temperature quotient m.
double Afmetingen(const Tbrandruimte& c, TOpening& o, double g) {
    const double R = c.R;
    const double W = c.wbtot * c.red_factor;
    const double awh = c.awh;
    const double gZ = (rekenopties.hin_max3 && g > 3.0) ? 3.0 + 0.25 * (g - 3.0) : g;

    double Zi = 0.01;
    if (rekenopties.calc_neutraal) {
        const double e = c.red_factor * awh * o.wi;
        const double h = R * o.AwH;
        if (e > 0.0 && h > 0.0) Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(h / e)) - gZ;
    } else if (W >= 1e-12) {
        Zi = 12.8 * std::exp((2.0 / 3.0) * std::log(R / W)) - gZ;
    }
    if (c.soort == "industrie") Zi = 1e-12;
    if (Zi < 0.0) Zi = o.AwH < 1e-12 ? 0.01 : 0.1;
    o.Zi = Zi;

    const double alfa = GeldigeIndex(o.g_index, nrgevels, gevels) ? gevels[o.g_index].alfa : 0.0;
    const double base = 2.0 * g / 3.0 + Zi * std::tan(alfa);
    double Pvi;
    if (o.doorlopend && 1.25 * o.wi < g && 4.0 * o.wi <= o.Di) {
        Pvi = g / 3.0 + 0.3 * g * PowerSafe(g / o.wi, 0.54);
        if (base > Pvi) Pvi = base;
        if (Zi < geenvlamhoogte) Pvi = 2.0 * g / 3.0;
    } else if (o.doorlopend) {
        Pvi = 2.0 * g / 3.0;
    } else {
        Pvi = g / 3.0 + 0.6 * g * PowerSafe(Zi / o.wi, 1.0 / 3.0);
        if (base > Pvi) Pvi = base;
    }
    o.Pvi = Pvi;
    const double schuin = Pvi - 2.0 * g / 3.0;
    o.Xi = std::sqrt(schuin * schuin + Zi * Zi) + wortel2 * g / 3.0;

    return ZetOpeningtemperatuur(c, o);
}

} // namespace

void MaakVlamBalkon(int brandruimte, TOpening& o) {
    if (!GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return;
    if (!OpeningHeeftAfmetingen(o, brandruimte, 25)) return;
    const Tbrandruimte& c = brandruimtes[brandruimte];
    const double Tc = c.Tf;
    o.nrvlamvlak = 25;
    if (!rekenopties.calc_neutraal) o.nfrac = 1.0 / 3.0;
    const double g = 1.5 * (1.0 - o.nfrac) * o.hi;
    const double m = Afmetingen(c, o, g);
    const double Xi = o.Xi;

    // The balcony: its underside hb above the top of the opening, the slab d thick and B deep.
    const double B = o.balkon;
    double hb = o.bnivo + o.bhoogte - o.dplafond - o.nivo - o.hi;
    if (hb < 1e-12) hb = 1e-12;
    const double bal = std::min(hb, B);
    const double d = o.dplafond < 0.01 ? 0.01 : o.dplafond;
    const double t = (1.0 - o.nfrac) * o.hi;

    // Cumulative lengths of the stretches of the path and how far the flame reaches along each.
    const double s0 = wortel2 * bal;
    const double s1 = s0 + (B - bal);
    const double s2 = s1 + wortel2 * t / 2.0;
    const double s3 = s2 + d + (hb - bal);
    const double s4 = s3 + wortel2 * B;
    const double s5 = s4 + 2.0;
    o.stap = {s0, s1, s2, s3, s4, s5};
    const double r0 = Bereik(Xi, 0.0, s0);
    const double r1 = Bereik(Xi, s0, s1);
    const double r2 = Bereik(Xi, s1, s2);
    const double r3 = Bereik(Xi, s2, s3);
    const double r4 = Bereik(Xi, s3, s4);
    const double e5 = std::max(Xi - s4, 0.0);

    // Corner points in the facade's frame; each left point k has its right twin k + 14.
    struct Punt {
        int nr;
        double omhoog, uit;
    };
    const double n = o.nfrac * o.hi;
    const double hi = o.hi;
    const double top = hi + hb + d;
    const Punt punten[] = {
        {1, 0.0, 0.0},
        {2, n, 0.0},
        {3, hi, 0.0},
        {4, hi + bal * r0, bal * r0},
        {14, n + bal * r0, bal * r0},
        {5, hi + bal, bal + (B - bal) * r1},
        {13, n + bal, bal + (B - bal) * r1},
        {12, hi + bal, B + t * r2},
        {6, hi + hb + d * r3, B},
        {11, hi + hb + d * r3, B + t},
        {7, top + B * r4, B - B * r4},
        {10, top + B * r4, t + B - B * r4},
        {8, top + B + e5, 0.0},
        {9, top + B + e5, t},
    };
    for (const Punt& p : punten) {
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[p.nr].punt, 0.0, p.omhoog, p.uit);
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[p.nr + 14].punt, o.wi, p.omhoog, p.uit);
    }
    PlaatsPlaatpunten(o, hb, hb, d, B);

    // Temperatures: falling from T3 at the top of the opening to 813 K at the end of the flame beyond the edge.
    const double T3 = Tomgeving + (o.Toi - Tomgeving) * (1.0 - 0.027 * (wortel2 * g / 3.0) * m / Xi);
    const double D = T3 - Tvlamtip;
    o.hoekpunten[2].temp = o.Toi;
    o.hoekpunten[3].temp = T3;
    if (Xi >= s4) {
        o.hoekpunten[8].temp = Tvlamtip;
        o.hoekpunten[7].temp = T3 - (s4 - s2) / (Xi - s2) * D;
        o.hoekpunten[6].temp = T3 - (s3 - s2) / (Xi - s2) * D;
    } else if (Xi >= s3) {
        o.hoekpunten[7].temp = Tvlamtip;
        o.hoekpunten[6].temp = T3 - (s3 - s2) / (Xi - s2) * D;
    } else if (Xi >= s2) {
        o.hoekpunten[6].temp = Tvlamtip;
    }

    for (int k = 0; k <= 25; ++k) {
        const Vlak& v = vlakkenVlambalkon[k];
        TVlamvlak& f = o.Vlamvlakken[k];
        ZetVlak(f, o, {v.a, v.b, v.c}, Temperatuur(o, v.ta, Tc), Temperatuur(o, v.tc, Tc));
        f.vierkant = true;
        f.active = true;
    }

    // The end face closes the flame where it ends.
    Vlak eind = vlakkenVlambalkon[7];
    if (Xi >= s4) {
        eind = {14, 28, 4, P2, P3};
    } else if (Xi >= s3) {
        eind = {7, 10, 21, P7, P7};
    } else if (Xi >= s2) {
        eind = {6, 11, 20, P6, P6};
    } else if (Xi >= s1) {
        eind = {5, 12, 19, P3, P3};
    } else if (Xi >= s0) {
        eind = {13, 27, 5, P2, P3};
    }
    ZetVlak(o.Vlamvlakken[7], o, {eind.a, eind.b, eind.c}, Temperatuur(o, eind.ta, Tc), Temperatuur(o, eind.tc, Tc));

    // Stretches the flame does not reach.
    struct Uit {
        double grens;
        int vlakken[4];
    };
    const Uit uit[] = {
        {s4, {6, 8, 19, 25}},   {s3, {5, 9, 18, 24}},  {s2, {4, 10, 17, 23}},
        {s1, {11, 16, 22, -1}}, {s0, {3, 12, 15, 21}},
    };
    for (const Uit& u : uit) {
        if (Xi >= u.grens) continue;
        for (int k : u.vlakken)
            if (k >= 0) o.Vlamvlakken[k].active = false;
    }
    o.Vlamvlakken[16].vierkant = false;
    o.Vlamvlakken[22].vierkant = false;
    for (int k = 0; k <= 25; ++k) {
        TVlamvlak& f = o.Vlamvlakken[k];
        f.normaal = PlaneNormal(f.a, f.b, f.c);
    }

    // The balcony's underside.
    TVlamvlak& onderkant = o.ConstructieVlakken[1];
    ZetVlak(onderkant, o, {31, 33, 29}, Tomgeving, Tomgeving);
    onderkant.vierkant = true;
    onderkant.active = true;
    onderkant.normaal = PlaneNormal(onderkant.a, onderkant.b, onderkant.c);
    o.nrConstructievlak = 1;
}

} // namespace qv
