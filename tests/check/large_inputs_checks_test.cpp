// The opening checks on large and dense models: the overlap of openings is found per facade instead of over all
// pairs, with the same messages in the same order and the same AchterSemi flags as the walk over all pairs, which
// this file keeps as the reference and compares with on random models.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/openinglinks.h"
#include "check/openingplacement.h"
#include "forms/foutfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// The reference: the overlap part of CheckOpeningen as a walk over every pair i < j of the model.
void ReferentieAlleParenLargeInputs() {
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i)
        openingen[i].AchterSemi = false;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (!OpeningenOverlappen(i, j)) continue;
            const TOpening& oi = openingen[i];
            const TOpening& oj = openingen[j];
            std::string tekst;
            if (oi.semiopening && !oj.semiopening)
                tekst = "Opening " + oj.name + " valt niet geheel binnen semi-opening " + oi.name + " (bu)";
            else if (oj.semiopening && !oi.semiopening)
                tekst = "Opening " + oi.name + " valt niet geheel binnen semi-opening " + oj.name + " (bu)";
            else
                tekst = "Opening " + oi.name + " en " + oj.name + " zijn overlappend  (bu)";
            ernstfout = true;
            MeldRecord(tekst, modelchecklimiet, 0, 0, i, j, 0, 0, 0, 0);
        }
    }
}

// What a check left behind: the list, the error table's opening pairs, the fatal flag and every AchterSemi flag.
struct UitkomstLargeInputs {
    std::vector<std::string> regels;
    std::vector<std::pair<int, int>> records;
    bool fout = false;
    std::vector<bool> achterSemi;
};

UitkomstLargeInputs LeesUitkomstLargeInputs() {
    UitkomstLargeInputs u;
    u.regels = FoutlijstOpvang() != nullptr ? *FoutlijstOpvang() : foutform->ListBox1.items();
    for (int i = 1; i <= nrfouten; ++i)
        u.records.emplace_back(fouten[i].opening, fouten[i].opening2);
    u.fout = ernstfout;
    for (int i = 1; i <= nropeningen; ++i)
        u.achterSemi.push_back(openingen[i].AchterSemi);
    return u;
}

// A wall opening of compartment "X" on the facade gevel.
TOpening& WandLargeInputs(const std::string& naam, const std::string& gevel, double rechts, double breed, double onder,
                          double hoogte, bool semi = false) {
    TOpening& o = AddOpening(naam, gevel);
    o.b_name = "X";
    o.rechts = rechts;
    o.breed = breed;
    o.omhoog = onder;
    o.hoogte = hoogte;
    o.rnivo = onder;
    o.topnivo = onder + hoogte;
    o.semiopening = semi;
    return o;
}

// Sets the calling thread back to listing in the window when it goes out of scope.
struct OpvangTerugLargeInputs {
    OpvangTerugLargeInputs() = default;
    OpvangTerugLargeInputs(const OpvangTerugLargeInputs&) = delete;
    OpvangTerugLargeInputs& operator=(const OpvangTerugLargeInputs&) = delete;
    ~OpvangTerugLargeInputs() { FoutlijstOpvang() = nullptr; }
};

class LargeInputs : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        rekenopties.versie = "NEN6068_2016";
        maxraamhoogte = 99.0;
    }

    // Compartment "K" with facade "G1" to "G3"; openings named here belong to compartment "X", so that only the
    // overlap part of CheckOpeningen reports anything.
    int MaakRuimteLargeInputs() {
        const int g1 = AddFacade("G1", 0, 0, 100, 0, 3);
        const int g2 = AddFacade("G2", 100, 0, 100, 100, 3);
        const int g3 = AddFacade("g1", 100, 100, 0, 100, 3); // differs from G1 by case only
        return AddCompartment("K", {g1, g2, g3}, 0.0, 3.0);
    }

    // Empties the error list (the window's, or the capture of a worker while one is set) and fills it up to vooraf.
    static void LeegLijstLargeInputs(int vooraf) {
        foutform->ListBox1.clear();
        if (FoutlijstOpvang() != nullptr) {
            FoutlijstOpvang()->assign(static_cast<size_t>(vooraf), "vul");
        } else {
            FillList(vooraf);
        }
        nrfouten = 0;
        ernstfout = false;
    }
};

// A random model: wall openings on three facades on a coarse grid (so that many coincide, touch or overlap, some
// by 1e-12 or less), semi-open ones, roof openings of a few rooms, and now and then a size that is negative, zero,
// infinite or NaN.
void VulWillekeurigLargeInputs(std::mt19937& rnd, int aantal) {
    auto kans = [&](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rnd) < p; };
    auto kies = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
    const double fijn[] = {0.0, 0.0, 0.0, 1e-12, -1e-12, 5e-13, 2e-12};
    const double maten[] = {0.5, 1.0, 1.0, 1.5, 2.0, 3.0, 0.0, -0.5};
    const double raar[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e300};
    const char* gevelnamen[] = {"G1", "G2", "g1"};
    const int raster = 1 + kies(8); // a small grid makes overlaps dense
    for (int k = 1; k <= aantal; ++k) {
        const std::string naam = "O" + std::to_string(k);
        if (kans(0.15)) {
            TOpening& o = AddOpening(naam, kans(0.5) ? "" : "G1");
            o.b_name = "X";
            o.dakopening = true;
            o.semiopening = kans(0.2);
            o.DakopeningB_index = 1 + kies(4);
            const double x0 = 0.5 * kies(2 * raster), z0 = 0.5 * kies(2 * raster);
            const double bx = 0.5 * (1 + kies(4)), bz = 0.5 * (1 + kies(4));
            if (kans(0.7)) {
                o.posarr = {{}, {x0, 3.0, z0}, {x0 + bx, 3.0, z0}, {x0 + bx, 3.0, z0 + bz}, {x0, 3.0, z0 + bz}};
                o.AantalGevels = 4;
            } else {
                o.posarr = {{}, {x0, 3.0, z0}, {x0 + bx, 3.0, z0}, {x0, 3.0, z0 + bz}};
                o.AantalGevels = 3;
            }
            if (kans(0.05)) o.AantalGevels = 7; // more corners than the outline holds
            if (kans(0.03)) o.AantalGevels = 0;
            if (kans(0.03)) o.posarr[1].X = raar[kies(4)];
            continue;
        }
        double rechts = 0.5 * kies(2 * raster) + fijn[kies(7)];
        double breed = maten[kies(8)] + fijn[kies(7)];
        double onder = 0.5 * kies(raster) + fijn[kies(7)];
        double hoogte = maten[kies(8)] + fijn[kies(7)];
        if (kans(0.02)) rechts = raar[kies(4)];
        if (kans(0.02)) breed = raar[kies(4)];
        if (kans(0.02)) hoogte = raar[kies(4)];
        if (kans(0.05)) {
            // A wide semi-open opening over several others.
            rechts = 0.5 * kies(raster);
            breed = 0.5 * (2 + kies(2 * raster));
            onder = 0.0;
            hoogte = 0.5 * (2 + kies(raster));
        }
        WandLargeInputs(naam, gevelnamen[kies(kans(0.7) ? 1 : 3)], rechts, breed, onder, hoogte, kans(0.2));
    }
}

TEST_F(LargeInputs, OpeningChecksMatchTheAllPairsReferenceOnRandomModels) {
    int metMeldingen = 0, metAchterSemi = 0, afgekapt = 0;
    for (unsigned zaad = 1; zaad <= 300; ++zaad) {
        SCOPED_TRACE("seed " + std::to_string(zaad));
        ResetModel();
        std::mt19937 rnd(zaad);
        const int b = MaakRuimteLargeInputs();
        const int aantal = zaad % 50 == 0 ? 400 : static_cast<int>(rnd() % 80);
        VulWillekeurigLargeInputs(rnd, aantal);
        // Now and then the error list has room for only a few lines, or none.
        const int vooraf = zaad % 7 == 0 ? modelchecklimiet - static_cast<int>(rnd() % 25) : 0;
        // Every fifth model lists into the capture of a worker of a parallel run instead of the window.
        std::vector<std::string> opvang;
        FoutlijstOpvang() = zaad % 5 == 0 ? &opvang : nullptr;
        const OpvangTerugLargeInputs terug;

        LeegLijstLargeInputs(vooraf);
        ReferentieAlleParenLargeInputs();
        const UitkomstLargeInputs verwacht = LeesUitkomstLargeInputs();

        LeegLijstLargeInputs(vooraf);
        for (int i = 1; i <= nropeningen; ++i)
            openingen[i].AchterSemi = (i % 3 == 0); // stale flags must be cleared
        CheckOpeningen(b);
        const UitkomstLargeInputs kreeg = LeesUitkomstLargeInputs();

        ASSERT_EQ(kreeg.regels, verwacht.regels);
        ASSERT_EQ(kreeg.records, verwacht.records);
        ASSERT_EQ(kreeg.fout, verwacht.fout);
        ASSERT_EQ(kreeg.achterSemi, verwacht.achterSemi);
        metMeldingen += verwacht.fout;
        afgekapt += verwacht.fout && static_cast<int>(verwacht.regels.size()) == modelchecklimiet;
        for (const bool a : verwacht.achterSemi)
            metAchterSemi += a;
    }
    // The models cover what they are meant to cover.
    EXPECT_GT(metMeldingen, 150);
    EXPECT_GT(metAchterSemi, 50);
    EXPECT_GT(afgekapt, 10);
}

TEST_F(LargeInputs, OpeningChecksOfManyOverlappingOpeningsFillTheListInPairOrder) {
    const int b = MaakRuimteLargeInputs();
    constexpr int n = 3000;
    for (int k = 1; k <= n; ++k)
        WandLargeInputs("O" + std::to_string(k), "G1", 0.001 * (k % 7), 2.0, 0.0, 2.0);
    CheckOpeningen(b);
    EXPECT_TRUE(ernstfout);
    const std::vector<std::string> regels = Lines();
    ASSERT_EQ(static_cast<int>(regels.size()), modelchecklimiet);
    // The walk over the pairs (1, 2), (1, 3), ..., (1, n), (2, 3), ...: line r holds the r-th pair.
    int r = 0;
    for (int i = 1; i <= n && r < modelchecklimiet; ++i) {
        for (int j = i + 1; j <= n && r < modelchecklimiet; ++j, ++r) {
            if (r % 997 != 0 && r != modelchecklimiet - 1) continue;
            ASSERT_EQ(regels[r],
                      "Opening O" + std::to_string(i) + " en O" + std::to_string(j) + " zijn overlappend  (bu)");
        }
    }
    ASSERT_GT(nrfouten, 0);
    EXPECT_EQ(fouten[1].opening, 1);
    EXPECT_EQ(fouten[1].opening2, 2);
}

TEST_F(LargeInputs, OpeningChecksOfARowOfWindowsInsideASemiOpeningOnlyReportTheOneSticksOut) {
    const int b = MaakRuimteLargeInputs();
    constexpr int n = 5000;
    WandLargeInputs("S", "G1", 0.0, n, 0.0, 3.0, true);
    // Touching side by side inside S, and a column of touching windows above one another on G2.
    for (int k = 0; k < n; ++k) {
        WandLargeInputs("W" + std::to_string(k), "G1", k, 1.0, 0.5, 2.0);
        WandLargeInputs("V" + std::to_string(k), "G2", 1.0, 1.0, k, 1.0);
    }
    WandLargeInputs("U", "G1", n - 0.5, 1.0, 0.5, 1.0); // overlaps the last window and sticks out of S
    CheckOpeningen(b);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Opening U valt niet geheel binnen semi-opening S (bu)",
                                                 "Opening W4999 en U zijn overlappend  (bu)"}));
    EXPECT_TRUE(ernstfout);
    // Every window inside S is behind it, except the last one, whose last overlap is with U.
    for (int k = 0; k < n - 1; ++k)
        ASSERT_TRUE(openingen[2 + 2 * k].AchterSemi) << k;
    EXPECT_FALSE(openingen[2 + 2 * (n - 1)].AchterSemi);
    EXPECT_FALSE(openingen[nropeningen].AchterSemi);
    for (int k = 0; k < n; ++k)
        ASSERT_FALSE(openingen[3 + 2 * k].AchterSemi) << k;
}

TEST_F(LargeInputs, OpeningChecksFindTheCompartmentOfEveryOpeningAmongThousands) {
    // 3,000 compartments, every 1,000th with an alias; the first compartment whose alias or name equals the opening's
    // compartment (a to z without case) counts, so a name that an earlier compartment holds as its alias is taken as
    // that alias.
    constexpr int n = 3000;
    for (int k = 1; k <= n; ++k) {
        const int b = AddCompartment("R" + std::to_string(k), {}, 0.0, 3.0);
        if (k % 1000 == 0) brandruimtes[b].alias = "A" + std::to_string(k);
    }
    brandruimtes[10].alias = "R2999";
    std::vector<std::string> verwacht;
    for (int k = 1; k <= n; ++k) {
        TOpening& o = AddOpening("O" + std::to_string(k), "G1");
        o.b_name = k % 1000 == 0 ? "a" + std::to_string(k) : "R" + std::to_string(k);
        if (k % 1000 == 0 || k == 2999)
            verwacht.push_back("Opening O" + std::to_string(k) + " is gekoppeld aan samengestelde  brandruimte R" +
                               std::to_string(k == 2999 ? 10 : k) +
                               "! Koppel de opening aan een enkelvoudige brandruimte");
    }
    CheckOpeningKoppelingSamengesteld();
    EXPECT_EQ(Lines(), verwacht);
    ASSERT_EQ(nrfouten, 4);
    EXPECT_EQ(fouten[3].opening, 2999);
    EXPECT_EQ(fouten[3].brandruimte, 10);
}

} // namespace
} // namespace qvtest
