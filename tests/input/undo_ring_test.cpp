// The undo ring: reset by a file read, wrapping after 100 steps, one step per edited cell, undo and redo with their
// refusals, rows restored without stale text, rows shared between steps, and the return to the current step.
#include <string>

#include <gtest/gtest.h>

#include "input/input_screen_fixture.h"
#include "input/undo.h"

namespace {

using namespace qv;

class UndoRing : public qvtest::InputScreenTest {};

TEST_F(UndoRing, AfterReadingAFileHundredStepsWrapAndLeaveNinetyNineUndos) {
    Form1->read_inputfile(std::string(QV_FIXTURES) + "/npr/model.npr", false);
    ASSERT_EQ(undopositie, 1);
    resultatenverouderd = false;
    HerstelInvoerStap();
    EXPECT_EQ(LastMessage(), "geen herstel (meer) mogelijk...");
    EXPECT_TRUE(resultatenverouderd);

    for (int i = 1; i <= 100; ++i) {
        Facades().setCell(1, 1, "g" + std::to_string(i));
        BewaarInvoerStap(true);
    }
    EXPECT_EQ(undopositie, 1);
    EXPECT_EQ(undooudste, 2);
    EXPECT_EQ(undonieuwste, 1);

    const int voor = Messages();
    for (int i = 0; i < 99; ++i)
        HerstelInvoerStap();
    EXPECT_EQ(Messages(), voor);
    EXPECT_EQ(Facades().cell(1, 1), "g1");
    HerstelInvoerStap();
    EXPECT_EQ(Messages(), voor + 1);
    EXPECT_EQ(LastMessage(), "geen herstel (meer) mogelijk...");
    EXPECT_EQ(Facades().cell(1, 1), "g1");
}

// Undo and redo change the grids away from what was saved: the model counts as changed; a refused one changes
// nothing.
TEST_F(UndoRing, UndoAndRedoMarkTheModelChanged) {
    Form1->read_inputfile(std::string(QV_FIXTURES) + "/npr/model.npr", false);
    ASSERT_FALSE(bestandgewijzigd);
    HerstelInvoerStap();
    EXPECT_FALSE(bestandgewijzigd);
    Facades().setCell(1, 1, "nieuw");
    BewaarInvoerStap(true);
    for (void (*stap)() : {HerstelInvoerStap, HerhaalInvoerStap}) {
        bestandgewijzigd = false; // as after a save
        stap();
        EXPECT_TRUE(bestandgewijzigd);
    }
    bestandgewijzigd = false;
    HerhaalInvoerStap();
    EXPECT_EQ(LastMessage(), "geen \"opnieuw\" bewerking beschikbaar");
    EXPECT_FALSE(bestandgewijzigd);
}

TEST_F(UndoRing, TypingThenLeavingACellIsOneStepAndMovingAloneNone) {
    BewaarInvoerStap(false);
    Type(Facades(), 2, 1, "1");
    Facades().userSetEditText(2, 1, "12");
    Facades().userSetEditText(2, 1, "123");
    EXPECT_EQ(undopositie, 1);
    Key(Facades(), ui::vk::Down);
    EXPECT_EQ(undopositie, 2);
    EXPECT_EQ(stapbron, "input");
    EXPECT_EQ(laatstegrid, "stringgrid2");
    EXPECT_TRUE(bestandgewijzigd);
    Key(Facades(), ui::vk::Down);
    Key(Facades(), ui::vk::Right);
    EXPECT_EQ(undopositie, 2);

    // Undo shows the text before the edit; redo the edit again, with one empty row more.
    const int rijen = Facades().rowCount();
    HerstelInvoerStap();
    EXPECT_EQ(Facades().cell(2, 1), "0");
    HerhaalInvoerStap();
    EXPECT_EQ(Facades().cell(2, 1), "123");
    EXPECT_EQ(Facades().rowCount(), rijen + 1);
    EXPECT_EQ(Facades().cell(1, rijen), "");
}

TEST_F(UndoRing, RedoWithoutUndoIsRefused) {
    BewaarInvoerStap(true);
    HerhaalInvoerStap();
    EXPECT_EQ(LastMessage(), "geen \"opnieuw\" bewerking beschikbaar");
    EXPECT_EQ(undopositie, 2);
}

TEST_F(UndoRing, UndoOfRemovedRowsRestoresThemAndLeavesNoTextBeyond) {
    Empty(Rooms(), 11);
    for (int r = 1; r <= 10; ++r)
        Row(Rooms(), r, {"R" + std::to_string(r)});
    BewaarInvoerStap(false);
    // Three rows more, then undo: the grid is back at 11 rows and grows again without the removed text.
    Rooms().setRowCount(14);
    Row(Rooms(), 13, {"weg"});
    BewaarInvoerStap(true);
    HerstelInvoerStap();
    EXPECT_EQ(Rooms().rowCount(), 11);
    Rooms().setRowCount(14);
    EXPECT_EQ(Rooms().cell(1, 13), "");

    // Undo of a row delete gives back the grid as it was just before: its 14 rows, the last ones empty.
    Rooms().setFocus();
    Rooms().setSelection({1, 4, 1, 6});
    inputform->Verwijderen1Click();
    ASSERT_EQ(Rooms().rowCount(), 12);
    EXPECT_EQ(Rooms().cell(1, 4), "R7");
    HerstelInvoerStap();
    EXPECT_EQ(Rooms().rowCount(), 14);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(Rooms().cell(1, r), "R" + std::to_string(r)) << r;
    for (int r = 11; r <= 13; ++r)
        EXPECT_EQ(Rooms().cell(1, r), "") << r;
}

TEST_F(UndoRing, StepsShareTheRowsThatDidNotChange) {
    Empty(Rooms(), 50);
    for (int r = 1; r < 50; ++r)
        Row(Rooms(), r, {"R" + std::to_string(r), "1", "2"});
    BewaarInvoerStap(false);
    Rooms().setCell(4, 7, "9");
    BewaarInvoerStap(true);
    const Tgridsnapshot& oud = undobrandruimtegrid[1];
    const Tgridsnapshot& nieuw = undobrandruimtegrid[2];
    ASSERT_EQ(oud.size(), nieuw.size());
    int gedeeld = 0;
    for (size_t i = 1; i < nieuw.size(); ++i)
        gedeeld += oud.row(i) == nieuw.row(i) ? 1 : 0;
    EXPECT_EQ(gedeeld, static_cast<int>(nieuw.size()) - 2); // every row but grid row 7
    EXPECT_NE(oud.row(8), nieuw.row(8));
    EXPECT_EQ(nieuw[8][5], "9");
    EXPECT_EQ(oud[8][5], "");
}

TEST_F(UndoRing, RestoringTheCurrentStepPutsTheGridsBackWithoutMoving) {
    BewaarInvoerStap(true);
    const int positie = undopositie;
    Facades().setCell(1, 2, "half");
    Facades().setRowCount(Facades().rowCount() + 3);
    Rooms().setCell(1, 1, "X");
    HerstelHuidigeInvoerStap();
    EXPECT_EQ(Facades().cell(1, 2), "gevel2");
    EXPECT_EQ(Rooms().cell(1, 1), "BC1");
    EXPECT_EQ(undopositie, positie);
    EXPECT_EQ(Messages(), 0);
    EXPECT_EQ(Facades().rowCount(), static_cast<int>(undogevelgrid[static_cast<size_t>(positie)].size()) - 2);
}

TEST_F(UndoRing, UndoAfterAScenarioEditGivesTheScenarioGridTheFocus) {
    BewaarInvoerStap(false);
    Form1->StringGrid0.setCell(1, 1, "BC1");
    laatstegrid = "stringgrid0";
    BewaarInvoerStap(true);
    Form1->Edit13.setFocus();
    HerstelInvoerStap();
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "");
    EXPECT_EQ(Form1->activeControl(), &Form1->StringGrid0);
}

} // namespace
