// Inner walls: burning marks of the active fire and its partners, wall sections between the inner faces, facade cut
// corners, hidden walls and the message for inner faces that cross below the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "check/innerwalls.h"
#include "fixtures.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

class InnerWalls : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }
    void Actief(const std::vector<std::string>& namen) {
        qv::nractievebranden = 0;
        for (const std::string& n : namen)
            qv::actievebranden[++qv::nractievebranden] = n;
    }
};

TEST_F(InnerWalls, ActiveFireAndItsPartnersBurnInOnePass) {
    struct Case {
        int actief;
        // [compartment, listed in its winter gardens]
        std::vector<std::pair<int, int>> tuinen;
        std::vector<int> burning;
    } const cases[] = {
        {5, {{5, 3}, {3, 8}}, {3, 5}},    // 3 marks 8 only after its own turn has passed
        {2, {{2, 5}, {5, 8}}, {2, 5, 8}}, // 5 comes after 2 and passes the fire on
        {0, {{2, 5}}, {}},                // an empty list: nothing burns
    };
    for (const Case& c : cases) {
        ResetModel();
        for (int i = 1; i <= 8; ++i)
            AddCompartment("C" + std::to_string(i), {}, 0.0, 3.0);
        for (const auto& [from, to] : c.tuinen) {
            B(from).wintertuinen = {0, to};
            B(from).nrWintertuinen = 1;
        }
        B(1).brandend = true; // stale marks are cleared
        Actief(c.actief > 0 ? std::vector<std::string>{"C" + std::to_string(c.actief)} : std::vector<std::string>{});
        qv::bereken_binnenwanden();
        for (int i = 1; i <= 8; ++i) {
            const bool want = std::find(c.burning.begin(), c.burning.end(), i) != c.burning.end();
            EXPECT_EQ(B(i).brandend, want) << "active " << c.actief << ", compartment " << i;
        }
    }
}

TEST_F(InnerWalls, CombinedFiresBurnWithTheActiveFire) {
    for (int i = 1; i <= 3; ++i)
        AddCompartment("C" + std::to_string(i), {}, 0.0, 3.0);
    B(1).CombiBranden = {0, 3};
    B(1).nrCombiBranden = 1;
    Actief({"C1"});
    EXPECT_TRUE(qv::is_actieve_brand(1));
    EXPECT_FALSE(qv::is_actieve_brand(3));
    qv::bereken_binnenwanden();
    EXPECT_TRUE(B(1).brandend);
    EXPECT_FALSE(B(2).brandend);
    EXPECT_TRUE(B(3).brandend);
}

TEST_F(InnerWalls, RectangleWallSectionsStopAtTheInnerCorners) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    for (int call = 1; call <= 2; ++call) {
        qv::bereken_binnenwanden();
        for (int j = 1; j <= 4; ++j) {
            const qv::Tgevel& g = qv::gevels[B(b).blokgevels[j]];
            const qv::TWand& w = B(b).wanden[j];
            const TVectorj inA = qv::VecScale(g.v_rechts, 0.3);
            const TVectorj up{0.0, 3.0, 0.0};
            EXPECT_TRUE(Near(w.cuta, qv::VecAdd(g.a, inA), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutb, qv::VecSub(g.b, inA), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutd, qv::VecAdd(qv::VecAdd(g.a, inA), up), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutc, qv::VecAdd(qv::VecSub(g.b, inA), up), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(g.cuta, w.cuta, 1e-12)) << call << " " << j;
            EXPECT_TRUE(Near(g.cutb, w.cutb, 1e-12)) << call << " " << j;
        }
    }
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_FALSE(qv::ernstfout);
}

TEST_F(InnerWalls, FacadeWithoutThicknessEndsItsNeighboursOnThePlaneCorner) {
    const int f1 = AddFacade("F1", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.3);
    const int f2 = AddFacade("F2", 10.0, 0.0, 10.0, -10.0, 3.0, 0.0, 0.0);
    const int f3 = AddFacade("F3", 10.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
    const int f4 = AddFacade("F4", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3);
    const int b = AddCompartment("R", {f1, f2, f3, f4}, 0.0, 3.0);
    qv::bereken_binnenwanden();
    const qv::Tbrandruimte& r = B(b);
    EXPECT_TRUE(Near(r.wanden[1].cutb, {10.0, 0.0, 0.0}, 1e-9));   // F1 at F2: the facade-plane corner
    EXPECT_TRUE(Near(r.wanden[1].cuta, {0.3, 0.0, 0.0}, 1e-9));    // F1 at F4: the foot of the inner corner
    EXPECT_TRUE(Near(r.wanden[3].cuta, {10.0, 0.0, -10.0}, 1e-9)); // F3 at F2
    EXPECT_TRUE(Near(r.wanden[2].cuta, {10.0, 0.0, -0.3}, 1e-9));  // F2 between the inner faces of F1 and F3
    EXPECT_TRUE(Near(r.wanden[2].cutb, {10.0, 0.0, -9.7}, 1e-9));
    EXPECT_TRUE(Near(r.wanden[2].cutc, {10.0, 3.0, -9.7}, 1e-9));
}

TEST_F(InnerWalls, ReflexCornerEndsTheSectionOnThePlaneCorner) {
    // The L has its reflex corner (4, -4) between facades 3 and 4.
    const int b = AddRingCompartment("L", LShapeCcw(), 0.0, 3.0, 0.3);
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[3].cutb, {4.0, 0.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[4].cuta, {4.0, 0.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[3].cuta, {9.7, 0.0, -4.0}, 1e-9)); // the convex end is cut back
}

TEST_F(InnerWalls, TooLongSectionHidesItsWallAndNeighbours) {
    // Facades 2 and 3 of the L have no wall thickness: at the reflex corner the section of 3 runs on to the inner
    // face of 4, 0.3 m beyond the facade's corner.
    const std::vector<PlanPoint> l = LShapeCcw();
    std::vector<int> ring;
    for (int i = 0; i < 6; ++i) {
        const double dikte = (i == 1 || i == 2) ? 0.0 : 0.3;
        ring.push_back(AddFacade("F" + std::to_string(i + 1), l[i].x, l[i].z, l[(i + 1) % 6].x, l[(i + 1) % 6].z, 3.0,
                                 0.0, dikte));
    }
    const int b = AddCompartment("L", ring, 0.0, 3.0);
    for (int j = 1; j <= 6; ++j)
        B(b).wanden[j].tekenen = true;
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[3].cutc, {3.7, 3.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[3].cutd, {10.0, 3.0, -4.0}, 1e-9));
    const bool want[] = {true, false, false, false, true, true};
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(B(b).wanden[j].tekenen, want[j - 1]) << j;
}

TEST_F(InnerWalls, InnerFacesCrossingBelowTheCeilingAreReported) {
    struct Case {
        std::string soort;
        int combi;
        int messages;
    } const cases[] = {{"brandruimte", 0, 2}, {"brandruimte", 1, 0}, {"brandruimte(2/3laags)", 0, 0}};
    for (const Case& c : cases) {
        ResetModel();
        // A 2 m wide compartment whose long sides lean inwards by 30 degrees: at 3 m they have crossed.
        const int bottom = AddFacade("B", 0.0, 0.0, 2.0, 0.0, 3.0, 0.0, 0.3);
        const int right = AddFacade("R", 2.0, 0.0, 2.0, -10.0, 3.0, 0.0, 0.3, 60.0);
        const int top = AddFacade("T", 2.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
        const int left = AddFacade("L", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3, 60.0);
        const int b = AddCompartment("Smal", {bottom, right, top, left}, 0.0, 3.0, c.soort);
        B(b).nrCombiBranden = c.combi;
        B(b).CombiBranden.assign(c.combi + 1, 0);
        qv::bereken_binnenwanden();
        ASSERT_EQ(qv::nrfouten, c.messages) << c.soort << " " << c.combi;
        EXPECT_EQ(qv::ernstfout, c.messages > 0);
        EXPECT_EQ(qv::FoutLijstAantal(), c.messages);
        if (c.messages == 0) continue;
        const std::string tekst1 =
            "snijpunt van de binnenwanden van L en B zit te laag. Vergroot dikte plafond van brandruimte Smal";
        const std::string tekst2 =
            "snijpunt van de binnenwanden van R en T zit te laag. Vergroot dikte plafond van brandruimte Smal";
        EXPECT_EQ(qv::fouten[1].tekst, tekst1);
        EXPECT_EQ(qv::fouten[1].gevel, left);
        EXPECT_EQ(qv::fouten[1].gevel2, bottom);
        EXPECT_EQ(qv::fouten[1].brandruimte, b);
        EXPECT_EQ(qv::fouten[1].opening + qv::fouten[1].scenario + qv::fouten[1].brandruimte2, 0);
        EXPECT_EQ(qv::fouten[2].tekst, tekst2);
        EXPECT_EQ(qv::foutform->ListBox1.item(0), tekst1);
        EXPECT_EQ(qv::foutform->ListBox1.item(1), tekst2);
    }
}

TEST_F(InnerWalls, FullErrorListStillSetsTheFlag) {
    const int bottom = AddFacade("B", 0.0, 0.0, 2.0, 0.0, 3.0, 0.0, 0.3);
    const int right = AddFacade("R", 2.0, 0.0, 2.0, -10.0, 3.0, 0.0, 0.3, 60.0);
    const int top = AddFacade("T", 2.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
    const int left = AddFacade("L", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3, 60.0);
    AddCompartment("Smal", {bottom, right, top, left}, 0.0, 3.0);
    for (int i = 0; i < 10000; ++i)
        qv::FoutLijstToevoegen("x", 0);
    qv::bereken_binnenwanden();
    EXPECT_TRUE(qv::ernstfout);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(qv::FoutLijstAantal(), 10000);
}

TEST_F(InnerWalls, OutsideTheStandardTheFacadeCutCornersStay) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    qv::ernstbuitennorm = true;
    qv::bereken_binnenwanden();
    for (int j = 1; j <= 4; ++j) {
        const qv::Tgevel& g = qv::gevels[B(b).blokgevels[j]];
        EXPECT_TRUE(Near(g.cuta, g.a, 0.0)) << j;
        EXPECT_TRUE(Near(g.cutb, g.b, 0.0)) << j;
        EXPECT_TRUE(Near(B(b).wanden[j].cuta, qv::VecAdd(g.a, qv::VecScale(g.v_rechts, 0.3)), 1e-9)) << j;
    }
}

TEST_F(InnerWalls, OnlyChangedCompartmentsGetNewSections) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    B(b).changed = false;
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[1].cuta, {0.0, 0.0, 0.0}, 0.0));
}

} // namespace
