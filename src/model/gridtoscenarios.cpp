// Scenario grid conversion: rows of the main window's scenario grid into `scenarios`, keeping unchanged records.
#include "model/gridtoscenarios.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "model/waarneempunt.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

constexpr int kLijstGrensGridtoscenarios = 10000;

// The rows of the calling thread's RekenrijenScope; tot 0: every row.
thread_local int rekenrijVan = 0;
thread_local int rekenrijTot = 0;

// Column of the scenario grid.
enum KolomGridtoscenarios {
    kNaam = 0,
    kBrandruimte = 1,
    kOpening = 2,
    kPositie = 3,
    kRechts = 4,
    kOmhoog = 5,
    kTerug = 6,
    kHoek = 7,
    kVersie = 8,
    kResultaat = 9,
    kCommentaar = 10,
    kTf = 11,
    kR = 12,
    kCdiepte = 13,
    kNeutraal = 14,
    kOpp = 15,
    kToelichting = 16
};

using TRijen = TGridrijen;

const std::string& Cel(const std::vector<std::string>& rij, int kolom) {
    static const std::string leeg;
    return static_cast<size_t>(kolom) < rij.size() ? rij[static_cast<size_t>(kolom)] : leeg;
}

// Offsets: a cell that is not a number, or a number beyond the bound, is reported (the latter also with its row and
// column) when the row is one the run calculates; the offsets read before it stay. False when a cell did not read.
bool LeesVerschuivingen(Tbrandscenario& sc, const std::vector<std::string>& kop, const std::vector<std::string>& rij,
                        int r, int n) {
    int kolom = kRechts;
    try {
        sc.rechts = ParseGridgetal(Cel(rij, kolom));
        kolom = kOmhoog;
        sc.omhoog = ParseGridgetal(Cel(rij, kolom));
        kolom = kTerug;
        sc.terug = ParseGridgetal(Cel(rij, kolom));
        kolom = kHoek;
        sc.hoek = ParseGridgetal(Cel(rij, kolom));
        return true;
    } catch (const std::exception& e) {
        if (rekenrijTot > 0 && (r < rekenrijVan || r > rekenrijTot)) return false;
        ernstfout = true;
        const std::string tekst = "Brandscenario bevat fouten";
        FoutLijstToevoegen(tekst, kLijstGrensGridtoscenarios);
        AddFoutTextOnce(tekst, n, 0, 0, 0);
        // A number beyond the bound as the number check of these columns reads it (a cell holding "#" without its
        // first character) is named with its row and column as that check names it.
        std::string getal = Cel(rij, kolom);
        if (getal.find('#') != std::string::npos) getal.erase(0, 1);
        double waarde = 0.0;
        if (dynamic_cast<const EConvertError*>(&e) != nullptr && TryParseFloat(getal, waarde) && !IsGridgetal(waarde))
            MeldGridcelFout(kop, rij, kolom, r, 0, kLijstGrensGridtoscenarios);
        return false;
    }
}

// A figure of the fire compartment as the run left it in its cell: a blank cell holds none (NaN), other text is read
// as a number (0 when it is none).
double FiguurVanCel(const std::string& cel) {
    if (Trim(cel).empty()) return std::numeric_limits<double>::quiet_NaN();
    return ParseFloatSafe(cel);
}

void LeesResultaten(Tbrandscenario& sc, const std::vector<std::string>& rij) {
    sc.alleenoordeel = false;
    if (Trim(Cel(rij, kResultaat)).empty()) {
        // No number: a run that gave only a verdict keeps it, any other row was not calculated.
        sc.alleenoordeel = AlleenOordeel(rij);
        sc.resultaat = 999.0; // no result
        sc.commentaar = sc.alleenoordeel ? Cel(rij, kCommentaar) : "niet berekend";
        // Nothing was calculated: no figures either.
        const double geen = std::numeric_limits<double>::quiet_NaN();
        sc.Tf = sc.R = sc.cdiepte = sc.neutraal = sc.opp_eff = sc.opp = geen;
        return;
    }
    sc.resultaat = ParseFloatSafe(Cel(rij, kResultaat));
    sc.commentaar = Cel(rij, kCommentaar);
    sc.Tf = FiguurVanCel(Cel(rij, kTf));
    sc.R = FiguurVanCel(Cel(rij, kR));
    sc.cdiepte = FiguurVanCel(Cel(rij, kCdiepte));
    sc.neutraal = FiguurVanCel(Cel(rij, kNeutraal));
    sc.opp_eff = FiguurVanCel(Cel(rij, kOpp));
    sc.opp = sc.opp_eff;
}

// The main window's scenario grid into rijen, whose rows and texts are kept from the last read, so that a conversion
// at every rebuild of a run makes no new rows or texts for a grid that kept its size.
void LeesScenarioGridIn(TGridrijen& rijen) {
    ui::Application::Synchronize([&rijen] {
        if (Form1 == nullptr) {
            rijen.clear();
            return;
        }
        const ui::StringGrid& grid = Form1->StringGrid0;
        rijen.resize(static_cast<size_t>(grid.rowCount()));
        for (int r = 0; r < grid.rowCount(); ++r) {
            std::vector<std::string>& rij = rijen[static_cast<size_t>(r)];
            rij.resize(static_cast<size_t>(grid.colCount()));
            for (int c = 0; c < grid.colCount(); ++c)
                rij[static_cast<size_t>(c)] = grid.cell(c, r);
        }
    });
}

// The fields a row's conversion sets are the same, to the bit.
bool ZelfdeOmzetting(const Tbrandscenario& a, const Tbrandscenario& b) {
    return a.naam == b.naam && a.brandruimte == b.brandruimte && a.opening == b.opening && a.positie == b.positie &&
           a.versie == b.versie && a.toelichting == b.toelichting && a.SemiDicht == b.SemiDicht &&
           a.commentaar == b.commentaar && a.alleenoordeel == b.alleenoordeel && a.tegenover == b.tegenover &&
           BitGelijk(a.rechts, b.rechts) && BitGelijk(a.omhoog, b.omhoog) && BitGelijk(a.terug, b.terug) &&
           BitGelijk(a.hoek, b.hoek) && BitGelijk(a.resultaat, b.resultaat) && BitGelijk(a.Tf, b.Tf) &&
           BitGelijk(a.R, b.R) && BitGelijk(a.cdiepte, b.cdiepte) && BitGelijk(a.neutraal, b.neutraal) &&
           BitGelijk(a.opp, b.opp) && BitGelijk(a.opp_eff, b.opp_eff) && BitGelijk(a.obs, b.obs) &&
           BitGelijk(a.normaal, b.normaal);
}

// A row's last conversion that reported nothing and took its point from an opening: the row's cells, all that the
// conversion read besides them, and the record as it left it. A conversion of the same cells from the same inputs
// into a record that still holds those fields would change nothing but waarneemnormaal.
struct OmzettingGridtoscenarios {
    bool geldig = false;
    std::vector<std::string> cellen;
    char scheidingsteken = '.';
    bool semidicht = false;
    int opening = 0;
    bool semiopening = false;
    TVectorj LO, RO, LB, RB, normaal;
    Tbrandscenario uit;
};

bool ZelfdeBron(const OmzettingGridtoscenarios& v, int oi) {
    if (oi < 1 || oi >= static_cast<int>(openingen.size()) || oi != v.opening) return false;
    const TOpening& o = openingen[static_cast<size_t>(oi)];
    return v.scheidingsteken == os::DecimalSeparator() && v.semidicht == rekenopties.semidicht &&
           v.semiopening == o.semiopening && BitGelijk(v.LO, o.LO) && BitGelijk(v.RO, o.RO) && BitGelijk(v.LB, o.LB) &&
           BitGelijk(v.RB, o.RB) && BitGelijk(v.normaal, o.normaal);
}

void OnthoudOmzetting(OmzettingGridtoscenarios& v, const std::vector<std::string>& rij, int oi,
                      const Tbrandscenario& sc) {
    const TOpening& o = openingen[static_cast<size_t>(oi)];
    v.geldig = true;
    v.cellen = rij;
    v.scheidingsteken = os::DecimalSeparator();
    v.semidicht = rekenopties.semidicht;
    v.opening = oi;
    v.semiopening = o.semiopening;
    v.LO = o.LO;
    v.RO = o.RO;
    v.LB = o.LB;
    v.RB = o.RB;
    v.normaal = o.normaal;
    v.uit = sc;
}

} // namespace

bool AlleenOordeel(const std::vector<std::string>& rij) {
    if (!Trim(Cel(rij, kResultaat)).empty() || Cel(rij, kCommentaar) != kOordeelBuitenNorm) return false;
    for (int k : {kTf, kR, kCdiepte, kNeutraal, kOpp})
        if (!Trim(Cel(rij, k)).empty()) return false;
    return true;
}

void LeesScenarioResultaten(Tbrandscenario& sc, const std::vector<std::string>& rij) {
    LeesResultaten(sc, rij);
}

RekenrijenScope::RekenrijenScope(int van, int tot) : vorigeVan_(rekenrijVan), vorigeTot_(rekenrijTot) {
    rekenrijVan = van;
    rekenrijTot = tot;
}

RekenrijenScope::~RekenrijenScope() {
    rekenrijVan = vorigeVan_;
    rekenrijTot = vorigeTot_;
}

TGridrijen LeesScenarioGrid() {
    TGridrijen rijen;
    LeesScenarioGridIn(rijen);
    return rijen;
}

std::string OngelezenScenarioRij() {
    const TGridrijen rijen = LeesScenarioGrid();
    for (size_t r = 1; r < rijen.size(); ++r) {
        const std::vector<std::string>& rij = rijen[r];
        if (Cel(rij, kBrandruimte).empty()) continue;
        for (int kolom : {kRechts, kOmhoog, kTerug, kHoek}) {
            double waarde = 0.0;
            if (TryParseGridgetal(Cel(rij, kolom), waarde)) continue;
            const std::string& naam = Cel(rij, kNaam);
            return naam.empty() ? "scenario in rij " + std::to_string(r) : "scenario " + naam;
        }
    }
    return {};
}

void GridToScenarios() {
    // A worker's copy converts its own grid in place; the main window's grid is read into this thread's buffer.
    static thread_local TRijen gelezen;
    if (!GebondenModel().werkkopie) LeesScenarioGridIn(gelezen);
    const TRijen& rijen = GebondenModel().werkkopie ? GebondenModel().scenariogrid : gelezen;
    scenarios.resize(std::max<size_t>(rijen.size(), 1));
    nrscenarios = 0;
    // The openings stay as they are meanwhile: one index answers every changed scenario's opening.
    std::optional<OpeningNaamIndex> openingnamen;
    std::string tekst;
    // The rows' last conversions on this thread: a run converts the grid at every rebuild, mostly unchanged.
    static thread_local std::vector<OmzettingGridtoscenarios> vorige;
    if (vorige.size() < rijen.size()) vorige.resize(rijen.size());
    for (size_t r = 1; r < rijen.size(); ++r) {
        const std::vector<std::string>& rij = rijen[r];
        if (Cel(rij, kBrandruimte).empty()) continue;
        const int n = nrscenarios + 1;
        nrscenarios = n;
        Tbrandscenario& sc = scenarios[static_cast<size_t>(n)];
        sc.gridindex = static_cast<int>(r);

        OmzettingGridtoscenarios& laatste = vorige[static_cast<size_t>(n)];
        // The same cells as at the last conversion, whose text the record still holds: the text is unchanged.
        const bool zelfdeCellen =
            laatste.geldig && laatste.cellen == rij && laatste.uit.MemGridTekst == sc.MemGridTekst;
        if (!zelfdeCellen) {
            // The row's text in a buffer kept between rows; the record's copy changes only with it.
            tekst.clear();
            for (const std::string& cel : rij)
                tekst += cel;
            if (tekst != sc.MemGridTekst) {
                sc.changed = true;
                sc.MemGridTekst = tekst;
            }
        }
        if (!sc.changed) continue;

        if (!openingnamen) openingnamen.emplace();
        const int oi = openingnamen->Zoek(Cel(rij, kOpening));
        if (zelfdeCellen && ZelfdeBron(laatste, oi) && ZelfdeOmzetting(laatste.uit, sc)) {
            waarneemnormaal = sc.normaal;
            continue;
        }
        laatste.geldig = false;

        sc.naam = Cel(rij, kNaam);
        sc.brandruimte = Cel(rij, kBrandruimte);
        sc.opening = Cel(rij, kOpening);
        sc.positie = PositieNaam(Cel(rij, kPositie));
        // A typed edition means what the same text means in the project file.
        sc.versie = EditieInHuidigeVorm(UpperCase(Cel(rij, kVersie)));
        sc.toelichting = Cel(rij, kToelichting);
        sc.SemiDicht = sc.versie.find("SEMI") != std::string::npos;
        const bool verschuivingenGelezen = LeesVerschuivingen(sc, rijen[0], rij, static_cast<int>(r), n);
        LeesResultaten(sc, rij);
        bool gevonden = false;
        BerekenWaarneempunt(n, gevonden, *openingnamen);
        if (verschuivingenGelezen && gevonden && oi >= 1 && oi < static_cast<int>(openingen.size()))
            OnthoudOmzetting(laatste, rij, oi, sc);
    }
    // A worker's copy has no scene objects of its own.
    if (GebondenModel().werkkopie) return;
    ui::Application::Synchronize([] {
        for (int i = 1; i <= nrscenarios; ++i)
            if (scenarios[static_cast<size_t>(i)].changed) ReleaseScenarioScene(i);
    });
}

} // namespace qv
