// Read-only look-ups on the model tables shared by the checks and the compartment geometry: positions in a
// compartment's facade ring, openings on a facade, corners of one room inside another, open roof openings.
#pragma once

#include <string>

#include "model/declaratie.h"

namespace qv {

// Ring position after / before pos in a ring of n positions (1-based, wrapping).
inline int RingNext(int pos, int n) {
    return pos >= n ? 1 : pos + 1;
}
inline int RingPrev(int pos, int n) {
    return pos <= 1 ? n : pos - 1;
}

// The compartment brandruimtes[index]; nullptr for an index outside the table.
Tbrandruimte* BrandruimteBijIndex(int index);
// Last compartment index that can be read: nrbrandruimten, never past the table's end.
int LaatsteBrandruimte();

// Facade index at ring position pos of the compartment; 0 for a name without facade, a position outside the
// stored ring or an index outside the facade table.
int RingGevelIndex(const Tbrandruimte& ruimte, int pos);
// The facade at ring position pos; the empty record 0 when RingGevelIndex gives 0.
const Tgevel& RingGevel(const Tbrandruimte& ruimte, int pos);
// The `draai` flag of the wall at ring position pos; false for a wall not stored.
bool RingDraai(const Tbrandruimte& ruimte, int pos);

// The facade's name occurs at least twice (whole names, case-sensitive) in the compartment's facade list.
bool IsDubbeleBlokgevel(int gevel, int brandruimte);
// Facade index before / after the facade at ring position pos; at a facade listed twice the neighbours of its other
// occurrence. 0 for a position outside the ring.
int VorigeBlokgevel(int pos, int brandruimte);
int VolgendeBlokgevel(int pos, int brandruimte);
// The first opening (table order) whose g_name equals gevelnaam exactly; openingnaam gets its name.
bool EersteOpeningVanGevel(const std::string& gevelnaam, std::string& openingnaam);
// The first opening on the facade whose right edge reaches into the band nivo..topnivo (both ends strict).
bool OpeningTussenNivos(const std::string& gevelnaam, int& opening, double nivo, double topnivo);
// No opening names the facade (exact comparison).
bool GevelZonderOpeningen(int gevel);
// A corner of room's inner (binnen) or outer outline lies inside compartment brandruimte's outline; the outline
// test takes the inner outline when modus is set.
bool HoekpuntInRuimte(int ruimte, int brandruimte, bool binnen, bool modus);
// Number of roof openings without a fire-resistant part (brandwerend < 0.001).
int AantalOpenDakopeningen();

} // namespace qv
