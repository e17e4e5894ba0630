// Conversion of the main window's scenario grid into the scenario records.
#pragma once

#include "model/rekenmodel.h"

namespace qv {

// Rebuilds `scenarios` / `nrscenarios` from the scenario grid: a row counts when it names a compartment. A row whose
// text (all cells joined) is unchanged keeps its record; a changed row is read again and gets a new observation
// point, and every changed scenario gives back its scene objects. Offsets that are not numbers are reported
// (`ernstfout`); result cells that are not numbers read as 0. Safe on the calculation thread: the grid is read and
// the scene objects are released on the user-interface thread.
void GridToScenarios();

// The cells of the main window's scenario grid, row 0 included, read on the user-interface thread: with
// RekenKopie(Hoofdmodel(), LeesScenarioGrid()) a worker's copy of the model the main window shows.
TGridrijen LeesScenarioGrid();

} // namespace qv
