// Flame distance check: every flaming window of a burning compartment gets a box of free space in front of it, as
// deep as its flames may reach, and every other facade that enters that box is reported as standing too close.
#pragma once

#include "forms/vectorj.h"

namespace qv {

// Reports every facade that enters the box in front of a flaming wall opening of the compartment (1-based):
// ernstwaarschuwing and ernstbuitennorm and an error table entry per opening and facade. Nothing while ernstfout
// is set.
void CheckVlamAfstandGevels(int brandruimte);

// The test of one pair of that check: the box of the opening, as deep as the compartment's kind and the edition
// make it, reaches the facade, which is not the opening's own. False for an index outside its table.
bool VlamBoxRaaktGevel(int opening, int brandruimte, int gevel);

// The box in front of the upright rectangle LO, RO, RB, LB (bottom-left, bottom-right, top-right, top-left; normaal
// points out), raised at its top by vlamhoogte and reaching diepte beyond 1 cm in front of it, 1 mm narrower on
// each side, reaches the facade a, b (bottom) c, d (top, c above a). A facade or rectangle without height (1 mm
// or less) is never reached.
bool VlamRaaktGevel(TVectorj LO, TVectorj RO, TVectorj RB, TVectorj LB, const TVectorj& normaal, TVectorj a, TVectorj b,
                    TVectorj c, TVectorj d, double diepte, double vlamhoogte);

} // namespace qv
