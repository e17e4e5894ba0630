// The IFC control window: stays on top of the 3D view while the user checks the imported facades, says what the
// conversion made of the walls, and completes ("Afronden IFC import") or, when closed before that, aborts the import.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/wraplabel.h"

namespace qv {

class TIFCcontrolform : public ui::Form {
public:
    TIFCcontrolform();

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    // How many walls became facades, and the walls and windows skipped: wrapped, and scrolled when long.
    ui::WrapLabel Label3{this, "Label3"};
    ui::Button btnAfronden{this, "btnAfronden"};
    ui::Button Button1{this, "Button1"};           // hidden: the conversion of the walls
    ui::Button btnopeningen{this, "btnopeningen"}; // hidden: windows to openings

    // Converts the walls of the file read last into facade rows and the compartment row; tells the result.
    void Button1Click();
    // The completion: facades to the outer wall faces, joins, openings, the model and the 3D view rebuilt.
    void btnAfrondenClick();
    // The windows of the import as opening rows.
    void btnopeningenClick();
    // Before completion: asks whether to abort; Yes removes the imported facades, No keeps the window open.
    void FormClose(ui::CloseAction& action);
};

extern TIFCcontrolform* IFCcontrolform;

} // namespace qv
