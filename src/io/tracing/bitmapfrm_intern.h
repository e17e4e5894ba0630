// Shared between the tracing window's files: its conversions built from the window's scale fields.
#pragma once

#include "forms/bitmapfrm.h"
#include "io/tracing/overtrekgeometrie.h"

namespace qv {

// The conversion with the window's current origin, scales and rounding step.
OvertrekSchaal SchaalVan(const Tbitmapform& f);
// The picture pixel position of a mouse position on the picture control.
double PlaatjeX(const Tbitmapform& f, int x);
double PlaatjeY(const Tbitmapform& f, int y);

// The message after loading a picture, and the DXF drawing's own messages.
inline constexpr const char* SchaalInstructie =
    "click op eerst op locatie 0,0 en vervolgens op een tweede punt in de tekening voor schaling";

} // namespace qv
