// Large pastes of the openings clipboard: the check of a whole text compares the lines by a sweep; its results are
// those of comparing every line with every earlier one, which stays here as the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/os/numformat.h"
#include "view3d/klembordregels.h"

namespace {

using namespace qv;

bool OverlappenPaste(double a0, double a1, double b0, double b1) {
    return a0 + 1e-12 < b1 && b0 + 1e-12 < a1;
}

bool OverlaptPaste(const KlembordOpening& o, const KlembordRechthoek& r) {
    return OverlappenPaste(o.rechts, o.rechts + o.breed, r.rechts, r.rechts + r.breed) &&
           OverlappenPaste(o.omhoog, o.omhoog + o.hoogte, r.omhoog, r.omhoog + r.hoogte);
}

// The reference: each line read in order and compared with the model and with every earlier written line.
KlembordPlan PlanAllePaarsPaste(const std::string& tekst, double gevelbreed,
                                const std::function<bool(const KlembordOpening&)>& overlaptModel) {
    const std::vector<std::string> regels = KlembordRegels(tekst);
    KlembordPlan geweigerd;
    if (regels.empty()) {
        geweigerd.fout = KlembordFout::Leeg;
        return geweigerd;
    }
    KlembordPlan plan;
    for (size_t i = 0; i < regels.size(); ++i) {
        KlembordOpening o;
        o.regel = static_cast<int>(i) + 1;
        std::string foutwoord;
        const KlembordFout fout = LeesKlembordRegel(regels[i], o, foutwoord);
        geweigerd.foutregel = o.regel;
        if (fout != KlembordFout::Geen) {
            geweigerd.fout = fout;
            geweigerd.foutwoord = foutwoord;
            return geweigerd;
        }
        if (o.rechts > gevelbreed) {
            if (plan.aantalOverloop > 0) plan.overloop += '\r';
            plan.overloop += KlembordOverloopRegel(o, gevelbreed);
            ++plan.aantalOverloop;
            continue;
        }
        if (overlaptModel && overlaptModel(o)) {
            geweigerd.fout = KlembordFout::OverlapModel;
            return geweigerd;
        }
        for (const KlembordOpening& eerder : plan.rijen) {
            if (OverlappenPaste(o.rechts, o.rechts + o.breed, eerder.rechts, eerder.rechts + eerder.breed) &&
                OverlappenPaste(o.omhoog, o.omhoog + o.hoogte, eerder.omhoog, eerder.omhoog + eerder.hoogte)) {
                geweigerd.fout = KlembordFout::OverlapRegel;
                geweigerd.andereregel = eerder.regel;
                return geweigerd;
            }
        }
        plan.rijen.push_back(std::move(o));
    }
    return plan;
}

void VergelijkPaste(const KlembordPlan& nieuw, const KlembordPlan& oud, const std::string& wat) {
    ASSERT_EQ(nieuw.fout, oud.fout) << wat;
    EXPECT_EQ(nieuw.foutregel, oud.foutregel) << wat;
    EXPECT_EQ(nieuw.andereregel, oud.andereregel) << wat;
    EXPECT_EQ(nieuw.foutwoord, oud.foutwoord) << wat;
    EXPECT_EQ(KlembordMelding(nieuw), KlembordMelding(oud)) << wat;
    EXPECT_EQ(nieuw.overloop, oud.overloop) << wat;
    EXPECT_EQ(nieuw.aantalOverloop, oud.aantalOverloop) << wat;
    ASSERT_EQ(nieuw.rijen.size(), oud.rijen.size()) << wat;
    for (size_t i = 0; i < nieuw.rijen.size(); ++i) {
        EXPECT_EQ(nieuw.rijen[i].regel, oud.rijen[i].regel) << wat;
        EXPECT_EQ(nieuw.rijen[i].rechtsTekst, oud.rijen[i].rechtsTekst) << wat;
        EXPECT_EQ(nieuw.rijen[i].hoogteTekst, oud.rijen[i].hoogteTekst) << wat;
    }
}

std::string RegelPaste(const std::string& re, const std::string& omh, const std::string& breed,
                       const std::string& hoog) {
    return "re " + re + " omh " + omh + " breed " + breed + " hoog " + hoog;
}

// Random texts on a 6 m facade: positions and sizes on a half-metre raster, so that openings coincide, overlap and
// touch exactly; some lines beyond the facade, a few narrower than the overlap margin, and now and then a line
// that does not read. The model holds random rectangles, some overlapping one another, one with a NaN.
TEST(LargeInputs, PasteSweepGivesTheAllPairsResultOnRandomTexts) {
    os::ScopedDecimalSeparator punt('.');
    std::mt19937 rng(20261214);
    const auto kies = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto halven = [](int k) { return os::FormatFloat("0.0", 0.5 * k, '.'); };
    const char* smal[] = {"1e-13", "0.0000000000001", "5e-16", "0.000000000002"};
    int geweigerdOpRegel = 0, geweigerdOpModel = 0, aanvaard = 0, diep = 0;
    for (int ronde = 0; ronde < 4000; ++ronde) {
        const int raster = 1 + kies(4) * kies(6);  // small: dense overlaps; larger: long accepted runs
        const int n = 1 + kies(ronde % 10 == 0 ? 400 : 60);
        std::string tekst;
        for (int i = 0; i < n; ++i) {
            if (i > 0) tekst += kies(3) == 0 ? "\r\n" : "\r";
            const int soort = kies(200);
            if (soort == 0) {
                tekst += "re 1 omh 1 breed x hoog 1";
                continue;
            }
            if (soort == 1) {
                tekst += "re 1 omh 1";
                continue;
            }
            const std::string re = soort < 20 ? halven(12 + kies(6)) : halven(kies(4 * raster + 1));
            const std::string breed = soort < 30 ? smal[kies(4)] : halven(1 + kies(3));
            const std::string hoog = soort >= 30 && soort < 40 ? smal[kies(4)] : halven(1 + kies(3));
            tekst += RegelPaste(re, halven(kies(4 * raster + 1)), breed, hoog);
        }
        std::vector<KlembordRechthoek> model;
        const int m = kies(4) == 0 ? 0 : kies(12);
        for (int k = 0; k < m; ++k)
            model.push_back({0.5 * kies(4 * raster + 8) - 1.0, 0.5 * kies(4 * raster + 8) - 1.0,
                             k % 5 == 4 ? 1e-13 : 0.5 * (1 + kies(4)), 0.5 * (1 + kies(4))});
        if (m > 0 && kies(8) == 0) model.push_back({std::nan(""), 1.0, 1.0, 1.0});
        const auto overlaptModel = [&model](const KlembordOpening& o) {
            for (const KlembordRechthoek& r : model)
                if (OverlaptPaste(o, r)) return true;
            return false;
        };
        const std::string wat = "round " + std::to_string(ronde) + ": " + tekst;
        const KlembordPlan oud = PlanAllePaarsPaste(tekst, 6.0, overlaptModel);
        VergelijkPaste(PlanKlembordPlakken(tekst, 6.0, model), oud, wat);
        VergelijkPaste(PlanKlembordPlakken(tekst, 6.0, overlaptModel), oud, wat);
        VergelijkPaste(PlanKlembordPlakken(tekst, 6.0, nullptr), PlanAllePaarsPaste(tekst, 6.0, nullptr), wat);
        if (HasFatalFailure()) return;
        geweigerdOpRegel += oud.fout == KlembordFout::OverlapRegel;
        geweigerdOpModel += oud.fout == KlembordFout::OverlapModel;
        aanvaard += oud.fout == KlembordFout::Geen;
        diep += oud.fout == KlembordFout::OverlapRegel && oud.foutregel > 20;
    }
    // The random texts reach every outcome, overlaps also far down long texts.
    EXPECT_GT(geweigerdOpRegel, 400);
    EXPECT_GT(geweigerdOpModel, 400);
    EXPECT_GT(aanvaard, 400);
    EXPECT_GT(diep, 40);
}

// n x n touching openings of 0.01 x 0.01 m from the facade's corner, row by row or column by column.
std::string RasterPaste(int n, bool kolomEerst) {
    std::string tekst;
    char regel[80];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int x = kolomEerst ? i : j;
            const int y = kolomEerst ? j : i;
            std::snprintf(regel, sizeof regel, "re %.2f omh %.2f breed 0.01 hoog 0.01\r", 0.01 * x, 0.01 * y);
            tekst += regel;
        }
    return tekst;
}

TEST(LargeInputs, PasteOfFortyThousandLinesAcceptsTouchingAndNamesTheFirstOverlap) {
    os::ScopedDecimalSeparator punt('.');
    constexpr int kN = 200; // 40,000 lines
    for (const bool kolomEerst : {false, true}) {
        SCOPED_TRACE(kolomEerst ? "column by column" : "row by row");
        std::string tekst = RasterPaste(kN, kolomEerst);
        const KlembordPlan goed = PlanKlembordPlakken(tekst, 6.0, std::vector<KlembordRechthoek>{});
        ASSERT_EQ(goed.fout, KlembordFout::Geen);
        ASSERT_EQ(goed.rijen.size(), static_cast<size_t>(kN * kN));
        EXPECT_EQ(goed.rijen.back().regel, kN * kN);
        EXPECT_EQ(goed.rijen.back().rechtsTekst, "1.99");

        // A model of as many openings above the lines, touching them, and one beside them under a last line: that
        // line is refused.
        std::vector<KlembordRechthoek> model;
        for (int k = 0; k < kN * kN; ++k)
            model.push_back({0.01 * (k % kN), 2.0 + 0.01 * (k / kN), 0.01, 0.01});
        model.push_back({3.2, 1.2, 1.0, 1.0});
        const KlembordPlan opModel = PlanKlembordPlakken(tekst + RegelPaste("3", "1", "0.5", "0.5"), 6.0, model);
        EXPECT_EQ(opModel.fout, KlembordFout::OverlapModel);
        EXPECT_EQ(opModel.foutregel, kN * kN + 1);

        // One more line over the corner of four openings, (1.005, 1.005) to (1.015, 1.015): it overlaps the
        // openings (100, 100), (101, 100), (100, 101) and (101, 101), of which (100, 100) comes first in the text
        // either way.
        tekst += RegelPaste("1.005", "1.005", "0.01", "0.01");
        const KlembordPlan fout = PlanKlembordPlakken(tekst, 6.0, model);
        EXPECT_EQ(fout.fout, KlembordFout::OverlapRegel);
        EXPECT_EQ(fout.foutregel, kN * kN + 1);
        EXPECT_EQ(fout.andereregel, 100 * kN + 100 + 1);
        EXPECT_TRUE(fout.rijen.empty());
    }
}

TEST(LargeInputs, PasteOfFortyThousandEqualLinesNamesTheSecondOverFirst) {
    os::ScopedDecimalSeparator punt('.');
    const std::string regel = RegelPaste("1", "0.5", "1.2", "1.5");
    std::string tekst;
    for (int i = 0; i < 40000; ++i)
        tekst += regel + "\r";
    const KlembordPlan plan = PlanKlembordPlakken(tekst, 6.0, std::vector<KlembordRechthoek>{});
    EXPECT_EQ(KlembordMelding(plan), " Nieuwe gevelopening[en] overlappen met bestaande openingen...\rRegel 2 van het "
                                     "klembord overlapt regel 1: er is niets geplakt.");
    // Every line over one opening of the model: the first line is refused.
    const KlembordPlan model = PlanKlembordPlakken(tekst, 6.0, std::vector<KlembordRechthoek>{{0, 0, 6, 3}});
    EXPECT_EQ(model.fout, KlembordFout::OverlapModel);
    EXPECT_EQ(model.foutregel, 1);
}

} // namespace
