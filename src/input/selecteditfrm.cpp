// The bulk editing window: its layout, preparation, mode fields, keys, the "Ok" course with its overlap check and the
// geometric operations (align, copy with a shift, move, resize); the three opening tool buttons.
#include "forms/selecteditfrm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/openingplacement.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/openingtools.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/plangeo.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"
#include "view3d/scenariocones.h"
#include "view3d/selection.h"
#include "view3d/viewcommands.h"

namespace qv {

namespace {

const char* const kGeenCorrecteWaarden = "geen correcte waarde(n) ingevuld, afgebroken....";
const char* const kNietEvenwijdig =
    "De openingen bevinden zich in verschillende gevels die niet (voldoende) evenwijdig staan";
// The opening grid never grows past this many rows by a copy.
constexpr std::int64_t kMaxOpeningRijen = 100000;
// The raw error list takes overlap lines while it holds fewer lines than this.
constexpr int kMaxFoutregels = 10000;

// Grid columns of the opening grid.
constexpr int kNaamSelecteditfrm = 1, kReSelecteditfrm = 2, kOmhSelecteditfrm = 3, kBSelecteditfrm = 4,
              kHSelecteditfrm = 5;

std::string Getal3Selecteditfrm(double x) {
    return os::FormatFloat("0.000", x);
}

std::string Getal2(double x) {
    return os::FormatFloat("0.00", x);
}

ui::StringGrid& Openingengrid() {
    return inputform->StringGrid1;
}

// Sorted as the lists of the window show names: letters without case first, then exactly; each name once.
void SorteerNamen(std::vector<std::string>& namen) {
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = UpperCase(a), ub = UpperCase(b);
        return ua != ub ? ua < ub : a < b;
    });
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
}

// The grid row of a selected opening after the rebuild of "Ok"; throws when the row is gone.
int RijSelecteditfrm(int opening) {
    const int rij = openingen[static_cast<size_t>(opening)].gridindex;
    if (rij < 1 || rij >= Openingengrid().rowCount()) throw std::runtime_error("opening zonder rij in de tabel");
    return rij;
}

// The cell texts an operation is about to write, read back through it while it plans: a later opening that reads a
// cell an earlier one changed (an opening listed twice) sees the new text, as when writing cell by cell.
class Werkblad {
public:
    explicit Werkblad(std::vector<Tselecteditform::CelTekst>& plan) : plan_(plan) {}
    std::string Lees(int rij, int kolom) const {
        const auto p = index_.find(Sleutel(rij, kolom));
        return p != index_.end() ? plan_[p->second].tekst : Openingengrid().cell(kolom, rij);
    }
    double Getal(int rij, int kolom) const { return ParseFloatAnyDecimal(Lees(rij, kolom)); }
    void Schrijf(int rij, int kolom, std::string tekst) {
        const auto [p, nieuw] = index_.try_emplace(Sleutel(rij, kolom), plan_.size());
        if (nieuw)
            plan_.push_back({rij, kolom, std::move(tekst)});
        else
            plan_[p->second].tekst = std::move(tekst);
    }

private:
    static std::int64_t Sleutel(int rij, int kolom) { return static_cast<std::int64_t>(rij) * 1024 + kolom; }
    std::vector<Tselecteditform::CelTekst>& plan_;
    std::unordered_map<std::int64_t, size_t> index_;
};

void SchrijfPlan(const std::vector<Tselecteditform::CelTekst>& plan) {
    ui::StringGrid& grid = Openingengrid();
    for (const Tselecteditform::CelTekst& c : plan)
        grid.setCell(c.kolom, c.rij, c.tekst);
}

} // namespace

Tselecteditform::Tselecteditform() : ui::Form("selecteditform", "selecteditform") {
    PlaatsBesturing();
    PlaatsEigenschappenpanelen();
    KoppelEigenschappenpanelen();
}

// ---- layout

void Tselecteditform::PlaatsBesturing() {
    setKeyPreview(true);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(0); // no system menu, no close box: left with its buttons and keys
    setClientSize(720, 530);

    Label1.setCaption("Gevelopening(en) wijzigen");
    ui::Font kop = ui::BoldFont();
    kop.size = 11;
    Label1.setFont(kop);
    Label1.setBounds(8, 8, 262, 22);

    // The modes, one section each, down the left side; all in one radio group.
    struct Sectie {
        ui::Label* label;
        const char* kop;
        std::vector<std::pair<ui::RadioButton*, const char*>> knoppen;
    };
    const Sectie secties[] = {
        {&Label16, "Copieer", {{&RadioButton3, "Copie+verschuiven"}}},
        {&lbVerschuif, "Verschuif", {{&RadioButton5, "Verschuiven"}}},
        {&lbAfmeting, "Afmeting wijzigen", {{&RadioButton11, "toepassen"}}},
        {&lbKozijn, "Kozijn toepassen", {{&RadioButton10, "toepassen"}}},
        {&lbEigenschappen, "Eigenschappen", {{&RadioButton6, "Instellen"}}},
        {&lbObservatiepunten, "Observatiepunten", {{&RadioButton9, "Verwijderen"}, {&RadioButton8, "toevoegen"}}},
    };
    int y = 40;
    for (const Sectie& s : secties) {
        s.label->setCaption(s.kop);
        s.label->setFont(ui::BoldFont());
        s.label->setBounds(8, y, 250, 18);
        y += 20;
        for (const auto& [knop, opschrift] : s.knoppen) {
            knop->setCaption(opschrift);
            knop->setBounds(24, y, 230, 22);
            y += 24;
        }
        y += 8;
    }
    // The alignments of the tool palette: in the group, never shown.
    const std::pair<ui::RadioButton*, const char*> verborgen[] = {{&RadioButton1, "Onderzijde (omhoog)"},
                                                                  {&RadioButton2, "Bovenzijde (omhoog+hoogte)"},
                                                                  {&RadioButton4, "Linkerzijde"},
                                                                  {&RadioButton7, "Rechterzijde"}};
    for (const auto& [knop, opschrift] : verborgen) {
        knop->setCaption(opschrift);
        knop->setBounds(24, y, 230, 22);
        knop->setVisible(false);
    }
    RadioButton6.setChecked(true);

    // The tool buttons at the top right.
    Button5.setCaption("gevelopening gevelvullend maken");
    Button5.setBounds(278, 8, 250, 27);
    alleenbreed.setCaption("alleen breedte aanpassen");
    alleenbreed.setBounds(540, 10, 175, 22);
    btSpiegelopeningen.setCaption("Openingen spiegelen in gevel");
    btSpiegelopeningen.setBounds(278, 40, 250, 27);
    Button3.setCaption("Tussenliggende ramen selecteren");
    Button3.setBounds(278, 72, 250, 27);

    // The shift fields share the region of the panels (no panel shows in the two modes that show them).
    lbRechts.setCaption("Rechts");
    lbRechts.setBounds(278, 112, 110, 18);
    Edit1.setBounds(390, 109, 80, 22);
    lbOmhoog.setCaption("Omhoog");
    lbOmhoog.setBounds(278, 140, 110, 18);
    Edit3.setBounds(390, 137, 80, 22);
    CheckBox1.setCaption("Breedte aanpassen");
    CheckBox1.setBounds(490, 109, 200, 22);
    CheckBox2.setCaption("Hoogte aanpassen");
    CheckBox2.setBounds(490, 137, 200, 22);
    lbAantal.setCaption("Aantal copieen");
    lbAantal.setBounds(278, 168, 110, 18);
    ed_aantal.setBounds(390, 165, 80, 22);
    Edit1.setText("0");
    Edit3.setText("0");
    ed_aantal.setText("1");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lbRechts, &Edit1, &lbOmhoog, &Edit3, &CheckBox1,
                                                              &CheckBox2, &lbAantal, &ed_aantal})
        c->setVisible(false);

    // The resize panel.
    PanelWijzigen.setCaption("");
    PanelWijzigen.setBevel(ui::Bevel::Lowered);
    PanelWijzigen.setBounds(278, 105, 340, 126);
    lbWijzigen.setParentControl(&PanelWijzigen);
    lbWijzigen.setCaption("Opening afmetingen wijzigen");
    lbWijzigen.setFont(ui::BoldFont());
    lbWijzigen.setBounds(8, 6, 320, 18);
    comboWijzig.setParentControl(&PanelWijzigen);
    comboWijzig.setStyle(ui::ComboStyle::DropDownList);
    comboWijzig.setItems({"vergroten", "verkleinen"});
    comboWijzig.setItemIndex(0);
    comboWijzig.setBounds(8, 30, 130, 22);
    const std::pair<ui::Label*, const char*> labels[] = {
        {&lbLinks, "Links [m]"}, {&lbRechtsW, "Rechts [m]"}, {&lbBoven, "Boven [m]"}, {&lbOnder, "Onder [m]"}};
    ui::Edit* velden[] = {&edLinks, &edrechts, &edBoven, &edOnder};
    for (int i = 0; i < 4; ++i) {
        const int x = 8 + (i % 2) * 165, yy = 64 + (i / 2) * 28;
        labels[i].first->setParentControl(&PanelWijzigen);
        labels[i].first->setCaption(labels[i].second);
        labels[i].first->setBounds(x, yy + 3, 75, 18);
        velden[i]->setParentControl(&PanelWijzigen);
        velden[i]->setBounds(x + 78, yy, 70, 22);
        velden[i]->setText("0");
    }
    PanelWijzigen.setVisible(false);

    // Options and the two buttons along the bottom, below the tallest panel.
    btn_verwijderscenario.setCaption("Verwijderen");
    btn_verwijderscenario.setBounds(8, 460, 100, 25);
    btn_verwijderscenario.setVisible(false);
    CheckBox3.setCaption("Selectie handhaven na bewerking");
    CheckBox3.setBounds(8, 496, 262, 22);
    CheckBox3.setChecked(true);
    Button1.setCaption("Ok");
    Button1.setDefault(true);
    Button1.setBounds(498, 492, 100, 30);
    Button2.setCaption("Cancel");
    Button2.setBounds(610, 492, 100, 30);

    KoppelGebeurtenissen();
}

void Tselecteditform::KoppelGebeurtenissen() {
    for (ui::RadioButton* r : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton7,
                               &RadioButton8, &RadioButton9, &RadioButton10, &RadioButton11})
        r->onClick = [this] { ModeClick(); };
    RadioButton6.onClick = [this] { RadioButton6Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button5.onClick = [this] { Button5Click(); };
    btSpiegelopeningen.onClick = [this] { btSpiegelopeningenClick(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    onShow = [this] { ctrlAlleen_.reset(); };
    onActivate = [this] { FormActivate(); };
}

// ---- preparation and mode fields

void Tselecteditform::FormActivate() {}

void Tselecteditform::PreFormActivate() {
    // 1: "Instellen" clicked again, so that it fills the property panel.
    if (RadioButton6.checked()) {
        RadioButton6.setChecked(false);
        RadioButton6.setChecked(true);
    }
    // 2-3
    Label16.setVisible(true);
    panelInstellen.setVisible(RadioButton6.checked());
    PanelWijzigen.setVisible(RadioButton11.checked());
    PanelWijzigen.setBounds(278, 105, PanelWijzigen.width(), PanelWijzigen.height());

    // 4: the facade and compartment lists.
    std::vector<std::string> namen;
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i)
        namen.push_back(gevels[static_cast<size_t>(i)].name);
    SorteerNamen(namen);
    namen.insert(namen.begin(), "");
    gevel_combo.setItems(namen);
    namen.clear();
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        if (b.naam.find('#') == std::string::npos && !SameNameAz(b.alias, b.naam)) namen.push_back(b.naam);
    }
    SorteerNamen(namen);
    namen.insert(namen.begin(), "");
    brand_combo.setItems(namen);

    // 5-6
    if (RadioButton6.checked()) RadioButton6Click();
    if (!RadioButton8.checked()) Panel2.setVisible(false);

    // 7: the kinds of the edition; the text the panel shows stays.
    const std::string soort = opgaand_combo.text();
    if (rekenopties.jaartal >= 2016)
        opgaand_combo.setItems({"", "ja", "nee", "dakkapel", "dakopening"});
    else
        opgaand_combo.setItems({"", "ja", "nee"});
    opgaand_combo.setText(soort);

    // 8: the standard frames, after a rebuild from the grids; the first selected opening in front.
    combo_kozijn.clear();
    GridsToModel();
    namen.clear();
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= laatste; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (!o.name.empty() && o.g_name.empty() && o.b_name.empty()) namen.push_back(o.name);
    }
    SorteerNamen(namen);
    combo_kozijn.setItems(namen);
    const std::vector<int> sel = SelectieIndices(visualform->ListBox1);
    if (!sel.empty() && sel.front() >= 1 && sel.front() <= laatste) {
        combo_kozijn.insert(0, openingen[static_cast<size_t>(sel.front())].name);
        combo_kozijn.setItemIndex(0);
    }
    // 9
    cb_BCrelatief.setVisible(false);
    cb_BCrelatief.setChecked(false);
}

// The fields of the checked mode: the shift fields for copy and move, and the four panels; "Instellen" comes here
// through its own click too, so that no field of another mode stays on its panel.
void Tselecteditform::ZetPanelen() {
    const bool kopie = RadioButton3.checked();
    const bool verschuif = RadioButton5.checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lbRechts, &Edit1, &lbOmhoog, &Edit3})
        c->setVisible(kopie || verschuif);
    CheckBox1.setVisible(verschuif);
    CheckBox2.setVisible(verschuif);
    lbAantal.setVisible(kopie);
    ed_aantal.setVisible(kopie);
    PanelWijzigen.setVisible(RadioButton11.checked());
    panelInstellen.setVisible(RadioButton6.checked());
    Panel2.setVisible(RadioButton8.checked());
    panelKozijn.setVisible(RadioButton10.checked());
}

void Tselecteditform::ModeClick() {
    ZetPanelen();
}

// ---- keys and closing

void Tselecteditform::FormKeyDown(ui::KeyEvent& e) {
    // Any other key while Ctrl is down (Ctrl+V, Ctrl+C in a field) keeps the window open.
    ctrlAlleen_.keyDown(e.key);
    if (e.key == ui::vk::Escape) {
        e.consumed = true;
        Sluit();
    }
}

void Tselecteditform::FormKeyUp(ui::KeyEvent& e) {
    if (ctrlAlleen_.releasedAlone(e.key)) {
        e.consumed = true;
        Sluit();
    }
}

void Tselecteditform::Sluit() {
    close();
}

void Tselecteditform::Button2Click() {
    Sluit();
}

// ---- the opening tools

void Tselecteditform::Button3Click() {
    if (TussenliggendeOpeningenSelecteren()) Sluit();
}

// The two writing tools take their numbers from the records of the last rebuild: refused, with the window open,
// while that rebuild could not read a row.
void Tselecteditform::Button5Click() {
    if (!InvoerHeelGelezen()) return;
    OpeningenGevelvullend(alleenbreed.checked(), CheckBox3.checked());
    Sluit();
}

void Tselecteditform::btSpiegelopeningenClick() {
    if (!InvoerHeelGelezen()) return;
    OpeningenSpiegelen(CheckBox3.checked());
    Sluit();
}

// ---- "Ok"

bool Tselecteditform::LeesVerschuiving(ui::Edit& veld, double& v) {
    v = 0.0;
    if (!veld.visible()) return true;
    if (TryParseFloat(veld.text(), v)) return true;
    v = 0.0;
    veld.setFocus();
    ui::ShowMessage(veld.text() + "  is geen correct getal...");
    return false;
}

void Tselecteditform::Button1Click() {
    // 1: the model as the grids hold it; the selection refused first when it names an opening outside the table.
    GridsToModel();
    // Every mode but the observation points writes opening cells from the records: refused while a row could not
    // be read.
    bool celmodus = false;
    for (const ui::RadioButton* r : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5,
                                     &RadioButton6, &RadioButton7, &RadioButton10, &RadioButton11})
        celmodus = celmodus || r->checked();
    if (celmodus && !InvoerHeelGelezen()) return;
    std::vector<int> sel;
    if (!LeesSelectie(sel)) return;

    // 2: the shifts.
    double dx = 0.0, dy = 0.0;
    if (!LeesVerschuiving(Edit1, dx) || !LeesVerschuiving(Edit3, dy)) return;

    // Every field of the checked modes is checked, and the geometric cell texts computed, before the first cell is
    // written: a refused command leaves grids, model and undo ring as they were.
    enum class Stap { Plan, Kopie, Instellen, ObsVerwijderen, Kozijn, ObsToevoegen };
    struct Operatie {
        Stap stap;
        bool scenario;
        std::vector<CelTekst> plan;
    };
    std::vector<Operatie> operaties;
    int aantal = 0;
    try {
        const ui::RadioButton* uitlijnen[] = {&RadioButton1, &RadioButton2, &RadioButton4, &RadioButton7};
        for (int z = 0; z < 4; ++z) {
            if (!uitlijnen[z]->checked()) continue;
            Operatie op{Stap::Plan, false, {}};
            if (!PlanUitlijnen(z + 1, sel, op.plan)) return;
            operaties.push_back(std::move(op));
        }
        if (RadioButton3.checked()) {
            if (!ControleerKopie(sel, dx, dy, aantal)) return;
            operaties.push_back({Stap::Kopie, false, {}});
        }
        if (RadioButton5.checked()) {
            Operatie op{Stap::Plan, false, {}};
            PlanVerschuiven(sel, dx, dy, op.plan);
            operaties.push_back(std::move(op));
        }
        if (RadioButton11.checked()) {
            Operatie op{Stap::Plan, false, {}};
            if (!PlanAfmeting(sel, op.plan)) return;
            operaties.push_back(std::move(op));
        }
        if (RadioButton6.checked()) {
            if (!ControleerInstellen(sel)) return;
            operaties.push_back({Stap::Instellen, false, {}});
        }
        if (RadioButton9.checked()) operaties.push_back({Stap::ObsVerwijderen, true, {}});
        if (RadioButton10.checked()) {
            if (!ControleerKozijn(sel)) return;
            operaties.push_back({Stap::Kozijn, false, {}});
        }
        if (RadioButton8.checked()) {
            if (!ControleerObservatiepuntenToevoegen(sel)) return;
            operaties.push_back({Stap::ObsToevoegen, true, {}});
        }
    } catch (const std::exception& fout) {
        ui::ShowMessage(std::string("Bewerking afgebroken, er is niets gewijzigd: ") + fout.what());
        return;
    }

    selectieactief = CheckBox3.checked();
    MarkeerResultatenVerouderd();
    bestandgewijzigd = true;

    // The grids as they are now are the step a failure returns to.
    BeginInvoerCommando();
    // 3-4: the operations, without undo snapshots while they write.
    geenundo = true;
    bool opening = false, scenario = false;
    try {
        for (const Operatie& op : operaties) {
            switch (op.stap) {
            case Stap::Plan:
                SchrijfPlan(op.plan);
                break;
            case Stap::Kopie:
                KopieToepassen(sel, dx, dy, aantal);
                break;
            case Stap::Instellen:
                InstellenToepassen(sel);
                break;
            case Stap::ObsVerwijderen:
                ObservatiepuntenVerwijderen(sel);
                GridToScenarios();
                visualform->teken_cones();
                kleur_cones();
                break;
            case Stap::Kozijn:
                KozijnToepassen(sel);
                break;
            case Stap::ObsToevoegen:
                ObservatiepuntenToevoegen(sel);
                break;
            }
            (op.scenario ? scenario : opening) = true;
        }
    } catch (const std::exception& fout) {
        // Nothing of a half-done edit stays: the grids go back to the step before it, and the model with them.
        geenundo = false;
        aantalnieuweopeningen = 0;
        HerstelHuidigeInvoerStap();
        GridsToModel();
        GridToScenarios();
        ui::ShowMessage(std::string("Bewerking afgebroken, er is niets gewijzigd: ") + fout.what());
        return;
    }

    // 6: the whole bulk edit is one undo step.
    geenundo = false;
    BewaarInvoerStap(true);
    invoergewijzigd = false;
    // 7-8: the 3D update; after a copy or a move the overlap check on the rebuilt model.
    if (opening || scenario) {
        MarkeerResultatenVerouderd();
        visualform->updatebtn.click();
        if (opening && (RadioButton3.checked() || RadioButton5.checked())) OverlapControle();
    }
    // 9
    if ((opening || scenario) && foutform != nullptr) {
        if ((ernstfout || ernstbuitennorm) && !batchloopt) foutform->show();
        if (ernstbuitennorm) {
            foutform->show();
            visualform->GLSceneViewer1.setFocus();
        }
    }
    // 10
    Sluit();
}

void Tselecteditform::OverlapControle() {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    std::vector<int> te;
    for (const int i : SelectieIndices(visualform->ListBox1))
        if (i >= 1 && i <= laatste) te.push_back(i);
    if (te.empty() && laatste >= 1 && visualform->ListBox1.count() == 0) te.push_back(laatste);
    if (te.empty()) return;

    // The openings of the facades concerned, grouped once by the key (NameKeyAz) of the facade's name.
    std::unordered_map<std::string, std::vector<int>> perGevel;
    for (const int i : te)
        perGevel.try_emplace(NameKeyAz(openingen[static_cast<size_t>(i)].g_name));
    for (int i = 1; i <= laatste; ++i) {
        const auto p = perGevel.find(NameKeyAz(openingen[static_cast<size_t>(i)].g_name));
        if (p != perGevel.end()) p->second.push_back(i);
    }
    ui::ListBox* lijst = foutform != nullptr ? &foutform->ListBox1 : nullptr;
    for (const int o : te) {
        const TOpening& a = openingen[static_cast<size_t>(o)];
        // A standard frame stands on no facade.
        if (a.g_name.empty()) continue;
        for (const int s : perGevel[NameKeyAz(a.g_name)]) {
            if (s == o || !OpeningenOverlappen(o, s)) continue;
            ernstbuitennorm = true;
            if (lijst == nullptr || lijst->count() >= kMaxFoutregels) continue;
            const std::string tekst =
                "Opening " + a.name + " en " + openingen[static_cast<size_t>(s)].name + " zijn overlappend (se)";
            lijst->add(tekst);
            AddFoutRecord(tekst, 0, 0, o, s, 0, 0, 0, 0);
        }
    }
}

// ---- the geometric operations

bool Tselecteditform::PlanUitlijnen(int zijde, const std::vector<int>& sel, std::vector<CelTekst>& plan) {
    // With no reference opening there is nothing to align to.
    if (sel.empty()) return true;
    Werkblad blad(plan);
    const int r = sel.front();
    const TOpening& ref = openingen[static_cast<size_t>(r)];
    const int refRij = RijSelecteditfrm(r);
    if (zijde == 1) {
        const std::string omh = blad.Lees(refRij, kOmhSelecteditfrm);
        for (size_t k = 1; k < sel.size(); ++k)
            blad.Schrijf(RijSelecteditfrm(sel[k]), kOmhSelecteditfrm, omh);
        return true;
    }
    if (zijde == 2) {
        const double top = blad.Getal(refRij, kOmhSelecteditfrm) + blad.Getal(refRij, kHSelecteditfrm);
        for (size_t k = 1; k < sel.size(); ++k) {
            const int rij = RijSelecteditfrm(sel[k]);
            blad.Schrijf(rij, kOmhSelecteditfrm, Getal2(std::max(0.0, top - blad.Getal(rij, kHSelecteditfrm))));
        }
        return true;
    }
    // Left or right edges in line: the first opening of each run of one compartment by projection onto its facade,
    // the following ones of that run by the same amount. Every opening is checked before anything is written.
    const bool rechts = zijde == 4;
    TVectorj p1 = rechts ? ref.RO : ref.LO;
    TVectorj p2 = VecAdd(p1, ref.normaal);
    p1.Y = 0.0;
    p2.Y = 0.0;
    std::string vorige;
    bool eerste = true;
    double verschuiving = 0.0;
    for (size_t k = 1; k < sel.size(); ++k) {
        const TOpening& o = openingen[static_cast<size_t>(sel[k])];
        const int rij = RijSelecteditfrm(sel[k]);
        if (eerste || !SameNameAz(o.b_name, vorige)) {
            eerste = false;
            if (o.g_index < 1 || o.g_index > LaatsteIndex(nrgevels, gevels)) {
                ui::ShowMessage(kNietEvenwijdig);
                return false;
            }
            const Tgevel& g = gevels[static_cast<size_t>(o.g_index)];
            TVectorj a = g.a, b = g.b;
            a.Y = 0.0;
            b.Y = 0.0;
            double t = 10.0, u = 10.0;
            bool parallel = false, collineair = false;
            IntersectLines2D(p1, p2, a, b, t, u, parallel, collineair);
            if (u < 0.0 || u > 1.0) {
                ui::ShowMessage(kNietEvenwijdig);
                return false;
            }
            const double rand = u * g.breed;
            if (rechts) {
                blad.Schrijf(rij, kReSelecteditfrm, Getal3Selecteditfrm(rand - o.breed));
                verschuiving = rand - o.rechts - o.breed;
            } else {
                blad.Schrijf(rij, kReSelecteditfrm, Getal3Selecteditfrm(rand));
                verschuiving = rand - o.rechts;
            }
            vorige = o.b_name;
        } else {
            // Three decimals for both edges, so that the run keeps its spacing to the millimetre.
            blad.Schrijf(rij, kReSelecteditfrm, Getal3Selecteditfrm(o.rechts + verschuiving));
        }
    }
    return true;
}

bool Tselecteditform::ControleerKopie(const std::vector<int>& sel, double dx, double dy, int& n) {
    n = 0;
    if (!os::StrToInt(ed_aantal.text(), n)) {
        ui::ShowMessage(kGeenCorrecteWaarden);
        return false;
    }
    if (std::abs(dx) + std::abs(dy) < 0.1) {
        ui::ShowMessage("Copieren niet mogelijk door te kleine verschuiving ");
        return false;
    }
    // A count that would take the opening grid past its limit is no correct value either.
    const std::int64_t groei = static_cast<std::int64_t>(sel.size()) * std::max(n, 0) + 1;
    if (Openingengrid().rowCount() + groei > kMaxOpeningRijen) {
        ui::ShowMessage(kGeenCorrecteWaarden);
        return false;
    }
    for (const int o : sel)
        RijSelecteditfrm(o);
    return true;
}

void Tselecteditform::KopieToepassen(const std::vector<int>& sel, double dx, double dy, int n) {
    ui::StringGrid& grid = Openingengrid();
    // A count below 1 copies nothing; the grid only gains its empty row, as with an empty selection.
    const int passen = std::max(n, 0);
    const int k = static_cast<int>(sel.size());
    const int oud = grid.rowCount();
    grid.setRowCount(oud + k * passen + 1);
    int w = grid.rowCount() - 1;
    while (w > 0 && grid.cell(kNaamSelecteditfrm, w).empty())
        --w;
    ++w;
    if (passen == 0 || k == 0) return;
    int nr = VolgendOpeningNummer();
    aantalnieuweopeningen = k;
    const int kolommen = grid.colCount();
    grid.beginUpdate();
    for (int c = 1; c <= passen; ++c) {
        for (const int i : sel) {
            const TOpening& o = openingen[static_cast<size_t>(i)];
            const int bron = o.gridindex;
            for (int kol = 0; kol < kolommen; ++kol)
                grid.setCell(kol, w, grid.cell(kol, bron));
            grid.setCell(kNaamSelecteditfrm, w, "O" + std::to_string(nr));
            grid.setCell(kReSelecteditfrm, w, Getal3Selecteditfrm(o.rechts + c * dx));
            grid.setCell(kOmhSelecteditfrm, w, Getal3Selecteditfrm(o.omhoog + c * dy));
            ++w;
            ++nr;
        }
    }
    grid.endUpdate();
}

void Tselecteditform::PlanVerschuiven(const std::vector<int>& sel, double dx, double dy, std::vector<CelTekst>& plan) {
    Werkblad blad(plan);
    plan.reserve(sel.size() * 4);
    for (const int i : sel) {
        const int rij = RijSelecteditfrm(i);
        blad.Schrijf(rij, kReSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kReSelecteditfrm) + dx));
        blad.Schrijf(rij, kOmhSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kOmhSelecteditfrm) + dy));
        if (CheckBox1.checked()) {
            const double b = blad.Getal(rij, kBSelecteditfrm) - dx;
            if (b > 0.1) blad.Schrijf(rij, kBSelecteditfrm, Getal3Selecteditfrm(b));
        }
        if (CheckBox2.checked()) {
            const double h = blad.Getal(rij, kHSelecteditfrm) - dy;
            if (h > 0.1) blad.Schrijf(rij, kHSelecteditfrm, Getal3Selecteditfrm(h));
        }
    }
}

bool Tselecteditform::PlanAfmeting(const std::vector<int>& sel, std::vector<CelTekst>& plan) {
    double l = 0.0, r = 0.0, t = 0.0, o = 0.0;
    try {
        l = ParseFloatOrZero(edLinks.text());
        r = ParseFloatOrZero(edrechts.text());
        t = ParseFloatOrZero(edBoven.text());
        o = ParseFloatOrZero(edOnder.text());
    } catch (const EConvertError&) {
        ui::ShowMessage(kGeenCorrecteWaarden);
        return false;
    }
    const double s = comboWijzig.itemIndex() == 0 ? 1.0 : -1.0;
    Werkblad blad(plan);
    for (const int i : sel) {
        const int rij = RijSelecteditfrm(i);
        blad.Schrijf(rij, kReSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kReSelecteditfrm) - s * l));
        blad.Schrijf(rij, kBSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kBSelecteditfrm) + s * (l + r)));
        blad.Schrijf(rij, kOmhSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kOmhSelecteditfrm) - s * o));
        blad.Schrijf(rij, kHSelecteditfrm, Getal3Selecteditfrm(blad.Getal(rij, kHSelecteditfrm) + s * (o + t)));
    }
    return true;
}

bool Tselecteditform::LeesSelectie(std::vector<int>& selectie) const {
    selectie.clear();
    const ui::ListBox& lijst = visualform->ListBox1;
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int i = 0; i < lijst.count(); ++i) {
        int index = 0;
        if (!TryParseInt(lijst.item(i), index) || index < 1 || index > laatste) {
            selectie.clear();
            ui::ShowMessage("De selectie bevat een opening die niet (meer) in het model staat; selecteer de "
                            "gevelopeningen opnieuw.");
            return false;
        }
        selectie.push_back(index);
    }
    return true;
}

} // namespace qv
