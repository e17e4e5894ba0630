// Test fixture of the program's windows without a display: every window created headless on an empty model, in a
// user data folder of the test's own, and taken down again after the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class ProgramForms : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        qv::DestroyForms();
        qv::ui::Application::Reset();
        qv::os::SetDecimalSeparator('.');
        qv::CreateForms();
        qv::ui::Headless().reset();
        std::filesystem::create_directories(qv::gebruikersmap);
    }
    void TearDown() override {
        qv::DestroyForms();
        qv::ui::Application::Reset();
    }
    // The bytes of a file; "" when it cannot be read.
    static std::string ReadAll(const std::string& name) { return qv::os::ReadFileBytes(name).value_or(""); }

    TempDir data_{"qv_forms"};
};

} // namespace qvtest
