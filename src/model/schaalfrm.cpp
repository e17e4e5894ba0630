// The rescale dialog.
#include "model/schaalfrm.h"

namespace qv {

Tschaalform* schaalform = nullptr;

Tschaalform::Tschaalform() : ui::Form("schaalform", "schaalform") {
    setHint("Correctiemethode als de schaal van de pdf waarvan is overgetrokken niet correct was");
}

} // namespace qv
