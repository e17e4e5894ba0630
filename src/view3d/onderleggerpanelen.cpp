// The tool palette's underlay panels: the chooser with its visibility boxes, and the placement fields of a new
// underlay with Ok and Cancel; the 3D window's status panel of the placement. Layout, texts and events.
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"

namespace qv {

namespace {

// Sizes are in pixels. Full-width controls run from 4 to 221, and a field starting at kVeldLinks
// ends there too: 95 + 126 = 221. Many y positions further on are plain numbers, so a larger
// kRegel, kVeld or kKnop also needs the rows below it moved by hand.
constexpr int kBreedte = 225; // the palette's client width
constexpr int kRand = 4;
constexpr int kRegel = 16; // a label's line
constexpr int kVeld = 21;  // an edit field's height
constexpr int kKnop = 25;
constexpr int kVeldLinks = 95; // the field column of the placement panel

} // namespace

// Gives the controls their parent, font and bounds first, then their texts and start values, and
// attaches the events last. Because start values are written too, another call puts the name back
// to "BG" and the level and reference coordinates back to 0.
void Tsnelbuttonform::PlaatsOnderleggerpanelen() {
    const int breed = kBreedte - 2 * kRand;
    ui::Font klein;
    klein.size = 8;
    ui::Font vet = klein;
    vet.bold = true;

    // The chooser panel: the chooser under its caption, removal, the visibility boxes and moving an elevation.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblFiguur, &btn_verwijderen, &cbPlattegrond, &cbGevelaanzicht,
                                             &VerschuifAanzicht, &labelVerschuifAanzicht, &btnAndereGevel}) {
        c->setParentControl(&schaalpanel);
        c->setFont(klein);
    }
    lblFiguur.setCaption("Selecteer 3D figuur");
    lblFiguur.setBounds(kRand, kRand, breed, kRegel);
    // The caption ends at 4 + 16 = 20, so the chooser runs from 22 to 44 and leaves 4 pixels above
    // the button at 48. The loop above does not include the chooser: only its bounds and its click
    // event are set in this method.
    combo_plattegrond.setBounds(kRand, kRand + kRegel + 2, breed, 22);
    btn_verwijderen.setCaption("Verwijderen 3DFiguur");
    btn_verwijderen.setBounds(kRand, 48, breed, kKnop);
    // Hidden at the start, as are labelVerschuifAanzicht and btnAndereGevel. Each keeps its own
    // row, so showing one later moves nothing else.
    btn_verwijderen.setVisible(false);
    cbPlattegrond.setCaption("Plattegrond zichtbaar");
    cbPlattegrond.setBounds(kRand, 77, breed, 18);
    cbGevelaanzicht.setCaption("Gevelaanzicht zichtbaar");
    cbGevelaanzicht.setBounds(kRand, 97, breed, 18);
    VerschuifAanzicht.setCaption("Verschuif gevel aanzicht");
    VerschuifAanzicht.setBounds(kRand, 117, breed, 18);
    labelVerschuifAanzicht.setCaption("(Alt+pijltoetsen)");
    labelVerschuifAanzicht.setBounds(kRand + 18, 137, breed - 18, kRegel);
    labelVerschuifAanzicht.setVisible(false);
    btnAndereGevel.setCaption("Verplaats aanzicht (loodrecht)");
    btnAndereGevel.setBounds(kRand, 155, breed, kKnop);
    btnAndereGevel.setVisible(false);

    // The placement panel, below the chooser, hidden until a placement starts.
    panel_schaling.setBounds(0, 0, kBreedte, 320);
    // The lowest row, the buttons at 284, ends at 284 + 25 = 309, within the 320 set above. A row
    // added below them needs a higher panel.
    panel_schaling.setAlign(ui::Align::Top);
    panel_schaling.setVisible(false);
    struct Plek {
        ui::Control* c;
        int x, y, w, h;
    };
    // A label is 95 - 4 - 2 = 89 wide and ends at 93, two pixels before its field.
    const int label = kVeldLinks - kRand - 2;
    const int veld = kBreedte - kRand - kVeldLinks;
    // A label beside a field stands 3 pixels lower than the field, which roughly centres its 16
    // pixel line on the field's 21. Some entries overlap on purpose: Label8 and ed_b2y share the
    // row at 236 with the last-point texts and Edit1, and the hidden fields lie over the first
    // lines. The two buttons are (217 - 6) / 2 = 105 wide, rounded down, so the right one ends at
    // 220.
    const Plek plekken[] = {
        {&lblSlepen, kRand, 4, breed, kRegel},
        {&lblZoomen, kRand, 20, breed, kRegel},
        {&Label123, kRand, 40, breed, kRegel},
        {&Label3, kRand, 56, breed, kRegel},
        {&lblNaam, kRand, 81, label, kRegel},
        {&ed_naam, kVeldLinks, 78, veld, kVeld},
        {&lblNivo, kRand, 105, label, kRegel},
        {&ed_nivo, kVeldLinks, 102, veld, kVeld},
        {&lblReferentie, kRand, 128, breed, kRegel},
        {&lblBx, kRand, 149, label, kRegel},
        {&ed_bx, kVeldLinks, 146, veld, kVeld},
        {&lblBy, kRand, 173, label, kRegel},
        {&ed_by, kVeldLinks, 170, veld, kVeld},
        {&Label7, kRand, 196, breed, kRegel},
        {&Label4, kRand, 215, label, kRegel},
        {&ed_b2x, kVeldLinks, 212, veld, kVeld},
        {&Label8, kRand, 239, label, kRegel},
        {&ed_b2y, kVeldLinks, 236, veld, kVeld},
        {&lblLaatst, kRand, 239, 38, kRegel},
        {&lblGeselecteerde, kRand + 40, 239, 80, kRegel},
        {&lblPunt, kRand + 120, 239, 36, kRegel},
        {&Edit1, kRand + 160, 236, breed - 160, kVeld},
        {&DPIlabel, kRand, 262, breed, kRegel},
        {&Button3, kRand, 284, (breed - 6) / 2, kKnop},
        {&Button4, kRand + (breed - 6) / 2 + 6, 284, (breed - 6) / 2, kKnop},
        // Hidden fields: the turn, the facade, the method and the last clicked point.
        {&ed_hoek, kVeldLinks, 4, veld, kVeld},
        {&gevelnaam, kVeldLinks, 4, veld, kVeld},
        {&cb_schaalwijze, kVeldLinks, 4, veld, kVeld},
        {&Edit2, kVeldLinks, 4, veld, kVeld},
        {&Edit3, kVeldLinks, 4, veld, kVeld},
        {&Button5, kRand, 284, 40, kKnop},
    };
    for (const Plek& p : plekken) {
        p.c->setParentControl(&panel_schaling);
        p.c->setBounds(p.x, p.y, p.w, p.h);
        p.c->setFont(klein);
    }
    // Must follow the loop above, which gives every control in the table the plain font and would
    // undo the bold.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblSlepen, &lblZoomen, &lblReferentie, &Label7})
        c->setFont(vet);
    // These lie on top of visible controls: the first five over lblSlepen and lblZoomen, Button5
    // over Button3, Label8 and ed_b2y over the last-point row. Showing one means hiding or moving
    // what it covers.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ed_hoek, &gevelnaam, &cb_schaalwijze, &Edit2, &Edit3,
                                                              &Button5, &Label8, &ed_b2y})
        c->setVisible(false);
    lblSlepen.setCaption("R_muisknop: slepen");
    lblZoomen.setCaption("Scroll: in/uitzoomen");
    Label123.setCaption("klik op 1 punt in de fig.");
    Label3.setCaption("= Vul onderstaande gevens in");
    lblNaam.setCaption("Naam fig");
    ed_naam.setMaxLength(15);
    ed_naam.setText("BG");
    lblNivo.setCaption("Nivo [m]");
    ed_nivo.setText("0");
    lblReferentie.setCaption("Referentiepunt figuur");
    lblBx.setCaption("X-coordinaat");
    ed_bx.setText("0");
    lblBy.setCaption("Y-coordinaat");
    ed_by.setText("0");
    Label7.setCaption("pdf op schaal");
    Label4.setCaption("Schaal");
    lblLaatst.setCaption("Laatst");
    lblGeselecteerde.setCaption("geselecteerde ");
    lblPunt.setCaption("punt :");
    Edit1.setReadOnly(true);
    // No caption is set here: OnderleggerImporteren writes the resolution into it, with a hint
    // when the picture is shown smaller than its file.
    DPIlabel.setVisible(true);
    Button3.setCaption("Ok");
    Button3.setDefault(true);
    Button4.setCaption("Cancel");
    ed_hoek.setText("0.000");
    cb_schaalwijze.setStyle(ui::ComboStyle::DropDownList);
    cb_schaalwijze.setItems({"2 punt (coordinaten)", "1 punt (coord) + 1 afstand", "pdf (op schaal)"});
    // Index 2 is "pdf (op schaal)", in line with the caption of Label7 and the hidden second Y
    // field. The items must be set before the index, and a reordered list needs another index.
    cb_schaalwijze.setItemIndex(2);

    // The 3D window's instruction line while an underlay is placed, above its status rows.
    if (visualform != nullptr) {
        // Skipped while the 3D window does not exist, and not made up for later in this method, so
        // visualform must be there before the call. The width is the window's at this moment.
        ui::Panel& status = visualform->verbergpanel_schaling;
        status.setCaption("H");
        status.setBounds(0, 0, visualform->clientWidth(), 22);
        status.setAlign(ui::Align::Bottom);
        status.setAlignment(ui::TextAlign::Left);
        status.setFont(vet);
        status.setVisible(false);
    }

    // The handlers hold a plain pointer to this form, so they are valid only while it lives at the
    // same address. Attached after the start values, they do not run for the texts and the index
    // set above on a first call.
    combo_plattegrond.onClick = [this] { combo_plattegrondClick(); };
    btn_verwijderen.onClick = [this] { btn_weghalenplattegrondClick(); };
    cbPlattegrond.onClick = [this] { cbPlattegrondClick(); };
    cbGevelaanzicht.onClick = [this] { cbGevelaanzichtClick(); };
    VerschuifAanzicht.onClick = [this] { VerschuifAanzichtClick(); };
    btnAndereGevel.onClick = [this] { btnAndereGevelClick(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    cb_schaalwijze.onChange = [this] { cb_schaalwijzeChange(); };
}

} // namespace qv
