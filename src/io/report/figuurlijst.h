// The report's figure list: the file that keeps the choice of figures beside the model file, and look-up by name.
#pragma once

#include <string>

namespace qv {

// The figure-list file of a model file: its path without the extension, followed by "_figlijst.ini".
std::string FiguurLijstBestand(const std::string& modelbestand);
// 1-based position of the first item of the report window's figure list that equals name exactly; 0 when none.
int FiguurIndexInLijst(const std::string& naam);

} // namespace qv
