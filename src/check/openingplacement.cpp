// Opening placement: overlap tests of openings, openings within their wall section, and the opening rules of the
// edition and the kind of compartment, reported to the error list and the error table.
#include "check/openingplacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "check/openingoverlap.h"
#include "forms/foutfrm.h"
#include "model/brandomvang.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

bool BestaandeOpening(int i) {
    return GeldigeIndex(i, nropeningen, openingen);
}

// The facade index as recorded with a message: 0 (no facade) for an index outside the table.
int GevelIndexOfNul(int i) {
    return i >= 0 && i < static_cast<int>(gevels.size()) ? i : 0;
}

// The facade record of an index: element 0 (the empty record; a roof opening's facade) for 0 or an index outside
// the table.
const Tgevel& GevelOfLeeg(int i) {
    static const Tgevel leeg;
    const int g = GevelIndexOfNul(i);
    return g < static_cast<int>(gevels.size()) ? gevels[g] : leeg;
}

// Sets the flag; while the error list has room, appends the line and records it once in the error table.
void MeldOpeningplacement(bool& flag, const std::string& tekst, int opening, int gevel, int brandruimte) {
    flag = true;
    MeldTekstOnce(tekst, modelchecklimiet, 0, opening, gevel, brandruimte);
}

// Open intervals [a0, a1] and [b0, b1] overlap: each starts more than 1e-12 before the other ends.
bool IntervallenOverlappen(double a0, double a1, double b0, double b1) {
    return a0 + 1e-12 < b1 && b0 + 1e-12 < a1;
}

// Some corner of roof opening a's outline lies inside roof opening b's outline.
bool HoekInDakopening(const TOpening& a, const TOpening& b) {
    const int last = std::min(a.AantalGevels, static_cast<int>(a.posarr.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (PointInPolygon(1, b.AantalGevels, a.posarr[i], b.posarr)) return true;
    return false;
}

// Wall opening b lies inside a, with 1e-12 of play.
bool LigtBinnen(const TOpening& b, const TOpening& a) {
    return b.rechts > a.rechts - 1e-12 && b.rechts + b.breed < a.rechts + a.breed + 1e-12 &&
           b.topnivo < a.topnivo + 1e-12 && b.rnivo > a.rnivo - 1e-12;
}

// The line through p along the facade normal crosses the wall quadrilateral cuta, cutb, cutc, cutd.
bool HoekInWand(const TWand& wand, const TVectorj& normaal, const TVectorj& p) {
    return SegmentCrossesTriangle(wand.cuta, wand.cutb, wand.cutc, normaal, p) ||
           SegmentCrossesTriangle(wand.cuta, wand.cutc, wand.cutd, normaal, p);
}

// Number of the opening's four corners that lie in the wall section.
int HoekenInWand(const TOpening& o, const TWand& wand, const TVectorj& normaal) {
    return int{HoekInWand(wand, normaal, o.rLB)} + int{HoekInWand(wand, normaal, o.rLO)} +
           int{HoekInWand(wand, normaal, o.rRB)} + int{HoekInWand(wand, normaal, o.rRO)};
}

// Calls fn(wall) for every ring position of the compartment whose facade is gevel.
template <typename Fn> void VoorPositiesVanGevel(const Tbrandruimte& b, int gevel, Fn fn) {
    const int n =
        std::min({b.nrblokgevels, static_cast<int>(b.blokgevels.size()) - 1, static_cast<int>(b.wanden.size()) - 1});
    for (int p = 1; p <= n; ++p)
        if (b.blokgevels[p] == gevel) fn(b.wanden[p]);
}

// Tests 1 to 5: balconies on tilted facades, dormers, and the NEN 6060 opening heights.
void CheckAlgemeen(const TOpening& o, int oi, const Tgevel& f, int fi, const Tbrandruimte& b, int bi, bool nen6060) {
    if ((o.balkon > 1e-12 || o.overstek > 1e-12) && f.alfa > 1e-12)
        MeldOpeningplacement(
            ernstfout, "Opening " + o.name + " : balkon/overstek is bij een achteroverhellende gevel niet toegestaan",
            oi, fi, 0);
    if (o.dakkapel && f.alfa < 1e-12)
        MeldOpeningplacement(ernstfout, "Dakkapel van opening " + o.name + " mag alleen in een hellende gevel", oi, fi,
                             0);
    if (!nen6060) return;
    // The differences are taken as |hoogte / X - 1| * X, which is false for a height X of 0 or less.
    const bool nietBrandwerend = o.hoogte > 0.001 && o.hoogte - o.brandwerend > 0.01;
    if (std::abs(o.hoogte / f.hoogte - 1.0) * f.hoogte > 0.01 && nietBrandwerend)
        MeldOpeningplacement(ernstwaarschuwing,
                             "NEN6060 brandruimte: hoogte van opening " + o.name +
                                 " moet gelijk zijn aan de hoogte van de gevel " + f.name +
                                 " Pas evt. brandwerendheid gevelopening aan!",
                             oi, fi, bi);
    if (std::abs(o.hoogte / b.bH - 1.0) * b.bH > 0.01 && nietBrandwerend)
        MeldOpeningplacement(ernstwaarschuwing,
                             "NEN6060 brandruimte: hoogte van opening " + o.name +
                                 " moet gelijk zijn aan de hoogte van de brandruimte " + b.naam +
                                 " Pas evt. brandwerendheid gevelopening aan!",
                             oi, fi, bi);
    if (o.hoogte > 15)
        MeldOpeningplacement(ernstwaarschuwing,
                             "NEN6060 brandruimte: hoogte van opening " + o.name + " mag niet groter zijn dan 15 m", oi,
                             fi, bi);
}

// Tests 6 to 9: a wall opening of an "industrie" compartment spans its facade and half or all of its height.
void CheckIndustrie(const TOpening& o, int oi, const Tgevel& f, int fi, const Tbrandruimte& b, int bi, double H) {
    const std::string& versie = rekenopties.versie;
    if (std::abs(Distance(f.cutb, f.cuta) - o.breed) > 0.01 && o.hoogte - o.brandwerend > 0.01)
        MeldOpeningplacement(
            ernstwaarschuwing,
            "Opening " + o.name + ": breedte moet gelijk zijn aan de gevelbreedte voor industriefuncties", oi, fi, 0);
    if (BevatTekst(versie, "6068")) {
        if (std::abs(o.hoogte / H - 0.5) * H > 0.01 && o.hoogte > 0.001 && o.hoogte - o.brandwerend > 0.01)
            MeldOpeningplacement(ernstwaarschuwing,
                                 "Industriefunctie: effectieve hoogte van opening " + o.name +
                                     " moet gelijk zijn aan de halve hoogte van de brandruimte " + b.naam,
                                 oi, 0, bi);
    } else if (std::abs(o.hoogte / H - 1.0) * H > 0.01 && o.hoogte > 0.001) {
        MeldOpeningplacement(ernstwaarschuwing,
                             "Industriefunctie " + versie + " : effectieve hoogte van opening " + o.name +
                                 " moet gelijk zijn aan de hoogte van de brandruimte " + b.naam,
                             oi, 0, bi);
    }
    if (o.omhoog > 1e-12)
        MeldOpeningplacement(ernstwaarschuwing,
                             "Industriefunctie: " + aanhaling + "omhoog" + aanhaling + " van opening " + o.name +
                                 " moet gelijk zijn aan 0 !",
                             oi, 0, 0);
    if (std::abs(f.hoogte / H - 1.0) > 0.01)
        MeldOpeningplacement(ernstwaarschuwing,
                             "Industriefunctie: hoogte van gevel " + f.name +
                                 " moet gelijk zijn aan de hoogte van de brandruimte " + b.naam,
                             0, fi, bi);
}

// Tests 10 and 11: window height of other compartments (and of roof openings of "industrie" ones).
// gevelnamen answers ZoekGevel.
void CheckRaamhoogte(const TOpening& o, int oi, bool nen6060, const GevelNaamIndex& gevelnamen) {
    if (!nen6060) {
        const Tgevel& g = GevelOfLeeg(gevelnamen.Zoek(o.g_name));
        if (std::cos(g.alfa) * o.hoogte > maxraamhoogte && !o.dakopening)
            MeldOpeningplacement(
                ernstwaarschuwing,
                "Opening " + o.name + " raamhoogte groter dan " + os::FloatToStr(maxraamhoogte) + "  m", oi, 0, 0);
    } else if (o.hoogte > 15) {
        MeldOpeningplacement(ernstwaarschuwing,
                             "NEN 6060 Industriefunctie opening " + o.name + " mag niet groter zijn dan 15 m!", oi, 0,
                             0);
    }
}

// Tests 12 to 14: the top of a wall opening against the ceiling, and the least balcony and overhang depths.
void CheckPlafond(const TOpening& o, int oi, const Tbrandruimte& b, int bi) {
    const double vrij = b.nivo + b.bH - o.topnivo;
    if (vrij < -0.001)
        MeldOpeningplacement(ernstfout, "Opening " + o.name + " steekt boven " + b.naam + "  uit", oi, 0, bi);
    if (vrij >= o.balkon && o.balkon > 1e-12 && o.balkon < 0.2)
        MeldOpeningplacement(
            ernstfout, "Opening " + o.name + " diepte balkon te klein. ( <  " + os::FormatFloat("0.0", 0.2) + " m )",
            oi, 0, 0);
    if (vrij >= o.overstek && o.overstek > 1e-12 && o.overstek < 0.1)
        MeldOpeningplacement(
            ernstfout, "Opening " + o.name + " diepte overstek te klein. ( <  " + os::FormatFloat("0.0", 0.1) + " m )",
            oi, 0, 0);
}

// Two roof openings overlap: they belong to one roof-opening room, or a corner of one lies inside the other.
bool DakopeningenOverlappen(const TOpening& a, const TOpening& b) {
    return a.DakopeningB_index == b.DakopeningB_index || HoekInDakopening(a, b) || HoekInDakopening(b, a);
}

// A roof opening as the pair search sees it: the extent along X of its corners, which bounds the outline too.
struct DakopeningXOverlap {
    double van = 0.0;
    double tot = 0.0;
    int opening = 0;
};

// Calls fn(i, j) once for every pair of roof openings (in no particular order) that OpeningenOverlappen finds
// overlapping: the pairs of one roof-opening room, and the pairs with a corner of one inside the other's outline.
// The point-in-outline test casts a ray that is nearly parallel to Z, so a corner whose X lies outside the X extent
// of an outline by more than a small margin (relative to the size of the coordinates) is never inside it: a sweep
// along X tests only the pairs whose extents meet. Openings with a coordinate that is not finite are tested against
// every other roof opening.
template <class Fn> void VoorOverlappendeDakparen(int n, Fn fn) {
    std::vector<int> dak;
    for (int i = 1; i <= n; ++i)
        if (openingen[i].dakopening) dak.push_back(i);
    if (dak.size() < 2) return;

    // The pairs of one roof-opening room, whatever their outlines.
    std::vector<int> perRuimte = dak;
    std::sort(perRuimte.begin(), perRuimte.end(), [](int a, int b) {
        const int ra = openingen[a].DakopeningB_index;
        const int rb = openingen[b].DakopeningB_index;
        return ra != rb ? ra < rb : a < b;
    });
    for (size_t p = 0; p < perRuimte.size();) {
        size_t q = p + 1;
        while (q < perRuimte.size() &&
               openingen[perRuimte[q]].DakopeningB_index == openingen[perRuimte[p]].DakopeningB_index)
            ++q;
        for (size_t a = p; a < q; ++a)
            for (size_t b = a + 1; b < q; ++b)
                fn(perRuimte[a], perRuimte[b]);
        p = q;
    }

    // The others by their outlines.
    auto geometrie = [](int i, int j) {
        const TOpening& a = openingen[i];
        const TOpening& b = openingen[j];
        return a.DakopeningB_index != b.DakopeningB_index && DakopeningenOverlappen(a, b);
    };
    std::vector<DakopeningXOverlap> spans;
    std::vector<int> wild;
    double grootste = 0.0;
    for (const int i : dak) {
        const TOpening& o = openingen[i];
        // The corners HoekInDakopening takes; an outline that PointInPolygon accepts has the same points.
        const int last = std::min(o.AantalGevels, static_cast<int>(o.posarr.size()) - 1);
        if (last < 1) continue; // no corner and no outline: it overlaps only within its room
        DakopeningXOverlap s{o.posarr[1].X, o.posarr[1].X, i};
        bool eindig = true;
        for (int k = 1; k <= last; ++k) {
            const TVectorj& p = o.posarr[k];
            if (!std::isfinite(p.X) || !std::isfinite(p.Z)) eindig = false;
            s.van = std::min(s.van, p.X);
            s.tot = std::max(s.tot, p.X);
            grootste = std::max({grootste, std::abs(p.X), std::abs(p.Z)});
        }
        if (eindig)
            spans.push_back(s);
        else
            wild.push_back(i);
    }
    // Far above what the ray's slope (1e-9) and the rounding of the crossing can shift a crossing by.
    const double marge = 1e-8 * (grootste + 1.0);
    std::sort(spans.begin(), spans.end(), [](const DakopeningXOverlap& a, const DakopeningXOverlap& b) {
        return a.van != b.van ? a.van < b.van : a.opening < b.opening;
    });
    for (size_t p = 0; p < spans.size(); ++p)
        for (size_t q = p + 1; q < spans.size() && spans[q].van <= spans[p].tot + marge; ++q)
            if (geometrie(spans[p].opening, spans[q].opening)) fn(spans[p].opening, spans[q].opening);
    std::vector<char> isWild(static_cast<size_t>(n) + 1, 0);
    for (const int w : wild)
        isWild[w] = 1;
    for (const int w : wild) {
        for (const int j : dak) {
            // A pair of two such openings is taken once, from the earlier of them.
            if (j == w || (isWild[j] && j < w)) continue;
            if (geometrie(w, j)) fn(w, j);
        }
    }
}

// Calls wand(a, b) for every overlapping pair of wall openings (WandopeningSpan, see OpeningenPerGevel) and dak(i, j)
// for every overlapping pair of roof openings; each pair once, in no particular order.
template <class Wand, class Dak>
void VoorAlleOverlappendeParen(const OpeningenPerGevel& perGevelIndex, int n, Wand wand, Dak dak) {
    perGevelIndex.VoorOverlappendeParen(wand);
    VoorOverlappendeDakparen(n, dak);
}

// An overlapping pair of wall openings counts as overlapping unless one is semi-open and the other lies inside it.
bool WandpaarMelden(const WandopeningSpan& a, const WandopeningSpan& b) {
    if (a.semi == b.semi) return true;
    return a.semi ? !WandspanLigtBinnen(b, a) : !WandspanLigtBinnen(a, b);
}

// The walk over every overlapping pair of openings of the model: per opening the reported pairs in which it is the
// first, and the counts of reported and of overlapping pairs.
struct OverlapLoop {
    std::vector<int> gemeldAlsEerste;
    uint64_t gemeld = 0;
    uint64_t overlappend = 0;
};

// The AchterSemi flags that OpeningenOverlappen leaves behind when called for every pair i < j in that order (each
// opening's last partner of that walk, the highest later one, else the highest earlier one, alone decides it), and
// the walk's counts. Openings are grouped per facade and swept along it instead of walking every pair.
OverlapLoop ZetAchterSemiVlaggen(const OpeningenPerGevel& perGevel, int n) {
    for (int i = 1; i <= n; ++i)
        openingen[i].AchterSemi = false;
    OverlapLoop loop;
    std::vector<int> hogerPartner(static_cast<size_t>(n) + 1, 0);
    std::vector<int> lagerPartner(static_cast<size_t>(n) + 1, 0);
    loop.gemeldAlsEerste.assign(static_cast<size_t>(n) + 1, 0);
    VoorAlleOverlappendeParen(
        perGevel, n,
        [&](const WandopeningSpan& a, const WandopeningSpan& b) {
            const int i = std::min(a.opening, b.opening);
            const int j = std::max(a.opening, b.opening);
            ++loop.overlappend;
            hogerPartner[i] = std::max(hogerPartner[i], j);
            lagerPartner[j] = std::max(lagerPartner[j], i);
            if (WandpaarMelden(a, b)) {
                ++loop.gemeldAlsEerste[i];
                ++loop.gemeld;
            }
        },
        [&](int a, int b) {
            ++loop.overlappend;
            ++loop.gemeldAlsEerste[std::min(a, b)];
            ++loop.gemeld;
        });
    for (int k = 1; k <= n; ++k) {
        const int p = hogerPartner[k] > 0 ? hogerPartner[k] : lagerPartner[k];
        if (p == 0) continue;
        const TOpening& ok = openingen[k];
        const TOpening& op = openingen[p];
        openingen[k].AchterSemi = !ok.semiopening && op.semiopening && LigtBinnen(ok, op);
    }
    return loop;
}

} // namespace

void ZetAchterSemi() {
    const int n = LaatsteIndex(nropeningen, openingen);
    if (n < 1) return;
    ZetAchterSemiVlaggen(OpeningenPerGevel{}, n);
}

namespace {

// Every overlapping pair of openings of the model, reported in the order of a walk over all pairs i < j, with the
// AchterSemi flags that OpeningenOverlappen leaves behind when called for those pairs in that order; only the pairs
// that the error list can still take are collected and put in order, and only their messages are made.
void CheckOverlappendeOpeningen() {
    const int n = LaatsteIndex(nropeningen, openingen);
    if (n < 1) return;
    const OpeningenPerGevel perGevel;

    // Pass 1: the flags, and per opening the reported pairs in which it is the first.
    const OverlapLoop loop = ZetAchterSemiVlaggen(perGevel, n);
    const std::vector<int>& gemeldAlsEerste = loop.gemeldAlsEerste;
    const uint64_t overlappend = loop.overlappend;
    if (loop.gemeld == 0) return;
    ernstfout = true;

    // Pass 2: the first pairs of the walk, as many as the error list can still take.
    const int ruimte = modelchecklimiet - FoutLijstAantal();
    if (ruimte <= 0) return;
    int grens = n; // pairs whose first opening is at most grens hold the first `ruimte` of the walk
    int64_t opgeteld = 0;
    for (int i = 1; i <= n; ++i) {
        opgeteld += gemeldAlsEerste[i];
        if (opgeteld >= ruimte) {
            grens = i;
            break;
        }
    }
    std::vector<std::pair<int, int>> paren;
    paren.reserve(static_cast<size_t>(std::min<int64_t>(opgeteld, static_cast<int64_t>(ruimte) + n)));
    // When the list takes the pairs of only a few first openings, testing those against the openings of their facade
    // (or against every roof opening) is cheaper than a second sweep, whose work is at least the overlapping pairs.
    std::vector<int> dak;
    for (int i = 1; i <= n; ++i)
        if (openingen[i].dakopening) dak.push_back(i);
    uint64_t losTesten = 0;
    for (int i = 1; i <= grens; ++i) {
        if (openingen[i].dakopening)
            losTesten += dak.size();
        else if (const int g = perGevel.GroepVanOpening(i); g >= 0)
            losTesten += perGevel.Groep(g).size();
    }
    if (losTesten <= overlappend) {
        for (int i = 1; i <= grens; ++i) {
            if (openingen[i].dakopening) {
                for (const int j : dak)
                    if (j > i && DakopeningenOverlappen(openingen[i], openingen[j])) paren.emplace_back(i, j);
            } else if (const WandopeningSpan* a = perGevel.SpanVan(i)) {
                for (const WandopeningSpan& b : perGevel.Groep(perGevel.GroepVanOpening(i)))
                    if (b.opening > i && WandspansOverlappen(*a, b) && WandpaarMelden(*a, b))
                        paren.emplace_back(i, b.opening);
            }
        }
    } else {
        VoorAlleOverlappendeParen(
            perGevel, n,
            [&](const WandopeningSpan& a, const WandopeningSpan& b) {
                const int i = std::min(a.opening, b.opening);
                if (i <= grens && WandpaarMelden(a, b)) paren.emplace_back(i, std::max(a.opening, b.opening));
            },
            [&](int a, int b) {
                if (std::min(a, b) <= grens) paren.emplace_back(std::min(a, b), std::max(a, b));
            });
    }
    std::sort(paren.begin(), paren.end());
    if (static_cast<int64_t>(paren.size()) > ruimte) paren.resize(static_cast<size_t>(ruimte));
    std::vector<std::string> teksten;
    teksten.reserve(paren.size());
    for (const auto& [i, j] : paren) {
        const TOpening& oi = openingen[i];
        const TOpening& oj = openingen[j];
        if (oi.semiopening && !oj.semiopening)
            teksten.push_back("Opening " + oj.name + " valt niet geheel binnen semi-opening " + oi.name + " (bu)");
        else if (oj.semiopening && !oi.semiopening)
            teksten.push_back("Opening " + oi.name + " valt niet geheel binnen semi-opening " + oj.name + " (bu)");
        else
            teksten.push_back("Opening " + oi.name + " en " + oj.name + " zijn overlappend  (bu)");
    }
    // The lines go to the list in one visit of the user-interface thread; those it took enter the error table.
    const int genomen = FoutLijstToevoegenReeks(teksten, modelchecklimiet);
    for (int k = 0; k < genomen; ++k)
        AddFoutRecord(teksten[static_cast<size_t>(k)], 0, 0, paren[static_cast<size_t>(k)].first,
                      paren[static_cast<size_t>(k)].second, 0, 0, 0, 0);
}

} // namespace

bool OpeningOverlaptRechthoek(const std::string& gevelnaam, const std::string& brandruimtenaam, double rechts,
                              double omhoog, double breed, double hoogte) {
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i) {
        const TOpening& o = openingen[i];
        if (!SameNameAz(o.g_name, gevelnaam) || !SameNameAz(o.b_name, brandruimtenaam)) continue;
        if (IntervallenOverlappen(rechts, rechts + breed, o.rechts, o.rechts + o.breed) &&
            IntervallenOverlappen(omhoog, omhoog + hoogte, o.omhoog, o.omhoog + o.hoogte))
            return true;
    }
    return false;
}

bool OpeningenOverlappen(int a, int b) {
    if (!BestaandeOpening(a) || !BestaandeOpening(b)) return false;
    TOpening& oa = openingen[a];
    TOpening& ob = openingen[b];
    const bool beideDak = oa.dakopening && ob.dakopening;
    if (!SameNameAz(oa.g_name, ob.g_name) && !beideDak) return false;
    if (beideDak) {
        if (oa.DakopeningB_index == ob.DakopeningB_index) return true;
        return HoekInDakopening(oa, ob) || HoekInDakopening(ob, oa);
    }
    if (oa.dakopening || ob.dakopening) return false;

    const bool overlap = IntervallenOverlappen(oa.rechts, oa.rechts + oa.breed, ob.rechts, ob.rechts + ob.breed) &&
                         IntervallenOverlappen(oa.rnivo, oa.topnivo, ob.rnivo, ob.topnivo);
    if (!overlap) return false;
    oa.AchterSemi = false;
    ob.AchterSemi = false;
    if (oa.semiopening == ob.semiopening) return true;
    if (oa.semiopening && LigtBinnen(ob, oa)) {
        ob.AchterSemi = true;
        return false;
    }
    if (ob.semiopening && LigtBinnen(oa, ob)) {
        oa.AchterSemi = true;
        return false;
    }
    return true;
}

bool OpeningInGevelvlak(int opening, int brandruimte) {
    if (!BestaandeOpening(opening) || !GeldigeBrandruimte(brandruimte)) return false;
    if (openingen[opening].dakopening) return true;
    return OpeningInGevelvlak(opening, brandruimte, GevelNaamIndex());
}

bool OpeningInGevelvlak(int opening, int brandruimte, const GevelNaamIndex& gevelnamen) {
    if (!BestaandeOpening(opening) || !GeldigeBrandruimte(brandruimte)) return false;
    const TOpening& o = openingen[opening];
    if (o.dakopening) return true;
    const int f = gevelnamen.Zoek(o.g_name);
    const TVectorj& normaal = GevelOfLeeg(f).normaal;
    bool binnen = true;
    VoorPositiesVanGevel(brandruimtes[brandruimte], f, [&](const TWand& wand) {
        if (HoekenInWand(o, wand, normaal) == 0) binnen = false;
    });
    return binnen;
}

bool OpeningBuitenGevelvlak(int opening, int brandruimte) {
    if (!BestaandeOpening(opening) || !GeldigeBrandruimte(brandruimte)) return false;
    const TOpening& o = openingen[opening];
    if (o.dakopening) return false;
    const int f = GevelNaamIndex().Zoek(o.g_name);
    const TVectorj& normaal = GevelOfLeeg(f).normaal;
    bool buiten = false;
    VoorPositiesVanGevel(brandruimtes[brandruimte], f, [&](const TWand& wand) {
        if (HoekenInWand(o, wand, normaal) != 4) buiten = true;
    });
    return buiten;
}

std::string OpeningBuitenGevelTekst(int opening, int brandruimte) {
    if (!BestaandeOpening(opening) || !GeldigeBrandruimte(brandruimte)) return {};
    const TOpening& o = openingen[opening];
    return "Opening " + o.name + " valt (gedeeltelijk) buiten gevel " +
           GevelOfLeeg(GevelNaamIndex().Zoek(o.g_name)).name + "van brandruimte " + brandruimtes[brandruimte].naam;
}

void MeldOpeningBuitenGevel(int opening, int brandruimte) {
    if (!BestaandeOpening(opening) || !GeldigeBrandruimte(brandruimte)) return;
    const int f = GevelNaamIndex().Zoek(openingen[opening].g_name);
    MeldOpeningplacement(ernstbuitennorm, OpeningBuitenGevelTekst(opening, brandruimte), opening, f, brandruimte);
}

void CheckOpeningenBinnenGevel(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    if (b.soort == soortMeerlaags) return;
    const int n = LaatsteIndex(nropeningen, openingen);
    std::optional<GevelNaamIndex> gevelnamen;
    for (int oi = 1; oi <= n; ++oi) {
        const TOpening& o = openingen[oi];
        if (o.dakopening || o.b_index != brandruimte) continue;
        if (!gevelnamen) gevelnamen.emplace();
        const int f = gevelnamen->Zoek(o.g_name);
        const Tgevel& gevel = GevelOfLeeg(f);
        bool buiten = false;
        VoorPositiesVanGevel(b, f, [&](const TWand& wand) {
            if (HoekenInWand(o, wand, gevel.normaal) != 4) buiten = true;
        });
        if (buiten) MeldOpeningBuitenGevel(oi, brandruimte);
    }
}

void CheckOpeningen(int brandruimte) {
    if (!GeldigeBrandruimte(brandruimte)) return;
    const Tbrandruimte& b = brandruimtes[brandruimte];
    const double H = b.bH + b.plafond;
    const bool nen6060 = BevatTekst(rekenopties.versie, "NEN6060");
    const int n = LaatsteIndex(nropeningen, openingen);
    // Whether the compartment's facade list names facade fi, found once per facade: -1 not yet looked at.
    std::vector<signed char> inBlok(std::max<size_t>(gevels.size(), 1), -1);
    std::optional<GevelNaamIndex> gevelnamen;
    for (int oi = 1; oi <= n; ++oi) {
        const TOpening& o = openingen[oi];
        if (!RuimteBrandtOpeningenVan(b.naam, o.b_name)) continue;
        // A roof opening has facade 0, the empty record, whose empty name every facade list contains.
        const int fi = GevelIndexOfNul(o.g_index);
        const Tgevel& f = GevelOfLeeg(fi);
        signed char& genoemd = inBlok[static_cast<size_t>(fi)];
        if (genoemd < 0) genoemd = FindNameAz(b.bloknaam, f.name) != std::string::npos ? 1 : 0;
        if (genoemd == 0) continue;

        CheckAlgemeen(o, oi, f, fi, b, brandruimte, nen6060);
        if (b.soort == "industrie" && !o.dakopening) {
            CheckIndustrie(o, oi, f, fi, b, brandruimte, H);
        } else {
            if (!gevelnamen) gevelnamen.emplace();
            CheckRaamhoogte(o, oi, nen6060, *gevelnamen);
        }
        if (!o.dakopening) CheckPlafond(o, oi, b, brandruimte);
    }
    CheckOverlappendeOpeningen();
}

} // namespace qv
