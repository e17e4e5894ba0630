// The 2020 window flame of the radiation benchmark and the integration it times, shared with the test that keeps
// the benchmark's irradiances: a facet of the flame seen from 3 m in front of the window, also behind a screen
// 1.5 m in front of the facade that hides the right part of the flame. Builds on the calling thread's model.
#pragma once

#include <string>

#include "calc/straling.h"
#include "calc/vlamgevel.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/normversie.h"
#include "model/vectors.h"

namespace qvbench {

inline constexpr int kRaamFacet = 5;
inline const qv::TVectorj kRaamPunt{3.0, 2.0, 3.0};
inline const qv::TVectorj kRaamNormaal{0.0, 0.0, -1.0};

// A facade 6 m high standing upright from x0 to x1 at depth z, facing +Z.
inline void ZetRechteGevel(qv::Tgevel& G, const char* naam, double x0, double x1, double z) {
    G.name = naam;
    G.a = {x0, 0, z};
    G.b = {x1, 0, z};
    G.c = {x0, 6, z};
    G.d = {x1, 6, z};
    G.hoogte = 6.0;
    G.breed = x1 - x0;
    G.normaal = qv::PlaneNormal(G.a, G.b, G.c);
    G.v_rechts = {1, 0, 0};
    G.v_omhoog = {0, 1, 0};
}

// Facade G along +X (normal +Z), compartment K 3 m high at 1100 K, and window "o" 2 x 2 m, 2 m along the facade and
// 1 m above the floor, with its 2020 flame. Returns false when the flame was not built.
inline bool BouwRaamvlam() {
    using namespace qv;
    InitDeclaratie();
    SelectNormVersion("NEN6068_2020", false);
    rekenopties.calc_neutraal = false;
    rekenopties.hin_max3 = false;

    nrgevels = 1;
    gevels.resize(2);
    ZetRechteGevel(gevels[1], "G", 0.0, 10.0, 0.0);

    nrbrandruimten = 1;
    brandruimtes.resize(2);
    Tbrandruimte& K = brandruimtes[1];
    K.naam = "K";
    K.soort = "brandruimte";
    K.bH = 3.0;
    K.topnivo = 3.0;
    K.R = 1.0;
    K.awh = 4.0;
    K.red_factor = 1.0;
    K.Tf = 1100.0;
    K.wbtot = 10.0;

    nropeningen = 1;
    openingen.resize(2);
    TOpening& o = openingen[1];
    o.name = "o";
    o.g_name = "G";
    o.b_name = "K";
    o.g_index = 1;
    o.b_index = 1;
    o.Oindex = 1;
    o.rechts = 2.0;
    o.omhoog = 1.0;
    o.breed = o.wi = o.wi_ori = o.bi = 2.0;
    o.hi = o.hoogte = o.gridhoogte = o.warehoogte = 2.0;
    o.cos_alfa = 1.0;
    o.nivo = o.rnivo = 1.0;
    o.topnivo = o.rtopnivo = 3.0;
    o.btopnivo = 3.0;
    o.LO = {2, 1, 0};
    o.RO = {4, 1, 0};
    o.LB = {2, 3, 0};
    o.RB = {4, 3, 0};
    o.MO = {3, 1, 0};
    o.MM = {3, 2, 0};
    o.normaal = {0, 0, 1};
    o.normaalHor = {0, 0, 1};
    o.v_rechts = {1, 0, 0};
    o.v_omhoog = {0, 1, 0};
    o.rLO = o.LO;
    o.rRO = o.RO;
    o.rLB = o.LB;
    o.rRB = o.RB;
    o.AwH = 4.0;
    o.nfrac = 0.5;
    MaakVlamGevel2020(1, o);
    return o.nrvlamvlak == 14 && o.Zi > 0.01001 && o.Vlamvlakken[kRaamFacet].active;
}

// Adds facade "scherm" at z = 1.5 from x = 3 to 12, 6 m high, facing +Z; returns its index.
inline int BouwRaamscherm() {
    using namespace qv;
    nrgevels = 2;
    gevels.resize(3);
    ZetRechteGevel(gevels[2], "scherm", 3.0, 12.0, 1.5);
    return 2;
}

// One integration of facet k (W/m2), behind the screen when scherm > 0, as the sum lists a facade that hides part
// of a facet; sets the number of along-strip samples it evaluated. onvoorbereid: on the model's own primitives.
inline double IntegreerRaamfacet(int k, int scherm, long long& monsters, bool onvoorbereid = false) {
    using namespace qv;
    StralingsContext ctx;
    ctx.waarneemnormaal = kRaamNormaal;
    ctx.onvoorbereid = onvoorbereid;
    if (scherm > 0) {
        ctx.gevelstraling = {0, scherm};
        ctx.nrgevelstraling = 1;
    }
    const double q = IntegrateRadiation(ctx, RegelsVoor(rekenopties), openingen[1], k, 0.01, kRaamPunt);
    monsters = ctx.strookevaluaties;
    return q;
}

} // namespace qvbench
