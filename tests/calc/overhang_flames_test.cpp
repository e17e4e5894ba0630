// Overhang flames: the 2020 flame with its height profile and the slab of its construction facets, the flame of
// the earlier path with its end face and active facets by reach, its inactive slab, and the capped temperature
// quotient.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "calc/flame_fixture.h"
#include "calc/vlamoverstek.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class OverhangFlames : public FlameTest {
protected:
    // The window of the fixture under an overhang `diepte` deep whose slab is the 0.3 m ceiling slab at Y 3.0 to
    // 3.3 (compartment 3 m high).
    static TOpening& Overhang(double R, double diepte) {
        TOpening& o = Window(3.0, R);
        o.overstek = diepte;
        return o;
    }
    static std::set<int> All(int last) {
        std::set<int> s;
        for (int k = 0; k <= last; ++k)
            s.insert(k);
        return s;
    }
};

// 2020: nfrac 0.5, so g = 1.125, Pvi = 0.75, t = 0.75; e = red awh wi = 8 and h = R AwH = R, Zi = 12.8 (R / 8)^(2/3)
// - 1.125, Xi = 0.75 sin 45 + Zi. The slab underside lies hb = 3.3 - 1 - 0.3 - 1.5 = 0.5 above the window top,
// bal = 0.5 with a 3 m overhang: s0 = 0.707107, s1 = 3.207107, s2 = s1 + 0.75 / sqrt 2 = 3.737437,
// s3 = s2 + 0.3 = 4.037437, s4 = s3 + 5.
TEST_F(OverhangFlames, Flame2020EndingUnderTheSlab) {
    TOpening& o = Overhang(1.0, 3.0);
    o.nfrac = 0.5;
    MaakVlamOverstek2020(1, o);
    // Zi = 3.2 - 1.125 = 2.075, Xi = 2.605330, m = Xi x 8 = 20.8426, Toi = 520 / (1 - 0.027 m) + 293 = 1482.2545.
    EXPECT_NEAR(o.Xi, 2.605330, 1e-6);
    EXPECT_NEAR(o.Toi, 1482.2545, 1e-3);
    EXPECT_EQ(o.nrvlamvlak, 21);
    const double stap[5] = {0.707107, 3.207107, 3.737437, 4.037437, 9.037437};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(o.stap[k], stap[k], 1e-6) << k;

    EXPECT_EQ(Active(o, 21), (std::set<int>{0, 1, 2, 3, 6, 10, 11, 12, 13, 17, 18}));
    EXPECT_TRUE(Corners(o, 6, 11, 23, 5));
    // r1 = (Xi - s0) / 2.5 = 0.759289: points 5 and 11 at out 0.5 + 2.5 r1.
    EXPECT_TRUE(Near(o.hoekpunten[5].punt, {2.0, 3.0, 2.398223}, 1e-6));
    EXPECT_TRUE(Near(o.hoekpunten[23].punt, {4.0, 2.25, 2.398223}, 1e-6));
    EXPECT_FALSE(o.Vlamvlakken[14].vierkant);
    EXPECT_FALSE(o.Vlamvlakken[19].vierkant);

    // Height profile: from the middle of the upper half of the window, Y (1.75 + 2.5) / 2, to point 4 at Y 3.
    EXPECT_NEAR(o.VlamStartY, 2.125, 1e-12);
    EXPECT_NEAR(o.VlamTipY, 3.0, 1e-12);
    EXPECT_NEAR(o.dTdH, (1482.2545 - 813.0) / 0.875, 1e-3);
    // Facet temperatures for display follow it: the end face from Y 2.25 (1386.6467) to Y 3 (813).
    EXPECT_NEAR(o.Vlamvlakken[6].atemp, 1386.6467, 1e-3);
    EXPECT_NEAR(o.Vlamvlakken[6].ctemp, 813.0, 1e-6);
    EXPECT_NEAR(o.Vlamvlakken[11].atemp, 1482.2545, 1e-3);
    EXPECT_EQ(o.Vlamvlakken[0].atemp, 1100.0);
    EXPECT_EQ(o.Vlamvlakken[1].ctemp, 1100.0);
    EXPECT_EQ(o.Vlamvlakken[2].atemp, 293.0);
    EXPECT_EQ(o.Vlamvlakken[3].ctemp, 293.0);
}

TEST_F(OverhangFlames, Flame2020PlacesItsSlab) {
    TOpening& o = Overhang(1.0, 3.0);
    o.nfrac = 0.5;
    MaakVlamOverstek2020(1, o);
    // The slab over the window's width, 0.3 thick, underside at Y 3.0, 3 m out.
    const TVectorj slab[8] = {{2.0, 3.0, 3.0}, {2.0, 3.3, 3.0}, {4.0, 3.0, 3.0}, {4.0, 3.3, 3.0},
                              {4.0, 3.0, 0.0}, {4.0, 3.3, 0.0}, {2.0, 3.0, 0.0}, {2.0, 3.3, 0.0}};
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(Near(o.hoekpunten[29 + k].punt, slab[k], 1e-12)) << 29 + k;
    EXPECT_EQ(o.nrConstructievlak, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(o.ConstructieVlakken[k].active) << k;
        EXPECT_TRUE(o.ConstructieVlakken[k].vierkant) << k;
        EXPECT_EQ(o.ConstructieVlakken[k].atemp, 293.0) << k;
    }
    // The underside (P31, P33, P29).
    EXPECT_TRUE(Near(o.ConstructieVlakken[1].a, {4.0, 3.0, 3.0}, 1e-12));
    EXPECT_TRUE(Near(o.ConstructieVlakken[1].b, {4.0, 3.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(o.ConstructieVlakken[1].c, {2.0, 3.0, 3.0}, 1e-12));

    // A slab thinner than 0.01: stretch 3 is that thin, the drawn slab 0.01 thick.
    o.dplafond = 0.005;
    MaakVlamOverstek2020(1, o);
    EXPECT_NEAR(o.stap[3] - o.stap[2], 0.005, 1e-12);
    EXPECT_NEAR(o.hoekpunten[30].punt.Y - o.hoekpunten[29].punt.Y, 0.01, 1e-12);
}

TEST_F(OverhangFlames, Flame2020PastTheSlab) {
    // R = 4: Zi = 12.8 x 0.5^(2/3) - 1.125 = 6.938495, Xi = 7.468825 beyond s3; the tail rises Xi - s3 = 3.431388
    // above the top of the slab edge, Y 3.3; Toi = 1164.4839.
    TOpening& o = Overhang(4.0, 3.0);
    o.nfrac = 0.5;
    MaakVlamOverstek2020(1, o);
    EXPECT_NEAR(o.Xi, 7.468825, 1e-6);
    EXPECT_EQ(Active(o, 21), All(21));
    EXPECT_TRUE(Corners(o, 6, 19, 7, 20));
    EXPECT_TRUE(Near(o.hoekpunten[7].punt, {2.0, 6.731388, 3.0}, 1e-6));
    EXPECT_TRUE(Near(o.hoekpunten[20].punt, {4.0, 6.731388, 3.75}, 1e-6));
    EXPECT_NEAR(o.VlamTipY, 6.731388, 1e-6);
    EXPECT_NEAR(o.dTdH, 76.30357, 1e-4);
    // The top of the tail at the tip temperature.
    EXPECT_NEAR(o.Vlamvlakken[6].atemp, 813.0, 1e-6);
}

// The earlier path: nfrac 1/3, g = 1.5, t = 1, Pvi = 1; Zi = 12.8 (R / W)^(2/3) - 1.5, Xi = Zi + sqrt 2 / 2. The
// slab underside is hb = 3.3 - 1 - 1.5 = 0.8 above the window top, bal = 0.8 with a 1 m overhang:
// s0 = 1.131371, s1 = 1.331371, s2 = 2.038478, s3 = s2 + 5.
TEST_F(OverhangFlames, EarlierFlameByReach) {
    struct Point {
        int nr;
        TVectorj p;
    };
    struct Case {
        double R;
        double Xi;
        std::set<int> active;
        int end[3];
        double Tend[2];
        Point moved;
    } const cases[] = {
        // Below s0, r0 = 0.713388. T2 = Toi, T3 as below.
        {0.001, 0.807107, {0, 1, 2, 5, 9, 10, 14}, {10, 20, 4}, {1532.5709, 902.1544}, {4, {2.0, 3.070711, 0.570711}}},
        // Under the slab, r1 = 0.479539.
        {0.0627, 1.227279, {0, 1, 2, 3, 5, 8, 9, 10, 11, 14, 15}, {9, 19, 5}, {0.0, 0.0}, {19, {4.0, 2.3, 0.895908}}},
        // Around the edge, r2 = 0.530914.
        {0.0863,
         1.706783,
         {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16},
         {15, 5, 18},
         {0.0, 0.0},
         {8, {2.0, 3.3, 1.530914}}},
        // Past s2: all facets, the tail rising e = Xi - s2 = 9.968629 above the slab edge at Y 3.3.
        {1.0, 12.007107, {}, {16, 6, 17}, {813.0, 813.0}, {6, {2.0, 13.268629, 1.0}}},
    };
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Overhang(c.R, 1.0);
        MaakVlamOverstek(1, o);
        SCOPED_TRACE(c.R);
        ASSERT_NEAR(o.Xi, c.Xi, 1e-6);
        EXPECT_EQ(o.nrvlamvlak, 17);
        EXPECT_EQ(Active(o, 17), c.active.empty() ? All(17) : c.active);
        EXPECT_TRUE(Corners(o, 5, c.end[0], c.end[1], c.end[2]));
        if (c.Tend[0] > 0.0) {
            EXPECT_NEAR(o.Vlamvlakken[5].atemp, c.Tend[0], 1e-3);
            EXPECT_NEAR(o.Vlamvlakken[5].ctemp, c.Tend[1], 1e-3);
        }
        EXPECT_TRUE(Near(o.hoekpunten[c.moved.nr].punt, c.moved.p, 1e-6)) << c.moved.nr;
        EXPECT_FALSE(o.Vlamvlakken[12].vierkant);
        EXPECT_FALSE(o.Vlamvlakken[16].vierkant);
        EXPECT_TRUE(o.Vlamvlakken[13].vierkant);
    }
}

TEST_F(OverhangFlames, EarlierFlameReachingPastTheEdge) {
    // R / W = 1: Zi = 11.3, Xi = 12.007107, m = Xi, Toi = 1062.4492, T3 = 293 + (Toi - 293)(1 - 0.027 (sqrt 2 / 2))
    // = 1047.7589; the opening's Tf is the compartment's.
    TOpening& o = Overhang(1.0, 1.0);
    o.nrConstructievlak = 7;
    MaakVlamOverstek(1, o);
    EXPECT_NEAR(o.Toi, 1062.4492, 1e-3);
    EXPECT_EQ(o.Tf, 1100.0);
    const double stap[4] = {1.131371, 1.331371, 2.038478, 7.038478};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(o.stap[k], stap[k], 1e-6) << k;
    EXPECT_TRUE(Near(o.hoekpunten[17].punt, {4.0, 13.268629, 2.0}, 1e-6));
    // Inner face of the tail from T3 to T6 = 813, the outer face around the edge from T3 to T2 = Toi.
    EXPECT_NEAR(o.Vlamvlakken[4].atemp, 1047.7589, 1e-3);
    EXPECT_EQ(o.Vlamvlakken[4].ctemp, 813.0);
    EXPECT_NEAR(o.Vlamvlakken[7].ctemp, 1062.4492, 1e-3);
    EXPECT_EQ(o.Vlamvlakken[0].atemp, 1100.0);
    EXPECT_EQ(o.Vlamvlakken[2].atemp, 293.0);
    // The slab is widened by hb / 2 on each side, 0.01 thick, and its facets stay off; the count is not touched.
    EXPECT_TRUE(Near(o.hoekpunten[29].punt, {1.6, 3.3, 1.0}, 1e-12));
    EXPECT_TRUE(Near(o.hoekpunten[32].punt, {4.4, 3.31, 1.0}, 1e-12));
    EXPECT_EQ(o.nrConstructievlak, 7);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(o.ConstructieVlakken[k].active) << k;
        EXPECT_TRUE(o.ConstructieVlakken[k].vierkant) << k;
    }
}

TEST_F(OverhangFlames, EarlierTemperatureQuotientIsCapped) {
    // R / W = 0.001: m = 0.807107 / 0.001 = 807 would turn the temperature negative; capped at 21.5.
    TOpening& o = Overhang(0.001, 1.0);
    MaakVlamOverstek(1, o);
    EXPECT_NEAR(o.Toi, 520.0 / (1.0 - 0.027 * 21.5) + 293.0, 1e-9);
    EXPECT_NEAR(o.hoekpunten[3].temp, 902.1544, 1e-3);
    // With the neutral plane and no outflow through the opening (R AwH = 0) the flame falls to the floor height
    // 0.01 and Toi is the tip temperature, not an undefined quotient.
    rekenopties.calc_neutraal = true;
    o.nfrac = 0.5;
    o.AwH = 0.0;
    MaakVlamOverstek(1, o);
    EXPECT_EQ(o.Zi, 0.01);
    EXPECT_EQ(o.Toi, 813.0);
}

} // namespace
} // namespace qvtest
