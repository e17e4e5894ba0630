// Activation of the 3D window, the viewer's before- and after-render hooks, the spinning model and the tool
// palette button.
#include <cstdio>
#include <string>

#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "view3d/view3dstate.h"

namespace qv {

void Tvisualform::FormActivate() {
    if (windowState() != ui::WindowState::Maximized) setWindowState(ui::WindowState::Maximized);
    // Until the main window has loaded the first model there is nothing to catch up with: the window is shown at
    // creation, before the program has started.
    if (Form1 == nullptr || !Form1->opgestart) return;
    if (invoergewijzigd) updatebtn.click();
    if (herstelpositienodig && !ernstfout && !ernstbuitennorm) {
        herstelpositienodig = false;
        btn_herstelpositie.click();
    }
    if (!ernstfout && !ernstbuitennorm) herstelpositienodig = false;
    // The whole edition text names the rules: its last characters alone ("TRIE", "ERIG", "PACT") name none.
    const std::string editie = rekencombo.text();
    if (editie != rekenopties.versie || cb_semidicht.checked() != rekenopties.semidicht)
        SelectNormVersion(editie, cb_semidicht.checked());
    stapbron = "3D";
    Label1.setVisible(false);
}

void Tvisualform::GLSceneViewer1BeforeRender() {
    if (opnieuwtekenen) Label1.setVisible(true);
}

void Tvisualform::FormClose() {
    if (snelbuttonform != nullptr) snelbuttonform->hide();
}

// The window is painted with its viewer's frames.
void Tvisualform::FormPaint() {
    if (!wachtopupdate) return;
    if (snelbuttonszichtbaar && snelbuttonform != nullptr && !snelbuttonform->visible()) snelbuttonform->show();
    wachtopupdate = false;
}

void Tvisualform::GLSceneViewer1PostRender() {
    FormPaint();
    Label1.setVisible(false);
    opnieuwtekenen = false;
    // Only the update writes the object counts, without a time: the first frame after it appends the time, the
    // frames after that find it there (a flag saves reading the text at every frame).
    if (!tijdNogTonen_) return;
    tijdNogTonen_ = false;
    const std::string tekst = edObjecten.text();
    if (tekst.find("tijd:") != std::string::npos) return;
    const double s = static_cast<double>(ui::Clock::tickCount() - tijdmeting) / 1000.0;
    edObjecten.setText(tekst + "  tijd: " + os::FormatFloat("0.000", s) + " s");
}

void Tvisualform::GLCadencer1Progress() {
    GLCamera1.moveAroundTarget(0.0, 0.5);
    GLSceneViewer1.viewer().invalidate();
    // The frame rate over the last second or more.
    const long long nu = ui::Clock::tickCount();
    const std::uint64_t frames = GLSceneViewer1.viewer().framesRendered();
    if (fpsTijd_ == 0) {
        fpsTijd_ = nu;
        fpsFrames_ = frames;
    } else if (nu - fpsTijd_ >= 1000) {
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.1f FPS",
                      static_cast<double>(frames - fpsFrames_) * 1000.0 / static_cast<double>(nu - fpsTijd_));
        fpslabel.setCaption(tekst);
        fpsTijd_ = nu;
        fpsFrames_ = frames;
    }
}

void Tvisualform::bt_snelbuttonsClick() {
    if (snelbuttonform != nullptr) {
        snelbuttonform->show();
        snelbuttonform->setStayOnTop(true);
    }
    snelbuttonszichtbaar = true;
    setStayOnTop(false);
    Edit1.setFocus();
}

} // namespace qv
