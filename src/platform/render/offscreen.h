// Drawing a viewer's scene into a picture without a window: an OpenGL context of its own on an off-screen surface
// and a framebuffer object. Needs a running Qt GUI application on a platform with OpenGL (a display; under the
// offscreen platform without one there is no context and nothing is drawn).
#pragma once

#include <memory>

#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace qv::render {

class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the viewer's scene at width x height pixels (the viewer's own size when 0) into out: RGBA, rows from the
    // top. False, with out emptied, when no OpenGL context or framebuffer could be made.
    bool render(scene::Viewer& viewer, scene::Image& out, int width = 0, int height = 0);
    // The renderer that draws (its statistics describe the last picture).
    SceneRenderer& renderer();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Gives a viewer that no widget shows a snapshot that draws off screen.
void InstallOffscreenSnapshot(scene::Viewer& viewer);

} // namespace qv::render
