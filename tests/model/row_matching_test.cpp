// Tests of change detection: row texts, matching records to grid rows, exchanging records, and marking the whole
// model for rebuild.
#include "model/rowmatch.h"

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace qv;

// A facade row: name and eight values.
void SetFacadeRow(int r, const std::string& name, const std::string& x = "0") {
    // Column 0 is left alone, because a row's text starts at column 1.
    ui::StringGrid& g = inputform->StringGrid2;
    g.setCell(1, r, name);
    g.setCell(2, r, x);
    // The filler is the column number and so the same in every row: two rows written here differ
    // only in name and x.
    for (int c = 3; c < g.colCount(); ++c)
        g.setCell(c, r, std::to_string(c));
}

// The grids belong to inputform, so the forms must exist before a test touches a cell. Each test
// creates them and destroys them again, while gevels, openingen and the other tables are globals
// that a test fills itself.
class RowMatching : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
        qvtest::EmptyInputGrids();
    }
    void TearDown() override { DestroyForms(); }

    // Facade grid rows 1..n from the names (plus the trailing row the facade grid keeps), and records 1..n that
    // were converted from them, each with a scene object 100 + i.
    void FacadeModel(const std::vector<std::string>& names) {
        ui::StringGrid& g = inputform->StringGrid2;
        const int n = static_cast<int>(names.size());
        // Row 0 and the trailing row come on top of the names: three names give 5 rows, with
        // facades in 1 to 3 and row 4 empty.
        g.setRowCount(n + 2);
        // Records count from 1 like the grid rows, so index 0 is a filler and the table is one
        // longer than nrgevels.
        gevels.assign(static_cast<size_t>(n) + 1, Tgevel{});
        nrgevels = n;
        for (int i = 1; i <= n; ++i) {
            SetFacadeRow(i, names[static_cast<size_t>(i - 1)]);
            Tgevel& rec = gevels[static_cast<size_t>(i)];
            rec.name = names[static_cast<size_t>(i - 1)];
            // Taken after the row is filled, so record and row agree until a test rewrites the
            // row. That difference is what the matching has to notice.
            rec.MemGridTekst = GridRowText(g, i);
            rec.voorkantGL = 100 + i;
        }
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> v;
        for (int i = 1; i <= nrgevels; ++i)
            v.push_back(gevels[static_cast<size_t>(i)].name);
        return v;
    }
    static std::vector<int> Objects() {
        std::vector<int> v;
        for (int i = 1; i <= nrgevels; ++i)
            v.push_back(gevels[static_cast<size_t>(i)].voorkantGL);
        return v;
    }
};

// The "7" in column 0 is missing from the result. Empty cells add nothing and no separator is put
// between cells: "R1", "2.5" and "b" become "R12.5b".
TEST_F(RowMatching, RowTextJoinsTheCellsAfterColumnZero) {
    ui::StringGrid& g = inputform->StringGrid1;
    g.setCell(0, 1, "7");
    g.setCell(1, 1, "R1");
    g.setCell(3, 1, "2.5");
    g.setCell(10, 1, "b");
    EXPECT_EQ(GridRowText(g, 1), "R12.5b");
}

// The rows now read G3, G1, G2, G4. Each text is still held by some record, so the records are
// only reordered: object 103 comes first and nothing is marked for rebuild.
TEST_F(RowMatching, MovedRowTakesItsRecordAlong) {
    FacadeModel({"G1", "G2", "G3", "G4"});
    // Row 3 moved two places up.
    SetFacadeRow(1, "G3");
    SetFacadeRow(2, "G1");
    SetFacadeRow(3, "G2");
    MatchFacadeRows();
    EXPECT_EQ(Names(), (std::vector<std::string>{"G3", "G1", "G2", "G4"}));
    EXPECT_EQ(Objects(), (std::vector<int>{103, 101, 102, 104}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(gevels[static_cast<size_t>(i)].changed);
        EXPECT_EQ(gevels[static_cast<size_t>(i)].MemGridTekst, GridRowText(inputform->StringGrid2, i));
    }
}

// Row 1 reads "0.5" where its record remembers "0", so no text matches and object 101 is given up.
// Row 2 finds its text in record 3, and the exchange puts the G2 record at index 3, where the row
// is empty, so it is released too. A released record keeps its name but loses its object and its
// remembered text.
TEST_F(RowMatching, EditedAndDeletedRowsReleaseTheirRecords) {
    FacadeModel({"G1", "G2", "G3"});
    SetFacadeRow(1, "G1", "0.5"); // one cell edited
    SetFacadeRow(2, "G3");        // row 2 deleted: G3 moves up
    inputform->StringGrid2.clearRow(3);
    MatchFacadeRows();
    EXPECT_EQ(Names(), (std::vector<std::string>{"G1", "G3", "G2"}));
    EXPECT_EQ(Objects(), (std::vector<int>{0, 103, 0}));
    EXPECT_EQ(gevels[1].MemGridTekst, "");
    EXPECT_EQ(gevels[3].MemGridTekst, "");
    EXPECT_FALSE(gevels[2].MemGridTekst.empty());
}

// With two equal rows, object 101 ends at index 2 and the record that held 102 is the one
// released. A lookup by text cannot tell such rows apart.
TEST_F(RowMatching, IdenticalRowsAndTheUnsearchedLastRow) {
    FacadeModel({"A", "A"});
    MatchFacadeRows();
    // The first record's text is found for both rows: the record at the first index is released.
    EXPECT_EQ(Objects(), (std::vector<int>{0, 101}));

    // Without the trailing row, the last facade row is never searched.
    FacadeModel({"G1", "G2"});
    // Three rows are row 0 and the two facades, so G2 stands in the last row. Its record loses
    // object 102 although its text still equals the row's.
    inputform->StringGrid2.setRowCount(3);
    MatchFacadeRows();
    EXPECT_EQ(Objects(), (std::vector<int>{101, 0}));
}

// One record has to serve three rows. Z belongs to row 3, so the table of two entries must grow to
// at least four before record 1 can move there, and the record that takes its place at index 1 is
// blank.
TEST_F(RowMatching, MoreRowsThanRecordsGrowsTheTable) {
    FacadeModel({"Z"});
    ui::StringGrid& g = inputform->StringGrid2;
    g.setRowCount(5);
    SetFacadeRow(1, "X");
    SetFacadeRow(2, "Y");
    SetFacadeRow(3, "Z");
    MatchFacadeRows();
    // Stops the test here if the table did not grow, since the checks below read index 3.
    ASSERT_GE(gevels.size(), 4u);
    EXPECT_EQ(gevels[3].name, "Z");
    EXPECT_EQ(gevels[3].voorkantGL, 101);
    EXPECT_TRUE(gevels[3].MemOk);
    EXPECT_EQ(gevels[1].name, "");
}

TEST_F(RowMatching, OpeningAndRoomGridsMatchEveryRow) {
    ui::StringGrid& g1 = inputform->StringGrid1;
    g1.setRowCount(3);
    g1.setCell(1, 1, "R1");
    g1.setCell(1, 2, "R2");
    openingen.assign(3, TOpening{});
    nropeningen = 2;
    openingen[1].name = "R2";
    // The other cells of the row are empty, so the row's text is just the name and can be written
    // by hand.
    openingen[1].MemGridTekst = "R2";
    openingen[1].NaamGL = 7;
    openingen[2].name = "R1";
    openingen[2].MemGridTekst = "R1";
    openingen[2].NaamGL = 8;
    MatchOpeningRows();
    EXPECT_EQ(openingen[1].name, "R1");
    EXPECT_EQ(openingen[1].NaamGL, 8);
    EXPECT_EQ(openingen[2].NaamGL, 7); // the last row of the openings grid is searched

    ui::StringGrid& g3 = inputform->StringGrid3;
    g3.setRowCount(2);
    g3.setCell(1, 1, "BR1");
    brandruimtes.assign(2, Tbrandruimte{});
    nrbrandruimten = 1;
    // "BR" is only the beginning of the row's text "BR1". A partial match does not count, so the
    // room's object is given up and its remembered text cleared.
    brandruimtes[1].MemGridtekst = "BR";
    brandruimtes[1].vloervlakGL = 9;
    MatchRoomRows();
    EXPECT_EQ(brandruimtes[1].vloervlakGL, 0);
    EXPECT_EQ(brandruimtes[1].MemGridtekst, "");
}

TEST_F(RowMatching, FindSwapAndReverse) {
    FacadeModel({"G1", "G2", "G3"});
    // Records 2 and 3 now hold the same text, so the index where the search starts decides: from 1
    // it finds 2, from 3 it finds 3. Not found is 0, which is no valid record index.
    gevels[2].MemGridTekst = gevels[3].MemGridTekst;
    EXPECT_EQ(FindFacadeByRowText(gevels[3].MemGridTekst, 1), 2);
    EXPECT_EQ(FindFacadeByRowText(gevels[3].MemGridTekst, 3), 3);
    EXPECT_EQ(FindFacadeByRowText("nergens", 1), 0);

    ReverseFacades();
    EXPECT_EQ(Names(), (std::vector<std::string>{"G3", "G2", "G1"}));
    EXPECT_EQ(Objects(), (std::vector<int>{103, 102, 101}));

    brandruimtes.assign(3, Tbrandruimte{});
    nrbrandruimten = 2;
    brandruimtes[1].naam = "A";
    // Entry 0 is a filler here as well. The exchange must carry the whole list along, and room 1
    // gets the empty list of room 2 in return.
    brandruimtes[1].blokgevels = {0, 1, 2};
    brandruimtes[2].naam = "B";
    SwapRooms(1, 2);
    EXPECT_EQ(brandruimtes[2].naam, "A");
    EXPECT_EQ(brandruimtes[2].blokgevels, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(brandruimtes[1].blokgevels.empty());
}

TEST_F(RowMatching, InvalidateGeometryMarksEverythingAndShowsHiddenObjects) {
    FacadeModel({"G1"});
    gevels[1].onzichtbaar = true;
    openingen.assign(2, TOpening{});
    nropeningen = 1;
    openingen[1].onzichtbaar = true;
    openingen[1].nrvlamvlak = 3;
    // Fills every entry of the array, while the check below covers 1 to 3, the entries that
    // nrvlamvlak counts.
    for (auto& v : openingen[1].Vlamvlakken)
        v.polyGL = 5;
    openingen[1].NaamGL = 6;
    brandruimtes.assign(2, Tbrandruimte{});
    nrbrandruimten = 1;
    brandruimtes[1].vloervlakGL = 4;
    scenarios.assign(2, Tbrandscenario{});
    nrscenarios = 1;
    scenarios[1].naamGL = 3;

    InvalidateGeometry();
    EXPECT_TRUE(gevels[1].changed);
    EXPECT_FALSE(gevels[1].onzichtbaar);
    EXPECT_EQ(gevels[1].voorkantGL, 0);
    EXPECT_TRUE(openingen[1].changed);
    EXPECT_FALSE(openingen[1].onzichtbaar);
    EXPECT_EQ(openingen[1].NaamGL, 0);
    for (int v = 1; v <= 3; ++v)
        EXPECT_EQ(openingen[1].Vlamvlakken[static_cast<size_t>(v)].polyGL, 0);
    EXPECT_TRUE(brandruimtes[1].changed);
    EXPECT_EQ(brandruimtes[1].vloervlakGL, 0);
    EXPECT_TRUE(scenarios[1].changed);
    EXPECT_EQ(scenarios[1].naamGL, 0);
}

} // namespace
