// Floor, ceiling and roof polygons: heights and margins per kind, outward normals, doubled facades, and winter
// gardens and vides joined as holes through bridges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/roompolygons.h"
#include "check/triangulate.h"
#include "fixtures.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

class RoomPolygons : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }

    // A 12 x 8 compartment (floor 1.0, height 3.0) and a clockwise 4 x 4 winter garden inside it.
    void RoomWithGarden() {
        room_ = AddRingCompartment("R", {{0.0, 0.0}, {12.0, 0.0}, {12.0, -8.0}, {0.0, -8.0}}, 1.0, 3.0);
        garden_ =
            AddRingCompartment("R#patio", {{4.0, -2.0}, {4.0, -6.0}, {8.0, -6.0}, {8.0, -2.0}}, 1.0, 3.0, 0.0, "patio");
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
    const TVectorj want[] = {{11.999, y, 0.0}, {8.0, y, -6.0}, {8.0, y, -2.0},  {4.0, y, -2.0}, {4.0, y, -6.0},
                             {7.999, y, -6.0}, {12.0, y, 0.0}, {12.0, y, -8.0}, {0.0, y, -8.0}, {0.0, y, 0.0}};
    for (int p = 1; p <= 10; ++p) {
        EXPECT_TRUE(Near(B(room_).Posarr[p], want[p - 1], 1e-9)) << p;
        EXPECT_TRUE(Near(qv::tesspunten[p], want[p - 1], 1e-9)) << p;
    }
    qv::nrdriehoeken = 0;
    qv::tesselok = true;
    qv::Tesselleer(qv::tesspunten, 10, 1, 10);
    EXPECT_EQ(qv::nrdriehoeken, 8);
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
