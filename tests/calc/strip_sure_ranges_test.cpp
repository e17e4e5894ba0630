// The sure range of a strip window: where a window says the sight line surely crosses its facet inside, the
// prepared crossing says so too, with the very u the path search takes from the strip's linear forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/flame_fixture.h"
#include "calc/straling.h"
#include "calc/vlakkern.h"
#include "calc/vlambalkon.h"
#include "calc/vlamgevel.h"
#include "calc/vlamoverstek.h"
#include "model/declaratie.h"
#include "model/vectors.h"
#include "model/visitorder.h"

namespace qvtest {
namespace {

using namespace qv;

class StripSureRanges : public FlameTest {};

// The places tested on a strip: a fine grid, and each bound of the window's ranges and of its sure range with its
// neighbours, where a sight line runs along an edge of the facet or of its margins.
std::vector<double> PlaatsenSureRanges(const StrookVenster& w) {
    std::vector<double> g;
    for (int j = 0; j < 729; ++j)
        g.push_back((j + 0.5) / 729.0);
    std::vector<double> grenzen{w.zlo, w.zhi};
    for (int i = 0; i < 3; ++i) {
        grenzen.push_back(w.lo[static_cast<std::size_t>(i)]);
        grenzen.push_back(w.hi[static_cast<std::size_t>(i)]);
    }
    for (const double b : grenzen) {
        for (const double x : {std::nextafter(b, -1.0), b, std::nextafter(b, 2.0), b - 1e-7, b + 1e-7})
            if (x > 0.0 && x < 1.0) g.push_back(x);
    }
    return g;
}

TEST_F(StripSureRanges, TheSureRangeGivesThePreparedCrossingAndItsU) {
    for (const VlamSoort& c : VlamSoorten()) {
        Fresh(c.regels);
        TOpening& o = Window(4.0, 1.0);
        c.bouw(o);
        ASSERT_GT(o.nrvlamvlak, 10) << c.wat;
        long long kruisingen = 0;
        long long zeker = 0;
        // In front of the flame, off to a side, close to the facade, and level with the window's top and with its
        // side (sight lines along the edges the facets share).
        for (const TVectorj& punt : {TVectorj{3.0, 2.0, 6.0}, TVectorj{1.0, 4.0, 4.0}, TVectorj{3.0, 1.5, 0.2},
                                     TVectorj{2.5, 2.5, 3.0}, TVectorj{2.0, 3.0, 2.0}}) {
            for (int k = 0; k <= o.nrvlamvlak; ++k) {
                const TVlamvlak& v = o.Vlamvlakken[k];
                for (const double f : {0.05, 0.5, 0.93, 1.0 / 3.0}) {
                    // The strip of facet k at f, as the integration samples it.
                    const TVectorj basis = VecAdd(v.a, VecScale(VecSub(v.c, v.a), f));
                    const TVectorj ab = v.vierkant ? VecSub(v.b, v.a) : VecScale(VecSub(v.b, v.a), 1.0 - f);
                    for (int ander = 0; ander <= o.nrvlamvlak; ++ander) {
                        if (ander == k) continue;
                        const TVlamvlak& facet = o.Vlamvlakken[ander];
                        const VlakKern kern = BereidVlamvlak(facet, punt);
                        const StrookVenster w = VensterOpStrook(kern, VecSub(basis, punt), ab);
                        for (const double g : PlaatsenSureRanges(w)) {
                            const TVectorj P = VecAdd(basis, VecScale(ab, g));
                            const TVectorj d = VecSub(P, punt);
                            const double d2 = VecDot(d, d);
                            double u = 0.0;
                            const bool kruist = KruistVlamvlak(kern, facet, punt, P, d, d2, u);
                            kruisingen += kruist ? 1 : 0;
                            if (!w.Zeker(g)) continue;
                            ++zeker;
                            const auto plaats = [&] {
                                return ::testing::Message() << c.wat << " facet " << k << " strip " << f << " sample "
                                                            << g << " facet " << ander;
                            };
                            ASSERT_TRUE(w.Open(g)) << plaats();
                            ASSERT_TRUE(kruist) << plaats();
                            double uStrook = 0.0;
                            ASSERT_EQ(KruisingVoorbereid(kern, d2, w.N0 + g * w.N1, w.A0 + g * w.A1, w.B0 + g * w.B1,
                                                         uStrook),
                                      1)
                                << plaats();
                            ASSERT_EQ(uStrook, kern.hp / (w.N0 + g * w.N1) - 1.0) << plaats();
                            EXPECT_NEAR(uStrook, u, 1e-9 * (1.0 + std::abs(u))) << plaats();
                        }
                    }
                }
            }
        }
        // Most crossings lie in a sure range; only those near an edge or along the plane are left to the full test.
        EXPECT_GT(zeker, kruisingen / 2) << c.wat;
    }
}

} // namespace
} // namespace qvtest
