// The shapes of walls and windows beyond the faceted body: a wall's 'Axis' curve and extruded body (a wall without
// an axis takes its line from its body's footprint; a body of several extruded solids is read as all of them, and
// an extruded block taken away that takes a layer off a face moves that face), its thickness from its material
// layers or its profile, a window's overall size and the opening it fills, with that opening's corners in world
// coordinates and the wall the opening voids. A wall without a body of its own is read from its parts.
#include "io/ifc/ifcbestand.h"

#include "io/ifc/ifcafbeelding.h"
#include "io/ifc/ifcklippen.h"
#include "io/ifc/ifckrommen.h"
#include "io/ifc/ifcrelaties.h"
#include "io/ifc/ifctekst.h"
#include "io/ifc/ifcvoetafdruk.h"
#include "io/ifc/ifcvormen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>

namespace qv {

namespace {

using std::string_view;

// Work left for the clipping of bodies, the walks through bodies of faces and the look-ups of points along curved
// axes in this file, in points and segments handled, so that a hostile file of many huge bodies ends in bounded time;
// what runs out keeps the unclipped height (and the profiles and bodies not yet read stay unknown).
long long vormwerk = 0;
constexpr long long StandaardVormwerk = 50'000'000;
long long vormwerkPerBestand = StandaardVormwerk;
// The points of the faceted openings kept for their windows in this file, bounded so that a hostile file of many
// windows in huge openings cannot claim unbounded memory; windows beyond it keep no opening body.
std::size_t openingPunten = 0;
constexpr std::size_t MaxOpeningPunten = 2'000'000;
// Counts the readings that were left out or cut short because the work ran out, so that the walls they belong to
// can be named.
int werkTekort = 0;

const TIFCline& regelVanIfcvormen(int nr) {
    return IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
}

const TIFCcoords& puntIfcvormen(int nr) {
    return IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(nr))];
}

// A direction as a unit vector; found false when it is missing or has no length.
TIFCcoords richting(int nr, bool& gevonden) {
    const int i = ZoekIFCDirection(nr);
    const TIFCcoords r = IFCcoordsNormeer(IFCDirections[static_cast<std::size_t>(i)]);
    gevonden = i != 0 && IFCcoordsLengte(r) > 0.0;
    return r;
}

// An axis placement in 3D: origin and unit axes.
struct Stelsel {
    TIFCcoords O, X{1, 0, 0, 0}, Y{0, 1, 0, 0}, Z{0, 0, 1, 0};
    TIFCcoords naar(const TIFCcoords& p) const {
        return IFCcoordsPlus(
            O, IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(X, p.X), IFCcoordsMaal(Y, p.Y)), IFCcoordsMaal(Z, p.Z)));
    }
    TIFCcoords draai(const TIFCcoords& v) const {
        return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(X, v.X), IFCcoordsMaal(Y, v.Y)), IFCcoordsMaal(Z, v.Z));
    }
};

Stelsel stelsel3D(int nr) {
    Stelsel s;
    const TIFCaxis2placement3D& a = IFCAxis2Placements[static_cast<std::size_t>(ZoekIFCAxis2Placement3D(nr))];
    s.O = puntIfcvormen(a.IFCcartesianPointNr);
    s.O.IFCnr = 0;
    bool metAs = false, metRef = false;
    const TIFCcoords z = richting(a.IFCDirectionNr1, metAs), x = richting(a.IFCDirectionNr2, metRef);
    IFCAssenUitRichtingen(z, x, metAs, metRef, s.X, s.Y, s.Z);
    return s;
}

using Afbeelding = IfcAfbeelding;

// The placement of an axis placement as a mapping.
Afbeelding afbeeldingVan(const Stelsel& st) {
    Afbeelding a;
    a.een = false;
    a.t = st.O;
    a.x = st.X;
    a.y = st.Y;
    a.z = st.Z;
    return a;
}

// What a boolean result takes away from a solid: a half space (bounded by a polygon or not) or a closed body of
// faces.
using Klip = IfcKlipDeel;

// An extruded profile: what the import needs of an IfcExtrudedAreaSolid, with the half spaces clipped off it.
struct Extrusie {
    bool gevonden = false;
    Stelsel positie;     // the solid's own position
    TIFCcoords richting; // unit extrusion direction, in the solid's axes
    double diepte = 0.0; // millimetres
    bool rechthoek = false;
    bool rechthoekProfiel = false;             // a rectangle profile, whether or not its dimensions read
    double xDim = 0.0, yDim = 0.0;             // millimetres
    TIFCcoords profielO, profielX{1, 0, 0, 0}; // the rectangle's centre and its X direction in the solid's XY plane
    std::vector<TIFCcoords> omtrek;            // the profile's outline in the solid's XY plane (empty: not known)
    std::vector<Klip> klippen;
    // The indices in `klippen` of the extruded solids taken away (bodies of faces bounding their prisms).
    std::vector<std::size_t> blokken;
    // The profile or the solid's position lies (in part) beyond IfcMaxMaat in the wall's placement axes: the body
    // gives neither a clipped height nor an elevation.
    bool buitenMaat = false;
    // A clip with numbers beyond IfcMaxMaat was left out; the others still clip the body.
    bool klipBuitenMaat = false;
};

// A length field that holds something but does not read is noted with the entity it belongs to.
bool lengteVan(int nr, string_view veld, double& mm) {
    if (IFCLengteInMm(veld, mm)) return true;
    if (!veld.empty() && veld != "$") IFCOnleesbaar.push_back(nr);
    return false;
}

// An extruded solid placed by the mapping: its position turned and moved, its profile and depth scaled (a mirror
// turns the profile over, which leaves the solid it sweeps the same); the parts taken away with it.
void beeldAf(Extrusie& e, const Afbeelding& m) {
    if (m.een) return;
    e.positie.O = m.punt(e.positie.O);
    e.positie.X = m.draai(e.positie.X);
    e.positie.Y = m.draai(e.positie.Y);
    e.positie.Z = m.draai(e.positie.Z);
    e.diepte *= m.s;
    e.xDim *= m.s;
    e.yDim *= m.s;
    e.profielO = IFCcoordsMaal(e.profielO, m.s);
    for (TIFCcoords& p : e.omtrek)
        p = IFCcoordsMaal(p, m.s);
    for (Klip& k : e.klippen)
        IfcBeeldAf(k, m);
    e.buitenMaat = e.buitenMaat || !IfcBinnenMaat(e.positie.O) || !(e.diepte <= IfcMaxMaat);
    for (const TIFCcoords& p : e.omtrek)
        e.buitenMaat = e.buitenMaat || !IfcBinnenMaat(e.positie.naar(p));
}

// A composite profile reads at most this many pieces.
constexpr std::size_t MaxProfielStukken = 256;

// The outline of a profile in the solid's XY plane: a rectangle (also a hollow one) by its position and sizes, an
// arbitrary profile by its outer curve (polyline or composite curve, arcs with their extreme points), a composite
// profile by the outline around all its pieces (their convex hull, so that height, base and thickness span them all;
// a composite within a composite is not followed).
void profielOmtrek(Extrusie& e, int profielNr, bool inSamengesteld = false) {
    const TIFCline& profiel = regelVanIfcvormen(profielNr);
    const string_view pw = profiel.IFCObjectValue();
    const string_view soort = profiel.IFCObjectType();
    if (soort == "ifccompositeprofiledef") {
        if (inSamengesteld) return;
        static std::vector<int> stukken;
        stukken.clear();
        ifc::Verwijzingen(ifc::StepVeld(pw, 3), stukken);
        std::vector<TIFCcoords> alle;
        for (std::size_t k = 0; k < stukken.size() && k < MaxProfielStukken; ++k) {
            Extrusie stuk;
            stuk.positie = e.positie;
            profielOmtrek(stuk, stukken[k], true);
            if (stuk.buitenMaat) {
                e.buitenMaat = true;
                return;
            }
            alle.insert(alle.end(), stuk.omtrek.begin(), stuk.omtrek.end());
        }
        vormwerk -= static_cast<long long>(alle.size());
        IfcPlanOmhullende(alle);
        if (alle.size() >= 3) e.omtrek = std::move(alle);
        return;
    }
    if (soort == "ifcrectangleprofiledef" || soort == "ifcrectanglehollowprofiledef") {
        // A dimension that does not read is none (not a number), so that the other still gives what it measures.
        const bool x = lengteVan(profielNr, ifc::StepVeld(pw, 4), e.xDim);
        const bool y = lengteVan(profielNr, ifc::StepVeld(pw, 5), e.yDim);
        if (!x) e.xDim = std::numeric_limits<double>::quiet_NaN();
        if (!y) e.yDim = std::numeric_limits<double>::quiet_NaN();
        e.rechthoekProfiel = true;
        e.rechthoek = e.xDim > 0.0 && e.yDim > 0.0;
        const TIFCline& pos = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(pw, 3)));
        if (pos.IFCObjectType() == "ifcaxis2placement2d") {
            e.profielO = puntIfcvormen(ifc::Verwijzing(ifc::StepVeld(pos.IFCObjectValue(), 1)));
            e.profielO.Z = 0.0;
            e.profielO.IFCnr = 0;
            bool metRef = false;
            TIFCcoords x = richting(ifc::Verwijzing(ifc::StepVeld(pos.IFCObjectValue(), 2)), metRef);
            x.Z = 0.0;
            x = IFCcoordsNormeer(x);
            if (metRef && IFCcoordsLengte(x) > 0.0) e.profielX = x;
        }
        if (!e.rechthoek) return;
        const TIFCcoords py{-e.profielX.Y, e.profielX.X, 0.0, 0};
        const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k)
            e.omtrek.push_back(IFCcoordsPlus(e.profielO, IFCcoordsPlus(IFCcoordsMaal(e.profielX, su[k] * e.xDim / 2),
                                                                       IFCcoordsMaal(py, sv[k] * e.yDim / 2))));
    } else if (soort == "ifccircleprofiledef" || soort == "ifccirclehollowprofiledef") {
        // A circle by its square, which bounds it whichever way the profile is turned.
        double r = 0.0;
        if (!lengteVan(profielNr, ifc::StepVeld(pw, 4), r) || !(r > 0.0)) return;
        const TIFCline& pos = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(pw, 3)));
        TIFCcoords m{};
        if (pos.IFCObjectType() == "ifcaxis2placement2d")
            m = puntIfcvormen(ifc::Verwijzing(ifc::StepVeld(pos.IFCObjectValue(), 1)));
        const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k)
            e.omtrek.push_back({m.X + su[k] * r, m.Y + sv[k] * r, 0.0, 0});
    } else if (soort == "ifcarbitraryclosedprofiledef" || soort == "ifcarbitraryprofiledefwithvoids") {
        if (vormwerk > 0) IfcKrommePunten(ifc::Verwijzing(ifc::StepVeld(pw, 3)), e.omtrek, vormwerk);
        if (e.omtrek.empty() && vormwerk <= 0) ++werkTekort;
        for (TIFCcoords& c : e.omtrek)
            c.Z = 0.0;
    }
    // Sizes and points beyond the bound: the profile is not used.
    bool binnen = !e.rechthoek || (e.xDim <= IfcMaxMaat && e.yDim <= IfcMaxMaat);
    for (const TIFCcoords& c : e.omtrek)
        binnen = binnen && IfcBinnenMaat(e.positie.naar(c));
    if (!binnen) {
        e.omtrek.clear();
        e.rechthoek = false;
        e.buitenMaat = true;
    }
}

// The faces of a closed faceted body (with its voids), each as its loops of points; false when it has none.
bool leesLichaam(int nr, Klip& k, bool& buiten) {
    const TIFCline& brep = regelVanIfcvormen(nr);
    std::vector<int> schillen{ifc::Verwijzing(ifc::StepVeld(brep.IFCObjectValue(), 1))}, extra, vlakken, randen, punten;
    if (brep.IFCObjectType() == "ifcfacetedbrepwithvoids") {
        ifc::Verwijzingen(ifc::StepVeld(brep.IFCObjectValue(), 2), extra);
        schillen.insert(schillen.end(), extra.begin(), extra.end());
    }
    constexpr std::size_t MaxPunten = 20000;
    std::size_t aantal = 0;
    for (int schil : schillen) {
        const TIFCline& s = regelVanIfcvormen(schil);
        if (s.IFCObjectType() != "ifcclosedshell") continue;
        ifc::Verwijzingen(ifc::StepVeld(s.IFCObjectValue(), 1), vlakken);
        for (int v : vlakken) {
            const TIFCline& vlak = regelVanIfcvormen(v);
            if (vlak.IFCObjectType() != "ifcface") continue;
            if (vormwerk <= 0) {
                ++werkTekort;
                return false;
            }
            vormwerk -= static_cast<long long>(vlak.lengte / 16) + 1;
            ifc::Verwijzingen(ifc::StepVeld(vlak.IFCObjectValue(), 1), randen);
            std::vector<std::vector<TIFCcoords>> lussen;
            for (int r : randen) {
                const TIFCline& rand = regelVanIfcvormen(r);
                if (rand.IFCObjectType() != "ifcfaceouterbound" && rand.IFCObjectType() != "ifcfacebound") continue;
                const TIFCline& lus = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(rand.IFCObjectValue(), 1)));
                if (lus.IFCObjectType() != "ifcpolyloop") continue;
                vormwerk -= static_cast<long long>(lus.lengte / 16);
                ifc::Verwijzingen(ifc::StepVeld(lus.IFCObjectValue(), 1), punten);
                std::vector<TIFCcoords> ps;
                for (int p : punten) {
                    if (++aantal > MaxPunten) return false; // too big to take away column by column
                    TIFCcoords c = puntIfcvormen(p);
                    c.IFCnr = 0;
                    if (!IfcBinnenMaat(c)) {
                        buiten = true;
                        return false;
                    }
                    ps.push_back(c);
                }
                if (ps.size() >= 3) lussen.push_back(std::move(ps));
            }
            if (!lussen.empty()) k.vlakken.push_back(std::move(lussen));
        }
    }
    k.lichaam = true;
    return k.vlakken.size() >= 4;
}

// A boolean result on the way down to the solid it starts from, with the one above it.
struct Schakel {
    int nr;
    const Schakel* boven;
};

Extrusie extrusieVan(int itemNr, int diepte = 0, const Schakel* boven = nullptr);

// An extruded solid taken away, as the closed body of faces that bounds its prism: its profile's outline at the
// bottom and the top and a side face along each edge. Only a profile whose outline is the whole solid's (a
// rectangle, an arbitrary closed outline) bounds what it takes away; false for others and for outlines of more than
// MaxBlokPunten points.
constexpr std::size_t MaxBlokPunten = 1024;

bool leesBlok(int nr, Klip& k, bool& buiten) {
    const TIFCline& profiel =
        regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(regelVanIfcvormen(nr).IFCObjectValue(), 1)));
    if (profiel.IFCObjectType() != "ifcrectangleprofiledef" &&
        profiel.IFCObjectType() != "ifcarbitraryclosedprofiledef")
        return false;
    const Extrusie b = extrusieVan(nr);
    buiten = buiten || (b.gevonden && b.buitenMaat);
    if (!b.gevonden || b.buitenMaat || b.omtrek.size() < 3 || b.omtrek.size() > MaxBlokPunten) return false;
    const TIFCcoords op = IFCcoordsMaal(b.positie.draai(b.richting), b.diepte);
    std::vector<TIFCcoords> onder, boven;
    for (const TIFCcoords& p : b.omtrek) {
        onder.push_back(b.positie.naar(p));
        boven.push_back(IFCcoordsPlus(onder.back(), op));
        if (!IfcBinnenMaat(onder.back()) || !IfcBinnenMaat(boven.back())) {
            buiten = true;
            return false;
        }
    }
    const std::size_t n = onder.size();
    vormwerk -= static_cast<long long>(4 * n);
    k.lichaam = true;
    k.vlakken.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        k.vlakken.push_back({{onder[i], onder[j], boven[j], boven[i]}});
    }
    k.vlakken.push_back({std::move(onder)});
    k.vlakken.push_back({std::move(boven)});
    return true;
}

// The part a clipping operand takes away; false when it is not one this import understands. `buiten` is set when
// its numbers lie beyond IfcMaxMaat.
bool leesKlip(int nr, bool doorsnede, Klip& k, bool& buiten) {
    const TIFCline& h = regelVanIfcvormen(nr);
    const string_view soort = h.IFCObjectType();
    if (soort == "ifcfacetedbrep" || soort == "ifcfacetedbrepwithvoids")
        return !doorsnede && leesLichaam(nr, k, buiten);
    // An intersection with a solid keeps only the part within it: no cut of the wall's top.
    if (soort == "ifcextrudedareasolid") return !doorsnede && leesBlok(nr, k, buiten);
    const bool veelhoek = soort == "ifcpolygonalboundedhalfspace";
    if (soort != "ifchalfspacesolid" && soort != "ifcboxedhalfspace" && !veelhoek) return false;
    const string_view w = h.IFCObjectValue();
    const TIFCline& vlak = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(w, 1)));
    if (vlak.IFCObjectType() != "ifcplane") return false;
    const Stelsel s = stelsel3D(ifc::Verwijzing(ifc::StepVeld(vlak.IFCObjectValue(), 1)));
    const string_view vlag = ifc::StepVeld(w, 2);
    if (vlag != ".t." && vlag != ".f.") return false;
    // .F.: the half space's material lies on the side its plane's normal points to; .T.: on the other side. A
    // difference takes that material away; an intersection keeps only it, so takes the other side away.
    const bool materiaalLangsNormaal = vlag == ".f.";
    k.O = s.O;
    k.n = materiaalLangsNormaal != doorsnede ? s.Z : IFCcoordsMaal(s.Z, -1.0);
    if (veelhoek) {
        if (doorsnede) return false; // keeping only a bounded part is not a clipping of the wall's top
        k.begrensd = true;
        const Stelsel positie = stelsel3D(ifc::Verwijzing(ifc::StepVeld(w, 3)));
        k.PO = positie.O;
        k.PX = positie.X;
        k.PY = positie.Y;
        k.PZ = positie.Z;
        if (vormwerk > 0) IfcKrommePunten(ifc::Verwijzing(ifc::StepVeld(w, 4)), k.veelhoek, vormwerk, 1024);
        if (k.veelhoek.empty() && vormwerk <= 0) ++werkTekort;
        if (k.veelhoek.size() < 3) return false;
        for (const TIFCcoords& c : k.veelhoek)
            buiten = buiten || !IfcBinnenMaat(positie.naar({c.X, c.Y, 0.0, 0}));
        buiten = buiten || !IfcBinnenMaat(k.PO);
    }
    buiten = buiten || !IfcBinnenMaat(k.O);
    return !buiten && IFCcoordsLengte(k.n) > 0.5;
}

// Work counted for each entity the search for an extruded solid looks at, beyond its length: looking one up and
// reading its fields costs as much as testing many edges.
constexpr long long WerkPerSchakel = 32;

// The extruded solid of a body item, also as the first operand of a clipping or boolean result (to a limited
// depth; a result met again on the way down gives none), with the half spaces, bodies of faces and extruded solids
// those results take away. Each entity looked at costs work, so that a file of many items in long boolean chains
// ends in bounded time.
Extrusie extrusieVan(int itemNr, int diepte, const Schakel* boven) {
    Extrusie e;
    const TIFCline& item = regelVanIfcvormen(itemNr);
    const string_view soort = item.IFCObjectType();
    const string_view w = item.IFCObjectValue();
    vormwerk -= static_cast<long long>(item.lengte / 16) + WerkPerSchakel;
    if ((soort == "ifcbooleanclippingresult" || soort == "ifcbooleanresult") && diepte < 64) {
        for (const Schakel* s = boven; s != nullptr; s = s->boven)
            if (s->nr == itemNr) return e;
        const Schakel hier{itemNr, boven};
        e = extrusieVan(ifc::Verwijzing(ifc::StepVeld(w, 2)), diepte + 1, &hier);
        const string_view bewerking = ifc::StepVeld(w, 1);
        const int deel = ifc::Verwijzing(ifc::StepVeld(w, 3));
        Klip k;
        bool buiten = false;
        if (e.gevonden && (bewerking == ".difference." || bewerking == ".intersection.") && e.klippen.size() < 64 &&
            leesKlip(deel, bewerking == ".intersection.", k, buiten)) {
            if (regelVanIfcvormen(deel).IFCObjectType() == "ifcextrudedareasolid")
                e.blokken.push_back(e.klippen.size());
            e.klippen.push_back(std::move(k));
        }
        e.klipBuitenMaat = e.klipBuitenMaat || buiten;
        return e;
    }
    if (soort != "ifcextrudedareasolid") return e;
    double d = 0.0;
    // A depth beyond the bound is read as none.
    if (!lengteVan(itemNr, ifc::StepVeld(w, 4), d) || d <= 0.0 || d > IfcMaxMaat) return e;
    bool metRichting = false;
    e.richting = richting(ifc::Verwijzing(ifc::StepVeld(w, 3)), metRichting);
    if (!metRichting) e.richting = {0, 0, 1, 0};
    e.diepte = d;
    e.positie = stelsel3D(ifc::Verwijzing(ifc::StepVeld(w, 2)));
    e.gevonden = true;
    e.buitenMaat = !IfcBinnenMaat(e.positie.O);
    profielOmtrek(e, ifc::Verwijzing(ifc::StepVeld(w, 1)));
    return e;
}

// --- the height of a clipped extrusion --------------------------------------------------------------------------

// The height of the extruded solid after its clippings (if any): from its lowest point before clipping up to the
// highest point that remains; -1 when the profile is not known, a number lies beyond the bound or the file's work
// ran out. `opstap`, when given, gets how far the lowest point that remains lies above the lowest point before.
double geklipteHoogte(const Extrusie& e, double* opstap = nullptr) {
    if (opstap != nullptr) *opstap = 0.0;
    if (e.buitenMaat) return -1.0;
    std::vector<TIFCcoords> onder;
    for (const TIFCcoords& p : e.omtrek)
        onder.push_back(e.positie.naar(p));
    const double h =
        IfcGeklipteHoogte(onder, IFCcoordsMaal(e.positie.draai(e.richting), e.diepte), e.klippen, vormwerk, opstap);
    if (h < 0.0 && !e.klippen.empty() && vormwerk <= 0) ++werkTekort;
    return h;
}

// --- bodies of faces --------------------------------------------------------------------------------------------

// The points of a body made of faces (faceted brep, shells, surface models), gathered through its faces' loops; at
// most a bounded number of entities is visited.
void lichaamPunten(int itemNr, std::vector<TIFCcoords>& uit) {
    static const string_view soorten[] = {"ifcfacetedbrep",
                                          "ifcclosedshell",
                                          "ifcopenshell",
                                          "ifcshellbasedsurfacemodel",
                                          "ifcfacebasedsurfacemodel",
                                          "ifcconnectedfaceset",
                                          "ifcface",
                                          "ifcfaceouterbound",
                                          "ifcfacebound",
                                          "ifcpolyloop"};
    constexpr std::size_t MaxBezocht = 200000;
    std::unordered_set<int> gezien;
    std::vector<int> stapel{itemNr};
    std::vector<int> nrs;
    while (!stapel.empty() && gezien.size() < MaxBezocht) {
        if (vormwerk-- <= 0) {
            ++werkTekort;
            break;
        }
        const int nr = stapel.back();
        stapel.pop_back();
        if (!gezien.insert(nr).second) continue;
        const TIFCline& r = regelVanIfcvormen(nr);
        vormwerk -= static_cast<long long>(r.lengte / 16);
        const string_view soort = r.IFCObjectType();
        if (soort == "ifccartesianpoint") {
            TIFCcoords c = puntIfcvormen(nr);
            c.IFCnr = 0;
            uit.push_back(c);
            continue;
        }
        if (std::find(std::begin(soorten), std::end(soorten), soort) == std::end(soorten)) continue;
        ifc::Verwijzingen(r.IFCObjectValue(), nrs);
        stapel.insert(stapel.end(), nrs.begin(), nrs.end());
    }
}

// The point of a trimming select: a cartesian point when one is named, else the parameter on the line.
bool trimPunt(string_view select, const TIFCcoords& oorsprong, const TIFCcoords& vector, TIFCcoords& uit) {
    std::vector<int> nrs;
    ifc::Verwijzingen(select, nrs);
    for (int nr : nrs)
        if (ZoekIFCCartesianPoint(nr) != 0) {
            uit = puntIfcvormen(nr);
            uit.IFCnr = 0;
            return true;
        }
    const std::size_t p = select.find("ifcparametervalue(");
    if (p == string_view::npos) return false;
    string_view rest = select.substr(p + 18);
    rest = rest.substr(0, rest.find(')'));
    double t = 0.0;
    if (!ifc::LeesGetal(ifc::TrimBlanks(rest), t) || !std::isfinite(t)) return false;
    uit = IFCcoordsPlus(oorsprong, IFCcoordsMaal(vector, t));
    return true;
}

// The two ends of an axis curve: a polyline's first and last point, or a trimmed line's trimming points.
bool asEinden(int itemNr, TIFCcoords& uitA, TIFCcoords& uitB) {
    TIFCcoords a, b; // written out only when both lie within the bound (a point that does not read is no number)
    const TIFCline& item = regelVanIfcvormen(itemNr);
    const string_view w = item.IFCObjectValue();
    std::vector<int> nrs;
    if (item.IFCObjectType() == "ifcpolyline") {
        ifc::Verwijzingen(w, nrs);
        if (nrs.size() < 2) return false;
        a = puntIfcvormen(nrs.front());
        b = puntIfcvormen(nrs.back());
    } else if (item.IFCObjectType() == "ifctrimmedcurve") {
        const TIFCline& basis = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(w, 1)));
        TIFCcoords o, v;
        if (basis.IFCObjectType() == "ifcline") {
            o = puntIfcvormen(ifc::Verwijzing(ifc::StepVeld(basis.IFCObjectValue(), 1)));
            const TIFCline& vec = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(basis.IFCObjectValue(), 2)));
            double grootte = 0.0;
            bool metRichting = false;
            if (vec.IFCObjectType() == "ifcvector" && IFCLengteInMm(ifc::StepVeld(vec.IFCObjectValue(), 2), grootte))
                v = IFCcoordsMaal(richting(ifc::Verwijzing(ifc::StepVeld(vec.IFCObjectValue(), 1)), metRichting),
                                  grootte);
        }
        if (!trimPunt(ifc::StepVeld(w, 2), o, v, a) || !trimPunt(ifc::StepVeld(w, 3), o, v, b)) return false;
    } else {
        return false;
    }
    a.IFCnr = b.IFCnr = 0;
    if (!IfcBinnenMaat(a) || !IfcBinnenMaat(b)) return false;
    uitA = a;
    uitB = b;
    return true;
}

// What the representations of a product's shape give.
struct Vorm {
    bool heeftAs = false;
    TIFCcoords asBegin, asEind;
    std::vector<TIFCAsStuk> asBoog; // an axis that holds an arc, as its pieces
    Extrusie body;
    // The items of representations other than the axis, in order (at most 64), each with the mapping that places it
    // (the identity unless it came from a mapped item).
    struct Item {
        int nr;
        Afbeelding m;
    };
    std::vector<Item> lichaam;
    // Of a wall: every item of the representation that gives `body` that reads as an extruded solid, `body` first.
    std::vector<Extrusie> stukken;
    // The width of a footprint followed as a strip that turns (0: none): its faces lie half of it either side.
    double strook = 0.0;
};

// An axis curve read as its pieces (arcs and composite curves); its ends, and the pieces when it holds an arc. Else
// its two ends as asEinden reads them.
bool asVan(int itemNr, Vorm& v) {
    if (IfcAsKromme(itemNr, v.asBoog, vormwerk)) {
        v.asBegin = v.asBoog.front().begin;
        v.asEind = v.asBoog.back().eind;
        if (!IfcAsGebogen(v.asBoog)) v.asBoog.clear();
        return true;
    }
    return asEinden(itemNr, v.asBegin, v.asEind);
}

bool bevatIfcvormen(string_view s, string_view deel) {
    return s.find(deel) != string_view::npos;
}

// A wall's body is read as at most this many extruded solids, holding at most MaxStukPunten outline points
// together; the items beyond are left out and the wall counts as read in part.
constexpr std::size_t MaxStukken = 4096;
constexpr std::size_t MaxStukPunten = 262144;
// Once the file's work has run out, at most this many items of a representation are looked at for an extruded solid.
constexpr std::size_t MaxItemsZonderWerk = 64;

// A representation's items as placed items: a mapped item stands for the items of its map's representation, placed
// by the map's origin and then by the item's target (mapped items within those too, to a limited depth). At most
// MaxVormItems items; each item a mapping gives costs work, so that maps that map each other many times over end.
constexpr std::size_t MaxVormItems = 65536;
constexpr int MaxAfbeeldDiepte = 8;
void vormItems(const std::vector<int>& items, const Afbeelding& m, int diepte, std::vector<Vorm::Item>& uit) {
    for (int item : items) {
        if (uit.size() >= MaxVormItems) return;
        if (diepte > 0 && vormwerk-- <= 0) {
            ++werkTekort;
            return;
        }
        const TIFCline& r = regelVanIfcvormen(item);
        if (r.IFCObjectType() != "ifcmappeditem") {
            uit.push_back({item, m});
            continue;
        }
        vormwerk -= WerkPerSchakel;
        if (diepte >= MaxAfbeeldDiepte) continue;
        const TIFCline& bron = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(r.IFCObjectValue(), 1)));
        Afbeelding doel;
        if (bron.IFCObjectType() != "ifcrepresentationmap" ||
            !IfcAfbeeldingVanOperator(ifc::Verwijzing(ifc::StepVeld(r.IFCObjectValue(), 2)), doel))
            continue;
        const int oorsprongNr = ifc::Verwijzing(ifc::StepVeld(bron.IFCObjectValue(), 1));
        Afbeelding oorsprong;
        if (ZoekIFCAxis2Placement3D(oorsprongNr) != 0) oorsprong = afbeeldingVan(stelsel3D(oorsprongNr));
        const TIFCline& rep = regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(bron.IFCObjectValue(), 2)));
        if (rep.IFCObjectType() != "ifcshaperepresentation") continue;
        std::vector<int> binnen;
        ifc::Verwijzingen(ifc::StepVeld(rep.IFCObjectValue(), 4), binnen);
        vormItems(binnen, m.na(doel.na(oorsprong)), diepte + 1, uit);
    }
}

// An axis read from a mapped item, placed by its mapping (an arc turns the other way in a mirror).
void beeldAsAf(Vorm& v, const Afbeelding& m) {
    if (m.een) return;
    v.asBegin = m.punt(v.asBegin);
    v.asEind = m.punt(v.asEind);
    for (TIFCAsStuk& a : v.asBoog) {
        a.begin = m.punt(a.begin);
        a.eind = m.punt(a.eind);
        a.midden = m.punt(a.midden);
        a.straal *= m.s;
        if (m.spiegelt()) a.zwaai = -a.zwaai;
    }
}

// The shapes a product's representations give. With `alleStukken` (a wall), every item of the representation whose
// first extruded solid gives the body is read, for a body made of several solids.
Vorm vormVan(int vormNr, bool alleStukken = false) {
    Vorm v;
    const TIFCline& vorm = regelVanIfcvormen(vormNr);
    // A product definition shape, or its supertype, a plain product representation.
    if (vorm.IFCObjectType() != "ifcproductdefinitionshape" && vorm.IFCObjectType() != "ifcproductrepresentation")
        return v;
    std::vector<int> reps, nrs;
    std::vector<Vorm::Item> items;
    ifc::Verwijzingen(ifc::StepVeld(vorm.IFCObjectValue(), 3), reps);
    std::size_t punten = 0;
    bool deels = false;
    for (int repNr : reps) {
        const TIFCline& rep = regelVanIfcvormen(repNr);
        if (rep.IFCObjectType() != "ifcshaperepresentation") continue;
        const string_view naam = ifc::StepVeld(rep.IFCObjectValue(), 2);
        const string_view soort = ifc::StepVeld(rep.IFCObjectValue(), 3);
        ifc::Verwijzingen(ifc::StepVeld(rep.IFCObjectValue(), 4), nrs);
        items.clear();
        vormItems(nrs, Afbeelding{}, 0, items);
        const bool as = naam == "'axis'" || (bevatIfcvormen(soort, "curve") && !bevatIfcvormen(naam, "body"));
        const bool metBody = v.body.gevonden;
        std::size_t bekeken = 0;
        for (const Vorm::Item& geplaatst : items) {
            const int item = geplaatst.nr;
            if (as) {
                if (!v.heeftAs) {
                    v.heeftAs = asVan(item, v);
                    if (v.heeftAs) beeldAsAf(v, geplaatst.m);
                    v.heeftAs = v.heeftAs && IfcBinnenMaat(v.asBegin) && IfcBinnenMaat(v.asEind);
                }
                continue;
            }
            if (v.lichaam.size() < 64) v.lichaam.push_back(geplaatst);
            // Items of a representation after the one that gave the body are not part of it.
            if (metBody || (v.body.gevonden && !alleStukken)) continue;
            if (vormwerk <= 0 && ++bekeken > MaxItemsZonderWerk) {
                deels = true;
                continue;
            }
            if (v.body.gevonden && (v.stukken.size() >= MaxStukken || punten >= MaxStukPunten)) {
                deels = true;
                continue;
            }
            Extrusie e = extrusieVan(item);
            if (!e.gevonden) continue;
            beeldAf(e, geplaatst.m);
            if (!v.body.gevonden) v.body = e;
            if (!alleStukken) continue;
            punten += e.omtrek.size();
            v.stukken.push_back(std::move(e));
        }
    }
    if (deels) ++werkTekort;
    return v;
}

// Where a material layer set usage puts the layers: from its offset from the reference line along the wall's +Y,
// towards +Y (.positive.) or -Y (.negative.); false when the material is no usage or the offset does not read.
bool laagLigging(int materiaalNr, double& offset, bool& positief) {
    const TIFCline& m = regelVanIfcvormen(materiaalNr);
    if (m.IFCObjectType() != "ifcmateriallayersetusage") return false;
    const string_view zin = ifc::StepVeld(m.IFCObjectValue(), 3);
    if (zin != ".positive." && zin != ".negative.") return false;
    positief = zin == ".positive.";
    offset = 0.0;
    const string_view veld = ifc::StepVeld(m.IFCObjectValue(), 4);
    return veld.empty() || veld == "$" || lengteVan(materiaalNr, veld, offset);
}

// Where a point lies about a wall's axis, in plan (millimetres): along the axis from its start, and left of it; of a
// curved axis, along the curve and square to it. Without an axis: along the placement's X and Y. A curved axis
// measures each point in plan once (a point met again, as the same point of a body listed twice or of slabs that
// share a profile, is looked up) and charges the segments it looks at to the file's work; once that has run out it
// measures no more (`tekort`).
struct AsMaat {
    TIFCcoords begin{}, langs{1, 0, 0, 0}, links{0, 1, 0, 0};
    const std::vector<TIFCAsStuk>* boog = nullptr;
    IfcAsZoeker zoeker;
    // The points measured along a curved axis, by their X and Y as bits (open addressing; `Leeg` marks a free slot).
    struct Gemeten {
        std::uint64_t x, y;
        double l, c;
    };
    static constexpr std::uint64_t Leeg = 0x7ff8'dead'beef'0001ULL; // a NaN: no finite point has it
    mutable std::vector<Gemeten> gemeten;
    mutable std::size_t aantalGemeten = 0;
    mutable bool tekort = false;

    // `punten`: about how many points will be measured (it sizes the memory of points measured).
    AsMaat(bool heeftAs, const TIFCcoords& asBegin, const TIFCcoords& asEind, const std::vector<TIFCAsStuk>& asBoog,
           std::size_t punten) {
        if (heeftAs) {
            const TIFCcoords l = IFCcoordsNormeer(IFCcoordsMin(asEind, asBegin));
            if (IFCcoordsLengte(l) > 0.0) {
                begin = asBegin;
                begin.Z = 0.0;
                langs = {l.X, l.Y, 0.0, 0};
                links = {-l.Y, l.X, 0.0, 0};
            }
        }
        if (asBoog.empty()) return;
        boog = &asBoog;
        vormwerk -= zoeker.zet(asBoog);
        constexpr std::size_t MaxGemeten = std::size_t{1} << 19;
        gemeten.assign(std::min(std::bit_ceil(std::max<std::size_t>(2 * punten, 16)), MaxGemeten),
                       Gemeten{Leeg, Leeg, 0.0, 0.0});
    }
    // Along the axis (l) and left of it (c); false, with `tekort` set, when the file's work ran out first.
    bool meet(const TIFCcoords& p, double& l, double& c) const {
        if (boog == nullptr) {
            const TIFCcoords d = IFCcoordsMin(p, begin);
            l = IFCcoordsInproduct(d, langs);
            c = IFCcoordsInproduct(d, links);
            return true;
        }
        const std::uint64_t x = std::bit_cast<std::uint64_t>(p.X), y = std::bit_cast<std::uint64_t>(p.Y);
        const std::size_t masker = gemeten.size() - 1;
        std::size_t i =
            static_cast<std::size_t>(((x * 0x9E3779B97F4A7C15ULL) ^ (y * 0xC2B2AE3D27D4EB4FULL)) >> 20) & masker;
        const bool onthoud = x != Leeg && aantalGemeten < gemeten.size() / 2;
        for (; gemeten[i].x != Leeg; i = (i + 1) & masker)
            if (gemeten[i].x == x && gemeten[i].y == y) {
                l = gemeten[i].l;
                c = gemeten[i].c;
                return true;
            }
        if (vormwerk <= 0) {
            tekort = true;
            return false;
        }
        l = zoeker.op(p, &c, vormwerk);
        if (onthoud) {
            gemeten[i] = {x, y, l, c};
            ++aantalGemeten;
        }
        return true;
    }
};

// The extent of one extruded solid of a wall about the wall's axis (millimetres): along it (l), left of it (c) and
// up (z), with its faces as the extruded blocks taken away from it leave them (`gesneden` when one moved a face).
struct StukMaat {
    double l0 = 1e300, l1 = -1e300, c0 = 1e300, c1 = -1e300, z0 = 1e300, z1 = -1e300;
    bool gesneden = false;
    bool neem(const AsMaat& m, const TIFCcoords& omhoog, const TIFCcoords& p) {
        double l = 0.0, c = 0.0;
        if (!m.meet(p, l, c)) return false;
        const double z = IFCcoordsInproduct(p, omhoog);
        l0 = std::min(l0, l), l1 = std::max(l1, l);
        c0 = std::min(c0, c), c1 = std::max(c1, c);
        z0 = std::min(z0, z), z1 = std::max(z1, z);
        return true;
    }
    bool eindig() const { return std::isfinite(l1 - l0) && std::isfinite(c1 - c0) && std::isfinite(z1 - z0); }
};

// A block that reaches this close (millimetres) to a face of a solid reaches over it.
constexpr double BlokMarge = 10.0;

// The extent of an extruded solid about the axis `m`; `omhoog` the world's up direction in the wall's placement axes.
// A block taken away that covers more than half of the solid's face (its length by its height), and reaches over one
// face but not the other, takes a layer off that face: the face moves to the block's side within the solid. A block
// that cuts a smaller recess or a hole moves no face. False when the solid gives no finite extent, or the file's
// work ran out (m.tekort).
bool meetStuk(const Extrusie& e, const AsMaat& m, const TIFCcoords& omhoog, StukMaat& s) {
    s = StukMaat{};
    if (!e.gevonden || e.buitenMaat || e.omtrek.size() < 2) return false;
    const TIFCcoords op = IFCcoordsMaal(e.positie.draai(e.richting), e.diepte);
    for (const TIFCcoords& p : e.omtrek) {
        const TIFCcoords q = e.positie.naar(p);
        if (!s.neem(m, omhoog, q) || !s.neem(m, omhoog, IFCcoordsPlus(q, op))) return false;
    }
    if (!s.eindig()) return false;
    for (const std::size_t k : e.blokken) {
        StukMaat b;
        for (const auto& vlak : e.klippen[k].vlakken)
            for (const auto& lus : vlak)
                for (const TIFCcoords& p : lus)
                    if (!b.neem(m, omhoog, p)) return false;
        if (!b.eindig()) continue;
        // The part of the face (its length by its height) the block covers: more than half takes the layer off.
        const double langs = std::min(b.l1, s.l1) - std::max(b.l0, s.l0);
        const double hoog = std::min(b.z1, s.z1) - std::max(b.z0, s.z0);
        if (!(langs > 0.0 && hoog > 0.0 && langs * hoog > 0.5 * (s.l1 - s.l0) * (s.z1 - s.z0))) continue;
        if (b.c0 <= s.c0 + BlokMarge && b.c1 > s.c0 && b.c1 < s.c1 - BlokMarge) {
            s.c0 = b.c1;
            s.gesneden = true;
        } else if (b.c1 >= s.c1 - BlokMarge && b.c0 < s.c1 && b.c0 > s.c0 + BlokMarge) {
            s.c1 = b.c0;
            s.gesneden = true;
        }
    }
    return true;
}

// A layer set thicker than this (millimetres) belongs to no wall: the body's width is taken instead.
constexpr double MaxLaagDikte = 5000.0;

// The sum of the layer thicknesses of a material layer set, or of the set a usage names; -1 when none, when the sum
// is not finite or when it exceeds MaxLaagDikte, and when a layer's thickness holds something that does not read
// (the other layers' sum is no thickness of the wall): `onleesbaar`, when given, is then set.
double laagDikte(int materiaalNr, bool* onleesbaar = nullptr) {
    const TIFCline* m = &regelVanIfcvormen(materiaalNr);
    if (m->IFCObjectType() == "ifcmateriallayersetusage")
        m = &regelVanIfcvormen(ifc::Verwijzing(ifc::StepVeld(m->IFCObjectValue(), 1)));
    if (m->IFCObjectType() != "ifcmateriallayerset") return -1.0;
    std::vector<int> lagen;
    ifc::Verwijzingen(ifc::StepVeld(m->IFCObjectValue(), 1), lagen);
    double som = 0.0;
    bool iets = false;
    for (int nr : lagen) {
        const TIFCline& laag = regelVanIfcvormen(nr);
        double d = 0.0;
        if (laag.IFCObjectType() != "ifcmateriallayer") continue;
        const string_view veld = ifc::StepVeld(laag.IFCObjectValue(), 2);
        if (!lengteVan(nr, veld, d)) {
            if (veld.empty() || veld == "$") continue;
            if (onleesbaar != nullptr) *onleesbaar = true;
            return -1.0;
        }
        som += d;
        iets = true;
    }
    return iets && std::isfinite(som) && som <= MaxLaagDikte ? som : -1.0;
}

// The wall's two faces across its axis, from the first source that gives them: the extruded profile, the points of
// a body of faces (`punten`, gathered by the caller), the material layer set usage. A body of faces also gives the
// wall's height.
void wandVlakken(TIFCObject& o, const Vorm& v, const std::vector<TIFCcoords>& punten, int materiaalNr) {
    const Extrusie& e = v.body;
    const AsMaat m(v.heeftAs, v.asBegin, v.asEind, v.asBoog, e.gevonden ? 2 * e.omtrek.size() : punten.size());
    o.AsLinks = m.links;
    double lo = 1e300, hi = -1e300;
    const auto neem = [&](const TIFCcoords& p) {
        double l = 0.0, c = 0.0;
        if (m.tekort || !m.meet(p, l, c)) return;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    };
    if (e.gevonden && e.omtrek.size() >= 2) {
        const TIFCcoords op = IFCcoordsMaal(e.positie.draai(e.richting), e.diepte);
        for (const TIFCcoords& p : e.omtrek) {
            neem(e.positie.naar(p));
            neem(IFCcoordsPlus(e.positie.naar(p), op));
        }
    } else if (!e.gevonden && !punten.empty()) {
        double zl = 1e300, zh = -1e300;
        for (const TIFCcoords& p : punten) {
            neem(p);
            zl = std::min(zl, p.Z);
            zh = std::max(zh, p.Z);
        }
        if (!punten.empty() && std::isfinite(zh - zl) && zh > zl) {
            o.HeeftLichaamHoogte = true;
            o.LichaamHoogte = zh - zl;
        }
    }
    // Faces measured in part are no faces.
    if (m.tekort) {
        ++werkTekort;
        lo = 1e300;
        hi = -1e300;
    }
    double offset = 0.0;
    bool positief = true;
    if (!(hi >= lo) && laagLigging(materiaalNr, offset, positief)) {
        const double dikte = laagDikte(materiaalNr);
        if (dikte > 0.0) {
            // Offsets along +Y, seen from the axis.
            const double y0 = offset, y1 = positief ? offset + dikte : offset - dikte;
            const double s = m.links.Y >= 0 || !v.asBoog.empty() ? 1.0 : -1.0;
            lo = std::min(y0, y1) * s;
            hi = std::max(y0, y1) * s;
            if (lo > hi) std::swap(lo, hi);
        }
    }
    if (hi >= lo && std::isfinite(hi - lo)) {
        o.HeeftVlakken = true;
        o.VlakMin = lo;
        o.VlakMax = hi;
    }
}

// The extent of an opening in world coordinates, as the corners of a box (the bottom four, then the top four): an
// extruded rectangle by its own corners, any other extruded outline (a circle by its square) by its box in the
// solid's axes. An opening whose body is made of faces keeps those faces instead, in world coordinates, so that the
// part lying in its wall can be taken once the wall's faces are known. 0 when neither is known.
int openingHoeken(int openingNr, TIFCcoords* hoeken, std::vector<std::vector<TIFCcoords>>& vlakken) {
    vlakken.clear();
    const TIFCline& opening = regelVanIfcvormen(openingNr);
    if (opening.IFCObjectType() != "ifcopeningelement") return 0;
    const int plek = ZoekIFCLocalPlacement(ifc::Verwijzing(ifc::StepVeld(opening.IFCObjectValue(), 6)));
    if (plek == 0 || IFCLocalPlacements[static_cast<std::size_t>(plek)].Onleesbaar) return 0;
    const Vorm v = vormVan(ifc::Verwijzing(ifc::StepVeld(opening.IFCObjectValue(), 7)));
    const Extrusie& e = v.body;
    const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(plek)];
    if (!e.gevonden) {
        for (const Vorm::Item& geplaatst : v.lichaam) {
            const int item = geplaatst.nr;
            const string_view soort = regelVanIfcvormen(item).IFCObjectType();
            Klip k;
            bool buiten = false; // a body with numbers beyond any building bounds no window
            if ((soort != "ifcfacetedbrep" && soort != "ifcfacetedbrepwithvoids") || !leesLichaam(item, k, buiten) ||
                buiten)
                continue;
            IfcBeeldAf(k, geplaatst.m);
            for (const auto& vlak : k.vlakken)
                for (const auto& lus : vlak) {
                    std::vector<TIFCcoords> wereld;
                    for (const TIFCcoords& p : lus)
                        wereld.push_back(IFCNaarWereld(pl, p));
                    vlakken.push_back(std::move(wereld));
                }
        }
        std::size_t aantal = 0;
        for (const auto& lus : vlakken) {
            aantal += lus.size();
            for (const TIFCcoords& p : lus)
                if (!std::isfinite(IFCcoordsLengte(p))) aantal = MaxOpeningPunten + 1;
        }
        vormwerk -= static_cast<long long>(aantal);
        if (aantal > MaxOpeningPunten - openingPunten) {
            vlakken.clear();
            return 0;
        }
        openingPunten += aantal;
        return 0;
    }
    if (!e.rechthoek && e.omtrek.size() < 3) return 0;
    TIFCcoords px = e.profielX, py{-e.profielX.Y, e.profielX.X, 0.0, 0}, o = e.profielO;
    double bx = e.xDim / 2, by = e.yDim / 2;
    if (!e.rechthoek) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const TIFCcoords& p : e.omtrek) {
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
            y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        }
        px = {1, 0, 0, 0};
        py = {0, 1, 0, 0};
        o = {(x0 + x1) / 2, (y0 + y1) / 2, 0.0, 0};
        bx = (x1 - x0) / 2;
        by = (y1 - y0) / 2;
    }
    const TIFCcoords omhoog = IFCcoordsMaal(e.richting, e.diepte);
    const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 8; ++k) {
        TIFCcoords p =
            IFCcoordsPlus(o, IFCcoordsPlus(IFCcoordsMaal(px, su[k % 4] * bx), IFCcoordsMaal(py, sv[k % 4] * by)));
        if (k >= 4) p = IFCcoordsPlus(p, omhoog);
        hoeken[k] = IFCNaarWereld(pl, e.positie.naar(p));
        if (!std::isfinite(IFCcoordsLengte(hoeken[k]))) return 0;
    }
    return 8;
}

// A wall whose body is its cross-section swept along its axis: the facade runs along the axis at the level of the
// profile's lowest point in world axes and reaches up to its highest point (or to what the clipping leaves, when
// it gives a height); its thickness is the profile's extent across the axis, unless its material layers give one.
void langsDeAs(TIFCObject& o, const Extrusie& e, const TIFCcoords& omhoog, double geklipt, double opstap, double laag) {
    if (e.omtrek.size() < 2) return;
    double zmin = 1e300, zmax = -1e300, lo = 1e300, hi = -1e300;
    for (const TIFCcoords& p : e.omtrek) {
        const TIFCcoords q = e.positie.naar(p);
        zmin = std::min(zmin, IFCcoordsInproduct(q, omhoog));
        zmax = std::max(zmax, IFCcoordsInproduct(q, omhoog));
        lo = std::min(lo, IFCcoordsInproduct(q, o.AsLinks));
        hi = std::max(hi, IFCcoordsInproduct(q, o.AsLinks));
    }
    if (!std::isfinite(zmax - zmin) || !std::isfinite(hi - lo) || !(zmax > zmin)) return;
    if (geklipt >= 0.0) zmin += opstap; // what a clip took away from below
    o.AsBegin = IFCcoordsPlus(o.AsBegin, IFCcoordsMaal(omhoog, zmin - IFCcoordsInproduct(o.AsBegin, omhoog)));
    o.AsEind = IFCcoordsPlus(o.AsEind, IFCcoordsMaal(omhoog, zmin - IFCcoordsInproduct(o.AsEind, omhoog)));
    o.IFCHeight = geklipt >= 0.0 ? geklipt - opstap : zmax - zmin;
    o.IFCWidth = laag > 0.0 ? laag : hi - lo;
}

// A wall whose body is extruded along a horizontal direction (in world axes), and that has no axis or one the
// extrusion runs across, is drawn as an elevation: its facade lies in the profile's plane, over the outline's width
// and height, and its thickness is the extruded depth. A body swept along the wall's axis is read along that axis.
void alsAanzicht(TIFCObject& o, const Extrusie& e, double geklipt, double opstap, double laag) {
    const int plek = ZoekIFCLocalPlacement(o.IFCLocalPlacementnr);
    if (plek == 0) return;
    const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(plek)];
    const TIFCcoords omhoog{pl.dirX.Z, pl.dirY.Z, pl.dirZ.Z, 0}; // the world's Z in the placement's axes
    const TIFCcoords langs = IFCcoordsNormeer(IFCcoordsMin(o.AsEind, o.AsBegin));
    if (o.HeeftAs && IFCcoordsLengte(langs) > 0.5 &&
        std::fabs(IFCcoordsInproduct(IFCcoordsNormeer(e.positie.draai(e.richting)), langs)) >= std::sqrt(0.5)) {
        langsDeAs(o, e, IFCcoordsNormeer(omhoog), geklipt, opstap, laag);
        return;
    }
    IfcAanzicht a;
    if (!IfcAlsAanzicht(e.omtrek, e.positie.O, e.positie.X, e.positie.Y, e.positie.Z, e.positie.draai(e.richting),
                        e.diepte, omhoog, a))
        return;
    o.HeeftAs = true;
    o.AsBoog.clear();
    o.AsBegin = a.begin;
    o.AsEind = a.eind;
    o.IFCLength = IFCcoordsLengte(IFCcoordsMin(a.eind, a.begin));
    o.IFCHeight = a.hoogte;
    o.IFCWidth = e.diepte;
    o.AsLinks = a.links;
    o.HeeftVlakken = true;
    o.VlakMin = a.vlakMin;
    o.VlakMax = a.vlakMax;
}

// The horizontal plane of a wall's placement: two unit axes in it and the world's up direction, all in the
// placement's axes; false when the wall has no placement.
struct Planassen {
    TIFCcoords u, v, omhoog;
};

bool planassenVan(const TIFCObject& o, Planassen& a) {
    const int plek = ZoekIFCLocalPlacement(o.IFCLocalPlacementnr);
    if (plek == 0) return false;
    const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(plek)];
    a.omhoog = IFCcoordsNormeer({pl.dirX.Z, pl.dirY.Z, pl.dirZ.Z, 0}); // the world's Z in the placement's axes
    if (!(IFCcoordsLengte(a.omhoog) > 0.5)) return false;
    const TIFCcoords x = std::fabs(a.omhoog.X) < 0.9 ? TIFCcoords{1, 0, 0, 0} : TIFCcoords{0, 1, 0, 0};
    a.u = IFCcoordsNormeer(IFCcoordsMin(x, IFCcoordsMaal(a.omhoog, IFCcoordsInproduct(x, a.omhoog))));
    a.v = IFCcoordsKruis(a.omhoog, a.u);
    return true;
}

// The line from `begin` to `eind` in plan (along a.u and a.v) at the level `laag` becomes the wall's axis; false,
// with `v` as it was, when an end lies beyond the bound.
bool zetAs(const Planassen& a, const TIFCcoords& begin, const TIFCcoords& eind, double laag, Vorm& v) {
    const auto terug = [&](const TIFCcoords& q) {
        return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(a.u, q.X), IFCcoordsMaal(a.v, q.Y)),
                             IFCcoordsMaal(a.omhoog, laag));
    };
    const TIFCcoords b = terug(begin), e = terug(eind);
    if (!IfcBinnenMaat(b) || !IfcBinnenMaat(e)) return false;
    v.heeftAs = true;
    v.asBoog.clear();
    v.asBegin = b;
    v.asEind = e;
    return true;
}

// A wall without an axis takes its line from its footprint in plan: `punten` (in the wall's placement axes) the
// outline of an upright extrusion's profile or, with `omhullen`, the points of a body of faces, whose plan outline
// is their convex hull. The line runs through the middle of the footprint's width along its longest pair of
// parallel edges, at the level `laag`; it becomes the wall's axis, which gives the wall its faces, thickness and
// length as for any wall. False, with `v` as it was, when the footprint gives no line.
bool asUitVoetafdruk(const TIFCObject& o, const std::vector<TIFCcoords>& punten, bool omhullen, double laag, Vorm& v) {
    Planassen a;
    if (!planassenVan(o, a) || !std::isfinite(laag)) return false;
    static std::vector<TIFCcoords> plat;
    plat.clear();
    for (const TIFCcoords& p : punten) {
        if (!IfcBinnenMaat(p)) return false;
        plat.push_back({IFCcoordsInproduct(p, a.u), IFCcoordsInproduct(p, a.v), 0.0, 0});
    }
    if (omhullen) IfcPlanOmhullende(plat);
    // A profile that is a strip turning in plan (an L, a U, an S, arcs) becomes an axis of its centre line's legs
    // and arcs, when the placement stands upright (within about a degree), so that its plan is its own X and Y.
    static IfcVoetStrook strook;
    if (!omhullen && a.omhoog.Z >= 0.9999 && IfcVoetafdrukStrook(plat, strook, vormwerk)) {
        const auto terug = [&](const TIFCcoords& q) {
            return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(a.u, q.X), IFCcoordsMaal(a.v, q.Y)),
                                 IFCcoordsMaal(a.omhoog, laag));
        };
        bool binnen = true;
        for (TIFCAsStuk& s : strook.as) {
            s.begin = terug(s.begin);
            s.eind = terug(s.eind);
            if (s.zwaai != 0.0) s.midden = terug(s.midden);
            binnen = binnen && IfcBinnenMaat(s.begin) && IfcBinnenMaat(s.eind) && IfcBinnenMaat(s.midden);
        }
        if (binnen) {
            v.heeftAs = true;
            v.asBoog = strook.as;
            v.asBegin = v.asBoog.front().begin;
            v.asEind = v.asBoog.back().eind;
            v.strook = strook.dikte;
            return true;
        }
    }
    IfcVoetafdruk f;
    return IfcVoetafdrukLijn(plat, f) && zetAs(a, f.begin, f.eind, laag, v);
}

// The footprint of an upright extrusion (within 45 degrees of the world's up direction): its profile's outline, at
// the level of the extruded body's lowest point.
bool asUitExtrusie(const TIFCObject& o, const Extrusie& e, Vorm& v) {
    Planassen a;
    if (e.omtrek.size() < 3 || !planassenVan(o, a)) return false;
    const TIFCcoords op = IFCcoordsMaal(e.positie.draai(e.richting), e.diepte);
    if (!(std::fabs(IFCcoordsInproduct(IFCcoordsNormeer(op), a.omhoog)) >= std::sqrt(0.5))) return false;
    static std::vector<TIFCcoords> onder;
    onder.clear();
    double laag = 1e300;
    for (const TIFCcoords& p : e.omtrek) {
        onder.push_back(e.positie.naar(p));
        laag = std::min({laag, IFCcoordsInproduct(onder.back(), a.omhoog),
                         IFCcoordsInproduct(IFCcoordsPlus(onder.back(), op), a.omhoog)});
    }
    return asUitVoetafdruk(o, onder, false, laag, v);
}

// The footprint of a body of faces: the plan outline of its points, at the level of its lowest point.
bool asUitLichaam(const TIFCObject& o, const std::vector<TIFCcoords>& punten, Vorm& v) {
    Planassen a;
    if (punten.size() < 3 || !planassenVan(o, a)) return false;
    double laag = 1e300;
    for (const TIFCcoords& p : punten)
        laag = std::min(laag, IFCcoordsInproduct(p, a.omhoog));
    return asUitVoetafdruk(o, punten, true, laag, v);
}

// Moves an axis, its ends and its pieces, by d (a clip that took the bottom away raises the wall's line).
void verschuifAs(TIFCcoords& begin, TIFCcoords& eind, std::vector<TIFCAsStuk>& boog, const TIFCcoords& d) {
    begin = IFCcoordsPlus(begin, d);
    eind = IFCcoordsPlus(eind, d);
    for (TIFCAsStuk& stuk : boog) {
        stuk.begin = IFCcoordsPlus(stuk.begin, d);
        stuk.eind = IFCcoordsPlus(stuk.eind, d);
        stuk.midden = IFCcoordsPlus(stuk.midden, d);
    }
}

// A wall whose body is several extruded solids (the studs and plates of a partition, a solid per layer) is read as
// all of them together. Its line: its axis; a standard-case wall without one runs along its placement's X over its
// length; any other runs along the footprint of its longest upright solid (else of the plan outline of all), over
// the extent of all solids along that direction, through the middle of their extent across it. Its faces are the
// extent of all solids across the line, each with the layers its own blocks take off its faces; its base and
// height from the lowest point of all to the highest point that remains of any after its own clips. The thickness
// is the material layer set's, unless a block moved a face or there is none: then the faces'. False, with the wall
// as it was, when the solids give no line or no extent.
bool stukkenWand(TIFCObject& o, const Vorm& v, int materiaalNr) {
    Planassen a;
    if (!planassenVan(o, a)) return false;
    static std::vector<TIFCcoords> plat, voet, kop;
    static std::vector<char> gebruikt;
    gebruikt.assign(v.stukken.size(), 0);
    plat.clear();
    double laag = 1e300;
    IfcVoetafdruk langste;
    bool metVoet = false;
    for (const Extrusie& e : v.stukken) {
        if (e.buitenMaat || e.omtrek.size() < 2) continue;
        const TIFCcoords op = IFCcoordsMaal(e.positie.draai(e.richting), e.diepte);
        voet.clear();
        kop.clear();
        double onder = 1e300;
        bool binnen = true;
        for (const TIFCcoords& p : e.omtrek) {
            const TIFCcoords q = e.positie.naar(p), r = IFCcoordsPlus(q, op);
            binnen = binnen && IfcBinnenMaat(q) && IfcBinnenMaat(r);
            onder = std::min({onder, IFCcoordsInproduct(q, a.omhoog), IFCcoordsInproduct(r, a.omhoog)});
            voet.push_back({IFCcoordsInproduct(q, a.u), IFCcoordsInproduct(q, a.v), 0.0, 0});
            kop.push_back({IFCcoordsInproduct(r, a.u), IFCcoordsInproduct(r, a.v), 0.0, 0});
        }
        // A solid with a point beyond the bound (or not finite) gives nothing.
        if (!binnen || !std::isfinite(onder)) continue;
        laag = std::min(laag, onder);
        plat.insert(plat.end(), voet.begin(), voet.end());
        plat.insert(plat.end(), kop.begin(), kop.end());
        gebruikt[static_cast<std::size_t>(&e - v.stukken.data())] = 1;
        // The footprint of an upright solid (within 45 degrees of the world's up direction): its profile's outline.
        IfcVoetafdruk f;
        vormwerk -= static_cast<long long>(voet.size());
        if (!v.heeftAs && voet.size() >= 3 &&
            std::fabs(IFCcoordsInproduct(IFCcoordsNormeer(op), a.omhoog)) >= std::sqrt(0.5) &&
            IfcVoetafdrukLijn(voet, f) && (!metVoet || f.lengte > langste.lengte)) {
            langste = f;
            metVoet = true;
        }
    }
    if (plat.empty() || !std::isfinite(laag)) return false;
    TIFCcoords asBegin = v.asBegin, asEind = v.asEind;
    std::vector<TIFCAsStuk> asBoog = v.asBoog;
    bool heeftAs = v.heeftAs;
    if (!heeftAs && o.IFCObjectType == "ifcwallstandardcase" && o.IFCLength > 0.0 && std::isfinite(o.IFCLength)) {
        asBegin = {0.0, 0.0, 0.0, 0};
        asEind = {o.IFCLength, 0.0, 0.0, 0};
        heeftAs = true;
    } else if (!heeftAs) {
        if (!metVoet) {
            static std::vector<TIFCcoords> romp;
            romp = plat;
            IfcPlanOmhullende(romp);
            if (!IfcVoetafdrukLijn(romp, langste)) return false;
        }
        double l0 = 1e300, l1 = -1e300, c0 = 1e300, c1 = -1e300;
        for (const TIFCcoords& p : plat) {
            const double l = IFCcoordsInproduct(p, langste.langs), c = IFCcoordsInproduct(p, langste.links);
            l0 = std::min(l0, l), l1 = std::max(l1, l);
            c0 = std::min(c0, c), c1 = std::max(c1, c);
        }
        const double midden = (c0 + c1) / 2;
        const auto punt = [&](double l) {
            return IFCcoordsPlus(IFCcoordsMaal(langste.langs, l), IFCcoordsMaal(langste.links, midden));
        };
        Vorm lijn;
        if (!(l1 > l0) || !std::isfinite(l1 - l0) || !std::isfinite(midden) ||
            !zetAs(a, punt(l0), punt(l1), laag, lijn))
            return false;
        asBegin = lijn.asBegin;
        asEind = lijn.asEind;
        asBoog.clear();
        heeftAs = true;
    }
    // The line at the level of the lowest point.
    asBegin = IFCcoordsPlus(asBegin, IFCcoordsMaal(a.omhoog, laag - IFCcoordsInproduct(asBegin, a.omhoog)));
    asEind = IFCcoordsPlus(asEind, IFCcoordsMaal(a.omhoog, laag - IFCcoordsInproduct(asEind, a.omhoog)));
    if (!IfcBinnenMaat(asBegin) || !IfcBinnenMaat(asEind)) return false;

    const AsMaat m(heeftAs, asBegin, asEind, asBoog, plat.size());
    double c0 = 1e300, c1 = -1e300, top = -1e300, bodem = 1e300;
    bool gesneden = false, klipBuiten = false;
    for (std::size_t i = 0; i < v.stukken.size(); ++i) {
        const Extrusie& e = v.stukken[i];
        StukMaat s;
        if (gebruikt[i] == 0 || !meetStuk(e, m, a.omhoog, s)) continue;
        c0 = std::min(c0, s.c0);
        c1 = std::max(c1, s.c1);
        gesneden = gesneden || s.gesneden;
        klipBuiten = klipBuiten || e.klipBuitenMaat;
        // The highest and lowest points of what its clips leave (unclipped when that is not known; nothing when
        // none remains).
        double opstap = 0.0;
        const double h = e.klippen.empty() ? -1.0 : geklipteHoogte(e, &opstap);
        if (h != 0.0) {
            top = std::max(top, h > 0.0 ? s.z0 + h : s.z1);
            bodem = std::min(bodem, h > 0.0 ? s.z0 + opstap : s.z0);
        }
    }
    // Solids left unmeasured for lack of work: the wall is read as its first solid.
    if (m.tekort) {
        ++werkTekort;
        return false;
    }
    if (!(c1 >= c0) || !std::isfinite(c1 - c0)) return false;
    // Clips that take away the bottom of every solid raise the base.
    if (bodem > laag && bodem < top && std::isfinite(bodem)) {
        verschuifAs(asBegin, asEind, asBoog, IFCcoordsMaal(a.omhoog, bodem - laag));
        laag = bodem;
    }
    o.HeeftAs = true;
    o.AsBegin = asBegin;
    o.AsEind = asEind;
    o.AsBoog = asBoog;
    o.IFCLength = asBoog.empty() ? IFCcoordsLengte(IFCcoordsMin(asEind, asBegin)) : IfcAsLengte(asBoog);
    o.HeeftExtrusie = true;
    o.IFCHeight = top > laag && std::isfinite(top - laag) ? top - laag : 0.0;
    o.AsLinks = m.links;
    o.HeeftVlakken = true;
    o.VlakMin = c0;
    o.VlakMax = c1;
    const double lagen = laagDikte(materiaalNr);
    o.IFCWidth = lagen > 0.0 && !gesneden ? lagen : c1 - c0;
    o.KlipBuitenMaat = klipBuiten;
    return true;
}

// A wall is read from at most this many of its parts, and this many of their points.
constexpr std::size_t MaxDelen = 1024;
constexpr std::size_t MaxDeelPunten = std::size_t{1} << 22;

// The points of the bodies of a wall's parts (IfcBuildingElementPart aggregated to it) in the wall's placement
// axes: the corners of each extruded solid up to what its clips leave of it, and the points of each body of faces.
void delenPunten(const TIFCLocalPlacement& wand, const std::vector<int>& delen, std::vector<TIFCcoords>& uit) {
    const std::size_t begin = uit.size();
    for (std::size_t i = 0; i < delen.size() && i < MaxDelen && vormwerk > 0; ++i) {
        if (uit.size() - begin > MaxDeelPunten) {
            ++werkTekort;
            return;
        }
        const string_view w = regelVanIfcvormen(delen[i]).IFCObjectValue();
        const int plek = ZoekIFCLocalPlacement(ifc::Verwijzing(ifc::StepVeld(w, 6)));
        if (plek == 0 || IFCLocalPlacements[static_cast<std::size_t>(plek)].Onleesbaar) continue;
        const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(plek)];
        const Vorm v = vormVan(ifc::Verwijzing(ifc::StepVeld(w, 7)), true);
        const std::size_t van = uit.size();
        for (const Extrusie& e : v.stukken) {
            if (e.buitenMaat || e.omtrek.size() < 2) continue;
            const TIFCcoords op = IFCcoordsMaal(e.positie.draai(e.richting), e.diepte);
            double opstap = 0.0, z0 = 1e300;
            const double h = e.klippen.empty() ? -1.0 : geklipteHoogte(e, &opstap);
            for (const TIFCcoords& p : e.omtrek)
                z0 = std::min({z0, e.positie.naar(p).Z, IFCcoordsPlus(e.positie.naar(p), op).Z});
            for (const TIFCcoords& p : e.omtrek)
                for (TIFCcoords q : {e.positie.naar(p), IFCcoordsPlus(e.positie.naar(p), op)}) {
                    if (h >= 0.0) q.Z = std::clamp(q.Z, z0 + opstap, z0 + std::max(h, opstap));
                    uit.push_back(q);
                }
        }
        for (const Vorm::Item& item : v.lichaam) {
            const std::size_t b = uit.size();
            lichaamPunten(item.nr, uit);
            for (std::size_t k = b; k < uit.size(); ++k)
                uit[k] = item.m.punt(uit[k]);
        }
        for (std::size_t k = van; k < uit.size(); ++k) {
            const TIFCcoords d = IFCcoordsMin(IFCNaarWereld(pl, uit[k]), wand.WC);
            uit[k] = {IFCcoordsInproduct(d, wand.dirX), IFCcoordsInproduct(d, wand.dirY),
                      IFCcoordsInproduct(d, wand.dirZ), 0};
        }
    }
}

bool isWand(string_view soort) {
    return bevatIfcvormen(soort, "ifcwall");
}

} // namespace

void LeesIFCVormen() {
    vormwerk = vormwerkPerBestand;
    openingPunten = 0;
    werkTekort = 0;
    IFCHoekFactor = IFCBepaalHoekFactor();
    // Relations that the walls and windows need, by the number of the related object.
    IfcRelaties rel;
    LeesIfcRelaties(rel);
    const auto gevonden = IfcRelaties::Zoek;

    for (int i = 1; i <= nrIFCObjects; ++i) {
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        const TIFCline& regel = regelVanIfcvormen(o.IFCnr);
        if (isWand(o.IFCObjectType)) {
            const int tekortVoor = werkTekort;
            Vorm v = vormVan(o.IFCProductDefitionShapeNr, true);
            const Extrusie& e = v.body;
            if (v.stukken.size() >= 2 && stukkenWand(o, v, gevonden(rel.materiaalVan, o.IFCnr))) {
                o.TeVeelWerk = werkTekort != tekortVoor;
                continue;
            }
            const bool recht = o.IFCObjectType == "ifcwallstandardcase";
            // A wall without an axis takes its line from its body's footprint, unless it is a standard-case wall
            // whose length is known (it runs along its placement) or a plain wall whose faceted body gives its
            // faces.
            const bool voetafdruk =
                !v.heeftAs && (recht ? !(o.IFCLength > 0.0) : o.IFCClosedShellNr == 0 || e.gevonden);
            static std::vector<TIFCcoords> punten;
            punten.clear();
            // A body item listed again gives the same points: it is read once (a body lists at most 64 items). An
            // item of a map gives its points where the mapping puts them.
            if (!e.gevonden && (v.heeftAs || recht || voetafdruk))
                for (auto it = v.lichaam.begin(); it != v.lichaam.end(); ++it) {
                    const auto zelfde = [&](const Vorm::Item& a) { return a.nr == it->nr && a.m.een && it->m.een; };
                    if (std::find_if(v.lichaam.begin(), it, zelfde) != it) continue;
                    const std::size_t van = punten.size();
                    lichaamPunten(it->nr, punten);
                    for (std::size_t k = van; k < punten.size(); ++k)
                        punten[k] = it->m.punt(punten[k]);
                }
            // A wall without a body of its own is the parts aggregated to it, if any.
            const auto delen = rel.delenVan.find(o.IFCnr);
            const int plek = ZoekIFCLocalPlacement(o.IFCLocalPlacementnr);
            const bool uitDelen = v.lichaam.empty() && delen != rel.delenVan.end() && plek != 0;
            if (uitDelen) delenPunten(IFCLocalPlacements[static_cast<std::size_t>(plek)], delen->second, punten);
            if (voetafdruk && e.gevonden && !e.buitenMaat)
                asUitExtrusie(o, e, v);
            else if (voetafdruk && !e.gevonden)
                asUitLichaam(o, punten, v);
            o.HeeftAs = v.heeftAs;
            o.AsBegin = v.asBegin;
            o.AsEind = v.asEind;
            o.AsBoog = v.asBoog;
            if (v.heeftAs)
                o.IFCLength =
                    v.asBoog.empty() ? IFCcoordsLengte(IFCcoordsMin(v.asEind, v.asBegin)) : IfcAsLengte(v.asBoog);
            o.HeeftExtrusie = e.gevonden;
            double geklipt = -1.0, opstap = 0.0;
            if (e.gevonden) {
                // The height the extrusion reaches in the wall's own axes, after the half spaces clipped off it; a
                // clip that takes away its bottom raises its base, and the line with it.
                geklipt = geklipteHoogte(e, &opstap);
                o.IFCHeight = geklipt >= 0.0 ? geklipt - opstap : std::fabs(e.positie.draai(e.richting).Z) * e.diepte;
                if (opstap > 0.0) verschuifAs(o.AsBegin, o.AsEind, o.AsBoog, TIFCcoords{0.0, 0.0, opstap, 0});
                // A wall without an axis takes its line from its placement: the raise goes with it there.
                o.Opstap = !o.HeeftAs && opstap > 0.0 ? opstap : 0.0;
            }
            wandVlakken(o, v, punten, gevonden(rel.materiaalVan, o.IFCnr));
            if (v.strook > 0.0) {
                o.HeeftVlakken = true;
                o.VlakMin = -v.strook / 2;
                o.VlakMax = v.strook / 2;
            }
            bool laagOnleesbaar = false;
            const double laag = laagDikte(gevonden(rel.materiaalVan, o.IFCnr), &laagOnleesbaar);
            // The profile's dimension across the axis (its Y dimension when there is no axis), when it reads.
            double profielDikte = -1.0;
            if (e.gevonden && e.rechthoekProfiel) {
                profielDikte = e.yDim;
                if (v.heeftAs) {
                    const TIFCcoords as = IFCcoordsNormeer(IFCcoordsMin(v.asEind, v.asBegin));
                    const TIFCcoords px = e.positie.draai(e.profielX);
                    if (std::fabs(IFCcoordsInproduct(as, px)) < std::sqrt(0.5)) profielDikte = e.xDim;
                }
            }
            if (laag > 0.0) {
                o.IFCWidth = laag;
            } else if (e.gevonden && (e.rechthoek || profielDikte > 0.0)) {
                o.IFCWidth = profielDikte;
            } else if (o.HeeftVlakken && o.IFCWidth <= 0.0) {
                o.IFCWidth = o.VlakMax - o.VlakMin; // the distance between the faces of a body of faces
            }
            // Nothing readable gives the thickness where the file wrote one that does not read: the wall has none, so
            // that it is skipped for it, never given a thickness of 0.
            o.DikteOnleesbaar = !(o.IFCWidth > 0.0) &&
                                (laagOnleesbaar || (e.gevonden && e.rechthoekProfiel && std::isnan(profielDikte)));
            // Its parts together give its height, base and thickness, whatever its quantities and layers say.
            if (uitDelen && o.HeeftLichaamHoogte && o.HeeftVlakken) {
                double laagst = 1e300;
                for (const TIFCcoords& p : punten)
                    laagst = std::min(laagst, p.Z);
                o.IFCHeight = o.LichaamHoogte;
                o.IFCWidth = o.VlakMax - o.VlakMin;
                verschuifAs(o.AsBegin, o.AsEind, o.AsBoog, TIFCcoords{0.0, 0.0, laagst - o.AsBegin.Z, 0});
            }
            // A block taken away that takes a layer off a whole face moves that face, and the thickness with it,
            // whatever the layer set says.
            bool gesneden = false;
            Planassen pa;
            StukMaat s;
            if (e.gevonden && !e.blokken.empty() && v.heeftAs && o.HeeftVlakken && planassenVan(o, pa)) {
                const AsMaat m(v.heeftAs, v.asBegin, v.asEind, v.asBoog, 2 * e.omtrek.size());
                if (meetStuk(e, m, pa.omhoog, s) && s.gesneden) {
                    o.VlakMin = s.c0;
                    o.VlakMax = s.c1;
                    o.IFCWidth = s.c1 - s.c0;
                    gesneden = true;
                }
                if (m.tekort) ++werkTekort;
            }
            if (e.gevonden && !e.buitenMaat) alsAanzicht(o, e, geklipt, opstap, gesneden ? o.IFCWidth : laag);
            o.TeVeelWerk = werkTekort != tekortVoor;
            o.KlipBuitenMaat = e.gevonden && e.klipBuitenMaat;
        } else if (o.IFCObjectType == "ifcwindow") {
            // The overall height and width, the 9th and 10th argument; they override properties such as sill
            // heights.
            double w = 0.0, h = 0.0;
            if (IFCLengteInMm(ifc::StepVeld(regel.IFCObjectValue(), 9), h)) o.IFCHeight = h;
            if (IFCLengteInMm(ifc::StepVeld(regel.IFCObjectValue(), 10), w)) o.IFCWidth = w;
            o.IFCOpeningNr = gevonden(rel.openingVanRaam, o.IFCnr);
            o.IFCWandNr = o.IFCOpeningNr != 0 ? gevonden(rel.wandVanOpening, o.IFCOpeningNr) : 0;
            // An opening in a part of a wall is an opening in that wall.
            if (const int geheel = gevonden(rel.wandVanDeel, o.IFCWandNr); geheel != 0) o.IFCWandNr = geheel;
            o.nrOpeningHoeken = 0;
            o.OpeningVlakken.clear();
            if (o.IFCOpeningNr != 0)
                o.nrOpeningHoeken = openingHoeken(o.IFCOpeningNr, o.OpeningHoeken, o.OpeningVlakken);
        }
    }
}

void IfcZetVormwerkPerBestand(long long werk) {
    vormwerkPerBestand = werk > 0 ? werk : StandaardVormwerk;
}

long long IfcVormwerkGebruikt() {
    return vormwerkPerBestand - vormwerk;
}

} // namespace qv
