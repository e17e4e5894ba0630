// The input screen: the openings, facades and compartments grids, the grid pre-check and the input check command.
#pragma once

#include "platform/ui/controls.h"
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
    ui::MenuItem check1{this, "check1", "Controle invoer"};
    ui::MenuItem Staalelementen1{this, "Staalelementen1", "Staal elementen"}; // hidden and disabled

    // The grid pre-check: the column checks one column at a time; their findings go to the error list window and
    // the error table, and set ernstfout.
    void precheckClick();
    // "Controle invoer": clears the severity flags and runs the pre-check and the checks that follow it.
    void check1Click();
    // Shows the steel tool window modally.
    void Staalelementen1Click();
};

extern Tinputform* inputform;

} // namespace qv
