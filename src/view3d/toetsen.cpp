// The keyboard commands of the 3D window: the key decisions, the camera steps of the keys, and the window's key
// down, key press and key up handlers that carry the commands out.
#include "view3d/toetsen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "view3d/rubberband.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/scene/camera.h"
#include "platform/ui/application.h"
#include "view3d/activefirescene.h"
#include "view3d/cameracentre.h"
#include "view3d/picking.h"
#include "view3d/scenecolours.h"
#include "view3d/selection.h"

namespace qv {

namespace {

bool IsPijl(int key) {
    return key == ui::vk::Left || key == ui::vk::Up || key == ui::vk::Right || key == ui::vk::Down;
}

// A key that is not Up, Down or Left ends in `rechts`, so callers test with IsPijl before they ask
// for the command.
ToetsNeer PijlOpdracht(int key, ToetsNeer omhoog, ToetsNeer omlaag, ToetsNeer links, ToetsNeer rechts) {
    switch (key) {
    case ui::vk::Up:
        return omhoog;
    case ui::vk::Down:
        return omlaag;
    case ui::vk::Left:
        return links;
    default:
        return rechts;
    }
}

// The underlay's turning step of one key press; it starts at 0.01 degrees (also before the first key release).
double Figuurstap() {
    return figuurstap > 0.0 ? figuurstap : 0.01;
}

// The point the camera turns round and measures from: the target object's place in the world, or
// the look-at point when no target object is set.
scene::Vec3 Doel(const scene::Camera& camera) {
    return camera.target() != nullptr ? camera.target()->absolutePosition() : camera.lookAtPoint();
}

// Puts the camera at `oog` (world coordinates; the camera hangs under the scene root) looking at its target.
void ZetOog(scene::Camera& camera, const scene::Vec3& oog) {
    // The position is set before the aim, because the direction to the target depends on where the
    // camera stands.
    camera.setPosition(oog);
    camera.pointAtTarget();
}

} // namespace

// Decides from its arguments alone and changes nothing; FormKeyDown carries the result out. The
// order of the tests is their precedence: text field, function keys, underlay placement, Alt, then
// the ordinary commands. A return before the end leaves `verversen` at its default.
ToetsNeerBesluit BeslisToetsNeer(int key, ui::ShiftState shift, ToetsFocus focus, const ToetsModi& modi) {
    ToetsNeerBesluit b;
    // Other bits in `shift` are masked off, so that the comparisons below with exactly ssCtrl or
    // exactly ssShift hold.
    const ui::ShiftState mods = shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
    const bool functietoets = key >= ui::vk::F1 && key <= ui::vk::F12;
    if (focus == ToetsFocus::Tekstveld) {
        // A text field keeps what is typed into it; function keys, Esc and Ctrl combinations still act, except
        // Ctrl+V, which pastes text into the field.
        const bool overal = functietoets || key == ui::vk::Escape || (mods & ui::ssCtrl) != 0;
        if (!overal || (mods == ui::ssCtrl && key == 'V')) return b;
    }
    // For these keys FormKeyDown handles waiting messages before it acts. Escape is among them but
    // has no case in the switch below, as its work is chosen further on as `opdracht`.
    b.berichtenEerst =
        key == ui::vk::F5 || key == ui::vk::F6 || key == ui::vk::Escape || key == ui::vk::F9 || key == ui::vk::F4;
    // `vooraf` is chosen before the early returns for underlay and Alt, so these function keys
    // also work while an underlay is being placed.
    switch (key) {
    case ui::vk::F5:
        b.vooraf = ToetsNeer::Hoofdscherm;
        break;
    case ui::vk::F6:
        b.vooraf = ToetsNeer::Invoerscherm;
        break;
    case ui::vk::F9:
        // Ctrl+F9 calculates every scenario, as in the main window.
        b.vooraf = (mods & ui::ssCtrl) != 0 ? ToetsNeer::RekenenAlles : ToetsNeer::Rekenen;
        break;
    case ui::vk::F4:
        b.vooraf = ToetsNeer::Herhaal;
        break;
    default:
        break;
    }
    // While an underlay is placed, a key other than Left or Right gives OnderleggerHoek, which
    // applies the present angle again without turning. No camera or selection command can follow.
    if (modi.schaling) {
        b.opdracht = key == ui::vk::Left    ? ToetsNeer::OnderleggerLinks
                     : key == ui::vk::Right ? ToetsNeer::OnderleggerRechts
                                            : ToetsNeer::OnderleggerHoek;
        return b;
    }
    // Alt with the arrows moves the shown facade elevation while the palette's option is on; nothing else.
    if ((mods & ui::ssAlt) != 0) {
        // Alt with an arrow returns here even when the option is off, so it never falls through to
        // turning the camera.
        if (IsPijl(key) && modi.aanzichtschuiven)
            b.opdracht = PijlOpdracht(key, ToetsNeer::AanzichtOmhoog, ToetsNeer::AanzichtOmlaag,
                                      ToetsNeer::AanzichtLinks, ToetsNeer::AanzichtRechts);
        return b;
    }
    // Set for whichever key is pressed with Ctrl in a drawing mode, Ctrl itself included;
    // FormKeyDown sees to it that the anchor is taken once.
    b.ctrlAnker = (mods & ui::ssCtrl) != 0 && (modi.geveltekenen || modi.ramentekenen);
    // Shift must be the sole modifier to move the model: Ctrl+arrow and Ctrl+Shift+arrow fail that
    // test and turn the camera in the next branch. Escape and Space are tested without regard to
    // Shift or Ctrl.
    if (mods == ui::ssCtrl && key == ToetsBackslash)
        b.opdracht = ToetsNeer::KleurAlleGevels;
    else if (IsPijl(key) && mods == ui::ssShift)
        b.opdracht = PijlOpdracht(key, ToetsNeer::SchuifOmhoog, ToetsNeer::SchuifOmlaag, ToetsNeer::SchuifLinks,
                                  ToetsNeer::SchuifRechts);
    else if (IsPijl(key))
        b.opdracht = PijlOpdracht(key, ToetsNeer::DraaiOmhoog, ToetsNeer::DraaiOmlaag, ToetsNeer::DraaiLinks,
                                  ToetsNeer::DraaiRechts);
    else if (key == ui::vk::Escape)
        b.opdracht = ToetsNeer::Wissen;
    else if (key == ui::vk::Space)
        b.opdracht = ToetsNeer::Spatie;
    else if (mods == ui::ssCtrl && key == 'V')
        b.opdracht = ToetsNeer::Plakken;
    // Set for a key without a command too, so the view is redrawn after each key that gets this
    // far.
    b.verversen = true;
    return b;
}

// Turns a typed character into a command without side effects. The order matters: underlay
// placement blocks everything, undo and redo come next, then the text field keeps its text, and
// facade drawing claims what is left.
ToetsTeken BeslisToetsTeken(char32_t ch, ToetsFocus focus, const ToetsModi& modi) {
    if (modi.schaling) return ToetsTeken::Geen;
    // Undo and redo act everywhere, also while a length is typed in facade-drawing mode.
    if (ch == CtrlZ) return ToetsTeken::Herstel;
    if (ch == CtrlY) return ToetsTeken::Opnieuw;
    if (focus == ToetsFocus::Tekstveld) return ToetsTeken::Geen;
    // In facade drawing the remaining characters all belong to the typed length: a '3' is a digit
    // there and not the mode switch, and 'N' does not turn the view. While drawing openings the
    // letter commands keep working.
    if (modi.geveltekenen) return ToetsTeken::Lengte;
    // Only a to z are raised to capitals: 'n' is 110 - 97 + 65 = 78, which is 'N'. Digits, signs
    // and control characters pass unchanged.
    const char32_t c = ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
    switch (c) {
    case U'+':
        return ToetsTeken::Inzoomen;
    case U'-':
        return ToetsTeken::Uitzoomen;
    case U'N':
        return ToetsTeken::Noord;
    case U'3':
        return ToetsTeken::Tekenmodus;
    case U'Z':
        return ToetsTeken::Zuid;
    case U'W':
        return ToetsTeken::West;
    case U'C':
        return ToetsTeken::Centreer;
    case U'O':
        return ToetsTeken::Oost;
    case U'B':
        return ToetsTeken::Brand;
    case U'H':
        return ToetsTeken::Horizontaal;
    case U'V':
        return ToetsTeken::VanBoven;
    case U'R':
        return ToetsTeken::Ververs;
    case U'S':
        return ToetsTeken::Selecteer;
    case U'P':
        return ToetsTeken::Afbeelding;
    case U'U':
        return ToetsTeken::Update;
    case U'A':
        return ToetsTeken::AllesZichtbaar;
    case U'/':
        return ToetsTeken::Bewerk;
    case U'\t':
        return ToetsTeken::Blokinvoer;
    default:
        return ToetsTeken::Geen;
    }
}

// During underlay placement a release does nothing but reset the turning step; Delete and F1 are
// ignored then.
ToetsOpBesluit BeslisToetsOp(int key, ToetsFocus focus, const ToetsModi& modi) {
    ToetsOpBesluit b;
    if (modi.schaling) {
        b.figuurstapTerug = true;
        return b;
    }
    // Set at the release of any key, not just Ctrl, so the next key pressed with Ctrl takes a new
    // anchor.
    b.ctrlLos = true;
    // Delete in a text field deletes text, not the selection.
    b.verwijder = key == ui::vk::Delete && focus == ToetsFocus::Beeld;
    b.help = key == ui::vk::F1;
    return b;
}

// Places the camera on the side (dx, dz) of its target, keeping its height and horizontal
// distance. With the target at the origin and the eye at (3, 5, 4) the distance is 5, so (0, 1)
// gives (0, 5, 5). An eye straight above the target has distance 0 and stays above it.
void KijkVanuit(scene::Camera& camera, int dx, int dz, double noordhoek) {
    const scene::Vec3 t = Doel(camera);
    const scene::Vec3 oog = camera.eye();
    const double dH = std::hypot(oog.x - t.x, oog.z - t.z);
    ZetOog(camera, {t.x + dx * dH, oog.y, t.z + dz * dH});
    // The turn by `noordhoek` comes last: the sides above are those of the model's axes, and this
    // step brings them to the drawing's north.
    camera.moveAroundTarget(0.0, -noordhoek);
}

// Brings the camera to the target's height on the side where it already is, at the same full
// distance. With the target at the origin and the eye at (3, 12, 4), d3 is 13 and dH is 5, so the
// direction is (0.6, 0.8) and the new eye (7.8, 0, 10.4).
void KijkHorizontaal(scene::Camera& camera) {
    const scene::Vec3 t = Doel(camera);
    const scene::Vec3 v = camera.eye() - t;
    const double d3 = scene::Length(v);
    const double dH = std::hypot(v.x, v.z);
    // Written as a negated test so that a NaN distance returns as well as a zero one.
    if (!(d3 > 0.0)) return;
    double rx = 0.0, rz = 0.0;
    // The limit is relative to the distance, so the same angle counts as vertical near by and far
    // off; it also keeps the division away from a dH of almost 0.
    if (dH > 1e-9 * d3) {
        rx = v.x / dH;
        rz = v.z / dH;
    } else {
        // Straight above or below the target: the screen's up shows where the view looked, so the camera goes to
        // the opposite side.
        const scene::Vec3 up = camera.viewUp();
        const double lengte = std::hypot(up.x, up.z);
        // Without a horizontal part in the up vector there is no heading to choose, and the camera
        // stays as it is.
        if (!(lengte > 1e-12)) return;
        rx = -up.x / lengte;
        rz = -up.z / lengte;
    }
    camera.setPosition({t.x + rx * d3, t.y, t.z + rz * d3});
    // Direction and up are both set outright: coming from a view straight down, the old up vector
    // lies flat and would leave the horizontal view on its side.
    camera.setDirection({-rx, 0.0, -rz});
    camera.setUp({0.0, 1.0, 0.0});
}

// Going to the horizontal view first gives the quarter turn a fixed starting angle; without it the
// end position would depend on the camera's tilt at the moment.
void KijkVanBoven(scene::Camera& camera) {
    KijkHorizontaal(camera);
    camera.moveAroundTarget(-90.0, 0.0);
}

// Changes the distance and lets the focal length follow it at 35 times that distance, while the
// scene scale makes up for the change. From distance 10 and focal length 350, a new distance of 8
// gives 280 and a scale 1.25 times as large, so focal length times scale stays the same.
void ZoomToets(scene::Camera& camera, double factor) {
    const double f0 = camera.focalLength();
    camera.adjustDistanceToTarget(factor);
    const double f = 35.0 * camera.distanceToTarget();
    // `f` is a divisor below; with a zero or infinite distance the focal length and scale keep
    // their values.
    if (f > 0.0 && std::isfinite(f)) {
        camera.setFocalLength(f);
        camera.setSceneScale(camera.sceneScale() * f0 / f);
    }
}

// Moves the model root, not the camera, in the direction of the arrow on the screen. With the view
// square to an up vector of length 1 and both `ld` and D equal to 10, `r` has length 2.5 and `u`
// 0.5: a sideways step is 2.5 * 0.1 / sqrt(10), about 0.079, and a step up or down 0.5 / 10 =
// 0.05.
void SchuifModelToets(const scene::Camera& camera, scene::Group& modelwortel, ToetsNeer richting) {
    const scene::Vec3 d = Doel(camera) - camera.eye();
    const scene::Vec3 up = camera.viewUp();
    const double ld = scene::Length(d), lu = scene::Length(up);
    const double D = camera.distanceToTarget();
    if (!(ld > 0.0) || !(lu > 0.0) || !(D > 1e-12)) return;
    // `s` runs from 1 with the up vector square to the view down to 0 with the two parallel. If
    // rounding takes the quotient just above 1 the root is NaN, and the negated test below returns
    // for that too.
    const double s = std::sqrt(1.0 - std::abs(scene::Dot(d, up) / (ld * lu)));
    // Looking along the up direction there is no direction on the screen to move in.
    if (!(s > 1e-6)) return;
    // View direction cross up points to the right on the screen, and that vector cross the view
    // direction points up on it; swapping the operands would reverse the arrows.
    const scene::Vec3 r = scene::Cross(d, up) * 0.25;
    const scene::Vec3 u = scene::Cross(r, d) * 0.02;
    scene::Vec3 stap;
    switch (richting) {
    case ToetsNeer::SchuifOmhoog:
        stap = u / (D * s);
        break;
    case ToetsNeer::SchuifOmlaag:
        stap = -(u / (D * s));
        break;
    case ToetsNeer::SchuifLinks:
        stap = r * (-0.1 / s) / std::sqrt(D);
        break;
    case ToetsNeer::SchuifRechts:
        stap = -(r * (-0.1 / s) / std::sqrt(D));
        break;
    default:
        return;
    }
    // Single precision, as the model root's position is kept on screen.
    modelwortel.translate({static_cast<float>(stap.x), static_cast<float>(stap.y), static_cast<float>(stap.z)});
}

// Each key down turns the camera 2 degrees round its target, so 45 repeats of a held key make a
// quarter turn. Commands other than these four do nothing.
void DraaiCameraToets(scene::Camera& camera, ToetsNeer richting) {
    switch (richting) {
    case ToetsNeer::DraaiOmhoog:
        camera.moveAroundTarget(2.0, 0.0);
        break;
    case ToetsNeer::DraaiOmlaag:
        camera.moveAroundTarget(-2.0, 0.0);
        break;
    case ToetsNeer::DraaiLinks:
        camera.moveAroundTarget(0.0, 2.0);
        break;
    case ToetsNeer::DraaiRechts:
        camera.moveAroundTarget(0.0, -2.0);
        break;
    default:
        break;
    }
}

// ---- the window's handlers

ToetsFocus Tvisualform::ToetsFocusNu() const {
    // These four controls keep their typing; with another control focused, or none, keys count as
    // commands to the view.
    const ui::Control* c = activeControl();
    const bool veld = c == &Enkel_blok || c == &edit_zichthoogte || c == &edtekenNivo || c == &vfBrandcombo;
    return veld ? ToetsFocus::Tekstveld : ToetsFocus::Beeld;
}

ToetsModi Tvisualform::ToetsModiNu() const {
    // Moving the elevation needs the palette, its tick and an active figure; without one of them
    // Alt with an arrow does nothing.
    const bool schuiven = snelbuttonform != nullptr && snelbuttonform->VerschuifAanzicht.checked() && actievefiguur > 0;
    // The values are matched to the fields by position, and as they are all bools a changed order
    // would still compile.
    return {schalingactief, tekenopties.geveltekenen, tekenopties.ramentekenen, schuiven};
}

// The decision is taken once, before waiting messages are handled, so what those messages change
// does not alter the command of this key. Then follow `vooraf`, the underlay or elevation step,
// the Ctrl anchor, the command itself and the redraw.
void Tvisualform::FormKeyDown(ui::KeyEvent& e) {
    const ToetsNeerBesluit b = BeslisToetsNeer(e.key, e.shift, ToetsFocusNu(), ToetsModiNu());
    if (b.berichtenEerst) ui::Application::ProcessMessages();
    switch (b.vooraf) {
    case ToetsNeer::Hoofdscherm:
        if (drieD_opties != nullptr) drieD_opties->close();
        if (Form1 != nullptr) Form1->show();
        break;
    case ToetsNeer::Invoerscherm:
        if (drieD_opties != nullptr) drieD_opties->close();
        if (inputform != nullptr) inputform->show();
        break;
    case ToetsNeer::Rekenen:
        if (Form1 != nullptr) Form1->rekenpunt1.click();
        break;
    case ToetsNeer::RekenenAlles:
        if (Form1 != nullptr) Form1->Berekenallescenarios1.click();
        break;
    case ToetsNeer::Herhaal:
        if (Form1 != nullptr) Form1->herhaal.click();
        break;
    default:
        break;
    }
    // Underlay and elevation steps end the handler here, before the anchor and the redraw at the
    // end; their own methods ask for the redraw when they change something.
    switch (b.opdracht) {
    case ToetsNeer::OnderleggerLinks:
    case ToetsNeer::OnderleggerRechts:
    case ToetsNeer::OnderleggerHoek:
        OnderleggerToets(b.opdracht);
        return;
    case ToetsNeer::AanzichtOmhoog:
    case ToetsNeer::AanzichtOmlaag:
    case ToetsNeer::AanzichtLinks:
    case ToetsNeer::AanzichtRechts:
        AanzichtToets(b.opdracht);
        e.consumed = true;
        return;
    default:
        break;
    }
    // A held Ctrl repeats its key down; `ctrlvast` keeps the anchor at the first one, where it
    // would otherwise move along with the pointer. Opening drawing anchors the two mouse offsets,
    // facade drawing a point of the x axis line.
    if (b.ctrlAnker && !ctrlvast) {
        if (tekenopties.ramentekenen) {
            ctrl_rechts = muisrechts;
            ctrl_omhoog = muisomhoog;
        } else {
            const scene::Vec3 p = x_as.node(1);
            ctrlpunt = {p.x, p.y, p.z};
        }
    }
    if (b.ctrlAnker) ctrlvast = true;
    switch (b.opdracht) {
    case ToetsNeer::KleurAlleGevels:
        for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i)
            KleurGevel3D(i, 1);
        break;
    case ToetsNeer::SchuifOmhoog:
    case ToetsNeer::SchuifOmlaag:
    case ToetsNeer::SchuifLinks:
    case ToetsNeer::SchuifRechts:
        SchuifModelToets(GLCamera1, DummyCube1, b.opdracht);
        break;
    case ToetsNeer::DraaiOmhoog:
    case ToetsNeer::DraaiOmlaag:
    case ToetsNeer::DraaiLinks:
    case ToetsNeer::DraaiRechts:
        DraaiCameraToets(GLCamera1, b.opdracht);
        break;
    case ToetsNeer::Wissen:
        WisSelectieToets();
        break;
    case ToetsNeer::Spatie:
        SpatieToets();
        break;
    case ToetsNeer::Plakken:
        PlakOpeningen();
        break;
    default:
        break;
    }
    if (b.verversen) GLSceneViewer1.viewer().invalidate();
}

void Tvisualform::OnderleggerToets(ToetsNeer opdracht) {
    // The figure being placed is the last in the table, so the count serves as its index.
    if (!GeldigeIndex(nrfiguren, nrfiguren, figuren)) return;
    Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    if (opdracht == ToetsNeer::OnderleggerLinks) f.hoek += Figuurstap();
    if (opdracht == ToetsNeer::OnderleggerRechts) f.hoek -= Figuurstap();
    // The plane being placed turns: the elevation's while an elevation is placed.
    (onderleggerbestand.empty() ? plattegrond : gevelaanzicht).setRollAngle(f.hoek);
    if (snelbuttonform != nullptr) snelbuttonform->ed_hoek.setText(os::FormatFloat("0.000", f.hoek));
    // The step grows while the key is held: three presses turn by 0.01, 0.015 and 0.02, together
    // 0.045 degrees, until FormKeyUp sets it back to 0.01. OnderleggerHoek leaves the step alone.
    if (opdracht != ToetsNeer::OnderleggerHoek) figuurstap = Figuurstap() + 0.005;
    GLSceneViewer1.viewer().invalidate();
}

// Shifts the active elevation within the plane of its facade; a floor plan, or a figure without a
// valid facade, is left where it is.
void Tvisualform::AanzichtToets(ToetsNeer opdracht) {
    if (!GeldigeIndex(actievefiguur, nrfiguren, figuren)) return;
    Tfiguur3D& f = figuren[static_cast<size_t>(actievefiguur)];
    if (f.IsPlattegrond || !GeldigeIndex(f.gevelIndex, nrgevels, gevels)) return;
    const Tgevel& g = gevels[static_cast<size_t>(f.gevelIndex)];
    // Normalised so that the step does not depend on the facade's size: a `v_rechts` of (3, 0, 4)
    // becomes (0.6, 0, 0.8), and Right moves the figure by (0.006, 0, 0.008).
    const TVectorj rechts = VecNormalize(g.v_rechts), omhoog = VecNormalize(g.v_omhoog);
    const TVectorj stap = opdracht == ToetsNeer::AanzichtRechts   ? rechts
                          : opdracht == ToetsNeer::AanzichtLinks  ? VecScale(rechts, -1.0)
                          : opdracht == ToetsNeer::AanzichtOmhoog ? omhoog
                                                                  : VecScale(omhoog, -1.0);
    f.pos = VecAdd(f.pos, VecScale(stap, 0.01));
    gevelaanzicht.setPosition({f.pos.X, f.pos.Y, f.pos.Z});
    bestandgewijzigd = true;
    GLSceneViewer1.viewer().invalidate();
}

// Escape returns the view to rest: drawing modes off, openings and facades deselected, walls back
// in their own colour and both selection lists empty.
void Tvisualform::WisSelectieToets() {
    if (snelbuttonform != nullptr) {
        // Unchecking a box runs its click handler, so the options and panels of the drawing mode
        // are restored before the selection is cleared.
        snelbuttonform->cb_tekengevel.setChecked(false);
        snelbuttonform->cb_tekenraam.setChecked(false);
    }
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        // SelecteerOpening3D toggles, so the flag is set first to make the call a deselection;
        // without it an unselected opening would become selected.
        openingen[static_cast<size_t>(i)].selected = true;
        SelecteerOpening3D(i);
    }
    // Emptied after the loop, since the toggling works on the same list; entries that are left
    // over go here.
    ListBox1.clear();
    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b) {
        Tbrandruimte& r = brandruimtes[static_cast<size_t>(b)];
        if (!r.schilderen) continue;
        // The tables are 1-based and may be shorter than the count: with 4 facades, a `blokgevels`
        // of size 5 and a `wanden` of size 4, n is min(4, 4 - 1) = 3. An empty table gives -1 and
        // the loop does not run.
        const int n = std::min(r.nrblokgevels, static_cast<int>(std::min(r.blokgevels.size(), r.wanden.size())) - 1);
        for (int j = 1; j <= n; ++j) {
            const int g = r.blokgevels[static_cast<size_t>(j)];
            if (!GeldigeIndex(g, nrgevels, gevels) || gevels[static_cast<size_t>(g)].wanddikte < 1e-12) continue;
            const TWand& w = r.wanden[static_cast<size_t>(j)];
            KleurPolygoon(w.wandvlakGL, kleur::Wand, "poly");
            KleurPolygoon(w.topvlakGL, kleur::Wand, "poly");
        }
    }
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i) {
        // The flag is cleared directly, because SelecteerGevel3D would list an earlier selected
        // facade once more instead of deselecting it.
        gevels[static_cast<size_t>(i)].selected = false;
        KleurGevel3D(i, 1);
    }
    ListBox2.clear();
}

// Drops the rubber band, even with nothing to choose from, and then steps through the facades in
// `snel_selectie`. With three of them the position goes 0, 1, 2, 3 and back to 0, where none is
// chosen.
void Tvisualform::SpatieToets() {
    sel_line.setVisible(false);
    VerbergMaten(*this);
    tekenactief = 0;
    vorigerichting = {1.0, 0.0, 0.0};
    sel_line.setNode(0, {0.0, 0.0, 0.0});
    const int n = snel_selectie.count();
    if (n <= 0) return;
    const std::vector<int> lijst = SelectieIndices(snel_selectie);
    // Positions count from 1 and 0 means no choice, hence the - 1 and the tests around the calls.
    auto kies = [&lijst](int positie) { SelecteerGevel3D(lijst[static_cast<size_t>(positie - 1)]); };
    // Choosing the previous facade again deselects it, as it is the most recent selection; this
    // must come before the position moves on.
    if (snelselectiepositie != 0) kies(snelselectiepositie);
    snelselectiepositie += 1;
    if (snelselectiepositie > n) snelselectiepositie = 0;
    if (snelselectiepositie > 0) kies(snelselectiepositie);
}

// A character without a command returns unconsumed and without a redraw, so that a focused text
// field still receives it.
void Tvisualform::FormKeyPress(ui::KeyPressEvent& e) {
    const ToetsTeken t = BeslisToetsTeken(e.ch, ToetsFocusNu(), ToetsModiNu());
    if (t == ToetsTeken::Geen) return;
    if (t == ToetsTeken::Lengte) {
        LengteToets(e.ch);
        e.consumed = true;
        return;
    }
    scene::Camera& cam = GLCamera1;
    switch (t) {
    case ToetsTeken::Inzoomen:
    case ToetsTeken::Uitzoomen:
        Label1.setVisible(true);
        // The factors are each other's inverse (0.8 * 1.25 = 1), so a plus followed by a minus
        // ends at the starting distance.
        ZoomToets(cam, t == ToetsTeken::Inzoomen ? 0.8 : 1.25);
        e.consumed = true;
        break;
    case ToetsTeken::Noord:
        KijkVanuit(cam, 0, 1, noordhoek);
        break;
    case ToetsTeken::Zuid:
        KijkVanuit(cam, 0, -1, noordhoek);
        break;
    case ToetsTeken::West:
        KijkVanuit(cam, 1, 0, noordhoek);
        break;
    case ToetsTeken::Oost:
        KijkVanuit(cam, -1, 0, noordhoek);
        break;
    case ToetsTeken::Tekenmodus:
        if (snelbuttonform != nullptr) {
            Tsnelbuttonform& s = *snelbuttonform;
            // The key ends a running mode before it starts one; with none running, an opening
            // under the mouse chooses opening drawing, and otherwise facade drawing starts.
            if (s.cb_tekenraam.checked())
                s.cb_tekenraam.setChecked(false);
            else if (s.cb_tekengevel.checked())
                s.cb_tekengevel.setChecked(false);
            else if (muisopening > 0)
                s.cb_tekenraam.setChecked(true);
            else
                s.cb_tekengevel.setChecked(true);
        }
        break;
    case ToetsTeken::Centreer:
        // An opening under the mouse goes before the facade under it. A facade 6 wide passes 12 as
        // its distance, an opening the fixed 10; with neither, the start position is restored.
        if (muisopening > 0)
            CentreerOpOpening(muisopening, 10.0, 0.0);
        else if (GeldigeIndex(muisgevel, nrgevels, gevels))
            CentreerOpGevel(muisgevel, 2.0 * gevels[static_cast<size_t>(muisgevel)].breed, 0.0);
        else
            btn_herstelpositie.click();
        if (visible()) activate();
        break;
    case ToetsTeken::Brand:
        // Switches between no fire (item 0) and the remembered `brandcomboindex`. Switching off
        // also clears the facades' `flaming` flags; with nothing remembered the key returns
        // without a redraw.
        if (vfBrandcombo.itemIndex() > 0) {
            vfBrandcombo.setItemIndex(0);
            for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i)
                gevels[static_cast<size_t>(i)].flaming = false;
        } else if (brandcomboindex <= 0) {
            return;
        } else {
            vfBrandcombo.setItemIndex(brandcomboindex);
        }
        selectieactief = true;
        kies_actieve_brand(vfBrandcombo.itemIndex(), true, true);
        break;
    case ToetsTeken::Horizontaal:
        KijkHorizontaal(cam);
        break;
    case ToetsTeken::VanBoven:
        KijkVanBoven(cam);
        break;
    case ToetsTeken::Ververs:
        btnRedraw.click();
        break;
    case ToetsTeken::Selecteer: {
        // A selection holds openings or facades, not both. With facades already selected, pointing
        // at an opening toggles the facade under the mouse instead.
        const bool gevelsGekozen = ListBox2.count() > 0;
        if (muisopening > 0 && !gevelsGekozen)
            SelecteerOpening3D(muisopening);
        else if (muisgevel > 0 && ListBox1.count() == 0)
            SelecteerGevel3D(muisgevel);
        break;
    }
    case ToetsTeken::Afbeelding:
        if (bmp_form != nullptr) bmp_form->showModal();
        return;
    case ToetsTeken::Update:
        updatebtn.click();
        break;
    case ToetsTeken::AllesZichtbaar:
        btn_showall.click();
        break;
    case ToetsTeken::Bewerk:
        BewerkToets();
        break;
    case ToetsTeken::Blokinvoer:
        // showModal comes back when the form closes, so the update after it shows what was entered
        // there.
        stapbron = "3D";
        if (blokform != nullptr) blokform->showModal();
        updatebtn.click();
        e.consumed = true;
        break;
    case ToetsTeken::Herstel:
        // Written before the undo runs, so the caption shows the two counters as they were before
        // this step.
        Panel1.setCaption("Herstellen: " + std::to_string(undonieuwste) + "/" + std::to_string(undopositie));
        if (inputform != nullptr) inputform->Undo1.click();
        updatebtn.click();
        if (visible()) activate();
        e.consumed = true;
        break;
    case ToetsTeken::Opnieuw:
        if (inputform != nullptr) inputform->Redo1.click();
        updatebtn.click();
        if (visible()) activate();
        e.consumed = true;
        break;
    default:
        break;
    }
    GLSceneViewer1.viewer().invalidate();
}

// Selects the object under the mouse when needed and then presses the edit button for the
// selection: facades go first, and openings are edited here from two upwards.
void Tvisualform::BewerkToets() {
    if (muisopening > 0) {
        // An opening that is already selected is passed over, because choosing it again would
        // deselect it.
        if (ListBox2.count() == 0 && GeldigeIndex(muisopening, nropeningen, openingen) &&
            !openingen[static_cast<size_t>(muisopening)].selected)
            SelecteerOpening3D(muisopening);
    } else if (muisgevel > 0 && ListBox1.count() == 0 && ListBox2.count() == 0) {
        SelecteerGevel3D(muisgevel);
    }
    if (ListBox2.count() > 0) {
        if (editgevel != nullptr) editgevel->Button6.click();
    } else if (ListBox1.count() >= 2) {
        if (selecteditform != nullptr) selecteditform->Button3.click();
    }
}

// Resets the turning step or, outside underlay placement, releases the Ctrl anchor. Delete goes
// through the palette's own button, so it does the same as a click there and nothing without a
// palette.
void Tvisualform::FormKeyUp(ui::KeyEvent& e) {
    const ToetsOpBesluit b = BeslisToetsOp(e.key, ToetsFocusNu(), ToetsModiNu());
    if (b.figuurstapTerug) figuurstap = 0.01;
    if (b.ctrlLos) ctrlvast = false;
    if (b.verwijder && snelbuttonform != nullptr) snelbuttonform->SpeedButton3.click();
    if (b.help) OpenHelpPdf();
}

} // namespace qv
