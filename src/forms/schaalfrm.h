// The rescale dialog, opened modally from the main window's "Herschalen model": multiplies the plan positions and
// widths of the facades and openings by one factor.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tschaalform : public ui::Form {
public:
    Tschaalform();

    ui::Label Label1{this, "Label1"}; // "Het schalen van het gehele model (inclusief onderlinge afstanden)"
    ui::Label Label2{this, "Label2"}; // "Noot: Breedte én positie worden aangepast", in italics
    ui::Label Label3{this, "Label3"}; // "Schaalfactor"
    ui::Edit edSchaal{this, "edSchaal"};
    ui::CheckBox cbGevelBreed{this, "cbGevelBreed"};     // "Gevels": rescale the facades
    ui::CheckBox cbOpeningBreed{this, "cbOpeningBreed"}; // "Openingen": rescale the openings
    ui::Button btnOk{this, "btnOk"};
    ui::Button btnCancel{this, "btnCancel"};

    // Applies the factor of edSchaal and closes; a factor that is no number above 0 is refused and the dialog stays.
    void btnOkClick();
    void btnCancelClick();
};

extern Tschaalform* schaalform;

} // namespace qv
