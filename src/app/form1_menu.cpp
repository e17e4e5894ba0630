// The main window's menu bar: the menus "Bestand", "Scherm", "Rekenen", "Extra" and "Help" with their shortcuts,
// the hidden menus of the steel research and the spreadsheet link, and the small commands of the menus.
#include "forms/form1.h"

#include "forms/blokfrm.h"
#include "forms/visualfrm.h"
#include "model/files.h"
#include "view3d/tekenmodi.h"

namespace qv {

namespace {
// Web page of the instruction videos.
constexpr const char* kInstructieVideos = "https://www.quorvane.nl/instructievideos";
} // namespace

void TForm1::MaakMenu() {
    ui::MenuItem& hoofd = mainMenu();
    for (ui::MenuItem* m : {&Bestand1, &Scherm1, &Run1, &Extra1, &Staalopwarming1, &Excel2, &Help1}) {
        hoofd.add(*m);
    }
    for (ui::MenuItem* m :
         {&Newcase1, &Open1, &openrecent, &Invoegen1, &save, &Saveas1, &saveas2020, &importIFC, &Print1}) {
        Bestand1.add(*m);
    }
    Bestand1.add("-");
    Bestand1.add(E_xit);
    openrecent.add(bestanden1);
    Print1.add(pfile_1);

    for (ui::MenuItem* m : {&Input, &Geometry1, &NPRinvoer1, &IFCform1, &herhaal, &Scenarios1, &miVariantform}) {
        Scherm1.add(*m);
    }
    herhaal.setVisible(false);
    Scenarios1.setVisible(false);
    miVariantform.setVisible(false);

    // F9 reaches "Bereken geselecteerde scenario's" through the window's key-up handler (its caption names it).
    Run1.add(rekenpunt1);
    Run1.add(Berekenallescenarios1);
    Run1.add(menubatch);
    Berekenallescenarios1.setShortCut(ui::MakeShortCut(ui::vk::F9, ui::ssCtrl));
    menubatch.setVisible(false);

    Extra1.add(miSchalen);

    // Research commands without a visible way in (no item of theirs has a shortcut). The menus stay enabled as every
    // top-level menu is at rest, so that a run's end, which enables them all, leaves them as they were.
    for (ui::MenuItem* m : {&staalinit, &staalstart, &vlamdoorsnijding1}) {
        Staalopwarming1.add(*m);
    }
    Staalopwarming1.setVisible(false);
    for (ui::MenuItem* m : {&Start1, &Read_vals1, &Gos1, &Close1}) {
        Excel2.add(*m);
    }
    Excel2.setVisible(false);

    Help1.add(helpfile);
    Help1.add(YT);

    Input.onClick = [this] { InputClick(); };
    herhaal.onClick = [this] { herhaalClick(); };
    NPRinvoer1.onClick = [this] { NPRinvoer1Click(); };
    rekenpunt1.onClick = [this] { rekenpunt1Click(); };
    Berekenallescenarios1.onClick = [this] { Berekenallescenarios1Click(); };
    Newcase1.onClick = [this] { Newcase1Click(); };
    Open1.onClick = [this] { Open1Click(); };
    Invoegen1.onClick = [this] { Invoegen1Click(); };
    save.onClick = [this] { saveClick(); };
    Saveas1.onClick = [this] { Saveas1Click(); };
    saveas2020.onClick = [this] { saveas2020Click(); };
    // Recent files: at most 30, listed after "bestanden".
    MRUFiles1.SetMaxEntries(30);
    MRUFiles1.SetMenuItem(&bestanden1);
    MRUFiles1.OnClick = [this](TMRUFiles&, const std::string& fileName) { MRUFiles1Click(fileName); };
    E_xit.onClick = [this] { E_xitClick(); };
    Button5.setCaption("show geometrie");
    Button5.setVisible(false);
    Button5.onClick = [this] { Button5Click(); };
    Geometry1.onClick = [this] { Button5Click(); };
    helpfile.onClick = [this] { helpfileClick(); };
    YT.onClick = [this] { YTClick(); };
    pfile_1.onClick = [this] { pfile_1Click(); };
    Scenarios1.onClick = [this] { Scenarios1Click(); };
    importIFC.onClick = [this] { importIFCClick(); };
    IFCform1.onClick = [this] { IFCform1Click(); };
}

void TForm1::E_xitClick() {
    close();
}

void TForm1::helpfileClick() {
    OpenHelpPdf();
}

void TForm1::YTClick() {
    // Without a browser the user learns so, and the address to open by hand.
    ShowDocument(kInstructieVideos);
}

void TForm1::NPRinvoer1Click() {
    VerlaatTekenmodi();
    blokform->showModal();
    visualform->show();
}

} // namespace qv
