// The steel-heating tool: the steady steel temperature per position, the plume temperatures around the fire zone,
// the node temperatures, and the window's buttons with the input screen's file readers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "calc/staaltemperatuur.h"
#include "calc/vlamparameters.h"
#include "common/tempdir.h"
#include "forms/staal_form.h"
#include "model/declaratie.h"
#include "model/staal.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace qv;

const std::string kFixtures = std::string(QV_FIXTURES) + "/io/staal/";

// The root of the balance sigma (T + 273)^4 = h (Tg - T) + 1000 q, by Newton's method to far below the tool's
// bisection tolerance.
double Wortel(double tg, double q) {
    double t = 500.0;
    for (int i = 0; i < 100; ++i) {
        const double f = 5.67e-8 * std::pow(t + 273.0, 4) - 10.0 * (tg - t) - 1000.0 * q;
        const double df = 4.0 * 5.67e-8 * std::pow(t + 273.0, 3) + 10.0;
        t -= f / df;
    }
    return t;
}

class SteelTool : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        DestroyForms();
        CreateForms();
        InitDeclaratie();
        Leeg();
        ui::Headless().reset();
        // Fire zone: X 0..10 between facade 1 (Z 0) and facade 3 (Z -8); with the 1 m margins Z -9..1 has r = 0.
        gevels.resize(4);
        nrgevels = 3;
        gevels[1].a = {0.0, 0.0, 0.0};
        gevels[1].b = {10.0, 0.0, 0.0};
        gevels[3].a = {10.0, 0.0, -8.0};
    }
    void TearDown() override {
        Leeg();
        DestroyForms();
    }
    static void Leeg() {
        staalknopen = {};
        nrstaalknopen = 0;
        staalstaven = {};
        nrstaalregels = 0;
        staalknooptemp.fill(0.0);
    }
    std::vector<std::string> Meldingen() const {
        std::vector<std::string> m;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
        return m;
    }
    qvtest::TempDir data_{"qv_steeltool"};
};

TEST_F(SteelTool, EachPositionTakesItsGasPlumeAndRadiation) {
    // Per position a gas and a plume temperature (the larger counts) and a radiation; the whole bar takes the
    // larger of its own gas and plume temperature and the largest radiation of the three positions.
    Tstaalstaaf& s = staalstaven[1];
    s.Tgaseind1 = 300.0, s.Tpluimeind1 = 100.0, s.qeind1 = 5.0;
    s.Tgasmidden = 50.0, s.Tpluimmidden = 400.0, s.qmidden = 12.0;
    s.Tgaseind2 = 10.0, s.Tpluimeind2 = 5.0, s.qeind2 = 20.0; // below 20: the gas counts as 20
    s.Tgas = 150.0, s.Tpluim = 250.0;
    vlamparameter = 0.75;
    const struct {
        int soort;
        double tg;
        double q;
    } gevallen[] = {{1, 300.0, 5.0}, {2, 400.0, 12.0}, {3, 20.0, 20.0}, {4, 250.0, 20.0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        const double t = BerekenStaaltemperatuur(1, g.soort);
        // The bisection stops at a relative step of 0.001: within 0.2 % of the root.
        EXPECT_NEAR(t, Wortel(g.tg, g.q), 0.002 * t);
    }
    // The convection coefficient is the tool's own: the flame angle stays as it was.
    EXPECT_EQ(vlamparameter, 0.75);
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SteelTool, NoRadiationAndOutsideAirHasNoRootAndGoesToZeroSilently) {
    staalstaven[1].Tgaseind1 = 20.0;
    const double t = BerekenStaaltemperatuur(1, 1);
    EXPECT_LT(t, 1e-20); // 300 halved a hundred times
    EXPECT_GE(t, 0.0);
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SteelTool, PlumeTemperaturesAroundTheFireZone) {
    const double boven5 = 791.0 / 3.55; // z = 5 straight above the zone: 222.8
    const struct {
        const char* naam;
        TVectorj p1, p2;
        double eind1, midden, eind2, max;
    } gevallen[] = {
        {"straight above at z = 5", {5, 12.45, -4}, {6, 12.45, -3}, boven5, boven5, boven5, boven5},
        {"highest end below 10.45 m", {5, 10.4, -4}, {6, 7.0, -4}, 20, 20, 20, 0},
        {"both ends left of the zone", {-2, 20, -4}, {-1, 20, -4}, 20, 20, 20, 0},
        {"both ends right of the zone", {11, 20, -4}, {12, 20, -4}, 20, 20, 20, 0},
        // One end low (z = 2 < 3): 20 there; the middle (z = 3.5) and the high end (z = 5) in the plume.
        {"one end below 3 m", {5, 9.45, -4}, {5, 12.45, -4}, 20, 791.0 / 2.05, boven5, 791.0 / 2.05},
        // 2 m beyond facade 1's margin: 791 / 3.55 x e^(-50 (0.5 x 2 / 3.55)^2).
        {"2 m off the zone",
         {5, 12.45, 3},
         {5, 12.45, 3},
         boven5 * std::exp(-50.0 * std::pow(1.0 / 3.55, 2)),
         boven5 * std::exp(-50.0 * std::pow(1.0 / 3.55, 2)),
         boven5 * std::exp(-50.0 * std::pow(1.0 / 3.55, 2)),
         boven5 * std::exp(-50.0 * std::pow(1.0 / 3.55, 2))},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tstaalstaaf& s = staalstaven[1];
        s.p1 = g.p1;
        s.p2 = g.p2;
        EXPECT_NEAR(BerekenPluimtemperatuur(1), g.max, 1e-9);
        EXPECT_NEAR(s.Tpluimeind1, g.eind1, 1e-9);
        EXPECT_NEAR(s.Tpluimmidden, g.midden, 1e-9);
        EXPECT_NEAR(s.Tpluimeind2, g.eind2, 1e-9);
    }
    EXPECT_NEAR(boven5, 222.8, 0.05);
}

TEST_F(SteelTool, PlumeButtonFillsEveryBar) {
    nrstaalregels = 2;
    staalstaven[1].p1 = staalstaven[1].p2 = {5, 12.45, -4};
    staalstaven[2].p1 = staalstaven[2].p2 = {5, 8.0, -4};
    staalstaven[2].Tpluim = 99.0;
    staal_frm->Button2.click();
    EXPECT_NEAR(staalstaven[1].Tpluim, 791.0 / 3.55, 1e-9);
    EXPECT_EQ(staalstaven[2].Tpluim, 0.0);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"gelukt"});
}

TEST_F(SteelTool, SteelButtonKeepsTheHottestEndPerNode) {
    nrstaalknopen = 2; // node numbers need not run from 1: node 4000 is the bars' third node
    nrstaalregels = 2;
    staalknooptemp[4000] = 999.0; // left by an earlier run
    staalknooptemp[7] = 555.0;    // a node no bar uses
    Tstaalstaaf& a = staalstaven[1];
    a.knoop1 = 1, a.knoop2 = 2, a.qeind1 = 1.0, a.qeind2 = 30.0, a.qmidden = 2.0;
    Tstaalstaaf& b = staalstaven[2];
    b.knoop1 = 2, b.knoop2 = 4000, b.qeind1 = 10.0, b.qeind2 = 5.0;
    staal_frm->Button3.click();
    EXPECT_NEAR(a.Tstaaleind1, Wortel(20, 1), 1.0);
    EXPECT_NEAR(a.Tstaalmidden, Wortel(20, 2), 1.0);
    EXPECT_NEAR(a.Tstaal, Wortel(20, 30), 1.5);
    EXPECT_EQ(staalknooptemp[1], a.Tstaaleind1);
    EXPECT_EQ(staalknooptemp[2], a.Tstaaleind2); // the hotter of the two ends at node 2
    EXPECT_GT(a.Tstaaleind2, b.Tstaaleind1);
    EXPECT_EQ(staalknooptemp[4000], b.Tstaaleind2);
    EXPECT_EQ(staalknooptemp[7], 20.0);
}

TEST_F(SteelTool, ReadButtonReadsBothFilesAndAveragesEachPosition) {
    os::ScopedDecimalSeparator punt('.');
    // Message boxes take their answers from the same script: the two in between are closed with OK.
    ui::Headless().scriptFiles({kFixtures + "elementen.txt"});
    ui::Headless().scriptResult(ui::mrOk);
    ui::Headless().scriptResult(ui::mrOk);
    ui::Headless().scriptFiles({kFixtures + "temperaturen.txt"});
    staal_frm->Button1.click();
    EXPECT_EQ(Meldingen(),
              (std::vector<std::string>{"gelukt", "nu de resultaten.....", "lezen temperatuur bestand mislukt....",
                                        "resultaten gelukt ....."}));
    EXPECT_EQ(staal_frm->Edit1.text(), kFixtures + "temperaturen.txt");
    EXPECT_EQ(nrstaalregels, 3);
    EXPECT_NEAR(staalstaven[1].waardengem[1], 4.5, 1e-12);
    EXPECT_NEAR(staalstaven[1].waardengem[2], 1.0, 1e-12);
    EXPECT_NEAR(staalstaven[1].waardenmax, 4.5, 1e-12);
}

TEST_F(SteelTool, ResultButtonTellsWhetherTheFileWasRead) {
    os::ScopedDecimalSeparator punt('.');
    staal_frm->Button4.click(); // dialog cancelled
    ui::Headless().scriptFiles({kFixtures + "resultaten.txt"});
    staal_frm->Button4.click();
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"mislukt", "gelukt"}));
    EXPECT_NEAR(staalstaven[1].Tgas, 650.5, 1e-12);
}

} // namespace
