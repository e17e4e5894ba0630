// Floor, ceiling and roof polygons of a compartment, and holes joined into them through bridges.
#include "check/roompolygons.h"

#include <algorithm>
#include <vector>

#include "calc/activefire.h"
#include "check/corners.h"
#include "check/queries.h"
#include "check/triangulate.h"
#include "model/declaratie.h"
#include "model/plangeo.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Points of an outline that can be read: PosarrNr, never past the stored points.
int OmtrekAantal(const Tbrandruimte& b) {
    return std::max(0, std::min(b.PosarrNr, static_cast<int>(b.Posarr.size()) - 1));
}

// p moved 0.001 towards q.
TVectorj NaarToe(const TVectorj& p, const TVectorj& q) {
    return VecAdd(p, VecScale(VecNormalize(VecSub(q, p)), 0.001));
}

// The segment p-q touches an edge m -> next(m) of the outline, other than the two edges that end at point skip
// (0: none skipped).
bool RaaktOmtrek(const TVectorj& p, const TVectorj& q, const Tbrandruimte& r, int skip) {
    const int n = OmtrekAantal(r);
    for (int m = 1; m <= n; ++m) {
        if (skip > 0 && (m == skip || RingNext(m, n) == skip)) continue;
        if (SegmentsIntersectInclusive(p, q, r.Posarr[m], r.Posarr[RingNext(m, n)])) return true;
    }
    return false;
}

// Joins hole h into the outline of b at the bridge i-k (see MaakPolygoonMetGaten), using werk as scratch.
void VoegGatIn(Tbrandruimte& b, const Tbrandruimte& h, int i, int k, std::vector<TVectorj>& werk) {
    const int m = OmtrekAantal(b);
    const int q = OmtrekAantal(h);
    werk.assign(1, TVectorj{});
    for (int p = 1; p <= i - 1; ++p)
        werk.push_back(b.Posarr[p]);
    werk.push_back(NaarToe(b.Posarr[i], b.Posarr[RingPrev(i, m)]));
    for (int stap = 0; stap < q; ++stap)
        werk.push_back(h.Posarr[(k - 1 + stap) % q + 1]);
    werk.push_back(NaarToe(h.Posarr[k], h.Posarr[RingPrev(k, q)]));
    for (int p = i; p <= m; ++p)
        werk.push_back(b.Posarr[p]);
    b.Posarr.swap(werk);
    b.PosarrNr = m + q + 2;
}

// The bridge from point i of b's outline to point k of hole h touches no edge of b's outline other than the two
// that end at i, and no edge of the obstacles other than the two of h itself that end at k.
bool BrugVrijVan(const Tbrandruimte& b, int gat, int i, int k, const std::vector<int>& obstakels) {
    const Tbrandruimte* h = BrandruimteBijIndex(gat);
    if (h == nullptr) return false;
    if (i < 1 || i > OmtrekAantal(b) || k < 1 || k > OmtrekAantal(*h)) return false;
    const TVectorj& van = b.Posarr[i];
    const TVectorj& naar = h->Posarr[k];
    if (RaaktOmtrek(van, naar, b, i)) return false;
    for (int c : obstakels) {
        const Tbrandruimte* obstakel = BrandruimteBijIndex(c);
        if (obstakel != nullptr && RaaktOmtrek(van, naar, *obstakel, c == gat ? k : 0)) return false;
    }
    return true;
}

// The first pair (i, k) whose bridge is free of the obstacles.
bool ZoekBrugVan(const Tbrandruimte& b, int gat, const std::vector<int>& obstakels, int& i, int& k) {
    const Tbrandruimte* h = BrandruimteBijIndex(gat);
    if (h == nullptr) return false;
    const int n = OmtrekAantal(b);
    const int q = OmtrekAantal(*h);
    for (int p = 1; p <= n; ++p) {
        for (int r = 1; r <= q; ++r) {
            if (BrugVrijVan(b, gat, p, r, obstakels)) {
                i = p;
                k = r;
                return true;
            }
        }
    }
    return false;
}

// The winter gardens of b, and the hole itself when it is not one of them (a vide): a bridge must not cross the
// hole it leads to.
std::vector<int> Obstakels(const Tbrandruimte& b, int gat) {
    std::vector<int> obstakels;
    for (int w = 1; w <= b.nrWintertuinen && w < static_cast<int>(b.wintertuinen.size()); ++w)
        obstakels.push_back(b.wintertuinen[w]);
    if (std::find(obstakels.begin(), obstakels.end(), gat) == obstakels.end()) obstakels.push_back(gat);
    return obstakels;
}

} // namespace

void MaakVlakPolygoon(int brandruimte, bool verschuifA, bool verschuifB, const std::string& soort) {
    Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return;
    const int n = std::max(b->nrblokgevels, 0);
    double y = b->nivo;
    double marge = 0.0;
    if (soort == "plafond") {
        y = b->nivo + b->bH;
    } else if (soort == "laagplafond") {
        y = b->nivo + b->bH - 0.02;
        marge = 0.0001;
    } else if (soort == "dak") {
        y = b->nivo + b->bH + b->plafond;
        marge = 0.0001;
    }
    tesspunten.assign(2 * n + 4, TVectorj{});
    for (int i = 1; i <= n; ++i) {
        const int j = RingNext(i, n);
        SnijpuntGevelsMetMarge(RingGevel(*b, i), RingGevel(*b, j), verschuifA, y, marge, verschuifB, RingDraai(*b, i),
                               RingDraai(*b, j), tesspunten[i]);
    }
    for (int i = 1; i <= n; ++i) {
        const int g = RingGevelIndex(*b, i);
        if (g > 0) gevels[g].bnormaal = RingDraai(*b, i) ? VecScale(gevels[g].normaal, -1.0) : gevels[g].normaal;
        const int volgende = RingGevelIndex(*b, RingNext(i, n));
        if (volgende > 0 && IsDubbeleBlokgevel(volgende, brandruimte)) {
            tesspunten[i] = NaarToe(tesspunten[i], tesspunten[RingPrev(i, n)]);
            gevels[volgende].dubbel = true;
        }
    }
    b->Posarr.assign(tesspunten.begin(), tesspunten.begin() + n + 1);
    b->PosarrNr = n;
}

void MaakPolygoonMetGaten(int brandruimte, int andere, bool vloer) {
    Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return;
    double y = vloer ? b->nivo : b->nivo + b->bH;
    if (andere == 0) y -= 0.02;

    std::vector<int> gaten;
    for (int w = 1; w <= b->nrWintertuinen && w < static_cast<int>(b->wintertuinen.size()); ++w)
        gaten.push_back(b->wintertuinen[w]);
    if (const Tbrandruimte* a = andere > 0 ? BrandruimteBijIndex(andere) : nullptr) {
        const double niveau = vloer ? b->nivo : b->nivo + b->bH + b->plafond;
        for (int v = 1; v <= a->nrVides && v < static_cast<int>(a->vides.size()); ++v)
            if (NivoBinnenBrandruimte(a->vides[v], niveau)) gaten.push_back(a->vides[v]);
    }

    std::size_t ruimte = OmtrekAantal(*b) + 1;
    for (int h : gaten)
        if (const Tbrandruimte* gat = BrandruimteBijIndex(h)) ruimte += OmtrekAantal(*gat) + 2;
    std::vector<TVectorj> werk;
    werk.reserve(ruimte);
    b->Posarr.reserve(ruimte);

    // Every hole, joined or still to join, is an obstacle to the bridges: a bridge that crossed a vide would fold
    // the polygon over itself.
    for (int h : gaten) {
        const Tbrandruimte* gat = BrandruimteBijIndex(h);
        if (gat == nullptr || h == brandruimte) continue;
        int i = 0;
        int k = 0;
        if (ZoekBrugVan(*b, h, gaten, i, k)) VoegGatIn(*b, *gat, i, k, werk);
    }

    const int n = OmtrekAantal(*b);
    tesspunten.assign(std::max<std::size_t>(ruimte, n + 1), TVectorj{});
    for (int p = 1; p <= n; ++p) {
        b->Posarr[p].Y = y;
        tesspunten[p] = b->Posarr[p];
    }
}

bool ZoekBrug(int brandruimte, int gat, int& i, int& k) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    return ZoekBrugVan(*b, gat, Obstakels(*b, gat), i, k);
}

bool BrugIsVrij(int brandruimte, int gat, int i, int k) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    return BrugVrijVan(*b, gat, i, k, Obstakels(*b, gat));
}

} // namespace qv
