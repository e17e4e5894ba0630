// The lazy name look-ups of the 3D window answer as the plain searches they stand in for, on tables whose names
// repeat, differ in case only or are empty, and whose counts lie below or above the tables' lengths.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/random_names.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "view3d/naamindex.h"

namespace {

using namespace qv;

TEST(NameIndex, LazyLookUpsAnswerAsTheirSearches) {
    std::mt19937 rng(11);
    const std::vector<std::string> woorden = {"", "g", "G", "g1", "G1", "x\xc3\xa9", "X\xc3\xa9", "g#1"};
    for (int ronde = 0; ronde < 200; ++ronde) {
        // Counts also none, or above the tables' lengths.
        qvtest::VulWillekeurigeNamen(rng, woorden, -1, true);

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
