// Tests of the roof openings: the outline, triangles, area, perimeter and corners taken from the surrounding
// compartment, rings that do not close, and roof openings that lie partly outside the roof of their compartment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/roofopenings.h"
#include "check/roomgeometry.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class RoofOpenings : public CheckTest {
protected:
    // A roof opening of compartment K formed by the square room vorm (x0..x0+2, z0..z0-2) at level 0, 3 m high
    // with a 0.2 m roof; returns the opening index.
    int MaakDakopening(const std::string& naam, const std::string& vorm, double x0, double z0) {
        const int r = AddRingCompartment(vorm, {{x0, z0}, {x0 + 2, z0}, {x0 + 2, z0 - 2}, {x0, z0 - 2}}, 0.0, 3.0);
        brandruimtes[r].plafond = 0.2;
        TOpening& o = AddOpening(naam, vorm);
        o.b_name = "K";
        o.dakopening = true;
        o.DakopeningB_index = r;
        return nropeningen;
    }
};

TEST_F(RoofOpenings, SquareOfTwoMetresGivesAreaFourAndPerimeterEight) {
    const int k = MaakDakopening("D1", "R", 3.0, -1.0);
    MaakDakopeningen(k);
    const TOpening& o = openingen[k];
    EXPECT_EQ(o.AantalGevels, 4);
    EXPECT_EQ(o.nrTriangle, 2);
    // Area 4 and perimeter 8 but for the fixed margin of the roof corners: they lie 0.1 mm inside the facade
    // planes, so the sides are 1.9998 m.
    const double zijde = 2.0 - 2 * 0.0001;
    EXPECT_NEAR(o.dakoppervlak, zijde * zijde + 1e-12, 1e-9);
    EXPECT_NEAR(o.dakomtrek, 4 * zijde + 1e-12, 1e-9);
    EXPECT_TRUE(Near(o.normaal, {0.0, 1.0, 0.0}, 0.0));
    const double m = 0.0001;
    const TVectorj hoeken[] = {
        {5.0 - m, 3.2, -1.0 - m}, {5.0 - m, 3.2, -3.0 + m}, {3.0 + m, 3.2, -3.0 + m}, {3.0 + m, 3.2, -1.0 - m}};
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Near(o.posarr[i], hoeken[i - 1], 1e-9)) << i;
    EXPECT_TRUE(Near(o.LO, o.posarr[4], 0.0));
    EXPECT_TRUE(Near(o.RO, o.posarr[1], 0.0));
    EXPECT_TRUE(Near(o.rLO, o.LO, 0.0));
    // One edge length from LO, square to the edge 4 -> 1 in the plan.
    EXPECT_TRUE(Near(o.LB, {3.0 + m, 3.2, -3.0 + m}, 1e-9));
    for (int t = 1; t <= 2; ++t) {
        const Tdrieindex& d = o.Triangle[t];
        EXPECT_TRUE(d.p1 >= 1 && d.p1 <= 4 && d.p2 >= 1 && d.p2 <= 4 && d.p3 >= 1 && d.p3 <= 4);
    }
    EXPECT_EQ(nrfouten, 0);
    EXPECT_EQ(Flags(), geen);
}

TEST_F(RoofOpenings, FacadesThatDoNotMeetAreRecorded) {
    // R_1 ends halfway along R_2 (a T): the room closes for the outline, but the bottom edges share no end.
    const int f1 = AddFacade("R_1", 0.0, 0.0, 2.0, 0.0, 3.0);
    const int f2 = AddFacade("R_2", 2.0, 1.0, 2.0, -2.0, 3.0);
    const int f3 = AddFacade("R_3", 2.0, -2.0, 0.0, -2.0, 3.0);
    const int f4 = AddFacade("R_4", 0.0, -2.0, 0.0, 0.0, 3.0);
    const int r = AddCompartment("R", {f1, f2, f3, f4}, 0.0, 3.0);
    TOpening& o = AddOpening("D1", "R");
    o.dakopening = true;
    o.brandend = true;
    o.DakopeningB_index = r;
    MaakDakopeningen(1);
    EXPECT_FALSE(openingen[1].brandend);
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, "Dakopening D1wordt gevormd door  R maar de gevels sluiten niet op elkaar aan");
    EXPECT_EQ(fouten[1].gevel, f1);
    EXPECT_EQ(fouten[1].gevel2, f2);
    EXPECT_EQ(fouten[1].brandruimte, r);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(openingen[1].AantalGevels, 4); // the outline is still built
}

TEST_F(RoofOpenings, WithoutFormingRoomNothingChanges) {
    const int k = MaakDakopening("D1", "R", 0.0, 0.0);
    openingen[k].DakopeningB_index = 0;
    openingen[k].dakoppervlak = 7.0;
    MaakDakopeningen(k);
    EXPECT_EQ(openingen[k].AantalGevels, 0);
    EXPECT_EQ(openingen[k].dakoppervlak, 7.0);
    EXPECT_EQ(nrfouten, 0);
    MaakDakopeningen(99); // no such opening
    EXPECT_EQ(nrfouten, 0);
}

TEST_F(RoofOpenings, FormingRoomWithFewerThanThreeFacadesGivesNoOutline) {
    // Two, one or no facades enclose nothing: one message, no outline (an earlier one is dropped), no fire.
    const std::vector<PlanPoint> hoeken = {{0.0, 0.0}, {2.0, 0.0}};
    for (int n = 0; n <= 2; ++n) {
        SCOPED_TRACE(n);
        ResetModel();
        ClearReports();
        const int r = AddRingCompartment("R", {hoeken.begin(), hoeken.begin() + n}, 0.0, 3.0);
        TOpening& o = AddOpening("D1", "R");
        o.dakopening = true;
        o.brandend = true;
        o.DakopeningB_index = r;
        o.AantalGevels = 4;
        o.nrTriangle = 2;
        o.dakoppervlak = 4.0;
        o.dakomtrek = 8.0;
        MaakDakopeningen(1);
        ASSERT_EQ(nrfouten, 1);
        EXPECT_EQ(fouten[1].tekst, "Dakopening D1wordt gevormd door  R maar die bevat niet voldoende gevels ; koppel "
                                   "(extra) gevels aan in kolom \"gekoppelde gevels\"");
        EXPECT_EQ(fouten[1].brandruimte, r);
        EXPECT_EQ(Flags(), buitennorm);
        EXPECT_TRUE(Lines().empty());
        const TOpening& d = openingen[1];
        EXPECT_FALSE(d.brandend);
        EXPECT_EQ(d.AantalGevels, 0);
        EXPECT_EQ(d.nrTriangle, 0);
        EXPECT_EQ(d.dakoppervlak, 0.0);
        EXPECT_EQ(d.dakomtrek, 0.0);
    }
}

TEST_F(RoofOpenings, SkippedTriangulationGivesAnOutlineWithoutTriangles) {
    // With an error already found the outline is not triangulated; the triangle list may not exist yet.
    const int k = MaakDakopening("D1", "R", 3.0, -1.0);
    InitTesselatie();
    ernstfout = true;
    MaakDakopeningen(k);
    EXPECT_EQ(openingen[k].AantalGevels, 4);
    EXPECT_EQ(openingen[k].nrTriangle, 0);
    EXPECT_NEAR(openingen[k].dakoppervlak, 1e-12, 1e-15);
    EXPECT_EQ(nrfouten, 0);
}

TEST_F(RoofOpenings, RoofOpeningPartlyOutsideTheRoofDoesNotBurn) {
    const int d1 = MaakDakopening("D1", "R1", 9.0, -1.0);  // reaches 1 m past the east wall of K
    const int d2 = MaakDakopening("D2", "R2", 4.0, -4.0);  // wholly on the roof
    const int d3 = MaakDakopening("D3", "R3", 20.0, -1.0); // wholly beside the roof: no fire, and no message
    MaakDakopeningen(d1);
    MaakDakopeningen(d2);
    MaakDakopeningen(d3);
    const int k = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    MaakBrandruimteGeometrie(k, true);
    EXPECT_FALSE(openingen[d1].brandend);
    EXPECT_TRUE(openingen[d2].brandend);
    EXPECT_FALSE(openingen[d3].brandend);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"Dakopening D1valt gedeeltelijk buiten dakoppervlakte van brandruimte \"K\""});
    EXPECT_EQ(Flags(), buitennorm);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].brandruimte, k);
    EXPECT_EQ(fouten[1].gevel, brandruimtes[k].blokgevels[4]); // the facades of the last roof corner
    EXPECT_EQ(fouten[1].gevel2, brandruimtes[k].blokgevels[1]);
    EXPECT_EQ(brandruimtes[k].nrpos, 0); // the reporting build stops once the model is outside the standard
}

// The compartment under a roof opening is built for its outline alone, whatever fire the 3D view chose: R_2, drawn
// the wrong way round and holding the window W1, stops no build of R, and R keeps its outline either way.
TEST_F(RoofOpenings, TheBuildUnderARoofOpeningIsTheSameWhateverFireThe3DViewChose) {
    std::vector<std::vector<double>> uitkomsten;
    for (const char* gekozen : {"", "R"}) {
        SCOPED_TRACE(std::string("fire chosen in the 3D view: ") + gekozen);
        ResetModel();
        ClearReports();
        const int f1 = AddFacade("R_1", 0.0, 0.0, 2.0, 0.0, 3.0);
        const int f2 = AddFacade("R_2", 2.0, -2.0, 2.0, 0.0, 3.0); // drawn the wrong way round
        const int f3 = AddFacade("R_3", 2.0, -2.0, 0.0, -2.0, 3.0);
        const int f4 = AddFacade("R_4", 0.0, -2.0, 0.0, 0.0, 3.0);
        const int r = AddCompartment("R", {f1, f2, f3, f4}, 0.0, 3.0);
        TOpening& w = AddOpening("W1", "R_2");
        w.rRO = {2.0, 0.5, -1.0};
        w.rRB = {2.0, 2.0, -1.0};
        TOpening& o = AddOpening("D1", "R");
        o.b_name = "K";
        o.dakopening = true;
        o.DakopeningB_index = r;
        gekozenbrand = gekozen;
        actievenamen = " R_1 R_2 R_3 R_4 ";
        MaakDakopeningen(2);
        EXPECT_EQ(brandruimtes[r].nrpos, 4) << "the outline is kept";
        EXPECT_EQ(Flags(), geen);
        EXPECT_EQ(nrfouten, 0);
        const TOpening& d = openingen[2];
        uitkomsten.push_back({static_cast<double>(brandruimtes[r].nrpos), static_cast<double>(d.AantalGevels),
                              static_cast<double>(d.nrTriangle), d.dakoppervlak, d.dakomtrek,
                              openingen[1].brandend ? 1.0 : 0.0});
    }
    EXPECT_EQ(uitkomsten[0], uitkomsten[1]);
    gekozenbrand.clear();
    actievenamen.clear();
}

} // namespace
} // namespace qvtest
