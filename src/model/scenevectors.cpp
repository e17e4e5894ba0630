// Model vectors written into the 3D view's scene points.
#include "model/scenevectors.h"

namespace qv {

void SetGLNode(scene::Vec3& node, const TVectorj& v) {
    node = {v.X, v.Y, v.Z};
}

void SetGLNodeFromPlan(scene::Vec3& node, const TVectorj& v) {
    node = {v.X, -v.Z, v.Y};
}

void SetGLCoordinates(scene::Vec3& coordinates, const TVectorj& v) {
    coordinates = {v.X, v.Y, v.Z};
}

} // namespace qv
