// Tests of copying the selected facades with their compartments and openings, and of copying a facade's openings.
#include "grids_fixture.h"
#include "model/gevelskopieren.h"
#include "model/texthelpers.h"

#include <map>

namespace qvtest {
namespace {

using namespace qv;

// Reads the cells from column `from` up to the last one, so index i of the result is grid column i
// + from. The default of 1 includes the name column.
Cells Row(const ui::StringGrid& g, int r, int from = 1) {
    Cells v;
    for (int c = from; c < g.colCount(); ++c)
        v.push_back(g.cell(c, r));
    return v;
}

// Every used row of a grid, by name.
std::map<std::string, Cells> Rows(const ui::StringGrid& g) {
    // Starting at column 2 leaves out the name, which is the key, so index 8 of a value is grid
    // column 10. When two rows share a name, the lower row overwrites the upper one.
    std::map<std::string, Cells> m;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(1, r).empty()) m[g.cell(1, r)] = Row(g, r, 2);
    return m;
}

// Unlike Rows, this keeps the grid order and repeated names, so a test can see where the copies
// were added and whether a name occurs twice.
Cells Names(const ui::StringGrid& g) {
    Cells v;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(1, r).empty()) v.push_back(g.cell(1, r));
    return v;
}

// The helpers fill the input grids, Copy loads them into the model and runs the copying, and the
// tests then read the result back from the grids.
class FacadeCopy : public GridsTest {
protected:
    // A vertical facade 3 m high between two grid points.
    void Wall(int row, const std::string& naam, const Cells& xy) {
        // `xy` must hold four texts, x and y of both ends, because they are read without a check
        // on the length. The "0" after the angle is the base level, which a shift raises.
        Facade(row, {naam, xy[0], xy[1], xy[2], xy[3], "3", "90", "0", ""});
    }
    // A compartment with its alias and facade ring.
    void Ruimte(int row, const std::string& naam, const std::string& alias, const std::string& ring) {
        // The alias lands in column 10 and the ring in column 11, where the tests look for them.
        Room(row, {naam, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", alias, ring});
    }
    // Selects facades by name, in this order, and copies them.
    int Copy(const Cells& names, TVectorj shift, bool openingenmee, bool spiegelen = false, int ref = 0,
             TVectorj shift2 = {}) {
        // The load has to come first: ZoekGevelIndex searches the records, not the grid.
        GridsToModel();
        visualform->ListBox2.clear();
        for (const std::string& n : names) {
            const int i = ZoekGevelIndex(n);
            // The selection list holds facade indices as zero-padded text, not names.
            visualform->ListBox2.add(IntToStrZeroPad(i, 5));
        }
        // The order of the arguments differs from that of Copy, which puts the rarely used ones
        // last so that they can have defaults.
        return GevelsKopieren(shift, shift2, ref, openingenmee, spiegelen);
    }
    static int ZoekGevelIndex(const std::string& n) {
        // The records count from 1, and the comparison is case-sensitive.
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].name == n) return i;
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller carries on with
        // 0, an index that belongs to no facade.
        ADD_FAILURE() << n;
        return 0;
    }
};

// A copy gets the first free number after its base name, and a selected copy is numbered from that
// same base: G1_co1 gives G1_co2. Taken names count regardless of case, so g1_CO1 occupies number
// 1. The base ends at a lower-case "_co" wherever it occurs, hence wand_corner gives wand_co1,
// while wand_Corner is kept whole and gives wand_Corner_co1.
TEST_F(FacadeCopy, CopyNames) {
    const struct {
        Cells model;
        Cells selected;
        Cells copies;
    } cases[] = {
        {{"G1"}, {"G1"}, {"G1_co1"}},
        {{"G1", "G1_co1"}, {"G1"}, {"G1_co2"}},
        {{"G1", "G1_co1"}, {"G1_co1"}, {"G1_co2"}},
        {{"G1", "G1_co1"}, {"G1_co1", "G1"}, {"G1_co2", "G1_co3"}},
        {{"g1_CO1", "G1"}, {"G1"}, {"G1_co2"}},
        {{"wand_corner"}, {"wand_corner"}, {"wand_co1"}},
        {{"wand_Corner"}, {"wand_Corner"}, {"wand_Corner_co1"}},
    };
    for (const auto& c : cases) {
        // GoogleTest calls SetUp once per test, so the loop calls it again to give each case empty
        // grids.
        SetUp();
        // Wall i lies at y = i, so no two walls of a case coincide.
        for (size_t i = 0; i < c.model.size(); ++i)
            Wall(static_cast<int>(i) + 1, c.model[i], {"0", std::to_string(i), "4", std::to_string(i)});
        // In a shift the second number is the height and the third is the grid's y with its sign
        // reversed: -2 moves the copy from y = 0 to y = 2.
        ASSERT_EQ(Copy(c.selected, {1, 0.5, -2}, false), 1);
        // Copies are expected below the existing rows, in the order of `copies`.
        Cells expected = c.model;
        expected.insert(expected.end(), c.copies.begin(), c.copies.end());
        EXPECT_EQ(Names(Facades()), expected) << c.model[0];
    }
    // The copy is displaced by (1, 2) in the grid and raised by 0.5.
    EXPECT_EQ(Row(Facades(), 2),
              (Cells{"wand_Corner_co1", "1.000", "2.000", "5.000", "2.000", "3.000", "90.000", "0.500", ""}));
}

// After a thousand taken numbers the copy counts on instead of reusing a name.
TEST_F(FacadeCopy, CountsOnPastAThousandCopies) {
    Wall(1, "G", {"0", "0", "4", "0"});
    // G_co1 to G_co1000 fill rows 2 to 1001, which leaves row 1002 for the copy.
    for (int n = 1; n <= 1000; ++n)
        Wall(n + 1, "G_co" + std::to_string(n), {"0", "0", "4", "0"});
    ASSERT_EQ(Copy({"G"}, {0, 0, 0}, false), 1);
    EXPECT_EQ(Facades().cell(1, 1002), "G_co1001");
}

// B1 borders both selected facades and is copied; K borders only G3 and is not. O3 lies in G3, so
// it stays behind although its compartment B1 is copied.
TEST_F(FacadeCopy, CompartmentsRingsAndOpenings) {
    Wall(1, "G1", {"0", "0", "10", "0"});
    Wall(2, "G2", {"10", "0", "10", "10"});
    Wall(3, "G3", {"10", "10", "0", "10"});
    Ruimte(1, "B1", "", "G1 G2 G3");
    Ruimte(2, "K", "", "G3");
    Opening(1, {"O1", "1", "0.5", "2", "1.5", "nee", "G1", "B1", "r30", "0.6"});
    Opening(2, {"O3", "1", "0.5", "2", "1.5", "nee", "G3", "B1", "", ""});
    ASSERT_EQ(Copy({"G1", "G2"}, {0, 3, 0}, true), 1);
    EXPECT_EQ(Names(Facades()), (Cells{"G1", "G2", "G3", "G1_co1", "G2_co1"}));
    EXPECT_EQ(Names(Rooms()), (Cells{"B1", "K", "B1_co1"}));
    // The copied ring names the copies; G3 exists but was not selected, so it drops out.
    EXPECT_EQ(Rooms().cell(11, 3), "G1_co1 G2_co1");
    // Column 6 is the floor level, raised from 0 by the 3 m in the shift's second number.
    EXPECT_EQ(Rooms().cell(6, 3), "3.000");
    EXPECT_EQ(Names(Openings()), (Cells{"O1", "O3", "O1_co1"}));
    // The position in the facade stays the same, the numbers are written with three decimals, and
    // the facade and compartment now refer to the copies.
    EXPECT_EQ(Row(Openings(), 3),
              (Cells{"O1_co1", "1.000", "0.500", "2.000", "1.500", "nee", "G1_co1", "B1_co1", "r30.000", "0.600"}));
}

TEST_F(FacadeCopy, AliasesAndSubCompartments) {
    // Compartments that shared alias X share the copies' alias: X_co1, or X_co2 when X_co1 is part of an alias.
    for (const char* anderAlias : {"W", "X_co1x"}) {
        SetUp();
        Wall(1, "G1", {"0", "0", "10", "0"});
        Wall(2, "G2", {"10", "0", "10", "10"});
        Ruimte(1, "B1", "X", "G1");
        Ruimte(2, "B2", "X", "G1 G2");
        // No facade G9 exists. Its name is kept in the copied ring, unlike that of an existing
        // facade that was not selected.
        Ruimte(3, "B1#1", "Y", "G1 G9");
        Ruimte(4, "C#2", "Z", "G2");
        // D has no ring and is not copied; it is there only for its alias, which decides whether
        // X_co1 is still free.
        Ruimte(5, "D", anderAlias, "");
        ASSERT_EQ(Copy({"G1", "G2"}, {0, 0, 0}, true), 1);
        // Both C#2 rows have the same key, so the map returns the lower one, which is the copy.
        const auto rows = Rows(Rooms());
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        const std::string alias = anderAlias == std::string("W") ? "X_co1" : "X_co2";
        EXPECT_EQ(rows.at("B1_co1")[8], alias);
        EXPECT_EQ(rows.at("B2_co1")[8], alias);
        // The suffix goes before the "#", after the name of the copied main compartment. The alias
        // of such a part gets a plain "co" without a number.
        EXPECT_EQ(rows.at("B1_co1#1")[8], "Yco");
        EXPECT_EQ(rows.at("B1_co1#1")[9], "G1_co1 G9");
        EXPECT_EQ(rows.at("C#2")[8], "Zco");
        // There is no compartment C, and the copy of C#2 keeps its name, so that name appears
        // twice.
        EXPECT_EQ(Names(Rooms()), (Cells{"B1", "B2", "B1#1", "C#2", "D", "B1_co1", "B2_co1", "B1_co1#1", "C#2"}));
    }
}

TEST_F(FacadeCopy, CompositionsFollowTheCopies) {
    Wall(1, "G1", {"0", "0", "10", "0"});
    Room(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(2, {"B", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", "G1"});
    // The alias of AB lists its parts, followed by a colon and a further name.
    Room(3, {"AB", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "A + B + C : W", "G1"});
    ASSERT_EQ(Copy({"G1"}, {0, 0, 0}, true), 1);
    EXPECT_EQ(Rooms().cell(1, 6), "AB_co1");
    // Parts that were copied are replaced by their copies; C is not in the model and stays as it
    // is. The name after the colon gets its own suffix. With three compartments in the model,
    // their copies are in rows 4 to 6.
    EXPECT_EQ(Rooms().cell(10, 6), "A_co1+B_co1+C : W_co1");
}

// A facade from (0, 0) to (10, 0) mirrored in a boundary parallel to it 5 m away: the copy lies 10 m off, its ends
// exchanged; an opening 2 m wide 1 m from the left end lies 7 m from the copy's left end.
TEST_F(FacadeCopy, MirrorAcrossAPlotBoundary) {
    Wall(1, "G", {"0", "0", "10", "0"});
    Wall(2, "H", {"10", "0", "10", "-4"});
    Ruimte(1, "B", "", "G H");
    Opening(1, {"O", "1", "0.5", "2", "1.5", "nee", "G", "B", "r30", ""});
    ASSERT_EQ(Copy({"G", "H"}, {0, 0, -5}, true, true, 1, {0, 0, -5}), 1);
    EXPECT_EQ(Row(Facades(), 3),
              (Cells{"G_co1", "10.000", "10.000", "0.000", "10.000", "3.000", "90.000", "0.000", ""}));
    // Mirroring turns y into 10 - y, so H's ends at 0 and -4 go to 10 and 14. With the ends
    // exchanged, the copy runs from 14 to 10.
    EXPECT_EQ(Row(Facades(), 4, 1),
              (Cells{"H_co1", "10.000", "14.000", "10.000", "10.000", "3.000", "90.000", "0.000", ""}));
    // The ring is reversed as well: H_co1 ends at (10, 10), where G_co1 starts, so the facades
    // still join end to start and turn the same way as the originals.
    EXPECT_EQ(Rooms().cell(11, 2), "H_co1 G_co1");
    EXPECT_EQ(Openings().cell(2, 2), "7.000");
    // The mirror image also reverses the sign of the angle.
    EXPECT_EQ(Openings().cell(9, 2), "r-30.000");
}

// Under the 2020 rules a balcony counts as an overhang; its copy is still written as a balcony.
TEST_F(FacadeCopy, BalconiesStayBalconies) {
    for (int jaartal : {2012, 2020}) {
        SetUp();
        // The year has to be set before Copy loads the grids, so that the openings are read under
        // that edition.
        rekenopties.jaartal = jaartal;
        Wall(1, "G1", {"0", "0", "10", "0"});
        Ruimte(1, "B1", "", "G1");
        Opening(1, {"O1", "1", "0.5", "2", "1.5", "nee", "G1", "B1", "", "1.2"});
        // A negative size has to keep its sign through the copy.
        Opening(2, {"O2", "4", "0.5", "2", "1.5", "nee", "G1", "B1", "", "-0.6"});
        ASSERT_EQ(Copy({"G1"}, {0, 0, 0}, true), 1);
        EXPECT_EQ(Openings().cell(10, 3), "1.200") << jaartal;
        EXPECT_EQ(Openings().cell(10, 4), "-0.600") << jaartal;
    }
}

TEST_F(FacadeCopy, WithoutOpeningsOnlyFacadeRows) {
    Wall(1, "G1", {"0", "0", "10", "0"});
    Ruimte(1, "B1", "", "G1");
    Opening(1, {"O1", "1", "0.5", "2", "1.5", "nee", "G1", "B1", "", ""});
    // Loading before the snapshots means that they show the grids as Copy finds them, so a
    // difference can only come from Copy.
    GridsToModel();
    const auto rooms = Rows(Rooms());
    const auto openings = Rows(Openings());
    ASSERT_EQ(Copy({"G1"}, {0, 0, 0}, false), 1);
    EXPECT_EQ(Names(Facades()), (Cells{"G1", "G1_co1"}));
    EXPECT_EQ(Rows(Rooms()), rooms);
    EXPECT_EQ(Rows(Openings()), openings);
}

TEST_F(FacadeCopy, ASelectionOutsideTheTablesWritesNothing) {
    Wall(1, "G1", {"0", "0", "10", "0"});
    GridsToModel();
    visualform->ListBox2.clear();
    visualform->ListBox2.add("000001");
    // With one facade in the model, this entry has no facade behind it.
    visualform->ListBox2.add("000002");
    EXPECT_EQ(GevelsKopieren({1, 0, 0}, {}, 0, true, false), 0);
    EXPECT_EQ(Names(Facades()), (Cells{"G1"}));
    // The record count is checked too, as a copy could be added to the records without showing in
    // the grid.
    EXPECT_EQ(nrgevels, 1);
}

TEST_F(FacadeCopy, OpeningRowsOntoANewFacade) {
    Wall(1, "G1", {"0", "0", "10", "0"});
    Wall(2, "G2", {"0", "5", "10", "5"});
    Ruimte(1, "B1", "", "G1 G2");
    Opening(1, {"O1", "1", "0.5", "2", "1.5", "nee", "G1", "B1", "30", ""});
    Opening(2, {"O3", "4", "0.5", "1", "1", "ja", "G1", "B1", "", ""});
    Opening(3, {"P", "4", "0.5", "1", "1", "ja", "G2", "B1", "", ""});
    GridsToModel();
    // Copies the rows of facade 1 under the facade name G1_1 and raises them by 0.25. Only the
    // changed height is formatted anew (0.5 becomes 0.750); other cells keep their text, such as
    // "1". P lies in G2 and is not copied.
    OpeningenKopieren(1, "G1_1", 0.25);
    // Numbers start at the first free row (4); O4 is free.
    EXPECT_EQ(Row(Openings(), 4), (Cells{"O4", "1", "0.750", "2", "1.5", "nee", "G1_1", "B1", "30", ""}));
    EXPECT_EQ(Row(Openings(), 5), (Cells{"O5", "4", "0.750", "1", "1", "ja", "G1_1", "B1", "", ""}));
    EXPECT_EQ(Names(Openings()), (Cells{"O1", "O3", "P", "O4", "O5"}));
}

} // namespace
} // namespace qvtest
