// Where an opening sits: overlap of openings on a facade or a roof, openings within the wall their facade forms for
// a compartment, and the rules that the edition and the kind of compartment set for every opening.
#pragma once

#include <string>

namespace qv {

class GevelNaamIndex;

// True when some opening of facade gevelnaam and compartment brandruimtenaam (both exact) overlaps the rectangle
// [rechts, rechts + breed] x [omhoog, omhoog + hoogte] in facade coordinates; touching does not overlap.
bool OpeningOverlaptRechthoek(const std::string& gevelnaam, const std::string& brandruimtenaam, double rechts,
                              double omhoog, double breed, double hoogte);

// True when openings a and b (1-based) overlap: two roof openings of one room or with a corner inside the other's
// outline, or two wall openings of one facade whose rectangles overlap. An opening wholly inside a semi-open one
// does not count; it gets AchterSemi instead. False for an index outside the openings table.
bool OpeningenOverlappen(int a, int b);

// Marks every wall opening that lies wholly inside a semi-open opening of its facade (AchterSemi), as the overlap
// check of CheckOpeningen leaves the marks; nothing is reported. The fire model asks for the marks before it reads
// them.
void ZetAchterSemi();

// True when some corner of the wall opening lies in the wall section of every ring position of the compartment that
// its facade holds; always true for a roof opening.
bool OpeningInGevelvlak(int opening, int brandruimte);
// The same with the facade looked up in gevelnamen, for a loop over many openings while the facades stay as they are.
bool OpeningInGevelvlak(int opening, int brandruimte, const GevelNaamIndex& gevelnamen);

// True when some corner of the wall opening lies outside the wall section of a ring position of the compartment
// that its facade holds; false for a roof opening.
bool OpeningBuitenGevelvlak(int opening, int brandruimte);

// The one line of a wall opening of the compartment that lies wholly or partly outside its facade or its
// compartment, whichever check meets it: it names the opening, its facade and the compartment.
std::string OpeningBuitenGevelTekst(int opening, int brandruimte);
// Lists that line (ernstbuitennorm) with the opening, its facade and the compartment.
void MeldOpeningBuitenGevel(int opening, int brandruimte);

// Reports (ernstbuitennorm) every wall opening of the compartment with a corner outside its facade's wall section.
void CheckOpeningenBinnenGevel(int brandruimte);

// The opening rules of the edition and the kind of compartment for the openings of the compartment, then the
// overlap of every pair of openings of the model.
void CheckOpeningen(int brandruimte);

} // namespace qv
