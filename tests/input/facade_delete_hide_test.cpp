// Tests of deleting facades with their openings, roof openings and scenarios, the angle report of two facades and
// the pairwise joins.
#include "facade_ops_fixture.h"
#include "input/gevelverwijderen.h"
#include "model/gridtoscenarios.h"
#include "model/metingen.h"

namespace qvtest {
namespace {

using namespace qv;

// Each test types facades, compartments, openings and scenarios as text into the grids, makes a
// GevelKlik for the named facades and calls one facade operation on it directly. The outcome is
// read from the return value, the grid cells, the last message and the click's wijziging, which
// stays empty when nothing was changed. Rows are typed before the click is made, and scenarios are
// read from their grid only after that. A deletion clears rows in place, so the expectations for
// the remaining rows use their original row numbers.
class FacadeDeleteHide : public FacadeOps {
protected:
    // naam, brandruimte, opening, positie, then the version.
    void Scen(int row, const std::string& naam, const std::string& opening) {
        // The compartment is K in each row, even for a scenario on an opening of another
        // compartment, so it is the opening name that ties a scenario to a deletion.
        Scenario(row, {naam, "K", opening, "Middenmidden", "", "", "", "", "NEN6068_2020"});
    }
    GevelKlik KlikMetScenarios(const std::vector<std::string>& namen) {
        GevelKlik k = Klik(namen);
        GridToScenarios();
        return k;
    }
    // Column 0 is skipped by default. Scenario rows are checked from 0, because their name stands
    // there.
    bool Empty(const ui::StringGrid& g, int row, int from = 1) {
        for (int c = from; c < g.colCount(); ++c)
            if (!g.cell(c, row).empty()) return false;
        return true;
    }
};

// G with O1 and O2, a scenario on O1 and a ring "G H".
TEST_F(FacadeDeleteHide, FacadeWithOpeningsScenarioAndRing) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    Facade(2, Wall("H", "10", "0", "10", "10"));
    Room(1, Ring("K", "G H"));
    Opening(1, Hole("O1", "1", "G"));
    Opening(2, Hole("O2", "5", "G"));
    Opening(3, Hole("O3", "1", "H"));
    Scen(1, "s1", "O1");
    Scen(2, "s3", "O3");
    GevelKlik k = KlikMetScenarios({"G"});
    ASSERT_EQ(nrscenarios, 2);
    ASSERT_TRUE(GevelsVerwijderen(k));
    EXPECT_TRUE(Empty(Facades(), 1));
    EXPECT_EQ(Facades().cell(1, 2), "H");
    EXPECT_TRUE(Empty(Openings(), 1));
    EXPECT_TRUE(Empty(Openings(), 2));
    EXPECT_EQ(Openings().cell(1, 3), "O3");
    // The ring text "G H" loses the name together with its separator, leaving "H" without a
    // leading space.
    EXPECT_EQ(Rooms().cell(11, 1), "H");
    EXPECT_EQ(brandruimtes[1].bloknaam, "H");
    EXPECT_TRUE(Empty(Scenarios(), 1, 0));
    EXPECT_EQ(Scenarios().cell(0, 2), "s3");
    EXPECT_EQ(k.wijziging, "gevel+brand+opening");
    EXPECT_FALSE(selectieactief);
    EXPECT_EQ(Messages(), 0);
}

// A facade in the ring of a roof-opening compartment D takes D's roof openings and their scenarios along.
TEST_F(FacadeDeleteHide, RoofOpeningCompartmentFacade) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    Facade(2, Wall("H", "10", "0", "10", "10"));
    Room(1, Ring("K", "H"));
    Room(2, Ring("D", "G", "0", "dakopening"));
    // A roof opening names its compartment, D, where a wall opening names its facade.
    Opening(1, Hole("R1", "1", "D"));
    Opening(2, Hole("O3", "1", "H"));
    Scen(1, "s1", "R1");
    Scen(2, "s3", "O3");
    GevelKlik k = KlikMetScenarios({"G"});
    // R1 carries D and not G, so a search for openings by the deleted facade's name would miss it;
    // the link runs through D's ring.
    ASSERT_EQ(openingen[1].g_name, "D");
    ASSERT_TRUE(GevelsVerwijderen(k));
    EXPECT_TRUE(Empty(Facades(), 1));
    EXPECT_TRUE(Empty(Openings(), 1));
    EXPECT_EQ(Openings().cell(1, 2), "O3");
    EXPECT_EQ(Rooms().cell(11, 2), "");
    EXPECT_EQ(Rooms().cell(11, 1), "H");
    EXPECT_TRUE(Empty(Scenarios(), 1, 0));
    EXPECT_EQ(Scenarios().cell(0, 2), "s3");
}

// Whole words only: deleting G1 leaves G10 alone and takes both listings of G1.
TEST_F(FacadeDeleteHide, G1BesideG10) {
    Facade(1, Wall("G1", "0", "0", "10", "0"));
    Facade(2, Wall("G10", "10", "0", "10", "10"));
    // XG1 is no facade here; it stays in the ring to show that a name merely ending in G1 is no
    // match either.
    Room(1, Ring("K", "G10 G1 G1 XG1"));
    Room(2, Ring("L", "G10"));
    Opening(1, Hole("O10", "1", "G10"));
    GevelKlik k = Klik({"G1"});
    ASSERT_TRUE(GevelsVerwijderen(k));
    EXPECT_EQ(Rooms().cell(11, 1), "G10 XG1");
    EXPECT_EQ(Rooms().cell(11, 2), "G10");
    EXPECT_EQ(Facades().cell(1, 2), "G10");
    EXPECT_EQ(Openings().cell(1, 1), "O10");
}

// An empty scenario-grid row above: the deleted scenario's own row is cleared, not the row numbered like it.
TEST_F(FacadeDeleteHide, EmptyScenarioRowAbove) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    Facade(2, Wall("H", "10", "0", "10", "10"));
    Room(1, Ring("K", "G H"));
    Opening(1, Hole("O1", "1", "G"));
    Opening(2, Hole("O3", "1", "H"));
    // Row 1 stays empty, so s1 becomes scenario 1 while its text is in row 2. Clearing by scenario
    // number would hit row 1 and leave s1 standing.
    Scen(2, "s1", "O1");
    Scen(3, "s3", "O3");
    GevelKlik k = KlikMetScenarios({"G"});
    ASSERT_EQ(nrscenarios, 2);
    ASSERT_EQ(scenarios[1].gridindex, 2);
    ASSERT_TRUE(GevelsVerwijderen(k));
    EXPECT_TRUE(Empty(Scenarios(), 1, 0));
    EXPECT_TRUE(Empty(Scenarios(), 2, 0));
    EXPECT_EQ(Scenarios().cell(0, 3), "s3");
    EXPECT_EQ(Scenarios().cell(2, 3), "O3");
}

TEST_F(FacadeDeleteHide, NoFacadeSelected) {
    Facade(1, Wall("G", "0", "0", "10", "0"));
    GevelKlik k = Klik({});
    EXPECT_FALSE(GevelsVerwijderen(k));
    EXPECT_EQ(LastMessage(), "selecteer een of meer gevels voor deze bewerking");
    EXPECT_EQ(Facades().cell(1, 1), "G");
    // Only one facade was typed, so index 2 points at none; the join must refuse it just as the
    // deletion refuses an empty selection.
    k.selectie = {2};
    EXPECT_FALSE(AansluitenXY(k));
    EXPECT_TRUE(k.wijziging.empty());
}

TEST_F(FacadeDeleteHide, AngleReportOfTwoFacades) {
    Facade(1, Wall("A", "0", "0", "10", "0"));
    Facade(2, Wall("B", "12", "-2", "12", "5"));
    Facade(3, Wall("C", "0", "5", "0", "9"));
    GevelKlik drie = Klik({"A", "B", "C"});
    EXPECT_FALSE(BerekenSnijpunten(drie));
    EXPECT_TRUE(drie.sluiten);
    EXPECT_EQ(LastMessage(), "Selecteer de 2 gevels waarvan de snijpunten bepaald moeten worden ..");

    GevelKlik twee = Klik({"A", "B"});
    ASSERT_TRUE(BerekenSnijpunten(twee));
    EXPECT_EQ(LastMessage(), RapporteerHoekGevels(1, 2));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(LastMessage().empty());
    EXPECT_TRUE(twee.wijziging.empty());
}

// A, B, C in that order: A joined with B, then B with C.
TEST_F(FacadeDeleteHide, PairwiseJoins) {
    Facade(1, Wall("A", "0", "0", "10", "0"));
    Facade(2, Wall("B", "10.3", "0.3", "10.3", "5"));
    Facade(3, Wall("C", "10", "5.2", "0", "5.2"));
    GevelKlik k = Klik({"A", "B", "C"});
    ASSERT_TRUE(AansluitenXY(k));
    // The later facade gives way: B's start (10.3, 0.3) moves to A's end (10, 0), then C's start
    // (10, 5.2) moves to B's end (10.3, 5). The far ends stay.
    EXPECT_EQ(Row(Facades(), 2, 1, 5), (Cells{"B", "10.000", "0.000", "10.300", "5.000"}));
    EXPECT_EQ(Row(Facades(), 3, 1, 5), (Cells{"C", "10.300", "5.000", "0.000", "5.200"}));
    EXPECT_EQ(k.wijziging, "gevel opening");

    // googletest runs SetUp once per test, so each further case calls it again before typing its
    // own rows.
    SetUp();
    Facade(1, Wall("A", "0", "0", "10", "0"));
    Facade(2, Wall("B", "10.3", "0.3", "10.3", "5"));
    GevelKlik s = Klik({"A", "B"});
    ASSERT_TRUE(AansluitenEvenwijdig(s));
    // Here both walls keep their direction and meet where their lines cross, at (10.3, 0): A is
    // lengthened from 10 to 10.3 and B starts at 0 instead of 0.3.
    EXPECT_EQ(Row(Facades(), 1, 1, 5), (Cells{"A", "0.000", "0.000", "10.300", "0.000"}));
    EXPECT_EQ(Row(Facades(), 2, 1, 5), (Cells{"B", "10.300", "0.000", "10.300", "5.000"}));

    SetUp();
    Facade(1, Wall("A", "0", "0", "10", "0"));
    GevelKlik een = Klik({"A"});
    const auto f = All(Facades());
    // A single facade has no partner to join, yet this counts as success: true is returned, with
    // the grid and wijziging untouched.
    ASSERT_TRUE(AansluitenXY(een));
    EXPECT_EQ(All(Facades()), f);
    EXPECT_TRUE(een.wijziging.empty());
}

} // namespace
} // namespace qvtest
