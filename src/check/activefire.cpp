// The active-fire list and the predicates of openings and levels that the fire chain and the geometry share.
#include "check/activefire.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "check/queries.h"
#include "model/brandomvang.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// A wall opening counts only on a flaming facade, with some height, and not behind a semi-closed front unless
// the rules allow that.
bool WandopeningBrandbaar(const TOpening& opening) {
    const bool flaming =
        opening.g_index >= 0 && opening.g_index < static_cast<int>(gevels.size()) && gevels[opening.g_index].flaming;
    if (!flaming) return false;
    if (opening.hoogte < 0.001001) return false;
    return !(opening.AchterSemi && !rekenopties.semidicht);
}

} // namespace

void VulActieveBrandruimten(const std::string& naam) {
    nractievebranden = 0;
    const int last = LaatsteBrandruimte();
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        if (!SameNameAz(b.naam, naam) && !SameNameAz(b.alias, naam)) continue;
        if (nractievebranden + 1 >= static_cast<int>(actievebranden.size()))
            actievebranden.resize(std::max<std::size_t>(1000, 2 * actievebranden.size()));
        actievebranden[++nractievebranden] = b.naam;
    }
}

void GevelnamenVanBrand(const std::string& brand, std::string& namen) {
    namen.assign(1, ' ');
    if (brand == "geblust") return;
    const std::string g = " " + brand + " ";
    const auto voegToe = [&namen](const Tbrandruimte& c) {
        namen += ' ';
        namen += c.bloknaam;
        namen += ' ';
    };
    const int last = LaatsteBrandruimte();
    // Made at the first void that needs them: the name index and the compartments burning in the fire, so that
    // many voids cost no scan of the table each.
    std::optional<BrandruimteNaamIndex> index;
    std::vector<std::string> branden;
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& c = brandruimtes[i];
        const bool onder = !brand.empty() && StartsWithNameAz(c.naam, brand) &&
                           (c.naam.size() == brand.size() || c.naam[brand.size()] == '#');
        if (onder) voegToe(c);
        if (FindNameAz(c.samenstelling, g) != std::string::npos) voegToe(c);
        if (FindNameAz(c.alias, g) != std::string::npos) voegToe(c);
        if (c.soort != "vide" && c.soort != "dakopening") continue;
        if (!index) {
            index.emplace();
            for (int j = 1; j <= last; ++j)
                if (SameNameAz(brandruimtes[j].naam, brand) || SameNameAz(brandruimtes[j].alias, brand))
                    branden.push_back(" " + brandruimtes[j].naam + " ");
        }
        bool viaAlias = false;
        const int m = index->Zoek(c.naam.substr(0, c.naam.find('#')), viaAlias);
        if (m < 1 || m > last) continue;
        const std::string& samenstelling = brandruimtes[m].samenstelling;
        if (FindNameAz(samenstelling, g) != std::string::npos) voegToe(c);
        // Once for every compartment burning in the fire that the composition names.
        for (const std::string& b : branden)
            if (FindNameAz(samenstelling, b) != std::string::npos) voegToe(c);
    }
}

bool OpeningTeltMee(const TOpening& opening, const std::string& naam) {
    if (!opening.dakopening && !WandopeningBrandbaar(opening)) return false;
    if (RuimteBrandtOpeningenVan(naam, opening.b_name)) return true;
    const std::string hoofd = Hoofdnaam(naam);
    const int last = LaatsteBrandruimte();
    for (int i = 1; i <= last; ++i)
        if (SameNameAz(brandruimtes[i].alias, hoofd) && SameNameAz(brandruimtes[i].naam, opening.name)) return true;
    return false;
}

bool NivoBinnenBrandruimte(int brandruimte, double y) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    return b != nullptr && b->nivo < y && y <= b->nivo + b->bH + b->plafond;
}

} // namespace qv
