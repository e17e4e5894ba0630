// Placements and face geometry of the IFC import: placement chains, loops, face slopes, heights and widths.
#include "ifc_fixture.h"

#include <cmath>
#include <random>

namespace {

using namespace qv;

// Tests here write small IFC texts, load them with read() and then check the global import tables.
// Those tables are indexed from 1, while a member such as CPground1IFCnr holds an entity number
// from the text, not an index.
class IfcGeometry : public qvtest::IfcFixture {
protected:
    // A shell #900 of one face per loop given as point lists; returns the data lines.
    static std::string shell(const std::vector<std::vector<std::array<double, 3>>>& loops, bool outer = true) {
        // Entities are numbered in writing order: a loop's points, then the loop, its bound and
        // its face. A four-point loop takes #1-#4, #5, #6 and #7, so the next loop is #12. Tests
        // compare these numbers literally, so changing the order here breaks their expectations.
        std::string s, vlakken;
        int nr = 1;
        for (const auto& loop : loops) {
            std::string pts;
            for (const auto& p : loop) {
                s += "#" + std::to_string(nr) + "=IFCCARTESIANPOINT((" + num(p[0]) + "," + num(p[1]) + "," + num(p[2]) +
                     "));\r\n";
                // Each corner gets a point of its own, even where loops share a coordinate, so a
                // ground point's number also tells which loop it came from.
                pts += (pts.empty() ? "#" : ",#") + std::to_string(nr++);
            }
            const int lus = nr++, rand = nr++, vlak = nr++;
            s += "#" + std::to_string(lus) + "=IFCPOLYLOOP((" + pts + "));\r\n";
            s += "#" + std::to_string(rand) + (outer ? "=IFCFACEOUTERBOUND(#" : "=IFCFACEBOUND(#") +
                 std::to_string(lus) + ",.T.);\r\n";
            s += "#" + std::to_string(vlak) + "=IFCFACE((#" + std::to_string(rand) + "));\r\n";
            vlakken += (vlakken.empty() ? "#" : ",#") + std::to_string(vlak);
        }
        return s + "#900=IFCCLOSEDSHELL((" + vlakken + "));\r\n";
    }
    // Seventeen significant digits bring a double back unchanged when parsed, so exact comparisons
    // of heights and widths test the import and not the rounding of this text.
    static std::string num(double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return buf;
    }
    static const TIFCPolyLoops& lus(int i) { return IFCPolyLoopTable[static_cast<size_t>(i)]; }
};

using Loop = std::vector<std::array<double, 3>>;

TEST_F(IfcGeometry, UprightLoopIsAWallFaceFlatLoopIsNot) {
    ASSERT_TRUE(read(shell({{{0, 0, 0}, {4000, 0, 0}, {4000, 0, 2700}, {0, 0, 2700}},
                            {{0, 0, 0}, {4000, 0, 0}, {4000, 2700, 0}, {0, 2700, 0}}})));
    ASSERT_EQ(nrIFCPolyLoopTable, 2);
    const TIFCPolyLoops& staand = lus(1);
    EXPECT_NEAR(staand.HoekHor, 90, 1e-9);
    EXPECT_EQ(staand.Hoogte, 2700);
    EXPECT_EQ(staand.breedte, 4000);
    EXPECT_EQ(staand.CPground1IFCnr, 1);
    EXPECT_EQ(staand.CPground2IFCnr, 2);
    EXPECT_TRUE(staand.IsWall);
    const TIFCPolyLoops& plat = lus(2);
    EXPECT_EQ(plat.HoekHor, 0);
    EXPECT_EQ(plat.Hoogte, 0);
    EXPECT_FALSE(plat.IsWall);
    const TIFCClosedShell& s = IFCClosedShells[1];
    // The two shell members count differently: nrIFCPolyLoops has only the upright loop, while
    // IFCPolyloopSet names both loops, the flat one included.
    EXPECT_EQ(s.nrIFCPolyLoops, 1); // one wall face
    EXPECT_EQ(s.IFCPolyloopSet, "#5,#12");
}

// Turned about the vertical, the upright face stays at 90 degrees: rounding never makes the slope NaN.
TEST_F(IfcGeometry, TurnedUprightLoopsStayAt90) {
    std::vector<Loop> loops;
    for (int k = 0; k < 360; ++k) {
        // The extra 0.001 radian per step keeps the later angles off whole degrees: k = 90 gives
        // about 1.661 instead of 1.571. The faces therefore rarely line up with an axis, where
        // rounding errors would stay hidden.
        const double a = k * 0.0174532925199432957 + 0.001 * k;
        const double c = std::cos(a) * 4000, s = std::sin(a) * 4000;
        loops.push_back({{0, 0, 0}, {c, s, 0}, {c, s, 2700}, {0, 0, 2700}});
    }
    ASSERT_TRUE(read(shell(loops)));
    ASSERT_EQ(nrIFCPolyLoopTable, 360);
    for (int i = 1; i <= 360; ++i) {
        ASSERT_FALSE(std::isnan(lus(i).HoekHor)) << i;
        EXPECT_NEAR(lus(i).HoekHor, 90, 1e-6) << i;
        EXPECT_NEAR(lus(i).breedte, 4000, 1e-6) << i;
        EXPECT_TRUE(lus(i).IsWall) << i;
    }
}

TEST_F(IfcGeometry, GroundPointsWidthAndLimits) {
    // In the first loop the lowest points #1, #2 and #3 lie at X 1000, 0 and 3000. The width must
    // come from the farthest pair, #2 and #3, giving 3000; taking the first two in file order
    // would give 1000.
    ASSERT_TRUE(read(shell({
        {{1000, 0, 0}, {0, 0, 0}, {3000, 0, 0}, {3000, 0, 2700}, {0, 0, 2700}}, // collinear ground points
        {{0, 0, 0}, {4000, 0, 0}, {4000, 0, 500}, {0, 0, 500}},                 // 500 high: not a wall face
        {{0, 0, 2700}, {4000, 0, 2700}, {4000, 0, 0}, {0, 0, 0}},               // facing down
    })));
    EXPECT_EQ(lus(1).breedte, 3000);
    EXPECT_EQ(lus(1).CPground1IFCnr, 2);
    EXPECT_EQ(lus(1).CPground2IFCnr, 3);
    EXPECT_FALSE(lus(2).IsWall);
    EXPECT_EQ(lus(2).Hoogte, 500);
    // The third loop runs the other way round, which reverses its normal. Either sign of the slope
    // is accepted; only its size has to be 90.
    EXPECT_NEAR(std::fabs(lus(3).HoekHor), 90, 1e-9);
}

TEST_F(IfcGeometry, FaceBoundDropsTheFace) {
    // Passing false writes IFCFACEBOUND instead of IFCFACEOUTERBOUND. The loop still gets its row
    // in the loop table, but the shell keeps no reference to it.
    ASSERT_TRUE(read(shell({{{0, 0, 0}, {4000, 0, 0}, {4000, 0, 2700}, {0, 0, 2700}}}, false)));
    const TIFCClosedShell& s = IFCClosedShells[1];
    EXPECT_EQ(s.IFCPolyLoopNrs[1], 0);
    EXPECT_EQ(s.IFCPolyloopSet, "");
    EXPECT_EQ(s.nrIFCPolyLoops, 0);
    EXPECT_EQ(lus(1).Hoogte, 0); // never measured
}

TEST_F(IfcGeometry, HugeCoordinatesLeaveNoInfinityOrNaN) {
    // The first loop's differences, 2e300, still fit a double but their squares do not. In the
    // second, 1e308 minus -1e308 already overflows, so both stages of the calculation are covered.
    ASSERT_TRUE(read(shell({{{0, 0, -1e300}, {1e300, 0, -1e300}, {1e300, 0, 1e300}, {0, 0, 1e300}},
                            {{-1e308, -1e308, 0}, {1e308, 1e308, 0}, {1e308, 1e308, 1e308}}})));
    for (int i = 1; i <= 2; ++i) {
        const TIFCPolyLoops& l = lus(i);
        for (double v : {l.HoekHor, l.Hoogte, l.breedte, l.normaal.X, l.normaal.Y, l.normaal.Z})
            EXPECT_TRUE(std::isfinite(v)) << i;
        EXPECT_FALSE(l.IsWall) << i;
    }
}

TEST_F(IfcGeometry, LoopWithoutPointsHasNoHeight) {
    ASSERT_TRUE(read("#1=IFCPOLYLOOP((#50,#51));\r\n#2=IFCFACEOUTERBOUND(#1,.T.);\r\n#3=IFCFACE((#2));\r\n"
                     "#4=IFCPOLYLOOP(());\r\n#5=IFCFACEOUTERBOUND(#4,.T.);\r\n#6=IFCFACE((#5));\r\n"
                     "#9=IFCCLOSEDSHELL((#3,#6));\r\n"));
    EXPECT_EQ(lus(1).Hoogte, 0); // two missing points read as the empty point
    EXPECT_EQ(lus(2).Hoogte, 0);
    EXPECT_EQ(lus(2).HoekHor, 0);
}

// Many ground points: the farthest pair is found on their hull and equals the pair search over all points.
TEST_F(IfcGeometry, ManyGroundPointsFarthestPair) {
    // The fixed seed repeats the same points on every run with a given library. The expected width
    // is computed from those same points, so it holds even where another library's distribution
    // yields different ones.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-5000, 5000);
    Loop loop;
    for (int i = 0; i < 500; ++i)
        loop.push_back({u(rng), u(rng), 0});
    // This single high point gives the loop a height and is not a ground point, which is why the
    // pair search below stops at index 500.
    loop.push_back({0, 0, 3000});
    double best = -1;
    for (size_t i = 0; i < 500; ++i)
        for (size_t j = i + 1; j < 500; ++j)
            best = std::max(best, std::hypot(loop[i][0] - loop[j][0], loop[i][1] - loop[j][1]));
    ASSERT_TRUE(read(shell({loop})));
    EXPECT_NEAR(lus(1).breedte, best, 1e-6);
}

// Shared by both placement tests, which append their own local placements. Only #21 turns: its X
// axis is direction #2, the file's Y. #20 leaves its axes out, and #22 and #23 keep the parent's
// directions.
const char* Keten = "#1=IFCDIRECTION((0.,0.,1.));\r\n"
                    "#2=IFCDIRECTION((0.,1.,0.));\r\n"
                    "#3=IFCDIRECTION((1.,0.,0.));\r\n"
                    "#10=IFCCARTESIANPOINT((100000.,200000.,0.));\r\n"
                    "#11=IFCCARTESIANPOINT((1000.,0.,0.));\r\n"
                    "#12=IFCCARTESIANPOINT((0.,0.,3000.));\r\n"
                    "#13=IFCCARTESIANPOINT((500.,0.,0.));\r\n"
                    "#20=IFCAXIS2PLACEMENT3D(#10,$,$);\r\n"
                    "#21=IFCAXIS2PLACEMENT3D(#11,#1,#2);\r\n"
                    "#22=IFCAXIS2PLACEMENT3D(#12,#1,#3);\r\n"
                    "#23=IFCAXIS2PLACEMENT3D(#13,#1,#3);\r\n";

// Site -> building -> storey -> wall: the site's location is not added; the storey's location and axes are turned
// by the building's axes (its X along the file's Y), and so the wall's location too.
TEST_F(IfcGeometry, PlacementChainFromSiteToWall) {
    ASSERT_TRUE(read(std::string(Keten) + "#30=IFCLOCALPLACEMENT($,#20);\r\n" + "#31=IFCLOCALPLACEMENT(#30,#21);\r\n" +
                     "#32=IFCLOCALPLACEMENT(#31,#22);\r\n" + "#33=IFCLOCALPLACEMENT(#32,#23);\r\n"));
    const TIFCLocalPlacement& site = IFCLocalPlacements[static_cast<size_t>(ZoekIFCLocalPlacement(30))];
    const TIFCLocalPlacement& wand = IFCLocalPlacements[static_cast<size_t>(ZoekIFCLocalPlacement(33))];
    EXPECT_TRUE(site.OriginFound);
    EXPECT_FALSE(wand.OriginFound);
    // Adding the site's own point #10 would shift everything by 100000 and 200000.
    EXPECT_EQ(site.WC.X, 0);
    EXPECT_EQ(site.WC.Y, 0);
    // Building (1000, 0, 0) in the site's axes; storey (0, 0, 3000) in the building's (X = file Y); wall 500 along
    // the storey's X, which the building turned onto the file's Y.
    EXPECT_NEAR(wand.WC.X, 1000, 1e-9);
    EXPECT_NEAR(wand.WC.Y, 500, 1e-9);
    EXPECT_NEAR(wand.WC.Z, 3000, 1e-9);
    EXPECT_NEAR(wand.dirX.Y, 1, 1e-12);
    // With Z up and X turned onto the file's Y, the cross product of Z and X puts the wall's Y
    // axis at (-1, 0, 0).
    EXPECT_NEAR(wand.dirY.X, -1, 1e-12);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

TEST_F(IfcGeometry, PlacementLoopsShowOneMessage) {
    ASSERT_TRUE(read(std::string(Keten) + "#40=IFCLOCALPLACEMENT(#40,#21);\r\n" +
                     "#41=IFCLOCALPLACEMENT(#42,#23);\r\n" + "#42=IFCLOCALPLACEMENT(#41,#23);\r\n" +
                     "#43=IFCLOCALPLACEMENT(#41,#23);\r\n"));
    // The text holds two separate loops, #40 alone and #41 with #42, yet the user gets one message
    // for the whole read.
    EXPECT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(lastMessage(),
              "kringverwijzing in de plaatsingen aangetroffen; elke plaatsing van de kring is één keer meegeteld");
    for (int i = 1; i <= nrIFCLocalPlacements; ++i) {
        const TIFCcoords& wc = IFCLocalPlacements[i].WC;
        EXPECT_TRUE(std::isfinite(wc.X) && std::isfinite(wc.Y) && std::isfinite(wc.Z));
    }
    // #40 is its own parent: its own displacement once. #41 and #42 form a loop: each counts once.
    const auto wc = [](int nr) { return IFCLocalPlacements[static_cast<size_t>(ZoekIFCLocalPlacement(nr))].WC; };
    // As its own parent, #40 has its displacement (1000, 0, 0) turned by its own axes, so it ends
    // up along Y and not X.
    EXPECT_NEAR(wc(40).Y, 1000, 1e-9);
    EXPECT_NEAR(wc(41).X, 1000, 1e-9);
    // #43 hangs on the loop without being part of it: its own 500 is added to the 1000 of #41,
    // which is 500 from #41 and 500 from #42.
    EXPECT_NEAR(wc(43).X, 1500, 1e-9);
    // The single-placement walk gives the same.
    TIFCLocalPlacement p = IFCLocalPlacements[static_cast<size_t>(ZoekIFCLocalPlacement(43))];
    // The copy already holds 1500 from the read, so the walk has to start afresh; adding to the
    // old value would give 3000.
    BepaalIFCWC(p);
    EXPECT_NEAR(p.WC.X, 1500, 1e-9);
}

TEST(IfcCoords, Operations) {
    const TIFCcoords a{1, 0, 0, 5}, b{0, 2, 0, 6};
    const TIFCcoords k = IFCcoordsKruis(a, b);
    EXPECT_EQ(k.Z, 2);
    EXPECT_EQ(k.IFCnr, 0);
    EXPECT_EQ(IFCcoordsInproduct(a, b), 0);
    // A zero vector has no direction; the cosine is then 0 instead of the NaN that 0 / 0 would
    // give.
    EXPECT_EQ(IFCcoordsCosHoek(a, TIFCcoords{}), 0);
    // A length of 1e-13 counts as zero and gives the zero vector instead of a blown-up direction,
    // while the entity number 7 is kept.
    EXPECT_EQ(IFCcoordsNormeer(TIFCcoords{0, 0, 1e-13, 7}).Z, 0);
    EXPECT_EQ(IFCcoordsNormeer(TIFCcoords{0, 0, 1e-13, 7}).IFCnr, 7);
    EXPECT_EQ(IFCcoordsNormeer(b).Y, 1);
    // Going to the model divides by 1000 and swaps axes: the file's Z becomes Y and its Y becomes
    // minus Z, so (1000, 2000, 3000) gives (1, 3, -2). IFCcoordsNaarMeters leaves Y in place,
    // hence 2 below.
    const TVectorj m = IFCcoordsNaarModel(TIFCcoords{1000, 2000, 3000, 0});
    EXPECT_EQ(m.X, 1);
    EXPECT_EQ(m.Y, 3);
    EXPECT_EQ(m.Z, -2);
    EXPECT_EQ(IFCcoordsNaarMeters(TIFCcoords{1000, 2000, 3000, 0}).Y, 2);
}

} // namespace
