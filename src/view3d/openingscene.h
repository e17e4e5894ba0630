// Openings in the 3D view: window panes (roof openings as the triangles of their outline), names, the construction
// facets of balconies, overhangs and dormers, the flame facets of burning openings, and outlines.
#pragma once

namespace qv {

// The openings step of the 3D update: redraws every changed opening and then sets the visibility of its objects.
void TekenOpeningen();
// The steps of TekenOpeningen, in the order it runs them (the panes mark openings on hidden facades hidden, which
// the later steps read).
void TekenRaamvlakken();
void TekenOpeningNamen();
void TekenConstructievlakken();
void TekenVlamvlakken();
void TekenOpeningOmlijningen();

// Flame heights below this draw no flame facets 2 to 25 (a flame of practically no height).
inline constexpr double MinimaleVlamhoogte = 0.01001;

} // namespace qv
