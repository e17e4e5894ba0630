// Checks of the openings of a fire against the limits of the editions before 2016 (slender windows, opening area
// against floor area) and of openings linked to a combined compartment instead of one of its parts.
#pragma once

namespace qv {

// Editions before 2016, compartment not "industrie": burning windows with height/width > 4 and area > 0.5 m2.
void CheckOpeningVerhouding(int brandruimte);

// Editions before 2016 without "LAW", compartment not "industrie": opening area above half the floor area, and a
// floor area from width x depth that differs more than 50% from the area of the facade outline.
void CheckOpeningOppervlak(int brandruimte);

// Every named opening whose compartment name is the alias of a combined compartment: ernstbuitennorm.
void CheckOpeningKoppelingSamengesteld();

} // namespace qv
