// Mouse navigation: the orbit and pan of a drag, the wheel zoom, and the closing steps of the pointer-move handler
// and the wheel handler of the 3D window.
#include "view3d/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forms/driedopties.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/scene/camera.h"

namespace qv {

namespace {

double GradenNavigation(double rad) {
    return rad * 180.0 / std::numbers::pi;
}

} // namespace

Sleepactie SleepactieVan(ui::ShiftState shift) {
    const ui::ShiftState relevant =
        shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl | ui::ssLeft | ui::ssRight | ui::ssMiddle);
    if (relevant == ui::ssLeft) return Sleepactie::Draaien;
    if (relevant == (ui::ssShift | ui::ssLeft) || relevant == ui::ssRight) return Sleepactie::Schuiven;
    return Sleepactie::Geen;
}

void DraaiCamera(scene::Camera& camera, int dX, int dY) {
    if (camera.target() == nullptr) return;
    double pitch = dY * GradenPerPixel;
    const double turn = dX * GradenPerPixel;
    // Angle between the camera's offset from the target and straight up; a negative pitch raises the camera and so
    // makes the angle smaller. Keep it within [PoolMarge, 180 - PoolMarge].
    const scene::Vec3 v = camera.eye() - camera.target()->absolutePosition();
    const double lengte = scene::Length(v);
    if (lengte > 0.0) {
        const double hoek = GradenNavigation(std::acos(std::clamp(v.y / lengte, -1.0, 1.0)));
        const double nieuw = std::clamp(hoek + pitch, PoolMarge, 180.0 - PoolMarge);
        pitch = nieuw - hoek;
    }
    camera.moveAroundTarget(pitch, turn);
}

void SchuifModel(const scene::Camera& camera, scene::Group& modelwortel, int dX, int dY) {
    if (camera.target() == nullptr) return;
    const scene::Vec3 p = camera.eye();
    const scene::Vec3 g = camera.target()->absolutePosition();
    const scene::Vec3 up = camera.viewUp();
    const scene::Vec3 t = g - p;
    const double d = camera.distanceToTarget();
    const double lt = scene::Length(t), lu = scene::Length(up);
    if (!(d > 1e-12) || !(lt > 0.0) || !(lu > 0.0)) return;
    const double cosinus = std::clamp(scene::Dot(t, up) / (lt * lu), -1.0, 1.0);
    const float s = std::sqrt(static_cast<float>(1.0 - std::abs(cosinus)));
    // Looking along the up direction there is no sideways direction to move in.
    if (!(s > 1e-6f)) return;
    const scene::Vec3 r = scene::Cross(t, up);
    const scene::Vec3 v = scene::Cross(r, t) * 0.001;
    const scene::Vec3 verticaal = v * (dY / (d * s));
    const scene::Vec3 horizontaal = r * (dX / std::pow(d, 0.6) * (-0.003 / s));
    const scene::Vec3 stap = verticaal + horizontaal;
    // Single precision, as the model root's position is kept on screen.
    modelwortel.translate({static_cast<float>(stap.x), static_cast<float>(stap.y), static_cast<float>(stap.z)});
}

double ZoomCamera(scene::Camera& camera, int delta, bool omkeren) {
    if (omkeren) delta = -delta;
    const double f0 = camera.focalLength();
    camera.adjustDistanceToTarget(PowerSafe(1.1, delta / 100.0));
    const double d = camera.distanceToTarget();
    const double f = 35.0 * d;
    if (f > 0.0 && std::isfinite(f)) {
        camera.setFocalLength(f);
        camera.setSceneScale(camera.sceneScale() * f0 / f);
    }
    return d;
}

double ZoomStap(double afstand) {
    return afstand / 1000.0 < 0.01 ? afstand / 1000.0 : 0.01;
}

void NavigeerNaBeweging(Tvisualform& v, const ui::MouseEvent& e) {
    const int dX = v.mdx - e.x;
    const int dY = v.mdy - e.y;
    v.mdx = e.x;
    v.mdy = e.y;
    switch (SleepactieVan(e.shift)) {
    case Sleepactie::Draaien:
        if (!schalingactief) DraaiCamera(v.GLCamera1, dX, dY);
        break;
    case Sleepactie::Schuiven:
        SchuifModel(v.GLCamera1, v.DummyCube1, dX, dY);
        break;
    case Sleepactie::Geen:
        break;
    }
}

void Tvisualform::FormMouseWheel(ui::MouseWheelEvent& e) {
    const bool omkeren = drieD_opties != nullptr && drieD_opties->cb_scrollreverse.checked();
    const double d = ZoomCamera(GLCamera1, e.delta, omkeren);
    e.handled = true;
    zoomstap = ZoomStap(d);
    GLSceneViewer1.viewer().invalidate();
}

} // namespace qv
