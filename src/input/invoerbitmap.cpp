// The input screen's way into the tracing window: after an input check without input error.
#include "forms/bitmapfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"

namespace qv {

void Tinputform::Invoerbitmap1Click() {
    check1Click();
    if (ernstfout) return;
    if (bitmapform != nullptr) bitmapform->show();
}

} // namespace qv
