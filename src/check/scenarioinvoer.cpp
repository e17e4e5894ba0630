// The kinds of the compartments a scenario's fire burns and the size and place of the opening it observes, checked
// for each row of a run: the conversion reads them without complaint, so a row would otherwise get a number from
// a patio taken for a compartment or from an observation point off its facade.
#include "check/scenarioinvoer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/dimensionchecks.h"
#include "forms/foutfrm.h"
#include "model/brandomvang.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// Room an observation opening may stand beyond the edge of its facade or its compartment's ceiling.
constexpr double kMaatspeling = 0.001;

// Once in the error list and the error table, whatever an earlier check of the run said.
void MeldScenarioinvoer(const std::string& tekst, int opening, int gevel, int brandruimte) {
    ernstbuitennorm = true;
    if (FoutTekstBestaat(tekst)) return;
    FoutLijstToevoegen(tekst, 0);
    AddFoutTextOnce(tekst, 0, opening, gevel, brandruimte);
}

} // namespace

bool SoortenVanBrandOnbruikbaar(const std::string& brand) {
    if (brand.empty()) return false;
    const TBrandomvang omvang = BrandomvangVanModel(brand);
    std::vector<int> rijen = omvang.ruimten;
    rijen.insert(rijen.end(), omvang.subruimten.begin(), omvang.subruimten.end());
    std::sort(rijen.begin(), rijen.end());
    bool gevonden = false;
    for (int b : rijen) {
        const Tbrandruimte& r = brandruimtes[static_cast<std::size_t>(b)];
        const bool sub = r.naam.find('#') != std::string::npos;
        // An empty kind of the fire's own rows is the fire model's to report ("geen soort ingevuld").
        if (IsBekendeSoort(r.soort) || (r.soort.empty() && !sub)) continue;
        MeldScenarioinvoer(SoortFoutTekst(r.gridindex, r.naam, r.soort), 0, 0, b);
        gevonden = true;
    }
    return gevonden;
}

bool WaarneemopeningOnbruikbaar(const std::string& opening, const std::string& brand) {
    const int oi = FindOpeningByName(opening);
    if (!GeldigeIndex(oi, nropeningen, openingen)) return false;
    const TOpening& o = openingen[static_cast<std::size_t>(oi)];
    // A window of the fire itself (a point in front of it) is placed and sized by the fire's own checks.
    if (BrandomvangVanModel(brand).BrandtOpeningenVan(o.b_name)) return false;
    bool gevonden = false;
    // As typed: the conversion raises a height that is below zero, or that its strip leaves below zero, before
    // anything else looks at it.
    if (HoogteTeKlein(o)) {
        MeldScenarioinvoer("Hoogte van opening " + o.name + " is te klein ", oi, 0, 0);
        gevonden = true;
    }
    if (BreedteTeKlein(o)) {
        MeldScenarioinvoer("Breedte van opening " + o.name + " is te klein ", oi, 0, 0);
        gevonden = true;
    }
    if (gevonden || o.dakopening) return gevonden;
    if (GeldigeIndex(o.g_index, nrgevels, gevels)) {
        const Tgevel& g = gevels[static_cast<std::size_t>(o.g_index)];
        if (o.rechts < -kMaatspeling || o.rechts + o.breed > g.breed + kMaatspeling) {
            MeldScenarioinvoer("Opening " + o.name + "valt buiten gevel " + g.name + " Pas positie opening aan!", oi,
                               o.g_index, 0);
            gevonden = true;
        }
    }
    if (GeldigeBrandruimte(o.b_index)) {
        const Tbrandruimte& b = brandruimtes[static_cast<std::size_t>(o.b_index)];
        if (b.nivo + b.bH - o.topnivo < -kMaatspeling) {
            MeldScenarioinvoer("Opening " + o.name + " steekt boven " + b.naam + "  uit", oi, 0, o.b_index);
            gevonden = true;
        }
    }
    return gevonden;
}

} // namespace qv
