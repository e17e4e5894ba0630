// The colour table window: initialisation from the read-back study, the filling of the table, the cell colours, the
// automatic scale, the choice of a variant by a click and the picture of the table.
#include "forms/kleurentabelfrm.h"

#include <algorithm>
#include <vector>

#include "app/kleurschaal.h"
#include "forms/visualfrm.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/resultatenbestand.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "model/variantregels.h"
#include "platform/os/numformat.h"
#include "platform/picture/canvaspicture.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// The face colour of buttons and windows, on which the titles are drawn.
constexpr ui::Color kKnopvlakKleurentabel = 0xF0F0F0;

// The values offered for both ends of the scale. Other numbers can stand there too:
// btAutoScaleClick writes values such as 90.
const char* const kSchaal[] = {"0", "1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "1200"};

// The combo starts 3 higher than its label because it is 22 high against 16: both then have their
// middle at top + 8.
void LabelEnCombo(ui::Label& label, const char* tekst, ui::ComboBox& combo, int top) {
    label.setCaption(tekst);
    label.setBounds(8, top, 120, 16);
    combo.setBounds(130, top - 3, 120, 22);
}

// The first rule of an aspect, 0 when none.
int EersteRegel(const std::string& aspect) {
    // Rules are numbered from 1, which leaves 0 free for "none". The comparison is exact, so upper
    // and lower case count.
    for (int i = 1; i <= nrregels; ++i)
        if (regels[i].aspect == aspect) return i;
    return 0;
}

// The data lines of the first run block (their count is the file's scenario count).
int EersteBlok() {
    // The smaller of the two keeps the callers' loops inside the lines read: with noScenos 12 and
    // 7 data lines the block ends at 7.
    return std::min(variantdata.noScenos, nrdataregels);
}

// A line with too few fields gives an empty text instead of a read past its end.
std::string Signaal(const Tdataregel& d, int i) {
    return i >= 0 && i < static_cast<int>(d.signalen.size()) ? d.signalen[i] : std::string();
}

// Adds a name unless the list holds it already, in any case of a to z: a fire or an opening typed in another case
// in some scenarios is one item.
void VoegEenmaalToe(ui::ComboBox& combo, const std::string& tekst) {
    const std::vector<std::string>& items = combo.items();
    if (std::none_of(items.begin(), items.end(), [&tekst](const std::string& i) { return SameNameAz(i, tekst); }))
        combo.add(tekst);
}

// The text of a rule's step: the start value at step 0, the end value at every other step.
std::string StapTekst(int regel, int set, const Tdataregel& d) {
    // The checks keep both array indexes in range. Without a rule the line gets an empty text, so
    // lines do not differ on an aspect that the study does not vary.
    if (regel < 1 || regel > nrregels || set < 1 || set > maxsets) return {};
    return d.setpunten[set] == 0 ? regels[regel].startvalstr : regels[regel].stopvalstr;
}

} // namespace

// Lays out the title strip on the left, the table, and the panel of choices on the right. Events
// are connected in Koppeling, and the lists that depend on the study are filled by btInitClick.
TKleurentabelForm::TKleurentabelForm() : ui::Form("KleurentabelForm", "KleurentabelForm") {
    setClientSize(980, 640);
    setStayOnTop(true);
    tabel.setBounds(60, 60, 655, 580);
    tabel.setDefaultColWidth(100);
    tabel.setOptions(0);
    lblXastitel1.setBounds(60, 36, 600, 22);
    lblXastitel2.setBounds(60, 8, 600, 22);
    lblXastitel1.setFont(ui::Font{"Arial", 14});
    lblXastitel2.setFont(ui::Font{"Arial", 14});
    pbYtitels.setBounds(0, 0, 58, 640);
    pbYtitels.setAnchors(ui::akLeft | ui::akTop | ui::akBottom);
    Panel1.setAlign(ui::Align::Right);
    Panel1.setWidth(261);
    lblBestand.setParentControl(&Panel1);
    lblBestand.setBounds(8, 8, 245, 18);
    lblBestand.setFont(ui::Font{"", 0, true, true});
    struct Rij {
        ui::Label& label;
        const char* tekst;
        ui::ComboBox& combo;
    };
    // The order here is the order on the panel, 32 apart from y 40. Seven rows leave top at 264
    // for the Kleurschaling label; a row added here moves all that follows down.
    const Rij rijen[] = {{lblSetXas, "DataSet X-as ", comboSetXas},
                         {lblSetYas, "DataSet Y-as", comboSetYas},
                         {lblReduceer, "Gereduceerd", ComboReduceer},
                         {lblWBOeis, "WBO-eis", ComboWBOeis},
                         {lblBrandruimte, "Brandruimte", comboBrandruimte},
                         {lblObsOpening, "Opening", ComboObsOpening},
                         {lblSignaal, "Signaal", comboSignaal}};
    int top = 40;
    for (const Rij& r : rijen) {
        r.label.setParentControl(&Panel1);
        r.combo.setParentControl(&Panel1);
        LabelEnCombo(r.label, r.tekst, r.combo, top);
        // The user can pick but not type, so the chosen text is one of the list's own and can be
        // compared directly with the texts of the data lines.
        r.combo.setStyle(ui::ComboStyle::DropDownList);
        top += 32;
    }
    lblKleurschaling.setParentControl(&Panel1);
    lblKleurschaling.setCaption("Kleurschaling");
    lblKleurschaling.setBounds(8, top, 120, 16);
    top += 24;
    for (auto [label, tekst, combo] :
         {std::tuple<ui::Label*, const char*, ui::ComboBox*>{&lblKleurMin, "min", &comboKleurMin},
          {&lblKleurMax, "max", &comboKleurMax}}) {
        label->setParentControl(&Panel1);
        combo->setParentControl(&Panel1);
        LabelEnCombo(*label, tekst, *combo, top);
        for (const char* s : kSchaal)
            combo->add(s);
        top += 32;
    }
    comboKleurMin.setText("0");
    comboKleurMax.setText("1000");
    btAutoScale.setParentControl(&Panel1);
    btAutoScale.setCaption("AutoScale");
    btAutoScale.setBounds(8, top + 8, 110, 26);
    btnPrintForm.setParentControl(&Panel1);
    btnPrintForm.setCaption("Print");
    btnPrintForm.setBounds(130, top + 8, 110, 26);
    // These buttons are never shown to the user: the code presses them with click() to run a
    // shared step, such as refilling the table after a choice.
    for (ui::Button* b : {&btInit, &btnChangeSignal, &Button2})
        b->setVisible(false);
    btInit.setCaption("btInit");
    btnChangeSignal.setCaption("btnChangeSignal");
    Button2.setCaption("Button2");
    PrintDialog.title = "Kleurentabel opslaan";
    PrintDialog.filter = "JPEG (*.jpg)|*.jpg";
    PrintDialog.defaultExt = "jpg";
    PrintDialog.overwritePrompt = true;
    // While this is false, the next FormActivate fills the lists and the table.
    kleurtabelklaar = false;
}

// The handlers hold a reference to the form, so the form must stay at the same address for as long
// as they can be called.
TKleurentabelForm::Koppeling::Koppeling(TKleurentabelForm& f) {
    f.onActivate = [&f] { f.FormActivate(); };
    f.onResize = [&f] { f.FormResize(); };
    f.btInit.onClick = [&f] { f.btInitClick(); };
    f.btnChangeSignal.onClick = [&f] { f.btnChangeSignalClick(); };
    f.Button2.onClick = [&f] { f.Button2Click(); };
    f.pbYtitels.onPaint = [&f] { f.TekenYtitels(f.pbYtitels.canvas); };
    f.btAutoScale.onClick = [&f] { f.btAutoScaleClick(); };
    f.btnPrintForm.onClick = [&f] { f.btnPrintFormClick(); };
    f.tabel.onDrawCell = [&f](int c, int r, ui::CellState s, ui::CellStyle& st) { f.tabelDrawCell(c, r, s, st); };
    f.tabel.onClick = [&f] { f.tabelClick(); };
    // A mouse click may reach tabelClick through both events. The second run asks for the same
    // variant, so VariantNaarGrids has no cell to change and no second undo step is saved.
    f.tabel.onMouseUp = [&f](const ui::MouseEvent&) { f.tabelClick(); };
    f.comboSetXas.onChange = [&f] { f.comboSetXasChange(); };
    f.comboSetYas.onChange = [&f] { f.comboSetYasChange(); };
    f.ComboReduceer.onChange = [&f] { f.ComboReduceerChange(); };
    f.ComboWBOeis.onChange = [&f] { f.ComboWBOeisChange(); };
    f.comboBrandruimte.onChange = [&f] { f.comboBrandruimteChange(); };
    f.ComboObsOpening.onChange = [&f] { f.ComboObsOpeningChange(); };
    f.comboSignaal.onChange = [&f] { f.comboSignaalChange(); };
    f.comboKleurMin.onChange = [&f] { f.comboKleurMinChange(); };
    f.comboKleurMax.onChange = [&f] { f.comboKleurMaxChange(); };
}

// Gives the cells a usable scale before anything is drawn. If the lists still have to be filled,
// btInitClick replaces it with the automatic scale.
void TKleurentabelForm::ToonTabel() {
    kleurmin = 0;
    kleurmax = 1200;
    show();
}

// A window is activated each time it gets the focus; the flag keeps that from resetting the user's
// choices.
void TKleurentabelForm::FormActivate() {
    if (kleurtabelklaar) return;
    btInit.click();
    btnChangeSignal.click();
    kleurtabelklaar = true;
}

// Divides the space over the rows and columns, so it has to run again when their number changes.
// With height 640 and 6 rows a row gets (580 - 60) / 6 = 86; with width 980 and 5 columns a column
// gets (654 - 25) / 5 = 125. The lower limit of 1 keeps sizes positive in a very small window.
void TKleurentabelForm::FormResize() {
    const int hoogte = height() - 60;
    const int breedte = width() - Panel1.width() - 65;
    tabel.setBounds(60, 60, std::max(breedte, 1), std::max(hoogte, 1));
    if (tabel.rowCount() > 0) tabel.setDefaultRowHeight(std::max((hoogte - 60) / tabel.rowCount(), 1));
    if (tabel.colCount() > 0) tabel.setDefaultColWidth(std::max((breedte - 25) / tabel.colCount(), 1));
}

// Lists the openings of the chosen compartment that occur in the first run block. A name the model
// does not know fails GeldigeIndex and is left out. The caller must copy the new choice into
// kleurobsopening itself.
void TKleurentabelForm::VulOpeningen() {
    ComboObsOpening.clear();
    const std::string brandruimte = comboBrandruimte.text();
    for (int k = 1; k <= EersteBlok(); ++k) {
        const std::string naam = Signaal(variantdata.dataregels[k], 3);
        const int o = FindOpeningByName(naam);
        if (GeldigeIndex(o, nropeningen, openingen) && SameNameAz(openingen[o].b_name, brandruimte))
            VoegEenmaalToe(ComboObsOpening, naam);
    }
    // The previous choice is lost on refilling: the first opening found becomes the chosen one.
    ComboObsOpening.setItemIndex(0);
}

// Prepares everything the table depends on, in a fixed order: rules worked out, lists filled, data
// lines given their aspect texts, choices copied to the fields, table filled, and last the scale
// taken from the values in it.
void TKleurentabelForm::btInitClick() {
    // Every rule's set through all its steps, so that each width rule has its start and end worked out.
    for (int i = 1; i <= nrregels; ++i) {
        const int set = regels[i].setnr;
        if (set < 1 || set > nrsets) continue;
        // This has to come before the first btnChangeSignalClick, whose titles print startval and
        // stopval.
        for (int stap = 1; stap <= sets[set].nosteps; ++stap)
            ZetVariantSet(set, stap);
    }
    // Puts the start text at item 0 and the end text at item 1, the same texts StapTekst gives the
    // data lines. The rule and set numbers are kept in the fields for StapTekst and tabelClick.
    auto vulKeuze = [](ui::ComboBox& combo, const std::string& aspect, int& regel, int& set) {
        combo.clear();
        regel = EersteRegel(aspect);
        set = regel > 0 ? regels[regel].setnr : 0;
        if (regel > 0) {
            combo.add(regels[regel].startvalstr);
            combo.add(regels[regel].stopvalstr);
        }
        combo.setItemIndex(0);
    };
    vulKeuze(ComboReduceer, "reductie", reductieregel, reductieset);
    vulKeuze(ComboWBOeis, "wbo-eis", wboregel, wboset);
    comboSignaal.clear();
    // Headings count from 1 and items from 0; comboSignaalChange adds the 1 back to get the field
    // number.
    for (int i = 1; i <= nrvariantkoppen; ++i)
        comboSignaal.add(variantkoppen[i]);
    comboBrandruimte.clear();
    // Field 2 of a data line is its compartment name, field 3 (read in VulOpeningen) its opening
    // name.
    for (int k = 1; k <= EersteBlok(); ++k)
        VoegEenmaalToe(comboBrandruimte, Signaal(variantdata.dataregels[k], 2));
    comboBrandruimte.setItemIndex(0);
    comboSetXas.clear();
    comboSetYas.clear();
    for (int k = 1; k <= nrsets; ++k) {
        comboSetXas.add("Set:" + std::to_string(k));
        comboSetYas.add("Set:" + std::to_string(k));
    }
    comboSetXas.setItemIndex(0);
    comboSetYas.setItemIndex(1);
    // Reads the text of comboBrandruimte, so that list must have its choice by now.
    VulOpeningen();
    comboSignaal.setItemIndex(5);
    // All data lines, not just the first block: VulTabel drops a line whose reduceer or wboeis
    // differs from the choice.
    for (int k = 1; k <= nrdataregels; ++k) {
        Tdataregel& d = variantdata.dataregels[k];
        d.reduceer = StapTekst(reductieregel, reductieset, d);
        d.wboeis = StapTekst(wboregel, wboset, d);
    }
    // The handlers are called by hand to copy each choice into its field. Each call also refills
    // the table, the first ones with fields not yet set; what counts is the fill after the last of
    // them.
    comboSetXasChange();
    comboSetYasChange();
    ComboReduceerChange();
    ComboWBOeisChange();
    comboBrandruimteChange();
    ComboObsOpeningChange();
    comboSignaalChange();
    comboKleurMinChange();
    comboKleurMaxChange();
    btnChangeSignal.click();
    // Must come last, as it works from the waardemin and waardemax that the filling has just
    // found.
    btAutoScaleClick();
}

// The central refill, run after every change of a choice: it gathers the choices, lets VulTabel
// fill the cells and find the lowest and highest number, rebuilds the axis titles and has
// Button2Click show them.
void TKleurentabelForm::btnChangeSignalClick() {
    Tabelkeuze keuze;
    // Item 0 is set 1. A number outside 1..maxsets makes VulTabel leave that axis without steps
    // and the table without values.
    keuze.setx = comboSetXas.itemIndex() + 1;
    keuze.sety = comboSetYas.itemIndex() + 1;
    keuze.brandruimte = kleurbrandruimte;
    keuze.opening = kleurobsopening;
    keuze.reduceer = reduceerkeuze;
    keuze.wboeis = wbokeuze;
    keuze.zoekteken = zoekteken;
    keuze.signaalindex = signaalindex;
    VulTabel(tabel, keuze, waardemin, waardemax);

    xtitel1.clear();
    xtitel2.clear();
    ytitel1.clear();
    ytitel2.clear();
    // Gives a title to the rules that concern the chosen compartment, either directly or through
    // the compartment of their opening. If a rule has both indexes, Bindex decides.
    for (int i = 1; i <= nrregels; ++i) {
        const Tregel& r = regels[i];
        std::string prefix;
        int b = 0;
        if (GeldigeIndex(r.Oindex, nropeningen, openingen)) {
            prefix = "Opening: ";
            b = openingen[r.Oindex].b_index;
        }
        if (GeldigeIndex(r.Bindex, nrbrandruimten, brandruimtes)) {
            prefix = "Brandruimte: ";
            b = r.Bindex;
        }
        if (!GeldigeIndex(b, nrbrandruimten, brandruimtes) || !SameNameAz(brandruimtes[b].naam, kleurbrandruimte))
            continue;
        // A rule from 2 to 10 with noVarianten 4 ends in "van [2 - 10] in 4 stappen". The format
        // "0" rounds, so decimals of the start and end values do not show.
        const std::string titel = prefix + r.objectnaam + ": " + r.aspect + "  " + "van [" +
                                  os::FormatFloat("0", r.startval) + " - " + os::FormatFloat("0", r.stopval) + "] in " +
                                  os::FormatFloat("0", r.noVarianten) + " stappen";
        // The first rule of the axis's set takes title 1 and a later one title 2; with three or
        // more, the last one stays in title 2. A set chosen for both axes gets its titles on both.
        if (r.setnr == keuze.setx) (xtitel1.empty() ? xtitel1 : xtitel2) = titel;
        if (r.setnr == keuze.sety) (ytitel1.empty() ? ytitel1 : ytitel2) = titel;
    }
    Button2.click();
}

// Draws on the canvas it is given, so that the paint event and Vensterbeeld share it. The fill
// comes first and wipes the previous titles.
void TKleurentabelForm::TekenYtitels(ui::Canvas& canvas) const {
    canvas.pen = ui::Pen{kKnopvlakKleurentabel};
    canvas.brush = ui::Brush{kKnopvlakKleurentabel};
    canvas.fillRect(0, 0, pbYtitels.width(), pbYtitels.height());
    ui::Font letter{"Arial", 14};
    // The angle is in tenths of a degree: -900 is a quarter turn clockwise, so the text reads
    // downwards from y 60, level with the top of the table.
    letter.orientation = -900;
    canvas.font = letter;
    canvas.textOut(50, 60, ytitel1);
    canvas.textOut(25, 60, ytitel2);
}

// Brings the titles and the file name to the screen; it relies on btnChangeSignalClick having set
// the four title texts.
void TKleurentabelForm::Button2Click() {
    // The vertical titles run down the strip left of the table.
    pbYtitels.invalidate();
    lblXastitel1.setCaption(xtitel1);
    lblXastitel2.setCaption(xtitel2);
    std::string naam = ExtractFileNamePart(variantbestand);
    const std::size_t punt = naam.rfind('.');
    // Cuts at the last dot: "a.b.txt" becomes "a.b". A name without a dot stays whole.
    if (punt != std::string::npos) naam.erase(punt);
    lblBestand.setCaption(naam);
    tabel.invalidate();
}

// The colour is worked out from the cell's text at each drawing, so a new scale needs a repaint,
// not new cell values. On a scale of 0 to 1000 the text "250" gives red 127, green 0, blue 191 and
// yellow letters. Headings keep the default style.
void TKleurentabelForm::tabelDrawCell(int col, int row, ui::CellState, ui::CellStyle& style) {
    if (col < 1 || row < 1) return;
    const Celkleur k = CelKleur(tabel.cell(col, row), kleurmin, kleurmax);
    style.brushColor = k.vlak();
    style.fontColor = k.tekst;
}

// Rounds the values shown outwards to whole steps. With 12.5 to 87 the span is 74.5 and the step
// 10, so the scale runs from 10 to 90. The ends are whole numbers, so the format "0" loses
// nothing, and the change handlers then read them back from the lists.
void TKleurentabelForm::btAutoScaleClick() {
    double onder = 0.0, boven = 0.0;
    AutoSchaal(waardemin, waardemax, onder, boven);
    comboKleurMin.setText(os::FormatFloat("0", onder));
    comboKleurMax.setText(os::FormatFloat("0", boven));
    comboKleurMinChange();
    comboKleurMaxChange();
    btnChangeSignal.click();
}

// Makes the variant of the clicked cell the current one in the records and the grids, then updates
// the visual window. While a study runs, which sets variants itself, a click does nothing.
void TKleurentabelForm::tabelClick() {
    if (batchloopt) return;
    const int c = tabel.col();
    const int r = tabel.row();
    // The step numbers in the heading row and column choose no variant.
    if (c < 1 || r < 1) return;
    // The variant is written back into the grids from the records: refused while a row cannot be read.
    GridsToModel();
    if (!InvoerHeelGelezen()) return;
    // A cell edit still open is a step of its own before the variant's.
    BeginInvoerCommando();
    // Column 1 holds step 0, as VulTabel puts a step in column step + 1: a click in column 3 sets
    // step 2. Rows work the same way.
    ZetVariantSet(comboSetXas.itemIndex() + 1, c - 1);
    ZetVariantSet(comboSetYas.itemIndex() + 1, r - 1);
    // The item index serves as the step: 0 is the start value, the first item of the list.
    ZetVariantSet(reductieset, ComboReduceer.itemIndex());
    ZetVariantSet(wboset, ComboWBOeis.itemIndex());
    // Another variant is one undo step, and the results are stale, when it changed a cell.
    if (VariantNaarGrids()) {
        laatstegrid = "stringgrid1";
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
    // The variant is already in the grids here; without a visual window just the drawing is
    // skipped.
    if (visualform == nullptr) return;
    int keuze = 0;
    // Item 0 is not compared but is the fallback: it is selected when no item bears the
    // compartment's name.
    for (int i = 1; i < visualform->vfBrandcombo.count(); ++i)
        if (SameNameAz(visualform->vfBrandcombo.item(i), kleurbrandruimte)) {
            keuze = i;
            break;
        }
    visualform->vfBrandcombo.setItemIndex(keuze);
    // The update refills the fire chooser when the compartments changed: keep the choice through it.
    brandcomboherstellen = true;
    visualform->updatebtn.click();
}

// No field to update: btnChangeSignalClick reads both axis sets straight from their lists.
void TKleurentabelForm::comboSetXasChange() {
    btnChangeSignal.click();
}

void TKleurentabelForm::comboSetYasChange() {
    btnChangeSignal.click();
}

void TKleurentabelForm::ComboReduceerChange() {
    reduceerkeuze = ComboReduceer.text();
    btnChangeSignal.click();
}

void TKleurentabelForm::ComboWBOeisChange() {
    wbokeuze = ComboWBOeis.text();
    btnChangeSignal.click();
}

// The order matters: the openings depend on the compartment, so their list is refilled and its new
// choice copied before the table is filled. Otherwise VulTabel would still look for an opening of
// the previous compartment.
void TKleurentabelForm::comboBrandruimteChange() {
    kleurbrandruimte = comboBrandruimte.text();
    VulOpeningen();
    kleurobsopening = ComboObsOpening.text();
    btnChangeSignal.click();
    tabel.invalidate();
}

void TKleurentabelForm::ComboObsOpeningChange() {
    kleurobsopening = ComboObsOpening.text();
    btnChangeSignal.click();
}

void TKleurentabelForm::comboSignaalChange() {
    signaalindex = comboSignaal.itemIndex() + 1;
    // VulTabel keeps the data lines whose calc_nr contains this mark, so the choice of signal also
    // decides which lines count.
    zoekteken = comboSignaal.text() == "omhoog" ? "*" : "@";
    btnChangeSignal.click();
    FormResize();
    tabel.invalidate();
}

// A text that is not a number gives a message and leaves kleurmin at its last value. If the
// minimum is not below the maximum, CelKleur works with a range of 1.
void TKleurentabelForm::comboKleurMinChange() {
    double v = 0.0;
    if (TryParseFloat(comboKleurMin.text(), v))
        kleurmin = v;
    else
        ui::ShowMessage("Kleurminval is geen getal!");
    btnChangeSignal.click();
}

void TKleurentabelForm::comboKleurMaxChange() {
    double v = 0.0;
    if (TryParseFloat(comboKleurMax.text(), v))
        kleurmax = v;
    else
        ui::ShowMessage("Kleurmaxval is geen getal!");
    btnChangeSignal.click();
    tabel.invalidate();
}

// Rebuilds the window's picture from the state of its controls instead of copying the screen, so
// other windows in front do not matter. A change in the layout of the window may need a matching
// change here.
ui::Canvas TKleurentabelForm::Vensterbeeld() const {
    ui::Canvas c;
    c.pen = ui::Pen{kKnopvlakKleurentabel};
    c.brush = ui::Brush{kKnopvlakKleurentabel};
    c.fillRect(0, 0, width(), height());
    TekenYtitels(c);
    for (const ui::Label* l : {&lblXastitel1, &lblXastitel2}) {
        c.font = l->font();
        c.textOut(l->left(), l->top(), l->caption());
    }

    // The table as the window draws it: the cells that fit in its bounds, each filled with its colour (the heading
    // cells grey), its text, and the grid lines between them.
    const int x0 = tabel.left(), y0 = tabel.top();
    // The table's right and bottom edges: the loops stop there, and the fill of a cell that
    // crosses an edge is cut off at it.
    const int rechts = x0 + tabel.width(), onder = y0 + tabel.height();
    c.font = tabel.font();
    int y = y0;
    for (int r = 0; r < tabel.rowCount() && y < onder; ++r) {
        const int h = std::max(tabel.rowHeight(r), 0);
        int x = x0;
        for (int k = 0; k < tabel.colCount() && x < rechts; ++k) {
            const int w = std::max(tabel.colWidth(k), 0);
            const ui::CellStyle st = tabel.drawStyle(k, r);
            ui::Color kleur = st.brushColor;
            // No colour of its own, as with the heading cells that tabelDrawCell skips.
            if (kleur == ui::clDefault) kleur = (k < 1 || r < 1) ? ui::clSilver : ui::clWhite;
            c.pen = ui::Pen{ui::clGray};
            c.brush = ui::Brush{kleur};
            c.fillRect(x, y, std::min(x + w, rechts), std::min(y + h, onder));
            c.font.color = st.fontColor == ui::clDefault ? ui::clBlack : st.fontColor;
            c.textOut(x + 2, y + 2, tabel.cell(k, r));
            c.moveTo(x + w, y);
            c.lineTo(x + w, y + h);
            c.moveTo(x, y + h);
            c.lineTo(x + w, y + h);
            // The extra 1 leaves room for the grid line: with columns 125 wide the cells start at
            // x 60, 186 and 312.
            x += w + 1;
        }
        y += h + 1;
    }
    c.pen = ui::Pen{ui::clGray};
    c.brush = ui::Brush{ui::clWhite, true};
    // The frame comes after the cells, whose fills would otherwise cover it.
    c.rectangle(x0, y0, rechts, onder);

    // The panel: its labels, the choices shown in its lists and its buttons.
    const int px = Panel1.left(), py = Panel1.top();
    // Children are placed relative to the panel, so its own position is added. The type of each
    // control decides how it is drawn; a control that is not a label, combo box or button needs
    // its own branch to appear in the picture.
    for (ui::Control* k : Panel1.children()) {
        if (!k->visible()) continue;
        const int x = px + k->left(), ky = py + k->top();
        c.font = k->font();
        if (const auto* l = dynamic_cast<const ui::Label*>(k)) {
            c.textOut(x, ky, l->caption());
        } else if (const auto* cb = dynamic_cast<const ui::ComboBox*>(k)) {
            c.pen = ui::Pen{ui::clGray};
            c.brush = ui::Brush{ui::clWhite};
            c.rectangle(x, ky, x + cb->width(), ky + cb->height());
            c.textOut(x + 3, ky + 3, cb->text());
        } else if (const auto* b = dynamic_cast<const ui::Button*>(k)) {
            c.pen = ui::Pen{ui::clGray};
            c.brush = ui::Brush{kKnopvlakKleurentabel};
            c.rectangle(x, ky, x + b->width(), ky + b->height());
            c.textOut(x + 8, ky + 5, b->caption());
        }
    }
    return c;
}

// Returns false when no picture could be made; btnPrintFormClick then stops before the clipboard
// and the dialog.
bool TKleurentabelForm::Afdruk(scene::Image& beeld) const {
    return picture::DrawCanvas(Vensterbeeld(), width(), height(), kKnopvlakKleurentabel, beeld);
}

void TKleurentabelForm::btnPrintFormClick() {
    scene::Image beeld;
    if (!Afdruk(beeld)) return;
    // Done before the dialog, so the picture is on the clipboard even if the user cancels saving.
    ui::Clipboard::setPicture(picture::ToBitmap(beeld));
    // Asks again after a failed write, until one succeeds or the user cancels. The picture was
    // made beforehand, so each attempt saves the same one.
    while (PrintDialog.execute()) {
        std::string fout;
        if (picture::WriteJpeg(beeld, PrintDialog.fileName, 100, &fout)) return;
        ui::ShowMessage("opslaan niet gelukt, waarschijnlijk geen rechten; kies andere locatie");
    }
}

} // namespace qv
