// The scenario grid's popup menu: undo, redo and the clipboard through the input screen's commands, numbering and
// repeating a step down a column, halving the distance to the observation point, aligning observation points on a
// common plot boundary, and the three scenario sorts.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "input/rijtools.h"
#include "input/sorteren.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridtoscenarios.h"
#include "model/modeltogrids.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// Columns of the scenario grid.
constexpr int kCalcNr = 0;
constexpr int kBrandruimte = 1;
constexpr int kPositie = 3;
constexpr int kRechts = 4;
constexpr int kTerug = 6;
constexpr int kHoek = 7;

const char* const kEenKolom = "selecteer range in 1 kolom!";

// Runs an item of the input screen (undo, redo, clipboard), which takes the scenario grid as its target while the
// main window is active.
void KlikInvoer(ui::MenuItem Tinputform::*item) {
    if (inputform != nullptr) {
        (inputform->*item).click();
    }
}

// The column commands start the same way: the scenario grid is the grid edited last, and the grids as they are now
// are what undo of the command and a refusal go back to.
void BeginKolomCommando() {
    laatstegrid = "stringgrid0";
    BeginInvoerCommando();
}

// The end of a column command that went through: when it changed a cell, one undo step and the results stale.
void EindeKolomCommando(bool gewijzigd) {
    if (!gewijzigd) return;
    BewaarInvoerStap(true);
    MarkeerResultatenVerouderd();
}

double GradenForm1Popup(double g) {
    return g * std::numbers::pi / 180.0;
}

std::string Getal3(double v) {
    return os::FormatFloat("0.000", v);
}

} // namespace

TForm1::Invoerkoppeling::Invoerkoppeling(TForm1& f) {
    for (ui::Button* b : {&f.Button15, &f.Button1, &f.Button3}) {
        b->setVisible(false);
    }
    f.Button15.setCaption("crccheck");
    f.Button15.onClick = [&f] { f.Button15Click(); };
    f.Button1.onClick = [&f] { f.Button1Click(); };
    f.busylabel.setCaption("Busy");
    f.busylabel.setFont(ui::BoldFont(ui::clRed));
    f.busylabel.setVisible(false);

    ui::PopupMenu& p = f.PopupMenu1;
    const char* const streep = "-----------------------------";
    for (ui::MenuItem* m : {&f.Ongedaanmaken1, &f.Opnieuw1}) {
        p.add(*m);
    }
    p.add(streep);
    for (ui::MenuItem* m : {&f.Knippen1, &f.Copieren1, &f.Plakken2, &f.Plakkeninvoegen1}) {
        p.add(*m);
    }
    p.add(streep);
    for (ui::MenuItem* m : {&f.oplopendnummeren1, &f.Sorteerscenarios1, &f.Sorteerresultaat1, &f.sorteercommentaar}) {
        p.add(*m);
    }
    p.add(streep);
    for (ui::MenuItem* m : {&f.herhaal1steafstand1, &f.halveafstand1, &f.uitlijnenerfgrens1}) {
        p.add(*m);
    }
    p.add(streep);
    p.add(f.view_3D);
    f.StringGrid0.setPopupMenu(&p);

    f.Ongedaanmaken1.onClick = [] { KlikInvoer(&Tinputform::Undo1); };
    f.Opnieuw1.onClick = [] { KlikInvoer(&Tinputform::Redo1); };
    f.Knippen1.onClick = [] { KlikInvoer(&Tinputform::Knippen1); };
    f.Copieren1.onClick = [] { KlikInvoer(&Tinputform::Copy1); };
    f.Plakken2.onClick = [] { KlikInvoer(&Tinputform::Plakkenoverschrijf1); };
    f.Plakkeninvoegen1.onClick = [&f] { f.Plakkeninvoegen1Click(); };
    f.oplopendnummeren1.onClick = [&f] { f.oplopendnummeren1Click(); };
    f.Sorteerscenarios1.onClick = [&f] { f.Sorteerscenarios1Click(); };
    f.Sorteerresultaat1.onClick = [&f] { f.Sorteerresultaat1Click(); };
    f.sorteercommentaar.onClick = [&f] { f.sorteercommentaarClick(); };
    f.herhaal1steafstand1.onClick = [&f] { f.herhaal1steafstand1Click(); };
    f.view_3D.onClick = [&f] { f.view_3DClick(); };
    f.halveafstand1.onClick = [&f] { f.halveafstand1Click(); };
    f.uitlijnenerfgrens1.onClick = [&f] { f.uitlijnenerfgrens1Click(); };
}

void TForm1::Plakkeninvoegen1Click() {
    KlikInvoer(&Tinputform::Plakken1);
}

void TForm1::oplopendnummeren1Click() {
    BeginKolomCommando();
    ui::StringGrid& g = StringGrid0;
    const ui::GridRect sel = g.selection();
    if (sel.left != sel.right) {
        ui::ShowMessage(kEenKolom);
        return;
    }
    const std::string basis = g.cell(sel.left, sel.top);
    size_t begin = basis.size();
    while (begin > 0 && basis[begin - 1] >= '0' && basis[begin - 1] <= '9') {
        --begin;
    }
    int start = 0;
    if (!os::StrToInt(basis.substr(begin, 99), start)) {
        start = 0;
    }
    // A base of digits only, or an empty one, gives the bare number.
    const std::string voorvoegsel = basis.substr(0, begin);
    long long k = 0;
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g.cell(kPositie, r).empty()) {
            continue;
        }
        ++k;
        ZetCelAlsAnders(g, sel.left, r, voorvoegsel + std::to_string(start + k - 1), gewijzigd);
    }
    EindeKolomCommando(gewijzigd);
}

void TForm1::herhaal1steafstand1Click() {
    BeginKolomCommando();
    ui::StringGrid& g = StringGrid0;
    const ui::GridRect sel = g.selection();
    if (sel.left != sel.right) {
        ui::ShowMessage(kEenKolom);
        return;
    }
    double a = 0.0;
    double b = 0.0;
    if (!TryParseFloat(g.cell(sel.left, sel.top), a) || !TryParseFloat(g.cell(sel.left, sel.top + 1), b)) {
        ui::ShowMessage("De kolom bevat niet-numerieke waarden: herhaal afstand niet mogelijk....");
        return;
    }
    const double stap = b - a;
    double v = b;
    bool gewijzigd = false;
    for (int r = sel.top + 2; r <= sel.bottom; ++r) {
        if (g.cell(kBrandruimte, r).empty()) {
            continue;
        }
        v += stap;
        ZetCelAlsAnders(g, sel.left, r, os::FloatToStr(v), gewijzigd);
    }
    EindeKolomCommando(gewijzigd);
}

namespace {

// Whether every selected row with a compartment holds a number, or nothing, in rechts, terug and hoek.
bool AfstandenLeesbaar(const ui::StringGrid& g, const ui::GridRect& sel) {
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g.cell(kBrandruimte, r).empty()) continue;
        for (const int kolom : {kRechts, kTerug, kHoek}) {
            double v = 0.0;
            if (!Trim(g.cell(kolom, r)).empty() && !TryParseFloat(g.cell(kolom, r), v)) return false;
        }
    }
    return true;
}

} // namespace

void TForm1::halveafstand1Click() {
    // Every row is read before the first is written: a cell that holds no number leaves grid and undo ring alone.
    if (!AfstandenLeesbaar(StringGrid0, StringGrid0.selection())) {
        ui::ShowMessage("De kolom bevat niet-numerieke waarden: halveer afstand niet mogelijk....");
        return;
    }
    BeginKolomCommando();
    ui::StringGrid& g = StringGrid0;
    const ui::GridRect sel = g.selection();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g.cell(kBrandruimte, r).empty()) {
            continue;
        }
        double rechts = 0.0;
        double terug = 0.0;
        double hoek = 0.0;
        try {
            rechts = ParseFloatOrZero(g.cell(kRechts, r));
            terug = ParseFloatOrZero(g.cell(kTerug, r));
            hoek = ParseFloatOrZero(g.cell(kHoek, r));
        } catch (const EConvertError&) {
            ui::ShowMessage("De kolom bevat niet-numerieke waarden: halveer afstand niet mogelijk....");
            // The rows already halved go back too: the grid is as the step stored at the start.
            HerstelHuidigeInvoerStap();
            return;
        }
        const double e = (hoek - 180.0) * 0.5;
        const double t = std::tan(GradenForm1Popup(e));
        if (std::fabs(hoek) <= 0.001) {
            ZetCelAlsAnders(g, kRechts, r, Getal3(rechts), gewijzigd);
            ZetCelAlsAnders(g, kTerug, r, Getal3(terug / 2.0), gewijzigd);
            ZetCelAlsAnders(g, kHoek, r, Getal3(0.0), gewijzigd);
        } else {
            ZetCelAlsAnders(g, kRechts, r, Getal3(rechts - t * terug / 2.0), gewijzigd);
            ZetCelAlsAnders(g, kTerug, r, Getal3(terug / 2.0), gewijzigd);
            ZetCelAlsAnders(g, kHoek, r, Getal3(e + 180.0), gewijzigd);
        }
    }
    EindeKolomCommando(gewijzigd);
}

namespace {

// The offsets and angle of a row in the user's own notation only; false when one of them is no number (an empty
// cell is none either).
bool LeesStrikt(const ui::StringGrid& g, int r, double& rechts, double& terug, double& hoek) {
    return os::StrToFloat(g.cell(kRechts, r), rechts) && os::StrToFloat(g.cell(kTerug, r), terug) &&
           os::StrToFloat(g.cell(kHoek, r), hoek);
}

} // namespace

void TForm1::uitlijnenerfgrens1Click() {
    ui::StringGrid& g = StringGrid0;
    const ui::GridRect sel = g.selection();
    const char* const melding = "De kolom bevat niet-numerieke waarden: uitlijnen erfgrens niet mogelijk....";
    // First every selected row is read; X is minus the projection of the point (R, T) on the direction
    // (sin phi, cos phi) of the observed facade, and the boundary lies at the largest X of the numbered rows.
    std::vector<double> x;
    x.reserve(static_cast<size_t>(sel.bottom - sel.top + 1));
    double m = 0.0;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        double rechts = 0.0;
        double terug = 0.0;
        double hoek = 0.0;
        if (!LeesStrikt(g, r, rechts, terug, hoek)) {
            ui::ShowMessage(melding);
            return;
        }
        const double phi = GradenForm1Popup(hoek - 180.0);
        x.push_back(-terug / std::cos(phi) - (rechts - terug * std::tan(phi)) * std::sin(phi));
        if (!g.cell(kCalcNr, r).empty()) {
            m = std::max(m, x.back());
        }
    }
    // Every row read: only now the grid as it is becomes the step before the command.
    BeginKolomCommando();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g.cell(kBrandruimte, r).empty()) {
            continue;
        }
        double rechts = 0.0;
        double terug = 0.0;
        double hoek = 0.0;
        if (!LeesStrikt(g, r, rechts, terug, hoek)) {
            ui::ShowMessage(melding);
            HerstelHuidigeInvoerStap();
            return;
        }
        const double phi = GradenForm1Popup(hoek - 180.0);
        const double schuif = m - x[static_cast<size_t>(r - sel.top)];
        ZetCelAlsAnders(g, kTerug, r, Getal3(terug - schuif * std::cos(phi)), gewijzigd);
        ZetCelAlsAnders(g, kRechts, r, Getal3(rechts - schuif * std::sin(phi)), gewijzigd);
    }
    EindeKolomCommando(gewijzigd);
}

namespace {

// A scenario sort: the grid into the table, the table sorted, back into the grid without empty rows, one step. The
// rows keep their own results, so they stay as current as they were. Refused while an offset cannot be read: the
// record still holds the value from before, which the rewrite would put in its place.
void SorteerScenariogrid(TForm1& f, void (*sorteer)()) {
    if (!ScenariogridHeelGelezen()) return;
    BeginInvoerCommando();
    f.busylabel.setVisible(true);
    ui::Application::ProcessMessages();
    GridToScenarios();
    sorteer();
    ScenariosToGrid();
    BewaarStapMetPassendeResultaten();
    f.busylabel.setVisible(false);
}

} // namespace

void TForm1::Sorteerscenarios1Click() {
    SorteerScenariogrid(*this, &SorteerScenarios);
}

void TForm1::Sorteerresultaat1Click() {
    SorteerScenariogrid(*this, &SorteerScenariosOpResultaat);
}

void TForm1::sorteercommentaarClick() {
    SorteerScenariogrid(*this, &SorteerScenariosOpCommentaar);
}

} // namespace qv
