// What the single-compartment input window hands to its calculation: its fields as one input record.
#pragma once

#include "forms/nprinvoer.h"
#include "model/declaratie_type.h"

namespace qv {

// The fields of w as the input of the single-compartment calculation; throws EConvertError on a number field that
// holds no number.
TNPRinvoer NprInvoer(const TNPR& w);

} // namespace qv
