// The horizontal polygons of a compartment (floor, ceiling, low ceiling, roof) from its facade ring, and the
// joining of winter gardens and vides into such a polygon as holes reached through narrow two-way bridges.
#pragma once

#include <string>

namespace qv {

// Builds the polygon of kind soort ("vloer", "plafond", "laagplafond" or "dak"; any other text is taken as
// "vloer") into tesspunten[1..n] and the compartment's Posarr; sets bnormaal and dubbel of the ring's facades.
// verschuifA/verschuifB move the first/second facade plane of each corner inwards by its wall thickness. A ring
// that does not close (RingSluit) gives no polygon: PosarrNr 0, with the corners still in Posarr and tesspunten.
void MaakVlakPolygoon(int brandruimte, bool verschuifA, bool verschuifB, const std::string& soort);
// Joins the winter gardens of brandruimte, and the vides of andere (0: none) that reach the level, into its
// Posarr as holes; each hole is walked against the outline's turning direction, whichever way its ring runs, and
// no bridge crosses any of these holes, an earlier bridge or itself. The result, at floor (vloer) or ceiling
// height, also goes to tesspunten.
void MaakPolygoonMetGaten(int brandruimte, int andere, bool vloer);
// The first pair (i on the compartment's outline, k on the hole's) whose bridge is free.
bool ZoekBrug(int brandruimte, int gat, int& i, int& k);
// The bridge from outline point i to hole point k, and the two edges it would insert (each moved 1 mm at one end),
// touch no edge of the outline, of a winter garden or of the hole itself other than the edges that end at its own
// two points, and not each other.
bool BrugIsVrij(int brandruimte, int gat, int i, int k);

} // namespace qv
