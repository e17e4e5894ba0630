// Small services on the model tables used throughout the program: facade look-up by name, composition texts,
// ring positions and the reset of single-sided openings.
#pragma once

#include <string>

namespace qv {

// The first facade 1..nrgevels whose name equals naam, letters a to z compared without case; 0 when none.
int ZoekGevel(const std::string& naam);

// Every blank removed from the composition text, then every "+" written as " + ".
void SamenstellingOpmaken(const std::string& tekst, std::string& uit);

// Sorts the storeys CombiBranden[1..nrCombiBranden] of the compartment by floor level (lowest first, equal levels
// keep their order) and rewrites its samenstelling as " A + B + C ".
void StelSamenstellingIn(int brandruimte);

// Position 1..nrblokgevels of the first occurrence of facade index gevel in the compartment's ring; 0 when absent.
int PositieBlokgevel(int brandruimte, int gevel);

// Gives the single-sided openings of the compartment naam (cut before "#") back their real corners and size, and
// takes off their fire-resistant band once.
void ResetSingleSidedOpenings(const std::string& naam);

// The first scenario 1..nrscenarios whose gridindex equals row; 0 when none.
int ScenarioOfGridRow(int row);

} // namespace qv
