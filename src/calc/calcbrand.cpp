// The scenario calculation thread: rows, the compartment rebuild, the passes of the height, distance and slanted
// searches, verdicts, and the outputs to the main window through the user-interface thread.
#include "calc/calcbrand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/afstandsregels.h"
#include "calc/berekenbc.h"
#include "check/activefire.h"
#include "check/compartmentlimits.h"
#include "check/facaderings.h"
#include "check/openinglinks.h"
#include "check/openingplacement.h"
#include "check/queries.h"
#include "check/roomgeometry.h"
#include "check/scenariocheck.h"
#include "check/scenarioinvoer.h"
#include "check/vlamafstand.h"
#include "check/voidchecks.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "model/waarneempunt.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// Grid columns of the scenario grid written by the run.
enum KolomCalcbrand {
    kRechts = 4,
    kOmhoog = 5,
    kTerug = 6,
    kResultaat = 9,
    kCommentaar = 10,
    kTf = 11,
    kR = 12,
    kCdiepte = 13,
    kNeutraal = 14,
    kOpp = 15
};

const std::string geenselectie =
    "Geen scenario/bestaande brandruimte geselecteerd! Selecteer een of meer regels om uit "
    "te rekenen, of reken alle scenarios uit met Ctrl+F9";
const std::string foutentekst = "Fouten in invoer; zie 3Dschermp";
const std::string foutcommentaar = "Fout(en) aanwezig!";

std::string Fmt(const char* patroon, double waarde) {
    return os::FormatFloat(patroon, waarde);
}

// The comment from its second character on (characters, not bytes).
std::string NaEersteTeken(const std::string& tekst) {
    if (tekst.empty()) return {};
    std::size_t n = 1;
    while (n < tekst.size() && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80)
        ++n;
    return tekst.substr(n);
}

// Target of a search comment: the number after the mode character; 15.049 when it is no number, 15.0 when it is
// empty or below 0.01.
double Zoekdoel(const std::string& commentaar) {
    double doel = 0.0;
    if (!TryParseFloat(NaEersteTeken(commentaar).substr(0, 999), doel)) return 15.049;
    return doel < 0.01 ? 15.0 : doel;
}

bool IsZoekmodus(const std::string& modus) {
    return modus == "*" || modus == "@" || modus == "~";
}

// The placeholder and the live openings 1..nropeningen of the openings table.
std::span<const TOpening> LevendeOpeningen(const Tmodel& m) {
    const std::size_t n = static_cast<std::size_t>(std::max(m.nropeningen, 0)) + 1;
    return std::span<const TOpening>(m.openingen).first(std::min(n, m.openingen.size()));
}

} // namespace

std::string ResultaatTekst(double zoekwaarde, const std::string& scenarioversie) {
    const bool tweeDecimalen = BevatTekst(scenarioversie, "6058") || BevatTekst(scenarioversie, "INFOMIL");
    return Fmt(tweeDecimalen ? "0.00" : "0.0", zoekwaarde);
}

std::string StralingsOordeel(double zoekwaarde, const std::string& regels) {
    const bool regels6060 = BevatTekst(regels, "NEN6060");
    if (zoekwaarde <= 15.05)
        return regels6060 ? "Ok  NEN6060 Afstandsbijdrage Ca = " + Fmt("0", AfstandsbijdrageCa(zoekwaarde)) + " min"
                          : "Ok";
    return regels6060 ? "NEN6060 Afstandsbijdrage Ca = 0 min" : "Intensiteit te hoog!";
}

bool RekenScenarioRijen(Tmodel& m, int beginrij, int eindrij, const ui::Thread* stop, int maxpassen,
                        TRekenstand* stand) {
    if (!m.werkkopie || &GebondenModel() != &m)
        throw std::logic_error("RekenScenarioRijen: het model is geen werkkopie van deze draad");
    // The error list's lines go to the model's own list for the run, also when the run ends in an exception.
    struct Opvang {
        std::vector<std::string>* vorige = FoutlijstOpvang();
        explicit Opvang(std::vector<std::string>& lijst) { FoutlijstOpvang() = &lijst; }
        ~Opvang() { FoutlijstOpvang() = vorige; }
    } opvang(m.foutlijst);
    calcbrand rekenaar(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    rekenaar.setMaxZoekpassen(maxpassen);
    const bool klaar = rekenaar.RekenZonderScherm(m, beginrij, eindrij, stop);
    if (stand != nullptr) {
        *stand = rekenaar.stand();
        stand->straling = StralingsContext{}; // points into the calculator, which ends here
    }
    return klaar;
}

std::string calcbrand::NietGeconvergeerd(int passen) {
    return "Zoeken gestopt na " + std::to_string(passen) + " stappen: doelwaarde niet bereikt";
}

calcbrand::calcbrand(ui::StringGrid* /*pstringgrid3*/, ui::StringGrid* pstringgrid0, ui::Edit* pedit12,
                     ui::Edit* pedit0, ui::Edit* pnprveilig, ui::Edit* pnprwaarde, ui::Edit* pnprstatus,
                     ui::Gauge* pgauge1, ui::Edit* pedit1)
    : gstringgrid0(pstringgrid0), gedit12(pedit12), gedit0(pedit0), nprveilig(pnprveilig), nprwaarde(pnprwaarde),
      nprstatus(pnprstatus), gedit1(pedit1), gauge1(pgauge1) {
    SetFreeOnTerminate(true);
    stand_.straling.draad = this;
    stand_.straling.model = m_;
}

void calcbrand::Execute() {
    // The thread calculates on the main window's model.
    BindModel(*m_);
    // The checks and the rebuild of a compartment look at the stop request between their items.
    const RunStopScope stopvraag([this] { return Gestopt(); });
    ui::Application::Synchronize([] { rekenthreadactief = true; });
    beginrij_ = beginrij;
    eindrij_ = eindrij;
    if (!RekenRijen()) return;
    ui::Application::Synchronize([] {
        rekenklaar = true;
        rekenthreadactief = false;
    });
}

bool calcbrand::RekenZonderScherm(Tmodel& m, int beginrij, int eindrij, const ui::Thread* stop) {
    zonderScherm_ = true;
    m_ = &m;
    stand_.straling.model = &m;
    stopper_ = stop;
    stand_.straling.draad = stop;
    beginrij_ = beginrij;
    eindrij_ = eindrij;
    const RunStopScope stopvraag([this] { return Gestopt(); });
    return RekenRijen();
}

void calcbrand::Uitvoer(const std::function<void()>& fn) {
    if (zonderScherm_) {
        fn();
    } else {
        Synchronize(fn);
    }
}

bool calcbrand::RekenRijen() {
    // The rebuilds convert the scenario grid again: only the offsets of these rows concern the run.
    const RekenrijenScope rekenrijen(beginrij_, eindrij_);
    voortgang = 0;
    m_->rekensleutel.clear();
    stand_.rijenklaar = 0;
    einde = 0;
    stand_.rijentotaal = 0;
    stand_.rijengestart = 0;
    for (int rij = beginrij_; rij <= eindrij_; ++rij) {
        const int sc = ScenarioOfGridRow(rij);
        m_->actievebrand = m_->scenarios[static_cast<std::size_t>(sc)].brandruimte;
        if (!m_->actievebrand.empty()) {
            einde += m_->nropeningen;
            ++stand_.rijentotaal;
        }
    }
    if (einde == 0) {
        m_->ernstbuitennorm = true;
        MeldTekstOnce(geenselectie, modelchecklimiet, 0, 0, 0, 0);
        return false;
    }

    StralingsContext& ctx = stand_.straling;
    if (stand_.rijentotaal == 1) ctx.toonTellers = [this] { ShowCounters(); };
    ctx.voortgangsstap = [this] {
        if (stand_.rijentotaal == 1) {
            ++voortgang;
        } else {
            UpdateProgress();
        }
    };

    // Each row starts with cleared severity flags; the run ends with the worst of every row and of the checks
    // before it, so that the main window sees every error and warning of the run.
    bool fout = m_->ernstfout;
    bool buitennorm = m_->ernstbuitennorm;
    bool waarschuwing = m_->ernstwaarschuwing;
    bool compleet = true;
    for (int rij = beginrij_; rij <= eindrij_ && compleet; ++rij) {
        // Between rows a stop request ends the run at once, also when the next rows have nothing to integrate.
        compleet = !Gestopt() && RekenRij(rij);
        fout = fout || m_->ernstfout;
        buitennorm = buitennorm || m_->ernstbuitennorm;
        waarschuwing = waarschuwing || m_->ernstwaarschuwing;
    }
    m_->ernstfout = fout;
    // A finding of the conversion before the run counts for the run as one of its own.
    m_->ernstbuitennorm = buitennorm || m_->invoerbuitennorm;
    m_->ernstwaarschuwing = waarschuwing;
    return compleet;
}

bool calcbrand::RekenRij(int rij) {
    stand_.scenariomelding.clear();
    if (stand_.vlamwaarneempunt || m_->ernstbuitennorm || m_->ernstfout || m_->ernstwaarschuwing)
        m_->rekensleutel.clear();
    stand_.vlamwaarneempunt = false;
    m_->ernstbuitennorm = false;
    m_->ernstfout = false;
    m_->ernstwaarschuwing = false;

    const int sc = ScenarioOfGridRow(rij);
    const std::string brandnaam = m_->scenarios[static_cast<std::size_t>(sc)].brandruimte;
    bool viaAlias = false;
    if (FindBrandruimteByName(brandnaam, viaAlias) == 0 && !brandnaam.empty()) {
        m_->ernstfout = true;
        MeldRecord("Brandruimte " + aanhaling + brandnaam + aanhaling + " bestaat niet", modelchecklimiet, rij, rij, 0,
                   0, 0, 0, 0, 0);
    }
    if (sc < 1) return true;
    ++stand_.rijengestart;
    m_->actievebrand = brandnaam;
    if (m_->actievebrand.empty()) return true;

    CheckScenario(sc);
    gpuntRij = rij;
    gpunt = sc;
    {
        const Tbrandscenario& s = m_->scenarios[static_cast<std::size_t>(sc)];
        gstartomhoog = s.omhoog;
        gstartterug = s.terug;
        gstartrechts = s.rechts;
        gtanhoek = std::tan((s.hoek - 180.0) * 0.5 * std::numbers::pi / 180.0);
    }
    const std::string versie = m_->scenarios[static_cast<std::size_t>(sc)].versie;
    SelectNormVersion(versie, m_->scenarios[static_cast<std::size_t>(sc)].SemiDicht);
    SetNormConstants(m_->rekenopties.versie);

    if (m_->actievebrand + versie != m_->rekensleutel) {
        HerbouwBrandruimte(versie);
        // A stop request during the rebuild: the model is half built, so the row gets no output.
        if (Gestopt()) {
            m_->rekensleutel.clear();
            return false;
        }
    }

    // The compartment's figures go into the row together with its first result, so that a row whose first pass
    // a stop request cut short stays empty.
    kolommenopen_ = m_->nractievebranden == 1;
    if (kolommenopen_) {
        bool alias = false;
        gbrand = FindBrandruimteByName(m_->actievebrand, alias);
    }
    // A fire compartment whose ring does not close or holds a window turned inwards has no fire, and an observation
    // point on a facade turned against its compartment looks into the building: the row gets the verdict without
    // numbers.
    zonderbrand_ = BrandZonderVuur();
    if (WaarneemgevelOmgekeerd(sc)) zonderbrand_ = true;
    if (OpeningSamengesteldGekoppeld(sc)) zonderbrand_ = true;
    // So does a compartment of the fire of a kind the program does not know, and an observation opening that is
    // not where its facade is.
    if (SoortenVanBrandOnbruikbaar(brandnaam)) zonderbrand_ = true;
    if (WaarneemopeningOnbruikbaar(m_->scenarios[static_cast<std::size_t>(sc)].opening, brandnaam)) zonderbrand_ = true;
    if (m_->ernstfout || zonderbrand_) {
        FinishScenario();
        return true;
    }

    // The scenario's record may have been read again from the grid during the rebuild.
    const Tbrandscenario& s = m_->scenarios[static_cast<std::size_t>(sc)];
    const std::string opname = s.opening;
    const bool achter = s.terug < -0.1;
    int opi = FindOpeningByName(opname);
    if (BevatTekst(opname, "staal")) opi = 1;
    if (!GeldigeIndex(opi, m_->nropeningen, m_->openingen)) {
        // No opening to place the point at (the scenario check reports it): an input error, never a result.
        m_->ernstfout = true;
        FinishScenario();
        return true;
    }
    return RekenPassen(sc, opi, achter);
}

void calcbrand::HerbouwBrandruimte(const std::string& versie) {
    const int laatste = LaatsteIndex(m_->nropeningen, m_->openingen);
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = m_->openingen[static_cast<std::size_t>(i)];
        if (m_->rekenopties.jaartal >= 2020) {
            // From 2020 on a balcony counts as an overhang.
            if (o.balkon > 1e-12) {
                o.overstek = o.balkon;
                o.balkon = 0.0;
            }
        } else {
            o.balkon = o.balkonMem;
            if (o.balkonMem > 0.0) o.overstek = 0.0;
        }
        o.Allnodig = 0.0;
    }
    // The compartments are built and checked for this scenario's fire, whatever fire the 3D view chose.
    GevelnamenVanBrand(m_->actievebrand, brandgevels_);
    const BrandVoorRingbouw brandvoorbouw(brandgevels_);
    CheckEnBereken(m_->actievebrand, m_->rekenopties.versie, m_->rekenopties.semidicht);
    if (Gestopt()) return;
    m_->rekensleutel = m_->actievebrand + versie;
    ++stand_.herbouwingen;

    for (int i = 1; i <= m_->nractievebranden && !Gestopt(); ++i) {
        bool alias = false;
        const int b = FindBrandruimteByName(m_->actievebranden[static_cast<std::size_t>(i)], alias);
        if (!m_->ernstfout) CheckGekoppeldeGevels(b);
        if (!m_->ernstfout) CheckGevelsHoogte23Laags(b);
        if (!m_->ernstfout) CheckOpeningVerhouding(b);
        if (!m_->ernstfout) CheckOpeningenBinnenGevel(b);
        if (!m_->ernstfout) CheckVlamAfstandGevels(b);
        if (!m_->ernstfout) CheckVideGevels(b);
        if (BevatTekst(m_->rekenopties.versie, "NEN6060")) CheckNEN6060Gevels(b);
    }
}

void calcbrand::MeldOmgekeerdeGevel(int brandruimte, int pos, int opening) {
    const Tbrandruimte& r = m_->brandruimtes[static_cast<std::size_t>(brandruimte)];
    MeldEenmaal(
        OmgekeerdeGevelTekst(RingGevel(r, pos).name, m_->openingen[static_cast<std::size_t>(opening)].name, r.naam),
        opening, RingGevelIndex(r, pos), brandruimte);
}

void calcbrand::MeldEenmaal(const std::string& tekst, int opening, int gevel, int brandruimte) {
    m_->ernstbuitennorm = true;
    // Once in the list and the table, whether the build of the compartment said it already or not.
    for (int i = 1; i <= m_->nrfouten; ++i)
        if (m_->fouten[static_cast<std::size_t>(i)].tekst == tekst) return;
    FoutLijstToevoegen(tekst, 0);
    AddFoutTextOnce(tekst, 0, opening, gevel, brandruimte);
}

bool calcbrand::RuimteZonderVuur(int b) {
    const Tbrandruimte& r = m_->brandruimtes[static_cast<std::size_t>(b)];
    if (r.soort != soortMeerlaags && !RingSluit(r)) return true;
    if (OpenRingVanVideOfPatio(b) != 0) return true;
    if (RingRechtsom(r)) {
        MeldEenmaal(RechtsomRingTekst(r.naam), 0, 0, b);
        return true;
    }
    int opening = 0;
    const int pos = r.soort == soortMeerlaags ? 0 : OmgekeerdeGevelMetOpening(r, opening);
    if (pos == 0) return false;
    MeldOmgekeerdeGevel(b, pos, opening);
    return true;
}

bool calcbrand::BrandZonderVuur() {
    bool zonder = false;
    // The compartments of the row's fire as its name gives them: the rebuild of a fire over several storeys leaves
    // the active-fire list at its last storey when it ends early.
    const int laatste = LaatsteIndex(m_->nrbrandruimten, m_->brandruimtes);
    for (int b = 1; b <= laatste; ++b) {
        const Tbrandruimte& kandidaat = m_->brandruimtes[static_cast<std::size_t>(b)];
        if (!SameNameAz(kandidaat.naam, m_->actievebrand) && !SameNameAz(kandidaat.alias, m_->actievebrand)) continue;
        if (RuimteZonderVuur(b)) zonder = true;
        const Tbrandruimte& r = m_->brandruimtes[static_cast<std::size_t>(b)];
        if (r.soort != soortMeerlaags) continue;
        // A fire over several storeys has no fire when one of its storeys has none; every storey is looked at, so
        // that each says why.
        const int lagen = LaatsteIndex(r.nrCombiBranden, r.CombiBranden);
        for (int l = 1; l <= lagen; ++l) {
            const int s = r.CombiBranden[static_cast<std::size_t>(l)];
            if (GeldigeBrandruimte(s) && s != b && RuimteZonderVuur(s)) zonder = true;
        }
    }
    return zonder;
}

bool calcbrand::WaarneemgevelOmgekeerd(int sc) {
    const std::string& naam = m_->scenarios[static_cast<std::size_t>(sc)].opening;
    if (BevatTekst(naam, "staal")) return false;
    const int opening = FindOpeningByName(naam);
    int pos = 0;
    const int b = RuimteVanOpeningGevel(opening, pos);
    if (b == 0) return false;
    const Tbrandruimte& r = m_->brandruimtes[static_cast<std::size_t>(b)];
    if (RingRechtsom(r)) {
        MeldEenmaal(RechtsomRingTekst(r.naam), opening, RingGevelIndex(r, pos), b);
        return true;
    }
    if (!RingSluit(r) || !RingGevelOmgekeerd(r, pos)) return false;
    MeldOmgekeerdeGevel(b, pos, opening);
    return true;
}

bool calcbrand::OpeningSamengesteldGekoppeld(int sc) {
    const std::string& brand = m_->actievebrand;
    const std::string& waarneming = m_->scenarios[static_cast<std::size_t>(sc)].opening;
    const int waargenomen = BevatTekst(waarneming, "staal") ? 0 : FindOpeningByName(waarneming);
    // The names by which an opening joins the row's fire: those of its compartments and their aliases.
    std::vector<const std::string*> namen;
    const int ruimten = LaatsteIndex(m_->nrbrandruimten, m_->brandruimtes);
    for (int b = 1; b <= ruimten; ++b) {
        const Tbrandruimte& r = m_->brandruimtes[static_cast<std::size_t>(b)];
        if (!SameNameAz(r.naam, brand) && !SameNameAz(r.alias, brand)) continue;
        namen.push_back(&r.naam);
        if (!r.alias.empty()) namen.push_back(&r.alias);
    }
    bool gekoppeld = false;
    const int laatste = LaatsteIndex(m_->nropeningen, m_->openingen);
    for (int i = 1; i <= laatste; ++i) {
        const TOpening& o = m_->openingen[static_cast<std::size_t>(i)];
        const bool vanBrand =
            std::any_of(namen.begin(), namen.end(), [&o](const std::string* n) { return SameNameAz(*n, o.b_name); });
        if (!vanBrand && i != waargenomen) continue;
        const int k = SamengesteldGekoppeld(i);
        if (k == 0) continue;
        MeldEenmaal(KoppelingSamengesteldTekst(i, k), i, o.g_index, k);
        gekoppeld = true;
    }
    return gekoppeld;
}

TVectorj calcbrand::PuntVanPas(int sc, int opi) const {
    const TVectorj& obs = m_->scenarios[static_cast<std::size_t>(sc)].obs;
    const TOpening& o = m_->openingen[static_cast<std::size_t>(opi)];
    const double d = stand_.zoekverschil;
    if (loopveilig == "*") return VecAdd(obs, VecScale(o.v_omhoog, d));
    if (loopveilig == "@") return VecAdd(obs, VecScale(o.normaal, d));
    if (loopveilig == "~")
        return VecAdd(VecAdd(obs, VecScale(o.normaal, d)), VecScale(VecNormalize(VecSub(o.RO, o.LO)), d * gtanhoek));
    return obs;
}

bool calcbrand::RekenPassen(int sc, int opi, bool achter) {
    StralingsContext& ctx = stand_.straling;
    ctx.vlakcursor = 1;
    stand_.zoekwaarde = 0.0;
    bool gevonden = false;
    BerekenWaarneempunt(sc, gevonden);
    // The search mode: a "*" or "@" alone in the row's first column, as a series step and the single-compartment
    // step write it, asks for the safe height or distance at 15 kW/m2; otherwise the comment's first character
    // and the target after it.
    const Tbrandscenario& scenario = m_->scenarios[static_cast<std::size_t>(sc)];
    const std::string merk = Trim(scenario.naam);
    const std::string commentaar = merk == "*" || merk == "@" ? merk : scenario.commentaar;
    loopveilig = commentaar.empty() ? std::string() : commentaar.substr(0, 1);
    stand_.zoekdoel = Zoekdoel(commentaar);
    ctx.waarneemnormaal = m_->scenarios[static_cast<std::size_t>(sc)].normaal;

    bool go = true;
    double vorige = -10.0;
    stand_.zoekwaarde = 0.01;
    stand_.zoekstap = 10.0;
    double lo = -99.0;
    double hi = 99.0;
    stand_.npreindeok = false;
    stand_.zoekverschil = 0.0;
    const double nodig = m_->openingen[static_cast<std::size_t>(opi)].Allnodig;
    double ref = 0.0;
    if (loopveilig == "@") {
        if (-gstartterug < nodig) stand_.zoekverschil = nodig + gstartterug;
        ref = nodig + gstartterug;
    } else if (loopveilig == "*") {
        if (gstartomhoog < 0.0) stand_.zoekverschil = -gstartomhoog + 0.01;
        ref = -gstartomhoog + 0.1;
    }
    const char modus = loopveilig.empty() ? '\0' : loopveilig[0];

    // The passes of a row change neither the openings' flames nor the facades: the flaming openings are listed and
    // the facade boxes made once for all of them (the latter by the first sum that needs them).
    const std::span<const TOpening> ops = LevendeOpeningen(*m_);
    std::vector<int> vlammend;
    VlammendeOpeningen(ops, vlammend);
    ctx.gevelDozenGeldig = false;

    for (int pas = 1; go; ++pas) {
        voortgang = stand_.rijentotaal > 1 ? stand_.rijengestart * 100 / stand_.rijentotaal
                                           : m_->nropeningen * stand_.rijenklaar;
        stand_.zoekwaarde = 0.0;
        const TVectorj P0 = PuntVanPas(sc, opi);
        stand_.vlamwaarneempunt = false;
        stand_.scenariomelding.clear();
        UpdateProgress();

        const StralingsSomUitkomst som =
            StralingsSom(ctx, RegelsVoor(m_->rekenopties), ops, vlammend, P0, sc, opi, achter, m_->zoektolerantie);
        // A stop request during the sum: the pass is dropped and the thread ends without further output.
        if (som.gestopt) return false;
        stand_.zoekwaarde = som.zoekwaarde;
        stand_.vlamwaarneempunt = som.vlamwaarneempunt;
        stand_.scenariomelding = som.scenariomelding;

        double& zw = stand_.zoekwaarde;
        if (std::fabs(zw) < 1e-12) zw = 1e-12;
        if (std::fabs(vorige - zw) / zw < 0.0001) go = false;
        if (IsZoekmodus(loopveilig)) {
            ShowSearchStep();
        } else {
            go = false;
        }
        if (zw >= stand_.zoekdoel) stand_.npreindeok = true;

        vorige = zw;
        stand_.zoekstap = stand_.zoekverschil;
        AngleSearchStep(lo, hi, stand_.zoekverschil, ref, zw, stand_.zoekdoel, modus);
        if (zw <= stand_.zoekdoel && std::fabs(zw - stand_.zoekdoel) < 0.05) go = false;

        stand_.scenariocommentaar.clear();
        const double m = TegenoverMarge(sc, gstartterug - stand_.zoekstap);
        if (m < -0.001)
            stand_.scenariocommentaar = "Afstand " + aanhaling + "tegenover" + aanhaling + " is " + Fmt("0.0", -m) +
                                        " kleiner dan benodigd [3*Pvi,5]";
        if (loopveilig == "@" && stand_.zoekdoel - 0.05 > zw)
            stand_.scenariocommentaar =
                "Ok Minimale afstand " + aanhaling + "tegenover" + aanhaling + " is bepaald door [3*Pvi,5]";
        if (go && pas >= maxpassen_) {
            go = false;
            stand_.scenariocommentaar = NietGeconvergeerd(pas);
        }
        ShowSearchStep();
        FinishScenario();
    }
    ++stand_.rijenklaar;
    return true;
}

// ---- synchronised outputs ------------------------------------------------------------------------------------

void calcbrand::UpdateProgress() {
    Uitvoer([this] { DoUpdateProgress(); });
}
void calcbrand::ShowCounters() {
    Uitvoer([this] { DoShowCounters(); });
}
void calcbrand::ShowSearchStep() {
    Uitvoer([this] { DoShowSearchStep(); });
}
void calcbrand::FinishScenario() {
    Uitvoer([this] {
        if (kolommenopen_) {
            DoWriteCompartmentColumns();
            kolommenopen_ = false;
        }
        DoFinishScenario();
    });
}

void calcbrand::SetCel(int kolom, int rij, const std::string& tekst) {
    if (zonderScherm_) {
        // The model's own grid, grown as a grid grows: rows and cells that were not there read as empty.
        TGridrijen& grid = m_->scenariogrid;
        const auto r = static_cast<std::size_t>(rij);
        const auto k = static_cast<std::size_t>(kolom);
        if (grid.size() <= r) grid.resize(r + 1);
        if (grid[r].size() <= k) grid[r].resize(k + 1);
        grid[r][k] = tekst;
        return;
    }
    if (gstringgrid0 != nullptr) gstringgrid0->setCell(kolom, rij, tekst);
}

std::string calcbrand::ReeksTekst() const {
    return std::to_string(reekspositie) + " :  " + std::to_string(reeksafmeting[0]);
}

void calcbrand::DoUpdateProgress() {
    if (einde <= 0) return;
    const int waarde = stand_.rijentotaal > 1
                           ? voortgang
                           : static_cast<int>(std::ceil(static_cast<double>(voortgang) * 100.0 / einde));
    if (gauge1 != nullptr) gauge1->setProgress(waarde);
    if (!zonderScherm_ && batchloopt && Form1 != nullptr) Form1->setCaption(std::to_string(waarde) + "% Quorvane");
}

void calcbrand::DoShowCounters() {
    const StralingsContext& c = stand_.straling;
    const std::string begin = std::to_string(gpunt) + " " + std::to_string(c.actual) + " " + std::to_string(c.vpunt);
    const std::string eind = std::to_string(c.xpunt / 10);
    if (gedit12 != nullptr) gedit12->setText(begin + " " + std::to_string(c.kpunt) + " " + eind);
    if (nprstatus != nullptr) nprstatus->setText(begin + " " + eind);
}

void calcbrand::DoShowSearchStep() {
    if (loopveilig == "*") {
        SetCel(kOmhoog, gpuntRij, Fmt("0.000", gstartomhoog + stand_.zoekstap));
    } else if (loopveilig == "@") {
        SetCel(kTerug, gpuntRij, Fmt("0.000", gstartterug - stand_.zoekstap));
    } else if (loopveilig == "~") {
        SetCel(kRechts, gpuntRij, Fmt("0.0000", gstartrechts - stand_.zoekstap * gtanhoek));
        SetCel(kTerug, gpuntRij, Fmt("0.0000", gstartterug - stand_.zoekstap));
    } else {
        return;
    }
    if (gedit0 != nullptr) gedit0->setText(ReeksTekst());
    if (nprveilig != nullptr) nprveilig->setText(Fmt("0.000", stand_.zoekstap));
    if (nprwaarde != nullptr) nprwaarde->setText(Fmt("0.00", stand_.zoekwaarde));
}

void calcbrand::DoWriteCompartmentColumns() {
    // A row whose fire has no fire model (no fire, or a build that ended before it) shows no figures: there is no
    // temperature to show, and the other figures belong to it.
    const bool zonderModel =
        zonderbrand_ || !GeldigeBrandruimte(gbrand) || !m_->brandruimtes[static_cast<std::size_t>(gbrand)].brandmodel;
    if (zonderModel) {
        for (int k : {kTf, kR, kCdiepte, kNeutraal, kOpp})
            SetCel(k, gpuntRij, std::string());
        return;
    }
    const Tbrandruimte& b = m_->brandruimtes[static_cast<std::size_t>(gbrand)];
    const bool regels6060 = BevatTekst(m_->rekenopties.versie, "NEN6060");
    const bool industrie = b.soort == "industrie";
    SetCel(kTf, gpuntRij, Fmt("0.0", b.Tf - 273.0));
    SetCel(kR, gpuntRij, regels6060 || industrie ? std::string() : Fmt("0.00", b.R));
    const bool diepte = m_->rekenopties.calc_neutraal && !regels6060 && !industrie;
    SetCel(kCdiepte, gpuntRij, diepte ? Fmt("0.00", b.cdiepte) : std::string());
    SetCel(kNeutraal, gpuntRij, diepte ? Fmt("0.00", b.neutraal) : std::string());
    SetCel(kOpp, gpuntRij, Fmt("0.0", b.opp_eff));
}

void calcbrand::DoFinishScenario() {
    Tbrandscenario& s = m_->scenarios[static_cast<std::size_t>(gpunt)];
    const double zw = stand_.zoekwaarde;
    s.alleenoordeel = zonderbrand_ && !stand_.vlamwaarneempunt && !m_->ernstfout;
    if (!stand_.vlamwaarneempunt) {
        SetCel(kResultaat, gpuntRij, zonderbrand_ ? std::string() : ResultaatTekst(zw, s.versie));
        // Without a fire the record holds no number, only the verdict, as the row is read again.
        s.resultaat = zonderbrand_ ? 999.0 : zw;
        std::string oordeel = StralingsOordeel(zw, m_->rekenopties.versie);
        // Without a fire the verdict is that the model lies outside the standard, whatever the flags say; so is it
        // after a finding of the conversion, which no check of the run repeats.
        if (m_->ernstwaarschuwing || m_->ernstbuitennorm || m_->invoerbuitennorm || zonderbrand_) {
            oordeel = "BUITEN TOEP. NORM !";
        } else if (!stand_.scenariocommentaar.empty()) {
            oordeel = stand_.scenariocommentaar;
        }
        SetCel(kCommentaar, gpuntRij, oordeel);
        s.commentaar = oordeel;
        if (m_->ernstfout) {
            SetCel(kResultaat, gpuntRij, "99.0");
            SetCel(kCommentaar, gpuntRij, foutentekst);
            s.resultaat = 99.0;
            s.commentaar = foutcommentaar;
        }
    } else {
        SetCel(kResultaat, gpuntRij, "99.0");
        SetCel(kCommentaar, gpuntRij,
               stand_.scenariomelding.empty() ? "Fouten in invoer; zie 3Dschermpje" : stand_.scenariomelding + "-a");
        s.resultaat = 99.0;
        s.commentaar = foutcommentaar;
    }

    if (gstringgrid0 != nullptr) {
        const int n = gstringgrid0->visibleRowCount();
        if (gridrij - 3 < gpunt) {
            gridrij += n;
            gstringgrid0->setTopRow(gpuntRij);
        }
        if (gpunt == eindrij_ && eindrij_ - beginrij_ > n) {
            gstringgrid0->setTopRow(beginrij_);
            gstringgrid0->setSelection({1, beginrij_, 1, beginrij_});
        }
    }
    if (loopveilig.empty()) {
        if (gedit0 != nullptr) gedit0->setText(ReeksTekst());
        if (nprwaarde != nullptr) nprwaarde->setText(Fmt("0.00", zw));
    }

    if (gedit1 == nullptr) return;
    const double t = (ui::Clock::now() - rekenstarttijd) * 86400.0;
    const double h = std::floor(t / 3600.0);
    const double m = std::floor((t - 3600.0 * h) / 60.0);
    const double sec = t - 3600.0 * h - 60.0 * m;
    std::string tijd;
    if (batchloopt) {
        tijd = " t = " + Fmt("000", h) + " uur  " + Fmt("00", m) + " min  " + Fmt("00", std::floor(sec)) + " sec";
    } else if (t > 60.0) {
        tijd = " t = " + Fmt("0", m) + " ' " + Fmt("00", std::floor(sec)) + "  [min]";
    } else {
        tijd = " t = " + Fmt("0.0", t) + "  [s]";
    }
    gedit1->setText(tijd);
}

} // namespace qv
