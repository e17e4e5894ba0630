// Conversion of the IFC walls into facade and compartment rows: standard-case walls by their axis or placement and
// length, plain walls by their axis and extruded body or by the two wall planes of their faceted body.
#include "io/ifc/ifcwanden.h"

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifckrommen.h"
#include "io/ifc/ifctekst.h"
#include "io/ifc/ifcvoetafdruk.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace qv {

namespace {

std::string f3(double v) {
    return os::FormatFloat("0.000", v);
}

void schrijfGevel(ui::StringGrid& grid, int rij, const TVectorj& P, const TVectorj& Q, const std::string& naam,
                  double wanddikte, double hoogte, double hoek) {
    if (grid.rowCount() < rij + 10) grid.setRowCount(std::max(grid.rowCount() + 25, rij + 10));
    grid.setCell(1, rij, naam);
    grid.setCell(2, rij, f3(Q.X));
    grid.setCell(3, rij, f3(Q.Y));
    grid.setCell(4, rij, f3(P.X));
    grid.setCell(5, rij, f3(P.Y));
    grid.setCell(6, rij, f3(hoogte));
    grid.setCell(7, rij, f3(hoek));
    grid.setCell(8, rij, f3(P.Z));
    grid.setCell(9, rij, f3(wanddikte));
}

// The row after the last named one; row 1 in a grid without names (not row 2, which would leave row 1 empty).
int volgendeRij(const ui::StringGrid& grid) {
    const int laatste = LastFilledGridRow(1, grid);
    return Trim(grid.cell(1, laatste)).empty() ? laatste : laatste + 1;
}

bool eindigIfcwanden(const TIFCcoords& c) {
    return std::isfinite(c.X) && std::isfinite(c.Y) && std::isfinite(c.Z);
}

const TIFCcoords& puntIfcwanden(int nr) {
    return IFCcartesianpoints[static_cast<std::size_t>(ZoekIFCCartesianPoint(nr))];
}

const TIFCPolyLoops& lus(int nr) {
    return IFCPolyLoopTable[static_cast<std::size_t>(ZoekIFCPolyLoop(nr))];
}

// Why a wall without axis, extruded elevation or usable faceted body gave no facade.
constexpr const char* GeenWandlichaam = "geen as en geen lichaam dat als wand te lezen is";
// Why a wall's clipping, profile or body was not read.
constexpr const char* TeVeelRekenwerk = "te veel rekenwerk in dit bestand";
// Why a clip of a wall's body was left out.
constexpr const char* KlipBuitenGebouw = "bijsnijding met maten buiten elk gebouw";
// A wall whose placement holds a number that does not read ("NaN", "inf", an overflow).
constexpr const char* OnleesbarePlaats = "plaatsing onleesbaar";
// A wall whose row the model could not read: an end or a measure beyond the grids' range (±1e9 m).
constexpr const char* BuitenBereik = "ligt buiten het bereik van het model, verder dan 1e9 m";

// Whether a wall skipped for this reason may have been skipped because its shape was left unread: its axis,
// extrusion, profile and body's height give its length, height, thickness and line; its placement and the faces of
// a faceted body are read whatever work remains.
bool vormAfhankelijk(const std::string& reden) {
    return reden == "geen lengte" || reden == "geen hoogte" || reden == "geen dikte" || reden == GeenWandlichaam;
}

// The name a product has in the file ("$" and an empty name give none), without its quotes, shortened.
std::string bestandsnaam(const TIFCObject& o) {
    std::string_view v = o.IFCObjectName;
    const int r = IFCIndex[o.IFCnr];
    if (r > 0 && IFCLines[static_cast<std::size_t>(r)].IFCObjectType() == o.IFCObjectType)
        v = ifc::StepVeld(IFCLines[static_cast<std::size_t>(r)].IFCObjectValue(), 3);
    if (v.size() < 2 || v.front() != '\'' || v.back() != '\'') return {};
    std::string naam;
    for (std::size_t i = 1; i + 1 < v.size() && naam.size() < 40; ++i) {
        naam += v[i];
        if (v[i] == '\'' && i + 2 < v.size() && v[i + 1] == '\'') ++i; // a quote is written twice
    }
    return naam;
}

// A wall's centre line (file units, world coordinates), height and thickness (metres) and slope.
struct Wandlijn {
    TIFCcoords P, Q;
    TIFCcoords links; // left of the axis, world axes (zero for a faceted wall's centre line)
    double hoogte = 0.0, dikte = 0.0, hoek = 90.0;
    bool asZin = false; // a faceted wall's centre line runs along its axis, from the axis's start to its end
};

// By the axis when it has one, else from the placement along its X axis over the wall's length.
bool rechteWand(const TIFCObject& o, const TIFCLocalPlacement& pl, Wandlijn& w, std::string& reden) {
    if (o.HeeftAs) {
        w.P = IFCNaarWereld(pl, o.AsBegin);
        w.Q = IFCNaarWereld(pl, o.AsEind);
    } else {
        w.P = pl.WC;
        // Raised with the base when clips take away the bottom of its body.
        if (o.Opstap > 0.0) w.P = IFCcoordsPlus(w.P, IFCcoordsMaal(pl.dirZ, o.Opstap));
        w.Q = IFCcoordsPlus(w.P, IFCcoordsMaal(pl.dirX, o.IFCLength));
    }
    // The height from the body or the quantities, else from the z extent of a body of faces.
    w.hoogte = (o.IFCHeight > 0.0 || !o.HeeftLichaamHoogte ? o.IFCHeight : o.LichaamHoogte) / 1000.0;
    w.dikte = o.IFCWidth / 1000.0;
    w.hoek = 90.0;
    w.links = IFCNaarOuderAssen(pl, o.AsLinks);
    w.asZin = false;
    // A wall without length or height makes no facade; a curved wall is as long as its axis.
    const double lengte = o.AsBoog.empty() ? IFCcoordsLengte(IFCcoordsMin(w.Q, w.P)) : IfcAsLengte(o.AsBoog);
    if (!eindigIfcwanden(w.P) || !eindigIfcwanden(w.Q))
        reden = "plaats niet te bepalen";
    else if (!(lengte >= 1.0))
        reden = "geen lengte";
    else if (!(w.hoogte > 0.0) || !std::isfinite(w.hoogte))
        reden = "geen hoogte";
    else if (!std::isfinite(w.dikte) || (o.DikteOnleesbaar && !(w.dikte > 0.0)))
        reden = "geen dikte";
    else
        return true;
    return false;
}

// The wall faces of a shell in list order, and the poly loop of its first listed face (0 when none).
void wandvlakken(const TIFCClosedShell& schil, std::vector<int>& vlakken, int& eerste) {
    vlakken.clear();
    eerste = 0;
    const std::size_t n = schil.IFCPolyLoopNrs.size();
    for (std::size_t k = 1; k < n; ++k) {
        const int nr = schil.IFCPolyLoopNrs[k];
        if (k == 1) eerste = nr;
        if (nr != 0 && lus(nr).IsWall) vlakken.push_back(nr);
    }
}

// The centre line of a faceted wall from the two wall planes of its body (IFCWandvlakken), which lie within 0.5 m
// of each other; height and base are those of the whole body. A wall with an axis runs the way its axis runs, so
// that its start and end stay those its connections name; its slope is then seen from the side it faces. Also sets
// the wall's measured thickness.
bool gefacetteerdeWand(TIFCObject& o, const TIFCLocalPlacement& pl, Wandlijn& w, std::string& reden) {
    reden = GeenWandlichaam;
    w.asZin = false;
    // The planes of the whole body: the faces of all its faceted breps together.
    static std::vector<const TIFCClosedShell*> schillen;
    schillen.clear();
    for (const int nr : o.IFCClosedShellNrs) {
        const int s = ZoekIFCClosedShell(nr);
        if (s != 0) schillen.push_back(&IFCClosedShells[static_cast<std::size_t>(s)]);
    }
    if (schillen.empty()) {
        const int s = ZoekIFCClosedShell(o.IFCClosedShellNr);
        if (s == 0) return false;
        schillen.push_back(&IFCClosedShells[static_cast<std::size_t>(s)]);
    }
    TIFCWandvlakken v;
    reden = "lichaam zonder twee wandvlakken";
    if (!IFCWandvlakken(schillen, pl, v)) return false;
    reden = "wandvlakken liggen niet binnen 0,5 m van elkaar";
    if (!(v.kier < 500.0)) return false;
    bool langsAs = false;
    if (o.HeeftAs && o.AsBoog.empty()) {
        // A wall with an axis along its planes is as long as its axis: its ends are the axis's, on the body's centre
        // line (a body in pieces between openings does not reach them).
        const TIFCcoords a = IFCNaarWereld(pl, o.AsBegin), b = IFCNaarWereld(pl, o.AsEind);
        const TIFCcoords u = IFCcoordsNormeer(TIFCcoords{v.Q.X - v.P.X, v.Q.Y - v.P.Y, 0.0, 0});
        const TIFCcoords as{b.X - a.X, b.Y - a.Y, 0.0, 0};
        const double l = IFCcoordsLengte(as);
        langsAs = IFCcoordsLengte(u) > 0.5 && l >= 1.0 && std::fabs(IFCcoordsInproduct(u, as)) >= 0.999 * l;
        if (langsAs) {
            const auto opLijn = [&](const TIFCcoords& p) {
                return IFCcoordsPlus(v.P, IFCcoordsMaal(u, (p.X - v.P.X) * u.X + (p.Y - v.P.Y) * u.Y));
            };
            TIFCcoords P = opLijn(a), Q = opLijn(b);
            // Kept the way the body gives them, so that the facade faces as its first plane does.
            if (IFCcoordsInproduct(IFCcoordsMin(Q, P), u) < 0.0) std::swap(P, Q);
            if (eindigIfcwanden(P) && eindigIfcwanden(Q)) {
                v.P = P;
                v.Q = Q;
            }
        }
    }
    if (o.HeeftAs &&
        IFCcoordsInproduct(IFCcoordsMin(v.Q, v.P), IFCNaarOuderAssen(pl, IFCcoordsMin(o.AsEind, o.AsBegin))) < 0) {
        std::swap(v.P, v.Q);
        v.hoek = 180.0 - v.hoek;
    }
    o.IFCWidth = v.dikte;
    w.P = v.P;
    w.Q = v.Q;
    w.links = {};
    // Its facade then starts and ends where its axis does, the ends the file's path connections name.
    w.asZin = langsAs;
    w.hoogte = v.hoogte / 1000.0;
    w.dikte = v.dikte / 1000.0;
    w.hoek = v.hoek;
    return true;
}

// The work one conversion may spend on reading the plans of faceted walls as strips that turn (points looked at).
constexpr long long StrookWerkPerConversie = 50000000;
long long strookWerk = 0;

// How far (millimetres) a point of a faceted body may lie outside the outline of its largest horizontal face while
// that face still counts as the body's plan.
constexpr double PlanMarge = 5.0;

// Whether (x, y) lies outside the closed outline (its X and Y) by more than `marge`.
bool buitenOmtrek(const std::vector<TIFCcoords>& omtrek, double x, double y, double marge) {
    const std::size_t n = omtrek.size();
    bool binnen = false;
    double dichtst = 1e300;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const TIFCcoords &a = omtrek[i], &b = omtrek[j];
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) binnen = !binnen;
        const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
        const double f = L2 > 0.0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / L2, 0.0, 1.0) : 0.0;
        dichtst = std::min(dichtst, std::hypot(x - a.X - f * dx, y - a.Y - f * dy));
    }
    return !binnen && !(dichtst <= marge);
}

// Corners of the layers of one body that lie this close (millimetres) are one corner, where their plans meet.
constexpr double LaagVoeg = 1.0;
// A piece beside a faceted body that turns (a plinth, a strip of cladding) reaches at most this share of the body's
// width beyond it in plan; a piece that reaches further is a layer of the body, or a body of its own.
constexpr double BijstukDeel = 0.25;

// Whether the outline holds the shells in plan: no corner of any face of theirs, nor the middle of any edge, lies
// outside it by more than `marge` (the body's own axes). A shell the file does not hold counts for nothing. False
// too when `werk` runs out.
bool binnenPlan(std::span<const int> schillen, const std::vector<TIFCcoords>& omtrek, double marge, long long& werk) {
    if (omtrek.size() < 3) return false;
    for (const int nr : schillen) {
        const int s = ZoekIFCClosedShell(nr);
        if (s == 0) continue;
        const TIFCClosedShell& sch = IFCClosedShells[static_cast<std::size_t>(s)];
        for (std::size_t k = 1; k < sch.IFCPolyLoopNrs.size(); ++k) {
            if (ZoekIFCPolyLoop(sch.IFCPolyLoopNrs[k]) == 0) continue;
            const TIFCPolyLoops& l = lus(sch.IFCPolyLoopNrs[k]);
            const int n = std::min(l.nrIFCPoints, static_cast<int>(l.IFCPointNrs.size()) - 1);
            werk -= 2 * static_cast<long long>(std::max(n, 0)) * static_cast<long long>(omtrek.size());
            if (werk <= 0) return false;
            for (int i = 1; i <= n; ++i) {
                const TIFCcoords& p = puntIfcwanden(l.IFCPointNrs[static_cast<std::size_t>(i)]);
                const TIFCcoords& q = puntIfcwanden(l.IFCPointNrs[static_cast<std::size_t>(i % n + 1)]);
                if (buitenOmtrek(omtrek, p.X, p.Y, marge) ||
                    buitenOmtrek(omtrek, (p.X + q.X) / 2, (p.Y + q.Y) / 2, marge))
                    return false;
            }
        }
    }
    return true;
}

// The outline (X and Y) and area of a shell's largest horizontal face, and the shell's extent up added to zmin and
// zmax; false when it has no horizontal face, a number is not finite or `strookWerk` runs out.
bool grootsteVlak(const TIFCClosedShell& schil, std::vector<TIFCcoords>& omtrek, double& oppervlak, double& zmin,
                  double& zmax) {
    double grootste = 0.0;
    int beste = 0;
    const double vlak = std::cos(std::numbers::pi / 180.0);
    for (std::size_t k = 1; k < schil.IFCPolyLoopNrs.size(); ++k) {
        const int nr = ZoekIFCPolyLoop(schil.IFCPolyLoopNrs[k]);
        if (nr == 0) continue;
        const TIFCPolyLoops& l = lus(schil.IFCPolyLoopNrs[k]);
        const int n = std::min(l.nrIFCPoints, static_cast<int>(l.IFCPointNrs.size()) - 1);
        strookWerk -= static_cast<long long>(std::max(n, 0)) + 1;
        if (strookWerk <= 0) return false;
        // The face's area vector (Newell's) and the body's extent up.
        double ax = 0.0, ay = 0.0, az = 0.0;
        for (int i = 1; i <= n; ++i) {
            const TIFCcoords& p = puntIfcwanden(l.IFCPointNrs[static_cast<std::size_t>(i)]);
            const TIFCcoords& q = puntIfcwanden(l.IFCPointNrs[static_cast<std::size_t>(i % n + 1)]);
            ax += (p.Y - q.Y) * (p.Z + q.Z);
            ay += (p.Z - q.Z) * (p.X + q.X);
            az += (p.X - q.X) * (p.Y + q.Y);
            zmin = std::min(zmin, p.Z);
            zmax = std::max(zmax, p.Z);
        }
        const double opp = std::sqrt(ax * ax + ay * ay + az * az) / 2, plat = std::fabs(az) / 2;
        if (std::isfinite(opp) && plat >= vlak * opp && plat > grootste) {
            grootste = plat;
            beste = schil.IFCPolyLoopNrs[k];
        }
    }
    if (beste == 0) return false;
    omtrek.clear();
    const TIFCPolyLoops& l = lus(beste);
    const int n = std::min(l.nrIFCPoints, static_cast<int>(l.IFCPointNrs.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const TIFCcoords& p = puntIfcwanden(l.IFCPointNrs[static_cast<std::size_t>(i)]);
        omtrek.push_back({p.X, p.Y, 0.0, 0});
    }
    oppervlak = grootste;
    return true;
}

// A faceted wall without an axis whose plan is a strip of one width that turns (an L, a U, an S, arcs): the outline
// of what its body covers seen from above gives the centre line (IfcVoetafdrukStrook), which becomes the wall's axis
// of legs and arcs at the body's lowest point, so that it is followed as a curved wall is. Its height is the body's,
// its faces lie half the strip's width either side of the axis. The plan of a body of one faceted brep is its
// largest horizontal face, when no point of the body lies outside it; that of a body of several breps (layers, a
// piece beside it) the plans of its breps together, where they meet along their edges. A body whose breps do not
// give one such plan turns when the plan of its largest brep does and the others are small pieces beside it: they
// reach beyond it by at most BijstukDeel of its width, which stays the wall's. False, with the wall as it was, when
// its placement does not stand upright or the plan is no such strip.
bool gebogenLichaam(TIFCObject& o, const TIFCLocalPlacement& pl) {
    if (o.HeeftAs || strookWerk <= 0 || !(pl.dirZ.Z >= 0.9999)) return false;
    static std::vector<int> schillen;
    static std::vector<std::vector<TIFCcoords>> plannen;
    static std::vector<TIFCcoords> samen;
    static std::vector<double> oppervlakken;
    static IfcVoetStrook strook;
    schillen.clear();
    for (const int nr : o.IFCClosedShellNrs.empty() ? std::vector<int>{o.IFCClosedShellNr} : o.IFCClosedShellNrs)
        if (ZoekIFCClosedShell(nr) != 0) schillen.push_back(nr);
    if (schillen.empty()) return false;
    plannen.resize(schillen.size());
    oppervlakken.assign(schillen.size(), 0.0);
    double zmin = 1e300, zmax = -1e300;
    // A brep without a horizontal face has no plan of its own (it may still be a piece beside the others).
    for (std::size_t k = 0; k < schillen.size(); ++k)
        if (!grootsteVlak(IFCClosedShells[static_cast<std::size_t>(ZoekIFCClosedShell(schillen[k]))], plannen[k],
                          oppervlakken[k], zmin, zmax)) {
            if (strookWerk <= 0) return false;
            plannen[k].clear();
            oppervlakken[k] = 0.0;
        }
    if (!(zmax > zmin) || !std::isfinite(zmax - zmin)) return false;
    const std::span<const int> alle(schillen);
    bool gevonden = false;
    if (schillen.size() == 1) {
        gevonden =
            IfcVoetafdrukStrook(plannen[0], strook, strookWerk) && binnenPlan(alle, plannen[0], PlanMarge, strookWerk);
    } else {
        // The breps' plans together, each face the whole plan of its own brep.
        bool eigen = true;
        for (std::size_t k = 0; k < schillen.size() && eigen; ++k)
            eigen = binnenPlan(alle.subspan(k, 1), plannen[k], PlanMarge, strookWerk);
        gevonden = eigen && IfcPlanSamen(plannen, LaagVoeg, samen, strookWerk) &&
                   IfcVoetafdrukStrook(samen, strook, strookWerk) && binnenPlan(alle, samen, PlanMarge, strookWerk);
        if (!gevonden) {
            // The largest brep with small pieces beside it.
            const std::size_t g = static_cast<std::size_t>(std::max_element(oppervlakken.begin(), oppervlakken.end()) -
                                                           oppervlakken.begin());
            gevonden = oppervlakken[g] > 0.0 && binnenPlan(alle.subspan(g, 1), plannen[g], PlanMarge, strookWerk) &&
                       IfcVoetafdrukStrook(plannen[g], strook, strookWerk) &&
                       binnenPlan(alle, plannen[g], std::max(PlanMarge, BijstukDeel * strook.dikte), strookWerk);
        }
    }
    if (!gevonden) return false;
    for (TIFCAsStuk& a : strook.as) {
        a.begin.Z = zmin;
        a.eind.Z = zmin;
        a.midden.Z = zmin;
    }
    o.HeeftAs = true;
    o.AsBoog = strook.as;
    o.AsBegin = o.AsBoog.front().begin;
    o.AsEind = o.AsBoog.back().eind;
    o.IFCLength = IfcAsLengte(o.AsBoog);
    o.IFCHeight = zmax - zmin;
    o.IFCWidth = strook.dikte;
    const TIFCcoords langs = IFCcoordsNormeer(IFCcoordsMin(o.AsEind, o.AsBegin));
    o.AsLinks = IFCcoordsLengte(langs) > 0.5 ? TIFCcoords{-langs.Y, langs.X, 0.0, 0} : TIFCcoords{0.0, 1.0, 0.0, 0};
    o.HeeftVlakken = true;
    o.VlakMin = -strook.dikte / 2;
    o.VlakMax = strook.dikte / 2;
    return true;
}

// The IFC form's reading of a faceted wall: the first listed face gives both ends, height, orientation and slope;
// the thickness is the wall's width as read.
bool eersteVlakWand(const TIFCObject& o, const TIFCLocalPlacement& pl, Wandlijn& w, std::string& reden) {
    reden = GeenWandlichaam;
    const int s = ZoekIFCClosedShell(o.IFCClosedShellNr);
    if (s == 0) return false;
    static std::vector<int> vlakken;
    int eerste = 0;
    wandvlakken(IFCClosedShells[static_cast<std::size_t>(s)], vlakken, eerste);
    if (eerste == 0 || ZoekIFCPolyLoop(eerste) == 0) return false;
    const TIFCPolyLoops& F = lus(eerste);
    if (F.CPground1IFCnr == 0 || F.CPground2IFCnr == 0) return false;
    w.P = IFCNaarWereld(pl, puntIfcwanden(F.CPground1IFCnr));
    w.Q = IFCNaarWereld(pl, puntIfcwanden(F.CPground2IFCnr));
    if (IFCcoordsKruis(IFCNaarOuderAssen(pl, F.normaal), IFCcoordsMin(w.P, w.Q)).Z < 0) std::swap(w.P, w.Q);
    w.hoogte = F.Hoogte / 1000.0;
    w.dikte = o.IFCWidth / 1000.0;
    w.hoek = F.HoekHor;
    w.links = {};
    w.asZin = false;
    reden = "plaats niet te bepalen";
    if (!eindigIfcwanden(w.P) || !eindigIfcwanden(w.Q)) return false;
    reden = "geen dikte";
    return std::isfinite(w.dikte) && !(o.DikteOnleesbaar && !(w.dikte > 0.0));
}

// A file's walls followed along their arcs give at most this many facades in all; further curved walls keep one
// facade along their chord.
constexpr std::size_t MaxBoogGevelsPerBestand = 100000;
// One curved wall gives at most this many facades.
constexpr std::size_t MaxBoogGevelsPerWand = 512;

// The letters that follow a curved wall's name for its k-th facade (from 0): a to z, then aa, ab, ...
std::string boogLetters(std::size_t k) {
    std::string t;
    for (++k; k > 0; k = (k - 1) / 26)
        t.insert(t.begin(), static_cast<char>('a' + (k - 1) % 26));
    return t;
}

// A point of the world in the placement's own axes (the inverse of IFCNaarWereld).
TIFCcoords inPlaatsing(const TIFCLocalPlacement& pl, const TIFCcoords& p) {
    const TIFCcoords d = IFCcoordsMin(p, pl.WC);
    return {IFCcoordsInproduct(d, pl.dirX), IFCcoordsInproduct(d, pl.dirY), IFCcoordsInproduct(d, pl.dirZ), 0};
}

// The look-ups along curved axes that one conversion may spend on the windows of its curved walls, in segments
// looked at, so that a file of many windows with huge openings in walls of many arcs converts in bounded time.
constexpr long long BoogRaamWerkPerConversie = 50000000;
long long boogRaamWerk = 0;

// The windows in a curved wall as their extents along its axis: the corners of the opening each fills (or its faces'
// points), and each window's own width. The points are looked up along the axis near them only, and what that takes
// counts against the conversion's work; false when that ran out (the wall then keeps its chord).
bool boogRamen(const TIFCObject& o, const TIFCLocalPlacement& pl, const std::vector<int>& ramen,
               std::vector<IfcAsRaam>& uit) {
    uit.clear();
    if (ramen.empty()) return true;
    static IfcAsZoeker zoeker;
    boogRaamWerk -= zoeker.zet(o.AsBoog);
    for (int r : ramen) {
        if (boogRaamWerk <= 0) return false;
        const TIFCObject& raam = IFCObjects[static_cast<std::size_t>(r)];
        double van = 1e300, tot = -1e300;
        const auto neem = [&](const TIFCcoords& p) {
            const double s = zoeker.op(inPlaatsing(pl, p), nullptr, boogRaamWerk);
            van = std::min(van, s);
            tot = std::max(tot, s);
        };
        if (raam.nrOpeningHoeken == 8)
            for (const TIFCcoords& p : raam.OpeningHoeken)
                neem(p);
        else
            for (const auto& lus : raam.OpeningVlakken)
                for (const TIFCcoords& p : lus)
                    neem(p);
        if (std::isfinite(tot - van) && tot >= van)
            uit.push_back({van, tot, std::isfinite(raam.IFCWidth) && raam.IFCWidth > 0.0 ? raam.IFCWidth : 0.0});
    }
    return boogRaamWerk > 0;
}

} // namespace

std::string IfcNaamMetReden(const TIFCObject& o, const std::string& reden) {
    const std::string naam = bestandsnaam(o);
    return (naam.empty() ? "" : naam + " ") + "(" + reden + ")";
}

void VoegIFCGevelToe(ui::StringGrid& gevelgrid, const TVectorj& P, const TVectorj& Q, const std::string& naam,
                     double wanddikte, double hoogte, double hoek) {
    schrijfGevel(gevelgrid, volgendeRij(gevelgrid), P, Q, naam, wanddikte, hoogte, hoek);
}

IfcWandenUitkomst IfcWandenNaarRijen(ui::StringGrid& gevelgrid, ui::StringGrid& brandruimtegrid, bool formvariant) {
    IfcWandenUitkomst uit;
    const auto isWand = [](const TIFCObject& o) { return o.IFCObjectType.find("ifcwall") != std::string_view::npos; };
    boogRaamWerk = BoogRaamWerkPerConversie;
    strookWerk = StrookWerkPerConversie;
    // The model's facade names, looked up through an index, a to z without case as names compare (in either
    // variant: a name free only in its case would twin a facade, which the checks refuse).
    const GevelNaamIndex gevelnamen;
    const auto bezet = [&](const std::string& n) { return gevelnamen.Zoek(n) != 0; };
    // Names given in this run count as taken too, so that two products of one entity number get two names.
    std::unordered_set<std::string> gegeven;
    const auto hoofdletters = [](std::string t) {
        for (char& c : t)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return t;
    };
    const auto noem = [&](TIFCObject& o, int i) {
        std::string naam = "IFC" + std::to_string(o.IFCnr);
        for (int k = 0; (bezet(naam) || gegeven.count(hoofdletters(naam)) != 0) && k < 1000000;)
            naam = "IFC" + std::to_string(i) + "_" + std::to_string(++k);
        o.VeltroGevelNaam = naam;
        gegeven.insert(hoofdletters(naam));
    };

    // The windows of each wall that a window's opening voids, for the chords of curved walls.
    std::unordered_map<int, std::vector<int>> ramenVan;
    for (int i = 1; i <= nrIFCObjects; ++i) {
        const TIFCObject& r = IFCObjects[static_cast<std::size_t>(i)];
        if (r.IFCObjectType == "ifcwindow" && r.IFCWandNr != 0) ramenVan[r.IFCWandNr].push_back(i);
    }
    // A curved wall's facades: names of its own (its name with letters), each name free in the model and in this run;
    // when one is taken, the names of the next free IFC<index>_<k> with letters.
    const auto noemBoog = [&](TIFCObject& o, int i, std::size_t n) {
        const auto vrij = [&](const std::string& basis) {
            for (std::size_t k = 0; k < n; ++k) {
                const std::string naam = basis + boogLetters(k);
                if (bezet(naam) || gegeven.count(hoofdletters(naam)) != 0) return false;
            }
            return true;
        };
        std::string basis = "IFC" + std::to_string(o.IFCnr);
        for (int k = 0; !vrij(basis) && k < 1000000;)
            basis = "IFC" + std::to_string(i) + "_" + std::to_string(++k);
        o.BoogGevels.clear();
        for (std::size_t k = 0; k < n; ++k) {
            o.BoogGevels.push_back(basis + boogLetters(k));
            gegeven.insert(hoofdletters(o.BoogGevels.back()));
        }
        o.VeltroGevelNaam = o.BoogGevels.front();
    };

    // Every conversion starts from the walls as the file gives them, whatever an earlier one derived.
    for (int i = 1; i <= nrIFCObjects; ++i) {
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        if (!isWand(o)) continue;
        if (!IFCHerstelWandMaten(o)) IFCBewaarWandMaten(o);
        o.AsZin = false;
        o.BoogGevels.clear();
        o.BoogPunten.clear();
        o.BoogLinks.clear();
    }

    int rij = volgendeRij(gevelgrid);
    double hoogste = 0.0;
    std::vector<char> geschreven(static_cast<std::size_t>(nrIFCObjects) + 1, 0);
    std::vector<IfcAsRaam> boogramen;
    std::vector<TIFCcoords> boogpunten, booglinks;
    // A curved wall along its arc: one facade per chord, each with the wall's height, base and thickness. False when
    // the file's curved walls used up their facades or the arc gives no chords.
    const auto schrijfBoog = [&](int i, const Wandlijn& w, const TIFCLocalPlacement& pl) {
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(uit.booggevels) >= MaxBoogGevelsPerBestand) return false;
        const std::size_t max =
            std::min(MaxBoogGevelsPerWand, MaxBoogGevelsPerBestand - static_cast<std::size_t>(uit.booggevels));
        const auto it = ramenVan.find(o.IFCnr);
        if (!boogRamen(o, pl, it == ramenVan.end() ? std::vector<int>{} : it->second, boogramen)) {
            o.TeVeelWerk = true;
            return false;
        }
        // How far the faces lie left and right of the axis (half the thickness each when they are not known).
        const double links = o.HeeftVlakken ? o.VlakMax : w.dikte * 500.0;
        const double rechts = o.HeeftVlakken ? -o.VlakMin : w.dikte * 500.0;
        if (!IfcVolgAs(o.AsBoog, boogramen, links, rechts, max, boogpunten, booglinks)) return false;
        const std::size_t n = boogpunten.size() - 1;
        noemBoog(o, i, n);
        o.BoogPunten.clear();
        o.BoogLinks.clear();
        for (std::size_t k = 0; k <= n; ++k) {
            TIFCcoords p = boogpunten[k];
            p.Z = o.AsBegin.Z;
            o.BoogPunten.push_back(IFCNaarWereld(pl, p));
            o.BoogLinks.push_back(IFCNaarOuderAssen(pl, booglinks[k]));
        }
        for (std::size_t k = 0; k < n; ++k)
            schrijfGevel(gevelgrid, rij++, IFCcoordsNaarMeters(o.BoogPunten[k]),
                         IFCcoordsNaarMeters(o.BoogPunten[k + 1]), o.BoogGevels[k], w.dikte, w.hoogte, w.hoek);
        o.WereldBegin = o.BoogPunten.front();
        o.WereldEind = o.BoogPunten.back();
        ++uit.boogwanden;
        uit.booggevels += static_cast<int>(n);
        return true;
    };
    // Why the wall gave no row after all, nullptr when it gave one: its ends or measures lie beyond what the model
    // reads (its row would hold none of them), or it is a curved wall that keeps its chord, and that chord has no
    // length.
    const auto schrijf = [&](int i, const Wandlijn& w, const TIFCLocalPlacement& pl) -> const char* {
        const TVectorj p = IFCcoordsNaarMeters(w.P), q = IFCcoordsNaarMeters(w.Q);
        for (const double v : {p.X, p.Y, p.Z, q.X, q.Y, w.hoogte, w.dikte})
            if (!IsGridgetal(v)) return BuitenBereik;
        TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        o.WereldBegin = w.P;
        o.WereldEind = w.Q;
        o.WereldLinks = w.links;
        o.AsZin = w.asZin;
        o.BoogGevels.clear();
        o.BoogPunten.clear();
        o.BoogLinks.clear();
        if (o.AsBoog.empty() || !schrijfBoog(i, w, pl)) {
            if (!(IFCcoordsLengte(IFCcoordsMin(w.Q, w.P)) >= 1.0)) return "geen lengte";
            schrijfGevel(gevelgrid, rij++, IFCcoordsNaarMeters(w.P), IFCcoordsNaarMeters(w.Q), o.VeltroGevelNaam,
                         w.dikte, w.hoogte, w.hoek);
        }
        hoogste = std::max(hoogste, w.hoogte);
        geschreven[static_cast<std::size_t>(i)] = 1;
        ++uit.gevelrijen;
        if (o.TeVeelWerk || o.KlipBuitenMaat) {
            uit.nietBijgesneden.push_back(o.IFCnr);
            uit.nietBijgesnedenWaarom.push_back(IfcNaamMetReden(o, o.TeVeelWerk ? TeVeelRekenwerk : KlipBuitenGebouw));
        }
        return nullptr;
    };
    const auto plaatsing = [](const TIFCObject& o) { return ZoekIFCLocalPlacement(o.IFCLocalPlacementnr); };
    // A placement whose numbers do not read puts its wall nowhere: such a wall is skipped, not placed at the origin.
    const auto onleesbarePlaats = [](int p) { return IFCLocalPlacements[static_cast<std::size_t>(p)].Onleesbaar; };

    // A plain wall: by its axis when it has an extruded body or no faceted one, else by its faceted body; a faceted
    // body that gives no centre line leaves a wall with an axis to its axis (height and thickness from the body).
    const auto gewoneWand = [&](TIFCObject& o, const TIFCLocalPlacement& pl, Wandlijn& w, std::string& reden) {
        // A curved wall follows its arc, whatever its body.
        if (o.HeeftAs && (o.HeeftExtrusie || o.IFCClosedShellNr == 0 || !o.AsBoog.empty()))
            return rechteWand(o, pl, w, reden);
        reden = GeenWandlichaam;
        if (o.IFCClosedShellNr == 0) return false;
        if (formvariant) return eersteVlakWand(o, pl, w, reden);
        // A faceted body whose plan is a strip that turns is followed along its centre line.
        if (gebogenLichaam(o, pl)) return rechteWand(o, pl, w, reden);
        return gefacetteerdeWand(o, pl, w, reden) || (o.HeeftAs && rechteWand(o, pl, w, reden));
    };
    // A wall that gives no row is listed with its name and the reason: lack of work when its shape was left
    // unread for it and the reason is one that shape gives.
    const auto overslaan = [&](const TIFCObject& o, const std::string& reden) {
        uit.overgeslagen.push_back(o.IFCnr);
        uit.waarom.push_back(IfcNaamMetReden(o, o.TeVeelWerk && vormAfhankelijk(reden) ? TeVeelRekenwerk : reden));
    };
    std::string reden;

    Wandlijn w;
    if (formvariant) {
        for (int i = 1; i <= nrIFCObjects; ++i) {
            TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
            if (!isWand(o)) continue;
            const int p = plaatsing(o);
            if (p == 0 || onleesbarePlaats(p)) {
                overslaan(o, p == 0 ? "geen plaatsing" : OnleesbarePlaats);
                continue;
            }
            noem(o, i);
            const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(p)];
            const bool recht = o.IFCObjectType == "ifcwallstandardcase";
            if (!recht && o.IFCClosedShellNr != 0 && !(o.HeeftAs && o.HeeftExtrusie) && std::isfinite(o.IFCHeight))
                hoogste = std::max(hoogste, o.IFCHeight / 1000.0);
            if (!(recht ? rechteWand(o, pl, w, reden) : gewoneWand(o, pl, w, reden)))
                overslaan(o, reden);
            else if (const char* waarom = schrijf(i, w, pl))
                overslaan(o, waarom);
        }
    } else {
        // Standard-case walls first, then every other product is named and the plain walls are converted.
        for (int i = 1; i <= nrIFCObjects; ++i) {
            TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
            if (o.IFCObjectType != "ifcwallstandardcase") continue;
            const int p = plaatsing(o);
            if (p == 0 || onleesbarePlaats(p)) {
                overslaan(o, p == 0 ? "geen plaatsing" : OnleesbarePlaats);
                continue;
            }
            noem(o, i);
            const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(p)];
            if (!rechteWand(o, pl, w, reden))
                overslaan(o, reden);
            else if (const char* waarom = schrijf(i, w, pl))
                overslaan(o, waarom);
        }
        for (int i = 1; i <= nrIFCObjects; ++i) {
            TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
            if (o.IFCObjectType == "ifcwallstandardcase") continue;
            const int p = plaatsing(o);
            if (p == 0 || onleesbarePlaats(p)) {
                if (isWand(o)) overslaan(o, p == 0 ? "geen plaatsing" : OnleesbarePlaats);
                continue;
            }
            noem(o, i);
            if (o.IFCObjectType != "ifcwall") continue;
            const TIFCLocalPlacement& pl = IFCLocalPlacements[static_cast<std::size_t>(p)];
            if (!gewoneWand(o, pl, w, reden))
                overslaan(o, reden);
            else if (const char* waarom = schrijf(i, w, pl))
                overslaan(o, waarom);
        }
    }
    if (uit.gevelrijen == 0) return uit;

    // The compartment: the first free name IFC1, IFC2, ...; it links the facades written, in table order.
    const NaamOpzoeker opzoeker;
    bool viaAlias = false;
    int k = 1;
    while (opzoeker.Brandruimte("IFC" + std::to_string(k), viaAlias) != 0)
        ++k;
    std::string gekoppeld = " ";
    for (int i = 1; i <= nrIFCObjects; ++i) {
        if (!geschreven[static_cast<std::size_t>(i)]) continue;
        const TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        if (o.BoogGevels.empty()) gekoppeld += " " + o.VeltroGevelNaam;
        for (const std::string& naam : o.BoogGevels)
            gekoppeld += " " + naam;
    }
    const int br = volgendeRij(brandruimtegrid);
    // A full grid grows, keeping one empty row after the new one.
    if (brandruimtegrid.rowCount() < br + 2) brandruimtegrid.setRowCount(br + 2);
    uit.brandruimte = "IFC" + std::to_string(k);
    const std::string cellen[] = {uit.brandruimte,
                                  "1",
                                  "1",
                                  f3(std::min(hoogste, 15.0)),
                                  "nee",
                                  "0.000",
                                  formvariant ? "nee" : "brandruimte",
                                  "60",
                                  "0.000",
                                  "",
                                  gekoppeld};
    for (int c = 0; c < 11; ++c)
        brandruimtegrid.setCell(c + 1, br, cellen[c]);
    invoergewijzigd = true;
    bestandgewijzigd = true;
    return uit;
}

} // namespace qv
