// State of the 3D view shared by its rebuild, drawing, activation and camera code: the fire shown at the last
// update, the pending redraw, the start of the last update and the copies of display options the update takes.
#pragma once

#include <string>

namespace qv {

// Text of the fire combo's selected item at the last update ("geblust": no fire).
extern std::string brandcombotekst;
// A redraw is pending: set by the update, cleared by the first render after it.
extern bool opnieuwtekenen;
// Start of the last update (application clock, milliseconds).
extern long long tijdmeting;
// Facade names are drawn (copy of tekenopties.gevelnamen at the update).
extern bool gevelnamenzichtbaar;
// Copies of the two filter fields for the click selection.
extern std::string gekozennaam;
extern std::string gekozennaam2;

// The camera was on the front (normal) side of the facade under the pointer at the last pointer move.
extern bool voorkantzichtbaar;

// The fire shown is not "geblust".
bool BrandActief();
// The text of the selected item of the 3D window's fire combo; empty when nothing is selected.
std::string GekozenBrandTekst();

} // namespace qv
