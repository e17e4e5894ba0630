// Grid column tables: the current names, the scenario layouts chosen by a model file's version line and the maps
// from file value positions to grid columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/declaratie.h"
#include "model/kolommen.h"

namespace {

using qv::kolomkoppen;

// The scenario columns that positions 1, 2, ... of the file's rows go to.
std::vector<int> ScenarioColumns() {
    // The walk ends at the first position without a name, so the vector's length is the number of
    // file positions in the current layout; the result is only valid after InitGridColumnHeaders.
    std::vector<int> cols;
    for (int k = 1; k < 26 && !kolomkoppen[7][k].empty(); ++k) {
        cols.push_back(qv::kolomindex0[k]);
    }
    return cols;
}

TEST(ColumnTables, ScenarioLayoutsByVersionLine) {
    // Entry i of columns belongs to file position i + 1. For V33j, position 8 goes to column 7 and
    // position 9 to column 9, because that layout has no column 8.
    struct Case {
        const char* versie;
        std::vector<int> columns;
        const char* last; // name at the last position
    };
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 9}, "kW/m2"},
        {"versie:V32z", {0, 1, 2, 3, 4, 5, 9}, "kW/m2"},
        {"versie:V33", {0, 1, 2, 3, 4, 5, 6, 9, 10}, "Commentaar"},
        {"versie:V33a", {0, 1, 2, 3, 4, 5, 6, 9, 10}, "Commentaar"},
        {"versie:V33j", {0, 1, 2, 3, 4, 5, 6, 7, 9}, "kW/m2"},
        {"versie:V33m", {0, 1, 2, 3, 4, 5, 6, 7, 9}, "kW/m2"},
        {"versie:V33s", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Commentaar"},
        {"versie:V33z", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "Toelichting"},
        {"versie:V7.6", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "Toelichting"},
    };
    for (const Case& c : cases) {
        // The version line must be set first, because InitGridColumnHeaders chooses the layout
        // from it.
        qv::bestandsversie = c.versie;
        qv::InitGridColumnHeaders();
        EXPECT_EQ(ScenarioColumns(), c.columns) << c.versie;
        // Positions count from 1, so the list's size is also the last position: the empty version
        // line has seven columns, and position 7 is named "kW/m2".
        const int n = static_cast<int>(c.columns.size());
        EXPECT_EQ(kolomkoppen[7][n], c.last) << c.versie;
        EXPECT_EQ(kolomkoppen[7][0], "") << c.versie;
        // Positions without a file column keep the "no column" value.
        for (int k = n + 1; k < 26; ++k) {
            EXPECT_EQ(qv::kolomindex0[k], 26) << c.versie << " position " << k;
        }
    }
}

// The V7.6 layout sends position 7 to column 6 and position 8 to column 7. After the switch to the
// shorter layout, 7 must go to 9 and 8 must be back at 26, or values would land in columns of the
// earlier file.
TEST(ColumnTables, LaterFileAfterOlderOneForgetsTheOlderLayout) {
    qv::bestandsversie = "versie:V7.6";
    qv::InitGridColumnHeaders();
    qv::bestandsversie = "";
    qv::InitGridColumnHeaders();
    EXPECT_EQ(kolomkoppen[7][8], "");
    EXPECT_EQ(qv::kolomindex0[8], 26);
    EXPECT_EQ(qv::kolomindex0[7], 9);
}

TEST(ColumnTables, CurrentNamesAndIdentityMapsOfTheInputGrids) {
    qv::bestandsversie = "versie:V7.6";
    qv::InitGridColumnHeaders();
    struct Grid {
        int table;
        int fileTable;
        const std::array<int, 26>* map;
        int count;
        const char* last;
    };
    const Grid grids[] = {{0, 4, &qv::kolomindex3, 11, "Gekoppelde gevels"},
                          {1, 5, &qv::kolomindex2, 9, "blok"},
                          {2, 6, &qv::kolomindex1, 10, "balkon"}};
    for (const Grid& g : grids) {
        EXPECT_EQ(kolomkoppen[g.table][0], "");
        EXPECT_EQ(kolomkoppen[g.table][1], "naam");
        EXPECT_EQ(kolomkoppen[g.table][g.count], g.last);
        // An empty name right after the last one proves that count is exact.
        EXPECT_EQ(kolomkoppen[g.table][g.count + 1], "");
        for (int k = 1; k <= g.count; ++k) {
            EXPECT_EQ(kolomkoppen[g.fileTable][k], kolomkoppen[g.table][k]);
            EXPECT_EQ((*g.map)[k], k) << "table " << g.table << " position " << k;
        }
    }
    EXPECT_EQ(kolomkoppen[0][7], "a_vert");
    EXPECT_EQ(kolomkoppen[1][9], "blok");
    // Table 3 starts at index 0, whereas tables 0 to 2 leave that index empty. Its seventeen names
    // therefore end at 16, the column that position 17 of a V7.6 row maps to.
    EXPECT_EQ(kolomkoppen[3][0], "calc_nr");
    EXPECT_EQ(kolomkoppen[3][8], "Versie NEN6068");
    EXPECT_EQ(kolomkoppen[3][16], "Toelichting");
    EXPECT_EQ(kolomkoppen[3][17], "");
}

} // namespace
