// Facades in the 3D scene: front and back faces, outline and name of every facade that needs redrawing.
#pragma once

#include "forms/vectorj.h"
#include "model/scenevectors.h"
#include "platform/scene/math.h"

namespace qv {

// A model point as a scene point.
inline scene::Vec3 NaarScene(const TVectorj& v) {
    scene::Vec3 p;
    SetGLNode(p, v);
    return p;
}

// Draws the facades that are changed, shown and not hidden (the facades of voids and roof openings are redrawn
// whenever no fire is chosen), clipped to their visible height band. Called by the update's drawing stage.
void tekengevels();

} // namespace qv
