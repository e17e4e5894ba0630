// Drawing a new opening on a bare facade: the compartment behind the pointer, the second corner on the grid within
// the storey and at least a grid step high, Ctrl, and the hover and drag steps of a pointer move over the viewer.
#include "view3d/nieuweopening.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "common/alloc_count.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "view3d/openinggrepen.h"
#include "view3d/picking.h"
#include "view3d/view3dstate.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

// Opening drawing mode on G1, a 10 m facade 6 m high in the plane z = 0 facing +Z, its left edge at x = -5. B1 holds
// the storey from 0 to 3 m, B2 the one from 3 to 6 m; both list G1.
class NewOpenings : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        os::SetDecimalSeparator('.');
        v().GLSceneViewer1.viewer().setSize(800, 400);
        Kijk({0.0, 3.0, 14.0}, {0.0, 3.0, 0.0});
        gevel_ = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 6.0);
        tekenopties.ramentekenen = true;
        tekenopties.hulplijnen = true;
        gridstap = 0.1;
    }
    // Moves the pointer onto the model point (x, y, 0) of the facade's plane.
    static void BeweegNaar(double x, double y, ui::ShiftState s = 0) {
        double px = 0, py = 0;
        ASSERT_TRUE(v().GLSceneViewer1.viewer().worldToScreen({x, y, 0.0}, px, py));
        Beweeg(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), s);
    }
    // A pointer move over the bare facade, at r along and h up it, without the pick: what the handle steps see.
    void Over(double r, double h, ui::ShiftState s = 0) {
        gekozengevel = "G1";
        muisgevel = gevel_;
        muisisopening = false;
        muisrechts = RoundToStep(r, gridstap);
        muisrechtsexact = r;
        muisomhoog = RoundToStep(h, gridstap);
        voorkantzichtbaar = true;
        OpeningGrepenNaBeweging(v(), s);
    }
    // The first click of a new opening, as the click action leaves it.
    void EersteHoek(double r, double h, int ruimte) {
        tekenactief = 1;
        muiszone = ZoneGevel;
        bewerkopening = 0;
        bewerkgevel = gevel_;
        tekenbrandruimte = ruimte;
        v().eerstepunt_rechts = r;
        v().eerstepunt_omhoog = h;
    }
    void TweeVerdiepingen() {
        Brandruimte("B1", "G0 G1", 0.0, 3.0);
        Brandruimte("B2", "G1", 3.0, 3.0);
    }
    int gevel_ = 0;
};

TEST_F(NewOpenings, NameInList) {
    const struct {
        const char* lijst;
        const char* naam;
        bool in;
    } gevallen[] = {
        {"G1", "G1", true},       {"G0 G1 G2", "G1", true}, {"G0 G12", "G1", false}, {"XG1 G1", "G1", true},
        {"G11 XG1", "G1", false}, {"", "G1", false},        {"G1  G2", "", true},    {"G1 G2", "", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(NaamInLijst(g.lijst, g.naam), g.in) << "'" << g.lijst << "' '" << g.naam << "'";
}

TEST_F(NewOpenings, HoverOnAFacadeWithoutCompartment) {
    Brandruimte("B1", "G2", 0.0, 3.0); // lists another facade
    BeweegNaar(-2.0, 1.2);
    ASSERT_EQ(muiszone, ZoneGevel);
    EXPECT_EQ(v().bindex, 0);
    EXPECT_EQ(v().Panel1.caption(), "Gevel : G1 is niet gekoppeld aan een brandruimte ");
    // The dimension line runs down to the facade's bottom edge.
    EXPECT_TRUE(v().x_as.visible());
    EXPECT_NEAR(v().x_as.node(1).y, 0.0, 1e-9);
}

// Of two compartments on the facade the one whose storey (below its ceiling) holds the pointer is named; a combined
// compartment or one with "#" in its name does not count; where two storeys overlap the later one wins.
TEST_F(NewOpenings, HoverNamesTheCompartmentOfTheStorey) {
    TweeVerdiepingen();
    brandruimtes[1].plafond = 0.3; // B1's ceiling: from 2.7 m up the pointer is in no storey of B1
    const struct {
        double h;
        const char* naam; // "" for none
    } gevallen[] = {{1.2, "B1"}, {2.8, ""}, {4.5, "B2"}};
    for (const auto& g : gevallen) {
        BeweegNaar(-2.0, g.h);
        const int bindex = v().bindex;
        EXPECT_EQ(bindex > 0 ? brandruimtes[static_cast<size_t>(bindex)].naam : "", g.naam) << g.h;
    }
    BeweegNaar(-2.0, 1.2);
    EXPECT_EQ(v().Panel1.caption(), "Gevel : G1 Brandruimte : B1       rechts : 3.00  omhoog : 1.20");
    EXPECT_EQ(v().ytekst.text(), "3.00");
    EXPECT_EQ(v().xtekst.text(), "1.20");
    // The vertical dimension line ends on the floor of the last compartment listing the facade (B2 at 3 m), the
    // horizontal one starts at the facade's left edge; both 0.02 m in front of the face.
    EXPECT_NEAR(v().x_as.node(0).y, 1.2, 1e-9);
    EXPECT_NEAR(v().x_as.node(1).y, 3.0, 1e-9);
    EXPECT_NEAR(v().y_as.node(0).x, -5.0, 1e-9);
    EXPECT_NEAR(v().y_as.node(1).x, -2.0, 1e-9);
    EXPECT_NEAR(v().y_as.node(1).z, 0.02, 1e-9);

    // Both qualify: the later in the table.
    Brandruimte("B3", "G1", 0.0, 3.0);
    BeweegNaar(-2.0, 1.2);
    EXPECT_EQ(v().bindex, 3);
    Brandruimte("B4#1", "G1", 0.0, 3.0);
    Brandruimte("B5", "G1", 0.0, 3.0);
    brandruimtes[5].samenstelling = "B1 B3";
    BeweegNaar(-2.0, 1.2);
    EXPECT_EQ(v().bindex, 3);
}

TEST_F(NewOpenings, HoverWithCtrlKeepsToTheAnchor) {
    TweeVerdiepingen();
    ctrl_rechts = 2.0;
    ctrl_omhoog = 1.0;
    Over(2.3, 1.8, ui::ssCtrl); // further up than along: the anchor's position along the facade
    EXPECT_EQ(v().ytekst.text(), "2.00");
    EXPECT_EQ(v().xtekst.text(), "1.80");
    Over(3.0, 1.2, ui::ssCtrl); // further along: the anchor's height
    EXPECT_EQ(v().ytekst.text(), "3.00");
    EXPECT_EQ(v().xtekst.text(), "1.00");
}

// The second corner as a pure function: grid from the first corner, storey limits, minimum height.
TEST_F(NewOpenings, SecondCorner) {
    const struct {
        double r1, h1;     // first corner
        double r, h;       // pointer (r unsnapped)
        double rs, hs;     // expected corner
        const char* watte; // what the case shows
    } gevallen[] = {
        {1.23, 1.07, 2.57, 2.18, 2.53, 2.17, "0.10 multiples from the first corner"},
        {1.23, 1.07, 0.51, 0.40, 0.53, 0.37, "also to the left and down"},
        {1.20, 1.00, 2.00, 1.04, 2.00, 0.90, "less than a step up: a step below"},
        {1.20, 1.00, 2.00, 0.96, 2.00, 0.90, "less than a step down: a step below"},
        {1.20, 0.70, 2.00, 0.80, 2.00, 0.80, "a step up, short of it by rounding, stays"},
        {1.20, 2.50, 2.00, 4.00, 2.00, 3.00, "above the storey: its top"},
        {1.20, 1.00, 2.00, -1.0, 2.00, 0.00, "below the storey: its floor"},
        {1.20, 0.00, 2.00, 0.04, 2.00, 0.10, "started at the floor: a step up"},
        {1.20, 0.05, 2.00, 0.00, 2.00, 0.15, "a step down would cross the floor"},
        {1.20, 2.95, 2.00, 3.20, 2.00, 2.85, "top cut to less than a step: a step below"},
    };
    for (const auto& g : gevallen) {
        TTweedeHoekInvoer in;
        in.eerste = {g.r1, g.h1};
        in.rechtsexact = g.r;
        in.omhoog = g.h;
        in.gridstap = 0.1;
        in.verdieping = {0.0, 3.0};
        const TGevelPositie p = TweedeHoek(in);
        EXPECT_NEAR(p.rechts, g.rs, 1e-9) << g.watte;
        EXPECT_NEAR(p.omhoog, g.hs, 1e-9) << g.watte;
    }
}

TEST_F(NewOpenings, DragPreviewsTheOpeningOnTheGrid) {
    TweeVerdiepingen();
    EersteHoek(1.23, 1.07, 1);
    Over(2.57, 2.18);
    EXPECT_NEAR(muisrechtsexact, 2.53, 1e-9);
    EXPECT_NEAR(muisomhoogexact, 2.17, 1e-9);
    ASSERT_TRUE(v().raamselectie.visible());
    // Corners: first, along, second, up; 0.0125 m in front of the face.
    const scene::Vec3 verwacht[] = {
        {-3.77, 1.07, 0.0125}, {-2.47, 1.07, 0.0125}, {-2.47, 2.17, 0.0125}, {-3.77, 2.17, 0.0125}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v().raamselectie.node(i).x, verwacht[i].x, 1e-9) << i;
        EXPECT_NEAR(v().raamselectie.node(i).y, verwacht[i].y, 1e-9) << i;
        EXPECT_NEAR(v().raamselectie.node(i).z, verwacht[i].z, 1e-9) << i;
    }
    EXPECT_EQ(v().ytekst.text(), "1.30 ");
    EXPECT_EQ(v().xtekst.text(), " 1.10");
    EXPECT_TRUE(v().x_as.visible());
    EXPECT_NEAR(v().x_as.node(1).y, 1.07, 1e-9); // along the edge at the pointer's position
    EXPECT_NEAR(v().y_as.node(1).x, -3.77, 1e-9);
    EXPECT_EQ(v().bindex, 1);

    // Seen from behind, the preview lies in front of the back face.
    gevels[static_cast<size_t>(gevel_)].wanddikte = 0.3;
    gekozengevel = "G1";
    voorkantzichtbaar = false;
    muisrechtsexact = 2.57;
    OpeningGrepenNaBeweging(v(), 0);
    EXPECT_NEAR(v().raamselectie.node(0).z, -0.3125, 1e-9);
}

// The preview is see-through over the facade, and shows only once an opening is drawn.
TEST_F(NewOpenings, PreviewIsSeeThrough) {
    EXPECT_FALSE(v().raamselectie.visible());
    EXPECT_TRUE(v().raamselectie.material().transparent());
    EXPECT_GT(v().raamselectie.material().flatColor().a, 0.0f);
}

TEST_F(NewOpenings, DragStopsAtTheStoreyOfTheFirstClick) {
    TweeVerdiepingen();
    EersteHoek(1.0, 2.0, 1);
    Over(2.0, 4.4); // into B2's storey: B1's top
    EXPECT_NEAR(muisomhoogexact, 3.0, 1e-9);
    EXPECT_EQ(v().xtekst.text(), " 1.00");
    EersteHoek(1.0, 4.0, 2);
    Over(2.0, 1.5); // into B1's storey: B2's floor
    EXPECT_NEAR(muisomhoogexact, 3.0, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).y, 3.0, 1e-9);
}

// An opening started on the floor and dragged less than a grid step ends a step above it, not below the floor.
TEST_F(NewOpenings, MinimumHeightAtTheFloorGoesUp) {
    TweeVerdiepingen();
    EersteHoek(1.0, 3.0, 2); // on B2's floor
    Over(2.0, 3.02);
    EXPECT_NEAR(muisomhoogexact, 3.1, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).y, 3.1, 1e-9);
    EXPECT_EQ(v().xtekst.text(), " 0.10");
    // Away from the floor a step below, as ever.
    EersteHoek(1.0, 4.0, 2);
    Over(2.0, 4.02);
    EXPECT_NEAR(muisomhoogexact, 3.9, 1e-9);
}

// Ctrl lines the preview up with the anchor; the corner that the second click writes stays the dragged one.
TEST_F(NewOpenings, CtrlChangesThePreviewOnly) {
    TweeVerdiepingen();
    EersteHoek(1.0, 1.0, 1);
    ctrl_rechts = 1.5;
    ctrl_omhoog = 0.5;
    Over(2.0, 2.2, ui::ssCtrl); // further up than along from the anchor: keeps the anchor's position along
    EXPECT_NEAR(muisrechtsexact, 2.0, 1e-9);
    EXPECT_NEAR(muisomhoogexact, 2.2, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).x, -3.5, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).y, 2.2, 1e-9);
    EXPECT_EQ(v().ytekst.text(), "0.50 ");
    Over(3.0, 1.4, ui::ssCtrl); // further along: the anchor's height
    EXPECT_NEAR(muisrechtsexact, 3.0, 1e-9);
    EXPECT_NEAR(muisomhoogexact, 1.4, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).y, 0.5, 1e-9);
    EXPECT_EQ(v().xtekst.text(), " 0.50");
    Over(3.0, 1.4); // without Ctrl the preview is the stored corner
    EXPECT_NEAR(v().raamselectie.node(2).x, -2.0, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).y, 1.4, 1e-9);
}

// Over an opening the dimensions go; over another facade than the first click's the preview and the stored corner
// stay, as the second click writes nothing there.
TEST_F(NewOpenings, DragOffTheFacadeKeepsTheCorner) {
    TweeVerdiepingen();
    EersteHoek(1.0, 1.0, 1);
    Over(2.0, 2.0);
    const int ander = Gevel("G2", {-5, 0, 2}, {5, 0, 2}, 6.0);
    gekozengevel = "G2";
    muisgevel = ander;
    muisrechtsexact = 4.0;
    muisomhoog = 2.5;
    OpeningGrepenNaBeweging(v(), 0);
    EXPECT_NEAR(muisrechtsexact, 4.0, 1e-9); // not overwritten
    EXPECT_NEAR(v().raamselectie.node(2).x, -3.0, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(2).z, 0.0125, 1e-9);
    muisgevel = gevel_;
    gekozengevel = "R1";
    muisisopening = true;
    OpeningGrepenNaBeweging(v(), 0);
    EXPECT_FALSE(v().x_as.visible());
    EXPECT_FALSE(v().ytekst.visible());
    EXPECT_TRUE(v().raamselectie.visible());
}

// The whole road through the viewer: a drag with a started opening writes no status text of its own.
TEST_F(NewOpenings, DragThroughTheViewer) {
    TweeVerdiepingen();
    EersteHoek(3.0, 1.0, 1);
    v().videotekst.setText("|hud");
    BeweegNaar(-1.0, 2.0); // 1 m along, 1 m up from the first corner
    ASSERT_EQ(muisgevel, gevel_);
    EXPECT_NEAR(muisrechtsexact, 4.0, 1e-9);
    EXPECT_NEAR(muisomhoogexact, 2.0, 1e-9);
    EXPECT_EQ(v().Panel1.caption(), "|hud");
}

TEST_F(NewOpenings, MovesAllocateNothing) {
    TweeVerdiepingen();
    Over(2.0, 1.0);
    long voor = allocaties;
    Over(2.37, 1.43, ui::ssCtrl);
    Over(4.12, 3.61);
    EXPECT_EQ(allocaties - voor, 0);
    EersteHoek(1.0, 1.0, 1);
    Over(2.0, 2.0);
    voor = allocaties;
    Over(2.37, 1.43, ui::ssCtrl);
    Over(0.12, 0.61);
    EXPECT_EQ(allocaties - voor, 0);
}

} // namespace
