// The IFC form: the entity tables of the IFC file read last, shown in grids for inspection, and the button that
// converts its walls into facade rows again.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/stringgrid.h"

#include <string>

namespace qv {

class TIFCform : public ui::Form {
public:
    TIFCform();

    ui::StringGrid sgIFC{this, "sgIFC"};
    ui::StringGrid sgIFCDirections{this, "sgIFCDirections"};
    ui::StringGrid sgIFCcartesianpoints{this, "sgIFCcartesianpoints"};
    ui::StringGrid sgIFCLOcalPlacements{this, "sgIFCLOcalPlacements"};
    ui::StringGrid sgIFCAXIS2PLACEMENT3D{this, "sgIFCAXIS2PLACEMENT3D"};
    ui::StringGrid sgIFCObjects{this, "sgIFCObjects"};
    ui::StringGrid sgIFCPolyLoops{this, "sgIFCPolyLoops"};
    ui::StringGrid sgIFCClosedShells{this, "sgIFCClosedShells"};
    ui::Button Button1{this, "Button1"}; // "Objecten->Quorvane"

    // Places the grids in the window's client area, also after a resize.
    void Plaats();
    // Asks for a file with the main window's IFC dialog and reads it into the entity tables. False when cancelled
    // or when the file could not be read (the reader told why); geannuleerd tells the first.
    bool ReadIFCbestand(bool& geannuleerd);
    // Writes the headings of the grids.
    void InitIFC();
    // Fills the grids from the tables; done when the window is shown.
    void ShowResultsInGrid();
    // "Objecten->Quorvane": the walls of the tables as facade rows, in this window's variant.
    void Button1Click();
};

extern TIFCform* IFCform;

} // namespace qv
