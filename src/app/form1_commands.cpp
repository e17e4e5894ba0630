// The main window's small commands: the input screen opened at the objects selected in the 3D view, the check value
// of the project field, and a few developer and placeholder commands.
#include <string>

#include "forms/bitmapfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "view3d/tekenmodi.h"

namespace qv {

namespace {

// The object number in the last item of a selection list of the 3D view; 0 when the list is empty or the item is
// no number.
int LaatsteSelectie(const ui::ListBox& lijst) {
    if (lijst.count() == 0) {
        return 0;
    }
    int v = 0;
    return TryParseInt(Trim(lijst.item(lijst.count() - 1)), v) ? v : 0;
}

// Selects the data row from column 1 to the last column and scrolls it into view five rows below the top.
void SelecteerRij(ui::StringGrid& g, int rij) {
    if (rij < 1 || rij >= g.rowCount()) {
        return;
    }
    g.setSelection({1, rij, g.colCount() - 1, rij});
    g.setTopRow(rij < 6 ? 1 : rij - 5);
}

} // namespace

void TForm1::InputClick() {
    if (inputform == nullptr) {
        return;
    }
    if (inputform->windowState() == ui::WindowState::Minimized) {
        inputform->setWindowState(ui::WindowState::Maximized);
    }
    if (snelbuttonform != nullptr) {
        snelbuttonform->hide();
    }
    VerlaatTekenmodi();
    int gevel = 0;
    if (visualform != nullptr) {
        gevel = LaatsteSelectie(visualform->ListBox2);
        if (visualform->ListBox1.count() > 0) {
            const int opening = LaatsteSelectie(visualform->ListBox1);
            if (GeldigeIndex(opening, nropeningen, openingen)) {
                const TOpening& o = openingen[static_cast<size_t>(opening)];
                SelecteerRij(inputform->StringGrid1, o.gridindex);
                gevel = ZoekGevel(o.g_name);
            }
        }
    }
    if (GeldigeIndex(gevel, nrgevels, gevels)) {
        SelecteerRij(inputform->StringGrid2, gevels[static_cast<size_t>(gevel)].gridindex);
    }
    inputform->show();
}

void TForm1::Button15Click() {
    Edit15.setText(CrcHexText(Edit13.text()));
}

void TForm1::Button1Click() {
    if (ui::MenuItem* item = Bestand1.item(8)) {
        item->setCaption("8");
        item->setEnabled(true);
        item->setVisible(true);
    }
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::veiligeafstand1Click() {
    ui::ShowMessage("optie nog niet geimplementeerd....");
}

void TForm1::Invoerbitmap1Click() {
    if (bitmapform != nullptr) {
        bitmapform->show();
    }
}

} // namespace qv
