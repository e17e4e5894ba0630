// Sorting the model tables through the grids: facades, compartments, openings and scenarios, the exchange sort's
// order of equal keys, and the check of compartments that are both a sub-compartment and a combined one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/sorteren.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;
using qvtest::Cells;

class Sorting : public qvtest::GridsTest {
protected:
    // Returns the texts of one column from row van up to and including row tot; the result is
    // empty when tot is smaller than van.
    std::vector<std::string> Kolom(const ui::StringGrid& g, int col, int van, int tot) {
        std::vector<std::string> r;
        for (int i = van; i <= tot; ++i)
            r.push_back(g.cell(col, i));
        return r;
    }
    // Writes x in two columns of the facade row. Column 2 then works as a tag that tells facades
    // with the same name apart after sorting.
    void Gevel(int rij, const std::string& naam, const std::string& x) {
        Facade(rij, {naam, x, "0", x, "5", "3", "90", "0"});
    }
};

TEST_F(Sorting, FacadesByExactCaseAndEqualKeysMayChangePlaces) {
    // Fixes the decimal point for this test, so that the number texts do not depend on the
    // regional settings.
    os::ScopedDecimalSeparator punt('.');
    Gevel(1, "b", "1");
    Gevel(2, "B", "2");
    Gevel(3, "A", "3");
    inputform->sorteergevel.click();
    // Capitals come before small letters, so B precedes b; a comparison without case would treat
    // these two as equal.
    EXPECT_EQ(Kolom(Facades(), 1, 1, 3), (std::vector<std::string>{"A", "B", "b"}));

    Gevel(1, "b", "1");
    Gevel(2, "b", "2");
    Gevel(3, "a", "3");
    // Taken after the first sort, so that only the step of the second one is counted.
    const int stap = undopositie;
    inputform->gevelsort.click();
    EXPECT_EQ(Kolom(Facades(), 1, 1, 3), (std::vector<std::string>{"a", "b", "b"}));
    // The a from row 3 changes places with the b from row 1, which ends up below the other b. A
    // stable sort would give 1.000 before 2.000. The numbers come back with three decimals.
    EXPECT_EQ(Kolom(Facades(), 2, 1, 3), (std::vector<std::string>{"3.000", "2.000", "1.000"}));
    // The undo position runs from 1 to 100 and then starts again: 99 is followed by 100, and 100
    // by 1.
    EXPECT_EQ(undopositie, stap % 100 + 1);
}

TEST_F(Sorting, CompartmentsByName) {
    // Both menu items must give the same order. The rows are written again in each round,
    // otherwise the second item would start from a sorted table.
    for (auto* item : {&inputform->Brandruimtensorteren1, &inputform->Sorteerbrandruimten1}) {
        Room(1, {"K2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        Room(2, {"K10", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        Room(3, {"C", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        item->click();
        // Names are compared as text, character by character, so K10 comes before K2.
        EXPECT_EQ(Kolom(Rooms(), 1, 1, 3), (std::vector<std::string>{"C", "K10", "K2"}));
    }
}

TEST_F(Sorting, OpeningsByFacadeLevelCompartmentAndPosition) {
    os::ScopedDecimalSeparator punt('.');
    SquareRoom(1, 1, 1, "K");
    Room(2, {"L", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
    Opening(1, {"hoog", "1", "0.5", "1", "1", "nee", "K1", "L", "", ""});
    Opening(2, {"rechts", "6", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(3, {"links", "2", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(4, {"andere", "1", "0.5", "1", "1", "nee", "K2", "K", "", ""});
    // SorteerOpeningen is checked on the model's array, so the grid rows have to be converted
    // first.
    GridsToModel();
    SorteerOpeningen();
    std::vector<std::string> namen;
    for (int i = 1; i <= nropeningen; ++i)
        namen.push_back(openingen[static_cast<size_t>(i)].name);
    // Facade K2 comes last. On K1 the openings of K precede the one of L, although hoog has the
    // smallest position; within K position 2 comes before 6.
    EXPECT_EQ(namen, (std::vector<std::string>{"links", "rechts", "hoog", "andere"}));
}

TEST_F(Sorting, ScenariosByResultLargestFirstAndByName) {
    os::ScopedDecimalSeparator punt('.');
    // Row 2 is left empty on purpose, to show where a row without a result ends up.
    Scenario(1, {"s1", "B", "o1", "Linksboven", "1", "", "-5", "180", "", "3.2", "c"});
    Scenario(3, {"s2", "A", "o1", "Linksboven", "1", "", "-5", "180", "", "15.6", "a"});
    Scenario(4, {"s3", "A", "o0", "Linksboven", "1", "", "-5", "180", "", "0", "b"});
    Form1->Sorteerresultaat1.click();
    // The cells keep their text as written.
    EXPECT_EQ(Kolom(Scenarios(), 9, 1, 4), (std::vector<std::string>{"15.6", "3.2", "0", ""}));
    EXPECT_EQ(Kolom(Scenarios(), 5, 1, 3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Kolom(Scenarios(), 6, 1, 3), (std::vector<std::string>{"-5", "-5", "-5"}));
    EXPECT_EQ(Kolom(Scenarios(), 0, 1, 3), (std::vector<std::string>{"s2", "s1", "s3"}));
    Form1->Sorteerscenarios1.click();
    // By compartment first, then by opening: s3 has A and o0, s2 has A and o1, s1 has B.
    EXPECT_EQ(Kolom(Scenarios(), 0, 1, 3), (std::vector<std::string>{"s3", "s2", "s1"}));
    Form1->sorteercommentaar.click();
    EXPECT_EQ(Kolom(Scenarios(), 0, 1, 3), (std::vector<std::string>{"s2", "s3", "s1"}));
    EXPECT_FALSE(Form1->busylabel.visible());
}

TEST_F(Sorting, SubCompartmentThatIsAlsoCombinedIsAnInputError) {
    // The conversion comes before the manual entries below, which it would otherwise overwrite.
    GridsToModel();
    // Compartments are numbered from 1, so two of them need three elements.
    brandruimtes.resize(3);
    nrbrandruimten = 2;
    brandruimtes[1].naam = "K#1";
    brandruimtes[1].alias = "K1 + K2";
    // Deliberately different from the array index 1, so that the check on fouten below shows the
    // grid row is reported.
    brandruimtes[1].gridindex = 4;
    // Only a sub-compartment, without an alias, so it may not add a second error line.
    brandruimtes[2].naam = "L#1";
    ernstfout = false;
    inputform->sam_sub.click();
    const std::string regel = "Brandruimte  K#1 is zowel subcompartiment (door \"#\" in naam) als een samengevoegd "
                              "compartiment (kolom \"samen\"), dit is niet toegestaan";
    EXPECT_EQ(qvtest::ErrorLines(), (std::vector<std::string>{regel}));
    EXPECT_TRUE(qvtest::HasErrorEntry(regel));
    EXPECT_EQ(fouten[1].brandruimte, 4);
    EXPECT_TRUE(ernstfout);
}

} // namespace
