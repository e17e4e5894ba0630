// The main window's report command, the 3D view of a scenario's observation point, the way back to the scenario
// grid and the small commands that no control starts.
#include "forms/form1.h"

#include "app/linkedparts.h"
#include "calc/worldtransforms.h"
#include "forms/driedopties.h"
#include "forms/foutfrm.h"
#include "forms/informatiefrm.h"
#include "forms/printfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "view3d/cameracentre.h"
#include "view3d/picking.h"
#include "view3d/tekenmodi.h"

namespace qv {

namespace {

// Why a report holds no results: on the scenario table's pages, and in the message before the file is chosen.
const char* const kRapportFoutenInInvoer =
    "Resultaten niet afgedrukt: fouten in invoer. Verbeter de invoer en bereken alle scenario's (Ctrl+F9).";
const char* const kRapportNietUpToDate =
    "Resultaten niet afgedrukt: de resultaten zijn niet up-to-date. Bereken alle scenario's (Ctrl+F9).";
const char* const kRapportNietUpToDateMelding =
    "resultaten zijn niet up-to-date..., resultaten niet afgedrukt... (bereken alle scenario's met Ctrl+F9)";

// Keeps the main window's save dialog as the other commands set it up, whatever the report command does with it.
class BewaarDialoog {
public:
    explicit BewaarDialoog(ui::SaveDialog& d) : dialoog_(d), bewaard_(d) {}
    ~BewaarDialoog() { dialoog_ = bewaard_; }
    BewaarDialoog(const BewaarDialoog&) = delete;
    BewaarDialoog& operator=(const BewaarDialoog&) = delete;

private:
    ui::SaveDialog& dialoog_;
    ui::SaveDialog bewaard_;
};

} // namespace

void TForm1::RapportDialoog(ui::SaveDialog& d, const std::string& modelbestand) {
    d.title = "Uitvoer naar bestand....";
    d.filter = "PDF file (*.PDF)|*.PDF";
    d.defaultExt = "pdf";
    d.fileName = TextBeforeFirstDot(ExtractFileNamePart(modelbestand));
    d.initialDir = ExtractFolder(modelbestand);
}

void TForm1::pfile_1Click() {
    // The figure list and its file live beside the model file: without one there is no report.
    if (Edit12.text().empty()) {
        ui::ShowMessage("Sla eerst het invoerbestand op (xxxx.npr) ");
        return;
    }
    if (printform == nullptr) return;
    // The report names the model's file and its date: changes the file does not hold are saved first, or the
    // report's header says that it shows them.
    if (bestandgewijzigd) {
        switch (ui::MessageDlg("Huidige case opslaan ?", ui::MsgDlgType::Confirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            saveClick();
            // A cancelled or failed save (the writer said why) ends the command.
            if (bestandgewijzigd) return;
            break;
        case ui::mrNo:
            break;
        default:
            return;
        }
    }
    printform->showModal();
    if (!rapportbezig) return;
    // The checks judge the grids as they stand: an error flag that an earlier run or check left says nothing of
    // them, and it is set again afterwards. The tables are converted in every case: the input pages print them.
    const bool eerderefout = ernstfout;
    ernstfout = false;
    checknum.click();
    GridsToModel();
    GridToScenarios();
    WisOpeningDebieten();
    const bool invoerfout = ernstfout;
    ernstfout = ernstfout || eerderefout;
    // Results that a run did not give for the model as it stands are left out, as are results beside input that
    // cannot be read; the report then has the input pages, and says why the results are missing.
    std::string zonderresultaten;
    if (invoerfout) {
        ui::ShowMessage("fouten in invoer..., resultaten niet afgedrukt...");
        zonderresultaten = kRapportFoutenInInvoer;
    } else if (!ResultatenPassend()) {
        ui::ShowMessage(kRapportNietUpToDateMelding);
        zonderresultaten = kRapportNietUpToDate;
    }

    BewaarDialoog bewaar(SaveDialog1);
    RapportDialoog(SaveDialog1, Edit12.text());
    if (!SaveDialog1.execute()) return;
    const std::string naam = SaveDialog1.fileName;
    if (UpperCase(TextAfterLastDot(naam)) != "PDF") {
        ui::ShowMessage("alleen bestanden met de extensie .pdf kunnen worden gemaakt...");
        return;
    }
    GridsToModel();
    if (linkedParts.pdfReport != nullptr && linkedParts.pdfReport(naam, zonderresultaten)) ShowDocument(naam);
}

void TForm1::view_3DClick() {
    brandcomboherstellen = true;
    const int rij = StringGrid0.selection().top;
    const int s = ScenarioOfGridRow(rij);
    if (s > 0) scenarios[static_cast<size_t>(s)].changed = true;
    muisscenario = s;
    if (s <= 0 || visualform == nullptr) return;

    const std::string brand = scenarios[static_cast<size_t>(s)].brandruimte;
    const std::vector<std::string>& branden = visualform->vfBrandcombo.items();
    int keuze = -1;
    for (size_t i = 0; i < branden.size() && keuze < 0; ++i)
        if (SameNameAz(branden[i], brand)) keuze = static_cast<int>(i);
    if (keuze < 0) {
        ui::ShowMessage("brandruimte " + brand + " bestaat niet. Pas model aan");
        return;
    }
    visualform->vfBrandcombo.setItemIndex(keuze);

    visualform->show();
    if (visualform->windowState() == ui::WindowState::Minimized) visualform->setWindowState(ui::WindowState::Maximized);
    selectieactief = true;

    // The edition of the row, with "SEMI" meaning that semi-open openings count as closed.
    const std::string versie = EditieInHuidigeVorm(UpperCase(StringGrid0.cell(8, rij)));
    const std::string zonderSemi = ReplaceAllText(versie, "SEMI", "");
    const std::vector<std::string>& edities = visualform->rekencombo.items();
    for (size_t i = 0; i < edities.size(); ++i) {
        if (edities[i] == zonderSemi) {
            if (visualform->rekencombo.itemIndex() != static_cast<int>(i))
                visualform->rekencombo.setItemIndex(static_cast<int>(i));
            break;
        }
    }
    const bool semi = versie.find("SEMI") != std::string::npos;
    if (visualform->cb_semidicht.checked() != semi) visualform->cb_semidicht.setChecked(semi);

    const int o = FindOpeningByName(StringGrid0.cell(2, rij));
    if (o > 0 && o <= nropeningen) {
        const int g = openingen[static_cast<size_t>(o)].g_index;
        if (g > 0 && g <= nrgevels && !gevels[static_cast<size_t>(g)].schilderen)
            ui::ShowMessage("geselecteerde opening is niet zichtbaar in 3D view (waarschijnlijk) door optie \"enkel "
                            "blok\"");
        RichtOpWaarneempunt(scenarios[static_cast<size_t>(s)].obs, openingen[static_cast<size_t>(o)].normaal,
                            openingen[static_cast<size_t>(o)].dakopening);
    }
    if (snelbuttonszichtbaar && snelbuttonform != nullptr && !snelbuttonform->visible()) snelbuttonform->show();
    invoergewijzigd = true;
    visualform->updatebtn.click();
    visualform->GLSceneViewer1.setFocus();
}

void TForm1::Scenarios1Click() {
    if (snelbuttonform != nullptr) snelbuttonform->hide();
    VerlaatTekenmodi();
    // The 3D window shows that it is busy until it is activated again, which hides the label.
    if (visualform != nullptr) visualform->Label1.setVisible(true);
    ui::Application::ProcessMessages();
    if (snelbuttonform != nullptr) snelbuttonform->hide();
    if (foutform != nullptr) foutform->close();
    show();
    StringGrid0.setFocus();
}

void TForm1::ExitClick() {
    close();
}

void TForm1::pprinterClick() {
    checknum.click();
    if (ernstfout) {
        ui::ShowMessage("er zijn fouten aanwezig in de gegevens in het invoerscherm, data kan niet worden geprint");
        return;
    }
    GridsToModel();
    GridToScenarios();
    WisOpeningDebieten();
}

void TForm1::Opties1Click() {
    if (optieform != nullptr) optieform->showModal();
}

void TForm1::OptiesClick() {
    if (drieD_opties == nullptr) return;
    drieD_opties->setLeft(25);
    drieD_opties->setTop(25);
    tekenopties.zender = "form1";
    drieD_opties->show();
}

} // namespace qv
