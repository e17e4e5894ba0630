// Burning openings of a compartment: both bottom corners in the floor plan, the reports of openings partly inside,
// outside their facade or wider than the facade part that bounds the room, and the two burning-opening lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/fire_fixture.h"
#include "check/burningopenings.h"
#include "check/openingplacement.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

// Builds a room with windows, prepares the fire and lets VerzamelBrandendeOpeningen collect the
// openings that burn. The tests then compare the marks on the openings, the two lists and the
// reported errors. The first list is rebuilt for each compartment, while the second gathers
// flaming openings over successive calls until it is cleared. PrepareFire comes after the windows
// are added and before the collection. Most tests about a rejected window add a second one that
// does burn, since a room without any burning opening raises an error of its own.
class BurningOpenings : public FireTest {
protected:
    // A 10 x 10 m compartment, its facade ring K_1 (0,0)-(10,0), K_2, K_3, K_4.
    int Room(const std::string& naam = "K", double x0 = 0.0) {
        // Shifting the ring along x lets a test place two rooms apart: with x0 = 20 the second
        // covers x = 20 to 30 and shares no wall with the first.
        std::vector<PlanPoint> ring = SquareCcw(10.0);
        for (PlanPoint& p : ring)
            p.x += x0;
        return AddRingCompartment(naam, ring, 0.0, 3.0);
    }
    // Positions run from 1 to 4 in the order of the ring, so position 1 is the wall from (0,0) to
    // (10,0).
    static int Gevel(int b, int pos) { return brandruimtes[b].blokgevels[pos]; }
    // Entry 0 is unused, and the counter, not the vector size, says where the list ends.
    static std::vector<int> List() {
        return {brandendeopeningen.begin() + 1, brandendeopeningen.begin() + 1 + nrbrandendeopeningen};
    }
    static std::vector<int> List2() {
        return {brandendeopeningen2.begin() + 1, brandendeopeningen2.begin() + 1 + nrbrandendeopeningen2};
    }
};

TEST_F(BurningOpenings, WindowWithOneBottomCornerInsideIsReportedAndDoesNotBurn) {
    const int k = Room();
    // This window burns, which keeps the error for a room without burning openings out of the
    // count of one below.
    const int goed = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    const int deels = AddWindow("W2", Gevel(k, 1), k, 9.0, 0.5, 2.0, 1.5); // right corner 1 m past the corner
    PrepareFire("K");
    VerzamelBrandendeOpeningen(k);
    EXPECT_TRUE(openingen[goed].brandend);
    EXPECT_FALSE(openingen[deels].brandend);
    EXPECT_EQ(List(), std::vector<int>{goed});
    // Partly off its facade's wall section too: the one line of that fault, with the opening, facade and room.
    const std::string tekst = "Opening W2 valt (gedeeltelijk) buiten gevel K_1van brandruimte K";
    EXPECT_EQ(Lines(), std::vector<std::string>{tekst});
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, tekst);
    EXPECT_EQ(fouten[1].opening, deels);
    EXPECT_EQ(fouten[1].gevel, Gevel(k, 1));
    EXPECT_EQ(fouten[1].brandruimte, k);
    EXPECT_EQ(Flags(), buitennorm);
}

TEST_F(BurningOpenings, WindowOutsideItsFacadeIsReported) {
    const int k = Room();
    AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    // Spans -3 to -2 m along the wall, so both bottom corners lie before its start.
    const int buiten = AddWindow("W2", Gevel(k, 1), k, -3.0, 0.5, 1.0, 1.5);
    PrepareFire("K");
    VerzamelBrandendeOpeningen(k);
    EXPECT_FALSE(openingen[buiten].brandend);
    const std::string tekst = "Opening W2 valt (gedeeltelijk) buiten gevel K_1van brandruimte K";
    EXPECT_EQ(Lines(), std::vector<std::string>{tekst});
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].opening, buiten);
    EXPECT_EQ(fouten[1].gevel, Gevel(k, 1));
    EXPECT_EQ(fouten[1].brandruimte, k);
    EXPECT_EQ(Flags(), buitennorm);
    // The check of the openings within their facade, which runs later in a run, adds no second line.
    CheckOpeningenBinnenGevel(k);
    EXPECT_EQ(Lines(), std::vector<std::string>{tekst});
}

TEST_F(BurningOpenings, NarrowOrLowWindowsAreSkippedFrom0_02001) {
    struct Geval {
        double breed, hoog;
        bool telt;
    };
    // The bound is strict and holds for width and height separately: exactly 0.02 is skipped,
    // 0.02001 counts.
    const Geval gevallen[] = {{0.02, 1.5, false}, {0.02001, 1.5, true}, {1.0, 0.02, false}, {1.0, 0.02001, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.breed) + " x " + std::to_string(g.hoog));
        // SetUp runs once per test, not once per case, so the loop has to empty the model itself.
        Reset();
        const int k = Room();
        // Added before W2, so it has the lower number and comes first in the expected list. It
        // also keeps the room burning when W2 is skipped.
        const int ander = AddWindow("W1", Gevel(k, 2), k, 2.0, 0.5, 2.0, 1.5);
        const int w = AddWindow("W2", Gevel(k, 1), k, 2.0, 0.5, g.breed, g.hoog);
        PrepareFire("K");
        openingen[w].brandend = true; // a skipped opening keeps its mark as it was
        VerzamelBrandendeOpeningen(k);
        EXPECT_EQ(List(), (g.telt ? std::vector<int>{ander, w} : std::vector<int>{ander}));
        EXPECT_TRUE(openingen[w].brandend);
        // A window that is too small is passed over silently as long as another one burns.
        EXPECT_EQ(nrfouten, 0);
    }
}

TEST_F(BurningOpenings, SemiOpenRules) {
    struct Geval {
        bool semidicht, semiopening, achterSemi, brandt;
    };
    // Without semidicht the openings behind a semi-open one drop out; with it the semi-open ones
    // themselves do. So exactly one of the two layers burns in either setting.
    const Geval gevallen[] = {{false, false, false, true},
                              {false, true, false, true},
                              {false, false, true, false},
                              {true, true, false, false},
                              {true, false, true, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.semidicht) + std::to_string(g.semiopening) + std::to_string(g.achterSemi));
        Reset();
        SelectNormVersion("NEN6068_2020", g.semidicht);
        const int k = Room();
        AddWindow("W1", Gevel(k, 2), k, 2.0, 0.5, 2.0, 1.5);
        const int w = AddWindow("W2", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
        openingen[w].semiopening = g.semiopening;
        openingen[w].AchterSemi = g.achterSemi;
        PrepareFire("K");
        VerzamelBrandendeOpeningen(k);
        EXPECT_EQ(openingen[w].brandend, g.brandt);
        // W1 burns in every case, so the count is 2 with W2 and 1 without it.
        EXPECT_EQ(nrbrandendeopeningen, g.brandt ? 2 : 1);
    }
}

TEST_F(BurningOpenings, WindowWiderThanTheActivePartOfItsFacade) {
    // The south facade runs from x = -2 to 12; the room's walls meet it at 0 and 10.
    const int s = AddFacade("S", -2.0, 0.0, 12.0, 0.0, 3.0);
    const int e = AddFacade("E", 10.0, 0.0, 10.0, -10.0, 3.0);
    const int n = AddFacade("N", 10.0, -10.0, 0.0, -10.0, 3.0);
    const int w = AddFacade("W", 0.0, -10.0, 0.0, 0.0, 3.0);
    const int k = AddCompartment("K", {s, e, n, w}, 0.0, 3.0);
    AddWindow("W1", e, k, 2.0, 0.5, 2.0, 1.5);
    // Starts 1 m from the facade's corner at x = -2 and so runs from x = -1 to 11. That fits
    // within the 14 m facade but sticks out 1 m on both sides of the 10 m that bound the room,
    // which sets this case apart from a window outside its facade.
    const int breed = AddWindow("W2", s, k, 1.0, 0.5, 12.0, 1.5);
    PrepareFire("K");
    VerzamelBrandendeOpeningen(k);
    EXPECT_FALSE(openingen[breed].brandend);
    // This fault goes only into the error table; no text line is written for it.
    EXPECT_TRUE(Lines().empty());
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, "Opening W2 is breder dan het actieve deel van gevel S waarschijnlijk valt zijkant "
                               "gevelopening samen met zijkant gevel. Pas positie (re) of breedte gevelopening aan");
    EXPECT_EQ(fouten[1].opening, breed);
    EXPECT_EQ(fouten[1].gevel, s);
    EXPECT_EQ(fouten[1].brandruimte, k);
    EXPECT_EQ(Flags(), buitennorm);
}

// A compartment in which no opening burns is an input error whose line names what the collection met: each cause
// with the windows it concerns, and what to change when there is one cause.
TEST_F(BurningOpenings, NoBurningOpeningIsAnInputErrorThatNamesTheCause) {
    const std::string begin = "Geen brandende opening gevonden in ruimte K: ";
    // The strip left nothing of the window, as the conversion leaves it: 0.001 m high and not flaming.
    const auto dicht = [](int w) {
        openingen[w].brandwerend = openingen[w].gridhoogte;
        openingen[w].hi = 0.001;
        openingen[w].flaming = false;
    };
    // Each case gives a name, a function that adds the windows to a fresh room, and the full error
    // text expected. The advice at the end of the text depends on the cause; with mixed causes it
    // becomes the general "Pas model aan".
    const struct {
        const char* wat;
        std::function<void(int)> zet; // given the compartment
        std::string regel;
    } gevallen[] = {
        {"no window at all", [](int) {},
         begin + "de ruimte heeft geen openingen. Koppel een gevelopening aan de ruimte"},
        {"every window closed by its strip",
         [&](int k) {
             dicht(AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5));
             dicht(AddWindow("W2", Gevel(k, 2), k, 2.0, 0.5, 2.0, 1.5));
         },
         begin + "openingen W1, W2 zijn dicht door hun brandwerende strook. Pas brandw/dicht aan"},
        {"a window outside the compartment", [](int k) { AddWindow("W1", Gevel(k, 1), k, -3.0, 0.5, 1.0, 1.5); },
         begin + "opening W1 ligt buiten de ruimte. Pas positie (re) van opening of gevels van ruimte aan"},
        {"a window on a facade the compartment is not linked to",
         [](int k) { AddWindow("W1", AddFacade("F", 0.0, 20.0, 10.0, 20.0, 3.0), k, 2.0, 0.5, 2.0, 1.5); },
         begin + "opening W1 zit niet in een gekoppelde gevel van de ruimte. Koppel gevel aan ruimte"},
        {"a window smaller than 2 cm without a strip",
         [](int k) { AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 0.02); },
         begin + "opening W1 is smaller of lager dan 2 cm. Pas breedte of hoogte opening aan"},
        {"a window behind a semi-open opening",
         [](int k) { openingen[AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5)].AchterSemi = true; },
         begin + "opening W1 ligt achter een semi-open opening. Pas model aan"},
        {"causes mixed",
         [&](int k) {
             dicht(AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5));
             // Starts at 20 m on a wall of 10 m, so it lies wholly outside the room while W1 is
             // closed by its strip: two causes in one line.
             AddWindow("W2", Gevel(k, 3), k, 20.0, 0.5, 1.0, 1.5);
         },
         begin + "opening W1 is dicht door de brandwerende strook; opening W2 ligt buiten de ruimte. Pas model aan"},
        {"ten windows named and the rest counted",
         [&](int k) {
             // The position 1 + i % 4 spreads the twelve windows over the four walls: i = 1 goes
             // to wall 2, i = 4 to wall 1. The text must still follow the order of adding, not the
             // walls, and stop after ten names.
             for (int i = 1; i <= 12; ++i)
                 dicht(AddWindow("W" + std::to_string(i), Gevel(k, 1 + i % 4), k, 2.0, 0.5, 2.0, 1.5));
         },
         begin + "openingen W1, W2, W3, W4, W5, W6, W7, W8, W9, W10 en 2 andere zijn dicht door hun brandwerende "
                 "strook. Pas brandw/dicht aan"},
    };
    bool eerste = true;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // SetUp has already prepared the model for the first case.
        if (!eerste) Reset();
        eerste = false;
        const int k = Room();
        g.zet(k);
        PrepareFire("K");
        VerzamelBrandendeOpeningen(k);
        EXPECT_EQ(nrbrandendeopeningen, 0);
        ASSERT_GE(nrfouten, 1);
        // The error about the room comes last. A window may have been reported before it, so the
        // number of errors is only bounded from below.
        EXPECT_EQ(fouten[nrfouten].tekst, g.regel);
        EXPECT_EQ(fouten[nrfouten].brandruimte, k);
        // Unlike a single rejected window, a room in which nothing burns counts as a serious
        // error.
        EXPECT_TRUE(ernstfout);
    }
}

TEST_F(BurningOpenings, VideCollectsNothing) {
    const int v = AddRingCompartment("K#V", SquareCcw(4.0), 0.0, 3.0, 0.0, "vide");
    AddWindow("W1", brandruimtes[v].blokgevels[1], v, 1.0, 0.5, 2.0, 1.5, "K");
    PrepareFire("K#V");
    // Leftovers of an earlier collection: the first count must go to 0, while the second list with
    // opening 7 must stay as it is.
    nrbrandendeopeningen = 3;
    brandendeopeningen2 = {0, 7};
    nrbrandendeopeningen2 = 1;
    VerzamelBrandendeOpeningen(v);
    EXPECT_EQ(nrbrandendeopeningen, 0);
    EXPECT_EQ(List2(), std::vector<int>{7});
    // Nothing burns here either, yet a vide is exempt from the error that other rooms get in that
    // case.
    EXPECT_EQ(nrfouten, 0);
    EXPECT_EQ(Flags(), geen);
}

TEST_F(BurningOpenings, TwoCompartmentsOfOneFireCollectedInTurn) {
    const int k = Room("K");
    const int l = Room("L", 20.0);
    // The shared alias joins both rooms in one fire, so PrepareFire("G") covers them together.
    brandruimtes[k].alias = "G";
    brandruimtes[l].alias = "G";
    const int k1 = AddWindow("K1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    const int k2 = AddWindow("K2", Gevel(k, 2), k, 2.0, 0.5, 2.0, 1.5);
    const int l1 = AddWindow("L1", Gevel(l, 1), l, 2.0, 0.5, 2.0, 1.5);
    const int l2 = AddWindow("L2", Gevel(l, 3), l, 2.0, 0.5, 2.0, 1.5);
    PrepareFire("G");
    // K2 is left out on purpose: it burns and enters the first list, but without flames it stays
    // out of the second.
    for (const int o : {k1, l1, l2})
        openingen[o].flaming = true;
    VerzamelBrandendeOpeningen(k);
    EXPECT_EQ(List(), (std::vector<int>{k1, k2}));
    VerzamelBrandendeOpeningen(l);
    // The first list holds only the openings of L now; those of K have been replaced.
    EXPECT_EQ(List(), (std::vector<int>{l1, l2}));
    // The second list keeps K1 from the previous call and adds L1 and L2 behind it.
    EXPECT_EQ(List2(), (std::vector<int>{k1, l1, l2}));
    EXPECT_EQ(nrfouten, 0);
}

TEST_F(BurningOpenings, SecondListKeepsTheSizeOfWhatItHolds) {
    const int k = Room();
    for (int i = 0; i < 4; ++i)
        openingen[AddWindow("W" + std::to_string(i), Gevel(k, i + 1), k, 2.0, 0.5, 2.0, 1.5)].flaming = true;
    PrepareFire("K");
    // Every 3D update clears the lists and collects again: the list must not grow with the session.
    for (int keer = 0; keer < 50; ++keer) {
        WisBrandendeOpeningen();
        // Clearing also removes the flaming marks, so they are set again each round; without them
        // the second list would stay empty. Numbers 1 to 4 are the only openings in the model.
        for (int o = 1; o <= 4; ++o)
            openingen[o].flaming = true;
        VerzamelBrandendeOpeningen(k);
    }
    EXPECT_EQ(nrbrandendeopeningen2, 4);
    // Four openings plus the unused entry 0, the same after 50 rounds as after one.
    EXPECT_EQ(brandendeopeningen2.size(), 5u);
    // Collected again without clearing: it holds both collections, and no more room than that.
    VerzamelBrandendeOpeningen(k);
    // Openings already in the list are not filtered out, so each of the four now appears twice. A
    // caller that wants each one once has to clear first.
    EXPECT_EQ(nrbrandendeopeningen2, 8);
    EXPECT_EQ(brandendeopeningen2.size(), 9u);
}

} // namespace
} // namespace qvtest
