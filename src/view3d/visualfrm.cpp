// The 3D window: its controls, the edition list and the level filter's change flag.
#include "view3d/visualfrm.h"

#include "model/declaratie.h"

namespace qv {

Tvisualform* visualform = nullptr;

Tvisualform::Tvisualform() : ui::Form("visualform", "3D scherm") {
    setKeyPreview(true);
    setWindowState(ui::WindowState::Maximized);
    rekencombo.setStyle(ui::ComboStyle::DropDownList);
    cb_semidicht.setCaption("semi-openingen gesloten");
    Enkel_blok.setHint("Alleen gevelnamen/brandnamen die 1 vd tekst(en) in dit veld bevatten zijn zichtbaar");
    edit_zichthoogte.setHint("Alleen gevels/brandruimten op een hoogte [m] die in dit veld staat zijn zichtbaar");
    edit_zichthoogte.onKeyDown = [](ui::KeyEvent&) { zichthoogtegewijzigd = true; };
    updatebtn.setCaption("Update");
    updatebtn.setVisible(false);
    updatesnel.setVisible(false);
    FormCreate();
}

void Tvisualform::FormCreate() {
    herstelpositienodig = true;
    rekencombo.setItems(
        {"NEN6068_2020", "NEN6068_2016", "NEN6060_INDUSTRIE", "NEN6060_OVERIG", "NEN6058", "NEN6058_COMPACT"});
    rekencombo.setItemIndex(0);
    GLSceneViewer1.setColor(ui::clTeal);
}

} // namespace qv
