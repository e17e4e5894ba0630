// The parameter series on the workers: the built-in table's rows calculated on every core and on one give the same
// table and window byte for byte, and Stop keeps every row that finished and no row half.
#include <gtest/gtest.h>

#include <string>

#include "common/program_forms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/reekstabellen.h"
#include "platform/ui/application.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/timer.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr int kRijen = 10;

class ParallelRuns : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        InitDeclaratie();
        kernen_ = rekenkernen;
    }
    void TearDown() override {
        rekenkernen = kernen_;
        ProgramForms::TearDown();
    }
    // The built-in table's first n rows as the series, calculated on `kernen` workers ("Gos").
    static void RunSeries(int kernen, int n, ui::Timer* stopper = nullptr) {
        InitDeclaratie();
        rekenkernen = kernen;
        InitBatchVariants();
        reeksgrootte = n;
        reekspositie = 1;
        if (stopper != nullptr) stopper->setEnabled(true);
        Form1->Gos1.click();
        if (stopper != nullptr) stopper->setEnabled(false);
    }
    static std::string TableRow(int i) {
        std::string t;
        for (int j = 1; j <= 19; ++j)
            t += reekstabel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] + ";";
        return t;
    }
    static std::string GridText(const ui::StringGrid& g) {
        std::string t;
        for (int r = 0; r < g.rowCount(); ++r) {
            for (const std::string& c : g.rowCells(r))
                t += c + "\t";
            t += "\n";
        }
        return t;
    }
    // What the series leaves: the table's rows and the window's four grids.
    static std::string Output(int n) {
        std::string t;
        for (int i = 1; i <= n; ++i)
            t += TableRow(i) + "\n";
        return t + GridText(Form1->StringGrid0) + GridText(inputform->StringGrid1) + GridText(inputform->StringGrid2) +
               GridText(inputform->StringGrid3);
    }

    int kernen_ = 0;
};

TEST_F(ParallelRuns, SeriesTableOnAllWorkersEqualsOneWorker) {
    RunSeries(1, kRijen);
    const std::string een = Output(kRijen);
    std::printf("%s\n", een.substr(0, 1500).c_str());
    for (int i = 1; i <= kRijen; ++i)
        ASSERT_FALSE(reekstabel[static_cast<std::size_t>(i)][14].empty()) << i;
    EXPECT_EQ(reekspositie, kRijen + 1);
    RunSeries(0, kRijen);
    EXPECT_EQ(Output(kRijen), een);
    EXPECT_EQ(reekspositie, kRijen + 1);
    EXPECT_FALSE(reeksloopt);
}

TEST_F(ParallelRuns, StopKeepsEveryFinishedSeriesRowAndNoHalfRow) {
    RunSeries(1, kRijen);
    std::string volledig[kRijen + 1];
    for (int i = 1; i <= kRijen; ++i)
        volledig[i] = TableRow(i);
    for (const int kernen : {1, 0}) {
        SCOPED_TRACE(kernen);
        // Stop as soon as the third row has its results.
        ui::Timer stopper;
        stopper.setInterval(1);
        stopper.onTimer = [] {
            if (!reekstabel[3][14].empty() && Form1->Button6.visible()) Form1->Button6.click();
        };
        RunSeries(kernen, kRijen, &stopper);
        // A Stop keeps every row that finished, whole and as a full run gives it, and no half one: a row a worker
        // was still calculating stays empty, also when a later row had finished. The series goes on at the first
        // empty row.
        int klaar = 0;
        int eersteleeg = 0;
        for (int i = 1; i <= kRijen; ++i) {
            if (!reekstabel[static_cast<std::size_t>(i)][14].empty()) {
                EXPECT_EQ(TableRow(i), volledig[i]) << i;
                klaar = i;
            } else {
                if (eersteleeg == 0) eersteleeg = i;
                for (int j = 14; j <= 19; ++j)
                    EXPECT_EQ(reekstabel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], "") << i;
            }
        }
        EXPECT_GE(klaar, 3);
        // On one worker the rows finish in order and the Stop comes before the last; on all, every row may have
        // finished by the time it comes.
        if (kernen == 1) {
            EXPECT_GT(eersteleeg, 3);
            EXPECT_EQ(klaar, eersteleeg - 1);
        }
        EXPECT_EQ(reekspositie, eersteleeg > 0 ? eersteleeg : reeksgrootte + 1);
        EXPECT_FALSE(reeksloopt);
        EXPECT_FALSE(Form1->RekenenBezig());
        // The window holds the last finished row's model.
        EXPECT_EQ(inputform->StringGrid3.cell(2, 1), reekstabel[static_cast<std::size_t>(klaar)][2]);
    }
}

} // namespace
} // namespace qvtest
