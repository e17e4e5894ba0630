// Keyboard commands of the 3D window: the key decisions by focus and mode, the camera keys (N, Z, H, V, also from a
// view straight down), the fire toggle, Esc, Space, the underlay's held arrow, and the keys that open other windows.
#include "view3d/toetsen.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "platform/scene/camera.h"
#include "view3d/picking.h"
#include "view3d/selection.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;
using scene::Vec3;

// Feeds key presses, releases and characters straight into the 3D window and checks what they
// change in the camera, the selections, the model globals and other forms. The first test calls
// the decision functions alone, with focus and mode as arguments; the others go through the
// window's dispatchers, so focus and global mode flags decide the result there. Much of the state
// is global, so a test sets what it depends on before the first key. Buttons a key should press
// get a counting handler, and modal windows are answered by a loop installed in the test.
class ViewKeys : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The counter takes the place of the button's own handler, so a test sees how often a key
        // asked for an update.
        v().updatebtn.onClick = [this] { ++updates; };
        v().Edit1.setFocus();
        // Zeroed after the focus change, so that anything counted during the setup does not reach
        // the test.
        updates = 0;
        muisopening = 0;
        muisgevel = 0;
    }
    void TearDown() override {
        // The installed loops capture locals of the test body, which are gone by now; the loop has
        // to be dropped before the base class takes the forms down.
        ui::Application::SetModalLoop(nullptr);
        ViewFixture::TearDown();
    }
    static void Neer(int key, ui::ShiftState s = 0) {
        ui::KeyEvent e{key, s, false};
        v().dispatchKeyDown(e);
    }
    static void Op(int key, ui::ShiftState s = 0) {
        ui::KeyEvent e{key, s, false};
        v().dispatchKeyUp(e);
    }
    // Returns whether the window's handlers took the character.
    static bool Typ(char32_t ch) {
        // The dispatcher marks this same event object, which is why handled() can be read after
        // the call.
        ui::KeyPressEvent e{ch, false};
        v().dispatchKeyPress(e);
        return e.handled();
    }
    static Vec3 Oog() { return v().GLCamera1.eye(); }
    static Vec3 Doel() { return v().DummyCube2.absolutePosition(); }
    // Y is the vertical axis, so the distance in plan leaves it out.
    static double Horizontaal(const Vec3& a) { return std::hypot(a.x, a.z); }
    int updates = 0;
};

constexpr double EpsViewKeys = 1e-6; // camera positions are computed in double precision

TEST_F(ViewKeys, DecisionsByFocusAndMode) {
    // The first flag is the placing of the underlay, the second the facade mode; gewoon has all
    // flags off.
    const ToetsModi gewoon{}, gevel{false, true, false}, schaling{true, false, false};
    const auto B = ToetsFocus::Beeld;
    const auto T = ToetsFocus::Tekstveld;
    struct Neergeval {
        int key;
        ui::ShiftState shift;
        ToetsFocus focus;
        ToetsModi modi;
        ToetsNeer vooraf, opdracht;
    };
    // No row expects both results at once: F5 and F9 come back in vooraf, the other commands in
    // opdracht. Modifiers select the command: Up with Shift slides, with Ctrl turns, with Alt does
    // nothing. Ctrl+V from a text field yields no command, so that pasting text there is left
    // alone, while Ctrl+backslash and Esc do work from a field.
    const Neergeval neer[] = {
        {ui::vk::F5, 0, T, gewoon, ToetsNeer::Hoofdscherm, ToetsNeer::Geen},
        {ui::vk::F9, 0, T, gewoon, ToetsNeer::Rekenen, ToetsNeer::Geen},
        {ui::vk::F9, ui::ssCtrl, T, gewoon, ToetsNeer::RekenenAlles, ToetsNeer::Geen},
        {ui::vk::F9, ui::ssCtrl, B, gevel, ToetsNeer::RekenenAlles, ToetsNeer::Geen},
        {ui::vk::Escape, 0, T, gewoon, ToetsNeer::Geen, ToetsNeer::Wissen},
        {ToetsBackslash, ui::ssCtrl, T, gewoon, ToetsNeer::Geen, ToetsNeer::KleurAlleGevels},
        {ToetsBackslash, ui::ssCtrl | ui::ssShift, B, gewoon, ToetsNeer::Geen, ToetsNeer::Geen},
        {ui::vk::Left, 0, T, gewoon, ToetsNeer::Geen, ToetsNeer::Geen},
        {ui::vk::Space, 0, T, gewoon, ToetsNeer::Geen, ToetsNeer::Geen},
        {'V', ui::ssCtrl, T, gewoon, ToetsNeer::Geen, ToetsNeer::Geen},
        {'V', ui::ssCtrl, B, gevel, ToetsNeer::Geen, ToetsNeer::Plakken},
        {ui::vk::Up, ui::ssShift, B, gewoon, ToetsNeer::Geen, ToetsNeer::SchuifOmhoog},
        {ui::vk::Up, ui::ssCtrl, B, gewoon, ToetsNeer::Geen, ToetsNeer::DraaiOmhoog},
        {ui::vk::Right, 0, B, gewoon, ToetsNeer::Geen, ToetsNeer::DraaiRechts},
        {ui::vk::Up, ui::ssAlt, B, gewoon, ToetsNeer::Geen, ToetsNeer::Geen},
        {ui::vk::Left, 0, B, schaling, ToetsNeer::Geen, ToetsNeer::OnderleggerLinks},
        {'N', 0, B, schaling, ToetsNeer::Geen, ToetsNeer::OnderleggerHoek},
    };
    for (const Neergeval& g : neer) {
        const ToetsNeerBesluit b = BeslisToetsNeer(g.key, g.shift, g.focus, g.modi);
        EXPECT_EQ(b.vooraf, g.vooraf) << "key " << g.key << " shift " << g.shift;
        EXPECT_EQ(b.opdracht, g.opdracht) << "key " << g.key << " shift " << g.shift;
    }
    // Ctrl by itself sets an anchor in facade mode; the same key in the ordinary mode must not.
    EXPECT_TRUE(BeslisToetsNeer(ui::vk::Control, ui::ssCtrl, B, gevel).ctrlAnker);
    EXPECT_FALSE(BeslisToetsNeer(ui::vk::Control, ui::ssCtrl, B, gewoon).ctrlAnker);

    struct Tekengeval {
        char32_t ch;
        ToetsFocus focus;
        ToetsModi modi;
        ToetsTeken teken;
    };
    // One letter can have three outcomes: N is north in the ordinary mode, part of the typed
    // length in facade mode, and nothing while the underlay is placed. Control characters differ
    // from letters: Ctrl+Z keeps its meaning in facade mode and Ctrl+Y in a text field.
    const Tekengeval tekens[] = {
        {U'n', B, gewoon, ToetsTeken::Noord},    {U'N', T, gewoon, ToetsTeken::Geen},
        {U'N', B, gevel, ToetsTeken::Lengte},    {U'+', B, gevel, ToetsTeken::Lengte},
        {U'N', B, schaling, ToetsTeken::Geen},   {CtrlZ, B, gevel, ToetsTeken::Herstel},
        {CtrlY, T, gewoon, ToetsTeken::Opnieuw}, {U'\t', B, gewoon, ToetsTeken::Blokinvoer},
        {U'\t', T, gewoon, ToetsTeken::Geen},    {U'/', B, gewoon, ToetsTeken::Bewerk},
        {U'\\', B, gewoon, ToetsTeken::Geen},    {U'p', B, gewoon, ToetsTeken::Afbeelding},
    };
    // The cast prints the character code; C++20 has no stream output of char32_t to a narrow
    // stream.
    for (const Tekengeval& g : tekens)
        EXPECT_EQ(BeslisToetsTeken(g.ch, g.focus, g.modi), g.teken) << static_cast<int>(g.ch);

    // Decisions on release: Delete depends on the focus, F1 gives help even from a text field.
    EXPECT_TRUE(BeslisToetsOp(ui::vk::Delete, B, gewoon).verwijder);
    EXPECT_FALSE(BeslisToetsOp(ui::vk::Delete, T, gewoon).verwijder);
    EXPECT_TRUE(BeslisToetsOp(ui::vk::F1, T, gewoon).help);
}

TEST_F(ViewKeys, NThenZLooksFromTheOppositeSide) {
    // A north angle other than zero makes a wrong sign visible, and a target away from the origin
    // shows whether the camera turns about the target.
    noordhoek = 30.0;
    Kijk({3.0, 4.0, 4.0}, {1.0, 0.0, -1.0});
    const double dH = Horizontaal(Oog() - Doel());
    Typ(U'n');
    // With dH as horizontal distance, north at 30 degrees expects x = -0.5 dH and z = 0.866 dH, at
    // unchanged height. Z must then negate x and z and keep y.
    const Vec3 noord = Oog() - Doel();
    EXPECT_NEAR(Horizontaal(noord), dH, EpsViewKeys);
    EXPECT_NEAR(noord.y, 4.0, EpsViewKeys);
    // North at 30 degrees: the camera stands on the +Z side turned by -30 degrees about the vertical.
    EXPECT_NEAR(std::atan2(noord.x, noord.z) * 180.0 / std::numbers::pi, -30.0, 1e-4);
    Typ(U'Z');
    const Vec3 zuid = Oog() - Doel();
    EXPECT_NEAR(zuid.x, -noord.x, EpsViewKeys);
    EXPECT_NEAR(zuid.z, -noord.z, EpsViewKeys);
    EXPECT_NEAR(zuid.y, noord.y, EpsViewKeys);
    // zuid runs from target to eye, so a camera that looks at its target has exactly the opposite
    // unit direction and the sum vanishes.
    EXPECT_NEAR(scene::Length(v().GLCamera1.viewDirection() + scene::Normalized(zuid)), 0.0, EpsViewKeys);
}

TEST_F(ViewKeys, HThenVGivesTheViewStraightDownAtTheSameDistance) {
    Kijk({3.0, 4.0, 4.0}, {0.0, 0.0, 0.0});
    // The offset (3, 4, 4) has length sqrt(41) = 6.403. H keeps that length, not the horizontal 5,
    // so the eye goes to about (3.842, 0, 5.122); V then puts it at height 6.403 above the target.
    const double d3 = scene::Length(Oog() - Doel());
    Typ(U'h');
    EXPECT_NEAR(Oog().y, Doel().y, EpsViewKeys);
    EXPECT_NEAR(scene::Length(Oog() - Doel()), d3, EpsViewKeys);
    EXPECT_NEAR(std::atan2(Oog().x, Oog().z), std::atan2(3.0, 4.0), EpsViewKeys); // the same direction
    Typ(U'V');
    EXPECT_NEAR(Horizontaal(Oog() - Doel()), 0.0, EpsViewKeys);
    EXPECT_NEAR(Oog().y - Doel().y, d3, EpsViewKeys);
}

TEST_F(ViewKeys, HFromStraightDownTakesTheDirectionFromTheUpVector) {
    // Looking straight down with the top of the screen towards -X: the level view looks towards -X as well.
    v().DummyCube2.setPosition({1.0, 2.0, 3.0});
    // The eye is 5 above the target, and the view direction has no horizontal part to derive a
    // heading from. With the up vector towards -X the level view looks that way, so the eye must
    // stand 5 on the +X side: (1 + 5, 2, 3).
    v().GLCamera1.setPosition({1.0, 7.0, 3.0});
    v().GLCamera1.setDirection({0.0, -1.0, 0.0});
    v().GLCamera1.setUp({-1.0, 0.0, 0.0});
    Typ(U'H');
    const Vec3 oog = Oog();
    // Normalizing a horizontal direction of length zero would give NaN, hence the stop here before
    // the positions are compared.
    ASSERT_TRUE(std::isfinite(oog.x) && std::isfinite(oog.y) && std::isfinite(oog.z));
    EXPECT_NEAR(oog.x, 6.0, EpsViewKeys);
    EXPECT_NEAR(oog.y, 2.0, EpsViewKeys);
    EXPECT_NEAR(oog.z, 3.0, EpsViewKeys);
    EXPECT_NEAR(v().GLCamera1.viewUp().y, 1.0, EpsViewKeys);
    Typ(U'v'); // and back to straight down, the top of the screen again towards -X
    EXPECT_NEAR(Oog().y, 7.0, EpsViewKeys);
    EXPECT_NEAR(v().GLCamera1.viewUp().x, -1.0, EpsViewKeys);
}

TEST_F(ViewKeys, BTwiceReturnsToTheFireChosenBefore) {
    v().vfBrandcombo.setItems({"geblust", "R1", "R2"});
    // No fire ever chosen: B does nothing.
    v().vfBrandcombo.setItemIndex(0);
    // The remembered index is set together with the combo box, since setting it is part of the
    // starting state: zero in both means there is no fire to return to.
    brandcomboindex = 0;
    Typ(U'b');
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(selectieactief);

    v().vfBrandcombo.setItemIndex(2);
    brandcomboindex = 2;
    Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    gevels[1].flaming = true;
    Typ(U'B');
    EXPECT_EQ(v().vfBrandcombo.itemIndex(), 0);
    EXPECT_FALSE(gevels[1].flaming);
    EXPECT_TRUE(selectieactief);
    // The combo box now stands at 0, as in the first case, yet index 2 comes back: the earlier
    // choice has to survive outside the combo box.
    Typ(U'B');
    EXPECT_EQ(v().vfBrandcombo.itemIndex(), 2);
    EXPECT_EQ(updates, 2);
}

TEST_F(ViewKeys, EscEmptiesBothSelectionsAndEndsBothModes) {
    const int g1 = Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    Gevel("G2", {4, 0, 0}, {8, 0, 0}, 3);
    const int o1 = Raam("O1", g1, 1, 2, 1, 2);
    const int o2 = Raam("O2", g1, 2.5, 3, 1, 2);
    SelecteerGevel3D(g1);
    // Two openings as well as a facade are selected, so Esc has to clear more than one entry, and
    // both the list boxes and the selected flags in the model.
    SelecteerOpening3D(o1);
    SelecteerOpening3D(o2);
    snelbuttonform->cb_tekenraam.setChecked(true);
    snelbuttonform->cb_tekengevel.setChecked(true);
    v().Enkel_blok.setFocus(); // Esc acts also from a text field
    Neer(ui::vk::Escape);
    EXPECT_EQ(v().ListBox1.count(), 0);
    EXPECT_EQ(v().ListBox2.count(), 0);
    EXPECT_FALSE(openingen[static_cast<size_t>(o1)].selected || openingen[static_cast<size_t>(o2)].selected);
    EXPECT_FALSE(gevels[static_cast<size_t>(g1)].selected);
    EXPECT_FALSE(snelbuttonform->cb_tekenraam.checked());
    EXPECT_FALSE(snelbuttonform->cb_tekengevel.checked());
}

TEST_F(ViewKeys, SpaceResetsTheBandAndStepsThroughTheQuickSelection) {
    // The starting values differ from the reset values, so each check below proves that Space
    // wrote something.
    tekenactief = 1;
    vorigerichting = {0, 0, 1};
    v().sel_line.setVisible(true);
    v().sel_line.setNode(0, {2, 3, 4});
    Neer(ui::vk::Space);
    EXPECT_EQ(tekenactief, 0);
    EXPECT_FALSE(v().sel_line.visible());
    EXPECT_EQ(vorigerichting.X, 1.0);
    EXPECT_EQ(v().sel_line.node(0).x, 0.0);
    EXPECT_EQ(v().ListBox2.count(), 0); // empty list: nothing else

    Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    Gevel("G2", {4, 0, 0}, {8, 0, 0}, 3);
    v().snel_selectie.add("1");
    v().snel_selectie.add("2");
    // With two entries the cycle has three stops: facade 1, facade 2, nothing selected, and then
    // facade 1 again.
    const std::vector<std::vector<int>> verwacht = {{1}, {2}, {}, {1}};
    for (const std::vector<int>& lijst : verwacht) {
        Neer(ui::vk::Space);
        EXPECT_EQ(SelectieIndices(v().ListBox2), lijst);
    }
}

TEST_F(ViewKeys, HeldLeftArrowTurnsAnUnderlayFasterUntilReleased) {
    // Figures count from 1, so one figure needs a vector of two.
    figuren.resize(2);
    nrfiguren = 1;
    schalingactief = true;
    // Each repeat without a release adds 0.005 to the step: 0.01 + 0.015 + 0.02 = 0.045 after
    // three presses.
    const double stappen[] = {0.01, 0.015, 0.02};
    double hoek = 0.0;
    for (double stap : stappen) {
        Neer(ui::vk::Left);
        hoek += stap;
        EXPECT_NEAR(figuren[1].hoek, hoek, 1e-12);
    }
    EXPECT_NEAR(v().plattegrond.rollAngle(), hoek, 1e-9);
    // The release puts the step back to 0.01, so one press to the right leaves 0.045 - 0.01 =
    // 0.035. Without it the step would have gone on growing.
    Op(ui::vk::Left);
    Neer(ui::vk::Right);
    EXPECT_NEAR(figuren[1].hoek, hoek - 0.01, 1e-12);
    // Letters do nothing while the underlay is placed.
    const Vec3 oog = Oog();
    EXPECT_FALSE(Typ(U'N'));
    EXPECT_EQ(Oog().z, oog.z);
}

TEST_F(ViewKeys, ShiftUpMovesTheModelRootAlongTheScreensUp) {
    // Seen from +Z the top of the screen is +Y, so the shift may show in y alone.
    Kijk({0.0, 0.0, 10.0}, {0.0, 0.0, 0.0});
    Neer(ui::vk::Up, ui::ssShift);
    const Vec3 p = v().DummyCube1.position();
    EXPECT_GT(p.y, 0.0);
    EXPECT_NEAR(p.x, 0.0, 1e-9);
    EXPECT_NEAR(p.z, 0.0, 1e-9);
    Neer(ui::vk::Left, ui::ssShift);
    // Only a sideways movement is required here, not its sign or size; the height reached before
    // must stay.
    EXPECT_NE(v().DummyCube1.position().x, 0.0);
    EXPECT_NEAR(v().DummyCube1.position().y, p.y, 1e-6);
}

TEST_F(ViewKeys, LettersTypedIntoTheNameFilterStayThere) {
    Kijk({3.0, 4.0, 4.0}, {0.0, 0.0, 0.0});
    int verwijderd = 0;
    snelbuttonform->SpeedButton3.onClick = [&] { ++verwijderd; };
    std::vector<std::string> modaal;
    // Records each modal window and cancels it at once, so a key that wrongly opens one shows up
    // as a name in the list instead of blocking the test.
    ui::Application::SetModalLoop([&](ui::Form& f) {
        modaal.push_back(f.name());
        f.setModalResult(ui::mrCancel);
    });
    // (Leaving the name filter puts the focus on the sink, so each field is entered from there.)
    for (ui::Edit* veld : {&v().Enkel_blok, &v().edit_zichthoogte, &v().edtekenNivo}) {
        v().Edit1.setFocus();
        veld->setFocus();
        // If the field did not hold the focus, the characters below would go elsewhere and prove
        // nothing about it.
        ASSERT_TRUE(veld->focused());
        for (char32_t ch : {U'N', U'z', U'+', U'P', U'\t'})
            EXPECT_FALSE(Typ(ch)) << veld->name() << " " << static_cast<int>(ch);
        Neer(ui::vk::Delete);
        // Delete acts on release, so the press alone would not test it.
        Op(ui::vk::Delete);
        Neer(ui::vk::Left);
    }
    EXPECT_NEAR(Oog().x, 3.0, EpsViewKeys);
    EXPECT_NEAR(Oog().z, 4.0, EpsViewKeys);
    EXPECT_EQ(verwijderd, 0);
    EXPECT_TRUE(modaal.empty());
    // Function keys and Ctrl commands still act from the field: F6 shows the input screen, Ctrl+Z undoes.
    v().Enkel_blok.setFocus();
    // Hidden first, so that being visible afterwards can come from F6.
    inputform->hide();
    Neer(ui::vk::F6);
    EXPECT_TRUE(inputform->visible());
    int herstel = 0;
    inputform->Undo1.onClick = [&] { ++herstel; };
    EXPECT_TRUE(Typ(CtrlZ));
    EXPECT_EQ(herstel, 1);
}

TEST_F(ViewKeys, CtrlZUndoesAlsoInFacadeMode) {
    tekenopties.geveltekenen = true;
    undonieuwste = 7;
    // The counting handlers do not move the undo position, so the caption must show these two
    // numbers as they stand, 7/5.
    undopositie = 5;
    int herstel = 0, opnieuw = 0;
    inputform->Undo1.onClick = [&] { ++herstel; };
    inputform->Redo1.onClick = [&] { ++opnieuw; };
    EXPECT_TRUE(Typ(U'N')); // the typed length takes letters
    // N was taken as input for the length, so the camera must still be at its starting distance
    // and not at the north view.
    EXPECT_EQ(Oog().z, 10.0);
    Typ(CtrlZ);
    EXPECT_EQ(herstel, 1);
    EXPECT_EQ(v().Panel1.caption(), "Herstellen: 7/5");
    Typ(CtrlY);
    EXPECT_EQ(opnieuw, 1);
    EXPECT_EQ(updates, 2);
}

TEST_F(ViewKeys, DeletePressesThePalettesDelete) {
    int verwijderd = 0;
    snelbuttonform->SpeedButton3.onClick = [&] { ++verwijderd; };
    Neer(ui::vk::Delete);
    EXPECT_EQ(verwijderd, 0); // on release
    Op(ui::vk::Delete);
    EXPECT_EQ(verwijderd, 1);
}

TEST_F(ViewKeys, KeysThatOpenWindows) {
    std::vector<std::string> modaal;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        modaal.push_back(f.name());
        f.setModalResult(ui::mrCancel);
    });
    Typ(U'p');
    // The size is asserted before the element is read, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(modaal.size(), 1u);
    EXPECT_EQ(modaal[0], bmp_form->name());
    EXPECT_EQ(updates, 0);

    // Emptied so that "3D" can only come from the Tab key. Tab also asks for one update, where P
    // asked for none.
    stapbron.clear();
    EXPECT_TRUE(Typ(U'\t'));
    ASSERT_EQ(modaal.size(), 2u);
    EXPECT_EQ(modaal[1], blokform->name());
    EXPECT_EQ(stapbron, "3D");
    EXPECT_EQ(updates, 1);

    // "/" with two openings selected and no facade: the openings in between are selected.
    int tussen = 0;
    selecteditform->Button3.onClick = [&] { ++tussen; };
    const int g1 = Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    SelecteerOpening3D(Raam("O1", g1, 1, 2, 1, 2));
    Typ(U'/');
    // One opening has nothing in between, so the button is not pressed until the second is
    // selected.
    EXPECT_EQ(tussen, 0);
    SelecteerOpening3D(Raam("O2", g1, 2.5, 3, 1, 2));
    Typ(U'/');
    EXPECT_EQ(tussen, 1);
}

TEST_F(ViewKeys, ThreeCyclesTheDrawingModes) {
    Tsnelbuttonform& s = *snelbuttonform;
    // muisopening chooses the mode that 3 switches on: 0 gives facade drawing, 1 gives window
    // drawing. A second 3 switches the same mode off.
    muisopening = 0;
    Typ(U'3');
    EXPECT_TRUE(s.cb_tekengevel.checked());
    tekenopties.geveltekenen = false; // the mode's own handler is the palette's
    Typ(U'3');
    EXPECT_FALSE(s.cb_tekengevel.checked());
    muisopening = 1;
    Typ(U'3');
    EXPECT_TRUE(s.cb_tekenraam.checked());
    Typ(U'3');
    EXPECT_FALSE(s.cb_tekenraam.checked());
}

} // namespace
