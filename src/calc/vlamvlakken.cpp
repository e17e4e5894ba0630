// Corner points, facets and flags of the flame builders.
#include "calc/vlamvlakken.h"

#include <cmath>

#include "calc/worldtransforms.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

// Building steps that a flame builder runs in a fixed order on one TOpening. Corner points come
// first, since spanning a facet reads the temperatures stored with its corners. Activation follows
// once nrvlamvlak and the facet corners are set. Switching off empty facets comes last, because
// activation marks the whole range active whatever its area.
void ZetHoekpunt(TOpening& opening, int k, const TVectorj& punt, double temp) {
    Thoekpunt& h = opening.hoekpunten[static_cast<size_t>(k)];
    h.punt = punt;
    h.temp = temp;
}

void ZetVlak(TOpening& opening, int vlak, const TVlakHoeken& h) {
    ZetVlak(opening.Vlamvlakken[static_cast<size_t>(vlak)], opening, h,
            opening.hoekpunten[static_cast<size_t>(h.a)].temp, opening.hoekpunten[static_cast<size_t>(h.c)].temp);
}

void ZetVlakkenActief(TOpening& opening) {
    for (int k = 0; k <= opening.nrvlamvlak && k < static_cast<int>(opening.Vlamvlakken.size()); ++k) {
        TVlamvlak& v = opening.Vlamvlakken[static_cast<size_t>(k)];
        // Makes the area count as the full parallelogram in ZetLegeVlakkenUit instead of half of
        // it.
        v.vierkant = true;
        v.active = true;
        v.normaal = PlaneNormal(v.a, v.b, v.c);
    }
}

TVectorj InOpeningsvlak(const TOpening& opening, const TVectorj& oorsprong, double langs, double omhoog, double uit) {
    TVectorj punt;
    // With a valid Oindex the axes come from the table entry, so a changed LO, RO or normaal in
    // the passed record has no effect on the point.
    if (GeldigeIndex(opening.Oindex, nropeningen, openingen)) {
        OpeningNaarWereld(oorsprong, opening.Oindex, punt, langs, omhoog, uit);
    } else {
        OpeningNaarWereld(oorsprong, opening, punt, langs, omhoog, uit);
    }
    return punt;
}

void ZetLegeVlakkenUit(TOpening& opening) {
    if (!opening.Vlamvlakken.allocated()) return;
    for (int k = 0; k <= opening.nrvlamvlak && k < static_cast<int>(opening.Vlamvlakken.size()); ++k) {
        TVlamvlak& v = opening.Vlamvlakken[static_cast<size_t>(k)];
        if (!v.active) continue;
        // Perpendicular sides of 2 m and 0.5 m give 1.0 m2 as a parallelogram and 0.5 m2 as a
        // triangle.
        const double oppervlak = VecLength(VecCross(VecSub(v.b, v.a), VecSub(v.c, v.a))) * (v.vierkant ? 1.0 : 0.5);
        // Also a facet whose corners are not finite: it has no area to radiate from.
        if (!(oppervlak >= geenvlakoppervlak) || !std::isfinite(oppervlak)) v.active = false;
    }
}

void GeenVlam(TOpening& opening, int laatste) {
    // Set even when the facet table is empty, so nrvlamvlak alone does not prove that facets
    // exist.
    opening.nrvlamvlak = laatste;
    if (!opening.Vlamvlakken.allocated()) return;
    for (int k = 0; k <= laatste; ++k)
        opening.Vlamvlakken[static_cast<size_t>(k)].active = false;
}

void MeldVlamfout(const std::string& tekst, const TOpening& opening, int brandruimte) {
    ernstfout = true;
    const int index = GeldigeIndex(opening.Oindex, nropeningen, openingen) ? opening.Oindex : 0;
    MeldTekstOnce(tekst, modelchecklimiet, 0, index, 0, brandruimte);
}

bool OpeningHeeftAfmetingen(TOpening& opening, int /*brandruimte*/, int laatste) {
    // The comparisons reject zero, negative and NaN sizes; isfinite is needed for infinity.
    if (opening.wi > 0.0 && opening.hi > 0.0 && std::isfinite(opening.wi) && std::isfinite(opening.hi)) return true;
    // Valid input that does not flame: no flame, so no corner at infinity, and no input error.
    GeenVlam(opening, laatste);
    return false;
}

} // namespace qv
