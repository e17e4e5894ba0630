// Openings in the scene: panes with and without a fire-resistant part, the low-flame rule for flame facets, facet
// visibility, balconies drawn as overhangs from the 2020 edition on, names, outlines and openings on hidden facades.
#include "view3d/openingscene.h"

#include "calc/constructievlakken.h"
#include "platform/scene/nodes.h"
#include "view3d/scenepool.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

// Fixture with one 2 x 2 m window (x from -1 to 1, 0.5 to 2.5 m up) on a facade in the plane z =
// 0, so a node's z is directly its offset in front of the wall. Each test edits the opening's
// record, calls TekenOpeningen and finds the drawn nodes through the handles the draw stored in
// that record.
class OpeningScene : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Clear3DLists();
        gevel = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
        raam = Raam("R1", gevel, -1, 1, 0.5, 2.5);
        TOpening& o = Op();
        o.LO = o.rLO;
        o.RO = o.rRO;
        o.LB = o.rLB;
        // RB and rRB get the same point, the upper corner at x = 1; the other three corners are
        // copied from their r counterparts.
        o.RB = o.rRB = {1, 2.5, 0};
        o.g_name = "G1";
        o.b_name = "B1";
        o.changed = true;
        tekenopties.openingtekstschaal = 1.0;
    }
    // Openings count from 1, slot 0 being a filler. The reference points into the global vector,
    // so fetch it again after a push_back.
    static TOpening& Op(int i = 1) { return openingen[static_cast<size_t>(i)]; }
    // A flame of n + 1 facets (0..n), all parallelograms and active.
    static void Vlam(TOpening& o, int n, double zi) {
        o.flaming = true;
        o.Zi = zi;
        // n is the last facet index, not the count, hence the inclusive loop below.
        o.nrvlamvlak = n;
        for (int k = 0; k <= n; ++k) {
            // Facet k is a strip 0.1 m high starting at the window's top: facet 0 runs from 2.5 to
            // 2.6, facet 3 from 2.8 to 2.9. Only three corners are given; a parallelogram's fourth
            // follows from them.
            TVlamvlak& f = o.Vlamvlakken[static_cast<size_t>(k)];
            f.a = {-1, 2.5 + 0.1 * k, 0};
            f.b = {1, 2.5 + 0.1 * k, 0};
            f.c = {-1, 2.6 + 0.1 * k, 0};
            f.vierkant = true;
            f.active = true;
        }
    }
    static bool FacetGetekend(const TOpening& o, int k) { return o.Vlamvlakken[static_cast<size_t>(k)].polyGL > 0; }
    int gevel = 0;
    int raam = 0;
};

TEST_F(OpeningScene, PanesWithAndWithoutAFireResistantPart) {
    struct Geval {
        bool semi;
        double brandwerend;
        double voor, achter; // offsets of pane 1 and pane 2
    };
    // An achter of -1 marks a case without a second pane. The semi offsets are 0.6 times the full
    // ones: 0.0045 against 0.0075 and 0.003 against 0.005.
    const Geval gevallen[] = {{false, 0.0, 0.0075, -1}, {false, 0.5, 0.0075, 0.005}, {true, 0.5, 0.0045, 0.003}};
    for (const Geval& g : gevallen) {
        TOpening& o = Op();
        // Emptied so that the slots checked below can only come from this case's draw.
        o.RaamVlakken.clear();
        o.semiopening = g.semi;
        o.brandwerend = g.brandwerend;
        TekenOpeningen();
        ASSERT_GE(o.RaamVlakken.size(), 3u);
        const scene::Polygon* ruit = PoolPolygoon(o.RaamVlakken[1].polyGL, "poly");
        ASSERT_NE(ruit, nullptr);
        EXPECT_EQ(ruit->nodeCount(), 4);
        EXPECT_NEAR(ruit->node(0).z, g.voor, 1e-12);
        if (g.achter < 0) {
            // The slot for pane 2 exists even when nothing is drawn in it; handle 0 says so.
            EXPECT_EQ(o.RaamVlakken[2].polyGL, 0) << "one pane only";
        } else {
            const scene::Polygon* deel = PoolPolygoon(o.RaamVlakken[2].polyGL, "poly");
            ASSERT_GT(o.RaamVlakken[2].polyGL, 0);
            EXPECT_NEAR(deel->node(0).z, g.achter, 1e-12);
        }
    }
}

TEST_F(OpeningScene, LowFlameSkipsFacetsTwoToTwentyFive) {
    struct Geval {
        double zi;
        bool midden;
    };
    // The two heights straddle the limit: 0.01 itself still counts as low, 0.01001 no longer does.
    for (const Geval g : {Geval{0.01, false}, Geval{0.01001, true}}) {
        Clear3DLists();
        TOpening& o = Op();
        // Fresh facets carry no handle from the previous case, so a positive handle proves that
        // this draw built the facet.
        o.Vlamvlakken = Tvlamvlakken{};
        Vlam(o, 30, g.zi);
        TekenOpeningen();
        for (int k : {0, 1, 26, 30})
            EXPECT_TRUE(FacetGetekend(o, k)) << k;
        // Both ends of the skipped range and one facet inside it; 1 and 26 above are its drawn
        // neighbours.
        for (int k : {2, 13, 25})
            EXPECT_EQ(FacetGetekend(o, k), g.midden) << g.zi << " facet " << k;
        // A wall opening's flame lies 0.011 m in front of it.
        EXPECT_NEAR(PoolPolygoon(o.Vlamvlakken[0].polyGL, "vlam")->node(0).z, 0.011, 1e-12);
    }
}

TEST_F(OpeningScene, InactiveFlameFacetIsBuiltHidden) {
    TOpening& o = Op();
    Vlam(o, 3, 1.0);
    // Unlike a facet skipped for a low flame, an inactive one does get a polygon, only an
    // invisible one. Facet 1 loses its fourth corner instead, and facet 3 keeps both flags as the
    // control.
    o.Vlamvlakken[2].active = false;
    o.Vlamvlakken[1].vierkant = false;
    TekenOpeningen();
    EXPECT_FALSE(PoolPolygoon(o.Vlamvlakken[2].polyGL, "vlam")->visible());
    EXPECT_EQ(PoolPolygoon(o.Vlamvlakken[1].polyGL, "vlam")->nodeCount(), 3);
    EXPECT_EQ(PoolPolygoon(o.Vlamvlakken[3].polyGL, "vlam")->nodeCount(), 4);
}

TEST_F(OpeningScene, BalconyIsDrawnAsAnOverhangFrom2020) {
    struct Geval {
        int jaar;
        bool alsOverstek;
    };
    for (const Geval g : {Geval{2020, true}, Geval{2016, false}}) {
        Clear3DLists();
        rekenopties.jaartal = g.jaar;
        TOpening& o = Op();
        o.balkon = 1.5;
        o.overstek = 0.0;
        o.bhoogte = 3.0;
        o.hi = 2.0;
        o.ConstructieVlakken = Tvlamvlakken{};
        // Copied before the draw, so the builder called directly on the copy starts from the same
        // input. The test thus pins which builder the edition selects, not the builder's own
        // numbers.
        TOpening verwacht = o;
        if (g.alsOverstek) {
            MaakConstructieOverstek(verwacht);
        } else {
            MaakConstructieBalkon(verwacht);
        }
        TekenOpeningen();
        ASSERT_EQ(o.nrConstructievlak, verwacht.nrConstructievlak);
        for (int j = 1; j <= o.nrConstructievlak; ++j) {
            const scene::Polygon* p = PoolPolygoon(o.ConstructieVlakken[static_cast<size_t>(j)].polyGL, "constructie");
            const TVectorj& a = verwacht.ConstructieVlakken[static_cast<size_t>(j)].a;
            EXPECT_NEAR(p->node(0).x, a.X, 1e-12) << g.jaar << " facet " << j;
            EXPECT_NEAR(p->node(0).y, a.Y, 1e-12) << g.jaar << " facet " << j;
            EXPECT_NEAR(p->node(0).z, a.Z, 1e-12) << g.jaar << " facet " << j;
        }
    }
}

TEST_F(OpeningScene, NamesAndOutlines) {
    TOpening& o = Op();
    o.name = "";
    TekenOpeningen();
    const scene::SpaceText* naam = PoolTekst(o.NaamGL);
    ASSERT_NE(naam, nullptr);
    EXPECT_EQ(naam->text(), "_");
    // 0.1 m above the window's top edge at 2.5.
    EXPECT_NEAR(naam->position().y, 2.6, 1e-12);
    EXPECT_NEAR(naam->position().z, 0.06, 1e-12);
    // This pointer is used again after the later draws, so a redraw must update the existing
    // outline node rather than replace it.
    const scene::Lines* lijn = PoolLijn(o.OmlijningGL);
    ASSERT_NE(lijn, nullptr);
    // Four corners plus the first one repeated to close the loop.
    EXPECT_EQ(lijn->nodeCount(), 5);
    EXPECT_EQ(lijn->node(0), lijn->node(4));
    EXPECT_NEAR(lijn->node(0).z, 0.02, 1e-12);
    EXPECT_FALSE(lijn->visible());
    // Selected: black and 5 wide; with the facade elevation shown every outline is red-orange and visible.
    o.selected = true;
    TekenOpeningen();
    EXPECT_TRUE(lijn->visible());
    EXPECT_EQ(lijn->lineWidth(), 5.0);
    EXPECT_EQ(lijn->lineColor(), (scene::Color{0, 0, 0, 1}));
    o.selected = false;
    // The selection is cleared first, so the visibility checked next comes from the elevation
    // alone.
    v().gevelaanzicht.setVisible(true);
    TekenOpeningen();
    EXPECT_TRUE(lijn->visible());
    EXPECT_EQ(lijn->lineColor(), (scene::Color{1.0f, 0.1f, 0.0f, 1.0f}));
    v().gevelaanzicht.setVisible(false);
}

TEST_F(OpeningScene, RoofOpeningOutlineClosesOnItsFirstPoint) {
    const int b = Brandruimte("B1", "G1", 0.0, 3.0);
    TOpening d;
    d.name = "D1";
    d.DakopeningB_index = b;
    d.b_name = "B1";
    d.schilderen = true;
    d.changed = true;
    d.normaal = {0, 1, 0};
    d.AantalGevels = 4;
    // Points count from 1 behind an empty slot 0: a 1 x 1 m square lying flat at y = 3.
    d.posarr = {{}, {0, 3, 0}, {1, 3, 0}, {1, 3, 1}, {0, 3, 1}};
    // The triangles index posarr and share the diagonal from point 1 to point 3.
    d.Triangle = {{}, {1, 2, 3, {}, {}, {}}, {1, 3, 4, {}, {}, {}}};
    d.nrTriangle = 2;
    openingen.push_back(d);
    nropeningen = 2;
    TekenOpeningen();
    // The vector holds a copy of d, so the handles must be read from there; d itself never
    // receives them.
    const TOpening& o = Op(2);
    EXPECT_EQ(o.nrRaamVlakken, 2);
    const scene::Polygon* driehoek = PoolPolygoon(o.RaamVlakken[2].polyGL, "poly");
    ASSERT_NE(driehoek, nullptr);
    EXPECT_EQ(driehoek->nodeCount(), 3);
    // The offset follows the opening's normal, here straight up: 3 + 0.005, with y taking the part
    // z has for a wall window.
    EXPECT_NEAR(driehoek->node(0).y, 3.005, 1e-12);
    const scene::Lines* lijn = PoolLijn(o.OmlijningGL);
    ASSERT_EQ(lijn->nodeCount(), 5);
    EXPECT_EQ(lijn->node(4), lijn->node(0));
    // Visible without being selected, unlike the wall window's outline.
    EXPECT_TRUE(lijn->visible());
}

TEST_F(OpeningScene, OpeningOnAHiddenFacadeGetsNothing) {
    gevels[static_cast<size_t>(gevel)].onzichtbaar = true;
    // With this flame facet 0 would be drawn on a visible facade, so its absence below is due to
    // the hidden one.
    Vlam(Op(), 3, 1.0);
    TekenOpeningen();
    // The draw passes the facade's hidden state on to the opening's own flag.
    EXPECT_TRUE(Op().onzichtbaar);
    EXPECT_EQ(Op().NaamGL, 0);
    EXPECT_EQ(Op().OmlijningGL, 0);
    EXPECT_FALSE(FacetGetekend(Op(), 0));
}

} // namespace
