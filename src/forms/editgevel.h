// The facade editor: the operation chooser, its number fields, the fields that link facades to a compartment, the
// quick selections of facades and the shared flags of the editor.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lonectrl.h"

namespace qv {

// Set by the 3D tool window's "bewerken" before it opens the editor; cleared when the editor is left.
extern bool ruimtebewerkingactief;
// True when the editor's latest opening ended with Cancel (also a close by the window manager).
extern bool gevelbewerkingafgebroken;

class Teditgevel : public ui::Form {
public:
    Teditgevel();

    ui::Label Label1{this, "Label1"}; // "Bewerking"
    ui::ComboBox ComboBox1{this, "ComboBox1"};
    ui::Label Label5{this, "Label5"}; // "Ruimte"
    ui::ComboBox cbRuimten{this, "cbRuimten"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit3{this, "Edit3"};
    ui::Label Label6{this, "Label6"};
    ui::Edit Edit4{this, "Edit4"};
    ui::Label Label5a{this, "Label5a"};
    ui::Edit Edit5{this, "Edit5"};
    ui::Label lblBrandtype{this, "lblBrandtype"};
    ui::ComboBox cbBrandType{this, "cbBrandType"};
    ui::Label lblSamenstelling{this, "lblSamenstelling"};
    ui::Edit edSamenstelling{this, "edSamenstelling"};
    ui::Label lblcbSamenstelling{this, "lblcbSamenstelling"};
    ui::ComboBox cbSamenstelling{this, "cbSamenstelling"};
    ui::Label lbAlias{this, "lbAlias"};
    ui::Edit edAlias{this, "edAlias"};
    ui::Label txt_naambrandruimte{this, "txt_naambrandruimte"};
    ui::Edit ed_brandruimte{this, "ed_brandruimte"};
    ui::Label txt_nivobrandruimte{this, "txt_nivobrandruimte"};
    ui::Edit ed_brandnivo{this, "ed_brandnivo"};
    ui::Label txt_hoogtebrand{this, "txt_hoogtebrand"};
    ui::Edit ed_hoogtebrand{this, "ed_hoogtebrand"};
    ui::Label txt_dikteplafond{this, "txt_dikteplafond"};
    ui::Edit ed_dikteplafond{this, "ed_dikteplafond"};
    ui::CheckBox cb_maaksubbc{this, "cb_maaksubbc"};
    ui::CheckBox cbDakopening{this, "cbDakopening"};
    ui::CheckBox cbVideOpties{this, "cbVideOpties"};
    ui::CheckBox cbKoppelGevels{this, "cbKoppelGevels"};
    ui::CheckBox aansluitbox{this, "aansluitbox"};
    ui::CheckBox openingen_vast{this, "openingen_vast"};
    ui::CheckBox cb_openingenmee{this, "cb_openingenmee"};
    ui::CheckBox CheckBox1{this, "CheckBox1"}; // "Selectie handhaven"
    ui::Label busylabel{this, "busylabel"};
    ui::Label lb_deelzicht{this, "lb_deelzicht"};
    ui::Button Button1{this, "Button1"}; // "Ok"
    ui::Button Button2{this, "Button2"}; // "Cancel"
    ui::Button Button4{this, "Button4"}; // "Zichtbare gevels selecteren"
    ui::Button Button5{this, "Button5"}; // "Selecteer verbonden gevels"
    ui::Button Button7{this, "Button7"}; // "inverteer selectie"
    ui::Button Button6{this, "Button6"}; // never shown: the chain walk of the 3D window's "/" key

    // The text of ComboBox1 at the last change of operation.
    std::string combo1text;

    void FormCreate();
    void FormActivate();
    void ComboBox1Change();
    void cbRuimtenChange();
    void cbBrandTypeChange();
    void cbSamenstellingChange();
    void cbVideOptiesClick();
    void cb_maaksubbcClick();
    void ed_brandruimteChange();
    void aansluitboxClick();
    // Carries out the chosen operation on the 3D window's facade selection.
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void FormKeyDown(ui::KeyEvent& e);
    // Esc closes; Ctrl closes when released with no other key pressed meanwhile; F1 opens the help file.
    void FormKeyUp(ui::KeyEvent& e);

    // Closes the window as its own commands do (not counted as a Cancel).
    void Sluit();

private:
    // Places the controls: one column of labels and edits, check boxes and quick selections on the right.
    void PlaatsBesturing();
    void KoppelGebeurtenissen();
    // Shows or hides the four compartment edits with their labels.
    void ToonRuimteVelden(bool zichtbaar);
    // Fills Edit1 .. Edit5 from the facade selection for "Instellen (gegevens)".
    void VulInstellen();
    // Rebuilds the compartment list of "Koppelen".
    void VulRuimten();

    bool eigenSluiting_ = false;   // the window is closed by one of its own commands
    ui::LoneCtrl ctrlAlleen_;      // Ctrl alone closes the window
    bool activeringVolgt_ = false; // shown: the activation steps run at the next activation
};

extern Teditgevel* editgevel;

} // namespace qv
