// The tool palette of the 3D view: hiding and showing facades and openings, and the underlay chooser.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tsnelbuttonform : public ui::Form {
public:
    Tsnelbuttonform();

    // Underlay chooser: "" , "nieuwe plattegrond", "nieuw gevelaanzicht", then the underlay names.
    ui::ComboBox combo_plattegrond{this, "combo_plattegrond"};
    ui::Button btn_verberg{this, "btn_verberg"}; // "Selectie verbergen"
    ui::Button Button1{this, "Button1"};         // "Verborgen->zichtbaar"
    ui::Button Button7{this, "Button7"};         // hidden: hides the facades in front of the selected facade

    // Hides the selected facades and openings (and what stands only on them) and empties the selection lists.
    void btn_verbergClick();
    // Shows every hidden facade, opening, compartment and scenario again.
    void Button1Click();
    // Selects every facade with a corner more than 0.1 m in front of the first selected facade and hides them.
    void Button7Click();
};

extern Tsnelbuttonform* snelbuttonform;

} // namespace qv
