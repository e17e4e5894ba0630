// A variant study of nine steps (two sets of three variants) on one worker per core and on one worker: the same
// results file byte for byte, and the main window ending on the last step's variant and rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/variantenfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"
#include "platform/ui/timer.h"

namespace qvtest {
namespace {

using namespace qv;

const std::string kDemoFileParallelRunsStudy = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";

// A scenario grid row as the results file writes it: ";" between the cells, a ";" inside a cell as ",".
std::string RijRegel(const std::vector<std::string>& cellen) {
    std::string regel;
    for (std::size_t c = 0; c < cellen.size(); ++c) {
        if (c > 0) regel += ';';
        for (char ch : cellen[c])
            regel += ch == ';' ? ',' : ch;
    }
    return regel;
}

class ParallelRuns : public ProgramForms {
protected:
    void TearDown() override {
        rekenkernen = werkers_;
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return ui::Thread::Alive() == 0; }, 60000));
        ProgramForms::TearDown();
        batchloopt = false;
        bestandgewijzigd = false;
    }

    struct Uitkomst {
        std::string bestand;                         // the results file's bytes
        std::vector<std::vector<std::string>> rijen; // the scenario grid's rows 1..12 at the end
        std::string breedte;                         // the openings grid's width of R_BO1 at the end
    };

    // The study of both openings' widths in a copy of the demo model, on the given number of workers.
    Uitkomst Studie(int werkers) {
        TempDir dir{"qv_studie"};
        const std::string model = dir.file("demo.npr");
        std::filesystem::copy_file(kDemoFileParallelRunsStudy, model);
        Form1->read_inputfile(model, false);
        EXPECT_EQ(invoerbestand, model);
        rekenkernen = werkers;
        ui::StringGrid& g = variantenform->SessieGrid;
        variantenform->btnInit.click();
        g.setCell(2, 1, "R_BO1");
        g.setCell(2, 2, "R_VO1");
        // The model's name changes once the first block is written: the study keeps the file it started with.
        TempDir elders{"qv_elders"};
        ui::Timer hernoem;
        hernoem.setInterval(1);
        hernoem.onTimer = [&] {
            if (batchstap < 1) return;
            hernoem.setEnabled(false);
            invoerbestand = elders.file("demo.npr");
        };
        hernoem.setEnabled(true);
        variantenform->startvars.click();
        EXPECT_TRUE(batchloopt);
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !batchloopt && !OnbewaaktBezig(); }, 300000));
        EXPECT_FALSE(std::filesystem::exists(elders.file("resultaten.csv")));
        Uitkomst u;
        u.bestand = ReadAll(dir.file("resultaten.csv"));
        for (int r = 1; r <= 12; ++r)
            u.rijen.push_back(Form1->StringGrid0.rowCells(r));
        u.breedte = inputform->StringGrid1.cell(4, FindOpeningByName("R_BO1"));
        return u;
    }

    int werkers_ = rekenkernen;
};

TEST_F(ParallelRuns, NineStepStudyOnAllWorkersWritesTheOneWorkerFile) {
    const Uitkomst een = Studie(1);
    const Uitkomst alle = Studie(0);
    ASSERT_FALSE(een.bestand.empty());
    // Byte for byte; a difference is shown from its first line on.
    if (alle.bestand != een.bestand) {
        std::size_t i = 0;
        while (i < alle.bestand.size() && i < een.bestand.size() && alle.bestand[i] == een.bestand[i])
            ++i;
        const std::size_t regel = een.bestand.rfind('\n', i) == std::string::npos ? 0 : een.bestand.rfind('\n', i) + 1;
        ADD_FAILURE() << "the files differ from byte " << i << ":\none worker: " << een.bestand.substr(regel, 200)
                      << "\nall workers: " << alle.bestand.substr(regel, 200);
    }
    // Nine blocks, in odometer order with set 1 turning fastest.
    std::vector<std::string> punten;
    std::size_t p = 0;
    while ((p = een.bestand.find("Setpunten: ", p)) != std::string::npos) {
        const std::size_t eind = een.bestand.find_first_of("\r\n", p);
        punten.push_back(een.bestand.substr(p + 11, eind - p - 11));
        p = eind;
    }
    EXPECT_EQ(punten, (std::vector<std::string>{"0;0", "1;0", "2;0", "0;1", "1;1", "2;1", "0;2", "1;2", "2;2"}));

    // The window ends on step 9: the widest fitting width, and the rows of the file's last block.
    for (const Uitkomst* u : {&een, &alle}) {
        EXPECT_EQ(u->breedte, "11.390");
        const std::string laatste = u->bestand.substr(u->bestand.rfind("Setpunten: "));
        for (const auto& rij : u->rijen) {
            const std::string regel = RijRegel(rij);
            EXPECT_NE(laatste.find(regel), std::string::npos) << regel;
            EXPECT_FALSE(rij[10].empty());
        }
    }
    EXPECT_EQ(alle.rijen, een.rijen);
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
}

// Stop during a study on one worker, pressed once the first block is written: the finished blocks stay whole, no
// half block follows, and the window shows the variant and rows of the last block written.
TEST_F(ParallelRuns, StopDuringAStudyKeepsTheFinishedBlocks) {
    TempDir dir{"qv_studie"};
    const std::string model = dir.file("demo.npr");
    std::filesystem::copy_file(kDemoFileParallelRunsStudy, model);
    Form1->read_inputfile(model, false);
    rekenkernen = 1;
    ui::StringGrid& g = variantenform->SessieGrid;
    variantenform->btnInit.click();
    g.setCell(2, 1, "R_BO1");
    g.setCell(2, 2, "R_VO1");
    ui::Timer stop;
    stop.setInterval(1);
    stop.onTimer = [&stop] {
        if (batchstap < 1) return;
        stop.setEnabled(false);
        Form1->Button6.click();
    };
    stop.setEnabled(true);
    variantenform->startvars.click();
    ASSERT_TRUE(ui::Application::ProcessUntil([] { return !batchloopt && !OnbewaaktBezig(); }, 300000));
    EXPECT_FALSE(stop.enabled()) << "Stop was not pressed";

    const std::string bestand = ReadAll(dir.file("resultaten.csv"));
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (std::size_t p = bestand.find("\r\n"); p != std::string::npos; p = bestand.find("\r\n", begin)) {
        regels.push_back(bestand.substr(begin, p - begin));
        begin = p + 2;
    }
    int blokken = 0;
    for (const std::string& r : regels)
        blokken += r.rfind("Setpunten: ", 0) == 0;
    ASSERT_GE(blokken, 1);
    EXPECT_LT(blokken, 9);
    // Header (11 lines with both rules), then per block an empty line, the steps line and the 12 rows.
    EXPECT_EQ(regels.size(), 11u + static_cast<std::size_t>(blokken) * 14u);
    const std::vector<std::string> stappen = {"0;0", "1;0", "2;0"};
    EXPECT_EQ(regels[regels.size() - 13], "Setpunten: " + stappen[static_cast<std::size_t>(blokken - 1)]);
    // The window: the last block's rows and variant (R_BO1 at step blokken - 1 of 1 to 11.39 m).
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(RijRegel(Form1->StringGrid0.rowCells(r)), regels[regels.size() - 13 + static_cast<std::size_t>(r)])
            << r;
    const double breed = 1 + (blokken - 1) * (11.39 - 1) / 2;
    EXPECT_NEAR(openingen[FindOpeningByName("R_BO1")].breed, breed, 1e-9);
    EXPECT_EQ(Form1->edBatchVoortgang.text(), "Batch afgerond");
}

} // namespace
} // namespace qvtest
