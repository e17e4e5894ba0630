// Building blocks shared by the flame builders: corner points with their temperatures, facets spanned by three
// corners, the flags every flame sets on its facets, and points in an opening's own frame.
#pragma once

#include "calc/vlamhulp.h"
#include "model/declaratie_type.h"

namespace qv {

// Corner point k of the opening's list: position and temperature.
void ZetHoekpunt(TOpening& opening, int k, const TVectorj& punt, double temp);

// Flame facet `vlak` spans the corners of h; atemp and ctemp take the temperatures of corners a and c.
void ZetVlak(TOpening& opening, int vlak, const TVlakHoeken& h);

// Flame facets 0..nrvlamvlak become active parallelograms with the unit normal of their corners.
void ZetVlakkenActief(TOpening& opening);

// origin + langs * u + omhoog * v + uit * n in the opening's frame (u along LO to RO, n its normaal), through the
// opening table entry Oindex as the flame rules place it; when Oindex names no opening of the model, in the frame
// of the record itself.
TVectorj InOpeningsvlak(const TOpening& opening, const TVectorj& oorsprong, double langs, double omhoog, double uit);

} // namespace qv
