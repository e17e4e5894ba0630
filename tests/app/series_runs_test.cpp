// Series runs: a series row turned into the small model of its step, the refused rows, the series read from copied
// cells on the clipboard and put back there, and the candidates of the candidate series.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/program_forms.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"
#include "model/reeksstap.h"
#include "model/rekenmodel.h"
#include "platform/ui/application.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

class SeriesRuns : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
        kernen_ = rekenkernen;
    }
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        // A run's thread deletes itself through the queue after it has reported its end; the queue is emptied with
        // the forms, so wait for that first.
        ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 10000);
        rekenkernen = kernen_;
        ProgramForms::TearDown();
    }
    // Rows 1.. of the series table from the given rows, the series at row 1.
    static void Series(const std::vector<Treeksrij>& rijen) {
        for (std::size_t i = 0; i < rijen.size(); ++i)
            reekstabel[i + 1] = rijen[i];
        reeksgrootte = static_cast<int>(rijen.size());
        reekspositie = 1;
    }
    static bool HasResults(int i) {
        for (int j = 14; j <= 19; ++j)
            if (reekstabel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].empty()) return false;
        return true;
    }
    static bool NoResults(int i) {
        for (int j = 14; j <= 19; ++j)
            if (!reekstabel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].empty()) return false;
        return true;
    }
    int kernen_ = 0;
    // A series row: compartment width, depth, sides, opening width, spacing, opposite.
    static Treeksrij Row(const std::string& breed, const std::string& w, const std::string& s,
                         const std::string& zijdig = "1", const std::string& tegenover = "nee") {
        Treeksrij r{};
        r[1] = "x";
        r[2] = breed;
        r[3] = "8";
        r[4] = "3";
        r[5] = "nee";
        r[6] = "60";
        r[7] = zijdig;
        r[8] = w;
        r[9] = s;
        r[10] = "2";
        r[11] = "nee";
        r[12] = tegenover;
        r[13] = "ja";
        return r;
    }
    static TReeksGrids Grids() {
        return {inputform->StringGrid3, inputform->StringGrid1, inputform->StringGrid2, Form1->StringGrid0};
    }
    static ui::StringGrid& Openings() { return inputform->StringGrid1; }
    static std::string Scenario(int c) { return Form1->StringGrid0.cell(c, 1); }
    static std::string LastMessage() {
        const auto* m = ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
};

TEST_F(SeriesRuns, OpeningsAlongTheFacade) {
    const struct {
        const char* breed;
        int aantal;
        std::vector<std::string> posities;
        const char* scenarioopening;
    } gevallen[] = {{"10", 3, {"0.000", "3.500", "7.000"}, "O_2"},
                    {"7", 2, {"0.000", "3.500"}, "O_1"},
                    {"12", 4, {"0.000", "3.500", "7.000", "10.500"}, "O_2"},
                    {"16", 5, {"0.000", "3.500", "7.000", "10.500", "14.000"}, "O_3"}};
    for (const auto& g : gevallen) {
        ASSERT_EQ(PasReeksrijToe(Row(g.breed, "1.5", "2"), true, "", Grids()), "");
        EXPECT_EQ(ReeksOpeningAantal(std::stod(g.breed), 1.5, 2), g.aantal);
        EXPECT_EQ(Openings().rowCount(), g.aantal + 1) << g.breed;
        for (int i = 1; i <= g.aantal; ++i) {
            EXPECT_EQ(Openings().cell(1, i), "O_" + std::to_string(i));
            EXPECT_EQ(Openings().cell(2, i), g.posities[i - 1]) << g.breed << " " << i;
            EXPECT_EQ(Openings().cell(4, i), "1.5");
            EXPECT_EQ(Openings().cell(7, i), "gevel1");
            EXPECT_EQ(Openings().cell(8, i), "BC1");
        }
        EXPECT_EQ(Scenario(2), g.scenarioopening) << g.breed;
    }
    // The compartment, its facades and the switch of the row.
    EXPECT_EQ(inputform->StringGrid3.cell(1, 1), "BC1");
    EXPECT_EQ(inputform->StringGrid3.cell(2, 1), "16");
    EXPECT_EQ(inputform->StringGrid3.cell(11, 1), "gevel1 gevel2 gevel3 gevel4");
    EXPECT_EQ(inputform->StringGrid2.cell(9, 1), "0");
    EXPECT_EQ(inputform->StringGrid2.cell(1, 3), "gevel3");
    EXPECT_EQ(inputform->StringGrid2.cell(2, 3), "16");
    EXPECT_EQ(inputform->StringGrid2.cell(3, 3), "8");
    EXPECT_TRUE(rekenopties.calc_neutraal);
    EXPECT_TRUE(rekenopties.hin_max3);
}

TEST_F(SeriesRuns, TwoSidedRepeatsTheOpeningsOnTheOppositeFacade) {
    ASSERT_EQ(PasReeksrijToe(Row("10", "1.5", "2", "2"), true, "", Grids()), "");
    ASSERT_EQ(Openings().rowCount(), 7);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Openings().cell(1, i), "O_" + std::to_string(i));
        EXPECT_EQ(Openings().cell(7, i), i <= 3 ? "gevel1" : "gevel3");
        EXPECT_EQ(Openings().cell(2, i), Openings().cell(2, i <= 3 ? i : i - 3));
    }
    // The model built from these grids holds the six openings.
    GridsToModel();
    EXPECT_EQ(nropeningen, 6);
}

TEST_F(SeriesRuns, ScenarioAboveOrOpposite) {
    const struct {
        const char* tegenover;
        bool zoek;
        const char* kolom0;
        const char* positie;
        int offsetkolom;
        const char* offset;
    } gevallen[] = {{"ja", true, "@", "Tegenover", 6, ""},
                    {"nee", true, "*", "Middenboven", 5, ""},
                    {"ja", false, "", "Tegenover", 6, "-4.5"},
                    {"nee", false, "", "Middenboven", 5, "4.5"}};
    for (const auto& g : gevallen) {
        Form1->StringGrid0.setCell(5, 1, "oud");
        Form1->StringGrid0.setCell(6, 1, "oud");
        ASSERT_EQ(PasReeksrijToe(Row("10", "1.5", "2", "1", g.tegenover), g.zoek, "4.5", Grids()), "");
        EXPECT_EQ(Scenario(0), g.kolom0) << g.tegenover << g.zoek;
        EXPECT_EQ(Scenario(1), "BC1");
        EXPECT_EQ(Scenario(3), g.positie);
        EXPECT_EQ(Scenario(g.offsetkolom), g.offset) << g.tegenover << g.zoek;
        EXPECT_EQ(Scenario(g.offsetkolom == 5 ? 6 : 5), "oud"); // the other offset keeps its text
    }
}

// A step whose fire got no fire model has no temperature, burning rate or flame: its row gets the radiation found and
// no figures of the fire (no Tf of -273.0), where a step with a fire model gets them all.
TEST_F(SeriesRuns, AStepWhoseFireGotNoFireModelWritesNoFiguresOfTheFire) {
    Tmodel m;
    m.nropeningen = 1;
    m.openingen.resize(2);
    m.openingen[1].Zi = 1.25;
    m.openingen[1].Toi = 773.0;
    m.nrbrandruimten = 1;
    m.brandruimtes.resize(2);
    m.brandruimtes[1].R = 0.5;
    m.brandruimtes[1].R_fbc = 0.75;
    m.brandruimtes[1].Tf = 1073.0;
    for (const bool brandmodel : {true, false}) {
        SCOPED_TRACE(brandmodel);
        m.brandruimtes[1].brandmodel = brandmodel;
        Treeksrij rij{};
        for (int k = 15; k <= 19; ++k)
            rij[static_cast<std::size_t>(k)] = "oud";
        SchrijfReeksUitkomst(rij, ReeksUitkomst(m, 2.0, 0.1, 14.5, true));
        EXPECT_EQ(rij[14], "14.5");
        const std::vector<std::string> figuren(rij.begin() + 15, rij.begin() + 20);
        const std::vector<std::string> verwacht =
            brandmodel ? std::vector<std::string>{"1.25", "0.50", "0.75", "800.0", "500.0"}
                       : std::vector<std::string>(5);
        EXPECT_EQ(figuren, verwacht);
    }
}

TEST_F(SeriesRuns, ZeroOpeningWidthAndBadNumbersAreRefused) {
    ASSERT_EQ(PasReeksrijToe(Row("10", "1.5", "2"), true, "", Grids()), "");
    const bool neutraal = rekenopties.calc_neutraal;
    const struct {
        Treeksrij rij;
        std::string melding;
    } gevallen[] = {{Row("10", "0", "2"), "Openingbreedte moet groter dan 0 zijn"},
                    {Row("10", "0", "0"), "Openingbreedte moet groter dan 0 zijn"},
                    {Row("10", "", "0"), "Openingbreedte moet groter dan 0 zijn"},
                    {Row("10", "1", "-1"), "Openingbreedte plus tussenafstand moet groter dan 0 zijn"},
                    {Row("tien", "1", "2"), ""},
                    {Row("10", "1", "2", "een"), ""}};
    for (const auto& g : gevallen) {
        Treeksrij rij = g.rij;
        rij[13] = "nee";
        const std::string fout = PasReeksrijToe(rij, true, "", Grids());
        if (g.melding.empty())
            EXPECT_NE(fout, "");
        else
            EXPECT_EQ(fout, g.melding);
        // Nothing changed: the three openings of the row before, its switch.
        EXPECT_EQ(Openings().rowCount(), 4);
        EXPECT_EQ(inputform->StringGrid3.cell(2, 1), "10");
        EXPECT_EQ(rekenopties.calc_neutraal, neutraal);
    }
    // A spacing of 0 is no problem: openings side by side.
    ASSERT_EQ(PasReeksrijToe(Row("10", "2", "0"), true, "", Grids()), "");
    EXPECT_EQ(Openings().rowCount(), 6);
}

TEST_F(SeriesRuns, ReadValsTakesClipboardRowsAndStartsAtRowOne) {
    // An earlier series stopped at row 3.
    reekspositie = 3;
    reeksgrootte = 3;
    std::string tekst;
    for (const char* breed : {"10", "7", "12"}) {
        const Treeksrij r = Row(breed, "1.5", "2");
        for (int j = 1; j <= 21; ++j)
            tekst += (j > 1 ? "\t" : "") + (j <= 12 ? r[j] : j == 21 ? std::string("ja") : std::string());
        tekst += "\r\n";
    }
    ui::Clipboard::setAsText(tekst);
    Form1->Read_vals1.click();
    EXPECT_EQ(reeksgrootte, 3);
    EXPECT_TRUE(zoekveiligewaarde);
    EXPECT_EQ(Form1->Edit0.text(), "ingelezen");
    EXPECT_EQ(reekstabel[2][2], "7");
    // Every row from row 1 was calculated: the found radiation and the compartment's results in columns 14..19.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(reekstabel[i][13], "ja") << i;
        EXPECT_GT(std::stod(reekstabel[i][14]), 0.0) << i;
        EXPECT_GT(std::stod(reekstabel[i][18]), 0.0) << i;
    }
    EXPECT_EQ(reekspositie, 4);
    EXPECT_FALSE(reeksloopt);
    // The window ends with the last row's model and its calculated scenario, the run over.
    EXPECT_EQ(inputform->StringGrid3.cell(2, 1), "12");
    EXPECT_EQ(Scenario(0), "*");
    EXPECT_EQ(Scenario(10), "Ok");
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
}

TEST_F(SeriesRuns, MarkedRowsSearchTheSafeHeightAndDistance) {
    // The same two rows, above ("*") and opposite ("@"), with and without the search of the safe value.
    for (const bool zoek : {false, true}) {
        Series({Row("10", "4", "1"), Row("10", "4", "1", "1", "ja")});
        zoekveiligewaarde = zoek;
        NPR->veiligedit.setText("0");
        Form1->Gos1.click();
        ASSERT_EQ(reekspositie, 3) << zoek;
        for (int i = 1; i <= 2; ++i) {
            const auto& r = reekstabel[static_cast<std::size_t>(i)];
            if (!zoek) {
                // Only the given offset was calculated: the safe value column holds its marker.
                EXPECT_EQ(r[13], i == 1 ? "0.2*" : "5*");
                continue;
            }
            // The search found the place where the radiation comes down to the limit.
            ASSERT_EQ(r[13].find('*'), std::string::npos) << r[13];
            EXPECT_GT(std::stod(r[13]), 0.2) << i;
            EXPECT_NEAR(std::stod(r[14]), 15.0, 0.05) << i;
        }
    }
    EXPECT_EQ(Scenario(0), "@");
}

TEST_F(SeriesRuns, TableGrowsPastItsStartSize) {
    std::string tekst;
    for (int i = 1; i <= 5000; ++i)
        tekst += "r" + std::to_string(i) + "\t10\n";
    EXPECT_EQ(LeesReeksTekst(tekst), 5000);
    ASSERT_GE(reekstabel.size(), 5001u);
    EXPECT_EQ(reekstabel[5000][1], "r5000");
    EXPECT_EQ(reekstabel[5000][2], "10");
    EXPECT_EQ(reekstabel[4510][1], "r4510");
}

TEST_F(SeriesRuns, EmptyRowsEndTheSeriesWithoutARun) {
    const std::string breed = inputform->StringGrid3.cell(2, 1);
    ui::Clipboard::setAsText("\t13\t8\r\n\t12\t8\r\n");
    Form1->Read_vals1.click();
    EXPECT_FALSE(reeksloopt);
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_FALSE(bestandgewijzigd);
    EXPECT_EQ(inputform->StringGrid3.cell(2, 1), breed);
}

TEST_F(SeriesRuns, Button9PutsRowsOneToHundredOnTheClipboard) {
    for (int i = 1; i <= 120; ++i)
        for (int j = 1; j <= 14; ++j)
            reekstabel[i][j] = std::to_string(i) + "." + std::to_string(j);
    Form1->Button9.click();
    const std::string tekst = ui::Clipboard::asText();
    EXPECT_EQ(tekst.substr(0, tekst.find("\r\n")), "1.1\t1.2\t1.3\t1.4\t1.5\t1.6\t1.7\t1.8\t1.9\t1.10\t1.11\t1.12");
    EXPECT_NE(tekst.find("\r\n100.1\t"), std::string::npos);
    EXPECT_EQ(tekst.find("101.1"), std::string::npos);
    // Read back, the same rows and columns.
    const auto oud = reekstabel;
    for (int i = 1; i <= 120; ++i)
        reekstabel[i] = {};
    EXPECT_EQ(LeesReeksTekst(tekst), 100);
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 12; ++j)
            EXPECT_EQ(reekstabel[i][j], oud[i][j]);
}

TEST_F(SeriesRuns, CandidatesAboveFifteenMetres) {
    // Compartment A at 15 m (no candidates) and B at 18 m, 3 m high; openings of compartment C at heights
    // around B's top.
    nrbrandruimten = 3;
    brandruimtes.resize(4);
    const struct {
        const char* naam;
        double nivo;
    } ruimtes[] = {{"A", 15.0}, {"B", 18.0}, {"C", 0.0}};
    for (int i = 0; i < 3; ++i) {
        brandruimtes[i + 1].naam = ruimtes[i].naam;
        brandruimtes[i + 1].nivo = ruimtes[i].nivo;
        brandruimtes[i + 1].bH = 3.0;
    }
    const struct {
        const char* naam;
        const char* ruimte;
        double nivo;
        double brandwerend;
    } ramen[] = {{"gelijk", "C", 21.0, 0}, {"boven", "C", 25.0, 0},   {"binnen", "C", 23.0, 0},
                 {"eigen", "B", 22.0, 0},  {"dicht", "C", 22.0, 2.0}, {"hoger", "C", 25.5, 0}};
    nropeningen = 6;
    openingen.resize(7);
    for (int i = 0; i < 6; ++i) {
        TOpening& o = openingen[i + 1];
        o.name = ramen[i].naam;
        o.b_name = ramen[i].ruimte;
        o.nivo = ramen[i].nivo;
        o.hoogte = 2.0;
        o.brandwerend = ramen[i].brandwerend;
    }
    ASSERT_EQ(MaakKandidaten(), 2);
    EXPECT_EQ(rijmarkering, 2);
    EXPECT_EQ(scenariosbewaard[1].brandruimte, "B");
    EXPECT_EQ(scenariosbewaard[1].opening, "boven");
    EXPECT_EQ(scenariosbewaard[2].opening, "binnen");
    EXPECT_EQ(scenariosbewaard[2].positie, "Middenonder");
}

TEST_F(SeriesRuns, NoCandidateShowsAMessageAndStartsNoRun) {
    Form1->Button4.click();
    EXPECT_EQ(LastMessage(), "Geen kandidaat-scenario's voor de startserie gevonden");
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_FALSE(Form1->startserieloopt);
    EXPECT_FALSE(Form1->Button6.visible());
}

TEST_F(SeriesRuns, ASeriesWhoseLastRowHasNoMarkerEndsThereWithoutARun) {
    Treeksrij leeg = Row("12", "1.5", "2");
    leeg[1] = "";
    Series({Row("10", "1.5", "2"), Row("7", "1.5", "2"), leeg});
    Form1->Gos1.click();
    EXPECT_TRUE(HasResults(1));
    EXPECT_TRUE(HasResults(2));
    EXPECT_TRUE(NoResults(3));
    EXPECT_EQ(reekstabel[3][13], "ja");
    EXPECT_EQ(reekspositie, 4);
    EXPECT_FALSE(reeksloopt);
    // The window holds the last calculated row's model, not the passed row's.
    EXPECT_EQ(inputform->StringGrid3.cell(2, 1), "7");
}

TEST_F(SeriesRuns, ARefusedRowEndsTheSeriesAfterTheRowsBeforeIt) {
    for (const int kernen : {1, 0}) {
        SCOPED_TRACE(kernen);
        rekenkernen = kernen;
        ui::Headless().reset();
        Series({Row("10", "1.5", "2"), Row("7", "1.5", "2"), Row("12", "0", "2"), Row("16", "1.5", "2"),
                Row("9", "1.5", "2")});
        Form1->Gos1.click();
        EXPECT_TRUE(HasResults(1));
        EXPECT_TRUE(HasResults(2));
        for (int i = 3; i <= 5; ++i) {
            EXPECT_TRUE(NoResults(i)) << i;
            EXPECT_EQ(reekstabel[static_cast<std::size_t>(i)][13], "ja") << i;
        }
        EXPECT_EQ(LastMessage(), "Openingbreedte moet groter dan 0 zijn");
        EXPECT_EQ(reekspositie, 3); // "Gos" would go on at the refused row
        EXPECT_FALSE(reeksloopt);
        EXPECT_FALSE(Form1->RekenenBezig());
        EXPECT_EQ(inputform->StringGrid3.cell(2, 1), "7");
        EXPECT_EQ(inputform->StringGrid1.cell(4, 1), "1.5");
    }
}

TEST_F(SeriesRuns, ASeriesStartsFromANewModelAfterTheSaveQuestion) {
    const auto Mine = [] {
        Form1->StringGrid0.setCell(1, 5, "eigen");
        inputform->StringGrid2.setCell(1, 7, "eigengevel");
        bestandgewijzigd = true;
    };
    // Cancelled: nothing runs, the table, the grids and the changed mark stay.
    Mine();
    Series({Row("10", "1.5", "2"), Row("7", "1.5", "2")});
    const auto tabel = reekstabel;
    ui::Headless().reset();
    ui::Headless().scriptResult(ui::mrCancel);
    Form1->Button7.click();
    EXPECT_EQ(reekstabel, tabel);
    EXPECT_EQ(reeksgrootte, 2);
    ui::Headless().scriptResult(ui::mrCancel);
    ui::Clipboard::setAsText("x\t13\t8\t3\tnee\t60\t1\t1.5\t2\t2\tnee\tnee\r\n");
    Form1->Read_vals1.click();
    EXPECT_EQ(reekstabel, tabel);
    EXPECT_EQ(reeksgrootte, 2);
    ui::Headless().scriptResult(ui::mrCancel);
    Form1->Gos1.click();
    EXPECT_EQ(reekstabel, tabel);
    EXPECT_EQ(Form1->StringGrid0.cell(1, 5), "eigen");
    EXPECT_EQ(inputform->StringGrid2.cell(1, 7), "eigengevel");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_FALSE(Form1->RekenenBezig());
    // Answered No: the series runs on a new model, whose other rows hide none of its flames.
    ui::Headless().reset();
    ui::Headless().scriptResult(ui::mrNo);
    Form1->Gos1.click();
    EXPECT_TRUE(HasResults(1));
    EXPECT_TRUE(HasResults(2));
    EXPECT_EQ(Form1->StringGrid0.cell(1, 5), "");
    EXPECT_EQ(inputform->StringGrid2.cell(1, 7), "");
    EXPECT_EQ(inputform->StringGrid2.cell(1, 4), "gevel4");
}

TEST_F(SeriesRuns, OneRowSeriesIsCalculatedByF9AndItsCompletionWritesTheRow) {
    // The row on the workers, as a series of two gives it.
    Series({Row("10", "1.5", "2"), Row("7", "1.5", "2")});
    Form1->Gos1.click();
    ASSERT_TRUE(HasResults(1));
    EXPECT_GT(std::stod(reekstabel[1][14]), 1.0);
    const Treeksrij werkers = reekstabel[1];
    // The single-compartment window's series of one row: F9's run, whose completion writes the row.
    Series({Row("10", "1.5", "2")});
    reeksloopt = true;
    Form1->Gos1.click();
    EXPECT_TRUE(Form1->RekenenBezig());
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    for (int j = 13; j <= 19; ++j)
        EXPECT_EQ(reekstabel[1][static_cast<std::size_t>(j)], werkers[static_cast<std::size_t>(j)]) << j;
    EXPECT_EQ(reekspositie, 2);
    EXPECT_FALSE(reeksloopt);
    EXPECT_EQ(NPR->statusedit.text(), "berekening afgelopen");
    // An ordinary run of every row writes nothing into the series table.
    reekstabel[1][14] = "merk";
    reekstabel[0][14] = "merk";
    Form1->Berekenallescenarios1.click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    EXPECT_FALSE(Form1->StringGrid0.cell(9, 1).empty());
    EXPECT_EQ(reekstabel[1][14], "merk");
    Form1->StringGrid0.setSelection({1, 1, 1, 1});
    Form1->rekenpunt1.click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    EXPECT_EQ(reekstabel[0][14], "merk");
    EXPECT_EQ(reekstabel[1][14], "merk");
}

TEST_F(SeriesRuns, SelectSambrandenMarksRowsOfTheirOpeningsCompartment) {
    // Compartments A (group "G") and B; opening oa of A, ob of B.
    nrbrandruimten = 2;
    brandruimtes.resize(3);
    brandruimtes[1].naam = "A";
    brandruimtes[1].alias = "G";
    brandruimtes[2].naam = "B";
    nropeningen = 2;
    openingen.resize(3);
    openingen[1].name = "oa";
    openingen[1].b_name = "A";
    openingen[2].name = "ob";
    openingen[2].b_name = "B";
    const struct {
        const char* ruimte;
        const char* opening;
        const char* merk;
    } rijen[] = {
        {"A", "oa", "***"},     {"B", "oa", "x"}, {"G", "oa", "***"}, {"B", "ob", "***"}, {"a", "oa", "***"},
        {"A", "onbekend", "x"}, {"", "oa", "x"},  {"G", "ob", "x"},   {"g", "OA", "***"}}; // names in another case are
                                                                                           // those names
    ui::StringGrid& g = Form1->StringGrid0;
    g.setRowCount(12);
    for (int i = 0; i < 9; ++i) {
        g.setCell(0, i + 1, "x");
        g.setCell(1, i + 1, rijen[i].ruimte);
        g.setCell(2, i + 1, rijen[i].opening);
    }
    bestandgewijzigd = false;
    Form1->Button8.click();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.cell(0, i + 1), rijen[i].merk) << i + 1;
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_FALSE(Form1->Button8.visible());
}

TEST_F(SeriesRuns, KindEditionAndSafeValueOfTheSeriesModel) {
    const struct {
        const char* soort;
        const char* veilig;
        const char* verwacht;
        const char* terug;
    } gevallen[] = {{"", "", "brandruimte", "0"},
                    {"Nee", "2", "brandruimte", "-2"},
                    {"Ja", "-1.5", "industrie", "1.5"},
                    {"brandruimte(2/3laags)", "0", "brandruimte(2/3laags)", "0"}};
    for (const auto& g : gevallen) {
        Treeksrij rij = Row("10", "1.5", "2", "1", "ja");
        rij[24] = g.soort;
        Form1->StringGrid0.setCell(8, 1, "");
        ASSERT_EQ(PasReeksrijToe(rij, false, g.veilig, Grids()), "");
        EXPECT_EQ(inputform->StringGrid3.cell(7, 1), g.verwacht) << g.soort;
        EXPECT_EQ(Scenario(6), g.terug) << g.veilig;
        EXPECT_EQ(Scenario(8), "NEN6068_2020");
    }
    // An edition typed in the scenario row stays.
    Form1->StringGrid0.setCell(8, 1, "NEN6060_OVERIG");
    ASSERT_EQ(PasReeksrijToe(Row("10", "1.5", "2"), false, "", Grids()), "");
    EXPECT_EQ(Scenario(8), "NEN6060_OVERIG");
    EXPECT_EQ(Scenario(5), "0");
}

TEST_F(SeriesRuns, AOneRowSeriesWhoseRunDoesNotStartEnds) {
    NPR->veiligedit.setText("abc");
    Series({Row("10", "1.5", "2")});
    reeksloopt = true;
    Form1->Gos1.click();
    EXPECT_FALSE(Form1->RekenenBezig());
    EXPECT_FALSE(reeksloopt);
    EXPECT_TRUE(NoResults(1));
}

// Compartment "Laag" at 18 m with a window L1 in its front facade; "Hoog" on top of it with a window H1 right above
// L1 and windows H2 and H3 at the back: the candidates of Laag are H2, H1 and H3, in that order. Nothing else: the
// grids' example model is emptied first.
void TypeCandidateModel() {
    EmptyInputGrids();
    const auto Rij = [](ui::StringGrid& g, int r, const std::vector<std::string>& cellen) {
        if (g.rowCount() <= r + 1) g.setRowCount(r + 2);
        for (std::size_t c = 0; c < cellen.size(); ++c)
            g.setCell(static_cast<int>(c) + 1, r, cellen[c]);
    };
    ui::StringGrid& gevels = inputform->StringGrid2;
    int r = 1;
    for (const auto& [k, nivo] : {std::pair{"f", "18"}, std::pair{"g", "21"}}) {
        const std::string p = k;
        Rij(gevels, r++, {p + "1", "0", "0", "10", "0", "3", "90", nivo, "0.2"});
        Rij(gevels, r++, {p + "2", "10", "0", "10", "8", "3", "90", nivo, "0.2"});
        Rij(gevels, r++, {p + "3", "10", "8", "0", "8", "3", "90", nivo, "0.2"});
        Rij(gevels, r++, {p + "4", "0", "8", "0", "0", "3", "90", nivo, "0.2"});
    }
    Rij(inputform->StringGrid3, 1, {"Laag", "10", "8", "3", "nee", "18", "brandruimte", "60", "0", "", "f1 f2 f3 f4"});
    Rij(inputform->StringGrid3, 2, {"Hoog", "10", "8", "3", "nee", "21", "brandruimte", "60", "0", "", "g1 g2 g3 g4"});
    ui::StringGrid& ramen = inputform->StringGrid1;
    Rij(ramen, 1, {"L1", "3", "0.5", "2", "2", "nee", "f1", "Laag"});
    Rij(ramen, 2, {"H2", "3", "0.5", "2", "2", "nee", "g3", "Hoog"});
    Rij(ramen, 3, {"H1", "3", "0.5", "2", "2", "nee", "g1", "Hoog"});
    Rij(ramen, 4, {"H3", "6", "0.5", "1", "1", "nee", "g3", "Hoog"});
    for (int rij = 1; rij < Form1->StringGrid0.rowCount(); ++rij)
        for (int c = 0; c < Form1->StringGrid0.colCount(); ++c)
            Form1->StringGrid0.setCell(c, rij, "");
}

// Every cell of the scenario grid, row by row.
std::vector<std::vector<std::string>> ScenarioCells() {
    std::vector<std::vector<std::string>> cellen;
    for (int rij = 0; rij < Form1->StringGrid0.rowCount(); ++rij)
        cellen.push_back(Form1->StringGrid0.rowCells(rij));
    return cellen;
}

TEST_F(SeriesRuns, CandidatesAboveFifteenAreKeptTheOthersOverwritten) {
    TypeCandidateModel();
    GridsToModel();
    std::string eerste;
    for (const int kernen : {1, 0}) {
        SCOPED_TRACE(kernen);
        rekenkernen = kernen;
        for (int rij = 1; rij < Form1->StringGrid0.rowCount(); ++rij)
            for (int c = 0; c < Form1->StringGrid0.colCount(); ++c)
                Form1->StringGrid0.setCell(c, rij, "");
        bestandgewijzigd = false;
        Form1->Button4.click();
        ASSERT_EQ(rijmarkering, 3);
        // H2 (value 15 or less) overwritten by H1, which is kept; H3 not kept, its row emptied.
        ui::StringGrid& g = Form1->StringGrid0;
        EXPECT_EQ(g.cell(1, 2), "Laag");
        EXPECT_EQ(g.cell(2, 2), "H1");
        EXPECT_EQ(g.cell(3, 2), "Middenonder");
        EXPECT_EQ(g.cell(8, 2), "NEN6068_2020");
        EXPECT_GT(std::stod(g.cell(9, 2)), 15.0);
        for (int c = 0; c < g.colCount(); ++c)
            EXPECT_EQ(g.cell(c, 3), "") << c;
        EXPECT_EQ(startserienr, 4);
        EXPECT_EQ(startserierij, 3);
        EXPECT_FALSE(Form1->startserieloopt);
        EXPECT_FALSE(Form1->RekenenBezig());
        EXPECT_TRUE(bestandgewijzigd);
        std::string tekst;
        for (int rij = 0; rij < g.rowCount(); ++rij)
            for (const std::string& c : g.rowCells(rij))
                tekst += c + "\t";
        if (kernen == 1)
            eerste = tekst;
        else
            EXPECT_EQ(tekst, eerste);
    }
}

// The candidate series checks the model as a run from the window checks it: a fault that refuses F9 on a scenario
// row refuses the series with the same lines, and so does an empty cell that only a later candidate uses. A refused
// series calculates nothing and leaves the scenario grid as it was.
TEST_F(SeriesRuns, ACandidateSeriesIsRefusedForWhatRefusesARunFromTheWindow) {
    const struct {
        const char* wat;
        std::function<void()> zet;
        const char* opening; // the opening of the scenario row F9 runs
        const char* regel;
    } gevallen[] = {
        {"twin opening names", [] { inputform->StringGrid1.setCell(1, 4, "h1"); }, "H1",
         "Openingnaam h1 komt meer dan één keer voor. Pas model aan"},
        {"twin compartment names", [] { inputform->StringGrid3.setCell(1, 2, "LAAG"); }, "H1",
         "Brandruimtenaam LAAG komt meer dan één keer voor. Pas model aan (F6) "},
        {"the last candidate's width empty", [] { inputform->StringGrid1.setCell(4, 4, ""); }, "H3",
         "1#4#   H3.B      lege cel  is geen correct getal"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TypeCandidateModel();
        g.zet();
        // F9 on a row of the scenario grid as the user presses it.
        const std::vector<std::string> s01 = {"S01", "Laag", g.opening, "Middenonder", "", "", "", "", "NEN6068_2020"};
        for (std::size_t c = 0; c < s01.size(); ++c)
            Form1->StringGrid0.setCell(static_cast<int>(c), 1, s01[c]);
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        const std::vector<std::string> venster = EnsureFoutform()->ListBox1.items();
        EXPECT_NE(std::find(venster.begin(), venster.end(), g.regel), venster.end())
            << ::testing::PrintToString(venster);
        EnsureFoutform()->ListBox1.clear();
        EnsureFoutform()->hide();
        const auto voor = ScenarioCells();
        bestandgewijzigd = false;
        Form1->Button4.click();
        ASSERT_GE(rijmarkering, 1) << "the model has candidates";
        EXPECT_EQ(EnsureFoutform()->ListBox1.items(), venster);
        EXPECT_TRUE(EnsureFoutform()->visible());
        EXPECT_EQ(ScenarioCells(), voor);
        EXPECT_EQ(LastMessage(), "");
        EXPECT_FALSE(Form1->startserieloopt);
        EXPECT_FALSE(Form1->RekenenBezig());
        EXPECT_FALSE(bestandgewijzigd);
    }
}

} // namespace
} // namespace qvtest
