// Facades in the 3D scene: the band clipping, the faces, the outline and the name of each facade.
#include "view3d/facadescene.h"

#include <cmath>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/vectors.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

// A facade whose height along a -> c is below this is not clipped (the band would divide by zero).
constexpr double kMinHoogte = 1e-12;

struct HoekenFacadescene {
    TVectorj a, b, c, d;
};

// p moved along the edge from p to q to the height y (p and q at different heights).
TVectorj OpHoogte(const TVectorj& p, const TVectorj& q, double y) {
    return VecAdd(p, VecScale(VecSub(q, p), (y - p.Y) / (q.Y - p.Y)));
}

// The corners cut to the visible band zichtnivomin..zichtnivomax.
HoekenFacadescene KnipOpBand(const Tgevel& g) {
    HoekenFacadescene h{g.a, g.b, g.c, g.d};
    const bool linksHoog = std::abs(g.c.Y - g.a.Y) > kMinHoogte;
    const bool rechtsHoog = std::abs(g.d.Y - g.b.Y) > kMinHoogte;
    if (!linksHoog || !rechtsHoog) return h;
    if (g.zichtnivomin > g.a.Y) {
        h.a = OpHoogte(g.a, g.c, g.zichtnivomin);
        h.b = OpHoogte(g.b, g.d, g.zichtnivomin);
    }
    if (g.zichtnivomax < g.c.Y) {
        h.c = OpHoogte(g.c, g.a, g.zichtnivomax);
        h.d = OpHoogte(g.d, g.b, g.zichtnivomax);
    }
    return h;
}

void ZetVlakFacadescene(scene::Polygon& p, const HoekenFacadescene& h) {
    p.setNodeCount(4);
    p.setNode(0, NaarScene(h.a));
    p.setNode(1, NaarScene(h.b));
    p.setNode(2, NaarScene(h.d));
    p.setNode(3, NaarScene(h.c));
    p.setVisible(true);
}

void TekenNaam(Tgevel& g, const TVectorj& a) {
    g.naamGL = GLTekstOphalen(g.naamGL);
    scene::SpaceText* t = PoolTekst(g.naamGL);
    if (t == nullptr) return;
    const TVectorj p = VecAdd(a, VecScale(g.normaal, 0.1));
    t->setPosition({p.X, p.Y + 0.5, p.Z});
    t->setDirection({g.normaal.X, 0.0, g.normaal.Z});
    t->setUp({0.0, 1.0, 0.0});
    t->setFontStyle({});
    t->setText(g.name);
    t->setScale(tekenopties.geveltekstschaal * 1.5);
    KleurObject(t, kleur::Zwart);
}

// Outline corners: 0.01 in front of the facade, the bottom edge 0.01 lower and the right edge 0.01 further right.
HoekenFacadescene OmlijningHoeken(const Tgevel& g, HoekenFacadescene h) {
    const TVectorj voor = VecScale(g.normaal, 0.01);
    const TVectorj omlaag = VecScale(g.v_omhoog, -0.01);
    const TVectorj rechts = VecScale(g.v_rechts, -0.01);
    for (TVectorj* p : {&h.a, &h.b, &h.c, &h.d})
        *p = VecAdd(*p, voor);
    h.a = VecAdd(h.a, omlaag);
    h.b = VecAdd(VecAdd(h.b, omlaag), rechts);
    h.d = VecAdd(h.d, rechts);
    return h;
}

void TekenOmlijning(Tgevel& g, const HoekenFacadescene& h) {
    g.omlijningGL = GLPolylijnOphalen(g.omlijningGL, 5);
    scene::Lines* l = PoolLijn(g.omlijningGL);
    if (l == nullptr) return;
    l->setShowNodes(false);
    l->setLinePattern(0xFFFF);
    l->setLineWidth(0.5);
    l->setNode(0, NaarScene(h.a));
    l->setNode(1, NaarScene(h.b));
    l->setNode(2, NaarScene(h.d));
    l->setNode(3, NaarScene(h.c));
    l->setNode(4, NaarScene(h.a));
    KleurLijn(g.omlijningGL, kleur::Zwart, g.selected ? 5.0 : 0.5);
}

void TekenGevel(int i) {
    Tgevel& g = gevels[static_cast<size_t>(i)];
    const HoekenFacadescene h = g.VideOfDakGevel ? HoekenFacadescene{g.a, g.b, g.c, g.d} : KnipOpBand(g);

    g.voorkantGL = GLPolygoonOphalen(g.voorkantGL, 4, "poly");
    if (scene::Polygon* p = PoolPolygoon(g.voorkantGL, "poly")) ZetVlakFacadescene(*p, h);

    TekenNaam(g, h.a);

    const HoekenFacadescene o = OmlijningHoeken(g, h);
    TekenOmlijning(g, o);

    g.achterkantGL = GLPolygoonOphalen(g.achterkantGL, 4, "poly");
    const TVectorj terug = VecScale(g.normaal, -0.02);
    HoekenFacadescene achter = o;
    for (TVectorj* p : {&achter.a, &achter.b, &achter.c, &achter.d})
        *p = VecAdd(*p, terug);
    if (scene::Polygon* p = PoolPolygoon(g.achterkantGL, "poly")) ZetVlakFacadescene(*p, achter);

    KleurGevel3D(i, 0);
}

} // namespace

void tekengevels() {
    if (visualform == nullptr) return;
    const bool geblust = GekozenBrandTekst() == "geblust";
    const int laatste = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= laatste; ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        if (geblust && g.VideOfDakGevel) g.changed = true;
        if (!g.changed || g.onzichtbaar || !g.schilderen) continue;
        if (g.dubbel && g.flaming && !geblust) continue;
        TekenGevel(i);
    }
}

} // namespace qv
