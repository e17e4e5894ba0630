// The tool palette of the 3D view: its layout and form events, and hiding and showing facades and openings of the
// 3D selection.
#include "forms/snelbuttonfrm.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/intersect.h"
#include "model/texthelpers.h"
#include "view3d/naamindex.h"
#include "view3d/palet.h"
#include "view3d/paletplaatjes.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"
#include "view3d/selection.h"

namespace qv {

namespace {

bool GevelSnelbuttonfrm(int i) {
    return i >= 1 && i <= nrgevels && i < static_cast<int>(gevels.size());
}

bool OpeningSnelbuttonfrm(int i) {
    return i >= 1 && i <= nropeningen;
}

// Sizes of the palette: its client width, the quick buttons' square, the margin and the gap between buttons.
constexpr int kBreedteSnelbuttonfrm = 225;
constexpr int kKnopSnelbuttonfrm = 25;
constexpr int kRandSnelbuttonfrm = 4;
constexpr int kTussen = 2;

} // namespace

Tsnelbuttonform::Tsnelbuttonform() : ui::Form("snelbuttonform", "Sneltoets") {
    // A narrow palette beside the 3D screen, at the left edge below its top panel; it belongs to the 3D window, so
    // that the desktop keeps it in front of it.
    setStayOnTop(true);
    setKeyPreview(true);
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(0, 100, kBreedteSnelbuttonfrm, 200);
    if (visualform != nullptr) setPopupParent(visualform);
    combo_plattegrond.setStyle(ui::ComboStyle::DropDownList);
    combo_plattegrond.setItems({"", "nieuwe plattegrond", "nieuw gevelaanzicht"});
    combo_plattegrond.setItemIndex(0);
    // Underlay file import: PDF drawings first, then the pictures the platform reads.
    OpenplattegrondDialog1.filter = "PDF (*.pdf)|*.pdf|" + OpenplattegrondDialog1.filter;
    PlaatsKnoppen();
    PlaatsTekenpaneel();
    PlaatsOnderleggerpanelen();
    PasHoogteAan();
    U3dOpbouw();
    onActivate = [this] { FormActivate(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyPress = [this](ui::KeyPressEvent& e) { FormKeyPress(e); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
}

void Tsnelbuttonform::PlaatsKnoppen() {
    // The panels lie from top to bottom, each as wide as the palette; a row of quick buttons is kRand from the
    // panel's edge.
    struct Rij {
        ui::Panel* paneel;
        std::vector<std::pair<ui::SpeedButton*, const char*>> knoppen; // button, hint
    };
    const Rij rijen[] = {
        {&Panel1,
         {{&sb_aansluit, "Gevels aansluiten op snijpunt (door verlengen van beide gevels"},
          {&SpeedButton4, "Sluit gevels aan (enkelzijdig), door aanpassen lengte van de tweede en volgende "
                          "geselecteerde gevel"},
          {&SpeedButton15, "Van geselecteerde gevels hoogte, nivo, wanddikte en helling gelijk maken"},
          {&SpeedButton5, "Gevel(s) draaien"},
          {&SpeedButton1, "Geselecteerde gevel(s) horizontaal splitsen"},
          {&SpeedButton2, "Geselecteerde gevel verticaal splitsen"},
          {&SpeedButton8, "Geselecteerde gevels koppel aan brandruimte"}}},
        {&Panel2,
         {{&SpeedButton10, "Uitlijnen openingen linkerzijde"},
          {&SpeedButton9, "Uitlijnen openingen rechterzijde"},
          {&SpeedButton13, "Brandwerendheid ramen aanpassen"},
          {&SpeedButton11, "Uitlijnen openingen onderzijde"},
          {&SpeedButton12, "Uitlijnen openingen bovenzijde"}}},
        {&Panel3,
         {{&sb_verschuif, "Verplaats selectie"},
          {&sb_copie, "Copieer selectie"},
          {&SpeedButton3, "Verwijder geselecteerde objecten"},
          {&SpeedButton6, "Herstel vorige bewerking"},
          {&SpeedButton7, "Redo vorig herstel"},
          {&SpeedButton14, "Toevoegen rechthoekige brandruimte met gevels en openingen (NPR aanpak)"}}},
    };
    for (const Rij& rij : rijen) {
        rij.paneel->setBounds(0, 0, kBreedteSnelbuttonfrm, 2 * kRandSnelbuttonfrm + kKnopSnelbuttonfrm);
        rij.paneel->setAlign(ui::Align::Top);
        int x = kRandSnelbuttonfrm;
        for (const auto& [knop, hint] : rij.knoppen) {
            knop->setParentControl(rij.paneel);
            knop->setBounds(x, kRandSnelbuttonfrm, kKnopSnelbuttonfrm, kKnopSnelbuttonfrm);
            knop->setHint(hint);
            knop->setGlyph(PaletPlaatje(knop->name()));
            x += kKnopSnelbuttonfrm + kTussen;
        }
    }
    // Under the facade buttons, one below the other: hide the selection and show the hidden objects again. The two
    // buttons other code presses stay hidden.
    const int breed = kBreedteSnelbuttonfrm - 2 * kRandSnelbuttonfrm;
    const int tweede = 2 * kRandSnelbuttonfrm + kKnopSnelbuttonfrm;
    const int derde = tweede + kKnopSnelbuttonfrm + kTussen;
    Panel1.setHeight(derde + kKnopSnelbuttonfrm + kRandSnelbuttonfrm);
    for (ui::Button* b : {&btn_verberg, &Button1, &Button7, &btn_zichtbaar})
        b->setParentControl(&Panel1);
    btn_verberg.setCaption("Selectie verbergen");
    btn_verberg.setBounds(kRandSnelbuttonfrm, tweede, breed, kKnopSnelbuttonfrm);
    Button1.setCaption("Verborgen->zichtbaar");
    Button1.setBounds(kRandSnelbuttonfrm, derde, breed, kKnopSnelbuttonfrm);
    Button7.setCaption("laten staan!");
    Button7.setBounds(kRandSnelbuttonfrm, tweede, breed, kKnopSnelbuttonfrm);
    Button7.setVisible(false);
    btn_zichtbaar.setCaption("Alles zichtbaar");
    btn_zichtbaar.setBounds(kRandSnelbuttonfrm, derde, breed, kKnopSnelbuttonfrm);
    btn_zichtbaar.setVisible(false);
    // The picture export at the end of the opening row.
    btnprinfig.setParentControl(&Panel2);
    btnprinfig.setCaption("Print 3D");
    const int printLinks = SpeedButton12.left() + kKnopSnelbuttonfrm + 3 * kTussen;
    btnprinfig.setBounds(printLinks, kRandSnelbuttonfrm, kBreedteSnelbuttonfrm - kRandSnelbuttonfrm - printLinks,
                         kKnopSnelbuttonfrm);
    // The palette's captions in its small 8-point type.
    ui::Font klein;
    klein.size = 8;
    for (ui::Button* b : {&btn_verberg, &Button1, &Button7, &btn_zichtbaar, &btnprinfig})
        b->setFont(klein);
    // The drawing modes take their place below the quick buttons (their controls are laid out with the modes).
    Panel5.setBounds(0, 0, kBreedteSnelbuttonfrm, 4 * kKnopSnelbuttonfrm);
    Panel5.setAlign(ui::Align::Top);
    // The underlay chooser at the bottom.
    schaalpanel.setBounds(0, 0, kBreedteSnelbuttonfrm, 2 * kRandSnelbuttonfrm + 22);
    schaalpanel.setAlign(ui::Align::Top);
    combo_plattegrond.setParentControl(&schaalpanel);
    combo_plattegrond.setBounds(kRandSnelbuttonfrm, kRandSnelbuttonfrm, kBreedteSnelbuttonfrm - 2 * kRandSnelbuttonfrm,
                                22);

    btn_verberg.onClick = [this] { btn_verbergClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button7.onClick = [this] { Button7Click(); };
    btn_zichtbaar.onClick = [this] { btn_zichtbaarClick(); };
    btnprinfig.onClick = [this] { btnprinfigClick(); };
    sb_aansluit.onClick = [this] { sb_aansluitClick(); };
    SpeedButton4.onClick = [this] { SpeedButton4Click(); };
    SpeedButton15.onClick = [this] { SpeedButton15Click(); };
    SpeedButton5.onClick = [this] { SpeedButton5Click(); };
    SpeedButton1.onClick = [this] { SpeedButton1Click(); };
    SpeedButton2.onClick = [this] { SpeedButton2Click(); };
    SpeedButton8.onClick = [this] { SpeedButton8Click(); };
    SpeedButton10.onClick = [this] { SpeedButton10Click(); };
    SpeedButton9.onClick = [this] { SpeedButton9Click(); };
    SpeedButton13.onClick = [this] { SpeedButton13Click(); };
    SpeedButton11.onClick = [this] { SpeedButton11Click(); };
    SpeedButton12.onClick = [this] { SpeedButton12Click(); };
    sb_verschuif.onClick = [this] { sb_verschuifClick(); };
    sb_copie.onClick = [this] { sb_copieClick(); };
    SpeedButton3.onClick = [this] { SpeedButton3Click(); };
    SpeedButton6.onClick = [this] { SpeedButton6Click(); };
    SpeedButton7.onClick = [this] { SpeedButton7Click(); };
    SpeedButton14.onClick = [this] { SpeedButton14Click(); };
}

void Tsnelbuttonform::PasHoogteAan() {
    // The drawing and underlay panels are as high as the controls they show, so that no empty band stays below them.
    for (ui::Panel* p : {&Panel5, &schaalpanel, &panel_schaling}) {
        int paneel = 0;
        for (const ui::Control* c : p->children())
            if (c->visible()) paneel = std::max(paneel, c->top() + c->height());
        p->setHeight(paneel + kRandSnelbuttonfrm);
    }
    int onder = 0;
    for (const ui::Control* c : children())
        if (c->visible()) onder = std::max(onder, c->top() + c->height());
    setClientSize(kBreedteSnelbuttonfrm, std::max(onder, kKnopSnelbuttonfrm));
}

void Tsnelbuttonform::FormActivate() {
    Panel5.setVisible(true);
    PasHoogteAan();
}

bool Tsnelbuttonform::HoudtToetsen() const {
    // While an underlay is being placed its keys turn it; what is typed into the grid field stays there.
    return schalingactief || activeControl() == &cb_plakafstand;
}

void Tsnelbuttonform::FormKeyDown(ui::KeyEvent& e) {
    if (schalingactief) {
        OnderleggerToetsNeer(e);
        return;
    }
    // Otherwise the palette never keeps the keyboard: the 3D view gets the focus and the key itself, so that a key
    // typed right after a click on the palette is not lost.
    if (HoudtToetsen()) return;
    FocusOpDrieD();
    if (visualform == nullptr) {
        e.consumed = true;
        return;
    }
    ui::KeyEvent k = e;
    k.consumed = false;
    visualform->dispatchKeyDown(k);
    // Space and Enter would also press the palette's focused button; Enter's character is the typed length's end.
    const bool knoptoets = e.key == ui::vk::Space || e.key == ui::vk::Return;
    if (k.handled() || knoptoets) {
        e.consumed = true;
        if (!k.handled() && e.key == ui::vk::Return) {
            ui::KeyPressEvent p{U'\r', false};
            visualform->dispatchKeyPress(p);
        }
    }
}

void Tsnelbuttonform::FormKeyPress(ui::KeyPressEvent& e) {
    if (HoudtToetsen()) return;
    if (visualform != nullptr) visualform->dispatchKeyPress(e);
    e.consumed = true;
}

void Tsnelbuttonform::FormKeyUp(ui::KeyEvent& e) {
    if (schalingactief) {
        OnderleggerToetsLos();
        return;
    }
    if (HoudtToetsen()) return;
    if (visualform != nullptr) visualform->dispatchKeyUp(e);
    e.consumed = true;
}

void Tsnelbuttonform::FormClose() {
    // Leaving the palette leaves the drawing modes (their click handlers do the work).
    cb_tekenraam.setChecked(false);
    cb_tekengevel.setChecked(false);
    if (schalingactief) {
        // An underlay placement is abandoned as by its Cancel.
        Button4Click();
    } else {
        snelbuttonszichtbaar = false;
    }
}

void Tsnelbuttonform::btn_zichtbaarClick() {
    selectieactief = false;
    gevelsverborgen = false;
    visualform->verbergpanel_schaling.setVisible(false);
    panel_schaling.setVisible(false);
    PasHoogteAan();
    schalingactief = false;
    if (visualform->visible()) {
        visualform->ListBox1.clear();
        visualform->ListBox2.clear();
        for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
            Tgevel& g = gevels[static_cast<size_t>(i)];
            g.foutonzichtbaar = false;
            g.selected = false;
            g.changed = true;
        }
        for (int i = 1; i <= nropeningen; ++i) {
            TOpening& o = openingen[i];
            if (o.name.empty()) continue;
            if (o.onzichtbaar) {
                OpeningZichtbaarZetten(i, true);
                o.changed = true;
            }
            o.onzichtbaar = false;
            o.selected = false;
        }
        visualform->btnRedraw.click();
    } else {
        invoergewijzigd = true;
    }
    FocusOpDrieD();
}

void Tsnelbuttonform::btn_verbergClick() {
    ui::ListBox& openingLijst = visualform->ListBox1;
    ui::ListBox& gevelLijst = visualform->ListBox2;
    const bool leeg = openingLijst.count() == 0 && gevelLijst.count() == 0;
    for (int i : SelectieIndices(openingLijst)) {
        if (!OpeningSnelbuttonfrm(i)) continue;
        openingen[i].changed = true;
        openingen[i].onzichtbaar = true;
    }
    openingLijst.clear();
    for (int i : SelectieIndices(gevelLijst)) {
        if (!GevelSnelbuttonfrm(i)) continue;
        Tgevel& g = gevels[static_cast<size_t>(i)];
        g.onzichtbaar = true;
        g.selected = false;
        g.changed = true;
    }
    gevelLijst.clear();
    // A compartment is hidden when none of its facades is visible.
    for (int k = 1; k <= nrbrandruimten && k < static_cast<int>(brandruimtes.size()); ++k) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(k)];
        bool zichtbaar = false;
        for (int j = 1; j <= b.nrblokgevels && j < static_cast<int>(b.blokgevels.size()); ++j) {
            const int g = b.blokgevels[static_cast<size_t>(j)];
            if (!GevelSnelbuttonfrm(g)) continue;
            if (gevels[static_cast<size_t>(g)].changed) b.changed = true;
            if (!gevels[static_cast<size_t>(g)].onzichtbaar) {
                zichtbaar = true;
                break;
            }
        }
        b.onzichtbaar = !zichtbaar;
    }
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[i];
        const bool gevelGewijzigd = GevelSnelbuttonfrm(o.g_index) && gevels[static_cast<size_t>(o.g_index)].changed;
        const bool dakGewijzigd = o.DakopeningB_index >= 1 && o.DakopeningB_index <= nrbrandruimten &&
                                  brandruimtes[static_cast<size_t>(o.DakopeningB_index)].changed;
        if (gevelGewijzigd || dakGewijzigd) o.changed = true;
        if (GevelSnelbuttonfrm(o.g_index) && gevels[static_cast<size_t>(o.g_index)].onzichtbaar) o.onzichtbaar = true;
    }
    const NaamIndexBrandruimten ruimteNamen;
    const NaamIndexOpeningen openingNamen;
    for (int s = 1; s <= nrscenarios && s < static_cast<int>(scenarios.size()); ++s) {
        Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
        bool viaAlias = false;
        const int b = ruimteNamen.Zoek(sc.brandruimte, viaAlias);
        const int o = openingNamen.Zoek(sc.opening);
        if ((b >= 1 && b < static_cast<int>(brandruimtes.size()) && brandruimtes[static_cast<size_t>(b)].onzichtbaar) ||
            (OpeningSnelbuttonfrm(o) && openingen[o].onzichtbaar))
            sc.onzichtbaar = true;
    }
    gevelsverborgen = true;
    if (leeg) {
        visualform->Panel1.setCaption("Selectie objecten is leeg!");
    } else {
        invoergewijzigd = true;
        visualform->updatebtn.click();
    }
    FocusOpDrieD();
}

void Tsnelbuttonform::Button1Click() {
    int aantal = 0;
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        if (g.onzichtbaar) g.changed = true;
        g.onzichtbaar = false;
        g.selected = false;
        if (g.changed) ++aantal;
    }
    visualform->ListBox2.clear();
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[i];
        if (o.onzichtbaar) o.changed = true;
        o.onzichtbaar = false;
        o.selected = false;
        if (o.changed) ++aantal;
    }
    for (int k = 1; k <= nrbrandruimten && k < static_cast<int>(brandruimtes.size()); ++k) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(k)];
        if (b.onzichtbaar) b.changed = true;
        b.onzichtbaar = false;
        for (int j = 1; j <= b.nrblokgevels && j < static_cast<int>(b.blokgevels.size()); ++j) {
            const int g = b.blokgevels[static_cast<size_t>(j)];
            if (GevelSnelbuttonfrm(g) && gevels[static_cast<size_t>(g)].changed) b.changed = true;
        }
    }
    for (int s = 1; s <= nrscenarios && s < static_cast<int>(scenarios.size()); ++s) {
        Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
        if (sc.onzichtbaar) sc.changed = true;
        sc.onzichtbaar = false;
    }
    visualform->ListBox1.clear();
    gevelsverborgen = false;
    if (aantal == 0)
        visualform->Panel1.setCaption("Geen onzichtbare objecten gevonden!");
    else
        visualform->updatebtn.click();
    FocusOpDrieD();
}

void Tsnelbuttonform::Button7Click() {
    ui::ListBox& lijst = visualform->ListBox2;
    const std::vector<int> sel = SelectieIndices(lijst);
    if (sel.empty() || !GevelSnelbuttonfrm(sel.front())) return;
    const int ref = sel.front();
    gevels[static_cast<size_t>(ref)].selected = false;
    KleurGevel3D(ref, 0);
    lijst.clear();
    const Tgevel& r = gevels[static_cast<size_t>(ref)];
    for (int p = 1; p <= nrgevels && p < static_cast<int>(gevels.size()); ++p) {
        Tgevel& g = gevels[static_cast<size_t>(p)];
        const TVectorj ta = IntersectRayGevel(g.a, r.normaal, r);
        const TVectorj tb = IntersectRayGevel(g.b, r.normaal, r);
        if (ta.Y < 0.0 || tb.Y < 0.0) continue; // parallel to the rays
        if (ta.X < -0.1 || tb.X < -0.1) {
            g.selected = true;
            lijst.add(SelectieItem(p));
        }
    }
    btn_verberg.click();
}

} // namespace qv
