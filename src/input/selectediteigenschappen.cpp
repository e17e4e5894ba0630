// The bulk editing window's property, standard-frame and observation-point panels and their operations: setting
// properties of all selected openings, applying a standard frame, adding and deleting observation scenarios.
#include "forms/selecteditfrm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/rijtools.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridtoscenarios.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"
#include "view3d/scenariocones.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

// Columns of the opening grid.
constexpr int kNaam = 1;
constexpr int kReSelectediteigenschappen = 2;
constexpr int kOmhSelectediteigenschappen = 3;
constexpr int kBSelectediteigenschappen = 4;
constexpr int kH = 5;
constexpr int kOpgaand = 6;
constexpr int kGevelSelectediteigenschappen = 7;
constexpr int kBrandruimteSelectediteigenschappen = 8;
constexpr int kBrandwerend = 9;
// One column holds two things: a positive number is a balcony, a number with "-" in front is an
// overhang. That is why the checks refuse an opening that gets both.
constexpr int kBalkon = 10;
// Columns of the scenario grid.
constexpr int kScBrandruimte = 1;
constexpr int kScOpening = 2;
constexpr int kScPositie = 3;
constexpr int kScVersie = 8;

// Where the three property panels stand in the window (the place of the resize panel too).
constexpr int kPanelLinks = 278;
constexpr int kPanelBoven = 105;
constexpr int kPanelBreedte = 360;

// The text in the main window's compartment chooser when no compartment is active. Adding
// observation points then stops, while deleting takes it as every compartment.
const char* const kGeblustSelectediteigenschappen = "geblust";

// The panel compares these texts instead of the doubles, so openings whose values agree to three
// decimals count as equal.
std::string F3Selectediteigenschappen(double x) {
    return os::FormatFloat("0.000", x);
}

// Letters A to Z folded to lower case, every other byte as it is.
std::string KleinAz(std::string s) {
    // Only the range A to Z is touched, so the result does not depend on the locale and the bytes
    // of accented letters stay whole.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Spaces alone count as empty too. For the operations an empty field means "leave this property as
// it is".
bool Leeg(const ui::Edit& e) {
    return Trim(e.text()).empty();
}

bool BevatSelectediteigenschappen(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

// The selected openings that are live in the table, in list order; other items are passed over quietly (the
// panel only shows values, the operations read the selection with its check).
std::vector<int> StilleSelectie() {
    std::vector<int> sel;
    if (visualform == nullptr) return sel;
    const ui::ListBox& lijst = visualform->ListBox1;
    for (int i = 0; i < lijst.count(); ++i) {
        int index = 0;
        // Callers index openingen with these numbers without a further check, so the validity test
        // has to stay here.
        if (TryParseInt(lijst.item(i), index) && GeldigeIndex(index, nropeningen, openingen)) sel.push_back(index);
    }
    return sel;
}

// The opening's row in the opening grid, 0 when the record points outside it.
int GridRijSelectediteigenschappen(const TOpening& o, const ui::StringGrid& g) {
    // Row 0 is the header row, so 0 can stand for "no row"; the callers skip such an opening.
    return o.gridindex >= 1 && o.gridindex < g.rowCount() ? o.gridindex : 0;
}

// An unknown compartment gives level 0.0, so a height difference computed with it counts from
// zero. Whether the name was found as an alias makes no difference here.
double Nivo(const std::string& naam) {
    bool alias = false;
    const int b = FindBrandruimteByName(naam, alias);
    return GeldigeIndex(b, nrbrandruimten, brandruimtes) ? brandruimtes[static_cast<size_t>(b)].nivo : 0.0;
}

// A number field with a value: not empty and different from zero (a text that is no number counts as a value, so
// that its range check reports it).
bool HeeftWaarde(const ui::Edit& e) {
    // "0" and "0.000" give false, "1.2" gives true, and so does "abc". The small tolerance treats
    // rounding residue as zero.
    if (Leeg(e)) return false;
    double v = 0.0;
    return !TryParseFloat(e.text(), v) || std::abs(v) > 1e-12;
}

// The band text without its markers: upper case, every leading "#" or "R" taken off.
std::string BandGetal(const std::string& invoer) {
    // Upper case comes first so that a typed "r" is also taken off: " #r0.5" becomes "0.5". Only
    // leading markers go; in "0.5R" the R stays, and the number check then refuses the text.
    std::string t = UpperCase(Trim(invoer));
    size_t begin = 0;
    while (begin < t.size() && (t[begin] == '#' || t[begin] == 'R'))
        ++begin;
    return t.substr(begin);
}

// A name with a "#" that holds naam, the letters a to z in any case: a roof side a roof opening of naam can lie in.
bool IsDakdeel(const std::string& n, const std::string& naam) {
    return BevatSelectediteigenschappen(n, "#") && FindNameAz(n, naam) != std::string::npos;
}

// Compartments whose name is naam or a roof side of it: the roof sides a roof opening can lie in.
std::vector<std::string> DakCompartimenten(const std::string& naam) {
    // The list follows table order and starts at index 1, as the model tables count from there.
    std::vector<std::string> namen;
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        const std::string& n = brandruimtes[static_cast<size_t>(i)].naam;
        if (SameNameAz(n, naam) || IsDakdeel(n, naam)) namen.push_back(n);
    }
    return namen;
}

std::vector<std::string> GevelNamen() {
    std::vector<std::string> namen;
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i)
        namen.push_back(gevels[static_cast<size_t>(i)].name);
    return namen;
}

// A field shows the value that all openings share: the first sets it, a different one empties it.
void Deel(ui::Edit& e, const std::string& v, bool eerste) {
    // Once emptied, the field stays empty for the rest of the selection, because no formatted
    // number equals an empty text. Widths 1.000, 1.200, 1.000 therefore end as an empty field, and
    // applying then leaves the widths alone.
    if (eerste || e.text() == v)
        e.setText(v);
    else
        e.clear();
}

// A chooser of names: a name typed in another case is the same name.
void Deel(ui::ComboBox& c, const std::string& v, bool eerste) {
    // On a match the text is set again, so the chooser ends up with the spelling of the last
    // opening that matched.
    if (eerste || SameNameAz(c.text(), v))
        c.setText(v);
    else
        c.setText({});
}

std::string SoortSelectediteigenschappen(const TOpening& o) {
    // The order decides when several flags are set: a roof opening goes before a dormer, and only
    // after those does doorlopend choose between "ja" and "nee".
    if (o.dakopening) return "dakopening";
    if (o.dakkapel) return "dakkapel";
    return o.doorlopend ? "ja" : "nee";
}

// The name an opening gets from a frame: linked to a standard frame after its "/", or, from an ordinary opening
// as model, its own part only.
std::string KozijnNaam(const std::string& naam, const std::string& kozijn, bool sjabloon) {
    // The cut is at the first "/". With frame "K2" as a standard frame, "A1" and "A1/K1" both
    // become "A1/K2"; with an ordinary opening as model, "A1/K1" becomes "A1". A name that starts
    // with "/" then ends up empty, which ControleerKozijn refuses.
    const size_t streep = naam.find('/');
    if (sjabloon) return streep == std::string::npos ? naam + "/" + kozijn : naam.substr(0, streep + 1) + kozijn;
    return streep == std::string::npos ? naam : naam.substr(0, streep);
}

} // namespace

void Tselecteditform::PlaatsEigenschappenpanelen() {
    // Property panel: a label and a field per row, the three-state box beside the band.
    panelInstellen.setBounds(kPanelLinks, kPanelBoven, kPanelBreedte, 372);
    struct Rij {
        ui::Label* label;
        ui::Control* veld;
        const char* caption;
        int breedte;
    };
    // The order of this table is the order of the rows on the panel. The fire resistance row has
    // to stay at index 7, because bandY below is worked out from that position.
    const std::array<Rij, 10> rijen{{
        {&lb_rechts, &ed_rechts, "Rechts", 100},
        {&lb_omhoog, &ed_omhoog, "Omhoog", 100},
        {&lb_breedte, &ed_breedte, "Breedte", 100},
        {&lb_hoogte, &ed_hoogte, "Hoogte", 100},
        {&lb_brand, &brand_combo, "Brandruimte", 240},
        {&lb_opgaand, &opgaand_combo, "Opgaande gevel", 240},
        {&lb_gevel, &gevel_combo, "Gevel(s)", 240},
        {&lb_brandwerend, &ed_brandwerend, "Brandwerend", 100},
        {&lb_balkon, &ed_balkon, "Balkon", 100},
        {&lb_overstek, &ed_overstek, "Overstek", 100},
    }};
    int y = 8;
    for (const Rij& r : rijen) {
        r.label->setCaption(r.caption);
        r.label->setBounds(8, y + 3, 102, 16);
        r.veld->setBounds(112, y, r.breedte, 22);
        r.label->setParentControl(&panelInstellen);
        r.veld->setParentControl(&panelInstellen);
        y += 28;
    }
    // The editable style lets these choosers show and accept texts that are not in their lists,
    // such as "dakopening" in opgaand_combo, whose list has only an empty item, "ja" and "nee".
    for (ui::ComboBox* c : {&brand_combo, &gevel_combo, &opgaand_combo})
        c->setStyle(ui::ComboStyle::DropDown);
    brand_combo.setSorted(true);
    gevel_combo.setSorted(true);
    opgaand_combo.setItems({"", "ja", "nee"});
    // Seven rows of 28 below the margin of 8 give 204, the row of ed_brandwerend. That field ends
    // at 112 + 100 = 212, so the box at 218 fits beside it.
    const int bandY = 8 + 7 * 28;
    cb_semiopening.setCaption("Semi-opening");
    cb_semiopening.setBounds(218, bandY, 106, 22);
    cb_semiopening.setAllowGrayed(true);
    // Grey means that each opening keeps its own semi-opening setting when the panel is applied.
    cb_semiopening.setState(ui::CheckState::Grayed);
    cb_relatief.setCaption("Rel. tov vloer brandruimte");
    // After ten rows y is 8 + 10 * 28 = 288. The three boxes stand at 288, 314 and 340, and the
    // last ends at 362, inside the panel height of 372.
    cb_relatief.setBounds(8, y, 344, 22);
    cb_BCrelatief.setCaption("\"Omhoog\" aanpassen aan BC");
    cb_BCrelatief.setBounds(8, y + 26, 344, 22);
    // Hidden until the compartment is changed, since moving the height only means something when
    // there is a new floor level.
    cb_BCrelatief.setVisible(false);
    cbSchaalDakkapel.setCaption("Dakkapel schalen (obv gevelaanzicht)");
    cbSchaalDakkapel.setBounds(8, y + 52, 344, 22);
    cbSchaalDakkapel.setVisible(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cb_semiopening, &cb_relatief, &cb_BCrelatief, &cbSchaalDakkapel})
        c->setParentControl(&panelInstellen);

    // Standard frame panel.
    panelKozijn.setBounds(kPanelLinks, kPanelBoven, kPanelBreedte, 132);
    panelKozijn.setVisible(false);
    combo_kozijn.setStyle(ui::ComboStyle::DropDown);
    combo_kozijn.setBounds(8, 8, 344, 22);
    lb_horizontaal.setCaption("Horizontaal fixeren");
    lb_horizontaal.setBounds(8, 43, 120, 16);
    combo_horizontaal.setStyle(ui::ComboStyle::DropDownList);
    // KozijnToepassen compares these texts literally, so a changed wording must be changed there
    // too. "linkerzijde" has no branch there: keeping the left side means that Rechts stays as it
    // is.
    combo_horizontaal.setItems({"linkerzijde", "midden", "rechterzijde"});
    combo_horizontaal.setItemIndex(0);
    combo_horizontaal.setBounds(130, 40, 150, 22);
    cb_omhoog.setCaption("onderzijde kozijn uitlijnen");
    cb_omhoog.setBounds(8, 70, 272, 22);
    cb_omhoog.setChecked(true);
    lb_verticaal.setCaption("Verticaal fixeren");
    lb_verticaal.setBounds(8, 103, 120, 16);
    combo_verticaal.setStyle(ui::ComboStyle::DropDownList);
    // These texts are compared literally as well. "onderzijde" needs no branch, because the height
    // of the underside then stays unchanged.
    combo_verticaal.setItems({"onderzijde", "midden", "bovenzijde"});
    combo_verticaal.setItemIndex(0);
    combo_verticaal.setBounds(130, 100, 150, 22);
    // The vertical choice is hidden as long as cb_omhoog is ticked, which it is at the start;
    // cb_omhoogClick keeps the two in step.
    lb_verticaal.setVisible(false);
    combo_verticaal.setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&combo_kozijn, &lb_horizontaal, &combo_horizontaal,
                                                              &cb_omhoog, &lb_verticaal, &combo_verticaal})
        c->setParentControl(&panelKozijn);

    // Observation positions: three columns of three, the select-all button below.
    Panel2.setBounds(kPanelLinks, kPanelBoven, kPanelBreedte, 136);
    Panel2.setVisible(false);
    lbPosities.setCaption("Observatiepositie(s) :");
    lbPosities.setBounds(8, 6, 200, 16);
    lbPosities.setParentControl(&Panel2);
    const std::array<ui::CheckBox*, 9> posities{PositieVakken()};
    // The captions run in the same order as PositieVakken, down each column first.
    const std::array<const char*, 9> namen{"Linksboven",  "Linksmidden", "Linksonder",   "Middenboven", "Middenmidden",
                                           "Middenonder", "Rechtsboven", "Rechtsmidden", "Rechtsonder"};
    for (size_t p = 0; p < posities.size(); ++p) {
        ui::CheckBox& c = *posities[p];
        c.setCaption(namen[p]);
        // The quotient picks the column and the remainder the row: p = 5 gives column 1 and row 2,
        // so the box stands at 124, 74.
        c.setBounds(8 + static_cast<int>(p / 3) * 116, 26 + static_cast<int>(p % 3) * 24, 114, 22);
        c.setChecked(true);
        c.setParentControl(&Panel2);
    }
    btn_selectall.setCaption("(un)select all");
    btn_selectall.setBounds(8, 102, 110, 26);
    btn_selectall.setParentControl(&Panel2);
}

// The order is fixed: place p in this array, plus one, is the index into the posities table when
// scenarios are added. Swapping two boxes here would write the wrong position into the grid and
// put the captions on the wrong boxes.
std::array<ui::CheckBox*, 9> Tselecteditform::PositieVakken() {
    return {&Linksboven,  &linksmidden, &linksonder,   &middenboven, &middenmidden,
            &middenonder, &rechtsboven, &rechtsmidden, &rechtsonder};
}

// The handlers hold a bare pointer to this form, so the form must not be moved or destroyed while
// its controls can still fire.
void Tselecteditform::KoppelEigenschappenpanelen() {
    RadioButton6.onClick = [this] { RadioButton6Click(); };
    brand_combo.onChange = [this] { brand_comboChange(); };
    gevel_combo.onChange = [this] { gevel_comboChange(); };
    opgaand_combo.onChange = [this] { opgaand_comboChange(); };
    cb_omhoog.onClick = [this] { cb_omhoogClick(); };
    btn_selectall.onClick = [this] { btn_selectallClick(); };
    btn_verwijderscenario.onClick = [this] { btn_verwijderscenarioClick(); };
}

// Fills the panel from the model records of the selection, not from the grid. Values typed earlier
// are replaced, and a field on which the openings differ comes out empty.
void Tselecteditform::RadioButton6Click() {
    ZetPanelen();
    const std::vector<int> sel = StilleSelectie();
    bool dak = false;
    for (const int i : sel)
        dak = dak || openingen[static_cast<size_t>(i)].DakopeningB_index > 0;
    if (dak) {
        const std::string gekozen = brand_combo.text();
        std::vector<std::string> namen;
        for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
            const std::string& n = brandruimtes[static_cast<size_t>(i)].naam;
            if (IsDakdeel(n, gekozen)) namen.push_back(n);
        }
        gevel_combo.setItems(namen);
    } else {
        gevel_combo.setItems(GevelNamen());
    }

    ed_rechts.clear();
    bool eerste = true;
    for (const int i : sel) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        Deel(ed_rechts, F3Selectediteigenschappen(o.rechts), eerste);
        Deel(ed_omhoog, F3Selectediteigenschappen(o.omhoog), eerste);
        Deel(ed_breedte, F3Selectediteigenschappen(o.breed), eerste);
        Deel(ed_hoogte, F3Selectediteigenschappen(o.warehoogte), eerste);
        // The markers are put before the number in the form that BandGetal takes apart again: a
        // one-sided band on the right of 0.5 shows as "#R0.500". The semi-opening part is left
        // out, as it has its own box.
        Deel(ed_brandwerend,
             std::string(o.enkelzijdig ? "#" : "") + (o.rechtsbrandwerend ? "R" : "") +
                 F3Selectediteigenschappen(o.brandwerend),
             eerste);
        const std::string balkon = F3Selectediteigenschappen(o.balkon);
        const std::string overstek = F3Selectediteigenschappen(o.overstek);
        // Balcony and overhang share one grid cell, so they are compared as a pair. A difference
        // in either one empties both fields, and applying then leaves the cell untouched.
        if (eerste || ed_balkon.text() + ed_overstek.text() == balkon + overstek) {
            ed_balkon.setText(balkon);
            ed_overstek.setText(overstek);
        } else {
            ed_balkon.clear();
            ed_overstek.clear();
        }
        // For a roof opening the chooser shows the roof compartment it lies in, in place of the
        // façade name, or nothing when the index is not valid.
        std::string gevel = o.g_name;
        if (o.dakopening)
            gevel = GeldigeIndex(o.DakopeningB_index, nrbrandruimten, brandruimtes)
                        ? brandruimtes[static_cast<size_t>(o.DakopeningB_index)].naam
                        : std::string();
        Deel(gevel_combo, gevel, eerste);
        Deel(brand_combo, o.b_name, eerste);
        Deel(opgaand_combo, SoortSelectediteigenschappen(o), eerste);
        // Only the first opening sets the tick. Later ones can only turn the box grey, so one
        // deviating opening is enough to keep every opening's own setting.
        if (eerste)
            cb_semiopening.setChecked(o.semiopening);
        else if (o.semiopening != cb_semiopening.checked())
            cb_semiopening.setState(ui::CheckState::Grayed);
        eerste = false;
    }
}

void Tselecteditform::brand_comboChange() {
    // From here on the user can have Omhoog follow the difference in floor level;
    // InstellenToepassen reads the tick.
    cb_BCrelatief.setVisible(true);
    if (opgaand_combo.text() != "dakopening")
        gevel_combo.setItems(GevelNamen());
    else
        gevel_combo.setItems(DakCompartimenten(brand_combo.text()));
}

void Tselecteditform::gevel_comboChange() {
    bool alias = false;
    // When the name is found through an alias, the first item of the list takes its place. The
    // count test keeps the index valid for an empty list.
    if (FindBrandruimteByName(gevel_combo.text(), alias) > 0 && alias && gevel_combo.count() > 0)
        gevel_combo.setItemIndex(0);
}

void Tselecteditform::opgaand_comboChange() {
    const std::string soort = opgaand_combo.text();
    // The tick is cleared at every change, so scaling a dormer has to be chosen anew each time.
    cbSchaalDakkapel.setChecked(false);
    cbSchaalDakkapel.setVisible(soort == "dakkapel");
    if (soort == "dakopening") {
        gevel_combo.setItems(DakCompartimenten(brand_combo.text()));
        cb_semiopening.setChecked(true);
    }
}

void Tselecteditform::cb_omhoogClick() {
    const bool zien = !cb_omhoog.checked();
    combo_verticaal.setVisible(zien);
    lb_verticaal.setVisible(zien);
}

void Tselecteditform::btn_selectallClick() {
    // The first box decides for all nine, so a mixed state becomes uniform after one click: with
    // Linksboven ticked everything is cleared, otherwise everything is ticked.
    const bool s = !Linksboven.checked();
    for (ui::CheckBox* c : PositieVakken())
        c->setChecked(s);
}

void Tselecteditform::btn_verwijderscenarioClick() {
    std::vector<int> sel;
    if (LeesSelectie(sel)) ObservatiepuntenVerwijderen(sel);
}

// ---------------------------------------------------------------------------------------------------------------
// "Instellen"

bool Tselecteditform::ControleerInstellen(const std::vector<int>& selectie) {
    // This only reads the fields, so a refusal leaves the grid unchanged. InstellenToepassen
    // converts the same texts without checking them and relies on this having passed. With no
    // openings selected there is nothing to refuse.
    if (selectie.empty()) return true;
    std::string melding;
    // Returns false on purpose, so that each check can show its message, put the focus on the
    // field and leave in one statement.
    const auto weiger = [&](ui::Edit& veld, const std::string& tekst) {
        ui::ShowMessage(tekst);
        veld.setFocus();
        return false;
    };
    const struct {
        ui::Edit* veld;
        double min, max;
    } bereiken[] = {{&ed_rechts, -100.0, 1000.0}, {&ed_omhoog, 0.0, 200.0}, {&ed_breedte, 0.0, 500.0}};
    for (const auto& b : bereiken)
        if (!CheckEditFloat(*b.veld, melding, b.min, b.max)) return weiger(*b.veld, melding);
    // Zero does not count as a value here. "1.500" beside "0.000" is thus no conflict, and zeros
    // pass without the lower limit of 0.2, which lets the user remove a balcony or overhang.
    const bool bal = HeeftWaarde(ed_balkon);
    const bool ov = HeeftWaarde(ed_overstek);
    if (bal && ov) return weiger(ed_balkon, "Kies óf een balkon óf een overstek door een van beide velden te wissen");
    if (bal && !CheckEditFloat(ed_balkon, melding, 0.2, 20.0)) return weiger(ed_balkon, melding);
    if (ov && !CheckEditFloat(ed_overstek, melding, 0.2, 20.0)) return weiger(ed_overstek, melding);
    if ((bal || ov) && KleinAz(opgaand_combo.text()) == "dakopening")
        return weiger(ed_balkon, "Een dakopening kan geen balkon/overstek hebben; wis de betreffende velden");
    if (!CheckEditFloat(ed_hoogte, melding, 0.0, 200.0)) return weiger(ed_hoogte, melding);
    // Only the number itself is tested. There is no range check, because InstellenToepassen limits
    // the band to the size of each opening separately.
    if (!Leeg(ed_brandwerend)) {
        const std::string t = BandGetal(ed_brandwerend.text());
        double q = 0.0;
        if (!TryParseFloat(t, q)) return weiger(ed_brandwerend, t + " is geen getal....");
    }
    return true;
}

// Writes the filled fields into the opening grid and leaves the model records alone, so o keeps
// the old values throughout. A field that is empty, for instance because the openings differ,
// leaves its column as it is.
void Tselecteditform::InstellenToepassen(const std::vector<int>& selectie) {
    ui::StringGrid& g = inputform->StringGrid1;
    const bool bal = HeeftWaarde(ed_balkon);
    const bool ov = HeeftWaarde(ed_overstek);
    const bool band = !Leeg(ed_brandwerend);
    const std::string bandTekst = UpperCase(ed_brandwerend.text());
    const double bandWaarde = band ? ParseFloatSafe(BandGetal(ed_brandwerend.text())) : 0.0;
    const std::string nieuweRuimte = brand_combo.text();
    const double nieuwNivo = Nivo(nieuweRuimte);
    for (const int i : selectie) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        const int r = GridRijSelectediteigenschappen(o, g);
        if (r == 0) continue;
        // Height above the floor, height and width as they will be after this operation: the cell
        // first, the record if the cell holds no number, and then the new field value. The band
        // further down needs these final values, so it has to come after them.
        double omh = 0.0, h = 0.0, b = 0.0;
        if (!TryParseFloat(g.cell(kOmhSelectediteigenschappen, r), omh)) omh = o.omhoog;
        if (!TryParseFloat(g.cell(kH, r), h)) h = o.warehoogte;
        if (!TryParseFloat(g.cell(kBSelectediteigenschappen, r), b)) b = o.breed;
        if (!Leeg(ed_rechts)) g.setCell(kReSelectediteigenschappen, r, ed_rechts.text());
        if (!Leeg(ed_omhoog)) {
            g.setCell(kOmhSelectediteigenschappen, r, ed_omhoog.text());
            omh = ParseFloatSafe(ed_omhoog.text());
        }
        if (!Leeg(ed_breedte)) {
            g.setCell(kBSelectediteigenschappen, r, ed_breedte.text());
            b = ParseFloatSafe(ed_breedte.text());
        }
        // An overhang of 1.2 is stored as "-1.2". Fields that hold only zeros write "0" and so
        // remove what was there, while two empty fields leave the cell alone.
        if (bal)
            g.setCell(kBalkon, r, ed_balkon.text());
        else if (ov)
            g.setCell(kBalkon, r, "-" + ed_overstek.text());
        else if (!(ed_balkon.text() + ed_overstek.text()).empty())
            g.setCell(kBalkon, r, "0");
        if (!Leeg(ed_hoogte)) {
            g.setCell(kH, r, ed_hoogte.text());
            h = ParseFloatSafe(ed_hoogte.text());
        }
        if (band) {
            // The semi-opening box only takes effect through this cell, so it changes nothing when
            // the band field is empty. The prefixes go in the order S, #, R, as in "S#R0.500".
            const bool semi = cb_semiopening.state() == ui::CheckState::Checked ||
                              (cb_semiopening.state() == ui::CheckState::Grayed && o.semiopening);
            std::string voor = semi ? "S" : "";
            if (BevatSelectediteigenschappen(bandTekst, "#")) voor += "#";
            const bool rechts = BevatSelectediteigenschappen(bandTekst, "R");
            if (rechts) voor += "R";
            double q = bandWaarde;
            // A positive band height measured from the compartment floor is turned into one
            // measured from the underside of the opening: 1.5 with Omhoog 0.9 becomes 0.6.
            if (cb_relatief.checked() && q > 0.0) q -= omh;
            // A band on the right is limited by the width, any other by the height, with its sign
            // kept: -1.5 in an opening 1.2 high becomes -1.2. Roof openings are not limited.
            if (!o.dakopening) {
                const double grens = rechts ? b : h;
                if (std::abs(q) > grens) q = std::copysign(grens, q);
            }
            g.setCell(kBrandwerend, r, voor + F3Selectediteigenschappen(q));
        }
        // With the tick set, the opening keeps its absolute height in the new compartment: Omhoog
        // 0.9 on a floor at 3.0 becomes 1.3 on a floor at 2.6. This write comes after that of the
        // Omhoog field and starts from the old record, so it replaces a typed value.
        if (!nieuweRuimte.empty()) {
            g.setCell(kBrandruimteSelectediteigenschappen, r, nieuweRuimte);
            if (cb_BCrelatief.checked())
                g.setCell(kOmhSelectediteigenschappen, r,
                          F3Selectediteigenschappen(o.omhoog + Nivo(o.b_name) - nieuwNivo));
        }
        if (!opgaand_combo.text().empty()) g.setCell(kOpgaand, r, opgaand_combo.text());
        if (!gevel_combo.text().empty()) g.setCell(kGevelSelectediteigenschappen, r, gevel_combo.text());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Standard frames

bool Tselecteditform::ControleerKozijn(const std::vector<int>& selectie) {
    const int f = FindOpeningByName(combo_kozijn.text());
    // An unknown frame name passes, because KozijnToepassen then returns without writing anything.
    if (!GeldigeIndex(f, nropeningen, openingen)) return true;
    const TOpening& kozijn = openingen[static_cast<size_t>(f)];
    // A standard frame is an opening with a name but without compartment and façade.
    // KozijnToepassen uses the same test; if the two differed, other names would be written than
    // were checked here.
    const bool sjabloon = !kozijn.name.empty() && kozijn.b_name.empty() && kozijn.g_name.empty();
    // The names that stay (every row that keeps its name), then the new names one by one: each must be free.
    const ui::StringGrid& g = inputform->StringGrid1;
    // Both lists are indexed by grid row, so rows outside the selection keep an empty name and
    // count as not renamed.
    std::vector<std::string> nieuw(static_cast<size_t>(g.rowCount()));
    std::vector<bool> hernoemd(static_cast<size_t>(g.rowCount()), false);
    for (const int i : selectie) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (const int r = GridRijSelectediteigenschappen(o, g)) {
            nieuw[static_cast<size_t>(r)] = KozijnNaam(o.name, kozijn.name, sjabloon);
            hernoemd[static_cast<size_t>(r)] = nieuw[static_cast<size_t>(r)] != g.cell(kNaam, r);
        }
    }
    // Old names of renamed rows are left out, so a name that comes free in this batch may be used
    // again, and a change of case alone does not clash with itself.
    std::unordered_set<std::string> bezet;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!hernoemd[static_cast<size_t>(r)] && !g.cell(kNaam, r).empty()) bezet.insert(NameKeyAz(g.cell(kNaam, r)));
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& naam = nieuw[static_cast<size_t>(r)];
        if (!hernoemd[static_cast<size_t>(r)]) continue;
        if (naam.empty()) {
            // A row without a name is no opening: the opening would be lost.
            ui::ShowMessage("Opening " + g.cell(kNaam, r) +
                            " houdt zonder kozijn geen naam over. Kozijn niet toegepast.");
            combo_kozijn.setFocus();
            return false;
        }
        // The insert tests and reserves in one step, so two selected openings cannot get the same
        // name either: with frame "K3", "A/K1" and "A/K2" would both become "A/K3", and the second
        // is refused.
        if (bezet.insert(NameKeyAz(naam)).second) continue;
        ui::ShowMessage("De naam " + naam +
                        " is al van een andere opening; kies een ander kozijn of wijzig eerst de naam van de "
                        "opening. Kozijn niet toegepast.");
        combo_kozijn.setFocus();
        return false;
    }
    return true;
}

// Names are not checked here; ControleerKozijn has to come first with the same selection.
void Tselecteditform::KozijnToepassen(const std::vector<int>& selectie) {
    const int fi = FindOpeningByName(combo_kozijn.text());
    if (!GeldigeIndex(fi, nropeningen, openingen)) return;
    // The loop writes grid cells only, so this reference and the old sizes in o stay unchanged,
    // even when the frame itself is among the selected openings.
    const TOpening& f = openingen[static_cast<size_t>(fi)];
    const bool sjabloon = !f.name.empty() && f.b_name.empty() && f.g_name.empty();
    const std::string horizontaal = combo_horizontaal.text();
    const std::string verticaal = combo_verticaal.text();
    ui::StringGrid& g = inputform->StringGrid1;
    for (const int i : selectie) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        const int r = GridRijSelectediteigenschappen(o, g);
        if (r == 0) continue;
        g.setCell(kBSelectediteigenschappen, r, F3Selectediteigenschappen(f.breed));
        g.setCell(kH, r, F3Selectediteigenschappen(f.hoogte));
        // Example: an opening 2.0 wide at 1.0 gets a frame 1.2 wide. "midden" gives 0.4 + 1.0 =
        // 1.4, so the centre stays at 2.0; "rechterzijde" gives 1.8, so the right side stays at
        // 3.0.
        if (horizontaal == "midden")
            g.setCell(kReSelectediteigenschappen, r, F3Selectediteigenschappen((o.breed - f.breed) / 2.0 + o.rechts));
        else if (horizontaal == "rechterzijde")
            g.setCell(kReSelectediteigenschappen, r, F3Selectediteigenschappen(o.rechts + o.breed - f.breed));
        // The same sum upwards: height 2.0 at 0.5 with a frame 1.4 high gives 0.8 for "midden" and
        // 1.1 for "bovenzijde".
        if (verticaal == "midden")
            g.setCell(kOmhSelectediteigenschappen, r,
                      F3Selectediteigenschappen((o.hoogte - f.hoogte) / 2.0 + o.omhoog));
        else if (verticaal == "bovenzijde")
            g.setCell(kOmhSelectediteigenschappen, r, F3Selectediteigenschappen(o.omhoog + o.hoogte - f.hoogte));
        // This comes last on purpose: when ticked, the frame's own height above the floor wins
        // over whatever the hidden vertical chooser still holds.
        if (cb_omhoog.checked()) g.setCell(kOmhSelectediteigenschappen, r, F3Selectediteigenschappen(f.omhoog));
        // The old name has to be read before the cell is overwritten, as the scenario rows are
        // found by it.
        const std::string oud = g.cell(kNaam, r);
        const std::string nieuw = KozijnNaam(o.name, f.name, sjabloon);
        g.setCell(kNaam, r, nieuw);
        if (nieuw != oud) MarkeerOpeningHernoeming(oud, nieuw);
    }
    // Once, after the whole loop. Taking the markers off earlier would let a later rename match a
    // reference that already has its new name; leaving them on would keep the scenarios from
    // naming their openings.
    RondOpeningHernoemingAf();
}

// ---------------------------------------------------------------------------------------------------------------
// Observation points

bool Tselecteditform::ControleerObservatiepuntenToevoegen(const std::vector<int>& selectie) {
    // The chooser's text goes into the compartment column of each new scenario, so it must name a
    // real compartment.
    if (visualform->vfBrandcombo.text() == kGeblustSelectediteigenschappen) {
        ui::ShowMessage(std::string("U heeft geen brandruimte geactiveerd waaraan de observatiepunten aan moeten "
                                    "worden gekoppeld") +
                        "\r" + " Geen observatiepunten toegevoegd");
        return false;
    }
    int aangekruist = 0;
    for (const ui::CheckBox* c : PositieVakken())
        aangekruist += c->checked() ? 1 : 0;
    if (selectie.empty() || aangekruist == 0) {
        ui::ShowMessage("U heeft geen enkele observatie-positie aangekruist; geen observatiepunten toegevoegd");
        return false;
    }
    return true;
}

// Inserts a block of rows at the current row of the scenario grid, one for each opening and ticked
// position, grouped by opening. Afterwards the scenarios are read again from the grid and the
// cones are redrawn.
void Tselecteditform::ObservatiepuntenToevoegen(const std::vector<int>& selectie) {
    const std::array<ui::CheckBox*, 9> vakken = PositieVakken();
    std::vector<int> gekozen;
    // The boxes count from 0 and the posities table from 1, hence the plus one.
    for (size_t p = 0; p < vakken.size(); ++p)
        if (vakken[p]->checked()) gekozen.push_back(static_cast<int>(p) + 1);
    const int totaal = static_cast<int>(selectie.size() * gekozen.size());
    if (totaal == 0) return;
    const std::string brand = visualform->vfBrandcombo.text();
    const std::string versie = rekenopties.versie + (rekenopties.semidicht ? "SEMI" : "");

    ui::StringGrid& g = Form1->StringGrid0;
    const int oud = g.rowCount();
    // The block starts below the header and at most just after the last row. The inner max keeps
    // the upper bound from dropping below 1, which std::clamp does not allow.
    int w = std::clamp(g.row(), 1, std::max(oud, 1));
    g.beginUpdate();
    g.setRowCount(std::max(oud, 1) + totaal);
    // From the bottom up, so no row is overwritten before it has been copied. With 5 rows, a start
    // at 3 and 2 new ones, row 4 goes to 6 and row 3 to 5, which leaves 3 and 4 free.
    for (int r = oud - 1; r >= w; --r)
        g.setRowCells(r + totaal, g.rowCells(r));
    // The freed rows still hold their old contents, and only four columns are filled below, so the
    // remaining cells must be emptied first.
    for (int r = w; r < w + totaal; ++r)
        g.clearRow(r);
    for (const int i : selectie) {
        const std::string& naam = openingen[static_cast<size_t>(i)].name;
        for (const int p : gekozen) {
            g.setCell(kScBrandruimte, w, brand);
            g.setCell(kScOpening, w, naam);
            g.setCell(kScPositie, w, posities[static_cast<size_t>(p)]);
            g.setCell(kScVersie, w, versie);
            ++w;
        }
    }
    g.endUpdate();
    // After the loop w is one past the new block; the min keeps the cursor inside the grid when
    // the block stands at the end.
    g.setRow(std::min(w, g.rowCount() - 1));
    // The conversion has to come before the drawing, as the cones are made from the scenario
    // records and not from the grid.
    GridToScenarios();
    visualform->teken_cones();
    kleur_cones();
}

// Rows are emptied and not removed, so the gridindex of the other scenarios still points to the
// right row. The 3D objects are hidden, not taken out of their pools.
void Tselecteditform::ObservatiepuntenVerwijderen(const std::vector<int>& selectie) {
    std::unordered_set<std::string> namen;
    // Scenarios refer to their opening by name, so the selection is turned into name keys for the
    // lookup below.
    for (const int i : selectie)
        namen.insert(NameKeyAz(openingen[static_cast<size_t>(i)].name));
    const std::string brand = visualform->vfBrandcombo.text();
    const bool alle = brand == kGeblustSelectediteigenschappen;
    ui::StringGrid& g = Form1->StringGrid0;
    g.beginUpdate();
    for (int i = 1; i <= LaatsteIndex(nrscenarios, scenarios); ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        if (namen.count(NameKeyAz(s.opening)) == 0 || !(alle || SameNameAz(s.brandruimte, brand))) continue;
        // The bounds protect the header row and cover a record whose row no longer exists.
        if (s.gridindex >= 1 && s.gridindex < g.rowCount()) g.clearRow(s.gridindex);
        // A handle of 0 means that the scenario has no such object, and the pool can still return
        // null for a higher one, so both are tested for each of the four objects.
        if (s.coneGL > 0)
            if (scene::Cone* c = PoolKegel(s.coneGL)) c->setVisible(false);
        if (s.lijnGL > 0)
            if (scene::Lines* l = PoolLijn(s.lijnGL)) l->setVisible(false);
        if (s.naamGL > 0)
            if (scene::SpaceText* t = PoolTekst(s.naamGL)) t->setVisible(false);
        if (s.spiegelnaamGL > 0)
            if (scene::SpaceText* t = PoolTekst(s.spiegelnaamGL)) t->setVisible(false);
    }
    g.endUpdate();
    laatstegrid = "stringgrid1";
}

} // namespace qv
