// A Ctrl-click near the top or the end of a facade: the new or copied opening is moved down or left into the facade
// and below its compartment's ceiling, so that the next run takes it; a group that cannot fit is refused with a line
// and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "common/view3d_state.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/picking.h"
#include "view3d/view3dstate.h"

namespace qvtest {
namespace {

using namespace qv;

class CtrlClickFit : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        ResetView3dState();
        Form1->opgestart = true;
        TypeOpenRingModel(kRingGesloten);
    }

    // The 3D update, then a Ctrl-click on the bare facade at r along and h up it with the given selection.
    static void CtrlKlik(const std::string& gevel, double r, double h, const std::vector<std::string>& selectie) {
        invoergewijzigd = true;
        visualform->updatebtn.click();
        ui::Headless().reset();
        tekenopties.ramentekenen = false;
        gekozengevel = gevel;
        muisisopening = false;
        muisopening = 0;
        muisgevel = ZoekGevel(gevel);
        muisrechts = muisrechtsexact = r;
        muisomhoog = muisomhoogexact = h;
        visualform->ListBox1.setItems(selectie);
        visualform->gdx = 50;
        visualform->gdy = 50;
        visualform->GLSceneViewer1.mouseUp({ui::MouseButton::Left, ui::ssCtrl, 51, 49});
    }
    // F9 on S01, waited for: its verdict.
    static std::string F9() {
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        return Cell(10, 1);
    }
    static std::vector<std::string> Rij(int r) {
        std::vector<std::string> t;
        for (int c = 1; c <= 10; ++c)
            t.push_back(inputform->StringGrid1.cell(c, r));
        return t;
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
};

// Brand is 3.5 m high on 3.5 m facades (or 3 m with a 0.2 m ceiling) with walls of 0.3 m: the wall of S ends 0.3 m
// before E1. The new row lands in row 3, and S01 is "Ok" after it.
TEST_F(CtrlClickFit, AnOpeningAtTheTopOrEndOfAFacadeIsMovedIntoItAndTheRunTakesIt) {
    struct Geval {
        const char* wat;
        std::string hoog, plafond; // Brand's height and ceiling
        double r, h;
        std::vector<std::string> selectie;
        std::vector<std::string> rij;
    };
    const Geval gevallen[] = {
        {"inside: where clicked",
         "3.5",
         "0",
         7.5,
         1.0,
         {},
         {"O3", "7.500", "1.000", "1.000", "1.000", "ja", "S", "Brand", "0.000", ""}},
        {"at the top: down to the facade's top",
         "3.5",
         "0",
         7.5,
         3.4,
         {},
         {"O3", "7.500", "2.500", "1.000", "1.000", "ja", "S", "Brand", "0.000", ""}},
        {"at the top right corner: down and left",
         "3.5",
         "0",
         9.8,
         3.4,
         {},
         {"O3", "8.700", "2.500", "1.000", "1.000", "ja", "S", "Brand", "0.000", ""}},
        {"under a ceiling: down to the ceiling",
         "3",
         "0.2",
         7.5,
         2.7,
         {},
         {"O3", "7.500", "1.800", "1.000", "1.000", "ja", "S", "Brand", "0.000", ""}},
        {"a copy of OB: down and left",
         "3.5",
         "0",
         8.0,
         2.0,
         {"000001"},
         {"O3", "6.70", "1.50", "3.000", "2.000", "nee", "S", "Brand", "0.000", ""}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        Rooms().setCell(4, 1, g.hoog);
        Rooms().setCell(9, 1, g.plafond);
        ASSERT_EQ(F9(), "Ok");
        CtrlKlik("S", g.r, g.h, g.selectie);
        EXPECT_TRUE(Meldingen().empty());
        EXPECT_EQ(Rij(3), g.rij);
        EXPECT_EQ(F9(), "Ok") << ::testing::PrintToString(ErrorLines());
    }
}

// OB made 3.4 m high does not fit in Buur's 3 m: the copy is refused with a line and writes nothing.
TEST_F(CtrlClickFit, AGroupTallerThanTheCompartmentIsRefused) {
    Openings().setCell(3, 1, "0.05");
    Openings().setCell(5, 1, "3.4");
    CtrlKlik("B1", 2.0, 1.0, {"000001"});
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"De ramen passen niet binnen gevel B1 onder het plafond van "
                                                     "brandruimte Buur\rramen niet toegevoegd"}));
    EXPECT_EQ(Rij(3), std::vector<std::string>(10));
    EXPECT_EQ(nropeningen, 2);
}

} // namespace
} // namespace qvtest
