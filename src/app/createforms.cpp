// Creation of the program's windows in their start-up order, each once, and their removal for tests.
#include "app/createforms.h"

#include "app/form1.h"
#include "app/informatiefrm.h"
#include "app/nprinvoer.h"
#include "calc/staal_form.h"
#include "input/foutfrm.h"
#include "input/hernoemfrm.h"
#include "input/inputfrm.h"
#include "io/bitmapfrm.h"
#include "io/dxfin_frm.h"
#include "io/printfrm.h"
#include "model/declaratie.h"
#include "model/schaalfrm.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/bmpfrm.h"
#include "view3d/driedopties.h"
#include "view3d/snelbuttonfrm.h"
#include "view3d/visualfrm.h"

namespace qv {

namespace {

template <typename T> void Maak(T*& venster) {
    if (venster == nullptr) {
        venster = new T();
    }
}

template <typename T> void Verwijder(T*& venster) {
    delete venster;
    venster = nullptr;
}

} // namespace

void CreateForms() {
    // No message box shows while a batch run is going.
    ui::SetMessageSuppressed([] { return batchloopt; });
    Maak(Form1);
    ui::Application::SetMainForm(Form1);
    Maak(inputform);
    inputform->KoppelRijtools();
    EnsureFoutform();
    Maak(bitmapform);
    Maak(schaalform);
    Maak(visualform);
    Maak(NPR);
    Maak(Informatiefrm);
    Maak(hernoembrandform);
    Maak(optieform);
    Maak(bmp_form);
    Maak(dxfin_form);
    Maak(staal_frm);
    Maak(drieD_opties);
    Maak(snelbuttonform);
    Maak(printform);
    // The 3D window and the tool palette are visible from the start.
    visualform->show();
    snelbuttonform->show();
}

void DestroyForms() {
    Verwijder(printform);
    Verwijder(snelbuttonform);
    Verwijder(drieD_opties);
    Verwijder(staal_frm);
    Verwijder(dxfin_form);
    Verwijder(bmp_form);
    Verwijder(optieform);
    Verwijder(hernoembrandform);
    Verwijder(Informatiefrm);
    Verwijder(NPR);
    Verwijder(visualform);
    Verwijder(schaalform);
    Verwijder(bitmapform);
    Verwijder(foutform);
    Verwijder(inputform);
    if (ui::Application::MainForm() == Form1) {
        ui::Application::SetMainForm(nullptr);
    }
    Verwijder(Form1);
    ui::SetMessageSuppressed(nullptr);
}

} // namespace qv
