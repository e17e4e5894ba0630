// Tests of the compartment geometry builder: the outline of a walled box and its wall sections, rings that do not
// close, too few facades, reversed facades with openings, outlines that do not triangulate, triangles that do not
// fit the outline, patio walls, the wall-thickness limit at a sharp corner and the wall-thickness check of facades
// in line for a model and its mirror image.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/innerwalls.h"
#include "check/roomgeometry.h"
#include "check/triangulate.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double tol = 1e-9;

class CompartmentGeometry : public CheckTest {};

TEST_F(CompartmentGeometry, WalledBoxGivesInnerOutlineTwoTrianglesAndShortenedWallSections) {
    const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0, 0.2);
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, true));
    const Tbrandruimte& k = brandruimtes[b];
    EXPECT_EQ(k.nrpos, 4);
    EXPECT_EQ(nrdriehoeken, 2);
    const TVectorj inner[] = {{9.8, 0.0, -0.2}, {9.8, 0.0, -9.8}, {0.2, 0.0, -9.8}, {0.2, 0.0, -0.2}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Near(tesspunten[i], inner[i - 1], tol)) << i;
        EXPECT_FALSE(k.wanden[i].draai) << i;
        EXPECT_DOUBLE_EQ(k.wanden[i].breed, 10.0);
        EXPECT_TRUE(Near(gevels[i].bnormaal, gevels[i].normaal, tol));
    }
    EXPECT_TRUE(Near(tesspunten[5], tesspunten[1], 0.0));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), geen);

    // The inner walls cut each facade's section 0.2 m short at both ends, from the floor to the ceiling.
    bereken_binnenwanden();
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const Tgevel& g = gevels[k.blokgevels[p]];
        const TWand& w = k.wanden[p];
        const TVectorj a = VecAdd(g.a, VecScale(g.v_rechts, 0.2));
        const TVectorj bb = VecSub(g.b, VecScale(g.v_rechts, 0.2));
        EXPECT_TRUE(Near(w.cuta, a, 1e-6));
        EXPECT_TRUE(Near(w.cutb, bb, 1e-6));
        EXPECT_TRUE(Near(w.cutd, VecAdd(a, {0.0, 3.0, 0.0}), 1e-6));
        EXPECT_TRUE(Near(w.cutc, VecAdd(bb, {0.0, 3.0, 0.0}), 1e-6));
    }
}

TEST_F(CompartmentGeometry, ReversedRingRunsAgainstEveryFacade) {
    // The same facades listed clockwise: every wall runs against the ring and its normal is turned.
    const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0, 0.0);
    brandruimtes[b].blokgevels[2] = 4;
    brandruimtes[b].blokgevels[4] = 2;
    brandruimtes[b].bloknaam = "K_1 K_4 K_3 K_2";
    MaakBrandruimteGeometrie(b, false);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(brandruimtes[b].wanden[i].draai) << i;
        EXPECT_TRUE(Near(gevels[i].bnormaal, VecScale(gevels[i].normaal, -1.0), tol)) << i;
    }
}

TEST_F(CompartmentGeometry, PatioWallsRunTheOtherWay) {
    // A patio's facades face the room around it: its walls run against its ring where a room's would not.
    for (const char* soort : {"brandruimte", "patio"}) {
        for (const bool omgekeerd : {false, true}) {
            SCOPED_TRACE(std::string(soort) + (omgekeerd ? " clockwise" : " counter-clockwise"));
            ResetModel();
            const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0, 0.0, soort);
            if (omgekeerd) {
                brandruimtes[b].blokgevels[2] = 4;
                brandruimtes[b].blokgevels[4] = 2;
            }
            MaakBrandruimteGeometrie(b, false);
            for (int i = 1; i <= 4; ++i)
                EXPECT_EQ(brandruimtes[b].wanden[i].draai, omgekeerd != (std::string(soort) == "patio")) << i;
        }
    }
}

TEST_F(CompartmentGeometry, ParallelConsecutiveFacadesGiveNoOutline) {
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int bg = AddFacade("B", 10.0, -2.0, 0.0, -2.0, 3.0); // parallel to A, 2 m behind it
    const int c = AddFacade("C", 0.0, -2.0, 0.0, 0.0, 3.0);
    const int b = AddCompartment("K", {a, bg, c}, 0.0, 3.0);
    for (const bool rapporteer : {false, true}) {
        SCOPED_TRACE(rapporteer);
        brandruimtes[b].nrpos = 3;
        EXPECT_FALSE(MaakBrandruimteGeometrie(b, rapporteer));
        EXPECT_EQ(brandruimtes[b].nrpos, 0);
    }
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevel A sluit niet aan op gevel B in blok van brandruimte K"});
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].gevel, a);
    EXPECT_EQ(fouten[1].gevel2, bg);
    EXPECT_EQ(fouten[1].brandruimte, b);
}

TEST_F(CompartmentGeometry, TooFewFacades) {
    const int b = AddRingCompartment("K", {{0.0, 0.0}, {10.0, 0.0}}, 0.0, 3.0);
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, false));
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Brandruimte K  bevat niet voldoende gevels ; koppel (extra) gevels "
                                                "aan in kolom \"gekoppelde gevels\""});
    EXPECT_EQ(Flags(), buitennorm);
}

TEST_F(CompartmentGeometry, FacadesInLineWithoutCommonEnd) {
    // K_2 continues K_1's line 1 m further on; the ring closes through K_3 and K_4. The bottom edges give the
    // level-difference and the closure message; the top edges meet the level difference again, which is listed once.
    const int f1 = AddFacade("K_1", 0.0, 0.0, 9.0, 0.0, 3.0);
    const int f2 = AddFacade("K_2", 10.0, 0.0, 20.0, 0.0, 3.0);
    const int f3 = AddFacade("K_3", 20.0, 0.0, 20.0, -10.0, 3.0);
    const int f4 = AddFacade("K_4", 20.0, -10.0, 0.0, 0.0, 3.0);
    const int b = AddCompartment("K", {f1, f2, f3, f4}, 0.0, 3.0);
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Gevel K_1 sluit niet aan op gevel K_2 in brandruimte K nivo verschil gevels?",
                                        "Gevel K_1 sluit niet aan op gevel K_2 in brandruimte K"}));
    EXPECT_EQ(Flags(), buitennorm);
}

TEST_F(CompartmentGeometry, FacadeEndingOnItsNeighbourCloses) {
    // K_1 meets K_2 halfway along it (T-junction) at its own end (t = 1); drawn 0.6 % short it does not close, and
    // drawn twice as long it crosses K_2 in an X (t = u = 0.5), with neither at an end.
    for (const double t : {1.0, 1.006, 0.5}) {
        SCOPED_TRACE(t);
        ResetModel();
        ClearReports();
        const int f1 = AddFacade("K_1", 0.0, 0.0, 10.0 / t, 0.0, 3.0);
        const int f2 = AddFacade("K_2", 10.0, 10.0, 10.0, -10.0, 3.0);
        const int f3 = AddFacade("K_3", 10.0, -10.0, 0.0, -10.0, 3.0);
        const int f4 = AddFacade("K_4", 0.0, -10.0, 0.0, 0.0, 3.0);
        const int b = AddCompartment("K", {f1, f2, f3, f4}, 0.0, 3.0);
        MaakBrandruimteGeometrie(b, true);
        EXPECT_NEAR(gevels[f2].snijlinks, 0.5, 1e-9);
        if (t == 1.0)
            EXPECT_TRUE(Lines().empty());
        else
            EXPECT_EQ(Lines(), std::vector<std::string>{"Gevel K_1 sluit niet aan op gevel K_2 in brandruimte K"});
    }
}

TEST_F(CompartmentGeometry, FacadesInLineMeetAtTheirSharedEnd) {
    // The south side is split at (5, 0) into K_1 and K_2: they meet at K_1's end and K_2's start.
    const int b = AddRingCompartment("K", {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, -10.0}, {0.0, -10.0}}, 0.0, 3.0);
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, true));
    const Tbrandruimte& k = brandruimtes[b];
    // The walls keep what the bottom edges gave, the facades what the top edges gave.
    EXPECT_DOUBLE_EQ(k.wanden[1].snijrechts, 1.0);
    EXPECT_DOUBLE_EQ(k.wanden[2].snijlinks, 0.0);
    EXPECT_DOUBLE_EQ(gevels[1].snijrechts, 1.0);
    EXPECT_DOUBLE_EQ(gevels[2].snijlinks, 0.0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), geen);
    EXPECT_EQ(k.nrpos, 5);
    EXPECT_TRUE(Near(tesspunten[1], {5.0, 0.0, 0.0}, tol));
}

// A room whose south side is two facades in line but for a bend of 0.4 degrees, with wall thicknesses 0.3 and
// 0.302; mirrored, every plan X is negated (the facade list unchanged).
int MaakGeknikteRuimte(bool gespiegeld) {
    const double s = gespiegeld ? -1.0 : 1.0;
    const double knik = 0.4 * std::numbers::pi / 180.0;
    const double x2 = 5.0 + 5.0 * std::cos(knik), z2 = -5.0 * std::sin(knik);
    const int f1 = AddFacade("Z1", 0.0, 0.0, s * 5.0, 0.0, 3.0, 0.0, 0.3);
    const int f2 = AddFacade("Z2", s * 5.0, 0.0, s * x2, z2, 3.0, 0.0, 0.302);
    const int f3 = AddFacade("O", s * x2, z2, s * x2, -10.0, 3.0, 0.0, 0.3);
    const int f4 = AddFacade("N", s * x2, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
    const int f5 = AddFacade("W", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3);
    return AddCompartment("K", {f1, f2, f3, f4, f5}, 0.0, 3.0);
}

TEST_F(CompartmentGeometry, WallThicknessOfFacadesInLineForModelAndMirrorImage) {
    for (const bool gespiegeld : {false, true}) {
        SCOPED_TRACE(gespiegeld ? "mirror image" : "model");
        ResetModel();
        ClearReports();
        gekozenbrand = "K";
        const int b = MaakGeknikteRuimte(gespiegeld);
        MaakBrandruimteGeometrie(b, true);
        std::vector<std::string> verwacht = {"Problemen met wanddikte Z1 en gevel Z2 in brandruimte K Probeer "
                                             "gelijke wanddikte, wanddikte 0 of plaats extra tussengevel"};
        // The mirror image's ring runs clockwise seen from above: the build for a fire says so of the ring.
        if (gespiegeld)
            verwacht.push_back("Gevels van brandruimte K zijn (van boven gezien) met de klok mee gekoppeld; koppel de "
                               "gevels opnieuw (tegen de klok in) en keer daarna omgekeerde gevels om via optie: "
                               "\"omkeren gevel\" ");
        EXPECT_EQ(Lines(), verwacht);
        EXPECT_EQ(Flags(), buitennorm);
        ASSERT_EQ(nrfouten, static_cast<int>(verwacht.size()));
        EXPECT_EQ(fouten[1].gevel, 1);
        EXPECT_EQ(fouten[1].gevel2, 2);
    }
    // Equal thicknesses, or no fire chosen: no message.
    ResetModel();
    ClearReports();
    gekozenbrand = "K";
    const int b = MaakGeknikteRuimte(false);
    gevels[2].wanddikte = 0.3005;
    MaakBrandruimteGeometrie(b, true);
    EXPECT_TRUE(Lines().empty());
    gevels[2].wanddikte = 0.302;
    gekozenbrand = "geblust";
    MaakBrandruimteGeometrie(b, true);
    EXPECT_TRUE(Lines().empty());

    // Thicknesses 0.3 and 0.4: the inner corner lies some 14 m from the facades' corner. This is found at the inner
    // corners, also without a fire, and stops the build.
    gevels[2].wanddikte = 0.4;
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, false));
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Problemen met wanddikte Z1 en gevel Z2 in brandruimte K Probeer "
                                                "gelijke wanddikte, wanddikte 0 of plaats extra tussengevel"});
    EXPECT_EQ(Flags(), buitennorm);
}

TEST_F(CompartmentGeometry, WallThicknessLimitAtASharpCorner) {
    // A right-angled triangle with a sharp corner at the origin between K_3 and K_1; one of the two has a wall 0.1 m
    // thick, the other none, so the inner corner lies 0.1 / sin(angle) from the facades' corner. The limit is
    // 10 times the thicker wall plus 0.25: 1.25 m.
    struct Case {
        int dik;        // the ring position of the thick facade: 1 or 3
        double afstand; // from the inner corner to the facades' corner
        bool melding;
    } const cases[] = {{1, 1.22, false}, {1, 1.28, true}, {3, 1.22, false}, {3, 1.28, true}};
    for (const Case& c : cases) {
        for (const bool rapporteer : {false, true}) {
            SCOPED_TRACE(std::to_string(c.dik) + " " + std::to_string(c.afstand) + (rapporteer ? " reported" : ""));
            ResetModel();
            ClearReports();
            const double hoek = std::asin(0.1 / c.afstand);
            const double z = -20.0 * std::tan(hoek);
            const int f1 = AddFacade("K_1", 0.0, 0.0, 20.0, 0.0, 3.0, 0.0, c.dik == 1 ? 0.1 : 0.0);
            const int f2 = AddFacade("K_2", 20.0, 0.0, 20.0, z, 3.0);
            const int f3 = AddFacade("K_3", 20.0, z, 0.0, 0.0, 3.0, 0.0, c.dik == 3 ? 0.1 : 0.0);
            const int b = AddCompartment("K", {f1, f2, f3}, 0.0, 3.0);
            EXPECT_EQ(MaakBrandruimteGeometrie(b, rapporteer), !c.melding);
            EXPECT_EQ(brandruimtes[b].nrpos, c.melding ? 0 : 3);
            if (!c.melding) {
                EXPECT_NEAR(Distance(tesspunten[3], {0.0, 0.0, 0.0}), c.afstand, 1e-9);
            }
            if (c.melding && rapporteer) {
                EXPECT_EQ(Lines(), std::vector<std::string>{"Problemen met wanddikte K_3 en gevel K_1 in brandruimte K "
                                                            "Probeer gelijke wanddikte, wanddikte 0 of plaats extra "
                                                            "tussengevel"});
                EXPECT_EQ(Flags(), buitennorm);
                ASSERT_EQ(nrfouten, 1);
                EXPECT_EQ(fouten[1].gevel, f3);
                EXPECT_EQ(fouten[1].gevel2, f1);
            } else {
                EXPECT_TRUE(Lines().empty());
                EXPECT_EQ(Flags(), geen);
            }
        }
    }
}

TEST_F(CompartmentGeometry, TrianglesMustFitTheOutline) {
    // The 10 x 10 square and its two triangles fit; a triangle listed twice puts the edges 4-1 and 1-2 on two
    // triangles; a triangle of three further points around the whole square holds every corner.
    tesspunten = {{},
                  {0.0, 0.0, 0.0},
                  {10.0, 0.0, 0.0},
                  {10.0, 0.0, -10.0},
                  {0.0, 0.0, -10.0},
                  {-50.0, 0.0, 20.0},
                  {60.0, 0.0, 20.0},
                  {5.0, 0.0, -60.0}};
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> triangles;
        bool fits;
    } const cases[] = {
        {"square", {{4, 1, 2}, {4, 2, 3}}, true},
        {"a triangle twice", {{4, 1, 2}, {4, 2, 3}, {4, 1, 2}}, false},
        {"corners inside a triangle", {{4, 1, 2}, {4, 2, 3}, {5, 6, 7}}, false},
    };
    for (const Case& c : cases) {
        driehoeken.assign(c.triangles.size() + 1, Tdrieindex{});
        nrdriehoeken = static_cast<int>(c.triangles.size());
        for (int t = 1; t <= nrdriehoeken; ++t) {
            driehoeken[t].p1 = c.triangles[t - 1][0];
            driehoeken[t].p2 = c.triangles[t - 1][1];
            driehoeken[t].p3 = c.triangles[t - 1][2];
        }
        EXPECT_EQ(TriangulatieVolgtOmtrek(4), c.fits) << c.name;
    }
}

TEST_F(CompartmentGeometry, ReversedFacadeWithWindowStopsTheBuild) {
    const int f1 = AddFacade("K_1", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int f2 = AddFacade("K_2", 10.0, -10.0, 10.0, 0.0, 3.0); // drawn the wrong way round
    const int f3 = AddFacade("K_3", 10.0, -10.0, 0.0, -10.0, 3.0);
    const int f4 = AddFacade("K_4", 0.0, -10.0, 0.0, 0.0, 3.0);
    const int b = AddCompartment("K", {f1, f2, f3, f4}, 0.0, 3.0);
    TOpening& o = AddOpening("W1", "K_2");
    o.rRO = {10.0, 0.5, -4.0};
    o.rRB = {10.0, 2.0, -4.0};
    gekozenbrand = "K";
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_TRUE(brandruimtes[b].wanden[2].draai);
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevel K_2 bevat openingen (bijv: W1 ) en staat omgekeerd "
                                                "(binnen/buiten) voor brandruimte K Keer de gevel om via optie: "
                                                "\"omkeren gevel\" "});
    EXPECT_EQ(Flags(), buitennorm);
    EXPECT_EQ(fouten[1].opening, 1);
    EXPECT_EQ(fouten[1].gevel, f2);

    // Without a chosen fire the facade is not examined and the outline is kept.
    ClearReports();
    gekozenbrand = "";
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 4);
}

// A ring linked clockwise with its facades drawn counter-clockwise: every facade runs against the ring, and K_1 holds
// the window W1 or none. The build for a fire says that of the ring alone, as the run says it; a quiet build stops
// where it stops for a facade turned with a window, and keeps its outline without one.
TEST_F(CompartmentGeometry, AClockwiseRingIsReportedAsARingNotAsItsFacades) {
    const std::string ring = "Gevels van brandruimte K zijn (van boven gezien) met de klok mee gekoppeld; koppel de "
                             "gevels opnieuw (tegen de klok in) en keer daarna omgekeerde gevels om via optie: "
                             "\"omkeren gevel\" ";
    for (const bool raam : {true, false}) {
        SCOPED_TRACE(raam ? "window in K_1" : "no window");
        ResetModel();
        ClearReports();
        const int f1 = AddFacade("K_1", 0.0, 0.0, 10.0, 0.0, 3.0);
        const int f2 = AddFacade("K_2", 10.0, 0.0, 10.0, -10.0, 3.0);
        const int f3 = AddFacade("K_3", 10.0, -10.0, 0.0, -10.0, 3.0);
        const int f4 = AddFacade("K_4", 0.0, -10.0, 0.0, 0.0, 3.0);
        const int b = AddCompartment("K", {f1, f4, f3, f2}, 0.0, 3.0);
        if (raam) {
            TOpening& o = AddOpening("W1", "K_1");
            o.rRO = {4.0, 0.5, 0.0};
            o.rRB = {4.0, 2.0, 0.0};
        }
        gekozenbrand = "K";
        EXPECT_EQ(MaakBrandruimteGeometrie(b, false), !raam);
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(Flags(), geen);
        EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
        EXPECT_EQ(brandruimtes[b].nrpos, 0);
        EXPECT_EQ(Lines(), std::vector<std::string>{ring});
        EXPECT_EQ(Flags(), buitennorm);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].brandruimte, b);
    }
    gekozenbrand.clear();
}

TEST_F(CompartmentGeometry, TopEdgesAgainstTheBottomEdgesAreReportedOnlyWithReporting) {
    // K_2's top edge is drawn the other way round: the top edges make it run against the ring, the bottom ones not.
    const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    std::swap(gevels[2].c, gevels[2].d);
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, false));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), geen);
    MaakBrandruimteGeometrie(b, true);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevel K_2 sluit niet goed op nadere gevels aan van brandruimte K"});
    EXPECT_EQ(Flags(), fout);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].gevel, 2);
    EXPECT_EQ(fouten[1].gevel2, 0);
    EXPECT_EQ(fouten[1].brandruimte, b);
}

TEST_F(CompartmentGeometry, ReportingBuildStopsWhenTheModelIsAlreadyOutsideTheStandard) {
    const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    ernstbuitennorm = true; // set by an earlier check
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, false));
    EXPECT_EQ(brandruimtes[b].nrpos, 4);
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_TRUE(Lines().empty());
}

// A 10 x 10 m room around a 2 x 2 m patio, joined to it by the connecting facade V (5, 0) -> (5, -4), which the ring
// lists twice: S1 V P1 Pw Ps Pe P5 V S2 E N W. The patio's north side is split at V into P1 and P5.
int MaakRuimteMetPatio(double wanddikteS1) {
    const int s1 = AddFacade("S1", 0.0, 0.0, 5.0, 0.0, 3.0, 0.0, wanddikteS1);
    const int v = AddFacade("V", 5.0, 0.0, 5.0, -4.0, 3.0);
    const int p1 = AddFacade("P1", 5.0, -4.0, 4.0, -4.0, 3.0);
    const int pw = AddFacade("Pw", 4.0, -4.0, 4.0, -6.0, 3.0);
    const int ps = AddFacade("Ps", 4.0, -6.0, 6.0, -6.0, 3.0);
    const int pe = AddFacade("Pe", 6.0, -6.0, 6.0, -4.0, 3.0);
    const int p5 = AddFacade("P5", 6.0, -4.0, 5.0, -4.0, 3.0);
    const int s2 = AddFacade("S2", 5.0, 0.0, 10.0, 0.0, 3.0);
    const int e = AddFacade("E", 10.0, 0.0, 10.0, -10.0, 3.0);
    const int n = AddFacade("N", 10.0, -10.0, 0.0, -10.0, 3.0);
    const int w = AddFacade("W", 0.0, -10.0, 0.0, 0.0, 3.0);
    return AddCompartment("K", {s1, v, p1, pw, ps, pe, p5, v, s2, e, n, w}, 0.0, 3.0);
}

TEST_F(CompartmentGeometry, ConnectingFacadeToPatio) {
    gekozenbrand = "K";
    const int b = MaakRuimteMetPatio(0.0);
    EXPECT_TRUE(MaakBrandruimteGeometrie(b, true));
    const Tbrandruimte& k = brandruimtes[b];
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(k.nrpos, 12);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(k.wanden[i].dummygevel, i == 2 || i == 8) << i;
    EXPECT_TRUE(gevels[2].dubbel);
    // The corner before each run of V is moved 1 mm back along the previous edge.
    EXPECT_TRUE(Near(tesspunten[1], {4.999, 0.0, 0.0}, tol));
    EXPECT_TRUE(Near(tesspunten[7], {5.001, 0.0, -4.0}, tol));
    EXPECT_TRUE(Near(tesspunten[8], {5.0, 0.0, 0.0}, tol));
    // Both runs along V: about twice its length.
    EXPECT_NEAR(k.aftreklengte, 8.0, 1e-6);

    // A wall thickness next to the connecting facade is refused, with a fire chosen only.
    for (const bool metBrand : {true, false}) {
        SCOPED_TRACE(metBrand);
        ResetModel();
        ClearReports();
        gekozenbrand = metBrand ? "K" : "";
        const int b2 = MaakRuimteMetPatio(0.2);
        MaakBrandruimteGeometrie(b2, true);
        if (!metBrand) {
            EXPECT_TRUE(Lines().empty());
            continue;
        }
        EXPECT_EQ(Lines(),
                  std::vector<std::string>{"Gevels die grenzen aan een (dubbel geselecteerde) verbindingsgevel "
                                           "voor een wintertuin/patioV mogen geen wanddikte hebben: P1 S1"});
        EXPECT_EQ(Flags(), fout);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].gevel, 2);
        EXPECT_EQ(fouten[1].gevel2, 3);
        EXPECT_EQ(fouten[1].brandruimte, b2);
    }
}

TEST_F(CompartmentGeometry, OpeningStickingOutPastTheNextFacade) {
    // K_1 runs from (0, 0) to (10, 0); K_2 stands at x = 10. W1 lies within K_1, W2 reaches 1 m past K_2.
    const int b = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    MaakBrandruimteGeometrie(b, false);
    bereken_binnenwanden();
    const auto plaats = [](const std::string& naam, double x0, double x1) {
        TOpening& o = AddOpening(naam, "K_1");
        o.rLO = {x0, 0.5, 0.0};
        o.rRO = {x1, 0.5, 0.0};
        o.rLB = {x0, 2.0, 0.0};
        o.rRB = {x1, 2.0, 0.0};
    };
    plaats("W1", 2.0, 4.0);
    plaats("W2", 9.0, 11.0);
    plaats("W3", -1.0, 1.0); // reaches 1 m past the previous facade K_4 at x = 0
    gekozenbrand = "K";
    actievenamen = " K_1 K_2 K_3 K_4 ";
    MaakBrandruimteGeometrie(b, true);
    EXPECT_TRUE(openingen[1].brandend);
    EXPECT_TRUE(openingen[2].brandend);
    EXPECT_TRUE(openingen[3].brandend);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Opening W2 bevindt zich gedeeltelijk buiten de brandruimte bij K_1 in van brandruimte K",
                           "Opening W3 bevindt zich gedeeltelijk buiten de brandruimte bij K_1 in van brandruimte K"}));
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 2);
    EXPECT_EQ(fouten[1].opening, 2);
    EXPECT_EQ(fouten[1].gevel, 1);
    EXPECT_EQ(fouten[1].brandruimte, b);
    EXPECT_EQ(fouten[2].opening, 3);

    // A facade outside the active fire is not examined.
    ClearReports();
    actievenamen = " K_2 K_3 K_4 ";
    MaakBrandruimteGeometrie(b, true);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(CompartmentGeometry, CoincidentCornersStopTheBuild) {
    // Two triangles that touch at (5, -5): the corners of K_2/K_3 and of K_5/K_6 coincide.
    const int b = AddRingCompartment(
        "K", {{0.0, 0.0}, {10.0, 0.0}, {5.0, -5.0}, {10.0, -10.0}, {0.0, -10.0}, {5.0, -5.0}}, 0.0, 3.0);
    gekozenbrand = "K";
    for (const bool rapporteer : {false, true}) {
        SCOPED_TRACE(rapporteer);
        brandruimtes[b].nrpos = 6;
        EXPECT_FALSE(MaakBrandruimteGeometrie(b, rapporteer));
        EXPECT_EQ(brandruimtes[b].nrpos, 0);
    }
    EXPECT_EQ(Lines(), std::vector<std::string>{"Brandruimte K bevat samenvallende hoekpunten van gevels K_5 en K_2 "
                                                "koppel gevels opnieuw/kies een ander BC "});
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].brandruimte, b);
}

TEST_F(CompartmentGeometry, SelfCrossingRingFailsValidation) {
    // Corners visited in the order of a bow tie: consecutive facades meet, but the outline crosses itself.
    const int b = AddRingCompartment("K", {{0.0, 0.0}, {10.0, 0.0}, {0.0, -10.0}, {10.0, -10.0}}, 0.0, 3.0);
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, false));
    EXPECT_EQ(brandruimtes[b].nrpos, 4);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(MaakBrandruimteGeometrie(b, true));
    EXPECT_EQ(brandruimtes[b].nrpos, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Geometrie van brandruimte K te complex; probeer andere volgorde "
                                                "gekoppelde gevels of pas de geometrie aan "});
    EXPECT_EQ(Flags(), fout);
}

// What the builds of every compartment left: per build its result, outline, triangles and counts; then every
// facade's meeting parameters, ring normal and connecting mark, every wall, and the reports.
struct GeometrieUitkomstCompartmentGeometry {
    std::vector<std::uint64_t> getallen;
    std::vector<int> tellingen;
    std::vector<std::string> regels;
    int geslaagd = 0;
    int gestopt = 0;

    bool operator==(const GeometrieUitkomstCompartmentGeometry&) const = default;
};

void GetalCompartmentGeometry(GeometrieUitkomstCompartmentGeometry& u, double x) {
    u.getallen.push_back(std::bit_cast<std::uint64_t>(x));
}

void PuntCompartmentGeometry(GeometrieUitkomstCompartmentGeometry& u, const TVectorj& p) {
    for (const double x : {p.X, p.Y, p.Z})
        GetalCompartmentGeometry(u, x);
}

// Builds the compartments from eerste on as a rebuild builds them (no roof openings), after clearing what an
// earlier build left, and reads what they left.
GeometrieUitkomstCompartmentGeometry BouwEnLeesCompartmentGeometry(int eerste, bool ernstAlVooraf) {
    for (int g = 1; g <= nrgevels; ++g) {
        gevels[g].snijlinks = gevels[g].snijrechts = 0.0;
        gevels[g].bnormaal = TVectorj{};
        gevels[g].dubbel = false;
    }
    for (int b = 1; b <= nrbrandruimten; ++b)
        for (TWand& w : brandruimtes[b].wanden)
            w = TWand{};
    nrfouten = 0;
    ernstfout = false;
    ernstbuitennorm = ernstAlVooraf;
    foutform->ListBox1.clear();
    GeometrieUitkomstCompartmentGeometry u;
    for (int b = eerste; b <= nrbrandruimten; ++b) {
        tesspunten.assign(3, TVectorj{1.0, 2.0, 3.0});
        nrdriehoeken = 0;
        const bool klaar = MaakBrandruimteGeometrie(b, false, {});
        ++(klaar ? u.geslaagd : u.gestopt);
        u.tellingen.push_back(brandruimtes[b].nrpos);
        u.tellingen.push_back(nrdriehoeken);
        u.tellingen.push_back(tesselok ? 1 : 0);
        u.tellingen.push_back(static_cast<int>(tesspunten.size()));
        for (const TVectorj& p : tesspunten)
            PuntCompartmentGeometry(u, p);
        for (int t = 1; t <= nrdriehoeken; ++t) {
            const Tdrieindex& d = driehoeken[t];
            u.tellingen.insert(u.tellingen.end(), {d.p1, d.p2, d.p3});
            for (const TVectorj& p : {d.v1, d.v2, d.v3})
                PuntCompartmentGeometry(u, p);
        }
        GetalCompartmentGeometry(u, brandruimtes[b].aftreklengte);
    }
    for (int g = 1; g <= nrgevels; ++g) {
        GetalCompartmentGeometry(u, gevels[g].snijlinks);
        GetalCompartmentGeometry(u, gevels[g].snijrechts);
        PuntCompartmentGeometry(u, gevels[g].bnormaal);
        u.tellingen.push_back(gevels[g].dubbel ? 1 : 0);
    }
    for (int b = eerste; b <= nrbrandruimten; ++b)
        for (const TWand& w : brandruimtes[b].wanden) {
            GetalCompartmentGeometry(u, w.breed);
            GetalCompartmentGeometry(u, w.snijlinks);
            GetalCompartmentGeometry(u, w.snijrechts);
            u.tellingen.push_back((w.draai ? 1 : 0) + (w.dummygevel ? 2 : 0));
        }
    for (int i = 1; i <= nrfouten; ++i)
        u.regels.push_back(fouten[i].tekst);
    u.tellingen.push_back((ernstfout ? 1 : 0) + (ernstbuitennorm ? 2 : 0));
    return u;
}

// A random model: a row of skewed four-sided compartments (some with a fifth facade in line with the first, some
// sharing a facade with the one before, some patios), with random wall thicknesses and leaning facades. With leeg
// first an empty compartment, which moves every other compartment one index up.
void MaakModelCompartmentGeometry(unsigned seed, bool leeg) {
    ResetModel();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    const double diktes[] = {0.0, 0.2, 0.3};
    const double hoeken[] = {90.0, 90.0, 80.0, 60.0};
    if (leeg) AddCompartment("Leeg", {}, 0.0, 3.0);
    int gedeeld = 0;
    for (int k = 0; k < 6; ++k) {
        const double x0 = 12.0 * k;
        const double nivo = (rng() % 3 == 0) ? 3.0 : 0.0;
        const double bH = 3.0;
        std::vector<PlanPoint> p = {{x0 + jitter(rng), jitter(rng)},
                                    {x0 + 10.0 + jitter(rng), jitter(rng)},
                                    {x0 + 10.0 + jitter(rng), -10.0 + jitter(rng)},
                                    {x0 + jitter(rng), -10.0 + jitter(rng)}};
        if (rng() % 3 == 0) p.insert(p.begin() + 1, {(p[0].x + p[1].x) / 2.0, (p[0].z + p[1].z) / 2.0});
        const int n = static_cast<int>(p.size());
        std::vector<int> ring;
        for (int i = 0; i < n; ++i) {
            if (i == n - 1 && gedeeld > 0) {
                ring.push_back(gedeeld);
                continue;
            }
            ring.push_back(AddFacade("G" + std::to_string(k) + "_" + std::to_string(i), p[i].x, p[i].z,
                                     p[(i + 1) % n].x, p[(i + 1) % n].z, bH, nivo, diktes[rng() % 3],
                                     hoeken[rng() % 4]));
        }
        AddCompartment("C" + std::to_string(k), ring, nivo, bH, rng() % 5 == 0 ? "patio" : "brandruimte");
        gedeeld = rng() % 2 == 0 ? ring[2] : 0;
    }
}

// One change of an input of the builds of a random model.
void WijzigCompartmentGeometry(unsigned seed, int wijziging, bool leeg) {
    std::mt19937 rng(seed * 7u + 3u);
    const int g = 1 + static_cast<int>(rng() % static_cast<unsigned>(nrgevels));
    const int b = (leeg ? 2 : 1) + static_cast<int>(rng() % 6u);
    switch (wijziging) {
    case 0:
        gevels[g].a.X += 0.25;
        break;
    case 1:
        gevels[g].wanddikte += 0.1;
        break;
    case 2:
        gevels[g].c = gevels[g].d;
        break;
    case 3:
        brandruimtes[b].nivo += 0.5;
        break;
    case 4:
        brandruimtes[b].soort = brandruimtes[b].soort == "patio" ? "brandruimte" : "patio";
        break;
    case 5:
        gevels[g].name += "x";
        break;
    case 6:
        gevels[g].breed += 0.5;
        break;
    default:
        break; // the flag set before the builds changes
    }
}

TEST_F(CompartmentGeometry, RebuildsFromTheSameInputsGiveWhatAFreshBuildGives) {
    int gelukt = 0;
    int mislukt = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        for (int wijziging = 0; wijziging <= 7; ++wijziging) {
            const bool ernst = seed % 5 == 0;
            const bool ernstNa = ernst != (wijziging == 7);
            MaakModelCompartmentGeometry(seed, false);
            const GeometrieUitkomstCompartmentGeometry eerste = BouwEnLeesCompartmentGeometry(1, ernst);
            const GeometrieUitkomstCompartmentGeometry nogmaals = BouwEnLeesCompartmentGeometry(1, ernst);
            EXPECT_TRUE(eerste == nogmaals) << "seed " << seed;
            WijzigCompartmentGeometry(seed, wijziging, false);
            const GeometrieUitkomstCompartmentGeometry gewijzigd = BouwEnLeesCompartmentGeometry(1, ernstNa);
            // The changed model built with nothing kept: each compartment at an index that held another one.
            MaakModelCompartmentGeometry(seed, true);
            WijzigCompartmentGeometry(seed, wijziging, true);
            const GeometrieUitkomstCompartmentGeometry vers = BouwEnLeesCompartmentGeometry(2, ernstNa);
            EXPECT_TRUE(gewijzigd == vers) << "seed " << seed << ", change " << wijziging;
            if (wijziging <= 1 || wijziging == 6) {
                EXPECT_FALSE(eerste == gewijzigd) << "seed " << seed << ", change " << wijziging;
            }
            gelukt += eerste.geslaagd;
            mislukt += eerste.gestopt;
        }
    }
    // Both kinds of build occur: those that succeed and those that stop.
    EXPECT_GT(gelukt, 0);
    EXPECT_GT(mislukt, 0);
}

// A flag set before the build skips the triangulation; with the triangle list never grown, a second build of the same
// inputs leaves it as the first did (it used to be kept from a list it could not read).
TEST_F(CompartmentGeometry, ARebuildWithoutATriangleListLeavesTheListAsAFreshBuild) {
    MaakModelCompartmentGeometry(5, false);
    driehoeken.clear();
    const GeometrieUitkomstCompartmentGeometry eerste = BouwEnLeesCompartmentGeometry(1, true);
    const std::size_t grootte = driehoeken.size();
    const GeometrieUitkomstCompartmentGeometry nogmaals = BouwEnLeesCompartmentGeometry(1, true);
    EXPECT_TRUE(eerste == nogmaals);
    EXPECT_EQ(driehoeken.size(), grootte);
    EXPECT_EQ(nrdriehoeken, 0);
}

} // namespace
} // namespace qvtest
