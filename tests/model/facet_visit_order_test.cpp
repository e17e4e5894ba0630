// Tests of the visit-order tables of balcony and overhang flame facets.
#include "model/visitorder.h"

#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using qv::balkonvolgorde;
using qv::overstekvolgorde;

// Positions count from 1, so the element at 0 is skipped and the result holds positions 1 to n of
// row f.
std::vector<int> RowFacetVisitOrder(const qv::TVisitOrderTable& t, int f, int n) {
    return std::vector<int>(t[f].begin() + 1, t[f].begin() + 1 + n);
}

std::vector<int> Natural(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        v[static_cast<size_t>(k)] = k + 1;
    return v;
}

// Sorting a row and comparing it with 1 to n finds missing, repeated and out-of-range facets in
// one go. The separate search for f only gives a clearer message. The tables must have at least 26
// rows and columns, since indices 0 to 25 are read.
void ExpectPermutations(const qv::TVisitOrderTable& t, int n) {
    for (int f = 1; f <= n; ++f) {
        std::vector<int> r = RowFacetVisitOrder(t, f, n);
        EXPECT_NE(std::find(r.begin(), r.end(), f), r.end()) << "row " << f << " lacks its own facet";
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, Natural(n)) << "row " << f;
    }
    // Row 0, position 0 and everything beyond n stay unused.
    for (int f = 0; f <= 25; ++f)
        for (int k = 0; k <= 25; ++k)
            if (f == 0 || k == 0 || f > n || k > n) {
                EXPECT_EQ(t[f][k], 0) << f << "," << k;
            }
}

// `init` fills the shared tables for one edition of the rules.
struct Variant {
    const char* name;
    void (*init)();
};

// The tables are global and keep their contents between tests, so each test calls an initialiser
// before it reads them.
class FacetVisitOrder : public ::testing::TestWithParam<Variant> {
protected:
    // Clears earlier messages, so that the count of zero concerns this test alone.
    void SetUp() override { qv::ui::Headless().reset(); }
};

TEST_P(FacetVisitOrder, EveryUsedRowIsAPermutationAndNothingIsReported) {
    GetParam().init();
    ExpectPermutations(balkonvolgorde, 25);
    ExpectPermutations(overstekvolgorde, 21);
    EXPECT_EQ(qv::ui::Headless().messageCount(), 0);
}

TEST_P(FacetVisitOrder, BalconyTableIsTheSameForEveryEdition) {
    GetParam().init();
    EXPECT_EQ(
        RowFacetVisitOrder(balkonvolgorde, 1, 25),
        (std::vector<int>{13, 12, 11, 10, 2, 3, 4, 5, 14, 20, 15, 21, 16, 22, 17, 23, 18, 24, 9, 6, 8, 7, 19, 25, 1}));
    // Rows 2 to 4 simply run from 1 to 25.
    for (int f = 2; f <= 4; ++f)
        EXPECT_EQ(RowFacetVisitOrder(balkonvolgorde, f, 25), Natural(25)) << f;
    EXPECT_EQ(
        RowFacetVisitOrder(balkonvolgorde, 10, 25),
        (std::vector<int>{4, 2, 5, 17, 23, 16, 18, 22, 24, 9, 11, 8, 7, 6, 12, 15, 21, 14, 20, 19, 25, 1, 13, 3, 10}));
    EXPECT_EQ(
        RowFacetVisitOrder(balkonvolgorde, 24, 25),
        (std::vector<int>{9, 5, 6, 7, 8, 25, 18, 23, 22, 21, 10, 11, 12, 13, 4, 3, 2, 1, 14, 15, 16, 17, 19, 24, 20}));
}

// The name of each variant becomes part of the test name, for which GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, FacetVisitOrder,
                         ::testing::Values(Variant{"before2020", qv::InitFacetVisitOrder},
                                           Variant{"from2020", qv::InitFacetVisitOrder2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs both editions in a fixed order, so it calls the initialisers itself. GetParam cannot be
// used here, as a TEST_F has no parameter.
TEST_F(FacetVisitOrder, OverhangOrderBeforeAndFrom2020) {
    qv::InitFacetVisitOrder();
    EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, 4, 21),
              (std::vector<int>{13, 17, 5, 6, 7, 12, 16, 10, 11, 14, 15, 8, 9, 2, 3, 1, 4, 18, 19, 20, 21}));
    for (int f = 18; f <= 21; ++f)
        EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, f, 21), Natural(21)) << f;

    qv::InitFacetVisitOrder2();
    // From 2020 rows 1 to 17 all begin with 2, 3, 4, even rows 2 to 4 themselves, where the
    // facet's own number is among them.
    for (int f = 1; f <= 17; ++f)
        EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, f, 3), (std::vector<int>{2, 3, 4})) << f;
    EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, 13, 21),
              (std::vector<int>{2, 3, 4, 17, 16, 6, 5, 15, 7, 8, 9, 10, 11, 12, 1, 14, 13, 18, 19, 20, 21}));
    for (int f = 18; f <= 21; ++f)
        EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, f, 21), Natural(21)) << f;

    // Going back to an earlier edition brings the earlier order back.
    qv::InitFacetVisitOrder();
    // Position 1 of this row is 2 after the 2020 initialiser and must be 10 again, so the earlier
    // initialiser has to overwrite what the later one wrote.
    EXPECT_EQ(RowFacetVisitOrder(overstekvolgorde, 1, 21),
              (std::vector<int>{10, 11, 12, 9, 8, 7, 2, 3, 14, 15, 16, 13, 17, 4, 5, 6, 1, 18, 19, 20, 21}));
}

} // namespace
