// The camera: where it looks, the orbit about its target, the distance change and the clipping planes.
#include "platform/scene/camera.h"

#include <algorithm>

namespace qv::scene {

namespace {

// World to the parent's frame of a node (identity for a root).
Mat4 ParentInverse(const Node& n) {
    return n.parent() != nullptr ? n.parent()->worldMatrix().inverseAffine() : Mat4::Identity();
}

Mat4 ParentMatrix(const Node& n) {
    return n.parent() != nullptr ? n.parent()->worldMatrix() : Mat4::Identity();
}

} // namespace

void Camera::setTarget(Node* t) {
    if (target_ == t) return;
    target_ = t;
    touch();
}

void Camera::setFocalLength(double f) {
    if (f == focalLength_) return;
    focalLength_ = f;
    touch();
}

void Camera::setSceneScale(double s) {
    if (s == sceneScale_) return;
    sceneScale_ = s;
    touch();
}

void Camera::setDepthOfView(double d) {
    if (d == depthOfView_) return;
    depthOfView_ = d;
    touch();
}

Vec3 Camera::lookAtPoint() const {
    if (target_ != nullptr) return target_->absolutePosition();
    return eye() + Normalized(ParentMatrix(*this).transformVector(direction()));
}

Vec3 Camera::viewDirection() const {
    const Vec3 d = Normalized(lookAtPoint() - eye());
    if (Length(d) > 0.0) return d;
    return Normalized(ParentMatrix(*this).transformVector(direction()));
}

Vec3 Camera::viewUp() const {
    const Vec3 d = viewDirection();
    Vec3 u = ParentMatrix(*this).transformVector(up());
    u = u - d * Dot(u, d);
    if (Length(u) < 1e-9) {
        // Up along the line of sight: take the node's direction turned into the picture plane.
        const Vec3 alt = std::abs(d.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
        u = alt - d * Dot(alt, d);
    }
    return Normalized(u);
}

double Camera::distanceToTarget() const {
    if (target_ == nullptr) return 1.0;
    return Length(target_->absolutePosition() - eye());
}

void Camera::moveAroundTarget(double pitchDelta, double turnDelta) {
    if (target_ == nullptr) return;
    const Vec3 t = target_->absolutePosition();
    Vec3 v = eye() - t;
    Vec3 u = viewUp();
    const Vec3 r = viewRight();
    v = Rotated(v, r, pitchDelta);
    u = Rotated(u, r, pitchDelta);
    // Turning goes about the target's up axis (the world's vertical for an unturned target), like a turntable.
    const Vec3 as = Normalized(target_->worldMatrix().transformVector({0, 1, 0}));
    v = Rotated(v, as, turnDelta);
    u = Rotated(u, as, turnDelta);
    const Mat4 inv = ParentInverse(*this);
    setPosition(inv.transformPoint(t + v));
    setDirection(inv.transformVector(-v));
    setUp(inv.transformVector(u));
}

void Camera::adjustDistanceToTarget(double ratio) {
    if (target_ == nullptr) return;
    const Vec3 t = target_->absolutePosition();
    setPosition(ParentInverse(*this).transformPoint(t + (eye() - t) * ratio));
}

void Camera::pointAtTarget() {
    if (target_ == nullptr) return;
    const Vec3 d = target_->absolutePosition() - eye();
    if (Length(d) == 0.0) return;
    setDirection(ParentInverse(*this).transformVector(d));
}

double Camera::nearPlane() const {
    return std::max(1e-4, 0.01 * distanceToTarget());
}

double Camera::halfViewTangent() const {
    const double fs = focalLength_ * sceneScale_;
    return fs > 1e-12 ? 62.5 / fs : 0.5;
}

} // namespace qv::scene
