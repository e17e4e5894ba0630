// The colour table of a variant study's results: the steps of one set across, of another down, and in each cell the
// chosen signal of the chosen compartment and opening, coloured on a blue-purple-yellow scale.
#pragma once

#include <string>

#include "platform/scene/nodes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/morecontrols.h"
#include "platform/ui/stringgrid.h"

namespace qv {

class TKleurentabelForm : public ui::Form {
public:
    TKleurentabelForm();

    ui::StringGrid tabel{this, "tabel"};
    ui::Label lblXastitel1{this, "lblXastitel1"};
    ui::Label lblXastitel2{this, "lblXastitel2"};
    // The strip left of the table on which the vertical axis titles run downward.
    ui::PaintBox pbYtitels{this, "pbYtitels"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label lblBestand{this, "lblBestand"};
    ui::Label lblSetXas{this, "lblSetXas"};
    ui::ComboBox comboSetXas{this, "comboSetXas"};
    ui::Label lblSetYas{this, "lblSetYas"};
    ui::ComboBox comboSetYas{this, "comboSetYas"};
    ui::Label lblReduceer{this, "lblReduceer"};
    ui::ComboBox ComboReduceer{this, "ComboReduceer"};
    ui::Label lblWBOeis{this, "lblWBOeis"};
    ui::ComboBox ComboWBOeis{this, "ComboWBOeis"};
    ui::Label lblBrandruimte{this, "lblBrandruimte"};
    ui::ComboBox comboBrandruimte{this, "comboBrandruimte"};
    ui::Label lblObsOpening{this, "lblObsOpening"};
    ui::ComboBox ComboObsOpening{this, "ComboObsOpening"};
    ui::Label lblSignaal{this, "lblSignaal"};
    ui::ComboBox comboSignaal{this, "comboSignaal"};
    ui::Label lblKleurschaling{this, "lblKleurschaling"};
    ui::Label lblKleurMin{this, "lblKleurMin"};
    ui::ComboBox comboKleurMin{this, "comboKleurMin"};
    ui::Label lblKleurMax{this, "lblKleurMax"};
    ui::ComboBox comboKleurMax{this, "comboKleurMax"};
    ui::Button btAutoScale{this, "btAutoScale"};
    ui::Button btnPrintForm{this, "btnPrintForm"};
    ui::Button btInit{this, "btInit"};                   // hidden: initialisation
    ui::Button btnChangeSignal{this, "btnChangeSignal"}; // hidden: fills the table
    ui::Button Button2{this, "Button2"};                 // hidden: draws the titles
    ui::SaveDialog PrintDialog;

    bool kleurtabelklaar = false;
    int signaalindex = 0;
    std::string kleurbrandruimte;
    std::string kleurobsopening;
    std::string reduceerkeuze;
    std::string wbokeuze;
    std::string zoekteken = "@";
    double kleurmin = 0.0;
    double kleurmax = 1000.0;
    double waardemin = 10000.0;
    double waardemax = -10000.0;
    int reductieregel = 0;
    int reductieset = 0;
    int wboregel = 0;
    int wboset = 0;
    std::string xtitel1, xtitel2, ytitel1, ytitel2;

    void FormActivate();
    void FormResize();
    void btInitClick();
    void btnChangeSignalClick();
    void Button2Click();
    void tabelDrawCell(int col, int row, ui::CellState state, ui::CellStyle& style);
    void tabelClick();
    void btAutoScaleClick();
    void comboSetXasChange();
    void comboSetYasChange();
    void ComboReduceerChange();
    void ComboWBOeisChange();
    void comboBrandruimteChange();
    void ComboObsOpeningChange();
    void comboSignaalChange();
    void comboKleurMinChange();
    void comboKleurMaxChange();
    // "Print": the picture of the whole window onto the clipboard, then asks where to save it as a JPEG.
    void btnPrintFormClick();
    // Draws the vertical axis titles ytitel1 and ytitel2 down the window's left edge (window coordinates).
    void TekenYtitels(ui::Canvas& canvas) const;
    // The whole window as drawing calls: its face, the titles, the table with its colours and the panel.
    ui::Canvas Vensterbeeld() const;
    // The picture "Print" makes: Vensterbeeld drawn at the window's client size.
    bool Afdruk(scene::Image& beeld) const;
    // The variant window's "Tabel": the scale 0 to 1200, then the window.
    void ToonTabel();

    // Runs with the form's construction, after the controls above: connects their events.
    struct Koppeling {
        explicit Koppeling(TKleurentabelForm& form);
    } koppeling{*this};

private:
    // Fills the opening list with the openings of the chosen compartment named in the first run block.
    void VulOpeningen();
};

extern TKleurentabelForm* KleurentabelForm;

} // namespace qv
