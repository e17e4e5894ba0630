// The compartment geometry builder: meeting of consecutive facades, wall directions, roof openings against the
// roof, inner corners at floor level, the checks on the ring, and the triangulation of the outline.
#include "check/roomgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "check/activefire.h"
#include "check/corners.h"
#include "check/openingplacement.h"
#include "check/queries.h"
#include "check/triangulate.h"
#include "forms/foutfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/intersect.h"
#include "model/links.h"
#include "model/modelservices.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr double pi = std::numbers::pi;

// The record written for a ring position without facade when the facade table is empty.
thread_local Tgevel geenGevel;

// The facade lists of the fire that a run builds its compartments for (BrandVoorRingbouw), or null.
thread_local const std::string* runbrandgevels = nullptr;
// Stands in runbrandgevels while a BouwZonderBrand lives: the builds check no ring for a fire.
const std::string geenbrandgevels;

// The facade lists of the fire a build checks its ring for: the run's fire while a run holds one, otherwise the fire
// chosen in the 3D view; null when there is none.
const std::string* BrandgevelsVoorBouw() {
    if (runbrandgevels == &geenbrandgevels) return nullptr;
    if (runbrandgevels != nullptr) return runbrandgevels;
    if (!gekozenbrand.empty() && gekozenbrand != "geblust") return &actievenamen;
    return nullptr;
}

// `woord` stands in the blank-separated list `lijst` as a word of its own (without making texts), a to z compared
// without case as names are.
bool WoordInLijst(const std::string& lijst, const std::string& woord) {
    if (woord.empty()) return false;
    for (std::size_t p = FindNameAz(lijst, woord); p != std::string::npos; p = FindNameAz(lijst, woord, p + 1)) {
        const std::size_t eind = p + woord.size();
        if ((p == 0 || lijst[p - 1] == ' ') && (eind == lijst.size() || lijst[eind] == ' ')) return true;
    }
    return false;
}

// What a quiet build reads of the facade at one ring position.
struct RingBronGeometrie {
    int gevel = 0;
    std::string naam;
    TVectorj a, b, c, d, normaal;
    double wanddikte = 0.0;
    double alfa = 0.0;
    double hoogte = 0.0;
    double omhoog = 0.0;
    double breed = 0.0;
};

// What a quiet build wrote at one ring position: on its facade and on its wall.
struct RingUitkomstGeometrie {
    double snijlinks = 0.0;
    double snijrechts = 0.0;
    TVectorj bnormaal;
    bool dubbel = false; // the build marks the facade as a connecting facade
    TWand wand;
};

// The last quiet build of one compartment on this thread: a build without reports and without roof openings in the
// model (whose step reads the openings), that succeeded. The same inputs give the same writes, which are set again
// instead of being computed; the checks of a build for a fire, which read the openings, run again after them.
struct VorigeGeometrie {
    bool geldig = false;
    int n = 0;
    std::string soort;
    std::string bloknaam;
    double nivo = 0.0;
    bool ernstfout = false;
    bool ernstbuitennorm = false;
    std::vector<RingBronGeometrie> bronnen;
    std::vector<RingUitkomstGeometrie> uitkomsten;
    double aftreklengte = 0.0;
    int nrpos = 0;
    std::vector<TVectorj> punten;
    std::vector<Tdrieindex> driehoeken;
    bool tesselok = true;
};

// One build of one compartment: the ring, the reporting mode and the failure mark.
class Bouwer {
public:
    Bouwer(int b, bool rapporteer, std::span<const int> dakopeningen)
        : bi_(b), B_(brandruimtes[b]), rapporteer_(rapporteer), n_(B_.nrblokgevels), dakopeningen_(dakopeningen),
          brandgevels_(BrandgevelsVoorBouw()) {}

    bool Bouw();
    // Bouw, or the writes of the last quiet build of the same inputs kept in vorige; a quiet build is kept there.
    bool BouwOfHerhaal(VorigeGeometrie& vorige);

private:
    int bi_;
    Tbrandruimte& B_;
    bool rapporteer_;
    int n_;
    std::span<const int> dakopeningen_; // the roof openings of the model, ascending
    const std::string* brandgevels_;    // the facade lists of the fire the ring is checked for; null: none
    bool mislukt_ = false;

    int Next(int i) const { return RingNext(i, n_); }
    int Prev(int i) const { return RingPrev(i, n_); }
    int Index(int i) const { return RingGevelIndex(B_, i); }
    Tgevel& Gevel(int i) { return gevels.empty() ? geenGevel : gevels[Index(i)]; }
    bool Draai(int i) const { return B_.wanden[i].draai; }

    // With rapporteer: list line (no limit), the record and the flag; otherwise the failure mark.
    void Meld(const std::string& tekst, bool& flag, int gevel, int gevel2) {
        if (!rapporteer_) mislukt_ = true;
        MeldAlleenRapport(tekst, flag, gevel, gevel2);
    }
    void MeldOnce(const std::string& tekst, bool& flag, int opening, int gevel) {
        if (!rapporteer_) {
            mislukt_ = true;
            return;
        }
        FoutLijstToevoegen(tekst, 0);
        AddFoutTextOnce(tekst, 0, opening, gevel, bi_);
        flag = true;
    }
    // Only with rapporteer, and nothing without it.
    void MeldAlleenRapport(const std::string& tekst, bool& flag, int gevel, int gevel2) {
        if (!rapporteer_) return;
        FoutLijstToevoegen(tekst, 0);
        AddFoutRecord(tekst, 0, 0, 0, 0, gevel, gevel2, bi_, 0);
        flag = true;
    }
    bool Stop() {
        B_.nrpos = 0;
        return false;
    }

    bool RandenOntmoeten(int i, const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                         double& t, double& u);
    bool OnderrandenSluiten();
    void BovenrandenSluiten();
    void DakopeningenTegenDak();
    void Binnenhoeken();
    void NormalenEnVerbindingsgevels();
    void WanddikteNaastVerbindingsgevels();
    bool UitgelijndeBurenEnOmgekeerdeGevels();
    void OpeningenBuitenRuimte();
    bool SamenvallendeHoekpunten();
    bool BrandStappen();
    bool Trianguleer();
    std::vector<RingBronGeometrie> Bronnen() const;
    bool ZelfdeBronnen(const std::vector<RingBronGeometrie>& bronnen) const;
};

// How the edge a1-a2 of one ring facade meets the edge b1-b2 of the next: t along the first, u along the second.
struct Ontmoeting {
    bool parallel = false;     // the edges never meet
    bool nivoverschil = false; // in line, without a common end
    double t = 0.0;
    double u = 0.0;
};

// Edges in line meet at the end they share; without one t and u stay as the line intersection left them.
Ontmoeting RandenPaar(const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2) {
    Ontmoeting m;
    bool collinear = false;
    IntersectLines2D(a1, a2, b1, b2, m.t, m.u, m.parallel, collinear);
    if (m.parallel || !collinear) return m;
    bool endA = false, endB = false;
    if (SegmentsShareEndpointPlan(a1, a2, b1, b2, endA, endB)) {
        m.t = endA ? 0.0 : 1.0;
        m.u = endB ? 1.0 : 0.0;
    } else {
        m.nivoverschil = true;
    }
    return m;
}

// The bottom edges meet at an end of at least one of them, within both (a T-junction counts).
bool RandenSluiten(const Ontmoeting& m) {
    const double t = m.t, u = m.u;
    const bool aanEinde =
        std::abs(u - 1) < 0.005 || std::abs(u) < 0.005 || std::abs(t - 1) < 0.005 || std::abs(t) < 0.005;
    return !m.parallel && aanEinde && u > -0.005 && u < 1.005 && t > -0.005 && t < 1.005;
}

// Where the edge a1-a2 of the facade at ring position i meets the edge b1-b2 of the next one: t along the first, u
// along the second. False when the edges are parallel. Edges in line meet at the end they share; without one the
// level difference is reported and t and u stay as the line intersection gave them.
bool Bouwer::RandenOntmoeten(int i, const TVectorj& a1, const TVectorj& a2, const TVectorj& b1, const TVectorj& b2,
                             double& t, double& u) {
    const Ontmoeting m = RandenPaar(a1, a2, b1, b2);
    if (m.parallel) return false;
    t = m.t;
    u = m.u;
    if (m.nivoverschil)
        Meld("Gevel " + Gevel(i).name + " sluit niet aan op gevel " + Gevel(Next(i)).name + " in brandruimte " +
                 B_.naam + " nivo verschil gevels?",
             ernstbuitennorm, Index(i), Index(Next(i)));
    return true;
}

// Step 3: the bottom edges of consecutive facades meet. False when two are parallel (stop).
bool Bouwer::OnderrandenSluiten() {
    for (int i = 1; i <= n_; ++i) {
        Tgevel& A = Gevel(i);
        Tgevel& Bg = Gevel(Next(i));
        Ontmoeting m;
        if (!RandenOntmoeten(i, A.a, A.b, Bg.a, Bg.b, m.t, m.u)) {
            Meld("Gevel " + A.name + " sluit niet aan op gevel " + Bg.name + " in blok van brandruimte " + B_.naam,
                 ernstbuitennorm, Index(i), Index(Next(i)));
            return false;
        }
        A.snijrechts = m.t;
        Bg.snijlinks = m.u;
        if (!RandenSluiten(m))
            Meld("Gevel " + A.name + " sluit niet aan op gevel " + Bg.name + " in brandruimte " + B_.naam,
                 ernstbuitennorm, Index(i), Index(Next(i)));
    }
    return true;
}

// Step 5: the top edges; they only refine the meeting parameters.
void Bouwer::BovenrandenSluiten() {
    for (int i = 1; i <= n_; ++i) {
        Tgevel& A = Gevel(i);
        Tgevel& Bg = Gevel(Next(i));
        double t = 0.0, u = 0.0;
        if (!RandenOntmoeten(i, A.c, A.d, Bg.c, Bg.d, t, u)) continue;
        A.snijrechts = t;
        Bg.snijlinks = u;
    }
}

// Step 8: roof openings that count for this compartment burn only when they lie wholly within its roof.
void Bouwer::DakopeningenTegenDak() {
    const int nOpen = LaatsteIndex(nropeningen, openingen);
    bool eenTelt = false;
    for (const int k : dakopeningen_) {
        if (k < 1 || k > nOpen) continue;
        eenTelt = openingen[k].dakopening && OpeningTeltMee(openingen[k], B_.naam);
        if (eenTelt) break;
    }
    if (!eenTelt) return;

    const double y = B_.nivo + B_.bH;
    for (int i = 1; i <= n_; ++i)
        SnijpuntGevelsMetMarge(Gevel(i), Gevel(Next(i)), true, y, 0.0, true, Draai(i), Draai(Next(i)), tesspunten[i]);
    nrdriehoeken = 0;
    tesselok = true;
    if (!ernstfout) {
        TesselleerVeilig(n_);
        if (nrdriehoeken != n_ - 2) {
            AddFoutRecord(
                "Brandruimte " + B_.naam +
                    " vormt een dakopening, maar geometrie is te complex. Probeer geometrie te vereenvoudigen",
                0, 0, 0, 0, 0, 0, bi_, 0);
            ernstbuitennorm = true;
        }
    }
    if (!tesselok) return;

    for (const int k : dakopeningen_) {
        if (k < 1 || k > nOpen) continue;
        TOpening& o = openingen[k];
        if (!o.dakopening) continue;
        o.brandend = OpeningTeltMee(o, B_.naam);
        if (!o.brandend || o.DakopeningB_index == bi_) continue;
        bool binnen = false, buiten = false;
        const int last = std::min(o.AantalGevels, static_cast<int>(o.posarr.size()) - 1);
        for (int p = 1; p <= last && !(binnen && buiten); ++p) {
            bool inDriehoek = false;
            for (int t = 1; t <= nrdriehoeken && !inDriehoek; ++t) {
                const Tdrieindex& d = driehoeken[t];
                inDriehoek = PointInTriangle2DStrict(tesspunten[d.p1], tesspunten[d.p2], tesspunten[d.p3], o.posarr[p]);
            }
            (inDriehoek ? binnen : buiten) = true;
        }
        if (buiten) o.brandend = false;
        if (binnen && buiten)
            MeldAlleenRapport("Dakopening " + o.name + "valt gedeeltelijk buiten dakoppervlakte van brandruimte " +
                                  aanhaling + B_.naam + aanhaling,
                              ernstbuitennorm, Index(n_), Index(1));
    }
}

// Step 9: the inner corners at floor level, and how far each lies from the corner of the facade planes.
void Bouwer::Binnenhoeken() {
    for (int i = 1; i <= n_; ++i) {
        const Tgevel& A = Gevel(i);
        const Tgevel& Bg = Gevel(Next(i));
        TVectorj P0;
        SnijpuntGevelsMetMarge(A, Bg, false, B_.nivo, 0.0, false, Draai(i), Draai(Next(i)), P0);
        SnijpuntGevelsMetMarge(A, Bg, true, B_.nivo, 0.0, true, Draai(i), Draai(Next(i)), tesspunten[i]);
        const double w = std::max(A.wanddikte, Bg.wanddikte);
        if (Distance(tesspunten[i], P0) >= 10 * w + 0.25) {
            Meld("Problemen met wanddikte " + A.name + " en gevel " + Bg.name + " in brandruimte " + B_.naam +
                     " Probeer gelijke wanddikte, wanddikte 0 of plaats extra tussengevel",
                 ernstbuitennorm, Index(i), Index(Next(i)));
            mislukt_ = true;
        }
    }
}

// Step 11: ring-facing normals, the nudge before a connecting facade and the length its edges take.
void Bouwer::NormalenEnVerbindingsgevels() {
    double som = 0.0;
    for (int i = 1; i <= n_; ++i) {
        Tgevel& g = Gevel(i);
        g.bnormaal = Draai(i) ? VecScale(g.normaal, -1.0) : g.normaal;
        if (!B_.wanden[Next(i)].dummygevel) continue;
        const TVectorj naarVorige = VecNormalize(VecSub(tesspunten[Prev(i)], tesspunten[i]));
        tesspunten[i] = VecAdd(tesspunten[i], VecScale(naarVorige, 0.001));
        som += Distance(tesspunten[Next(i)], tesspunten[i]);
        Gevel(Next(i)).dubbel = true;
    }
    B_.aftreklengte = som;
}

// Step 12: the facades next to a connecting facade must have no wall thickness.
void Bouwer::WanddikteNaastVerbindingsgevels() {
    for (int i = 1; i <= n_; ++i) {
        if (!B_.wanden[i].dummygevel) continue;
        const Tgevel& g = Gevel(i);
        const Tgevel& volgende = Gevel(Next(i));
        const Tgevel& vorige = Gevel(Prev(i));
        if (vorige.wanddikte > 1e-12 || volgende.wanddikte > 1e-12 || g.wanddikte > 1e-12)
            MeldAlleenRapport("Gevels die grenzen aan een (dubbel geselecteerde) verbindingsgevel voor een "
                              "wintertuin/patio" +
                                  g.name + " mogen geen wanddikte hebben: " + volgende.name + " " + vorige.name,
                              ernstfout, Index(i), Index(Next(i)));
    }
}

// Step 13: neighbours in line with different wall thicknesses, and reversed facades that carry openings.
// False when the build stops.
bool Bouwer::UitgelijndeBurenEnOmgekeerdeGevels() {
    // A ring linked clockwise seen from above builds every facade facing in, whichever way each runs: the build says
    // that of the ring alone, as a run does, and which facades run against the ring is judged once it is linked again.
    const bool rechtsom = RingRechtsom(B_);
    bool rechtsomGestopt = false;
    for (int i = 1; i <= n_; ++i) {
        const Tgevel& A = Gevel(i);
        const Tgevel& Bg = Gevel(Next(i));
        // Near-parallel normals in either turning sense: the angle lies near 0 or near 2 pi.
        const double hoek = AngleBetween2Pi(A.bnormaal, Bg.bnormaal);
        if (std::min(hoek, 2 * pi - hoek) < pi / 360 && std::abs(A.wanddikte - Bg.wanddikte) > 0.001)
            Meld("Problemen met wanddikte " + A.name + " en gevel " + Bg.name + " in brandruimte " + B_.naam +
                     " Probeer gelijke wanddikte, wanddikte 0 of plaats extra tussengevel",
                 ernstbuitennorm, Index(i), Index(Next(i)));
        int k = 0;
        if (!Draai(i) || !OpeningTussenNivos(A.name, k, B_.nivo, B_.topnivo)) continue;
        if (rechtsom) {
            rechtsomGestopt = true;
            break;
        }
        const std::string& opening = openingen[k].name;
        const std::string tekst =
            A.dubbel ? "Gevel " + A.name + " bevat openingen (bijv: " + opening +
                           " ) en is tweemaal gekoppeld aan brandruimte " + B_.naam +
                           ". Dit mag niet; selecteer de gevels opnieuw en koppel ze aan deze brandruimte "
                     : OmgekeerdeGevelTekst(A.name, opening, B_.naam);
        MeldOnce(tekst, ernstbuitennorm, k, Index(i));
        return false;
    }
    // A build that reports is one of a fire's compartments, which has no fire with such a ring; a quiet build stops
    // only where it stopped for a facade with an opening.
    if (rechtsom && (rapporteer_ || rechtsomGestopt)) {
        MeldOnce(RechtsomRingTekst(B_.naam), ernstbuitennorm, 0, 0);
        return false;
    }
    return true;
}

// Step 14: wall openings of the ring's facades that stick out past a neighbouring facade.
void Bouwer::OpeningenBuitenRuimte() {
    const int nOpen = LaatsteIndex(nropeningen, openingen);
    if (nOpen < 1) return;
    const std::string& namen = *brandgevels_;
    std::optional<GevelNaamIndex> gevelnamen;
    for (int k = 1; k <= nOpen; ++k) {
        TOpening& o = openingen[k];
        if (o.name.empty() || o.dakopening) continue;
        if (!WoordInLijst(namen, o.g_name) || !WoordInLijst(B_.bloknaam, o.g_name)) continue;
        for (int i = 1; i <= n_; ++i) {
            const Tgevel& g = Gevel(i);
            if (!SameNameAz(g.name, o.g_name)) continue;
            const Tgevel& J = Gevel(Next(i));
            const Tgevel& K = Gevel(Prev(i));
            const bool kVlak = std::abs(SinAngle(K.normaal, g.normaal)) <= 0.01;
            const bool jVlak = std::abs(SinAngle(g.normaal, J.normaal)) <= 0.01;
            const double u[4] = {kVlak ? 1.0 : IntersectSegmentGevel(o.rRB, o.rLB, K).X,
                                 jVlak ? 1.0 : IntersectSegmentGevel(o.rLB, o.rRB, J).X,
                                 kVlak ? 1.0 : IntersectSegmentGevel(o.rRO, o.rLO, K).X,
                                 jVlak ? 1.0 : IntersectSegmentGevel(o.rLO, o.rRO, J).X};
            const bool deelsBuiten =
                std::any_of(std::begin(u), std::end(u), [](double v) { return v > -0.999999999999 && v < -1e-12; });
            if (!gevelnamen) gevelnamen.emplace();
            o.brandend = OpeningInGevelvlak(k, bi_, *gevelnamen);
            if (!deelsBuiten || !o.brandend) continue;
            // An opening of this compartment reaching past its facade is listed with the one line of that fault.
            MeldOnce(o.b_index == bi_ ? OpeningBuitenGevelTekst(k, bi_)
                                      : "Opening " + o.name + " bevindt zich gedeeltelijk buiten de brandruimte bij " +
                                            g.name + " in van brandruimte " + B_.naam,
                     ernstbuitennorm, k, Index(i));
        }
    }
}

// Step 15: two corners of facades that stand once in the ring coincide. False when the build stops.
bool Bouwer::SamenvallendeHoekpunten() {
    for (int i = 1; i <= n_; ++i) {
        if (B_.wanden[i].dummygevel) continue;
        for (int j = i + 1; j <= n_; ++j) {
            if (B_.wanden[j].dummygevel || Distance(tesspunten[j], tesspunten[i]) >= 0.001) continue;
            MeldOnce("Brandruimte " + B_.naam + " bevat samenvallende hoekpunten van gevels " +
                         GetCharSeparatedField(B_.bloknaam, j, ' ') + " en " +
                         GetCharSeparatedField(B_.bloknaam, i, ' ') + " koppel gevels opnieuw/kies een ander BC ",
                     ernstbuitennorm, 0, 0);
            return false;
        }
    }
    return true;
}

// Steps 12 to 15, the checks of a build for a fire. False when the build stops.
bool Bouwer::BrandStappen() {
    WanddikteNaastVerbindingsgevels();
    if (!UitgelijndeBurenEnOmgekeerdeGevels()) return false;
    OpeningenBuitenRuimte();
    return SamenvallendeHoekpunten();
}

// Step 16: triangulates the outline unless a flag is set. False when the build ends here.
bool Bouwer::Trianguleer() {
    B_.nrpos = mislukt_ ? 0 : n_;
    nrdriehoeken = 0;
    if (B_.nrpos == 0) return false;
    tesselok = true;
    if (!ernstfout && !ernstbuitennorm) {
        const bool gelukt = TesselleerVeilig(B_.nrpos);
        if (gelukt && nrdriehoeken != B_.nrpos - 2) {
            AddFoutRecord("Geometrie van ruimte " + B_.naam + " is te complex. Probeer geometrie te vereenvoudigen", 0,
                          0, 0, 0, 0, 0, bi_, 0);
            ernstbuitennorm = true;
        }
        if (!gelukt || !tesselok) {
            if (rapporteer_) {
                ui::Application::Synchronize([] {
                    ui::ShowMessage("Blokvorm is te gecompliceerd..., berekening effectieve diepte gestaakt...");
                });
                ernstbuitennorm = true;
            } else {
                mislukt_ = true;
            }
            return Stop();
        }
    }
    return true;
}

bool Bouwer::Bouw() {
    // Step 1: ring size.
    B_.nrpos = 0;
    if (n_ < 3) {
        const int laatste = std::min(n_, static_cast<int>(B_.wanden.size()) - 1);
        for (int i = 1; i <= laatste; ++i)
            VergeetRingbouw(B_.wanden[i]);
        MeldOnce("Brandruimte " + B_.naam + "  bevat niet voldoende gevels ; koppel (extra) gevels aan in kolom " +
                     aanhaling + "gekoppelde gevels" + aanhaling,
                 ernstbuitennorm, 0, 0);
        return Stop();
    }
    // Step 2: preparation; the ring's stored facade indices and walls are made to cover every position, and the
    // walls forget what an earlier build decided, so that a build that stops leaves none of it behind.
    if (static_cast<int>(B_.blokgevels.size()) < n_ + 1) B_.blokgevels.resize(n_ + 1, 0);
    if (static_cast<int>(B_.wanden.size()) < n_ + 1) B_.wanden.resize(n_ + 1);
    for (int i = 1; i <= n_; ++i)
        VergeetRingbouw(B_.wanden[i]);
    tesspunten.assign(2 * n_ + 4, TVectorj{});
    for (int i = 1; i <= n_; ++i) {
        Gevel(i).snijlinks = -1111;
        Gevel(i).snijrechts = -1111;
    }

    if (!OnderrandenSluiten()) return Stop();
    // Step 4: wall records.
    for (int i = 1; i <= n_; ++i) {
        const Tgevel& g = Gevel(i);
        TWand& w = B_.wanden[i];
        w.breed = g.breed;
        w.snijlinks = g.snijlinks;
        w.snijrechts = g.snijrechts;
        w.draai = g.snijlinks > g.snijrechts;
        if (B_.soort == "patio") w.draai = !w.draai;
    }
    BovenrandenSluiten();
    // Step 6: the top edges must agree with the direction the bottom edges gave.
    for (int i = 1; i <= n_; ++i) {
        const Tgevel& g = Gevel(i);
        if ((g.snijlinks > g.snijrechts) != B_.wanden[i].draai)
            MeldAlleenRapport("Gevel " + g.name + " sluit niet goed op nadere gevels aan van brandruimte " + B_.naam,
                              ernstfout, Index(i), 0);
    }
    // Step 7: connecting facades.
    for (int i = 1; i <= n_; ++i)
        B_.wanden[i].dummygevel = IsDubbeleBlokgevel(Index(i), bi_);
    DakopeningenTegenDak();
    Binnenhoeken();
    // Step 10: closing point, and the early stop of a reporting build once the model is outside the standard.
    tesspunten[n_ + 1] = tesspunten[1];
    if (rapporteer_ && ernstbuitennorm) return Stop();
    NormalenEnVerbindingsgevels();

    if (brandgevels_ != nullptr && !BrandStappen()) return Stop();

    if (!Trianguleer()) return false;
    // Step 17: validation of the triangulation.
    if (TriangulatieVolgtOmtrek(n_)) return true;
    if (rapporteer_) {
        ernstfout = true;
        B_.nrpos = 0;
        MeldOnce("Geometrie van brandruimte " + B_.naam +
                     " te complex; probeer andere volgorde gekoppelde gevels of pas de geometrie aan ",
                 ernstfout, 0, 0);
    }
    return false;
}

std::vector<RingBronGeometrie> Bouwer::Bronnen() const {
    std::vector<RingBronGeometrie> bronnen(static_cast<std::size_t>(std::max(n_, 0)) + 1);
    for (int i = 1; i <= n_; ++i) {
        const int gi = Index(i);
        const Tgevel& g = gevels[gi];
        RingBronGeometrie& r = bronnen[static_cast<std::size_t>(i)];
        r.gevel = gi;
        r.naam = g.name;
        r.a = g.a;
        r.b = g.b;
        r.c = g.c;
        r.d = g.d;
        r.normaal = g.normaal;
        r.wanddikte = g.wanddikte;
        r.alfa = g.alfa;
        r.hoogte = g.hoogte;
        r.omhoog = g.omhoog;
        r.breed = g.breed;
    }
    return bronnen;
}

// The ring's facades are those of bronnen (which has a record per position).
bool Bouwer::ZelfdeBronnen(const std::vector<RingBronGeometrie>& bronnen) const {
    if (static_cast<int>(bronnen.size()) != n_ + 1) return false;
    for (int i = 1; i <= n_; ++i) {
        const int gi = Index(i);
        const Tgevel& g = gevels[gi];
        const RingBronGeometrie& r = bronnen[static_cast<std::size_t>(i)];
        if (r.gevel != gi || r.naam != g.name || !BitGelijk(r.a, g.a) || !BitGelijk(r.b, g.b) || !BitGelijk(r.c, g.c) ||
            !BitGelijk(r.d, g.d) || !BitGelijk(r.normaal, g.normaal) || !BitGelijk(r.wanddikte, g.wanddikte) ||
            !BitGelijk(r.alfa, g.alfa) || !BitGelijk(r.hoogte, g.hoogte) || !BitGelijk(r.omhoog, g.omhoog) ||
            !BitGelijk(r.breed, g.breed))
            return false;
    }
    return true;
}

bool Bouwer::BouwOfHerhaal(VorigeGeometrie& vorige) {
    // Only a build that reads nothing but the ring's facades, the compartment and the two flags can be kept (the
    // checks for a fire read more, and run again after the kept writes).
    const bool stil = !rapporteer_ && !gevels.empty() && dakopeningen_.empty() && n_ >= 3;
    if (!stil) return Bouw();
    if (vorige.geldig && vorige.n == n_ && vorige.ernstfout == ernstfout && vorige.ernstbuitennorm == ernstbuitennorm &&
        BitGelijk(vorige.nivo, B_.nivo) && vorige.soort == B_.soort && vorige.bloknaam == B_.bloknaam &&
        ZelfdeBronnen(vorige.bronnen)) {
        if (static_cast<int>(B_.blokgevels.size()) < n_ + 1) B_.blokgevels.resize(n_ + 1, 0);
        if (static_cast<int>(B_.wanden.size()) < n_ + 1) B_.wanden.resize(n_ + 1);
        for (int i = 1; i <= n_; ++i) {
            const RingUitkomstGeometrie& u = vorige.uitkomsten[static_cast<std::size_t>(i)];
            Tgevel& g = Gevel(i);
            g.snijlinks = u.snijlinks;
            g.snijrechts = u.snijrechts;
            g.bnormaal = u.bnormaal;
            if (u.dubbel) g.dubbel = true;
            TWand& w = B_.wanden[i];
            w.breed = u.wand.breed;
            w.snijlinks = u.wand.snijlinks;
            w.snijrechts = u.wand.snijrechts;
            w.draai = u.wand.draai;
            w.dummygevel = u.wand.dummygevel;
        }
        B_.aftreklengte = vorige.aftreklengte;
        B_.nrpos = vorige.nrpos;
        tesspunten = vorige.punten;
        const int m = static_cast<int>(vorige.driehoeken.size());
        // The triangle list grows as the triangulation grows it.
        while (m > static_cast<int>(driehoeken.size()))
            driehoeken.resize(driehoeken.size() + 100);
        for (int t = 1; t < m; ++t)
            driehoeken[static_cast<std::size_t>(t)] = vorige.driehoeken[static_cast<std::size_t>(t)];
        nrdriehoeken = m - 1;
        tesselok = vorige.tesselok;
        // The checks for a fire as the build runs them before its triangulation: a finding leaves no outline.
        if (brandgevels_ != nullptr && (!BrandStappen() || mislukt_)) {
            nrdriehoeken = 0;
            return Stop();
        }
        return true;
    }

    vorige.geldig = false;
    std::vector<RingBronGeometrie> bronnen = Bronnen();
    const bool fout = ernstfout;
    const bool buitennorm = ernstbuitennorm;
    const int records = nrfouten;
    const bool gelukt = Bouw();
    // A build that reported (a record or a flag; without reporting mode no list line goes without one) is not kept.
    if (!gelukt || mislukt_ || fout != ernstfout || buitennorm != ernstbuitennorm || records != nrfouten) return gelukt;

    vorige.n = n_;
    vorige.ernstfout = fout;
    vorige.ernstbuitennorm = buitennorm;
    vorige.nivo = B_.nivo;
    vorige.soort = B_.soort;
    vorige.bloknaam = B_.bloknaam;
    vorige.bronnen = std::move(bronnen);
    vorige.uitkomsten.assign(static_cast<std::size_t>(n_) + 1, RingUitkomstGeometrie{});
    for (int i = 1; i <= n_; ++i) {
        RingUitkomstGeometrie& u = vorige.uitkomsten[static_cast<std::size_t>(i)];
        const Tgevel& g = Gevel(i);
        u.snijlinks = g.snijlinks;
        u.snijrechts = g.snijrechts;
        u.bnormaal = g.bnormaal;
        u.dubbel = B_.wanden[i].dummygevel; // a full build marks the facade of every connecting wall
        u.wand = B_.wanden[i];
    }
    vorige.aftreklengte = B_.aftreklengte;
    vorige.nrpos = B_.nrpos;
    vorige.punten = tesspunten;
    // A build that made no triangle list (a flag skipped the triangulation before the list first grew) is not kept:
    // setting it again would grow the list.
    if (nrdriehoeken < 0 || nrdriehoeken >= static_cast<int>(driehoeken.size())) return gelukt;
    vorige.driehoeken.assign(driehoeken.begin(), driehoeken.begin() + nrdriehoeken + 1);
    vorige.tesselok = tesselok;
    vorige.geldig = true;
    return gelukt;
}

} // namespace

bool RingSluit(const Tbrandruimte& ruimte) {
    const int n = ruimte.nrblokgevels;
    if (n < 3) return false;
    for (int i = 1; i <= n; ++i) {
        const Tgevel& A = RingGevel(ruimte, i);
        const Tgevel& B = RingGevel(ruimte, RingNext(i, n));
        if (!RandenSluiten(RandenPaar(A.a, A.b, B.a, B.b))) return false;
    }
    return true;
}

bool RingSluit(int brandruimte) {
    const Tbrandruimte* r = BrandruimteBijIndex(brandruimte);
    return r != nullptr && RingSluit(*r);
}

bool RingGevelOmgekeerd(const Tbrandruimte& ruimte, int pos) {
    const int n = ruimte.nrblokgevels;
    if (n < 3 || pos < 1 || pos > n) return false;
    const Tgevel& V = RingGevel(ruimte, RingPrev(pos, n));
    const Tgevel& A = RingGevel(ruimte, pos);
    const Tgevel& N = RingGevel(ruimte, RingNext(pos, n));
    // As the build decides it: where the facade meets the one before against where it meets the one after.
    const bool draai = RandenPaar(V.a, V.b, A.a, A.b).u > RandenPaar(A.a, A.b, N.a, N.b).t;
    return ruimte.soort == "patio" ? !draai : draai;
}

bool RingRechtsom(const Tbrandruimte& ruimte) {
    if (ruimte.soort == "patio" || ruimte.soort == "vide" || ruimte.soort == soortMeerlaags) return false;
    if (!RingSluit(ruimte)) return false;
    // Twice the signed area of the outline through the points where the bottom edges meet, in the plan (x, -z).
    const int n = ruimte.nrblokgevels;
    double som = 0.0;
    double vx = 0.0, vy = 0.0;
    for (int i = 0; i <= n; ++i) {
        const int p = i == 0 ? n : i;
        const Tgevel& A = RingGevel(ruimte, p);
        const Tgevel& N = RingGevel(ruimte, RingNext(p, n));
        const double t = RandenPaar(A.a, A.b, N.a, N.b).t;
        const double x = A.a.X + t * (A.b.X - A.a.X);
        const double y = -(A.a.Z + t * (A.b.Z - A.a.Z));
        if (i > 0) som += vx * y - x * vy;
        vx = x;
        vy = y;
    }
    return som < -1e-9;
}

std::string RechtsomRingTekst(const std::string& ruimte) {
    return "Gevels van brandruimte " + ruimte +
           " zijn (van boven gezien) met de klok mee gekoppeld; koppel de gevels opnieuw (tegen de klok in) en keer "
           "daarna omgekeerde gevels om via optie: " +
           aanhaling + "omkeren gevel" + aanhaling + " ";
}

void MeldRechtsomGekoppeldeRingen() {
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int b = 1; b <= laatste; ++b) {
        const Tbrandruimte& r = brandruimtes[b];
        if (r.naam.empty() || r.soort == "dakopening" || !RingRechtsom(r)) continue;
        ernstbuitennorm = true;
        MeldTekstOnce(RechtsomRingTekst(r.naam), modelchecklimiet, 0, 0, 0, b);
    }
}

int OmgekeerdeGevelMetOpening(const Tbrandruimte& ruimte, int& opening) {
    opening = 0;
    if (!RingSluit(ruimte)) return 0;
    const int n = ruimte.nrblokgevels;
    for (int i = 1; i <= n; ++i) {
        const int gi = RingGevelIndex(ruimte, i);
        if (gi == 0 || !RingGevelOmgekeerd(ruimte, i)) continue;
        // A connecting facade stands in the ring twice, once each way.
        int keren = 0;
        for (int j = 1; j <= n; ++j)
            keren += RingGevelIndex(ruimte, j) == gi ? 1 : 0;
        if (keren > 1) continue;
        int k = 0;
        if (OpeningTussenNivos(RingGevel(ruimte, i).name, k, ruimte.nivo, ruimte.topnivo)) {
            opening = k;
            return i;
        }
    }
    return 0;
}

std::string OmgekeerdeGevelTekst(const std::string& gevel, const std::string& opening, const std::string& ruimte) {
    return "Gevel " + gevel + " bevat openingen (bijv: " + opening +
           " ) en staat omgekeerd (binnen/buiten) voor brandruimte " + ruimte +
           " Keer de gevel om via optie: " + aanhaling + "omkeren gevel" + aanhaling + " ";
}

int RuimteVanOpeningGevel(int opening, int& pos) {
    pos = 0;
    if (!GeldigeIndex(opening, nropeningen, openingen)) return 0;
    const TOpening& o = openingen[opening];
    if (o.g_name.empty()) return 0;
    const auto positie = [&o](const Tbrandruimte& r) {
        // A compartment over several storeys has no ring of its own: its storeys hold the facades.
        if (r.soort == soortMeerlaags) return 0;
        const int n = LaatsteIndex(r.nrblokgevels, r.blokgevels);
        for (int i = 1; i <= n; ++i)
            if (RingGevelIndex(r, i) != 0 && SameNameAz(RingGevel(r, i).name, o.g_name)) return i;
        return 0;
    };
    bool viaAlias = false;
    const int genoemd = FindBrandruimteByName(o.b_name, viaAlias);
    if (const Tbrandruimte* r = BrandruimteBijIndex(genoemd); r != nullptr && (pos = positie(*r)) > 0) return genoemd;
    // Without a compartment named that holds the facade: the one compartment whose ring holds it.
    int gevonden = 0;
    const int laatste = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int b = 1; b <= laatste; ++b) {
        const int p = positie(brandruimtes[b]);
        if (p == 0) continue;
        if (gevonden != 0) {
            pos = 0;
            return 0;
        }
        gevonden = b;
        pos = p;
    }
    return gevonden;
}

BrandVoorRingbouw::BrandVoorRingbouw(const std::string& gevelnamen) : vorige_(runbrandgevels) {
    runbrandgevels = &gevelnamen;
}

BrandVoorRingbouw::~BrandVoorRingbouw() {
    runbrandgevels = vorige_;
}

BouwZonderBrand::BouwZonderBrand() : vorige_(runbrandgevels) {
    runbrandgevels = &geenbrandgevels;
}

BouwZonderBrand::~BouwZonderBrand() {
    runbrandgevels = vorige_;
}

bool TriangulatieVolgtOmtrek(int n) {
    const int hoogste = static_cast<int>(tesspunten.size()) - 1;
    if (n < 1 || n > hoogste) return false;
    const int nd = std::min(nrdriehoeken, static_cast<int>(driehoeken.size()) - 1);
    const auto binnen = [hoogste](int p) { return p >= 1 && p <= hoogste; };
    for (int t = 1; t <= nd; ++t)
        if (!binnen(driehoeken[t].p1) || !binnen(driehoeken[t].p2) || !binnen(driehoeken[t].p3)) return false;
    for (int i = 1; i <= n; ++i) {
        const int j = RingNext(i, n);
        const TVectorj& P = tesspunten[i];
        const TVectorj& Q = tesspunten[j];
        int metRand = 0;
        for (int t = 1; t <= nd; ++t) {
            const Tdrieindex& d = driehoeken[t];
            const TVectorj& A = tesspunten[d.p1];
            const TVectorj& Bp = tesspunten[d.p2];
            const TVectorj& C = tesspunten[d.p3];
            if (TriangleHasEdge(d.p1, d.p2, d.p3, i, j) && ++metRand > 1) return false;
            if (SegmentsCrossStrict(A, Bp, C, P)) return false;
            if (SegmentsCrossMargin(P, Q, A, Bp) || SegmentsCrossMargin(P, Q, Bp, C) || SegmentsCrossMargin(P, Q, C, A))
                return false;
        }
    }
    return true;
}

std::vector<int> DakopeningenVanModel() {
    std::vector<int> lijst;
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int k = 1; k <= n; ++k)
        if (openingen[k].dakopening) lijst.push_back(k);
    return lijst;
}

bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer) {
    if (!GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return false;
    const std::vector<int> dakopeningen = DakopeningenVanModel();
    return Bouwer(brandruimte, rapporteer, dakopeningen).Bouw();
}

bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer, std::span<const int> dakopeningen) {
    if (!GeldigeIndex(brandruimte, nrbrandruimten, brandruimtes)) return false;
    // Every rebuild of a run builds the compartments again, mostly from the same facades.
    static thread_local std::vector<VorigeGeometrie> vorige;
    if (static_cast<int>(vorige.size()) <= brandruimte) vorige.resize(static_cast<std::size_t>(brandruimte) + 1);
    return Bouwer(brandruimte, rapporteer, dakopeningen).BouwOfHerhaal(vorige[static_cast<std::size_t>(brandruimte)]);
}

} // namespace qv
