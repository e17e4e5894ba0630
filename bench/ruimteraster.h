// The 3D benchmarks' model: 100 compartments of 20 x 10 m in a grid of 10 x 10, each bounded by ten facades (four
// along each long side, one at each end; 1,000 facades), typed into fresh windows, optionally with two windows per
// facade.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/createforms.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"

namespace qvbench {

inline constexpr int kRuimtenPerRij = 10; // compartments per row and per column

inline void SetRow(qv::ui::StringGrid& grid, int row, const std::vector<std::string>& cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid.setCell(1 + static_cast<int>(i), row, cells[i]);
}

// Compartment k: its ten facades counter-clockwise from its corner (x0, z0), two windows on each when `ramen`
// (named as the pre-check accepts them: no blank or dot), then its compartment row.
inline void TypRuimte(int k, bool ramen, int& gevelrij, int& openingrij) {
    using namespace qv;
    const auto num = [](double v) { return os::FormatFloat("0.0", v, '.'); };
    const std::string naam = "R" + std::to_string(k);
    const double x0 = 25.0 * (k % kRuimtenPerRij);
    const double z0 = 15.0 * (k / kRuimtenPerRij);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= 4; ++i)
        p.emplace_back(x0 + 5.0 * i, z0);
    for (int i = 3; i >= 0; --i)
        p.emplace_back(x0 + 5.0 * i, z0 + 10.0);
    p.insert(p.begin() + 5, {x0 + 20.0, z0 + 10.0});
    std::string ring;
    for (int f = 0; f < 10; ++f) {
        const auto& [ax, az] = p[static_cast<size_t>(f)];
        const auto& [bx, bz] = p[static_cast<size_t>((f + 1) % 10)];
        const std::string gevel = naam + "_" + std::to_string(f + 1);
        SetRow(inputform->StringGrid2, gevelrij++, {gevel, num(ax), num(az), num(bx), num(bz), "3", "90", "0", "0.3"});
        if (ramen)
            for (const char* re : {"0.5", "2.5"})
                SetRow(inputform->StringGrid1, openingrij++,
                       {gevel + (re[0] == '0' ? "_O1" : "_O2"), re, "0.5", "1.5", "1.5", "nee", gevel, naam, "", ""});
        ring += (f > 0 ? " " : "") + gevel;
    }
    SetRow(inputform->StringGrid3, k + 1, {naam, "20", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ring});
}

// Fresh windows with the whole grid of compartments typed in; returns the number of facade rows + 1.
inline int TypRuimteRaster(bool ramen) {
    using namespace qv;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DestroyForms();
    CreateForms();
    InitDeclaratie();
    os::SetDecimalSeparator('.');
    SelectNormVersion("NEN6068_2020", false);
    int gevelrij = 1, openingrij = 1;
    for (int k = 0; k < kRuimtenPerRij * kRuimtenPerRij; ++k)
        TypRuimte(k, ramen, gevelrij, openingrij);
    return gevelrij;
}

} // namespace qvbench
