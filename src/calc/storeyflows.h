// The coupled flow balance of a two- or three-storey compartment: air not burnt in a lower storey rises through the
// vide into the storey above and lifts that storey's neutral plane.
#pragma once

namespace qv {

// Hot-gas density (kg/m3), discharge coefficient of a vide, and gravity times the density difference between cold
// air at 293 K and hot gas at 1200 K (Pa/m).
inline constexpr double dichtheidheet = 353.0 / 1200.0;
inline constexpr double videcoefficient = 0.6;
inline constexpr double drukgradient = 8.933098720136519;

// Pressure difference (Pa) that drives a flow m through a vide of area A; 0 when A <= 1e-12.
double DrukverschilVide(double m, double A);
// A variant of the same; 0 when A <= 1e-12.
double DrukverschilVide2(double m, double A);
// The level z moved by dp / drukgradient towards h; z itself when h = z.
double VerschuifNeutraalVlak(double z, double dp, double h);

// The coupled balance of the "brandruimte(2/3laags)" compartment `index` with two (first) or three storeys: each
// storey's flows and neutral plane, the combined awh, the shares of the flow through the vides (Videperc1,
// Videperc2) and the reports of vides that are too small or missing.
void NeutraalVlak2Laags(int index);
void NeutraalVlak3Laags(int index);

} // namespace qv
