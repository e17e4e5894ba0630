// New facade rows, record field copies and word lists of the editing operations.
#include "model/rijschrijvers.h"

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <cmath>
#include <vector>

namespace qv {

namespace {

// Upper bound for the search in VrijNummer: the first number above it ends the loop.
constexpr int kMaxNaamNummer = 100000;

std::string F3Rijschrijvers(double x) {
    return os::FormatFloat("0.000", x);
}

// The last row whose name cell is not empty; the head row 0 at the lowest.
int LaatsteGebruikteRij(const ui::StringGrid& grid) {
    int r = grid.rowCount() - 1;
    // Scanning from the bottom passes over empty rows between filled ones; the test r > 0 ends the
    // scan before the head row's own cell is read.
    while (r > 0 && grid.cell(1, r).empty())
        --r;
    return r;
}

std::vector<std::string> WoordenRijschrijvers(const std::string& tekst) {
    std::vector<std::string> w;
    const int n = SplitBySpaces(tekst, w);
    // Slot 0 stays in the vector even for a blank text, so size() - 1 is the word count and never
    // wraps below zero in the callers' loops.
    w.resize(static_cast<size_t>(n) + 1);
    return w; // words in 1..n
}

// Raises n while a facade named prefix + n + suffix exists; past the last number the message is shown once.
void VrijNummer(int& n, const std::string& suffix) {
    while (ZoekGevel("tg_" + std::to_string(n) + suffix) > 0) {
        ++n;
        if (n > kMaxNaamNummer) {
            ui::ShowMessage(" geen correcte gevelnaam meer beschikbaar tg_xxxx");
            return;
        }
    }
}

} // namespace

void GevelRijenHoogteZetten(int n, double hoogte, double omhoog) {
    ui::StringGrid& grid = inputform->StringGrid2;
    const int r = LaatsteGebruikteRij(grid);
    // Counts upward from the last named row: with that row 7 and n = 3, rows 7, 6 and 5 are
    // written. A larger n stops at row 1, so the head row keeps its texts.
    for (int i = 0; i < n && r - i >= 1; ++i) {
        grid.setCell(6, r - i, F3Rijschrijvers(hoogte));
        grid.setCell(8, r - i, F3Rijschrijvers(omhoog));
    }
}

bool GevelRijToevoegen(double x1, double y1, double x2, double y2, double hoogte, double omhoog) {
    // Tested before the grid is touched, so a refusal leaves no half-filled row: (0, 0) to (0.03,
    // 0.03) is about 0.042 long and is refused.
    if (std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) < 0.05) return false;
    ui::StringGrid& grid = inputform->StringGrid2;
    // Guarantees an unnamed row below the last used one, so r is always an existing row; a spare
    // empty row at the end is used before the grid grows.
    if (!grid.cell(1, grid.rowCount() - 1).empty()) grid.setRowCount(grid.rowCount() + 1);
    const int r = LaatsteGebruikteRij(grid) + 1;

    const std::string filter = visualform != nullptr ? visualform->Enkel_blok.text() : std::string();
    const std::string suffix = filter.empty() ? std::string() : "~" + filter;
    int n = nrgevels + 1;
    VrijNummer(n, "");
    // Continues from the number the first search left: if that gave 6 and the suffixed name with 6
    // is taken, 7 is tried next.
    if (!suffix.empty()) VrijNummer(n, suffix);

    grid.setCell(1, r, "tg_" + std::to_string(n) + suffix);
    grid.setCell(2, r, F3Rijschrijvers(x1));
    grid.setCell(3, r, F3Rijschrijvers(y1));
    grid.setCell(4, r, F3Rijschrijvers(x2));
    grid.setCell(5, r, F3Rijschrijvers(y2));
    grid.setCell(6, r, F3Rijschrijvers(hoogte));
    grid.setCell(7, r, "90");
    grid.setCell(8, r, F3Rijschrijvers(omhoog));
    return true;
}

void BrandruimteGegevensKopieren(Tbrandruimte& doel, const Tbrandruimte& bron) {
    doel.bd = bron.bd;
    doel.bb = bron.bb;
    doel.bH = bron.bH;
    doel.Vref = bron.Vref;
    doel.plafond = bron.plafond;
    doel.nivo = bron.nivo;
    doel.naam = bron.naam;
    doel.reductie = bron.reductie;
    doel.soort = bron.soort;
    doel.bloknaam = bron.bloknaam;
    doel.alias = bron.alias;
    doel.samenstelling = bron.samenstelling;
    // Only the length is taken from the source, not the entries: 5 entries there give 6 zeros
    // here, and the destination's old ring is lost. Passing one record as both arguments would
    // therefore wipe its ring.
    doel.blokgevels.assign(bron.blokgevels.size() + 1, 0);
    doel.wanden.assign(bron.wanden.size() + 1, TWand{});
}

void OpeningGegevensKopieren(TOpening& doel, const TOpening& bron) {
    doel.name = bron.name;
    doel.rechts = bron.rechts;
    doel.omhoog = bron.omhoog;
    doel.breed = bron.breed;
    doel.warehoogte = bron.warehoogte;
    doel.gridhoogte = bron.gridhoogte;
    doel.g_name = bron.g_name;
    doel.g_index = bron.g_index;
    doel.b_name = bron.b_name;
    doel.b_index = bron.b_index;
    doel.DakopeningB_index = bron.DakopeningB_index;
    doel.brandwerend = bron.brandwerend;
    doel.rechtsbrandwerend = bron.rechtsbrandwerend;
    doel.semiopening = bron.semiopening;
    doel.dakopening = bron.dakopening;
    doel.dakkapel = bron.dakkapel;
    doel.dakraam = bron.dakraam;
    doel.doorlopend = bron.doorlopend;
    doel.balkon = bron.balkon;
    doel.overstek = bron.overstek;
    doel.balkonMem = bron.balkonMem;
    doel.gridbrandwerend.clear();
    doel.gridbalkon.clear();
    // MatchOpeningRows leaves records with an empty row text out of its index, so no filled row
    // can claim this record through an outdated text.
    doel.MemGridTekst.clear();
}

void WoordvolgordeOmkeren(const std::string& tekst, std::string& uit) {
    const std::vector<std::string> w = WoordenRijschrijvers(tekst);
    std::string r;
    for (size_t i = w.size() - 1; i >= 1; --i)
        r += " " + w[i] + " ";
    // Assigned last, from a local string, so uit may be the same string as tekst.
    uit = r;
}

void GemeenschappelijkeWoorden(const std::string& tekst, const std::string& lijst, std::string& uit) {
    const std::vector<std::string> w = WoordenRijschrijvers(tekst);
    std::string r;
    // The blanks around the word keep g1 from matching inside g12. They also require lijst to have
    // a blank before its first word and after its last, as WoordvolgordeOmkeren writes it. A word
    // repeated in tekst is repeated in the result.
    for (size_t i = 1; i < w.size(); ++i)
        if (lijst.find(" " + w[i] + " ") != std::string::npos) r += w[i] + " ";
    uit = r;
}

std::string WoordVerwijderen(const std::string& lijst, const std::string& woord) {
    const std::vector<std::string> w = WoordenRijschrijvers(lijst);
    std::string r;
    for (size_t i = 1; i < w.size(); ++i) {
        if (SameNameAz(w[i], woord)) continue;
        // The blank goes in only between kept words, so the result has none at either end: "g1 g2
        // g3" without g1 gives "g2 g3".
        if (!r.empty()) r += ' ';
        r += w[i];
    }
    return r;
}

} // namespace qv
