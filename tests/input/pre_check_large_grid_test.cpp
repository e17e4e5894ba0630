// The pre-check's repeated-name test on an opening grid of the size a large paste leaves: the names compared as
// before (a to z without case; a name with a blank matches blank-separated runs of the names above it), and the finding
// pointing at the opening of that name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/checkreport.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"

namespace {

using namespace qv;
using ::testing::Contains;
using ::testing::Not;

class PreCheckLargeGrid : public qvtest::GridsTest {};

TEST_F(PreCheckLargeGrid, PasteSizedOpeningGridReportsExactlyTheRepeatedNames) {
    constexpr int kN = 20000;
    SquareRoom(1, 1, 1, "K");
    ui::StringGrid& grid = Openings();
    grid.setRowCount(kN + 10);
    const auto rij = [&](int r, const std::string& naam) {
        Opening(r, {naam, "1", "0.5", "1", "1", "nee", "K1", "K"});
    };
    for (int i = 1; i <= kN; ++i)
        rij(i + 1, "P" + std::to_string(i));
    rij(kN + 2, "P7");            // a repeat
    rij(kN + 3, "p7");            // other letter case: a repeat too
    rij(kN + 4, "Q 9");           // a blank: reported as such, its runs count for later names
    rij(kN + 5, "Q");             // a run of the name above
    rij(kN + 6, "P19999 P20000"); // two names above in a row
    rij(kN + 7, "P7 P20000");     // not in a row
    GridsToModel();
    foutform->ListBox1.clear();
    nrfouten = 0;
    inputform->precheck.click();

    const std::vector<std::string> regels = qvtest::ErrorLines();
    const std::string dubbel = " komt meer dan één keer voor. Pas model aan";
    EXPECT_THAT(regels, Contains("Openingnaam P7" + dubbel));
    EXPECT_THAT(regels, Contains("Openingnaam Q" + dubbel));
    EXPECT_THAT(regels, Contains("Openingnaam P19999 P20000" + dubbel));
    EXPECT_THAT(regels, Contains("Openingnaam p7" + dubbel));
    EXPECT_THAT(regels, Not(Contains("Openingnaam P7 P20000" + dubbel)));
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [&](const std::string& r) { return r.find(dubbel) != std::string::npos; }),
              4);
    // The finding of P7 points at the first opening of that name.
    bool gevonden = false;
    for (int i = 1; i <= nrfouten; ++i)
        if (fouten[static_cast<size_t>(i)].tekst == "Openingnaam P7" + dubbel) {
            gevonden = true;
            EXPECT_EQ(fouten[static_cast<size_t>(i)].opening, FindOpeningByName("P7"));
        }
    EXPECT_TRUE(gevonden);
    EXPECT_GT(FindOpeningByName("P7"), 0);
}

} // namespace
