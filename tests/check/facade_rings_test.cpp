// Facade ring checks: turning a ring counter-clockwise (model and compartment grid), facades of openings missing
// from the ring, the NEN 6060 facade rules and the checks of the vides of a multi-storey compartment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/createforms.h"
#include "check/check_messages.h"
#include "check/facaderings.h"
#include "check/outline.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"

namespace {

using qvtest::CheckTest;

// These checks read and write the compartment grid as well as the model, so the forms must exist
// during each test. Some tests build the model directly; the ordering tests type facades and
// compartments into the grids and let OrdenBlokgevels convert them. Rings count from 1, in
// blokgevels as in the other lists.
class FacadeRings : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        qv::CreateForms();
    }
    // The reverse of SetUp: the forms go before the base class clears up.
    void TearDown() override {
        qv::DestroyForms();
        CheckTest::TearDown();
    }
    static int AddOpening(const std::string& naam, const std::string& gevel, const std::string& brandruimte,
                          bool dak = false) {
        // Openings count from 1, so the list needs one entry more than the count and slot 0 stays
        // unused.
        const int i = ++qv::nropeningen;
        qv::openingen.resize(i + 1);
        qv::TOpening& o = qv::openingen[i];
        o.name = naam;
        o.g_name = gevel;
        // The link is looked up at this moment, so a facade has to be added before the opening
        // that names it.
        o.g_index = qv::FindGevelByName(gevel);
        o.b_name = brandruimte;
        o.dakopening = dak;
        return i;
    }
    // Types upright facades 3 m high, 0 thick, into the facade grid: name, LO_X, LO_Y, RO_X, RO_Y each.
    static void TypeFacades(const std::vector<std::vector<std::string>>& gevels) {
        qv::ui::StringGrid& g = qv::inputform->StringGrid2;
        const int n = static_cast<int>(gevels.size());
        // Row 0 is the heading, the facades fill rows 1 to n, and one empty row stays at the end.
        g.setRowCount(n + 2);
        for (int r = 1; r <= n; ++r) {
            // Column 0 is left alone; the five texts go to columns 1 to 5.
            for (int c = 0; c < 5; ++c)
                g.setCell(c + 1, r, gevels[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
            g.setCell(6, r, "3");
            g.setCell(7, r, "90");
            g.setCell(8, r, "0");
            g.setCell(9, r, "0");
        }
    }
};

// The first facade keeps its place and the rest is reversed: 1 2 3 4 becomes 1 4 3 2. The ring
// still starts at the same facade but runs the other way round. Names, grid cell and indices must
// all follow, or the next conversion would bring back the old order.
TEST_F(FacadeRings, ReversingKeepsTheFirstFacade) {
    const int b = qvtest::AddRingCompartment("K", qvtest::SquareCcw(4), 0, 3);
    // Decides which grid row is rewritten: the new names are expected in row 3, column 11.
    qv::brandruimtes[b].gridindex = 3;
    // Raised beforehand, so that the checks at the end can see the reversal lower both.
    qv::ernstfout = qv::ernstbuitennorm = true;
    EXPECT_TRUE(qv::KeerBlokgevelsOm(b));
    EXPECT_EQ(qv::brandruimtes[b].bloknaam, "K_1 K_4 K_3 K_2");
    EXPECT_EQ(qv::inputform->StringGrid3.cell(11, 3), "K_1 K_4 K_3 K_2");
    // Skips slot 0 and copies the four facades.
    const std::vector<int> ring(qv::brandruimtes[b].blokgevels.begin() + 1, qv::brandruimtes[b].blokgevels.begin() + 5);
    EXPECT_EQ(ring, (std::vector<int>{1, 4, 3, 2}));
    EXPECT_FALSE(qv::ernstfout);
    EXPECT_FALSE(qv::ernstbuitennorm);
}

TEST_F(FacadeRings, ReversingKeepsANameThatLinksNoFacade) {
    const int b = qvtest::AddRingCompartment("K", qvtest::SquareCcw(4), 0, 3);
    qv::brandruimtes[b].bloknaam = "K_1 K_2 Onbekend K_4";
    // A 0 means that the name in this slot has no facade. The reversal must work on the names
    // themselves; rebuilding the text from the indices would lose "Onbekend".
    qv::brandruimtes[b].blokgevels[3] = 0;
    qv::KeerBlokgevelsOm(b);
    // Slot 3 of four stays slot 3 when the first is fixed and the rest is reversed, so the unknown
    // name keeps its place while K_2 and K_4 change theirs.
    EXPECT_EQ(qv::brandruimtes[b].bloknaam, "K_1 K_4 Onbekend K_2");
}

TEST_F(FacadeRings, OrderingTurnsAClockwiseRingFromTheGrids) {
    qv::ui::StringGrid& k = qv::inputform->StringGrid3;
    // A 10 x 10 square in the grid's plan coordinates (Y up), counter-clockwise F1..F4.
    const std::vector<std::vector<std::string>> gevels = {{"F1", "0", "0", "10", "0"},
                                                          {"F2", "10", "0", "10", "10"},
                                                          {"F3", "10", "10", "0", "10"},
                                                          {"F4", "0", "10", "0", "0"}};
    TypeFacades(gevels);
    k.setRowCount(3);
    // The last cell, column 11, holds the ring and is filled separately below. L differs from K in
    // its name and in its level of 3.
    const std::vector<std::string> rij = {"", "K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""};
    const std::vector<std::string> rij2 = {"", "L", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", ""};
    k.setRowCells(1, rij);
    k.setRowCells(2, rij2);
    k.setCell(11, 1, "F1 F2 F3 F4");
    // The same square as K's, but named clockwise.
    k.setCell(11, 2, "F1 F4 F3 F2");

    // K already runs counter-clockwise and must come back unchanged.
    qv::OrdenBlokgevels("K");
    EXPECT_EQ(k.cell(11, 1), "F1 F2 F3 F4");
    // The lower-case name finds L, and its ring is turned with F1 still in front.
    qv::OrdenBlokgevels("l");
    EXPECT_EQ(k.cell(11, 2), "F1 F2 F3 F4");
    // Nothing was added to the model by hand: OrdenBlokgevels filled it from the grids, with L as
    // the second compartment.
    EXPECT_EQ(qv::brandruimtes[2].bloknaam, "F1 F2 F3 F4");
    // The next conversion keeps the new order.
    qv::OrdenBlokgevels("L");
    EXPECT_EQ(k.cell(11, 2), "F1 F2 F3 F4");
}

// A ring that does not close stays as drawn, whichever way it runs and whatever its kind; every ring ordered twice
// is what it was after the first time.
TEST_F(FacadeRings, OrderingLeavesARingThatDoesNotCloseAsDrawn) {
    qv::ui::StringGrid& k = qv::inputform->StringGrid3;
    // The 10 x 10 square counter-clockwise F1..F4; G4 is F4 stopping 1 m short of F1.
    const std::vector<std::vector<std::string>> gevels = {{"F1", "0", "0", "10", "0"},
                                                          {"F2", "10", "0", "10", "10"},
                                                          {"F3", "10", "10", "0", "10"},
                                                          {"F4", "0", "10", "0", "0"},
                                                          {"G4", "0", "10", "0", "1"}};
    TypeFacades(gevels);
    k.setRowCount(3);
    struct Geval {
        const char* soort;
        const char* ring;
        // True where the ring has a gap, and then the text must stay exactly as typed. For a
        // closed ring the test asks only that a second ordering changes nothing.
        bool open;
    };
    // G4 ends at (0, 1) while F1 starts at (0, 0), so each ring with G4 has a gap of 1 m. Both
    // directions occur with and without the gap.
    const Geval gevallen[] = {
        {"patio", "F1 F2 F3 G4", true},       {"patio", "F1 G4 F3 F2", true},        {"vide", "F1 F2 F3 G4", true},
        {"brandruimte", "F1 G4 F3 F2", true}, {"brandruimte", "F1 F2 F3 G4", true},  {"patio", "F1 F2 F3 F4", false},
        {"patio", "F1 F4 F3 F2", false},      {"brandruimte", "F1 F4 F3 F2", false},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(std::string(c.soort) + " " + c.ring);
        // Rewrites the whole row, so that the ring of the previous case, turned or not, is gone.
        k.setRowCells(1, {"", "P", "10", "10", "3", "nee", "0", c.soort, "60", "0", "", c.ring});
        qv::OrdenBlokgevels("P");
        const std::string eenmaal = k.cell(11, 1);
        if (c.open) {
            EXPECT_EQ(eenmaal, c.ring);
        }
        qv::OrdenBlokgevels("P");
        EXPECT_EQ(k.cell(11, 1), eenmaal);
        // Grid and model must agree after the second ordering too.
        EXPECT_EQ(qv::brandruimtes[1].bloknaam, eenmaal);
    }
}

TEST_F(FacadeRings, OpeningsOnFacadesOutsideTheRing) {
    const int g7 = qvtest::AddFacade("G7", 0, 0, 4, 0, 3);
    qvtest::AddFacade("G70", 4, 0, 4, -4, 3);
    // K gets only the facade after G7, which is G70. A search for the bare text "G7" would find it
    // there and miss the fault.
    const int k = qvtest::AddCompartment("K", {g7 + 1}, 0, 3);
    AddOpening("Dak1", "G7", "K", true);
    const int r1 = AddOpening("R1", "G7", "K");
    AddOpening("R2", "G7", "k"); // the compartment's name in another case
    AddOpening("R3", "G7", "L");
    AddOpening("", "G7", "K");
    // Five openings lie on G7 and two are reported. Dak1 is a roof opening, R3 belongs to L and
    // one has no name; R2 counts because the case of the compartment's name is ignored.
    qv::CheckGekoppeldeGevels(k);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Gevel G7 hoort via opening R1 bij brandruimte K maar is niet in "
                                                 "bijbehorende \"Gekoppelde gevels\" opgenomen",
                                                 "Gevel G7 hoort via opening R2 bij brandruimte K maar is niet in "
                                                 "bijbehorende \"Gekoppelde gevels\" opgenomen"}));
    EXPECT_EQ(Flags(), qvtest::buitennorm);
    EXPECT_EQ(qv::fouten[1].opening, r1);
    EXPECT_EQ(qv::fouten[1].gevel, g7);
    EXPECT_EQ(qv::fouten[1].brandruimte, k);

    ClearReports();
    const int p = qvtest::AddCompartment("K#P", {g7}, 0, 3, "patio");
    // G7 is still missing from K's own ring, but the patio linked here has it, and that is enough
    // to silence both messages.
    qv::brandruimtes[k].wintertuinen = {0, p};
    qv::brandruimtes[k].nrWintertuinen = 1;
    qv::CheckGekoppeldeGevels(k);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FacadeRings, Nen6060FacadesVerticalWithoutThickness) {
    // Both faults are on G1: a thickness of 0.2 and an angle of 80. They give two lines, thickness
    // first, and both records point to G1.
    const int g1 = qvtest::AddFacade("G1", 0, 0, 4, 0, 3, 0, 0.2, 80);
    const int g2 = qvtest::AddFacade("G2", 4, 0, 4, -4, 3, 0, 0, 100);
    const int k = qvtest::AddCompartment("K", {g1, g2}, 0, 3);
    qv::CheckNEN6060Gevels(k);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Wanddikte van gevel : G1 van NEN6060 brandruimte \"K\" moet gelijk aan 0 zijn",
                           "Helling van gevel : G1 van NEN6060 brandruimte \"K\" moet gelijk aan 90 zijn"}));
    EXPECT_EQ(Flags(), qvtest::buitennorm);
    EXPECT_EQ(qv::fouten[2].gevel, g1);
    EXPECT_EQ(qv::fouten[2].brandruimte, k);
}

TEST_F(FacadeRings, VidesOfAMultiStoreyCompartment) {
    // Each room is a 4 by 4 square starting at x0, with its outline arrays built straight away. L1
    // covers X 0 to 4 and the vides 1 to 5, 2 to 6 and 3 to 7, so each vide overlaps the others
    // and sticks out of L1 by 1, 2 or 3 m.
    auto room = [](const std::string& naam, double x0, double nivo, double bH, const std::string& soort) {
        const int b =
            qvtest::AddRingCompartment(naam, {{x0, -1}, {x0 + 4, -1}, {x0 + 4, -5}, {x0, -5}}, nivo, bH, 0.0, soort);
        qv::MaakPosarr(b);
        qv::MaakPosarrInUit(b);
        return b;
    };
    const int l1 = room("L1", 0, 0, 3, "brandruimte");
    const int v1 = room("A#V1", 1, 0, 5, "vide");
    const int v2 = room("A#V2", 2, 0, 5, "vide");
    const int v3 = room("A#V3", 3, 0, 5, "vide");
    // The second facade of the first vide, which the message names as A#V1_2.
    qv::gevels[qv::brandruimtes[v1].blokgevels[2]].wanddikte = 0.1;
    const int a = room("A", 0, 0, 6, "brandruimte(2/3laags)");
    qv::brandruimtes[a].vides = {0, v1, v2, v3};
    qv::brandruimtes[a].nrVides = 3;
    qv::brandruimtes[a].CombiBranden = {0, l1};
    qv::brandruimtes[a].nrCombiBranden = 1;
    // The expected order follows the vides: for each one its walls, then its overlap with the
    // vides after it, then its fit in the storey. Three vides give three pairs, and each pair is
    // reported once.
    qv::CheckVideGevels(a);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "Wanddikte van gevel : A#V1_2 van vide A#V1 moet gelijk aan 0 zijn",
                  "ruimte \"A#V2\" is overlappend met ruimte \"A#V1\" Pas het rekenmodel aan!",
                  "ruimte \"A#V3\" is overlappend met ruimte \"A#V1\" Pas het rekenmodel aan!",
                  "vide/patio/dakopening A#V1 valt niet (geheel) binnen brandruimte L1 Pas het rekenmodel aan!",
                  "ruimte \"A#V3\" is overlappend met ruimte \"A#V2\" Pas het rekenmodel aan!",
                  "vide/patio/dakopening A#V2 valt niet (geheel) binnen brandruimte L1 Pas het rekenmodel aan!",
                  "vide/patio/dakopening A#V3 valt niet (geheel) binnen brandruimte L1 Pas het rekenmodel "
                  "aan!"}));
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, true}));

    ClearReports();
    // The vides and storeys stay linked; the kind alone switches the check off.
    qv::brandruimtes[a].soort = "brandruimte";
    qv::CheckVideGevels(a);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FacadeRings, FullListDropsTheMessagesButSetsTheFlag) {
    const int g1 = qvtest::AddFacade("G1", 0, 0, 4, 0, 3, 0, 0.2, 80);
    const int k = qvtest::AddCompartment("K", {g1}, 0, 3);
    // G9 is neither in the ring nor in the model, so this opening gives a message as well.
    AddOpening("R1", "G9", "K");
    FillList(10000);
    qv::CheckGekoppeldeGevels(k);
    qv::CheckNEN6060Gevels(k);
    EXPECT_EQ(qv::foutform->ListBox1.count(), 10000);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(Flags(), qvtest::buitennorm);

    ClearReports();
    // G1 has two faults and one place is left: the thickness message takes it, and the one about
    // the slope is dropped without a record.
    FillList(9999);
    qv::CheckNEN6060Gevels(k);
    EXPECT_EQ(Lines().back(), "Wanddikte van gevel : G1 van NEN6060 brandruimte \"K\" moet gelijk aan 0 zijn");
    EXPECT_EQ(qv::nrfouten, 1);
}

} // namespace
