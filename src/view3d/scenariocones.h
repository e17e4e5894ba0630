// The observation points of the scenarios in the 3D view: a cone on the point along its normal, a line back to the
// facade and the scenario's name twice (readable from both sides), coloured by the result.
#pragma once

#include "platform/scene/math.h"

namespace qv {

// Cone colours: the result reaches the limit, the cone under the pointer, below the limit.
inline constexpr scene::Color KegelRood{1.0f, 0.1f, 0.0f, 1.0f};
inline constexpr scene::Color KegelGeel{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr scene::Color KegelZwart{0.0f, 0.0f, 0.0f, 1.0f};
// Results from this value on count as reaching the limit of 15 kW/m2 (as shown with one decimal).
inline constexpr double KegelGrens = 15.05;

// Shows or hides every scenario's marker and sets the cone's colour and radius: only scenarios whose opening is
// drawn, of the active fire (all of them with no fire) and, with a fire, calculated with the semi-open setting on
// the screen. Markers of a scenario whose opening no longer exists are hidden.
void kleur_cones();

} // namespace qv
