// Rules of the standard edition named by a scenario's edition text: the calculation switches in `rekenopties` and
// the model limits that the checks and the fire model compare against.
#pragma once

#include <string>

namespace qv {

// Makes the rules named by the text current (`rekenopties`) and then sets the limits (SetNormConstants).
// A rule set is recognised by a case-sensitive "contains" test; the first matching word decides.
void SelectNormVersion(const std::string& versionText, bool semidicht);

// Sets the edition-dependent limits; every matching word assigns its values, a later one overriding an earlier.
void SetNormConstants(const std::string& versionText);

// An edition text in today's form, as the project file's reader reads a scenario's edition: a year of the earlier
// editions without its standard gets "6068_" before it, "6068" without "NEN" becomes "NEN6068" (the file writes
// "NEN6068" as "6068"), and "industry" becomes "industrie". Typed into the scenario grid the text means the same.
std::string EditieInHuidigeVorm(std::string tekst);

// Whether a scenario's edition, in upper case and today's form, names exactly one edition once "SEMI" is left out.
// A text that holds two editions is none: the rules and the limits would come from different editions.
bool IsEditie(const std::string& versie);

} // namespace qv
