// Small steps shared by the flame builders of balconies, overhangs and roofs: fixed temperatures, the capped
// temperature quotient of the earlier editions, the reach of a flame along one stretch of its path, and filling
// one facet from its corners.
#pragma once

#include <cmath>

#include "model/declaratie.h"
#include "model/declaratie_type.h"

namespace qv {

// Ambient and cold faces, and the flame tip (K).
inline constexpr double Tomgeving = 293.0;
inline constexpr double Tvlamtip = 813.0;
// A flame height at or below this counts as no flame outside the opening (m).
inline constexpr double geenvlamhoogte = 0.01001;
// Upper bound of the temperature quotient m: keeps 1 - 0.027 m positive.
inline constexpr double mmax = 21.5;

// m, at most mmax; a quotient that is not a number (0 / 0) also takes the cap.
inline double BegrensM(double m) {
    return m <= mmax ? m : mmax;
}

// teller / noemer, at most mmax. A quotient without a positive denominator, or an undefined one, takes the cap.
inline double BegrensdeM(double teller, double noemer) {
    if (!(noemer > 0.0)) return mmax;
    return BegrensM(teller / noemer);
}

// Flame temperature at the opening for quotient m (K).
inline double Openingtemperatuur(double m) {
    return 520.0 / (1.0 - 0.027 * m) + 293.0;
}

// Flame temperature at the opening of the earlier editions, from the opening's Zi and Xi and compartment c: the
// quotient m of the neutral-plane rules (calc_neutraal) or of the window factor, capped on both paths so that
// 1 - 0.027 m stays positive; a flame without height takes the tip temperature and m 0. Writes Toi, returns m.
inline double ZetOpeningtemperatuur(const Tbrandruimte& c, TOpening& o) {
    double m = rekenopties.calc_neutraal ? BegrensdeM(c.red_factor * c.awh * o.wi * o.Xi, c.R * o.AwH)
                                         : BegrensdeM(o.Xi * (c.wbtot * c.red_factor), c.R);
    o.Toi = Openingtemperatuur(m);
    if (o.Zi <= geenvlamhoogte) {
        o.Toi = Tvlamtip;
        m = 0.0;
    }
    return m;
}

// Part of the stretch from begin to eind that a flame of length Xi reaches, in [0, 1]. A stretch of no length is
// reached wholly or not at all.
inline double Bereik(double Xi, double begin, double eind) {
    const double lengte = eind - begin;
    if (!(lengte > 0.0)) return Xi >= eind ? 1.0 : 0.0;
    const double r = (Xi - begin) / lengte;
    return r < 0.0 ? 0.0 : (r > 1.0 ? 1.0 : r);
}

// Three corner numbers of a facet (1-based, into hoekpunten).
struct TVlakHoeken {
    int a;
    int b;
    int c;
};

// Corners and temperatures of one facet; shape, flags and normal are set by the caller.
inline void ZetVlak(TVlamvlak& v, const TVectorj& a, const TVectorj& b, const TVectorj& c, double atemp, double ctemp) {
    v.a = a;
    v.b = b;
    v.c = c;
    v.atemp = atemp;
    v.ctemp = ctemp;
}

// Facet f spans corners h of the opening's list, with the temperatures given; shape, flags and normal are set by the
// caller.
inline void ZetVlak(TVlamvlak& f, const TOpening& o, const TVlakHoeken& h, double atemp, double ctemp) {
    ZetVlak(f, o.hoekpunten[h.a].punt, o.hoekpunten[h.b].punt, o.hoekpunten[h.c].punt, atemp, ctemp);
}

} // namespace qv
