// The drawing modes of the 3D view and their snapping: the palette's mode switches, the drawing options, grid and
// angle snap they set, the panels and drawing aids they show or hide, and the view's background colour.
#include "view3d/tekenmodi.h"

#include <cmath>
#include <initializer_list>

#include "forms/driedopties.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "view3d/rubberband.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// The view's background while a drawing mode is on.
constexpr ui::Color Lichtgrijs = ui::RGB(220, 220, 220);
// Tolerance (a sine) within which a drawn direction snaps straight on or square.
constexpr double Hoektolerantie = 0.05;

// A switch may run inside another (checking one mode unchecks the other): a refused grid text is told once.
int wisseldiepte = 0;
bool gridgemeld = false;

struct Wissel {
    Wissel() {
        if (wisseldiepte++ == 0) gridgemeld = false;
    }
    ~Wissel() { --wisseldiepte; }
    Wissel(const Wissel&) = delete;
    Wissel& operator=(const Wissel&) = delete;
};

void FocusOpDrieDTekenmodi() {
    if (visualform != nullptr && visualform->visible()) visualform->activate();
}

// gridstap from the grid text (0 with grid snapping off); a refused text keeps the previous grid.
void ZetGridstap(const Tsnelbuttonform& f) {
    std::string melding;
    if (LeesGridstap(f.cb_plakafstand.text(), tekenopties.snapgrid, gridstap, melding)) return;
    if (wisseldiepte > 0 && gridgemeld) return;
    gridgemeld = wisseldiepte > 0;
    ui::ShowMessage(melding);
}

// The drawing options and snap values both mode switches set from the palette's boxes.
void ZetTekenopties(const Tsnelbuttonform& f) {
    tekenopties.geveltekenen = f.cb_tekengevel.checked();
    tekenopties.hulplijnen = f.cb_hulplijnen.checked();
    tekenopties.snapgrid = f.cb_snapgrid.checked();
    tekenopties.snaphoek = f.cb_snaphoek.checked();
    ZetGridstap(f);
    hoeksnap = tekenopties.snaphoek ? Hoektolerantie : 0.0;
}

void ZichtbaarTekenmodi(std::initializer_list<ui::Control*> controls, bool zichtbaar) {
    for (ui::Control* c : controls)
        c->setVisible(zichtbaar);
}

void ZichtbaarTekenmodi(std::initializer_list<scene::Node*> nodes, bool zichtbaar) {
    for (scene::Node* n : nodes)
        n->setVisible(zichtbaar);
}

// The rubber band starts afresh: no start point.
void BandOpnieuw(Tvisualform& v) {
    v.sel_line.setVisible(false);
    v.sel_line.setNode(0, {0.0, 0.0, 0.0});
    tekenactief = 0;
}

void AssenAlsOpties(Tvisualform& v) {
    if (drieD_opties != nullptr) v.DummyCube2.setShowAxes(drieD_opties->assenkruis.checked());
}

} // namespace

bool LeesGridstap(const std::string& tekst, bool snapgrid, double& stap, std::string& melding) {
    melding.clear();
    if (!snapgrid) {
        stap = 0.0;
        return true;
    }
    double mm = 0.0;
    const bool getal = Trim(tekst).empty() || TryParseFloat(tekst, mm);
    if (!getal || !std::isfinite(mm) || mm < 0.0) {
        melding =
            "Grid (mm) moet 0 of een positief getal zijn, niet \"" + tekst + "\"; het vorige grid blijft in gebruik.";
        return false;
    }
    stap = mm / 1000.0;
    return true;
}

void VerlaatTekenmodi() {
    if (snelbuttonform == nullptr) return;
    snelbuttonform->cb_tekenraam.setChecked(false);
    snelbuttonform->cb_tekengevel.setChecked(false);
}

void Tsnelbuttonform::PlaatsTekenpaneel() {
    // Panel5 stands below what the palette shows above it; the palette grows by its height.
    Panel5.setBounds(0, height(), 225, 100);
    setHeight(height() + Panel5.height());
    Panel5.setBevel(ui::Bevel::None);
    struct Plek {
        ui::Control& control;
        int left, top, width, height;
    };
    const Plek plekken[] = {{cb_tekengevel, 8, 4, 200, 17},  {cb_tekenraam, 8, 22, 200, 17},
                            {cb_hulplijnen, 8, 40, 200, 17}, {cb_snapgrid, 8, 58, 104, 17},
                            {cb_snaphoek, 116, 58, 104, 17}, {snaptekst, 8, 80, 60, 15},
                            {cb_plakafstand, 70, 76, 64, 21}};
    for (const Plek& p : plekken) {
        p.control.setParentControl(&Panel5);
        p.control.setBounds(p.left, p.top, p.width, p.height);
    }
    cb_tekengevel.setCaption("3D_tekenen gevels");
    cb_tekenraam.setCaption("3D_teken ramen");
    cb_hulplijnen.setCaption("Hulplijnen/coord.");
    cb_snapgrid.setCaption("Snap op grid");
    cb_snapgrid.setHint("Objecten \"kleven\" aan gridpunten");
    cb_snaphoek.setCaption("Snap op hoek");
    cb_snaphoek.setHint("Objecten \"kleven\" bij haakse hoek, en rechtdoor");
    const std::string gridhint =
        "Bij het tekenen worden de coordinaten van tekenpunten afgerond op veelvouden van deze waarde";
    snaptekst.setCaption("Grid (mm)");
    snaptekst.setHint(gridhint);
    cb_plakafstand.setHint(gridhint);
    cb_plakafstand.setStyle(ui::ComboStyle::DropDown);
    cb_plakafstand.setDropDownCount(25);
    cb_plakafstand.setItems({"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"});
    cb_plakafstand.setItemIndex(5); // "50"
    // Start state, set before the events are connected: no mode, the snap switches on and shown only in a mode.
    cb_tekengevel.setChecked(false);
    cb_tekenraam.setChecked(false);
    cb_hulplijnen.setChecked(true);
    cb_snapgrid.setChecked(true);
    cb_snaphoek.setChecked(true);
    ZichtbaarTekenmodi({&cb_hulplijnen, &cb_snapgrid, &cb_snaphoek, &snaptekst, &cb_plakafstand}, false);

    cb_tekengevel.onClick = [this] { cb_tekengevelClick(); };
    cb_tekenraam.onClick = [this] { cb_tekenraamClick(); };
    cb_hulplijnen.onClick = [this] { cb_hulplijnenClick(); };
    cb_snapgrid.onClick = [this] { cb_snapgridClick(); };
    cb_snaphoek.onClick = [this] { cb_snaphoekClick(); };
    // A choice from the list sets the grid and gives the keyboard back to the 3D view; typing sets it at every
    // keystroke and leaves the keyboard in the field, so that a grid of more than one digit can be typed.
    cb_plakafstand.onSelect = [this] { cb_plakafstandChange(); };
    cb_plakafstand.onChange = [this] { ZetGridstap(*this); };
}

void Tsnelbuttonform::cb_tekengevelClick() {
    Wissel wissel;
    Tvisualform& v = *visualform;
    const bool aan = cb_tekengevel.checked();
    muiszone = -999;
    // Only turning this mode on ends the other one: ending it from the other mode's switch must leave that box on.
    if (aan) cb_tekenraam.setChecked(false);
    if (aan) {
        v.bol.setVisible(true);
        schaalpanel.setVisible(false);
    } else {
        schaalpanel.setVisible(true);
        ZichtbaarTekenmodi({&v.bol, &v.sel_cylinder, &v.sel_cylinder_smal, &v.gtekst1, &v.gtekst2}, false);
    }
    AssenAlsOpties(v);
    ZetTekenopties(*this);
    if (aan) {
        ZichtbaarTekenmodi({&cb_snaphoek, &cb_snapgrid, &cb_hulplijnen}, true);
        toetsgetal.clear();
    } else {
        cb_tekenraam.setVisible(true);
        ZichtbaarTekenmodi({&cb_snaphoek, &cb_snapgrid, &cb_hulplijnen}, false);
    }
    ZichtbaarTekenmodi({&v.x_as, &v.x_as2, &v.y_as, &v.y_as2}, true);
    ZichtbaarTekenmodi({&v.sel_cylinder, &v.loodlijn}, false);
    if (!tekenopties.geveltekenen) {
        ZichtbaarTekenmodi({&snaptekst, &cb_plakafstand}, false);
        ZichtbaarTekenmodi({&Panel1, &Panel2, &Panel3}, true);
        ZichtbaarTekenmodi({&v.x_as, &v.y_as, &v.x_as2, &v.y_as2, &v.sel_line, &v.xtekst, &v.ytekst, &v.ltekst,
                            &v.sel_cylinder, &v.loodlijn},
                           false);
        // The background stays as the mode left it.
    } else {
        ZichtbaarTekenmodi({&snaptekst, &cb_plakafstand}, true);
        v.GLSceneViewer1.setColor(Lichtgrijs);
        ZichtbaarTekenmodi({&Panel3, &Panel2, &Panel1}, false);
        vorigerichting = {1.0, 0.0, 0.0};
        // No band yet: its length texts come with its first point.
        BandOpnieuw(v);
        VerbergMaten(v);
    }
    PasHoogteAan();
    v.updatebtn.click();
    FocusOpDrieDTekenmodi();
}

void Tsnelbuttonform::cb_tekenraamClick() {
    Wissel wissel;
    Tvisualform& v = *visualform;
    const bool aan = cb_tekenraam.checked();
    if (aan) {
        v.bol.setVisible(false);
        schaalpanel.setVisible(false);
        cb_tekengevel.setChecked(false);
    } else {
        schaalpanel.setVisible(true);
        v.bol.setVisible(false);
    }
    AssenAlsOpties(v);
    ZetTekenopties(*this);
    muiszone = -999;
    v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
    if (aan) {
        tekenoptiesbewaard = tekenopties;
        ZichtbaarTekenmodi({&cb_hulplijnen, &cb_snapgrid, &cb_snaphoek}, true);
    } else {
        cb_tekengevel.setVisible(true);
        ZichtbaarTekenmodi({&cb_hulplijnen, &cb_snapgrid, &cb_snaphoek}, false);
    }
    tekenopties.ramentekenen = aan;
    if (aan) {
        if (v.vfBrandcombo.itemIndex() > 0) brandcomboindex = v.vfBrandcombo.itemIndex();
        oudekleur = v.GLSceneViewer1.color();
        oudewanden = tekenopties.wanden;
        oudebrandwand = tekenopties.brandwand;
        ZichtbaarTekenmodi({&cb_plakafstand, &snaptekst}, true);
        v.GLSceneViewer1.setColor(Lichtgrijs);
        ZichtbaarTekenmodi({&Panel3, &Panel2, &Panel1}, false);
        ZichtbaarTekenmodi({&v.x_as, &v.y_as}, true);
        ZichtbaarTekenmodi({&v.x_as2, &v.y_as2, &v.sel_cylinder, &v.loodlijn}, false);
        // No band yet: its length texts come with its first point.
        BandOpnieuw(v);
        VerbergMaten(v);
        // Names and cones are not drawn while drawing openings.
        tekenopties.scenarionamen = false;
        tekenopties.scenariopunten = false;
        tekenopties.openingnamen = false;
    } else {
        tekenopties = tekenoptiesbewaard;
        tekenopties.wanden = oudewanden;
        tekenopties.brandwand = oudebrandwand;
        v.GLSceneViewer1.setColor(oudekleur);
        ZichtbaarTekenmodi({&cb_plakafstand, &snaptekst}, false);
        ZichtbaarTekenmodi(
            {&v.x_as, &v.y_as, &v.x_as2, &v.y_as2, &v.sel_cylinder, &v.loodlijn, &v.xtekst, &v.ytekst, &v.raamselectie},
            false);
        ZichtbaarTekenmodi({&Panel1, &Panel2, &Panel3}, true);
    }
    PasHoogteAan();
    v.updatebtn.click();
    FocusOpDrieDTekenmodi();
}

void Tsnelbuttonform::cb_hulplijnenClick() {
    tekenopties.hulplijnen = cb_hulplijnen.checked();
    FocusOpDrieDTekenmodi();
}

void Tsnelbuttonform::cb_snapgridClick() {
    tekenopties.snapgrid = cb_snapgrid.checked();
    ZetGridstap(*this);
    FocusOpDrieDTekenmodi();
}

void Tsnelbuttonform::cb_snaphoekClick() {
    tekenopties.snaphoek = cb_snaphoek.checked();
    hoeksnap = tekenopties.snaphoek ? Hoektolerantie : 0.0;
    FocusOpDrieDTekenmodi();
}

void Tsnelbuttonform::cb_plakafstandChange() {
    ZetGridstap(*this);
    FocusOpDrieDTekenmodi();
}

} // namespace qv
