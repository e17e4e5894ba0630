// The effective depth and flow driver: flaming facades, burning and flaming openings and their sums, the
// burning-opening list, areas and depth with winter gardens taken off, the depth limit, the wind analysis of the
// forced-draught rules and the neutral plane; once on a model built in code and once through the input grids.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/effectivedepth.h"
#include "calc/fire_fixture.h"
#include "calc/windflow.h"
#include "check/burningopenings.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

// The sampled depth agrees with the brute-force mean within 1 %.
constexpr double relTol = 0.01;

// Message of a compartment that cannot be calculated.
std::string NietBerekend(const std::string& naam) {
    return " Brandruimte " + naam +
           " kan niet worden berekend: gevels/openingen wellicht niet (goed) aan brandruimte gekoppeld";
}

class EffectiveDepth : public FireTest {
protected:
    // The 10 x 10 m, 3 m high compartment naam from x0, facades naam_1 (south) .. naam_4.
    static int Room(const std::string& naam, double x0 = 0.0) {
        std::vector<PlanPoint> ring = SquareCcw(10.0);
        for (PlanPoint& p : ring)
            p.x += x0;
        return AddRingCompartment(naam, ring, 0.0, 3.0);
    }
    static int Gevel(int b, int pos) { return brandruimtes[b].blokgevels[pos]; }
    static std::vector<int> List() {
        return {brandendeopeningen.begin() + 1, brandendeopeningen.begin() + 1 + nrbrandendeopeningen};
    }
    static void ExpectDepth(int b, const std::vector<PlanPoint>& vloer,
                            const std::vector<std::vector<PlanPoint>>& gaten, const std::vector<Segment>& randen) {
        const double verwacht = 4.0 * BruteMeanDistance(vloer, gaten, randen, 0.02);
        EXPECT_NEAR(brandruimtes[b].cdiepte, verwacht, relTol * verwacht);
    }
};

TEST_F(EffectiveDepth, GebluschtMarksNothing) {
    const int k = Room("K");
    const int w = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    gevels[Gevel(k, 1)].flaming = true;
    openingen[w].brandend = true;
    brandruimtes[k].opp_eff = 7.0;
    brandruimtes[k].cdiepte = 8.0;
    CalcDiepte("geblust");
    for (int g = 1; g <= nrgevels; ++g)
        EXPECT_FALSE(gevels[g].flaming);
    EXPECT_FALSE(openingen[w].brandend);
    EXPECT_EQ(brandruimtes[k].opp_eff, 7.0);
    EXPECT_EQ(brandruimtes[k].cdiepte, 8.0);
}

TEST_F(EffectiveDepth, SquareRoom) {
    const int k = Room("K");
    const int l = Room("L", 20.0);
    const int w1 = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    openingen[w1].nrvlamvlak = 15;
    const int laag = AddWindow("W2", Gevel(k, 2), k, 2.0, 0.5, 2.0, 0.01); // burns, too low to flame
    openingen[laag].nrvlamvlak = 15;
    const int ander = AddWindow("W3", Gevel(l, 1), l, 2.0, 0.5, 2.0, 1.5);
    PrepareFire("K");
    CalcDiepte("K");

    for (int pos = 1; pos <= 4; ++pos) {
        EXPECT_TRUE(gevels[Gevel(k, pos)].flaming);
        EXPECT_FALSE(gevels[Gevel(l, pos)].flaming);
    }
    EXPECT_TRUE(openingen[w1].brandend && openingen[w1].flaming);
    EXPECT_EQ(openingen[w1].ActieveBrand, "K");
    EXPECT_TRUE(openingen[laag].brandend);
    EXPECT_FALSE(openingen[laag].flaming);
    EXPECT_FALSE(openingen[ander].brandend);
    EXPECT_EQ(List(), std::vector<int>{w1});

    const Tbrandruimte& r = brandruimtes[k];
    EXPECT_EQ(r.aantalvlak, 15);
    EXPECT_NEAR(r.wbtot, 2.0, 1e-12);
    EXPECT_NEAR(r.aw, 3.0, 1e-12);
    EXPECT_EQ(r.AwDak, 0.0);
    EXPECT_NEAR(r.opp_eff, 100.0, 1e-9);
    EXPECT_NEAR(r.PlafondOpp, 100.0, 1e-9);
    EXPECT_NEAR(r.omtrek, 40.0, 1e-9);
    EXPECT_NEAR(r.WandOpp, 120.0, 1e-9);
    ExpectDepth(k, SquareCcw(10.0), {}, {BottomEdge(w1)});
    // One window from 0.5 to 2 m: the neutral plane at a third of its height.
    EXPECT_NEAR(r.neutraal, 1.0, 1e-4);
    EXPECT_NEAR(openingen[w1].nfrac, 1.0 / 3.0, 1e-4);
    // The shared triangulation is left holding the floor.
    EXPECT_EQ(nrdriehoeken, 2);
    EXPECT_EQ(tesspunten[1].Y, 0.0);
    EXPECT_EQ(nrfouten, 0);
}

TEST_F(EffectiveDepth, SubCompartmentTakesTheOpeningsOfItsMainCompartment) {
    const int k = Room("K#A");
    const int hoofd = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5, "K");
    const int eigen = AddWindow("W2", Gevel(k, 3), k, 2.0, 0.5, 2.0, 1.5, "K#A");
    PrepareFire("K#A");
    CalcDiepte("K#A");
    EXPECT_TRUE(openingen[hoofd].brandend);
    EXPECT_EQ(openingen[hoofd].ActieveBrand, "K#A");
    EXPECT_FALSE(openingen[eigen].brandend);
    EXPECT_EQ(List(), std::vector<int>{hoofd});
}

TEST_F(EffectiveDepth, WinterGardenIsTakenOffTheDepth) {
    // A 12 x 8 m room with a 4 x 4 m winter garden; windows in the south facade and in the garden's west side. The
    // garden's ring may run either way round.
    const std::vector<PlanPoint> kamer{{0, 0}, {12, 0}, {12, -8}, {0, -8}};
    const std::vector<PlanPoint> tuin{{4, -2}, {4, -6}, {8, -6}, {8, -2}};
    for (const bool omgekeerd : {false, true}) {
        SCOPED_TRACE(omgekeerd);
        Reset();
        const int r = AddRingCompartment("R", kamer, 0.0, 3.0);
        const int p = AddRingCompartment("R#tuin", omgekeerd ? Reversed(tuin) : tuin, 0.0, 3.0, 0.0, "patio");
        brandruimtes[r].wintertuinen = {0, p};
        brandruimtes[r].nrWintertuinen = 1;
        const int zuid = AddWindow("W1", Gevel(r, 1), r, 1.0, 0.5, 3.0, 1.5);
        const int binnen = AddWindow("W2", Gevel(p, 1), r, 1.0, 0.5, 2.0, 1.5);
        PrepareFire("R");
        CalcDiepte("R");

        EXPECT_TRUE(gevels[Gevel(p, 1)].flaming);
        EXPECT_TRUE(openingen[binnen].brandend && openingen[binnen].flaming);
        EXPECT_EQ(List(), (std::vector<int>{zuid, binnen}));
        const Tbrandruimte& b = brandruimtes[r];
        EXPECT_NEAR(b.opp_eff, 96.0 - 16.0, 1e-9);
        EXPECT_NEAR(b.PlafondOpp, 96.0 - 16.0, 1e-9);
        EXPECT_NEAR(b.omtrek, 40.0 + 16.0, 1e-9);
        EXPECT_NEAR(b.WandOpp, 3.0 * (40.0 + 16.0), 1e-9);
        // The depth of the floor around the garden only.
        ExpectDepth(r, kamer, {tuin}, {BottomEdge(zuid), BottomEdge(binnen)});
        EXPECT_EQ(nrfouten, 0);
    }
}

TEST_F(EffectiveDepth, AliasPreparesEachCompartmentInTurn) {
    // K and L share the alias G; L has no openings, so it cannot be calculated and is reported under G. The marks
    // are those of the last compartment, L.
    const int k = Room("K");
    const int l = Room("L", 20.0);
    brandruimtes[k].alias = "G";
    brandruimtes[l].alias = "G";
    const int w = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    PrepareFire("G");
    CalcDiepte("G");
    ExpectDepth(k, SquareCcw(10.0), {}, {BottomEdge(w)});
    EXPECT_FALSE(openingen[w].brandend);
    EXPECT_TRUE(gevels[Gevel(k, 1)].flaming && gevels[Gevel(l, 1)].flaming);
    EXPECT_EQ(nrbrandendeopeningen, 0);
    EXPECT_TRUE(ernstfout);
    bool gemeld = false;
    for (int i = 1; i <= nrfouten; ++i)
        gemeld = gemeld || (fouten[i].tekst == NietBerekend("G") && fouten[i].brandruimte == l);
    EXPECT_TRUE(gemeld);
}

TEST_F(EffectiveDepth, RoofOpenings) {
    const int k = Room("K");
    const int w1 = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    const int dicht = AddRoofOpening("D1", "K", 4.0, 3.0, gevels[Gevel(k, 1)].name);
    openingen[dicht].brandwerend = 0.5;
    const int open = AddRoofOpening("D2", "K", 4.0, 3.0, gevels[Gevel(k, 1)].name);
    openingen[open].wi = 2.0;
    openingen[open].nrvlamvlak = 6;
    openingen[w1].nrvlamvlak = 15;
    PrepareFire("K");
    CalcDiepte("K");
    EXPECT_FALSE(openingen[dicht].brandend);
    EXPECT_TRUE(openingen[open].brandend && openingen[open].flaming);
    EXPECT_NEAR(brandruimtes[k].AwDak, 4.0, 1e-12);
    EXPECT_NEAR(brandruimtes[k].aw, 3.0, 1e-12);
    EXPECT_NEAR(brandruimtes[k].wbtot, 4.0, 1e-12);
    EXPECT_EQ(brandruimtes[k].aantalvlak, 21);
    EXPECT_EQ(List(), (std::vector<int>{w1, open}));
}

TEST_F(EffectiveDepth, NoFloorLeftGivesTheLimit) {
    // A winter garden larger than the room leaves no floor: depth 40, then the limit in force.
    for (const double limiet : {40.0, 30.0}) {
        SCOPED_TRACE(limiet);
        Reset();
        maxeffdiepte = limiet;
        const int k = Room("K");
        const int p = AddRingCompartment("K#tuin", Reversed(SquareCcw(12.0)), 0.0, 3.0, 0.0, "patio");
        brandruimtes[k].wintertuinen = {0, p};
        brandruimtes[k].nrWintertuinen = 1;
        AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
        PrepareFire("K");
        CalcDiepte("K");
        EXPECT_LT(brandruimtes[k].opp_eff, 0.0);
        EXPECT_EQ(brandruimtes[k].cdiepte, limiet);
    }
}

TEST_F(EffectiveDepth, RulesWithoutADepthLimitLeaveTheDepth) {
    // Right after start no edition has set a limit (0): the depth is not cut to 0.
    Reset("NEN6058");
    ASSERT_EQ(maxeffdiepte, 0.0);
    const int k = Room("K");
    const int w1 = AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    PrepareFire("K");
    CalcDiepte("K");
    ExpectDepth(k, SquareCcw(10.0), {}, {BottomEdge(w1)});
}

TEST_F(EffectiveDepth, WithoutTheFlowBalanceEveryFacadeFlames) {
    Reset("NEN6068_2001");
    ASSERT_FALSE(rekenopties.calc_neutraal);
    const int k = Room("K");
    const int l = Room("L", 20.0);
    AddWindow("W1", Gevel(k, 1), k, 2.0, 0.5, 2.0, 1.5);
    PrepareFire("K");
    CalcDiepte("K");
    for (int pos = 1; pos <= 4; ++pos)
        EXPECT_TRUE(gevels[Gevel(l, pos)].flaming);
}

TEST_F(EffectiveDepth, FloorWithoutAreaIsReportedAndStaysFinite) {
    // Three facades on one line enclose nothing; an open roof opening elsewhere in the model does not hide it.
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0);
    const int b = AddFacade("B", 10.0, 0.0, 5.0, 0.0, 3.0);
    const int c = AddFacade("C", 5.0, 0.0, 0.0, 0.0, 3.0);
    const int z = AddCompartment("Z", {a, b, c}, 0.0, 3.0);
    AddWindow("W1", a, z, 2.0, 0.5, 2.0, 1.5);
    AddRoofOpening("D1", "X", 4.0, 3.0);
    PrepareFire("Z");
    ClearReports();
    CalcDiepte("Z");
    EXPECT_TRUE(ernstfout);
    bool gemeld = false;
    for (int i = 1; i <= nrfouten; ++i)
        gemeld = gemeld || (fouten[i].tekst == NietBerekend("Z") && fouten[i].brandruimte == z);
    EXPECT_TRUE(gemeld);
    const Tbrandruimte& r = brandruimtes[z];
    for (const double v : {r.opp_eff, r.PlafondOpp, r.omtrek, r.cdiepte, r.neutraal, r.awh, r.h_law})
        EXPECT_TRUE(std::isfinite(v)) << v;
}

TEST_F(EffectiveDepth, ForcedDraughtRulesRunTheWindAnalysis) {
    for (const char* regels : {"EC2G", "NEN6068_2020"}) {
        SCOPED_TRACE(regels);
        Reset(regels);
        const int k = Room("K");
        AddWindow("W1", Gevel(k, 1), k, 4.0, 0.5, 2.0, 1.5);
        AddWindow("W2", Gevel(k, 3), k, 4.0, 0.5, 2.0, 1.5);
        windresultaat.maxinstroom = -1.0;
        PrepareFire("K");
        CalcDiepte("K");
        if (std::string(regels) == "EC2G") {
            EXPECT_GT(windresultaat.maxinstroom, 1.0);
            EXPECT_NEAR(windresultaat.maxstroomafstand, 10.0, 1e-9);
        } else {
            EXPECT_EQ(windresultaat.maxinstroom, -1.0);
        }
    }
}

// The same chain on a model typed into the input grids.
class EffectiveDepthFromGrids : public GridsTest {};

TEST_F(EffectiveDepthFromGrids, SquareRoomFromTheGrids) {
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    SelectNormVersion("NEN6068_2020", false);
    PrepareFire("K");
    CalcDiepte("K");
    const int o = FindOpeningByName("OK");
    ASSERT_GT(o, 0);
    EXPECT_TRUE(openingen[o].brandend && openingen[o].flaming);
    bool viaAlias = false;
    const int k = FindBrandruimteByName("K", viaAlias);
    ASSERT_GT(k, 0);
    EXPECT_NEAR(brandruimtes[k].opp_eff, 100.0, 1e-9);
    const double verwacht = 4.0 * BruteMeanDistance(SquareCcw(10.0), {}, {BottomEdge(o)}, 0.02);
    EXPECT_NEAR(brandruimtes[k].cdiepte, verwacht, relTol * verwacht);
    EXPECT_EQ(nrfouten, 0);
}

} // namespace
} // namespace qvtest
