// The distance between the flaming openings of one fire: along the facade for openings on one facade, between the
// nearest bottom corners in the plan for openings on facades that face the same way.
#include "calc/afstandgeblust.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"

namespace qv {

namespace {

constexpr double geenBuur = 9999.0;

// The text without leading and trailing blanks.
std::string_view ZonderBlanks(std::string_view tekst) {
    const std::size_t begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return tekst.substr(begin, tekst.find_last_not_of(' ') - begin + 1);
}

// b_name names the main compartment of one of the fire's members (the members joined by " + ", each member's main
// compartment the part before "#").
bool HoortBijBrand(const std::string& b_name, std::string_view brand) {
    std::size_t start = 0;
    while (start <= brand.size()) {
        const std::size_t plus = brand.find(" + ", start);
        std::string_view lid =
            brand.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
        lid = ZonderBlanks(lid.substr(0, lid.find('#')));
        if (!lid.empty() && SameNameAz(b_name, std::string(lid))) return true;
        if (plus == std::string_view::npos) break;
        start = plus + 3;
    }
    return false;
}

// The facades of o and p face the same way: their normals, flattened to the plan, differ by less than 0.1 rad
// in either sense of turning.
bool ZelfdeRichting(const TOpening& o, const TOpening& p) {
    if (!GeldigeIndex(o.g_index, nrgevels, gevels) || !GeldigeIndex(p.g_index, nrgevels, gevels)) return false;
    const TVectorj& no = gevels[o.g_index].normaal;
    const TVectorj& np = gevels[p.g_index].normaal;
    const double hoek = AngleBetween2Pi(TVectorj{no.X, 0.0, no.Z}, TVectorj{np.X, 0.0, np.Z});
    return std::min(hoek, 2.0 * std::numbers::pi - hoek) < 0.1;
}

// Distance from o to p: the gap between the right edge of one and the left edge of the other along one facade,
// the nearest pair of opposite bottom corners in the plan across facades facing the same way; geenBuur otherwise.
double Tussenafstand(const TOpening& o, const TOpening& p) {
    if (SameNameAz(o.g_name, p.g_name)) {
        return std::min(std::abs(o.rechts + o.breed - p.rechts), std::abs(p.rechts + p.breed - o.rechts));
    }
    if (ZelfdeRichting(o, p)) return std::min(DistancePlan(o.LO, p.RO), DistancePlan(o.RO, p.LO));
    return geenBuur;
}

} // namespace

void BerekenAfstandGeblust(const std::string& naam) {
    if (rekenopties.jaartal >= 2020 || naam == "geblust") return;

    // The qualifying openings, in index order, in the index fields of the scratch list from 1.
    const int last = LaatsteIndex(nropeningen, openingen);
    if (static_cast<int>(brandruimtes2.size()) < last + 1) brandruimtes2.resize(last + 1);
    int n = 0;
    for (int i = 1; i <= last; ++i) {
        const TOpening& o = openingen[i];
        if (!o.name.empty() && o.flaming && !o.dakopening && HoortBijBrand(o.b_name, naam)) {
            brandruimtes2[++n].index = i;
        }
    }

    for (int k = 1; k <= n; ++k) {
        TOpening& o = openingen[brandruimtes2[k].index];
        double Di = geenBuur;
        for (int m = 1; m <= n; ++m) {
            if (m != k) Di = std::min(Di, Tussenafstand(o, openingen[brandruimtes2[m].index]));
        }
        o.Di = Di;
    }
}

} // namespace qv
