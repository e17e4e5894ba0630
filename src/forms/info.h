// The tool window of the 3D view: information on the clicked opening, facade or compartment and the actions that
// belong to it (scenario rows, the active fire, hiding and selecting facades or openings, editing, renaming).
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lonectrl.h"

namespace qv {

// The `naam` of the compartment that the 3D view's last click concerned; written by the 3D view before it shows
// the tool window.
extern std::string brandboxtekst;

class Tinfo : public ui::Form {
public:
    Tinfo();

    // Information texts and lists, written by the 3D view before it shows the window.
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label foutlabel{this, "foutlabel"};   // "Resultaten kunnen fouten bevatten !!"
    ui::Label labelbrand{this, "labelbrand"}; // "Gekoppeld aan brandruimten:"
    ui::Memo Memo1{this, "Memo1"};
    ui::Button Button1{this, "Button1"}; // "Terug"

    // The opening's actions; shown by the 3D view for a clicked opening.
    ui::Panel Panel1{this, "Panel1"};
    ui::Button Button4{this, "Button4"};           // "Selecteer reken-scenario (F5 scherm)"
    ui::Button Button2{this, "Button2"};           // "Voeg rekenscenario toe"
    ui::Label Label4{this, "Label4"};              // "Observatie positie"
    ui::ComboBox ComboBox1{this, "ComboBox1"};     // observation position
    ui::Label Label3{this, "Label3"};              // "Rechts" / "terug"
    ui::Edit Edit1{this, "Edit1"};                 // offset of the observation point
    ui::Button bt_suggestie{this, "bt_suggestie"}; // "Suggestie (verticale overslag)"
    ui::Button brandbtn{this, "brandbtn"};         // "Activeer brandruimte"
    ui::ComboBox brandbox{this, "brandbox"};       // fire chooser

    ui::Button Button3{this, "Button3"}; // "Zichtbare gevel(s) selecteren"
    ui::Button Button5{this, "Button5"}; // "Huidige gevel verbergen"
    ui::Button Button6{this, "Button6"}; // "Zichtbare ramen met dit kozijntype selecteren"

    // Actions on a chosen compartment.
    ui::Label Label5{this, "Label5"};                          // "Actie op geselcteerde ruimte:"
    ui::ComboBox cbbranden{this, "cbbranden"};                 // filled by the 3D view
    ui::Button Button7{this, "Button7"};                       // "bewerken"
    ui::Button btnHernoem{this, "btnHernoem"};                 // "hernoemen"
    ui::Button btnSelecteergevels{this, "btnSelecteergevels"}; // "Selecteer gevels actieve ruimte"
    ui::CheckBox cbInclSubs{this, "cbInclSubs"};               // "Incl. subs/vides/patio voor copieren"

    void FormCreate();
    void FormShow();
    void FormActivate();
    // Esc closes at once; the Ctrl key closes when it is released with no other key pressed meanwhile, so that
    // Ctrl+V pastes into the offset field and leaves the window open.
    void FormKeyDown(ui::KeyEvent& e);
    void FormKeyUp(ui::KeyEvent& e);
    void FormHelp(bool& handled);
    void FormMouseDown(const ui::MouseEvent& e);
    void Button1Click();
    void Label1Click();
    void Label2Click();
    void Label1MouseDown(const ui::MouseEvent& e);
    void Label2MouseDown(const ui::MouseEvent& e);
    // Adds a scenario row for the clicked opening below the scenario grid's current row.
    void Button2Click();
    void ComboBox1Change();
    // Proposes the offset that puts a "Middenonder" point in line with the one burning opening selected.
    void bt_suggestieClick();
    // Finds the clicked opening's scenario row in the main window.
    void Button4Click();
    void brandbtnClick();
    void brandboxChange();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    // Opens the facade editor on the chosen compartment's facades.
    void Button7Click();
    void btnSelecteergevelsClick();
    void btnHernoemClick();

private:
    void PlaatsBesturing();
    void KoppelGebeurtenissen();
    // Selects the facades of the compartment chosen in cbbranden (with its members when cbInclSubs is checked);
    // false with a message when there is no such compartment.
    bool SelecteerGevelsRuimte();

    ui::LoneCtrl ctrlAlleen_;      // Ctrl alone closes the window
    bool activeringVolgt_ = false; // shown: the activation steps run at the next activation
};

extern Tinfo* info;

} // namespace qv
