// The status line while the pointer moves: the number format, the 15-character name column, the compartments at
// the pointer's level, the opening text, drawing modes and the drawing aids.
#include "view3d/hoverstatus.h"

#include "view3d/picking.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class HoverStatus : public qvtest::ViewFixture {};

// A number gets at least one decimal and at most three, then is padded on the right to five
// characters: 2.5 becomes "2.5" and two spaces. Five is a minimum width, so 12.345 keeps its six
// characters.
TEST_F(HoverStatus, NumbersShowUpToThreeDecimalsInFiveColumns) {
    struct Geval {
        double x;
        const char* tekst;
    };
    const Geval gevallen[] = {{2.5, "2.5  "}, {12.345, "12.345"}, {3.0, "3.0  "}, {0.1234, "0.123"}, {-1.5, "-1.5 "}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(StatusGetal(g.x), g.tekst) << g.x;
}

TEST_F(HoverStatus, NameColumnIsFifteenCharacters) {
    const int kort = Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3.0);
    const int lang = Gevel("ABCDEFGHIJKLMNOPQRST", {0, 0, 0}, {4, 0, 0}, 3.0);
    const std::string a = GevelStatusTekst(kort, 1.0);
    // Eighteen characters are the leading space, the fifteen-character column and "B=", so "G1" is
    // followed by thirteen spaces.
    EXPECT_EQ(a.substr(0, 18), " G1             B=");
    const std::string b = GevelStatusTekst(lang, 1.0);
    // A name that is too long is cut to fourteen letters, so a space still separates it from "B=".
    EXPECT_EQ(b.substr(0, 18), " ABCDEFGHIJKLMN B=");
    // Characters, not bytes: a name with accents keeps the column.
    const int accent = Gevel("g\u00e9v\u00ebl", {0, 0, 0}, {4, 0, 0}, 3.0);
    // Each of the two accented letters takes two bytes in UTF-8, so the same eighteen characters
    // are 20 bytes here.
    EXPECT_EQ(GevelStatusTekst(accent, 1.0).substr(0, 20), " g\u00e9v\u00ebl          B=");
}

TEST_F(HoverStatus, CompartmentsWhoseStoreyHoldsThePointerLevel) {
    const int g = Gevel("G1", {0, 0, 0}, {4, 0, 0}, 6.0);
    gevels[static_cast<size_t>(g)].wanddikte = 0.2;
    Brandruimte("onder", "G0 G1 G2", 0.0, 3.0);
    Brandruimte("boven", "G1", 3.0, 3.0);
    // Spans every level from 0 to 6 but belongs to G10: it would turn up in the lists below if
    // facade names were matched by their beginning instead of as a whole.
    Brandruimte("ander", "G10", 0.0, 6.0);
    struct Geval {
        double omhoog;
        const char* lijst;
    };
    // Both ends of a storey count, so level 3.0 lists the lower compartment (0 to 3) and the upper
    // one (3 to 6). Above 6 the list is empty but its brackets stay.
    for (const Geval c : {Geval{1.0, "onder"}, Geval{3.0, "onder; boven"}, Geval{4.5, "boven"}, Geval{7.0, ""}})
        EXPECT_EQ(GevelStatusTekst(g, c.omhoog),
                  std::string(" G1             B=4.0   H=6.0   d=0.2   ruimten=(") + c.lijst + ")")
            << c.omhoog;
}

TEST_F(HoverStatus, OpeningText) {
    const int g = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
    const int r = Raam("R1", g, -1, 1, 0.5, 2.5);
    TOpening& o = openingen[static_cast<size_t>(r)];
    o.gridhoogte = 2.0;
    o.rechts = 4.0;
    o.omhoog = 0.5;
    o.brandwerend = 30;
    o.bnivo = 1.25;
    o.b_name = "B1";
    EXPECT_EQ(OpeningStatusTekst(g, r, "R1"),
              " G1             B=10.0  H=3.0   d=0.0    <=\u00b6=>  R1                  "
              " B=2.0   H=2.0   Re=4.0   Omh=0.5   B3\u00d8=30.0  BCnivo=1.25 "
              " Brandruimte=B1");
}

TEST_F(HoverStatus, MovesWriteTheStatusLine) {
    const int g = Gevel("G1", {-5, 0, 0}, {5, 0, 0}, 3.0);
    v().videotekst.setText("|hud");
    Beweeg(100, 50);
    EXPECT_EQ(v().Panel1.caption(), GevelStatusTekst(g, 1.0) + "|hud");
    EXPECT_EQ(v().GLSceneViewer1.cursor(), ui::Cursor::Arrow);
    Raam("R1", g, -1, 1, 0.5, 2.5);
    Beweeg(100, 50);
    // The window lies over the same spot of the facade, so the same move now gives the opening's
    // text instead of the facade's.
    EXPECT_EQ(v().Panel1.caption(), OpeningStatusTekst(g, 1, "R1") + "|hud");
    // In facade drawing mode a facade under the pointer shows only the head-up text.
    openingen.resize(1);
    // Openings count from 1: entry 0 stays in the table while the count goes back to zero.
    nropeningen = 0;
    tekenopties.geveltekenen = true;
    tekenniveau = -3.0;
    Beweeg(100, 50);
    EXPECT_EQ(v().Panel1.caption(), "|hud");
    // Nothing under the pointer: emptied outside a drawing mode, kept in one.
    Kijk({0, 1, -10}, {0, 1, -20});
    Beweeg(100, 50);
    EXPECT_EQ(v().Panel1.caption(), "|hud");
    tekenopties.geveltekenen = false;
    Beweeg(100, 50);
    // Outside a drawing mode the head-up text goes too, not just the facade's part.
    EXPECT_EQ(v().Panel1.caption(), "");
}

TEST_F(HoverStatus, AidsSwitchedOffAreHiddenButTheEndMarkerStays) {
    v().sel_line.setVisible(true);
    v().xtekst.setVisible(true);
    v().bol.setVisible(true);
    tekenopties.hulplijnen = true;
    Beweeg(10, 10);
    // With the aids on, a move leaves the line visible, so its disappearance below comes from the
    // option alone.
    EXPECT_TRUE(v().sel_line.visible());
    tekenopties.hulplijnen = false;
    Beweeg(10, 10);
    EXPECT_FALSE(v().sel_line.visible());
    EXPECT_FALSE(v().xtekst.visible());
    EXPECT_TRUE(v().bol.visible());
}

} // namespace
