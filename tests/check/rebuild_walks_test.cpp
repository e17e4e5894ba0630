// The walks of the compartment rebuild that visit fewer pairs than all of them: joining sloped facades visits only
// pairs with a leaning facade, and the flame distance check passes over facades far from an opening's boxes. Both
// are compared on random models with the walk over every pair, which this file keeps as the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/hellendegevels.h"
#include "check/vlamafstand.h"
#include "check/voidchecks.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

// What a join left behind: every facade's top corners and ratios, the error table and the list.
struct JoinUitkomstRebuildWalks {
    std::vector<std::vector<double>> gevels;
    std::vector<std::pair<std::string, std::pair<int, int>>> records;
    std::vector<std::string> regels;
    bool buitennorm = false;
};

JoinUitkomstRebuildWalks LeesJoinRebuildWalks() {
    JoinUitkomstRebuildWalks u;
    for (int g = 1; g <= nrgevels; ++g) {
        const Tgevel& f = gevels[g];
        u.gevels.push_back({f.c.X, f.c.Y, f.c.Z, f.d.X, f.d.Y, f.d.Z, f.clinks, f.crechts, f.cmidden});
    }
    for (int i = 1; i <= nrfouten; ++i)
        u.records.push_back({fouten[i].tekst, {fouten[i].gevel, fouten[i].gevel2}});
    u.regels = foutform->ListBox1.items();
    u.buitennorm = ernstbuitennorm;
    return u;
}

// The reference: every facade from its entered top corners, then every pair r < s of the model (without
// compartments there are no rings to check).
void JoinAlleParenRebuildWalks() {
    for (int g = 1; g <= nrgevels; ++g) {
        Tgevel& f = gevels[g];
        f.c = f.c2;
        f.d = f.d2;
        f.clinks = 0.0;
        f.crechts = 0.0;
        f.cmidden = 1.0;
        f.schuingerekend = false;
    }
    for (int r = 1; r <= nrgevels; ++r)
        for (int s = r + 1; s <= nrgevels; ++s)
            SluitPaarAan(r, s);
}

class RebuildWalks : public CheckTest {};

const std::vector<bool> waarschuwingEnBuitennormRebuildWalks{true, true, false};

// Facades between points of a 4 x 4 grid of 5 m, so that they share corners and end against one another, on two
// levels; a third of them lean back, and some carry an opening (which a leaning facade may not end against).
void VulJoinModelRebuildWalks(std::mt19937& rnd, int aantal) {
    std::uniform_int_distribution<int> punt(0, 3);
    std::uniform_int_distribution<int> soort(0, 8);
    for (int k = 0; k < aantal; ++k) {
        const double x1 = 5.0 * punt(rnd), z1 = 5.0 * punt(rnd);
        double x2 = 5.0 * punt(rnd), z2 = 5.0 * punt(rnd);
        if (x1 == x2 && z1 == z2) x2 += 5.0;
        const int s = soort(rnd);
        const double hoek = s < 3 ? 80.0 + 2.0 * s : 90.0;
        const double omhoog = s == 8 ? 3.0 : 0.0;
        const std::string naam = "G" + std::to_string(k + 1);
        AddFacade(naam, x1, z1, x2, z2, 3.0, omhoog, 0.0, hoek);
        if (s == 4 || s == 5) AddOpening("O" + std::to_string(k + 1), naam);
    }
}

TEST_F(RebuildWalks, SlopedFacadeJoinsMatchTheAllPairsWalkOnRandomModels) {
    std::mt19937 rnd(20261214);
    int gemeld = 0;
    int verplaatst = 0;
    for (int model = 0; model < 60; ++model) {
        ResetModel();
        ClearReports();
        VulJoinModelRebuildWalks(rnd, 8 + model % 25);
        SluitHellendeGevelsAan();
        const JoinUitkomstRebuildWalks snel = LeesJoinRebuildWalks();

        ClearReports();
        JoinAlleParenRebuildWalks();
        const JoinUitkomstRebuildWalks ref = LeesJoinRebuildWalks();
        ASSERT_EQ(snel.gevels, ref.gevels) << "model " << model;
        ASSERT_EQ(snel.records, ref.records) << "model " << model;
        ASSERT_EQ(snel.regels, ref.regels) << "model " << model;
        ASSERT_EQ(snel.buitennorm, ref.buitennorm) << "model " << model;
        gemeld += static_cast<int>(ref.records.size());
        for (int g = 1; g <= nrgevels; ++g)
            if (gevels[g].c.X != gevels[g].c2.X || gevels[g].d.X != gevels[g].d2.X || gevels[g].c.Z != gevels[g].c2.Z ||
                gevels[g].d.Z != gevels[g].d2.Z)
                ++verplaatst;
    }
    // The models must exercise both joins and their reports.
    EXPECT_GT(gemeld, 20);
    EXPECT_GT(verplaatst, 50);
}

// A flaming window of compartment "K" on a random facade-like plane: corners in the plan, up to 3 m high, with a
// balcony now and then; a few have no width or no depth, whose boxes reach every facade.
void VoegRaamToeRebuildWalks(std::mt19937& rnd, int k) {
    std::uniform_real_distribution<double> plek(0.0, 40.0);
    std::uniform_real_distribution<double> hoek(0.0, 2.0 * 3.14159265358979);
    std::uniform_int_distribution<int> soort(0, 9);
    const double x = plek(rnd), z = plek(rnd), a = hoek(rnd);
    const int s = soort(rnd);
    const double breed = s == 0 ? 0.0 : 0.5 + 0.2 * s;
    const double dx = std::cos(a), dz = std::sin(a);
    TOpening& o = AddOpening("R" + std::to_string(k), "eigen");
    o.b_name = "K";
    o.flaming = true;
    o.breed = breed;
    o.omhoog = 0.5;
    o.hoogte = 1.5;
    o.hi = 1.5;
    o.LO = {x, 0.5, z};
    o.RO = {x + breed * dx, 0.5, z + breed * dz};
    o.LB = {x, 2.0, z};
    o.RB = {x + breed * dx, 2.0, z + breed * dz};
    o.normaal = {dz, 0.0, -dx};
    o.Zi = s == 1 ? 4.0 : 1.0;
    o.Pvi = s == 2 ? 0.0 : 0.4 + 0.1 * s;
    if (s == 3) o.balkon = 0.5;
    if (s == 4) o.overstek = -0.3;
}

TEST_F(RebuildWalks, FlameDistanceCheckMatchesTheAllPairsWalkOnRandomModels) {
    SelectNormVersion("NEN6068_2001", false);
    std::mt19937 rnd(1412);
    std::uniform_real_distribution<double> plek(0.0, 40.0);
    std::uniform_real_distribution<double> lengte(-6.0, 6.0);
    std::uniform_int_distribution<int> soort(0, 9);
    int gevonden = 0;
    for (int model = 0; model < 40; ++model) {
        ResetModel();
        ClearReports();
        const int eigen = AddFacade("eigen", 100.0, 100.0, 110.0, 100.0, 3.0);
        AddCompartment("K", {eigen}, 0.0, 3.0);
        for (int j = 0; j < 60; ++j) {
            const double x = plek(rnd), z = plek(rnd);
            const int s = soort(rnd);
            // Now and then a facade without length, one leaning back, one high up.
            const double dx = s == 0 ? 0.0 : lengte(rnd), dz = s == 0 ? 0.0 : lengte(rnd);
            AddFacade("F" + std::to_string(j), x, z, x + dx, z + dz, 3.0, s == 9 ? 2.5 : 0.0, 0.0,
                      s == 1 ? 75.0 : 90.0);
        }
        for (int k = 0; k < 12; ++k)
            VoegRaamToeRebuildWalks(rnd, k);

        CheckVlamAfstandGevels(1);
        std::vector<std::pair<int, int>> snel;
        for (int i = 1; i <= nrfouten; ++i)
            snel.emplace_back(fouten[i].opening, fouten[i].gevel);

        std::vector<std::pair<int, int>> ref;
        for (int i = 1; i <= nropeningen; ++i)
            for (int j = 1; j <= nrgevels; ++j)
                if (VlamBoxRaaktGevel(i, 1, j)) ref.emplace_back(i, j);
        ASSERT_EQ(snel, ref) << "model " << model;
        const std::vector<bool> vlaggen = ref.empty() ? geen : waarschuwingEnBuitennormRebuildWalks;
        EXPECT_EQ(Flags(), vlaggen) << "model " << model;
        gevonden += static_cast<int>(ref.size());
    }
    EXPECT_GT(gevonden, 100);
}

// The rooms that can be a vide or patio of a compartment: the kinds "vide", "patio" and "vide patio", as written.
TEST_F(RebuildWalks, VidesAndPatiosOfTheModelAreTheRoomsOfThoseKinds) {
    const std::vector<std::pair<std::string, bool>> soorten{
        {"vide", true},   {"patio", true}, {"vide patio", true}, {"brandruimte", false}, {"Vide", false},
        {"videx", false}, {"", false},     {" vide", false},     {"dakopening", false},
    };
    std::vector<int> verwacht;
    for (const auto& [soort, telt] : soorten) {
        const int b = AddCompartment("K" + std::to_string(nrbrandruimten + 1), {}, 0.0, 3.0, soort);
        if (telt) verwacht.push_back(b);
    }
    EXPECT_EQ(VidesEnPatiosVanModel(), verwacht);
}

} // namespace
} // namespace qvtest
