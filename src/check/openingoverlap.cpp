// Grouping the wall openings by facade and sorting them along it, and choosing per facade the axis on which a sweep
// meets the fewest pairs.
#include "check/openingoverlap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/declaratie.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// The order of facade names under which names that differ only in the case of a to z are one name.
bool KleinerAzOverlap(const std::string& a, const std::string& b) {
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&upper](char x, char y) { return upper(x) < upper(y); });
}

// The pairs a sweep over keys sorted ascending would visit: for every position, the later positions whose key is
// below the end of the one at that position.
template <class Sleutel, class Eind>
uint64_t SweepParenOverlap(const std::vector<int>& volgorde, Sleutel sleutel, Eind eind) {
    uint64_t paren = 0;
    for (size_t p = 0; p < volgorde.size(); ++p) {
        const double e = eind(volgorde[p]);
        const auto tot = std::partition_point(volgorde.begin() + static_cast<std::ptrdiff_t>(p) + 1, volgorde.end(),
                                              [&](int k) { return sleutel(k) < e; });
        paren += static_cast<uint64_t>(tot - (volgorde.begin() + static_cast<std::ptrdiff_t>(p) + 1));
    }
    return paren;
}

} // namespace

OpeningenPerGevel::OpeningenPerGevel() {
    const int n = LaatsteIndex(nropeningen, openingen);
    std::vector<int> wand;
    wand.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const TOpening& o = openingen[i];
        if (o.dakopening) continue;
        if (std::isnan(o.rechts) || std::isnan(o.rechts + o.breed) || std::isnan(o.rnivo) || std::isnan(o.topnivo))
            continue;
        wand.push_back(i);
    }
    std::sort(wand.begin(), wand.end(), [](int a, int b) {
        const TOpening& oa = openingen[a];
        const TOpening& ob = openingen[b];
        if (!SameNameAz(oa.g_name, ob.g_name)) return KleinerAzOverlap(oa.g_name, ob.g_name);
        if (oa.rechts != ob.rechts) return oa.rechts < ob.rechts;
        return a < b;
    });
    spans_.reserve(wand.size());
    for (const int i : wand) {
        const TOpening& o = openingen[i];
        if (spans_.empty() || !SameNameAz(*namen_.back(), o.g_name)) {
            begin_.push_back(spans_.size());
            namen_.push_back(&o.g_name);
        }
        spans_.push_back({o.rechts, o.rechts + o.breed, o.rnivo, o.topnivo, i, o.semiopening});
    }
    begin_.push_back(spans_.size());
    plek_.assign(static_cast<size_t>(std::max(n, 0)) + 1, -1);
    groepVanSpan_.assign(spans_.size(), 0);
    for (int g = 0; g < AantalGroepen(); ++g) {
        for (size_t s = begin_[g]; s < begin_[g + 1]; ++s) {
            plek_[static_cast<size_t>(spans_[s].opening)] = static_cast<int>(s);
            groepVanSpan_[s] = g;
        }
    }

    // Openings stacked above one another meet along the facade but not in level, and a row of them the other way
    // round: each facade is swept on the axis where fewer pairs meet.
    opHoogte_.assign(namen_.size(), 0);
    hoogteVolgorde_.assign(spans_.size(), 0);
    for (int g = 0; g < AantalGroepen(); ++g) {
        const WandopeningSpan* v = spans_.data() + begin_[g];
        const size_t aantal = begin_[g + 1] - begin_[g];
        if (aantal < 3) continue;
        std::vector<int> langs(aantal);
        std::iota(langs.begin(), langs.end(), 0);
        std::vector<int> hoog = langs;
        std::sort(hoog.begin(), hoog.end(), [v](int a, int b) {
            if (v[a].onder != v[b].onder) return v[a].onder < v[b].onder;
            return v[a].opening < v[b].opening;
        });
        const uint64_t parenLangs = SweepParenOverlap(
            langs, [v](int k) { return v[k].links; }, [v](int k) { return v[k].eind; });
        const uint64_t parenHoog = SweepParenOverlap(
            hoog, [v](int k) { return v[k].onder; }, [v](int k) { return v[k].boven; });
        if (parenHoog < parenLangs) {
            opHoogte_[g] = 1;
            std::copy(hoog.begin(), hoog.end(), hoogteVolgorde_.begin() + static_cast<std::ptrdiff_t>(begin_[g]));
        }
    }
}

int OpeningenPerGevel::GroepVan(const std::string& gevelnaam) const {
    const auto it =
        std::lower_bound(namen_.begin(), namen_.end(), gevelnaam,
                         [](const std::string* a, const std::string& b) { return KleinerAzOverlap(*a, b); });
    return it != namen_.end() && SameNameAz(**it, gevelnaam) ? static_cast<int>(it - namen_.begin()) : -1;
}

} // namespace qv
