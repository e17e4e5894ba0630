// A one-page PDF that holds a U3D model as an interactive 3D annotation: A4 landscape, a few lines of text above
// the 3D area, a text where a reader cannot show 3D, and the view the model opens with.
#pragma once

#include <string>
#include <vector>

namespace qv::pdf {

// The camera of a 3D view, as a PDF reader orbits it: centre of orbit, direction from that centre to the camera,
// distance of the camera from the centre, roll about the viewing direction (degrees) and the perspective's field
// of view (degrees).
struct Camera3d {
    double coo[3] = {0.0, 0.0, 0.0};
    double c2c[3] = {0.0, 0.0, 1.0};
    double roo = 0.0;
    double roll = 0.0;
    double fov = 30.0;
};

struct Page3d {
    std::vector<std::string> lines; // UTF-8 text lines from the top (written in Windows-1252); "" leaves a line free
    std::string u3dFile;            // the U3D file embedded in the annotation
    double widthMm = 285.0;         // the 3D area
    double heightMm = 175.0;
    std::string fallbackText; // shown in the 3D area by readers that cannot show 3D
    std::string viewName = "Standaard";
    Camera3d camera;
};

// Writes the page into `file`, safely: a new file beside it replaces it only when complete, so a failure leaves an
// existing file as it was. False, with `error` filled when given, when the U3D file cannot be embedded or the file
// cannot be written.
bool Write3dPdf(const Page3d& page, const std::string& file, std::string* error = nullptr);

} // namespace qv::pdf
