// The rescale dialog.
#include "forms/schaalfrm.h"

namespace qv {

Tschaalform::Tschaalform() : ui::Form("schaalform", "schaalform") {
    setHint("Correctiemethode als de schaal van de pdf waarvan is overgetrokken niet correct was");
}

} // namespace qv
