// The underlay tracing window: a picture to scale, traced facades and openings over it, taken over into the input
// screen's grids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/morecontrols.h"

namespace qv {

class Tbitmapform : public ui::Form {
public:
    Tbitmapform();

    // Menu: "Open     " (Uit bestand, Uit klembord), "Bewerk" (Schaal, Bitmap vernieuwen), "Scherm" (F5, F6, F7),
    // "clipboard".
    ui::MenuItem Open1{this, "Open1", "Open     "};
    ui::MenuItem Bestand1{this, "Bestand1", "Uit bestand"};
    ui::MenuItem Klembord1{this, "Klembord1", "Uit klembord"};
    ui::MenuItem Bewerk1{this, "Bewerk1", "Bewerk"};
    ui::MenuItem Schaal1{this, "Schaal1", "Schaal"};
    ui::MenuItem Bitmapvernieuwen1{this, "Bitmapvernieuwen1", "Bitmap vernieuwen"};
    ui::MenuItem Scherm1{this, "Scherm1", "Scherm"};
    ui::MenuItem Rekenscherm1{this, "Rekenscherm1", "Rekenscherm"};
    ui::MenuItem Asciiinvoer1{this, "Asciiinvoer1", "Ascii invoer"};
    ui::MenuItem N3Dscherm1{this, "N3Dscherm1", "3D scherm"};
    ui::MenuItem Copy1{this, "Copy1", "clipboard"};

    // The tool strip above the picture.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label busylabel{this, "busylabel"};                // "busy", red; shown while the window works
    ui::ComboBox elementcombobox{this, "elementcombobox"}; // "gevels", "openingen(aanzicht)"
    ui::Label Label4{this, "Label4"};                      // "Afronden"
    ui::Edit Edit3{this, "Edit3"};                         // rounding step
    ui::CheckBox orthocheckbox{this, "orthocheckbox"};     // "Loodrecht"
    ui::Label Label1{this, "Label1"};                      // "Naam gevel"
    ui::Edit Edit1{this, "Edit1"};                         // facade name prefix, "gb"
    ui::ComboBox gevelcombobox{this, "gevelcombobox"};     // facade of traced openings
    ui::Label Label2{this, "Label2"};                      // "" / "naam brandruimte"
    ui::ComboBox brandcombobox{this, "brandcombobox"};     // compartment of traced openings
    ui::Button bt_overnemen{this, "bt_overnemen"};         // "gegevens -> tabel"
    ui::ListBox ListBox1{this, "ListBox1"};                // hidden: the traced points, newest first
    ui::Button Button1{this, "Button1"};                   // hidden: a DXF drawing as the picture
    ui::Edit status{this, "status"};                       // hidden: progress of the DXF drawing
    ui::ScrollBox ScrollBox1{this, "ScrollBox1"};
    ui::Image sgImage1{this, "sgImage1"}; // the picture, stretched to the zoom; traced lines on its overlay
    ui::StatusBar StatusBar1{this, "StatusBar1"};
    ui::OpenPictureDialog OpenPictureDialog1;

    // Picture and scale; kept while the window is closed and opened again.
    std::shared_ptr<const ui::Bitmap> onderleggerplaatje; // the loaded picture
    std::string plaatjebestand;                           // the file last loaded ("Bitmap vernieuwen")
    bool plaatjegeladen = false;
    int plaatjebreed = 0;
    int plaatjehoog = 0;
    double zoomx = 1.0;
    double zoomy = 1.0;
    double afronden = 0.0;
    struct Refpunt {
        double wx = 0.0, wy = 0.0, px = 0.0, py = 0.0;
    };
    Refpunt refpunt1, refpunt2;
    double schaalx = 1.0;
    double schaaly = 1.0;
    double oorsprongpx = 0.0, oorsprongpy = 0.0, oorsprongwx = 0.0, oorsprongwy = 0.0;
    int panHorz = 0, panVert = 0, panPx = 0, panPy = 0; // where a right-button pan began

    // Tracing state.
    bool lijnactief = false;
    double laatstex = 0.0;
    double laatstey = 0.0;
    int rubberx1 = 0, rubbery1 = 0, rubberx2 = 0, rubbery2 = 0; // rubber band in picture pixels
    bool rubberzichtbaar = false;
    struct Lijnstuk {
        int x1, y1, x2, y2;
    };
    std::vector<Lijnstuk> getekend; // traced segments shown over the picture, in picture pixels

    void FormCreate();
    void FormActivate();
    void Bestand1Click();
    void Klembord1Click();
    void Bitmapvernieuwen1Click();
    void Schaal1Click();
    void Rekenscherm1Click();
    void Asciiinvoer1Click();
    void N3Dscherm1Click();
    void Edit3Change();
    void FormMouseWheel(ui::MouseWheelEvent& e);
    void FormMouseUp(const ui::MouseEvent& e);
    void sgImage1MouseDown(const ui::MouseEvent& e);
    void sgImage1MouseMove(const ui::MouseEvent& e);
    void Button1Click();
    void elementcomboboxChange();
    void FormKeyDown(ui::KeyEvent& e);
    void FormKeyPress(ui::KeyPressEvent& e);
    void Copy1Click();
    void bt_overnemenClick();

    // Helpers of the handlers.
    // Shows a picture: sizes the control to it at zoom 1, no traced line, an empty list.
    void ToonPlaatje(std::shared_ptr<const ui::Bitmap> plaatje);
    // Loads the picture file; false (and a message) when it cannot be read, leaving the window as it was.
    bool LaadPlaatjeBestand(const std::string& pad);
    void HerberekenZoom();
    // Right-angle tracing: "Loodrecht" ticked, or exactly Shift and the left button held.
    bool Loodrechtgevraagd(ui::ShiftState shift) const;
    void Schalingsklik(const ui::MouseEvent& e);
    void Overtrekklik(const ui::MouseEvent& e);
    void ToonStatus(int x, int y, double wx, double wy);
    // Draws the traced segments and the rubber band onto the picture's overlay.
    void TekenOverlay();
    void VerbergRubber();
    void LeegLijst();
};

extern Tbitmapform* bitmapform;

} // namespace qv
