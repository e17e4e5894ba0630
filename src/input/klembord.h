// The grid clipboard: clipboard text read into cells (cells separated by TAB, lines by CR LF).
#pragma once

#include <string>

namespace qv {

// Reads the clipboard text into klembord: klembord[b][a] is cell a of line b (both from 1), spaces removed at both
// ends; klembord[0][0] the number of cells of the last line taken, klembord[0][1] the number of lines taken. An
// empty text is one line with one empty cell; a last line without a line end is taken when it is not empty. A
// line feed without carriage return ends a line too.
void LeesKlembord();

// Cell a of line b of the text read last; "" outside.
const std::string& KlembordCel(int a, int b);

} // namespace qv
