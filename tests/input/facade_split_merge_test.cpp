// Tests of the facade editor's splits, merges, the inserted facade between two and the loggia.
#include "facade_ops_fixture.h"
#include "input/gevelsplitsen.h"
#include "input/gevelverwijderen.h"
#include "input/undo.h"

namespace qvtest {
namespace {

using namespace qv;

using FacadeSplitMerge = FacadeOps;

// Reads columns 1 to 5 of a facade row: the name and the x and y of both ends. Cells are compared
// as text, so the format shows which ones an operation wrote: a typed "10" that was left alone
// stays "10", a computed value reads "10.000".
Cells Corners(const ui::StringGrid& g, int row) {
    return {g.cell(1, row), g.cell(2, row), g.cell(3, row), g.cell(4, row), g.cell(5, row)};
}

TEST_F(FacadeSplitMerge, DerivedNamesAndRingEdits) {
    // Stands in for the table lookup: says which names are already taken.
    const auto bezet = [](const std::string& n) { return n == "G1_1" || n == "G1_2" || n == "Z_1"; };
    // The counter goes in and out. The search starts at its value and leaves it at the number
    // used: from 1, with G1_1 and G1_2 taken, it ends at 3.
    int t = 1;
    EXPECT_EQ(VolgendeAfgeleideNaam("G1", t, bezet), "G1_3");
    EXPECT_EQ(t, 3);
    t = 1;
    // The part from the underscore on is dropped before numbering, so a derived name gives Z_2 and
    // not Z_west_1.
    EXPECT_EQ(VolgendeAfgeleideNaam("Z_west", t, bezet), "Z_2");
    // Numbering starts at the counter even when lower numbers are free.
    t = 5;
    EXPECT_EQ(VolgendeAfgeleideNaam("A", t, bezet), "A_5");

    // A successful edit replaces the old content of the output. Names match as whole words, so G1
    // does not hit G10, and a rewritten ring has a space after its last name too.
    std::string uit = "x";
    EXPECT_TRUE(RingInvoegenNa("G10 G1 G2", "G1", "N", uit));
    EXPECT_EQ(uit, "G10 G1 N G2 ");
    EXPECT_TRUE(RingInvoegenVoor("G10 G1 G2", "G1", "N", uit));
    EXPECT_EQ(uit, "G10 N G1 G2 ");
    EXPECT_TRUE(RingVervangen("G1 G10", "G1", "N", uit));
    EXPECT_EQ(uit, "N G10 ");
    // One occurrence is removed per call; the second G1 stays.
    EXPECT_TRUE(RingVerwijderen("G10 G1 G1", "G1", uit));
    EXPECT_EQ(uit, "G10 G1 ");
    // When the name is not in the ring the output keeps what it held, so a caller has to look at
    // the result before using it.
    uit = "x";
    EXPECT_FALSE(RingVerwijderen("G10 G11", "G1", uit));
    EXPECT_EQ(uit, "x");
}

// "Splitsen (horizontaal)" 3 on G1 from (0, 0) to (10, 0) with openings at Re 1 and 5.
TEST_F(FacadeSplitMerge, HorizontalSplitAtThree) {
    Facade(1, Wall("G1", "0", "0", "10", "0"));
    Facade(2, Wall("G2", "10", "0", "10", "10"));
    Room(1, Ring("K", "G1 G2"));
    Opening(1, Hole("O1", "1", "G1"));
    Opening(2, Hole("O2", "5", "G1"));
    GevelKlik k = Klik({"G1"}, 3);
    ASSERT_TRUE(SplitsenHorizontaal(k));
    // G1 keeps its row, name and start and gets a new far end. The rest of the wall goes to the
    // first free row, 3, with the height copied from G1.
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"G1", "0", "0", "3.000", "0.000"}));
    EXPECT_EQ(Corners(Facades(), 3), (Cells{"G1_1", "3.000", "0.000", "10", "0"}));
    EXPECT_EQ(Facades().cell(6, 3), "3");
    EXPECT_EQ(Row(Openings(), 1, 1, 2), (Cells{"O1", "1"}));
    EXPECT_EQ(Openings().cell(7, 1), "G1");
    // O2 lies past the cut, so it moves to the new facade and its position is counted from the new
    // start: 5 - 3 = 2. O1 at 1 lies before the cut and its text is left alone.
    EXPECT_EQ(Row(Openings(), 2, 1, 2), (Cells{"O2", "2.000"}));
    EXPECT_EQ(Openings().cell(7, 2), "G1_1");
    // The new name goes directly after G1, which keeps the ring in walking order around the
    // compartment.
    EXPECT_EQ(Rooms().cell(11, 1), "G1 G1_1 G2 ");
    // The parts name the kinds of data that were changed. Their order differs between operations
    // (the merges give brand before opening), so code that reads this should not rely on position.
    EXPECT_EQ(k.wijziging, "gevel+opening+brand");
    EXPECT_EQ(Messages(), 0);
}

// A facade listed twice in the selection is split once.
TEST_F(FacadeSplitMerge, FacadeListedTwiceIsSplitOnce) {
    Facade(1, Wall("G1", "0", "0", "10", "0"));
    Room(1, Ring("K", "G1"));
    GevelKlik k = Klik({"G1", "G1"}, 3);
    ASSERT_TRUE(SplitsenHorizontaal(k));
    EXPECT_EQ(Corners(Facades(), 2), (Cells{"G1_1", "3.000", "0.000", "10", "0"}));
    // A blank row 3 shows that the second G1 in the selection added nothing.
    EXPECT_EQ(Facades().cell(1, 3), "");
    EXPECT_EQ(Rooms().cell(11, 1), "G1 G1_1 ");
}

// A typed position must lie strictly inside the facade; a facade that fails is skipped with a message.
TEST_F(FacadeSplitMerge, HorizontalSplitOutsideTheFacadeIsSkipped) {
    // The start, the exact end and a point beyond it: both ends count as outside.
    for (double s : {0.0, 10.0, 12.0}) {
        // The framework runs SetUp once per test; calling it again here gives each position fresh
        // grids and a message count from zero.
        SetUp();
        Facade(1, Wall("G1", "0", "0", "10", "0"));
        Facade(2, Wall("G2", "20", "0", "30", "0"));
        Room(1, Ring("K", "G1 G2"));
        GevelKlik k = Klik({"G1", "G2"}, s);
        const Cells g1 = Row(Facades(), 1, 1, 9);
        // Skipped facades do not make the operation fail: it returns true even when none was
        // split.
        ASSERT_TRUE(SplitsenHorizontaal(k)) << s;
        EXPECT_EQ(Row(Facades(), 1, 1, 9), g1) << s;
        // The list is walked from its last facade to its first.
        EXPECT_EQ(LastMessage(), "splits-positie valt niet binnen afmetingen van gevel G1") << s;
        EXPECT_EQ(Messages(), 2) << s;
        EXPECT_EQ(Facades().cell(1, 3), "") << s;
        // No space at the end: the ring was not even rewritten, as that would give "G1 G2 ".
        EXPECT_EQ(Rooms().cell(11, 1), "G1 G2") << s;
    }
    // Inside both: each one split, the new rows one after the other.
    SetUp();
    Facade(1, Wall("G1", "0", "0", "10", "0"));
    Facade(2, Wall("G2", "20", "0", "30", "0"));
    GevelKlik k = Klik({"G1", "G2"}, 4);
    ASSERT_TRUE(SplitsenHorizontaal(k));
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"G1", "0", "0", "4.000", "0.000"}));
    EXPECT_EQ(Corners(Facades(), 2), (Cells{"G2", "20", "0", "24.000", "0.000"}));
    // G2 is handled first, so its new half takes row 3 and that of G1 row 4. The position is
    // measured along each facade from its own start: 20 + 4 = 24.
    EXPECT_EQ(Corners(Facades(), 3), (Cells{"G2_1", "24.000", "0.000", "30", "0"}));
    EXPECT_EQ(Corners(Facades(), 4), (Cells{"G1_1", "4.000", "0.000", "10", "0"}));
}

// Crossing mode: the first facade's line splits the others where it crosses them, 0.25 m clear of their ends.
TEST_F(FacadeSplitMerge, HorizontalSplitCrossingMode) {
    Facade(1, Wall("R", "6", "-5", "6", "5"));
    Facade(2, Wall("A", "0", "0", "10", "0"));
    // B starts at x = 5.9 and R crosses it at x = 6, only 0.1 m from its end, so it must stay
    // whole.
    Facade(3, Wall("B", "5.9", "2", "9", "2"));
    Facade(4, Wall("C", "0", "-3", "8", "-3"));
    // The position -1 selects crossing mode; the first name in the list is then the cutting line
    // and is not split itself.
    GevelKlik k = Klik({"R", "A", "B", "C"}, -1);
    ASSERT_TRUE(SplitsenHorizontaal(k));
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"R", "6", "-5", "6", "5"}));
    EXPECT_EQ(Corners(Facades(), 2), (Cells{"A", "0", "0", "6.000", "0.000"}));
    EXPECT_EQ(Corners(Facades(), 3), (Cells{"B", "5.9", "2", "9", "2"}));
    EXPECT_EQ(Corners(Facades(), 4), (Cells{"C", "0", "-3", "6.000", "-3.000"}));
    EXPECT_EQ(Corners(Facades(), 5), (Cells{"C_1", "6.000", "-3.000", "8", "-3"}));
    EXPECT_EQ(Corners(Facades(), 6), (Cells{"A_1", "6.000", "0.000", "10", "0"}));
    EXPECT_EQ(Facades().cell(1, 7), "");
    // A facade without a usable crossing is passed over silently, unlike one where a typed
    // position falls outside.
    EXPECT_EQ(Messages(), 0);
}

// "Splitsen (verticaal)" on a facade with Omhoog 0 and Hoogte 6: at 3, at -2 (so at 4) and at the top.
TEST_F(FacadeSplitMerge, VerticalSplit) {
    const struct {
        // A negative height is measured down from the top of the facade: 6 - 2 = 4.
        double h;
        Cells g, nieuw;
        const char* hoogGat; // facade of the opening at Omh 4.5
    } cases[] = {
        {3, {"G", "3.000", "90", "0"}, {"G_1", "3.000", "90", "3.000"}, "G_1"},
        {-2, {"G", "4.000", "90", "0"}, {"G_1", "2.000", "90", "4.000"}, "G_1"},
    };
    for (const auto& c : cases) {
        SetUp();
        Facade(1, Wall("G", "0", "0", "10", "0", "6"));
        Room(1, Ring("K", "G H", "0"));
        // B has its level at 4, at or above both cuts, so its ring must change to the upper
        // facade. K at level 0 keeps the lower one.
        Room(2, Ring("B", "G", "4"));
        // This type moves to the upper facade although its level is 0.
        Room(3, Ring("T", "G", "0", "brandruimte(2/3laags)"));
        Opening(1, Hole("O1", "1", "G", "1"));
        Opening(2, Hole("O2", "1", "G", "4.5"));
        GevelKlik k = Klik({"G"}, c.h);
        ASSERT_TRUE(SplitsenVerticaal(k));
        EXPECT_EQ(Row(Facades(), 1, 1, 4), (Cells{"G", "0", "0", "10"}));
        // Name, height, column 7 and level. The lower part keeps its level and gets the cut as
        // height; the upper part starts at the cut with what is left, so a cut at 4 gives 4 and 2.
        EXPECT_EQ((Cells{Facades().cell(1, 1), Facades().cell(6, 1), Facades().cell(7, 1), Facades().cell(8, 1)}), c.g);
        EXPECT_EQ((Cells{Facades().cell(1, 2), Facades().cell(6, 2), Facades().cell(7, 2), Facades().cell(8, 2)}),
                  c.nieuw);
        EXPECT_EQ(Openings().cell(7, 1), "G");
        EXPECT_EQ(Openings().cell(7, 2), c.hoogGat);
        EXPECT_EQ(Rooms().cell(11, 1), "G H");
        EXPECT_EQ(Rooms().cell(11, 2), "G_1 ");
        EXPECT_EQ(Rooms().cell(11, 3), "G_1 ");
        EXPECT_EQ(Messages(), 0);
    }
    // At the top (6): the message, nothing changes.
    SetUp();
    Facade(1, Wall("G", "0", "0", "10", "0", "6"));
    Opening(1, Hole("O2", "1", "G", "4.5"));
    GevelKlik k = Klik({"G"}, 6);
    const auto voor = All(Facades());
    // As with the horizontal split, a refused facade gives a message and the result is still true.
    ASSERT_TRUE(SplitsenVerticaal(k));
    EXPECT_EQ(LastMessage(), "splits-hoogte valt niet binnen afmetingen van gevel G");
    // The grid has grown by a row for the facade; nothing is written.
    for (int r = 0; r < Facades().rowCount(); ++r)
        if (r < static_cast<int>(voor.size()))
            EXPECT_EQ(Row(Facades(), r, 0, Facades().colCount() - 1), voor[static_cast<size_t>(r)]);
        else
            EXPECT_EQ(Row(Facades(), r, 1, 9), Cells(9, ""));
    EXPECT_EQ(Openings().cell(7, 1), "G");
}

// Two facades: the later one in the list is split first, and the model is rebuilt before the next one.
TEST_F(FacadeSplitMerge, VerticalSplitOfTwo) {
    Facade(1, Wall("A", "0", "0", "10", "0", "6"));
    Facade(2, Wall("B", "10", "0", "10", "10", "6"));
    // The level equals the cut, which counts as above it, so both names in the ring are replaced.
    Room(1, Ring("K", "A B", "3"));
    GevelKlik k = Klik({"A", "B"}, 3);
    ASSERT_TRUE(SplitsenVerticaal(k));
    const auto hoog = [&](int r) { return Cells{Facades().cell(1, r), Facades().cell(6, r), Facades().cell(8, r)}; };
    EXPECT_EQ(hoog(1), (Cells{"A", "3.000", "0"}));
    EXPECT_EQ(hoog(2), (Cells{"B", "3.000", "0"}));
    // B_1 comes before A_1 because B is split first and takes the first free row.
    EXPECT_EQ(hoog(3), (Cells{"B_1", "3.000", "3.000"}));
    EXPECT_EQ(hoog(4), (Cells{"A_1", "3.000", "3.000"}));
    EXPECT_EQ(Rooms().cell(11, 1), "A_1 B_1 ");
}

// "Samenvoegen (horizontaal)" of A (0, 0)-(5, 0) and B (5, 0)-(10, 0), and facades 0.2 m apart in level.
TEST_F(FacadeSplitMerge, HorizontalMerge) {
    Facade(1, Wall("A", "0", "0", "5", "0"));
    Facade(2, Wall("B", "5", "0", "10.000", "0.000"));
    Room(1, Ring("K", "A B"));
    Room(2, Ring("L", "B C"));
    Opening(1, Hole("OA", "1", "A"));
    Opening(2, Hole("OB", "1", "B"));
    GevelKlik k = Klik({"A", "B"});
    ASSERT_TRUE(SamenvoegenHorizontaal(k));
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"A", "0", "0", "10.000", "0.000"}));
    EXPECT_EQ(Row(Facades(), 2, 1, 9), Cells(9, ""));
    EXPECT_EQ(Rooms().cell(11, 1), "A ");
    // L lists B without A. The horizontal merge only removes the absorbed name and does not put A
    // in its place; the vertical merge below does.
    EXPECT_EQ(Rooms().cell(11, 2), "C ");
    EXPECT_EQ((Cells{Openings().cell(2, 1), Openings().cell(7, 1)}), (Cells{"1.000", "A"}));
    // B now starts 5 m along A, so its opening moves from 1 to 5 + 1 = 6. OA keeps its place but
    // is written again, hence "1.000".
    EXPECT_EQ((Cells{Openings().cell(2, 2), Openings().cell(7, 2)}), (Cells{"6.000", "A"}));
    EXPECT_EQ(k.wijziging, "gevel+brand+opening");

    SetUp();
    Facade(1, Wall("A", "0", "0", "5", "0"));
    Facade(2, Wall("B", "5", "0", "10", "0", "3", "0.2"));
    Room(1, Ring("K", "A B"));
    GevelKlik r = Klik({"A", "B"});
    // Copies of the three grids, to show that a refusal comes before the first write.
    const auto f = All(Facades()), o = All(Openings()), b = All(Rooms());
    EXPECT_FALSE(SamenvoegenHorizontaal(r));
    EXPECT_EQ(LastMessage(), "Horizontaal samenvoegen van gevels mag alleen met gevels met identieke hoogte en nivo");
    EXPECT_EQ(All(Facades()), f);
    EXPECT_EQ(All(Openings()), o);
    EXPECT_EQ(All(Rooms()), b);
    EXPECT_TRUE(r.wijziging.empty());
}

// "Samenvoegen (verticaal)": one facade on top running the same way, one running the other way; an opening of the
// reversed one keeps its place along the line (Re = width - Re - B).
TEST_F(FacadeSplitMerge, VerticalMerge) {
    // A is selected first and gives its name to the result, although it is the middle one. The
    // levels 0, 3 and 6 with heights of 3 join to one facade of 9 from level 0.
    Facade(1, Wall("A", "0", "0", "10", "0", "3", "3"));
    Facade(2, Wall("B", "0", "0", "10", "0", "3", "6"));
    Facade(3, Wall("C", "10", "0", "0", "0", "3", "0"));
    Room(1, Ring("K", "A C"));
    Room(2, Ring("L", "B"));
    Opening(1, Hole("OB", "1", "B"));
    Opening(2, Hole("OC", "1", "C"));
    GevelKlik k = Klik({"A", "B", "C"});
    ASSERT_TRUE(SamenvoegenVerticaal(k));
    EXPECT_EQ((Cells{Facades().cell(1, 1), Facades().cell(6, 1), Facades().cell(8, 1)}),
              (Cells{"A", "9.000", "0.000"}));
    EXPECT_EQ(Row(Facades(), 2, 1, 9), Cells(9, ""));
    EXPECT_EQ(Row(Facades(), 3, 1, 9), Cells(9, ""));
    EXPECT_EQ(Rooms().cell(11, 1), "A ");
    // L had only B, which is replaced by A. In K, where A was already present, C is dropped so
    // that A is not listed twice.
    EXPECT_EQ(Rooms().cell(11, 2), "A ");
    EXPECT_EQ((Cells{Openings().cell(2, 1), Openings().cell(7, 1)}), (Cells{"1.000", "A"}));
    // C runs from x = 10 to 0, so its opening is mirrored: 10 - 1 - 1 = 8.
    EXPECT_EQ((Cells{Openings().cell(2, 2), Openings().cell(7, 2)}), (Cells{"8.000", "A"}));
    EXPECT_EQ(k.wijziging, "gevel+brand+opening");

    SetUp();
    Facade(1, Wall("A", "0", "0", "10", "0"));
    // B is 1 m shorter than A; stacked facades must share both end points.
    Facade(2, Wall("B", "0", "0", "9", "0", "3", "3"));
    GevelKlik r = Klik({"A", "B"});
    const auto f = All(Facades());
    EXPECT_FALSE(SamenvoegenVerticaal(r));
    EXPECT_EQ(LastMessage(),
              "Om gevels verticaal samen te voegen, mag alléén de hoogte/nivo van de gevels verschillen....");
    EXPECT_EQ(All(Facades()), f);
}

TEST_F(FacadeSplitMerge, InsertedFacadeBetweenTwo) {
    Facade(1, Wall("F1", "0", "0", "5", "0"));
    Facade(2, Wall("F2", "7", "1", "7", "5"));
    Room(1, Ring("K", "F1 F2"));
    GevelKlik een = Klik({"F1"});
    const auto f = All(Facades());
    EXPECT_FALSE(TussenplaatsenExtraGevel(een));
    // The request to close is set even though the operation fails.
    EXPECT_TRUE(een.sluiten);
    EXPECT_EQ(LastMessage(), "Selecteer de 2 gevels waartussen de extra gevel geplaatst moet worden...");
    EXPECT_EQ(All(Facades()), f);

    GevelKlik k = Klik({"F1", "F2"});
    ASSERT_TRUE(TussenplaatsenExtraGevel(k));
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"F1", "0", "0", "5", "0"}));
    // The extra facade runs from the end of F1 to the start of F2, is named after F1 and is
    // inserted between them, which moves F2 down to row 3.
    EXPECT_EQ(Corners(Facades(), 2), (Cells{"F1_1", "5.000", "0.000", "7.000", "1.000"}));
    EXPECT_EQ(Corners(Facades(), 3), (Cells{"F2", "7", "1", "7", "5"}));
    // The compartment ring is not extended with the new facade, and so the change reported is
    // "gevel" alone.
    EXPECT_EQ(Rooms().cell(11, 1), "F1 F2");
    EXPECT_EQ(k.wijziging, "gevel");
}

// "Loggia toevoegen" 2, 1.5, 3 on a 10 m facade; with width 8 it does not fit.
TEST_F(FacadeSplitMerge, Loggia) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    Facade(2, Wall("H", "10", "0", "10", "10"));
    Room(1, Ring("K", "G H"));
    Opening(1, Hole("O1", "1", "G"));
    Opening(2, Hole("O2", "3", "G"));
    Opening(3, Hole("O3", "6", "G"));
    // Distance from the start of the facade, depth and width, in that order.
    GevelKlik k = Klik({"G"}, 2, 1.5, 3);
    ASSERT_TRUE(LoggiaToevoegen(k));
    EXPECT_EQ(Corners(Facades(), 1), (Cells{"G", "0", "0", "2.000", "0.000"}));
    // G becomes five pieces: up to 2, a side wall 1.5 deep, the back wall from 2 to 5, the other
    // side wall, and the rest from 5. They are inserted below G, so H moves to row 6.
    EXPECT_EQ(Corners(Facades(), 2), (Cells{"G_1", "2.000", "0.000", "2.000", "1.500"}));
    EXPECT_EQ(Corners(Facades(), 3), (Cells{"G_2", "2.000", "1.500", "5.000", "1.500"}));
    EXPECT_EQ(Corners(Facades(), 4), (Cells{"G_3", "5.000", "1.500", "5.000", "0.000"}));
    EXPECT_EQ(Corners(Facades(), 5), (Cells{"G_4", "5.000", "0.000", "10", "0"}));
    EXPECT_EQ(Corners(Facades(), 6), (Cells{"H", "10", "0", "10", "10"}));
    EXPECT_EQ(Rooms().cell(11, 1), "G G_1 G_2 G_3 G_4 H ");
    EXPECT_EQ((Cells{Openings().cell(2, 1), Openings().cell(7, 1)}), (Cells{"1", "G"}));
    // An opening follows the piece its position falls on and is counted from there: 3 - 2 = 1 on
    // the back wall, and for O3 6 - 5 = 1 on the last piece.
    EXPECT_EQ((Cells{Openings().cell(2, 2), Openings().cell(7, 2)}), (Cells{"1.000", "G_2"}));
    EXPECT_EQ((Cells{Openings().cell(2, 3), Openings().cell(7, 3)}), (Cells{"1.000", "G_4"}));
    EXPECT_EQ(k.wijziging, "gevel+brand+opening");

    // In the first case 2 + 8 = 10 reaches the end of the facade and leaves nothing for the last
    // piece. In the second the distance is below 0.1.
    const struct {
        double w1, w2, w3;
        const char* melding;
    } refusals[] = {
        {2, 1.5, 8, "Loggia past niet in geselecteerde gevel; loggia niet toegevoegd....."},
        {0.05, 1.5, 3, "Breedte, diepte en afstand tot gevel_LO moeten tenminste 0.1 m zijn"},
    };
    for (const auto& r : refusals) {
        SetUp();
        Facade(1, Wall("G", "0", "0", "10", "0"));
        Room(1, Ring("K", "G H"));
        GevelKlik x = Klik({"G"}, r.w1, r.w2, r.w3);
        const auto f = All(Facades()), b = All(Rooms());
        EXPECT_FALSE(LoggiaToevoegen(x));
        EXPECT_EQ(LastMessage(), r.melding);
        EXPECT_EQ(All(Facades()), f);
        EXPECT_EQ(All(Rooms()), b);
    }
}

// Undo after each operation gives the four grids back exactly, the rows it added included.
TEST_F(FacadeSplitMerge, UndoGivesTheGridsBack) {
    const struct {
        GevelBewerking op;
        std::vector<std::string> selectie;
        double w1, w2, w3;
    } cases[] = {
        {&SplitsenHorizontaal, {"G", "H"}, 3, 0, 0},
        {&SplitsenVerticaal, {"J"}, 4, 0, 0},
        {&SamenvoegenHorizontaal, {"G", "I"}, 0, 0, 0},
        {&SamenvoegenVerticaal, {"G", "J"}, 0, 0, 0},
        {&TussenplaatsenExtraGevel, {"G", "H"}, 0, 0, 0},
        {&LoggiaToevoegen, {"G"}, 2, 1.5, 3},
        {&GevelsVerwijderen, {"G"}, 0, 0, 0},
        {&AansluitenXY, {"G", "H"}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Facade(1, Wall("G", "0", "0", "10", "0"));
        Facade(2, Wall("H", "10.5", "0.5", "10.5", "10"));
        Facade(3, Wall("I", "10", "0", "20", "0"));
        // J spans levels 3 to 6. Its split at 4 works because that height is a level and not a
        // distance from the foot of J, which is only 3 high.
        Facade(4, Wall("J", "0", "0", "10", "0", "3", "3"));
        Room(1, Ring("K", "G H I J"));
        Opening(1, Hole("O1", "6", "G"));
        Scenario(1, {"s1", "K", "O1", "Middenmidden", "", "", "", "", "NEN6068_2020"});
        GevelKlik k = Klik(c.selectie, c.w1, c.w2, c.w3);
        BewaarInvoerStap(true);
        const auto f = All(Facades()), o = All(Openings()), b = All(Rooms()), s = All(Scenarios());
        ASSERT_TRUE(c.op(k));
        // A true result is no proof of a change, since the splits also return it when they skip
        // everything. Without these two checks the undo comparison could pass on untouched grids.
        ASSERT_FALSE(k.wijziging.empty());
        ASSERT_NE(All(Facades()), f);
        // The changed state is stored as a step of its own, so that going back one step lands on
        // the state from before the operation.
        BewaarInvoerStap(true);
        HerstelInvoerStap();
        EXPECT_EQ(All(Facades()), f);
        EXPECT_EQ(All(Openings()), o);
        EXPECT_EQ(All(Rooms()), b);
        EXPECT_EQ(All(Scenarios()), s);
    }
}

// Operations that need a facade refuse an empty selection or an index outside the table before writing.
TEST_F(FacadeSplitMerge, NoFacadeSelected) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    // TussenplaatsenExtraGevel is left out because it answers a short selection with a message of
    // its own.
    for (auto op :
         {&SplitsenHorizontaal, &SplitsenVerticaal, &SamenvoegenHorizontaal, &SamenvoegenVerticaal, &LoggiaToevoegen}) {
        for (const std::vector<int>& sel : {std::vector<int>{}, std::vector<int>{7}}) {
            GevelKlik k = Klik({}, 3, 1, 1);
            // The selection is set by index here, as a name cannot point outside the table.
            k.selectie = sel;
            k.eerste = sel.empty() ? 0 : sel[0];
            const auto f = All(Facades());
            EXPECT_FALSE(op(k));
            EXPECT_EQ(LastMessage(), "selecteer een of meer gevels voor deze bewerking");
            EXPECT_EQ(All(Facades()), f);
        }
    }
}

} // namespace
} // namespace qvtest
