// The model of the facade editor's benchmarks, typed into the grids of freshly made windows in a user data folder of
// its own: 1,000 compartments R<k>, 10 x 8 blocks with rings of five facades (one wall split in two), an opening on
// each facade and a scenario per opening: 5,000 facades, 5,000 openings, 5,000 scenarios. With openingen op
// achtergevel the five openings of a compartment stand side by side on its 10 m back wall instead: 5,000 openings on
// 1,000 facades.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"

namespace qvbench {

constexpr int kRuimten = 1000;
constexpr int kGevelsPerRuimte = 5;
constexpr int kGevels = kRuimten * kGevelsPerRuimte;

inline void Rij(qv::ui::StringGrid& g, int r, const std::vector<std::string>& cellen, int eerste = 1) {
    for (size_t i = 0; i < cellen.size(); ++i)
        g.setCell(eerste + static_cast<int>(i), r, cellen[i]);
}

class GevelModel {
public:
    // samenstelling: each compartment's composition cell names an alias A<k % 50>.
    GevelModel(const char* naam, bool samenstelling, bool opAchtergevel = false) {
        std::string sjabloon = std::string("/tmp/") + naam + "XXXXXX";
        if (const char* m = ::mkdtemp(sjabloon.data())) map_ = m;
        ::setenv("XDG_DATA_HOME", map_.c_str(), 1);
        qv::CreateForms();
        qv::InitDeclaratie();
        qv::ui::StringGrid& gevel = qv::inputform->StringGrid2;
        qv::ui::StringGrid& ruimte = qv::inputform->StringGrid3;
        qv::ui::StringGrid& opening = qv::inputform->StringGrid1;
        qv::ui::StringGrid& scenario = qv::Form1->StringGrid0;
        gevel.setRowCount(kGevels + 2);
        opening.setRowCount(kGevels + 2);
        ruimte.setRowCount(kRuimten + 2);
        scenario.setRowCount(kGevels + 2);
        for (int k = 0; k < kRuimten; ++k) {
            const double x = 12.0 * (k % 40);
            const double y = 10.0 * (k / 40);
            const double px[] = {x, x + 5, x + 10, x + 10, x, x};
            const double py[] = {y, y, y, y + 8, y + 8, y};
            const std::string naam = "R" + std::to_string(k + 1);
            std::string ring;
            for (int j = 0; j < kGevelsPerRuimte; ++j) {
                const int n = k * kGevelsPerRuimte + j + 1;
                const std::string g = "W" + std::to_string(n);
                Rij(gevel, n,
                    {g, std::to_string(px[j]), std::to_string(py[j]), std::to_string(px[j + 1]),
                     std::to_string(py[j + 1]), "3", "90", "0", ""});
                const std::string achter = "W" + std::to_string(k * kGevelsPerRuimte + 4);
                Rij(opening, n,
                    {"O" + std::to_string(n), opAchtergevel ? std::to_string(0.25 + 2.0 * j) : "1", "0.5", "1.5", "1.5",
                     "nee", opAchtergevel ? achter : g, naam, "", ""});
                Rij(scenario, n, {"S" + std::to_string(n), naam, "O" + std::to_string(n), "midden"}, 0);
                ring += (j ? " " : "") + g;
            }
            Rij(ruimte, k + 1,
                {naam, "10", "8", "3", "nee", "0", "brandruimte", "60", "0",
                 samenstelling ? "A" + std::to_string(k % 50) : "", ring});
        }
    }
    ~GevelModel() {
        qv::DestroyForms();
        std::error_code fout;
        std::filesystem::remove_all(map_, fout);
    }
    GevelModel(const GevelModel&) = delete;
    GevelModel& operator=(const GevelModel&) = delete;

private:
    std::string map_;
};

} // namespace qvbench
