// Clicks on objects in the 3D viewer that do not draw: a right click shows what the object is in the tool window (or
// the input screen with Shift) and opens the bulk editor or the facade editor on a selection, a plain left click
// toggles the selection, and a right click on empty space opens the display options window at the pointer.
#include <string>

#include "forms/driedopties.h"
#include "forms/editgevel.h"
#include "forms/info.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "view3d/klikteksten.h"
#include "view3d/picking.h"
#include "view3d/selection.h"

namespace qv {

namespace {

constexpr ui::Color kVensterkleur = ui::clWhite;
constexpr ui::Color kKnopkleur = ui::RGB(240, 240, 240);

int ZoekRuimte(const std::string& naam) {
    bool viaAlias = false;
    return FindBrandruimteByName(naam, viaAlias);
}

// Selects row r of an input grid: the cell in column 1, with r five rows below the top row when it can be.
void SelecteerRijKlikinfo(ui::StringGrid& grid, int r) {
    if (r < 1 || r >= grid.rowCount()) return;
    grid.setSelection({1, r, 1, r});
    grid.setTopRow(r - 5 > 0 ? r - 5 : 1);
}

// Shows the input screen beside the 3D screen with `actief` as its active grid in the window colour and the other
// two in the button-face colour; the tool palette and the display options make way.
void ToonInvoerscherm(ui::StringGrid& actief) {
    if (inputform == nullptr) return;
    inputform->setActiveControl(&actief);
    for (ui::StringGrid* g : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
        g->setColor(g == &actief ? kVensterkleur : kKnopkleur);
    if (snelbuttonform != nullptr) snelbuttonform->hide();
    if (drieD_opties != nullptr) drieD_opties->close();
    inputform->show();
}

// The rows of the opening, its facade and its compartment (the active fire's when the opening's compartment is part
// of it) are selected in the input screen, with the opening grid active.
void SelecteerOpeningRijen(const TOpening& o, const std::string& brandcombotekst) {
    if (inputform == nullptr) return;
    SelecteerRijKlikinfo(inputform->StringGrid1, o.gridindex);
    const int g = ZoekGevel(o.g_name);
    if (GeldigeIndex(g, nrgevels, gevels))
        SelecteerRijKlikinfo(inputform->StringGrid2, gevels[static_cast<size_t>(g)].gridindex);
    const bool inBrand = !o.b_name.empty() && FindNameAz(brandcombotekst, o.b_name) != std::string::npos;
    const int b = ZoekRuimte(inBrand ? brandcombotekst : o.b_name);
    if (GeldigeIndex(b, nrbrandruimten, brandruimtes))
        SelecteerRijKlikinfo(inputform->StringGrid3, brandruimtes[static_cast<size_t>(b)].gridindex);
    inputform->setActiveControl(&inputform->StringGrid1);
}

void ZetKoppelingen(const KoppelLijsten& l) {
    info->Memo1.setLines(l.memo);
    info->cbbranden.setItems(l.keuze);
    info->cbbranden.setItemIndex(0);
}

// The tool window's fire chooser and compartment lists for an opening.
void VulOpeningLijsten(const TOpening& o) {
    info->Panel1.setVisible(true);
    info->brandbox.setItems(BrandkeuzeItems(o));
    info->brandbox.setItemIndex(0);
    if (SubruimteOpGevel(o)) ernstbuitennorm = false;
    ZetKoppelingen(OpeningKoppelingen(o));
}

void OpeningInformatie(Tvisualform& v, int index, ui::ShiftState toetsen) {
    const TOpening& o = openingen[static_cast<size_t>(index)];
    const std::string brandcombotekst = v.vfBrandcombo.text();
    const int b = InfoBrandruimte(o, brandcombotekst);
    v.bindex = b;
    brandboxtekst = GeldigeIndex(b, nrbrandruimten, brandruimtes) ? brandruimtes[static_cast<size_t>(b)].naam : "";
    if (info != nullptr) {
        info->Memo1.setVisible(false);
        info->labelbrand.setVisible(false);
        info->Label1.setCaption(OpeningInfoTekst(o, b));
        info->Label2.setCaption(BrandruimteInfoTekst(o, b, brandcombotekst));
    }
    SelecteerOpeningRijen(o, brandcombotekst);
    if (toetsen == 0 && info != nullptr) {
        VulOpeningLijsten(o);
        info->showModal();
    } else if (toetsen == ui::ssShift && inputform != nullptr) {
        ToonInvoerscherm(inputform->StringGrid1);
    }
}

void GevelInformatie(int g, ui::ShiftState toetsen) {
    const Tgevel& gevel = gevels[static_cast<size_t>(g)];
    if (info != nullptr) {
        info->Memo1.clear();
        info->Memo1.setVisible(true);
        info->labelbrand.setVisible(true);
        ZetKoppelingen(GevelKoppelingen(g));
        info->Label1.setCaption(GevelInfoTekst(gevel));
        info->Panel1.setVisible(false);
    }
    if (inputform != nullptr) {
        SelecteerRijKlikinfo(inputform->StringGrid2, gevel.gridindex);
        inputform->setActiveControl(&inputform->StringGrid2);
    }
    if (toetsen == 0 && info != nullptr)
        info->showModal();
    else if (toetsen == ui::ssShift && inputform != nullptr)
        ToonInvoerscherm(inputform->StringGrid2);
}

void OpenGevelEditor() {
    if (editgevel == nullptr) return;
    laatsteformulier = "visualform";
    editgevel->showModal();
}

// Right click on an object: the bulk editor on a selected opening, the facade editor on a selected facade (or with
// Ctrl while facades are selected), otherwise the object's information.
void InformatieKlik(Tvisualform& v, ui::ShiftState toetsen) {
    const int o = FindOpeningByName(gekozengevel);
    geselecteerdeopening = o;
    if (o != -1 && muisisopening) {
        if (!GeldigeIndex(o, nropeningen, openingen)) return;
        if (openingen[static_cast<size_t>(o)].selected) {
            if (selecteditform == nullptr) return;
            selecteditform->PreFormActivate();
            selecteditform->showModal();
        } else {
            OpeningInformatie(v, o, toetsen);
        }
        return;
    }
    const int g = ZoekGevel(gekozengevel);
    if (muisisopening || !GeldigeIndex(g, nrgevels, gevels)) return;
    if (gevels[static_cast<size_t>(g)].selected) {
        OpenGevelEditor();
        return;
    }
    GevelInformatie(g, toetsen);
    if (v.ListBox2.count() > 0 && toetsen == ui::ssCtrl) OpenGevelEditor();
}

// Plain left click on an object: toggles its selection, which holds openings or facades but never both.
void SelectieKlik(Tvisualform& v) {
    objecttekst.clear();
    const int o = FindOpeningByName(gekozengevel);
    if (o != -1 && muisisopening) {
        if (v.ListBox2.count() > 0)
            ui::ShowMessage("Om opening(en) te selecteren moet u eerst de geselecteerde gevels de-selecteren (druk op "
                            "escape)");
        else
            SelecteerOpening3D(o);
        return;
    }
    if (v.ListBox1.count() > 0)
        ui::ShowMessage(
            "Om gevel(s) te selecteren moet u eerst de geselecteerde openingen de-selecteren (druk op escape)");
    else
        SelecteerGevel3D(ZoekGevel(gekozengevel));
}

} // namespace

void Tvisualform::OptiesBijMuis(const ui::MouseEvent& e) {
    if (drieD_opties == nullptr) return;
    TdrieD_opties& opties = *drieD_opties;
    // The pointer lies in the viewer; the window is placed in screen pixels, at the pointer and inside the 3D
    // screen. Placed this way it no longer centres itself when first shown.
    const int links = OptiesPlek(left(), width(), GLSceneViewer1.left() + e.x, opties.width());
    const int boven = OptiesPlek(top(), height(), GLSceneViewer1.top() + e.y, opties.height());
    opties.setPosition(ui::Position::Designed);
    opties.setBounds(links, boven, opties.width(), opties.height());
    opties.show();
}

void Tvisualform::ObjectKlik(const ui::MouseEvent& e) {
    const ui::ShiftState toetsen = e.shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
    if (e.button == ui::MouseButton::Right) {
        Label1.setVisible(true);
        InformatieKlik(*this, toetsen);
        Label1.setVisible(false);
    } else if (e.button == ui::MouseButton::Left && toetsen == 0) {
        SelectieKlik(*this);
    }
    if (visible()) activate();
}

} // namespace qv
