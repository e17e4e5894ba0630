// The 3D update: an empty model, the changed flags and kept objects, the fire change that redraws both fires, the
// automatic backup, the refusal during a calculation run and the error window.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/tempdir.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class SceneRebuild : public SceneTest {
protected:
    bool AllesOngewijzigd() {
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].changed) return false;
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[static_cast<size_t>(i)].changed) return false;
        for (int i = 1; i <= nrbrandruimten; ++i)
            if (brandruimtes[static_cast<size_t>(i)].changed) return false;
        for (int i = 1; i <= nrscenarios; ++i)
            if (scenarios[static_cast<size_t>(i)].changed) return false;
        return true;
    }
    // The floor polygon of compartment i.
    const scene::Polygon& Vloer(int i) { return Poly(brandruimtes[static_cast<size_t>(i)].vloervlakGL); }
};

TEST_F(SceneRebuild, AnEmptyModelSaysSoAndStillCompletes) {
    Update();
    EXPECT_EQ(Form1->statusedit.text(), "geen objecten aanwezig");
    EXPECT_FALSE(invoergewijzigd);
    EXPECT_FALSE(V().VGauge1.visible());
    EXPECT_FALSE(V().Label1.visible());
    EXPECT_TRUE(opnieuwtekenen);
    EXPECT_EQ(V().edObjecten.text(), "lijnen:0  vlakken:0  kegels:0  teksten:0");
    // A model with objects again takes the text back: the status line shows the user data folder, as at the start.
    SquareRoom(1, 1, 1, "K");
    Update();
    EXPECT_EQ(Form1->statusedit.text(), gebruikersmap);
}

TEST_F(SceneRebuild, UpdateDrawsTheModelClearsEveryChangedFlagAndKeepsUnchangedObjects) {
    SquareRoom(1, 1, 1, "K");
    Scenario(1, {"S1", "K", "OK", "Middenmidden", "0", "0", "5", "0", "NEN6068_2020"});
    Update();
    ASSERT_EQ(nrgevels, 4);
    EXPECT_TRUE(AllesOngewijzigd());
    // Four facades with two faces and a name each, the floor and the roof, the opening's pane and name, the
    // scenario's cone and its two names, and one placeholder per container.
    EXPECT_EQ(V().edObjecten.text().substr(0, 6), "lijnen");
    EXPECT_NE(V().edObjecten.text().find("vlakken:12  kegels:2  teksten:8"), std::string::npos)
        << V().edObjecten.text();
    const Tgevel& g = gevels[1];
    ASSERT_GT(g.voorkantGL, 0);
    const int voor = g.voorkantGL;
    const auto vorm = Poly(voor).shapeRevision();
    EXPECT_TRUE(Poly(voor).visible());
    Update(); // nothing typed since: every record keeps its objects untouched
    EXPECT_EQ(gevels[1].voorkantGL, voor);
    EXPECT_EQ(Poly(voor).shapeRevision(), vorm);
    EXPECT_TRUE(glpolygonen.empty());
}

TEST_F(SceneRebuild, ChangingTheFireFromAToBRedrawsBoth) {
    SquareRoom(1, 1, 1, "A");
    SquareRoom(5, 2, 2, "B", 30.0);
    Update();
    KiesBrand("A");
    V().updatebtn.click();
    ASSERT_TRUE(brandruimtes[1].brandend);
    EXPECT_TRUE(Vloer(1).visible());
    EXPECT_FALSE(Vloer(2).visible());
    KiesBrand("B");
    V().updatebtn.click();
    EXPECT_FALSE(Vloer(1).visible()); // A was redrawn without its fire
    EXPECT_TRUE(Vloer(2).visible());
    EXPECT_EQ(vorigebrandcomboindex, brandcomboindex);
    EXPECT_TRUE(AllesOngewijzigd());
}

TEST_F(SceneRebuild, BackupsRotateAtMostOnceInFifteenMinutesAndOnlyAfterAChange) {
    // The update makes the main window's automatic backup: a model never saved is copied into the user data folder,
    // a saved one beside its file, numbered 1 to 4 in turn, at most once in 15 minutes and only when the model
    // changed since the last copy.
    TempDir map("qv_backup");
    const fs::path vorige = fs::current_path();
    fs::current_path(map.path());
    const std::string vorigeGebruikersmap = gebruikersmap;
    gebruikersmap = (fs::path(map.path()) / "gebruiker").string();
    fs::create_directories(gebruikersmap);
    SquareRoom(1, 1, 1, "K");
    autosave = true;
    bestandgewijzigd = true;
    int stap = 0;
    const auto wijzig = [&] { Form1->Edit13.setText("versie " + std::to_string(++stap)); };
    wijzig();
    Update();
    EXPECT_TRUE(fs::exists(fs::path(gebruikersmap) / "_1.npr"));

    invoerbestand = (fs::path(map.path()) / "model.npr").string();
    const auto kopie = [&](int n) { return fs::exists(fs::path(map.path()) / ("model_" + std::to_string(n) + ".npr")); };
    ui::Clock::advance(16 * 60 * 1000);
    wijzig();
    Update();
    EXPECT_TRUE(kopie(2));
    EXPECT_TRUE(bestandgewijzigd);
    ui::Clock::advance(10 * 60 * 1000);
    wijzig();
    Update();
    EXPECT_FALSE(kopie(3)); // within 15 minutes of the last copy
    ui::Clock::advance(6 * 60 * 1000);
    Update();
    EXPECT_TRUE(kopie(3)); // the change waited for the interval
    ui::Clock::advance(16 * 60 * 1000);
    Update();
    EXPECT_FALSE(kopie(4)); // unchanged since the last copy
    for (int n = 4; n <= 5; ++n) {
        ui::Clock::advance(16 * 60 * 1000);
        wijzig();
        Update();
    }
    EXPECT_TRUE(kopie(4));
    EXPECT_TRUE(kopie(1));
    EXPECT_FALSE(kopie(5));
    EXPECT_EQ(autosavenummer, 1); // after 4 comes 1 again
    gebruikersmap = vorigeGebruikersmap;
    fs::current_path(vorige);
}

TEST_F(SceneRebuild, NoUpdateWhileACalculationRuns) {
    SquareRoom(1, 1, 1, "K");
    rekenthreadactief = true;
    Update();
    EXPECT_EQ(nrgevels, 0); // the grids were not converted
    EXPECT_TRUE(invoergewijzigd);
    rekenthreadactief = false;
    V().updatebtn.click();
    EXPECT_EQ(nrgevels, 4);
}

TEST_F(SceneRebuild, AWarningWithoutFireShowsNoErrorWindow) {
    Update();
    ernstwaarschuwing = true;
    V().updatebtn.click(); // the grids are unchanged: the flag stays
    EXPECT_FALSE(foutform->visible());
    ernstfout = true;
    V().updatebtn.click();
    EXPECT_TRUE(foutform->visible());
    EXPECT_EQ(foutbron, "3D");
}

} // namespace
} // namespace qvtest
