// The error list window: the raw list of checker lines (ListBox1) and the display list of the error table
// (ListBox2), with the line helpers the checks use to append to the raw list.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tfoutform : public ui::Form {
public:
    Tfoutform();

    // Top strip with the title and the red overflow label; the display list fills the rest.
    ui::Panel pnlTop{this, "pnlTop"};
    ui::Label Label1{this, "Label1"}; // "Invoerfouten"

    ui::Label Label3{this, "Label3"};
    ui::Button bt_vullijst{this, "bt_vullijst"};
    // Raw list: every checker appends its lines here ("grid#row#" prefix for a grid row).
    ui::ListBox ListBox1{this, "ListBox1"};
    // Display list: one line per error table entry, " " + its text.
    ui::ListBox ListBox2{this, "ListBox2"};

    void FormCreate();
    void bt_vullijstClick();
};

extern Tfoutform* foutform;

// Creates the error list window when it does not exist yet; returns it.
Tfoutform* EnsureFoutform();

// Number of lines of the raw list (0 while the window does not exist).
int FoutLijstAantal();

// Appends a line to the raw list when it holds fewer than `limiet` lines (no limit when limiet <= 0). From another
// thread the line is appended on the user-interface thread, which this call waits for.
void FoutLijstToevoegen(const std::string& regel, int limiet);

} // namespace qv
