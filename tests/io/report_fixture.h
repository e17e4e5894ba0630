// Shared set-up of the report tests: the program's windows, a model file in a folder of its own, JPEG figures
// beside it, and the texts, lines and pictures the last report drew, read from the writer's record.
#pragma once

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
#include "platform/pdf/pdfwriter.h"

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

} // namespace qvtest
