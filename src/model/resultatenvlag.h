// The results flag `resultatenverouderd` and the main window's red label "Resultaten zijn niet up-to-date" that shows
// it: every command sets the two together here, so that the label always says what the flag holds.
#pragma once

namespace qv {

// An edit made the results stale: `resultatenverouderd` and `invoergewijzigd` set, the label shown.
void MarkeerResultatenVerouderd();

// Sets the flag alone and shows or hides the label with it: a file read keeps what the file says, a run of every row
// that ends sound clears it.
void ZetResultatenVerouderd(bool verouderd);

} // namespace qv
