// The single-compartment calculation: the small model of one rectangular compartment, its fire and flames by the
// ordinary chain, and the radiation of every flaming opening at one observation point, on a model of the thread's own.
#include "calc/calcbrandnpr.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/afstandgeblust.h"
#include "calc/effectivedepth.h"
#include "calc/straling.h"
#include "calc/vlamdispatch.h"
#include "calc/worldtransforms.h"
#include "check/activefire.h"
#include "check/outline.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoopenings.h"
#include "model/intersect.h"
#include "model/links.h"
#include "model/reeksstap.h"
#include "model/vectors.h"
#include "model/visitorder.h"
#include "model/waarneempunt.h"

namespace qv {

namespace {

constexpr double kGevelhoogte = 20.0;
// Openings per facade at most.
constexpr int kMaxOpeningen = 1000;

// Facade i (1..4) around a compartment W wide and D deep: corners a, b and c.
void ZetGevel(Tgevel& g, int i, double W, double D) {
    const double H = kGevelhoogte;
    const TVectorj hoeken[4][3] = {{{0, 0, 0}, {W, 0, 0}, {0, H, 0}},
                                   {{W, 0, 0}, {W, 0, -D}, {W, H, 0}},
                                   {{W, 0, -D}, {0, 0, -D}, {W, H, -D}},
                                   {{0, 0, -D}, {0, 0, 0}, {0, H, -D}}};
    g = Tgevel{};
    g.name = "gevel" + std::to_string(i);
    g.bloknaam = "blok1";
    g.changed = true;
    g.omhoog = 0.0;
    g.hoogte = H;
    g.alfa = 0.0;
    g.a = hoeken[i - 1][0];
    g.b = hoeken[i - 1][1];
    g.c = hoeken[i - 1][2];
    g.d = VecAdd(g.c, VecSub(g.b, g.a));
    g.c2 = g.c;
    g.d2 = g.d;
    g.normaal = PlaneNormal(g.a, g.b, g.c);
    g.v_rechts = VecNormalize(VecSub(g.b, g.a));
    g.v_omhoog = VecNormalize(VecSub(g.c, g.a));
    g.breed = Distance(g.a, g.b);
}

// Opening `nummer` at position i along facade F (index gi) of compartment B (index 1).
void ZetOpening(TOpening& o, int nummer, int i, const Tgevel& F, int gi, const Tbrandruimte& B, const TNPRinvoer& npr) {
    const double w = npr.openingbreedte;
    const double h = npr.openinghoogte;
    o = TOpening{};
    o.name = "O_" + std::to_string(nummer);
    o.number = nummer;
    o.Oindex = nummer;
    o.changed = true;
    o.nrvlamvlak = 14;
    o.rechts = (i - 1) * (w + npr.tussenafstand);
    o.nivo = 0.0;
    o.breed = w;
    o.wi = w;
    o.wi_ori = w;
    o.bi = w;
    o.hoogte = h;
    o.hi = h;
    o.gridhoogte = h;
    o.warehoogte = h;
    o.doorlopend = npr.opgaand;
    o.g_name = F.name;
    o.b_name = B.naam;
    o.g_index = gi;
    o.b_index = 1;
    o.brandwerend = 0.0;
    o.balkon = 0.0;
    // A plain window in an upright facade: no roof opening, dormer, roof window or fire-resistant glass.
    o.alfa = 0.0;
    o.sinalfa = 0.0;
    o.cos_alfa = 1.0;
    o.bnivo = B.nivo;
    o.btopnivo = B.topnivo;
    o.dplafond = 1e-12;
    o.bhoogte = B.bH + B.plafond;
    o.topnivo = h;
    o.rnivo = 0.0;
    o.rtopnivo = h;

    Hoeken(o, F, 0.0);
    HeleOpening(o);
}

} // namespace

std::string NprWeigering(const TNPRinvoer& npr) {
    for (double v : {npr.brandbreedte, npr.branddiepte, npr.brandhoogte, npr.openingbreedte, npr.openinghoogte,
                     npr.tussenafstand, npr.obsafstand})
        if (!std::isfinite(v)) return "Ongeldig getal in de invoer";
    if (!(npr.openingbreedte > 0.0)) return "Openingbreedte moet groter dan 0 zijn";
    if (!(npr.openingbreedte + npr.tussenafstand > 0.0))
        return "Openingbreedte plus tussenafstand moet groter dan 0 zijn";
    // A tiny opening along a wide compartment would make more openings than a facade can hold in memory.
    if (npr.brandbreedte / (npr.openingbreedte + npr.tussenafstand) > kMaxOpeningen)
        return "Meer dan " + std::to_string(kMaxOpeningen) + " gevelopeningen per gevel is niet toegestaan";
    return {};
}

bool BuildNprModel(Tmodel& m, const TNPRinvoer& npr) {
    if (!NprWeigering(npr).empty()) return false;
    const double W = npr.brandbreedte;
    const double D = npr.branddiepte;

    m.brandruimtes.assign(2, Tbrandruimte{});
    m.nrbrandruimten = 1;
    Tbrandruimte& B = m.brandruimtes[1];
    B.naam = "BC1";
    B.index = 1;
    B.changed = true;
    B.bb = W;
    B.bd = D;
    B.bH = npr.brandhoogte;
    B.reductie = npr.gereduceerd;
    B.soort = npr.soort;
    B.Vref = npr.WBOeis;
    B.nivo = 0.0;
    B.plafond = 0.0;
    B.topnivo = B.nivo + B.bH + B.plafond - 0.001;
    B.alias.clear();
    // The compartment lists the facades of its ring, which is how the chain finds its walls and burning openings.
    B.bloknaam = "gevel1 gevel2 gevel3 gevel4";
    B.nrblokgevels = 4;
    B.blokgevels.assign(6, 0);
    B.wanden.assign(5, TWand{});
    for (int i = 1; i <= 4; ++i) {
        B.blokgevels[static_cast<std::size_t>(i)] = i;
        B.wanden[static_cast<std::size_t>(i)].gevelnr = i;
    }

    m.gevels.assign(5, Tgevel{});
    m.nrgevels = 4;
    for (int i = 1; i <= 4; ++i)
        ZetGevel(m.gevels[static_cast<std::size_t>(i)], i, W, D);

    const int n = std::max(0, ReeksOpeningAantal(W, npr.openingbreedte, npr.tussenafstand));
    const bool tweezijdig = npr.ventilatie == 2;
    const int aantal = tweezijdig ? 2 * n : n;
    m.openingen.assign(static_cast<std::size_t>(aantal) + 1, TOpening{});
    m.nropeningen = aantal;
    for (int i = 1; i <= n; ++i) {
        ZetOpening(m.openingen[static_cast<std::size_t>(i)], i, i, m.gevels[1], 1, B, npr);
        if (tweezijdig) ZetOpening(m.openingen[static_cast<std::size_t>(n + i)], n + i, i, m.gevels[3], 3, B, npr);
    }

    m.scenarios.assign(2, Tbrandscenario{});
    m.nrscenarios = 1;
    Tbrandscenario& s = m.scenarios[1];
    s.brandruimte = "BC1";
    s.opening = "O_" + std::to_string((n + 1) / 2);
    s.rechts = 0.0;
    s.hoek = 0.0;
    const TVectorj normaal1 = n >= 1 ? m.openingen[1].normaal : m.gevels[1].normaal;
    if (npr.omhoog) {
        s.positie = "Middenboven";
        s.omhoog = npr.obsafstand;
        s.terug = 0.0;
        s.normaal = normaal1;
    } else {
        s.positie = "Tegenover";
        s.omhoog = 0.0;
        s.terug = -npr.obsafstand;
        s.normaal = VecScale(normaal1, -1.0);
        s.tegenover = true;
    }

    m.rekenopties.calc_neutraal = npr.NENversie == 2003;
    m.rekenopties.hin_max3 = npr.NENversie == 2003;
    return true;
}

calcbrandNPR::calcbrandNPR(const TNPRinvoer& npr1) : pnpr1(npr1), model_(std::make_unique<Tmodel>()) {
    const Tmodel& bron = GebondenModel();
    Tmodel& m = *model_;
    m.rekenopties = bron.rekenopties;
    m.maxraamhoogte = bron.maxraamhoogte;
    m.maxbrandruimtehoogte = bron.maxbrandruimtehoogte;
    m.maxbreedte = bron.maxbreedte;
    m.maxdiepte = bron.maxdiepte;
    m.maxeffdiepte = bron.maxeffdiepte;
    m.maxhoogte15 = bron.maxhoogte15;
    m.maxgevelhelling = bron.maxgevelhelling;
    m.mingevelhelling = bron.mingevelhelling;
    weigering_ = NprWeigering(pnpr1);
}

calcbrandNPR::~calcbrandNPR() = default;

double calcbrandNPR::resultaat() const {
    return rekenklaar_ ? model_->scenarios[1].resultaat : 0.0;
}

void calcbrandNPR::Execute() {
    // A fresh thread: the binding cannot fail, and without it the thread would reach the main window's model.
    if (!weigering_.empty() || !BindModel(*model_)) return;
    Tmodel& m = *model_;
    if (!BuildNprModel(m, pnpr1)) return;
    m.zoektolerantie = 0.01;
    rekenklaar_ = Reken(m);
}

bool calcbrandNPR::Reken(Tmodel& m) {
    // The fire as a scenario run computes it, on the links, outline and visit order of this model.
    m.actievebrand = m.scenarios[1].brandruimte;
    if (m.rekenopties.jaartal >= 2020) {
        InitFacetVisitOrder2();
    } else {
        InitFacetVisitOrder();
    }
    WisOpeningDebieten();
    WisBrandendeOpeningen();
    VulActieveBrandruimten(m.actievebrand);
    MaakPosarr(1);
    CalcDiepte(m.actievebrand);
    BerekenAfstandGeblust(m.actievebrand);
    if (m.rekenopties.jaartal >= 2020) {
        BerekenBrand2020(m.actievebrand);
    } else {
        BerekenBrandVoor2020(m.actievebrand);
    }

    Tbrandscenario& s = m.scenarios[1];
    const int h = FindOpeningByName(s.opening);
    if (h < 1 || h > m.nropeningen) return false;
    const TOpening& H = m.openingen[static_cast<std::size_t>(h)];
    TVectorj P;
    if (!PositieReferentiepunt(s.positie, H, false, P)) return false;
    const TVectorj u = VecNormalize(VecSub(H.RO, H.LO));
    const TVectorj v = VecNormalize(VecSub(H.LB, H.LO));
    const TVectorj Q =
        VecAdd(VecSub(VecAdd(P, VecScale(u, s.rechts)), VecScale(H.normaal, s.terug)), VecScale(v, s.omhoog));
    s.obs = Q;
    // On the facade of H a point (almost) in the burning plane is moved 0.1 m behind it, away from the flames.
    TVectorj S{};
    if (s.positie != "Tegenover" && s.terug >= 0.0 && s.terug < 0.1) S = VecScale(H.normaal, s.terug - 0.1);
    m.waarneemnormaal = s.normaal;

    StralingsContext ctx;
    ctx.model = &m;
    ctx.draad = this;
    ctx.waarneemnormaal = s.normaal;
    ctx.gevelstraling.assign(static_cast<std::size_t>(m.nrgevels) + 1, 0);
    ctx.nrgevelstraling = 0;
    const StralingsRegels regels = RegelsVoor(m.rekenopties);
    const int gH = H.g_index;
    const TVectorj normaalH = m.gevels[static_cast<std::size_t>(gH)].normaal;

    double R = 0.0;
    for (int i = 1; i <= m.nropeningen; ++i) {
        ++voortgang;
        actual = i;
        const TOpening& o = m.openingen[static_cast<std::size_t>(i)];
        const bool zelfdeGevel = o.g_index >= 1 && o.g_index <= m.nrgevels &&
                                 SamePoint(m.gevels[static_cast<std::size_t>(o.g_index)].normaal, normaalH);
        const TVectorj punt = zelfdeGevel ? VecAdd(Q, S) : Q;
        ctx.waarneempunt = punt;
        if (!o.flaming) continue;
        ctx.vlakcursor = 1;
        const bool balkon = o.balkon > 1e-12;
        const bool overstek = o.overstek > 1e-12;
        const int nr = std::min(o.nrvlamvlak, 100);
        for (int j = 0; j <= nr; ++j) {
            vpunt = j;
            if (Terminated()) return false;
            if (balkon && j >= 2 && j <= 4) continue;
            const TVlamvlak& facet = o.Vlamvlakken[static_cast<std::size_t>(j)];
            bool geraakt = false;
            if (!RayHitsVlamvlak(punt, s.normaal, facet, j, balkon, overstek, geraakt)) continue;
            // A facet that a facade other than that of H hides wholly from Q is skipped; the facades that hide part
            // of it block the sight lines of its integration, so that no radiation passes through a wall.
            bool verborgen = false;
            ctx.nrgevelstraling = 0;
            for (int g = 1; g <= m.nrgevels && !verborgen; ++g) {
                if (g == gH) continue;
                const Tgevel& G = m.gevels[static_cast<std::size_t>(g)];
                if (!FacetVisiblePastGevel(Q, facet, G)) {
                    verborgen = true;
                } else if (CountGevelCornersVisible(Q, facet, G) != 2) {
                    ctx.gevelstraling[static_cast<std::size_t>(++ctx.nrgevelstraling)] = g;
                }
            }
            if (verborgen) continue;
            R += 0.001 * NprFacetRadiation(ctx, regels, o, j, m.zoektolerantie, punt);
            xpunt = ctx.xpunt;
            iter = ctx.stralingsevaluaties;
            if (ctx.gestopt) return false;
        }
    }
    if (std::abs(R) < 1e-12) R = 1e-12;
    s.resultaat = R;
    return true;
}

} // namespace qv
