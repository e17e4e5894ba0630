// Facet layout of a window-type flame: the opening below and above the neutral plane, the facade strip above it,
// the top, front and sloping faces and both sides.
#include "calc/raamvlamvlakken.h"

#include "calc/vlamhulp.h"
#include "model/vectors.h"

namespace qv {

namespace {

// Point k + 9 is the right-side twin of point k.
constexpr TVlakHoeken vlakken[15] = {
    {1, 10, 2},   // 0: the opening below the neutral plane
    {2, 11, 3},   // 1: the opening above the neutral plane
    {12, 3, 13},  // 2: the facade strip above the opening, up to the flame top
    {5, 14, 4},   // 3: top face
    {6, 15, 5},   // 4: vertical front face
    {7, 16, 6},   // 5: upper sloping front face
    {2, 11, 7},   // 6: lower sloping front face
    {3, 6, 4},    // 7: left side of the upper part
    {9, 7, 8},    // 8: left side, middle part
    {8, 3, 9},    // 9: left side, middle part against the facade (triangle)
    {2, 7, 9},    // 10: left side, lower part (triangle)
    {15, 12, 14}, // 11: right side of the upper part
    {17, 15, 18}, // 12: right side, middle part
    {12, 17, 18}, // 13: right side, middle part against the facade (triangle)
    {11, 18, 16}, // 14: right side, lower part (triangle)
};

} // namespace

void VulRaamvlamvlakken(TOpening& o, double Topening) {
    for (int k = 0; k <= 14; ++k) {
        const TVlakHoeken& h = vlakken[k];
        const bool opening = k <= 1;
        TVlamvlak& f = o.Vlamvlakken[k];
        ZetVlak(f, o, h, opening ? Topening : o.hoekpunten[h.a].temp, opening ? Topening : o.hoekpunten[h.c].temp);
        f.vierkant = !(k == 9 || k == 10 || k == 13 || k == 14);
        f.active = true;
        f.normaal = PlaneNormal(f.a, f.b, f.c);
    }
}

} // namespace qv
