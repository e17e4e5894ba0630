// Checks of the openings of a fire against the limits of the editions before 2016 (slender windows, opening area
// against floor area) and of openings linked to a combined compartment instead of one of its parts.
#pragma once

#include <string>

namespace qv {

// Editions before 2016, compartment not "industrie": burning windows with height/width > 4 and area > 0.5 m2.
void CheckOpeningVerhouding(int brandruimte);

// Editions before 2016 without "LAW", compartment not "industrie": opening area above half the floor area, and a
// floor area from width x depth that differs more than 50% from the area of the facade outline.
void CheckOpeningOppervlak(int brandruimte);

// The compartment that named opening `opening` is linked to when that is a combined compartment named through its
// alias, or a compartment over several storeys named by its own name (names ignore case); 0 otherwise.
int SamengesteldGekoppeld(int opening);
// The error text of opening `opening` linked to such a compartment `brandruimte`.
std::string KoppelingSamengesteldTekst(int opening, int brandruimte);

// Every named opening whose compartment name is the alias of a combined compartment, or the name of a compartment
// over several storeys: listed once, ernstbuitennorm.
void CheckOpeningKoppelingSamengesteld();

} // namespace qv
