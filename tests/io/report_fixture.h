// Shared set-up of the report tests: the program's windows, a model file in a folder of its own, JPEG figures
// beside it, and the texts, lines and pictures the last report drew, read from the writer's record; and the report
// command as the user gives it, read back from its file.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/linkedparts.h"
#include "calc/run_fixture.h"
#include "common/pdf_readback.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/printfrm.h"
#include "io/report/pdfreport.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/pdf/pdfwriter.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class ReportTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The report command writes through the part the program registers at start-up.
        qv::linkedParts.pdfReport = &qv::PdfReport;
        qv::rapportonderdelen = {true, true, true, true, false, false};
        qv::rapportbezig = false;
        qv::figuurlijst.assign(1, qv::Tfiglijst{});
    }
    void TearDown() override {
        qv::linkedParts.pdfReport = nullptr;
        RunTest::TearDown();
    }

    // A model file of that name in the test's folder, made the current model.
    std::string Model(const std::string& naam = "villa.npr") {
        const std::string pad = dir_.file(naam);
        std::ofstream(pad) << "model";
        qv::Form1->Edit12.setText(pad);
        qv::invoerbestand = pad;
        return pad;
    }
    std::string Jpeg(const std::string& naam, QColor kleur = QColor(40, 90, 200)) {
        const std::string pad = dir_.file(naam);
        EXPECT_TRUE(MakeJpeg(pad, 64, 48, kleur));
        return pad;
    }

    static const std::vector<qv::pdf::DrawCall>& Calls() {
        static const std::vector<qv::pdf::DrawCall> geen;
        return qv::LaatsteRapport() ? qv::LaatsteRapport()->calls() : geen;
    }
    // The recorded calls of one kind, optionally on one page only.
    static std::vector<qv::pdf::DrawCall> Of(qv::pdf::DrawCall::Kind kind, int page = 0) {
        std::vector<qv::pdf::DrawCall> out;
        for (const auto& c : Calls())
            if (c.kind == kind && (page == 0 || c.page == page)) out.push_back(c);
        return out;
    }
    // The first text on the page that equals t at x (any x when x < 0); nullptr when none.
    static const qv::pdf::DrawCall* Text(int page, const std::string& t, double x = -1) {
        for (const auto& c : Calls())
            if (c.kind == qv::pdf::DrawCall::Kind::Text && c.page == page && c.text == t && (x < 0 || c.x == x))
                return &c;
        return nullptr;
    }
    // Every text of the page drawn at height y.
    static std::vector<qv::pdf::DrawCall> TextRow(int page, double y) {
        std::vector<qv::pdf::DrawCall> out;
        for (const auto& c : Of(qv::pdf::DrawCall::Kind::Text, page))
            if (std::abs(c.y - y) < 1e-9) out.push_back(c);
        return out;
    }
    static std::string At(const std::vector<qv::pdf::DrawCall>& row, double x) {
        for (const auto& c : row)
            if (std::abs(c.x - x) < 1e-9) return c.text;
        return "(none)";
    }
    static int Pages() {
        int n = 0;
        for (const auto& c : Calls())
            n = std::max(n, c.page);
        return n;
    }

    TempDir dir_{"qv_report"};
};

// The report as the user asks for it from the main window, on a model typed into the grids and calculated with
// "Bereken alle scenario's": the desktop's opener replaced by one that opens nothing, the model saved, the report
// window confirmed without figures, the file named in the save dialog.
class ReportCommandTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The opener runs after the command has returned: its folder stays until the process ends.
        static TempDir openermap{"qv_opener"};
        const std::string opener = openermap.file("xdg-open");
        std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        ::setenv("PATH", (openermap.path().string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        qv::ui::Application::SetModalLoop(nullptr);
        ReportTest::TearDown();
    }

    // "Bereken alle scenario's" as the user chooses it, waited for; false when the run did not end.
    static bool CalculateAll() {
        qv::Form1->Berekenallescenarios1Click();
        const bool klaar = qv::ui::Application::ProcessUntil([] { return !qv::Form1->RekenenBezig(); }, 60000);
        WaitForThreads();
        return klaar;
    }
    // The model written to a file of that name in the test's folder, which becomes the model's file.
    void SaveAs(const std::string& naam) {
        const std::string pad = dir_.file(naam);
        qv::WriteInputFile(pad, false);
        qv::Form1->Edit12.setText(pad);
        qv::invoerbestand = pad;
    }
    // The report command as the user gives it, the report window confirmed; the file it wrote ("" when none). With
    // melding the command is to say why the report holds no results: that message box is answered first.
    std::string WriteReport(bool melding = false) {
        qv::ui::Application::SetModalLoop([](qv::ui::Form& f) {
            if (&f != qv::printform) return;
            qv::printform->cbFiguren.setChecked(false);
            qv::printform->Button1.click();
        });
        const std::string pdfFile = dir_.file("rapport.pdf");
        std::filesystem::remove(pdfFile);
        // The model saved as it stands: the command has no unsaved changes to ask about.
        if (qv::bestandgewijzigd && !qv::invoerbestand.empty()) qv::WriteInputFile(qv::invoerbestand, false);
        if (melding) qv::ui::Headless().scriptResult(qv::ui::mrOk);
        qv::ui::Headless().scriptFiles({pdfFile});
        qv::Form1->pfile_1Click();
        return std::filesystem::exists(pdfFile) ? pdfFile : std::string();
    }
    // The texts of the scenario's line on the first page as read back from the PDF, from left to right.
    static std::vector<std::string> LineOf(const PdfReadBack& pdf, const std::string& scenario) {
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
    // The report written anew and the scenario's line in it.
    std::vector<std::string> ReportLine(const std::string& scenario, bool melding = false) {
        const std::string pdf = WriteReport(melding);
        if (pdf.empty()) return {"(no report)"};
        return LineOf(PdfReadBack(pdf), scenario);
    }
    // The result cells of the grid row that names the scenario: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
    static std::vector<std::string> GridRow(const std::string& scenario) {
        const qv::ui::StringGrid& g = qv::Form1->StringGrid0;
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

} // namespace qvtest
