// The main window's input commands: F6 and "Ascii invoer  [F6]" open the input screen with the rows of the objects
// selected last in the 3D view selected and scrolled into view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "forms/snelbuttonfrm.h"
#include "model/grids_fixture.h"

namespace {

using namespace qv;

class MainWindowInputCommands : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        // Facades of K in rows 1..4 and of L in rows 5..8; the openings OK in row 1 and OL in row 12.
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 12, "L", 20.0);
        GridsToModel();
    }
    void F6() {
        ui::KeyEvent e;
        e.key = ui::vk::F6;
        Form1->dispatchKeyUp(e);
    }
};

TEST_F(MainWindowInputCommands, F6SelectsTheRowsOfTheOpeningSelectedLast) {
    visualform->ListBox2.add("000003"); // a facade, overruled by the opening's own facade
    visualform->ListBox1.add("000001");
    visualform->ListBox1.add("000002"); // OL, on L1
    inputform->setWindowState(ui::WindowState::Minimized);
    F6();
    EXPECT_TRUE(inputform->visible());
    EXPECT_EQ(inputform->windowState(), ui::WindowState::Maximized);
    EXPECT_FALSE(snelbuttonform->visible());
    EXPECT_EQ(Openings().selection(), (ui::GridRect{1, 12, 10, 12}));
    EXPECT_EQ(Openings().topRow(), 7);
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 5, 9, 5}));
    EXPECT_EQ(Facades().topRow(), 1);
}

TEST_F(MainWindowInputCommands, MenuItemWithOnlyAFacadeSelected) {
    visualform->ListBox2.add("000006"); // L2, row 6
    Facades().setSelection({2, 1, 2, 1});
    Openings().setSelection({3, 2, 3, 2});
    Form1->Input.click();
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 6, 9, 6}));
    EXPECT_EQ(Facades().topRow(), 1);
    EXPECT_EQ(Openings().selection(), (ui::GridRect{3, 2, 3, 2}));
    EXPECT_TRUE(inputform->visible());
}

TEST_F(MainWindowInputCommands, SelectionListItemsThatAreNoObjectChangeNoRow) {
    visualform->ListBox2.add("abc");
    visualform->ListBox1.add("000099");
    Facades().setSelection({2, 3, 2, 3});
    Form1->Input.click();
    EXPECT_EQ(Facades().selection(), (ui::GridRect{2, 3, 2, 3}));
    EXPECT_TRUE(inputform->visible());
}

TEST_F(MainWindowInputCommands, SmallCommands) {
    Form1->Edit13.setText("Project");
    Form1->Button15.click();
    EXPECT_EQ(Form1->Edit15.text().size(), 8u);
    Form1->Button1.click();
    EXPECT_EQ(Form1->Bestand1.item(8)->caption(), "8");
    Form1->veiligeafstand1Click();
    EXPECT_EQ(ui::Headless().lastMessage()->text, "optie nog niet geimplementeerd....");
    // The instruction videos from the help menu of both windows, on a desktop without a browser: both say so.
    const std::string pad = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent-qv", 1);
    ui::Headless().reset();
    Form1->YT.click();
    inputform->YT.click();
    setenv("PATH", pad.c_str(), 1);
    ASSERT_EQ(ui::Headless().messageCount(), 2);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Er is geen programma gevonden om https://www.quorvane.nl/instructievideos te tonen.");
}

} // namespace
