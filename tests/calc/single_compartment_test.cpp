// The single-compartment calculation: the small model it builds (openings, indexes, links, the scenario), its
// radiation against the ordinary scenario run of the same compartment typed into the grids, the main window's model
// and grids left as they were, and the refusal of an opening width of 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calc/calcbrandnpr.h"
#include "calc/run_fixture.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qvtest {
namespace {

using namespace qv;

TNPRinvoer Invoer(double W, double w, double s, int ventilatie = 1) {
    TNPRinvoer npr;
    npr.brandbreedte = W;
    npr.branddiepte = 6.0;
    npr.brandhoogte = 3.0;
    npr.ventilatie = ventilatie;
    npr.WBOeis = 60;
    npr.NENversie = 1997;
    npr.openingbreedte = w;
    npr.openinghoogte = 2.0;
    npr.tussenafstand = s;
    npr.opgaand = false;
    npr.obsafstand = 5.0;
    npr.soort = "brandruimte";
    return npr;
}

// Runs the thread and waits for it, serving the user-interface queue; returns it for reading.
std::unique_ptr<calcbrandNPR> Draai(const TNPRinvoer& npr) {
    auto t = std::make_unique<calcbrandNPR>(npr);
    t->Start();
    t->WaitFor();
    EXPECT_EQ(t->FatalException(), "");
    return t;
}

TEST(SingleCompartmentModel, OpeningsIndexesLinksAndScenario) {
    struct Case {
        double W;
        int ventilatie;
        std::vector<double> rechts; // along gevel1
        std::string opening;        // the scenario's
    };
    for (const Case& c : {Case{10, 1, {0, 3, 6}, "O_2"}, Case{8, 1, {0, 3, 6}, "O_2"}, Case{8, 2, {0, 3, 6}, "O_2"},
                          Case{3, 1, {0}, "O_1"}, Case{2.5, 1, {0}, "O_1"}, Case{7, 1, {0, 3}, "O_1"}}) {
        SCOPED_TRACE("W " + std::to_string(c.W) + " ventilatie " + std::to_string(c.ventilatie));
        Tmodel m;
        ASSERT_TRUE(BuildNprModel(m, Invoer(c.W, 2, 1, c.ventilatie)));
        const int n = static_cast<int>(c.rechts.size());
        ASSERT_EQ(m.nropeningen, c.ventilatie == 2 ? 2 * n : n);
        for (int k = 1; k <= m.nropeningen; ++k) {
            const TOpening& o = m.openingen[k];
            const bool achter = k > n;
            const int g = achter ? 3 : 1;
            EXPECT_EQ(o.name, "O_" + std::to_string(k));
            EXPECT_EQ(o.g_name, achter ? "gevel3" : "gevel1");
            EXPECT_EQ(o.g_index, g);
            EXPECT_EQ(m.gevels[g].name, o.g_name);
            EXPECT_EQ(o.b_index, 1);
            EXPECT_DOUBLE_EQ(o.rechts, c.rechts[(k - 1) % n]);
            EXPECT_FALSE(o.dakopening || o.dakkapel || o.dakraam || o.semiopening || o.AchterSemi);
            EXPECT_DOUBLE_EQ(o.cos_alfa, 1.0);
            // The corners lie on the facade, from the floor up, facing out of it.
            const Tgevel& F = m.gevels[g];
            EXPECT_TRUE(SamePoint(o.LO, VecAdd(F.a, VecScale(F.v_rechts, o.rechts))));
            EXPECT_TRUE(SamePoint(o.LB, VecAdd(o.LO, TVectorj{0, 2, 0})));
            EXPECT_TRUE(SamePoint(o.normaal, F.normaal));
        }
        EXPECT_EQ(m.scenarios[1].opening, c.opening);
        // The compartment is linked to its four facades, so that the chain finds its walls and openings.
        const Tbrandruimte& B = m.brandruimtes[1];
        ASSERT_EQ(B.nrblokgevels, 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(B.blokgevels[i], i);
            EXPECT_EQ(B.wanden[i].gevelnr, i);
            EXPECT_NE((" " + B.bloknaam + " ").find(" gevel" + std::to_string(i) + " "), std::string::npos);
        }
    }
}

TEST(SingleCompartmentModel, OpeningWidthZeroIsRefusedAndLeavesTheModel) {
    for (const auto& [w, s, melding] :
         {std::tuple{0.0, 0.0, "Openingbreedte moet groter dan 0 zijn"},
          std::tuple{0.0, 1.0, "Openingbreedte moet groter dan 0 zijn"},
          std::tuple{-1.0, 1.0, "Openingbreedte moet groter dan 0 zijn"},
          std::tuple{1.0, -1.0, "Openingbreedte plus tussenafstand moet groter dan 0 zijn"},
          std::tuple{1e-300, 0.0, "Meer dan 1000 gevelopeningen per gevel is niet toegestaan"}}) {
        const TNPRinvoer npr = Invoer(10, w, s);
        EXPECT_EQ(NprWeigering(npr), melding);
        Tmodel m;
        m.nrgevels = 7;
        EXPECT_FALSE(BuildNprModel(m, npr));
        EXPECT_EQ(m.nrgevels, 7);
        EXPECT_EQ(m.nropeningen, 0);
    }
    EXPECT_EQ(NprWeigering(Invoer(10, 2, 0)), "");
    EXPECT_EQ(NprWeigering(Invoer(10, 0.005, 0.005)), ""); // exactly 1000
}

class SingleCompartment : public RunTest {
protected:
    // The model of npr typed into the grids as a user would, with one scenario row of edition versie.
    void TypeModel(const TNPRinvoer& npr, const std::string& versie) {
        const auto s = [](double v) { return std::to_string(v); };
        const std::string W = s(npr.brandbreedte), D = s(npr.branddiepte);
        const std::string hoeken[4][4] = {{"0", "0", W, "0"}, {W, "0", W, D}, {W, D, "0", D}, {"0", D, "0", "0"}};
        for (int g = 0; g < 4; ++g)
            Facade(g + 1, {"gevel" + std::to_string(g + 1), hoeken[g][0], hoeken[g][1], hoeken[g][2], hoeken[g][3],
                           "20", "90", "0", ""});
        Room(1, {"BC1", W, D, s(npr.brandhoogte), npr.gereduceerd ? "ja" : "nee", "0", npr.soort,
                 std::to_string(npr.WBOeis), "0", "", "gevel1 gevel2 gevel3 gevel4"});
        Tmodel m;
        ASSERT_TRUE(BuildNprModel(m, npr));
        for (int k = 1; k <= m.nropeningen; ++k) {
            const TOpening& o = m.openingen[k];
            Opening(k, {o.name, s(o.rechts), "0", s(o.breed), s(o.hoogte), npr.opgaand ? "ja" : "nee", o.g_name, "BC1",
                        "", ""});
        }
        const Tbrandscenario& sc = m.scenarios[1];
        Scenario(1, {"S1", "BC1", sc.opening, sc.positie, "0", s(sc.omhoog), s(sc.terug), "0", versie});
    }
};

TEST_F(SingleCompartment, RadiationEqualsTheScenarioRunOfTheSameCompartment) {
    struct Case {
        std::string versie;
        int NENversie; // the edition choice whose flow rule the edition text selects
        bool omhoog;
        int ventilatie;
        double afstand;
    };
    for (const Case& c : {Case{"NEN6068_2016", 2003, false, 1, 5.0}, Case{"NEN6068_2001", 1997, false, 2, 4.0},
                          Case{"NEN6068_2016", 2003, true, 1, 1.0}, Case{"NEN6068_2020", 2003, false, 1, 6.0},
                          Case{"NEN6068_2016", 2003, false, 2, 4.0}}) {
        SCOPED_TRACE(c.versie + (c.omhoog ? " omhoog" : " tegenover"));
        SetUp();
        TNPRinvoer npr = Invoer(10, 2, 1, c.ventilatie);
        npr.NENversie = c.NENversie;
        npr.omhoog = c.omhoog;
        npr.obsafstand = c.afstand;
        TypeModel(npr, c.versie);
        Run(1, 1);
        ASSERT_FALSE(Cell(9, 1).empty()) << ::testing::PrintToString(ErrorLines());
        const double gewoon = scenarios[1].resultaat;
        ASSERT_GT(gewoon, 0.5);

        auto t = Draai(npr);
        ASSERT_TRUE(t->rekenklaar()) << t->weigering();
        // The same fire and flames; the integration across a facet refines a little further.
        EXPECT_NEAR(t->resultaat(), gewoon, 0.002 * gewoon);
        // The point: obsafstand above the middle of the top edge of the middle opening, or in front of its centre.
        const TOpening& H = t->model().openingen[2];
        const TVectorj verwacht = c.omhoog ? TVectorj{H.MO.X, 2.0 + c.afstand, 0.0} : TVectorj{H.MO.X, 1.0, c.afstand};
        EXPECT_TRUE(SamePoint(t->model().scenarios[1].obs, verwacht));
    }
}

TEST_F(SingleCompartment, MainModelAndGridsStayAsTheyWere) {
    TNPRinvoer npr = Invoer(10, 2, 1);
    npr.NENversie = 2003;
    TypeModel(npr, "NEN6068_2016");
    // A model of different names and counts in the main window, calculated once.
    Facades().setCell(1, 1, "voorgevel");
    Openings().setCell(7, 1, "voorgevel");
    Room(1, {"BC1", "10", "6", "3", "nee", "0", "brandruimte", "60", "0", "", "voorgevel gevel2 gevel3 gevel4"});
    Run(1, 1);
    ASSERT_FALSE(Cell(9, 1).empty()) << ::testing::PrintToString(ErrorLines());
    const std::vector<std::string> voor = {Cell(9, 1), Facades().cell(1, 1), Openings().cell(1, 1)};
    const Tmodel kopie = Hoofdmodel();

    npr.ventilatie = 2;
    npr.brandbreedte = 20;
    auto t = Draai(npr);
    ASSERT_TRUE(t->rekenklaar());
    EXPECT_EQ(t->model().nropeningen, 14);

    const Tmodel& hoofd = Hoofdmodel();
    EXPECT_EQ(hoofd.nrgevels, kopie.nrgevels);
    EXPECT_EQ(hoofd.nropeningen, kopie.nropeningen);
    EXPECT_EQ(hoofd.nrscenarios, kopie.nrscenarios);
    EXPECT_EQ(hoofd.gevels[1].name, "voorgevel");
    for (int k = 1; k <= hoofd.nropeningen; ++k) {
        EXPECT_EQ(hoofd.openingen[k].g_index, kopie.openingen[k].g_index);
        EXPECT_EQ(hoofd.openingen[k].b_index, kopie.openingen[k].b_index);
        EXPECT_EQ(hoofd.openingen[k].nrvlamvlak, kopie.openingen[k].nrvlamvlak);
        EXPECT_EQ(hoofd.openingen[k].Zi, kopie.openingen[k].Zi);
    }
    EXPECT_EQ(hoofd.brandruimtes[1].bloknaam, kopie.brandruimtes[1].bloknaam);
    EXPECT_EQ(hoofd.scenarios[1].resultaat, kopie.scenarios[1].resultaat);
    EXPECT_EQ(hoofd.rekenopties.calc_neutraal, kopie.rekenopties.calc_neutraal);
    EXPECT_EQ(hoofd.actievebrand, kopie.actievebrand);
    EXPECT_EQ(voor, (std::vector<std::string>{Cell(9, 1), Facades().cell(1, 1), Openings().cell(1, 1)}));
}

TEST_F(SingleCompartment, NoRadiationIsReportedAsATinyValue) {
    // The point 5 m behind the facade, facing into the compartment: no flame facet faces it.
    TNPRinvoer npr = Invoer(10, 2, 1);
    npr.obsafstand = -5.0;
    auto t = Draai(npr);
    ASSERT_TRUE(t->rekenklaar());
    EXPECT_EQ(t->resultaat(), 1e-12);
}

TEST_F(SingleCompartment, OpeningWidthZeroEndsTheThreadWithoutResult) {
    auto t = Draai(Invoer(10, 0, 0));
    EXPECT_FALSE(t->rekenklaar());
    EXPECT_EQ(t->weigering(), "Openingbreedte moet groter dan 0 zijn");
    EXPECT_EQ(t->model().nropeningen, 0);
}

} // namespace
} // namespace qvtest
