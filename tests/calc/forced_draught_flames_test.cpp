// Forced-draught flames of the rules "EC2G" and "EC2F": corner points and facets, the cap of the ratio under EC2G
// and the input error of a compartment without through draught, and under EC2F the warning above 1 and the input error
// from 1/0.3325 on. The expected values were worked out by hand from the flame rules (with a calculator script), not
// taken from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/effectivedepth.h"
#include "calc/fire_fixture.h"
#include "calc/vlamdispatch.h"
#include "calc/vlamec2.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kPlaats = 1e-7;
constexpr double kTemp = 1e-5;
// 520 / (1 - 0.3325) + 293: the temperature at the ratio 1.
constexpr double kToiMax = 1072.0262172284645;
const std::string kTussenfactor = " tussenfactor Lf sqrt[Av]/Q > 1 formule B.24 EC2";

void ExpectPoint(const TVectorj& p, const TVectorj& verwacht, const std::string& wat) {
    EXPECT_NEAR(p.X, verwacht.X, kPlaats) << wat;
    EXPECT_NEAR(p.Y, verwacht.Y, kPlaats) << wat;
    EXPECT_NEAR(p.Z, verwacht.Z, kPlaats) << wat;
}

std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const auto& c : ui::Headless().calls())
        if (c.kind == ui::HeadlessDialogBackend::Kind::Message) m.push_back(c.message.text);
    return m;
}

// Compartment K behind a vertical facade with the 2 x 2 m window "o", 2 m along it and 1 m above the floor:
// LO (2, 1, 0), LB (2, 3, 0), RB (4, 3, 0), RO (4, 1, 0), facing (0, 0, 1). Fire temperature 1200 K.
class ForcedDraughtFlames : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        AddFacade("G", 0.0, 0.0, 10.0, 0.0, 6.0);
        AddCompartment("K", {1}, 0.0, 3.0);
        B().Tf = 1200.0;
        AddWindow("o", 1, 1, 2.0, 1.0, 2.0, 2.0);
    }
    static Tbrandruimte& B() { return brandruimtes[1]; }
    static TOpening& O() { return openingen[1]; }
};

// EC2G, R 1 kg/s, aw 64 m2, the opening's largest outflow 0.5 of the largest inflow: Ri = 0.5,
// Zi = 1.366 (1/6)^0.43 x 19 x 0.5 / sqrt(4) - 2 = 1.002888946, Pvi = 0.605 (36/2)^0.22 (Zi + 2) = 3.43126766,
// Xi = 3.574826429, f = sqrt(64) Xi / 19 = 1.505, capped at 1. d = 0.2 Pvi = 0.686253532.
TEST_F(ForcedDraughtFlames, Ec2gCapsTheRatioAtOne) {
    Rules("EC2G");
    B().R = 1.0;
    B().aw = 64.0;
    O().EC2Muitmax = 0.5;
    windresultaat.maxinstroom = 1.0;
    O().nfrac = 0.4;
    MaakVlamEC2G(1, O());

    EXPECT_NEAR(O().Ri, 0.5, 1e-12);
    EXPECT_NEAR(O().Zi, 1.002888946, 1e-8);
    EXPECT_NEAR(O().Pvi, 3.43126766, 1e-7);
    EXPECT_NEAR(O().Xi, 3.574826429, 1e-7);
    EXPECT_NEAR(O().Toi, kToiMax, 1e-9);
    EXPECT_EQ(O().Tf, 1200.0);
    EXPECT_EQ(O().nfrac, 0.0);
    EXPECT_EQ(O().nrvlamvlak, 10);

    const double Zi = 1.002888946, Pvi = 3.43126766, d = 0.686253532;
    const struct {
        TVectorj p;
        double T;
    } hoeken[12] = {
        {{2, 1, 0}, kToiMax},        {{2, 3, 0}, kToiMax},        {{4, 3, 0}, kToiMax},    {{4, 1, 0}, kToiMax},
        {{2 - d, 1 + Zi, Pvi}, 813}, {{2 - d, 3 + Zi, Pvi}, 813}, {{2, 3 + Zi, Pvi}, 813}, {{4, 3 + Zi, Pvi}, 813},
        {{4 + d, 3 + Zi, Pvi}, 813}, {{4 + d, 1 + Zi, Pvi}, 813}, {{4, 1 + Zi, Pvi}, 813}, {{2, 1 + Zi, Pvi}, 813},
    };
    for (int k = 1; k <= 12; ++k) {
        ExpectPoint(O().hoekpunten[k].punt, hoeken[k - 1].p, "point " + std::to_string(k));
        EXPECT_NEAR(O().hoekpunten[k].temp, hoeken[k - 1].T, 1e-9) << k;
    }

    // Facets 1..10: corners, shape and normal (unit (b - a) x (c - a)); the sides lean out with the widening, top and
    // bottom tilt with the flame: (0, 0.9598417514, -0.2805419973).
    const double s = 0.9805806757, t = 0.1961161351, u = 0.9598417514, v = 0.2805419973;
    const struct {
        int a, b, c;
        bool vierkant;
        TVectorj n;
    } vlakken[11] = {
        {0, 0, 0, true, {}},           {1, 4, 2, true, {0, 0, 1}},     {1, 5, 2, true, {-s, 0, -t}},
        {5, 10, 6, true, {0, 0, 1}},   {10, 4, 9, true, {s, 0, -t}},   {6, 7, 2, false, {0, u, -v}},
        {7, 8, 2, true, {0, u, -v}},   {8, 9, 3, false, {0, u, -v}},   {12, 5, 1, false, {0, -u, v}},
        {11, 12, 4, true, {0, -u, v}}, {10, 11, 4, false, {0, -u, v}},
    };
    for (int k = 1; k <= 10; ++k) {
        const TVlamvlak& f = O().Vlamvlakken[k];
        const std::string wat = "facet " + std::to_string(k);
        ExpectPoint(f.a, hoeken[vlakken[k].a - 1].p, wat + " a");
        ExpectPoint(f.b, hoeken[vlakken[k].b - 1].p, wat + " b");
        ExpectPoint(f.c, hoeken[vlakken[k].c - 1].p, wat + " c");
        ExpectPoint(f.normaal, vlakken[k].n, wat + " normal");
        EXPECT_EQ(f.vierkant, vlakken[k].vierkant) << wat;
        EXPECT_TRUE(f.active) << wat;
        // The opening at the fire temperature; otherwise the temperatures of corners a and c.
        EXPECT_NEAR(f.atemp, k == 1 ? 1200.0 : hoeken[vlakken[k].a - 1].T, 1e-9) << wat;
        EXPECT_NEAR(f.ctemp, k == 1 ? 1200.0 : hoeken[vlakken[k].c - 1].T, 1e-9) << wat;
    }
    EXPECT_FALSE(O().Vlamvlakken[0].active);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ForcedDraughtFlames, Ec2gBelowOneUsesTheRatio) {
    // aw 4 gives f = 2 x 3.574826429 / 19 = 0.3763, Toi = 887.3664972 K.
    Rules("EC2G");
    B().R = 1.0;
    B().aw = 4.0;
    O().EC2Muitmax = 0.5;
    windresultaat.maxinstroom = 1.0;
    MaakVlamEC2G(1, O());
    EXPECT_NEAR(O().Toi, 887.3664972, kTemp);
    EXPECT_LT(O().Toi, kToiMax);
    EXPECT_FALSE(ernstfout);
}

// The whole chain (wind analysis, fire model, flames) on a 10 x 10 m compartment with two windows: in one facade no
// wind drives a flow through the compartment, which the forced-draught rules need; in opposite facades it does.
TEST_F(ForcedDraughtFlames, Ec2gWithoutThroughDraughtIsAnInputErrorWithoutFlame) {
    const struct {
        const char* wat;
        int tweedeGevel; // of the second window
        bool doorstroming;
    } cases[] = {{"one facade", 1, false}, {"opposite facades", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wat);
        Reset("EC2G");
        const int k = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0);
        brandruimtes[k].Vref = 60.0;
        const int g1 = brandruimtes[k].blokgevels[1];
        const int g2 = brandruimtes[k].blokgevels[c.tweedeGevel];
        const int w1 = AddWindow("W1", g1, k, 1.0, 0.5, 2.0, 1.5);
        const int w2 = AddWindow("W2", g2, k, 6.0, 0.5, 2.0, 1.5);
        // The second window still has a flame of an earlier calculation.
        openingen[w2].nrvlamvlak = 10;
        openingen[w2].Vlamvlakken[1].active = true;
        PrepareFire("R");
        CalcDiepte("R");
        BerekenBrandVoor2020("R");
        const TOpening& eerste = openingen[w1];
        const TOpening& tweede = openingen[w2];
        ASSERT_TRUE(eerste.brandend && tweede.brandend);
        if (c.doorstroming) {
            EXPECT_FALSE(ernstfout) << ::testing::PrintToString(Lines());
            EXPECT_GT(brandruimtes[k].R, 0.0);
            for (const TOpening* o : {&eerste, &tweede}) {
                EXPECT_EQ(o->nrvlamvlak, 10);
                EXPECT_TRUE(std::isfinite(o->Zi) && std::isfinite(o->Pvi));
                EXPECT_TRUE(o->Vlamvlakken[1].active) << o->name;
            }
            continue;
        }
        // No inflow, so a burning rate of 0: an input error for each burning opening, naming it and the compartment,
        // and no flame.
        EXPECT_LE(windresultaat.maxinstroom, 0.001);
        EXPECT_EQ(brandruimtes[k].R, 0.0);
        EXPECT_TRUE(ernstfout);
        std::vector<std::string> meldingen;
        for (const char* naam : {"W1", "W2"})
            meldingen.push_back("Brandruimte R: geen doorstroming door de brandende openingen (EC2G vraagt openingen "
                                "in tegenover elkaar liggende gevels); opening " +
                                std::string(naam) + " krijgt geen vlam");
        EXPECT_EQ(Lines(), meldingen);
        ASSERT_EQ(nrfouten, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(fouten[i].tekst, meldingen[i - 1]);
            EXPECT_EQ(fouten[i].opening, i == 1 ? w1 : w2);
            EXPECT_EQ(fouten[i].brandruimte, k);
        }
        for (const TOpening* o : {&eerste, &tweede}) {
            EXPECT_EQ(o->nrvlamvlak, 10);
            for (int f = 0; f <= 10; ++f)
                EXPECT_FALSE(o->Vlamvlakken.allocated() && o->Vlamvlakken[f].active) << o->name << " " << f;
        }
        // The flame of negative height (Zi = -hi) is not built.
        EXPECT_NE(eerste.Zi, -1.5);
    }
}

// EC2F, opening 2 x 2 m, compartment aw 4 m2 and Vref 60 min: Q = 19 opp_eff 60 / 1200. The floor areas are chosen
// so that f = sqrt(aw) Xi / Q comes to 2 and to 3.1; both flames end below the opening's top (Zi < 0, not floored).
TEST_F(ForcedDraughtFlames, Ec2fAboveOneWarnsAndGoesOn) {
    Rules("EC2F");
    B().aw = 4.0;
    B().Vref = 60.0;
    B().opp_eff = 1.68611605454; // f = 2
    MaakVlamEC2F(1, O());
    EXPECT_EQ(Messages(), std::vector<std::string>{kTussenfactor});
    EXPECT_FALSE(ernstfout);
    // 520 / (1 - 0.665) + 293.
    EXPECT_NEAR(O().Toi, 1845.238806, kTemp);
    EXPECT_NEAR(O().Zi, -1.493678074, 1e-8);
    EXPECT_NEAR(O().Xi, 1.601810252, 1e-8);
    EXPECT_FALSE(O().Vlamvlakken[0].active);
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(O().Vlamvlakken[k].active) << k;
    ExpectPoint(O().hoekpunten[12].punt, {2, 1 - 1.493678074, 0.578551549}, "point 12");
}

TEST_F(ForcedDraughtFlames, Ec2fFromTheLimitOnIsAnInputErrorWithoutFlame) {
    Rules("EC2F");
    B().aw = 4.0;
    B().Vref = 60.0;
    B().opp_eff = 1.68611605454;
    MaakVlamEC2F(1, O()); // an earlier flame, f = 2
    ui::Headless().reset();

    B().opp_eff = 1.15456597481; // f = 3.1: 1 - 0.3325 f < 0
    MaakVlamEC2F(1, O());
    EXPECT_TRUE(ernstfout);
    EXPECT_TRUE(Messages().empty());
    const std::string melding = "Opening o: tussenfactor Lf sqrt[Av]/Q = 3.10 is 1/0.3325 of groter; formule B.24 EC2 "
                                "geeft dan geen vlamtemperatuur";
    EXPECT_EQ(Lines(), std::vector<std::string>{melding});
    ASSERT_EQ(nrfouten, 1);
    EXPECT_EQ(fouten[1].tekst, melding);
    EXPECT_EQ(fouten[1].opening, 1);
    EXPECT_EQ(fouten[1].brandruimte, 1);
    // No flame: nothing of the opening radiates, and the temperature of the earlier flame is not replaced.
    EXPECT_EQ(O().nrvlamvlak, 10);
    for (int k = 0; k <= 10; ++k)
        EXPECT_FALSE(O().Vlamvlakken[k].active) << k;
    EXPECT_NEAR(O().Toi, 1845.238806, kTemp);

    // With the input error set nothing is built at all.
    B().opp_eff = 1.68611605454;
    MaakVlamEC2F(1, O());
    EXPECT_FALSE(O().Vlamvlakken[1].active);
}

} // namespace
} // namespace qvtest
