// Drawing facades by rubber band: the band's end on a facade's corners and split points, its snapping on the
// drawing plane (Ctrl anchor, model axes, angle, grid, previous segment), its colour, dimensions and status line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/texthelpers.h"
#include "view3d/picking.h"
#include "view3d/rubberband.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

constexpr double EpsFacadeRubberBand = 1e-9;
constexpr scene::Color Hoekkleur{1.0f, 0.1f, 0.0f, 1.0f};
constexpr scene::Color Groen{0.0f, 0.5f, 0.0f, 1.0f};
constexpr scene::Color Blauw{0.0f, 0.0f, 1.0f, 1.0f};

void ExpectPunt(const TVectorj& p, double x, double z) {
    EXPECT_NEAR(p.X, x, EpsFacadeRubberBand);
    EXPECT_NEAR(p.Z, z, EpsFacadeRubberBand);
}

void ExpectPunt(const scene::Vec3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, EpsFacadeRubberBand);
    EXPECT_NEAR(p.y, y, EpsFacadeRubberBand);
    EXPECT_NEAR(p.z, z, EpsFacadeRubberBand);
}

TBandInstelling Instelling(double grid, double hoek) {
    TBandInstelling in;
    in.gridstap = grid;
    in.hoeksnap = hoek;
    return in;
}

// A point `lengte` from s at an angle whose sine to the X axis is `sinus`.
TVectorj OpSinus(const TVectorj& s, double lengte, double sinus) {
    return {s.X + lengte * std::sqrt(1 - sinus * sinus), 0.0, s.Z + lengte * sinus};
}

// The facade steps in the 3D window: facade drawing on, the drawing plane at height 0.5.
class FacadeRubberBand : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        tekenopties.geveltekenen = true;
        tekenopties.hulplijnen = true;
        tekenniveau = 0.5;
    }
    // A facade along +X from (x0, 0, 0), `breed` wide, visible from 0 to 3 m.
    static int Wand(double x0, double breed) {
        const int g = Gevel("G" + std::to_string(nrgevels + 1), {x0, 0, 0}, {x0 + breed, 0, 0}, 3.0);
        Tgevel& f = gevels[static_cast<size_t>(g)];
        f.v_rechts = {1, 0, 0};
        f.v_omhoog = {0, 1, 0};
        f.zichtnivomin = 0.0;
        f.zichtnivomax = 3.0;
        return g;
    }
    static void OpGevel(int g, double rechts) {
        gekozengevel = gevels[static_cast<size_t>(g)].name;
        muisgevel = g;
        muisrechts = rechts;
        GevelTekenStappen(v(), {}, false);
    }
    // The pointer over nothing, with a line of sight straight down onto (x, z).
    static void OpVlak(double x, double z, bool ctrl = false) {
        gekozengevel.clear();
        muisgevel = 0;
        v().v2 = {x, 9.0, z};
        GevelTekenStappen(v(), {x, 10.0, z}, ctrl);
    }
    static void Start(double x, double z, const TVectorj& richting) {
        v().sel_line.setNode(0, {x, tekenniveau, z});
        tekenactief = 1;
        vorigerichting = richting;
    }
};

TEST_F(FacadeRubberBand, EndZonesOfATenthOfTheFacadeAtMostAQuarterMetre) {
    EXPECT_DOUBLE_EQ(GevelEindzone(10.0), 0.25);
    EXPECT_DOUBLE_EQ(GevelEindzone(2.0), 0.2);
    struct Geval {
        double breed, rechts;
        TGevelPunt plek;
    };
    const Geval gevallen[] = {
        {10.0, 0.249, TGevelPunt::HoekA}, {10.0, 0.251, TGevelPunt::Splitspunt},
        {10.0, 9.751, TGevelPunt::HoekB}, {10.0, 9.749, TGevelPunt::Splitspunt},
        {2.0, 0.199, TGevelPunt::HoekA},  {2.0, 0.201, TGevelPunt::Splitspunt},
        {2.0, 1.801, TGevelPunt::HoekB},  {2.0, 1.799, TGevelPunt::Splitspunt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(GevelPuntBijMuis(g.rechts, g.breed), g.plek) << g.breed << " " << g.rechts;
}

// Within a sine of 0.05 of an axis the band runs along it from the start; just outside it does not.
TEST_F(FacadeRubberBand, AngleSnapWithinASineOfFiveHundredths) {
    const TVectorj s{2.0, 0.0, 3.0};
    struct Geval {
        double sinus;
        bool langsX;
    };
    for (const Geval g : {Geval{0.049, true}, Geval{-0.049, true}, Geval{0.051, false}, Geval{-0.051, false}}) {
        SCOPED_TRACE(g.sinus);
        const TVectorj v = OpSinus(s, 10.0, g.sinus);
        const TBandEinde e = SnapBandEinde(v, s, Instelling(0.0, 0.05));
        EXPECT_NEAR(e.punt.X, v.X, EpsFacadeRubberBand);
        EXPECT_NEAR(e.punt.Z, g.langsX ? s.Z : v.Z, EpsFacadeRubberBand);
        // Along Z likewise.
        const TVectorj w{s.X + 10.0 * g.sinus, 0.0, s.Z - 10.0 * std::sqrt(1 - g.sinus * g.sinus)};
        const TBandEinde f = SnapBandEinde(w, s, Instelling(0.0, 0.05));
        EXPECT_NEAR(f.punt.X, g.langsX ? s.X : w.X, EpsFacadeRubberBand);
        EXPECT_NEAR(f.punt.Z, w.Z, EpsFacadeRubberBand);
        EXPECT_FALSE(e.langsVorige || f.langsVorige);
    }
    // The band lies in the drawing plane: a start below it (no start point yet, at the origin) snaps the same.
    const TVectorj hoog = OpSinus(s, 10.0, 0.03);
    ExpectPunt(SnapBandEinde({hoog.X, 3.0, hoog.Z}, {s.X, 0.0, s.Z}, Instelling(0.0, 0.05)).punt, hoog.X, s.Z);
    // Angle snapping off: nothing snaps.
    const TVectorj v = OpSinus(s, 10.0, 0.01);
    ExpectPunt(SnapBandEinde(v, s, Instelling(0.0, 0.0)).punt, v.X, v.Z);
}

// The pointer rounds to grid points in model coordinates, the band's end to grid steps from the start.
TEST_F(FacadeRubberBand, GridPointsAbsoluteAndRelative) {
    struct Geval {
        TVectorj s, v;
        double vx, vz; // the pointer on the grid
        double px, pz; // the band's end: the start plus whole grid steps
    };
    const Geval gevallen[] = {
        {{0.0, 0.0, 0.0}, {1.7, 0.0, 2.1}, 1.5, 2.0, 1.5, 2.0},
        {{0.2, 0.0, 0.3}, {1.7, 0.0, 2.1}, 1.5, 2.0, 1.7, 1.8},
        {{-3.0, 0.0, -1.0}, {-4.74, 0.0, 3.26}, -4.5, 3.5, -4.5, 3.5},
    };
    for (const Geval& g : gevallen) {
        const TBandEinde e = SnapBandEinde(g.v, g.s, Instelling(0.5, 0.0));
        ExpectPunt(e.v, g.vx, g.vz);
        ExpectPunt(e.punt, g.px, g.pz);
        EXPECT_FALSE(e.langsVorige);
    }
}

TEST_F(FacadeRubberBand, WithinOneGridStepOfTheModelAxesOntoThem) {
    const TVectorj s{5.0, 0.0, 5.0};
    struct Geval {
        TVectorj v;
        double x, z;
    };
    const Geval gevallen[] = {
        {{0.3, 0.0, 7.0}, 0.0, 7.0},
        {{-0.49, 0.0, 8.0}, 0.0, 8.0},
        {{9.0, 0.0, -0.4}, 9.0, 0.0},
        {{0.51, 0.0, 7.0}, 0.5, 7.0}, // just outside the step: onto the grid
    };
    for (const Geval& g : gevallen)
        ExpectPunt(SnapBandEinde(g.v, s, Instelling(0.5, 0.0)).v, g.x, g.z);
}

// With Ctrl held the band runs along X or Z through the anchor, whichever displacement is larger.
TEST_F(FacadeRubberBand, CtrlKeepsTheBandOnAnAxisThroughTheAnchor) {
    TBandInstelling in = Instelling(0.0, 0.0);
    in.ctrl = true;
    in.ctrlpunt = {2.0, 0.0, 3.0};
    const TVectorj s{-7.0, 0.0, -9.0};
    ExpectPunt(SnapBandEinde({2.3, 0.0, 7.0}, s, in).punt, 2.0, 7.0);
    ExpectPunt(SnapBandEinde({6.0, 0.0, 3.2}, s, in).punt, 6.0, 3.0);
    ExpectPunt(SnapBandEinde({6.0, 0.0, 7.0}, s, in).punt, 2.0, 7.0); // equal: along Z
    in.ctrl = false;
    ExpectPunt(SnapBandEinde({2.3, 0.0, 7.0}, s, in).punt, 2.3, 7.0);
}

// After a segment: along or square to its direction the band is a whole number of grid steps long (blue).
TEST_F(FacadeRubberBand, AlongOrSquareToThePreviousSegment) {
    const TVectorj r{0.6, 0.0, -0.8};
    const TVectorj n{-0.8, 0.0, -0.6}; // up x r
    const TVectorj s{10.0, 0.0, 10.0};
    struct Geval {
        TVectorj v;
        bool langs;
        TVectorj eind;
    };
    auto Naar = [&](const TVectorj& d, double l) { return TVectorj{s.X + d.X * l, 0.0, s.Z + d.Z * l}; };
    auto Met = [&](const TVectorj& d, double l, const TVectorj& e, double k) {
        const TVectorj p = Naar(d, l);
        return TVectorj{p.X + e.X * k, 0.0, p.Z + e.Z * k};
    };
    const Geval gevallen[] = {
        {Met(r, 2.63, n, 0.04), true, Naar(r, 2.6)},       // straight on
        {Met(r, -1.9, n, 0.05), true, Naar(r, -1.9)},      // straight back
        {Met(n, 1.33, r, -0.04), true, Naar(n, 1.4)},      // square to the left
        {Met(n, -3.1, r, 0.06), true, Naar(n, -3.1)},      // square to the right
        {Met(r, 2.0, n, 1.2), false, Met(r, 2.0, n, 1.2)}, // neither
    };
    for (const Geval& g : gevallen) {
        TBandInstelling in = Instelling(0.1, 0.05);
        in.tekenactief = true;
        in.vorigerichting = r;
        const TBandEinde e = SnapBandEinde(g.v, s, in);
        EXPECT_EQ(e.langsVorige, g.langs);
        if (g.langs) {
            ExpectPunt(e.punt, g.eind.X, g.eind.Z);
        } else {
            // The grid, relative to the start.
            EXPECT_NEAR(std::remainder(e.punt.X - s.X, 0.1), 0.0, EpsFacadeRubberBand);
            EXPECT_NEAR(std::remainder(e.punt.Z - s.Z, 0.1), 0.0, EpsFacadeRubberBand);
        }
        // Without a start point there is no previous segment.
        in.tekenactief = false;
        EXPECT_FALSE(SnapBandEinde(g.v, s, in).langsVorige);
    }
}

TEST_F(FacadeRubberBand, AngleToThePreviousSegment) {
    struct Geval {
        TVectorj d;
        double hoek;
    };
    const Geval gevallen[] = {{{2, 0, 0}, 0.0},    {{-3, 0, 0}, 180.0},    {{0, 0, 1}, 90.0},
                              {{0, 0, -4}, -90.0}, {{2, 0, 0.00001}, 0.0}, {{-1, 0, -1}, -135.0}};
    for (const Geval& g : gevallen)
        EXPECT_NEAR(Gevelhoek(g.d, {1, 0, 0}), g.hoek, 1e-9) << g.d.X << " " << g.d.Z;
}

TEST_F(FacadeRubberBand, LineOfSightOnTheDrawingPlane) {
    TVectorj punt{9, 9, 9};
    EXPECT_TRUE(SnijTekenvlak({0, 10, 0}, {1, 9, 2}, 2.0, punt));
    ExpectPunt(punt, 8.0, 16.0);
    EXPECT_DOUBLE_EQ(punt.Y, 2.0);
    const TVectorj oud = punt;
    EXPECT_FALSE(SnijTekenvlak({0, 10, 0}, {1, 10, 2}, 2.0, punt)); // parallel
    EXPECT_FALSE(SnijTekenvlak({0, 10, 0}, {1, 11, 2}, 2.0, punt)); // behind the eye
    EXPECT_FALSE(SnijTekenvlak({0, 2, 0}, {1, 1, 2}, 2.0, punt));   // the eye in the plane
    ExpectPunt(punt, oud.X, oud.Z);
}

TEST_F(FacadeRubberBand, EndZonesPutTheBandsEndOnACorner) {
    struct Geval {
        double x0, breed, rechts;
        bool hoek;
        double eindX;
    };
    const Geval gevallen[] = {
        {0.0, 10.0, 0.249, true, 0.0},    {0.0, 10.0, 0.251, false, 0.251}, {0.0, 10.0, 9.751, true, 10.0},
        {0.0, 10.0, 9.749, false, 9.749}, {4.0, 2.0, 0.199, true, 4.0},     {4.0, 2.0, 0.201, false, 4.201},
        {4.0, 2.0, 1.801, true, 6.0},     {4.0, 2.0, 1.799, false, 5.799},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.breed) + " " + std::to_string(g.rechts));
        InitDeclaratie();
        tekenopties.geveltekenen = true;
        tekenniveau = 0.5;
        const int w = Wand(g.x0, g.breed);
        v().bol.setVisible(true);
        OpGevel(w, g.rechts);
        ExpectPunt(v().sel_line.node(1), g.eindX, 0.5, 0.0);
        // The end marker is hidden on either corner as on a split point; the cylinder marks the end.
        EXPECT_FALSE(v().bol.visible());
        EXPECT_TRUE(v().sel_cylinder.visible());
        ExpectPunt(v().sel_cylinder.position(), g.eindX, 1.5, 0.0);
        EXPECT_EQ(v().sel_cylinder.material().front.emission, g.hoek ? Hoekkleur : Groen);
        EXPECT_DOUBLE_EQ(v().sel_cylinder.height(), g.hoek ? 3.5 : 2.0);
        EXPECT_EQ(v().sel_cylinder_smal.visible(), !g.hoek);
        EXPECT_EQ(v().gtekst1.visible(), !g.hoek);
        EXPECT_EQ(v().gtekst2.visible(), !g.hoek);
    }
}

// muisrechts 3.2 on a 0.5 m grid: the pick makes it 3.0, the split stands there.
TEST_F(FacadeRubberBand, SplitPointOnTheGrid) {
    const int w = Wand(0.0, 10.0);
    gridstap = 0.5;
    TGeraakt geraakt;
    geraakt.naam = "G1";
    geraakt.gevelindex = w;
    geraakt.rechts = geraakt.rechts2 = 3.2;
    BewaarKeuze(geraakt);
    ASSERT_DOUBLE_EQ(muisrechts, 3.0);
    voorkantzichtbaar = true;
    GevelTekenStappen(v(), {}, false);
    ExpectPunt(v().sel_line.node(1), 3.0, 0.5, 0.0);
    ExpectPunt(v().sel_cylinder_smal.position(), 3.0, 1.5, 0.0);
    EXPECT_DOUBLE_EQ(v().sel_cylinder_smal.height(), 3.0);
    EXPECT_DOUBLE_EQ(v().sel_cylinder_smal.topRadius(), 0.01);
    EXPECT_EQ(v().gtekst1.text(), "3.000");
    EXPECT_EQ(v().gtekst2.text(), "7.000");
    // Halfway to each corner, up half the split cylinder, in front of the facade towards the camera.
    ExpectPunt(v().gtekst1.position(), 1.5, 1.5, 0.05);
    ExpectPunt(v().gtekst2.position(), 6.5, 1.5, 0.1);
    voorkantzichtbaar = false;
    GevelTekenStappen(v(), {}, false);
    ExpectPunt(v().gtekst2.position(), 6.5, 1.5, -0.1);
    ExpectPunt(v().gtekst2.direction(), 0.0, 0.0, -1.0);
}

TEST_F(FacadeRubberBand, WithoutAStartPointTheStatusLineShowsThePlanPosition) {
    gridstap = 0.5;
    hoeksnap = 0.05;
    OpVlak(1.6, -2.4);
    ExpectPunt(v().bol.position(), 1.5, 0.5, -2.5);
    EXPECT_TRUE(v().bol.visible());
    EXPECT_EQ(v().Panel1.caption(), "x = 1.500  y = 2.500");
    EXPECT_EQ(v().sel_line.lineColor(), Groen);
    EXPECT_FALSE(v().sel_line.visible());
    EXPECT_FALSE(v().xtekst.visible() || v().ltekst.visible() || v().x_as2.visible());
    // A crosshair through the end marker, just above the plane.
    EXPECT_TRUE(v().x_as.visible() && v().y_as.visible());
    ExpectPunt(v().x_as.node(0), 11.5, 0.502, -2.5);
    ExpectPunt(v().y_as.node(1), 1.5, 0.502, 7.5);
}

// A blue band after a segment, a whole number of grid steps long, its angle to that segment in the status line.
TEST_F(FacadeRubberBand, AfterASegmentTheBandTurnsBlueAlongOrSquareToIt) {
    gridstap = 0.5;
    hoeksnap = 0.05;
    struct Geval {
        double x, z;
        double ex, ez;
        std::string status;
    };
    const Geval gevallen[] = {
        {5.3, 1.1, 5.5, 1.0, "dx = 3.500  dy = 0.000  lengte = 3.500  gevelhoek = 0.000"},
        {-0.9, 0.95, -1.0, 1.0, "dx = 3.000  dy = 0.000  lengte = 3.000  gevelhoek = 180.000"},
        {2.1, 3.2, 2.0, 3.0, "dx = 0.000  dy = 2.000  lengte = 2.000  gevelhoek = 90.000"},
        {1.95, -1.4, 2.0, -1.5, "dx = 0.000  dy = 2.500  lengte = 2.500  gevelhoek = -90.000"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.status);
        Start(2.0, 1.0, {1, 0, 0});
        OpVlak(g.x, g.z);
        EXPECT_EQ(v().sel_line.lineColor(), Blauw);
        ExpectPunt(v().sel_line.node(1), g.ex, 0.5, g.ez);
        EXPECT_EQ(v().Panel1.caption(), g.status);
    }
    // Away from both directions: green, on the grid from the start.
    Start(2.0, 1.0, {1, 0, 0});
    OpVlak(4.6, -1.1);
    EXPECT_EQ(v().sel_line.lineColor(), Groen);
    ExpectPunt(v().sel_line.node(1), 4.5, 0.5, -1.0);
    EXPECT_EQ(v().ytekst.text(), "dx = 2.500");
    EXPECT_EQ(v().xtekst.text(), "dy = 2.000");
    EXPECT_EQ(v().ltekst.text(), "l = 3.202");
    // The plan rectangle of the band.
    ExpectPunt(v().x_as.node(0), 4.5, 0.5, 1.0);
    ExpectPunt(v().x_as.node(1), 4.5, 0.5, -1.0);
    ExpectPunt(v().y_as.node(0), 2.0, 0.5, -1.0);
    ExpectPunt(v().x_as2.node(1), 2.0, 0.5, -1.0);
    ExpectPunt(v().y_as2.node(1), 4.5, 0.5, 1.0);
    for (scene::Node* n : {static_cast<scene::Node*>(&v().sel_line), static_cast<scene::Node*>(&v().x_as),
                           static_cast<scene::Node*>(&v().y_as2), static_cast<scene::Node*>(&v().ltekst)})
        EXPECT_TRUE(n->visible()) << n->name();
    // The texts: dx and dy from the middle of their lines, l from the middle of the band, laid out apart; flat on
    // the plane.
    const scene::Vec3 u = v().ltekst.up();
    const std::array<TVectorj, 3> plek = SchikMaatteksten({TVectorj{3.25, 0.5, -1.0}, TVectorj{4.5, 0.5, 0.0},
                                                           TVectorj{3.25, 0.5, 0.0}},
                                                          {"dx = 2.500", "dy = 2.000", "l = 3.202"}, 1.0,
                                                          TVectorj{u.x, u.y, u.z});
    ExpectPunt(v().ytekst.position(), plek[0].X, 0.5, plek[0].Z);
    ExpectPunt(v().xtekst.position(), plek[1].X, 0.5, plek[1].Z);
    ExpectPunt(v().ltekst.position(), plek[2].X, 0.5, plek[2].Z);
    ExpectPunt(v().ltekst.direction(), 0.0, 1.0, 0.0);
    EXPECT_EQ(v().ltekst.alignment(), scene::TextAlign::Center);
    // The end of the chain takes the band's texts and its second dimension lines away.
    v().EindeGevelketen();
    for (scene::Node* n : {static_cast<scene::Node*>(&v().xtekst), static_cast<scene::Node*>(&v().ytekst),
                           static_cast<scene::Node*>(&v().ltekst), static_cast<scene::Node*>(&v().x_as2),
                           static_cast<scene::Node*>(&v().y_as2), static_cast<scene::Node*>(&v().sel_line)})
        EXPECT_FALSE(n->visible()) << n->name();
}

// The three length texts never cover each other, whatever the band's shape and the reading direction; a text moves
// only along the reading up, and texts that do not meet stay where they are.
TEST_F(FacadeRubberBand, LengthTextsAreLaidOutApart) {
    struct Geval {
        double sx, sz, ex, ez; // the band in the plan (model X and Z)
        TVectorj omhoog;
    };
    const double w = std::sqrt(0.5);
    const Geval gevallen[] = {
        {0, 0, 10, 0, {0, 0, -1}},   // along X: dx and l on one point
        {0, 0, 0, -8, {0, 0, -1}},   // along Z: dy and l on one point
        {0, 0, 0.5, -0.5, {0, 0, -1}}, // short: all three together
        {0, 0, 3, -2, {w, 0, -w}},   // read at 45 degrees
        {0, 0, 3, -2, {1, 0, 0}},    // read along X
    };
    const std::array<std::string, 3> tekst{"dx = 10.000", "dy = 0.000", "l = 10.000"};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.ex) + " " + std::to_string(g.ez) + " up " + std::to_string(g.omhoog.X));
        const std::array<TVectorj, 3> voor{TVectorj{(g.sx + g.ex) / 2, 0.5, g.ez}, TVectorj{g.ex, 0.5, (g.sz + g.ez) / 2},
                                           TVectorj{(g.sx + g.ex) / 2, 0.5, (g.sz + g.ez) / 2}};
        const std::array<TVectorj, 3> na = SchikMaatteksten(voor, tekst, 1.0, g.omhoog);
        const TVectorj rechts{-g.omhoog.Z, 0.0, g.omhoog.X};
        const auto r = [&rechts](const TVectorj& p) { return p.X * rechts.X + p.Z * rechts.Z; };
        const auto u = [&g](const TVectorj& p) { return p.X * g.omhoog.X + p.Z * g.omhoog.Z; };
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r(na[i]), r(voor[i]), 1e-9) << i; // only along the up
            EXPECT_NEAR(na[i].Y, 0.5, 1e-12);
            for (int j = 0; j < i; ++j) {
                // Boxes: about 0.8 m a character wide (1 m capitals), 1.6 m from descenders to accents.
                const double halfbreed = 0.4 * static_cast<double>(tekst[i].size() + tekst[j].size());
                const bool naast = std::abs(r(na[i]) - r(na[j])) >= halfbreed;
                const bool boven = std::abs(u(na[i]) - u(na[j])) >= 1.6;
                EXPECT_TRUE(naast || boven) << i << " covers " << j;
            }
        }
    }
    // Far apart: nothing moves.
    const std::array<TVectorj, 3> ver{TVectorj{0, 0.5, 0}, TVectorj{40, 0.5, 0}, TVectorj{80, 0.5, 0}};
    const std::array<TVectorj, 3> na = SchikMaatteksten(ver, tekst, 1.0, {0, 0, -1});
    for (int i = 0; i < 3; ++i)
        ExpectPunt(na[i], ver[i].X, ver[i].Z);
}

TEST_F(FacadeRubberBand, CtrlFromThePointerMove) {
    ctrlpunt = {2.0, 0.5, 3.0};
    OpVlak(2.4, 8.0, true);
    ExpectPunt(v().bol.position(), 2.0, 0.5, 8.0);
    OpVlak(2.4, 8.0, false);
    ExpectPunt(v().bol.position(), 2.4, 0.5, 8.0);
}

// Where the line of sight misses the drawing plane or meets it behind the camera, the band stays as it was.
TEST_F(FacadeRubberBand, ALineOfSightMissingThePlaneLeavesTheBand) {
    OpVlak(1.25, 2.5);
    const std::string status = v().Panel1.caption();
    v().v2 = {0.0, 11.0, 0.0};
    GevelTekenStappen(v(), {0.0, 10.0, 0.0}, false); // looking up
    ExpectPunt(v().sel_line.node(1), 1.25, 0.5, 2.5);
    ExpectPunt(v().bol.position(), 1.25, 0.5, 2.5);
    EXPECT_EQ(v().Panel1.caption(), status);
    v().v2 = {1.0, 10.0, 0.0};
    GevelTekenStappen(v(), {0.0, 10.0, 0.0}, false); // level
    ExpectPunt(v().sel_line.node(1), 1.25, 0.5, 2.5);
}

// Looking straight down the texts read upright along the camera's up vector; looking level, along the view.
TEST_F(FacadeRubberBand, TextsLieFlatAndReadUprightAlsoLookingStraightDown) {
    Kijk({0.0, 20.0, 0.0}, {0.0, 0.0, 0.0});
    v().GLCamera1.setUp({0, 0, -1});
    v().GLCamera1.pointAtTarget();
    OpVlak(1.0, 1.0);
    ExpectPunt(v().ytekst.direction(), 0.0, 1.0, 0.0);
    const scene::Vec3 u = v().GLCamera1.viewUp();
    ExpectPunt(v().ytekst.up(), u.x, 0.0, u.z);
    Kijk({0.0, 0.5, 10.0}, {0.0, 0.5, 0.0});
    OpVlak(1.0, 1.0);
    ExpectPunt(v().ytekst.up(), 0.0, 0.0, -1.0);
    ExpectPunt(v().ytekst.direction(), 0.0, 1.0, 0.0);
}

// Through the viewer: a move over the drawing plane puts the end marker where the line of sight meets it; with
// facade drawing off the band is left alone.
TEST_F(FacadeRubberBand, PointerMovesOverTheViewer) {
    Kijk({0.0, 10.0, 10.0}, {0.0, 0.0, 0.0});
    TVectorj p, q, punt;
    ASSERT_TRUE(Zichtlijn(v().GLSceneViewer1.viewer(), v().DummyCube1, 130, 70, p, q));
    ASSERT_TRUE(SnijTekenvlak(p, q, tekenniveau, punt));
    Beweeg(130, 70);
    ExpectPunt(v().bol.position(), punt.X, 0.5, punt.Z);
    EXPECT_EQ(v().Panel1.caption(),
              "x = " + os::FormatFloat("0.000", punt.X) + "  y = " + os::FormatFloat("0.000", -punt.Z));
    ctrlpunt = {0.0, 0.5, 0.0};
    Beweeg(130, 70, ui::ssCtrl);
    const scene::Vec3 b = v().bol.position();
    EXPECT_TRUE(std::abs(b.x) < EpsFacadeRubberBand || std::abs(b.z) < EpsFacadeRubberBand);
    tekenopties.geveltekenen = false;
    Beweeg(60, 30);
    EXPECT_NEAR(v().bol.position().x, b.x, EpsFacadeRubberBand);
}

} // namespace
