// The wall openings of the model grouped by facade and sorted along it, so that overlap questions visit only the
// openings whose spans can meet instead of every pair of the model.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv {

// One wall opening as the overlap test sees it: its span along the facade and its levels.
struct WandopeningSpan {
    double links = 0.0; // rechts
    double eind = 0.0;  // rechts + breed
    double onder = 0.0; // rnivo
    double boven = 0.0; // topnivo
    int opening = 0;
    bool semi = false;
};

// The rectangles of two wall openings of one facade overlap: along the facade and in level each starts more than
// 1e-12 before the other ends (the test of OpeningenOverlappen; touching does not overlap).
inline bool WandspansOverlappen(const WandopeningSpan& a, const WandopeningSpan& b) {
    return a.links + 1e-12 < b.eind && b.links + 1e-12 < a.eind && a.onder + 1e-12 < b.boven &&
           b.onder + 1e-12 < a.boven;
}

// Wall opening b lies inside a, with 1e-12 of play (as an opening inside a semi-open one).
inline bool WandspanLigtBinnen(const WandopeningSpan& b, const WandopeningSpan& a) {
    return b.links > a.links - 1e-12 && b.eind < a.eind + 1e-12 && b.boven < a.boven + 1e-12 &&
           b.onder > a.onder - 1e-12;
}

// The wall openings 1..nropeningen (roof openings left out) grouped by facade name, compared exactly as
// OpeningenOverlappen compares it, each group sorted along the facade (by rechts, then by index). An opening with a
// NaN among rechts, rechts + breed, rnivo and topnivo overlaps nothing and is left out. Describes the openings
// table as it stood when made: make it again after openings are added, removed, moved or renamed.
class OpeningenPerGevel {
public:
    OpeningenPerGevel();

    int AantalGroepen() const { return static_cast<int>(namen_.size()); }
    // The openings of group g (0-based), sorted along the facade.
    std::span<const WandopeningSpan> Groep(int g) const {
        return {spans_.data() + begin_[g], spans_.data() + begin_[g + 1]};
    }
    // The facade name (g_name) of group g.
    const std::string& GevelNaam(int g) const { return *namen_[g]; }
    // The group of the exact facade name; -1 when no wall opening has it.
    int GroepVan(const std::string& gevelnaam) const;
    // The span of an opening and its group; null and -1 for an opening that is not in a group.
    const WandopeningSpan* SpanVan(int opening) const {
        const int s = opening >= 0 && opening < static_cast<int>(plek_.size()) ? plek_[opening] : -1;
        return s >= 0 ? &spans_[static_cast<size_t>(s)] : nullptr;
    }
    int GroepVanOpening(int opening) const {
        const int s = opening >= 0 && opening < static_cast<int>(plek_.size()) ? plek_[opening] : -1;
        return s >= 0 ? groepVanSpan_[static_cast<size_t>(s)] : -1;
    }

    // Calls fn(a, b) once for every pair of openings of one facade whose rectangles overlap
    // (WandspansOverlappen); a and b are WandopeningSpan, in no particular order. The work is n log n plus the
    // pairs whose spans meet along the axis (along the facade or in level) on which fewer do so.
    template <class Fn> void VoorOverlappendeParen(Fn&& fn) const {
        for (int g = 0; g < AantalGroepen(); ++g) {
            if (!opHoogte_[g]) {
                const std::span<const WandopeningSpan> v = Groep(g);
                const size_t n = v.size();
                for (size_t p = 0; p < n; ++p) {
                    const WandopeningSpan& a = v[p];
                    // Sorted by links: a partner later in the order starts before a ends.
                    for (size_t q = p + 1; q < n && v[q].links < a.eind; ++q)
                        if (WandspansOverlappen(a, v[q])) fn(a, v[q]);
                }
            } else {
                const int* volgorde = hoogteVolgorde_.data() + begin_[g];
                const size_t n = begin_[g + 1] - begin_[g];
                const WandopeningSpan* v = spans_.data() + begin_[g];
                for (size_t p = 0; p < n; ++p) {
                    const WandopeningSpan& a = v[volgorde[p]];
                    for (size_t q = p + 1; q < n && v[volgorde[q]].onder < a.boven; ++q)
                        if (WandspansOverlappen(a, v[volgorde[q]])) fn(a, v[volgorde[q]]);
                }
            }
        }
    }

private:
    std::vector<WandopeningSpan> spans_;
    std::vector<size_t> begin_;             // group g: spans_[begin_[g] .. begin_[g + 1])
    std::vector<const std::string*> namen_; // sorted, so that GroepVan can search
    std::vector<char> opHoogte_;            // group swept by level instead of along the facade
    std::vector<int> hoogteVolgorde_;       // per group swept by level: positions within the group by onder
    std::vector<int> plek_;                 // per opening 0..n: its position in spans_, -1 for none
    std::vector<int> groepVanSpan_;         // per position in spans_: its group
};

} // namespace qv
