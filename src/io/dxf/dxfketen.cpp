// The facades of one plan polyline, with pieces shorter than a facade joined to their neighbours.
#include "io/dxf/dxfketen.h"

#include "model/vectors.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// How many corners back the end of a chain may reach to take in a short last piece, and how many corners of a
// closed polyline are tried as its start.
constexpr std::size_t MaxTerugKeten = 8;
constexpr std::size_t MaxStartKeten = 4;

// The points of a closed polyline counted on past its end, so that a chain from corner s runs to s + n.
struct KetenPunten {
    const std::vector<punt>& p;
    const punt& operator[](std::size_t i) const { return p[i % p.size()]; }
};

// True when one facade from c to e can take the place of the corners between them: it is wide enough and each of
// those corners lies within the minimum of it.
bool VervangtHoeken(const KetenPunten& p, std::size_t c, std::size_t e, double min) {
    if (!GevelBreedGenoeg(DxfGevelBreedte(p[c], p[e]), min)) return false;
    for (std::size_t k = c + 1; k < e; ++k)
        if (!(DxfAfstandTotSegment(p[k], p[c], p[e]) <= min)) return false;
    return true;
}

// The chain from corner a towards corner e: the next corner kept is the first at least the minimum from the last
// one kept, so each corner passed over lies within the minimum of the corner kept before it. The chain may stop
// short of e when its last pieces are short.
std::vector<std::size_t> VooruitKeten(const KetenPunten& p, std::size_t a, std::size_t e, double min) {
    std::vector<std::size_t> k{a};
    for (std::size_t j = a + 1; j <= e; ++j)
        if (GevelBreedGenoeg(DxfGevelBreedte(p[k.back()], p[j]), min)) k.push_back(j);
    return k;
}

// Ends the chain at e: when its last pieces are short, the last facade is extended to e in place of the corner(s)
// before it, reaching back no further than needed. False when no such facade fits.
bool EindKeten(const KetenPunten& p, std::vector<std::size_t>& k, std::size_t e, double min) {
    if (k.back() == e) return true;
    for (std::size_t r = k.size() - 1, n = 0; r >= 1 && n < MaxTerugKeten; --r, ++n) {
        if (VervangtHoeken(p, k[r - 1], e, min)) {
            k.resize(r);
            k.push_back(e);
            return true;
        }
    }
    return false;
}

// A closed chain starting at corner s, or none: a short last piece is joined to the first, or else to the one
// before it.
bool GeslotenKeten(const KetenPunten& p, std::size_t s, double min, std::vector<std::size_t>& uit) {
    const std::size_t n = p.p.size();
    std::vector<std::size_t> k = VooruitKeten(p, s, s + n, min);
    if (k.back() != s + n && k.size() >= 3 && VervangtHoeken(p, k.back(), k[1] + n, min)) {
        // The facade from the last corner kept runs on past the start to the second corner kept; it comes first,
        // in the place of the first piece.
        uit.assign(1, k.back());
        uit.insert(uit.end(), k.begin() + 1, k.end() - 1);
    } else if (EindKeten(p, k, s + n, min) && k.size() >= 3) {
        uit.assign(k.begin(), k.end() - 1);
    } else {
        return false;
    }
    for (std::size_t& i : uit)
        i %= n;
    return true;
}

} // namespace

double DxfGevelBreedte(const punt& a, const punt& b) {
    return Distance(TVectorj{a.x, 0.0, -a.y}, TVectorj{b.x, 0.0, -b.y});
}

double DxfAfstandTotSegment(const punt& p, const punt& a, const punt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

DxfKeten DxfMaakKeten(const std::vector<punt>& punten, bool gesloten, double minBreedte) {
    DxfKeten keten;
    keten.gesloten = gesloten;
    if (punten.size() < 2) return keten;
    const KetenPunten p{punten};
    if (!gesloten) {
        std::vector<std::size_t> k = VooruitKeten(p, 0, punten.size() - 1, minBreedte);
        // When no facade can take in a short last piece, the chain ends at its last corner kept: the corners
        // after it lie within the minimum of it.
        EindKeten(p, k, punten.size() - 1, minBreedte);
        if (k.size() >= 2) keten.hoeken = std::move(k);
        return keten;
    }
    // Start at the first point; when that cannot close, at one of the next corners kept.
    std::vector<std::size_t> starts{0};
    const std::vector<std::size_t> eerste = VooruitKeten(p, 0, punten.size(), minBreedte);
    for (std::size_t i = 1; i < eerste.size() && starts.size() < MaxStartKeten; ++i)
        if (eerste[i] < punten.size()) starts.push_back(eerste[i]);
    for (std::size_t s : starts)
        if (GeslotenKeten(p, s, minBreedte, keten.hoeken)) return keten;
    keten.hoeken.clear();
    return keten;
}

} // namespace qv
