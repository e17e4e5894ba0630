// The built-in parameter series: its rows after InitBatchVariants, the two CSV layouts, whole-file replacement, and
// the main window's exports, which ask again for the CSV's place after a failed write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/reekstabellen.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

// Fixture for tests that share the global series table. gtest builds a new fixture object for each
// test, so each one gets its own temporary directory, but reekstabel and the decimal separator are
// process-wide and have to be put in a known state by SetUp and TearDown.
class SeriesTables : public ProgramForms {
protected:
    // InitDeclaratie runs after the base set-up and leaves the series empty, so a test that needs
    // rows calls InitBatchVariants itself. TheProgramStartFillsTheSeries relies on that empty
    // start.
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
    }
    void TearDown() override {
        // The first test ends with a comma as separator. Without this reset, later tests that
        // expect "7.2" would see "7,2".
        os::SetDecimalSeparator('.');
        ProgramForms::TearDown();
    }
    static std::vector<std::string> Regels(const std::string& file) { return os::ReadTextLines(file).value(); }
    // Copies the twelve input columns 1 to 12, leaving out column 0 and the results from column 13
    // on. The copy counts from 0, so column 8 of the table is element 7 here.
    static std::vector<std::string> Rij(int r) {
        return std::vector<std::string>(reekstabel[r].begin() + 1, reekstabel[r].begin() + 13);
    }
    TempDir dir_{"qv_series"};
};

TEST_F(SeriesTables, RowsFollowTheNestingOrderWithTheLocaleSeparator) {
    for (char sep : {'.', ','}) {
        os::SetDecimalSeparator(sep);
        // The cells hold text, so the separator must be set before the fill; changing it
        // afterwards would not alter rows already made.
        InitBatchVariants();
        auto d = [sep](std::string s) {
            for (char& c : s)
                if (c == '.') c = sep;
            return s;
        };
        EXPECT_EQ(Rij(1), (std::vector<std::string>{"opp", d("7.2"), d("5.4"), "3", "false", "60", "2", d("1.6"), "2",
                                                    "1", "true", "false"}))
            << sep;
        // From row 1 to row 2 only the opening width (column 8) and the space between openings
        // (column 9) change, so the other ten columns must match row 1.
        std::vector<std::string> twee = Rij(1);
        twee[7] = d("2.4");
        twee[8] = d("1.2");
        EXPECT_EQ(Rij(2), twee) << sep;
        EXPECT_EQ(reekstabel[3][8], d("3.6"));
        EXPECT_EQ(reekstabel[3][9], "0");
        // The innermost loop has three widths, so row 4 is back at width 1.6 with the next height,
        // 1.4. Five heights make 3 x 5 = 15 rows, which is why the depth in column 3 first changes
        // at row 16.
        EXPECT_EQ(reekstabel[4][10], d("1.4")) << sep;
        EXPECT_EQ(reekstabel[4][8], d("1.6"));
        EXPECT_EQ(reekstabel[15][3], d("5.4"));
        EXPECT_EQ(reekstabel[16][3], d("7.2")) << sep;
        EXPECT_EQ(reekstabel[76][2], d("14.4")); // 75 rows per compartment width
        EXPECT_EQ(reekstabel[4500][12], "false");
        EXPECT_EQ(reekstabel[4500][6], "20");
        EXPECT_EQ(reekstabel[4500][5], "true");
        EXPECT_EQ(reekstabel[4500][7], "1");
        // Rows count from 1, so 4500 is the last filled one. The table has 4510 rows, and those
        // past the end must stay blank.
        EXPECT_TRUE(reekstabel[4501][1].empty());
    }
    EXPECT_EQ(reekstabel.size(), 4510u);
    EXPECT_EQ(reeksafmeting[0], 4500);
    EXPECT_EQ(reeksafmeting[1], 3);
    EXPECT_EQ(reeksgrootte, 4500);
}

TEST_F(SeriesTables, TheProgramStartFillsTheSeries) {
    EXPECT_TRUE(reekstabel[1][1].empty());
    DestroyForms();
    CreateForms();
    EXPECT_EQ(reekstabel[1][1], "opp");
    EXPECT_EQ(reekstabel[4500][2], "86.4");
    EXPECT_EQ(reeksgrootte, 4500);
}

TEST_F(SeriesTables, ARepeatedFillKeepsTheResults) {
    InitBatchVariants();
    // Column 13 is a result and column 2 an input: a second fill must restore the input to "7.2"
    // and leave the result alone.
    reekstabel[7][13] = "12.5";
    reekstabel[7][2] = "x";
    InitBatchVariants();
    EXPECT_EQ(reekstabel[7][13], "12.5");
    EXPECT_EQ(reekstabel[7][2], "7.2");
}

TEST_F(SeriesTables, LinesLayoutEndsEveryFieldWithASemicolon) {
    InitBatchVariants();
    reekstabel[2][13] = "4.5";
    reekstabel[2][19] = "900";
    const std::string file = dir_.file("regels.csv");
    ASSERT_TRUE(WriteBatchCsvLines(file));
    const std::string bytes = ReadAll(file);
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
              "opp;breed;diep;hoog;red;vuurb;1/2zijdig;breed;tussen;hoog;opgaand;tegenover;"
              "Hveilig;kw/m2;Zi;R;R_fbc;Tf;Toi\r\n");
    const auto r = Regels(file);
    ASSERT_EQ(r.size(), 4501u);
    // Twelve inputs and seven results each end with a semicolon, so empty results still take their
    // place: "false" is followed by its own semicolon and seven more. The header line, by
    // contrast, has none after "Toi".
    EXPECT_EQ(r[1], "opp;7.2;5.4;3;false;60;2;1.6;2;1;true;false;;;;;;;;");
    EXPECT_EQ(r[2], "opp;7.2;5.4;3;false;60;2;2.4;1.2;1;true;false;4.5;;;;;;900;");
}

TEST_F(SeriesTables, TableLayoutWritesThreeHundredBlocksOfFiveLines) {
    InitBatchVariants();
    // Numbering the results by row shows where each one lands: row r goes to height line (r - 1) /
    // 3 and width column (r - 1) % 3. Row 8 is thus on the third line (1.8), in the middle column.
    for (int r = 1; r <= 15; ++r)
        reekstabel[r][13] = std::to_string(r);
    const std::string file = dir_.file("tabel.csv");
    ASSERT_TRUE(WriteBatchCsvTable(file));
    const auto r = Regels(file);
    // Each block takes 15 rows, so 4500 rows give 300 blocks. A block is seven lines: a heading
    // with the widths, five height lines and a blank one.
    ASSERT_EQ(r.size(), 300u * 7);
    const std::vector<std::string> eerste = {"BRANDOVERSLAG OMHOOG ;;;;1.6;2.4;3.6;",
                                             "60 kg/s ;Volledige brand;;1;1;2;3;",
                                             "Tweezijdige ventilatie;;;1.4;4;5;6;",
                                             "W = 7.2;D = 5.4;;1.8;7;8;9;",
                                             ";;;2.2;10;11;12;",
                                             ";;;2.6;13;14;15;",
                                             ""};
    for (size_t i = 0; i < eerste.size(); ++i)
        EXPECT_EQ(r[i], eerste[i]) << i;
    // The last block: reduced fire, one-sided ventilation, the widest compartment.
    EXPECT_EQ(r[299 * 7 + 1], "20 kg/s ;Gereduceerde brand;;1;;;;");
    EXPECT_EQ(r[299 * 7 + 2], "Enkelzijdige ventilatie;;;1.4;;;;");
    EXPECT_EQ(r[299 * 7 + 3], "W = 86.4;D = 19.8;;1.8;;;;");
    // A yes-word in "tegenover" heads the block as the opposite side.
    reekstabel[1][12] = "ja";
    ASSERT_TRUE(WriteBatchCsvTable(file));
    EXPECT_EQ(Regels(file)[0], "BRANDOVERSLAG OVERZIJDE;;;;1.6;2.4;3.6;");
}

TEST_F(SeriesTables, ATableWithoutWidthsWritesNoBlocks) {
    InitBatchVariants();
    // The rows themselves are still filled; a zero count here is enough to give an empty file, and
    // the write still counts as a success.
    reekswaarden[7] = 0;
    const std::string file = dir_.file("leeg.csv");
    ASSERT_TRUE(WriteBatchCsvTable(file));
    EXPECT_EQ(ReadAll(file), "");
}

// Both layouts fail part-way at the file size limit and leave the previous file byte for byte.
TEST_F(SeriesTables, FailedWriteLeavesPreviousFileWhole) {
    InitBatchVariants();
    const std::string file = dir_.file("oud.csv");
    ASSERT_TRUE(os::WriteFileBytes(file, "oud;bestand\r\n"));
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the writers can report.
    auto* vorig = ::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = was;
    // Only the soft limit is lowered, so the old value can be put back without extra rights. Both
    // layouts need far more than 20000 bytes: the lines layout takes about 50 bytes for each of
    // 4500 rows.
    klein.rlim_cur = 20000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::string fout1, fout2;
    // The outcomes are kept and checked only after the limit and signal handler are restored, so
    // that gtest's own output is not written under the limit.
    const bool regels = WriteBatchCsvLines(file, &fout1);
    const bool tabel = WriteBatchCsvTable(file, &fout2);
    ::setrlimit(RLIMIT_FSIZE, &was);
    ::signal(SIGXFSZ, vorig);
    EXPECT_FALSE(regels);
    EXPECT_FALSE(tabel);
    EXPECT_FALSE(fout1.empty());
    EXPECT_EQ(ReadAll(file), "oud;bestand\r\n");
    // One entry means that only oud.csv is there and no partial or temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

// A failed export says so and asks again for the CSV's place (not for the model's); the second place is written and
// the model's own dialog keeps its filter and suffix.
TEST_F(SeriesTables, FailedExportAsksAgainForTheCsvPlace) {
    InitBatchVariants();
    // Pairs an export button with the text its file must start with. The first letter of that text
    // also goes into the file name, so the two cases write to different files.
    struct Geval {
        ui::Button TForm1::*knop;
        const char* kop;
    };
    const Geval gevallen[] = {{&TForm1::res2file, "BRANDOVERSLAG OMHOOG ;;;;"},
                              {&TForm1::res_batch2csvregels, "opp;breed;diep;"}};
    for (const Geval& g : gevallen) {
        ui::Headless().reset();
        const std::string goed = dir_.file(std::string("export_") + g.kop[0] + ".csv");
        // The folder geen/map does not exist, so the first write fails. The scripted answers
        // follow the order of the dialogs: first place, OK on the message, second place.
        ui::Headless().scriptFiles({dir_.file("geen/map/x.csv")});
        ui::Headless().scriptResult(ui::mrOk);
        ui::Headless().scriptFiles({goed});
        (Form1->*g.knop).click();
        std::vector<std::string> filters;
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::File) filters.push_back(c.file.filter);
        EXPECT_EQ(filters, (std::vector<std::string>{"Case files (*.csv)|*.csv", "Case files (*.csv)|*.csv"}));
        ASSERT_NE(ui::Headless().lastMessage(), nullptr);
        EXPECT_EQ(ui::Headless().lastMessage()->text,
                  "opslaan niet gelukt, waarschijnlijk geen rechten; kies andere locatie");
        EXPECT_EQ(ReadAll(goed).rfind(g.kop, 0), 0u);
        // The CSV filter must not leak into SaveDialog1, or the next save of a model would offer
        // the wrong file type.
        EXPECT_EQ(Form1->SaveDialog1.filter, "case files (*.npr)|*.npr");
        EXPECT_EQ(Form1->SaveDialog1.defaultExt, "npr");
    }
    // Cancelling the second question ends the export with nothing written.
    ui::Headless().reset();
    ui::Headless().scriptFiles({dir_.file("geen/map/x.csv")});
    ui::Headless().scriptResult(ui::mrOk);
    EXPECT_FALSE(Form1->ExporteerReeks(true));
    // The three calls are the first file question, the failure message and the second file
    // question, which has no scripted answer and so counts as cancelled.
    EXPECT_EQ(ui::Headless().calls().size(), 3u);
}

} // namespace
} // namespace qvtest
