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
    ui::MenuItem edit{this, "edit", "Wijzig gevel"};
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

    // The active control when it is one of the three grids; nullptr otherwise.
    ui::StringGrid* RijtoolsGrid();
    // Connects the items and buttons above to their commands; the menus place the items.
    void KoppelRijtools();
    // Appends the items above to the "Bewerk" menu and the three context menus, after the edit items.
    void PlaatsRijtools(ui::MenuItem& bewerk, ui::MenuItem& openingen, ui::MenuItem& gevels, ui::MenuItem& ruimten);
    void Oplopendnummeren1Click();
    void Herhaal1steafstand1Click();
    void opschuifClick();
    void Automatischnummeren1Click();
    void Automatischopeningnamen1Click();
    void autonaamClick();
    void Spiegelopeningen1Click();
    void editClick();
    void hernoemClick();
    void hernoemgevelClick();
    void view_opening_3DClick();
    // Writes the chosen kind into the selected compartment rows.
    void comboSoortChange();
    void sorteergevelClick();
    void sort_brandClick();
    void Button2Click();
    void sortopeningClick();
    void sam_subClick();
};

extern Tinputform* inputform;

} // namespace qv
