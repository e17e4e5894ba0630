// Vides, patios and roof-opening rooms of a compartment: linking them to the compartment that holds them and
// checking that they lie inside it, do not overlap, have closed and correctly turned facade rings, and that vides
// stay within the storeys of a two- or three-storey compartment.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace qv {

// Rebuilds the vides and wintertuinen (patios) lists of compartment b (whose naam is naam) and checks orientation,
// kind, height range and patio overlaps; a patio or vide whose ring does not close is left out and its ring reported
// as the geometry build reports an open ring. The storeys of a "2/3" compartment are read before (LeesSamenstelling).
void CheckVidesEnPatios(const std::string& naam, int b);
// The same with the rooms that may be its vides or patios given: VidesEnPatiosVanModel() of the model as it stands.
void CheckVidesEnPatios(const std::string& naam, int b, std::span<const int> videsEnPatios);
// The rooms whose kind is "vide", "patio" or "vide patio", ascending: the only rooms CheckVidesEnPatios can link.
std::vector<int> VidesEnPatiosVanModel();
// The first patio or void whose name stands under compartment b's name or its main name ("KANT#P1" under "KANT")
// and whose facade ring does not close; 0 when none. Such a ring has no outline, and the fire of b has no fire.
int OpenRingVanVideOfPatio(int b);
// Compartment b has no fire: its ring does not close, the ring of one of its patios or voids does not close, or its
// ring holds a facade with an opening turned against it (whose flames would come out on the inside).
bool RuimteZonderBrand(int b);
// Patio p lies wholly inside compartment b's inner outline; a patio partly outside is reported.
bool PatioBinnenRuimte(int p, int b);
// Every patio whose name puts it in compartment b's main compartment ("KANT#P1" in "KANT") lies at least partly
// inside that compartment or one of its "#" sub-compartments; one wholly outside them all is reported.
void CheckPatiosBuitenRuimte(int b);
// The facade rings of b's patios and vides close, and no patio facade is turned (error table only).
void CheckVidePatioGevels(int b);
// No patio of the burning compartment naam overlaps one of its roof-opening rooms that carry the roof.
void CheckPatioOverlap(const std::string& naam);
// Room r (vide, patio or roof opening) lies wholly within compartment a's floor.
void CheckBinnenBrandruimte(int a, int r);
// Room b does not overlap room a (reported for a vide or roof-opening room b).
void CheckOverlapRuimten(int a, int b);
// Gives every storey of compartment b the vide list of b.
void KopieerVidesInCombiBranden(int b);

} // namespace qv
