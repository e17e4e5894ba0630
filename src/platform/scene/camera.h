// The camera of a scene: a node that looks at a target node, with a focal length and scene scale that size the
// picture, a depth of view, and the orbit and zoom moves the view's mouse and keys use.
#pragma once

#include "platform/scene/nodes.h"

namespace qv::scene {

// The camera looks from its position towards its target's world position (without a target: along its direction),
// with its up vector kept perpendicular to the line of sight. Picture size: across the width of a 4:3 frame that the
// viewport always shows whole (Viewer::projectionMatrix) the view spans an angle whose half has the tangent
// 62.5 / (focalLength * sceneScale); so doubling the focal length or the scene scale doubles the size of everything
// on screen, and focalLength * sceneScale = 125 gives about 53 degrees. Depth: from nearPlane() to
// nearPlane() + depthOfView.
struct Camera : Node {
    Camera() : Node(NodeKind::Camera) {}

    Node* target() const { return target_; }
    void setTarget(Node* t);
    double focalLength() const { return focalLength_; }
    void setFocalLength(double f);
    double sceneScale() const { return sceneScale_; }
    void setSceneScale(double s);
    double depthOfView() const { return depthOfView_; }
    void setDepthOfView(double d);

    // The camera's position and the point it looks at, in world coordinates.
    Vec3 eye() const { return absolutePosition(); }
    Vec3 lookAtPoint() const;
    // Unit vectors of the view in world coordinates: towards the target, up on screen, right on screen.
    Vec3 viewDirection() const;
    Vec3 viewUp() const;
    Vec3 viewRight() const { return Cross(viewDirection(), viewUp()); }

    // Distance from the camera to its target (1 without a target).
    double distanceToTarget() const;
    // Orbits about the target: first `pitchDelta` degrees about the screen's right axis through the target (a
    // negative pitch raises the camera, so that the view looks down), then `turnDelta` degrees about the target's
    // up axis (the vertical, for a target that is not turned), like a turntable. The distance to the target stays;
    // the camera's up vector turns along.
    void moveAroundTarget(double pitchDelta, double turnDelta);
    // Multiplies the distance to the target by `ratio`, moving only the camera (> 1: away from the target).
    void adjustDistanceToTarget(double ratio);
    // Points the camera at its target: direction towards it, up kept as near as possible to the current up.
    void pointAtTarget();

    // Distance of the near clipping plane: 1 % of the distance to the target, at least 1e-4.
    double nearPlane() const;
    double farPlane() const { return nearPlane() + depthOfView_; }

    // Half the view angle's tangent across the width of the viewport's 4:3 frame.
    double halfViewTangent() const;

private:
    Node* target_ = nullptr;
    double focalLength_ = 50.0;
    double sceneScale_ = 1.0;
    double depthOfView_ = 100.0;
};

} // namespace qv::scene
