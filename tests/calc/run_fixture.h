// Fixture of the compartment calculation and scenario run tests: windows and model typed into the grids, converted
// as the main window converts them before a run, and a run of the calculation thread set up as the main window's
// start of a run sets it up.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calcbrand.h"
#include "check/outline.h"
#include "forms/form1.h"
#include "forms/nprinvoer.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/thread.h"

namespace qvtest {

// Options of a run in the tests.
struct RunOptions {
    std::vector<int> zoekrijen;     // rows whose search comment (and result) are kept, as typed
    int stopAfterRow = 0;           // > 0: ask the thread to stop once this row has its result
    std::function<bool()> stopWhen; // set: ask the thread to stop once this holds (checked after every grid update)
    int maxPassen = qv::calcbrand::maxzoekpassen;
    double verstreken = -1.0; // >= 0: the clock stands still this many seconds after the start of the run
};

inline RunOptions StopAfterRow(int rij) {
    RunOptions o;
    o.stopAfterRow = rij;
    return o;
}
inline RunOptions SearchRows(std::vector<int> rijen, int maxPassen = qv::calcbrand::maxzoekpassen) {
    RunOptions o;
    o.zoekrijen = std::move(rijen);
    o.maxPassen = maxPassen;
    return o;
}
inline RunOptions ClockStandsAt(double seconden) {
    RunOptions o;
    o.verstreken = seconden;
    return o;
}

// A run the main window starts frees its thread through the user-interface queue: serves the queue until every
// thread is gone, so that no test leaves a worker behind it (ThreadSanitizer reports one that outlives the process).
inline void WaitForThreads() {
    EXPECT_TRUE(qv::ui::Application::ProcessUntil([] { return qv::ui::Thread::Alive() == 0; }, 60000));
}

class RunTest : public GridsTest {
protected:
    void SetUp() override {
        // Tables of cases set up again inside a test: the thread of the previous case goes first.
        WaitForThreads();
        GridsTest::SetUp();
        qv::ui::Application::Reset();
        qv::os::SetDecimalSeparator('.');
        qv::EnsureFoutform()->ListBox1.clear();
        // The limits of the edition the program starts with stay in force for rules that set none of their own.
        qv::SelectNormVersion("NEN6068_2020", false);
        ClearFlags();
    }

    static void ClearFlags() {
        qv::ernstwaarschuwing = false;
        qv::ernstbuitennorm = false;
        qv::ernstfout = false;
    }

    // The 10 x 10 x 3 m compartment k (facades k1..k4) with the 2 x 1.5 m window "O" + k on k1, 2 m along it and
    // 0.5 m above the floor; rows start at the given index, x0 moves it along X.
    void Compartment(int rij, const std::string& k, double x0 = 0.0, const std::string& soort = "brandruimte",
                     const std::string& samenstelling = "") {
        SquareRoom(4 * rij - 3, rij, rij, k, x0);
        Rooms().setCell(7, rij, soort);
        Rooms().setCell(10, rij, samenstelling);
    }

    // A scenario row: opposite the window of compartment k, terug metres back (negative: in front), edition versie.
    void Row(int rij, const std::string& k, const std::string& versie, double terug = -5.0,
             const std::string& opening = "") {
        Scenario(rij, {"S" + std::to_string(rij), k, opening.empty() ? "O" + k : opening, "Tegenover", "0", "0",
                       std::to_string(terug), "0", versie});
    }

    // The input grids into the model and every compartment's outline, as the main window does before a run.
    static void Convert() {
        qv::GridToScenarios();
        qv::GridsToModel();
        for (int c = 1; c <= qv::nrbrandruimten; ++c)
            qv::MaakPosarr(c);
    }

    // A run of the rows begin..eind as the main window starts it, waited for while the user-interface queue is
    // served. Returns the run state's rebuild count.
    int Run(int begin, int eind, const RunOptions& opties = {}) {
        using namespace qv;
        ui::StringGrid& grid = Form1->StringGrid0;
        beginrij = begin;
        eindrij = eind;
        gridrij = beginrij + grid.visibleRowCount();
        zoektolerantie = 0.01;
        eindmelding.clear();
        nrfouten = 0;
        rekensleutel.clear();
        ClearFlags();
        const auto& zr = opties.zoekrijen;
        for (int r = begin; r <= eind; ++r) {
            const bool zoek = std::find(zr.begin(), zr.end(), r) != zr.end();
            for (int c : {9, 11, 12, 13, 14, 15})
                if (!zoek || c != 9) grid.setCell(c, r, "");
            if (!zoek && !grid.cell(1, r).empty()) grid.setCell(10, r, "");
        }
        Convert();
        if (opties.verstreken >= 0.0) {
            ui::Clock::set(0, 46000.5 + opties.verstreken / 86400.0);
            rekenstarttijd = 46000.5;
        } else {
            rekenstarttijd = ui::Clock::now();
        }
        auto* t = new calcbrand(&inputform->StringGrid3, &grid, &Form1->Edit12, &Form1->Edit0, &NPR->veiligedit,
                                &NPR->stralingedit, &NPR->statusedit, &Form1->Gauge1, &Form1->edTime);
        t->SetFreeOnTerminate(false);
        t->setMaxZoekpassen(opties.maxPassen);
        bool klaar = false;
        t->OnTerminate = [&klaar](ui::Thread&) { klaar = true; };
        t->Start();
        if (opties.stopAfterRow > 0) {
            ui::Application::ProcessUntil([&] { return klaar || !grid.cell(9, opties.stopAfterRow).empty(); });
            t->Terminate();
        }
        if (opties.stopWhen) {
            // The thread waits in Synchronize while each of its grid updates runs, so the condition sees them all.
            ui::Application::ProcessUntil([&] { return klaar || opties.stopWhen(); });
            t->Terminate();
        }
        t->WaitFor();
        ui::Clock::useSystem();
        EXPECT_TRUE(klaar);
        EXPECT_EQ(t->FatalException(), "");
        const int herbouwd = t->stand().herbouwingen;
        delete t;
        return herbouwd;
    }

    void TearDown() override {
        WaitForThreads();
        GridsTest::TearDown();
    }

    static std::string Cell(int kolom, int rij) { return qv::Form1->StringGrid0.cell(kolom, rij); }
};

} // namespace qvtest
