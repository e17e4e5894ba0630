// Creation of the program's windows in their start-up order, each once, and their removal for tests.
#include "app/createforms.h"

#include "check/facaderings.h"
#include "check/outline.h"
#include "check/roofopenings.h"
#include "forms/bitmapfrm.h"
#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/dxfin_frm.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/hernoemfrm.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "forms/info.h"
#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "forms/kleurentabelfrm.h"
#include "forms/nprinvoer.h"
#include "forms/printfrm.h"
#include "forms/schaalfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/staal_form.h"
#include "forms/variantenfrm.h"
#include "forms/visualfrm.h"
#include "forms/zoekfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/services.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/activefirescene.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

// The pointer is taken by reference, so the global itself is filled. A window that already exists
// is kept, which makes a second CreateForms create nothing twice. The global stays null until the
// constructor has returned, so code run from a constructor cannot reach its own window through it.
template <typename T> void Maak(T*& venster) {
    if (venster == nullptr) {
        venster = new T();
    }
}

// Deleting a null pointer does nothing, so windows that were never made may be passed too.
// Clearing the global afterwards lets Maak build the window anew.
template <typename T> void Verwijder(T*& venster) {
    delete venster;
    venster = nullptr;
}

} // namespace

void RegisterModelServices() {
    modelHooks.buildRoofOpening = &MaakDakopeningen;
    // A ring for which IsLinksom already holds after MaakPosarr keeps its order; any other is
    // reversed.
    modelHooks.orientVoidRing = [](int brandruimte) {
        MaakPosarr(brandruimte);
        if (!IsLinksom(brandruimte)) KeerBlokgevelsOm(brandruimte);
    };
    modelHooks.storeInputStep = &BewaarInvoerStap;
    modelHooks.beginInputCommand = &BeginInvoerCommando;
    modelHooks.releaseFacade = &GevelGLVrijgeven;
    modelHooks.releaseOpening = &OpeningGLVrijgeven;
    modelHooks.releaseRoom = &BrandruimteGLVrijgeven;
    modelHooks.releaseScenario = &ScenarioGLVrijgeven;
    modelHooks.refreshActiveFire = &VernieuwActieveNamen;
}

void CreateForms() {
    RegisterModelServices();
    // No message box shows while a batch run is going.
    ui::SetMessageSuppressed([] { return batchloopt; });
    // Form1 comes first because its constructor runs FormCreate, which calls InitDeclaratie and
    // cuts the facade, room, scenario and opening tables back to their unused element 0. Made
    // later, it would wipe whatever another window had put there.
    Maak(Form1);
    ui::Application::SetMainForm(Form1);
    Maak(inputform);
    inputform->KoppelRijtools();
    inputform->KoppelInvoertools();
    inputform->KoppelDxfInvoer();
    // The handler looks up the global at each click instead of holding a pointer, so it follows a
    // window that was destroyed and made again.
    inputform->edit.onClick = [] { inputform->editClick(); };
    EnsureFoutform();
    Maak(bitmapform);
    Maak(schaalform);
    Maak(visualform);
    Maak(editgevel);
    Maak(NPR);
    Maak(Informatiefrm);
    Maak(hernoembrandform);
    Maak(optieform);
    Maak(bmp_form);
    Maak(dxfin_form);
    Maak(staal_frm);
    // The steel window reads its files through the input screen's readers.
    staal_frm->read_staal = [](bool& gelukt) { inputform->read_staal(gelukt); };
    staal_frm->read_staal_gegevens = [](bool& gelukt) { inputform->read_staal_gegevens(gelukt); };
    staal_frm->LeesStaalResultaat = [](bool& gelukt) { inputform->LeesStaalResultaat(gelukt); };
    Maak(drieD_opties);
    Maak(snelbuttonform);
    Maak(printform);
    Maak(blokform);
    Maak(zoekform);
    Maak(selecteditform);
    Maak(info);
    Maak(IFCform);
    Maak(IFCcontrolform);
    Maak(KleurentabelForm);
    Maak(variantenform);
    // The 3D window and the tool palette are visible from the start.
    visualform->show();
    // Form1 is not shown here; StartMainWindow queues that, and its activation hides this palette
    // again.
    snelbuttonform->show();
}

void DestroyForms() {
    Verwijder(IFCcontrolform);
    Verwijder(IFCform);
    Verwijder(KleurentabelForm);
    Verwijder(variantenform);
    Verwijder(info);
    Verwijder(selecteditform);
    Verwijder(zoekform);
    Verwijder(blokform);
    Verwijder(printform);
    Verwijder(snelbuttonform);
    Verwijder(drieD_opties);
    // Must go before inputform, since its three reader callbacks call into that window.
    Verwijder(staal_frm);
    Verwijder(dxfin_form);
    Verwijder(bmp_form);
    Verwijder(optieform);
    Verwijder(hernoembrandform);
    Verwijder(Informatiefrm);
    Verwijder(NPR);
    Verwijder(editgevel);
    Verwijder(visualform);
    Verwijder(schaalform);
    Verwijder(bitmapform);
    Verwijder(foutform);
    Verwijder(inputform);
    // The application must not keep a pointer to the window deleted next; a main form set by
    // someone else is left in place.
    if (ui::Application::MainForm() == Form1) {
        ui::Application::SetMainForm(nullptr);
    }
    Verwijder(Form1);
    ui::SetMessageSuppressed(nullptr);
}

} // namespace qv
