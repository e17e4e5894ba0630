// Inner walls: burning marks, wall sections between the inner faces, facade cut corners and the low-crossing check.
#include "check/innerwalls.h"

#include <cmath>
#include <numbers>
#include <string>

#include "check/corners.h"
#include "check/queries.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/plangeo.h"
#include "model/runstop.h"
#include "model/vectors.h"

namespace qv {

namespace {

void MarkeerBrandend(const std::vector<int>& lijst, int aantal) {
    const int last = LaatsteIndex(aantal, lijst);
    for (int w = 1; w <= last; ++w)
        if (Tbrandruimte* b = BrandruimteBijIndex(lijst[w])) b->brandend = true;
}

bool ZonderWanddikte(const Tgevel& g) {
    return std::abs(g.wanddikte) < 1e-12;
}

// The corners of one end of a facade g: on the facade planes (vlak), on the inner faces (binnen), and the
// facade-plane corner of g's other end (ander).
struct Eindhoeken {
    TVectorj vlak;
    TVectorj binnen;
    TVectorj ander;
};

// The corner of g's wall section at one end, decided by the wall thickness of the neighbour at that end and of g.
TVectorj StukHoek(const Tgevel& buur, const Tgevel& g, const Eindhoeken& h) {
    if (ZonderWanddikte(buur)) return h.vlak;
    if (ZonderWanddikte(g)) return h.binnen;
    // The foot of the inner corner on g's outer edge; a1 itself when it falls before it.
    double t = 0.0;
    double u = 0.0;
    bool parallel = false;
    bool collinear = false;
    IntersectLines2DTol(h.vlak, h.ander, h.binnen, VecAdd(h.binnen, g.normaal), t, u, parallel, collinear);
    return t > 0.0 ? VecAdd(h.vlak, VecScale(VecSub(h.ander, h.vlak), t)) : h.vlak;
}

// Moves the facade's cut corner to P when it was never cut or P lies closer to the facade's own corner.
void SnijHoek(const TVectorj& eigen, TVectorj& cut, const TVectorj& P) {
    if (ernstbuitennorm) return;
    const double huidig = VecLength(VecSub(eigen, cut));
    if (VecLength(VecSub(eigen, P)) < huidig || huidig < 1e-12) cut = P;
}

TVectorj Horizontaal(TVectorj v) {
    v.Y = 0.0;
    return v;
}

// The eight corners of the wall at one ring position: T at the ceiling, F at the floor; "i" on the inner faces.
struct Wandhoeken {
    TVectorj Teg, Tgc, Tieg, Tigc;
    TVectorj Feg, Fgc, Fieg, Figc;
};

class Wandbouwer {
public:
    Wandbouwer(Tbrandruimte& b, int index) : b_(b), index_(index), n_(LaatsteIndex(b.nrblokgevels, b.blokgevels)) {}

    void Bouw() {
        if (static_cast<int>(b_.wanden.size()) < n_ + 1) b_.wanden.resize(n_ + 1);
        for (int j = 1; j <= n_; ++j)
            BouwWand(j);
    }

private:
    void BouwWand(int j) {
        const int pj = RingPrev(j, n_);
        const int nj = RingNext(j, n_);
        const Tgevel& e = RingGevel(b_, pj);
        const Tgevel& c = RingGevel(b_, nj);
        const int gi = RingGevelIndex(b_, j);
        const Tgevel& g = RingGevel(b_, j);
        const bool de = RingDraai(b_, pj);
        const bool dg = RingDraai(b_, j);
        const bool dc = RingDraai(b_, nj);

        Wandhoeken h;
        const double plafond = b_.nivo + b_.bH;
        SnijpuntGevelsMetMarge(e, g, false, plafond, 0.0, false, de, dg, h.Teg);
        SnijpuntGevelsMetMarge(g, c, false, plafond, 0.0, false, dg, dc, h.Tgc);
        SnijpuntGevelsMetMarge(e, g, true, plafond, 0.0, true, de, dg, h.Tieg);
        SnijpuntGevelsMetMarge(g, c, true, plafond, 0.0, true, dg, dc, h.Tigc);
        SnijpuntGevelsMetMarge(e, g, false, b_.nivo, 0.0, false, de, dg, h.Feg);
        SnijpuntGevelsMetMarge(g, c, false, b_.nivo, 0.0, false, dg, dc, h.Fgc);
        SnijpuntGevelsMetMarge(e, g, true, b_.nivo, 0.0, true, de, dg, h.Fieg);
        SnijpuntGevelsMetMarge(g, c, true, b_.nivo, 0.0, true, dg, dc, h.Figc);

        ControleerLageKruising(e, g, c, de, dg, RingGevelIndex(b_, pj), gi, h);

        TWand& wand = b_.wanden[j];
        wand.cutd = StukHoek(e, g, {h.Teg, h.Tieg, h.Tgc});
        wand.cutc = StukHoek(c, g, {h.Tgc, h.Tigc, h.Teg});
        wand.cutb = StukHoek(c, g, {h.Fgc, h.Figc, h.Feg});
        if (gi > 0) SnijHoek(gevels[gi].b, gevels[gi].cutb, wand.cutb);
        wand.cuta = StukHoek(e, g, {h.Feg, h.Fieg, h.Fgc});
        if (gi > 0) SnijHoek(gevels[gi].a, gevels[gi].cuta, wand.cuta);

        if (VecLength(VecSub(wand.cutc, wand.cutd)) - VecLength(VecSub(h.Tgc, h.Teg)) > 0.1) {
            b_.wanden[RingPrev(j, n_)].tekenen = false;
            wand.tekenen = false;
            b_.wanden[nj].tekenen = false;
        }
    }

    // The inner faces of g's tilted neighbours cross below the ceiling: the inner face of g turns over.
    void ControleerLageKruising(const Tgevel& e, const Tgevel& g, const Tgevel& c, bool de, bool dg, int ei, int gi,
                                const Wandhoeken& h) {
        if (b_.nrCombiBranden != 0 || b_.soort.find("2/3") != std::string::npos) return;
        if (!(e.alfa > 1e-12 || c.alfa > 1e-12)) return;
        const TVectorj ne = Horizontaal(de ? VecScale(e.normaal, -1.0) : e.normaal);
        const TVectorj ng = Horizontaal(dg ? VecScale(g.normaal, -1.0) : g.normaal);
        if (!(AngleBetween2Pi(ng, ne) > std::numbers::pi)) return;
        const TVectorj m = Horizontaal(VecCross(VecSub(h.Tieg, h.Tigc), VecSub(h.Fieg, h.Tieg)));
        double w = AngleBetween2Pi(m, ng);
        while (w > 2.0 * std::numbers::pi - 0.01)
            w -= 2.0 * std::numbers::pi;
        if (!(w > std::numbers::pi / 2.0)) return;
        ernstfout = true;
        MeldRecord("snijpunt van de binnenwanden van " + e.name + " en " + g.name +
                       " zit te laag. Vergroot dikte plafond van brandruimte " + b_.naam,
                   modelchecklimiet, 0, 0, 0, 0, ei, gi, index_, 0);
    }

    Tbrandruimte& b_;
    int index_;
    int n_;
};

} // namespace

bool is_actieve_brand(int brandruimte) {
    const Tbrandruimte* b = BrandruimteBijIndex(brandruimte);
    if (b == nullptr) return false;
    const std::string& naam = b->naam;
    const int last = LaatsteIndex(nractievebranden, actievebranden);
    for (int i = 1; i <= last; ++i)
        if (actievebranden[i] == naam) return true;
    return false;
}

void bereken_binnenwanden() {
    const int last = LaatsteBrandruimte();
    for (int i = 1; i <= last; ++i)
        brandruimtes[i].brandend = is_actieve_brand(i);
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        if (!b.brandend) continue;
        MarkeerBrandend(b.wintertuinen, b.nrWintertuinen);
        MarkeerBrandend(b.CombiBranden, b.nrCombiBranden);
    }
    for (int i = 1; i <= last && !RunStopRequested(); ++i) {
        Tbrandruimte& b = brandruimtes[i];
        if (b.changed && b.nrblokgevels >= 1) Wandbouwer(b, i).Bouw();
    }
}

} // namespace qv
