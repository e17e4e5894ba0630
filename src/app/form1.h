// The main window: the scenario grid, the project fields, the file name and progress fields, the run buttons and
// the hidden controls of the batch, series and steel commands.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/stringgrid.h"

namespace qv {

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
    // "Bestand": full name of the current model file; the calculation shows its counter line here.
    ui::Edit Edit12{this, "Edit12"};
    ui::Edit Edit13{this, "Edit13"}; // "Project"
    ui::Edit Edit14{this, "Edit14"}; // "Project nummer"
    ui::Edit Edit15{this, "Edit15"}; // "Variant"
    ui::Memo Projectmemo{this, "Projectmemo"};
    // Hidden list of recently used model files, newest first.
    ui::ListBox ListBox2{this, "ListBox2"};
    ui::Label Label2{this, "Label2"};                            // "Resultaten zijn niet up-to-date"
    ui::Edit Edit2{this, "Edit2"};                               // hidden: check text of the model file read last
    ui::Gauge Gauge1{this, "Gauge1"};                            // progress 0..100
    ui::Edit edTime{this, "edTime"};                             // elapsed time of a run
    ui::Edit Edit0{this, "Edit0"};                               // hidden: series position
    ui::Button Button2{this, "Button2"};                         // start of a run
    ui::Button Button6{this, "Button6"};                         // "Stop"
    ui::Button Button7{this, "Button7"};                         // hidden: built-in series
    ui::Button res2file{this, "res2file"};                       // hidden: "res_batch2csvtabel"
    ui::Button res_batch2csvregels{this, "res_batch2csvregels"}; // hidden: "res_batch2csvregels"
    ui::CheckBox CheckBox2{this, "CheckBox2"};                   // hidden: "berekenstaal"
    ui::MenuItem Newcase1{this, "Newcase1", "Nieuw"};
    ui::MenuItem miSchalen{this, "miSchalen", "Herschalen model"};
    ui::MenuItem vlamdoorsnijding1{this, "vlamdoorsnijding1", "vlamdoorsnijding"};

    ui::OpenDialog OpenDialog1;
    ui::SaveDialog SaveDialog1;

    // Places the controls (the window's designed layout).
    void PlaatsBesturing();
    // Puts the model state in its start-up state and prepares the scenario grid.
    void FormCreate();
    // "berekenstaal": inverts staalvariant and warns when it is switched on.
    void CheckBox2Click();
    // "Herschalen model": shows the rescale dialog modally.
    void miSchalenClick();
    // Reads a model file into the fields and grids; with insert its rows are appended under invoegprefix.
    void read_inputfile(const std::string& fileName, bool insert);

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
};

extern TForm1* Form1;

// Scenario grid: column and row of the cell selected last (with its text in celnieuw0 and celoud0).
extern int celkolom0;
extern int celrij0;

// The first scenario 1..nrscenarios whose gridindex equals row; 0 when none.
int ScenarioOfGridRow(int row);

} // namespace qv
