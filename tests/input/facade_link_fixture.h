// Shared set-up of the facade editor's operation tests that run through its Ok click: the editor opened on a
// selection with an operation chosen, and the text of the four model grids.
#pragma once

#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/scene_fixture.h"
#include "view3d/selection.h"

namespace qvtest {

class EditorTest : public SceneTest {
protected:
    void TearDown() override {
        qv::ui::Application::SetModalLoop(nullptr);
        SceneTest::TearDown();
    }
    // After the grids were typed: the model built and the first undo step taken.
    void Start() {
        Update();
        qv::BewaarInvoerStap(true);
        voor = GridText();
        stap = qv::undonieuwste;
        qv::bestandgewijzigd = false;
        qv::ui::Headless().reset();
    }
    qv::Teditgevel& E() { return *qv::editgevel; }
    std::string Melding() {
        const qv::ui::MessageRequest* m = qv::ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    static void Kies(qv::ui::ComboBox& c, const std::string& tekst) {
        const int i = c.indexOf(tekst);
        ASSERT_GE(i, 0) << tekst;
        c.select(i);
    }
    // The editor opened on the facade selection (indices) with the operation chosen.
    void Open(const std::string& op, const std::vector<int>& sel) {
        std::vector<std::string> items;
        for (int i : sel)
            items.push_back(qv::SelectieItem(i));
        V().ListBox2.setItems(items);
        E().show();
        E().activate();
        Kies(E().ComboBox1, op);
    }
    std::vector<Cells> GridText() {
        std::vector<Cells> t;
        for (qv::ui::StringGrid* g : {&Facades(), &Openings(), &Rooms(), &Scenarios()})
            for (int r = 0; r < g->rowCount(); ++r)
                t.push_back(g->rowCells(r));
        return t;
    }
    // The click completed: one undo step that gives the grids back, the file changed, the editor closed.
    void ExpectCompletedWithUndo() {
        EXPECT_EQ(qv::undonieuwste, stap + 1);
        EXPECT_TRUE(qv::bestandgewijzigd);
        EXPECT_FALSE(E().visible());
        qv::HerstelInvoerStap();
        EXPECT_EQ(GridText(), voor);
    }
    // The click refused: grids as before, no step, the file unchanged, the editor open.
    void ExpectRefused() {
        EXPECT_EQ(GridText(), voor);
        EXPECT_EQ(qv::undonieuwste, stap);
        EXPECT_FALSE(qv::bestandgewijzigd);
        EXPECT_TRUE(E().visible());
    }

    std::vector<Cells> voor;
    int stap = 0;
};

} // namespace qvtest
