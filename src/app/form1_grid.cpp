// The main window's scenario grid: its keys, mouse drags and double clicks, the remembered cell for undo steps,
// the result colours, the observation-position chooser and the project fields.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

constexpr std::array<const char*, 11> kPosities = {"Linksboven",   "Linksmidden", "Linksonder",  "Middenboven",
                                                   "Middenmidden", "Middenonder", "Rechtsboven", "Rechtsmidden",
                                                   "Rechtsonder",  "Tegenover",   "Hellend"};

// Columns of the scenario grid the drawing and the commands look at.
constexpr int kKolomBrandruimte = 1;
constexpr int kKolomPositie = 3;
constexpr int kKolomStraling = 9;
constexpr int kEersteGrijzeKolom = 11;
constexpr int kLaatsteGrijzeKolom = 15;
// Incident radiation above this value is drawn red.
constexpr double kStralingsgrens = 15.059;
// What a result text that is no number counts as when it is drawn.
constexpr double kGeenGetal = -100.0;
constexpr ui::Color kGrijs = ui::RGB(192, 192, 192);

// A result cell as a number: "." or the user's decimal separator, an empty text 0, anything else kGeenGetal.
double Resultaatwaarde(std::string_view tekst) {
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return 0.0;
    }
    double v = 0.0;
    if (os::StrToFloat(tekst, v, '.') || os::StrToFloat(tekst, v, os::DecimalSeparator())) {
        return v;
    }
    return kGeenGetal;
}

// One undo step of the grids, made from the scenario grid.
void Invoerstap() {
    laatstegrid = "stringgrid0";
    BewaarInvoerStap(true);
}

// The cell after the current one, as Enter in the editor and Tab move on: the next column, after the last one column 1
// of the next row (a row added below the last one); terug (Shift+Tab) goes to the previous column, before column 0 to
// the last column of the row above. False when there is no such cell (before the first row).
bool VolgendeCel(ui::StringGrid& g, bool terug, int& col, int& row) {
    col = g.col() + (terug ? -1 : 1);
    row = g.row();
    if (col >= g.colCount()) {
        col = 1;
        ++row;
        if (row >= g.rowCount()) {
            g.setRowCount(row + 1);
        }
    } else if (col < 0) {
        col = g.colCount() - 1;
        --row;
    }
    return row >= 1;
}

// Tab moves on as Enter in the editor does, Shift+Tab back. The editor closes, as after an arrow key; leaving the cell
// stores its edit as one undo step.
void ScenarioTab(ui::StringGrid& g, bool terug) {
    int col = 0;
    int row = 0;
    if (VolgendeCel(g, terug, col, row)) {
        g.focusCell(col, row);
    }
    g.setEditorMode(false);
    BewaarCelbewerking(0);
}

// Copies row `van` into row `naar`, every column.
void KopieerRij(ui::StringGrid& g, int van, int naar) {
    for (int c = 0; c < g.colCount(); ++c) {
        g.setCell(c, naar, g.cell(c, van));
    }
}

} // namespace

void TForm1::KoppelScenarioGrid() {
    ComboBox4.setParentControl(&pnlScenarios);
    ComboBox4.setStyle(ui::ComboStyle::DropDownList);
    ComboBox4.setBounds(136, 3, 140, 22);
    ComboBox4.setDropDownCount(static_cast<int>(kPosities.size()));
    for (const char* p : kPosities) {
        ComboBox4.add(p);
    }
    ComboBox4.setItemIndex(1);
    ComboBox4.onChange = [this] { ComboBox4Change(); };

    ui::StringGrid& g = StringGrid0;
    g.onKeyDown = [this](ui::KeyEvent& e) { StringGrid0KeyDown(e); };
    g.onKeyPress = [this](ui::KeyPressEvent& e) { StringGrid0KeyPress(e); };
    g.onMouseDown = [this](const ui::MouseEvent& e) { StringGrid0MouseDown(e); };
    g.onMouseMove = [this](const ui::MouseEvent& e) { StringGrid0MouseMove(e); };
    g.onMouseUp = [this](const ui::MouseEvent& e) { StringGrid0MouseUp(e); };
    g.onDblClick = [this] { StringGrid0DblClick(); };
    g.onSelectCell = [this](int col, int row, bool& canSelect) { StringGrid0SelectCell(col, row, canSelect); };
    g.onSetEditText = [this](int col, int row, const std::string& v) { StringGrid0SetEditText(col, row, v); };
    g.onEnter = [this] { StringGrid0Enter(); };
    g.onExit = [this] { StringGrid0Exit(); };
    g.onDrawCell = [this](int col, int row, ui::CellState state, ui::CellStyle& style) {
        StringGrid0DrawCell(col, row, state, style);
    };

    Edit13.onChange = [this] { Edit13Change(); };
    Edit14.onChange = [this] { Edit14Change(); };
    Edit15.onChange = [this] { Edit15Change(); };
}

void TForm1::StringGrid0KeyDown(ui::KeyEvent& e) {
    ui::StringGrid& g = StringGrid0;
    const bool editor = g.editorMode();
    const int laatsteRij = g.rowCount() - 1;
    const int laatsteKolom = g.colCount() - 1;
    switch (e.key) {
    case ui::vk::Escape:
        // Only the text of the cell that is still the remembered one comes back: after rows moved, an undo step or
        // a file read the remembered text belongs to other data. The open editor is closed by the grid itself.
        if (celnieuw0 != "error" && celkolom0 == g.col() && celrij0 == g.row()) {
            g.setCell(g.col(), g.row(), celoud0);
        }
        break;
    case ui::vk::Insert: {
        // A cell edit still open is a step of its own; the new row is the next one.
        BeginInvoerCommando();
        const int huidig = g.row();
        g.beginUpdate();
        g.setRowCount(g.rowCount() + 1);
        for (int r = g.rowCount() - 1; r > huidig; --r) {
            KopieerRij(g, r - 1, r);
        }
        g.clearRow(huidig);
        g.endUpdate();
        Invoerstap();
        // The current cell now lies in the new empty row: leaving it stores no second step.
        celkolom0 = g.col();
        celrij0 = g.row();
        celnieuw0 = g.cell(g.col(), g.row());
        celoud0 = celnieuw0;
        e.consumed = true;
        break;
    }
    case ui::vk::Down:
        // Room for the cursor below a last row that holds a scenario; the grid moves it on.
        if (!editor && g.row() == laatsteRij && !g.cell(kKolomBrandruimte, laatsteRij).empty()) {
            g.setRowCount(g.rowCount() + 1);
        }
        break;
    case ui::vk::Delete: {
        if (editor) {
            break;
        }
        BeginInvoerCommando();
        const ui::GridRect sel = g.selection();
        g.beginUpdate();
        if (e.shift != ui::ssCtrl) {
            for (int r = sel.top; r <= sel.bottom; ++r) {
                for (int c = sel.left; c <= sel.right; ++c) {
                    g.setCell(c, r, {});
                }
            }
            g.endUpdate();
            if (sel.right > 0) {
                MarkeerResultatenVerouderd();
                bestandgewijzigd = true;
            }
            Invoerstap();
            celkolom0 = sel.right;
            celrij0 = sel.bottom;
            celnieuw0 = g.cell(sel.right, sel.bottom);
            celoud0 = celnieuw0;
        } else {
            // Ctrl+Delete removes the selected rows; one empty row stays at the bottom.
            MarkeerResultatenVerouderd();
            bestandgewijzigd = true;
            const int n = sel.bottom - sel.top + 1;
            for (int r = sel.top; r + n <= laatsteRij; ++r) {
                KopieerRij(g, r + n, r);
            }
            for (int r = std::max(sel.top, laatsteRij - n + 1); r <= laatsteRij; ++r) {
                for (int c = 1; c <= laatsteKolom; ++c) {
                    g.setCell(c, r, {});
                }
            }
            g.setRowCount(g.rowCount() - n + 1);
            g.endUpdate();
            Invoerstap();
        }
        e.consumed = true;
        break;
    }
    case ui::vk::Tab:
        ScenarioTab(g, (e.shift & ui::ssShift) != 0);
        e.consumed = true;
        break;
    case ui::vk::Left:
        if (!editor && g.col() == 0 && (e.shift & ui::ssShift) == 0) {
            if (g.row() > 1) {
                g.focusCell(laatsteKolom, g.row() - 1);
            }
            e.consumed = true;
        }
        break;
    case ui::vk::Right:
        if (!editor && g.col() == laatsteKolom && (e.shift & ui::ssShift) == 0) {
            if (g.row() < laatsteRij) {
                g.focusCell(0, g.row() + 1);
            }
            e.consumed = true;
        }
        break;
    default:
        break;
    }
}

void TForm1::StringGrid0KeyPress(ui::KeyPressEvent& e) {
    ui::StringGrid& g = StringGrid0;
    // The grid clipboard and the undo ring are the input screen's commands.
    if (inputform != nullptr && (e.ch == 3 || e.ch == 22 || e.ch == 24 || e.ch == 25 || e.ch == 26)) {
        switch (e.ch) {
        case 3:
            inputform->Copy1Click();
            break;
        case 22:
            inputform->Plakkenoverschrijf1Click();
            break;
        case 24:
            inputform->Knippen1Click();
            break;
        default:
            MarkeerResultatenVerouderd();
            if (e.ch == 25) {
                inputform->Redo1Click();
            } else {
                inputform->Undo1Click();
            }
            g.invalidate();
            break;
        }
        e.consumed = true;
        return;
    }
    if (e.ch != U'\r' || !g.editorMode()) {
        return;
    }
    // Enter in the editor moves on to the next cell and keeps editing there.
    if (g.selection().right > 0) {
        MarkeerResultatenVerouderd();
    }
    int col = 0;
    int row = 0;
    VolgendeCel(g, false, col, row);
    g.focusCell(col, row);
    g.setEditorMode(true);
    e.consumed = true;
}

void TForm1::StringGrid0MouseDown(const ui::MouseEvent& e) {
    ui::StringGrid& g = StringGrid0;
    int col = -1;
    int row = -1;
    g.mouseToCell(e.x, e.y, col, row);
    if (e.button == ui::MouseButton::Right) {
        // A cell edit is complete before a command of the context menu runs.
        g.setEditorMode(false);
        BewaarCelbewerking(0);
        const ui::GridRect sel = g.selection();
        if (sel.left == sel.right && sel.top == sel.bottom && col >= 0) {
            g.focusCell(col, std::max(row, 1));
        }
        return;
    }
    if (e.button != ui::MouseButton::Left) {
        return;
    }
    g.setEditorMode(false);
    if (col < 0) {
        return;
    }
    if (row == 0) {
        // A click on a head selects the column's data rows.
        g.setSelection({col, 1, col, g.rowCount() - 2});
        sleepAnkerKolom = col;
        sleepAnkerRij = g.rowCount() - 1;
    } else {
        sleepAnkerKolom = col;
        sleepAnkerRij = std::max(row, 1);
    }
}

void TForm1::StringGrid0MouseMove(const ui::MouseEvent& e) {
    if ((e.shift & ui::ssLeft) == 0 || sleepAnkerKolom < 0) {
        return;
    }
    ui::StringGrid& g = StringGrid0;
    g.setEditorMode(false);
    int col = -1;
    int row = -1;
    g.mouseToCell(e.x, e.y, col, row);
    if (col < 0) {
        return;
    }
    sleepEindKolom = col;
    sleepEindRij = std::max(row, 1);
    g.setSelection({std::min(sleepAnkerKolom, sleepEindKolom), std::min(sleepAnkerRij, sleepEindRij),
                    std::max(sleepAnkerKolom, sleepEindKolom), std::max(sleepAnkerRij, sleepEindRij)});
}

void TForm1::StringGrid0MouseUp(const ui::MouseEvent& e) {
    if (e.button != ui::MouseButton::Left) {
        return;
    }
    ui::StringGrid& g = StringGrid0;
    if (sleepAnkerKolom >= 0 && sleepEindKolom >= 0) {
        g.setSelection({std::min(sleepAnkerKolom, sleepEindKolom), std::min(sleepAnkerRij, sleepEindRij),
                        std::max(sleepAnkerKolom, sleepEindKolom), std::max(sleepAnkerRij, sleepEindRij)});
    }
    sleepAnkerKolom = sleepAnkerRij = sleepEindKolom = sleepEindRij = -1;
    if (slepen2) {
        g.setEditorMode(true);
    }
    slepen2 = false;
}

void TForm1::StringGrid0DblClick() {
    StringGrid0.setEditorMode(true);
    slepen2 = true;
}

void TForm1::StringGrid0SelectCell(int col, int row, bool& /*canSelect*/) {
    const ui::StringGrid& g = StringGrid0;
    // Leaving a cell whose text changed since it was selected makes one undo step.
    BewaarCelbewerking(0);
    celkolom0 = col;
    celrij0 = row;
    celnieuw0 = g.cell(col, row);
    celoud0 = celnieuw0;
}

void TForm1::StringGrid0SetEditText(int col, int row, const std::string& /*value*/) {
    CelWordtBewerkt(0, col, row);
    bestandgewijzigd = true;
    MarkeerResultatenVerouderd();
}

void TForm1::StringGrid0Enter() {
    laatstegrid = "stringgrid0";
}

void TForm1::StringGrid0Exit() {
    // Leaving the grid leaves its cell: an edit there is one undo step.
    BewaarCelbewerking(0);
    laatstegrid.clear();
    if (StringGrid0.editorMode() && StringGrid0.selection().right > 0) {
        bestandgewijzigd = true;
        MarkeerResultatenVerouderd();
    }
}

void TForm1::StringGrid0DrawCell(int col, int row, ui::CellState state, ui::CellStyle& style) {
    if (row < 1) {
        return;
    }
    const bool selectedFocused = (state & ui::gdSelected) != 0 && (state & ui::gdFocused) != 0;
    if (col == kKolomStraling) {
        if (Resultaatwaarde(StringGrid0.cell(col, row)) > kStralingsgrens) {
            style.fontColor = ui::clRed;
            style.bold = true;
        } else if (!selectedFocused) {
            style.fontColor = ui::clBlack;
            style.bold = true;
        }
    } else if (col >= kEersteGrijzeKolom && col <= kLaatsteGrijzeKolom && !selectedFocused) {
        style.fontColor = kGrijs;
    }
}

void TForm1::ComboBox4Change() {
    MarkeerResultatenVerouderd();
    ui::StringGrid& g = StringGrid0;
    const std::string positie = ComboBox4.text();
    const ui::GridRect sel = g.selection();
    BeginInvoerCommando();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (!g.cell(kKolomBrandruimte, r).empty() && g.cell(kKolomPositie, r) != positie) {
            g.setCell(kKolomPositie, r, positie);
            gewijzigd = true;
        }
    }
    // A new position is an edit like any other: one undo step, and the model counts as changed.
    if (gewijzigd) {
        Invoerstap();
    }
}

void TForm1::Edit13Change() {
    bestandgewijzigd = true;
    if (bmp_form != nullptr) {
        bmp_form->Edit3.setText(Edit13.text());
    }
}

void TForm1::Edit14Change() {
    bestandgewijzigd = true;
    if (bmp_form != nullptr) {
        bmp_form->Edit2.setText(Edit14.text());
    }
}

void TForm1::Edit15Change() {
    bestandgewijzigd = true;
    if (bmp_form != nullptr) {
        bmp_form->Edit4.setText(Edit15.text());
    }
}

} // namespace qv
