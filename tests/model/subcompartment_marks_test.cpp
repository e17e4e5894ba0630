// A changed compartment marks its sub-compartments ("<name>#...") and the stacked compartments whose storeys
// changed, in table order (a stacked compartment marked on the way passes the mark on only to compartments handled
// after it). Checked against a plain pass over every pair on random models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "model/gridtorooms.h"
#include "model/texthelpers.h"

namespace {

using namespace qv;

class SubCompartmentMarks : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        CreateForms();
        qvtest::EmptyInputGrids();
        nropeningen = 0;
        nrgevels = 0;
        nrscenarios = 0;
    }
    void TearDown() override { DestroyForms(); }
};

// The marks as a pass over all pairs gives them (compartments without facades: only the stacked compartments'
// storeys and the sub-compartments are marked).
std::vector<bool> VerwachtSubMarks(std::vector<Tbrandruimte> r, int n) {
    auto combiGewijzigd = [&](const Tbrandruimte& h) {
        for (int i = 1; i <= h.nrCombiBranden; ++i) {
            const int c = h.CombiBranden[static_cast<size_t>(i)];
            if (c > 0 && c <= n && r[static_cast<size_t>(c)].changed) return true;
        }
        return false;
    };
    for (int k = 1; k <= n; ++k) {
        Tbrandruimte& h = r[static_cast<size_t>(k)];
        if (!h.changed || h.soort != soortMeerlaags) continue;
        for (int i = 1; i <= h.nrCombiBranden; ++i) {
            const int c = h.CombiBranden[static_cast<size_t>(i)];
            if (c > 0 && c <= n) r[static_cast<size_t>(c)].changed = true;
        }
    }
    for (int k = 1; k <= n; ++k) {
        if (!r[static_cast<size_t>(k)].changed) continue;
        const std::string prefix = r[static_cast<size_t>(k)].naam + "#";
        for (int m = 1; m <= n; ++m) {
            Tbrandruimte& a = r[static_cast<size_t>(m)];
            if (StartsWithNameAz(a.naam, prefix)) a.changed = true; // names compare without case
            if (a.soort == soortMeerlaags && combiGewijzigd(r[static_cast<size_t>(k)])) a.changed = true;
        }
    }
    std::vector<bool> uit;
    for (int k = 1; k <= n; ++k)
        uit.push_back(r[static_cast<size_t>(k)].changed);
    return uit;
}

std::vector<bool> SubMarks() {
    std::vector<bool> uit;
    for (int k = 1; k <= nrbrandruimten; ++k)
        uit.push_back(brandruimtes[static_cast<size_t>(k)].changed);
    return uit;
}

TEST_F(SubCompartmentMarks, OnlyNamedSubsFollow) {
    // Subs of subs follow too, wherever they stand in the table; "AB#1" and "A1" are no subs of "A", "C#1" has no
    // changed main compartment.
    const std::vector<std::string> namen = {"B#1", "A", "A#1", "AB#1", "A1", "A#1#x", "B", "B#1#x", "C#1"};
    brandruimtes.assign(namen.size() + 1, Tbrandruimte{});
    for (size_t i = 0; i < namen.size(); ++i) {
        brandruimtes[i + 1].naam = namen[i];
        brandruimtes[i + 1].soort = "brandruimte";
    }
    nrbrandruimten = static_cast<int>(namen.size());
    brandruimtes[2].changed = true; // A
    brandruimtes[7].changed = true; // B
    PropagateChanges();
    EXPECT_EQ(SubMarks(), (std::vector<bool>{true, true, true, false, false, true, true, true, false}));
}

TEST_F(SubCompartmentMarks, RandomModelsMarkAsAPassOverAllPairs) {
    std::mt19937 rng(20261214);
    const std::vector<std::string> delen = {"A", "B", "a", "#", "#1"};
    for (int ronde = 0; ronde < 3000; ++ronde) {
        const int n = 1 + static_cast<int>(rng() % 12);
        brandruimtes.assign(static_cast<size_t>(n) + 1, Tbrandruimte{});
        for (int k = 1; k <= n; ++k) {
            Tbrandruimte& r = brandruimtes[static_cast<size_t>(k)];
            const int lengte = 1 + static_cast<int>(rng() % 3);
            for (int d = 0; d < lengte; ++d)
                r.naam += delen[rng() % delen.size()];
            r.soort = rng() % 3 == 0 ? soortMeerlaags : std::string("brandruimte");
            r.changed = rng() % 5 == 0;
            // Any compartment may name storeys: a changed one tests them whatever its kind.
            r.nrCombiBranden = static_cast<int>(rng() % 4);
            r.CombiBranden.assign(static_cast<size_t>(r.nrCombiBranden) + 1, 0);
            for (int i = 1; i <= r.nrCombiBranden; ++i)
                r.CombiBranden[static_cast<size_t>(i)] = 1 + static_cast<int>(rng() % static_cast<unsigned>(n));
        }
        nrbrandruimten = n;
        const std::vector<bool> verwacht = VerwachtSubMarks(brandruimtes, n);
        PropagateChanges();
        ASSERT_EQ(SubMarks(), verwacht) << "ronde " << ronde;
    }
}

} // namespace
