// Roof openings: the roof-level outline of the surrounding compartment becomes the opening's outline, triangles,
// area, perimeter, upward normal and corner points.
#include "check/roofopenings.h"

#include <algorithm>
#include <string>

#include "check/corners.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/triangulate.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/plangeo.h"
#include "model/vectors.h"

namespace qv {

namespace {

double Driehoeksoppervlak(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    return 0.5 * VecLength(VecCross(VecSub(b, a), VecSub(c, a)));
}

// The outline fields of the roof opening from tesspunten[1..n] and the shared triangle list.
void VulDakopening(TOpening& o, int n) {
    // The list may be empty (a triangulation that was skipped); only the triangles it holds are copied.
    const int drie = std::max(0, std::min(nrdriehoeken, static_cast<int>(driehoeken.size()) - 1));
    if (static_cast<int>(o.Triangle.size()) < drie + 1) o.Triangle.resize(drie + 1);
    for (int t = 1; t <= drie; ++t)
        o.Triangle[t] = driehoeken[t];
    if (static_cast<int>(o.posarr.size()) < n + 2) o.posarr.resize(n + 2);
    std::copy(tesspunten.begin() + 1, tesspunten.begin() + 1 + n, o.posarr.begin() + 1);
    o.normaal = {0.0, 1.0, 0.0};
    o.nrTriangle = drie;
    o.AantalGevels = n;
    o.rLO = tesspunten[n];
    o.rRO = tesspunten[1];
    o.rLB = VecAdd(o.rLO, VecCross(o.normaal, VecSub(o.rRO, o.rLO)));
    o.LO = o.rLO;
    o.RO = o.rRO;
    o.LB = o.rLB;
    double oppervlak = 1e-12;
    for (int t = 1; t <= drie; ++t) {
        const Tdrieindex& d = driehoeken[t];
        oppervlak += Driehoeksoppervlak(tesspunten[d.p1], tesspunten[d.p2], tesspunten[d.p3]);
    }
    double omtrek = 1e-12;
    for (int i = 1; i <= n; ++i)
        omtrek += Distance(tesspunten[RingNext(i, n)], tesspunten[i]);
    o.dakoppervlak = oppervlak;
    o.dakomtrek = omtrek;
}

} // namespace

void MaakDakopeningen(int opening) {
    if (!GeldigeIndex(opening, nropeningen, openingen)) return;
    const int bi = openingen[opening].DakopeningB_index;
    if (!GeldigeIndex(bi, nrbrandruimten, brandruimtes)) return;
    {
        // The outline alone: the same whatever fire the 3D view chose.
        const BouwZonderBrand zonderbrand;
        MaakBrandruimteGeometrie(bi, false);
    }

    TOpening& o = openingen[opening];
    const Tbrandruimte& b = brandruimtes[bi];
    const int n = std::max(0, std::min(b.nrblokgevels, std::min(static_cast<int>(b.blokgevels.size()) - 1,
                                                                static_cast<int>(b.wanden.size()) - 1)));
    const std::string vorm = "Dakopening " + o.name + "wordt gevormd door  " + b.naam;
    if (n < 3) {
        // Fewer than three facades enclose nothing: the opening gets no outline and does not burn.
        AddFoutRecord(vorm + " maar die bevat niet voldoende gevels ; koppel (extra) gevels aan in kolom " + aanhaling +
                          "gekoppelde gevels" + aanhaling,
                      0, 0, 0, 0, 0, 0, bi, 0);
        ernstbuitennorm = true;
        o.brandend = false;
        o.nrTriangle = 0;
        o.AantalGevels = 0;
        o.dakoppervlak = 0.0;
        o.dakomtrek = 0.0;
        return;
    }
    tesspunten.assign(2 * n + 4, TVectorj{});
    const double y = b.nivo + b.bH + b.plafond;
    for (int i = 1; i <= n; ++i) {
        const int j = RingNext(i, n);
        const Tgevel& A = RingGevel(b, i);
        const Tgevel& B = RingGevel(b, j);
        SnijpuntGevels(A, B, true, y, true, RingDraai(b, i), RingDraai(b, j), tesspunten[i]);
        bool endA = false, endB = false;
        if (!SegmentsShareEndpoint(A.a, A.b, B.a, B.b, endA, endB)) {
            AddFoutRecord(vorm + " maar de gevels sluiten niet op elkaar aan", 0, 0, 0, 0, RingGevelIndex(b, i),
                          RingGevelIndex(b, j), bi, 0);
            ernstbuitennorm = true;
            o.brandend = false;
        }
    }

    nrdriehoeken = 0;
    tesselok = true;
    if (!ernstfout) {
        // A failed triangulation shows in the triangle count and in tesselok.
        TesselleerVeilig(n);
        if (nrdriehoeken != n - 2) {
            AddFoutRecord(vorm + " maar geometrie is te complex. Probeer geometrie te vereenvoudigen", 0, 0, 0, 0, 0, 0,
                          bi, 0);
            ernstbuitennorm = true;
        }
    }
    if (tesselok) VulDakopening(o, n);
}

} // namespace qv
