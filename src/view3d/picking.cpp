// Picking: the facade pass and the opening pass over the model tables along the line of sight, the pick state, and
// the first steps of the viewer's press and move handlers.
#include "view3d/picking.h"

#include <cmath>
#include <numbers>
#include <string>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/scene/viewer.h"
#include "view3d/hoverstatus.h"
#include "view3d/navigation.h"
#include "view3d/onderleggers.h"
#include "view3d/openinggrepen.h"
#include "view3d/rubberband.h"
#include "view3d/view3dstate.h"
#include "view3d/viewcommands.h"

namespace qv {

std::string gekozengevel;
bool muisisopening = false;
int muisopening = 0;
int muisgevel = 0;
double muisrechts = 0.0;
double muisrechtsexact = 0.0;
double muisomhoog = 0.0;
int muisscenario = -1;
// click information and selection (klikinfo.cpp)
std::string objecttekst;

namespace {

// Line parameters are in units of |q - p|: nothing is hit beyond 999 of them, and an opening within 0.001 of the
// best facade still counts (it lies in the facade's plane).
constexpr double GeenTreffer = 999.0;
constexpr double Vlaktolerantie = 0.001;

bool GeldigPicking(int i, int n, size_t size) {
    return i >= 1 && i <= n && static_cast<size_t>(i) < size;
}

bool Eindig(const TVectorj& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

// The line crosses the triangle strictly inside (edge parameters s, t > 0, s + t <= 1).
bool DoorDriehoek(const TVectorj& p, const TVectorj& q, const TVectorj& c1, const TVectorj& c2, const TVectorj& c3) {
    bool parallel = false;
    const TVectorj r = IntersectSegmentTriangle(p, q, c1, c2, c3, parallel);
    return !parallel && r.Y > 0.0 && r.Z > 0.0 && r.Y + r.Z <= 1.0;
}

bool GevelDoetMee(const Tgevel& g) {
    if (!g.schilderen || g.onzichtbaar) return false;
    if (g.dubbel && g.flaming) return false;
    return !(BrandActief() && g.VideOfDakGevel);
}

// Facade pass: the nearest facade whose triangles the line crosses inside its visible band.
int GevelPass(const TVectorj& p, const TVectorj& q, double& beste, double& omhoog) {
    int gekozen = 0;
    for (int i = 1; i <= nrgevels && static_cast<size_t>(i) < gevels.size(); ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        if (!GevelDoetMee(g)) continue;
        const bool binnen = DoorDriehoek(p, q, g.a, g.b, g.c) || DoorDriehoek(p, q, g.b, g.d, g.c);
        if (!binnen) continue;
        const TVectorj r = IntersectSegmentGevel(p, q, g);
        const double u = r.X, t = r.Z;
        bool inBand = g.zpickmin < t && t < g.zpickmax;
        if (tekenopties.geveltekenen) inBand = inBand && t * g.hoogte + g.omhoog > tekenniveau;
        if (inBand && u > 0.0 && u < beste) {
            beste = u;
            gekozen = i;
            omhoog = t * g.hoogte / std::cos(g.alfa);
        }
    }
    return gekozen;
}

// A roof opening is hit where the line meets its compartment's roof plane inside its plan outline, in front of
// the camera.
bool RaaktDakopening(const TOpening& o, const TVectorj& p, const TVectorj& q, double beste, double& u) {
    if (!o.schilderen) return false;
    const int b = o.DakopeningB_index;
    if (!GeldigPicking(b, nrbrandruimten, brandruimtes.size())) return false;
    const Tbrandruimte& br = brandruimtes[static_cast<size_t>(b)];
    const double h = br.nivo + br.bH + br.plafond;
    Tgevel dak;
    dak.a = {0.0, h, 0.0};
    dak.b = {1.0, h, 0.0};
    dak.c = {0.0, h, 1.0};
    dak.normaal = {0.0, 1.0, 0.0};
    const TVectorj r = IntersectSegmentGevel(p, q, dak);
    if (r.Y == -1.0 && r.Z == -1.0 && r.X == 1.0) return false; // parallel to the roof
    u = r.X;
    const TVectorj punt{r.Y, h, r.Z};
    return u > 0.0 && u <= beste + Vlaktolerantie && PointInPolygon(1, o.AantalGevels, punt, o.posarr);
}

// A wall opening is a candidate where the line crosses its rectangle from its front side.
bool RaaktWandopening(const TOpening& o, const TVectorj& p, const TVectorj& q, double beste, double& u) {
    if (!GeldigPicking(o.g_index, nrgevels, gevels.size())) return false;
    const Tgevel& g = gevels[static_cast<size_t>(o.g_index)];
    if (!g.schilderen || g.onzichtbaar || !o.schilderen) return false;
    const TVectorj r = IntersectSegmentOpening(p, q, o);
    u = r.X;
    if (!(r.Y > 0.0 && r.Y < 1.0 && r.Z > 0.0 && r.Z < 1.0)) return false;
    const double hoek = AngleBetween2Pi(VecSub(q, p), o.normaal);
    if (hoek < std::numbers::pi / 2 || hoek > 3 * std::numbers::pi / 2) return false;
    return u > 0.0 && u <= beste + Vlaktolerantie;
}

int OpeningPass(const TVectorj& p, const TVectorj& q, double beste) {
    int gekozen = 0;
    double oppervlak = 0.0;
    for (int i = 1; i <= nropeningen && static_cast<size_t>(i) < openingen.size(); ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.onzichtbaar) continue;
        double u = 0.0;
        if (o.DakopeningB_index > 0) {
            if (RaaktDakopening(o, p, q, beste, u)) {
                beste = u;
                gekozen = i;
            }
            continue;
        }
        if (!RaaktWandopening(o, p, q, beste, u)) continue;
        // Of two openings at the same depth the smaller one wins: a small window inside a large one stays pickable.
        const double a = o.breed * o.hoogte;
        if (gekozen > 0 && a > oppervlak) continue;
        beste = u;
        gekozen = i;
        oppervlak = a;
    }
    return gekozen;
}

} // namespace

void ZoekGeraaktObject(const TVectorj& p, const TVectorj& q, TGeraakt& geraakt) {
    geraakt = TGeraakt{};
    double beste = GeenTreffer;
    double omhoog = 0.0;
    const int gevel = GevelPass(p, q, beste, omhoog);
    if (gevel > 0) {
        // Along the facade's own parallelogram (top corner c2), before it was joined to inclined neighbours.
        Tgevel eigen = gevels[static_cast<size_t>(gevel)];
        eigen.c = eigen.c2;
        const TVectorj r = IntersectSegmentGevel(p, q, eigen);
        geraakt.rechts = r.Y * eigen.breed;
        geraakt.rechts2 = geraakt.rechts;
        geraakt.omhoog = omhoog;
    }
    const int opening = OpeningPass(p, q, beste);
    if (opening > 0) {
        const TOpening& o = openingen[static_cast<size_t>(opening)];
        geraakt.naam = o.name;
        geraakt.openingindex = opening;
        geraakt.gevelindex = o.g_index;
        geraakt.isopening = true;
    } else if (gevel > 0) {
        geraakt.naam = gevels[static_cast<size_t>(gevel)].name;
        geraakt.gevelindex = gevel;
    }
}

bool Zichtlijn(const scene::Viewer& viewer, const scene::Group& modelwortel, double x, double y, TVectorj& p,
               TVectorj& q) {
    p = {};
    q = {};
    if (viewer.camera == nullptr) return false;
    const scene::Vec3 wortel = modelwortel.position();
    const double schaal = modelwortel.scale().x;
    if (!(std::abs(schaal) > 1e-300) || !std::isfinite(schaal)) return false;
    const scene::Vec3 w = viewer.screenToWorld(x, y);
    const scene::Vec3 e = viewer.camera->eye();
    const TVectorj pm{(e.x - wortel.x) / schaal, (e.y - wortel.y) / schaal, (e.z - wortel.z) / schaal};
    const TVectorj qm{(w.x - wortel.x) / schaal, (w.y - wortel.y) / schaal, (w.z - wortel.z) / schaal};
    if (!Eindig(pm) || !Eindig(qm)) return false;
    p = pm;
    q = qm;
    return true;
}

void BewaarKeuze(const TGeraakt& geraakt) {
    gekozengevel = geraakt.naam;
    muisisopening = geraakt.isopening;
    muisrechts = geraakt.rechts;
    muisrechtsexact = geraakt.rechts2;
    muisomhoog = geraakt.omhoog;
    if (tekenopties.geveltekenen || tekenopties.ramentekenen) {
        muisrechts = RoundToStep(muisrechts, gridstap);
        muisomhoog = RoundToStep(muisomhoog, gridstap);
    }
    muisopening = geraakt.openingindex;
    muisgevel = geraakt.gevelindex;
}

void Tvisualform::GLSceneViewer1MouseDown(const ui::MouseEvent& e) {
    // A filter typed since the last update is applied before anything is picked; not while an underlay is placed,
    // which hides the facades without an update and empties the level filter for a floor plan.
    if (!schalingactief && (Enkel_blok.text() != gekozennaam2 || edit_zichthoogte.text() != gekozennaam))
        updatebtn.click();
    TVectorj p, q;
    TGeraakt geraakt;
    const bool zicht = Zichtlijn(GLSceneViewer1.viewer(), DummyCube1, e.x, e.y, p, q);
    if (zicht) ZoekGeraaktObject(p, q, geraakt);
    // While a new opening is drawn, the pointer moves keep its second corner, snapped and limited, in
    // muisrechtsexact; the press that commits it picks again and must not put the raw pointer position there.
    const bool hoekVast = tekenopties.ramentekenen && tekenactief == 1 && muiszone == ZoneGevel;
    const double hoek = muisrechtsexact;
    BewaarKeuze(geraakt);
    if (hoekVast) muisrechtsexact = hoek;
    mdx = e.x;
    mdy = e.y;
    gdx = e.x;
    gdy = e.y;
    // A press on an object ends the cycling through the facade editor's quick-selection list.
    if (!gekozengevel.empty()) {
        snel_selectie.clear();
        snelselectiepositie = 0;
    }
    // While an underlay is placed, a left press records its reference point on the drawing plane.
    if (zicht && schalingactief && e.button == ui::MouseButton::Left) {
        const TVectorj r = SnijSegmentMetHulpvlak(p, q);
        OnderleggerReferentieKlik({r.Y, tekenniveau, r.Z});
    }
}

void Tvisualform::GLSceneViewer1MouseMove(const ui::MouseEvent& e) {
    muisscenario = -1;
    TVectorj p, q;
    TGeraakt geraakt;
    if (Zichtlijn(GLSceneViewer1.viewer(), DummyCube1, e.x, e.y, p, q)) ZoekGeraaktObject(p, q, geraakt);
    v2 = q;
    BewaarKeuze(geraakt);
    const TVectorj r = SnijSegmentMetHulpvlak(p, v2);
    v4 = {r.Y, tekenniveau, r.Z};
    voorkantzichtbaar = GeldigPicking(muisgevel, nrgevels, gevels.size()) &&
                        std::cos(AngleBetween2Pi(VecSub(p, v2), gevels[static_cast<size_t>(muisgevel)].normaal)) > 0.0;
    // Facade drawing: the rubber band, its markers and dimensions (their status line is written directly).
    GevelTekenStappen(*this, p, (e.shift & ui::ssCtrl) != 0);
    // Opening drawing: the handles, and a new opening on a bare facade, compose the status text.
    const std::string& grepen = OpeningGrepenNaBeweging(*this, e.shift);
    StatusNaBeweging(*this, grepen);
    NavigeerNaBeweging(*this, e);
}

} // namespace qv
