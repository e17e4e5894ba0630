// Runs the compartment fire model of a burning compartment and builds the flame of each of its burning openings,
// choosing the flame model per opening by the rules of the edition in force.
#pragma once

#include <string>

#include "model/declaratie_type.h"

namespace qv {

// The flame builders an opening can get.
enum class Vlammodel {
    Gevel2020,    // MaakVlamGevel2020
    Overstek2020, // MaakVlamOverstek2020
    Balkon,       // MaakVlamBalkon
    Overstek,     // MaakVlamOverstek
    Dakopening,   // MaakVlamDakopening (every edition)
    Dakraam,      // MaakVlamDakraam
    Dakkapel,     // MaakVlamDakkapel
    EC2F,         // MaakVlamEC2F
    EC2G,         // MaakVlamEC2G
    Gevel,        // MaakVlamGevel
};

// The flame model of the editions from 2020 on: an overhang, else a roof opening, else the window flame. A balcony
// is not looked at: under these rules it has already become an overhang.
Vlammodel KiesVlammodel2020(const TOpening& opening);

// The flame model of the earlier editions and the other rule sets under rules text versie, first match wins:
// balcony, overhang, roof opening, roof window, dormer, the forced-draught rules "EC2F" and "EC2G" (whole text),
// else the window flame.
Vlammodel KiesVlammodelVoor2020(const TOpening& opening, const std::string& versie);

// The flame model the opening gets under rekenopties (jaartal and versie).
Vlammodel KiesVlammodel(const TOpening& opening);

// Builds the flame of `opening` for compartment brandruimtes[brandruimte] (1-based) with the given builder, then
// switches off its facets that enclose no area.
void MaakVlam(Vlammodel model, int brandruimte, TOpening& opening);

// For each compartment whose naam, or else whose alias, equals naam (exact), in table order:
// the fire model of 2020, then for each burning opening the compartment's Vref and the flame of KiesVlammodel2020.
// Openings that do not burn keep their flame. A name that matches nothing does nothing.
void BerekenBrand2020(const std::string& naam);

// As BerekenBrand2020 for the earlier editions: the earlier fire model with the compartment's depth, capped at
// maxeffdiepte while eff_diepte is set (the compartment's cdiepte is not changed), and KiesVlammodelVoor2020.
void BerekenBrandVoor2020(const std::string& naam);

} // namespace qv
