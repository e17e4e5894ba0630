// Small helpers of the facade operations that write the facade grid: numbers with three decimals in the user's
// separator, and a plan point into a corner's two columns (grid Y is the model's -Z).
#pragma once

#include <cstddef>
#include <string>

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"

namespace qv::gevelcellen {

inline std::string F3(double x) {
    return os::FormatFloat("0.000", x);
}

inline ui::StringGrid& Gevelgrid() {
    return inputform->StringGrid2;
}

inline const Tgevel& Gevel(int i) {
    return gevels[static_cast<std::size_t>(i)];
}

// Grid columns LO_X, LO_Y := the plan point p; RO likewise from column 4.
inline void SchrijfPunt(int rij, int kolom, const TVectorj& p) {
    Gevelgrid().setCell(kolom, rij, F3(p.X));
    Gevelgrid().setCell(kolom + 1, rij, F3(-p.Z));
}

} // namespace qv::gevelcellen
