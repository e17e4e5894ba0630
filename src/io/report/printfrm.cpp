// The report window: section choice, figure list filled from the model's folder and the figure-list file, select
// all, captions, preview, and OK writing the figure-list file.
#include "forms/printfrm.h"

#include "forms/form1.h"
#include "io/report/figuurlijst.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace qv {

namespace {

// Shown by both the list fill and OK while the main window holds no model path; each then returns
// before it changes anything.
const char* const kZonderBestand = "Sla eerst het invoerbestand op (xxxx.npr) ";
const char* const kKiesAantal = "Kies het aantal figuren per pagina";

// Last change of a file, nanoseconds; nothing when it cannot be read.
std::optional<long long> Wijzigingstijd(const std::string& naam) {
    // An empty name, or a file for which stat fails, gives nothing rather than 0, so callers
    // choose what a missing time means.
    struct stat st {};
    if (naam.empty() || ::stat(naam.c_str(), &st) != 0) return std::nullopt;
    // The cast makes the multiplication 64-bit. With nanoseconds included, two files changed
    // within the same second can still be told apart: 2 s and 5 ns becomes 2000000005.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// The file name part without its extension (the whole part when it has none).
std::string NaamZonderExtensie(const std::string& pad) {
    const std::string naam = ExtractFileNamePart(pad);
    // Cuts at the last dot only, so "huis.v2.npr" gives "huis.v2".
    const size_t punt = naam.rfind('.');
    return punt == std::string::npos ? naam : naam.substr(0, punt);
}

// Ignores case, so "A.JPG" passes, but a name ending in ".jpeg" does not.
bool EindigtOpJpg(const std::string& naam) {
    if (naam.size() < 4) return false;
    std::string ext = naam.substr(naam.size() - 4);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg";
}

// The JPEG files of the folder whose names begin with prefix, sorted by name; with nieuwerDan only those changed
// later than that time.
std::vector<std::string> ZoekFiguren(const std::string& map, const std::string& prefix,
                                     std::optional<long long> nieuwerDan) {
    std::vector<std::string> namen;
    // An empty folder means the current directory. The paths below are then bare names, which
    // resolve to that same directory; otherwise map must end in its separator, since it is joined
    // to the name as it stands.
    DIR* dir = ::opendir(map.empty() ? "." : map.c_str());
    if (dir == nullptr) return namen;
    while (const dirent* e = ::readdir(dir)) {
        const std::string naam = e->d_name;
        // This is a plain prefix test: with prefix "huis" both "huis_1.jpg" and "huis2_1.jpg" are
        // taken.
        if (naam.compare(0, prefix.size(), prefix) != 0 || !EindigtOpJpg(naam)) continue;
        const std::string pad = map + naam;
        struct stat st {};
        // Leaves out folders and other non-regular entries that happen to have a .jpg name, and
        // files that can no longer be read.
        if (::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (nieuwerDan) {
            const std::optional<long long> t = Wijzigingstijd(pad);
            // A figure with exactly the limit's time does not count as newer.
            if (!t || *t <= *nieuwerDan) continue;
        }
        namen.push_back(naam);
    }
    ::closedir(dir);
    // readdir gives no defined order. The sort is by byte value, so capitals come before lower
    // case, and it fixes the row number each figure gets in the window.
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace

// The list lies next to the model and carries its name: model "huis.npr" gives "huis_figlijst.ini"
// in the same folder.
std::string FiguurLijstBestand(const std::string& modelbestand) {
    return ExtractFolder(modelbestand) + NaamZonderExtensie(modelbestand) + "_figlijst.ini";
}

// The result counts from 1, matching the slots of figuurlijst; 0 means not found. It searches the
// global printform, so while that is null nothing is found and the fill restores no saved choice.
// The comparison is exact, including case.
int FiguurIndexInLijst(const std::string& naam) {
    if (printform == nullptr) return 0;
    const auto& items = printform->FiguurLijst.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == naam) return static_cast<int>(i) + 1;
    return 0;
}

// The handlers are attached last, so the default values set in FormCreate cannot set off any of
// them.
Tprintform::Tprintform() : ui::Form("printform", "printform") {
    PlaatsBesturing();
    FormCreate();
    onShow = [this] { FormShow(); };
    onClose = [this](ui::CloseAction& a) { FormClose(a); };
    btn_vullijst.onClick = [this] { btn_vullijstClick(); };
    cbAlleenNieuw.onClick = [this] { cbAlleenNieuwClick(); };
    cbFignaam.onClick = [this] { cbFignaamClick(); };
    cbFiguren.onClick = [this] { cbFigurenClick(); };
    btnSelctAll.onClick = [this] { btnSelctAllClick(); };
    FiguurLijst.onClick = [this] { FiguurLijstClick(); };
    // A tick set with the mouse or the space bar counts at once, as a click in the list does.
    FiguurLijst.onClickCheck = [this] { FiguurLijstClick(); };
    FiguurLijst.onKeyUp = [this](ui::KeyEvent& k) { FiguurLijstKeyUp(k); };
    Edit1.onChange = [this] { Edit1Change(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

void Tprintform::PlaatsBesturing() {
    setClientSize(1000, 640);
    setPosition(ui::Position::MainFormCenter);
    setWindowState(ui::WindowState::Maximized);

    pnlKeuze.setBounds(0, 0, 190, 640);
    pnlKeuze.setAlign(ui::Align::Left);
    pnlKeuze.setBevel(ui::Bevel::None);
    Label1.setParentControl(&pnlKeuze);
    Label1.setCaption("Selecteer gegevens");
    Label1.setFont(ui::BoldFont());
    Label1.setBounds(8, 10, 170, 16);
    const std::pair<ui::CheckBox*, const char*> secties[] = {
        {&cbScenarios, "Scenarios"},           {&cbBrandruimten, "Brandruimten"}, {&cbGevels, "Gevels"},
        {&cbGevelopeningen, "Gevelopeningen"}, {&cbFiguren, "Figuren (jpg)"},     {&cbToelichting, "Toelichting"}};
    // The boxes start at 34, 58, 82, 106, 130 and 154. The sixth is hidden, which leaves room for
    // the buttons at 170 below the fifth.
    int top = 34;
    for (const auto& [box, tekst] : secties) {
        box->setParentControl(&pnlKeuze);
        box->setCaption(tekst);
        box->setBounds(16, top, 160, 20);
        top += 24;
    }
    cbToelichting.setVisible(false);
    Button1.setParentControl(&pnlKeuze);
    Button1.setCaption("OK");
    Button1.setBounds(16, 170, 75, 25);
    Button1.setDefault(true);
    Button2.setParentControl(&pnlKeuze);
    Button2.setCaption("Cancel");
    Button2.setBounds(99, 170, 75, 25);
    Button2.setCancel(true);
    btn_vullijst.setParentControl(&pnlKeuze);
    btn_vullijst.setCaption("btn_vullijst");
    btn_vullijst.setBounds(16, 204, 75, 25);
    // Though hidden, this button is the single way to refill the list: FormShow and
    // cbAlleenNieuwClick trigger it through click().
    btn_vullijst.setVisible(false);

    // Holds everything that concerns figures, so hiding this one panel hides all of it. The
    // starting bounds add up to the client size: 190 + 810 = 1000 wide, and 116 + 505 high leaves
    // 19 for the status bar.
    panelImage.setBounds(190, 0, 810, 640);
    panelImage.setAlign(ui::Align::Client);
    panelImage.setBevel(ui::Bevel::None);
    pnlOpties.setParentControl(&panelImage);
    pnlOpties.setBounds(0, 0, 810, 116);
    pnlOpties.setAlign(ui::Align::Top);
    pnlOpties.setBevel(ui::Bevel::None);
    Label3.setParentControl(&pnlOpties);
    Label3.setCaption("Figuur selectie");
    Label3.setFont(ui::BoldFont());
    Label3.setBounds(8, 10, 200, 16);
    cbAlleenNieuw.setParentControl(&pnlOpties);
    cbAlleenNieuw.setCaption("Alleen 'nieuwer' dan invoerbestand");
    cbAlleenNieuw.setBounds(8, 32, 260, 20);
    btnSelctAll.setParentControl(&pnlOpties);
    btnSelctAll.setCaption("Selecteer alle figuren");
    btnSelctAll.setBounds(8, 56, 180, 25);
    Label4.setParentControl(&pnlOpties);
    Label4.setCaption("Uitvoer opties");
    Label4.setFont(ui::BoldFont());
    Label4.setBounds(290, 10, 150, 16);
    cbFignaam.setParentControl(&pnlOpties);
    cbFignaam.setCaption("Figuurnamen");
    cbFignaam.setBounds(290, 32, 110, 20);
    comboBovenschrift.setParentControl(&pnlOpties);
    comboBovenschrift.setStyle(ui::ComboStyle::DropDownList);
    comboBovenschrift.setBounds(406, 31, 90, 22);
    Label2.setParentControl(&pnlOpties);
    Label2.setCaption("Figuren per A4");
    Label2.setBounds(290, 60, 110, 16);
    comboFigPP.setParentControl(&pnlOpties);
    comboFigPP.setBounds(406, 57, 90, 22);
    cbFiguurlijnen.setParentControl(&pnlOpties);
    cbFiguurlijnen.setCaption("Lijnen tussen figuren toevoegen");
    cbFiguurlijnen.setBounds(520, 32, 250, 20);
    lblBijschrift.setParentControl(&pnlOpties);
    lblBijschrift.setCaption("Bijschrift");
    lblBijschrift.setBounds(8, 91, 80, 16);
    Edit1.setParentControl(&pnlOpties);
    Edit1.setBounds(92, 88, 710, 22);
    Edit1.setAnchors(ui::akLeft | ui::akTop | ui::akRight);

    selstatusbar.setParentControl(&panelImage);
    selstatusbar.setSimplePanel(true);
    FiguurLijst.setParentControl(&panelImage);
    FiguurLijst.setBounds(0, 116, 280, 505);
    FiguurLijst.setAlign(ui::Align::Left);
    ViewPanel.setParentControl(&panelImage);
    ViewPanel.setBounds(280, 116, 530, 505);
    ViewPanel.setAlign(ui::Align::Client);
    ViewPanel.setBevel(ui::Bevel::Lowered);
    FiguurImage.setParentControl(&ViewPanel);
    FiguurImage.setBounds(2, 2, 526, 501);
    FiguurImage.setStretch(true);
}

void Tprintform::FormCreate() {
    cbScenarios.setChecked(true);
    // Ticked and disabled, so the user cannot leave the scenarios out of the report.
    cbScenarios.setEnabled(false);
    for (ui::CheckBox* b : {&cbBrandruimten, &cbGevels, &cbGevelopeningen, &cbFiguren, &cbFignaam, &cbFiguurlijnen})
        b->setChecked(true);
    comboBovenschrift.setItems({"boven", "onder"});
    comboBovenschrift.setItemIndex(0);
    // The empty first entry is the starting choice, so the user has to pick a number before OK
    // accepts a report with figures in the list.
    comboFigPP.setItems({"", "1", "2", "4", "8", "16", "32"});
    comboFigPP.setItemIndex(0);
    // Tells what the next press of btnSelctAll does, not the present state of the ticks.
    alleselecteren = true;
}

void Tprintform::FormShow() {
    // Clears what an earlier showing left behind; otherwise a previous OK would still count when
    // this one is cancelled.
    okGekozen_ = false;
    rapportbezig = false;
    // Without a model file there is nothing to list; the main window's report command and OK say so.
    if (Form1 != nullptr && !Form1->Edit12.text().empty()) {
        btn_vullijst.click();
    } else {
        FiguurLijst.clear();
        // Slot 0 is a filler that is kept even with an empty list, because row r of the list
        // belongs to figuurlijst[r + 1].
        figuurlijst.assign(1, Tfiglijst{});
        ToonAantalGeselecteerd();
    }
    panelImage.setVisible(cbFiguren.checked());
}

void Tprintform::FormClose(ui::CloseAction& /*action*/) {
    // OK sets rapportbezig before the window closes, so it must survive here; closing in another
    // way withdraws the report.
    if (!okGekozen_) rapportbezig = false;
}

// Rebuilds figuurlijst from the folder and then puts the saved choice back, so captions typed
// since the last OK are replaced.
void Tprintform::btn_vullijstClick() {
    const std::string model = Form1 != nullptr ? Form1->Edit12.text() : std::string();
    if (model.empty()) {
        ui::ShowMessage(kZonderBestand);
        return;
    }
    const std::optional<long long> modeltijd = Wijzigingstijd(model);
    std::optional<long long> grens;
    // When the model's time cannot be read the limit becomes 0, and figures changed after the
    // start of 1970 pass. Without the tick, grens stays empty and no time test is done.
    if (cbAlleenNieuw.checked()) grens = modeltijd.value_or(0);
    const std::vector<std::string> namen = ZoekFiguren(ExtractFolder(model), NaamZonderExtensie(model), grens);

    FiguurLijst.beginUpdate();
    // The list must be filled before the saved choice is read, since FiguurIndexInLijst looks the
    // names up in it.
    FiguurLijst.setItems(namen);
    FiguurLijst.endUpdate();
    figuurlijst.assign(namen.size() + 1, Tfiglijst{});
    for (size_t i = 0; i < namen.size(); ++i) {
        figuurlijst[i + 1].bestand = namen[i];
        // The file name serves as caption until a saved or typed one replaces it.
        figuurlijst[i + 1].bijschrift = namen[i];
    }

    // The remembered choice: groups of four lines "#" + file, caption, "ja", empty.
    const std::optional<std::vector<std::string>> regels = os::ReadTextLines(FiguurLijstBestand(model));
    if (regels) {
        // Reading past the end gives an empty line, so a last group that was cut short still
        // loads.
        const auto regel = [&regels](size_t i) { return i < regels->size() ? (*regels)[i] : std::string(); };
        for (size_t g = 0; g < regels->size(); g += 4) {
            const std::string eerste = regel(g);
            // Drops the leading "#": "#a.jpg" becomes "a.jpg". The test for empty is needed
            // because substr(1) on an empty string throws.
            const std::string naam = eerste.empty() ? std::string() : eerste.substr(1, 999);
            const int k = FiguurIndexInLijst(naam);
            // Skips figures that are gone from the folder or were left out by the time filter.
            if (k < 1) continue;
            Tfiglijst& f = figuurlijst[static_cast<size_t>(k)];
            f.bestand = naam;
            f.bijschrift = regel(g + 1);
            f.select = regel(g + 2);
            // k counts from 1, the rows of the list from 0.
            if (f.select == "ja") FiguurLijst.setChecked(k - 1, true);
        }
    }
    ToonAantalGeselecteerd();
}

void Tprintform::cbAlleenNieuwClick() {
    btn_vullijst.click();
}

void Tprintform::cbFignaamClick() {
    comboBovenschrift.setVisible(cbFignaam.checked());
}

void Tprintform::cbFigurenClick() {
    panelImage.setVisible(cbFiguren.checked());
}

// Sets both the tick and the stored select: the status bar counts the ticks, while OK reads
// select.
void Tprintform::btnSelctAllClick() {
    for (int i = 0; i < FiguurLijst.count(); ++i) {
        FiguurLijst.setChecked(i, alleselecteren);
        if (static_cast<size_t>(i) + 1 < figuurlijst.size())
            figuurlijst[static_cast<size_t>(i) + 1].select = alleselecteren ? "ja" : "nee";
    }
    btnSelctAll.setCaption(alleselecteren ? "Selecteer niets" : "Selecteer alles");
    alleselecteren = !alleselecteren;
    ToonAantalGeselecteerd();
}

void Tprintform::FiguurLijstClick() {
    const int i = FiguurLijst.itemIndex();
    if (i >= 0 && static_cast<size_t>(i) + 1 < figuurlijst.size()) {
        // Should this set off Edit1Change, it stores the same caption in the same slot.
        Edit1.setText(figuurlijst[static_cast<size_t>(i) + 1].bijschrift);
        const std::string bestand =
            ExtractFolder(Form1 != nullptr ? Form1->Edit12.text() : std::string()) + FiguurLijst.item(i);
        // The two width tests also guard the divisions below.
        if (FileExistsAny(bestand) && FiguurImage.loadFromFile(bestand) && FiguurImage.pictureWidth() > 0 &&
            ViewPanel.width() > 0) {
            // The picture keeps its proportions inside the panel, 4 pixels smaller than the side it fills.
            const double ri = static_cast<double>(FiguurImage.pictureHeight()) / FiguurImage.pictureWidth();
            const double rp = static_cast<double>(ViewPanel.height()) / ViewPanel.width();
            int w, h;
            // In a panel of 530 by 505, an 800 by 600 picture has ri 0.75 against rp 0.95 and
            // fills the width: 526 by 393. A 600 by 800 picture has ri 1.33 and fills the height:
            // 374 by 501.
            if (rp > ri) {
                w = ViewPanel.width() - 4;
                h = static_cast<int>(ViewPanel.width() * ri) - 4;
            } else {
                h = ViewPanel.height() - 4;
                w = static_cast<int>(ViewPanel.height() / ri) - 4;
            }
            // Very flat or narrow pictures could come out at zero or below after the 4 pixels are
            // taken off.
            FiguurImage.setBounds(2, 2, std::max(w, 1), std::max(h, 1));
        }
    }
    // Copies the ticks of all rows, so the stored choice does not depend on which row is selected.
    for (int k = 0; k < FiguurLijst.count(); ++k)
        if (static_cast<size_t>(k) + 1 < figuurlijst.size())
            figuurlijst[static_cast<size_t>(k) + 1].select = FiguurLijst.checked(k) ? "ja" : "nee";
    ToonAantalGeselecteerd();
}

void Tprintform::FiguurLijstKeyUp(ui::KeyEvent& /*key*/) {
    ToonAantalGeselecteerd();
}

// Keeps the caption in memory only; OK writes it to the file. With no row selected the text goes
// nowhere.
void Tprintform::Edit1Change() {
    const int i = FiguurLijst.itemIndex();
    if (i >= 0 && static_cast<size_t>(i) + 1 < figuurlijst.size())
        figuurlijst[static_cast<size_t>(i) + 1].bijschrift = Edit1.text();
}

// Accepts the exact text only, so "" and "02" are refused; aantal is left untouched then.
bool Tprintform::GeldigAantalPerPagina(const std::string& tekst, int& aantal) {
    for (int n : {1, 2, 4, 8, 16, 32}) {
        if (tekst == std::to_string(n)) {
            aantal = n;
            return true;
        }
    }
    return false;
}

void Tprintform::Button1Click() {
    const std::string model = Form1 != nullptr ? Form1->Edit12.text() : std::string();
    if (model.empty()) {
        ui::ShowMessage(kZonderBestand);
        return;
    }
    // Without figures in the list there is no figure page to lay out.
    int aantal = 0;
    if (cbFiguren.checked() && FiguurLijst.count() > 0 && !GeldigAantalPerPagina(comboFigPP.text(), aantal)) {
        ui::ShowMessage(kKiesAantal);
        return;
    }
    // The values go by position, and Toelichting comes before Figuren here, the reverse of their
    // order in the window.
    rapportonderdelen = {cbScenarios.checked(),      cbBrandruimten.checked(), cbGevels.checked(),
                         cbGevelopeningen.checked(), cbToelichting.checked(),  cbFiguren.checked()};
    std::vector<std::string> regels;
    for (int i = 1; i <= FiguurLijst.count() && static_cast<size_t>(i) < figuurlijst.size(); ++i) {
        const Tfiglijst& f = figuurlijst[static_cast<size_t>(i)];
        // Only ticked figures are saved, so the caption of an unticked one is its file name again
        // after the next fill.
        if (f.select != "ja") continue;
        // The closing empty line keeps each group at four lines, the step with which
        // btn_vullijstClick reads them back.
        regels.insert(regels.end(), {"#" + f.bestand, f.bijschrift, f.select, ""});
    }
    const std::string lijst = FiguurLijstBestand(model);
    // On failure the window stays open and okGekozen_ stays false, so the user can try again or
    // cancel.
    if (!os::WriteTextLines(lijst, regels)) {
        rapportbezig = false;
        ui::ShowMessage("Opslaan van de figurenlijst " + lijst + " is mislukt");
        return;
    }
    // Both flags must be set before the window closes, because FormClose looks at okGekozen_.
    okGekozen_ = true;
    rapportbezig = true;
    if (isModal()) {
        setModalResult(ui::mrOk);
    } else {
        close();
    }
}

void Tprintform::Button2Click() {
    rapportbezig = false;
    close();
}

void Tprintform::ToonAantalGeselecteerd() {
    int n = 0;
    for (int i = 0; i < FiguurLijst.count(); ++i)
        n += FiguurLijst.checked(i) ? 1 : 0;
    selstatusbar.setSimpleText(std::to_string(n) + " figuren geselecteerd");
}

} // namespace qv
