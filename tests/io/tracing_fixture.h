// Shared set-up of the tracing window tests: the program's windows, a picture on the clipboard loaded into the
// window, the scale set by two clicks, and clicks, keys and wheel steps delivered as the front end delivers them.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/bitmapfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class TracingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        qv::ui::Application::Reset();
        qv::os::SetDecimalSeparator('.');
        qv::DestroyForms();
        qv::CreateForms();
        qv::InitDeclaratie();
        qv::ui::Headless().reset();
        qv::ui::Clipboard::clear();
        // Empty input grids instead of the example model.
        for (qv::ui::StringGrid* g :
             {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3}) {
            for (int r = 1; r < g->rowCount(); ++r)
                for (int c = 1; c < g->colCount(); ++c)
                    g->setCell(c, r, {});
            g->setRowCount(2);
        }
        W().show();
        W().activate();
    }
    void TearDown() override {
        qv::DestroyForms();
        qv::ui::Application::Reset();
    }

    static qv::Tbitmapform& W() { return *qv::bitmapform; }

    // An all-white picture of the size, put on the clipboard and loaded through "Uit klembord".
    static void LoadPicture(int w = 800, int h = 600) {
        qv::ui::Bitmap b;
        b.width = w;
        b.height = h;
        b.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
        qv::ui::Clipboard::setPicture(b);
        W().Klembord1.click();
    }
    static void Click(int x, int y, qv::ui::ShiftState extra = 0) {
        W().sgImage1.mouseDown({qv::ui::MouseButton::Left, qv::ui::ssLeft | extra, x, y});
        W().sgImage1.mouseUp({qv::ui::MouseButton::Left, extra, x, y});
    }
    static void Move(int x, int y, qv::ui::ShiftState shift = 0) {
        W().sgImage1.mouseMove({qv::ui::MouseButton::Left, shift, x, y});
    }
    // The scale of the edge case: origin at (100, 500), (600, 100) 10 right and 8 up: 50 pixels a unit.
    static void Scale(const std::string& hor = "10", const std::string& vert = "8") {
        Click(100, 500);
        qv::ui::Headless().scriptText(hor);
        qv::ui::Headless().scriptText(vert);
        Click(600, 100);
    }
    // The pixel of a model point at that scale.
    static int Px(double x) { return static_cast<int>(100 + 50 * x); }
    static int Py(double y) { return static_cast<int>(500 - 50 * y); }
    static void Trace(double x, double y) { Click(Px(x), Py(y)); }
    static void Key(int key) {
        qv::ui::KeyEvent e{key, 0, false};
        W().dispatchKeyDown(e);
    }
    static void CtrlZ() {
        qv::ui::KeyPressEvent p{26, false};
        W().dispatchKeyPress(p);
    }
    static std::string LastMessage() {
        const qv::ui::MessageRequest* m = qv::ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
    static std::vector<std::string> Row(const qv::ui::StringGrid& g, int row, int cols) {
        std::vector<std::string> out;
        for (int c = 1; c <= cols; ++c)
            out.push_back(g.cell(c, row));
        return out;
    }

    TempDir data_{"qv_tracing"};
};

} // namespace qvtest
