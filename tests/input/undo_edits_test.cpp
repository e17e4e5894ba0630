// Undo and redo of edits as a user makes them: a cell left by Tab, an arrow, a click elsewhere or another window is
// one step, and so is every command of the input screen and the scenario grid; undo gives back exactly the grids
// before it and redo exactly the grids after it. A cell typed into and not left yet is a step of its own before a
// command, an undo, a redo or a run.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/blokfrm.h"
#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/visualfrm.h"
#include "forms/zoekfrm.h"
#include "input/input_screen_fixture.h"
#include "input/openingtools.h"
#include "input/undo.h"
#include "model/gridstomodel.h"
#include "model/resultatenvlag.h"

namespace {

using namespace qv;

// The text of the four grids: per grid its rows up to the last one that holds text (the input grids from column 1,
// their column 0 being the row head), the scenario grid first.
using Grids = std::array<std::vector<std::vector<std::string>>, 4>;

class UndoEdits : public qvtest::InputScreenTest {
protected:
    void SetUp() override {
        InputScreenTest::SetUp();
        // The main window's first activation starts a new model: before the model is typed.
        Form1->show();
        Form1->activate();
        inputform->activate();
        Model();
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        InputScreenTest::TearDown();
    }

    static ui::StringGrid& Scenarios() { return Form1->StringGrid0; }
    static ui::StringGrid& GridNr(int n) {
        ui::StringGrid* g[] = {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2,
                               &inputform->StringGrid3};
        return *g[n];
    }
    static ui::Form& WindowOf(const ui::StringGrid& g) {
        return &g == &Form1->StringGrid0 ? static_cast<ui::Form&>(*Form1) : *inputform;
    }

    // Compartment Brand (10 x 10, facades S E N W) with the windows O1 and O3 in S, Buur 8 m to the south with the
    // observed opening O2, three scenarios of a fire in Brand on O2; stored as a file read stores it.
    void Model() {
        Empty(Facades(), 12);
        const std::vector<std::vector<std::string>> gevels = {
            {"S", "0", "0", "10", "0", "3.5", "90", "0", "0.3"},
            {"E", "10", "0", "10", "10", "3.5", "90", "0", "0.3"},
            {"N", "10", "10", "0", "10", "3.5", "90", "0", "0.3"},
            {"W", "0", "10", "0", "0", "3.5", "90", "0", "0.3"},
            {"B1", "0", "-18", "10", "-18", "3", "90", "0", "0.3"},
            {"B2", "10", "-18", "10", "-8", "3", "90", "0", "0.3"},
            {"B3", "10", "-8", "0", "-8", "3", "90", "0", "0.3"},
            {"B4", "0", "-8", "0", "-18", "3", "90", "0", "0.3"},
        };
        for (size_t i = 0; i < gevels.size(); ++i)
            Row(Facades(), static_cast<int>(i) + 1, gevels[i]);
        // Buur first, so that sorting the compartments changes their order.
        Empty(Rooms(), 6);
        Row(Rooms(), 1, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B1 B2 B3 B4"});
        Row(Rooms(), 2, {"Brand", "10", "10", "3.5", "nee", "0", "brandruimte", "60", "0", "", "S E N W"});
        Empty(Openings(), 8);
        Row(Openings(), 1, {"O1", "1", "0.5", "3", "2", "nee", "S", "Brand", "", ""});
        Row(Openings(), 2, {"O3", "5", "0.5", "2", "2", "nee", "S", "Brand", "", ""});
        Row(Openings(), 3, {"O2", "4", "0.5", "2", "1.5", "nee", "B3", "Buur", "", ""});
        ui::StringGrid& s = Scenarios();
        s.setRowCount(8);
        for (int r = 1; r < s.rowCount(); ++r)
            s.clearRow(r);
        const std::vector<std::vector<std::string>> scenarios = {
            {"S02", "Brand", "O2", "Middenmidden", "1", "0", "4", "180", "NEN6068_2020"},
            {"S01", "Brand", "O2", "Middenmidden", "3", "0", "6", "180", "NEN6068_2020"},
            {"S03", "Brand", "O2", "Middenmidden", "9", "0", "8", "180", "NEN6068_2020"},
        };
        for (size_t i = 0; i < scenarios.size(); ++i)
            for (size_t c = 0; c < scenarios[i].size(); ++c)
                s.setCell(static_cast<int>(c), static_cast<int>(i) + 1, scenarios[i][c]);
        // The conversion tidies what it tidies before the model is stored, as after reading a file.
        GridsToModel();
        undopositie = undooudste = undonieuwste = 1;
        BewaarInvoerStap(false);
        celnieuw0 = celnieuw1 = celnieuw2 = celnieuw3 = "error";
        bestandgewijzigd = false;
        resultatenverouderd = false;
    }

    static Grids Read() {
        Grids g;
        for (int n = 0; n < 4; ++n) {
            const ui::StringGrid& grid = GridNr(n);
            const int eerste = n == 0 ? 0 : 1;
            int laatste = 0;
            for (int r = 1; r < grid.rowCount(); ++r)
                for (int c = eerste; c < grid.colCount(); ++c)
                    if (!grid.cell(c, r).empty()) laatste = r;
            for (int r = 0; r <= laatste; ++r) {
                std::vector<std::string> rij;
                for (int c = eerste; c < grid.colCount(); ++c)
                    rij.push_back(grid.cell(c, r));
                g[static_cast<size_t>(n)].push_back(rij);
            }
        }
        return g;
    }

    // The grid's window active and the grid focused, as a click into it makes them.
    static void Focus(ui::StringGrid& g) {
        WindowOf(g).activate();
        if (WindowOf(g).activeControl() != &g) g.setFocus();
    }
    // A click on a cell.
    static void Click(ui::StringGrid& g, int col, int row) {
        Focus(g);
        g.userSelectCell(col, row);
    }
    // A key as the front end delivers it to the grid's window: key down, then the typed character if any.
    static void Press(ui::StringGrid& g, int key, ui::ShiftState shift = 0) {
        Focus(g);
        ui::KeyEvent e{key, shift, false};
        WindowOf(g).dispatchKeyDown(e);
        if (e.handled()) return;
        char32_t ch = 0;
        if ((shift & ui::ssCtrl) && key >= 'A' && key <= 'Z') ch = static_cast<char32_t>(key - 'A' + 1);
        if (key == ui::vk::Return) ch = U'\r';
        if (ch == 0) return;
        ui::KeyPressEvent p{ch, false};
        WindowOf(g).dispatchKeyPress(p);
    }
    // Typing into the current cell: each key goes down first (the compartment grid switches editing on), the first
    // opens the editor with its character, the editor's text reaches the grid key by key.
    static void TypeText(ui::StringGrid& g, const std::string& text) {
        std::string getypt;
        for (char ch : text) {
            const int key = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
            Press(g, key);
            if (!g.editorMode()) g.setEditorMode(true);
            ASSERT_TRUE(g.editorMode()) << "no editor in cell " << g.col() << "," << g.row();
            getypt += ch;
            g.userSetEditText(g.col(), g.row(), getypt);
        }
    }
    static void CtrlZ(ui::StringGrid& g) { Press(g, 'Z', ui::ssCtrl); }
    static void CtrlY(ui::StringGrid& g) { Press(g, 'Y', ui::ssCtrl); }

    // The rename dialog answers with the new name and "Ok".
    static void RenameTo(const std::string& naam) {
        ui::Application::SetModalLoop([naam](ui::Form& f) {
            auto& d = static_cast<Thernoembrandform&>(f);
            d.edNewnaam.setText(naam);
            d.Button1.click();
        });
    }
};

// The scenario's observed opening typed "w2", then (in the input screen) "ZZ" typed over Brand's name and Tab: two
// steps, each taken back and given back on its own.
TEST_F(UndoEdits, TabAfterAnEditInAnotherWindowStoresEachEditAsItsOwnStep) {
    const Grids leeg = Read();
    Click(Scenarios(), 2, 1);
    TypeText(Scenarios(), "w2");
    const Grids metW2 = Read();

    ui::StringGrid& ruimten = Rooms();
    Click(ruimten, 1, 2);
    TypeText(ruimten, "ZZ");
    Press(ruimten, ui::vk::Tab);
    EXPECT_EQ(ruimten.col(), 4); // the hidden columns 2 and 3 are passed over
    EXPECT_EQ(ruimten.row(), 2);
    EXPECT_FALSE(ruimten.editorMode());
    const Grids metZZ = Read();
    ASSERT_EQ(ruimten.cell(1, 2), "ZZ");
    ASSERT_EQ(Scenarios().cell(2, 1), "w2");

    CtrlZ(ruimten);
    EXPECT_EQ(Read(), metW2);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), metZZ);
    CtrlZ(ruimten);
    CtrlZ(ruimten);
    EXPECT_EQ(Read(), leeg);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), metW2);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), metZZ);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_TRUE(resultatenverouderd);
}

// Ctrl+Z and Ctrl+Y work alike in each of the four grids: an edit left with Tab is taken back and given back.
TEST_F(UndoEdits, CtrlYGivesBackWhatCtrlZTookInEveryGrid) {
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("grid " + std::to_string(n));
        ui::StringGrid& grid = GridNr(n);
        const Grids voor = Read();
        Click(grid, 1, 5);
        TypeText(grid, "nieuw");
        Press(grid, ui::vk::Tab);
        const Grids na = Read();
        ASSERT_NE(na, voor);
        CtrlZ(grid);
        EXPECT_EQ(Read(), voor);
        bestandgewijzigd = false;
        CtrlY(grid);
        EXPECT_EQ(Read(), na);
        EXPECT_TRUE(bestandgewijzigd);
    }
}

// "Brand", Tab, "3", Tab on an empty row: the name and the next visible column each hold their text, two steps.
TEST_F(UndoEdits, TypingAndTabFillsOneCellAfterTheOther) {
    ui::StringGrid& ruimten = Rooms();
    const Grids leeg = Read();
    Click(ruimten, 1, 3);
    TypeText(ruimten, "Brand2");
    Press(ruimten, ui::vk::Tab);
    const Grids naam = Read();
    TypeText(ruimten, "3");
    Press(ruimten, ui::vk::Tab);
    EXPECT_EQ(ruimten.cell(1, 3), "Brand2");
    EXPECT_EQ(ruimten.cell(4, 3), "3");
    EXPECT_EQ(ruimten.col(), 5);
    const Grids beide = Read();

    CtrlZ(ruimten);
    EXPECT_EQ(Read(), naam);
    CtrlZ(ruimten);
    EXPECT_EQ(Read(), leeg);
    CtrlY(ruimten);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), beide);
}

// Where Tab and Shift+Tab go: Enter's order in the editor (hidden columns passed over, after the last column to
// column 1 of the next row, a row added below the last), and back the same way.
TEST_F(UndoEdits, TabAndShiftTabMoveAsEnterDoes) {
    struct Geval {
        const char* wat;
        int grid; // 0 scenarios, 1 openings, 3 compartments
        int col, row;
        bool shift;
        int naarCol, naarRij;
    };
    const int laatsteOpening = Openings().colCount() - 1;
    const int laatsteScenario = Scenarios().colCount() - 1;
    const Geval gevallen[] = {
        {"next column", 1, 1, 1, false, 2, 1},
        {"last column to the next row", 1, laatsteOpening, 1, false, 1, 2},
        {"back to the column before", 1, 2, 1, true, 1, 1},
        {"back from column 1 to the row above", 1, 1, 2, true, laatsteOpening, 1},
        {"back from the first cell stays", 1, 1, 1, true, 1, 1},
        {"hidden columns passed over", 3, 1, 3, false, 4, 3},
        {"hidden columns passed over backwards", 3, 4, 3, true, 1, 3},
        {"scenario grid to the next row", 0, laatsteScenario, 1, false, 1, 2},
        {"scenario grid back from column 0", 0, 0, 2, true, laatsteScenario, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ui::StringGrid& grid = GridNr(g.grid);
        Click(grid, g.col, g.row);
        Press(grid, ui::vk::Tab, g.shift ? ui::ssShift : 0);
        EXPECT_EQ(grid.col(), g.naarCol);
        EXPECT_EQ(grid.row(), g.naarRij);
    }
    // Tab in the last cell of the last row adds a row, as Enter does.
    ui::StringGrid& o = Openings();
    const int rijen = o.rowCount();
    Click(o, laatsteOpening, rijen - 1);
    Press(o, ui::vk::Tab);
    EXPECT_EQ(o.rowCount(), rijen + 1);
    EXPECT_EQ(o.row(), rijen);
    EXPECT_EQ(o.col(), 1);
}

// "Spiegelen openingen" on O1, then Brand renamed to Vuur: undo takes back the rename alone, redo gives the rename
// back; a second undo takes back the mirror.
TEST_F(UndoEdits, MirrorThenRenameAreTwoStepsUndoneAndRedoneInTurn) {
    const Grids voor = Read();
    Click(Openings(), 1, 1);
    inputform->Spiegelopeningen1.click();
    ASSERT_EQ(Openings().cell(2, 1), "6.000"); // 10 - 1 - 3
    const Grids gespiegeld = Read();

    ui::StringGrid& ruimten = Rooms();
    Click(ruimten, 1, 2);
    RenameTo("Vuur");
    inputform->hernoem.click();
    ASSERT_EQ(ruimten.cell(1, 2), "Vuur");
    ASSERT_EQ(Scenarios().cell(1, 1), "Vuur");
    const Grids hernoemd = Read();

    CtrlZ(ruimten);
    EXPECT_EQ(Read(), gespiegeld);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), hernoemd);
    CtrlZ(ruimten);
    CtrlZ(ruimten);
    EXPECT_EQ(Read(), voor);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), gespiegeld);
    CtrlY(ruimten);
    EXPECT_EQ(Read(), hernoemd);
}

// Every command that writes cells: one step, whatever edit came before it; undo gives back exactly the grids
// before it, a second undo the edit before it, and redo gives back exactly the grids after it. The command marks
// the model changed.
TEST_F(UndoEdits, EveryCommandIsOneStepUndoneAndRedoneExactly) {
    struct Opdracht {
        const char* naam;
        std::function<void()> doe;
    };
    ui::StringGrid& o = Openings();
    ui::StringGrid& f = Facades();
    ui::StringGrid& b = Rooms();
    ui::StringGrid& s = Scenarios();
    auto kies = [](ui::StringGrid& g, ui::GridRect r) {
        Focus(g);
        g.userSelectRange(r);
    };
    auto antwoorden = [](std::vector<std::string> teksten) {
        for (std::string& t : teksten)
            ui::Headless().scriptText(std::move(t));
    };
    const Opdracht opdrachten[] = {
        {"Spiegelen openingen",
         [&] {
             kies(o, {1, 1, 1, 1});
             inputform->Spiegelopeningen1.click();
         }},
        {"Herhaal 1ste afstand",
         [&] {
             kies(o, {2, 1, 2, 3});
             inputform->Herhaal1steafstand2.click();
         }},
        {"Opschuiven openingen",
         [&] {
             kies(o, {1, 1, 1, 2});
             antwoorden({"1", "0.5"});
             inputform->opschuif.click();
         }},
        {"Opschuiven gevels",
         [&] {
             kies(f, {1, 1, 1, 2});
             antwoorden({"1", "2"});
             inputform->opschuif.click();
         }},
        {"Oplopend nummeren",
         [&] {
             kies(f, {1, 1, 1, 4});
             inputform->Oplopendnummeren1.click();
         }},
        {"Automatische openingnamen",
         [&] {
             kies(o, {1, 1, 1, 1});
             inputform->Automatischnummeren1.click();
         }},
        {"automatisch gevelnamen",
         [&] {
             kies(f, {1, 1, 1, 1});
             inputform->autonaam.click();
         }},
        {"Knippen",
         [&] {
             kies(o, {3, 1, 4, 2});
             inputform->Knippen1.click();
         }},
        {"Plakken (overschrijven)",
         [&] {
             ui::Clipboard::setAsText("7");
             kies(o, {3, 2, 3, 2});
             inputform->Plakkenoverschrijf1.click();
         }},
        {"Plakken (invoegen)",
         [&] {
             ui::Clipboard::setAsText("O4\t2\t1\t1\t1\tnee\tS\tBrand\t\t");
             kies(o, {1, 2, 1, 2});
             inputform->Plakken1.click();
         }},
        {"Verwijderen geselecteerde rijen",
         [&] {
             kies(o, {1, 2, 1, 2});
             inputform->Verwijderen1.click();
         }},
        {"Delete",
         [&] {
             kies(o, {2, 1, 3, 2});
             Press(o, ui::vk::Delete);
         }},
        {"Sorteer gevels",
         [&] {
             kies(f, {1, 1, 1, 1});
             inputform->sorteergevel.click();
         }},
        {"Sorteer brandruimten",
         [&] {
             kies(b, {1, 1, 1, 1});
             inputform->Brandruimtensorteren1.click();
         }},
        {"soort",
         [&] {
             kies(b, {7, 1, 7, 2});
             inputform->comboSoort.select(inputform->comboSoort.indexOf("industrie"));
         }},
        {"Zoek en vervang",
         [&] {
             kies(o, {1, 1, 1, 3});
             inputform->Zoekvervang1.click();
             zoekform->ComboBox1.userEditText("toevoegen (achter)");
             zoekform->Edit2.setText("_x");
             zoekform->Button1.click();
         }},
        {"Hernoem gevel",
         [&] {
             kies(f, {1, 1, 1, 1});
             RenameTo("Z1");
             inputform->hernoemgevel.click();
         }},
        {"Hernoem ruimte",
         [&] {
             kies(b, {1, 2, 1, 2});
             RenameTo("Vuur");
             inputform->hernoem.click();
         }},
        {"scenario's oplopend nummeren",
         [&] {
             kies(s, {0, 1, 0, 3});
             Form1->oplopendnummeren1.click();
         }},
        {"scenario's herhaal afstand",
         [&] {
             kies(s, {4, 1, 4, 3});
             Form1->herhaal1steafstand1.click();
         }},
        {"scenario's halve afstand",
         [&] {
             kies(s, {4, 1, 4, 3});
             Form1->halveafstand1.click();
         }},
        {"scenario's uitlijnen erfgrens",
         [&] {
             kies(s, {4, 1, 4, 3});
             Form1->uitlijnenerfgrens1.click();
         }},
        {"Sorteer scenario's",
         [&] {
             kies(s, {1, 1, 1, 1});
             Form1->Sorteerscenarios1.click();
         }},
        {"scenario's knippen",
         [&] {
             kies(s, {4, 1, 6, 2});
             Form1->Knippen1.click();
         }},
        {"scenario's plakken",
         [&] {
             ui::Clipboard::setAsText("12");
             kies(s, {4, 2, 4, 2});
             Form1->Plakken2.click();
         }},
        {"waarneempositie",
         [&] {
             kies(s, {5, 1, 5, 2});
             Form1->ComboBox4.select(Form1->ComboBox4.indexOf("Tegenover"));
         }},
        {"scenario's Delete",
         [&] {
             kies(s, {4, 2, 7, 3});
             Press(s, ui::vk::Delete);
         }},
        {"scenario's Ctrl+Delete",
         [&] {
             kies(s, {1, 2, 1, 2});
             Press(s, ui::vk::Delete, ui::ssCtrl);
         }},
    };
    for (const Opdracht& opdracht : opdrachten) {
        SCOPED_TRACE(opdracht.naam);
        Model();
        const Grids begin = Read();
        // An edit before the command: a remark typed into a scenario and left.
        Click(s, 16, 3);
        TypeText(s, "opmerking");
        Press(s, ui::vk::Down);
        const Grids voor = Read();
        ASSERT_NE(voor, begin);
        bestandgewijzigd = false;
        resultatenverouderd = false;

        opdracht.doe();
        const Grids na = Read();
        const std::string naam = opdracht.naam;
        if (naam == "Sorteer scenario's") {
            // The rows stand in order already, and every cell keeps its text as written.
            ASSERT_EQ(na, voor);
        } else {
            ASSERT_NE(na, voor) << "the command changed nothing";
        }
        EXPECT_TRUE(bestandgewijzigd);
        // A sort moves rows and leaves every result as it was, a compartment rename renames what they name; every
        // other command changes what a run reads.
        EXPECT_EQ(resultatenverouderd, naam.find("Sorteer") == std::string::npos && naam != "Hernoem ruimte");

        inputform->Undo1.click();
        EXPECT_EQ(Read(), voor);
        inputform->Undo1.click();
        EXPECT_EQ(Read(), begin);
        inputform->Redo1.click();
        EXPECT_EQ(Read(), voor);
        inputform->Redo1.click();
        EXPECT_EQ(Read(), na);
        const int meldingen = Messages();
        inputform->Redo1.click();
        EXPECT_EQ(Messages(), meldingen + 1);
        EXPECT_EQ(LastMessage(), "geen \"opnieuw\" bewerking beschikbaar");
        EXPECT_EQ(Read(), na);
    }
}

// Text typed into a cell that is still being edited is a step of its own before an undo (which then takes back
// only that text), before a redo (which then has nothing left to give back) and before a command.
TEST_F(UndoEdits, AnEditNotLeftYetIsItsOwnStep) {
    ui::StringGrid& o = Openings();
    const Grids begin = Read();
    Click(o, 3, 1);
    TypeText(o, "0.75");
    Press(o, ui::vk::Down);
    const Grids eerste = Read();

    // Undo while the editor is open.
    Click(o, 3, 2);
    TypeText(o, "0.8");
    ASSERT_TRUE(o.editorMode());
    const Grids getypt = Read();
    CtrlZ(o);
    EXPECT_FALSE(o.editorMode());
    EXPECT_EQ(Read(), eerste);
    inputform->Redo1.click();
    EXPECT_EQ(Read(), getypt);

    // Redo after an undo, with new text typed: the text stays and ends the redo history.
    inputform->Undo1.click();
    ASSERT_EQ(Read(), eerste);
    Click(o, 4, 2);
    TypeText(o, "2.5");
    const Grids nieuw = Read();
    inputform->Redo1.click();
    EXPECT_EQ(LastMessage(), "geen \"opnieuw\" bewerking beschikbaar");
    EXPECT_EQ(Read(), nieuw);
    inputform->Undo1.click();
    EXPECT_EQ(Read(), eerste);

    // A command from the menu bar while a cell of its rows is being typed: the typed text, then the command.
    Click(o, 2, 1);
    TypeText(o, "2");
    const Grids voorCommando = Read();
    ui::Headless().scriptText("1");
    ui::Headless().scriptText("0");
    inputform->opschuif.click();
    EXPECT_EQ(o.cell(2, 1), "3.000");
    const Grids na = Read();
    inputform->Undo1.click();
    EXPECT_EQ(Read(), voorCommando);
    inputform->Undo1.click();
    EXPECT_EQ(Read(), eerste);
    inputform->Undo1.click();
    EXPECT_EQ(Read(), begin);
    for (int i = 0; i < 3; ++i)
        inputform->Redo1.click();
    EXPECT_EQ(Read(), na);
}

// F9 leaves the cell being typed: its text is one step, also when the run is refused over it.
TEST_F(UndoEdits, F9StoresTheTypedCellFirst) {
    ui::StringGrid& s = Scenarios();
    const Grids begin = Read();
    Click(s, 4, 1);
    TypeText(s, "abc");
    const int stap = undopositie;
    ui::KeyEvent f9{ui::vk::F9, 0, false};
    Form1->dispatchKeyUp(f9);
    EXPECT_EQ(undopositie, stap % 100 + 1);
    EXPECT_EQ(s.cell(4, 1), "abc");
    inputform->Undo1.click();
    EXPECT_EQ(s.cell(4, 1), "1");
    EXPECT_EQ(Read(), begin);
}

// A cell typed and left open, then Insert: the typed text is one step and the new row the next one. Ctrl+Z takes back
// the row alone and then the text, Ctrl+Y gives back each in turn, in every grid the key works in.
TEST_F(UndoEdits, InsertWithACellStillTypedIsAStepAfterTheText) {
    struct Geval {
        int grid;
        int col, row;
        const char* tekst;
    };
    const Geval gevallen[] = {{0, 4, 2, "7"}, {1, 3, 2, "0.75"}, {2, 9, 2, "0.2"}, {3, 8, 1, "45"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("grid " + std::to_string(g.grid));
        Model();
        ui::StringGrid& grid = GridNr(g.grid);
        const Grids begin = Read();
        Click(grid, g.col, g.row);
        TypeText(grid, g.tekst);
        ASSERT_TRUE(grid.editorMode());
        const Grids getypt = Read();
        ASSERT_NE(getypt, begin);
        Press(grid, ui::vk::Insert);
        EXPECT_FALSE(grid.editorMode());
        EXPECT_EQ(grid.cell(g.col, g.row), "");
        EXPECT_EQ(grid.cell(g.col, g.row + 1), g.tekst);
        const Grids ingevoegd = Read();
        CtrlZ(grid);
        EXPECT_EQ(Read(), getypt);
        CtrlZ(grid);
        EXPECT_EQ(Read(), begin);
        CtrlY(grid);
        EXPECT_EQ(Read(), getypt);
        CtrlY(grid);
        EXPECT_EQ(Read(), ingevoegd);
    }
}

// Commands of other windows that write the grids while a scenario cell is still being typed: the typed text is a step
// of its own, the command the next one.
TEST_F(UndoEdits, CommandsOfOtherWindowsStoreATypedCellFirst) {
    struct Opdracht {
        const char* naam;
        std::function<void()> doe;
    };
    const Opdracht opdrachten[] = {
        {"Blokinvoer",
         [] {
             blokform->FormActivate();
             blokform->Button1Click();
         }},
        {"Spiegelen in het 3D-beeld",
         [] {
             visualform->ListBox1.setItems({"000001"});
             OpeningenSpiegelen(true);
         }},
    };
    for (const Opdracht& opdracht : opdrachten) {
        SCOPED_TRACE(opdracht.naam);
        Model();
        const Grids begin = Read();
        Click(Scenarios(), 16, 3);
        TypeText(Scenarios(), "opmerking");
        ASSERT_TRUE(Scenarios().editorMode());
        const Grids getypt = Read();
        opdracht.doe();
        const Grids na = Read();
        ASSERT_NE(na, getypt) << "the command changed nothing";
        inputform->Undo1.click();
        EXPECT_EQ(Read(), getypt);
        inputform->Undo1.click();
        EXPECT_EQ(Read(), begin);
        inputform->Redo1.click();
        EXPECT_EQ(Read(), getypt);
        inputform->Redo1.click();
        EXPECT_EQ(Read(), na);
    }
}

} // namespace
