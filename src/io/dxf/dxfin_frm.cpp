// The DXF import window: its layout per kind of object, the file choice with the drawing's own unit, and Ok, which
// runs the input screen's import and stores one undo step.
#include "forms/dxfin_frm.h"

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "io/dxf/dxfgroepen.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "platform/ui/dialogs.h"

#include <string>

namespace qv {

namespace {

constexpr int kGevels = 0;
constexpr int kOpeningen = 1;

constexpr const char* GeenEenheidNoot = "de tekening noemt geen eenheid";
constexpr const char* ReedsFouten = "Er zijn reeds fouten aanwezig in de invoer!";

// The unit of $INSUNITS in the order of eenheidcombo; -1 for a unit the list does not hold.
int EenheidIndex(int insunits) {
    switch (insunits) {
    case 4:
        return 0; // mm
    case 5:
        return 1; // cm
    case 14:
        return 2; // dm
    case 6:
        return 3; // m
    default:
        return -1;
    }
}

} // namespace

Tdxfin_form::Tdxfin_form() : ui::Form("dxfin_form", "Inlezen dxf-file") {
    setClientSize(560, 316);
    setPosition(ui::Position::ScreenCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    constexpr int L = 12, V = 136, H = 22; // label column, field column, field height
    Label1.setCaption("Filenaam (*.dxf)");
    Label1.setBounds(L, 16, 118, 16);
    Edit1.setBounds(V, 12, 316, H);
    Edit1.setReadOnly(true);
    Edit1.setColor(ui::clSilver);
    bladeren.setCaption("Bladeren");
    bladeren.setBounds(460, 10, 88, 26);
    Label2.setCaption("Invoer-object(en)");
    Label2.setBounds(L, 50, 118, 16);
    objectcombo.setBounds(V, 46, 160, H);
    objectcombo.setStyle(ui::ComboStyle::DropDownList);
    objectcombo.setItems({"gevels (blokken)", "openingen"});
    Label7.setCaption("Teken eenheid");
    Label7.setBounds(L, 82, 118, 16);
    eenheidcombo.setBounds(V, 78, 200, H); // wide enough for a unit with its length in metres
    eenheidcombo.setStyle(ui::ComboStyle::DropDownList);
    eenheidcombo.setItems({"mm", "cm", "dm", "m"});
    eenheidnoot.setCaption(GeenEenheidNoot);
    eenheidnoot.setBounds(V + 208, 82, 204, 16);
    eenheidnoot.setVisible(false);
    // Facades: the block name; openings: the facade and the compartment, in the same place.
    bloklabel.setCaption("Naam blok");
    bloklabel.setBounds(L, 114, 118, 16);
    bloknaam.setBounds(V, 110, 80, H);
    bloknaam.setMaxLength(5);
    bloknaam.setText("B1");
    Label10.setCaption("(max 5 karakters)");
    Label10.setBounds(224, 114, 120, 16);
    Label5.setCaption("Gevel(blok)");
    Label5.setBounds(L, 114, 118, 16);
    gevelcombo.setBounds(V, 110, 160, H);
    gevelcombo.setStyle(ui::ComboStyle::DropDownList);
    Label3.setCaption("Brandruimte");
    Label3.setBounds(L, 146, 118, 16);
    brandcombo.setBounds(V, 142, 160, H);
    brandcombo.setStyle(ui::ComboStyle::DropDown);
    Label4.setCaption("Naam gevel(s)");
    Label4.setBounds(L, 186, 118, 16);
    naam.setBounds(V, 182, 80, H);
    naam.setMaxLength(5);
    naam.setText("G1");
    Label6.setCaption("(max 5 karakters)");
    Label6.setBounds(224, 186, 120, 16);
    Label8.setCaption("Status");
    // The status field spans the window, so that a warning reads in full.
    Label8.setBounds(L, 214, 118, 16);
    statusedit.setBounds(L, 234, 536, H);
    statusedit.setReadOnly(true);
    statusedit.setColor(ui::clSilver);
    Ok.setCaption("Ok");
    Ok.setBounds(368, 274, 86, 28);
    Ok.setDefault(true);
    Annuleer.setCaption("Annuleer");
    Annuleer.setBounds(462, 274, 86, 28);
    Annuleer.setCancel(true);
    OpenDialog1.filter = "dxf files (*.dxf)|*.dxf";
    onActivate = [this] { FormActivate(); };
    bladeren.onClick = [this] { bladerenClick(); };
    objectcombo.onChange = [this] { objectcomboChange(); };
    Ok.onClick = [this] { OkClick(); };
    Annuleer.onClick = [this] { AnnuleerClick(); };
    FormCreate();
}

void Tdxfin_form::FormCreate() {
    eenheidcombo.setItemIndex(0);
    objectcombo.setItemIndex(kGevels);
    objectcomboChange();
}

void Tdxfin_form::FormActivate() {
    if (ernstfout || ernstbuitennorm) {
        statusedit.setText(ReedsFouten);
        if (foutform != nullptr) foutform->close();
    }
    objectcomboChange();
}

void Tdxfin_form::bladerenClick() {
    if (!OpenDialog1.execute()) return;
    Edit1.setText(OpenDialog1.fileName);
    // The status spoke of the drawing chosen before: it is emptied for this one, and keeps only the model's own
    // warning.
    statusedit.setText(ernstfout || ernstbuitennorm ? ReedsFouten : "");
    const int insunits = LeesDxfInsunits(OpenDialog1.fileName);
    const int eenheid = EenheidIndex(insunits);
    DxfEenheid anders;
    eenheidnoot.setVisible(false);
    if (eenheid >= 0) {
        eenheidcombo.setItems({"mm", "cm", "dm", "m"});
        eenheidcombo.setItemIndex(eenheid);
    } else if (DxfInsunitsEenheid(insunits, anders)) {
        // A unit the list does not hold comes as a fifth item, with its length in metres, and is chosen.
        eenheidcombo.setItems({"mm", "cm", "dm", "m", DxfEenheidTekst(anders)});
        eenheidcombo.setItemIndex(4);
    } else {
        // No unit, or none known: the choice as it was stands, and the note asks the user to look at it.
        eenheidnoot.setVisible(true);
    }
}

void Tdxfin_form::objectcomboChange() {
    const bool openingen = objectcombo.itemIndex() == kOpeningen;
    for (ui::Control* c : {static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&gevelcombo),
                           static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&brandcombo)})
        c->setVisible(openingen);
    for (ui::Control* c : {static_cast<ui::Control*>(&bloklabel), static_cast<ui::Control*>(&bloknaam),
                           static_cast<ui::Control*>(&Label10)})
        c->setVisible(!openingen);
    Label4.setCaption(openingen ? "Naam opening(en)" : "Naam gevel(s)");
    if (!openingen) return;
    gevelcombo.clear();
    for (int g = 1; g <= nrgevels && g < static_cast<int>(gevels.size()); ++g)
        gevelcombo.add(gevels[static_cast<std::size_t>(g)].name);
    gevelcombo.setItemIndex(gevelcombo.items().empty() ? -1 : 0);
    brandcombo.clear();
    for (int b = 1; b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size()); ++b)
        brandcombo.add(brandruimtes[static_cast<std::size_t>(b)].naam);
    brandcombo.setItemIndex(brandcombo.items().empty() ? -1 : 0);
}

void Tdxfin_form::OkClick() {
    if (naam.text().empty()) {
        ui::ShowMessage("u moet het veld \"naam\" invullen");
        return;
    }
    if (Edit1.text().empty()) {
        ui::ShowMessage("u moet een dxf-bestand selecteren..");
        return;
    }
    BeginInputCommand();
    const int rijen = objectcombo.itemIndex() == kOpeningen
                          ? inputform->dxfread_openingen(statusedit, brandcombo.text())
                          : inputform->dxfread_blokken(statusedit);
    naam.clear();
    naam.setFocus();
    // One undo step takes back every row of the import, also those written before a read error.
    if (rijen > 0) {
        StoreInputStep(true);
        MarkeerResultatenVerouderd();
    }
}

void Tdxfin_form::AnnuleerClick() {
    close();
}

} // namespace qv
