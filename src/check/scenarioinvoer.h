// What one scenario row takes from the model besides its fire's geometry: the kinds of the compartments its fire
// burns, and the size and the place of the opening it observes. A row whose input fails here gets only the verdict.
#pragma once

#include <string>

namespace qv {

// Reports (ernstbuitennorm; each text once in the error list and the error table) every compartment of the fire
// `brand` (as BrandomvangVanModel gives them: the compartments named so or with that alias, the storeys of a fire
// over several storeys, and the "#" rows under the main compartment of each) whose kind the program does not know,
// and every such "#" row whose kind is empty: whether it is a patio or a void decides the fire's area. True when it
// found one.
bool SoortenVanBrandOnbruikbaar(const std::string& brand);

// Reports (as above) the observed opening named `opening` when its width or height as typed is negative, when it
// lies beyond an end of its facade ("valt buiten gevel") or when it reaches above the ceiling of its compartment
// ("steekt boven"). A roof opening, an opening the fire `brand` burns (BrandomvangVanModel) and a name the model
// does not hold are left to the other checks. True when it found one.
bool WaarneemopeningOnbruikbaar(const std::string& opening, const std::string& brand);

} // namespace qv
