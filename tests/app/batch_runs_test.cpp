// The batch of model files: the results file's layout and place, the progress text, the cancelled dialog and save
// question, the skipped unreadable file and the one message that lists what failed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_files.h"
#include "model/nprreader.h"
#include "platform/os/textfile.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class BatchRuns : public BatchFiles {
protected:
    static std::string Rij(const ui::StringGrid& g, int r) {
        std::string s;
        for (int c = 0; c < g.colCount(); ++c)
            s += (c ? ";" : "") + g.cell(c, r);
        return s;
    }
    // The scenario rows of a saved model file, as a block writes them.
    static std::vector<std::string> BewaardeRijen(const std::string& bestand) {
        EXPECT_TRUE(Form1->read_inputfile(bestand, false));
        std::vector<std::string> rijen;
        const ui::StringGrid& g = Form1->StringGrid0;
        for (int r = 1; r < g.rowCount(); ++r)
            if (!g.cell(1, r).empty()) rijen.push_back(Rij(g, r));
        return rijen;
    }
    static bool MenusOpen() {
        for (int i = 0; i < Form1->mainMenu().count(); ++i)
            if (!Form1->mainMenu().item(i)->enabled()) return false;
        return Form1->StringGrid0.enabled();
    }
    static std::size_t Aantal(const TempDir& d) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()));
    }
};

// Two files: an empty line, "bestand: " and the first name, the heading row and its rows; then an empty line, the
// second name and its rows; no header block. Each file is saved with its calculated rows; the results lie beside the
// first file when the model had no file name; the progress names each file; the window ends with a new model.
TEST_F(BatchRuns, TwoFilesGiveTheFileLayoutAndAreSavedWithTheirResults) {
    TempDir map{"qv_batch"};
    const auto bestanden = Kopieen(map, 2);
    const std::string kop = Rij(Form1->StringGrid0, 0);
    std::vector<std::string> voortgang;
    Form1->edBatchVoortgang.onChange = [&] { voortgang.push_back(Form1->edBatchVoortgang.text()); };
    Batch(bestanden);

    EXPECT_EQ(voortgang,
              (std::vector<std::string>{"Batch voortgang: 0/2", "Batch voortgang: 1/2    Bestand: " + bestanden[0],
                                        "Batch voortgang: 2/2    Bestand: " + bestanden[1], "Batch afgerond"}));
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_FALSE(Form1->BatchGauge.visible());
    EXPECT_FALSE(Form1->BatchTimer.enabled());
    EXPECT_TRUE(MenusOpen());
    EXPECT_TRUE(invoerbestand.empty());
    EXPECT_TRUE(Form1->StringGrid0.cell(1, 1).empty());
    EXPECT_FALSE(bestandgewijzigd);

    const auto regels = os::ReadTextLines(map.file("resultaten.csv")).value();
    const auto a = BewaardeRijen(bestanden[0]);
    const auto b = BewaardeRijen(bestanden[1]);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), 12u);
    std::vector<std::string> verwacht{"", "bestand: a.npr", kop};
    verwacht.insert(verwacht.end(), a.begin(), a.end());
    verwacht.insert(verwacht.end(), {"", "bestand: b.npr"});
    verwacht.insert(verwacht.end(), b.begin(), b.end());
    EXPECT_EQ(regels, verwacht);
    // The saved rows hold their results, and the two files' results differ.
    for (int r = 1; r <= 12; ++r)
        EXPECT_FALSE(Form1->StringGrid0.cell(9, r).empty()) << r;
    EXPECT_NE(a, b);
}

// A model with a file name keeps the results beside it; the chosen files' folder gets none.
TEST_F(BatchRuns, ResultsLieBesideTheCurrentModel) {
    TempDir huidig{"qv_batchhuidig"};
    TempDir map{"qv_batch"};
    const auto eigen = Kopieen(huidig, 1);
    ASSERT_TRUE(Form1->read_inputfile(eigen[0], false));
    const std::string b = map.file("b.npr");
    fs::copy_file(bron_.file("b.npr"), b);
    Batch({b});
    const auto regels = os::ReadTextLines(huidig.file("resultaten.csv")).value();
    ASSERT_GE(regels.size(), 3u);
    EXPECT_EQ(regels[1], "bestand: b.npr");
    EXPECT_FALSE(fs::exists(map.file("resultaten.csv")));
}

// Cancelling the dialog, or the save question of a changed model, leaves the model, menus and timers as they were,
// with batchloopt clear and no results file.
TEST_F(BatchRuns, CancelledDialogOrSaveQuestionChangesNothing) {
    TempDir map{"qv_batch"};
    const auto bestanden = Kopieen(map, 1);
    for (const bool dialoog : {true, false}) {
        SCOPED_TRACE(dialoog ? "dialog" : "save question");
        ASSERT_TRUE(Form1->read_inputfile(Demo(), false));
        const std::string naam = invoerbestand;
        Form1->StringGrid0.setCell(6, 1, "7.5");
        bestandgewijzigd = true;
        ui::Headless().reset();
        if (dialoog) {
            ui::Headless().scriptCancel();
        } else {
            ui::Headless().scriptFiles(bestanden);
            ui::Headless().scriptCancel();
        }
        Form1->menubatchClick();
        ui::Application::ProcessUntil([] { return false; }, 50);
        EXPECT_EQ(ui::Headless().messageCount(), dialoog ? 0 : 1);
        EXPECT_EQ(invoerbestand, naam);
        EXPECT_EQ(Form1->StringGrid0.cell(6, 1), "7.5");
        EXPECT_TRUE(bestandgewijzigd);
        EXPECT_FALSE(batchloopt);
        EXPECT_FALSE(Form1->BatchTimer.enabled());
        EXPECT_FALSE(Form1->VariantTimer.enabled());
        EXPECT_FALSE(Form1->BatchGauge.visible());
        EXPECT_TRUE(MenusOpen());
        EXPECT_FALSE(fs::exists(map.file("resultaten.csv")));
    }
}

// A file that cannot be read is skipped: its block names it and holds no rows, it is not saved, nothing lands in the
// working folder, and the failure is listed in the one message at the end while "Batch afgerond" stays.
TEST_F(BatchRuns, UnreadableFileIsSkippedAndListedAtTheEnd) {
    TempDir map{"qv_batch"};
    TempDir werkmap{"qv_batchwerk"};
    auto bestanden = Kopieen(map, 2);
    const std::string kapot = map.file("kapot.npr");
    ASSERT_TRUE(os::WriteFileBytes(kapot, "geen model\r\n12\r\n"));
    bestanden.insert(bestanden.begin() + 1, kapot);
    const fs::path was = fs::current_path();
    fs::current_path(werkmap.path());
    Batch(bestanden);
    fs::current_path(was);

    EXPECT_EQ(ReadAll(kapot), "geen model\r\n12\r\n");
    EXPECT_EQ(Aantal(werkmap), 0u);
    EXPECT_EQ(Aantal(map), 4u); // a, kapot, b and the results file
    const auto blokken = Blokken(ReadAll(map.file("resultaten.csv")));
    ASSERT_EQ(blokken.size(), 3u);
    EXPECT_EQ(blokken[1], "\r\nbestand: kapot.npr\r\n");
    EXPECT_EQ(blokken[2].rfind("\r\nbestand: b.npr\r\n", 0), 0u);
    EXPECT_EQ(std::count(blokken[2].begin(), blokken[2].end(), '\n'), 14);

    // No dialog but the batch's own: the skipped file is not "saved" through one.
    EXPECT_EQ(ui::Headless().calls().size(), 2u);
    EXPECT_EQ(ui::Headless().calls().front().kind, ui::HeadlessDialogBackend::Kind::File);
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    const std::string tekst = ui::Headless().lastMessage()->text;
    EXPECT_NE(tekst.find("kapot.npr"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("a.npr"), std::string::npos) << tekst;
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
}

} // namespace
} // namespace qvtest
