// The facade editor's operations as the Ok click runs them: the table that dispatches an operation text to its
// function (the inputs of a click are in gevelops.h), and the next free derived facade name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "input/gevelops.h"

namespace qv {

// An operation: reads the click's inputs (GevelKlik, gevelops.h), writes grid text and returns true when it
// completed, false when it refused (its message shown).
using GevelBewerkingFunctie = std::function<bool(GevelKlik&)>;

struct GevelBewerkingRegel {
    std::string tekst;      // the operation text
    bool bevat = false;     // matched when the operation text contains `tekst` (else: equal, case-sensitive)
    bool heeftgevel = true; // needs a facade: refused with no (valid) selection before it writes
    GevelBewerkingFunctie functie;
};

// The dispatch table in the fixed test order of the Ok click; the first matching row runs. A text that matches no
// row runs nothing. New operations add their row to the table in gevelbewerking.cpp.
std::vector<GevelBewerkingRegel>& GevelBewerkingen();
// Adds or replaces the row of `tekst`: a new text is placed at its position in the fixed order (texts outside the
// order go last).
void RegistreerGevelBewerking(const std::string& tekst, bool bevat, bool heeftgevel, GevelBewerkingFunctie functie);
// The row that the operation text selects, nullptr when none.
const GevelBewerkingRegel* ZoekGevelBewerking(const std::string& bewerking);

// The next free name derived from `naam`: the text up to its last "_" (or the text and "_") followed by a counter
// from 1, counted on while `bestaat` finds the candidate.
std::string VolgendeVrijeNaam(const std::string& naam, const std::function<bool(const std::string&)>& bestaat);

} // namespace qv
