// The lazy name look-ups of the 3D window answer as the plain searches they stand in for, on tables whose names
// repeat, differ in case only or are empty, and whose counts lie below or above the tables' lengths.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/declaratie.h"
#include "model/fouten.h"
#include "view3d/naamindex.h"

namespace {

using namespace qv;

TEST(NameIndex, LazyLookUpsAnswerAsTheirSearches) {
    std::mt19937 rng(11);
    const std::vector<std::string> woorden = {"", "g", "G", "g1", "G1", "x\xc3\xa9", "X\xc3\xa9", "g#1"};
    const auto woord = [&rng, &woorden] { return woorden[rng() % woorden.size()]; };
    for (int ronde = 0; ronde < 200; ++ronde) {
        const int ruimtes = static_cast<int>(rng() % 6);
        brandruimtes.assign(static_cast<size_t>(ruimtes) + 1, Tbrandruimte{});
        for (int i = 1; i <= ruimtes; ++i) {
            brandruimtes[static_cast<size_t>(i)].naam = woord();
            brandruimtes[static_cast<size_t>(i)].alias = woord();
        }
        nrbrandruimten = static_cast<int>(rng() % 8) - 1; // also none, or above the table's length
        const int aantal = static_cast<int>(rng() % 6);
        openingen.assign(static_cast<size_t>(aantal) + 1, TOpening{});
        gevels.assign(static_cast<size_t>(aantal) + 1, Tgevel{});
        for (int i = 1; i <= aantal; ++i) {
            openingen[static_cast<size_t>(i)].name = woord();
            gevels[static_cast<size_t>(i)].name = woord();
        }
        nropeningen = static_cast<int>(rng() % 8) - 1;
        nrgevels = static_cast<int>(rng() % 8) - 1;

        const NaamIndexBrandruimten ruimteNamen;
        const NaamIndexOpeningen openingNamen;
        const NaamIndexGevels gevelNamen;
        for (const std::string& q : woorden) {
            bool viaIndex = true;
            bool viaScan = true;
            ASSERT_EQ(ruimteNamen.Zoek(q, viaIndex), FindBrandruimteByName(q, viaScan)) << "round " << ronde << q;
            ASSERT_EQ(viaIndex, viaScan) << "round " << ronde << " " << q;
            ASSERT_EQ(openingNamen.Zoek(q), FindOpeningByName(q)) << "round " << ronde << " " << q;
            ASSERT_EQ(gevelNamen.Zoek(q), FindGevelByName(q)) << "round " << ronde << " " << q;
        }
    }
    nrbrandruimten = 0;
    nropeningen = 0;
    nrgevels = 0;
}

} // namespace
