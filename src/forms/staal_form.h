// The steel-heating tool window; its open dialog names the steel data files that the input screen reads.
#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace qv {

class Tstaal_frm : public ui::Form {
public:
    Tstaal_frm();

    ui::Edit Edit1{this, "Edit1"};       // the chosen file name
    ui::Button Button1{this, "Button1"}; // "leesstaalgegevens"
    ui::Button Button2{this, "Button2"}; // "pluimtemp"
    ui::Button Button3{this, "Button3"}; // "staaltemp"
    ui::Button Button4{this, "Button4"}; // "leeseindresult"
    ui::ListBox ListBox1{this, "ListBox1"};
    ui::ListBox ListBox2{this, "ListBox2"};
    ui::OpenDialog OpenDialog1;

    // The input screen's steel file readers (the program registers them when it makes its windows): the element
    // file, the temperature file (both named by OpenDialog1) and the result file (which shows OpenDialog1 itself).
    // Each sets its argument to whether the file was read; unregistered, nothing is read.
    std::function<void(bool&)> read_staal;
    std::function<void(bool&)> read_staal_gegevens;
    std::function<void(bool&)> LeesStaalResultaat;

    // "leesstaalgegevens": the element file, then the temperature file, then the mean values per position.
    void Button1Click();
    // "pluimtemp": the plume temperatures of every bar.
    void Button2Click();
    // "staaltemp": the steel temperatures of every bar and the node temperatures.
    void Button3Click();
    // "leeseindresult": the result file.
    void Button4Click();
    void FormActivate();
};

extern Tstaal_frm* staal_frm;

} // namespace qv
