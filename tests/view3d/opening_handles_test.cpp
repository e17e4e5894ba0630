// Opening handles: the zones and cursors over a window, the limits and grid of each drag, Ctrl, the bottom edge on a
// coarse grid, the two-decimal texts, and the steps of a pointer move in opening drawing mode.
#include "view3d/openinggrepen.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "common/alloc_count.h"
#include "platform/os/numformat.h"
#include "view3d/picking.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

// Opening drawing mode on a 10 m facade with a 1.20 m window whose compartment has a 3 m storey; the steps of a
// pointer move run through the viewer.
class OpeningHandles : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        os::SetDecimalSeparator('.');
        v().GLSceneViewer1.viewer().setSize(800, 400);
        gevel_ = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
        raam_ = Raam("R1", gevel_, -0.6, 0.6, 0.5, 1.7);
        TOpening& o = openingen[static_cast<size_t>(raam_)];
        o.rechts = 4.4;
        o.omhoog = 0.5;
        o.wareomhoog = 0.5;
        o.warehoogte = 1.2;
        o.LO = o.rLO;
        o.RO = o.rRO;
        o.rRB = o.RB = {0.6, 1.7, 0.0};
        o.b_name = "B1";
        Brandruimte("B1", "G1", 0.0, 3.0);
        tekenopties.ramentekenen = true;
        tekenopties.hulplijnen = true;
        gridstap = 0.1;
    }
    void TearDown() override {
        nieuweopeningstap = nullptr;
        ViewFixture::TearDown();
    }
    // Moves the pointer onto the model point (x, y, 0) of the facade's plane.
    static void BeweegNaar(double x, double y, ui::ShiftState s = 0) {
        double px = 0, py = 0;
        ASSERT_TRUE(v().GLSceneViewer1.viewer().worldToScreen({x, y, 0.0}, px, py));
        Beweeg(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), s);
    }
    // The first click of a handle edit, as the committing tools take it.
    void Grijp(int zone, double klikRechts, double klikOmhoog) {
        tekenactief = 1;
        muiszone = zone;
        bewerkopening = raam_;
        bewerkgevel = gevel_;
        v().klik_rechts = klikRechts;
        v().klik_omhoog = klikOmhoog;
    }
    int gevel_ = 0;
    int raam_ = 0;
};

// A 1.20 x 1.20 m window 2.0 m from its facade's left end, 0.5 m up the facade.
TOpening Raam120() {
    TOpening o;
    o.rechts = 2.0;
    o.breed = 1.2;
    o.wareomhoog = 0.5;
    o.warehoogte = 1.2;
    return o;
}

TEST_F(OpeningHandles, ZonesAndCursorsOverAWindow) {
    struct Geval {
        double r, h; // pointer along and up the facade
        int zone;
        ui::Cursor cursor;
    };
    // Bands of 0.24 m (a fifth of 1.20 m) along each edge; left and right win over bottom and top.
    const Geval gevallen[] = {
        {2.10, 1.10, ZoneLinks, ui::Cursor::SizeWE},    // 0.10 m in from the left edge
        {2.239, 1.10, ZoneLinks, ui::Cursor::SizeWE},   // just inside the left band
        {2.241, 1.10, ZoneMidden, ui::Cursor::SizeAll}, // just past it
        {2.961, 1.10, ZoneRechts, ui::Cursor::SizeWE},  {2.959, 1.10, ZoneMidden, ui::Cursor::SizeAll},
        {2.60, 0.739, ZoneOnder, ui::Cursor::SizeNS},   {2.60, 0.741, ZoneMidden, ui::Cursor::SizeAll},
        {2.60, 1.461, ZoneBoven, ui::Cursor::SizeNS},   {2.60, 1.459, ZoneMidden, ui::Cursor::SizeAll},
        {2.10, 0.55, ZoneLinks, ui::Cursor::SizeWE}, // a corner: the side band wins
        {3.10, 1.65, ZoneRechts, ui::Cursor::SizeWE},
    };
    const TOpening o = Raam120();
    for (const Geval& g : gevallen) {
        int zone = 0;
        ui::Cursor cursor = ui::Cursor::Arrow;
        EXPECT_TRUE(GreepZone(o, g.r, g.h, zone, cursor)) << g.r << " " << g.h;
        EXPECT_EQ(zone, g.zone) << g.r << " " << g.h;
        EXPECT_EQ(cursor, g.cursor) << g.r << " " << g.h;
    }
}

TEST_F(OpeningHandles, ExactlyOnABandEdgeOrARoofOpeningSetsNoZone) {
    // A 1 x 1 m window at the facade's corner: its bands are exactly 0.2 m.
    TOpening o;
    o.breed = 1.0;
    o.warehoogte = 1.0;
    struct Geval {
        double r, h;
        bool dak;
    };
    const Geval gevallen[] = {{0.2, 0.5, false}, {0.5, 0.2, false}, {0.5, 0.5, true}, {0.1, 0.1, true}};
    for (const Geval& g : gevallen) {
        o.dakopening = g.dak;
        int zone = 7;
        ui::Cursor cursor = ui::Cursor::Default;
        EXPECT_FALSE(GreepZone(o, g.r, g.h, zone, cursor)) << g.r << " " << g.h;
        EXPECT_EQ(zone, 7);
        EXPECT_EQ(cursor, ui::Cursor::Default);
    }
}

// The 1.20 m window on a 5 m facade in a 3 m storey, its bottom 0.6 m above the floor, grabbed on its edge (zone 2
// at its right edge, the others at its left edge and bottom): a drag moves the pointer by dr and du.
TSleepInvoer Sleep(int zone, double dr, double du, double grid, bool ctrl = false) {
    TSleepInvoer in;
    in.zone = zone;
    in.rechts = 2.0;
    in.breed = 1.2;
    in.omhoog = 0.6;
    in.warehoogte = 1.2;
    in.gevelbreed = 5.0;
    in.nivo = 0.0;
    in.bH = 3.0;
    in.klik_rechts = zone == ZoneRechts ? 1.2 : 0.0;
    in.klik_omhoog = 0.0;
    in.muisrechts = in.rechts + in.klik_rechts + dr;
    in.muisomhoog = in.nivo + in.omhoog + in.klik_omhoog + du;
    in.gridstap = grid;
    in.ctrl = ctrl;
    return in;
}

TEST_F(OpeningHandles, DragLimitsAndGrid) {
    struct Geval {
        const char* wat;
        TSleepInvoer in;
        double horizontaal, verticaal;
    };
    const Geval gevallen[] = {
        {"right edge less than a step: width unchanged", Sleep(ZoneRechts, 0.05, 0, 0.1), 1.2, 0},
        {"right edge on the grid", Sleep(ZoneRechts, 0.34, 0, 0.1), 1.5, 0},
        {"right edge past the left edge: 0.1 m", Sleep(ZoneRechts, -5.0, 0, 0.1), 0.1, 0},
        {"right edge without a grid", Sleep(ZoneRechts, 0.33, 0, 0.0), 1.53, 0},
        {"left edge: the new width a multiple of the grid", Sleep(ZoneLinks, 0.33, 0, 0.1), 0.3, 0},
        {"left edge less than a step: no shift", Sleep(ZoneLinks, 0.04, 0, 0.1), 0.0, 0},
        {"left edge past the right edge: 0.1 m left", Sleep(ZoneLinks, 1.19, 0, 0.1), 1.1, 0},
        {"left edge far past the right edge", Sleep(ZoneLinks, 4.0, 0, 0.1), 1.1, 0},
        {"bottom below the floor: on the floor", Sleep(ZoneOnder, 0, -1.0, 0.0), 0, -0.6},
        {"bottom up on the grid", Sleep(ZoneOnder, 0, 0.33, 0.1), 0, 0.3},
        {"top above the storey: at the storey's top", Sleep(ZoneBoven, 0, 2.0, 0.1), 0, 1.2},
        {"top below the bottom: 0.1 m left", Sleep(ZoneBoven, 0, -2.0, 0.1), 0, -1.1},
        {"top up on the grid", Sleep(ZoneBoven, 0, 0.46, 0.1), 0, 0.5},
        {"move past the right end: right edge at the end", Sleep(ZoneMidden, 5.0, 0.2, 0.1), 1.8, 0.2},
        {"move past the left end", Sleep(ZoneMidden, -3.0, 0.2, 0.1), -2.0, 0.2},
        {"move above the storey", Sleep(ZoneMidden, 0.2, 5.0, 0.1), 0.2, 1.2},
        {"move below the floor", Sleep(ZoneMidden, 0.2, -5.0, 0.1), 0.2, -0.6},
        {"move on the grid", Sleep(ZoneMidden, 0.33, 0.26, 0.1), 0.3, 0.3},
        {"move less than a step sideways", Sleep(ZoneMidden, 0.04, 0.26, 0.1), 0.0, 0.3},
        {"Ctrl, larger sideways: only sideways", Sleep(ZoneMidden, 0.7, 0.3, 0.1, true), 0.7, 0.0},
        {"Ctrl, larger upwards: only upwards", Sleep(ZoneMidden, 0.3, 0.5, 0.1, true), 0.0, 0.5},
        {"Ctrl, equal: only upwards", Sleep(ZoneMidden, 0.4, -0.4, 0.1, true), 0.0, -0.4},
        {"no handle", Sleep(ZoneGevel, 0.7, 0.3, 0.1), 0.0, 0.0},
    };
    for (const Geval& g : gevallen) {
        const TSleepWaarden w = SleepWaarden(g.in);
        EXPECT_NEAR(w.horizontaal, g.horizontaal, 1e-9) << g.wat;
        EXPECT_NEAR(w.verticaal, g.verticaal, 1e-9) << g.wat;
    }
}

TEST_F(OpeningHandles, TopLimitIsTheStoreyAlongTheSlope) {
    TSleepInvoer in = Sleep(ZoneBoven, 0, 5.0, 0.0);
    in.alfa = 0.3;
    EXPECT_NEAR(SleepWaarden(in).verticaal, 3.0 / std::cos(0.3) - 1.2 - 0.6, 1e-9);
    in.zone = ZoneMidden;
    EXPECT_NEAR(SleepWaarden(in).verticaal, 3.0 / std::cos(0.3) - 1.2 - 0.6, 1e-9);
}

// The bottom edge on a 500 mm grid: the rounding would cross the limits it was kept within.
TEST_F(OpeningHandles, BottomEdgeKeepsItsLimitsAfterRounding) {
    struct Geval {
        const char* wat;
        double du;
        double verticaal; // shift of the bottom edge
    };
    const Geval gevallen[] = {
        {"bottom dragged to the top limit keeps 0.1 m of height", 1.1, 1.1},
        {"bottom dragged past the top limit", 3.0, 1.1},
        {"bottom 0.6 m up dragged to the floor ends on the floor", -0.6, -0.6},
        {"bottom dragged below the floor", -2.0, -0.6},
        {"bottom up by less than a step: no shift", 0.3, 0.0},
        {"bottom up by more than a step: the height a grid multiple", 0.6, 0.7},
    };
    for (const Geval& g : gevallen) {
        const double l = SleepWaarden(Sleep(ZoneOnder, 0, g.du, 0.5)).verticaal;
        EXPECT_NEAR(l, g.verticaal, 1e-9) << g.wat;
        EXPECT_GE(1.2 - l, 0.1 - 1e-9) << g.wat; // height left
        EXPECT_GE(0.6 + l, 0.0 - 1e-9) << g.wat; // new bottom above the floor
    }
}

TEST_F(OpeningHandles, TwoDecimalsAsTheNumberFormats) {
    const double waarden[] = {0.0,   1.2,  1.005,  0.125,  2.675, -0.004, -1.235, 12345.678,
                              0.995, 1e-5, 99.995, -0.005, 0.005, 7.0,    -3.5,   1234567890.125};
    char buf[32];
    for (const char sep : {'.', ','}) {
        os::ScopedDecimalSeparator s(sep);
        for (const double x : waarden) {
            const std::string verwacht = os::FormatFloat("0.00", x);
            EXPECT_EQ(TweeDecimalen(buf, x, false, false), verwacht) << x;
            EXPECT_EQ(TweeDecimalen(buf, x, true, false), " " + verwacht) << x;
            EXPECT_EQ(TweeDecimalen(buf, x, false, true), verwacht + " ") << x;
        }
    }
}

TEST_F(OpeningHandles, HoverSetsZoneAndCursor) {
    BeweegNaar(-0.5, 1.1); // 0.10 m in from the window's left edge
    EXPECT_TRUE(muisisopening);
    EXPECT_EQ(muiszone, ZoneLinks);
    EXPECT_EQ(v().GLSceneViewer1.cursor(), ui::Cursor::SizeWE);
    BeweegNaar(0.0, 1.6);
    EXPECT_EQ(muiszone, ZoneBoven);
    EXPECT_EQ(v().GLSceneViewer1.cursor(), ui::Cursor::SizeNS);
    BeweegNaar(0.0, 1.1);
    EXPECT_EQ(muiszone, ZoneMidden);
    EXPECT_EQ(v().GLSceneViewer1.cursor(), ui::Cursor::SizeAll);
    // The status line names the opening while no edit is in progress.
    EXPECT_NE(v().Panel1.caption().find("R1"), std::string::npos);

    // A bare facade is zone 6 and runs the steps of a new opening; empty space is no zone and the arrow.
    int aanroepen = 0;
    static int* teller = nullptr;
    teller = &aanroepen;
    nieuweopeningstap = [](Tvisualform&, ui::ShiftState, bool slepen, std::string&) {
        if (!slepen) ++*teller;
    };
    BeweegNaar(3.0, 1.1);
    EXPECT_EQ(muiszone, ZoneGevel);
    EXPECT_EQ(aanroepen, 1);
    BeweegNaar(0.0, 3.3); // above the facade
    EXPECT_TRUE(gekozengevel.empty());
    EXPECT_EQ(muiszone, ZoneGeen);
    EXPECT_EQ(v().GLSceneViewer1.cursor(), ui::Cursor::Arrow);
    EXPECT_FALSE(v().ytekst.visible());

    // Outside opening drawing mode nothing of this is decided.
    tekenopties.ramentekenen = false;
    muiszone = 0;
    BeweegNaar(-0.5, 1.1);
    EXPECT_EQ(muiszone, 0);
}

TEST_F(OpeningHandles, RoofOpeningUnderThePointerSetsNoZone) {
    openingen[static_cast<size_t>(raam_)].dakopening = true;
    muiszone = 3;
    BeweegNaar(-0.5, 1.1);
    ASSERT_TRUE(muisisopening);
    EXPECT_EQ(muiszone, 3);
}

TEST_F(OpeningHandles, RightEdgeDragShowsPreviewAndStatus) {
    Grijp(ZoneRechts, 1.2, 0.0); // grabbed on its right edge
    v().videotekst.setText("|hud");
    BeweegNaar(1.0, 1.1); // 0.4 m to the right
    EXPECT_NEAR(sleeprechts, 4.4 + 1.6, 1e-9);
    EXPECT_TRUE(v().raamselectie.visible());
    EXPECT_NEAR(v().raamselectie.node(1).x, 1.0, 1e-9);
    EXPECT_NEAR(v().raamselectie.node(1).z, 0.0125, 1e-9);
    EXPECT_TRUE(v().ytekst.visible());
    EXPECT_FALSE(v().xtekst.visible());
    EXPECT_EQ(v().ytekst.text(), "1.60 ");
    EXPECT_EQ(v().Panel1.caption(),
              "Nieuwe afmetingen opening R1       breed : 1.60   afstand tot rechterzijde gevel :  4.00|hud");

    // Off the facade of the first click the values of the last move stay.
    sleeprechts = -1.0;
    BeweegNaar(0.0, 3.3);
    EXPECT_EQ(sleeprechts, -1.0);
}

TEST_F(OpeningHandles, BottomAndMoveDrags) {
    Grijp(ZoneOnder, 0.0, 0.0);
    BeweegNaar(0.0, 0.8); // pointer 0.8 up the facade: the bottom rises by 0.3
    EXPECT_NEAR(sleepomhoog, 0.3, 1e-9);
    EXPECT_TRUE(v().xtekst.visible());
    EXPECT_FALSE(v().ytekst.visible());
    EXPECT_EQ(v().xtekst.text(), " 0.90");
    EXPECT_EQ(v().Panel1.caption(), "Nieuwe afmetingen opening R1       breed : 1.20  hoog :  0.90");

    // A move with Ctrl alone keeps to the larger displacement; with Shift as well it does not.
    Grijp(ZoneMidden, 0.6, 0.6);
    BeweegNaar(0.4, 1.3, ui::ssCtrl); // 0.4 right, 0.2 up
    EXPECT_NEAR(sleeprechts, 0.4, 1e-9);
    EXPECT_NEAR(sleepomhoog, 0.0, 1e-9);
    EXPECT_EQ(v().Panel1.caption(), "Nieuwe positie opening R1       rechts :  4.80  omhoog :  0.50");
    EXPECT_TRUE(v().xtekst.visible());
    EXPECT_TRUE(v().ytekst.visible());
    BeweegNaar(0.4, 1.3, ui::ssCtrl | ui::ssShift);
    EXPECT_NEAR(sleeprechts, 0.4, 1e-9);
    EXPECT_NEAR(sleepomhoog, 0.2, 1e-9);
}

// The handle steps run on every pointer move: once their buffers exist, hovering and every drag allocate nothing.
TEST_F(OpeningHandles, MovesAllocateNothing) {
    gekozengevel = "R1";
    muisgevel = gevel_;
    auto beweeg = [&](double r, double h, ui::ShiftState s) {
        muisrechts = r;
        muisomhoog = h;
        OpeningGrepenNaBeweging(v(), s);
    };
    for (const int zone : {ZoneRechts, ZoneLinks, ZoneOnder, ZoneBoven, ZoneMidden}) {
        Grijp(zone, 0.6, 0.6);
        beweeg(5.0, 1.1, 0);
        const long voor = allocaties;
        beweeg(5.37, 1.43, ui::ssCtrl);
        beweeg(4.12, 0.61, 0);
        EXPECT_EQ(allocaties - voor, 0) << zone;
        EXPECT_FALSE(OpeningGrepenNaBeweging(v(), 0).empty()) << zone;
    }
    tekenactief = 0;
    muisisopening = true;
    muisopening = raam_;
    beweeg(4.5, 1.1, 0);
    const long voor = allocaties;
    beweeg(5.0, 1.1, 0);
    beweeg(4.9, 1.6, 0);
    EXPECT_EQ(allocaties - voor, 0);
    EXPECT_EQ(muiszone, ZoneBoven);
}

} // namespace
