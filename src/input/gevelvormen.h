// The facade editor's operations that change the selected facades in place: enlarging, turning, reversing,
// setting their data and aligning them to the first selected facade.
#pragma once

#include "input/gevelops.h"

namespace qv {

bool Vergroten(GevelKlik& klik);
bool Draaien(GevelKlik& klik);
bool Omkeren(GevelKlik& klik);
bool InstellenGegevens(GevelKlik& klik); // "Instellen (gegevens)"
bool UitlijnenEvenwijdig(GevelKlik& klik);
bool UitlijnenSamenvallend(GevelKlik& klik);

} // namespace qv
