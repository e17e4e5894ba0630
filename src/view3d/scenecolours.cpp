// The flat colours of the 3D scene: the facet colour table, and the colouring of faces, lines, facades, walls and
// facets.
#include "view3d/scenecolours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "model/declaratie.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

constexpr double kDiepteMinScenecolours = 1e-12; // a balcony or overhang counts from this depth

using scene::Color;

constexpr Color R10{1.0f, 0.1f, 0.0f, 1.0f};
constexpr Color R15{1.0f, 0.15f, 0.0f, 1.0f};
constexpr Color R20{1.0f, 0.2f, 0.0f, 1.0f};
constexpr Color R30{1.0f, 0.3f, 0.0f, 1.0f};
constexpr Color Donker{0.7f, 0.25f, 0.0f, 1.0f};
constexpr Color GeelScenecolours = kleur::Geel;
constexpr Color Wit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Bruin{0.4353f, 0.2588f, 0.2588f, 1.0f};
constexpr Color Grijs = kleur::GevelVoor;
constexpr Color GroenScenecolours{0.0f, 0.5f, 0.0f, 1.0f};
constexpr Color Blauwig{0.1961f, 0.1961f, 0.8f, 1.0f};
constexpr Color Olijf{0.6235f, 0.6235f, 0.3725f, 1.0f};
constexpr Color Overstek1{0.3098f, 0.3098f, 0.1843f, 1.0f};
constexpr Color Overstek2{0.1843f, 0.3098f, 0.1843f, 1.0f};
constexpr Color Zand{0.71f, 0.65f, 0.26f, 1.0f};
constexpr Color Antraciet{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color Roze{0.8f, 0.5f, 0.4f, 1.0f};
constexpr Color Hout = kleur::GevelVoorGekozen;
// Cells of the facet table that have no colour of their own hold X, and a number that no row
// covers yields X as well, so the two cases look the same on screen.
constexpr Color X = kleur::Anders;

// One row of the facet table: facet numbers first..last, the colour per column (plain, balcony, overhang from
// 2020, overhang before 2020).
struct FacetRij {
    // Both ends of the range belong to the row. The four colours stand in the order of the
    // FacetKolom values, because FacetTabelKleur uses the enum value as the array index;
    // reordering either one alone mixes up the columns.
    int eerste, laatste;
    std::array<Color, 4> kleuren;
};

// The rows are searched from the top and their ranges do not overlap. Facet 16 falls in row
// 15..17: Donker in the balcony column, X in the plain one. Facet 32 lies in a gap and gets X in
// each column.
constexpr FacetRij kFacetTabel[] = {
    {0, 1, {R10, R10, R10, R10}},
    {2, 2, {R15, R10, R10, R10}},
    {3, 3, {R30, R10, R10, R10}},
    {4, 4, {R20, R10, X, X}},
    {5, 5, {R15, X, R30, R30}},
    {6, 6, {R15, X, Donker, R20}},
    {7, 7, {Donker, R30, R20, R20}},
    {8, 8, {Donker, R15, R20, R20}},
    {9, 9, {Donker, R20, R15, R20}},
    {10, 10, {Donker, R15, R20, Donker}},
    {11, 11, {Donker, R20, R15, Donker}},
    {12, 12, {Donker, R15, Donker, Donker}},
    {13, 13, {Donker, R20, Donker, Donker}},
    {14, 14, {Donker, Donker, Donker, Donker}},
    {15, 17, {X, Donker, Donker, Donker}},
    {18, 21, {X, Donker, Donker, X}},
    {22, 25, {X, Donker, X, X}},
    {26, 27, {X, GeelScenecolours, Overstek1, GeelScenecolours}},
    {28, 29, {X, GeelScenecolours, Overstek2, GeelScenecolours}},
    {30, 30, {X, GeelScenecolours, Zand, GeelScenecolours}},
    {35, 35, {Wit, Wit, Wit, Wit}},
    {36, 36, {Bruin, Bruin, Bruin, Bruin}},
    {55, 55, {Grijs, Grijs, Grijs, Grijs}},
    {85, 85, {GeelScenecolours, X, X, X}},
    {86, 86, {Hout, X, X, X}},
    {88, 88, {GroenScenecolours, GroenScenecolours, GroenScenecolours, GroenScenecolours}},
    {95, 95, {Blauwig, Blauwig, Blauwig, Blauwig}},
    {99, 99, {kleur::Zwart, kleur::Zwart, kleur::Zwart, kleur::Zwart}},
    {101, 101, {Olijf, X, X, X}},
};

// Opening numbers start at 1, so 0 and numbers past the table give nullptr. The result points into
// openingen itself and is meant for use at once, not for keeping.
const TOpening* OpeningBij(int opening) {
    if (opening < 1 || opening >= static_cast<int>(openingen.size())) return nullptr;
    return &openingen[static_cast<size_t>(opening)];
}

// Steps 1 to 4 of the facet colours of flames and window panes: the column by the kind of opening, then a roof
// opening by its fire and fire-resistant part.
Color FacetKleurOpening(const TOpening& o, int facetnr) {
    // The tests below overwrite one another, so their order is the priority: an overhang wins over
    // a balcony and a roof opening over both. At least one of them applies to each opening, so
    // this starting grey is not what the caller gets.
    Color c = Grijs;
    const bool balkon = o.balkon > kDiepteMinScenecolours;
    const bool overstek = o.overstek > kDiepteMinScenecolours;
    if (!balkon && !overstek && !o.dakopening) c = FacetTabelKleur(FacetKolom::Gewoon, facetnr);
    if (balkon) c = FacetTabelKleur(FacetKolom::Balkon, facetnr);
    if (overstek) {
        const bool nieuw = rekenopties.jaartal >= 2020;
        c = FacetTabelKleur(nieuw ? FacetKolom::Overstek2020 : FacetKolom::OverstekVoor2020, facetnr);
    }
    if (o.dakopening) {
        if (o.flaming) {
            // With AantalGevels 4, facets 1 to 4 become Donker, R20, Donker, R20, and facet 5
            // becomes yellow.
            if (facetnr > o.AantalGevels) {
                c = GeelScenecolours;
            } else {
                c = facetnr % 2 == 0 ? R20 : Donker;
            }
        } else {
            // A brandwerend under the threshold counts as zero. The semi-open brown applies only
            // in that case: with a real brandwerend value the opening stays Blauwig, semi-open or
            // not.
            c = o.brandwerend < kDiepteMinScenecolours ? Olijf : Blauwig;
            if (o.semiopening && o.brandwerend < kDiepteMinScenecolours) c = Bruin;
        }
    }
    return c;
}

// Step 5: the facets of a dormer; facet 36 only for flames.
Color DakkapelKleur(const TOpening& o, int facetnr, Color c, bool vlam) {
    if (!o.dakkapel) return c;
    if (facetnr == 26 || facetnr == 27) return Zand;
    if (facetnr == 28) return Antraciet;
    if (facetnr == 36 && vlam) return Roze;
    // Facets not named above keep the colour the opening gave them. For a pane that includes facet
    // 36, which the table makes Bruin in each column.
    return c;
}

void KleurScenecolours(scene::Node& n, const Color& c) {
    n.editMaterial([&c](scene::Material& m) {
        m.front.ambient = Color{c.r, c.g, c.b, 1.0f};
        m.front.emission = Color{c.r, c.g, c.b, 1.0f};
    });
}

} // namespace

Color FacetTabelKleur(FacetKolom kolom, int facetnr) {
    for (const FacetRij& r : kFacetTabel) {
        if (facetnr >= r.eerste && facetnr <= r.laatste) return r.kleuren[static_cast<size_t>(kolom)];
    }
    return X;
}

void KleurPolygoon(int index, const Color& kleur, const std::string& soort) {
    // The lookup returns nullptr for an index outside the container, where PoolPolygoon would hand
    // out the placeholder instead. Index 0, the value of a released field, does reach the
    // placeholder child.
    if (scene::Polygon* p = BestaandPolygoon(index, soort)) KleurScenecolours(*p, kleur);
}

void KleurObject(scene::Node* object, const Color& kleur) {
    if (object != nullptr) KleurScenecolours(*object, kleur);
}

void KleurLijn(int index, const Color& kleur, double breedte) {
    scene::Lines* l = BestaandeLijn(index);
    if (l == nullptr) return;
    l->setLineColor(kleur);
    l->setLineWidth(breedte);
}

namespace {

// The walls of every drawn compartment whose facade (wall's facade number) the filter accepts, coloured as walls. The
// filter is asked first: it is the cheapest test, and most walls fail it when one facade is coloured.
template <typename Filter> void KleurWanden(Filter neemGevel) {
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    const int nrGevelsTabel = static_cast<int>(gevels.size());
    for (int b = 1; b <= laatste; ++b) {
        Tbrandruimte& r = brandruimtes[static_cast<size_t>(b)];
        if (r.nrpos == 0 || r.onzichtbaar || !r.schilderen) continue;
        // Wall j belongs to blokgevels entry j, and entry 0 of both tables is skipped. The bound
        // is the smallest of the count and the two last indices: with nrblokgevels 6 and table
        // sizes 7 and 5 the loop ends at 4. With an empty table it is -1 and the loop does not
        // run.
        const int n = std::min(r.nrblokgevels, static_cast<int>(std::min(r.blokgevels.size(), r.wanden.size())) - 1);
        for (int j = 1; j <= n; ++j) {
            const TWand& w = r.wanden[static_cast<size_t>(j)];
            if (!w.tekenen || !neemGevel(w.gevelnr)) continue;
            // Two facade numbers play a part here. The one from blokgevels decides whether the
            // wall is coloured at all (thickness, changed, hidden); w.gevelnr feeds the filter and
            // decides between the selected and the normal colour. Each is checked against the
            // table before it is used as an index.
            const int g = r.blokgevels[static_cast<size_t>(j)];
            if (g < 1 || g >= nrGevelsTabel) continue;
            const Tgevel& gevel = gevels[static_cast<size_t>(g)];
            if (gevel.wanddikte <= 1e-12 || !gevel.changed || gevel.onzichtbaar) continue;
            const bool gekozen = w.gevelnr >= 1 && w.gevelnr < nrGevelsTabel && gevels[w.gevelnr].selected;
            const Color& c = gekozen ? kleur::WandGekozen : kleur::Wand;
            KleurPolygoon(w.wandvlakGL, c, "poly");
            KleurPolygoon(w.topvlakGL, c, "poly");
        }
    }
}

} // namespace

void KleurGevel3D(int gevel, int modus) {
    if (gevel < 1 || gevel >= static_cast<int>(gevels.size())) return;
    const Tgevel& g = gevels[static_cast<size_t>(gevel)];
    KleurPolygoon(g.voorkantGL, g.selected ? kleur::GevelVoorGekozen : kleur::GevelVoor, "poly");
    KleurPolygoon(g.achterkantGL, g.selected ? kleur::GevelAchterGekozen : kleur::GevelAchter, "poly");
    // Selection and modus act independently: selection sets the width and modus the colour. A
    // selected facade with another modus than 2 therefore gets a black outline of width 5.
    KleurLijn(g.omlijningGL, modus == 2 ? kleur::Blauw : kleur::Zwart, g.selected ? 5.0 : 0.5);
    // The walls of this one facade (" N " holds " M " only when M is N).
    KleurWanden([gevel](int gevelnr) { return gevelnr == gevel; });
}

void KleurWandenVanGevels(const std::string& lijst) {
    // The search below finds nothing in an empty text, so the meaning "all facades" needs its own
    // branch.
    if (lijst.empty()) {
        KleurWanden([](int) { return true; });
        return;
    }
    // A wall is coloured when " M " (its facade number between blanks) occurs in the list.
    char naald[16];
    // The buffer is filled again for each wall, only the leading blank stays. Sixteen characters
    // hold the longest int with its sign (11) and both blanks; one place is kept back from
    // to_chars for the closing blank.
    naald[0] = ' ';
    KleurWanden([&lijst, &naald](int gevelnr) {
        char* eind = std::to_chars(naald + 1, naald + sizeof naald - 1, gevelnr).ptr;
        *eind++ = ' ';
        // The blanks prevent partial matches: in " 1 12 " facade 12 is found and facade 2 is not.
        // The list needs its outer blanks too, since in "1 12" neither number would match. The
        // text in naald has no terminating zero, hence the view with an explicit length.
        return lijst.find(std::string_view(naald, static_cast<size_t>(eind - naald))) != std::string::npos;
    });
}

void KleurVlamvlak(int index, int facetnr, int opening) {
    const TOpening* o = OpeningBij(opening);
    if (o == nullptr) return;
    // The dormer colours come last, so they replace what the opening's kind chose; true lets facet
    // 36 turn Roze.
    KleurPolygoon(index, DakkapelKleur(*o, facetnr, FacetKleurOpening(*o, facetnr), true), "vlam");
}

void KleurRaamvlak(int index, int facetnr, int opening) {
    const TOpening* o = OpeningBij(opening);
    if (o == nullptr) return;
    // Panes live in the same "poly" container as facades and walls, so the index must come from
    // that kind; false leaves facet 36 as the opening coloured it.
    KleurPolygoon(index, DakkapelKleur(*o, facetnr, FacetKleurOpening(*o, facetnr), false), "poly");
}

void KleurConstructievlak(int index, int facetnr, int opening) {
    const TOpening* o = OpeningBij(opening);
    if (o == nullptr) return;
    const bool overstek = o->overstek > kDiepteMinScenecolours;
    // As for the flames, later choices replace earlier ones: grey, then yellow for a balcony or
    // overhang, then the overhang colours from 2020, then the dormer. An overhang with jaartal
    // 2019 is yellow on each facet; with 2020 facet 5 is Zand and facet 6 is X.
    Color c = Grijs;
    if (o->balkon > kDiepteMinScenecolours || overstek) c = GeelScenecolours;
    if (rekenopties.jaartal >= 2020 && overstek) {
        if (facetnr == 1 || facetnr == 2) {
            c = Overstek1;
        } else if (facetnr == 3 || facetnr == 4) {
            c = Overstek2;
        } else if (facetnr == 5) {
            c = Zand;
        } else {
            c = X;
        }
    }
    // Only facets 1 to 4 are replaced; a higher number on a dormer keeps the colour chosen above,
    // which is grey without balcony or overhang.
    if (o->dakkapel) {
        if (facetnr == 1 || facetnr == 2) {
            c = Zand;
        } else if (facetnr == 3) {
            c = Antraciet;
        } else if (facetnr == 4) {
            c = Roze;
        }
    }
    KleurPolygoon(index, c, "constructie");
}

} // namespace qv
