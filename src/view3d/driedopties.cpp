// The display options window: its lists and switches, and copying them into the display options `tekenopties`.
#include "forms/driedopties.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// The scale items: "0.2" ... "2.0" in the user's notation, and for the cone scale also "3.0" and "5.0".
std::vector<std::string> Schalen(bool kegel) {
    // The texts follow the user's number notation because SchaalVanLijst parses them back. Index 4
    // is the scale 1, which FormCreate selects; inserting an item before it would shift that
    // default.
    std::vector<std::string> items = {os::FormatFloat("0.0", 0.2), os::FormatFloat("0.0", 0.4),
                                      os::FormatFloat("0.0", 0.6), os::FormatFloat("0.0", 0.8),
                                      os::FormatFloat("0", 1.0),   os::FormatFloat("0.0", 1.5),
                                      os::FormatFloat("0.0", 2.0)};
    // The extra sizes go at the end, so that index 4 means scale 1 in both kinds of list.
    if (kegel) {
        items.push_back(os::FormatFloat("0.0", 3.0));
        items.push_back(os::FormatFloat("0.0", 5.0));
    }
    return items;
}

} // namespace

// No selection gives 0; otherwise the text of the chosen item is the value, so each item must read
// as a number.
double SchaalVanLijst(const ui::ComboBox& lijst) {
    if (lijst.itemIndex() < 0) {
        return 0.0;
    }
    return ParseFloatSafe(lijst.item(lijst.itemIndex()));
}

TdrieD_opties::TdrieD_opties() : ui::Form("drieD_opties", "Opties") {
    setStayOnTop(true);
    // The form receives the keys typed in its controls, which FormKeyPress relies on.
    setKeyPreview(true);
    gevelnamen.setCaption("gevelnamen (text)");
    openingnamen.setCaption("openingnamen (text)");
    scennamen.setCaption("scenario namen (text)");
    scenariopunten.setCaption("scenario punten (kegels)");
    CheckBox1.setCaption("Plafond actieve brandruimte tekenen");
    plafondtekenen.setCaption("Plafonds overige brandruimten tekenen");
    assenkruis.setCaption("assenkruis zichtbaar");
    noordpijl.setCaption("noordpijl zichtbaar");
    cb_status.setCaption("Statusregel zichtbaar");
    cb_scrollreverse.setCaption("scrollwiel omkeren (autocad stijl)");
    cb_autosave.setCaption("AutoSave npr-bestand (1x per kwartier)");
    cb_brandwandentekenen.setCaption("Binnenwanden actieve brandruimte tekenen");
    cb_wandtekenen.setCaption("Binnenwanden alle brandruimten tekenen");
    // The check marks above are set before the handlers below are attached, so setting them cannot
    // run a handler on a half-built window.
    scenariopunten.setChecked(true);
    CheckBox1.setChecked(true);
    assenkruis.setChecked(true);
    cb_status.setChecked(true);
    cb_brandwandentekenen.setChecked(true);
    // This switch and cb_wandtekenen stay hidden; FormCreate and updatechkboxenClick set brandwand
    // and wanden to true whatever their marks say.
    cb_brandwandentekenen.setVisible(false);
    cb_wandtekenen.setChecked(true);
    cb_wandtekenen.setVisible(false);
    Edit1.setText("0");
    // The button is never shown to the user; FormKeyPress clicks it from code to apply all the
    // options.
    updatechkboxen.setVisible(false);
    Button1.setCaption("Ok");
    Button1.setVisible(false);
    Button2.setCaption("Achtergrondkleur 3D");
    // The list type is written out because the controls have different classes and share only the
    // base pointer. These switches need no table marked as changed, so they go straight to
    // updatechkboxenClick.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&updatechkboxen, &assenkruis, &noordpijl, &cb_status, &CheckBox1,
                                             &cb_scrollreverse, &cb_wandtekenen, &cb_brandwandentekenen})
        c->onClick = [this] { updatechkboxenClick(); };
    // A switch and the size list beside it share one handler, which copies both values.
    gevelnamen.onClick = geveltekstschaal.onClick = [this] { gevelnamenClick(); };
    openingnamen.onClick = openingtekstschaal.onClick = [this] { openingnamenClick(); };
    scennamen.onClick = scentekstschaal.onClick = [this] { scennamenClick(); };
    scenariopunten.onClick = kegelschaal.onClick = [this] { scenariopuntenClick(); };
    plafondtekenen.onClick = [this] { plafondtekenenClick(); };
    Edit1.onExit = noordpijlschaalbox.onClick = [this] { scentekstschaalClick(); };
    Button2.onClick = [this] { Button2Click(); };
    onKeyPress = [this](ui::KeyPressEvent& e) { FormKeyPress(e); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
    // FormCreate comes last because it fills the lists and then reads the switches, whose marks
    // must be final by then.
    PlaatsBesturing();
    FormCreate();
}

// A running top places the controls, so a row added in one block moves all that follow. The rows
// end at 352: four of 28 from 8, a gap of 4, four of 24, then 28 and 32 for the arrow fields and
// three of 24.
void TdrieD_opties::PlaatsBesturing() {
    // One column of switches; the size lists beside the switches they belong to, the north arrow's fields below
    // their switch with their labels.
    setClientSize(330, 352);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::ToolWindow);
    int top = 8;
    const std::pair<ui::CheckBox*, ui::ComboBox*> metSchaal[] = {{&gevelnamen, &geveltekstschaal},
                                                                 {&openingnamen, &openingtekstschaal},
                                                                 {&scennamen, &scentekstschaal},
                                                                 {&scenariopunten, &kegelschaal}};
    for (const auto& [box, schaal] : metSchaal) {
        // The switch is 20 high and the list 22, so one pixel down centres them on each other.
        box->setBounds(8, top + 1, 230, 20);
        schaal->setBounds(248, top, 70, 22);
        top += 28;
    }
    top += 4;
    // The north arrow switch is last in this block because its two fields come directly below it.
    for (ui::CheckBox* box : {&CheckBox1, &plafondtekenen, &assenkruis, &noordpijl}) {
        box->setBounds(8, top, 310, 20);
        top += 24;
    }
    lblNoordrichting.setCaption("Richting noordpijl (graden)");
    lblNoordrichting.setBounds(28, top + 3, 210, 16);
    Edit1.setBounds(248, top, 70, 22);
    top += 28;
    lblNoordafmeting.setCaption("Afmeting noordpijl");
    lblNoordafmeting.setBounds(28, top + 3, 210, 16);
    noordpijlschaalbox.setBounds(248, top, 70, 22);
    top += 32;
    for (ui::CheckBox* box : {&cb_status, &cb_scrollreverse, &cb_autosave}) {
        box->setBounds(8, top, 310, 20);
        top += 24;
    }
    Button2.setBounds(8, top + 4, 160, 24);
    Button1.setBounds(248, top + 4, 70, 24);
    // This replaces the size set at the start: 352 + 36 = 388, which leaves 8 below the buttons,
    // as they run from 356 to 380.
    setClientSize(330, top + 36);
}

void TdrieD_opties::FormCreate() {
    for (ui::ComboBox* c : {&scentekstschaal, &geveltekstschaal, &openingtekstschaal, &noordpijlschaalbox}) {
        // The user can only pick an item, not type one, so SchaalVanLijst gets just the texts made
        // by Schalen.
        c->setStyle(ui::ComboStyle::DropDownList);
        c->setItems(Schalen(false));
        c->setItemIndex(4);
    }
    kegelschaal.setStyle(ui::ComboStyle::DropDownList);
    kegelschaal.setItems(Schalen(true));
    kegelschaal.setItemIndex(4);

    // The options are read from the controls, so the lists above must have their items and
    // selection first.
    tekenopties.openingnamen = openingnamen.checked();
    tekenopties.gevelnamen = gevelnamen.checked();
    tekenopties.scenarionamen = scennamen.checked();
    tekenopties.assenkruis = assenkruis.checked();
    tekenopties.noordpijl = noordpijl.checked();
    tekenopties.scenariopunten = scenariopunten.checked();
    tekenopties.scentekstschaal = SchaalVanLijst(scentekstschaal);
    tekenopties.geveltekstschaal = SchaalVanLijst(geveltekstschaal);
    tekenopties.kegelschaal = SchaalVanLijst(kegelschaal);
    // The values from here on are fixed rather than read; updatechkboxenClick later replaces
    // plafonds, brandplafond and statuszichtbaar with the state of their switches.
    tekenopties.plafonds = false;
    tekenopties.brandwand = true;
    tekenopties.wanden = true;
    tekenopties.brandplafond = false;
    tekenopties.statuszichtbaar = true;
}

// Copies the whole window into the options at once, then refreshes the view. Several handlers end
// here, so it must give the same result whichever control was touched.
void TdrieD_opties::updatechkboxenClick() {
    tekenopties.gevelnamen = gevelnamen.checked();
    tekenopties.geveltekstschaal = SchaalVanLijst(geveltekstschaal);
    tekenopties.openingnamen = openingnamen.checked();
    tekenopties.openingtekstschaal = SchaalVanLijst(openingtekstschaal);
    // Scenario name texts are built with the scenarios: changing them needs a full redraw.
    const bool verversen = scennamen.checked() != tekenopties.scenarionamen ||
                           SchaalVanLijst(scentekstschaal) != tekenopties.scentekstschaal;
    // These two may be overwritten only after verversen has compared the old values with the
    // controls; done earlier, the comparison would find no difference.
    tekenopties.scenarionamen = scennamen.checked();
    tekenopties.scentekstschaal = SchaalVanLijst(scentekstschaal);
    tekenopties.scenariopunten = scenariopunten.checked();
    tekenopties.kegelschaal = SchaalVanLijst(kegelschaal);
    tekenopties.plafonds = plafondtekenen.checked();
    tekenopties.brandplafond = CheckBox1.checked();
    tekenopties.brandwand = true;
    tekenopties.wanden = true;
    tekenopties.statuszichtbaar = cb_status.checked();
    if (visualform != nullptr) visualform->Panel1.setVisible(tekenopties.statuszichtbaar);
    tekenopties.assenkruis = assenkruis.checked();
    tekenopties.noordpijl = noordpijl.checked();

    // The arrow angle is the entered direction plus half a turn: 90 gives 270, and an empty field
    // counts as 0 and gives 180.
    noordhoek = Trim(Edit1.text()).empty() ? 180.0 : ParseFloatSafe(Edit1.text()) + 180.0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Edit1, &noordpijlschaalbox, &lblNoordrichting, &lblNoordafmeting})
        c->setVisible(tekenopties.noordpijl);
    const Tmodelgrenzen& m = modelgrenzen;
    double e = std::max({m.maxX - m.minX, m.maxY - m.minY, m.maxZ - m.minZ});
    // A model without extent, or with limits that give a negative or undefined size, counts as 1,
    // so that the division for the arrow scale stays valid. The negated test also catches a NaN.
    if (!(e >= 1e-12)) e = 1.0;
    tekstschaal = std::fabs(SchaalVanLijst(noordpijlschaalbox));
    if (visualform != nullptr) {
        scene::ArrowLine& pijl = visualform->ArrowLine1;
        pijl.setPitchAngle(noordhoek);
        pijl.setVisible(tekenopties.noordpijl);
        // The arrow shrinks as the model grows, since the scene itself is scaled to the model's
        // size: scale 1.5 with a largest side of 50 gives 25 * 1.5 / 50 = 0.75.
        // btn_herstelpositieClick uses the same formula, so the two must stay in step.
        pijl.setScale(25.0 * tekstschaal / e);
    }

    selectieactief = true;
    autosave = cb_autosave.checked();
    if (visualform != nullptr) actievebrand = visualform->vfBrandcombo.text();
    // Each compartment named in the list of active fires is marked as changed, because tekenwanden
    // passes over unchanged ones. Both loops start at 1 and stop at the counter or the table's
    // end, whichever comes first.
    for (int k = 1; k <= nractievebranden && static_cast<size_t>(k) < actievebranden.size(); ++k)
        for (int i = 1; i <= nrbrandruimten && static_cast<size_t>(i) < brandruimtes.size(); ++i)
            if (SameNameAz(brandruimtes[static_cast<size_t>(i)].naam, actievebranden[static_cast<size_t>(k)]))
                brandruimtes[static_cast<size_t>(i)].changed = true;

    // Before the main window has started, the options are only stored. After that, a change in the
    // scenario names takes the full redraw and the rest the lighter update.
    if (Form1 != nullptr && Form1->opgestart && visualform != nullptr) {
        if (verversen)
            visualform->btnRedraw.click();
        else
            visualform->updatebtn.click();
    }
}

// While herstelpositienodig is set, the new options are stored and the marks placed, but no update
// is triggered from here.
void TdrieD_opties::UpdateTenzijCentreren() {
    if (!herstelpositienodig && visualform != nullptr) visualform->updatebtn.click();
}

namespace {

// Works for any 1-based table whose elements have a changed flag. The size is checked too: a count
// of 3 with a table of 3 slots marks only 1 and 2.
template <class T, class A> void MarkeerAlle(std::vector<T, A>& tabel, int aantal) {
    for (int i = 1; i <= aantal && static_cast<size_t>(i) < tabel.size(); ++i)
        tabel[static_cast<size_t>(i)].changed = true;
}

} // namespace

// The marks and the options are set before the update is clicked, so that the update finds them;
// the three handlers below for names and points keep this order too.
void TdrieD_opties::gevelnamenClick() {
    MarkeerAlle(gevels, nrgevels);
    tekenopties.gevelnamen = gevelnamen.checked();
    tekenopties.geveltekstschaal = SchaalVanLijst(geveltekstschaal);
    UpdateTenzijCentreren();
}

// Switches the facade names on from code without the effects of a click: no facade is marked and
// no update runs. A caller that wants the names drawn at once must arrange that itself.
void TdrieD_opties::ToonGevelnamen() {
    tekenopties.gevelnamen = true;
    // The handler is taken off while the mark is set and must be put back afterwards, or the
    // switch would no longer respond to the user.
    const std::function<void()> klik = std::exchange(gevelnamen.onClick, nullptr);
    gevelnamen.setChecked(true);
    gevelnamen.onClick = klik;
}

void TdrieD_opties::openingnamenClick() {
    MarkeerAlle(openingen, nropeningen);
    tekenopties.openingnamen = openingnamen.checked();
    tekenopties.openingtekstschaal = SchaalVanLijst(openingtekstschaal);
    UpdateTenzijCentreren();
}

void TdrieD_opties::scennamenClick() {
    MarkeerAlle(scenarios, nrscenarios);
    tekenopties.scenarionamen = scennamen.checked();
    tekenopties.scentekstschaal = SchaalVanLijst(scentekstschaal);
    UpdateTenzijCentreren();
}

void TdrieD_opties::scenariopuntenClick() {
    MarkeerAlle(scenarios, nrscenarios);
    tekenopties.scenariopunten = scenariopunten.checked();
    tekenopties.kegelschaal = SchaalVanLijst(kegelschaal);
    // Without scenario points the name switch and its size list are hidden, but the name option
    // keeps its value and returns with them.
    scennamen.setVisible(tekenopties.scenariopunten);
    scentekstschaal.setVisible(tekenopties.scenariopunten);
    UpdateTenzijCentreren();
}

// Refreshes through updatechkboxenClick and not UpdateTenzijCentreren, so herstelpositienodig does
// not hold the update back.
void TdrieD_opties::plafondtekenenClick() {
    MarkeerAlle(brandruimtes, nrbrandruimten);
    updatechkboxenClick();
}

// Despite its name this serves the north arrow's angle field and size list; the scenario text size
// list runs scennamenClick.
void TdrieD_opties::scentekstschaalClick() {
    MarkeerAlle(scenarios, nrscenarios);
    updatechkboxenClick();
}

void TdrieD_opties::Button2Click() {
    if (visualform == nullptr) return;
    // The dialog opens on the current background colour, and cancelling it leaves the view
    // untouched.
    ColorDialog1.color = visualform->GLSceneViewer1.color();
    if (!ColorDialog1.execute()) return;
    visualform->GLSceneViewer1.setColor(ColorDialog1.color);
    visualform->updatebtn.click();
}

void TdrieD_opties::FormKeyPress(ui::KeyPressEvent& e) {
    // Each key applies the options first, so Escape (27) closes the window without dropping what
    // was entered.
    updatechkboxen.click();
    if (e.ch == 27) close();
}

void TdrieD_opties::FormClose() {
    // The 3D window gets the focus back unless zender is "form1"; a hidden one is left alone.
    if (tekenopties.zender != "form1" && visualform != nullptr && visualform->visible()) visualform->activate();
}

} // namespace qv
