// The status line of the 3D view while the pointer moves: the facade or opening under the pointer with its sizes
// and the compartments at the pointer's height.
#pragma once

#include <string>

namespace qv {

class Tvisualform;

// A number with one to three decimals (the fewest that show it to within 0.001), padded with blanks to five
// characters.
std::string StatusGetal(double x);
// The text first cut or padded with blanks to exactly n characters.
std::string Kolom(const std::string& tekst, int n);
// The status text of facade `gevel` at the height `omhoog` (metres up its slope): name column, sizes and the
// compartments whose storey holds that height.
std::string GevelStatusTekst(int gevel, double omhoog);
// The status text of opening `opening` on facade `gevel`, named `naam` (the name under the pointer).
std::string OpeningStatusTekst(int gevel, int opening, const std::string& naam);

// The closing steps of a pointer move over the viewer: hides the drawing aids when they are switched off, sets the
// cursor and writes the status line. `samengesteld` is the text the drawing steps of the same move composed.
void StatusNaBeweging(Tvisualform& v, std::string samengesteld);

} // namespace qv
