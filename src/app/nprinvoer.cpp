// The single-compartment input window: its controls and start values, the calculation of one compartment on its own
// thread, the input check, and one series row handed to the main window's series step.
#include "forms/nprinvoer.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/nprvenster.h"
#include "calc/calcbrandnpr.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// The two captions of Label15, the label of veiligedit; AfstandOfHoogte picks one by the kind of
// calculation.
constexpr const char* kAfstand = "Afstand [m]";
constexpr const char* kHoogte = "Hoogte  [m]"; // two blanks, as the window always had

// The items must be set before the start value is looked up among them. The list style allows no
// typed text, which is why other methods can compare the box's text with the literal choices.
void VulNprinvoer(ui::ComboBox& box, std::vector<std::string> items, const std::string& start) {
    box.setStyle(ui::ComboStyle::DropDownList);
    box.setItems(std::move(items));
    box.setItemIndex(box.indexOf(start));
}

} // namespace

// Sets start values first, then the layout, and attaches the handlers last, so filling the fields
// here doesn't run the change handlers.
TNPR::TNPR() : ui::Form("NPR", "NPR invoer") {
    setClientSize(526, 306);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Single);

    mainMenu().add(Scherm1);
    Scherm1.add(d2);
    Scherm1.add(d1);
    Scherm1.add(d3);
    d2.setShortCut(ui::MakeShortCut(ui::vk::F5, 0));
    d1.setShortCut(ui::MakeShortCut(ui::vk::F6, 0));
    d3.setShortCut(ui::MakeShortCut(ui::vk::F7, 0));

    lblBreed.setCaption("Breedte [m]");
    lblDiep.setCaption("Diepte [m]");
    lblHoog.setCaption("Hoogte [m]");
    lblVentilatie.setCaption("Ventilatie");
    lblBrandtype.setCaption("Brand");
    lblEis.setCaption("Eis [min]");
    lblBerekentype.setCaption("Berekening");
    lblVersie.setCaption("Versie");
    lblIndustrie.setCaption("Industrie");
    lblOBreed.setCaption("Breedte [m]");
    lblOHoog.setCaption("Hoogte [m]");
    lblTussenafstand.setCaption("Tussenafstand [m]");
    lblOpgaand.setCaption("Opgaand");
    Label15.setCaption(kHoogte);
    lblStraling.setCaption("Straling [kW/m2]");
    lblStatus.setCaption("Status berekening");

    b_breed.setText(os::FloatToStr(36));
    b_diep.setText(os::FloatToStr(18));
    b_hoog.setText(os::FloatToStr(4));
    o_breed.setText(os::FloatToStr(2));
    o_hoog.setText(os::FloatToStr(2));
    o_tussenafstand.setText(os::FloatToStr(2));
    veiligedit.setText(os::FloatToStr(1));
    VulNprinvoer(ventilatiebox, {"Eenzijdig", "Tweezijdig"}, "Eenzijdig");
    VulNprinvoer(brandtypebox, {"Volledige brand", "Gereduceerde brand"}, "Volledige brand");
    VulNprinvoer(eisbox, {"20", "30", "60", "120", "240"}, "60");
    VulNprinvoer(berekentypebox, {"Omhoog", "Tegenover"}, "Omhoog");
    VulNprinvoer(versiebox, {"1997", "2003"}, "1997");
    VulNprinvoer(Industriebox, {"Ja", "Nee"}, "Nee");
    VulNprinvoer(opgaandbox, {"ja", "nee"}, "ja");

    waardebtn.setCaption("Rekenwaarde");
    waardebtn.setDefault(true);
    veiligewaardebtn.setCaption("Veilige waarde");
    startbtn1.setCaption("Start");
    // Start and Stop begin hidden; startbtn1Click shows Stop for the length of a run.
    startbtn1.setVisible(false);
    stopbtn.setCaption("Stop");
    stopbtn.setVisible(false);
    checkvalues.setCaption("checkvalues");
    checkvalues.setVisible(false);
    Button1.setCaption("Button1");

    // Two columns of labelled fields: the compartment on the left, the openings and the outputs on the right.
    const auto rij = [](ui::Label& label, ui::Control& veld, int x, int y) {
        // The label sits 3 lower than its field to line up with the text in it. In the left
        // column, x = 8, the field runs from 128 to 258 and so ends before the right column at
        // 268.
        label.setBounds(x, y + 3, 116, 16);
        veld.setBounds(x + 120, y, 130, 22);
    };
    int y = 8;
    // The first element spells out the pair type, from which the list's type is deduced; the bare
    // braces after it depend on that. The order here is the order on screen, 28 apart.
    for (auto [label, veld] : {std::pair<ui::Label*, ui::Control*>{&lblBreed, &b_breed},
                               {&lblDiep, &b_diep},
                               {&lblHoog, &b_hoog},
                               {&lblVentilatie, &ventilatiebox},
                               {&lblBrandtype, &brandtypebox},
                               {&lblEis, &eisbox},
                               {&lblBerekentype, &berekentypebox},
                               {&lblVersie, &versiebox},
                               {&lblIndustrie, &Industriebox}}) {
        rij(*label, *veld, 8, y);
        y += 28;
    }
    y = 8;
    for (auto [label, veld] : {std::pair<ui::Label*, ui::Control*>{&lblOBreed, &o_breed},
                               {&lblOHoog, &o_hoog},
                               {&lblTussenafstand, &o_tussenafstand},
                               {&lblOpgaand, &opgaandbox},
                               {&Label15, &veiligedit},
                               {&lblStraling, &stralingedit},
                               {&lblStatus, &statusedit}}) {
        rij(*label, *veld, 268, y);
        y += 28;
    }
    stralingedit.setReadOnly(true);
    statusedit.setReadOnly(true);
    waardebtn.setBounds(268, 212, 116, 25);
    veiligewaardebtn.setBounds(390, 220, 9, 9);
    stopbtn.setBounds(268, 244, 116, 25);
    startbtn1.setBounds(268, 276, 116, 25);
    checkvalues.setBounds(390, 276, 128, 25);
    Button1.setBounds(8, 270, 100, 25);

    Button1.onClick = [this] { Button1Click(); };
    checkvalues.onClick = [this] { checkvaluesClick(); };
    startbtn1.onClick = [this] { startbtn1Click(); };
    waardebtn.onClick = [this] { waardebtnClick(); };
    veiligewaardebtn.onClick = [this] { veiligewaardebtnClick(); };
    stopbtn.onClick = [this] { stopbtnClick(); };
    // Has a handler of its own because this choice also changes the caption of Label15; the other
    // inputs share b_breedChange.
    berekentypebox.onChange = [this] { berekentypeboxChange(); };
    for (ui::Edit* e : {&b_breed, &b_diep, &b_hoog, &o_breed, &o_hoog, &o_tussenafstand, &veiligedit})
        e->onChange = [this] { b_breedChange(); };
    for (ui::ComboBox* c : {&ventilatiebox, &brandtypebox, &eisbox, &versiebox, &Industriebox, &opgaandbox})
        c->onChange = [this] { b_breedChange(); };
    d2.onClick = [this] { d2Click(); };
    d1.onClick = [this] { d1Click(); };
    d3.onClick = [this] { d3Click(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    onActivate = [this] { FormActivate(); };
}

// Turns the texts of the controls into numbers and choices without changing the window. A box with
// two choices is tested for one of them, so any other text counts as the second. Button1Click
// catches the exception a bad number raises.
TNPRinvoer NprInvoer(const TNPR& w) {
    TNPRinvoer npr;
    npr.brandbreedte = ParseFloatAnyDecimal(w.b_breed.text());
    npr.branddiepte = ParseFloatAnyDecimal(w.b_diep.text());
    npr.brandhoogte = ParseFloatAnyDecimal(w.b_hoog.text());
    npr.ventilatie = w.ventilatiebox.text() == "Eenzijdig" ? 1 : 2;
    npr.gereduceerd = w.brandtypebox.text() == "Gereduceerde brand";
    npr.omhoog = w.berekentypebox.text() == "Omhoog";
    // The industrial choice decides the compartment's kind; its own text is no kind the fire models know.
    npr.soort = w.Industriebox.text() == "Ja" ? "industrie" : "brandruimte";
    // The choices in these two lists are whole numbers, so the fallback to zero is not met with
    // them.
    npr.WBOeis = ParseIntOrZero(w.eisbox.text());
    npr.NENversie = ParseIntOrZero(w.versiebox.text());
    npr.openingbreedte = ParseFloatAnyDecimal(w.o_breed.text());
    npr.openinghoogte = ParseFloatAnyDecimal(w.o_hoog.text());
    npr.tussenafstand = ParseFloatAnyDecimal(w.o_tussenafstand.text());
    npr.opgaand = w.opgaandbox.text() == "ja";
    npr.obsafstand = ParseFloatAnyDecimal(w.veiligedit.text());
    return npr;
}

// Only "Tegenover" gives the distance; every other text gives the height.
std::string TNPR::AfstandOfHoogte() const {
    return berekentypebox.text() == "Tegenover" ? kAfstand : kHoogte;
}

// Calculates the compartment directly from this window's fields, without the series table or the
// user's model that startbtn1Click works with. It goes from reading the fields to a possible
// refusal, then to the thread and its result.
void TNPR::Button1Click() {
    // The wait serves the queue: a second click meanwhile starts nothing.
    if (rekent_) return;
    TNPRinvoer npr;
    try {
        npr = NprInvoer(*this);
    } catch (const EConvertError& e) {
        ui::ShowMessage(e.what());
        return;
    }
    // Emptied before the calculation, so a refusal or a run that doesn't finish leaves no earlier
    // result beside the new input.
    stralingedit.clear();
    ui::Application::ProcessMessages();
    auto draad = std::make_unique<calcbrandNPR>(npr);
    // The calculation object judges its input before it is started; a refusal is shown and the
    // thread never runs.
    if (!draad->weigering().empty()) {
        ui::ShowMessage(draad->weigering());
        return;
    }
    // The thread runs on a model of its own; the wait serves the queue, through which its messages reach the error
    // list.
    rekent_ = true;
    draad->Start();
    draad->WaitFor();
    rekent_ = false;
    // A thread that ended without completing has no result to show, and the field stays empty.
    if (!draad->rekenklaar()) return;
    rekenklaar = true;
    stralingedit.setText(os::FormatFloat("00.00", draad->resultaat()));
}

void TNPR::checkvaluesClick() {
    // An error already flagged ends the check at once, so a caller that wants a fresh check clears
    // ernstfout first, as startbtn1Click does.
    if (ernstfout) return;
    // Reports one fault: the message, the flag the caller tests afterwards, and the focus on the
    // field to correct. Each use ends the check, so the user sees one message at a time.
    const auto fout = [](const std::string& melding, ui::Control& veld) {
        ui::ShowMessage(melding);
        ernstfout = true;
        veld.setFocus();
    };
    struct Bereik {
        ui::Edit* veld;
        double min;
        double max;
    };
    // w[i] holds the value of bereiken[i]. The named values after the loop pick by number, so a
    // change in the order of the table must be made there too.
    double w[7] = {};
    const Bereik bereiken[7] = {
        {&b_breed, 0, 120},          {&b_diep, 0, 40},         {&b_hoog, 0, maxbrandruimtehoogte}, {&o_breed, 0, 120},
        {&o_hoog, 0, maxraamhoogte}, {&veiligedit, -100, 100}, {&o_tussenafstand, 0, 120}};
    for (int i = 0; i < 7; ++i) {
        std::string melding;
        // The message stays empty when the text is a number within the limits; any message stops
        // the check at this field.
        ParseFloatInRange(bereiken[i].veld->text(), w[i], melding, bereiken[i].min, bereiken[i].max);
        if (!melding.empty()) {
            fout(melding, *bereiken[i].veld);
            return;
        }
        // No opening width: the opening count would divide by the spacing alone, or by zero.
        if (bereiken[i].veld == &o_breed && !(w[i] > 0.0)) {
            fout("Openingbreedte moet groter dan 0 zijn", o_breed);
            return;
        }
    }
    const double bb = w[0], bh = w[2], ob = w[3], oh = w[4], ta = w[6];
    // The fields are compared with each other only after each one passed its own range. An opening
    // of 2 with a spacing of 2 needs a compartment at least 4 wide: at width 3 the opening itself
    // fits, but the spacing is refused.
    if (ob > bb) {
        fout("breedte gevelopening is groter dan breedte van de brandruimte", o_breed);
    } else if (oh > bh) {
        fout("hoogte gevelopening is groter dan de hoogte van de brandruimte", o_hoog);
    } else if (ob + ta > bb) {
        fout("tussenafstand tussen gevelopeningen is te groot voor de brandruimte", o_tussenafstand);
    }
}

// Locks or frees the input as a whole during a run. stopbtn is not in the list, so it can still be
// used while the rest is disabled.
void TNPR::ZetInvoerAan(bool aan) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &b_breed, &b_diep, &b_hoog, &ventilatiebox, &brandtypebox, &eisbox, &berekentypebox, &versiebox,
             &Industriebox, &o_breed, &o_hoog, &o_tussenafstand, &opgaandbox, &veiligedit})
        c->setEnabled(aan);
    waardebtn.setEnabled(aan);
    veiligewaardebtn.setEnabled(aan);
    Scherm1.setEnabled(aan);
}

// Runs the compartment as a series of one row: check the input, lock the window, put the user's
// model aside, fill row 1 of reekstabel and let the main window's series step do the rest. Both
// value buttons come here after setting zoekveiligewaarde.
void TNPR::startbtn1Click() {
    // Needed before the check: with ernstfout left from an earlier try, checkvaluesClick would
    // return without looking at the corrected fields.
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    checkvaluesClick();
    if (ernstfout) return;

    // Tells d3Click that the view must be updated before it is used again.
    invoergewijzigd = true;
    ZetInvoerAan(false);
    stopbtn.setVisible(true);
    stopbtn.setDefault(true);
    waardebtn.setDefault(false);

    // The user's model is saved under a new name when it has one, else after the save question, and is then set
    // aside for the small model of the row. A cancelled or failed save ends the start with the model kept.
    const auto herstel = [this] {
        // Undoes the locking above and nothing more. stopbtnClick would also reach into the main
        // window, where no calculation was started yet.
        ZetInvoerAan(true);
        stopbtn.setVisible(false);
        stopbtn.setDefault(false);
        waardebtn.setDefault(true);
    };
    if (!Form1->Edit12.text().empty()) {
        if (!Form1->OpslaanAls(false)) return herstel();
        // Emptied after a successful save; stopbtnClick later puts whatever invoerbestand then
        // holds back into Edit12.
        invoerbestand.clear();
        bestandgewijzigd = false;
    }
    if (!Form1->NieuwModel()) return herstel();

    stralingedit.clear();
    if (visualform != nullptr) visualform->close();
    Label15.setCaption(AfstandOfHoogte());
    ui::StringGrid& grid = Form1->StringGrid0;
    grid.setTopRow(1);
    grid.setEditorMode(false);
    grid.setSelection({1, 1, 1, 1});

    // Row 1 is the one that gets filled, so the table needs at least two rows. The reference to it
    // is taken after the resize, which may move the rows.
    if (reekstabel.size() < 2) reekstabel.resize(2);
    Treeksrij& r = reekstabel[1];
    // The columns are fixed by number, and the spacing comes before the opening height. With the
    // start values, columns 1 to 13 read opp, 36, 18, 4, nee, 60, 1, 2, 2, 2, ja, nee, nee, and
    // column 24 reads Nee. The value of veiligedit is not put in the row.
    r[1] = "opp";
    r[2] = b_breed.text();
    r[3] = b_diep.text();
    r[4] = b_hoog.text();
    // The column says whether the fire is reduced, so a full fire gives "nee".
    r[5] = brandtypebox.text() == "Volledige brand" ? "nee" : "ja";
    r[6] = eisbox.text();
    r[7] = ventilatiebox.text() == "Eenzijdig" ? "1" : "2";
    r[8] = o_breed.text();
    r[9] = o_tussenafstand.text();
    r[10] = o_hoog.text();
    r[11] = opgaandbox.text();
    // The opposite sense of the field omhoog in NprInvoer: here "ja" stands for "Tegenover".
    r[12] = berekentypebox.text() == "Tegenover" ? "ja" : "nee";
    r[13] = versiebox.text() == "2003" ? "ja" : "nee";
    r[24] = Industriebox.text();

    // One row, standing at row 1, marked as running. These must be set before Gos1Click, which
    // starts the step.
    reeksgrootte = 1;
    reeksloopt = true;
    reekspositie = 1;
    Form1->Gos1Click();
}

void TNPR::waardebtnClick() {
    // Set on both paths, because the flag keeps its value from the previous start.
    zoekveiligewaarde = false;
    startbtn1Click();
}

void TNPR::veiligewaardebtnClick() {
    zoekveiligewaarde = true;
    startbtn1Click();
}

// Serves the Stop button and, through FormClose, every closing of the window. It must therefore
// also work when nothing runs and when there is no main window.
void TNPR::stopbtnClick() {
    ZetInvoerAan(true);
    stopbtn.setVisible(false);
    stopbtn.setDefault(false);
    waardebtn.setDefault(true);
    if (Form1 != nullptr) {
        Form1->Button6.setVisible(false);
        // The main window's Stop asks the calculation to end.
        if (!statusedit.text().empty() && statusedit.text() != "berekening afgelopen") Form1->Button6Click();
    }
    reeksloopt = false;
    if (Form1 != nullptr) Form1->Edit12.setText(invoerbestand);
}

void TNPR::berekentypeboxChange() {
    // Both the meaning of the distance field and the result depend on this choice, so the caption
    // follows it and the old result goes.
    Label15.setCaption(AfstandOfHoogte());
    stralingedit.clear();
}

void TNPR::b_breedChange() {
    // Shared by the number fields and the other boxes: a result on screen would no longer belong
    // to the changed input.
    stralingedit.clear();
}

void TNPR::d2Click() {
    close();
}

void TNPR::d1Click() {
    if (inputform != nullptr) inputform->show();
    close();
}

void TNPR::d3Click() {
    // The input window's own check runs first. If ernstfout is set after it, this window stays
    // open and the view is not shown.
    if (inputform != nullptr) inputform->precheck.click();
    if (ernstfout || visualform == nullptr) return;
    visualform->show();
    // Restoring the position needs an updated view, so that path updates first and then restores.
    // The other path only updates, and only when the input changed; with neither flag set the view
    // is shown as it was.
    if (herstelpositienodig) {
        visualform->updatebtn.click();
        visualform->btn_herstelpositie.click();
        herstelpositienodig = false;
    } else if (invoergewijzigd) {
        visualform->updatebtn.click();
    }
    invoergewijzigd = false;
    close();
}

void TNPR::closeClick() {
    close();
}

void TNPR::FormClose(ui::CloseAction&) {
    // Closing ends a running calculation and frees the input, so the window is usable when it is
    // shown again. The close action is left as it came.
    stopbtnClick();
}

void TNPR::FormActivate() {
    close();
}

} // namespace qv
