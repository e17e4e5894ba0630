// The PDF report of the current model: table pages (A4 landscape) with a header block and the scenario,
// compartment, facade and opening tables, then figure pages with the model's JPEG figures, 1 to 32 per page.
#pragma once

#include <string>

namespace qv {

namespace pdf {
class PdfWriter;
}

// Writes the report of the sections and figures chosen in the report window to the file (overwritten when it
// exists). Relies on the model tables being current. With a text in zonderresultaten the scenario table holds the
// input alone: no result columns, and that text, which says why, on the table's title line of every page. Returns
// false, after showing a message, when a figure cannot be read or the file cannot be written; the file is then left
// as it was.
bool PdfReport(const std::string& bestandsnaam, const std::string& zonderresultaten = {});

// The document of the last report run with its recorded drawing calls; nullptr before the first run.
const pdf::PdfWriter* LaatsteRapport();

// Date and time as the report prints them: "dd-mm-jjjj uu:mm:ss", local time.
std::string RapportDatumTijd(long long unixSeconden);

} // namespace qv
