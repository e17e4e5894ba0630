// Roof opening flames: flame height and temperatures per rules text, the prism over the opening's outline and the
// box over its rectangle, rules without a roof-opening flame and outlines too large for the facets as input
// errors; and the roof-window flame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "calc/flame_fixture.h"
#include "calc/vlamdakopening.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class RoofOpeningFlames : public FlameTest {
protected:
    // Compartment "K" (1) with the roof-opening room "D" (2), and roof opening "d" of K: a 2 x 1 rectangle at Y 3
    // (LO (0, 3, 0) to RO (2, 3, 0), LB (0, 3, -1)) facing up, and a 2 x 2 outline with two triangles whose area
    // and perimeter are given separately.
    static TOpening& Roof(double opp_eff = 100.0, double bH = 3.0, double Vref = 60.0) {
        const int k = AddCompartment("K", {}, 0.0, bH);
        brandruimtes[k].opp_eff = opp_eff;
        brandruimtes[k].Vref = Vref;
        AddCompartment("D", {}, 3.0, 0.0, "dakopening");
        TOpening& o = openingen[AddRoofOpening("d", "K", 4.0, 3.0, "D")];
        o.LO = {0.0, 3.0, 0.0};
        o.RO = {2.0, 3.0, 0.0};
        o.RB = {2.0, 3.0, -1.0};
        o.LB = {0.0, 3.0, -1.0};
        o.breed = 2.0;
        o.hoogte = 1.0;
        o.dakomtrek = 8.0;
        o.posarr = {{}, {0.0, 3.0, 0.0}, {2.0, 3.0, 0.0}, {2.0, 3.0, -2.0}, {0.0, 3.0, -2.0}};
        o.AantalGevels = 4;
        o.Triangle.assign(3, Tdrieindex{});
        o.Triangle[1] = {1, 2, 3, {}, {}, {}};
        o.Triangle[2] = {1, 3, 4, {}, {}, {}};
        o.nrTriangle = 2;
        return o;
    }
    static void Regels(const char* versie, int jaartal) {
        rekenopties.versie = versie;
        rekenopties.jaartal = jaartal;
    }
};

TEST_F(RoofOpeningFlames, HeightAndTemperaturesPerRules) {
    struct Case {
        const char* versie;
        int jaartal;
        bool outline;                   // on the outline (DakopeningB_index 2), else the box on the rectangle
        double Vref, opp_eff, bH;       // compartment
        double oppervlak, omtrek, h, b; // opening: outline area and perimeter, rectangle height and width
        double hf, T, Ttip, Tbase;
    } const cases[] = {
        // D = 4 x 4 / 8 = 2: hf = 2D = 4; Vref above 30.
        {"NEN6068_2016", 2016, true, 60.0, 100.0, 3.0, 4.0, 8.0, 1.0, 2.0, 4.0, 1273.0, 823.0, 0.0},
        // Without an outline the rectangle's D = 2 x 1 x 3 / 4 = 1.5.
        {"NEN6068_2011", 2011, false, 30.0, 100.0, 3.0, 4.0, 8.0, 1.0, 3.0, 3.0, 1048.0, 823.0, 0.0},
        // D = 4 x 9 / 12 = 3: capped at 4 up to Vref 30, at 6 above; T rises linearly from 1048 to 1273.
        {"NEN6068_2020", 2020, true, 30.0, 100.0, 3.0, 9.0, 12.0, 1.0, 2.0, 4.0, 1048.0, 823.0, 0.0},
        {"NEN6068_2020", 2020, true, 45.0, 100.0, 3.0, 9.0, 12.0, 1.0, 2.0, 6.0, 1160.5, 823.0, 0.0},
        {"NEN6068_2020", 2020, true, 90.0, 100.0, 3.0, 9.0, 12.0, 1.0, 2.0, 6.0, 1273.0, 823.0, 0.0},
        // A roof opening without an outline of its own: the rectangle's D = 2 x 1 x 1 / 2 = 1.
        {"NEN6068_2020", 2020, false, 30.0, 100.0, 3.0, 0.0, 0.0, 1.0, 1.0, 2.0, 1048.0, 823.0, 0.0},
        // D = 2 x 20 x 30 / 50 = 24: x = 6 - 14 x 1.5 / 20 = 4.95; D = 100 gives x below 4.5.
        {"BVB2007", 2007, false, 60.0, 100.0, 3.0, 4.0, 8.0, 20.0, 30.0, 4.95, 1273.0, 813.0, 1273.0},
        {"BVB2007", 2007, false, 60.0, 100.0, 3.0, 4.0, 8.0, 100.0, 100.0, 4.5, 1273.0, 813.0, 1273.0},
        // D = sqrt(4 x 400 / pi) = 22.57 > 10: 2 bH; D = sqrt(200 / pi) = 7.978846:
        // 0.24 (2000 x 5 D)^0.4 - D - 5 = 8.948561.
        {"INFOMIL_NC", 2011, false, 60.0, 400.0, 5.0, 4.0, 8.0, 1.0, 2.0, 10.0, 1085.0, 793.0, 0.0},
        {"INFOMIL_NC", 2011, false, 60.0, 50.0, 5.0, 4.0, 8.0, 1.0, 2.0, 8.948561, 1085.0, 793.0, 0.0},
        {"INFOMIL_C", 2011, false, 60.0, 400.0, 5.0, 4.0, 8.0, 1.0, 2.0, 2.5, 950.0, 793.0, 0.0},
        {"NEN6058", 2011, false, 60.0, 400.0, 5.0, 4.0, 8.0, 1.0, 2.0, 10.0, 1085.0, 793.0, 0.0},
        {"NEN6058_COMPACT", 2011, false, 60.0, 400.0, 5.0, 4.0, 8.0, 1.0, 2.0, 2.5, 950.0, 793.0, 0.0},
        // 0.24 (2000 x 250)^0.4 - 7.978846 - 5 = 32.708849; a small compartment falls to the floor 0.1.
        {"HESKESTAD", 2011, false, 60.0, 50.0, 5.0, 4.0, 8.0, 1.0, 2.0, 32.708849, 1085.0, 793.0, 0.0},
        {"HESKESTAD", 2011, true, 60.0, 0.01, 1.0, 4.0, 8.0, 1.0, 2.0, 0.1, 1085.0, 793.0, 0.0},
        // A later match overrides all four values of an earlier one.
        {"NEN6068_2011 HESKESTAD", 2011, false, 60.0, 50.0, 5.0, 4.0, 8.0, 1.0, 2.0, 32.708849, 1085.0, 793.0, 0.0},
    };
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Roof(c.opp_eff, c.bH, c.Vref);
        Regels(c.versie, c.jaartal);
        o.DakopeningB_index = c.outline ? 2 : 0;
        o.dakoppervlak = c.oppervlak;
        o.dakomtrek = c.omtrek;
        o.hoogte = c.h;
        o.breed = c.b;
        MaakVlamDakopening(1, o);
        SCOPED_TRACE(std::string(c.versie) + " Vref " + std::to_string(c.Vref));
        EXPECT_FALSE(ernstfout);
        EXPECT_NEAR(o.Zi, c.hf, 1e-6);
        EXPECT_EQ(o.Xi, o.Zi);
        EXPECT_EQ(o.Pvi, o.Zi);
        EXPECT_EQ(o.nfrac, 1.0);
        EXPECT_NEAR(o.Toi, c.T, 1e-9);
        // A side face from T at the opening to Ttip at the top, and the top at Ttip.
        const int zijde = c.outline ? 1 : 2;
        const int top = c.outline ? 5 : 6;
        EXPECT_NEAR(o.Vlamvlakken[zijde].atemp, c.T, 1e-9);
        EXPECT_EQ(o.Vlamvlakken[zijde].ctemp, c.Ttip);
        EXPECT_EQ(o.Vlamvlakken[top].atemp, c.Ttip);
        EXPECT_NEAR(o.Vlamvlakken[zijde].c.Y - o.Vlamvlakken[zijde].a.Y, c.hf, 1e-6);
        if (!c.outline) {
            EXPECT_EQ(o.Vlamvlakken[1].atemp, c.Tbase);
        }
    }
}

TEST_F(RoofOpeningFlames, PrismOnTheOutline) {
    TOpening& o = Roof();
    Regels("NEN6068_2016", 2016);
    o.DakopeningB_index = 2;
    // Facets of an earlier, larger flame stop radiating.
    for (int k = 0; k <= 40; ++k)
        o.Vlamvlakken[k].active = true;
    MaakVlamDakopening(1, o);
    // Four side faces and two top triangles, 4 m high (D = 2).
    EXPECT_EQ(o.nrvlamvlak, 6);
    EXPECT_EQ(Active(o, 100), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Near(o.Vlamvlakken[2].a, {2.0, 3.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(o.Vlamvlakken[2].b, {2.0, 3.0, -2.0}, 1e-12));
    EXPECT_TRUE(Near(o.Vlamvlakken[2].c, {2.0, 7.0, 0.0}, 1e-12));
    EXPECT_TRUE(o.Vlamvlakken[2].vierkant);
    // The last side closes the outline back to its first point; (0, 0, 2) x (0, 4, 0) = (-8, 0, 0).
    EXPECT_TRUE(Near(o.Vlamvlakken[4].b, {0.0, 3.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(o.Vlamvlakken[4].normaal, {-1.0, 0.0, 0.0}, 1e-12));
    // Top triangle (1, 3, 4) raised by the flame height; (2, 0, -2) x (0, 0, -2) = (0, 4, 0).
    EXPECT_TRUE(Near(o.Vlamvlakken[6].b, {2.0, 7.0, -2.0}, 1e-12));
    EXPECT_FALSE(o.Vlamvlakken[6].vierkant);
    EXPECT_TRUE(Near(o.Vlamvlakken[6].normaal, {0.0, 1.0, 0.0}, 1e-12));
}

TEST_F(RoofOpeningFlames, BoxOnTheRectangle) {
    TOpening& o = Roof();
    Regels("NEN6068_2016", 2016);
    o.DakopeningB_index = 0;
    // D = 2 x 1 x 2 / 3 = 4/3, hf = 8/3.
    MaakVlamDakopening(1, o);
    const double hf = 8.0 / 3.0;
    EXPECT_NEAR(o.Zi, hf, 1e-12);
    EXPECT_EQ(o.nrvlamvlak, 7);
    EXPECT_EQ(Active(o, 100), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Near(o.hoekpunten[7].punt, {2.0, 3.0 + hf, -1.0}, 1e-12));
    // The opening's own face (1, 2, 4) radiates at Tbase; the top (5, 6, 8).
    EXPECT_TRUE(Corners(o, 1, 1, 2, 4));
    EXPECT_TRUE(Corners(o, 6, 5, 6, 8));
    EXPECT_TRUE(Corners(o, 4, 3, 4, 7));
    EXPECT_TRUE(Near(o.Vlamvlakken[6].normaal, {0.0, 1.0, 0.0}, 1e-12));
    // Side (1, 2, 5): (2, 0, 0) x (0, hf, 0) points along +Z.
    EXPECT_TRUE(Near(o.Vlamvlakken[2].normaal, {0.0, 0.0, 1.0}, 1e-12));
}

TEST_F(RoofOpeningFlames, RulesWithoutRoofFlameAreAnInputError) {
    struct Case {
        const char* versie;
        int jaartal;
    } const cases[] = {{"NEN6060_OVERIG", 2020}, {"NEN6068_2018", 2018}, {"EC2F", 2007}, {"NEN6079", 2011}};
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Roof();
        Regels(c.versie, c.jaartal);
        o.DakopeningB_index = 2;
        o.Vlamvlakken[3].active = true;
        o.nrvlamvlak = 6;
        o.Zi = 4.0;
        MaakVlamDakopening(1, o);
        SCOPED_TRACE(c.versie);
        EXPECT_TRUE(ernstfout);
        EXPECT_EQ(o.nrvlamvlak, 0);
        EXPECT_TRUE(Active(o, 100).empty());
        EXPECT_EQ(o.Zi, 0.0);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0], std::string("Dakopening d: de rekenregels \"") + c.versie +
                                  "\" geven geen vlamhoogte en vlamtemperatuur voor een dakopening; kies andere "
                                  "rekenregels");
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].opening, 1);
        EXPECT_EQ(fouten[1].brandruimte, 1);
    }
}

TEST_F(RoofOpeningFlames, OutlineBeyondTheFacetsIsBounded) {
    // n points on a circle with a fan of n - 2 triangles: 2n - 2 facets; 101 facets hold n = 51 at most.
    for (int n : {51, 60}) {
        Fresh();
        TOpening& o = Roof();
        Regels("NEN6068_2016", 2016);
        o.DakopeningB_index = 2;
        o.posarr.assign(n + 1, TVectorj{});
        for (int i = 1; i <= n; ++i) {
            const double a = 2.0 * std::numbers::pi * i / n;
            o.posarr[i] = {std::cos(a), 3.0, -std::sin(a)};
        }
        o.Triangle.assign(n - 1, Tdrieindex{});
        for (int t = 1; t <= n - 2; ++t)
            o.Triangle[t] = {1, t + 1, t + 2, {}, {}, {}};
        o.AantalGevels = n;
        o.nrTriangle = n - 2;
        MaakVlamDakopening(1, o);
        SCOPED_TRACE(n);
        EXPECT_EQ(o.nrvlamvlak, 100);
        EXPECT_EQ(Active(o, 100).size(), 100u);
        EXPECT_FALSE(o.Vlamvlakken[0].active);
        if (n == 51) {
            EXPECT_FALSE(ernstfout);
            EXPECT_TRUE(Lines().empty());
            // The last triangle is the fan's last: points 1, 50 and 51.
            EXPECT_TRUE(Near(o.Vlamvlakken[100].c, VecAdd(o.posarr[51], {0.0, 4.0, 0.0}), 1e-12));
        } else {
            EXPECT_TRUE(ernstfout);
            ASSERT_EQ(Lines().size(), 1u);
            EXPECT_EQ(Lines()[0], "Dakopening d heeft meer dan 51 hoekpunten; de vlam is onvolledig. Vereenvoudig de "
                                  "omtrek van de dakopening");
            // All 60 sides, then the first 40 triangles.
            EXPECT_TRUE(Near(o.Vlamvlakken[60].b, o.posarr[1], 1e-12));
            EXPECT_TRUE(Near(o.Vlamvlakken[100].c, VecAdd(o.posarr[42], {0.0, 4.0, 0.0}), 1e-12));
        }
    }
}

TEST_F(RoofOpeningFlames, NothingUnderAnInputErrorOrForMultiStoreyCompartments) {
    TOpening& o = Roof();
    Regels("NEN6068_2016", 2016);
    o.Vlamvlakken[12].active = true;
    o.Zi = 7.0;
    ernstfout = true;
    MaakVlamDakopening(1, o);
    EXPECT_EQ(o.Zi, 7.0);
    EXPECT_TRUE(o.Vlamvlakken[12].active);
    ernstfout = false;
    K().soort = "brandruimte(2/3laags)";
    MaakVlamDakopening(1, o);
    EXPECT_EQ(o.Zi, 7.0);
    EXPECT_TRUE(o.Vlamvlakken[12].active);
}

// Roof window in a roof 60 degrees from the vertical (cos 0.5): the facade's "up" is (0, 0.5, -0.866). Without the
// neutral plane nfrac = 1/3 and with hi = 1.2: g = 1.2, gc = 0.6 in the height formula, Pvi = 2g/3 = 0.8.
TEST_F(RoofOpeningFlames, RoofWindowFlameRisesVerticallyFromTheTopOfTheWindow) {
    AddFacade("Dak", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 30.0);
    const int k = AddCompartment("K", {1}, 0.0, 3.0);
    brandruimtes[k].Tf = 1100.0;
    brandruimtes[k].R = 1.0;
    brandruimtes[k].wbtot = 1.0;
    brandruimtes[k].red_factor = 1.0;
    TOpening& o = openingen[AddWindow("r", 1, k, 2.0, 1.0, 2.0, 1.2)];
    o.dakraam = true;
    o.AwH = 1.0;
    ASSERT_NEAR(o.cos_alfa, 0.5, 1e-12);
    MaakVlamDakraam(k, o);
    // Zi = 12.8 - 0.6; the horizontal outward direction is +Z. LO = (2, 0.5, -0.866025).
    EXPECT_NEAR(o.Zi, 12.2, 1e-12);
    EXPECT_NEAR(o.Pvi, 0.8, 1e-12);
    EXPECT_NEAR(o.sinalfa, 0.5, 1e-12);
    const struct {
        int nr;
        TVectorj p;
    } punten[] = {
        {2, {2.0, 0.7, -1.212436}},  {3, {2.0, 1.1, -1.905256}}, {4, {2.0, 13.3, -1.905256}},
        {5, {2.0, 13.3, -1.105256}}, {6, {2.0, 1.1, -1.105256}}, {7, {2.0, 0.9, -1.158846}},
        {8, {2.0, 1.1, -1.505256}},  {9, {2.0, 0.9, -1.558846}}, {13, {4.0, 13.3, -1.905256}},
    };
    for (const auto& p : punten)
        EXPECT_TRUE(Near(o.hoekpunten[p.nr].punt, p.p, 1e-6)) << p.nr;
    // Xi = Zi + |P8 - P9| = 12.2 + 0.207055; m = Xi; Toi = 1074.9437; T1 = 293 + (Toi - 293)(1 - 0.027 d m / Xi).
    EXPECT_NEAR(o.Xi, 12.407055, 1e-6);
    EXPECT_NEAR(o.Toi, 1074.9437, 1e-3);
    EXPECT_NEAR(o.hoekpunten[12].temp, 1070.5723, 1e-3);
    EXPECT_EQ(o.hoekpunten[13].temp, 813.0);
    // The window-flame layout: facet 2 from the top of the window (12, 3) up to the flame top (13).
    EXPECT_TRUE(Corners(o, 2, 12, 3, 13));
    EXPECT_NEAR(o.Vlamvlakken[2].atemp, 1070.5723, 1e-3);
    EXPECT_EQ(o.Vlamvlakken[2].ctemp, 813.0);
    EXPECT_TRUE(Near(o.Vlamvlakken[2].normaal, {0.0, 0.0, -1.0}, 1e-9));
    EXPECT_TRUE(Corners(o, 14, 11, 18, 16));
    EXPECT_EQ(o.Vlamvlakken[0].atemp, 1100.0);
    EXPECT_EQ(o.Vlamvlakken[1].ctemp, 1100.0);
    EXPECT_EQ(o.nrvlamvlak, 14);
    EXPECT_EQ(Active(o, 14).size(), 15u);
    for (int f : {9, 10, 13, 14})
        EXPECT_FALSE(o.Vlamvlakken[f].vierkant) << f;
    EXPECT_TRUE(o.Vlamvlakken[12].vierkant);
    // The opening's own Tf is not touched.
    EXPECT_EQ(o.Tf, 0.0);
}

TEST_F(RoofOpeningFlames, RoofWindowWithoutFlameOnlyTheOpeningRadiatesAndTheQuotientIsCapped) {
    AddFacade("Dak", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 30.0);
    const int k = AddCompartment("K", {1}, 0.0, 3.0);
    brandruimtes[k].Tf = 1100.0;
    brandruimtes[k].wbtot = 1.0;
    brandruimtes[k].red_factor = 1.0;
    TOpening& o = openingen[AddWindow("r", 1, k, 2.0, 1.0, 2.0, 1.2)];
    // No burning rate and no outflow: Zi = 0.01.
    MaakVlamDakraam(k, o);
    EXPECT_EQ(o.Zi, 0.01);
    EXPECT_EQ(o.Toi, 813.0);
    EXPECT_EQ(Active(o, 14), (std::set<int>{0, 1}));
    EXPECT_EQ(o.Vlamvlakken[0].atemp, 1100.0);

    // R / W = 0.001 with outflow: Zi falls to 0.1, m = (0.1 + 0.207055) / 0.001 = 307 is capped at 21.5.
    brandruimtes[k].R = 0.001;
    o.AwH = 1.0;
    MaakVlamDakraam(k, o);
    EXPECT_EQ(o.Zi, 0.1);
    EXPECT_NEAR(o.Toi, 1532.5709, 1e-3);
    EXPECT_EQ(Active(o, 14).size(), 15u);
}

} // namespace
} // namespace qvtest
