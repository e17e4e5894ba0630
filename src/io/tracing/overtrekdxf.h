// A DXF drawing as the tracing window's picture, without the window: its polylines read, fitted into 2000 x 1200
// pixels and drawn black on white, with the scale that puts model (0, 0) at the drawing's lowest-left point.
#pragma once

#include <functional>
#include <string>

#include "io/tracing/overtrekgeometrie.h"
#include "platform/ui/bitmap.h"

namespace qv {

struct DxfPlaatje {
    ui::Bitmap plaatje;
    DxfPasvorm pasvorm;
    OvertrekSchaal schaal;
    int polylijnen = 0;
};

// Reads and draws the drawing. False with the message to show when the file cannot be read (the DXF fault
// message), holds more than 4999 polylines, or has no points, width or height; `uit` is then left as it was.
bool MaakDxfPlaatje(const std::string& pad, DxfPlaatje& uit, std::string& melding,
                    const std::function<void(int objecten)>& voortgang = {});

} // namespace qv
