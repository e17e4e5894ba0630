// What the checks say of a ring and of the compartment an opening names: an opening that names a compartment over
// several storeys is refused with one line, however that compartment's own ring is typed, and a ring linked
// clockwise gets the ring's line alone, from the run, from "Controle invoer" and from the 3D view alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"
#include "view3d/activefirescene.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

const std::vector<std::string> kAlleenOordeel = {"", "BUITEN TOEP. NORM !", "", "", "", "", ""};

// The result cells of grid row `rij`: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
std::vector<std::string> Resultaat(int rij) {
    std::vector<std::string> cellen;
    for (int k = 9; k <= 15; ++k)
        cellen.push_back(Form1->StringGrid0.cell(k, rij));
    return cellen;
}

// Lines of the list that tell the user to turn a facade, or that say something of a ring's links.
std::vector<std::string> OverKeren(const std::vector<std::string>& lijst) {
    std::vector<std::string> uit;
    for (const std::string& r : lijst)
        if (r.find("omgekeerd") != std::string::npos || r.find("met de klok mee") != std::string::npos ||
            r.find("Gekoppelde gevels") != std::string::npos)
            uit.push_back(r);
    return uit;
}

class RingAnswers : public RunTest {
protected:
    void TearDown() override {
        gekozenbrand.clear();
        actievenamen.clear();
        RunTest::TearDown();
    }
    // "Bereken alle scenario's" as the user chooses it, waited for.
    static void CalculateAll() {
        Form1->Berekenallescenarios1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        WaitForThreads();
    }
    // The two-storey model (AB = A + B, Buur with O2) with the window R_X in A's south facade A1, linked to
    // `naam`, and S02: the fire in Buur with the radiation on R_X.
    void TwoStoreysWithRX(const std::string& naam, const std::string& ringAB) {
        TypeTwoStoreyModel(kStoreyRingGesloten);
        Room(3, {"AB", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "A+B", ringAB});
        Opening(4, {"R_X", "7", "0.5", "2", "1.5", "nee", "A1", naam, "", ""});
        Scenario(2, {"S02", "Buur", "R_X", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
        Scenario(3, {"S03", "A", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
    }
};

// R_X named by its storey is calculated in both scenarios. Named by the compartment over both storeys, in any case,
// with that compartment's ring typed clockwise or left empty, "Controle invoer" lists the one line that says so, and
// the run gives both scenarios that line and the verdict alone; no line tells the user to turn a facade or to link one.
// A row that holds no such link keeps its number.
TEST_F(RingAnswers, AnOpeningNamedByACompartmentOverSeveralStoreysIsRefusedWithOneLine) {
    const struct {
        const char* naam;
        const char* ringAB;
        bool geweigerd;
    } gevallen[] = {
        {"A", "", false},
        {"AB", "A1 A4 A3 A2", true},
        {"AB", "", true},
        {"ab", "", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.naam) + ", ring of AB: " + g.ringAB);
        TearDown();
        SetUp();
        TwoStoreysWithRX(g.naam, g.ringAB);
        const std::string regel = "Opening R_X is gekoppeld aan samengestelde  brandruimte AB! Koppel de opening aan "
                                  "een enkelvoudige brandruimte";

        // "Controle invoer" says what the run will refuse.
        inputform->check1MenuClick();
        EXPECT_EQ(ErrorLines(), g.geweigerd ? std::vector<std::string>{regel} : std::vector<std::string>{});

        CalculateAll();
        const std::vector<std::string> lijst = ErrorLines();
        EXPECT_EQ(OverKeren(lijst), std::vector<std::string>{}) << ::testing::PrintToString(lijst);
        if (!g.geweigerd) {
            for (int rij : {1, 2, 3}) {
                EXPECT_EQ(Resultaat(rij)[1], "Ok") << rij << ::testing::PrintToString(lijst);
                EXPECT_FALSE(Resultaat(rij)[0].empty()) << rij;
            }
            continue;
        }
        EXPECT_EQ(lijst, std::vector<std::string>{regel});
        EXPECT_TRUE(HasErrorEntry(regel));
        for (int rij : {1, 2})
            EXPECT_EQ(Resultaat(rij), kAlleenOordeel) << rij;
        // S03 burns the storey A and looks at O2: neither holds R_X, so the row keeps its number, outside the
        // standard while the model holds such a link.
        EXPECT_FALSE(Resultaat(3)[0].empty());
        EXPECT_EQ(Resultaat(3)[1], "BUITEN TOEP. NORM !");
    }
}

// Brand's ring typed clockwise with its facades drawn the right way round: S then runs against the ring and holds the
// window OB. The run, "Controle invoer" and the 3D view with Brand chosen give the ring's line and not the facade's.
const std::string kRingRegel = "Gevels van brandruimte Brand zijn (van boven gezien) met de klok mee gekoppeld; koppel "
                               "de gevels opnieuw (tegen de klok in) en keer daarna omgekeerde gevels om via optie: "
                               "\"omkeren gevel\" ";
const std::string kRechtsom = "S W N E1";

void VerwachtRingRegel() {
    const std::vector<std::string> lijst = ErrorLines();
    EXPECT_EQ(OverKeren(lijst), std::vector<std::string>{kRingRegel}) << ::testing::PrintToString(lijst) << nrfouten;
    EXPECT_TRUE(HasErrorEntry(kRingRegel));
}

TEST_F(RingAnswers, AClockwiseRingGetsTheRingsLineAloneFromTheRun) {
    TypeOpenRingModel(kRechtsom);
    CalculateAll();
    EXPECT_EQ(Resultaat(1), kAlleenOordeel);
    VerwachtRingRegel();
}

TEST_F(RingAnswers, AClockwiseRingGetsTheRingsLineAloneFromControleInvoer) {
    // Linked counter-clockwise, the ring gives no such line.
    TypeOpenRingModel(kRingGesloten);
    inputform->check1MenuClick();
    EXPECT_EQ(OverKeren(ErrorLines()), std::vector<std::string>{});

    TypeOpenRingModel(kRechtsom);
    inputform->check1MenuClick();
    VerwachtRingRegel();
}

class ClockwiseRingScene : public SceneTest {};

TEST_F(ClockwiseRingScene, AClockwiseRingGetsTheRingsLineAloneFromThe3DView) {
    TypeOpenRingModel(kRechtsom);
    Update();
    KiesBrand("Brand");
    V().vfBrandcomboClick();
    VerwachtRingRegel();
    gekozenbrand.clear();
    actievenamen.clear();
}

} // namespace
} // namespace qvtest
