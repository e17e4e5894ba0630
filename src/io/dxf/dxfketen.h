// The facades of one plan polyline: its corners as written, with pieces shorter than a facade may be joined to the
// next piece (the last piece of an open polyline to the one before), so that the chain stays connected and closed.
#pragma once

#include "io/dxf/dxfgroepen.h"
#include "model/gevelbreedte.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

// The corners a chain keeps, as indices into the points it was made from, in the order of writing: facade k runs
// from corner `hoeken`[k] to `hoeken`[k + 1]; a closed chain's last facade runs from its last corner back to its
// first. Empty when the polyline holds no facade as wide as the minimum.
struct DxfKeten {
    bool gesloten = false;
    std::vector<std::size_t> hoeken;
    std::size_t gevels() const { return hoeken.size() < 2 ? 0 : gesloten ? hoeken.size() : hoeken.size() - 1; }
    // The corners (indices) facade k runs from and to.
    std::pair<std::size_t, std::size_t> gevel(std::size_t k) const {
        return {hoeken[k], hoeken[(k + 1) % hoeken.size()]};
    }
};

// The width of a facade between two written corners (metres), computed as the model computes it from the grid.
double DxfGevelBreedte(const punt& a, const punt& b);

// Chains the points `punten` (metres, as written; a closed polyline's first point not repeated at the end) into
// facades at least `minBreedte` wide, measured as the checks measure a facade (`GevelBreedGenoeg`). Every corner is
// kept where it is, except those that a piece shorter than the minimum drops by joining it to the next piece; each
// dropped corner lies within `minBreedte` of the facade that takes its place. An open chain keeps its ends; a closed
// chain stays closed.
DxfKeten DxfMaakKeten(const std::vector<punt>& punten, bool gesloten, double minBreedte = MinGevelBreedte);

// The distance of `p` from the segment a-b in plan (metres).
double DxfAfstandTotSegment(const punt& p, const punt& a, const punt& b);

} // namespace qv
