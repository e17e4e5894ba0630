// The compartments that burn together (active-fire list), whether an opening takes part in a named fire, and
// whether a level lies within a compartment's height.
#pragma once

#include <string>

#include "model/declaratie.h"

namespace qv {

// Fills actievebranden[1..nractievebranden] with the naam of every compartment whose naam or alias equals naam
// (exact), in table order; the list grows when more compartments share the name than it holds.
void VulActieveBrandruimten(const std::string& naam);

// The facade lists (each name between blanks) of the compartments that take part in fire `brand`, into `namen`, as
// the 3D view lists them for its chosen fire: the compartments named `brand` or under it ("brand#..."), those whose
// composition or alias names it, and the voids and roof-opening rooms whose main compartment's composition names it
// or a compartment burning in it. A single blank for "geblust".
void GevelnamenVanBrand(const std::string& brand, std::string& namen);

// The opening belongs to the fire of naam (the part before a "#" names the main compartment).
bool OpeningTeltMee(const TOpening& opening, const std::string& naam);

// nivo < y <= nivo + bH + plafond of the compartment; false for an index outside the table.
bool NivoBinnenBrandruimte(int brandruimte, double y);

} // namespace qv
