// The tool palette's quick buttons: the facade editor's and the bulk editor's operations on the 3D selection,
// moving and copying, deleting, the one-sided join, undoing, the block input and the picture export.
#include <set>
#include <string>
#include <vector>

#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gevelaansluiten.h"
#include "model/gridstomodel.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "view3d/palet.h"
#include "view3d/paletregels.h"
#include "view3d/scenepool.h"
#include "view3d/selection.h"

namespace qv {

namespace {

bool GevelPaletknoppen(int i) {
    return i >= 1 && i <= nrgevels && i < static_cast<int>(gevels.size());
}

bool OpeningPaletknoppen(int i) {
    return i >= 1 && i <= nropeningen;
}

int AantalGevels() {
    return visualform->ListBox2.count();
}

// A quick button that runs an operation of the facade editor on the selected facades.
struct GevelOperatie {
    int nodig;           // facades needed
    const char* melding; // shown when fewer are selected
    bool aansluitingUit; // the editor's "Gevelaansluitingen behouden" off when more than one facade is selected
    const char* operatie;
    bool bevat;                // the first operation containing the text
    int velden;                // the editor's Edit1 .. Edit<velden> := "-999": the reference facade's value
    bool tonen;                // the editor is shown; else its Ok is pressed
    bool breedteEigen = false; // Edit5 (width) emptied: every facade keeps its own width
};

void VoerUit(const GevelOperatie& op) {
    if (AantalGevels() < op.nodig) {
        ui::ShowMessage(op.melding);
        return;
    }
    if (op.aansluitingUit && AantalGevels() > 1) editgevel->aansluitbox.setChecked(false);
    if (!KiesRegel(editgevel->ComboBox1, op.operatie, op.bevat)) return;
    ui::Edit* velden[] = {&editgevel->Edit1, &editgevel->Edit2, &editgevel->Edit3, &editgevel->Edit4};
    for (int k = 0; k < op.velden && k < 4; ++k)
        velden[k]->setText("-999");
    // A width left in the field by an earlier use of the editor would otherwise be given to every facade.
    if (op.breedteEigen) editgevel->Edit5.setText("");
    if (op.tonen)
        editgevel->showModal();
    else
        editgevel->Button1.click();
}

void RijLeegmakenPaletknoppen(ui::StringGrid& g, int rij) {
    if (rij < 1 || rij >= g.rowCount()) return;
    for (int c = 0; c < g.colCount(); ++c)
        g.setCell(c, rij, {});
}

// Clears the grid rows of the listed openings and the scenario grid rows of the scenarios on them; their outlines
// are hidden until the update. Names are matched whole and a to z in any case, scenario rows found by their own
// grid row.
void WisOpeningen(const std::vector<int>& lijst) {
    inputform->setActiveControl(&inputform->StringGrid1);
    std::set<std::string> namen;
    for (int i : lijst) {
        if (!OpeningPaletknoppen(i)) continue;
        TOpening& o = openingen[i];
        if (!o.name.empty()) namen.insert(NameKeyAz(o.name));
        RijLeegmakenPaletknoppen(inputform->StringGrid1, o.gridindex);
        if (o.OmlijningGL > 0)
            if (scene::Lines* l = PoolLijn(o.OmlijningGL)) l->setVisible(false);
        o.ActieveBrand.clear();
        o.changed = true;
    }
    for (int rij : ScenarioRijenVanOpeningen(namen))
        RijLeegmakenPaletknoppen(Form1->StringGrid0, rij);
}

// Moving or copying the selection: openings alone go to the bulk editor, facades to the facade editor.
void VerplaatsOfCopieer(const char* melding, ui::RadioButton& modus, const char* operatie) {
    if (visualform->ListBox1.count() == 0 && AantalGevels() == 0) {
        ui::ShowMessage(melding);
        FocusOpViewer();
        return;
    }
    if (AantalGevels() == 0) {
        modus.setChecked(true);
        selecteditform->PreFormActivate();
        selecteditform->showModal();
    } else {
        if (AantalGevels() > 1) editgevel->aansluitbox.setChecked(false);
        if (KiesRegel(editgevel->ComboBox1, operatie, false)) editgevel->showModal();
    }
    FocusOpDrieD();
}

// Aligning the selected openings by a mode of the bulk editor.
void UitlijnenPaletknoppen(ui::RadioButton& modus) {
    if (visualform->ListBox1.count() >= 1) {
        modus.setChecked(true);
        selecteditform->Button1.click();
    } else {
        ui::ShowMessage("Selecteer de uit-te-lijnen gevelopeningen");
    }
    FocusOpViewer();
}

} // namespace

void FocusOpDrieD() {
    if (visualform != nullptr && visualform->visible()) visualform->activate();
}

void FocusOpViewer() {
    if (visualform == nullptr) return;
    visualform->GLSceneViewer1.setFocus();
    FocusOpDrieD();
}

// ---- facade editor

void Tsnelbuttonform::sb_aansluitClick() {
    VoerUit({1, "Selecteer eerst de aan te sluiten gevels...", false, "Aansluiten //", false, 0, false});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton1Click() {
    VoerUit({1, "Selecteer eerst de te splitsen gevels...", true, "Splitsen (horizontaal)", false, 1, false});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton2Click() {
    VoerUit({1, "Selecteer eerst de te splitsen gevels...", true, "Splitsen (verticaal)", false, 0, true});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton5Click() {
    VoerUit({0, "", false, "Draaien", false, 0, true});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton8Click() {
    VoerUit({1, "Selecteer eerst de te koppelen gevels...", true, "Koppelen", true, 0, true});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton15Click() {
    VoerUit({2, "Selecteer eerst de uit te lijnen gevels...", false, "Instellen (gegevens)", false, 4, false, true});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton7Click() {
    VoerUit({1, "Selecteer eerst de te verbergen gevel(s)...", true, "Onzichtbaar (tijdelijk)", false, 0, false});
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton4Click() {
    std::vector<int> lijst;
    for (int i : SelectieIndices(visualform->ListBox2))
        if (GevelPaletknoppen(i)) lijst.push_back(i);
    if (lijst.empty()) {
        ui::ShowMessage("Selecteer eerst de aan te sluiten gevels...");
        return;
    }
    // Only the second and later facades change length, up to the first one.
    BeginInputCommand();
    const std::string a = gevels[static_cast<size_t>(lijst.front())].name;
    for (size_t k = 1; k < lijst.size(); ++k) {
        SluitGevelsEnkelzijdigAan(a, gevels[static_cast<size_t>(lijst[k])].name, inputform->StringGrid2,
                                  inputform->StringGrid1, true);
        FocusOpDrieD();
    }
    laatstegrid = "stringgrid3";
    StoreInputStep(true);
    MarkeerResultatenVerouderd();
    visualform->updatebtn.click();
    FocusOpDrieD();
}

// ---- the selection as a whole

void Tsnelbuttonform::sb_verschuifClick() {
    VerplaatsOfCopieer("Selecteer de te verplaatsen objecten [gevels / openingen] ", selecteditform->RadioButton5,
                       "Verschuiven //");
}

void Tsnelbuttonform::sb_copieClick() {
    VerplaatsOfCopieer("Selecteer de te copieren objecten [gevels / openingen] ", selecteditform->RadioButton3,
                       "Copieren //");
}

void Tsnelbuttonform::SpeedButton3Click() {
    // The facade editor refuses its delete while a row of the model could not be read, and says why: the selected
    // openings then stay as well.
    if (AantalGevels() > 0 && !OngelezenRij().empty()) {
        if (KiesRegel(editgevel->ComboBox1, "Verwijderen", false)) editgevel->Button1.click();
        FocusOpDrieD();
        return;
    }
    const std::vector<int> openingLijst = SelectieIndices(visualform->ListBox1);
    const bool openingenGekozen = !openingLijst.empty();
    // The openings' rows are cleared first: the facade editor's delete then takes them into its one undo step and
    // update, and the opening indices are still those of the model the selection was made in.
    if (openingenGekozen) {
        WisOpeningen(openingLijst);
        laatstegrid = "stringgrid1";
    }
    bool bijgewerkt = false;
    if (AantalGevels() > 0 && KiesRegel(editgevel->ComboBox1, "Verwijderen", false)) {
        editgevel->Button1.click();
        // A delete the editor carried out ends with its undo step and update, and empties the selection lists.
        bijgewerkt = AantalGevels() == 0;
    }
    if (openingenGekozen) {
        selectieactief = false;
        visualform->ListBox1.clear();
        if (!bijgewerkt) {
            StoreInputStep(true);
            invoergewijzigd = true;
            visualform->updatebtn.click();
        }
        MarkeerResultatenVerouderd();
    }
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton6Click() {
    if (undopositie == undooudste) {
        ui::ShowMessage("Geen herstel (meer) mogelijk");
    } else {
        inputform->Undo1.click();
        visualform->updatebtn.click();
    }
    FocusOpDrieD();
}

void Tsnelbuttonform::SpeedButton14Click() {
    blokform->showModal();
    visualform->updatebtn.click();
    FocusOpDrieD();
}

// ---- openings

void Tsnelbuttonform::SpeedButton10Click() {
    UitlijnenPaletknoppen(selecteditform->RadioButton4);
}

void Tsnelbuttonform::SpeedButton9Click() {
    UitlijnenPaletknoppen(selecteditform->RadioButton7);
}

void Tsnelbuttonform::SpeedButton11Click() {
    UitlijnenPaletknoppen(selecteditform->RadioButton1);
}

void Tsnelbuttonform::SpeedButton12Click() {
    UitlijnenPaletknoppen(selecteditform->RadioButton2);
}

void Tsnelbuttonform::SpeedButton13Click() {
    // "Instellen" checked anew fills the bulk editor's fields from the opening selection.
    selecteditform->RadioButton6.setChecked(false);
    selecteditform->RadioButton6.setChecked(true);
    ui::Edit& band = selecteditform->ed_brandwerend;
    band.setText(BrandwerendOmgezet(band.text()));
    selecteditform->CheckBox3.setChecked(true);
    selecteditform->Button1.click();
    FocusOpDrieD();
}

void Tsnelbuttonform::btnprinfigClick() {
    bmp_form->showModal();
}

} // namespace qv
