// The observation point of a scenario: the point and normal at which the radiation is summed, taken from one of
// the reference points of the scenario's opening (or a steel bar) with its offsets and angle.
#pragma once

#include <string>

#include "forms/vectorj.h"

namespace qv {

struct TOpening;
class OpeningNaamIndex;

// Normal of the observation point of the scenario being calculated (run state of the calculation).
extern thread_local TVectorj& waarneemnormaal;

// Sets the scenario's obs and normaal (and waarneemnormaal) and, for an opening, tegenover. gevonden is true when
// the named opening or steel bar exists or the scenario names no opening; otherwise the point is left as it was.
void BerekenWaarneempunt(int scenario, bool& gevonden);
// The same, with the opening looked up in an index made after the openings were last renamed, added or removed.
void BerekenWaarneempunt(int scenario, bool& gevonden, const OpeningNaamIndex& openingnamen);

// For a scenario at "Tegenover" in front of its opening or flame: the observation distance -terug minus the
// distance the flame needs (Allnodig, at most 5); 0.01 when the rule does not apply.
double TegenoverMarge(int scenario, double terug);

// The point of opening o that position positie ("Linksonder" .. "Rechtsboven", "User", "Tegenover", "Hellend")
// starts from; semidicht for a semi-open opening calculated as semi-closed. False for a name that is no position.
bool PositieReferentiepunt(const std::string& positie, const TOpening& o, bool semidicht, TVectorj& P);

} // namespace qv
