// The second command row and the status line of the 3D window, their events, the filter fields, "Ververs model",
// "Alle BC zichtbaar", the edition choice, the drawing plane and the next opening number.
#include "view3d/viewcommands.h"

#include <climits>
#include <string>

#include "forms/driedopties.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/normversie.h"
#include "model/resultatenvlag.h"
#include "model/rowmatch.h"
#include "model/texthelpers.h"
#include "view3d/scenepool.h"

namespace qv {

TVectorj SnijSegmentMetHulpvlak(const TVectorj& p, const TVectorj& q) {
    Tgevel vlak;
    vlak.a = {0.0, tekenniveau, 0.0};
    vlak.b = {1.0, tekenniveau, 0.0};
    vlak.c = {0.0, tekenniveau, 1.0};
    vlak.normaal = {0.0, 1.0, 0.0};
    const TVectorj r = IntersectSegmentGevel(p, q, vlak);
    // Along the plane's edges (1, 0, 0) and (0, 0, 1) the edge parameters are the plan coordinates.
    return r;
}

int VolgendOpeningNummer() {
    long long hoogste = 0;
    for (int i = 1; i <= nropeningen && i < static_cast<int>(openingen.size()); ++i) {
        const std::string& naam = openingen[static_cast<size_t>(i)].name;
        // "o12" is the name "O12": a new "O13" would otherwise twin it.
        if (naam.size() < 2 || (naam[0] != 'O' && naam[0] != 'o') || naam.size() > 10) continue;
        long long n = 0;
        bool cijfers = true;
        for (size_t k = 1; k < naam.size() && cijfers; ++k) {
            cijfers = naam[k] >= '0' && naam[k] <= '9';
            n = n * 10 + (naam[k] - '0');
        }
        if (cijfers && n > hoogste) hoogste = n;
    }
    return hoogste >= INT_MAX ? INT_MAX : static_cast<int>(hoogste) + 1;
}

void Tvisualform::ViewIIOpbouw() {
    // A second row under the top panel: redraw, show all, options, distances, fire in view.
    pnlCommands.setBounds(0, 34, clientWidth(), 30);
    pnlCommands.setAlign(ui::Align::Top);
    pnlCommands.setBevel(ui::Bevel::None);
    struct Plek {
        ui::Control& control;
        int left, width;
    };
    const Plek plekken[] = {
        {btnRedraw, 8, 110}, {btn_showall, 124, 120}, {showopties, 250, 90}, {afstanden, 346, 90}, {Button3, 442, 110}};
    for (const Plek& p : plekken) {
        p.control.setParentControl(&pnlCommands);
        p.control.setBounds(p.left, 4, p.width, 22);
    }
    btnRedraw.setCaption("Ververs model");
    btn_showall.setCaption("Alle BC zichtbaar");
    showopties.setCaption("3D opties");
    afstanden.setCaption("Afstanden");
    Button3.setCaption("Brand zichtbaar");
    // The status line (the bottom panel) starts its text at the left.
    Panel1.setAlignment(ui::TextAlign::Left);
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);

    GLSceneViewer1.onMouseDown = [this](const ui::MouseEvent& e) { GLSceneViewer1MouseDown(e); };
    GLSceneViewer1.onMouseMove = [this](const ui::MouseEvent& e) { GLSceneViewer1MouseMove(e); };
    onMouseWheel = [this](ui::MouseWheelEvent& e) { FormMouseWheel(e); };
    btnRedraw.onClick = [this] { btnRedrawClick(); };
    btn_showall.onClick = [this] { btn_showallClick(); };
    showopties.onClick = [this] { showoptiesClick(); };
    afstanden.onClick = [this] { afstandenClick(); };
    rekencombo.onClick = [this] { rekencomboClick(); };
    vfBrandcombo.onClick = [this] { vfBrandcomboClick(); };
    Button3.onClick = [this] { Button3Click(); };
    cb_semidicht.onClick = [this] { cb_semidichtClick(); };
    // Key preview stays on: the window's key handlers leave typed keys to the text fields themselves (toetsen.cpp),
    // so that function keys, Esc and Ctrl commands work in them too. Leaving the name filter gives the keys back to
    // the focus sink.
    Enkel_blok.onExit = [this] { Edit1.setFocus(); };
    Enkel_blok.onKeyDown = [this](ui::KeyEvent& e) { Enkel_blokKeyDown(e); };
    edit_zichthoogte.onKeyDown = [this](ui::KeyEvent& e) { edit_zichthoogteKeyDown(e); };
    edtekenNivo.onChange = [this] { edtekenNivoChange(); };
    edtekenNivo.onKeyDown = [this](ui::KeyEvent& e) { edtekenNivoKeyDown(e); };
    Edit1.onEnter = [this] { Edit1Enter(); };
}

void Tvisualform::btnRedrawClick() {
    MarkeerResultatenVerouderd();
    ernstfout = false;
    ernstbuitennorm = false;
    InvalidateGeometry();
    Clear3DLists();
    nrgevelsgl = 0;
    nropeningengl = 0;
    nrbrandruimtengl = 0;
    updatebtn.click();
}

void Tvisualform::btn_showallClick() {
    selectieactief = false;
    gevelsverborgen = false;
    Enkel_blok.setText("");
    edit_zichthoogte.setText("");
    edtekenNivo.setText("");
    if (visible()) {
        ListBox1.clear();
        ListBox2.clear();
        for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
            gevels[static_cast<size_t>(i)].foutonzichtbaar = false;
            gevels[static_cast<size_t>(i)].selected = false;
        }
        for (int i = 1; i <= nropeningen && i < static_cast<int>(openingen.size()); ++i)
            openingen[static_cast<size_t>(i)].selected = false;
        activate();
    }
    invoergewijzigd = true;
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i)
        gevels[static_cast<size_t>(i)].changed = true;
    for (int i = 1; i <= nropeningen && i < static_cast<int>(openingen.size()); ++i)
        openingen[static_cast<size_t>(i)].changed = true;
    gevelsverborgen = true;
    updatebtn.click();
}

void Tvisualform::showoptiesClick() {
    if (drieD_opties != nullptr) drieD_opties->show();
}

void Tvisualform::rekencomboClick() {
    SelectNormVersion(rekencombo.text(), cb_semidicht.checked());
    SetNormConstants(rekenopties.versie);
    btnRedraw.click();
}

void Tvisualform::Enkel_blokKeyDown(ui::KeyEvent& e) {
    if (e.key == ui::vk::Return) {
        btnRedraw.click();
        Edit1.setFocus();
    }
}

void Tvisualform::edit_zichthoogteKeyDown(ui::KeyEvent& e) {
    zichthoogtegewijzigd = true;
    if (e.key == ui::vk::Return) {
        btnRedraw.click();
        Edit1.setFocus();
    }
}

void Tvisualform::edtekenNivoChange() {
    tekenniveau = Trim(edtekenNivo.text()).empty() ? -3.0 : ParseFloatSafe(edtekenNivo.text());
}

void Tvisualform::edtekenNivoKeyDown(ui::KeyEvent& e) {
    if (e.key == ui::vk::Return) {
        Edit1.setFocus();
        updatebtn.click();
    }
}

void Tvisualform::Edit1Enter() {
    if (invoergewijzigd) updatebtn.click();
    if (snelbuttonszichtbaar && snelbuttonform != nullptr) {
        snelbuttonform->setStayOnTop(true);
        snelbuttonform->show();
    }
}

} // namespace qv
