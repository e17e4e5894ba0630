// The undo ring: snapshots of the four model grids, 100 slots; storing a step, undo, redo and putting the grids
// back to the current step.
#pragma once

#include <string>

namespace qv {

// True while a snapshot is being written back into the grids; BewaarInvoerStap stores nothing then.
extern bool undoherstelbezig;

// Every step of the ring holds the grids as they are after an edit: the current slot is the model as it stands, undo
// writes the slot before it back and redo the one after it. A command therefore calls BeginInvoerCommando before
// it changes a cell and BewaarInvoerStap(true) after it, and an edit not stored yet is stored on its own before
// anything else is (a command, an undo, a redo, a run).

// Stores the four grids in the undo ring; with advance the ring moves on to a new newest slot, without advance the
// current slot is overwritten. Resets the remembered cell texts to "error" first (text typed afterwards is compared
// with the step, see CelWordtBewerkt); stores nothing while geenundo is set or a snapshot is being restored. A step
// with advance marks the model changed (`bestandgewijzigd`). Rows that did not change since the step before share
// its storage.
void BewaarInvoerStap(bool advance);

// A new step, as BewaarInvoerStap(true), of a command after which every row's results still fit the model (it moves
// rows with their results, or renames what they name): the model is marked changed, the results' flags stay as
// they were, whichever window the last edit came from.
void BewaarStapMetPassendeResultaten();

// A cell typed into and not left yet (its text differs from the text its grid remembers for it) becomes an undo
// step, as leaving it makes one: `grid` 0 is the scenario grid, 1..3 the opening, facade and compartment grids,
// -1 all four (one step). Returns whether a step was stored.
bool BewaarCelbewerking(int grid = -1);

// The start of a command that writes grid cells: open cell editors close, a cell edit not stored yet becomes a step
// of its own, and the current slot takes the grids exactly as they are (with the results of a run), so that the
// step the command stores after its change holds that command alone and a refusal can go back to exactly this state
// (HerstelHuidigeInvoerStap). Marks nothing changed and moves no position unless a cell edit was stored.
void BeginInvoerCommando();

// Text typed into cell (col, row) of grid `grid` (0..3 as above), from the grids' edit-text events. A cell that is
// not the one its grid remembers (the selection was moved by code, or a file was read) becomes the remembered one,
// with the text the current step holds for it; an edit of the cell remembered before is stored first.
void CelWordtBewerkt(int grid, int col, int row);

// Undo ("Ongedaan maken"): a cell edit not stored yet becomes a step first, so that undo takes back that edit alone;
// then marks the results stale, steps back one slot, marks the model changed and writes the slot into the four
// grids; "geen herstel (meer) mogelijk..." when the oldest slot is reached.
void HerstelInvoerStap();

// Redo ("Opnieuw"): steps forward one slot, marks the model changed and writes the slot into the four grids with
// one empty row more, then converts the grids into the model; "geen \"opnieuw\" bewerking beschikbaar" when there
// is no newer slot. A cell edit not stored yet is a new step, which ends the redo history.
void HerhaalInvoerStap();

// Writes the current slot back into the four grids (row counts as stored), moving no position and showing
// nothing: a command that is refused after it has written cells calls this, so that grids and model agree again.
// Does nothing when the current slot is empty (nothing stored yet).
void HerstelHuidigeInvoerStap();

} // namespace qv
