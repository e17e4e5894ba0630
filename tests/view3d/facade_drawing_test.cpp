// Drawing facades by click in the 3D view on a small typed model, through the viewer's mouse events and the window's
// keys: click or drag, the chain's first corner, segments and their height and level, the typed length, the end of
// a chain; and the pure decisions of the typed length.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "forms/info.h"
#include "forms/inputfrm.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/gevelketen.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;
using Rijen = std::vector<std::vector<std::string>>;

constexpr double Eps = 1e-9;
constexpr char32_t CtrlZ = 26;

// ---- the pure decisions

TEST(FacadeDrawingDecisions, TypedTextKeepsNumbersAndALoneMinus) {
    struct Geval {
        std::string voor;
        char32_t teken;
        char sep;
        std::string na;
    };
    const Geval gevallen[] = {
        {"", U'-', '.', "-"},     {"-", U'4', '.', "-4"}, {"-4", U'5', '.', "-45"}, {"12", U'x', '.', ""},
        {"12", 8, '.', ""},       {"4", U'.', '.', "4."}, {"4", U',', '.', ""},     {"4", U',', ',', "4,"},
        {"4,", U'5', ',', "4,5"}, {"", U'+', '.', ""},    {"-", U'-', '.', ""},     {"3", U'é', '.', ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(ToetsgetalNaTeken(g.voor, g.teken, g.sep), g.na) << g.voor << " + " << static_cast<int>(g.teken);
}

TEST(FacadeDrawingDecisions, EnterLengthIsTheNumberOrOneMetre) {
    struct Geval {
        std::string tekst;
        char sep;
        double lengte;
    };
    const Geval gevallen[] = {{"-", '.', 0.0},   {"", '.', 1.0},    {"-45", '.', -45.0},
                              {"2,5", ',', 2.5}, {"2,5", '.', 1.0}, {"0", '.', 0.0}};
    for (const Geval& g : gevallen)
        EXPECT_DOUBLE_EQ(GetypteLengte(g.tekst, g.sep), g.lengte) << g.tekst;
}

TEST(FacadeDrawingDecisions, TypedEndKeepsTheBandsDirection) {
    using U = TGetyptEinde::Uitslag;
    struct Geval {
        double x1, y1, x2, y2, lengte;
        U uitslag;
        double x, y;
    };
    const Geval gevallen[] = {
        {2, 3, 12, 3, -45, U::Goed, -43, 3},       // backwards along a band to the east
        {0, 0, 3, 4, 10, U::Goed, 6, 8},           // a 3-4-5 band scaled
        {1, 1, 4, 5, 0, U::Goed, 4, 5},            // 0 keeps the drawn end
        {1, 1, 1, 1, 5, U::GeenRichting, 0, 0},    // no band: no direction
        {1, 1, 1, 1, 0, U::GeenRichting, 0, 0},    // nor a segment
        {0, 0, 1e-3, 0, 1e308, U::Goed, 1e308, 0}, // a short band does not overflow
        {1e308, 0, 1e308 + 1e293, 0, 1e308, U::TeVer, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.lengte);
        const TGetyptEinde e = GetyptEinde(g.x1, g.y1, g.x2, g.y2, g.lengte);
        EXPECT_EQ(e.uitslag, g.uitslag);
        if (g.uitslag != U::Goed) continue;
        EXPECT_NEAR(e.x, g.x, 1e-9 * std::max(1.0, std::abs(g.x)));
        EXPECT_NEAR(e.y, g.y, 1e-9);
    }
}

// ---- the commands on a typed model

// The square compartment K (plan 0..10 x 0..10, facades 3 m high) with K1 (plan y = 0, model z = 0) 5 m high on
// level 1. The camera looks down at 45 degrees from the south; facade drawing on, drawing level 0, a 0.5 m grid.
class FacadeDrawing : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
        SquareRoom(1, 1, 1, "K");
        Facades().setCell(6, 1, "5");
        Facades().setCell(8, 1, "1");
        Update();
        StoreInputStep(true);
        V().GLSceneViewer1.viewer().setSize(800, 600);
        V().DummyCube1.setPosition({});
        V().DummyCube1.setScale(1.0);
        V().DummyCube2.setPosition({5, 0, 0});
        V().GLCamera1.setPosition({5, 20, 20});
        V().GLCamera1.setUp({0, 1, 0});
        V().GLCamera1.pointAtTarget();
        tekenopties.geveltekenen = true;
        tekenopties.hulplijnen = true;
        tekenniveau = 0.0;
        gridstap = 0.5;
        hoeksnap = 0.0;
        const std::function<void()> update = V().updatebtn.onClick;
        V().updatebtn.onClick = [this, update] {
            ++updates;
            update();
        };
        ui::Headless().reset();
    }

    // The pixel of a model point.
    void Pixel(const scene::Vec3& p, int& x, int& y) {
        double px = 0, py = 0;
        ASSERT_TRUE(V().GLSceneViewer1.viewer().worldToScreen(p, px, py));
        x = static_cast<int>(std::lround(px));
        y = static_cast<int>(std::lround(py));
    }
    // The pointer onto a model point, pressed there and released (dx, dy) pixels further.
    void Klik(const scene::Vec3& p, int dx = 0, int dy = 0, ui::MouseButton knop = ui::MouseButton::Left) {
        int x = 0, y = 0;
        Pixel(p, x, y);
        V().GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, x, y});
        V().GLSceneViewer1.mouseDown({knop, 0, x, y});
        V().GLSceneViewer1.mouseUp({knop, 0, x + dx, y + dy});
    }
    // A click on the drawing plane at plan point (x, y).
    void KlikPlan(double x, double y, int dx = 0, int dy = 0) { Klik({x, 0.0, -y}, dx, dy); }
    // A click on facade K1 (plan y = 0) at plan x, halfway up.
    void KlikOpK1(double x) { Klik({x, 3.5, 0.0}); }
    void BeweegPlan(double x, double y) {
        int px = 0, py = 0;
        Pixel({x, 0.0, -y}, px, py);
        V().GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, px, py});
    }
    // Keys as the window receives them: key down, then the typed character.
    static void Typ(const std::string& tekst) {
        for (char c : tekst)
            Teken(static_cast<char32_t>(c));
    }
    static void Teken(char32_t c) {
        ui::KeyPressEvent p{c, false};
        visualform->dispatchKeyPress(p);
    }
    static void Enter() {
        ui::KeyEvent k{ui::vk::Return, 0, false};
        visualform->dispatchKeyDown(k);
        if (!k.handled()) Teken(U'\r');
    }

    // The written facade rows from row 5 on: name, x1, y1, x2, y2, height, level.
    Rijen NieuweRijen() {
        Rijen r;
        for (int i = 5; i < Facades().rowCount() && !Facades().cell(1, i).empty(); ++i)
            r.push_back({Facades().cell(1, i), Facades().cell(2, i), Facades().cell(3, i), Facades().cell(4, i),
                         Facades().cell(5, i), Facades().cell(6, i), Facades().cell(8, i)});
        return r;
    }
    // Every new row agrees with its facade in the rebuilt model.
    void ModelVolgtRijen() {
        const Rijen r = NieuweRijen();
        ASSERT_EQ(nrgevels, 4 + static_cast<int>(r.size()));
        for (size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(r[i][0]);
            const Tgevel& g = gevels[5 + i];
            EXPECT_EQ(g.name, r[i][0]);
            EXPECT_NEAR(g.a.X, std::stod(r[i][1]), 1e-6);
            EXPECT_NEAR(g.a.Z, -std::stod(r[i][2]), 1e-6);
            EXPECT_NEAR(g.b.X, std::stod(r[i][3]), 1e-6);
            EXPECT_NEAR(g.b.Z, -std::stod(r[i][4]), 1e-6);
            EXPECT_NEAR(g.hoogte, std::stod(r[i][5]), 1e-6);
            EXPECT_NEAR(g.omhoog, std::stod(r[i][6]), 1e-6);
        }
    }
    // One Ctrl+Z takes the grid back to `voor` and the model with it.
    void EenHerstelGeeft(const Rijen& voor) {
        Teken(CtrlZ);
        EXPECT_EQ(NieuweRijen(), voor);
        ModelVolgtRijen();
    }
    static std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : "";
    }
    static void ExpectNode(const scene::Vec3& p, double x, double y, double z) {
        EXPECT_NEAR(p.x, x, Eps);
        EXPECT_NEAR(p.y, y, Eps);
        EXPECT_NEAR(p.z, z, Eps);
    }

    int updates = 0;
};

using R = std::vector<std::string>;

// A release within 2 pixels of the press in X and Y is a click and writes the segment; 3 pixels is a drag.
TEST_F(FacadeDrawing, TwoPixelsAClickThreeADrag) {
    struct Geval {
        int dx, dy;
        bool klik;
    };
    for (const Geval g : {Geval{2, 0, true}, Geval{0, -2, true}, Geval{2, 2, true}, Geval{3, 0, false},
                          Geval{0, 3, false}, Geval{-3, -3, false}}) {
        SCOPED_TRACE(std::to_string(g.dx) + "," + std::to_string(g.dy));
        const Rijen voor = NieuweRijen();
        KlikPlan(2, -4);
        ASSERT_EQ(tekenactief, 1);
        const int positie = undopositie;
        updates = 0;
        // Every mouse-up, click or drag, clears the information window's line and the found compartment.
        info->Label2.setCaption("oud");
        V().bindex = 9;
        KlikPlan(6, -4, g.dx, g.dy);
        EXPECT_EQ(info->Label2.caption(), "");
        EXPECT_EQ(V().bindex, 0);
        EXPECT_EQ(NieuweRijen().size(), voor.size() + (g.klik ? 1 : 0));
        EXPECT_EQ(undopositie, positie + (g.klik ? 1 : 0));
        EXPECT_EQ(updates, g.klik ? 1 : 0);
        EXPECT_EQ(tekenactief, 1);
        ExpectNode(V().sel_line.node(0), g.klik ? 6.0 : 2.0, 0.0, 4.0);
        ModelVolgtRijen();
        if (g.klik) EenHerstelGeeft(voor);
        V().EindeGevelketen();
    }
}

// The first click fixes the start point and shows the dimension lines and the plumb line; it writes nothing.
TEST_F(FacadeDrawing, FirstClickWritesNothingButShowsTheDrawingAids) {
    for (scene::Lines* l : {&V().x_as, &V().x_as2, &V().y_as, &V().y_as2, &V().loodlijn, &V().sel_line})
        l->setVisible(false);
    V().nr_gevelgetekend = 7;
    const int positie = undopositie;
    KlikPlan(3, -2);
    EXPECT_TRUE(NieuweRijen().empty());
    EXPECT_EQ(undopositie, positie);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(tekenactief, 1);
    EXPECT_EQ(V().nr_gevelgetekend, 0);
    for (scene::Lines* l : {&V().x_as, &V().x_as2, &V().y_as, &V().y_as2, &V().loodlijn, &V().sel_line})
        EXPECT_TRUE(l->visible());
    ExpectNode(V().sel_line.node(0), 3.0, 0.0, 2.0);
    ExpectNode(V().loodlijn.node(0), 3.0, 0.0, 2.0);
    ExpectNode(V().loodlijn.node(1), 3.0, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(V().g_hoogte, 3.0);
    EXPECT_DOUBLE_EQ(V().g_omhoog, 0.0);
}

// Three segments from empty space, the last ending on K1 (marker shown): all three rows take K1's 5 m and level 1.
// Each click is one undo step; the last one's Ctrl+Z also takes the height back.
TEST_F(FacadeDrawing, ThreeSegmentsEndingOnAFacadeTakeItsHeightAndLevel) {
    KlikPlan(1, -6);
    KlikPlan(9, -6);
    EXPECT_EQ(NieuweRijen(), (Rijen{R{"tg_5", "1.000", "-6.000", "9.000", "-6.000", "3.000", "0.000"}}));
    ModelVolgtRijen();
    KlikPlan(5, -3);
    ModelVolgtRijen();
    const Rijen twee = NieuweRijen();
    ASSERT_EQ(twee.size(), 2u);
    KlikOpK1(5);
    EXPECT_TRUE(V().sel_cylinder.visible());
    EXPECT_EQ(NieuweRijen(), (Rijen{R{"tg_5", "1.000", "-6.000", "9.000", "-6.000", "5.000", "1.000"},
                                    R{"tg_6", "9.000", "-6.000", "5.000", "-3.000", "5.000", "1.000"},
                                    R{"tg_7", "5.000", "-3.000", "5.000", "0.000", "5.000", "1.000"}}));
    EXPECT_EQ(V().nr_gevelgetekend, 3);
    EXPECT_EQ(stapbron, "3D");
    EXPECT_EQ(laatstegrid, "stringgrid2");
    EXPECT_EQ(updates, 3);
    ModelVolgtRijen();
    // The chain runs on from its end, northwards.
    ExpectNode(V().sel_line.node(0), 5.0, 0.0, 0.0);
    ExpectNode(V().loodlijn.node(1), 5.0, 0.0, 0.0);
    EXPECT_NEAR(vorigerichting.Z, -1.0, Eps);
    EenHerstelGeeft(twee);
}

// A chain started on a facade takes its height and level and runs on along it; from empty space 3 m on the level.
TEST_F(FacadeDrawing, ChainsFromAFacadeAndFromEmptySpace) {
    struct Geval {
        const char* wat;
        bool opGevel;
        R rij;
        double richtingX, richtingZ; // the direction after the first click: along K1 from b to a, or kept
    };
    const Geval gevallen[] = {
        {"from K1", true, R{"tg_5", "4.000", "0.000", "4.000", "-5.000", "5.000", "1.000"}, -1.0, 0.0},
        {"from empty space", false, R{"tg_5", "4.000", "-1.000", "4.000", "-5.000", "3.000", "0.000"}, 0.0, 1.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        vorigerichting = {0, 0, 1};
        if (g.opGevel)
            KlikOpK1(4);
        else
            KlikPlan(4, -1);
        EXPECT_EQ(V().sel_cylinder.visible(), g.opGevel);
        EXPECT_NEAR(vorigerichting.X, g.richtingX, Eps);
        EXPECT_NEAR(vorigerichting.Z, g.richtingZ, Eps);
        KlikPlan(4, -5);
        EXPECT_EQ(NieuweRijen(), Rijen{g.rij});
        ModelVolgtRijen();
        EenHerstelGeeft({});
        V().EindeGevelketen();
    }
}

// A click at the start point: the message, nothing written, the chain, its height and tekenactief kept.
TEST_F(FacadeDrawing, SegmentShorterThanFiveCentimetresIsRefused) {
    KlikPlan(3, -3);
    KlikPlan(3, 0); // onto K1's foot: a 3 m segment at 3 m high on level 0
    ASSERT_EQ(NieuweRijen().size(), 1u);
    const int positie = undopositie;
    const Rijen voor = NieuweRijen();
    updates = 0;
    ui::Headless().reset();
    KlikOpK1(3); // the same point again, now on K1's marker
    EXPECT_EQ(Melding(), " gevel niet aangemaakt; gevelbreedte waarschijnlijk te klein < 0.05 m  ");
    EXPECT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(NieuweRijen(), voor);
    EXPECT_EQ(undopositie, positie);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(tekenactief, 1);
    EXPECT_EQ(V().nr_gevelgetekend, 1);
    EXPECT_DOUBLE_EQ(V().g_hoogte, 3.0);
    EXPECT_DOUBLE_EQ(V().g_omhoog, 0.0);
    ExpectNode(V().sel_line.node(0), 3.0, 0.0, 0.0);
}

// "-", "4", "5" and Enter with the band pointing east: a 45 m segment to the west; the chain runs on from its end.
TEST_F(FacadeDrawing, TypedMinusFortyFiveDrawsWest) {
    KlikPlan(2, -4);
    BeweegPlan(6, -4);
    Typ("-4");
    EXPECT_EQ(V().Panel1.caption(), "-4");
    Typ("5");
    EXPECT_EQ(V().Panel1.caption(), "-45");
    stapbron.clear();
    laatstegrid = "stringgrid0";
    Enter();
    EXPECT_EQ(NieuweRijen(), (Rijen{R{"tg_5", "2.000", "-4.000", "-43.000", "-4.000", "3.000", "0.000"}}));
    EXPECT_EQ(toetsgetal, "");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(stapbron, "3D");
    EXPECT_EQ(laatstegrid, "stringgrid2");
    EXPECT_TRUE(bestandgewijzigd);
    ModelVolgtRijen();
    ExpectNode(V().sel_line.node(0), -43.0, 0.0, 4.0);
    ExpectNode(V().loodlijn.node(0), -43.0, 0.0, 4.0);
    EXPECT_NEAR(vorigerichting.X, -1.0, Eps);
    EXPECT_EQ(tekenactief, 1);
    EenHerstelGeeft({});
}

// A letter empties the typed text and the status panel; Enter with nothing typed then draws 1 m along the band.
TEST_F(FacadeDrawing, ALetterEmptiesTheTypedText) {
    KlikPlan(2, -4);
    BeweegPlan(2, -8);
    Typ("12");
    EXPECT_EQ(V().Panel1.caption(), "12");
    Typ("x");
    EXPECT_EQ(toetsgetal, "");
    EXPECT_EQ(V().Panel1.caption(), "");
    Enter();
    EXPECT_EQ(NieuweRijen(), (Rijen{R{"tg_5", "2.000", "-4.000", "2.000", "-5.000", "3.000", "0.000"}}));
    ModelVolgtRijen();
    EenHerstelGeeft({});
}

// Enter before the first click writes nothing (it would draw from the model's origin) and clears the text.
TEST_F(FacadeDrawing, EnterWithoutAStartPointDoesNothing) {
    BeweegPlan(6, -4);
    ASSERT_EQ(tekenactief, 0);
    const int positie = undopositie;
    Typ("5");
    Enter();
    EXPECT_TRUE(NieuweRijen().empty());
    EXPECT_EQ(nrgevels, 4);
    EXPECT_EQ(undopositie, positie);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(toetsgetal, "");
}

// Click, click, Enter, click onto K1: the typed segment counts in the chain, so all three rows take K1's height.
TEST_F(FacadeDrawing, TypedSegmentsCountWhenTheChainEndsOnAFacade) {
    KlikPlan(1, -6);
    KlikPlan(9, -6);
    BeweegPlan(9, -9);
    Typ("2");
    Enter();
    ASSERT_EQ(NieuweRijen().size(), 2u);
    EXPECT_EQ(V().nr_gevelgetekend, 2);
    const Rijen twee = NieuweRijen();
    KlikOpK1(5);
    EXPECT_EQ(NieuweRijen(), (Rijen{R{"tg_5", "1.000", "-6.000", "9.000", "-6.000", "5.000", "1.000"},
                                    R{"tg_6", "9.000", "-6.000", "9.000", "-8.000", "5.000", "1.000"},
                                    R{"tg_7", "9.000", "-8.000", "5.000", "0.000", "5.000", "1.000"}}));
    ModelVolgtRijen();
    EenHerstelGeeft(twee);
}

// Enter on a band of zero length: a message saying why, nothing written, the chain kept.
TEST_F(FacadeDrawing, EnterOnABandOfZeroLengthSaysWhy) {
    KlikPlan(2, -4);
    const int positie = undopositie;
    for (const char* tekst : {"5", "-", ""}) {
        SCOPED_TRACE(tekst);
        ui::Headless().reset();
        Typ(tekst);
        Enter();
        EXPECT_EQ(Melding(), kGeenRichting);
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_TRUE(NieuweRijen().empty());
        EXPECT_EQ(undopositie, positie);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(tekenactief, 1);
        EXPECT_EQ(toetsgetal, "");
    }
}

// A typed length that leaves less than 0.05 m writes nothing and says nothing.
TEST_F(FacadeDrawing, TypedLengthUnderFiveCentimetresWritesNothing) {
    KlikPlan(2, -4);
    BeweegPlan(6, -4);
    Typ("0.04");
    Enter();
    EXPECT_TRUE(NieuweRijen().empty());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(toetsgetal, "");
    ExpectNode(V().sel_line.node(0), 2.0, 0.0, 4.0);
}

// A right click on empty space ends a running facade chain; otherwise it goes to the display options window, and
// the chain is left alone. On a facade it is a click on that object; the middle button on empty space does nothing.
TEST_F(FacadeDrawing, RightClickOnEmptySpaceEndsAChainOrOpensTheOptions) {
    using B = ui::MouseButton;
    struct Geval {
        const char* wat;
        bool gevels, ramen, opGevel;
        B knop;
        bool einde;
    };
    const Geval gevallen[] = {
        {"facade mode, chain running", true, false, false, B::Right, true},
        {"opening mode, edit running", false, true, false, B::Right, false},
        {"no mode", false, false, false, B::Right, false},
        {"facade mode, on a facade", true, false, true, B::Right, false},
        {"facade mode, middle button", true, false, false, B::Middle, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KlikPlan(3, -3); // starts a chain
        tekenopties.geveltekenen = g.gevels;
        tekenopties.ramentekenen = g.ramen;
        vorigerichting = {0, 0, 1};
        const Rijen voor = NieuweRijen();
        int x = 0, y = 0;
        Pixel(g.opGevel ? scene::Vec3{6, 2, 0} : scene::Vec3{6, 0, 5}, x, y);
        V().GLSceneViewer1.mouseMove({g.knop, 0, x, y});
        V().x_as.setVisible(true);
        V().GLSceneViewer1.mouseDown({g.knop, 0, x, y});
        V().GLSceneViewer1.mouseUp({g.knop, 0, x, y});
        EXPECT_EQ(gekozengevel.empty(), !g.opGevel);
        EXPECT_EQ(tekenactief, g.einde ? 0 : 1);
        EXPECT_EQ(V().sel_line.visible(), !g.einde);
        EXPECT_NEAR(vorigerichting.X, g.einde ? 1.0 : 0.0, Eps);
        ExpectNode(V().sel_line.node(0), g.einde ? 0.0 : 3.0, 0.0, g.einde ? 0.0 : 3.0);
        EXPECT_TRUE(V().x_as.visible());
        EXPECT_EQ(NieuweRijen(), voor);
        tekenopties.geveltekenen = true;
        tekenopties.ramentekenen = false;
        V().EindeGevelketen();
    }
}

} // namespace
