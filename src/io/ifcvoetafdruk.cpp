// The line of a wall without an axis from its footprint in plan: the direction of its longest pair of parallel
// edges, its width across that direction and its extent along it.
#include "io/ifcvoetafdruk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

// An edge of the footprint: its direction as an angle in [0, pi), its length, unit vector and middle, and its place
// in the polygon.
struct VoetRand {
    double hoek, lengte, ux, uy, mx, my;
    int index;
};

// An edge gathered for a direction: where it lies across that direction, its length, its place in the polygon and
// whether it runs with the direction (1) or against it (-1).
struct VoetStuk {
    double dwars, lengte;
    int index;
    double zin, ux, uy;
};

// The edges lying on one line across a direction: their length together, the first of them in polygon order and
// the sense that edge runs in, and their directions summed (weighted by length, turned to the direction's sense).
struct VoetZijde {
    double dwars = 0.0;
    double lengte = 0.0;
    int eerste = 0;
    double zin = 1.0;
    double rx = 0.0, ry = 0.0;
};

// Edges whose middles lie this close across the direction (millimetres) lie on one line.
constexpr double VoetLijnMarge = 1.0;
// The directions tried: those of the longest edges, at most this many.
constexpr std::size_t MaxVoetRichtingen = 64;

double voetHoek(double x, double y) {
    double a = std::atan2(y, x);
    if (a < 0.0) a += std::numbers::pi;
    if (a >= std::numbers::pi) a -= std::numbers::pi;
    return a;
}

double voetHoekVerschil(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, std::numbers::pi - d);
}

// a clearly greater than b, beyond rounding.
bool voetGroter(double a, double b) {
    return a > b + 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0});
}

} // namespace

bool IfcVoetafdrukLijn(const std::vector<TIFCcoords>& omtrek, IfcVoetafdruk& uit) {
    static std::vector<VoetRand> randen;
    static std::vector<int> opLengte, opHoek;
    static std::vector<VoetStuk> stukken;
    const std::size_t n = omtrek.size();
    if (n < 3) return false;
    for (const TIFCcoords& p : omtrek)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
    randen.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const TIFCcoords &a = omtrek[i], &b = omtrek[(i + 1) % n];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
        if (!std::isfinite(l)) return false;
        if (!(l > 1e-9)) continue;
        randen.push_back({voetHoek(dx, dy), l, dx / l, dy / l, (a.X + b.X) / 2, (a.Y + b.Y) / 2, static_cast<int>(i)});
    }
    if (randen.size() < 2) return false;
    opLengte.resize(randen.size());
    for (std::size_t i = 0; i < randen.size(); ++i)
        opLengte[i] = static_cast<int>(i);
    std::stable_sort(opLengte.begin(), opLengte.end(), [](int a, int b) {
        return randen[static_cast<std::size_t>(a)].lengte > randen[static_cast<std::size_t>(b)].lengte;
    });

    // The edges by direction too, so that the edges near a direction are found without looking at the others: the
    // footprint then costs a few steps per edge, however many directions it tries.
    opHoek = opLengte;
    std::sort(opHoek.begin(), opHoek.end(), [](int a, int b) {
        return randen[static_cast<std::size_t>(a)].hoek < randen[static_cast<std::size_t>(b)].hoek;
    });

    const double marge = IfcVoetafdrukHoek * std::numbers::pi / 180.0;
    // The longest edge's direction, unless a pair of parallel edges gives one.
    const VoetRand& langste = randen[static_cast<std::size_t>(opLengte.front())];
    double ux = langste.ux, uy = langste.uy;
    double besteKort = 0.0, besteSom = 0.0;
    int besteEerste = 0;
    bool paar = false;
    std::array<double, MaxVoetRichtingen> geprobeerd{};
    std::size_t nGeprobeerd = 0;
    for (int k : opLengte) {
        if (nGeprobeerd == MaxVoetRichtingen) break;
        const VoetRand& c = randen[static_cast<std::size_t>(k)];
        if (std::any_of(geprobeerd.begin(), geprobeerd.begin() + static_cast<std::ptrdiff_t>(nGeprobeerd),
                        [&](double h) { return voetHoekVerschil(h, c.hoek) <= marge; }))
            continue;
        geprobeerd[nGeprobeerd++] = c.hoek;
        // The edges of this direction, by where they lie across it.
        stukken.clear();
        const auto neemBereik = [&](double van, double tot) {
            auto it = std::lower_bound(opHoek.begin(), opHoek.end(), van,
                                       [](int a, double h) { return randen[static_cast<std::size_t>(a)].hoek < h; });
            for (; it != opHoek.end() && randen[static_cast<std::size_t>(*it)].hoek <= tot; ++it) {
                const VoetRand& r = randen[static_cast<std::size_t>(*it)];
                if (voetHoekVerschil(r.hoek, c.hoek) <= marge)
                    stukken.push_back({-c.uy * r.mx + c.ux * r.my, r.lengte, r.index,
                                       r.ux * c.ux + r.uy * c.uy >= 0.0 ? 1.0 : -1.0, r.ux, r.uy});
            }
        };
        // Directions are angles in [0, pi): the range about c's wraps round at either end.
        const double ruim = marge + 1e-9;
        neemBereik(c.hoek - ruim, c.hoek + ruim);
        if (c.hoek - ruim < 0.0) neemBereik(c.hoek - ruim + std::numbers::pi, std::numbers::pi);
        if (c.hoek + ruim >= std::numbers::pi) neemBereik(0.0, c.hoek + ruim - std::numbers::pi);
        std::sort(stukken.begin(), stukken.end(), [](const VoetStuk& a, const VoetStuk& b) {
            return a.dwars < b.dwars || (a.dwars == b.dwars && a.index < b.index);
        });
        // The two longest sides: the edges on one line taken together.
        VoetZijde eerste, tweede;
        for (std::size_t i = 0; i < stukken.size();) {
            VoetZijde z;
            z.eerste = stukken[i].index;
            z.zin = stukken[i].zin;
            z.dwars = stukken[i].dwars;
            const double begin = stukken[i].dwars;
            do {
                const VoetStuk& s = stukken[i];
                z.lengte += s.lengte;
                z.rx += s.zin * s.lengte * s.ux;
                z.ry += s.zin * s.lengte * s.uy;
                if (s.index < z.eerste) {
                    z.eerste = s.index;
                    z.zin = s.zin;
                }
            } while (++i < stukken.size() && stukken[i].dwars - begin <= VoetLijnMarge);
            if (z.lengte > eerste.lengte) {
                tweede = eerste;
                eerste = z;
            } else if (z.lengte > tweede.lengte) {
                tweede = z;
            }
        }
        if (!(tweede.lengte > 0.0)) continue;
        const double kort = tweede.lengte, som = eerste.lengte + tweede.lengte;
        const int vooraan = std::min(eerste.eerste, tweede.eerste);
        // Equally long pairs (a square): the one whose first edge comes first in the polygon.
        const bool beter = !paar || voetGroter(kort, besteKort) ||
                           (!voetGroter(besteKort, kort) &&
                            (voetGroter(som, besteSom) || (!voetGroter(besteSom, som) && vooraan < besteEerste)));
        if (!beter) continue;
        const double rx = eerste.rx + tweede.rx, ry = eerste.ry + tweede.ry, rl = std::hypot(rx, ry);
        if (!(rl > 0.0) || !std::isfinite(rl)) continue;
        // The longer side on the line's left; of equally long sides, the way the first edge runs.
        double zin = eerste.eerste <= tweede.eerste ? eerste.zin : tweede.zin;
        if (voetGroter(eerste.lengte, tweede.lengte)) zin = eerste.dwars > tweede.dwars ? 1.0 : -1.0;
        paar = true;
        besteKort = kort;
        besteSom = som;
        besteEerste = vooraan;
        ux = zin * rx / rl;
        uy = zin * ry / rl;
    }

    // The footprint's extent along the direction and across it.
    const double nx = -uy, ny = ux;
    double s0 = 1e300, s1 = -1e300, t0 = 1e300, t1 = -1e300;
    for (const TIFCcoords& p : omtrek) {
        const double s = p.X * ux + p.Y * uy, t = p.X * nx + p.Y * ny;
        s0 = std::min(s0, s), s1 = std::max(s1, s);
        t0 = std::min(t0, t), t1 = std::max(t1, t);
    }
    const double lengte = s1 - s0, dikte = t1 - t0, midden = (t0 + t1) / 2;
    if (!(lengte > 0.0) || !(dikte > 0.0) || !std::isfinite(lengte) || !std::isfinite(dikte) || !std::isfinite(midden))
        return false;
    uit.langs = {ux, uy, 0.0, 0};
    uit.links = {nx, ny, 0.0, 0};
    uit.begin = {ux * s0 + nx * midden, uy * s0 + ny * midden, 0.0, 0};
    uit.eind = {ux * s1 + nx * midden, uy * s1 + ny * midden, 0.0, 0};
    uit.lengte = lengte;
    uit.dikte = dikte;
    return true;
}

void IfcPlanOmhullende(std::vector<TIFCcoords>& punten) {
    static std::vector<TIFCcoords> romp;
    std::erase_if(punten, [](const TIFCcoords& p) { return !std::isfinite(p.X) || !std::isfinite(p.Y); });
    for (TIFCcoords& p : punten) {
        p.Z = 0.0;
        p.IFCnr = 0;
    }
    std::sort(punten.begin(), punten.end(),
              [](const TIFCcoords& a, const TIFCcoords& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    punten.erase(std::unique(punten.begin(), punten.end(),
                             [](const TIFCcoords& a, const TIFCcoords& b) { return a.X == b.X && a.Y == b.Y; }),
                 punten.end());
    const std::size_t n = punten.size();
    if (n < 3) return;
    // Andrew's monotone chain: the lower hull from left to right, then the upper one back.
    const auto links = [](const TIFCcoords& o, const TIFCcoords& a, const TIFCcoords& b) {
        return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X) > 0.0;
    };
    romp.assign(2 * n, TIFCcoords{});
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (k >= 2 && !links(romp[k - 2], romp[k - 1], punten[i]))
            --k;
        romp[k++] = punten[i];
    }
    for (std::size_t i = n - 1, onder = k + 1; i-- > 0;) {
        while (k >= onder && !links(romp[k - 2], romp[k - 1], punten[i]))
            --k;
        romp[k++] = punten[i];
    }
    punten.assign(romp.begin(), romp.begin() + static_cast<std::ptrdiff_t>(k - 1));
}

} // namespace qv
