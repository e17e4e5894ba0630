// Neutral-plane flow balance: flows of wall openings split at the plane, roof outflow, the level at which in- and
// outflow balance, and the figures stored on the openings and the compartment.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/fire_fixture.h"
#include "calc/neutralplane.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

class NeutralPlane : public FireTest {
protected:
    // A compartment from nivo to nivo + bH; its geometry is not needed for the balance.
    static int Room(double nivo, double bH) { return AddRingCompartment("K", SquareCcw(10.0), nivo, bH); }
    // A burning wall window of compartment b from level onder to boven (absolute), breed wide.
    static int Window(int b, double onder, double boven, double breed) {
        const int w = AddWindow("W" + std::to_string(nropeningen + 1), brandruimtes[b].blokgevels[1], b, 1.0,
                                onder - brandruimtes[b].nivo, breed, boven - onder);
        openingen[w].brandend = true;
        openingen[w].flaming = true;
        return w;
    }
    static int Roof(double oppervlak, double nivo) {
        const int d = AddRoofOpening("D" + std::to_string(nropeningen + 1), "K", oppervlak, nivo);
        openingen[d].brandend = true;
        return d;
    }
    // Inflow and outflow of a wall opening for a plane at zn, computed here from the flow law.
    static double In(const TOpening& o, double zn) {
        const auto p = [](double x) { return x > 0.0 ? std::pow(x, 1.5) : 0.0; };
        return 5.19615 * o.wi * (p(zn - o.nivo) - p(zn - o.topnivo));
    }
    static double Out(const TOpening& o, double zn) {
        const auto p = [](double x) { return x > 0.0 ? std::pow(x, 1.5) : 0.0; };
        return 1.83711 * o.wi * (p(o.topnivo - zn) - p(o.nivo - zn));
    }
};

TEST_F(NeutralPlane, SingleWallOpeningBalancesAtOneThirdOfItsHeight) {
    const int k = Room(0.0, 3.0);
    const int w = Window(k, 0.0, 2.0, 1.0);
    brandruimtes[k].aw = 2.0;
    SetBurningList({w});
    NeutraalVlak(k);
    // 5.19615 zn^1.5 = 1.83711 (2 - zn)^1.5 at zn = 2/3; the tolerance of the search keeps zn within 1e-4.
    const Tbrandruimte& r = brandruimtes[k];
    const TOpening& o = openingen[w];
    EXPECT_NEAR(r.neutraal, 2.0 / 3.0, 1e-4);
    EXPECT_NEAR(o.nfrac, 1.0 / 3.0, 1e-4);
    EXPECT_NEAR(o.AwH, 1.83711 * std::pow(4.0 / 3.0, 1.5), 1e-3);
    EXPECT_NEAR(o.inuitflow, 2.0 * o.AwH, 1e-3);
    // The outflow height: 1.5 x (1 - nfrac) x hi = 2 m; awh the outflow measure.
    EXPECT_NEAR(r.h_law, 2.0, 1e-3);
    EXPECT_NEAR(r.awh, o.AwH, 1e-12);
}

TEST_F(NeutralPlane, OpeningsWhollyBelowAndAboveThePlane) {
    const int k = Room(0.0, 3.0);
    const int laag = Window(k, 0.0, 0.5, 1.0);
    const int hoog = Window(k, 2.0, 3.0, 1.0);
    brandruimtes[k].aw = 1.5;
    SetBurningList({laag, hoog});
    NeutraalVlak(k);
    const double zn = brandruimtes[k].neutraal;
    ASSERT_GT(zn, 0.5);
    ASSERT_LT(zn, 2.0);
    const double in = In(openingen[laag], zn);
    const double out = Out(openingen[hoog], zn);
    EXPECT_LT(std::abs(in - out) / (in + out), 1e-3);
    EXPECT_EQ(openingen[laag].nfrac, 0.999);
    EXPECT_EQ(openingen[laag].AwH, 0.0);
    EXPECT_NEAR(openingen[laag].inuitflow, in, 1e-9);
    EXPECT_EQ(openingen[hoog].nfrac, 0.001);
    EXPECT_NEAR(openingen[hoog].AwH, out, 1e-9);
}

TEST_F(NeutralPlane, OnlyRoofOpeningsKeepAFinitePlaneAtTheCeiling) {
    // With or without a listed wall opening that lies below the floor and takes no part.
    for (const bool metWand : {false, true}) {
        SCOPED_TRACE(metWand);
        Reset();
        const int k = Room(1.0, 3.0);
        std::vector<int> lijst{Roof(4.0, 4.0), Roof(2.0, 4.0)};
        if (metWand) {
            const int w = Window(k, 0.0, 0.8, 1.0);
            openingen[w].nivo = 0.0; // below the floor
            lijst.push_back(w);
        }
        brandruimtes[k].aw = 0.0;
        SetBurningList(lijst);
        NeutraalVlak(k);
        const Tbrandruimte& r = brandruimtes[k];
        EXPECT_TRUE(std::isfinite(r.neutraal));
        EXPECT_NEAR(r.neutraal, 4.0, 1e-12);
        EXPECT_NEAR(r.h_law, 1.0, 1e-12);
        EXPECT_TRUE(std::isfinite(r.awh));
        for (const int d : lijst)
            EXPECT_TRUE(std::isfinite(openingen[d].AwH));
    }
}

TEST_F(NeutralPlane, OpeningsOutsideTheCompartmentHeightTakeNoPart) {
    const int k = Room(0.0, 3.0);
    const int w = Window(k, 0.0, 2.0, 1.0);
    const int boven = Window(k, 1.0, 2.0, 5.0);
    openingen[boven].nivo = 3.0 + 1e-9; // its bottom above the ceiling
    openingen[boven].AwH = 7.0;
    const int uit = Window(k, 1.0, 2.0, 5.0);
    openingen[uit].brandend = false;
    openingen[uit].AwH = 7.0;
    brandruimtes[k].aw = 2.0;
    SetBurningList({w, boven, uit});
    NeutraalVlak(k);
    EXPECT_NEAR(brandruimtes[k].neutraal, 2.0 / 3.0, 1e-4);
    EXPECT_EQ(openingen[boven].AwH, 7.0);
    EXPECT_EQ(openingen[uit].AwH, 7.0);
}

TEST_F(NeutralPlane, WithoutTheBalanceAwhComesFromTheWindowArea) {
    SelectNormVersion("NEN6068_2001", false);
    ASSERT_FALSE(rekenopties.calc_neutraal);
    const int k = Room(0.0, 3.0);
    const int w = Window(k, 0.0, 2.0, 1.0);
    const int d = Roof(4.0, 3.0);
    brandruimtes[k].aw = 2.0;
    SetBurningList({w, d});
    NeutraalVlak(k);
    const Tbrandruimte& r = brandruimtes[k];
    ASSERT_GT(openingen[d].AwH, 0.0);
    EXPECT_NEAR(r.awh, 2.0 * std::sqrt(r.h_law), 1e-12);
}

TEST_F(NeutralPlane, OpeningWithoutHeightStaysFinite) {
    const int k = Room(0.0, 3.0);
    const int w = Window(k, 1.0, 1.0, 1.0);
    SetBurningList({w});
    double in = -1.0;
    double out = -1.0;
    BerekenOpeningDebieten(k, true, 1.0, in, out);
    EXPECT_EQ(in, 0.0);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(openingen[w].nfrac, 0.001);
    EXPECT_TRUE(std::isfinite(brandruimtes[k].h_law));
    EXPECT_EQ(brandruimtes[k].neutraal, 1.0);
}

} // namespace
} // namespace qvtest
