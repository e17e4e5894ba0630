// Underlays in the 3D view: the reference point clicked while one is placed, and the messages of the placement.
#pragma once

#include <string>

#include "forms/vectorj.h"

namespace qv {

inline const std::string MeldingKlikOorsprong =
    "Klik eerst op de oorsprong in de figuur voor de bepaling van de oorspong";
inline const std::string NieuwePlattegrond = "nieuwe plattegrond";
inline const std::string NieuwGevelaanzicht = "nieuw gevelaanzicht";

// A point of the drawing plane clicked while an underlay is placed: stored as the next reference point of the last
// underlay (X and -Z), shown on the palette.
void OnderleggerReferentieKlik(const TVectorj& punt);

// A reference point was clicked for the underlay being placed.
bool OnderleggerPuntGeklikt();

// The sloping-facade warning of an elevation on facade `gevel`.
std::string MeldingHellendeGevel(const std::string& gevel);

} // namespace qv
