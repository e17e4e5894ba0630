// Copying the selected facades, displaced or mirrored across a plot boundary, with the compartments on them and
// their openings, as new rows of the input grids; and copying a facade's opening rows onto another facade.
#pragma once

#include <string>

#include "model/declaratie_type.h"

namespace qv {

// Copies every facade of visualform->ListBox2 (copies named base + "_co" + n). Without spiegelen every copy moves
// by verschuiving1 (X and Z in plan, Y onto its level); with spiegelen it is mirrored in the vertical plane
// through corners a + verschuiving1 and b + verschuiving2 of facade referentiegevel. With openingenmee the
// compartments whose ring holds a copied facade and the openings on the copied facades and in the copied
// roof-opening compartments are copied too, their links rewritten to the copies. Writes grid rows only; the caller
// rebuilds the model and stores the undo step. 1 when done; 0, with nothing written, when the selection or the
// reference facade names no facade of the tables.
int GevelsKopieren(const TVectorj& verschuiving1, const TVectorj& verschuiving2, int referentiegevel, bool openingenmee,
                   bool spiegelen);

// Copies the opening rows of facade gevel as new rows "O" + n onto the facade nieuwegevelnaam, their level raised
// by verschuivingomhoog.
void OpeningenKopieren(int gevel, const std::string& nieuwegevelnaam, double verschuivingomhoog);

} // namespace qv
