// Camera placement: "Centreer model" fits the model (or the underlay being placed) into the view, the centring on a
// facade or an opening, and the switch of the spinning model.
#include "view3d/cameracentre.h"

#include <algorithm>
#include <cmath>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

struct Box {
    double min[3] = {999.0, 999.0, 999.0};
    double max[3] = {-999.0, -999.0, -999.0};
    void widen(int as, double v) { VerbreedBereik(min[as], max[as], v); }
    // X and Z of all four corners: a facade along either plan axis widens the box by its whole length.
    void widenPlan(const Tgevel& g) {
        for (const TVectorj* p : {&g.a, &g.b, &g.c, &g.d}) {
            widen(0, p->X);
            widen(2, p->Z);
        }
    }
};

scene::Vec3 Maal(const TVectorj& v, const scene::Vec3& s) {
    return {v.X * s.x, v.Y * s.y, v.Z * s.z};
}

// Puts the camera `afstand` in front of the target along the scaled normal, looking at it upright, and moves the model
// so that punt + voor * normaal (scaled) lies on the target. The focal length then grows with the distance and the
// scene scale shrinks with it, so that the picture keeps its size. With `enkel` the camera's position is held at
// single precision, as the scenario view stores it.
void Plaats(const TVectorj& punt, const TVectorj& normaal, double afstand, double voor, bool enkel) {
    Tvisualform& v = *visualform;
    const scene::Vec3 t = v.DummyCube2.position();
    const scene::Vec3 p = v.DummyCube1.position();
    const scene::Vec3 S = v.DummyCube1.scale();
    const scene::Vec3 n = Maal(normaal, S);
    scene::Vec3 oog = t + n * afstand;
    if (enkel) oog = {static_cast<float>(oog.x), static_cast<float>(oog.y), static_cast<float>(oog.z)};
    v.GLCamera1.setPosition(oog);
    v.GLCamera1.setUp({0.0, 1.0, 0.0});
    v.GLCamera1.pointAtTarget();
    v.DummyCube1.translate((t - p) - Maal(punt, S) - n * voor);
    // A camera on its target (an opening without a normal) keeps its focal length: the ratio would divide by 0.
    const double f0 = v.GLCamera1.focalLength();
    const double f = 50.0 * v.GLCamera1.distanceToTarget();
    if (f > 0.0) {
        v.GLCamera1.setFocalLength(f);
        v.GLCamera1.setSceneScale(v.GLCamera1.sceneScale() * f0 / f);
    }
}

// Steps 2 to 7 of the centring on a facade or an opening: point of interest `punt` (model coordinates), seen along
// `normaal` from afstand, pitched down by pitch degrees.
void Centreer(const TVectorj& punt, const TVectorj& normaal, double afstand, double pitch) {
    Plaats(punt, normaal, afstand, 0.1, false);
    visualform->GLCamera1.moveAroundTarget(-pitch, 0.0);
}

} // namespace

void Tvisualform::btn_herstelpositieClick() {
    Box box;
    int n = 0;
    const int laatste = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= laatste; ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        if (!g.schilderen) continue;
        box.widenPlan(g);
        box.widen(1, g.a.Y);
        box.widen(1, g.c.Y);
        ++n;
    }
    if (n == 0 && laatste > 0) {
        for (int i = 1; i <= laatste; ++i) {
            const Tgevel& g = gevels[static_cast<size_t>(i)];
            box.widenPlan(g);
            box.widen(1, g.zichtnivomin);
            box.widen(1, g.zichtnivomax);
        }
    } else if (laatste <= 0) {
        box = Box{{-25.0, -10.0, -25.0}, {25.0, 10.0, 25.0}};
    }
    if (n > 0) modelgecentreerd = true;

    modelgrenzen = {box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]};
    modelmidden = {(box.min[0] + box.max[0]) / 2.0, (box.min[1] + box.max[1]) / 2.0, (box.min[2] + box.max[2]) / 2.0};
    double m = std::max({box.max[0] - box.min[0], box.max[1] - box.min[1], box.max[2] - box.min[2]});
    if (schalingactief) {
        modelmidden = {};
        const scene::Plane& vlak = onderleggerbestand.empty() ? plattegrond : gevelaanzicht;
        m = std::max({vlak.width(), vlak.height(), 10.0}) / 2.0;
    }
    // A model without extent (one point) is shown at the scale of a 10 m model.
    if (!(m > 1e-9)) m = 10.0;

    const double s = 5.0 / m;
    DummyCube1.setScale(s);
    DummyCube1.setPosition({0.0, 0.0, 0.0});

    ArrowLine1.setScale(25.0 * tekstschaal / m);
    ArrowLine1.setPitchAngle(noordhoek);
    ArrowLine1.setVisible(tekenopties.noordpijl);
    const scene::Vec3 pijl = ArrowLine1.position();
    ArrowLine1.setPosition({pijl.x, -5.0 * modelmidden.Y / m - 0.1, pijl.z});

    const scene::Vec3 midden{modelmidden.X * s, modelmidden.Y * s, modelmidden.Z * s};
    DummyCube2.setPosition(midden);
    // The camera starts level, looking along -Z at the target.
    GLCamera1.setPosition(midden + scene::Vec3{0.0, 0.0, 10.0});
    GLCamera1.setDirection({0.0, 0.0, -1.0});
    GLCamera1.setUp({0.0, 1.0, 0.0});
    GLCamera1.setFocalLength(50.0 * GLCamera1.distanceToTarget());
    GLCamera1.setSceneScale(0.25);

    // From 10 units away and 45 degrees up, the corners of a box whose largest side is 5 units lie within a tangent
    // of 0.387 to the sides and 0.354 up and down of the line of sight (0.333 from straight above). Every viewport
    // shows at least 0.5 and 0.375 (Viewer::projectionMatrix), so the whole model is in view in any window.
    GLCamera1.moveAroundTarget(-45.0, 0.0);
    if (n == 0 && !schalingactief) GLCamera1.moveAroundTarget(-45.0, 0.0);

    if (visible()) Edit1.setFocus();
    GLSceneViewer1.viewer().invalidate();
}

void CentreerOpGevel(int gevel, double afstand, double pitch) {
    if (visualform == nullptr || gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    Tgevel& g = gevels[static_cast<size_t>(gevel)];
    if (!g.schilderen) {
        g.onzichtbaar = false;
        gevelsverborgen = true;
    }
    const TVectorj punt{(g.a.X + g.d.X) / 2.0, g.zichtnivomin, (g.a.Z + g.d.Z) / 2.0};
    Centreer(punt, g.normaal, afstand, pitch);
    if (!voorkantzichtbaar) visualform->GLCamera1.moveAroundTarget(0.0, 180.0);
    visualform->GLSceneViewer1.viewer().invalidate();
}

void CentreerOpOpening(int opening, double afstand, double pitch) {
    if (visualform == nullptr || opening < 1 || opening >= static_cast<int>(openingen.size())) return;
    if (visualform->windowState() == ui::WindowState::Minimized) visualform->setWindowState(ui::WindowState::Maximized);
    const TOpening& o = openingen[static_cast<size_t>(opening)];
    int g = o.g_index;
    if (o.dakopening) {
        g = 0;
        const int b = o.DakopeningB_index;
        if (b >= 1 && b < static_cast<int>(brandruimtes.size())) {
            const Tbrandruimte& r = brandruimtes[static_cast<size_t>(b)];
            if (r.nrblokgevels >= 1 && r.blokgevels.size() > 1) g = r.blokgevels[1];
        }
    }
    if (g <= 0) return;
    Centreer(o.dakopening ? o.LO : o.MM, o.normaal, afstand, pitch);
    visualform->GLSceneViewer1.viewer().invalidate();
}

void RichtOpWaarneempunt(const TVectorj& punt, const TVectorj& normaal, bool dakopening) {
    if (visualform == nullptr) return;
    Plaats(punt, normaal, 100.0, 0.01, true);
    // A roof opening is seen from straight above, turned a hair off the axes; others from 45 degrees up.
    visualform->GLCamera1.moveAroundTarget(dakopening ? 0.01 : -45.0, 0.01);
    visualform->GLSceneViewer1.viewer().invalidate();
}

void Tvisualform::Button2Click() {
    const bool aan = !GLCadencer1.enabled();
    GLCadencer1.setEnabled(aan);
    fpslabel.setVisible(aan);
    Button2.setCaption(aan ? "Stop draaien" : "Model draaien");
    if (!aan) Edit1.setFocus();
}

} // namespace qv
