// The facade editor window: creation, layout, activation, the choice of operation and of compartment, the field
// handlers, the quick selections with the chain walk, and the keys. The Ok click is in gevelbewerking.cpp.
#include "forms/editgevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/plangeo.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/scenecolours.h"
#include "view3d/selection.h"

namespace qv {

// Cancel, Escape and a lone Ctrl all clear this flag. While it is true, cbRuimtenChange leaves
// cbKoppelGevels unticked for an existing compartment.
bool ruimtebewerkingactief = false;
// FormActivate clears it at each opening and Button2Click sets it. A close through Sluit leaves it
// as it is.
bool gevelbewerkingafgebroken = false;

namespace {

// The compartment kinds the chooser offers: the kinds the model takes, without blank lines; a new compartment is no
// void and no patio. The typed or chosen kind stays.
void ZetRuimteSoorten(ui::ComboBox& c, bool nieuw) {
    // With nieuw true, "vide" and "patio" drop out of the known kinds; with false the whole list
    // is offered, so an existing void can still show its kind.
    std::vector<std::string> soorten;
    for (const std::string& s : BekendeSoorten())
        if (!nieuw || (s != "vide" && s != "patio")) soorten.push_back(s);
    // An unchanged list is left alone, so the chooser is not rebuilt at each change of
    // compartment.
    if (soorten == c.items()) return;
    // The text is saved first and put back after setItems, because replacing the items can change
    // what the box shows. It is put back even when the new list lacks it.
    const std::string soort = c.text();
    c.setItems(std::move(soorten));
    c.setText(soort);
}

const std::string kNieuweBrandruimte = "Nieuwe brandruimte";
const std::string kKiesGevels = "selecteer een of meer gevels voor deze bewerking";
const std::string kEerstOpeningen = "Dé-selecteer eerst alle gevelopeningen (druk op escape) ";

// Case-sensitive substring test, so "ruimte" also matches "brandruimte" and "Koppelen" matches the
// longer text of the operation chooser.
bool BevatEditgevel(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

std::string GetalEditgevel(double v) {
    return os::FormatFloat("0.000", v);
}

// Facades count from 1, so index 0 is refused. Both the counter and the vector size bound the
// index: with nrgevels 5 and a vector of size 4, only 1 to 3 pass.
bool GeldigeGevelEditgevel(int i) {
    return i >= 1 && i <= nrgevels && i < static_cast<int>(gevels.size());
}

// The facade indices of the 3D window's selection that address a facade.
std::vector<int> GeldigeSelectie() {
    // The order of the list box is kept, and callers rely on it: Button4Click takes the front as
    // the first facade, Button5Click the back as the last, and Button6Click needs both.
    std::vector<int> uit;
    for (int i : SelectieIndices(visualform->ListBox2))
        if (GeldigeGevelEditgevel(i)) uit.push_back(i);
    return uit;
}

} // namespace

// FormCreate must come last: it fills the operation chooser and runs ComboBox1Change, which shows
// and hides the controls laid out before it. Key preview lets the form handle Escape and Ctrl
// while a field has the focus.
Teditgevel::Teditgevel() : ui::Form("editgevel", "Bewerk gevel") {
    setKeyPreview(true);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Single);
    // Minimise and maximise only: no close button; the window is left by its own commands.
    setBorderIcons(ui::biMinimize | ui::biMaximize);
    PlaatsBesturing();
    KoppelGebeurtenissen();
    FormCreate();
}

// Places every control at a fixed spot, whatever the operation. ComboBox1Change and the handlers
// it calls later only toggle visibility and captions, so hidden rows leave gaps rather than moving
// the others.
void Teditgevel::PlaatsBesturing() {
    setClientSize(720, 548);
    // Labels run from 8 to 260 and fields from 266 to 416. The right column runs from 430 to 712,
    // which leaves a margin of 8 in the client width of 720.
    constexpr int lx = 8, lw = 252, ex = 266, ew = 150, rx = 430, rw = 282, stap = 28;
    struct Rij {
        ui::Label* label;
        ui::Control* veld;
        const char* opschrift;
        int breedte;
    };
    // The order here is the order on screen, one row per 28 pixels from y = 10, so the fifteenth
    // row lies at 10 + 14 * 28 = 402. The captions of Label2 to Label4 are only a start;
    // ComboBox1Change replaces them per operation.
    const Rij rijen[] = {
        {&Label1, &ComboBox1, "Bewerking", 156},
        {&Label5, &cbRuimten, "Ruimte", 156},
        {&Label2, &Edit1, "Xafstand", ew},
        {&Label3, &Edit2, "Yafstand", ew},
        {&Label4, &Edit3, "Hoek (graden)", ew},
        {&Label6, &Edit4, "Dikte gevel [m]", ew},
        {&Label5a, &Edit5, "Breedte gevel [m]", ew},
        {&lblBrandtype, &cbBrandType, "Ruimte soort", ew},
        {&lblSamenstelling, &edSamenstelling, "Ruimte samenstelling", ew},
        {&lblcbSamenstelling, &cbSamenstelling, "Keuzelijst (click to add to \"samenstelling\")", ew},
        {&lbAlias, &edAlias, "Alias (gelijktijdige brand)", ew},
        {&txt_naambrandruimte, &ed_brandruimte, "Naam (sub)ruimte", ew},
        {&txt_nivobrandruimte, &ed_brandnivo, "Nivo ruimte [m]", ew},
        {&txt_hoogtebrand, &ed_hoogtebrand, "(Verdiepings)hoogte ruimte [m]", ew},
        {&txt_dikteplafond, &ed_dikteplafond, "Dikte plafond ruimte [m]", ew},
    };
    int y = 10;
    for (const Rij& r : rijen) {
        r.label->setCaption(r.opschrift);
        r.label->setBounds(lx, y + 3, lw, 18);
        r.veld->setBounds(ex, y, r.breedte, 22);
        y += stap;
    }
    // The first two rows get their final widths after the loop. The operation chooser becomes 2 *
    // 150 + 8 = 308 wide and ends at 574, inside the right column.
    ComboBox1.setBounds(ex, 10, 2 * ew + 8, 22);
    ComboBox1.setStyle(ui::ComboStyle::DropDownList);
    ComboBox1.setDropDownCount(50);
    cbRuimten.setBounds(ex, 10 + stap, 2 * ew + 8 - 148, 22);
    cbRuimten.setStyle(ui::ComboStyle::DropDownList);
    cbRuimten.setDropDownCount(25);
    cbBrandType.setDropDownCount(25);
    cbBrandType.setItems(BekendeSoorten());
    cbSamenstelling.setStyle(ui::ComboStyle::DropDownList);

    // Check boxes and quick selections on the right, below the operation chooser.
    struct Vak {
        ui::CheckBox* vak;
        const char* opschrift;
    };
    const Vak vakken[] = {
        {&cb_maaksubbc, "Maak sub_brandruimte"},
        {&cbDakopening, "Dakopening op subruimte toevoegen"},
        {&cbVideOpties, "Gevels aanpassen aan vide (H en nivo)"},
        {&cbKoppelGevels, "Koppel gevelselectie aan ruimte"},
        {&aansluitbox, "Gevelaansluitingen behouden"},
        {&openingen_vast, "Openingen_vast"},
        {&cb_openingenmee, "Openingen/BC mee copieren"},
        {&CheckBox1, "Selectie handhaven"},
    };
    // Starts at 10 + 56 = 66, the third row, because the wide operation chooser reaches into this
    // column above it.
    y = 10 + 2 * stap;
    for (const Vak& v : vakken) {
        v.vak->setCaption(v.opschrift);
        v.vak->setBounds(rx, y, rw, 22);
        y += stap;
    }
    CheckBox1.setChecked(true);
    y += 8;
    for (auto [knop, opschrift] :
         {std::pair{&Button4, "Zichtbare gevels selecteren"}, std::pair{&Button5, "Selecteer verbonden gevels"},
          std::pair{&Button7, "inverteer selectie"}}) {
        knop->setCaption(opschrift);
        knop->setBounds(rx, y, 240, 27);
        y += 34;
    }
    Button6.setCaption("Button6");
    Button6.setBounds(rx, y, 80, 27);
    Button6.setVisible(false);

    // Busy text, the partial-view warning and Ok / Cancel below the column.
    y = 10 + 15 * stap + 4;
    busylabel.setCaption("Bezig, even geduld....");
    ui::Font vet = ui::BoldFont();
    vet.size = 14;
    busylabel.setFont(vet);
    busylabel.setBounds(lx, y, 400, 24);
    busylabel.setVisible(false);
    lb_deelzicht.setCaption(
        "Pas op: sommige gevels zijn slechts gedeeltelijk zichtbaar. Optie 3D zichtbare gevels/nivo");
    lb_deelzicht.setFont(ui::BoldFont(ui::clBlue));
    lb_deelzicht.setBounds(lx, y + 28, 704, 18);
    Button1.setCaption("Ok");
    Button1.setDefault(true);
    Button1.setBounds(rx, y + 56, 110, 30);
    Button2.setCaption("Cancel");
    Button2.setCancel(true);
    Button2.setModalResult(ui::mrCancel);
    Button2.setBounds(rx + 130, y + 56, 110, 30);
}

// The handlers capture a raw this, so they are valid only as long as this window object lives.
// They are attached before FormCreate fills the controls.
void Teditgevel::KoppelGebeurtenissen() {
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    cbRuimten.onChange = [this] { cbRuimtenChange(); };
    cbBrandType.onChange = [this] { cbBrandTypeChange(); };
    cbSamenstelling.onChange = [this] { cbSamenstellingChange(); };
    cbVideOpties.onClick = [this] { cbVideOptiesClick(); };
    cb_maaksubbc.onClick = [this] { cb_maaksubbcClick(); };
    ed_brandruimte.onChange = [this] { ed_brandruimteChange(); };
    aansluitbox.onClick = [this] { aansluitboxClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    // The activation steps run once per opening, not when a message box of the window hands the focus back.
    onShow = [this] {
        // Cleared at each showing; a value left from an earlier Sluit would make a close by the
        // window manager no longer count as a Cancel. The Ctrl tracking also starts afresh.
        eigenSluiting_ = false;
        ctrlAlleen_.reset();
        activeringVolgt_ = true;
    };
    onActivate = [this] {
        if (!activeringVolgt_) return;
        // Cleared before FormActivate runs, so a focus change during those steps cannot start them
        // again.
        activeringVolgt_ = false;
        FormActivate();
    };
    // Closed by the window manager: a Cancel.
    onClose = [this](ui::CloseAction&) {
        // Sluit sets eigenSluiting_ before it closes, so only closes from elsewhere arrive here
        // with false. Button2Click merely sets two flags, so running it twice does no harm.
        if (!eigenSluiting_) Button2Click();
    };
}

// Sets the starting state and ends by choosing an operation. That choice reads the selection of
// the 3D window through VulInstellen, so visualform must exist before this window is constructed.
void Teditgevel::FormCreate() {
    Edit1.setText("0");
    Edit2.setText("0");
    Edit3.setText("0");
    openingen_vast.setChecked(true);
    aansluitbox.setChecked(true);
    ed_brandruimte.setVisible(false);
    ed_brandnivo.setVisible(false);
    txt_naambrandruimte.setVisible(false);
    txt_nivobrandruimte.setVisible(false);
    ed_brandruimte.setText("");
    ed_brandnivo.setText("");
    // These texts are also the keys that ComboBox1Change compares with, so a changed text must be
    // changed there as well. A "-" is a separator that can still be picked; it shows no
    // parameters.
    ComboBox1.setItems({"Verschuiven //",
                        "Verschuiven XY",
                        "-",
                        "Vergroten",
                        "Draaien",
                        "Omkeren",
                        "Instellen (gegevens)",
                        "-",
                        "Splitsen (horizontaal)",
                        "Splitsen (verticaal)",
                        "-",
                        "Samenvoegen (horizontaal)",
                        "Samenvoegen (verticaal)",
                        "-",
                        "Aansluiten //",
                        "Aansluiten XY",
                        "-",
                        "Uitlijnen evenwijdig",
                        "Uitlijnen samenvallend",
                        "-",
                        "Koppelen gevels / bewerken ruimte",
                        "-",
                        "Loggia toevoegen",
                        "-",
                        "Tussenplaatsen extra gevel",
                        "-",
                        "Bereken snijpunten",
                        "-",
                        "Onzichtbaar (tijdelijk)",
                        "Onzichtbaar vóór geselecteerde gevel",
                        "-",
                        "Verwijderen"});
    // Each text goes in at the top, so they end up in reverse: "Aanbouwen", "Copieren //",
    // "Copieren XY", "Copieren SS", "-", followed by "Verschuiven //" at index 5.
    for (const char* t : {"-", "Copieren SS", "Copieren XY", "Copieren //", "Aanbouwen"})
        ComboBox1.insert(0, t);
    // Counted after the five insertions: "Verschuiven //" is 5, "Vergroten" 8, "Draaien" 9,
    // "Omkeren" 10, so 11 is "Instellen (gegevens)". Adding or moving an item above it shifts this
    // number.
    ComboBox1.setItemIndex(11);
    ComboBox1Change();
}

// Runs the change handlers again at each opening, so the fields are filled from the facades and
// compartments as they are now, not as they were at the previous opening.
void Teditgevel::FormActivate() {
    gevelbewerkingafgebroken = false;
    // The warning shows only when the view height field of the 3D window holds something other
    // than blanks.
    lb_deelzicht.setVisible(!Trim(visualform->edit_zichthoogte.text()).empty());
    ComboBox1Change();
    cbRuimtenChange();
    cbBrandTypeChange();
    cb_maaksubbc.setChecked(false);
    ComboBox1.setFocus();
}

// Switches name, level, height and ceiling thickness together with their labels. For the linking
// operation cbBrandTypeChange afterwards decides again on all but the name, by the kind of
// compartment.
void Teditgevel::ToonRuimteVelden(bool zichtbaar) {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&ed_brandruimte), static_cast<ui::Control*>(&ed_brandnivo),
          static_cast<ui::Control*>(&ed_hoogtebrand), static_cast<ui::Control*>(&ed_dikteplafond),
          static_cast<ui::Control*>(&txt_naambrandruimte), static_cast<ui::Control*>(&txt_nivobrandruimte),
          static_cast<ui::Control*>(&txt_hoogtebrand), static_cast<ui::Control*>(&txt_dikteplafond)})
        c->setVisible(zichtbaar);
}

// Works in two passes: first everything is hidden and emptied, then the branch for the chosen
// operation shows what it needs. A new parameter control must therefore be added to the hide list
// too, or it stays visible under other operations.
void Teditgevel::ComboBox1Change() {
    combo1text = ComboBox1.text();
    const std::string& op = combo1text;
    // Reset: every parameter control hidden, the number fields and the compartment edits empty.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edAlias,
                                                              &lbAlias,
                                                              &busylabel,
                                                              &Label5,
                                                              &cbRuimten,
                                                              &Label2,
                                                              &Label3,
                                                              &Label4,
                                                              &Label6,
                                                              &Label5a,
                                                              &Edit1,
                                                              &Edit2,
                                                              &Edit3,
                                                              &Edit4,
                                                              &Edit5,
                                                              &cbDakopening,
                                                              &aansluitbox,
                                                              &openingen_vast,
                                                              &cbKoppelGevels,
                                                              &cbVideOpties,
                                                              &cbBrandType,
                                                              &lblBrandtype,
                                                              &lblSamenstelling,
                                                              &edSamenstelling,
                                                              &cbSamenstelling,
                                                              &lblcbSamenstelling,
                                                              &cb_maaksubbc,
                                                              &cb_openingenmee})
        c->setVisible(false);
    ToonRuimteVelden(false);
    cbVideOpties.setChecked(false);
    cbBrandType.setText("");
    edSamenstelling.setText("");
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &ed_brandruimte, &ed_brandnivo, &ed_hoogtebrand, &ed_dikteplafond})
        e->setText("");
    // A separator ends here, with all parameter controls hidden.
    if (op == "-") return;
    // At this point cbRuimten is hidden, so this call takes the branch for an existing compartment
    // and resets the dependent fields. The call at the end repeats it once the chooser may be
    // visible.
    cbRuimtenChange();

    const auto toon = [](std::initializer_list<ui::Control*> lijst) {
        for (ui::Control* c : lijst)
            c->setVisible(true);
    };
    // A null third caption leaves Label4 as it was; "Copieren SS" uses this because it shows only
    // two fields.
    const auto opschriften = [this](const char* t2, const char* t3, const char* t4) {
        Label2.setCaption(t2);
        Label3.setCaption(t3);
        if (t4 != nullptr) Label4.setCaption(t4);
    };
    const auto zesVelden = [&] { toon({&Label2, &Edit1, &Label3, &Edit2, &Label4, &Edit3}); };
    // Hides the boxes and also clears their ticks. The reset above only hides them, so the ticks
    // do not come back by themselves when another operation is chosen.
    const auto geenAansluiting = [this] {
        openingen_vast.setVisible(false);
        openingen_vast.setChecked(false);
        aansluitbox.setVisible(false);
        aansluitbox.setChecked(false);
    };
    // The box for fixed openings shows only while connections are kept, the same rule that
    // aansluitboxClick applies when the user clicks.
    const auto metAansluiting = [&] {
        zesVelden();
        aansluitbox.setVisible(true);
        openingen_vast.setVisible(aansluitbox.checked());
    };

    if (op == "Copieren SS") {
        opschriften("Afstand LO tot erfgrens", "Afstand RO tot erfgrens", nullptr);
        toon({&Label2, &Edit1, &Label3, &Edit2, &cb_openingenmee});
        geenAansluiting();
    } else if (op == "Copieren XY") {
        opschriften("Verschuiving X-richting [m]", "Verschuiving Y-richting [m]", "Verschuiving omhoog [m]");
        zesVelden();
        cb_openingenmee.setVisible(true);
        geenAansluiting();
    } else if (op == "Copieren //") {
        opschriften("Verschuiving loodrecht [m]", "Verschuiving parallel [m]", "Verschuiving omhoog [m]");
        zesVelden();
        cb_openingenmee.setVisible(true);
        geenAansluiting();
    } else if (op == "Aanbouwen") {
        opschriften("Aanbouw plek [m]", "Lengte nieuwe gevel [m]", "Hoek [m]");
        zesVelden();
        geenAansluiting();
    } else if (op == "Verschuiven XY") {
        opschriften("Verschuiving X-richting [m]", "Verschuiving Y-richting [m]", "Verschuiving omhoog [m]");
        metAansluiting();
    } else if (op == "Verschuiven //") {
        opschriften("Verschuiving loodrecht [m]", "Verschuiving parallel [m]", "Verschuiving omhoog [m]");
        metAansluiting();
    } else if (op == "Vergroten") {
        opschriften("Linkerzijde [m]", "Rechterzijde [m]", "Nieuwe hoogte [m]");
        metAansluiting();
    } else if (op == "Instellen (gegevens)") {
        opschriften("Hoogte gevel [m]", "Nivo gevel (onderzijde) [m]", "Hoek gevel [graden]");
        Label6.setCaption("Dikte gevel [m]");
        zesVelden();
        toon({&Label6, &Edit4, &Label5a, &Edit5});
        // Must come after the reset, which would otherwise empty the first three fields again.
        VulInstellen();
    } else if (op == "Loggia toevoegen") {
        opschriften("Afstand tot gevel_LO [m]", "Diepte loggia [m]", "Breedte Loggia [m]");
        zesVelden();
    } else if (BevatEditgevel(op, "Koppelen")) {
        toon({&cbBrandType, &lblBrandtype, &cb_maaksubbc, &lblSamenstelling, &edSamenstelling, &Label5, &cbRuimten,
              &edAlias, &lbAlias, &cbDakopening, &cbKoppelGevels});
        // Comes after the controls are shown, because it hides cb_maaksubbc again when the choice
        // falls on a new compartment.
        VulRuimten();
    } else if (op == "Draaien") {
        Label2.setCaption("Draaihoek graden");
        toon({&Label2, &Edit1});
    } else if (op == "Splitsen (verticaal)") {
        Label2.setCaption("Splits hoogte [m]");
        toon({&Label2, &Edit1});
    } else if (op == "Splitsen (horizontaal)") {
        Label2.setCaption("Splitspositie (rechts) [m]");
        toon({&Label2, &Edit1});
    } else if (BevatEditgevel(op, "Aansluiten")) {
        openingen_vast.setVisible(true);
    }
    // The visibility of cbRuimten is now final. For the linking operation this call fills in the
    // chosen compartment or prepares a new one, and through cbBrandTypeChange settles which fields
    // stay visible.
    cbRuimtenChange();
}

// The first valid facade fills the five fields, and each later one is compared with it. A field
// that differs is emptied, so an empty field means mixed values: heights 3.0, 3.0 and 2.7 leave
// Edit1 empty. With no valid facade nothing is filled.
void Teditgevel::VulInstellen() {
    ui::Edit* velden[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    double waarden[5] = {};
    bool leeg[5] = {};
    bool eerste = true;
    for (int i : SelectieIndices(visualform->ListBox2)) {
        if (!GeldigeGevelEditgevel(i)) continue;
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        // The angle is shown in degrees as 90 minus alfa: an alfa of pi / 2 gives 0, and an alfa
        // of 0 gives 90. The order of these values must match velden.
        const double w[5] = {g.hoogte, g.omhoog, 90.0 - g.alfa * 180.0 / std::numbers::pi, g.wanddikte, g.breed};
        for (int k = 0; k < 5; ++k) {
            if (eerste) {
                waarden[k] = w[k];
                velden[k]->setText(GetalEditgevel(w[k]));
            } else if (!leeg[k] && (k == 2 ? std::abs(w[k] - waarden[k]) > 0.001 : w[k] != waarden[k])) {
                leeg[k] = true;
                velden[k]->setText("");
            }
        }
        eerste = false;
    }
}

// Rebuilds the chooser from the model and selects the earlier choice again when its name is still
// there.
void Teditgevel::VulRuimten() {
    const std::string gekozen = cbRuimten.text();
    std::vector<std::string> namen;
    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i)
        namen.push_back(brandruimtes[static_cast<size_t>(i)].naam);
    // Sorts without regard to case, then by exact text, so identical names become neighbours, as
    // unique requires. "Hal", "hal", "Hal" sorts to "Hal", "Hal", "hal" and leaves "Hal" and
    // "hal".
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string la = UpperCase(a), lb = UpperCase(b);
        return la != lb ? la < lb : a < b;
    });
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    // Inserted after sorting so that index 0 is the entry for a new compartment, which the test on
    // keuze below relies on.
    namen.insert(namen.begin(), kNieuweBrandruimte);
    cbRuimten.setItems(namen);
    // Falls back to the new compartment when the earlier name is empty or gone. The search runs
    // from the end, so the last matching name wins.
    int keuze = 0;
    for (int i = static_cast<int>(namen.size()) - 1; i >= 0; --i) {
        if (SameNameAz(namen[static_cast<size_t>(i)], gekozen)) {
            keuze = i;
            break;
        }
    }
    cbRuimten.setItemIndex(keuze);
    if (keuze == 0) {
        cb_maaksubbc.setVisible(false);
        cb_maaksubbc.setChecked(false);
        ToonRuimteVelden(true);
    }
}

// Separates a new compartment from an existing one. The visibility test matters: under other
// operations the chooser may still hold the text for a new compartment, and its fields must not
// appear then.
void Teditgevel::cbRuimtenChange() {
    if (cbRuimten.visible() && cbRuimten.text() == kNieuweBrandruimte) {
        cb_maaksubbc.setChecked(false);
        cb_maaksubbc.setVisible(false);
        ToonRuimteVelden(true);
        // A new compartment is no patio and no void.
        ZetRuimteSoorten(cbBrandType, true);
        edAlias.setText("");
        cbKoppelGevels.setChecked(true);
        cbDakopening.setVisible(false);
    } else {
        cb_maaksubbc.setVisible(cbRuimten.visible());
        cb_maaksubbc.setChecked(false);
        ToonRuimteVelden(false);
        cbKoppelGevels.setChecked(!ruimtebewerkingactief);
        // The full list is restored before the kind is set below, so that "vide" and "patio" can
        // be chosen again after a new compartment was selected.
        ZetRuimteSoorten(cbBrandType, false);
        try {
            bool viaAlias = false;
            // An index below 1 means that no compartment has this name. viaAlias is only there to
            // receive the second result and is not used here.
            const int k = FindBrandruimteByName(cbRuimten.text(), viaAlias);
            if (k >= 1 && k < static_cast<int>(brandruimtes.size())) {
                const Tbrandruimte& b = brandruimtes[static_cast<size_t>(k)];
                cbBrandType.setText(b.soort);
                edAlias.setText(b.alias);
                edSamenstelling.setText(b.samenstelling);
                ed_brandnivo.setText(GetalEditgevel(b.nivo));
                // The height field includes the ceiling: a bH of 2.7 with a plafond of 0.3 shows
                // as 3.000. Code that reads the field back must subtract the thickness again to
                // get bH.
                ed_hoogtebrand.setText(GetalEditgevel(b.bH + b.plafond));
                ed_dikteplafond.setText(GetalEditgevel(b.plafond));
            } else {
                // No such compartment: start values are level 0, height 3 and no ceiling
                // thickness. Kind and alias keep what they had.
                edSamenstelling.setText("");
                ed_brandnivo.setText("0");
                ed_hoogtebrand.setText("3");
                ed_dikteplafond.setText("0");
            }
        } catch (...) {
            // The fields stay as far as they were filled.
        }
    }
    // Comes last because it goes by the kind set above and shows again the level and height fields
    // that ToonRuimteVelden(false) has just hidden.
    cbBrandTypeChange();
}

// Shows the fields that suit the kind of compartment. Under operations other than linking it
// returns early, so the compartment fields stay hidden there.
void Teditgevel::cbBrandTypeChange() {
    if (!BevatEditgevel(ComboBox1.text(), "Koppelen")) {
        cbDakopening.setVisible(false);
        return;
    }
    const std::string t = cbBrandType.text();
    const bool laags = BevatEditgevel(t, "2/3laags");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblSamenstelling, &edSamenstelling, &cbSamenstelling,
                                                              &lblcbSamenstelling, &edAlias, &lbAlias})
        c->setVisible(laags);
    if (laags) {
        std::vector<std::string> namen;
        for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i) {
            const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
            // Only compartments whose kind is exactly "brandruimte" can be part of the
            // composition, and the chosen compartment itself is left out.
            if (b.soort == "brandruimte" && !SameNameAz(b.naam, cbRuimten.text())) namen.push_back(b.naam);
        }
        cbSamenstelling.setItems(namen);
    }
    // These are substring tests, so any kind with "ruimte" in its name gets level, height and
    // ceiling thickness.
    const bool nivo = BevatEditgevel(t, "ruimte") || BevatEditgevel(t, "vide") || BevatEditgevel(t, "industrie") ||
                      BevatEditgevel(t, "patio") || BevatEditgevel(t, "dakopening");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ed_brandnivo, &ed_hoogtebrand, &ed_dikteplafond, &txt_nivobrandruimte,
                                             &txt_hoogtebrand, &txt_dikteplafond})
        c->setVisible(nivo);
    // Undoes part of the hiding above: for "brandruimte" laags is false, which hid the alias, and
    // here it is shown again.
    if (BevatEditgevel(t, "ruimte") || BevatEditgevel(t, "industrie")) {
        edAlias.setVisible(true);
        lbAlias.setVisible(true);
    }
    // Here the whole text must match. The tick is set again on each call, so a choice by the user
    // is lost when the kind or the compartment changes.
    if (t == "vide" || t == "brandruimte" || t == "industrie") {
        cbVideOpties.setVisible(true);
        cbVideOpties.setChecked(true);
        cbDakopening.setVisible(false);
    } else {
        cbVideOpties.setVisible(false);
        cbVideOpties.setChecked(false);
    }
    // The final word on this box, whatever earlier steps did. The tick is cleared for other kinds
    // so that a hidden box does not stay ticked.
    cbDakopening.setVisible(t == "dakopening");
    if (t != "dakopening") cbDakopening.setChecked(false);
}

void Teditgevel::cbSamenstellingChange() {
    // The composition grows with each pick: "A", then "A+B", then "A+B+C". That last text has two
    // plus signs, so a fourth pick gives the message and changes nothing.
    const std::string naam = cbSamenstelling.text();
    const std::string huidig = edSamenstelling.text();
    if (huidig.empty())
        edSamenstelling.setText(naam);
    else if (CountSubstring("+", huidig) < 2)
        edSamenstelling.setText(huidig + "+" + naam);
    else
        ui::ShowMessage("Veld samenstelling mag maar drie brandruimten bevatten");
}

// Adapting facades to the void goes together with linking them, so ticking this box ticks the
// other. Unticking leaves the link as it is.
void Teditgevel::cbVideOptiesClick() {
    if (cbVideOpties.checked()) cbKoppelGevels.setChecked(true);
}

// Proposes the name of the main compartment plus "#", so "Hal" becomes "Hal#" and the user types
// the rest. ed_brandruimteChange recognises a sub-compartment by that sign. Unticking empties the
// name and also removes the link with the facades.
void Teditgevel::cb_maaksubbcClick() {
    if (cb_maaksubbc.checked()) {
        ed_brandruimte.setVisible(true);
        txt_naambrandruimte.setVisible(true);
        ed_brandruimte.setText(cbRuimten.text() + "#");
        cbKoppelGevels.setChecked(true);
    } else {
        ed_brandruimte.setVisible(false);
        txt_naambrandruimte.setVisible(false);
        ed_brandruimte.setText("");
        cbKoppelGevels.setChecked(false);
    }
}

// The part before "#" must be a known compartment. "Hal#keuken" with a known "Hal" changes nothing
// here, while "keuken" or an unknown main name shows the level and height fields. The method only
// shows fields; it does not hide them again.
void Teditgevel::ed_brandruimteChange() {
    const std::string t = ed_brandruimte.text();
    const size_t hekje = t.find('#');
    bool viaAlias = false;
    const bool geenHoofdruimte = hekje == std::string::npos || FindBrandruimteByName(t.substr(0, hekje), viaAlias) < 1;
    if (geenHoofdruimte && BevatEditgevel(ComboBox1.text(), "Koppelen")) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&ed_brandnivo, &ed_hoogtebrand, &ed_dikteplafond, &txt_nivobrandruimte,
                                                 &txt_hoogtebrand, &txt_dikteplafond})
            c->setVisible(true);
    }
}

void Teditgevel::aansluitboxClick() {
    openingen_vast.setVisible(aansluitbox.checked());
}

// Sets only the flags; the modal result of the button ends the window. onClose calls this too, so
// that a close by the window manager has the same effect.
void Teditgevel::Button2Click() {
    gevelbewerkingafgebroken = true;
    ruimtebewerkingactief = false;
}

// The flag must be set before close(), because onClose reads it to tell this close from a Cancel.
void Teditgevel::Sluit() {
    eigenSluiting_ = true;
    close();
}

// ---- quick selections

void Teditgevel::Button4Click() {
    ui::ListBox& lijst = visualform->ListBox2;
    if (visualform->ListBox1.count() > 0) {
        ui::ShowMessage(kEerstOpeningen);
        return;
    }
    const std::vector<int> sel = GeldigeSelectie();
    // Read before the list is cleared. 0 stands for no earlier selection and matches no facade, as
    // the loop starts at 1. If the earlier list began with 7 and 3, 5 and 7 are visible, the new
    // order is 7, 3, 5.
    const int eerste = sel.empty() ? 0 : sel.front();
    lijst.clear();
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        g.selected = g.schilderen && !g.onzichtbaar;
        if (g.selected) {
            if (i == eerste)
                lijst.insert(0, IntToStrZeroPad(i, 5));
            else
                lijst.add(IntToStrZeroPad(i, 5));
        }
    }
    // A second pass over all facades, also those that just lost their selection, so that their
    // colours follow the new flags.
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i)
        KleurGevel3D(i, 0);
    Sluit();
}

// Extends the selection from the last facade in the list. With an empty selection it gives a
// message and leaves the window open.
void Teditgevel::Button5Click() {
    const std::vector<int> sel = GeldigeSelectie();
    if (sel.empty()) {
        ui::ShowMessage(kKiesGevels);
        return;
    }
    SelecteerAangrenzendeGevels(sel.back());
    KleurWandenVanGevels("");
    Sluit();
}

void Teditgevel::Button7Click() {
    if (visualform->ListBox1.count() > 0) {
        ui::ShowMessage(kEerstOpeningen);
        return;
    }
    ui::ListBox& lijst = visualform->ListBox2;
    lijst.clear();
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        // Facades that are not painted are skipped: they are neither toggled nor listed. The new
        // list is in index order, without keeping an earlier first facade in front.
        if (!g.schilderen) continue;
        g.selected = !g.selected;
        if (g.selected) lijst.add(IntToStrZeroPad(i, 5));
        KleurGevel3D(i, 1);
    }
    KleurWandenVanGevels("");
    Sluit();
}

// Walks along a chain of facades from the last selected one. Each step selects the single
// neighbour in the walking direction, until there is none, there are several, or the first facade
// is reached again.
void Teditgevel::Button6Click() {
    // Position and candidates are reset before any check, so an early return does not leave
    // candidates from a previous walk.
    visualform->snelselectiepositie = 0;
    ui::ListBox& kandidaten = visualform->snel_selectie;
    kandidaten.clear();
    const std::vector<int> sel = GeldigeSelectie();
    if (sel.empty()) {
        ui::ShowMessage(kKiesGevels);
        return;
    }
    const int eerste = sel.front();
    int huidig = sel.back();
    int richting = 1;
    // From three facades on, the last two determine the direction: the side found between them
    // becomes the start value. With one or two facades the walk starts with direction 1. Two that
    // do not connect end the walk with a message.
    if (sel.size() >= 3) {
        const Tgevel& p = gevels[static_cast<size_t>(sel[sel.size() - 2])];
        const Tgevel& c = gevels[static_cast<size_t>(huidig)];
        int zijde = 0;
        if (!SegmentOverlapSide(p.a, p.b, c.a, c.b, 0, zijde, 0.1)) {
            ui::ShowMessage(" Voorselectie is niet aaneengesloten: maak selectie opnieuw ");
            return;
        }
        richting = zijde;
    }
    // Holds the start facade and those the walk adds, not the earlier selected ones. That is why
    // the first facade can still be found as a neighbour, which is how a closed chain is noticed.
    std::vector<int> bezocht{huidig};
    long teller = 0;
    for (;;) {
        const Tgevel& c = gevels[static_cast<size_t>(huidig)];
        std::vector<std::pair<int, int>> gevonden; // facade, side
        for (int k = 1; k <= nrgevels && k < static_cast<int>(gevels.size()); ++k) {
            const Tgevel& g = gevels[static_cast<size_t>(k)];
            if (!g.schilderen || k == huidig) continue;
            // Counts over all steps together, visited facades included. With 500 painted facades a
            // step costs 499 counts, so the walk stops in its 101st step. The facades selected so
            // far stay selected and the window stays open.
            if (++teller > 50000) {
                ui::ShowMessage("Te veel gevels gevonden; selectie gestaakt....");
                return;
            }
            if (std::find(bezocht.begin(), bezocht.end(), k) != bezocht.end()) continue;
            int zijde = 0;
            // Besides touching in plan, the heights must meet: the range of c, shortened by 1.0 at
            // both ends, has to reach that of g. For c from 0 to 3, a g from 2 to 5 passes (3 - 1
            // >= 2), but one from 2.5 to 5.5 does not.
            if (SegmentOverlapSide(c.a, c.b, g.a, g.b, richting, zijde, 0.1) &&
                c.zichtnivomin + 1.0 <= g.zichtnivomax && c.zichtnivomax - 1.0 >= g.zichtnivomin) {
                gevonden.emplace_back(k, zijde);
                kandidaten.add(IntToStrZeroPad(k, 5));
            }
        }
        if (gevonden.size() != 1) break; // none, or several left in the list to try one by one
        // A single neighbour is taken at once and is no longer a candidate, so the list keeps
        // entries only when the walk stops at a fork.
        kandidaten.clear();
        // The chain is closed. With one start facade this test is not reached, since that facade
        // is in bezocht already; the walk then ends because no neighbour is left.
        if (gevonden.front().first == eerste) break;
        huidig = gevonden.front().first;
        SelecteerGevel3D(huidig);
        bezocht.push_back(huidig);
        // The side reported for the new facade becomes the direction of the next step, so the walk
        // goes on rather than turning back.
        richting = gevonden.front().second;
    }
    Sluit();
}

// ---- keys

void Teditgevel::FormKeyDown(ui::KeyEvent& e) {
    // Any other key while Ctrl is down (Ctrl+V, Ctrl+C) keeps the window open.
    ctrlAlleen_.keyDown(e.key);
    // Closes through Sluit, so onClose does not treat it as a Cancel and this handler does not set
    // gevelbewerkingafgebroken.
    if (e.key == ui::vk::Escape) {
        e.consumed = true;
        ruimtebewerkingactief = false;
        Sluit();
    }
}

void Teditgevel::FormKeyUp(ui::KeyEvent& e) {
    // Acts on release, because only then is it known that no other key was pressed with Ctrl:
    // Ctrl+C leaves the window open, Ctrl pressed and released alone closes it.
    if (ctrlAlleen_.releasedAlone(e.key)) {
        e.consumed = true;
        ruimtebewerkingactief = false;
        Sluit();
    } else if (e.key == ui::vk::F1) {
        e.consumed = true;
        OpenHelpPdf();
    }
}

} // namespace qv
