// Tests of the writers of one record into a grid row, the new facade rows of the drawing tools, the record field
// copies and the word lists.
#include "grids_fixture.h"
#include "model/modeltogrids.h"
#include "model/rijschrijvers.h"
#include "platform/os/numformat.h"

namespace qvtest {
namespace {

using namespace qv;

// Skips column 0, which holds the record number, and reads up to the grid's own column count, so
// comparing the result with a literal list checks the number of columns too.
Cells RowRecordRowWriters(const ui::StringGrid& g, int r) {
    Cells v;
    for (int c = 1; c < g.colCount(); ++c)
        v.push_back(g.cell(c, r));
    return v;
}

class RecordRowWriters : public GridsTest {
protected:
    // Record tables are used from index 1, so the vector needs nrgevels + 2 elements: the first
    // call sizes it to 2 and fills index 1. The resize may move the table, so a reference from an
    // earlier call must not be used after the next one.
    static Tgevel& AddGevel(const std::string& naam) {
        gevels.resize(static_cast<size_t>(nrgevels) + 2);
        Tgevel& g = gevels[static_cast<size_t>(++nrgevels)];
        g.name = naam;
        return g;
    }
};

TEST_F(RecordRowWriters, FacadeRowUsesTheUsersSeparatorAndKeepsTheWallText) {
    os::ScopedDecimalSeparator comma(',');
    Facades().setRowCount(4);
    Facades().setCell(0, 2, "7");
    Tgevel& g = AddGevel("G1");
    // The third coordinate reaches the grid with its sign turned: Z = -2 is written as 2,000 and Z
    // = 0.25 as -0,250.
    g.a = {1.5, 0, -2};
    g.b = {11, 0, 0.25};
    g.hoogte = 3;
    // The angle column holds 90 minus alfa in degrees: pi/6 is 30 degrees, so 60,000 is written.
    g.alfa = std::numbers::pi / 6;
    g.omhoog = -0.5;
    // Looks like a number but is text, so its point must survive while the numeric columns get a
    // comma.
    g.bloknaam = "0.25";
    // Record 1 goes to row 2; the record index and the grid row need not be equal.
    GevelRijSchrijven(1, 2);
    EXPECT_EQ(RowRecordRowWriters(Facades(), 2),
              (Cells{"G1", "1,500", "2,000", "11,000", "-0,250", "3,000", "60,000", "-0,500", "0.25"}));
    EXPECT_EQ(Facades().cell(0, 2), "7"); // the record number column is not the writer's
}

TEST_F(RecordRowWriters, RoomRowCompositionAndAlias) {
    Rooms().setRowCount(5);
    brandruimtes.assign(5, Tbrandruimte{});
    nrbrandruimten = 3;
    const struct {
        const char* samenstelling;
        const char* alias;
        const char* cel;
    } cases[] = {{"  ", "X", "X"}, {" A + B ", "X", "A + B : X"}, {"A + B", "", "A + B :"}};
    for (int i = 1; i <= 3; ++i) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        b.naam = "B" + std::to_string(i);
        b.samenstelling = cases[i - 1].samenstelling;
        b.alias = cases[i - 1].alias;
        // The height column is the sum of bH and plafond, 2.6 + 0.4 = 3.000; plafond also has its
        // own column, 0.400.
        b.bH = 2.6;
        b.plafond = 0.4;
        // Vref is written as a whole number, so 59.5 becomes 60.
        b.Vref = 59.5;
        b.bloknaam = "G1 G2";
        BrandruimteRijSchrijven(i, i);
        EXPECT_EQ(Rooms().cell(10, i), cases[i - 1].cel) << i;
    }
    EXPECT_EQ(RowRecordRowWriters(Rooms(), 1),
              (Cells{"B1", "0.000", "0.000", "3.000", "nee", "0.000", "", "60", "0.400", "X", "G1 G2"}));
}

TEST_F(RecordRowWriters, OpeningRowFromNumbers) {
    Openings().setRowCount(5);
    AddGevel("G1");
    openingen.assign(5, TOpening{});
    nropeningen = 3;
    for (int i = 1; i <= 3; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        o.name = "O" + std::to_string(i);
        o.rechts = 1;
        o.breed = 2;
        o.gridhoogte = 1.5;
        o.g_name = "G1";
        o.g_index = 1;
        o.b_name = "K";
    }
    // Semi-opening, right-hand flag and resistance share column 9: together they give Sr30.000, a
    // semi-opening without resistance gives S0, and neither gives 0.
    openingen[1].brandwerend = 30;
    openingen[1].rechtsbrandwerend = true;
    openingen[1].semiopening = true;
    openingen[2].semiopening = true;
    // Column 10 serves both overstek and balkon, told apart by sign: overstek 0.6 is written as
    // -0.600, balkon 1.2 as 1.200, and 0 when neither is set.
    openingen[2].overstek = 0.6;
    openingen[2].doorlopend = true;
    openingen[3].balkon = 1.2;
    openingen[3].dakopening = true;
    // g_index still points at G1, so DAK in column 7 shows that the name is taken from g_name and
    // not looked up through the index.
    openingen[3].g_name = "DAK";
    for (int i = 1; i <= 3; ++i)
        OpeningRijSchrijven(i, i);
    EXPECT_EQ(RowRecordRowWriters(Openings(), 1),
              (Cells{"O1", "1.000", "0.000", "2.000", "1.500", "nee", "G1", "K", "Sr30.000", "0"}));
    EXPECT_EQ(Openings().cell(9, 2), "S0");
    EXPECT_EQ(Openings().cell(10, 2), "-0.600");
    EXPECT_EQ(Openings().cell(6, 2), "ja");
    EXPECT_EQ(RowRecordRowWriters(Openings(), 3),
              (Cells{"O3", "1.000", "0.000", "2.000", "1.500", "dakopening", "DAK", "K", "0", "1.200"}));
}

// A model read from the grids comes back through the row writers exactly as the whole-table writers give it: one
// text per column, with the user's separator.
TEST_F(RecordRowWriters, RowWritersAndTableWritersAgree) {
    os::ScopedDecimalSeparator comma(',');
    Facade(1, {"G1", "0", "0", "10", "0", "6", "80", "0,5", "0.25"});
    Room(1, {"K", "10", "8", "3", "ja", "0", "brandruimte", "60", "0,3", "", "G1"});
    // The last two columns keep the text that was read instead of being formatted from numbers:
    // r#30 only gets a capital and -0,4 does not become -0,400.
    Opening(1, {"O1", "2", "0,5", "2", "1,5", "nee", "G1", "K", "r#30", "-0,4"});
    Opening(2, {"O2", "5", "0,5", "1", "1", "ja", "G1", "K", "s", ""});
    GridsToModel();
    ASSERT_EQ(nropeningen, 2);
    ui::StringGrid& o = Openings();
    ui::StringGrid& f = Facades();
    ui::StringGrid& k = Rooms();
    OpeningRijSchrijven(1, 1);
    OpeningRijSchrijven(2, 2);
    GevelRijSchrijven(1, 1);
    BrandruimteRijSchrijven(1, 1);
    // These copies must be taken before the whole-table writers run, because those write to the
    // same rows and the comparison would otherwise be of a row with itself.
    const Cells o1 = RowRecordRowWriters(o, 1), o2 = RowRecordRowWriters(o, 2), f1 = RowRecordRowWriters(f, 1),
                k1 = RowRecordRowWriters(k, 1);
    EXPECT_EQ(o1, (Cells{"O1", "2,000", "0,500", "2,000", "1,500", "nee", "G1", "K", "R#30", "-0,4"}));
    EXPECT_EQ(f1, (Cells{"G1", "0,000", "0,000", "10,000", "0,000", "6,000", "80,000", "0,500", "0.25"}));
    OpeningsToGrid();
    FacadesToGrid();
    RoomsToGrid();
    EXPECT_EQ(RowRecordRowWriters(o, 1), o1);
    EXPECT_EQ(RowRecordRowWriters(o, 2), o2);
    EXPECT_EQ(RowRecordRowWriters(f, 1), f1);
    EXPECT_EQ(RowRecordRowWriters(k, 1), k1);
}

TEST_F(RecordRowWriters, NewFacadeRowsOfTheDrawingTools) {
    Facade(1, {"A", "0", "0", "1", "0", "3", "90", "0", ""});
    Facade(2, {"tg_3", "0", "0", "1", "0", "3", "90", "0", ""});
    GridsToModel();
    ASSERT_EQ(nrgevels, 2);
    const int rows = Facades().rowCount();
    // The arguments are the two end points, the height and the value for column 8. A wall of 4 cm
    // is refused and leaves the row count and the free row 3 untouched.
    EXPECT_FALSE(GevelRijToevoegen(0, 0, 0.04, 0, 2, 0));
    EXPECT_EQ(Facades().rowCount(), rows);
    EXPECT_EQ(Facades().cell(1, 3), "");

    EXPECT_TRUE(GevelRijToevoegen(0, 2, 0.05, 2, 2.5, 0.75)); // 5 cm
    // Numbering starts at nrgevels + 1 = 3, but tg_3 is already a facade, so the name becomes
    // tg_4.
    EXPECT_EQ(RowRecordRowWriters(Facades(), 3),
              (Cells{"tg_4", "0.000", "2.000", "0.050", "2.000", "2.500", "90", "0.750", ""}));

    visualform->Enkel_blok.setText("blok");
    Facades().setRowCount(4); // the last row is used: the grid gets one more
    EXPECT_TRUE(GevelRijToevoegen(0, 0, 5, 0, 3, 0));
    EXPECT_EQ(Facades().rowCount(), 5);
    // The grids were not converted in between, so tg_4 in row 3 is not a facade record yet and the
    // number is used again; the block text after the tilde keeps the two names apart.
    EXPECT_EQ(Facades().cell(1, 4), "tg_4~blok"); // nrgevels + 1 = 3 is a facade

    // Row 2 is the last one left alone: rows 3 and 4 get height 4 and 1.25 in column 8, while row
    // 2 keeps its typed 3.
    GevelRijenHoogteZetten(2, 4, 1.25);
    for (int r : {3, 4})
        EXPECT_EQ((Cells{Facades().cell(6, r), Facades().cell(8, r)}), (Cells{"4.000", "1.250"})) << r;
    EXPECT_EQ(Facades().cell(6, 2), "3");
}

TEST_F(RecordRowWriters, RecordCopiesTakeTheEditableFields) {
    Tbrandruimte bron;
    bron.naam = "B1";
    bron.alias = "X";
    bron.samenstelling = "A + B";
    bron.bloknaam = "G1 G2";
    bron.nivo = 3;
    bron.Vref = 60;
    bron.blokgevels = {0, 1, 2};
    bron.opp = 99;
    Tbrandruimte doel;
    BrandruimteGegevensKopieren(doel, bron);
    EXPECT_EQ((Cells{doel.naam, doel.alias, doel.samenstelling, doel.bloknaam}), (Cells{"B1", "X", "A + B", "G1 G2"}));
    EXPECT_EQ(doel.nivo, 3);
    EXPECT_EQ(doel.Vref, 60);
    // The source list has three elements and the copy four, so callers cannot take the size of the
    // copied list as that of the source.
    EXPECT_EQ(doel.blokgevels.size(), 4u);
    // The source has 99 here; opp is not among the copied fields and the target keeps its own 0.
    EXPECT_EQ(doel.opp, 0);

    TOpening o;
    o.name = "O1";
    o.rechts = 2;
    o.brandwerend = 30;
    o.enkelzijdig = true;
    o.gridbrandwerend = "#30";
    o.MemGridTekst = "rij";
    TOpening kopie;
    // Filled beforehand to show that the copy clears this text, neither keeping 60 nor taking over
    // #30.
    kopie.gridbrandwerend = "60";
    OpeningGegevensKopieren(kopie, o);
    EXPECT_EQ(kopie.name, "O1");
    EXPECT_EQ(kopie.rechts, 2);
    EXPECT_EQ(kopie.brandwerend, 30);
    EXPECT_FALSE(kopie.enkelzijdig);
    EXPECT_EQ(kopie.gridbrandwerend, ""); // its row is written from the numbers
}

TEST_F(RecordRowWriters, WordLists) {
    // Old contents of the output must be replaced, not added to.
    std::string uit = "x";
    WoordvolgordeOmkeren("  g1 g2   g3 ", uit);
    // Each word is written with a blank on both sides, hence the double blanks between words.
    EXPECT_EQ(uit, " g3  g2  g1 ");
    WoordvolgordeOmkeren("   ", uit);
    EXPECT_EQ(uit, "");
    GemeenschappelijkeWoorden("g1 g2 g3", " g3  g1 ", uit);
    // The order follows the first list, not the second, and each word is followed by one blank.
    EXPECT_EQ(uit, "g1 g3 ");
    // Words are compared whole: g10 starts with g1 but is not a match.
    GemeenschappelijkeWoorden("g1 g10", " g1 ", uit);
    EXPECT_EQ(uit, "g1 ");

    const struct {
        const char* lijst;
        const char* woord;
        const char* uit;
    } cases[] = {
        {"G1 G10", "G1", "G10"}, {"G10 G1", "G1", "G10"}, {"G1  H G1 G10", "G1", "H G10"},
        {"G H", "H", "G"},       {"G10", "G1", "G10"},    {"", "G1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WoordVerwijderen(c.lijst, c.woord), c.uit) << c.lijst;
}

} // namespace
} // namespace qvtest
