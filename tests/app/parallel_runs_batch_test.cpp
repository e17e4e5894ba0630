// The batch of model files on one worker per core: the results file and the saved models byte for byte those of a
// one-worker run, a Stop that keeps every finished block and no half one, and a results write failing mid-way.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/batch_files.h"

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class ParallelRuns : public BatchFiles {
protected:
    // The results file and the three saved models of a batch of a.npr, b.npr and c.npr in a folder of its own.
    struct Uitkomst {
        std::string resultaten;
        std::vector<std::string> modellen;
        std::size_t bestanden = 0; // entries of the folder afterwards
    };
    // voor runs after the copies are made, na when the batch has ended.
    Uitkomst Run(int kernen, const std::function<void()>& voor = {}, const std::function<void()>& na = {}) {
        rekenkernen = kernen;
        TempDir map{"qv_batchpar"};
        const auto bestanden = Kopieen(map, 3);
        if (voor) voor();
        Batch(bestanden);
        if (na) na();
        Uitkomst u{ReadAll(map.file("resultaten.csv")), {}, 0};
        for (const std::string& b : bestanden)
            u.modellen.push_back(ReadAll(b));
        u.bestanden =
            static_cast<std::size_t>(std::distance(fs::directory_iterator(map.path()), fs::directory_iterator()));
        return u;
    }
};

TEST_F(ParallelRuns, ThreeFileBatchOnAllWorkersIsTheOneWorkerBatch) {
    const Uitkomst een = Run(1);
    const Uitkomst alle = Run(0);
    ASSERT_EQ(Blokken(een.resultaten).size(), 3u);
    EXPECT_EQ(alle.resultaten, een.resultaten);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(alle.modellen[k], een.modellen[k]) << kNamen[k];
        // Saved with the results: no longer the file that was chosen.
        EXPECT_NE(een.modellen[k], ReadAll(bron_.file(kNamen[k]))) << kNamen[k];
    }
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

// Stop pressed when the first file's block is written: the blocks and saved models that finished are those of the
// whole batch, byte for byte; the files whose block is missing are not saved.
TEST_F(ParallelRuns, StopDuringABatchKeepsEveryFinishedBlockAndNoHalfOne) {
    const Uitkomst heel = Run(0);
    const auto heleblokken = Blokken(heel.resultaten);
    ASSERT_EQ(heleblokken.size(), 3u);
    Form1->edBatchVoortgang.onChange = [] {
        if (Form1->edBatchVoortgang.text().rfind("Batch voortgang: 1/", 0) == 0) Form1->Button6Click();
    };
    const Uitkomst gestopt = Run(1);
    const auto blokken = Blokken(gestopt.resultaten);
    ASSERT_GE(blokken.size(), 1u);
    ASSERT_LT(blokken.size(), 3u);
    for (std::size_t k = 0; k < blokken.size(); ++k)
        EXPECT_EQ(blokken[k], heleblokken[k]) << k;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(gestopt.modellen[k], k < blokken.size() ? heel.modellen[k] : ReadAll(bron_.file(kNamen[k]))) << k;
    EXPECT_FALSE(batchloopt);
    EXPECT_FALSE(Form1->BatchGauge.visible());
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
}

// The file size limit lets the first block be written and no later one: the results file stays byte for byte as the
// first block left it, no temporary file stays beside it, and the one message at the end lists both failed blocks.
TEST_F(ParallelRuns, AResultsWriteFailingMidwayKeepsThePreviousFile) {
    const Uitkomst heel = Run(0);
    const auto heleblokken = Blokken(heel.resultaten);
    ASSERT_EQ(heleblokken.size(), 3u);
    const std::string eerste = heleblokken[0];

    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    auto* vorig = ::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = was;
    klein.rlim_cur = eerste.size();
    ui::Headless().reset();
    const Uitkomst mislukt = Run(
        0, [&] { ::setrlimit(RLIMIT_FSIZE, &klein); }, [&] { ::setrlimit(RLIMIT_FSIZE, &was); });
    ::setrlimit(RLIMIT_FSIZE, &was);
    ::signal(SIGXFSZ, vorig);

    EXPECT_EQ(mislukt.resultaten, eerste);
    EXPECT_EQ(mislukt.bestanden, 4u);
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    const std::string tekst = ui::Headless().lastMessage()->text;
    EXPECT_NE(tekst.find("blok van b.npr"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("blok van c.npr"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("blok van a.npr"), std::string::npos) << tekst;
}

// A step's delivery that serves messages (as a model file's save does) is not entered by the preparation of a later
// step: on two workers, step 4 is prepared while step 1 is still delivered, and waits for it.
TEST_F(ParallelRuns, AStepIsNotPreparedInsideADelivery) {
    rekenkernen = 2;
    bool bezorgen = false;
    std::vector<int> binnen;
    int voorbereid = 0;
    TParallelleStappen st;
    st.stappen = 4;
    st.voorbereiden = [&](int stap, Tmodel& m) {
        OnbewaaktStapModel(m, [&, stap] {
            ++voorbereid;
            if (bezorgen) binnen.push_back(stap);
            return false;
        });
    };
    st.rekenen = [](int stap, Tmodel&, const ui::Thread&, TStaprijen&) {
        if (stap == 2) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    };
    st.afleveren = [&](int stap, TStaprijen&) {
        if (stap != 1) return;
        bezorgen = true;
        const auto eind = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < eind) {
            ui::Application::ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        bezorgen = false;
    };
    EXPECT_EQ(OnbewaaktRun(st, {}), 4);
    EindeOnbewaakt();
    EXPECT_EQ(voorbereid, 4);
    EXPECT_TRUE(binnen.empty()) << binnen.front();
}

} // namespace
} // namespace qvtest
