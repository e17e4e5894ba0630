// The results file "resultaten.csv": run blocks of a batch and of a variant study, the header block, the whole-file
// replacement that keeps the old file on a failed write, and the read-back with its bounds and its save question.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/demo_model.h"
#include "app/kleurschaal.h"
#include "app/variantresultaat.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "model/resultatenbestand.h"
#include "platform/os/textfile.h"
#include "platform/ui/stringgrid.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

// Fixture for the write and read-back tests. The writer takes its counts and steps from globals
// (nrbatchstappen, nrsets, sets), which a test sets before it writes. The reader puts its answer
// in globals too (variantdata, nrdataregels, variantkoppen), so the tests call the writer, then
// the reader, and compare those globals with what the grid held.
class ResultsFile : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
        // Ten rows, of which only the heading and one rule are filled. The study test expects just
        // those two lines under "Variantentabel", so empty rows must not reach the file.
        varianten_.setColCount(8);
        varianten_.setRowCount(10);
        const char* kop[] = {"", "setnr", "object", "aspect", "beginwaarde", "eindwaarde", "fixeren", "nrvarianten"};
        for (int c = 0; c < 8; ++c)
            varianten_.setCell(c, 0, kop[c]);
        const char* regel[] = {"", "1", "O1", "breed", "1", "max", "center", "3"};
        for (int c = 0; c < 8; ++c)
            varianten_.setCell(c, 1, regel[c]);
    }
    // Scenario rows 1..n with their calculation number, compartment and a "terug" of -2.5; the rest empty.
    static void Scenarios(int n) {
        // Row 0 keeps the headings, rows 1..n are filled and two empty rows follow. The empty ones
        // show that rows without a compartment are left out, and a test may use them for a row of
        // its own.
        ui::StringGrid& g = Form1->StringGrid0;
        g.setRowCount(n + 3);
        for (int r = 1; r <= n; ++r) {
            g.setCell(0, r, "@" + std::to_string(r));
            g.setCell(1, r, "B" + std::to_string(r));
            g.setCell(2, r, "O" + std::to_string(r));
            g.setCell(6, r, "-2.5");
            // Each row gets its own number, so a line that lands in the wrong place shows: row 2
            // must read back as 20.
            g.setCell(9, r, std::to_string(10 * r));
            g.setCell(16, r, "toel" + std::to_string(r));
        }
    }
    // Joins all cells of a grid row with semicolons, empty ones included, which is the form of a
    // heading or scenario line in the file. The 17 columns give 16 semicolons.
    static std::string Rij(int r) {
        std::string s;
        for (int c = 0; c < Form1->StringGrid0.colCount(); ++c)
            s += (c ? ";" : "") + Form1->StringGrid0.cell(c, r);
        return s;
    }
    // A variant study of `stappen` steps of one set written as the timer writes it.
    void Studie(const std::string& file, int stappen, int sets = 1) {
        // Returns void because ASSERT_TRUE, which it uses, can only leave a void function. The
        // counts go into the globals first, since the header block written with step 0 states
        // them.
        nrbatchstappen = stappen;
        nrsets = sets;
        // True for the first step only: that call starts a new file with the header block, and the
        // later calls add their block behind it.
        batchkopschrijven = true;
        for (int s = 0; s < stappen; ++s) {
            qv::sets[1].stap = s;
            ASSERT_TRUE(SchrijfVariantResultaat(file, batchkopschrijven, true, "/x/model.npr", Form1->StringGrid0,
                                                &varianten_));
            batchkopschrijven = false;
        }
    }
    // Model loader handed to the reader. It reports success without loading anything, so the
    // reader goes on to the data lines although "/x/model.npr" does not exist.
    static bool GeenModel(const std::string&) { return true; }
    std::vector<std::string> Regels(const std::string& file) { return os::ReadTextLines(file).value(); }

    ui::StringGrid varianten_;
    TempDir dir_{"qv_results"};
};

TEST_F(ResultsFile, BatchOfTwoFilesWritesHeadingRowOnceAndNoHeaderBlock) {
    Scenarios(2);
    // The results file stands in the folder of the model file, so a.npr and b.npr of one folder
    // share it.
    const std::string file = ResultatenBestandVoor(dir_.file("a.npr"));
    EXPECT_EQ(file, dir_.file("resultaten.csv"));
    batchkopschrijven = true;
    ASSERT_TRUE(
        SchrijfVariantResultaat(file, batchkopschrijven, false, dir_.file("a.npr"), Form1->StringGrid0, nullptr));
    batchkopschrijven = false;
    // Changed between the two runs, so the second block proves that it is taken from the grid as
    // it is now and that the first block stays as written.
    Form1->StringGrid0.setCell(0, 1, "second");
    ASSERT_TRUE(
        SchrijfVariantResultaat(file, batchkopschrijven, false, dir_.file("b.npr"), Form1->StringGrid0, nullptr));
    // Each block opens with an empty line and its "bestand:" line. The heading row stands only in
    // the first block, written while batchkopschrijven was true, and lines end in CR LF.
    const std::string verwacht = "\r\nbestand: a.npr\r\n" + Rij(0) + "\r\n@1;B1;O1;;;;-2.5;;;10;;;;;;;toel1\r\n" +
                                 "@2;B2;O2;;;;-2.5;;;20;;;;;;;toel2\r\n" +
                                 "\r\nbestand: b.npr\r\nsecond;B1;O1;;;;-2.5;;;10;;;;;;;toel1\r\n" +
                                 "@2;B2;O2;;;;-2.5;;;20;;;;;;;toel2\r\n";
    EXPECT_EQ(ReadAll(file), verwacht);
    // A new first block replaces the file.
    batchkopschrijven = true;
    ASSERT_TRUE(SchrijfVariantResultaat(file, true, false, dir_.file("c.npr"), Form1->StringGrid0, nullptr));
    EXPECT_EQ(Regels(file)[1], "bestand: c.npr");
    // Five lines: the empty one, "bestand:", the heading row and two scenario rows. More would
    // mean that the earlier blocks were kept.
    EXPECT_EQ(Regels(file).size(), 5u);
}

TEST_F(ResultsFile, StudyWritesHeaderBlockOnceThenOneBlockPerStep) {
    Scenarios(2);
    Form1->StringGrid0.setCell(1, 2, " "); // a blank counts as filled
    // Row 3 has a calculation number but an empty compartment, so it is neither counted in
    // noScenos nor written in the blocks.
    Form1->StringGrid0.setCell(0, 3, "no compartment");
    const std::string file = dir_.file("resultaten.csv");
    Studie(file, 3);
    const std::vector<std::string> r = Regels(file);
    // The header block is ten lines. "noheaders" is 16 although the heading line has 17 columns:
    // the last column, the explanation, is not counted.
    const std::vector<std::string> kop = {"Quorvane:V7.6",
                                          "bestand  :model.npr",
                                          "noBatches:3",
                                          "noSets   :1",
                                          "noScenos :2",
                                          "noheaders:16",
                                          "headers  :" + Rij(0),
                                          "Variantentabel",
                                          ";setnr;object;aspect;beginwaarde;eindwaarde;fixeren;nrvarianten",
                                          ";1;O1;breed;1;max;center;3"};
    // Ten header lines and three blocks of four (an empty line, "Setpunten:" and two scenarios)
    // make 22.
    ASSERT_EQ(r.size(), kop.size() + 3 * 4);
    for (size_t i = 0; i < kop.size(); ++i)
        EXPECT_EQ(r[i], kop[i]) << i;
    for (int s = 0; s < 3; ++s) {
        const size_t b = kop.size() + 4 * s;
        EXPECT_EQ(r[b], "");
        EXPECT_EQ(r[b + 1], "Setpunten: " + std::to_string(s));
        EXPECT_EQ(r[b + 2], Rij(1));
        EXPECT_EQ(r[b + 3], Rij(2));
    }
    const std::string koppen = Rij(0);
    EXPECT_EQ(std::count(koppen.begin(), koppen.end(), ';'), 16);
}

TEST_F(ResultsFile, TwoSetsAtTwoAndZeroGiveBothSteps) {
    Scenarios(1);
    nrsets = 2;
    sets[1].stap = 2;
    sets[2].stap = 0;
    // Asks for the lines without writing a file. With the heading flag off there is no header
    // block, which leaves the empty line, "Setpunten:" and one scenario. A step of 0 must be
    // listed like any other.
    const auto r = VariantResultaatRegels(false, true, "m.npr", Form1->StringGrid0, &varianten_);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1], "Setpunten: 2;0");
}

// A write that fails part-way (the file size limit is reached) leaves the previous file byte for byte and no
// temporary file beside it.
TEST_F(ResultsFile, FailedWriteLeavesPreviousFileWhole) {
    // Forty rows make the added block far longer than the 100 bytes of room given below, so the
    // limit is met inside that block and not after it.
    Scenarios(40);
    const std::string file = dir_.file("resultaten.csv");
    Studie(file, 1);
    const std::string oud = ReadAll(file);
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write call return an error, which
    // is the case under test.
    auto* vorig = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit klein = was;
    klein.rlim_cur = oud.size() + 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::string fout;
    // The result is kept and checked only after the limit and the signal handler are put back, so
    // that a failing check cannot leave the test process with a tiny file limit.
    const bool gelukt =
        SchrijfVariantResultaat(file, false, true, "/x/model.npr", Form1->StringGrid0, &varianten_, &fout);
    ::setrlimit(RLIMIT_FSIZE, &was);
    ::signal(SIGXFSZ, vorig);
    EXPECT_FALSE(gelukt);
    EXPECT_FALSE(fout.empty());
    EXPECT_EQ(ReadAll(file), oud);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(ResultsFile, ReaderTakesSixteenHeadingsAndEveryDataLine) {
    Scenarios(2);
    const std::string file = dir_.file("resultaten.csv");
    Studie(file, 3);
    InitResultatenState();
    ui::StringGrid leeg;
    leeg.setColCount(8);
    leeg.setRowCount(1);
    ASSERT_TRUE(LeesVariantResultaat(file, leeg, GeenModel));
    EXPECT_EQ(nrbatchstappen, 3);
    EXPECT_EQ(nrsets, 1);
    EXPECT_EQ(variantdata.noScenos, 2);
    ASSERT_EQ(nrvariantkoppen, 16);
    EXPECT_EQ(variantkoppen[1], "calc_nr");
    // Headings count from 1, so heading k is grid column k - 1 and the sixteenth is column 15.
    // Column 16 is not among them.
    EXPECT_EQ(variantkoppen[16], Form1->StringGrid0.cell(15, 0));
    // The reader grows the variant grid to hold the heading row and the rule.
    ASSERT_EQ(leeg.rowCount(), 2);
    EXPECT_EQ(leeg.cell(7, 1), "3");
    EXPECT_EQ(leeg.cell(1, 0), "setnr");
    // Three steps of two scenarios. Data lines count from 1 as well, and slot 0 of the vector is
    // not a line.
    ASSERT_EQ(nrdataregels, 6);
    for (int k = 1; k <= 6; ++k) {
        const Tdataregel& d = variantdata.dataregels[k];
        // Lines follow the blocks: 1 and 2 belong to step 0, 3 and 4 to step 1, 5 and 6 to step 2,
        // while the calculation number alternates between @1 and @2.
        EXPECT_EQ(d.setpunten[1], (k - 1) / 2) << k;
        EXPECT_EQ(d.calc_nr, "@" + std::to_string((k - 1) % 2 + 1));
        EXPECT_EQ(d.signalen[7], "2.5"); // "terug" without its minus
        EXPECT_DOUBLE_EQ(d.terug, -2.5);
        EXPECT_EQ(d.tekst.substr(d.tekst.size() - 5, 4), "toel"); // "Toelichting" only in the line's text
        // Slot 0 and one entry for each of the 16 headings.
        EXPECT_EQ(d.signalen.size(), 17u);
        // No model was loaded, so the names lead to no compartment or opening: that is 0 for the
        // one and -1 for the other. The last test loads a model and gets numbers above 0.
        EXPECT_EQ(d.brandId, 0);
        EXPECT_EQ(d.openingId, -1);
    }
    EXPECT_DOUBLE_EQ(variantdata.dataregels[2].kWm2, 20.0);
    EXPECT_EQ(variantbestand, file);
    EXPECT_EQ(variantmap, dir_.path().string() + "/");
}

// A row the run gave only a verdict reads back as such, and the colour table shows that verdict where the row's
// kW/m2 would stand; a number with the same verdict, and an empty kW/m2 beside a search target, stay as they are.
TEST_F(ResultsFile, ARowWithOnlyAVerdictReadsBackWithItAndTheColourTableShowsIt) {
    const std::string oordeel = "BUITEN TOEP. NORM !";
    Scenarios(3);
    ui::StringGrid& g = Form1->StringGrid0;
    // One opening for all rows, so the table choice below differs only in the compartment, B1 or
    // B2.
    for (int r = 1; r <= 3; ++r)
        g.setCell(2, r, "O1");
    g.setCell(9, 1, "");
    g.setCell(10, 1, oordeel);
    g.setCell(10, 2, oordeel);
    g.setCell(11, 2, "800");
    g.setCell(9, 3, "");
    g.setCell(10, 3, "*15");
    const std::string file = dir_.file("resultaten.csv");
    Studie(file, 1);
    InitResultatenState();
    ASSERT_TRUE(LeesVariantResultaat(file, varianten_, GeenModel));
    ASSERT_EQ(nrdataregels, 3);
    // Row 1 has a verdict and no kW/m2, row 2 has the verdict beside the number 20, and row 3 has
    // no number but the search target "*15". Only the first counts as a verdict alone.
    const bool alleenoordeel[] = {true, false, false};
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(variantdata.dataregels[k].alleenoordeel, alleenoordeel[k - 1]) << k;
    EXPECT_EQ(variantdata.dataregels[1].Commentaar, oordeel);

    ui::StringGrid tabel;
    double min = 0, max = 0;
    // No steps beyond step 0, and set 1 on both axes, so the single value stands in cell (1, 1).
    sets[1].nosteps = 0;
    Tabelkeuze keuze;
    keuze.setx = keuze.sety = 1;
    keuze.opening = "O1";
    // Counts from 1 like the headings: signal 10 is grid column 9, the kW/m2.
    keuze.signaalindex = 10;
    const std::string getoond[] = {oordeel, "20.0"};
    for (int k = 1; k <= 2; ++k) {
        keuze.brandruimte = "B" + std::to_string(k);
        VulTabel(tabel, keuze, min, max);
        EXPECT_EQ(tabel.cell(1, 1), getoond[k - 1]) << k;
    }
}

// A study file of two sets as a user's run leaves it: the typed fields of the data lines and their steps.
TEST_F(ResultsFile, ReaderFillsTheTypedFieldsOfEachLine) {
    const std::string file = dir_.file("studie.csv");
    fs::copy_file(std::string(QV_FIXTURES) + "/resultaten/studie.csv", file);
    // The program's decimal separator is a comma during the read, and the values must still come
    // out as 12.5 or -2.5. It is set back to a point for the tests that follow.
    os::SetDecimalSeparator(',');
    ASSERT_TRUE(LeesVariantResultaat(file, varianten_, GeenModel));
    os::SetDecimalSeparator('.');
    ASSERT_EQ(nrdataregels, 4);
    const Tdataregel& a = variantdata.dataregels[1];
    EXPECT_EQ(a.calc_nr, "@1");
    EXPECT_EQ(a.BrandruimteNaam, "B1");
    EXPECT_EQ(a.openingNaam, "O1");
    EXPECT_EQ(a.Observatie_pos, "Tegenover");
    EXPECT_DOUBLE_EQ(a.terug, -2.5);
    EXPECT_TRUE(a.semidicht);
    EXPECT_DOUBLE_EQ(a.kWm2, 12.5);
    EXPECT_EQ(a.Commentaar, "ok");
    EXPECT_DOUBLE_EQ(a.Tf, 800);
    EXPECT_DOUBLE_EQ(a.R, 0.5);
    EXPECT_DOUBLE_EQ(a.Deff, 3);
    EXPECT_DOUBLE_EQ(a.Hn, 1.2);
    EXPECT_DOUBLE_EQ(a.Opp, 10);
    const Tdataregel& d = variantdata.dataregels[4];
    EXPECT_FALSE(d.semidicht);
    EXPECT_DOUBLE_EQ(d.omhoog, 2.5);
    // Signal 6 is grid column 5, the "omhoog" of this line, just as signal 7 is "terug".
    EXPECT_EQ(d.signalen[6], "2.5");
    EXPECT_EQ(d.setpunten[1], 1);
    EXPECT_EQ(d.setpunten[2], 1);
    EXPECT_EQ(variantdata.dataregels[2].setpunten[2], 0);
    EXPECT_EQ(varianten_.cell(3, 2), "reductie");
    EXPECT_EQ(nrsets, 2);
}

// Every set's step is kept, so that a colour table on set 6 finds its lines at their own steps.
TEST_F(ResultsFile, ReaderKeepsTheStepsOfEverySet) {
    Scenarios(1);
    const std::string file = dir_.file("resultaten.csv");
    nrbatchstappen = 1;
    nrsets = 6;
    // Six different steps, so a step that is lost or lands at another set shows.
    for (int k = 1; k <= 6; ++k)
        sets[k].stap = k;
    batchkopschrijven = true;
    ASSERT_TRUE(SchrijfVariantResultaat(file, true, true, "m.npr", Form1->StringGrid0, &varianten_));
    EXPECT_EQ(Regels(file)[11], "Setpunten: 1;2;3;4;5;6");
    InitResultatenState();
    ASSERT_TRUE(LeesVariantResultaat(file, varianten_, GeenModel));
    ASSERT_EQ(nrdataregels, 1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(variantdata.dataregels[1].setpunten[k], k);
}

TEST_F(ResultsFile, ReadingStopsQuietlyAtAWordInARadiationField) {
    Scenarios(3);
    Form1->StringGrid0.setCell(9, 2, "veel");
    const std::string file = dir_.file("resultaten.csv");
    Studie(file, 2);
    InitResultatenState();
    ASSERT_TRUE(LeesVariantResultaat(file, varianten_, GeenModel));
    ASSERT_EQ(nrdataregels, 6);
    EXPECT_DOUBLE_EQ(variantdata.dataregels[1].kWm2, 10.0);
    EXPECT_EQ(variantdata.dataregels[2].calc_nr, "@2"); // filled up to the bad field
    EXPECT_TRUE(variantdata.dataregels[3].tekst.empty());
    EXPECT_TRUE(variantdata.dataregels[6].tekst.empty());
}

// Hostile counts size nothing beyond the lines the file holds.
TEST_F(ResultsFile, CountsAreBoundedByTheLinesOfTheFile) {
    struct Geval {
        const char* batches;
        const char* scenos;
        const char* koppen;
    };
    // Counts far too large, negative counts, and counts whose product leaves 32 bits: 65536 *
    // 65536 is 2^32, which would wrap to 0. The last row also asks for 17 headings, one more than
    // a real file has.
    const Geval gevallen[] = {{"2000000000", "2000000000", "2000000000"},
                              {"-5", "-7", "-3"},
                              {"3", "1000000", "100"},
                              {"65536", "65536", "17"}};
    for (const Geval& g : gevallen) {
        const std::string file = dir_.file("h.csv");
        // Twelve lines in all, with three heading names and two data lines, whatever the counts
        // claim.
        ASSERT_TRUE(os::WriteTextLines(file, {"Quorvane:V7.6", "bestand  :m.npr", std::string("noBatches:") + g.batches,
                                              "noSets   :99", std::string("noScenos :") + g.scenos,
                                              std::string("noheaders:") + g.koppen, "headers  :a;b;c", "Variantentabel",
                                              "", "Setpunten: 1", "x;B;O", "y;B;O"}));
        InitResultatenState();
        ASSERT_TRUE(LeesVariantResultaat(file, varianten_, GeenModel)) << g.batches;
        EXPECT_LE(nrdataregels, 12) << g.batches;
        // Twelve lines at most, plus the unused slot 0.
        EXPECT_LE(variantdata.dataregels.size(), 13u) << g.batches;
        EXPECT_GE(nrdataregels, 0) << g.batches;
        EXPECT_LE(nrvariantkoppen, 3) << g.batches;
        EXPECT_GE(nrvariantkoppen, 0) << g.batches;
        // The file claims 99 sets; the reader must stay within nine.
        EXPECT_LE(nrsets, 9) << g.batches;
        // Slot 0 and at most the three headings that the file names.
        for (int k = 1; k <= nrdataregels; ++k)
            EXPECT_LE(variantdata.dataregels[k].signalen.size(), 4u) << g.batches;
    }
}

// The model file beside the results file replaces the model after "Nieuw"; cancelling its save question leaves
// model, grids and read-back data as they were.
TEST_F(ResultsFile, CancelledSaveQuestionChangesNothingAndNoReadsTheModel) {
    TypeDemoModel();
    const std::string model = dir_.file("demo.npr");
    WriteInputFile(model, false);
    const std::string file = dir_.file("resultaten.csv");
    nrbatchstappen = 1;
    nrsets = 1;
    batchkopschrijven = true;
    ASSERT_TRUE(SchrijfVariantResultaat(file, true, true, model, Form1->StringGrid0, &varianten_));

    // Another model, changed and unsaved, with data read back earlier.
    DestroyForms();
    // New forms drop the demo model from memory, so what stands in the grid at the end can only
    // come from demo.npr.
    CreateForms();
    InitResultatenState();
    Form1->StringGrid0.setCell(1, 1, "eigen");
    bestandgewijzigd = true;
    // Slot 0 and one line, as if a results file had been read before.
    variantdata.dataregels.resize(2);
    variantdata.dataregels[1].tekst = "earlier";
    nrdataregels = 1;
    ui::StringGrid grid;
    grid.setColCount(8);
    grid.setRowCount(3);
    grid.setCell(2, 1, "eigen regel");
    ui::Headless().reset();
    // The scripted answer goes to the save question that bestandgewijzigd brings up. Exactly one
    // message must appear, and nothing may be changed before it is answered.
    ui::Headless().scriptCancel();
    EXPECT_FALSE(LeesVariantResultaatInVenster(file, grid));
    EXPECT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "eigen");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(nrdataregels, 1);
    EXPECT_EQ(variantdata.dataregels[1].tekst, "earlier");
    EXPECT_EQ(grid.cell(2, 1), "eigen regel");
    EXPECT_EQ(grid.rowCount(), 3);

    // "No" drops the unsaved change and lets the read go on: the model comes from demo.npr, the
    // variant grid and data lines from the results file.
    ui::Headless().scriptResult(ui::mrNo);
    ASSERT_TRUE(LeesVariantResultaatInVenster(file, grid));
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "BG_Oost");
    EXPECT_EQ(grid.cell(2, 1), "O1");
    // One step, so there is one data line for each of the demo model's twelve scenarios.
    ASSERT_EQ(nrdataregels, 12);
    EXPECT_GT(variantdata.dataregels[1].brandId, 0);
    EXPECT_GT(variantdata.dataregels[1].openingId, 0);
}

} // namespace
} // namespace qvtest
