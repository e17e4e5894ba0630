// A scenario whose run gave only a verdict keeps it after the run: the report command's conversion prints the
// verdict and no number, as the grid shows, after a sort of the grid and after a save and an open as well; a row
// never calculated keeps "niet berekend" and a closed ring keeps its numbers.
#include "app/open_ring_model.h"
#include "io/report_fixture.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class ReportVerdict : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A stand-in for the desktop's opener first in PATH, so that no viewer opens the report.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The opener runs after the command has returned: its folder stays until the process ends.
        static TempDir openermap{"qv_opener"};
        const std::string opener = openermap.file("xdg-open");
        std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
        fs::permissions(opener, fs::perms::owner_all, fs::perm_options::add);
        ::setenv("PATH", (openermap.path().string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        ui::Application::SetModalLoop(nullptr);
        ReportTest::TearDown();
    }

    // The model with Brand's ring as given, saved, then "Bereken alle scenario's" as the user chooses it, waited for;
    // then S02, a row typed after the run and so never calculated.
    void CalculatedModel(const std::string& ring) {
        TypeOpenRingModel(ring);
        SaveAs("villa.npr");
        Form1->Berekenallescenarios1Click();
        ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        WaitForThreads();
        Scenario(2, {"S02", "Buur", "OB", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"});
    }
    void SaveAs(const std::string& naam) {
        const std::string pad = dir_.file(naam);
        WriteInputFile(pad, false);
        Form1->Edit12.setText(pad);
        invoerbestand = pad;
    }
    // The report command as the user gives it, the report window confirmed; the texts of the scenario's line on the
    // first page as read back from the PDF, from left to right.
    std::vector<std::string> ReportLine(const std::string& scenario) {
        ui::Application::SetModalLoop([](ui::Form& f) {
            if (&f != printform) return;
            printform->cbFiguren.setChecked(false);
            printform->Button1.click();
        });
        const std::string pdfFile = dir_.file("rapport.pdf");
        fs::remove(pdfFile);
        ui::Headless().scriptFiles({pdfFile});
        Form1->pfile_1Click();
        PdfReadBack pdf(pdfFile);
        EXPECT_TRUE(pdf.ok());
        if (!pdf.ok()) return {};
        std::vector<PdfWord> words = pdf.words(0);
        const auto naam =
            std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == scenario; });
        if (naam == words.end()) return {"(no row " + scenario + ")"};
        const double basis = naam->bottom;
        std::vector<PdfWord> regel;
        for (const PdfWord& w : words)
            if (std::abs(w.bottom - basis) < 1.0) regel.push_back(w); // one baseline, 7 and 9 pt boxes
        std::sort(regel.begin(), regel.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
        std::vector<std::string> teksten;
        for (const PdfWord& w : regel)
            teksten.push_back(w.text);
        return teksten;
    }
    // The result cells of the grid row that names the scenario: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
    static std::vector<std::string> GridRow(const std::string& scenario) {
        const ui::StringGrid& g = Form1->StringGrid0;
        for (int r = 1; r < g.rowCount(); ++r) {
            if (g.cell(0, r) != scenario) continue;
            std::vector<std::string> cellen;
            for (int k = 9; k <= 15; ++k)
                cellen.push_back(g.cell(k, r));
            return cellen;
        }
        return {"(no row " + scenario + ")"};
    }

    std::string oldPath_;
};

const std::vector<std::string> kVerdictRow = {"S01", "Brand",        "O2",     "Middenmidden", "0.00", "0.00", "0.00",
                                              "0.0", "NEN6068_2020", "BUITEN", "TOEP.",        "NORM", "!"};
const std::vector<std::string> kNotCalculatedRow = {"S02",  "Buur", "OB",           "Middenmidden", "0.00", "0.00",
                                                    "0.00", "0.0",  "NEN6068_2020", "999.0",        "niet", "berekend"};
const std::vector<std::string> kVerdictCells = {"", "BUITEN TOEP. NORM !", "", "", "", "", ""};

TEST_F(ReportVerdict, AScenarioWithOnlyAVerdictIsReportedWithItAfterASortAndAfterASaveAndAnOpen) {
    CalculatedModel(kRingOpen);
    ASSERT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);
    EXPECT_EQ(ReportLine("S02"), kNotCalculatedRow);
    // Kept to be looked at as a page: the rows of S01 and S02.
    fs::create_directories("artefacts/report");
    fs::copy_file(dir_.file("rapport.pdf"), "artefacts/report/open_ring.pdf", fs::copy_options::overwrite_existing);
    EXPECT_EQ(GridRow("S01"), kVerdictCells) << "the report's conversion leaves the grid as it was";

    // A sort writes the grid again from the records: the row stays as the run left it.
    Form1->Sorteerresultaat1Click();
    EXPECT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);

    // The file keeps the cells, and the cells say what the run gave.
    const std::string pad = dir_.file("bewaard.npr");
    WriteInputFile(pad, false);
    TearDown();
    SetUp();
    ui::Headless().scriptFiles({pad});
    Form1->Open1.click();
    ASSERT_EQ(GridRow("S01"), kVerdictCells);
    EXPECT_EQ(ReportLine("S01"), kVerdictRow);
    EXPECT_EQ(ReportLine("S02"), kNotCalculatedRow);
}

TEST_F(ReportVerdict, AClosedRingKeepsItsNumbers) {
    CalculatedModel(kRingGesloten);
    const std::vector<std::string> cellen = GridRow("S01");
    ASSERT_EQ(cellen.at(1), "Ok");
    const std::vector<std::string> regel = ReportLine("S01");
    ASSERT_GE(regel.size(), 16u) << ::testing::PrintToString(regel);
    // Name to edition as before, then the result in kW/m2 as the grid holds it, the verdict and Tf to Opp.
    EXPECT_EQ(std::vector<std::string>(regel.begin(), regel.begin() + 9),
              std::vector<std::string>(kVerdictRow.begin(), kVerdictRow.begin() + 9));
    EXPECT_EQ(regel[9], os::FormatFloat("##0.0", std::stod(cellen[0])));
    EXPECT_EQ(regel[10], "Ok");
    EXPECT_EQ(regel[11], os::FormatFloat("##0.0", std::stod(cellen[2])));
    EXPECT_EQ(regel.back(), os::FormatFloat("##0.0", std::stod(cellen[6])));
    EXPECT_EQ(ReportLine("S02"), kNotCalculatedRow);
}

} // namespace
} // namespace qvtest
