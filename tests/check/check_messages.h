// Test base of the model checks: an empty model with an empty error list window and clear severity flags, and
// short access to what a check reported.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/fixtures.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qvtest {

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::ui::Application::Reset();
        ResetModel();
        qv::EnsureFoutform();
        qv::foutform->ListBox1.clear();
        qv::os::SetDecimalSeparator('.');
        qv::nrfouten = 0;
        qv::ernstwaarschuwing = false;
        qv::ernstbuitennorm = false;
        qv::ernstfout = false;
    }
    void TearDown() override { qv::os::SetDecimalSeparator('.'); }

    // The lines of the error list window.
    static std::vector<std::string> Lines() { return qv::foutform->ListBox1.items(); }
    // Fills the error list window up to n lines.
    static void FillList(int n) {
        while (qv::foutform->ListBox1.count() < n)
            qv::foutform->ListBox1.add("vul");
    }
    // Flags as a triple: waarschuwing, buitennorm, fout.
    static std::vector<bool> Flags() { return {qv::ernstwaarschuwing, qv::ernstbuitennorm, qv::ernstfout}; }
    static void ClearReports() {
        qv::foutform->ListBox1.clear();
        qv::nrfouten = 0;
        qv::ernstwaarschuwing = false;
        qv::ernstbuitennorm = false;
        qv::ernstfout = false;
    }
};

// Flag triples.
inline const std::vector<bool> geen{false, false, false};
inline const std::vector<bool> waarschuwing{true, false, false};
inline const std::vector<bool> buitennorm{false, true, false};
inline const std::vector<bool> fout{false, false, true};
inline const std::vector<bool> buitennormEnFout{false, true, true};

} // namespace qvtest
