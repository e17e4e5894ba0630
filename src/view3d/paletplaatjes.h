// The pictures of the tool palette's quick buttons, painted in code on the buttons' glyph square.
#pragma once

#include <string>

#include "platform/ui/morecontrols.h"

namespace qv {

// The picture of the quick button with this name; an empty canvas for a name that has none.
ui::Canvas PaletPlaatje(const std::string& knop);

} // namespace qv
