// The NEN 6060 closed-form rules: the distance contribution in minutes by radiation level and the flame length that
// replaces the neutral-plane fraction.
#include <gtest/gtest.h>

#include <string>

#include "calc/afstandsregels.h"
#include "check/check_messages.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

using DistanceRules = CheckTest;

TEST_F(DistanceRules, ContributionInWholeMinutesByRadiation) {
    struct Case {
        double q;
        double ca;
    } const cases[] = {
        {20.0, 0.0},  {15.05, 0.0},  {15.049, 60.0}, {15.0, 60.0}, {12.0, 105.0},
        {9.0, 240.0}, {8.96, 242.0}, {8.95, 243.0},  {8.9, 240.0}, {0.0, 240.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AfstandsbijdrageCa(c.q), c.ca) << c.q;
    }
}

TEST_F(DistanceRules, FlameLengthOfNen6060AtItsWorkedValuesAndCap) {
    struct Case {
        const char* versie;
        double Vref, opp_eff, hi, L;
    } const cases[] = {
        {"NEN6060_OVERIG", 40.0, 500.0, 2.0, 1.0},         // both terms at their minimum
        {"NEN6060_OVERIG", 240.0, 4000.0, 2.0, 7.4641},    // (1 + sqrt 3)^2
        {"NEN6060_OVERIG", 240.0, 4000.0, 8.0, 10.0},      // 29.86 capped
        {"NEN6060_INDUSTRIE", 60.0, 10000.0, 2.0, 2.7321}, // A0 2500: 1 + sqrt 3
        {"NEN6060_INDUSTRIE NEN6060_OVERIG", 60.0, 10000.0, 2.0, 2.7321},
        {"NEN6060_OVERIG_SEMI", 120.0, 1000.0, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Afstand6060(c.versie, c.Vref, c.opp_eff, c.hi), c.L, 1e-4) << c.versie << " " << c.hi;
    }
    EXPECT_EQ(Flags(), geen);
    EXPECT_EQ(nrfouten, 0);
}

TEST_F(DistanceRules, FlameLengthWithoutNen6060KindIsAnInputError) {
    EXPECT_EQ(Afstand6060("NEN6060", 60.0, 1000.0, 2.0), 0.0);
    EXPECT_EQ(Flags(), fout);
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, "Versie NEN6060 noemt geen NEN6060_INDUSTRIE of NEN6060_OVERIG; kies een van beide");
    // Every flame of the run asks again; the table keeps one entry.
    EXPECT_EQ(Afstand6060("NEN6060", 60.0, 1000.0, 2.0), 0.0);
    EXPECT_EQ(nrfouten, 1);
}

} // namespace
} // namespace qvtest
