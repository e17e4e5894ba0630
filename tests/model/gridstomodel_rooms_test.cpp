// Compartment rows of the grid conversion: sizes and levels, composition and alias, linked facades, failing rows,
// and a model with an unknown facade in a ring that still converts completely.
#include "grids_fixture.h"
#include "model/fouten.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kTolGridstomodelRooms = 1e-9;

class GridsToModelRooms : public GridsTest {};

TEST_F(GridsToModelRooms, SizesAndLevels) {
    Room(1, {"K", "8", "6", "3.0", "ja", "6", "Brandruimte", "60", "0.5", "", ""});
    GridsToModel();
    ASSERT_EQ(nrbrandruimten, 1);
    const Tbrandruimte& k = brandruimtes[1];
    EXPECT_EQ(k.naam, "K");
    EXPECT_NEAR(k.bb, 8.0, kTolGridstomodelRooms);
    EXPECT_NEAR(k.bd, 6.0, kTolGridstomodelRooms);
    EXPECT_NEAR(k.plafond, 0.5, kTolGridstomodelRooms);
    EXPECT_NEAR(k.bH, 2.5, kTolGridstomodelRooms);
    EXPECT_NEAR(k.nivo, 6.0, kTolGridstomodelRooms);
    EXPECT_NEAR(k.topnivo, 8.999, kTolGridstomodelRooms);
    EXPECT_NEAR(k.Vref, 60.0, kTolGridstomodelRooms);
    EXPECT_TRUE(k.reductie);
    EXPECT_EQ(k.soort, "brandruimte");
    EXPECT_EQ(k.gridindex, 1);
    EXPECT_EQ(k.nrblokgevels, 0);
    EXPECT_TRUE(k.changed);
    EXPECT_TRUE(brandruimtegewijzigd);
}

TEST_F(GridsToModelRooms, CompositionAndAlias) {
    struct Case {
        std::string typed, cell, samenstelling, alias;
    };
    const Case cases[] = {
        {"A+ B : kamer", "A + B:kamer", "A + B", "kamer"},
        {"kamer", "kamer", "", "kamer"},
        {"A+B+C", "A + B + C", "A + B + C", ""},
        {" : kamer", ":kamer", "", "kamer"}, // the colon marks the alias with no storeys before it too
    };
    int row = 1;
    for (const Case& c : cases)
        Room(row++, {"K" + std::to_string(row), "4", "4", "3", "nee", "0", "brandruimte", "60", "0", c.typed, ""});
    GridsToModel();
    row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Rooms().cell(10, row), c.cell);
        EXPECT_EQ(brandruimtes[static_cast<size_t>(row)].samenstelling, c.samenstelling);
        EXPECT_EQ(brandruimtes[static_cast<size_t>(row)].alias, c.alias);
        ++row;
    }
}

TEST_F(GridsToModelRooms, LinkedFacades) {
    Facade(1, {"G1", "0", "0", "4", "0", "3", "90", "0", ""});
    Facade(2, {"G2", "4", "0", "4", "4", "3", "90", "0", ""});
    Facade(3, {"G3", "4", "4", "0", "0", "3", "90", "0", ""});
    Room(1, {"K", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", " G1  g2 G3"});
    GridsToModel();
    const Tbrandruimte& k = brandruimtes[1];
    ASSERT_EQ(k.nrblokgevels, 3);
    EXPECT_EQ(k.blokgevels[1], 1);
    EXPECT_EQ(k.blokgevels[2], 2);
    EXPECT_EQ(k.blokgevels[3], 3);
    EXPECT_EQ(k.wanden[3].gevelnr, 3);
    EXPECT_EQ(woorden[0], "G3");
    EXPECT_EQ(woorden[4], "G1");
    EXPECT_FALSE(ernstbuitennorm);
}

TEST_F(GridsToModelRooms, BadNumberFailsOnlyItsRow) {
    Room(1, {"K1", "4", "4", "3", "nee", "2", "brandruimte", "60", "0", "", ""});
    Room(2, {"K2", "4", "4", "3", "nee", "laag", "brandruimte", "60", "0", "", ""});
    Room(3, {"K3", "4", "4", "3", "nee", "5", "brandruimte", "60", "0", "", ""});
    GridsToModel();
    ASSERT_EQ(nrbrandruimten, 3);
    EXPECT_TRUE(ernstfout);
    const std::string msg = "Verkeerd getal ingevuld gegevens van brandruimte K2";
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{msg}));
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, msg);
    EXPECT_EQ(fouten[1].brandruimte, 2);
    // Read before the failing "Nivo" cell: sizes, name and facade list; not read: level and kind.
    EXPECT_EQ(brandruimtes[2].naam, "K2");
    EXPECT_NEAR(brandruimtes[2].bH, 3.0, kTolGridstomodelRooms);
    EXPECT_EQ(brandruimtes[2].soort, "");
    EXPECT_NEAR(brandruimtes[3].nivo, 5.0, kTolGridstomodelRooms);
}

// The counts of voids, winter gardens and combined fires are rebuilt by the geometry code for a compartment whose
// row changed and that is marked changed; a hidden compartment is not marked by an edit.
TEST_F(GridsToModelRooms, ChangedRowResetsTheGeometryCounts) {
    struct Case {
        const char* what;
        bool edit, hidden, markedBefore;
        bool changed, reset; // after the conversion
    };
    const Case cases[] = {
        {"row unchanged", false, false, false, false, false},
        {"row unchanged, marked before", false, false, true, true, false},
        {"row edited", true, false, false, true, true},
        {"hidden row edited", true, true, false, false, false},
        {"hidden row edited, marked before", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        Room(1, {"K", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        GridsToModel();
        Tbrandruimte& k = brandruimtes[1];
        k.changed = c.markedBefore;
        k.onzichtbaar = c.hidden;
        k.nrVides = 2;
        k.nrWintertuinen = 1;
        k.nrCombiBranden = 3;
        if (c.edit) Rooms().setCell(2, 1, "5");
        GridsToModel();
        EXPECT_EQ(k.changed, c.changed);
        EXPECT_EQ(k.nrVides, c.reset ? 0 : 2);
        EXPECT_EQ(k.nrWintertuinen, c.reset ? 0 : 1);
        EXPECT_EQ(k.nrCombiBranden, c.reset ? 0 : 3);
        EXPECT_NEAR(k.bb, c.edit ? 5.0 : 4.0, kTolGridstomodelRooms);
        TearDown();
    }
}

TEST_F(GridsToModelRooms, EmptyGridKeepsOnlyThePlaceholder) {
    Room(1, {"K", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    GridsToModel();
    ASSERT_EQ(nrbrandruimten, 1);
    brandruimtes[0].awh = 5.0;
    Rooms().clearRow(1);
    GridsToModel();
    EXPECT_EQ(nrbrandruimten, 0);
    EXPECT_EQ(brandruimtes.size(), 1u);
    EXPECT_EQ(brandruimtes[0].awh, 0.0);
}

// An unknown facade in a ring is reported, and every later step of the conversion still runs.
TEST_F(GridsToModelRooms, UnknownFacadeInRingStillConvertsTheModel) {
    SquareRoom(1, 1, 1, "K");
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K9 K4"});
    Facade(5, {"R1", "20", "0", "22", "0", "3", "90", "0", ""});
    Facade(6, {"R2", "22", "0", "22", "2", "3", "90", "0", ""});
    Facade(7, {"R3", "22", "2", "20", "2", "3", "90", "0", ""});
    Facade(8, {"R4", "20", "2", "20", "0", "3", "90", "0", ""});
    Room(2, {"D", "2", "2", "3", "nee", "0", "dakopening", "0", "0", "", "R1 R2 R3 R4"});
    Opening(2, {"DO", "0", "0", "0", "0", "", "D", "K", "", ""});
    nrfiguren = 1;
    figuren[1].gevelnaam = "K2";
    nrnieuweopeningen = 1;
    GridsToModel();

    const std::string msg = "Gevel K9 in de aan brandruimte K gekoppelde gevel bestaat niet ..";
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_FALSE(ernstfout);
    EXPECT_EQ(ErrorLines().at(0), msg);
    EXPECT_TRUE(HasErrorEntry(msg));
    EXPECT_EQ(fouten[1].brandruimte, 1);
    const Tbrandruimte& k = brandruimtes[1];
    ASSERT_EQ(k.nrblokgevels, 4);
    EXPECT_EQ(k.blokgevels[3], 0);
    EXPECT_EQ(k.blokgevels[4], 4);

    // Openings, selection list, link pass with the roof opening, underlay, error window: all done.
    ASSERT_EQ(nropeningen, 2);
    EXPECT_EQ(openingen[1].g_index, 1);
    EXPECT_EQ(openingen[1].b_index, 1);
    EXPECT_EQ(visualform->ListBox1.items(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(openingen[2].DakopeningB_index, 2);
    EXPECT_TRUE(openingen[2].dakopening);
    EXPECT_EQ(openingen[2].AantalGevels, 4);
    EXPECT_NEAR(openingen[2].dakoppervlak, 4.0, 0.01); // 2 x 2 m, corners drawn in by a small margin
    EXPECT_EQ(figuren[1].gevelIndex, 2);
    EXPECT_TRUE(openingen[1].schilderen);
    EXPECT_TRUE(foutform->visible());
}

} // namespace
} // namespace qvtest
