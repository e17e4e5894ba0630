// Rules of the tool palette that need no window: choosing an editor operation by its text, the fire-resistant band
// toggle, and the scenario grid rows that go with deleted openings.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace qv {

// Makes the first line of `lijst` whose text equals `tekst` (contains it, with `bevat`) the chosen line, as setting
// the index from code does (no event). Returns false, and leaves the choice as it was, when no line matches.
bool KiesRegel(ui::ComboBox& lijst, const std::string& tekst, bool bevat);

// The new text of the fire-resistant band field for the toggle: "88" when the text reads as 0 (in the locale's
// number format), "0" when it reads as any other number; a text that is no number gives "88", an empty one "0".
std::string BrandwerendOmgezet(const std::string& tekst);

// The scenario grid rows (`gridindex`) of the scenarios 1 .. nrscenarios whose opening is one of the names whose
// keys (NameKeyAz) `namen` holds; names are compared whole, so "O1" does not take a scenario on "O12", and a to z in
// any case, so "o1" takes one on "O1". Rows below 1 are left out.
std::vector<int> ScenarioRijenVanOpeningen(const std::set<std::string>& namen);

} // namespace qv
