// Shared set-up of the moving, copying and reshaping tests: a click filled from facade names, and grid rows read back.
#pragma once

#include <string>

#include "forms/editgevel.h"
#include "input/gevelops.h"
#include "input/undo.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "view3d/picking.h"
#include "view3d/scene_fixture.h"

namespace qvtest {

class FacadeMoveReshapeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        qv::gekozengevel.clear();
    }

    // A vertical wall 3 m high at level 0, between two grid points.
    void Wall(int row, const std::string& naam, const Cells& xy, const std::string& omhoog = "0") {
        Facade(row, {naam, xy[0], xy[1], xy[2], xy[3], "3", "90", omhoog, "0.2"});
    }

    static int Index(const std::string& naam) {
        for (int i = 1; i <= qv::nrgevels; ++i)
            if (qv::gevels[static_cast<size_t>(i)].name == naam) return i;
        ADD_FAILURE() << "no facade " << naam;
        return 0;
    }

    // Rebuilds the model and fills a click with the facades selected in this order, as the frame does from the
    // 3D window's list (which it also fills); fields are typed texts, their numbers read as the editor reads them.
    qv::GevelKlik Klik(const Cells& namen, const Cells& velden = {}) {
        qv::GridsToModel();
        qv::GevelKlik k;
        qv::visualform->ListBox2.clear();
        for (const std::string& n : namen) {
            const int i = Index(n);
            k.selectie.push_back(i);
            qv::visualform->ListBox2.add(qv::IntToStrZeroPad(i, 6));
        }
        if (!k.selectie.empty()) {
            k.eerste = k.selectie.front();
            k.eersteRij = qv::gevels[static_cast<size_t>(k.eerste)].gridindex;
        }
        for (size_t v = 0; v < velden.size() && v < 5; ++v) {
            k.veld[v + 1] = velden[v];
            k.waarde[v + 1] = qv::ParseFloatOrZero(velden[v]);
        }
        return k;
    }

    // Columns from..to of a facade grid row.
    Cells Cols(int row, int from = 2, int to = 5) {
        Cells v;
        for (int c = from; c <= to; ++c)
            v.push_back(Facades().cell(c, row));
        return v;
    }
    // The used rows of the facade grid, whole.
    std::vector<Cells> FacadeRows() {
        std::vector<Cells> rows;
        for (int r = 1; r < Facades().rowCount(); ++r)
            rows.push_back(Cols(r, 1, Facades().colCount() - 1));
        return rows;
    }
    int RowOf(const std::string& naam) {
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (Facades().cell(1, r) == naam) return r;
        return -1;
    }
    // The four grids' text, head rows included.
    std::vector<Cells> GridText() {
        std::vector<Cells> t;
        for (qv::ui::StringGrid* g : {&Facades(), &Openings(), &Rooms(), &Scenarios()})
            for (int r = 0; r < g->rowCount(); ++r)
                t.push_back(g->rowCells(r));
        return t;
    }
    // The editor's Ok click on the facades selected by name, as the user runs an operation: model built, undo ring
    // holding the state, operation chosen and fields typed.
    void Ok(const std::string& bewerking, const Cells& namen, const Cells& velden) {
        Update();
        qv::BewaarInvoerStap(true);
        Klik(namen); // fills the 3D window's selection list
        qv::Teditgevel& e = *qv::editgevel;
        e.show();
        e.ComboBox1.select(e.ComboBox1.indexOf(bewerking));
        qv::ui::Edit* velden5[] = {&e.Edit1, &e.Edit2, &e.Edit3, &e.Edit4, &e.Edit5};
        for (size_t v = 0; v < 5; ++v)
            velden5[v]->setText(v < velden.size() ? velden[v] : "");
        qv::ui::Headless().reset();
        e.Button1.click();
    }
    static std::string LastMessage() {
        const auto* m = qv::ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
};

} // namespace qvtest
