// The compartments, sub-compartments and openings a fire burns, answered from names alone: the grid check asks it of
// the grids' text, the checks and the run of the model's records.
#include "model/brandomvang.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// The length of the main compartment's part of naam.
std::size_t HoofdLengte(const std::string& naam) {
    return std::min(naam.find('#'), naam.size());
}

// The first row whose name or alias is naam (as a fire or a composition names a compartment); -1 when none.
int ZoekRij(const std::vector<TRuimteNamen>& rijen, const std::string& naam) {
    if (naam.empty()) return -1;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (SameNameAz(rijen[i].naam, naam) || SameNameAz(rijen[i].alias, naam)) return static_cast<int>(i);
    return -1;
}

void VoegToeUniek(std::vector<int>& lijst, int i) {
    if (std::find(lijst.begin(), lijst.end(), i) == lijst.end()) lijst.push_back(i);
}

void VoegNaamToe(std::vector<std::string>& namen, const std::string& naam) {
    if (naam.empty()) return;
    for (const std::string& n : namen)
        if (SameNameAz(n, naam)) return;
    namen.push_back(naam);
}

} // namespace

std::string Hoofdnaam(const std::string& naam) {
    return naam.substr(0, HoofdLengte(naam));
}

bool RuimteBrandtOpeningenVan(const std::string& naam, const std::string& openingruimte) {
    // openingruimte equals the first HoofdLengte characters of naam, without making that text.
    return !openingruimte.empty() && openingruimte.size() == HoofdLengte(naam) && StartsWithNameAz(naam, openingruimte);
}

bool IsSubruimteVan(const std::string& sub, const std::string& naam) {
    const std::size_t h = HoofdLengte(naam);
    if (h == 0 || sub.size() <= h || sub[h] != '#') return false;
    return h == naam.size() ? StartsWithNameAz(sub, naam) : StartsWithNameAz(sub, naam.substr(0, h));
}

bool TBrandomvang::BrandtOpeningenVan(const std::string& openingruimte) const {
    return std::any_of(opening_ruimten.begin(), opening_ruimten.end(),
                       [&openingruimte](const std::string& n) { return SameNameAz(n, openingruimte); });
}

TBrandomvang BrandomvangVan(const std::vector<TRuimteNamen>& rijen, const std::string& brand) {
    TBrandomvang omvang;
    if (brand.empty()) return omvang;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const TRuimteNamen& r = rijen[i];
        if (SameNameAz(r.naam, brand) || (!r.alias.empty() && SameNameAz(r.alias, brand)))
            VoegToeUniek(omvang.ruimten, static_cast<int>(i));
    }
    const std::vector<int> branden = omvang.ruimten;
    for (int i : branden) {
        const TRuimteNamen& r = rijen[static_cast<std::size_t>(i)];
        VoegNaamToe(omvang.opening_ruimten, Hoofdnaam(r.naam));
        for (const std::string& laag : r.lagen) {
            // A storey as named: an opening linked to it burns even where the storey's row is missing (that fault is
            // the composition's to report).
            VoegNaamToe(omvang.opening_ruimten, Hoofdnaam(laag));
            const int s = ZoekRij(rijen, laag);
            if (s < 0) continue;
            VoegToeUniek(omvang.ruimten, s);
            VoegNaamToe(omvang.opening_ruimten, Hoofdnaam(rijen[static_cast<std::size_t>(s)].naam));
        }
    }
    for (std::size_t j = 0; j < rijen.size(); ++j) {
        const int jj = static_cast<int>(j);
        if (std::find(omvang.ruimten.begin(), omvang.ruimten.end(), jj) != omvang.ruimten.end()) continue;
        const bool onder = std::any_of(omvang.ruimten.begin(), omvang.ruimten.end(), [&](int i) {
            return IsSubruimteVan(rijen[j].naam, rijen[static_cast<std::size_t>(i)].naam);
        });
        if (onder) omvang.subruimten.push_back(jj);
    }
    return omvang;
}

TBrandomvang BrandomvangVanModel(const std::string& brand) {
    if (brand.empty()) return {};
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    std::vector<TRuimteNamen> rijen;
    rijen.reserve(static_cast<std::size_t>(std::max(laatste, 0)));
    for (int b = 1; b <= laatste; ++b) {
        const Tbrandruimte& r = brandruimtes[static_cast<std::size_t>(b)];
        TRuimteNamen rij{r.naam, r.alias, {}};
        if (r.soort == soortMeerlaags) {
            for (int n = 1;; ++n) {
                const std::string lid = Trim(GetCharSeparatedField(r.samenstelling, n, '+'));
                if (lid.empty()) break;
                rij.lagen.push_back(lid);
            }
        }
        rijen.push_back(std::move(rij));
    }
    TBrandomvang omvang = BrandomvangVan(rijen, brand);
    for (int& i : omvang.ruimten)
        ++i;
    for (int& i : omvang.subruimten)
        ++i;
    return omvang;
}

bool ScenarioGebruiktOpening(const TBrandomvang& brand, const std::string& waarneming, const std::string& opening,
                             const std::string& openingruimte) {
    return (!waarneming.empty() && SameNameAz(waarneming, opening)) || brand.BrandtOpeningenVan(openingruimte);
}

} // namespace qv
