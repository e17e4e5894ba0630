// The input screen: the openings, facades and compartments grids with their keys, mouse and clipboard commands, the
// grid pre-check and the input check command.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/stringgrid.h"

namespace qv {

class Tinputform : public ui::Form {
public:
    Tinputform();

    ui::Label Label1{this, "Label1"};                // "Ruimten", above the compartment grid
    ui::Label Label3{this, "Label3"};                // "Gevels", above the facade grid
    ui::Label Label2{this, "Label2"};                // "Gevelopeningen", above the opening grid
    ui::Label Label4{this, "Label4"};                // "BUSY", red, hidden; shown while a long command runs
    ui::StringGrid StringGrid3{this, "StringGrid3"}; // compartments, 12 columns
    ui::StringGrid StringGrid2{this, "StringGrid2"}; // facades, 10 columns
    ui::StringGrid StringGrid1{this, "StringGrid1"}; // openings, 11 columns
    ui::Button precheck{this, "precheck"};           // hidden: runs the pre-check
    ui::Edit Edit1{this, "Edit1"};                   // one-pixel field that holds the focus off the grids
    ui::MenuItem check1{this, "check1", "Controle invoer"};
    ui::MenuItem Staalelementen1{this, "Staalelementen1", "Staal elementen"}; // hidden and disabled

    // The grid pre-check: the column checks one column at a time; their findings go to the error list window and
    // the error table, and set ernstfout.
    void precheckClick();
    // "Controle invoer": clears the severity flags and runs the pre-check and the checks that follow it. The other
    // windows' commands run it before their own work and show their own results. The checks after the pre-check read
    // the model's records: they are built from the grids first, unless the caller has just done so (omgezet).
    void check1Click(bool omgezet = false);
    // The menu item "Controle invoer": the check on an emptied error list, which is shown when the check found
    // anything.
    void check1MenuClick();
    // Shows the steel tool window modally.
    void Staalelementen1Click();

    // Row tools, rename, sorting
    // "Bewerk" menu items.
    ui::MenuItem Oplopendnummeren1{this, "Oplopendnummeren1", "Oplopend nummeren"};
    ui::MenuItem Herhaal1steafstand1{this, "Herhaal1steafstand1", "Herhaal 1ste afstand"};
    ui::MenuItem opschuif{this, "opschuif", "Opschuiven objecten"};
    ui::MenuItem Automatischnummeren1{this, "Automatischnummeren1", "Automatische openingnamen"};
    ui::MenuItem sorteergevel{this, "sorteergevel", "Sorteer gevels"};
    ui::MenuItem Brandruimtensorteren1{this, "Brandruimtensorteren1", "Sorteer brandruimten"};
    // Items of the opening grid's context menu.
    ui::MenuItem Spiegelopeningen1{this, "Spiegelopeningen1", "Spiegelen openingen"};
    ui::MenuItem opschuiven2{this, "opschuiven2", "Opschuiven openingen"};
    ui::MenuItem Herhaal1steafstand2{this, "Herhaal1steafstand2", "Herhaal 1ste afstand"};
    ui::MenuItem oplopend{this, "oplopend", "Oplopend nummeren"};
    ui::MenuItem Automatischopeningnamen1{this, "Automatischopeningnamen1", "Automatisch opening namen"};
    ui::MenuItem view_opening_3D{this, "view_opening_3D", "view opening 3D"};
    // Items of the facade grid's context menu ("Oplopend nummeren" there is hidden).
    ui::MenuItem hernoemgevel{this, "hernoemgevel", "Hernoem gevel"};
    ui::MenuItem edit{this, "edit", "Wijzig gevel"}; // the facade editor on the selected facade rows
    ui::MenuItem autonaam{this, "autonaam", "automatisch gevelnamen"};
    ui::MenuItem gevelsort{this, "gevelsort", "gevels sorteren"};
    ui::MenuItem Oplopendnummeren2{this, "Oplopendnummeren2", "Oplopend nummeren"};
    // Items of the compartment grid's context menu.
    ui::MenuItem Sorteerbrandruimten1{this, "Sorteerbrandruimten1", "Sorteer ruimten"};
    ui::MenuItem hernoem{this, "hernoem", "Hernoem ruimte"};
    // Hidden buttons, clicked by code.
    ui::Button sort_brand{this, "sort_brand"};   // compartment sort
    ui::Button Button2{this, "Button2"};         // opening sort with renumbering
    ui::Button sortopening{this, "sortopening"}; // opening table sort only
    ui::Button sam_sub{this, "sam_sub"};         // check of compartments both sub-compartment and combined

    // Connects the items, buttons and the kind combo to their commands and places the items in the menus; the
    // program's window creation calls it once the window's own menus are built.
    void KoppelRijtools();
    // Appends the items above to the "Bewerk" menu and the three context menus, after the edit items.
    void PlaatsRijtools(ui::MenuItem& bewerk, ui::MenuItem& openingen, ui::MenuItem& gevels, ui::MenuItem& ruimten);
    // "Wijzig gevel": opens the facade editor on the facades of the selected facade rows.
    void editClick();
    void Oplopendnummeren1Click();
    void Herhaal1steafstand1Click();
    void opschuifClick();
    void Automatischnummeren1Click();
    void Automatischopeningnamen1Click();
    void autonaamClick();
    void Spiegelopeningen1Click();
    void hernoemClick();
    // Shows the block input without waiting; no menu item calls it.
    void Invoerblokken1Click();
    void hernoemgevelClick();
    void view_opening_3DClick();
    // Writes the chosen kind into the selected compartment rows.
    void comboSoortChange();
    void sorteergevelClick();
    void sort_brandClick();
    void Button2Click();
    void sortopeningClick();
    void sam_subClick();
    // Other tools: the 3D look at one facade, the help file and the hidden tools with the steel file readers.
    ui::MenuItem viewgevel3D1{this, "viewgevel3D1", "view gevel 3D"}; // facade grid's context menu
    ui::Button gridimporteren{this, "gridimporteren"};                // hidden: compartment-grid import
    ui::Button Button3{this, "Button3"};                              // hidden, "newbloks"
    ui::Button toradiance{this, "toradiance"};                        // hidden: Radiance text into Memo1
    ui::Button Button1{this, "Button1"};                              // hidden, "leeskolominstelling"
    ui::Memo Memo1{this, "Memo1"};                                    // hidden, never saved
    ui::OpenDialog OpenDialog1;                                       // the compartment-grid import's file

    // Connects the items and buttons above and places "view gevel 3D" in the facade grid's context menu and
    // "Staal elementen" in "Invoer"; the program's window creation calls it after KoppelRijtools.
    void KoppelInvoertools();
    // "helpbestand (pdf)".
    void help2Click();
    // Aims the 3D view at the facade of the one selected facade row, 40 m in front and 45 degrees down.
    void viewgevel3D1Click();
    // Reads a ";"-separated file into the compartment grid's rows of the compartments it names; one undo step.
    void gridimporterenClick();
    // Fills "Gekoppelde gevels" of each compartment with the facades whose block name equals its facade list.
    void Button3Click();
    // Writes every facade as a Radiance polygon into Memo1.
    void toradianceClick();
    // Three messages on the layout of the opening grid and the window.
    void Button1Click();
    // The steel readers of the steel window: the element and temperature files read the steel window's chosen file,
    // the result file asks for one. gelukt is true when the file was read; a file that fails leaves the steel
    // tables as they were.
    void read_staal(bool& gelukt);
    void read_staal_gegevens(bool& gelukt);
    void LeesStaalResultaat(bool& gelukt);

    // DXF import
    // ---------------------------------------------------------------------------------------------------------
    ui::MenuItem Invoerdxffile1{this, "Invoerdxffile1", "Invoer dxf-bestand"}; // in "Invoer"
    // Places "Invoer dxf-bestand" in "Invoer"; the program's window creation calls it after KoppelInvoertools.
    void KoppelDxfInvoer();
    // Runs the input check; with unsaved changes refuses, otherwise opens the DXF import window modally.
    void Invoerdxffile1Click();
    // The imports of the DXF window's drawing: every polyline segment of 1 mm or more a facade row, every polyline
    // of two distinct points or more an opening row (its bounding rectangle) of the named compartment when it lies
    // within the compartment's storey. The rows go below the grid's last named row; rows written before a read
    // error stay. Return the number of rows written; -1 when the file was refused before anything changed.
    int dxfread_blokken(ui::Edit& status);
    int dxfread_openingen(ui::Edit& status, const std::string& brandruimte);

    // Input screen: grids, keys, clipboard
    // ---------------------------------------------------------------------------------------------------------
    // Limit of the compartment grid's row count (head row included).
    static constexpr int MaxBrandruimteRijen = 5000;
    ui::ComboBox comboSoort{this, "comboSoort"}; // compartment kinds, filled at creation (its choice: row tools)
    ui::Button check{this, "check"};             // hidden, no handler
    // Main menu: "Ok", "Bewerk", "Invoer", "Scherm", "Controle invoer" (check1), "Help". Other command groups add
    // their items to Bewerk1 and to the context menus after the edit items placed here.
    ui::MenuItem Ok1{this, "Ok1", "Ok"};
    ui::MenuItem Bewerk1{this, "Bewerk1", "Bewerk"};
    ui::MenuItem Undo1{this, "Undo1", "Ongedaan maken"};
    ui::MenuItem Redo1{this, "Redo1", "Opnieuw"};
    ui::MenuItem Copy1{this, "Copy1", "Copieren"};
    ui::MenuItem Plakkenoverschrijf1{this, "Plakkenoverschrijf1", "Plakken (overschrijven)"};
    ui::MenuItem Plakken1{this, "Plakken1", "Plakken (invoegen)"};
    ui::MenuItem Knippen1{this, "Knippen1", "Knippen"};
    ui::MenuItem Verwijderen1{this, "Verwijderen1", "Verwijderen geselecteerde rijen"};
    ui::MenuItem Zoekvervang1{this, "Zoekvervang1", "Zoek/vervang/toevoeg"}; // opens the search window
    ui::MenuItem Invoer1{this, "Invoer1", "Invoer"};
    ui::MenuItem Scherm1{this, "Scherm1", "Scherm"};
    ui::MenuItem Reken1{this, "Reken1", "Reken scenario's"};
    ui::MenuItem Invoergegevens1{this, "Invoergegevens1", "Invoer gegevens"};
    ui::MenuItem Geometrie1{this, "Geometrie1", "3D-scherm"};
    ui::MenuItem Help1{this, "Help1", "Help"};
    ui::MenuItem helpbestand1{this, "helpbestand1", "helpbestand (pdf)"};
    ui::MenuItem YT{this, "YT", "Quorvane instructie video's"};
    // Context menus of the opening, facade and compartment grids; PopupMenu4 is never opened. Each starts with the
    // six edit items.
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::PopupMenu PopupMenu2{this, "PopupMenu2"};
    ui::PopupMenu PopupMenu3{this, "PopupMenu3"};
    ui::PopupMenu PopupMenu4{this, "PopupMenu4"};

    // Creation: heads, example model, kinds list; activation: editing on, menus shown, the palette hidden.
    void FormCreate();
    void FormActivate();
    // F1 help, F5 main window, F7 3D window.
    void FormKeyUp(ui::KeyEvent& key);
    // The input grid that is the window's active control; nullptr when another control is.
    ui::StringGrid* ActiefGrid();
    // The target of the clipboard commands: the scenario grid when the main window is the active form and the
    // grid its active control (nothing when another control is), otherwise the active input grid.
    ui::StringGrid* KlembordGrid();
    // Selects cell (1, row) of the grid and scrolls its top row to row - 5 (at least 1); col is not used.
    void select_cells(int row, int col, ui::StringGrid& grid);

    // Menu commands.
    void Ok1Click();
    void Undo1Click();
    void Redo1Click();
    void Copy1Click();
    void Knippen1Click();
    void Plakkenoverschrijf1Click();
    void Plakken1Click();
    void Verwijderen1Click();
    void Zoekvervang1Click();
    void Reken1Click();
    void Geometrie1Click();

    // Grid events, shared by the three grids (the grid tells which one).
    void GridKeyDown(ui::StringGrid& grid, ui::KeyEvent& e);
    void GridKeyPress(ui::StringGrid& grid, ui::KeyPressEvent& e);
    void GridSelectCell(ui::StringGrid& grid, int col, int row, bool& canSelect);
    void GridSetEditText(ui::StringGrid& grid, int col, int row, const std::string& value);
    void GridMouseDown(ui::StringGrid& grid, const ui::MouseEvent& e);
    void GridMouseMove(ui::StringGrid& grid, const ui::MouseEvent& e);
    void GridMouseUp(ui::StringGrid& grid, const ui::MouseEvent& e);
    void GridDblClick(ui::StringGrid& grid);
    void GridEnter(ui::StringGrid& grid);
    void GridExit(ui::StringGrid& grid);

    // Mouse drag shared by the three grids: start cell (column -1: no drag) and end cell; slepen2 opens the cell
    // editor at the next release (the double-click mark is the global slepen).
    int sleepStartKolom = -1;
    int sleepStartRij = -1;
    int sleepEindKolom = -1;
    int sleepEindRij = -1;
    bool slepen2 = false;
    // Column and row of the cell each grid's remembered text (celnieuw1..3) belongs to; index 1..3 by grid.
    int celkolom[4] = {0, 0, 0, 0};
    int celrij[4] = {0, 0, 0, 0};

    // Tracing window
    // ---------------------------------------------------------------------------------------------------------
    // Runs the input check and shows the tracing window when it left no input error; no menu item calls it.
    void Invoerbitmap1Click();

private:
    void MaakMenus();
    void KoppelGrids();
    // The remembered and Esc texts of a grid (celnieuw1..3, celoud1..3): 1 openings, 2 facades, 3 compartments.
    static int GridNummer(const ui::StringGrid& grid);
    // Whether the name in the current row's name cell is referred to (facade and compartment grids); shows why.
    bool NaamGekoppeld(ui::StringGrid& grid);
    // Clears the selected cells and stores one step (Delete).
    void WisSelectie(ui::StringGrid& grid);
    // Enter in an open cell editor: on to the next cell, a row added at the end.
    void EnterVerder(ui::StringGrid& grid);
    // The move of Enter in the editor: to the next visible column, after the last one to column 1 of the next row (a
    // row added below the last one, the compartment grid within its limit); false when there is no next cell.
    bool NaarVolgendeCel(ui::StringGrid& grid);
    // Tab and Shift+Tab: on to the next cell as Enter in the editor moves, or back to the previous one, the editor
    // closed. Leaving the cell stores its edit as one undo step.
    void TabVerder(ui::StringGrid& grid, bool terug);
    // ---------------------------------------------------------------------------------------------------------
};

extern Tinputform* inputform;

} // namespace qv
