// The line of a wall without an axis from its footprint in plan: the direction of its longest pair of parallel
// edges, its width across that direction and its extent along it; or, for a strip of one width that turns, its
// centre line as legs and arcs.
#include "io/ifc/ifcvoetafdruk.h"

#include "io/ifc/ifcklippen.h"
#include "io/ifc/ifckrommen.h"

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

bool IfcPlanSamen(const std::vector<std::vector<TIFCcoords>>& vlakken, double marge, std::vector<TIFCcoords>& uit,
                  long long& werk) {
    uit.clear();
    static std::vector<TIFCcoords> punten;
    static std::vector<std::size_t> lus;
    // An edge from point a to point b; `af` once it dropped out.
    struct SamenRand {
        std::size_t a, b;
        bool af;
    };
    static std::vector<SamenRand> randen;
    static std::vector<std::pair<double, std::size_t>> op;
    punten.clear();
    randen.clear();
    std::size_t totaal = 0;
    for (const std::vector<TIFCcoords>& v : vlakken)
        totaal += v.size();
    if (vlakken.empty() || totaal > MaxVoetStrookPunten || werk <= 0) return false;
    // Each point is compared with every other, each edge with every point.
    werk -= 3 * static_cast<long long>(totaal) * static_cast<long long>(totaal) + 1;
    if (werk <= 0) return false;
    const auto punt = [&](const TIFCcoords& q) {
        for (std::size_t i = 0; i < punten.size(); ++i)
            if (std::hypot(q.X - punten[i].X, q.Y - punten[i].Y) <= marge) return i;
        punten.push_back({q.X, q.Y, 0.0, 0});
        return punten.size() - 1;
    };
    // The polygons as loops of points, each anticlockwise, their edges in `randen`.
    for (const std::vector<TIFCcoords>& v : vlakken) {
        double oppervlak = 0.0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!IfcBinnenMaat({v[i].X, v[i].Y, 0.0, 0})) return false;
            const TIFCcoords &a = v[i], &b = v[(i + 1) % v.size()];
            oppervlak += (a.X * b.Y - b.X * a.Y) / 2;
        }
        lus.clear();
        for (const TIFCcoords& q : v) {
            const std::size_t i = punt(q);
            if (lus.empty() || lus.back() != i) lus.push_back(i);
        }
        while (lus.size() > 1 && lus.back() == lus.front())
            lus.pop_back();
        if (lus.size() < 3 || !std::isfinite(oppervlak)) return false;
        if (oppervlak < 0.0) std::reverse(lus.begin(), lus.end());
        for (std::size_t i = 0; i < lus.size(); ++i)
            randen.push_back({lus[i], lus[(i + 1) % lus.size()], false});
    }
    // Each edge split at the points that lie on it, in order along it.
    static std::vector<SamenRand> gesplitst;
    gesplitst.clear();
    for (const SamenRand& r : randen) {
        const TIFCcoords &a = punten[r.a], &b = punten[r.b];
        const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
        op.clear();
        for (std::size_t k = 0; k < punten.size() && L2 > 0.0; ++k) {
            if (k == r.a || k == r.b) continue;
            const double t = ((punten[k].X - a.X) * dx + (punten[k].Y - a.Y) * dy) / L2;
            if (!(t > 0.0 && t < 1.0)) continue;
            if (std::hypot(punten[k].X - a.X - t * dx, punten[k].Y - a.Y - t * dy) <= marge) op.emplace_back(t, k);
        }
        std::sort(op.begin(), op.end());
        // Points on many edges at once belong to no plan of a wall.
        if (gesplitst.size() + op.size() > 4 * MaxVoetStrookPunten) return false;
        std::size_t van = r.a;
        for (const auto& [t, k] : op) {
            gesplitst.push_back({van, k, false});
            van = k;
        }
        gesplitst.push_back({van, r.b, false});
    }
    randen.swap(gesplitst);
    // An edge run both ways drops out; an edge run twice the same way belongs to polygons that overlap.
    std::sort(randen.begin(), randen.end(),
              [](const SamenRand& x, const SamenRand& y) { return x.a < y.a || (x.a == y.a && x.b < y.b); });
    const auto vind = [&](std::size_t a, std::size_t b) {
        const auto it = std::lower_bound(randen.begin(), randen.end(), std::pair{a, b}, [](const SamenRand& x, auto p) {
            return x.a < p.first || (x.a == p.first && x.b < p.second);
        });
        return it != randen.end() && it->a == a && it->b == b ? it : randen.end();
    };
    std::size_t over = 0;
    for (std::size_t i = 0; i < randen.size(); ++i) {
        SamenRand& r = randen[i];
        if (r.a == r.b || (i + 1 < randen.size() && randen[i + 1].a == r.a && randen[i + 1].b == r.b)) return false;
        if (r.af) continue;
        const auto terug = vind(r.b, r.a);
        if (terug != randen.end()) {
            r.af = true;
            terug->af = true;
        } else {
            ++over;
        }
    }
    // What remains is one closed outline: from each point at most one edge leaves, and following them from any
    // edge passes every edge once.
    std::size_t start = randen.size();
    for (std::size_t i = 0; i < randen.size(); ++i) {
        if (randen[i].af) continue;
        if (start != randen.size() && randen[i].a == randen[start].a && i != start) return false;
        start = start == randen.size() || randen[i].a != randen[start].a ? i : start;
    }
    if (over < 3 || start == randen.size()) return false;
    const auto volgende = [&](std::size_t a) {
        auto it = std::lower_bound(randen.begin(), randen.end(), a,
                                   [](const SamenRand& x, std::size_t p) { return x.a < p; });
        for (; it != randen.end() && it->a == a; ++it)
            if (!it->af) return it;
        return randen.end();
    };
    std::size_t p = randen[start].a;
    for (std::size_t k = 0; k < over; ++k) {
        const auto r = volgende(p);
        if (r == randen.end() || (r->b == randen[start].a) != (k + 1 == over)) {
            uit.clear();
            return false;
        }
        uit.push_back(punten[p]);
        p = r->b;
    }
    // Where two polygons' edges meet on one line of the outline it runs straight on: no corner.
    for (std::size_t i = 0; uit.size() > 3 && i < uit.size();) {
        const TIFCcoords &a = uit[(i + uit.size() - 1) % uit.size()], &m = uit[i], &b = uit[(i + 1) % uit.size()];
        const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
        const double t = L2 > 0.0 ? ((m.X - a.X) * dx + (m.Y - a.Y) * dy) / L2 : -1.0;
        if (t > 0.0 && t < 1.0 && std::hypot(m.X - a.X - t * dx, m.Y - a.Y - t * dy) <= marge)
            uit.erase(uit.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (uit.size() < 3) uit.clear();
    return !uit.empty();
}

namespace {

// A point of a strip's outline or centre line, relative to the outline's first point (millimetres).
struct StrookPunt {
    double x, y;
};

// Points of an outline this close (millimetres) are one: the ends of its curves' segments, written apart by a
// rounding, would leave an edge without a direction.
constexpr double StrookDubbel = 0.5;
// Points of one piece of a centre line lie this close to it (millimetres).
constexpr double StrookMarge = 1.0;
// The ends tried: the edges nearest the strip's width in length, at most this many.
constexpr std::size_t MaxStrookKappen = 12;
// An end stands within this many degrees of square to the sides it closes (an arc's first step may stand askew by
// half a step).
constexpr double StrookKapHoek = 10.0;
// The steps of a leg run within this many degrees of its direction.
constexpr double StrookLijnHoek = 0.5;
// Points of an arc lie at most this many degrees apart on it, so that a mitred corner between legs is no arc.
constexpr double StrookBoogStap = 20.0;
// Radii beyond this (millimetres) are straight.
constexpr double StrookMaxStraal = 1e7;

// The centre line points of one side, and the pieces fitted to them: kept between calls, so that many walls
// allocate nothing.
struct StrookWerk {
    std::vector<StrookPunt> p, c;
    std::vector<double> lengte;
    std::vector<std::size_t> kappen;
    std::vector<TIFCAsStuk> as;
};

double strookKruis(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// The distance from m to the line piece from a to b.
double strookTotLijnstuk(const StrookPunt& m, const StrookPunt& a, const StrookPunt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, ex = m.x - a.x, ey = m.y - a.y, L2 = dx * dx + dy * dy;
    const double f = L2 > 0.0 ? std::clamp((ex * dx + ey * dy) / L2, 0.0, 1.0) : 0.0;
    return std::hypot(ex - f * dx, ey - f * dy);
}

// Whether the centre points i..j lie within the margin of the line from i to j, in order along it.
bool strookRecht(const std::vector<StrookPunt>& c, std::size_t i, std::size_t j, long long& werk) {
    werk -= static_cast<long long>(j - i);
    const double dx = c[j].x - c[i].x, dy = c[j].y - c[i].y, L = std::hypot(dx, dy);
    if (!(L > 1e-9)) return false;
    double vorige = 0.0;
    for (std::size_t q = i + 1; q < j; ++q) {
        const double ex = c[q].x - c[i].x, ey = c[q].y - c[i].y;
        const double s = (ex * dx + ey * dy) / L, d = strookKruis(dx, dy, ex, ey) / L;
        if (!(std::fabs(d) <= StrookMarge) || s < vorige - StrookMarge || s > L + StrookMarge) return false;
        vorige = std::max(vorige, s);
    }
    // Each step along the leg's direction, unless it is too short to tell: the first step of an arc after a leg
    // lies within the margin of the line to its end, but not along it.
    const double scheef = std::sin(StrookLijnHoek * std::numbers::pi / 180.0);
    for (std::size_t q = i; q < j; ++q) {
        const double ex = c[q + 1].x - c[q].x, ey = c[q + 1].y - c[q].y, l = std::hypot(ex, ey);
        if (l > 10.0 * StrookMarge && !(std::fabs(strookKruis(dx, dy, ex, ey)) <= scheef * l * L)) return false;
    }
    return true;
}

// A circle through three points: false when they lie (nearly) on a line.
bool strookCirkel(const StrookPunt& a, const StrookPunt& b, const StrookPunt& c, double& mx, double& my, double& r) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2.0 * strookKruis(bx, by, cx, cy);
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    if (!(std::fabs(d) > 1e-12 * std::max(b2, c2))) return false;
    const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
    mx = a.x + ux;
    my = a.y + uy;
    r = std::hypot(ux, uy);
    return std::isfinite(r) && r > 0.0;
}

// Whether the centre points i..j (at least four) lie within the margin of one circle, each step along it spanning at
// most StrookBoogStap and all turning one way, less than a whole turn, with a radius above `minStraal`. Gives the
// circle and the signed angle swept (anticlockwise positive).
bool strookBoog(const std::vector<StrookPunt>& c, std::size_t i, std::size_t j, double minStraal, double& mx,
                double& my, double& r, double& zwaai, long long& werk) {
    werk -= static_cast<long long>(j - i);
    if (j < i + 3 || !strookCirkel(c[i], c[(i + j) / 2], c[j], mx, my, r)) return false;
    if (!(r > minStraal) || !(r <= StrookMaxStraal)) return false;
    const double maxStap = StrookBoogStap * std::numbers::pi / 180.0;
    zwaai = 0.0;
    double zin = 0.0, binnen = 0.0, buiten = 0.0;
    for (std::size_t q = i; q <= j; ++q) {
        const double ax = c[q].x - mx, ay = c[q].y - my;
        if (!(std::fabs(std::hypot(ax, ay) - r) <= StrookMarge)) return false;
        if (q == j) break;
        const double bx = c[q + 1].x - mx, by = c[q + 1].y - my;
        const double stap = std::atan2(strookKruis(ax, ay, bx, by), ax * bx + ay * by);
        if (!(std::fabs(stap) <= maxStap) || stap == 0.0) return false;
        if (zin == 0.0) zin = stap > 0.0 ? 1.0 : -1.0;
        if (stap * zin < 0.0) return false;
        zwaai += stap;
        double& grootste = q == i || q + 1 == j ? buiten : binnen;
        grootste = std::max(grootste, std::fabs(stap));
    }
    // A first or last step much longer than those between is a leg that runs on into the arc (the points of a leg
    // and a few of an arc lie near some large circle).
    return buiten <= 2.0 * binnen && std::fabs(zwaai) < 2.0 * std::numbers::pi - maxStap;
}

// The largest j from `van` (where `past(van)` holds) up to `tot` for which `past(j)` holds, by doubling steps and
// then halving them: the fits above hold for every j up to some last one.
template <typename Past> std::size_t strookVerst(std::size_t van, std::size_t tot, Past past) {
    std::size_t goed = van, stap = 1;
    while (goed + stap <= tot && past(goed + stap)) {
        goed += stap;
        stap *= 2;
    }
    std::size_t slecht = std::min(goed + stap, tot + 1);
    while (slecht - goed > 1) {
        const std::size_t m = goed + (slecht - goed) / 2;
        if (past(m))
            goed = m;
        else
            slecht = m;
    }
    return goed;
}

// A leg and an arc that meet tangentially (the arc's circle within twice the margin of touching the leg's line) meet
// where they touch: the fits leave the leg running on a little into the arc, or the arc into the leg.
void strookRaak(TIFCAsStuk& lijn, TIFCAsStuk& boog, bool lijnEerst) {
    const double dx = lijn.eind.X - lijn.begin.X, dy = lijn.eind.Y - lijn.begin.Y, L = std::hypot(dx, dy);
    if (!(L > 0.0)) return;
    const double ux = dx / L, uy = dy / L;
    const double ex = boog.midden.X - lijn.begin.X, ey = boog.midden.Y - lijn.begin.Y;
    const double langs = ex * ux + ey * uy, dwars = strookKruis(ux, uy, ex, ey);
    if (!(std::fabs(std::fabs(dwars) - boog.straal) <= 2.0 * StrookMarge)) return;
    // The leg keeps more than the margin; the arc changes by less than a step.
    if (lijnEerst ? !(langs > StrookMarge) : !(langs < L - StrookMarge)) return;
    const TIFCcoords raak{lijn.begin.X + langs * ux, lijn.begin.Y + langs * uy, 0.0, 0};
    const TIFCcoords& vast = lijnEerst ? boog.eind : boog.begin;
    const double a0 = std::atan2(raak.Y - boog.midden.Y, raak.X - boog.midden.X);
    const double a1 = std::atan2(vast.Y - boog.midden.Y, vast.X - boog.midden.X);
    const double zin = boog.zwaai > 0.0 ? 1.0 : -1.0;
    double d = std::fmod(zin * (lijnEerst ? a1 - a0 : a0 - a1) + 4.0 * std::numbers::pi, 2.0 * std::numbers::pi);
    if (!(std::fabs(d - std::fabs(boog.zwaai)) <= StrookBoogStap * std::numbers::pi / 180.0) || !(d > 0.0)) return;
    const TIFCcoords opBoog{boog.midden.X + boog.straal * std::cos(a0), boog.midden.Y + boog.straal * std::sin(a0), 0.0,
                            0};
    boog.zwaai = zin * d;
    (lijnEerst ? lijn.eind : lijn.begin) = opBoog;
    (lijnEerst ? boog.begin : boog.eind) = opBoog;
}

// The centre points c[0..k] as pieces: from each point the longer of the leg and the arc that fit from it. False
// when there would be too many pieces or the work runs out.
bool strookStukken(StrookWerk& w, double dikte, long long& werk) {
    const std::vector<StrookPunt>& c = w.c;
    const std::size_t k = c.size() - 1;
    w.as.clear();
    for (std::size_t i = 0; i < k;) {
        if (werk <= 0 || w.as.size() >= MaxVoetStrookStukken) return false;
        double mx = 0.0, my = 0.0, r = 0.0, zwaai = 0.0;
        const std::size_t recht =
            strookVerst(i + 1, k, [&](std::size_t j) { return j == i + 1 || strookRecht(c, i, j, werk); });
        std::size_t boog = 0;
        const auto pastBoog = [&](std::size_t j) { return strookBoog(c, i, j, dikte / 2, mx, my, r, zwaai, werk); };
        if (i + 3 <= k && pastBoog(i + 3)) boog = strookVerst(i + 3, k, pastBoog);
        TIFCAsStuk s;
        s.begin = {c[i].x, c[i].y, 0.0, 0};
        if (boog > recht && pastBoog(boog)) {
            // The ends on the circle, the sweep between them as fitted.
            const double a0 = std::atan2(c[i].y - my, c[i].x - mx), a1 = std::atan2(c[boog].y - my, c[boog].x - mx);
            double d = std::fmod((zwaai > 0.0 ? a1 - a0 : a0 - a1) + 4.0 * std::numbers::pi, 2.0 * std::numbers::pi);
            if (std::fabs(d - std::fabs(zwaai)) > std::numbers::pi) d = std::fabs(zwaai);
            s.midden = {mx, my, 0.0, 0};
            s.straal = r;
            s.zwaai = zwaai > 0.0 ? d : -d;
            s.begin = {mx + r * std::cos(a0), my + r * std::sin(a0), 0.0, 0};
            s.eind = {mx + r * std::cos(a1), my + r * std::sin(a1), 0.0, 0};
            if (!w.as.empty()) w.as.back().eind = s.begin;
            i = boog;
        } else {
            if (!w.as.empty()) s.begin = w.as.back().eind;
            s.eind = {c[recht].x, c[recht].y, 0.0, 0};
            i = recht;
        }
        w.as.push_back(s);
    }
    for (std::size_t i = 0; i + 1 < w.as.size(); ++i) {
        TIFCAsStuk &a = w.as[i], &b = w.as[i + 1];
        if (a.zwaai == 0.0 && b.zwaai != 0.0) strookRaak(a, b, true);
        if (a.zwaai != 0.0 && b.zwaai == 0.0) strookRaak(b, a, false);
    }
    return werk > 0 && !w.as.empty();
}

// Whether the centre line turns: an arc of more than IfcVoetafdrukHoek degrees, or legs that meet at an angle
// beyond it.
bool strookDraait(const std::vector<TIFCAsStuk>& as) {
    const double marge = IfcVoetafdrukHoek * std::numbers::pi / 180.0;
    for (std::size_t i = 0; i < as.size(); ++i) {
        if (as[i].zwaai != 0.0) {
            if (std::fabs(as[i].zwaai) > marge) return true;
            continue;
        }
        if (i == 0 || as[i - 1].zwaai != 0.0) continue;
        const TIFCAsStuk &a = as[i - 1], &b = as[i];
        const double ax = a.eind.X - a.begin.X, ay = a.eind.Y - a.begin.Y, bx = b.eind.X - b.begin.X,
                     by = b.eind.Y - b.begin.Y;
        if (std::fabs(std::atan2(strookKruis(ax, ay, bx, by), ax * bx + ay * by)) > marge) return true;
    }
    return false;
}

// The strip between the ends a and b (edge indices of the anticlockwise outline p): the centre line along the
// shorter side, offset by half the width with mitred corners, fitted as pieces and checked against every point of
// the outline. False when the outline is no strip of that width between those ends.
bool strookTussen(StrookWerk& w, std::size_t a, std::size_t b, double dikte, double oppervlak, long long& werk) {
    const std::vector<StrookPunt>& p = w.p;
    const std::size_t n = p.size();
    const auto lengteVan = [&](std::size_t van, std::size_t tot) { // edges van..tot-1 (mod n)
        double L = 0.0;
        for (std::size_t e = van; e != tot; e = (e + 1) % n)
            L += w.lengte[e];
        return L;
    };
    // Side 1 runs over the points a+1..b, side 2 over b+1..a; the line runs along the shorter with it on its right,
    // along side 1 when they are of one length (within a millimetre, or a ten-thousandth).
    const double l1 = lengteVan((a + 1) % n, b), l2 = lengteVan((b + 1) % n, a);
    werk -= static_cast<long long>(n);
    const bool eerste = l1 <= l2 + std::max(StrookMarge, 1e-4 * (l1 + l2));
    const std::size_t van = eerste ? (a + 1) % n : (b + 1) % n, tot = eerste ? b : a;
    const std::size_t randen = (tot + n - van) % n;
    if (randen < 1) return false;
    const auto eenheid = [&](std::size_t e, double& ux, double& uy) {
        const StrookPunt &s = p[e % n], &t = p[(e + 1) % n];
        const double L = w.lengte[e % n];
        ux = (t.x - s.x) / L;
        uy = (t.y - s.y) / L;
    };
    // Each end square to the sides it closes.
    const double kapCos = std::sin(StrookKapHoek * std::numbers::pi / 180.0);
    for (std::size_t kap : {a, b})
        for (std::size_t zij : {(kap + n - 1) % n, (kap + 1) % n}) {
            double kx = 0.0, ky = 0.0, zx = 0.0, zy = 0.0;
            eenheid(kap, kx, ky);
            eenheid(zij, zx, zy);
            if (!(std::fabs(kx * zx + ky * zy) <= kapCos)) return false;
        }
    // The centre points: each point of the side moved left (into the strip) by half the width, at a corner along
    // the mitre of its two edges.
    const double half = dikte / 2;
    w.c.clear();
    for (std::size_t q = 0; q <= randen; ++q) {
        const std::size_t i = (van + q) % n;
        double ix = 0.0, iy = 0.0, ox = 0.0, oy = 0.0;
        eenheid(q == 0 ? i : i + n - 1, ix, iy);
        eenheid(q == randen ? i + n - 1 : i, ox, oy);
        const double n0x = -iy, n0y = ix, n1x = -oy, n1y = ox, noemer = 1.0 + n0x * n1x + n0y * n1y;
        if (!(noemer > 0.2)) return false;
        w.c.push_back({p[i].x + half * (n0x + n1x) / noemer, p[i].y + half * (n0y + n1y) / noemer});
    }
    // The ends in the middle of the ends of the strip: an arc written in steps leaves its first and last step a
    // little askew to its ends.
    const StrookPunt &k0 = p[(van + n - 1) % n], &k1 = p[(tot + 1) % n];
    w.c.front() = {(k0.x + p[van].x) / 2, (k0.y + p[van].y) / 2};
    w.c.back() = {(p[tot].x + k1.x) / 2, (p[tot].y + k1.y) / 2};
    if (!strookStukken(w, dikte, werk) || !strookDraait(w.as)) return false;
    // As large as the strip the line spans, and every point of the outline half the width from the line on its
    // own side, the sides' points in order along it from one end to the other.
    const double L = IfcAsLengte(w.as);
    if (!(std::fabs(oppervlak - dikte * L) <= 0.02 * oppervlak)) return false;
    static IfcAsZoeker zoeker;
    werk -= zoeker.zet(w.as);
    const double marge = std::max(2.0, 0.01 * dikte);
    for (int zijde = 0; zijde < 2; ++zijde) {
        // The right side from its first point on, the left side (the other points) from its last point back.
        const std::size_t aantal = zijde == 0 ? randen + 1 : n - randen - 1;
        const double verwacht = zijde == 0 ? -half : half;
        double vorige = -1e300;
        for (std::size_t q = 0; q < aantal; ++q) {
            if (werk <= 0) return false;
            const std::size_t i = zijde == 0 ? (van + q) % n : (van + n - 1 - q) % n;
            double zij = 0.0;
            const double l = zoeker.op({p[i].x, p[i].y, 0.0, 0}, &zij, werk);
            if (!(std::fabs(zij - verwacht) <= marge) || l < vorige - marge) return false;
            if (q == 0 && !(l <= marge)) return false;
            if (q + 1 == aantal && !(l >= L - marge)) return false;
            vorige = std::max(vorige, l);
        }
    }
    return werk > 0;
}

} // namespace

bool IfcVoetafdrukStrook(const std::vector<TIFCcoords>& omtrek, IfcVoetStrook& uit, long long& werk) {
    static StrookWerk w;
    w.p.clear();
    if (omtrek.size() < 4 || omtrek.size() > MaxVoetStrookPunten + 1 || werk <= 0) return false;
    werk -= static_cast<long long>(omtrek.size());
    // The points relative to the first, anticlockwise, without repeats and without the points that lie within the
    // margin of a neighbour and of the line between their neighbours: the segments of a profile's curve written
    // apart by a rounding leave a spike or a step back there.
    const double ox = omtrek.front().X, oy = omtrek.front().Y;
    const auto overbodig = [&](const StrookPunt& a, const StrookPunt& m, const StrookPunt& b) {
        return strookTotLijnstuk(m, a, b) <= StrookMarge &&
               std::min(std::hypot(m.x - a.x, m.y - a.y), std::hypot(m.x - b.x, m.y - b.y)) <= 2.0 * StrookMarge;
    };
    for (const TIFCcoords& q : omtrek) {
        if (!IfcBinnenMaat({q.X, q.Y, 0.0, 0})) return false;
        const StrookPunt r{q.X - ox, q.Y - oy};
        if (!w.p.empty() && std::hypot(r.x - w.p.back().x, r.y - w.p.back().y) <= StrookDubbel) continue;
        w.p.push_back(r);
        while (w.p.size() >= 3 && overbodig(w.p[w.p.size() - 3], w.p[w.p.size() - 2], w.p.back())) {
            w.p.erase(w.p.end() - 2);
            if (std::hypot(w.p.back().x - w.p[w.p.size() - 2].x, w.p.back().y - w.p[w.p.size() - 2].y) <= StrookDubbel)
                w.p.pop_back();
        }
    }
    // And where the outline closes.
    for (bool weg = true; weg && w.p.size() >= 4;) {
        const std::size_t m = w.p.size();
        weg = false;
        if (std::hypot(w.p.back().x - w.p.front().x, w.p.back().y - w.p.front().y) <= StrookDubbel ||
            overbodig(w.p[m - 2], w.p[m - 1], w.p[0])) {
            w.p.pop_back();
            weg = true;
        } else if (overbodig(w.p[m - 1], w.p[0], w.p[1])) {
            w.p.erase(w.p.begin());
            weg = true;
        }
    }
    const std::size_t n = w.p.size();
    if (n < 4) return false;
    double oppervlak = 0.0, omtrekLengte = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const StrookPunt &a = w.p[i], &b = w.p[(i + 1) % n];
        oppervlak += strookKruis(a.x, a.y, b.x, b.y) / 2;
    }
    if (oppervlak < 0.0) std::reverse(w.p.begin(), w.p.end());
    oppervlak = std::fabs(oppervlak);
    w.lengte.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const StrookPunt &a = w.p[i], &b = w.p[(i + 1) % n];
        w.lengte[i] = std::hypot(b.x - a.x, b.y - a.y);
        omtrekLengte += w.lengte[i];
    }
    if (!(oppervlak > 0.0) || !std::isfinite(oppervlak) || !std::isfinite(omtrekLengte)) return false;
    // A strip of width t along a line of length c has the area t c and the perimeter 2 c + 2 t (its sides are
    // together twice as long as its line, at mitres as along arcs): t is the smaller root of t^2 - P t / 2 + A.
    const double h = omtrekLengte / 2, D = h * h - 4.0 * oppervlak;
    if (!(D >= -1e-9 * h * h)) return false;
    const double dikte = 2.0 * oppervlak / (h + std::sqrt(std::max(D, 0.0)));
    if (!(dikte > 1.0) || !(oppervlak / dikte > 2.0 * dikte)) return false;
    // The ends: edges about as long as the width, the nearest first.
    const double kapMarge = std::max(2.0, 0.03 * dikte);
    w.kappen.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (std::fabs(w.lengte[i] - dikte) <= kapMarge) w.kappen.push_back(i);
    std::stable_sort(w.kappen.begin(), w.kappen.end(), [&](std::size_t a, std::size_t b) {
        return std::fabs(w.lengte[a] - dikte) < std::fabs(w.lengte[b] - dikte);
    });
    if (w.kappen.size() > MaxStrookKappen) w.kappen.resize(MaxStrookKappen);
    for (std::size_t x = 0; x < w.kappen.size(); ++x)
        for (std::size_t y = x + 1; y < w.kappen.size(); ++y) {
            if (werk <= 0) return false;
            const std::size_t a = std::min(w.kappen[x], w.kappen[y]), b = std::max(w.kappen[x], w.kappen[y]);
            // Ends side by side leave a side without an edge.
            if (b == a + 1 || (a == 0 && b == n - 1)) continue;
            if (!strookTussen(w, a, b, dikte, oppervlak, werk)) continue;
            uit.as = w.as;
            for (TIFCAsStuk& s : uit.as) {
                s.begin = {s.begin.X + ox, s.begin.Y + oy, 0.0, 0};
                s.eind = {s.eind.X + ox, s.eind.Y + oy, 0.0, 0};
                if (s.zwaai != 0.0) s.midden = {s.midden.X + ox, s.midden.Y + oy, 0.0, 0};
            }
            uit.dikte = dikte;
            return true;
        }
    return false;
}

} // namespace qv
