// The single-compartment input window.
#include "app/nprinvoer.h"

namespace qv {

TNPR* NPR = nullptr;

TNPR::TNPR() : ui::Form("NPR", "NPR invoer") {}

} // namespace qv
