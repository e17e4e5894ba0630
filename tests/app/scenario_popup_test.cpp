// The scenario grid's popup menu: its items in order, numbering and repeating down a column, halving the distance,
// aligning on the plot boundary, and the refusals that leave the grid as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/undo.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;
using qvtest::Cells;

// Each test fills a few scenario rows, selects a range, clicks a menu item and reads the cells
// back as text. Comparing text shows more than the value: a command that calculates writes three
// decimals, so an untouched "10" differs from a rewritten "10.000". Refusals are read from the
// last message the headless front end received. The undo tests rely on the input steps that the
// fixture and the commands store.
class ScenarioPopup : public qvtest::GridsTest {
protected:
    // One input step is stored after the grids are set up and before a test fills its rows.
    void SetUp() override {
        GridsTest::SetUp();
        BewaarInvoerStap(false);
    }
    // Both ends are included: Kolom(6, 1, 2) gives rows 1 and 2 of column 6.
    std::vector<std::string> Kolom(int col, int van, int tot) {
        std::vector<std::string> r;
        for (int i = van; i <= tot; ++i)
            r.push_back(Scenarios().cell(col, i));
        return r;
    }
    // Gives an empty text when no message has been shown.
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    // A scenario row with its offsets right (column 4), back (6) and angle (7).
    void Rij(int r, const std::string& rechts, const std::string& terug, const std::string& hoek,
             const std::string& nr = "s") {
        // The list starts at column 0, so the empty text between `rechts` and `terug` is column 5.
        // Every row gets compartment "K" and a position; tests that need a row without one of them
        // empty that cell afterwards.
        Scenario(r, {nr, "K", "o1", "Linksboven", rechts, "", terug, hoek});
    }
    ui::StringGrid& G() { return Scenarios(); }
    // Holds the decimal point for as long as the test object lives, so "5.000" is read and written
    // alike under any system setting.
    os::ScopedDecimalSeparator punt_{'.'};
};

TEST_F(ScenarioPopup, ItemsInOrderAndOpenedFromTheGrid) {
    std::vector<std::string> captions;
    for (int i = 0; i < Form1->PopupMenu1.count(); ++i)
        captions.push_back(Form1->PopupMenu1.item(i)->caption());
    const std::string s = "-----------------------------";
    EXPECT_EQ(captions, (std::vector<std::string>{"Ongedaan maken (Ctrl_Z)", "Opnieuw (Ctrl-Y)", s, "Knippen (Ctrl-X)",
                                                  "Copieren (Ctrl-C)", "Plakken (Ctrl-V)", "Plakken (invoegen)", s,
                                                  "oplopend nummeren", "Sorteer scenario's (naam)",
                                                  "Sorteer scenario's (resultaat)", "Sorteer scenario's (commentaar)",
                                                  s, "herhaal afstand", "halve afstand", "uitlijnen erfgrens", s,
                                                  "view observatiepunt 3D"}));
    EXPECT_EQ(G().popupMenu(), &Form1->PopupMenu1);
}

TEST_F(ScenarioPopup, HalveDistance) {
    struct Geval {
        Cells in;  // R, T, H
        Cells uit; // R, T, H after
    };
    // At 180 and 0 degrees only T halves, from 10 to 5. At 90 degrees the point also shifts
    // sideways: R goes from 2 to 2 + 5 = 7 and the angle to 135, halfway between 90 and 180. An
    // empty angle counts as 0 and is written back as "0.000".
    const Geval gevallen[] = {
        {{"2", "10", "180"}, {"2.000", "5.000", "180.000"}},
        {{"2", "10", "0"}, {"2.000", "5.000", "0.000"}},
        {{"2", "10", ""}, {"2.000", "5.000", "0.000"}},
        {{"2", "10", "90"}, {"7.000", "5.000", "135.000"}},
    };
    for (const Geval& g : gevallen) {
        Rij(1, g.in[0], g.in[1], g.in[2]);
        G().setSelection({4, 1, 4, 1});
        Form1->halveafstand1.click();
        EXPECT_EQ((Cells{G().cell(4, 1), G().cell(6, 1), G().cell(7, 1)}), g.uit) << g.in[2];
    }
}

// Row 1 could be halved by itself, but the "x" in row 2 refuses the whole command. Row 1 must then
// hold its original texts "10" and "2", not "5.000" and "2.000".
TEST_F(ScenarioPopup, HalveDistanceRefusedPutsEveryRowBack) {
    Rij(1, "2", "10", "180");
    Rij(2, "2", "x", "180");
    G().setSelection({4, 1, 4, 2});
    Form1->halveafstand1.click();
    EXPECT_EQ(Melding(), "De kolom bevat niet-numerieke waarden: halveer afstand niet mogelijk....");
    EXPECT_EQ(G().cell(6, 1), "10");
    EXPECT_EQ(G().cell(4, 1), "2");
}

TEST_F(ScenarioPopup, AlignOnThePlotBoundary) {
    struct Geval {
        const char* t1;
        const char* t2;
        const char* uit;
    };
    // At 180 degrees the projection is X = -T. T = -4 and -6 give 4 and 6; the larger counts, so
    // both rows go to -6. T = 4 and 6 give negative projections, and both rows go to 0.
    const Geval gevallen[] = {{"-4", "-6", "-6.000"}, {"4", "6", "0.000"}};
    for (const Geval& g : gevallen) {
        Rij(1, "1", g.t1, "180", "s1");
        Rij(2, "2", g.t2, "180", "s2");
        G().setSelection({4, 1, 4, 2});
        Form1->uitlijnenerfgrens1.click();
        EXPECT_EQ(Kolom(6, 1, 2), (std::vector<std::string>{g.uit, g.uit})) << g.t1;
        EXPECT_EQ(Kolom(4, 1, 2), (std::vector<std::string>{"1.000", "2.000"})) << g.t1;
    }
}

// For row 1 at 150 degrees the shift is sqrt(3) = 1.732: R becomes 1.732 * 0.5 = 0.866 and T
// becomes -2 - 1.732 * 0.866 = -3.5. Row 2 already has the largest projection and stays. At 0
// degrees the projections are 2 and 4, so both rows end at 4.
TEST_F(ScenarioPopup, AlignMovesAlongTheObservedFacadesNormal) {
    struct Geval {
        const char* hoek;
        Cells terugIn; // rows 1 and 2, both with R = 0
        Cells rechts;  // after
        Cells terug;
    };
    // H = 0: the observed facade faces the other way, X = T. H = 150: phi = -30 degrees; row 1 moves by
    // m - X = 2 sqrt(3) - sqrt(3) along (sin phi, cos phi) until its projection equals row 2's.
    const Geval gevallen[] = {
        {"0", {"2", "4"}, {"0.000", "0.000"}, {"4.000", "4.000"}},
        {"150", {"-2", "-4"}, {"0.866", "0.000"}, {"-3.500", "-4.000"}},
    };
    for (const Geval& g : gevallen) {
        Rij(1, "0", g.terugIn[0], g.hoek, "s1");
        Rij(2, "0", g.terugIn[1], g.hoek, "s2");
        G().setSelection({4, 1, 4, 2});
        Form1->uitlijnenerfgrens1.click();
        EXPECT_EQ(Kolom(4, 1, 2), g.rechts) << g.hoek;
        EXPECT_EQ(Kolom(6, 1, 2), g.terug) << g.hoek;
    }
}

// The selection takes in row 2, which was never filled; its empty cells count as not numeric and
// refuse the command for row 1 as well.
TEST_F(ScenarioPopup, AlignReachingAnEmptyRowChangesNothing) {
    Rij(1, "1", "-4", "180", "s1");
    G().setSelection({4, 1, 4, 2});
    Form1->uitlijnenerfgrens1.click();
    EXPECT_EQ(Melding(), "De kolom bevat niet-numerieke waarden: uitlijnen erfgrens niet mogelijk....");
    EXPECT_EQ(G().cell(6, 1), "-4");
}

TEST_F(ScenarioPopup, RepeatDistanceSkipsRowsWithoutCompartment) {
    const Cells waarden = {"1", "3", "", "x", "y"};
    for (int r = 1; r <= 5; ++r)
        Rij(r, waarden[static_cast<size_t>(r - 1)], "", "");
    // Without a compartment row 3 is skipped and uses up no step. The distance 3 - 1 = 2 comes
    // from the first two rows, so row 4 gets 3 + 2 = 5 and row 5 gets 7, over the old "x" and "y".
    G().setCell(1, 3, "");
    G().setSelection({4, 1, 4, 5});
    Form1->herhaal1steafstand1.click();
    EXPECT_EQ(Kolom(4, 1, 5), (std::vector<std::string>{"1", "3", "", "5", "7"}));
    EXPECT_EQ(laatstegrid, "stringgrid0");
}

TEST_F(ScenarioPopup, NumberingSkipsRowsWithoutPosition) {
    Rij(1, "", "", "", "S12");
    Rij(2, "", "", "", "");
    Rij(3, "", "", "", "");
    // Row 2 loses its position, so it gets no number and the count goes on without a gap: S12,
    // then S13 in row 3.
    G().setCell(3, 2, "");
    G().setSelection({0, 1, 0, 3});
    const int stap = undopositie;
    Form1->oplopendnummeren1.click();
    EXPECT_EQ(Kolom(0, 1, 3), (std::vector<std::string>{"S12", "", "S13"}));
    // The undo position runs from 1 to 100 and then starts again: 7 is followed by 8, and 100 by
    // 1.
    EXPECT_EQ(undopositie, stap % 100 + 1);
}

TEST_F(ScenarioPopup, TwoColumnsRefusedForNumberingAndRepeating) {
    Rij(1, "1", "2", "180", "a");
    Rij(2, "3", "4", "180", "b");
    for (ui::MenuItem* item : {&Form1->oplopendnummeren1, &Form1->herhaal1steafstand1}) {
        // Columns 4 and 5 are selected again for each item, so both commands are refused on the
        // same range.
        G().setSelection({4, 1, 5, 2});
        item->click();
        EXPECT_EQ(Melding(), "selecteer range in 1 kolom!");
    }
    EXPECT_EQ(Kolom(4, 1, 2), (std::vector<std::string>{"1", "3"}));
}

TEST_F(ScenarioPopup, UndoThroughThePopupTakesBackAColumnCommand) {
    Rij(1, "2", "10", "180");
    // The filled row is stored as a step before the command runs, so the undo below returns to
    // this row and not to the grid without it.
    BewaarInvoerStap(true);
    G().setSelection({4, 1, 4, 1});
    Form1->halveafstand1.click();
    ASSERT_EQ(G().cell(6, 1), "5.000");
    // The column command stored the grid as it was before it changed it; that step is now the current one.
    Form1->Ongedaanmaken1.click();
    EXPECT_EQ(G().cell(6, 1), "10");
}

} // namespace
