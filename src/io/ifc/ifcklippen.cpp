// The highest point of an extruded body after boolean differences, found on vertical lines ("columns") through
// the body's footprint. On one column the body is a set of intervals of z and every part taken away removes
// intervals of its own (a half space everything above or below its plane, inside its polygon's prism when
// bounded; a closed body of faces between its crossings), so the top that remains there is exact. Over the plan
// that top is piecewise linear and changes only across the plan lines of edges (footprint, polygons, faces) and of
// the meeting lines of two planes; its highest value lies where two of those lines cross. Columns stand just
// beside every such crossing and every end of a line, and on a grid between where a polygon's prism leans. The work
// grows with the square of the number of lines, not with the number of pieces a clipping would split the body into.
#include "io/ifc/ifcklippen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace ifcklip {

struct P2 {
    double x = 0.0, y = 0.0;
};

struct P3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

P3 p3(const TIFCcoords& c) {
    return {c.X, c.Y, c.Z};
}
P3 plus(const P3& a, const P3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P3 min(const P3& a, const P3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P3 maal(const P3& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double in(const P3& a, const P3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
P3 kruis(const P3& a, const P3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double lengte(const P3& a) {
    return std::sqrt(in(a, a));
}
bool eindig(const P3& a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

constexpr double Oneindig = std::numeric_limits<double>::infinity();
// A column stands this far (millimetres) beside the lines it samples, so that it lies clearly on one side of each.
constexpr double Naast = 0.01;
// Material thinner than this along a column (millimetres) is no solid: a bound that runs along a face.
constexpr double Dunst = 0.01;
// More lines than this in one body's plan are not looked at (the height stays unknown): a bound on memory for
// hostile files, far beyond what real roof cuts give.
constexpr std::size_t MaxLijnen = 100000;

struct Stuk {
    double a, b;
};
using Stukken = std::vector<Stuk>;

struct Vak {
    double x0 = Oneindig, y0 = Oneindig, x1 = -Oneindig, y1 = -Oneindig;
    void neem(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool bevat(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    Vak snede(const Vak& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool leeg() const { return !(x0 <= x1 && y0 <= y1); }
};

// Whether a point lies inside a polygon (even-odd, each edge half open so a vertex counts once). An edge is tested
// from its lower end whichever way the polygon runs along it, so that the faces of a closed body, which share their
// edges, always agree on which side of an edge a point lies, also a point that lies on it.
bool binnen(P2 a, const std::vector<P2>& veelhoek) {
    bool ja = false;
    for (std::size_t i = 0, j = veelhoek.size() - 1; i < veelhoek.size(); j = i++) {
        P2 p = veelhoek[i], q = veelhoek[j];
        if ((p.y > a.y) == (q.y > a.y)) continue;
        if (p.y > q.y) std::swap(p, q);
        if ((q.x - p.x) * (a.y - p.y) - (q.y - p.y) * (a.x - p.x) > 0.0) ja = !ja;
    }
    return ja;
}

// The intervals of z where the plan line a + z b lies inside the polygon; every z when b is no direction and a
// lies inside.
void binnenStukken(P2 a, P2 b, const std::vector<P2>& veelhoek, Stukken& uit, std::vector<double>& hulp) {
    uit.clear();
    if (veelhoek.size() < 3) return;
    const double bb = b.x * b.x + b.y * b.y;
    if (bb < 1e-24) {
        if (binnen(a, veelhoek)) uit.push_back({-Oneindig, Oneindig});
        return;
    }
    hulp.clear();
    for (std::size_t i = 0, j = veelhoek.size() - 1; i < veelhoek.size(); j = i++) {
        const P2 &p = veelhoek[j], &q = veelhoek[i];
        const double sp = b.x * (p.y - a.y) - b.y * (p.x - a.x), sq = b.x * (q.y - a.y) - b.y * (q.x - a.x);
        if ((sp > 0) == (sq > 0)) continue;
        const double w = sp / (sp - sq);
        const double x = p.x + w * (q.x - p.x) - a.x, y = p.y + w * (q.y - p.y) - a.y;
        const double z = (x * b.x + y * b.y) / bb;
        // An edge that overflows leaves the crossings unpaired: the line is taken to miss the polygon.
        if (!std::isfinite(z)) {
            uit.clear();
            return;
        }
        hulp.push_back(z);
    }
    std::sort(hulp.begin(), hulp.end());
    for (std::size_t i = 0; i + 1 < hulp.size(); i += 2)
        uit.push_back({hulp[i], hulp[i + 1]});
}

// Keeps of `s` only what lies in [lo, hi].
void beperk(Stukken& s, double lo, double hi) {
    std::size_t k = 0;
    for (const Stuk& d : s) {
        const Stuk n{std::max(d.a, lo), std::min(d.b, hi)};
        if (n.a < n.b) s[k++] = n;
    }
    s.resize(k);
}

// Takes (lo, hi) out of `s`.
void haalWeg(Stukken& s, double lo, double hi, Stukken& hulp) {
    if (!(lo < hi)) return;
    hulp.clear();
    for (const Stuk& d : s) {
        if (hi <= d.a || lo >= d.b) {
            hulp.push_back(d);
            continue;
        }
        if (d.a < lo) hulp.push_back({d.a, lo});
        if (hi < d.b) hulp.push_back({hi, d.b});
    }
    s.swap(hulp);
}

// A plane that is not vertical, as z = ax + by + c, with the plan region where it bounds anything.
struct Vlak {
    double a, b, c;
    Vak waar;
};

bool alsVlak(const P3& punt, const P3& normaal, const Vak& waar, Vlak& v) {
    const double l = lengte(normaal);
    if (!(l > 0.0) || std::fabs(normaal.z) < 1e-9 * l) return false;
    v = {-normaal.x / normaal.z, -normaal.y / normaal.z, punt.z + (normaal.x * punt.x + normaal.y * punt.y) / normaal.z,
         waar};
    return std::isfinite(v.a) && std::isfinite(v.b) && std::isfinite(v.c);
}

// A half space (bounded or not), made ready for columns.
struct HalfRuimte {
    P3 O, n, PO, PX, PY;
    bool begrensd = false;
    std::vector<P2> veelhoek;
    Vak vak{-Oneindig, -Oneindig, Oneindig, Oneindig}; // in plan, where it can take anything away
};

// A face of a closed body: its plane, its loops in plan and the heights its points span.
struct Zijde {
    P3 punt, normaal;
    Vak vak;
    double z0 = Oneindig, z1 = -Oneindig;
    std::vector<std::vector<P2>> lussen;
};

struct Lichaam {
    std::vector<Zijde> zijden;
    Vak vak;
};

// The extruded body: the polygon (in its plane's axes u, v through B0, normal nB) swept along `op`.
struct Prisma {
    P3 B0, nB, u, v, op;
    double opn = 0.0;
    std::vector<P2> veelhoek;
};

class Kolommen {
public:
    Prisma prisma;
    std::vector<HalfRuimte> halfRuimten;
    std::vector<Lichaam> lichamen;
    long long getest = 0; // the edges the columns have tested, as their work

    // The lowest point of material on the column of the last top(); +inf when there is none.
    double bodem = Oneindig;

    // The highest point of material on the column at (x, y); -inf when there is none.
    double top(double x, double y) {
        const P3 p0{x, y, 0.0};
        const Prisma& pr = prisma;
        const double t0 = in(min(p0, pr.B0), pr.nB) / pr.opn, tz = pr.nB.z / pr.opn;
        const P3 q0 = min(min(p0, maal(pr.op, t0)), pr.B0), qz = min(P3{0, 0, 1}, maal(pr.op, tz));
        binnenStukken({in(q0, pr.u), in(q0, pr.v)}, {in(qz, pr.u), in(qz, pr.v)}, pr.veelhoek, rest_, hulp_);
        if (std::fabs(tz) < 1e-15) {
            if (t0 < 0.0 || t0 > 1.0) rest_.clear();
        } else {
            const double za = -t0 / tz, zb = (1.0 - t0) / tz;
            beperk(rest_, std::min(za, zb), std::max(za, zb));
        }
        getest += static_cast<long long>(prisma.veelhoek.size());
        for (const HalfRuimte& h : halfRuimten) {
            if (rest_.empty()) break;
            ++getest;
            if (!h.vak.bevat(x, y)) continue;
            const double s0 = in(min(p0, h.O), h.n);
            double lo = -Oneindig, hi = Oneindig;
            if (std::fabs(h.n.z) < 1e-12) {
                if (!(s0 > 0.0)) continue;
            } else if (h.n.z > 0.0) {
                lo = -s0 / h.n.z;
            } else {
                hi = -s0 / h.n.z;
            }
            if (!h.begrensd) {
                haalWeg(rest_, lo, hi, stuk_);
                continue;
            }
            const P3 d = min(p0, h.PO);
            getest += static_cast<long long>(h.veelhoek.size());
            binnenStukken({in(d, h.PX), in(d, h.PY)}, {h.PX.z, h.PY.z}, h.veelhoek, binnen_, hulp_);
            for (const Stuk& s : binnen_)
                haalWeg(rest_, std::max(lo, s.a), std::min(hi, s.b), stuk_);
        }
        for (const Lichaam& l : lichamen) {
            if (rest_.empty()) break;
            if (!l.vak.bevat(x, y)) continue;
            zs_.clear();
            for (const Zijde& z : l.zijden) {
                ++getest;
                if (!z.vak.bevat(x, y)) continue;
                bool raak = false;
                for (const auto& lus : z.lussen) {
                    getest += static_cast<long long>(lus.size());
                    if (lus.size() >= 3 && binnen({x, y}, lus)) raak = !raak;
                }
                if (!raak) continue;
                // A steep face's plane gives its height badly: the column meets the face within its heights. An
                // upright face is met only on its plan line, where any of its heights will do.
                double zk = (z.z0 + z.z1) / 2;
                if (z.normaal.z != 0.0)
                    zk = z.punt.z - (z.normaal.x * (x - z.punt.x) + z.normaal.y * (y - z.punt.y)) / z.normaal.z;
                zs_.push_back(std::clamp(std::isnan(zk) ? (z.z0 + z.z1) / 2 : zk, z.z0, z.z1));
            }
            // Not closed along this column, or a crossing that overflows: it takes nothing away here.
            if (zs_.size() % 2 != 0 || std::any_of(zs_.begin(), zs_.end(), [](double v) { return !std::isfinite(v); }))
                continue;
            std::sort(zs_.begin(), zs_.end());
            for (std::size_t i = 0; i + 1 < zs_.size(); i += 2)
                haalWeg(rest_, zs_[i], zs_[i + 1], stuk_);
        }
        double hoog = -Oneindig;
        bodem = Oneindig;
        for (const Stuk& s : rest_)
            if (s.b - s.a > Dunst) {
                hoog = std::max(hoog, s.b);
                bodem = std::min(bodem, s.a);
            }
        return hoog;
    }

private:
    Stukken rest_, binnen_, stuk_;
    std::vector<double> hulp_, zs_;
};

struct Lijnstuk {
    P2 a, b;
};

// Clips the segment to the box (Liang-Barsky); false when nothing remains.
bool knip(Lijnstuk& s, const Vak& v) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.a.x - v.x0, v.x1 - s.a.x, s.a.y - v.y0, v.y1 - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    s = {{s.a.x + t0 * dx, s.a.y + t0 * dy}, {s.a.x + t1 * dx, s.a.y + t1 * dy}};
    return std::isfinite(s.a.x + s.a.y + s.b.x + s.b.y);
}

// The plan line ax + by + c = 0 within the box, as a segment.
bool lijnIn(double a, double b, double c, const Vak& v, Lijnstuk& s) {
    const double l = std::hypot(a, b);
    if (!(l > 1e-12) || v.leeg()) return false;
    const double nx = a / l, ny = b / l, d = -c / l;
    const double mx = (v.x0 + v.x1) / 2, my = (v.y0 + v.y1) / 2;
    const double r = std::hypot(v.x1 - v.x0, v.y1 - v.y0) + 1.0;
    const double k = d - (nx * mx + ny * my); // from the box's centre to the line, along its normal
    const P2 m{mx + nx * k, my + ny * k};
    s = {{m.x - ny * r, m.y + nx * r}, {m.x + ny * r, m.y - nx * r}};
    return knip(s, v);
}

// Whether every point the prism and the parts are made of lies within IfcMaxMaat: beyond it the products of
// coordinates that the planes and crossings are made of could overflow.
bool binnenMaat(const std::vector<TIFCcoords>& onder, const TIFCcoords& op, const std::vector<IfcKlipDeel>& delen) {
    for (const TIFCcoords& c : onder)
        if (!IfcBinnenMaat(c) || !IfcBinnenMaat(IFCcoordsPlus(c, op))) return false;
    for (const IfcKlipDeel& d : delen) {
        if (!d.lichaam) {
            if (!IfcBinnenMaat(d.O) || !IfcBinnenMaat(d.n)) return false;
            if (!d.begrensd) continue;
            if (!IfcBinnenMaat(d.PX) || !IfcBinnenMaat(d.PY) || !IfcBinnenMaat(d.PZ)) return false;
            for (const TIFCcoords& c : d.veelhoek)
                if (!IfcBinnenMaat(
                        IFCcoordsPlus(d.PO, IFCcoordsPlus(IFCcoordsMaal(d.PX, c.X), IFCcoordsMaal(d.PY, c.Y)))))
                    return false;
            continue;
        }
        for (const auto& vlak : d.vlakken)
            for (const auto& lus : vlak)
                for (const TIFCcoords& c : lus)
                    if (!IfcBinnenMaat(c)) return false;
    }
    return true;
}

} // namespace ifcklip

bool IfcBinnenMaat(const TIFCcoords& c) {
    return std::fabs(c.X) <= IfcMaxMaat && std::fabs(c.Y) <= IfcMaxMaat && std::fabs(c.Z) <= IfcMaxMaat;
}

double IfcGeklipteHoogte(const std::vector<TIFCcoords>& onder, const TIFCcoords& op,
                         const std::vector<IfcKlipDeel>& delen, long long& werk, double* opstap) {
    using namespace ifcklip;
    if (opstap != nullptr) *opstap = 0.0;
    if (onder.size() < 3 || !binnenMaat(onder, op, delen)) return -1.0;
    Kolommen k;
    Prisma& pr = k.prisma;
    // The polygon's plane: its normal by Newell's rule, its axes in that plane.
    pr.B0 = p3(onder[0]);
    P3 nB{};
    for (std::size_t i = 0; i < onder.size(); ++i) {
        const P3 a = p3(onder[i]), b = p3(onder[(i + 1) % onder.size()]);
        nB = plus(nB, {(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)});
    }
    if (!(lengte(nB) > 0.0) || !eindig(nB)) return -1.0;
    pr.nB = maal(nB, 1.0 / lengte(nB));
    pr.op = p3(op);
    pr.opn = in(pr.op, pr.nB);
    if (!(std::fabs(pr.opn) > 1e-9 * lengte(pr.op)) || !eindig(pr.op)) return -1.0;
    const P3 hulpas = std::fabs(pr.nB.z) < 0.9 ? P3{0, 0, 1} : P3{1, 0, 0};
    pr.u = kruis(hulpas, pr.nB);
    pr.u = maal(pr.u, 1.0 / lengte(pr.u));
    pr.v = kruis(pr.nB, pr.u);
    std::vector<P3> hoeken;
    Vak plan;
    double laag = Oneindig;
    for (const TIFCcoords& c : onder) {
        const P3 p = p3(c), d = min(p, pr.B0);
        if (!eindig(p)) return -1.0;
        pr.veelhoek.push_back({in(d, pr.u), in(d, pr.v)});
        hoeken.push_back(p);
        for (const P3& q : {p, plus(p, pr.op)}) {
            plan.neem(q.x, q.y);
            laag = std::min(laag, q.z);
        }
    }
    plan = {plan.x0 - 1.0, plan.y0 - 1.0, plan.x1 + 1.0, plan.y1 + 1.0};
    if (!std::isfinite(plan.x0 + plan.x1 + plan.y0 + plan.y1 + laag)) return -1.0;
    if (delen.empty()) {
        double hoogste = -Oneindig;
        for (const P3& p : hoeken)
            hoogste = std::max({hoogste, p.z, p.z + pr.op.z});
        return hoogste - laag;
    }

    // The lines in plan along which the top can change, and the planes whose meeting lines are such lines too.
    std::vector<Lijnstuk> lijnen;
    std::vector<Vlak> vlakken;
    bool schuin = false; // a polygon's prism that is not vertical: its side faces are not among the lines
    const auto neemLijn = [&](P2 a, P2 b) {
        Lijnstuk s{a, b};
        if (lijnen.size() < MaxLijnen && knip(s, plan)) lijnen.push_back(s);
    };
    const auto neemVlak = [&](const P3& punt, const P3& normaal, const Vak& waar) {
        Vlak v{};
        if (alsVlak(punt, normaal, waar.snede(plan), v) && !v.waar.leeg()) vlakken.push_back(v);
    };
    const std::size_t nh = hoeken.size();
    for (std::size_t i = 0; i < nh; ++i) {
        const P3 a = hoeken[i], b = hoeken[(i + 1) % nh], a2 = plus(a, pr.op), b2 = plus(b, pr.op);
        neemLijn({a.x, a.y}, {b.x, b.y});
        neemLijn({a2.x, a2.y}, {b2.x, b2.y});
        neemLijn({a.x, a.y}, {a2.x, a2.y});
        Vak zij;
        for (const P3& q : {a, b, a2, b2})
            zij.neem(q.x, q.y);
        neemVlak(a, kruis(min(b, a), pr.op), zij);
    }
    neemVlak(pr.B0, pr.nB, plan);
    neemVlak(plus(pr.B0, pr.op), pr.nB, plan);

    for (const IfcKlipDeel& d : delen) {
        if (!d.lichaam) {
            HalfRuimte h;
            h.O = p3(d.O);
            h.n = p3(d.n);
            if (!(lengte(h.n) > 0.0) || !eindig(h.n) || !eindig(h.O)) continue;
            h.n = maal(h.n, 1.0 / lengte(h.n));
            Vak waar = plan;
            if (d.begrensd) {
                h.begrensd = true;
                h.PO = p3(d.PO);
                h.PX = p3(d.PX);
                h.PY = p3(d.PY);
                const P3 PZ = p3(d.PZ);
                for (const TIFCcoords& c : d.veelhoek)
                    if (std::isfinite(c.X) && std::isfinite(c.Y)) h.veelhoek.push_back({c.X, c.Y});
                if (h.veelhoek.size() < 3 || !eindig(h.PO) || !eindig(h.PX) || !eindig(h.PY) || !eindig(PZ)) continue;
                // The polygon's edges where its prism meets the plane, in plan; along a vertical prism, the plane
                // is bounded to the polygon's box.
                const bool staand = std::fabs(PZ.z) > 1.0 - 1e-9;
                const double pn = in(PZ, h.n);
                Vak vak;
                std::vector<P2> rand;
                for (const P2& c : h.veelhoek) {
                    P3 w = plus(h.PO, plus(maal(h.PX, c.x), maal(h.PY, c.y)));
                    if (!staand && std::fabs(pn) > 1e-9) w = plus(w, maal(PZ, -in(min(w, h.O), h.n) / pn));
                    rand.push_back({w.x, w.y});
                    vak.neem(w.x, w.y);
                }
                for (std::size_t i = 0; i < rand.size(); ++i)
                    neemLijn(rand[i], rand[(i + 1) % rand.size()]);
                schuin = schuin || !staand;
                if (staand) {
                    waar = vak;
                    h.vak = {vak.x0 - Naast, vak.y0 - Naast, vak.x1 + Naast, vak.y1 + Naast};
                }
            } else if (std::fabs(h.n.z) < 1e-12) {
                Lijnstuk s{};
                if (lijnIn(h.n.x, h.n.y, -(h.n.x * h.O.x + h.n.y * h.O.y), plan, s)) lijnen.push_back(s);
            }
            neemVlak(h.O, h.n, waar);
            k.halfRuimten.push_back(std::move(h));
            continue;
        }
        Lichaam l;
        for (const auto& vlak : d.vlakken) {
            Zijde z;
            double grootste = 0.0;
            for (const auto& lus : vlak) {
                if (lus.size() < 3) continue;
                P3 n{};
                std::vector<P2> plat;
                for (std::size_t i = 0; i < lus.size(); ++i) {
                    const P3 a = p3(lus[i]), b = p3(lus[(i + 1) % lus.size()]);
                    n = plus(n, {(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)});
                    plat.push_back({a.x, a.y});
                    z.vak.neem(a.x, a.y);
                    z.z0 = std::min(z.z0, a.z);
                    z.z1 = std::max(z.z1, a.z);
                    neemLijn({a.x, a.y}, {b.x, b.y});
                }
                if (lengte(n) > grootste) {
                    grootste = lengte(n);
                    z.normaal = n;
                    z.punt = p3(lus[0]);
                }
                z.lussen.push_back(std::move(plat));
            }
            if (!(grootste > 0.0) || !eindig(z.normaal) || !eindig(z.punt)) continue;
            neemVlak(z.punt, z.normaal, z.vak);
            // Upright and nearly upright faces are kept: a column in the thin plan strip of a face that leans a hair
            // meets it, and without it would meet the body an odd number of times.
            l.vak.neem(z.vak.x0, z.vak.y0);
            l.vak.neem(z.vak.x1, z.vak.y1);
            l.zijden.push_back(std::move(z));
        }
        if (!l.zijden.empty()) k.lichamen.push_back(std::move(l));
    }

    // The meeting lines of two planes, within the region where both bound something.
    for (std::size_t i = 0; i < vlakken.size() && werk > 0; ++i) {
        werk -= static_cast<long long>(vlakken.size() - i);
        for (std::size_t j = i + 1; j < vlakken.size(); ++j) {
            const Vlak &p = vlakken[i], &q = vlakken[j];
            const Vak waar = p.waar.snede(q.waar);
            Lijnstuk s{};
            if (!waar.leeg() && lijnIn(p.a - q.a, p.b - q.b, p.c - q.c, waar, s)) lijnen.push_back(s);
        }
        if (lijnen.size() >= MaxLijnen) return -1.0;
    }
    if (werk <= 0 || lijnen.size() >= MaxLijnen) return -1.0;

    double hoog = -Oneindig, bodem = Oneindig;
    const auto kolom = [&](double x, double y) {
        k.getest = 4;
        hoog = std::max(hoog, k.top(x, y));
        bodem = std::min(bodem, k.bodem);
        werk -= k.getest;
    };
    const auto rond = [&](P2 p, P2 r1, P2 r2) {
        // Beside the crossing of two lines, in each of the four corners between them; off the corner's bisector,
        // on which a third line through the crossing often runs.
        for (const double s1 : {-1.0, 1.0})
            for (const double s2 : {-0.8, 0.8}) {
                const double dx = s1 * r1.x + s2 * r2.x, dy = s1 * r1.y + s2 * r2.y, l = std::hypot(dx, dy);
                if (l > 1e-9) kolom(p.x + Naast * dx / l, p.y + Naast * dy / l);
            }
    };
    const auto richting = [](const Lijnstuk& s) {
        const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, l = std::hypot(dx, dy);
        return l > 0.0 ? P2{dx / l, dy / l} : P2{1.0, 0.0};
    };
    for (const Lijnstuk& s : lijnen) {
        if (werk <= 0) return -1.0;
        const P2 r = richting(s), n{-r.y, r.x};
        rond(s.a, r, n);
        rond(s.b, r, n);
    }
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        if (werk <= 0) return -1.0;
        werk -= static_cast<long long>(lijnen.size() - i);
        const Lijnstuk& s = lijnen[i];
        const P2 r = richting(s);
        const double sx = s.b.x - s.a.x, sy = s.b.y - s.a.y;
        for (std::size_t j = i + 1; j < lijnen.size() && werk > 0; ++j) {
            const Lijnstuk& t = lijnen[j];
            const double tx = t.b.x - t.a.x, ty = t.b.y - t.a.y;
            const double noemer = sx * ty - sy * tx;
            if (std::fabs(noemer) <= 1e-12 * std::hypot(sx, sy) * std::hypot(tx, ty)) continue;
            const double ax = t.a.x - s.a.x, ay = t.a.y - s.a.y;
            const double u = (ax * ty - ay * tx) / noemer, w = (ax * sy - ay * sx) / noemer;
            const double ls = Naast / std::max(std::hypot(sx, sy), 1e-300),
                         lt = Naast / std::max(std::hypot(tx, ty), 1e-300);
            if (u < -ls || u > 1.0 + ls || w < -lt || w > 1.0 + lt) continue;
            rond({s.a.x + u * sx, s.a.y + u * sy}, r, richting(t));
        }
    }
    // A grid over the footprint's box between the lines, where the lines may miss a change of the top.
    constexpr int MaxRaster = 32;
    constexpr double Maas = 100.0;
    // Clamped as a double, before it becomes a count: an extent too large (or not finite) gives the largest grid.
    const auto stappen = [](double breedte) {
        const double n = breedte / Maas;
        return n >= MaxRaster || std::isnan(n) ? MaxRaster : n < 1.0 ? 1 : static_cast<int>(n);
    };
    const int nx = schuin ? stappen(plan.x1 - plan.x0) : 0;
    const int ny = stappen(plan.y1 - plan.y0);
    for (int i = 0; i < nx; ++i) {
        if (werk <= 0) return -1.0;
        for (int j = 0; j < ny; ++j)
            kolom(plan.x0 + (plan.x1 - plan.x0) * (i + 0.5) / nx, plan.y0 + (plan.y1 - plan.y0) * (j + 0.5) / ny);
    }
    if (werk <= 0) return -1.0;
    if (hoog == -Oneindig) return 0.0; // nothing remains
    const double h = hoog - laag;
    if (!std::isfinite(h)) return -1.0;
    // Less than half a millimetre is what the columns beside the corners miss of a sloping base, not a cut.
    if (opstap != nullptr && std::isfinite(bodem - laag) && bodem - laag >= 0.5)
        *opstap = std::min(bodem - laag, std::max(h, 0.0));
    return std::max(h, 0.0);
}

} // namespace qv
