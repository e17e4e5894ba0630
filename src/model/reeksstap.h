// The series runs' building blocks: one row of the parameter series turned into a small model in the grids, the
// series table read from and put as tab-separated text (the clipboard), and the candidates of the candidate series.
#pragma once

#include <string>

#include "model/declaratie.h"
#include "model/rekenmodel.h"

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The grids a series step writes: compartments, openings, facades (the input screen's) and the scenario grid.
struct TReeksGrids {
    ui::StringGrid& brandruimten;
    ui::StringGrid& openingen;
    ui::StringGrid& gevels;
    ui::StringGrid& scenarios;
};

// The openings that fit along a facade of length L: width w, spacing s between them, the last one without spacing
// behind it. Needs w > 0 and w + s > 0.
int ReeksOpeningAantal(double L, double w, double s);

// Turns series row `rij` into the small model of a series step: compartment "BC1" in row 1 of the compartments grid,
// its openings, its four facades and one scenario in row 1 of the scenario grid; the row's "Hveilig" switch goes to
// rekenopties. zoekveilig: the scenario searches its safe value; else it is calculated at `veiligewaarde`.
// Refused with a message, the grids and rekenopties left as they were, on a number cell that is no number and on an
// opening width of 0 or less (or a width plus spacing of 0 or less): the opening count would divide by zero.
// Empty when the row was applied.
std::string PasReeksrijToe(const Treeksrij& rij, bool zoekveilig, const std::string& veiligewaarde,
                           const TReeksGrids& grids);

// What the completion of a series step's run writes into its row: the search of the last scenario row and the
// results of opening 1 and compartment 1 of the step's model.
struct TReeksuitkomst {
    double zoekstap = 0.0;
    double zoekverschil = 0.0;
    double zoekwaarde = 0.0;
    bool npreindeok = false;
    double Zi = 0.0; // opening 1
    double R = 0.0;  // compartment 1
    double R_fbc = 0.0;
    double Tf = 0.0;  // compartment 1, K
    double Toi = 0.0; // opening 1, K
    // Compartment 1 got its fire model in the step's run; without it there are no figures of the fire.
    bool brandmodel = false;
};

// Writes columns 13..19 of a series row from the outcome of its run: column 13 the safe value found (a "*" text
// where the search ended at its tolerance or its limit), 14 the radiation, 15..19 Zi, R, R_fbc, Tf and Toi (the
// temperatures in degrees Celsius); 15..19 empty when the step's fire got no fire model.
void SchrijfReeksUitkomst(Treeksrij& rij, const TReeksuitkomst& u);

// The outcome of a series step: the given search values with the results of opening 1 and compartment 1 of m (0
// where m has none).
TReeksuitkomst ReeksUitkomst(const Tmodel& m, double zoekstap, double zoekverschil, double zoekwaarde, bool npreindeok);

// The first row from `van` to reeksgrootte whose column 1 is not empty; reeksgrootte + 1 when none.
int VolgendeReeksrij(int van);

// Reads tab-separated rows (copied spreadsheet cells, rows ended by LF or CR LF) into the series table from row 1:
// cells 1..12 of a row go to columns 1..12, cell 21 to column 13; a missing cell empties its column. The table grows
// to hold every row. Sets reeksgrootte to the number of rows and reekspositie to 1. Returns the number of rows.
int LeesReeksTekst(const std::string& tekst);

// Columns 1..12 of table rows 1..100 as tab-separated rows, each ended by CR LF.
std::string ReeksTekst();

// The candidates of the candidate series into scenariosbewaard[1..n]: fire spread upward from single compartments
// above 15 m to openings of other compartments up to 4 m above them, and from groups of combined compartments.
// Returns n.
int MaakKandidaten();

} // namespace qv
