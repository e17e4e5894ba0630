// A window without width or height in the demo model (examples/demoV7.npr): valid input that does not flame, so the
// scenarios of its fire still get their results and no input error names it, while the other fires keep theirs to
// the character; a forced-draught fire without through draught stays an input error.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/effectivedepth.h"
#include "calc/vlamdispatch.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/normversie.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

const std::string kDemoFile = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";
constexpr int kRows = 12;
// Columns of the scenario grid: the fire, the edition, the value and the verdict.
constexpr int kBrand = 1, kVersie = 8, kWaarde = 9, kOordeel = 10;
// The width column ("B") of the opening grid.
constexpr int kBreedte = 4;

class FlameBuildersWithoutSize : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        ASSERT_TRUE(Form1->read_inputfile(kDemoFile, false));
        ASSERT_EQ(Form1->StringGrid0.cell(0, kRows), "S12");
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000));
        ProgramForms::TearDown();
        rekenthreadactief = false;
        bestandgewijzigd = false;
    }

    // Ctrl+F9 as the user gives it, waited for while the user-interface queue is served; every scenario row.
    static std::vector<std::vector<std::string>> RunAll() {
        Form1->Berekenallescenarios1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
        std::vector<std::vector<std::string>> rijen;
        for (int r = 1; r <= kRows; ++r)
            rijen.push_back(Form1->StringGrid0.rowCells(r));
        return rijen;
    }

    // The opening grid's row of the named opening, 0 when none.
    static int OpeningRij(const std::string& naam) {
        const ui::StringGrid& g = inputform->StringGrid1;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == naam) return r;
        return 0;
    }

    static std::vector<std::string> FoutregelsMet(const std::string& tekst) {
        std::vector<std::string> regels;
        for (int i = 1; i <= nrfouten; ++i)
            if (fouten[static_cast<std::size_t>(i)].tekst.find(tekst) != std::string::npos)
                regels.push_back(fouten[static_cast<std::size_t>(i)].tekst);
        return regels;
    }

    static void ZetBreedte(const std::string& opening, const std::string& breedte) {
        const int rij = OpeningRij(opening);
        ASSERT_GT(rij, 0) << opening;
        inputform->StringGrid1.setCell(kBreedte, rij, breedte);
    }
};

// R_BW2 of the fire BG_West given a width of 0: S06 (whose own window R_BW1 is sound) and S08 (in front of R_BW2)
// get a value and a verdict, no error line names R_BW2, and every row of the other fires is the row of the unchanged
// model. Its width left empty is no width the fire can use: the run is refused with the one line that names the
// cell, and no row gets a value.
TEST_F(FlameBuildersWithoutSize, TheOtherWindowsOfTheFireKeepTheirScenarios) {
    const std::vector<std::vector<std::string>> voor = RunAll();
    for (const auto& rij : voor)
        ASSERT_NE(rij[kWaarde], "99.0") << rij[0] << " " << rij[kOordeel];
    ZetBreedte("R_BW2", "");
    for (const auto& rij : RunAll())
        EXPECT_EQ(rij[kWaarde], "") << rij[0];
    EXPECT_EQ(FoutregelsMet("R_BW2"), std::vector<std::string>{"1#5#   R_BW2.B      lege cel  is geen correct getal"});
    for (const char* breedte : {"0"}) {
        SCOPED_TRACE(std::string("B \"") + breedte + "\"");
        ZetBreedte("R_BW2", breedte);
        const std::vector<std::vector<std::string>> na = RunAll();
        EXPECT_EQ(FoutregelsMet("R_BW2"), std::vector<std::string>{});
        int westrijen = 0;
        for (int r = 0; r < kRows; ++r) {
            const auto &v = voor[static_cast<std::size_t>(r)], &n = na[static_cast<std::size_t>(r)];
            SCOPED_TRACE(n[0]);
            if (n[kBrand] == "BG_West") {
                ++westrijen;
                EXPECT_NE(n[kWaarde], "99.0");
                EXPECT_GT(ParseFloatAnyDecimal(n[kWaarde]), 0.5) << n[kWaarde];
                EXPECT_EQ(n[kOordeel].rfind("Fouten in invoer", 0), std::string::npos) << n[kOordeel];
                EXPECT_FALSE(n[kOordeel].empty());
            } else {
                EXPECT_EQ(n[kWaarde], v[kWaarde]);
                EXPECT_EQ(n[kOordeel], v[kOordeel]);
            }
        }
        EXPECT_EQ(westrijen, 2) << "S06 and S08";
    }
}

// The forced-draught rules "EC2G" on the fire BG_West, whose windows all lie in one facade, remain an input error
// with R_BW2 of width 0: no through draught, so no flame for either window; neither gets a corner at infinity.
TEST_F(FlameBuildersWithoutSize, ForcedDraughtWithoutThroughDraughtStaysAnInputError) {
    ZetBreedte("R_BW2", "0");
    SelectNormVersion("NEN6068_2016", false);
    GridsToModel();
    rekenopties.versie = "EC2G";
    rekenopties.jaartal = 2007;
    ernstfout = false;
    nrfouten = 0;
    CalcDiepte("BG_West");
    BerekenBrandVoor2020("BG_West");
    EXPECT_TRUE(ernstfout);
    EXPECT_FALSE(FoutregelsMet("geen doorstroming").empty());
    int brandend = 0;
    for (int i = 1; i <= nropeningen; ++i) {
        const TOpening& o = openingen[static_cast<std::size_t>(i)];
        if (!o.brandend) continue;
        ++brandend;
        SCOPED_TRACE(o.name);
        for (int k = 0; k <= o.nrvlamvlak; ++k)
            EXPECT_FALSE(o.Vlamvlakken[static_cast<std::size_t>(k)].active) << "facet " << k;
        for (int k = 0; k < 101; ++k) {
            const TVectorj& p = o.hoekpunten[static_cast<std::size_t>(k)].punt;
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << "corner point " << k;
        }
    }
    EXPECT_EQ(brandend, 2) << "R_BW1 and R_BW2";
}

} // namespace
} // namespace qvtest
