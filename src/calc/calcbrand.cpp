// The scenario calculation thread: rows, the compartment rebuild, the passes of the height, distance and slanted
// searches, verdicts, and the outputs to the main window through the user-interface thread.
#include "calc/calcbrand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "calc/afstandsregels.h"
#include "calc/berekenbc.h"
#include "check/compartmentlimits.h"
#include "check/facaderings.h"
#include "check/openinglinks.h"
#include "check/openingplacement.h"
#include "check/scenariocheck.h"
#include "check/vlamafstand.h"
#include "forms/form1.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "model/waarneempunt.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// Grid columns of the scenario grid written by the run.
enum Kolom {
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
std::span<const TOpening> LevendeOpeningen() {
    const std::size_t n = static_cast<std::size_t>(std::max(nropeningen, 0)) + 1;
    return std::span<const TOpening>(openingen).first(std::min(n, openingen.size()));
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
}

void calcbrand::Execute() {
    ui::Application::Synchronize([] { rekenthreadactief = true; });
    voortgang = 0;
    rekensleutel.clear();
    stand_.rijenklaar = 0;
    einde = 0;
    stand_.rijentotaal = 0;
    stand_.rijengestart = 0;
    for (int rij = beginrij; rij <= eindrij; ++rij) {
        const int sc = ScenarioOfGridRow(rij);
        actievebrand = scenarios[static_cast<std::size_t>(sc)].brandruimte;
        if (!actievebrand.empty()) {
            einde += nropeningen;
            ++stand_.rijentotaal;
        }
    }
    if (einde == 0) {
        ernstbuitennorm = true;
        MeldTekstOnce(geenselectie, modelchecklimiet, 0, 0, 0, 0);
        return;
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
    bool fout = ernstfout;
    bool buitennorm = ernstbuitennorm;
    bool waarschuwing = ernstwaarschuwing;
    bool compleet = true;
    for (int rij = beginrij; rij <= eindrij && compleet; ++rij) {
        // Between rows a stop request ends the run at once, also when the next rows have nothing to integrate.
        compleet = !Terminated() && RekenRij(rij);
        fout = fout || ernstfout;
        buitennorm = buitennorm || ernstbuitennorm;
        waarschuwing = waarschuwing || ernstwaarschuwing;
    }
    ernstfout = fout;
    ernstbuitennorm = buitennorm;
    ernstwaarschuwing = waarschuwing;
    if (!compleet) return;
    ui::Application::Synchronize([] {
        rekenklaar = true;
        rekenthreadactief = false;
    });
}

bool calcbrand::RekenRij(int rij) {
    stand_.scenariomelding.clear();
    if (stand_.vlamwaarneempunt || ernstbuitennorm || ernstfout || ernstwaarschuwing) rekensleutel.clear();
    stand_.vlamwaarneempunt = false;
    ernstbuitennorm = false;
    ernstfout = false;
    ernstwaarschuwing = false;

    const int sc = ScenarioOfGridRow(rij);
    const std::string brandnaam = scenarios[static_cast<std::size_t>(sc)].brandruimte;
    bool viaAlias = false;
    if (FindBrandruimteByName(brandnaam, viaAlias) == 0 && !brandnaam.empty()) {
        ernstfout = true;
        MeldRecord("Brandruimte " + aanhaling + brandnaam + aanhaling + " bestaat niet", modelchecklimiet, rij, rij, 0,
                   0, 0, 0, 0, 0);
    }
    if (sc < 1) return true;
    ++stand_.rijengestart;
    actievebrand = brandnaam;
    if (actievebrand.empty()) return true;

    CheckScenario(sc);
    gpuntRij = rij;
    gpunt = sc;
    {
        const Tbrandscenario& s = scenarios[static_cast<std::size_t>(sc)];
        gstartomhoog = s.omhoog;
        gstartterug = s.terug;
        gstartrechts = s.rechts;
        gtanhoek = std::tan((s.hoek - 180.0) * 0.5 * std::numbers::pi / 180.0);
    }
    const std::string versie = scenarios[static_cast<std::size_t>(sc)].versie;
    SelectNormVersion(versie, scenarios[static_cast<std::size_t>(sc)].SemiDicht);
    SetNormConstants(rekenopties.versie);

    if (actievebrand + versie != rekensleutel) HerbouwBrandruimte(versie);

    // The compartment's figures go into the row together with its first result, so that a row whose first pass
    // a stop request cut short stays empty.
    kolommenopen_ = nractievebranden == 1;
    if (kolommenopen_) {
        bool alias = false;
        gbrand = FindBrandruimteByName(actievebrand, alias);
    }
    if (ernstfout) {
        FinishScenario();
        return true;
    }

    // The scenario's record may have been read again from the grid during the rebuild.
    const Tbrandscenario& s = scenarios[static_cast<std::size_t>(sc)];
    const std::string opname = s.opening;
    const bool achter = s.terug < -0.1;
    int opi = FindOpeningByName(opname);
    if (BevatTekst(opname, "staal")) opi = 1;
    if (!GeldigeIndex(opi, nropeningen, openingen)) {
        // No opening to place the point at (the scenario check reports it): an input error, never a result.
        ernstfout = true;
        FinishScenario();
        return true;
    }
    return RekenPassen(sc, opi, achter);
}

void calcbrand::HerbouwBrandruimte(const std::string& versie) {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= laatste; ++i) {
        TOpening& o = openingen[static_cast<std::size_t>(i)];
        if (rekenopties.jaartal >= 2020) {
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
    CheckEnBereken(actievebrand, rekenopties.versie, rekenopties.semidicht);
    rekensleutel = actievebrand + versie;
    ++stand_.herbouwingen;

    for (int i = 1; i <= nractievebranden; ++i) {
        bool alias = false;
        const int b = FindBrandruimteByName(actievebranden[static_cast<std::size_t>(i)], alias);
        if (!ernstfout) CheckGekoppeldeGevels(b);
        if (!ernstfout) CheckGevelsHoogte23Laags(b);
        if (!ernstfout) CheckOpeningVerhouding(b);
        if (!ernstfout) CheckOpeningenBinnenGevel(b);
        if (!ernstfout) CheckVlamAfstandGevels(b);
        if (!ernstfout) CheckVideGevels(b);
        if (BevatTekst(rekenopties.versie, "NEN6060")) CheckNEN6060Gevels(b);
    }
}

TVectorj calcbrand::PuntVanPas(int sc, int opi) const {
    const TVectorj& obs = scenarios[static_cast<std::size_t>(sc)].obs;
    const TOpening& o = openingen[static_cast<std::size_t>(opi)];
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
    const std::string commentaar = scenarios[static_cast<std::size_t>(sc)].commentaar;
    loopveilig = commentaar.empty() ? std::string() : commentaar.substr(0, 1);
    stand_.zoekdoel = Zoekdoel(commentaar);
    ctx.waarneemnormaal = scenarios[static_cast<std::size_t>(sc)].normaal;

    bool go = true;
    double vorige = -10.0;
    stand_.zoekwaarde = 0.01;
    stand_.zoekstap = 10.0;
    double lo = -99.0;
    double hi = 99.0;
    stand_.npreindeok = false;
    stand_.zoekverschil = 0.0;
    const double nodig = openingen[static_cast<std::size_t>(opi)].Allnodig;
    double ref = 0.0;
    if (loopveilig == "@") {
        if (-gstartterug < nodig) stand_.zoekverschil = nodig + gstartterug;
        ref = nodig + gstartterug;
    } else if (loopveilig == "*") {
        if (gstartomhoog < 0.0) stand_.zoekverschil = -gstartomhoog + 0.01;
        ref = -gstartomhoog + 0.1;
    }
    const char modus = loopveilig.empty() ? '\0' : loopveilig[0];

    for (int pas = 1; go; ++pas) {
        voortgang =
            stand_.rijentotaal > 1 ? stand_.rijengestart * 100 / stand_.rijentotaal : nropeningen * stand_.rijenklaar;
        stand_.zoekwaarde = 0.0;
        const TVectorj P0 = PuntVanPas(sc, opi);
        stand_.vlamwaarneempunt = false;
        stand_.scenariomelding.clear();
        UpdateProgress();

        const StralingsSomUitkomst som =
            StralingsSom(ctx, RegelsVoor(rekenopties), LevendeOpeningen(), P0, sc, opi, achter, zoektolerantie);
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
    Synchronize([this] { DoUpdateProgress(); });
}
void calcbrand::ShowCounters() {
    Synchronize([this] { DoShowCounters(); });
}
void calcbrand::ShowSearchStep() {
    Synchronize([this] { DoShowSearchStep(); });
}
void calcbrand::FinishScenario() {
    Synchronize([this] {
        if (kolommenopen_) {
            DoWriteCompartmentColumns();
            kolommenopen_ = false;
        }
        DoFinishScenario();
    });
}

void calcbrand::SetCel(int kolom, int rij, const std::string& tekst) {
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
    if (batchloopt && Form1 != nullptr) Form1->setCaption(std::to_string(waarde) + "% Quorvane");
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
    if (!GeldigeBrandruimte(gbrand)) return;
    const Tbrandruimte& b = brandruimtes[static_cast<std::size_t>(gbrand)];
    const bool regels6060 = BevatTekst(rekenopties.versie, "NEN6060");
    const bool industrie = b.soort == "industrie";
    SetCel(kTf, gpuntRij, Fmt("0.0", b.Tf - 273.0));
    SetCel(kR, gpuntRij, regels6060 || industrie ? std::string() : Fmt("0.00", b.R));
    const bool diepte = rekenopties.calc_neutraal && !regels6060 && !industrie;
    SetCel(kCdiepte, gpuntRij, diepte ? Fmt("0.00", b.cdiepte) : std::string());
    SetCel(kNeutraal, gpuntRij, diepte ? Fmt("0.00", b.neutraal) : std::string());
    SetCel(kOpp, gpuntRij, Fmt("0.0", b.opp_eff));
}

void calcbrand::DoFinishScenario() {
    Tbrandscenario& s = scenarios[static_cast<std::size_t>(gpunt)];
    const double zw = stand_.zoekwaarde;
    if (!stand_.vlamwaarneempunt) {
        SetCel(kResultaat, gpuntRij, ResultaatTekst(zw, s.versie));
        s.resultaat = zw;
        std::string oordeel = StralingsOordeel(zw, rekenopties.versie);
        if (ernstwaarschuwing || ernstbuitennorm) {
            oordeel = "BUITEN TOEP. NORM !";
        } else if (!stand_.scenariocommentaar.empty()) {
            oordeel = stand_.scenariocommentaar;
        }
        SetCel(kCommentaar, gpuntRij, oordeel);
        s.commentaar = oordeel;
        if (ernstfout) {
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
        if (gpunt == eindrij && eindrij - beginrij > n) {
            gstringgrid0->setTopRow(beginrij);
            gstringgrid0->setSelection({1, beginrij, 1, beginrij});
        }
    }
    if (loopveilig.empty()) {
        if (gedit0 != nullptr) gedit0->setText(ReeksTekst());
        if (nprwaarde != nullptr) nprwaarde->setText(Fmt("0.00", zw));
    }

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
    if (gedit1 != nullptr) gedit1->setText(tijd);
}

} // namespace qv
