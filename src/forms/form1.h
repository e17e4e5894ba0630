// The main window: the scenario grid, the project fields, the file name and progress fields, the run buttons and
// the hidden controls of the batch, series and steel commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/mru.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/timer.h"

namespace qv {

struct Tmodel;

class TForm1 : public ui::Form {
public:
    TForm1();

    // Columns of the scenario grid at start-up; a model file with more scenario columns widens it.
    static constexpr int ScenarioKolommen = 17;

    // Layout: the project fields on a top panel, the caption strip of the scenarios, the grid filling the rest.
    ui::Panel pnlProject{this, "pnlProject"};
    ui::Panel pnlScenarios{this, "pnlScenarios"};
    ui::Label lblProjectnummer{this, "lblProjectnummer"};
    ui::Label lblProject{this, "lblProject"};
    ui::Label lblVariant{this, "lblVariant"};
    ui::Label lblBestand{this, "lblBestand"};
    ui::Label lblMemo{this, "lblMemo"};
    ui::Label lblRekenscenarios{this, "lblRekenscenarios"};
    // Scenario grid: 17 columns 0..16, row 0 the heads, data rows 1..RowCount - 1.
    ui::StringGrid StringGrid0{this, "StringGrid0"};
    // The project fields are made in the order Tab walks through them: as they stand on screen, then the memo.
    ui::Edit Edit14{this, "Edit14"}; // "Project nummer"
    ui::Edit Edit13{this, "Edit13"}; // "Project"
    ui::Edit Edit15{this, "Edit15"}; // "Variant"
    // "Bestand": full name of the current model file; the calculation shows its counter line here.
    ui::Edit Edit12{this, "Edit12"};
    ui::Memo Projectmemo{this, "Projectmemo"};
    // Hidden list of recently used model files, newest first: it starts with the first lines of the settings file, and
    // each model file read or written goes to its top. Only the recent-line handlers N51Click ... N181Click read it.
    ui::ListBox ListBox2{this, "ListBox2"};
    ui::Label Label2{this, "Label2"};      // "Resultaten zijn niet up-to-date"
    ui::Edit Edit2{this, "Edit2"};         // hidden: check text of the model file read last; the steel loop's first bar
    ui::Gauge Gauge1{this, "Gauge1"};      // progress 0..100
    ui::Edit edTime{this, "edTime"};       // elapsed time of a run
    ui::Edit Edit0{this, "Edit0"};         // hidden: series position
    ui::Button Button2{this, "Button2"};   // start of a run
    ui::Button Button6{this, "Button6"};   // "Stop"
    ui::Button Button7{this, "Button7"};   // hidden: built-in series
    ui::Button res2file{this, "res2file"}; // hidden: "res_batch2csvtabel"
    ui::Button res_batch2csvregels{this, "res_batch2csvregels"}; // hidden: "res_batch2csvregels"
    ui::CheckBox CheckBox2{this, "CheckBox2"};                   // hidden: "berekenstaal"
    ui::MenuItem Newcase1{this, "Newcase1", "Nieuw"};
    ui::MenuItem miSchalen{this, "miSchalen", "Herschalen model"};
    ui::MenuItem vlamdoorsnijding1{this, "vlamdoorsnijding1", "vlamdoorsnijding"};

    ui::OpenDialog OpenDialog1;
    ui::SaveDialog SaveDialog1;

    // Places the controls (the window's designed layout).
    void PlaatsBesturing();
    // Keeps the Stop button, the gauge and the time field right of the memo in a narrow window (memo narrower,
    // gauge shorter) and at the right edge in a wide one.
    void PlaatsVoortgang();
    // Puts the model state in its start-up state and prepares the scenario grid.
    void FormCreate();
    // Fills ListBox2 with the first 13 lines of the settings file (fewer when it has fewer; none when it cannot be
    // read).
    void LeesRecenteRegels();
    // "berekenstaal": inverts staalvariant and warns when it is switched on.
    void CheckBox2Click();
    // "Herschalen model": shows the rescale dialog modally.
    void miSchalenClick();
    // Reads a model file into the fields and grids; with insert its rows are appended under invoegprefix.
    bool read_inputfile(const std::string& fileName, bool insert);

    // ---- Scenario grid: keys, mouse, selection, drawing, the position chooser and the project fields ----
    // Chooser of the observation position, beside "Rekenscenario's"; a choice fills column 3 of the selected rows.
    ui::ComboBox ComboBox4{this, "ComboBox4"};
    // Places the chooser and connects the handlers of the scenario grid, the chooser and the project fields.
    void KoppelScenarioGrid();
    void StringGrid0KeyDown(ui::KeyEvent& e);
    void StringGrid0KeyPress(ui::KeyPressEvent& e);
    void StringGrid0MouseDown(const ui::MouseEvent& e);
    void StringGrid0MouseMove(const ui::MouseEvent& e);
    void StringGrid0MouseUp(const ui::MouseEvent& e);
    void StringGrid0DblClick();
    void StringGrid0SelectCell(int col, int row, bool& canSelect);
    void StringGrid0SetEditText(int col, int row, const std::string& value);
    void StringGrid0Enter();
    void StringGrid0Exit();
    void StringGrid0DrawCell(int col, int row, ui::CellState state, ui::CellStyle& style);
    void ComboBox4Change();
    void Edit13Change();
    void Edit14Change();
    void Edit15Change();
    // Mouse drag over the grid: the cell where the left button went down (column -1: no drag) and the cell under
    // the mouse; slepen2: a double click asked for the cell editor, which the mouse-up opens.
    int sleepAnkerKolom = -1;
    int sleepAnkerRij = -1;
    int sleepEindKolom = -1;
    int sleepEindRij = -1;
    bool slepen2 = false;

    // ---- Program life cycle and the menu bar ----
    // Status line at the bottom: the user data folder.
    ui::Edit statusedit{this, "statusedit"};
    // Hidden button of the save question.
    ui::Button asksave{this, "asksave"};
    // Hidden button "show geometrie": the 3D view (F7, "3D-view  [F7]").
    ui::Button Button5{this, "Button5"};
    void Button5Click();
    // "NPR invoer": the block input, modally, then the 3D window.
    void NPRinvoer1Click();
    // Menu "Bestand".
    ui::MenuItem Bestand1{this, "Bestand1", "Bestand"};
    ui::MenuItem Open1{this, "Open1", "Open"};
    ui::MenuItem openrecent{this, "openrecent", "Open recent"};
    ui::MenuItem bestanden1{this, "bestanden1", "bestanden"};
    ui::MenuItem Invoegen1{this, "Invoegen1", "Invoegen"};
    ui::MenuItem save{this, "save", "Opslaan"};
    ui::MenuItem Saveas1{this, "Saveas1", "Opslaan als"};
    ui::MenuItem saveas2020{this, "saveas2020", "Opslaan als (2020 formaat)"};
    ui::MenuItem importIFC{this, "importIFC", "import IFC"};
    ui::MenuItem Print1{this, "Print1", "Print"};
    ui::MenuItem pfile_1{this, "pfile_1", "pdf"};
    ui::MenuItem E_xit{this, "E_xit", "Afsluiten"};
    // Menu "Scherm".
    ui::MenuItem Scherm1{this, "Scherm1", "Scherm"};
    ui::MenuItem Input{this, "Input", "Ascii invoer  [F6]"};
    ui::MenuItem Geometry1{this, "Geometry1", "3D-view  [F7]"};
    ui::MenuItem NPRinvoer1{this, "NPRinvoer1", "NPR invoer"};
    ui::MenuItem IFCform1{this, "IFCform1", "IFC form"};
    // "import IFC": reads an IFC file, turns its walls into facade rows and shows the IFC control window.
    void importIFCClick();
    // "IFC form": shows the IFC form with the tables of the file read last.
    void IFCform1Click();
    // The open dialog of IFC files.
    ui::OpenDialog IFCdialog;
    ui::MenuItem herhaal{this, "herhaal", "Herhaal bewerking 3D  (F4)"};
    ui::MenuItem Scenarios1{this, "Scenarios1", "Reken scenario's  [F5]"};
    ui::MenuItem miVariantform{this, "miVariantform", "Variantformulier"};
    // Menu "Rekenen": its enabled state tells whether a run may start.
    ui::MenuItem Run1{this, "Run1", "Rekenen"};
    ui::MenuItem rekenpunt1{this, "rekenpunt1", "Bereken geselecteerde scenario's  F9"};
    ui::MenuItem Berekenallescenarios1{this, "Berekenallescenarios1", "Bereken alle scenario's"};
    ui::MenuItem menubatch{this, "menubatch", "Bereken batch bestanden"};
    // Menu "Extra".
    ui::MenuItem Extra1{this, "Extra1", "Extra"};
    // Hidden menus of the steel research and the spreadsheet link.
    ui::MenuItem Staalopwarming1{this, "Staalopwarming1", "Staalopwarming"};
    ui::MenuItem staalinit{this, "staalinit", "Init"};
    ui::MenuItem staalstart{this, "staalstart", "Start"};
    ui::MenuItem Excel2{this, "Excel2", "Excel"};
    ui::MenuItem Start1{this, "Start1", "Start"};
    ui::MenuItem Read_vals1{this, "Read_vals1", "Read_vals"};
    ui::MenuItem Gos1{this, "Gos1", "Gos"};
    ui::MenuItem Close1{this, "Close1", "Close"};
    // Menu "Help".
    ui::MenuItem Help1{this, "Help1", "Help"};
    ui::MenuItem helpfile{this, "helpfile", "helpbestand (pdf)"};
    ui::MenuItem YT{this, "YT", "Quorvane instructie video's"};

    // Program parameters (the command line without the program name), read at the first activation.
    std::vector<std::string> parameters;
    // The first activation's start-up work is done.
    bool opgestart = false;
    // Result of the save question: false when the user cancelled it or the save failed.
    bool afsluitenok = true;

    // Builds the menu bar with its shortcuts.
    void MaakMenu();
    // First activation: the model of the command line or the demo model; every activation: window maximised.
    void FormActivate();
    // Refuses during a batch run or when the save question is cancelled; stops a running calculation first.
    void FormClose(ui::CloseAction& action);
    // F1 help, F6 input screen, F7 3D view, F9 run of the selected rows.
    void FormKeyUp(ui::KeyEvent& key);
    // The save question before the model is dropped; sets afsluitenok.
    void asksaveClick();
    // "Opslaan als": writes the model under a chosen name; bestandgewijzigd stays set when cancelled or failed.
    void Saveas1Click();
    // "Afsluiten".
    void E_xitClick();
    // "helpbestand (pdf)".
    void helpfileClick();
    // The instruction videos' web page.
    void YTClick();

    // ---- File commands: new, open, insert, save, the automatic backups and the recent files ----
    // Recent files: the items after "bestanden" in "Open recent", at most 30, kept in the user data folder.
    TMRUFiles MRUFiles1;
    // "Nieuw".
    void Newcase1Click();
    // "Nieuw" proper: false when the save question was cancelled or its save did not succeed (nothing changed).
    bool NieuwModel();
    // "Open": replaces the model by a chosen file.
    void Open1Click();
    // Opens the file in place of the model; a file that cannot be read leaves the model that was open as it was and
    // stays out of the recent files. True when the file was loaded.
    bool OpenBestand(const std::string& naam);
    // "Invoegen": appends a file's objects under a name prefix; the merged model has no file name.
    void Invoegen1Click();
    // "Opslaan": writes the current file again, or asks for a name when the model has none.
    void saveClick();
    // "Opslaan als (2020 formaat)".
    void saveas2020Click();
    // "Opslaan als" in either form; true when the file was written and became the current one.
    bool OpslaanAls(bool format2020);
    // A chosen recent file: the save question, then the file replaces the model.
    void MRUFiles1Click(const std::string& fileName);
    // The recent-line handlers, lines 0 to 13 of ListBox2 in this order; no menu item or control calls them.
    void N51Click();
    void N61Click();
    void N71Click();
    void N81Click();
    void N91Click();
    void N101Click();
    void N111Click();
    void N121Click();
    void N131Click();
    void N141Click();
    void N151Click();
    void N161Click();
    void N171Click();
    void N181Click();
    // Line k of ListBox2 in place of the model: the save question ("Annuleren", or a save that did not succeed, ends
    // it), "Nieuw", then the file of line k is read. A missing or empty line leaves the new, empty model; a file that
    // cannot be read gives the reader's message and the model that was open comes back. Line 7 also sets the start
    // folder of both file dialogs to its file's folder.
    void OpenRecenteRegel(int k);
    // The save question of a file command; true when the command may go on (No, or Yes and a completed save).
    bool VraagOpslaan(const std::string& vraag);
    // Writes a backup copy when one is due: backups on, 15 minutes since the last one, unsaved changes and the model
    // changed since the last copy. Leaves bestandgewijzigd as it is. Called at every activation and after a 3D update.
    void AutoBackup();
    // The name of the next backup copy: the model file's name with "_" + number before ".npr"; a model without a
    // name is backed up in the user data folder.
    std::string BackupNaam(int nummer) const;
    // The recent-files list's file.
    static std::string MruBestand();
    bool backupbezig_ = false;
    bool backupgemaakt_ = false;           // a backup copy of this session exists
    std::uint64_t backupvingerafdruk_ = 0; // the model as the last backup copy held it

    // ---- Calculation runs: start, checks, stop and completion of a run of the scenario calculation thread ----
    ui::Button check{this, "check"};       // hidden: scenario check of the selected rows
    ui::Button checknum{this, "checknum"}; // hidden: number check of the scenario grid
    bool allesberekenen = false;           // the run covers every row; when it completes it marks results up to date
    bool startserieloopt = false;          // a repeated series run is going
    ui::GridRect rekenselectie{};          // grid selection when the run started, restored at its end
    int rekentoprij = 1;                   // grid top row when the run started
    // F9 and "Bereken geselecteerde scenario's  F9": checks, then runs the selected rows.
    void rekenpunt1Click();
    // Ctrl+F9 and "Bereken alle scenario's": checks, then runs every row.
    void Berekenallescenarios1Click();
    // The start proper: converts the grids, runs the checks and starts the thread unless an error stops it.
    void Button2Click();
    // Checks position, edition, compartment and opening of the scenarios of the selected rows.
    void checkClick();
    // Checks that the offsets and the angle of every scenario row are numbers.
    void checknumClick();
    // The same for the scenario rows van to tot only: a row's own cells are used by that row alone.
    void checknumClick(int van, int tot);
    // "Stop": asks the thread to end; the window comes back in CalcFinished.
    void Button6Click();
    // End of the thread's run, on the user-interface thread: the window comes back, the elapsed time, the errors.
    void CalcFinished();
    // True from the start of the checks of a run until the window is given back.
    bool RekenenBezig() const { return rekenbezig_; }
    // Asks a running calculation to stop and serves the user-interface queue until CalcFinished has run.
    void StopRekenenEnWacht();
    // The start of a run's time: the time of day for the thread's display and the monotonic clock for CalcFinished.
    void MarkeerRekenstart();
    // Start of F9 and Ctrl+F9: clears the flags and lists and checks the numbers; false when no run may start. A
    // refusal clears the results of the run's rows van to tot.
    bool GetallenGoedVoorRekenen(int van, int tot);
    // Closes the editing windows and the menus for a run and remembers the grid's selection and top row.
    void SluitEditorsVoorRekenen(bool activeren);
    // Runs with the form's construction, after the controls above: connects their events.
    struct Rekenkoppeling {
        explicit Rekenkoppeling(TForm1& form);
    } rekenkoppeling{*this};
    bool rekenbezig_ = false;
    bool voorcontrole_ = false;        // the checks before the thread are running (on the user-interface thread)
    bool voorcontrolegestopt_ = false; // Stop was clicked during those checks
    std::int64_t rekenstarttick_ = 0;  // monotonic clock at the start of the run, milliseconds
    std::string rekencaption_;         // window caption before the run (batch runs show their progress there)
    // Menus, grid and editing windows closed to input while a run is checked or calculated; open again.
    void SluitVoorRekenen();
    void OpenNaRekenen();
    // The scenario grid after a run, whatever its end: the selection and the top row of its start back, and the
    // selected rows in view.
    void ToonRekenrijen();
    // The start's conversions and checks: GridToScenarios, GridsToModel, the missing compartment outlines, the rules
    // of the scenario in row beginrij, and the scenario, number, input and dimension checks. False when the model has
    // no scenarios, compartments, openings or facades (nothing is then checked).
    bool ModelVoorRun();
    // ModelVoorRun on emptied error lists and cleared flags, as a run from the window starts it, for a run that
    // starts no thread of its own (the candidate series); its answer in bouwbaar. True when the checks let the run go
    // on; a refusal (an input error or a value outside the standard) shows the error list. The flags are cleared
    // either way: a warning alone refuses nothing.
    bool GecontroleerdModelVoorRun(bool& bouwbaar);

    // ---- Unattended runs: the batch of files, the variant study and the series, on one worker per core ----
    ui::Gauge BatchGauge{this, "BatchGauge"};            // progress of an unattended mode; hidden at rest
    ui::Edit edBatchVoortgang{this, "edBatchVoortgang"}; // its progress text; "Batch afgerond" at its end
    ui::Button btBatchStartRun{this, "btBatchStartRun"}; // hidden
    ui::Timer BatchTimer{this, "BatchTimer"};
    ui::Timer VariantTimer{this, "VariantTimer"};
    // On the user-interface thread, for a worker: zet puts one step's input into the window (reads a file, applies a
    // variant or a series row; false: the step is refused); then what the start of a run of every row does, with the
    // errors cleared as unattended runs calculate despite them; then the main model and the scenario grid are copied
    // into m, the worker's own model. False when zet refused or the model has nothing to calculate.
    bool OnbewaakteStapOpUi(Tmodel& m, const std::function<bool()>& zet);

    // ---- Batch of model files ----
    ui::OpenDialog BatchDialog; // "case files (*.npr)|*.npr", several files
    // "Bereken batch bestanden" (hidden): chooses the files, asks once to save the current model (cancelled: nothing
    // changes), fixes the results file in the current model's folder (without a file name: the first chosen file's)
    // and starts BatchTimer.
    void menubatchClick();
    // The batch's tick: waits while a calculation holds the window, else starts the files' run.
    void BatchTimerTimer();
    // Runs the chosen files on the workers: each read, calculated, saved with its results and written as a block of
    // the results file, in file order. Then the mode ends with a new, empty model; read, save and write failures are
    // listed in one message.
    void btBatchStartRunClick();
    std::vector<std::string> batchbestanden; // the chosen files, full names
    std::string batchresultaten;             // the results file of the running batch
    // Runs with the form's construction, after the controls above: dialog, captions and events of this block.
    struct Batchkoppeling {
        explicit Batchkoppeling(TForm1& form);
    } batchkoppeling{*this};

    // ---- Steel-heating research commands (hidden: no visible way in) ----
    ui::Button Button10{this, "Button10"}; // "straling2file"
    ui::Button Button11{this, "Button11"};
    ui::Button Button12{this, "Button12"}; // "eindresult2file"
    ui::Button Button13{this, "Button13"}; // "Knoopuitvoer"
    ui::Button Button14{this, "Button14"};
    ui::CheckBox staalrij{this, "staalrij"}; // "staalaray": staalrijmodus
    // "Init": the bar loop from the bar number in Edit2.
    void Init1Click();
    // "Start": one step of the bar loop (next angle, position or bar) and its calculation.
    void Start2Click();
    // "vlamdoorsnijding": where the flames of the burning openings cross each bar, and their temperature there.
    void vlamdoorsnijding1Click();
    // "straling2file": the radiation values and flame temperature of every bar position into the model file's name
    // with ".out"; refused while the model has no file.
    void Button10Click();
    // Prepares a run of the selected rows as a run's start does, without starting a calculation.
    void Button11Click();
    // "eindresult2file": the temperatures of every bar into a chosen file.
    void Button12Click();
    // "Knoopuitvoer": the node temperatures of every bar from the loop's first bar into a chosen file.
    void Button13Click();
    // The two vide pressure differences of a unit flow through a unit area.
    void Button14Click();
    // "staalaray": staalrijmodus follows the box.
    void staalrijClick();
    // The end of a calculation of the bar loop: stores the searched value `zoekwaarde` of the current bar, position
    // and angle step, and starts the next step. Nothing unless staalrijmodus is set.
    void StaalStapKlaar(double zoekwaarde);
    // Stop: the bar loop goes on no further.
    void StaalStop();
    // Runs with the form's construction, after the controls above: captions, visibility and events.
    struct Staalkoppeling {
        explicit Staalkoppeling(TForm1& form);
    } staalkoppeling{*this};

    // ---- Report, scenario view and help commands ----
    // "pdf": the report window, the number check, the file name, the report, and the file opened on the desktop.
    // Refused with a message when the model has no file yet or the input has errors.
    void pfile_1Click();
    // The save dialog of the report: title, PDF filter and suffix, the model's name and folder proposed.
    static void RapportDialoog(ui::SaveDialog& d, const std::string& modelbestand);
    // "view observatiepunt 3D": the 3D window on the fire, edition and opening of the scenario in the first
    // selected row; the scenario is shown highlighted.
    void view_3DClick();
    // Back to the scenario grid (a hidden menu item): palette and error list closed, the grid focused.
    void Scenarios1Click();
    // Commands without a control: closing the window, the print check, the 3D display options window.
    void ExitClick();
    void pprinterClick();
    void OptiesClick();
    void Opties1Click();
    // Repeats the last 3D editing operation on the current selection (F4 in the 3D window).
    void herhaalClick();

    // ---- Variant study ----
    // One tick of the study that the variant window's "startBatch" prepared: the timer stops and the study's steps
    // run on the unattended runner (each step's variant applied here, calculated on a worker); every delivered step
    // appends its run block to the results file fixed at the start. At the end the window shows the last delivered
    // step's variant and rows, as one undo step; failed steps and writes are listed in one message.
    void VariantTimerTimer();
    // Runs with the form's construction, after the controls above: connects VariantTimer.
    struct Variantkoppeling {
        explicit Variantkoppeling(TForm1& form);
    } variantkoppeling{*this};

    // ---- Variant window and series runs ----
    ui::Button Button9{this, "Button9"}; // hidden: series rows 1..100 to the clipboard
    ui::Button Button4{this, "Button4"}; // hidden: "startserie"
    ui::Button Button8{this, "Button8"}; // hidden: "selectsambranden"
    // "Variantformulier": shows the variant window.
    void miVariantformClick();
    // "Read_vals": the series from copied cells on the clipboard (tab-separated rows), started at row 1.
    void Go1Click();
    // "Gos": a series of more than one row runs from reekspositie to its end on the workers, from a new model after
    // the save question; a series of one row (the single-compartment window's) is one step calculated by F9, whose
    // completion writes the row's results. Empty rows are passed.
    void Gos1Click();
    // "start_batch": the built-in table as the series, from a new model after the save question.
    void Button7Click();
    // "selectsambranden": marks with "***" the scenario rows whose compartment is the one (or the group) of their
    // opening.
    void Button8Click();
    // The series rows from reekspositie to reeksgrootte on the workers, each row's model put into the grids and
    // calculated, its results written into columns 13..19 in row order; a refused row ends the series with its
    // message after the rows before it. The window ends with the last calculated row's model. Returns the number of
    // rows calculated.
    int ReeksRun();
    // The candidates scenariosbewaard[1..rijmarkering] calculated on the workers in the model as the window holds
    // it, placed from scenario-grid row `rij` on in candidate order: a candidate whose value exceeds 15 keeps its
    // row, another one is overwritten by the next (and the last one emptied). The model is checked first as a run
    // of row `rij` from the window checks it, each candidate's cells included; false when nothing was calculated
    // (refused, with the error list shown, or nothing to calculate, with a message).
    bool StartserieRun(int rij);
    // Columns 1..12 of series rows 1..100 onto the clipboard as tab-separated rows.
    void Button9Click();
    // "startserie": generates the candidates and calculates them on the workers (StartserieRun) from two rows below
    // the last scenario row; without a candidate a message, no run.
    void Button4Click();
    // Runs with the form's construction, after the controls above: connects the commands of this block.
    struct Reekskoppeling {
        explicit Reekskoppeling(TForm1& form);
    } reekskoppeling{*this};

    // Input commands and scenario popup
    // ---------------------------------------------------------------------------------------------------------
    // Hidden buttons of small developer commands.
    ui::Button Button15{this, "Button15"}; // "crccheck"
    ui::Button Button1{this, "Button1"};
    ui::Button Button3{this, "Button3"};
    // "Busy", red and bold, shown while a scenario sort runs.
    ui::Label busylabel{this, "busylabel"};
    // The scenario grid's popup menu.
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem Ongedaanmaken1{this, "Ongedaanmaken1", "Ongedaan maken (Ctrl_Z)"};
    ui::MenuItem Opnieuw1{this, "Opnieuw1", "Opnieuw (Ctrl-Y)"};
    ui::MenuItem Knippen1{this, "Knippen1", "Knippen (Ctrl-X)"};
    ui::MenuItem Copieren1{this, "Copieren1", "Copieren (Ctrl-C)"};
    ui::MenuItem Plakken2{this, "Plakken2", "Plakken (Ctrl-V)"};
    ui::MenuItem Plakkeninvoegen1{this, "Plakkeninvoegen1", "Plakken (invoegen)"};
    ui::MenuItem oplopendnummeren1{this, "oplopendnummeren1", "oplopend nummeren"};
    ui::MenuItem Sorteerscenarios1{this, "Sorteerscenarios1", "Sorteer scenario's (naam)"};
    ui::MenuItem Sorteerresultaat1{this, "Sorteerresultaat1", "Sorteer scenario's (resultaat)"};
    ui::MenuItem sorteercommentaar{this, "sorteercommentaar", "Sorteer scenario's (commentaar)"};
    ui::MenuItem herhaal1steafstand1{this, "herhaal1steafstand1", "herhaal afstand"};
    ui::MenuItem halveafstand1{this, "halveafstand1", "halve afstand"};
    ui::MenuItem uitlijnenerfgrens1{this, "uitlijnenerfgrens1", "uitlijnen erfgrens"};
    ui::MenuItem view_3D{this, "view_3D", "view observatiepunt 3D"};

    // "Ascii invoer  [F6]": the input screen, with the rows of the objects selected last in the 3D view selected.
    void InputClick();
    // "crccheck": the check value of the project field into the variant field.
    void Button15Click();
    // Makes item 8 of "Bestand" visible and enabled with the caption "8".
    void Button1Click();
    void Exit1Click();
    void veiligeafstand1Click();
    // The underlay tracing window.
    void Invoerbitmap1Click();
    // Scenario grid popup: numbering, repeating a step, halving the distance, aligning on the plot boundary.
    void oplopendnummeren1Click();
    void herhaal1steafstand1Click();
    void halveafstand1Click();
    void uitlijnenerfgrens1Click();
    // Inserting paste of whole rows into the scenario grid.
    void Plakkeninvoegen1Click();
    // The three scenario sorts: by name key, by result (largest first), by comment.
    void Sorteerscenarios1Click();
    void Sorteerresultaat1Click();
    void sorteercommentaarClick();
    // Runs with the form's construction, after the controls above: builds the popup and connects the commands.
    struct Invoerkoppeling {
        explicit Invoerkoppeling(TForm1& form);
    } invoerkoppeling{*this};
    // ---------------------------------------------------------------------------------------------------------

    // ---- Exports of the built-in series ----
    // "res_batch2csvtabel" and "res_batch2csvregels": ask for a CSV file and write the series in its layout; a
    // failed write says so and asks again for the CSV's place, until it is written or the dialog is cancelled.
    void res2fileClick();
    void res_batch2csvregelsClick();
    // True when the file was written.
    bool ExporteerReeks(bool tabel);
    struct Reeksexportkoppeling {
        explicit Reeksexportkoppeling(TForm1& form);
    } reeksexportkoppeling{*this};
};

extern TForm1* Form1;

// Scenario grid: column and row of the cell selected last (with its text in celnieuw0 and celoud0).
extern int celkolom0;
extern int celrij0;

} // namespace qv
