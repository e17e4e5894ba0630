// Camera placement of the 3D view: centring on one facade or one opening (the whole model is centred by the 3D
// window's "Centreer model").
#pragma once

#include "forms/vectorj.h"

namespace qv {

// Views facade gevel (1-based) from afstand metres in front, pitched down by pitch degrees.
void CentreerOpGevel(int gevel, double afstand, double pitch);
// The same for an opening; a roof opening is viewed through the first facade of its roof compartment. Nothing
// happens when the opening has no facade.
void CentreerOpOpening(int opening, double afstand, double pitch);

// The scenario view's aim: the camera 100 scaled normals in front of the observation point `punt` of an opening with
// unit normal `normaal`, the model moved so that the point lies just in front of the target, then looking down at
// 45 degrees (a roof opening: from straight above).
void RichtOpWaarneempunt(const TVectorj& punt, const TVectorj& normaal, bool dakopening);

} // namespace qv
