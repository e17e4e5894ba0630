// Small services on the model tables used throughout the program: facade look-up by name, composition texts,
// ring positions and the reset of single-sided openings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The first facade 1..nrgevels whose name equals naam, letters a to z compared without case; 0 when none.
int ZoekGevel(const std::string& naam);

// ZoekGevel's answers over the facade table as it stood when the index was made, for a step that looks up many
// names while the facades stay as they are. Rebuild it after facades are added, removed, moved or renamed.
class GevelNaamIndex {
public:
    GevelNaamIndex();
    // What ZoekGevel(naam) answers, as long as the facade table is unchanged.
    int Zoek(const std::string& naam) const;

private:
    std::vector<int> slots_; // facade index, 0 for a free slot; open addressing
    size_t mask_ = 0;
};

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
