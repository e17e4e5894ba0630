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
        const std::string& ringB;
        bool open;
    };
    for (const Geval& g : {Geval{kStoreyRingGesloten, false}, Geval{kStoreyRingOpen, true}}) {
        SCOPED_TRACE(g.ringB);
        TearDown();
        SetUp();
        TypeTwoStoreyModel(g.ringB);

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
