// Stored full-precision results: every demo row's radiation sum, fire temperature and burning rate under each
// edition, and the irradiances of the radiation benchmark's window flame, against a table of 17-digit doubles. A
// change of how the radiation is computed must leave them within 1e-12 (relative; 1e-12 absolute near zero).
// The demo rows have no distance search, so every value is held to that bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../bench/window_flame.h"
#include "app/demo_file_forms.h"
#include "calc/run_fixture.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

const std::string kStoredTable = std::string(QV_FIXTURES) + "/results/stored_doubles.txt";
const char* const kStoredEditions[] = {"NEN6068_2020",   "NEN6068_2016", "NEN6060_INDUSTRIE",
                                       "NEN6060_OVERIG", "NEN6058",      "NEN6058_COMPACT"};
constexpr int kStoredRows = 12;

// Named values: "edition|row|what" or "flame|facet|screen|form".
using StoredValues = std::map<std::string, double>;

std::string Dubbel17(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

StoredValues ReadStored(const std::string& file) {
    StoredValues values;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t eq = line.rfind('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << "malformed line in " << file << ": " << line;
            continue;
        }
        values[line.substr(0, eq)] = std::strtod(line.c_str() + eq + 1, nullptr);
    }
    return values;
}

// Writes the table anew when QV_WRITE_STORED is set (check every changed line before committing it), then compares
// got with it; returns the largest relative difference seen.
double CompareStored(const StoredValues& got, const std::string& prefix) {
    if (std::getenv("QV_WRITE_STORED") != nullptr) {
        StoredValues all = ReadStored(kStoredTable);
        for (auto it = all.begin(); it != all.end();)
            it = it->first.rfind(prefix, 0) == 0 ? all.erase(it) : std::next(it);
        all.insert(got.begin(), got.end());
        std::ofstream out(kStoredTable, std::ios::binary);
        out << "# Full-precision results, written by tests/app/stored_results_test.cpp with QV_WRITE_STORED=1\n";
        for (const auto& [naam, waarde] : all)
            out << naam << '=' << Dubbel17(waarde) << '\n';
    }
    StoredValues want = ReadStored(kStoredTable);
    std::erase_if(want, [&](const auto& kv) { return kv.first.rfind(prefix, 0) != 0; });
    EXPECT_EQ(want.size(), got.size()) << prefix;
    double grootste = 0.0;
    for (const auto& [naam, oud] : want) {
        const auto it = got.find(naam);
        if (it == got.end()) {
            ADD_FAILURE() << naam << " was not computed";
            continue;
        }
        const double nieuw = it->second;
        const double verschil = std::abs(nieuw - oud);
        EXPECT_LE(verschil, std::max(1e-12 * std::abs(oud), 1e-12))
            << naam << ": " << Dubbel17(nieuw) << " against " << Dubbel17(oud);
        if (oud != 0.0) grootste = std::max(grootste, verschil / std::abs(oud));
    }
    std::printf("%s: largest relative difference %.3g over %zu values\n", prefix.c_str(), grootste, want.size());
    return grootste;
}

class StoredDemoResults : public DemoFileForms {
protected:
    // Ctrl+F9 as the user gives it; per row the sum, Tf and R as the model holds them when the thread writes the
    // row. The thread waits while its grid updates run, so the model is read between two of its steps: Tf and R
    // when the compartment's columns are written, the sum when the verdict is (after the result). A row the input
    // errors stopped holds 99.
    static void RunAllStored(const std::string& editie, StoredValues& uit) {
        ui::StringGrid& g = Form1->StringGrid0;
        std::vector<double> som(kStoredRows + 1, std::nan("")), Tf = som, R = som;
        const int id = g.addObserver([&](ui::Control&, const ui::Change& c) {
            if (c.prop != ui::Prop::Cells || c.row < 1 || c.row > kStoredRows) return;
            if (c.col == 10) som[c.row] = scenarios[static_cast<std::size_t>(c.row)].resultaat;
            if (c.col == 11) {
                bool alias = false;
                const int b = FindBrandruimteByName(actievebrand, alias);
                if (b < 1 || b >= int(brandruimtes.size())) return;
                Tf[c.row] = brandruimtes[static_cast<std::size_t>(b)].Tf;
                R[c.row] = brandruimtes[static_cast<std::size_t>(b)].R;
            }
        });
        Form1->Berekenallescenarios1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
        g.removeObserver(id);
        for (int r = 1; r <= kStoredRows; ++r) {
            const std::string naam = editie + "|" + g.cell(0, r) + "|";
            if (g.cell(9, r) == "99.0") som[r] = 99.0;
            EXPECT_FALSE(std::isnan(som[r]) || std::isnan(Tf[r]) || std::isnan(R[r])) << naam;
            uit[naam + "som"] = som[r];
            uit[naam + "Tf"] = Tf[r];
            uit[naam + "R"] = R[r];
        }
    }
};

TEST_F(StoredDemoResults, EveryRowUnderEveryEditionKeepsItsStoredDoubles) {
    StoredValues got;
    for (const char* editie : kStoredEditions) {
        for (int r = 1; r <= kStoredRows; ++r)
            Form1->StringGrid0.setCell(8, r, editie);
        RunAllStored(editie, got);
    }
    // The doubles are those of the demo's checked golden table of three decimals (the grid's figures).
    std::ifstream golden(std::string(QV_FIXTURES) + "/results/demoV7_editions.txt");
    int rijen = 0;
    for (std::string line; std::getline(golden, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string part; std::getline(s, part, '|');)
            f.push_back(part);
        ASSERT_EQ(f.size(), 9u) << line;
        const std::string naam = f[0] + "|" + f[1] + "|";
        ++rijen;
        EXPECT_NEAR(got[naam + "som"], std::strtod(f[2].c_str(), nullptr), 0.05) << naam;
        EXPECT_NEAR(got[naam + "Tf"] - 273.0, std::strtod(f[4].c_str(), nullptr), 0.051) << naam;
        if (f[5] != "-") {
            EXPECT_NEAR(got[naam + "R"], std::strtod(f[5].c_str(), nullptr), 0.0051) << naam;
        }
    }
    EXPECT_EQ(rijen, kStoredRows * 6);
    CompareStored(got, "NEN");
}

// The benchmark's window flame: facets 5 and 0 in the open and facet 5 behind the screen, prepared and on the
// model's own primitives.
TEST_F(ProgramForms, TheBenchmarkFlameKeepsItsStoredIrradiances) {
    ASSERT_TRUE(qvbench::BouwRaamvlam());
    StoredValues got;
    struct Geval {
        int facet;
        bool scherm;
    };
    for (const Geval& c : {Geval{qvbench::kRaamFacet, false}, Geval{0, false}, Geval{qvbench::kRaamFacet, true}}) {
        const int scherm = c.scherm ? qvbench::BouwRaamscherm() : 0;
        for (const bool onvoorbereid : {false, true}) {
            long long monsters = 0;
            const double q = qvbench::IntegreerRaamfacet(c.facet, scherm, monsters, onvoorbereid);
            EXPECT_GT(monsters, 1000);
            EXPECT_TRUE(q > 100.0 && q < 1e5) << q;
            got["flame|" + std::to_string(c.facet) + "|" + (c.scherm ? "screen" : "open") + "|" +
                (onvoorbereid ? "primitives" : "prepared")] = q;
        }
    }
    // The screen hides part of facet 5.
    EXPECT_LT(got["flame|5|screen|prepared"], 0.99 * got["flame|5|open|prepared"]);
    CompareStored(got, "flame|");
}

} // namespace
} // namespace qvtest
