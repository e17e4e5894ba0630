// The grid clipboard: the text formats of copy, reading clipboard text into cells, the overwriting and inserting
// pastes with their limits and refusals, cut with its undo step, and the main window's scenario grid as target.
#include <string>

#include <gtest/gtest.h>

#include "input/input_screen_fixture.h"
#include "input/klembord.h"
#include "input/undo.h"

namespace {

using namespace qv;

class GridClipboard : public qvtest::InputScreenTest {
protected:
    void Paste(ui::StringGrid& g, const ui::GridRect& sel, const std::string& tekst) {
        g.setFocus();
        g.setSelection(sel);
        ui::Clipboard::setAsText(tekst);
        inputform->Plakkenoverschrijf1Click();
    }
};

TEST_F(GridClipboard, CopyFormats) {
    struct Geval {
        ui::GridRect sel;
        const char* tekst;
    } gevallen[] = {
        {{1, 2, 1, 2}, "gevel2"},
        {{1, 2, 2, 2}, "gevel2\t20"},
        {{1, 2, 2, 3}, "gevel2\t20\r\ngevel3\t20\r\n"},
    };
    Facades().setFocus();
    for (const Geval& g : gevallen) {
        Facades().setSelection(g.sel);
        inputform->Copy1Click();
        EXPECT_EQ(ui::Clipboard::asText(), g.tekst);
    }
    // An empty single cell leaves the clipboard empty.
    Facades().setSelection({1, 20, 1, 20});
    inputform->Copy1Click();
    EXPECT_FALSE(ui::Clipboard::hasText());
}

TEST_F(GridClipboard, ReadingClipboardText) {
    struct Geval {
        const char* tekst;
        int cellen;
        int regels;
        const char* laatste; // first cell of the last line
    } gevallen[] = {
        {"", 1, 1, ""},
        {"a\tb", 2, 1, "a"},
        {"a\r\nb\r\n", 1, 2, "b"},
        {"a\r\nb", 1, 2, "b"},  // a last line without a line end is kept
        {"a\r\n  ", 1, 1, "a"}, // but not when it holds only blanks
        {"a\nb\nc", 1, 3, "c"}, // line feeds alone end lines too
        {"\t\t x \r\n", 3, 1, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        ui::Clipboard::setAsText(g.tekst);
        LeesKlembord();
        EXPECT_EQ(klembord[0][0], std::to_string(g.cellen));
        EXPECT_EQ(klembord[0][1], std::to_string(g.regels));
        EXPECT_EQ(KlembordCel(1, g.regels), g.laatste);
    }
    EXPECT_EQ(KlembordCel(3, 1), "x");
    EXPECT_EQ(KlembordCel(9, 9), "");

    std::string breed;
    for (int i = 1; i <= 150; ++i)
        breed += (i > 1 ? "\t" : "") + std::to_string(i);
    ui::Clipboard::setAsText(breed);
    LeesKlembord();
    EXPECT_EQ(klembord[0][0], "150");
    EXPECT_EQ(KlembordCel(150, 1), "150");
}

TEST_F(GridClipboard, OverwritingPasteGrowsTheCompartmentGridWithinItsLimit) {
    Empty(Rooms(), 10);
    BewaarInvoerStap(false);
    Paste(Rooms(), {1, 9, 1, 9}, "K1\t1\r\nK2\t2\r\nK3\t3");
    EXPECT_EQ(Rooms().rowCount(), 12);
    EXPECT_EQ(Rooms().cell(1, 9), "K1");
    EXPECT_EQ(Rooms().cell(2, 11), "3");
    EXPECT_EQ(Rooms().selection(), (ui::GridRect{1, 9, 1, 9}));
    EXPECT_EQ(undopositie, 2);
    EXPECT_EQ(laatstegrid, "stringgrid3");
    EXPECT_TRUE(bestandgewijzigd);

    Rooms().setRowCount(Tinputform::MaxBrandruimteRijen);
    Paste(Rooms(), {1, 4999, 1, 4999}, "a\r\nb\r\nc\r\nd\r\ne\r\n");
    EXPECT_EQ(LastMessage(), "Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
    EXPECT_EQ(Rooms().cell(1, 4999), "");
    EXPECT_EQ(undopositie, 2);
}

// Every pasted line gets a row: the opening and facade grids grow as the compartment grid does.
TEST_F(GridClipboard, OverwritingPasteGrowsTheOpeningAndFacadeGrids) {
    for (ui::StringGrid* g : {&Openings(), &Facades()}) {
        SCOPED_TRACE(g->name());
        Empty(*g, 10);
        Paste(*g, {1, 8, 1, 8}, "a1\t1\r\na2\t2\r\na3\t3\r\na4\t4\r\n");
        EXPECT_EQ(g->rowCount(), 12);
        for (int r = 8; r <= 11; ++r) {
            EXPECT_EQ(g->cell(1, r), "a" + std::to_string(r - 7));
            EXPECT_EQ(g->cell(2, r), std::to_string(r - 7));
        }
        // A column selection of one line to fill and the line copied to a block below the end: rows grow too.
        Paste(*g, {3, 11, 4, 11}, "x\r\ny\r\n");
        EXPECT_EQ(g->rowCount(), 13);
        EXPECT_EQ(g->cell(4, 12), "y");
    }
}

TEST_F(GridClipboard, OverwritingPasteFillsRowsOrColumnsOrRefuses) {
    Paste(Facades(), {2, 1, 2, 3}, "7\t8");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Facades().cell(2, r), "7");
        EXPECT_EQ(Facades().cell(3, r), "8");
    }
    Paste(Facades(), {6, 2, 8, 2}, "1\r\n2\r\n");
    EXPECT_EQ(Facades().cell(8, 2), "1");
    EXPECT_EQ(Facades().cell(8, 3), "2");

    const int voor = undopositie;
    Paste(Facades(), {1, 1, 2, 2}, "x\ty\r\nz\tw\r\n");
    EXPECT_EQ(LastMessage(), "copie-gegevens passen niet in geselecteerd gebied");
    Paste(Facades(), {8, 1, 8, 1}, "1\t2\t3");
    EXPECT_EQ(LastMessage(), "de copie gegevens passen niet in de tabel (te breed)");
    EXPECT_EQ(Facades().cell(8, 1), "0");
    EXPECT_EQ(undopositie, voor);
}

TEST_F(GridClipboard, InsertingPasteTakesWholeRowsOnly) {
    Facades().setFocus();
    Facades().setSelection({1, 3, 1, 3});
    ui::Clipboard::setAsText("nieuw\t1\t2\t3\t4\t5\t6\t7\t8");
    const int rijen = Facades().rowCount();
    inputform->Plakken1Click();
    EXPECT_EQ(Facades().rowCount(), rijen + 1);
    EXPECT_EQ(Facades().cell(1, 3), "nieuw");
    EXPECT_EQ(Facades().cell(9, 3), "8");
    EXPECT_EQ(Facades().cell(1, 4), "gevel3");

    const int stap = undopositie;
    ui::Clipboard::setAsText("kort\t1");
    inputform->Plakken1Click();
    EXPECT_EQ(LastMessage(), "Plakken insert alleen met gehele rijen...");
    EXPECT_EQ(Facades().rowCount(), rijen + 1);
    EXPECT_EQ(undopositie, stap); // a refused paste leaves the undo ring as it was

    Facades().setSelection({1, 3, 1, 4});
    inputform->Plakken1Click();
    EXPECT_EQ(LastMessage(), "plakken insert alleen toegestaan, als 1 rij is geselecteerd!");
}

TEST_F(GridClipboard, CutStoresTheStepBeforeClearing) {
    BewaarInvoerStap(false);
    Openings().setFocus();
    Openings().setSelection({1, 1, 2, 2});
    inputform->Knippen1Click();
    EXPECT_EQ(ui::Clipboard::asText(), "opening1\t0.5\r\nopening2\t5.5\r\n");
    EXPECT_EQ(Openings().cell(1, 1), "");
    EXPECT_EQ(Openings().cell(2, 2), "");
    Key(Openings(), ui::vk::Escape); // the cut text does not come back with Esc
    EXPECT_EQ(Openings().cell(1, 1), "");
    HerstelInvoerStap();
    EXPECT_EQ(Openings().cell(1, 1), "opening1");
    EXPECT_EQ(Openings().cell(2, 2), "5.5");
}

TEST_F(GridClipboard, MainWindowKeysWorkOnTheScenarioGrid) {
    Form1->show();
    Form1->activate();
    ui::StringGrid& s = Form1->StringGrid0;
    s.setFocus();
    s.setCell(1, 1, "BC1");
    s.setCell(2, 1, "opening1");
    BewaarInvoerStap(false);
    s.setSelection({1, 1, 2, 1});
    ui::KeyPressEvent kopie{3, false};
    Form1->dispatchKeyPress(kopie);
    EXPECT_EQ(ui::Clipboard::asText(), "BC1\topening1");

    s.setSelection({1, 2, 1, 2});
    ui::KeyPressEvent plak{22, false};
    Form1->dispatchKeyPress(plak);
    EXPECT_EQ(s.cell(1, 2), "BC1");
    EXPECT_EQ(s.cell(2, 2), "opening1");
    EXPECT_EQ(laatstegrid, "stringgrid0");

    // Ctrl+Z takes the paste back.
    ui::KeyPressEvent terug{26, false};
    Form1->dispatchKeyPress(terug);
    EXPECT_EQ(s.cell(1, 2), "");
}

} // namespace
