// Corner points, facets and flags of the flame builders.
#include "calc/vlamvlakken.h"

#include "calc/worldtransforms.h"
#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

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
        v.vierkant = true;
        v.active = true;
        v.normaal = PlaneNormal(v.a, v.b, v.c);
    }
}

TVectorj InOpeningsvlak(const TOpening& opening, const TVectorj& oorsprong, double langs, double omhoog, double uit) {
    TVectorj punt;
    if (GeldigeIndex(opening.Oindex, nropeningen, openingen)) {
        OpeningNaarWereld(oorsprong, opening.Oindex, punt, langs, omhoog, uit);
    } else {
        OpeningNaarWereld(oorsprong, opening, punt, langs, omhoog, uit);
    }
    return punt;
}

} // namespace qv
