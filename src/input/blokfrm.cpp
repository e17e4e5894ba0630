// The rectangular block input: checks its fields, counts and places the openings of the four facades and writes the
// compartment, facade and opening rows into the input grids as one undo step.
#include "forms/blokfrm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// Turns one form of measurements into a complete rectangular compartment: one compartment row,
// four facade rows and a row per opening, tied together by names derived from the compartment's
// name. The form is laid out once in the constructor, and each activation refills the function
// list. Button1Click does the work in a fixed order: range checks, opening counts, fit per facade,
// free names, row limit, and only then the writing. Each refusal comes before the first write, so
// a refused block leaves the grids as they were and the form open with its input.
constexpr int kMaxBrandruimten = 5000;
const std::string kKiesAnder = "Kies een andere naam voor de brandruimte...";

// Lengths and positions reach the grids as text with three decimals, thus rounded to the
// millimetre.
std::string F3Blokfrm(double x) {
    return os::FormatFloat("0.000", x);
}

// The value of a checked number field; an empty field reads as 0.
double WaardeBlokfrm(const ui::Edit& e) {
    double v = 0.0;
    if (!Trim(e.text()).empty()) os::StrToFloat(Trim(e.text()), v);
    return v;
}

// The last row whose name cell is not empty, searched upward; 0 when there is none.
int LaatsteNaamRij(const ui::StringGrid& grid) {
    // Row 0 is not tested: the loop stops there, which gives the 0 for a grid without names. Empty
    // rows between named ones do not matter, as the search comes from below: names in rows 1, 2
    // and 5 give 5.
    int r = grid.rowCount() - 1;
    while (r > 0 && grid.cell(1, r).empty())
        --r;
    return r;
}

// The keys (NameKeyAz) of the names in the grid's column 1, rows not yet converted included; with aliassen also the
// aliases in column 10 of the compartment grid, read as the conversion reads them.
std::set<std::string> NamenInGrid(const ui::StringGrid& grid, bool aliassen) {
    // Holding keys instead of the names themselves means a lookup must pass its name through
    // NameKeyAz too, or equal names would be missed.
    std::set<std::string> namen;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& n = grid.cell(1, r);
        if (n.empty()) continue;
        namen.insert(NameKeyAz(n));
        if (!aliassen) continue;
        std::string samen;
        SamenstellingOpmaken(grid.cell(10, r), samen);
        const std::string alias = AliasVanSamenstelling(samen);
        if (!alias.empty()) namen.insert(NameKeyAz(alias));
    }
    return namen;
}

// Compares in upper case because the function can also be typed: its combo box has the DropDown
// style. For these three functions Button1Click replaces the opening fields by one opening per
// facade.
bool IsIndustrieel(const std::string& functie) {
    const std::string f = UpperCase(functie);
    return f == "INDUSTRIE" || f == "NEN6060_INDUSTRIE" || f == "NEN6060_OVERIG";
}

} // namespace

Tblokform::Tblokform() : ui::Form("blokform", "Invoeren rechthoekige brandruimte") {
    // The controls get their captions, places and first texts before the handlers are attached;
    // FormCreate comes last and sets the remaining defaults.
    PlaatsBesturing();
    onActivate = [this] { FormActivate(); };
    cb_industrie.onChange = [this] { cb_industrieChange(); };
    auto1.onClick = [this] { auto1Click(); };
    auto2.onClick = [this] { auto2Click(); };
    auto3.onClick = [this] { auto3Click(); };
    auto4.onClick = [this] { auto4Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    FormCreate();
}

void Tblokform::PlaatsBesturing() {
    setClientSize(560, 420);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    setStayOnTop(true);
    // A null tekst marks the combo boxes, which get their contents further on. It also guards the
    // static_cast to ui::Edit below, so a row with a text must hold an Edit.
    struct Veld {
        ui::Label* label;
        ui::Control* veld;
        const char* caption;
        const char* tekst;
    };
    const std::array<Veld, 12> links{{
        {&lbNaam, &ed_naam, "Naam", "A"},
        {&lbBreedte, &ed_breedte, "Breedte [m]", "25"},
        {&lbDiepte, &ed_diepte, "Diepte [m]", "20"},
        {&lbHoogte, &ed_hoogte, "Hoogte [m]", "3"},
        {&lbPlafond, &ed_plafond, "Dikte plafond [m]", ""},
        {&lbNivo, &ed_nivo, "Nivo (omhoog)", "0"},
        {&lbX, &ed_x, "Positie (X-as)", "0"},
        {&lbY, &ed_y, "Positie (Y-as)", "0"},
        {&lbFunctie, &cb_industrie, "Functie", nullptr},
        {&lbGereduceerd, &cb_gereduceerd, "Gereduceerd", nullptr},
        {&lbWbdbo, &cb_wbdbo, "WBDBO-eis [min]", nullptr},
        {&lbWanddikte, &edwandDikte, "Wanddikte [m]", "0"},
    }};
    int y = 12;
    for (const Veld& v : links) {
        v.label->setCaption(v.caption);
        v.label->setBounds(12, y + 3, 120, 16);
        v.veld->setBounds(136, y, 130, 22);
        if (v.tekst != nullptr) static_cast<ui::Edit*>(v.veld)->setText(v.tekst);
        y += 28;
    }
    ed_nivo.setHint("Hoogte van de betreffende brandruimte boven het aansluitend terrein");
    ed_x.setHint("Positie van de brandruimte t.o.v. de oorsprong van het model (X-as)");
    cb_industrie.setStyle(ui::ComboStyle::DropDown);
    cb_gereduceerd.setStyle(ui::ComboStyle::DropDownList);
    cb_gereduceerd.setItems({"ja", "nee"});
    cb_gereduceerd.setItemIndex(1);
    cb_wbdbo.setStyle(ui::ComboStyle::DropDownList);
    cb_wbdbo.setItems({"20", "30", "60", "90", "120", "240"});
    cb_wbdbo.setItemIndex(2);

    // The panel starts hidden, in line with "industrie" as the first function in the list;
    // cb_industrieChange shows it for another function.
    Panel1.setBounds(280, 8, 270, 340);
    Panel1.setVisible(false);
    lbGevelopeningen.setCaption("Gevel openingen in brandruimte");
    lbAantal.setCaption("Aantal openingen");
    lbAfmeting.setCaption("Afmeting openingen");
    const std::array<ui::Label*, 4> gevels{&lbGevel1, &lbGevel2, &lbGevel3, &lbGevel4};
    const std::array<ui::Edit*, 4> aantallen{&ed_nr1, &ed_nr2, &ed_nr3, &ed_nr4};
    const std::array<ui::CheckBox*, 4> autos{&auto1, &auto2, &auto3, &auto4};
    const std::array<const char*, 4> gevelnamen{"Gevel een", "Gevel twee", "Gevel drie", "Gevel vier"};
    lbGevelopeningen.setBounds(8, 8, 250, 16);
    lbAantal.setBounds(110, 30, 120, 16);
    for (size_t k = 0; k < 4; ++k) {
        const int gy = 52 + static_cast<int>(k) * 28;
        gevels[k]->setCaption(gevelnamen[k]);
        gevels[k]->setBounds(8, gy + 3, 90, 16);
        aantallen[k]->setBounds(110, gy, 50, 22);
        aantallen[k]->setText("0");
        autos[k]->setCaption("automatisch");
        autos[k]->setBounds(168, gy, 95, 22);
    }
    lbAfmeting.setBounds(8, 170, 250, 16);
    const std::array<std::pair<ui::Label*, ui::Edit*>, 4> maten{
        {{&lbObreed, &ed_obreed}, {&lbOhoog, &ed_ohoog}, {&lbOomhoog, &ed_oomhoog}, {&lbHerhaal, &ed_herhaalafstand}}};
    const std::array<const char*, 4> maatnamen{"Breedte", "Hoogte", "Omhoog", "Herhaalafstand"};
    for (size_t i = 0; i < maten.size(); ++i) {
        const int my = 192 + static_cast<int>(i) * 28;
        maten[i].first->setCaption(maatnamen[i]);
        maten[i].first->setBounds(8, my + 3, 100, 16);
        maten[i].second->setBounds(110, my, 80, 22);
    }
    ed_ohoog.setText("2");
    // With the panel as parent these controls disappear together with it. The getoond test in
    // Button1Click also relies on this link to tell whether a field can take the focus.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lbGevelopeningen, &lbAantal, &lbGevel1, &ed_nr1,    &auto1,      &lbGevel2,  &ed_nr2,           &auto2,
             &lbGevel3,         &ed_nr3,   &auto3,    &lbGevel4,  &ed_nr4,     &auto4,     &lbAfmeting,       &lbObreed,
             &ed_obreed,        &lbOhoog,  &ed_ohoog, &lbOomhoog, &ed_oomhoog, &lbHerhaal, &ed_herhaalafstand})
        c->setParentControl(&Panel1);

    Button1.setCaption("Toevoegen");
    Button1.setBounds(356, 380, 90, 28);
    Button1.setDefault(true);
    Button2.setCaption("Cancel");
    Button2.setBounds(456, 380, 90, 28);
    Button2.setCancel(true);
}

void Tblokform::FormCreate() {
    // The repeat distance runs from the start of one opening to the start of the next, not from
    // edge to edge: 3.60 with a width of 1.50 leaves 2.10 m of wall between two openings.
    ed_herhaalafstand.setText(os::FormatFloat("0.00", 3.60));
    ed_obreed.setText(os::FormatFloat("0.00", 1.50));
    ed_oomhoog.setText(os::FormatFloat("0.00", 0.20));
    for (ui::CheckBox* a : {&auto1, &auto2, &auto3, &auto4})
        a->setChecked(true);
    // Hidden to match the ticked boxes above; the autoNClick handlers show a count field once its
    // box is cleared.
    for (ui::Edit* e : {&ed_nr1, &ed_nr2, &ed_nr3, &ed_nr4})
        e->setVisible(false);
}

void Tblokform::FormActivate() {
    if (ed_plafond.text().empty()) ed_plafond.setText("0");
    if (edwandDikte.text().empty()) edwandDikte.setText("0");
    const std::string soorten = " industrie brandruimte brandruimte(2/3laags) vide patio dakopening";
    std::vector<std::string> lijst;
    // The loop has no upper bound of its own and ends at the first empty field, so an empty entry
    // halfway in the list would cut off the rest.
    for (int i = 1;; ++i) {
        const std::string s = GetCharSeparatedField(soorten, i, ' ');
        if (s.empty()) break;
        if (s != "vide" && s != "patio" && s != "dakopening") lijst.push_back(s);
    }
    // The handler is taken off while the list is refilled, so that setting the items and the index
    // does not run cb_industrieChange, which would switch the panel and could overwrite both
    // thickness fields. The explicit nullptr is needed because a moved-from function object has no
    // guaranteed state.
    const auto handler = std::move(cb_industrie.onChange);
    cb_industrie.onChange = nullptr;
    cb_industrie.setItems(lijst);
    cb_industrie.setItemIndex(0);
    cb_industrie.onChange = handler;
}

void Tblokform::cb_industrieChange() {
    const bool industrie = UpperCase(cb_industrie.text()) == "INDUSTRIE";
    Panel1.setVisible(!industrie);
    if (industrie) {
        edwandDikte.setText("0");
        ed_plafond.setText("0");
    }
}

// The count field is shown only while its box is cleared, since Button1Click reads the typed count
// only then. The other three handlers do the same for their own facade.
void Tblokform::auto1Click() {
    ed_nr1.setVisible(!auto1.checked());
}
void Tblokform::auto2Click() {
    ed_nr2.setVisible(!auto2.checked());
}
void Tblokform::auto3Click() {
    ed_nr3.setVisible(!auto3.checked());
}
void Tblokform::auto4Click() {
    ed_nr4.setVisible(!auto4.checked());
}

void Tblokform::Button2Click() {
    close();
}

void Tblokform::Button1Click() {
    // The range checks also cover fields that are hidden at that moment, so a refused field need
    // not be on screen. This looks at the control and its direct parent only, which is enough for
    // fields placed straight on Panel1.
    const auto getoond = [](const ui::Control& c) {
        return c.visible() && (c.parentControl() == nullptr || c.parentControl()->visible());
    };
    // Only reports and moves the focus; it does not end Button1Click, so each caller must return
    // after it.
    const auto weiger = [&](const std::string& melding, ui::Control* focus) {
        ui::ShowMessage(melding);
        if (focus != nullptr && getoond(*focus)) focus->setFocus();
    };
    const std::string functie = cb_industrie.text();
    if (functie.empty()) {
        weiger("Vul de functie van de ruimte in. ", &cb_industrie);
        return;
    }
    const std::string naam = ed_naam.text();
    if (Trim(naam).empty()) {
        weiger("Vul de naam van de ruimte in. ", &ed_naam);
        return;
    }

    // One row per checked field: its limits, and whether it must be a whole number. The order of
    // the table decides which field is reported first. The minimum of 1 for the repeat distance
    // matters further on, where the facade length is divided by it.
    struct Getal {
        ui::Edit* veld;
        double min, max;
        bool geheel;
    };
    const std::array<Getal, 15> getallen{{{&edwandDikte, 0, 0.5, false},
                                          {&ed_breedte, 0.5, 1000, false},
                                          {&ed_diepte, 0.5, 1000, false},
                                          {&ed_hoogte, 0.5, 100, false},
                                          {&ed_nivo, 0, 100, false},
                                          {&ed_x, -500, 500, false},
                                          {&ed_y, -500, 500, false},
                                          {&ed_nr1, 0, 20, true},
                                          {&ed_nr2, 0, 20, true},
                                          {&ed_nr3, 0, 20, true},
                                          {&ed_nr4, 0, 20, true},
                                          {&ed_obreed, 0.1, 500, false},
                                          {&ed_herhaalafstand, 1, 1000, false},
                                          {&ed_ohoog, 0.5, 15, false},
                                          {&ed_oomhoog, 0, 100, false}}};
    for (const Getal& g : getallen) {
        std::string melding;
        const bool goed = g.geheel ? CheckEditInteger(*g.veld, melding, g.min, g.max)
                                   : CheckEditFloat(*g.veld, melding, g.min, g.max);
        if (!goed) {
            weiger(melding, g.veld);
            return;
        }
    }

    const double B = WaardeBlokfrm(ed_breedte);
    const double D = WaardeBlokfrm(ed_diepte);
    double H = WaardeBlokfrm(ed_hoogte);
    double t = WaardeBlokfrm(edwandDikte);
    const double nivo = WaardeBlokfrm(ed_nivo);
    const double x = WaardeBlokfrm(ed_x);
    const double y = WaardeBlokfrm(ed_y);
    double w = WaardeBlokfrm(ed_obreed);
    double s = WaardeBlokfrm(ed_herhaalafstand);

    // Index k means the same facade here, in n, in hoeken and in the "_g" names (k + 1): the first
    // and third run along the X-axis with length B, the second and fourth along the Y-axis with
    // length D. Changing the order in one place requires changing it in the others.
    const std::array<double, 4> L{B, D, B, D};
    const std::array<ui::CheckBox*, 4> autos{&auto1, &auto2, &auto3, &auto4};
    const std::array<ui::Edit*, 4> aantalvelden{&ed_nr1, &ed_nr2, &ed_nr3, &ed_nr4};
    std::array<int, 4> n{};
    for (size_t k = 0; k < 4; ++k) {
        if (autos[k]->checked()) {
            // Counts the whole repeats before the end of the facade, then adds an opening if one
            // more still fits. With s 3.6 and w 1.5, a facade of 25 gives ceil(6.94) - 1 = 6, and
            // 6 * 3.6 + 1.5 = 23.1 < 25 makes it 7. A facade of 1 m gives 0 and stays 0, since 1.5
            // is not below 1. The tiny addition makes an exact multiple count as just past it.
            n[k] = static_cast<int>(std::ceil(L[k] / s + 1e-12)) - 1;
            if (n[k] * s + w < L[k]) ++n[k];
        } else {
            n[k] = static_cast<int>(std::lround(WaardeBlokfrm(*aantalvelden[k])));
        }
    }

    const bool industrieel = IsIndustrieel(functie);
    double ohoog = WaardeBlokfrm(ed_ohoog);
    double oomhoog = WaardeBlokfrm(ed_oomhoog);
    // An industrial block ignores the opening fields and the wall thickness: each facade gets one
    // opening over its full length. This must come after the counting above, whose result it
    // replaces, and before totaal is taken. With w = 0 and n = 1 the fit test below comes to 0 and
    // passes.
    if (industrieel) {
        if (H > 15) {
            H = 15;
            ui::ShowMessage("Maximale hoogte van een industriegebouw bedraagt 15 m; hoogte aangepast!");
        }
        n = {1, 1, 1, 1};
        w = 0;
        oomhoog = 0;
        t = 0;
        // For a height of 8 m, "INDUSTRIE" gives an opening height of 4 m and the other two
        // industrial functions give 8 m. A calculation version naming NEN6060 or NEN6079 makes it
        // the full height for all three.
        ohoog = UpperCase(functie) == "INDUSTRIE" ? H / 2 : H;
        const std::string versie = rekenopties.versie;
        if (versie.find("NEN6060") != std::string::npos || versie.find("NEN6079") != std::string::npos) ohoog = H;
    }
    const int totaal = n[0] + n[1] + n[2] + n[3];

    const std::array<std::string, 4> nummers{"een", "twee", "drie", "vier"};
    for (size_t k = 0; k < 4; ++k) {
        // The space the row of openings takes: n widths plus the n - 1 pieces of wall between
        // them. With the default sizes, 6 openings take 5 * 2.1 + 6 * 1.5 = 19.5 m and fit a
        // facade of 20 m, while 7 take 23.1 m and are refused.
        if ((n[k] - 1) * (s - w) + n[k] * w > L[k]) {
            const std::string kop = "Het aantal gevelopeningen in gevel " + nummers[k] + " is te groot" +
                                    (k == 3 ? std::string(" voor de gevelbreedte") : std::string());
            const std::string maat = k == 0   ? "pas de breedte van de randruimte"
                                     : k == 2 ? "pas de breedte van de brandruimte"
                                              : "pas de diepte van de brandruimte";
            weiger(kop + "\r" + maat + ", het aantal of de tussenafstand tussen de openingen aan. ", aantalvelden[k]);
            return;
        }
    }

    // Names: free in the model tables and in the grids' name columns, which may hold rows not yet converted.
    ui::StringGrid& ruimtegrid = inputform->StringGrid3;
    ui::StringGrid& gevelgrid = inputform->StringGrid2;
    ui::StringGrid& openinggrid = inputform->StringGrid1;
    bool viaAlias = false;
    // A match through an alias refuses the name as well; viaAlias is only there because the call
    // needs it.
    if (FindBrandruimteByName(naam, viaAlias) > 0 || NamenInGrid(ruimtegrid, true).count(NameKeyAz(naam)) > 0) {
        weiger("Er is al een brandruimte " + naam + " aanwezig. " + kKiesAnder, &ed_naam);
        return;
    }
    const std::set<std::string> gevelnamen = NamenInGrid(gevelgrid, false);
    for (int k = 1; k <= 4; ++k) {
        // For a compartment "A" these are A_g1 to A_g4, and the openings below A-o1 onwards. The
        // writing part builds the same names again, so a change in their form must be made in both
        // places.
        const std::string g = naam + "_g" + std::to_string(k);
        if (FindGevelByName(g) > 0 || gevelnamen.count(NameKeyAz(g)) > 0) {
            weiger("De namen van de vier gevels worden automatisch gemaakt. Er is al een gevel " + g + " aanwezig. " +
                       "\r" + kKiesAnder,
                   &ed_naam);
            return;
        }
    }
    const std::set<std::string> openingnamen = NamenInGrid(openinggrid, false);
    for (int j = 1; j <= totaal; ++j) {
        const std::string o = naam + "-o" + std::to_string(j);
        if (FindOpeningByName(o) > 0 || openingnamen.count(NameKeyAz(o)) > 0) {
            weiger("De namen van de gevelopeningen worden automatisch gemaakt. Er is al een opening " + o +
                       " aanwezig. " + "\r" + kKiesAnder,
                   &ed_naam);
            return;
        }
    }

    // The new compartment comes directly below the last named row. The limit is set against the
    // row number, so empty rows in between count too.
    const int ruimterij = LaatsteNaamRij(ruimtegrid) + 1;
    if (ruimterij > kMaxBrandruimten) {
        ui::ShowMessage("Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
        return;
    }

    // From here to BewaarInvoerStap the code runs without a return, which keeps the three grids
    // together in one undo step. A new check that can refuse belongs above this line.
    BeginInvoerCommando();
    // Facades, counter-clockwise around the rectangle.
    const int gevelrij = LaatsteNaamRij(gevelgrid) + 2;
    // The last facade goes into row gevelrij + 3, so at least gevelrij + 4 rows are needed. The +
    // 2 above leaves an empty row after the existing facades: with the last name in row 4 the
    // block takes rows 6 to 9.
    gevelgrid.setRowCount(std::max(gevelgrid.rowCount() + 5, gevelrij + 4));
    // Each entry holds start x, start y, end x and end y, and starts where the previous one ended;
    // the fourth returns to the first corner, which closes the outline.
    const std::array<std::array<double, 4>, 4> hoeken{
        {{x, y, x + B, y}, {x + B, y, x + B, y + D}, {x + B, y + D, x, y + D}, {x, y + D, x, y}}};
    for (int k = 0; k < 4; ++k) {
        const int r = gevelrij + k;
        gevelgrid.setCell(1, r, naam + "_g" + std::to_string(k + 1));
        for (int c = 0; c < 4; ++c)
            gevelgrid.setCell(2 + c, r, F3Blokfrm(hoeken[static_cast<size_t>(k)][static_cast<size_t>(c)]));
        gevelgrid.setCell(6, r, F3Blokfrm(H));
        gevelgrid.setCell(7, r, "90");
        gevelgrid.setCell(8, r, F3Blokfrm(nivo));
        gevelgrid.setCell(9, r, F3Blokfrm(t));
    }
    // Scrolls so that the four new rows are in view with one row below them: with 10 visible rows
    // and the block at row 20, the top row becomes 15 and rows 15 to 24 show. The max keeps the
    // top row at 1 or below it in a short grid.
    gevelgrid.setTopRow(std::max(1, gevelrij - gevelgrid.visibleRowCount() + 5));

    if (ruimterij >= ruimtegrid.rowCount()) ruimtegrid.setRowCount(ruimterij + 1);
    ruimtegrid.setCell(1, ruimterij, naam);
    ruimtegrid.setCell(2, ruimterij, F3Blokfrm(B));
    ruimtegrid.setCell(3, ruimterij, F3Blokfrm(D));
    ruimtegrid.setCell(4, ruimterij, F3Blokfrm(H));
    ruimtegrid.setCell(5, ruimterij, industrieel ? std::string("nee") : cb_gereduceerd.text());
    ruimtegrid.setCell(6, ruimterij, F3Blokfrm(nivo));
    ruimtegrid.setCell(7, ruimterij, functie);
    ruimtegrid.setCell(8, ruimterij, cb_wbdbo.text());
    ruimtegrid.setCell(9, ruimterij, industrieel ? std::string("0.0") : ed_plafond.text());
    // The compartment refers to its facades by name, separated by spaces, so these must equal the
    // names written in column 1 of the facade grid.
    ruimtegrid.setCell(11, ruimterij, naam + "_g1 " + naam + "_g2 " + naam + "_g3 " + naam + "_g4 ");
    ruimtegrid.setTopRow(std::max(1, ruimterij - ruimtegrid.visibleRowCount() + 2));

    const int openingrij = LaatsteNaamRij(openinggrid) + 2;
    // Room for all openings, the last of which goes into row openingrij + totaal - 1. When totaal
    // is 0 the grid still grows by a row, but nothing is written.
    openinggrid.setRowCount(std::max(openinggrid.rowCount() + totaal + 1, openingrij + totaal));
    // Runs on over the four facades instead of restarting, so the names used are exactly the 1 to
    // totaal checked above.
    int j = 0;
    for (size_t k = 0; k < 4; ++k) {
        for (int i = 1; i <= n[k]; ++i) {
            ++j;
            const int r = openingrij + j - 1;
            double re = t;
            double b = L[k] - 2 * t;
            if (!industrieel) {
                b = w;
                // Centres the row of openings: half of the wall left over comes before the first,
                // and each next one starts s further. With 7 openings on 25 m the margin is (25 -
                // 23.1) / 2 = 0.95; the last starts at 0.95 + 6 * 3.6 = 22.55 and ends at 24.05,
                // again 0.95 from the end.
                re = (L[k] - ((n[k] - 1) * (s - w) + n[k] * w)) / 2 + (i - 1) * s;
            }
            openinggrid.setCell(1, r, naam + "-o" + std::to_string(j));
            openinggrid.setCell(2, r, F3Blokfrm(re));
            openinggrid.setCell(3, r, F3Blokfrm(oomhoog));
            openinggrid.setCell(4, r, F3Blokfrm(b));
            openinggrid.setCell(5, r, F3Blokfrm(ohoog));
            openinggrid.setCell(6, r, "ja");
            openinggrid.setCell(7, r, naam + "_g" + std::to_string(k + 1));
            openinggrid.setCell(8, r, naam);
            openinggrid.setCell(9, r, "");
            openinggrid.setCell(10, r, "");
        }
    }
    openinggrid.setTopRow(std::max(1, openingrij - openinggrid.visibleRowCount() + 2));

    BewaarInvoerStap(true);
    MarkeerResultatenVerouderd();
    // Without a centred model the grids are converted at once, before the click, so that the
    // button's handler finds the new block in the model. Otherwise no conversion is done here and
    // the rows stay unconverted for now, which is why the name checks above search the grids
    // besides the model tables.
    if (!modelgecentreerd) {
        GridsToModel();
        if (visualform != nullptr) visualform->btn_herstelpositie.click();
    }
    close();
}

} // namespace qv
