// The input screen's row tools: numbering names, repeating a step down a column, shifting openings or facades,
// automatic opening and facade names, mirroring openings within their facade, the kind of several compartments, and
// the ways into the rename dialog and the 3D view.
#include "input/rijtools.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/sorteren.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/modeltogrids.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"

namespace qv {

namespace {

// The scenario grid's column of the opening.
constexpr int kScenarioOpening = 2;
// Column 7 of each input grid: the facade of an opening, the angle of a facade, the kind of a compartment.
constexpr int kKolom7 = 7;
// Columns of the opening grid.
constexpr int kRe = 2;
constexpr int kOmh = 3;
constexpr int kB = 4;
constexpr int kGevelRijtools = 7;
// Columns of the facade grid: the two bottom corners.
constexpr int kLoX = 2;
constexpr int kLoY = 3;
constexpr int kRoX = 4;
constexpr int kRoY = 5;

const char* const kEenKolomRijtools = "selecteer range in 1 kolom!";

std::string KleineLetters(std::string s) {
    for (char& ch : s) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return s;
}

bool EenKolom(const ui::GridRect& sel) {
    return sel.left == sel.right;
}

std::string Getal3Rijtools(double v) {
    return os::FormatFloat("0.000", v);
}

// The whole number written in the digits that end `tekst` (at most 99 of them); 0 when there are none. The digit
// run begins at byte `begin`.
long long StartGetal(const std::string& tekst, size_t begin) {
    const std::string cijfers = tekst.substr(begin, 99);
    int v = 0;
    return os::StrToInt(cijfers, v) ? v : 0;
}

// k in decimal digits, padded with zeros to at least `minimum` digits and never cut short, so that numbered names
// stay unique whatever their count.
std::string NulOpgevuld(int k, int minimum) {
    std::string s = std::to_string(k);
    if (static_cast<int>(s.size()) < minimum) {
        s.insert(0, static_cast<size_t>(minimum - static_cast<int>(s.size())), '0');
    }
    return s;
}

} // namespace

void ZetCelAlsAnders(ui::StringGrid& g, int col, int row, const std::string& tekst, bool& gewijzigd) {
    if (g.cell(col, row) == tekst) return;
    g.setCell(col, row, tekst);
    gewijzigd = true;
}

void MarkeerOpeningHernoeming(const std::string& oud, const std::string& nieuw) {
    if (Form1 == nullptr || oud.empty()) {
        return;
    }
    ui::StringGrid& g = Form1->StringGrid0;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (SameNameAz(g.cell(kScenarioOpening, r), oud)) {
            g.setCell(kScenarioOpening, r, "&" + nieuw);
        }
    }
}

void RondOpeningHernoemingAf() {
    if (Form1 == nullptr) {
        return;
    }
    ui::StringGrid& g = Form1->StringGrid0;
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& tekst = g.cell(kScenarioOpening, r);
        if (!tekst.empty() && tekst[0] == '&') {
            g.setCell(kScenarioOpening, r, tekst.substr(1));
        }
    }
}

bool InvoerHeelGelezen() {
    return RijGelezen(OngelezenRij());
}

bool ScenariogridHeelGelezen() {
    return RijGelezen(OngelezenScenarioRij());
}

void Tinputform::KoppelRijtools() {
    Oplopendnummeren1.onClick = [this] { Oplopendnummeren1Click(); };
    oplopend.onClick = [this] { Oplopendnummeren1.click(); };
    Oplopendnummeren2.onClick = [this] { Oplopendnummeren1.click(); };
    Oplopendnummeren2.setVisible(false);
    Herhaal1steafstand1.onClick = [this] { Herhaal1steafstand1Click(); };
    Herhaal1steafstand2.onClick = [this] { Herhaal1steafstand1Click(); };
    opschuif.onClick = [this] { opschuifClick(); };
    opschuiven2.onClick = [this] { opschuifClick(); };
    Automatischnummeren1.onClick = [this] { Automatischnummeren1Click(); };
    Automatischopeningnamen1.onClick = [this] { Automatischopeningnamen1Click(); };
    autonaam.onClick = [this] { autonaamClick(); };
    Spiegelopeningen1.onClick = [this] { Spiegelopeningen1Click(); };
    hernoem.onClick = [this] { hernoemClick(); };
    hernoemgevel.onClick = [this] { hernoemgevelClick(); };
    view_opening_3D.onClick = [this] { view_opening_3DClick(); };
    sorteergevel.onClick = [this] { sorteergevelClick(); };
    gevelsort.onClick = [this] { sorteergevel.click(); };
    sort_brand.onClick = [this] { sort_brandClick(); };
    Brandruimtensorteren1.onClick = [this] { sort_brand.click(); };
    Sorteerbrandruimten1.onClick = [this] { sort_brand.click(); };
    Button2.onClick = [this] { Button2Click(); };
    sortopening.onClick = [this] { sortopeningClick(); };
    sam_sub.onClick = [this] { sam_subClick(); };
    comboSoort.onChange = [this] { comboSoortChange(); };
    for (ui::Button* b : {&sort_brand, &Button2, &sortopening, &sam_sub}) {
        b->setVisible(false);
    }
    PlaatsRijtools(Bewerk1, PopupMenu1, PopupMenu2, PopupMenu3);
}

void Tinputform::PlaatsRijtools(ui::MenuItem& bewerk, ui::MenuItem& openingen, ui::MenuItem& gevels,
                                ui::MenuItem& ruimten) {
    for (ui::MenuItem* m : {&Oplopendnummeren1, &Herhaal1steafstand1, &opschuif, &Automatischnummeren1, &sorteergevel,
                            &Brandruimtensorteren1}) {
        bewerk.add(*m);
    }
    for (ui::MenuItem* m : {&Spiegelopeningen1, &opschuiven2, &Herhaal1steafstand2, &oplopend,
                            &Automatischopeningnamen1, &view_opening_3D}) {
        openingen.add(*m);
    }
    for (ui::MenuItem* m : {&hernoemgevel, &edit, &autonaam, &gevelsort, &Oplopendnummeren2}) {
        gevels.add(*m);
    }
    ruimten.add(Sorteerbrandruimten1);
    ruimten.add(hernoem);
}

void Tinputform::Oplopendnummeren1Click() {
    ui::StringGrid* g = ActiefGrid();
    if (activeControl() != nullptr) {
        laatstegrid = KleineLetters(activeControl()->name());
    }
    if (g == nullptr) {
        return;
    }
    BeginInvoerCommando();
    const ui::GridRect sel = g->selection();
    if (!EenKolom(sel)) {
        ui::ShowMessage(kEenKolomRijtools);
        return;
    }
    const std::string basis = g->cell(sel.left, sel.top);
    size_t begin = basis.size();
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(basis[begin - 1])) != 0) {
        --begin;
    }
    const long long start = StartGetal(basis, begin);
    // A base of digits only, or an empty one, gives the bare number.
    const std::string voorvoegsel = basis.substr(0, begin);
    const bool openinggrid = g == &StringGrid1;
    long long k = 0;
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g->cell(kKolom7, r).empty()) {
            continue;
        }
        ++k;
        const std::string huidig = g->cell(sel.left, r);
        std::string nieuw = voorvoegsel + std::to_string(start + k - 1);
        const auto streep = huidig.find('_');
        if (streep != std::string::npos) {
            nieuw += huidig.substr(streep);
        }
        ZetCelAlsAnders(*g, sel.left, r, nieuw, gewijzigd);
        if (openinggrid) {
            MarkeerOpeningHernoeming(huidig, nieuw);
        }
    }
    if (openinggrid) {
        RondOpeningHernoemingAf();
    }
    BewaarInvoerStap(true);
    if (gewijzigd) {
        MarkeerResultatenVerouderd();
    }
}

void Tinputform::Herhaal1steafstand1Click() {
    if (activeControl() != nullptr) {
        laatstegrid = KleineLetters(activeControl()->name());
    }
    BeginInvoerCommando();
    ui::StringGrid* g = ActiefGrid();
    if (g == nullptr) {
        return;
    }
    const ui::GridRect sel = g->selection();
    if (!EenKolom(sel)) {
        ui::ShowMessage(kEenKolomRijtools);
        return;
    }
    double a = 0.0;
    double b = 0.0;
    if (!TryParseFloat(g->cell(sel.left, sel.top), a) || !TryParseFloat(g->cell(sel.left, sel.top + 1), b)) {
        ui::ShowMessage("De kolom bevat niet-numerieke waarden: herhaal afstand niet mogelijk....");
        return;
    }
    const double stap = b - a;
    double laatste = b;
    bool gewijzigd = false;
    for (int r = sel.top + 2; r <= sel.bottom; ++r) {
        if (g->cell(sel.left, r).empty()) {
            continue;
        }
        laatste += stap;
        ZetCelAlsAnders(*g, sel.left, r, os::FloatToStr(laatste), gewijzigd);
    }
    if (gewijzigd) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
}

namespace {

// Adds d to the number in the cell; false (cell unchanged) when the cell holds no number.
bool TelOp(ui::StringGrid& g, int col, int row, double d, bool& gewijzigd) {
    double v = 0.0;
    if (!TryParseFloat(g.cell(col, row), v)) {
        return false;
    }
    ZetCelAlsAnders(g, col, row, Getal3Rijtools(v + d), gewijzigd);
    return true;
}

// Shifts the selected opening rows: Re by dx and Omh by dy where those cells are filled. True when a cell changed.
bool SchuifOpeningen(ui::StringGrid& g) {
    const std::string tx = ui::InputBox("Input Box", "Horizontale afstand [m] ? ", "0");
    const std::string ty = ui::InputBox("Input Box", "Verticale  afstand [m] ? ", "0");
    double dx = 0.0;
    double dy = 0.0;
    if (!TryParseFloat(tx, dx) || !TryParseFloat(ty, dy)) {
        ui::ShowMessage("invoer is niet correct ");
        return false;
    }
    const ui::GridRect sel = g.selection();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (!g.cell(kRe, r).empty() && !TelOp(g, kRe, r, dx, gewijzigd)) {
            continue;
        }
        if (!g.cell(kOmh, r).empty()) {
            TelOp(g, kOmh, r, dy, gewijzigd);
        }
    }
    return gewijzigd;
}

// Asks one distance of the facade shift; false after the refusal message.
bool VraagAfstand(const char* vraag, double& d) {
    const std::string antwoord = ui::InputBox("Input Box", vraag, "0");
    if (!TryParseFloat(antwoord, d)) {
        ui::ShowMessage(antwoord + " is geen correct getal.... ");
        return false;
    }
    return true;
}

// Shifts both bottom corners of the selected facade rows; a cell that holds no number stops the command and the
// grids go back to the state before it. True when a cell changed.
bool SchuifGevels(ui::StringGrid& g) {
    double dx = 0.0;
    double dy = 0.0;
    if (!VraagAfstand("Afstand in X-richting [m] ? ", dx) || !VraagAfstand("Afstand in Y-richting [m] ? ", dy)) {
        return false;
    }
    const ui::GridRect sel = g.selection();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (g.cell(1, r).empty()) {
            continue;
        }
        const std::pair<int, double> stappen[] = {{kLoX, dx}, {kRoX, dx}, {kLoY, dy}, {kRoY, dy}};
        for (const auto& [kolom, d] : stappen) {
            if (!TelOp(g, kolom, r, d, gewijzigd)) {
                ui::ShowMessage("geen correct getal ingevoerd, probeer opnieuw...");
                HerstelHuidigeInvoerStap();
                return false;
            }
        }
    }
    return gewijzigd;
}

// The first selected row with a cell the shift would rewrite that holds no number, named as the conversion names
// rows; empty when every such cell reads. Openings shift their filled Re and Omh, facades the corners of every
// named row.
std::string OnleesbareSchuifRij(const ui::StringGrid& g, bool openinggrid) {
    const ui::GridRect sel = g.selection();
    const std::initializer_list<int> openingkolommen = {kRe, kOmh};
    const std::initializer_list<int> gevelkolommen = {kLoX, kRoX, kLoY, kRoY};
    for (int r = std::max(sel.top, 1); r <= sel.bottom && r < g.rowCount(); ++r) {
        if (!openinggrid && g.cell(1, r).empty()) {
            continue;
        }
        for (const int kolom : openinggrid ? openingkolommen : gevelkolommen) {
            double v = 0.0;
            if (!g.cell(kolom, r).empty() && !TryParseFloat(g.cell(kolom, r), v)) {
                return (openinggrid ? "opening " : "gevel ") + g.cell(1, r);
            }
        }
    }
    return {};
}

} // namespace

void Tinputform::opschuifClick() {
    // A cell the shift cannot read would stay behind while the rest of the selection moves: nothing moves then.
    if (const ui::StringGrid* actief = ActiefGrid(); actief == &StringGrid1 || actief == &StringGrid2) {
        if (!RijGelezen(OnleesbareSchuifRij(*actief, actief == &StringGrid1))) return;
    }
    if (activeControl() != nullptr) {
        laatstegrid = KleineLetters(activeControl()->name());
    }
    BeginInvoerCommando();
    ui::StringGrid* g = ActiefGrid();
    const bool gewijzigd = (g == &StringGrid1 && SchuifOpeningen(*g)) || (g == &StringGrid2 && SchuifGevels(*g));
    if (gewijzigd) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
}

void Tinputform::Automatischnummeren1Click() {
    Label4.setVisible(true);
    ui::Application::ProcessMessages();
    GridsToModel();
    if (!InvoerHeelGelezen()) {
        Label4.setVisible(false);
        return;
    }
    BeginInvoerCommando();
    SorteerOpeningen();
    OpeningsToGrid();
    StringGrid1.setFocus();
    ui::StringGrid& g = StringGrid1;
    int k = 1;
    bool gewijzigd = false;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (g.cell(kGevelRijtools, r).empty()) {
            continue;
        }
        const std::string huidig = g.cell(1, r);
        const auto streep = huidig.find('/');
        const std::string achter = streep == std::string::npos ? std::string() : huidig.substr(streep);
        const std::string nieuw = "\xC3\x98" + NulOpgevuld(k, 3) + achter; // "Ø" + at least three digits
        ZetCelAlsAnders(g, 1, r, nieuw, gewijzigd);
        MarkeerOpeningHernoeming(huidig, nieuw);
        ++k;
    }
    RondOpeningHernoemingAf();
    laatstegrid = "stringgrid1";
    BewaarInvoerStap(true);
    if (gewijzigd) {
        MarkeerResultatenVerouderd();
    }
    g.setRowCount(nropeningen + 5);
    Label4.setVisible(false);
}

void Tinputform::Automatischopeningnamen1Click() {
    Automatischnummeren1.click();
    check1Click();
}

void Tinputform::autonaamClick() {
    GridsToModel();
    if (!InvoerHeelGelezen()) {
        return;
    }
    BeginInvoerCommando();
    const int n = LaatsteIndex(nrgevels, gevels);
    const int cijfers = std::max(2, static_cast<int>(std::to_string(n).size()));
    bool gewijzigd = false;
    for (int k = 1; k <= n; ++k) {
        std::string& naam = gevels[static_cast<size_t>(k)].name;
        const std::string nieuw = "G_" + NulOpgevuld(k, cijfers);
        gewijzigd = gewijzigd || naam != nieuw;
        naam = nieuw;
    }
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        std::string ring;
        for (int j = 1; j <= LaatsteIndex(b.nrblokgevels, b.blokgevels); ++j) {
            const int gv = b.blokgevels[static_cast<size_t>(j)];
            if (gv > 0 && gv <= n) {
                ring += " " + gevels[static_cast<size_t>(gv)].name;
            }
        }
        b.bloknaam = ring;
    }
    RoomsToGrid();
    FacadesToGrid();
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (o.g_index > 0 && o.g_index <= n) {
            o.g_name = gevels[static_cast<size_t>(o.g_index)].name;
        }
    }
    OpeningsToGrid();
    // Every facade has a new name: one undo step, and the model file is out of date.
    bestandgewijzigd = true;
    laatstegrid = "stringgrid2";
    BewaarInvoerStap(true);
    if (gewijzigd) {
        MarkeerResultatenVerouderd();
    }
}

namespace {

// The opening row among the rows the mirror rewrites (from the top of the selection down to the first row that
// names no facade) whose Re or B holds no number, named as the conversion names it; empty when they all read.
std::string OnleesbareSpiegelRij(const ui::StringGrid& g) {
    const ui::GridRect sel = g.selection();
    for (int r = sel.top; r <= sel.bottom && FindGevelByName(g.cell(kGevelRijtools, r)) > 0; ++r) {
        double v = 0.0;
        if (!TryParseFloat(g.cell(kRe, r), v) || !TryParseFloat(g.cell(kB, r), v)) {
            return "opening " + g.cell(1, r);
        }
    }
    return {};
}

} // namespace

void Tinputform::Spiegelopeningen1Click() {
    ui::StringGrid* g = ActiefGrid();
    if (g == nullptr) {
        return;
    }
    // A cell still being edited is left first, so that the check below reads it as typed.
    BeginInvoerCommando();
    // The new Re comes from Re, B and the facade's width: refused while one of them could not be read.
    GridsToModel();
    if (!InvoerHeelGelezen() || !RijGelezen(OnleesbareSpiegelRij(*g))) {
        return;
    }
    laatstegrid = KleineLetters(g->name());
    const ui::GridRect sel = g->selection();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        const int gevel = FindGevelByName(g->cell(kGevelRijtools, r));
        if (gevel <= 0) {
            break;
        }
        const double re = ParseFloatSafe(g->cell(kRe, r));
        const double b = ParseFloatSafe(g->cell(kB, r));
        ZetCelAlsAnders(*g, kRe, r, Getal3Rijtools(gevels[static_cast<size_t>(gevel)].breed - re - b), gewijzigd);
    }
    if (gewijzigd) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
}

namespace {

// Opens the rename dialog for the selected row of the grid; the grid's selection comes back afterwards.
void OpenHernoem(ui::StringGrid& g, int soort, const char* weigering) {
    const ui::GridRect sel = g.selection();
    if (sel.top != sel.bottom) {
        ui::ShowMessage(weigering);
        return;
    }
    if (hernoembrandform == nullptr) {
        return;
    }
    GridsToModel();
    if (!InvoerHeelGelezen()) {
        return;
    }
    const std::string naam = g.cell(sel.left, sel.top);
    hernoembrandform->edHuidignaam.setText(naam);
    hernoembrandform->edNewnaam.setText(naam);
    hernoembrandform->cbotype.setItemIndex(soort);
    hernoembrandform->showModal();
    g.setSelection(sel);
}

} // namespace

void Tinputform::hernoemClick() {
    OpenHernoem(StringGrid3, 0, "Kies \xC3\xA9\xC3\xA9n brandruimte om  te hernoemen");
}

void Tinputform::hernoemgevelClick() {
    OpenHernoem(StringGrid2, 1,
                "Kies \xC3\xA9\xC3\xA9n gevel om  te hernoemen, of kies de optie \"automatisch gevelnamen\"");
}

void Tinputform::view_opening_3DClick() {
    const ui::GridRect sel = StringGrid1.selection();
    if (sel.top != sel.bottom) {
        ui::ShowMessage("selecteer 1 opening...");
        return;
    }
    const int o = FindOpeningByName(StringGrid1.cell(1, sel.top));
    if (o <= 0) {
        ui::ShowMessage(" Pas object zelf aan in de tabel F6");
        return;
    }
    if (visualform != nullptr) {
        CentreerOpOpening(o, 40.0, 45.0);
        visualform->show();
        visualform->updatebtn.click();
        visualform->GLSceneViewer1.setFocus();
        wachtopupdate = true;
    }
}

void Tinputform::comboSoortChange() {
    const ui::GridRect sel = StringGrid3.selection();
    const std::string soort = comboSoort.text();
    BeginInvoerCommando();
    bool gewijzigd = false;
    for (int r = sel.top; r <= sel.bottom; ++r) {
        if (!StringGrid3.cell(1, r).empty() && StringGrid3.cell(kKolom7, r) != soort) {
            StringGrid3.setCell(kKolom7, r, soort);
            gewijzigd = true;
        }
    }
    // A changed kind is an edit like any other: one undo step, the model counts as changed, the results are stale.
    if (gewijzigd) {
        laatstegrid = "stringgrid3";
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
}

} // namespace qv
