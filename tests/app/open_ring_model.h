// The model of a fire compartment whose facade ring can be left open, typed into the grids: compartment Brand
// (about 10 x 10, 3.5 high, walls 0.3 thick) with the window OB, compartment Buur 8 m to the south with the window
// O2, and scenario S01 a fire in Brand with the radiation on O2. Also the same over two storeys, a compartment with a
// patio, and a facade typed with its ends swapped (turned round).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/grids_fixture.h"

namespace qvtest {

// Brand's ring closed, and open: E2 runs beside E1, 0.3 m from it, so E1 and E2 never meet.
inline const std::string kRingGesloten = "S E1 N W";
inline const std::string kRingOpen = "S E1 E2 N W";

// Types the model with Brand's ring as given into the (empty) grids.
inline void TypeOpenRingModel(const std::string& ring) {
    const std::vector<Cells> gevels = {
        {"S", "0", "0", "10", "0", "3.5", "90", "0", "0.3"},
        {"E1", "10", "0", "10", "10", "3.5", "90", "0", "0.3"},
        {"E2", "10.3", "0", "10.3", "10", "3.5", "90", "0", "0.3"},
        {"N", "10", "10", "0", "10", "3.5", "90", "0", "0.3"},
        {"W", "0", "0", "0", "10", "3.5", "90", "0", "0.3"}, // against the ring's sense
        {"B1", "0", "-18", "10", "-18", "3", "90", "0", "0.3"},
        {"B2", "10", "-18", "10", "-8", "3", "90", "0", "0.3"},
        {"B3", "10", "-8", "0", "-8", "3", "90", "0", "0.3"},
        {"B4", "0", "-8", "0", "-18", "3", "90", "0", "0.3"},
    };
    for (std::size_t i = 0; i < gevels.size(); ++i)
        SetRow(qv::inputform->StringGrid2, static_cast<int>(i) + 1, gevels[i]);
    SetRow(qv::inputform->StringGrid3, 1, {"Brand", "10", "10", "3.5", "nee", "0", "brandruimte", "60", "0", "", ring});
    SetRow(qv::inputform->StringGrid3, 2,
           {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B1 B2 B3 B4"});
    SetRow(qv::inputform->StringGrid1, 1, {"OB", "3", "0.5", "3", "2", "nee", "S", "Brand", "", ""});
    SetRow(qv::inputform->StringGrid1, 2, {"O2", "4", "0.5", "2", "1.5", "nee", "B3", "Buur", "", ""});
    SetRow(qv::Form1->StringGrid0, 1, {"S01", "Brand", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
}

// The patio's ring closed, and open: P1 left out.
inline const std::string kPatioRingGesloten = "P4 P3 P2 P1";
inline const std::string kPatioRingOpen = "P4 P3 P2";

// A compartment KANT of 20 x 16 m with the patio KANT#P1 of 4 x 4 m in it (ring as given) and Buur 8 m to the
// south with the window O2 facing KANT's window OK; scenario S01 a fire in KANT with the radiation on O2.
inline void TypePatioModel(const std::string& patioRing) {
    const std::vector<Cells> gevels = {
        {"K1", "0", "0", "20", "0", "3", "90", "0", "0"},
        {"K2", "20", "0", "20", "16", "3", "90", "0", "0"},
        {"K3", "20", "16", "0", "16", "3", "90", "0", "0"},
        {"K4", "0", "16", "0", "0", "3", "90", "0", "0"},
        // The patio's facades face into it: clockwise seen from above, against its ring, which is linked
        // counter-clockwise.
        {"P1", "8", "6", "8", "10", "3", "90", "0", "0"},
        {"P2", "8", "10", "12", "10", "3", "90", "0", "0"},
        {"P3", "12", "10", "12", "6", "3", "90", "0", "0"},
        {"P4", "12", "6", "8", "6", "3", "90", "0", "0"},
        {"B1", "0", "-18", "10", "-18", "3", "90", "0", "0"},
        {"B2", "10", "-18", "10", "-8", "3", "90", "0", "0"},
        {"B3", "10", "-8", "0", "-8", "3", "90", "0", "0"},
        {"B4", "0", "-8", "0", "-18", "3", "90", "0", "0"},
    };
    for (std::size_t i = 0; i < gevels.size(); ++i)
        SetRow(qv::inputform->StringGrid2, static_cast<int>(i) + 1, gevels[i]);
    SetRow(qv::inputform->StringGrid3, 1,
           {"KANT", "20", "16", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
    SetRow(qv::inputform->StringGrid3, 2, {"KANT#P1", "4", "4", "3", "nee", "0", "patio", "60", "0", "", patioRing});
    SetRow(qv::inputform->StringGrid3, 3,
           {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B1 B2 B3 B4"});
    SetRow(qv::inputform->StringGrid1, 1, {"OK", "3", "0.5", "3", "2", "nee", "K1", "KANT", "", ""});
    SetRow(qv::inputform->StringGrid1, 2, {"O2", "4", "0.5", "2", "1.5", "nee", "B3", "Buur", "", ""});
    SetRow(qv::Form1->StringGrid0, 1, {"S01", "KANT", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
}

// Swaps the two ends of the facade in row `rij` of the facade grid: the facade turned round, as "Omkeren" does.
inline void TurnFacade(int rij) {
    qv::ui::StringGrid& g = qv::inputform->StringGrid2;
    for (int k : {2, 3}) {
        const std::string eerste = g.cell(k, rij);
        g.setCell(k, rij, g.cell(k + 2, rij));
        g.setCell(k + 2, rij, eerste);
    }
}

// The storey B's ring closed, and open: B5 runs beside B2, 0.3 m from it.
inline const std::string kStoreyRingGesloten = "B1 B2 B3 B4";
inline const std::string kStoreyRingOpen = "B1 B2 B5 B3 B4";

// Storeys A (floor at 0, facades rows 1-4) and B (floor at 3 m, rows 5-8) of the fire AB over two storeys, each
// 10 x 10 with a window (OA, OB) on its south facade (A1, B1) and with the vide AB#V of 4 x 4 m through both; B5
// (row 9) runs beside B2. Compartment Buur 8 m to the south (C1..C4, rows 10-13) with the window O2 on C3 (row 12)
// facing them, and scenario S01 a fire in AB with the radiation on O2.
inline void TypeTwoStoreyModel(const std::string& ringB) {
    auto gevel = [](int rij, const Cells& c) { SetRow(qv::inputform->StringGrid2, rij, c); };
    auto ruimte = [](int rij, const Cells& c) { SetRow(qv::inputform->StringGrid3, rij, c); };
    auto opening = [](int rij, const Cells& c) { SetRow(qv::inputform->StringGrid1, rij, c); };
    for (int st = 0; st < 2; ++st) {
        const std::string k = st == 0 ? "A" : "B";
        const std::string y = st == 0 ? "0" : "3";
        gevel(4 * st + 1, {k + "1", "0", "0", "10", "0", "3", "90", y, "0.3"});
        gevel(4 * st + 2, {k + "2", "10", "0", "10", "10", "3", "90", y, "0.3"});
        gevel(4 * st + 3, {k + "3", "10", "10", "0", "10", "3", "90", y, "0.3"});
        gevel(4 * st + 4, {k + "4", "0", "10", "0", "0", "3", "90", y, "0.3"});
        opening(st + 1, {"O" + k, "3", "0.5", "3", "2", "nee", k + "1", k, "", ""});
    }
    gevel(9, {"B5", "10.3", "0", "10.3", "10", "3", "90", "3", "0.3"});
    ruimte(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "A1 A2 A3 A4"});
    ruimte(2, {"B", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", ringB});
    ruimte(3, {"AB", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "A+B", ""});
    gevel(14, {"V1", "3", "3", "7", "3", "5", "90", "0", ""});
    gevel(15, {"V2", "7", "3", "7", "7", "5", "90", "0", ""});
    gevel(16, {"V3", "7", "7", "3", "7", "5", "90", "0", ""});
    gevel(17, {"V4", "3", "7", "3", "3", "5", "90", "0", ""});
    ruimte(5, {"AB#V", "4", "4", "5", "nee", "0", "vide", "60", "0", "", "V1 V2 V3 V4"});
    gevel(10, {"C1", "0", "-18", "10", "-18", "3", "90", "0", "0.3"});
    gevel(11, {"C2", "10", "-18", "10", "-8", "3", "90", "0", "0.3"});
    gevel(12, {"C3", "10", "-8", "0", "-8", "3", "90", "0", "0.3"});
    gevel(13, {"C4", "0", "-8", "0", "-18", "3", "90", "0", "0.3"});
    ruimte(4, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "C1 C2 C3 C4"});
    opening(3, {"O2", "4", "0.5", "2", "1.5", "nee", "C3", "Buur", "", ""});
    SetRow(qv::Form1->StringGrid0, 1, {"S01", "AB", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
}

} // namespace qvtest
