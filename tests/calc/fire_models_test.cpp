// Compartment fire models: reduced floor area, worked examples of both models, the ventilation and fire-load limits,
// the fixed industrial temperatures, the forced-draught rules and the handling of degenerate areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/brandverloop.h"
#include "check/check_messages.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

class FireModels : public CheckTest {
protected:
    // A 100 m2 compartment of 10 x 10 x 3 m with 8 m2 of flaming windows of 2 m height and 60 minutes' requirement.
    int Ruimte(const std::string& soort = "brandruimte") {
        const int k = AddCompartment("K", {}, 0.0, 3.0, soort);
        Tbrandruimte& b = brandruimtes[k];
        b.bd = 10.0;
        b.bb = 10.0;
        b.opp_eff = 100.0;
        b.omtrek = 40.0;
        b.cdiepte = 6.0;
        b.aw = 8.0;
        b.awh = 8.0 * std::sqrt(2.0);
        b.PlafondOpp = 100.0;
        b.WandOpp = 110.0;
        b.Vref = 60.0;
        return k;
    }
    static Tbrandruimte& B(int k) { return brandruimtes[k]; }
    // The earlier-edition model with the compartment's own fields, as the flame dispatch calls it.
    static void Voor2020(int k) {
        Tbrandruimte& b = brandruimtes[k];
        BerekenBrandverloop(b.naam, b.reductie, b.soort, b.opp_eff, b.omtrek, b.cdiepte, b.bd, b.bb, b.bH, b.wbtot,
                            b.aw, b.awh, b.Vref, b.red_factor, b.Tf, b.R, b.R_fbc);
    }
    static void Bereken(int k) {
        if (rekenopties.jaartal >= 2020)
            BerekenBrandverloop2020(k);
        else
            Voor2020(k);
    }
};

// Temperatures to 0.01 K and rates to 1e-5 kg/s: enough to catch a wrong term, independent of rounding.
constexpr double tolT = 0.01;
constexpr double tolR = 1e-5;

TEST_F(FireModels, ReductionFactorKeepsSmallFloorsAndReducesLargeOnes) {
    struct Case {
        const char* versie;
        double opp;
        bool reductie;
        double red;
    } const cases[] = {
        {"NEN6068_2020", 40.0, true, 1.0},     {"NEN6068_2020", 150.0, true, 70.0 / 150.0},
        {"NEN6068_2020", 150.0, false, 1.0},   {"NEN6068_2016", 40.0, true, 1.0},
        {"NEN6068_2016", 150.0, true, 0.4667}, {"NEN6068_2016", 50.0, true, 1.0},
    };
    for (const Case& c : cases) {
        ResetModel();
        SelectNormVersion(c.versie, false);
        const int k = Ruimte();
        B(k).opp_eff = c.opp;
        B(k).reductie = c.reductie;
        Bereken(k);
        EXPECT_NEAR(B(k).red_factor, c.red, 5e-5) << c.versie << " " << c.opp;
    }
}

TEST_F(FireModels, WorkedExamplesOfBothModels) {
    struct Case {
        const char* versie;
        bool reductie;
        double opp, aw, awh, dakopp, cdiepte, Vref;
        double red, Tf, R, R_fbc;
    } const cases[] = {
        {"NEN6068_2020", false, 100.0, 8.0, 8.0 * std::sqrt(2.0), 0.0, 6.0, 60.0, 1.0, 1322.7379, 1.623381, 2.5},
        // 150 m2 reduced to 70 m2, windows over half the floor (g 0.75), a roof opening of 5 m2.
        {"NEN6068_2020", true, 150.0, 100.0, 100.0 * std::sqrt(2.5), 5.0, 8.0, 90.0, 0.466667, 1129.4461, 1.701532,
         3.5},
        {"NEN6068_2016", false, 100.0, 8.0, 8.0 * std::sqrt(2.0), 0.0, 6.0, 60.0, 1.0, 1309.9257, 1.654878, 2.5},
        // Without the neutral plane: floor from width and depth, depth-to-width ratio bd / bb.
        {"NEN6068_2001", false, 100.0, 8.0, 8.0 * std::sqrt(2.0), 0.0, 6.0, 60.0, 1.0, 1309.9257, 1.281863, 2.5},
        // Law model: the whole fire load in psi and the cap L / (1200 g).
        {"LAW*", false, 100.0, 8.0, 8.0 * std::sqrt(2.0), 0.0, 6.0, 60.0, 1.0, 1360.4340, 1.654878, 5.0},
    };
    for (const Case& c : cases) {
        ResetModel();
        SelectNormVersion(c.versie, false);
        const int k = Ruimte();
        Tbrandruimte& b = B(k);
        b.reductie = c.reductie;
        b.opp_eff = c.opp;
        b.PlafondOpp = c.opp;
        b.WandOpp = c.reductie ? 150.0 : 110.0;
        b.aw = c.aw;
        b.awh = c.awh;
        b.AwDak = c.dakopp;
        b.cdiepte = c.cdiepte;
        b.Vref = c.Vref;
        Bereken(k);
        EXPECT_NEAR(b.red_factor, c.red, 1e-6) << c.versie;
        EXPECT_NEAR(b.Tf, c.Tf, tolT) << c.versie;
        EXPECT_NEAR(b.R, c.R, tolR) << c.versie;
        EXPECT_NEAR(b.R_fbc, c.R_fbc, tolR) << c.versie;
        EXPECT_EQ(Flags(), geen) << c.versie;
    }
}

TEST_F(FireModels, LawModelAndSteelVariantDoubleTheFireLoadCap) {
    // Windows of 40 m2 at 3 m height and 30 minutes' requirement: the rate is limited by the fire load.
    struct Case {
        const char* versie;
        bool staal;
        double Tf, R, R_fbc;
    } const cases[] = {
        {"NEN6068_2016", false, 796.7634, 1.25, 1.25},
        {"NEN6068_2016", true, 796.7634, 2.179953, 2.5},
        {"LAW*", false, 1044.7621, 2.179953, 2.5},
    };
    for (const Case& c : cases) {
        ResetModel();
        SelectNormVersion(c.versie, false);
        staalvariant = c.staal;
        const int k = Ruimte();
        B(k).aw = 40.0;
        B(k).awh = 40.0 * std::sqrt(3.0);
        B(k).Vref = 30.0;
        Voor2020(k);
        EXPECT_NEAR(B(k).Tf, c.Tf, tolT) << c.versie << " " << c.staal;
        EXPECT_NEAR(B(k).R, c.R, tolR) << c.versie << " " << c.staal;
        EXPECT_NEAR(B(k).R_fbc, c.R_fbc, tolR) << c.versie << " " << c.staal;
    }
    staalvariant = false;
}

TEST_F(FireModels, WithoutVentilationTheGasIs944KAndTheRateItsFloor) {
    for (const char* versie : {"NEN6068_2020", "NEN6068_2016", "NEN6068_2001"}) {
        ResetModel();
        SelectNormVersion(versie, false);
        const int k = Ruimte();
        B(k).aw = 0.0;
        B(k).awh = 0.001;
        Bereken(k);
        EXPECT_EQ(B(k).Tf, 944.0) << versie;
        EXPECT_EQ(B(k).R, 1e-12) << versie;
        // No windows: the window factor is 1, so the cap is the plain fire-load cap.
        EXPECT_NEAR(B(k).R_fbc, 2.5, tolR) << versie;
        EXPECT_TRUE(std::isfinite(B(k).R_fbc)) << versie;
    }
}

TEST_F(FireModels, IndustrialCompartmentsGetTheFixedTemperatureOfTheRulesText) {
    SelectNormVersion("NEN6068_2020", false);
    const int k = Ruimte("industrie");
    B(k).soort = "brandruimte";
    BerekenBrandverloop2020(k);
    const double berekend = B(k).Tf;
    ASSERT_NEAR(berekend, 1322.74, tolT);
    B(k).soort = "industrie";

    struct Case {
        const char* versie;
        double Tf; // 0: the computed temperature stays
    } const cases[] = {
        {"NEN6068_2020", 944.0},
        {"BVB2007", 944.0},
        {"NEN6079", 944.0},
        {"INFOMIL_NC", 1085.0},
        {"INFOMIL_C", 950.0},
        {"NEN6058", 1085.0},
        {"NEN6058_COMPACT", 950.0},
        {"NEN6058_SEMI", 0.0},
        {"HESKESTAD", 1085.0},
        {"NEN6060_OVERIG", 944.0},
        {"NEN6068 NEN6060", 944.0},
        {"HESKESTAD NEN6060", 944.0},
        {"INFOMIL_NC NEN6079", 1085.0},
        {"EC2F_X", 0.0},
    };
    for (const Case& c : cases) {
        rekenopties.versie = c.versie;
        BerekenBrandverloop2020(k);
        EXPECT_NEAR(B(k).Tf, c.Tf > 0.0 ? c.Tf : berekend, tolT) << c.versie;
    }
    // The earlier-edition model uses the same table; other kinds keep the computed temperature.
    rekenopties.versie = "INFOMIL_NC";
    Voor2020(k);
    EXPECT_EQ(B(k).Tf, 1085.0);
    B(k).soort = "Industrie";
    BerekenBrandverloop2020(k);
    EXPECT_NEAR(B(k).Tf, berekend, tolT);
}

TEST_F(FireModels, SmallEnclosureIsReportedOnceAndComputedWith10m2) {
    SelectNormVersion("NEN6068_2001", false);
    const int k = Ruimte();
    Tbrandruimte& b = B(k);
    b.bd = 0.1;
    b.bb = 0.1;
    b.bH = 0.5;
    b.opp_eff = 0.01;
    b.aw = 0.002;
    b.awh = 0.002;
    Voor2020(k);
    const std::string melding =
        "Wandoppervlakte van brandruimte K is kleiner dan 0.5 m2  (=wanden+plafond+vloer-ramen) ";
    EXPECT_EQ(Flags(), buitennormEnFout);
    EXPECT_EQ(Lines(), std::vector<std::string>{melding});
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, melding);
    EXPECT_EQ(fouten[1].brandruimte, k);
    EXPECT_NEAR(b.Tf, 301.5391, tolT);
    EXPECT_NEAR(b.R, 0.00025, 1e-9);
    Voor2020(k);
    EXPECT_EQ(nrfouten, 1);
}

TEST_F(FireModels, ForcedDraughtRulesIgnoreTheReductionAndCapAtTheFireLoad) {
    // 150 m2 reduced to 70 m2: the reduction still scales the windows, but red_factor becomes 1.
    const auto ruimte = [&](const char* versie) {
        ResetModel();
        SelectNormVersion(versie, false);
        const int k = Ruimte();
        B(k).opp_eff = 150.0;
        B(k).reductie = true;
        B(k).omtrek = 50.0;
        return k;
    };
    int k = ruimte("EC2F");
    Voor2020(k);
    EXPECT_EQ(B(k).red_factor, 1.0);
    EXPECT_NEAR(B(k).Tf, 1488.2387, tolT);
    EXPECT_NEAR(B(k).R, 3.5, tolR);
    EXPECT_NEAR(B(k).R_fbc, 3.5, tolR);

    struct Case {
        double instroom, afstand, R;
    } const cases[] = {
        {2.0, 4.0, 0.517836}, // wind-driven rate
        {40.0, 0.5, 3.5},     // capped at the fire load
        {2.0, 0.0, 3.5},      // no distance between inflow and outflow: only the cap limits
        {0.001, 4.0, 0.0},    // no inflow: no burning, and no floor on the rate
    };
    for (const Case& c : cases) {
        k = ruimte("EC2G");
        windresultaat.maxinstroom = c.instroom;
        windresultaat.maxstroomafstand = c.afstand;
        Voor2020(k);
        EXPECT_EQ(B(k).red_factor, 1.0);
        EXPECT_NEAR(B(k).Tf, 1488.2387, tolT);
        EXPECT_NEAR(B(k).R, c.R, tolR) << c.instroom << " " << c.afstand;
        EXPECT_NEAR(B(k).R_fbc, 3.5, tolR);
    }
}

TEST_F(FireModels, DegenerateAreasGiveFiniteDocumentedValues) {
    SelectNormVersion("NEN6068_2020", false);
    const int k = Ruimte();
    Tbrandruimte& b = B(k);

    // Roof ventilation only (aw 0): g is 1 and the load factor saturates.
    b.aw = 0.0;
    b.awh = 3.0;
    BerekenBrandverloop2020(k);
    EXPECT_NEAR(b.Tf, 883.2241, tolT);

    // No floor area under flaming windows: 0.1 m2 for the reduction, no window counted, so no gas heating and no
    // fire-load cap.
    b.opp_eff = 0.0;
    b.aw = 4.0;
    b.awh = 5.0;
    BerekenBrandverloop2020(k);
    EXPECT_EQ(b.red_factor, 1.0);
    EXPECT_EQ(b.Tf, 293.0);
    EXPECT_TRUE(std::isfinite(b.R));
    EXPECT_GT(b.R, 1e-12);
    EXPECT_EQ(b.R_fbc, b.R);
    EXPECT_EQ(Flags(), geen);

    // An enclosure that the openings outweigh is reported and computed with 10 m2, as in the earlier editions.
    b.opp_eff = 100.0;
    b.PlafondOpp = -400.0;
    BerekenBrandverloop2020(k);
    EXPECT_EQ(Flags(), buitennormEnFout);
    EXPECT_EQ(nrfouten, 1);
    EXPECT_TRUE(std::isfinite(b.Tf));
    EXPECT_TRUE(std::isfinite(b.R));

    // Earlier editions: no floor area stops at once and keeps the reduction and the cap.
    ClearReports();
    SelectNormVersion("NEN6068_2016", false);
    b.opp_eff = 0.0;
    b.red_factor = 0.5;
    b.R_fbc = 7.0;
    Voor2020(k);
    EXPECT_EQ(b.R, 1e-12);
    EXPECT_EQ(b.Tf, 293.0);
    EXPECT_EQ(b.red_factor, 0.5);
    EXPECT_EQ(b.R_fbc, 7.0);

    // No depth and no width for the ratio: no burning rather than an undefined one.
    b.opp_eff = 100.0;
    b.PlafondOpp = 100.0;
    b.cdiepte = 0.0;
    b.bb = 0.0;
    Voor2020(k);
    EXPECT_EQ(b.R, 1e-12);
    EXPECT_TRUE(std::isfinite(b.Tf));
}

} // namespace
} // namespace qvtest
