// Construction facets around an opening for the 3D view: the slab of a balcony or an overhang, and the cheeks and
// roof of a dormer. The balcony and overhang flames place the same slab for their own construction facets.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// The balcony slab in front of the opening: construction facets 1 to 5, nrConstructievlak 5.
void MaakConstructieBalkon(TOpening& opening);

// The overhang slab above the opening, by the rules of rekenopties.jaartal: construction facets 1 to 5,
// nrConstructievlak 5. From 2020 on it spans the opening's width and has the slab's own thickness; before, it is
// widened by half its height above the opening on each side and 0.01 m thick.
void MaakConstructieOverstek(TOpening& opening);

// The two cheeks (triangles) and the roof of a dormer: construction facets 1 to 3, nrConstructievlak 3; facets 4
// and 5 are switched off. Also sets Oindex to the opening's index by name (-1 when the name is not found).
void MaakConstructieDakkapel(TOpening& opening);

// Places the slab corners hoekpunten 29 to 36 in the frame of the opening's facade, from its LO: the underside hb
// above the top of the opening, widened by e/2 beyond both sides of the opening, d thick, reaching D out of the
// facade. 29 to 32 lie at the front edge, 33 to 36 against the facade; odd numbers on the underside.
void PlaatsPlaatpunten(TOpening& opening, double hb, double e, double d, double D);

// Construction facets 1 to 5 of the slab from hoekpunten 29 to 36: underside, top side, left end, right end and
// front edge, parallelograms at 293 K with their normals and the given active flag.
void MaakPlaatvlakken(TOpening& opening, bool active);

} // namespace qv
