// The rectangular block input: one compartment with its four facades and a regular row of openings in each facade,
// added to the input grids in one step.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tblokform : public ui::Form {
public:
    Tblokform();

    ui::Label lbNaam{this, "lbNaam"};
    ui::Edit ed_naam{this, "ed_naam"};
    ui::Label lbBreedte{this, "lbBreedte"};
    ui::Edit ed_breedte{this, "ed_breedte"};
    ui::Label lbDiepte{this, "lbDiepte"};
    ui::Edit ed_diepte{this, "ed_diepte"};
    ui::Label lbHoogte{this, "lbHoogte"};
    ui::Edit ed_hoogte{this, "ed_hoogte"};
    ui::Label lbPlafond{this, "lbPlafond"};
    ui::Edit ed_plafond{this, "ed_plafond"};
    ui::Label lbNivo{this, "lbNivo"};
    ui::Edit ed_nivo{this, "ed_nivo"};
    ui::Label lbX{this, "lbX"};
    ui::Edit ed_x{this, "ed_x"};
    ui::Label lbY{this, "lbY"};
    ui::Edit ed_y{this, "ed_y"};
    ui::Label lbFunctie{this, "lbFunctie"};
    ui::ComboBox cb_industrie{this, "cb_industrie"};
    ui::Label lbGereduceerd{this, "lbGereduceerd"};
    ui::ComboBox cb_gereduceerd{this, "cb_gereduceerd"};
    ui::Label lbWbdbo{this, "lbWbdbo"};
    ui::ComboBox cb_wbdbo{this, "cb_wbdbo"};
    ui::Label lbWanddikte{this, "lbWanddikte"};
    ui::Edit edwandDikte{this, "edwandDikte"};

    // The openings: counts per facade and the size and spacing of the openings; starts hidden.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label lbGevelopeningen{this, "lbGevelopeningen"}; // "Gevel openingen in brandruimte"
    ui::Label lbAantal{this, "lbAantal"};                 // "Aantal openingen"
    ui::Label lbGevel1{this, "lbGevel1"};
    ui::Edit ed_nr1{this, "ed_nr1"};
    ui::CheckBox auto1{this, "auto1"};
    ui::Label lbGevel2{this, "lbGevel2"};
    ui::Edit ed_nr2{this, "ed_nr2"};
    ui::CheckBox auto2{this, "auto2"};
    ui::Label lbGevel3{this, "lbGevel3"};
    ui::Edit ed_nr3{this, "ed_nr3"};
    ui::CheckBox auto3{this, "auto3"};
    ui::Label lbGevel4{this, "lbGevel4"};
    ui::Edit ed_nr4{this, "ed_nr4"};
    ui::CheckBox auto4{this, "auto4"};
    ui::Label lbAfmeting{this, "lbAfmeting"}; // "Afmeting openingen"
    ui::Label lbObreed{this, "lbObreed"};
    ui::Edit ed_obreed{this, "ed_obreed"};
    ui::Label lbOhoog{this, "lbOhoog"};
    ui::Edit ed_ohoog{this, "ed_ohoog"};
    ui::Label lbOomhoog{this, "lbOomhoog"};
    ui::Edit ed_oomhoog{this, "ed_oomhoog"};
    ui::Label lbHerhaal{this, "lbHerhaal"};
    ui::Edit ed_herhaalafstand{this, "ed_herhaalafstand"};

    ui::Button Button1{this, "Button1"}; // "Toevoegen"
    ui::Button Button2{this, "Button2"}; // "Cancel"

    void FormCreate();
    void FormActivate();
    void cb_industrieChange();
    void auto1Click();
    void auto2Click();
    void auto3Click();
    void auto4Click();
    // Checks the input and adds the block to the grids as one undo step; a refusal writes nothing.
    void Button1Click();
    void Button2Click();

private:
    void PlaatsBesturing();
};

extern Tblokform* blokform;

} // namespace qv
