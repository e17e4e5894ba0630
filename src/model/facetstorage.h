// When an opening gives back the memory of its flame facets, construction facets and corner points.
#pragma once

#include "model/declaratie_type.h"

namespace qv {

// True when a scene object of the 3D view still refers to one of the facets.
bool FacetsHoldSceneObjects(const Tvlamvlakken& vlakken);

// Gives back the memory of what the opening no longer has, unless a scene object still refers to one of the facets
// concerned: the flame facets and the corner points (the flame builders' working list) when the opening neither
// burns nor flames, the construction facets when it has no balcony, overhang or dormer. Released tables read as
// empty facets and points; nrvlamvlak and nrConstructievlak keep their values. Called where an opening loses its
// burning mark (WisBrandendeOpeningen), its scene objects (OpeningGLVrijgeven) or is read from its grid row.
void ReleaseFacetStorage(TOpening& o);

} // namespace qv
