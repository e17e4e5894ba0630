// Forced-draught flames after EN 1991-1-2 Annex B (through draught, wind 6 m/s).
#include "calc/vlamec2.h"

#include <cmath>
#include <string>

#include "calc/vlamvlakken.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double windsnelheidVlamec2 = 6.0;
// From this ratio on 1 - 0.3325 f is no longer positive.
constexpr double maxVerhouding = 1.0 / 0.3325;
constexpr int laatsteEC2Vlak = 10;

// Facets 1..10: the opening, the sides, the far end and the widening top and bottom.
constexpr TVlakHoeken ec2Vlakken[11] = {
    {0, 0, 0},   // 0: not part of this flame
    {1, 4, 2},   // 1: the opening, at Tf
    {1, 5, 2},   // 2: left side
    {5, 10, 6},  // 3: far end of the flame
    {10, 4, 9},  // 4: right side
    {6, 7, 2},   // 5: top, left widening (triangle)
    {7, 8, 2},   // 6: top
    {8, 9, 3},   // 7: top, right widening (triangle)
    {12, 5, 1},  // 8: bottom, left widening (triangle)
    {11, 12, 4}, // 9: bottom
    {10, 11, 4}, // 10: bottom, right widening (triangle)
};

// x^y as exp(y ln x).
double Macht(double x, double y) {
    return std::exp(y * std::log(x));
}

// Zi, Pvi and Xi from the flame length above the opening's top, Zi + hi, of the heat release per square root of area.
void AfmetingenVlamec2(TOpening& o, double Zi) {
    o.Zi = Zi;
    o.Pvi = 0.605 * Macht(windsnelheidVlamec2 * windsnelheidVlamec2 / o.hi, 0.22) * (o.Zi + o.hi);
    o.Xi = std::sqrt(o.Zi * o.Zi + o.Pvi * o.Pvi);
}

double HoogteFactor() {
    return 1.366 * Macht(1.0 / windsnelheidVlamec2, 0.43);
}

// Corner points 1..12 and facets 0..10 of the flame with temperature Toi.
void BouwEC2Vlam(TOpening& o) {
    o.nrvlamvlak = laatsteEC2Vlak;
    const double d = 0.2 * o.Pvi;
    const struct {
        const TVectorj& oorsprong;
        double langs;
        double omhoog;
        double uit;
        double temp;
    } hoeken[12] = {
        {o.LO, 0.0, 0.0, 0.0, o.Toi},       {o.LB, 0.0, 0.0, 0.0, o.Toi},       {o.RB, 0.0, 0.0, 0.0, o.Toi},
        {o.RO, 0.0, 0.0, 0.0, o.Toi},       {o.LO, -d, o.Zi, o.Pvi, Tvlamtip},  {o.LB, -d, o.Zi, o.Pvi, Tvlamtip},
        {o.LB, 0.0, o.Zi, o.Pvi, Tvlamtip}, {o.RB, 0.0, o.Zi, o.Pvi, Tvlamtip}, {o.RB, d, o.Zi, o.Pvi, Tvlamtip},
        {o.RO, d, o.Zi, o.Pvi, Tvlamtip},   {o.RO, 0.0, o.Zi, o.Pvi, Tvlamtip}, {o.LO, 0.0, o.Zi, o.Pvi, Tvlamtip},
    };
    for (int k = 1; k <= 12; ++k) {
        const auto& h = hoeken[k - 1];
        ZetHoekpunt(o, k, InOpeningsvlak(o, h.oorsprong, h.langs, h.omhoog, h.uit), h.temp);
    }
    for (int k = 1; k <= laatsteEC2Vlak; ++k)
        ZetVlak(o, k, ec2Vlakken[k]);
    o.Vlamvlakken[1].atemp = o.Tf;
    o.Vlamvlakken[1].ctemp = o.Tf;
    ZetVlakkenActief(o);
    o.Vlamvlakken[0].active = false;
    for (int k : {5, 7, 8, 10})
        o.Vlamvlakken[static_cast<size_t>(k)].vierkant = false;
}

void ZetTemperatuur(TOpening& o, double f) {
    o.Toi = 520.0 / (1.0 - 0.3325 * f) + Tomgeving;
    o.nfrac = 0.0;
}

// The fire model's floor on the wind-driven inflow (kg/s): at or below it the compartment has no through draught
// and its burning rate is 0.
constexpr double geendoorstroming = 0.001;

// Annex B's through draught needs burning openings on opposite sides of the compartment. With all of them in one
// facade no wind direction drives a flow through it: that is an input error of these rules, and no opening gets a
// flame (without it the share of a burning rate of 0 gave flames of negative height).
bool HeeftDoorstroming(const Tbrandruimte& b, TOpening& o, int brandruimte) {
    if (windresultaat.maxinstroom > geendoorstroming) return true;
    MeldVlamfout("Brandruimte " + b.naam + ": geen doorstroming door de brandende openingen (EC2G vraagt openingen " +
                     "in tegenover elkaar liggende gevels); opening " + o.name + " krijgt geen vlam",
                 o, brandruimte);
    GeenVlam(o, laatsteEC2Vlak);
    return false;
}

} // namespace

void MaakVlamEC2F(int brandruimte, TOpening& o) {
    if (ernstfout || !GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    if (!OpeningHeeftAfmetingen(o, brandruimte, laatsteEC2Vlak)) return;
    o.Tf = b.Tf;
    const double Q = 19.0 * b.opp_eff * b.Vref / 1200.0;
    const double Av = b.aw;
    AfmetingenVlamec2(o, HoogteFactor() * Q / std::sqrt(Av) - o.hi);
    const double f = std::sqrt(Av) * o.Xi / Q;
    if (!(f < maxVerhouding)) {
        MeldVlamfout("Opening " + o.name + ": tussenfactor Lf sqrt[Av]/Q = " + os::FormatFloat("0.00", f, '.') +
                         " is 1/0.3325 of groter; formule B.24 EC2 geeft dan geen vlamtemperatuur",
                     o, brandruimte);
        GeenVlam(o, laatsteEC2Vlak);
        return;
    }
    if (f > 1.0) {
        ui::Application::Synchronize([] { ui::ShowMessage(" tussenfactor Lf sqrt[Av]/Q > 1 formule B.24 EC2"); });
    }
    ZetTemperatuur(o, f);
    BouwEC2Vlam(o);
}

void MaakVlamEC2G(int brandruimte, TOpening& o) {
    if (!GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    // Checked before the input error of an earlier opening stops the builder, so that every burning opening of the
    // compartment is named and none keeps a flame of an earlier calculation.
    if (!HeeftDoorstroming(b, o, brandruimte)) return;
    if (ernstfout || !OpeningHeeftAfmetingen(o, brandruimte, laatsteEC2Vlak)) return;
    o.Tf = b.Tf;
    o.Ri = o.EC2Muitmax / windresultaat.maxinstroom * b.R;
    AfmetingenVlamec2(o, HoogteFactor() * 19.0 * o.Ri / std::sqrt(o.wi * o.hi) - o.hi);
    double f = std::sqrt(b.aw) * o.Xi / (19.0 * b.R);
    if (!(f <= 1.0)) f = 1.0;
    ZetTemperatuur(o, f);
    BouwEC2Vlam(o);
}

} // namespace qv
