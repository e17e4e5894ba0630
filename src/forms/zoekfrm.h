// The search window: replaces text in the selected cells of the active input grid, adds text before or after them,
// or searches the grid from the cursor downwards.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/stringgrid.h"

namespace qv {

class Tzoekform : public ui::Form {
public:
    Tzoekform();

    ui::Label Label3{this, "Label3"}; // heading, changed per operation
    ui::Label Label4{this, "Label4"}; // "Bewerking"
    ui::ComboBox ComboBox1{this, "ComboBox1"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the text to look for
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};             // the new text, or the text to add
    ui::CheckBox CheckBox1{this, "CheckBox1"}; // "Gehele celwaarde"
    ui::Label Label5{this, "Label5"};          // "Bezig", shown while an operation runs
    ui::Button Button1{this, "Button1"};       // "Ok"
    ui::Button Button2{this, "Button2"};       // "Sluit"

    // The grid worked on last and its selection, as taken at activation or at the last run.
    ui::StringGrid* zoekgridlaatst = nullptr;
    ui::GridRect selectie{};

    void FormCreate();
    void FormActivate();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();

private:
    // The grid to work on (nullptr when none) with its selection, clamped to the grid's current cells.
    ui::StringGrid* NeemZoekGrid();
};

extern Tzoekform* zoekform;

} // namespace qv
