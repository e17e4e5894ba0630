// Facade look-up by name, composition texts, ring positions and the reset of single-sided openings.
#include "input/modelservices.h"

#include <algorithm>
#include <utility>

#include "model/declaratie.h"
#include "model/vectors.h"

namespace qv {

namespace {

char UpperAZ(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Equal when the texts match with the letters a to z folded to upper case; every other character (also each byte
// of a non-ASCII letter) compares as it is.
bool SameNameAZ(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperAZ(a[i]) != UpperAZ(b[i])) {
            return false;
        }
    }
    return true;
}

// Both the count and the table size are tested, as the two are kept separately; slot 0 is not a
// compartment, so 0 and negative numbers are refused too.
bool IsBrandruimteIndex(int b) {
    return b >= 1 && b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size());
}

} // namespace

// A linear search in which the first of several equal names wins; 0 means not found. The early
// return keeps an empty name from matching a facade that has no name.
int ZoekGevel(const std::string& naam) {
    if (naam.empty()) {
        return 0;
    }
    // The count is read at every step: facades appended meanwhile are seen.
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        if (SameNameAZ(gevels[i].name, naam)) {
            return i;
        }
    }
    return 0;
}

// Blanks are dropped before the plus signs are spaced, so "A+B C" and "A + BC" both give "A + BC",
// and a second pass changes nothing. The text is built in a local string, so uit may be the same
// object as tekst.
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
    uit = std::move(r);
}

void StelSamenstellingIn(int brandruimte) {
    if (!IsBrandruimteIndex(brandruimte)) {
        return;
    }
    Tbrandruimte& br = brandruimtes[brandruimte];
    // Slot 0 of the list is unused, hence size - 1. An empty list gives -1: both loops are then
    // skipped and the composition becomes one blank.
    const int n = std::min<int>(br.nrCombiBranden, static_cast<int>(br.CombiBranden.size()) - 1);
    auto nivo = [](int b) { return IsBrandruimteIndex(b) ? brandruimtes[b].nivo : 0.0; };
    for (int i = 1; i < n; ++i) {
        // Exchange sort in place, lowest nivo first: levels 6, 0, 3 become 0, 6, 3 after the first
        // pass and 0, 3, 6 after the second. An index outside the table sorts as level 0.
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
        tekst += IsBrandruimteIndex(b) ? brandruimtes[b].naam : std::string();
    }
    // With the blank put before the first name, the result reads " A + B ", so each name has a
    // blank on both sides.
    br.samenstelling = tekst + " ";
}

// The position counts from 1, and 0 stands for both an invalid compartment and a facade that is
// not in its ring.
int PositieBlokgevel(int brandruimte, int gevel) {
    if (!IsBrandruimteIndex(brandruimte)) {
        return 0;
    }
    const Tbrandruimte& br = brandruimtes[brandruimte];
    const int n = std::min<int>(br.nrblokgevels, static_cast<int>(br.blokgevels.size()) - 1);
    for (int p = 1; p <= n; ++p) {
        if (br.blokgevels[p] == gevel) {
            return p;
        }
    }
    return 0;
}

void ResetSingleSidedOpenings(const std::string& naam) {
    // "K#2" gives "K"; without a '#', find returns npos and substr keeps the whole name.
    const std::string hoofd = naam.substr(0, naam.find('#'));
    const int n = std::min<int>(nropeningen, static_cast<int>(openingen.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        TOpening& o = openingen[i];
        if (o.name.empty() || !o.enkelzijdig || o.enkel_aangepast || o.b_name != hoofd) {
            continue;
        }
        // The corners go back to their r copies first, because the sizes below are measured from
        // them.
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
        if (o.brandwerend > 0.0) {
            // Both values are lowered relative to what they hold now: with brandwerend 0.5 and
            // cos_alfa 0.8, nivo drops 0.4 and omhoog 0.5. Unlike the corners they have no copy to
            // restart from.
            if (!o.rechtsbrandwerend) {
                o.nivo -= o.brandwerend * o.cos_alfa;
                o.omhoog -= o.brandwerend;
            }
            // This flag makes later calls skip the opening, so the subtraction above is not
            // applied twice.
            o.enkel_aangepast = true;
        }
    }
}

} // namespace qv
