// Heat radiation of the flame facets at an observation point: one facet integrated with a self-refining midpoint
// rule in two nested directions (strips across the facet, samples along each strip), and the sum over every facet of
// every flaming opening with the observation point moved clear of the burning plane.
#include "calc/straling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "calc/vlamdikte.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/thread.h"

namespace qv {

namespace {

using vlamdikte::Zichtlijn;

constexpr double kStefanBoltzmann = 5.67e-8;

double Emissie(double T) {
    const double T2 = T * T;
    return kStefanBoltzmann * T2 * T2;
}

// 2^(j/64) for j = 0..63.
const std::array<double, 64> kTweeMachtStraling = [] {
    std::array<double, 64> t{};
    for (int j = 0; j < 64; ++j)
        t[static_cast<std::size_t>(j)] = std::exp2(j / 64.0);
    return t;
}();

// exp(x) for the flame's transmission, inline and without the library's special cases: x = k ln2/64 + r with
// |r| <= ln2/128, so exp(x) = 2^(k/64) (1 + q) with 2^(k/64) from the table and q = e^r - 1 from its series up to r^5
// (truncation below 4e-17). Within 2 ulp of exp; outside |x| <= 700 (and for NaN) it is std::exp.
inline double ExpStraling(double x) {
    if (!(std::abs(x) <= 700.0)) return std::exp(x);
    constexpr double kSchuif = 0x1.8p52;                    // adding and taking it off rounds to a whole number
    constexpr double kZestigLn2 = 64.0 / std::numbers::ln2; // 64 / ln 2
    constexpr double kLn2Hoog = 0x1.62e42feep-7;            // ln2/64 in its leading 32 bits: k * kLn2Hoog is exact
    constexpr double kLn2Laag = 0x1.a39ef35793c76p-39;      // the rest of ln2/64
    const double kd = (x * kZestigLn2 + kSchuif) - kSchuif;
    const auto k = static_cast<std::int64_t>(kd);
    const double r = (x - kd * kLn2Hoog) - kd * kLn2Laag;
    const double r2 = r * r;
    const double q = r + r2 * (0.5 + r * (1.0 / 6.0)) + r2 * r2 * (1.0 / 24.0 + r * (1.0 / 120.0));
    const double t = kTweeMachtStraling[static_cast<std::size_t>(k & 63)];
    const double schaal = std::bit_cast<double>(static_cast<std::uint64_t>((k >> 6) + 1023) << 52);
    return (t + t * q) * schaal;
}

bool BevatStraling(const std::string& tekst, const char* deel) {
    return tekst.find(deel) != std::string::npos;
}

// The self-refining midpoint rule over (0, 1): n = 1, 3, 9, ... cells, each refinement keeping the mean so far
// (S := S/3) and adding only the new midpoints (the old ones are the cells j with j mod 3 = 2). It refines while
// (n < 6000 and the relative change of the mean exceeds tol) or n < 80, and stops early from n = 27 on when the
// mean is tiny. start(n) runs before each refinement with the previous n; niveau(n, cel, S) adds value * cel of
// every new midpoint x = (j - 0.5) * cel (cel = 1/n), in the order of j, to S, and returns false to abandon the
// rule, which then returns false.
// With `npr` (the single-compartment calculation's rule) it refines while n < 7000, never stops early, and a mean
// of at most 1e-12 is kept as it is with its change counted as 1e-12.
template <typename Start, typename Niveau, typename Klein>
bool MiddelpuntregelPerNiveau(double tol, double& S, Start&& start, Niveau&& niveau, Klein&& klein, bool npr = false) {
    S = 0.0;
    int n = 0;
    double verandering = 100.0;
    const int grens = npr ? 7000 : 6000;
    while ((n < grens && verandering > tol) || n < 80) {
        if (!npr && n > 26 && klein(S)) break;
        start(n);
        const double vorige = S;
        n = n == 0 ? 1 : 3 * n;
        const double cel = 1.0 / n;
        S /= 3.0;
        if (!niveau(n, cel, S)) return false;
        if (npr) {
            verandering = std::abs(S) <= 1e-12 ? 1e-12 : std::abs(vorige - S) / std::abs(S);
            continue;
        }
        if (std::abs(S) < 1e-12) S = 1e-12;
        verandering = std::abs(vorige - S) / std::abs(S);
    }
    return true;
}

// The rule with monster(j, x, value) giving the value at each new midpoint x = (j - 0.5)/n; false abandons it.
template <typename Start, typename Monster, typename Klein>
bool Middelpuntregel(double tol, double& S, Start&& start, Monster&& monster, Klein&& klein, bool npr = false) {
    auto niveau = [&monster](int n, double cel, double& som) {
        for (int j = 1; j <= n; ++j) {
            if (j % 3 == 2) continue;
            double waarde = 0.0;
            if (!monster(j, (j - 0.5) * cel, waarde)) return false;
            som += waarde * cel;
        }
        return true;
    };
    return MiddelpuntregelPerNiveau(tol, S, start, niveau, klein, npr);
}

// How the path length behind a sample is found.
enum class Dikte { Gevel, Opening, Balkon, Overstek, Overstek2020 };

// What every sample of one facet integration needs, read once per facet.
struct Facet {
    const Tvlamvlakken& vlakken;
    const TOpening& o;
    int k;
    int nr; // last facet of the flame
    TVectorj normaal;
    // The emissive power follows the flame's temperature profile (2020 rules, not a roof opening): per strip, and
    // for facets 12 and 17 per sample.
    bool profiel;
    bool profielPerMonster;
    // The emissivity does not depend on the sight line: its value then.
    bool emissieVast;
    double emissie;
    Dikte dikte;
    // stralingsfactor x transmission.
    double factor;
};

// Temperature of the flame at height y by the 2020 profile: Toi up to VlamStartY, falling by dTdH above it.
double ProfielTemperatuur(const TOpening& o, double y) {
    return y < o.VlamStartY ? o.Toi : o.Toi - (y - o.VlamStartY) * o.dTdH;
}

Facet LeesFacet(const StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k) {
    const Tvlamvlakken& vlakken = o.Vlamvlakken;
    const bool vanaf2020 = regels.vanaf2020;
    const bool transmissieregels = regels.transmissieregels;
    const bool balkon = o.balkon > 1e-12;
    const bool overstek = o.overstek > 1e-12;
    Facet fc{vlakken,      o,  k, std::clamp(o.nrvlamvlak, 0, 100), vlakken[k].normaal, false, false, false, 0.0,
             Dikte::Gevel, 0.0};
    fc.profiel = vanaf2020 && !o.dakopening;
    fc.profielPerMonster = fc.profiel && (k == 12 || k == 17);
    if (overstek)
        fc.dikte = vanaf2020 ? Dikte::Overstek2020 : Dikte::Overstek;
    else if (balkon)
        fc.dikte = Dikte::Balkon;
    else
        fc.dikte = k == 0 ? Dikte::Opening : Dikte::Gevel;
    // Cases where the path length does not matter: the rules of a fixed emissivity, a roof opening, no flame
    // outside the opening (a path of 1 mm), and facet 0 of a balcony or overhang flame (no path).
    if (transmissieregels || o.dakopening) {
        fc.emissieVast = true;
        fc.emissie = o.dakopening && regels.dakopeningNaar6068 ? 0.7 : 1.0;
    } else if (o.Zi < 0.01001 || (k == 0 && (balkon || overstek))) {
        const double L = o.Zi < 0.01001 ? 0.001 : 0.0;
        const double doorlaat = std::exp(-0.3 * L);
        fc.emissieVast = true;
        fc.emissie = k > 1 ? 1.0 - doorlaat : doorlaat;
    }
    fc.factor = ctx.stralingsfactor * (transmissieregels ? ctx.transmissie : 1.0);
    return fc;
}

// Prepares the facets the path-length searches may visit and the facades listed as hiding part of the facet.
void BereidVoorStraling(StralingsContext& ctx, const Facet& fc, const TVectorj& punt) {
    const std::vector<Tgevel>& gevels = ModelVan(ctx).gevels;
    const int laatste = std::max(fc.nr, 25);
    for (int f = 0; f <= laatste; ++f)
        ctx.vlakkern[f] = BereidVlamvlak(fc.vlakken[f], punt);
    const int nrg = std::max(0, std::min(ctx.nrgevelstraling, int(ctx.gevelstraling.size()) - 1));
    if (int(ctx.gevelkern.size()) < nrg + 1) ctx.gevelkern.resize(nrg + 1);
    for (int j = 1; j <= nrg; ++j) {
        const int g = ctx.gevelstraling[j];
        ctx.gevelkern[j] = g >= 0 && g < int(gevels.size()) ? BereidGevel(gevels[g], punt) : VlakKern{};
    }
}

// The path parameter u of the sight line: the other facet it crosses, by the flame's kind.
template <bool Voorbereid> double PadParameter(StralingsContext& ctx, const Facet& fc, const Zichtlijn& z) {
    switch (fc.dikte) {
    case Dikte::Gevel:
        return vlamdikte::VlamDikteGevel<Voorbereid>(ctx, fc.vlakken, z, fc.k, fc.nr);
    case Dikte::Opening:
        return vlamdikte::VlamDikteOpening<Voorbereid>(ctx, fc.vlakken, z, fc.nr);
    case Dikte::Balkon:
        return vlamdikte::VlamDikteBalkon<Voorbereid>(ctx, fc.vlakken, z, fc.k);
    case Dikte::Overstek:
        return vlamdikte::VlamDikteOverstek<Voorbereid>(ctx, fc.vlakken, z, fc.k);
    case Dikte::Overstek2020:
        return vlamdikte::VlamDikteOverstek2020<Voorbereid>(ctx, fc.vlakken, z, fc.k);
    }
    return 0.0;
}

// A facade listed in gevelstraling blocks the sight line.
template <bool Voorbereid> bool Geblokkeerd(const StralingsContext& ctx, const Zichtlijn& z) {
    const std::vector<Tgevel>& gevels = ModelVan(ctx).gevels;
    const int nrg = std::min(ctx.nrgevelstraling, int(ctx.gevelstraling.size()) - 1);
    for (int j = 1; j <= nrg; ++j) {
        const int g = ctx.gevelstraling[j];
        if (g < 0 || g >= int(gevels.size())) continue;
        if constexpr (Voorbereid) {
            if (GevelBlokkeert(ctx.gevelkern[j], gevels[g], z.p, z.P, z.d, z.d2)) return true;
        } else {
            if (!SegmentClearOfGevel(z.p, z.P, gevels[g])) return true;
        }
    }
    return false;
}

// The view factor between the observation surface at p (normal m1) and the facet at P (normal m2).
template <bool Voorbereid> double Zichtfactor(const Zichtlijn& z, const TVectorj& m1, const TVectorj& m2) {
    if constexpr (Voorbereid) {
        const double c1 = VecDot(z.d, m1);
        const double c2 = -VecDot(z.d, m2);
        if (!(c1 > 0.0 && c2 > 0.0)) return 0.0;
        return c1 * c2 * std::numbers::inv_pi / (z.d2 * std::max(z.d2, 1e-12));
    } else {
        return PointViewFactor(z.p, m1, z.P, m2);
    }
}

// The radiation reaching punt from the strip between a + f(c - a) and b + f(c - a), per unit of strip width,
// times the strip's length; E is the emissive power of the strip unless the flame's profile gives it.
template <bool Voorbereid>
double StrookStraling(StralingsContext& ctx, const Facet& fc, const TVectorj& a, const TVectorj& b, const TVectorj& c,
                      double tol, double f, const TVectorj& punt, double E) {
    if (fc.profiel) E = Emissie(fc.k <= 1 ? fc.o.Tf : ProfielTemperatuur(fc.o, a.Y + (c.Y - a.Y) * f));
    ctx.pos = 1;
    const TVectorj ac = VecSub(c, a);
    const TVectorj basis{a.X + ac.X * f, a.Y + ac.Y * f, a.Z + ac.Z * f};
    const TVectorj ab = VecSub(b, a);
    const TVectorj& m1 = ctx.waarneemnormaal;
    ++ctx.strook;
    ctx.strookbegin = VecSub(basis, punt);
    ctx.strookrichting = ab;
    ctx.strookmaat = MaatVanStrook(ctx.strookbegin, ab);

    // Each refinement in two passes over its new samples: first the sight lines, the hiding facades, the view
    // factors and the path-length searches in the order of the samples (the searches move cursors), then the
    // transmissions and the sum in the same order. The second pass has no chain from sample to sample but the sum.
    std::vector<StrookMonster>& monsters = ctx.strookmonsters;
    auto niveau = [&](int n, double cel, double& som) {
        if (monsters.size() < static_cast<std::size_t>(n)) monsters.resize(static_cast<std::size_t>(n));
        std::size_t aantal = 0;
        for (int j = 1; j <= n; ++j) {
            if (j % 3 == 2) continue;
            const double g = (j - 0.5) * cel;
            StrookMonster& m = monsters[aantal++];
            m.F = 0.0;
            ++ctx.strookevaluaties;
            Zichtlijn z;
            z.p = punt;
            z.P = {basis.X + ab.X * g, basis.Y + ab.Y * g, basis.Z + ab.Z * g};
            z.d = VecSub(z.P, punt);
            z.d2 = VecDot(z.d, z.d);
            z.g = g;
            if (ctx.nrgevelstraling > 0 && Geblokkeerd<Voorbereid>(ctx, z)) continue;
            const double F = Zichtfactor<Voorbereid>(z, m1, fc.normaal);
            // The search runs for every unblocked sample, also where the view factor is 0: it moves the cursor
            // that the next search starts from.
            if (!fc.emissieVast) {
                // Without a path (u = 0, most samples behind facet 0) the sight line's length is not needed.
                const double u = PadParameter<Voorbereid>(ctx, fc, z);
                m.x = u == 0.0 ? 0.0 : -0.3 * std::sqrt(z.d2) * std::abs(u);
            }
            if (F == 0.0) continue;
            m.F = F;
            m.Es = fc.profielPerMonster ? Emissie(ProfielTemperatuur(fc.o, z.P.Y)) : E;
        }
        for (std::size_t i = 0; i < aantal; ++i) {
            const StrookMonster& m = monsters[i];
            double waarde = 0.0;
            if (m.F != 0.0) {
                double emissie = fc.emissie;
                if (!fc.emissieVast) {
                    // No path (u = 0, the usual case behind facet 0) lets everything through: exp(0) = 1 exactly.
                    const double doorlaat = !Voorbereid ? std::exp(m.x) : m.x == 0.0 ? 1.0 : ExpStraling(m.x);
                    emissie = fc.k > 1 ? 1.0 - doorlaat : doorlaat;
                }
                waarde = fc.factor * emissie * m.Es * m.F;
            }
            som += waarde * cel;
        }
        return true;
    };
    double S = 0.0;
    MiddelpuntregelPerNiveau(
        tol, S, [](int) {}, niveau, [](double s) { return s < 1e-6; });
    return VecLength(ab) * S;
}

template <bool Voorbereid>
double Integreer(StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k, double tol,
                 const TVectorj& punt, bool npr = false) {
    if (k < 0 || k > 100) return 0.0;
    const Facet fc = LeesFacet(ctx, regels, o, k);
    if (Voorbereid) BereidVoorStraling(ctx, fc, punt);
    const TVlamvlak& v = o.Vlamvlakken[k];
    const TVectorj a = v.a;
    const TVectorj b = v.b;
    const TVectorj c = v.c;
    const double h = Distance(c, a) * SinAngleAtVertex(a, b, c);

    auto monster = [&](int j, double f, double& waarde) {
        ctx.xpunt = j;
        if (ctx.toonTellers && j % 30 == 0) ctx.toonTellers();
        if (ctx.draad != nullptr && ctx.draad->Terminated()) return false;
        ++ctx.stralingsevaluaties;
        const double E = Emissie(v.atemp + (v.ctemp - v.atemp) * f);
        if (v.vierkant) {
            waarde = StrookStraling<Voorbereid>(ctx, fc, a, b, c, tol, f, punt, E);
        } else {
            const TVectorj bf = VecAdd(a, VecScale(VecSub(b, a), 1.0 - f));
            waarde = StrookStraling<Voorbereid>(ctx, fc, a, bf, c, tol, f, punt, E);
        }
        return true;
    };
    double S = 0.0;
    if (!Middelpuntregel(
            tol, S, [&](int n) { ctx.kpunt = n; }, monster, [h](double s) { return s * h < 0.1; }, npr)) {
        ctx.gestopt = true;
        return 0.0;
    }
    return h * S;
}

// ---- the sum at the observation point ----------------------------------------------------------------------------

// A whole number field of a comment restriction; -1 (no restriction) for anything else.
int GeheelVeld(const std::string& tekst, int n) {
    int waarde = -1;
    if (!os::StrToInt(Trim(GetCharSeparatedField(tekst, n, '#')), waarde)) return -1;
    return waarde;
}

// A comment "###a#b" restricts the sum to opening a and facet b (-1: all).
void LeesBeperking(const std::string& commentaar, int& opening, int& vlak) {
    opening = -1;
    vlak = -1;
    if (commentaar.rfind("###", 0) != 0) return;
    const std::string rest = commentaar.substr(3);
    const std::size_t hekje = rest.find('#');
    if (hekje == std::string::npos || hekje == 0) return;
    opening = GeheelVeld(rest, 1);
    vlak = GeheelVeld(rest, 2);
}

const Tgevel* GevelOf(const std::vector<Tgevel>& gevels, int g) {
    return g >= 0 && g < int(gevels.size()) ? &gevels[g] : nullptr;
}

// The observation point for burning opening o: a point on or just in front of the burning plane (the facade, the
// front of an overhang, or near a roof opening formed by a compartment) is moved a little behind it, away from the
// flame. terug and scenarioNormaal are the scenario's; the facade is the opening's.
TVectorj WaarneempuntVoor(const std::vector<Tgevel>& gevels, const TVectorj& P0, const TOpening& o, bool vanaf2020,
                          double terug, const TVectorj& scenarioNormaal) {
    const Tgevel* G = GevelOf(gevels, o.g_index);
    const TVectorj gevelnormaal = G != nullptr ? G->normaal : TVectorj{};
    TVectorj punt = P0;
    if (!vanaf2020) {
        if (G != nullptr && !o.dakopening) {
            const TVectorj r = IntersectRayGevel(P0, G->normaal, *G);
            if (r.X < 0.1 - o.overstek && r.X >= -0.01 - o.overstek && r.Y > 0.0)
                punt = VecAdd(P0, VecScale(G->normaal, r.X + o.overstek - 0.1));
        }
    } else {
        TVectorj q = ProjectPointOnOpening(P0, o);
        if (o.overstek > 0.0) q.X += o.overstek;
        const double d = q.X >= -0.01 && q.X < 0.1 ? 0.1 - q.X : 0.0;
        if (d > 0.0 && q.Y >= -1.0 && q.Y <= 2.0 && q.Z >= -1.0 && (q.Z - 1.0) * o.hoogte <= o.Zi + 0.2)
            punt = VecSub(P0, VecScale(gevelnormaal, d));
    }
    if (o.DakopeningB_index > 0 && terug >= 0.0 && terug < 0.05)
        punt = VecSub(P0, VecScale(scenarioNormaal, 0.05 - terug));
    return punt;
}

void Omvat(Doos& d, const TVectorj& p) {
    d.lo = {std::min(d.lo.X, p.X), std::min(d.lo.Y, p.Y), std::min(d.lo.Z, p.Z)};
    d.hi = {std::max(d.hi.X, p.X), std::max(d.hi.Y, p.Y), std::max(d.hi.Z, p.Z)};
}

void OmvatVlak(Doos& d, const TVlamvlak& facet) {
    Omvat(d, facet.a);
    Omvat(d, facet.b);
    Omvat(d, facet.c);
    if (facet.vierkant) Omvat(d, VecAdd(facet.b, VecSub(facet.c, facet.a)));
}

bool Overlapt(const Doos& x, const Doos& y) {
    return x.lo.X <= y.hi.X && y.lo.X <= x.hi.X && x.lo.Y <= y.hi.Y && y.lo.Y <= x.hi.Y && x.lo.Z <= y.hi.Z &&
           y.lo.Z <= x.hi.Z;
}

// The box a facade's blocking area lies in (its parallelogram a, b - a, c - a), widened by far more than the
// rounding of a crossing; false for a facade too thin or too odd to bound, which must always be tested.
bool GevelDoos(const Tgevel& G, Doos& d) {
    const TVectorj e1 = VecSub(G.b, G.a);
    const TVectorj e2 = VecSub(G.c, G.a);
    const double n2 = VecLengthSq(VecCross(e1, e2));
    const double l2 = VecLengthSq(e1) * VecLengthSq(e2);
    if (!(n2 > 1e-12 * l2) || !std::isfinite(n2)) return false;
    d = Doos{};
    Omvat(d, G.a);
    Omvat(d, G.b);
    Omvat(d, G.c);
    Omvat(d, VecAdd(G.b, e2));
    const double schaal = std::max(
        {std::abs(d.lo.X), std::abs(d.lo.Y), std::abs(d.lo.Z), std::abs(d.hi.X), std::abs(d.hi.Y), std::abs(d.hi.Z)});
    const double marge = 1e-6 * (1.0 + schaal);
    d.lo = {d.lo.X - marge, d.lo.Y - marge, d.lo.Z - marge};
    d.hi = {d.hi.X + marge, d.hi.Y + marge, d.hi.Z + marge};
    return true;
}

// Whether P0 lies in the plane of facade g, found once per sum.
bool InGevelvlak(StralingsContext& ctx, const TVectorj& P0, int g) {
    const std::vector<Tgevel>& gevels = ModelVan(ctx).gevels;
    signed char& in = ctx.inGevelvlak[g];
    if (in < 0) {
        in = std::abs(IntersectRayGevel(P0, gevels[g].normaal, gevels[g]).X) < 1e-12 ? 1 : 0;
        ctx.inGevelvlakGezet.push_back(g);
    }
    return in != 0;
}

// Makes ctx.gevelDozen and ctx.gevelBegrensd for facades 0..nrg unless they are valid for that many facades; an
// unbounded facade gets the box of all space.
void MaakGevelDozen(StralingsContext& ctx, int nrg) {
    const auto n = static_cast<std::size_t>(nrg + 1);
    if (ctx.gevelDozenGeldig && ctx.gevelDozen.size() == n && ctx.gevelBegrensd.size() == n) return;
    const std::vector<Tgevel>& gevels = ModelVan(ctx).gevels;
    ctx.gevelDozen.assign(n, Doos{});
    ctx.gevelBegrensd.assign(n, 0);
    for (int g = 1; g <= nrg; ++g) {
        Doos d;
        const bool begrensd = GevelDoos(gevels[g], d);
        ctx.gevelDozen[g] = begrensd ? d : Doos{{-1e300, -1e300, -1e300}, {1e300, 1e300, 1e300}};
        ctx.gevelBegrensd[g] = begrensd ? 1 : 0;
    }
    ctx.gevelDozenGeldig = true;
}

// Lists in ctx.kandidaten the facades that may hide part of a facet of flame o from P0: a sight line from P0 to a
// facet corner lies in the box around P0 and the facets, and a blocking crossing lies in the facade's box too.
// Facade gi (of the burning opening) never counts, nor gobs (of the scenario's opening) unless the point lies
// behind it, nor a facade in whose plane the point lies.
void ZoekKandidaten(StralingsContext& ctx, const TVectorj& P0, const TOpening& o, int gi, int gobs, bool achter) {
    Doos vlam;
    Omvat(vlam, P0);
    const int nr = std::clamp(o.nrvlamvlak, 0, 100);
    for (int k = 0; k <= nr; ++k)
        OmvatVlak(vlam, o.Vlamvlakken[k]);
    ctx.nrkandidaten = 0;
    const int nrg = int(ctx.inGevelvlak.size()) - 1;
    MaakGevelDozen(ctx, nrg);
    for (int g = 1; g <= nrg; ++g) {
        if (g == gi || (g == gobs && !achter)) continue;
        const Doos& d = ctx.gevelDozen[g];
        if (ctx.gevelBegrensd[g] != 0 && !Overlapt(d, vlam)) continue;
        if (InGevelvlak(ctx, P0, g)) continue;
        ctx.kandidaten[ctx.nrkandidaten] = g;
        ctx.kandidaatdozen[ctx.nrkandidaten] = d;
        ++ctx.nrkandidaten;
    }
}

// Lists in ctx.gevelstraling the facades that hide part of facet k as seen from P0; false when one hides it
// wholly. Only the candidates of the burning opening whose box meets the box of P0 and the facet can hide any of it.
bool ZoekGevelstraling(StralingsContext& ctx, const TVectorj& P0, const TVlamvlak& facet) {
    const std::vector<Tgevel>& gevels = ModelVan(ctx).gevels;
    ctx.nrgevelstraling = 0;
    Doos zicht;
    Omvat(zicht, P0);
    OmvatVlak(zicht, facet);
    for (int j = 0; j < ctx.nrkandidaten; ++j) {
        if (!Overlapt(ctx.kandidaatdozen[j], zicht)) continue;
        const int g = ctx.kandidaten[j];
        const int zichtbaar = CountGevelCornersVisible(P0, facet, gevels[g]);
        if (zichtbaar == 0) return false;
        if (zichtbaar == 1) ctx.gevelstraling[++ctx.nrgevelstraling] = g;
    }
    return true;
}

} // namespace

void MaakVenster(const StralingsContext& ctx, int f) {
    ctx.venster[f] = VensterOpStrook(ctx.vlakkern[f], ctx.strookbegin, ctx.strookrichting, ctx.strookmaat);
    ctx.vensterstrook[f] = ctx.strook;
}

bool vlamdikte::KruistInVenster(const StralingsContext& ctx, const Tvlamvlakken& vlakken, int f, const Zichtlijn& z,
                                double& u) {
    return KruistOpStrook(ctx.vlakkern[f], ctx.venster[f], vlakken[f], z.p, z.P, z.d2, z.g, u);
}

bool KruistVlamvlakPrimitief(const TVlamvlak& facet, const TVectorj& p, const TVectorj& q, double& u) {
    bool parallel = false;
    const TVectorj r = IntersectSegmentVlamvlak(p, q, facet, parallel);
    u = r.X;
    return BinnenVlak(facet.vierkant, r.Y, r.Z);
}

StralingsRegels RegelsVoor(const std::string& versie, int jaartal) {
    StralingsRegels r;
    r.vanaf2020 = jaartal >= 2020;
    r.transmissieregels = BevatStraling(versie, "6058") || BevatStraling(versie, "INFO");
    r.dakopeningNaar6068 = BevatStraling(versie, "6068");
    return r;
}

StralingsRegels RegelsVoor(const Trekenopties& opties) {
    return RegelsVoor(opties.versie, opties.jaartal);
}

double IntegrateRadiation(StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k, double tol,
                          const TVectorj& punt) {
    ctx.gestopt = false;
    return ctx.onvoorbereid ? Integreer<false>(ctx, regels, o, k, tol, punt)
                            : Integreer<true>(ctx, regels, o, k, tol, punt);
}

double NprFacetRadiation(StralingsContext& ctx, const StralingsRegels& regels, const TOpening& o, int k, double tol,
                         const TVectorj& punt) {
    ctx.gestopt = false;
    return ctx.onvoorbereid ? Integreer<false>(ctx, regels, o, k, tol, punt, true)
                            : Integreer<true>(ctx, regels, o, k, tol, punt, true);
}

void VlammendeOpeningen(std::span<const TOpening> ops, std::vector<int>& lijst) {
    lijst.clear();
    for (int i = 1; i < int(ops.size()); ++i)
        if (ops[i].flaming) lijst.push_back(i);
}

StralingsSomUitkomst StralingsSom(StralingsContext& ctx, const StralingsRegels& regels, std::span<const TOpening> ops,
                                  const TVectorj& P0, int sc, int opi, bool achter, double tol) {
    // The model's facades may have changed since the last sum: their boxes are made again, and not kept after.
    std::vector<int> vlammend;
    VlammendeOpeningen(ops, vlammend);
    ctx.gevelDozenGeldig = false;
    StralingsSomUitkomst uit = StralingsSom(ctx, regels, ops, vlammend, P0, sc, opi, achter, tol);
    ctx.gevelDozenGeldig = false;
    return uit;
}

StralingsSomUitkomst StralingsSom(StralingsContext& ctx, const StralingsRegels& regels, std::span<const TOpening> ops,
                                  std::span<const int> vlammend, const TVectorj& P0, int sc, int opi, bool achter,
                                  double tol) {
    const Tmodel& model = ModelVan(ctx);
    const std::vector<Tgevel>& gevels = model.gevels;
    const std::vector<Tbrandscenario>& scenarios = model.scenarios;
    StralingsSomUitkomst uit;
    ctx.gestopt = false;
    const bool vanaf2020 = regels.vanaf2020;
    const bool transmissieregels = regels.transmissieregels;

    int alleenOpening = -1;
    int alleenVlak = -1;
    double terug = 0.0;
    if (sc >= 1 && sc < int(scenarios.size())) {
        LeesBeperking(scenarios[sc].commentaar, alleenOpening, alleenVlak);
        terug = scenarios[sc].terug;
    }
    const int nro = int(ops.size()) - 1;
    const bool opiGeldig = opi >= 1 && opi <= nro;
    const int gobs = opiGeldig ? ops[opi].g_index : -1;
    const TVectorj scenarioNormaal = opiGeldig ? ops[opi].normaal : TVectorj{};

    // The facades of the model; whether the point lies in the plane of one is found when it is first needed.
    // Only the entries a sum set are reset, and the hiding list's entries beyond nrgevelstraling are never read.
    const int nrg = std::clamp(model.nrgevels, 0, int(gevels.size()) - 1);
    const auto nrgevels = static_cast<std::size_t>(nrg + 1);
    if (ctx.gevelstraling.size() != nrgevels) ctx.gevelstraling.assign(nrgevels, 0);
    ctx.nrgevelstraling = 0;
    if (ctx.inGevelvlak.size() != nrgevels) {
        ctx.inGevelvlak.assign(nrgevels, -1);
    } else {
        for (const int g : ctx.inGevelvlakGezet)
            ctx.inGevelvlak[g] = -1;
    }
    ctx.inGevelvlakGezet.clear();
    ctx.kandidaten.resize(nrg + 1);
    ctx.kandidaatdozen.resize(nrg + 1);
    ctx.nrkandidaten = 0;

    for (const int i : vlammend) {
        if (i < 1 || i > nro) continue;
        const TOpening& o = ops[i];
        if (!o.flaming) continue;
        if (ctx.voortgangsstap) ctx.voortgangsstap();
        ctx.vlakcursor = 1;
        ctx.actual = i;
        const int gi = o.g_index;
        ctx.waarneempunt = WaarneempuntVoor(gevels, P0, o, vanaf2020, terug, scenarioNormaal);
        const bool balkon = o.balkon > 1e-12;
        const bool overstek = o.overstek > 1e-12;
        const int nr = std::min(o.nrvlamvlak, 100);
        bool kandidatenBekend = false;
        for (int k = 0; k <= nr; ++k) {
            ctx.vpunt = k;
            if (ctx.draad != nullptr && ctx.draad->Terminated()) {
                ctx.gestopt = true;
                return {0.0, false, "", true};
            }
            if ((k != alleenVlak && alleenVlak > -1) || (i != alleenOpening && alleenOpening > -1)) continue;
            if (balkon && k >= 2 && k <= 4) continue;
            if (overstek && (k == 2 || k == 3 || (k == 4 && vanaf2020))) continue;
            const TVlamvlak& facet = o.Vlamvlakken[k];
            bool geraakt = false;
            if (!RayHitsVlamvlak(ctx.waarneempunt, ctx.waarneemnormaal, facet, k, balkon, overstek, geraakt)) continue;
            if (!kandidatenBekend) {
                ZoekKandidaten(ctx, P0, o, gi, gobs, achter);
                kandidatenBekend = true;
            }
            if (!ZoekGevelstraling(ctx, P0, facet)) continue;

            ctx.stralingsfactor = 1.0;
            if (vanaf2020) {
                if (AngleBetween2Pi(ctx.waarneemnormaal, TVectorj{0.0, 1.0, 0.0}) <= 0.17453292519943295)
                    ctx.stralingsfactor = 0.75;
                if (o.Vref < 60.0) ctx.stralingsfactor = 1.0;
            }
            if (transmissieregels) {
                ctx.transmissieafstand = DistancePlan(ctx.waarneempunt, o.MO);
                ctx.transmissie = std::min(1.08 * std::pow(ctx.transmissieafstand, -0.09), 1.0);
            } else {
                ctx.transmissie = 1.0;
            }

            uit.zoekwaarde += 0.001 * IntegrateRadiation(ctx, regels, o, k, tol, ctx.waarneempunt);
            if (ctx.gestopt) return {0.0, false, "", true};
        }
        if (CheckObservationPointInFlame(ctx.waarneempunt, i)) {
            uit.vlamwaarneempunt = true;
            uit.scenariomelding = "Observatiepunt ligt in een vlam !";
        }
    }
    return uit;
}

} // namespace qv
