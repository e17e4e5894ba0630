// The input screen as a window: the example model and lists written at creation, the grids' focus colours and the
// names of the grid last entered, commands without an active grid, select_cells, its keys and its menus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/visualfrm.h"
#include "input/input_screen_fixture.h"

namespace {

using namespace qv;

// Drives the real input window and reads the outcome back from grid cells, focus globals, window
// visibility and the clipboard. The fixture recreates the forms before each test, so the tests
// start from the example rows that creation writes and can name cells such as "gevel1" without
// filling the grids first. Focus decides which grid a command works on, so the tests set it before
// they call a command.
class InputScreen : public qvtest::InputScreenTest {};

TEST_F(InputScreen, CreationWritesTheExampleModel) {
    EXPECT_EQ(inputform->caption(), "Invoer scherm");
    EXPECT_EQ(Facades().cell(1, 3), "gevel3");
    EXPECT_EQ(Facades().cell(2, 3), "20");
    EXPECT_EQ(Facades().cell(4, 3), "0");
    EXPECT_EQ(Facades().cell(6, 3), "8");
    EXPECT_EQ(Rooms().rowCount(), 10);
    EXPECT_EQ(Rooms().cell(1, 2), "BC2");
    EXPECT_EQ(Rooms().cell(6, 2), "4");
    EXPECT_EQ(Rooms().cell(7, 1), "nee");
    EXPECT_EQ(Rooms().cell(11, 1), "gevel1 gevel2 gevel3 gevel4");
    EXPECT_EQ(Rooms().colWidth(2), -1);
    EXPECT_EQ(Rooms().colWidth(3), -1);
    EXPECT_EQ(Openings().cell(2, 4), "15.5");
    EXPECT_EQ(Openings().cell(8, 5), "BC2");
    EXPECT_EQ(Openings().cell(9, 8), "0");
    // Row 8 is still filled while row 9 has no name, which marks the end of the example openings.
    EXPECT_EQ(Openings().cell(1, 9), "");
    EXPECT_EQ(
        inputform->comboSoort.items(),
        (std::vector<std::string>{"industrie", "brandruimte", "brandruimte(2/3laags)", "vide", "patio", "dakopening"}));
}

// The two globals spell the same grid in different letter case, and both are compared exactly.
// Moving to another grid renames them, while moving to the combo box, which is no grid, empties
// laatstegrid.
TEST_F(InputScreen, EnteringAndLeavingAGrid) {
    Facades().setFocus();
    EXPECT_EQ(zoekgrid, "StringGrid2");
    EXPECT_EQ(laatstegrid, "stringgrid2");
    EXPECT_EQ(Facades().color(), ui::clWhite);
    Openings().setFocus();
    EXPECT_NE(Facades().color(), ui::clWhite);
    EXPECT_EQ(zoekgrid, "StringGrid1");
    inputform->comboSoort.setFocus();
    EXPECT_EQ(laatstegrid, "");
}

// Rows 1 and 2 are selected before the focus leaves, so a delete or cut that ignored the focus
// would have rows to act on. The clipboard is filled after the cut, so a stray paste would put "x"
// over "gevel1".
TEST_F(InputScreen, CommandsNeedAnActiveGrid) {
    Facades().setSelection({1, 1, 1, 2});
    inputform->comboSoort.setFocus();
    const int rijen = Facades().rowCount();
    inputform->Verwijderen1Click();
    inputform->Knippen1Click();
    ui::Clipboard::setAsText("x");
    inputform->Plakkenoverschrijf1Click();
    EXPECT_EQ(Facades().rowCount(), rijen);
    EXPECT_EQ(Facades().cell(1, 1), "gevel1");
    EXPECT_EQ(ui::Clipboard::asText(), "x");
    EXPECT_EQ(Messages(), 0);
}

// Row 20 gives top row 20 - 5 = 15. Row 3 would give -2, so the top row stays at 1.
TEST_F(InputScreen, SelectCellsScrollsFiveRowsAbove) {
    Rooms().setRowCount(100);
    inputform->select_cells(3, 4, Rooms());
    EXPECT_EQ(Rooms().selection(), (ui::GridRect{1, 3, 1, 3}));
    EXPECT_EQ(Rooms().topRow(), 1);
    inputform->select_cells(20, 4, Rooms());
    EXPECT_EQ(Rooms().topRow(), 15);
    EXPECT_EQ(Rooms().row(), 20);
}

// Both windows are hidden first, so their visibility afterwards can only come from the keys, which
// act on key up.
TEST_F(InputScreen, KeysAndMenus) {
    Form1->hide();
    visualform->hide();
    ui::KeyEvent f5{ui::vk::F5, 0, false};
    inputform->dispatchKeyUp(f5);
    EXPECT_TRUE(Form1->visible());
    ui::KeyEvent f7{ui::vk::F7, 0, false};
    inputform->dispatchKeyUp(f7);
    EXPECT_TRUE(visualform->visible());

    std::vector<std::string> hoofd;
    for (int i = 0; i < inputform->mainMenu().count(); ++i)
        hoofd.push_back(inputform->mainMenu().item(i)->caption());
    EXPECT_EQ(hoofd, (std::vector<std::string>{"Ok", "Bewerk", "Invoer", "Scherm", "Controle invoer", "Help"}));
    EXPECT_EQ(inputform->PopupMenu1.item(0)->caption(), "Ongedaan maken (Ctrl_Z)");
    EXPECT_EQ(inputform->PopupMenu2.item(4)->caption(), "Plakken (Ctrl-V)");
    EXPECT_EQ(Openings().popupMenu(), &inputform->PopupMenu1);
    EXPECT_EQ(Facades().popupMenu(), &inputform->PopupMenu2);

    // "Plakken (Ctrl-V)" of a context menu is the overwriting paste.
    Facades().setFocus();
    // The paste needs the focus set above as well as this selection, which is column 1, row 2.
    Facades().setSelection({1, 2, 1, 2});
    ui::Clipboard::setAsText("nieuw");
    inputform->PopupMenu2.item(4)->click();
    EXPECT_EQ(Facades().cell(1, 2), "nieuw");

    // "Ok" closes the input screen and the 3D window.
    inputform->Ok1.click();
    // The 3D window was opened by F7 earlier in this test, so finding it hidden shows that "Ok"
    // closed it.
    EXPECT_FALSE(inputform->visible());
    EXPECT_FALSE(visualform->visible());
}

} // namespace
