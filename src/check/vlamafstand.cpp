// The flame distance check: the depth of the free box per edition and kind of compartment, the box above a balcony
// or overhang, and the plan test of a facade's bottom and top edges against the box.
#include "check/vlamafstand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/brandomvang.h"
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

// A plan rectangle (X and Z) around the parts of a facade or the boxes of a window; not `bruikbaar` when nothing is
// known of it (a degenerate edge or a coordinate that is not finite), and then never used to pass a facade over.
struct PlanDoosVlamafstand {
    double x0 = 0.0, x1 = 0.0, z0 = 0.0, z1 = 0.0;
    bool bruikbaar = false;
};

void NeemOpVlamafstand(PlanDoosVlamafstand& d, const TVectorj& p, bool eerste) {
    if (eerste) {
        d.x0 = d.x1 = p.X;
        d.z0 = d.z1 = p.Z;
        return;
    }
    d.x0 = std::min(d.x0, p.X);
    d.x1 = std::max(d.x1, p.X);
    d.z0 = std::min(d.z0, p.Z);
    d.z1 = std::max(d.z1, p.Z);
}

bool EindigVlamafstand(const PlanDoosVlamafstand& d) {
    return std::isfinite(d.x0) && std::isfinite(d.x1) && std::isfinite(d.z0) && std::isfinite(d.z1);
}

double PlanLengteVlamafstand(const TVectorj& a, const TVectorj& b) {
    return std::hypot(b.X - a.X, b.Z - a.Z);
}

// The plan rectangle of a facade's four corners. Usable when the bottom and top edges have length in plan and run
// the same way, so that no edge of the facade cut to a band of levels shrinks to a point, which VlamRaaktGevel
// takes as reaching any box.
PlanDoosVlamafstand GevelDoosVlamafstand(const Tgevel& g) {
    PlanDoosVlamafstand d;
    NeemOpVlamafstand(d, g.a, true);
    NeemOpVlamafstand(d, g.b, false);
    NeemOpVlamafstand(d, g.c, false);
    NeemOpVlamafstand(d, g.d, false);
    const double onderX = g.b.X - g.a.X;
    const double onderZ = g.b.Z - g.a.Z;
    const double bovenX = g.d.X - g.c.X;
    const double bovenZ = g.d.Z - g.c.Z;
    d.bruikbaar = EindigVlamafstand(d) && PlanLengteVlamafstand(g.a, g.b) > 0.01 &&
                  PlanLengteVlamafstand(g.c, g.d) > 0.01 && onderX * bovenX + onderZ * bovenZ > 0.0;
    return d;
}

// The plan rectangle holding every box that VlamRaakt tests for the opening with depth D, with room to spare. Usable
// only for an opening whose boxes cannot be degenerate (which VlamRaaktGevel takes as reaching every facade): an
// upright left edge (its top exactly above its bottom in plan), edges and depths of more than 1 cm, and a normal
// with a direction in plan.
PlanDoosVlamafstand OpeningDoosVlamafstand(const TOpening& o, double D) {
    PlanDoosVlamafstand d;
    const double ext = std::max(std::abs(o.balkon), std::abs(o.overstek));
    const double normaalPlan = std::hypot(o.normaal.X, o.normaal.Z);
    bool bruikbaar = o.LB.X == o.LO.X && o.LB.Z == o.LO.Z && PlanLengteVlamafstand(o.LO, o.RO) > 0.01 &&
                     PlanLengteVlamafstand(o.LB, o.RB) > 0.01 && std::abs(D) > 0.01 && normaalPlan > 1e-6 &&
                     std::isfinite(D) && std::isfinite(ext);
    NeemOpVlamafstand(d, o.LO, true);
    NeemOpVlamafstand(d, o.RO, false);
    NeemOpVlamafstand(d, o.LB, false);
    NeemOpVlamafstand(d, o.RB, false);
    double reik = std::abs(D);
    if (ext > 0.001) {
        // The box in front of the flame above the projection: from the window's top corners ext out, Pvi deep.
        const TVectorj v = VecScale(TVectorj{o.normaal.X, 0.0, o.normaal.Z}, ext);
        NeemOpVlamafstand(d, VecAdd(o.LB, v), false);
        NeemOpVlamafstand(d, VecAdd(o.RB, v), false);
        bruikbaar = bruikbaar && std::abs(o.Pvi) > 0.01 && std::isfinite(o.Pvi);
        reik = std::max(reik, std::abs(o.Pvi));
    }
    const double marge = reik + 0.05;
    d.x0 -= marge;
    d.x1 += marge;
    d.z0 -= marge;
    d.z1 += marge;
    d.bruikbaar = bruikbaar && EindigVlamafstand(d);
    return d;
}

// The facade lies wholly apart from every box of the opening in plan, so that VlamRaakt cannot find it.
bool ApartVlamafstand(const PlanDoosVlamafstand& opening, const PlanDoosVlamafstand& gevel) {
    if (!opening.bruikbaar || !gevel.bruikbaar) return false;
    return gevel.x1 < opening.x0 || opening.x1 < gevel.x0 || gevel.z1 < opening.z0 || opening.z1 < gevel.z0;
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

bool VlamBoxRaaktGevel(int opening, int brandruimte, int gevel) {
    if (!GeldigeIndex(opening, nropeningen, openingen) || !GeldigeBrandruimte(brandruimte) ||
        !GeldigeIndex(gevel, nrgevels, gevels))
        return false;
    const TOpening& o = openingen[opening];
    const Tbrandruimte& B = brandruimtes[brandruimte];
    const Tgevel& g = gevels[gevel];
    return !SameNameAz(g.name, o.g_name) && VlamRaakt(o, B, g, Vlamdiepte(o.Pvi, B.soort == "industrie"));
}

void CheckVlamAfstandGevels(int brandruimte) {
    if (ernstfout || !GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& B = brandruimtes[brandruimte];
    const bool meerlaags = BevatTekst(B.soort, "2/3");
    const bool industrie = B.soort == "industrie";

    const int laatsteOpening = LaatsteIndex(nropeningen, openingen);
    const int laatsteGevel = LaatsteIndex(nrgevels, gevels);
    // The plan rectangles of the facades, made at the first opening to test: a facade far from an opening's boxes
    // is passed over without the geometry of the test.
    std::vector<PlanDoosVlamafstand> gevelDozen;
    for (int i = 1; i <= laatsteOpening; ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty() || o.hi < 0.01001 || !o.flaming || o.dakopening) continue;
        if (!meerlaags && !RuimteBrandtOpeningenVan(B.naam, o.b_name)) continue;
        const double D = Vlamdiepte(o.Pvi, industrie);
        if (gevelDozen.empty()) {
            gevelDozen.resize(static_cast<size_t>(std::max(laatsteGevel, 0)) + 1);
            for (int j = 1; j <= laatsteGevel; ++j)
                gevelDozen[static_cast<size_t>(j)] = GevelDoosVlamafstand(gevels[j]);
        }
        const PlanDoosVlamafstand openingDoos = OpeningDoosVlamafstand(o, D);
        for (int j = 1; j <= laatsteGevel; ++j) {
            if (ApartVlamafstand(openingDoos, gevelDozen[static_cast<size_t>(j)])) continue;
            const Tgevel& g = gevels[j];
            if (SameNameAz(g.name, o.g_name) || !VlamRaakt(o, B, g, D)) continue;
            ernstwaarschuwing = true;
            AddFoutTextOnce(MeldingVlamafstand(o, g, industrie, D), 0, i, j, 0);
            ernstbuitennorm = true;
        }
    }
}

} // namespace qv
