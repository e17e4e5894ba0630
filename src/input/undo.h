// The undo ring: snapshots of the four model grids, 100 slots.
#pragma once

namespace qv {

// True while a snapshot is being written back into the grids; BewaarInvoerStap stores nothing then.
extern bool undoherstelbezig;

// Stores the four grids in the undo ring; with advance the ring moves on to a new newest slot, without advance the
// current slot is overwritten. Resets the remembered cell texts to "error" first; stores nothing while geenundo
// is set or a snapshot is being restored.
void BewaarInvoerStap(bool advance);

} // namespace qv
