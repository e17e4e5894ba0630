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
    PlaatsBesturing();
    FormCreate();
}

void Tvisualform::PlaatsBesturing() {
    constexpr int breed = 1200;
    setClientSize(breed, 700);
    pnlTop.setBounds(0, 0, breed, 34);
    pnlTop.setAlign(ui::Align::Top);
    pnlTop.setBevel(ui::Bevel::None);
    GLSceneViewer1.setAlign(ui::Align::Client);
    GLSceneViewer1.setBevel(ui::Bevel::None);
    struct Plek {
        ui::Control& control;
        int left, width;
    };
    const Plek plekken[] = {{Label6, 8, 70},        {rekencombo, 80, 150},    {cb_semidicht, 242, 180},
                            {lblBrand, 432, 40},    {vfBrandcombo, 474, 150}, {lblFilter, 636, 36},
                            {Enkel_blok, 674, 120}, {lblKijkhoogte, 806, 66}, {edit_zichthoogte, 874, 60}};
    for (const Plek& p : plekken) {
        p.control.setParentControl(&pnlTop);
        const bool label = dynamic_cast<ui::Label*>(&p.control) != nullptr;
        p.control.setBounds(p.left, label ? 9 : 6, p.width, label ? 16 : 22);
    }
    Label6.setCaption("NEN versie");
    lblBrand.setCaption("Brand");
    lblFilter.setCaption("Filter");
    lblKijkhoogte.setCaption("Kijkhoogte");
    rekencombo.setDropDownCount(20);
    cb_semidicht.setBounds(242, 7, 180, 20);
    VGauge1.setParentControl(&pnlTop);
    VGauge1.setBounds(breed - 208, 8, 200, 18);
    VGauge1.setAnchors(ui::akTop | ui::akRight);
    // The selection lists hold record numbers for the program, not for the user.
    ListBox1.setVisible(false);
    ListBox2.setVisible(false);
}

void Tvisualform::FormCreate() {
    herstelpositienodig = true;
    rekencombo.setItems(
        {"NEN6068_2020", "NEN6068_2016", "NEN6060_INDUSTRIE", "NEN6060_OVERIG", "NEN6058", "NEN6058_COMPACT"});
    rekencombo.setItemIndex(0);
    GLSceneViewer1.setColor(ui::clTeal);
}

} // namespace qv
