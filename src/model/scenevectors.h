// Model vectors written into the 3D view's scene points: as they are, or from a plan drawing whose plane is the
// plan turned upright.
#pragma once

#include "forms/vectorj.h"
#include "platform/scene/math.h"

namespace qv {

// node := (v.X, v.Y, v.Z).
void SetGLNode(scene::Vec3& node, const TVectorj& v);
// node := (v.X, -v.Z, v.Y): the model's plan (X, Z) becomes the node's first two axes, the height its third.
void SetGLNodeFromPlan(scene::Vec3& node, const TVectorj& v);
// coordinates := (v.X, v.Y, v.Z), for positions and directions of scene objects.
void SetGLCoordinates(scene::Vec3& coordinates, const TVectorj& v);

} // namespace qv
