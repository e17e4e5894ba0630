// Distance from each flaming wall opening of a fire to the nearest other flaming wall opening of that fire, read by
// the flame models of the editions before 2020 (neighbouring flames merge).
#pragma once

#include <string>

namespace qv {

// Writes Di (m) of every flaming wall opening of the fire naam: 9999 when no other such opening lies on the same
// facade or on a facade facing the same way (within 0.1 rad in the plan). naam is a compartment name or members
// joined by " + "; an opening takes part when its b_name equals the main compartment (the part before "#") of a
// member, letters a to z without case. Nothing happens from the 2020 rules on or for the fire "geblust".
void BerekenAfstandGeblust(const std::string& naam);

} // namespace qv
