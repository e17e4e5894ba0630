// The facade editor's hide operations, carried out by the 3D tool palette's buttons.
#include "input/gevelverbergen.h"

#include "forms/snelbuttonfrm.h"
#include "platform/ui/dialogs.h"

namespace qv {

bool OnzichtbaarTijdelijk(GevelKlik& /*klik*/) {
    snelbuttonform->btn_verberg.click();
    return true;
}

bool OnzichtbaarVoorGevel(GevelKlik& klik) {
    if (klik.selectie.size() > 1) {
        ui::ShowMessage("Deze bewerking is niet gelijktijdig voor meerdere gevels mogelijk \rselecteer één gevel ");
        return false;
    }
    snelbuttonform->Button7.click();
    return true;
}

} // namespace qv
