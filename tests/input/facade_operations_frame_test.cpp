// The facade editor's Ok click around its operations: the common refusals, the inputs an operation receives, the
// undo step, 3D update and closing after it, refusals after written cells, and the entries that open or repeat it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/gevelbewerkingen.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;
using qvtest::Cells;

const std::string kTest = "Testbewerking";    // writes a height into the first facade's row
const std::string kWeigert = "Testweigering"; // writes a cell, then refuses
const std::string kGeenRegel = "Geen regel";  // in the list, without an operation
const std::string kKiesGevels = "selecteer een of meer gevels voor deze bewerking";

class FacadeOperationsFrame : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        bewaardeBewerkingen = GevelBewerkingen();
        SquareRoom(1, 1, 1, "K");
        Update();
        BewaarInvoerStap(true);
        for (const std::string& t : {kTest, kWeigert, kGeenRegel})
            E().ComboBox1.add(t);
        RegistreerGevelBewerking(kTest, false, true, [this](GevelKlik& k) {
            klik = k;
            ++runs;
            Facades().setCell(6, k.eersteRij, "5");
            k.wijziging = "gevel";
            return true;
        });
        RegistreerGevelBewerking(kWeigert, false, true, [this](GevelKlik& k) {
            ++runs;
            Facades().setCell(6, k.eersteRij, "5");
            Facades().setCell(1, 9, "nieuw");
            ui::ShowMessage("geweigerd");
            k.sluiten = sluitBijWeigering;
            return false;
        });
        voor = GridText();
        stap = undonieuwste;
        bestandgewijzigd = false;
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        // The tests' operations hold this fixture and stand in for the program's own: the table is put back.
        GevelBewerkingen() = bewaardeBewerkingen;
        SceneTest::TearDown();
    }
    Teditgevel& E() { return *editgevel; }
    std::vector<GevelBewerkingRegel> bewaardeBewerkingen; // the program's operations before the test
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    void Kies(const std::string& op) {
        const int i = E().ComboBox1.indexOf(op);
        ASSERT_GE(i, 0) << op;
        E().ComboBox1.select(i);
    }
    void Selecteer(const std::vector<std::string>& items) { V().ListBox2.setItems(items); }
    // The editor opened on the selection with the operation chosen.
    void Open(const std::string& op, const std::vector<std::string>& sel) {
        Selecteer(sel);
        E().show();
        E().activate();
        Kies(op);
    }
    std::vector<Cells> GridText() {
        std::vector<Cells> t;
        for (ui::StringGrid* g : {&Facades(), &Openings(), &Rooms(), &Scenarios()})
            for (int r = 0; r < g->rowCount(); ++r)
                t.push_back(g->rowCells(r));
        return t;
    }

    GevelKlik klik;
    int runs = 0;
    bool sluitBijWeigering = false;
    std::vector<Cells> voor;
    int stap = 0;
};

TEST_F(FacadeOperationsFrame, CompletedOperationTakesOneUndoStepUpdatesAndCloses) {
    Open(kTest, {"000002", "000001"});
    E().Button1.click();
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(klik.selectie, (std::vector<int>{2, 1}));
    EXPECT_EQ(klik.eerste, 2);
    EXPECT_EQ(klik.eersteRij, 2);
    EXPECT_EQ(Facades().cell(6, 2), "5");
    // The 3D update rebuilt the model from the grids.
    EXPECT_DOUBLE_EQ(gevels[2].hoogte, 5.0);
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_FALSE(E().visible());
    HerstelInvoerStap();
    EXPECT_EQ(GridText(), voor);
}

TEST_F(FacadeOperationsFrame, OperationReceivesValuesAndFlags) {
    Open("Verschuiven XY", {"000001"});
    RegistreerGevelBewerking("Verschuiven XY", false, true, [this](GevelKlik& k) {
        klik = k;
        return true;
    });
    E().Edit1.setText("1.5");
    E().Edit2.setText("");
    E().Edit3.setText("-2");
    E().aansluitbox.setChecked(true);
    E().Button1.click();
    EXPECT_EQ(klik.bewerking, "Verschuiven XY");
    EXPECT_DOUBLE_EQ(klik.waarde[1], 1.5);
    EXPECT_DOUBLE_EQ(klik.waarde[2], 0.0);
    EXPECT_DOUBLE_EQ(klik.waarde[3], -2.0);
    EXPECT_TRUE(klik.aansluiten);
    EXPECT_TRUE(klik.openingenVast);
    // Nothing changed: no undo step, still the update and the close.
    EXPECT_EQ(undonieuwste, stap);
    EXPECT_FALSE(E().visible());
    EXPECT_TRUE(bestandgewijzigd);
}

// A refusal after cells were written puts the grids back as they were; no step, the editor stays open.
TEST_F(FacadeOperationsFrame, RefusalAfterWrittenCellsLeavesTheGridsAsBefore) {
    Open(kWeigert, {"000001"});
    E().Button1.click();
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(Melding(), "geweigerd");
    EXPECT_EQ(GridText(), voor);
    EXPECT_EQ(undonieuwste, stap);
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_TRUE(E().visible());
    EXPECT_FALSE(E().busylabel.visible());
    // An operation that closes the editor even when it refuses.
    sluitBijWeigering = true;
    E().Button1.click();
    EXPECT_EQ(GridText(), voor);
    EXPECT_FALSE(E().visible());
}

TEST_F(FacadeOperationsFrame, CommonRefusals) {
    struct Geval {
        std::string op;
        std::vector<std::string> sel;
        Cells velden; // Edit1 .. Edit3
        std::string melding;
        Cells naVelden;
    };
    const Geval gevallen[] = {
        {"-", {"000001"}, {"", "", ""}, "Kies een bewerking....", {"", "", ""}},
        // "abc" in a visible field; the hidden third field is emptied.
        {"Draaien",
         {"000001"},
         {"abc", "", "4"},
         "geen correcte getallen ingevoerd, bewerking afgebroken",
         {"abc", "", ""}},
        // No facade selected, or an index past the table, for an operation that needs one.
        {kTest, {}, {"", "", ""}, kKiesGevels, {"", "", ""}},
        {kTest, {"000001", "000099"}, {"", "", ""}, kKiesGevels, {"", "", ""}},
        {kTest, {"000000"}, {"", "", ""}, kKiesGevels, {"", "", ""}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.op + " " + g.melding);
        Open(g.op, g.sel);
        E().Edit1.setText(g.velden[0]);
        E().Edit2.setText(g.velden[1]);
        E().Edit3.setText(g.velden[2]);
        ui::Headless().reset();
        E().Button1.click();
        EXPECT_EQ(Melding(), g.melding);
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ((Cells{E().Edit1.text(), E().Edit2.text(), E().Edit3.text()}), g.naVelden);
        EXPECT_EQ(GridText(), voor);
        EXPECT_EQ(undonieuwste, stap);
        EXPECT_TRUE(E().visible());
        EXPECT_FALSE(bestandgewijzigd);
        E().hide();
    }
}

// Under the rules of 2020 a compartment's facade selection may not hold a facade twice.
TEST_F(FacadeOperationsFrame, DuplicateFacadeRefusesLinkingUnderTheRulesOf2020) {
    int koppel = 0;
    RegistreerGevelBewerking("Koppelen", true, false, [&](GevelKlik& k) {
        ++koppel;
        k.wijziging = "brand";
        Rooms().setCell(4, 1, "6");
        return true;
    });
    for (int jaar : {2020, 2018}) {
        SCOPED_TRACE(jaar);
        Open("Koppelen gevels / bewerken ruimte", {"000001", "000002", "000001"});
        rekenopties.jaartal = jaar;
        ui::Headless().reset();
        E().Button1.click();
        EXPECT_FALSE(E().visible());
        if (jaar == 2020) {
            EXPECT_EQ(Melding(), "Gevelselectie bevat gevel K1 twee keer; dit is vanaf versie v6, 2020 niet meer "
                                 "toegestaan: kies nieuwe methode \"patios\" of oudere normversie!");
            EXPECT_EQ(koppel, 0);
            EXPECT_EQ(undonieuwste, stap);
            EXPECT_EQ(GridText(), voor);
        } else {
            EXPECT_EQ(ui::Headless().messageCount(), 0);
            EXPECT_EQ(koppel, 1);
            EXPECT_EQ(undonieuwste, stap + 1);
        }
    }
}

// An operation that needs no facade runs without a selection; a text without an operation runs only the common end.
TEST_F(FacadeOperationsFrame, OperationsWithoutFacadeAndTextsWithoutOperation) {
    int keer = 0;
    RegistreerGevelBewerking("Onzichtbaar (tijdelijk)", false, false, [&](GevelKlik& k) {
        ++keer;
        EXPECT_EQ(k.eerste, 0);
        return true;
    });
    Open("Onzichtbaar (tijdelijk)", {});
    E().Button1.click();
    EXPECT_EQ(keer, 1);
    EXPECT_FALSE(E().visible());
    ASSERT_EQ(ZoekGevelBewerking(kGeenRegel), nullptr);
    Open(kGeenRegel, {"000001"});
    E().Button1.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(undonieuwste, stap);
    EXPECT_FALSE(E().visible());
    EXPECT_TRUE(bestandgewijzigd);
}

TEST_F(FacadeOperationsFrame, NextFreeDerivedName) {
    struct Geval {
        std::string naam;
        std::vector<std::string> bestaand;
        std::string verwacht;
    };
    const Geval gevallen[] = {
        {"G1", {}, "G1_1"},    {"G1", {"G1_1"}, "G1_2"},   {"G1", {"G1_1", "G1_2", "G1_3"}, "G1_4"},
        {"Z_west", {}, "Z_1"}, {"Z_west", {"Z_1"}, "Z_2"}, {"a_b_c", {}, "a_b_1"},
    };
    for (const Geval& g : gevallen) {
        const auto bestaat = [&](const std::string& n) {
            return std::find(g.bestaand.begin(), g.bestaand.end(), n) != g.bestaand.end();
        };
        EXPECT_EQ(VolgendeVrijeNaam(g.naam, bestaat), g.verwacht) << g.naam;
    }
}

// "Wijzig gevel" on selected facade rows (a blank row among them selects nothing); the editor's own undo step is
// the only one.
TEST_F(FacadeOperationsFrame, InputScreenOpensTheEditorOnTheSelectedRows) {
    Facades().setSelection({1, 2, 1, 5});
    std::vector<std::string> gezien;
    ui::Application::SetModalLoop([&](ui::Form&) {
        gezien = V().ListBox2.items();
        Kies(kTest);
        E().Button1.click();
    });
    inputform->edit.click();
    EXPECT_EQ(gezien, (std::vector<std::string>{"000002", "000003", "000004"}));
    EXPECT_EQ(Facades().cell(6, 2), "5");
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_EQ(laatstegrid, "stringgrid2");
    HerstelInvoerStap();
    EXPECT_EQ(GridText(), voor);
    // Cancelled: no step at all.
    ui::Application::SetModalLoop([&](ui::Form&) { E().Button2.click(); });
    stap = undonieuwste;
    inputform->edit.click();
    EXPECT_EQ(undonieuwste, stap);
}

// The repeat command runs the editor's operation on the current selection and brings the selection flags in line.
TEST_F(FacadeOperationsFrame, RepeatCommandRunsTheOperationAgain) {
    V().show();
    Open(kTest, {"000003"});
    E().hide();
    gevels[1].selected = true;
    Form1->herhaalClick();
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(klik.eerste, 3);
    EXPECT_TRUE(gevels[3].selected);
    EXPECT_FALSE(gevels[1].selected);
    Selecteer({});
    Form1->herhaalClick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Melding(), "Bewerking kan niet automatisch opnieuw worden uitgevoerd");
}

} // namespace
