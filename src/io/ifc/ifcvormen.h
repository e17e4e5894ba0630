// The work budget of the shape readers (LeesIFCVormen): what a file may spend on clipping bodies, walking bodies of
// faces, reading profiles and curves and measuring points along curved axes, counted in points and segments handled.
#pragma once

namespace qv {

// The work each file may spend; 0 sets the default again. Tests use it to bring a file to the end of its work.
void IfcZetVormwerkPerBestand(long long werk);
// The work the last file read spent (it stops once the work runs out, so at most a step beyond the budget).
long long IfcVormwerkGebruikt();

} // namespace qv
