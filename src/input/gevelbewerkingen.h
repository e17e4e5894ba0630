// The facade editor's operations as the Ok click runs them: the inputs of one click, the table that dispatches an
// operation text to its function, and the next free derived facade name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

// The inputs of one Ok click of the facade editor, read at its start, and what the operation reports back.
struct GevelKlik {
    std::string bewerking;          // the operation text
    double waarde[6] = {};          // values 1 .. 5 (index 0 unused)
    std::vector<int> selectie;      // facade indices of the 3D window's selection, in list order
    int eerstegevel = 0;            // the facade of the first selection item (0: none)
    int eersterij = 0;              // its grid row (0: none)
    bool aansluitingen = false;     // keep joins with the neighbours of a moved facade
    bool openingenvast = false;     // openings keep their place in plan when a facade end moves
    bool nieuwebrandruimte = false; // "Koppelen" makes a new compartment or sub-compartment
    bool openingenmee = false;      // copy openings and compartments along
    // Set by the operation: what it changed ("gevel", "opening", "gevel+brand+opening", ...); empty: nothing.
    std::string wijziging;
    // Set by an operation that closes the editor even when it refuses.
    bool altijdsluiten = false;
};

// An operation: true when it completed, false when it refused (its message shown).
using GevelBewerking = std::function<bool(GevelKlik&)>;

struct GevelBewerkingRegel {
    std::string tekst;      // the operation text
    bool bevat = false;     // matched when the operation text contains `tekst` (else: equal, case-sensitive)
    bool heeftgevel = true; // needs a facade: refused with no (valid) selection before it writes
    GevelBewerking functie;
};

// The dispatch table in the fixed test order of the Ok click; the first matching row runs. A text that matches no
// row runs nothing. New operations add their row to the table in gevelbewerking.cpp.
std::vector<GevelBewerkingRegel>& GevelBewerkingen();
// Adds or replaces the row of `tekst`: a new text is placed at its position in the fixed order (texts outside the
// order go last).
void RegistreerGevelBewerking(const std::string& tekst, bool bevat, bool heeftgevel, GevelBewerking functie);
// The row that the operation text selects, nullptr when none.
const GevelBewerkingRegel* ZoekGevelBewerking(const std::string& bewerking);

// The next free name derived from `naam`: the text up to its last "_" (or the text and "_") followed by a counter
// from 1, counted on while `bestaat` finds the candidate.
std::string VolgendeVrijeNaam(const std::string& naam, const std::function<bool(const std::string&)>& bestaat);

} // namespace qv
