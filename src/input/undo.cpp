// The undo ring: storing a snapshot of the four model grids, undo, redo and the return to the current step. Each
// grid's slot holds RowCount + 2 rows of ColCount + 2 texts; entry [i][j] (i, j >= 1) is cell (j - 1, i - 1),
// [0][0] the selection's top row and [0][1] the grid's top row. A row equal to the same row of the step stored
// before shares that step's storage.
#include "input/undo.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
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

// Set while a command stores a step after which every row's results still fit the model.
bool stapHoudtResultaten = false;

// Moves a ring position forward: 1..100, 1 after 100.
int Volgende(int p) {
    return p >= 100 ? 1 : p + 1;
}

// Moves a ring position back: 100 after 1.
int Vorige(int p) {
    return p <= 1 ? 100 : p - 1;
}

bool GeldigePositie(int p) {
    return p >= 1 && p <= 100;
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

// What a grid remembers of the cell selected last: 0 the scenario grid, 1..3 the opening, facade and compartment
// grids. No grid when its window does not exist.
struct Celgeheugen {
    ui::StringGrid* grid = nullptr;
    int* kolom = nullptr;
    int* rij = nullptr;
    std::string* tekst = nullptr; // the remembered text: "error" compares with nothing
    std::string* esc = nullptr;   // what Esc puts back
};

Celgeheugen Geheugen(int n) {
    if (n == 0) {
        return Form1 == nullptr ? Celgeheugen{}
                                : Celgeheugen{&Form1->StringGrid0, &celkolom0, &celrij0, &celnieuw0, &celoud0};
    }
    if (inputform == nullptr || n < 1 || n > 3) {
        return {};
    }
    ui::StringGrid* grids[] = {nullptr, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3};
    std::string* teksten[] = {nullptr, &celnieuw1, &celnieuw2, &celnieuw3};
    std::string* esc[] = {nullptr, &celoud1, &celoud2, &celoud3};
    return {grids[n], &inputform->celkolom[n], &inputform->celrij[n], teksten[n], esc[n]};
}

const std::array<Tgridsnapshot, 101>& Ring(int n) {
    switch (n) {
    case 0:
        return undoscenariogrid;
    case 1:
        return undoopeninggrid;
    case 2:
        return undogevelgrid;
    default:
        return undobrandruimtegrid;
    }
}

// Whether the cell grid n remembers holds another text than it had when it was selected (or stored last). The
// scenario grid counts from column 0, the input grids from column 1 (column 0 is their row head).
bool Openstaand(int n) {
    const Celgeheugen c = Geheugen(n);
    if (c.grid == nullptr || *c.rij < 1 || *c.kolom < (n == 0 ? 0 : 1) || *c.tekst == "error") {
        return false;
    }
    return c.grid->cell(*c.kolom, *c.rij) != *c.tekst;
}

// Each grid remembers its current cell with the text it holds now (and that Esc puts back).
void OnthoudHuidigeCellen() {
    for (int n = 0; n <= 3; ++n) {
        const Celgeheugen c = Geheugen(n);
        if (c.grid == nullptr) {
            continue;
        }
        *c.kolom = c.grid->col();
        *c.rij = c.grid->row();
        *c.tekst = c.grid->cell(*c.kolom, *c.rij);
        *c.esc = *c.tekst;
    }
}

// Open cell editors close before the grids are rewritten, so that no editor writes its old text back afterwards.
void SluitCeleditors() {
    for (int n = 0; n <= 3; ++n) {
        if (ui::StringGrid* g = Geheugen(n).grid; g != nullptr) {
            g->setEditorMode(false);
        }
    }
}

// Slot p of the four rings takes the grids as they are.
void BewaarSlot(size_t p, size_t vorige) {
    if (Form1 != nullptr) {
        Bewaar(Form1->StringGrid0, undoscenariogrid[p], undoscenariogrid[vorige]);
    }
    if (inputform != nullptr) {
        Bewaar(inputform->StringGrid1, undoopeninggrid[p], undoopeninggrid[vorige]);
        Bewaar(inputform->StringGrid2, undogevelgrid[p], undogevelgrid[vorige]);
        Bewaar(inputform->StringGrid3, undobrandruimtegrid[p], undobrandruimtegrid[vorige]);
    }
}

// Restores the four grids from slot p. The remembered texts then belong to each grid's new current cell, so that
// leaving it stores no step for text that only the restore changed.
void HerstelSlot(int p, int extraRijen) {
    SluitCeleditors();
    const bool bezig = undoherstelbezig;
    undoherstelbezig = true;
    for (int n = 0; n <= 3; ++n) {
        if (ui::StringGrid* g = Geheugen(n).grid; g != nullptr) {
            Herstel(*g, Ring(n)[static_cast<size_t>(p)], extraRijen);
        }
    }
    OnthoudHuidigeCellen();
    undoherstelbezig = bezig;
}

void ScenariogridActief() {
    if (laatstegrid == "stringgrid0" && Form1 != nullptr) {
        Form1->setActiveControl(&Form1->StringGrid0);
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
    if (!stapHoudtResultaten && !stapbron.empty() && stapbron != "form1") {
        bestandgewijzigd = true;
        MarkeerResultatenVerouderd();
    }
    invoergewijzigd = true;
    BewaarSlot(static_cast<size_t>(undopositie), static_cast<size_t>(vorige));
}

void BewaarStapMetPassendeResultaten() {
    const bool vorige = std::exchange(stapHoudtResultaten, true);
    BewaarInvoerStap(true);
    stapHoudtResultaten = vorige;
}

bool BewaarCelbewerking(int grid) {
    if (geenundo || undoherstelbezig) {
        return false;
    }
    bool scenario = false;
    bool invoer = false;
    int laatste = -1;
    for (int n = 0; n <= 3; ++n) {
        if ((grid < 0 || grid == n) && Openstaand(n)) {
            (n == 0 ? scenario : invoer) = true;
            laatste = n;
        }
    }
    if (!scenario && !invoer) {
        return false;
    }
    // As leaving the cell: the source of the step decides what BewaarInvoerStap marks; the scenario grid marks
    // the model changed and the results stale itself.
    stapbron = invoer ? "input" : "form1";
    laatstegrid = "stringgrid" + std::to_string(laatste);
    BewaarInvoerStap(true);
    if (scenario) {
        bestandgewijzigd = true;
        MarkeerResultatenVerouderd();
    }
    return true;
}

void BeginInvoerCommando() {
    if (geenundo || undoherstelbezig) {
        return;
    }
    SluitCeleditors();
    // The command's own step is stored as the command set it up, whatever edit was stored before it.
    const std::string grid = laatstegrid;
    const std::string bron = stapbron;
    if (BewaarCelbewerking()) {
        laatstegrid = grid;
        stapbron = bron;
    }
    if (!GeldigePositie(undopositie)) {
        undopositie = 1;
    }
    const auto p = static_cast<size_t>(undopositie);
    BewaarSlot(p, p);
}

void CelWordtBewerkt(int grid, int col, int row) {
    const Celgeheugen c = Geheugen(grid);
    if (c.grid == nullptr || geenundo || undoherstelbezig) {
        return;
    }
    if (*c.kolom == col && *c.rij == row && *c.tekst != "error") {
        return;
    }
    // The typed cell was not selected by the user (the selection was moved by code, a file was read): an edit still
    // open in the remembered cell is stored first, then this cell is remembered with its text of the current step.
    BewaarCelbewerking(grid);
    std::string voor;
    if (GeldigePositie(undopositie)) {
        const Tgridsnapshot& slot = Ring(grid)[static_cast<size_t>(undopositie)];
        const auto i = static_cast<size_t>(row) + 1;
        const auto j = static_cast<size_t>(col) + 1;
        if (row >= 0 && col >= 0 && i < slot.size() && j < slot[i].size()) {
            voor = slot[i][j];
        }
    }
    *c.kolom = col;
    *c.rij = row;
    *c.tekst = voor;
    *c.esc = voor;
}

void HerstelInvoerStap() {
    SluitCeleditors();
    BewaarCelbewerking();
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
    // A cell edit not stored yet is newer than anything redo could give back: it becomes the newest step.
    SluitCeleditors();
    BewaarCelbewerking();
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
