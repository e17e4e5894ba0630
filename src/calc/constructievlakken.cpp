// Slabs of balconies and overhangs and the body of a dormer as construction facets of their opening.
#include "calc/constructievlakken.h"

#include <cmath>

#include "calc/vlamhulp.h"
#include "calc/worldtransforms.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Height of the slab's underside above the top of the opening and its thickness, raised to their floors.
double Plaatafstand(double hb) {
    return hb < 1e-12 ? 1e-12 : hb;
}
double Plaatdikte(double d) {
    return d < 0.01 ? 0.01 : d;
}

void ZetConstructievlak(TOpening& o, int k, int a, int b, int c, double temp, bool vierkant, bool active) {
    TVlamvlak& v = o.ConstructieVlakken[k];
    ZetVlak(v, o, {a, b, c}, temp, temp);
    v.vierkant = vierkant;
    v.active = active;
    v.normaal = PlaneNormal(v.a, v.b, v.c);
}

} // namespace

void PlaatsPlaatpunten(TOpening& o, double hb, double e, double d, double D) {
    struct Punt {
        int nr;
        double langs, omhoog, uit;
    };
    const double links = -e / 2.0;
    const double rechts = o.wi + e / 2.0;
    const double onder = o.hi + hb;
    const double boven = o.hi + hb + d;
    const Punt punten[] = {
        {29, links, onder, D},    {30, links, boven, D},    {31, rechts, onder, D},  {32, rechts, boven, D},
        {33, rechts, onder, 0.0}, {34, rechts, boven, 0.0}, {35, links, onder, 0.0}, {36, links, boven, 0.0},
    };
    for (const Punt& p : punten)
        GevelNaarWereld(o.LO, o.g_index, o.hoekpunten[p.nr].punt, p.langs, p.omhoog, p.uit);
}

void MaakPlaatvlakken(TOpening& o, bool active) {
    ZetConstructievlak(o, 1, 31, 33, 29, Tomgeving, true, active); // underside
    ZetConstructievlak(o, 2, 32, 34, 30, Tomgeving, true, active); // top side
    ZetConstructievlak(o, 3, 29, 30, 35, Tomgeving, true, active); // left end
    ZetConstructievlak(o, 4, 32, 31, 34, Tomgeving, true, active); // right end
    ZetConstructievlak(o, 5, 30, 29, 32, Tomgeving, true, active); // front edge
}

void MaakConstructieBalkon(TOpening& o) {
    const double hb = Plaatafstand(o.bnivo + o.bhoogte - o.dplafond - o.nivo - o.hi);
    PlaatsPlaatpunten(o, hb, hb, Plaatdikte(o.dplafond), o.balkon);
    MaakPlaatvlakken(o, true);
    o.nrConstructievlak = 5;
}

void MaakConstructieOverstek(TOpening& o) {
    if (rekenopties.jaartal >= 2020) {
        const double hb = Plaatafstand(o.bnivo + o.bhoogte - o.nivo - o.hi - o.dplafond);
        PlaatsPlaatpunten(o, hb, 0.0, Plaatdikte(o.dplafond), o.overstek);
    } else {
        const double hb = Plaatafstand(o.bnivo + o.bhoogte - o.nivo - o.hi);
        PlaatsPlaatpunten(o, hb, hb, Plaatdikte(0.0), o.overstek);
    }
    MaakPlaatvlakken(o, true);
    o.nrConstructievlak = 5;
}

void MaakConstructieDakkapel(TOpening& o) {
    o.Oindex = FindOpeningByName(o.name);
    const double alfa = GeldigeIndex(o.g_index, nrgevels, gevels) ? gevels[o.g_index].alfa : 0.0;
    // The cheeks reach up the roof until the roof lies level with the dormer's top.
    const double h = Distance(o.rRO, o.rRB) / std::cos(alfa);
    o.hoekpunten[29].punt = o.rLO;
    o.hoekpunten[30].punt = o.rLB;
    GevelNaarWereld(o.rLO, o.g_index, o.hoekpunten[31].punt, 0.0, h, 0.0);
    o.hoekpunten[32].punt = o.rRO;
    o.hoekpunten[33].punt = o.rRB;
    GevelNaarWereld(o.rRO, o.g_index, o.hoekpunten[34].punt, 0.0, h, 0.0);
    ZetConstructievlak(o, 1, 29, 31, 30, 1.0, false, true); // left cheek
    ZetConstructievlak(o, 2, 32, 33, 34, 1.0, false, true); // right cheek
    ZetConstructievlak(o, 3, 31, 30, 34, 1.0, true, true);  // roof
    o.ConstructieVlakken[4].active = false;
    o.ConstructieVlakken[5].active = false;
    o.nrConstructievlak = 3;
}

} // namespace qv
