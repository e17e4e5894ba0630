// Checks of one compartment while its fire is prepared: the storeys of a two- or three-storey compartment, the
// limits of the edition in force, the vertical fit on its facades, and the storeys and alias of combined rooms.
#pragma once

namespace qv {

// Reads the composition of a "brandruimte(2/3laags)" compartment into CombiBranden[1..nrCombiBranden] (only the
// storeys that exist), reports unknown or wrong storeys, more than three, and a storey written as an alias that
// other compartments share too, and sorts the storeys by level.
void LeesSamenstelling(int brandruimte);

// Reads the composition of every "brandruimte(2/3laags)" compartment, as LeesSamenstelling does: a run builds the
// storey lists of the model as it stands before any check reads them.
void LeesSamenstellingen();

// Height, depth, width and WBO requirement against the limits in force, the fit of a multi-storey compartment on
// its bottom and top storeys, and a sub-compartment against its main compartment.
void CheckBrandruimteGrenzen(int brandruimte);

// Every facade of the compartment's facade list must overlap the compartment vertically.
void CheckGevelsHoogte23Laags(int brandruimte);

// Marks the compartments that carry the roof, checks that the storeys of every multi-storey compartment share its
// WBO requirement and reduced-fire setting, and checks every alias against the other compartments (and the alias of
// compartment brandruimte, the fire, against its own name).
void CheckSamengesteldeBrandruimten(int brandruimte);

} // namespace qv
