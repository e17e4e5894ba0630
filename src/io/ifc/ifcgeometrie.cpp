// World positions of the IFC local placements, and the measuring of the faces of closed shells: slope, height,
// ground points and width of every poly loop, which faces are wall faces, and a faceted wall's two wall planes.
#include "io/ifc/ifcbestand.h"

#include "io/ifc/ifcklippen.h"
#include "io/ifc/ifctekst.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <unordered_set>

namespace qv {

namespace {

bool eindig(const TIFCcoords& c) {
    return std::isfinite(c.X) && std::isfinite(c.Y) && std::isfinite(c.Z);
}

// A vector that overflowed reads as the zero vector, so that no infinity or NaN reaches the tables.
TIFCcoords begrensd(const TIFCcoords& c) {
    return eindig(c) ? c : TIFCcoords{0.0, 0.0, 0.0, c.IFCnr};
}

TIFCLocalPlacement& plaatsingIfcgeometrie(int i) {
    return IFCLocalPlacements[static_cast<std::size_t>(i)];
}

bool kringGemeld = false;

void meldKring() {
    if (kringGemeld) return;
    kringGemeld = true;
    ui::ShowMessage(IFCKringMelding);
}

} // namespace

// --- coordinate operations -----------------------------------------------------------------------------------

TIFCcoords IFCcoordsPlus(const TIFCcoords& a, const TIFCcoords& b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0};
}
TIFCcoords IFCcoordsMin(const TIFCcoords& a, const TIFCcoords& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0};
}
TIFCcoords IFCcoordsKruis(const TIFCcoords& a, const TIFCcoords& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}
TIFCcoords IFCcoordsMaal(const TIFCcoords& a, double s) {
    return {a.X * s, a.Y * s, a.Z * s, 0};
}
double IFCcoordsInproduct(const TIFCcoords& a, const TIFCcoords& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
double IFCcoordsLengte(const TIFCcoords& a) {
    return std::sqrt(IFCcoordsInproduct(a, a));
}
double IFCcoordsCosHoek(const TIFCcoords& a, const TIFCcoords& b) {
    const double n = IFCcoordsLengte(a) * IFCcoordsLengte(b);
    return n > 0.0 ? IFCcoordsInproduct(a, b) / n : 0.0;
}
TIFCcoords IFCcoordsNormeer(const TIFCcoords& a) {
    const double l = IFCcoordsLengte(a);
    if (!(l > 1e-12)) return {0.0, 0.0, 0.0, a.IFCnr};
    return {a.X / l, a.Y / l, a.Z / l, a.IFCnr};
}
TVectorj IFCcoordsNaarMeters(const TIFCcoords& a) {
    return {a.X / 1000.0, a.Y / 1000.0, a.Z / 1000.0};
}
TVectorj IFCcoordsNaarModel(const TIFCcoords& a) {
    return {a.X / 1000.0, a.Z / 1000.0, -a.Y / 1000.0};
}

// --- placements ------------------------------------------------------------------------------------------------

void BepaalIFCAssen(TIFCLocalPlacement& placement) {
    const TIFCaxis2placement3D& as =
        IFCAxis2Placements[static_cast<std::size_t>(ZoekIFCAxis2Placement3D(placement.IFCaxis2placement3Dnr))];
    placement.dirX = {1.0, 0.0, 0.0, 0};
    placement.dirY = {0.0, 1.0, 0.0, 0};
    placement.dirZ = {0.0, 0.0, 1.0, 0};
    placement.Onleesbaar = false;
    if (as.IFCDirectionNr1 == 0 && as.IFCDirectionNr2 == 0) return;
    const TIFCcoords& z = IFCDirections[static_cast<std::size_t>(ZoekIFCDirection(as.IFCDirectionNr1))];
    const TIFCcoords& x = IFCDirections[static_cast<std::size_t>(ZoekIFCDirection(as.IFCDirectionNr2))];
    placement.Onleesbaar = !eindig(z) || !eindig(x);
    IFCAssenUitRichtingen(z, x, as.IFCDirectionNr1 != 0, as.IFCDirectionNr2 != 0, placement.dirX, placement.dirY,
                          placement.dirZ);
}

void IFCAssenUitRichtingen(const TIFCcoords& as, const TIFCcoords& ref, bool heeftAs, bool heeftRef, TIFCcoords& X,
                           TIFCcoords& Y, TIFCcoords& Z) {
    // Directions are taken as unit vectors whatever length they are written with; a missing or degenerate one
    // falls back to the default axis, and X is made square to Z.
    Z = heeftAs ? IFCcoordsNormeer(begrensd(as)) : TIFCcoords{};
    if (IFCcoordsLengte(Z) == 0.0) Z = {0.0, 0.0, 1.0, 0};
    TIFCcoords x = heeftRef ? IFCcoordsNormeer(begrensd(ref)) : TIFCcoords{};
    if (IFCcoordsLengte(x) == 0.0) x = {1.0, 0.0, 0.0, 0};
    x = IFCcoordsNormeer(IFCcoordsMin(x, IFCcoordsMaal(Z, IFCcoordsInproduct(x, Z))));
    if (IFCcoordsLengte(x) == 0.0) {
        // X along Z: any direction square to Z serves.
        x = std::fabs(Z.X) < 0.9 ? TIFCcoords{1.0, 0.0, 0.0, 0} : TIFCcoords{0.0, 1.0, 0.0, 0};
        x = IFCcoordsNormeer(IFCcoordsMin(x, IFCcoordsMaal(Z, IFCcoordsInproduct(x, Z))));
    }
    X = x;
    Y = IFCcoordsKruis(Z, X);
}

void BepaalIFCDeltaWC(TIFCLocalPlacement& placement) {
    const int ouder = ZoekIFCLocalPlacement(placement.IFCPrevLocalPlacementNr);
    placement.OriginFound = ouder == 0;
    const TIFCLocalPlacement& o = plaatsingIfcgeometrie(ouder);
    const TIFCaxis2placement3D& as =
        IFCAxis2Placements[static_cast<std::size_t>(ZoekIFCAxis2Placement3D(placement.IFCaxis2placement3Dnr))];
    const TIFCcoords& p = IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(as.IFCcartesianPointNr))];
    const TIFCcoords d = IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(o.dirX, p.X), IFCcoordsMaal(o.dirY, p.Y)),
                                       IFCcoordsMaal(o.dirZ, p.Z));
    placement.Onleesbaar = placement.Onleesbaar || !eindig(p) || !eindig(d);
    placement.DeltaWC = begrensd(d);
}

void BepaalIFCWC(TIFCLocalPlacement& placement) {
    // Every placement of the chain counts once: a chain that comes back to a placement stops there.
    TIFCcoords som = placement.DeltaWC;
    std::unordered_set<int> gezien;
    const int zelf = ZoekIFCLocalPlacement(placement.IFCnr);
    if (zelf != 0) gezien.insert(zelf);
    for (int i = ZoekIFCLocalPlacement(placement.IFCPrevLocalPlacementNr); i != 0;
         i = ZoekIFCLocalPlacement(plaatsingIfcgeometrie(i).IFCPrevLocalPlacementNr)) {
        if (!gezien.insert(i).second) {
            meldKring();
            break;
        }
        som = IFCcoordsPlus(som, plaatsingIfcgeometrie(i).DeltaWC);
    }
    placement.WC = begrensd(som);
}

namespace {

// The location of a placement's axis placement, in the parent's axes.
const TIFCcoords& plaatsingsPunt(const TIFCLocalPlacement& pl) {
    const TIFCaxis2placement3D& as =
        IFCAxis2Placements[static_cast<std::size_t>(ZoekIFCAxis2Placement3D(pl.IFCaxis2placement3Dnr))];
    return IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(as.IFCcartesianPointNr))];
}

} // namespace

TIFCcoords IFCNaarOuderAssen(const TIFCLocalPlacement& ouder, const TIFCcoords& v) {
    return IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(ouder.dirX, v.X), IFCcoordsMaal(ouder.dirY, v.Y)),
                         IFCcoordsMaal(ouder.dirZ, v.Z));
}

TIFCcoords IFCNaarWereld(const TIFCLocalPlacement& plaatsingIfcgeometrie, const TIFCcoords& p) {
    return IFCcoordsPlus(plaatsingIfcgeometrie.WC, IFCNaarOuderAssen(plaatsingIfcgeometrie, p));
}

void BepaalIFCWCAlle() {
    // Each placement's world position is its own displacement plus its parent's world position; one walk per
    // chain, so that long chains cost no more than their length. A chain that loops gives every placement on the
    // loop the sum over the loop.
    const int n = nrIFCLocalPlacements;
    std::vector<int> ouder(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        ouder[static_cast<std::size_t>(i)] = ZoekIFCLocalPlacement(plaatsingIfcgeometrie(i).IFCPrevLocalPlacementNr);
    std::vector<char> staat(static_cast<std::size_t>(n) + 1, 0); // 0 new, 1 on the current walk, 2 done
    // Placements on a loop keep their own axes, and their children's locations stay in those.
    std::vector<char> opKring(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> pad;
    for (int start = 1; start <= n; ++start) {
        if (staat[static_cast<std::size_t>(start)] == 2) continue;
        pad.clear();
        int i = start;
        while (i != 0 && staat[static_cast<std::size_t>(i)] == 0) {
            staat[static_cast<std::size_t>(i)] = 1;
            pad.push_back(i);
            i = ouder[static_cast<std::size_t>(i)];
        }
        std::size_t eind = pad.size();
        if (i != 0 && staat[static_cast<std::size_t>(i)] == 1) {
            // The walk came back to placement i: the loop is the part of the walk from i on.
            meldKring();
            const std::size_t begin = static_cast<std::size_t>(std::find(pad.begin(), pad.end(), i) - pad.begin());
            TIFCcoords som{};
            bool onleesbaar = false;
            for (std::size_t k = begin; k < pad.size(); ++k) {
                som = IFCcoordsPlus(som, plaatsingIfcgeometrie(pad[k]).DeltaWC);
                onleesbaar = onleesbaar || plaatsingIfcgeometrie(pad[k]).Onleesbaar;
            }
            onleesbaar = onleesbaar || !eindig(som);
            som = begrensd(som);
            for (std::size_t k = begin; k < pad.size(); ++k) {
                plaatsingIfcgeometrie(pad[k]).WC = som;
                plaatsingIfcgeometrie(pad[k]).Onleesbaar = onleesbaar;
                opKring[static_cast<std::size_t>(pad[k])] = 1;
                staat[static_cast<std::size_t>(pad[k])] = 2;
            }
            eind = begin;
        }
        for (std::size_t k = eind; k-- > 0;) {
            const int p = pad[k];
            const int o = ouder[static_cast<std::size_t>(p)];
            TIFCLocalPlacement& pl = plaatsingIfcgeometrie(p);
            if (o != 0 && !opKring[static_cast<std::size_t>(o)]) {
                // Composed with the parent's world axes: the location is turned by them, and so are the own axes.
                const TIFCLocalPlacement& po = plaatsingIfcgeometrie(o);
                const TIFCcoords x = pl.dirX, y = pl.dirY, z = pl.dirZ;
                const TIFCcoords d = IFCNaarOuderAssen(po, plaatsingsPunt(pl));
                pl.Onleesbaar = pl.Onleesbaar || !eindig(d);
                pl.DeltaWC = begrensd(d);
                pl.dirX = IFCNaarOuderAssen(po, x);
                pl.dirY = IFCNaarOuderAssen(po, y);
                pl.dirZ = IFCNaarOuderAssen(po, z);
            }
            // A place resting on one that is no place is none either.
            const TIFCcoords wc = o == 0 ? pl.DeltaWC : IFCcoordsPlus(pl.DeltaWC, plaatsingIfcgeometrie(o).WC);
            pl.Onleesbaar = pl.Onleesbaar || !eindig(wc) || (o != 0 && plaatsingIfcgeometrie(o).Onleesbaar);
            pl.WC = begrensd(wc);
            staat[static_cast<std::size_t>(p)] = 2;
        }
    }
}

// --- faces -------------------------------------------------------------------------------------------------------

namespace {

// The poly loop of a face: the reference in the first field of its bound. Faces whose argument text is long are
// worked out once per face number, so that a face shared by many shells costs its length only once.
std::unordered_map<int, int> lusPerVlak;
unsigned lusPerVlakVersie = ~0u;
constexpr std::size_t KortVlak = 64;

const TIFCline& lijnVan(int nr) {
    return IFCLines[static_cast<std::size_t>(IFCIndex[nr])];
}

// The loop of a face's outer bound, wherever it stands among the face's bounds; negative when the bound runs the loop
// backwards (its orientation .F.).
int lusVanVlakZelf(const TIFCline& vlak) {
    if (vlak.IFCObjectType() != "ifcface") return 0;
    const std::string_view randen = ifc::StepVeld(vlak.IFCObjectValue(), 1);
    const TIFCline* gekozen = nullptr;
    for (std::size_t b = 0; b < randen.size() && gekozen == nullptr;) {
        std::size_t e = randen.find(',', b);
        if (e == std::string_view::npos) e = randen.size();
        std::string_view veld = randen.substr(b, e - b);
        while (!veld.empty() && (veld.front() == '(' || static_cast<unsigned char>(veld.front()) <= ' '))
            veld.remove_prefix(1);
        while (!veld.empty() && (veld.back() == ')' || static_cast<unsigned char>(veld.back()) <= ' '))
            veld.remove_suffix(1);
        b = e + 1;
        const TIFCline& rand = lijnVan(ifc::Verwijzing(veld));
        if (rand.IFCObjectType() == "ifcfaceouterbound") gekozen = &rand;
    }
    if (gekozen == nullptr) return 0;
    const int lus = ifc::Verwijzing(ifc::StepVeld(gekozen->IFCObjectValue(), 1));
    if (lus <= 0) return 0;
    return ifc::StepVeld(gekozen->IFCObjectValue(), 2) == ".f." ? -lus : lus;
}

int lusVanVlak(int vlakNr) {
    const TIFCline& vlak = lijnVan(vlakNr);
    if (vlak.lengte <= KortVlak) return lusVanVlakZelf(vlak);
    if (lusPerVlakVersie != ifcTabelversie()) {
        lusPerVlak.clear();
        lusPerVlakVersie = ifcTabelversie();
    }
    const auto [plek, nieuw] = lusPerVlak.try_emplace(vlakNr, 0);
    if (nieuw) plek->second = lusVanVlakZelf(vlak);
    return plek->second;
}

} // namespace

void LoadIFCClosedShellProps(int CSnr) {
    if (CSnr < 1 || CSnr > nrIFCClosedShells) return;
    TIFCClosedShell& schil = IFCClosedShells[static_cast<std::size_t>(CSnr)];
    const int n = std::min(schil.nrIFCPolyLoops, static_cast<int>(schil.IFCPolyLoopNrs.size()) - 1);
    schil.IFCPolyloopSet.clear();
    schil.Omgekeerd.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int k = 1; k <= n; ++k) {
        int& entry = schil.IFCPolyLoopNrs[static_cast<std::size_t>(k)];
        entry = lusVanVlak(entry);
        if (entry < 0) {
            entry = -entry;
            schil.Omgekeerd[static_cast<std::size_t>(k)] = 1;
        }
        if (entry == 0) continue;
        schil.IFCPolyloopSet += k == 1 ? "#" : ",#";
        schil.IFCPolyloopSet += std::to_string(entry);
    }
}

namespace {

double afstand(const TIFCcoords& a, const TIFCcoords& b) {
    return IFCcoordsLengte(IFCcoordsMin(a, b));
}

// Up to this many ground points every pair is tried; beyond it the farthest pair is found on their convex hull.
constexpr std::size_t MaxParenAlle = 64;

double kruis2(const TIFCcoords& o, const TIFCcoords& a, const TIFCcoords& b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// The farthest pair of points (indices into p), strictly larger pairs replacing earlier ones in list order.
void verstePaar(const std::vector<TIFCcoords>& p, int& a, int& b, double& d) {
    a = 0, b = 1, d = -1.0;
    const std::size_t n = p.size();
    if (n <= MaxParenAlle) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                const double dij = afstand(p[i], p[j]);
                if (dij > d) d = dij, a = static_cast<int>(i), b = static_cast<int>(j);
            }
        return;
    }
    // Ground points lie at one height: the farthest pair are two corners of their convex hull in plan (monotone
    // chain), found by rotating calipers.
    std::vector<int> volg(n);
    for (std::size_t i = 0; i < n; ++i)
        volg[i] = static_cast<int>(i);
    std::stable_sort(volg.begin(), volg.end(),
                     [&](int x, int y) { return p[x].X < p[y].X || (p[x].X == p[y].X && p[x].Y < p[y].Y); });
    std::vector<int> romp(2 * n);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (k >= 2 && kruis2(p[romp[k - 2]], p[romp[k - 1]], p[volg[i]]) <= 0)
            --k;
        romp[k++] = volg[i];
    }
    for (std::size_t i = n - 1, t = k + 1; i-- > 0;) {
        while (k >= t && kruis2(p[romp[k - 2]], p[romp[k - 1]], p[volg[i]]) <= 0)
            --k;
        romp[k++] = volg[i];
    }
    const std::size_t h = k > 1 ? k - 1 : k;
    auto neem = [&](int x, int y) {
        if (x > y) std::swap(x, y);
        const double dxy = afstand(p[x], p[y]);
        if (dxy > d || (dxy == d && (x < a || (x == a && y < b)))) d = dxy, a = x, b = y;
    };
    if (h < 2) {
        neem(volg.front(), volg.back());
        return;
    }
    std::size_t j = 1;
    for (std::size_t i = 0; i < h; ++i) {
        const std::size_t i2 = (i + 1) % h;
        while (std::fabs(kruis2(p[romp[i]], p[romp[i2]], p[romp[(j + 1) % h]])) >
               std::fabs(kruis2(p[romp[i]], p[romp[i2]], p[romp[j]])))
            j = (j + 1) % h;
        neem(romp[i], romp[j]);
        neem(romp[i2], romp[j]);
    }
}

void geenWandvlak(TIFCPolyLoops& lus) {
    lus.HoekHor = lus.Hoogte = lus.breedte = 0.0;
    lus.normaal = TIFCcoords{};
    lus.CPground1IFCnr = lus.CPground2IFCnr = 0;
    lus.IsWall = false;
}

} // namespace

TIFCcoords IFCVlakNormaal(const std::vector<TIFCcoords>& punten) {
    // Newell's rule: the sum over the edges, taken from the first point so that far-away faces keep their digits.
    // Every point counts, so a loop whose first points lie on one line still has its normal.
    TIFCcoords n{};
    if (punten.empty()) return n;
    const TIFCcoords& o = punten.front();
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const TIFCcoords a = IFCcoordsMin(punten[i], o), b = IFCcoordsMin(punten[(i + 1) % punten.size()], o);
        n.X += (a.Y - b.Y) * (a.Z + b.Z);
        n.Y += (a.Z - b.Z) * (a.X + b.X);
        n.Z += (a.X - b.X) * (a.Y + b.Y);
    }
    return IFCcoordsNormeer(begrensd(n));
}

namespace {

// A face of a faceted body: its points (world coordinates) in the body's list, its normal as its loop runs, its area,
// whether its bound runs the loop backwards, and its place in the shell's list.
struct Lichaamvlak {
    std::size_t begin = 0, eind = 0;
    TIFCcoords normaal, midden;
    double oppervlak = 0.0;
    bool omgekeerd = false;
    int plek = 0;
};

// Faces in one plane. `stem` weighs the faces' own outward sense against the plane's normal (area that agrees less
// area that disagrees); `langs` is the plane's horizontal direction (zero for a horizontal plane), over which the
// faces span uMin..uMax, and zMin..zMax in height.
struct Vlakgroep {
    TIFCcoords normaal, punt, langs;
    double oppervlak = 0.0, stem = 0.0;
    double zMin = 0.0, zMax = 0.0, uMin = 0.0, uMax = 0.0;
    int eerste = 0;
};

constexpr double ZelfdeRichting = 0.99984769515639124;  // cos 1 degree
constexpr double ZelfdeVlak = 1.0;                      // mm
constexpr double BijnaEvenwijdig = 0.86602540378443865; // cos 30 degrees: two faces of a tapering wall
constexpr double MinWandvlak = 500.0;                   // mm, as for a single wall face
// Beyond so many groups further planes are not told apart (the largest faces are grouped first); beyond so many
// points a body is no wall to measure.
constexpr std::size_t MaxVlakgroepen = 64;
constexpr std::size_t MaxLichaampunten = 200000;

// Twice the area times the unit normal (Newell's rule, from the first point).
TIFCcoords newellVector(const std::vector<TIFCcoords>& p, std::size_t b, std::size_t e) {
    TIFCcoords n{};
    if (e <= b) return n;
    const TIFCcoords& o = p[b];
    for (std::size_t i = b; i < e; ++i) {
        const TIFCcoords a = IFCcoordsMin(p[i], o), c = IFCcoordsMin(p[i + 1 < e ? i + 1 : b], o);
        n.X += (a.Y - c.Y) * (a.Z + c.Z);
        n.Y += (a.Z - c.Z) * (a.X + c.X);
        n.Z += (a.X - c.X) * (a.Y + c.Y);
    }
    return n;
}

void breidUit(Vlakgroep& g, const std::vector<TIFCcoords>& p, const Lichaamvlak& v) {
    for (std::size_t i = v.begin; i < v.eind; ++i) {
        const double u = IFCcoordsInproduct(g.langs, p[i]);
        g.zMin = std::min(g.zMin, p[i].Z);
        g.zMax = std::max(g.zMax, p[i].Z);
        g.uMin = std::min(g.uMin, u);
        g.uMax = std::max(g.uMax, u);
    }
}

double gradenVan(double cosinus) {
    return std::acos(std::clamp(cosinus, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

} // namespace

bool IFCWandvlakken(const TIFCClosedShell& schil, const TIFCLocalPlacement& pl, TIFCWandvlakken& uit) {
    const TIFCClosedShell* een = &schil;
    return IFCWandvlakken(std::span<const TIFCClosedShell* const>(&een, 1), pl, uit);
}

bool IFCWandvlakken(std::span<const TIFCClosedShell* const> schillen, const TIFCLocalPlacement& pl,
                    TIFCWandvlakken& uit) {
    // Working lists, kept between calls so that measuring many walls allocates nothing.
    static std::vector<TIFCcoords> punten;
    static std::vector<Lichaamvlak> vlakken;
    static std::vector<int> volgorde;
    static std::vector<Vlakgroep> groepen;
    static std::vector<unsigned> gezienIn; // per loop: the call that took it last, so that a loop counts once
    static unsigned ronde = 0;
    punten.clear();
    vlakken.clear();
    volgorde.clear();
    groepen.clear();
    if (gezienIn.size() < static_cast<std::size_t>(nrIFCPolyLoopTable) + 1)
        gezienIn.resize(static_cast<std::size_t>(nrIFCPolyLoopTable) + 1, 0);
    if (++ronde == 0) {
        std::fill(gezienIn.begin(), gezienIn.end(), 0u);
        ronde = 1;
    }

    // The faces' points in world coordinates, of every shell in turn; a face's place counts on over the shells.
    int voor = 0;
    for (const TIFCClosedShell* deel : schillen) {
        const TIFCClosedShell& schil = *deel;
        const int plekVoor = voor;
        voor += static_cast<int>(schil.IFCPolyLoopNrs.size());
        for (std::size_t k = 1; k < schil.IFCPolyLoopNrs.size(); ++k) {
            const int nr = ZoekIFCPolyLoop(schil.IFCPolyLoopNrs[k]);
            if (nr == 0 || gezienIn[static_cast<std::size_t>(nr)] == ronde) continue;
            gezienIn[static_cast<std::size_t>(nr)] = ronde;
            const TIFCPolyLoops& lus = IFCPolyLoopTable[static_cast<std::size_t>(nr)];
            const int n = std::min(lus.nrIFCPoints, static_cast<int>(lus.IFCPointNrs.size()) - 1);
            if (n < 1) continue;
            if (punten.size() + static_cast<std::size_t>(n) > MaxLichaampunten) return false;
            Lichaamvlak v;
            v.begin = punten.size();
            v.plek = plekVoor + static_cast<int>(k);
            v.omgekeerd = k < schil.Omgekeerd.size() && schil.Omgekeerd[k] != 0;
            TIFCcoords som{};
            for (int i = 1; i <= n; ++i) {
                const TIFCcoords p =
                    IFCNaarWereld(pl, IFCcartesianpoints[static_cast<std::size_t>(
                                          ZoekIFCCartesianPoint(lus.IFCPointNrs[static_cast<std::size_t>(i)]))]);
                if (!IfcBinnenMaat(p)) return false;
                punten.push_back(p);
                som = IFCcoordsPlus(som, p);
            }
            v.eind = punten.size();
            v.midden = IFCcoordsMaal(som, 1.0 / n);
            const TIFCcoords nv = newellVector(punten, v.begin, v.eind);
            v.oppervlak = IFCcoordsLengte(nv) / 2.0;
            v.normaal = IFCcoordsNormeer(nv);
            if (v.oppervlak > 0.0 && std::isfinite(v.oppervlak) && IFCcoordsLengte(v.normaal) > 0.5)
                volgorde.push_back(static_cast<int>(vlakken.size()));
            vlakken.push_back(v);
        }
    }
    if (punten.empty()) return false;

    // The faces into planes, the largest first, so that each plane is the plane of its largest face.
    std::sort(volgorde.begin(), volgorde.end(), [](int a, int b) {
        const Lichaamvlak &x = vlakken[static_cast<std::size_t>(a)], &y = vlakken[static_cast<std::size_t>(b)];
        return x.oppervlak > y.oppervlak || (x.oppervlak == y.oppervlak && x.plek < y.plek);
    });
    for (int f : volgorde) {
        const Lichaamvlak& v = vlakken[static_cast<std::size_t>(f)];
        const double zin = v.omgekeerd ? -1.0 : 1.0;
        Vlakgroep* groep = nullptr;
        double c = 1.0;
        for (Vlakgroep& g : groepen) {
            c = IFCcoordsInproduct(v.normaal, g.normaal);
            if (std::fabs(c) >= ZelfdeRichting &&
                std::fabs(IFCcoordsInproduct(g.normaal, IFCcoordsMin(v.midden, g.punt))) <= ZelfdeVlak) {
                groep = &g;
                break;
            }
        }
        if (groep == nullptr) {
            if (groepen.size() >= MaxVlakgroepen) continue;
            Vlakgroep& g = groepen.emplace_back();
            g.normaal = v.normaal;
            g.punt = v.midden;
            g.langs = IFCcoordsNormeer(TIFCcoords{-v.normaal.Y, v.normaal.X, 0.0, 0});
            g.zMin = g.uMin = 1e300;
            g.zMax = g.uMax = -1e300;
            g.eerste = v.plek;
            groep = &g;
            c = 1.0;
        }
        groep->oppervlak += v.oppervlak;
        groep->stem += (c > 0 ? zin : -zin) * v.oppervlak;
        groep->eerste = std::min(groep->eerste, v.plek);
        breidUit(*groep, punten, v);
    }

    // The largest plane wider and higher than 0.5 m, and the largest such plane nearly parallel to it that faces
    // the other way by the faces' own sense (a plane whose faces show no sense, or a shell written inside out, may
    // pair too).
    const auto wandvlak = [](const Vlakgroep& g) {
        return IFCcoordsLengte(g.langs) > 0.5 && g.zMax - g.zMin > MinWandvlak && g.uMax - g.uMin > MinWandvlak;
    };
    const Vlakgroep *a = nullptr, *b = nullptr;
    for (const Vlakgroep& g : groepen)
        if (wandvlak(g) && (a == nullptr || g.oppervlak > a->oppervlak)) a = &g;
    if (a == nullptr) return false;
    for (const Vlakgroep& g : groepen) {
        if (&g == a || !wandvlak(g) || (b != nullptr && !(g.oppervlak > b->oppervlak))) continue;
        const double c = IFCcoordsInproduct(a->normaal, g.normaal);
        if (std::fabs(c) < BijnaEvenwijdig || a->stem * g.stem * c > 0.0) continue;
        b = &g;
    }
    if (b == nullptr) return false;
    if (b->eerste < a->eerste) std::swap(a, b);

    // Each plane faces away from the other; planes that cross where they were measured keep their faces' sense.
    const auto naarBuiten = [](const Vlakgroep& g, const Vlakgroep& ander) {
        const double e = IFCcoordsInproduct(g.normaal, IFCcoordsMin(g.punt, ander.punt));
        const bool om = std::fabs(e) > 1e-6 ? e < 0.0 : g.stem < 0.0;
        return om ? IFCcoordsMaal(g.normaal, -1.0) : g.normaal;
    };
    const TIFCcoords n0 = naarBuiten(*a, *b), n1 = naarBuiten(*b, *a);

    // The middle plane, its horizontal normal h and its horizontal direction u; the body's extent along u and in
    // height.
    const TIFCcoords m = IFCcoordsMin(n0, n1);
    const TIFCcoords h = IFCcoordsNormeer(TIFCcoords{m.X, m.Y, 0.0, 0});
    if (IFCcoordsLengte(h) < 0.5) return false;
    const TIFCcoords u{-h.Y, h.X, 0.0, 0};
    double zMin = 1e300, zMax = -1e300, uMin = 1e300, uMax = -1e300;
    for (const TIFCcoords& p : punten) {
        const double t = IFCcoordsInproduct(u, p);
        zMin = std::min(zMin, p.Z);
        zMax = std::max(zMax, p.Z);
        uMin = std::min(uMin, t);
        uMax = std::max(uMax, t);
    }
    // Where each plane meets the base level, measured along h from a point of the first plane at that level.
    const TIFCcoords r{a->punt.X, a->punt.Y, zMin, 0};
    const double h0 = IFCcoordsInproduct(n0, h), h1 = IFCcoordsInproduct(n1, h);
    if (!(std::fabs(h0) > 1e-3) || !(std::fabs(h1) > 1e-3)) return false;
    double s0 = IFCcoordsInproduct(n0, IFCcoordsMin(a->punt, r)) / h0;
    double s1 = IFCcoordsInproduct(n1, IFCcoordsMin(b->punt, r)) / h1;
    // A body of several items (pieces between openings, of sills and lintels) is as thick as all of them across the
    // planes: its faces are the outermost. Measured square to the planes, so that a leaning wall's lean is no
    // thickness; each outermost plane then meets the base level where a plane through it at that slope does.
    if (schillen.size() > 1) {
        const TIFCcoords dwars = IFCcoordsNormeer(m);
        const double c = IFCcoordsInproduct(dwars, h);
        double lo = 1e300, hi = -1e300;
        for (const TIFCcoords& p : punten) {
            const double t = IFCcoordsInproduct(dwars, IFCcoordsMin(p, r));
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        if (c > 1e-3 && std::isfinite(hi - lo)) {
            s0 = lo / c;
            s1 = hi / c;
        }
    }
    const TIFCcoords midden = IFCcoordsPlus(r, IFCcoordsMaal(h, (s0 + s1) / 2.0));
    const double um = IFCcoordsInproduct(u, midden);
    TIFCcoords P = IFCcoordsPlus(midden, IFCcoordsMaal(u, uMax - um));
    TIFCcoords Q = IFCcoordsPlus(midden, IFCcoordsMaal(u, uMin - um));
    // The facade faces the way the first plane faces.
    if (IFCcoordsKruis(n0, IFCcoordsMin(P, Q)).Z < 0) std::swap(P, Q);
    // Each plane's angle with the horizontal, seen from the first plane's side (0 to 180, 90 upright); for parallel
    // planes the two agree, for a tapering wall their mean is the slope of its middle plane.
    const double hoek = (gradenVan(n0.Z) + gradenVan(-n1.Z)) / 2.0;
    const double kier = std::fabs(s0 - s1);
    const double dikte = std::sin(hoek * std::numbers::pi / 180.0) * kier;
    if (!eindig(P) || !eindig(Q) || !std::isfinite(hoek) || !std::isfinite(dikte) || !std::isfinite(zMax - zMin))
        return false;
    uit.P = P;
    uit.Q = Q;
    uit.normaal = n0;
    uit.hoek = hoek;
    uit.kier = kier;
    uit.dikte = dikte;
    uit.hoogte = zMax - zMin;
    return true;
}

void LoadIFCPolyLoopProps(int PLnr) {
    if (PLnr < 1 || PLnr > nrIFCPolyLoopTable) return;
    TIFCPolyLoops& lus = IFCPolyLoopTable[static_cast<std::size_t>(PLnr)];
    lus.breedte = lus.HoekHor = lus.Hoogte = 0.0;
    lus.normaal = TIFCcoords{};
    const int n = std::min(lus.nrIFCPoints, static_cast<int>(lus.IFCPointNrs.size()) - 1);
    // Working lists, kept between calls so that measuring many loops allocates nothing.
    static std::vector<TIFCcoords> punten, grond;
    static std::vector<int> grondNrs;
    punten.clear();
    grond.clear();
    grondNrs.clear();
    for (int k = 1; k <= n; ++k)
        punten.push_back(IFCcartesianpoints[static_cast<std::size_t>(
            ZoekIFCCartesianPoint(lus.IFCPointNrs[static_cast<std::size_t>(k)]))]);
    if (punten.size() > 2) {
        const TIFCcoords nrm = IFCVlakNormaal(punten);
        const TIFCcoords hor{nrm.X, nrm.Y, 0.0, 0};
        // Rounding can put the cosine a hair beyond 1 for a vertical face.
        const double c = std::clamp(IFCcoordsCosHoek(nrm, hor), -1.0, 1.0);
        lus.HoekHor = 90.0 - std::acos(c) * 180.0 / std::numbers::pi;
        if (nrm.Z < 0) lus.HoekHor = -lus.HoekHor;
        lus.normaal = nrm;
    }
    if (punten.empty()) {
        lus.IsWall = false;
        return;
    }
    double minZ = 1e12, maxZ = -1e12;
    for (const TIFCcoords& p : punten) {
        minZ = std::min(minZ, p.Z);
        maxZ = std::max(maxZ, p.Z);
    }
    lus.Hoogte = maxZ - minZ;
    for (std::size_t k = 0; k < punten.size(); ++k)
        if (punten[k].Z - minZ <= 1e-12) {
            grond.push_back(punten[k]);
            grondNrs.push_back(lus.IFCPointNrs[k + 1]);
        }
    if (grond.size() >= 2) {
        int a = 0, b = 1;
        double d = 0.0;
        verstePaar(grond, a, b, d);
        lus.CPground1IFCnr = grondNrs[static_cast<std::size_t>(a)];
        lus.CPground2IFCnr = grondNrs[static_cast<std::size_t>(b)];
        lus.breedte = d;
    }
    // A loop without area (its points on one line) is no side of a wall, however long and high.
    lus.IsWall = lus.breedte > 500 && lus.Hoogte > 500 && IFCcoordsLengte(lus.normaal) > 0.5;
    if (!std::isfinite(lus.HoekHor) || !std::isfinite(lus.Hoogte) || !std::isfinite(lus.breedte) ||
        !eindig(lus.normaal))
        geenWandvlak(lus);
}

void LaadIFCShellLoops() {
    // A loop named by several shells is measured once.
    std::vector<char> gemeten(static_cast<std::size_t>(nrIFCPolyLoopTable) + 1, 0);
    for (int s = 1; s <= nrIFCClosedShells; ++s) {
        const TIFCClosedShell& schil = IFCClosedShells[static_cast<std::size_t>(s)];
        const int n = std::min(schil.nrIFCPolyLoops, static_cast<int>(schil.IFCPolyLoopNrs.size()) - 1);
        for (int k = 1; k <= n; ++k) {
            const int pl = ZoekIFCPolyLoop(schil.IFCPolyLoopNrs[static_cast<std::size_t>(k)]);
            if (pl == 0 || gemeten[static_cast<std::size_t>(pl)]) continue;
            gemeten[static_cast<std::size_t>(pl)] = 1;
            LoadIFCPolyLoopProps(pl);
        }
    }
}

void TelIFCWandVlakken() {
    for (int s = 1; s <= nrIFCClosedShells; ++s) {
        TIFCClosedShell& schil = IFCClosedShells[static_cast<std::size_t>(s)];
        const int n = std::min(schil.nrIFCPolyLoops, static_cast<int>(schil.IFCPolyLoopNrs.size()) - 1);
        int wand = 0;
        for (int k = 1; k <= n; ++k)
            if (IFCPolyLoopTable[static_cast<std::size_t>(
                                     ZoekIFCPolyLoop(schil.IFCPolyLoopNrs[static_cast<std::size_t>(k)]))]
                    .IsWall)
                ++wand;
        schil.nrIFCPolyLoops = wand;
    }
}

void ifcNieuweImport() {
    kringGemeld = false;
}

} // namespace qv
