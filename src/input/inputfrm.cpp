// The input screen: its three grids with their heads (the pre-check and the input check are in precheck.cpp).
#include "input/inputfrm.h"

#include <array>

#include "calc/staal_form.h"
#include "model/declaratie.h"
#include "model/kolommen.h"

namespace qv {

Tinputform* inputform = nullptr;

namespace {

constexpr std::array<int, 11> kOpeningWidths = {3, 174, 40, 39, 41, 39, 104, 108, 166, 82, 41};
constexpr std::array<int, 10> kGevelWidths = {2, 199, 49, 47, 46, 47, 45, 56, 51, 67};
constexpr std::array<int, 12> kBrandruimteWidths = {2, 193, -1, -1, 36, 57, 39, 133, 76, 58, 209, 656};

template <size_t N, size_t M>
void MaakGrid(ui::StringGrid& grid, int rijen, const std::array<int, N>& breedtes,
              const std::array<const char*, M>& koppen) {
    static_assert(M + 1 == N, "one head per column after column 0");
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
    for (size_t c = 0; c < M; ++c) {
        grid.setCell(static_cast<int>(c) + 1, 0, koppen[c]);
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
    MaakGrid(StringGrid1, 35, kOpeningWidths, koppenopeningen);
    MaakGrid(StringGrid2, 30, kGevelWidths, koppengevels);
    MaakGrid(StringGrid3, 10, kBrandruimteWidths, koppenbrandruimten);
    precheck.setVisible(false);
    precheck.onClick = [this] { precheckClick(); };
    check1.onClick = [this] { check1Click(); };
    Staalelementen1.setVisible(false);
    Staalelementen1.setEnabled(false);
    Staalelementen1.onClick = [this] { Staalelementen1Click(); };
}

void Tinputform::Staalelementen1Click() {
    if (staal_frm != nullptr) {
        staal_frm->showModal();
    }
}

} // namespace qv
