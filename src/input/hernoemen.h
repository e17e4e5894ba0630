// Renames of a facade or a compartment, carried into every reference by name (the rename dialog's work).
#pragma once

#include <string>

namespace qv {

// Gives the facade `huidig` the name `nieuw` and rewrites the facade rings of the compartments and the facade names
// of the openings; shows its own refusals. True when the rename was done.
bool RenameGevel(const std::string& huidig, const std::string& nieuw);

// Gives the compartment `huidig` (and its sub-compartments "huidig#...") the name `nieuw`, in the compartments,
// compositions, openings and scenarios; shows its own refusals. True when the rename was done.
bool RenameBrandruimte(const std::string& huidig, const std::string& nieuw);

} // namespace qv
