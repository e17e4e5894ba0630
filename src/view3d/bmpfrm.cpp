// The picture export window.
#include "view3d/bmpfrm.h"

namespace qv {

Tbmp_form* bmp_form = nullptr;

Tbmp_form::Tbmp_form() : ui::Form("bmp_form", "bmp_form") {}

} // namespace qv
