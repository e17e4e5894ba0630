// The underlay tracing window.
#include "io/bitmapfrm.h"

namespace qv {

Tbitmapform* bitmapform = nullptr;

Tbitmapform::Tbitmapform() : ui::Form("bitmapform", "bitmapform") {}

} // namespace qv
