// A name means one thing whatever the case of its letters a to z, also in the 3D view: each path is run twice on
// the same model, once with the name as the model spells it and once with it typed in another case, and must give
// the same outcome both times.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/spelling_paths.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "view3d/compartmentscene.h"
#include "view3d/scene_fixture.h"
#include "view3d/scenepool.h"
#include "view3d/selection.h"

namespace qvtest {
namespace {

using namespace qv;

class CaseBlindNames3D : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        SceneTest::TearDown();
    }
    // The storeys K (level 0) and L (level 3) on one plan, each with its own four facades, and the compartment KL
    // over both; opening OK on K1 in compartment `ruimte`.
    void TweeLagen(const std::string& ruimte) {
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 2, "L");
        for (int r = 5; r <= 8; ++r)
            Facades().setCell(8, r, "3");
        Rooms().setCell(6, 2, "3");
        Room(3, {"KL", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "K + L", ""});
        Openings().setCell(8, 1, ruimte);
    }
};

TEST_F(CaseBlindNames3D, EachPathGivesForANameInAnotherCaseWhatItGivesForTheName) {
    const std::vector<SpellingPath> paden = {
        // Shift + right click on an opening of a storey of the fire: the input screen selects the fire's row.
        {"click information, the fire's row for an opening of one of its storeys", "K", "k",
         [this](const std::string& naam) {
             TweeLagen(naam);
             Update();
             KiesBrand("KL");
             Update();
             // A click: pressed and released at the same pixel.
             V().gdx = 100;
             V().gdy = 50;
             gekozengevel = "OK";
             muisisopening = true;
             V().GLSceneViewer1.mouseUp({ui::MouseButton::Right, ui::ssShift, 100, 50});
             return std::to_string(inputform->StringGrid3.selection().top);
         },
         "3"},
        // A void of the fire is drawn with its walls; a void of another compartment is not.
        {"3D view, the walls of the fire's void", "KANT#V", "kant#V",
         [this](const std::string& naam) {
             const std::vector<Cells> gevels = {
                 {"K1", "0", "0", "20", "0", "3", "90", "0", "0"},   {"K2", "20", "0", "20", "16", "3", "90", "0", "0"},
                 {"K3", "20", "16", "0", "16", "3", "90", "0", "0"}, {"K4", "0", "16", "0", "0", "3", "90", "0", "0"},
                 {"P1", "8", "6", "8", "10", "3", "90", "0", "0"},   {"P2", "8", "10", "12", "10", "3", "90", "0", "0"},
                 {"P3", "12", "10", "12", "6", "3", "90", "0", "0"}, {"P4", "12", "6", "8", "6", "3", "90", "0", "0"},
             };
             for (std::size_t i = 0; i < gevels.size(); ++i)
                 Facade(static_cast<int>(i) + 1, gevels[i]);
             Room(1, {"KANT", "20", "16", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
             Room(2, {naam, "4", "4", "3", "nee", "0", "vide", "60", "0", "", "P4 P3 P2 P1"});
             Opening(1, {"OK", "3", "0.5", "3", "2", "nee", "K1", "KANT", "", ""});
             Update();
             KiesBrand("KANT");
             Update();
             // Drawn again with the fire chosen.
             brandruimtes[2].changed = true;
             BrandruimteGLVrijgeven(2);
             tekenwanden(2);
             std::string wanden;
             for (int w = 1; w <= 4; ++w)
                 wanden += brandruimtes[2].wanden[static_cast<size_t>(w)].omlijningGL > 0 ? "+" : "-";
             return wanden;
         },
         "++++"},
        // Two compartments that share an alias are one fire: the alias stands once in the fire list.
        {"fire list, an alias shared by two compartments", "KL", "kl",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             SquareRoom(5, 2, 2, "L", 20);
             Rooms().setCell(10, 1, "KL");
             Rooms().setCell(10, 2, naam);
             Update();
             std::string lijst;
             for (const std::string& item : V().vfBrandcombo.items())
                 lijst += item + " ";
             return lijst;
         },
         "geblust K KL L "},
        // The tool palette's delete of a selected opening clears the scenario rows on it.
        {"tool palette, the scenarios of a deleted opening", "OK", "ok",
         [this](const std::string& naam) {
             SquareRoom(1, 1, 1, "K");
             Opening(2, {"O2", "6", "0.5", "2", "1.5", "nee", "K1", "K", "", ""});
             Scenario(1, {"s1", "K", naam, "Middenmidden"});
             Scenario(2, {"s2", "K", "O2", "Middenmidden"});
             Update();
             SelecteerOpening3D(FindOpeningByName("OK"));
             snelbuttonform->SpeedButton3.click();
             return Openings().cell(1, 1) + "|" + Scenarios().cell(0, 1) + "|" + Scenarios().cell(0, 2);
         },
         "||s2"},
    };
    ExpectSameForEitherSpelling(paden, [this] {
        TearDown();
        SetUp();
    });
}

} // namespace
} // namespace qvtest
