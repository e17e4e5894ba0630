// Off-screen drawing: a context shared by nothing, a surface that is never shown, and a framebuffer object with a
// depth buffer of 24 bits; the picture is read back and turned upright.
#include "platform/render/offscreen.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace qv::render {

// Everything that needs OpenGL is made on the first picture and kept for the next ones. The
// members depend on each other: the textures in renderer and the framebuffer belong to context,
// and context is made current on surface.
struct OffscreenRenderer::Impl {
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    SceneRenderer renderer;
    bool failed = false;

    bool makeCurrent() {
        // A failed creation is remembered and not tried again; a missing application is not, so a
        // later call can still succeed.
        if (failed || QGuiApplication::instance() == nullptr) return false;
        if (!context) {
            QSurfaceFormat format;
            format.setDepthBufferSize(24);
            format.setRenderableType(QSurfaceFormat::OpenGL);
            // SceneRenderer draws with fixed-function calls such as glLoadMatrixd and
            // glVertexPointer, which a core profile does not have.
            format.setProfile(QSurfaceFormat::CompatibilityProfile);
            context = std::make_unique<QOpenGLContext>();
            context->setFormat(format);
            surface = std::make_unique<QOffscreenSurface>();
            surface->setFormat(format);
            surface->create();
            if (!context->create() || !surface->isValid()) {
                failed = true;
                return false;
            }
        }
        return context->makeCurrent(surface.get());
    }

    // Textures and framebuffer can only be deleted while their context is current, so this runs
    // before the members go.
    ~Impl() {
        if (context && context->makeCurrent(surface.get())) {
            renderer.releaseGL();
            fbo.reset();
            context->doneCurrent();
        }
    }
};

OffscreenRenderer::OffscreenRenderer() : d_(std::make_unique<Impl>()) {}

OffscreenRenderer::~OffscreenRenderer() = default;

SceneRenderer& OffscreenRenderer::renderer() {
    return d_->renderer;
}

bool OffscreenRenderer::render(scene::Viewer& viewer, scene::Image& out, int width, int height) {
    out = scene::Image{};
    // One size of 0 or less replaces both: 300 x 0 gives the viewer's width and height, not 300.
    if (width <= 0 || height <= 0) width = viewer.width(), height = viewer.height();
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    if (!d_->makeCurrent()) return false;
    if (!d_->fbo || d_->fbo->width() != width || d_->fbo->height() != height) {
        d_->fbo =
            std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!d_->fbo->isValid()) {
            d_->fbo.reset();
            d_->context->doneCurrent();
            return false;
        }
    }
    d_->fbo->bind();
    // The picture is drawn at the size asked for: the projection follows it for this frame.
    const int oldW = viewer.width(), oldH = viewer.height();
    // With the viewer as wide as the picture, the renderer's pixel ratio is 1. The old size must
    // come back afterwards, as the viewer belongs to the caller.
    viewer.setSize(width, height);
    d_->renderer.render(viewer, width, height);
    viewer.setSize(oldW, oldH);
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // OpenGL's rows run from the bottom up.
    const size_t row = size_t(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Row y changes places with row height - 1 - y; of 5 rows, 0 and 4 swap, 1 and 3 swap, and row
    // 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = out.rgba.data() + size_t(y) * row;
        std::uint8_t* b = out.rgba.data() + size_t(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    d_->fbo->release();
    d_->context->doneCurrent();
    return true;
}

void InstallOffscreenSnapshot(scene::Viewer& viewer) {
    auto target = std::make_shared<OffscreenRenderer>();
    scene::Viewer* v = &viewer;
    // The lambda shares ownership of the renderer but holds the viewer as a plain pointer, so the
    // viewer must stay at its address as long as the provider can be called.
    viewer.snapshotProvider = [target, v](scene::Image& out) { return target->render(*v, out); };
}

} // namespace qv::render
