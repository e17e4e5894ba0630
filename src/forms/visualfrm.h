// The 3D window: edition and fire lists, filters, selection lists, progress gauge, the viewer with its scene tree
// (model root with the containers of pooled scene objects and the drawing aids, camera target, camera, lights).
#pragma once

#include <cstdint>
#include <string>

#include "forms/vectorj.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace qv {

enum class ToetsFocus;
enum class ToetsNeer;
struct ToetsModi;

class Tvisualform : public ui::Form {
public:
    Tvisualform();

    // Top panel with the edition, fire and filter fields; the viewer fills the rest of the window.
    ui::Panel pnlTop{this, "pnlTop"};
    // Status line along the bottom (fixed-pitch font): the text of what lies under the pointer, the full width to
    // itself.
    ui::Panel Panel1{this, "Panel1"};
    // The row above the status line: view commands, object counts, busy label, frame rate.
    ui::Panel pnlStatus{this, "pnlStatus"};
    ui::Label Label6{this, "Label6"}; // caption of the edition chooser
    ui::Label lblBrand{this, "lblBrand"};
    ui::Label lblFilter{this, "lblFilter"};
    ui::Label lblKijkhoogte{this, "lblKijkhoogte"};
    // The viewer: owns the viewer state (camera, background colour = the control's colour, render callbacks).
    scene::SceneViewer GLSceneViewer1{this, "GLSceneViewer1"};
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
    // Hidden: the facades that may continue a chain walk of the facade editor, tried one by one with the space key,
    // and the position of the one tried last.
    ui::ListBox snel_selectie{this, "snel_selectie"};
    int snelselectiepositie = 0;
    ui::Button updatebtn{this, "updatebtn"};                   // the 3D update
    ui::Button updatesnel{this, "updatesnel"};                 // the quick update
    ui::Button Button1{this, "Button1"};                       // hidden: the drawing stage of the update
    ui::Label Label1{this, "Label1"};                          // " Bezig...  " while a redraw is pending
    ui::Edit edObjecten{this, "edObjecten"};                   // object counts and the time of the last update
    ui::Edit edtekenNivo{this, "edtekenNivo"};                 // drawing level
    ui::Edit Edit1{this, "Edit1"};                             // one-pixel focus sink of the keyboard commands
    ui::Button btn_herstelpositie{this, "btn_herstelpositie"}; // "Centreer model"
    ui::Button Button2{this, "Button2"};                       // "Model draaien" / "Stop draaien"
    ui::Button bt_snelbuttons{this, "bt_snelbuttons"};         // "Sneltoetsen"
    ui::Label fpslabel{this, "fpslabel"};                      // frame rate while the model spins
    // Turns the camera while the model spins (about every 10 ms).
    ui::Timer GLCadencer1{this, "GLCadencer1"};

    // ---- the scene tree
    scene::Scene GLScene1;
    // The model root: translation and uniform scale of the model.
    scene::Group& DummyCube1 = GLScene1.root().addNew<scene::Group>();
    // Containers of pooled scene objects (child 0 of each is a placeholder).
    scene::Group& polycube = DummyCube1.addNew<scene::Group>();
    scene::Group& vlamcube = DummyCube1.addNew<scene::Group>();
    scene::Group& constructiecube = DummyCube1.addNew<scene::Group>();
    scene::Group& polylijncube = DummyCube1.addNew<scene::Group>();
    scene::Group& conecube = DummyCube1.addNew<scene::Group>();
    scene::Group& naamcube = DummyCube1.addNew<scene::Group>();
    // Aids of the interactive tools.
    scene::Group& dried_tekenen = DummyCube1.addNew<scene::Group>();
    scene::Cylinder& sel_cylinder = dried_tekenen.addNew<scene::Cylinder>();
    scene::Cylinder& sel_cylinder_smal = dried_tekenen.addNew<scene::Cylinder>();
    scene::Lines& sel_line = dried_tekenen.addNew<scene::Lines>();
    scene::Lines& x_as = dried_tekenen.addNew<scene::Lines>();
    scene::Lines& y_as = dried_tekenen.addNew<scene::Lines>();
    scene::Lines& x_as2 = dried_tekenen.addNew<scene::Lines>();
    scene::Lines& y_as2 = dried_tekenen.addNew<scene::Lines>();
    scene::SpaceText& xtekst = dried_tekenen.addNew<scene::SpaceText>();
    scene::SpaceText& ytekst = dried_tekenen.addNew<scene::SpaceText>();
    scene::SpaceText& ltekst = dried_tekenen.addNew<scene::SpaceText>();
    scene::SpaceText& gtekst1 = dried_tekenen.addNew<scene::SpaceText>();
    scene::SpaceText& gtekst2 = dried_tekenen.addNew<scene::SpaceText>();
    scene::Lines& loodlijn = dried_tekenen.addNew<scene::Lines>();
    scene::Polygon& raamselectie = dried_tekenen.addNew<scene::Polygon>();
    scene::Sphere& bol = dried_tekenen.addNew<scene::Sphere>();
    scene::Sphere& GLSphere1 = dried_tekenen.addNew<scene::Sphere>();
    // Underlay planes (floor plan, facade elevation).
    scene::Plane& plattegrond = DummyCube1.addNew<scene::Plane>();
    scene::Plane& gevelaanzicht = DummyCube1.addNew<scene::Plane>();
    scene::Polygon& GLPolygon1 = DummyCube1.addNew<scene::Polygon>();
    // Head-up texts: the picture caption and the status caption.
    scene::HudText& PrintText1 = DummyCube1.addNew<scene::HudText>();
    scene::HudText& videotekst = DummyCube1.addNew<scene::HudText>();
    // The camera target, carrying the north arrow.
    scene::Group& DummyCube2 = GLScene1.root().addNew<scene::Group>();
    scene::ArrowLine& ArrowLine1 = DummyCube2.addNew<scene::ArrowLine>();
    scene::Camera& GLCamera1 = GLScene1.root().addNew<scene::Camera>();
    scene::Light& GLLightSource1 = GLCamera1.addNew<scene::Light>();
    scene::Light& GLLightSource2 = GLCamera1.addNew<scene::Light>();
    scene::Custom& GLDirectOpenGL1 = GLScene1.root().addNew<scene::Custom>();

    // Status and instruction panel while an underlay is being placed (thin, captioned "H"; hidden otherwise).
    ui::Panel verbergpanel_schaling{this, "verbergpanel_schaling"};

    // Index of the compartment of the chosen fire (set by the update).
    int bindex = 0;
    // The edits of the top panel: drawing level with its label.
    ui::Label lblTekenNivo{this, "lblTekenNivo"};

    void FormCreate();
    // Places the controls (the window's designed layout).
    void PlaatsBesturing();
    // Names and sets up the nodes of the scene tree.
    void BouwScene();
    // Connects the handlers of the controls, the viewer and the cadencer.
    void KoppelGebeurtenissen();

    // ---- the update and its drawing stage
    void updatebtnClick();
    // How many updates have run: a view given back after a pause is the scene's only while none ran.
    unsigned long Bijwerkingen() const { return bijwerkingen_; }
    // The hidden quick update: the active fire's flames worked out again on the model as it stands.
    void updatesnelClick();
    void Button1Click();
    // ---- activation, render hooks, spin
    void FormActivate();
    void FormClose();
    void FormPaint();
    void GLSceneViewer1BeforeRender();
    void GLSceneViewer1PostRender();
    void GLCadencer1Progress();
    void bt_snelbuttonsClick();
    // ---- camera
    void btn_herstelpositieClick();
    void Button2Click();
    // Hides the objects on the free lists of faces, cones, names and lines.
    void hide_nietgebruikt3D();
    // Hides every pooled object, free or not: a new, empty model shows none of the old one's, also none that a record
    // past the model's counts still holds (the rows after an unreadable grid row are not converted).
    void VerbergAllePoolobjecten();
    // View II: the second row of view commands, the pointer state of the viewer and the handlers
    // of the mouse, the selection and the view commands (viewcommands.cpp, picking.cpp, navigation.cpp,
    // hoverstatus.cpp, selection.cpp).
    ui::Panel pnlCommands{this, "pnlCommands"};
    ui::Button btnRedraw{this, "btnRedraw"};     // "Ververs model"
    ui::Button btn_showall{this, "btn_showall"}; // "Alle BC zichtbaar"
    ui::Button showopties{this, "showopties"};   // "3D opties"
    ui::Button afstanden{this, "afstanden"};     // "Afstanden"
    ui::Button Button3{this, "Button3"};         // "Brand zichtbaar"
    ui::Timer Timer1{this, "Timer1"};
    // Pointer position of the previous press or move (999 until the first press) and of the last press.
    int mdx = 999;
    int mdy = 999;
    int gdx = 0;
    int gdy = 0;
    // The pointer's point on the near plane and on the drawing plane, in model coordinates.
    TVectorj v2;
    TVectorj v4;
    // Sets up the controls above and wires their events; run once by the constructor.
    void ViewIIOpbouw();
    void GLSceneViewer1MouseDown(const ui::MouseEvent& e);
    void GLSceneViewer1MouseMove(const ui::MouseEvent& e);
    // A click (the pointer moved at most 2 pixels since the press) is an editing command; a drag is not.
    void GLSceneViewer1MouseUp(const ui::MouseEvent& e);
    void FormMouseWheel(ui::MouseWheelEvent& e);
    void btnRedrawClick();
    void btn_showallClick();
    void showoptiesClick();
    void afstandenClick();
    void Enkel_blokKeyDown(ui::KeyEvent& e);
    void edit_zichthoogteKeyDown(ui::KeyEvent& e);
    void edtekenNivoChange();
    void edtekenNivoKeyDown(ui::KeyEvent& e);
    void Edit1Enter();
    void rekencomboClick();
    void vfBrandcomboClick();
    void Button3Click();
    void cb_semidichtClick();
    // Builds the cone, line and two name texts of every changed scenario with a known opening.
    void teken_cones();
    // Opening handles (openinggrepen.cpp): the pointer's offsets from the grabbed opening's left edge and from its
    // bottom at the first click of a handle edit, so that a drag moves the edge by the pointer's displacement.
    double klik_rechts = 0.0;
    double klik_omhoog = 0.0;

    // ---- click actions, dispatched by GLSceneViewer1MouseUp (viewerclick.cpp)
    // Facade drawing by click (gevelklik.cpp): height and level of the current chain's facades and the number of rows
    // the chain wrote; the facade click, the end of a chain, and the typed length of FormKeyPress.
    double g_hoogte = 0.0;
    double g_omhoog = 0.0;
    int nr_gevelgetekend = 0;
    void GevelKlik();
    void EindeGevelketen();
    void LengteToets(char32_t ch);
    // Openings by click (openingklik.cpp): the first corner of a new opening and the compartment it goes into; the
    // two clicks of opening drawing mode and the Ctrl-click that adds or copies openings.
    double eerstepunt_rechts = 0.0;
    double eerstepunt_omhoog = 0.0;
    int bewaar_bindex = 0;
    void OpeningKlik();
    void OpeningenToevoegenKlik(ui::ShiftState shift);
    // Information, editors and selection by click (klikinfo.cpp): the display options window at the pointer, and
    // every other click on an object.
    void OptiesBijMuis(const ui::MouseEvent& e);
    void ObjectKlik(const ui::MouseEvent& e);
    // The openings clipboard (openingklembord.cpp): Ctrl+V pastes openings onto the facade under the pointer.
    void PlakOpeningen();

    // ---- keyboard commands (toetsen.cpp): the key preview handlers, what has the keys and which modes are on
    void FormKeyDown(ui::KeyEvent& e);
    void FormKeyPress(ui::KeyPressEvent& e);
    void FormKeyUp(ui::KeyEvent& e);
    ToetsFocus ToetsFocusNu() const;
    ToetsModi ToetsModiNu() const;
    void OnderleggerToets(ToetsNeer opdracht);
    // Alt + arrow: the shown elevation 0.01 m along or up its facade.
    void AanzichtToets(ToetsNeer opdracht);
    void WisSelectieToets();
    void SpatieToets();
    void BewerkToets();

    // ---- the 3D PDF export (export3dpdf.cpp): its hidden button "u3d" and the timer (100 ms) that shows the
    // export's progress in the status line while the tool palette's button runs it.
    ui::Button btn_u3d{this, "btn_u3d"};
    ui::Timer Timer2{this, "Timer2"};
    void btn_u3dClick();
    void Timer2Timer();
    // Sets up the two; run once by the constructor.
    void U3dOpbouw();

private:
    bool bijwerken_ = false;    // an update is running
    unsigned long bijwerkingen_ = 0;
    bool tijdNogTonen_ = false; // the object counts of the last update wait for its elapsed time
    // Frame-rate count of the spinning model: frames and clock at the last shown rate.
    std::uint64_t fpsFrames_ = 0;
    long long fpsTijd_ = 0;
};

extern Tvisualform* visualform;
// The window that opened the facade editor last ("visualform" from the 3D screen).
extern std::string laatsteformulier;

} // namespace qv
