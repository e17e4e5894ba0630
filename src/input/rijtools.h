// Renaming openings in a batch: the scenarios' opening references follow, each at most once per batch; and the
// guard of the commands that rewrite the grids from the model tables.
#pragma once

#include <string>

// RijGelezen, the refusal of a command over a row it cannot read, lives with the grid conversion.
#include "model/gridstomodel.h"

namespace qv {

namespace ui {
class StringGrid;
}

// Writes tekst into the cell when it holds another text, and then sets gewijzigd: a command marks the results stale
// only when it changed what a run reads.
void ZetCelAlsAnders(ui::StringGrid& g, int col, int row, const std::string& tekst, bool& gewijzigd);

// Every scenario row whose opening cell names oud (in any case; oud not empty) gets "&" + nieuw, so that a later rename
// in the same batch cannot match it again.
void MarkeerOpeningHernoeming(const std::string& oud, const std::string& nieuw);

// Ends the batch: the "&" marker is taken off every opening cell of the scenario grid.
void RondOpeningHernoemingAf();

// True when the last grid conversion read every row. Otherwise shows which row stopped it and returns false: a
// command that writes the model tables back into the grids would drop what that row and the rows below it hold.
bool InvoerHeelGelezen();

// The same for the main window's scenario grid, read as it is now: false, after the same message naming the row,
// when an offset of a scenario row cannot be read (`OngelezenScenarioRij`).
bool ScenariogridHeelGelezen();

} // namespace qv
