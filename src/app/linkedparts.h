// The parts of the program that bring a library of their own: the check for a newer version (HTTP) and the PDF
// report (the PDF writer). The program registers them at start-up; the readers' fuzz targets and small tools link
// the rest of the program without them, and without them there is no version check and no report.
#pragma once

#include <string>

namespace qv {

struct LinkedParts {
    // Checks for a newer version while the main window is created.
    void (*checkNewVersion)() = nullptr;
    // Writes the PDF report of the current model to a file, without results and saying why when that text is not
    // empty; true when it was written.
    bool (*pdfReport)(const std::string& bestandsnaam, const std::string& zonderresultaten) = nullptr;
};

extern LinkedParts linkedParts;

} // namespace qv
