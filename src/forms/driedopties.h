// The display options window of the 3D view: name and cone switches with their scales, ceilings, axes cross,
// status line, scroll direction, automatic backup and the north direction.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class TdrieD_opties : public ui::Form {
public:
    TdrieD_opties();
    ui::Label lblNoordrichting{this, "lblNoordrichting"}; // "Richting noordpijl (graden)", beside Edit1
    ui::Label lblNoordafmeting{this, "lblNoordafmeting"}; // "Afmeting noordpijl", beside noordpijlschaalbox

    ui::CheckBox gevelnamen{this, "gevelnamen"};
    ui::CheckBox openingnamen{this, "openingnamen"};
    ui::CheckBox scennamen{this, "scennamen"};
    ui::CheckBox scenariopunten{this, "scenariopunten"};
    // Scale lists; item 4 ("1") is chosen at start.
    ui::ComboBox geveltekstschaal{this, "geveltekstschaal"};
    ui::ComboBox openingtekstschaal{this, "openingtekstschaal"};
    ui::ComboBox scentekstschaal{this, "scentekstschaal"};
    ui::ComboBox kegelschaal{this, "kegelschaal"};
    ui::CheckBox CheckBox1{this, "CheckBox1"}; // ceiling of the burning compartment
    ui::CheckBox plafondtekenen{this, "plafondtekenen"};
    ui::CheckBox cb_brandwandentekenen{this, "cb_brandwandentekenen"};
    ui::CheckBox cb_wandtekenen{this, "cb_wandtekenen"};
    ui::CheckBox cb_status{this, "cb_status"};
    ui::CheckBox assenkruis{this, "assenkruis"};
    ui::CheckBox noordpijl{this, "noordpijl"};
    ui::CheckBox cb_scrollreverse{this, "cb_scrollreverse"};
    ui::CheckBox cb_autosave{this, "cb_autosave"};
    ui::Edit Edit1{this, "Edit1"}; // north direction in degrees
    ui::ComboBox noordpijlschaalbox{this, "noordpijlschaalbox"};
    // Hidden: applies the boxes and lists to the display options.
    ui::Button updatechkboxen{this, "updatechkboxen"};
    ui::Button Button2{this, "Button2"}; // "Achtergrondkleur 3D"
    ui::Button Button1{this, "Button1"}; // hidden "Ok"
    ui::ColorDialog ColorDialog1;

    void FormCreate();
    // Places the controls (the window's designed layout).
    void PlaatsBesturing();
    void updatechkboxenClick();
    void gevelnamenClick();
    void openingnamenClick();
    void scennamenClick();
    void scenariopuntenClick();
    void plafondtekenenClick();
    void scentekstschaalClick();
    void Button2Click();
    void FormKeyPress(ui::KeyPressEvent& e);
    void FormClose();
    // Switches the facade names on for a command that draws the view itself: the option and its box together, so
    // that the box shows the option and a later copy of the boxes keeps it; the box's own handler does not run.
    void ToonGevelnamen();

private:
    // Runs the 3D update unless the view is still to be centred.
    void UpdateTenzijCentreren();
};

extern TdrieD_opties* drieD_opties;

} // namespace qv
