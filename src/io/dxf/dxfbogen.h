// The arcs of a DXF polyline's bulged segments, followed by chords: close enough to the arc for a facade row, or, for
// an opening, with the points where the arc reaches furthest, so that a rectangle around the points covers the arc.
#pragma once

#include "io/dxf/dxfgroepen.h"

#include <vector>

namespace qv {

// A chord of a followed arc spans at most this many degrees.
constexpr double DxfMaxBoogHoek = 15.0;
// An arc is followed by at most this many chords, however large its radius.
constexpr int DxfMaxBoogKoorden = 360;
// A bulge of at most this size is a straight segment.
constexpr double DxfMinBulge = 1e-9;

// A polyline with its arcs followed. The points in world and in the polyline's own coordinates, as in DxfPolylijn;
// `boog`[i] is the number (from 1) of the arc that the segment from point i to the next (from the last point back to
// the first in a closed polyline) follows, 0 for a straight segment.
struct DxfGevolgdeLijn {
    bool gesloten = false;
    bool verticaal = false;
    std::vector<punt> punten;
    std::vector<punt> eigen;
    std::vector<int> boog;
    // The number of arcs followed.
    int bogen = 0;
};

// Follows every arc of `p` with chords that each span at most DxfMaxBoogHoek and lie within `maxAfwijking` of the arc
// (drawing units), no more than DxfMaxBoogKoorden and none shorter than `minKoorde` unless the arc is; straight
// segments keep their points exactly. With `uitersten` the points where the arc reaches furthest in the world's and in
// its own plane's x and y are added among the chords' ends. Throws DxfError (DxfFoutSoort::Bereik) when an arc
// reaches beyond MaxDxfCoordinaat.
DxfGevolgdeLijn DxfVolgBogen(const DxfPolylijn& p, double maxAfwijking, double minKoorde, bool uitersten = false);

} // namespace qv
