// Two small windows of the main window: the information window, whose memo other windows fill before they show
// it, and the options dialog.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

// The information window: stays on top, centred on the screen.
class TInformatiefrm : public ui::Form {
public:
    TInformatiefrm();

    ui::Memo Memo1{this, "Memo1"};
    ui::Button Button1{this, "Button1"}; // "close", the default button

    void Button1Click();
};

// The options dialog "opties".
class Toptieform : public ui::Form {
public:
    Toptieform();

    ui::Label Label1{this, "Label1"};            // "Foutmeldingen onderdrukken"
    ui::CheckBox meldingbox{this, "meldingbox"}; // its state is read nowhere
    ui::Label Label2{this, "Label2"};            // hidden: "Figuur resolutie (dpi)"
    ui::ComboBox figdpibox{this, "figdpibox"};   // hidden: "96" or "192", read by the picture export
    ui::Button Button1{this, "Button1"};         // "Ok"

    void Button1Click();
    void Button2Click();
};

extern TInformatiefrm* Informatiefrm;
extern Toptieform* optieform;

} // namespace qv
