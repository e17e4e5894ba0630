// Copying the selected facades, displaced or mirrored across a plot boundary, with the compartments on them and
// their openings, as new rows of the input grids; and copying a facade's opening rows onto another facade.
#pragma once

#include <string>
#include <vector>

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

// The compartments whose ring lists one of the facades gevelindices (a to z in any case), each once: in the order of
// the facades, per facade in table order. With heel only those whose ring lists nothing but those facades.
std::vector<int> RuimtenOpGevels(const std::vector<int>& gevelindices, bool heel);

// The compartments that go up with the facades gevelindices when these all rise by the same height: those whose
// ring lists nothing but them, and the compartments of storeys (column 10) whose storeys all go up.
std::vector<int> RuimtenMetGevelsOmhoog(const std::vector<int>& gevelindices);

// Raises the level (column 6) of every compartment of RuimtenMetGevelsOmhoog by omhoog, from its level in the model,
// so that a compartment keeps standing on its facades when they all move up or down together.
void RuimtenMeeOmhoog(const std::vector<int>& gevelindices, double omhoog);

// Copies the opening rows of facade gevel as new rows "O" + n onto the facade nieuwegevelnaam, their level raised
// by verschuivingomhoog.
void OpeningenKopieren(int gevel, const std::string& nieuwegevelnaam, double verschuivingomhoog);

} // namespace qv
