// The headless scene graph: children by index, placement and world transforms, change tracking of shapes,
// materials, the camera's orbit and zoom, and the viewer's projection between pixels and world points.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/scene.h"

namespace qvtest {
namespace {

using namespace qv::scene;

// Positions compared to 1e-9 scene units: exact arithmetic up to rounding.
constexpr double kTol = 1e-9;

void ExpectVec(const Vec3& a, const Vec3& b, double tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(SceneGraph, ChildrenKeepTheirIndexAndAnInvisibleParentHidesNothingOfTheirState) {
    Scene s;
    Group& root = s.root();
    Group& c = root.addNew<Group>();
    Polygon& p0 = c.addNew<Polygon>();
    Lines& l1 = c.addNew<Lines>();
    Cone& k2 = c.addNew<Cone>();
    EXPECT_EQ(c.childCount(), 3);
    EXPECT_EQ(&c.child(1), &l1);
    EXPECT_EQ(k2.index(), 2);
    EXPECT_EQ(p0.parent(), &c);
    EXPECT_EQ(c.child(2).kind(), NodeKind::Cone);
    c.setVisible(false);
    EXPECT_TRUE(l1.visible());
    c.deleteChildren();
    EXPECT_EQ(c.childCount(), 0);
}

TEST(SceneGraph, WorldTransformCombinesParentScaleAndPositionWithTheChildsAxes) {
    Scene s;
    Group& model = s.root().addNew<Group>();
    model.setScale(0.25);
    model.setPosition({1, 2, 3});
    Polygon& p = model.addNew<Polygon>();
    p.setPosition({4, 0, 0});
    // Direction along +X, up +Y: the local Z axis points along world X, local X along world -Z.
    p.setDirection({1, 0, 0});
    ExpectVec(p.right(), {0, 0, -1});
    ExpectVec(p.worldMatrix().transformPoint({0, 0, 2}), Vec3{1, 2, 3} + Vec3{4 + 2, 0, 0} * 0.25);
    ExpectVec(p.absolutePosition(), {2, 2, 3});
    const Mat4 m = p.worldMatrix();
    ExpectVec(m.inverseAffine().transformPoint(m.transformPoint({0.3, -7, 2})), {0.3, -7, 2});
}

TEST(SceneGraph, PitchTurnAndRollAnglesTurnByTheirDifference) {
    Group g;
    g.setPitchAngle(90);
    ExpectVec(g.direction(), {0, -1, 0}); // pitch about +X: the forward axis goes down
    ExpectVec(g.up(), {0, 0, 1});
    g.setPitchAngle(90); // the same angle again: no further turn
    ExpectVec(g.direction(), {0, -1, 0});
    g.setPitchAngle(0);
    ExpectVec(g.direction(), {0, 0, 1});
    g.setRollAngle(90);
    ExpectVec(g.up(), {-1, 0, 0});
    ExpectVec(g.direction(), {0, 0, 1});
}

TEST(SceneGraph, ShapeRevisionChangesOnlyWhenTheShapeChanges) {
    Polygon p;
    p.setNodeCount(3);
    const auto shape = p.shapeRevision();
    const auto rev = p.revision();
    const auto global = Node::changeCount();
    p.setNode(1, {0, 0, 0}); // unchanged value
    p.setVisible(true);
    EXPECT_EQ(p.shapeRevision(), shape);
    EXPECT_EQ(p.revision(), rev);
    EXPECT_EQ(Node::changeCount(), global);
    p.setVisible(false);
    EXPECT_EQ(p.shapeRevision(), shape); // visibility is no shape change
    EXPECT_GT(p.revision(), rev);
    p.setNode(1, {1, 0, 0});
    EXPECT_GT(p.shapeRevision(), shape);
    EXPECT_GT(Node::changeCount(), global);
    // Nodes are kept at the front and appended at the origin.
    p.setNodeCount(5);
    ExpectVec(p.node(1), {1, 0, 0});
    ExpectVec(p.node(4), {0, 0, 0});
    p.setNodeCount(2);
    EXPECT_EQ(p.nodeCount(), 2);
    p.setHoles({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    EXPECT_EQ(p.holes().size(), 1u);
}

// The change signal calls its listeners once at the first change after arming, never while disarmed, and a
// removed listener no more.
TEST(SceneGraph, ChangeSignalCallsOnceAfterEachArming) {
    Group g;
    int calls = 0;
    const int id = Node::addChangeListener([&] { ++calls; });
    g.setPosition({5, 0, 0}); // not armed yet
    EXPECT_EQ(calls, 0);
    Node::armChangeSignal();
    g.setPosition({5, 0, 0}); // unchanged value: no change, no call
    EXPECT_EQ(calls, 0);
    g.setPosition({1, 0, 0});
    g.setPosition({2, 0, 0});
    g.addNew<Group>();
    EXPECT_EQ(calls, 1);
    Node::armChangeSignal();
    g.setPosition({3, 0, 0});
    EXPECT_EQ(calls, 2);
    Node::removeChangeListener(id);
    Node::armChangeSignal();
    g.setPosition({4, 0, 0});
    EXPECT_EQ(calls, 2);
}

TEST(SceneGraph, MaterialFlatColourIsTheEmissionWithTheDiffuseAlpha) {
    Polygon p;
    p.editMaterial([](Material& m) {
        m.front.emission = {0.5f, 0.25f, 0.125f, 1.0f};
        m.front.diffuse.a = 0.5f;
    });
    const Color c = p.material().flatColor();
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_TRUE(p.material().transparent());
    EXPECT_EQ(p.material().flatColor(false), c); // without a separate back the back shows the front
}

TEST(SceneGraph, LinesConesTextsPlanesAndArrowKeepTheirProperties) {
    Lines l;
    l.setLineColor({1, 0, 0, 1});
    l.setLineWidth(5);
    l.setLinePattern(0x00FF);
    EXPECT_FALSE(l.showNodes());
    EXPECT_EQ(l.linePattern(), 0x00FF);
    Cone k;
    k.setBottomRadius(0.3);
    k.setHeight(2);
    EXPECT_DOUBLE_EQ(k.bottomRadius(), 0.3);
    SpaceText t;
    const auto shape = t.shapeRevision();
    t.setText("K1");
    EXPECT_GT(t.shapeRevision(), shape);
    HudText h;
    h.setPixelPosition(5, 10);
    EXPECT_DOUBLE_EQ(h.y(), 10);
    Plane pl;
    auto picture = std::make_shared<Image>();
    picture->width = 2;
    picture->height = 1;
    picture->rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    const auto before = pl.shapeRevision();
    pl.setTexture(picture);
    EXPECT_GT(pl.shapeRevision(), before);
    EXPECT_EQ(pl.texture()->pixel(1, 0)[1], 255);
    ArrowLine a;
    a.setTopArrowHeadRadius(0.4);
    EXPECT_DOUBLE_EQ(a.topArrowHeadRadius(), 0.4);
}

// A camera 10 units in front of its target at the origin, looking along -Z.
struct CameraScene {
    Scene s;
    Group& target = s.root().addNew<Group>();
    Camera& cam = s.root().addNew<Camera>();
    Viewer v;
    CameraScene() {
        cam.setTarget(&target);
        cam.setPosition({0, 0, 10});
        cam.setFocalLength(500);
        cam.setSceneScale(0.25);
        v.scene = &s;
        v.camera = &cam;
        v.setSize(800, 600);
    }
};

TEST(SceneGraph, OrbitingTwiceByMinus45DegreesLooksStraightDownWithNorthUp) {
    CameraScene c;
    c.cam.moveAroundTarget(-45, 0);
    ExpectVec(c.cam.eye(), {0, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0)});
    c.cam.moveAroundTarget(-45, 0);
    ExpectVec(c.cam.eye(), {0, 10, 0});
    ExpectVec(c.cam.viewDirection(), {0, -1, 0});
    ExpectVec(c.cam.viewUp(), {0, 0, -1});
    EXPECT_NEAR(c.cam.distanceToTarget(), 10, kTol);
    c.cam.moveAroundTarget(0, 90); // a turn about the view's up axis keeps the distance
    EXPECT_NEAR(c.cam.distanceToTarget(), 10, kTol);
    ExpectVec(c.cam.viewDirection(), {0, -1, 0});
}

TEST(SceneGraph, AdjustDistanceToTargetMovesOnlyTheCamera) {
    CameraScene c;
    c.cam.adjustDistanceToTarget(std::pow(1.1, 1.2));
    EXPECT_NEAR(c.cam.distanceToTarget(), 10 * std::pow(1.1, 1.2), kTol);
    ExpectVec(c.target.position(), {0, 0, 0});
    ExpectVec(c.cam.viewDirection(), {0, 0, -1});
}

TEST(SceneGraph, ScreenToWorldAndWorldToScreenAreInverse) {
    CameraScene c;
    double x = 0, y = 0;
    ASSERT_TRUE(c.v.worldToScreen({0, 0, 0}, x, y));
    EXPECT_NEAR(x, 400, 1e-6); // the target lies in the middle of the viewport
    EXPECT_NEAR(y, 300, 1e-6);
    // Up in the world is up on the screen (smaller y); right is right.
    ASSERT_TRUE(c.v.worldToScreen({1, 1, 0}, x, y));
    EXPECT_GT(x, 400);
    EXPECT_LT(y, 300);
    const Vec3 p = c.v.screenToWorld(123, 456);
    EXPECT_NEAR(p.z, 10 - c.cam.nearPlane(), 1e-9); // on the near plane
    ASSERT_TRUE(c.v.worldToScreen(p, x, y));
    EXPECT_NEAR(x, 123, 1e-6);
    EXPECT_NEAR(y, 456, 1e-6);
    EXPECT_FALSE(c.v.worldToScreen({0, 0, 20}, x, y)); // behind the camera
}

TEST(SceneGraph, FocalLengthTimesSceneScaleSetsThePictureSize) {
    CameraScene c;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    c.v.worldToScreen({1, 0, 0}, x1, y1);
    c.cam.setSceneScale(0.5);
    c.v.worldToScreen({1, 0, 0}, x2, y2);
    EXPECT_NEAR(x2 - 400, 2 * (x1 - 400), 1e-6);
    // 125 / (500 * 0.25) = 1: across the 800 pixels the view spans half-tangent 62.5 / 125 = 0.5, so at distance 10
    // one unit is 400 / (0.5 * 10) = 80 pixels.
    EXPECT_NEAR(x1 - 400, 80, 1e-6);
}

TEST(SceneGraph, ViewerRunsRenderCallbacksAndSnapshotNeedsARenderer) {
    Viewer v;
    int voor = 0, na = 0;
    v.beforeRender = [&] { ++voor; };
    v.afterRender = [&] { ++na; };
    v.notifyBeforeRender();
    v.notifyAfterRender();
    EXPECT_EQ(voor + na, 2);
    EXPECT_EQ(v.framesRendered(), 1u);
    Image img;
    img.width = 3;
    EXPECT_FALSE(v.snapshot(img));
    EXPECT_TRUE(img.empty());
    v.snapshotProvider = [](Image& out) {
        out.width = 2;
        out.height = 2;
        out.rgba.assign(16, 7);
        return true;
    };
    ASSERT_TRUE(v.snapshot(img));
    EXPECT_EQ(img.pixel(1, 1)[0], 7);
}

TEST(SceneGraph, ViewerControlFollowsItsSizeAndColour) {
    SceneViewer c;
    c.setBounds(0, 0, 640, 480);
    EXPECT_EQ(c.viewer().width(), 640);
    EXPECT_EQ(c.viewer().height(), 480);
    int verzoeken = 0;
    c.viewer().onInvalidate = [&] { ++verzoeken; };
    c.setColor(qv::ui::RGB(0, 128, 128));
    EXPECT_EQ(c.viewer().backgroundColor, (Color{0.0f, 128 / 255.0f, 128 / 255.0f, 1.0f}));
    EXPECT_EQ(verzoeken, 1);
}

} // namespace
} // namespace qvtest
