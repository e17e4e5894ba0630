// What a scenario's fire burns: its compartments (by name, by alias, the storeys of a compartment over storeys, a
// sub-compartment named with "#"), the patios, vides and other "#" rows those use, and the openings that burn with
// them. One answer for the check of the grids' text before the conversion, for the checks of a run and for the
// run itself, so that a fault in anything the run uses refuses the row, whatever road named it.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The main compartment's part of a compartment name: the text before its first "#" (the whole name without one).
std::string Hoofdnaam(const std::string& naam);

// Compartment `naam` burns the openings linked to compartment `openingruimte` (an opening's "brandruimte" cell):
// openings are linked to main compartments, and burn in the main compartment and in each of its "#"
// sub-compartments. Names compare ignoring the case of a to z.
bool RuimteBrandtOpeningenVan(const std::string& naam, const std::string& openingruimte);

// The row named `sub` is a "#" row (patio, vide or other sub-compartment) under the main compartment of `naam`, and
// so one the fire of compartment `naam` looks at: "A#V1" for "A" and for "A#B", not for "AB". True for naam itself
// when that is a "#" name.
bool IsSubruimteVan(const std::string& sub, const std::string& naam);

// A compartment row as the question reads it.
struct TRuimteNamen {
    std::string naam;
    std::string alias;              // empty: none
    std::vector<std::string> lagen; // the storeys of a compartment over storeys as its composition names them
};

// What a fire burns, as positions in the rows it was asked of.
struct TBrandomvang {
    // Every row named as the fire or with it as its alias, and the storeys of those over storeys (a storey is the
    // first row whose name or alias it is); each once, in the order found.
    std::vector<int> ruimten;
    // The "#" rows under the main compartment of a row in ruimten that are not in ruimten themselves (its patios,
    // vides and other sub-compartments: their kind decides the fire's area), in row order.
    std::vector<int> subruimten;
    // The compartment names whose openings burn: the main compartments of ruimten, and each storey as its
    // composition names it.
    std::vector<std::string> opening_ruimten;

    // The openings linked to compartment `openingruimte` burn in this fire.
    bool BrandtOpeningenVan(const std::string& openingruimte) const;
};

// What the fire named `brand` burns among the rows (positions 0 .. size - 1). An empty name burns nothing.
TBrandomvang BrandomvangVan(const std::vector<TRuimteNamen>& rijen, const std::string& brand);

// The same over the compartment table as it stands (positions are table indices, from 1): the name, the alias and,
// for a compartment of kind "brandruimte(2/3laags)", the storeys of its composition.
TBrandomvang BrandomvangVanModel(const std::string& brand);

// The opening named `opening`, linked to compartment `openingruimte`, is one a scenario uses: the opening it
// observes (`waarneming`) or one its fire burns.
bool ScenarioGebruiktOpening(const TBrandomvang& brand, const std::string& waarneming, const std::string& opening,
                             const std::string& openingruimte);

} // namespace qv
