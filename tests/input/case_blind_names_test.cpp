// A name means one thing whatever the case of its letters a to z, also in the tools of the input screen and the 3D
// view's tool window: each tool is run twice on the same model, once with the name as the model spells it and once
// with it typed in another case, and must give the same outcome both times.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/spelling_paths.h"
#include "forms/form1.h"
#include "forms/info.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "input/gevelops.h"
#include "input/gevelverwijderen.h"
#include "io/ruimteimport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/modelservices.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "view3d/scene_fixture.h"
#include "view3d/selection.h"

namespace qvtest {
namespace {

using namespace qv;

class CaseBlindNames : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        muisopening = 0;
        geselecteerdeopening = 0;
        brandboxtekst.clear();
        SceneTest::TearDown();
    }
    // Compartment K (facades K1..K4, opening OK on K1) drawn in the 3D view with fire K, the main window shown.
    void Kamer() {
        SquareRoom(1, 1, 1, "K");
        Update();
        KiesBrand("K");
        Form1->show();
    }
    static int OpeningIndex(const std::string& naam) { return FindOpeningByName(naam); }
    static std::string Lijst(const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& t : v)
            s += (s.empty() ? "" : " ") + t;
        return s;
    }
};

TEST_F(CaseBlindNames, EachToolGivesForANameInAnotherCaseWhatItGivesForTheName) {
    const std::vector<SpellingPath> paden = {
        // The tool window's "Selecteer reken-scenario": the row of the opening under the active fire, before a row
        // of the opening under another fire.
        {"tool window, the scenario of the clicked opening", "K", "k",
         [this](const std::string& naam) {
             Kamer();
             Scenario(1, {"", "L", "OK", "Middenonder"});
             Scenario(2, {"", naam, naam == "K" ? "OK" : "ok", "Middenonder"});
             geselecteerdeopening = OpeningIndex("OK");
             info->show();
             info->Button4.click();
             return std::to_string(Scenarios().row());
         },
         "2"},
        // "Activeer brandruimte" with the clicked opening's compartment.
        {"tool window, the clicked compartment as the fire", "K", "k",
         [this](const std::string& naam) {
             Kamer();
             KiesBrand("geblust");
             brandboxtekst = naam;
             info->show();
             info->brandbtn.click();
             return V().vfBrandcombo.text();
         },
         "K"},
        // "Selecteer gevels actieve ruimte" with its parts: the sub-compartment's facades too.
        {"tool window, the facades of a compartment and its sub-compartment", "K#2", "k#2",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             SquareRoom(5, 2, 2, "L", 20);
             Rooms().setCell(1, 2, naam);
             Update();
             info->show();
             info->cbInclSubs.setChecked(true);
             info->cbbranden.setItems({"K"});
             info->cbbranden.setItemIndex(0);
             info->btnSelecteergevels.click();
             return std::to_string(V().ListBox2.count());
         },
         "8"},
        // The windows of the standard frame of the opening under the mouse.
        {"tool window, the windows of a frame type", "B/F1", "B/f1",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             Opening(2, {"A/F1", "4", "0.5", "1", "1", "nee", "K1", "K", "", ""});
             Opening(3, {naam, "1", "0.5", "1", "1", "nee", "K2", "K", "", ""});
             Update();
             muisopening = OpeningIndex("A/F1");
             info->show();
             info->Button6.click();
             return std::to_string(SelectieIndices(V().ListBox1).size());
         },
         "2"},
        // The bulk editor's roof sides of the chosen compartment for a roof opening.
        {"bulk edit, the roof sides of a compartment", "K", "k",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             Room(2, {"K#2", "5", "5", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
             Update();
             selecteditform->brand_combo.setText(naam);
             selecteditform->opgaand_combo.setText("dakopening");
             selecteditform->opgaand_comboChange();
             return Lijst(selecteditform->gevel_combo.items());
         },
         "K K#2"},
        // Deleting a facade takes its openings, its place in the rings and the scenarios on those openings along.
        {"facade delete, the ring, the openings and their scenarios", "K1", "k1",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             Rooms().setCell(11, 1, naam + " K2 K3 K4");
             Openings().setCell(7, 1, naam);
             Scenario(1, {"s1", "K", naam == "K1" ? "OK" : "ok", "Middenmidden"});
             Scenario(2, {"s2", "K", "X", "Middenmidden"});
             GridsToModel();
             GridToScenarios();
             GevelKlik k;
             k.selectie = {ZoekGevel("K1")};
             k.eerste = k.selectie[0];
             if (!GevelsVerwijderen(k)) return std::string("refused");
             return Rooms().cell(11, 1) + "|" + Openings().cell(1, 1) + "|" + Scenarios().cell(0, 1) + "|" +
                    Scenarios().cell(0, 2);
         },
         "K2 K3 K4|||s2"},
        // The compartment-grid import: a line names the compartment whose width and depth it gives.
        {"compartment import, a line naming a compartment", "K", "k",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             GridsToModel();
             const int cellen = ZetRuimteImport(Rooms(), {{naam, "12", "8", ""}});
             return std::to_string(cellen) + "|" + Rooms().cell(1, 1) + "|" + Rooms().cell(2, 1) + "|" +
                    Rooms().cell(3, 1);
         },
         "2|K|12|8"},
    };
    ExpectSameForEitherSpelling(paden, [this] {
        TearDown();
        SetUp();
    });
}

} // namespace
} // namespace qvtest
