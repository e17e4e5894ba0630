// The 3D window: edition and fire lists, filters, selection lists, progress gauge, the viewer and the containers
// of pooled scene objects.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "view3d/scenepool.h"

namespace qv {

class Tvisualform : public ui::Form {
public:
    Tvisualform();

    // Top panel with the edition, fire and filter fields; the viewer fills the rest of the window.
    ui::Panel pnlTop{this, "pnlTop"};
    ui::Label Label6{this, "Label6"}; // caption of the edition chooser
    ui::Label lblBrand{this, "lblBrand"};
    ui::Label lblFilter{this, "lblFilter"};
    ui::Label lblKijkhoogte{this, "lblKijkhoogte"};
    // The viewer; its colour is the background colour of the scene (a Windows colour number).
    ui::Panel GLSceneViewer1{this, "GLSceneViewer1"};
    // Edition of the standard: "NEN6068_2020" (item 0, chosen at start) ... "NEN6058_COMPACT".
    ui::ComboBox rekencombo{this, "rekencombo"};
    ui::CheckBox cb_semidicht{this, "cb_semidicht"}; // "semi-openingen gesloten"
    // The fire list: item 0 "geblust", then compartment names and aliases.
    ui::ComboBox vfBrandcombo{this, "vfBrandcombo"};
    ui::Gauge VGauge1{this, "VGauge1"};
    ui::Edit Enkel_blok{this, "Enkel_blok"};             // name filter
    ui::Edit edit_zichthoogte{this, "edit_zichthoogte"}; // level filter; typing sets zichthoogtegewijzigd
    ui::ListBox ListBox1{this, "ListBox1"};              // selected openings: index as decimal text
    ui::ListBox ListBox2{this, "ListBox2"};              // selected facades: index as six digits
    ui::Button updatebtn{this, "updatebtn"};             // the 3D update
    ui::Button updatesnel{this, "updatesnel"};           // the quick update

    // Containers of pooled scene objects.
    TPoolContainer polycube{"polygon", {}};
    TPoolContainer constructiecube{"polygon", {}};
    TPoolContainer vlamcube{"polygon", {}};
    TPoolContainer polylijncube{"polyline", {}};
    TPoolContainer naamcube{"spacetext", {}};
    TPoolContainer conecube{"cone", {}};

    void FormCreate();
    // Places the controls (the window's designed layout).
    void PlaatsBesturing();
};

extern Tvisualform* visualform;

} // namespace qv
