// Camera placement of the 3D view: centring on one facade or one opening (the whole model is centred by the 3D
// window's "Centreer model").
#pragma once

namespace qv {

// Views facade gevel (1-based) from afstand metres in front, pitched down by pitch degrees.
void CentreerOpGevel(int gevel, double afstand, double pitch);
// The same for an opening; a roof opening is viewed through the first facade of its roof compartment. Nothing
// happens when the opening has no facade.
void CentreerOpOpening(int opening, double afstand, double pitch);

} // namespace qv
