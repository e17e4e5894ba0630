// Window flames: the 2020 window flame (corner points, facets, temperature profile, the NEN 6060 and industrial
// cases), the tilted flame of the earlier editions and the dormer flame. The expected values were worked out by hand
// from the flame rules (with a calculator script), not taken from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/fire_fixture.h"
#include "calc/vlamgevel.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// A corner point: position and temperature.
struct Hoek {
    TVectorj p;
    double T;
};

// Facets 0..14 of every window flame as corner numbers.
constexpr int vlakHoeken[15][3] = {{1, 10, 2}, {2, 11, 3},   {12, 3, 13},  {5, 14, 4},   {6, 15, 5},
                                   {7, 16, 6}, {2, 11, 7},   {3, 6, 4},    {9, 7, 8},    {8, 3, 9},
                                   {2, 7, 9},  {15, 12, 14}, {17, 15, 18}, {12, 17, 18}, {11, 18, 16}};

// Positions are given to 10 significant digits, temperatures to 10 as well.
constexpr double kPlaatsWindowFlames = 1e-7;
constexpr double kTempWindowFlames = 1e-5;

void ExpectPointWindowFlames(const TVectorj& p, const TVectorj& verwacht, const std::string& wat) {
    EXPECT_NEAR(p.X, verwacht.X, kPlaatsWindowFlames) << wat;
    EXPECT_NEAR(p.Y, verwacht.Y, kPlaatsWindowFlames) << wat;
    EXPECT_NEAR(p.Z, verwacht.Z, kPlaatsWindowFlames) << wat;
}

void ExpectCorners(const TOpening& o, const Hoek (&verwacht)[18]) {
    for (int k = 1; k <= 18; ++k) {
        ExpectPointWindowFlames(o.hoekpunten[k].punt, verwacht[k - 1].p, "point " + std::to_string(k));
        EXPECT_NEAR(o.hoekpunten[k].temp, verwacht[k - 1].T, kTempWindowFlames) << "point " << k;
    }
}

// Facet corners and temperatures follow the corner table; facets 0 and 1 radiate at Tf.
void ExpectFacetCorners(const TOpening& o, const Hoek (&verwacht)[18], double Tf) {
    for (int k = 0; k <= 14; ++k) {
        const TVlamvlak& v = o.Vlamvlakken[k];
        const auto [a, b, c] = vlakHoeken[k];
        const std::string wat = "facet " + std::to_string(k);
        ExpectPointWindowFlames(v.a, verwacht[a - 1].p, wat + " a");
        ExpectPointWindowFlames(v.b, verwacht[b - 1].p, wat + " b");
        ExpectPointWindowFlames(v.c, verwacht[c - 1].p, wat + " c");
        EXPECT_NEAR(v.atemp, k <= 1 ? Tf : verwacht[a - 1].T, kTempWindowFlames) << wat;
        EXPECT_NEAR(v.ctemp, k <= 1 ? Tf : verwacht[c - 1].T, kTempWindowFlames) << wat;
        EXPECT_EQ(v.vierkant, k != 9 && k != 10 && k != 13 && k != 14) << wat;
    }
}

// Facets a..b active, the other facets of 0..14 not.
void ExpectActive(const TOpening& o, int eerste, int laatste) {
    for (int k = 0; k <= 14; ++k)
        EXPECT_EQ(o.Vlamvlakken[k].active, k >= eerste && k <= laatste) << "facet " << k;
}

// A 10 m facade, vertical or sloped (hoekHor: angle with the horizontal, degrees), of compartment K; the window "o"
// 2 x 2 m, 2 m along it and 1 m above the floor. Flame inputs: R 1 kg/s, awh 4, red_factor 1, Tf 1100 K, the
// opening's AwH 4 and nfrac 0.5, so that (R AwH / (red awh wi))^(2/3) = 0.5^(2/3).
class WindowFlameTest : public FireTest {
protected:
    void Bouw(double hoekHor) {
        AddFacade("G", 0.0, 0.0, 10.0, 0.0, 6.0, 0.0, 0.0, hoekHor);
        const int k = AddCompartment("K", {1}, 0.0, 3.0);
        Tbrandruimte& b = brandruimtes[k];
        b.R = 1.0;
        b.awh = 4.0;
        b.red_factor = 1.0;
        b.Tf = 1100.0;
        b.wbtot = 10.0;
        AddWindow("o", 1, k, 2.0, 1.0, 2.0, 2.0);
        O().AwH = 4.0;
        O().nfrac = 0.5;
    }
    static Tbrandruimte& B() { return brandruimtes[1]; }
    static TOpening& O() { return openingen[1]; }
};

// ---- 2020 window flame -------------------------------------------------------------------------------------------

class WindowFlames : public WindowFlameTest {};

// Vertical facade: Zi = 12.8 x 0.5^(2/3) - 1.5 = 6.563494719, Pvi = 2g/3 = 1, Xi = sin(pi/4) + Zi, m = 2 Xi,
// Toi = 520 / (1 - 0.027 m) + 293 = 1149.125593; VlamStartY = (1 - sin(pi/4)) + 2 = 2.292893219,
// dTdH = (Toi - 813) / (3 + Zi - VlamStartY) = 46.23078203, T(3) = Toi - (3 - VlamStartY) dTdH = 1116.435494.
constexpr Hoek verticaal2020[18] = {
    {{2, 1, 0}, 1100},          {{2, 2, 0}, 1149.125593},   {{2, 3, 0}, 1116.435494},     {{2, 9.563494719, 0}, 813},
    {{2, 9.563494719, 1}, 813}, {{2, 3, 1}, 1116.435494},   {{2, 2.5, 0.5}, 1149.125593}, {{2, 3, 0.5}, 1116.435494},
    {{2, 2.5, 0}, 1149.125593}, {{4, 1, 0}, 1100},          {{4, 2, 0}, 1149.125593},     {{4, 3, 0}, 1116.435494},
    {{4, 9.563494719, 0}, 813}, {{4, 9.563494719, 1}, 813}, {{4, 3, 1}, 1116.435494},     {{4, 2.5, 0.5}, 1149.125593},
    {{4, 3, 0.5}, 1116.435494}, {{4, 2.5, 0}, 1149.125593},
};

TEST_F(WindowFlames, EighteenCornersAndFifteenFacetsOfOneOpening) {
    Bouw(90.0);
    O().Vlamvlakken[20].atemp = 555.0; // beyond the flame: left alone
    MaakVlamGevel2020(1, O());

    EXPECT_EQ(O().nrvlamvlak, 14);
    EXPECT_NEAR(O().Zi, 6.563494719, 1e-8);
    EXPECT_NEAR(O().Pvi, 1.0, 1e-12);
    EXPECT_NEAR(O().Xi, 7.270601501, 1e-8);
    EXPECT_NEAR(O().Toi, 1149.125593, kTempWindowFlames);
    EXPECT_EQ(O().Tf, 1100.0);
    ExpectCorners(O(), verticaal2020);
    ExpectFacetCorners(O(), verticaal2020, 1100.0);
    ExpectActive(O(), 0, 14);

    // Unit normals of (b - a) x (c - a): the opening and the front face outward, the strip against the facade
    // inward, the top upward, the sloping faces half down, the sides outward to the left and right.
    const double r = std::sqrt(0.5);
    const TVectorj normalen[15] = {{0, 0, 1},  {0, 0, 1},  {0, 0, -1}, {0, 1, 0},  {0, 0, 1},
                                   {0, -r, r}, {0, -r, r}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
                                   {-1, 0, 0}, {1, 0, 0},  {1, 0, 0},  {1, 0, 0},  {1, 0, 0}};
    for (int k = 0; k <= 14; ++k)
        ExpectPointWindowFlames(O().Vlamvlakken[k].normaal, normalen[k], "normal of facet " + std::to_string(k));
    for (int k = 26; k <= 30; ++k)
        EXPECT_TRUE(O().Vlamvlakken[k].active) << k;
    EXPECT_EQ(O().Vlamvlakken[20].atemp, 555.0);
}

TEST_F(WindowFlames, Nen6060LeavesOnlyTheOpeningBelowItsNeutralPlane) {
    Rules("NEN6060_OVERIG");
    Bouw(90.0);
    // L = 0.5 hi (1 + sqrt(2000/1000 - 1)) (1 + sqrt(120/60 - 1)) = 4 m, so nfrac = 2: facet 0 reaches 2 m above the
    // opening's top, from y 1 to y 5.
    B().Vref = 120.0;
    B().opp_eff = 2000.0;
    MaakVlamGevel2020(1, O());
    EXPECT_DOUBLE_EQ(O().nfrac, 2.0);
    EXPECT_EQ(O().Zi, 1e-12);
    ExpectActive(O(), 0, 0);
    const TVlamvlak& v = O().Vlamvlakken[0];
    ExpectPointWindowFlames(v.a, {2, 1, 0}, "a");
    ExpectPointWindowFlames(v.b, {4, 1, 0}, "b");
    ExpectPointWindowFlames(v.c, {2, 5, 0}, "c");
    EXPECT_EQ(v.atemp, 1100.0);
    EXPECT_EQ(v.ctemp, 1100.0);
    // The flame top (y 3) lies below VlamStartY (y 5): no fall of temperature.
    EXPECT_EQ(O().dTdH, 0.0);
    EXPECT_NEAR(O().hoekpunten[3].temp, O().Toi, 1e-9);
}

TEST_F(WindowFlames, IndustrialCompartmentRadiatesFromBothOpeningFacetsAt944K) {
    Bouw(90.0);
    B().soort = "industrie";
    B().Tf = 1085.0;
    MaakVlamGevel2020(1, O());
    EXPECT_EQ(O().Zi, 1e-12);
    EXPECT_EQ(O().Tf, 944.0);
    ExpectActive(O(), 0, 1);
    for (int k : {0, 1}) {
        EXPECT_EQ(O().Vlamvlakken[k].atemp, 944.0) << k;
        EXPECT_EQ(O().Vlamvlakken[k].ctemp, 944.0) << k;
    }
}

TEST_F(WindowFlames, TemperatureFallsFromVlamStartYToTheFlameTop) {
    // Sloped facade at 60 degrees (alfa 30 degrees, theta 60 degrees): the opening's frame leans back, the flame
    // leaves horizontally (0, 0, 1) and rises vertically by Zi. Xi = Pvi sin(30 deg) + Zi = 7.063494719,
    // Toi = 1133.646846, point 2 at y = 2 sin(60 deg) = 1.732050808,
    // VlamStartY = (sin 60 - sin 30) + 1.732050808 = 2.098076211, VlamTipY = 3 sin(60 deg) + Zi = 9.161570931.
    struct Case {
        double hoekHor;
        double start, tip, dTdH, T3;
        TVectorj p4, p5;
    } const cases[] = {
        {90.0, 2.292893219, 9.563494719, 46.23078203, 1116.435494, {2, 9.563494719, 0}, {2, 9.563494719, 1}},
        {60.0, 2.098076211, 9.161570931, 45.39492969, 1110.949381, {2, 9.161570931, -1.5}, {2, 9.161570931, -0.5}},
    };
    for (const Case& c : cases) {
        Reset();
        Bouw(c.hoekHor);
        MaakVlamGevel2020(1, O());
        EXPECT_NEAR(O().VlamStartY, c.start, 1e-8) << c.hoekHor;
        EXPECT_NEAR(O().VlamTipY, c.tip, 1e-8) << c.hoekHor;
        EXPECT_NEAR(O().dTdH, c.dTdH, 1e-7) << c.hoekHor;
        EXPECT_NEAR(O().hoekpunten[3].temp, c.T3, kTempWindowFlames) << c.hoekHor;
        EXPECT_NEAR(O().hoekpunten[12].temp, c.T3, kTempWindowFlames) << c.hoekHor;
        ExpectPointWindowFlames(O().hoekpunten[4].punt, c.p4, "point 4");
        ExpectPointWindowFlames(O().hoekpunten[5].punt, c.p5, "point 5");
        // From Toi at VlamStartY to 813 K at the tip.
        EXPECT_NEAR(O().Toi - (O().VlamTipY - O().VlamStartY) * O().dTdH, 813.0, 1e-9) << c.hoekHor;
    }
}

// ---- window flame of the earlier editions ------------------------------------------------------------------------

class EarlierWindowFlames : public WindowFlameTest {};

TEST_F(EarlierWindowFlames, WithoutNeutralPlaneTheTemperatureStaysFinite) {
    // NEN6068_2001: calc_neutraal and hin_max3 off, so nfrac = 1/3 and g = 2; Zi = 12.8 (R/W)^(2/3) - 2 and
    // m = Xi W / R. W = 10: m = 17.27, below the cap. W = 40: Zi falls to 0.1 and m = 41.7, which would give
    // 520 / (1 - 1.126) + 293 = -3826 K; the quotient is capped at 21.5: 520 / 0.4195 + 293 = 1532.570918 K.
    struct Case {
        double wbtot;
        double Zi, Pvi, Xi, Toi, T1;
        TVectorj p4, p5;
    } const cases[] = {
        {10.0,
         0.757676403,
         1.534958737,
         1.726853897,
         1267.239884,
         1019.238898,
         {2, 3.757676403, 0.2016254036},
         {2, 3.757676403, 1.534958737}},
        {40.0, 0.1, 1.333333333, 1.042809042, 1532.570918, 882.0031338, {2, 3.1, 0}, {2, 3.1, 1.333333333}},
    };
    for (const Case& c : cases) {
        Reset("NEN6068_2001");
        Bouw(90.0);
        B().wbtot = c.wbtot;
        MaakVlamGevel(1, O());
        EXPECT_DOUBLE_EQ(O().nfrac, 1.0 / 3.0);
        EXPECT_NEAR(O().Zi, c.Zi, 1e-8) << c.wbtot;
        EXPECT_NEAR(O().Pvi, c.Pvi, 1e-8) << c.wbtot;
        EXPECT_NEAR(O().Xi, c.Xi, 1e-8) << c.wbtot;
        EXPECT_NEAR(O().Toi, c.Toi, kTempWindowFlames) << c.wbtot;
        EXPECT_NEAR(O().hoekpunten[3].temp, c.T1, kTempWindowFlames) << c.wbtot;
        EXPECT_NEAR(O().hoekpunten[2].temp, c.Toi, kTempWindowFlames) << c.wbtot;
        ExpectPointWindowFlames(O().hoekpunten[4].punt, c.p4, "point 4");
        ExpectPointWindowFlames(O().hoekpunten[5].punt, c.p5, "point 5");
        EXPECT_EQ(O().nrvlamvlak, 14);
        ExpectActive(O(), 0, 14);
    }
}

// calc_neutraal on, nfrac 0, hi 4: g = 6. With hin_max3 the height subtracts 3 + 0.25 x 3 = 3.75 (Zi 9.05), without
// it the full 6 (Zi 6.8). Pvi = g/3 + 0.6 g (Zi / wi)^(1/3); Xi = sqrt((Pvi - 4)^2 + Zi^2) + sqrt(2) x 2;
// m = red awh wi Xi / (R AwH) = Xi; the flame is 4 m thick (t = hi) and leans out to Pvi at Zi above the top.
constexpr Hoek diepVoor2020[18] = {
    {{2, 1, 0}, 1100},
    {{2, 1, 0}, 1084.507909},
    {{2, 5, 0}, 1024.062403},
    {{2, 14.05, 3.954455153}, 813},
    {{2, 14.05, 7.954455153}, 813},
    {{2, 5, 4}, 1024.062403},
    {{2, 3, 2}, 1084.507909},
    {{2, 5, 2}, 1024.062403},
    {{2, 3, 0}, 1084.507909},
    {{4, 1, 0}, 1100},
    {{4, 1, 0}, 1084.507909},
    {{4, 5, 0}, 1024.062403},
    {{4, 14.05, 3.954455153}, 813},
    {{4, 14.05, 7.954455153}, 813},
    {{4, 5, 4}, 1024.062403},
    {{4, 3, 2}, 1084.507909},
    {{4, 5, 2}, 1024.062403},
    {{4, 3, 0}, 1084.507909},
};

TEST_F(EarlierWindowFlames, DepthTermAboveThreeMetres) {
    struct Case {
        bool hin_max3;
        double Zi, Pvi, Xi, Toi;
    } const cases[] = {
        {true, 9.05, 7.954455153, 12.70467214, 1084.507909},
        {false, 6.8, 7.413300546, 10.43701573, 1017.031723},
    };
    for (const Case& c : cases) {
        Reset("NEN6068_2016");
        rekenopties.hin_max3 = c.hin_max3;
        Bouw(90.0);
        B().R = 2.0;
        O().hi = 4.0;
        O().nfrac = 0.0;
        MaakVlamGevel(1, O());
        EXPECT_NEAR(O().Zi, c.Zi, 1e-9) << c.hin_max3;
        EXPECT_NEAR(O().Pvi, c.Pvi, 1e-8) << c.hin_max3;
        EXPECT_NEAR(O().Xi, c.Xi, 1e-7) << c.hin_max3;
        EXPECT_NEAR(O().Toi, c.Toi, kTempWindowFlames) << c.hin_max3;
        EXPECT_EQ(O().sinalfa, 1.0);
        if (c.hin_max3) {
            ExpectCorners(O(), diepVoor2020);
            ExpectFacetCorners(O(), diepVoor2020, 1100.0);
        }
    }
}

TEST_F(EarlierWindowFlames, IndustrialCompartmentTakesTheRulesTemperatures) {
    // No flame outside the opening (Toi 813), then the rules text: INFOMIL_NC sets Toi, NEN6058 sets Tf.
    struct Case {
        const char* versie;
        double Toi, Tf;
    } const cases[] = {{"INFOMIL_NC", 1085.0, 1100.0}, {"NEN6058", 813.0, 1085.0}, {"NEN6068_2016", 813.0, 1100.0}};
    for (const Case& c : cases) {
        Reset(c.versie);
        Bouw(90.0);
        B().soort = "industrie";
        MaakVlamGevel(1, O());
        EXPECT_EQ(O().Zi, 1e-12) << c.versie;
        EXPECT_EQ(O().Toi, c.Toi) << c.versie;
        EXPECT_EQ(O().Tf, c.Tf) << c.versie;
        EXPECT_EQ(O().Vlamvlakken[0].atemp, c.Tf) << c.versie;
        ExpectActive(O(), 0, 1);
    }
    // With an input error the opening keeps its flame.
    ernstfout = true;
    B().soort = "brandruimte";
    MaakVlamGevel(1, O());
    EXPECT_EQ(O().Zi, 1e-12);
}

// ---- dormer flame ------------------------------------------------------------------------------------------------

class DormerFlames : public WindowFlameTest {
protected:
    // The window made a dormer in a roof of 45 degrees: its front stands vertical on the roof, as the grid
    // conversion places it (LB straight above LO), facing (0, 0, 1).
    void BouwDakkapel() {
        Bouw(45.0);
        TOpening& o = O();
        o.dakkapel = true;
        o.LB = VecAdd(o.LO, {0.0, 2.0, 0.0});
        o.RB = VecAdd(o.RO, {0.0, 2.0, 0.0});
        o.normaal = VecNormalize(VecCross(VecSub(o.RO, o.LO), VecSub(o.LB, o.LO)));
    }
};

// LO = (2, 0, 0) + 1 m up the roof = (2, 0.7071067812, -0.7071067812); up and out in the dormer's frame are (0, 1, 0)
// and (0, 0, 1). Zi = 12.8 x 0.5^(2/3) - 1.5 = 6.563494719 (g 1.5), sinalfa 1, Pvi = 0.5 + 0.9 (Zi / 2)^(1/3) =
// 1.837450008, Xi = sqrt((Pvi - 1)^2 + Zi^2) + sqrt(2) / 2 = 7.323811811, m = 2 Xi, Toi = 1153.194901,
// T1 = 293 + (Toi - 293)(1 - 0.027 x 0.7071067812 m / Xi) = 1120.34942; thickness t = 1.
constexpr Hoek dakkapel[18] = {
    {{2, 0.7071067812, -0.7071067812}, 1100},       {{2, 1.707106781, -0.7071067812}, 1153.194901},
    {{2, 2.707106781, -0.7071067812}, 1120.34942},  {{2, 9.270601501, 0.1303432266}, 813},
    {{2, 9.270601501, 1.130343227}, 813},           {{2, 2.707106781, 0.2928932188}, 1120.34942},
    {{2, 2.207106781, -0.2071067812}, 1153.194901}, {{2, 2.707106781, -0.2071067812}, 1120.34942},
    {{2, 2.207106781, -0.7071067812}, 1153.194901}, {{4, 0.7071067812, -0.7071067812}, 1100},
    {{4, 1.707106781, -0.7071067812}, 1153.194901}, {{4, 2.707106781, -0.7071067812}, 1120.34942},
    {{4, 9.270601501, 0.1303432266}, 813},          {{4, 9.270601501, 1.130343227}, 813},
    {{4, 2.707106781, 0.2928932188}, 1120.34942},   {{4, 2.207106781, -0.2071067812}, 1153.194901},
    {{4, 2.707106781, -0.2071067812}, 1120.34942},  {{4, 2.207106781, -0.7071067812}, 1153.194901},
};

TEST_F(DormerFlames, LaidOutInTheOpeningsOwnFrame) {
    Rules("NEN6068_2016");
    BouwDakkapel();
    MaakVlamDakkapel(1, O());
    EXPECT_EQ(O().sinalfa, 1.0);
    EXPECT_NEAR(O().Zi, 6.563494719, 1e-8);
    EXPECT_NEAR(O().Pvi, 1.837450008, 1e-8);
    EXPECT_NEAR(O().Toi, 1153.194901, kTempWindowFlames);
    ExpectCorners(O(), dakkapel);
    ExpectFacetCorners(O(), dakkapel, 1100.0);
    ExpectActive(O(), 0, 14);

    // An opening index that names no opening (a dormer whose name was not found) still places the flame in front of
    // the dormer itself.
    for (int Oindex : {-1, 0, 7}) {
        O().Oindex = Oindex;
        O().hoekpunten = {};
        MaakVlamDakkapel(1, O());
        ExpectCorners(O(), dakkapel);
    }
}

TEST_F(DormerFlames, WithoutNeutralPlaneTheTemperatureIsCapped) {
    // As the window flame: W = 40 would give m = 41.7 and a negative temperature; the cap gives 1532.570918 K.
    Rules("NEN6068_2001");
    BouwDakkapel();
    B().wbtot = 40.0;
    MaakVlamDakkapel(1, O());
    EXPECT_NEAR(O().Zi, 0.1, 1e-12);
    EXPECT_NEAR(O().Toi, 1532.570918, kTempWindowFlames);
    EXPECT_NEAR(O().hoekpunten[3].temp, 882.0031338, kTempWindowFlames);
    ExpectPointWindowFlames(O().hoekpunten[5].punt, {2, 2.807106781, 0.6262265521}, "point 5");
}

TEST_F(DormerFlames, IndustrialCompartmentKeepsTheTipTemperature) {
    Rules("INFOMIL_NC");
    BouwDakkapel();
    B().soort = "industrie";
    MaakVlamDakkapel(1, O());
    EXPECT_EQ(O().Zi, 1e-12);
    EXPECT_EQ(O().Toi, 813.0);
    EXPECT_EQ(O().Tf, 1100.0);
    ExpectActive(O(), 0, 1);
}

} // namespace
} // namespace qvtest
