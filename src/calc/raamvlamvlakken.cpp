// Facet layout of a window-type flame: the opening below and above the neutral plane, the facade strip above it,
// the top, front and sloping faces and both sides.
#include "calc/raamvlamvlakken.h"

#include "calc/vlamhulp.h"
#include "model/vectors.h"

namespace qv {

namespace {

struct Vlak {
    int a, b, c;
};

constexpr Vlak vlakken[15] = {
    {1, 10, 2},   // the opening below the neutral plane
    {2, 11, 3},   // the opening above the neutral plane
    {12, 3, 13},  // facade strip above the opening, up to the flame top
    {5, 14, 4},   // top face
    {6, 15, 5},   // vertical front face
    {7, 16, 6},   // upper sloping front face
    {2, 11, 7},   // lower sloping front face
    {3, 6, 4},    // left side of the upper part
    {9, 7, 8},    // left side, middle part
    {8, 3, 9},    // left side against the facade (triangle)
    {2, 7, 9},    // left side, lower part (triangle)
    {15, 12, 14}, // right side of the upper part
    {17, 15, 18}, // right side, middle part
    {12, 17, 18}, // right side against the facade (triangle)
    {11, 18, 16}, // right side, lower part (triangle)
};

} // namespace

void VulRaamvlamvlakken(TOpening& o, double Topening) {
    for (int k = 0; k <= 14; ++k) {
        const Vlak& v = vlakken[k];
        const bool opening = k <= 1;
        TVlamvlak& f = o.Vlamvlakken[k];
        ZetVlak(f, o.hoekpunten[v.a].punt, o.hoekpunten[v.b].punt, o.hoekpunten[v.c].punt,
                opening ? Topening : o.hoekpunten[v.a].temp, opening ? Topening : o.hoekpunten[v.c].temp);
        f.vierkant = !(k == 9 || k == 10 || k == 13 || k == 14);
        f.active = true;
        f.normaal = PlaneNormal(f.a, f.b, f.c);
    }
}

} // namespace qv
