// OpenGL renderer of a scene graph: draws the scene of a viewer into the framebuffer of the current context (the
// host makes the context: the viewer widget, or an off-screen surface). Plain OpenGL of the compatibility profile;
// geometry is triangulated and text rasterised once per change of a node's shape and kept between frames.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/scene.h"

namespace qv::render {

// What the last frame did: for tests and the frame-time benchmark.
struct FrameStats {
    int drawn = 0;       // nodes drawn
    int tessellated = 0; // nodes whose geometry was built again in this frame
    int textures = 0;    // textures made in this frame (texts and pictures)
    double nearZ = 0.0;  // depth range of the frame, in scene units from the eye
    double farZ = 0.0;
};

// Texture size of a width x height picture under the GL's size limit: unchanged when both sides fit, else scaled
// down with its proportions kept so that the longer side equals the limit (each side at least 1 pixel). A limit of
// 0 or less means none.
struct TextureSize {
    int width = 0;
    int height = 0;
};
TextureSize FitTextureSize(int width, int height, int limit);

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the viewer's scene into the framebuffer bound in the current OpenGL context, which is pixelWidth x
    // pixelHeight pixels (the viewer's size times the screen's pixel ratio); runs the viewer's before- and
    // after-render callbacks around the frame.
    void render(scene::Viewer& viewer, int pixelWidth, int pixelHeight);
    // Deletes the OpenGL objects this renderer made and forgets its cache; the context must be current.
    void releaseGL();
    const FrameStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace qv::render
