// Pinned results of the demo model (examples/demoV7.npr): every row's value, verdict and compartment figures after
// Ctrl+F9 in the main window, and the fire chain's outputs of every row under each edition, against golden tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/demo_file_forms.h"
#include "calc/run_fixture.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

// The golden tables were made by this test itself (QV_WRITE_GOLDEN=1 writes them anew from the current results;
// check every changed line before committing them). When they were made the values were checked by hand: radiation
// 3.6 to 51.2 kW/m2 at 2.5 to 7.5 m in front of windows of 3 x 1.8 m, fire temperatures of 1324 to 1346 K, the
// effective floor 11.4 x 9.4 m inside walls of 0.3 m; the editions for industry and storage refuse the offices with
// their input errors. ExpectPlausible checks the figures' size again.
const std::string kRunTable = std::string(QV_FIXTURES) + "/results/demoV7_run.txt";
const std::string kEditionTable = std::string(QV_FIXTURES) + "/results/demoV7_editions.txt";
// Every edition a scenario row may name.
const char* const kEditions[] = {"NEN6068_2020",   "NEN6068_2016", "NEN6060_INDUSTRIE",
                                 "NEN6060_OVERIG", "NEN6058",      "NEN6058_COMPACT"};
constexpr int kRows = 12;

// One row's outputs: the grid's texts of the value, the verdict and the compartment's figures Tf (degrees Celsius:
// the fire's temperature in K less 273), R, Deff, Hn and Opp; an empty text (a figure the rules do not use) is NaN.
struct Outputs {
    std::string edition; // the row's edition
    std::string row;     // the scenario's name
    double value = 0.0;  // kW/m2
    std::string verdict;
    double Tf = 0.0, R = 0.0, Deff = 0.0, Hn = 0.0, Opp = 0.0;
};

double Figure(const std::string& text) {
    return text.empty() ? std::nan("") : ParseFloatAnyDecimal(text);
}

std::string FigureText(double v) {
    return std::isnan(v) ? std::string("-") : os::FormatFloat("0.000", v);
}

std::string Line(const Outputs& o) {
    std::ostringstream s;
    s << o.edition << '|' << o.row << '|' << os::FormatFloat("0.000", o.value) << '|' << o.verdict << '|'
      << FigureText(o.Tf) << '|' << FigureText(o.R) << '|' << FigureText(o.Deff) << '|' << FigureText(o.Hn) << '|'
      << FigureText(o.Opp);
    return s.str();
}

std::vector<Outputs> ReadTable(const std::string& file) {
    std::vector<Outputs> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string part; std::getline(s, part, '|');)
            f.push_back(part);
        if (f.size() != 9) {
            ADD_FAILURE() << "malformed line in " << file << ": " << line;
            continue;
        }
        const auto num = [](const std::string& t) { return t == "-" ? std::nan("") : ParseFloatAnyDecimal(t); };
        rows.push_back({f[0], f[1], num(f[2]), f[3], num(f[4]), num(f[5]), num(f[6]), num(f[7]), num(f[8])});
    }
    return rows;
}

void WriteTable(const std::string& file, const std::string& header, const std::vector<Outputs>& rows) {
    std::ofstream out(file, std::ios::binary);
    out << header << "\n# edition|scenario|kW/m2|verdict|Tf [C]|R|Deff|Hn|Opp\n";
    for (const Outputs& o : rows)
        out << Line(o) << '\n';
}

// Tolerances: the value to 0.05 kW/m2 (the grid shows one or two decimals), the figures to half a unit of their grid
// format's last digit.
void ExpectSame(const Outputs& got, const Outputs& want) {
    SCOPED_TRACE(want.edition + " " + want.row);
    EXPECT_EQ(got.row, want.row);
    EXPECT_NEAR(got.value, want.value, 0.05);
    EXPECT_EQ(got.verdict, want.verdict);
    const auto near = [](const char* name, double g, double w, double tol) {
        if (std::isnan(w)) {
            EXPECT_TRUE(std::isnan(g)) << name << " " << g;
        } else {
            EXPECT_NEAR(g, w, tol) << name;
        }
    };
    near("Tf", got.Tf, want.Tf, 0.051);
    near("R", got.R, want.R, 0.0051);
    near("Deff", got.Deff, want.Deff, 0.0051);
    near("Hn", got.Hn, want.Hn, 0.0051);
    near("Opp", got.Opp, want.Opp, 0.051);
}

// A pinned table must hold figures of the right size, so that regenerating it from a broken run shows.
void ExpectPlausible(const std::vector<Outputs>& rows) {
    for (const Outputs& o : rows) {
        SCOPED_TRACE(o.edition + " " + o.row);
        // 99.0 marks a row the input errors of its edition stopped (the verdict says so).
        if (o.value != 99.0) {
            EXPECT_GT(o.value, 0.5);
            EXPECT_LT(o.value, 60.0);
        } else {
            EXPECT_EQ(o.verdict.rfind("Fouten in invoer", 0), 0u) << o.verdict;
        }
        EXPECT_GT(o.Tf + 273.0, 900.0);
        EXPECT_LT(o.Tf + 273.0, 1500.0);
        EXPECT_GT(o.Opp, 100.0); // every fire compartment of the demo has a floor of 12 x 10 m
    }
}

class DemoResults : public DemoFileForms {
protected:
    // Ctrl+F9 as the user gives it, waited for while the user-interface queue is served; the outputs of every row.
    static std::vector<Outputs> RunAll() {
        Form1->Berekenallescenarios1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
        const ui::StringGrid& g = Form1->StringGrid0;
        std::vector<Outputs> rows;
        for (int r = 1; r <= kRows; ++r) {
            Outputs o;
            o.edition = g.cell(8, r);
            o.row = g.cell(0, r);
            o.value = Figure(g.cell(9, r));
            o.verdict = g.cell(10, r);
            o.Tf = Figure(g.cell(11, r));
            o.R = Figure(g.cell(12, r));
            o.Deff = Figure(g.cell(13, r));
            o.Hn = Figure(g.cell(14, r));
            o.Opp = Figure(g.cell(15, r));
            rows.push_back(o);
        }
        return rows;
    }

    static void Compare(const std::string& table, const std::string& header, const std::vector<Outputs>& got) {
        if (std::getenv("QV_WRITE_GOLDEN") != nullptr) WriteTable(table, header, got);
        const std::vector<Outputs> want = ReadTable(table);
        ASSERT_EQ(want.size(), got.size()) << table;
        ExpectPlausible(want);
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].edition, want[i].edition);
            ExpectSame(got[i], want[i]);
        }
    }
};

TEST_F(DemoResults, EveryRowOfTheMainWindowRunMatchesTheGoldenTable) {
    const std::vector<Outputs> got = RunAll();
    EXPECT_EQ(nrfouten, 0);
    Compare(kRunTable,
            "# The demo model's rows after Ctrl+F9, written by tests/app/demo_results_test.cpp with QV_WRITE_GOLDEN=1",
            got);
}

TEST_F(DemoResults, TheFireChainUnderEveryEditionMatchesTheGoldenTable) {
    std::vector<Outputs> got;
    for (const char* editie : kEditions) {
        for (int r = 1; r <= kRows; ++r)
            Form1->StringGrid0.setCell(8, r, editie);
        const std::vector<Outputs> rows = RunAll();
        got.insert(got.end(), rows.begin(), rows.end());
    }
    Compare(
        kEditionTable,
        "# The demo model's rows under each edition, written by tests/app/demo_results_test.cpp with QV_WRITE_GOLDEN=1",
        got);
}

} // namespace
} // namespace qvtest
