// The undo ring: snapshots of the four model grids, 100 slots; storing a step, undo, redo and putting the grids
// back to the current step.
#pragma once

namespace qv {

// True while a snapshot is being written back into the grids; BewaarInvoerStap stores nothing then.
extern bool undoherstelbezig;

// Stores the four grids in the undo ring; with advance the ring moves on to a new newest slot, without advance the
// current slot is overwritten. Resets the remembered cell texts to "error" first; stores nothing while geenundo
// is set or a snapshot is being restored. A step with advance marks the model changed (`bestandgewijzigd`).
// Rows that did not change since the step before share its storage.
void BewaarInvoerStap(bool advance);

// Undo ("Ongedaan maken"): marks the results stale, steps back one slot, marks the model changed and writes the
// slot into the four grids; "geen herstel (meer) mogelijk..." when the oldest slot is reached.
void HerstelInvoerStap();

// Redo ("Opnieuw"): steps forward one slot, marks the model changed and writes the slot into the four grids with
// one empty row more, then converts the grids into the model; "geen \"opnieuw\" bewerking beschikbaar" when there
// is no newer slot.
void HerhaalInvoerStap();

// Writes the current slot back into the four grids (row counts as stored), moving no position and showing
// nothing: a command that is refused after it has written cells calls this, so that grids and model agree again.
// Does nothing when the current slot is empty (nothing stored yet).
void HerstelHuidigeInvoerStap();

} // namespace qv
