// The colour table's arithmetic: a cell's colours on the blue-purple-yellow scale, the automatic scale, the number
// texts of the cells and the filling of the table from the read-back data lines.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace qv::ui {
class StringGrid;
}

namespace qv {

struct Celkleur {
    int rood = 0, groen = 0, blauw = 0;
    ui::Color tekst = 0; // grey above 0.85 of the scale, yellow up to 0.6, black between
    ui::Color vlak() const { return ui::RGB(rood, groen, blauw); }
};

// The colours of a cell holding `tekst` (no number: 0) on the scale kleurmin..kleurmax (a range of 1e-12 or less
// counts as 1).
Celkleur CelKleur(const std::string& tekst, double kleurmin, double kleurmax);

// The bottom and top of the automatic scale of the values shown.
void AutoSchaal(double waardemin, double waardemax, double& onder, double& boven);

// A cell's text of a signal: a number formatted "0.00" below 10, "0.0" below 100, else "0"; other text unchanged.
// `getal` tells whether it was a number, `waarde` its value.
std::string CelTekst(const std::string& signaal, bool& getal, double& waarde);

// What the table shows: the sets along both axes and the data lines that count.
struct Tabelkeuze {
    int setx = 1, sety = 2;
    std::string brandruimte, opening, reduceer, wboeis;
    std::string zoekteken = "@";
    int signaalindex = 0;
};

// Sizes the table to the steps of both sets (+ the heading row and column), writes the step numbers and puts each
// matching data line's signal into the cell of its steps, joined by "/" to a value already there. waardemin and
// waardemax take the numbers shown (10000 and -10000 when none).
void VulTabel(ui::StringGrid& tabel, const Tabelkeuze& keuze, double& waardemin, double& waardemax);

} // namespace qv
