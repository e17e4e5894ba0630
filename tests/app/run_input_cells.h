// The input a calculation run must leave as it was, for the tests that stop a run.
#pragma once

#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"

namespace qvtest {

// Every cell of the three input grids (not the row numbers of their column 0, which the conversion writes) and the
// input columns 0 to 8 of the scenario grid.
inline std::vector<std::string> RunInvoerCellen() {
    std::vector<std::string> cellen;
    for (qv::ui::StringGrid* g : {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                cellen.push_back(g->cell(c, r));
    for (int r = 0; r < qv::Form1->StringGrid0.rowCount(); ++r)
        for (int c = 0; c <= 8; ++c)
            cellen.push_back(qv::Form1->StringGrid0.cell(c, r));
    return cellen;
}

} // namespace qvtest
