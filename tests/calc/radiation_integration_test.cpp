// Radiation of one flame facet at a point: the closed form of a square, triangles against their parallelogram, the
// early stops of the refinement, the path length through the flame against a brute-force sum, the prepared sight-line
// tests against the model's own primitives on real flames, and the stop request.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/flame_fixture.h"
#include "calc/straling.h"
#include "calc/vlakkern.h"
#include "calc/vlambalkon.h"
#include "calc/vlamgevel.h"
#include "calc/vlamoverstek.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/normversie.h"
#include "model/visitorder.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kSigma = 5.67e-8;

TVlamvlak Vlak(const TVectorj& a, const TVectorj& b, const TVectorj& c, double T, bool vierkant = true) {
    TVlamvlak v;
    v.a = a;
    v.b = b;
    v.c = c;
    v.normaal = PlaneNormal(a, b, c);
    v.atemp = T;
    v.ctemp = T;
    v.vierkant = vierkant;
    v.active = true;
    return v;
}

// A thread that is never started: only its stop request is used.
class Draad : public ui::Thread {
protected:
    void Execute() override {}
};

class RadiationIntegration : public FlameTest {
protected:
    // Opening 1 with a plain flame at uniform temperature T (also by the profile of the 2020 rules) whose last facet
    // is nr; its facets are set by the test.
    static TOpening& Opening(double T, int nr) {
        openingen.resize(2);
        nropeningen = 1;
        TOpening& o = openingen[1];
        o = TOpening{};
        o.Zi = 1.0;
        o.Toi = T;
        o.Tf = T;
        o.VlamStartY = 1e9;
        o.nrvlamvlak = nr;
        return o;
    }
    static StralingsContext Context(const TVectorj& normaal) {
        StralingsContext ctx;
        ctx.waarneemnormaal = normaal;
        return ctx;
    }
};

// The integration reaches about 1e-5 of the exact value on smooth facets; the closed-form checks allow 1e-4.
constexpr double kRelative = 1e-4;

// sigma T^4 x F of a 1 x 1 m square seen from 1 m on the normal through a corner, F = atan(1/sqrt 2) / (pi sqrt 2)
// = 0.1385316.
TEST_F(RadiationIntegration, ClosedFormOfASquareSeenOverItsCorner) {
    Rules("NEN6058");
    TOpening& o = Opening(1000.0, 2);
    o.Vlamvlakken[2] = Vlak({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1000.0);
    StralingsContext ctx = Context({0, 0, -1});
    const double q = IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 2, 0.01, {0, 0, 1}) / 1000.0;
    const double F = std::atan(1.0 / std::sqrt(2.0)) / (std::numbers::pi * std::sqrt(2.0));
    EXPECT_NEAR(F, 0.1385316, 1e-7);
    const double exact = kSigma * std::pow(1000.0, 4) * F / 1000.0; // 7.855 kW/m2
    EXPECT_NEAR(q, exact, kRelative * exact);
    // A smooth facet refines at least to 81 strips of at least 81 samples.
    EXPECT_GE(ctx.stralingsevaluaties, 81);
    EXPECT_GE(ctx.strookevaluaties, 81 * 81);
    EXPECT_FALSE(ctx.gestopt);
}

TEST_F(RadiationIntegration, TwoTrianglesMakeTheirParallelogram) {
    Rules("NEN6058");
    TOpening& o = Opening(1100.0, 4);
    const TVectorj a{0, 0, 0}, b{2, 0, 0}, c{0.5, 1.5, 0};
    const TVectorj d = VecAdd(b, VecSub(c, a));
    o.Vlamvlakken[2] = Vlak(a, b, c, 1100.0);
    o.Vlamvlakken[3] = Vlak(a, b, c, 1100.0, false);
    o.Vlamvlakken[4] = Vlak(d, c, b, 1100.0, false);
    const TVectorj punt{0.3, 0.4, 1.2};
    StralingsContext ctx = Context({0, 0, -1});
    const double geheel = IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 2, 0.01, punt);
    const double delen = IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 3, 0.01, punt) +
                         IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 4, 0.01, punt);
    EXPECT_GT(geheel, 1000.0);
    EXPECT_NEAR(delen, geheel, kRelative * geheel);
}

// A sum that stays tiny ends the refinement after n = 27, across the facet (S h < 0.1) and along a strip
// (S < 1e-6); any other runs to at least 81.
TEST_F(RadiationIntegration, TinySumsStopRefiningAtTwentySeven) {
    struct Case {
        const char* wat;
        double zijde;           // edge of the square facet, m
        double afstand;         // distance of the point on its normal, m
        double stralingsfactor; // scales every sample
        long long strips;       // samples across the facet
        long long minMonsters;  // along-strip samples at least
        long long maxMonsters;  // and at most
    };
    const Case cases[] = {
        {"small and far: tiny across, not along", 0.01, 10.0, 1.0, 27, 27 * 81, 27 * 6561},
        {"everything tiny", 1.0, 1.0, 1e-12, 27, 27 * 27, 27 * 27},
        {"a square nearby", 1.0, 1.0, 1.0, 81, 81 * 81, 6561LL * 6561},
    };
    Rules("NEN6058");
    for (const Case& c : cases) {
        TOpening& o = Opening(300.0, 2);
        o.Vlamvlakken[2] = Vlak({0, 0, 0}, {c.zijde, 0, 0}, {0, c.zijde, 0}, 300.0);
        StralingsContext ctx = Context({0, 0, -1});
        ctx.stralingsfactor = c.stralingsfactor;
        IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 2, 0.01, {c.zijde / 2, c.zijde / 2, c.afstand});
        if (c.strips == 27) {
            EXPECT_EQ(ctx.stralingsevaluaties, c.strips) << c.wat;
        } else {
            EXPECT_GE(ctx.stralingsevaluaties, c.strips) << c.wat;
        }
        EXPECT_GE(ctx.strookevaluaties, c.minMonsters) << c.wat;
        EXPECT_LE(ctx.strookevaluaties, c.maxMonsters) << c.wat;
    }
}

// A slab of flame 1 m thick between the planes z = 0 and z = 1, seen from z = 3: a flame surface on the front radiates
// with emissivity 1 - exp(-0.3 L), the opening at the back through the flame with exp(-0.3 L), L the path through
// the slab along the sight line. Compared with a brute-force midpoint sum over a fine grid.
TEST_F(RadiationIntegration, PathLengthThroughTheFlame) {
    Rules("NEN6068_2016");
    const double T = 1000.0;
    const TVectorj punt{0.3, 0.6, 3.0};
    const TVectorj normaal{0, 0, -1};
    for (const int k : {2, 1}) {
        TOpening& o = Opening(T, 3);
        // Facet k is the 1 x 1 m square at the front (k = 2) or at the back (k = 1); the other plane of the slab is
        // a large facet; the remaining facet lies far away.
        const double z = k == 2 ? 1.0 : 0.0;
        const double zAnder = k == 2 ? 0.0 : 1.0;
        const int ander = k == 2 ? 3 : 2;
        const int ver = k == 2 ? 1 : 3;
        o.Vlamvlakken[k] = Vlak({0, 0, z}, {1, 0, z}, {0, 1, z}, T);
        o.Vlamvlakken[ander] = Vlak({-20, -20, zAnder}, {20, -20, zAnder}, {-20, 20, zAnder}, T);
        o.Vlamvlakken[ver] = Vlak({100, 0, 0}, {101, 0, 0}, {100, 1, 0}, T);
        StralingsContext ctx = Context(normaal);
        const double q = IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, k, 0.01, punt);

        const int n = 400;
        double som = 0.0;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const TVectorj P{(i + 0.5) / n, (j + 0.5) / n, z};
                const double r = Distance(P, punt);
                const double L = r / (punt.Z - z) * 1.0;
                const double doorlaat = std::exp(-0.3 * L);
                const double eps = k > 1 ? 1.0 - doorlaat : doorlaat;
                som += eps * kSigma * std::pow(T, 4) * PointViewFactor(punt, normaal, P, {0, 0, 1}) / (n * n);
            }
        }
        EXPECT_NEAR(q, som, kRelative * som) << "facet " << k;
    }
}

// The prepared facets and facades give the results of the model's own intersection primitives, facet by facet, on
// the flames of every kind, with a facade that hides part of the view.
TEST_F(RadiationIntegration, PreparedSightLinesGiveThePlainResults) {
    for (const VlamSoort& c : VlamSoorten()) {
        Fresh(c.regels);
        TOpening& o = Window(4.0, 1.0);
        c.bouw(o);
        ASSERT_GT(o.nrvlamvlak, 10) << c.wat;
        // A screen in front of the right part of the flame, as the sum lists a facade that hides part of a facet.
        const int scherm = AddFacade("scherm", 3.2, 2.5, 12.0, 2.5, 10.0);
        for (const TVectorj& punt : {TVectorj{3.0, 2.0, 6.0}, TVectorj{1.0, 4.0, 4.0}}) {
            for (int k = 0; k <= o.nrvlamvlak; ++k) {
                if (!o.Vlamvlakken[k].active) continue;
                StralingsContext snel = Context({0, 0, -1});
                snel.gevelstraling = {0, scherm};
                snel.nrgevelstraling = 1;
                StralingsContext gewoon = snel;
                gewoon.onvoorbereid = true;
                const double a = IntegrateRadiation(snel, RegelsVoor(rekenopties), o, k, 0.01, punt);
                const double b = IntegrateRadiation(gewoon, RegelsVoor(rekenopties), o, k, 0.01, punt);
                EXPECT_NEAR(a, b, 1e-9 * std::abs(b) + 1e-12) << c.wat << " facet " << k;
                EXPECT_EQ(snel.strookevaluaties, gewoon.strookevaluaties) << c.wat << " facet " << k;
            }
        }
    }
}

// A strip's window closes a facet only for sight lines that miss it (the prepared crossing says so sample by sample),
// and it does close most facets for most sight lines through a flame of every kind.
TEST_F(RadiationIntegration, StripWindowsCloseOnlyFacetsTheSightLineMisses) {
    struct Case {
        const char* wat;
        const char* regels;
        void (*bouw)(TOpening&);
    };
    const Case cases[] = {
        {"window 2020", "NEN6068_2020", [](TOpening& o) { MaakVlamGevel2020(1, o); }},
        {"balcony", "NEN6068_2016",
         [](TOpening& o) {
             InitFacetVisitOrder();
             o.balkon = 2.0;
             MaakVlamBalkon(1, o);
         }},
        {"overhang 2020", "NEN6068_2020",
         [](TOpening& o) {
             InitFacetVisitOrder2();
             o.overstek = 1.0;
             MaakVlamOverstek2020(1, o);
         }},
    };
    for (const Case& c : cases) {
        Fresh(c.regels);
        TOpening& o = Window(4.0, 1.0);
        c.bouw(o);
        ASSERT_GT(o.nrvlamvlak, 10) << c.wat;
        long long getest = 0;
        long long dicht = 0;
        for (const TVectorj& punt : {TVectorj{3.0, 2.0, 6.0}, TVectorj{1.0, 4.0, 4.0}, TVectorj{3.0, 1.5, 0.2}}) {
            for (int k = 0; k <= o.nrvlamvlak; ++k) {
                const TVlamvlak& v = o.Vlamvlakken[k];
                for (const double f : {0.05, 0.5, 0.93}) {
                    // The strip of facet k at f, as the integration samples it.
                    const TVectorj ac = VecScale(VecSub(v.c, v.a), f);
                    const TVectorj basis = VecAdd(v.a, ac);
                    const TVectorj ab = v.vierkant ? VecSub(v.b, v.a) : VecScale(VecSub(v.b, v.a), 1.0 - f);
                    for (int ander = 0; ander <= o.nrvlamvlak; ++ander) {
                        const VlakKern kern = BereidVlamvlak(o.Vlamvlakken[ander], punt);
                        const StrookVenster w = VensterOpStrook(kern, VecSub(basis, punt), ab);
                        for (int j = 0; j < 243; ++j) {
                            const double g = (j + 0.5) / 243.0;
                            const TVectorj P = VecAdd(basis, VecScale(ab, g));
                            const TVectorj d = VecSub(P, punt);
                            double u = 0.0;
                            ++getest;
                            if (w.Open(g)) continue;
                            ++dicht;
                            ASSERT_FALSE(KruistVlamvlak(kern, o.Vlamvlakken[ander], punt, P, d, VecDot(d, d), u))
                                << c.wat << " facet " << k << " strip " << f << " sample " << g << " facet " << ander;
                        }
                    }
                }
            }
        }
        EXPECT_GT(dicht, getest / 2) << c.wat;
    }
}

// The integration follows the rules it is given, not the options of the last selected edition.
TEST_F(RadiationIntegration, RulesComeFromTheCaller) {
    Fresh("NEN6068_2020");
    TOpening& o = Window(4.0, 1.0);
    MaakVlamGevel2020(1, o);
    const StralingsRegels regels2020 = RegelsVoor(rekenopties);
    EXPECT_TRUE(regels2020.vanaf2020);
    EXPECT_FALSE(regels2020.transmissieregels);
    const TVectorj punt{3.0, 2.0, 6.0};
    StralingsContext a = Context({0, 0, -1});
    const double q2020 = IntegrateRadiation(a, regels2020, o, 5, 0.01, punt);

    SelectNormVersion("NEN6068_2016", false);
    const StralingsRegels regels2016 = RegelsVoor(rekenopties);
    EXPECT_FALSE(regels2016.vanaf2020);
    StralingsContext b = Context({0, 0, -1});
    EXPECT_EQ(IntegrateRadiation(b, regels2020, o, 5, 0.01, punt), q2020);
    StralingsContext c = Context({0, 0, -1});
    EXPECT_NE(IntegrateRadiation(c, regels2016, o, 5, 0.01, punt), q2020);
}

TEST_F(RadiationIntegration, StopRequestEndsTheIntegrationWithZero) {
    Rules("NEN6058");
    TOpening& o = Opening(1000.0, 2);
    o.Vlamvlakken[2] = Vlak({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1000.0);
    Draad draad;

    // Asked before the integration: not a single strip.
    draad.Terminate();
    StralingsContext ctx = Context({0, 0, -1});
    ctx.draad = &draad;
    EXPECT_EQ(IntegrateRadiation(ctx, RegelsVoor(rekenopties), o, 2, 0.01, {0, 0, 1}), 0.0);
    EXPECT_TRUE(ctx.gestopt);
    EXPECT_EQ(ctx.stralingsevaluaties, 0);

    // Asked from the counter display at strip 30 of the refinement to 81 cells: the 27 strips before it and the 19
    // new strips 1..29 of that refinement were evaluated.
    Draad later;
    StralingsContext ctx2 = Context({0, 0, -1});
    ctx2.draad = &later;
    int getoond = 0;
    ctx2.toonTellers = [&] {
        ++getoond;
        later.Terminate();
    };
    EXPECT_EQ(IntegrateRadiation(ctx2, RegelsVoor(rekenopties), o, 2, 0.01, {0, 0, 1}), 0.0);
    EXPECT_TRUE(ctx2.gestopt);
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(ctx2.stralingsevaluaties, 27 + 19);
    EXPECT_EQ(ctx2.kpunt, 27);
    EXPECT_EQ(ctx2.xpunt, 30);
}

} // namespace
} // namespace qvtest
