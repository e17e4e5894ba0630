// Flame dimensions of the editions from 2020 on: height, projection and length of the flame, its temperature at the
// opening, the flame angle, the cases without a flame and the fixed temperatures of industrial compartments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/vlamparameters.h"
#include "check/fixtures.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kwartPi = std::numbers::pi / 4.0;

class FlameDimensions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        rekenopties.versie = "NEN6068_2020";
        AddFacade("G", 0.0, 0.0, 10.0, 0.0, 3.0);
        // The opening's outflow term R AwH equals its share red awh wi: (h / e)^(2/3) = 1, Zi = 12.8 - gZ.
        const int k = AddCompartment("K", {1}, 0.0, 3.0);
        Tbrandruimte& b = brandruimtes[k];
        b.R = 2.0;
        b.awh = 4.0;
        b.red_factor = 1.0;
        b.Tf = 1100.0;
        TOpening& o = AddOpening("o", "G");
        o.b_name = "K";
        o.wi = 2.0;
        o.AwH = 4.0;
        o.hi = 2.0;
        o.nfrac = 0.5;
    }
    static Tbrandruimte& B() { return brandruimtes[1]; }
    static TOpening& O() { return openingen[1]; }
    static void Bereken() { BerekenVlamparameters(1, O()); }
};

TEST_F(FlameDimensions, HeightCapsTheDepthTermAndProjectionDoesNot) {
    struct Case {
        double hi, nfrac;
        double Zi, Pvi, Xi, Toi;
    } const cases[] = {
        {2.0, 0.5, 11.3, 1.0, 1.0 * std::sin(kwartPi) + 11.3, 1062.4492}, // g 1.5, no cap
        {4.0, 0.0, 9.05, 4.0, 4.0 * std::sin(kwartPi) + 9.05, 1058.5136}, // g 6, gZ 3.75
        {2.0, 1.0, 12.8, 0.0, 12.8, 520.0 / (1.0 - 0.027 * 12.8) + 293.0},
    };
    for (const Case& c : cases) {
        O().hi = c.hi;
        O().nfrac = c.nfrac;
        Bereken();
        EXPECT_NEAR(vlamparameter, std::numbers::pi / 2.0, 1e-12);
        EXPECT_NEAR(O().Zi, c.Zi, 1e-9) << c.hi << " " << c.nfrac;
        EXPECT_NEAR(O().Pvi, c.Pvi, 1e-12) << c.hi << " " << c.nfrac;
        EXPECT_NEAR(O().Xi, c.Xi, 1e-9) << c.hi << " " << c.nfrac;
        EXPECT_NEAR(O().Toi, c.Toi, 1e-3) << c.hi << " " << c.nfrac;
        EXPECT_EQ(O().Tf, 1100.0);
    }
}

TEST_F(FlameDimensions, FloorsAndCapsOfHeightAndTemperature) {
    // A small outflow term: 12.8 (1/8)^(2/3) - 1.5 = 1.7; a smaller one falls to the 0.1 floor.
    B().R = 0.25;
    Bereken();
    EXPECT_NEAR(O().Zi, 1.7, 1e-9);
    B().R = 0.01;
    Bereken();
    EXPECT_EQ(O().Zi, 0.1);

    // No outflow through the opening: the fixed height, and the quotient of the temperature at its cap.
    const double Tcap = 520.0 / (1.0 - 0.027 * 21.5) + 293.0;
    O().AwH = 0.0;
    Bereken();
    EXPECT_EQ(O().Zi, 0.01);
    EXPECT_NEAR(O().Toi, Tcap, 1e-9);
    O().AwH = 4.0;
    O().wi = 0.0;
    Bereken();
    EXPECT_EQ(O().Zi, 0.01);
    EXPECT_NEAR(O().Toi, 293.0 + 520.0, 1e-9);

    // A small outflow against a large share of the ventilation: m = 0.807 x 100 is capped.
    O().wi = 2.0;
    B().R = 0.02;
    Bereken();
    EXPECT_EQ(O().Zi, 0.1);
    EXPECT_NEAR(O().Toi, Tcap, 1e-9);
}

TEST_F(FlameDimensions, IndustryAndNen6060HaveNoFlameOutside) {
    struct Case {
        const char* soort;
        const char* versie;
        double Tf;
    } const cases[] = {
        {"industrie", "NEN6068_2020", 944.0},
        {"brandruimte", "NEN6060_OVERIG", 1100.0},
        {"industrie", "NEN6060_INDUSTRIE", 944.0},
    };
    for (const Case& c : cases) {
        B().soort = c.soort;
        rekenopties.versie = c.versie;
        Bereken();
        EXPECT_EQ(O().Zi, 1e-12) << c.versie;
        EXPECT_EQ(O().Xi, 1e-12) << c.versie;
        EXPECT_EQ(O().Pvi, 0.0) << c.versie;
        EXPECT_NEAR(O().Toi, 813.0, 1e-6) << c.versie;
        EXPECT_EQ(O().Tf, c.Tf) << c.versie;
    }
}

TEST_F(FlameDimensions, IndustrialOpeningTemperatureByRulesText) {
    B().soort = "industrie";
    struct Case {
        const char* versie;
        double Tf;
    } const cases[] = {
        {"INFOMIL_NC", 1085.0}, {"INFOMIL_C", 950.0},        {"BVB2007", 944.0},
        {"NEN6079", 944.0},     {"HESKESTAD", 1085.0},       {"HESKESTAD NEN6068", 944.0},
        {"NEN6058", 1100.0},    {"NEN6058_COMPACT", 1100.0}, {"INFOMIL_NC BVB2007", 944.0},
    };
    for (const Case& c : cases) {
        rekenopties.versie = c.versie;
        Bereken();
        EXPECT_EQ(O().Tf, c.Tf) << c.versie;
    }
    B().soort = "Industrie";
    rekenopties.versie = "INFOMIL_NC";
    Bereken();
    EXPECT_EQ(O().Tf, 1100.0);
}

TEST_F(FlameDimensions, FlameAngleFollowsTheFacadeSlopeExceptForDormers) {
    gevels[1].alfa = 0.3;
    Bereken();
    EXPECT_NEAR(vlamparameter, std::numbers::pi / 2.0 - 0.3, 1e-12);
    EXPECT_NEAR(O().Xi, std::sin((std::numbers::pi / 2.0 - 0.3) / 2.0) + 11.3, 1e-9);

    O().dakkapel = true;
    Bereken();
    EXPECT_EQ(vlamparameter, 0.0);
    EXPECT_EQ(O().Xi, O().Zi);
}

TEST_F(FlameDimensions, InputErrorLeavesTheOpeningAsItWas) {
    Bereken();
    const double Zi = O().Zi;
    vlamparameter = -1.0;
    O().hi = 4.0;
    B().Tf = 900.0;
    ernstfout = true;
    Bereken();
    EXPECT_EQ(O().Zi, Zi);
    EXPECT_EQ(O().Tf, 1100.0);
    EXPECT_EQ(vlamparameter, -1.0);
    // An unknown compartment writes nothing either.
    ernstfout = false;
    BerekenVlamparameters(2, O());
    EXPECT_EQ(O().Tf, 1100.0);
}

} // namespace
} // namespace qvtest
