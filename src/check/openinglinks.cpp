// Opening ratio and link checks.
#include "check/openinglinks.h"

#include <cmath>
#include <string>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// The two area and ratio checks apply to the editions before 2016 and not to "industrie" compartments.
bool OudeEditieNietIndustrie(int brandruimte) {
    return GeldigeBrandruimte(brandruimte) && brandruimtes[brandruimte].soort != "industrie" &&
           rekenopties.jaartal < 2016;
}

// Compartment k, found through an alias or by its name, makes an opening linked to it belong to no one compartment:
// an alias names compartments joined into one fire, and a compartment over several storeys holds its facades in its
// storeys.
bool SamengesteldeKoppeling(int k, bool viaAlias) {
    return GeldigeBrandruimte(k) && (viaAlias || brandruimtes[k].soort == soortMeerlaags);
}

} // namespace

void CheckOpeningVerhouding(int brandruimte) {
    if (!OudeEditieNietIndustrie(brandruimte)) {
        return;
    }
    const int last = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= last; ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty() || !o.flaming || o.dakopening || !(o.wi > 0)) {
            continue;
        }
        if (o.hi / o.wi > 4 && o.hi * o.wi > 0.5) {
            ernstwaarschuwing = true;
            MeldTekstOnce("Hoogte/breedte verhouding van opening " + o.name + " is te groot ( > 4 )", modelchecklimiet,
                          0, i, 0, 0);
        }
    }
}

void CheckOpeningOppervlak(int brandruimte) {
    if (!OudeEditieNietIndustrie(brandruimte) || UpperCase(rekenopties.versie).find("LAW") != std::string::npos) {
        return;
    }
    const Tbrandruimte& b = brandruimtes[brandruimte];
    const double vloer = rekenopties.calc_neutraal ? b.opp_eff : b.bd * b.bb;
    if (2 * b.aw > vloer) {
        ernstwaarschuwing = true;
        MeldTekstOnce("Oppervlakte aan gevel/dakopeningen van brandruimte " + b.naam +
                          " is groter dan 50% van de vloeroppervlakte van deze brandruimte (= " +
                          os::FormatFloat("0.0", 100 * b.aw / vloer) + " %) ",
                      modelchecklimiet, 0, 0, 0, brandruimte);
    }
    if (rekenopties.calc_neutraal) {
        return;
    }
    const double F = b.opp_eff < 1e-12 ? 1e-12 : b.opp_eff;
    const double BD = b.bd * b.bb;
    if (std::fabs(F - BD) * 100 / F > 50) {
        ernstwaarschuwing = true;
        MeldTekstOnce("Oppervlak At (=wand/plafond/vloer-ramen) brandruimte " + b.naam +
                          ": waarde obv B x D  (= " + os::FormatFloat("0", BD) +
                          " m2) wijkt meer dan 50% af van waarde obv omhullende gevels (= " + os::FormatFloat("0", F) +
                          " m2)",
                      modelchecklimiet, 0, 0, 0, brandruimte);
    }
}

int SamengesteldGekoppeld(int opening) {
    if (!GeldigeIndex(opening, nropeningen, openingen) || openingen[opening].name.empty()) {
        return 0;
    }
    bool viaAlias = false;
    const int k = FindBrandruimteByName(openingen[opening].b_name, viaAlias);
    return SamengesteldeKoppeling(k, viaAlias) ? k : 0;
}

std::string KoppelingSamengesteldTekst(int opening, int brandruimte) {
    return "Opening " + openingen[opening].name + " is gekoppeld aan samengestelde " + " brandruimte " +
           brandruimtes[brandruimte].naam + "! Koppel de opening aan een enkelvoudige brandruimte";
}

void CheckOpeningKoppelingSamengesteld() {
    const int last = LaatsteIndex(nropeningen, openingen);
    // Only compartment names are looked up: the openings need no index of their own.
    const BrandruimteNaamIndex brandruimtenamen;
    // A stopped run ends the check between two openings.
    for (int i = 1; i <= last && !RunStopRequested(); ++i) {
        const TOpening& o = openingen[i];
        if (o.name.empty()) {
            continue;
        }
        bool viaAlias = false;
        const int k = brandruimtenamen.Zoek(o.b_name, viaAlias);
        if (!SamengesteldeKoppeling(k, viaAlias)) {
            continue;
        }
        ernstbuitennorm = true;
        // Listed once, however often the check runs before and during a run.
        const std::string tekst = KoppelingSamengesteldTekst(i, k);
        if (!FoutTekstBestaat(tekst)) {
            MeldTekstOnce(tekst, modelchecklimiet, 0, i, o.g_index, k);
        }
    }
}

} // namespace qv
