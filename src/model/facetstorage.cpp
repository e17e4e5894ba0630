// Giving back the facet and corner tables of openings that no longer use them.
#include "model/facetstorage.h"

namespace qv {

namespace {

// A balcony or overhang counts from this depth on (m).
constexpr double kDiepteMin = 1e-12;

} // namespace

bool FacetsHoldSceneObjects(const Tvlamvlakken& vlakken) {
    if (!vlakken.allocated()) return false;
    for (const TVlamvlak& v : vlakken) {
        if (v.polyGL > 0 || v.poly != nullptr) return true;
    }
    return false;
}

void ReleaseFacetStorage(TOpening& o) {
    if (!o.brandend && !o.flaming && !FacetsHoldSceneObjects(o.Vlamvlakken)) {
        o.Vlamvlakken.release();
        o.hoekpunten.release();
    }
    const bool constructie = o.dakkapel || o.balkon > kDiepteMin || o.overstek > kDiepteMin;
    if (!constructie && !FacetsHoldSceneObjects(o.ConstructieVlakken)) o.ConstructieVlakken.release();
}

} // namespace qv
