// Thickness of the flame behind a sample point: the search for the other flame facet that the sight line from the
// observation point crosses, per kind of flame. Inline, for the sample loop of the radiation integration; each
// search runs either on the prepared facets of the context or on the model's own intersection primitives.
#pragma once

#include <algorithm>
#include <cmath>

#include "calc/straling.h"
#include "calc/vlakkern.h"
#include "model/intersect.h"
#include "model/visitorder.h"

namespace qv::vlamdikte {

// The sight line of one sample: from the observation point p to the sample point P of the facet being integrated.
struct Zichtlijn {
    TVectorj p;
    TVectorj P;
    TVectorj d; // P - p
    double d2;  // |d|^2
    double g;   // P's place along its strip (0..1)
};

// The crossing of the sight line with prepared facet f, whose window on the strip is open at the sample.
bool KruistInVenster(const StralingsContext& ctx, const Tvlamvlakken& vlakken, int f, const Zichtlijn& z, double& u);

// Whether the sight line crosses facet f of the opening inside it, and u of the crossing (prepared, or by the model's
// primitive). Prepared, the window test is inline: most tries of a search end there.
template <bool Voorbereid>
inline bool Kruist(const StralingsContext& ctx, const Tvlamvlakken& vlakken, int f, const Zichtlijn& z, double& u) {
    if constexpr (Voorbereid) {
        const StrookVenster& w = VensterVan(ctx, f);
        // In the sure range (within the open window) the prepared test says the line crosses inside: its u without
        // its checks.
        if (w.Zeker(z.g)) {
            u = ctx.vlakkern[f].hp / (w.N0 + z.g * w.N1) - 1.0;
            return true;
        }
        return w.Open(z.g) && KruistInVenster(ctx, vlakken, f, z, u);
    } else {
        bool parallel = false;
        const TVectorj r = IntersectSegmentVlamvlak(z.p, z.P, vlakken[f], parallel);
        u = r.X;
        return BinnenVlak(vlakken[f].vierkant, r.Y, r.Z);
    }
}

template <bool Voorbereid> inline bool Actief(const StralingsContext& ctx, const Tvlamvlakken& vlakken, int f) {
    return Voorbereid ? ctx.vlakkern[f].active : vlakken[f].active;
}

// Plain flames, facet k >= 1: facets 1 to nr cyclically from vlakcursor, passing over k (which counts as a try);
// u of the first crossing inside a facet, 0 when none. The cursor stays on the facet last tried, so the next
// sight line, which usually crosses the same facet, finds it at the first try.
template <bool Voorbereid>
double VlamDikteGevel(StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int k, int nr) {
    int cursor = ctx.vlakcursor - 1;
    int pogingen = 0;
    double u = 0.0;
    while (pogingen < nr) {
        if (++cursor > nr) cursor = 1;
        ++pogingen;
        if (cursor == k) {
            if (++cursor > nr) cursor = 1;
            ++pogingen;
        }
        if (Kruist<Voorbereid>(ctx, vlakken, cursor, z, u)) break;
        u = 0.0;
    }
    ctx.vlakcursor = cursor;
    return u;
}

// Plain flames, facet 0 (the opening seen through the whole flame): facets 2 to nr in order; the distance between
// the first two crossings inside a facet, 0 with fewer than two.
// Prepared, only the facets whose window is open somewhere on the strip are tried (the others surely miss).
template <bool Voorbereid>
double VlamDikteOpening(const StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int nr) {
    double u1 = 0.0;
    bool eerste = false;
    if constexpr (Voorbereid) {
        if (ctx.strookvlakkenstrook != ctx.strook) {
            ctx.nrstrookvlakken = 0;
            for (int f = 2; f <= nr; ++f)
                if (!VensterVan(ctx, f).Dicht()) ctx.strookvlakken[ctx.nrstrookvlakken++] = f;
            ctx.strookvlakkenstrook = ctx.strook;
        }
        for (int i = 0; i < ctx.nrstrookvlakken; ++i) {
            double u = 0.0;
            if (!Kruist<Voorbereid>(ctx, vlakken, ctx.strookvlakken[i], z, u)) continue;
            if (eerste) return std::abs(u1 - u);
            u1 = u;
            eerste = true;
        }
    } else {
        for (int f = 2; f <= nr; ++f) {
            double u = 0.0;
            if (!Kruist<Voorbereid>(ctx, vlakken, f, z, u)) continue;
            if (eerste) return std::abs(u1 - u);
            u1 = u;
            eerste = true;
        }
    }
    return 0.0;
}

// Balcony flames (table balkonvolgorde, positions 1 to 25) and overhang flames of the rules before 2020 (table
// overstekvolgorde, positions 1 to 21), facet k >= 1: the facets of row k in order, passing over k and inactive
// facets; u of the first crossing inside a facet behind the sample (any crossing for facet 1).
template <bool Voorbereid>
double VlamDikteVolgorde(const StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int k,
                         const TVisitOrderTable& tabel, int posities) {
    if (k < 1 || k > 25) return 0.0;
    for (int positie = 1; positie <= posities; ++positie) {
        const int f = tabel[k][positie];
        if (f == k || f < 1 || f > 100 || !Actief<Voorbereid>(ctx, vlakken, f)) continue;
        double u = 0.0;
        if (Kruist<Voorbereid>(ctx, vlakken, f, z, u) && (u > 0.0 || k == 1)) return u;
    }
    return 0.0;
}

template <bool Voorbereid>
double VlamDikteBalkon(const StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int k) {
    return VlamDikteVolgorde<Voorbereid>(ctx, vlakken, z, k, balkonvolgorde, 25);
}

template <bool Voorbereid>
double VlamDikteOverstek(const StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int k) {
    return VlamDikteVolgorde<Voorbereid>(ctx, vlakken, z, k, overstekvolgorde, 21);
}

// Overhang flames of the 2020 rules, facet k >= 1: row k of overstekvolgorde at positions 1, 2, 3, then ctx.pos
// (where the previous sample of the strip stopped), then 4 to 21, passing over k and inactive facets. Crossings
// inside a facet behind the sample (any for facets 0 and 1) raise the result to the largest |u|; the search goes on
// past facets 9, 10 and 11 (the overhang slab within the flame) and stops at any other, leaving pos there.
template <bool Voorbereid>
double VlamDikteOverstek2020(StralingsContext& ctx, const Tvlamvlakken& vlakken, const Zichtlijn& z, int k) {
    if (k < 1 || k > 25) return 0.0;
    if (ctx.pos < 4 || ctx.pos > 21) ctx.pos = 4;
    double dikte = 0.0;
    for (int poging = 1; poging <= 22; ++poging) {
        const int positie = poging <= 3 ? poging : (poging == 4 ? ctx.pos : poging - 1);
        const int f = overstekvolgorde[k][positie];
        if (f == k || f < 1 || f > 100 || !Actief<Voorbereid>(ctx, vlakken, f)) continue;
        double u = 0.0;
        if (!Kruist<Voorbereid>(ctx, vlakken, f, z, u) || !(u > 0.0 || k == 1 || k == 0)) continue;
        dikte = std::max(dikte, std::abs(u));
        if (f == 9 || f == 10 || f == 11) continue;
        ctx.pos = positie;
        return dikte;
    }
    ctx.pos = 21;
    return dikte;
}

} // namespace qv::vlamdikte
