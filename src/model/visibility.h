// Visibility filter of the 3D view: which facades, compartments and openings are drawn, and the band of levels in
// which each drawn facade is shown. Runs as two steps of the grid conversion.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The block and level words of the 3D window's filter fields, as one conversion uses them.
struct TZichtFilter {
    std::vector<std::string> blokken; // block words; empty: every block
    std::vector<double> nivos;        // levels (m); empty: every level
    bool leeg = true;                 // both fields empty (after trimming)
};

// Splits the two filter texts into their words (through the shared buffers `woorden` and `woorden2`). A level
// word that is not a number drops the level filter for this conversion; with `melden` it is reported
// (`ernstbuitennorm`, error list and error table) instead of ending the conversion.
TZichtFilter ParseZichtFilter(const std::string& blokken, const std::string& nivos, bool melden);

// The same on the 3D window's fields `Enkel_blok` and `edit_zichthoogte` (empty when the window does not exist).
TZichtFilter LeesZichtFilter(bool melden);

// Facade step, after the facade rows: `schilderen` of every facade. Compartments are those of the previous
// conversion (the compartment rows come later).
void ZichtFilterGevels(const TZichtFilter& filter);

// Compartment and opening step, then the level band of every drawn facade; after the link pass.
void ZichtFilterRuimtesEnOpeningen(const TZichtFilter& filter);

} // namespace qv
