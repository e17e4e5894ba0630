// Reading a variant study's results file back into the main window: "Nieuw" with its save question, the model file
// beside the results file, and the read-back data.
#pragma once

#include <string>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// LeesVariantResultaat with the main window's "Nieuw" and model reader; false when the file could not be read or
// the save question was cancelled (the model then stays as it was).
bool LeesVariantResultaatInVenster(const std::string& file, ui::StringGrid& varianten);

} // namespace qv
