// Scenario grid conversion: counted rows, offsets and results, the edition text, unchanged rows kept, reported
// offsets, observation points and scene objects of changed rows, and a conversion from another thread.
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#include "grids_fixture.h"
#include "model/fouten.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kTol = 1e-9;

class GridToScenarios : public GridsTest {
protected:
    // naam, brandruimte, opening, positie, rechts, omhoog, terug, hoek, versie, then results from column 9.
    void Row(int row, const Cells& first, const Cells& results = {}) {
        Scenario(row, first);
        SetRow(Scenarios(), row, results, 9);
    }
};

TEST_F(GridToScenarios, OffsetsResultsAndEdition) {
    Row(1, {"s1", "K", "O1", "Rechtsboven", "0.5", "1", "-3", "30", "nen6068_2020semi"},
        {"12.3", "Ok", "900", "60", "1.2", "1.5", "20", "toel"});
    Row(2, {"s2", "K", "O1", "Middenmidden", "", "", "", "", "NEN6068_2020"}, {"abc", "", "x"});
    qv::GridToScenarios();
    ASSERT_EQ(nrscenarios, 2);
    EXPECT_EQ(scenarios.size(), static_cast<size_t>(Scenarios().rowCount()));
    const Tbrandscenario& a = scenarios[1];
    EXPECT_EQ(a.naam, "s1");
    EXPECT_EQ(a.brandruimte, "K");
    EXPECT_EQ(a.opening, "O1");
    EXPECT_EQ(a.positie, "Rechtsboven");
    EXPECT_EQ(a.versie, "NEN6068_2020SEMI");
    EXPECT_TRUE(a.SemiDicht);
    EXPECT_NEAR(a.rechts, 0.5, kTol);
    EXPECT_NEAR(a.omhoog, 1.0, kTol);
    EXPECT_NEAR(a.terug, -3.0, kTol);
    EXPECT_NEAR(a.hoek, 30.0, kTol);
    EXPECT_NEAR(a.resultaat, 12.3, kTol);
    EXPECT_EQ(a.commentaar, "Ok");
    EXPECT_NEAR(a.Tf, 900.0, kTol);
    EXPECT_NEAR(a.R, 60.0, kTol);
    EXPECT_NEAR(a.cdiepte, 1.2, kTol);
    EXPECT_NEAR(a.neutraal, 1.5, kTol);
    EXPECT_NEAR(a.opp_eff, 20.0, kTol);
    EXPECT_NEAR(a.opp, 20.0, kTol);
    EXPECT_EQ(a.toelichting, "toel");
    EXPECT_EQ(a.gridindex, 1);
    // Result cells that are not numbers read as 0 without a message.
    const Tbrandscenario& b = scenarios[2];
    EXPECT_FALSE(b.SemiDicht);
    EXPECT_EQ(b.resultaat, 0.0);
    EXPECT_EQ(b.Tf, 0.0);
    EXPECT_FALSE(ernstfout);
    EXPECT_EQ(nrfouten, 0);
}

// A typed edition means what the same text means in the project file, whose writer stores "NEN6068" as "6068" and
// whose reader reads "6068" back as "NEN6068" and the year of an earlier edition as that edition; the record holds it
// upper-cased. An edition that does not exist stays one that the scenario check refuses.
TEST_F(GridToScenarios, ATypedEditionReadsAsTheFileReaderReadsIt) {
    const std::pair<const char*, const char*> edities[] = {
        {"6068_2020", "NEN6068_2020"},    {"6068_2020semi", "NEN6068_2020SEMI"},     {"2008", "NEN6068_2008"},
        {"nen6068_2016", "NEN6068_2016"}, {"NEN6060_industry", "NEN6060_INDUSTRIE"}, {"6068_2030", "NEN6068_2030"},
        {"NEN6058", "NEN6058"},
    };
    for (const auto& [getypt, versie] : edities) {
        Row(1, {"s1", "K", "O1", "Middenmidden", "", "", "", "", getypt});
        qv::GridToScenarios();
        ASSERT_EQ(nrscenarios, 1);
        EXPECT_EQ(scenarios[1].versie, versie) << getypt;
        EXPECT_EQ(scenarios[1].SemiDicht, std::string(getypt).find("semi") != std::string::npos) << getypt;
        EXPECT_EQ(Scenarios().cell(8, 1), getypt) << "the cell keeps what was typed";
    }
}

TEST_F(GridToScenarios, EmptyResultMeansNotCalculated) {
    Row(1, {"s1", "K", "O1", "Middenmidden"}, {" ", "oud", "900", "60", "1", "1", "1"});
    qv::GridToScenarios();
    const Tbrandscenario& s = scenarios[1];
    EXPECT_EQ(s.resultaat, 999.0);
    EXPECT_EQ(s.commentaar, "niet berekend");
    // Nothing calculated: no figures of the fire either (NaN), whatever the cells held.
    for (double figuur : {s.Tf, s.R, s.cdiepte, s.neutraal, s.opp_eff, s.opp})
        EXPECT_TRUE(std::isnan(figuur)) << figuur;
}

// A figure of the fire that the run left empty is none (NaN), a figure of 0 is 0: a run that computed no figure
// and one that computed 0 stay apart.
TEST_F(GridToScenarios, AnEmptyFigureIsNoneAndAZeroIsZero) {
    Row(1, {"s1", "K", "O1", "Middenmidden"}, {"99.0", "Fouten in invoer; zie 3Dschermp", "", " ", "0.00", "0.00", ""});
    qv::GridToScenarios();
    const Tbrandscenario& s = scenarios[1];
    EXPECT_TRUE(std::isnan(s.Tf));
    EXPECT_TRUE(std::isnan(s.R));
    EXPECT_EQ(s.cdiepte, 0.0);
    EXPECT_EQ(s.neutraal, 0.0);
    EXPECT_TRUE(std::isnan(s.opp_eff));
    EXPECT_TRUE(std::isnan(s.opp));
}

// An empty result is a run's verdict only when the row holds what such a run leaves: the verdict and none of the
// compartment's values. A search target or anything else in the comment is a row that was not calculated.
TEST_F(GridToScenarios, AnEmptyResultKeepsTheVerdictOfARunThatGaveNoNumber) {
    const std::string oordeel = "BUITEN TOEP. NORM !";
    struct Geval {
        Cells uitkomst; // columns 9 (kW/m2) to 15
        bool alleenoordeel;
        double resultaat;
        std::string commentaar;
    };
    const Geval gevallen[] = {
        {{"", oordeel, "", "", "", "", ""}, true, 999.0, oordeel},
        {{" ", oordeel}, true, 999.0, oordeel},
        {{"", "*15"}, false, 999.0, "niet berekend"},
        {{"", ""}, false, 999.0, "niet berekend"},
        {{"", oordeel, "900"}, false, 999.0, "niet berekend"},
        {{"", oordeel, "", "", "", "", "20"}, false, 999.0, "niet berekend"},
        {{"", oordeel + " "}, false, 999.0, "niet berekend"},
        {{"12.3", oordeel}, false, 12.3, oordeel},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::PrintToString(g.uitkomst));
        Row(1, {"s1", "K", "O1", "Middenmidden"}, {"", "", "", "", "", "", ""});
        Row(1, {"s1", "K", "O1", "Middenmidden"}, g.uitkomst);
        qv::GridToScenarios();
        const Tbrandscenario& s = scenarios[1];
        EXPECT_EQ(s.alleenoordeel, g.alleenoordeel);
        EXPECT_NEAR(s.resultaat, g.resultaat, kTol);
        EXPECT_EQ(s.commentaar, g.commentaar);
    }
}

TEST_F(GridToScenarios, RowsCountByTheirCompartment) {
    Row(1, {"alleen naam", "", "O1"});
    Row(2, {"", "K", "O1"});
    Row(4, {"s4", "K", "O1"});
    qv::GridToScenarios();
    ASSERT_EQ(nrscenarios, 2);
    EXPECT_EQ(scenarios[1].naam, "");
    EXPECT_EQ(scenarios[1].gridindex, 2);
    EXPECT_EQ(scenarios[2].naam, "s4");
    EXPECT_EQ(scenarios[2].gridindex, 4);
}

TEST_F(GridToScenarios, BadOffsetIsReportedAndTheRowStillRead) {
    Row(1, {"s1", "K", "O1", "Middenmidden"});
    Row(2, {"s2", "K", "O1", "Middenmidden", "0.5", "hoog", "-2", "10"}, {"7.5"});
    qv::GridToScenarios();
    EXPECT_TRUE(ernstfout);
    const std::string msg = "Brandscenario bevat fouten";
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{msg}));
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, msg);
    EXPECT_EQ(fouten[1].scenario, 2);
    EXPECT_NEAR(scenarios[2].rechts, 0.5, kTol);
    EXPECT_EQ(scenarios[2].terug, 0.0);
    EXPECT_NEAR(scenarios[2].resultaat, 7.5, kTol);
}

TEST_F(GridToScenarios, UnchangedRowKeepsItsRecord) {
    Row(1, {"s1", "K", "O1", "Middenmidden"}, {"3.0"});
    Row(2, {"s2", "K", "O1", "Middenmidden"}, {"4.0"});
    qv::GridToScenarios();
    for (int i = 1; i <= 2; ++i) {
        scenarios[static_cast<size_t>(i)].changed = false;
        scenarios[static_cast<size_t>(i)].resultaat = 55.0; // as left by a calculation
        scenarios[static_cast<size_t>(i)].coneGL = -7;      // a scene object
    }
    // A result written into row 2 makes it a changed row.
    Scenarios().setCell(9, 2, "8.5");
    qv::GridToScenarios();
    EXPECT_FALSE(scenarios[1].changed);
    EXPECT_EQ(scenarios[1].resultaat, 55.0);
    EXPECT_EQ(scenarios[1].coneGL, -7);
    EXPECT_TRUE(scenarios[2].changed);
    EXPECT_NEAR(scenarios[2].resultaat, 8.5, kTol);
    EXPECT_EQ(scenarios[2].coneGL, 0);
}

// Records follow the row number: a row inserted above shifts the rows below onto other records, which are read
// again, while the rows above keep their records.
TEST_F(GridToScenarios, InsertedRowRereadsTheRowsBelow) {
    Row(1, {"s1", "K", "O1", "Middenmidden"}, {"3.0"});
    Row(2, {"s2", "L", "O2", "Middenmidden"}, {"4.0"});
    qv::GridToScenarios();
    for (int i = 1; i <= 2; ++i) {
        scenarios[static_cast<size_t>(i)].changed = false;
        scenarios[static_cast<size_t>(i)].coneGL = -7;
    }
    Row(3, {"s2", "L", "O2", "Middenmidden"}, {"4.0"});
    Row(2, {"nieuw", "M", "O3", "Middenmidden"}, {""});
    qv::GridToScenarios();
    ASSERT_EQ(nrscenarios, 3);
    EXPECT_FALSE(scenarios[1].changed);
    EXPECT_EQ(scenarios[1].coneGL, -7);
    EXPECT_TRUE(scenarios[2].changed);
    EXPECT_EQ(scenarios[2].naam, "nieuw");
    EXPECT_EQ(scenarios[2].resultaat, 999.0);
    EXPECT_EQ(scenarios[2].coneGL, 0);
    EXPECT_TRUE(scenarios[3].changed);
    EXPECT_EQ(scenarios[3].naam, "s2");
    EXPECT_EQ(scenarios[3].brandruimte, "L");
    EXPECT_NEAR(scenarios[3].resultaat, 4.0, kTol);
    EXPECT_EQ(scenarios[3].gridindex, 3);
}

TEST_F(GridToScenarios, ChangedRowGetsItsObservationPoint) {
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    Row(1, {"s1", "K", "OK", "Middenonder", "0.5", "0", "-3"});
    qv::GridToScenarios();
    // Opening OK: 2 m from the left of K1 (0,0)-(10,0), 0.5 m up, 2 x 1.5 m, facing +Z.
    const Tbrandscenario& s = scenarios[1];
    EXPECT_NEAR(s.obs.X, 3.5, kTol);
    EXPECT_NEAR(s.obs.Y, 0.5, kTol);
    EXPECT_NEAR(s.obs.Z, 3.0, kTol);
    EXPECT_NEAR(s.normaal.Z, 1.0, kTol);
}

// A position is a name: typed in another case it is that position, spelt as the program knows it; a text that is
// no position, a part of one too, stays as typed for the checks to name.
TEST_F(GridToScenarios, APositionInAnotherCaseIsThatPosition) {
    const struct {
        const char* getypt;
        const char* positie;
    } gevallen[] = {{"Middenmidden", "Middenmidden"},
                    {"middenMIDDEN", "Middenmidden"},
                    {"TEGENOVER", "Tegenover"},
                    {"midden", "midden"},
                    {"Midden midden", "Midden midden"}};
    int rij = 0;
    for (const auto& g : gevallen)
        Row(++rij, {"s", "K", "O1", g.getypt, "", "", "", "", "NEN6068_2020"});
    qv::GridToScenarios();
    ASSERT_EQ(nrscenarios, rij);
    for (int i = 1; i <= rij; ++i)
        EXPECT_EQ(scenarios[static_cast<size_t>(i)].positie, gevallen[i - 1].positie) << i;
}

TEST_F(GridToScenarios, ConvertsFromAnotherThread) {
    Row(1, {"s1", "K", "O1", "Middenmidden", "x"});
    std::atomic<bool> klaar = false;
    std::thread reken([&klaar] {
        qv::GridToScenarios();
        klaar = true;
    });
    ui::Application::ProcessUntil([&klaar] { return klaar.load(); }, 10000);
    reken.join();
    ASSERT_EQ(nrscenarios, 1);
    EXPECT_EQ(scenarios[1].positie, "Middenmidden");
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"Brandscenario bevat fouten"}));
}

} // namespace
} // namespace qvtest
