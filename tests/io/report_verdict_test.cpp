// A scenario whose run gave only a verdict keeps it after the run: the report command's conversion prints the
// verdict and no number, as the grid shows, also after a sort of the grid, and after a save and an open once a run
// of every row has made the results fit the model again; a row never calculated keeps "niet berekend" and a closed
// ring keeps its numbers.
#include "app/open_ring_model.h"
#include "io/report_fixture.h"
#include "model/fouten.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/activefirescene.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class ReportVerdict : public ReportCommandTest {
protected:
    // The model with Brand's ring as given, saved, then "Bereken alle scenario's" as the user chooses it, waited for;
    // then S02, a row typed after the run and so never calculated.
    void CalculatedModel(const std::string& ring) {
        TypeOpenRingModel(ring);
        SaveAs("villa.npr");
        ASSERT_TRUE(CalculateAll());
        Scenario(2, {"S02", "Buur", "OB", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
    }
};

const std::vector<std::string> kVerdictRow = {"S01", "Brand",        "O2",     "Middenmidden", "0.00", "0.00", "0.00",
                                              "0.0", "NEN6068_2020", "BUITEN", "TOEP.",        "NORM", "!"};
const std::vector<std::string> kNotCalculatedRow = {"S02",  "Buur", "OB",           "Middenmidden", "0.00", "0.00",
                                                    "0.00", "0.0",  "NEN6068_2020", "999.0",        "niet", "berekend"};
const std::vector<std::string> kVerdictCells = {"", "BUITEN TOEP. NORM !", "", "", "", "", ""};

TEST_F(ReportVerdict, AScenarioWithOnlyAVerdictIsReportedWithItAfterASortAndAfterASaveAndAnOpen) {
    CalculatedModel(kRingOpen);
    ASSERT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);
    EXPECT_EQ(ReportLine("S02"), kNotCalculatedRow);
    // Kept to be looked at as a page: the rows of S01 and S02.
    fs::create_directories("artefacts/report");
    fs::copy_file(dir_.file("rapport.pdf"), "artefacts/report/open_ring.pdf", fs::copy_options::overwrite_existing);
    EXPECT_EQ(GridRow("S01"), kVerdictCells) << "the report's conversion leaves the grid as it was";

    // A sort writes the grid again from the records: the row stays as the run left it.
    Form1->Sorteerresultaat1Click();
    EXPECT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);

    // The file keeps the cells, and the cells say what the run gave. It keeps the red label too, which the verdict
    // left: read back, the results are not known to fit the model, and the report prints the rows without them until
    // a run of every row.
    EXPECT_TRUE(Form1->Label2.visible());
    const std::string pad = dir_.file("bewaard.npr");
    WriteInputFile(pad, false);
    TearDown();
    SetUp();
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01", true), std::vector<std::string>(kVerdictRow.begin(), kVerdictRow.begin() + 9));
    EXPECT_EQ(ReportLine("S02", true),
              std::vector<std::string>(kNotCalculatedRow.begin(), kNotCalculatedRow.begin() + 9));
    ASSERT_TRUE(CalculateAll());
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);
}

TEST_F(ReportVerdict, AClosedRingKeepsItsNumbers) {
    CalculatedModel(kRingGesloten);
    const std::vector<std::string> cellen = GridRow("S01");
    ASSERT_EQ(cellen.at(1), "Ok");
    const std::vector<std::string> regel = ReportLine("S01");
    ASSERT_GE(regel.size(), 16u) << ::testing::PrintToString(regel);
    // Name to edition as before, then the result in kW/m2 as the grid holds it, the verdict and Tf to Opp.
    EXPECT_EQ(std::vector<std::string>(regel.begin(), regel.begin() + 9),
              std::vector<std::string>(kVerdictRow.begin(), kVerdictRow.begin() + 9));
    EXPECT_EQ(regel[9], os::FormatFloat("##0.0", std::stod(cellen[0])));
    EXPECT_EQ(regel[10], "Ok");
    EXPECT_EQ(regel[11], os::FormatFloat("##0.0", std::stod(cellen[2])));
    EXPECT_EQ(regel.back(), os::FormatFloat("##0.0", std::stod(cellen[6])));
    EXPECT_EQ(ReportLine("S02"), kNotCalculatedRow);
}

// What a facade turned round says: the window's facade of the fire, or the observation opening's facade, runs against
// its compartment's ring.
std::string Omgekeerd(const std::string& gevel, const std::string& opening, const std::string& ruimte) {
    return "Gevel " + gevel + " bevat openingen (bijv: " + opening +
           " ) en staat omgekeerd (binnen/buiten) voor brandruimte " + ruimte +
           " Keer de gevel om via optie: \"omkeren gevel\" ";
}

// A facade turned round against its compartment's ring, holding the burning window or the observation opening, in
// a fire over one storey and over two: Ctrl+F9 gives the row no numbers, only the verdict, and the error list says
// which facade to turn; the report prints the row so. The same whatever fire the 3D view chose last (none, the
// scenario's own, another), as every run checks the scenario's own fire. Drawn the right way round, each model keeps
// its numbers and says nothing of it.
TEST_F(ReportVerdict, AFacadeTurnedAgainstItsRingGivesOnlyTheVerdictWhateverFireThe3DViewChose) {
    struct Geval {
        const char* wat;
        bool tweelaags;
        int gekeerd; // facade grid row turned round; 0: as drawn
        std::string melding;
    };
    const Geval gevallen[] = {
        {"as drawn", false, 0, ""},
        {"window facade turned", false, 1, Omgekeerd("S", "OB", "Brand")},
        {"observation facade turned", false, 8, Omgekeerd("B3", "O2", "Buur")},
        {"two storeys as drawn", true, 0, ""},
        {"two storeys, lower window facade turned", true, 1, Omgekeerd("A1", "OA", "A")},
        {"two storeys, observation facade turned", true, 12, Omgekeerd("C3", "O2", "Buur")},
    };
    for (const Geval& g : gevallen) {
        for (const char* gekozen : {"", "eigen", "Buur"}) {
            SCOPED_TRACE(std::string(g.wat) + ", fire chosen in the 3D view: " + gekozen);
            TearDown();
            SetUp();
            if (g.tweelaags) {
                TypeTwoStoreyModel(kStoreyRingGesloten);
            } else {
                TypeOpenRingModel(kRingGesloten);
            }
            if (g.gekeerd > 0) TurnFacade(g.gekeerd);
            SaveAs("villa.npr");
            // The fire the 3D view leaves behind when it closes.
            const std::string eigen = g.tweelaags ? "AB" : "Brand";
            gekozenbrand = std::string(gekozen) == "eigen" ? eigen : std::string(gekozen);
            if (!gekozenbrand.empty()) VulActieveNamen();
            ASSERT_TRUE(CalculateAll());

            const std::vector<std::string> lijst = ErrorLines();
            const auto gemeld = [&lijst](const std::string& regel) {
                return std::find(lijst.begin(), lijst.end(), regel) != lijst.end();
            };
            const std::vector<std::string> regel = ReportLine("S01");
            const std::vector<std::string> cellen = GridRow("S01");
            if (g.melding.empty()) {
                ASSERT_EQ(cellen.size(), 7u);
                EXPECT_FALSE(cellen[0].empty()) << "drawn the right way round: a number";
                EXPECT_EQ(cellen[1], "Ok");
                EXPECT_FALSE(cellen[6].empty());
                for (const std::string& r : lijst)
                    EXPECT_EQ(r.find("staat omgekeerd"), std::string::npos) << r;
                ASSERT_GE(regel.size(), 11u) << ::testing::PrintToString(regel);
                EXPECT_EQ(regel[9], os::FormatFloat("##0.0", std::stod(cellen[0])));
                EXPECT_EQ(regel[10], "Ok");
                continue;
            }
            EXPECT_EQ(cellen, kVerdictCells) << ::testing::PrintToString(lijst);
            EXPECT_TRUE(gemeld(g.melding)) << ::testing::PrintToString(lijst);
            EXPECT_EQ(std::count(lijst.begin(), lijst.end(), g.melding), 1) << "said once";
            EXPECT_TRUE(HasErrorEntry(g.melding));
            // Name to edition, then the verdict and nothing after it.
            ASSERT_EQ(regel.size(), kVerdictRow.size()) << ::testing::PrintToString(regel);
            EXPECT_EQ(regel[0], "S01");
            EXPECT_EQ(regel[1], eigen);
            EXPECT_EQ(std::vector<std::string>(regel.begin() + 8, regel.end()),
                      std::vector<std::string>(kVerdictRow.begin() + 8, kVerdictRow.end()));
        }
    }
    gekozenbrand.clear();
    actievenamen.clear();
}

// A ring linked clockwise seen from above builds every facade with its outside towards the inside, whichever way the
// facades run: the fire's ring so, with every facade turned to run with it (all facing in, no facade against its
// ring) or as drawn, and the observation compartment's ring so: each row gets only the verdict and the error list
// says to link the facades again.
TEST_F(ReportVerdict, ARingLinkedClockwiseGivesOnlyTheVerdict) {
    const std::string brand = "Gevels van brandruimte Brand zijn (van boven gezien) met de klok mee gekoppeld; koppel "
                              "de gevels opnieuw (tegen de klok in) en keer daarna omgekeerde gevels om via optie: "
                              "\"omkeren gevel\" ";
    std::string buur = brand;
    buur.replace(buur.find("Brand"), 5, "Buur");
    const struct {
        const char* wat;
        std::string ring;
        std::vector<int> gekeerd;
        bool buurRechtsom;
        std::string melding;
    } gevallen[] = {
        {"fire's ring clockwise, its facades running with it", "W N E1 S", {1, 2, 4, 5}, false, brand},
        {"fire's ring clockwise, its facades as drawn", "W N E1 S", {}, false, brand},
        {"observation compartment's ring clockwise", kRingGesloten, {6, 7, 8, 9}, true, buur},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        TypeOpenRingModel(g.ring);
        for (int rij : g.gekeerd)
            TurnFacade(rij);
        if (g.buurRechtsom) Room(2, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B4 B3 B2 B1"});
        SaveAs("villa.npr");
        ASSERT_TRUE(CalculateAll());
        const std::vector<std::string> lijst = ErrorLines();
        EXPECT_EQ(GridRow("S01"), kVerdictCells) << ::testing::PrintToString(lijst);
        EXPECT_EQ(std::count(lijst.begin(), lijst.end(), g.melding), 1) << ::testing::PrintToString(lijst);
        EXPECT_TRUE(HasErrorEntry(g.melding));
    }
}

// A run checks the fires of its scenarios, not the fire the 3D view chose last: a compartment Z that no scenario
// burns, with a window in a facade turned against its ring, changes nothing of S01's row or the error list, whether
// the 3D view left Z chosen or none. Brand has the roof opening DB, whose compartment D the conversion of the grids
// before the run builds.
TEST_F(ReportVerdict, AFireChosenInThe3DViewThatNoScenarioBurnsChangesNothingOfARun) {
    std::vector<std::vector<std::string>> rijen;
    for (const char* gekozen : {"", "Z"}) {
        SCOPED_TRACE(std::string("fire chosen in the 3D view: ") + gekozen);
        TearDown();
        SetUp();
        TypeOpenRingModel(kRingGesloten);
        const std::vector<Cells> gevels = {
            {"Z1", "100", "0", "110", "0", "3", "90", "0", "0.3"},
            {"Z2", "110", "0", "110", "10", "3", "90", "0", "0.3"},
            {"Z3", "110", "10", "100", "10", "3", "90", "0", "0.3"},
            {"Z4", "100", "10", "100", "0", "3", "90", "0", "0.3"},
        };
        for (std::size_t i = 0; i < gevels.size(); ++i)
            Facade(static_cast<int>(i) + 10, gevels[i]);
        TurnFacade(10);
        Room(3, {"Z", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "Z1 Z2 Z3 Z4"});
        Opening(3, {"OZ", "3", "0.5", "2", "1.5", "nee", "Z1", "Z", "", ""});
        const std::vector<Cells> dak = {
            {"D1", "4", "4", "6", "4", "3.5", "90", "0", "0"},
            {"D2", "6", "4", "6", "6", "3.5", "90", "0", "0"},
            {"D3", "6", "6", "4", "6", "3.5", "90", "0", "0"},
            {"D4", "4", "6", "4", "4", "3.5", "90", "0", "0"},
        };
        for (std::size_t i = 0; i < dak.size(); ++i)
            Facade(static_cast<int>(i) + 14, dak[i]);
        Room(4, {"D", "2", "2", "3.5", "nee", "0", "dakopening", "0", "0", "", "D1 D2 D3 D4"});
        Opening(4, {"DB", "0", "0", "0", "0", "nee", "D", "Brand", "", ""});
        SaveAs("villa.npr");
        gekozenbrand = gekozen;
        if (!gekozenbrand.empty()) VulActieveNamen();
        ASSERT_TRUE(CalculateAll());
        for (const std::string& r : ErrorLines())
            EXPECT_EQ(r.find("staat omgekeerd"), std::string::npos) << r;
        bool viaAlias = false;
        const int db = FindOpeningByName("DB");
        ASSERT_GT(db, 0);
        EXPECT_TRUE(openingen[static_cast<std::size_t>(db)].dakopening);
        EXPECT_GT(openingen[static_cast<std::size_t>(db)].dakoppervlak, 3.9) << "the roof opening has its outline";
        EXPECT_EQ(brandruimtes[static_cast<std::size_t>(FindBrandruimteByName("D", viaAlias))].nrpos, 4);
        rijen.push_back(GridRow("S01"));
        ASSERT_EQ(rijen.back().size(), 7u);
        EXPECT_EQ(rijen.back()[1], "Ok");
        EXPECT_FALSE(rijen.back()[0].empty());
    }
    EXPECT_EQ(rijen[0], rijen[1]);
    gekozenbrand.clear();
    actievenamen.clear();
}

// A compartment KANT of 20 x 16 m with the patio KANT#P1 of 4 x 4 m in it, and Buur 8 m to the south: with the
// patio's ring closed the fire is calculated on the floor less the patio; with one facade left out of the patio's
// ring, the row gets only the verdict, the error list says where the patio's ring is open, as it says it of a
// compartment, and nothing of the patio lying outside KANT; the report prints the row with the verdict.
TEST_F(ReportVerdict, APatioWhoseRingDoesNotCloseGivesOnlyTheVerdictAndSaysWhereItIsOpen) {
    const std::string reden = "Gevel P2 sluit niet aan op gevel P4 in blok van brandruimte KANT#P1";
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "patio ring open" : "patio ring closed");
        TearDown();
        SetUp();
        TypePatioModel(open ? kPatioRingOpen : kPatioRingGesloten);
        SaveAs("kant.npr");
        ASSERT_TRUE(CalculateAll());

        const std::vector<std::string> lijst = ErrorLines();
        for (const std::string& r : lijst)
            EXPECT_EQ(r.find("valt gedeeltelijk buiten"), std::string::npos) << r;
        const bool gemeld = std::find(lijst.begin(), lijst.end(), reden) != lijst.end();
        EXPECT_EQ(gemeld, open) << ::testing::PrintToString(lijst);
        const std::vector<std::string> cellen = GridRow("S01");
        const std::vector<std::string> regel = ReportLine("S01");
        if (!open) {
            ASSERT_EQ(cellen.size(), 7u);
            EXPECT_EQ(cellen[1], "Ok") << ::testing::PrintToString(lijst);
            EXPECT_EQ(cellen[6], "304.0") << "320 m2 less the patio's 16";
            ASSERT_GE(regel.size(), 11u) << ::testing::PrintToString(regel);
            EXPECT_EQ(regel[10], "Ok");
            continue;
        }
        EXPECT_EQ(cellen, kVerdictCells);
        EXPECT_TRUE(HasErrorEntry(reden));
        ASSERT_EQ(regel.size(), kVerdictRow.size()) << ::testing::PrintToString(regel);
        EXPECT_EQ(std::vector<std::string>(regel.begin() + 8, regel.end()),
                  std::vector<std::string>(kVerdictRow.begin() + 8, kVerdictRow.end()));
    }
}

// A patio chosen as the fire has no fire model: its row gets the refusal and no figures of the fire (no Tf of -273,
// no R, Deff, Hn or Opp of 0), on screen, in the report of the saved model and after a sort; an industrial
// compartment as the fire shows Tf and Opp and none of the figures its kind has not (R, Deff, Hn), in the report as
// on screen; the compartment around the patio keeps all its figures.
TEST_F(ReportVerdict, AFireWithoutAFigureShowsNoneOnScreenAndInTheReport) {
    TypePatioModel(kPatioRingGesloten);
    Scenario(2, {"S02", "KANT#P1", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
    Scenario(3, {"S03", "Buur", "OK", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
    Rooms().setCell(7, 3, "industrie");
    SaveAs("kant.npr");
    ASSERT_TRUE(CalculateAll());
    const std::vector<std::string> patio = {"99.0", "Fouten in invoer; zie 3Dschermp", "", "", "", "", ""};
    ASSERT_EQ(GridRow("S02"), patio) << ::testing::PrintToString(ErrorLines());
    const std::vector<std::string> kant = GridRow("S01");
    ASSERT_EQ(kant.at(1), "Ok");
    for (int k = 2; k <= 6; ++k)
        EXPECT_NE(kant[static_cast<std::size_t>(k)], "") << "column " << k + 9;
    const std::vector<std::string> industrie = GridRow("S03");
    ASSERT_NE(industrie.at(0), "99.0") << ::testing::PrintToString(ErrorLines());
    EXPECT_EQ(industrie.at(2), "671.0") << "944 K";
    EXPECT_EQ(std::vector<std::string>(industrie.begin() + 3, industrie.begin() + 6), std::vector<std::string>(3));
    ASSERT_NE(industrie.at(6), "");

    // The model as saved after the run, opened, calculated and reported: the patio's row ends at its verdict, the
    // industrial compartment's row holds Tf and Opp only, KANT's all five.
    SaveAs("berekend.npr");
    const std::string pad = dir_.file("berekend.npr");
    TearDown();
    SetUp();
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(GridRow("S02"), patio);
    // The file keeps the red label of a run with a refused row: its results print after a run of every row.
    ASSERT_TRUE(CalculateAll());
    ASSERT_EQ(GridRow("S02"), patio);
    const std::vector<std::string> regel = ReportLine("S02");
    ASSERT_GE(regel.size(), 9u) << ::testing::PrintToString(regel);
    EXPECT_EQ(regel.back(), "3Dschermp") << ::testing::PrintToString(regel);
    const std::vector<std::string> regel3 = ReportLine("S03");
    ASSERT_GE(regel3.size(), 3u) << ::testing::PrintToString(regel3);
    EXPECT_EQ(std::vector<std::string>(regel3.end() - 3, regel3.end()),
              (std::vector<std::string>{industrie[1].substr(industrie[1].rfind(' ') + 1), "671.0",
                                        os::FormatFloat("##0.0", std::stod(industrie[6]))}))
        << ::testing::PrintToString(regel3);
    const std::vector<std::string> regel1 = ReportLine("S01");
    ASSERT_GE(regel1.size(), 6u) << ::testing::PrintToString(regel1);
    EXPECT_EQ(std::vector<std::string>(regel1.end() - 6, regel1.end() - 5), std::vector<std::string>{"Ok"})
        << "Tf, R, Deff, Hn and Opp follow the verdict: " << ::testing::PrintToString(regel1);

    // A sort writes the grid again from the records: still no figure where the run gave none.
    Form1->Sorteerresultaat1Click();
    EXPECT_EQ(GridRow("S02"), patio);
    const std::vector<std::string> gesorteerd = GridRow("S03");
    EXPECT_EQ(std::vector<std::string>(gesorteerd.begin() + 3, gesorteerd.begin() + 6), std::vector<std::string>(3));
    EXPECT_NE(gesorteerd.at(2), "");
    const std::vector<std::string> kantGesorteerd = GridRow("S01");
    for (int k = 2; k <= 6; ++k)
        EXPECT_NE(kantGesorteerd.at(static_cast<std::size_t>(k)), "") << "column " << k + 9;
}

} // namespace
} // namespace qvtest
