// Building blocks shared by the flame builders: corner points with their temperatures, facets spanned by three
// corners, the flags every flame sets on its facets, points in an opening's own frame, and the input errors of a
// flame that cannot be built.
#pragma once

#include <string>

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

// Switches off the active facets 0..nrvlamvlak that enclose no area (below `geenvlakoppervlak`): they have no
// normal and radiate nothing.
void ZetLegeVlakkenUit(TOpening& opening);

// A facet smaller than this counts as no facet (m2).
inline constexpr double geenvlakoppervlak = 1e-9;

// The opening keeps no radiating flame: nrvlamvlak := laatste and facets 0..laatste inactive (a facet table never
// written stays empty).
void GeenVlam(TOpening& opening, int laatste);

// Reports tekst as an input error of the opening's flame for compartment brandruimte: sets ernstfout and lists it
// with the opening and the compartment.
void MeldVlamfout(const std::string& tekst, const TOpening& opening, int brandruimte);

// True when the opening has a positive, finite width and height to build a flame on. Otherwise the opening does not
// flame (a width or height of 0 is valid input): facets 0..laatste become inactive, its corner points stay as they
// are, nothing is reported, and the result is false.
bool OpeningHeeftAfmetingen(TOpening& opening, int brandruimte, int laatste);

} // namespace qv
