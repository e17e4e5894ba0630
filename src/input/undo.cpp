// The undo ring: storing a snapshot of the four model grids. Each grid's slot holds RowCount + 2 rows of
// ColCount + 2 texts; entry [i][j] (i, j >= 1) is cell (j - 1, i - 1), [0][0] the selection's top row and [0][1]
// the grid's top row.
#include "input/undo.h"

#include <string>

#include "app/form1.h"
#include "input/inputfrm.h"
#include "model/declaratie.h"
#include "platform/ui/stringgrid.h"

namespace qv {

bool undoherstelbezig = false;

namespace {

// Moves a ring position forward: 1..100, 1 after 100.
int Volgende(int p) {
    return p >= 100 ? 1 : p + 1;
}

void Bewaar(const ui::StringGrid& grid, Tgridsnapshot& slot) {
    const int rijen = grid.rowCount();
    const int kolommen = grid.colCount();
    slot.assign(static_cast<size_t>(rijen) + 2, tgridundo(static_cast<size_t>(kolommen) + 2));
    slot[0][0] = std::to_string(grid.selection().top);
    slot[0][1] = std::to_string(grid.topRow());
    for (int i = 1; i <= rijen; ++i) {
        for (int j = 1; j <= kolommen; ++j) {
            slot[i][j] = grid.cell(j - 1, i - 1);
        }
    }
}

} // namespace

void BewaarInvoerStap(bool advance) {
    celnieuw3 = "error";
    celnieuw2 = "error";
    celnieuw1 = "error";
    celnieuw0 = "error";
    if (geenundo || undoherstelbezig) {
        return;
    }
    if (undopositie < 1 || undopositie > 100) {
        undopositie = 1;
    }
    if (advance) {
        undopositie = Volgende(undopositie);
        if (undopositie == undooudste) {
            undooudste = Volgende(undooudste);
        }
        undonieuwste = undopositie;
    }
    if (!stapbron.empty() && stapbron != "form1") {
        bestandgewijzigd = true;
        resultatenverouderd = true;
        invoergewijzigd = true;
        if (Form1 != nullptr) {
            Form1->Label2.show();
        }
    }
    invoergewijzigd = true;
    if (Form1 != nullptr) {
        Bewaar(Form1->StringGrid0, undoscenariogrid[undopositie]);
    }
    if (inputform != nullptr) {
        Bewaar(inputform->StringGrid1, undoopeninggrid[undopositie]);
        Bewaar(inputform->StringGrid2, undogevelgrid[undopositie]);
        Bewaar(inputform->StringGrid3, undobrandruimtegrid[undopositie]);
    }
}

} // namespace qv
