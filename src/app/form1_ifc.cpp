// The main window's IFC commands: "import IFC", which reads a file, converts its walls and leaves the user with the
// control window over the 3D view, and "IFC form".
#include "forms/form1.h"

#include "forms/driedopties.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "io/ifc/ifcafronden.h"
#include "model/declaratie.h"
#include "model/resultatenvlag.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <string>
#include <vector>

namespace qv {

namespace {

// A grid's cells and counts, to put back when a conversion yields nothing usable.
struct GridKopie {
    explicit GridKopie(ui::StringGrid& g) : grid(g), rijen(g.rowCount()) {
        for (int r = 0; r < rijen; ++r)
            cellen.push_back(g.rowCells(r));
    }
    void Herstel() {
        grid.setRowCount(rijen);
        for (int r = 0; r < rijen; ++r)
            grid.setRowCells(r, cellen[static_cast<std::size_t>(r)]);
    }
    ui::StringGrid& grid;
    int rijen;
    std::vector<std::vector<std::string>> cellen;
};

} // namespace

void TForm1::importIFCClick() {
    if (bestandgewijzigd) {
        ui::ShowMessage("Sla eerst het huidige bestand op!");
        return;
    }
    bool geannuleerd = false;
    if (!IFCform->ReadIFCbestand(geannuleerd)) return; // cancelled, or the reader told what is wrong
    // The conversion writes rows and flags; a file without a usable wall leaves everything as it was.
    GridKopie gevels(inputform->StringGrid2);
    GridKopie brandruimten(inputform->StringGrid3);
    const bool invoer = invoergewijzigd;
    const bool bestand = bestandgewijzigd;
    IFCcontrolform->Button1Click();
    if (ifcuitkomst.gevelrijen < 1) {
        gevels.Herstel();
        brandruimten.Herstel();
        invoergewijzigd = invoer;
        bestandgewijzigd = bestand;
        ifcuitkomst = {};
        ui::ShowMessage("geen bruikbare wanden in het IFC-bestand");
        return;
    }
    ifcbezig = false;
    BewaarInvoerStap(true);
    MarkeerResultatenVerouderd();
    IFCcontrolform->show();
    tekenopties.gevelnamen = true;
    if (drieD_opties != nullptr) drieD_opties->ToonGevelnamen();
    Button5Click();
}

void TForm1::IFCform1Click() {
    IFCform->show();
}

} // namespace qv
