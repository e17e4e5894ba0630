// Construction facets around an opening: the balcony slab, the overhang slab by edition and the body of a dormer.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/constructievlakken.h"
#include "calc/flame_fixture.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

class ConstructionFacets : public FlameTest {
protected:
    // The slab corners 29 to 36 as (along, up, out) from the window's LO = (2, 1, 0).
    static void ExpectSlab(const TOpening& o, double links, double rechts, double onder, double boven, double D) {
        const TVectorj hoeken[8] = {{links, onder, D},   {links, boven, D},    {rechts, onder, D},
                                    {rechts, boven, D},  {rechts, onder, 0.0}, {rechts, boven, 0.0},
                                    {links, onder, 0.0}, {links, boven, 0.0}};
        for (int k = 0; k < 8; ++k)
            EXPECT_TRUE(Near(o.hoekpunten[29 + k].punt, VecAdd(o.LO, hoeken[k]), 1e-9)) << 29 + k;
        EXPECT_EQ(o.nrConstructievlak, 5);
        for (int k = 1; k <= 5; ++k) {
            const TVlamvlak& v = o.ConstructieVlakken[k];
            EXPECT_TRUE(v.active && v.vierkant) << k;
            EXPECT_EQ(v.atemp, 293.0) << k;
            EXPECT_EQ(v.ctemp, 293.0) << k;
        }
        // Underside (P31, P33, P29), front edge (P30, P29, P32).
        EXPECT_TRUE(Near(o.ConstructieVlakken[1].b, o.hoekpunten[33].punt, 0.0));
        EXPECT_TRUE(Near(o.ConstructieVlakken[5].c, o.hoekpunten[32].punt, 0.0));
    }
};

TEST_F(ConstructionFacets, BalconySlab) {
    // Compartment 4 m high under a 0.3 m slab: the underside lies hb = 4.3 - 0.3 - 1 - 1.5 = 1.5 above the top of
    // the window (up 1.5 + 1.5); widened by hb / 2 on both sides, 0.3 thick, 2 m deep.
    TOpening& o = Window(4.0, 1.0);
    o.balkon = 2.0;
    MaakConstructieBalkon(o);
    ExpectSlab(o, -0.75, 2.75, 3.0, 3.3, 2.0);
    // Underside: (0, 0, -2) x (-3.5, 0, 0) = (0, 7, 0); right end (P32, P31, P34): (0, -0.3, 0) x (0, 0, -2)
    // = (0.6, 0, 0).
    EXPECT_TRUE(Near(o.ConstructieVlakken[1].normaal, {0.0, 1.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(o.ConstructieVlakken[4].normaal, {1.0, 0.0, 0.0}, 1e-12));

    // A ceiling 0.2 below the top of the window: hb = 1e-12, the slab hugs the window top and is neither widened
    // nor narrowed.
    Fresh();
    TOpening& p = Window(1.5 + 1.0 - 0.2, 1.0);
    p.balkon = 1.0;
    MaakConstructieBalkon(p);
    ExpectSlab(p, 0.0, 2.0, 1.5, 1.8, 1.0);
}

TEST_F(ConstructionFacets, OverhangSlabWidthPerEdition) {
    struct Case {
        int jaartal;
        double links, rechts, onder, boven;
    } const cases[] = {
        // Before 2020: hb = 4.3 - 1 - 1.5 = 1.8, widened by 0.9 on both sides (3.8 wide), 0.01 thick.
        {2011, -0.9, 2.9, 3.3, 3.31},
        // From 2020 on: hb = 4.3 - 1 - 1.5 - 0.3 = 1.5, the window's width, the slab's 0.3.
        {2020, 0.0, 2.0, 3.0, 3.3},
    };
    for (const Case& c : cases) {
        Fresh();
        rekenopties.jaartal = c.jaartal;
        TOpening& o = Window(4.0, 1.0);
        o.overstek = 1.2;
        MaakConstructieOverstek(o);
        SCOPED_TRACE(c.jaartal);
        ExpectSlab(o, c.links, c.rechts, c.onder, c.boven, 1.2);
        EXPECT_NEAR(Distance(o.hoekpunten[29].punt, o.hoekpunten[31].punt), c.rechts - c.links, 1e-12);
    }
}

TEST_F(ConstructionFacets, DormerCheeksAndRoof) {
    // A roof 60 degrees from the vertical: its "up" is (0, 0.5, -0.866025). A vertical dormer front 2 wide, 1.2
    // high at (2, 0.5, -0.866025): the cheeks reach up the roof h = 1.2 / cos 60 = 2.4 to the level of its top.
    AddFacade("Dak", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 30.0);
    TOpening& o = AddOpening("kapel", "Dak");
    o.dakkapel = true;
    o.g_index = 1;
    o.rLO = {2.0, 0.5, -std::sqrt(0.75)};
    o.rLB = {2.0, 1.7, -std::sqrt(0.75)};
    o.rRO = {4.0, 0.5, -std::sqrt(0.75)};
    o.rRB = {4.0, 1.7, -std::sqrt(0.75)};
    MaakConstructieDakkapel(o);
    const TVectorj P31{2.0, 1.7, -std::sqrt(0.75) - 2.4 * std::sqrt(0.75)};
    const TVectorj P34{4.0, 1.7, -std::sqrt(0.75) - 2.4 * std::sqrt(0.75)};
    EXPECT_TRUE(Near(o.hoekpunten[31].punt, P31, 1e-12));
    EXPECT_TRUE(Near(o.hoekpunten[34].punt, P34, 1e-12));
    EXPECT_EQ(o.nrConstructievlak, 3);
    // Left cheek (P29, P31, P30) and right cheek (P32, P33, P34) triangles, the roof (P31, P30, P34) a
    // parallelogram, at 1 K.
    const TVlamvlak& links = o.ConstructieVlakken[1];
    EXPECT_TRUE(Near(links.a, o.rLO, 0.0));
    EXPECT_TRUE(Near(links.b, P31, 1e-12));
    EXPECT_TRUE(Near(links.c, o.rLB, 0.0));
    EXPECT_FALSE(links.vierkant);
    EXPECT_TRUE(Near(links.normaal, {1.0, 0.0, 0.0}, 1e-12));
    EXPECT_TRUE(Near(o.ConstructieVlakken[2].c, P34, 1e-12));
    EXPECT_FALSE(o.ConstructieVlakken[2].vierkant);
    const TVlamvlak& dak = o.ConstructieVlakken[3];
    EXPECT_TRUE(dak.vierkant);
    EXPECT_TRUE(Near(dak.a, P31, 1e-12));
    EXPECT_TRUE(Near(dak.b, o.rLB, 0.0));
    EXPECT_TRUE(Near(dak.c, P34, 1e-12));
    // The roof is level: (0, 0, 2.078461) x (2, 0, 0) = (0, 4.156922, 0).
    EXPECT_TRUE(Near(dak.normaal, {0.0, 1.0, 0.0}, 1e-12));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(o.ConstructieVlakken[k].active) << k;
        EXPECT_EQ(o.ConstructieVlakken[k].atemp, 1.0) << k;
    }
    EXPECT_FALSE(o.ConstructieVlakken[4].active);
    EXPECT_FALSE(o.ConstructieVlakken[5].active);
    // Oindex follows the name: found, or -1 for a name the table does not hold.
    EXPECT_EQ(o.Oindex, 1);
    TOpening los = o;
    los.name = "elders";
    MaakConstructieDakkapel(los);
    EXPECT_EQ(los.Oindex, -1);
}

} // namespace
} // namespace qvtest
