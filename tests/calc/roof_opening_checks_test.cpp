// Roof opening checks: roof openings naming their room, overlapping roof-opening rooms, the roof opening over a
// timber stack, and flame tops of wall and roof openings under a compartment above the fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/flame_fixture.h"
#include "calc/roofopeningchecks.h"
#include "calc/vlambalkon.h"
#include "calc/vlamoverstek.h"
#include "check/outline.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

std::vector<PlanPoint> Rect(double x0, double z0, double w, double d) {
    return {{x0, z0}, {x0 + w, z0}, {x0 + w, z0 - d}, {x0, z0 - d}};
}

class RoofOpeningChecks : public FlameTest {
protected:
    static int Room(const std::string& naam, const std::vector<PlanPoint>& hoeken, double nivo, double bH,
                    const std::string& soort = "brandruimte") {
        const int b = AddRingCompartment(naam, hoeken, nivo, bH, 0.0, soort);
        MaakPosarr(b);
        MaakPosarrInUit(b);
        return b;
    }

    // Fire compartment F: 10 x 10 m, floor at 0, 3 m under a 0.3 m slab, its first facade along +X at Z 0 facing
    // +Z; compartment A with its floor at `boven` reaches 4 m out over that facade (Z 4 to -10). Window "w" in F's
    // first facade, 2 wide and 1.5 high, sill 1 m up at 2 m along (LO (2, 1, 0)), burning. Returns the window.
    TOpening& Model(double boven = 3.3) {
        F = Room("F", SquareCcw(10.0), 0.0, 3.0);
        brandruimtes[F].plafond = 0.3;
        Tbrandruimte& b = brandruimtes[F];
        b.Tf = 1100.0;
        b.R = 1.0;
        b.wbtot = 1.0;
        b.red_factor = 1.0;
        b.awh = 4.0;
        A = Room("A", {{0.0, 4.0}, {10.0, 4.0}, {10.0, -10.0}, {0.0, -10.0}}, boven, 3.0);
        TOpening& o = openingen[AddWindow("w", brandruimtes[F].blokgevels[1], F, 2.0, 1.0, 2.0, 1.5)];
        o.bhoogte = 3.3;
        o.dplafond = 0.3;
        o.AwH = 1.0;
        o.brandend = true;
        return o;
    }

    static std::string Onder(const std::string& opening, const std::string& ruimte) {
        return "Opening " + opening + " ligt onder brandruimte " + ruimte + " pas balkon/overstek van raam aan!";
    }

    int F = 0;
    int A = 0;
};

TEST_F(RoofOpeningChecks, RoofOpeningNamesARoom) {
    Room("F", SquareCcw(10.0), 0.0, 3.0);
    TOpening& goed = AddOpening("d1", "F"); // a room of another kind passes: only existence counts
    goed.dakopening = true;
    TOpening& zonder = AddOpening("d2", "X");
    zonder.dakopening = true;
    TOpening& raam = AddOpening("r", "X"); // not a roof opening
    for (int i = 1; i <= 3; ++i)
        openingen[i].changed = false;
    invoergewijzigd = false;
    CheckDakopeningen();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dakopening: \"d2\" verwijst in tabelkolom \"gevel/omhullende\" niet "
                                                "naar een ruimte van type \"dakopening\". Pas model aan"});
    EXPECT_EQ(Flags(), fout);
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_TRUE(openingen[2].changed);
    EXPECT_FALSE(openingen[1].changed);
    EXPECT_FALSE(raam.changed);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, 2);
    (void)goed;
}

TEST_F(RoofOpeningChecks, EveryPairOfRoofOpeningRoomsIsCheckedForOverlap) {
    Room("F", SquareCcw(20.0), 0.0, 3.0);
    Room("D1", Rect(2, -2, 4, 4), 3.0, 1.0, "dakopening");
    Room("V", Rect(3, -3, 4, 4), 3.0, 1.0, "vide"); // overlaps all, but is no roof-opening room
    Room("D2", Rect(4, -3, 4, 4), 3.0, 1.0, "dakopening");
    Room("D3", Rect(5, -4, 4, 4), 3.0, 1.0, "dakopening");
    CheckDakopeningen();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "ruimte \"D2\" is overlappend met ruimte \"D1\" Pas het rekenmodel aan!",
                           "ruimte \"D3\" is overlappend met ruimte \"D1\" Pas het rekenmodel aan!",
                           "ruimte \"D3\" is overlappend met ruimte \"D2\" Pas het rekenmodel aan!",
                       }));
}

TEST_F(RoofOpeningChecks, TimberStorageNeedsARoofOpeningOverTheWholeStack) {
    const int f = Room("F", SquareCcw(10.0), 0.0, 3.0);
    const std::string melding = "Voor berekeningen aan houtopslag (NEN 6058 / Infomil) moet een dakopening over de "
                                "gehele stapel (brandruimte : \"F\") worden ingevoerd";
    struct Case {
        const char* versie;
        bool dakopening; // a burning roof opening exists
        int facades;
        bool semi, semidicht;
        bool melding;
    } const cases[] = {
        {"NEN6058", false, 4, false, false, true},   {"NEN6058", true, 4, false, false, false},
        {"INFOMIL_NC", true, 3, false, false, true}, {"NEN6058_COMPACT", true, 4, true, true, true},
        {"NEN6058", true, 4, true, false, false},    {"NEN6068_2011", false, 4, false, false, false},
    };
    for (const Case& c : cases) {
        ClearReports();
        nropeningen = 0;
        AddOpening("raam", "F_1").brandend = true;
        if (c.dakopening) {
            // A roof opening that does not burn is passed over.
            AddOpening("d0", "D").dakopening = true;
            TOpening& d = AddOpening("d", "D");
            d.dakopening = true;
            d.brandend = true;
            d.AantalGevels = c.facades;
            d.semiopening = c.semi;
        }
        rekenopties.versie = c.versie;
        rekenopties.semidicht = c.semidicht;
        CheckDakopening6058(f);
        SCOPED_TRACE(std::string(c.versie) + " " + std::to_string(c.facades));
        if (!c.melding) {
            EXPECT_TRUE(Lines().empty());
            EXPECT_EQ(Flags(), geen);
            continue;
        }
        EXPECT_EQ(Lines(), std::vector<std::string>{melding});
        EXPECT_EQ(Flags(), fout);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].opening, c.dakopening ? 3 : 0);
        EXPECT_EQ(fouten[1].brandruimte, f);
    }
    ClearReports();
    rekenopties.versie = "NEN6058";
    CheckDakopening6058(0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(RoofOpeningChecks, TestedFlameCornersPerFlameKind) {
    struct Case {
        const char* versie;
        int jaartal;
        double balkon, overstek;
        int rechts, links;
    } const cases[] = {
        // Under 0.2 m the top of a window flame; from 0.2 m on the top of the tail at its face nearest the facade.
        {"NEN6068_2020", 2020, 0.0, 0.1, 13, 4},
        {"NEN6068_2020", 2020, 0.0, 1.0, 19, 7},
        {"NEN6068_2011", 2011, 0.1, 0.0, 13, 4},
        {"NEN6068_2011", 2011, 1.0, 0.0, 22, 8},
        {"NEN6068_2011", 2011, 0.0, 0.1, 13, 4},
        {"NEN6068_2011", 2011, 0.0, 1.0, 16, 6},
        {"NEN6068_2011", 2011, 0.0, 0.0, 13, 4},
        {"NEN6068_2020", 2020, 0.0, 0.0, 13, 4},
        // The forced-draught flame: the widened top corners of its far end.
        {"EC2F", 2007, 0.0, 0.0, 9, 6},
        {"EC2G", 2007, 0.0, 0.0, 9, 6},
    };
    const TVectorj onder{5.0, 5.0, 1.0};   // under A, also when pushed out 1.05 m
    const TVectorj buiten{5.0, 5.0, 20.0}; // in front of A
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Model();
        rekenopties.versie = c.versie;
        rekenopties.jaartal = c.jaartal;
        o.balkon = c.balkon;
        o.overstek = c.overstek;
        SCOPED_TRACE(std::string(c.versie) + " " + std::to_string(c.balkon) + " " + std::to_string(c.overstek));
        int rechts = 0, links = 0;
        OnderBrandruimteTestpunten(1, rechts, links);
        EXPECT_EQ(rechts, c.rechts);
        EXPECT_EQ(links, c.links);
        // Every other corner under A: no finding. The right or the left corner under A: a finding.
        for (int k = 1; k <= 36; ++k)
            o.hoekpunten[k].punt = (k == c.rechts || k == c.links) ? buiten : onder;
        CheckOpeningOnderBrandruimte("F");
        EXPECT_TRUE(Lines().empty());
        for (int k : {c.rechts, c.links}) {
            ClearReports();
            for (int j = 1; j <= 36; ++j)
                o.hoekpunten[j].punt = j == k ? onder : buiten;
            CheckOpeningOnderBrandruimte("F");
            EXPECT_EQ(Lines(), std::vector<std::string>{Onder("w", "A")}) << k;
        }
    }
}

TEST_F(RoofOpeningChecks, FlameTailsUnderTheCompartmentAbove) {
    struct Case {
        const char* versie;
        int jaartal;
        double balkon, overstek;
        void (*bouw)(int, TOpening&);
    } const cases[] = {
        {"NEN6068_2011", 2011, 1.0, 0.0, MaakVlamBalkon},
        {"NEN6068_2011", 2011, 0.0, 1.0, MaakVlamOverstek},
        {"NEN6068_2020", 2020, 0.0, 1.0, MaakVlamOverstek2020},
    };
    for (const Case& c : cases) {
        Fresh();
        TOpening& o = Model();
        rekenopties.versie = c.versie;
        rekenopties.jaartal = c.jaartal;
        o.balkon = c.balkon;
        o.overstek = c.overstek;
        o.nfrac = 0.5;
        c.bouw(F, o);
        SCOPED_TRACE(c.versie + std::string(c.balkon > 0.0 ? " balkon" : " overstek"));
        CheckOpeningOnderBrandruimte("F");
        EXPECT_EQ(Lines(), std::vector<std::string>{Onder("w", "A")});
        EXPECT_EQ(Flags(), fout);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].opening, 1);
        EXPECT_EQ(fouten[1].brandruimte, F);
    }
}

TEST_F(RoofOpeningChecks, CompartmentBelowWinterGardenAndUnburntOpeningAreExempt) {
    // A balcony flame of the earlier editions. A floor below the fire compartment's floor: not above the fire.
    const auto eerder = [] {
        rekenopties.versie = "NEN6068_2011";
        rekenopties.jaartal = 2011;
    };
    eerder();
    TOpening& o = Model(-1.0);
    o.balkon = 1.0;
    MaakVlamBalkon(F, o);
    CheckOpeningOnderBrandruimte("F");
    EXPECT_TRUE(Lines().empty());

    // The tail tops, pushed out to Z 1.05 at X 2 and 4, lie in a winter garden of A; an input error found earlier
    // stays set.
    Fresh();
    eerder();
    TOpening& p = Model();
    p.balkon = 1.0;
    MaakVlamBalkon(F, p);
    const int tuin = Room("A#tuin", Rect(1.0, 3.5, 4.0, 3.0), 3.3, 3.0, "patio");
    brandruimtes[A].wintertuinen = {0, tuin};
    brandruimtes[A].nrWintertuinen = 1;
    ernstfout = true;
    CheckOpeningOnderBrandruimte("F");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(ernstfout);
    // Without the garden the finding is made.
    brandruimtes[A].nrWintertuinen = 0;
    CheckOpeningOnderBrandruimte("F");
    EXPECT_EQ(Lines(), std::vector<std::string>{Onder("w", "A")});

    // An opening that does not burn in this fire has no flame to test.
    ClearReports();
    p.brandend = false;
    CheckOpeningOnderBrandruimte("F");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(RoofOpeningChecks, RoofOpeningFlameTopUnderACompartment) {
    Model();
    TOpening& d = AddOpening("d", "D");
    d.dakopening = true;
    d.b_index = F;
    d.posarr = {{}, {5.0, 3.3, -5.0}, {6.0, 3.3, -5.0}, {6.0, 3.3, -6.0}};
    d.AantalGevels = 3;
    d.Zi = 2.0;
    CheckDakopeningOnderBrandruimte("F");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Dakopening d ligt onder brandruimte A dat is niet toegestaan!"});
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, 2);
    EXPECT_EQ(fouten[1].brandruimte, F);
    EXPECT_EQ(Flags(), fout);

    // A flame top level with A's floor, an outline of fewer than three points, or an open outline of the roof
    // opening's own compartment: no finding.
    struct Case {
        double Zi;
        int punten;
        bool gesloten;
    } const cases[] = {{0.0, 3, true}, {2.0, 2, true}, {2.0, 3, false}};
    for (const Case& c : cases) {
        ClearReports();
        d.Zi = c.Zi;
        d.AantalGevels = c.punten;
        brandruimtes[F].gesloten = c.gesloten;
        CheckDakopeningOnderBrandruimte("F");
        EXPECT_TRUE(Lines().empty()) << c.Zi << " " << c.punten << " " << c.gesloten;
    }
}

} // namespace
} // namespace qvtest
