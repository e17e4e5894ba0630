// Completion and abort of an IFC import: the facades moved to the outer wall faces, the joins of connected and
// touching walls, the windows as opening rows, and the removal of the import's facades.
#include "io/ifc/ifcafronden.h"

#include "io/ifc/ifcbestand.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gevelaansluiten.h"
#include "model/gridstomodel.h"
#include "model/intersect.h"
#include "model/modelservices.h"
#include "model/openingrijen.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qv {

bool ifcbezig = true;
IfcWandenUitkomst ifcuitkomst;

namespace {

constexpr double kGraad = std::numbers::pi / 180.0;
// A window's placement point counts as inside a facade up to this far beyond its edges (metres).
constexpr double kRandMarge = 0.001;
// Facade ends closer than this are joined (metres).
constexpr double kAansluitAfstand = 0.5;

std::string F3Ifcafronden(double x) {
    return os::FormatFloat("0.000", x);
}

// Writes a facade's bottom line into its grid row: its left end a and right end b, in plan.
void ZetGevelLijn(ui::StringGrid& gevelgrid, int rij, const TVectorj& a, const TVectorj& b) {
    gevelgrid.setCell(2, rij, F3Ifcafronden(a.X));
    gevelgrid.setCell(3, rij, F3Ifcafronden(-a.Z));
    gevelgrid.setCell(4, rij, F3Ifcafronden(b.X));
    gevelgrid.setCell(5, rij, F3Ifcafronden(-b.Z));
}

bool IsWand(std::string_view soort) {
    return soort.find("ifcwall") != std::string_view::npos;
}

const TIFCObject& Product(int i) {
    return IFCObjects[static_cast<std::size_t>(i)];
}

// The import's walls that became rows: index in IFCObjects, in table order.
std::vector<int> ImportWanden(const IfcWandenUitkomst& uitkomst) {
    const std::unordered_set<int> overgeslagen(uitkomst.overgeslagen.begin(), uitkomst.overgeslagen.end());
    std::vector<int> wanden;
    for (int i = 1; i <= nrIFCObjects; ++i) {
        const TIFCObject& p = Product(i);
        if (IsWand(p.IFCObjectType) && !p.VeltroGevelNaam.empty() && overgeslagen.count(p.IFCnr) == 0)
            wanden.push_back(i);
    }
    return wanden;
}

// The facade of a product of this import, 0 when the user removed or renamed it.
int GevelVan(const TIFCObject& p, const GevelNaamIndex& index) {
    return p.VeltroGevelNaam.empty() ? 0 : index.Zoek(p.VeltroGevelNaam);
}

// All facades of a product of this import, in order along its wall (a curved wall has one per chord), those the
// user removed or renamed left out.
std::vector<int> GevelsVan(const TIFCObject& p, const GevelNaamIndex& index) {
    std::vector<int> uit;
    if (p.BoogGevels.empty()) {
        if (const int k = GevelVan(p, index); k > 0) uit.push_back(k);
        return uit;
    }
    for (const std::string& naam : p.BoogGevels)
        if (const int k = index.Zoek(naam); k > 0) uit.push_back(k);
    return uit;
}

// Facades by plan cell, so that a point finds the facades near it without a walk through all of them.
class GevelRaster {
public:
    GevelRaster(const std::vector<int>& lijst, double marge) {
        for (int g : lijst) {
            const Tgevel& f = gevels[static_cast<std::size_t>(g)];
            double x0 = std::min({f.a.X, f.b.X, f.c.X, f.d.X}), x1 = std::max({f.a.X, f.b.X, f.c.X, f.d.X});
            double z0 = std::min({f.a.Z, f.b.Z, f.c.Z, f.d.Z}), z1 = std::max({f.a.Z, f.b.Z, f.c.Z, f.d.Z});
            const long long cx0 = Cel(x0 - marge), cx1 = Cel(x1 + marge);
            const long long cz0 = Cel(z0 - marge), cz1 = Cel(z1 + marge);
            if (!std::isfinite(x0 + x1 + z0 + z1) || (cx1 - cx0 + 1) * (cz1 - cz0 + 1) > 4096) {
                groot_.push_back(g); // very large (or broken) facades are tried for every point
                continue;
            }
            for (long long x = cx0; x <= cx1; ++x)
                for (long long z = cz0; z <= cz1; ++z)
                    cellen_[Sleutel(x, z)].push_back(g);
        }
    }
    // The facades near p, ascending.
    std::vector<int> Bij(const TVectorj& p) const {
        std::vector<int> uit = groot_;
        if (std::isfinite(p.X) && std::isfinite(p.Z)) {
            const auto it = cellen_.find(Sleutel(Cel(p.X), Cel(p.Z)));
            if (it != cellen_.end()) uit.insert(uit.end(), it->second.begin(), it->second.end());
        }
        std::sort(uit.begin(), uit.end());
        uit.erase(std::unique(uit.begin(), uit.end()), uit.end());
        return uit;
    }

private:
    static constexpr double kCel = 2.0;
    static long long Cel(double v) {
        const double c = std::floor(v / kCel);
        return c > 1e9 ? 1000000000LL : (c < -1e9 ? -1000000000LL : static_cast<long long>(c));
    }
    static long long Sleutel(long long x, long long z) { return x * 4000000007LL + z; }
    std::unordered_map<long long, std::vector<int>> cellen_;
    std::vector<int> groot_;
};

// Opening rows in one pass: the free "to_" names gathered once, the compartment looked up once.
class OpeningSchrijver {
public:
    // proef: nothing is written, the rows are only counted.
    OpeningSchrijver(ui::StringGrid& grid, const std::string& brandruimte, bool proef = false)
        : grid_(grid), proef_(proef) {
        const auto sleutel = [](std::string s) {
            for (char& c : s)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return s;
        };
        const int n = LaatsteIndex(nropeningen, openingen);
        for (int i = 1; i <= n; ++i)
            bezet_.insert(sleutel(openingen[static_cast<std::size_t>(i)].name));
        for (int r = 1; r < grid.rowCount(); ++r)
            bezet_.insert(sleutel(grid.cell(1, r)));
        bool viaAlias = false;
        if (!brandruimte.empty()) k_ = FindBrandruimteByName(brandruimte, viaAlias);
        if (k_ > 0) {
            const int m = FindBrandruimteByName(
                GetCharSeparatedField(brandruimtes[static_cast<std::size_t>(k_)].naam, 1, '#'), viaAlias);
            if (m > 0) hoofd_ = brandruimtes[static_cast<std::size_t>(m)].naam;
        }
    }
    // As AddOpeningRow: omhoog from the facade's bottom edge, converted to the compartment's floor.
    void Schrijf(int gevel, double rechts, double omhoog, double breed, double hoogte) {
        if (proef_) {
            ++geschreven_;
            return;
        }
        const Tgevel& g = gevels[static_cast<std::size_t>(gevel)];
        if (k_ > 0) omhoog -= (brandruimtes[static_cast<std::size_t>(k_)].nivo - g.omhoog) / std::cos(g.alfa);
        const int w = NieuweOpeningRij(grid_);
        grid_.setCell(1, w, VrijeNaam());
        grid_.setCell(2, w, F3Ifcafronden(rechts));
        grid_.setCell(3, w, F3Ifcafronden(omhoog));
        grid_.setCell(4, w, F3Ifcafronden(breed));
        grid_.setCell(5, w, F3Ifcafronden(hoogte));
        grid_.setCell(6, w, "ja");
        grid_.setCell(7, w, g.name);
        grid_.setCell(8, w, hoofd_);
        grid_.setCell(9, w, "0.000");
        grid_.setCell(10, w, "0.000");
        ++geschreven_;
    }
    int Geschreven() const { return geschreven_; }

private:
    std::string VrijeNaam() {
        constexpr int kMax = 100000;
        while (volgende_ <= kMax) {
            const int k = volgende_++;
            if (bezet_.count("TO_" + std::to_string(k)) == 0) return "to_" + std::to_string(k);
        }
        if (!vol_) ui::ShowMessage(" geen correcte openingnaam meer beschikbaar to_xxxx");
        vol_ = true;
        return "to_" + std::to_string(kMax + 1);
    }
    ui::StringGrid& grid_;
    bool proef_;
    std::unordered_set<std::string> bezet_;
    int volgende_ = 0;
    bool vol_ = false;
    int k_ = 0;
    std::string hoofd_;
    int geschreven_ = 0;
};

bool Binnen(double v, double lengte) {
    return v >= -kRandMarge && v <= lengte + kRandMarge;
}

// The part of a window's opening, given by its faces, that lies between the two faces of its wall (or across the
// wall's thickness about its centre line), as the corners of a box along the wall (world coordinates, file units):
// a body reaching far beyond the wall does not move the window. The whole body when the wall's faces are not known
// or nothing lies between them; 0 when the opening has no faces.
int OpeningInWand(const TIFCObject& raam, const TIFCObject& wand, TIFCcoords* hoeken) {
    if (raam.OpeningVlakken.empty()) return 0;
    const TIFCcoords O = wand.WereldBegin;
    TIFCcoords langs = IFCcoordsMin(wand.WereldEind, wand.WereldBegin);
    langs.Z = 0.0;
    langs = IFCcoordsNormeer(langs);
    TIFCcoords n{-langs.Y, langs.X, 0.0, 0};
    TIFCcoords links = wand.WereldLinks;
    links.Z = 0.0;
    links = IFCcoordsNormeer(links);
    double lo = 0.0, hi = -1.0; // the wall's faces along n, from O (of a curved wall: the whole body is taken)
    if (!wand.BoogGevels.empty()) {
    } else if (wand.HeeftVlakken && IFCcoordsLengte(links) > 0.5) {
        n = links;
        langs = {n.Y, -n.X, 0.0, 0};
        lo = wand.VlakMin;
        hi = wand.VlakMax;
    } else if (IFCcoordsLengte(n) > 0.5 && wand.IFCWidth > 0.0) {
        lo = -wand.IFCWidth / 2;
        hi = wand.IFCWidth / 2;
    }
    constexpr double kMarge = 1.0; // millimetres
    lo -= kMarge;
    hi += kMarge;
    const auto diepte = [&](const TIFCcoords& p) { return IFCcoordsInproduct(IFCcoordsMin(p, O), n); };
    // Each loop cut to the band between the faces, one face of the band after the other.
    std::vector<TIFCcoords> binnen, lus, rest;
    const auto snijd = [&](double grens, double teken) {
        rest.clear();
        for (std::size_t i = 0; i < lus.size(); ++i) {
            const TIFCcoords &p = lus[i], &q = lus[(i + 1) % lus.size()];
            const double dp = teken * (diepte(p) - grens), dq = teken * (diepte(q) - grens);
            if (dp >= 0) rest.push_back(p);
            if ((dp >= 0) != (dq >= 0))
                rest.push_back(IFCcoordsPlus(p, IFCcoordsMaal(IFCcoordsMin(q, p), dp / (dp - dq))));
        }
        lus.swap(rest);
    };
    if (hi >= lo && std::isfinite(hi - lo))
        for (const std::vector<TIFCcoords>& l : raam.OpeningVlakken) {
            lus = l;
            snijd(lo, 1.0);
            snijd(hi, -1.0);
            binnen.insert(binnen.end(), lus.begin(), lus.end());
        }
    if (binnen.empty())
        for (const std::vector<TIFCcoords>& l : raam.OpeningVlakken)
            binnen.insert(binnen.end(), l.begin(), l.end());
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (const TIFCcoords& p : binnen) {
        const double u = IFCcoordsInproduct(IFCcoordsMin(p, O), langs), v = diepte(p);
        u0 = std::min(u0, u), u1 = std::max(u1, u);
        v0 = std::min(v0, v), v1 = std::max(v1, v);
        z0 = std::min(z0, p.Z), z1 = std::max(z1, p.Z);
    }
    if (!std::isfinite(u1 - u0) || !std::isfinite(v1 - v0) || !std::isfinite(z1 - z0)) return 0;
    for (int k = 0; k < 8; ++k) {
        const double u = (k % 4 == 1 || k % 4 == 2) ? u1 : u0, v = k % 4 >= 2 ? v1 : v0;
        hoeken[k] = IFCcoordsPlus(O, IFCcoordsPlus(IFCcoordsMaal(langs, u), IFCcoordsMaal(n, v)));
        hoeken[k].Z = k < 4 ? z0 : z1;
    }
    return 8;
}

// A window with the corners of the opening it fills: the corners projected onto its wall's facade give the place;
// the window's own size (else the opening's) is centred on it. False when the place lies outside the facade.
bool PlaatsInWand(const TIFCObject& raam, const TIFCcoords* hoeken, int gevel, OpeningSchrijver& schrijver) {
    const Tgevel& g = gevels[static_cast<std::size_t>(gevel)];
    double s0 = 1e300, s1 = -1e300, t0 = 1e300, t1 = -1e300;
    for (int i = 0; i < 8; ++i) {
        const TVectorj x = IFCcoordsNaarModel(hoeken[i]);
        const TVectorj st = IntersectSegmentGevel(VecAdd(x, g.normaal), x, g);
        s0 = std::min(s0, st.Y * g.breed);
        s1 = std::max(s1, st.Y * g.breed);
        t0 = std::min(t0, st.Z * g.hoogte);
        t1 = std::max(t1, st.Z * g.hoogte);
    }
    const double sm = (s0 + s1) / 2, tm = (t0 + t1) / 2;
    if (!std::isfinite(sm) || !std::isfinite(tm) || !Binnen(sm, g.breed) || !Binnen(tm, g.hoogte)) return false;
    const double breed = raam.IFCWidth > 0 ? raam.IFCWidth / 1000 : s1 - s0;
    const double hoogte = raam.IFCHeight > 0 ? raam.IFCHeight / 1000 : t1 - t0;
    schrijver.Schrijf(gevel, sm - breed / 2, tm - hoogte / 2, breed, hoogte);
    return true;
}

// Of a curved wall's facades, the nearest of those that hold the middle of the window's opening (its corners), else
// the nearest; 0 when it has none.
int BoogGevelVoorRaam(const std::vector<int>& kandidaten, const TIFCcoords* hoeken) {
    TIFCcoords m{};
    for (int i = 0; i < 8; ++i)
        m = IFCcoordsPlus(m, IFCcoordsMaal(hoeken[i], 1.0 / 8.0));
    const TVectorj x = IFCcoordsNaarModel(m);
    int beste = 0;
    double afstand = 1e300;
    for (int k : kandidaten) {
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        const TVectorj st = IntersectSegmentGevel(VecAdd(x, g.normaal), x, g);
        // A facade that holds it comes before any that does not.
        const double a = std::fabs(st.X) + (Binnen(st.Y * g.breed, g.breed) ? 0.0 : 1e100);
        if (beste == 0 || a < afstand) {
            afstand = a;
            beste = k;
        }
    }
    return beste;
}

// A window without the corners of an opening: on every facade near it whose normal its local Y axis opposes, whose
// plane lies within 0.5 m of its placement point and whose extent holds that point.
int PlaatsBijRegel(const TIFCObject& raam, const GevelRaster& raster, OpeningSchrijver& schrijver) {
    const double w = raam.IFCWidth / 1000;
    const TIFCLocalPlacement& plek =
        IFCLocalPlacements[static_cast<std::size_t>(ZoekIFCLocalPlacement(raam.IFCLocalPlacementnr))];
    const TVectorj p = IFCcoordsNaarModel(plek.WC);
    const TVectorj d = VecScale(IFCcoordsNaarModel(plek.dirY), 1000.0);
    const TVectorj x = VecScale(IFCcoordsNaarModel(plek.dirX), 1000.0);
    int n = 0;
    for (int k : raster.Bij(p)) {
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        if (std::fabs(AngleBetween2Pi(d, g.normaal) - std::numbers::pi) >= 0.05) continue;
        // Measured along the facade's unit normal: the ring-facing normal exists only once the compartment's
        // geometry was built, and points the same way or the opposite one, which |lambda| does not see.
        const TVectorj r = IntersectSegmentGevel(VecAdd(p, g.normaal), p, g);
        if (!(std::fabs(r.X) < 0.5)) continue;
        const double s = r.Y * g.breed, t = r.Z * g.hoogte;
        if (!Binnen(s, g.breed) || !Binnen(t, g.hoogte)) continue;
        // The window extends from its placement point along its own X axis: backwards along the facade when that
        // axis runs against it (or is unknown), forwards when it runs with it.
        const bool vooruit = VecDot(x, VecSub(g.b, g.a)) > 1e-9;
        schrijver.Schrijf(k, vooruit ? s : s - w, t, w, raam.IFCHeight / 1000);
        ++n;
    }
    return n;
}

// The plan distance from p to the segment a-b.
double TotLijnstuk(const TVectorj& p, const TVectorj& a, const TVectorj& b) {
    const double dx = b.X - a.X, dz = b.Z - a.Z, l2 = dx * dx + dz * dz;
    const double t = l2 > 0.0 ? std::clamp(((p.X - a.X) * dx + (p.Z - a.Z) * dz) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - a.X - t * dx, p.Z - a.Z - t * dz);
}

// Whether the model read the facade's row whole: the row still its own, its numbers within the grids' range. The
// model holds no ends of a row it could not read (they stay zero, or are an older row's), so such a row is neither
// moved nor joined: it stays as written.
bool RijGelezen(const Tgevel& g, const ui::StringGrid& gevelgrid) {
    if (g.gridindex < 1 || g.gridindex >= gevelgrid.rowCount() || gevelgrid.cell(1, g.gridindex) != g.name)
        return false;
    double v = 0.0;
    for (int c = 2; c <= 9; ++c)
        if (!TryParseGridgetal(gevelgrid.cell(c, g.gridindex), v)) return false;
    return true;
}

// A wall whose facade runs along its axis, from the axis's start to its end: a standard-case wall, a plain wall read
// by its axis (its facade written on the axis), or one read by its faceted body along its axis.
bool AsWand(const TIFCObject& p) {
    return p.IFCObjectType == "ifcwallstandardcase" || IFCcoordsLengte(p.WereldLinks) > 0.5 || p.AsZin;
}

// A direction of the file in the model's plan (unit length; zero when it has no horizontal part).
TVectorj InPlan(const TIFCcoords& v) {
    const TVectorj m = IFCcoordsNaarModel(v);
    return VecNormalize(TVectorj{m.X, 0.0, m.Z});
}

// How far a facade on a wall's axis moves along its horizontal normal n to lie on the wall face n points to; false
// when the wall's faces are not known (or n does not cross the wall).
bool VlakVerschuiving(const TIFCObject& p, const TVectorj& n, double& s) {
    if (!p.HeeftVlakken || IFCcoordsLengte(p.WereldLinks) < 0.5) return false;
    const double d = VecDot(n, InPlan(p.WereldLinks));
    if (!(std::fabs(d) > 0.5)) return false;
    s = (d > 0 ? p.VlakMax : p.VlakMin) / 1000 / d;
    return std::isfinite(s);
}

// A wall's thickness in metres: between its faces when they are known, else its width.
double DikteIfcafronden(const TIFCObject& p) {
    const double d = p.HeeftVlakken ? p.VlakMax - p.VlakMin : p.IFCWidth;
    return std::isfinite(d) ? std::fabs(d) / 1000 : 0.0;
}

// True when a join concerns wall w (index in IFCObjects) at the start of its axis: the end the connection names,
// else the end of its axis nearer to the other wall's axis.
bool JoinAanBegin(int w, IFCVerbindingssoort soort, int ander) {
    if (soort == IFCVerbindingssoort::Begin) return true;
    if (soort == IFCVerbindingssoort::Eind) return false;
    const TIFCObject &p = Product(w), &q = Product(ander);
    const auto afstand = [&](const TIFCcoords& e) {
        return std::min(IFCcoordsLengte(IFCcoordsMin(e, q.WereldBegin)),
                        IFCcoordsLengte(IFCcoordsMin(e, q.WereldEind)));
    };
    return !(afstand(p.WereldEind) < afstand(p.WereldBegin));
}

// One join: two walls (indices in IFCObjects) and where the connection meets each.
struct Aansluiting {
    int p = 0, q = 0;
    IFCVerbindingssoort soortP = IFCVerbindingssoort::Onbekend, soortQ = IFCVerbindingssoort::Onbekend;
};

// The facades of the import's walls, with their ends as they stood before the joins. A wall takes part in a join
// with its facade at the end of the wall the join concerns: every join looks that facade up here.
class WandGevels {
public:
    // A wall's facades in order along it: one for a straight wall, the chords of a curved one.
    void Voeg(int wand, const std::vector<int>& lijst) {
        if (lijst.empty() || lijst.front() < 1 || !gevelsVan_.try_emplace(wand, lijst).second) return;
        for (int gevel : lijst) {
            wandVan_.try_emplace(gevel, wand);
            const Tgevel& g = gevels[static_cast<std::size_t>(gevel)];
            voor_.try_emplace(gevel, g.a, g.b);
        }
    }
    bool Heeft(int wand) const { return gevelsVan_.count(wand) != 0; }
    // The facade of a wall at the start (begin) or the end of its axis, 0 when it has none. A curved wall's own
    // facades meet already: only its first and its last take part in joins at its ends.
    int Aan(int wand, bool begin) const {
        const auto it = gevelsVan_.find(wand);
        if (it == gevelsVan_.end()) return 0;
        return begin ? it->second.front() : it->second.back();
    }
    // The facades a wall takes part in joins with at its ends: its facade, or a curved wall's first and last.
    std::vector<int> Einden(int wand) const {
        const int a = Aan(wand, true), b = Aan(wand, false);
        if (a < 1) return {};
        if (a == b) return {a};
        return {a, b};
    }
    // The facade of a wall that another facade meets along its path: a curved wall's facade nearest to it.
    int Langs(int wand, int ander) const {
        const auto it = gevelsVan_.find(wand);
        if (it == gevelsVan_.end()) return 0;
        if (it->second.size() == 1 || ander < 1) return it->second.front();
        const Tgevel& q = gevels[static_cast<std::size_t>(ander)];
        int beste = it->second.front();
        double dichtst = 1e300;
        for (int k : it->second) {
            const Tgevel& g = gevels[static_cast<std::size_t>(k)];
            const double d = std::min(TotLijnstuk(q.a, g.a, g.b), TotLijnstuk(q.b, g.a, g.b));
            if (d < dichtst) {
                dichtst = d;
                beste = k;
            }
        }
        return beste;
    }
    // Of a wall of several facades, whether its first or last facade `gevel` lies at the wall's end with its end a
    // (else b): the end its neighbour along the wall does not share, the farther from that neighbour, by the ends
    // before the joins. Empty for a wall of one facade, and for a facade between others.
    std::optional<bool> EindAanWand(int wand, int gevel) const {
        const auto it = gevelsVan_.find(wand);
        if (it == gevelsVan_.end() || it->second.size() < 2) return std::nullopt;
        const std::vector<int>& lijst = it->second;
        int buur = 0;
        if (gevel == lijst.front())
            buur = lijst[1];
        else if (gevel == lijst.back())
            buur = lijst[lijst.size() - 2];
        else
            return std::nullopt;
        const auto afstand = [&](const TVectorj& e) {
            const TVectorj a = Voor(buur, true), b = Voor(buur, false);
            return std::min(std::hypot(e.X - a.X, e.Z - a.Z), std::hypot(e.X - b.X, e.Z - b.Z));
        };
        return !(afstand(Voor(gevel, true)) < afstand(Voor(gevel, false)));
    }
    // The wall of one of these facades, 0 when none.
    int WandVan(int gevel) const {
        const auto it = wandVan_.find(gevel);
        return it == wandVan_.end() ? 0 : it->second;
    }
    // A facade's end a (eindA) or b before the joins.
    TVectorj Voor(int gevel, bool eindA) const {
        const auto it = voor_.find(gevel);
        if (it == voor_.end())
            return eindA ? gevels[static_cast<std::size_t>(gevel)].a : gevels[static_cast<std::size_t>(gevel)].b;
        return eindA ? it->second.first : it->second.second;
    }

private:
    std::unordered_map<int, std::vector<int>> gevelsVan_;
    std::unordered_map<int, int> wandVan_;
    std::unordered_map<int, std::pair<TVectorj, TVectorj>> voor_;
};

// Joins facades on the plan crossing of their bottom lines: a wall that the connection meets along its path stays
// whole and the other moves one end onto its facade line; at a corner both move one end. An end moves along its
// own facade line only, so that every facade stays straight on the face of its wall it lies on. Parallel walls
// (within 1 degree) are never joined. A join that turns a facade around is skipped and its pair named, and so is
// one that moves an end farther than the thicker wall's thickness plus 0.1 m from where it stood before the joins,
// unless the file's path connection asks for it and the walls touch where it does: then the ends move as far as
// their faces' meeting point, however sharp the angle (see Verder).
class Aansluiter {
public:
    Aansluiter(const WandGevels& wandgevels, ui::StringGrid& gevelgrid, ui::StringGrid& openinggrid)
        : wandgevels_(wandgevels), gevelgrid_(gevelgrid), openinggrid_(openinggrid) {}

    // partners: for each wall, the walls the file connects it to. gevraagd: the file's path connection asks for the
    // join (false for walls joined by the nearness of their ends).
    void Verbinding(const Aansluiting& v, const std::unordered_map<int, std::vector<int>>& partners, bool gevraagd) {
        int kp = wandgevels_.Aan(v.p, AanBegin(v.p, v.soortP, v.q));
        int kq = wandgevels_.Aan(v.q, AanBegin(v.q, v.soortQ, v.p));
        if (v.soortP == IFCVerbindingssoort::Pad) kp = wandgevels_.Langs(v.p, kq);
        if (v.soortQ == IFCVerbindingssoort::Pad) kq = wandgevels_.Langs(v.q, kp);
        if (kp < 1 || kq < 1 || kp == kq) return;
        const Tgevel &P = gevels[static_cast<std::size_t>(kp)], &Q = gevels[static_cast<std::size_t>(kq)];
        // A facade whose row the model could not read holds ends half of that row and half of an older one.
        if (!RijGelezen(P, gevelgrid_) || !RijGelezen(Q, gevelgrid_)) return;
        if (Evenwijdig(P, Q)) return;
        TVectorj X;
        if (!Kruising(P, Q, X)) return;
        const double grens = std::max(DikteIfcafronden(Product(v.p)), DikteIfcafronden(Product(v.q))) + 0.1;
        // The end each wall would move: a curved wall's at its end, else the one the connection names, else the one
        // nearer the crossing.
        const bool eindP = EindA(kp, v.p, v.soortP, X), eindQ = EindA(kq, v.q, v.soortQ, X);
        const bool blijftP = Blijft(v.p, v.q, v.soortP, kp, eindP, X, grens, partners);
        const bool blijftQ = Blijft(v.q, v.p, v.soortQ, kq, eindQ, X, grens, partners);
        if (blijftP && blijftQ) return;
        const double verder = gevraagd && Verder(v, kp, kq, eindP, eindQ, blijftP, blijftQ, X)
                                  ? std::numeric_limits<double>::infinity()
                                  : grens;
        if ((!blijftP && !MagNaar(kp, eindP, X, verder)) || (!blijftQ && !MagNaar(kq, eindQ, X, verder))) {
            overgeslagen_.push_back(P.name + " - " + Q.name);
            return;
        }
        if (!blijftP) Zet(kp, eindP, X);
        if (!blijftQ) Zet(kq, eindQ, X);
    }

    const std::vector<std::string>& Overgeslagen() const { return overgeslagen_; }

private:
    static TVectorj Richting(const Tgevel& g) { return VecNormalize(TVectorj{g.b.X - g.a.X, 0.0, g.b.Z - g.a.Z}); }
    static double Distance2(const TVectorj& a, const TVectorj& b) { return std::hypot(a.X - b.X, a.Z - b.Z); }
    static bool Evenwijdig(const Tgevel& P, const Tgevel& Q) {
        const TVectorj u = Richting(P), w = Richting(Q);
        if (VecLength(u) < 0.5 || VecLength(w) < 0.5) return true;
        return std::fabs(u.X * w.Z - u.Z * w.X) < std::sin(1.0 * kGraad);
    }
    // The plan crossing of the two bottom lines.
    static bool Kruising(const Tgevel& P, const Tgevel& Q, TVectorj& X) {
        const double rx = P.b.X - P.a.X, rz = P.b.Z - P.a.Z, sx = Q.b.X - Q.a.X, sz = Q.b.Z - Q.a.Z;
        const double noemer = rx * sz - rz * sx;
        if (std::fabs(noemer) < 1e-12) return false;
        const double t = ((Q.a.X - P.a.X) * sz - (Q.a.Z - P.a.Z) * sx) / noemer;
        X = TVectorj{P.a.X + t * rx, 0.0, P.a.Z + t * rz};
        return std::isfinite(X.X) && std::isfinite(X.Z);
    }
    static bool AanBegin(int w, IFCVerbindingssoort soort, int ander) { return JoinAanBegin(w, soort, ander); }
    // True for the facade's end a, false for b, by the ends as they stood before the joins: of a wall of several
    // facades (a curved wall's chords), the end at the wall's end, since its others meet the next facade already;
    // else the end the connection names, or the one nearer the crossing.
    bool EindA(int k, int wand, IFCVerbindingssoort soort, const TVectorj& X) const {
        if (soort != IFCVerbindingssoort::Pad)
            if (const std::optional<bool> eind = wandgevels_.EindAanWand(wand, k)) return *eind;
        const TIFCObject& w = Product(wand);
        TVectorj doel = X;
        if (soort == IFCVerbindingssoort::Begin) doel = IFCcoordsNaarModel(w.WereldBegin);
        if (soort == IFCVerbindingssoort::Eind) doel = IFCcoordsNaarModel(w.WereldEind);
        return Distance2(wandgevels_.Voor(k, true), doel) <= Distance2(wandgevels_.Voor(k, false), doel);
    }
    // A wall stays whole where the connection meets its path, where it continues in a straight line into another
    // wall connected at the same end, and, when the file does not say where it is met, where the crossing lies
    // within it, farther than the limit from both its ends.
    bool Blijft(int w, int ander, IFCVerbindingssoort soort, int k, bool eindA, const TVectorj& X, double grens,
                const std::unordered_map<int, std::vector<int>>& partners) const {
        if (soort == IFCVerbindingssoort::Pad) return true;
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        const TVectorj E = eindA ? g.a : g.b;
        const auto lijst = partners.find(w);
        if (lijst != partners.end())
            for (int r : lijst->second) {
                if (r == ander) continue;
                const int kr = wandgevels_.Aan(r, AanBegin(r, IFCVerbindingssoort::Onbekend, w));
                if (kr < 1) continue;
                const Tgevel& R = gevels[static_cast<std::size_t>(kr)];
                if (Evenwijdig(g, R) && std::min(Distance2(E, R.a), Distance2(E, R.b)) <= grens + kAansluitAfstand)
                    return true;
            }
        if (soort != IFCVerbindingssoort::Onbekend) return false;
        const TVectorj a = wandgevels_.Voor(k, true), b = wandgevels_.Voor(k, false);
        const TVectorj u = VecNormalize(TVectorj{b.X - a.X, 0.0, b.Z - a.Z});
        const double t = (X.X - a.X) * u.X + (X.Z - a.Z) * u.Z, lengte = Distance2(a, b);
        return t > grens && t < lengte - grens;
    }
    // Whether a join that the file's path connection asks for may move its ends past the limit, to the faces'
    // meeting point X: only where the walls touch, and X is where their faces really meet. Where one wall is met
    // along its path (or stays whole), the other's end touches that wall's facade (within both thicknesses plus
    // 0.1 m of it, before the joins). At a corner both ends touch each other so. Then X must lie beyond the moving
    // end and beyond the other wall's end (beyond either end of a wall that stays), or within both: the faces of a
    // corner, outside or inside, however sharp, or of a wall ending against another's face. Where X lies beyond
    // one end and within the other wall, the faces are offset, not meeting (walls nearly in line whose facades lie
    // on different faces or are of different thickness, a curved wall's last chord running on along the face of
    // the wall it continues): their lines cross ever farther off as the walls come closer to parallel, and the
    // limit holds. An end so moved lies within (both thicknesses + 0.1 m) / sin(angle) of where it stood.
    bool Verder(const Aansluiting& v, int kp, int kq, bool eindP, bool eindQ, bool blijftP, bool blijftQ,
                const TVectorj& X) const {
        const double raak = DikteIfcafronden(Product(v.p)) + DikteIfcafronden(Product(v.q)) + 0.1;
        const TVectorj eP = wandgevels_.Voor(kp, eindP), eQ = wandgevels_.Voor(kq, eindQ);
        if (blijftP) {
            if (!(TotLijnstuk(eQ, wandgevels_.Voor(kp, true), wandgevels_.Voor(kp, false)) <= raak)) return false;
        } else if (blijftQ) {
            if (!(TotLijnstuk(eP, wandgevels_.Voor(kq, true), wandgevels_.Voor(kq, false)) <= raak)) return false;
        } else if (!(Distance2(eP, eQ) <= raak)) {
            return false;
        }
        // How far X lies beyond the end that moves; of a wall that stays, beyond the nearer of its ends.
        const auto voorbij = [&](int k, bool eindA, bool blijft) {
            return blijft ? std::max(Naar(k, true, X), Naar(k, false, X)) : Naar(k, eindA, X);
        };
        const double p = voorbij(kp, eindP, blijftP), q = voorbij(kq, eindQ, blijftQ);
        return (p > 0 && q > 0) || (p < 0 && q < 0);
    }
    // How far X lies beyond the facade's end (negative: within the facade), by its ends before the joins.
    double Naar(int k, bool eindA, const TVectorj& X) const {
        const TVectorj e = wandgevels_.Voor(k, eindA), ander = wandgevels_.Voor(k, !eindA);
        const TVectorj uit = VecNormalize(TVectorj{e.X - ander.X, 0.0, e.Z - ander.Z});
        return (X.X - e.X) * uit.X + (X.Z - e.Z) * uit.Z;
    }
    // Whether the facade's end may move to X (which lies on its line): no farther than the limit from where it
    // stood before the joins, and the facade keeps its sense and a length of its own.
    bool MagNaar(int k, bool eindA, const TVectorj& X, double grens) const {
        constexpr double kMinLengte = 0.01;
        if (!(Distance2(wandgevels_.Voor(k, eindA), X) <= grens)) return false;
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        const TVectorj a = eindA ? X : g.a, b = eindA ? g.b : X;
        const TVectorj a0 = wandgevels_.Voor(k, true), b0 = wandgevels_.Voor(k, false);
        return (b.X - a.X) * (b0.X - a0.X) + (b.Z - a.Z) * (b0.Z - a0.Z) > kMinLengte * Distance2(a0, b0);
    }
    void Zet(int k, bool eindA, const TVectorj& X) {
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        ZetGevelHoeken(k, eindA ? X : g.a, eindA ? g.b : X, gevelgrid_, openinggrid_);
    }

    const WandGevels& wandgevels_;
    ui::StringGrid& gevelgrid_;
    ui::StringGrid& openinggrid_;
    std::vector<std::string> overgeslagen_;
};

// A curved wall's facades moved onto the wall face each one's normal points at, each end square to the axis (along
// its left vector there), so that each chord becomes the chord of that face's arc and consecutive chords keep
// meeting. Returns the number of rows moved.
int BoogNaarBuitenvlak(const TIFCObject& p, const GevelNaamIndex& index, ui::StringGrid& gevelgrid) {
    const std::size_t n = p.BoogGevels.size();
    if (p.BoogPunten.size() != n + 1 || p.BoogLinks.size() != n + 1) return 0;
    int verschoven = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const int k = index.Zoek(p.BoogGevels[j]);
        if (k < 1) continue;
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        if (!RijGelezen(g, gevelgrid)) continue;
        const TIFCcoords &P = p.BoogPunten[j], &Q = p.BoogPunten[j + 1];
        const TVectorj n = VecNormalize(TVectorj{g.normaal.X, 0.0, g.normaal.Z});
        const double d = VecDot(n, InPlan({-(Q.Y - P.Y), Q.X - P.X, 0.0, 0})); // along the chord's left
        if (!(std::fabs(d) > 0.5)) continue;
        const double links =
            (p.HeeftVlakken ? (d > 0 ? p.VlakMax : p.VlakMin) : (d > 0 ? 0.5 : -0.5) * p.IFCWidth) / 1000;
        if (!std::isfinite(links)) continue;
        // Each end along the left vector of the axis point it stands on; at a corner between legs that is their
        // mitre, whose length keeps the end on both legs' faces.
        const auto zet = [&](const TVectorj& e) {
            const TVectorj a = IFCcoordsNaarModel(P), b = IFCcoordsNaarModel(Q);
            const bool opP = std::hypot(e.X - a.X, e.Z - a.Z) <= std::hypot(e.X - b.X, e.Z - b.Z);
            const TIFCcoords& l = p.BoogLinks[opP ? j : j + 1];
            return VecAdd(e, VecScale(InPlan(l), links * std::hypot(l.X, l.Y)));
        };
        const TVectorj a = zet(g.a), b = zet(g.b);
        ZetGevelLijn(gevelgrid, g.gridindex, a, b);
        ++verschoven;
    }
    return verschoven;
}

void SlaStapOp() {
    if (modelHooks.storeInputStep != nullptr) modelHooks.storeInputStep(true);
}

} // namespace

std::vector<std::string> IfcImportGevelnamen(const IfcWandenUitkomst& uitkomst) {
    std::vector<std::string> namen;
    for (int i : ImportWanden(uitkomst)) {
        const TIFCObject& p = Product(i);
        if (p.BoogGevels.empty()) namen.push_back(p.VeltroGevelNaam);
        namen.insert(namen.end(), p.BoogGevels.begin(), p.BoogGevels.end());
    }
    return namen;
}

int IfcGevelsNaarBuitenvlak(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid) {
    const GevelNaamIndex index;
    int verschoven = 0;
    for (int i : ImportWanden(uitkomst)) {
        const TIFCObject& p = Product(i);
        if (!p.BoogGevels.empty()) {
            verschoven += BoogNaarBuitenvlak(p, index, gevelgrid);
            continue;
        }
        const int k = GevelVan(p, index);
        if (k < 1) continue;
        const Tgevel& g = gevels[static_cast<std::size_t>(k)];
        // A row the model could not read would be written with the model's ends, none of the file's.
        if (!RijGelezen(g, gevelgrid)) continue;
        const TVectorj n = VecNormalize(TVectorj{g.normaal.X, 0.0, g.normaal.Z});
        double s = 0.0;
        if (!VlakVerschuiving(p, n, s)) {
            // The axis taken as the centre line: half the thickness, measured square to the wall, towards the face
            // the normal points at whichever way the wall leans. The slope is the facade's own, as its row gives it
            // (sin of "Hoek hor" is cos of alfa), so that the facade ends on the face it leans with. Not its normal:
            // a facade sloping over 90 degrees (its wall leaning towards the side it faces) is drawn upright.
            const double sinus = std::fabs(std::cos(g.alfa));
            const double w = std::fabs(p.IFCWidth) / 1000; // the thickness, as the joins measure it
            // A slope below 1 degree, either way, would shift the facade without bound: such a wall stays.
            if (w < 0.001 || !(sinus >= std::sin(1.0 * kGraad))) continue;
            s = (w / 2) / sinus;
        }
        const TVectorj a = VecAdd(g.a, VecScale(n, s));
        const TVectorj b = VecAdd(g.b, VecScale(n, s));
        ZetGevelLijn(gevelgrid, g.gridindex, a, b);
        ++verschoven;
    }
    return verschoven;
}

std::vector<std::string> IfcWandenAansluiten(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid,
                                             ui::StringGrid& openinggrid) {
    const GevelNaamIndex index;
    const std::vector<int> wanden = ImportWanden(uitkomst);

    // The import's walls by entity number (the first product of a number), and their facades.
    std::unordered_map<int, int> wandVanNr;
    for (int i : wanden)
        wandVanNr.try_emplace(Product(i).IFCnr, i);
    WandGevels wandgevels;
    for (int i : wanden)
        wandgevels.Voeg(i, GevelsVan(Product(i), index));
    Aansluiter aansluiter(wandgevels, gevelgrid, openinggrid);

    // Walls read by their axis, joined by the file's path connections, each connection once.
    std::vector<Aansluiting> verbindingen;
    std::unordered_set<int> verbonden;
    std::set<std::pair<int, int>> paren;
    for (int c = 1; c <= nrIFCRelConnects; ++c) {
        const TIFCRelConnect& r = IFCRelConnects[static_cast<std::size_t>(c)];
        const auto a = wandVanNr.find(r.IFCnr1), b = wandVanNr.find(r.IFCnr2);
        if (a == wandVanNr.end() || b == wandVanNr.end() || a->second == b->second) continue;
        if (!AsWand(Product(a->second)) || !AsWand(Product(b->second))) continue;
        verbonden.insert(a->second);
        verbonden.insert(b->second);
        if (!wandgevels.Heeft(a->second) || !wandgevels.Heeft(b->second)) continue;
        if (!paren.insert(std::minmax(a->second, b->second)).second) continue;
        verbindingen.push_back({a->second, b->second, r.Soort1, r.Soort2});
    }
    std::unordered_map<int, std::vector<int>> partners;
    for (const Aansluiting& v : verbindingen) {
        partners[v.p].push_back(v.q);
        partners[v.q].push_back(v.p);
    }
    for (const Aansluiting& v : verbindingen)
        aansluiter.Verbinding(v, partners, true);
    // The ends of their axes the connections name (a wall met along its path: none), as (wall, at its start).
    std::set<std::pair<int, bool>> benoemd;
    for (const Aansluiting& v : verbindingen) {
        if (v.soortP != IFCVerbindingssoort::Pad) benoemd.insert({v.p, JoinAanBegin(v.p, v.soortP, v.q)});
        if (v.soortQ != IFCVerbindingssoort::Pad) benoemd.insert({v.q, JoinAanBegin(v.q, v.soortQ, v.p)});
    }
    // Whether a facade end of wall w lies at an end of its axis that no connection names.
    const auto vrij = [&](int w, const TVectorj& e) {
        const TIFCObject& p = Product(w);
        const TVectorj b = IFCcoordsNaarModel(p.WereldBegin), f = IFCcoordsNaarModel(p.WereldEind);
        const bool begin = !(std::hypot(e.X - f.X, e.Z - f.Z) < std::hypot(e.X - b.X, e.Z - b.Z));
        return benoemd.count({w, begin}) == 0;
    };

    // The other walls by the nearness of their facade ends (0.5 m), measured on the corners as they stood before the
    // joins, each pair once: walls read by their axis that no connection names to the import's other such walls,
    // then such walls that connections name, at the ends no connection names, to such ends of the others (a file
    // may connect a wall at one end only), and walls without an axis to any wall of the import. The file's
    // connections of walls without an axis are left aside: their ends are often not the ones the connection names.
    const std::unordered_map<int, std::vector<int>> geenPartners;
    std::set<std::pair<int, int>> gevelparen;
    const auto sluitBij = [&](int i, int kp, const GevelRaster& raster, bool alleenVrij) {
        const TVectorj pa = wandgevels.Voor(kp, true), pb = wandgevels.Voor(kp, false);
        std::vector<int> kandidaten = raster.Bij(pa);
        const std::vector<int> bijB = raster.Bij(pb);
        kandidaten.insert(kandidaten.end(), bijB.begin(), bijB.end());
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
        for (int kq : kandidaten) {
            const int j = wandgevels.WandVan(kq);
            if (kq == kp || j < 1 || j == i || paren.count(std::minmax(i, j)) != 0 ||
                gevelparen.count(std::minmax(kp, kq)) != 0)
                continue;
            const TVectorj qa = wandgevels.Voor(kq, true), qb = wandgevels.Voor(kq, false);
            const auto bij = [&](const TVectorj& p, const TVectorj& q) {
                return Distance(p, q) < kAansluitAfstand && (!alleenVrij || (vrij(i, p) && vrij(j, q)));
            };
            if (!bij(pa, qa) && !bij(pb, qa) && !bij(pa, qb) && !bij(pb, qb)) continue;
            gevelparen.insert(std::minmax(kp, kq));
            aansluiter.Verbinding({i, j, IFCVerbindingssoort::Onbekend, IFCVerbindingssoort::Onbekend}, geenPartners,
                                  false);
        }
    };
    std::vector<int> asgevels, importgevels;
    for (int i : wanden)
        for (int k : wandgevels.Einden(i)) {
            importgevels.push_back(k);
            if (AsWand(Product(i))) asgevels.push_back(k);
        }
    const GevelRaster asraster(asgevels, kAansluitAfstand);
    for (int i : wanden)
        if (!verbonden.count(i) && AsWand(Product(i)))
            for (int k : wandgevels.Einden(i))
                sluitBij(i, k, asraster, false);
    for (int i : wanden)
        if (verbonden.count(i) && AsWand(Product(i)))
            for (int k : wandgevels.Einden(i))
                sluitBij(i, k, asraster, true);
    std::sort(importgevels.begin(), importgevels.end());
    importgevels.erase(std::unique(importgevels.begin(), importgevels.end()), importgevels.end());
    const GevelRaster raster(importgevels, kAansluitAfstand);
    for (int i : wanden)
        if (!AsWand(Product(i)))
            for (int k : wandgevels.Einden(i))
                sluitBij(i, k, raster, false);
    return aansluiter.Overgeslagen();
}

namespace {

// Every window of the import on the facade it lies in: through its wall when its opening's extent and its wall are
// known, else by the placement rule. Returns the number of rows; `niet` gets the windows that gave none, each as
// its entity number and why. proef: nothing is written.
int RamenPlaatsen(const IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid, bool proef,
                  std::vector<std::pair<int, std::string>>* niet) {
    const GevelNaamIndex index;
    std::vector<int> importgevels;
    for (int i : ImportWanden(uitkomst)) {
        const std::vector<int> ks = GevelsVan(Product(i), index);
        importgevels.insert(importgevels.end(), ks.begin(), ks.end());
    }
    std::sort(importgevels.begin(), importgevels.end());
    importgevels.erase(std::unique(importgevels.begin(), importgevels.end()), importgevels.end());
    const std::unordered_set<int> isImport(importgevels.begin(), importgevels.end());
    const GevelRaster raster(importgevels, 0.5);
    OpeningSchrijver schrijver(openinggrid, uitkomst.brandruimte, proef);
    const std::unordered_set<int> overgeslagen(uitkomst.overgeslagen.begin(), uitkomst.overgeslagen.end());
    const auto plaats = [&](const TIFCObject& raam) -> std::string {
        const std::string wandnr = "#" + std::to_string(raam.IFCWandNr);
        const int w = raam.IFCWandNr > 0 ? ZoekIFCObject(raam.IFCWandNr) : 0;
        TIFCcoords hoeken[8];
        int n = 0;
        if (raam.nrOpeningHoeken == 8) {
            std::copy(raam.OpeningHoeken, raam.OpeningHoeken + 8, hoeken);
            n = 8;
        } else if (w > 0) {
            n = OpeningInWand(raam, Product(w), hoeken);
        }
        if (n == 8 && w > 0) {
            // Placed through its wall: only that wall's facade can hold it.
            if (overgeslagen.count(raam.IFCWandNr) > 0) return "wand " + wandnr + " overgeslagen";
            // Of a curved wall, the facade that holds the opening's middle.
            const TIFCObject& wand = Product(w);
            const int k =
                wand.BoogGevels.empty() ? GevelVan(wand, index) : BoogGevelVoorRaam(GevelsVan(wand, index), hoeken);
            if (k < 1 || isImport.count(k) == 0) return "gevel van wand " + wandnr + " niet gevonden";
            return PlaatsInWand(raam, hoeken, k, schrijver) ? std::string() : "buiten de gevel van wand " + wandnr;
        }
        // A placement whose numbers do not read is no place, not the origin.
        const int plek = ZoekIFCLocalPlacement(raam.IFCLocalPlacementnr);
        if (plek != 0 && IFCLocalPlacements[static_cast<std::size_t>(plek)].Onleesbaar) return "plaatsing onleesbaar";
        if (PlaatsBijRegel(raam, raster, schrijver) > 0) return {};
        if (plek == 0) return "geen plaatsing";
        if (raam.IFCOpeningNr != 0) return "opening niet te begrenzen, geen gevel gevonden";
        return "geen gevel gevonden";
    };
    for (int i = 1; i <= nrIFCObjects; ++i) {
        const TIFCObject& raam = Product(i);
        if (raam.IFCObjectType != "ifcwindow") continue;
        const std::string waarom = plaats(raam);
        if (!waarom.empty() && niet != nullptr) niet->emplace_back(raam.IFCnr, waarom);
    }
    return schrijver.Geschreven();
}

} // namespace

int IfcRamenNaarOpeningen(const IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid) {
    return RamenPlaatsen(uitkomst, openinggrid, false, nullptr);
}

void IfcRamenZonderPlek(IfcWandenUitkomst& uitkomst, ui::StringGrid& openinggrid) {
    uitkomst.ramen.clear();
    uitkomst.ramenWaarom.clear();
    if (uitkomst.gevelrijen < 1) return;
    GridsToModel();
    std::vector<std::pair<int, std::string>> niet;
    RamenPlaatsen(uitkomst, openinggrid, true, &niet);
    for (const auto& [nr, waarom] : niet) {
        const int i = ZoekIFCObject(nr);
        uitkomst.ramen.push_back(nr);
        uitkomst.ramenWaarom.push_back(i > 0 ? IfcNaamMetReden(Product(i), waarom) : "(" + waarom + ")");
    }
}

std::vector<std::string> IfcImportAfronden(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid,
                                           ui::StringGrid& openinggrid) {
    IfcGevelsNaarBuitenvlak(uitkomst, gevelgrid);
    GridsToModel();
    const std::vector<std::string> overgeslagen = IfcWandenAansluiten(uitkomst, gevelgrid, openinggrid);
    GridsToModel();
    IfcRamenNaarOpeningen(uitkomst, openinggrid);
    invoergewijzigd = true;
    MarkeerResultatenVerouderd();
    GridsToModel(); // once, after all windows
    SlaStapOp();
    return overgeslagen;
}

std::string IfcNietAangeslotenMelding(const std::vector<std::string>& paren) {
    std::string tekst = IFCNietAangeslotenTekst;
    constexpr std::size_t MaxGenoemd = 20;
    for (std::size_t i = 0; i < paren.size() && i < MaxGenoemd; ++i)
        tekst += (i == 0 ? " " : ", ") + paren[i];
    if (paren.size() > MaxGenoemd) tekst += " en " + std::to_string(paren.size() - MaxGenoemd) + " meer";
    return tekst;
}

void IfcImportAfbreken(const IfcWandenUitkomst& uitkomst, ui::StringGrid& gevelgrid) {
    const GevelNaamIndex index;
    for (const std::string& naam : IfcImportGevelnamen(uitkomst)) {
        const int k = index.Zoek(naam);
        if (k < 1) continue;
        const int rij = gevels[static_cast<std::size_t>(k)].gridindex;
        if (rij < 1 || rij >= gevelgrid.rowCount()) continue;
        for (int c = 1; c < gevelgrid.colCount(); ++c)
            gevelgrid.setCell(c, rij, {});
    }
    GridsToModel();
    invoergewijzigd = true;
    SlaStapOp();
    InitIFC();
}

} // namespace qv
