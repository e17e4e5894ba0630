// The tracing window's tracing: clicks that add points, Esc and Ctrl+Z, the point list to the clipboard, and the
// take-over of the traced facades or openings into the input screen's grids (one undo step).
#include <algorithm>

#include "forms/bitmapfrm.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "io/tracing/bitmapfrm_intern.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

// The point list holds two kinds of rows: points, and a marker that starts with ">" and stands
// before the first point of a line.
bool IsMarker(const std::string& regel) {
    return !regel.empty() && regel[0] == '>';
}

// Goes by the word in the item text, so the entry "openingen(aanzicht)" must keep "opening" in it.
bool OpeningModus(const Tbitmapform& f) {
    return f.elementcombobox.text().find("opening") != std::string::npos;
}

// Whether a data row of the grid already holds the name in column 1 (letters a to z without case).
bool NaamInGrid(const ui::StringGrid& g, const std::string& naam) {
    // Starts at 1 because row 0 is the heading.
    for (int r = 1; r < g.rowCount(); ++r)
        if (SameNameAz(g.cell(1, r), naam)) return true;
    return false;
}

// The first row for new data: two below the last row whose column 2 is filled.
int EersteNieuweRij(const ui::StringGrid& g) {
    // With rows 1 to 3 filled the result is 5, which leaves row 4 blank as a divider; a grid
    // without data gives 2.
    int laatste = 0;
    for (int r = 1; r < g.rowCount(); ++r)
        if (!g.cell(2, r).empty()) laatste = r;
    return laatste + 2;
}

} // namespace

// Facades need a prefix for new names (Edit1); openings need an existing facade and a fire
// compartment (the two lists).
void Tbitmapform::elementcomboboxChange() {
    const bool opening = OpeningModus(*this);
    Edit1.setVisible(!opening);
    gevelcombobox.setVisible(opening);
    brandcombobox.setVisible(opening);
    Label1.setCaption("naam gevel");
    Label2.setCaption(opening ? "naam brandruimte" : "");
}

// Adds one point to the list, where index 0 is the newest row. Facade lines grow with each click
// until Esc; an opening is complete after two clicks.
void Tbitmapform::Overtrekklik(const ui::MouseEvent& e) {
    // The origin must be set before SchaalVan reads it.
    oorsprongpx = refpunt1.px;
    oorsprongpy = refpunt1.py;
    oorsprongwx = refpunt1.wx;
    oorsprongwy = refpunt1.wy;
    const OvertrekSchaal s = SchaalVan(*this);
    Punt2 w = PixelNaarModel(s, PlaatjeX(*this, e.x), PlaatjeY(*this, e.y));
    if (Loodrechtgevraagd(e.shift)) w = Loodrecht(w, {laatstex, laatstey});
    // The segment from the line's last point to this one stays on the picture.
    const ui::Point pixel = qv::ModelNaarPixel(s, w);
    const bool opening = OpeningModus(*this);
    // Decided before the list changes, and used before rubberx1 and rubbery1 move on, as these
    // still hold the previous point where the segment starts.
    const bool voegtToe = lijnactief && !ListBox1.items().empty() && !IsMarker(ListBox1.item(0));
    if (voegtToe) getekend.push_back({rubberx1, rubbery1, pixel.x, pixel.y});
    laatstex = w.x;
    laatstey = w.y;
    rubberx1 = rubberx2 = pixel.x;
    rubbery1 = rubbery2 = pixel.y;
    // Passing 3 switches the rubber band on; the limit merely stops the counting.
    if (schaalstap < 10) ++schaalstap;
    if (!opening) {
        // The marker goes in before the point, so in this newest-first list it ends up below the
        // line's first point.
        if (!lijnactief && (ListBox1.count() == 0 || !IsMarker(ListBox1.item(0)))) ListBox1.insert(0, PolylijnMarker);
        lijnactief = true;
    } else {
        if (!lijnactief && ListBox1.count() == 1) ListBox1.clear();
        // Clicks alternate between first and second corner. Two clicks leave the rows second
        // point, first point, marker.
        lijnactief = !lijnactief;
        if (lijnactief) ListBox1.insert(0, PolylijnMarker);
    }
    ListBox1.insert(0, PuntRegel(w));
    rubberzichtbaar = lijnactief;
    TekenOverlay();
}

// Ends the line but keeps its points; the next click then starts a new line with its own marker.
void Tbitmapform::FormKeyDown(ui::KeyEvent& e) {
    if (e.key != ui::vk::Escape) return;
    if (lijnactief) rubberzichtbaar = false;
    lijnactief = false;
    TekenOverlay();
    e.consumed = true;
}

void Tbitmapform::FormKeyPress(ui::KeyPressEvent& e) {
    // Ctrl+Z arrives as character 26.
    if (e.ch != 26) return;
    e.consumed = true;
    if (lijnactief) rubberzichtbaar = false;
    // A marker and two points take three rows, so with fewer there is no segment to take back and
    // the rest is cleared.
    if (ListBox1.count() < 3) {
        ListBox1.clear();
        lijnactief = false;
        TekenOverlay();
        ui::ShowMessage("geen gegevens om te herstellen aanwezig....");
        return;
    }
    // A marker in row 1 means that the newest line has a single point. Point and marker go
    // together, or an empty line would remain.
    if (IsMarker(ListBox1.item(1))) {
        ListBox1.remove(0);
        ListBox1.remove(0);
    }
    Punt2 p, q;
    // Row 0 is the newest point q, row 1 the point p before it. If either is no point, there is no
    // segment and only the top row goes.
    if (ListBox1.count() >= 2 && LeesPuntRegel(ListBox1.item(1), p) && LeesPuntRegel(ListBox1.item(0), q)) {
        const OvertrekSchaal s = SchaalVan(*this);
        const ui::Point pp = qv::ModelNaarPixel(s, p), pq = qv::ModelNaarPixel(s, q);
        // Take the segment p-q off the picture (the newest one drawn between those pixels).
        for (auto it = getekend.rbegin(); it != getekend.rend(); ++it)
            if (it->x1 == pp.x && it->y1 == pp.y && it->x2 == pq.x && it->y2 == pq.y) {
                // The base of a reverse iterator lies one element further on, so it is advanced
                // once to erase the segment found and not its neighbour.
                getekend.erase(std::next(it).base());
                break;
            }
        ListBox1.remove(0);
        rubberx1 = rubberx2 = pp.x;
        rubbery1 = rubbery2 = pp.y;
        // The line goes on from the point that is left.
        laatstex = p.x;
        laatstey = p.y;
    } else if (ListBox1.count() > 0) {
        ListBox1.remove(0);
    }
    // An opening is undone as a whole: of the rows q, p, marker the first went above, and this
    // loop removes the other two.
    if (!lijnactief && OpeningModus(*this)) {
        for (int i = 0; i < 2 && ListBox1.count() > 0; ++i)
            ListBox1.remove(0);
    }
    if (!lijnactief && ListBox1.count() < 3) ListBox1.clear();
    TekenOverlay();
}

// Walks from the last row to the first, so the text runs in the order of clicking. Each row gives
// its first two blank-separated parts, each followed by a tab; a row without a blank leaves the
// second part empty.
void Tbitmapform::Copy1Click() {
    std::string tekst;
    for (int i = ListBox1.count() - 1; i >= 0; --i) {
        const std::string regel = ListBox1.item(i);
        const size_t blank = regel.find(' ');
        const std::string eerste = blank == std::string::npos ? regel : regel.substr(0, blank);
        std::string tweede = blank == std::string::npos ? std::string() : regel.substr(blank + 1);
        tweede = tweede.substr(0, tweede.find(' '));
        tekst += eerste + "\t" + tweede + "\t\n";
    }
    ui::Clipboard::setAsText(tekst);
}

namespace {

// Facade rows from the traced lines; the number of rows written.
int SchrijfGevels(Tbitmapform& f, ui::StringGrid& g, const std::vector<Lijnstuk>& stukken) {
    using os::FormatFloat;
    const std::string prefix = f.Edit1.text();
    int rij = EersteNieuweRij(g);
    if (g.rowCount() < rij + f.ListBox1.count() / 2) g.setRowCount(rij + f.ListBox1.count() / 2);
    // A name the model or the grid holds already is passed over.
    const auto bezet = [&g](const std::string& naam) { return FindGevelByName(naam) > 0 || NaamInGrid(g, naam); };
    int k = 1;
    for (const Lijnstuk& l : stukken) {
        // The search goes on from the last number used, and rows written in this loop count as
        // taken too, so no name is given twice.
        k = VolgendVrijNummer(prefix, k, bezet);
        const std::vector<std::string> cellen = {prefix + std::to_string(k),
                                                 FormatFloat("0.000", l.a.x),
                                                 FormatFloat("0.000", l.a.y),
                                                 FormatFloat("0.000", l.b.x),
                                                 FormatFloat("0.000", l.b.y),
                                                 "4",
                                                 "90",
                                                 "0"};
        // Cell 0 of the list goes into column 1; column 0 is left alone.
        for (size_t c = 0; c < cellen.size(); ++c)
            g.setCell(static_cast<int>(c) + 1, rij, cellen[c]);
        ++k;
        ++rij;
        if (g.rowCount() < rij) g.setRowCount(rij + 10);
    }
    return static_cast<int>(stukken.size());
}

int SchrijfOpeningen(Tbitmapform& f, ui::StringGrid& g, const std::vector<OpeningRechthoek>& openingen) {
    using os::FormatFloat;
    bool viaAlias = false;
    const int ruimte = FindBrandruimteByName(f.brandcombobox.text(), viaAlias);
    // An unknown fire compartment counts as level 0. Otherwise its level is taken off the traced
    // height: y 4.20 at level 3.00 is written as 1.20.
    const double nivo = ruimte > 0 && ruimte < static_cast<int>(brandruimtes.size()) ? brandruimtes[ruimte].nivo : 0.0;
    int rij = EersteNieuweRij(g);
    if (g.rowCount() < rij + f.ListBox1.count() - 1) g.setRowCount(rij + f.ListBox1.count() - 1);
    const auto bezet = [&g](const std::string& naam) { return FindOpeningByName(naam) > 0 || NaamInGrid(g, naam); };
    int k = 1;
    for (const OpeningRechthoek& o : openingen) {
        k = VolgendVrijNummer("O", k, bezet);
        const std::vector<std::string> cellen = {
            "O" + std::to_string(k),      FormatFloat("0.00", o.x),    FormatFloat("0.00", o.y - nivo),
            FormatFloat("0.00", o.breed), FormatFloat("0.00", o.hoog), "ja",
            f.gevelcombobox.text(),       f.brandcombobox.text(),      ""};
        for (size_t c = 0; c < cellen.size(); ++c)
            g.setCell(static_cast<int>(c) + 1, rij, cellen[c]);
        ++k;
        ++rij;
        if (g.rowCount() < rij) g.setRowCount(rij + 10);
    }
    return static_cast<int>(openingen.size());
}

} // namespace

// Checks the present input first, and stops with the error window when that has a serious fault,
// so that traced rows are not added to faulty input.
void Tbitmapform::bt_overnemenClick() {
    if (inputform == nullptr) return;
    busylabel.show();
    inputform->check1Click();
    if (ernstfout) {
        foutbron.clear();
        EnsureFoutform()->show();
        busylabel.hide();
        return;
    }
    invoergewijzigd = true;
    // Shows the reason and hides the busy label, which each way out after this point has to do.
    const auto stop = [this](const char* melding) {
        ui::ShowMessage(melding);
        busylabel.hide();
    };
    if (ListBox1.count() < 3) return stop("geen gegevens beschikbaar......");
    if (lijnactief) return stop("U bent een lijnstuk aan het tekenen; maak eerst lijnstuk af...(escape)");
    const auto lijnen = OvertrekLijnen(ListBox1.items());
    BeginInputCommand();
    if (!OpeningModus(*this)) {
        if (Edit1.text().empty()) return stop("U moet een gevelnaam invullen...");
        const auto stukken = GevelLijnstukken(lijnen);
        // Lines of one point give no facade; with nothing else there is nothing to take over.
        if (stukken.empty()) return stop("geen gegevens beschikbaar......");
        SchrijfGevels(*this, inputform->StringGrid2, stukken);
        laatstegrid = "stringgrid2";
    } else {
        if (gevelcombobox.text().empty() || brandcombobox.text().empty())
            return stop("U moet een gevel en een brandruimte kiezen....");
        const auto openingen = OpeningRechthoeken(lijnen);
        if (openingen.empty()) return stop("geen gegevens beschikbaar......");
        SchrijfOpeningen(*this, inputform->StringGrid1, openingen);
        laatstegrid = "stringgrid1";
    }
    // Stored after the last cell is written, so that the step holds all new rows.
    StoreInputStep(true);
    // Results computed before the new rows no longer belong to the input.
    MarkeerResultatenVerouderd();
    gevelcombobox.setText("");
    brandcombobox.setText("");
    ui::ShowMessage("gegevens zijn in de tabellen geplaatst....");
    // Emptying the list keeps the same points from being taken over twice. The drawn segments stay
    // on the picture and show what has been done.
    ListBox1.clear();
    // The scale stays valid, so the next left click traces at once.
    schaalstap = 3;
    inputform->check1Click();
    busylabel.hide();
    // Set again after the second check, so that the input counts as changed whatever the check did
    // to the flag.
    invoergewijzigd = true;
}

} // namespace qv
