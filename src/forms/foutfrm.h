// The error list window: the raw list of checker lines (ListBox1) and the display list of the error table
// (ListBox2), with the line helpers the checks use to append to the raw list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Tfoutform : public ui::Form {
public:
    Tfoutform();

    // Top strip with the title and the two buttons, the red overflow label under it (shown only when the raw list
    // overflows); the display list fills the rest.
    ui::Panel pnlTop{this, "pnlTop"};
    ui::Label Label1{this, "Label1"}; // "Invoerfouten"

    ui::Label Label3{this, "Label3"};
    ui::Button bt_zoektabel{this, "bt_zoektabel"}; // "Selecteer fout in de tabel"
    ui::Button btn_fout3d{this, "btn_fout3d"};     // "Centreer fout in 3D scherm"
    // Hidden controls, clicked by code.
    ui::Button bt_close{this, "bt_close"};
    ui::Button bt_vullijst{this, "bt_vullijst"};
    ui::CheckBox cb_foutzichtbaar{this, "cb_foutzichtbaar"}; // "Alleen foutelement(en) zichtbaar"
    // Raw list: every checker appends its lines here ("grid#row#" prefix for a grid row).
    ui::ListBox ListBox1{this, "ListBox1"};
    // Display list: one line per error table entry, " " + its text.
    ui::ListBox ListBox2{this, "ListBox2"};

    void FormCreate();
    // Closes the window during a batch run; otherwise fills the display list and focuses it.
    void FormActivate();
    // F5: the main window, F6: the input screen (both close the 3D options), F9: calculates the selected scenarios.
    void FormKeyDown(ui::KeyEvent& e);
    void bt_vullijstClick();
    // Selects the grid rows of the objects of the chosen error.
    void bt_zoektabelClick();
    // Marks the objects of the chosen error in the 3D view and brings its fire and edition in line.
    void btn_fout3dClick();
    void ListBox2DblClick();
    void cb_foutzichtbaarClick();
    // Clears the selection of the 3D view.
    void bt_closeClick();
    // Jump from a raw line to its grid row ("grid#row#..."); a single click acts only after a 3D update.
    void ListBox1DblClick();
    void ListBox1MouseDown(const ui::MouseEvent& e);
    void ListBox1Click();
};

extern Tfoutform* foutform;

// Creates the error list window when it does not exist yet; returns it.
Tfoutform* EnsureFoutform();

// The lines a thread without windows (a worker of a parallel run) lists instead of the window's; null: the window.
// One per thread, reached through a function so that every thread starts with its own null.
std::vector<std::string>*& FoutlijstOpvang();

// Number of lines of the raw list (0 while the window does not exist), or of the calling thread's own list.
int FoutLijstAantal();

// Appends a line to the raw list when it holds fewer than `limiet` lines (no limit when limiet <= 0) and does not hold
// that line yet: a fault that several rows or checks meet is listed once. From another thread the line is appended on
// the user-interface thread, which this call waits for; a thread with a list of its own appends it there.
void FoutLijstToevoegen(const std::string& regel, int limiet);

// Appends the lines in order as FoutLijstToevoegen does, stopping at the first new line that the list has no room
// for, in one visit of the user-interface thread; returns how many of the lines, from the first, the list holds now
// (appended or listed before).
int FoutLijstToevoegenReeks(const std::vector<std::string>& regels, int limiet);

} // namespace qv
