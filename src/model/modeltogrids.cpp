// The record-to-grid writers of the openings, facades, compartments and scenarios: one text per column, used
// by the single-row writers and the whole-table writers alike.
#include "model/modeltogrids.h"

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridchecks.h"
#include "model/gridtoscenarios.h"
#include "model/normversie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace qv {

namespace {

std::string F3Modeltogrids(double x) {
    return os::FormatFloat("0.000", x);
}

// A figure of the fire compartment as its cell shows it: empty where the record holds none (NaN).
std::string Figuur(const char* patroon, double x) {
    return std::isnan(x) ? std::string() : os::FormatFloat(patroon, x);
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

// The kind cell: a dormer is a roof opening too, so it is asked first.
std::string OpeningSoort(const TOpening& o) {
    if (o.dakkapel) return "dakkapel";
    if (o.dakopening) return "dakopening";
    return JaNee(o.doorlopend);
}

// A record read from a grid row, or given a cell text, gives that text back; a record built by an operation (a
// copy) has neither and gets its cell from its numbers.
bool KeepsRowText(const TOpening& o, const std::string& cellText) {
    return !o.MemGridTekst.empty() || !cellText.empty();
}

// The fire-resistance cell: the row's text (without "S"), or from the numbers ("0" for none, "r" in front for the
// right side); semi-closed glazing puts "S" in front of either.
std::string OpeningBrandwerend(const TOpening& o) {
    std::string t = o.gridbrandwerend;
    if (!KeepsRowText(o, t)) {
        if (std::fabs(o.brandwerend) <= 1e-12)
            t = "0";
        else
            t = (o.rechtsbrandwerend ? "r" : "") + F3Modeltogrids(o.brandwerend);
    }
    return o.semiopening ? "S" + t : t;
}

// The balcony cell: the row's text, or an overhang as a negative depth, a balcony as a positive one, "0" for
// neither. A balcony that the newer rules count as an overhang (balkonMem kept) stays a balcony.
std::string OpeningBalkon(const TOpening& o) {
    if (KeepsRowText(o, o.gridbalkon)) return o.gridbalkon;
    if (o.balkonMem > 0.0) return F3Modeltogrids(o.balkonMem);
    if (o.overstek > 0.0) return F3Modeltogrids(-o.overstek);
    if (o.balkon > 0.0) return F3Modeltogrids(o.balkon);
    return "0";
}

// The composition cell: the composition, " : " and the alias when there is a composition, else the alias.
std::string RoomSamenstelling(const Tbrandruimte& b) {
    const std::string s = Trim(b.samenstelling);
    if (s.empty()) return b.alias;
    return TrimRight(s + " : " + b.alias);
}

} // namespace

void FacadeToRow(const Tgevel& g, ui::StringGrid& grid, int row, double factorHorizontal, double factorVertical) {
    const double h = factorHorizontal;
    const double v = factorVertical;
    grid.setCell(1, row, g.name);
    grid.setCell(2, row, F3Modeltogrids(h * g.a.X));
    grid.setCell(3, row, F3Modeltogrids(-h * g.a.Z));
    grid.setCell(4, row, F3Modeltogrids(h * g.b.X));
    grid.setCell(5, row, F3Modeltogrids(-h * g.b.Z));
    grid.setCell(6, row, F3Modeltogrids(v * g.hoogte));
    grid.setCell(7, row, F3Modeltogrids(90.0 - g.alfa * 180.0 / std::numbers::pi));
    grid.setCell(8, row, F3Modeltogrids(v * g.omhoog));
    grid.setCell(9, row, g.bloknaam);
}

void RoomToRow(const Tbrandruimte& b, ui::StringGrid& grid, int row) {
    grid.setCell(1, row, b.naam);
    grid.setCell(2, row, F3Modeltogrids(b.bb));
    grid.setCell(3, row, F3Modeltogrids(b.bd));
    grid.setCell(4, row, F3Modeltogrids(b.bH + b.plafond));
    grid.setCell(5, row, JaNee(b.reductie));
    grid.setCell(6, row, F3Modeltogrids(b.nivo));
    grid.setCell(7, row, b.soort);
    grid.setCell(8, row, os::FormatFloat("0", b.Vref));
    grid.setCell(9, row, F3Modeltogrids(b.plafond));
    grid.setCell(10, row, RoomSamenstelling(b));
    grid.setCell(11, row, b.bloknaam);
}

void OpeningToRow(const TOpening& o, ui::StringGrid& grid, int row, double factorHorizontal, double factorVertical) {
    const double h = factorHorizontal;
    const double v = factorVertical;
    grid.setCell(1, row, o.name);
    grid.setCell(2, row, F3Modeltogrids(h * o.rechts));
    grid.setCell(3, row, F3Modeltogrids(v * o.omhoog));
    grid.setCell(4, row, F3Modeltogrids(h * o.breed));
    grid.setCell(5, row, F3Modeltogrids(v * o.gridhoogte));
    grid.setCell(6, row, OpeningSoort(o));
    grid.setCell(7, row, o.g_name);
    grid.setCell(8, row, o.b_name);
    grid.setCell(9, row, OpeningBrandwerend(o));
    grid.setCell(10, row, OpeningBalkon(o));
}

void GevelRijSchrijven(int gevel, int row) {
    FacadeToRow(gevels[static_cast<size_t>(gevel)], inputform->StringGrid2, row);
}

void BrandruimteRijSchrijven(int brandruimte, int row) {
    RoomToRow(brandruimtes[static_cast<size_t>(brandruimte)], inputform->StringGrid3, row);
}

void OpeningRijSchrijven(int opening, int row) {
    OpeningToRow(openingen[static_cast<size_t>(opening)], inputform->StringGrid1, row);
}

void OpeningsToGridScaled(double factorHorizontal, double factorVertical) {
    ui::StringGrid& grid = inputform->StringGrid1;
    const int n = LaatsteIndex(nropeningen, openingen);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i)
        OpeningToRow(openingen[static_cast<size_t>(i)], grid, i, factorHorizontal, factorVertical);
    grid.endUpdate();
}

void OpeningsToGrid() {
    OpeningsToGridScaled(1.0, 1.0);
}

void FacadesToGridScaled(double factorHorizontal, double factorVertical) {
    ui::StringGrid& grid = inputform->StringGrid2;
    const int n = LaatsteIndex(nrgevels, gevels);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i)
        FacadeToRow(gevels[static_cast<size_t>(i)], grid, i, factorHorizontal, factorVertical);
    grid.endUpdate();
}

void FacadesToGrid() {
    FacadesToGridScaled(1.0, 1.0);
}

void RoomsToGrid() {
    ui::StringGrid& grid = inputform->StringGrid3;
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    PrepareGrid(grid, n);
    for (int i = 1; i <= n; ++i)
        RoomToRow(brandruimtes[static_cast<size_t>(i)], grid, i);
    grid.endUpdate();
}

namespace {

bool ZelfdeFiguur(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Whether two records hold the same results, as the conversion reads them.
bool ZelfdeResultaten(const Tbrandscenario& a, const Tbrandscenario& b) {
    return ZelfdeFiguur(a.resultaat, b.resultaat) && a.commentaar == b.commentaar &&
           a.alleenoordeel == b.alleenoordeel && ZelfdeFiguur(a.Tf, b.Tf) && ZelfdeFiguur(a.R, b.R) &&
           ZelfdeFiguur(a.cdiepte, b.cdiepte) && ZelfdeFiguur(a.neutraal, b.neutraal) &&
           ZelfdeFiguur(a.opp_eff, b.opp_eff);
}

// The grid row the record was read from, when the grid still holds that row's text: the record's row index names it
// and its text is the record's row text.
const std::vector<std::string>* BronRij(const Tbrandscenario& s, const std::vector<std::vector<std::string>>& rijen) {
    if (s.gridindex < 1 || static_cast<size_t>(s.gridindex) >= rijen.size()) return nullptr;
    const std::vector<std::string>& rij = rijen[static_cast<size_t>(s.gridindex)];
    std::string tekst;
    for (const std::string& cel : rij)
        tekst += cel;
    return tekst == s.MemGridTekst ? &rij : nullptr;
}

// Writes the record into a row. A cell of the row it was read from (bron) keeps its text, precision and all, while
// the record holds what that text reads as: a command that moves or renames records rewrites nothing else. The
// results of the row are read into gelezen, a record kept between rows.
void ScenarioToRow(const Tbrandscenario& s, const std::vector<std::string>* bron, ui::StringGrid& grid, int row,
                   Tbrandscenario& gelezen) {
    if (bron != nullptr) grid.setRowCells(row, *bron);
    const auto oud = [bron](int kolom) -> const std::string* {
        return bron != nullptr && static_cast<size_t>(kolom) < bron->size() ? &(*bron)[static_cast<size_t>(kolom)]
                                                                            : nullptr;
    };
    const auto tekst = [&](int kolom, const std::string& waarde) {
        if (oud(kolom) == nullptr || *oud(kolom) != waarde) grid.setCell(kolom, row, waarde);
    };
    tekst(0, s.naam);
    tekst(1, s.brandruimte);
    tekst(2, s.opening);
    if (oud(3) == nullptr || PositieNaam(*oud(3)) != s.positie) grid.setCell(3, row, s.positie);
    const double offsets[4] = {s.rechts, s.omhoog, s.terug, s.hoek};
    for (int c = 0; c < 4; ++c) {
        double waarde = 0.0;
        if (oud(4 + c) != nullptr && TryParseGridgetal(*oud(4 + c), waarde) && waarde == offsets[c]) continue;
        grid.setCell(4 + c, row, std::fabs(offsets[c]) > 0.001 ? F3Modeltogrids(offsets[c]) : std::string());
    }
    if (oud(8) == nullptr || EditieInHuidigeVorm(UpperCase(*oud(8))) != s.versie) grid.setCell(8, row, s.versie);
    tekst(16, s.toelichting);

    // The results: kept as the run wrote them while they read as the record's.
    const bool getal = !(s.resultaat > 998);
    if (bron != nullptr) {
        LeesScenarioResultaten(gelezen, *bron);
        if (ZelfdeResultaten(gelezen, s)) return;
    }
    grid.setCell(9, row, getal ? os::FormatFloat("0.0", s.resultaat) : std::string());
    grid.setCell(10, row, s.commentaar);
    // A verdict without a number stands in the row as the run left it: no values of the compartment either.
    if (s.alleenoordeel) {
        for (int c = 11; c <= 15; ++c)
            grid.setCell(c, row, "");
        return;
    }
    grid.setCell(11, row, Figuur("0", s.Tf));
    grid.setCell(12, row, Figuur("0.0", s.R));
    grid.setCell(13, row, Figuur("0.000", s.cdiepte));
    grid.setCell(14, row, Figuur("0.0", s.neutraal));
    grid.setCell(15, row, Figuur("0", s.opp_eff));
}

} // namespace

void ScenariosToGrid() {
    ui::StringGrid& grid = Form1->StringGrid0;
    const int n = LaatsteIndex(nrscenarios, scenarios);
    // The rows as they stand, before they are cleared: each record's own row gives its texts back.
    std::vector<std::vector<std::string>> rijen(static_cast<size_t>(grid.rowCount()));
    for (int r = 1; r < grid.rowCount(); ++r) {
        std::vector<std::string>& rij = rijen[static_cast<size_t>(r)];
        rij.reserve(static_cast<size_t>(grid.colCount()));
        for (int c = 0; c < grid.colCount(); ++c)
            rij.push_back(grid.cell(c, r));
    }
    PrepareGrid(grid, n);
    int row = 0;
    Tbrandscenario gelezen;
    for (int i = 1; i <= n; ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        if (Trim(s.brandruimte).empty()) continue;
        ++row;
        ScenarioToRow(s, BronRij(s, rijen), grid, row, gelezen);
    }
    grid.endUpdate();
}

} // namespace qv
