// The facade editor window: what each choice of operation shows, the "Instellen (gegevens)" filling, the
// compartment fields of "Koppelen", the chain walk, the keys and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gridchecks.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;
using qvtest::Cells;

class FacadeEditorWindow : public qvtest::SceneTest {
protected:
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        SceneTest::TearDown();
    }
    Teditgevel& E() { return *editgevel; }
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    // How many of the kinds the compartment grid's kind check refuses, each typed in turn into row 1's Soort cell.
    int KindsRefused(const Cells& soorten) {
        const std::string was = Rooms().cell(7, 1);
        int geweigerd = 0;
        for (const std::string& k : soorten) {
            Rooms().setCell(7, 1, k);
            geweigerd += CheckGridColumnKind(Rooms(), 7, 3);
        }
        Rooms().setCell(7, 1, was);
        return geweigerd;
    }
    // Chooses the operation as the user does in the list.
    void Kies(const std::string& op) {
        const int i = E().ComboBox1.indexOf(op);
        ASSERT_GE(i, 0) << op;
        E().ComboBox1.select(i);
        ASSERT_EQ(E().ComboBox1.text(), op);
    }
    void Selecteer(const std::vector<int>& facades) {
        V().ListBox2.clear();
        for (int g : facades)
            V().ListBox2.add(IntToStrZeroPad(g, 5));
    }
    std::vector<int> Selectie() {
        std::vector<int> uit;
        for (const std::string& s : V().ListBox2.items())
            uit.push_back(std::stoi(s));
        return uit;
    }
    std::vector<int> Kandidaten() {
        std::vector<int> uit;
        for (const std::string& s : V().snel_selectie.items())
            uit.push_back(std::stoi(s));
        return uit;
    }
    void Toets(int key, ui::ShiftState shift, bool neer) {
        ui::KeyEvent e{key, shift, false};
        if (neer)
            E().dispatchKeyDown(e);
        else
            E().dispatchKeyUp(e);
    }
};

TEST_F(FacadeEditorWindow, CreatedWithTheOperationListAndNoCloseButton) {
    ASSERT_NE(editgevel, nullptr);
    EXPECT_EQ(E().caption(), "Bewerk gevel");
    EXPECT_FALSE(E().borderIcons() & ui::biSystemMenu);
    const std::vector<std::string> begin = {"Aanbouwen", "Copieren //",    "Copieren XY",   "Copieren SS",
                                            "-",         "Verschuiven //", "Verschuiven XY"};
    for (size_t i = 0; i < begin.size(); ++i)
        EXPECT_EQ(E().ComboBox1.item(static_cast<int>(i)), begin[i]);
    EXPECT_EQ(E().ComboBox1.count(), 37);
    EXPECT_EQ(E().ComboBox1.item(36), "Verwijderen");
    EXPECT_EQ(E().ComboBox1.text(), "Instellen (gegevens)");
    EXPECT_TRUE(E().aansluitbox.checked());
    EXPECT_TRUE(E().openingen_vast.checked());
    EXPECT_FALSE(E().Button6.visible());
}

// Which number fields each choice shows, with the first caption; "-" hides them all and empties the fields.
TEST_F(FacadeEditorWindow, OperationChoiceShowsItsFields) {
    struct Geval {
        std::string op;
        std::vector<bool> velden; // Edit1 .. Edit5
        std::string label2;
        bool aansluit, mee, ruimte;
    };
    const Geval gevallen[] = {
        {"Copieren SS", {1, 1, 0, 0, 0}, "Afstand LO tot erfgrens", false, true, false},
        {"Copieren XY", {1, 1, 1, 0, 0}, "Verschuiving X-richting [m]", false, true, false},
        {"Aanbouwen", {1, 1, 1, 0, 0}, "Aanbouw plek [m]", false, false, false},
        {"Verschuiven //", {1, 1, 1, 0, 0}, "Verschuiving loodrecht [m]", true, false, false},
        {"Vergroten", {1, 1, 1, 0, 0}, "Linkerzijde [m]", true, false, false},
        {"Instellen (gegevens)", {1, 1, 1, 1, 1}, "Hoogte gevel [m]", false, false, false},
        {"Draaien", {1, 0, 0, 0, 0}, "Draaihoek graden", false, false, false},
        {"Splitsen (horizontaal)", {1, 0, 0, 0, 0}, "Splitspositie (rechts) [m]", false, false, false},
        {"Koppelen gevels / bewerken ruimte", {0, 0, 0, 0, 0}, "", false, false, true},
        {"Omkeren", {0, 0, 0, 0, 0}, "", false, false, false},
        {"-", {0, 0, 0, 0, 0}, "", false, false, false},
    };
    E().show();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.op);
        E().Edit1.setText("7");
        Kies(g.op);
        const ui::Edit* velden[] = {&E().Edit1, &E().Edit2, &E().Edit3, &E().Edit4, &E().Edit5};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(velden[k]->visible(), g.velden[static_cast<size_t>(k)]) << "Edit" << k + 1;
        if (!g.label2.empty()) {
            EXPECT_EQ(E().Label2.caption(), g.label2);
        }
        EXPECT_EQ(E().aansluitbox.visible(), g.aansluit);
        EXPECT_EQ(E().cb_openingenmee.visible(), g.mee);
        EXPECT_EQ(E().cbRuimten.visible(), g.ruimte);
        EXPECT_EQ(E().Edit1.text(), "");
    }
    // A copy unchecks the join boxes; only the user checks them again.
    EXPECT_FALSE(E().aansluitbox.checked());
}

// The first facade fills the fields; a further facade empties those that differ (angles within 0.001 degrees agree).
TEST_F(FacadeEditorWindow, InstellenFillsTheCommonValues) {
    Facade(1, {"A", "0", "0", "10", "0", "3", "80", "0", "0.3"});
    Facade(2, {"B", "0", "5", "10", "5", "4", "80.0005", "0", "0.3"});
    Facade(3, {"C", "0", "9", "10", "9", "3", "80.002", "0", "0.3"});
    Update();
    struct Geval {
        std::vector<int> sel;
        Cells velden; // Edit1 .. Edit5
    };
    const Geval gevallen[] = {
        {{1}, {"3.000", "0.000", "80.000", "0.300", "10.000"}},
        {{1, 2}, {"", "0.000", "80.000", "0.300", "10.000"}},
        {{1, 3}, {"3.000", "0.000", "", "0.300", "10.000"}},
        {{2, 3, 1}, {"", "0.000", "", "0.300", "10.000"}},
        {{}, {"", "", "", "", ""}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::PrintToString(g.sel));
        E().Edit4.setText("");
        E().Edit5.setText("");
        Selecteer(g.sel);
        E().show();
        E().activate();
        ASSERT_EQ(E().ComboBox1.text(), "Instellen (gegevens)");
        EXPECT_EQ((Cells{E().Edit1.text(), E().Edit2.text(), E().Edit3.text(), E().Edit4.text(), E().Edit5.text()}),
                  g.velden);
        E().hide();
    }
}

TEST_F(FacadeEditorWindow, NewCompartmentOffersNoPatioOrVoid) {
    SquareRoom(1, 1, 1, "K");
    SquareRoom(5, 2, 2, "B", 20);
    Update();
    E().show();
    Kies("Koppelen gevels / bewerken ruimte");
    ASSERT_EQ(E().cbRuimten.items(), (Cells{"Nieuwe brandruimte", "B", "K"}));
    EXPECT_EQ(E().cbRuimten.text(), "Nieuwe brandruimte");
    // Offered are the kinds the model takes, but for a void and a patio.
    Cells nieuw;
    for (const std::string& k : BekendeSoorten())
        if (k != "vide" && k != "patio") nieuw.push_back(k);
    EXPECT_EQ(E().cbBrandType.items(), nieuw);
    EXPECT_EQ(KindsRefused(E().cbBrandType.items()), 0);
    EXPECT_TRUE(E().ed_brandruimte.visible());
    EXPECT_FALSE(E().cb_maaksubbc.visible());
    EXPECT_TRUE(E().cbKoppelGevels.checked());
    // An existing compartment: "vide" and "patio" back at 2 and 3, its data in the fields.
    E().cbRuimten.select(2);
    EXPECT_EQ(E().cbBrandType.items(), BekendeSoorten());
    EXPECT_EQ(KindsRefused(E().cbBrandType.items()), 0);
    EXPECT_EQ(E().cbBrandType.text(), "brandruimte");
    EXPECT_EQ(E().ed_brandnivo.text(), "0.000");
    EXPECT_FALSE(E().ed_brandruimte.visible());
    EXPECT_TRUE(E().cb_maaksubbc.visible());
    // The choice stays when the list is rebuilt at the next opening.
    E().hide();
    E().show();
    EXPECT_EQ(E().cbRuimten.text(), "K");
}

// A sub-compartment name main#sub of an existing compartment keeps the level fields hidden; an unknown main shows
// them.
TEST_F(FacadeEditorWindow, SubCompartmentNameShowsLevelFieldsOnlyForAnUnknownMain) {
    SquareRoom(1, 1, 1, "K");
    Update();
    E().show();
    Kies("Koppelen gevels / bewerken ruimte");
    E().cbRuimten.select(1);
    E().cbBrandType.userEditText("NEN6060_overig");
    ASSERT_FALSE(E().ed_brandnivo.visible());
    E().cb_maaksubbc.setChecked(true);
    EXPECT_EQ(E().ed_brandruimte.text(), "K#");
    E().ed_brandruimte.setText("k#1");
    EXPECT_FALSE(E().ed_brandnivo.visible());
    EXPECT_FALSE(E().txt_dikteplafond.visible());
    E().ed_brandruimte.setText("Q#1");
    EXPECT_TRUE(E().ed_brandnivo.visible());
    EXPECT_TRUE(E().txt_dikteplafond.visible());
}

TEST_F(FacadeEditorWindow, CompositionTakesAtMostThreeMembers) {
    SquareRoom(1, 1, 1, "K");
    SquareRoom(5, 2, 2, "B", 20);
    Room(3, {"C", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Update();
    E().show();
    Kies("Koppelen gevels / bewerken ruimte");
    E().cbRuimten.select(3); // K
    E().cbBrandType.userEditText("brandruimte(2/3laags)");
    ASSERT_TRUE(E().cbSamenstelling.visible());
    ASSERT_EQ(E().cbSamenstelling.items(), (Cells{"B", "C"}));
    E().cbSamenstelling.select(0);
    E().cbSamenstelling.select(1);
    E().cbSamenstelling.select(0);
    EXPECT_EQ(E().edSamenstelling.text(), "B+C+B");
    E().cbSamenstelling.select(1);
    EXPECT_EQ(E().edSamenstelling.text(), "B+C+B");
    EXPECT_EQ(Melding(), "Veld samenstelling mag maar drie brandruimten bevatten");
}

// The chain walk: around a ring of facades at one level until the first selected facade is the only way on.
TEST_F(FacadeEditorWindow, ChainWalkGoesRoundARing) {
    SquareRoom(1, 1, 1, "K");
    Update();
    struct Geval {
        std::vector<int> sel;
        std::vector<int> na;
    };
    for (const Geval& g : {Geval{{1}, {1, 2, 3, 4}}, Geval{{1, 2}, {1, 2, 3, 4}}, Geval{{4, 1, 2}, {4, 1, 2, 3}}}) {
        SCOPED_TRACE(testing::PrintToString(g.sel));
        for (int i = 1; i <= 4; ++i)
            gevels[static_cast<size_t>(i)].selected = false;
        Selecteer(g.sel);
        for (int i : g.sel)
            gevels[static_cast<size_t>(i)].selected = true;
        E().show();
        E().Button6.click();
        EXPECT_EQ(Selectie(), g.na);
        EXPECT_TRUE(Kandidaten().empty());
        EXPECT_FALSE(E().visible());
    }
}

TEST_F(FacadeEditorWindow, ChainWalkStopsAtATJunctionWithBothWaysOffered) {
    Facade(1, {"A", "0", "0", "10", "0", "3", "90", "0"});
    Facade(2, {"B", "10", "0", "10", "10", "3", "90", "0"});
    Facade(3, {"C", "10", "0", "20", "0", "3", "90", "0"});
    Update();
    Selecteer({1});
    E().show();
    E().Button6.click();
    EXPECT_EQ(Selectie(), (std::vector<int>{1}));
    EXPECT_EQ(Kandidaten(), (std::vector<int>{2, 3}));
}

// The same wall one storey up continues the chain in plan but not in level.
TEST_F(FacadeEditorWindow, ChainWalkIgnoresAFacadeOneStoreyUp) {
    Facade(1, {"A", "0", "0", "10", "0", "3", "90", "0"});
    Facade(2, {"B", "10", "0", "10", "10", "3", "90", "3"});
    Facade(3, {"C", "10", "0", "10", "-10", "3", "90", "2.5"});
    Update();
    Selecteer({1});
    E().show();
    E().Button6.click();
    // C overlaps A's storey by 0.5 m: still no candidate; B not at all.
    EXPECT_EQ(Selectie(), (std::vector<int>{1}));
    EXPECT_TRUE(Kandidaten().empty());
    // Lowered to overlap by a full metre, C continues the chain.
    Facade(3, {"C", "10", "0", "10", "-10", "3", "90", "2"});
    Update();
    Selecteer({1});
    E().show();
    E().Button6.click();
    EXPECT_EQ(Selectie(), (std::vector<int>{1, 3}));
}

// The walk goes on in the direction of the facade it stepped onto, also when a later facade of the pass met the
// current one at that facade's other end but is too low to continue the chain.
TEST_F(FacadeEditorWindow, ChainWalkTakesTheDirectionOfItsCandidate) {
    Facade(1, {"A", "0", "0", "10", "0", "3", "90", "0"});
    Facade(2, {"B", "10", "0", "10", "10", "3", "90", "0"});
    Facade(3, {"C", "10", "10", "10", "0", "0.5", "90", "0"}); // a low wall along B, drawn the other way
    Facade(4, {"D", "10", "10", "0", "10", "3", "90", "0"});
    Update();
    Selecteer({1});
    E().show();
    E().Button6.click();
    EXPECT_EQ(Selectie(), (std::vector<int>{1, 2, 4}));
}

TEST_F(FacadeEditorWindow, QuickSelectionsRefuseWithoutSelectionOrWithOpenings) {
    SquareRoom(1, 1, 1, "K");
    Update();
    E().show();
    Selecteer({});
    E().Button6.click();
    EXPECT_EQ(Melding(), "selecteer een of meer gevels voor deze bewerking");
    E().Button5.click();
    EXPECT_EQ(Melding(), "selecteer een of meer gevels voor deze bewerking");
    EXPECT_TRUE(E().visible());
    V().ListBox1.add("1");
    E().Button4.click();
    EXPECT_EQ(Melding(), "Dé-selecteer eerst alle gevelopeningen (druk op escape) ");
    EXPECT_TRUE(E().visible());
    V().ListBox1.clear();
    Selecteer({3});
    E().Button4.click();
    EXPECT_EQ(Selectie(), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_FALSE(E().visible());
}

// Ctrl alone closes the window when released; Ctrl+V in a field leaves it open. Neither is a Cancel.
TEST_F(FacadeEditorWindow, CtrlAloneClosesButCtrlVDoesNot) {
    int ronde = 0;
    bool openNaCtrlV = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ++ronde;
        auto& e = static_cast<Teditgevel&>(f);
        e.Edit1.setFocus();
        Toets(ui::vk::Control, 0, true);
        Toets('V', ui::ssCtrl, true);
        Toets('V', ui::ssCtrl, false);
        Toets(ui::vk::Control, 0, false);
        openNaCtrlV = e.visible() && e.modalResult() == ui::mrNone;
        Toets(ui::vk::Control, ui::ssCtrl, true);
        Toets(ui::vk::Control, 0, false);
    });
    ruimtebewerkingactief = true;
    EXPECT_EQ(E().showModal(), ui::mrCancel);
    EXPECT_EQ(ronde, 1);
    EXPECT_TRUE(openNaCtrlV);
    EXPECT_FALSE(ruimtebewerkingactief);
    EXPECT_FALSE(gevelbewerkingafgebroken);
}

TEST_F(FacadeEditorWindow, CancelMarksTheOpeningCancelledUntilTheNextOpening) {
    ui::Application::SetModalLoop([&](ui::Form& f) { static_cast<Teditgevel&>(f).Button2.click(); });
    E().showModal();
    EXPECT_TRUE(gevelbewerkingafgebroken);
    // The next opening that ends with Ok is no cancelled one.
    ui::Application::SetModalLoop([&](ui::Form& f) { static_cast<Teditgevel&>(f).Button1.click(); });
    EXPECT_EQ(E().showModal(), ui::mrCancel); // closed by the click itself
    EXPECT_FALSE(E().visible());
    EXPECT_FALSE(gevelbewerkingafgebroken);
    // Esc closes without a Cancel.
    ui::Application::SetModalLoop([&](ui::Form&) { Toets(ui::vk::Escape, 0, true); });
    E().showModal();
    EXPECT_FALSE(gevelbewerkingafgebroken);
    // A close by the window manager counts as Cancel.
    ui::Application::SetModalLoop([&](ui::Form& f) { f.close(); });
    E().showModal();
    EXPECT_TRUE(gevelbewerkingafgebroken);
}

} // namespace
