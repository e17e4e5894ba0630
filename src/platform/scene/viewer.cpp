// The viewer state: size, frame callbacks, redraw requests, snapshot, and the projection between pixels and world.
#include "platform/scene/viewer.h"

#include <algorithm>

namespace qv::scene {

void Viewer::setSize(int width, int height) {
    // At least 1 pixel each way, because the projection and the pixel conversions divide by both
    // sizes.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Viewer::notifyBeforeRender() {
    if (beforeRender) beforeRender();
}

void Viewer::notifyAfterRender() {
    ++frames_;
    if (afterRender) afterRender();
}

void Viewer::invalidate() {
    if (onInvalidate) onInvalidate();
}

bool Viewer::snapshot(Image& out) const {
    out = Image{};
    if (!snapshotProvider) return false;
    if (snapshotProvider(out) && !out.empty()) return true;
    // The provider may have partly filled the picture before failing, so it is emptied again.
    out = Image{};
    return false;
}

Mat4 Viewer::viewMatrix() const {
    if (camera == nullptr) return Mat4::Identity();
    const Vec3 e = camera->eye();
    return Mat4::LookAt(e, e + camera->viewDirection(), camera->viewUp());
}

Mat4 Viewer::projectionMatrix() const {
    const double n = camera != nullptr ? camera->nearPlane() : 0.1;
    const double f = camera != nullptr ? camera->farPlane() : 100.0;
    const double t = camera != nullptr ? camera->halfViewTangent() : 0.5;
    const double w = width_, h = height_;
    // The 4:3 frame fits across the width or, in a viewport wider than that, across the height.
    const double halfH = n * t * std::max(h / w, kFrameHeightToWidth);
    // At 1600 x 900, h / w = 0.5625 gives way to 0.75, so halfW is 1.33 n t; at 600 x 800, halfH
    // is 1.33 n t and halfW exactly n t.
    const double halfW = halfH * w / h;
    return Mat4::Frustum(-halfW, halfW, -halfH, halfH, n, f);
}

Vec3 Viewer::screenToWorld(double x, double y) const {
    const double nx = 2.0 * x / width_ - 1.0;
    const double ny = 1.0 - 2.0 * y / height_;
    // Depth -1 is the near plane in normalised coordinates; at 800 x 600, pixel (400, 300) gives
    // (0, 0, -1).
    return (projectionMatrix() * viewMatrix()).inverse().transformPoint({nx, ny, -1.0});
}

bool Viewer::worldToScreen(const Vec3& world, double& x, double& y) const {
    const Vec3 eyePoint = viewMatrix().transformPoint(world);
    // The eye looks along -Z. Tested before projecting, since the perspective divide fails at z =
    // 0 and mirrors points behind; x and y then stay unchanged. True does not mean the pixel lies
    // inside the viewport.
    if (eyePoint.z >= 0.0) return false;
    const Vec3 ndc = projectionMatrix().transformPoint(eyePoint);
    x = (ndc.x + 1.0) * 0.5 * width_;
    y = (1.0 - ndc.y) * 0.5 * height_;
    return true;
}

void Viewer::screenRay(double x, double y, Vec3& origin, Vec3& direction) const {
    origin = screenToWorld(x, y);
    // Without a camera the view matrix is the identity, so the eye is the world origin.
    const Vec3 e = camera != nullptr ? camera->eye() : Vec3{};
    direction = Normalized(origin - e);
}

} // namespace qv::scene
