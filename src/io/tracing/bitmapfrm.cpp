// The underlay tracing window: its controls, the picture from a file or the clipboard, the screen switches, and
// the view (two-click scaling, zoom, pan, status text). Tracing and taking over are in bitmapfrm_trace.cpp, the
// DXF drawing in bitmapfrm_dxf.cpp.
#include "forms/bitmapfrm.h"

#include <cmath>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "io/tracing/bitmapfrm_intern.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"

namespace qv {

namespace {
// The first entry lists every kind the window reads, PNG, GIF and TIFF too, so that such a plan is seen at once.
constexpr const char* PictureFilter =
    "All (*.tga;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif;*.tif;*.tiff)|"
    "*.tga;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif;*.tif;*.tiff|Targa "
    "(*.tga)|*.tga|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|PNG "
    "(*.png)|*.png|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

// Metafiles have no reader on this platform; DWG is no picture at all.
std::string NietOndersteund(const std::string& pad) {
    // Upper case first, so that "plan.emf" and "PLAN.EMF" are judged alike. An empty result means
    // only that the file may be tried.
    const std::string groot = UpperCase(pad);
    if (groot.find(".DWG") != std::string::npos) return "Bestandsformaat DWG wordt niet ondersteund....";
    const size_t punt = groot.rfind('.');
    // The extension keeps its dot and is empty for a name without one; the message drops the dot,
    // so ".EMF" is shown as "EMF".
    const std::string ext = punt == std::string::npos ? std::string() : groot.substr(punt);
    if (ext == ".EMF" || ext == ".WMF") return "Bestandsformaat " + ext.substr(1) + " wordt niet ondersteund....";
    return {};
}
} // namespace

// Built anew from the window's fields at each call, so a changed origin, scale or rounding step
// counts from the next call on. The zoom is not part of it: mouse positions go through PlaatjeX
// and PlaatjeY first.
OvertrekSchaal SchaalVan(const Tbitmapform& f) {
    OvertrekSchaal s;
    s.schaalx = f.schaalx;
    s.schaaly = f.schaaly;
    s.oorsprong = {f.oorsprongwx, f.oorsprongwy, f.oorsprongpx, f.oorsprongpy};
    s.afronden = f.afronden;
    return s;
}

// With zoomx 1.5, mouse position 300 is picture pixel 200. The result keeps its fraction, and a
// zoom of zero or less leaves the position as it is.
double PlaatjeX(const Tbitmapform& f, int x) {
    return f.zoomx > 0 ? x / f.zoomx : x;
}

double PlaatjeY(const Tbitmapform& f, int y) {
    return f.zoomy > 0 ? y / f.zoomy : y;
}

Tbitmapform::Tbitmapform() : ui::Form("bitmapform", "bitmapform") {
    setClientSize(1080, 700);
    setPosition(ui::Position::ScreenCenter);
    // The form sees the keys before the focused control, so Esc and Ctrl+Z reach FormKeyDown and
    // FormKeyPress while Edit3 has the focus.
    setKeyPreview(true);

    for (ui::MenuItem* m : {&Open1, &Bewerk1, &Scherm1, &Copy1})
        mainMenu().add(*m);
    Open1.add(Bestand1);
    Open1.add(Klembord1);
    Bewerk1.add(Schaal1);
    Bewerk1.add(Bitmapvernieuwen1);
    Scherm1.add(Rekenscherm1);
    Scherm1.add(Asciiinvoer1);
    Scherm1.add(N3Dscherm1);
    Rekenscherm1.setShortCut(ui::MakeShortCut(ui::vk::F5, 0));
    Asciiinvoer1.setShortCut(ui::MakeShortCut(ui::vk::F6, 0));
    N3Dscherm1.setShortCut(ui::MakeShortCut(ui::vk::F7, 0));

    Panel1.setAlign(ui::Align::Top);
    Panel1.setHeight(36);
    struct Plaats {
        ui::Control* c;
        int x, w;
    };
    // Edit1 and gevelcombobox share the place at x = 468; elementcomboboxChange shows one and
    // hides the other.
    for (const Plaats& p :
         {Plaats{&elementcombobox, 6, 150}, Plaats{&Label4, 166, 60}, Plaats{&Edit3, 228, 56},
          Plaats{&orthocheckbox, 290, 90}, Plaats{&Label1, 388, 80}, Plaats{&Edit1, 468, 90},
          Plaats{&gevelcombobox, 468, 120}, Plaats{&Label2, 598, 120}, Plaats{&brandcombobox, 718, 140},
          Plaats{&bt_overnemen, 870, 130}, Plaats{&busylabel, 1010, 50}}) {
        p.c->setParentControl(&Panel1);
        p.c->setBounds(p.x, 6, p.w, 24);
    }
    elementcombobox.setStyle(ui::ComboStyle::DropDownList);
    elementcombobox.setItems({"gevels", "openingen(aanzicht)"});
    elementcombobox.setItemIndex(0);
    Label4.setCaption("Afronden");
    orthocheckbox.setCaption("Loodrecht");
    Label1.setCaption("Naam gevel");
    Edit1.setText("gb");
    bt_overnemen.setCaption("gegevens -> tabel");
    busylabel.setCaption("busy");
    busylabel.setFont(ui::BoldFont(ui::clRed));
    busylabel.hide();
    // Hidden, yet in use: ListBox1 holds the traced points, newest first, and status shows the
    // progress of the DXF command behind Button1.
    for (ui::Control* c : {static_cast<ui::Control*>(&ListBox1), static_cast<ui::Control*>(&Button1),
                           static_cast<ui::Control*>(&status)}) {
        c->setParentControl(&Panel1);
        c->setBounds(0, 0, 10, 10);
        c->hide();
    }
    StatusBar1.setAlign(ui::Align::Bottom);
    StatusBar1.setHeight(22);
    StatusBar1.setPanels({{"", 120}, {"", 50}});
    ScrollBox1.setAlign(ui::Align::Client);
    sgImage1.setParentControl(&ScrollBox1);
    sgImage1.setBounds(0, 0, 0, 0);
    sgImage1.hide(); // shown with the first picture
    // The picture fills the control whatever its size, so zooming is no more than giving the
    // control new bounds.
    sgImage1.setStretch(true);
    sgImage1.setCursor(ui::Cursor::Arrow);
    OpenPictureDialog1.filter = PictureFilter;

    Bestand1.onClick = [this] { Bestand1Click(); };
    Klembord1.onClick = [this] { Klembord1Click(); };
    Schaal1.onClick = [this] { Schaal1Click(); };
    Bitmapvernieuwen1.onClick = [this] { Bitmapvernieuwen1Click(); };
    Rekenscherm1.onClick = [this] { Rekenscherm1Click(); };
    Asciiinvoer1.onClick = [this] { Asciiinvoer1Click(); };
    N3Dscherm1.onClick = [this] { N3Dscherm1Click(); };
    Copy1.onClick = [this] { Copy1Click(); };
    Edit3.onChange = [this] { Edit3Change(); };
    elementcombobox.onChange = [this] { elementcomboboxChange(); };
    bt_overnemen.onClick = [this] { bt_overnemenClick(); };
    Button1.onClick = [this] { Button1Click(); };
    sgImage1.onMouseDown = [this](const ui::MouseEvent& e) { sgImage1MouseDown(e); };
    sgImage1.onMouseMove = [this](const ui::MouseEvent& e) { sgImage1MouseMove(e); };
    sgImage1.onMouseUp = [this](const ui::MouseEvent& e) { FormMouseUp(e); };
    onMouseUp = [this](const ui::MouseEvent& e) { FormMouseUp(e); };
    onMouseWheel = [this](ui::MouseWheelEvent& e) { FormMouseWheel(e); };
    onKeyDown = [this](ui::KeyEvent& e) { FormKeyDown(e); };
    onKeyPress = [this](ui::KeyPressEvent& e) { FormKeyPress(e); };
    onActivate = [this] { FormActivate(); };
    // Comes last, because it reads the selected text of elementcombobox to decide which name
    // fields are visible.
    FormCreate();
}

void Tbitmapform::FormCreate() {
    plaatjegeladen = false;
    elementcombobox.setItemIndex(0);
    elementcomboboxChange();
    std::vector<std::string> gevelnamen, ruimtenamen;
    // The model tables count from 1. The second test keeps the index inside the table should the
    // count be larger than the table.
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i)
        gevelnamen.push_back(gevels[i].name);
    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i)
        ruimtenamen.push_back(brandruimtes[i].naam);
    gevelcombobox.setItems(gevelnamen);
    // Without facades there is no entry 0 to select, hence -1.
    gevelcombobox.setItemIndex(gevelnamen.empty() ? -1 : 0);
    brandcombobox.setItems(ruimtenamen);
    brandcombobox.setText("");
}

// Fills both name lists again at each activation, so that facades and fire compartments added or
// renamed in the model meanwhile can be chosen. Neither list gets a selected entry, so an earlier
// choice does not carry over to the next openings.
void Tbitmapform::FormActivate() {
    setWindowState(ui::WindowState::Maximized);
    busylabel.show();
    std::vector<std::string> gevelnamen, ruimtenamen;
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i)
        gevelnamen.push_back(gevels[i].name);
    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i)
        ruimtenamen.push_back(brandruimtes[i].naam);
    gevelcombobox.setItems(gevelnamen);
    gevelcombobox.setItemIndex(-1);
    brandcombobox.setItems(ruimtenamen);
    brandcombobox.setItemIndex(-1);
    busylabel.hide();
    Edit3.setFocus();
}

// ---- the picture ----

void Tbitmapform::LeegLijst() {
    ListBox1.clear();
}

// Control size divided by picture size: a picture 1000 pixels wide in a control 1500 wide gives
// 1.5. Must follow each change of the control's bounds, or clicks land on the wrong picture pixel.
// Width and height have their own factor, as whole-pixel sizes need not keep the exact proportion.
void Tbitmapform::HerberekenZoom() {
    zoomx = plaatjebreed > 0 ? static_cast<double>(sgImage1.width()) / plaatjebreed : 1.0;
    zoomy = plaatjehoog > 0 ? static_cast<double>(sgImage1.height()) / plaatjehoog : 1.0;
}

// Puts a picture in place and drops what was traced on the former one. It needs a picture that is
// not null. The scale and schaalstap are left alone; the caller decides whether scaling starts
// again.
void Tbitmapform::ToonPlaatje(std::shared_ptr<const ui::Bitmap> plaatje) {
    lijnactief = false;
    rubberzichtbaar = false;
    LeegLijst();
    getekend.clear();
    plaatjegeladen = true;
    // The parameter is empty after the move, so the lines below read the member.
    onderleggerplaatje = std::move(plaatje);
    sgImage1.setAutoSize(false);
    sgImage1.setBitmap(onderleggerplaatje);
    plaatjebreed = onderleggerplaatje->width;
    plaatjehoog = onderleggerplaatje->height;
    // One screen pixel per picture pixel, which makes both zoom factors 1.0 in HerberekenZoom.
    sgImage1.setBounds(0, 0, plaatjebreed, plaatjehoog);
    sgImage1.show();
    HerberekenZoom();
    ScrollBox1.setHorzPosition(0);
    ScrollBox1.setVertPosition(0);
    TekenOverlay();
}

// Reads into a local image first, so a file that fails gives a message and false while the shown
// picture, its path and the traced points stay.
bool Tbitmapform::LaadPlaatjeBestand(const std::string& pad) {
    scene::Image gelezen;
    if (!picture::ReadPicture(pad, gelezen) || gelezen.empty()) {
        ui::ShowMessage("Het plaatje kan niet worden gelezen: " + pad);
        return false;
    }
    auto plaatje = std::make_shared<ui::Bitmap>();
    plaatje->width = gelezen.width;
    plaatje->height = gelezen.height;
    plaatje->rgba = std::move(gelezen.rgba);
    plaatjebestand = pad;
    ToonPlaatje(std::move(plaatje));
    return true;
}

void Tbitmapform::Bestand1Click() {
    if (!OpenPictureDialog1.execute()) return;
    const std::string pad = OpenPictureDialog1.fileName;
    // A file that cannot be shown leaves picture, scale and traced points as they were.
    const std::string weigering = NietOndersteund(pad);
    if (!weigering.empty()) {
        ui::ShowMessage(weigering);
        return;
    }
    if (!LaadPlaatjeBestand(pad)) return;
    // The next left click is now the first scaling point instead of a traced point.
    schaalstap = 1;
    ui::ShowMessage(SchaalInstructie);
}

void Tbitmapform::Klembord1Click() {
    auto plaatje = std::make_shared<ui::Bitmap>();
    if (!ui::Clipboard::asPicture(*plaatje)) {
        ui::ShowMessage("Er staat geen plaatje op het klembord....");
        return;
    }
    // A pasted picture has no file, so the path of an earlier one must not stay attached to it.
    plaatjebestand.clear();
    ToonPlaatje(std::move(plaatje));
    schaalstap = 1;
    ui::ShowMessage(SchaalInstructie);
}

// Loads the picture's file again. The traced lines go, through ToonPlaatje, but the scale and
// schaalstap stay, so no new scaling is asked for.
void Tbitmapform::Bitmapvernieuwen1Click() {
    const std::string pad = !plaatjebestand.empty() ? plaatjebestand : OpenPictureDialog1.fileName;
    if (pad.empty() || !NietOndersteund(pad).empty()) return;
    // Reloading keeps the zoom the picture had.
    const int breed = sgImage1.width(), hoog = sgImage1.height();
    const bool hadPlaatje = plaatjegeladen;
    if (!LaadPlaatjeBestand(pad)) return;
    // ToonPlaatje has set the control to the picture's own size. A picture 800 wide that was shown
    // 1200 wide goes back to 1200, and zoomx to 1.5.
    if (hadPlaatje && breed > 0 && hoog > 0) {
        sgImage1.setBounds(0, 0, breed, hoog);
        HerberekenZoom();
    }
}

// Only the step goes back. The scale factors in use stay until a second point has given valid new
// ones.
void Tbitmapform::Schaal1Click() {
    schaalstap = 1;
    ui::ShowMessage(SchaalInstructie);
}

// ---- screens ----

void Tbitmapform::Rekenscherm1Click() {
    if (Form1 != nullptr) Form1->show();
    close();
}

void Tbitmapform::Asciiinvoer1Click() {
    if (inputform != nullptr) inputform->show();
    close();
}

void Tbitmapform::N3Dscherm1Click() {
    if (visualform != nullptr) visualform->show();
    close();
}

// ---- the view ----

void Tbitmapform::Edit3Change() {
    double v = 0.0;
    afronden = TryParseFloat(Edit3.text(), v) && std::isfinite(v) ? v : 0.01;
}

// Zooms by resizing the control. The traced lines are kept in picture pixels, so their coordinates
// need no change.
void Tbitmapform::FormMouseWheel(ui::MouseWheelEvent& e) {
    e.handled = true;
    Edit3.setFocus();
    sgImage1.setAutoSize(false);
    int breed = sgImage1.width(), hoog = sgImage1.height();
    // The step writes the new size into breed and hoog; on false the control keeps its bounds.
    if (!ZoomStap(breed, hoog, e.delta)) return;
    sgImage1.setBounds(0, 0, breed, hoog);
    HerberekenZoom();
}

void Tbitmapform::FormMouseUp(const ui::MouseEvent&) {
    busylabel.hide();
}

// The comparison is exact: Shift and the left button together, with no other key or button held.
bool Tbitmapform::Loodrechtgevraagd(ui::ShiftState shift) const {
    return orthocheckbox.checked() || shift == (ui::ssShift | ui::ssLeft);
}

// The right button takes hold of the picture for panning. The left button scales as long as
// schaalstap is 2 or lower, and traces from 3 on.
void Tbitmapform::sgImage1MouseDown(const ui::MouseEvent& e) {
    if (e.button == ui::MouseButton::Right) {
        if (e.shift != ui::ssRight) return;
        panHorz = ScrollBox1.horzPosition();
        panVert = ScrollBox1.vertPosition();
        // The grip point goes to the model and back just as in sgImage1MouseMove, so that both
        // points carry the same rounding when they are subtracted.
        const Punt2 w = PixelNaarModel(SchaalVan(*this), PlaatjeX(*this, e.x), PlaatjeY(*this, e.y));
        const ui::Point p = qv::ModelNaarPixel(SchaalVan(*this), w);
        panPx = p.x;
        panPy = p.y;
        return;
    }
    if (e.button != ui::MouseButton::Left || !plaatjegeladen) return;
    if (schaalstap <= 2)
        Schalingsklik(e);
    else
        Overtrekklik(e);
}

// The first click becomes model point (0, 0); the second asks for its distances to that point and
// derives both scales. Until this succeeds, schaalx and schaaly keep their old values.
void Tbitmapform::Schalingsklik(const ui::MouseEvent& e) {
    if (schaalstap != 2) {
        refpunt1 = {0.0, 0.0, PlaatjeX(*this, e.x), PlaatjeY(*this, e.y)};
        schaalstap = 2;
        return;
    }
    // Overwritten at each second click, so a click repeated after wrong input simply replaces the
    // former one.
    refpunt2.px = PlaatjeX(*this, e.x);
    refpunt2.py = PlaatjeY(*this, e.y);
    double hor = 0.0, vert = 0.0;
    try {
        // Text that is no number throws. The return in the handler leaves schaalstap at 2, so the
        // first point remains valid.
        hor = ParseFloatAnyDecimal(ui::InputBox("Input Box", "hor. afstand tot oorsprong", "0"));
        vert = ParseFloatAnyDecimal(ui::InputBox("Input Box", "vert. afstand tot oorsprong", "0"));
    } catch (const std::exception& fout) {
        // The second point must be clicked again.
        ui::ShowMessage(fout.what());
        return;
    }
    // With the points at pixels 100 and 600 and a distance of 10, 500 picture pixels across stand
    // for 10 model units.
    refpunt2.wx = refpunt1.wx + hor;
    refpunt2.wy = refpunt1.wy + vert;
    double sx = 0.0, sy = 0.0;
    if (!SchaalUitPunten({refpunt1.wx, refpunt1.wy, refpunt1.px, refpunt1.py},
                         {refpunt2.wx, refpunt2.wy, refpunt2.px, refpunt2.py}, sx, sy)) {
        // Two points that yield no scale make both useless, so scaling starts again at the first
        // point.
        schaalstap = 1;
        ui::ShowMessage(std::string("Schaling is mislukt, nogmaals") + "\r\r" + SchaalInstructie);
        return;
    }
    schaalx = sx;
    schaaly = sy;
    // Step 3 sends the next left click to Overtrekklik.
    schaalstap = 3;
}

// Pans while only the right button is held; otherwise it shows the model position and draws the
// rubber band from the last point to the mouse.
void Tbitmapform::sgImage1MouseMove(const ui::MouseEvent& e) {
    if (e.shift == ui::ssRight) {
        const Punt2 w = PixelNaarModel(SchaalVan(*this), PlaatjeX(*this, e.x), PlaatjeY(*this, e.y));
        const ui::Point p = qv::ModelNaarPixel(SchaalVan(*this), w);
        const int nieuwV = PanPositie(panVert, p.y - panPy, ScrollBox1.contentHeight(), ScrollBox1.visibleHeight());
        const int nieuwH = PanPositie(panHorz, p.x - panPx, ScrollBox1.contentWidth(), ScrollBox1.visibleWidth());
        ScrollBox1.setVertPosition(nieuwV);
        ScrollBox1.setHorzPosition(nieuwH);
        // The mouse is measured on the picture, which itself moves when scrolled. So the grip
        // point stays as it was and only the scroll position it belongs to is renewed.
        panVert = nieuwV;
        panHorz = nieuwH;
        return;
    }
    if (!plaatjegeladen) return;
    Punt2 w = PixelNaarModel(SchaalVan(*this), PlaatjeX(*this, e.x), PlaatjeY(*this, e.y));
    // Done before the status text and the rubber band, so both show the point a click with the
    // same setting would give.
    if (Loodrechtgevraagd(e.shift)) w = Loodrecht(w, {laatstex, laatstey});
    ToonStatus(e.x, e.y, w.x, w.y);
    // A step above 3 means that a point has been traced since the scaling; before that the band
    // has no starting point.
    if (lijnactief && schaalstap > 3) {
        const ui::Point eind = qv::ModelNaarPixel(SchaalVan(*this), w);
        rubberx2 = eind.x;
        rubbery2 = eind.y;
        rubberzichtbaar = true;
        TekenOverlay();
    }
}

// Takes the raw mouse position and the model position. The texts scalex and scaley show the zoom
// factors, not schaalx and schaaly.
void Tbitmapform::ToonStatus(int x, int y, double wx, double wy) {
    using os::FormatFloat;
    StatusBar1.setPanelText(
        1, FormatFloat("0.00", wx) + ": " + FormatFloat("0.00", wy) + " scalex:  " + FormatFloat("0.00", zoomx) +
               " scaley: " + FormatFloat("0.00", zoomy) + " iwidth: " + FormatFloat("00.00", plaatjebreed) +
               " iwidth: " + FormatFloat("00.00", plaatjehoog) + " px0: " + FormatFloat("00.00", oorsprongpx) +
               " py0: " + FormatFloat("00.00", oorsprongpy) + " x: " + FormatFloat("00.00", x) +
               " y: " + FormatFloat("00.00", y));
}

// Draws everything anew from getekend and the rubber band fields, so a change to either shows only
// after a call of this method.
void Tbitmapform::TekenOverlay() {
    ui::Canvas& c = sgImage1.overlay;
    c.clear();
    // The traced lines in a dark cyan that shows on white paper; the rubber band in the bright cyan.
    c.pen = ui::Pen{ui::RGB(0, 160, 200), 2};
    for (const Lijnstuk& l : getekend) {
        c.moveTo(l.x1, l.y1);
        c.lineTo(l.x2, l.y2);
    }
    // Both flags are needed: the band can be hidden while a line is still being drawn, as after
    // Ctrl+Z.
    if (rubberzichtbaar && lijnactief) {
        c.pen = ui::Pen{ui::RGB(0, 255, 255), 2};
        c.moveTo(rubberx1, rubbery1);
        c.lineTo(rubberx2, rubbery2);
    }
    sgImage1.overlayChanged();
}

// The line itself stays active, so the next mouse move brings the band back.
void Tbitmapform::VerbergRubber() {
    rubberzichtbaar = false;
    TekenOverlay();
}

} // namespace qv
