// The facade editor's compartment operation: makes a new (sub)compartment or edits an existing one and links the
// selected facades to it as its ring.
#pragma once

#include "input/gevelops.h"

namespace qv {

// "Koppelen gevels / bewerken ruimte": writes one row of the compartment grid from the editor's compartment fields,
// can set the height and level of facades and add a roof opening row. False, with its message, when it refuses.
bool KoppelenGevelsRuimte(GevelKlik& klik);

} // namespace qv
