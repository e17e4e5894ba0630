// The viewer state of a scene: which camera looks, the viewport size, the background colour, the callbacks before
// and after every rendered frame, the conversion between pixels and world points, redraw requests and the snapshot
// a renderer provides.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/camera.h"
#include "platform/scene/nodes.h"

namespace qv::scene {

// What a renderer needs to draw one scene into one viewport, and what the program hooks into it. Pixel coordinates
// are those of mouse events: x to the right, y down from the top-left corner of the viewport.
class Viewer {
public:
    // The scene drawn and the camera that looks at it (both owned elsewhere).
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    // The colour the viewport is cleared with.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Called by the renderer right before it draws a frame and right after it has drawn it (before the picture is
    // shown).
    std::function<void()> beforeRender;
    std::function<void()> afterRender;
    // Called when the scene asks to be drawn again (invalidate()); the host widget schedules a repaint.
    std::function<void()> onInvalidate;
    // Set by the renderer's host: draws the current scene off screen at the viewport's size and fills `out` (RGBA,
    // rows from the top); false when no picture could be made.
    std::function<bool(Image& out)> snapshotProvider;

    // Viewport size in pixels (set by the host on resize).
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    // For the renderer: run the two callbacks around a frame, and count frames.
    void notifyBeforeRender();
    void notifyAfterRender();
    std::uint64_t framesRendered() const { return frames_; }

    // Asks the host to draw again.
    void invalidate();
    // A picture of the scene as the viewer shows it; false (and `out` emptied) without a renderer or on failure.
    bool snapshot(Image& out) const;

    // Height to width of the frame that every viewport shows whole. The camera's half-view tangent spans half the
    // frame's width, so the view reaches at least that tangent to either side and three quarters of it up and down,
    // whatever the viewport's shape: a viewport wider than 4:3 shows more at the sides, a narrower one more above
    // and below.
    static constexpr double kFrameHeightToWidth = 0.75;

    // The camera's view matrix (world to eye) and the projection matrix (eye to clip): the smallest frustum of the
    // viewport's shape that holds the frame above.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // The world point on the near plane under pixel (x, y).
    Vec3 screenToWorld(double x, double y) const;
    // The pixel where the world point appears; false when it lies behind the camera.
    bool worldToScreen(const Vec3& world, double& x, double& y) const;
    // The ray from the camera through pixel (x, y): its origin on the near plane and its unit direction.
    void screenRay(double x, double y, Vec3& origin, Vec3& direction) const;

private:
    int width_ = 1;
    int height_ = 1;
    std::uint64_t frames_ = 0;
};

} // namespace qv::scene
