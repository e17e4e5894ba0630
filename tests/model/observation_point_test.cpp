// Tests of the observation point of a scenario: the nine reference positions with offsets, semi-closed openings,
// turned and tilted normals, "Tegenover", steel bars and the distance margin opposite an opening.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/declaratie.h"
#include "model/staal.h"
#include "model/vectors.h"
#include "model/waarneempunt.h"
#include "platform/ui/dialogs.h"

namespace qv {
namespace {

constexpr double piObservationPoint = std::numbers::pi;
constexpr double tol = 1e-9; // exact arithmetic on a few metres

void ExpectVecObservationPoint(const TVectorj& v, const TVectorj& expected) {
    EXPECT_NEAR(v.X, expected.X, tol);
    EXPECT_NEAR(v.Y, expected.Y, tol);
    EXPECT_NEAR(v.Z, expected.Z, tol);
}

class ObservationPoint : public ::testing::Test {
protected:
    void SetUp() override {
        InitDeclaratie();
        ui::Headless().reset();
        nrstaalregels = 0;
    }
    void TearDown() override { staalstaven = {}; }

    // One facade in plan from (x1, z1) to (x2, z2) at level omhoog, built as the grid conversion does, and one
    // opening on it at rechts / omh (along the facade) of the given size.
    int AddOpening(const std::string& naam, double x1, double z1, double x2, double z2, double rechts, double omh,
                   double breed, double hoogte) {
        Tgevel g;
        g.a = {x1, 1.0, z1};
        g.b = {x2, 1.0, z2};
        g.c = {x1, 4.0, z1};
        g.normaal = PlaneNormal(g.a, g.b, g.c);
        const TVectorj vr = VecNormalize(VecSub(g.b, g.a));
        const TVectorj vo = VecNormalize(VecSub(g.c, g.a));
        TOpening o;
        o.name = naam;
        o.breed = breed;
        o.hoogte = hoogte;
        o.LO = VecAdd(VecAdd(g.a, VecScale(vr, rechts)), VecScale(vo, omh));
        o.RO = VecAdd(o.LO, VecScale(vr, breed));
        o.LB = VecAdd(o.LO, VecScale(vo, hoogte));
        o.RB = VecAdd(o.RO, VecScale(vo, hoogte));
        o.normaal = PlaneNormal(o.LO, o.RO, o.LB);
        openingen.resize(nropeningen + 2);
        openingen[++nropeningen] = o;
        return nropeningen;
    }

    int AddScenario(const std::string& opening, const std::string& positie, double rechts, double omhoog, double terug,
                    double hoek = 0.0) {
        Tbrandscenario s;
        s.opening = opening;
        s.positie = positie;
        s.rechts = rechts;
        s.omhoog = omhoog;
        s.terug = terug;
        s.hoek = hoek;
        scenarios.resize(nrscenarios + 2);
        scenarios[++nrscenarios] = s;
        return nrscenarios;
    }
};

TEST_F(ObservationPoint, ExampleOpeningRechtsbovenAndTegenover) {
    AddOpening("raam", 0.0, 0.0, 2.0, 0.0, 0.0, -1.0, 2.0, 1.5); // LO (0, 0, 0), RO (2, 0, 0), LB (0, 1.5, 0)
    ExpectVecObservationPoint(openingen[1].normaal, {0.0, 0.0, 1.0});
    const int s1 = AddScenario("RAAM", "Rechtsboven", 0.5, 0.0, -3.0);
    const int s2 = AddScenario("raam", "Tegenover", 0.5, 0.0, -3.0);
    bool gevonden = false;
    BerekenWaarneempunt(s1, gevonden);
    EXPECT_TRUE(gevonden);
    ExpectVecObservationPoint(scenarios[s1].obs, {2.5, 1.5, 3.0});
    ExpectVecObservationPoint(scenarios[s1].normaal, {0.0, 0.0, 1.0});
    EXPECT_FALSE(scenarios[s1].tegenover);
    BerekenWaarneempunt(s2, gevonden);
    EXPECT_TRUE(gevonden);
    ExpectVecObservationPoint(scenarios[s2].obs, {1.5, 0.75, 3.0});
    ExpectVecObservationPoint(scenarios[s2].normaal, {0.0, 0.0, -1.0});
    ExpectVecObservationPoint(waarneemnormaal, {0.0, 0.0, -1.0});
    EXPECT_TRUE(scenarios[s2].tegenover);
}

// The nine positions as fractions of the opening's width (right) and height (up) from LO.
struct PositionCase {
    int index; // into posities
    double fr;
    double fo;
};
constexpr PositionCase positionCases[] = {{1, 0.0, 1.0}, {2, 0.0, 0.5}, {3, 0.0, 0.0}, {4, 0.5, 1.0}, {5, 0.5, 0.5},
                                          {6, 0.5, 0.0}, {7, 1.0, 1.0}, {8, 1.0, 0.5}, {9, 1.0, 0.0}};

TEST_F(ObservationPoint, NinePositionsWithOffsetsOnAnObliqueFacade) {
    // A facade 30 degrees off the X axis in plan, 6 m long; the opening 2.4 wide, 1.6 high, 1.5 along, 0.8 up.
    const double c = std::cos(piObservationPoint / 6), s = std::sin(piObservationPoint / 6);
    const int oi = AddOpening("W1", 3.0, 2.0, 3.0 + 6 * c, 2.0 - 6 * s, 1.5, 0.8, 2.4, 1.6);
    const TOpening& o = openingen[oi];
    const TVectorj ur{c, 0.0, -s};
    const TVectorj uo{0.0, 1.0, 0.0};
    const TVectorj n = VecCross(ur, uo); // unit((RO - LO) x (LB - LO))
    ExpectVecObservationPoint(o.normaal, n);
    const double rechts = 0.3, omhoog = -0.2, terug = -2.5;

    for (const bool semidicht : {false, true}) {
        rekenopties.semidicht = semidicht;
        openingen[oi].semiopening = true; // semi-closed only with the rule set
        for (const PositionCase& pc : positionCases) {
            SCOPED_TRACE(posities[pc.index] + (semidicht ? " semi-closed" : ""));
            const int sc = AddScenario("W1", posities[pc.index], rechts, omhoog, terug);
            bool gevonden = false;
            BerekenWaarneempunt(sc, gevonden);
            EXPECT_TRUE(gevonden);
            // A semi-closed opening is observed at its top edge.
            const double fo = semidicht ? 1.0 : pc.fo;
            const TVectorj expected =
                VecSub(VecAdd(VecAdd(o.LO, VecScale(ur, pc.fr * 2.4 + rechts)), VecScale(uo, fo * 1.6 + omhoog)),
                       VecScale(n, terug));
            ExpectVecObservationPoint(scenarios[sc].obs, expected);
            ExpectVecObservationPoint(scenarios[sc].normaal, n);
            ExpectVecObservationPoint(waarneemnormaal, n);
        }
    }
}

TEST_F(ObservationPoint, AngleTurnsAboutTheVerticalEdgeOrTiltsForHellend) {
    AddOpening("raam", 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 2.0, 1.5); // normal (0, 0, 1), right along +X
    const int gedraaid = AddScenario("raam", "Middenmidden", 0.0, 0.0, -1.0, 30.0);
    const int hellend = AddScenario("raam", "Hellend", 0.0, 0.0, -1.0, 30.0);
    bool gevonden = false;
    BerekenWaarneempunt(gedraaid, gevonden);
    ExpectVecObservationPoint(scenarios[gedraaid].normaal, {0.5, 0.0, std::cos(piObservationPoint / 6)});
    BerekenWaarneempunt(hellend, gevonden);
    ExpectVecObservationPoint(scenarios[hellend].normaal, {0.0, 0.5, std::cos(piObservationPoint / 6)});
    // "Hellend" is observed from the middle of the bottom edge.
    ExpectVecObservationPoint(scenarios[hellend].obs, {1.0, 1.0, 1.0});
}

TEST_F(ObservationPoint, MissingOpeningKeepsThePointAndEmptyNameIsFound) {
    const int sc = AddScenario("bestaatniet", "Middenmidden", 0.0, 0.0, 0.0);
    scenarios[sc].obs = {7.0, 8.0, 9.0};
    bool gevonden = true;
    BerekenWaarneempunt(sc, gevonden);
    EXPECT_FALSE(gevonden);
    ExpectVecObservationPoint(scenarios[sc].obs, {7.0, 8.0, 9.0});
    scenarios[sc].opening.clear();
    BerekenWaarneempunt(sc, gevonden);
    EXPECT_TRUE(gevonden);
    BerekenWaarneempunt(99, gevonden); // no such scenario
    EXPECT_FALSE(gevonden);
}

TEST_F(ObservationPoint, SteelBarPositionsAndNormal) {
    staalstaven[12].p1 = {1.0, 2.0, 3.0};
    staalstaven[12].p2 = {1.0, 6.0, 3.0}; // vertical bar: normal unit((0, 4, 0) x (1, 0, 0)) = (0, 0, -1)
    nrstaalregels = 12;
    struct Case {
        const char* positie;
        TVectorj obs;
    } cases[] = {{"Middenonder", {1.0, 2.0, 3.0}}, {"Middenboven", {1.0, 6.0, 3.0}}, {"Middenmidden", {1.0, 4.0, 3.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positie);
        const int sc = AddScenario("staal12", c.positie, 5.0, 5.0, 5.0);
        bool gevonden = false;
        BerekenWaarneempunt(sc, gevonden);
        EXPECT_TRUE(gevonden);
        ExpectVecObservationPoint(scenarios[sc].obs, c.obs);
        ExpectVecObservationPoint(scenarios[sc].normaal, {0.0, 0.0, -1.0});
    }
    // The angle turns the normal about the bar.
    const int gedraaid = AddScenario("staal12", "Middenmidden", 0.0, 0.0, 0.0, 90.0);
    bool gevonden = false;
    BerekenWaarneempunt(gedraaid, gevonden);
    ExpectVecObservationPoint(scenarios[gedraaid].normaal, {-1.0, 0.0, 0.0});
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(ObservationPoint, SteelBarAtAnotherPositionShowsMessageAndSetsNothing) {
    staalstaven[3].p2 = {0.0, 1.0, 0.0};
    const int sc = AddScenario("staal3", "Linksboven", 0.0, 0.0, 0.0);
    scenarios[sc].obs = {7.0, 8.0, 9.0};
    bool gevonden = true;
    BerekenWaarneempunt(sc, gevonden);
    EXPECT_FALSE(gevonden);
    ExpectVecObservationPoint(scenarios[sc].obs, {7.0, 8.0, 9.0});
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Keuze niet toegestaan....Linksboven");
}

TEST_F(ObservationPoint, SteelBarNumberOutsideTheTableIsNoBar) {
    // Bar numbers beyond 3000, negative or not a number select no bar: not found, point unchanged, no crash.
    for (const char* naam : {"staal3001", "staal99999999", "staal-1", "staalx", "staal"}) {
        SCOPED_TRACE(naam);
        const int sc = AddScenario(naam, "Middenmidden", 0.0, 0.0, 0.0);
        scenarios[sc].obs = {7.0, 8.0, 9.0};
        bool gevonden = true;
        BerekenWaarneempunt(sc, gevonden);
        EXPECT_FALSE(gevonden);
        ExpectVecObservationPoint(scenarios[sc].obs, {7.0, 8.0, 9.0});
    }
    // The last bar of the table is still a bar.
    staalstaven[3000].p2 = {0.0, 2.0, 0.0};
    const int sc = AddScenario("staal3000", "Middenmidden", 0.0, 0.0, 0.0);
    bool gevonden = false;
    BerekenWaarneempunt(sc, gevonden);
    EXPECT_TRUE(gevonden);
    ExpectVecObservationPoint(scenarios[sc].obs, {0.0, 1.0, 0.0});
}

TEST_F(ObservationPoint, TegenoverMarge) {
    const int oi = AddOpening("raam", 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 2.0, 1.5);
    openingen[oi].Zi = 2.0;
    openingen[oi].Allnodig = 7.0;
    const int sc = AddScenario("raam", "Tegenover", 1.0, 3.4, 0.0);
    EXPECT_NEAR(TegenoverMarge(sc, -3.0), -2.0, tol); // 3 - min(7, 5)
    // The opening's name in another case is that opening.
    EXPECT_NEAR(TegenoverMarge(AddScenario("RAAM", "Tegenover", 1.0, 3.4, 0.0), -3.0), -2.0, tol);
    openingen[oi].Allnodig = 4.0;
    EXPECT_NEAR(TegenoverMarge(sc, -3.0), -1.0, tol);

    struct Case {
        const char* opening;
        const char* positie;
        double rechts;
        double omhoog;
    } notApplicable[] = {
        {"raam", "Middenmidden", 1.0, 0.0}, // not "Tegenover"
        {"raam", "Tegenover", 2.01, 0.0},   // beside the opening
        {"raam", "Tegenover", -2.01, 0.0},  // beside on the other side
        {"raam", "Tegenover", 0.0, 3.51},   // above the flame (hoogte + Zi = 3.5)
        {"raam", "Tegenover", 0.0, -1.51},  // below the opening
        {"staal1", "Tegenover", 0.0, 0.0},  // no opening
    };
    for (const Case& c : notApplicable) {
        SCOPED_TRACE(std::string(c.opening) + " " + c.positie);
        const int s = AddScenario(c.opening, c.positie, c.rechts, c.omhoog, 0.0);
        EXPECT_EQ(TegenoverMarge(s, -3.0), 0.01);
    }
}

} // namespace
} // namespace qv
