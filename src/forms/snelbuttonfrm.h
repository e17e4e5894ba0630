// The tool palette of the 3D view: quick buttons for the editors, hiding and showing, deleting and undoing, the
// drawing modes with their snapping, and the underlay chooser.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/morecontrols.h"

namespace qv {

class Tsnelbuttonform : public ui::Form {
public:
    Tsnelbuttonform();

    // Facade quick buttons (small picture buttons; their hints tell what they do).
    ui::Panel Panel1{this, "Panel1"};
    ui::SpeedButton sb_aansluit{this, "sb_aansluit"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton15{this, "SpeedButton15"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::SpeedButton SpeedButton8{this, "SpeedButton8"};
    ui::Button btn_verberg{this, "btn_verberg"};     // "Selectie verbergen"
    ui::Button Button1{this, "Button1"};             // "Verborgen->zichtbaar"
    ui::Button Button7{this, "Button7"};             // hidden: hides the facades in front of the selected facade
    ui::Button btn_zichtbaar{this, "btn_zichtbaar"}; // hidden: "Alles zichtbaar" after an underlay placement

    // Opening quick buttons.
    ui::Panel Panel2{this, "Panel2"};
    ui::SpeedButton SpeedButton10{this, "SpeedButton10"};
    ui::SpeedButton SpeedButton9{this, "SpeedButton9"};
    ui::SpeedButton SpeedButton13{this, "SpeedButton13"};
    ui::SpeedButton SpeedButton11{this, "SpeedButton11"};
    ui::SpeedButton SpeedButton12{this, "SpeedButton12"};
    ui::Button btnprinfig{this, "btnprinfig"}; // "Print 3D"

    // Quick buttons for the selection as a whole.
    ui::Panel Panel3{this, "Panel3"};
    ui::SpeedButton sb_verschuif{this, "sb_verschuif"};
    ui::SpeedButton sb_copie{this, "sb_copie"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};   // delete the selection
    ui::SpeedButton SpeedButton6{this, "SpeedButton6"};   // undo
    ui::SpeedButton SpeedButton7{this, "SpeedButton7"};   // hides the selected facades through the facade editor
    ui::SpeedButton SpeedButton14{this, "SpeedButton14"}; // block input

    // Drawing modes and snapping.
    ui::Panel Panel5{this, "Panel5"};
    ui::CheckBox cb_tekengevel{this, "cb_tekengevel"}; // "3D_tekenen gevels"
    ui::CheckBox cb_tekenraam{this, "cb_tekenraam"};   // "3D_teken ramen"
    ui::CheckBox cb_hulplijnen{this, "cb_hulplijnen"}; // "Hulplijnen/coord."
    ui::CheckBox cb_snapgrid{this, "cb_snapgrid"};     // "Snap op grid"
    ui::CheckBox cb_snaphoek{this, "cb_snaphoek"};     // "Snap op hoek"
    ui::Label snaptekst{this, "snaptekst"};            // "Grid (mm)"
    ui::ComboBox cb_plakafstand{this, "cb_plakafstand"};

    // Underlays.
    ui::Panel schaalpanel{this, "schaalpanel"};
    // Underlay chooser: "" , "nieuwe plattegrond", "nieuw gevelaanzicht", then the underlay names.
    ui::ComboBox combo_plattegrond{this, "combo_plattegrond"};

    // Underlay file import: the file dialog of a new underlay ("PDF (*.pdf)|*.pdf", pictures after it) and the label
    // that tells the resolution the drawing was taken at (hidden; the placement panel shows it).
    ui::OpenPictureDialog OpenplattegrondDialog1;
    ui::Label DPIlabel{this, "DPIlabel"};

    // ---- underlays: chooser panel, placement panel and their handlers (view3d/onderleggers.cpp)
    ui::Label lblFiguur{this, "lblFiguur"};                           // "Selecteer 3D figuur"
    ui::Button btn_verwijderen{this, "btn_verwijderen"};              // "Verwijderen 3DFiguur"
    ui::CheckBox cbPlattegrond{this, "cbPlattegrond"};                // "Plattegrond zichtbaar"
    ui::CheckBox cbGevelaanzicht{this, "cbGevelaanzicht"};            // "Gevelaanzicht zichtbaar"
    ui::CheckBox VerschuifAanzicht{this, "VerschuifAanzicht"};        // "Verschuif gevel aanzicht"
    ui::Label labelVerschuifAanzicht{this, "labelVerschuifAanzicht"}; // "(Alt+pijltoetsen)"
    ui::Button btnAndereGevel{this, "btnAndereGevel"};                // "Verplaats aanzicht (loodrecht)"
    // Placement fields of a new underlay (hidden until a placement starts).
    ui::Panel panel_schaling{this, "panel_schaling"};
    ui::Label lblSlepen{this, "lblSlepen"};         // "R_muisknop: slepen"
    ui::Label lblZoomen{this, "lblZoomen"};         // "Scroll: in/uitzoomen"
    ui::Label Label123{this, "Label123"};           // the click instruction
    ui::Label Label3{this, "Label3"};               // "= Vul onderstaande gevens in"
    ui::Label lblNaam{this, "lblNaam"};             // "Naam fig"
    ui::Edit ed_naam{this, "ed_naam"};              // at most 15 characters
    ui::Label lblNivo{this, "lblNivo"};             // "Nivo [m]"
    ui::Edit ed_nivo{this, "ed_nivo"};              // level of a floor plan
    ui::Label lblReferentie{this, "lblReferentie"}; // "Referentiepunt figuur"
    ui::Label lblBx{this, "lblBx"};                 // "X-coordinaat"
    ui::Edit ed_bx{this, "ed_bx"};
    ui::Label lblBy{this, "lblBy"}; // "Y-coordinaat"
    ui::Edit ed_by{this, "ed_by"};
    ui::Label Label7{this, "Label7"}; // "pdf op schaal"
    ui::Label Label4{this, "Label4"}; // "Schaal"
    ui::Edit ed_b2x{this, "ed_b2x"};  // the scale 1:N
    ui::Label Label8{this, "Label8"};
    ui::Edit ed_b2y{this, "ed_b2y"};
    ui::Label lblLaatst{this, "lblLaatst"};               // "Laatst"
    ui::Label lblGeselecteerde{this, "lblGeselecteerde"}; // "geselecteerde "
    ui::Label lblPunt{this, "lblPunt"};                   // "punt :"
    ui::Edit Edit1{this, "Edit1"};                        // number of the last clicked reference point
    ui::Button Button3{this, "Button3"};                  // "Ok" (default button)
    ui::Button Button4{this, "Button4"};                  // "Cancel"
    // Hidden: the turn, the facade name, the placement method and the last clicked point.
    ui::Edit ed_hoek{this, "ed_hoek"};
    ui::Edit gevelnaam{this, "gevelnaam"};
    ui::ComboBox cb_schaalwijze{this, "cb_schaalwijze"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Edit Edit3{this, "Edit3"};
    // Hidden: import and set-up of a new underlay, pressed by the chooser.
    ui::Button Button5{this, "Button5"};

    void combo_plattegrondClick();
    void Button5Click();
    void Button3Click();
    void Button4Click();
    void btn_weghalenplattegrondClick();
    void cbPlattegrondClick();
    void cbGevelaanzichtClick();
    void VerschuifAanzichtClick();
    void btnAndereGevelClick();
    void cb_schaalwijzeChange();
    // Shows the underlay of that name (A.4 of the chooser) or starts a new floor plan or elevation.
    void ToonOnderlegger(const std::string& naam);
    void NieuweOnderlegger(bool aanzicht);
    // The turning keys while an underlay is placed.
    void OnderleggerToetsNeer(ui::KeyEvent& e);
    void OnderleggerToetsLos();
    // Layout, texts and events of the two underlay panels (and the 3D window's placement status panel).
    void PlaatsOnderleggerpanelen();
    // ---- end of the underlay block

    // What the opening mode changes and gives back when it ends.
    ui::Color oudekleur{};
    bool oudewanden = false;
    bool oudebrandwand = false;

    // Form events.
    void FormActivate();
    void FormKeyDown(ui::KeyEvent& e);
    // Keys typed while the palette has the keyboard act in the 3D view, except in the grid field.
    void FormKeyPress(ui::KeyPressEvent& e);
    void FormKeyUp(ui::KeyEvent& e);
    bool HoudtToetsen() const;
    void FormClose();

    // Facade quick buttons.
    void sb_aansluitClick();
    void SpeedButton4Click();
    void SpeedButton15Click();
    void SpeedButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton8Click();
    // Hides the selected facades and openings (and what stands only on them) and empties the selection lists.
    void btn_verbergClick();
    // Shows every hidden facade, opening, compartment and scenario again.
    void Button1Click();
    // Selects every facade with a corner more than 0.1 m in front of the first selected facade and hides them.
    void Button7Click();
    void btn_zichtbaarClick();

    // Opening quick buttons.
    void SpeedButton10Click();
    void SpeedButton9Click();
    void SpeedButton13Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void btnprinfigClick();

    // Selection quick buttons.
    void sb_verschuifClick();
    void sb_copieClick();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton14Click();

    // Drawing modes and snapping.
    void cb_tekengevelClick();
    void cb_tekenraamClick();
    void cb_hulplijnenClick();
    void cb_snapgridClick();
    void cb_snaphoekClick();
    void cb_plakafstandChange();

    // The 3D PDF export (export3dpdf.cpp): the hidden button "U3D" and its set-up, run once by the constructor.
    ui::Button btn_u3d{this, "btn_u3d"};
    void btn_u3dClick();
    void U3dOpbouw();

private:
    void PlaatsKnoppen();     // layout and pictures of the quick buttons, their hints and events
    void PlaatsTekenpaneel(); // Panel5: controls, start state and events
    void PasHoogteAan();      // the palette's height: down to its lowest visible panel
};

extern Tsnelbuttonform* snelbuttonform;

} // namespace qv
