// The drawing modes of the 3D view: reading the palette's grid text into the grid step the pointer snaps to, and
// leaving the modes from elsewhere.
#pragma once

#include <string>

namespace qv {

// The grid step in metres for the grid text in millimetres: 0 when grid snapping is off or the text is empty. A text
// that is no number, or is negative, is refused: false, `stap` untouched and `melding` says why.
bool LeesGridstap(const std::string& tekst, bool snapgrid, double& stap, std::string& melding);

// Ends both drawing modes by unchecking the palette's mode boxes (a box that is not checked is left alone), as the
// commands that leave the 3D view do.
void VerlaatTekenmodi();

} // namespace qv
