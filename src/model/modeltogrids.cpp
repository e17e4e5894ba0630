// The record-to-grid writers of the openings, facades, compartments and scenarios.
#include "model/modeltogrids.h"

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

#include <cmath>
#include <numbers>
#include <string>

namespace qv {

namespace {

std::string F3(double x) {
    return os::FormatFloat("0.000", x);
}

std::string JaNee(bool b) {
    return b ? "ja" : "nee";
}

// Clears every data row (column 0 included) and makes room for `count` records when the grid is too short, so
// that no record is left out.
void PrepareGrid(ui::StringGrid& grid, int count) {
    grid.beginUpdate();
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.clearRow(r);
    if (count > grid.rowCount() - 1) grid.setRowCount(count + 1);
}

} // namespace

void OpeningsToGridScaled(double factorHorizontal, double factorVertical) {
    ui::StringGrid& grid = inputform->StringGrid1;
    const double h = factorHorizontal;
    const double v = factorVertical;
    const int n = LaatsteIndex(nropeningen, openingen);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        std::string soort = JaNee(o.doorlopend);
        if (o.dakopening) soort = "dakopening";
        if (o.dakkapel) soort = "dakkapel";
        grid.setCell(1, i, o.name);
        grid.setCell(2, i, F3(h * o.rechts));
        grid.setCell(3, i, F3(v * o.omhoog));
        grid.setCell(4, i, F3(h * o.breed));
        grid.setCell(5, i, F3(v * o.gridhoogte));
        grid.setCell(6, i, soort);
        grid.setCell(7, i, o.g_name);
        grid.setCell(8, i, o.b_name);
        grid.setCell(9, i, o.semiopening ? "S" + o.gridbrandwerend : o.gridbrandwerend);
        grid.setCell(10, i, o.gridbalkon);
    }
    grid.endUpdate();
}

void OpeningsToGrid() {
    OpeningsToGridScaled(1.0, 1.0);
}

void FacadesToGridScaled(double factorHorizontal, double factorVertical) {
    ui::StringGrid& grid = inputform->StringGrid2;
    const double h = factorHorizontal;
    const double v = factorVertical;
    const int n = LaatsteIndex(nrgevels, gevels);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        grid.setCell(1, i, g.name);
        grid.setCell(2, i, F3(h * g.a.X));
        grid.setCell(3, i, F3(-h * g.a.Z));
        grid.setCell(4, i, F3(h * g.b.X));
        grid.setCell(5, i, F3(-h * g.b.Z));
        grid.setCell(6, i, F3(v * g.hoogte));
        grid.setCell(7, i, F3(90.0 - g.alfa * 180.0 / std::numbers::pi));
        grid.setCell(8, i, F3(v * g.omhoog));
        grid.setCell(9, i, g.bloknaam);
    }
    grid.endUpdate();
}

void FacadesToGrid() {
    FacadesToGridScaled(1.0, 1.0);
}

void RoomsToGrid() {
    ui::StringGrid& grid = inputform->StringGrid3;
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        grid.setCell(1, i, b.naam);
        grid.setCell(2, i, F3(b.bb));
        grid.setCell(3, i, F3(b.bd));
        grid.setCell(4, i, F3(b.bH + b.plafond));
        grid.setCell(5, i, JaNee(b.reductie));
        grid.setCell(6, i, F3(b.nivo));
        grid.setCell(7, i, b.soort);
        grid.setCell(8, i, os::FormatFloat("0", b.Vref));
        grid.setCell(9, i, F3(b.plafond));
        grid.setCell(10, i, b.samenstelling.empty() ? b.alias : b.samenstelling + " : " + b.alias);
        grid.setCell(11, i, b.bloknaam);
    }
    grid.endUpdate();
}

void ScenariosToGrid() {
    ui::StringGrid& grid = Form1->StringGrid0;
    const int n = LaatsteIndex(nrscenarios, scenarios);
    PrepareGrid(grid, n);
    int row = 0;
    for (int i = 1; i <= n; ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        if (Trim(s.brandruimte).empty()) continue;
        ++row;
        grid.setCell(0, row, s.naam);
        grid.setCell(1, row, s.brandruimte);
        grid.setCell(2, row, s.opening);
        grid.setCell(3, row, s.positie);
        const double offsets[4] = {s.rechts, s.omhoog, s.terug, s.hoek};
        for (int c = 0; c < 4; ++c)
            if (std::fabs(offsets[c]) > 0.001) grid.setCell(4 + c, row, F3(offsets[c]));
        grid.setCell(8, row, s.versie);
        if (!(s.resultaat > 998)) grid.setCell(9, row, os::FormatFloat("0.0", s.resultaat));
        grid.setCell(10, row, s.commentaar);
        grid.setCell(11, row, os::FormatFloat("0", s.Tf));
        grid.setCell(12, row, os::FormatFloat("0.0", s.R));
        grid.setCell(13, row, F3(s.cdiepte));
        grid.setCell(14, row, os::FormatFloat("0.0", s.neutraal));
        grid.setCell(15, row, os::FormatFloat("0", s.opp_eff));
        grid.setCell(16, row, s.toelichting);
    }
    grid.endUpdate();
}

} // namespace qv
