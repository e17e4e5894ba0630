// The results flag `resultatenverouderd` and the main window's red label "Resultaten zijn niet up-to-date" that shows
// it: every command sets the two together here, so that the label always says what the flag holds.
//
// Beside it `resultatenpassend`: whether the scenario grid's results are those a run gave for the model as it
// stands. The label is no such test: it stays after a run of every row that refused a row or gave a verdict outside
// the standard, and after every run of some rows, and a file keeps it. Every change of the model passes through
// MarkeerResultatenVerouderd, which ends the fit; only a run that wrote every row, or a file read whose flag says the
// results are current, gives it. The outputs that carry results (the report, the scenario cones of the 3D view and
// so its pictures) leave them out while the results do not fit.
#pragma once

namespace qv {

// An edit made the results stale: `resultatenverouderd` and `invoergewijzigd` set, the label shown, and the results
// no longer fit the model.
void MarkeerResultatenVerouderd();

// Sets the flag alone and shows or hides the label with it: a file read keeps what the file says, a run of every row
// that ends sound clears it. The results fit the model exactly when the flag is cleared.
void ZetResultatenVerouderd(bool verouderd);

// Whether the scenario grid's results were given by a run over the model as it stands.
bool ResultatenPassend();

// Sets the fit alone, leaving flag and label: a run that wrote every row gives it, a new empty model has none.
void ZetResultatenPassend(bool passend);

} // namespace qv
