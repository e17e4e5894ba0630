// The 3D window: its controls and their layout, the scene tree and its start-up state, the edition list and the
// level filter's change flag.
#include "forms/visualfrm.h"

#include "model/declaratie.h"

namespace qv {

// Sets the properties of single controls first, then places the controls, fills in the scene and
// connects the events. FormCreate follows, so the start state is applied to a window whose layout,
// scene and handlers are already in place. ViewIIOpbouw and U3dOpbouw run last and can count on
// all of that.
Tvisualform::Tvisualform() : ui::Form("visualform", "3D scherm") {
    setKeyPreview(true);
    setWindowState(ui::WindowState::Maximized);
    // With this style the user can pick an edition from the list but cannot type one.
    rekencombo.setStyle(ui::ComboStyle::DropDownList);
    cb_semidicht.setCaption("semi-openingen gesloten");
    Enkel_blok.setHint("Alleen gevelnamen/brandnamen die 1 vd tekst(en) in dit veld bevatten zijn zichtbaar");
    edit_zichthoogte.setHint("Alleen gevels/brandruimten op een hoogte [m] die in dit veld staat zijn zichtbaar");
    // Only raises the flag; the text is not read here. Any key counts, also one that leaves the
    // text as it was. The flag lies outside the window object, so the lambda captures nothing.
    edit_zichthoogte.onKeyDown = [](ui::KeyEvent&) { zichthoogtegewijzigd = true; };
    updatebtn.setCaption("Update");
    // The hidden buttons still get their click handlers in KoppelGebeurtenissen, so showing one is
    // enough to make it usable.
    updatebtn.setVisible(false);
    updatesnel.setVisible(false);
    Button1.setVisible(false);
    Label1.setCaption(" Bezig...  ");
    Label1.setVisible(false);
    btn_herstelpositie.setCaption("Centreer model");
    Button2.setCaption("Model draaien");
    bt_snelbuttons.setCaption("Sneltoetsen");
    fpslabel.setVisible(false);
    edObjecten.setReadOnly(true);
    Edit1.setReadOnly(true);
    GLCadencer1.setInterval(10);
    // Off at the start: GLCadencer1Progress gets no ticks until the timer is enabled.
    GLCadencer1.setEnabled(false);
    PlaatsBesturing();
    BouwScene();
    KoppelGebeurtenissen();
    FormCreate();
    ViewIIOpbouw();
    U3dOpbouw();
}

// Every handler captures this and calls a method of the window, so none may be called after the
// window is gone.
void Tvisualform::KoppelGebeurtenissen() {
    updatebtn.onClick = [this] { updatebtnClick(); };
    updatesnel.onClick = [this] { updatesnelClick(); };
    Button1.onClick = [this] { Button1Click(); };
    btn_herstelpositie.onClick = [this] { btn_herstelpositieClick(); };
    Button2.onClick = [this] { Button2Click(); };
    bt_snelbuttons.onClick = [this] { bt_snelbuttonsClick(); };
    GLSceneViewer1.onMouseUp = [this](const ui::MouseEvent& e) { GLSceneViewer1MouseUp(e); };
    onActivate = [this] { FormActivate(); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyPress = [this](ui::KeyPressEvent& e) { FormKeyPress(e); };
    onKeyUp = [this](ui::KeyEvent& e) { FormKeyUp(e); };
    // The close action is not passed on, so FormClose cannot change how the window closes.
    onClose = [this](ui::CloseAction&) { FormClose(); };
    GLCadencer1.onTimer = [this] { GLCadencer1Progress(); };
    // The render hooks belong to the viewer inside the panel, the same object that BouwScene gives
    // its scene and camera.
    scene::Viewer& v = GLSceneViewer1.viewer();
    v.beforeRender = [this] { GLSceneViewer1BeforeRender(); };
    v.afterRender = [this] { GLSceneViewer1PostRender(); };
}

void Tvisualform::PlaatsBesturing() {
    constexpr int breed = 1200;
    // The heights add up: 34 for the top panel, 26 for the status row from 652 to 678 and 22 for
    // Panel1 from 678 to 700. The viewer gets the remaining 618 pixels. A change to one bar's
    // height means moving its neighbours too.
    setClientSize(breed, 700);
    pnlTop.setBounds(0, 0, breed, 34);
    pnlTop.setAlign(ui::Align::Top);
    pnlTop.setBevel(ui::Bevel::None);
    // The status line lies at the very bottom with the row of view commands above it, so that no control
    // covers its text.
    Panel1.setBounds(0, 678, breed, 22);
    Panel1.setAlign(ui::Align::Bottom);
    Panel1.setBevel(ui::Bevel::None);
    ui::Font courier;
    courier.name = "Courier";
    Panel1.setFont(courier);
    pnlStatus.setBounds(0, 652, breed, 26);
    pnlStatus.setAlign(ui::Align::Bottom);
    pnlStatus.setBevel(ui::Bevel::None);
    GLSceneViewer1.setAlign(ui::Align::Client);
    struct Plek {
        // A reference, so that a const entry can still move the window's own control.
        ui::Control& control;
        int left, width;
    };
    const Plek plekken[] = {{Label6, 8, 70},         {rekencombo, 80, 150},    {cb_semidicht, 242, 180},
                            {lblBrand, 432, 40},     {vfBrandcombo, 474, 150}, {lblFilter, 636, 36},
                            {Enkel_blok, 674, 120},  {lblKijkhoogte, 806, 66}, {edit_zichthoogte, 874, 60},
                            {lblTekenNivo, 944, 82}, {edtekenNivo, 1030, 50}};
    for (const Plek& p : plekken) {
        p.control.setParentControl(&pnlTop);
        // Labels are lower than fields, so each kind has its own top: 9 + 16 / 2 and 6 + 22 / 2
        // both give 17, the middle of the 34-pixel panel.
        const bool label = dynamic_cast<ui::Label*>(&p.control) != nullptr;
        p.control.setBounds(p.left, label ? 9 : 6, p.width, label ? 16 : 22);
    }
    Label6.setCaption("NEN versie");
    lblBrand.setCaption("Brand");
    lblFilter.setCaption("Filter");
    lblKijkhoogte.setCaption("Kijkhoogte");
    lblTekenNivo.setCaption("Tekenhoogte");
    rekencombo.setDropDownCount(20);
    // Must follow the loop, which gave the check box the height of a field. At 20 pixels high its
    // middle is still 17.
    cb_semidicht.setBounds(242, 7, 180, 20);
    VGauge1.setParentControl(&pnlTop);
    VGauge1.setBounds(breed - 128, 8, 120, 18);
    // Anchored to the right, the gauge keeps its 8-pixel margin when the window grows wider than
    // the design width.
    VGauge1.setAnchors(ui::akTop | ui::akRight);
    // Status row: the view commands, the object counts, the busy label and the frame rate.
    const Plek status[] = {{btn_herstelpositie, 8, 110}, {Button2, 124, 110}, {bt_snelbuttons, 240, 110},
                           {edObjecten, 360, 520},       {Label1, 890, 80},   {fpslabel, 980, 80}};
    for (const Plek& p : status) {
        p.control.setParentControl(&pnlStatus);
        const bool label = dynamic_cast<ui::Label*>(&p.control) != nullptr;
        // The same centring for a row of 26 pixels: 5 + 8 and 2 + 11 both give 13.
        p.control.setBounds(p.left, label ? 5 : 2, p.width, label ? 16 : 22);
    }
    // The focus sink takes one pixel in the corner of the row of view commands.
    Edit1.setParentControl(&pnlStatus);
    Edit1.setBounds(0, 0, 1, 1);
    // The selection lists hold record numbers for the program, not for the user.
    ListBox1.setVisible(false);
    ListBox2.setVisible(false);
    snel_selectie.setVisible(false);
}

// Gives the scene objects their names, shapes and start visibility. The tables hold pointers to
// members of the window, so the loops change the objects themselves and not copies.
void Tvisualform::BouwScene() {
    DummyCube1.setName("DummyCube1");
    const std::pair<scene::Group*, const char*> containers[] = {
        {&polycube, "polycube"},          {&vlamcube, "vlamcube"}, {&constructiecube, "constructiecube"},
        {&polylijncube, "polylijncube"},  {&conecube, "conecube"}, {&naamcube, "naamcube"},
        {&dried_tekenen, "dried_tekenen"}};
    for (const auto& [c, naam] : containers)
        c->setName(naam);
    // Diameter 1 and height 1, so a scale factor equals the resulting size.
    for (scene::Cylinder* c : {&sel_cylinder, &sel_cylinder_smal}) {
        c->setBottomRadius(0.5);
        c->setTopRadius(0.5);
        c->setHeight(1.0);
        c->setVisible(false);
    }
    sel_cylinder.setName("sel_cylinder");
    sel_cylinder_smal.setName("sel_cylinder_smal");
    const std::pair<scene::Lines*, const char*> lijnen[] = {
        {&sel_line, "sel_line"}, {&x_as, "x_as"}, {&y_as, "y_as"}, {&x_as2, "x_as2"}, {&y_as2, "y_as2"}};
    for (const auto& [l, naam] : lijnen) {
        l->setName(naam);
        l->setLineWidth(2.0);
        // Both end points exist from the start; loodlijn below gets no fixed number of nodes here.
        l->setNodeCount(2);
    }
    loodlijn.setName("loodlijn");
    loodlijn.setLineWidth(2.0);
    const std::pair<scene::SpaceText*, const char*> teksten[] = {
        {&xtekst, "xtekst"}, {&ytekst, "ytekst"}, {&ltekst, "ltekst"}, {&gtekst1, "gtekst1"}, {&gtekst2, "gtekst2"}};
    for (const auto& [t, naam] : teksten) {
        t->setName(naam);
        t->setFontName("Arial");
    }
    raamselectie.setName("raamselectie");
    raamselectie.setNodeCount(4);
    // The preview of an opening is see-through, so that the facade and the dimension texts show through it; it
    // appears only while an opening is drawn or edited.
    raamselectie.editMaterial([](scene::Material& m) {
        // The emission gives the light blue colour without help from the lamps. Only the alpha of
        // the diffuse colour is changed, to 40% cover; its red, green and blue stay as they were.
        m.front.emission = {0.55f, 0.75f, 1.0f, 1.0f};
        m.front.diffuse.a = 0.4f;
    });
    raamselectie.setVisible(false);
    bol.setName("bol");
    bol.setRadius(0.01);
    bol.setVisible(false);
    GLSphere1.setName("GLSphere1");
    GLSphere1.setRadius(0.01);
    plattegrond.setName("plattegrond");
    plattegrond.setVisible(false);
    gevelaanzicht.setName("gevelaanzicht");
    gevelaanzicht.setVisible(false);
    GLPolygon1.setName("GLPolygon1");
    PrintText1.setName("PrintText1");
    // The caption of an exported picture: black, 5 pixels from the left and 10 from the top of the viewer.
    PrintText1.setPixelPosition(5, 10);
    videotekst.setName("videotekst");
    videotekst.setVisible(false);
    videotekst.setAlignment(scene::TextAlign::Center);

    DummyCube2.setName("DummyCube2");
    DummyCube2.setShowAxes(true);
    ArrowLine1.setName("ArrowLine1");
    ArrowLine1.setBottomRadius(0.2);
    ArrowLine1.setTopRadius(0.2);
    ArrowLine1.setHeight(1.0);
    // Two slices reduce the round section to two opposite sides, which makes the arrow a flat
    // strip; the roll angle then decides which way its flat side faces.
    ArrowLine1.setSlices(2);
    ArrowLine1.setRollAngle(90.0);
    ArrowLine1.setTopArrowHeadHeight(1.0);
    ArrowLine1.setTopArrowHeadRadius(0.4);

    GLCamera1.setName("GLCamera1");
    GLCamera1.setDepthOfView(500.0);
    GLCamera1.setFocalLength(125.0);
    GLCamera1.setTarget(&DummyCube2);
    GLCamera1.setPosition({0.0, 0.0, 10.0});
    // Needs both the target and the position set above, because the viewing direction runs from
    // one to the other.
    GLCamera1.pointAtTarget();
    GLLightSource1.setName("GLLightSource1");
    GLLightSource1.setParallel(true);
    GLLightSource2.setName("GLLightSource2");
    GLLightSource2.setShining(false);
    GLDirectOpenGL1.setName("GLDirectOpenGL1");

    scene::Viewer& v = GLSceneViewer1.viewer();
    // The viewer keeps plain pointers to members of this window, so the scene and the camera must
    // exist as long as it draws.
    v.scene = &GLScene1;
    v.camera = &GLCamera1;
}

void Tvisualform::FormCreate() {
    herstelpositienodig = true;
    rekencombo.setItems(
        {"NEN6068_2020", "NEN6068_2016", "NEN6060_INDUSTRIE", "NEN6060_OVERIG", "NEN6058", "NEN6058_COMPACT"});
    // After setItems, because the index refers to the filled list; 0 is NEN6068_2020.
    rekencombo.setItemIndex(0);
    GLSceneViewer1.setColor(ui::clTeal);
}

} // namespace qv
