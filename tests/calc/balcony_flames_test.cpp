// Balcony flames of the earlier editions: flame dimensions, the stretches of the path along the balcony, the part
// the flame reaches with its end face and active facets, the temperatures beyond the edge, the balcony's underside
// and the capped temperature quotient.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "calc/flame_fixture.h"
#include "calc/vlambalkon.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// The window of the fixture under a balcony 2 m deep whose underside lies at the ceiling, Y 4.0: hb = 1.5 above the
// top of the window, bal = 1.5. Without calc_neutraal nfrac = 1/3, so g = 1.5 and the flame thickness t = 1.
// Stretch ends: s0 = 1.5 sqrt 2 = 2.12132, s1 = s0 + 0.5 = 2.62132, s2 = s1 + sqrt 2 / 2 = 3.32843,
// s3 = s2 + 0.3 = 3.62843, s4 = s3 + 2 sqrt 2 = 6.45685, s5 = s4 + 2.
class BalconyFlames : public FlameTest {
protected:
    static TOpening& Balcony(double R) {
        TOpening& o = Window(4.0, R);
        o.balkon = 2.0;
        return o;
    }
};

TEST_F(BalconyFlames, PathStretchesAndFlameDimensions) {
    // R / W = 0.1: Zi = 12.8 x 0.1^(2/3) - 1.5 = 1.257676; Pvi = 0.5 + 0.9 (Zi / 2)^(1/3) = 1.271061;
    // Xi = sqrt(0.271061^2 + Zi^2) + sqrt 2 / 2 = 1.993662; m = Xi / 0.1; Toi = 520 / (1 - 0.027 m) + 293.
    TOpening& o = Balcony(0.1);
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.nfrac, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(o.Zi, 1.257676, 1e-6);
    EXPECT_NEAR(o.Pvi, 1.271061, 1e-6);
    EXPECT_NEAR(o.Xi, 1.993662, 1e-6);
    EXPECT_NEAR(o.Toi, 1419.2449, 1e-3);
    const double stap[6] = {2.121320, 2.621320, 3.328427, 3.628427, 6.456854, 8.456854};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(o.stap[k], stap[k], 1e-6) << k;
    EXPECT_EQ(o.nrvlamvlak, 25);
    // The opening radiates at the compartment's fire temperature, which is not copied into the opening.
    EXPECT_EQ(o.Vlamvlakken[0].atemp, 1100.0);
    EXPECT_EQ(o.Vlamvlakken[1].ctemp, 1100.0);
    EXPECT_EQ(o.Tf, 0.0);

    // The doorlopend rules with a narrow window (1.25 wi < g, 4 wi <= Di): Pvi = 0.5 + 0.45 (1.5 / 1)^0.54 = 1.0617
    // is above base = 1; Xi = sqrt(0.0617^2 + Zi^2) + sqrt 2 / 2 with Zi = 12.8 x 0.1^(2/3) - 1.5.
    o.doorlopend = true;
    o.wi = 1.0;
    o.Di = 4.0;
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.Pvi, 0.5 + 0.45 * std::pow(1.5, 0.54), 1e-9);
    EXPECT_NEAR(o.Xi, std::hypot(0.45 * std::pow(1.5, 0.54) - 0.5, 1.257676) + std::sqrt(0.5), 1e-6);
    // A neighbouring flame too close: the projection is 2g/3.
    o.Di = 3.9;
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.Pvi, 1.0, 1e-12);
}

TEST_F(BalconyFlames, ReachDecidesEndFaceAndActiveFacets) {
    struct Point {
        int nr;
        TVectorj p;
    };
    struct Case {
        double R;
        double Xi;
        std::set<int> active;
        int end[3];
        Point moved[2];
    } const cases[] = {
        // Below s0: the end face cuts the first stretch at r0 = Xi / s0 = 0.939822.
        {0.1,
         1.993662,
         {0, 1, 2, 7, 13, 14, 20},
         {14, 28, 4},
         {{4, {2.0, 3.909732, 1.409732}}, {14, {2.0, 2.909732, 1.409732}}}},
        // Under the balcony, r1 = 0.469740.
        {0.12,
         2.356190,
         {0, 1, 2, 3, 7, 12, 13, 14, 15, 20, 21},
         {13, 27, 5},
         {{5, {2.0, 4.0, 1.734870}}, {27, {4.0, 3.0, 1.734870}}}},
        // Around the edge, r2 = 0.566077.
        {0.16,
         3.021597,
         {0, 1, 2, 3, 7, 11, 12, 13, 14, 15, 16, 20, 21, 22},
         {5, 12, 19},
         {{12, {2.0, 4.0, 2.566077}}, {26, {4.0, 4.0, 2.566077}}}},
        // Past the edge (s2 to s3): the end face is moved up the slab edge by d r3 = 0.154173.
        {0.19,
         3.482600,
         {0, 1, 2, 3, 4, 7, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23},
         {6, 11, 20},
         {{6, {2.0, 4.154173, 2.0}}, {11, {2.0, 4.154173, 3.0}}}},
        // Over the balcony (s3 to s4), r4 = 0.482722.
        {0.3,
         4.993770,
         {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24},
         {7, 10, 21},
         {{7, {2.0, 5.265443, 1.034557}}, {10, {2.0, 5.265443, 2.034557}}}},
        // Beyond s4: all facets, the tail rising e5 = Xi - s4 = 5.603954 above the balcony along the facade; the end
        // face is the cross-section at the end of the first stretch.
        {1.0, 12.060808, {}, {14, 28, 4}, {{8, {2.0, 11.903954, 0.0}}, {23, {4.0, 11.903954, 1.0}}}},
    };
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Balcony(c.R);
        MaakVlamBalkon(1, o);
        SCOPED_TRACE(c.R);
        ASSERT_NEAR(o.Xi, c.Xi, 1e-6);
        std::set<int> active = c.active;
        if (active.empty())
            for (int k = 0; k <= 25; ++k)
                active.insert(k);
        EXPECT_EQ(Active(o, 25), active);
        EXPECT_TRUE(Corners(o, 7, c.end[0], c.end[1], c.end[2]));
        for (const Point& p : c.moved)
            EXPECT_TRUE(Near(o.hoekpunten[p.nr].punt, p.p, 1e-6)) << p.nr;
        // Fixed corners: the top of the window and the top of the slab edge.
        EXPECT_TRUE(Near(o.hoekpunten[3].punt, {2.0, 2.5, 0.0}, 1e-12));
        EXPECT_TRUE(Near(o.hoekpunten[17].punt, {4.0, 2.5, 0.0}, 1e-12));
        EXPECT_TRUE(o.Vlamvlakken[15].vierkant);
        EXPECT_FALSE(o.Vlamvlakken[16].vierkant);
        EXPECT_FALSE(o.Vlamvlakken[22].vierkant);
    }
}

TEST_F(BalconyFlames, EndFaceOverTheEdgeIsHorizontal) {
    TOpening& o = Balcony(0.19);
    MaakVlamBalkon(1, o);
    // Corners 6, 11 and 20: (0, 0, 1) x (2, 0, 0) points up.
    EXPECT_TRUE(Near(o.Vlamvlakken[7].normaal, {0.0, 1.0, 0.0}, 1e-12));
    // The end face and the corners beyond the edge at the tip temperature.
    EXPECT_EQ(o.Vlamvlakken[7].atemp, 813.0);
    EXPECT_EQ(o.Vlamvlakken[7].ctemp, 813.0);
}

TEST_F(BalconyFlames, TemperaturesFallBeyondTheEdge) {
    // Xi = 12.060808, m = Xi: Toi = 1064.1036; T3 = 293 + (Toi - 293)(1 - 0.027 (sqrt 2 / 2) m / Xi) = 1049.3818.
    // P7 = T3 - (s4 - s2) / (Xi - s2) (T3 - 813), P6 = T3 - (s3 - s2) / (Xi - s2) (T3 - 813), P8 = 813.
    TOpening& o = Balcony(1.0);
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.Toi, 1064.1036, 1e-3);
    EXPECT_NEAR(o.hoekpunten[3].temp, 1049.3818, 1e-3);
    EXPECT_NEAR(o.hoekpunten[6].temp, 1041.2609, 1e-3);
    EXPECT_NEAR(o.hoekpunten[7].temp, 964.6966, 1e-3);
    EXPECT_EQ(o.hoekpunten[8].temp, 813.0);
    // Facets read them as the table says: the outer face of stretch 4 from P6 to P7, the cold inner faces at 293.
    EXPECT_NEAR(o.Vlamvlakken[9].atemp, 1041.2609, 1e-3);
    EXPECT_NEAR(o.Vlamvlakken[9].ctemp, 964.6966, 1e-3);
    EXPECT_EQ(o.Vlamvlakken[3].atemp, 293.0);
    EXPECT_NEAR(o.Vlamvlakken[13].ctemp, 1064.1036, 1e-3);

    // s3 <= Xi < s4 (Xi = 4.993770, Toi = 1237.4916, T3 = 1177.3845): P7 = 813 and P6 = 1111.7432.
    Fresh();
    TOpening& p = Balcony(0.3);
    MaakVlamBalkon(1, p);
    EXPECT_NEAR(p.hoekpunten[3].temp, 1177.3845, 1e-3);
    EXPECT_NEAR(p.hoekpunten[6].temp, 1111.7432, 1e-3);
    EXPECT_EQ(p.hoekpunten[7].temp, 813.0);
}

TEST_F(BalconyFlames, UndersideOfTheBalconyIsItsConstructionFacet) {
    TOpening& o = Balcony(0.1);
    o.nrConstructievlak = 5;
    MaakVlamBalkon(1, o);
    EXPECT_EQ(o.nrConstructievlak, 1);
    const TVlamvlak& v = o.ConstructieVlakken[1];
    // P31 (wi + hb/2, hi + hb, B), P33 (wi + hb/2, hi + hb, 0), P29 (-hb/2, hi + hb, B) from LO = (2, 1, 0).
    EXPECT_TRUE(Near(v.a, {4.75, 4.0, 2.0}, 1e-12));
    EXPECT_TRUE(Near(v.b, {4.75, 4.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(v.c, {1.25, 4.0, 2.0}, 1e-12));
    EXPECT_EQ(v.atemp, 293.0);
    EXPECT_EQ(v.ctemp, 293.0);
    EXPECT_TRUE(v.active);
    EXPECT_TRUE(v.vierkant);
    // (0, 0, -2) x (-3.5, 0, 0) = (0, 7, 0).
    EXPECT_TRUE(Near(v.normaal, {0.0, 1.0, 0.0}, 1e-12));
}

TEST_F(BalconyFlames, BalconyAtTheTopOfTheWindowLeavesNoFirstStretch) {
    // The ceiling at the top of the window: hb = 1e-12, so stretch 0 has (almost) no length and the flame runs
    // straight under the balcony from the top of the window.
    TOpening& o = Window(1.5 + 1.0, 0.1);
    o.balkon = 2.0;
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.stap[0], 1e-12 * std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(o.stap[1], 2.0, 1e-9);
    EXPECT_TRUE(Near(o.hoekpunten[4].punt, {2.0, 2.5, 0.0}, 1e-9));
    // Xi = 1.993662 < s1 = 2: the flame ends under the balcony at r1 = 0.996831.
    EXPECT_TRUE(Near(o.hoekpunten[5].punt, {2.0, 2.5, 1.993662}, 1e-6));
    EXPECT_TRUE(Corners(o, 7, 13, 27, 5));
}

TEST_F(BalconyFlames, TemperatureQuotientIsCappedWithoutNeutralPlane) {
    // R / W = 0.001: Zi falls to 0.1, Xi = 0.1 + sqrt 2 / 2 = 0.807107 and m = Xi / 0.001 = 807 would make
    // 1 - 0.027 m negative; the cap 21.5 gives Toi = 520 / 0.4195 + 293 = 1532.5709 and T3 = 902.1544.
    TOpening& o = Balcony(0.001);
    MaakVlamBalkon(1, o);
    EXPECT_NEAR(o.Xi, 0.807107, 1e-6);
    EXPECT_NEAR(o.Toi, 1532.5709, 1e-3);
    EXPECT_NEAR(o.hoekpunten[3].temp, 902.1544, 1e-3);
    // An industrial compartment has no flame height: Toi is the tip temperature, m is 0 and T3 equals Toi.
    K().soort = "industrie";
    MaakVlamBalkon(1, o);
    EXPECT_EQ(o.Zi, 1e-12);
    EXPECT_EQ(o.Toi, 813.0);
    EXPECT_EQ(o.hoekpunten[3].temp, 813.0);
}

} // namespace
} // namespace qvtest
