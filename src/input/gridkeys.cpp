// The input screen's grids edited in place: keys (rows added, inserted, cleared and deleted, names that other
// objects refer to kept, Esc, Enter, the clipboard and undo keys), the cell-edit undo step, the mouse selection of
// ranges and whole columns, and "Verwijderen geselecteerde rijen".
#include <algorithm>
#include <string>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr const char* kLimietTekst =
    "Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt";

std::string& Onthouden(int n) {
    static std::string geen;
    switch (n) {
    case 1:
        return celnieuw1;
    case 2:
        return celnieuw2;
    case 3:
        return celnieuw3;
    default:
        geen.clear();
        return geen;
    }
}

std::string& Esctekst(int n) {
    static std::string geen;
    switch (n) {
    case 1:
        return celoud1;
    case 2:
        return celoud2;
    case 3:
        return celoud3;
    default:
        geen.clear();
        return geen;
    }
}

std::string Gridnaam(int n) {
    return "stringgrid" + std::to_string(n);
}

// Copies the data columns of row `van` into row `naar`.
void KopieerRijGridkeys(ui::StringGrid& g, int van, int naar) {
    for (int c = 1; c < g.colCount(); ++c) {
        g.setCell(c, naar, g.cell(c, van));
    }
}

// Inserts an empty row at `rij`: the rows from there on move one row down.
void VoegRijIn(ui::StringGrid& g, int rij) {
    g.beginUpdate();
    g.setRowCount(g.rowCount() + 1);
    for (int r = g.rowCount() - 1; r > rij; --r) {
        KopieerRijGridkeys(g, r - 1, r);
    }
    for (int c = 1; c < g.colCount(); ++c) {
        g.setCell(c, rij, {});
    }
    g.endUpdate();
}

// The next visible column after `col`, or colCount when none.
int VolgendeKolom(const ui::StringGrid& g, int col) {
    int c = col + 1;
    while (c < g.colCount() && g.colWidth(c) < 0) {
        ++c;
    }
    return c;
}

// The visible column before `col`, or 0 when none.
int VorigeKolom(const ui::StringGrid& g, int col) {
    int c = col - 1;
    while (c >= 1 && g.colWidth(c) < 0) {
        --c;
    }
    return std::max(c, 0);
}

bool CtrlAlleen(ui::ShiftState s) {
    return (s & (ui::ssCtrl | ui::ssShift | ui::ssAlt)) == ui::ssCtrl;
}

bool MetShift(ui::ShiftState s) {
    return (s & ui::ssShift) != 0;
}

// Blanks around the text, so that " a b " contains " b ".
std::string Omringd(const std::string& tekst) {
    return " " + tekst + " ";
}

} // namespace

bool Tinputform::NaamGekoppeld(ui::StringGrid& grid) {
    const int n = GridNummer(grid);
    const std::string naam = grid.cell(1, grid.row());
    if (naam.empty()) {
        return false;
    }
    const int aantalRuimten = std::min(nrbrandruimten, static_cast<int>(brandruimtes.size()) - 1);
    if (n == 2) {
        for (int i = 1; i <= aantalRuimten; ++i) {
            if (FindNameAz(Omringd(brandruimtes[static_cast<size_t>(i)].bloknaam), Omringd(naam)) !=
                std::string::npos) {
                ui::ShowMessage("Gevel " + naam + " is gekoppeld aan brandruimte \"" +
                                brandruimtes[static_cast<size_t>(i)].naam + "\" verwijder eerst die koppeling");
                return true;
            }
        }
        return false;
    }
    if (n != 3) {
        return false;
    }
    bool viaAlias = false;
    const int zelf = FindBrandruimteByName(naam, viaAlias);
    bool gekoppeld = false;
    const std::string omringd = Omringd(naam);
    for (int i = 1; i <= aantalRuimten; ++i) {
        if (i == zelf) {
            continue;
        }
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (b.naam.size() > naam.size() && b.naam[naam.size()] == '#' && StartsWithNameAz(b.naam, naam)) {
            ui::ShowMessage("Ruimte \"" + naam + "\" is gekoppeld aan subruimte \"" + b.naam +
                            "\" verwijder eerst die ruimte");
            gekoppeld = true;
            break;
        }
        if (FindNameAz(Omringd(b.samenstelling), omringd) != std::string::npos) {
            ui::ShowMessage("Ruimte \"" + naam + "\" is gekoppeld aan subruimte \"" + b.naam +
                            "\" via \"samenstelling\". Verwijder eerst die koppeling");
            gekoppeld = true;
            break;
        }
    }
    const int aantalOpeningen = std::min(nropeningen, static_cast<int>(openingen.size()) - 1);
    for (int k = 1; k <= aantalOpeningen; ++k) {
        const TOpening& o = openingen[static_cast<size_t>(k)];
        if (SameNameAz(o.b_name, naam)) {
            ui::ShowMessage("Opening \"" + o.name + "\" is gekoppeld aan subruimte \"" + naam +
                            "\" verwijder eerst die opening");
            gekoppeld = true;
            break;
        }
    }
    return gekoppeld;
}

void Tinputform::WisSelectie(ui::StringGrid& grid) {
    const int n = GridNummer(grid);
    BeginInvoerCommando();
    MarkeerResultatenVerouderd();
    const ui::GridRect sel = grid.selection();
    grid.beginUpdate();
    for (int r = sel.top; r <= sel.bottom; ++r) {
        for (int c = sel.left; c <= sel.right; ++c) {
            grid.setCell(c, r, {});
        }
    }
    grid.endUpdate();
    // Rows gone are a change of the model file, whatever edit came before.
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;
    laatstegrid = Gridnaam(n);
    if (n == 3) {
        stapbron = "inputform";
        bestandgewijzigd = true;
    }
    BewaarInvoerStap(true);
    // The cleared state is stored: leaving the cell stores no second step.
    celkolom[n] = sel.right;
    celrij[n] = sel.bottom;
    Onthouden(n) = grid.cell(sel.right, sel.bottom);
    Esctekst(n) = Onthouden(n);
}

void Tinputform::GridKeyDown(ui::StringGrid& grid, ui::KeyEvent& e) {
    const int n = GridNummer(grid);
    const bool editor = grid.editorMode();
    const int laatsteKolom = grid.colCount() - 1;
    const int laatsteRij = grid.rowCount() - 1;
    const bool ctrlX = e.key == 'X' && CtrlAlleen(e.shift);

    if (n >= 2 && grid.col() == 1 && (e.key == ui::vk::Delete || e.key == ui::vk::Back || ctrlX) &&
        NaamGekoppeld(grid)) {
        e.consumed = true;
        return;
    }
    if (e.key == ui::vk::Escape && (n == 1 || grid.col() != 1) && celkolom[n] == grid.col() &&
        celrij[n] == grid.row()) {
        grid.setCell(grid.col(), grid.row(), Esctekst(n));
    }
    if (n == 3 && e.key != ui::vk::Insert) {
        grid.setOptions(grid.options() | ui::goEditing);
    }
    switch (e.key) {
    case ui::vk::Tab:
        TabVerder(grid, MetShift(e.shift));
        e.consumed = true;
        return;
    case ui::vk::Insert:
        if (n == 3 && grid.rowCount() >= MaxBrandruimteRijen) {
            ui::ShowMessage(kLimietTekst);
        } else {
            // A cell edit still open is a step of its own; the new row is the next one.
            BeginInvoerCommando();
            VoegRijIn(grid, grid.row());
            laatstegrid = Gridnaam(n);
            BewaarInvoerStap(true);
            // The current cell now lies in the new empty row: leaving it stores no second step.
            celkolom[n] = grid.col();
            celrij[n] = grid.row();
            Onthouden(n) = grid.cell(grid.col(), grid.row());
            Esctekst(n) = Onthouden(n);
        }
        e.consumed = true;
        return;
    case ui::vk::Down:
        if (!editor && grid.row() == laatsteRij && !grid.cell(1, laatsteRij).empty() &&
            (n != 3 || grid.rowCount() < MaxBrandruimteRijen)) {
            grid.setRowCount(grid.rowCount() + 1);
        }
        return;
    case ui::vk::Delete:
        if (editor) {
            return;
        }
        if (CtrlAlleen(e.shift)) {
            Verwijderen1Click();
        } else {
            WisSelectie(grid);
        }
        e.consumed = true;
        return;
    case ui::vk::Left:
        if (!editor && !MetShift(e.shift) && grid.col() == 1) {
            if (grid.row() > 1) {
                grid.focusCell(laatsteKolom, grid.row() - 1);
            }
            e.consumed = true;
        }
        return;
    case ui::vk::Return:
    case ui::vk::Right:
        if (e.key == ui::vk::Return && n != 1) {
            return;
        }
        if (!editor && !MetShift(e.shift) && grid.col() == laatsteKolom) {
            if (grid.row() < laatsteRij && (n != 3 || grid.rowCount() < MaxBrandruimteRijen)) {
                grid.focusCell(1, grid.row() + 1);
            }
            e.consumed = true;
        }
        return;
    default:
        break;
    }
    if (ctrlX && n >= 2) {
        Verwijderen1Click();
        e.consumed = true;
    }
}

bool Tinputform::NaarVolgendeCel(ui::StringGrid& grid) {
    const int volgende = VolgendeKolom(grid, grid.col());
    if (volgende < grid.colCount()) {
        return grid.focusCell(volgende, grid.row());
    }
    const int rij = grid.row() + 1;
    if (rij >= grid.rowCount()) {
        if (GridNummer(grid) == 3 && grid.rowCount() > MaxBrandruimteRijen - 1) {
            return false;
        }
        grid.setRowCount(rij + 1);
    }
    return grid.focusCell(1, rij);
}

void Tinputform::EnterVerder(ui::StringGrid& grid) {
    MarkeerResultatenVerouderd();
    if (GridNummer(grid) == 3) {
        bestandgewijzigd = true;
    }
    NaarVolgendeCel(grid);
    grid.setEditorMode(true);
}

void Tinputform::TabVerder(ui::StringGrid& grid, bool terug) {
    if (!terug) {
        NaarVolgendeCel(grid);
    } else if (const int vorige = VorigeKolom(grid, grid.col()); vorige >= 1) {
        grid.focusCell(vorige, grid.row());
    } else if (grid.row() > 1) {
        grid.focusCell(VorigeKolom(grid, grid.colCount()), grid.row() - 1);
    }
    // The cell is done with, as after an arrow key: typing opens the editor in the new cell, and Ctrl+Z takes back
    // the edit at once. Where there is no cell to go to, the edit is stored all the same.
    grid.setEditorMode(false);
    BewaarCelbewerking(GridNummer(grid));
}

void Tinputform::GridKeyPress(ui::StringGrid& grid, ui::KeyPressEvent& e) {
    const int n = GridNummer(grid);
    const bool editor = grid.editorMode();
    switch (e.ch) {
    case 3: // Ctrl+C
        Copy1Click();
        break;
    case 22: // Ctrl+V
        Plakkenoverschrijf1Click();
        break;
    case 24: // Ctrl+X: the facade and compartment grids delete rows on its key-down
        if (n == 1) {
            Knippen1Click();
        }
        break;
    case 26: // Ctrl+Z
        if (n == 3 && editor) {
            break;
        }
        MarkeerResultatenVerouderd();
        if (n == 3) {
            bestandgewijzigd = true;
        }
        Undo1Click();
        break;
    case 25: // Ctrl+Y: in every grid, as Ctrl+Z and the menus' "Opnieuw (Ctrl-Y)"
        if (n == 3 && editor) {
            break;
        }
        MarkeerResultatenVerouderd();
        if (n == 3) {
            bestandgewijzigd = true;
        }
        Redo1Click();
        break;
    case U'\r':
        if (!editor) {
            return; // the grid opens its editor
        }
        EnterVerder(grid);
        break;
    default:
        return;
    }
    e.consumed = true;
}

void Tinputform::GridSelectCell(ui::StringGrid& grid, int col, int row, bool& /*canSelect*/) {
    const int n = GridNummer(grid);
    // Leaving a cell whose text changed since it was selected stores one step with the edit.
    BewaarCelbewerking(n);
    celkolom[n] = col;
    celrij[n] = row;
    Onthouden(n) = grid.cell(col, row);
    Esctekst(n) = Onthouden(n);
    if (n == 3) {
        // A compartment is renamed through the rename dialog, not by typing over its name.
        const bool vast = (col == 1 && !grid.cell(col, row).empty()) || col == 2 || col == 3;
        grid.setOptions(vast ? grid.options() & ~ui::goEditing : grid.options() | ui::goEditing);
    }
}

void Tinputform::GridSetEditText(ui::StringGrid& grid, int col, int row, const std::string& /*value*/) {
    CelWordtBewerkt(GridNummer(grid), col, row);
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;
}

void Tinputform::GridMouseDown(ui::StringGrid& grid, const ui::MouseEvent& e) {
    const int n = GridNummer(grid);
    int col = -1;
    int row = -1;
    grid.mouseToCell(e.x, e.y, col, row);
    if (e.button == ui::MouseButton::Right) {
        // The context menu itself opens from the grid's popup menu, at the pointer. A cell edit is complete before
        // one of its commands runs.
        if (n != 2) {
            grid.setEditorMode(false);
        }
        BewaarCelbewerking();
        const ui::GridRect sel = grid.selection();
        if (col >= 0 && sel.left == sel.right && sel.top == sel.bottom) {
            grid.focusCell(std::max(col, 1), std::max(row, 1));
        }
        return;
    }
    if (e.button != ui::MouseButton::Left || col < 0) {
        return;
    }
    col = std::max(col, 1);
    if (row == 0) {
        grid.setSelection({col, 1, col, std::max(1, grid.rowCount() - 2)});
        sleepStartKolom = col;
        sleepStartRij = grid.rowCount() - 1;
        if (n != 2) {
            grid.setEditorMode(false);
        }
        return;
    }
    if (n != 2 && !slepen) {
        grid.setEditorMode(false);
    }
    slepen = false;
    sleepStartKolom = col;
    sleepStartRij = std::max(row, 1);
}

void Tinputform::GridMouseMove(ui::StringGrid& grid, const ui::MouseEvent& e) {
    if ((e.shift & ui::ssLeft) == 0 || sleepStartKolom < 0) {
        return;
    }
    int col = -1;
    int row = -1;
    grid.mouseToCell(e.x, e.y, col, row);
    if (col < 0) {
        return;
    }
    sleepEindKolom = std::max(col, 1);
    sleepEindRij = std::max(row, 1);
    grid.setSelection({std::min(sleepStartKolom, sleepEindKolom), std::min(sleepStartRij, sleepEindRij),
                       std::max(sleepStartKolom, sleepEindKolom), std::max(sleepStartRij, sleepEindRij)});
}

void Tinputform::GridMouseUp(ui::StringGrid& grid, const ui::MouseEvent& e) {
    if (e.button != ui::MouseButton::Left) {
        return;
    }
    const int n = GridNummer(grid);
    int col = -1;
    int row = -1;
    grid.mouseToCell(e.x, e.y, col, row);
    if ((n == 1 && row == 0) || (n == 3 && grid.editorMode())) {
        return;
    }
    if (sleepStartKolom >= 0) {
        if (col >= 0) {
            sleepEindKolom = std::max(col, 1);
            sleepEindRij = std::max(row, 1);
        } else if (sleepEindKolom < 0) {
            sleepEindKolom = sleepStartKolom;
            sleepEindRij = sleepStartRij;
        }
        grid.setSelection({std::min(sleepStartKolom, sleepEindKolom), std::min(sleepStartRij, sleepEindRij),
                           std::max(sleepStartKolom, sleepEindKolom), std::max(sleepStartRij, sleepEindRij)});
    }
    sleepStartKolom = sleepEindKolom = sleepEindRij = -1;
    if (slepen2) {
        grid.setEditorMode(true);
    }
    slepen2 = false;
}

void Tinputform::GridDblClick(ui::StringGrid& /*grid*/) {
    slepen = true;
    slepen2 = true;
}

void Tinputform::Verwijderen1Click() {
    ui::StringGrid* g = ActiefGrid();
    if (g == nullptr) {
        return;
    }
    ui::StringGrid& grid = *g;
    BeginInvoerCommando();
    const ui::GridRect sel = grid.selection();
    const int n = sel.bottom - sel.top + 1;
    if (n >= grid.rowCount() - 1) {
        ui::ShowMessage("U mag niet de gehele tabel wissen...");
        return;
    }
    grid.beginUpdate();
    for (int r = sel.top; r <= grid.rowCount() - 1; ++r) {
        KopieerRijGridkeys(grid, r + n, r); // reading past the end gives empty texts
    }
    grid.setRowCount(grid.rowCount() + 1 - n);
    grid.endUpdate();
    // Rows gone are a change of the model file, whatever edit came before.
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;
    laatstegrid = Gridnaam(GridNummer(grid));
    BewaarInvoerStap(true);
}

} // namespace qv
