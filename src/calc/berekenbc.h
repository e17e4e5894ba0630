// The calculation model of one fire: the checks and fire chain of the compartments that burn together
// (BerekenBc), and the driver that prepares the links, outlines and geometry first and handles two- and
// three-storey compartments storey by storey (CheckEnBereken).
#pragma once

#include <string>

namespace qv {

// Checks and fire chain of the fire naam (a compartment, an alias group or one storey): effective depth and flows,
// the distances of extinguished compartments, the fire model and flames, the checks that need them and, unless
// verdieping (a call for one storey of a two- or three-storey compartment), the required flame distance Allnodig
// of every burning opening. versie and semidicht are carried along; the rules in force are those of rekenopties.
void BerekenBc(const std::string& naam, const std::string& versie, bool semidicht, bool verdieping);

// Prepares and calculates the fire naam: clears flows and burning marks, fills the active-fire list, checks that
// the compartment may be calculated with the rules versie, rebuilds links, outline and geometry of every changed
// compartment, runs the vide, patio and inner-compartment stage, and calculates the fire (a two- or three-storey
// compartment storey by storey, then combined). Findings set the severity flags.
void CheckEnBereken(const std::string& naam, const std::string& versie, bool semidicht);

// The composite figures of two- or three-storey compartment b from its storeys: the sums of the areas and window
// figures, the perimeter of the first storey and the area-weighted effective depth scaled by
// sqrt(sum of areas / largest area).
void CombineerVerdiepingen(int b);

} // namespace qv
