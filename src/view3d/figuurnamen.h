// The names of the 3D view's picture files: the model file's name, a running number and the extension.
#pragma once

#include <string>

namespace qv {

// The model file's name without its extension; the folder part keeps any dots it has.
std::string ZonderExtensie(const std::string& bestand);
// The number of the next picture of a model: the first of 1 to 999 for which neither base + "_" + four digits +
// ".jpg" nor the same with ".bmp" exists; 999 when 1 to 998 are all taken.
int VolgendFiguurNummer(const std::string& basis);
// base + "_" + the number with four digits + extension (".jpg" or ".bmp").
std::string FiguurNaam(const std::string& basis, int nummer, const std::string& extensie);

} // namespace qv
