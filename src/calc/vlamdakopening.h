// Flames of openings in roofs: the prism of hot gas over a roof opening, and the window flame of a roof window in
// a sloping roof.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// The flame of a roof opening of compartment brandruimtes[brandruimte] (1-based): height and temperatures by the
// rules text, standing on the opening's own outline (side faces and a triangulated top, facets 1 to
// AantalGevels + nrTriangle) or, without one, as a box on the opening's rectangle (facets 0 to 6). Every facet is
// switched off first. Nothing happens while ernstfout is set or for a compartment of a "2/3" kind. Rules that give
// no height and temperatures for a roof opening, and an outline too large for the 101 facets, are input errors:
// ernstfout with a message; the first builds no flame, the second only the facets that fit.
void MaakVlamDakopening(int brandruimte, TOpening& opening);

// The window flame of a roof window: 18 corner points and 15 facets (nrvlamvlak 14), its height from the roof
// window's sloping height, rising vertically from the top of the opening. Nothing happens while ernstfout is set.
void MaakVlamDakraam(int brandruimte, TOpening& opening);

} // namespace qv
