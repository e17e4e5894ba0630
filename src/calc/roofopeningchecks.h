// Checks of roof openings and of flames that end up under another compartment: roof openings name an existing
// room and their rooms do not overlap, timber storage needs a roof opening over the whole stack, and neither the
// pushed-out top of a wall opening's flame nor the top of a roof-opening flame may lie under another compartment.
#pragma once

#include <string>

namespace qv {

// Every roof opening names an existing room in its facade column (else ernstfout, the opening is marked changed and
// invoergewijzigd is set); every pair of "dakopening" rooms is checked for overlap.
void CheckDakopeningen();

// Under rules containing "INFO" or "6058", compartment brandruimte needs a burning roof opening over all its
// facades (and not a semi-open one while semi-openings count as closed). Does nothing for index 0.
void CheckDakopening6058(int brandruimte);

// The flame top of every burning wall opening of the fire naam (or of its storeys), pushed out past its balcony or
// overhang, must not lie under another compartment whose floor lies above the fire compartment's floor, unless it
// lies in a winter garden of that compartment.
void CheckOpeningOnderBrandruimte(const std::string& naam);

// The flame top of every roof opening with an outline must not lie under another compartment whose floor lies
// above the roof opening's compartment's floor. naam only names the compartment the findings are recorded with.
void CheckDakopeningOnderBrandruimte(const std::string& naam);

// The corner points of the flame of `opening` tested by CheckOpeningOnderBrandruimte, right and left: the top of a
// window-type flame against the facade while balcony and overhang together are under 0.2 m, else the top of the
// tail of the balcony or overhang flame at its face nearest the facade. The flame kind follows the flame builders
// chosen for the rules in force.
void OnderBrandruimteTestpunten(int opening, int& rechts, int& links);

} // namespace qv
