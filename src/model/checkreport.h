// How the model checks report a finding: the error list window's line limits, and appending a message to that
// window together with its entry in the error table.
#pragma once

#include <string>
#include <vector>

#include "model/declaratie.h"

namespace qv {

// The error list window takes a model check's message while it holds fewer lines than this.
inline constexpr int modelchecklimiet = 10000;
// The scenario check stops listing earlier.
inline constexpr int scenariochecklimiet = 500;

// When the error list window holds fewer than `limiet` lines: appends tekst to it (unless it lists that line
// already), records it with AddFoutTextOnce and returns true. Otherwise the message is dropped and the result is
// false.
bool MeldTekstOnce(const std::string& tekst, int limiet, int scenario, int opening, int gevel, int brandruimte);

// The same, recorded with AddFoutRecord and both index sets.
bool MeldRecord(const std::string& tekst, int limiet, int scenario, int scenario2, int opening, int opening2, int gevel,
                int gevel2, int brandruimte, int brandruimte2);

// True when index is a live compartment of the model.
inline bool GeldigeBrandruimte(int index) {
    return GeldigeIndex(index, nrbrandruimten, brandruimtes);
}

// True when deel occurs in tekst (case-sensitive).
inline bool BevatTekst(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

// The double-quote character that several messages put around names.
inline const std::string aanhaling = "\"";

// The kind of a two- or three-storey compartment.
inline const std::string soortMeerlaags = "brandruimte(2/3laags)";

} // namespace qv
