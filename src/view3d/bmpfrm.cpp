// The picture export window: the numbered name, the caption shown on the 3D view and the JPEG snapshot.
#include "forms/bmpfrm.h"

#include <utility>

#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/texthelpers.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/figuurnamen.h"

namespace qv {

namespace {

// Shown by FormActivate when the window is opened modally and no base name can be taken from
// Form1's Edit12.
const char* const MeldingOpslaan = "sla eerst het bestand op.....";
const char* const MeldingMislukt =
    "Printen naar bestand afgebroken. Waarschijnlijk niet voldoende rechten, of bestandsnaam niet correct";

// The slash stays on the folder, so MapVan and NaamVan together give the path back:
// "a/plan_001.jpg" splits into "a/" and "plan_001.jpg". A path without a slash has an empty folder
// and is all name.
std::string MapVan(const std::string& pad) {
    const size_t slash = pad.find_last_of('/');
    return slash == std::string::npos ? std::string() : pad.substr(0, slash + 1);
}

std::string NaamVan(const std::string& pad) {
    const size_t slash = pad.find_last_of('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

} // namespace

// A dot counts as the start of an extension only after the last slash: "werk.v2/plan.txt" becomes
// "werk.v2/plan", while "werk.v2/plan" comes back unchanged.
std::string ZonderExtensie(const std::string& bestand) {
    const size_t slash = bestand.find_last_of('/');
    const size_t punt = bestand.find_last_of('.');
    if (punt == std::string::npos || (slash != std::string::npos && punt < slash)) return bestand;
    return bestand.substr(0, punt);
}

std::string FiguurNaam(const std::string& basis, int nummer, const std::string& extensie) {
    return basis + "_" + IntToStrZeroPad(nummer, 3) + extensie;
}

// Gives the lowest number for which neither the .jpg nor the .bmp exists, since FormActivate uses
// one number for both names. With a .jpg at 1 and a .bmp at 2 the result is 3. The search ends at
// 999 without testing it, so that name may be taken; Button1Click asks before it overwrites.
int VolgendFiguurNummer(const std::string& basis) {
    int n = 1;
    while (n <= 998 && (FileExistsAny(FiguurNaam(basis, n, ".jpg")) || FileExistsAny(FiguurNaam(basis, n, ".bmp"))))
        ++n;
    return n;
}

Tbmp_form::Tbmp_form() : ui::Form("bmp_form", "bmp_form") {
    setStayOnTop(true);
    setPosition(ui::Position::MainFormCenter);
    setBorderStyle(ui::BorderStyle::Dialog);
    Label1.setCaption("Figuur wordt opgeslagen als :");
    Label1.setFont(ui::BoldFont());
    Edit1.setReadOnly(true);
    Edit1.setColor(ui::clSilver);
    Label2.setCaption("Kwaliteit jpg (%)");
    ComboBox1.setStyle(ui::ComboStyle::DropDownList);
    ComboBox1.setItems({"100", "80", "50", "40", "20"});
    ComboBox1.setItemIndex(0);
    cbFigOmschrijving.setCaption("Informatie in figuur opnemen");
    cbFigOmschrijving.setChecked(true);
    cbFigOpenen.setCaption("Opgeslagen figuur openen");
    geduldlbl.setCaption("Even geduld svp.....");
    geduldlbl.setFont(ui::BoldFont());
    geduldlbl.setVisible(false);
    Button1.setCaption("Ok");
    Button1.setModalResult(ui::mrOk);
    Button2.setCaption("Herstel");
    Button2.setModalResult(ui::mrCancel);
    PlaatsBesturing();

    // The handlers are attached after the controls have their starting values, so setting those
    // values above cannot run them.
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction&) { FormClose(); };
    for (ui::Edit* e : {&Edit2, &Edit3, &Edit4, &Edit5})
        e->onChange = [this] { Edit2Change(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    cbFigOmschrijving.onClick = [this] { cbFigOmschrijvingClick(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
}

// Lays out the window in fixed pixels. The label and edit pairs become children of
// PanelOmschrijving, so their positions count from the panel's corner and cbFigOmschrijvingClick
// can show or hide them as one.
void Tbmp_form::PlaatsBesturing() {
    setClientSize(420, 330);
    Label1.setBounds(8, 8, 300, 16);
    Edit1.setBounds(8, 28, 404, 22);
    Edit1.setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    Label2.setBounds(8, 63, 130, 16);
    ComboBox1.setBounds(142, 60, 70, 22);
    cbFigOmschrijving.setBounds(8, 90, 300, 20);
    PanelOmschrijving.setBounds(0, 114, 420, 124);
    PanelOmschrijving.setBevel(ui::Bevel::None);
    const std::pair<ui::Label*, const char*> labels[] = {{&lblProjectnummer, "Project nummer"},
                                                         {&lblProjectomschrijving, "Projectomschrijving"},
                                                         {&lblVariant, "Variant"},
                                                         {&lblBestandsnaam, "Bestandsnaam"}};
    ui::Edit* edits[] = {&Edit2, &Edit3, &Edit4, &Edit5};
    int top = 4;
    // Both arrays are read with the same index, so their order must match and the limit must
    // follow their length. The rows start at 4, 34, 64 and 94; the last ends at 116, within the
    // panel's height of 124.
    for (int i = 0; i < 4; ++i) {
        labels[i].first->setParentControl(&PanelOmschrijving);
        labels[i].first->setCaption(labels[i].second);
        labels[i].first->setBounds(8, top + 3, 130, 16);
        edits[i]->setParentControl(&PanelOmschrijving);
        edits[i]->setBounds(142, top, 270, 22);
        edits[i]->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
        top += 30;
    }
    cbFigOpenen.setBounds(8, 244, 300, 20);
    geduldlbl.setBounds(8, 272, 200, 16);
    Button1.setBounds(246, 296, 80, 26);
    Button2.setBounds(332, 296, 80, 26);
}

// Builds the caption from the program line, a blank line and the filled-in fields, one per line.
// An empty field is left out and leaves no gap.
std::string Tbmp_form::Bijschrift() const {
    std::string tekst = "Quorvane " + programmaversie + "\n\n";
    for (const ui::Edit* e : {&Edit2, &Edit3, &Edit4, &Edit5})
        if (!e->text().empty()) tekst += e->text() + "\n";
    return tekst;
}

// The text is kept in hudtekst even when there is no 3D window; with one, the view is invalidated
// so that it is drawn again with the new caption.
void Tbmp_form::ToonBijschrift(const std::string& tekst) {
    hudtekst = tekst;
    if (visualform == nullptr) return;
    visualform->PrintText1.setText(tekst);
    visualform->GLSceneViewer1.viewer().invalidate();
}

// Prepares a new export: shows the caption as the checkbox says, puts the palette away and
// proposes the next free file name. Without a base name it stops before touching the name fields.
void Tbmp_form::FormActivate() {
    if (visualform != nullptr) visualform->PrintText1.setVisible(cbFigOmschrijving.checked());
    // The palette must not cover part of the view in the picture.
    snelbuttonszichtbaar = snelbuttonform != nullptr && snelbuttonform->visible();
    if (snelbuttonform != nullptr) snelbuttonform->hide();

    const std::string basis = Form1 != nullptr ? ZonderExtensie(Form1->Edit12.text()) : std::string();
    if (basis.empty()) {
        // The commands that export a picture open this window modally; shown otherwise (as a window of the
        // program), it proposes nothing and asks nothing.
        if (isModal()) ui::MessageDlg(MeldingOpslaan, ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    const int n = VolgendFiguurNummer(basis);
    jpgbestand = FiguurNaam(basis, n, ".jpg");
    bmpbestand = FiguurNaam(basis, n, ".bmp");
    // Set before Edit5 gets its text, because Edit2Change puts this folder in front of whatever
    // Edit5 holds.
    map_ = MapVan(jpgbestand);
    geduldlbl.setVisible(false);
    Edit1.setText(jpgbestand);
    Edit5.setText(NaamVan(Edit1.text()));
    ToonBijschrift(Bijschrift());
    if (PanelOmschrijving.visible()) Edit5.setFocus();
}

// Shared by the four fields. The full path is rebuilt from the folder found at activation and the
// name in Edit5; the caption on the view follows only while this window is visible.
void Tbmp_form::Edit2Change() {
    geduldlbl.setVisible(false);
    const std::string tekst = Bijschrift();
    Edit1.setText(map_ + Edit5.text());
    if (visible()) ToonBijschrift(tekst);
}

// Writes the snapshot under the name in Edit1. Refusing to overwrite ends the window as a cancel,
// before anything is hidden or written.
void Tbmp_form::Button1Click() {
    geduldlbl.setVisible(true);
    const std::string bestand = Edit1.text();
    if (FileExistsAny(bestand) && ui::MessageDlg("Filenaam : " + bestand + " bestaat reeds; overschrijven ?",
                                                 ui::MsgDlgType::Confirmation, ui::mbOKCancel) != ui::mrOk) {
        geduldlbl.setVisible(false);
        if (isModal())
            setModalResult(ui::mrCancel);
        else
            close();
        return;
    }
    // The picture must not show this window.
    hide();
    if (visualform != nullptr) visualform->GLSceneViewer1.viewer().invalidate();
    ui::Application::ProcessMessages();

    int q = 100;
    TryParseInt(ComboBox1.text(), q);
    jpegkwaliteit = q;
    scene::Image beeld;
    // The tests run in order: without a 3D window no snapshot is tried, and WriteJpeg is reached
    // only with an image and a file name. Each of these failures gives the same message.
    const bool gemaakt = visualform != nullptr && visualform->GLSceneViewer1.viewer().snapshot(beeld);
    if (!gemaakt || bestand.empty() || !picture::WriteJpeg(beeld, bestand, q))
        ui::MessageDlg(MeldingMislukt, ui::MsgDlgType::Error, ui::mbOK);

    geduldlbl.setVisible(false);
    // The caption may go only now, as the snapshot above has to include it.
    hudtekst.clear();
    if (visualform != nullptr) visualform->PrintText1.setVisible(false);
    if (FileExistsAny(bestand) && cbFigOpenen.checked()) ExecuteFile(bestand, "", "", SW_SHOW);
}

void Tbmp_form::Button2Click() {
    if (visualform != nullptr) visualform->PrintText1.setVisible(false);
    close();
}

// Only visibility changes here; the fields and the caption text are kept, so ticking the box again
// brings both back.
void Tbmp_form::cbFigOmschrijvingClick() {
    PanelOmschrijving.setVisible(cbFigOmschrijving.checked());
    if (visualform != nullptr) visualform->PrintText1.setVisible(cbFigOmschrijving.checked());
}

// Text that is not a number leaves the quality as it was.
void Tbmp_form::ComboBox1Change() {
    int q = 0;
    if (TryParseInt(ComboBox1.text(), q)) jpegkwaliteit = q;
}

// The palette hidden by FormActivate is brought back through the 3D window's own button, and only
// if it was visible then.
void Tbmp_form::FormClose() {
    if (snelbuttonszichtbaar && visualform != nullptr) visualform->bt_snelbuttons.click();
    if (visualform != nullptr) visualform->PrintText1.setVisible(false);
}

} // namespace qv
