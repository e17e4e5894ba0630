// The DXF import window ("Inlezen dxf-file"): the drawing, the kind of objects, the drawing unit, the name prefix
// and, for openings, the facade and the compartment; Ok runs the input screen's import of facades or openings.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class Tdxfin_form : public ui::Form {
public:
    Tdxfin_form();

    ui::Label Label1{this, "Label1"}; // "Filenaam (*.dxf)"
    ui::Button bladeren{this, "bladeren"};
    ui::Edit Edit1{this, "Edit1"}; // the chosen file, read-only
    ui::OpenDialog OpenDialog1;
    ui::Label Label2{this, "Label2"};                // "Invoer-object(en)"
    ui::ComboBox objectcombo{this, "objectcombo"};   // "gevels (blokken)", "openingen"
    ui::Label Label7{this, "Label7"};                // "Teken eenheid"
    ui::ComboBox eenheidcombo{this, "eenheidcombo"}; // "mm", "cm", "dm", "m"
    ui::Label eenheidnoot{this, "eenheidnoot"};      // beside the unit: the drawing names no unit
    ui::Label Label5{this, "Label5"};                // "Gevel(blok)", openings only
    ui::ComboBox gevelcombo{this, "gevelcombo"};
    ui::Label Label3{this, "Label3"}; // "Brandruimte", openings only
    ui::ComboBox brandcombo{this, "brandcombo"};
    ui::Label bloklabel{this, "bloklabel"}; // facades only; the imports do not read the block name
    ui::Edit bloknaam{this, "bloknaam"};
    ui::Label Label10{this, "Label10"};
    ui::Label Label4{this, "Label4"}; // "Naam gevel(s)" or "Naam opening(en)"
    ui::Edit naam{this, "naam"};      // name prefix of the new rows
    ui::Label Label6{this, "Label6"};
    ui::Label Label8{this, "Label8"};        // "Status"
    ui::Edit statusedit{this, "statusedit"}; // progress and warnings, read-only
    ui::Button Ok{this, "Ok"};
    ui::Button Annuleer{this, "Annuleer"};

    void FormCreate();
    // A model with input errors or outside the standard's scope: a warning in the status field and the error list
    // closed; then the layout of the chosen kind.
    void FormActivate();
    // Chooses the file; a drawing whose header names its unit chooses that unit, one that names none says so beside
    // the unit and leaves the choice to the user.
    void bladerenClick();
    // Layout and lists of the chosen kind of object.
    void objectcomboChange();
    // Checks the name and the file, runs the import and stores one undo step when it wrote anything.
    void OkClick();
    void AnnuleerClick();
};

extern Tdxfin_form* dxfin_form;

} // namespace qv
