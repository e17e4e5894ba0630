// Vide, patio and inner compartment checks: which rooms join a compartment's vide and patio lists, their
// orientation, height and containment messages, closed rings, and overlaps between rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/compartmentlimits.h"
#include "check/outline.h"
#include "check/voidchecks.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;
using qvtest::PlanPoint;

// A rectangle x0..x0+w by z0..z0-d, counter-clockwise in the plan view.
std::vector<PlanPoint> Rect(double x0, double z0, double w, double d) {
    // The depth is subtracted because -Z points up in the plan view. For example, Rect(2, -2, 4,
    // 4) covers x 2 to 6 and z -2 to -6.
    return {{x0, z0}, {x0 + w, z0}, {x0 + w, z0 - d}, {x0, z0 - d}};
}

// Rooms are tied to a compartment by name: CheckVidesEnPatios looks for rooms such as A#V1 and
// A#P1 and fills the vides and wintertuinen lists of A. CheckVidePatioGevels and
// KopieerVidesInCombiBranden work from those lists, so the tests run CheckVidesEnPatios before
// them. The overlap and containment checks are called directly with room indexes or a name.
// Results are read from the lists, the window lines, the flags and the records in fouten.
class VoidChecks : public CheckTest {
protected:
    static int Room(const std::string& naam, const std::vector<PlanPoint>& hoeken, double nivo, double bH,
                    const std::string& soort) {
        // The wall thickness is 0.0, so the expected results can be worked out from the facade
        // coordinates alone.
        const int b = qvtest::AddRingCompartment(naam, hoeken, nivo, bH, 0.0, soort);
        Outlines(b);
        return b;
    }
    // Room() does this for each room it adds. A test that calls AddRingCompartment itself, to give
    // walls a thickness, has to call it before the checks.
    static void Outlines(int b) {
        qv::MaakPosarr(b);
        qv::MaakPosarrInUit(b);
    }
    static std::vector<int> List(const std::vector<int>& lijst, int n) {
        // The lists count from 1, so element 0 is skipped and n elements are copied; the list must
        // hold at least n + 1 elements. The braces select the constructor from two iterators here.
        return {lijst.begin() + 1, lijst.begin() + 1 + n};
    }
    // A two-storey compartment A (20 x 20, storeys L1 0..3 and L2 3..6) with its storey list read.
    int TwoStoreys() {
        const int a = Room("A", Rect(0, 0, 20, 20), 0, 6, "brandruimte(2/3laags)");
        // The storey indexes go into members because the function already returns A; only tests
        // that look at the storeys themselves need them.
        l1 = Room("L1", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
        l2 = Room("L2", Rect(0, 0, 20, 20), 3, 3, "brandruimte");
        // The composition names the storeys and has to be filled in before LeesSamenstelling reads
        // it.
        qv::brandruimtes[a].samenstelling = "L1 + L2";
        qv::LeesSamenstelling(a);
        // Tests that add a vide or patio afterwards have to run this check again, as the lists
        // made here cannot contain it.
        qv::CheckVidesEnPatios("A", a);
        return a;
    }
    int l1 = 0;
    int l2 = 0;
};

TEST_F(VoidChecks, VidesAndPatiosJoinTheirCompartment) {
    const int a = TwoStoreys();
    // The top of the vide at 5.5 stays below the ceiling at 6. The third room, AB#V2, also fits by
    // its measures, but its main name is AB and not A, so it must not be taken.
    const int v1 = Room("A#V1", Rect(2, -2, 4, 4), 0, 5.5, "vide");
    const int p1 = Room("A#P1", Rect(12, -12, 4, 4), 0, 6, "patio");
    Room("AB#V2", Rect(2, -10, 4, 4), 0, 5.5, "vide");
    ClearReports();
    qv::CheckVidesEnPatios("A", a);
    // Mixing vides and patios is reported, yet both rooms stay in their lists and the storey list
    // keeps its two entries.
    EXPECT_EQ(List(qv::brandruimtes[a].vides, qv::brandruimtes[a].nrVides), std::vector<int>{v1});
    EXPECT_EQ(List(qv::brandruimtes[a].wintertuinen, qv::brandruimtes[a].nrWintertuinen), std::vector<int>{p1});
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Brandruimte A bevat zowel vides als patios. Niet toegestaan. Pas het model aan "});
    EXPECT_EQ(Flags(), qvtest::fout);
    EXPECT_EQ(qv::brandruimtes[a].nrCombiBranden, 2);

    // A sub-compartment A#B of A takes A's vides by its main name.
    const int ab = Room("A#B", Rect(0, 0, 20, 20), 0, 6, "brandruimte(2/3laags)");
    // No composition is read for A#B, so it borrows the storeys of A; without any it would not
    // count as a compartment of several storeys.
    qv::brandruimtes[ab].CombiBranden = qv::brandruimtes[a].CombiBranden;
    qv::brandruimtes[ab].nrCombiBranden = 2;
    qv::CheckVidesEnPatios("A#B", ab);
    EXPECT_EQ(List(qv::brandruimtes[ab].vides, qv::brandruimtes[ab].nrVides), std::vector<int>{v1});
}

TEST_F(VoidChecks, VideOnlyInAMultiStoreyCompartment) {
    const int a = Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    // With a range of 0 to 2 the vide fits well within the height of A, so it is refused for the
    // type of A alone.
    Room("A#V1", Rect(2, -2, 4, 4), 0, 2, "vide");
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(qv::brandruimtes[a].nrVides, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Vide A#V1 mag alleen onderdeel zijn van een ruimte type \"brandruimte(2/3laags)\"! "});
    EXPECT_EQ(Flags(), qvtest::fout);
}

TEST_F(VoidChecks, VideWithinTheStoreys) {
    const int a = TwoStoreys();
    // The top equals the ceiling of L2 at 3 + 3 = 6. That already counts as sticking out: the vide
    // has to end below it, as 5.999 does in the next step.
    const int v = Room("A#V1", Rect(2, -2, 4, 4), 0, 6, "vide");
    ClearReports();
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(qv::brandruimtes[a].nrVides, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Vide A#V1 steekt boven het plafond van de bovenste laag van het "
                                                "2/3compartiment A uit. Pas hoogte vide 6.000 aan"});

    ClearReports();
    qv::brandruimtes[v].bH = 5.999;
    qv::CheckVidesEnPatios("A", a);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(qv::brandruimtes[a].nrVides, 1);

    ClearReports();
    // The top now lies at -0.5 + 5.999 = 5.499, below the ceiling, so only the bottom is wrong.
    // The count falls from 1 back to 0, which shows that the list is built anew on each run.
    qv::brandruimtes[v].nivo = -0.5;
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(qv::brandruimtes[a].nrVides, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "Vide A#V1 steekt onder de onderste laag van het 2/3compartiment A uit. Pas model aan"});
}

TEST_F(VoidChecks, PatioPartlyOrWhollyOutside) {
    const int a = Room("A", Rect(0, 0, 10, 10), 0, 3, "brandruimte");
    // P1 covers x 8 to 12 and crosses the wall of A at x = 10. P2 starts at x = 20 and lies
    // outside altogether: it is left out of the list as well, but without a message.
    const int p1 = Room("A#P1", Rect(8, -2, 4, 4), 0, 3, "patio");
    Room("A#P2", Rect(20, -2, 4, 4), 0, 3, "patio");
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(qv::brandruimtes[a].nrWintertuinen, 0);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"Patio A#P1 valt gedeeltelijk buiten brandruimte \"A\" pas model aan!"});
    ASSERT_EQ(qv::nrfouten, 1);
    // The first index is the patio that has to be changed, the second the compartment it should
    // fit in.
    EXPECT_EQ(qv::fouten[1].brandruimte, p1);
    EXPECT_EQ(qv::fouten[1].brandruimte2, a);
}

TEST_F(VoidChecks, PatioContainmentUsesTheInnerOutlines) {
    // Room A has walls 0.5 m thick: its inner outline runs from 0.5 to 9.5. Patio P1 (x 9.0 .. 9.8, no walls) lies
    // within A's facades but partly in its east wall; patio P2 (x 7.6 .. 9.8 with walls 0.4 m thick) reaches into
    // that wall with its facades, but its inner corners (x 8.0 .. 9.4) lie inside the room.
    const int a = qvtest::AddRingCompartment("A", Rect(0, 0, 10, 10), 0, 3, 0.5, "brandruimte");
    // The patios are added without Room(), which would give them walls of thickness 0; hence the
    // loop that makes the outlines afterwards.
    const int p1 = qvtest::AddRingCompartment("A#P1", Rect(9.0, -2, 0.8, 2), 0, 3, 0.0, "patio");
    const int p2 = qvtest::AddRingCompartment("A#P2", Rect(7.6, -5, 2.2, 2), 0, 3, 0.4, "patio");
    for (int b : {a, p1, p2})
        Outlines(b);
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(List(qv::brandruimtes[a].wintertuinen, qv::brandruimtes[a].nrWintertuinen), std::vector<int>{p2});
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"Patio A#P1 valt gedeeltelijk buiten brandruimte \"A\" pas model aan!"});
}

TEST_F(VoidChecks, PatioOrientation) {
    const int a = Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    // Clockwise square: every corner turns right, no message.
    Room("A#P1", qvtest::Reversed(Rect(2, -2, 4, 4)), 0, 3, "patio");
    // Clockwise L shape: its reflex corner turns left.
    std::vector<PlanPoint> l = qvtest::LShapeCcw();
    // Halving brings the 10 x 10 shape down to 5 x 5, and the shift places it clear of P1.
    for (PlanPoint& p : l) {
        p.x = 8 + p.x * 0.5;
        p.z = -8 + p.z * 0.5;
    }
    Room("A#P2", qvtest::Reversed(l), 0, 3, "patio");
    qv::CheckVidesEnPatios("A", a);
    // The orientation message does not refuse a patio: both are in the list.
    EXPECT_EQ(qv::brandruimtes[a].nrWintertuinen, 2);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevels van patio A#P2 staan omgekeerd; Selecteer de gevels van patios "
                                                "(van boven gezien) tegen de klok in, en koppel gevels opnieuw"});
}

TEST_F(VoidChecks, OverlappingPatiosByTheirCorners) {
    const int a = Room("A", Rect(0, 0, 30, 30), 0, 3, "brandruimte");
    // Corner (5, -5) of P2 lies within P1, and corner (6, -6) of P1 within P2. The bars P3 and P4
    // share the square x 19 to 21, z -19 to -21, but as no corner lies in the other bar this check
    // does not report them.
    const int p1 = Room("A#P1", Rect(2, -2, 4, 4), 0, 3, "patio");
    const int p2 = Room("A#P2", Rect(5, -5, 4, 4), 0, 3, "patio");
    // A plus sign: the two bars cross without a corner inside the other.
    Room("A#P3", Rect(15, -19, 10, 2), 0, 3, "patio");
    Room("A#P4", Rect(19, -15, 2, 10), 0, 3, "patio");
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Patios A#P1 en A#P2 overlappen. Pas model aan"});
    // The pair is reported once, with the room that was added first in front.
    EXPECT_EQ(qv::fouten[1].brandruimte, p1);
    EXPECT_EQ(qv::fouten[1].brandruimte2, p2);
}

TEST_F(VoidChecks, RingsOfPatiosMustClose) {
    const int a = Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    const int p = Room("A#P1", Rect(2, -2, 4, 4), 0, 3, "patio");
    qv::CheckVidesEnPatios("A", a);
    ASSERT_EQ(qv::brandruimtes[a].nrWintertuinen, 1);
    ClearReports();
    // Pull the last facade's end away from the first facade's start.
    const int laatste = qv::brandruimtes[p].blokgevels[4];
    // The ring closes from the fourth facade back to the first, so this pair tests the step round
    // the end of the list.
    const int eerste = qv::brandruimtes[p].blokgevels[1];
    // A gap of 0.01 is enough to count as open. The turned wall set below is a separate fault, so
    // two records are expected.
    qv::gevels[laatste].b.Z -= 0.01;
    qv::brandruimtes[p].wanden[2].draai = true;
    qv::CheckVidePatioGevels(a);
    // This check writes to fouten and sets the flag, but adds no line to the window.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Flags(), qvtest::fout);
    ASSERT_EQ(qv::nrfouten, 2);
    EXPECT_EQ(qv::fouten[1].tekst, "Gevel A#P1_2 van de patio van A#P1 staat omgekeerd. Draai deze gevel om!");
    EXPECT_EQ(qv::fouten[1].brandruimte, p);
    EXPECT_EQ(qv::fouten[2].tekst, "De gevels van patio van A#P1 sluiten niet op elkaar aan");
    // An open ring names the two facades on either side of the gap and the compartment A, while
    // the turned facade above is recorded under the patio itself.
    EXPECT_EQ(qv::fouten[2].gevel, laatste);
    EXPECT_EQ(qv::fouten[2].gevel2, eerste);
    EXPECT_EQ(qv::fouten[2].brandruimte, a);
}

TEST_F(VoidChecks, PatioOverlappingARoofOpeningRoom) {
    Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    const int p = Room("A#P", Rect(2, -2, 4, 4), 0, 3, "patio");
    // The opening covers x 5 to 9 and z -3 to -5, and overlaps the patio from x = 5 to 6. It is
    // tested only while DakCompartiment is set; otherwise the same overlap passes without a
    // message.
    const int d = Room("A#D", Rect(5, -3, 4, 2), 3, 0.5, "dakopening");
    qv::brandruimtes[d].DakCompartiment = false;
    qv::CheckPatioOverlap("A");
    EXPECT_TRUE(Lines().empty());

    qv::brandruimtes[d].DakCompartiment = true;
    qv::CheckPatioOverlap("A");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Patio A#P is overlappend met ruimte/dakopening A#D pas model aan"});
    // The record has the roof opening first and the patio second, the other way round from the
    // text.
    EXPECT_EQ(qv::fouten[1].brandruimte, d);
    EXPECT_EQ(qv::fouten[1].brandruimte2, p);
    EXPECT_EQ(Flags(), qvtest::fout);
}

TEST_F(VoidChecks, VideRingTurnedTheWrongWayIsReportedAndKept) {
    const int a = TwoStoreys();
    // A clockwise L shape: its reflex corner turns left, so the ring counts as turned.
    std::vector<PlanPoint> l = qvtest::LShapeCcw();
    // Half size and shifted, to keep the vide within the outline of A; only its orientation should
    // give a message.
    for (PlanPoint& p : l) {
        p.x = 2 + p.x * 0.5;
        p.z = -2 + p.z * 0.5;
    }
    const int v = Room("A#V1", qvtest::Reversed(l), 0, 5.5, "vide");
    ClearReports();
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Gevels van vide A#V1 staan omgekeerd; Selecteer de gevels van patios "
                                                "(van boven gezien) tegen de klok in, en koppel gevels opnieuw! "});
    EXPECT_EQ(Flags(), qvtest::fout);
    EXPECT_EQ(qv::fouten[1].brandruimte, v);
    // The vide stays in the list in spite of the message, so checks that work from the list still
    // see it.
    EXPECT_EQ(List(qv::brandruimtes[a].vides, qv::brandruimtes[a].nrVides), std::vector<int>{v});
}

TEST_F(VoidChecks, VideRingsOnlyNeedToClose) {
    const int a = TwoStoreys();
    const int v = Room("A#V1", Rect(2, -2, 4, 4), 0, 5.5, "vide");
    qv::CheckVidesEnPatios("A", a);
    ASSERT_EQ(qv::brandruimtes[a].nrVides, 1);
    ClearReports();
    // A turned wall is a patio matter only; an open ring is reported for a vide too.
    qv::brandruimtes[v].wanden[1].draai = true;
    qv::CheckVidePatioGevels(a);
    EXPECT_EQ(qv::nrfouten, 0);
    // Moving only the start of facade 2 opens the ring between 1 and 2. Its end still meets facade
    // 3, so a single record follows.
    qv::gevels[qv::brandruimtes[v].blokgevels[2]].a.X += 0.01;
    qv::CheckVidePatioGevels(a);
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].tekst, "De gevels van vide van A#V1 sluiten niet op elkaar aan");
    EXPECT_EQ(qv::fouten[1].gevel, qv::brandruimtes[v].blokgevels[1]);
    EXPECT_EQ(qv::fouten[1].gevel2, qv::brandruimtes[v].blokgevels[2]);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(VoidChecks, PatioCrossingARoofOpeningWithoutACornerInside) {
    Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    // A plus sign: the patio bar and the roof-opening bar cross, no corner of either lies inside the other.
    const int p = Room("A#P", Rect(2, -8, 10, 2), 0, 3, "patio");
    // The bars share x 6 to 8 and z -8 to -10. Two patios crossing like this are not reported by
    // CheckVidesEnPatios, which looks at corners, but CheckPatioOverlap has to find it.
    const int d = Room("A#D", Rect(6, -4, 2, 10), 3, 0.5, "dakopening");
    qv::brandruimtes[d].DakCompartiment = true;
    qv::CheckPatioOverlap("A");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Patio A#P is overlappend met ruimte/dakopening A#D pas model aan"});
    EXPECT_EQ(qv::fouten[1].brandruimte, d);
    EXPECT_EQ(qv::fouten[1].brandruimte2, p);
}

TEST_F(VoidChecks, RoomWithinACompartmentFloor) {
    const int a = Room("L1", Rect(0, 0, 10, 10), 0, 3, "brandruimte");
    // The vide runs from 3.5 to 5.5, while L1 has its floor at 0 and its top at 3. In plan it does
    // stick out, from x = 10 to 12, so only the height keeps the message away.
    const int v = Room("A#V", Rect(8, -2, 4, 4), 3.5, 2, "vide");
    // The vide's height range holds neither the floor nor the top of L1: nothing is tested.
    qv::CheckBinnenBrandruimte(a, v);
    EXPECT_TRUE(Lines().empty());

    // Reaching L1's top, it sticks out of the floor; the window has no line limit for this message.
    qv::brandruimtes[v].nivo = 2;
    FillList(10000);
    qv::CheckBinnenBrandruimte(a, v);
    EXPECT_EQ(Lines().back(),
              "vide/patio/dakopening A#V valt niet (geheel) binnen brandruimte L1 Pas het rekenmodel aan!");
    EXPECT_EQ(qv::fouten[1].brandruimte, v);
    EXPECT_EQ(qv::fouten[1].brandruimte2, a);
    EXPECT_EQ(Flags(), qvtest::fout);

    ClearReports();
    // Shares the height of L1 and lies wholly within its outline, so it passes on the plan test
    // and not by being skipped.
    const int p = Room("A#P", Rect(2, -2, 4, 4), 0, 3, "patio");
    qv::CheckBinnenBrandruimte(a, p);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(VoidChecks, OverlappingVides) {
    // V1 runs from 0 to 5. V2 and the patio share one plan and the range 1 to 6, so they differ in
    // kind alone; V3 has that plan too but starts at 6, above V1.
    const int v1 = Room("A#V1", Rect(2, -2, 4, 4), 0, 5, "vide");
    const int v2 = Room("A#V2", Rect(5, -3, 4, 2), 1, 5, "vide");
    const int p = Room("A#P", Rect(5, -3, 4, 2), 1, 5, "patio");
    const int v3 = Room("A#V3", Rect(5, -3, 4, 2), 6, 5, "vide");
    // The patio overlaps V1 in plan and in height and still gives no message here, and V3 gives
    // none because the heights do not meet.
    qv::CheckOverlapRuimten(v1, p);
    qv::CheckOverlapRuimten(v1, v3);
    EXPECT_TRUE(Lines().empty());
    qv::CheckOverlapRuimten(v1, v2);
    EXPECT_EQ(Lines(), std::vector<std::string>{"ruimte \"A#V2\" is overlappend met ruimte \"A#V1\" Pas het rekenmodel "
                                                "aan!"});
    // The second argument comes first, both in the text and in the record.
    EXPECT_EQ(qv::fouten[1].brandruimte, v2);
    EXPECT_EQ(qv::fouten[1].brandruimte2, v1);
}

TEST_F(VoidChecks, StoreysGetTheVideList) {
    const int a = TwoStoreys();
    const int v = Room("A#V1", Rect(2, -2, 4, 4), 0, 5.5, "vide");
    qv::CheckVidesEnPatios("A", a);
    // Copies the list of A as it stands, so CheckVidesEnPatios has to have filled it before.
    qv::KopieerVidesInCombiBranden(a);
    // Both storeys receive the vide, which runs from 0 to 5.5 and so passes through each of them.
    for (int s : {l1, l2}) {
        EXPECT_EQ(List(qv::brandruimtes[s].vides, qv::brandruimtes[s].nrVides), std::vector<int>{v});
    }
}

TEST_F(VoidChecks, FullListDropsTheMessagesButSetsTheFlag) {
    const int a = Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    Room("A#V1", Rect(2, -2, 4, 4), 0, 2, "vide");
    // A vide in a compartment of one storey would normally give a line and a record. With 10000
    // lines in the window both are dropped, and only the flag still tells that the model is wrong.
    FillList(10000);
    qv::CheckVidesEnPatios("A", a);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), qvtest::fout);
}

TEST_F(VoidChecks, PatioOverlapSearchesOnWhileTheListIsFull) {
    Room("A", Rect(0, 0, 20, 20), 0, 3, "brandruimte");
    const int p = Room("A#P", Rect(2, -2, 4, 4), 0, 3, "patio");
    // Both openings overlap the patio: D1 from x = 5 to 6 and D2 from x = 2 to 3, so there is a
    // second overlap left to find after the first.
    const int d1 = Room("A#D1", Rect(5, -3, 4, 2), 3, 0.5, "dakopening");
    const int d2 = Room("A#D2", Rect(1, -5, 2, 4), 3, 0.5, "dakopening");
    qv::brandruimtes[d1].DakCompartiment = qv::brandruimtes[d2].DakCompartiment = true;
    FillList(10000);
    qv::CheckPatioOverlap("A");
    // Neither overlap is recorded while the window is full, but the flag is set.
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), qvtest::fout);

    // With room in the list the first overlap is listed and the search ends there.
    ClearReports();
    qv::CheckPatioOverlap("A");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Patio A#P is overlappend met ruimte/dakopening A#D1 pas model aan"});
    // D2 overlaps as well and is not mentioned: one message for the patio is enough to end the
    // search.
    ASSERT_EQ(qv::nrfouten, 1);
    EXPECT_EQ(qv::fouten[1].brandruimte2, p);
}

TEST_F(VoidChecks, OverlapOfRoomsIsListedWithoutALineLimit) {
    const int v1 = Room("A#V1", Rect(2, -2, 4, 4), 0, 5, "vide");
    const int v2 = Room("A#V2", Rect(5, -3, 4, 2), 1, 5, "vide");
    FillList(10000);
    qv::CheckOverlapRuimten(v1, v2);
    // 10000 + 1: unlike the messages of CheckVidesEnPatios and CheckPatioOverlap, this one is
    // added to a full window and is recorded too.
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10001);
    EXPECT_EQ(Lines().back(), "ruimte \"A#V2\" is overlappend met ruimte \"A#V1\" Pas het rekenmodel aan!");
    EXPECT_EQ(qv::nrfouten, 1);
}

} // namespace
