// Tests of the look-ups by name: facades, underlay figures, ring positions, grid rows and free derived names.
#include "grids_fixture.h"
#include "model/modelservices.h"
#include "model/naamzoeken.h"

namespace qvtest {
namespace {

using namespace qv;

// Looks names up in the record tables and in a grid, and derives free names from what the grid
// holds. The table look-ups return an index from 1, with 0 for not found, while the grid look-up
// returns a row, with -1 for not found. Where a name occurs twice, the first one counts.
class NameLookups : public GridsTest {};

TEST_F(NameLookups, FacadesIgnoreTheCaseOfAToZOnly) {
    Facade(1, {"Gevel1", "0", "0", "1", "0", "3", "90", "0", ""});
    Facade(2, {"wand\xC3\xA9", "0", "0", "1", "0", "3", "90", "0", ""});
    Facade(3, {"gevel1", "0", "0", "1", "0", "3", "90", "0", ""});
    GridsToModel();
    ASSERT_EQ(nrgevels, 3);
    // Bytes outside A to Z must match exactly, so the name ending in 89 does not find the one
    // ending in A9. GEVEL1 fits facades 1 and 3 and gives 1.
    const struct {
        const char* naam;
        int index;
    } cases[] = {{"GEVEL1", 1}, {"gevel1", 1}, {"WAND\xC3\xA9", 2}, {"WAND\xC3\x89", 0}, {"Gevel", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoekGevel(c.naam), c.index) << c.naam;
}

TEST_F(NameLookups, FiguresAndRingPositions) {
    figuren.assign(4, Tfiguur3D{});
    nrfiguren = 3;
    figuren[1].naam = "kaart";
    figuren[2].naam = "Plan";
    figuren[3].naam = "Plan";
    EXPECT_EQ(ZoekFiguur3D("Plan"), 2);
    EXPECT_EQ(ZoekFiguur3D("plan"), 0);
    EXPECT_EQ(ZoekFiguur3D("kaart"), 1);
    EXPECT_EQ(ZoekFiguur3D("x"), 0);

    brandruimtes.assign(2, Tbrandruimte{});
    nrbrandruimten = 1;
    // Element 0 is unused and the first facade comes back at the end of the ring, so facade 4
    // stands at 1 and 3 and gives 1.
    brandruimtes[1].blokgevels = {0, 4, 7, 4};
    brandruimtes[1].nrblokgevels = 3;
    EXPECT_EQ(PositieBlokgevel(1, 4), 1);
    EXPECT_EQ(PositieBlokgevel(1, 7), 2);
    EXPECT_EQ(PositieBlokgevel(1, 5), 0);
}

TEST_F(NameLookups, GridRowsAndFreeNames) {
    ui::StringGrid& g = Facades();
    EXPECT_EQ(g.cell(1, 0), "Naam");
    EXPECT_EQ(ZoekRijInGrid("Naam", g), -1); // the head row is never looked at
    SetRow(g, 1, {"Noord_1"});
    SetRow(g, 2, {"Noord_2"});
    SetRow(g, 3, {"blok_a_2"});
    SetRow(g, 4, {"G_1x"});
    SetRow(g, 5, {"Noord_2"});
    EXPECT_EQ(ZoekRijInGrid("Noord_2", g), 2);
    EXPECT_EQ(ZoekRijInGrid("noord_2", g), 2); // a name in another case is that name

    // A number after the last separator is dropped, then numbers are tried from 1: blok_a_2
    // becomes blok_a, and blok_a_1 is free. G_1x does not block G_1.
    const struct {
        const char* naam;
        const char* scheiding;
        const char* nieuw;
    } cases[] = {
        {"Noord", "_", "Noord_3"}, {"Noord_1", "_", "Noord_3"}, {"blok_a_2", "_", "blok_a_1"}, {"G_7", "_", "G_1"},
        {"Zuid", "_", "Zuid_1"},   {"Noord", "-", "Noord-1"},   {"NOORD", "_", "NOORD_3"},
    };
    for (const auto& c : cases) {
        std::string nieuw;
        VrijeNaamInGrid(c.naam, c.scheiding, g, nieuw);
        EXPECT_EQ(nieuw, c.nieuw) << c.naam;
    }
}

} // namespace
} // namespace qvtest
