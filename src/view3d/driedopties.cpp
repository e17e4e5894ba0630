// The display options window: its lists and switches, and copying them into the display options `tekenopties`.
#include "view3d/driedopties.h"

#include <cmath>
#include <utility>

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

TdrieD_opties* drieD_opties = nullptr;

namespace {

// The scale items: "0.2" ... "2.0" in the user's notation, and for the cone scale also "3.0" and "5.0".
std::vector<std::string> Schalen(bool kegel) {
    std::vector<std::string> items = {os::FormatFloat("0.0", 0.2), os::FormatFloat("0.0", 0.4),
                                      os::FormatFloat("0.0", 0.6), os::FormatFloat("0.0", 0.8),
                                      os::FormatFloat("0", 1.0),   os::FormatFloat("0.0", 1.5),
                                      os::FormatFloat("0.0", 2.0)};
    if (kegel) {
        items.push_back(os::FormatFloat("0.0", 3.0));
        items.push_back(os::FormatFloat("0.0", 5.0));
    }
    return items;
}

} // namespace

double SchaalVanLijst(const ui::ComboBox& lijst) {
    if (lijst.itemIndex() < 0) {
        return 0.0;
    }
    return ParseFloatSafe(lijst.item(lijst.itemIndex()));
}

TdrieD_opties::TdrieD_opties() : ui::Form("drieD_opties", "Opties") {
    setStayOnTop(true);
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
    scenariopunten.setChecked(true);
    CheckBox1.setChecked(true);
    assenkruis.setChecked(true);
    cb_status.setChecked(true);
    cb_brandwandentekenen.setChecked(true);
    cb_brandwandentekenen.setVisible(false);
    cb_wandtekenen.setChecked(true);
    cb_wandtekenen.setVisible(false);
    Edit1.setText("0");
    updatechkboxen.setVisible(false);
    updatechkboxen.onClick = [this] { updatechkboxenClick(); };
    PlaatsBesturing();
    FormCreate();
}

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
        box->setBounds(8, top + 1, 230, 20);
        schaal->setBounds(248, top, 70, 22);
        top += 28;
    }
    top += 4;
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
}

void TdrieD_opties::FormCreate() {
    for (ui::ComboBox* c : {&scentekstschaal, &geveltekstschaal, &openingtekstschaal, &noordpijlschaalbox}) {
        c->setStyle(ui::ComboStyle::DropDownList);
        c->setItems(Schalen(false));
        c->setItemIndex(4);
    }
    kegelschaal.setStyle(ui::ComboStyle::DropDownList);
    kegelschaal.setItems(Schalen(true));
    kegelschaal.setItemIndex(4);

    tekenopties.openingnamen = openingnamen.checked();
    tekenopties.gevelnamen = gevelnamen.checked();
    tekenopties.scenarionamen = scennamen.checked();
    tekenopties.assenkruis = assenkruis.checked();
    tekenopties.noordpijl = noordpijl.checked();
    tekenopties.scenariopunten = scenariopunten.checked();
    tekenopties.scentekstschaal = SchaalVanLijst(scentekstschaal);
    tekenopties.geveltekstschaal = SchaalVanLijst(geveltekstschaal);
    tekenopties.kegelschaal = SchaalVanLijst(kegelschaal);
    tekenopties.plafonds = false;
    tekenopties.brandwand = true;
    tekenopties.wanden = true;
    tekenopties.brandplafond = false;
    tekenopties.statuszichtbaar = true;
}

void TdrieD_opties::updatechkboxenClick() {
    tekenopties.gevelnamen = gevelnamen.checked();
    tekenopties.geveltekstschaal = SchaalVanLijst(geveltekstschaal);
    tekenopties.openingnamen = openingnamen.checked();
    tekenopties.openingtekstschaal = SchaalVanLijst(openingtekstschaal);
    tekenopties.scenarionamen = scennamen.checked();
    tekenopties.scentekstschaal = SchaalVanLijst(scentekstschaal);
    tekenopties.scenariopunten = scenariopunten.checked();
    tekenopties.kegelschaal = SchaalVanLijst(kegelschaal);
    tekenopties.plafonds = plafondtekenen.checked();
    tekenopties.brandplafond = CheckBox1.checked();
    tekenopties.brandwand = true;
    tekenopties.wanden = true;
    tekenopties.statuszichtbaar = cb_status.checked();
    tekenopties.assenkruis = assenkruis.checked();
    tekenopties.noordpijl = noordpijl.checked();
    noordhoek = Edit1.text().empty() ? 180.0 : ParseFloatSafe(Edit1.text()) + 180.0;
    tekstschaal = std::fabs(SchaalVanLijst(noordpijlschaalbox));
    selectieactief = true;
    autosave = cb_autosave.checked();
}

} // namespace qv
