// Shared set-up of the input screen tests: fresh windows and model state, the input screen shown and active, and
// keys, typing and mouse clicks delivered as the front end delivers them.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class InputScreenTest : public ::testing::Test {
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
        qv::inputform->show();
        qv::inputform->activate();
    }
    void TearDown() override {
        qv::DestroyForms();
        qv::ui::Application::Reset();
    }

    qv::ui::StringGrid& Openings() { return qv::inputform->StringGrid1; }
    qv::ui::StringGrid& Facades() { return qv::inputform->StringGrid2; }
    qv::ui::StringGrid& Rooms() { return qv::inputform->StringGrid3; }

    // Key down (and, for a character key, the typed character) in the grid, through the window as typed.
    static void Key(qv::ui::StringGrid& g, int key, qv::ui::ShiftState shift = 0) {
        if (qv::inputform->activeControl() != &g) g.setFocus();
        qv::ui::KeyEvent e{key, shift, false};
        qv::inputform->dispatchKeyDown(e);
        const bool ctrlLetter = (shift & qv::ui::ssCtrl) && key >= 'A' && key <= 'Z';
        if (!e.handled() && ctrlLetter) Press(g, static_cast<char32_t>(key - 'A' + 1));
        if (!e.handled() && key == qv::ui::vk::Return) Press(g, U'\r');
    }
    static void Press(qv::ui::StringGrid& g, char32_t ch) {
        if (qv::inputform->activeControl() != &g) g.setFocus();
        qv::ui::KeyPressEvent p{ch, false};
        qv::inputform->dispatchKeyPress(p);
    }
    // Selects the cell as a click does, then types the text into it.
    static void Type(qv::ui::StringGrid& g, int col, int row, const std::string& text) {
        if (qv::inputform->activeControl() != &g) g.setFocus();
        g.userSelectCell(col, row);
        g.setEditorMode(true);
        g.userSetEditText(col, row, text);
    }
    // Writes cells from column 1 on, the grid grown to hold the row.
    static void Row(qv::ui::StringGrid& g, int row, const std::vector<std::string>& cells) {
        if (g.rowCount() <= row) g.setRowCount(row + 1);
        for (size_t i = 0; i < cells.size(); ++i)
            g.setCell(static_cast<int>(i) + 1, row, cells[i]);
    }
    // Data rows emptied, the row count set.
    static void Empty(qv::ui::StringGrid& g, int rows) {
        for (int r = 1; r < g.rowCount(); ++r)
            for (int c = 1; c < g.colCount(); ++c)
                g.setCell(c, r, {});
        g.setRowCount(rows);
    }
    static std::string LastMessage() {
        const qv::ui::MessageRequest* m = qv::ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
    static int Messages() { return qv::ui::Headless().messageCount(); }

    TempDir data_{"qv_input"};
};

} // namespace qvtest
