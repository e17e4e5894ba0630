// The DXF import window: its layout per kind of object, the checks of Ok, the file choice with the drawing's own
// unit, the menu command that opens it, and an import through the window as the user runs it.
#include "input/dxf_import_fixture.h"

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using qvtest::DxfTekst;

class DxfImportDialog : public qvtest::DxfImportTest {
protected:
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        DxfImportTest::TearDown();
    }
    Tdxfin_form& D() { return *dxfin_form; }
    std::string Plan() {
        DxfTekst d;
        d.kop().polylijn(0, {{0, 0}, {3, 0}}).eind();
        return Schrijf(d.str(), "plan.dxf");
    }
};

TEST_F(DxfImportDialog, StartsWithFacadesInMillimetres) {
    EXPECT_EQ(D().caption(), "Inlezen dxf-file");
    EXPECT_EQ(D().objectcombo.items(), (std::vector<std::string>{"gevels (blokken)", "openingen"}));
    EXPECT_EQ(D().objectcombo.text(), "gevels (blokken)");
    EXPECT_EQ(D().eenheidcombo.items(), (std::vector<std::string>{"mm", "cm", "dm", "m"}));
    EXPECT_EQ(D().eenheidcombo.text(), "mm");
    EXPECT_EQ(D().OpenDialog1.filter, "dxf files (*.dxf)|*.dxf");
    EXPECT_EQ(D().naam.text(), "G1");
    EXPECT_EQ(D().naam.maxLength(), 5);
    EXPECT_TRUE(D().Edit1.readOnly());
    EXPECT_TRUE(D().statusedit.readOnly());
}

// Openings show the facade and compartment lists of a model with three facades, the first of each chosen; facades
// show the block name instead.
TEST_F(DxfImportDialog, KindOfObjectSetsLayoutAndLists) {
    Empty(Facades(), 2);
    for (int i = 1; i <= 3; ++i)
        Row(Facades(), i, {"f" + std::to_string(i), "0", "0", std::to_string(i), "0", "8", "90", "0", ""});
    GridsToModel();
    ASSERT_EQ(nrgevels, 3);
    D().objectcombo.setItemIndex(1);
    D().objectcomboChange();
    EXPECT_EQ(D().gevelcombo.items(), (std::vector<std::string>{"f1", "f2", "f3"}));
    EXPECT_EQ(D().gevelcombo.text(), "f1");
    EXPECT_EQ(D().brandcombo.items(), (std::vector<std::string>{"BC1", "BC2"}));
    EXPECT_EQ(D().brandcombo.text(), "BC1");
    EXPECT_EQ(D().Label4.caption(), "Naam opening(en)");
    for (ui::Control* c : {(ui::Control*)&D().Label5, (ui::Control*)&D().gevelcombo, (ui::Control*)&D().Label3,
                           (ui::Control*)&D().brandcombo})
        EXPECT_TRUE(c->visible()) << c->name();
    for (ui::Control* c : {(ui::Control*)&D().bloklabel, (ui::Control*)&D().bloknaam, (ui::Control*)&D().Label10})
        EXPECT_FALSE(c->visible()) << c->name();
    D().objectcombo.setItemIndex(0);
    D().objectcomboChange();
    EXPECT_EQ(D().Label4.caption(), "Naam gevel(s)");
    EXPECT_FALSE(D().gevelcombo.visible());
    EXPECT_TRUE(D().bloknaam.visible());
}

// Ok checks the name, then the file; after an import the name is empty, so a second Ok asks for a name again. One
// undo step takes the import back.
TEST_F(DxfImportDialog, OkChecksNameAndFileAndEmptiesTheName) {
    BewaarInvoerStap(false);
    const int stap = undopositie;
    const std::string voor = Toestand();
    D().naam.clear();
    D().Edit1.setText(Plan());
    D().Ok.click();
    EXPECT_EQ(LastMessage(), "u moet het veld \"naam\" invullen");
    D().naam.setText("N");
    D().Edit1.clear();
    D().Ok.click();
    EXPECT_EQ(LastMessage(), "u moet een dxf-bestand selecteren..");
    EXPECT_EQ(Toestand(), voor);

    D().Edit1.setText(Plan());
    D().eenheidcombo.setItemIndex(3);
    D().Ok.click();
    EXPECT_EQ(Facades().cell(1, 5), "N_1");
    EXPECT_EQ(Facades().cell(4, 5), "3.000");
    EXPECT_EQ(D().naam.text(), "");
    EXPECT_EQ(undopositie, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);
    D().Ok.click();
    EXPECT_EQ(LastMessage(), "u moet het veld \"naam\" invullen");
    inputform->Undo1.click();
    EXPECT_EQ(Facades().cell(1, 5), "");
    EXPECT_EQ(Facades().cell(1, 4), "gevel4");
}

// "Bladeren" shows the chosen file; $INSUNITS 4, 5, 14 and 6 choose mm, cm, dm and m, inches come as a fifth unit,
// no unit leaves the choice.
TEST_F(DxfImportDialog, BrowsingChoosesTheDrawingsUnit) {
    const struct {
        int insunits;
        const char* eenheid;
    } cases[] = {{4, "mm"}, {5, "cm"}, {14, "dm"}, {6, "m"}, {1, "inch (0.0254 m)"}, {-1, "dm"}, {0, "dm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.insunits);
        D().eenheidcombo.setItemIndex(2);
        DxfTekst d;
        d.versie = "AC1032";
        d.kop(c.insunits).polylijn(0, {{0, 0}, {1, 0}}).eind();
        const std::string pad = Schrijf(d.str(), "u" + std::to_string(c.insunits) + ".dxf");
        ui::Headless().scriptFiles({pad});
        D().bladeren.click();
        EXPECT_EQ(D().Edit1.text(), pad);
        EXPECT_EQ(D().eenheidcombo.text(), c.eenheid);
    }
    // Cancelled: the file stays.
    const std::string vorige = D().Edit1.text();
    ui::Headless().scriptCancel();
    D().bladeren.click();
    EXPECT_EQ(D().Edit1.text(), vorige);
}

// The status speaks of the drawing now chosen: what the import of a drawing with lines reported goes when
// "Bladeren" chooses another, which then shows its own count; the model's own warning stays; a cancelled choice keeps
// the drawing and its status.
TEST_F(DxfImportDialog, TheStatusSpeaksOfTheDrawingNowChosen) {
    DxfTekst a;
    a.kop().polylijn(0, {{0, 0}, {3, 0}}).lijn({0, 0}, {1, 1}).lijn({1, 1}, {2, 0}).lijn({2, 0}, {3, 3});
    const std::string lijnen = Schrijf(a.eind().str(), "lijnen.dxf");
    DxfTekst b;
    b.kop().polylijn(0, {{0, 0}, {3, 0}}).polylijn(0, {{0, 2}, {3, 2}});
    const std::string polylijnen = Schrijf(b.eind().str(), "polylijnen.dxf");
    const std::string overgeslagen = "Overgeslagen: 3 lijnen, bogen, cirkels en blokken (geen polylijnen)";
    struct Geval {
        const char* wat;
        bool fouten;           // the model has input errors
        const char* na_keuze; // the status right after "Bladeren" chose the second drawing
    };
    const Geval gevallen[] = {{"a clean model", false, ""},
                              {"a model with errors", true, "Er zijn reeds fouten aanwezig in de invoer!"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        D().statusedit.clear();
        ui::Headless().scriptFiles({lijnen});
        D().bladeren.click();
        D().naam.setText("A");
        D().Ok.click();
        ASSERT_EQ(D().statusedit.text(), overgeslagen);
        ernstfout = g.fouten;
        // A cancelled choice: the same drawing, so the same status.
        ui::Headless().scriptCancel();
        D().bladeren.click();
        EXPECT_EQ(D().Edit1.text(), lijnen);
        EXPECT_EQ(D().statusedit.text(), overgeslagen);
        ui::Headless().scriptFiles({polylijnen});
        D().bladeren.click();
        EXPECT_EQ(D().Edit1.text(), polylijnen);
        EXPECT_EQ(D().statusedit.text(), g.na_keuze);
        ernstfout = false;
        D().naam.setText("B");
        D().Ok.click();
        // The running count of this drawing's polylines, with nothing passed over to add.
        EXPECT_EQ(D().statusedit.text(), "3");
    }
}

// "Invoer dxf-bestand" in "Invoer": with unsaved changes it refuses; otherwise the window opens modally, and an
// input error shows in its status field with the error list closed.
TEST_F(DxfImportDialog, MenuCommandChecksAndOpensTheWindow) {
    EXPECT_EQ(inputform->Invoer1.find("Invoer dxf-bestand"), &inputform->Invoerdxffile1);
    EXPECT_EQ(inputform->Invoerdxffile1.caption(), "Invoer dxf-bestand");
    int geopend = 0;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ++geopend;
        EXPECT_EQ(&f, dxfin_form);
        f.close();
    });
    bestandgewijzigd = true;
    inputform->Invoerdxffile1.click();
    EXPECT_EQ(LastMessage(), "Sla voor het invoeren eerst het huidige bestand (xxx.npr) op!");
    EXPECT_EQ(geopend, 0);
    bestandgewijzigd = false;
    inputform->Invoerdxffile1.click();
    EXPECT_EQ(geopend, 1);

    EnsureFoutform()->show();
    ernstfout = true;
    D().show();
    D().activate();
    EXPECT_EQ(D().statusedit.text(), "Er zijn reeds fouten aanwezig in de invoer!");
    EXPECT_FALSE(foutform->visible());
}

// Through the window as the user runs it: the menu, "Bladeren" answered, "m" chosen, openings of a compartment,
// Ok, Annuleer.
TEST_F(DxfImportDialog, ImportThroughTheWindow) {
    DxfTekst d;
    d.versie = "AC1032";
    d.kop().polylijn(1, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}).polylijn(1, {{3, 0.5}, {4, 0.5}, {4, 1.5}, {3, 1.5}});
    const std::string pad = Schrijf(d.eind().str(), "gevel.dxf");
    bestandgewijzigd = false;
    ui::Application::SetModalLoop([&](ui::Form&) {
        ui::Headless().scriptFiles({pad});
        D().bladeren.click();
        D().objectcombo.select(1);
        D().eenheidcombo.select(3);
        D().naam.setText("W");
        D().brandcombo.setText("BC1");
        D().Ok.click();
        D().Annuleer.click();
    });
    Empty(Openings(), 2);
    inputform->Invoerdxffile1.click();
    EXPECT_FALSE(D().visible());
    EXPECT_EQ(Openings().cell(1, 1), "W_1");
    EXPECT_EQ(Openings().cell(1, 2), "W_2");
    EXPECT_EQ(Openings().cell(2, 2), "3.000");
    EXPECT_EQ(Openings().cell(3, 2), "0.500");
    EXPECT_EQ(Openings().cell(4, 2), "1.000");
    EXPECT_EQ(Openings().cell(8, 2), "BC1");
    EXPECT_EQ(D().statusedit.text(), "3");
}

} // namespace
