// The picture export window: proposes a numbered JPEG name beside the model file, shows a caption of the project
// fields on the 3D view and saves a snapshot of the view at the chosen quality.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tbmp_form : public ui::Form {
public:
    Tbmp_form();

    ui::Label Label1{this, "Label1"}; // "Figuur wordt opgeslagen als :"
    ui::Edit Edit1{this, "Edit1"};    // full name of the file to write
    ui::Label Label2{this, "Label2"}; // "Kwaliteit jpg (%)"
    ui::ComboBox ComboBox1{this, "ComboBox1"};
    ui::CheckBox cbFigOmschrijving{this, "cbFigOmschrijving"};
    // The caption fields of the picture, each beside its label, on one panel.
    ui::Panel PanelOmschrijving{this, "PanelOmschrijving"};
    ui::Label lblProjectnummer{this, "lblProjectnummer"};
    ui::Label lblProjectomschrijving{this, "lblProjectomschrijving"};
    ui::Label lblVariant{this, "lblVariant"};
    ui::Label lblBestandsnaam{this, "lblBestandsnaam"};
    ui::Edit Edit2{this, "Edit2"}; // project number
    ui::Edit Edit3{this, "Edit3"}; // project name
    ui::Edit Edit4{this, "Edit4"}; // variant
    ui::Edit Edit5{this, "Edit5"}; // file name part of Edit1
    ui::CheckBox cbFigOpenen{this, "cbFigOpenen"};
    ui::Label geduldlbl{this, "geduldlbl"};
    ui::Button Button1{this, "Button1"}; // "Ok"
    ui::Button Button2{this, "Button2"}; // "Herstel"

    void FormActivate();
    void Edit2Change();
    void Button1Click();
    void Button2Click();
    void cbFigOmschrijvingClick();
    void ComboBox1Change();
    void FormClose();

    // The caption: program name and version, an empty line, then every filled caption field on a line of its own.
    std::string Bijschrift() const;

private:
    void PlaatsBesturing();
    // Shows the caption on the 3D view as the picture will carry it.
    void ToonBijschrift(const std::string& tekst);
    // Folder of the proposed name, with its trailing "/".
    std::string map_;
};

extern Tbmp_form* bmp_form;

} // namespace qv
