// Placing points given in a facade's or an opening's own axes into model coordinates, and the resets of the flow
// results and burning marks of all openings before a fire is calculated.
#pragma once

#include "forms/vectorj.h"
#include "model/declaratie_type.h"

namespace qv {

// punt := oorsprong + langs * u + omhoog * v + uit * n for facade gevel: u the unit vector along its bottom edge
// (a to b), v the unit vector of normaal x (b - a), n its normaal as stored. A bottom edge of zero length gives
// zero u and v. An index outside the facade table leaves punt at oorsprong.
void GevelNaarWereld(const TVectorj& oorsprong, int gevel, TVectorj& punt, double langs, double omhoog, double uit);

// The same in the axes of opening `opening`: u along LO to RO, v of normaal x (RO - LO), n its normaal.
void OpeningNaarWereld(const TVectorj& oorsprong, int opening, TVectorj& punt, double langs, double omhoog, double uit);

// The same in the axes of the opening record itself.
void OpeningNaarWereld(const TVectorj& oorsprong, const TOpening& opening, TVectorj& punt, double langs, double omhoog,
                       double uit);

// Clears the flow results of every opening: AwH, inuitflow and the wind-driven flows EC2wind and EC2Muitmax.
void WisOpeningDebieten();

// Clears every opening's brandend and flaming marks and flow results, and empties both burning-opening lists. The
// openings then have no flame: their flame facets and corner points are given back (ReleaseFacetStorage).
void WisBrandendeOpeningen();

} // namespace qv
