// The OpenGL renderer under a display: scenes built here are drawn off screen and the pixels read back (colours of
// faces, holes, layers a millimetre apart, blending farthest first, lines, solids, textures, head-up text); the
// geometry is triangulated once per change; the 3D window's viewer widget draws and gives a snapshot of what it
// shows. Pictures are kept as test artefacts (screenshots/scene_*.png in the test folder).
#include "app/createforms.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/render/offscreen.h"
#include "platform/scene/scene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace qv;
using scene::Color;
using scene::Vec3;

namespace {

// Colour channels come back as bytes: one step of rounding either way.
constexpr int kByteTolerance = 2;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const scene::Image& img, double x, double y) {
    const int px = std::clamp(int(std::lround(x)), 0, img.width - 1);
    const int py = std::clamp(int(std::lround(y)), 0, img.height - 1);
    const std::uint8_t* p = img.pixel(px, py);
    return {p[0], p[1], p[2]};
}

Rgb Bytes(const Color& c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tol = kByteTolerance) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b << "), wanted ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

void Save(const scene::Image& img, const std::string& name) {
    QDir().mkpath("screenshots");
    QImage q(img.rgba.data(), img.width, img.height, img.width * 4, QImage::Format_RGBA8888);
    EXPECT_TRUE(q.save(QString::fromStdString("screenshots/" + name + ".png")));
}

void Paint(scene::Node& n, const Color& c) {
    n.editMaterial([&](scene::Material& m) {
        m.front.emission = c;
        m.front.diffuse.a = c.a;
    });
}

// A scene with a camera 10 units in front of the origin looking at it, over a white background.
class SceneDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        target = &sc.root().addNew<scene::Group>();
        camera = &sc.root().addNew<scene::Camera>();
        camera->setTarget(target);
        camera->setPosition({0, 0, 10});
        camera->setFocalLength(125);
        camera->setDepthOfView(500);
        camera->pointAtTarget();
        viewer.scene = &sc;
        viewer.camera = camera;
        viewer.backgroundColor = kBackground;
        viewer.setSize(320, 240);
    }

    scene::Image Draw() {
        scene::Image img;
        EXPECT_TRUE(offscreen.render(viewer, img));
        EXPECT_EQ(img.width, viewer.width());
        EXPECT_EQ(img.height, viewer.height());
        return img;
    }

    // The pixel where a world point appears.
    Rgb At(const scene::Image& img, const Vec3& world) {
        double x = 0, y = 0;
        EXPECT_TRUE(viewer.worldToScreen(world, x, y));
        return PixelAt(img, x, y);
    }

    static constexpr Color kBackground{1, 1, 1, 1};
    scene::Scene sc;
    scene::Group* target = nullptr;
    scene::Camera* camera = nullptr;
    scene::Viewer viewer;
    render::OffscreenRenderer offscreen;
};

scene::Polygon& Rect(scene::Node& parent, double x0, double y0, double x1, double y1, double z, const Color& c) {
    auto& p = parent.addNew<scene::Polygon>();
    p.setNodes({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    Paint(p, c);
    return p;
}

TEST_F(SceneDrawing, NonConvexPolygonWithABridgedHoleShowsItsColourAndTheBackgroundInItsHole) {
    // An L of 4 x 4 with a 1 x 1 hole joined from the outline corner (0, 0).
    auto& p = sc.root().addNew<scene::Polygon>();
    p.setNodes({{0, 0, 0},
                {0.5, 0.5, 0},
                {0.5, 1.5, 0},
                {1.5, 1.5, 0},
                {1.5, 0.5, 0},
                {0.5, 0.5, 0},
                {0, 0, 0},
                {4, 0, 0},
                {4, 2, 0},
                {2, 2, 0},
                {2, 4, 0},
                {0, 4, 0}});
    const Color red{0.8f, 0.1f, 0.1f, 1};
    Paint(p, red);
    target->setPosition({2, 2, 0});
    camera->setPosition({2, 2, 10});
    const scene::Image img = Draw();
    Save(img, "scene_polygon");
    EXPECT_TRUE(Near(At(img, {3, 1, 0}), Bytes(red)));         // in the L's foot
    EXPECT_TRUE(Near(At(img, {1, 3, 0}), Bytes(red)));         // in its upright
    EXPECT_TRUE(Near(At(img, {1, 1, 0}), Bytes(kBackground))); // in the hole
    EXPECT_TRUE(Near(At(img, {3, 3, 0}), Bytes(kBackground))); // in the L's notch
    EXPECT_TRUE(Near(PixelAt(img, 0, 0), Bytes(kBackground)));
}

// A facade 400 m wide of a model 1 km across (scaled by 0.005, as the centring scales such a model) with its back
// face 0.01 m behind it, seen from 10 units away on either side: each side shows its own face, not the other one
// through it.
TEST_F(SceneDrawing, FacesAMillimetreLayerApartInAScaledModelKeepTheirOrder) {
    auto& model = sc.root().addNew<scene::Group>();
    const double s = 0.005;
    model.setScale(s);
    const Color front{0.35f, 0.35f, 0.35f, 1}, back{0.52f, 0.37f, 0.26f, 1};
    Rect(model, -200, 0, 200, 100, 0, front);
    Rect(model, -200, 0, 200, 100, -0.01, back);
    target->setPosition({0, 50 * s, 0});
    struct View {
        Vec3 eye;
        Color seen;
        const char* name;
    };
    for (const View& v : {View{{0, 50 * s, 10}, front, "front"}, View{{0, 50 * s, -10}, back, "back"},
                          View{{5, 6, 6}, front, "front, from above at an angle"},
                          View{{-5, 6, -6}, back, "back, from above at an angle"}}) {
        camera->setPosition(v.eye);
        camera->pointAtTarget();
        const scene::Image img = Draw();
        Save(img, std::string("scene_layers_") + (v.seen == front ? "front" : "back"));
        for (double x : {-150.0, -50.0, 0.0, 60.0, 180.0})
            for (double y : {10.0, 50.0, 90.0})
                EXPECT_TRUE(Near(At(img, {x * s, y * s, 0}), Bytes(v.seen))) << v.name << " at " << x << ", " << y;
    }
}

// Transparent faces are put in the tree nearest first; drawn farthest first, each blends over what lies behind.
TEST_F(SceneDrawing, TransparentFacesBlendFarthestFirst) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f}, green{0, 1, 0, 0.5f};
    Rect(sc.root(), -1, -1, 1, 1, 2, green);
    Rect(sc.root(), -1, -1, 1, 1, 1, blue);
    Rect(sc.root(), -1, -1, 1, 1, 0, red);
    const scene::Image img = Draw();
    Save(img, "scene_blending");
    // Blue over red gives (0.5, 0, 0.5); green over that (0.25, 0.5, 0.25).
    EXPECT_TRUE(Near(At(img, {0, 0, 2}), {64, 128, 64}, 3));
}

TEST_F(SceneDrawing, LinesHaveTheirColourWidthAndStipple) {
    auto& wide = sc.root().addNew<scene::Lines>();
    wide.setNodes({{-2, 0.5, 0}, {2, 0.5, 0}});
    wide.setLineColor({0, 0, 0, 1});
    wide.setLineWidth(5);
    auto& dashed = sc.root().addNew<scene::Lines>();
    dashed.setNodes({{-2, -0.5, 0}, {2, -0.5, 0}});
    dashed.setLineColor({0, 0, 1, 1});
    dashed.setLineWidth(1);
    dashed.setLinePattern(0x00FF); // 8 pixels on, 8 off
    const scene::Image img = Draw();
    Save(img, "scene_lines");
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(viewer.worldToScreen({-1, 0.5, 0}, x0, y0));
    // Width 5: black a pixel above and below the line's centre (a line of width 1 covers one row), white well
    // beyond.
    EXPECT_TRUE(Near(PixelAt(img, x0, y0 - 1), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(img, x0, y0 + 1), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(img, x0, y0 - 6), Bytes(kBackground)));
    ASSERT_TRUE(viewer.worldToScreen({-1, -0.5, 0}, x0, y0));
    ASSERT_TRUE(viewer.worldToScreen({1, -0.5, 0}, x1, y1));
    int on = 0, off = 0;
    for (int x = int(x0); x < int(x1); ++x) {
        // The one-pixel line lands on one of the two rows next to its centre.
        const Rgb a = PixelAt(img, x, std::floor(y0)), b = PixelAt(img, x, std::ceil(y0));
        if (Near(a, {0, 0, 255}) || Near(b, {0, 0, 255}))
            ++on;
        else if (Near(a, Bytes(kBackground)) && Near(b, Bytes(kBackground)))
            ++off;
    }
    EXPECT_GT(on, 20);
    EXPECT_GT(off, 20);
}

TEST_F(SceneDrawing, SolidsFacingTheEyeShowTheirColourAndTexturedPlanesTheirPictureUpright) {
    auto& ball = sc.root().addNew<scene::Sphere>();
    ball.setRadius(0.8);
    ball.setSlices(32);
    ball.setPosition({-1.5, 0, 0});
    const Color orange{1, 0.5f, 0, 1};
    Paint(ball, orange);
    auto& cone = sc.root().addNew<scene::Cone>();
    cone.setPosition({0, 0, 0});
    Paint(cone, {0, 0.5f, 0, 1});
    auto& plane = sc.root().addNew<scene::Plane>();
    plane.setPosition({1.5, 0, 0});
    plane.setWidth(1.6);
    plane.setHeight(1.6);
    auto pic = std::make_shared<scene::Image>();
    pic->width = 2;
    pic->height = 2;
    // Top row red, green; bottom row blue, white.
    pic->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    plane.setTexture(pic);
    const scene::Image img = Draw();
    Save(img, "scene_solids");
    EXPECT_TRUE(Near(At(img, {-1.5, 0, 0.8}), Bytes(orange), 4));
    EXPECT_TRUE(Near(At(img, {1.5 - 0.6, 0.6, 0}), {255, 0, 0}, 4));
    EXPECT_TRUE(Near(At(img, {1.5 + 0.6, 0.6, 0}), {0, 255, 0}, 4));
    EXPECT_TRUE(Near(At(img, {1.5 - 0.6, -0.6, 0}), {0, 0, 255}, 4));
    // The cone's side is shaded but keeps its hue: green, neither background nor black.
    const Rgb c = At(img, {0, -0.2, 0.2});
    EXPECT_EQ(c.r, 0);
    EXPECT_GT(c.g, 40);
    EXPECT_EQ(c.b, 0);
}

TEST_F(SceneDrawing, TextsInSpaceAndOnTheScreenLeaveInkWhereTheyStand) {
    auto& name = sc.root().addNew<scene::SpaceText>();
    name.setText("HH");
    name.setScale(0.5);
    name.setPosition({-1, 0.5, 0});
    auto& hud = sc.root().addNew<scene::HudText>();
    hud.setText("MMMM");
    hud.setFontSize(14);
    hud.setPixelPosition(10, 200);
    hud.setColor({1, 0, 0, 1});
    const scene::Image img = Draw();
    Save(img, "scene_texts");
    auto count = [&](int x0, int y0, int x1, int y1, Rgb want) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Near(PixelAt(img, x, y), want, 40) ? 1 : 0;
        return n;
    };
    double x = 0, y = 0, xe = 0, ye = 0;
    ASSERT_TRUE(viewer.worldToScreen({-1, 0.5, 0}, x, y));     // start of the baseline
    ASSERT_TRUE(viewer.worldToScreen({-0.5, 1.0, 0}, xe, ye)); // 1 x 1 text units up and along
    EXPECT_GT(count(int(x), int(ye), int(xe), int(y), {0, 0, 0}), 20);
    EXPECT_EQ(count(int(x), int(y) + 4, int(xe), int(y) + 20, {0, 0, 0}), 0); // nothing below the baseline
    EXPECT_GT(count(10, 200, 80, 220, {255, 0, 0}), 20);
    EXPECT_EQ(count(10, 170, 80, 198, {255, 0, 0}), 0);
}

TEST_F(SceneDrawing, GeometryIsTriangulatedOncePerChangeAndNotPerFrame) {
    auto& a = Rect(sc.root(), -1, -1, 0, 0, 0, {1, 0, 0, 1});
    Rect(sc.root(), 0, 0, 1, 1, 0, {0, 1, 0, 1});
    auto& t = sc.root().addNew<scene::SpaceText>();
    t.setText("A");
    Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 3);
    EXPECT_EQ(offscreen.renderer().stats().textures, 1);
    Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 0);
    EXPECT_EQ(offscreen.renderer().stats().textures, 0);
    // A colour or a move is no change of shape; new nodes are.
    Paint(a, {0, 0, 1, 1});
    a.setPosition({0.1, 0, 0});
    Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 0);
    a.setNode(0, {-1.5, -1, 0});
    const scene::Image img = Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 1);
    EXPECT_TRUE(Near(At(img, {-1.3 + 0.1, -0.9, 0}), {0, 0, 255}));
    // A node deleted and another made (perhaps at the same address) is drawn with its own shape.
    sc.root().deleteChildren();
    target = &sc.root().addNew<scene::Group>();
    camera = &sc.root().addNew<scene::Camera>();
    camera->setTarget(target);
    camera->setPosition({0, 0, 10});
    viewer.camera = camera;
    Rect(sc.root(), 0, 0, 1, 1, 0, {0, 1, 0, 1});
    Rect(sc.root(), -1, -1, 0, 0, 0, {1, 0, 1, 1});
    const scene::Image again = Draw();
    EXPECT_TRUE(Near(At(again, {-0.5, -0.5, 0}), {255, 0, 255}));
    EXPECT_TRUE(Near(At(again, {0.5, 0.5, 0}), {0, 255, 0}));
    EXPECT_TRUE(Near(At(again, {-0.5, 0.5, 0}), Bytes(kBackground)));
}

// A container of many faces and lines (as the pools of the 3D window are) is drawn as one: a change of one child
// shows at the next frame and triangulates that child only.
TEST_F(SceneDrawing, ManyChildrenOfOneContainerFollowEachChange) {
    auto& pool = sc.root().addNew<scene::Group>();
    pool.setScale(0.5);
    std::vector<scene::Polygon*> faces;
    for (int i = 0; i < 16; ++i) {
        const double x = (i % 4) * 2.0 - 4, y = (i / 4) * 2.0 - 4;
        faces.push_back(&Rect(pool, x, y, x + 1.5, y + 1.5, 0, {0.2f, 0.2f, 0.8f, 1}));
    }
    auto& outline = pool.addNew<scene::Lines>();
    outline.setNodes({{-4.25, -4.25, 0.01}, {3.75, -4.25, 0.01}});
    outline.setLineColor({0, 0, 0, 1});
    outline.setLineWidth(3);
    const Vec3 first{-3.25 * 0.5, -3.25 * 0.5, 0}, second{-1.25 * 0.5, -3.25 * 0.5, 0};
    scene::Image img = Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 17);
    EXPECT_TRUE(Near(At(img, first), {51, 51, 204}));
    EXPECT_TRUE(Near(At(img, {0, -4.25 * 0.5, 0}), {0, 0, 0}));
    img = Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 0);

    Paint(*faces[0], {1, 0, 0, 1});
    faces[1]->setVisible(false);
    img = Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 0);
    EXPECT_TRUE(Near(At(img, first), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, second), Bytes(kBackground)));

    faces[1]->setVisible(true);
    faces[1]->setNode(2, {-0.4, -2.4, 0});
    img = Draw();
    EXPECT_EQ(offscreen.renderer().stats().tessellated, 1);
    EXPECT_TRUE(Near(At(img, second), {51, 51, 204}));
    Save(img, "scene_container");
}

TEST_F(SceneDrawing, TheRenderHooksRunAroundEveryFrame) {
    std::string calls;
    viewer.beforeRender = [&] { calls += "b"; };
    viewer.afterRender = [&] { calls += "a"; };
    Draw();
    Draw();
    EXPECT_EQ(calls, "baba");
    EXPECT_EQ(viewer.framesRendered(), 2u);
}

// ---- the viewer widget in the 3D window

// The program's windows started on the demo model in the user data folder, as a user starts the program.
class SceneRendering : public qvtest::DemoProgramWindows {};

// The demo model after F7: the facade that faces the camera most squarely shows its front colour at the pixel its
// centre projects to, and the corner of the picture shows the viewer's background.
TEST_F(SceneRendering, TheDemoModelAfterF7ShowsAFacadeInItsColourOverTheBackground) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd->windowOf(*Form1), 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StringGrid0.cell(0, 1) == "S01"; }, 10000))
        << "the demo model was not opened";
    Form1->Button5Click();
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(nrgevels, 0);
    const scene::Viewer& viewer = visualform->GLSceneViewer1.viewer();
    const scene::Mat4 model = visualform->DummyCube1.worldMatrix();
    const Vec3 eye = visualform->GLCamera1.eye();
    int best = 0;
    double bestFacing = 0, bx = 0, by = 0;
    for (int i = 1; i <= nrgevels; ++i) {
        const Tgevel& g = gevels[i];
        const Vec3 centre =
            model.transformPoint({(g.a.X + g.b.X + g.c.X + g.d.X) / 4, (g.a.Y + g.b.Y + g.c.Y + g.d.Y) / 4,
                                  (g.a.Z + g.b.Z + g.c.Z + g.d.Z) / 4});
        const double facing =
            Dot(Normalized(eye - centre), Normalized(model.transformVector({g.normaal.X, g.normaal.Y, g.normaal.Z})));
        double x = 0, y = 0;
        if (!g.schilderen || g.selected || !viewer.worldToScreen(centre, x, y)) continue;
        if (x < 0 || y < 0 || x >= viewer.width() || y >= viewer.height() || facing <= bestFacing) continue;
        best = i, bestFacing = facing, bx = x, by = y;
    }
    ASSERT_GT(best, 0) << "no facade faces the camera";
    scene::Image shot;
    ASSERT_TRUE(visualform->GLSceneViewer1.viewer().snapshot(shot));
    Save(shot, "scene_demo");
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/visualform_demo.png"));
    const qreal ratio = view->devicePixelRatioF();
    // Facade front face (0.35, 0.35, 0.35).
    EXPECT_TRUE(Near(PixelAt(shot, bx * ratio, by * ratio), {89, 89, 89})) << "facade " << gevels[best].name;
    EXPECT_TRUE(Near(PixelAt(shot, 0, 0), Bytes(viewer.backgroundColor)));
    EXPECT_TRUE(Near(PixelAt(shot, shot.width - 1, 0), Bytes(viewer.backgroundColor)));
}

TEST_F(SceneRendering, TheThreeDWindowDrawsItsSceneAndGivesASnapshotOfWhatItShows) {
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr) << "the viewer has no OpenGL widget";
    EXPECT_GT(view->framesDrawn(), 0);
    // A face in the model root, facing the camera halfway between its target and the eye (in front of what stands
    // at the target).
    auto& face = visualform->DummyCube1.addNew<scene::Polygon>();
    const Vec3 eye = visualform->GLCamera1.eye();
    const Vec3 t = (visualform->DummyCube2.absolutePosition() + eye) * 0.5;
    const double d = Length(eye - t);
    const Vec3 toEye = Normalized(eye - t);
    Vec3 side = Cross(toEye, {0, 1, 0});
    if (Length(side) < 1e-6) side = Cross(toEye, {0, 0, 1});
    side = Normalized(side) * (0.1 * d);
    const Vec3 up = Normalized(Cross(side, toEye)) * (0.1 * d);
    const auto local = [&](const Vec3& w) { return visualform->DummyCube1.worldMatrix().inverse().transformPoint(w); };
    face.setNodes({local(t - side - up), local(t + side - up), local(t + side + up), local(t - side + up)});
    Paint(face, {1, 0, 1, 1});
    const int before = view->framesDrawn();
    // The widget notices the change and draws it without being asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > before; }, 10000));

    scene::Image shot;
    ASSERT_TRUE(visualform->GLSceneViewer1.viewer().snapshot(shot));
    Save(shot, "scene_viewer_widget");
    const qreal ratio = view->devicePixelRatioF();
    EXPECT_EQ(shot.width, int(view->width() * ratio));
    EXPECT_EQ(shot.height, int(view->height() * ratio));
    const Color bg = visualform->GLSceneViewer1.viewer().backgroundColor;
    EXPECT_TRUE(Near(PixelAt(shot, 0, 0), Bytes(bg)));
    double x = 0, y = 0;
    ASSERT_TRUE(visualform->GLSceneViewer1.viewer().worldToScreen(t, x, y));
    EXPECT_TRUE(Near(PixelAt(shot, x * ratio, y * ratio), {255, 0, 255}));
}

// "Model draaien" spins the model: the cadencer turns the camera and the widget draws every turn unasked.
TEST_F(SceneRendering, TheSpinningModelIsDrawnAsTheCameraTurns) {
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr);
    // The view turns about the target (seen from straight above, only the picture's axes turn).
    const Vec3 right = visualform->GLCamera1.viewRight();
    visualform->Button2.click();
    // However slowly the frames come, the camera turns and new frames show it; no count of frames in a time.
    const auto turned = [&] { return Length(visualform->GLCamera1.viewRight() - right) > 1e-3; };
    EXPECT_TRUE(QTest::qWaitFor(turned, 20000));
    const int atTurn = view->framesDrawn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > atTurn + 1; }, 20000));
    visualform->Button2.click();
}

} // namespace
