// The model of a fire compartment whose facade ring can be left open, typed into the grids: compartment Brand
// (about 10 x 10, 3.5 high, walls 0.3 thick) with the window OB, compartment Buur 8 m to the south with the window
// O2, and scenario S01 a fire in Brand with the radiation on O2.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

} // namespace qvtest
