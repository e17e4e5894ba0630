// Splitting facades across or along their height, merging facades, inserting a facade between two and cutting a
// loggia into a facade. They write grid rows and rings; the rebuild of the model follows in the editor's frame.
#include "input/gevelsplitsen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/gevelverwijderen.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/naamzoeken.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

ui::StringGrid& GevelgridGevelsplitsen() {
    return inputform->StringGrid2;
}
ui::StringGrid& Openinggrid() {
    return inputform->StringGrid1;
}

std::string F3Gevelsplitsen(double x) {
    return os::FormatFloat("0.000", x);
}

double GetalGevelsplitsen(const ui::StringGrid& g, int c, int r) {
    return ParseFloatSafe(g.cell(c, r));
}

// A plan point of the grid: X and grid Y (the model's -Z).
struct PuntGevelsplitsen {
    double x = 0.0, y = 0.0;
};

PuntGevelsplitsen PlanGevelsplitsen(const TVectorj& v) {
    return {v.X, -v.Z};
}

void SchrijfPuntGevelsplitsen(ui::StringGrid& g, int rij, int kolomX, PuntGevelsplitsen p) {
    g.setCell(kolomX, rij, F3Gevelsplitsen(p.x));
    g.setCell(kolomX + 1, rij, F3Gevelsplitsen(p.y));
}

void KopieerRijGevelsplitsen(ui::StringGrid& g, int van, int naar) {
    for (int c = 1; c < g.colCount(); ++c)
        g.setCell(c, naar, g.cell(c, van));
}

// The last row whose name cell is not empty, scanning up from the end; 0 when there is none.
int LaatsteBenoemdeRij(const ui::StringGrid& g) {
    for (int r = g.rowCount() - 1; r >= 1; --r)
        if (!g.cell(1, r).empty()) return r;
    return 0;
}

// Makes room for `aantal` rows directly below row `na`: every row below moves down by that number.
void RijenInvoegen(ui::StringGrid& g, int na, int aantal) {
    const int oud = g.rowCount();
    g.setRowCount(oud + aantal);
    for (int r = oud - 1; r > na; --r)
        for (int c = 1; c < g.colCount(); ++c)
            g.setCell(c, r + aantal, g.cell(c, r));
    for (int r = na + 1; r <= na + aantal; ++r)
        for (int c = 1; c < g.colCount(); ++c)
            g.setCell(c, r, {});
}

// Applies a ring edit to every compartment whose ring it changes, in the model's bloknaam and in column 11.
template <typename Edit> void RingenBewerken(Edit edit) {
    for (int b = 1; b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size()); ++b) {
        Tbrandruimte& br = brandruimtes[b];
        std::string uit;
        if (!edit(br, uit)) continue;
        br.bloknaam = uit;
        if (br.gridindex > 0) inputform->StringGrid3.setCell(11, br.gridindex, uit);
    }
}

bool FacadeInModel(const std::string& naam) {
    return ZoekGevel(naam) > 0;
}

bool RijInGevelgrid(const std::string& naam) {
    return ZoekRijInGrid(naam, GevelgridGevelsplitsen()) > 0;
}

// Position of naam as a whole word in ring (0-based), a to z in any case as names compare; npos when absent.
size_t WoordPositie(const std::string& ring, const std::string& naam) {
    if (naam.empty()) return std::string::npos;
    return FindNameAz(" " + ring + " ", " " + naam + " ");
}

// The ring with one blank at its end; a ring that already ends in one keeps it, so that edits do not pile blanks up.
std::string MetSpatie(const std::string& ring) {
    return !ring.empty() && ring.back() == ' ' ? ring : ring + " ";
}

// The selection sorted by index, each facade once (the 3D window's list, zero-padded texts, is sorted alike and stays
// so).
std::vector<int> GesorteerdeSelectie(const GevelKlik& klik) {
    std::vector<int> s = klik.selectie;
    std::sort(s.begin(), s.end());
    // A facade listed twice is split once.
    s.erase(std::unique(s.begin(), s.end()), s.end());
    if (visualform != nullptr) {
        std::vector<std::string> items = visualform->ListBox2.items();
        std::sort(items.begin(), items.end());
        visualform->ListBox2.setItems(items);
    }
    return s;
}

// Opening grid rows that belong to facade naam (named rows whose column 7 is that name, a to z in any case).
std::vector<int> OpeningRijenVan(const std::string& naam) {
    std::vector<int> rijen;
    const ui::StringGrid& g = Openinggrid();
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(1, r).empty() && SameNameAz(g.cell(7, r), naam)) rijen.push_back(r);
    return rijen;
}

bool GeldigeOpening(int o) {
    return o >= 1 && o <= nropeningen && o < static_cast<int>(openingen.size());
}

// How far along a facade an opening edge may lie from a split and still count as lying on it.
constexpr double kSplitsMarge = 1e-6;

// The plan point of a facade grid row's end: LO from column 2, RO from column 4.
TVectorj GridPuntGevelsplitsen(const ui::StringGrid& g, int rij, int kolomX) {
    return {GetalGevelsplitsen(g, kolomX, rij), 0.0, -GetalGevelsplitsen(g, kolomX + 1, rij)};
}

// Plan distance of p to the facade grid row's bottom edge; a large number when the row is not there.
double AfstandTotGevelrij(const ui::StringGrid& g, const std::string& naam, const TVectorj& p) {
    const int r = ZoekRijInGrid(naam, g);
    if (r < 1) return 1e30;
    const TVectorj a = GridPuntGevelsplitsen(g, r, 2), b = GridPuntGevelsplitsen(g, r, 4);
    const double ax = b.X - a.X, az = b.Z - a.Z, lengte2 = ax * ax + az * az;
    double t = lengte2 > 0.0 ? ((p.X - a.X) * ax + (p.Z - a.Z) * az) / lengte2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.X + t * ax - p.X, a.Z + t * az - p.Z);
}

// Whether the piece split off facade naam, holding its end `eind`, follows naam in the ring's order or comes before
// it: it goes on the side of the ring neighbour that meets that end. A ring that passes naam against its sense
// reaches that end first. Without a neighbour nearer to it the piece follows.
bool StukVoorGevel(const std::string& ring, const std::string& naam, const TVectorj& eind) {
    std::vector<std::string> w;
    const int n = SplitBySpaces(ring, w);
    if (n < 2) return false;
    int i = 1;
    while (i <= n && !SameNameAz(w[static_cast<size_t>(i)], naam))
        ++i;
    if (i > n) return false;
    const std::string& voor = w[static_cast<size_t>(i == 1 ? n : i - 1)];
    const std::string& na = w[static_cast<size_t>(i == n ? 1 : i + 1)];
    const ui::StringGrid& gg = GevelgridGevelsplitsen();
    return AfstandTotGevelrij(gg, voor, eind) < AfstandTotGevelrij(gg, na, eind);
}

// Puts the names split off facade naam into a ring beside it, on the side given by StukVoorGevel; stukken are in
// the order from naam's LO end to its RO end, the last one holding that end.
bool RingStukkenInvoegen(const std::string& ring, const std::string& naam, const std::vector<std::string>& stukken,
                         const TVectorj& eind, std::string& uit) {
    std::string lijst;
    if (StukVoorGevel(ring, naam, eind)) {
        for (auto s = stukken.rbegin(); s != stukken.rend(); ++s)
            lijst += (lijst.empty() ? "" : " ") + *s;
        return RingInvoegenVoor(ring, naam, lijst, uit);
    }
    for (const std::string& s : stukken)
        lijst += (lijst.empty() ? "" : " ") + s;
    return RingInvoegenNa(ring, naam, lijst, uit);
}

// The position at which the horizontal split cuts facade g, as SplitsenHorizontaal takes it.
enum class SplitsPlek { Geen, Buiten, Binnen };
SplitsPlek HorizontaleSplitsPlek(const GevelKlik& klik, int gevel, double& positie) {
    const double s = klik.waarde[1];
    const bool kruisend = s < 0;
    const int n = static_cast<int>(klik.selectie.size());
    // The first facade is the crossing line; with a typed position it is split like the others.
    if (kruisend && n > 1 && gevel == klik.eerste) return SplitsPlek::Geen;
    const Tgevel& g = gevels[gevel];
    if (g.gridindex < 1 || GevelgridGevelsplitsen().cell(1, g.gridindex).empty()) return SplitsPlek::Geen;
    positie = s;
    if (kruisend) {
        if (n < 2) return SplitsPlek::Geen;
        const Tgevel& r0 = gevels[klik.eerste];
        TVectorj a1 = r0.a, a2 = r0.b, b1 = g.a, b2 = g.b;
        a1.Y = a2.Y = b1.Y = b2.Y = 0.0;
        double t = 10.0, u = 10.0;
        bool parallel = false, collineair = false;
        IntersectLines2D(a1, a2, b1, b2, t, u, parallel, collineair);
        if (parallel || collineair) return SplitsPlek::Geen;
        positie = u * g.breed;
        if (positie < 0.25 || positie > g.breed - 0.25) return SplitsPlek::Geen;
        return SplitsPlek::Binnen;
    }
    // A position outside the facade would give a reversed or zero-width facade.
    return positie > 0.0 && positie < g.breed ? SplitsPlek::Binnen : SplitsPlek::Buiten;
}

// The first opening of facade naam that the split at positie would cut in two; empty when none.
std::string DoorgesnedenOpening(const std::string& naam, double positie) {
    for (int orij : OpeningRijenVan(naam)) {
        const int o = FindOpeningByName(Openinggrid().cell(1, orij));
        if (!GeldigeOpening(o)) continue;
        const TOpening& op = openingen[o];
        if (op.rechts < positie - kSplitsMarge && op.rechts + op.breed > positie + kSplitsMarge)
            return Openinggrid().cell(1, orij);
    }
    return {};
}

// The first compartment whose ring holds facade naam and whose height (from its level to its level plus height and
// ceiling) holds level h strictly: its ring would lose or keep a piece that does not span it. Compartments of
// storeys only need to overlap their facades. Empty when none.
std::string DoorgesnedenBrandruimte(const std::string& naam, double h) {
    for (int b = 1; b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size()); ++b) {
        const Tbrandruimte& br = brandruimtes[b];
        if (br.soort.find("2/3") != std::string::npos || WoordPositie(br.bloknaam, naam) == std::string::npos) continue;
        if (h > br.nivo + 0.01 && h < br.nivo + br.bH + br.plafond - 0.01) return br.naam;
    }
    return {};
}

} // namespace

std::string VolgendeAfgeleideNaam(const std::string& naam, int& teller,
                                  const std::function<bool(const std::string&)>& bestaat) {
    const size_t p = naam.rfind('_');
    const std::string stam = p == std::string::npos ? naam + "_" : naam.substr(0, p + 1);
    if (teller < 1) teller = 1;
    while (bestaat(stam + std::to_string(teller)))
        ++teller;
    return stam + std::to_string(teller);
}

bool RingInvoegenNa(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit) {
    const size_t p = WoordPositie(ring, naam);
    if (p == std::string::npos) return false;
    const std::string t = MetSpatie(ring);
    const size_t na = p + naam.size() + 1;
    uit = t.substr(0, na) + nieuw + " " + t.substr(na);
    return true;
}

bool RingInvoegenVoor(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit) {
    const size_t p = WoordPositie(ring, naam);
    if (p == std::string::npos) return false;
    const std::string t = MetSpatie(ring);
    uit = t.substr(0, p) + nieuw + " " + t.substr(p);
    return true;
}

bool RingVervangen(const std::string& ring, const std::string& naam, const std::string& nieuw, std::string& uit) {
    const size_t p = WoordPositie(ring, naam);
    if (p == std::string::npos) return false;
    const std::string t = MetSpatie(ring);
    uit = t.substr(0, p) + nieuw + " " + t.substr(p + naam.size() + 1);
    return true;
}

bool RingVerwijderen(const std::string& ring, const std::string& naam, std::string& uit) {
    const size_t p = WoordPositie(ring, naam);
    if (p == std::string::npos) return false;
    const std::string t = MetSpatie(ring);
    uit = t.substr(0, p) + t.substr(p + naam.size() + 1);
    return true;
}

bool SplitsenHorizontaal(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    const int n = static_cast<int>(klik.selectie.size());
    const std::vector<int> lijst = GesorteerdeSelectie(klik);
    // An opening cut in two would lie partly outside both pieces: refused before anything is written.
    for (int i : lijst) {
        double positie = 0.0;
        if (HorizontaleSplitsPlek(klik, i, positie) != SplitsPlek::Binnen) continue;
        const std::string naam = gg.cell(1, gevels[i].gridindex);
        const std::string opening = DoorgesnedenOpening(naam, positie);
        if (!opening.empty()) {
            ui::ShowMessage("Bewerking afgebroken; splits-positie valt binnen opening " + opening + " van gevel " +
                            naam);
            return false;
        }
    }
    gg.setRowCount(gg.rowCount() + n);
    for (auto it = lijst.rbegin(); it != lijst.rend(); ++it) {
        const Tgevel& g = gevels[*it];
        double positie = 0.0;
        const SplitsPlek plek = HorizontaleSplitsPlek(klik, *it, positie);
        if (plek == SplitsPlek::Geen) continue;
        const std::string naam = gg.cell(1, g.gridindex);
        if (plek == SplitsPlek::Buiten) {
            ui::ShowMessage("splits-positie valt niet binnen afmetingen van gevel " + naam);
            continue;
        }
        const int rij = LaatsteBenoemdeRij(gg) + 1;
        if (rij >= gg.rowCount()) gg.setRowCount(rij + 1);
        KopieerRijGevelsplitsen(gg, g.gridindex, rij);
        int teller = 1;
        const std::string nieuw = VolgendeAfgeleideNaam(naam, teller, RijInGevelgrid);
        gg.setCell(1, rij, nieuw);
        // The new piece holds the facade's RO end: it joins the ring on the side that meets that end.
        const TVectorj eind = GridPuntGevelsplitsen(gg, rij, 4);
        RingenBewerken([&](const Tbrandruimte& br, std::string& uit) {
            return RingStukkenInvoegen(br.bloknaam, naam, {nieuw}, eind, uit);
        });
        const int fi = ZoekGevel(naam);
        const Tgevel& f = gevels[fi > 0 ? fi : *it];
        const TVectorj P = VecAdd(f.a, VecScale(f.v_rechts, positie));
        SchrijfPuntGevelsplitsen(gg, rij, 2, PlanGevelsplitsen(P));
        SchrijfPuntGevelsplitsen(gg, g.gridindex, 4,
                                 PlanGevelsplitsen(VecAdd(f.b, VecScale(f.v_rechts, positie - f.breed))));
        for (int orij : OpeningRijenVan(naam)) {
            const int o = FindOpeningByName(Openinggrid().cell(1, orij));
            if (!GeldigeOpening(o)) {
                ui::ShowMessage("een raam mislukt");
                continue;
            }
            // An opening that starts at the split goes with the piece it lies on.
            if (openingen[o].rechts >= positie - kSplitsMarge) {
                Openinggrid().setCell(7, orij, nieuw);
                Openinggrid().setCell(2, orij, F3Gevelsplitsen(std::max(0.0, openingen[o].rechts - positie)));
            }
        }
    }
    selectieactief = false;
    klik.wijziging = "gevel+opening+brand";
    return true;
}

bool SplitsenVerticaal(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    const double h = klik.waarde[1];
    const int n = static_cast<int>(klik.selectie.size());
    const std::vector<int> lijst = GesorteerdeSelectie(klik);
    // A level inside a compartment on the facade would leave its ring a piece that does not span it: refused
    // before anything is written. The level where two compartments on it meet is what the split is for.
    for (int i : lijst) {
        if (i > nrgevels) continue;
        const Tgevel& g = gevels[i];
        const std::string naam = g.gridindex < 1 ? std::string() : gg.cell(1, g.gridindex);
        if (naam.empty()) continue;
        const double hs = h >= 0 ? h : h + g.hoogte;
        if (!(hs > g.omhoog && hs < g.omhoog + g.hoogte)) continue;
        const std::string ruimte = DoorgesnedenBrandruimte(naam, hs);
        if (!ruimte.empty()) {
            ui::ShowMessage("Bewerking afgebroken; splits-hoogte valt binnen de hoogte van brandruimte " + ruimte +
                            " (gevel " + naam + ")");
            return false;
        }
    }
    gg.setRowCount(gg.rowCount() + n);
    bool eerste = true;
    for (auto it = lijst.rbegin(); it != lijst.rend(); ++it) {
        // The previous split must be in the model before the next facade is read.
        if (!eerste) GridsToModel();
        eerste = false;
        if (*it > nrgevels) continue;
        const Tgevel& g = gevels[*it];
        const int grij = g.gridindex;
        const std::string naam = gg.cell(1, grij);
        if (grij < 1 || naam.empty()) continue;
        const double hs = h >= 0 ? h : h + g.hoogte;
        const double H = GetalGevelsplitsen(gg, 6, grij), O = GetalGevelsplitsen(gg, 8, grij);
        if (!(hs > O && hs < O + H)) {
            ui::ShowMessage("splits-hoogte valt niet binnen afmetingen van gevel " + naam);
            continue;
        }
        const int rij = LaatsteBenoemdeRij(gg) + 1;
        if (rij >= gg.rowCount()) gg.setRowCount(rij + 1);
        KopieerRijGevelsplitsen(gg, grij, rij);
        int teller = 1;
        const std::string nieuw = VolgendeAfgeleideNaam(naam, teller, FacadeInModel);
        gg.setCell(1, rij, nieuw);
        RingenBewerken([&](const Tbrandruimte& br, std::string& uit) {
            if (!(hs <= br.nivo || br.soort.find("2/3") != std::string::npos)) return false;
            return RingVervangen(br.bloknaam, naam, nieuw, uit);
        });
        gg.setCell(8, rij, F3Gevelsplitsen(hs));
        gg.setCell(6, rij, F3Gevelsplitsen(O + H - hs));
        gg.setCell(6, grij, F3Gevelsplitsen(hs - O));
        for (int orij : OpeningRijenVan(naam)) {
            const int o = FindOpeningByName(Openinggrid().cell(1, orij));
            if (!GeldigeOpening(o)) {
                ui::ShowMessage("raam " + Openinggrid().cell(1, orij) + " is mislukt");
                continue;
            }
            if (openingen[o].nivo > hs) Openinggrid().setCell(7, orij, nieuw);
        }
    }
    selectieactief = false;
    klik.wijziging = "gevel+opening+brand";
    return true;
}

bool SamenvoegenHorizontaal(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    selectieactief = false;
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    Tgevel& m = gevels[klik.eerste];
    for (int i : klik.selectie) {
        if (i == klik.eerste) continue;
        if (std::fabs(gevels[i].omhoog - m.omhoog) > 0.1 || std::fabs(gevels[i].hoogte - m.hoogte) > 0.1) {
            ui::ShowMessage("Horizontaal samenvoegen van gevels mag alleen met gevels met identieke hoogte en nivo");
            return false;
        }
    }
    const Tgevel& h = gevels[klik.selectie.back()];
    const double d[4] = {Distance(m.a, h.a), Distance(m.a, h.b), Distance(m.b, h.a), Distance(m.b, h.b)};
    const double D = *std::max_element(d, d + 4);
    const int mr = m.gridindex, hr = h.gridindex;
    const auto neem = [&](int mKolom, int hKolom) {
        gg.setCell(mKolom, mr, gg.cell(hKolom, hr));
        gg.setCell(mKolom + 1, mr, gg.cell(hKolom + 1, hr));
    };
    if (std::fabs(d[0] - D) <= 1e-12) {
        neem(4, 2);
        m.b = h.a;
    } else if (std::fabs(d[1] - D) <= 1e-12) {
        neem(4, 4);
        m.b = h.b;
    } else if (std::fabs(d[2] - D) <= 1e-12) {
        neem(2, 2);
        m.a = h.a;
    } else {
        neem(2, 4);
        m.a = h.b;
    }
    std::vector<std::string> namen{m.name};
    for (int i : klik.selectie) {
        if (i == klik.eerste) continue;
        const std::string naam = gevels[i].name;
        namen.push_back(naam);
        RingenBewerken(
            [&](const Tbrandruimte& br, std::string& uit) { return RingVerwijderen(br.bloknaam, naam, uit); });
        for (int c = 1; c < gg.colCount(); ++c)
            gg.setCell(c, gevels[i].gridindex, {});
    }
    const TVectorj nl = VecNormalize(VecCross(VecSub(m.b, m.a), verticaal));
    const double lengte = Distance(m.b, m.a);
    for (int o = 1; o <= nropeningen && o < static_cast<int>(openingen.size()); ++o) {
        const TOpening& op = openingen[o];
        if (op.gridindex < 1 ||
            std::none_of(namen.begin(), namen.end(), [&op](const std::string& n) { return SameNameAz(n, op.g_name); }))
            continue;
        Openinggrid().setCell(7, op.gridindex, m.name);
        const double t = LineIntersectParam2D(op.LO, VecAdd(op.LO, nl), m.a, m.b);
        Openinggrid().setCell(2, op.gridindex, F3Gevelsplitsen(std::fabs(t - 1) < 1e-12 ? op.rechts : t * lengte));
    }
    klik.wijziging = "gevel+brand+opening";
    return true;
}

bool SamenvoegenVerticaal(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    selectieactief = false;
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    const Tgevel& m = gevels[klik.eerste];
    double top = m.omhoog + m.hoogte, bodem = m.omhoog;
    for (int i : klik.selectie) {
        if (i == klik.eerste) continue;
        const Tgevel& h = gevels[i];
        top = std::max(top, h.omhoog + h.hoogte);
        bodem = std::min(bodem, h.omhoog);
        const bool gelijk = SamePointPlan(m.a, h.a) && SamePointPlan(m.b, h.b);
        const bool omgekeerd = SamePointPlan(m.a, h.b) && SamePointPlan(m.b, h.a);
        if (!gelijk && !omgekeerd) {
            ui::ShowMessage(
                "Om gevels verticaal samen te voegen, mag alléén de hoogte/nivo van de gevels verschillen....");
            return false;
        }
    }
    gg.setCell(8, m.gridindex, F3Gevelsplitsen(bodem));
    gg.setCell(6, m.gridindex, F3Gevelsplitsen(top - bodem));
    for (int i : klik.selectie) {
        if (i == klik.eerste) continue;
        const Tgevel& h = gevels[i];
        const std::string naam = h.name;
        // A ring that already lists the remaining facade loses the merged one instead of listing it twice.
        RingenBewerken([&](const Tbrandruimte& br, std::string& uit) {
            if (WoordPositie(br.bloknaam, m.name) != std::string::npos) return RingVerwijderen(br.bloknaam, naam, uit);
            return RingVervangen(br.bloknaam, naam, m.name, uit);
        });
        for (int c = 1; c < gg.colCount(); ++c)
            gg.setCell(c, h.gridindex, {});
        // Openings keep their place along the shared plan line: Re is measured from m's LO end.
        const bool omgekeerd = !(SamePointPlan(m.a, h.a) && SamePointPlan(m.b, h.b));
        for (int o = 1; o <= nropeningen && o < static_cast<int>(openingen.size()); ++o) {
            const TOpening& op = openingen[o];
            if (op.gridindex < 1 || !SameNameAz(op.g_name, naam)) continue;
            Openinggrid().setCell(7, op.gridindex, m.name);
            const double re = omgekeerd ? m.breed - op.rechts - op.breed : op.rechts;
            Openinggrid().setCell(2, op.gridindex, F3Gevelsplitsen(re));
        }
    }
    klik.wijziging = "gevel+brand+opening";
    return true;
}

bool TussenplaatsenExtraGevel(GevelKlik& klik) {
    if (klik.selectie.size() != 2) {
        ui::ShowMessage("Selecteer de 2 gevels waartussen de extra gevel geplaatst moet worden...");
        klik.sluiten = true;
        return false;
    }
    if (!GevelSelectieGeldig(klik)) return false;
    const Tgevel& f1 = gevels[klik.selectie[0]];
    const Tgevel& f2 = gevels[klik.selectie[1]];
    const double d1 = Distance(f1.b, f2.a), d2 = Distance(f1.b, f2.b);
    if (d1 < 0.1 || d2 < 0.1) {
        ui::ShowMessage("De afstand tussen de hoekpunten van de geselecteerde gevels is kleiner dan 0.1 m, de extra "
                        "gevel wordt niet tussengeplaatst..");
        klik.sluiten = true;
        return false;
    }
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    const int bron = f1.gridindex;
    int teller = 1;
    const std::string nieuw = VolgendeAfgeleideNaam(gg.cell(1, bron), teller, FacadeInModel);
    RijenInvoegen(gg, bron, 1);
    KopieerRijGevelsplitsen(gg, bron, bron + 1);
    gg.setCell(1, bron + 1, nieuw);
    SchrijfPuntGevelsplitsen(gg, bron + 1, 2, PlanGevelsplitsen(f1.b));
    SchrijfPuntGevelsplitsen(gg, bron + 1, 4, PlanGevelsplitsen(d1 >= d2 ? f2.b : f2.a));
    selectieactief = false;
    klik.wijziging = "gevel";
    return true;
}

bool LoggiaToevoegen(GevelKlik& klik) {
    if (!GevelSelectieGeldig(klik)) return false;
    if (klik.selectie.size() > 1) {
        ui::ShowMessage("Selecteer 1 gevel om een loggia toe te kunnen voegen");
        return false;
    }
    const double afstand = klik.waarde[1], diepte = klik.waarde[2], breedte = klik.waarde[3];
    if (afstand < 0.1 || diepte < 0.1 || breedte < 0.1) {
        ui::ShowMessage("Breedte, diepte en afstand tot gevel_LO moeten tenminste 0.1 m zijn");
        return false;
    }
    const Tgevel& f = gevels[klik.eerste];
    if (afstand + breedte > f.breed - 0.1) {
        ui::ShowMessage("Loggia past niet in geselecteerde gevel; loggia niet toegevoegd.....");
        return false;
    }
    ui::StringGrid& gg = GevelgridGevelsplitsen();
    const int fr = f.gridindex;
    const std::string naam = gg.cell(1, fr);
    std::string N[4];
    int teller = 1;
    for (int k = 0; k < 4; ++k, ++teller)
        N[k] = VolgendeAfgeleideNaam(naam, teller, FacadeInModel);
    RijenInvoegen(gg, fr, 4);
    for (int k = 0; k < 4; ++k) {
        KopieerRijGevelsplitsen(gg, fr, fr + 1 + k);
        gg.setCell(1, fr + 1 + k, N[k]);
    }
    const TVectorj eind = GridPuntGevelsplitsen(gg, fr, 4);
    RingenBewerken([&](const Tbrandruimte& br, std::string& uit) {
        return RingStukkenInvoegen(br.bloknaam, naam, {N[0], N[1], N[2], N[3]}, eind, uit);
    });
    const PuntGevelsplitsen p0{GetalGevelsplitsen(gg, 2, fr), GetalGevelsplitsen(gg, 3, fr)},
        p1{GetalGevelsplitsen(gg, 4, fr), GetalGevelsplitsen(gg, 5, fr)};
    const double lengte = std::hypot(p1.x - p0.x, p1.y - p0.y);
    const PuntGevelsplitsen u{(p1.x - p0.x) / lengte, (p1.y - p0.y) / lengte};
    const PuntGevelsplitsen w{u.y, -u.x};
    const auto plus = [](PuntGevelsplitsen p, PuntGevelsplitsen v, double k) {
        return PuntGevelsplitsen{p.x + k * v.x, p.y + k * v.y};
    };
    const PuntGevelsplitsen q = plus(p0, u, afstand);
    const PuntGevelsplitsen q2 = plus(q, w, -diepte);
    const PuntGevelsplitsen q3 = plus(q2, u, breedte);
    const PuntGevelsplitsen q4 = plus(q3, w, diepte);
    SchrijfPuntGevelsplitsen(gg, fr, 4, q);
    SchrijfPuntGevelsplitsen(gg, fr + 1, 2, q);
    SchrijfPuntGevelsplitsen(gg, fr + 1, 4, q2);
    SchrijfPuntGevelsplitsen(gg, fr + 2, 2, q2);
    SchrijfPuntGevelsplitsen(gg, fr + 2, 4, q3);
    SchrijfPuntGevelsplitsen(gg, fr + 3, 2, q3);
    SchrijfPuntGevelsplitsen(gg, fr + 3, 4, q4);
    SchrijfPuntGevelsplitsen(gg, fr + 4, 2, q4);
    for (int orij : OpeningRijenVan(naam)) {
        const int o = FindOpeningByName(Openinggrid().cell(1, orij));
        if (!GeldigeOpening(o)) continue;
        const double re = openingen[o].rechts;
        if (re > afstand && re <= afstand + breedte) {
            Openinggrid().setCell(7, orij, N[1]);
            Openinggrid().setCell(2, orij, F3Gevelsplitsen(re - afstand));
        } else if (re > afstand + breedte) {
            Openinggrid().setCell(7, orij, N[3]);
            Openinggrid().setCell(2, orij, F3Gevelsplitsen(re - afstand - breedte));
        }
    }
    selectieactief = false;
    klik.wijziging = "gevel+brand+opening";
    return true;
}

} // namespace qv
