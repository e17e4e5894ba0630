// Facade editor operations that delete facades with what hangs on them, report the angles of two facades and
// join facades pairwise.
#pragma once

#include <string>

#include "input/gevelops.h"

namespace qv {

// The message of an operation that needs one or more facades and finds none, or an index outside the table.
extern const char* const kSelecteerGevels;
// True when the selection holds at least one facade and every index lies in 1..nrgevels with its row in the facade
// grid; else shows kSelecteerGevels and returns false.
bool GevelSelectieGeldig(const GevelKlik& klik);

bool GevelsVerwijderen(GevelKlik& klik);
bool BerekenSnijpunten(GevelKlik& klik);
bool AansluitenEvenwijdig(GevelKlik& klik);
bool AansluitenXY(GevelKlik& klik);

} // namespace qv
