// Links of a compartment to the facades named in its facade list, the fire list of the 3D window, and the hooks
// called after a model was loaded.
#pragma once

namespace qv {

class GevelNaamIndex;
struct TWand;

// Links compartment k (1..nrbrandruimten) to the facades named in its bloknaam: nrblokgevels, blokgevels[1..n]
// (0 for a name without facade, which is reported), wanden[j].gevelnr; leaves the words in `woorden`. When the ring
// is another than before, every wall forgets what a build of the old ring decided (VergeetRingbouw).
void LinkRoomFacades(int k);
// The same, with the facade names looked up in an index made after the facades were last changed.
void LinkRoomFacades(int k, const GevelNaamIndex& gevelnamen);
// Clears what a build of a ring decided for one of its walls: its direction, connecting mark, meeting parameters
// and width, as a ring never built has them.
void VergeetRingbouw(TWand& w);

// Refills visualform->vfBrandcombo: "geblust", then the names and aliases of the compartments that can burn, sorted;
// selects entry 0.
void FillRoomCombo();

// Called one after the other when a model file has been read and at the main window's first activation.
void ModelLoadedHook1();
void ModelLoadedHook2();

} // namespace qv
