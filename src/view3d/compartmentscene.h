// Compartments in the 3D scene: the walls along a compartment's facade ring (wall and top faces, outline, cut line
// and storey line per wall) and its floor and roof.
#pragma once

namespace qv {

// Draws the walls of a changed, shown compartment (1-based), then recolours the walls of all compartments.
void tekenwanden(int brandruimte);
// Draws the floor (vloer) or the roof of the compartment; actief: the compartment of the chosen fire when the
// compartment is a storey of that burning combined compartment, else 0.
void tekendakvloer(int brandruimte, int actief, bool vloer);

} // namespace qv
