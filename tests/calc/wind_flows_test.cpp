// Wind-driven flow under the forced-draught rules: pressure coefficients per opening and wind direction, the
// balance of the internal pressure, and the inflow and flow distance per direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/fire_fixture.h"
#include "calc/windflow.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class WindFlows : public FireTest {
protected:
    // A burning 2 x 1.5 m window of a 10 x 10 m compartment on its facade at ring position pos.
    int Window(int pos) {
        if (k_ == 0) k_ = AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
        const int w = AddWindow("W" + std::to_string(pos), brandruimtes[k_].blokgevels[pos], k_, 4.0, 0.5, 2.0, 1.5);
        openingen[w].brandend = true;
        return w;
    }
    int k_ = 0;
};

TEST_F(WindFlows, PressureCoefficientsOfOneOpeningPerDirection) {
    // Facade K_1 faces +Z. Direction k blows along (cos 30k, 0, -sin 30k): onto the opening for k = 1..5, straight
    // at k = 3; 0.8 cos^2 a - 0.4 sin^2 a against the wind, -0.4 on the lee side.
    const int w = Window(1);
    ASSERT_TRUE(Near(openingen[w].normaal, {0.0, 0.0, 1.0}, 1e-12));
    BerekenWindStroming();
    const double cp[13] = {0, -0.1, 0.5, 0.8, 0.5, -0.1, -0.4, -0.4, -0.4, -0.4, -0.4, -0.4, -0.4};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(openingen[w].EC2wind[k][1], cp[k], 1e-12);
        EXPECT_EQ(openingen[w].EC2wind[k][2], 0.8);
        // One opening alone: the internal pressure follows its own, nothing flows.
        EXPECT_LE(std::abs(openingen[w].EC2wind[k][3]), 0.001);
        EXPECT_LE(windresultaat.instroom[k], 0.001);
    }
}

TEST_F(WindFlows, WindAt135DegreesFromTheNormal) {
    const int w = Window(1);
    openingen[w].normaal = VecNormalize({1.0, 0.0, 1.0});
    BerekenWindStroming();
    // Direction 3 blows along -Z: 135 degrees from the normal, 0.8 x 0.5 - 0.4 x 0.5.
    EXPECT_NEAR(openingen[w].EC2wind[3][1], 0.2, 1e-12);
}

TEST_F(WindFlows, OppositeOpeningsBalanceThroughTheRoom) {
    const int voor = Window(1);   // faces +Z at z = 0
    const int achter = Window(3); // faces -Z at z = -10
    BerekenWindStroming();
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LE(std::abs(openingen[voor].EC2wind[k][3] + openingen[achter].EC2wind[k][3]), 0.001);
    }
    // Direction 3: 0.8 q on the windward opening, -0.4 q on the leeward one; equal openings balance at 0.2 q, so
    // 0.6 q drives the inflow sqrt(2 x 0.6 q / rho) x rho x area x 0.8.
    const double q = 0.5 * 1.2 * 36.0;
    const double instroom = std::sqrt(2.0 * 0.6 * q / 1.2) * 1.2 * 3.0 * 0.8;
    EXPECT_NEAR(windresultaat.instroom[3], instroom, 0.002);
    EXPECT_NEAR(-openingen[voor].EC2wind[3][3], instroom, 0.002);
    EXPECT_NEAR(windresultaat.stroomafstand[3], 10.0, 1e-9);
    EXPECT_NEAR(openingen[achter].EC2Muitmax, instroom, 0.002);
    // Wind along the facades (directions 6 and 12) sucks equally on both: no flow.
    EXPECT_LE(windresultaat.instroom[6], 0.001);
    double grootste = 0.0;
    for (int k = 1; k <= 12; ++k)
        grootste = std::max(grootste, windresultaat.instroom[k]);
    EXPECT_EQ(windresultaat.maxinstroom, grootste);
    EXPECT_NEAR(windresultaat.maxstroomafstand, 10.0, 1e-9);
}

TEST_F(WindFlows, NoBurningOpeningNoFlow) {
    const int w = Window(1);
    openingen[w].brandend = false;
    windresultaat.maxinstroom = 5.0;
    windresultaat.stroomafstand[4] = 5.0;
    BerekenWindStroming();
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(windresultaat.instroom[k], 0.0);
        EXPECT_EQ(windresultaat.stroomafstand[k], 0.0);
    }
    EXPECT_EQ(windresultaat.maxinstroom, 0.0);
    EXPECT_EQ(windresultaat.maxstroomafstand, 0.0);
}

TEST_F(WindFlows, OpeningThatNoLongerBurnsLosesItsEarlierFlows) {
    const int voor = Window(1);
    const int achter = Window(3);
    const int derde = Window(2);
    BerekenWindStroming();
    ASSERT_GT(openingen[achter].EC2Muitmax, 0.0);
    openingen[achter].brandend = false;
    BerekenWindStroming();
    for (int k = 1; k <= 12; ++k)
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(openingen[achter].EC2wind[k][i], 0.0);
    EXPECT_EQ(openingen[achter].EC2Muitmax, 0.0);
    EXPECT_GT(openingen[voor].EC2Muitmax + openingen[derde].EC2Muitmax, 0.0);
}

} // namespace
} // namespace qvtest
