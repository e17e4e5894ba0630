// Compartment outlines from the facade ring and their orientation by the sum of the signed turns.
#include "check/outline.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "check/corners.h"
#include "check/queries.h"
#include "check/triangulate.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Corner between ring positions i and next(i) at floor level; verschuif moves both planes inwards.
bool RingHoek(const Tbrandruimte& b, int i, bool verschuif, TVectorj& punt) {
    const int j = RingNext(i, b.nrblokgevels);
    return SnijpuntGevelsMetMarge(RingGevel(b, i), RingGevel(b, j), verschuif, b.nivo, 0.0, verschuif, RingDraai(b, i),
                                  RingDraai(b, j), punt);
}

// Turn at q coming from p and going to r, in (-pi, pi]; a left turn in the plan view is positive.
double Draai(const TVectorj& p, const TVectorj& q, const TVectorj& r) {
    const TVectorj in{q.X - p.X, 0.0, q.Z - p.Z};
    const TVectorj uit{r.X - q.X, 0.0, r.Z - q.Z};
    double m = AngleBetween2Pi(in, uit);
    if (m > std::numbers::pi) m -= 2.0 * std::numbers::pi;
    return m;
}

} // namespace

void MaakPosarr(int brandruimte) {
    Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return;
    const int n = std::max(b->nrblokgevels, 0);
    b->Posarr.assign(n + 1, TVectorj{});
    b->PosarrNr = n;
    for (int i = 1; i <= n; ++i)
        RingHoek(*b, i, true, b->Posarr[i]);
}

void MaakPosarrInUit(int brandruimte) {
    Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return;
    const int n = std::max(b->nrblokgevels, 0);
    b->PosarrOut.assign(n + 1, TVectorj{});
    b->PosarrIn.assign(n + 1, TVectorj{});
    b->PosarrNrOut = n;
    bool gesloten = true;
    for (int i = 1; i <= n; ++i) {
        gesloten = RingHoek(*b, i, false, b->PosarrOut[i]) && gesloten;
        gesloten = RingHoek(*b, i, true, b->PosarrIn[i]) && gesloten;
    }
    b->gesloten = gesloten;
}

bool IsLinksom(int brandruimte) {
    Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    const int n = std::min(b->PosarrNr, static_cast<int>(b->Posarr.size()) - 1);
    bool links = false;
    double som = 0.0;
    for (int i = 1; i <= n; ++i) {
        const int j = RingNext(i, n);
        const int k = RingNext(j, n);
        const double m = Draai(b->Posarr[i], b->Posarr[j], b->Posarr[k]);
        if (m > -1e-12) links = true;
        som += m;
    }
    b->concaaf = links;
    return b->PosarrNr >= 2 && n >= 2 && som >= 0.0;
}

bool IsLinksomPolygoon(int brandruimte) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    const int n = std::min(b->nrblokgevels, static_cast<int>(tesspunten.size()) - 1);
    double som = 0.0;
    for (int i = 1; i <= n - 1; ++i) {
        const int j = RingNext(i, n);
        const int k = RingNext(j, n);
        som += Draai(tesspunten[i], tesspunten[j], tesspunten[k]);
    }
    return som >= 0.0;
}

} // namespace qv
