// Radiation sum at an observation point: the point moved behind the burning plane, the facets each kind of flame
// leaves out, facades that hide a facet partly or wholly, the comment that restricts the sum, the factor 0.75 of an
// upward-facing surface, the point inside a flame and the stop request.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/flame_fixture.h"
#include "calc/straling.h"
#include "calc/vlamgevel.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "platform/ui/thread.h"

namespace qvtest {
namespace {

using namespace qv;

constexpr double kTol = 0.01;

TVlamvlak VlakRadiationSum(const TVectorj& a, const TVectorj& b, const TVectorj& c) {
    TVlamvlak v;
    v.a = a;
    v.b = b;
    v.c = c;
    v.normaal = PlaneNormal(a, b, c);
    v.atemp = 1000.0;
    v.ctemp = 1000.0;
    v.vierkant = true;
    v.active = true;
    return v;
}

class DraadRadiationSum : public ui::Thread {
protected:
    void Execute() override {}
};

// The fixture's facade G (z = 0, normal +Z) with window 1 (x 2 to 4, y 1 to 2.5), flaming, and scenario 1 on it.
class RadiationSum : public FlameTest {
protected:
    static TOpening& Brandend(const char* regels) {
        Fresh(regels);
        TOpening& o = Window(3.0, 1.0);
        o.flaming = true;
        o.nrvlamvlak = 0;
        scenarios.resize(2);
        nrscenarios = 1;
        return o;
    }

    // Facets 0..nr as squares of 0.4 m side side by side 0.5 m in front of the facade, facing +Z, from x = x0, at
    // 1000 K (also by the 2020 profile); a flame of hardly any height, so that no path search is involved.
    static void Facetten(TOpening& o, int nr, double x0 = 0.0) {
        o.nrvlamvlak = nr;
        o.Zi = 0.005;
        o.Toi = 1000.0;
        o.Tf = 1000.0;
        o.VlamStartY = 100.0;
        for (int k = 0; k <= nr; ++k) {
            const double x = x0 + 0.5 * k;
            o.Vlamvlakken[k] = VlakRadiationSum({x, 1.0, 0.5}, {x + 0.4, 1.0, 0.5}, {x, 1.4, 0.5});
        }
    }

    static StralingsSomUitkomst Som(StralingsContext& ctx, const TVectorj& P0, bool achter = false) {
        return StralingsSom(ctx, RegelsVoor(rekenopties), std::span<const TOpening>(openingen).first(nropeningen + 1),
                            P0, 1, 1, achter, kTol);
    }

    // The sum of the given (opening, facet) pairs integrated one by one at punt, in kW/m2.
    static double Verwacht(const TVectorj& punt, const TVectorj& normaal,
                           const std::vector<std::pair<int, int>>& vlakken) {
        double som = 0.0;
        for (const auto& [i, k] : vlakken) {
            StralingsContext ctx;
            ctx.waarneemnormaal = normaal;
            som += 0.001 * IntegrateRadiation(ctx, RegelsVoor(rekenopties), openingen[i], k, kTol, punt);
        }
        return som;
    }

    static std::vector<std::pair<int, int>> Reeks(int opening, std::vector<int> vlakken) {
        std::vector<std::pair<int, int>> r;
        for (const int k : vlakken)
            r.emplace_back(opening, k);
        return r;
    }
};

// Before 2020 from the facade's plane (or the overhang's front), from 2020 from the opening's plane and near the
// opening only; a point on or just behind a roof opening formed by a compartment ends 0.05 m behind it.
TEST_F(RadiationSum, PointMovedBehindTheBurningPlane) {
    struct Case {
        const char* wat;
        const char* regels;
        double overstek;
        int dakopeningB;
        double terug;
        TVectorj P0;
        double z; // expected Z of the observation point (X and Y stay)
    };
    const Case cases[] = {
        {"5 mm in front", "NEN6068_2016", 0.0, 0, 1.0, {3, 1.75, 0.005}, -0.1},
        {"5 cm behind", "NEN6068_2016", 0.0, 0, 1.0, {3, 1.75, -0.05}, -0.1},
        {"2 cm in front stays", "NEN6068_2016", 0.0, 0, 1.0, {3, 1.75, 0.02}, 0.02},
        {"15 cm behind stays", "NEN6068_2016", 0.0, 0, 1.0, {3, 1.75, -0.15}, -0.15},
        {"front of a 1 m overhang", "NEN6068_2016", 1.0, 0, 1.0, {3, 1.75, 1.0}, 0.9},
        {"under a 1 m overhang stays", "NEN6068_2016", 1.0, 0, 1.0, {3, 1.75, 0.5}, 0.5},
        {"2020: in front of the opening", "NEN6068_2020", 0.0, 0, 1.0, {3, 1.75, 0.005}, -0.1},
        {"2020: two widths aside stays", "NEN6068_2020", 0.0, 0, 1.0, {7, 1.75, 0.005}, 0.005},
        {"2020: front of a 1 m overhang", "NEN6068_2020", 1.0, 0, 1.0, {3, 1.75, 1.0}, 0.9},
        {"roof opening, point on its plane", "NEN6068_2016", 0.0, 1, 0.0, {3, 1.75, 0.0}, -0.05},
        {"roof opening, 3 cm behind", "NEN6068_2016", 0.0, 1, 0.03, {3, 1.75, 0.0}, -0.02},
        {"roof opening, 5 cm behind", "NEN6068_2016", 0.0, 1, 0.05, {3, 1.75, 0.0}, -0.1},
    };
    for (const Case& c : cases) {
        TOpening& o = Brandend(c.regels);
        o.overstek = c.overstek;
        o.DakopeningB_index = c.dakopeningB;
        o.Zi = 1.0;
        scenarios[1].terug = c.terug;
        StralingsContext ctx;
        ctx.waarneemnormaal = {0, 0, -1};
        const StralingsSomUitkomst uit = Som(ctx, c.P0);
        EXPECT_FALSE(uit.gestopt) << c.wat;
        EXPECT_NEAR(ctx.waarneempunt.X, c.P0.X, 1e-12) << c.wat;
        EXPECT_NEAR(ctx.waarneempunt.Y, c.P0.Y, 1e-12) << c.wat;
        EXPECT_NEAR(ctx.waarneempunt.Z, c.z, 1e-12) << c.wat;
    }
}

// The cold faces of balcony and overhang flames are left out: a balcony sums facets 0, 1, 5 onwards, an overhang
// before 2020 0, 1, 4 onwards and from 2020 0, 1, 5 onwards; a plain flame every facet.
TEST_F(RadiationSum, FacetSetsPerFlameKind) {
    struct Case {
        const char* wat;
        const char* regels;
        double balkon;
        double overstek;
        std::vector<int> vlakken;
    };
    const Case cases[] = {
        {"plain", "NEN6068_2016", 0.0, 0.0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"balcony", "NEN6068_2016", 2.0, 0.0, {0, 1, 5, 6, 7, 8}},
        {"overhang before 2020", "NEN6068_2016", 0.0, 1.0, {0, 1, 4, 5, 6, 7, 8}},
        {"overhang 2020", "NEN6068_2020", 0.0, 1.0, {0, 1, 5, 6, 7, 8}},
        {"plain 2020", "NEN6068_2020", 0.0, 0.0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    const TVectorj P0{2.5, 1.2, 5.0};
    const TVectorj normaal{0, 0, -1};
    for (const Case& c : cases) {
        TOpening& o = Brandend(c.regels);
        Facetten(o, 8);
        o.balkon = c.balkon;
        o.overstek = c.overstek;
        StralingsContext ctx;
        ctx.waarneemnormaal = normaal;
        const double som = Som(ctx, P0).zoekwaarde;
        const double verwacht = Verwacht(P0, normaal, Reeks(1, c.vlakken));
        EXPECT_GT(verwacht, 0.0) << c.wat;
        EXPECT_NEAR(som, verwacht, 1e-12 * verwacht) << c.wat;
    }
}

// A screen between the point and the facet that covers its left half halves its radiation (sight line by sight
// line); a wall that covers all of it leaves the facet out before any integration.
TEST_F(RadiationSum, FacadesHideTheFlamePartlyAndWholly) {
    struct Case {
        const char* wat;
        double schermTot; // the screen spans x from -10 to this, 2.5 m in front of the facade; 0: no screen
        double deel;      // expected part of the unscreened radiation
        double marge;
    };
    const Case cases[] = {
        {"no screen", 0.0, 1.0, 1e-12},
        {"left half screened", 2.5, 0.5, 0.03},
        {"wholly screened", 10.0, 0.0, 0.0},
    };
    const TVectorj P0{2.5, 2.0, 5.0};
    double vrij = 0.0;
    for (const Case& c : cases) {
        TOpening& o = Brandend("NEN6058");
        o.nrvlamvlak = 2;
        o.Zi = 1.0;
        o.Toi = 1000.0;
        o.VlamStartY = 100.0;
        o.Vlamvlakken[2] = VlakRadiationSum({2, 1.5, 0.5}, {3, 1.5, 0.5}, {2, 2.5, 0.5});
        if (c.schermTot != 0.0) AddFacade("scherm", -10.0, 2.5, c.schermTot, 2.5, 20.0, -5.0);
        StralingsContext ctx;
        ctx.waarneemnormaal = {0, 0, -1};
        const double som = Som(ctx, P0).zoekwaarde;
        if (c.schermTot == 0.0) vrij = som;
        ASSERT_GT(vrij, 0.1);
        EXPECT_NEAR(som, c.deel * vrij, c.marge * vrij) << c.wat;
        if (c.deel == 0.0) {
            EXPECT_EQ(ctx.stralingsevaluaties, 0) << c.wat;
        }
    }
}

// "###a#b" sums only facet b of opening a; -1 stands for all; fields that are no whole numbers restrict nothing.
TEST_F(RadiationSum, CommentRestrictsTheSum) {
    const TVectorj P0{4.0, 1.2, 5.0};
    const TVectorj normaal{0, 0, -1};
    auto alle = [] {
        auto r = Reeks(1, {0, 1, 2, 3, 4});
        const auto r2 = Reeks(2, {0, 1, 2, 3, 4});
        r.insert(r.end(), r2.begin(), r2.end());
        return r;
    };
    const std::pair<const char*, std::vector<std::pair<int, int>>> cases[] = {
        {"###2#3", {{2, 3}}},
        {"###-1#0", {{1, 0}, {2, 0}}},
        {"###2#-1", Reeks(2, {0, 1, 2, 3, 4})},
        {"###x#y", alle()},
        {"#2#3", alle()},
        {"", alle()},
    };
    for (const auto& [commentaar, vlakken] : cases) {
        TOpening& o = Brandend("NEN6068_2016");
        Facetten(o, 4);
        TOpening& o2 = openingen[AddWindow("w2", 1, 1, 6.0, 1.0, 2.0, 1.5)];
        o2.flaming = true;
        Facetten(o2, 4, 5.0);
        scenarios[1].commentaar = commentaar;
        StralingsContext ctx;
        ctx.waarneemnormaal = normaal;
        int stappen = 0;
        ctx.voortgangsstap = [&] { ++stappen; };
        const double som = Som(ctx, P0).zoekwaarde;
        const double verwacht = Verwacht(P0, normaal, vlakken);
        EXPECT_NEAR(som, verwacht, 1e-12 * verwacht) << commentaar;
        EXPECT_EQ(stappen, 2) << commentaar;
    }
}

// From 2020 an observation surface facing up (within 10 degrees) next to a compartment with Vref 60 or more gets
// 0.75 of the radiation.
TEST_F(RadiationSum, UpwardSurfaceGetsThreeQuartersWithLargeVref) {
    struct Case {
        const char* wat;
        double hoek; // of the surface's normal from the vertical, degrees
        double Vref;
        double factor;
    };
    const Case cases[] = {
        {"up, Vref 60", 0.0, 60.0, 0.75},
        {"up, Vref 30", 0.0, 30.0, 1.0},
        {"20 degrees from up, Vref 60", 20.0, 60.0, 1.0},
    };
    const TVectorj P0{2.5, 1.0, 1.0};
    for (const Case& c : cases) {
        TOpening& o = Brandend("NEN6068_2020");
        o.nrvlamvlak = 2;
        o.Zi = 0.005;
        o.Toi = 1000.0;
        o.VlamStartY = 100.0;
        o.Vref = c.Vref;
        o.Vlamvlakken[2] = VlakRadiationSum({2, 3, 0.5}, {3, 3, 0.5}, {2, 3, 1.5}); // facing down
        const double a = c.hoek * std::numbers::pi / 180.0;
        const TVectorj normaal{std::sin(a), std::cos(a), 0.0};
        StralingsContext ctx;
        ctx.waarneemnormaal = normaal;
        const double som = Som(ctx, P0).zoekwaarde;
        const double vol = Verwacht(P0, normaal, {{1, 2}});
        EXPECT_GT(vol, 0.0) << c.wat;
        EXPECT_NEAR(som, c.factor * vol, 1e-9 * vol) << c.wat;
    }
}

// Only facades whose box meets the box around the point and the flame are tried as hiding a facet; the sum is the
// one over every facade: a facet hidden wholly by a wall is left out, one hidden partly is integrated behind the
// screens that hide part of it, found here by trying every facade of the model on every facet.
TEST_F(RadiationSum, OnlyFacadesNearTheSightLinesAreTried) {
    TOpening& o = Brandend("NEN6068_2020");
    K().Tf = 1100.0;
    MaakVlamGevel2020(1, o);
    o.flaming = true;
    ASSERT_EQ(o.nrvlamvlak, 14);
    const TVectorj P0{3.0, 2.0, 6.0};
    const TVectorj normaal{0, 0, -1};
    // A screen hiding the right part of the flame, a low wall hiding its lower facets wholly, and 60 facades far
    // away on every side, above and below.
    AddFacade("scherm", 3.2, 2.5, 12.0, 2.5, 10.0);
    AddFacade("muur", -5.0, 4.0, 10.0, 4.0, 2.95, -1.0);
    const int dichtbij = nrgevels;
    for (int i = 0; i < 60; ++i) {
        const double x = 40.0 + 15.0 * (i % 6) - (i % 2 == 0 ? 120.0 : 0.0);
        const double y = i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 30.0 : -30.0);
        AddFacade("ver" + std::to_string(i), x, 3.0 * (i / 6) - 60.0, x + 10.0, 3.0 * (i / 6) - 60.0, 6.0, y);
    }

    StralingsContext ctx;
    ctx.waarneemnormaal = normaal;
    const double som = Som(ctx, P0).zoekwaarde;
    EXPECT_LE(ctx.nrkandidaten, dichtbij - 1);

    double verwacht = 0.0;
    int geheelVerborgen = 0;
    int deelsVerborgen = 0;
    for (int k = 0; k <= o.nrvlamvlak; ++k) {
        const TVlamvlak& facet = o.Vlamvlakken[k];
        bool geraakt = false;
        if (!RayHitsVlamvlak(P0, normaal, facet, k, false, false, geraakt)) continue;
        StralingsContext enkel;
        enkel.waarneemnormaal = normaal;
        enkel.gevelstraling.assign(nrgevels + 1, 0);
        bool verborgen = false;
        for (int g = 2; g <= nrgevels && !verborgen; ++g) {
            const int zichtbaar = CountGevelCornersVisible(P0, facet, gevels[g]);
            verborgen = zichtbaar == 0;
            if (zichtbaar == 1) enkel.gevelstraling[++enkel.nrgevelstraling] = g;
        }
        if (verborgen) {
            ++geheelVerborgen;
            continue;
        }
        if (enkel.nrgevelstraling > 0) ++deelsVerborgen;
        verwacht += 0.001 * IntegrateRadiation(enkel, RegelsVoor(rekenopties), o, k, kTol, P0);
    }
    EXPECT_GT(geheelVerborgen, 0);
    EXPECT_GT(deelsVerborgen, 0);
    ASSERT_GT(verwacht, 0.0);
    EXPECT_NEAR(som, verwacht, 1e-12 * verwacht);
}

// A row lists its flaming openings once and keeps the facade boxes over its sums: each of a row's sums, at points
// in and out of a facade's plane, equals the sum over every opening in a fresh context, and only the flaming
// openings are visited, the last one last.
TEST_F(RadiationSum, ARowsSumsOverItsFlamingOpeningsMatchTheWalkOverEveryOpening) {
    TOpening& eerste = Brandend("NEN6068_2020");
    K().Tf = 1100.0;
    MaakVlamGevel2020(1, eerste);
    eerste.flaming = true;
    // Windows that do not flame around a second flaming one, further along the facade.
    for (int i = 0; i < 6; ++i)
        AddWindow("dicht" + std::to_string(i), 1, 1, 5.0 + 0.6 * i, 4.0, 0.4, 0.5);
    const int tweede = AddWindow("tweede", 1, 1, 7.0, 1.0, 1.5, 1.5);
    openingen[tweede].bhoogte = openingen[1].bhoogte;
    openingen[tweede].dplafond = openingen[1].dplafond;
    openingen[tweede].AwH = 1.0;
    MaakVlamGevel2020(1, openingen[tweede]);
    openingen[tweede].flaming = true;
    AddWindow("laatste", 1, 1, 0.5, 4.0, 0.4, 0.5);
    AddFacade("scherm", 3.2, 2.5, 12.0, 2.5, 10.0);
    AddFacade("muur", -5.0, 4.0, 10.0, 4.0, 2.95, -1.0);
    for (int i = 0; i < 20; ++i)
        AddFacade("ver" + std::to_string(i), 40.0 + 15.0 * i, -60.0, 50.0 + 15.0 * i, -60.0, 6.0);

    const std::span<const TOpening> ops = std::span<const TOpening>(openingen).first(nropeningen + 1);
    std::vector<int> vlammend;
    VlammendeOpeningen(ops, vlammend);
    ASSERT_EQ(vlammend, (std::vector<int>{1, tweede}));

    const TVectorj normaal{0, 0, -1};
    StralingsContext rij;
    rij.waarneemnormaal = normaal;
    int stappen = 0;
    rij.voortgangsstap = [&] { ++stappen; };
    rij.gevelDozenGeldig = false;
    // The first point lies in the screen's plane, which then hides nothing; from the next ones it hides part.
    const TVectorj punten[] = {{5.0, 2.0, 2.5}, {3.0, 2.0, 6.0}, {6.0, 2.5, 5.0}, {5.0, 2.0, 2.5}};
    int hoeveel = 0;
    for (const TVectorj& P0 : punten) {
        stappen = 0;
        const StralingsSomUitkomst uit = StralingsSom(rij, RegelsVoor(rekenopties), ops, vlammend, P0, 1, 1, false,
                                                      kTol);
        EXPECT_EQ(stappen, 2);
        EXPECT_EQ(rij.actual, tweede);
        StralingsContext los;
        los.waarneemnormaal = normaal;
        const StralingsSomUitkomst alle = Som(los, P0);
        EXPECT_EQ(uit.zoekwaarde, alle.zoekwaarde) << P0.X << " " << P0.Y << " " << P0.Z;
        EXPECT_EQ(uit.vlamwaarneempunt, alle.vlamwaarneempunt);
        EXPECT_EQ(uit.scenariomelding, alle.scenariomelding);
        if (alle.zoekwaarde > 0.0) ++hoeveel;
    }
    EXPECT_TRUE(rij.gevelDozenGeldig);
    EXPECT_GE(hoeveel, 3);
}

TEST_F(RadiationSum, PointInsideAFlameIsReported) {
    TOpening& o = Brandend("NEN6068_2020");
    K().Tf = 1100.0;
    MaakVlamGevel2020(1, o);
    o.flaming = true;
    ASSERT_EQ(o.nrvlamvlak, 14);
    StralingsContext ctx;
    ctx.waarneemnormaal = {0, 0, -1};
    const StralingsSomUitkomst buiten = Som(ctx, {3.0, 2.0, 6.0});
    EXPECT_FALSE(buiten.vlamwaarneempunt);
    EXPECT_EQ(buiten.scenariomelding, "");
    EXPECT_GT(buiten.zoekwaarde, 0.0);
    const StralingsSomUitkomst binnen = Som(ctx, {3.0, o.LB.Y + 0.5, 0.3});
    EXPECT_TRUE(binnen.vlamwaarneempunt);
    EXPECT_EQ(binnen.scenariomelding, "Observatiepunt ligt in een vlam !");
}

TEST_F(RadiationSum, StopRequestEndsTheSumBeforeAFacet) {
    TOpening& o = Brandend("NEN6068_2016");
    Facetten(o, 4);
    DraadRadiationSum draad;
    draad.Terminate();
    StralingsContext ctx;
    ctx.waarneemnormaal = {0, 0, -1};
    ctx.draad = &draad;
    int stappen = 0;
    ctx.voortgangsstap = [&] { ++stappen; };
    const StralingsSomUitkomst uit = Som(ctx, {2.5, 1.2, 5.0});
    EXPECT_TRUE(uit.gestopt);
    EXPECT_TRUE(ctx.gestopt);
    EXPECT_EQ(uit.zoekwaarde, 0.0);
    EXPECT_EQ(ctx.stralingsevaluaties, 0);
    EXPECT_EQ(stappen, 1);
    EXPECT_EQ(ctx.vpunt, 0);
}

} // namespace
} // namespace qvtest
