// The arcs of bulged polyline segments followed by chords.
#include "io/dxf/dxfbogen.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double PiBoog = 3.14159265358979323846;

// The arc of one bulged segment from `a` to `b` in the polyline's own plane.
struct VlakBoog {
    punt a;
    double koorde = 0.0;   // length of the chord a-b
    double richting = 0.0; // angle of the chord a-b
    double zwaai = 0.0;    // signed angle of the arc, counter-clockwise positive
    double straal = 0.0;
};

// False when the segment is straight: no bulge, a bulge of no number, no length, or a radius beyond the coordinates
// a drawing may hold (an arc that flat is a straight line at any scale the imports read).
bool boogVanSegment(const punt& a, const punt& b, double bulge, VlakBoog& boog) {
    if (!std::isfinite(bulge) || std::abs(bulge) <= DxfMinBulge) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double c = std::hypot(dx, dy);
    if (!(c > 0.0) || !std::isfinite(c)) return false;
    boog.a = a;
    boog.koorde = c;
    boog.richting = std::atan2(dy, dx);
    boog.zwaai = 4.0 * std::atan(bulge);
    boog.straal = c / (2.0 * std::abs(std::sin(boog.zwaai / 2.0)));
    return std::isfinite(boog.straal) && boog.straal <= MaxDxfCoordinaat;
}

// The point of the arc `hoek` (signed as the arc) from its start. Taken along the chord from the start, not from the
// centre, which lies far away on a flat arc.
punt boogPunt(const VlakBoog& boog, double hoek) {
    const double lengte = boog.koorde * std::sin(hoek / 2.0) / std::sin(boog.zwaai / 2.0);
    const double r = boog.richting - boog.zwaai / 2.0 + hoek / 2.0;
    return punt{boog.a.x + lengte * std::cos(r), boog.a.y + lengte * std::sin(r), boog.a.z};
}

// The number of equal chords that follow the arc within the limits.
int aantalKoorden(const VlakBoog& boog, double maxAfwijking, double minKoorde) {
    const double zwaai = std::abs(boog.zwaai);
    double n = std::ceil(zwaai / (DxfMaxBoogHoek * PiBoog / 180.0) - 1e-9);
    // A chord spanning the angle d lies at most 2 r sin^2(d / 4) from its arc.
    if (!(maxAfwijking >= 2.0 * boog.straal)) {
        const double d = maxAfwijking > 0.0 ? 4.0 * std::asin(std::sqrt(maxAfwijking / (2.0 * boog.straal))) : 0.0;
        n = d > 0.0 ? std::max(n, std::ceil(zwaai / d - 1e-9)) : DxfMaxBoogKoorden;
    }
    int k = static_cast<int>(std::clamp(n, 1.0, static_cast<double>(DxfMaxBoogKoorden)));
    const auto koorde = [&](int m) { return 2.0 * boog.straal * std::sin(zwaai / (2.0 * m)); };
    if (k > 1 && koorde(k) < minKoorde) {
        k = static_cast<int>(std::clamp(std::floor(boog.straal * zwaai / minKoorde), 1.0, static_cast<double>(k)));
        while (k > 1 && koorde(k) < minKoorde)
            --k;
    }
    return k;
}

// The angles (from the arc's start, signed as the arc, strictly inside it) where the arc reaches furthest in the
// plane's directions `richtingen`.
void uiterstenVanBoog(const VlakBoog& boog, const std::vector<double>& richtingen, std::vector<double>& hoeken) {
    // The direction from the centre to the start: a quarter turn from the tangent, to the right on a
    // counter-clockwise arc.
    const double raaklijn = boog.richting - boog.zwaai / 2.0;
    const double straalStart = boog.zwaai > 0.0 ? raaklijn - PiBoog / 2.0 : raaklijn + PiBoog / 2.0;
    for (double psi : richtingen) {
        for (double kant : {0.0, PiBoog}) {
            double h = std::remainder(psi + kant - straalStart, 2.0 * PiBoog); // (-pi, pi]
            if (boog.zwaai > 0.0 && h < 0.0) h += 2.0 * PiBoog;
            if (boog.zwaai < 0.0 && h > 0.0) h -= 2.0 * PiBoog;
            if (std::abs(h) > 0.0 && std::abs(h) < std::abs(boog.zwaai)) hoeken.push_back(h);
        }
    }
}

} // namespace

DxfGevolgdeLijn DxfVolgBogen(const DxfPolylijn& p, double maxAfwijking, double minKoorde, bool uitersten) {
    DxfGevolgdeLijn uit;
    uit.gesloten = p.gesloten;
    uit.verticaal = p.verticaal;
    const std::size_t n = std::min(p.eigen.size(), p.punten.size());
    // The directions in the plane in which the world's x and y grow fastest, and the plane's own x and y.
    std::vector<double> richtingen;
    if (uitersten) {
        richtingen = {0.0, PiBoog / 2.0};
        for (const auto& [x, y] : {std::pair{p.assen.x.x, p.assen.y.x}, std::pair{p.assen.x.y, p.assen.y.y}})
            if (x != 0.0 || y != 0.0) richtingen.push_back(std::atan2(y, x));
    }
    std::vector<double> hoeken;
    for (std::size_t i = 0; i < n; ++i) {
        uit.punten.push_back(p.punten[i]);
        uit.eigen.push_back(p.eigen[i]);
        uit.boog.push_back(0);
        const bool laatste = i + 1 == n;
        if (laatste && !p.gesloten) break;
        const std::size_t j = laatste ? 0 : i + 1;
        VlakBoog boog;
        if (i >= p.bulges.size() || !boogVanSegment(p.eigen[i], p.eigen[j], p.bulges[i], boog)) continue;
        uit.boog.back() = ++uit.bogen;
        const int koorden = aantalKoorden(boog, maxAfwijking, minKoorde);
        hoeken.clear();
        for (int k = 1; k < koorden; ++k)
            hoeken.push_back(boog.zwaai * k / koorden);
        if (uitersten) {
            uiterstenVanBoog(boog, richtingen, hoeken);
            std::sort(hoeken.begin(), hoeken.end(), [&](double x, double y) { return std::abs(x) < std::abs(y); });
        }
        for (double h : hoeken) {
            const punt q = boogPunt(boog, h);
            const punt w = DxfNaarWereld(p.assen, q);
            if (!DxfBinnenBereik(q) || !DxfBinnenBereik(w))
                throw DxfError("an arc of the DXF file reaches out of range", DxfFoutSoort::Bereik);
            uit.eigen.push_back(q);
            uit.punten.push_back(w);
            uit.boog.push_back(uit.bogen);
        }
    }
    return uit;
}

} // namespace qv
