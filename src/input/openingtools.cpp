// Fill, mirror and in-between selection of openings, as the bulk editing window's buttons run them. They read the
// model records of the last rebuild and write the opening grid.
#include "input/openingtools.h"

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/intersect.h"
#include "model/naamzoeken.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"
#include "view3d/naamindex.h"
#include "view3d/selection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace qv {

namespace {

bool GeldigeOpeningOpeningtools(int i) {
    return i >= 1 && i <= LaatsteIndex(nropeningen, openingen);
}

bool GeldigeGevelOpeningtools(int i) {
    return i >= 1 && i <= LaatsteIndex(nrgevels, gevels);
}

// The grid row of an opening: its row of the last rebuild when that still holds its name, else the row found by
// name; -1 when none.
int GridRij(const TOpening& o) {
    const ui::StringGrid& grid = inputform->StringGrid1;
    if (o.gridindex >= 1 && o.gridindex < grid.rowCount() && grid.cell(1, o.gridindex) == o.name) return o.gridindex;
    return ZoekRijInGrid(o.name, grid);
}

// Three decimals is the form in which the tools below write a cell. Since SchrijfOpeningtools
// compares texts, a cell holding "2.5" counts as changed when "2.500" is written.
std::string GetalOpeningtools(double x) {
    return os::FormatFloat("0.000", x);
}

// The common end of the two writing tools: one undo step when a cell changed, then the 3D update.
void Afronden(bool gewijzigd) {
    laatstegrid = "stringgrid1";
    if (gewijzigd) {
        BewaarInvoerStap(true);
        MarkeerResultatenVerouderd();
    }
    visualform->updatebtn.click();
}

// The flag is set here but not cleared, so one variable can gather the result of many writes and
// Afronden makes a single undo step of them.
void SchrijfOpeningtools(int rij, int kolom, const std::string& tekst, bool& gewijzigd) {
    ui::StringGrid& grid = inputform->StringGrid1;
    if (grid.cell(kolom, rij) == tekst) return;
    grid.setCell(kolom, rij, tekst);
    gewijzigd = true;
}

} // namespace

void OpeningenGevelvullend(bool alleenbreed, bool selectieHandhaven) {
    // This comes before the grid is read, so that a cell still being edited is left first.
    BeginInvoerCommando();
    selectieactief = selectieHandhaven;
    const int n = LaatsteIndex(nropeningen, openingen);
    // Openings per facade and compartment name, so that the "alone" test looks only at its own group.
    std::map<std::pair<std::string, std::string>, std::vector<int>> groepen;
    for (int i = 1; i <= n; ++i)
        if (!openingen[static_cast<size_t>(i)].name.empty())
            groepen[{openingen[static_cast<size_t>(i)].g_name, openingen[static_cast<size_t>(i)].b_name}].push_back(i);
    const bool industrieRegels = visualform->rekencombo.text().find("6060") == std::string::npos;

    // Built once for the whole loop, which writes grid cells and leaves the compartment records as
    // they are.
    const NaamIndexBrandruimten ruimten;
    bool nietAlleen = false;
    std::string onbekend;
    bool gewijzigd = false;
    for (const int i : SelectieIndices(visualform->ListBox1)) {
        if (!GeldigeOpeningOpeningtools(i)) continue;
        const TOpening& o = openingen[static_cast<size_t>(i)];
        // Roof openings are passed over without a mention in the closing message.
        if (o.dakopening) continue;
        bool alleen = true;
        // An opening that is a semiopening tolerates ordinary ones in its group, but not the
        // reverse. With one semiopening S and one ordinary opening D, S counts as alone and is
        // filled, while D is refused because of S.
        for (const int s : groepen[{o.g_name, o.b_name}])
            if (s != i && !(o.semiopening && !openingen[static_cast<size_t>(s)].semiopening)) alleen = false;
        if (!alleen) {
            nietAlleen = true;
            continue;
        }
        bool viaAlias = false;
        // viaAlias is not looked at afterwards: a compartment found through an alias counts like
        // one found by name.
        const int c = ruimten.Zoek(o.b_name, viaAlias);
        const int rij = GridRij(o);
        // The null pointer stands for an invalid facade index and must be tested before Distance
        // reads the corners, as the condition below does. Its 0.002 limit equals the two margins
        // taken off the width, so the width left is above zero.
        const Tgevel* f = GeldigeGevelOpeningtools(o.g_index) ? &gevels[static_cast<size_t>(o.g_index)] : nullptr;
        // A facade whose corner points were never computed has no width to fill.
        if (c <= 0 || f == nullptr || rij < 1 || Distance(f->cutb, f->cuta) <= 0.002) {
            onbekend += (onbekend.empty() ? "" : ", ") + o.name;
            continue;
        }
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(c)];
        // Column 2 is the start measured from corner a, column 4 the width. With cuta 0.200 from a
        // and 5.000 between cuta and cutb, they get 0.201 and 4.998, so the opening ends at 5.199,
        // again 1 mm short of the corner.
        SchrijfOpeningtools(rij, 2, GetalOpeningtools(Distance(f->cuta, f->a) + 0.001), gewijzigd);
        SchrijfOpeningtools(rij, 4, GetalOpeningtools(Distance(f->cutb, f->cuta) - 0.002), gewijzigd);
        if (!alleenbreed) {
            // For an "industrie" compartment the height is the mean of bH and plafond, unless the
            // text of rekencombo contains "6060": bH 6 and plafond 4 give 5.000 instead of 6.000.
            const bool half = b.soort == "industrie" && industrieRegels;
            SchrijfOpeningtools(rij, 3, GetalOpeningtools(0.0), gewijzigd);
            SchrijfOpeningtools(rij, 5, GetalOpeningtools(half ? (b.bH + b.plafond) / 2.0 : b.bH), gewijzigd);
        }
    }
    std::string bericht;
    if (nietAlleen)
        bericht = "Eén of meer van de geselecteerde openingen is niet de enige gevelopening in een gevel ! \r"
                  "De bewerking is voor die gevelopeningen niet uitgevoerd.";
    if (!onbekend.empty())
        bericht += (bericht.empty() ? "" : "\r") + std::string("Geen brandruimte of gevelhoeken gevonden voor: ") +
                   onbekend + ". Deze gevelopeningen zijn niet aangepast.";
    if (!bericht.empty()) ui::ShowMessage(bericht);
    // Runs even when every opening was refused; the 3D view is then still updated, but no undo
    // step is made.
    Afronden(gewijzigd);
}

void OpeningenSpiegelen(bool selectieHandhaven) {
    BeginInvoerCommando();
    selectieactief = selectieHandhaven;
    bool gewijzigd = false;
    for (const int i : SelectieIndices(visualform->ListBox1)) {
        if (!GeldigeOpeningOpeningtools(i)) continue;
        const TOpening& o = openingen[static_cast<size_t>(i)];
        const int rij = GridRij(o);
        if (o.dakopening || !GeldigeGevelOpeningtools(o.g_index) || rij < 1) continue;
        // What remains of the facade width after the opening and its present offset becomes the
        // new offset: width 10, opening 2 and offset 1 give 7. From offset 7 the same sum gives 1
        // again. The inputs come from the model records, not from the grid cells.
        SchrijfOpeningtools(
            rij, 2, GetalOpeningtools(gevels[static_cast<size_t>(o.g_index)].breed - o.breed - o.rechts), gewijzigd);
    }
    Afronden(gewijzigd);
}

bool TussenliggendeOpeningenSelecteren() {
    std::vector<int> selectie = SelectieIndices(visualform->ListBox1);
    // Invalid indices go before the count is tested, so they cannot pass for one of the two
    // openings. remove_if keeps the order of the rest, which matters because the last two entries
    // are used.
    selectie.erase(
        std::remove_if(selectie.begin(), selectie.end(), [](int i) { return !GeldigeOpeningOpeningtools(i); }),
        selectie.end());
    if (selectie.size() < 2) {
        ui::ShowMessage("selecteer twee openingen voor deze bewerking");
        return false;
    }
    const int ia = selectie[selectie.size() - 2];
    const int ib = selectie.back();
    const TOpening& a = openingen[static_cast<size_t>(ia)];
    const TOpening& b = openingen[static_cast<size_t>(ib)];
    // The plane of the second-last opening, given by three of its corners, is the frame in which
    // all points below are compared.
    TVlamvlak vlak;
    vlak.a = a.LO;
    vlak.b = a.RO;
    vlak.c = a.LB;
    vlak.normaal = a.normaal;
    const TVectorj p1 = ProjectPointOnVlamvlak(b.LO, vlak);
    const TVectorj p2 = ProjectPointOnVlamvlak(b.RB, vlak);
    // Each range starts from a fixed minimum extent and is widened to take in both corners of b.
    // With Y values 2.5 and 3.5 the second range runs from -0.01 to 3.5; with -3 and -2 it runs
    // from -3 to 1.0.
    const double dmin = std::min({-0.01, p1.X, p2.X}), dmax = std::max({0.01, p1.X, p2.X});
    const double smin = std::min({-0.01, p1.Y, p2.Y}), smax = std::max({1.0, p1.Y, p2.Y});
    const double tmin = std::min({-0.01, p1.Z, p2.Z}), tmax = std::max({1.0, p1.Z, p2.Z});
    const auto binnen = [&](const TVectorj& p) {
        const TVectorj q = ProjectPointOnVlamvlak(p, vlak);
        return IsBetweenMargin(false, dmin, dmax, q.X) && IsBetweenMargin(false, smin, smax, q.Y) &&
               IsBetweenMargin(false, tmin, tmax, q.Z);
    };
    const int n = LaatsteIndex(nropeningen, openingen);
    for (int i = 1; i <= n; ++i) {
        const TOpening& x = openingen[static_cast<size_t>(i)];
        // Openings already selected must be skipped, since SelecteerOpening3D on a selected
        // opening takes it out of the selection.
        if (i == ia || i == ib || x.name.empty() || x.selected) continue;
        if (!GeldigeGevelOpeningtools(x.g_index) || !gevels[static_cast<size_t>(x.g_index)].schilderen) continue;
        // One of the three points inside is enough, and the single condition makes sure the
        // opening is toggled once.
        if (binnen(x.LO) || binnen(x.RB) || binnen(x.MM)) SelecteerOpening3D(i);
    }
    // The last one moves to the end of the list again.
    if (openingen[static_cast<size_t>(ib)].selected) SelecteerOpening3D(ib);
    // The call above has deselected ib if it was selected, and this one selects it anew at the
    // end: A, B, X becomes A, X and then A, X, B. A next run thus finds the same last opening.
    SelecteerOpening3D(ib);
    return true;
}

} // namespace qv
