// The error list window: its display list at activation, the jump from a raw line or an error entry to the grid
// rows, and the marking of an error's objects in the 3D view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scene_pool.h"
#include "forms/driedopties.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"
#include "model/texthelpers.h"

namespace {

using namespace qv;

class ErrorList : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        f = foutform;
    }
    void TearDown() override {
        batchloopt = false;
        GridsTest::TearDown();
    }
    // Error-table entries with their texts and no objects.
    void Fouten(const std::vector<std::string>& teksten) {
        nrfouten = 0;
        for (const std::string& t : teksten)
            fouten[++nrfouten] = Tfout{t};
    }
    // Chooses display line k of a list that shows the table.
    void Kies(int k) {
        f->bt_vullijst.click();
        f->ListBox2.setItemIndex(k);
    }
    // The 3D scene holds its compartment polygons once it was built; the update that built it converted the grids.
    void SceneGebouwd() {
        qvtest::FillContainer<scene::Polygon>(visualform->polycube, 3);
        invoergewijzigd = false;
    }
    std::string LaatsteMelding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    Tfoutform* f = nullptr;
};

TEST_F(ErrorList, ActivationRebuildsTheDisplayListOnlyWhenTheTableCountChanged) {
    Fouten({"a", "b", "c"});
    f->ListBox2.setItems({" x", " y", " z"});
    f->show();
    EXPECT_EQ(f->ListBox2.items(), (std::vector<std::string>{" x", " y", " z"}));
    EXPECT_TRUE(f->ListBox2.focused());
    f->hide();
    Fouten({"a", "b", "c", "d"});
    f->show();
    EXPECT_EQ(f->ListBox2.items(), (std::vector<std::string>{" a", " b", " c", " d"}));
    EXPECT_EQ(f->ListBox2.itemIndex(), 0);
}

TEST_F(ErrorList, ClosesItselfWhenActivatedDuringABatchRun) {
    Fouten({"a"});
    batchloopt = true;
    f->show();
    EXPECT_FALSE(f->visible());
    EXPECT_EQ(f->ListBox2.count(), 0);
}

// A raw line "grid#row#..." selects the whole row of its grid, scrolled so that five rows show above it.
TEST_F(ErrorList, RawLineJumpsToItsGridRow) {
    struct Geval {
        const char* regel;
        ui::StringGrid* grid;
        int rij;
        int bovenste;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"1#12#   O12.Re      x  is geen correct getal", &Openings(), 12, 7, ""},
        {"1#3#   O3.Re      x  is geen correct getal", &Openings(), 3, 1, ""},
        {"3#6#", &Rooms(), 6, 1, ""},
        {"0#8#scenario", &Scenarios(), 8, 3, ""},
        {"Brandruimte K blokgevel  K9  bestaat niet ..", nullptr, 0, 0, "Pas geselecteerde brandruimte zelf aan"},
        {"2#0#gevel", nullptr, 0, 0, "Pas het object zelf aan..."},
        {"2#r1#gevel", nullptr, 0, 0, "'r1' is geen geheel getal"},
        {"#4#gevel", nullptr, 0, 0, "'' is geen geheel getal"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        ui::Headless().reset();
        for (ui::StringGrid* grid : {&Openings(), &Facades(), &Rooms(), &Scenarios()}) {
            grid->setRowCount(60);
            grid->setSelection({1, 1, 1, 1});
            grid->setTopRow(1);
        }
        inputform->hide();
        f->ListBox1.setItems({"eerste", g.regel});
        f->ListBox1.setItemIndex(1);
        f->ListBox1.dblClick();
        EXPECT_EQ(LaatsteMelding(), g.melding);
        // A row of an input grid is shown in the input screen.
        EXPECT_EQ(inputform->visible(), g.grid != nullptr && g.grid != &Scenarios());
        if (g.grid != nullptr) {
            EXPECT_EQ(g.grid->selection(), (ui::GridRect{1, g.rij, g.grid->colCount() - 1, g.rij}));
            EXPECT_EQ(g.grid->topRow(), g.bovenste);
            EXPECT_TRUE(g.grid->focused());
        } else {
            for (ui::StringGrid* grid : {&Openings(), &Facades(), &Rooms(), &Scenarios()}) {
                EXPECT_EQ(grid->selection(), (ui::GridRect{1, 1, 1, 1}));
            }
        }
    }
    // The right mouse button jumps as the double click does.
    f->ListBox1.setItems({"2#9#gevel"});
    f->ListBox1.setItemIndex(0);
    f->ListBox1.mouseDown({ui::MouseButton::Right});
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 9, Facades().colCount() - 1, 9}));
}

TEST_F(ErrorList, SingleClickJumpsOnlyAfterA3DUpdate) {
    Scenarios().setRowCount(30);
    f->ListBox1.setItems({"0#12#scenario"});
    foutbron.clear();
    f->ListBox1.userSelect(0);
    EXPECT_EQ(Scenarios().row(), 1);
    foutbron = "3D";
    f->ListBox1.userSelect(0);
    EXPECT_EQ(Scenarios().selection(), (ui::GridRect{1, 12, Scenarios().colCount() - 1, 12}));
    EXPECT_EQ(Form1->activeControl(), &Scenarios());
}

TEST_F(ErrorList, ErrorOfAScenarioSelectsItsRowAndShowsTheMainWindow) {
    Scenarios().setRowCount(30);
    Fouten({"eerste", "scenario 5"});
    fouten[2].scenario = 5;
    Form1->opgestart = true; // the program has started: showing the main window is not its first activation
    Form1->hide();
    invoergewijzigd = false;
    f->bt_zoektabel.click(); // no line chosen yet: nothing
    EXPECT_FALSE(Form1->visible());
    Kies(1);
    f->bt_zoektabel.click();
    EXPECT_EQ(Scenarios().selection(), (ui::GridRect{1, 5, 1, 5}));
    EXPECT_EQ(Scenarios().topRow(), 1);
    EXPECT_EQ(Form1->activeControl(), &Scenarios());
    EXPECT_TRUE(Form1->visible());
    EXPECT_FALSE(visualform->visible());
    EXPECT_TRUE(invoergewijzigd);
}

TEST_F(ErrorList, ErrorOfAFacadeSelectsTheFacadeRowOfTheInputScreen) {
    Facades().setRowCount(60);
    for (int r = 1; r <= 14; ++r) {
        const std::string x = std::to_string(r * 20);
        Facade(r, {"G" + std::to_string(r), x, "0", x + "5", "0", "3", "90", "0", ""});
    }
    GridsToModel();
    const int gevel = FindGevelByName("G12");
    ASSERT_GT(gevel, 0);
    Fouten({"gevel"});
    fouten[1].gevel = gevel;
    Kies(0);
    f->bt_zoektabel.click();
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 12, 1, 12}));
    EXPECT_EQ(Facades().topRow(), 7);
    EXPECT_EQ(inputform->activeControl(), &Facades());
}

// An error without a scenario leads to the input screen: the facade grid active for a facade, the one-pixel focus
// field for an opening or a compartment (no grid cell is left open for typing).
TEST_F(ErrorList, ErrorsWithoutAScenarioShowTheInputScreenWithTheirFocus) {
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    const int o = FindOpeningByName("OK");
    const int k = FindGevelByName("K2");
    ASSERT_GT(o, 0);
    ASSERT_GT(k, 0);
    struct Geval {
        const char* naam;
        int opening, gevel, ruimte;
        ui::Control* focus;
    };
    const Geval gevallen[] = {{"opening", o, 0, 0, &inputform->Edit1},
                              {"gevel", 0, k, 0, &Facades()},
                              {"ruimte", 0, 0, 1, &inputform->Edit1}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        inputform->hide();
        inputform->setActiveControl(&Scenarios());
        Fouten({g.naam});
        fouten[1].opening = g.opening;
        fouten[1].gevel = g.gevel;
        fouten[1].brandruimte = g.ruimte;
        Kies(0);
        f->bt_zoektabel.click();
        EXPECT_TRUE(inputform->visible());
        EXPECT_EQ(inputform->activeControl(), g.focus);
    }
}

// The hidden "Close" takes the error's marks off the 3D view: the facades unselected and drawn thin again, the
// opening outlines hidden, both selection lists empty.
TEST_F(ErrorList, CloseTakesTheMarksOffThe3DView) {
    SceneGebouwd();
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    qvtest::FillContainer<scene::Lines>(visualform->polylijncube, 4);
    const int o = FindOpeningByName("OK");
    const int k = FindGevelByName("K1");
    ASSERT_GT(o, 0);
    ASSERT_GT(k, 0);
    openingen[o].OmlijningGL = 2;
    gevels[k].omlijningGL = 3;
    gevels[k].selected = true;
    auto lijn = [](int i) -> scene::Lines& { return static_cast<scene::Lines&>(visualform->polylijncube.child(i)); };
    lijn(3).setLineWidth(5.0); // a selected facade's outline is thick
    visualform->ListBox1.add(std::to_string(o));
    visualform->ListBox2.add(IntToStrZeroPad(k, 5));
    visualform->show();
    f->bt_close.click();
    EXPECT_FALSE(gevels[k].selected);
    EXPECT_DOUBLE_EQ(lijn(3).lineWidth(), 0.5);
    EXPECT_FALSE(lijn(2).visible());
    EXPECT_EQ(visualform->ListBox1.count(), 0);
    EXPECT_EQ(visualform->ListBox2.count(), 0);
}

TEST_F(ErrorList, F6ClosesThe3DOptionsAndShowsTheInputScreen) {
    inputform->hide();
    drieD_opties->show();
    ui::KeyEvent e{ui::vk::F6};
    f->show();
    f->dispatchKeyDown(e);
    EXPECT_FALSE(drieD_opties->visible());
    EXPECT_TRUE(inputform->visible());
}

TEST_F(ErrorList, CentringBeforeThe3DViewWasBuiltSaysSo) {
    Fouten({"a"});
    Kies(0);
    f->btn_fout3d.click();
    EXPECT_EQ(LaatsteMelding(), "3D scherm is nog niet aangemaakt. Druk op F7");
}

// The edition of the error's scenario is chosen by equal text: "NEN6058" is not left on "NEN6058_COMPACT".
TEST_F(ErrorList, CentringChoosesTheScenarioFireAndTheEqualEdition) {
    SceneGebouwd();
    scenarios.resize(6);
    scenarios[5].brandruimte = "K";
    scenarios[5].versie = "nen6058semi";
    visualform->vfBrandcombo.setItems({"geblust", "KK", "K"});
    visualform->vfBrandcombo.setItemIndex(0);
    visualform->rekencombo.setItemIndex(0);
    visualform->cb_semidicht.setChecked(false);
    Fouten({"scenario"});
    fouten[1].scenario = 5;
    Kies(0);
    f->btn_fout3d.click();
    EXPECT_EQ(visualform->vfBrandcombo.text(), "K");
    EXPECT_EQ(brandcomboindex, 2);
    EXPECT_EQ(visualform->rekencombo.text(), "NEN6058");
    EXPECT_TRUE(visualform->cb_semidicht.checked());
    EXPECT_EQ(f->ListBox2.itemIndex(), 0);
}

TEST_F(ErrorList, CentringOnACompartmentSelectsItsFacadeRing) {
    SceneGebouwd();
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    const int k = FindGevelByName("K1");
    ASSERT_GT(k, 0);
    ASSERT_EQ(brandruimtes[1].nrblokgevels, 4);
    gevels[k].selected = true;
    Fouten({"ruimte"});
    fouten[1].brandruimte = 1;
    Kies(0);
    f->btn_fout3d.click();
    std::vector<std::string> verwacht;
    for (int j = 1; j <= 4; ++j) {
        const int g = brandruimtes[1].blokgevels[j];
        EXPECT_TRUE(gevels[g].selected);
        EXPECT_FALSE(gevels[g].foutonzichtbaar);
        verwacht.push_back(IntToStrZeroPad(g, 5));
    }
    EXPECT_EQ(visualform->ListBox2.items(), verwacht);
    EXPECT_TRUE(f->visible());
}

TEST_F(ErrorList, FilterKeepsOnlyTheFacadesOfTheErrorVisible) {
    SceneGebouwd();
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    const int o = FindOpeningByName("OK");
    const int k3 = FindGevelByName("K3");
    ASSERT_GT(o, 0);
    ASSERT_GT(k3, 0);
    Fouten({"opening"});
    fouten[1].opening = o;
    fouten[1].gevel2 = k3;
    Kies(0);
    f->cb_foutzichtbaar.setChecked(true); // with a chosen line the box centres at once
    EXPECT_FALSE(selectieactief);         // set for the 3D update, which kept the selection lists and cleared it
    EXPECT_EQ(visualform->ListBox2.items(), (std::vector<std::string>{std::to_string(k3)}));
    for (int g = 1; g <= nrgevels; ++g) {
        SCOPED_TRACE(gevels[g].name);
        const bool zichtbaar = g == k3 || g == openingen[o].g_index;
        EXPECT_EQ(gevels[g].foutonzichtbaar, !zichtbaar);
    }
}

TEST_F(ErrorList, F5ClosesThe3DOptionsAndShowsTheMainWindow) {
    Form1->hide();
    drieD_opties->show();
    ui::KeyEvent e{ui::vk::F5};
    f->show();
    f->dispatchKeyDown(e);
    EXPECT_FALSE(drieD_opties->visible());
    EXPECT_TRUE(Form1->visible());
}

TEST_F(ErrorList, F9StartsTheRunOfTheSelectedRows) {
    int runs = 0;
    Form1->rekenpunt1.onClick = [&runs] { ++runs; };
    ui::KeyEvent e{ui::vk::F9};
    f->show();
    f->dispatchKeyDown(e);
    EXPECT_EQ(runs, 1);
}

} // namespace
