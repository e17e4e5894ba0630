// The facade editor's operations that move, copy or build on the selected facades, and the step that keeps the
// neighbours of a moved facade joined to it.
#pragma once

#include <string>

#include "input/gevelops.h"

namespace qv {

// How a neighbour's height range must relate to the moved facade's before its end follows.
enum class AansluitHoogte { Gelijk, Overlap, OverlapOfRaakt, Geen };

// Neighbour ends that lay on facade p's old corners (its model record) take the text of p's new corner cells in
// the facade grid; only the first matching end of each neighbour. With openingenvast the neighbour's openings
// keep their place in plan.
void GevelAansluitingenVolgen(int p, AansluitHoogte toets, bool openingenvast);

bool VerschuivenXY(GevelKlik& klik);
bool VerschuivenEvenwijdig(GevelKlik& klik); // "Verschuiven //"
bool CopierenEvenwijdig(GevelKlik& klik);    // "Copieren //"
bool CopierenXY(GevelKlik& klik);
bool CopierenSS(GevelKlik& klik);
bool Aanbouwen(GevelKlik& klik);

} // namespace qv
