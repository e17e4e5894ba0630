// Drawing facades by rubber band: snapping the band's end, its markers on a facade, and the dimension lines and
// texts on the drawing plane, run by every pointer move in facade drawing mode.
#include "view3d/rubberband.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "view3d/picking.h"

namespace qv {

namespace {

constexpr TVectorj XAs{1.0, 0.0, 0.0};
constexpr TVectorj ZAs{0.0, 0.0, 1.0};
constexpr TVectorj OmhoogRubberband{0.0, 1.0, 0.0};
// Marker colours: red-orange on a corner, green on a split point and for a free band, blue along the previous
// segment.
constexpr scene::Color Hoekkleur{1.0f, 0.1f, 0.0f, 1.0f};
constexpr scene::Color Groen{0.0f, 0.5f, 0.0f, 1.0f};
constexpr scene::Color BlauwRubberband{0.0f, 0.0f, 1.0f, 1.0f};

double Teken(double x) {
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

// The plan vector from s to v (the band lies in the drawing plane whatever the height of its start).
TVectorj PlanRubberband(const TVectorj& v, const TVectorj& s) {
    return {v.X - s.X, 0.0, v.Z - s.Z};
}

scene::Vec3 VecRubberband(double x, double y, double z) {
    return {x, y, z};
}

TVectorj TvRubberband(const scene::Vec3& p) {
    return {p.x, p.y, p.z};
}

std::string GetalRubberband(double x) {
    return os::FormatFloat("0.000", x);
}

void Kleur(scene::Node& n, const scene::Color& c) {
    n.editMaterial([&c](scene::Material& m) {
        m.front.ambient = c;
        m.front.emission = c;
    });
}

void Lijn(scene::Lines& l, const scene::Vec3& van, const scene::Vec3& naar) {
    l.setNode(0, van);
    l.setNode(1, naar);
}

void Cilinder(scene::Cylinder& c, const scene::Vec3& plek, double hoogte, double straal, const scene::Color& kleur) {
    c.setPosition(plek);
    c.setHeight(hoogte);
    c.setTopRadius(straal);
    c.setBottomRadius(straal);
    Kleur(c, kleur);
    c.setVisible(true);
}

// A text on the facade beside the split point, standing on the side the camera sees.
void GevelTekst(scene::SpaceText& t, const std::string& tekst, const Tgevel& f, const TVectorj& hoek,
                const TVectorj& punt, double cilinderhoogte, double afstand, double midden) {
    const double n = voorkantzichtbaar ? afstand : -afstand;
    const TVectorj plek = VecAdd(VecAdd(VecScale(VecAdd(hoek, punt), 0.5), VecScale(f.v_omhoog, cilinderhoogte / 2)),
                                 VecScale(f.normaal, n));
    t.setText(tekst);
    t.setPosition(VecRubberband(plek.X, midden, plek.Z));
    t.setUp(VecRubberband(f.v_omhoog.X, f.v_omhoog.Y, f.v_omhoog.Z));
    const double r = voorkantzichtbaar ? 1.0 : -1.0;
    t.setDirection(VecRubberband(f.normaal.X * r, f.normaal.Y * r, f.normaal.Z * r));
    t.setVisible(true);
}

// Pointer over facade f: the band's end onto a corner or a split point at the drawing level, with its markers.
void OverGevel(Tvisualform& v, const Tgevel& f) {
    const double l1 = f.zichtnivomin;
    const double l2 = f.zichtnivomax;
    const double m = (l2 - l1) * 0.5 + l1;
    const TGevelPunt plek = GevelPuntBijMuis(muisrechts, f.breed);
    if (plek != TGevelPunt::Splitspunt) {
        const TVectorj& hoek = plek == TGevelPunt::HoekA ? f.a : f.b;
        Cilinder(v.sel_cylinder, VecRubberband(hoek.X, m, hoek.Z), l2 - l1 + 0.5, 0.1, Hoekkleur);
        v.sel_cylinder_smal.setVisible(false);
        v.sel_line.setNode(1, VecRubberband(hoek.X, tekenniveau, hoek.Z));
        // The end marker is hidden on either corner: the corner cylinder marks the end.
        v.bol.setVisible(false);
        v.gtekst1.setVisible(false);
        v.gtekst2.setVisible(false);
        return;
    }
    const double r = RoundToStep(muisrechts, gridstap);
    const TVectorj p = VecAdd(f.a, VecScale(f.v_rechts, r));
    const double hoogte = l2 - l1 - 1.0;
    Cilinder(v.sel_cylinder, VecRubberband(p.X, m, p.Z), hoogte, 0.1, Groen);
    Cilinder(v.sel_cylinder_smal, VecRubberband(p.X, m, p.Z), l2 - l1, 0.01, Groen);
    v.sel_line.setNode(1, VecRubberband(p.X, tekenniveau, p.Z));
    v.bol.setVisible(false);
    GevelTekst(v.gtekst1, GetalRubberband(r), f, f.a, p, hoogte, 0.05, m);
    GevelTekst(v.gtekst2, GetalRubberband(RoundToStep(f.breed - muisrechts, gridstap)), f, f.b, p, hoogte, 0.1, m);
}

// Pointer over the drawing plane at the point `punt`: the band's end snapped, with the end marker.
void OverTekenvlak(Tvisualform& v, const TVectorj& punt, bool ctrl) {
    TBandInstelling in;
    in.gridstap = gridstap;
    in.hoeksnap = hoeksnap;
    in.ctrl = ctrl;
    in.ctrlpunt = ctrlpunt;
    in.tekenactief = tekenactief == 1;
    in.vorigerichting = vorigerichting;
    const TBandEinde e = SnapBandEinde(punt, TvRubberband(v.sel_line.node(0)), in);
    v.v4 = e.v;
    v.bol.setPosition(VecRubberband(e.punt.X, tekenniveau, e.punt.Z));
    v.sel_line.setLineColor(e.langsVorige ? BlauwRubberband : Groen);
    v.bol.setVisible(true);
    v.sel_line.setNode(1, VecRubberband(e.punt.X, tekenniveau, e.punt.Z));
}

void VerbergGevelmarkering(Tvisualform& v) {
    v.gtekst1.setVisible(false);
    v.gtekst2.setVisible(false);
    v.sel_cylinder.setVisible(false);
    v.sel_cylinder_smal.setVisible(false);
}

scene::Vec3 HorizontaalRubberband(const scene::Vec3& a) {
    return {a.x, 0.0, a.z};
}

// The up direction of texts that lie flat on the drawing plane and read upright on the screen: the plane's part of
// the screen's up direction U = unit((T x Y) x T), T the line of sight to the camera target. Looking straight down
// U is undefined and the camera's up vector serves; looking level U is vertical and the line of sight serves.
scene::Vec3 TekstOmhoog(const Tvisualform& v) {
    const scene::Vec3 t = scene::Normalized(v.DummyCube2.absolutePosition() - v.GLCamera1.eye());
    for (const scene::Vec3& kandidaat :
         {scene::Cross(scene::Cross(t, scene::Vec3{0, 1, 0}), t), v.GLCamera1.viewUp(), t}) {
        const scene::Vec3 h = HorizontaalRubberband(kandidaat);
        if (scene::Length(h) > 1e-9) return scene::Normalized(h);
    }
    return {0, 0, -1};
}

void PlatteTekst(scene::SpaceText& t, const scene::Vec3& plek, const scene::Vec3& omhoog) {
    t.setPosition(plek);
    t.setDirection({0, 1, 0});
    t.setUp(omhoog);
}

// The dimension lines and texts of the band from node 0 to node 1 of sel_line, and the status line.
void Maten(Tvisualform& v) {
    const scene::Vec3 s = v.sel_line.node(0);
    const scene::Vec3 e = v.sel_line.node(1);
    const double y = tekenniveau;
    Lijn(v.x_as, VecRubberband(e.x, y, s.z), VecRubberband(e.x, y, e.z));
    Lijn(v.y_as, VecRubberband(s.x, y, e.z), VecRubberband(e.x, y, e.z));
    Lijn(v.x_as2, VecRubberband(s.x, y, s.z), VecRubberband(s.x, y, e.z));
    Lijn(v.y_as2, VecRubberband(s.x, y, s.z), VecRubberband(e.x, y, s.z));
    const double dx = e.x - s.x;
    const double dy = s.z - e.z; // the plan Y of the grids is minus the model Z
    const double l = std::sqrt(dx * dx + dy * dy);
    v.xtekst.setAlignment(scene::TextAlign::Center);
    v.ytekst.setAlignment(scene::TextAlign::Center);
    if (tekenactief == 1) {
        v.ytekst.setText("dx = " + GetalRubberband(std::abs(dx)));
        v.xtekst.setText("dy = " + GetalRubberband(std::abs(dy)));
        v.ltekst.setText("l = " + GetalRubberband(l));
        for (scene::Node* n : {static_cast<scene::Node*>(&v.xtekst), static_cast<scene::Node*>(&v.ytekst),
                               static_cast<scene::Node*>(&v.ltekst), static_cast<scene::Node*>(&v.x_as),
                               static_cast<scene::Node*>(&v.y_as), static_cast<scene::Node*>(&v.x_as2),
                               static_cast<scene::Node*>(&v.y_as2), static_cast<scene::Node*>(&v.sel_line)})
            n->setVisible(true);
        const double w = Gevelhoek(TVectorj{dx, 0.0, e.z - s.z}, vorigerichting);
        v.Panel1.setCaption("dx = " + GetalRubberband(std::abs(dx)) + "  dy = " + GetalRubberband(std::abs(dy)) +
                            "  lengte = " + GetalRubberband(l) + "  gevelhoek = " + GetalRubberband(w));
    } else {
        for (scene::Node* n : {static_cast<scene::Node*>(&v.ltekst), static_cast<scene::Node*>(&v.xtekst),
                               static_cast<scene::Node*>(&v.ytekst), static_cast<scene::Node*>(&v.x_as2),
                               static_cast<scene::Node*>(&v.y_as2), static_cast<scene::Node*>(&v.sel_line)})
            n->setVisible(false);
        // A crosshair through the end marker.
        const scene::Vec3 b = v.bol.position();
        Lijn(v.x_as, VecRubberband(b.x + 10, b.y + 0.002, b.z), VecRubberband(b.x - 10, b.y + 0.002, b.z));
        Lijn(v.y_as, VecRubberband(b.x, b.y + 0.002, b.z - 10), VecRubberband(b.x, b.y + 0.002, b.z + 10));
        v.x_as.setVisible(true);
        v.y_as.setVisible(true);
        v.ytekst.setText("x = " + GetalRubberband(dx));
        v.xtekst.setText("y = " + GetalRubberband(dy));
        v.ltekst.setText("lengte = " + GetalRubberband(l));
        v.Panel1.setCaption("x = " + GetalRubberband(dx) + "  y = " + GetalRubberband(dy));
    }
    // dx on the line of its length, dy on the line of its length, l in the middle of the band.
    const scene::Vec3 omhoog = TekstOmhoog(v);
    const scene::Vec3 y0 = v.y_as.node(0), y1 = v.y_as.node(1);
    const scene::Vec3 x0 = v.x_as.node(0), x1 = v.x_as.node(1);
    v.ltekst.setAlignment(scene::TextAlign::Center);
    const std::array<TVectorj, 3> plek = SchikMaatteksten(
        {TVectorj{(y0.x + y1.x) / 2, y, (y0.z + y1.z) / 2}, TVectorj{(x0.x + x1.x) / 2, y, (x0.z + x1.z) / 2},
         TVectorj{(s.x + e.x) / 2, y, (s.z + e.z) / 2}},
        {v.ytekst.text(), v.xtekst.text(), v.ltekst.text()}, v.ytekst.scale().y, TvRubberband(omhoog));
    PlatteTekst(v.ytekst, VecRubberband(plek[0].X, y, plek[0].Z), omhoog);
    PlatteTekst(v.xtekst, VecRubberband(plek[1].X, y, plek[1].Z), omhoog);
    PlatteTekst(v.ltekst, VecRubberband(plek[2].X, y, plek[2].Z), omhoog);
}

} // namespace

std::array<TVectorj, 3> SchikMaatteksten(std::array<TVectorj, 3> plek, const std::array<std::string, 3>& tekst,
                                          double hoogte, const TVectorj& omhoog) {
    // In the plane's screen-aligned axes: u along the texts' up, r along their baseline. A text's box reaches from
    // its descenders to its accents and half its width either side of its anchor (a character about 0.8 of the
    // capital height wide), with a small gap between boxes.
    const TVectorj rechts{-omhoog.Z, 0.0, omhoog.X};
    const double h = std::abs(hoogte);
    const double onder = 0.35 * h, boven = 1.25 * h, tussen = 0.3 * h;
    struct Vak {
        double r, u, halfbreed;
    };
    std::array<Vak, 3> vak{};
    std::array<int, 3> volgorde{0, 1, 2};
    for (int i = 0; i < 3; ++i)
        vak[i] = {VecDot(plek[i], rechts), VecDot(plek[i], omhoog), 0.4 * h * static_cast<double>(tekst[i].size())};
    // From the lowest up, each text above every lower one whose width it shares.
    std::sort(volgorde.begin(), volgorde.end(), [&vak](int a, int b) { return vak[a].u < vak[b].u; });
    for (int k = 1; k < 3; ++k) {
        Vak& dit = vak[volgorde[k]];
        for (int j = 0; j < k; ++j) {
            const Vak& lager = vak[volgorde[j]];
            if (std::abs(dit.r - lager.r) >= dit.halfbreed + lager.halfbreed) continue;
            dit.u = std::max(dit.u, lager.u + boven + onder + tussen);
        }
    }
    for (int i = 0; i < 3; ++i)
        plek[i] = VecAdd(plek[i], VecScale(omhoog, vak[i].u - VecDot(plek[i], omhoog)));
    return plek;
}

void VerbergMaten(Tvisualform& v) {
    for (scene::Node* n : {static_cast<scene::Node*>(&v.ltekst), static_cast<scene::Node*>(&v.xtekst),
                           static_cast<scene::Node*>(&v.ytekst), static_cast<scene::Node*>(&v.x_as2),
                           static_cast<scene::Node*>(&v.y_as2)})
        n->setVisible(false);
}

double GevelEindzone(double breed) {
    return std::min(0.1 * breed, 0.25);
}

TGevelPunt GevelPuntBijMuis(double rechts, double breed) {
    const double z = GevelEindzone(breed);
    if (rechts < z) return TGevelPunt::HoekA;
    if (rechts > breed - z) return TGevelPunt::HoekB;
    return TGevelPunt::Splitspunt;
}

TBandEinde SnapBandEinde(TVectorj v, const TVectorj& s, const TBandInstelling& in) {
    const double g = in.gridstap;
    // Ctrl: parallel to an axis through the anchor, along the larger displacement.
    if (in.ctrl) {
        if (std::abs(in.ctrlpunt.Z - v.Z) >= std::abs(in.ctrlpunt.X - v.X))
            v.X = in.ctrlpunt.X;
        else
            v.Z = in.ctrlpunt.Z;
    }
    // Onto the model's axes within one grid step.
    if (std::abs(v.X) < g) v.X = 0.0;
    if (std::abs(v.Z) < g) v.Z = 0.0;
    // Along X or Z from the start, else onto the grid.
    const TVectorj d = VecNormalize(PlanRubberband(v, s));
    if (SinAngle(d, XAs) < in.hoeksnap) {
        v.Z = s.Z;
    } else if (SinAngle(d, ZAs) < in.hoeksnap) {
        v.X = s.X;
    } else {
        v.X = RoundToStep(v.X, g);
        v.Z = RoundToStep(v.Z, g);
    }
    TBandEinde uit;
    // Along or square to the previous segment, a grid multiple long.
    if (in.tekenactief) {
        const TVectorj dd = PlanRubberband(v, s);
        const TVectorj eenheid = VecNormalize(dd);
        const double n = VecLength(dd);
        const TVectorj& r = in.vorigerichting;
        TVectorj richting{};
        if (std::abs(SinAngle(eenheid, r)) < in.hoeksnap) {
            richting = r;
            uit.langsVorige = true;
        } else if (std::abs(CosAngle(eenheid, r)) < in.hoeksnap) {
            richting = VecCross(OmhoogRubberband, r);
            uit.langsVorige = true;
        }
        if (uit.langsVorige) {
            const double l = RoundToStep(n * Teken(CosAngle(dd, richting)), g);
            v.X = s.X + richting.X * l;
            v.Z = s.Z + richting.Z * l;
        }
    }
    uit.v = v;
    uit.punt = uit.langsVorige ? v : TVectorj{s.X + RoundToStep(v.X - s.X, g), v.Y, s.Z + RoundToStep(v.Z - s.Z, g)};
    return uit;
}

double Gevelhoek(const TVectorj& d, const TVectorj& r) {
    double w = AngleBetween2Pi(d, r);
    if (w > std::numbers::pi) w -= 2.0 * std::numbers::pi;
    if (std::abs(std::sin(w)) < 0.0001) return std::cos(w) > 0.0 ? 0.0 : 180.0;
    return w * 180.0 / std::numbers::pi;
}

bool SnijTekenvlak(const TVectorj& p, const TVectorj& q, double niveau, TVectorj& punt) {
    const TVectorj d = VecSub(q, p);
    if (!(std::abs(d.Y) > 1e-12)) return false;
    const double t = (niveau - p.Y) / d.Y;
    if (!(t > 0.0) || !std::isfinite(t)) return false;
    const TVectorj r{p.X + d.X * t, niveau, p.Z + d.Z * t};
    if (!std::isfinite(r.X) || !std::isfinite(r.Z)) return false;
    punt = r;
    return true;
}

void GevelTekenStappen(Tvisualform& v, const TVectorj& oog, bool ctrl) {
    // The same steps guide the pointer while an underlay is placed.
    if (!tekenopties.geveltekenen && !v.verbergpanel_schaling.visible()) return;
    const bool opGevel = !gekozengevel.empty() && muisgevel >= 1 && muisgevel <= nrgevels &&
                         static_cast<size_t>(muisgevel) < gevels.size();
    if (opGevel) {
        OverGevel(v, gevels[static_cast<size_t>(muisgevel)]);
    } else {
        VerbergGevelmarkering(v);
        TVectorj punt;
        // A line of sight that misses the drawing plane leaves the band as it was.
        if (!SnijTekenvlak(oog, v.v2, tekenniveau, punt)) return;
        OverTekenvlak(v, punt, ctrl);
    }
    Maten(v);
}

} // namespace qv
