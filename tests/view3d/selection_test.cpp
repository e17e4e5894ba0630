// Selection of facades and openings: toggling with the current-selection rule, items compared as numbers, the
// six-digit display, the grid cursors, the outline width of openings, and the walk over connected facades.
#include "view3d/selection.h"

#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "platform/os/numformat.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

// Puts eight unconnected facades in a row and drives the selection functions on them by 1-based
// number. A selection lives in several places that have to agree: the items of ListBox2 for
// facades and ListBox1 for openings, the selected flag in the model arrays, and the style of the
// outline in the line pool. The tests click, then compare these places. The model arrays are
// shared state, so tests needing another layout first cut them back and build their own.
class Selection : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Facade i runs from x = 10i to 10i + 4, so G2 ends at 24 and G3 starts at 30, a gap of 6.
        for (int i = 1; i <= 8; ++i)
            Gevel("G" + std::to_string(i), {10.0 * i, 0, 0}, {10.0 * i + 4, 0, 0}, 3.0);
    }
    static std::vector<std::string> Facades() { return v().ListBox2.items(); }
    static bool Selected(int i) { return gevels[static_cast<size_t>(i)].selected; }
};

TEST_F(Selection, ItemsShowSixDigitsAndKeepLongerIndicesWhole) {
    EXPECT_EQ(SelectieItem(42), "000042");
    EXPECT_EQ(SelectieItem(123456), "123456");
    // Six is a minimum width. Cutting to six digits would turn this item into the number of
    // another facade.
    EXPECT_EQ(SelectieItem(1234567), "1234567");
}

TEST_F(Selection, ReclickingTheOnlySelectedFacadeDeselectsIt) {
    SelecteerGevel3D(7);
    EXPECT_EQ(Facades(), (std::vector<std::string>{"000007"}));
    EXPECT_TRUE(Selected(7));
    EXPECT_TRUE(gevels[7].changed);
    SelecteerGevel3D(7);
    EXPECT_TRUE(Facades().empty());
    EXPECT_FALSE(Selected(7));
}

TEST_F(Selection, ReclickingAnEarlierFacadeMakesItCurrentThenDeselectsIt) {
    gevels[3].omlijningGL = GLPolylijnOphalen(0, 5);
    // The reference is held across all the clicks, so selecting has to restyle this same pool line
    // in place.
    const scene::Lines& omlijning = *PoolLijn(gevels[3].omlijningGL);
    SelecteerGevel3D(3);
    SelecteerGevel3D(7);
    SelecteerGevel3D(3);
    // The last item is the current one. Facade 3 was selected but no longer last, so the click
    // appends it again and leaves its first item standing.
    EXPECT_EQ(Facades(), (std::vector<std::string>{"000003", "000007", "000003"}));
    EXPECT_TRUE(Selected(3));
    EXPECT_EQ(omlijning.lineColor(), kleur::Blauw);
    EXPECT_EQ(omlijning.lineWidth(), 5.0);
    // Now 3 is last, so the click deselects it and removes both its items. One left behind would
    // list a facade whose flag is off.
    SelecteerGevel3D(3);
    EXPECT_EQ(Facades(), (std::vector<std::string>{"000007"}));
    EXPECT_FALSE(Selected(3));
    EXPECT_EQ(omlijning.lineColor(), kleur::Zwart);
    EXPECT_EQ(omlijning.lineWidth(), 0.5);
}

TEST_F(Selection, ItemsWrittenWithoutZerosCompareAsNumbers) {
    // Another window wrote the list without leading zeros.
    v().ListBox2.setItems({"3", "7"});
    gevels[3].selected = true;
    gevels[7].selected = true;
    SelecteerGevel3D(7);
    EXPECT_EQ(Facades(), (std::vector<std::string>{"3"}));
    EXPECT_FALSE(Selected(7));
    SelecteerGevel3D(3);
    EXPECT_TRUE(Facades().empty());
    // Selecting drops a stale unpadded item of the same facade.
    v().ListBox2.setItems({"5"});
    // Item "5" is last, but the flag of facade 5 is off, so this click selects instead of
    // deselecting.
    SelecteerGevel3D(5);
    EXPECT_EQ(Facades(), (std::vector<std::string>{"000005"}));
}

TEST_F(Selection, SelectedFacadePutsTheGridCursorOnItsRow) {
    inputform->StringGrid2.setRowCount(10);
    SelecteerGevel3D(4);
    // The expected row comes from gridindex, because a facade's number need not equal its grid
    // row.
    EXPECT_EQ(inputform->StringGrid2.row(), gevels[4].gridindex);
    EXPECT_EQ(inputform->StringGrid2.col(), 1);
}

TEST_F(Selection, OpeningToggleSetsListAndOutlineWidth) {
    const int r = Raam("R1", 1, 10.5, 11.5, 0.5, 2.5);
    openingen[static_cast<size_t>(r)].OmlijningGL = GLPolylijnOphalen(0, 5);
    scene::Lines* lijn = PoolLijn(openingen[static_cast<size_t>(r)].OmlijningGL);
    ASSERT_NE(lijn, nullptr);
    SelecteerOpening3D(r);
    EXPECT_EQ(v().ListBox1.items(), (std::vector<std::string>{"000001"}));
    EXPECT_TRUE(openingen[1].selected);
    EXPECT_EQ(lijn->lineWidth(), 5.0);
    SelecteerOpening3D(r);
    EXPECT_TRUE(v().ListBox1.items().empty());
    EXPECT_FALSE(openingen[1].selected);
    EXPECT_EQ(lijn->lineWidth(), 0.5);
}

TEST_F(Selection, ConnectedFacadesOfARingEachOnce) {
    // Slot 0 stays because facades count from 1; the next one added becomes number 1.
    gevels.resize(1);
    nrgevels = 0;
    Gevel("N", {0, 0, 0}, {4, 0, 0}, 3);
    Gevel("O", {4, 0, 0}, {4, 0, 4}, 3);
    Gevel("Z", {4, 0, 4}, {0, 0, 4}, 3);
    // W ends where N starts, so the walk meets facade 1 again and must not list it twice.
    Gevel("W", {0, 0, 4}, {0, 0, 0}, 3);
    Gevel("los", {20, 0, 0}, {24, 0, 0}, 3);
    SelecteerAangrenzendeGevels(1);
    EXPECT_EQ(Facades(), (std::vector<std::string>{"000001", "000002", "000003", "000004"}));
    EXPECT_FALSE(Selected(5));
}

TEST_F(Selection, ConnectionToleranceIsATenthOfAMetre) {
    struct Geval {
        double gat;
        bool verbonden;
    };
    // The limit itself is excluded: a gap of 0.09 connects, 0.1 does not.
    for (const Geval g : {Geval{0.09, true}, Geval{0.1, false}}) {
        gevels.resize(1);
        nrgevels = 0;
        // Rebuilding the facades does not empty the list, which still holds the previous case's
        // selection.
        v().ListBox2.clear();
        // The facing ends at the origin and at the gap, so that the gap is exact in binary.
        Gevel("A", {-4, 0, 0}, {0, 0, 0}, 3);
        Gevel("B", {g.gat, 0, 0}, {4, 0, 0}, 3);
        SelecteerAangrenzendeGevels(1);
        EXPECT_EQ(Selected(2), g.verbonden) << g.gat;
    }
}

TEST_F(Selection, LongChainIsWalkedWithoutDeepRecursion) {
    gevels.resize(1);
    nrgevels = 0;
    constexpr int n = 1500;
    // Each facade ends where the next starts (K0 at 4, K1 from 4), so reaching the last takes 1499
    // steps from the first.
    for (int i = 0; i < n; ++i)
        Gevel("K" + std::to_string(i), {4.0 * i, 0, 0}, {4.0 * i + 4, 0, 0}, 3);
    SelecteerAangrenzendeGevels(1);
    EXPECT_EQ(v().ListBox2.count(), n);
    EXPECT_TRUE(Selected(n));
}

TEST_F(Selection, DistancesNeedTwoOfAKind) {
    SelecteerGevel3D(1);
    v().afstanden.click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Selecteer de 2 gevels of 2 ramen waarvan de onderlinge afstanden "
                                                  "bepaald moeten worden! Druk op esc...");
}

TEST_F(Selection, DistancesReportTwoFacadesBeforeTwoOpeningsAndDeselectThem) {
    const int r1 = Raam("R1", 1, 10.0, 11.0, 1.0, 2.0);
    const int r2 = Raam("R2", 1, 12.0, 13.0, 1.0, 2.0);
    // R1 ends at x = 11 and R2 starts at 12, which gives the horizontal distance of 1.000 expected
    // below.
    openingen[static_cast<size_t>(r1)].LO = {10.0, 1.0, 0.0};
    openingen[static_cast<size_t>(r1)].RO = {11.0, 1.0, 0.0};
    openingen[static_cast<size_t>(r1)].LB = {10.0, 2.0, 0.0};
    openingen[static_cast<size_t>(r2)].LO = {12.0, 1.0, 0.0};
    openingen[static_cast<size_t>(r2)].RO = {13.0, 1.0, 0.0};
    openingen[static_cast<size_t>(r2)].LB = {12.0, 2.0, 0.0};
    std::string getoond;
    // Runs in place of the modal loop and copies the report while its form is shown.
    ui::Application::SetModalLoop([&](ui::Form& f) {
        if (&f == Informatiefrm) getoond = Informatiefrm->Memo1.text();
    });
    // Two of each: the facades are reported.
    SelecteerOpening3D(r1);
    SelecteerOpening3D(r2);
    SelecteerGevel3D(2);
    SelecteerGevel3D(5);
    v().afstanden.click();
    EXPECT_EQ(getoond.rfind("Hoek (graden) tussen de normalen op de gevels", 0), 0u) << getoond;
    // G2 and G5 both lie on the line z = 0, so their perpendicular distance is zero.
    EXPECT_NE(getoond.find("Afstand (loodrecht) van G2 tot G5 bedraagt (m) : 0.0000000"), std::string::npos) << getoond;
    EXPECT_TRUE(Facades().empty());
    EXPECT_FALSE(Selected(2));
    EXPECT_FALSE(Selected(5));
    // The openings stay selected, so the next click finds only their pair and reports that.
    EXPECT_EQ(v().ListBox1.count(), 2);

    // Then the two openings.
    getoond.clear();
    v().afstanden.click();
    EXPECT_NE(getoond.find("Afstanden tussen R1 en R2"), std::string::npos) << getoond;
    EXPECT_NE(getoond.find("Horizontaal [m]                   1.000"), std::string::npos) << getoond;
    EXPECT_EQ(v().ListBox1.count(), 0);
    // The callback refers to the local getoond and must be gone before that string is destroyed.
    ui::Application::SetModalLoop(nullptr);
}

} // namespace
