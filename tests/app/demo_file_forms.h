// The demo file (examples/demoV7.npr, twelve scenario rows) read into the program's forms before each test; after it
// every run is stopped and its thread gone.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/run_fixture.h"
#include "common/program_forms.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class DemoFileForms : public ProgramForms {
protected:
    static constexpr int kDemoRows = 12;
    static std::string DemoFile() { return std::string(QV_FIXTURES) + "/../../examples/demoV7.npr"; }

    void SetUp() override {
        ProgramForms::SetUp();
        qv::Form1->read_inputfile(DemoFile(), false);
        ASSERT_EQ(qv::ui::Headless().messageCount(), 0);
        ASSERT_EQ(qv::Form1->StringGrid0.cell(0, kDemoRows), "S12");
    }
    void TearDown() override {
        qv::Form1->StopRekenenEnWacht();
        WaitForThreads();
        ProgramForms::TearDown();
        qv::rekenthreadactief = false;
        qv::bestandgewijzigd = false;
    }
};

} // namespace qvtest
