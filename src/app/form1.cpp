// The main window: creation of the model state and the scenario grid, its first and later activations, the save
// question and closing, the function keys, the hidden steel switch, reading a model file and the scenario look-up
// by grid row.
#include "forms/form1.h"

#include <algorithm>
#include <array>

#include "app/createforms.h"
#include "app/linkedparts.h"
#include "forms/inputfrm.h"
#include "forms/schaalfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/kolommen.h"
#include "model/normversie.h"
#include "model/nprreader.h"
#include "model/nprwriter.h"
#include "model/reekstabellen.h"
#include "model/resultatenvlag.h"
#include "model/settings.h"
#include "model/staal.h"
#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"

namespace qv {

namespace {
// Scenario grid column widths, columns 0..16.
constexpr std::array<int, 17> kScenarioColWidths = {120, 158, 78, 99, 48, 47, 47, 32, 143,
                                                    51,  339, 45, 38, 37, 37, 45, 250};
constexpr int kScenarioCols = static_cast<int>(kScenarioColWidths.size());
static_assert(kScenarioCols == TForm1::ScenarioKolommen);
} // namespace

TForm1::TForm1() : ui::Form("Form1", "NEN6068") {
    setKeyPreview(true);
    PlaatsBesturing();
    // Its activation maximises the window; being so before the first showing, it covers the screen from the start,
    // also where no window manager resizes it.
    setWindowState(ui::WindowState::Maximized);
    StringGrid0.setColCount(kScenarioCols);
    StringGrid0.setRowCount(30);
    StringGrid0.setFixedCols(0);
    StringGrid0.setFixedRows(1);
    StringGrid0.setDefaultRowHeight(20);
    StringGrid0.setOptions(ui::goEditing | ui::goRangeSelect | ui::goColSizing);
    for (int c = 0; c < kScenarioCols; ++c) {
        StringGrid0.setColWidth(c, kScenarioColWidths[c]);
    }
    Edit12.setReadOnly(true);
    edTime.setReadOnly(true);
    ListBox2.setVisible(false);
    Label2.setCaption("Resultaten zijn niet up-to-date");
    Button2.setVisible(false);
    Edit2.setVisible(false);
    Edit0.setVisible(false);
    Gauge1.setMinValue(0);
    Gauge1.setMaxValue(100);
    Button6.setCaption("Stop");
    Button6.setVisible(false);
    BatchGauge.setMinValue(0);
    BatchGauge.setMaxValue(100);
    BatchGauge.setVisible(false);
    edBatchVoortgang.setReadOnly(true);
    edBatchVoortgang.setVisible(false);
    btBatchStartRun.setVisible(false);
    BatchTimer.setInterval(1000);
    BatchTimer.setEnabled(false);
    VariantTimer.setInterval(100);
    VariantTimer.setEnabled(false);
    Button7.setVisible(false);
    res2file.setCaption("res_batch2csvtabel");
    res2file.setVisible(false);
    res_batch2csvregels.setCaption("res_batch2csvregels");
    res_batch2csvregels.setVisible(false);
    CheckBox2.setCaption("berekenstaal");
    CheckBox2.setVisible(false);
    CheckBox2.onClick = [this] { CheckBox2Click(); };
    vlamdoorsnijding1.setVisible(false);
    miSchalen.onClick = [this] { miSchalenClick(); };
    asksave.setVisible(false);
    asksave.onClick = [this] { asksaveClick(); };
    statusedit.setReadOnly(true);
    SaveDialog1.title = "Bestand opslaan";
    SaveDialog1.filter = "case files (*.npr)|*.npr";
    SaveDialog1.defaultExt = "npr";
    SaveDialog1.overwritePrompt = true;
    OpenDialog1.title = "Bestand openen";
    OpenDialog1.filter = "case files (*.npr)|*.npr";
    MaakMenu();
    onActivate = [this] { FormActivate(); };
    // A command of another window comes after the cell being typed here: that edit is an undo step of its own.
    onDeactivate = [] { BewaarCelbewerking(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    onKeyUp = [this](ui::KeyEvent& key) { FormKeyUp(key); };
    KoppelScenarioGrid();
    FormCreate();
}

void TForm1::PlaatsBesturing() {
    constexpr int breed = 1528;
    setClientSize(breed, 874);
    setPosition(ui::Position::MainFormCenter);

    pnlProject.setBounds(0, 0, breed, 124);
    pnlProject.setAlign(ui::Align::Top);
    pnlProject.setBevel(ui::Bevel::None);
    pnlScenarios.setBounds(0, 124, breed, 28);
    pnlScenarios.setAlign(ui::Align::Top);
    pnlScenarios.setBevel(ui::Bevel::None);
    statusedit.setBounds(0, 874 - 22, breed, 22);
    statusedit.setAlign(ui::Align::Bottom);
    StringGrid0.setAlign(ui::Align::Client);
    ui::Font rasterFont;
    rasterFont.size = 7;
    StringGrid0.setFont(rasterFont);

    // Project fields, each with its label on its left.
    struct Veld {
        ui::Label& label;
        const char* tekst;
        ui::Edit& edit;
        int breedte;
        int maxLengte;
    };
    const Veld velden[] = {{lblProjectnummer, "Project nummer", Edit14, 320, 115},
                           {lblProject, "Project", Edit13, 320, 115},
                           {lblVariant, "Variant", Edit15, 320, 85},
                           {lblBestand, "Bestand", Edit12, 660, 115}};
    int top = 8;
    for (const Veld& v : velden) {
        v.label.setParentControl(&pnlProject);
        v.label.setCaption(v.tekst);
        v.label.setBounds(8, top + 3, 100, 16);
        v.edit.setParentControl(&pnlProject);
        v.edit.setBounds(116, top, v.breedte, 22);
        v.edit.setMaxLength(v.maxLengte);
        top += 28;
    }
    lblMemo.setParentControl(&pnlProject);
    lblMemo.setCaption("Memo");
    lblMemo.setBounds(448, 11, 40, 16);
    Projectmemo.setParentControl(&pnlProject);
    Label2.setParentControl(&pnlProject);
    Label2.setBounds(792, 95, 260, 16);
    Label2.setFont(ui::BoldFont(ui::clRed));

    // Progress and the Stop button stay at the right edge, as far as the memo leaves room (PlaatsVoortgang).
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Button6), static_cast<ui::Control*>(&Gauge1), static_cast<ui::Control*>(&edTime),
          static_cast<ui::Control*>(&BatchGauge), static_cast<ui::Control*>(&edBatchVoortgang)}) {
        c->setParentControl(&pnlProject);
    }
    Button6.setFont(ui::BoldFont(ui::clRed));
    PlaatsVoortgang();
    onResize = [this] { PlaatsVoortgang(); };

    lblRekenscenarios.setParentControl(&pnlScenarios);
    lblRekenscenarios.setCaption("Rekenscenario's");
    lblRekenscenarios.setBounds(8, 6, 120, 16);
    lblRekenscenarios.setFont(ui::BoldFont());
}

void TForm1::PlaatsVoortgang() {
    constexpr int memoLinks = 492, memoBreed = 284, memoMinBreed = 120, memoHoog = 78;
    constexpr int knopBreed = 80, meterBreed = 240, meterMinBreed = 100, tussen = 8;
    const int breed = width();
    // Wide enough: the group at the right edge; narrower: the memo gives way first, then the gauge.
    int links = breed - (knopBreed + tussen + meterBreed + tussen);
    const int memo = std::clamp(links - tussen - memoLinks, memoMinBreed, memoBreed);
    Projectmemo.setBounds(memoLinks, 8, memo, memoHoog);
    links = std::max(links, memoLinks + memo + tussen);
    const int meterLinks = links + knopBreed + tussen;
    const int meter = std::clamp(breed - tussen - meterLinks, meterMinBreed, meterBreed);
    Button6.setBounds(links, 6, knopBreed, 26);
    Gauge1.setBounds(meterLinks, 10, meter, 20);
    edTime.setBounds(meterLinks, 36, meter, 22);
    BatchGauge.setBounds(links, 38, knopBreed, 18);
    edBatchVoortgang.setBounds(links, 64, meterLinks + meter - links, 22);
}

void StartMainWindow(std::vector<std::string> parameters) {
    if (Form1 == nullptr) return;
    Form1->parameters = std::move(parameters);
    ui::Application::Queue([] {
        if (Form1 != nullptr) Form1->show();
    });
}

void TForm1::FormCreate() {
    InitDeclaratie();
    InitBatchVariants();
    statusedit.setText(gebruikersmap);
    MRUFiles1.LoadFromFile(MruBestand());
    staalrijmodus = false;
    staalvariant = false;
    invoergewijzigd = true;
    invoerbestand.clear();
    InitGridColumnHeaders();
    herstelpositienodig = true;
    bestandgewijzigd = false;
    ui::Application::SetTitle("Quorvane");
    setCaption("NEN 6068  Quorvane " + programmaversie);
    LeesRecenteRegels();
    for (int c = 0; c < kScenarioCols; ++c) {
        StringGrid0.setCell(c, 0, c == 8 ? std::string(kopNENversie) : kolomkoppen[3][c]);
    }
    undonieuwste = 1;
    undooudste = 1;
    undopositie = 1;
    gevels.assign(1, Tgevel{});
    brandruimtes.assign(1, Tbrandruimte{});
    scenarios.assign(1, Tbrandscenario{});
    openingen.assign(1, TOpening{});
    halveafstand1.setVisible(false);
    uitlijnenerfgrens1.setVisible(false);
    if (linkedParts.checkNewVersion != nullptr) linkedParts.checkNewVersion();
}

void TForm1::LeesRecenteRegels() {
    constexpr std::size_t kRegels = 13;
    ListBox2.clear();
    const std::string naam = gebruikersmap + "/" + kInstellingenNaam;
    // A file saved in UTF-16 has no lines to give here; its reader says so.
    if (os::IsUtf16File(naam)) return;
    const auto regels = os::ReadTextLines(naam);
    if (!regels) return;
    ListBox2.beginUpdate();
    for (std::size_t i = 0; i < regels->size() && i < kRegels; ++i)
        ListBox2.add((*regels)[i]);
    ListBox2.endUpdate();
}

void TForm1::FormActivate() {
    setWindowState(ui::WindowState::Maximized);
    if (snelbuttonform != nullptr) {
        snelbuttonform->hide();
    }
    busylabel.setVisible(false);
    stapbron.clear();
    if (opgestart) {
        AutoBackup();
        return;
    }
    // A path with blanks that the shell split into several parameters is joined again.
    std::string naam;
    for (const std::string& p : parameters) {
        naam += " " + p;
    }
    naam = Trim(naam);
    // The results start up to date, before the file of the command line is read: its own flag then decides.
    ZetResultatenVerouderd(false);
    if (!parameters.empty()) {
        Newcase1Click();
        if (FileExistsAny(naam)) {
            read_inputfile(naam, false);
        } else {
            ui::ShowMessage("Bestand niet gevonden" + naam + "---" + "; open het bestand vanuit Quorvane ");
        }
    }
    laatsteautosave = ui::Clock::now();
    laatstegrid = "stringgrid0";
    BewaarInvoerStap(false);
    ReadSettings();
    if (parameters.empty()) {
        Newcase1Click();
        invoergewijzigd = true;
        const std::string demo = gebruikersmap + "/demoV7.npr";
        if (FileExistsAny(demo)) {
            read_inputfile(demo, false);
        } else {
            invoergewijzigd = false;
        }
    }
    opgestart = true;
    if (visualform != nullptr) {
        SelectNormVersion(visualform->rekencombo.text(), visualform->cb_semidicht.checked());
    }
    SetNormConstants(rekenopties.versie);
    AutoBackup();
}

void TForm1::asksaveClick() {
    if (!bestandgewijzigd) {
        afsluitenok = true;
        return;
    }
    switch (ui::MessageDlg("Huidige case opslaan ?", ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        // Only a completed save lets the model go; a cancelled or failed one keeps it.
        Saveas1Click();
        afsluitenok = !bestandgewijzigd;
        break;
    case ui::mrNo:
        bestandgewijzigd = false;
        afsluitenok = true;
        break;
    default:
        afsluitenok = false;
        break;
    }
}

void TForm1::FormClose(ui::CloseAction& action) {
    if (batchloopt) {
        action = ui::CloseAction::None;
        return;
    }
    asksaveClick();
    if (!afsluitenok) {
        action = ui::CloseAction::None;
        return;
    }
    // The calculation thread works on the model tables: it is stopped and waited for before they go.
    if (rekenthreadactief) {
        Button6.click();
        ui::Application::ProcessUntil([] { return !rekenthreadactief; });
    }
    WriteSettings();
    // A list that cannot be written is not worth keeping the program open for.
    MRUFiles1.SaveToFile(MruBestand());
}

void TForm1::FormKeyUp(ui::KeyEvent& key) {
    if (key.shift != 0) {
        return; // Ctrl+F9 is the shortcut of "Bereken alle scenario's"
    }
    // While a run is checked or calculated the editing windows stay closed: they would convert the model that the
    // checks (which let the window handle its messages) or the thread are reading.
    if (rekenbezig_ && (key.key == ui::vk::F6 || key.key == ui::vk::F7)) return;
    switch (key.key) {
    case ui::vk::F1:
        OpenHelpPdf();
        break;
    case ui::vk::F6:
        Input.click();
        break;
    case ui::vk::F7:
        Button5.click();
        break;
    case ui::vk::F9:
        rekenpunt1.click();
        break;
    default:
        break;
    }
}

void TForm1::CheckBox2Click() {
    staalvariant = !staalvariant;
    if (staalvariant) {
        ui::ShowMessage("Diepte berekening in calc_driehoek aangepast!!!! PAS OP");
    }
}

void TForm1::miSchalenClick() {
    if (schaalform != nullptr) {
        schaalform->showModal();
    }
}

bool TForm1::read_inputfile(const std::string& fileName, bool insert) {
    return ::qv::read_inputfile(fileName, insert);
}

} // namespace qv
