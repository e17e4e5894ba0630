// Test fixture of the desktop front end: every window created and attached as the program's entry does, the main
// window shown; all of it taken down again after the test.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

#include "app/createforms.h"
#include "app/form1.h"
#include "platform/qt/frontend.h"
#include "platform/ui/application.h"

namespace qvtest {

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override {
        qv::ui::Application::Reset();
        frontEnd = std::make_unique<qv::qtfe::FrontEnd>();
        qv::CreateForms();
        frontEnd->attachAll();
        qv::Form1->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        qv::DestroyForms();
        QApplication::processEvents();
        frontEnd.reset();
        qv::ui::Application::Reset();
    }
    std::unique_ptr<qv::qtfe::FrontEnd> frontEnd;
};

} // namespace qvtest
