// Activation of the 3D window: pending input is updated first, a pending centring waits for a model without
// errors, the whole edition text selects the rules; the render hooks' busy label and elapsed time; the model spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forms/snelbuttonfrm.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

class ViewActivation : public SceneTest {
protected:
    // Activates the 3D window as the desktop does when the user comes back to it from another window.
    void Activeer() {
        snelbuttonform->show();
        snelbuttonform->activate();
        ASSERT_FALSE(V().active());
        V().activate();
    }
    // The frame the renderer draws after an update.
    void Render() {
        V().GLSceneViewer1.viewer().notifyBeforeRender();
        V().GLSceneViewer1.viewer().notifyAfterRender();
    }
};

TEST_F(ViewActivation, PendingInputIsUpdatedBeforeAnythingElse) {
    SquareRoom(1, 1, 1, "K");
    invoergewijzigd = true;
    herstelpositienodig = true; // as after loading a model
    Activeer();
    EXPECT_FALSE(invoergewijzigd);
    EXPECT_EQ(nrgevels, 4);
    EXPECT_GT(gevels[1].voorkantGL, 0);
    EXPECT_EQ(V().windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(stapbron, "3D");
    // Centred on the model that the update built: the root scaled to its 10 m extent.
    EXPECT_NEAR(V().DummyCube1.scale().x, 0.5, 1e-12);
}

TEST_F(ViewActivation, CentringWaitsForAnActivationWithoutErrors) {
    SquareRoom(1, 1, 1, "K");
    Facades().setCell(6, 1, "3x"); // a height that is no number: an input error
    invoergewijzigd = true;
    herstelpositienodig = true;
    V().DummyCube1.setScale(3.0);
    Activeer();
    ASSERT_TRUE(ernstfout);
    EXPECT_TRUE(herstelpositienodig);
    EXPECT_DOUBLE_EQ(V().DummyCube1.scale().x, 3.0);
    Facades().setCell(6, 1, "3");
    invoergewijzigd = true;
    Activeer();
    EXPECT_FALSE(ernstfout);
    EXPECT_FALSE(herstelpositienodig);
    EXPECT_NEAR(V().DummyCube1.scale().x, 0.5, 1e-12); // the 10 m model
}

TEST_F(ViewActivation, TheWholeEditionTextSelectsTheRules) {
    for (const char* editie : {"NEN6060_INDUSTRIE", "NEN6060_OVERIG", "NEN6058_COMPACT"}) {
        V().rekencombo.setItemIndex(V().rekencombo.indexOf(editie));
        Activeer();
        EXPECT_EQ(rekenopties.versie, editie);
    }
    V().cb_semidicht.setChecked(true);
    Activeer();
    EXPECT_TRUE(rekenopties.semidicht);
}

TEST_F(ViewActivation, BusyLabelUntilTheFirstRenderWhichAppendsTheTimeOnce) {
    Update();
    EXPECT_TRUE(opnieuwtekenen);
    V().GLSceneViewer1.viewer().notifyBeforeRender();
    EXPECT_TRUE(V().Label1.visible());
    ui::Clock::advance(1250);
    V().GLSceneViewer1.viewer().notifyAfterRender();
    EXPECT_FALSE(V().Label1.visible());
    EXPECT_FALSE(opnieuwtekenen);
    const std::string tekst = V().edObjecten.text();
    EXPECT_EQ(tekst, "lijnen:0  vlakken:0  kegels:0  teksten:0  tijd: 1.250 s");
    Render();
    EXPECT_FALSE(V().Label1.visible());
    EXPECT_EQ(V().edObjecten.text(), tekst);
}

TEST_F(ViewActivation, ModelSpinTurnsTheCameraAndStopsAgain) {
    V().btn_herstelpositie.click();
    V().Button2.click();
    EXPECT_EQ(V().Button2.caption(), "Stop draaien");
    EXPECT_TRUE(V().GLCadencer1.enabled());
    EXPECT_TRUE(V().fpslabel.visible());
    // The empty model is seen from straight above: the spin turns the picture about the vertical.
    const scene::Vec3 oog = V().GLCamera1.eye();
    const scene::Vec3 voor = V().GLCamera1.viewUp();
    ui::Clock::advance(10);
    ui::Application::ProcessMessages();
    const scene::Vec3 na = V().GLCamera1.viewUp();
    // One progress event turns the camera 0.5 degrees about the target.
    EXPECT_NEAR(std::acos(std::min(1.0, scene::Dot(voor, na))) * 180.0 / std::numbers::pi, 0.5, 1e-6);
    EXPECT_NEAR(scene::Length(V().GLCamera1.eye() - oog), 0.0, 1e-9);
    V().Button2.click();
    EXPECT_EQ(V().Button2.caption(), "Model draaien");
    EXPECT_FALSE(V().GLCadencer1.enabled());
    EXPECT_FALSE(V().fpslabel.visible());
}

TEST_F(ViewActivation, ToolPaletteButtonShowsThePaletteOnTop) {
    V().bt_snelbuttons.click();
    EXPECT_TRUE(snelbuttonszichtbaar);
    EXPECT_FALSE(V().stayOnTop());
}

} // namespace
} // namespace qvtest
