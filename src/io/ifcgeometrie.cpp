// World positions of the IFC local placements, and the measuring of the faces of closed shells: slope, height,
// ground points and width of every poly loop, and which faces are wall faces.
#include "io/ifcbestand.h"

#include "io/ifctekst.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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
    if (as.IFCDirectionNr1 == 0 && as.IFCDirectionNr2 == 0) return;
    IFCAssenUitRichtingen(IFCDirections[static_cast<std::size_t>(ZoekIFCDirection(as.IFCDirectionNr1))],
                          IFCDirections[static_cast<std::size_t>(ZoekIFCDirection(as.IFCDirectionNr2))],
                          as.IFCDirectionNr1 != 0, as.IFCDirectionNr2 != 0, placement.dirX, placement.dirY,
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
    placement.DeltaWC = begrensd(IFCcoordsPlus(IFCcoordsPlus(IFCcoordsMaal(o.dirX, p.X), IFCcoordsMaal(o.dirY, p.Y)),
                                               IFCcoordsMaal(o.dirZ, p.Z)));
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
            for (std::size_t k = begin; k < pad.size(); ++k)
                som = IFCcoordsPlus(som, plaatsingIfcgeometrie(pad[k]).DeltaWC);
            som = begrensd(som);
            for (std::size_t k = begin; k < pad.size(); ++k) {
                plaatsingIfcgeometrie(pad[k]).WC = som;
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
                pl.DeltaWC = begrensd(IFCNaarOuderAssen(po, plaatsingsPunt(pl)));
                pl.dirX = IFCNaarOuderAssen(po, x);
                pl.dirY = IFCNaarOuderAssen(po, y);
                pl.dirZ = IFCNaarOuderAssen(po, z);
            }
            pl.WC = begrensd(o == 0 ? pl.DeltaWC : IFCcoordsPlus(pl.DeltaWC, plaatsingIfcgeometrie(o).WC));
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

int lusVanVlakZelf(const TIFCline& vlak) {
    if (vlak.IFCObjectType() != "ifcface") return 0;
    const TIFCline& rand = lijnVan(IFCNummerUitLijst(vlak.IFCObjectValue(), 1));
    if (rand.IFCObjectType() != "ifcfaceouterbound") return 0;
    return IFCNummerUitLijst(rand.IFCObjectValue(), 1);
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
    for (int k = 1; k <= n; ++k) {
        int& entry = schil.IFCPolyLoopNrs[static_cast<std::size_t>(k)];
        entry = lusVanVlak(entry);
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

bool IFCWandHelling(const TIFCClosedShell& schil, const TIFCLocalPlacement& pl, double& hoek) {
    int vlak[2] = {0, 0}, n = 0;
    for (std::size_t k = 1; k < schil.IFCPolyLoopNrs.size(); ++k) {
        const int nr = ZoekIFCPolyLoop(schil.IFCPolyLoopNrs[k]);
        if (nr == 0 || !IFCPolyLoopTable[static_cast<std::size_t>(nr)].IsWall) continue;
        if (n == 2) return false;
        vlak[n++] = nr;
    }
    if (n != 2) return false;
    // Each face's angle with the horizontal, seen from the side the first face faces (0 to 180, 90 upright); for
    // parallel faces the two agree, for a tapering wall their mean is the slope of its middle plane.
    const auto graden = [&](int i, double teken) {
        const TIFCcoords nw =
            IFCcoordsNormeer(IFCNaarOuderAssen(pl, IFCPolyLoopTable[static_cast<std::size_t>(i)].normaal));
        return std::acos(std::clamp(teken * nw.Z, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    };
    hoek = (graden(vlak[0], 1.0) + graden(vlak[1], -1.0)) / 2.0;
    return std::isfinite(hoek);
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
