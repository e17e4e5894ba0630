// The inner walls of the compartments: which compartments burn, the wall section that the inner faces leave of every
// facade of a changed compartment's ring, the facades' cut floor corners, and the check that the inner faces of
// tilted facades do not cross below the ceiling.
#pragma once

namespace qv {

// The compartment's naam is one of actievebranden[1..nractievebranden] (exact).
bool is_actieve_brand(int brandruimte);

// Marks the burning compartments (the active fire, then their winter gardens and combined fires in one pass) and
// computes TWand.cuta..cutd, Tgevel.cuta/cutb and the hidden walls of every changed compartment.
void bereken_binnenwanden();

} // namespace qv
