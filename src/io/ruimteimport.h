// The compartment-grid import: a ";"-separated text file whose lines give the name, width, depth and composition of
// compartments of the model, written into their rows of the compartment grid.
#pragma once

#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The message of an import file that cannot be opened or read.
inline constexpr const char* RuimteImportFout = "fout (102) opgetreden bij de invoer van het bestand, zie help-bestand";

// One line of the import: fields 1, 3, 4 and 5 of a ";"-separated line.
struct RuimteImportRegel {
    std::string naam;
    std::string breed;
    std::string diep;
    std::string samenstelling;
};

// The lines of an import file after its first line.
std::vector<RuimteImportRegel> LeesRuimteImport(const std::vector<std::string>& regels);

// Writes the import lines into the compartment grid: a line naming a compartment of the model tables (by its name,
// the letters a to z in any case) with a grid row of 1 or more fills that row's "Naam" (with the name as the model
// spells it), "Breed", "Diep" and "Samenstelling"; other lines are passed over. When a cell changes, the grid is first
// made at least 500 rows long. Returns the number of cells that changed.
int ZetRuimteImport(ui::StringGrid& grid, const std::vector<RuimteImportRegel>& import);

} // namespace qv
