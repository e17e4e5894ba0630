// Areas and effective depth: triangle areas of the ceiling and floor polygons, the walls' corner points, and the
// floor sampled on a grid per triangle with each point's plan distance to the nearest flaming wall opening.
#include "check/areadepth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "check/burningopenings.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/plangeo.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Sample points requested for the whole floor, and at least per triangle.
constexpr double puntenPerVloer = 150000.0;
constexpr int minPuntenPerDriehoek = 1000;

// A segment S1-S2 of the plan and the direction D along which points are carried onto it, prepared for the many
// sample points: the foot of the line through P along D, clamped to the segment, as RaySegmentParam2D finds it.
struct Rand {
    double x1 = 0.0, z1 = 0.0; // S1
    double dx = 0.0, dz = 0.0; // S2 - S1
    double rx = 0.0, rz = 0.0; // D
    double noemer = 0.0;       // D.X * dz - D.Z * dx
    // 0: the general crossing; 1: D along Z, the parameter from X alone; -1 and 2: no crossing, the foot is S1
    // (parameter -1) or S2 (parameter 999).
    int soort = 0;
};

Rand MaakRand(const TVectorj& S1, const TVectorj& S2, const TVectorj& D) {
    Rand r;
    r.x1 = S1.X;
    r.z1 = S1.Z;
    r.dx = S2.X - S1.X;
    r.dz = S2.Z - S1.Z;
    r.rx = D.X;
    r.rz = D.Z;
    if (D.X != 0.0) {
        r.noemer = D.X * r.dz - D.Z * r.dx;
        r.soort = r.noemer == 0.0 ? 2 : 0;
    } else {
        r.soort = r.dx == 0.0 ? -1 : 1;
    }
    return r;
}

// Plan distance from (px, pz) to its foot on the segment.
inline double Afstand(const Rand& r, double px, double pz) {
    double t = 0.0;
    switch (r.soort) {
    case 0:
        t = (r.rx * (pz - r.z1) - r.rz * (px - r.x1)) / r.noemer;
        break;
    case 1:
        t = (px - r.x1) / r.dx;
        break;
    case 2:
        t = 999.0;
        break;
    default:
        t = -1.0;
        break;
    }
    double fx = r.x1;
    double fz = r.z1;
    if (t > 1.0) {
        fx += r.dx;
        fz += r.dz;
    } else if (!(t < 0.0)) {
        fx += t * r.dx;
        fz += t * r.dz;
    }
    const double ax = px - fx;
    const double az = pz - fz;
    return std::sqrt(ax * ax + az * az);
}

// One flaming wall opening as the distance search reads it.
struct Kandidaat {
    TVectorj LO, RO, LB, RB; // plan corners
    Rand onder;              // bottom edge, along the horizontal normal
    Rand boven;              // top edge, along the horizontal normal
    Rand links;              // LO-LB, along the opening
    Rand rechts;             // RO-RB, along the opening
    // The bottom edge lies within this distance of LO and of RO along each axis (its width, at least the edge).
    double marge = 0.0;
    // On a tilted facade and not a dormer: its top edge and sides count too, and its plan footprint is distance 0.
    bool gekanteld = false;
};

// Scratch list of the flaming wall openings; keeps its capacity from call to call.
thread_local std::vector<Kandidaat> kandidaten;

TVectorj Plan(TVectorj p) {
    p.Y = 0.0;
    return p;
}

void VulKandidaten() {
    kandidaten.clear();
    const int aantal = std::min(nrbrandendeopeningen, static_cast<int>(brandendeopeningen.size()) - 1);
    for (int j = 1; j <= aantal; ++j) {
        const int k = brandendeopeningen[j];
        if (!GeldigeIndex(k, nropeningen, openingen)) continue;
        const TOpening& o = openingen[k];
        if (o.dakopening || !o.flaming) continue;
        const bool gevelGekanteld =
            o.g_index >= 1 && o.g_index < static_cast<int>(gevels.size()) && gevels[o.g_index].alfa > 1e-12;
        const TVectorj langs = VecNormalize(o.v_rechts);
        Kandidaat c;
        c.LO = Plan(o.LO);
        c.RO = Plan(o.RO);
        c.LB = Plan(o.LB);
        c.RB = Plan(o.RB);
        c.onder = MaakRand(c.LO, c.RO, o.normaalHor);
        c.boven = MaakRand(c.LB, c.RB, o.normaalHor);
        c.links = MaakRand(c.LO, c.LB, langs);
        c.rechts = MaakRand(c.RO, c.RB, langs);
        c.marge = std::max(o.breed, DistancePlan(o.LO, o.RO));
        c.gekanteld = gevelGekanteld && !o.dakkapel;
        kandidaten.push_back(c);
    }
}

double OnderrandAfstand(const TVectorj& P, const Kandidaat& c) {
    return Afstand(c.onder, P.X, P.Z);
}

// Editions from 2020: nearest bottom edge, warm-started from the opening nearest to the previous point. An opening
// whose bottom edge lies beyond the current best distance along both axes cannot be nearer and is not measured.
double Nabij2020(const TVectorj& P, int& bestidx) {
    double best = OnderrandAfstand(P, kandidaten[bestidx]);
    double nearest = 9999.0;
    double value = 0.0;
    const int n = static_cast<int>(kandidaten.size());
    for (int j = 0; j < n; ++j) {
        const Kandidaat& c = kandidaten[j];
        const double m = best + c.marge;
        const bool ver = (std::abs(P.X - c.LO.X) > m && std::abs(P.Z - c.LO.Z) > m) ||
                         (std::abs(P.X - c.RO.X) > m && std::abs(P.Z - c.RO.Z) > m);
        double d = best;
        if (!ver) {
            d = OnderrandAfstand(P, c);
            if (d < best) {
                best = d;
                bestidx = j;
            }
        }
        if (d < nearest) {
            nearest = d;
            value = d;
        }
    }
    return value;
}

// Earlier editions: every opening measured; on a tilted facade also its top edge and sides, and 0 under it.
double NabijVoor2020(const TVectorj& P) {
    double nearest = 9999.0;
    double value = 0.0;
    for (const Kandidaat& c : kandidaten) {
        double d = 0.0;
        if (!(c.gekanteld &&
              (PointInTriangle2DStrict(c.LO, c.RO, c.RB, P) || PointInTriangle2DStrict(c.RB, c.LB, c.LO, P)))) {
            d = std::min(999999.0, OnderrandAfstand(P, c));
            if (c.gekanteld) {
                d = std::min(d, Afstand(c.boven, P.X, P.Z));
                d = std::min(d, Afstand(c.links, P.X, P.Z));
                d = std::min(d, Afstand(c.rechts, P.X, P.Z));
            }
        }
        if (d < nearest) {
            nearest = d;
            value = d;
        }
    }
    return value;
}

// Mean nearest distance over the sample grid of triangle A, B, C (kandidaten filled).
double Gemiddelde(const TVectorj& A, const TVectorj& B, const TVectorj& C, int k) {
    const TVectorj AB = VecSub(B, A);
    const TVectorj AC = VecSub(C, A);
    const double lAB = VecLength(AB);
    const double lAC = VecLength(AC);
    if (!std::isfinite(lAB) || !std::isfinite(lAC) || !(lAB + lAC > 1e-12) || k < 1) return 0.0;
    const int ni = static_cast<int>(std::floor(std::sqrt(k * lAB / (lAB + lAC))));
    const int nj = static_cast<int>(std::floor(std::sqrt(k * lAC / (lAB + lAC))));
    totaalpunten += ni * nj;
    const TVectorj u1 = VecNormalize(AB);
    const TVectorj u2 = VecNormalize(AC);
    const bool vanaf2020 = rekenopties.jaartal >= 2020;
    // The warm start: the first flaming wall opening, then the one nearest to the previous point.
    int bestidx = 0;
    double som = 0.0;
    int aantal = 0;
    for (int i = 1; i <= ni; ++i) {
        const double s = (i - 0.5) / ni;
        const TVectorj rij = VecAdd(A, VecScale(u1, s * lAB));
        for (int j = 1; j <= nj; ++j) {
            const double r = (j - 0.5) / nj;
            if (!(1.0 - s > r)) break; // the rest of the row lies outside the triangle
            const TVectorj P = Plan(VecAdd(rij, VecScale(u2, r * lAC)));
            ++aantal;
            if (kandidaten.empty()) continue;
            som += vanaf2020 ? Nabij2020(P, bestidx) : NabijVoor2020(P);
        }
    }
    return aantal >= 2 ? som / aantal : 0.0;
}

double DriehoekOpp(const TVectorj& A, const TVectorj& B, const TVectorj& C) {
    return 0.5 * Distance(C, A) * Distance(B, A) * SinAngleAtVertex(A, B, C);
}

// The triangle t of the shared triangulation; false when a corner index lies outside the polygon.
bool Driehoek(int t, TVectorj& A, TVectorj& B, TVectorj& C) {
    const Tdrieindex& d = driehoeken[t];
    const int n = static_cast<int>(tesspunten.size());
    if (d.p1 < 0 || d.p2 < 0 || d.p3 < 0 || d.p1 >= n || d.p2 >= n || d.p3 >= n) return false;
    A = tesspunten[d.p1];
    B = tesspunten[d.p2];
    C = tesspunten[d.p3];
    return true;
}

int AantalDriehoeken() {
    return std::min(nrdriehoeken, static_cast<int>(driehoeken.size()) - 1);
}

// Sum of the triangle areas, from 1e-12 so that it can divide; triangles without a finite area count 0.
double VlakOppervlak() {
    double som = 1e-12;
    TVectorj A, B, C;
    for (int t = 1; t <= AantalDriehoeken(); ++t) {
        if (!Driehoek(t, A, B, C)) continue;
        const double a = DriehoekOpp(A, B, C);
        if (std::isfinite(a)) som += a;
    }
    return som;
}

// Inner polygon of the kind (both facade planes moved inwards), triangulated; a triangle count that does not fit
// the outline is recorded.
void BouwEnTrianguleer(int b, const std::string& soort) {
    MaakVlakPolygoon(b, true, true, soort);
    nrdriehoeken = 0;
    tesselok = true;
    const Tbrandruimte& r = brandruimtes[b];
    TesselleerVeilig(r.PosarrNr);
    if (nrdriehoeken != r.PosarrNr - 2) {
        AddFoutRecord("Geometrie van ruimte " + r.naam + " is te complex. Probeer geometrie te vereenvoudigen", 0, 0, 0,
                      0, 0, 0, b, 0);
        ernstbuitennorm = true;
    }
}

void AppendInt(std::string& tekst, int waarde) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, waarde);
    tekst.append(buf, res.ptr);
}

void LogTekst(const std::string& naam, std::string_view tekst) {
    rekenlog.assign(naam);
    rekenlog.append(tekst);
}

void LogDriehoek(const std::string& naam, int t) {
    LogTekst(naam, " drh: ");
    AppendInt(rekenlog, t);
    rekenlog.append(" punten: ");
    AppendInt(rekenlog, totaalpunten);
}

int OmtrekPunten(const Tbrandruimte& r) {
    return std::max(0, std::min(r.PosarrNr, static_cast<int>(r.Posarr.size()) - 1));
}

// Area-weighted sum of the mean distances over the floor triangles (shared triangulation) of floor area O.
double AfstandSom(const std::string& naam, double O) {
    totaalpunten = 0;
    VulKandidaten();
    double N = 0.0;
    TVectorj A, B, C;
    for (int t = 1; t <= AantalDriehoeken(); ++t) {
        if (!Driehoek(t, A, B, C)) continue;
        const double a = DriehoekOpp(A, B, C);
        if (!std::isfinite(a)) continue;
        const double k = std::floor(puntenPerVloer * a / O);
        const int punten =
            k <= minPuntenPerDriehoek ? minPuntenPerDriehoek : static_cast<int>(std::min(k, puntenPerVloer));
        LogDriehoek(naam, t);
        N += a * Gemiddelde(A, B, C, punten);
    }
    return N;
}

} // namespace

bool BerekenOppervlakEnDiepte(int brandruimte, bool alleendiepte) {
    if (!GeldigeBrandruimte(brandruimte)) return false;
    const int b = brandruimte;
    if (!RingSluit(b)) {
        // A ring that does not close bounds no floor and no ceiling: nothing to measure, no depth.
        Tbrandruimte& r = brandruimtes[b];
        if (!alleendiepte) {
            r.PlafondOpp = 0.0;
            r.opp_eff = 0.0;
            r.omtrek = 0.0;
        }
        r.ActieveDakopeningen = false;
        r.cdiepte = 0.0;
        return false;
    }

    BouwEnTrianguleer(b, "plafond");
    Tbrandruimte& r = brandruimtes[b];
    int n = OmtrekPunten(r);
    if (static_cast<int>(r.wanden.size()) < n + 1) r.wanden.resize(n + 1);
    for (int i = 1; i <= n; ++i) {
        const int p = RingPrev(i, n);
        r.wanden[p].d = r.Posarr[p];
        r.wanden[i].c = r.Posarr[p];
    }
    LogTekst(r.naam, " driehoeken uitrekenen");
    const double plafond = VlakOppervlak();
    if (!alleendiepte) r.PlafondOpp = plafond;

    BouwEnTrianguleer(b, "vloer");
    n = OmtrekPunten(r);
    r.wanden.resize(n + 1);
    double omtrek = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int p = RingPrev(i, n);
        omtrek += Distance(r.Posarr[i], r.Posarr[p]);
        r.wanden[p].b = r.Posarr[p];
        r.wanden[i].a = r.Posarr[p];
    }
    if (!alleendiepte) r.omtrek = omtrek - r.aftreklengte;
    LogTekst(r.naam, " driehoeken uitrekenen");
    const double O = VlakOppervlak();
    if (!alleendiepte) r.opp_eff = O;

    if (O < geenvloeroppervlak) {
        // Nothing to measure: no depth, so that the caller reports the compartment.
        r.ActieveDakopeningen = false;
        r.cdiepte = 0.0;
        return false;
    }
    double N = r.soort == "industrie" ? std::sqrt(O) : AfstandSom(r.naam, O);
    if (N < 1e-12) {
        r.ActieveDakopeningen = AantalOpenDakopeningen() >= 1;
        if (r.ActieveDakopeningen) N = O;
    }
    r.cdiepte = (rekenopties.Lawmodel ? 2.0 : 4.0) * N / O;
    return r.cdiepte >= 0.01;
}

double BerekenWandOppervlak(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) return 0.0;
    const Tbrandruimte& r = brandruimtes[brandruimte];
    // The wall corners of an open ring would be those of an earlier measurement.
    if (!RingSluit(r)) return 0.0;
    const int n = std::min(OmtrekPunten(r), static_cast<int>(r.wanden.size()) - 1);
    double som = 0.0;
    for (int i = 1; i <= n; ++i) {
        const TWand& w = r.wanden[i];
        if (IsDubbeleBlokgevel(w.gevelnr, brandruimte)) continue;
        som += DriehoekOpp(w.a, w.b, w.c) + DriehoekOpp(w.b, w.d, w.c);
    }
    return som;
}

double GemiddeldeAfstand(const TVectorj& A, const TVectorj& B, const TVectorj& C, int k) {
    VulKandidaten();
    return Gemiddelde(A, B, C, k);
}

} // namespace qv
