// Inner walls: burning marks, wall sections between the inner faces, facade cut corners and the low-crossing check.
#include "check/innerwalls.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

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

// What the wall at one ring position is built from: its facade (index and the fields the corners are computed from)
// and the facade's turn.
struct WandBron {
    int gevel = 0;
    TVectorj a, b, c, d, normaal;
    double wanddikte = 0.0;
    double alfa = 0.0;
    double hoogte = 0.0;
    double omhoog = 0.0;
    bool draai = false;

    bool operator==(const WandBron& o) const {
        return gevel == o.gevel && draai == o.draai && BitGelijk(a, o.a) && BitGelijk(b, o.b) && BitGelijk(c, o.c) &&
               BitGelijk(d, o.d) && BitGelijk(normaal, o.normaal) && BitGelijk(wanddikte, o.wanddikte) &&
               BitGelijk(alfa, o.alfa) && BitGelijk(hoogte, o.hoogte) && BitGelijk(omhoog, o.omhoog);
    }
};

// The corners one wall got and whether it was drawn wider than its facade (which hides it and its neighbours).
struct WandUitkomst {
    TVectorj cuta, cutb, cutc, cutd;
    bool verbreed = false;
};

// The last build of one compartment's walls on this thread: everything it was computed from, and what it gave. A
// build that reported a low crossing is not kept, so that it is built and reported again.
struct VorigeWanden {
    bool geldig = false;
    double nivo = 0.0;
    double bH = 0.0;
    int nrCombiBranden = 0;
    std::string soort;
    std::vector<WandBron> bronnen;
    std::vector<WandUitkomst> uitkomsten;
};

// The eight corners of the wall at one ring position: T at the ceiling, F at the floor; "i" on the inner faces.
struct Wandhoeken {
    TVectorj Teg, Tgc, Tieg, Tigc;
    TVectorj Feg, Fgc, Fieg, Figc;
};

class Wandbouwer {
public:
    Wandbouwer(Tbrandruimte& b, int index) : b_(b), index_(index), n_(LaatsteIndex(b.nrblokgevels, b.blokgevels)) {}

    // Builds the walls, or, when they are built from the same facades, turns and heights as at vorige, sets the
    // corners that build gave; the cut corners of the facades are moved as a build moves them.
    void Bouw(VorigeWanden& vorige) {
        if (static_cast<int>(b_.wanden.size()) < n_ + 1) b_.wanden.resize(n_ + 1);
        if (vorige.geldig && BitGelijk(vorige.nivo, b_.nivo) && BitGelijk(vorige.bH, b_.bH) &&
            vorige.nrCombiBranden == b_.nrCombiBranden && vorige.soort == b_.soort && ZelfdeBronnen(vorige.bronnen)) {
            for (int j = 1; j <= n_; ++j)
                ZetWand(j, vorige.uitkomsten[static_cast<std::size_t>(j)]);
            return;
        }
        vorige.geldig = false;
        std::vector<WandBron> bronnen(static_cast<std::size_t>(n_) + 1);
        for (int j = 1; j <= n_; ++j)
            bronnen[static_cast<std::size_t>(j)] = Bron(j);
        vorige.uitkomsten.assign(static_cast<std::size_t>(n_) + 1, WandUitkomst{});
        gemeld_ = false;
        for (int j = 1; j <= n_; ++j) {
            vorige.uitkomsten[static_cast<std::size_t>(j)] = BouwWand(j);
            ZetWand(j, vorige.uitkomsten[static_cast<std::size_t>(j)]);
        }
        if (gemeld_) return;
        vorige.geldig = true;
        vorige.nivo = b_.nivo;
        vorige.bH = b_.bH;
        vorige.nrCombiBranden = b_.nrCombiBranden;
        vorige.soort = b_.soort;
        vorige.bronnen = std::move(bronnen);
    }

private:
    bool ZelfdeBronnen(const std::vector<WandBron>& bronnen) const {
        if (static_cast<int>(bronnen.size()) != n_ + 1) return false;
        for (int j = 1; j <= n_; ++j)
            if (!(bronnen[static_cast<std::size_t>(j)] == Bron(j))) return false;
        return true;
    }

    WandBron Bron(int j) const {
        const Tgevel& g = RingGevel(b_, j);
        WandBron w;
        w.gevel = RingGevelIndex(b_, j);
        w.a = g.a;
        w.b = g.b;
        w.c = g.c;
        w.d = g.d;
        w.normaal = g.normaal;
        w.wanddikte = g.wanddikte;
        w.alfa = g.alfa;
        w.hoogte = g.hoogte;
        w.omhoog = g.omhoog;
        w.draai = RingDraai(b_, j);
        return w;
    }

    // The wall at ring position j gets its corners; the facade's cut corners move towards them.
    void ZetWand(int j, const WandUitkomst& u) {
        const int gi = RingGevelIndex(b_, j);
        TWand& wand = b_.wanden[j];
        wand.cutd = u.cutd;
        wand.cutc = u.cutc;
        wand.cutb = u.cutb;
        if (gi > 0) SnijHoek(gevels[gi].b, gevels[gi].cutb, wand.cutb);
        wand.cuta = u.cuta;
        if (gi > 0) SnijHoek(gevels[gi].a, gevels[gi].cuta, wand.cuta);
        if (u.verbreed) {
            b_.wanden[RingPrev(j, n_)].tekenen = false;
            wand.tekenen = false;
            b_.wanden[RingNext(j, n_)].tekenen = false;
        }
    }

    WandUitkomst BouwWand(int j) {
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

        WandUitkomst u;
        u.cutd = StukHoek(e, g, {h.Teg, h.Tieg, h.Tgc});
        u.cutc = StukHoek(c, g, {h.Tgc, h.Tigc, h.Teg});
        u.cutb = StukHoek(c, g, {h.Fgc, h.Figc, h.Feg});
        u.cuta = StukHoek(e, g, {h.Feg, h.Fieg, h.Fgc});
        u.verbreed = VecLength(VecSub(u.cutc, u.cutd)) - VecLength(VecSub(h.Tgc, h.Teg)) > 0.1;
        return u;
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
        gemeld_ = true;
        MeldRecord("snijpunt van de binnenwanden van " + e.name + " en " + g.name +
                       " zit te laag. Vergroot dikte plafond van brandruimte " + b_.naam,
                   modelchecklimiet, 0, 0, 0, 0, ei, gi, index_, 0);
    }

    Tbrandruimte& b_;
    int index_;
    int n_;
    bool gemeld_ = false;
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
    // The walls of every rebuild of a run are mostly built from the same facades as at the last one.
    static thread_local std::vector<VorigeWanden> vorige;
    if (static_cast<int>(vorige.size()) < last + 1) vorige.resize(static_cast<std::size_t>(last) + 1);
    for (int i = 1; i <= last && !RunStopRequested(); ++i) {
        Tbrandruimte& b = brandruimtes[i];
        if (b.changed && b.nrblokgevels >= 1) Wandbouwer(b, i).Bouw(vorige[static_cast<std::size_t>(i)]);
    }
}

} // namespace qv
