// The input screen: its three grids with their heads, the example model, focus and colours, the menus and the
// window commands (keys and mouse of the grids: gridkeys.cpp; clipboard: klembord.cpp; pre-check: precheck.cpp).
#include "forms/inputfrm.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <tuple>

#include "forms/blokfrm.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/staal_form.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/gridstomodel.h"
#include "model/kolommen.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// Widths per grid column, with the narrow fixed column 0 in front. Each table therefore has one
// entry more than the heads that go with it.
constexpr std::array<int, 11> kOpeningWidths = {3, 174, 40, 39, 41, 39, 104, 108, 166, 82, 41};
constexpr std::array<int, 10> kGevelWidths = {2, 199, 49, 47, 46, 47, 45, 56, 51, 67};
constexpr std::array<int, 12> kBrandruimteWidths = {2, 193, -1, -1, 36, 57, 39, 133, 76, 58, 209, 656};

template <size_t N, size_t M>
void MaakGrid(ui::StringGrid& grid, int rijen, const std::array<int, N>& breedtes,
              const std::array<const char*, M>& koppen) {
    // A column added to a width table without a head, or the other way round, stops the build here
    // instead of shifting the heads.
    static_assert(M + 1 == N, "one head per column after column 0");
    // The numbers of columns and rows come before the fixed ones, which have to fit within them.
    grid.setColCount(static_cast<int>(N));
    grid.setRowCount(rijen);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setDefaultRowHeight(18);
    ui::Font rasterFont;
    rasterFont.size = 7;
    grid.setFont(rasterFont);
    grid.setOptions(ui::goRangeSelect | ui::goColSizing | ui::goEditing);
    for (size_t c = 0; c < N; ++c) {
        grid.setColWidth(static_cast<int>(c), breedtes[c]);
    }
    // Head c belongs in column c + 1, as column 0 has no head; koppen[0] thus lands above the
    // first input column.
    for (size_t c = 0; c < M; ++c) {
        grid.setCell(static_cast<int>(c) + 1, 0, koppen[c]);
    }
}

// Colours of an input grid with and without the focus.
constexpr ui::Color kMetFocus = ui::clWhite;
constexpr ui::Color kZonderFocus = ui::RGB(240, 240, 240); // button face

// Web page of the instruction videos.
constexpr const char* kInstructieVideosInputfrm = "https://www.quorvane.nl/instructievideos";

// Fills a row from column 1 onwards. Column 0 and the columns beyond the given texts are left
// untouched.
void RijInputfrm(ui::StringGrid& grid, int rij, std::initializer_list<std::string> cellen) {
    int c = 1;
    for (const std::string& tekst : cellen) {
        grid.setCell(c++, rij, tekst);
    }
}

} // namespace

Tinputform::Tinputform() : ui::Form("inputform", "Invoer scherm") {
    setKeyPreview(true);
    // Compartments across the top, facades bottom left, openings bottom right; the grids follow the window.
    setClientSize(1584, 1011);
    setWindowState(ui::WindowState::Maximized);
    Label1.setCaption("Ruimten");
    Label1.setBounds(8, 16, 120, 16);
    // The anchors divide the extra space: the compartment grid grows only in width, the facade
    // grid only in height and the opening grid in both directions.
    StringGrid3.setBounds(8, 35, 1529, 406);
    StringGrid3.setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    Label3.setCaption("Gevels");
    Label3.setBounds(8, 468, 120, 16);
    StringGrid2.setBounds(8, 488, 642, 450);
    StringGrid2.setAnchors(ui::akLeft | ui::akTop | ui::akBottom);
    Label2.setCaption("Gevelopeningen");
    Label2.setBounds(656, 468, 120, 16);
    StringGrid1.setBounds(656, 488, 881, 450);
    StringGrid1.setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    Label4.setCaption("BUSY");
    Label4.setBounds(140, 16, 60, 16);
    Label4.setFont(ui::BoldFont(ui::clRed));
    Label4.setVisible(false);
    // The row counts include the head row, so 35 gives room for 34 openings. FormCreate needs this
    // size before it can write the example rows.
    MaakGrid(StringGrid1, 35, kOpeningWidths, koppenopeningen);
    MaakGrid(StringGrid2, 30, kGevelWidths, koppengevels);
    MaakGrid(StringGrid3, 10, kBrandruimteWidths, koppenbrandruimten);
    precheck.setVisible(false);
    Edit1.setBounds(1, 1, 1, 1);
    precheck.onClick = [this] { precheckClick(); };
    check1.onClick = [this] { check1MenuClick(); };
    Staalelementen1.setVisible(false);
    Staalelementen1.setEnabled(false);
    Staalelementen1.onClick = [this] { Staalelementen1Click(); };
    comboSoort.setBounds(300, 8, 160, 22);
    comboSoort.setStyle(ui::ComboStyle::DropDownList);
    check.setVisible(false);
    MaakMenus();
    KoppelGrids();
    onActivate = [this] { FormActivate(); };
    // A command of another window comes after the cell being typed here: that edit is an undo step of its own.
    onDeactivate = [] { BewaarCelbewerking(); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    FormCreate();
}

// The facades form a closed square of 20 by 20: each starts where the previous one ends, from
// (0,0) by (20,0), (20,20) and (0,20) back to (0,0).
void Tinputform::FormCreate() {
    // The example model: four facades around two storeys of one compartment block, four windows per storey.
    for (const auto& [rij, naam, x1, y1, x2, y2] :
         {std::tuple{1, "gevel1", "0", "0", "20", "0"}, std::tuple{2, "gevel2", "20", "0", "20", "20"},
          std::tuple{3, "gevel3", "20", "20", "0", "20"}, std::tuple{4, "gevel4", "0", "20", "0", "0"}}) {
        RijInputfrm(StringGrid2, rij, {naam, x1, y1, x2, y2, "8", "90", "0", ""});
    }
    RijInputfrm(StringGrid3, 1,
                {"BC1", "20", "20", "4", "nee", "0", "nee", "60", "0", "", "gevel1 gevel2 gevel3 gevel4"});
    // Both compartments name the same four facades. Apart from the name, this row differs from the
    // first only in the sixth value, "4" instead of "0".
    RijInputfrm(StringGrid3, 2,
                {"BC2", "20", "20", "4", "nee", "4", "nee", "60", "0", "", "gevel1 gevel2 gevel3 gevel4"});
    for (int i = 1; i <= 8; ++i) {
        // Spreads four windows over a storey with steps of 5: i = 1 to 4 gives 0.5, 5.5, 10.5 and
        // 15.5, and i = 5 starts again at 0.5 for BC2.
        const std::string re = os::FloatToStr(0.5 + 5.0 * ((i - 1) % 4));
        RijInputfrm(
            StringGrid1, i,
            {"opening" + std::to_string(i), re, "1", "4", "2", "ja", "gevel1", i <= 4 ? "BC1" : "BC2", "0", ""});
    }
    laatstegrid = "stringgrid2";
    // Split at white space, so a kind may not contain a space: "brandruimte(2/3laags)" is written
    // as one word for that reason. The space in front has no effect.
    std::istringstream soorten(" industrie brandruimte brandruimte(2/3laags) vide patio dakopening");
    comboSoort.clear();
    for (std::string woord; soorten >> woord;) {
        comboSoort.add(woord);
    }
}

void Tinputform::FormActivate() {
    // Each return to this window hides the quick buttons; Geometrie1Click brings them back on the
    // way to the 3D window.
    if (snelbuttonform != nullptr) {
        snelbuttonform->hide();
    }
    for (ui::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid3}) {
        // The three options are added to those already set, so others stay on and editing works
        // again if it was switched off in the meantime.
        g->setOptions(g->options() | ui::goRangeSelect | ui::goColSizing | ui::goEditing);
    }
    Bewerk1.setVisible(true);
    Invoer1.setVisible(true);
    // Only a minimised window is enlarged; one that the user has given a size of its own keeps it.
    if (windowState() == ui::WindowState::Minimized) {
        setWindowState(ui::WindowState::Maximized);
    }
}

void Tinputform::FormKeyUp(ui::KeyEvent& key) {
    // Other keys pass without effect here. F5 and F7 do nothing as long as the window they call
    // does not exist.
    switch (key.key) {
    case ui::vk::F1:
        OpenHelpPdf();
        break;
    case ui::vk::F5:
        if (Form1 != nullptr) {
            Form1->show();
        }
        break;
    case ui::vk::F7:
        if (visualform != nullptr) {
            visualform->show();
        }
        break;
    default:
        break;
    }
}

void Tinputform::MaakMenus() {
    // The order in this list is the order of the menus on the screen; the same holds for the two
    // lists below.
    for (ui::MenuItem* m : {&Ok1, &Bewerk1, &Invoer1, &Scherm1, &check1, &Help1}) {
        mainMenu().add(*m);
    }
    for (ui::MenuItem* m :
         {&Undo1, &Redo1, &Copy1, &Plakkenoverschrijf1, &Plakken1, &Knippen1, &Verwijderen1, &Zoekvervang1}) {
        Bewerk1.add(*m);
    }
    Zoekvervang1.onClick = [this] { Zoekvervang1Click(); };
    for (ui::MenuItem* m : {&Reken1, &Invoergegevens1, &Geometrie1}) {
        Scherm1.add(*m);
    }
    // The keys are the main window's and this window's key handlers; the captions only name them.
    Reken1.setCaption("Reken scenario's  [F5]");
    Invoergegevens1.setCaption("Invoer gegevens  [F6]");
    Geometrie1.setCaption("3D-scherm  [F7]");
    Help1.add(helpbestand1);
    Help1.add(YT);
    // The six edit items of every context menu run the commands of "Bewerk".
    for (ui::PopupMenu* p : {&PopupMenu1, &PopupMenu2, &PopupMenu3, &PopupMenu4}) {
        const std::pair<const char*, ui::MenuItem*> items[] = {{"Ongedaan maken (Ctrl_Z)", &Undo1},
                                                               {"Opnieuw (Ctrl-Y)", &Redo1},
                                                               {"Knippen (Ctrl-X)", &Knippen1},
                                                               {"Copieren (Ctrl-C)", &Copy1},
                                                               {"Plakken (Ctrl-V)", &Plakkenoverschrijf1},
                                                               {"Plakken (invoegen)", &Plakken1}};
        for (const auto& [caption, doel] : items) {
            // A lambda in C++17 cannot capture the structured binding doel. The plain pointer
            // copied here can be captured by value and stays usable after the loop.
            ui::MenuItem* d = doel;
            // The click goes through the item of the main menu, whose handler is assigned only
            // further down. That works because the handler is looked up when the user makes the
            // choice.
            p->add(caption).onClick = [d] { d->click(); };
        }
    }
    StringGrid1.setPopupMenu(&PopupMenu1);
    StringGrid2.setPopupMenu(&PopupMenu2);
    StringGrid3.setPopupMenu(&PopupMenu3);

    Ok1.onClick = [this] { Ok1Click(); };
    Undo1.onClick = [this] { Undo1Click(); };
    Redo1.onClick = [this] { Redo1Click(); };
    Copy1.onClick = [this] { Copy1Click(); };
    Plakkenoverschrijf1.onClick = [this] { Plakkenoverschrijf1Click(); };
    Plakken1.onClick = [this] { Plakken1Click(); };
    Knippen1.onClick = [this] { Knippen1Click(); };
    Verwijderen1.onClick = [this] { Verwijderen1Click(); };
    Reken1.onClick = [this] { Reken1Click(); };
    Geometrie1.onClick = [this] { Geometrie1Click(); };
    helpbestand1.onClick = [] { OpenHelpPdf(); };
    YT.onClick = [] { ShowDocument(kInstructieVideosInputfrm); };
}

void Tinputform::KoppelGrids() {
    for (ui::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid3}) {
        // The handlers keep a reference to the grid itself and not to the loop variable g. The
        // grids are members of this form, so the reference is good for as long as the handlers
        // are.
        ui::StringGrid& grid = *g;
        grid.setColor(kZonderFocus);
        grid.onKeyDown = [this, &grid](ui::KeyEvent& e) { GridKeyDown(grid, e); };
        grid.onKeyPress = [this, &grid](ui::KeyPressEvent& e) { GridKeyPress(grid, e); };
        grid.onSelectCell = [this, &grid](int col, int row, bool& ok) { GridSelectCell(grid, col, row, ok); };
        grid.onSetEditText = [this, &grid](int col, int row, const std::string& v) {
            GridSetEditText(grid, col, row, v);
        };
        grid.onMouseDown = [this, &grid](const ui::MouseEvent& e) { GridMouseDown(grid, e); };
        grid.onMouseMove = [this, &grid](const ui::MouseEvent& e) { GridMouseMove(grid, e); };
        grid.onMouseUp = [this, &grid](const ui::MouseEvent& e) { GridMouseUp(grid, e); };
        grid.onDblClick = [this, &grid] { GridDblClick(grid); };
        grid.onEnter = [this, &grid] { GridEnter(grid); };
        grid.onExit = [this, &grid] { GridExit(grid); };
    }
}

int Tinputform::GridNummer(const ui::StringGrid& grid) {
    // Compares addresses and not names. Before inputform is set, and for a grid of another window,
    // the result is 0.
    if (inputform == nullptr) {
        return 0;
    }
    if (&grid == &inputform->StringGrid1) {
        return 1;
    }
    if (&grid == &inputform->StringGrid2) {
        return 2;
    }
    return &grid == &inputform->StringGrid3 ? 3 : 0;
}

void Tinputform::GridEnter(ui::StringGrid& grid) {
    // Both variables record the grid that was entered, but only laatstegrid is cleared by
    // GridExit; zoekgrid keeps the last one, also when the focus moves to another control.
    zoekgrid = grid.name();
    grid.setColor(kMetFocus);
    laatstegrid = "stringgrid" + std::to_string(GridNummer(grid));
}

void Tinputform::GridExit(ui::StringGrid& grid) {
    grid.setColor(kZonderFocus);
    // Leaving the grid leaves its cell: an edit there is one undo step.
    BewaarCelbewerking(GridNummer(grid));
    // Emptied only after the edit has been stored under the number of this grid. GridEnter of the
    // next grid fills it again.
    laatstegrid.clear();
}

// Returns null when the focus is on something other than a grid, such as comboSoort, so callers
// have to test for it.
ui::StringGrid* Tinputform::ActiefGrid() {
    for (ui::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid3}) {
        if (activeControl() == g) {
            return g;
        }
    }
    return nullptr;
}

ui::StringGrid* Tinputform::KlembordGrid() {
    // When the scenario window is active, only its own grid counts, and only with the focus. There
    // is no falling back on a grid of this window, or a clipboard command there would change cells
    // out of sight.
    if (Form1 != nullptr && ui::Application::ActiveForm() == Form1) {
        return Form1->activeControl() == &Form1->StringGrid0 ? &Form1->StringGrid0 : nullptr;
    }
    return ActiefGrid();
}

void Tinputform::select_cells(int row, int /*col*/, ui::StringGrid& grid) {
    grid.setSelection({1, row, 1, row});
    // Keeps up to five rows visible above the found one: row 12 gives top row 7. Up to row 5 the
    // subtraction would give 0 or less, which is not a row below the head, so 1 is used.
    grid.setTopRow(row <= 5 ? 1 : row - 5);
}

void Tinputform::Ok1Click() {
    // The 3D window closes along with this one, and goes first.
    if (visualform != nullptr) {
        visualform->close();
    }
    close();
}

void Tinputform::Undo1Click() {
    HerstelInvoerStap();
}

void Tinputform::Redo1Click() {
    HerhaalInvoerStap();
}

void Tinputform::Reken1Click() {
    // Calculating ends facade drawing.
    if (snelbuttonform != nullptr) {
        snelbuttonform->cb_tekengevel.setChecked(false);
        snelbuttonform->hide();
    }
    if (foutform != nullptr) {
        foutform->hide();
    }
    if (Form1 != nullptr) {
        Form1->activate();
    }
}

void Tinputform::Geometrie1Click() {
    // The grids are read into the model first, also when there is no 3D window. The update further
    // down then draws the input as it now stands.
    GridsToModel();
    if (visualform == nullptr) {
        return;
    }
    visualform->updatebtn.click();
    if (snelbuttonszichtbaar && snelbuttonform != nullptr && !snelbuttonform->visible()) {
        snelbuttonform->show();
    }
    // The error window appears only when it has something to list, and not during a batch, where
    // nobody is there to deal with it.
    if (foutform != nullptr && foutform->ListBox2.count() > 0 && !batchloopt) {
        foutform->show();
    }
    if (visualform->windowState() == ui::WindowState::Minimized) {
        visualform->setWindowState(ui::WindowState::Maximized);
    }
    visualform->show();
}

void Tinputform::Staalelementen1Click() {
    if (staal_frm != nullptr) {
        staal_frm->showModal();
    }
}

void Tinputform::Invoerblokken1Click() {
    // Opened without blocking, unlike the steel window above, so the grids remain usable beside
    // it.
    blokform->show();
}

} // namespace qv
