// The grid clipboard of the input screen and the main window's scenario grid: copy, cut, overwriting paste and
// inserting paste of cell blocks as text (cells separated by TAB, rows by CR LF).
#include "input/klembord.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr const char* kNietInGebied = "copie-gegevens passen niet in geselecteerd gebied";

// The text's parts between TABs, spaces removed at both ends, as cells 1.. of a line (entry 0 unused).
std::vector<std::string> Cellen(std::string_view regel) {
    std::vector<std::string> cellen(1);
    size_t begin = 0;
    while (true) {
        const size_t tab = regel.find('\t', begin);
        const std::string_view deel = regel.substr(begin, tab == std::string_view::npos ? tab : tab - begin);
        cellen.push_back(TrimSpaces(std::string(deel)));
        if (tab == std::string_view::npos) {
            return cellen;
        }
        begin = tab + 1;
    }
}

// The grid's lower-case name, as laatstegrid keeps it.
std::string KleineNaam(const ui::StringGrid& g) {
    std::string naam = g.name();
    std::transform(naam.begin(), naam.end(), naam.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return naam;
}

// A paste or cut changed the model text: one step, the results stale and the model file changed.
void PlakStap(const ui::StringGrid& g) {
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;
    laatstegrid = KleineNaam(g);
    BewaarInvoerStap(true);
}

bool IsBrandruimteGrid(const ui::StringGrid& g) {
    return inputform != nullptr && &g == &inputform->StringGrid3;
}

// The opening, facade and compartment grids: an overwriting paste below their last row makes them longer.
bool IsInvoerGrid(const ui::StringGrid& g) {
    return inputform != nullptr &&
           (&g == &inputform->StringGrid1 || &g == &inputform->StringGrid2 || &g == &inputform->StringGrid3);
}

int GetalKlembord(const std::string& tekst) {
    try {
        return std::stoi(tekst);
    } catch (...) {
        return 0;
    }
}

} // namespace

void LeesKlembord() {
    const std::string tekst = ui::Clipboard::asText();
    klembord.assign(1, std::vector<std::string>{"0", "0"});
    const std::string_view t(tekst);
    size_t begin = 0;
    while (true) {
        const size_t eind = t.find('\n', begin);
        if (eind == std::string_view::npos) {
            // The last part: taken when it is the only line or holds more than spaces.
            const std::string_view rest = t.substr(begin);
            if (klembord.size() == 1 || !TrimSpaces(std::string(rest)).empty()) {
                klembord.push_back(Cellen(rest));
            }
            break;
        }
        std::string_view regel = t.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        klembord.push_back(Cellen(regel));
        begin = eind + 1;
    }
    klembord[0][0] = std::to_string(klembord.back().size() - 1);
    klembord[0][1] = std::to_string(klembord.size() - 1);
}

namespace {

// Reads the clipboard into the table and gives its size: cells per line and lines.
std::pair<int, int> LeesKlembordMaat() {
    LeesKlembord();
    return {GetalKlembord(klembord[0][0]), GetalKlembord(klembord[0][1])};
}

} // namespace

const std::string& KlembordCel(int a, int b) {
    static const std::string leeg;
    if (a < 1 || b < 1 || static_cast<size_t>(b) >= klembord.size()) {
        return leeg;
    }
    const std::vector<std::string>& regel = klembord[static_cast<size_t>(b)];
    return static_cast<size_t>(a) < regel.size() ? regel[static_cast<size_t>(a)] : leeg;
}

void Tinputform::Copy1Click() {
    const ui::StringGrid* g = KlembordGrid();
    if (g == nullptr) {
        return;
    }
    const ui::GridRect sel = g->selection();
    const bool meerRijen = sel.bottom > sel.top;
    std::string tekst;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        for (int c = sel.left; c <= sel.right; ++c) {
            if (c > sel.left) {
                tekst += '\t';
            }
            tekst += g->cell(c, r);
        }
        if (meerRijen) {
            tekst += "\r\n";
        }
    }
    ui::Clipboard::clear();
    if (!tekst.empty()) {
        ui::Clipboard::setAsText(tekst);
    }
}

void Tinputform::Knippen1Click() {
    ui::StringGrid* g = KlembordGrid();
    if (g == nullptr) {
        return;
    }
    BeginInvoerCommando();
    Copy1Click();
    const ui::GridRect sel = g->selection();
    g->focusCell(sel.left, sel.top);
    g->beginUpdate();
    for (int r = sel.top; r <= sel.bottom; ++r) {
        for (int c = sel.left; c <= sel.right; ++c) {
            g->setCell(c, r, {});
        }
    }
    g->endUpdate();
    // The step holds the grids after the cut: undo brings the text back.
    PlakStap(*g);
    // Esc in the cursor's cell gives back what it holds now, not the text that was cut.
    std::string* esc[] = {&celoud0, &celoud1, &celoud2, &celoud3};
    const int n = Form1 != nullptr && g == &Form1->StringGrid0 ? 0 : GridNummer(*g);
    *esc[n] = g->cell(g->col(), g->row());
}

void Tinputform::Plakkenoverschrijf1Click() {
    ui::StringGrid* g = KlembordGrid();
    if (g == nullptr) {
        return;
    }
    BeginInvoerCommando();
    ui::StringGrid& grid = *g;
    const auto [cellen, regels] = LeesKlembordMaat();
    const ui::GridRect sel = grid.selection();
    // Every line of the clipboard gets a row: the input grids grow to hold them (the compartment grid within its
    // limit), so that no pasted line is lost.
    const bool groeit = sel.top + regels > grid.rowCount() && IsInvoerGrid(grid);
    if (groeit && IsBrandruimteGrid(grid) && sel.top + regels > MaxBrandruimteRijen) {
        ui::ShowMessage("Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
        return;
    }
    const bool meerRijen = sel.bottom > sel.top;
    const bool meerKolommen = sel.right > sel.left;
    if ((meerRijen && meerKolommen) || (meerRijen && regels != 1) || (meerKolommen && cellen != 1)) {
        ui::ShowMessage(kNietInGebied);
        return;
    }
    if (!meerRijen && !meerKolommen && sel.left + cellen > grid.colCount()) {
        ui::ShowMessage("de copie gegevens passen niet in de tabel (te breed)");
        return;
    }
    grid.beginUpdate();
    if (groeit) {
        grid.setRowCount(sel.top + regels);
    }
    // Cells beyond the last row or column are left out by the grid.
    if (meerRijen) {
        for (int r = sel.top; r <= sel.bottom; ++r) {
            for (int a = 1; a <= cellen; ++a) {
                grid.setCell(sel.left + a - 1, r, KlembordCel(a, 1));
            }
        }
    } else if (meerKolommen) {
        for (int c = sel.left; c <= sel.right; ++c) {
            for (int b = 1; b <= regels; ++b) {
                grid.setCell(c, sel.top + b - 1, KlembordCel(1, b));
            }
        }
    } else {
        for (int b = 1; b <= regels && sel.top + b - 1 < grid.rowCount(); ++b) {
            for (int a = 1; a <= cellen; ++a) {
                grid.setCell(sel.left + a - 1, sel.top + b - 1, KlembordCel(a, b));
            }
        }
    }
    grid.endUpdate();
    grid.setSelection(sel);
    PlakStap(grid);
}

void Tinputform::Plakken1Click() {
    ui::StringGrid* g = KlembordGrid();
    if (g == nullptr) {
        return;
    }
    BeginInvoerCommando();
    ui::StringGrid& grid = *g;
    const auto [cellen, regels] = LeesKlembordMaat();
    const ui::GridRect sel = grid.selection();
    if (sel.bottom > sel.top) {
        ui::ShowMessage("plakken insert alleen toegestaan, als 1 rij is geselecteerd!");
        return;
    }
    if (IsBrandruimteGrid(grid) && grid.rowCount() + regels > MaxBrandruimteRijen + 1) {
        ui::ShowMessage("Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt\r\r"
                        "Haal eventueel lege regels uit de tabel met brandruimten weg met \"Ctrl+delete\")");
        return;
    }
    // Whole rows only: the clipboard's cells cover exactly the grid's data columns.
    const int eerste = grid.fixedCols();
    if (cellen != grid.colCount() - eerste) {
        ui::ShowMessage("Plakken insert alleen met gehele rijen...");
        return;
    }
    const int rij = grid.row();
    grid.beginUpdate();
    grid.setRowCount(grid.rowCount() + regels);
    for (int r = grid.rowCount() - 1; r >= rij + regels; --r) {
        for (int c = eerste; c < grid.colCount(); ++c) {
            grid.setCell(c, r, grid.cell(c, r - regels));
        }
    }
    for (int r = sel.top; r < sel.top + regels; ++r) {
        for (int c = eerste; c < grid.colCount(); ++c) {
            grid.setCell(c, r, {});
        }
    }
    for (int b = 1; b <= regels; ++b) {
        for (int a = 1; a <= cellen; ++a) {
            grid.setCell(sel.left + a - 1, sel.top + b - 1, KlembordCel(a, b));
        }
    }
    grid.endUpdate();
    grid.setSelection(sel);
    PlakStap(grid);
}

} // namespace qv
