// The undo ring: storing a snapshot of the four model grids, undo, redo and the return to the current step. Each
// grid's slot holds RowCount + 2 rows of ColCount + 2 texts; entry [i][j] (i, j >= 1) is cell (j - 1, i - 1),
// [0][0] the selection's top row and [0][1] the grid's top row. A row equal to the same row of the step stored
// before shares that step's storage.
#include "input/undo.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/resultatenvlag.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

bool undoherstelbezig = false;

namespace {

// Moves a ring position forward: 1..100, 1 after 100.
int Volgende(int p) {
    return p >= 100 ? 1 : p + 1;
}

// Moves a ring position back: 100 after 1.
int Vorige(int p) {
    return p <= 1 ? 100 : p - 1;
}

// Whether a stored row holds the texts of grid row `rij` (columns 0..kolommen - 1, the entry past the end empty).
bool RijGelijk(const tgridundo& opgeslagen, const ui::StringGrid& grid, int rij, int kolommen) {
    if (static_cast<int>(opgeslagen.size()) != kolommen + 2) {
        return false;
    }
    for (int j = 1; j <= kolommen; ++j) {
        if (opgeslagen[static_cast<size_t>(j)] != grid.cell(j - 1, rij)) {
            return false;
        }
    }
    return opgeslagen[static_cast<size_t>(kolommen) + 1].empty();
}

// Rows a snapshot builds are kept in blocks of this many, one allocation of bookkeeping per block instead of one per
// row; each row still counts as its own shared row, and a block lives while any of its rows is in use.
constexpr size_t kRijenPerBlokUndo = 1024;

// A snapshot of the grid; rows equal to those of `vorige` (the step stored before) are shared with it.
void Bewaar(const ui::StringGrid& grid, Tgridsnapshot& slot, const Tgridsnapshot& vorige) {
    const int rijen = grid.rowCount();
    const int kolommen = grid.colCount();
    const size_t breedte = static_cast<size_t>(kolommen) + 2;
    std::vector<Tgridsnapshot::Row> nieuw;
    nieuw.reserve(static_cast<size_t>(rijen) + 2);

    std::shared_ptr<std::vector<tgridundo>> blok;
    // A new row in the current block, its texts taken from grid row `rij` (none for the head row).
    auto nieuweRij = [&](int rij) -> tgridundo& {
        if (!blok || blok->size() == blok->capacity()) {
            blok = std::make_shared<std::vector<tgridundo>>();
            // No more room than the rows still to come (an upper bound: some may be shared).
            blok->reserve(std::min(kRijenPerBlokUndo, static_cast<size_t>(rijen) + 2 - nieuw.size()));
        }
        tgridundo& r = blok->emplace_back();
        r.reserve(breedte);
        r.emplace_back();
        for (int j = 0; j < kolommen; ++j) {
            if (rij >= 0) {
                r.push_back(grid.cell(j, rij));
            } else {
                r.emplace_back();
            }
        }
        r.emplace_back();
        nieuw.emplace_back(blok, &r);
        return r;
    };

    tgridundo& kop = nieuweRij(-1);
    kop[0] = std::to_string(grid.selection().top);
    kop[1] = std::to_string(grid.topRow());
    // Rows 1..rijen + 1 hold grid rows 0..rijen, the last one past the grid's end (empty).
    for (int i = 1; i <= rijen + 1; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (k < vorige.size() && RijGelijk(vorige[k], grid, i - 1, kolommen)) {
            nieuw.push_back(vorige.row(k));
            continue;
        }
        nieuweRij(i <= rijen ? i - 1 : -1);
    }
    slot.rows().swap(nieuw);
}

int AlsGetal(const std::string& tekst) {
    try {
        return std::stoi(tekst);
    } catch (...) {
        return 1;
    }
}

// Writes a stored snapshot into the grid with the stored row count plus `extraRijen`; the single cell in column 1
// of the stored selection row becomes the selection and the grid scrolls to the stored top row. Returns that row.
int Herstel(ui::StringGrid& grid, const Tgridsnapshot& slot, int extraRijen) {
    if (slot.size() < 2) {
        return grid.row();
    }
    const int t = static_cast<int>(slot.size());
    const int w = static_cast<int>(slot[0].size()) - 2;
    const int rijen = t - 2 + extraRijen;
    grid.beginUpdate();
    if (grid.rowCount() != rijen) {
        // No text of the rows dropped now may come back when rows are added later.
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 1; c < grid.colCount(); ++c) {
                grid.setCell(c, r, {});
            }
        }
    }
    grid.setRowCount(rijen);
    grid.setColCount(w);
    for (int i = 1; i <= t - 1; ++i) {
        const tgridundo& rij = slot[static_cast<size_t>(i)];
        for (int j = 1; j <= w; ++j) {
            grid.setCell(j - 1, i - 1, rij[static_cast<size_t>(j)]);
        }
    }
    grid.endUpdate();
    const int selectie = AlsGetal(slot[0][0]);
    grid.setSelection({1, selectie, 1, selectie});
    grid.setTopRow(AlsGetal(slot[0][1]));
    return grid.row();
}

// Restores the four grids from slot p. The remembered texts then belong to each grid's new current cell, so that
// leaving it stores no step for text that only the restore changed.
void HerstelSlot(int p, int extraRijen) {
    const bool bezig = undoherstelbezig;
    undoherstelbezig = true;
    if (Form1 != nullptr) {
        ui::StringGrid& g = Form1->StringGrid0;
        Herstel(g, undoscenariogrid[static_cast<size_t>(p)], extraRijen);
        celkolom0 = g.col();
        celrij0 = g.row();
        celnieuw0 = g.cell(g.col(), g.row());
        celoud0 = celnieuw0;
    }
    if (inputform != nullptr) {
        std::string* nieuw[] = {nullptr, &celnieuw1, &celnieuw2, &celnieuw3};
        std::string* oud[] = {nullptr, &celoud1, &celoud2, &celoud3};
        ui::StringGrid* grids[] = {nullptr, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3};
        const std::array<Tgridsnapshot, 101>* ringen[] = {nullptr, &undoopeninggrid, &undogevelgrid,
                                                          &undobrandruimtegrid};
        for (int n = 1; n <= 3; ++n) {
            ui::StringGrid& g = *grids[n];
            Herstel(g, (*ringen[n])[static_cast<size_t>(p)], extraRijen);
            inputform->celkolom[n] = g.col();
            inputform->celrij[n] = g.row();
            *nieuw[n] = g.cell(g.col(), g.row());
            *oud[n] = *nieuw[n];
        }
    }
    undoherstelbezig = bezig;
}

void ScenariogridActief() {
    if (laatstegrid == "stringgrid0" && Form1 != nullptr) {
        Form1->setActiveControl(&Form1->StringGrid0);
    }
}

bool GeldigePositie(int p) {
    return p >= 1 && p <= 100;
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
    if (!GeldigePositie(undopositie)) {
        undopositie = 1;
    }
    const int vorige = undopositie;
    if (advance) {
        undopositie = Volgende(undopositie);
        if (undopositie == undooudste) {
            undooudste = Volgende(undooudste);
        }
        undonieuwste = undopositie;
    }
    // A step that moves the ring on records a change, whatever the last edited cell was: after a file was read
    // `stapbron` is empty, and the commands that rewrite the grids would otherwise leave the model "saved".
    if (advance) {
        bestandgewijzigd = true;
    }
    if (!stapbron.empty() && stapbron != "form1") {
        bestandgewijzigd = true;
        MarkeerResultatenVerouderd();
    }
    invoergewijzigd = true;
    const auto p = static_cast<size_t>(undopositie);
    const auto v = static_cast<size_t>(vorige);
    if (Form1 != nullptr) {
        Bewaar(Form1->StringGrid0, undoscenariogrid[p], undoscenariogrid[v]);
    }
    if (inputform != nullptr) {
        Bewaar(inputform->StringGrid1, undoopeninggrid[p], undoopeninggrid[v]);
        Bewaar(inputform->StringGrid2, undogevelgrid[p], undogevelgrid[v]);
        Bewaar(inputform->StringGrid3, undobrandruimtegrid[p], undobrandruimtegrid[v]);
    }
}

void HerstelInvoerStap() {
    MarkeerResultatenVerouderd();
    if (!GeldigePositie(undopositie) || undopositie == undooudste) {
        ui::ShowMessage("geen herstel (meer) mogelijk...");
        return;
    }
    undopositie = Vorige(undopositie);
    // The grids go back to another state than the one saved or read: the model counts as changed.
    bestandgewijzigd = true;
    HerstelSlot(undopositie, 0);
    ScenariogridActief();
}

void HerhaalInvoerStap() {
    if (!GeldigePositie(undopositie) || undopositie == undonieuwste) {
        ui::ShowMessage("geen \"opnieuw\" bewerking beschikbaar");
        return;
    }
    undopositie = Volgende(undopositie);
    bestandgewijzigd = true;
    celnieuw0 = celnieuw1 = celnieuw2 = celnieuw3 = "error";
    HerstelSlot(undopositie, 1);
    GridsToModel();
    MarkeerResultatenVerouderd();
    ScenariogridActief();
}

void HerstelHuidigeInvoerStap() {
    if (!GeldigePositie(undopositie) || undobrandruimtegrid[static_cast<size_t>(undopositie)].empty()) {
        return;
    }
    HerstelSlot(undopositie, 0);
}

} // namespace qv
