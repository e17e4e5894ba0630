// The input screen's "Wijzig gevel": the facades of the selected facade rows become the 3D selection and the facade
// editor opens on them.
#include "forms/editgevel.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/rijtools.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"

namespace qv {

void Tinputform::editClick() {
    GridsToModel();
    // The editor writes facade rows back from the records: not opened while a row could not be read.
    if (!InvoerHeelGelezen()) return;
    ui::ListBox& lijst = visualform->ListBox2;
    lijst.clear();
    const ui::GridRect sel = StringGrid2.selection();
    for (int r = sel.top; r <= sel.bottom; ++r) {
        const std::string naam = StringGrid2.cell(1, r);
        if (r < 1 || Trim(naam).empty()) continue;
        // A name the model does not know (a row that did not convert) selects nothing.
        const int g = FindGevelByName(naam);
        if (g >= 1) lijst.add(IntToStrZeroPad(g, 5));
    }
    editgevel->showModal();
    // The editor stored its own undo step when it changed the grids: no second, identical one here.
    if (!gevelbewerkingafgebroken) {
        laatstegrid = "stringgrid2";
        MarkeerResultatenVerouderd();
    }
}

} // namespace qv
