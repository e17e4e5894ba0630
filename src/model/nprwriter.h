// The project file writer: the model's project fields, memo, four grids, results flag, north angle, check line and
// underlays as a ".npr" text file in Windows-1252 with CR LF.
#pragma once

#include <string>

namespace qv {

// Writes the model to fileName. With format2020 the memo is left out and the scenario rows hold exactly the 17
// grid columns. The file is written beside the target and replaces it only when complete: a failed save shows
// "opslaan van het bestand is mislukt; waarschijnlijk geen rechten of bestand in gebruik..", keeps the previous
// file and leaves bestandgewijzigd set; a successful one clears bestandgewijzigd and puts the file at the top of the
// main window's hidden list of recent model files (RecentModelBovenaan).
void WriteInputFile(const std::string& fileName, bool format2020);

// A number in the fixed scientific form of the underlay lines: a blank or "-", one digit, ".", 14 digits, "E", a
// sign and 4 exponent digits (1.5 gives " 1.50000000000000E+0000").
std::string FloatToFileText(double x);

// The absolute form of a file name: relative to the current folder, "." and ".." resolved.
std::string ExpandFileName(const std::string& fileName);

// Puts the absolute form of a model file's name at the top of the main window's hidden list of recent model files
// (Form1->ListBox2) and deletes every later entry with the same text. The reader and the writer call it for each
// file they read or wrote completely.
void RecentModelBovenaan(const std::string& fileName);

} // namespace qv
