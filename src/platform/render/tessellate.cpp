// Ear clipping on a linked ring in the polygon's own plane. Points that coincide with a triangle's corners do not
// block it, so the doubled points of a bridge edge clip cleanly; a ring that is not simple (crossing edges in the
// input) is cut into pieces along inner diagonals and, as a last resort, clipped at its convex corners so that the
// work always ends.
#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>

namespace qv::render {

P3 RingNormal(std::span<const P3> pts) {
    P3 n;
    const std::size_t count = pts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const P3& a = pts[i];
        const P3& b = pts[(i + 1) % count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

namespace {

using Node = TessScratch::Node;

class Clipper {
public:
    Clipper(std::vector<Node>& nodes, std::vector<std::uint32_t>& out, double eps)
        : n_(nodes), out_(out), eps_(eps), area_eps_(eps * eps) {}

    void run(int start) { clip(filter(start), 0); }
    int triangles() const { return triangles_; }

private:
    std::vector<Node>& n_;
    std::vector<std::uint32_t>& out_;
    double eps_;
    double area_eps_;
    int triangles_ = 0;

    int prev(int i) const { return n_[i].prev; }
    int next(int i) const { return n_[i].next; }

    // Twice the signed area of the triangle pqr (positive: a left turn).
    double orient(int p, int q, int r) const {
        const Node &a = n_[p], &b = n_[q], &c = n_[r];
        return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    }
    bool same(int p, int q) const {
        return std::fabs(n_[p].u - n_[q].u) <= eps_ && std::fabs(n_[p].v - n_[q].v) <= eps_;
    }
    int sign(double area) const { return area > area_eps_ ? 1 : area < -area_eps_ ? -1 : 0; }

    void emitTriangle(int a, int b, int c) {
        out_.push_back(n_[a].index);
        out_.push_back(n_[b].index);
        out_.push_back(n_[c].index);
        ++triangles_;
    }
    void unlink(int i) {
        n_[n_[i].prev].next = n_[i].next;
        n_[n_[i].next].prev = n_[i].prev;
    }

    // Removes repeated points and points on a straight run (or a spike back along the same line) from start on;
    // returns a node still in the ring.
    int filter(int start) {
        int p = start;
        int end = start;
        bool again = false;
        do {
            again = false;
            if (next(next(p)) == p) return p;
            if (same(p, next(p)) || sign(orient(prev(p), p, next(p))) == 0) {
                unlink(p);
                p = end = prev(p);
                again = true;
            } else {
                p = next(p);
            }
        } while (again || p != end);
        return end;
    }

    bool inTriangle(int a, int b, int c, int p) const {
        return sign(orient(a, b, p)) >= 0 && sign(orient(b, c, p)) >= 0 && sign(orient(c, a, p)) >= 0;
    }

    bool isEar(int b) const {
        const int a = prev(b), c = next(b);
        if (sign(orient(a, b, c)) <= 0) return false;
        for (int p = next(c); p != a; p = next(p)) {
            if (same(p, a) || same(p, b) || same(p, c)) continue;
            if (inTriangle(a, b, c, p) && sign(orient(prev(p), p, next(p))) <= 0) return false;
        }
        return true;
    }

    // Segments pq and rs cross (touching counts).
    bool crosses(int p, int q, int r, int s) const {
        const int o1 = sign(orient(p, q, r)), o2 = sign(orient(p, q, s));
        const int o3 = sign(orient(r, s, p)), o4 = sign(orient(r, s, q));
        if (o1 != o2 && o3 != o4) return true;
        auto onSegment = [this](int a, int m, int b) {
            const Node &x = n_[a], &y = n_[m], &z = n_[b];
            return y.u <= std::max(x.u, z.u) + eps_ && y.u >= std::min(x.u, z.u) - eps_ &&
                   y.v <= std::max(x.v, z.v) + eps_ && y.v >= std::min(x.v, z.v) - eps_;
        };
        return (o1 == 0 && onSegment(p, r, q)) || (o2 == 0 && onSegment(p, s, q)) || (o3 == 0 && onSegment(r, p, s)) ||
               (o4 == 0 && onSegment(r, q, s));
    }

    // The diagonal from a towards b leaves a into the polygon's inside.
    bool locallyInside(int a, int b) const {
        const int p = prev(a), n = next(a);
        if (sign(orient(p, a, n)) < 0) return sign(orient(a, n, b)) >= 0 || sign(orient(a, b, p)) >= 0;
        return sign(orient(a, n, b)) >= 0 && sign(orient(a, b, p)) >= 0;
    }

    bool crossesRing(int a, int b) const {
        int p = a;
        do {
            const int q = next(p);
            const bool touches = same(p, a) || same(p, b) || same(q, a) || same(q, b);
            if (!touches && crosses(p, q, a, b)) return true;
            p = q;
        } while (p != a);
        return false;
    }

    // The midpoint of ab lies inside the ring (even-odd rule).
    bool middleInside(int a, int b) const {
        const double mu = (n_[a].u + n_[b].u) / 2, mv = (n_[a].v + n_[b].v) / 2;
        bool inside = false;
        int p = a;
        do {
            const Node &s = n_[p], &t = n_[next(p)];
            if ((s.v > mv) != (t.v > mv) && mu < (t.u - s.u) * (mv - s.v) / (t.v - s.v) + s.u) inside = !inside;
            p = next(p);
        } while (p != a);
        return inside;
    }

    bool validDiagonal(int a, int b) const {
        return next(a) != b && prev(a) != b && !same(a, b) && locallyInside(a, b) && locallyInside(b, a) &&
               !crossesRing(a, b) && middleInside(a, b);
    }

    // Splits the ring along the diagonal ab into two rings; returns a node of the second.
    int split(int a, int b) {
        const int a2 = static_cast<int>(n_.size());
        n_.push_back(n_[a]);
        const int b2 = a2 + 1;
        n_.push_back(n_[b]);
        const int an = next(a), bp = prev(b);
        n_[a].next = b;
        n_[b].prev = a;
        n_[a2].next = an;
        n_[an].prev = a2;
        n_[b2].next = a2;
        n_[a2].prev = b2;
        n_[bp].next = b2;
        n_[b2].prev = bp;
        return b2;
    }

    // Two crossing edges next to each other (a-p, p.next-b): cut off the small triangle between them.
    int cureCrossings(int start) {
        int p = start;
        do {
            const int a = prev(p), b = next(next(p));
            if (!same(a, b) && next(p) != a && crosses(a, p, next(p), b) && locallyInside(a, b) &&
                locallyInside(b, a)) {
                emitTriangle(a, p, b);
                unlink(next(p));
                unlink(p);
                p = start = b;
            }
            p = next(p);
        } while (p != start && next(next(p)) != p);
        return filter(p);
    }

    bool splitAtDiagonal(int start) {
        int a = start;
        do {
            for (int b = next(next(a)); b != prev(a); b = next(b)) {
                if (!validDiagonal(a, b)) continue;
                const int c = split(a, b);
                clip(filter(a), 0);
                clip(filter(c), 0);
                return true;
            }
            a = next(a);
        } while (a != start);
        return false;
    }

    // Last resort for a ring that is neither simple nor curable: clip its convex corners, then fan what is left.
    void forceClip(int ear) {
        while (next(next(ear)) != ear && next(ear) != ear) {
            int p = ear;
            bool found = false;
            do {
                if (sign(orient(prev(p), p, next(p))) > 0) {
                    found = true;
                    break;
                }
                p = next(p);
            } while (p != ear);
            if (!found) return;
            emitTriangle(prev(p), p, next(p));
            ear = next(p);
            unlink(p);
        }
    }

    void clip(int ear, int pass) {
        if (next(ear) == ear || next(next(ear)) == ear) return;
        int stop = ear;
        while (prev(ear) != next(ear)) {
            const int a = prev(ear), c = next(ear);
            if (isEar(ear)) {
                emitTriangle(a, ear, c);
                unlink(ear);
                ear = next(c);
                stop = ear;
                continue;
            }
            ear = c;
            if (ear != stop) continue;
            // A whole round without an ear.
            switch (pass) {
            case 0:
                clip(filter(ear), 1);
                return;
            case 1:
                clip(cureCrossings(filter(ear)), 2);
                return;
            default:
                if (!splitAtDiagonal(ear)) forceClip(ear);
                return;
            }
        }
    }
};

} // namespace

namespace {

// Plane coordinates of a point for a ring normal: the two axes the normal leans on least, turned so that a ring with
// this normal runs anticlockwise.
struct PlaneAxes {
    int axis = 2;
    double lean = 0.0; // the normal's component along the dropped axis
    double flip = 1.0;
    explicit PlaneAxes(const P3& normal) {
        const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
        lean = normal.z;
        if (ax >= ay && ax >= az) {
            axis = 0;
            lean = normal.x;
        } else if (ay >= az) {
            axis = 1;
            lean = normal.y;
        }
        flip = lean < 0 ? -1.0 : 1.0;
    }
    void uv(const P3& p, double& u, double& v) const {
        switch (axis) {
        case 0:
            u = p.y, v = p.z;
            break;
        case 1:
            u = p.z, v = p.x;
            break;
        default:
            u = p.x, v = p.y;
            break;
        }
        u *= flip;
    }
};

double Cross2(double au, double av, double bu, double bv, double cu, double cv) {
    return (bu - au) * (cv - av) - (bv - av) * (cu - au);
}

// Segments pq and rs cross at a point inside both (touching at an end does not count).
bool ProperlyCross(const PlaneAxes& pa, const P3& p, const P3& q, const P3& r, const P3& s) {
    double pu, pv, qu, qv, ru, rv, su, sv;
    pa.uv(p, pu, pv), pa.uv(q, qu, qv), pa.uv(r, ru, rv), pa.uv(s, su, sv);
    const double d1 = Cross2(pu, pv, qu, qv, ru, rv), d2 = Cross2(pu, pv, qu, qv, su, sv);
    const double d3 = Cross2(ru, rv, su, sv, pu, pv), d4 = Cross2(ru, rv, su, sv, qu, qv);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesAny(const PlaneAxes& pa, const P3& a, const P3& b, std::span<const P3> ring) {
    for (size_t i = 0; i < ring.size(); ++i)
        if (ProperlyCross(pa, a, b, ring[i], ring[(i + 1) % ring.size()])) return true;
    return false;
}

} // namespace

void JoinHoles(std::span<const P3> outline, std::span<const std::vector<P3>> holes, std::vector<P3>& ring) {
    ring.assign(outline.begin(), outline.end());
    const P3 normal = RingNormal(outline);
    const PlaneAxes pa(normal);
    const double nn = normal.x * normal.x + normal.y * normal.y + normal.z * normal.z;
    // Holes in the order of their farthest point along u, farthest first, so that later bridges meet earlier holes
    // as parts of the ring.
    std::vector<std::pair<double, size_t>> order;
    for (size_t h = 0; h < holes.size(); ++h) {
        if (holes[h].size() < 3) continue;
        double best = -1e300;
        for (const P3& p : holes[h]) {
            double u, v;
            pa.uv(p, u, v);
            best = std::max(best, u);
        }
        order.push_back({best, h});
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<P3> hole;
    std::vector<std::pair<double, size_t>> candidates;
    for (const auto& [far, h] : order) {
        hole = holes[h];
        const P3 hn = RingNormal(hole);
        if (hn.x * normal.x + hn.y * normal.y + hn.z * normal.z > 0) std::reverse(hole.begin(), hole.end());
        size_t start = 0;
        double best = -1e300;
        for (size_t i = 0; i < hole.size(); ++i) {
            double u, v;
            pa.uv(hole[i], u, v);
            if (u > best) best = u, start = i;
        }
        const P3 hp = hole[start];
        candidates.clear();
        for (size_t i = 0; i < ring.size(); ++i) {
            const double dx = ring[i].x - hp.x, dy = ring[i].y - hp.y, dz = ring[i].z - hp.z;
            candidates.push_back({dx * dx + dy * dy + dz * dz, i});
        }
        std::sort(candidates.begin(), candidates.end());
        size_t at = candidates.empty() ? 0 : candidates.front().second;
        for (const auto& [d, i] : candidates) {
            bool blocked = CrossesAny(pa, hp, ring[i], ring) || CrossesAny(pa, hp, ring[i], hole);
            for (const auto& [f2, other] : order)
                if (!blocked && other != h) blocked = CrossesAny(pa, hp, ring[i], holes[other]);
            if (!blocked) {
                at = i;
                break;
            }
        }
        if (nn <= 0 || ring.empty()) continue;
        std::vector<P3> joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        for (size_t k = 0; k <= hole.size(); ++k)
            joined.push_back(hole[(start + k) % hole.size()]);
        joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(at), ring.end());
        ring.swap(joined);
    }
}

int Tessellate(std::span<const P3> pts, std::vector<std::uint32_t>& out, TessScratch& scratch) {
    std::size_t count = pts.size();
    while (count > 1 && pts[count - 1].x == pts[0].x && pts[count - 1].y == pts[0].y && pts[count - 1].z == pts[0].z)
        --count;
    if (count < 3) return 0;
    const std::span<const P3> ring = pts.first(count);
    const PlaneAxes plane(RingNormal(ring));
    double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
    auto& nodes = scratch.nodes;
    nodes.clear();
    nodes.reserve(count + 16);
    for (std::size_t i = 0; i < count; ++i) {
        double u = 0, v = 0;
        plane.uv(ring[i], u, v);
        umin = std::min(umin, u), umax = std::max(umax, u);
        vmin = std::min(vmin, v), vmax = std::max(vmax, v);
        const int i32 = static_cast<int>(i);
        const int last = static_cast<int>(count) - 1;
        nodes.push_back({u, v, static_cast<std::uint32_t>(i), i32 == 0 ? last : i32 - 1, i32 == last ? 0 : i32 + 1});
    }
    const double extent = std::max(umax - umin, vmax - vmin);
    // Twice the projected area against the extent squared: a sliver thinner than this is no polygon.
    if (!(extent > 0) || !std::isfinite(extent) || std::fabs(plane.lean) <= 1e-12 * extent * extent) return 0;
    // Points closer than this count as one point; areas below its square as none.
    const double eps = extent * 1e-9;
    Clipper clipper(nodes, out, eps);
    clipper.run(0);
    return clipper.triangles();
}

} // namespace qv::render
