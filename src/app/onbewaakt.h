// The unattended modes (the batch of files, the variant study and the series) on one worker per core: a step's model
// prepared by the main window for a worker, its calculation on the worker, and the mode's run in the main window.
#pragma once

#include <functional>
#include <string>

#include "calc/calcbrand.h"
#include "calc/parallelruns.h"

namespace qv {

// From a worker's `voorbereiden`: runs TForm1::OnbewaakteStapOpUi on the user-interface thread and waits for it, so
// that m becomes the step's model. When zet refused the step or the model has nothing to calculate, m's scenario grid
// is left empty and false returned: OnbewaaktStapRekenen then delivers the step without rows.
bool OnbewaaktStapModel(Tmodel& m, const std::function<bool()>& zet);

// The same from a run's `voorbereidenOpUi` (on the user-interface thread, not inside a step's delivery): m becomes the
// step's model without a round trip from a worker.
bool OnbewaaktStapModelOpUi(Tmodel& m, const std::function<bool()>& zet);

// From a worker's `rekenen`: calculates every scenario row of m (the worker's own, bound model) and puts m's whole
// scenario grid, row 0 the headings, into rijen; stand (when given) receives the search values of the last row.
// False when a stop request cut the step short. A step without a scenario grid gives no rows and true.
bool OnbewaaktStapRekenen(Tmodel& m, const ui::Thread& werker, TStaprijen& rijen, TRekenstand* stand = nullptr);

// Puts rows 1.. of a step's scenario grid into the main window's scenario grid, every cell. For the end of a mode:
// while the run goes on, the window's grids belong to the preparation of the steps ahead.
void ToonStapRijen(const TStaprijen& rijen);

// Runs the steps of an unattended mode on `rekenkernen` workers: batchloopt set, menus and scenario grid closed, Stop
// shown (it ends the run: every finished step is still delivered, no half one), BatchGauge and edBatchVoortgang
// (voortgang(stap)) updated after each delivered step. Returns the number of steps delivered; the caller ends the mode
// with EindeOnbewaakt. fouten (when given) receives the messages of steps that failed with an exception.
int OnbewaaktRun(const TParallelleStappen& st, const std::function<std::string(int stap)>& voortgang,
                 std::vector<std::string>* fouten = nullptr);

// True while OnbewaaktRun runs.
bool OnbewaaktBezig();

// The Stop button's part: asks a running unattended run to stop. False when none runs.
bool StopOnbewaakt();

// Ends an unattended mode: BatchGauge at 0 and hidden, batchloopt and batchstap cleared, edBatchVoortgang "Batch
// afgerond", Stop hidden, menus and scenario grid open, bestandgewijzigd cleared.
void EindeOnbewaakt();

} // namespace qv
