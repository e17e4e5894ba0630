// Right clicks in the 3D viewer that open the facade editor: on a selected facade, with Ctrl on another facade
// while facades are selected; a drag opens nothing.
#include <gtest/gtest.h>

#include "forms/editgevel.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;

// Simulates the release of a mouse button over a named facade and counts how often the facade
// editor opens. Klik writes the press position and the picked name into the globals before it
// sends the release, so no real picking takes place. The modal loop closes each window at once,
// and the table runs the cases one after another on the same room.
class ViewerClickEditor : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SquareRoom(1, 1, 1, "K");
        Update();
        ui::Application::SetModalLoop([this](ui::Form& f) {
            // Comparing the address counts the facade editor alone; another modal window would be
            // closed without being counted.
            if (&f == editgevel) ++geopend;
            f.close();
        });
    }
    void TearDown() override {
        // The loop captures the fixture, so it is removed before the base class cleans up.
        ui::Application::SetModalLoop(nullptr);
        SceneTest::TearDown();
    }
    // Press at (100, 100), release at (100 + dx, 100) over the named object.
    void Klik(const std::string& naam, bool opening, ui::ShiftState shift, int dx = 0,
              ui::MouseButton knop = ui::MouseButton::Right) {
        V().gdx = 100;
        V().gdy = 100;
        gekozengevel = naam;
        muisisopening = opening;
        V().GLSceneViewer1.mouseUp({knop, shift, 100 + dx, 100});
    }
    int geopend = 0;
};

TEST_F(ViewerClickEditor, RightClicksThatOpenTheFacadeEditor) {
    struct Geval {
        const char* wat;
        std::string naam;
        bool opening, k1Geselecteerd;
        ui::ShiftState shift;
        int dx;
        ui::MouseButton knop;
        int verwacht;
    };
    // Up to 2 px of movement is a click, 3 px is a drag. The right-button bit in the shift state
    // does not count as a modifier, but Shift next to Ctrl blocks the editor.
    const Geval gevallen[] = {
        {"selected facade", "K1", false, true, ui::ssRight, 0, ui::MouseButton::Right, 1},
        {"moved 2 px: still a click", "K1", false, true, 0, 2, ui::MouseButton::Right, 1},
        {"moved 3 px: a drag", "K1", false, true, 0, 3, ui::MouseButton::Right, 0},
        {"left button", "K1", false, true, 0, 0, ui::MouseButton::Left, 0},
        {"unselected facade", "K2", false, true, 0, 0, ui::MouseButton::Right, 0},
        {"unselected facade with Ctrl", "K2", false, true, ui::ssCtrl, 0, ui::MouseButton::Right, 1},
        {"Ctrl+Shift", "K2", false, true, ui::ssCtrl | ui::ssShift, 0, ui::MouseButton::Right, 0},
        {"Ctrl without a selection", "K2", false, false, ui::ssCtrl, 0, ui::MouseButton::Right, 0},
        {"empty space", "", false, true, 0, 0, ui::MouseButton::Right, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // The selection lives in both the flag and the list box, so both are set again for each
        // row; a row may not inherit what the previous click left.
        gevels[1].selected = g.k1Geselecteerd;
        V().ListBox2.setItems(g.k1Geselecteerd ? std::vector<std::string>{"000001"} : std::vector<std::string>{});
        geopend = 0;
        // Cleared so that a row that opens nothing must leave it empty.
        laatsteformulier.clear();
        Klik(g.naam, g.opening, g.shift, g.dx, g.knop);
        EXPECT_EQ(geopend, g.verwacht);
        EXPECT_EQ(laatsteformulier, g.verwacht ? "visualform" : "");
        EXPECT_FALSE(V().Label1.visible());
    }
}

} // namespace
