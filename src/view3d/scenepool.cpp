// The reuse pool of scene objects: acquiring and releasing pooled objects by kind, releasing the objects of a model
// record, the visibility of a record's objects, and the reset of the pool.
#include "view3d/scenepool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "forms/driedopties.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/facetstorage.h"
#include "platform/ui/application.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

constexpr double kDiepteMinScenepool = 1e-12; // a balcony or overhang counts from this depth

// The kinds of pooled objects: container, free list, node class and how many free entries acquisition leaves.
enum class SoortScenepool { Poly, Vlam, Constructie, Lijn, Kegel, Naam };

// The free list holds the child indices of this one container as decimal texts. An index means
// nothing without its kind, so it must go back to the same pool it was taken from.
struct Pool {
    scene::Group& container;
    TStringList& vrij;
};

Pool PoolVan(Tvisualform& v, SoortScenepool s) {
    switch (s) {
    case SoortScenepool::Poly:
        return {v.polycube, glpolygonen};
    case SoortScenepool::Vlam:
        return {v.vlamcube, glvlakken2};
    case SoortScenepool::Constructie:
        return {v.constructiecube, glvlakken3};
    case SoortScenepool::Lijn:
        return {v.polylijncube, glpolylijnen};
    case SoortScenepool::Kegel:
        return {v.conecube, glkegels};
    // The names leave the switch for the return below it, which also gives the function a result
    // on each path.
    case SoortScenepool::Naam:
        break;
    }
    return {v.naamcube, glreserve};
}

// The polygon kind of a kind text; false for any other text.
bool PolygoonSoort(const std::string& soort, SoortScenepool& s) {
    if (soort == "poly") {
        s = SoortScenepool::Poly;
    } else if (soort == "vlam") {
        s = SoortScenepool::Vlam;
    } else if (soort == "constructie") {
        s = SoortScenepool::Constructie;
    } else {
        // On false s has not been written, so callers must test the result before they use it.
        return false;
    }
    return true;
}

// A new child of the kind's class at the end of the container.
scene::Node& NieuwKind(scene::Group& c, SoortScenepool s) {
    // New children go at the end, which keeps the indices stored in the model records pointing at
    // the same objects.
    switch (s) {
    case SoortScenepool::Lijn: {
        auto& l = c.addNew<scene::Lines>();
        return l;
    }
    case SoortScenepool::Kegel:
        return c.addNew<scene::Cone>();
    case SoortScenepool::Naam:
        return c.addNew<scene::SpaceText>();
    default:
        return c.addNew<scene::Polygon>();
    }
}

// The hidden placeholder child 0 of an empty container.
void ZorgVoorPlaatshouder(scene::Group& c, SoortScenepool s) {
    // The placeholder occupies index 0 so that 0 in a record's field can mean "no object"; the
    // first real object gets index 1.
    if (c.childCount() == 0) NieuwKind(c, s).setVisible(false);
}

bool GeldigScenepool(const scene::Group& c, int index) {
    return index >= 1 && index < c.childCount();
}

// The index a free-list entry names; -1 for a text that is no number.
int GetalScenepool(const std::string& t) {
    // The value stays -1 when from_chars fails, for instance on an empty text or a number too
    // large for an int. The end pointer is compared as well, so "12x" also gives -1 instead of 12.
    int v = -1;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc{} && p == t.data() + t.size() ? v : -1;
}

// Takes the free entry the kind's rule picks off the list; -1 when the list is too short or the entry is stale.
int UitVrijeLijst(Pool& p, SoortScenepool s) {
    // Lines and names may use up their list; the other kinds need two entries and so leave at
    // least one behind. That minimum also keeps size() - 2 from wrapping round for the cones.
    const size_t min = (s == SoortScenepool::Lijn || s == SoortScenepool::Naam) ? 1 : 2;
    if (p.vrij.size() < min) return -1;
    // With the entries "3" and "7" a cone takes 3, the one before last, while the other kinds take
    // 7, the last.
    const size_t pos = s == SoortScenepool::Kegel ? p.vrij.size() - 2 : p.vrij.size() - 1;
    const int index = GetalScenepool(p.vrij[pos]);
    // The entry is removed before it is checked. A stale one is thus dropped for good, and the
    // caller makes a new child rather than trying the next entry.
    p.vrij.erase(p.vrij.begin() + static_cast<std::ptrdiff_t>(pos));
    return GeldigScenepool(p.container, index) ? index : -1;
}

// Where an acquired object came from: the record's own stored index, the free list or a new child.
// Only GLTekstOphalen acts on it.
enum class Herkomst { Bewaard, Vrij, Nieuw };

// Goes up when an acquisition could not keep its stored index, when an object is released and when
// the pool is reset. Changes of visibility do not count.
unsigned long poolwijzigingen = 0;

// The six containers in a fixed order.
constexpr SoortScenepool kAlleSoorten[] = {SoortScenepool::Poly,  SoortScenepool::Constructie, SoortScenepool::Vlam,
                                           SoortScenepool::Lijn,  SoortScenepool::Naam,        SoortScenepool::Kegel};

// Steps 1 to 4 of every acquisition: placeholder, stored index, free list, new child.
int Ophalen(SoortScenepool s, int index, Herkomst& herkomst) {
    // Without a window there is no pool. The result 0 then means "no object", and herkomst keeps
    // the value the caller gave it.
    if (visualform == nullptr) return 0;
    Pool p = PoolVan(*visualform, s);
    ZorgVoorPlaatshouder(p.container, s);
    // A record that is drawn again keeps its own object, without touching the free list or the
    // counter. The check looks only at the range, so a released index must not stay in a record:
    // it would be accepted here while the free list offers it to another.
    if (GeldigScenepool(p.container, index)) {
        herkomst = Herkomst::Bewaard;
        return index;
    }
    ++poolwijzigingen;
    const int vrij = UitVrijeLijst(p, s);
    if (vrij > 0) {
        herkomst = Herkomst::Vrij;
        return vrij;
    }
    herkomst = Herkomst::Nieuw;
    NieuwKind(p.container, s);
    // The new child is the last one. Because the placeholder was made first, its index is at least
    // 1.
    return p.container.childCount() - 1;
}

void Vrijgeven(SoortScenepool s, int index) {
    if (visualform == nullptr) return;
    Pool p = PoolVan(*visualform, s);
    // Index 0 and stale indices are ignored, so releasing an empty field does nothing.
    if (!GeldigScenepool(p.container, index)) return;
    ++poolwijzigingen;
    // The child is hidden but not deleted, since deleting it would shift the indices of the
    // children after it. The list is not searched for doubles: an index released twice would be
    // handed to two records, which is why callers zero the field after a release.
    p.container.child(index).setVisible(false);
    p.vrij.push_back(std::to_string(index));
}

// The child at index of the kind's container (the placeholder for any index outside it), as class T.
template <class T> T* Kind(SoortScenepool s, int index) {
    if (visualform == nullptr) return nullptr;
    scene::Group& c = PoolVan(*visualform, s).container;
    ZorgVoorPlaatshouder(c, s);
    // The cast is not checked, so T must be the class NieuwKind makes for this kind. An index out
    // of range gives the placeholder rather than nullptr; callers that change the object must
    // therefore test the index themselves.
    return static_cast<T*>(&c.child(GeldigScenepool(c, index) ? index : 0));
}

// Releases the object and zeroes the field that held it.
void VlakVrij(int& veld, SoortScenepool s) {
    Vrijgeven(s, veld);
    // Zeroing is what makes a repeated release harmless and makes the next acquisition fetch an
    // object again.
    veld = 0;
}

// Releases and zeroes every positive facet index of a facet table that was ever written.
void FacettenVrij(Tvlamvlakken& vlakken, SoortScenepool s) {
    if (!vlakken.allocated()) return;
    for (TVlamvlak& v : vlakken) {
        if (v.polyGL > 0) Vrijgeven(s, v.polyGL);
        v.polyGL = 0;
    }
}

void ZichtScenepool(SoortScenepool s, int index, bool zichtbaar) {
    // Unlike Kind, this leaves the placeholder alone and does not create one in an empty
    // container.
    if (visualform == nullptr || index <= 0) return;
    scene::Group& c = PoolVan(*visualform, s).container;
    if (GeldigScenepool(c, index)) c.child(index).setVisible(zichtbaar);
}

// As Zicht, also for index 0 (the placeholder) as the wall setter uses its stored indices as they are.
void ZichtZoalsOpgeslagen(SoortScenepool s, int index, bool zichtbaar) {
    if (visualform == nullptr || index < 0) return;
    scene::Group& c = PoolVan(*visualform, s).container;
    if (index < c.childCount()) c.child(index).setVisible(zichtbaar);
}

bool HeeftConstructie(const TOpening& o) {
    return o.dakkapel || o.balkon > kDiepteMinScenepool || o.overstek > kDiepteMinScenepool;
}

} // namespace

// ---- acquire

int GLPolygoonOphalen(int index, int nrnodes, const std::string& soort) {
    SoortScenepool s;
    // For an unknown kind text the index comes back unchanged and no object is acquired.
    if (!PolygoonSoort(soort, s)) return index;
    Herkomst h = Herkomst::Nieuw;
    const int r = Ophalen(s, index, h);
    // The node count is set on a kept object too, so a polygon may change its number of corners
    // between drawings. The test on r keeps the placeholder out of it. Visibility is not set here:
    // an object from the free list comes out as it was left.
    if (scene::Polygon* p = Kind<scene::Polygon>(s, r); p != nullptr && r > 0) p->setNodeCount(nrnodes);
    return r;
}

int GLPolylijnOphalen(int index, int nrnodes) {
    Herkomst h = Herkomst::Nieuw;
    const int r = Ophalen(SoortScenepool::Lijn, index, h);
    // As with polygons, the count is applied to kept and fresh lines alike, and the visibility is
    // left to the caller.
    if (scene::Lines* l = Kind<scene::Lines>(SoortScenepool::Lijn, r); l != nullptr && r > 0) l->setNodeCount(nrnodes);
    return r;
}

int GLKegelOphalen(int index) {
    Herkomst h = Herkomst::Nieuw;
    const int r = Ophalen(SoortScenepool::Kegel, index, h);
    // A cone is shown at each acquisition, also when the record keeps its own.
    if (scene::Cone* k = Kind<scene::Cone>(SoortScenepool::Kegel, r); k != nullptr && r > 0) k->setVisible(true);
    return r;
}

int GLTekstOphalen(int index) {
    Herkomst h = Herkomst::Bewaard;
    const int r = Ophalen(SoortScenepool::Naam, index, h);
    // Only a text that is new to the record is shown; a kept one stays hidden if it was hidden,
    // unlike a cone.
    if (h != Herkomst::Bewaard && r > 0) Kind<scene::SpaceText>(SoortScenepool::Naam, r)->setVisible(true);
    return r;
}

// The Pool functions give the placeholder for an index out of range, so a caller gets nullptr only
// without a window or, here, for an unknown kind text. Use BestaandPolygoon or BestaandeLijn when
// a bad index must lead to no change.
scene::Polygon* PoolPolygoon(int index, const std::string& soort) {
    SoortScenepool s;
    if (!PolygoonSoort(soort, s)) return nullptr;
    return Kind<scene::Polygon>(s, index);
}

scene::Lines* PoolLijn(int index) {
    return Kind<scene::Lines>(SoortScenepool::Lijn, index);
}

scene::Cone* PoolKegel(int index) {
    return Kind<scene::Cone>(SoortScenepool::Kegel, index);
}

scene::SpaceText* PoolTekst(int index) {
    return Kind<scene::SpaceText>(SoortScenepool::Naam, index);
}

scene::Polygon* BestaandPolygoon(int index, const std::string& soort) {
    SoortScenepool s;
    if (visualform == nullptr || !PolygoonSoort(soort, s)) return nullptr;
    scene::Group& c = PoolVan(*visualform, s).container;
    // Index 0 is accepted here, although it is no pooled object, and an empty container stays
    // empty.
    return index >= 0 && index < c.childCount() ? static_cast<scene::Polygon*>(&c.child(index)) : nullptr;
}

scene::Lines* BestaandeLijn(int index) {
    if (visualform == nullptr) return nullptr;
    scene::Group& c = visualform->polylijncube;
    return index >= 0 && index < c.childCount() ? static_cast<scene::Lines*>(&c.child(index)) : nullptr;
}

// ---- release of one object

void GLVlakVrijgeven(int index, const std::string& soort) {
    SoortScenepool s;
    if (PolygoonSoort(soort, s)) Vrijgeven(s, index);
}

void GLPolylijnVrijgeven(int index) {
    Vrijgeven(SoortScenepool::Lijn, index);
}

void GLKegelVrijgeven(int index) {
    Vrijgeven(SoortScenepool::Kegel, index);
}

void GLTekstVrijgeven(int index) {
    Vrijgeven(SoortScenepool::Naam, index);
}

// ---- release of a record's objects

void GevelGLVrijgeven(int gevel) {
    // Slot 0 of the model tables belongs to no record, so the record functions below accept
    // numbers from 1 up to the last index.
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    Tgevel& g = gevels[static_cast<size_t>(gevel)];
    VlakVrij(g.voorkantGL, SoortScenepool::Poly);
    VlakVrij(g.achterkantGL, SoortScenepool::Poly);
    VlakVrij(g.omlijningGL, SoortScenepool::Lijn);
    VlakVrij(g.naamGL, SoortScenepool::Naam);
}

void OpeningGLVrijgeven(int opening) {
    if (opening < 1 || opening >= static_cast<int>(openingen.size())) return;
    TOpening& o = openingen[static_cast<size_t>(opening)];
    for (size_t k = 1; k < o.RaamVlakken.size(); ++k) {
        VlakVrij(o.RaamVlakken[k].polyGL, SoortScenepool::Poly);
        o.changed = true;
    }
    // Every flame and construction facet that holds an object gives it back, whatever the facet count or the kind
    // of the opening is now: a flame drawn with more facets, or the slab of a balcony since removed, would
    // otherwise stay in the scene.
    FacettenVrij(o.Vlamvlakken, SoortScenepool::Vlam);
    FacettenVrij(o.ConstructieVlakken, SoortScenepool::Constructie);
    VlakVrij(o.OmlijningGL, SoortScenepool::Lijn);
    VlakVrij(o.NaamGL, SoortScenepool::Naam);
    // This comes after both facet tables have given back their objects, because the indices needed
    // for that are read from those tables.
    ReleaseFacetStorage(o);
}

void BrandruimteGLVrijgeven(int brandruimte) {
    if (brandruimte < 1 || brandruimte >= static_cast<int>(brandruimtes.size())) return;
    Tbrandruimte& b = brandruimtes[static_cast<size_t>(brandruimte)];
    // The loop follows the size of the table, not the number of walls in use, so walls beyond the
    // current count also return their objects.
    for (size_t i = 1; i < b.wanden.size(); ++i) {
        TWand& w = b.wanden[i];
        VlakVrij(w.wandvlakGL, SoortScenepool::Poly);
        VlakVrij(w.topvlakGL, SoortScenepool::Poly);
        VlakVrij(w.omlijningGL, SoortScenepool::Lijn);
        VlakVrij(w.snijlijnGL, SoortScenepool::Lijn);
        VlakVrij(w.verdiepingslijnGL, SoortScenepool::Lijn);
    }
    VlakVrij(b.vloervlakGL, SoortScenepool::Poly);
    VlakVrij(b.dakvlakGL, SoortScenepool::Poly);
}

void ScenarioGLVrijgeven(int scenario) {
    // The scenario conversion may run on the calculation thread; the pool belongs to the user-interface thread.
    ui::Application::Synchronize([scenario] {
        // The range is checked inside the synchronised part, so that the check and the use of the
        // table happen in one go on the same thread. Only the number is captured, not a reference
        // to the record.
        if (scenario < 1 || scenario >= static_cast<int>(scenarios.size())) return;
        Tbrandscenario& s = scenarios[static_cast<size_t>(scenario)];
        VlakVrij(s.coneGL, SoortScenepool::Kegel);
        VlakVrij(s.lijnGL, SoortScenepool::Lijn);
        VlakVrij(s.naamGL, SoortScenepool::Naam);
        VlakVrij(s.spiegelnaamGL, SoortScenepool::Naam);
    });
}

// ---- visibility of a record's objects

void VlammenVerbergen(int opening) {
    if (opening < 1 || opening >= static_cast<int>(openingen.size())) return;
    const TOpening& o = openingen[static_cast<size_t>(opening)];
    // The flames are only hidden: they keep their indices and do not enter the free list, so they
    // can be shown again without being acquired anew.
    if (!o.Vlamvlakken.allocated()) return;
    for (const TVlamvlak& v : o.Vlamvlakken)
        ZichtScenepool(SoortScenepool::Vlam, v.polyGL, false);
}

void OpeningZichtbaarZetten(int opening, bool zichtbaar) {
    if (opening < 1 || opening >= static_cast<int>(openingen.size())) return;
    const TOpening& o = openingen[static_cast<size_t>(opening)];
    if (!o.changed) return;
    if (HeeftConstructie(o) && o.ConstructieVlakken.allocated()) {
        // The cap holds the facet numbers to 1..100 whatever the stored count is; a count of 130
        // still ends at 100.
        const int laatste = std::min(o.nrConstructievlak, 100);
        for (int j = 1; j <= laatste; ++j)
            ZichtScenepool(SoortScenepool::Constructie, o.ConstructieVlakken[static_cast<size_t>(j)].polyGL, zichtbaar);
    }
    for (size_t k = 1; k < o.RaamVlakken.size(); ++k)
        ZichtScenepool(SoortScenepool::Poly, o.RaamVlakken[k].polyGL, zichtbaar);
    ZichtScenepool(SoortScenepool::Lijn, o.OmlijningGL, zichtbaar);
    // The name does not follow zichtbaar: it depends on the option for opening names and on the
    // opening's own schilderen.
    const bool namen = drieD_opties != nullptr && drieD_opties->openingnamen.checked();
    ZichtScenepool(SoortScenepool::Naam, o.NaamGL, namen && o.schilderen);
}

void GevelZichtbaarZetten(int gevel) {
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    const Tgevel& g = gevels[static_cast<size_t>(gevel)];
    const bool getoond = g.schilderen && !g.onzichtbaar;
    // With an active fire a facade marked VideOfDakGevel loses its faces and its name, but its
    // outline is shown even if the facade itself is hidden. Without a fire the mark has no effect
    // and all parts follow getoond.
    const bool vide = BrandActief() && g.VideOfDakGevel;
    ZichtScenepool(SoortScenepool::Poly, g.voorkantGL, getoond && !vide);
    ZichtScenepool(SoortScenepool::Poly, g.achterkantGL, getoond && !vide);
    ZichtScenepool(SoortScenepool::Naam, g.naamGL, getoond && !vide && gevelnamenzichtbaar);
    ZichtScenepool(SoortScenepool::Lijn, g.omlijningGL, getoond || vide);
}

void WandZichtbaarZetten(int brandruimte, int wand) {
    if (brandruimte < 1 || brandruimte >= static_cast<int>(brandruimtes.size())) return;
    const Tbrandruimte& b = brandruimtes[static_cast<size_t>(brandruimte)];
    if (wand < 1 || wand >= static_cast<int>(b.wanden.size())) return;
    const TWand& w = b.wanden[static_cast<size_t>(wand)];
    const bool gevelGeldig = w.gevelnr >= 1 && w.gevelnr < static_cast<int>(gevels.size());
    // A wall with no valid facade number takes its settings from entry 0 of the facade table, so
    // that table must hold at least that entry.
    const Tgevel& g = gevels[gevelGeldig ? static_cast<size_t>(w.gevelnr) : 0];
    const bool getoond = !b.onzichtbaar && g.schilderen && !g.onzichtbaar;
    // Here the effect is the reverse of that on the facade: with an active fire the wall faces
    // stay and the lines disappear.
    const bool lijnen = !(BrandActief() && g.VideOfDakGevel);
    ZichtZoalsOpgeslagen(SoortScenepool::Poly, w.wandvlakGL, getoond);
    ZichtZoalsOpgeslagen(SoortScenepool::Poly, w.topvlakGL, getoond);
    ZichtZoalsOpgeslagen(SoortScenepool::Lijn, w.omlijningGL, getoond && lijnen);
    // A wall without thickness has no cut to outline: its cut line stays hidden, as the wall drawing left it.
    ZichtZoalsOpgeslagen(SoortScenepool::Lijn, w.snijlijnGL, getoond && lijnen && std::abs(g.wanddikte) >= 1e-12);
    ZichtZoalsOpgeslagen(SoortScenepool::Lijn, w.verdiepingslijnGL, getoond && lijnen);
}

void VloerDakZichtbaarZetten(int brandruimte) {
    if (brandruimte < 1 || brandruimte >= static_cast<int>(brandruimtes.size())) return;
    const Tbrandruimte& b = brandruimtes[static_cast<size_t>(brandruimte)];
    // A compartment that is not marked as changed keeps the visibility its floor and roof have
    // now.
    if (!b.changed) return;
    ZichtScenepool(SoortScenepool::Poly, b.vloervlakGL, b.schilderen);
    ZichtScenepool(SoortScenepool::Poly, b.dakvlakGL, b.schilderen);
}

void GevelsRuimtesEnVlammenVerbergen() {
    // Hiding leaves the indices, the free lists and the change counter as they are. Fields that
    // hold 0 are skipped by ZichtScenepool, so records without objects need no test here.
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        for (const int poly : {g.voorkantGL, g.achterkantGL})
            ZichtScenepool(SoortScenepool::Poly, poly, false);
        ZichtScenepool(SoortScenepool::Naam, g.naamGL, false);
        ZichtScenepool(SoortScenepool::Lijn, g.omlijningGL, false);
    }
    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b) {
        const Tbrandruimte& r = brandruimtes[static_cast<size_t>(b)];
        for (const TWand& wand : r.wanden) {
            for (const int poly : {wand.wandvlakGL, wand.topvlakGL})
                ZichtScenepool(SoortScenepool::Poly, poly, false);
            for (const int lijn : {wand.omlijningGL, wand.snijlijnGL, wand.verdiepingslijnGL})
                ZichtScenepool(SoortScenepool::Lijn, lijn, false);
        }
        for (const int poly : {r.vloervlakGL, r.dakvlakGL})
            ZichtScenepool(SoortScenepool::Poly, poly, false);
    }
    // Of the openings only the flames are hidden; panes, constructions, outlines and names keep
    // their state.
    for (int o = 1; o <= LaatsteIndex(nropeningen, openingen); ++o)
        VlammenVerbergen(o);
}

PoolZicht NeemPoolZicht() {
    PoolZicht zicht;
    if (visualform == nullptr) return zicht;
    // The result has one list per kind, in the order of kAlleSoorten, with the placeholder's state
    // at position 0. ZetPoolZicht relies on that same order. Without a window the result is empty.
    for (SoortScenepool s : kAlleSoorten) {
        const scene::Group& c = PoolVan(*visualform, s).container;
        std::vector<bool>& z = zicht.emplace_back();
        for (int i = 0; i < c.childCount(); ++i)
            z.push_back(c.child(i).visible());
    }
    return zicht;
}

bool ZetPoolZicht(const PoolZicht& zicht) {
    if (visualform == nullptr || zicht.size() != std::size(kAlleSoorten)) return false;
    // All sizes are compared before anything is set, so a false result means that nothing was
    // changed. If one container had 40 children at the time of the snapshot and has 41 now, the
    // whole snapshot is refused.
    for (size_t k = 0; k < zicht.size(); ++k)
        if (PoolVan(*visualform, kAlleSoorten[k]).container.childCount() != static_cast<int>(zicht[k].size()))
            return false;
    for (size_t k = 0; k < zicht.size(); ++k) {
        scene::Group& c = PoolVan(*visualform, kAlleSoorten[k]).container;
        for (int i = 0; i < c.childCount(); ++i)
            c.child(i).setVisible(zicht[k][static_cast<size_t>(i)]);
    }
    // Equal sizes do not prove that the objects still belong to the same records, as reuse through
    // the free list adds no child. A caller that needs to know this compares PoolWijzigingen from
    // both moments.
    return true;
}

unsigned long PoolWijzigingen() {
    // The number itself has no meaning; only a difference between two readings tells that the pool
    // changed in between.
    return poolwijzigingen;
}

void Tvisualform::hide_nietgebruikt3D() {
    const std::pair<scene::Group*, const TStringList*> lijsten[] = {
        {&polycube, &glpolygonen}, {&conecube, &glkegels}, {&naamcube, &glreserve}, {&polylijncube, &glpolylijnen}};
    for (const auto& [c, lijst] : lijsten) {
        for (const std::string& t : *lijst) {
            const int i = GetalScenepool(t);
            // The entries stay on their lists. Texts that are no number, and indices the container
            // no longer has, are passed over.
            if (GeldigScenepool(*c, i)) c->child(i).setVisible(false);
        }
    }
}

void Tvisualform::VerbergAllePoolobjecten() {
    for (SoortScenepool s : kAlleSoorten) {
        // Objects in use are hidden as well as free ones, placeholder included, and the records
        // keep their indices.
        scene::Group& c = PoolVan(*this, s).container;
        for (int i = 0; i < c.childCount(); ++i)
            c.child(i).setVisible(false);
    }
}

void Clear3DLists() {
    // The lists must be emptied together with the containers, as their entries name children that
    // are deleted below. The indices in the model records are not reset here; after this call they
    // no longer name the objects they were given for.
    for (TStringList* l : {&glpolygonen, &glvlakken2, &glvlakken3, &glpolylijnen, &glreserve, &glkegels})
        l->clear();
    ++poolwijzigingen;
    if (visualform == nullptr) return;
    for (SoortScenepool s : kAlleSoorten) {
        scene::Group& c = PoolVan(*visualform, s).container;
        c.deleteChildren();
        // Each container starts again with its placeholder alone, so the next new object of each
        // kind gets index 1.
        ZorgVoorPlaatshouder(c, s);
    }
}

} // namespace qv
