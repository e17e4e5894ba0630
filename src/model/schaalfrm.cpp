// The rescale dialog: one factor on the plan coordinates and widths of the facades and openings, written into the
// input grids as one undo step. Heights, levels, angles and the compartments grid keep their values.
#include "forms/schaalfrm.h"

#include <cmath>
#include <string>

#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/modeltogrids.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr const char* kGeenFactor = "Kies een numerieke schaalfactor!";

// The factor of the text: a number above 0. A blank text or 0 would collapse the plan to a point, a negative one
// would mirror it: neither is a scale.
bool LeesFactor(const std::string& tekst, double& f) {
    return !Trim(tekst).empty() && TryParseFloat(tekst, f) && std::isfinite(f) && f > 0.0;
}

} // namespace

Tschaalform::Tschaalform() : ui::Form("schaalform", "schaalform") {
    setHint("Correctiemethode als de schaal van de pdf waarvan is overgetrokken niet correct was");
    setClientSize(480, 176);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    Label1.setCaption("Het schalen van het gehele model (inclusief onderlinge afstanden)");
    Label1.setBounds(12, 12, 456, 16);
    Label2.setCaption("Noot: Breedte \xC3\xA9n positie worden aangepast");
    Label2.setBounds(12, 32, 456, 16);
    ui::Font schuin;
    schuin.italic = true;
    Label2.setFont(schuin);
    Label3.setCaption("Schaalfactor");
    Label3.setBounds(12, 64, 90, 16);
    edSchaal.setBounds(108, 60, 100, 22);
    edSchaal.setText("1");
    cbGevelBreed.setCaption("Gevels");
    cbGevelBreed.setBounds(108, 92, 120, 20);
    cbGevelBreed.setChecked(true);
    cbOpeningBreed.setCaption("Openingen");
    cbOpeningBreed.setBounds(236, 92, 120, 20);
    cbOpeningBreed.setChecked(true);
    btnOk.setCaption("Ok");
    btnOk.setBounds(288, 136, 86, 26);
    btnOk.setDefault(true);
    btnCancel.setCaption("Cancel");
    btnCancel.setBounds(382, 136, 86, 26);
    btnCancel.setCancel(true);
    btnOk.onClick = [this] { btnOkClick(); };
    btnCancel.onClick = [this] { btnCancelClick(); };
    onActivate = [this] { edSchaal.setFocus(); };
}

void Tschaalform::btnOkClick() {
    double f = 0.0;
    if (!LeesFactor(edSchaal.text(), f)) {
        ui::ShowMessage(kGeenFactor);
        edSchaal.setFocus();
        return;
    }
    GridsToModel();
    // The grids are rewritten from the tables: a row the tables lack would be lost, so nothing is done then.
    if (!RijGelezen(OngelezenRij())) return;
    // One undo step: a cell edit still open is a step of its own first, the new one the rescaled grids.
    BeginInputCommand();
    FacadesToGridScaled(cbGevelBreed.checked() ? f : 1.0, 1.0);
    OpeningsToGridScaled(cbOpeningBreed.checked() ? f : 1.0, 1.0);
    StoreInputStep(true);
    bestandgewijzigd = true;
    invoergewijzigd = true;
    // Another scale moves what a run measures.
    if (f != 1.0 && (cbGevelBreed.checked() || cbOpeningBreed.checked())) MarkeerResultatenVerouderd();
    if (isModal()) {
        setModalResult(ui::mrOk);
    } else {
        close();
    }
}

void Tschaalform::btnCancelClick() {
    close();
}

} // namespace qv
