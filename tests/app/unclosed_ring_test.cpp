// A fire compartment whose facade ring does not close: the run gives it no area and no numbers, only the verdict
// and the error list's reason, and the 3D view draws no floor for it; what the row shows depends on the grids alone,
// not on the rings built before them nor on a save and an open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "common/tempdir.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/nprwriter.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

// Columns of the scenario grid: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
constexpr int kResultaatKolommen[] = {9, 10, 11, 12, 13, 14, 15};

struct RijUitkomst {
    std::vector<std::string> rij;    // the row's result cells
    std::vector<std::string> lijst;  // the error list window's lines
    std::vector<std::string> fouten; // the error table's texts
};

class UnclosedRing : public RunTest {
protected:
    void TypModel(const std::string& ring) { TypeOpenRingModel(ring); }
    // F9 on row 1 as the user presses it, waited for.
    static RijUitkomst F9() {
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        RijUitkomst u;
        for (int k : kResultaatKolommen)
            u.rij.push_back(Cell(k, 1));
        u.lijst = ErrorLines();
        for (int i = 1; i <= nrfouten; ++i)
            u.fouten.push_back(fouten[static_cast<std::size_t>(i)].tekst);
        return u;
    }
    TempDir map_{"qv_openring"};
};

// No area, no numbers: the row keeps the verdict and the error list says that E1 and E2 do not meet.
TEST_F(UnclosedRing, GivesNoAreaAndNoNumbersOnlyTheVerdictAndTheReason) {
    TypModel(kRingOpen);
    const RijUitkomst u = F9();
    EXPECT_EQ(u.rij, (std::vector<std::string>{"", "BUITEN TOEP. NORM !", "", "", "", "", ""}));
    const std::string reden = "Gevel E1 sluit niet aan op gevel E2 in blok van brandruimte Brand";
    EXPECT_NE(std::find(u.lijst.begin(), u.lijst.end(), reden), u.lijst.end()) << ::testing::PrintToString(u.lijst);
    EXPECT_TRUE(HasErrorEntry(reden));
    bool viaAlias = false;
    const int b = FindBrandruimteByName("Brand", viaAlias);
    ASSERT_GT(b, 0);
    EXPECT_EQ(brandruimtes[b].opp_eff, 0.0);
    EXPECT_EQ(brandruimtes[b].cdiepte, 0.0);
    for (int k = 1; k <= nropeningen; ++k)
        EXPECT_FALSE(openingen[k].flaming) << openingen[k].name << ": no fire, no flame";
}

// The same grids, reached after a run of the closed ring, typed afresh, and saved and opened, give the same row and
// the same error list.
TEST_F(UnclosedRing, TheSameGridsGiveTheSameRowAndErrorListWhateverCameBefore) {
    TypModel(kRingGesloten);
    const RijUitkomst gesloten = F9();
    EXPECT_EQ(gesloten.rij[1], "Ok") << "the closed ring is calculated";
    EXPECT_FALSE(gesloten.rij[6].empty());

    Rooms().setCell(11, 1, kRingOpen);
    const RijUitkomst naGesloten = F9();
    const RijUitkomst nogmaals = F9();
    // And back: the closed ring after the open one is the closed ring of the start.
    Rooms().setCell(11, 1, kRingGesloten);
    const RijUitkomst weerGesloten = F9();
    EXPECT_EQ(weerGesloten.rij, gesloten.rij);
    EXPECT_EQ(weerGesloten.lijst, gesloten.lijst);
    Rooms().setCell(11, 1, kRingOpen);
    const RijUitkomst naWeerGesloten = F9();

    const std::string pad = map_.file("open.npr");
    WriteInputFile(pad, false);
    TearDown();
    SetUp();
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(Rooms().cell(11, 1), kRingOpen);
    const RijUitkomst geopend = F9();

    TearDown();
    SetUp();
    TypModel(kRingOpen);
    const RijUitkomst vers = F9();

    EXPECT_EQ(vers.rij, (std::vector<std::string>{"", "BUITEN TOEP. NORM !", "", "", "", "", ""}));
    for (const RijUitkomst* u : {&naGesloten, &nogmaals, &naWeerGesloten, &geopend}) {
        EXPECT_EQ(u->rij, vers.rij);
        EXPECT_EQ(u->lijst, vers.lijst);
        EXPECT_EQ(u->fouten, vers.fouten);
    }
}

// A fire over two storeys whose upper storey's ring does not close has no fire either: the row of the combined
// compartment gets the verdict without numbers and the error list names the storey's facades that do not meet.
TEST_F(UnclosedRing, AFireOverStoreysWithOneRingOpenGivesNoNumbers) {
    const std::string reden = "Gevel B2 sluit niet aan op gevel B5 in blok van brandruimte B";
    struct Geval {
        const char* ringB;
        bool open;
    };
    for (const Geval& g : {Geval{"B1 B2 B3 B4", false}, Geval{"B1 B2 B5 B3 B4", true}}) {
        SCOPED_TRACE(g.ringB);
        TearDown();
        SetUp();
        // Storeys A (floor at 0) and B (floor at 3 m) of AB, each 10 x 10 with a window on its south facade; B5
        // runs beside B2, 0.3 m from it. Compartment Buur 8 m to the south with the window O2 facing them.
        for (int st = 0; st < 2; ++st) {
            const std::string k = st == 0 ? "A" : "B";
            const std::string y = st == 0 ? "0" : "3";
            Facade(4 * st + 1, {k + "1", "0", "0", "10", "0", "3", "90", y, "0.3"});
            Facade(4 * st + 2, {k + "2", "10", "0", "10", "10", "3", "90", y, "0.3"});
            Facade(4 * st + 3, {k + "3", "10", "10", "0", "10", "3", "90", y, "0.3"});
            Facade(4 * st + 4, {k + "4", "0", "10", "0", "0", "3", "90", y, "0.3"});
            Opening(st + 1, {"O" + k, "3", "0.5", "3", "2", "nee", k + "1", k, "", ""});
        }
        Facade(9, {"B5", "10.3", "0", "10.3", "10", "3", "90", "3", "0.3"});
        Room(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "A1 A2 A3 A4"});
        Room(2, {"B", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", g.ringB});
        Room(3, {"AB", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "A+B", ""});
        // The vide AB#V of 4 x 4 m from the floor of A through the floor of B.
        Facade(14, {"V1", "3", "3", "7", "3", "5", "90", "0", ""});
        Facade(15, {"V2", "7", "3", "7", "7", "5", "90", "0", ""});
        Facade(16, {"V3", "7", "7", "3", "7", "5", "90", "0", ""});
        Facade(17, {"V4", "3", "7", "3", "3", "5", "90", "0", ""});
        Room(5, {"AB#V", "4", "4", "5", "nee", "0", "vide", "60", "0", "", "V1 V2 V3 V4"});
        Facade(10, {"C1", "0", "-18", "10", "-18", "3", "90", "0", "0.3"});
        Facade(11, {"C2", "10", "-18", "10", "-8", "3", "90", "0", "0.3"});
        Facade(12, {"C3", "10", "-8", "0", "-8", "3", "90", "0", "0.3"});
        Facade(13, {"C4", "0", "-8", "0", "-18", "3", "90", "0", "0.3"});
        Room(4, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "C1 C2 C3 C4"});
        Opening(3, {"O2", "4", "0.5", "2", "1.5", "nee", "C3", "Buur", "", ""});
        Scenario(1, {"S01", "AB", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});

        const RijUitkomst u = F9();
        const bool gemeld = std::find(u.lijst.begin(), u.lijst.end(), reden) != u.lijst.end();
        EXPECT_EQ(gemeld, g.open) << ::testing::PrintToString(u.lijst);
        if (g.open) {
            EXPECT_EQ(u.rij, (std::vector<std::string>{"", "BUITEN TOEP. NORM !", "", "", "", "", ""}));
            EXPECT_TRUE(HasErrorEntry(reden));
        } else {
            EXPECT_FALSE(u.rij[0].empty()) << "both rings closed: the fire over the storeys is calculated";
            EXPECT_NE(u.rij[1], "Fouten in invoer; zie 3Dschermp");
            EXPECT_FALSE(u.rij[6].empty());
        }
    }
}

// The 3D view with the compartment's fire chosen.
class UnclosedRingScene : public SceneTest {
protected:
    // Compartment K of SquareRoom, with K5 beside K2 (parallel, 0.3 m from it) for the open ring.
    void TypModel(const std::string& ring) {
        SquareRoom(1, 1, 1, "K");
        Facade(5, {"K5", "10.3", "0", "10.3", "10", "3", "90", "0", ""});
        Rooms().setCell(11, 1, ring);
    }
    void Brand() {
        Update();
        KiesBrand("K");
        V().updatebtn.click();
    }
    static const Tbrandruimte& K() { return brandruimtes[1]; }
    static bool Zichtbaar(int gl) {
        return gl > 0 && static_cast<scene::Polygon&>(visualform->polycube.child(gl)).visible();
    }
    static bool Gemeld(const std::string& regel) {
        const std::vector<std::string> regels = ErrorLines();
        return std::find(regels.begin(), regels.end(), regel) != regels.end();
    }
};

TEST_F(UnclosedRingScene, ABurningCompartmentWhoseRingDoesNotCloseShowsNoFloor) {
    const std::string reden = "Gevel K2 sluit niet aan op gevel K5 in blok van brandruimte K";
    struct Geval {
        const char* ring;
        bool gesloten;
    };
    // The closed ring first, so that the open one follows a build that found every wall's direction.
    for (const Geval& g : {Geval{"K1 K2 K3 K4", true}, Geval{"K1 K2 K5 K3 K4", false}, Geval{"K1 K2 K3 K4", true}}) {
        SCOPED_TRACE(g.ring);
        TypModel(g.ring);
        Brand();
        ASSERT_TRUE(K().brandend);
        EXPECT_EQ(Zichtbaar(K().vloervlakGL), g.gesloten);
        EXPECT_EQ(Gemeld(reden), !g.gesloten);
        if (g.gesloten) {
            EXPECT_NEAR(K().opp_eff, 100.0, 1e-6) << "a 10 x 10 m floor";
            EXPECT_EQ(K().PosarrNr, 4);
        } else {
            EXPECT_EQ(K().opp_eff, 0.0);
            EXPECT_EQ(K().cdiepte, 0.0);
            EXPECT_EQ(K().nrpos, 0);
            EXPECT_EQ(K().PosarrNr, 0) << "no floor polygon";
            EXPECT_FALSE(Zichtbaar(K().dakvlakGL));
            for (int k = 1; k <= nropeningen; ++k)
                EXPECT_FALSE(openingen[static_cast<size_t>(k)].flaming) << "no fire, no flame";
        }
    }
}

} // namespace
} // namespace qvtest
