// Floor, ceiling and roof polygons of a compartment, and holes joined into them through bridges.
#include "check/roompolygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "check/activefire.h"
#include "check/corners.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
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

// Plan cross product (X to the right, -Z upwards): positive when v turns counter-clockwise from u.
double Kruis(const TVectorj& u, const TVectorj& v) {
    return u.Z * v.X - u.X * v.Z;
}

// Twice the signed plan area of the outline: positive when it runs counter-clockwise.
double DubbeleOppervlakte(const Tbrandruimte& r) {
    const int n = OmtrekAantal(r);
    double som = 0.0;
    for (int p = 1; p <= n; ++p)
        som += Kruis(r.Posarr[p], r.Posarr[RingNext(p, n)]);
    return som;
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

// The two edges a bridge from outline point i to hole point k inserts: the outline goes from van1 to naar1, round
// the hole, and back from van2 to naar2. The hole is walked against the outline's turning direction (tegen: against
// its stored order), so that the polygon keeps its inside on one side all the way round. One end of each edge is
// moved 1 mm along an edge next to it, on the side that keeps the two edges apart: at the outline the arriving
// copy of point i (towards the previous point) or the leaving one (towards the next), at the hole the copy where
// the walk ends (towards the point walked last) or where it starts (towards the point walked first).
struct Brug {
    int i = 0;
    int k = 0;
    bool tegen = false;
    TVectorj van1, naar1, van2, naar2;
};

// The nudged end must lie within its edge and on the wanted side of the bridge line.
bool Opschuifbaar(const TVectorj& punt, const TVectorj& buur, const TVectorj& richting, double kant) {
    const TVectorj langs = VecSub(buur, punt);
    return kant * Kruis(richting, langs) > 0.0 && std::hypot(langs.X, langs.Z) > 0.001;
}

// The edges of the bridge i-k from b's outline to hole h; false when no nudge keeps them apart.
bool MaakBrug(const Tbrandruimte& b, const Tbrandruimte& h, int i, int k, Brug& brug) {
    const int m = OmtrekAantal(b);
    const int q = OmtrekAantal(h);
    const double omtrek = DubbeleOppervlakte(b);
    const double kant = omtrek < 0.0 ? -1.0 : 1.0; // the side of each edge where the polygon's inside lies
    brug.i = i;
    brug.k = k;
    brug.tegen = (DubbeleOppervlakte(h) < 0.0) == (omtrek < 0.0);
    const TVectorj& O = b.Posarr[i];
    const TVectorj& H = h.Posarr[k];
    const TVectorj d = VecSub(H, O);
    // Going out along van1 -> naar1 the inside lies on the kant side, so the way back must lie on the other side.
    const TVectorj& Ovorige = b.Posarr[RingPrev(i, m)];
    const TVectorj& Ovolgende = b.Posarr[RingNext(i, m)];
    if (Opschuifbaar(O, Ovorige, d, kant)) {
        brug.van1 = NaarToe(O, Ovorige);
        brug.naar2 = O;
    } else if (Opschuifbaar(O, Ovolgende, d, -kant)) {
        brug.van1 = O;
        brug.naar2 = NaarToe(O, Ovolgende);
    } else {
        return false;
    }
    const TVectorj& Hlaatste = h.Posarr[brug.tegen ? RingNext(k, q) : RingPrev(k, q)];
    const TVectorj& Heerste = h.Posarr[brug.tegen ? RingPrev(k, q) : RingNext(k, q)];
    if (Opschuifbaar(H, Hlaatste, d, -kant)) {
        brug.naar1 = H;
        brug.van2 = NaarToe(H, Hlaatste);
    } else if (Opschuifbaar(H, Heerste, d, kant)) {
        brug.naar1 = NaarToe(H, Heerste);
        brug.van2 = H;
    } else {
        return false;
    }
    return true;
}

// Joins hole h into the outline of b along the bridge (see MaakPolygoonMetGaten), using werk as scratch.
void VoegGatIn(Tbrandruimte& b, const Tbrandruimte& h, const Brug& brug, std::vector<TVectorj>& werk) {
    const int m = OmtrekAantal(b);
    const int q = OmtrekAantal(h);
    werk.assign(1, TVectorj{});
    for (int p = 1; p <= brug.i - 1; ++p)
        werk.push_back(b.Posarr[p]);
    werk.push_back(brug.van1);
    werk.push_back(brug.naar1);
    for (int stap = 1; stap < q; ++stap)
        werk.push_back(h.Posarr[brug.tegen ? (brug.k - 1 - stap + q) % q + 1 : (brug.k - 1 + stap) % q + 1]);
    werk.push_back(brug.van2);
    werk.push_back(brug.naar2);
    for (int p = brug.i + 1; p <= m; ++p)
        werk.push_back(b.Posarr[p]);
    b.Posarr.swap(werk);
    b.PosarrNr = m + q + 2;
}

// The bridge from point i of b's outline to point k of hole h, and the two edges it inserts, touch no edge of b's
// outline other than the two that end at i, and no edge of the obstacles other than the two of h itself that end at
// k; the two inserted edges do not touch each other.
bool BrugVrijVan(const Tbrandruimte& b, int gat, int i, int k, const std::vector<int>& obstakels, Brug& brug) {
    const Tbrandruimte* h = BrandruimteBijIndex(gat);
    if (h == nullptr) return false;
    if (i < 1 || i > OmtrekAantal(b) || k < 1 || k > OmtrekAantal(*h)) return false;
    const TVectorj& van = b.Posarr[i];
    const TVectorj& naar = h->Posarr[k];
    if (!MaakBrug(b, *h, i, k, brug)) return false;
    if (SegmentsIntersectInclusive(brug.van1, brug.naar1, brug.van2, brug.naar2)) return false;
    const auto raakt = [&](const Tbrandruimte& r, int skip) {
        return RaaktOmtrek(van, naar, r, skip) || RaaktOmtrek(brug.van1, brug.naar1, r, skip) ||
               RaaktOmtrek(brug.van2, brug.naar2, r, skip);
    };
    if (raakt(b, i)) return false;
    for (int c : obstakels) {
        const Tbrandruimte* obstakel = BrandruimteBijIndex(c);
        if (obstakel != nullptr && raakt(*obstakel, c == gat ? k : 0)) return false;
    }
    return true;
}

// The first pair (i, k) whose bridge is free of the obstacles.
bool ZoekBrugVan(const Tbrandruimte& b, int gat, const std::vector<int>& obstakels, Brug& brug) {
    const Tbrandruimte* h = BrandruimteBijIndex(gat);
    if (h == nullptr) return false;
    const int n = OmtrekAantal(b);
    const int q = OmtrekAantal(*h);
    for (int p = 1; p <= n; ++p)
        for (int r = 1; r <= q; ++r)
            if (BrugVrijVan(b, gat, p, r, obstakels, brug)) return true;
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
    // A ring that does not close bounds no surface: its corners stay for the callers that walk the ring, but there
    // is no polygon to draw, measure or triangulate.
    b->PosarrNr = RingSluit(*b) ? n : 0;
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
        Brug brug;
        if (ZoekBrugVan(*b, h, gaten, brug)) VoegGatIn(*b, *gat, brug, werk);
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
    Brug brug;
    if (!ZoekBrugVan(*b, gat, Obstakels(*b, gat), brug)) return false;
    i = brug.i;
    k = brug.k;
    return true;
}

bool BrugIsVrij(int brandruimte, int gat, int i, int k) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    Brug brug;
    return BrugVrijVan(*b, gat, i, k, Obstakels(*b, gat), brug);
}

} // namespace qv
