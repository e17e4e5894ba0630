// Keys and mouse of the input grids: names that other objects refer to, rows added, inserted and deleted, Esc,
// Enter and the arrow wraps, Delete with its one undo step, and the selection of ranges and whole columns.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_screen_fixture.h"
#include "input/undo.h"
#include "model/gridstomodel.h"

namespace {

using namespace qv;

class GridEditing : public qvtest::InputScreenTest {
protected:
    // Compartments A (with the facade ring g1 g2 g3) and the given second row, one opening in compartment `ruimte`.
    void Model(const std::vector<std::string>& tweede, const std::string& ruimte) {
        Empty(Rooms(), 10);
        Empty(Facades(), 10);
        Empty(Openings(), 10);
        Row(Facades(), 1, {"g1", "0", "0", "10", "0", "3", "90", "0"});
        Row(Facades(), 2, {"g2", "10", "0", "10", "10", "3", "90", "0"});
        Row(Facades(), 3, {"g3", "10", "10", "0", "0", "3", "90", "0"});
        Row(Facades(), 4, {"los", "0", "0", "0", "10", "3", "90", "0"});
        Row(Rooms(), 1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "g1 g2 g3"});
        Row(Rooms(), 2, tweede);
        Row(Openings(), 1, {"O1", "1", "1", "1", "1", "ja", "g1", ruimte, "", ""});
        GridsToModel();
    }
};

// The reference check: Delete on a name cell, with the message it shows ("" for none, the name is then cleared).
struct Verwijzing {
    const char* naam;
    std::vector<std::string> tweede; // second compartment row
    std::string ruimteOpening;       // compartment of opening O1
    int grid;                        // 2 facades, 3 compartments
    int rij;
    std::string melding;
};

const Verwijzing kVerwijzingen[] = {
    {"FacadeInARing", {"B"}, "A", 2, 2, "Gevel g2 is gekoppeld aan brandruimte \"A\" verwijder eerst die koppeling"},
    {"FacadeOutsideEveryRing", {"B"}, "A", 2, 4, ""},
    {"SubCompartment", {"A#1"}, "", 3, 1, "Ruimte \"A\" is gekoppeld aan subruimte \"A#1\" verwijder eerst die ruimte"},
    {"OnlyALongerName", {"AB#1"}, "", 3, 1, ""},
    {"Composition",
     {"C", "1", "1", "1", "nee", "0", "brandruimte(2/3laags)", "60", "0", " a + B "},
     "",
     3,
     1,
     "Ruimte \"A\" is gekoppeld aan subruimte \"C\" via \"samenstelling\". Verwijder eerst die koppeling"},
    {"OpeningIgnoringCase",
     {"B"},
     "a",
     3,
     1,
     "Opening \"O1\" is gekoppeld aan subruimte \"A\" verwijder eerst die opening"},
    // A name typed in another case is that name.
    {"FacadeInARingInAnotherCase",
     {"B", "1", "1", "1", "nee", "0", "brandruimte", "60", "0", "", "LOS"},
     "A",
     2,
     4,
     "Gevel los is gekoppeld aan brandruimte \"B\" verwijder eerst die koppeling"},
    {"SubCompartmentInAnotherCase",
     {"a#1"},
     "",
     3,
     1,
     "Ruimte \"A\" is gekoppeld aan subruimte \"a#1\" verwijder eerst die ruimte"},
};

TEST_F(GridEditing, DeleteOnANameKeepsNamesThatOthersReferTo) {
    for (const Verwijzing& v : kVerwijzingen) {
        SCOPED_TRACE(v.naam);
        Model(v.tweede, v.ruimteOpening);
        ui::Headless().reset();
        ui::StringGrid& g = v.grid == 2 ? Facades() : Rooms();
        const std::string naam = g.cell(1, v.rij);
        g.setFocus();
        g.focusCell(1, v.rij);
        Key(g, ui::vk::Delete);
        if (v.melding.empty()) {
            EXPECT_EQ(Messages(), 0);
            EXPECT_EQ(g.cell(1, v.rij), "");
        } else {
            EXPECT_EQ(LastMessage(), v.melding);
            EXPECT_EQ(g.cell(1, v.rij), naam);
        }
    }
}

TEST_F(GridEditing, InsertAndDownAddRowsWithinTheLimit) {
    Rooms().setFocus();
    Rooms().setRowCount(Tinputform::MaxBrandruimteRijen);
    Rooms().focusCell(4, 3);
    Key(Rooms(), ui::vk::Insert);
    EXPECT_EQ(LastMessage(), "Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
    EXPECT_EQ(Rooms().rowCount(), Tinputform::MaxBrandruimteRijen);

    // Insert on row 2 of the facades: an empty row 2, the rows below one lower.
    const int rijen = Facades().rowCount();
    Facades().focusCell(3, 2);
    Key(Facades(), ui::vk::Insert);
    EXPECT_EQ(Facades().rowCount(), rijen + 1);
    EXPECT_EQ(Facades().cell(1, 2), "");
    EXPECT_EQ(Facades().cell(1, 3), "gevel2");
    EXPECT_EQ(Facades().cell(1, 5), "gevel4");

    // Down on the last row adds a row only when that row has a name.
    Empty(Facades(), 3);
    Facades().focusCell(1, 2);
    Key(Facades(), ui::vk::Down);
    EXPECT_EQ(Facades().rowCount(), 3);
    Facades().setCell(1, 2, "g");
    Key(Facades(), ui::vk::Down);
    EXPECT_EQ(Facades().rowCount(), 4);
    EXPECT_EQ(Facades().row(), 3);
}

TEST_F(GridEditing, DeleteClearsTheSelectionAsOneStep) {
    BewaarInvoerStap(false);
    Rooms().setFocus();
    Rooms().setSelection({4, 1, 6, 2});
    Key(Rooms(), ui::vk::Delete);
    EXPECT_EQ(Rooms().cell(4, 1), "");
    EXPECT_EQ(Rooms().cell(6, 2), "");
    EXPECT_EQ(Rooms().cell(7, 2), "nee");
    EXPECT_EQ(undopositie, 2);
    EXPECT_EQ(stapbron, "inputform");
    EXPECT_TRUE(bestandgewijzigd);
    Key(Rooms(), ui::vk::Right);
    EXPECT_EQ(undopositie, 2);
}

TEST_F(GridEditing, DeletingSelectedRows) {
    Empty(Facades(), 11);
    for (int r = 1; r <= 10; ++r)
        Row(Facades(), r, {"f" + std::to_string(r)});
    Facades().setFocus();
    Facades().setSelection({1, 1, 3, 10});
    inputform->Verwijderen1Click();
    EXPECT_EQ(LastMessage(), "U mag niet de gehele tabel wissen...");
    EXPECT_EQ(Facades().rowCount(), 11);

    Facades().setSelection({2, 3, 2, 5});
    Key(Facades(), ui::vk::Delete, ui::ssCtrl);
    EXPECT_EQ(Facades().rowCount(), 9);
    EXPECT_EQ(Facades().cell(1, 3), "f6");
    EXPECT_EQ(Facades().cell(1, 7), "f10");
    EXPECT_EQ(Facades().cell(1, 8), "");
    EXPECT_EQ(laatstegrid, "stringgrid2");
}

TEST_F(GridEditing, CtrlXCutsOpeningsAndDeletesFacadeRows) {
    Openings().setFocus();
    Openings().setSelection({1, 2, 2, 2});
    Key(Openings(), 'X', ui::ssCtrl);
    EXPECT_EQ(ui::Clipboard::asText(), "opening2\t5.5");
    EXPECT_EQ(Openings().cell(1, 2), "");
    EXPECT_EQ(Openings().cell(1, 3), "opening3");

    const int rijen = Facades().rowCount();
    Facades().setFocus();
    Facades().setSelection({2, 2, 2, 2});
    Key(Facades(), 'X', ui::ssCtrl);
    EXPECT_EQ(Facades().rowCount(), rijen);
    EXPECT_EQ(Facades().cell(1, 2), "gevel3");
    EXPECT_EQ(ui::Clipboard::asText(), "opening2\t5.5");
}

TEST_F(GridEditing, EscPutsTheCellBackExceptInAFacadeName) {
    Type(Facades(), 2, 1, "99");
    Key(Facades(), ui::vk::Escape);
    EXPECT_EQ(Facades().cell(2, 1), "0");
    Type(Facades(), 1, 1, "nieuw");
    Key(Facades(), ui::vk::Escape);
    EXPECT_EQ(Facades().cell(1, 1), "nieuw");
    Type(Openings(), 1, 1, "nieuw");
    Key(Openings(), ui::vk::Escape);
    EXPECT_EQ(Openings().cell(1, 1), "opening1");
}

TEST_F(GridEditing, ArrowsWrapAndEnterMovesOnAddingARow) {
    Facades().setFocus();
    Facades().focusCell(1, 2);
    Key(Facades(), ui::vk::Left);
    EXPECT_EQ(Facades().col(), 9);
    EXPECT_EQ(Facades().row(), 1);
    Key(Facades(), ui::vk::Right);
    EXPECT_EQ(Facades().col(), 1);
    EXPECT_EQ(Facades().row(), 2);

    // Enter in the last column of the openings, editor closed: on to the next row.
    Openings().setFocus();
    Openings().focusCell(10, 4);
    Key(Openings(), ui::vk::Return);
    EXPECT_EQ(Openings().col(), 1);
    EXPECT_EQ(Openings().row(), 5);

    // Enter in an open editor in the last row's last column: a row is added and the editor stays open.
    Empty(Facades(), 3);
    Type(Facades(), 9, 2, "0.2");
    resultatenverouderd = false;
    Key(Facades(), ui::vk::Return);
    EXPECT_EQ(Facades().rowCount(), 4);
    EXPECT_EQ(Facades().col(), 1);
    EXPECT_EQ(Facades().row(), 3);
    EXPECT_TRUE(Facades().editorMode());
    EXPECT_TRUE(resultatenverouderd);
}

TEST_F(GridEditing, CompartmentNamesAreNotEditedInPlace) {
    Rooms().setFocus();
    Rooms().focusCell(1, 1);
    EXPECT_FALSE(Rooms().hasOption(ui::goEditing));
    Rooms().focusCell(4, 1);
    EXPECT_TRUE(Rooms().hasOption(ui::goEditing));
    Rooms().focusCell(1, 5); // empty name: a new compartment is typed here
    EXPECT_TRUE(Rooms().hasOption(ui::goEditing));
}

TEST_F(GridEditing, MouseSelectsRangesAndWholeColumns) {
    ui::StringGrid& g = Rooms();
    g.setFocus();
    const ui::GridRect kop = g.cellRect(4, 0);
    ui::MouseEvent neer{ui::MouseButton::Left, ui::ssLeft, kop.left + 2, kop.top + 2};
    g.mouseDown(neer);
    EXPECT_EQ(g.selection(), (ui::GridRect{4, 1, 4, g.rowCount() - 2}));
    // Dragged across the heads: whole columns down to the last row.
    const ui::GridRect kop2 = g.cellRect(6, 0);
    ui::MouseEvent sleep{ui::MouseButton::Left, ui::ssLeft, kop2.left + 2, kop2.top + 2};
    g.mouseMove(sleep);
    g.mouseUp(sleep);
    EXPECT_EQ(g.selection(), (ui::GridRect{4, 1, 6, g.rowCount() - 1}));

    // A drag over data cells selects the rectangle.
    const ui::GridRect a = g.cellRect(5, 3);
    const ui::GridRect b = g.cellRect(4, 1);
    g.mouseDown({ui::MouseButton::Left, ui::ssLeft, a.left + 2, a.top + 2});
    g.mouseMove({ui::MouseButton::Left, ui::ssLeft, b.left + 2, b.top + 2});
    g.mouseUp({ui::MouseButton::Left, 0, b.left + 2, b.top + 2});
    EXPECT_EQ(g.selection(), (ui::GridRect{4, 1, 5, 3}));

    // A right click on a single selected cell selects the cell under the pointer; the grid's menu is PopupMenu3.
    g.setSelection({4, 1, 4, 1});
    g.mouseDown({ui::MouseButton::Right, ui::ssRight, a.left + 2, a.top + 2});
    EXPECT_EQ(g.selection(), (ui::GridRect{5, 3, 5, 3}));
    EXPECT_EQ(g.popupMenu(), &inputform->PopupMenu3);
}

} // namespace
