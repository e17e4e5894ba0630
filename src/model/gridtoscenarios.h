// Conversion of the main window's scenario grid into the scenario records.
#pragma once

#include <string>
#include <vector>

#include "model/rekenmodel.h"

namespace qv {

// The verdict a run gives a scenario whose fire has a compartment whose facade ring does not close: no number.
inline constexpr const char* kOordeelBuitenNorm = "BUITEN TOEP. NORM !";

// A scenario row's cells (column 0 first) as a run leaves a scenario that got only a verdict: no result, the verdict
// in the comment, and none of the compartment's values. A row that was never calculated, or whose comment holds a
// search target such as "*15", is none.
bool AlleenOordeel(const std::vector<std::string>& rij);

// The result fields of a scenario record (resultaat, commentaar, alleenoordeel and the compartment's figures) as
// the conversion reads them from a row's cells.
void LeesScenarioResultaten(Tbrandscenario& sc, const std::vector<std::string>& rij);

// Rebuilds `scenarios` / `nrscenarios` from the scenario grid: a row counts when it names a compartment. A row whose
// text (all cells joined) is unchanged keeps its record; a changed row is read again and gets a new observation
// point, and every changed scenario gives back its scene objects. Offsets that are not numbers are reported
// (`ernstfout`); result cells that are not numbers read as 0. Safe on the calculation thread: the grid is read and
// the scene objects are released on the user-interface thread.
void GridToScenarios();

// While one lives, GridToScenarios on the calling thread reports offsets that do not read only in the scenario
// grid rows van to tot, those a run calculates: another row's own cells are no fault of that run. Without one, every
// row's are reported.
class RekenrijenScope {
public:
    RekenrijenScope(int van, int tot);
    ~RekenrijenScope();
    RekenrijenScope(const RekenrijenScope&) = delete;
    RekenrijenScope& operator=(const RekenrijenScope&) = delete;

private:
    int vorigeVan_;
    int vorigeTot_;
};

// The cells of the main window's scenario grid, row 0 included, read on the user-interface thread: with
// RekenKopie(Hoofdmodel(), LeesScenarioGrid()) a worker's copy of the model the main window shows.
TGridrijen LeesScenarioGrid();

// The first scenario row (one that names a compartment) of the main window's grid with an offset the conversion
// cannot read, as "scenario S01" (by its name, or "scenario in rij 3" when it has none); empty when every offset
// reads. A command that writes the scenario records back into the grid must not run while it is set: the record still
// holds the value from before the cell was typed.
std::string OngelezenScenarioRij();

} // namespace qv
