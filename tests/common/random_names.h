// Compartment, opening and facade tables filled with names drawn from a few words, so that names, aliases and opening
// names repeat, differ in case only or are empty; for comparing look-ups by name with the plain searches.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "model/declaratie.h"

namespace qvtest {

// Up to five records per table. Each count is drawn from laagsteAantal to laagsteAantal + 7, so it also lies below 1
// or above the table's length. With gevelsOok the facade table is filled beside the opening table.
inline void VulWillekeurigeNamen(std::mt19937& rng, const std::vector<std::string>& woorden, int laagsteAantal,
                                 bool gevelsOok) {
    using namespace qv;
    const auto woord = [&rng, &woorden] { return woorden[rng() % woorden.size()]; };
    const int ruimtes = static_cast<int>(rng() % 6);
    brandruimtes.assign(static_cast<size_t>(ruimtes) + 1, Tbrandruimte{});
    for (int i = 1; i <= ruimtes; ++i) {
        brandruimtes[static_cast<size_t>(i)].naam = woord();
        brandruimtes[static_cast<size_t>(i)].alias = woord();
    }
    nrbrandruimten = static_cast<int>(rng() % 8) + laagsteAantal;
    const int aantal = static_cast<int>(rng() % 6);
    openingen.assign(static_cast<size_t>(aantal) + 1, TOpening{});
    if (gevelsOok) gevels.assign(static_cast<size_t>(aantal) + 1, Tgevel{});
    for (int i = 1; i <= aantal; ++i) {
        openingen[static_cast<size_t>(i)].name = woord();
        if (gevelsOok) gevels[static_cast<size_t>(i)].name = woord();
    }
    nropeningen = static_cast<int>(rng() % 8) + laagsteAantal;
    if (gevelsOok) nrgevels = static_cast<int>(rng() % 8) + laagsteAantal;
}

} // namespace qvtest
