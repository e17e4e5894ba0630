// The active fire of the 3D view: choosing the fire, the facade lists of the compartments that take part in it,
// narrowing the view to the fire, and the semi-open switch.
#pragma once

#include <string>

namespace qv {

// Whether compartment name `naam` takes part in fire `brand` by its name: the same name, or the fire's name
// followed by "#" (a part of the compartment).
bool NaamHoortBijBrand(const std::string& naam, const std::string& brand);

// Makes item `index` of the fire list the active fire: the facade lists of the compartments that take part go to
// `actievenamen`; with `herteken` the 3D update runs. `gereserveerd` is not used.
void kies_actieve_brand(int index, bool gereserveerd, bool herteken);

} // namespace qv
