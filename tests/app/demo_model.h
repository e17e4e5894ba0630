// The demo model: an office building of two wings on two storeys, typed into the grids as a user types it. The
// file examples/demoV7.npr is this model as the program's writer writes it.
#pragma once

#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"

namespace qvtest {

inline void DemoRow(qv::ui::StringGrid& grid, int row, const std::vector<std::string>& cells, int first = 1) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (size_t i = 0; i < cells.size(); ++i)
        grid.setCell(first + static_cast<int>(i), row, cells[i]);
}

// Types the demo model into the main window's fields and the four grids (which hold nothing yet).
inline void TypeDemoModel() {
    using qv::Form1;
    using qv::inputform;
    Form1->Edit13.setText("Kantoorgebouw De Linde");
    Form1->Edit14.setText("DEMO-001");
    Form1->Edit15.setText("Basis");
    Form1->Projectmemo.setText("Voorbeeldmodel: kantoor met twee vleugels op twee bouwlagen.\r\n"
                               "Oostvleugel met luifel op de begane grond en balkons op de verdieping.");
    // Wings of 12 x 10 m, 2 m apart, on the ground floor (level 0) and the first floor (level 3.5).
    struct Vleugel {
        const char* naam;
        const char* kort;
        double x0;
        double nivo;
    };
    const Vleugel vleugels[] = {{"BG_Oost", "BGO", 0.0, 0.0},
                                {"BG_West", "BGW", 14.0, 0.0},
                                {"V1_Oost", "V1O", 0.0, 3.5},
                                {"V1_West", "V1W", 14.0, 3.5}};
    const auto g = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    int gevelrij = 1;
    int ruimterij = 1;
    for (const Vleugel& v : vleugels) {
        const std::string k = v.kort;
        const double x1 = v.x0 + 12.0;
        const std::string z = g(v.nivo);
        DemoRow(inputform->StringGrid2, gevelrij++, {k + "1", g(v.x0), "0", g(x1), "0", "3.5", "90", z, "0.3"});
        DemoRow(inputform->StringGrid2, gevelrij++, {k + "2", g(x1), "0", g(x1), "10", "3.5", "90", z, "0.3"});
        DemoRow(inputform->StringGrid2, gevelrij++, {k + "3", g(x1), "10", g(v.x0), "10", "3.5", "90", z, "0.3"});
        DemoRow(inputform->StringGrid2, gevelrij++, {k + "4", g(v.x0), "10", g(v.x0), "0", "3.5", "90", z, "0.3"});
        DemoRow(inputform->StringGrid3, ruimterij++,
                {v.naam, "12", "10", "3.5", "nee", z, "brandruimte", "60", "0", "",
                 k + "1 " + k + "2 " + k + "3 " + k + "4"});
    }
    // Windows: the east wing's ground floor under an overhang of 1 m, its first floor with a balcony of 1.5 m.
    const std::vector<std::vector<std::string>> ramen = {
        {"R_BO1", "2", "0.9", "3", "1.8", "nee", "BGO1", "BG_Oost", "", "-1"},
        {"R_BO2", "7", "0.9", "3", "1.8", "nee", "BGO1", "BG_Oost", "", "-1"},
        {"R_BO3", "3", "0.9", "4", "1.8", "nee", "BGO3", "BG_Oost", "", ""},
        {"R_BW1", "2", "0.9", "3", "1.8", "nee", "BGW1", "BG_West", "", ""},
        {"R_BW2", "7", "0.9", "3", "1.8", "nee", "BGW1", "BG_West", "", ""},
        {"R_VO1", "2", "0.9", "3", "1.8", "nee", "V1O1", "V1_Oost", "", "1.5"},
        {"R_VO2", "7", "0.9", "3", "1.8", "nee", "V1O1", "V1_Oost", "", "1.5"},
        {"R_VW1", "2", "0.9", "3", "1.8", "nee", "V1W1", "V1_West", "", ""},
        {"R_VW2", "3", "0.9", "4", "1.8", "nee", "V1W3", "V1_West", "", ""},
    };
    for (size_t i = 0; i < ramen.size(); ++i)
        DemoRow(inputform->StringGrid1, static_cast<int>(i) + 1, ramen[i]);
    // A dozen scenarios under both editions for offices: naam, brandruimte, opening, positie, rechts, omhoog, terug,
    // hoek, versie.
    const std::vector<std::vector<std::string>> scenarios = {
        {"S01", "BG_Oost", "R_BO1", "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"},
        {"S02", "BG_Oost", "R_BO2", "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"},
        {"S03", "BG_Oost", "R_BO3", "Tegenover", "0", "0", "-4", "0", "NEN6068_2020"},
        {"S04", "V1_Oost", "R_VO1", "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"},
        {"S05", "V1_West", "R_VW1", "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"},
        {"S06", "BG_West", "R_BW1", "Tegenover", "0", "0", "-5", "0", "NEN6068_2016"},
        {"S07", "V1_Oost", "R_VO2", "Tegenover", "0", "0", "-5", "0", "NEN6068_2016"},
        {"S08", "BG_West", "R_BW2", "Tegenover", "0", "0", "-7.5", "0", "NEN6068_2016"},
        {"S09", "V1_West", "R_VW2", "Tegenover", "0", "0", "-7.5", "0", "NEN6068_2020"},
        {"S10", "BG_Oost", "R_BO1", "Tegenover", "0", "0", "-2.5", "0", "NEN6068_2016"},
        {"S11", "V1_Oost", "R_VO1", "Tegenover", "0", "0", "-2.5", "0", "NEN6068_2016"},
        {"S12", "V1_West", "R_VW1", "Tegenover", "0", "0", "-3", "0", "NEN6068_2020"},
    };
    for (size_t i = 0; i < scenarios.size(); ++i)
        DemoRow(Form1->StringGrid0, static_cast<int>(i) + 1, scenarios[i], 0);
}

} // namespace qvtest
