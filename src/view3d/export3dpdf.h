// The 3D PDF export: the files it writes beside the model file, the compartments it takes from the 3D view, the
// IDTF scene, the U3D conversion and the PDF page that holds the model as an interactive 3D annotation.
#pragma once

#include <string>
#include <vector>

#include "platform/pdf/pdf3dpage.h"

namespace qv {

// The largest of the three extents of the model's box (m), set by ModelBoundingBox.
extern double modelgrootte;

// The export's files, all in the model file's own folder under the model's base name.
struct U3dBestanden {
    std::string modelmap; // the model file's folder, absolute, ending in "/"
    std::string basis;    // the model file name without extension and forbidden characters, "x" before a digit
    std::string idtf;     // modelmap + basis + ".idtf"
    std::string u3d;      // modelmap + basis + ".u3d"
    std::string pdf;      // modelmap + basis + "_3D.pdf"
};

// The base name drops the characters of RemoveForbiddenNameChars (blank, "&", "%", "$", "@", "!", "(", ")", "<",
// ">", "," and ".").
U3dBestanden U3dBestandsnamen(const std::string& modelbestand);

// Marks the compartments to export: those the 3D view draws that have an outline (u3d_tekenen), showing progress.
// Returns how many there are.
int PrepareU3dRooms();

// Recomputes modelgrenzen, modelmidden and modelgrootte from the facades the 3D view draws (start: 999 / -999).
// False when no facade is drawn.
bool ModelBoundingBox();

// The view the PDF opens with, from modelmidden and modelgrootte: centre of orbit (1000 X, 1000 Y, 0) mm, the
// camera 1500 x modelgrootte mm away in the direction (1, 1, 1), no roll, a field of view of 60 degrees; whole
// millimetres.
pdf::Camera3d U3dCamera();

// The PDF page: the project lines (project number, name and variant with a free line above and below), the U3D
// file, the 28.5 x 17.5 cm 3D area with its text for readers without 3D, and the view.
pdf::Page3d U3dPagina(const U3dBestanden& bestanden);

// Exports the model file's model (invoerbestand, with its folder) as a 3D PDF beside it and opens the PDF; a
// failure shows its message and leaves an existing PDF as it was. Afterwards the 3D update brings back the chosen
// fire. True when the PDF was written. Does nothing (false) while an export runs.
bool Export3dPdf();

// An export is running (a second start is ignored).
extern bool u3dexportbezig;

// Writes the PDF page. The program registers the PDF library's writer at start-up (the library links only where it
// is used); without it the export ends with a message before the converter runs.
using Pdf3dSchrijver = bool (*)(const pdf::Page3d& pagina, const std::string& bestand, std::string* fout);
extern Pdf3dSchrijver pdf3dschrijver;

// The folders the IDTF-to-U3D converter is looked for in; empty: the program's own folder, then the one fixed when
// the program was configured.
extern std::vector<std::string> u3dconvertermappen;

} // namespace qv
