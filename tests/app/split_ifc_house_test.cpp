// An imported two-storey house split by hand in the compartment grid, as a user does it: the import's compartment
// keeps the ground floor's facades, a new compartment at 2.7 m gets the upper ones and the upper windows, a scenario
// with the fire below and a receiving upper window is calculated and viewed at its observation point. A fire chosen
// in the 3D window's list before the split does not leave the upper facades hidden as a void's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/two_storey_ifc.h"
#include "calc/run_fixture.h"
#include "common/scene_pool.h"
#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/visualfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

const std::vector<std::string> kBenedenGevels = {"IFC34", "IFC73", "IFC112", "IFC151"};
const std::vector<std::string> kBovenGevels = {"IFC197", "IFC236", "IFC275", "IFC314"};

class SplitImportedHouse : public RunTest {
protected:
    void TearDown() override {
        InitIFC();
        ifcuitkomst = {};
        ifcbezig = true;
        RunTest::TearDown();
    }
    // "import IFC" of the house and "Afronden IFC import".
    void Importeer() {
        const std::string pad = map_.file("huis.ifc");
        std::ofstream(pad, std::ios::binary) << TweeLagen();
        InitIFC();
        ifcbezig = true;
        bestandgewijzigd = false;
        ui::Headless().scriptFiles({pad});
        Form1->importIFC.click();
        ASSERT_TRUE(IFCcontrolform->visible());
        // The walls run anticlockwise, so every facade faces inward: the user turns them all over, as the control
        // window asks, before the completion moves them to the outer wall faces.
        for (int r = 1; r <= 8; ++r) {
            const Cells c = Facades().rowCells(r);
            Facade(r, {c[1], c[4], c[5], c[2], c[3], c[6], c[7], c[8], c[9]});
        }
        GridsToModel();
        IFCcontrolform->btnAfronden.click();
        ASSERT_FALSE(IFCcontrolform->visible());
        // What the split below relies on: one compartment with all eight facades, the upper windows in it.
        ASSERT_EQ(Rooms().cell(1, 1), "IFC1");
        ASSERT_EQ(Rooms().cell(1, 2), "");
        for (int r = 5; r <= 8; ++r)
            ASSERT_EQ(Openings().cell(7, r), kBovenGevels[static_cast<size_t>(r - 5)]);
    }
    // The split in the compartment grid, the upper windows moved to the new compartment (their height now above its
    // floor), and a scenario with the fire below and the first upper window receiving.
    void Splits(const std::string& soort) {
        Rooms().setCell(11, 1, "IFC34 IFC73 IFC112 IFC151");
        Room(2, {"V1", "1", "1", "2.700", "nee", "2.700", soort, "60", "0.000", "", "IFC197 IFC236 IFC275 IFC314"});
        for (int r = 5; r <= 8; ++r) {
            Openings().setCell(8, r, "V1");
            Openings().setCell(3, r, "0.900");
        }
        Scenario(1, {"S1", "IFC1", "to_4", "Tegenover", "0", "0", "0", "0", "NEN6068_2020"});
    }
    static int Gevel(const std::string& naam) {
        for (int g = 1; g <= nrgevels; ++g)
            if (gevels[static_cast<size_t>(g)].name == naam) return g;
        return 0;
    }
    // Both faces of the facade shown in the 3D window.
    static bool VlakkenZichtbaar(const std::string& naam) {
        const Tgevel& g = gevels[static_cast<size_t>(Gevel(naam))];
        return g.voorkantGL > 0 && g.achterkantGL > 0 && ChildVisible(visualform->polycube, g.voorkantGL) &&
               ChildVisible(visualform->polycube, g.achterkantGL);
    }
    void AllesGetekend(const char* wanneer) {
        SCOPED_TRACE(wanneer);
        EXPECT_EQ(visualform->vfBrandcombo.text(), "IFC1");
        for (const std::vector<std::string>* lijst : {&kBenedenGevels, &kBovenGevels})
            for (const std::string& naam : *lijst) {
                ASSERT_GT(Gevel(naam), 0) << naam;
                const Tgevel& g = gevels[static_cast<size_t>(Gevel(naam))];
                EXPECT_TRUE(g.schilderen) << naam;
                EXPECT_FALSE(g.VideOfDakGevel) << naam;
                EXPECT_TRUE(VlakkenZichtbaar(naam)) << naam;
            }
        // The fire's facade list is the fire compartment's as it is now.
        EXPECT_EQ(actievenamen.find(" IFC197 "), std::string::npos) << actievenamen;
        EXPECT_NE(actievenamen.find(" IFC34 "), std::string::npos) << actievenamen;
    }
    TempDir map_{"qv_splitifc"};
};

// The fire of the import's compartment chosen in the 3D window while it still held the whole house; the new upper
// compartment's kind left empty, which makes it count as a void for the facades the fire lists.
TEST_F(SplitImportedHouse, TheObservationPointViewDrawsTheUpperFacades) {
    ASSERT_NO_FATAL_FAILURE(Importeer());
    const int brand = visualform->vfBrandcombo.indexOf("IFC1");
    ASSERT_GT(brand, 0);
    visualform->vfBrandcombo.select(brand);
    ASSERT_NE(actievenamen.find(" IFC197 "), std::string::npos) << "the fire lists the whole house";

    Splits("");
    Form1->StringGrid0.setSelection({1, 1, 1, 1});
    Form1->rekenpunt1Click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    EXPECT_FALSE(ernstfout);
    EXPECT_EQ(nrfouten, 0) << "the check is clean";
    EXPECT_FALSE(Form1->StringGrid0.cell(9, 1).empty()) << "a result";

    Form1->view_3D.click();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    AllesGetekend("view observatiepunt 3D");
    visualform->btn_showall.click();
    AllesGetekend("Alle BC zichtbaar");
    WaitForThreads();
}

} // namespace
} // namespace qvtest
