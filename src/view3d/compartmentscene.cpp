// Compartments in the 3D scene: walls from the corners of neighbouring ring facades, and floors and roofs from the
// compartment's surface polygons with their holes.
#include "view3d/compartmentscene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "check/corners.h"
#include "check/queries.h"
#include "check/roompolygons.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "view3d/facadescene.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

// Below this thickness a wall counts as having none: TekenWand then makes no top or wall face and
// hides the cut line.
constexpr double kMinDikte = 1e-12;

// The facades and ring positions around wall i.
struct Buren {
    // When a neighbour is a dummy, TekenWand replaces only its facade index; the ring position
    // stays that of the direct neighbour.
    int p = 0, g = 0, n = 0;          // facade indices
    int pPos = 0, gPos = 0, nPos = 0; // ring positions (for the walls' draai flags)
};

// Tables are 1-based. An index out of range, such as 0 for no facade, yields element 0, so gevels
// must hold at least that element.
const Tgevel& GevelCompartmentscene(int i) {
    return gevels[i >= 1 && i < static_cast<int>(gevels.size()) ? static_cast<size_t>(i) : 0];
}

// Corner of facades A (ring position posA) and B (posB) at height y: on the facade planes (binnen false) or on the
// planes moved inwards by the wall thickness plus marge.
bool Hoek(const Tbrandruimte& b, int A, int posA, int B, int posB, bool binnen, double y, double marge,
          TVectorj& punt) {
    // The draai flags are looked up by ring position, not by facade index, which is why each
    // facade travels with its position.
    return SnijpuntGevelsMetMarge(GevelCompartmentscene(A), GevelCompartmentscene(B), binnen, y, marge, binnen,
                                  RingDraai(b, posA), RingDraai(b, posB), punt);
}

// The pattern is a 16-bit mask: 0xFFFF sets every bit and gives a solid line, while 2 sets a
// single bit and gives a sparse dotted one.
void ZetLijn(scene::Lines& l, double breedte, std::uint16_t patroon) {
    l.setShowNodes(false);
    l.setLinePattern(patroon);
    l.setLineWidth(breedte);
    l.setLineColor(kleur::Zwart);
}

TVectorj Omlaag(const TVectorj& p, double d) {
    return {p.X, p.Y - d, p.Z};
}

// A void skips the level test. Otherwise the facade's visible range must meet the compartment's
// height: for a compartment from 3.0 to 5.6, a facade visible up to 3.0 is left out (2.99 < 3.0),
// while one up to 3.02 is drawn.
bool TeTekenenWand(const Tbrandruimte& b, const Tgevel& g, bool vide) {
    if (!g.schilderen || g.onzichtbaar || g.foutonzichtbaar || g.dummy) return false;
    if (vide) return true;
    return !(b.nivo + b.bH < g.zichtnivomin || g.zichtnivomax - 0.01 < b.nivo);
}

// Steps 4 to 10 for wall i; false when an outer corner could not be found (the compartment's walls stop there).
bool TekenWand(Tbrandruimte& b, int brandruimte, int i, bool vide) {
    // The caller guarantees that i lies within both blokgevels and wanden; nothing here checks it
    // again.
    const int nr = b.nrblokgevels;
    Buren z;
    z.gPos = i;
    z.nPos = RingNext(i, nr);
    z.pPos = RingPrev(i, nr);
    z.g = RingGevelIndex(b, i);
    z.n = RingGevelIndex(b, z.nPos);
    z.p = RingGevelIndex(b, z.pPos);
    const Tgevel& g = GevelCompartmentscene(z.g);
    TWand& w = b.wanden[static_cast<size_t>(i)];
    // Set before the corners are sought, so a wall whose corners fail is still marked.
    w.tekenen = true;
    if (GevelCompartmentscene(z.n).dummy) z.n = VolgendeBlokgevel(i, brandruimte);
    if (GevelCompartmentscene(z.p).dummy) z.p = VorigeBlokgevel(i, brandruimte);

    const double topNivo = b.nivo + b.bH;
    TVectorj OL, OR;
    // Both outer corners are found before any pooled shape is fetched, so a wall that fails here
    // leaves its existing shapes as they were.
    const bool links = Hoek(b, z.p, z.pPos, z.g, z.gPos, false, topNivo, 0.0, OL);
    const bool rechts = Hoek(b, z.g, z.gPos, z.n, z.nPos, false, topNivo, 0.0, OR);
    if (!links || !rechts) return false;

    // The inner face covers only the overlap of compartment and facade: with a compartment from
    // 3.0 to 5.6 and a facade visible from 0 to 5.0, it runs from 3.0 to 5.0.
    const double top = std::min(topNivo, g.zichtnivomax);
    const double bodem = std::max(b.nivo, g.zichtnivomin);
    const bool dik = std::abs(g.wanddikte) > kMinDikte;
    if (!vide && b.soort != "dakopening" && dik) {
        TVectorj IL, IR, BL, BR;
        Hoek(b, z.p, z.pPos, z.g, z.gPos, true, top, 0.0, IL);
        Hoek(b, z.g, z.gPos, z.n, z.nPos, true, top, 0.0, IR);
        Hoek(b, z.p, z.pPos, z.g, z.gPos, true, bodem, 0.0, BL);
        Hoek(b, z.g, z.gPos, z.n, z.nPos, true, bodem, 0.0, BR);
        const scene::Color& c = g.selected ? kleur::WandGekozen : kleur::Wand;
        // The returned pool number goes back into the wall, so the next drawing passes it in
        // again. The same holds for the other shapes of the wall.
        w.topvlakGL = GLPolygoonOphalen(w.topvlakGL, 4, "poly");
        if (scene::Polygon* t = PoolPolygoon(w.topvlakGL, "poly")) {
            // The top face lies 0.04 below its corners, which keeps it out of the plane of the
            // outline drawn along the same corners.
            t->setNode(0, NaarScene(Omlaag(OL, 0.04)));
            t->setNode(1, NaarScene(Omlaag(OR, 0.04)));
            t->setNode(2, NaarScene(Omlaag(IR, 0.04)));
            t->setNode(3, NaarScene(Omlaag(IL, 0.04)));
        }
        w.wandvlakGL = GLPolygoonOphalen(w.wandvlakGL, 4, "poly");
        if (scene::Polygon* v = PoolPolygoon(w.wandvlakGL, "poly")) {
            // The nodes go round the edge of the face: top right, top left, bottom left, bottom
            // right. Another order would make the sides cross.
            v->setNode(0, NaarScene(IR));
            v->setNode(1, NaarScene(IL));
            v->setNode(2, NaarScene(BL));
            v->setNode(3, NaarScene(BR));
        }
        KleurPolygoon(w.topvlakGL, c, "poly");
        KleurPolygoon(w.wandvlakGL, c, "poly");
    }

    // Outline: the inner corners 0.02 further inwards.
    TVectorj IL2, IR2, BL2, BR2;
    Hoek(b, z.p, z.pPos, z.g, z.gPos, true, top, 0.02, IL2);
    Hoek(b, z.g, z.gPos, z.n, z.nPos, true, top, 0.02, IR2);
    Hoek(b, z.p, z.pPos, z.g, z.gPos, true, bodem, 0.02, BL2);
    Hoek(b, z.g, z.gPos, z.n, z.nPos, true, bodem, 0.02, BR2);
    // One unbroken line of nine nodes draws two rectangles: the first five close the ring round
    // the top, the other four go down and round the inner face. The stretch from OL to IL2 is
    // therefore passed twice.
    w.omlijningGL = GLPolylijnOphalen(w.omlijningGL, 9);
    if (scene::Lines* l = PoolLijn(w.omlijningGL)) {
        l->setVisible(true);
        ZetLijn(*l, 0.5, 0xFFFF);
        const TVectorj* punten[] = {&OL, &OR, &IR2, &IL2, &OL, &IL2, &BL2, &BR2, &IR2};
        for (int k = 0; k < 9; ++k)
            l->setNode(k, NaarScene(*punten[k]));
    }

    // Cut line, 0.0125 in front of the facade.
    w.snijlijnGL = GLPolylijnOphalen(w.snijlijnGL, 5);
    if (scene::Lines* l = PoolLijn(w.snijlijnGL)) {
        ZetLijn(*l, 0.5, 2);
        // The offset along the normal keeps the line off the facade plane. The four cut corners
        // are read from the wall here, not computed, so they must be filled before this runs.
        const TVectorj voor = VecScale(g.normaal, 0.0125);
        const TVectorj* punten[] = {&w.cuta, &w.cutb, &w.cutc, &w.cutd, &w.cuta};
        for (int k = 0; k < 5; ++k)
            l->setNode(k, NaarScene(VecAdd(*punten[k], voor)));
        l->setVisible(std::abs(g.wanddikte) >= kMinDikte);
    }

    // Storey line at the top of the ceiling, 0.02 in front of the wall's facade.
    w.verdiepingslijnGL = GLPolylijnOphalen(w.verdiepingslijnGL, 2);
    // The ceiling thickness counts too: level 3.0, height 2.6 and ceiling 0.4 put the line at 6.0,
    // not at 5.6.
    const double h = b.nivo + b.bH + b.plafond;
    TVectorj SL, SR;
    Hoek(b, z.p, z.pPos, z.g, z.gPos, false, h, 0.0, SL);
    Hoek(b, z.g, z.gPos, z.n, z.nPos, false, h, 0.0, SR);
    const Tgevel& wandgevel = GevelCompartmentscene(w.gevelnr);
    if (scene::Lines* l = PoolLijn(w.verdiepingslijnGL); l != nullptr && wandgevel.schilderen) {
        ZetLijn(*l, 0.5, 0xFFFF);
        const TVectorj voor = VecScale(wandgevel.normaal, 0.02);
        l->setNode(0, NaarScene(VecAdd(SL, voor)));
        l->setNode(1, NaarScene(VecAdd(SR, voor)));
    }
    return true;
}

// naam is a sub-compartment of hoofd ("hoofd#..."), the letters a to z compared without case as names are.
bool IsSubVanCompartmentscene(const std::string& naam, const std::string& hoofd) {
    // The length is tested first, so the character after hoofd exists when it is read. With hoofd
    // "A1", the name "A1#2" matches, but "A12" and "A1" itself do not.
    return naam.size() > hoofd.size() && naam[hoofd.size()] == '#' && StartsWithNameAz(naam, hoofd);
}

// Null for 0 and for numbers beyond the table; callers take it as no compartment.
Tbrandruimte* RuimteCompartmentscene(int i) {
    if (i < 1 || i >= static_cast<int>(brandruimtes.size())) return nullptr;
    return &brandruimtes[static_cast<size_t>(i)];
}

// Step 2 of the floor and roof: the hole polygons of winter gardens and of the fire's voids.
void MaakGaten(const Tbrandruimte& b, int actief, bool vloer) {
    // The count is limited by the table size as well, and slot 0 is not used.
    for (int w = 1; w <= b.nrWintertuinen && w < static_cast<int>(b.wintertuinen.size()); ++w)
        MaakVlakPolygoon(b.wintertuinen[static_cast<size_t>(w)], true, true, vloer ? "vloer" : "plafond");
    // With actief 0 there is no burning compartment to take voids from, so only the winter gardens
    // give holes.
    const Tbrandruimte* a = RuimteCompartmentscene(actief);
    if (a == nullptr) return;
    for (int v = 1; v <= a->nrVides && v < static_cast<int>(a->vides.size()); ++v) {
        const int m = a->vides[static_cast<size_t>(v)];
        const Tbrandruimte* vide = RuimteCompartmentscene(m);
        if (vide == nullptr) continue;
        // A roof takes each void of the fire; a floor only those that pass through it, tested 0.1
        // below floor level. For a floor at 3.0, a void from 0 to 6.0 contains 2.9 and makes a
        // hole, while a void that starts at 3.0 does not.
        if (!vloer) {
            MaakVlakPolygoon(m, true, true, "dak");
        } else if (vide->nivo < b.nivo - 0.1 && b.nivo - 0.1 < vide->nivo + vide->bH) {
            MaakVlakPolygoon(m, true, true, "vloer");
        }
    }
}

// Step 5: one node per outline point and the first point again, raised by dy.
void ZetVlakKnopen(scene::Polygon& p, const Tbrandruimte& b, double dy) {
    // Posarr is 1-based, so its last usable index is its size less one; a negative or too large
    // PosarrNr is cut to what is stored.
    const int n = std::max(0, std::min(b.PosarrNr, static_cast<int>(b.Posarr.size()) - 1));
    // Four outline points give five nodes, the last a copy of the first; without points the
    // polygon is emptied.
    p.setNodeCount(n > 0 ? n + 1 : 0);
    for (int i = 1; i <= n; ++i) {
        const TVectorj& q = b.Posarr[static_cast<size_t>(i)];
        p.setNode(i - 1, {q.X, q.Y + dy, q.Z});
    }
    if (n > 0) p.setNode(n, p.node(0));
}

// Only the green part varies: combined fire numbers 2 and 3 shade the red slightly towards orange,
// and other cases get the plain red.
scene::Color VloerKleur(const Tbrandruimte& b) {
    if (b.combibrandend) {
        if (b.combibrandnr == 3) return {1.0f, 0.15f, 0.0f, 1.0f};
        if (b.combibrandnr == 2) return {1.0f, 0.2f, 0.0f, 1.0f};
    }
    return {1.0f, 0.1f, 0.1f, 1.0f};
}

} // namespace

// An early return also skips the recolouring at the end. The changed flag is only read here, so
// clearing it is left to others.
void tekenwanden(int brandruimte) {
    Tbrandruimte* r = RuimteCompartmentscene(brandruimte);
    if (r == nullptr) return;
    Tbrandruimte& b = *r;
    if (b.nrblokgevels <= 0 || b.nrpos == 0 || b.soort == "brandruimte(2/3laags)" || !b.changed || b.onzichtbaar)
        return;
    const bool vide = b.soort == "vide";
    if (vide) {
        // A void's walls appear only when the chosen fire text is "geblust" or when the void is a
        // sub-compartment of that fire.
        const std::string brand = GekozenBrandTekst();
        if (brand != "geblust" && !IsSubVanCompartmentscene(b.naam, brand)) return;
    }
    // The loop stays within the ring count and both 1-based tables: 4 ring facades with a wanden
    // table of 4 slots (0 to 3) give 3 as the last wall.
    const int laatste =
        std::min({b.nrblokgevels, static_cast<int>(b.blokgevels.size()) - 1, static_cast<int>(b.wanden.size()) - 1});
    for (int i = 1; i <= laatste; ++i) {
        const int g = RingGevelIndex(b, i);
        // An unsuitable facade skips just its own wall, whereas a missing outer corner in
        // TekenWand ends the loop for the rest of the ring.
        if (g <= 0 || !TeTekenenWand(b, GevelCompartmentscene(g), vide)) continue;
        if (!TekenWand(b, brandruimte, i, vide)) break;
    }
    KleurWandenVanGevels("");
}

// The order matters: hole polygons first, then the compartment's own polygon, then the combination
// of both, and only after that are PosarrNr and Posarr read for the nodes.
void tekendakvloer(int brandruimte, int actief, bool vloer) {
    Tbrandruimte* r = RuimteCompartmentscene(brandruimte);
    if (r == nullptr) return;
    Tbrandruimte& b = *r;
    const std::string& s = b.soort;
    // Only "patio" must match exactly; "vide" and "dakopening" exclude a compartment wherever they
    // occur in its kind.
    if (s == "patio" || s.find("vide") != std::string::npos || s.find("dakopening") != std::string::npos || s.empty() ||
        !b.schilderen)
        return;
    MaakGaten(b, actief, vloer);
    const bool brandt = b.brandend || b.combibrandend;
    if (vloer) {
        MaakVlakPolygoon(brandruimte, true, true, "vloer");
        MaakPolygoonMetGaten(brandruimte, actief, true);
        b.vloervlakGL = GLPolygoonOphalen(b.vloervlakGL, b.PosarrNr, "poly");
        scene::Polygon* p = PoolPolygoon(b.vloervlakGL, "poly");
        if (p == nullptr) return;
        // As the roof: a compartment without a usable outline (a ring that does not close) shows no floor.
        p->setVisible(brandt && b.nrpos != 0 && b.PosarrNr > 0);
        if (b.brandend) KleurObject(p, VloerKleur(b));
        // The lift of 0.025 keeps the burning floor from coinciding with surfaces at floor level;
        // the roof gets no lift.
        ZetVlakKnopen(*p, b, 0.025);
        return;
    }
    MaakVlakPolygoon(brandruimte, true, true, actief == 0 ? "laagplafond" : "plafond");
    MaakPolygoonMetGaten(brandruimte, actief, false);
    b.dakvlakGL = GLPolygoonOphalen(b.dakvlakGL, b.PosarrNr, "poly");
    scene::Polygon* p = PoolPolygoon(b.dakvlakGL, "poly");
    if (p == nullptr) return;
    // Burning and other compartments each follow their own display option, so one can be shown
    // without the other.
    bool zichtbaar = (tekenopties.plafonds && !brandt) || (tekenopties.brandplafond && brandt);
    // These cases overrule the options: no usable ring, or a compartment of a burning combination
    // drawn with actief 0.
    if (b.nrpos == 0 || !b.schilderen || (actief == 0 && b.combibrandend)) zichtbaar = false;
    p->setVisible(zichtbaar);
    KleurObject(p, kleur::Dak);
    // The nodes are set for a hidden roof too, so its shape is current when it is shown again.
    ZetVlakKnopen(*p, b, 0.0);
}

} // namespace qv
