// The search window opened from the input screen's "Bewerk" menu: replacing, adding and searching text in the
// selected cells of the active grid, each change one undo step, a search changing nothing.
#include <string>

#include "forms/zoekfrm.h"
#include "input/undo.h"
#include "input_screen_fixture.h"

namespace {

using namespace qv;

// Tests drive the shared window object zoekform either through Run or, where something must happen
// between opening and confirming, step by step on its controls. Either way the menu item and the
// window's own handlers do the work.
class SearchReplace : public qvtest::InputScreenTest {
protected:
    // Focuses the grid, selects the rectangle and opens the window through the menu item; then chooses the
    // operation, fills the fields and presses "Ok".
    static void Run(ui::StringGrid& g, ui::GridRect sel, const std::string& op, const std::string& oud,
                    const std::string& nieuw, bool geheel = false) {
        // The operation works on the active grid and its selection, so both must be set before the
        // menu item is clicked.
        g.setFocus();
        g.setSelection(sel);
        inputform->Zoekvervang1.click();
        // A failed ASSERT returns from Run only; the calling test goes on with its own checks.
        ASSERT_TRUE(zoekform->visible());
        // Opening the window fills the text fields from the selected cell, so the test's own texts
        // are written afterwards and replace those suggestions.
        zoekform->ComboBox1.userEditText(op);
        zoekform->Edit1.setText(oud);
        zoekform->Edit2.setText(nieuw);
        zoekform->CheckBox1.setChecked(geheel);
        zoekform->Button1.click();
    }
    // Puts the texts in column 1 from row 1 down, leaving row 0 free; three texts therefore need a
    // grid of four rows.
    static void Column(ui::StringGrid& g, const std::vector<std::string>& cellen) {
        Empty(g, static_cast<int>(cellen.size()) + 1);
        for (size_t i = 0; i < cellen.size(); ++i)
            g.setCell(1, static_cast<int>(i) + 1, cellen[i]);
    }
};

// One case of the table. voor and na run in parallel, one text per row, and must have the same
// length, since voor also sets the height of the selection.
struct GevalSearchReplace {
    std::string op, oud, nieuw;
    bool geheel;
    std::vector<std::string> voor, na;
};

TEST_F(SearchReplace, ReplaceAndAppendInTheSelection) {
    // With geheel false every occurrence inside a cell is replaced, so banana becomes bbnbnb. With
    // geheel true the whole cell must equal oud, so jaja stays although it contains ja. Adding
    // text skips empty cells.
    const GevalSearchReplace gevallen[] = {
        {"vervangen", "a", "b", false, {"banana"}, {"bbnbnb"}},
        {"vervangen", "ja", "nee", true, {"ja", "jaja"}, {"nee", "jaja"}},
        {"toevoegen (achter)", "", "_x", false, {"o1", "", "o2"}, {"o1_x", "", "o2_x"}},
        {"toevoegen (voor)", "", "x_", false, {"o1", "", "o2"}, {"x_o1", "", "x_o2"}},
        // Plain text: these characters match themselves only.
        {"vervangen", "O.1", "P1", false, {"O.1", "OX1", "aO.1O.1"}, {"P1", "OX1", "aP1P1"}},
        {"vervangen", "*[\\$^", "-", false, {"a*[\\$^b", "a[b", "*"}, {"a-b", "a[b", "*"}},
        {"vervangen", "A", "b", false, {"aAa"}, {"aba"}},
        // An empty old text matches no part of a cell; as a whole cell it matches the empty cells.
        {"vervangen", "", "x", false, {"abc", ""}, {"abc", ""}},
        {"vervangen", "", "x", true, {"abc", ""}, {"abc", "x"}},
    };
    for (const GevalSearchReplace& gv : gevallen) {
        SCOPED_TRACE(gv.op + " '" + gv.oud + "' -> '" + gv.nieuw + "'");
        Column(Openings(), gv.voor);
        // Stores the filled column as an undo step of its own, so that undoing the replacement
        // returns to these texts and not to those of the previous case.
        BewaarInvoerStap(true);
        const int stap = undopositie;
        // The previous case left both flags set; they are cleared so that a true value below can
        // only come from this run.
        bestandgewijzigd = false;
        resultatenverouderd = false;
        // The rectangle is given as column, row, column, row, both corners included: here column 1
        // from row 1 to the last filled row.
        Run(Openings(), {1, 1, 1, static_cast<int>(gv.voor.size())}, gv.op, gv.oud, gv.nieuw, gv.geheel);
        for (size_t i = 0; i < gv.na.size(); ++i)
            EXPECT_EQ(Openings().cell(1, static_cast<int>(i) + 1), gv.na[i]) << "row " << i + 1;
        EXPECT_FALSE(zoekform->visible());
        // The flags and the extra undo step are also expected for the case in which no cell gets
        // another text, the empty oud with geheel false.
        EXPECT_TRUE(bestandgewijzigd);
        EXPECT_TRUE(resultatenverouderd);
        EXPECT_EQ(undopositie, stap + 1);
        // One undo step brings the texts back.
        HerstelInvoerStap();
        for (size_t i = 0; i < gv.voor.size(); ++i)
            EXPECT_EQ(Openings().cell(1, static_cast<int>(i) + 1), gv.voor[i]) << "row " << i + 1;
    }
}

TEST_F(SearchReplace, OnlyTheSelectedCellsChange) {
    Empty(Facades(), 4);
    Row(Facades(), 1, {"a1", "a2", "a3"});
    Row(Facades(), 2, {"a4", "a5", "a6"});
    Row(Facades(), 3, {"a7", "a8", "a9"});
    // Columns 2 and 3 of rows 2 and 3 are selected, so a4 and a7 in column 1 and the whole of row
    // 1 fall outside.
    Run(Facades(), {2, 2, 3, 3}, "vervangen", "a", "b");
    EXPECT_EQ(Facades().rowCells(1), (std::vector<std::string>{"", "a1", "a2", "a3", "", "", "", "", "", ""}));
    // Joins columns 1 to 3 into one text: a4 is untouched, a5 and a6 become b5 and b6.
    EXPECT_EQ(Facades().rowCells(2)[1] + Facades().rowCells(2)[2] + Facades().rowCells(2)[3], "a4b5b6");
    EXPECT_EQ(Facades().rowCells(3)[1] + Facades().rowCells(3)[2] + Facades().rowCells(3)[3], "a7b8b9");
}

TEST_F(SearchReplace, LongRingIsReplacedAndExtendedWhole) {
    std::string ring, verwacht;
    // Builds the input and the expected text side by side. The loop stops at 179 names and 1503
    // characters; each replacement drops four characters, which leaves 787.
    for (int i = 1; ring.size() < 1500; ++i) {
        ring += " gevel" + std::to_string(i);
        verwacht += " G" + std::to_string(i);
    }
    ASSERT_GE(ring.size(), 1500u);
    Empty(Rooms(), 2);
    Rooms().setCell(11, 1, ring);
    Run(Rooms(), {11, 1, 11, 1}, "vervangen", "gevel", "G");
    EXPECT_EQ(Rooms().cell(11, 1), verwacht);
    const std::string toevoeg(1200, 'z');
    // Works on the result of the first replacement, so the cell grows to 1987 characters. The
    // added text goes directly before the leading space, without a separator.
    Run(Rooms(), {11, 1, 11, 1}, "toevoegen (voor)", "", toevoeg);
    EXPECT_EQ(Rooms().cell(11, 1), toevoeg + verwacht);
}

TEST_F(SearchReplace, SearchFindsBelowTheCursorAndChangesNothing) {
    Empty(Facades(), 6);
    for (int r = 1; r <= 5; ++r)
        Row(Facades(), r, {"gevel" + std::to_string(r), "0"});
    Facades().setCell(8, 4, "xgevel2"); // the next hit below row 2, in another column
    BewaarInvoerStap(true);
    const int stap = undopositie;
    bestandgewijzigd = false;
    resultatenverouderd = false;
    invoergewijzigd = false;
    const int meldingen = Messages();
    // The cursor row holds gevel2 itself but is passed over, because the search starts on the row
    // below. The hit in row 4 is xgevel2, so part of a cell is enough.
    Run(Facades(), {1, 2, 1, 2}, "zoeken", "gevel2", "");
    EXPECT_EQ(Facades().row(), 4);
    EXPECT_EQ(Facades().col(), 8);
    EXPECT_EQ(Messages(), meldingen);
    // From the last row: nothing below, the message names the text.
    Run(Facades(), {1, 5, 1, 5}, "zoeken", "gevel2", "");
    EXPECT_EQ(LastMessage(), "De tekst \"gevel2\" is niet in de actieve tabel gevonden (zoekrichting vanaf cursor "
                             "naar beneden)");
    // A search without a hit leaves the cursor where it was.
    EXPECT_EQ(Facades().row(), 5);
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_FALSE(resultatenverouderd);
    EXPECT_FALSE(invoergewijzigd);
    EXPECT_EQ(undopositie, stap);
    // The new text passed to Run was empty, so a replacement instead of a search would have
    // damaged this cell.
    EXPECT_EQ(Facades().cell(1, 2), "gevel2");
}

TEST_F(SearchReplace, OperationChoiceAndActivationFillTheFields) {
    Empty(Openings(), 3);
    Openings().setCell(6, 1, "ja");
    Openings().setCell(6, 2, "o2");
    Openings().setFocus();
    // Selects one cell in column 6, whose text ja is taken as the old text, with its opposite nee
    // offered as the new one.
    Openings().setSelection({6, 1, 6, 1});
    inputform->Zoekvervang1.click();
    EXPECT_EQ(zoekform->Edit1.text(), "ja");
    EXPECT_EQ(zoekform->Edit2.text(), "nee");
    zoekform->ComboBox1.userEditText("zoeken");
    EXPECT_FALSE(zoekform->Edit2.visible());
    zoekform->ComboBox1.userEditText("vervangen");
    EXPECT_TRUE(zoekform->Edit2.visible());
    EXPECT_TRUE(zoekform->CheckBox1.visible());
    // The fields are filled on activation, so the window is closed and opened again to pick up the
    // next cell.
    zoekform->Button2.click();
    Openings().setSelection({6, 2, 6, 2});
    inputform->Zoekvervang1.click();
    EXPECT_EQ(zoekform->Edit1.text(), "o2");
    EXPECT_EQ(zoekform->Edit2.text(), "ja");
    zoekform->Button2.click();
}

TEST_F(SearchReplace, SelectionBeyondAShrunkGridIsClamped) {
    Empty(Openings(), 6);
    for (int r = 1; r <= 5; ++r)
        Openings().setCell(1, r, "a" + std::to_string(r));
    Openings().setFocus();
    Openings().setSelection({1, 1, 1, 5});
    // Run is not used here because it opens the window and presses the button in one go, while
    // this test has to shrink the grid in between.
    inputform->Zoekvervang1.click();
    // The window does not wait: rows are deleted while it is open.
    Openings().setRowCount(3);
    zoekform->ComboBox1.userEditText("toevoegen (achter)");
    zoekform->Edit2.setText("_x");
    zoekform->Button1.click();
    // Only rows 1 and 2 are left of the selected rows 1 to 5. The row count must stay 3: writing
    // to the lost rows may not make the grid grow again.
    EXPECT_EQ(Openings().rowCount(), 3);
    EXPECT_EQ(Openings().cell(1, 1), "a1_x");
    EXPECT_EQ(Openings().cell(1, 2), "a2_x");
}

} // namespace
