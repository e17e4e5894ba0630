// The colour table's arithmetic: cell colours, the automatic scale and the filling of the table.
#include "app/kleurschaal.h"

#include <algorithm>
#include <cmath>

#include "model/resultatenbestand.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// The field of a data line that holds the result in kW/m2.
constexpr int kKolomKWm2 = 10;

// Trunc of a scaled value, limited to 0..255 before it becomes a whole number (no overflow on huge values).
int Kanaal(double x) {
    return static_cast<int>(std::trunc(std::clamp(x, 0.0, 255.0)));
}

} // namespace

Celkleur CelKleur(const std::string& tekst, double kleurmin, double kleurmax) {
    double bereik = kleurmax - kleurmin;
    if (bereik <= 1e-12) bereik = 1.0;
    double v = 0.0;
    if (!TryParseFloat(tekst, v)) v = 0.0;
    const double t = (v - kleurmin) / bereik;
    Celkleur k;
    k.rood = Kanaal(510.0 * t);
    k.groen = Kanaal(510.0 * (t - 0.5));
    k.blauw = Kanaal(255.0 * (kleurmax - v) / bereik);
    k.tekst = t > 0.85 ? ui::RGB(128, 128, 128) : t <= 0.6 ? ui::RGB(255, 255, 0) : ui::RGB(0, 0, 0);
    return k;
}

void AutoSchaal(double waardemin, double waardemax, double& onder, double& boven) {
    const double span = waardemax - waardemin;
    double stap = 1.0;
    if (span >= 10 && span < 100) stap = 10.0;
    if (span >= 100 && span < 1500) stap = 100.0;
    onder = stap * std::trunc(waardemin / stap);
    boven = stap * (std::trunc(waardemax / stap) + 1);
}

std::string CelTekst(const std::string& signaal, bool& getal, double& waarde) {
    getal = TryParseFloat(signaal, waarde);
    if (!getal) return signaal;
    return os::FormatFloat(waarde < 10 ? "0.00" : waarde < 100 ? "0.0" : "0", waarde);
}

void VulTabel(ui::StringGrid& tabel, const Tabelkeuze& keuze, double& waardemin, double& waardemax) {
    const bool xgeldig = keuze.setx >= 1 && keuze.setx <= maxsets;
    const bool ygeldig = keuze.sety >= 1 && keuze.sety <= maxsets;
    const int nx = xgeldig ? std::max(sets[keuze.setx].nosteps, 0) : 0;
    const int ny = ygeldig ? std::max(sets[keuze.sety].nosteps, 0) : 0;
    tabel.beginUpdate();
    tabel.setRowCount(ny + 2);
    tabel.setColCount(nx + 2);
    tabel.clearCells();
    for (int c = 1; c <= nx + 1; ++c)
        tabel.setCell(c, 0, std::to_string(c));
    for (int r = 1; r <= ny + 1; ++r)
        tabel.setCell(0, r, std::to_string(r));
    waardemin = 10000;
    waardemax = -10000;
    for (int k = 1; k <= nrdataregels && xgeldig && ygeldig; ++k) {
        const Tdataregel& d = variantdata.dataregels[k];
        if (!SameNameAz(d.BrandruimteNaam, keuze.brandruimte) || d.reduceer != keuze.reduceer ||
            d.wboeis != keuze.wboeis || d.calc_nr.find(keuze.zoekteken) == std::string::npos ||
            !SameNameAz(d.openingNaam, keuze.opening))
            continue;
        const int i = keuze.signaalindex;
        // A row the run gave only a verdict shows the verdict where its kW/m2 (field 10) would stand.
        const std::string signaal = i == kKolomKWm2 && d.alleenoordeel                  ? d.Commentaar
                                    : i >= 0 && i < static_cast<int>(d.signalen.size()) ? d.signalen[i]
                                                                                        : "";
        bool getal = false;
        double v = 0.0;
        const std::string tekst = CelTekst(signaal, getal, v);
        if (getal) {
            waardemin = std::min(waardemin, v);
            waardemax = std::max(waardemax, v);
        }
        // A step outside the table (a file of another study) has no cell: the grid ignores it.
        const int c = d.setpunten[keuze.setx] + 1;
        const int r = d.setpunten[keuze.sety] + 1;
        if (c < 1 || r < 1) continue;
        const std::string& oud = tabel.cell(c, r);
        tabel.setCell(c, r, oud.empty() ? tekst : oud + "/" + tekst);
    }
    tabel.endUpdate();
}

} // namespace qv
