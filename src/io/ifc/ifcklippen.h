// The height of an extruded wall body after boolean differences: half spaces, half spaces bounded by a polygon
// (convex or not) and closed bodies of faces taken away from it.
#pragma once

#include "io/ifc/ifcbestand.h"

#include <vector>

namespace qv {

// What a boolean difference takes away from an extruded body, in the body's coordinates (millimetres).
struct IfcKlipDeel {
    bool lichaam = false; // a closed body of faces rather than a half space
    // Half space: the points p with (p - O).n > 0 are taken away; when bounded, only those inside the prism of the
    // polygon (in the plane through PO spanned by PX and PY, along PZ).
    TIFCcoords O, n;
    bool begrensd = false;
    TIFCcoords PO, PX{1, 0, 0, 0}, PY{0, 1, 0, 0}, PZ{0, 0, 1, 0};
    std::vector<TIFCcoords> veelhoek; // in PX, PY
    // Body: its faces, each as its loops of points (outer bound and holes alike).
    std::vector<std::vector<std::vector<TIFCcoords>>> vlakken;
};

// Beyond this many millimetres from the wall's own placement origin (1000 km) a point is no part of a building: a
// clip, profile, curve or position with such a coordinate, or one that is not finite, is not used.
constexpr double IfcMaxMaat = 1e9;
// Whether every coordinate is finite and within IfcMaxMaat.
bool IfcBinnenMaat(const TIFCcoords& c);

// The height of the prism swept by the polygon `onder` along `op`, from its lowest point up to the highest point of
// what remains after every part is taken away: 0 when nothing remains, -1 when the prism is degenerate, a point of
// the prism or of a part lies beyond IfcMaxMaat, or `werk` (counted down by the work done) runs out first. `opstap`,
// when given, gets how far the lowest point that remains lies above the prism's lowest point (0 when the parts take
// nothing from below, or the height is not known).
double IfcGeklipteHoogte(const std::vector<TIFCcoords>& onder, const TIFCcoords& op,
                         const std::vector<IfcKlipDeel>& delen, long long& werk, double* opstap = nullptr);

} // namespace qv
