// Facade look-up by name, name indexes, composition texts, ring positions and the reset of single-sided openings.
#include "model/modelservices.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

// Looks up and rewrites entries of the global model tables, which count from 1. Names are found
// either by a scan from 1 or through a hash index that is filled once and then probed; the facade,
// opening and compartment indexes wrap that one index type, each handing it the name field to
// read. The other functions work on the records directly: they tidy, split or rebuild composition
// texts, find ring positions and scenario rows, and put single-sided openings back on their stored
// corners.
int ZoekGevel(const std::string& naam) {
    if (naam.empty()) {
        return 0;
    }
    // The count is read at every step: facades appended meanwhile are seen.
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        if (SameNameAz(gevels[i].name, naam)) {
            return i;
        }
    }
    return 0;
}

// FNV-1a over the name with a to z raised to capitals. Names that SameNameAz calls equal must hash
// alike, or Zoek would start at another slot and miss them.
size_t NaamHashAz(const std::string& naam) {
    uint64_t h = 14695981039346656037ull;
    for (char ch : naam) {
        const char c = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // The slot comes from the low bits only, so the high bits are folded into them.
    return static_cast<size_t>(h ^ (h >> 29));
}

void NaamIndexAz::Voeg(int index, const std::string& naam) {
    size_t s = NaamHashAz(naam) & mask_;
    // Linear probing. The constructor makes at least twice as many slots as names (20 names give
    // 64 slots), so a free one always ends the loop; the mask wraps the step because the count is
    // a power of two.
    while (slots_[s].index != 0) {
        if (SameNameAz(*slots_[s].naam, naam)) return;
        s = (s + 1) & mask_;
    }
    slots_[s] = {index, &naam};
}

int NaamIndexAz::Zoek(const std::string& naam) const {
    if (naam.empty()) return 0;
    // Names are never taken out of the index, so the first free slot proves that the name is
    // absent.
    for (size_t s = NaamHashAz(naam) & mask_; slots_[s].index != 0; s = (s + 1) & mask_)
        if (SameNameAz(*slots_[s].naam, naam)) return slots_[s].index;
    return 0;
}

// The lambda must return a reference: with a copy the index would keep the address of a temporary.
GevelNaamIndex::GevelNaamIndex()
    : namen_(LaatsteIndex(nrgevels, gevels),
             [](int i) -> const std::string& { return gevels[static_cast<size_t>(i)].name; }) {}

OpeningNaamIndex::OpeningNaamIndex()
    : namen_(LaatsteIndex(nropeningen, openingen),
             [](int i) -> const std::string& { return openingen[static_cast<size_t>(i)].name; }) {}

int OpeningNaamIndex::Zoek(const std::string& naam) const {
    const int o = namen_.Zoek(naam);
    return o > 0 ? o : -1;
}

BrandruimteNaamIndex::BrandruimteNaamIndex()
    : namen_(LaatsteIndex(nrbrandruimten, brandruimtes),
             [](int i) -> const std::string& { return brandruimtes[static_cast<size_t>(i)].naam; }),
      aliassen_(LaatsteIndex(nrbrandruimten, brandruimtes),
                [](int i) -> const std::string& { return brandruimtes[static_cast<size_t>(i)].alias; }) {}

int BrandruimteNaamIndex::Zoek(const std::string& naam, bool& viaAlias) const {
    const int a = aliassen_.Zoek(naam);
    const int n = namen_.Zoek(naam);
    // The lowest position wins and a tie goes to the alias: alias at 3 and name at 5 give 3 via
    // the alias, alias at 5 and name at 3 give 3 via the name.
    const int b = (a > 0 && (n == 0 || a <= n)) ? a : n;
    viaAlias = b > 0 && b == a;
    return b;
}

void SamenstellingOpmaken(const std::string& tekst, std::string& uit) {
    std::string r;
    r.reserve(tekst.size() + 8);
    for (char ch : tekst) {
        if (ch == ' ') {
            continue;
        }
        if (ch == '+') {
            r += " + ";
        } else {
            r += ch;
        }
    }
    // The result is built apart and moved in last, so tekst and uit may be the same string. "A+B :
    // x" becomes "A + B:x".
    uit = std::move(r);
}

std::string AliasVanSamenstelling(const std::string& samen) {
    // ":" always marks the alias, also with no storeys before it (":alias").
    const bool samengesteld = samen.find('+') != std::string::npos || samen.find(':') != std::string::npos;
    return samengesteld ? GetCharSeparatedField(samen, 2, ':') : samen;
}

std::vector<std::string> LagenVanSamenstelling(const std::string& samenstelling) {
    std::vector<std::string> lagen;
    for (int n = 1;; ++n) {
        std::string veld = Trim(GetCharSeparatedField(samenstelling, n, '+'));
        if (veld.empty()) break;
        lagen.push_back(std::move(veld));
    }
    return lagen;
}

void StelSamenstellingIn(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return;
    }
    Tbrandruimte& br = brandruimtes[brandruimte];
    const int n = LaatsteIndex(br.nrCombiBranden, br.CombiBranden);
    // A storey that is not a valid compartment sorts as level 0.
    auto nivo = [](int b) { return GeldigeBrandruimte(b) ? brandruimtes[b].nivo : 0.0; };
    // Exchange sort within the record itself: after pass i, place i holds the lowest remaining
    // level. Levels 6, 0, 3 become 0, 6, 3 and then 0, 3, 6.
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (nivo(br.CombiBranden[i]) > nivo(br.CombiBranden[j])) {
                std::swap(br.CombiBranden[i], br.CombiBranden[j]);
            }
        }
    }
    std::string tekst;
    for (int i = 1; i <= n; ++i) {
        const int b = br.CombiBranden[i];
        tekst += (i == 1 ? " " : " + ");
        // An invalid storey leaves an empty name between the plus signs.
        tekst += GeldigeBrandruimte(b) ? brandruimtes[b].naam : std::string();
    }
    br.samenstelling = tekst + " ";
}

int PositieBlokgevel(int brandruimte, int gevel) {
    if (!GeldigeBrandruimte(brandruimte)) {
        return 0;
    }
    const Tbrandruimte& br = brandruimtes[brandruimte];
    const int n = LaatsteIndex(br.nrblokgevels, br.blokgevels);
    for (int p = 1; p <= n; ++p) {
        if (br.blokgevels[p] == gevel) {
            return p;
        }
    }
    return 0;
}

void ResetSingleSidedOpenings(const std::string& naam) {
    // Without a "#", find gives npos and substr keeps the whole name; "K1#2" gives "K1".
    const std::string hoofd = naam.substr(0, naam.find('#'));
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i) {
        TOpening& o = openingen[i];
        if (o.name.empty() || !o.enkelzijdig || o.enkel_aangepast || !SameNameAz(o.b_name, hoofd)) {
            continue;
        }
        // The corners go back first, because the sizes below are measured between them.
        o.LO = o.rLO;
        o.RO = o.rRO;
        o.RB = o.rRB;
        o.LB = o.rLB;
        o.hi = Distance(o.LB, o.LO);
        o.hoogte = o.hi;
        o.warehoogte = o.hi;
        if (o.rechtsbrandwerend) {
            o.wi = Distance(o.RO, o.LO);
            o.breed = o.wi;
        }
        // The conversion raised the level by a bottom strip and kept Omhoog as typed: the level comes back down,
        // Omhoog stays, so that the next check and every writer of the row see the window as typed.
        if (o.brandwerend > 0.0) {
            if (!o.rechtsbrandwerend) o.nivo -= o.brandwerend * o.cos_alfa;
            // Set for right-hand resistance too, where the level does not change. The test at the
            // top of the loop then skips this opening, so a second call cannot lower it again.
            o.enkel_aangepast = true;
        }
    }
}

// Matched on gridindex, since a scenario's place in the table need not be its row: ScenariosToGrid
// gives no row to scenarios without a compartment.
int ScenarioOfGridRow(int row) {
    const int n = LaatsteIndex(nrscenarios, scenarios);
    for (int i = 1; i <= n; ++i) {
        if (scenarios[i].gridindex == row) {
            return i;
        }
    }
    return 0;
}

} // namespace qv
