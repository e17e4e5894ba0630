// The flame distance check: the depth of the free box per edition and kind of compartment, the box above a balcony
// or overhang, and the plan test of a facade's bottom and top edges against the box.
#include "check/vlamafstand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Depth of the free box in front of an opening; a later rule overrides an earlier one.
double Vlamdiepte(double Pvi, bool industrie) {
    double D = rekenopties.calc_neutraal ? std::min(3.0 * Pvi, 5.0) - 0.011 : 4.999;
    if (industrie) D = 4.989;
    if (BevatTekst(rekenopties.versie, "NEN6060")) D = 0.989;
    if (BevatTekst(rekenopties.versie, "INFOMIL") || BevatTekst(rekenopties.versie, "NEN6058")) D = 4.989;
    return D;
}

// The opening's box reaches the facade. With a balcony or overhang the box in front of the window is tested
// without the flame, and a box of depth Pvi in front of the flame where it rises past the projection's edge.
bool VlamRaakt(const TOpening& o, const Tbrandruimte& B, const Tgevel& g, double D) {
    const double ext = std::max(std::abs(o.balkon), std::abs(o.overstek));
    const double Z = o.Zi;
    if (ext <= 0.001) return VlamRaaktGevel(o.LO, o.RO, o.RB, o.LB, o.normaal, g.a, g.b, g.c, g.d, D, Z);

    if (VlamRaaktGevel(o.LO, o.RO, o.RB, o.LB, o.normaal, g.a, g.b, g.c, g.d, D, 0.0)) return true;
    const double Q = B.bH - o.omhoog - o.hoogte + ext; // the wall above the window plus the projection's depth
    if (Z <= Q) return false;
    const double Z2 = Z - ext;
    const TVectorj v = VecScale(TVectorj{o.normaal.X, 0.0, o.normaal.Z}, ext);
    const TVectorj E1 = VecAdd(o.LB, v);
    const TVectorj E2 = VecAdd(o.RB, v);
    const TVectorj E3{E1.X, E1.Y + Z2, E1.Z};
    const TVectorj E4{E2.X, E2.Y + Z2, E2.Z};
    return VlamRaaktGevel(E1, E2, E4, E3, o.normaal, g.a, g.b, g.c, g.d, o.Pvi, 0.1);
}

std::string MeldingVlamafstand(const TOpening& o, const Tgevel& g, bool industrie, double D) {
    const std::string begin = "Afstand tussen opening " + o.name + " en gevel " + g.name;
    if (industrie) return begin + " is te klein (< 5 m ) ";
    return begin + " is te klein voor vlamafmetingen (<  " + os::FormatFloat("0.0", D) + " [m] )";
}

// The edge e1-e2 of the facade lies in the plan rectangle r: it crosses a side, or its line leaves the rectangle
// both beyond e2 and before e1.
bool RandInRechthoek(const std::array<TVectorj, 4>& r, const TVectorj& e1, const TVectorj& e2) {
    int beyond = 0;
    int before = 0;
    for (int i = 0; i < 4; ++i) {
        if (CountSegmentCrossing(r[i], r[(i + 1) % 4], e1, e2, beyond, before)) return true;
    }
    return beyond > 0 && before > 0;
}

TVectorj PlanVlamafstand(const TVectorj& p) {
    return {p.X, 0.0, p.Z};
}

} // namespace

bool VlamRaaktGevel(TVectorj LO, TVectorj RO, TVectorj RB, TVectorj LB, const TVectorj& normaal, TVectorj a, TVectorj b,
                    TVectorj c, TVectorj d, double diepte, double vlamhoogte) {
    // 1 mm narrower on each side, bottoms 1 mm higher.
    const TVectorj s = VecScale(VecNormalize(VecSub(RO, LO)), 0.001);
    LO = VecAdd(LO, s);
    LB = VecAdd(LB, s);
    RO = VecSub(RO, s);
    RB = VecSub(RB, s);
    LO.Y += 0.001;
    RO.Y += 0.001;
    a.Y += 0.001;
    b.Y += 0.001;

    // No vertical overlap of the facade and the window with its flame.
    if (c.Y < LO.Y || RB.Y + vlamhoogte < a.Y) return false;
    // A facade, or a window with its flame, without height is not reached.
    if (c.Y - a.Y <= 0.0 || d.Y - a.Y <= 0.0) return false;
    if (LB.Y + vlamhoogte - LO.Y <= 0.0 || RB.Y + vlamhoogte - LO.Y <= 0.0) return false;

    // The facade clipped to the band of the window and its flame.
    const double lo = LO.Y;
    const double hi = RB.Y + vlamhoogte;
    const double t1 = a.Y <= lo ? (lo - a.Y) / (c.Y - a.Y) : 0.0;
    const double t2 = d.Y >= hi ? (d.Y - hi) / (d.Y - a.Y) : 0.0;
    if (t1 > 0.0) {
        a = VecAdd(a, VecScale(VecSub(c, a), t1));
        b = VecAdd(b, VecScale(VecSub(d, b), t1));
    }
    if (t2 > 0.0) {
        c = VecAdd(c, VecScale(VecSub(a, c), t2));
        d = VecAdd(d, VecScale(VecSub(b, d), t2));
    }

    const TVectorj h = VecNormalize(TVectorj{normaal.X, 0.0, normaal.Z});
    const TVectorj off = VecScale(h, 0.01);
    const TVectorj w = VecScale(h, diepte);

    RB.Y += vlamhoogte;
    LB.Y += vlamhoogte;

    // The window clipped to the clipped facade.
    const double lo2 = a.Y;
    const double hi2 = c.Y;
    const double t3 = lo2 > LO.Y ? (lo2 - LO.Y) / (LB.Y - LO.Y) : 0.0;
    const double t4 = RB.Y > hi2 ? (RB.Y - hi2) / (RB.Y - LO.Y) : 0.0;

    // The box starts 1 cm in front of the window.
    LO = VecAdd(LO, off);
    RO = VecAdd(RO, off);
    RB = VecAdd(RB, off);
    LB = VecAdd(LB, off);
    const TVectorj e = VecSub(LB, LO);
    const TVectorj onder = VecScale(e, t3);
    const TVectorj boven = VecScale(e, t4);
    const std::array<TVectorj, 4> bodem{PlanVlamafstand(VecAdd(LO, onder)), PlanVlamafstand(VecAdd(RO, onder)),
                                        PlanVlamafstand(VecAdd(VecAdd(RO, w), onder)),
                                        PlanVlamafstand(VecAdd(VecAdd(LO, w), onder))};
    const std::array<TVectorj, 4> top{PlanVlamafstand(VecSub(LB, boven)), PlanVlamafstand(VecSub(RB, boven)),
                                      PlanVlamafstand(VecSub(VecAdd(RB, w), boven)),
                                      PlanVlamafstand(VecSub(VecAdd(LB, w), boven))};

    return RandInRechthoek(bodem, PlanVlamafstand(a), PlanVlamafstand(b)) ||
           RandInRechthoek(top, PlanVlamafstand(c), PlanVlamafstand(d));
}

void CheckVlamAfstandGevels(int brandruimte) {
    if (ernstfout || !GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& B = brandruimtes[brandruimte];
    const bool meerlaags = BevatTekst(B.soort, "2/3");
    const bool industrie = B.soort == "industrie";
    const std::string hoofd = GetCharSeparatedField(B.naam, 1, '#');

    const int laatsteOpening = LaatsteIndex(nropeningen, openingen);
    const int laatsteGevel = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= laatsteOpening; ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty() || o.hi < 0.01001 || !o.flaming || o.dakopening) continue;
        if (!meerlaags && o.b_name != hoofd) continue;
        const double D = Vlamdiepte(o.Pvi, industrie);
        for (int j = 1; j <= laatsteGevel; ++j) {
            const Tgevel& g = gevels[j];
            if (g.name == o.g_name || !VlamRaakt(o, B, g, D)) continue;
            ernstwaarschuwing = true;
            AddFoutTextOnce(MeldingVlamafstand(o, g, industrie, D), 0, i, j, 0);
            ernstbuitennorm = true;
        }
    }
}

} // namespace qv
