// The grids after opening another model: every grid starts at its first row and column, and its scroll bars reach
// exactly as far as its rows and columns go, after a large model as after a small one.
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/qt/gridview.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

const std::string kDemoGridsAfterOpen = std::string(QV_FIXTURES) + "/../../examples/demoV7.npr";

void RijGridsAfterOpen(ui::StringGrid& grid, int row, const std::vector<std::string>& cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (size_t i = 0; i < cells.size(); ++i)
        grid.setCell(static_cast<int>(i) + 1, row, cells[i]);
}

// 50 compartments of 60 x 20 m, each with two facades of 50 windows: 5,000 openings, written to `file`.
void SchrijfGrootModelGridsAfterOpen(const std::string& file) {
    ui::StringGrid& openingen = inputform->StringGrid1;
    ui::StringGrid& gevels = inputform->StringGrid2;
    ui::StringGrid& ruimten = inputform->StringGrid3;
    int gevelrij = 0, openingrij = 0;
    for (int k = 0; k < 50; ++k) {
        const std::string naam = "BR" + std::to_string(k + 1);
        const int x0 = (k % 10) * 70, y0 = (k / 10) * 30;
        const int hoeken[5][2] = {{x0, y0}, {x0 + 60, y0}, {x0 + 60, y0 + 20}, {x0, y0 + 20}, {x0, y0}};
        std::string ring;
        for (int z = 0; z < 4; ++z) {
            const std::string gevel = naam + "_G" + std::to_string(z + 1);
            RijGridsAfterOpen(gevels, ++gevelrij,
                              {gevel, std::to_string(hoeken[z][0]), std::to_string(hoeken[z][1]),
                               std::to_string(hoeken[z + 1][0]), std::to_string(hoeken[z + 1][1]), "7", "90", "0", ""});
            ring += (z > 0 ? " " : "") + gevel;
            if (z % 2 == 1) continue;
            for (int i = 0; i < 25; ++i)
                for (const char* hoogte : {"0.9", "4.4"})
                    RijGridsAfterOpen(openingen, ++openingrij,
                                      {naam + "_O" + std::to_string(openingrij), std::to_string(1 + i * 2), hoogte,
                                       "1.2", "1.5", "nee", gevel, naam, "", ""});
        }
        RijGridsAfterOpen(ruimten, k + 1, {naam, "60", "20", "7", "nee", "0", "brandruimte", "60", "0.3", "", ring});
    }
    WriteInputFile(file, false);
}

class GridsAfterOpen : public qvtest::ProgramWindows {
protected:
    qtfe::GridView* View(ui::StringGrid& g) { return dynamic_cast<qtfe::GridView*>(frontEnd->widgetOf(g)); }
    std::vector<ui::StringGrid*> Grids() {
        return {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3};
    }
    // The scroll bars of a grid reach its last row and last column, whole, and no further: scrolled to their ends,
    // the grid's top row and left column follow them and the last cells end inside the cell area.
    void ExpectScrollBarsMatch(ui::StringGrid& g) {
        SCOPED_TRACE(g.name());
        qtfe::GridView* v = View(g);
        ASSERT_NE(v, nullptr);
        QScrollBar* vs = v->verticalScrollBar();
        QScrollBar* hs = v->horizontalScrollBar();
        vs->setValue(vs->maximum());
        hs->setValue(hs->maximum());
        QApplication::processEvents();
        EXPECT_EQ(vs->value(), vs->maximum());
        EXPECT_EQ(hs->value(), hs->maximum());
        EXPECT_EQ(g.topRow(), vs->value() + g.fixedRows());
        EXPECT_EQ(g.leftCol(), hs->value() + g.fixedCols());
        const QModelIndex last = v->model()->index(v->model()->rowCount() - 1, v->model()->columnCount() - 1);
        const QRect r = v->visualRect(last);
        EXPECT_LE(r.bottom(), v->viewport()->height());
        EXPECT_LE(r.right(), v->viewport()->width());
        EXPECT_GE(r.top(), 0);
        // One row further up would leave the last row out of view: the bar ends where the rows end.
        if (vs->maximum() > 0) {
            EXPECT_GT(r.bottom() + v->rowHeight(0), v->viewport()->height());
        }
    }
};

TEST_F(GridsAfterOpen, TheDemoAfterAFiveThousandOpeningModelShowsItsGridsFromTheFirstRow) {
    QDir().mkpath("screenshots");
    qtfe::FormWindow* main = ShowActive(*Form1);
    ASSERT_NE(main, nullptr);
    const std::string groot = data_.path().string() + "/groot.npr";
    SchrijfGrootModelGridsAfterOpen(groot);
    bestandgewijzigd = false;
    ASSERT_TRUE(Form1->OpenBestand(groot));
    ASSERT_EQ(nropeningen, 5000);
    ASSERT_NE(ShowActive(*inputform), nullptr);
    QApplication::processEvents();
    for (ui::StringGrid* g : Grids())
        ASSERT_NO_FATAL_FAILURE(ExpectScrollBarsMatch(*g));
    ASSERT_GT(inputform->StringGrid1.topRow(), 4000);

    bestandgewijzigd = false;
    ASSERT_TRUE(Form1->OpenBestand(kDemoGridsAfterOpen));
    QApplication::processEvents();
    ASSERT_LT(nropeningen, 100);
    for (ui::StringGrid* g : Grids()) {
        SCOPED_TRACE(g->name());
        qtfe::GridView* v = View(*g);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(g->topRow(), g->fixedRows());
        EXPECT_EQ(g->leftCol(), g->fixedCols());
        EXPECT_EQ(v->verticalScrollBar()->value(), 0);
        EXPECT_EQ(v->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(v->rowAt(0), 0); // the grid's row 1 at the top of the cells
        EXPECT_EQ(v->model()->data(v->model()->index(0, 0)).toString().toStdString(),
                  g->cell(g->fixedCols(), g->fixedRows()));
    }
    EXPECT_TRUE(main->grab().save("screenshots/grids_after_open_main.png"));
    qtfe::FormWindow* invoer = frontEnd->windowOf(*inputform);
    ASSERT_NE(invoer, nullptr);
    EXPECT_TRUE(invoer->grab().save("screenshots/grids_after_open_input.png"));
    for (ui::StringGrid* g : Grids())
        ASSERT_NO_FATAL_FAILURE(ExpectScrollBarsMatch(*g));
}

} // namespace
