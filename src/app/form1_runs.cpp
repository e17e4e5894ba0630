// The main window's calculation runs: F9 (selected rows) and Ctrl+F9 (all rows), the checks before the start,
// the start of the scenario calculation thread, Stop, and the completion handler that gives the window back.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/onbewaakt.h"
#include "calc/calcbrand.h"
#include "check/dimensionchecks.h"
#include "check/openinglinks.h"
#include "check/outline.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridstomodel.h"
#include "model/gridtoopenings.h"
#include "model/gridtoscenarios.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/reeksstap.h"
#include "model/rekenmodel.h"
#include "model/resultatenvlag.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// A run's rows before their calculation: results and the compartment's columns emptied, and the comment of a row
// that names a compartment.
void WisResultaten(ui::StringGrid& grid, int van, int tot) {
    for (int r = van; r <= tot; ++r) {
        for (int c : {11, 12, 13, 14, 15, 9})
            grid.setCell(c, r, "");
        if (!grid.cell(1, r).empty()) grid.setCell(10, r, "");
    }
}

// The thread of the current run; it frees itself after CalcFinished, which forgets it.
calcbrand* rekenthread = nullptr;

const std::string versielijstForm1Runs =
    " NEN6068_2020 NEN6068_2016 NEN6060_INDUSTRIE NEN6060_OVERIG NEN6058 NEN6058_COMPACT";

// The scenario check's findings: an input error each, listed while the error list holds fewer than 500 lines.
void MeldScenario(const std::string& tekst, int rij) {
    ernstfout = true;
    MeldTekstOnce(tekst, scenariochecklimiet, rij, 0, 0, 0);
}

void LeegFoutLijsten(bool ookWeergave) {
    Tfoutform* f = EnsureFoutform();
    f->ListBox1.clear();
    if (ookWeergave) f->ListBox2.clear();
}

// A check from the start: empty error lists and table, the search tolerance of a run, no severity flag set.
void BeginControle() {
    LeegFoutLijsten(true);
    nrfouten = 0;
    zoektolerantie = 0.01;
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
}

// The error list in view: also when the user minimised it, or closed it (it is then only hidden).
void ToonFoutLijst() {
    Tfoutform* f = EnsureFoutform();
    if (f->windowState() == ui::WindowState::Minimized) f->setWindowState(ui::WindowState::Normal);
    f->show();
}

// Whether a row of the run that names a compartment holds a verdict but no number (a row a stop left empty holds
// neither).
bool RijZonderGetal(const ui::StringGrid& grid, int van, int tot) {
    for (int r = std::max(1, van); r <= tot && r < grid.rowCount(); ++r) {
        if (!grid.cell(1, r).empty() && Trim(grid.cell(9, r)).empty() && !Trim(grid.cell(10, r)).empty()) return true;
    }
    return false;
}

// Elapsed time of a run as the main window shows it.
std::string VerstrekenTijd(double t) {
    const double h = std::floor(t / 3600.0);
    const double m = std::floor((t - 3600.0 * h) / 60.0);
    const double s = t - 3600.0 * h - 60.0 * m;
    if (batchloopt) {
        return " t = " + os::FormatFloat("000", h) + " uur  " + os::FormatFloat("00", m) + " min  " +
               os::FormatFloat("00", std::floor(s)) + " sec";
    }
    if (t > 60.0) return " t = " + os::FormatFloat("0", m) + " ' " + os::FormatFloat("00", std::floor(s)) + "   [min]";
    return " t = " + os::FormatFloat("0.0", t) + "  [s]";
}

} // namespace

TForm1::Rekenkoppeling::Rekenkoppeling(TForm1& f) {
    f.check.setVisible(false);
    f.checknum.setVisible(false);
    f.check.onClick = [&f] { f.checkClick(); };
    f.checknum.onClick = [&f] { f.checknumClick(); };
    f.Button2.onClick = [&f] { f.Button2Click(); };
    f.Button6.onClick = [&f] { f.Button6Click(); };
}

void TForm1::SluitVoorRekenen() {
    rekenbezig_ = true;
    for (int i = 0; i < mainMenu().count(); ++i)
        mainMenu().item(i)->setEnabled(false);
    StringGrid0.setEnabled(false);
    // The editing windows stay closed to input until the thread has ended: it reads the model they edit.
    for (ui::Form* venster : {static_cast<ui::Form*>(inputform), static_cast<ui::Form*>(visualform),
                              static_cast<ui::Form*>(snelbuttonform)}) {
        if (venster != nullptr) venster->setEnabled(false);
    }
}

void TForm1::OpenNaRekenen() {
    for (int i = 0; i < mainMenu().count(); ++i)
        mainMenu().item(i)->setEnabled(true);
    StringGrid0.setEnabled(true);
    for (ui::Form* venster : {static_cast<ui::Form*>(inputform), static_cast<ui::Form*>(visualform),
                              static_cast<ui::Form*>(snelbuttonform)}) {
        if (venster != nullptr) venster->setEnabled(true);
    }
    rekenbezig_ = false;
}

void TForm1::ToonRekenrijen() {
    ui::StringGrid& grid = StringGrid0;
    grid.setSelection(rekenselectie);
    grid.setTopRow(rekentoprij);
    const int boven = grid.selection().top;
    if (boven < grid.topRow() || boven >= grid.topRow() + std::max(1, grid.visibleRowCount())) grid.setTopRow(boven);
}

void TForm1::MarkeerRekenstart() {
    rekenstarttijd = ui::Clock::now();
    rekenstarttick_ = ui::Clock::tickCount();
}

bool TForm1::GetallenGoedVoorRekenen(int van, int tot) {
    if (rekenbezig_) return false;
    // A cell still being edited ends its editing: the run reads the cell as typed, and writes its results into a
    // grid without an open editor that could put an old text back.
    StringGrid0.setEditorMode(false);
    ernstfout = false;
    nrfouten = 0;
    LeegFoutLijsten(true);
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    startserieloopt = false;
    checknumClick(van, tot);
    if (ernstfout && !batchloopt) {
        // The refused rows, and every row with a cell the run could not read, keep no result.
        WisResultaten(StringGrid0, std::max(1, van), std::min(tot, StringGrid0.rowCount() - 1));
        for (int i = 1; i <= nrfouten && i < static_cast<int>(fouten.size()); ++i) {
            const int rij = fouten[static_cast<std::size_t>(i)].scenario;
            if (rij >= 1 && rij < StringGrid0.rowCount()) WisResultaten(StringGrid0, rij, rij);
        }
        ToonFoutLijst();
        return false;
    }
    return true;
}

void TForm1::SluitEditorsVoorRekenen(bool activeren) {
    // The run writes its results into the scenario grid: the cell selected now is no edit of the user's afterwards.
    celnieuw0 = "error";
    MarkeerRekenstart();
    edTime.setText("");
    // The editing windows close, so that nothing edits the model while the thread reads it.
    if (inputform != nullptr) inputform->close();
    if (visualform != nullptr) visualform->close();
    if (snelbuttonform != nullptr) snelbuttonform->hide();
    if (activeren) activate();
    SluitVoorRekenen();
    rekenselectie = StringGrid0.selection();
    rekentoprij = StringGrid0.topRow();
}

void TForm1::rekenpunt1Click() {
    // A cell typed into and left by the start of the run is one undo step, as leaving it by a key is.
    BewaarCelbewerking();
    const ui::GridRect sel = StringGrid0.selection();
    if (!GetallenGoedVoorRekenen(sel.top, std::max(sel.top, sel.bottom))) return;
    allesberekenen = false;
    if (!reeksloopt) {
        reeksgrootte = 0;
        reekspositie = 0;
    }
    SluitEditorsVoorRekenen(false);
    bestandgewijzigd = true;
    Button6.setVisible(true);
    batchloopt = false;
    Button2Click();
}

void TForm1::Berekenallescenarios1Click() {
    BewaarCelbewerking();
    // Every run checks the numbers first, as F9 does.
    if (!GetallenGoedVoorRekenen(1, StringGrid0.rowCount() - 1)) return;
    MarkeerResultatenVerouderd();
    allesberekenen = true;
    reeksgrootte = 0;
    reekspositie = 1;
    SluitEditorsVoorRekenen(true);
    StringGrid0.setSelection({0, 1, 0, StringGrid0.rowCount() - 1});
    bestandgewijzigd = true;
    batchloopt = false;
    Button2Click();
}

void TForm1::Button2Click() {
    rekenbezig_ = true;
    voorcontrolegestopt_ = false;
    Button6.setVisible(true);
    BeginControle();
    eindmelding.clear();
    rekenklaar = false;

    ui::StringGrid& grid = StringGrid0;
    const ui::GridRect sel = grid.selection();
    beginrij = std::max(1, sel.top);
    eindrij = std::max(beginrij, sel.bottom);
    if (beginrij < grid.topRow()) grid.setTopRow(beginrij);
    gridrij = beginrij + grid.visibleRowCount();
    WisResultaten(grid, beginrij, eindrij);

    // The conversion and the checks run here, on the user-interface thread, with the window closed to input. Between
    // their items they look at the Stop button: at most every 50 ms the window handles its pending messages (the
    // cleared cells appear, the window repaints, a click on Stop is seen), and a Stop ends the checks at once.
    bool bouwbaar = false;
    {
        struct Voorcontrole {
            bool& bezig;
            explicit Voorcontrole(bool& b) : bezig(b) { bezig = true; }
            ~Voorcontrole() { bezig = false; }
        } voorcontrole(voorcontrole_);
        const RunStopScope stopvraag([this, volgende = std::chrono::steady_clock::time_point{}]() mutable {
            if (voorcontrolegestopt_) return true;
            const auto nu = std::chrono::steady_clock::now();
            if (nu >= volgende) {
                volgende = nu + std::chrono::milliseconds(50);
                ui::Application::ProcessMessages();
            }
            return voorcontrolegestopt_;
        });
        if (!RunStopRequested()) bouwbaar = ModelVoorRun();
    }
    if (voorcontrolegestopt_) {
        // Stopped during the checks: no thread starts. The window comes back as after a stopped run: the run's
        // result cells stay empty, the input is as it was, the errors found so far are not shown.
        ernstfout = false;
        ernstbuitennorm = false;
        ernstwaarschuwing = false;
        foutbron.clear();
        rekenthreadactief = false;
        Button6.setVisible(false);
        OpenNaRekenen();
        ToonRekenrijen();
        allesberekenen = false;
        Edit12.setText(invoerbestand);
        StringGrid0.setFocus();
        return;
    }

    if (!bouwbaar) {
        rekenthreadactief = false;
        OpenNaRekenen();
        Button6.setVisible(false);
        if (!batchloopt) ToonRekenrijen();
        if (!batchloopt) ui::ShowMessage("Geen scenario\"s, ruimten openingen of gevels aanwezig. Berekening gestaakt");
        return;
    }

    if ((ernstfout || ernstbuitennorm) && !batchloopt) {
        OpenNaRekenen();
        ToonRekenrijen();
        ToonFoutLijst();
        ernstfout = false;
        ernstbuitennorm = false;
        ernstwaarschuwing = false;
        Button6.setVisible(false);
        return;
    }
    SluitVoorRekenen();
    if (batchloopt) {
        // Batch runs calculate despite errors.
        ernstfout = false;
        ernstbuitennorm = false;
        ernstwaarschuwing = false;
    }
    foutbron.clear();

    rekencaption_ = caption();
    rekenthread =
        new calcbrand(inputform != nullptr ? &inputform->StringGrid3 : nullptr, &StringGrid0, &Edit12, &Edit0,
                      NPR != nullptr ? &NPR->veiligedit : nullptr, NPR != nullptr ? &NPR->stralingedit : nullptr,
                      NPR != nullptr ? &NPR->statusedit : nullptr, &Gauge1, &edTime);
    rekenthread->OnTerminate = [this](ui::Thread&) { CalcFinished(); };
    rekenthreadactief = true;
    rekenthread->Start();
}

bool TForm1::ModelVoorRun() {
    // A stop request (the main window's Stop during its checks) ends the steps between two items; the caller sees
    // the request and starts nothing. The conversion of the grids is not cut short: the model stays whole. The
    // offsets of the rows this run calculates are its concern, another row's are not.
    {
        const RekenrijenScope rekenrijen(std::max(1, beginrij), std::max(beginrij, eindrij));
        GridToScenarios();
    }
    GridsToModel();
    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b) {
        if (RunStopRequested()) return true;
        const Tbrandruimte& br = brandruimtes[static_cast<std::size_t>(b)];
        if (br.PosarrNrOut == 0 || br.changed) MaakPosarrInUit(b);
    }

    if (nrscenarios == 0 || nrbrandruimten == 0 || nropeningen == 0 || nrgevels == 0) return false;

    const int s = ScenarioOfGridRow(beginrij);
    const Tbrandscenario& eerste = scenarios[static_cast<std::size_t>(s)];
    bool viaAlias = false;
    // The scenario check just below names the missing compartment of every selected row, this one too: the run is
    // refused here, and the fault is listed once, by that check.
    if (!eerste.brandruimte.empty() && FindBrandruimteByName(eerste.brandruimte, viaAlias) == 0) ernstfout = true;
    if (!eerste.versie.empty()) {
        SelectNormVersion(eerste.versie, eerste.SemiDicht);
    } else {
        SelectNormVersion("NEN6068_2020", false);
    }
    rekensleutel.clear();

    check.click();
    foutbron = "invoerfout";
    if (RunStopRequested()) return true;
    if (!ernstfout && inputform != nullptr) {
        // The cells a scenario needs filled are required of the scenarios this run calculates only: the rows of the
        // run and, for a candidate series, every candidate (the series calculates each in the run's row).
        std::vector<TScenariogebruik> gebruik = ScenariogebruikVanRijen(StringGrid0, beginrij, eindrij);
        for (int k = 1; startserieloopt && k <= rijmarkering && k < static_cast<int>(scenariosbewaard.size()); ++k) {
            const Tbrandscenario& kandidaat = scenariosbewaard[static_cast<std::size_t>(k)];
            gebruik.push_back({kandidaat.brandruimte, kandidaat.opening});
        }
        const RunScenariosScope runscenarios(std::move(gebruik));
        inputform->check1Click(true);
    }
    if (RunStopRequested()) return true;
    // The numbers of the rows this run calculates.
    if (!ernstfout) checknumClick(beginrij, eindrij);
    if (RunStopRequested()) return true;
    CheckBrandruimteMaten();
    CheckOpeningMaten();
    CheckGevelMaten();
    CheckSubcompartimenten();
    return true;
}

bool TForm1::GecontroleerdModelVoorRun(bool& bouwbaar) {
    BeginControle();
    bouwbaar = ModelVoorRun();
    const bool geweigerd = bouwbaar && (ernstfout || ernstbuitennorm);
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    // A refusal's list keeps the source of its lines, as a refused run from the window leaves it.
    if (geweigerd) {
        ToonFoutLijst();
        return false;
    }
    foutbron.clear();
    return bouwbaar;
}

bool TForm1::OnbewaakteStapOpUi(Tmodel& m, const std::function<bool()>& zet) {
    // An unattended step has no Stop of its own here (it ends through StopOnbewaakt), also when it runs inside the
    // checks of the window's own run, whose stop request it must not see.
    const RunStopScope geenstop(nullptr);
    if (zet && !zet()) return false;
    // As the hidden start of an unattended run of every row: flags cleared, the model marked for rebuilding.
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    vlamwaarneempunt = false;
    startserieloopt = false;
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;
    LeegFoutLijsten(true);
    nrfouten = 0;
    zoektolerantie = 0.01;
    ui::StringGrid& grid = StringGrid0;
    beginrij = 1;
    eindrij = std::max(1, grid.rowCount() - 1);
    WisResultaten(grid, beginrij, eindrij);
    const ui::GridRect sel = grid.selection();
    grid.setSelection({0, beginrij, 0, eindrij});
    const bool bouwbaar = ModelVoorRun();
    grid.setSelection(sel);
    if (!bouwbaar) return false;
    // Unattended runs calculate despite errors.
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    foutbron.clear();
    // Copied over the worker's model of its previous step, whose buffers take the new tables without allocating.
    m = Hoofdmodel();
    m.werkkopie = true;
    m.scenariogrid = LeesScenarioGrid();
    m.foutlijst.clear();
    return true;
}

void TForm1::checkClick() {
    CheckOpeningKoppelingSamengesteld();
    const ui::GridRect sel = StringGrid0.selection();
    beginrij = std::max(1, sel.top);
    eindrij = std::max(beginrij, sel.bottom);
    for (int r = beginrij; r <= eindrij && !RunStopRequested(); ++r) {
        const Tbrandscenario& sc = scenarios[static_cast<std::size_t>(ScenarioOfGridRow(r))];
        const std::string& naam = sc.brandruimte;
        const std::string& opening = sc.opening;
        if (naam.empty() && opening.empty()) continue;
        // Whole names only: a part of a position or edition name is no position or edition.
        if (!IsPositie(sc.positie))
            MeldScenario(PositieFoutTekst(StringGrid0.cell(3, r), StringGrid0.cell(0, r), r), r);
        if (!IsEditie(UpperCase(sc.versie))) {
            MeldScenario("Versie  " + StringGrid0.cell(8, r) + "  bestaat niet. Maak een keuze uit " +
                             versielijstForm1Runs + " evt. aangevuld met SEMI",
                         r);
        }
        bool viaAlias = false;
        if (!naam.empty() && FindBrandruimteByName(naam, viaAlias) == 0)
            MeldScenario("Brandruimte  " + StringGrid0.cell(1, r) + "  bestaat niet ..", r);
        const int o = FindOpeningByName(opening);
        if (o == -1) {
            // An opening below the row that stopped the conversion exists; that row is listed already.
            if (!OpeningNietBereikt(opening)) MeldScenario("Opening " + opening + "  bestaat niet ..", r);
        } else if (openingen[static_cast<std::size_t>(o)].dakopening && sc.positie != "Middenonder") {
            MeldScenario(
                "Voor dakopening " + opening + "  mag alleen observatiepositie \"Middenonder\" worden gebruikt.", r);
        }
    }
}

void TForm1::checknumClick() {
    checknumClick(1, StringGrid0.rowCount() - 1);
}

void TForm1::checknumClick(int van, int tot) {
    if (ernstfout) return;
    for (int kolom : {4, 5, 6, 7}) {
        if (CheckGridColumnNumeric(StringGrid0, kolom, 0, true) == 0) continue;
        for (int i = 1; i <= LaatsteIndex(nrinvoerfouten, invoerfouten); ++i) {
            const Tfout& f = invoerfouten[static_cast<std::size_t>(i)];
            if (f.scenario < van || f.scenario > tot) continue;
            ernstfout = true;
            MeldTekstOnce(f.tekst, scenariochecklimiet, f.scenario, f.opening, f.gevel, f.brandruimte);
        }
    }
}

void TForm1::Button6Click() {
    Button6.setVisible(false);
    BatchGauge.setVisible(false);
    BatchTimer.setEnabled(false);
    VariantTimer.setEnabled(false);
    // An unattended run gives the window back when its finished steps are delivered.
    const bool onbewaakt = StopOnbewaakt();
    if (rekenthread != nullptr) rekenthread->Terminate();
    // During the checks before the thread: they end at their next look at the request, and the start gives the
    // window back then (not here, so that nothing starts another run inside them).
    if (voorcontrole_) voorcontrolegestopt_ = true;
    batchloopt = false;
    batchstap = 0;
    reeksloopt = false;
    startserieloopt = false;
    StaalStop();
    Edit12.setText(invoerbestand);
    if (rekenthread == nullptr && rekenbezig_ && !onbewaakt && !voorcontrole_) {
        OpenNaRekenen();
        StringGrid0.setFocus();
    }
}

void TForm1::StopRekenenEnWacht() {
    if (rekenthread == nullptr) return;
    Button6Click();
    ui::Application::ProcessUntil([] { return rekenthread == nullptr; });
}

void TForm1::CalcFinished() {
    const TRekenstand stand = rekenthread != nullptr ? rekenthread->stand() : TRekenstand{};
    rekenthread = nullptr;
    if (!batchloopt) {
        ui::Application::SetTitle("Quorvane");
        if (!rekencaption_.empty()) setCaption(rekencaption_);
    }
    if (!batchloopt || batchstap < 1) Button6.setVisible(false);
    rekenthreadactief = false;
    OpenNaRekenen();
    Gauge1.setProgress(0);
    // Results are up to date after a run of every row that got through all rows with nothing worse than warnings.
    const bool volledig = allesberekenen && rekenklaar;
    // Such a run wrote every row for the model as it stands, refused rows too: its results fit the model.
    if (volledig) ZetResultatenPassend(true);

    if ((ernstwaarschuwing || ernstbuitennorm || ernstfout) && !batchloopt) {
        reeksloopt = false;
        if (NPR != nullptr) NPR->statusedit.setText("berekening afgelopen");
        foutbron.clear();
        if (volledig && ernstwaarschuwing && !ernstfout && !ernstbuitennorm) {
            ZetResultatenVerouderd(false);
        }
        Edit12.setText(invoerbestand);
        ToonRekenrijen();
        ToonFoutLijst();
        StringGrid0.setFocus();
        return;
    }

    if (NPR != nullptr) NPR->ZetInvoerAan(true);
    ToonRekenrijen();
    const double seconden = static_cast<double>(ui::Clock::tickCount() - rekenstarttick_) / 1000.0;
    edTime.setText(VerstrekenTijd(seconden));

    // The row of a running series gets the results of its step. Only a series writes: an ordinary run would put
    // its values over a series' results.
    if (reeksloopt && reekspositie >= 0 && reekspositie < static_cast<int>(reekstabel.size())) {
        SchrijfReeksUitkomst(
            reekstabel[static_cast<std::size_t>(reekspositie)],
            ReeksUitkomst(Hoofdmodel(), stand.zoekstap, stand.zoekverschil, stand.zoekwaarde, stand.npreindeok));
        ++reekspositie;
    }
    // The series goes on with its next row, or ends.
    const bool volgendereeksstap = reeksloopt && reekspositie <= reeksgrootte;
    if (!volgendereeksstap) {
        reeksloopt = false;
        if (NPR != nullptr) NPR->statusedit.setText("berekening afgelopen");
    }
    if (!reeksloopt) {
        if (allesberekenen) {
            if (volledig) {
                ZetResultatenVerouderd(false);
            }
            allesberekenen = false;
        }
        StringGrid0.setEnabled(true);
        StringGrid0.setFocus();
    }
    Edit12.setText(invoerbestand);
    // A row of the run that got a verdict without a number is explained in the error list, also when no check of the
    // run raised a flag for it: a run ends with numbers or with the list in view.
    if (!batchloopt && !volgendereeksstap && RijZonderGetal(StringGrid0, beginrij, eindrij)) ToonFoutLijst();
    // What starts the next run comes last, after the window was given back: the bar loop of the steel research
    // goes on with its next step, a series with its next row.
    StaalStapKlaar(stand.zoekwaarde);
    if (volgendereeksstap) Gos1.click();
}

} // namespace qv
