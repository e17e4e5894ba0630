// The flame distance check: the depth of the free box per edition and kind, the facades it reaches and those it
// does not, the box above a balcony, the openings that take part, and facades or windows without height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/vlamafstand.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"

namespace qvtest {
namespace {

using namespace qv;

const std::vector<bool> waarschuwingEnBuitennorm{true, true, false};

class FlameDistanceCheck : public CheckTest {
protected:
    // Facade W from (0, 0) to (10, 0) facing +Z, compartment K of 3 m behind it, and window o1 of 2 x 1.5 m at 4 m
    // along W and 0.5 m up, flaming with a flame of 1 m height and 1 m projection.
    void SetUp() override {
        CheckTest::SetUp();
        SelectNormVersion("NEN6068_2001", false);
        AddFacade("W", 0.0, 0.0, 10.0, 0.0, 3.0);
        AddCompartment("K", {1}, 0.0, 3.0);
        Raam("o1", 4.0);
    }

    static TOpening& Raam(const std::string& naam, double rechts, const std::string& b_name = "K") {
        TOpening& o = AddOpening(naam, "W");
        o.b_name = b_name;
        o.flaming = true;
        o.rechts = rechts;
        o.breed = 2.0;
        o.omhoog = 0.5;
        o.hoogte = 1.5;
        o.hi = 1.5;
        o.LO = {rechts, 0.5, 0.0};
        o.RO = {rechts + 2.0, 0.5, 0.0};
        o.LB = {rechts, 2.0, 0.0};
        o.RB = {rechts + 2.0, 2.0, 0.0};
        o.normaal = {0.0, 0.0, 1.0};
        o.Zi = 1.0;
        o.Pvi = 1.0;
        return o;
    }
    // A facade parallel to W at distance z in front of it, 20 m wide (5 m past W at both ends).
    static int Tegenover(double z, double omhoog = 0.0, double hoogte = 3.0, const std::string& naam = "P") {
        return AddFacade(naam, 15.0, z, -5.0, z, hoogte, omhoog);
    }
    static std::string Melding(const std::string& opening, const std::string& gevel, const std::string& D) {
        return "Afstand tussen opening " + opening + " en gevel " + gevel + " is te klein voor vlamafmetingen (<  " +
               D + " [m] )";
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> uit;
        for (int i = 1; i <= nrfouten; ++i)
            uit.push_back(fouten[i].tekst);
        return uit;
    }
};

TEST_F(FlameDistanceCheck, ParallelFacadeJustInsideTheBoxIsReported) {
    const int p = Tegenover(5.005);
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(Flags(), waarschuwingEnBuitennorm);
    ASSERT_EQ(Meldingen(), std::vector<std::string>{Melding("o1", "P", "5.0")});
    EXPECT_EQ(fouten[1].opening, 1);
    EXPECT_EQ(fouten[1].gevel, p);
    EXPECT_EQ(fouten[1].brandruimte, 0);
    EXPECT_TRUE(Lines().empty());

    // Checked again: the table keeps one entry.
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 1);
}

TEST_F(FlameDistanceCheck, BoxDepthByEditionAndKind) {
    struct Case {
        const char* versie;
        const char* soort;
        double afstand;
        const char* melding; // empty: nothing reported
    } const cases[] = {
        {"NEN6068_2001", "brandruimte", 5.02, ""},
        {"NEN6060_OVERIG", "brandruimte", 2.0, ""},
        {"NEN6060_OVERIG", "brandruimte", 0.99, "1.0"},
        {"NEN6058", "brandruimte", 2.0, "5.0"},
        {"INFOMIL_C", "brandruimte", 4.99, "5.0"},
        {"INFOMIL_C", "brandruimte", 5.005, ""},
        // With the neutral plane: 3 x Pvi - 0.011 = 2.989 m.
        {"NEN6068_2016", "brandruimte", 2.99, "3.0"},
        {"NEN6068_2016", "brandruimte", 3.01, ""},
        {"NEN6068_2016", "industrie", 4.99, "(< 5 m) "},
        {"NEN6068_2016", "industrie", 5.005, ""},
        {"NEN6060_INDUSTRIE", "industrie", 2.0, ""},
    };
    for (const Case& c : cases) {
        ResetModel();
        ClearReports();
        SelectNormVersion(c.versie, false);
        AddFacade("W", 0.0, 0.0, 10.0, 0.0, 3.0);
        AddCompartment("K", {1}, 0.0, 3.0, c.soort);
        Raam("o1", 4.0);
        Tegenover(c.afstand);
        CheckVlamAfstandGevels(1);
        const std::string verwacht(c.melding);
        if (verwacht.empty()) {
            EXPECT_EQ(nrfouten, 0) << c.versie << " " << c.soort << " " << c.afstand;
            EXPECT_EQ(Flags(), geen) << c.versie << " " << c.afstand;
        } else if (verwacht[0] == '(') {
            EXPECT_EQ(Meldingen(),
                      std::vector<std::string>{"Afstand tussen opening o1 en gevel P is te klein (< 5 m ) "})
                << c.versie << " " << c.afstand;
        } else {
            EXPECT_EQ(Meldingen(), std::vector<std::string>{Melding("o1", "P", verwacht)})
                << c.versie << " " << c.afstand;
        }
    }
}

TEST_F(FlameDistanceCheck, DepthIsWrittenInTheUsersDecimalSeparator) {
    os::ScopedDecimalSeparator komma(',');
    Tegenover(3.0);
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Melding("o1", "P", "5,0")});
}

TEST_F(FlameDistanceCheck, OnlyFacadesWithinTheHeightOfWindowAndFlame) {
    struct Case {
        double omhoog, hoogte;
        bool gemeld;
    } const cases[] = {
        {3.1, 3.0, false},                      // above the window top (2 m) plus the flame (1 m)
        {2.9, 3.0, true},                       // within the flame
        {-3.0, 3.4, false},                     // ends below the window bottom (0.5 m)
        {-3.0, 3.6, true},   {1.0, 0.0, false}, // no height
        {1.0, 0.001, false},                    // no height beyond the 1 mm raise of its bottom
    };
    for (const Case& c : cases) {
        ClearReports();
        nrgevels = 1;
        Tegenover(3.0, c.omhoog, c.hoogte);
        CheckVlamAfstandGevels(1);
        EXPECT_EQ(nrfouten, c.gemeld ? 1 : 0) << c.omhoog << " " << c.hoogte;
    }
}

TEST_F(FlameDistanceCheck, OwnFacadeAndFacadesBesideTheBoxAreNotReported) {
    AddFacade("Naast", 10.0, 0.0, 20.0, 0.0, 3.0);    // in W's plane
    AddFacade("Hoek", 4.0, 0.0, 4.0, 5.0, 3.0);       // at right angles at the window's left edge
    AddFacade("HoekRechts", 6.0, 6.0, 6.0, 0.0, 3.0); // and at its right edge
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 0);
    const int binnen = AddFacade("Binnen", 4.5, 0.0, 4.5, 5.0, 3.0); // 0.5 m inside the window's width
    CheckVlamAfstandGevels(1);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].gevel, binnen);
}

TEST_F(FlameDistanceCheck, BalconyTestsTheFlameOnlyWhereItRisesPastTheBalcony) {
    // A facade from 2.5 m up, 1 m in front: out of the window's band, within its flame.
    Tegenover(1.0, 2.5, 3.0);
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 1);

    // A balcony of 0.5 m: the wall above the window plus the balcony is 3 - 0.5 - 1.5 + 0.5 = 1.5 m.
    ClearReports();
    openingen[1].balkon = 0.5;
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 0);

    // A flame of 4 m rises past it: a box of depth Pvi in front of the flame from the balcony's edge.
    openingen[1].Zi = 4.0;
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 1);
    // The same through an overhang given as a negative depth.
    ClearReports();
    openingen[1].balkon = 0.0;
    openingen[1].overstek = -0.5;
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 1);
}

TEST_F(FlameDistanceCheck, WhichOpeningsAreTested) {
    Tegenover(3.0);
    struct Case {
        const char* what;
        void (*zet)(TOpening&);
        bool gemeld;
    } const cases[] = {
        {"flaming window", [](TOpening&) {}, true},
        {"roof opening", [](TOpening& o) { o.dakopening = true; }, false},
        {"no name", [](TOpening& o) { o.name.clear(); }, false},
        {"not flaming", [](TOpening& o) { o.flaming = false; }, false},
        {"too low", [](TOpening& o) { o.hi = 0.01; }, false},
        {"just high enough", [](TOpening& o) { o.hi = 0.01001; }, true},
        {"other compartment", [](TOpening& o) { o.b_name = "L"; }, false},
        {"sub-compartment name", [](TOpening& o) { o.b_name = "K#2"; }, false},
        {"other case: the same name", [](TOpening& o) { o.b_name = "k"; }, true},
        {"no window height",
         [](TOpening& o) {
             o.LB = o.LO;
             o.RB = o.RO;
             o.Zi = 0.0;
         },
         false},
    };
    for (const Case& c : cases) {
        ClearReports();
        nropeningen = 0;
        Raam("o1", 4.0);
        c.zet(openingen[1]);
        CheckVlamAfstandGevels(1);
        EXPECT_EQ(nrfouten, c.gemeld ? 1 : 0) << c.what;
    }
}

TEST_F(FlameDistanceCheck, SubCompartmentsAndStoreyCompartments) {
    Tegenover(3.0);
    Raam("o2", 1.0, "X");
    // The main part of K#2 is K: o1 is tested, o2 of X is not.
    brandruimtes[1].naam = "K#2";
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Melding("o1", "P", "5.0")});
    // A storey compartment takes every flaming wall opening of the model.
    ClearReports();
    brandruimtes[1].soort = soortMeerlaags;
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{Melding("o1", "P", "5.0"), Melding("o2", "P", "5.0")}));
}

TEST_F(FlameDistanceCheck, NothingWhileAnInputErrorIsSet) {
    Tegenover(3.0);
    ernstfout = true;
    CheckVlamAfstandGevels(1);
    EXPECT_EQ(nrfouten, 0);
    EXPECT_EQ(Flags(), fout);
}

} // namespace
} // namespace qvtest
