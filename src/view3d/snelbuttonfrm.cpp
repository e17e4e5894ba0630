// The tool palette of the 3D view: its layout, and hiding and showing facades and openings of the 3D selection.
#include "forms/snelbuttonfrm.h"

#include <initializer_list>
#include <string>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/intersect.h"
#include "model/texthelpers.h"
#include "view3d/scenecolours.h"
#include "view3d/selection.h"

namespace qv {

namespace {

bool Gevel(int i) {
    return i >= 1 && i <= nrgevels && i < static_cast<int>(gevels.size());
}

bool Opening(int i) {
    return i >= 1 && i <= nropeningen;
}

// After a command the keyboard goes back to the 3D view.
void FocusOpDrieD() {
    if (visualform->visible()) visualform->activate();
}

} // namespace

Tsnelbuttonform::Tsnelbuttonform() : ui::Form("snelbuttonform", "Sneltoets") {
    // A narrow palette beside the 3D screen, at the left edge below its top panel.
    setStayOnTop(true);
    setKeyPreview(true);
    setBorderStyle(ui::BorderStyle::Single);
    setBounds(0, 100, 300, 74);
    btn_verberg.setCaption("Selectie verbergen");
    btn_verberg.setBounds(8, 8, 140, 25);
    Button1.setCaption("Verborgen->zichtbaar");
    Button1.setBounds(152, 8, 140, 25);
    Button7.setCaption("laten staan!");
    Button7.setBounds(8, 8, 140, 25);
    Button7.setVisible(false);
    combo_plattegrond.setBounds(8, 42, 284, 22);
    combo_plattegrond.setStyle(ui::ComboStyle::DropDownList);
    combo_plattegrond.setItems({"", "nieuwe plattegrond", "nieuw gevelaanzicht"});
    combo_plattegrond.setItemIndex(0);
    btn_verberg.onClick = [this] { btn_verbergClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button7.onClick = [this] { Button7Click(); };
    PlaatsKnoppen();
    PlaatsTekenpaneel();
}

void Tsnelbuttonform::PlaatsKnoppen() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Panel1,        &sb_aansluit,   &SpeedButton4,  &SpeedButton15, &SpeedButton5,  &SpeedButton1,
             &SpeedButton2,  &SpeedButton8,  &btn_zichtbaar, &Panel2,        &SpeedButton10, &SpeedButton9,
             &SpeedButton13, &SpeedButton11, &SpeedButton12, &btnprinfig,    &Panel3,        &sb_verschuif,
             &sb_copie,      &SpeedButton3,  &SpeedButton6,  &SpeedButton7,  &SpeedButton14, &schaalpanel})
        c->setVisible(false);
}

void Tsnelbuttonform::btn_verbergClick() {
    ui::ListBox& openingLijst = visualform->ListBox1;
    ui::ListBox& gevelLijst = visualform->ListBox2;
    const bool leeg = openingLijst.count() == 0 && gevelLijst.count() == 0;
    for (int i : SelectieIndices(openingLijst)) {
        if (!Opening(i)) continue;
        openingen[i].changed = true;
        openingen[i].onzichtbaar = true;
    }
    openingLijst.clear();
    for (int i : SelectieIndices(gevelLijst)) {
        if (!Gevel(i)) continue;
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
            if (!Gevel(g)) continue;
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
        const bool gevelGewijzigd = Gevel(o.g_index) && gevels[static_cast<size_t>(o.g_index)].changed;
        const bool dakGewijzigd = o.DakopeningB_index >= 1 && o.DakopeningB_index <= nrbrandruimten &&
                                  brandruimtes[static_cast<size_t>(o.DakopeningB_index)].changed;
        if (gevelGewijzigd || dakGewijzigd) o.changed = true;
        if (Gevel(o.g_index) && gevels[static_cast<size_t>(o.g_index)].onzichtbaar) o.onzichtbaar = true;
    }
    for (int s = 1; s <= nrscenarios && s < static_cast<int>(scenarios.size()); ++s) {
        Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
        bool viaAlias = false;
        const int b = FindBrandruimteByName(sc.brandruimte, viaAlias);
        const int o = FindOpeningByName(sc.opening);
        if ((b >= 1 && b < static_cast<int>(brandruimtes.size()) && brandruimtes[static_cast<size_t>(b)].onzichtbaar) ||
            (Opening(o) && openingen[o].onzichtbaar))
            sc.onzichtbaar = true;
    }
    gevelsverborgen = true;
    if (leeg) {
        visualform->Panel1.setCaption("Selectie objecten is leeg!");
    } else {
        invoergewijzigd = true;
        visualform->updatebtnClick();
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
            if (Gevel(g) && gevels[static_cast<size_t>(g)].changed) b.changed = true;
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
        visualform->updatebtnClick();
    FocusOpDrieD();
}

void Tsnelbuttonform::Button7Click() {
    ui::ListBox& lijst = visualform->ListBox2;
    const std::vector<int> sel = SelectieIndices(lijst);
    if (sel.empty() || !Gevel(sel.front())) return;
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
