// The dimension checks: plain walks over the model tables that report each finding and set its severity flag.
#include "check/dimensionchecks.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gevelbreedte.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// Lists the line and records it, unless the table holds it already: before a run the input check and the run's
// own start both run these checks over the same model, and each fault is listed once.
bool MeldMaat(const std::string& tekst, int opening, int gevel, int brandruimte) {
    if (FoutTekstBestaat(tekst)) {
        return false;
    }
    return MeldTekstOnce(tekst, modelchecklimiet, 0, opening, gevel, brandruimte);
}

void MeldGevel(const std::string& tekst, int gevel) {
    MeldMaat(tekst, 0, gevel, 0);
}

void MeldOpening(const std::string& tekst, int opening) {
    MeldMaat(tekst, opening, 0, 0);
}

void MeldBrandruimte(const std::string& tekst, int brandruimte) {
    MeldMaat(tekst, 0, 0, brandruimte);
}

// A sub-compartment's message: ernstfout only when the line was listed (now or by an earlier pass).
void MeldSub(const std::string& tekst, int brandruimte) {
    if (FoutTekstBestaat(tekst) || MeldTekstOnce(tekst, modelchecklimiet, 0, 0, 0, brandruimte)) {
        ernstfout = true;
    }
}

} // namespace

void CheckGevelMaten() {
    const int last = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= last; ++i) {
        Tgevel& g = gevels[i];
        if (g.hoogte < 0.1) {
            ernstfout = true;
            MeldGevel("Hoogte van gevel " + g.name + " is te klein ", i);
        }
        if (!GevelBreedGenoeg(g.breed)) {
            ernstfout = true;
            MeldGevel("Breedte van gevel " + g.name + " is te klein ", i);
        }
        if (g.omhoog < -8) {
            ernstwaarschuwing = true;
            MeldGevel("Omhoog van gevel " + g.name + " is lager dan -8 m  ", i);
        }
        if (g.wanddikte < 0) {
            g.wanddikte = 0;
        }
        if (g.wanddikte > 0.5) {
            ernstwaarschuwing = true;
            MeldGevel("Wanddikte van gevel " + g.name + " mag niet groter zijn dan " + os::FormatFloat("0.0", 0.5), i);
        }
        const double graden = g.alfa * 180.0 / std::numbers::pi;
        if (graden > 90.0 - mingevelhelling + 0.001 || graden < -1e-12) {
            ernstbuitennorm = true;
            ernstfout = true;
            MeldGevel("Helling van gevel " + g.name + " met horizontaal mag niet minder dan " +
                          os::FormatFloat("0.0", mingevelhelling) + " graden bedragen ",
                      i);
        }
    }
}

bool BreedteTeKlein(const TOpening& o) {
    // The conversion takes a side strip off the width; a strip as wide as the window leaves it closed, not negative.
    return o.wi_ori < 0.0 || (o.rechtsbrandwerend && o.wi_ori - std::fabs(o.brandwerend) < -1e-9);
}

bool HoogteTeKlein(const TOpening& o) {
    // The conversion takes a strip at the bottom or top off the height; a strip as tall as the window leaves it closed.
    return o.gridhoogte < 0.0 ||
           (!o.rechtsbrandwerend && !o.dakopening && o.gridhoogte - std::fabs(o.brandwerend) < -1e-9);
}

void CheckOpeningMaten() {
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty()) {
            continue;
        }
        // Width and height as typed: the conversion raises a height that is below zero, or that its strip leaves below
        // zero, to 1 mm (and keeps the opening from burning) before this check sees it.
        if (HoogteTeKlein(o)) {
            ernstbuitennorm = true;
            ernstfout = true;
            MeldOpening("Hoogte van opening " + o.name + " is te klein ", i);
        }
        if (o.omhoog < 0) {
            ernstbuitennorm = true;
            MeldOpening("Omhoog van opening " + o.name + " is te klein ", i);
        }
        if (BreedteTeKlein(o)) {
            ernstbuitennorm = true;
            MeldOpening("Breedte van opening " + o.name + " is te klein ", i);
        }
    }
}

void CheckBrandruimteMaten() {
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        if (b.bH < 0.4) {
            ernstbuitennorm = true;
            MeldBrandruimte("Hoogte brandruimte " + b.naam + " is te klein (<0.4 m) ", i);
        }
        if (b.plafond < 0) {
            ernstbuitennorm = true;
            MeldBrandruimte("Dikte plafond van " + b.naam + "is negatief ", i);
        }
        if (b.Vref < 0) {
            ernstbuitennorm = true;
            MeldBrandruimte("Wbo-eis van " + b.naam + "is negatief... ", i);
        }
        if (b.bd < 0 || b.bb < 0) {
            ernstbuitennorm = true;
            MeldBrandruimte("Breedte en diepte van " + b.naam + "moeten pos zijn ", i);
        }
    }
}

void CheckSubcompartimenten() {
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    std::optional<NaamOpzoeker> namen;
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        const std::size_t hekje = b.naam.find('#');
        if (hekje == std::string::npos) {
            continue;
        }
        const std::string hoofd = b.naam.substr(0, hekje);
        const std::string prefix = "3#" + std::to_string(b.gridindex) + "# ";
        bool viaAlias = false;
        if (!namen) namen.emplace();
        const int m = namen->Brandruimte(hoofd, viaAlias);
        if (m < 1) {
            MeldSub(prefix + "Hoofdcompartiment " + hoofd + " van subcompartiment " + b.naam + " bestaat (nog) niet ",
                    i);
            continue;
        }
        const Tbrandruimte& M = brandruimtes[m];
        const bool videOfLeeg = b.soort == "vide" || b.soort.empty();
        if (std::fabs((b.bH + b.plafond) - (M.bH + M.plafond)) > 1e-12 && !videOfLeeg) {
            MeldSub(prefix + "Hoogte van subcompartiment " + b.naam + " komt niet overeen met hoofdcompartiment " +
                        M.naam,
                    i);
        }
        if (std::fabs(b.plafond - M.plafond) > 1e-12 && (b.soort == "patio" || b.soort == "dakopening")) {
            MeldSub(prefix + "Plafond dikte van patio " + b.naam + " komt niet overeen met hoofdcompartiment " +
                        M.naam + " pas model aan",
                    i);
        }
        if (std::fabs(b.nivo - M.nivo) > 1e-12 && !videOfLeeg) {
            ernstbuitennorm = true;
            MeldSub(prefix + "Nivo van subcompartiment " + b.naam + " komt niet overeen met hoofdcompartiment " +
                        M.naam,
                    i);
        }
    }
}

void CheckGevelsVertikaal(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    const Tbrandruimte& b = brandruimtes[brandruimte];
    if (b.soort != "industrie" && b.soort != "vide") {
        return;
    }
    const int n = LaatsteIndex(b.nrblokgevels, b.blokgevels);
    for (int p = 1; p <= n; ++p) {
        const int f = b.blokgevels[p];
        if (!GeldigeIndex(f, nrgevels, gevels)) {
            continue;
        }
        const Tgevel& g = gevels[f];
        if (std::fabs(g.alfa) > 1e-12) {
            ernstfout = true;
            MeldTekstOnce("Gevel " + g.name + "van ruimte " + b.naam + " moet vertikaal staan: helling 90 graden",
                          modelchecklimiet, 0, 0, f, brandruimte);
        }
    }
}

} // namespace qv
