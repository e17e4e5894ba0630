// The tool palette's quick buttons on a small typed model: their refusals and messages, the editors they drive,
// the one-sided join, hiding and showing, deleting openings with their scenarios, the fire-resistant band toggle,
// undo, and the keyboard that always goes back to the 3D view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/paletregels.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;
using Grids = std::vector<std::vector<std::vector<std::string>>>;

class ToolPalette : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SquareRoom(1, 1, 1, "K");
        Update();
        ui::Application::SetModalLoop([this](ui::Form& f) {
            getoond.push_back(f.name());
            if (&f == editgevel) getoondeBewerking = editgevel->ComboBox1.text();
            f.close();
        });
        const std::function<void()> update = V().updatebtn.onClick;
        V().updatebtn.onClick = [this, update] {
            ++updates;
            update();
        };
        ui::Headless().reset();
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        SceneTest::TearDown();
    }
    Tsnelbuttonform& P() { return *snelbuttonform; }
    void Kies(std::vector<std::string> openingen, std::vector<std::string> gevelLijst) {
        V().ListBox1.setItems(std::move(openingen));
        V().ListBox2.setItems(std::move(gevelLijst));
    }
    static std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : "";
    }
    // The text of the four model grids.
    Grids GridTekst() {
        Grids uit;
        for (ui::StringGrid* g : {&Scenarios(), &Openings(), &Facades(), &Rooms()}) {
            uit.emplace_back();
            for (int r = 0; r < g->rowCount(); ++r) {
                uit.back().emplace_back();
                for (int c = 0; c < g->colCount(); ++c)
                    uit.back().back().push_back(g->cell(c, r));
            }
        }
        return uit;
    }
    // The names of the model's openings and scenarios, in order.
    static std::vector<std::string> OpeningNamen() {
        std::vector<std::string> n;
        for (int i = 1; i <= nropeningen; ++i)
            n.push_back(openingen[i].name);
        return n;
    }
    static std::vector<std::string> ScenarioOpeningen() {
        std::vector<std::string> n;
        for (int i = 1; i <= nrscenarios; ++i)
            n.push_back(scenarios[static_cast<size_t>(i)].opening);
        return n;
    }
    static void GeenWijzigingen() {
        for (int i = 1; i <= nrgevels; ++i)
            gevels[static_cast<size_t>(i)].changed = false;
        for (int i = 1; i <= nropeningen; ++i)
            openingen[i].changed = false;
        for (int i = 1; i <= nrbrandruimten; ++i)
            brandruimtes[static_cast<size_t>(i)].changed = false;
        for (int i = 1; i <= nrscenarios; ++i)
            scenarios[static_cast<size_t>(i)].changed = false;
    }

    std::vector<std::string> getoond; // forms shown modally, in order
    std::string getoondeBewerking;    // the facade editor's operation when it was shown
    int updates = 0;
};

// Every refusal of the failure table: its text where it belongs; no editor shown, grids, undo ring and the facade
// editor's operation and fields as they were.
TEST_F(ToolPalette, RefusalsShowTheirMessageAndChangeNothing) {
    struct Geval {
        ui::Control* knop;
        std::vector<std::string> openingen, gevelLijst;
        std::string tekst;
        bool statusPaneel;
    };
    const std::vector<std::string> geen, eenGevel{"000001"}, eenOpening{"1"};
    const Geval gevallen[] = {
        {&P().sb_aansluit, geen, geen, "Selecteer eerst de aan te sluiten gevels...", false},
        {&P().SpeedButton4, eenOpening, geen, "Selecteer eerst de aan te sluiten gevels...", false},
        {&P().SpeedButton1, geen, geen, "Selecteer eerst de te splitsen gevels...", false},
        {&P().SpeedButton2, eenOpening, geen, "Selecteer eerst de te splitsen gevels...", false},
        {&P().SpeedButton8, geen, geen, "Selecteer eerst de te koppelen gevels...", false},
        {&P().SpeedButton15, geen, eenGevel, "Selecteer eerst de uit te lijnen gevels...", false},
        {&P().SpeedButton7, eenOpening, geen, "Selecteer eerst de te verbergen gevel(s)...", false},
        {&P().sb_verschuif, geen, geen, "Selecteer de te verplaatsen objecten [gevels / openingen] ", false},
        {&P().sb_copie, geen, geen, "Selecteer de te copieren objecten [gevels / openingen] ", false},
        {&P().SpeedButton10, geen, eenGevel, "Selecteer de uit-te-lijnen gevelopeningen", false},
        {&P().SpeedButton9, geen, geen, "Selecteer de uit-te-lijnen gevelopeningen", false},
        {&P().SpeedButton11, geen, eenGevel, "Selecteer de uit-te-lijnen gevelopeningen", false},
        {&P().SpeedButton12, geen, geen, "Selecteer de uit-te-lijnen gevelopeningen", false},
        {&P().SpeedButton6, geen, geen, "Geen herstel (meer) mogelijk", false},
        {&P().btn_verberg, geen, geen, "Selectie objecten is leeg!", true},
        {&P().Button1, geen, geen, "Geen onzichtbare objecten gevonden!", true},
    };
    editgevel->ComboBox1.setItemIndex(3);
    editgevel->Edit1.setText("7");
    editgevel->Edit2.setText("8");
    ASSERT_EQ(undopositie, undooudste);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.knop->name() + ": " + g.tekst);
        Kies(g.openingen, g.gevelLijst);
        GeenWijzigingen();
        ui::Headless().reset();
        V().Panel1.setCaption("");
        getoond.clear();
        updates = 0;
        const Grids voor = GridTekst();
        const int positie = undopositie;
        g.knop->click();
        if (g.statusPaneel) {
            EXPECT_EQ(V().Panel1.caption(), g.tekst);
            EXPECT_EQ(ui::Headless().messageCount(), 0);
        } else {
            EXPECT_EQ(Melding(), g.tekst);
            EXPECT_EQ(ui::Headless().messageCount(), 1);
        }
        EXPECT_TRUE(getoond.empty());
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(GridTekst(), voor);
        EXPECT_EQ(undopositie, positie);
        EXPECT_EQ(editgevel->ComboBox1.itemIndex(), 3);
        EXPECT_EQ(editgevel->Edit1.text(), "7");
        EXPECT_EQ(editgevel->Edit2.text(), "8");
    }
}

// The facade quick buttons choose the editor's operation by its text, fill "-999" fields, turn the joints option off
// for several facades, and press Ok or show the editor.
TEST_F(ToolPalette, FacadeButtonsDriveTheFacadeEditor) {
    struct Geval {
        ui::Control* knop;
        std::string operatie;
        bool getoond;
        int velden999;
        bool aansluitingUit; // with two facades
    };
    const Geval gevallen[] = {
        {&P().sb_aansluit, "Aansluiten //", false, 0, false},
        {&P().SpeedButton1, "Splitsen (horizontaal)", false, 1, true},
        {&P().SpeedButton2, "Splitsen (verticaal)", true, 0, true},
        {&P().SpeedButton5, "Draaien", true, 0, false},
        {&P().SpeedButton8, "Koppelen gevels / bewerken ruimte", true, 0, true},
        {&P().SpeedButton15, "Instellen (gegevens)", false, 4, false},
        {&P().SpeedButton7, "Onzichtbaar (tijdelijk)", false, 0, true},
        {&P().sb_verschuif, "Verschuiven //", true, 0, true},
        {&P().sb_copie, "Copieren //", true, 0, true},
    };
    std::string okBewerking;
    std::vector<std::string> okVelden;
    editgevel->Button1.onClick = [&] {
        okBewerking = editgevel->ComboBox1.text();
        for (ui::Edit* e : {&editgevel->Edit1, &editgevel->Edit2, &editgevel->Edit3, &editgevel->Edit4})
            okVelden.push_back(e->text());
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.operatie);
        Kies({}, {"000001", "000002"});
        for (ui::Edit* e : {&editgevel->Edit1, &editgevel->Edit2, &editgevel->Edit3, &editgevel->Edit4})
            e->setText("1");
        editgevel->aansluitbox.setChecked(true);
        okBewerking.clear();
        okVelden.clear();
        getoond.clear();
        getoondeBewerking.clear();
        g.knop->click();
        EXPECT_EQ(editgevel->aansluitbox.checked(), !g.aansluitingUit);
        if (g.getoond) {
            EXPECT_EQ(getoond, std::vector<std::string>{"editgevel"});
            EXPECT_EQ(getoondeBewerking, g.operatie);
            EXPECT_EQ(okBewerking, "");
        } else {
            EXPECT_TRUE(getoond.empty());
            EXPECT_EQ(okBewerking, g.operatie);
            ASSERT_EQ(okVelden.size(), 4u);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(okVelden[static_cast<size_t>(k)], k < g.velden999 ? "-999" : "1") << "Edit" << k + 1;
        }
    }
    // One facade keeps the joints option: it is only turned off for several.
    Kies({}, {"000001"});
    editgevel->aansluitbox.setChecked(true);
    P().SpeedButton7.click();
    EXPECT_TRUE(editgevel->aansluitbox.checked());
}

// Openings alone go to the bulk editor for moving and copying; the align buttons press its Ok with their mode.
TEST_F(ToolPalette, OpeningButtonsDriveTheBulkEditor) {
    Kies({"1"}, {});
    P().sb_verschuif.click();
    EXPECT_EQ(getoond, std::vector<std::string>{"selecteditform"});
    EXPECT_TRUE(selecteditform->RadioButton5.checked());
    getoond.clear();
    P().sb_copie.click();
    EXPECT_EQ(getoond, std::vector<std::string>{"selecteditform"});
    EXPECT_TRUE(selecteditform->RadioButton3.checked());

    std::vector<std::string> modi;
    selecteditform->Button1.onClick = [&] {
        for (ui::RadioButton* r : {&selecteditform->RadioButton1, &selecteditform->RadioButton2,
                                   &selecteditform->RadioButton4, &selecteditform->RadioButton7})
            if (r->checked()) modi.push_back(r->name());
    };
    for (ui::Control* k :
         {static_cast<ui::Control*>(&P().SpeedButton10), static_cast<ui::Control*>(&P().SpeedButton9),
          static_cast<ui::Control*>(&P().SpeedButton11), static_cast<ui::Control*>(&P().SpeedButton12)})
        k->click();
    EXPECT_EQ(modi, (std::vector<std::string>{"RadioButton4", "RadioButton7", "RadioButton1", "RadioButton2"}));
}

TEST_F(ToolPalette, BlockInputAndPictureExportAreShownModally) {
    P().SpeedButton14.click();
    EXPECT_EQ(getoond, std::vector<std::string>{"blokform"});
    EXPECT_EQ(updates, 1);
    getoond.clear();
    P().btnprinfig.click();
    EXPECT_EQ(getoond, std::vector<std::string>{"bmp_form"});
}

// Equalising gives the second facade the first one's height and level; a width left in the editor's field by an
// earlier use does not reach the facades.
TEST_F(ToolPalette, EqualisingTwoFacadesTakesTheFirstOnesHeightAndKeepsWidths) {
    Facade(5, {"X", "20", "0", "26", "0", "5", "90", "1", ""});
    Update();
    ASSERT_EQ(nrgevels, 5);
    editgevel->Edit5.setText("12");
    Kies({}, {"000001", "000005"});
    P().SpeedButton15.click();
    EXPECT_EQ(Melding(), "");
    EXPECT_NEAR(gevels[5].hoogte, 3.0, 1e-9);
    EXPECT_NEAR(gevels[5].omhoog, 0.0, 1e-9);
    EXPECT_NEAR(gevels[5].breed, 6.0, 1e-6);
    EXPECT_NEAR(gevels[1].breed, 10.0, 1e-6);
}

// One facade: nothing to join, yet one undo step and a rebuild. Two: the second is lengthened up to the first.
TEST_F(ToolPalette, OneSidedJoinIsOneUndoStepAndARebuild) {
    StoreInputStep(true);
    Kies({}, {"000001"});
    const Grids voor = GridTekst();
    const int positie = undopositie;
    P().SpeedButton4.click();
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(GridTekst(), voor);
    EXPECT_EQ(laatstegrid, "stringgrid3");

    Facade(5, {"X", "5", "-5", "5", "-1", "3", "90", "0", ""}); // ends 1 m short of K1's line y = 0
    Update();
    updates = 0;
    Kies({}, {"000001", "000005"});
    P().SpeedButton4.click();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(undopositie, positie + 2);
    EXPECT_EQ(Facades().cell(5, 5), "0.000");
    EXPECT_NEAR(gevels[5].breed, 5.0, 1e-6); // the model follows the grid
    EXPECT_NEAR(gevels[1].breed, 10.0, 1e-6);
}

// Hiding openings alone hides them; their facades' compartments are marked changed only through their facades.
TEST_F(ToolPalette, HidingOpeningsOnlyHidesThemAndRebuilds) {
    GeenWijzigingen();
    Kies({"1"}, {});
    P().btn_verberg.click();
    EXPECT_TRUE(openingen[1].onzichtbaar);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(gevels[static_cast<size_t>(i)].onzichtbaar);
    EXPECT_FALSE(brandruimtes[1].onzichtbaar);
    EXPECT_FALSE(brandruimtes[1].changed);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(V().ListBox1.count(), 0);
}

// The last visible facade of a compartment takes the compartment, its scenario and the openings on it along; a
// compartment without facades is hidden by any hide.
TEST_F(ToolPalette, HidingTheLastVisibleFacadeHidesTheCompartment) {
    Room(2, {"L", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Scenario(1, {"s1", "K", "OK", "Linksboven"});
    Update();
    ASSERT_EQ(nrbrandruimten, 2);
    ASSERT_EQ(nrscenarios, 1);
    Kies({}, {"000002", "000003", "000004"});
    P().btn_verberg.click();
    EXPECT_FALSE(brandruimtes[1].onzichtbaar);
    EXPECT_TRUE(brandruimtes[2].onzichtbaar); // no facades at all
    EXPECT_FALSE(scenarios[1].onzichtbaar);
    EXPECT_FALSE(openingen[1].onzichtbaar);
    Kies({}, {"000001"});
    P().btn_verberg.click();
    EXPECT_TRUE(brandruimtes[1].onzichtbaar);
    EXPECT_TRUE(scenarios[1].onzichtbaar);
    EXPECT_TRUE(openingen[1].onzichtbaar);
}

TEST_F(ToolPalette, ShowingAllWithNothingHiddenOnlySaysSo) {
    GeenWijzigingen();
    P().Button1.click();
    EXPECT_EQ(V().Panel1.caption(), "Geen onzichtbare objecten gevonden!");
    EXPECT_EQ(updates, 0);
}

// O1 and O12 deleted: their rows and the rows of the scenarios on them go, found by the scenarios' own grid rows
// (the scenario grid has a gap, so scenario 2 stands in row 3); the scenario on O123 stays. One undo step; grids
// and model agree afterwards.
TEST_F(ToolPalette, DeletingOpeningsClearsTheRowsOfTheirScenariosOnly) {
    Opening(2, {"O1", "5", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(3, {"O12", "7", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(4, {"O123", "2", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    Scenario(1, {"s1", "K", "O1", "Linksboven"});
    Scenario(3, {"s2", "K", "O123", "Linksboven"});
    Scenario(4, {"s3", "K", "O12", "Linksboven"});
    Update();
    StoreInputStep(true);
    ASSERT_EQ(OpeningNamen(), (std::vector<std::string>{"OK", "O1", "O12", "O123"}));
    ASSERT_EQ(ScenarioOpeningen(), (std::vector<std::string>{"O1", "O123", "O12"}));
    ASSERT_EQ(scenarios[2].gridindex, 3);
    const int positie = undopositie;
    updates = 0;
    resultatenverouderd = false;
    Form1->Label2.hide();
    Kies({"2", "3"}, {});
    P().SpeedButton3.click();
    EXPECT_EQ(Openings().cell(1, 2), "");
    EXPECT_EQ(Openings().cell(1, 3), "");
    EXPECT_EQ(Scenarios().cell(0, 1), "");
    EXPECT_EQ(Scenarios().cell(0, 3), "s2");
    EXPECT_EQ(Scenarios().cell(2, 3), "O123");
    EXPECT_EQ(Scenarios().cell(0, 4), "");
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(OpeningNamen(), (std::vector<std::string>{"OK", "O123"}));
    EXPECT_EQ(ScenarioOpeningen(), (std::vector<std::string>{"O123"}));
    EXPECT_EQ(V().ListBox1.count(), 0);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
}

// A facade and an opening on another facade deleted together: both go, in one undo step.
TEST_F(ToolPalette, DeletingFacadesAndOpeningsIsOneUndoStep) {
    Opening(2, {"O2", "5", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    Update();
    StoreInputStep(true);
    const int positie = undopositie;
    Kies({"1"}, {"000002"}); // OK on K1, and facade K2 with O2 on it
    P().SpeedButton3.click();
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(nrgevels, 3);
    EXPECT_TRUE(OpeningNamen().empty());
    EXPECT_EQ(V().ListBox1.count(), 0);
    EXPECT_EQ(V().ListBox2.count(), 0);
    // Nothing selected: nothing happens.
    updates = 0;
    P().SpeedButton3.click();
    EXPECT_EQ(undopositie, positie + 1);
    EXPECT_EQ(updates, 0);
}

// The same delete while a corner of K3 holds no number: the editor refuses, and the selected opening stays too.
TEST_F(ToolPalette, DeletingFacadesAndOpeningsWaitsForAnUnreadableRow) {
    Opening(2, {"O2", "5", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    Facades().setCell(2, 3, "3,5");
    Update();
    StoreInputStep(true);
    const int positie = undopositie;
    const Grids voor = GridTekst();
    ui::Headless().reset();
    Kies({"1"}, {"000002"});
    P().SpeedButton3.click();
    EXPECT_EQ(Melding(), "Verkeerd getal ingevuld gegevens van gevel K3: verbeter eerst de invoer, de opdracht is niet "
                         "uitgevoerd....");
    EXPECT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_TRUE(GridTekst() == voor);
    EXPECT_EQ(undopositie, positie);
}

TEST_F(ToolPalette, UndoPutsTheLastStepBack) {
    StoreInputStep(true);
    Facades().setCell(6, 1, "5");
    StoreInputStep(true);
    Update();
    ASSERT_NEAR(gevels[1].hoogte, 5.0, 1e-9);
    updates = 0;
    P().SpeedButton6.click();
    EXPECT_EQ(Facades().cell(6, 1), "3");
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(gevels[1].hoogte, 3.0, 1e-9);
}

// The band toggle: 0 becomes 88 (the bulk editor limits it to the opening's height, 1.5 m), any other band 0.
TEST_F(ToolPalette, FireResistantBandToggles) {
    struct Geval {
        std::string band, veld;
        double verwacht;
    };
    for (const Geval& g : {Geval{"0", "88", 1.5}, Geval{"1.5", "0", 0.0}, Geval{"0.8", "0", 0.0}}) {
        SCOPED_TRACE(g.band);
        Openings().setCell(9, 1, g.band);
        Update();
        ASSERT_EQ(nropeningen, 1);
        Kies({"1"}, {});
        P().SpeedButton13.click();
        EXPECT_EQ(Melding(), "");
        EXPECT_EQ(selecteditform->ed_brandwerend.text(), g.veld);
        EXPECT_NEAR(openingen[1].brandwerend, g.verwacht, 1e-9);
        EXPECT_TRUE(selecteditform->CheckBox3.checked());
    }
}

TEST(ToolPaletteRules, BandToggleReadsTheLocalesNumbers) {
    struct Geval {
        char scheiding;
        std::string tekst, uit;
    };
    const Geval gevallen[] = {
        {'.', "0", "88"},   {'.', "0.0", "88"}, {'.', "-0", "88"},  {'.', "1.5", "0"}, {'.', "88", "0"},
        {',', "0,0", "88"}, {',', "1,5", "0"},  {'.', "abc", "88"}, {'.', "", "0"},    {',', "1.5", "88"},
    };
    for (const Geval& g : gevallen) {
        os::SetDecimalSeparator(g.scheiding);
        EXPECT_EQ(BrandwerendOmgezet(g.tekst), g.uit) << g.tekst << " with '" << g.scheiding << "'";
    }
    os::SetDecimalSeparator('.');
}

// Any key pressed in the palette sends the keyboard to the 3D view, unless an underlay is being placed.
TEST_F(ToolPalette, AnyKeyGoesBackToThe3DView) {
    V().show();
    for (int key : {int{'A'}, ui::vk::Space, ui::vk::Left, ui::vk::Delete, ui::vk::F5}) {
        SCOPED_TRACE(key);
        P().show();
        ASSERT_EQ(ui::Application::ActiveForm(), &P());
        ui::KeyEvent e{key, 0};
        P().dispatchKeyDown(e);
        // F5 then acts as in the 3D view: it brings the main window.
        EXPECT_EQ(ui::Application::ActiveForm(), key == ui::vk::F5 ? static_cast<ui::Form*>(Form1) : visualform);
    }
    schalingactief = true;
    P().show();
    ui::KeyEvent e{'A', 0};
    P().dispatchKeyDown(e);
    EXPECT_EQ(ui::Application::ActiveForm(), &P());
    schalingactief = false;
}

// The key itself acts in the 3D view too, so that a key typed right after a click on the palette is not lost; what
// is typed into the grid field stays there.
TEST_F(ToolPalette, KeysTypedInThePaletteActInThe3DViewExceptInTheGridField) {
    V().show();
    P().show();
    P().cb_tekengevel.setChecked(false);
    P().cb_tekenraam.setChecked(false);
    ui::KeyEvent neer{'3', 0};
    P().dispatchKeyDown(neer);
    ui::KeyPressEvent drie{U'3', false};
    P().dispatchKeyPress(drie);
    EXPECT_TRUE(drie.consumed);
    EXPECT_TRUE(P().cb_tekengevel.checked()) << "key 3 did not reach the 3D view";
    P().cb_tekengevel.setChecked(false);

    P().show();
    P().cb_plakafstand.setVisible(true);
    P().cb_plakafstand.setFocus();
    ASSERT_EQ(P().activeControl(), &P().cb_plakafstand);
    ui::KeyEvent twee{'2', 0};
    P().dispatchKeyDown(twee);
    ui::KeyPressEvent t{U'2', false};
    P().dispatchKeyPress(t);
    EXPECT_EQ(ui::Application::ActiveForm(), &P());
    EXPECT_FALSE(P().cb_tekengevel.checked());
}

TEST_F(ToolPalette, ActivationShowsTheDrawingPanelAndClosingLeavesTheDrawingModes) {
    EXPECT_EQ(P().popupParent(), visualform);
    EXPECT_EQ(P().width(), 225);
    P().Panel5.setVisible(false);
    P().show();
    EXPECT_TRUE(P().Panel5.visible());
    int tekenraam = 0, tekengevel = 0;
    P().cb_tekenraam.onClick = [&] { ++tekenraam; };
    P().cb_tekengevel.onClick = [&] { ++tekengevel; };
    P().cb_tekenraam.setChecked(true);
    P().cb_tekengevel.setChecked(true);
    snelbuttonszichtbaar = true;
    P().close();
    EXPECT_FALSE(P().cb_tekenraam.checked());
    EXPECT_FALSE(P().cb_tekengevel.checked());
    EXPECT_EQ(tekenraam, 2);
    EXPECT_EQ(tekengevel, 2);
    EXPECT_FALSE(snelbuttonszichtbaar);
}

// "Alles zichtbaar" after an underlay placement: hidden openings come back and the view is redrawn; with the 3D
// view hidden the next update starts from the grids.
TEST_F(ToolPalette, ShowAllAfterAnUnderlayRedrawsTheView) {
    int redraws = 0;
    V().btnRedraw.onClick = [&] { ++redraws; };
    V().show();
    schalingactief = true;
    openingen[1].onzichtbaar = true;
    gevels[2].foutonzichtbaar = true;
    Kies({"1"}, {"000002"});
    P().btn_zichtbaar.click();
    EXPECT_FALSE(schalingactief);
    EXPECT_FALSE(openingen[1].onzichtbaar);
    EXPECT_TRUE(openingen[1].changed);
    EXPECT_FALSE(gevels[2].foutonzichtbaar);
    EXPECT_EQ(V().ListBox1.count() + V().ListBox2.count(), 0);
    EXPECT_EQ(redraws, 1);
    V().hide();
    invoergewijzigd = false;
    P().btn_zichtbaar.click();
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(invoergewijzigd);
}

} // namespace
