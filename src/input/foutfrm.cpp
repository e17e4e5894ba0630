// The error list window: filling the display list from the error table, leading from an error to its grid rows
// or its objects in the 3D view, and appending checker lines.
#include "forms/foutfrm.h"

#include <algorithm>
#include <string>

#include "forms/driedopties.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"
#include "view3d/cameracentre.h"
#include "view3d/scenecolours.h"
#include "view3d/scenepool.h"

namespace qv {

Tfoutform::Tfoutform() : ui::Form("foutform", "foutform") {
    setStayOnTop(true);
    setKeyPreview(true);
    setClientSize(693, 153);
    setPosition(ui::Position::MainFormCenter);
    pnlTop.setBounds(0, 0, 693, 33);
    pnlTop.setAlign(ui::Align::Top);
    pnlTop.setBevel(ui::Bevel::None);
    Label1.setParentControl(&pnlTop);
    Label1.setCaption("Invoerfouten");
    Label1.setBounds(8, 9, 90, 16);
    Label1.setFont(ui::BoldFont());
    // The red overflow label takes a strip of its own under the top panel, wide enough for its longest text.
    Label3.setBounds(0, 33, 693, 34);
    Label3.setAlign(ui::Align::Top);
    Label3.setFont(ui::BoldFont(ui::clRed));
    Label3.setVisible(false);
    bt_zoektabel.setParentControl(&pnlTop);
    bt_zoektabel.setCaption("Selecteer fout in de tabel");
    bt_zoektabel.setBounds(292, 4, 188, 25);
    bt_zoektabel.onClick = [this] { bt_zoektabelClick(); };
    btn_fout3d.setParentControl(&pnlTop);
    btn_fout3d.setCaption("Centreer fout in 3D scherm");
    btn_fout3d.setBounds(486, 4, 198, 25);
    btn_fout3d.onClick = [this] { btn_fout3dClick(); };
    bt_close.setParentControl(&pnlTop);
    bt_close.setCaption("Close");
    bt_close.setVisible(false);
    bt_close.onClick = [this] { bt_closeClick(); };
    bt_vullijst.setParentControl(&pnlTop);
    bt_vullijst.setCaption("bt_vullijst");
    bt_vullijst.setVisible(false);
    bt_vullijst.onClick = [this] { bt_vullijstClick(); };
    cb_foutzichtbaar.setParentControl(&pnlTop);
    cb_foutzichtbaar.setCaption("Alleen foutelement(en) zichtbaar");
    cb_foutzichtbaar.setVisible(false);
    cb_foutzichtbaar.onClick = [this] { cb_foutzichtbaarClick(); };
    ListBox2.setAlign(ui::Align::Client);
    ListBox2.onDblClick = [this] { ListBox2DblClick(); };
    // The raw list lies under the display list and stays hidden.
    ListBox1.setAlign(ui::Align::Client);
    ListBox1.setVisible(false);
    ListBox1.onDblClick = [this] { ListBox1DblClick(); };
    ListBox1.onMouseDown = [this](const ui::MouseEvent& e) { ListBox1MouseDown(e); };
    ListBox1.onClick = [this] { ListBox1Click(); };
    onActivate = [this] { FormActivate(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    FormCreate();
}

void Tfoutform::FormCreate() {
    Label3.setCaption("Teveel fouten gevonden:\rBerekening afgebroken.");
}

void Tfoutform::FormActivate() {
    if (batchloopt) {
        close();
        return;
    }
    bt_vullijst.click();
    ListBox2.setFocus();
}

void Tfoutform::FormKeyDown(ui::KeyEvent& e) {
    switch (e.key) {
    case ui::vk::F5:
        if (drieD_opties != nullptr) drieD_opties->close();
        if (Form1 != nullptr) Form1->show();
        break;
    case ui::vk::F6:
        if (drieD_opties != nullptr) drieD_opties->close();
        if (inputform != nullptr) inputform->show();
        break;
    case ui::vk::F9:
        // "Bereken geselecteerde scenario's" of the main window's menu.
        if (Form1 != nullptr) Form1->rekenpunt1.click();
        break;
    default:
        break;
    }
}

void Tfoutform::bt_vullijstClick() {
    ListBox1.setVisible(false);
    if (ListBox1.count() > 9998) {
        Label3.setCaption("Meer dan 10000 fouten geconstateerd: berekening afgebroken....");
        Label3.setVisible(true);
        ernstfout = true;
        invoergewijzigd = true;
    } else {
        Label3.setVisible(false);
    }
    if (ListBox2.count() != nrfouten) {
        ListBox2.clear();
    }
    if (ListBox2.count() == 0) {
        const int last = nrfouten < foutenmax ? nrfouten : foutenmax;
        ListBox2.beginUpdate();
        for (int i = 1; i <= last; ++i) {
            ListBox2.add(" " + fouten[i].tekst);
        }
        ListBox2.endUpdate();
        if (ListBox2.count() > 0) {
            ListBox2.setItemIndex(0);
        }
    }
}

namespace {

// The error-table entry of the chosen display line, nullptr when no line is chosen or it lies beyond the table.
const Tfout* GekozenFout(const ui::ListBox& lijst, int& k) {
    k = lijst.itemIndex();
    if (k < 0 || k >= 1000 || k + 1 > nrfouten) {
        return nullptr;
    }
    return &fouten[static_cast<size_t>(k) + 1];
}

// Selects row r of the grid from column links to column rechts and scrolls it into view with five rows above it.
bool SelecteerRijFoutfrm(ui::StringGrid& grid, int r, int links, int rechts) {
    if (r < grid.fixedRows() || r >= grid.rowCount()) {
        return false;
    }
    grid.setSelection({links, r, rechts, r});
    grid.setTopRow(r < 6 ? 1 : r - 5);
    return true;
}

// The grid row of a model object, 0 when the index is not a live object.
template <typename T, typename A> int Gridrij(int index, int count, const std::vector<T, A>& tabel) {
    return GeldigeIndex(index, count, tabel) ? tabel[static_cast<size_t>(index)].gridindex : 0;
}

// The grid of a grid number of the raw lines: 0 scenarios, 1 openings, 2 facades, 3 compartments.
ui::StringGrid* GridVanNummer(int g) {
    switch (g) {
    case 0:
        return Form1 != nullptr ? &Form1->StringGrid0 : nullptr;
    case 1:
        return inputform != nullptr ? &inputform->StringGrid1 : nullptr;
    case 2:
        return inputform != nullptr ? &inputform->StringGrid2 : nullptr;
    case 3:
        return inputform != nullptr ? &inputform->StringGrid3 : nullptr;
    default:
        return nullptr;
    }
}

// A raw line "g#r#...": its grid number and row, split at the first two "#". A part that is not a whole number is
// reported to the user.
enum class Regelsoort { GeenGrid, Ongeldig, Grid };
Regelsoort SplitsRegel(const std::string& regel, int& g, int& r) {
    const size_t eerste = regel.find('#');
    if (eerste == std::string::npos) {
        return Regelsoort::GeenGrid;
    }
    const size_t tweede = regel.find('#', eerste + 1);
    const std::string gtekst = regel.substr(0, eerste);
    const std::string rtekst =
        regel.substr(eerste + 1, tweede == std::string::npos ? std::string::npos : tweede - eerste - 1);
    if (!os::StrToInt(gtekst, g)) {
        ui::ShowMessage("'" + gtekst + "' is geen geheel getal");
        return Regelsoort::Ongeldig;
    }
    if (!os::StrToInt(rtekst, r)) {
        ui::ShowMessage("'" + rtekst + "' is geen geheel getal");
        return Regelsoort::Ongeldig;
    }
    return Regelsoort::Grid;
}

// The item of a chooser whose text is tekst, the letters a to z in any case as names and editions compare; -1 when
// there is none.
int ItemGelijkAan(const ui::ComboBox& combo, const std::string& tekst) {
    for (int i = 0; i < combo.count(); ++i) {
        if (SameNameAz(combo.item(i), tekst)) return i;
    }
    return -1;
}

// Selects the chooser item that is tekst when the chooser shows another text; returns the item, -1 when none.
int KiesGelijk(ui::ComboBox& combo, const std::string& tekst) {
    const int i = ItemGelijkAan(combo, tekst);
    if (!SameNameAz(combo.text(), tekst) && i >= 0) {
        combo.setItemIndex(i);
    }
    return i;
}

// Marks a facade of the error as selected, lists it in the 3D window and paints it in the selection colour.
void SelecteerGevelInLijst(int gevel, bool zespositie) {
    Tgevel& g = gevels[static_cast<size_t>(gevel)];
    g.selected = true;
    visualform->ListBox2.add(zespositie ? IntToStrZeroPad(gevel, 5) : std::to_string(gevel));
    KleurGevel3D(gevel, 0);
}

} // namespace

void Tfoutform::bt_zoektabelClick() {
    int k = 0;
    const Tfout* e = GekozenFout(ListBox2, k);
    if (e == nullptr) {
        return;
    }
    // The rows of the input grids are selected in the name column; the facade grid becomes the input screen's
    // active control.
    // An opening or compartment error leaves the input screen's focus on its one-pixel field, so that no grid
    // cell edit is open over the selected row.
    if (inputform != nullptr) {
        if (e->opening > 0) {
            SelecteerRijFoutfrm(inputform->StringGrid1, Gridrij(e->opening, nropeningen, openingen), 1, 1);
            inputform->setActiveControl(&inputform->Edit1);
        }
        if (e->gevel > 0 && SelecteerRijFoutfrm(inputform->StringGrid2, Gridrij(e->gevel, nrgevels, gevels), 1, 1)) {
            inputform->setActiveControl(&inputform->StringGrid2);
        }
        if (e->brandruimte > 0) {
            SelecteerRijFoutfrm(inputform->StringGrid3, Gridrij(e->brandruimte, nrbrandruimten, brandruimtes), 1, 1);
            inputform->setActiveControl(&inputform->Edit1);
        }
    }
    if (e->scenario > 0 && Form1 != nullptr && SelecteerRijFoutfrm(Form1->StringGrid0, e->scenario, 1, 1)) {
        Form1->setActiveControl(&Form1->StringGrid0);
        Form1->StringGrid0.invalidate();
    }
    if (visualform != nullptr) {
        visualform->hide();
    }
    invoergewijzigd = true;
    if (e->scenario > 0) {
        if (Form1 != nullptr) Form1->show();
    } else if (inputform != nullptr) {
        inputform->show();
    }
}

void Tfoutform::btn_fout3dClick() {
    if (visualform == nullptr || visualform->polycube.childCount() <= 1) {
        ui::ShowMessage("3D scherm is nog niet aangemaakt. Druk op F7");
        return;
    }
    int k = 0;
    const Tfout* gekozen = GekozenFout(ListBox2, k);
    if (gekozen == nullptr) {
        return;
    }
    const Tfout e = *gekozen;
    Tvisualform& v = *visualform;
    const int laatsteGevel = LaatsteIndex(nrgevels, gevels);
    const int laatsteOpening = LaatsteIndex(nropeningen, openingen);
    const auto gevel = [](int i) -> Tgevel& { return gevels[static_cast<size_t>(i)]; };
    const auto opening = [](int i) -> TOpening& { return openingen[static_cast<size_t>(i)]; };
    for (int i = 1; i <= laatsteGevel; ++i) {
        gevel(i).selected = false;
        KleurGevel3D(i, 1);
    }
    // The fire and the edition of the 3D view follow the error's scenario, or the model's rules without one.
    if (e.scenario < 1) {
        if (GeldigeIndex(e.brandruimte, nrbrandruimten, brandruimtes)) {
            const std::string& naam = brandruimtes[static_cast<size_t>(e.brandruimte)].naam;
            if (!SameNameAz(naam, v.vfBrandcombo.text())) {
                const int i = KiesGelijk(v.vfBrandcombo, naam);
                if (i >= 0) brandcomboindex = i;
                v.btn_herstelpositie.click();
            }
        }
        v.cb_semidicht.setChecked(rekenopties.semidicht);
        KiesGelijk(v.rekencombo, rekenopties.versie);
    } else if (e.scenario < static_cast<int>(scenarios.size())) {
        // A copy: the 3D update below may grow the scenario table, which would leave a reference dangling.
        const Tbrandscenario sc = scenarios[static_cast<size_t>(e.scenario)];
        // The fire list holds the compartments' own names; the scenario may name one in another case.
        std::string brand = sc.brandruimte;
        bool viaAlias = false;
        const int k = FindBrandruimteByName(brand, viaAlias);
        if (k > 0 && !viaAlias) brand = brandruimtes[static_cast<size_t>(k)].naam;
        if (!SameNameAz(brand, v.vfBrandcombo.text())) {
            const int i = KiesGelijk(v.vfBrandcombo, brand);
            if (i >= 0) brandcomboindex = i;
            v.btn_herstelpositie.click();
            v.updatebtn.click();
        }
        const std::string versie = UpperCase(sc.versie);
        KiesGelijk(v.rekencombo, ReplaceAllText(versie, "SEMI", ""));
        const bool semi = BevatTekst(versie, "SEMI");
        if (v.cb_semidicht.checked() != semi) v.cb_semidicht.setChecked(semi);
    }
    v.show();
    v.ListBox1.clear();
    v.ListBox2.clear();
    for (int i = 1; i <= laatsteOpening; ++i) {
        opening(i).selected = false;
    }
    for (int i = 1; i <= laatsteGevel; ++i) {
        gevel(i).selected = false;
        gevel(i).foutonzichtbaar = true;
    }
    const auto isGevel = [&](int i) { return i >= 1 && i <= laatsteGevel; };
    const auto isOpening = [&](int i) { return i >= 1 && i <= laatsteOpening; };
    if (isOpening(e.opening2) && e.gevel == 0 && e.gevel2 == 0) {
        opening(e.opening2).selected = true;
        v.ListBox1.add(std::to_string(e.opening2));
    }
    if (isGevel(e.gevel)) SelecteerGevelInLijst(e.gevel, true);
    if (isGevel(e.gevel2)) SelecteerGevelInLijst(e.gevel2, false);
    const bool object = isOpening(e.opening) || isOpening(e.opening2) || isGevel(e.gevel) || isGevel(e.gevel2);
    const bool dakopening = isOpening(e.opening) && opening(e.opening).dakopening;
    // Only the facades of the error's objects stay visible when the filter is on.
    const bool filter = cb_foutzichtbaar.checked() && object && !dakopening;
    for (int i = 1; i <= laatsteGevel; ++i) {
        gevel(i).foutonzichtbaar = filter;
    }
    if (filter) {
        for (int i : {isOpening(e.opening) ? opening(e.opening).g_index : 0,
                      isOpening(e.opening2) ? opening(e.opening2).g_index : 0, e.gevel, e.gevel2}) {
            if (isGevel(i)) gevel(i).foutonzichtbaar = false;
        }
    }
    if (object) {
        selectieactief = true;
        v.updatebtn.click();
        v.show();
        if (snelbuttonszichtbaar && snelbuttonform != nullptr) snelbuttonform->show();
        bool verborgen = false;
        if (!dakopening) {
            for (int o : {e.opening, e.opening2}) {
                if (isOpening(o) && isGevel(opening(o).g_index) && !gevel(opening(o).g_index).schilderen) {
                    verborgen = true;
                }
            }
        }
        for (int g : {e.gevel, e.gevel2}) {
            if (isGevel(g) && !gevel(g).schilderen) verborgen = true;
        }
        if (verborgen) {
            ui::ShowMessage("Door optie \"zichbare gevels (nivo)\" zijn de foutelementen niet (allemaal) zichtbaar");
        }
    }
    ListBox2.setItemIndex(k);
    // The camera looks at the error's opening, else its facade, else the facade ring of its compartment, whose
    // facades are all selected (and those of the second compartment, without moving the camera again).
    if (isOpening(e.opening)) {
        CentreerOpOpening(e.opening, 40.0, 45.0);
    } else if (isGevel(e.gevel)) {
        CentreerOpGevel(e.gevel, 40.0, 45.0);
    } else if (GeldigeIndex(e.brandruimte, nrbrandruimten, brandruimtes)) {
        bool eerste = true;
        for (int b : {e.brandruimte, e.brandruimte2}) {
            if (!GeldigeIndex(b, nrbrandruimten, brandruimtes)) continue;
            const Tbrandruimte& br = brandruimtes[static_cast<size_t>(b)];
            const int n = std::min(br.nrblokgevels, static_cast<int>(br.blokgevels.size()) - 1);
            for (int j = 1; j <= n; ++j) {
                const int g = br.blokgevels[static_cast<size_t>(j)];
                if (isGevel(g) && !gevel(g).selected) SelecteerGevelInLijst(g, true);
            }
            if (eerste && n >= 1 && isGevel(br.blokgevels[1])) CentreerOpGevel(br.blokgevels[1], 40.0, 45.0);
            eerste = false;
        }
    }
    if (!batchloopt) {
        show();
    }
    v.activate();
}

void Tfoutform::ListBox2DblClick() {
    btn_fout3d.click();
}

void Tfoutform::cb_foutzichtbaarClick() {
    if (ListBox2.itemIndex() >= 0) {
        btn_fout3d.click();
    }
}

void Tfoutform::bt_closeClick() {
    if (visualform == nullptr || !visualform->visible()) {
        invoergewijzigd = true;
        return;
    }
    visualform->ListBox2.clear();
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i) {
        gevels[static_cast<size_t>(i)].selected = false;
        KleurGevel3D(i, 1);
    }
    visualform->ListBox1.clear();
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        const int lijn = openingen[static_cast<size_t>(i)].OmlijningGL;
        if (lijn > 0)
            if (scene::Lines* l = PoolLijn(lijn)) l->setVisible(false);
    }
    if (cb_foutzichtbaar.checked()) {
        visualform->updatebtn.click();
    }
    visualform->activate();
}

void Tfoutform::ListBox1DblClick() {
    int g = 0;
    int r = 0;
    switch (SplitsRegel(ListBox1.item(ListBox1.itemIndex()), g, r)) {
    case Regelsoort::GeenGrid:
        ui::ShowMessage("Pas geselecteerde brandruimte zelf aan");
        return;
    case Regelsoort::Ongeldig:
        return;
    case Regelsoort::Grid:
        break;
    }
    if (r <= 0) {
        ui::ShowMessage("Pas het object zelf aan...");
        return;
    }
    ui::StringGrid* grid = GridVanNummer(g);
    if (grid == nullptr || !SelecteerRijFoutfrm(*grid, r, 1, grid->colCount() - 1)) {
        return;
    }
    if (g >= 1 && g <= 3 && inputform != nullptr) inputform->show();
    grid->setFocus();
}

void Tfoutform::ListBox1MouseDown(const ui::MouseEvent& e) {
    if (e.button == ui::MouseButton::Right) {
        ListBox1DblClick();
    }
}

void Tfoutform::ListBox1Click() {
    if (foutbron != "3D") {
        return;
    }
    const std::string regel = ListBox1.item(ListBox1.itemIndex());
    int g = 0;
    int r = 0;
    switch (SplitsRegel(regel, g, r)) {
    case Regelsoort::GeenGrid:
        if (BevatTekst(regel, "zichtbare gev")) {
            if (visualform != nullptr) visualform->edit_zichthoogte.setFocus();
        } else {
            ui::ShowMessage("Pas object zelf aan!");
        }
        return;
    case Regelsoort::Ongeldig:
        return;
    case Regelsoort::Grid:
        break;
    }
    if (r <= 0) {
        ui::ShowMessage("Pas object zelf aan");
        return;
    }
    ui::StringGrid* grid = GridVanNummer(g);
    if (grid == nullptr || !SelecteerRijFoutfrm(*grid, r, 1, grid->colCount() - 1)) {
        return;
    }
    grid->owner()->setActiveControl(grid);
    // An opening or facade is shown in the 3D view.
    if (inputform != nullptr && grid == &inputform->StringGrid1) inputform->view_opening_3DClick();
    if (inputform != nullptr && grid == &inputform->StringGrid2) inputform->viewgevel3D1Click();
}

} // namespace qv
