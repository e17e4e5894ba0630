// The tool window of the 3D view: its layout, the keys that close it, and the actions on the clicked opening,
// facade or compartment. Commands that change the grids end with one undo step and the 3D update.
#include "forms/info.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/metingen.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/activefirescene.h"
#include "view3d/picking.h"
#include "view3d/scenecolours.h"
#include "view3d/selection.h"

namespace qv {

namespace {

// Text that stands for "no active fire": ActieveBrand returns it when there is no 3D window, and
// Button2Click and bt_suggestieClick refuse to work when they get it.
constexpr const char* kGeblust = "geblust";
// Must stay equal to the item of the same name in ComboBox1, because the code selects and compares
// positions by their text.
constexpr const char* kMiddenonder = "Middenonder";
constexpr const char* kTegenover = "Tegenover";

// Scenario grid columns.
constexpr int kKolBrand = 1;
constexpr int kKolOpening = 2;
constexpr int kKolPositie = 3;
// One offset field, Edit1, serves two columns: Button2Click writes it here, or in kKolTerug when
// the position is "Tegenover".
constexpr int kKolRechts = 4;
constexpr int kKolOmhoog = 5;
constexpr int kKolTerug = 6;
constexpr int kKolVersie = 8;

// Plain search that heeds upper and lower case, unlike the SameNameAz and FindNameAz comparisons
// used for names of rooms and openings.
bool BevatInfo(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

std::string ActieveBrand() {
    return visualform != nullptr ? visualform->vfBrandcombo.text() : std::string(kGeblust);
}

// The first item of the 3D window's fire list that is the name `naam` (a to z in any case); -1 when there is none.
int BrandIndex(const std::string& naam) {
    if (visualform == nullptr) return -1;
    const ui::ComboBox& c = visualform->vfBrandcombo;
    for (int i = 0; i < c.count(); ++i)
        if (SameNameAz(c.item(i), naam)) return i;
    return -1;
}

// Turns an index into a pointer, or null when the index is out of range, so callers test one thing
// only. The pointer refers to the element inside openingen and is not a copy, so fetch it anew for
// each action.
TOpening* Opening(int o) {
    return GeldigeIndex(o, nropeningen, openingen) ? &openingen[static_cast<size_t>(o)] : nullptr;
}

// Appends the facades of compartment k that are not selected yet to the facade selection.
void SelecteerGevelsVan(int k) {
    // An invalid index is skipped without a message. SelecteerGevelsRuimte relies on this when it
    // passes on the result of a name lookup unchecked.
    if (!GeldigeIndex(k, nrbrandruimten, brandruimtes)) return;
    const Tbrandruimte& b = brandruimtes[static_cast<size_t>(k)];
    for (int j = 1; j <= LaatsteIndex(b.nrblokgevels, b.blokgevels); ++j) {
        const int g = b.blokgevels[static_cast<size_t>(j)];
        // Two compartments can share a facade. The selected flag keeps such a facade from entering
        // ListBox2 twice, so flag and list must be changed together, as below.
        if (!GeldigeIndex(g, nrgevels, gevels) || gevels[static_cast<size_t>(g)].selected) continue;
        visualform->ListBox2.add(IntToStrZeroPad(g, 5));
        gevels[static_cast<size_t>(g)].selected = true;
        KleurGevel3D(g, 0);
    }
}

} // namespace

// The order counts: FormCreate selects "Middenonder" in ComboBox1, and PlaatsBesturing has to fill
// that list first.
Tinfo::Tinfo() : ui::Form("info", "Info") {
    PlaatsBesturing();
    KoppelGebeurtenissen();
    FormCreate();
}

void Tinfo::PlaatsBesturing() {
    // The two information texts (up to about 35 lines each) stand side by side on the left at their full height;
    // the actions form a column to the right of them.
    constexpr int x = 750;
    constexpr int hoog = 696;
    // The client area is 1310 by 696. The action column starts at x + 12 = 762 and its widest
    // controls, 536 wide, end at 1298, which leaves a margin of 12 on the right.
    setClientSize(x + 560, hoog);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    // Lets the form see keys before the focused control does; without it Escape and a single Ctrl
    // would not close the window while a field has the focus.
    setKeyPreview(true);

    Label1.setBounds(12, 8, 330, hoog - 16);
    Label2.setBounds(350, 8, 390, hoog - 16);
    foutlabel.setCaption("Resultaten kunnen fouten bevatten !!");
    foutlabel.setFont(ui::BoldFont(ui::clRed));
    foutlabel.setBounds(x + 12, 128, 536, 18);
    labelbrand.setCaption("Gekoppeld aan brandruimten:");
    labelbrand.setBounds(x + 12, 152, 536, 16);
    Memo1.setReadOnly(true);
    Memo1.setBounds(x + 12, 170, 536, 56);

    Panel1.setCaption("");
    Panel1.setBevel(ui::Bevel::Lowered);
    Panel1.setBounds(x + 12, 234, 536, 142);
    Panel1.setVisible(false);
    // The bounds set below for these controls count from the corner of the panel. Button4 at (8,
    // 8) therefore lies near (770, 242) in the window.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Button4, &Button2, &Label4, &ComboBox1, &Label3, &Edit1,
                                                              &bt_suggestie, &brandbtn, &brandbox})
        c->setParentControl(&Panel1);
    Button4.setCaption("Selecteer reken-scenario (F5 scherm)");
    Button4.setBounds(8, 8, 256, 26);
    Button2.setCaption("Voeg rekenscenario toe");
    Button2.setBounds(272, 8, 256, 26);
    Label4.setCaption("Observatie positie");
    Label4.setBounds(8, 46, 110, 16);
    ComboBox1.setStyle(ui::ComboStyle::DropDownList);
    // ComboBox1Change and Button2Click compare these texts literally, and the chosen text goes
    // into the scenario row as it stands. Changing an item here means changing the constants and
    // whatever reads the position column.
    ComboBox1.setItems({"Linksboven", "Linksmidden", "Linksonder", "Middenboven", "Middenmidden", "Middenonder",
                        "Rechtsboven", "Rechtsmidden", "Rechtsonder", kTegenover, "Hellend"});
    ComboBox1.setBounds(122, 42, 142, 22);
    Label3.setCaption("Rechts");
    Label3.setBounds(272, 46, 60, 16);
    Edit1.setBounds(336, 42, 100, 22);
    bt_suggestie.setCaption("Suggestie (verticale overslag)");
    bt_suggestie.setHint("Positie 'middenboven' ondergelegen raam wordt uitgerekend.");
    bt_suggestie.setBounds(8, 74, 256, 26);
    brandbtn.setCaption("Activeer brandruimte");
    brandbtn.setFont(ui::BoldFont(ui::clRed));
    brandbtn.setBounds(8, 108, 256, 26);
    brandbox.setStyle(ui::ComboStyle::DropDownList);
    brandbox.setDropDownCount(12);
    brandbox.setBounds(272, 110, 256, 22);

    Button3.setCaption("Zichtbare gevel(s) selecteren");
    Button3.setBounds(x + 12, 386, 264, 26);
    Button5.setCaption("Huidige gevel verbergen");
    Button5.setBounds(x + 284, 386, 264, 26);
    Button6.setCaption("Zichtbare ramen met dit kozijntype selecteren");
    Button6.setBounds(x + 12, 418, 536, 26);

    Label5.setCaption("Actie op geselcteerde ruimte:");
    Label5.setBounds(x + 12, 460, 190, 16);
    cbbranden.setStyle(ui::ComboStyle::DropDownList);
    cbbranden.setBounds(x + 206, 456, 342, 22);
    Button7.setCaption("bewerken");
    Button7.setBounds(x + 12, 488, 124, 26);
    btnHernoem.setCaption("hernoemen");
    btnHernoem.setBounds(x + 144, 488, 124, 26);
    btnSelecteergevels.setCaption("Selecteer gevels actieve ruimte");
    btnSelecteergevels.setBounds(x + 276, 488, 272, 26);
    cbInclSubs.setCaption("Incl. subs/vides/patio voor copieren");
    cbInclSubs.setBounds(x + 12, 522, 330, 20);

    Button1.setCaption("Terug");
    Button1.setBounds(x + 448, hoog - 40, 100, 30);
}

void Tinfo::KoppelGebeurtenissen() {
    Button1.onClick = [this] { Button1Click(); };
    Label1.onClick = [this] { Label1Click(); };
    Label2.onClick = [this] { Label2Click(); };
    // The error label shares the handlers of Label2, so a click on the warning closes the window
    // too.
    foutlabel.onClick = [this] { Label2Click(); };
    Label1.onMouseDown = [this](const ui::MouseEvent& e) { Label1MouseDown(e); };
    Label2.onMouseDown = [this](const ui::MouseEvent& e) { Label2MouseDown(e); };
    foutlabel.onMouseDown = [this](const ui::MouseEvent& e) { Label2MouseDown(e); };
    onMouseDown = [this](const ui::MouseEvent& e) { FormMouseDown(e); };
    Button2.onClick = [this] { Button2Click(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
    bt_suggestie.onClick = [this] { bt_suggestieClick(); };
    Button4.onClick = [this] { Button4Click(); };
    brandbtn.onClick = [this] { brandbtnClick(); };
    brandbox.onChange = [this] { brandboxChange(); };
    Button3.onClick = [this] { Button3Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    btnSelecteergevels.onClick = [this] { btnSelecteergevelsClick(); };
    btnHernoem.onClick = [this] { btnHernoemClick(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    onShow = [this] { FormShow(); };
    // The activation steps run once per opening, not when a message box of the window hands the focus back.
    onActivate = [this] {
        if (!activeringVolgt_) return;
        // Cleared before the call, so an activation that arises while FormActivate runs does not
        // start the steps a second time.
        activeringVolgt_ = false;
        FormActivate();
    };
}

// ---- showing and closing

void Tinfo::FormCreate() {
    // A font with equal character widths keeps text that is aligned with spaces in straight
    // columns in both labels.
    ui::Font vast;
    vast.name = "Courier";
    vast.size = 12;
    Label1.setFont(vast);
    Label2.setFont(vast);
    ComboBox1.setText(kMiddenonder);
}

// Runs at each showing: it forgets a Ctrl press left from an earlier one and arms
// activeringVolgt_, which the first activation afterwards uses up. The button for adding a
// scenario is offered only while the scenario window is on screen.
void Tinfo::FormShow() {
    ctrlAlleen_.reset();
    activeringVolgt_ = true;
    Button2.setVisible(Form1 != nullptr && Form1->visible());
}

void Tinfo::FormActivate() {
    foutlabel.setVisible(ernstfout || ernstbuitennorm);
    // With exactly one item there is nothing to choose, so brandbtn takes the place of the list;
    // with two or more items, and also with none, the list is shown.
    brandbox.setVisible(brandbox.count() != 1);
    brandbtn.setVisible(brandbox.count() == 1);
    // The option does not carry over to the next opening of the window, so including the subs has
    // to be ticked each time.
    cbInclSubs.setChecked(false);
}

void Tinfo::FormKeyDown(ui::KeyEvent& e) {
    // Any other key while Ctrl is down (Ctrl+V, Ctrl+C) goes on to the field and keeps the window open.
    ctrlAlleen_.keyDown(e.key);
    // Escape closes at once, on the way down. It is marked as consumed first, so the field with
    // the focus does not handle it as well.
    if (e.key == ui::vk::Escape) {
        e.consumed = true;
        close();
    }
}

void Tinfo::FormKeyUp(ui::KeyEvent& e) {
    // Ctrl closes the window on release and not on press, because only then is it known that no
    // other key was combined with it.
    if (ctrlAlleen_.releasedAlone(e.key)) {
        e.consumed = true;
        close();
    }
}

void Tinfo::FormHelp(bool& handled) {
    handled = true; // no help for this window
}

void Tinfo::FormMouseDown(const ui::MouseEvent&) {}

void Tinfo::Button1Click() {
    close();
}

void Tinfo::Label1Click() {
    close();
}

void Tinfo::Label2Click() {
    close();
}

void Tinfo::Label1MouseDown(const ui::MouseEvent&) {
    close();
}

void Tinfo::Label2MouseDown(const ui::MouseEvent&) {
    close();
}

void Tinfo::ComboBox1Change() {
    // The caption follows the column that Button2Click will fill with the offset: "terug" for
    // "Tegenover", "rechts" for the other positions.
    Label3.setCaption(ComboBox1.text() == kTegenover ? "terug" : "rechts");
}

// ---- scenario rows

void Tinfo::Button2Click() {
    // Every check comes before BeginInvoerCommando, so a refused command leaves the grid and the
    // undo steps as they were and the window stays open for a correction.
    if (Form1 == nullptr || !Form1->visible()) return;
    double x = 0.0;
    // An empty field is allowed and leaves the offset column blank. The parsed number serves only
    // as a check; the text itself goes into the grid.
    if (!Trim(Edit1.text()).empty() && !TryParseFloat(Edit1.text(), x)) {
        ui::ShowMessage(Edit1.text() + "is geen correct getal");
        Edit1.setFocus();
        return;
    }
    const std::string brand = ActieveBrand();
    if (brand == kGeblust) {
        ui::ShowMessage("U heeft geen brandruimte geactiveerd; geen observatiepunt toegevoegd");
        return;
    }
    const TOpening* o = Opening(geselecteerdeopening);
    if (o == nullptr) {
        ui::ShowMessage("geen opening geselecteerd....");
        return;
    }
    const std::string positie = ComboBox1.text();
    // After this check a roof opening can only have the position "Middenonder"; the code that
    // fills the row below builds on that.
    if (o->dakopening && positie != kMiddenonder) {
        ui::ShowMessage("Voor dakopeningen moet de positie \"Middenonder\" worden ingesteld");
        ComboBox1.setFocus();
        return;
    }

    BeginInvoerCommando();
    ui::StringGrid& grid = Form1->StringGrid0;
    // Taken before the grid grows, so it is the last row of the old grid and the first one to
    // move.
    const int laatste = grid.rowCount() - 1;
    // The new row comes directly below the cursor, but never in the fixed head rows. With the
    // cursor on row 4, q is 5; with the cursor on row 0 and one fixed row, q is max(0, 0) + 1 = 1.
    const int q = std::max(grid.row(), grid.fixedRows() - 1) + 1;
    grid.setRowCount(grid.rowCount() + 1);
    // Moves the rows from the bottom up, so each is copied before it is overwritten. With q = 5
    // and a last row 9, row 9 goes to 10, 8 to 9, and finally 5 to 6.
    for (int r = laatste; r >= q; --r)
        grid.setRowCells(r + 1, grid.rowCells(r));
    // Row q still holds the cells that were just copied to q + 1. Columns that are not filled
    // below would otherwise keep values of the old scenario.
    grid.clearRow(q);

    const std::string offset = Trim(Edit1.text());
    if (!offset.empty()) grid.setCell(positie == kTegenover ? kKolTerug : kKolRechts, q, Edit1.text());
    // The height offset is half of the fraction nfrac of the height minus half of the full height.
    // With nfrac 0.5 and hi 2 this gives 0.5 - 1 = "-0.500"; with nfrac 1 it is zero.
    if (BevatInfo(rekenopties.versie, "NEN6060") && positie == kTegenover)
        grid.setCell(kKolOmhoog, q, os::FormatFloat("0.000", (o->nfrac * o->hi) / 2 - o->hi / 2));
    grid.setCell(kKolBrand, q, brand);
    grid.setCell(kKolOpening, q, o->name);
    grid.setCell(kKolPositie, q, positie);
    // The semi option is stored as a suffix to the version, so "NEN6060" becomes "NEN6060SEMI"
    // when semidicht is on.
    grid.setCell(kKolVersie, q, rekenopties.versie + (rekenopties.semidicht ? "SEMI" : ""));
    if (o->dakopening && positie != kTegenover) grid.setCell(kKolTerug, q, os::FormatFloat("0.000", -0.001));

    // The cursor move itself leaves the undo ring as it was.
    const int undo = undopositie;
    grid.setRow(q);
    undopositie = undo;

    // The row must be complete here: the scenarios are taken from the grid first, then the cones
    // are drawn, the undo step is stored and the results are marked as outdated.
    GridToScenarios();
    visualform->teken_cones();
    laatstegrid = "stringgrid0";
    BewaarInvoerStap(true);
    MarkeerResultatenVerouderd();
    visualform->updatebtn.click();
    close();
}

void Tinfo::bt_suggestieClick() {
    // Computes a sideways offset for the clicked opening from the one burning opening selected in
    // ListBox1. It fills only the position and Edit1; the user still adds the row with Button2.
    if (ActieveBrand() == kGeblust) {
        ui::ShowMessage("U heeft geen brandruimte geactiveerd; geen suggestie mogelijk");
        return;
    }
    const std::vector<int> sel = SelectieIndices(visualform->ListBox1);
    // Exactly one selected opening is accepted, since with several it would be unclear from which
    // one the distance has to be measured.
    const TOpening* b = sel.size() == 1 ? Opening(sel.front()) : nullptr;
    if (b == nullptr) {
        ui::ShowMessage("Selecteer 1 brandende gevelopening voor een suggestie");
        close();
        return;
    }
    const TOpening* o = Opening(geselecteerdeopening);
    bool gevonden = false;
    double d = 0.0;
    // The normals must agree to a sine of 0.001, about 0.06 degree; for facades at an angle the
    // horizontal distance gives no useful offset.
    if (o != nullptr && SinAngle(o->normaal, b->normaal) <= 0.001) {
        d = HorizontaleAfstandOpeningen(geselecteerdeopening, sel.front());
        // The openings must overlap sideways. With widths 2 and 1 the limit is 1.5, so a distance
        // of 1.2 counts and one of 1.6 does not.
        gevonden = std::fabs(d) < (b->breed + o->breed) / 2;
        // Keeps the point within the clicked opening by limiting the offset to half its width,
        // with the sign kept. For an opening 1 wide, 1.2 becomes 0.5 and -1.2 becomes -0.5.
        if (std::fabs(d) > o->breed / 2) d = (d < 0 ? -1.0 : 1.0) * o->breed / 2;
    }
    ComboBox1.setText(kMiddenonder);
    // Called directly after the position is set from code, so that the caption beside Edit1 fits
    // the new position.
    ComboBox1Change();
    if (gevonden) {
        Edit1.setText(os::FormatFloat("0.000", d));
    } else {
        ui::ShowMessage("Geen zinvolle suggestie gevonden...");
        // Removes an earlier offset, which would otherwise end up in the next row that is added.
        Edit1.clear();
    }
}

void Tinfo::Button4Click() {
    const TOpening* o = Opening(geselecteerdeopening);
    if (o == nullptr) {
        ui::ShowMessage("geen opening geselecteerd....");
        return;
    }
    if (Form1 == nullptr || !Form1->visible()) return;
    ui::StringGrid& grid = Form1->StringGrid0;
    const std::string brand = ActieveBrand();
    int gevonden = 0;
    // Looks first for a row with both this opening and the active fire. Row 0 is the head, so 0
    // can mean "not found yet" and ends neither search too early.
    for (int r = 1; r < grid.rowCount() && gevonden == 0; ++r)
        if (SameNameAz(grid.cell(kKolOpening, r), o->name) && SameNameAz(grid.cell(kKolBrand, r), brand)) gevonden = r;
    // Second choice: the first row with this opening under whatever fire. It is skipped when the
    // first search succeeded, because gevonden is then no longer 0.
    for (int r = 1; r < grid.rowCount() && gevonden == 0; ++r)
        if (SameNameAz(grid.cell(kKolOpening, r), o->name)) gevonden = r;
    if (gevonden == 0) {
        ui::ShowMessage("geen scenario gevonden");
    } else {
        grid.setSelection({kKolBrand, gevonden, kKolBrand, gevonden});
        grid.setTopRow(gevonden);
    }
    // The windows close whether or not a scenario was found, so that the scenario grid comes into
    // view.
    close();
    if (inputform != nullptr) inputform->close();
    visualform->close();
}

// ---- the active fire

void Tinfo::brandbtnClick() {
    const int i = BrandIndex(brandboxtekst);
    if (i < 0) {
        ui::ShowMessage("Ruimte " + brandboxtekst +
                        " staat niet in de lijst met branden; geen brandruimte geactiveerd");
        return;
    }
    // The same position in the fire list goes to the combo box, to brandcomboindex and to
    // kies_actieve_brand, so the three stay in agreement.
    visualform->vfBrandcombo.setItemIndex(i);
    selectieactief = true;
    brandcomboindex = i;
    kies_actieve_brand(i, false, true);
    visualform->updatebtnClick();
    close();
}

void Tinfo::brandboxChange() {
    const std::string keuze = brandbox.text();
    // The item "-" stands for position 0 of the fire list and is not looked up by name; the other
    // items must occur in that list.
    const int i = keuze == "-" ? 0 : BrandIndex(keuze);
    if (i < 0) {
        ui::ShowMessage("Ruimte " + keuze + " staat niet in de lijst met branden; geen brandruimte geactiveerd");
        return;
    }
    // Reached only with a valid choice. An unknown name leaves the flag and the active fire
    // unchanged and the window open.
    invoergewijzigd = true;
    visualform->vfBrandcombo.setItemIndex(i);
    selectieactief = true;
    kies_actieve_brand(i, false, true);
    close();
}

// ---- hiding and selecting

void Tinfo::Button5Click() {
    // Without a valid facade under the mouse nothing is hidden and the window just closes.
    // Otherwise both flags must be set before the update, so that the redraw takes them into
    // account.
    if (GeldigeIndex(muisgevel, nrgevels, gevels)) {
        gevels[static_cast<size_t>(muisgevel)].onzichtbaar = true;
        gevelsverborgen = true;
        visualform->updatebtn.click();
    }
    close();
}

void Tinfo::Button3Click() {
    editgevel->Button4.click();
    close();
}

void Tinfo::Button6Click() {
    // The facade numbers come from the list itself, so the flags have to be cleared before the
    // list is emptied.
    for (int g : SelectieIndices(visualform->ListBox2))
        if (GeldigeIndex(g, nrgevels, gevels)) gevels[static_cast<size_t>(g)].selected = false;
    visualform->ListBox2.clear();
    const TOpening* muis = Opening(muisopening);
    if (muis == nullptr) {
        ui::ShowMessage("Voor deze bewerking moet de muisaanwijzer boven een [gewenste] gevelopening staan");
    } else {
        // The frame type is the part of the name after the first slash: "raam3/K2" gives "K2". A
        // name without a slash, or with nothing after it, gives an empty text and the message
        // below.
        const size_t slash = muis->name.find('/');
        const std::string k = slash == std::string::npos ? std::string() : muis->name.substr(slash + 1);
        if (k.empty()) {
            ui::ShowMessage("opening is niet aan een standaard kozijn gekoppeld");
        } else {
            for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
                TOpening& o = openingen[static_cast<size_t>(i)];
                const bool geschilderd =
                    GeldigeIndex(o.g_index, nrgevels, gevels) && gevels[static_cast<size_t>(o.g_index)].schilderen;
                // An opening takes part only when its facade is being drawn and its name contains
                // the slash with the type. One that is already selected is left alone, which
                // avoids a second entry in ListBox1.
                if (geschilderd && FindNameAz(o.name, "/" + k) != std::string::npos) {
                    if (!o.selected) SelecteerOpening3D(i);
                } else {
                    // Clears only the flag; the matching entry in ListBox1 is removed by the loop
                    // further down.
                    o.selected = false;
                }
            }
            // The list holds exactly the selected openings, in their order of selection.
            ui::ListBox& lijst = visualform->ListBox1;
            const std::vector<int> items = SelectieIndices(lijst);
            // Goes from the last row to the first, because removing a row moves up those behind
            // it. Entry j of items then still belongs to row j of the list.
            for (int j = static_cast<int>(items.size()) - 1; j >= 0; --j) {
                const TOpening* o = Opening(items[static_cast<size_t>(j)]);
                if (o == nullptr || !o->selected) lijst.remove(j);
            }
        }
    }
    // This also runs after one of the messages: the facade selection was already cleared at the
    // start, and the 3D view has to show that.
    gevelsverborgen = true;
    selectieactief = true;
    visualform->updatebtn.click();
    close();
}

// ---- the chosen compartment

bool Tinfo::SelecteerGevelsRuimte() {
    bool alias = false;
    const int c = FindBrandruimteByName(cbbranden.text(), alias);
    // The only case that returns false. Button7Click relies on it: after true the chosen name is
    // known to lead to a valid compartment.
    if (!GeldigeIndex(c, nrbrandruimten, brandruimtes)) {
        ui::ShowMessage("kies de gewenste brand uit de lijst");
        return false;
    }
    SelecteerGevelsVan(c);
    if (!cbInclSubs.checked()) return true;
    const Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(c)];
    // Reads the members one by one until a field is empty, which is also the case past the last
    // one. "BC1+BC2" gives BC1, then BC2, and stops at field 3.
    for (int n = 1;; ++n) {
        const std::string lid = Trim(GetCharSeparatedField(ruimte.samenstelling, n, '+'));
        if (lid.empty()) break;
        SelecteerGevelsVan(FindBrandruimteByName(lid, alias));
    }
    // The "#" belongs to the search text: for "BC1" it finds "BC1#2" but not "BC10".
    const std::string deel = ruimte.naam + "#";
    for (int k = 1; k <= LaatsteIndex(nrbrandruimten, brandruimtes); ++k)
        if (StartsWithNameAz(brandruimtes[static_cast<size_t>(k)].naam, deel)) SelecteerGevelsVan(k);
    return true;
}

void Tinfo::btnSelecteergevelsClick() {
    if (!SelecteerGevelsRuimte()) return;
    hide();
    close();
}

void Tinfo::Button7Click() {
    // Refused while openings are selected, and before any facade is added, so the current
    // selection stays as it is.
    if (visualform->ListBox1.count() > 0) {
        ui::ShowMessage("Dé-selecteer eerst alle gevelopeningen (druk op escape) ");
        return;
    }
    if (!SelecteerGevelsRuimte()) return;
    ruimtebewerkingactief = true;
    bool alias = false;
    // Name and check box are read before the window hides. The name comes from the compartment
    // record and not from the list text, as it is compared with the items of the edit window
    // below.
    const std::string naam = brandruimtes[static_cast<size_t>(FindBrandruimteByName(cbbranden.text(), alias))].naam;
    const bool metSubs = cbInclSubs.checked();
    hide();
    close();
    // Lets the hiding and closing be handled first, so this window is gone from the screen before
    // the modal edit window opens.
    ui::Application::ProcessMessages();

    Teditgevel& e = *editgevel;
    const std::string bewerking = metSubs ? "Copieren" : "Koppelen";
    // Selects the items in turn and stops at the first that contains the wanted operation; that
    // one stays selected.
    for (int i = 0; i < e.ComboBox1.count(); ++i) {
        e.ComboBox1.setItemIndex(i);
        if (BevatInfo(e.ComboBox1.text(), bewerking)) break;
    }
    e.ComboBox1Change();
    // The compartment itself when listed, else the first item that holds its name.
    int keuze = -1;
    // A whole name goes before a partial match. For "BC1" in a list with "BC10" before "BC1", a
    // search on part of the text alone would pick "BC10".
    for (int i = 0; i < e.cbRuimten.count() && keuze < 0; ++i)
        if (SameNameAz(e.cbRuimten.item(i), naam)) keuze = i;
    for (int i = 0; i < e.cbRuimten.count() && keuze < 0; ++i)
        if (FindNameAz(e.cbRuimten.item(i), naam) != std::string::npos) keuze = i;
    if (keuze >= 0) e.cbRuimten.setItemIndex(keuze);
    e.showModal();
}

void Tinfo::btnHernoemClick() {
    Thernoembrandform& h = *hernoembrandform;
    h.edHuidignaam.setText(cbbranden.text());
    h.edNewnaam.setText(cbbranden.text());
    h.cbotype.setItemIndex(0);
    // The rename window reports back through this flag. It is reset first, so that an earlier
    // rename is not taken for a new one when the user cancels.
    hernoemd = false;
    h.showModal();
    if (!hernoemd) return;
    // The model is rebuilt from the grids before the redraw; otherwise the 3D view would still
    // work with the old names.
    GridsToModel();
    visualform->btnRedraw.click();
    close();
}

} // namespace qv
