// Floor, ceiling and roof polygons: heights and margins per kind, outward normals, doubled facades, and winter
// gardens and vides joined as holes through bridges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "fixtures.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

// Signed plan area (X to the right, -Z upwards): positive for a counter-clockwise triangle.
double SignedArea(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    return 0.5 * ((b.X - a.X) * (a.Z - c.Z) - (c.X - a.X) * (a.Z - b.Z));
}

// Signed plan area of a closed ring.
double RingArea(const std::vector<PlanPoint>& ring) {
    double a = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PlanPoint& p = ring[i];
        const PlanPoint& q = ring[(i + 1) % ring.size()];
        a += 0.5 * (p.z * q.x - p.x * q.z);
    }
    return a;
}

// Triangulates tesspunten[1..n] afresh; the signed areas of the triangles.
std::vector<double> TriangleAreas(int n) {
    qv::nrdriehoeken = 0;
    qv::tesselok = true;
    qv::Tesselleer(qv::tesspunten, static_cast<int>(qv::tesspunten.size()) - 1, 1, n);
    std::vector<double> areas;
    for (int t = 1; t <= qv::nrdriehoeken; ++t) {
        const qv::Tdrieindex& d = qv::driehoeken[t];
        areas.push_back(SignedArea(qv::tesspunten[d.p1], qv::tesspunten[d.p2], qv::tesspunten[d.p3]));
    }
    return areas;
}

// Plan distance from p to the segment a-b.
double PointSegmentDistance(const TVectorj& p, const TVectorj& a, const TVectorj& b) {
    const double dx = b.X - a.X, dz = b.Z - a.Z;
    const double len2 = dx * dx + dz * dz;
    const double t = len2 > 0.0 ? std::clamp(((p.X - a.X) * dx + (p.Z - a.Z) * dz) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - a.X - t * dx, p.Z - a.Z - t * dz);
}

// Plan distance between the segments a-b and c-d: 0 when they cross.
double SegmentDistance(const TVectorj& a, const TVectorj& b, const TVectorj& c, const TVectorj& d) {
    const auto side = [](const TVectorj& p, const TVectorj& q, const TVectorj& r) {
        return (q.X - p.X) * (r.Z - p.Z) - (q.Z - p.Z) * (r.X - p.X);
    };
    if (side(a, b, c) * side(a, b, d) < 0.0 && side(c, d, a) * side(c, d, b) < 0.0) return 0.0;
    return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                     PointSegmentDistance(d, a, b)});
}

// The polygon tesspunten[1..n] is simple: no two edges that are not neighbours come within 1e-9 m of each other,
// so the bridges cross no hole, no other bridge and not each other.
::testing::AssertionResult IsSimple(int n) {
    const std::vector<TVectorj>& p = qv::tesspunten;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 2; b <= n; ++b) {
            if (a == 1 && b == n) continue;
            if (SegmentDistance(p[a], p[a % n + 1], p[b], p[b % n + 1]) < 1e-9)
                return ::testing::AssertionFailure() << "edge " << a << " touches edge " << b;
        }
    }
    return ::testing::AssertionSuccess();
}

// The triangles all turn counter-clockwise and cover the expected area.
::testing::AssertionResult CoversArea(int n, double area, double tol) {
    const std::vector<double> areas = TriangleAreas(n);
    if (static_cast<int>(areas.size()) != n - 2)
        return ::testing::AssertionFailure() << areas.size() << " triangles for " << n << " points";
    double som = 0.0;
    for (std::size_t t = 0; t < areas.size(); ++t) {
        if (!(areas[t] > 0.0)) return ::testing::AssertionFailure() << "triangle " << t + 1 << " has area " << areas[t];
        som += areas[t];
    }
    if (std::abs(som - area) > tol) return ::testing::AssertionFailure() << "total " << som << " instead of " << area;
    return ::testing::AssertionSuccess();
}

class RoomPolygons : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    static qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }

    // A compartment whose outline (Posarr) holds the given points.
    static int Outline(const std::string& naam, const std::vector<PlanPoint>& punten,
                       const std::string& soort = "brandruimte") {
        const int b = AddCompartment(naam, {}, 0.0, 3.0, soort);
        B(b).Posarr.assign(1, TVectorj{});
        for (const PlanPoint& p : punten)
            B(b).Posarr.push_back({p.x, 0.0, p.z});
        B(b).PosarrNr = static_cast<int>(punten.size());
        return b;
    }

    // A 12 x 8 compartment (floor 1.0, height 3.0) and a 4 x 4 winter garden inside it, clockwise unless asked.
    void RoomWithGarden(bool tegenDeKlok = false) {
        room_ = AddRingCompartment("R", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 1.0, 3.0);
        const std::vector<PlanPoint> tuin = {{4.0, -2.0}, {4.0, -6.0}, {8.0, -6.0}, {8.0, -2.0}};
        garden_ = AddRingCompartment("R#patio", tegenDeKlok ? Reversed(tuin) : tuin, 1.0, 3.0, 0.0, "patio");
        B(room_).wintertuinen = {0, garden_};
        B(room_).nrWintertuinen = 1;
        qv::MaakVlakPolygoon(garden_, true, true, "vloer");
        qv::MaakVlakPolygoon(room_, true, true, "vloer");
    }
    int room_ = 0;
    int garden_ = 0;
};

TEST_F(RoomPolygons, HeightAndMarginFollowTheKind) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 2.0, 3.0, 0.3);
    B(b).plafond = 0.25;
    struct Case {
        const char* soort;
        double y;
        double inset; // wall thickness plus margin
    } const cases[] = {
        {"vloer", 2.0, 0.3},
        {"plafond", 5.0, 0.3},
        {"laagplafond", 4.98, 0.3001},
        {"dak", 5.25, 0.3001},
    };
    for (const Case& c : cases) {
        qv::MaakVlakPolygoon(b, true, true, c.soort);
        ASSERT_EQ(qv::tesspunten.size(), 12u) << c.soort; // 2n + 4
        ASSERT_EQ(B(b).PosarrNr, 4);
        ASSERT_EQ(B(b).Posarr.size(), 5u);
        const double d = c.inset;
        const TVectorj want[] = {{10.0 - d, c.y, -d}, {10.0 - d, c.y, -10.0 + d}, {d, c.y, -10.0 + d}, {d, c.y, -d}};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(Near(qv::tesspunten[i], want[i - 1], 1e-9)) << c.soort << " " << i;
            EXPECT_TRUE(Near(B(b).Posarr[i], want[i - 1], 1e-9)) << c.soort << " " << i;
        }
    }
    // Neither plane moved: the facade-plane corners.
    qv::MaakVlakPolygoon(b, false, false, "vloer");
    EXPECT_TRUE(Near(B(b).Posarr[1], {10.0, 2.0, 0.0}, 1e-9));
}

TEST_F(RoomPolygons, OutwardNormalsFollowTheWallsTurn) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0);
    B(b).wanden[3].draai = true;
    qv::MaakVlakPolygoon(b, true, true, "vloer");
    for (int i = 1; i <= 4; ++i) {
        const qv::Tgevel& g = qv::gevels[B(b).blokgevels[i]];
        const TVectorj want = i == 3 ? qv::VecScale(g.normaal, -1.0) : g.normaal;
        EXPECT_TRUE(Near(g.bnormaal, want, 0.0)) << i;
    }
}

TEST_F(RoomPolygons, CornerBeforeADoubledFacadeMovesOneMillimetre) {
    // Ring A B A: A stands twice. Corner 2 (B to A) coincides with corner 1 and cannot move; corner 3 (A to A,
    // the shared start of A) moves 1 mm towards corner 2.
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int f = AddFacade("B", 10.0, 0.0, 10.0, -10.0, 3.0);
    const int b = AddCompartment("R", {a, f, a}, 0.0, 3.0);
    qv::MaakVlakPolygoon(b, false, false, "vloer");
    EXPECT_TRUE(Near(qv::tesspunten[1], {10.0, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(qv::tesspunten[2], {10.0, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(qv::tesspunten[3], {0.001, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(qv::gevels[a].dubbel);
    EXPECT_FALSE(qv::gevels[f].dubbel);
}

TEST_F(RoomPolygons, WinterGardenBecomesAHoleReachedByABridge) {
    RoomWithGarden();
    int i = 0;
    int k = 0;
    ASSERT_TRUE(qv::ZoekBrug(room_, garden_, i, k));
    // From the room's corner 1 (12, 0) the garden's corner 1 (4, -6) is hidden behind the garden's edge
    // (8, -6)-(8, -2); its corner 2 (8, -6) is the first free one.
    EXPECT_EQ(i, 1);
    EXPECT_EQ(k, 2);
    EXPECT_FALSE(qv::BrugIsVrij(room_, garden_, 1, 1));

    qv::MaakPolygoonMetGaten(room_, 0, true);
    ASSERT_EQ(B(room_).PosarrNr, 10);
    const double y = 1.0 - 0.02; // floor level, lowered without another compartment
    // The way out leaves from (12, 0) moved 1 mm back along the outline; it arrives at the garden's corner moved
    // 1 mm along the garden's first edge, so that the way back from (8, -6) to (12, 0) runs beside it without
    // crossing it.
    const TVectorj want[] = {{11.999, y, 0.0}, {8.0, y, -5.999}, {8.0, y, -2.0},  {4.0, y, -2.0}, {4.0, y, -6.0},
                             {8.0, y, -6.0},   {12.0, y, 0.0},   {12.0, y, -8.0}, {0.0, y, -8.0}, {0.0, y, 0.0}};
    for (int p = 1; p <= 10; ++p) {
        EXPECT_TRUE(Near(B(room_).Posarr[p], want[p - 1], 1e-9)) << p;
        EXPECT_TRUE(Near(qv::tesspunten[p], want[p - 1], 1e-9)) << p;
    }
    EXPECT_TRUE(IsSimple(10));
    EXPECT_TRUE(CoversArea(10, 96.0 - 16.0, 0.01));
}

TEST_F(RoomPolygons, HoleIsCutOutWhicheverWayItsRingRuns) {
    // The 4 x 4 patio of the 12 x 8 room entered clockwise, and counter-clockwise as a project file leaves it: the
    // hole is walked against the outline either way, and the floor is 80 m2 but for the 1 mm slit of the bridge.
    for (const bool tegenDeKlok : {false, true}) {
        SCOPED_TRACE(tegenDeKlok ? "counter-clockwise" : "clockwise");
        ResetModel();
        RoomWithGarden(tegenDeKlok);
        qv::MaakPolygoonMetGaten(room_, 0, true);
        ASSERT_EQ(B(room_).PosarrNr, 10);
        EXPECT_TRUE(IsSimple(10));
        EXPECT_TRUE(CoversArea(10, 80.0, 0.01));
    }
}

TEST_F(RoomPolygons, LaterBridgesTouchNoEarlierHoleOrBridge) {
    // Two winter gardens at X 1..3, Z -1..-3 and X 2..4, Z -4..-6 in the 12 x 8 room, each ring in either direction:
    // the edges inserted for the second bridge must not pass through a corner of the first garden or along the
    // first bridge.
    const std::vector<PlanPoint> eerste = {{1.0, -1.0}, {3.0, -1.0}, {3.0, -3.0}, {1.0, -3.0}};
    const std::vector<PlanPoint> tweede = {{2.0, -4.0}, {4.0, -4.0}, {4.0, -6.0}, {2.0, -6.0}};
    for (const bool eersteOm : {false, true}) {
        for (const bool tweedeOm : {false, true}) {
            SCOPED_TRACE(std::to_string(eersteOm) + std::to_string(tweedeOm));
            ResetModel();
            const int room = AddRingCompartment("R", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 1.0, 3.0);
            const int g1 = AddRingCompartment("R#1", eersteOm ? Reversed(eerste) : eerste, 1.0, 3.0, 0.0, "patio");
            const int g2 = AddRingCompartment("R#2", tweedeOm ? Reversed(tweede) : tweede, 1.0, 3.0, 0.0, "patio");
            B(room).wintertuinen = {0, g1, g2};
            B(room).nrWintertuinen = 2;
            for (int b : {g1, g2, room})
                qv::MaakVlakPolygoon(b, true, true, "vloer");
            qv::MaakPolygoonMetGaten(room, 0, true);
            ASSERT_EQ(B(room).PosarrNr, 16);
            EXPECT_TRUE(IsSimple(16));
            EXPECT_TRUE(CoversArea(16, 88.0, 0.02));
        }
    }
}

TEST_F(RoomPolygons, InsertedEdgesKeepClearOfCornersBesideTheBridge) {
    // The first bridge tried, from the room's corner (12, 0) to the garden's corner (6, -6), passes 0.3 mm beside
    // the corner of a second garden: on the left 1/5 of the way, where the way out (moved 1 mm along the outline at
    // its start) would cut that corner, or on the right 4/5 of the way, where the way back (moved 1 mm along the
    // garden at its start) would. Another bridge is taken, and the second garden is then joined without any edge
    // crossing another.
    const double s = 0.0003 / std::sqrt(2.0);
    struct Case {
        const char* name;
        PlanPoint hoek; // the second garden's corner, a 1 x 1 square on the far side of the bridge
        double dx, dz;  // from that corner to the opposite one
    } const cases[] = {
        {"way out", {10.8 - s, -1.2 + s}, -1.0, 1.0},
        {"way back", {7.2 + s, -4.8 - s}, 1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModel();
        const int room = Outline("R", {{12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}, {0.0, 0.0}});
        const int tuin = Outline("R#1", {{6.0, -6.0}, {6.0, -7.5}, {4.0, -7.5}, {4.0, -6.0}}, "patio");
        const PlanPoint& h = c.hoek;
        const int tweede = Outline("R#2", {h, {h.x + c.dx, h.z}, {h.x + c.dx, h.z + c.dz}, {h.x, h.z + c.dz}}, "patio");
        B(room).wintertuinen = {0, tuin, tweede};
        B(room).nrWintertuinen = 2;
        EXPECT_FALSE(qv::BrugIsVrij(room, tuin, 1, 1));
        qv::MaakPolygoonMetGaten(room, 0, true);
        ASSERT_EQ(B(room).PosarrNr, 16);
        EXPECT_TRUE(IsSimple(16));
        EXPECT_TRUE(CoversArea(16, 96.0 - 3.0 - 1.0, 0.02));
    }
}

TEST_F(RoomPolygons, BridgeFromAnInnerCornerLeavesTheCornerOnItsWayBack) {
    // An L-shaped room whose outline starts at its inner corner (4, -4), with a garden in the arm above it. Moved
    // towards the previous corner (10, -4) the way out would start on the wrong side of the way back; the corner is
    // moved 1 mm towards the next one (4, -10) on the way back instead.
    const int room = Outline("R", {{4.0, -4.0}, {4.0, -10.0}, {0.0, -10.0}, {0.0, 0.0}, {10.0, 0.0}, {10.0, -4.0}});
    const int tuin = Outline("R#1", {{3.0, -6.0}, {3.0, -8.0}, {1.0, -8.0}, {1.0, -6.0}}, "patio");
    B(room).wintertuinen = {0, tuin};
    B(room).nrWintertuinen = 1;
    qv::MaakPolygoonMetGaten(room, 0, true);
    ASSERT_EQ(B(room).PosarrNr, 12);
    EXPECT_TRUE(Near(B(room).Posarr[1], {4.0, -0.02, -4.0}, 1e-12));
    EXPECT_TRUE(Near(B(room).Posarr[7], {4.0, -0.02, -4.001}, 1e-12));
    EXPECT_TRUE(IsSimple(12));
    EXPECT_TRUE(CoversArea(12, 64.0 - 4.0, 0.01));
}

// Rooms shaped as an L or a U (turned by a random angle) with one to three rectangular holes that keep clear of
// the walls and of each other, each ring entered in a random direction from a random corner: every hole is joined,
// the polygon stays simple, and its triangles all turn the right way and cover the room less the holes.
TEST_F(RoomPolygons, RandomRoomsWithHolesCoverTheirFloor) {
    std::mt19937 rng(20240612);
    const auto uniform = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const auto integer = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    struct Rect {
        double x0, y0, x1, y1; // plan coordinates: x to the right, y upwards (y = -Z)
    };
    int holesTotal = 0;
    for (int geval = 0; geval < 400 && !HasFailure(); ++geval) {
        SCOPED_TRACE("case " + std::to_string(geval));
        ResetModel();
        // The room as the union of rectangles, and its counter-clockwise ring.
        const double W = uniform(8.0, 16.0);
        const double D = uniform(6.0, 12.0);
        std::vector<Rect> delen;
        std::vector<std::pair<double, double>> ring;
        if (geval % 2 == 0) { // L: the top right corner cut away
            const double nw = uniform(0.25, 0.6) * W;
            const double nd = uniform(0.25, 0.6) * D;
            delen = {{0.0, 0.0, W, D - nd}, {0.0, D - nd, W - nw, D}};
            ring = {{0.0, 0.0}, {W, 0.0}, {W, D - nd}, {W - nw, D - nd}, {W - nw, D}, {0.0, D}};
        } else { // U: a notch in the middle of the top side
            const double x1 = uniform(0.3, 0.45) * W;
            const double x2 = uniform(0.55, 0.7) * W;
            const double nd = uniform(0.3, 0.6) * D;
            delen = {{0.0, 0.0, W, D - nd}, {0.0, D - nd, x1, D}, {x2, D - nd, W, D}};
            ring = {{0.0, 0.0}, {W, 0.0}, {W, D}, {x2, D}, {x2, D - nd}, {x1, D - nd}, {x1, D}, {0.0, D}};
        }
        // Holes inside one part each, 0.1 m clear of its sides and of each other.
        std::vector<Rect> gaten;
        const int gewenst = integer(1, 3);
        for (int poging = 0; poging < 200 && static_cast<int>(gaten.size()) < gewenst; ++poging) {
            const Rect& deel = delen[integer(0, static_cast<int>(delen.size()) - 1)];
            const double w = uniform(0.5, 3.0);
            const double h = uniform(0.5, 3.0);
            if (deel.x1 - deel.x0 < w + 0.2 || deel.y1 - deel.y0 < h + 0.2) continue;
            const double x = uniform(deel.x0 + 0.1, deel.x1 - 0.1 - w);
            const double y = uniform(deel.y0 + 0.1, deel.y1 - 0.1 - h);
            const Rect r{x, y, x + w, y + h};
            bool vrij = true;
            for (const Rect& g : gaten)
                vrij = vrij && (r.x1 + 0.1 < g.x0 || g.x1 + 0.1 < r.x0 || r.y1 + 0.1 < g.y0 || g.y1 + 0.1 < r.y0);
            if (vrij) gaten.push_back(r);
        }
        ASSERT_FALSE(gaten.empty());

        // Everything turned about the origin and given to the model as outlines.
        const double hoek = uniform(0.0, 2.0 * std::numbers::pi);
        const auto plaats = [hoek](double x, double y) {
            return PlanPoint{x * std::cos(hoek) - y * std::sin(hoek), -(x * std::sin(hoek) + y * std::cos(hoek))};
        };
        std::vector<PlanPoint> kamer;
        for (const auto& [x, y] : ring)
            kamer.push_back(plaats(x, y));
        std::rotate(kamer.begin(), kamer.begin() + integer(0, static_cast<int>(kamer.size()) - 1), kamer.end());
        const int room = Outline("R", kamer);
        double area = RingArea(kamer);
        int punten = static_cast<int>(kamer.size());
        B(room).wintertuinen = {0};
        for (const Rect& g : gaten) {
            std::vector<PlanPoint> hoeken = {plaats(g.x0, g.y0), plaats(g.x1, g.y0), plaats(g.x1, g.y1),
                                             plaats(g.x0, g.y1)};
            if (integer(0, 1) == 1) hoeken = Reversed(hoeken);
            std::rotate(hoeken.begin(), hoeken.begin() + integer(0, 3), hoeken.end());
            const int h = Outline("R#" + std::to_string(B(room).wintertuinen.size()), hoeken, "patio");
            B(room).wintertuinen.push_back(h);
            area -= (g.x1 - g.x0) * (g.y1 - g.y0);
            punten += 4 + 2;
        }
        B(room).nrWintertuinen = static_cast<int>(gaten.size());
        holesTotal += static_cast<int>(gaten.size());

        qv::MaakPolygoonMetGaten(room, 0, true);
        ASSERT_EQ(B(room).PosarrNr, punten);
        EXPECT_TRUE(IsSimple(punten));
        // Each bridge leaves a slit of at most 1 mm wide and some 20 m long.
        EXPECT_TRUE(CoversArea(punten, area, 0.02 * static_cast<double>(gaten.size())));
    }
    EXPECT_GT(holesTotal, 600); // most rooms got more than one hole
}

TEST_F(RoomPolygons, HoleBehindAnotherGardenIsLeftOut) {
    RoomWithGarden();
    // A second garden inside the first: every bridge to it crosses the first garden's edges.
    const int inner =
        AddRingCompartment("R#binnen", {{5.0, -3.0}, {5.0, -5.0}, {7.0, -5.0}, {7.0, -3.0}}, 1.0, 3.0, 0.0, "patio");
    qv::MaakVlakPolygoon(inner, true, true, "vloer");
    B(room_).wintertuinen = {0, inner, garden_};
    B(room_).nrWintertuinen = 2;
    qv::MaakVlakPolygoon(room_, true, true, "vloer");
    int i = -1;
    int k = -1;
    EXPECT_FALSE(qv::ZoekBrug(room_, inner, i, k));
    EXPECT_EQ(i, -1);
    qv::MaakPolygoonMetGaten(room_, 0, false);
    EXPECT_EQ(B(room_).PosarrNr, 10); // only the outer garden was joined
    EXPECT_NEAR(B(room_).Posarr[1].Y, 1.0 + 3.0 - 0.02, 1e-12);
}

TEST_F(RoomPolygons, VidesOfTheOtherCompartmentCountWhereTheyReachTheLevel) {
    RoomWithGarden();
    B(room_).nrWintertuinen = 0;
    B(room_).plafond = 0.3;
    // The compartment above has a vide over the garden's area, spanning the levels 4.0 .. 7.0.
    const int above = AddRingCompartment("Boven", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 4.3, 3.0);
    B(garden_).nivo = 4.0;
    B(garden_).bH = 3.0;
    B(above).vides = {0, garden_};
    B(above).nrVides = 1;
    struct Case {
        bool vloer;
        double y;
        int points;
    } const cases[] = {
        {true, 1.0, 4},   // the vide does not reach the room's floor level 1.0
        {false, 4.0, 10}, // it reaches the top of the room's ceiling, 1.0 + 3.0 + 0.3
    };
    for (const Case& c : cases) {
        qv::MaakVlakPolygoon(room_, true, true, "vloer");
        qv::MaakPolygoonMetGaten(room_, above, c.vloer);
        EXPECT_EQ(B(room_).PosarrNr, c.points) << c.vloer;
        EXPECT_NEAR(qv::tesspunten[1].Y, c.y, 1e-12) << c.vloer;
    }
}

TEST_F(RoomPolygons, BridgesToVidesCrossNoHole) {
    // Vides of the compartment above, joined into the room's ceiling: a bridge must not cross the vide it leads to
    // (the first case: from (12, 0) the vide's corner (4, -6) lies behind its own edge) nor a vide joined later
    // (the second: the nearest corners of the far vide lie behind the near one). The triangles then cover the
    // ceiling less the vides.
    struct Vide {
        std::vector<PlanPoint> ring; // clockwise in the plan view
        double area;
    };
    const Vide midden{{{4.0, -2.0}, {4.0, -6.0}, {8.0, -6.0}, {8.0, -2.0}}, 16.0};
    const Vide ver{{{1.0, -5.0}, {1.0, -7.0}, {3.0, -7.0}, {3.0, -5.0}}, 4.0};
    const Vide dichtbij{{{6.0, -1.5}, {6.0, -4.5}, {9.0, -4.5}, {9.0, -1.5}}, 9.0};
    const std::vector<Vide> cases[] = {{midden}, {ver, dichtbij}};
    for (const std::vector<Vide>& vides : cases) {
        ResetModel();
        const int room = AddRingCompartment("R", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 1.0, 3.0);
        B(room).plafond = 0.3;
        const int above = AddRingCompartment("Boven", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 4.3, 3.0);
        B(above).vides = {0};
        double area = 96.0;
        for (const Vide& v : vides) {
            const int h =
                AddRingCompartment("V" + std::to_string(B(above).vides.size()), v.ring, 4.0, 3.0, 0.0, "vide");
            qv::MaakVlakPolygoon(h, true, true, "vloer");
            B(above).vides.push_back(h);
            area -= v.area;
        }
        B(above).nrVides = static_cast<int>(vides.size());
        qv::MaakVlakPolygoon(room, true, true, "plafond");
        qv::MaakPolygoonMetGaten(room, above, false);
        const int n = B(room).PosarrNr;
        ASSERT_EQ(n, 4 + 6 * static_cast<int>(vides.size()));

        qv::nrdriehoeken = 0;
        qv::tesselok = true;
        qv::Tesselleer(qv::tesspunten, static_cast<int>(qv::tesspunten.size()) - 1, 1, n);
        ASSERT_EQ(qv::nrdriehoeken, n - 2);
        double som = 0.0;
        for (int t = 1; t <= qv::nrdriehoeken; ++t) {
            const TVectorj& p1 = qv::tesspunten[qv::driehoeken[t].p1];
            const TVectorj& p2 = qv::tesspunten[qv::driehoeken[t].p2];
            const TVectorj& p3 = qv::tesspunten[qv::driehoeken[t].p3];
            const double a = 0.5 * ((p2.X - p1.X) * (p1.Z - p3.Z) - (p3.X - p1.X) * (p1.Z - p2.Z));
            EXPECT_GT(a, -1e-9) << vides.size() << " vides, triangle " << t;
            som += a;
        }
        EXPECT_NEAR(som, area, 0.05) << vides.size() << " vides";
    }
}

} // namespace
