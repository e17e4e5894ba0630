// The main window's 3D view command (F7, "3D-view  [F7]"): shows the 3D window on the current model, brought up
// to date, centred when a new model asks for it, with the tool palette and the error list as the user left them.
#include "forms/form1.h"

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"

namespace qv {

void TForm1::Button5Click() {
    if (visualform == nullptr) return;
    Tvisualform& v = *visualform;
    v.show();
    if (v.windowState() == ui::WindowState::Minimized) v.setWindowState(ui::WindowState::Maximized);
    if (herstelpositienodig) invoergewijzigd = true;
    const bool semidicht = v.cb_semidicht.checked();
    if (v.rekencombo.text() != rekenopties.versie || semidicht != rekenopties.semidicht)
        SelectNormVersion(v.rekencombo.text(), semidicht);
    // The update converts the grids itself while invoergewijzigd is set, so a changed model is rebuilt in full.
    v.updatebtn.click();
    if (invoergewijzigd && inputform != nullptr) inputform->check1Click(true);
    if (herstelpositienodig && !ernstfout && !ernstbuitennorm) {
        herstelpositienodig = false;
        v.btn_herstelpositie.click();
    }
    if (snelbuttonszichtbaar && snelbuttonform != nullptr && !snelbuttonform->visible()) snelbuttonform->show();
    if (foutform != nullptr && foutform->ListBox2.count() > 0 && !batchloopt) foutform->show();
    v.GLSceneViewer1.setFocus();
}

} // namespace qv
