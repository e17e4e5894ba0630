// The 3D viewer widget: an OpenGL widget that draws the scene of a scene viewer control with the renderer, passes
// mouse, wheel and key input with its shift state to the control, and draws again on demand: when a scene node
// changes (the spinning model, the program's edits), the viewer asks for it, or the widget is resized or shown.
#pragma once

#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/scene/viewercontrol.h"

#include <QOpenGLWidget>

#include <cstdint>

namespace qv::qtfe {

class SceneViewWidget : public QOpenGLWidget {
public:
    SceneViewWidget(scene::SceneViewer& control, QWidget* parent);
    ~SceneViewWidget() override;

    render::SceneRenderer& renderer() { return renderer_; }
    // A picture of the scene as the widget shows it, drawn anew; off screen while the widget was never shown.
    bool snapshot(scene::Image& out);
    // The control is going away (its viewer state is gone already): drop every reference to it.
    void detach();
    // Frames drawn on screen since the widget was made.
    int framesDrawn() const { return frames_; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent* e) override;

private:
    // A scene node changed since the last frame (queued from the change signal): draw again while shown.
    void sceneChanged();

    scene::SceneViewer* control_;
    render::SceneRenderer renderer_;
    std::unique_ptr<render::OffscreenRenderer> offscreen_;
    int changeListener_ = 0;
    std::uint64_t drawnChange_ = 0;
    bool initialised_ = false;
    int frames_ = 0;
};

// The widget of a scene viewer control: the OpenGL widget, or a plain panel where the platform has no OpenGL
// windows (the offscreen and minimal platforms, where an OpenGL widget cannot be shown).
QWidget* CreateSceneViewWidget(scene::SceneViewer& control, QWidget* parent);

} // namespace qv::qtfe
