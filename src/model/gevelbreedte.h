// The narrowest facade the model accepts, and the one rule by which the checks and the DXF import measure a facade
// against it.
#pragma once

namespace qv {

// The narrowest facade (metres).
constexpr double MinGevelBreedte = 0.01;

// True when a facade `breed` metres wide is at least `min` wide. The width is computed from corners typed to the
// millimetre, so a facade of exactly 10 mm (5.000 to 5.010) comes out a rounding below 0.01; it is compared at a
// micrometre, far below the 0.05 mm by which two millimetre corners closer than 10 mm fall short. NaN is too narrow.
inline bool GevelBreedGenoeg(double breed, double min = MinGevelBreedte) {
    constexpr double marge = 1e-6;
    return breed >= min - marge;
}

} // namespace qv
