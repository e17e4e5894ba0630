// Shared set-up of the grid conversion tests: fresh windows and model tables, and rows typed into the four grids.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

using Cells = std::vector<std::string>;

// Writes cells from column `first` on into a grid row; the grid keeps one empty row after the last written one, as
// the input screen always has.
inline void SetRow(qv::ui::StringGrid& grid, int row, const Cells& cells, int first = 1) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    for (size_t i = 0; i < cells.size(); ++i)
        grid.setCell(first + static_cast<int>(i), row, cells[i]);
}

// Lines of the error list window's raw list.
inline std::vector<std::string> ErrorLines() {
    return qv::foutform != nullptr ? qv::foutform->ListBox1.items() : std::vector<std::string>{};
}

inline bool HasErrorEntry(const std::string& text) {
    for (int i = 1; i <= qv::nrfouten; ++i)
        if (qv::fouten[i].tekst == text) return true;
    return false;
}

// Empties the data cells of the input screen's three grids (creation fills them with the example model).
inline void EmptyInputGrids() {
    for (qv::ui::StringGrid* g :
         {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                g->setCell(c, r, {});
}

class GridsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        qv::DestroyForms();
        qv::CreateForms();
        EmptyInputGrids();
        qv::InitDeclaratie();
        qv::ui::Headless().reset();
    }
    void TearDown() override { qv::DestroyForms(); }

    // The user's application-data folder of this test, so that parallel test runs do not share one.
    TempDir data_{"qv_grids"};

    qv::ui::StringGrid& Openings() { return qv::inputform->StringGrid1; }
    qv::ui::StringGrid& Facades() { return qv::inputform->StringGrid2; }
    qv::ui::StringGrid& Rooms() { return qv::inputform->StringGrid3; }
    qv::ui::StringGrid& Scenarios() { return qv::Form1->StringGrid0; }

    // Naam, LO_X, LO_Y, RO_X, RO_Y, Hoogte, Hoek hor, Omhoog, Wanddikte.
    void Facade(int row, const Cells& cells) { SetRow(Facades(), row, cells); }
    // Naam, Breed, Diep, Hoog, Gered., Nivo, Soort, wbdbo/qm, d.plafond, Samenstelling, Gekoppelde gevels.
    void Room(int row, const Cells& cells) { SetRow(Rooms(), row, cells); }
    // naam, Re, Omh, B, H, opg./type, gevel/omhullende, brandruimte, brandw/dicht, balkon.
    void Opening(int row, const Cells& cells) { SetRow(Openings(), row, cells); }
    // Every column from 0: naam, brandruimte, opening, positie, rechts, omhoog, terug, hoek, versie, kW/m2, ...
    void Scenario(int row, const Cells& cells) { SetRow(Scenarios(), row, cells, 0); }

    // A 10 x 10 m compartment K with the four facades K1..K4 (counter-clockwise in the grid) and one opening O1 on K1.
    void SquareRoom(int firstFacadeRow, int roomRow, int openingRow, const std::string& k, double x0 = 0.0) {
        const auto s = [](double v) { return std::to_string(v); };
        Facade(firstFacadeRow, {k + "1", s(x0), "0", s(x0 + 10), "0", "3", "90", "0", ""});
        Facade(firstFacadeRow + 1, {k + "2", s(x0 + 10), "0", s(x0 + 10), "10", "3", "90", "0", ""});
        Facade(firstFacadeRow + 2, {k + "3", s(x0 + 10), "10", s(x0), "10", "3", "90", "0", ""});
        Facade(firstFacadeRow + 3, {k + "4", s(x0), "10", s(x0), "0", "3", "90", "0", ""});
        Room(roomRow,
             {k, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", k + "1 " + k + "2 " + k + "3 " + k + "4"});
        Opening(openingRow, {"O" + k, "2", "0.5", "2", "1.5", "nee", k + "1", k, "", ""});
    }
};

} // namespace qvtest
