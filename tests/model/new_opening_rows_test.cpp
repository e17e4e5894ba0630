// Tests of the new opening rows: target row, free "to_" name (free in the model and in the grid) and the roof
// opening row.
#include "grids_fixture.h"
#include "model/openingrijen.h"

namespace qvtest {
namespace {

using namespace qv;

class NewOpeningRows : public GridsTest {
protected:
    void Model(const Cells& names) {
        Facade(1, {"G1", "0", "0", "10", "0", "6", "90", "0", ""});
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
        for (size_t i = 0; i < names.size(); ++i)
            Opening(static_cast<int>(i) + 1, {names[i], "1", "0.5", "1", "1", "nee", "G1", "K", "", ""});
        GridsToModel();
        ASSERT_EQ(nropeningen, static_cast<int>(names.size()));
    }
};

TEST_F(NewOpeningRows, FreeNameInModelAndGrid) {
    const struct {
        Cells model;
        Cells gridOnly;
        const char* naam;
    } cases[] = {
        {{"to_0", "to_2"}, {}, "to_1"},
        {{"to_0", "TO_1", "to_2"}, {}, "to_3"},
        {{"to_0"}, {"To_1"}, "to_2"}, // a row typed but not yet converted counts as well
        {{"x"}, {}, "to_0"},
    };
    for (const auto& c : cases) {
        SetUp();
        Model(c.model);
        for (size_t i = 0; i < c.gridOnly.size(); ++i)
            Opening(static_cast<int>(c.model.size() + i) + 1, {c.gridOnly[i]});
        EXPECT_EQ(VrijeOpeningNaam(Openings()), c.naam) << c.model[0];
    }
}

TEST_F(NewOpeningRows, RoofOpeningRowAndItsTargetRow) {
    Model({"to_0"});
    Openings().setRowCount(2); // the last row is named: one row more, the new row is the last
    EXPECT_TRUE(AddRoofOpeningRow("K", "K#1", "1.5", "2", "3,5", "4"));
    EXPECT_EQ(Openings().rowCount(), 3);
    Cells row;
    for (int c = 1; c <= 10; ++c)
        row.push_back(Openings().cell(c, 2));
    EXPECT_EQ(row, (Cells{"to_1", "1.5", "2", "3,5", "4", "dakopening", "K", "K#1", "S0.00", "0.000"}));

    Openings().setRowCount(40); // empty rows at the end: the next row follows the last named one
    EXPECT_TRUE(AddRoofOpeningRow("K", "K", "0", "0", "1", "1"));
    EXPECT_EQ(Openings().cell(1, 3), "to_2");
    EXPECT_EQ(Openings().rowCount(), 40);
}

TEST_F(NewOpeningRows, OpeningRowOnTheCompartmentsFloor) {
    // Facade G1 starts 0.5 m above the floor of K: an opening given at 1.0 m lies 1.5 m above that floor.
    Facade(1, {"G1", "0", "0", "10", "0", "6", "90", "0.5", ""});
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Room(2, {"K#1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
    Opening(1, {"to_0", "1", "0.5", "1", "1", "nee", "G1", "K", "", ""});
    Opening(2, {"to_2", "3", "0.5", "1", "1", "nee", "G1", "K", "", ""});
    Opening(3, {"TO_1", "5", "0.5", "1", "1", "nee", "G1", "K", "", ""});
    GridsToModel();
    ASSERT_EQ(nropeningen, 3);
    Openings().setCell(1, 3, {}); // TO_1 gone from the grid, still in the model: it still blocks to_1
    Openings().setRowCount(30);
    EXPECT_TRUE(AddOpeningRow(1, 1, 2.0, 1.0, 1.2, 2.1));
    Cells row;
    for (int c = 1; c <= 10; ++c)
        row.push_back(Openings().cell(c, 3));
    EXPECT_EQ(row, (Cells{"to_3", "2.000", "1.500", "1.200", "2.100", "ja", "G1", "K", "0.000", "0.000"}));
    // A second row without a rebuild gets a name of its own.
    EXPECT_TRUE(AddOpeningRow(1, 1, 2.0, 1.0, 1.2, 2.1));
    EXPECT_EQ(Openings().cell(1, 4), "to_4");
    // A part of a compartment: column 8 takes its main compartment.
    ASSERT_EQ(brandruimtes[2].naam, "K#1");
    EXPECT_TRUE(AddOpeningRow(1, 2, 2.0, 1.0, 1.2, 2.1));
    EXPECT_EQ(Openings().cell(8, 5), "K");
    EXPECT_EQ(Openings().rowCount(), 30);
}

} // namespace
} // namespace qvtest
