// The display options window: copying the controls into the display options, the north arrow's angle and size,
// the status line, the choice between a full redraw and the plain update, and its keys.
#include "forms/driedopties.h"

#include "forms/form1.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class DisplayOptions : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        v().btnRedraw.onClick = [this] { ++verversingen; };
        v().updatebtn.onClick = [this] { ++updates; };
        Form1->opgestart = true;
        herstelpositienodig = false;
        // The model's start-up state has empty options: take them from the window first.
        drieD_opties->updatechkboxen.click();
        updates = verversingen = 0;
    }
    void TearDown() override {
        Form1->opgestart = false;
        ViewFixture::TearDown();
    }
    TdrieD_opties& o() { return *drieD_opties; }
    int verversingen = 0;
    int updates = 0;
};

TEST_F(DisplayOptions, ConeScaleFollowsItsList) {
    struct Geval {
        int item;
        double schaal;
    };
    for (const Geval g : {Geval{6, 2.0}, Geval{8, 5.0}, Geval{0, 0.2}}) {
        o().kegelschaal.select(g.item);
        EXPECT_DOUBLE_EQ(tekenopties.kegelschaal, g.schaal);
    }
}

TEST_F(DisplayOptions, NorthArrowAtTheFieldPlus180AndSizedByTheModel) {
    modelgrenzen = {0, 50, 0, 10, -5, 15};
    o().noordpijl.setChecked(true);
    o().noordpijlschaalbox.select(6); // "2.0"
    struct Geval {
        const char* veld;
        double hoek;
    };
    for (const Geval g : {Geval{"", 180.0}, Geval{"90", 270.0}, Geval{"-30", 150.0}}) {
        o().Edit1.setText(g.veld);
        o().updatechkboxen.click();
        EXPECT_DOUBLE_EQ(noordhoek, g.hoek);
        EXPECT_DOUBLE_EQ(v().ArrowLine1.pitchAngle(), g.hoek);
    }
    EXPECT_TRUE(v().ArrowLine1.visible());
    EXPECT_TRUE(o().Edit1.visible());
    // Largest extent 50: scale 25 * 2 / 50.
    EXPECT_NEAR(v().ArrowLine1.scale().x, 1.0, 1e-12);
    // A model box that is one point counts as 1 m.
    modelgrenzen = {3, 3, 1, 1, 2, 2};
    o().updatechkboxen.click();
    EXPECT_NEAR(v().ArrowLine1.scale().y, 50.0, 1e-12);
    o().noordpijl.setChecked(false);
    EXPECT_FALSE(v().ArrowLine1.visible());
    EXPECT_FALSE(o().noordpijlschaalbox.visible());
}

TEST_F(DisplayOptions, StatusLineFollowsItsBox) {
    o().cb_status.setChecked(false);
    EXPECT_FALSE(tekenopties.statuszichtbaar);
    EXPECT_FALSE(v().Panel1.visible());
    o().cb_status.setChecked(true);
    EXPECT_TRUE(v().Panel1.visible());
}

TEST_F(DisplayOptions, ScenarioNameChangesRedrawEverythingOthersUpdate) {
    o().assenkruis.setChecked(false);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(verversingen, 0);
    // Scenario names in force that differ from the window's (as after reading the settings) need the full redraw.
    tekenopties.scentekstschaal = 0.4;
    o().updatechkboxen.click();
    EXPECT_EQ(verversingen, 1);
    tekenopties.scenarionamen = !o().scennamen.checked();
    o().updatechkboxen.click();
    EXPECT_EQ(verversingen, 2);
    EXPECT_EQ(updates, 1);
    // Still starting up: the options change, nothing is drawn.
    Form1->opgestart = false;
    updates = verversingen = 0;
    o().plafondtekenen.setChecked(true);
    EXPECT_TRUE(tekenopties.plafonds);
    EXPECT_EQ(updates + verversingen, 0);
}

TEST_F(DisplayOptions, NameAndConeSwitchesMarkTheirObjectsChanged) {
    Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    scenarios.resize(2);
    nrscenarios = 1;
    gevels[1].changed = false;
    o().gevelnamen.setChecked(true);
    EXPECT_TRUE(gevels[1].changed);
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_EQ(updates, 1);
    o().scenariopunten.setChecked(false);
    EXPECT_TRUE(scenarios[1].changed);
    EXPECT_FALSE(o().scennamen.visible());
    // While a centring is pending the switches copy without updating.
    herstelpositienodig = true;
    o().openingnamen.setChecked(true);
    EXPECT_TRUE(tekenopties.openingnamen);
    EXPECT_EQ(updates, 2);
}

TEST_F(DisplayOptions, EscCopiesAndCloses) {
    o().show();
    o().cb_autosave.setState(ui::CheckState::Checked);
    autosave = false;
    ui::KeyPressEvent e{27, false};
    o().dispatchKeyPress(e);
    EXPECT_TRUE(autosave);
    EXPECT_FALSE(o().visible());
}

TEST_F(DisplayOptions, BackgroundColourFromTheDialog) {
    ui::Headless().scriptColor(ui::clNavy);
    o().Button2.click();
    EXPECT_EQ(v().GLSceneViewer1.color(), ui::clNavy);
    EXPECT_GE(updates, 1);
}

} // namespace
