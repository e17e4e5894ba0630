// Drawing of openings: panes, names, construction facets, flame facets and outlines of changed openings, each a
// little in front of its facade along the opening's normal.
#include "view3d/openingscene.h"

#include <cmath>
#include <string>

#include "calc/constructievlakken.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/scenevectors.h"
#include "model/vectors.h"
#include "platform/scene/nodes.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

// Offsets in front of the facade, in metres along the normal.
constexpr double PaneOffset = 0.0075;
// Each layer gets its own distance, since polygons in one plane would flicker through each other.
// On a wall the fire-resistant part lies behind the pane (0.005 against 0.0075), then come flames
// at 0.011, the outline at 0.02 and the name at 0.06. A semi-open opening uses smaller values in
// the same order: 0.003 and 0.0045.
constexpr double PaneOffsetSemi = 0.0045;
constexpr double FireResistantPaneOffset = 0.005;
constexpr double FireResistantPaneOffsetSemi = 0.003;
constexpr double RoofPaneOffset = 0.005;
constexpr double FlameOffset = 0.011;
constexpr double OutlineOffset = 0.02;
constexpr double RoofOutlineOffset = 0.0125;
constexpr double NameOffset = 0.06;

scene::Vec3 V(const TVectorj& t) {
    scene::Vec3 p;
    SetGLNode(p, t);
    return p;
}

// The offset is added in model coordinates, before the conversion to a scene point, so e must be a
// model vector such as a scaled normal.
scene::Vec3 Plus(const TVectorj& p, const TVectorj& e) {
    return V(VecAdd(p, e));
}

// Tables are 1-based, so index 0 means none and fails. The size test also guards against a count
// that runs ahead of its table: with n = 5 and size 4, index 4 is refused.
bool GeldigOpeningscene(int i, int n, size_t size) {
    return i >= 1 && i <= n && static_cast<size_t>(i) < size;
}

// Upper bound for loops from 1: a count of 10 with a table of size 8 gives 7. An empty table gives
// -1 or less, so such a loop does not run.
int LaatsteOpeningscene(int n, size_t size) {
    return std::min(n, static_cast<int>(size) - 1);
}

// An index outside the table counts as not hidden, so an opening without a valid facade is not
// suppressed here.
bool GevelOnzichtbaar(int g) {
    return GeldigOpeningscene(g, nrgevels, gevels.size()) && gevels[static_cast<size_t>(g)].onzichtbaar;
}

// Here an index outside the table counts as not painted, the cautious answer for a caller that
// draws only on painted facades.
bool GevelGeschilderd(int g) {
    return GeldigOpeningscene(g, nrgevels, gevels.size()) && gevels[static_cast<size_t>(g)].schilderen;
}

// The nodes of a facet: a, c, then b + c - a for a parallelogram, then b.
void ZetFacet(scene::Polygon& p, const TVlamvlak& f, const TVectorj& e) {
    // The order walks around the rim, so the outline does not cross itself. With a = (0,0), b =
    // (1,0) and c = (0,1) the nodes are (0,0), (0,1), (1,1), (1,0).
    if (f.vierkant) {
        p.setNodes({Plus(f.a, e), Plus(f.c, e), Plus(VecSub(VecAdd(f.b, f.c), f.a), e), Plus(f.b, e)});
    } else {
        p.setNodes({Plus(f.a, e), Plus(f.c, e), Plus(f.b, e)});
    }
}

// The form pointer may still be null; that counts as no elevation shown.
bool GevelAanzichtZichtbaar() {
    return visualform != nullptr && visualform->gevelaanzicht.visible();
}

// Draws a roof opening as one facet per triangle, the triangles holding 1-based indices into
// posarr.
void DakRaamvlakken(TOpening& o, int index) {
    const TVectorj e = VecScale(o.normaal, RoofPaneOffset);
    const int n = std::max(0, std::min(o.nrTriangle, static_cast<int>(o.Triangle.size()) - 1));
    // The table grows but does not shrink here, and resizing keeps the existing elements, so
    // polygon handles from an earlier drawing stay available for reuse. Slot 0 stays unused, hence
    // n + 1.
    if (static_cast<int>(o.RaamVlakken.size()) < n + 1) o.RaamVlakken.resize(static_cast<size_t>(n) + 1);
    o.nrRaamVlakken = n;
    const int punten = static_cast<int>(o.posarr.size());
    for (int j = 1; j <= n; ++j) {
        const Tdrieindex& t = o.Triangle[static_cast<size_t>(j)];
        // A triangle with a corner outside posarr is passed over and the others are still drawn.
        if (t.p1 < 1 || t.p1 >= punten || t.p2 < 1 || t.p2 >= punten || t.p3 < 1 || t.p3 >= punten) continue;
        o.MM = VecAdd(o.posarr[static_cast<size_t>(t.p1)], e);
        TVlamvlak& vlak = o.RaamVlakken[static_cast<size_t>(j)];
        vlak.polyGL = GLPolygoonOphalen(vlak.polyGL, 3, "poly");
        if (scene::Polygon* p = PoolPolygoon(vlak.polyGL, "poly"))
            p->setNodes({Plus(o.posarr[static_cast<size_t>(t.p1)], e), Plus(o.posarr[static_cast<size_t>(t.p2)], e),
                         Plus(o.posarr[static_cast<size_t>(t.p3)], e)});
        KleurRaamvlak(vlak.polyGL, 101, index);
    }
}

// Draws a wall opening in two fixed slots: 1 for the whole pane, 2 for the fire-resistant part.
// The count is 2 even when the second part is absent.
void WandRaamvlakken(TOpening& o, int index) {
    const bool semi = o.semiopening;
    const TVectorj e = VecScale(o.normaal, semi ? PaneOffsetSemi : PaneOffset);
    const TVectorj f = VecScale(o.normaal, semi ? FireResistantPaneOffsetSemi : FireResistantPaneOffset);
    if (o.RaamVlakken.size() < 3) o.RaamVlakken.resize(3);
    o.nrRaamVlakken = 2;
    TVlamvlak& ruit = o.RaamVlakken[1];
    ruit.polyGL = GLPolygoonOphalen(ruit.polyGL, 4, "poly");
    if (scene::Polygon* p = PoolPolygoon(ruit.polyGL, "poly")) {
        p->setVisible(true);
        p->setNodes({Plus(o.LO, e), Plus(o.RO, e), Plus(o.RB, e), Plus(o.LB, e)});
    }
    KleurRaamvlak(ruit.polyGL, semi ? 36 : 35, index);
    // The dimension carries a sign, so its magnitude decides whether there is a fire-resistant
    // part.
    if (std::abs(o.brandwerend) > 0.0) {
        TVlamvlak& deel = o.RaamVlakken[2];
        deel.polyGL = GLPolygoonOphalen(deel.polyGL, 4, "poly");
        if (scene::Polygon* p = PoolPolygoon(deel.polyGL, "poly")) {
            p->setVisible(true);
            p->setNodes({Plus(o.rLO, f), Plus(o.rRO, f), Plus(o.rRB, f), Plus(o.rLB, f)});
        }
        KleurRaamvlak(deel.polyGL, o.enkelzijdig ? 88 : 95, index);
    }
}

} // namespace

// Must run before the name, flame and outline passes: it marks openings hidden along with their
// facade or roof compartment, and those passes test that mark.
void TekenRaamvlakken() {
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.changed || !o.schilderen || o.onzichtbaar) continue;
        const bool dakruimteOnzichtbaar =
            GeldigOpeningscene(o.DakopeningB_index, nrbrandruimten, brandruimtes.size()) &&
            brandruimtes[static_cast<size_t>(o.DakopeningB_index)].onzichtbaar;
        if ((o.g_index > 0 && GevelOnzichtbaar(o.g_index)) || dakruimteOnzichtbaar) {
            o.onzichtbaar = true;
            continue;
        }
        // An opening tied to neither a facade nor a compartment gets no panes, but it is not
        // marked hidden, so the later passes still consider it.
        if (o.g_name.empty() && o.b_name.empty()) continue;
        if (o.DakopeningB_index > 0)
            DakRaamvlakken(o, i);
        else
            WandRaamvlakken(o, i);
    }
}

void TekenOpeningNamen() {
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.changed || o.onzichtbaar) continue;
        o.NaamGL = GLTekstOphalen(o.NaamGL);
        scene::SpaceText* t = PoolTekst(o.NaamGL);
        if (t == nullptr) continue;
        t->setText(o.name.empty() ? "_" : o.name);
        const TVectorj n = VecScale(o.normaal, NameOffset);
        const bool dak = o.DakopeningB_index > 0;
        scene::Vec3 begin = Plus(dak ? o.RO : o.LB, n);
        // This lift is along the scene's y axis, after conversion, and so does not follow the
        // opening's normal.
        begin.y += 0.1;
        t->setPosition(begin);
        t->setDirection(V(o.normaal));
        // The up direction is taken from the opening's own LO-RO edge, reversed for a roof
        // opening, so the name turns along with the opening.
        t->setUp(V(dak ? VecSub(o.LO, o.RO) : VecSub(o.RO, o.LO)));
        t->setScale(0.75 * tekenopties.openingtekstschaal);
        t->setFontStyle({});
        t->editMaterial([](scene::Material& m) { m.front.ambient = kleur::Zwart; });
    }
}

void TekenConstructievlakken() {
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.changed) continue;
        // The tiny threshold keeps rounding residue from counting as a real balcony or overhang.
        if (!(o.balkon > 1e-12 || o.overstek > 1e-12 || o.dakkapel)) continue;
        if (!GevelGeschilderd(o.g_index)) continue;
        if (rekenopties.jaartal < 2020) {
            if (o.balkon > 1e-12) MaakConstructieBalkon(o);
            if (o.overstek > 1e-12) MaakConstructieOverstek(o);
        } else if (o.balkon > 1e-12 || o.overstek > 1e-12) {
            // From the 2020 edition on a balcony counts as an overhang.
            MaakConstructieOverstek(o);
        }
        if (o.dakkapel) MaakConstructieDakkapel(o);
        const int n = std::min(o.nrConstructievlak, 100);
        for (int j = 1; j <= n; ++j) {
            TVlamvlak& f = o.ConstructieVlakken[static_cast<size_t>(j)];
            f.polyGL = GLPolygoonOphalen(f.polyGL, f.vierkant ? 4 : 3, "constructie");
            // The empty vector adds no offset: construction facets are drawn exactly where they
            // were built.
            if (scene::Polygon* p = PoolPolygoon(f.polyGL, "constructie")) ZetFacet(*p, f, {});
            KleurConstructievlak(f.polyGL, j, i);
        }
    }
}

void TekenVlamvlakken() {
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.changed || !o.schilderen || !o.flaming || o.onzichtbaar) continue;
        // A hidden facade suppresses the flames of its wall openings, but a roof opening keeps its
        // flames.
        if (GevelOnzichtbaar(o.g_index) && !o.dakopening) continue;
        const TVectorj e = o.dakopening ? TVectorj{} : VecScale(o.normaal, FlameOffset);
        const int n = std::min(o.nrvlamvlak, 100);
        const bool lageVlam = o.Zi < MinimaleVlamhoogte;
        // Flame facets start at slot 0, unlike the pane and construction facets, which start at 1.
        for (int k = 0; k <= n; ++k) {
            // For a flame below the minimum height, facets 2 to 25 are left untouched; 0, 1 and
            // those from 26 on are still handled.
            if (lageVlam && k >= 2 && k <= 25) continue;
            TVlamvlak& f = o.Vlamvlakken[static_cast<size_t>(k)];
            f.polyGL = GLPolygoonOphalen(f.polyGL, f.vierkant ? 4 : 3, "vlam");
            scene::Polygon* p = PoolPolygoon(f.polyGL, "vlam");
            if (p == nullptr) continue;
            // Visibility is set for inactive facets too, so one that was active at an earlier
            // drawing disappears.
            p->setVisible(f.active);
            ZetFacet(*p, f, e);
            if (f.active) KleurVlamvlak(f.polyGL, k, i);
        }
    }
}

void TekenOpeningOmlijningen() {
    const bool aanzicht = GevelAanzichtZichtbaar();
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.changed || !o.schilderen || o.onzichtbaar) continue;
        std::vector<scene::Vec3> punten;
        scene::Color kleur = kleur::Zwart;
        bool zichtbaar = true;
        if (o.DakopeningB_index < 1) {
            const TVectorj d = VecScale(o.normaal, OutlineOffset);
            // The first corner is repeated to close the line: four corners give five nodes.
            punten = {Plus(o.rLO, d), Plus(o.rRO, d), Plus(o.rRB, d), Plus(o.rLB, d), Plus(o.rLO, d)};
            if (aanzicht) kleur = {1.0f, 0.1f, 0.0f, 1.0f};
            zichtbaar = aanzicht || o.selected;
        } else {
            const TVectorj d = VecScale(o.normaal, RoofOutlineOffset);
            const int n = std::min(o.AantalGevels, static_cast<int>(o.posarr.size()) - 1);
            for (int j = 1; j <= n; ++j)
                punten.push_back(Plus(o.posarr[static_cast<size_t>(j)], d));
            // Closes the roof outline in the same way; without any corner the list stays empty and
            // posarr[1] is not read.
            if (n >= 1) punten.push_back(Plus(o.posarr[1], d));
        }
        o.OmlijningGL = GLPolylijnOphalen(o.OmlijningGL, static_cast<int>(punten.size()));
        scene::Lines* l = PoolLijn(o.OmlijningGL);
        if (l == nullptr) continue;
        l->setNodes(punten);
        l->setShowNodes(false);
        l->setLinePattern(0xFFFF);
        l->setLineColor(kleur);
        l->setVisible(zichtbaar);
        l->setLineWidth(o.selected ? 5.0 : 0.5);
    }
}

// Redraws changed openings, then sets visibility for all. Hiding flames comes first, because the
// flame pass turns its active facets on again. The last loop also covers unchanged openings, and
// has to follow the pane pass, which can still mark an opening hidden.
void TekenOpeningen() {
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i)
        if (openingen[static_cast<size_t>(i)].changed) VlammenVerbergen(i);
    TekenRaamvlakken();
    TekenOpeningNamen();
    TekenConstructievlakken();
    TekenVlamvlakken();
    TekenOpeningOmlijningen();
    const bool aanzicht = GevelAanzichtZichtbaar();
    for (int i = 1; i <= LaatsteOpeningscene(nropeningen, openingen.size()); ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        const bool zichtbaar = o.schilderen && !o.onzichtbaar;
        // This call covers the opening as a whole, so the outline's narrower condition is applied
        // after it; in the reverse order it could be overruled.
        OpeningZichtbaarZetten(i, zichtbaar);
        // A wall opening's outline shows only over a facade elevation or while the opening is selected.
        if (o.changed && zichtbaar && o.DakopeningB_index < 1 && o.OmlijningGL > 0)
            if (scene::Lines* l = PoolLijn(o.OmlijningGL)) l->setVisible(aanzicht || o.selected);
    }
}

} // namespace qv
