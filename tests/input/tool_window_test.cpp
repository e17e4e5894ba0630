// The 3D view's tool window: scenario rows for the clicked opening, the offset suggestion, finding a scenario, the
// active fire, the frame-type selection, the facade editor on a compartment, and the keys that close the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/info.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"
#include "view3d/selection.h"

namespace {

using namespace qv;
using qvtest::Cells;

class ToolWindow : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        muisopening = 0;
        muisgevel = 0;
        brandboxtekst.clear();
        SceneTest::TearDown();
    }
    Tinfo& I() { return *info; }
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    int Index(const std::string& naam) {
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[static_cast<size_t>(i)].name == naam) return i;
        ADD_FAILURE() << "no opening " << naam;
        return 0;
    }
    // Compartment K (facades K1..K4) with opening OK on K1, the main window shown and fire K active; the scenario
    // grid holds `rijen` rows of other openings and its cursor on row `cursor`.
    void Model(int rijen = 2, int cursor = 1) {
        SquareRoom(1, 1, 1, "K");
        for (int r = 1; r <= rijen; ++r)
            Scenario(r, {"", "K", "X" + std::to_string(r), "Middenonder"});
        Scenarios().setRowCount(rijen + 1);
        Update();
        KiesBrand("K");
        Form1->show();
        Scenarios().setRow(cursor);
        geselecteerdeopening = Index("OK");
        I().show();
    }
    void Toets(int key, ui::ShiftState shift, bool neer) {
        ui::KeyEvent e{key, shift, false};
        if (neer)
            I().dispatchKeyDown(e);
        else
            I().dispatchKeyUp(e);
    }
};

TEST_F(ToolWindow, CreatedWithItsPositionsAndClosedByItsLabels) {
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(I().ComboBox1.count(), 11);
    EXPECT_EQ(I().ComboBox1.text(), "Middenonder");
    EXPECT_EQ(I().Label3.caption(), "Rechts");
    EXPECT_FALSE(I().Panel1.visible());
    I().ComboBox1.select(I().ComboBox1.indexOf("Tegenover"));
    EXPECT_EQ(I().Label3.caption(), "terug");
    I().ComboBox1.select(I().ComboBox1.indexOf("Linksboven"));
    EXPECT_EQ(I().Label3.caption(), "rechts");
    for (ui::Label* l : {&I().Label1, &I().Label2, &I().foutlabel}) {
        I().show();
        l->mouseDown({});
        EXPECT_FALSE(I().visible()) << l->name();
    }
}

// The activation: the error label with the severity flags, the fire chooser or the button for one fire, and the
// main window deciding whether a scenario can be added.
TEST_F(ToolWindow, ActivationShowsWhatFitsTheClick) {
    ernstbuitennorm = true;
    I().brandbox.setItems({"K"});
    I().cbInclSubs.setChecked(true);
    I().show();
    EXPECT_TRUE(I().foutlabel.visible());
    EXPECT_TRUE(I().brandbtn.visible());
    EXPECT_FALSE(I().brandbox.visible());
    EXPECT_FALSE(I().cbInclSubs.checked());
    EXPECT_FALSE(I().Button2.visible());
    I().close();
    ernstbuitennorm = false;
    I().brandbox.setItems({"-", "K", "L"});
    Form1->show();
    I().show();
    EXPECT_FALSE(I().foutlabel.visible());
    EXPECT_FALSE(I().brandbtn.visible());
    EXPECT_TRUE(I().brandbox.visible());
    EXPECT_TRUE(I().Button2.visible());
}

// A roof opening takes only "Middenonder"; its row gets -0.001 "terug" and no offset.
TEST_F(ToolWindow, RoofOpeningScenarioOnlyInTheMiddleBottom) {
    Model();
    openingen[static_cast<size_t>(geselecteerdeopening)].dakopening = true;
    const int rijen = Scenarios().rowCount();
    I().ComboBox1.setText("Linksboven");
    I().Button2.click();
    EXPECT_EQ(Melding(), "Voor dakopeningen moet de positie \"Middenonder\" worden ingesteld");
    EXPECT_EQ(Scenarios().rowCount(), rijen);
    EXPECT_EQ(Scenarios().cell(2, 2), "X2");
    EXPECT_TRUE(I().visible());

    I().ComboBox1.setText("Middenonder");
    I().Button2.click();
    ASSERT_EQ(Scenarios().rowCount(), rijen + 1);
    EXPECT_EQ(Scenarios().cell(1, 2), "K");
    EXPECT_EQ(Scenarios().cell(2, 2), "OK");
    EXPECT_EQ(Scenarios().cell(3, 2), "Middenonder");
    EXPECT_EQ(Scenarios().cell(4, 2), "");
    EXPECT_EQ(Scenarios().cell(5, 2), "");
    EXPECT_EQ(Scenarios().cell(6, 2), "-0.001");
    EXPECT_EQ(Scenarios().cell(2, 3), "X2");
    EXPECT_FALSE(I().visible());
}

// "Tegenover" under a NEN6060 edition: the height from the opening's neutral plane, the typed offset "terug".
TEST_F(ToolWindow, OppositePositionUnderNen6060) {
    Model();
    TOpening& o = openingen[static_cast<size_t>(geselecteerdeopening)];
    o.nfrac = 0.5;
    o.hi = 2.0;
    rekenopties.versie = "NEN6060:2015";
    rekenopties.semidicht = true;
    I().ComboBox1.setText("Tegenover");
    I().Edit1.setText("1.5");
    I().Button2.click();
    EXPECT_EQ(Scenarios().cell(4, 2), "");
    EXPECT_EQ(Scenarios().cell(5, 2), "-0.500");
    EXPECT_EQ(Scenarios().cell(6, 2), "1.5");
    EXPECT_EQ(Scenarios().cell(8, 2), "NEN6060:2015SEMI");
}

// The new row lies below the cursor (also below the last row); one undo step, and the model follows the grid.
TEST_F(ToolWindow, ScenarioRowBelowTheCursorAsOneUndoStep) {
    struct Geval {
        int rijen, cursor;
        std::vector<std::string> openingen; // column 2 of rows 1.. after the command
    };
    const Geval gevallen[] = {{2, 1, {"X1", "OK", "X2"}}, {2, 2, {"X1", "X2", "OK"}}, {1, 1, {"X1", "OK"}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.cursor);
        TearDown();
        SetUp();
        Model(g.rijen, g.cursor);
        BewaarInvoerStap(true);
        I().Edit1.setText("0.25");
        I().Button2.click();
        ASSERT_EQ(Scenarios().rowCount(), g.rijen + 2);
        for (size_t i = 0; i < g.openingen.size(); ++i)
            EXPECT_EQ(Scenarios().cell(2, static_cast<int>(i) + 1), g.openingen[i]);
        EXPECT_EQ(Scenarios().cell(4, g.cursor + 1), "0.25");
        EXPECT_EQ(Scenarios().row(), g.cursor + 1);
        EXPECT_EQ(nrscenarios, g.rijen + 1);
        HerstelInvoerStap();
        EXPECT_EQ(Scenarios().cell(2, g.cursor + 1), g.cursor + 1 <= g.rijen ? "X" + std::to_string(g.cursor + 1) : "");
    }
}

// Refusals leave the grid as it was.
TEST_F(ToolWindow, ScenarioRefusedWithoutFireOrWithABadOffset) {
    Model();
    const std::vector<std::string> voor = Scenarios().rowCells(2);
    I().Edit1.setText("abc");
    I().Button2.click();
    EXPECT_EQ(Melding(), "abcis geen correct getal");
    EXPECT_TRUE(I().Edit1.focused());
    KiesBrand("geblust");
    I().Edit1.setText("");
    I().Button2.click();
    EXPECT_EQ(Melding(), "U heeft geen brandruimte geactiveerd; geen observatiepunt toegevoegd");
    EXPECT_EQ(Scenarios().rowCount(), 3);
    EXPECT_EQ(Scenarios().rowCells(2), voor);
    EXPECT_TRUE(I().visible());
}

// The burning opening selected on the same facade as the observed one, on a perpendicular facade, or none.
TEST_F(ToolWindow, SuggestionOfTheOffset) {
    struct Geval {
        Cells brandend; // opening row of the burning opening
        std::string edit1, melding;
    };
    const Geval gevallen[] = {
        {{"B", "5", "0.5", "1.2", "1.5", "nee", "K1", "K", "", ""}, "", "Geen zinvolle suggestie gevonden..."},
        {{"B", "3", "0.5", "1.2", "1.5", "nee", "K1", "K", "", ""}, "0.600", ""},
        {{"B", "1.5", "0.5", "1.2", "1.5", "nee", "K1", "K", "", ""}, "-0.500", ""},
        {{"B", "3", "0.5", "1.2", "1.5", "nee", "K2", "K", "", ""}, "", "Geen zinvolle suggestie gevonden..."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.brandend[1] + " " + g.brandend[6]);
        TearDown();
        SetUp();
        SquareRoom(1, 1, 1, "K");
        Opening(1, {"O", "2", "1.8", "1.2", "1.0", "nee", "K1", "K", "", ""});
        Opening(2, g.brandend);
        Update();
        KiesBrand("K");
        geselecteerdeopening = Index("O");
        V().ListBox1.add(SelectieItem(Index("B")));
        I().show();
        I().ComboBox1.setText("Tegenover");
        I().Edit1.setText("9");
        I().bt_suggestie.click();
        EXPECT_EQ(I().Edit1.text(), g.edit1);
        EXPECT_EQ(Melding(), g.melding);
        EXPECT_EQ(I().ComboBox1.text(), "Middenonder");
        EXPECT_EQ(I().Label3.caption(), "rechts");
        EXPECT_TRUE(I().visible());
    }
}

TEST_F(ToolWindow, SuggestionNeedsAFireAndOneBurningOpening) {
    Model();
    I().bt_suggestie.click();
    EXPECT_EQ(Melding(), "Selecteer 1 brandende gevelopening voor een suggestie");
    EXPECT_FALSE(I().visible());
    KiesBrand("geblust");
    I().show();
    I().bt_suggestie.click();
    EXPECT_EQ(Melding(), "U heeft geen brandruimte geactiveerd; geen suggestie mogelijk");
    EXPECT_TRUE(I().visible());
}

// Two rows for the opening: the one of the active fire wins; the windows of the 3D view close.
TEST_F(ToolWindow, FindsTheScenarioOfTheActiveFire) {
    Model(200);
    Scenario(40, {"", "L", "OK", "Middenonder"});
    Scenario(41, {"", "K", "OK", "Middenonder"});
    inputform->show();
    I().Button4.click();
    EXPECT_EQ(Scenarios().row(), 41);
    EXPECT_EQ(Scenarios().col(), 1);
    EXPECT_EQ(Scenarios().topRow(), 41);
    EXPECT_FALSE(I().visible());
    EXPECT_FALSE(inputform->visible());
    EXPECT_FALSE(V().visible());
    EXPECT_TRUE(Form1->visible());

    Scenarios().setCell(1, 41, "M");
    I().Button4.click();
    EXPECT_EQ(Scenarios().row(), 40);

    Scenarios().setCell(2, 40, "Y");
    Scenarios().setCell(2, 41, "Y");
    I().Button4.click();
    EXPECT_EQ(Melding(), "geen scenario gevonden");
    geselecteerdeopening = 0;
    I().Button4.click();
    EXPECT_EQ(Melding(), "geen opening geselecteerd....");
}

// "Activeer brandruimte" with the clicked compartment, and with a name the fire list does not hold.
TEST_F(ToolWindow, ActivatesTheClickedCompartmentOrSaysItCannot) {
    Model();
    KiesBrand("geblust");
    brandboxtekst = "Patio";
    I().brandbtn.click();
    EXPECT_EQ(Melding(), "Ruimte Patio staat niet in de lijst met branden; geen brandruimte geactiveerd");
    EXPECT_EQ(V().vfBrandcombo.text(), "geblust");
    EXPECT_TRUE(I().visible());
    brandboxtekst = "K";
    I().brandbtn.click();
    EXPECT_EQ(V().vfBrandcombo.text(), "K");
    EXPECT_EQ(brandcomboindex, V().vfBrandcombo.itemIndex());
    EXPECT_EQ(gekozenbrand, "K");
    EXPECT_FALSE(I().visible());

    I().show();
    I().brandbox.setItems({"-", "K", "Patio"});
    I().brandbox.select(2);
    EXPECT_EQ(V().vfBrandcombo.text(), "K");
    I().brandbox.select(0);
    EXPECT_EQ(V().vfBrandcombo.text(), "geblust");
    EXPECT_FALSE(I().visible());
}

// Openings linked to the frame of the opening under the mouse; an opening without "/" gives the message. The
// facade selection is emptied in both cases.
TEST_F(ToolWindow, SelectsTheWindowsOfAFrameType) {
    SquareRoom(1, 1, 1, "K");
    Opening(2, {"A/F1", "4", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(3, {"B/F1", "1", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    Opening(4, {"C/F12", "6", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(5, {"D/F2", "4", "0.5", "1", "1", "nee", "K3", "K", "", ""});
    Update();
    for (int i = 1; i <= nrgevels; ++i)
        ASSERT_TRUE(gevels[static_cast<size_t>(i)].schilderen);
    SelecteerOpening3D(Index("D/F2"));
    SelecteerGevel3D(1);
    muisopening = Index("OK");
    I().show();
    I().Button6.click();
    EXPECT_EQ(Melding(), "opening is niet aan een standaard kozijn gekoppeld");
    EXPECT_EQ(V().ListBox2.count(), 0);
    EXPECT_FALSE(I().visible());

    SelecteerGevel3D(2);
    muisopening = Index("A/F1");
    I().Button6.click();
    std::vector<int> verwacht = {Index("A/F1"), Index("B/F1"), Index("C/F12")};
    EXPECT_EQ(SelectieIndices(V().ListBox1), verwacht);
    EXPECT_EQ(V().ListBox2.count(), 0);
    EXPECT_FALSE(openingen[static_cast<size_t>(Index("D/F2"))].selected);
    EXPECT_TRUE(gevelsverborgen);

    muisopening = 0;
    I().Button6.click();
    EXPECT_EQ(Melding(), "Voor deze bewerking moet de muisaanwijzer boven een [gewenste] gevelopening staan");
}

TEST_F(ToolWindow, HidesTheFacadeUnderTheMouse) {
    Model();
    muisgevel = 2;
    I().Button5.click();
    EXPECT_TRUE(gevels[2].onzichtbaar);
    EXPECT_TRUE(gevelsverborgen);
    EXPECT_FALSE(I().visible());
}

// "bewerken": refused with openings selected or without a compartment, otherwise the facade editor opens on the
// compartment's facades with "Koppelen".
TEST_F(ToolWindow, EditOpensTheFacadeEditorOnTheCompartment) {
    Model();
    V().ListBox1.add(SelectieItem(1));
    I().cbbranden.setItems({"K"});
    I().cbbranden.setItemIndex(0);
    I().Button7.click();
    EXPECT_EQ(Melding(), "Dé-selecteer eerst alle gevelopeningen (druk op escape) ");
    EXPECT_FALSE(ruimtebewerkingactief);
    V().ListBox1.clear();
    I().cbbranden.setItems({"Q"});
    I().cbbranden.setItemIndex(0);
    I().Button7.click();
    EXPECT_EQ(Melding(), "kies de gewenste brand uit de lijst");
    EXPECT_FALSE(ruimtebewerkingactief);
    EXPECT_TRUE(I().visible());

    std::string bewerking, ruimte;
    bool actief = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        auto& e = static_cast<Teditgevel&>(f);
        bewerking = e.ComboBox1.text();
        ruimte = e.cbRuimten.text();
        actief = ruimtebewerkingactief;
        e.Button2.click();
    });
    I().cbbranden.setItems({"K"});
    I().cbbranden.setItemIndex(0);
    I().Button7.click();
    EXPECT_EQ(bewerking, "Koppelen gevels / bewerken ruimte");
    EXPECT_EQ(ruimte, "K");
    EXPECT_TRUE(actief);
    EXPECT_EQ(SelectieIndices(V().ListBox2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(I().visible());
}

// The visible-facades selection runs the facade editor's, with its check.
TEST_F(ToolWindow, VisibleFacadesThroughTheFacadeEditor) {
    Model();
    V().ListBox1.add(SelectieItem(1));
    I().Button3.click();
    EXPECT_EQ(Melding(), "Dé-selecteer eerst alle gevelopeningen (druk op escape) ");
    EXPECT_FALSE(I().visible());
}

// Ctrl alone closes the window when released; Ctrl+V goes to the offset field and leaves the window open; Esc
// closes it at once.
TEST_F(ToolWindow, CtrlAloneClosesButCtrlVPastesIntoTheOffset) {
    ui::Clipboard::setAsText("0.75");
    int ronde = 0;
    bool openNaCtrlV = false, openNaCtrlNeer = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ++ronde;
        auto& w = static_cast<Tinfo&>(f);
        // The field pastes on Ctrl+V as the desktop's line edit does.
        w.Edit1.onKeyDown = [&w](ui::KeyEvent& e) {
            if (e.key == 'V' && e.shift == ui::ssCtrl) w.Edit1.setText(ui::Clipboard::asText());
        };
        w.Edit1.setFocus();
        Toets(ui::vk::Control, 0, true);
        openNaCtrlNeer = w.visible();
        Toets('V', ui::ssCtrl, true);
        Toets('V', ui::ssCtrl, false);
        Toets(ui::vk::Control, 0, false);
        openNaCtrlV = w.visible() && w.modalResult() == ui::mrNone;
        Toets(ui::vk::Control, ui::ssCtrl, true);
        Toets(ui::vk::Control, 0, false);
    });
    EXPECT_EQ(I().showModal(), ui::mrCancel);
    EXPECT_EQ(ronde, 1);
    EXPECT_TRUE(openNaCtrlNeer);
    EXPECT_TRUE(openNaCtrlV);
    EXPECT_EQ(I().Edit1.text(), "0.75");

    ui::Application::SetModalLoop([&](ui::Form&) { Toets(ui::vk::Escape, 0, true); });
    EXPECT_EQ(I().showModal(), ui::mrCancel);
    EXPECT_FALSE(I().visible());
}

} // namespace

// "Selecteer gevels actieve ruimte": the compartment's facades, with its members and parts when cbInclSubs is
// checked; the window hides without a 3D rebuild.
TEST_F(ToolWindow, SelectsTheFacadesOfTheCompartmentWithItsMembers) {
    SquareRoom(1, 1, 1, "K");
    SquareRoom(5, 2, 2, "L", 20);
    SquareRoom(9, 3, 3, "M", 40);
    Rooms().setCell(10, 1, " K + L ");
    Rooms().setCell(1, 3, "K#2");
    Update();
    struct Geval {
        bool subs;
        std::vector<int> gevels;
    };
    const Geval gevallen[] = {{false, {1, 2, 3, 4}}, {true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.subs);
        for (int i = 1; i <= nrgevels; ++i)
            gevels[static_cast<size_t>(i)].selected = false;
        V().ListBox2.clear();
        I().show();
        I().cbInclSubs.setChecked(g.subs);
        I().cbbranden.setItems({"k"});
        I().cbbranden.setItemIndex(0);
        int updates = 0;
        const auto update = V().updatebtn.onClick;
        V().updatebtn.onClick = [&] {
            ++updates;
            update();
        };
        I().btnSelecteergevels.click();
        std::vector<int> gekozen = SelectieIndices(V().ListBox2);
        std::sort(gekozen.begin(), gekozen.end());
        EXPECT_EQ(gekozen, g.gevels);
        EXPECT_EQ(V().ListBox2.item(0), "000001");
        EXPECT_FALSE(I().visible());
        EXPECT_EQ(updates, 0);
        V().updatebtn.onClick = update;
    }
}

// "hernoemen" runs the rename dialog on the chosen compartment; a completed rename rebuilds and closes.
TEST_F(ToolWindow, RenamesTheChosenCompartment) {
    Model();
    I().cbbranden.setItems({"K"});
    I().cbbranden.setItemIndex(0);
    std::string huidig;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        auto& h = static_cast<Thernoembrandform&>(f);
        huidig = h.edHuidignaam.text();
        h.Button2.click();
    });
    I().btnHernoem.click();
    EXPECT_EQ(huidig, "K");
    EXPECT_TRUE(I().visible());
    EXPECT_EQ(Rooms().cell(1, 1), "K");

    ui::Application::SetModalLoop([&](ui::Form& f) {
        auto& h = static_cast<Thernoembrandform&>(f);
        h.edNewnaam.setText("Z");
        h.Button1.click();
    });
    I().btnHernoem.click();
    EXPECT_EQ(Rooms().cell(1, 1), "Z");
    bool alias = false;
    EXPECT_GT(FindBrandruimteByName("Z", alias), 0);
    EXPECT_FALSE(I().visible());
}
