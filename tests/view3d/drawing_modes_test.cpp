// The drawing modes of the 3D view: the palette's mode switches, the grid and angle snap they set, what the opening
// mode restores, refused grid texts, and the commands elsewhere that leave the modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "view3d/tekenmodi.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

// The three channels are equal, so the byte order of a colour does not matter: 220 * 65536 + 220 *
// 256 + 220 = 14474460, the number the facade test compares with.
constexpr ui::Color Lichtgrijs = ui::RGB(220, 220, 220);

// Fixture for the mode switches on the palette. The tests drive the real controls, then read the
// results back from the shared drawing options, the scene nodes and the message log of the
// headless dialogs. Because the rebuild button only counts, a test can tell how many rebuilds a
// switch asked for.
class DrawingModes : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Every rebuild the switches ask for is counted instead of run.
        v().updatebtn.onClick = [this] { ++updates; };
    }
    static Tsnelbuttonform& p() { return *snelbuttonform; }
    // The texts of the messages logged since the last reset of the headless dialogs, in order.
    // Other kinds of dialog call are skipped, so a comparison with a whole list also proves that
    // no extra message came.
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> uit;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) uit.push_back(c.message.text);
        return uit;
    }
    // The exact refusal for a grid text, with the text quoted as it was typed. A change of wording
    // in the program has to be made here too.
    static std::string Weigering(const std::string& tekst) {
        return "Grid (mm) moet 0 of een positief getal zijn, niet \"" + tekst +
               "\"; het vorige grid blijft in gebruik.";
    }
    static bool PanelenZichtbaar() { return p().Panel1.visible() && p().Panel2.visible() && p().Panel3.visible(); }
    // Not the negation of PanelenZichtbaar: with one panel shown and two hidden both are false, so
    // a half-finished switch fails either check. SnapZichtbaar and SnapVerborgen form the same
    // kind of pair.
    static bool PanelenVerborgen() { return !p().Panel1.visible() && !p().Panel2.visible() && !p().Panel3.visible(); }
    static bool SnapZichtbaar() {
        return p().cb_hulplijnen.visible() && p().cb_snapgrid.visible() && p().cb_snaphoek.visible() &&
               p().snaptekst.visible() && p().cb_plakafstand.visible();
    }
    static bool SnapVerborgen() {
        return !p().cb_hulplijnen.visible() && !p().cb_snapgrid.visible() && !p().cb_snaphoek.visible() &&
               !p().snaptekst.visible() && !p().cb_plakafstand.visible();
    }
    int updates = 0;
};

TEST_F(DrawingModes, Panel5StartsWithNoModeAndTheSnapSwitchesOnButHidden) {
    EXPECT_EQ(p().cb_tekengevel.caption(), "3D_tekenen gevels");
    EXPECT_EQ(p().cb_tekenraam.caption(), "3D_teken ramen");
    EXPECT_EQ(p().cb_hulplijnen.caption(), "Hulplijnen/coord.");
    EXPECT_EQ(p().cb_snapgrid.caption(), "Snap op grid");
    EXPECT_EQ(p().cb_snaphoek.caption(), "Snap op hoek");
    EXPECT_EQ(p().snaptekst.caption(), "Grid (mm)");
    EXPECT_EQ(p().cb_snapgrid.hint(), "Objecten \"kleven\" aan gridpunten");
    EXPECT_EQ(p().cb_snaphoek.hint(), "Objecten \"kleven\" bij haakse hoek, en rechtdoor");
    EXPECT_EQ(p().cb_plakafstand.hint(),
              "Bij het tekenen worden de coordinaten van tekenpunten afgerond op veelvouden van deze waarde");
    EXPECT_EQ(p().snaptekst.hint(), p().cb_plakafstand.hint());
    EXPECT_EQ(p().cb_plakafstand.items(),
              (std::vector<std::string>{"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"}));
    EXPECT_EQ(p().cb_plakafstand.text(), "50");
    // The index counts from 0, so 5 is the sixth entry, "50". The select calls in later tests
    // count the same way.
    EXPECT_EQ(p().cb_plakafstand.itemIndex(), 5);
    EXPECT_EQ(p().cb_plakafstand.dropDownCount(), 25);
    EXPECT_FALSE(p().cb_tekengevel.checked());
    EXPECT_FALSE(p().cb_tekenraam.checked());
    // The snap switches are checked while still hidden, so the first mode that is started has
    // guide lines, grid snap and angle snap on without further clicks.
    EXPECT_TRUE(p().cb_hulplijnen.checked() && p().cb_snapgrid.checked() && p().cb_snaphoek.checked());
    EXPECT_TRUE(p().cb_tekengevel.visible() && p().cb_tekenraam.visible());
    EXPECT_TRUE(SnapVerborgen());
    for (ui::Control* c :
         {static_cast<ui::Control*>(&p().cb_tekengevel), static_cast<ui::Control*>(&p().cb_plakafstand)})
        EXPECT_EQ(c->parentControl(), &p().Panel5);
}

TEST_F(DrawingModes, FacadeModeOnThenOffLeavesTheBackgroundLightGrey) {
    // A colour that no mode sets, so the checks below can tell a background that was restored from
    // one that stayed grey.
    v().GLSceneViewer1.setColor(ui::clTeal);
    // Leftovers of an earlier drawing action: a direction along Z, a drawing step in progress,
    // typed digits and a moved line node. Starting the mode has to clear them all, and each
    // differs from its reset value so that the reset shows.
    vorigerichting = {0.0, 0.0, 1.0};
    tekenactief = 1;
    toetsgetal = "12";
    v().sel_line.setNode(0, {3.0, 0.0, 4.0});
    p().cb_tekengevel.setChecked(true);
    EXPECT_TRUE(tekenopties.geveltekenen);
    EXPECT_FALSE(tekenopties.ramentekenen);
    EXPECT_TRUE(tekenopties.hulplijnen && tekenopties.snapgrid && tekenopties.snaphoek);
    // The list stands at "50" millimetres and the step is kept in metres: 50 / 1000 = 0.05. The
    // angle snap below has the same value but does not come from this text.
    EXPECT_DOUBLE_EQ(gridstap, 0.05);
    EXPECT_DOUBLE_EQ(hoeksnap, 0.05);
    EXPECT_EQ(muiszone, -999);
    EXPECT_EQ(tekenactief, 0);
    EXPECT_TRUE(toetsgetal.empty());
    EXPECT_DOUBLE_EQ(vorigerichting.X, 1.0);
    EXPECT_DOUBLE_EQ(vorigerichting.Z, 0.0);
    EXPECT_EQ(v().sel_line.node(0), (scene::Vec3{0, 0, 0}));
    EXPECT_FALSE(v().sel_line.visible());
    EXPECT_TRUE(v().bol.visible());
    EXPECT_EQ(v().GLSceneViewer1.color(), Lichtgrijs);
    EXPECT_EQ(Lichtgrijs, 14474460u);
    EXPECT_TRUE(PanelenVerborgen());
    EXPECT_FALSE(p().schaalpanel.visible());
    EXPECT_TRUE(SnapZichtbaar());
    EXPECT_EQ(updates, 1);

    p().cb_tekengevel.setChecked(false);
    EXPECT_FALSE(tekenopties.geveltekenen);
    // Facade mode does not put the old background back: it was teal before the mode and stays
    // light grey after it. Opening mode does restore the colour it found.
    EXPECT_EQ(v().GLSceneViewer1.color(), Lichtgrijs);
    EXPECT_TRUE(PanelenZichtbaar());
    EXPECT_TRUE(p().schaalpanel.visible());
    EXPECT_TRUE(SnapVerborgen());
    for (scene::Node* n : {static_cast<scene::Node*>(&v().bol), static_cast<scene::Node*>(&v().x_as),
                           static_cast<scene::Node*>(&v().y_as2), static_cast<scene::Node*>(&v().xtekst),
                           static_cast<scene::Node*>(&v().ltekst), static_cast<scene::Node*>(&v().gtekst1)})
        EXPECT_FALSE(n->visible()) << n->name();
    EXPECT_EQ(updates, 2);
}

TEST_F(DrawingModes, OpeningModeRestoresOptionsAndBackground) {
    v().GLSceneViewer1.setColor(ui::clTeal);
    tekenopties.scenarionamen = true;
    tekenopties.scenariopunten = true;
    tekenopties.openingnamen = true;
    tekenopties.gevelnamen = true;
    // The two wall options start with opposite values and are both flipped during the mode, so the
    // end of the mode must write back each saved value; leaving them alone or setting both alike
    // would fail.
    tekenopties.wanden = true;
    tekenopties.brandwand = false;
    v().vfBrandcombo.setItems({"geblust", "K1"});
    v().vfBrandcombo.setItemIndex(1);
    p().cb_tekenraam.setChecked(true);
    EXPECT_TRUE(tekenopties.ramentekenen);
    EXPECT_FALSE(tekenopties.scenarionamen || tekenopties.scenariopunten || tekenopties.openingnamen);
    // Facade names stay on in opening mode; only the scenario names, scenario points and opening
    // names are switched off.
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_EQ(v().GLSceneViewer1.color(), Lichtgrijs);
    // Starting the mode notes which entry of the fire list was chosen, here the second one, "K1".
    EXPECT_EQ(brandcomboindex, 1);
    EXPECT_TRUE(PanelenVerborgen());
    EXPECT_TRUE(SnapZichtbaar());
    EXPECT_FALSE(v().bol.visible());
    EXPECT_TRUE(v().x_as.visible() && v().y_as.visible());
    EXPECT_FALSE(v().x_as2.visible() || v().y_as2.visible());
    // The walls are switched while the mode is on (the display options do so); they come back as they were.
    tekenopties.wanden = false;
    tekenopties.brandwand = true;

    p().cb_tekenraam.setChecked(false);
    EXPECT_FALSE(tekenopties.ramentekenen);
    EXPECT_TRUE(tekenopties.scenarionamen && tekenopties.scenariopunten && tekenopties.openingnamen);
    EXPECT_TRUE(tekenopties.wanden);
    EXPECT_FALSE(tekenopties.brandwand);
    EXPECT_EQ(v().GLSceneViewer1.color(), ui::clTeal);
    EXPECT_TRUE(PanelenZichtbaar());
    EXPECT_TRUE(SnapVerborgen());
    EXPECT_FALSE(v().x_as.visible() || v().raamselectie.visible() || v().xtekst.visible());
    // One rebuild for switching on and one for switching off. The options assigned directly in
    // between ask for none.
    EXPECT_EQ(updates, 2);
}

// Checking one mode's box ends the other mode first: its "off" path runs, then the new "on" path.
TEST_F(DrawingModes, SwitchingDirectlyFromOneModeToTheOther) {
    v().GLSceneViewer1.setColor(ui::clTeal);
    // Facade mode leaves this option alone, so it is still true when opening mode starts, saves it
    // and clears it. The switch back to facade mode below then has a value to restore.
    tekenopties.openingnamen = true;
    p().cb_tekengevel.setChecked(true);
    p().cb_tekenraam.setChecked(true);
    EXPECT_TRUE(p().cb_tekenraam.checked());
    EXPECT_FALSE(p().cb_tekengevel.checked());
    EXPECT_FALSE(tekenopties.geveltekenen);
    EXPECT_TRUE(tekenopties.ramentekenen);
    // The order matters here: the end of facade mode shows the panels and hides the snap controls,
    // and the start of opening mode must come after it to reverse both.
    EXPECT_TRUE(PanelenVerborgen());
    EXPECT_TRUE(SnapZichtbaar());
    EXPECT_FALSE(tekenopties.openingnamen);
    // The opening mode took the background the facade mode had set.
    EXPECT_EQ(p().oudekleur, Lichtgrijs);

    p().cb_tekengevel.setChecked(true);
    EXPECT_FALSE(p().cb_tekenraam.checked());
    EXPECT_FALSE(tekenopties.ramentekenen);
    EXPECT_TRUE(tekenopties.geveltekenen);
    EXPECT_TRUE(tekenopties.openingnamen); // restored by the end of the opening mode
    EXPECT_TRUE(PanelenVerborgen());
    EXPECT_TRUE(SnapZichtbaar());
    EXPECT_DOUBLE_EQ(gridstap, 0.05);
}

TEST_F(DrawingModes, UncheckingAnUncheckedBoxDoesNothing) {
    v().GLSceneViewer1.setColor(ui::clTeal);
    p().cb_tekengevel.setChecked(false);
    p().cb_tekenraam.setChecked(false);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(v().GLSceneViewer1.color(), ui::clTeal);
    // Starting a mode sets this to -999, so the 0 shows that neither the start nor the end of a
    // mode ran.
    EXPECT_EQ(muiszone, 0);
}

// The grid in millimetres typed or chosen, with grid snapping on or off.
TEST_F(DrawingModes, GridTextGivesTheGridStepInMetres) {
    p().cb_tekengevel.setChecked(true);
    struct Geval {
        std::string tekst;
        bool snapgrid;
        double gridstap;
    };
    // Text, grid snap and expected step in metres. "25" gives 25 / 1000 = 0.025 with snapping on
    // and 0 with it off; an empty text and "0" both mean no grid and are accepted.
    const Geval gevallen[] = {
        {"25", true, 0.025}, {"25", false, 0.0}, {"", true, 0.0}, {"0.5", true, 0.0005}, {"0", true, 0.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        p().cb_snapgrid.setChecked(g.snapgrid);
        EXPECT_EQ(tekenopties.snapgrid, g.snapgrid);
        // An impossible step, set after the snap switch has had its effect, so the value checked
        // below must have been written by the edit itself.
        gridstap = -1.0;
        p().cb_plakafstand.userEditText(g.tekst);
        EXPECT_DOUBLE_EQ(gridstap, g.gridstap);
    }
    p().cb_snapgrid.setChecked(true);
    // Entry 9 is "1000", which is 1 metre.
    p().cb_plakafstand.select(9);
    EXPECT_DOUBLE_EQ(gridstap, 1.0);
    p().cb_snapgrid.setChecked(false);
    EXPECT_DOUBLE_EQ(gridstap, 0.0);
    p().cb_snaphoek.setChecked(false);
    EXPECT_DOUBLE_EQ(hoeksnap, 0.0);
    EXPECT_FALSE(tekenopties.snaphoek);
    p().cb_snaphoek.setChecked(true);
    // Angle snap returns to 0.05 while the list reads "1000" and grid snap is off, so it depends
    // on its own switch alone.
    EXPECT_DOUBLE_EQ(hoeksnap, 0.05);
    p().cb_hulplijnen.setChecked(false);
    EXPECT_FALSE(tekenopties.hulplijnen);
    EXPECT_TRUE(Meldingen().empty());
}

// Typing a grid keeps the keyboard in the field, so that "25" can be typed; a choice from the list and the snap
// switches give it back to the 3D view.
TEST_F(DrawingModes, TypingAGridKeepsTheKeyboardInTheField) {
    v().show();
    p().show();
    p().cb_tekengevel.setChecked(true);
    p().activate();
    p().cb_plakafstand.setFocus();
    // Two edits, as two keystrokes give them. If the first handed the keyboard to the 3D view, the
    // "5" would never reach the field.
    p().cb_plakafstand.userEditText("2");
    p().cb_plakafstand.userEditText("25");
    EXPECT_TRUE(p().active());
    EXPECT_DOUBLE_EQ(gridstap, 0.025);
    p().cb_plakafstand.select(8);
    EXPECT_TRUE(v().active());
    EXPECT_DOUBLE_EQ(gridstap, 0.5);
    // The choice from the list made the 3D view active, so the palette must be activated again for
    // the next check to prove anything.
    p().activate();
    p().cb_snaphoek.setChecked(false);
    EXPECT_TRUE(v().active());
}

// A grid text that is no number, or is negative, is refused with a message; the previous grid stays, also when the
// text is read by a mode switch, and the switch finishes.
TEST_F(DrawingModes, NoNumberAndNegativeGridAreRefused) {
    for (const std::string tekst : {"abc", "-5"}) {
        SCOPED_TRACE(tekst);
        ui::Headless().reset();
        p().cb_tekengevel.setChecked(false);
        // A valid text first, read by the switch below, gives a known step of 20 / 1000 = 0.02 for
        // the refusals to preserve.
        p().cb_plakafstand.setText("20");
        p().cb_tekengevel.setChecked(true);
        ASSERT_DOUBLE_EQ(gridstap, 0.02);

        p().cb_plakafstand.userEditText(tekst);
        EXPECT_DOUBLE_EQ(gridstap, 0.02);
        EXPECT_EQ(Meldingen(), (std::vector<std::string>{Weigering(tekst)}));

        // The switch to the opening mode ends the facade mode and starts the opening mode, telling it once.
        ui::Headless().reset();
        p().cb_tekenraam.setChecked(true);
        EXPECT_TRUE(p().cb_tekenraam.checked());
        EXPECT_TRUE(tekenopties.ramentekenen);
        EXPECT_FALSE(tekenopties.geveltekenen);
        EXPECT_TRUE(PanelenVerborgen());
        EXPECT_EQ(v().GLSceneViewer1.color(), Lichtgrijs);
        EXPECT_DOUBLE_EQ(gridstap, 0.02);
        EXPECT_EQ(Meldingen(), (std::vector<std::string>{Weigering(tekst)}));

        // Grid snapping off gives 0; back on, the refused text keeps that.
        ui::Headless().reset();
        p().cb_snapgrid.setChecked(false);
        EXPECT_DOUBLE_EQ(gridstap, 0.0);
        p().cb_snapgrid.setChecked(true);
        EXPECT_DOUBLE_EQ(gridstap, 0.0);
        // One message, from switching back on. With snapping off the text is not judged, so that
        // switch gives 0 without complaint. The step kept afterwards is the one in force, 0, and
        // not the earlier 0.02.
        EXPECT_EQ(Meldingen(), (std::vector<std::string>{Weigering(tekst)}));
        p().cb_tekenraam.setChecked(false);
    }
}

TEST_F(DrawingModes, ReadsTheGridTextInMillimetres) {
    struct Geval {
        std::string tekst;
        bool snapgrid;
        bool goed;
        double stap;
    };
    // Text, grid snap, whether it is accepted and the step afterwards. Blanks around a number are
    // ignored, and "abc" passes with step 0 when snapping is off. A refused text leaves the 7.0
    // that the caller passed in.
    const Geval gevallen[] = {
        {"25", true, true, 0.025}, {" 100 ", true, true, 0.1}, {"", true, true, 0.0},      {"abc", false, true, 0.0},
        {"abc", true, false, 7.0}, {"-5", true, false, 7.0},   {"-0.1", true, false, 7.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        double stap = 7.0;
        // An old message is left in on purpose: an accepted text must clear it, since the caller's
        // string is expected to be empty on success.
        std::string melding = "oud";
        EXPECT_EQ(LeesGridstap(g.tekst, g.snapgrid, stap, melding), g.goed);
        EXPECT_DOUBLE_EQ(stap, g.stap);
        EXPECT_EQ(melding.empty(), g.goed);
    }
}

// The commands that leave the 3D view end the drawing modes; the input screen's calculation ends facade drawing.
TEST_F(DrawingModes, CommandsElsewhereLeaveTheModes) {
    // Starts as true so that the false expected below can only come from the modal loop having
    // run.
    bool modusBijBlok = true;
    // Stands in for the modal loop: it records whether a mode is still on when the window opens,
    // then cancels the window. It refers to a local variable of this test, so it is removed again
    // right after the command.
    ui::Application::SetModalLoop([&](ui::Form& f) {
        modusBijBlok = tekenopties.geveltekenen || tekenopties.ramentekenen;
        f.setModalResult(ui::mrCancel);
    });
    p().cb_tekenraam.setChecked(true);
    Form1->NPRinvoer1Click();
    ui::Application::SetModalLoop(nullptr);
    EXPECT_FALSE(modusBijBlok);
    EXPECT_FALSE(p().cb_tekenraam.checked());

    p().cb_tekengevel.setChecked(true);
    Form1->InputClick();
    EXPECT_FALSE(p().cb_tekengevel.checked());
    EXPECT_FALSE(tekenopties.geveltekenen);

    p().cb_tekenraam.setChecked(true);
    Form1->Scenarios1Click();
    EXPECT_FALSE(p().cb_tekenraam.checked());
    EXPECT_FALSE(tekenopties.ramentekenen);

    p().cb_tekengevel.setChecked(true);
    inputform->Reken1Click();
    EXPECT_FALSE(p().cb_tekengevel.checked());
    EXPECT_FALSE(tekenopties.geveltekenen);
    // It leaves the opening mode alone.
    p().cb_tekenraam.setChecked(true);
    inputform->Reken1Click();
    EXPECT_TRUE(p().cb_tekenraam.checked());
}

} // namespace
