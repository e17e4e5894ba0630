// Viewer widget: drawing, redraw on scene changes, snapshots and the binding to the viewer control.
#include "platform/qt/sceneview.h"

#include "platform/qt/binding.h"
#include "platform/qt/convert.h"
#include "platform/qt/widgets.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>

#include <cstring>

namespace qv::qtfe {

namespace {

// Mirrors the control's common state (visibility, bounds, focus) and feeds mouse, wheel and keys back into it; a
// press and release of the left button is the control's click, as on a panel.
class SceneViewBinding : public Binding {
public:
    SceneViewBinding(scene::SceneViewer& c, QWidget* w, SceneViewWidget* view) : Binding(c, w), view_(view) {
        clickOnRelease_ = true;
        refresh();
    }

protected:
    void controlGone() override {
        if (view_) view_->detach();
    }

private:
    SceneViewWidget* view_;
};

bool PlatformHasGlWindows() {
    const QString p = QGuiApplication::platformName();
    return p != "offscreen" && p != "minimal";
}

} // namespace

SceneViewWidget::SceneViewWidget(scene::SceneViewer& control, QWidget* parent)
    : QOpenGLWidget(parent), control_(&control) {
    QSurfaceFormat f = format();
    f.setDepthBufferSize(24);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    setFormat(f);
    setFocusPolicy(Qt::StrongFocus);
    scene::Viewer& v = control.viewer();
    v.onInvalidate = [this] { update(); };
    v.snapshotProvider = [this](scene::Image& out) { return snapshot(out); };
    // The signal may come from any thread that edits a scene; the queued call dies with the widget.
    changeListener_ = scene::Node::addChangeListener([this] {
        QMetaObject::invokeMethod(
            this, [this] { sceneChanged(); }, Qt::QueuedConnection);
    });
    scene::Node::armChangeSignal();
}

SceneViewWidget::~SceneViewWidget() {
    scene::Node::removeChangeListener(changeListener_);
    if (control_) {
        scene::Viewer& v = control_->viewer();
        v.onInvalidate = nullptr;
        v.snapshotProvider = nullptr;
        control_ = nullptr;
    }
    if (initialised_ && context()) {
        makeCurrent();
        renderer_.releaseGL();
        doneCurrent();
    }
}

void SceneViewWidget::detach() {
    // Called while the control is being destroyed: its viewer is gone already and must not be touched.
    control_ = nullptr;
    scene::Node::removeChangeListener(changeListener_);
    changeListener_ = 0;
}

void SceneViewWidget::sceneChanged() {
    // Hidden, nothing is drawn: showing the widget draws what changed meanwhile. The next frame arms the signal.
    if (!control_) return;
    if (isVisible() && scene::Node::changeCount() != drawnChange_) update();
}

void SceneViewWidget::showEvent(QShowEvent* e) {
    QOpenGLWidget::showEvent(e);
    if (control_ && scene::Node::changeCount() != drawnChange_) update();
    scene::Node::armChangeSignal();
}

void SceneViewWidget::initializeGL() {
    initialised_ = true;
}

void SceneViewWidget::paintGL() {
    if (!control_) return;
    // Qt's own drawing may leave a program or buffers bound; the renderer draws with client-side arrays.
    QOpenGLContext* ctx = context();
    QOpenGLFunctions* f = ctx->functions();
    f->glUseProgram(0);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (ctx->format().majorVersion() >= 3) ctx->extraFunctions()->glBindVertexArray(0);
    scene::Viewer& v = control_->viewer();
    if (v.width() != width() || v.height() != height()) v.setSize(width(), height());
    const qreal ratio = devicePixelRatioF();
    renderer_.render(v, int(width() * ratio), int(height() * ratio));
    // What the frame's own callbacks changed counts as drawn: a callback that touches the scene must not keep
    // the widget repainting for ever. The next change after this frame asks for another.
    drawnChange_ = scene::Node::changeCount();
    scene::Node::armChangeSignal();
    ++frames_;
}

bool SceneViewWidget::snapshot(scene::Image& out) {
    out = scene::Image{};
    if (!control_) return false;
    if (!initialised_) {
        // Never shown: the same scene drawn off screen.
        if (!offscreen_) offscreen_ = std::make_unique<render::OffscreenRenderer>();
        return offscreen_->render(control_->viewer(), out, width(), height());
    }
    const QImage shot = grabFramebuffer().convertToFormat(QImage::Format_RGBA8888);
    if (shot.isNull()) return false;
    out.width = shot.width();
    out.height = shot.height();
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * size_t(out.width) * 4, shot.constScanLine(y), size_t(out.width) * 4);
    return true;
}

QWidget* CreateSceneViewWidget(scene::SceneViewer& control, QWidget* parent) {
    if (!PlatformHasGlWindows()) {
        auto* w = new PanelWidget(parent);
        w->setObjectName(Q(control.name()));
        w->setFocusPolicy(Qt::StrongFocus);
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        const scene::Color& bg = control.viewer().backgroundColor;
        p.setColor(QPalette::Window, QColor::fromRgbF(bg.r, bg.g, bg.b));
        w->setPalette(p);
        new SceneViewBinding(control, w, nullptr);
        return w;
    }
    auto* w = new SceneViewWidget(control, parent);
    w->setObjectName(Q(control.name()));
    new SceneViewBinding(control, w, w);
    return w;
}

} // namespace qv::qtfe
