// Test fixture of the batch of model files: three small models that differ in their observation points, a run of
// the batch command through its dialog and timer, and the blocks of a results file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/onbewaakt.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/thread.h"

namespace qvtest {

class BatchFiles : public ProgramForms {
protected:
    static std::string Demo() { return std::string(QV_FIXTURES) + "/../../examples/demoV7.npr"; }

    void SetUp() override {
        ProgramForms::SetUp();
        kernen_ = qv::rekenkernen;
        // Models 2 and 3 move every observation point back 0.5 m and 1 m: each file gives rows of its own.
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(qv::Form1->read_inputfile(Demo(), false));
            qv::ui::StringGrid& g = qv::Form1->StringGrid0;
            for (int r = 1; r < g.rowCount(); ++r)
                if (!g.cell(1, r).empty()) g.setCell(6, r, qv::os::FormatFloat("0.0##", 1.0 + 0.5 * k));
            qv::WriteInputFile(bron_.file(kNamen[k]), false);
        }
        qv::bestandgewijzigd = false;
        qv::Form1->NieuwModel();
        qv::ui::Headless().reset();
    }
    void TearDown() override {
        qv::rekenkernen = kernen_;
        EXPECT_TRUE(qv::ui::Application::ProcessUntil([] { return qv::ui::Thread::Alive() == 0; }, 60000));
        ProgramForms::TearDown();
        qv::batchloopt = false;
        qv::bestandgewijzigd = false;
    }

    // Copies of the first n models (a.npr, b.npr, c.npr) in folder `map`; their full names.
    std::vector<std::string> Kopieen(const TempDir& map, int n) const {
        std::vector<std::string> namen;
        for (int k = 0; k < n; ++k) {
            namen.push_back(map.file(kNamen[k]));
            std::filesystem::copy_file(bron_.file(kNamen[k]), namen.back());
        }
        return namen;
    }

    // The batch command with these files chosen, until the mode has ended.
    static void Batch(const std::vector<std::string>& bestanden) {
        qv::ui::Headless().scriptFiles(bestanden);
        qv::Form1->menubatchClick();
        ASSERT_TRUE(qv::ui::Application::ProcessUntil([] { return !qv::batchloopt && !qv::OnbewaaktBezig(); }, 300000));
    }

    // The blocks of a results file, each from its empty line up to the next one.
    static std::vector<std::string> Blokken(const std::string& tekst) {
        std::vector<std::string> blokken;
        std::size_t begin = 0;
        while (begin < tekst.size()) {
            std::size_t eind = tekst.find("\r\n\r\n", begin);
            eind = eind == std::string::npos ? tekst.size() : eind + 2;
            blokken.push_back(tekst.substr(begin, eind - begin));
            begin = eind;
        }
        return blokken;
    }

    static constexpr const char* kNamen[] = {"a.npr", "b.npr", "c.npr"};
    TempDir bron_{"qv_batchbron"};
    int kernen_ = 0;
};

} // namespace qvtest
