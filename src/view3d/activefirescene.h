// The active fire of the 3D view: choosing the fire, the facade lists of the compartments that take part in it,
// narrowing the view to the fire, and the semi-open switch.
#pragma once

#include <string>

namespace qv {

// Whether compartment name `naam` takes part in fire `brand` by its name: the same name, or the fire's name
// followed by "#" (a part of the compartment).
bool NaamHoortBijBrand(const std::string& naam, const std::string& brand);

// The facade lists of the compartments that take part in the fire `gekozenbrand`, each between blanks, into
// `actievenamen` (a single blank for "geblust"). A void or roof opening takes part through its main compartment.
void VulActieveNamen();

// The same for the fire chosen last, from the compartments as they are now, after a conversion changed them; nothing
// when no fire was chosen. The fire's compartments of the 3D update (`actievebranden`) are kept.
void VernieuwActieveNamen();

// Makes item `index` of the fire list the active fire: the facade lists of the compartments that take part go to
// `actievenamen`; with `herteken` the 3D update runs. `gereserveerd` is not used.
void kies_actieve_brand(int index, bool gereserveerd, bool herteken);

} // namespace qv
