// The facade editor's hide operations: they press the 3D tool palette's hide buttons.
#pragma once

#include "input/gevelops.h"

namespace qv {

// "Onzichtbaar (tijdelijk)": hides the selected facades and openings. Changes no grid text.
bool OnzichtbaarTijdelijk(GevelKlik& klik);

// "Onzichtbaar vóór geselecteerde gevel": hides the facades in front of the one selected facade; refuses with more
// than one selected. Changes no grid text.
bool OnzichtbaarVoorGevel(GevelKlik& klik);

} // namespace qv
