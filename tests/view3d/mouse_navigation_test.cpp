// Mouse navigation: a left drag orbits the camera by 0.7 degrees a pixel, the pitch stays off the vertical, right
// or Shift + left drags pan the model root, other drags do nothing, and the wheel zooms by 1.1^(delta / 100) with
// its reversal and the underlay offset it sets.
#include "view3d/navigation.h"

#include <cmath>
#include <numbers>

#include "forms/driedopties.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;
using scene::Vec3;

double Graden(double rad) {
    return rad * 180.0 / std::numbers::pi;
}

class MouseNavigation : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Kijk({0, 0, 10}, {0, 0, 0});
    }
    static Vec3 Oog() { return v().GLCamera1.eye(); }
    // Drags from (x0, y0) by (dx, dy) pixels in one move with the given buttons and keys held.
    static void Sleep(int x0, int y0, int dx, int dy, ui::ShiftState s) {
        Druk(x0, y0);
        Beweeg(x0 + dx, y0 + dy, s);
    }
};

TEST_F(MouseNavigation, TenPixelsOfLeftDragTurnOrPitchBySevenDegrees) {
    // 10 px to the right: a turn of -7 degrees about the vertical takes the eye from +Z towards -X.
    Sleep(100, 50, 10, 0, ui::ssLeft);
    EXPECT_NEAR(Graden(std::atan2(Oog().x, Oog().z)), -7.0, 1e-6);
    EXPECT_NEAR(Oog().y, 0.0, 1e-9);
    EXPECT_NEAR(v().GLCamera1.distanceToTarget(), 10.0, 1e-9);
    // Back to the start, then 10 px down: a pitch of -7 degrees raises the camera.
    Kijk({0, 0, 10}, {0, 0, 0});
    Sleep(100, 50, 0, 10, ui::ssLeft);
    EXPECT_NEAR(Graden(std::asin(Oog().y / 10.0)), 7.0, 1e-6);
}

TEST_F(MouseNavigation, NoOrbitWhileAnUnderlayIsScaled) {
    schalingactief = true;
    Sleep(100, 50, 10, 10, ui::ssLeft);
    schalingactief = false;
    EXPECT_NEAR(Oog().x, 0.0, 1e-12);
    EXPECT_NEAR(Oog().z, 10.0, 1e-12);
}

TEST_F(MouseNavigation, PitchStopsShortOfStraightDown) {
    // Far more than 90 degrees of downward drag: the camera stops above the target without passing over it.
    for (int i = 0; i < 30; ++i)
        Sleep(100, 50, 0, 10, ui::ssLeft);
    const double hoekMetVerticaal = Graden(std::acos(Oog().y / v().GLCamera1.distanceToTarget()));
    EXPECT_NEAR(hoekMetVerticaal, PoolMarge, 1e-6);
    EXPECT_NEAR(Oog().x, 0.0, 1e-9);
    // Panning from up there still moves the model by a finite, non-zero step.
    const Vec3 voor = v().DummyCube1.position();
    Sleep(100, 50, 10, 10, ui::ssRight);
    const Vec3 na = v().DummyCube1.position();
    EXPECT_TRUE(std::isfinite(na.x) && std::isfinite(na.y) && std::isfinite(na.z));
    EXPECT_GT(scene::Length(na - voor), 1e-4);
}

TEST_F(MouseNavigation, RightAndShiftLeftPanAlikeOtherDragsDoNothing) {
    struct Geval {
        ui::ShiftState shift;
        bool schuift;
    };
    const Geval gevallen[] = {{ui::ssRight, true},
                              {ui::ssShift | ui::ssLeft, true},
                              {ui::ssCtrl | ui::ssLeft, false},
                              {ui::ssMiddle, false},
                              {0, false}};
    Vec3 eerste{};
    for (const Geval& g : gevallen) {
        Kijk({0, 0, 10}, {0, 0, 0});
        Sleep(100, 50, 10, -4, g.shift);
        const Vec3 p = v().DummyCube1.position();
        // The camera never moves when panning; only the model root does.
        EXPECT_NEAR(Oog().z, 10.0, 1e-12);
        if (!g.schuift) {
            EXPECT_NEAR(scene::Length(p), 0.0, 1e-12) << g.shift;
            continue;
        }
        // d = 10: the horizontal part is -0.003 * |R| * dX / d^0.6 along R = T x Up = (0,0,-10) x (0,1,0).
        const double x = -0.003 * 10.0 * 10.0 / std::pow(10.0, 0.6);
        EXPECT_NEAR(p.x, -x, 1e-5);
        // The vertical part: 0.001 * |T|^2 * dY / d along R x T = up, with dY = 4 pixels upwards on screen.
        EXPECT_NEAR(p.y, 0.001 * 100.0 * 4.0 / 10.0, 1e-5);
        if (eerste == Vec3{})
            eerste = p;
        else
            EXPECT_NEAR(scene::Length(p - eerste), 0.0, 1e-9);
    }
}

TEST_F(MouseNavigation, WheelZoomsByItsFactorAndReverses) {
    const double f = std::pow(1.1, 1.2);
    struct Geval {
        int delta;
        bool omkeren;
        double factor;
    };
    for (const Geval g : {Geval{120, false, f}, Geval{120, true, 1 / f}, Geval{-120, false, 1 / f}}) {
        Kijk({0, 0, 10}, {0, 0, 0});
        v().GLCamera1.setFocalLength(125.0);
        v().GLCamera1.setSceneScale(1.0);
        drieD_opties->cb_scrollreverse.setChecked(g.omkeren);
        ui::MouseWheelEvent e{g.delta, 0, 100, 50, false};
        // The viewer leaves the wheel to the window.
        EXPECT_TRUE(v().GLSceneViewer1.mouseWheel(e));
        const double d = v().GLCamera1.distanceToTarget();
        EXPECT_NEAR(d, 10.0 * g.factor, 1e-9);
        EXPECT_NEAR(v().GLCamera1.focalLength(), 35.0 * d, 1e-9);
        // Focal length times scene scale is what sizes the picture: the zoom changes only the distance.
        EXPECT_NEAR(v().GLCamera1.focalLength() * v().GLCamera1.sceneScale(), 125.0, 1e-9);
    }
    drieD_opties->cb_scrollreverse.setChecked(false);
}

TEST_F(MouseNavigation, UnderlayOffsetFollowsTheDistance) {
    EXPECT_NEAR(ZoomStap(5.0), 0.005, 1e-15);
    EXPECT_EQ(ZoomStap(20.0), 0.01);
    EXPECT_EQ(ZoomStap(10.0), 0.01);
    Kijk({0, 0, 5.0 / std::pow(1.1, 1.2)}, {0, 0, 0});
    ui::MouseWheelEvent e{120, 0, 0, 0, false};
    v().FormMouseWheel(e);
    EXPECT_TRUE(e.handled);
    EXPECT_NEAR(zoomstap, 0.005, 1e-12);
}

} // namespace
