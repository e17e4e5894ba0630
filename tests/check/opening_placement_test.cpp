// Tests of the opening placement checks: overlap of openings and roof openings, semi-open openings, openings within
// their wall section, and the opening rules of the edition and the kind of compartment with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/openingplacement.h"
#include "model/checkreport.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// Builds one compartment with four facades, places wall and roof openings on it and runs the
// placement checks, either on a pair of openings or on the whole compartment. Results are read
// from the return value, the AchterSemi mark, the report lines, the flags and fouten. The model
// lives in globals that count from 1, and a wall opening copies its position from a facade, so
// MaakRuimte must run before Plaats.
class OpeningPlacement : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        rekenopties.versie = "NEN6068_2016";
        // High enough to keep the window height rule silent; tests of that rule lower it.
        maxraamhoogte = 99.0;
    }

    // A 10 x 10 m compartment "K" of 3 m with 0.2 m walls; each wall section is its facade shortened by 0.2 m at
    // both ends, from the floor to the ceiling.
    int MaakRuimte(double bH = 3.0, double plafond = 0.0, const std::string& soort = "brandruimte") {
        const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, bH, 0.2, soort);
        brandruimtes[b].plafond = plafond;
        // Wall p belongs to the facade at position p of the ring. On a 10 m facade the section
        // runs from 0.2 to 9.8 m. Its corners go round: cutc lies above cutb and cutd above cuta,
        // so cuta and cutb must be set first.
        for (int p = 1; p <= 4; ++p) {
            const Tgevel& g = gevels[brandruimtes[b].blokgevels[p]];
            TWand& w = brandruimtes[b].wanden[p];
            w.cuta = VecAdd(g.a, VecScale(g.v_rechts, 0.2));
            w.cutb = VecSub(g.b, VecScale(g.v_rechts, 0.2));
            w.cutc = VecAdd(w.cutb, {0.0, bH, 0.0});
            w.cutd = VecAdd(w.cuta, {0.0, bH, 0.0});
        }
        return b;
    }

    // A wall opening of compartment K on facade gevel at rechts / omhoog with the given size; returns its index.
    int Plaats(const std::string& naam, int gevel, double rechts, double omhoog, double breed, double hoogte) {
        const Tgevel& g = gevels[gevel];
        TOpening& o = AddOpening(naam, g.name);
        o.b_name = "K";
        // Fixed at 1, so K has to be the first compartment in the model.
        o.b_index = 1;
        o.rechts = rechts;
        o.omhoog = omhoog;
        o.breed = breed;
        o.hoogte = hoogte;
        o.rnivo = g.omhoog + omhoog;
        o.topnivo = o.rnivo + hoogte;
        // The corners start from facade point a and go along its two direction vectors, while
        // rnivo and topnivo are plain levels. Both describe the same rectangle, and a test that
        // changes gevels[].alfa alone leaves the corners upright.
        o.LO = VecAdd(VecAdd(g.a, VecScale(g.v_rechts, rechts)), VecScale(g.v_omhoog, omhoog));
        o.RO = VecAdd(o.LO, VecScale(g.v_rechts, breed));
        o.LB = VecAdd(o.LO, VecScale(g.v_omhoog, hoogte));
        o.RB = VecAdd(o.RO, VecScale(g.v_omhoog, hoogte));
        o.rLO = o.LO;
        o.rRO = o.RO;
        o.rLB = o.LB;
        o.rRB = o.RB;
        o.normaal = g.normaal;
        return nropeningen;
    }

    // A roof opening over the square x0..x1, z0..z1 formed by compartment vorm.
    int Dakopening(const std::string& naam, int vorm, double x0, double z0, double x1, double z1) {
        // A roof opening has no facade, so its place is given by posarr: slot 0 is empty and the
        // corners are 1 to 4, at the 3 m height of the default compartment. b_name is not set
        // here; a test that needs the opening to belong to K sets it.
        TOpening& o = AddOpening(naam, "");
        o.dakopening = true;
        o.DakopeningB_index = vorm;
        o.AantalGevels = 4;
        o.posarr = {{}, {x0, 3.0, z0}, {x1, 3.0, z0}, {x1, 3.0, z1}, {x0, 3.0, z1}};
        return nropeningen;
    }
};

// W1 is compared with a second opening in both argument orders, since the answer may not depend on
// them. Shared edges do not count as overlap, 1 mm does, and an index without an opening gives
// false.
TEST_F(OpeningPlacement, OverlapOfWallOpeningsOnOneFacade) {
    MaakRuimte();
    struct Case {
        const char* wat;
        int gevel; // of the second opening
        double rechts, omhoog;
        bool overlap;
    } cases[] = {
        {"sharing the right edge", 1, 3.0, 0.5, false},
        {"overlapping by 1 mm", 1, 2.999, 0.5, true},
        {"sharing the top edge", 1, 1.0, 2.0, false},
        {"1 mm into the top", 1, 1.0, 1.999, true},
        {"the same place on another facade", 2, 1.0, 0.5, false},
    };
    const int w1 = Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5); // 1..3 along, 0.5..2.0 up
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        const int w2 = Plaats("W2", c.gevel, c.rechts, c.omhoog, 1.0, 1.0);
        EXPECT_EQ(OpeningenOverlappen(w1, w2), c.overlap);
        EXPECT_EQ(OpeningenOverlappen(w2, w1), c.overlap);
        // Drops W2 again, so the next case starts with W1 alone.
        nropeningen = w1;
    }
    EXPECT_FALSE(OpeningenOverlappen(w1, 99));
}

// OpeningenOverlappen also writes: an opening that lies wholly within the semi-opening is marked
// AchterSemi and does not count as overlapping. S runs from 1.0 to 5.0 m, so W2, which ends at
// 5.01, overlaps and stays unmarked. In the report S is the first opening and W2 the second,
// although the text names W2 first.
TEST_F(OpeningPlacement, OpeningInsideSemiOpeningIsBehindItAndOneSticksOutIsReported) {
    MaakRuimte();
    const int s = Plaats("S", 1, 1.0, 0.0, 4.0, 2.5);
    openingen[s].semiopening = true;
    const int binnen = Plaats("W1", 1, 2.0, 0.5, 1.0, 1.0);
    EXPECT_FALSE(OpeningenOverlappen(s, binnen));
    EXPECT_TRUE(openingen[binnen].AchterSemi);
    const int uit = Plaats("W2", 1, 4.01, 0.5, 1.0, 1.0); // 1 cm past the right end of S
    EXPECT_TRUE(OpeningenOverlappen(uit, s));
    EXPECT_FALSE(openingen[uit].AchterSemi);

    CheckOpeningen(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening W2 valt niet geheel binnen semi-opening S (bu)"});
    EXPECT_EQ(Flags(), fout);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, s);
    EXPECT_EQ(fouten[1].opening2, uit);
    EXPECT_TRUE(openingen[binnen].AchterSemi);
}

// W1 ends at 3.0, W2 runs from 2.999 to 3.999 and W3 starts at 3.0. Two of the three pairs
// overlap, and each is listed once with the lower index first.
TEST_F(OpeningPlacement, OverlappingOpeningsReportedAsPair) {
    MaakRuimte();
    Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5);
    Plaats("W2", 1, 2.999, 0.5, 1.0, 1.0);
    Plaats("W3", 1, 3.0, 0.5, 1.0, 1.0); // touches W1, overlaps W2
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Opening W1 en W2 zijn overlappend  (bu)",
                                                 "Opening W2 en W3 zijn overlappend  (bu)"}));
    EXPECT_EQ(Flags(), fout);
    ASSERT_EQ(nrfouten, 2);
    EXPECT_EQ(fouten[2].opening, 2);
    EXPECT_EQ(fouten[2].opening2, 3);
}

TEST_F(OpeningPlacement, OverlapMessageDroppedAtFullListButFlagSet) {
    MaakRuimte();
    Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5);
    Plaats("W2", 1, 2.0, 0.5, 2.0, 1.5);
    FillList(modelchecklimiet);
    CheckOpeningen(1);
    EXPECT_EQ(foutform->ListBox1.count(), modelchecklimiet);
    EXPECT_EQ(nrfouten, 0);
    EXPECT_TRUE(ernstfout);
}

// Two roof openings of the same room overlap whatever their distance; for different rooms the
// outlines decide. The rooms 5, 6 and 7 are bare numbers here, as MaakRuimte adds a single
// compartment. A roof opening and a wall opening do not overlap.
TEST_F(OpeningPlacement, RoofOpeningsOverlapByRoomOrByOutline) {
    MaakRuimte();
    const int d1 = Dakopening("D1", 5, 0.0, 0.0, 2.0, -2.0);
    const int d2 = Dakopening("D2", 5, 7.0, -7.0, 8.0, -8.0); // same room, far away
    const int d3 = Dakopening("D3", 6, 1.0, -1.0, 3.0, -3.0); // other room, corner inside D1
    const int d4 = Dakopening("D4", 7, 4.0, -4.0, 5.0, -5.0); // other room, apart
    const int w = Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5);
    EXPECT_TRUE(OpeningenOverlappen(d1, d2));
    EXPECT_TRUE(OpeningenOverlappen(d1, d3));
    EXPECT_TRUE(OpeningenOverlappen(d3, d1));
    EXPECT_FALSE(OpeningenOverlappen(d1, d4));
    EXPECT_FALSE(OpeningenOverlappen(d1, w));
}

TEST_F(OpeningPlacement, OverlapWithRectangle) {
    MaakRuimte();
    Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5);
    // The rectangle starts at 2.9 along and 1.9 up, so it covers the last 0.1 m of W1 in both
    // directions.
    EXPECT_TRUE(OpeningOverlaptRechthoek("K_1", "K", 2.9, 1.9, 1.0, 1.0));
    EXPECT_FALSE(OpeningOverlaptRechthoek("K_1", "K", 3.0, 0.5, 1.0, 1.0)); // touching
    EXPECT_FALSE(OpeningOverlaptRechthoek("K_1", "K", 1.0, 2.0, 1.0, 1.0)); // touching above
    EXPECT_TRUE(OpeningOverlaptRechthoek("k_1", "K", 2.0, 1.0, 1.0, 1.0));  // names compared without case
    EXPECT_TRUE(OpeningOverlaptRechthoek("K_1", "k", 2.0, 1.0, 1.0, 1.0));
    EXPECT_FALSE(OpeningOverlaptRechthoek("K_", "K", 2.0, 1.0, 1.0, 1.0)); // whole names
}

TEST_F(OpeningPlacement, OpeningsWithinTheWallSection) {
    MaakRuimte();
    const int binnen = Plaats("W1", 1, 1.0, 0.5, 2.0, 1.5);
    const int deels = Plaats("W2", 1, 0.1, 0.5, 0.5, 1.5); // left corners before the section (which starts at 0.2)
    const int buiten = Plaats("W3", 1, -3.0, 0.5, 1.0, 1.5);
    const int dak = Dakopening("D1", 5, 0.0, 0.0, 2.0, -2.0);
    EXPECT_TRUE(OpeningInGevelvlak(binnen, 1));
    EXPECT_TRUE(OpeningInGevelvlak(deels, 1));
    EXPECT_FALSE(OpeningInGevelvlak(buiten, 1));
    EXPECT_TRUE(OpeningInGevelvlak(dak, 1));
    // With b_index 0 these two are left out of the report, even though W3 still has K as its
    // b_name.
    for (int o : {buiten, dak})
        openingen[o].b_index = 0;

    CheckOpeningenBinnenGevel(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening W2 valt (gedeeltelijk) buiten gevel K_1van brandruimte K"});
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, deels);
    EXPECT_EQ(fouten[1].gevel, 1);
    EXPECT_EQ(fouten[1].brandruimte, 1);

    ClearReports();
    // For this kind of compartment the same W2 gives no message.
    brandruimtes[1].soort = "brandruimte(2/3laags)";
    CheckOpeningenBinnenGevel(1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), geen);
}

// W1 and W2 have the same balcony of 0.15 m, less than the required 0.2 m. W2 is not reported
// because its top at 2.9 m leaves just 0.1 m below the ceiling. The overhang of W3 has its own
// limit of 0.1 m.
TEST_F(OpeningPlacement, BalconyAndOverhangDepthsWithRoomAboveTheWindow) {
    os::SetDecimalSeparator(',');
    MaakRuimte();
    const int w1 = Plaats("W1", 1, 1.0, 0.5, 1.0, 1.5); // 1.0 m below the ceiling
    const int w2 = Plaats("W2", 1, 3.0, 1.4, 1.0, 1.5); // 0.1 m below the ceiling
    const int w3 = Plaats("W3", 2, 1.0, 0.5, 1.0, 1.5);
    openingen[w1].balkon = 0.15;
    openingen[w2].balkon = 0.15;
    openingen[w3].overstek = 0.05;
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Opening W1 diepte balkon te klein. ( <  0,2 m )",
                                                 "Opening W3 diepte overstek te klein. ( <  0,1 m )"}));
    EXPECT_EQ(Flags(), fout);
}

TEST_F(OpeningPlacement, WindowAboveTheCeiling) {
    MaakRuimte();
    Plaats("W1", 1, 1.0, 1.5009, 1.0, 1.5); // top 3.0009: within 1 mm
    Plaats("W2", 1, 3.0, 1.502, 1.0, 1.5);  // top 3.002
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening W2 steekt boven K  uit"});
    EXPECT_EQ(Flags(), fout);
    EXPECT_EQ(fouten[1].opening, 2);
    EXPECT_EQ(fouten[1].brandruimte, 1);
}

TEST_F(OpeningPlacement, BalconyOnTiltedFacadeAndDormerOnVerticalFacade) {
    MaakRuimte();
    gevels[1].alfa = 0.2;
    // An overhang of 0.5 m is deep enough, so the tilt of the facade is the one thing left to
    // report.
    openingen[Plaats("W1", 1, 1.0, 0.5, 1.0, 1.5)].overstek = 0.5;
    openingen[Plaats("W2", 2, 1.0, 0.5, 1.0, 1.5)].dakkapel = true;
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Opening W1 : balkon/overstek is bij een achteroverhellende gevel niet toegestaan",
                           "Dakkapel van opening W2 mag alleen in een hellende gevel"}));
    EXPECT_EQ(fouten[2].gevel, 2);
}

TEST_F(OpeningPlacement, IndustrieOpeningsUnder6068) {
    MaakRuimte(3.0, 0.0, "industrie");
    Plaats("W1", 1, 0.0, 0.0, 10.0, 1.5); // full facade width, half the height: passes
    // The top is at 0.2 + 2.8 = 3.0 m, level with the ceiling, so no message about sticking out
    // joins the two expected ones.
    Plaats("W2", 2, 0.0, 0.2, 10.0, 2.8); // not half the height, and raised
    CheckOpeningen(1);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "Industriefunctie: effectieve hoogte van opening W2 moet gelijk zijn aan de halve hoogte van de "
                  "brandruimte K",
                  "Industriefunctie: \"omhoog\" van opening W2 moet gelijk zijn aan 0 !"}));
    EXPECT_EQ(Flags(), waarschuwing);
}

// In the first case the plafond of 0.2 makes the compartment lower than its 3 m facade, which is
// reported along with the width and height of W1. Without it, a 10 x 3 m window passes NEN6058 but
// fails NEN6068, which wants half the height, 1.5 m. The roof opening of 16 m breaks the 15 m
// limit under NEN6060.
TEST_F(OpeningPlacement, RulesPerEditionKindAndRoofOpening) {
    // Compartment K is 3 m high; its facades 10 m wide and 3 m high. A roof opening of K (facade 0) takes part in
    // the rules that do not concern wall openings.
    struct Case {
        const char* versie;
        const char* soort;
        double plafond;
        bool dak; // a roof opening D1, else a window W1 on K_1
        double breed, hoogte;
        std::vector<std::string> lines;
    } cases[] = {
        {"NEN6058",
         "industrie",
         0.2,
         false,
         9.0,
         2.5,
         {"Opening W1: breedte moet gelijk zijn aan de gevelbreedte voor industriefuncties",
          "Industriefunctie NEN6058 : effectieve hoogte van opening W1 moet gelijk zijn aan de hoogte van de "
          "brandruimte K",
          "Industriefunctie: hoogte van gevel K_1 moet gelijk zijn aan de hoogte van de brandruimte K"}},
        {"NEN6058", "industrie", 0.0, false, 10.0, 3.0, {}},
        {"NEN6068_2016",
         "industrie",
         0.0,
         false,
         10.0,
         3.0,
         {"Industriefunctie: effectieve hoogte van opening W1 moet gelijk zijn aan de halve hoogte van de brandruimte "
          "K"}},
        {"NEN6060_INDUSTRIE",
         "industrie",
         0.0,
         true,
         4.0,
         16.0,
         {"NEN6060 brandruimte: hoogte van opening D1 moet gelijk zijn aan de hoogte van de brandruimte K Pas evt. "
          "brandwerendheid gevelopening aan!",
          "NEN6060 brandruimte: hoogte van opening D1 mag niet groter zijn dan 15 m",
          "NEN 6060 Industriefunctie opening D1 mag niet groter zijn dan 15 m!"}},
        {"NEN6068_2016", "brandruimte", 0.0, true, 4.0, 16.0, {}}, // window height is for wall openings only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.versie) + " " + c.soort + (c.dak ? " roof opening" : " window"));
        // Starts from an empty model, so the opening of each case has index 1, as the check on
        // fouten below expects.
        ResetModel();
        ClearReports();
        rekenopties.versie = c.versie;
        maxraamhoogte = 3.0;
        MaakRuimte(3.0, c.plafond, c.soort);
        if (c.dak) {
            // The outline of 2 x 2 m does not match breed and hoogte; the height rules go by
            // hoogte, here 16.
            TOpening& o = openingen[Dakopening("D1", 5, 0.0, 0.0, 2.0, -2.0)];
            o.b_name = "K";
            o.breed = c.breed;
            o.hoogte = c.hoogte;
        } else {
            Plaats("W1", 1, 0.0, 0.0, c.breed, c.hoogte);
        }
        CheckOpeningen(1);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Flags(), c.lines.empty() ? geen : waarschuwing);
        if (!c.lines.empty()) {
            EXPECT_EQ(fouten[1].opening, 1);
        }
    }
}

// W2 is 2 m high against 3 m for both its facade and the compartment, so it breaks two separate
// rules and gives two lines.
TEST_F(OpeningPlacement, NEN6060OpeningHeights) {
    rekenopties.versie = "NEN6060_OVERIG";
    MaakRuimte();
    Plaats("W1", 1, 0.0, 0.0, 2.0, 3.0); // facade and compartment height: passes
    Plaats("W2", 2, 0.0, 0.0, 2.0, 2.0);
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "NEN6060 brandruimte: hoogte van opening W2 moet gelijk zijn aan de hoogte van de gevel K_2 "
                           "Pas evt. brandwerendheid gevelopening aan!",
                           "NEN6060 brandruimte: hoogte van opening W2 moet gelijk zijn aan de hoogte van de "
                           "brandruimte K Pas evt. brandwerendheid gevelopening aan!"}));
    EXPECT_EQ(Flags(), waarschuwing);
}

// The facade angle turns the height along the facade into a vertical one: 3.2 m at 30 degrees is
// 2.77 m and stays under the limit of 3, while the same window on an upright facade exceeds it.
// The compartment is 4 m high so that neither window reaches above the ceiling.
TEST_F(OpeningPlacement, WindowHeightMeasuredVertically) {
    maxraamhoogte = 3.0;
    MaakRuimte(4.0);
    gevels[1].alfa = 30.0 * std::numbers::pi / 180.0; // cos 30 x 3.2 = 2.77
    Plaats("W1", 1, 1.0, 0.0, 1.0, 3.2);
    Plaats("W2", 2, 1.0, 0.0, 1.0, 3.2);
    CheckOpeningen(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Opening W2 raamhoogte groter dan 3  m"});
    EXPECT_EQ(Flags(), waarschuwing);
}

} // namespace
} // namespace qvtest
