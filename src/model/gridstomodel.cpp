// The grid conversion's order of steps and its own steps: facade rows and model box, selection lists of new
// objects, underlay orientation and the error list window at the end.
#include "model/gridstomodel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/gridchecks.h"
#include "model/gridtoopenings.h"
#include "model/gridtorooms.h"
#include "model/modelservices.h"
#include "model/rowmatch.h"
#include "model/runstop.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "model/visibility.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

constexpr int kLijstGrens = 500;

// Facade record 0: what a facade index of 0 points to.
void ZetGevelNul() {
    Tgevel& nul = gevels[0];
    nul.name = "fout";
    nul.schilderen = false;
    nul.onzichtbaar = true;
    nul.selected = false;
    nul.a = {};
    nul.b = {};
    nul.c = {};
    nul.normaal = {};
}

void GroeiGevels(size_t lengte) {
    gevels.resize(lengte);
}

// A number cell of the facade grid; a number beyond the bound stops the row as a text that is no number does, and
// tells its column.
double GetalGridstomodel(const ui::StringGrid& grid, int col, int row) {
    try {
        return ParseGridgetal(grid.cell(col, row));
    } catch (EGetalBuitenBereik& e) {
        e.kolom = col;
        throw;
    }
}

void ConvertFacadeRow(const ui::StringGrid& grid, int row, Tgevel& gevel, int index) {
    const std::string tekst = GridRowText(grid, row);
    if (tekst != gevel.MemGridTekst) gevel.changed = true;
    gevel.MemGridTekst = tekst;
    if (index > nrgevelsgl) {
        gevel.GLpoly.clear();
        gevel.GLlijn.clear();
        gevel.GLNaam.clear();
        gevel.GLCone.clear();
        nrgevelsgl = index;
    }
    gevel.name = grid.cell(1, row);
    gevel.gridindex = row;
    gevel.dubbel = false;

    const auto v = [&grid, row](int col) { return GetalGridstomodel(grid, col, row); };
    // A grid Y value is the negated model Z; both bottom corners lie at the height "Omhoog".
    gevel.a.X = v(2);
    gevel.a.Y = v(8);
    gevel.a.Z = -v(3);
    gevel.b.X = v(4);
    gevel.b.Y = v(8);
    gevel.b.Z = -v(5);
    gevel.omhoog = v(8);
    // "Hoek hor" is the angle with the horizontal in degrees; alfa the slope from the vertical in radians.
    gevel.alfa = (90.0 - v(7)) * std::numbers::pi / 180.0;
    gevel.hoogte = v(6);
    gevel.c = {gevel.a.X, gevel.a.Y + gevel.hoogte, gevel.a.Z};
    if (gevel.alfa > 1e-12) {
        // The top edge of a sloped facade moves back, behind the bottom edge, and keeps its height.
        const TVectorj u = VecNormalize(VecCross(VecSub(gevel.a, gevel.b), VecSub(gevel.c, gevel.b)));
        gevel.c = VecAdd(gevel.c, VecScale(u, gevel.hoogte * std::tan(gevel.alfa)));
    }
    gevel.d = VecAdd(gevel.c, VecSub(gevel.b, gevel.a));
    gevel.normaal = PlaneNormal(gevel.a, gevel.b, gevel.c);
    gevel.v_rechts = VecNormalize(VecSub(gevel.b, gevel.a));
    gevel.v_omhoog = VecNormalize(VecSub(gevel.c, gevel.a));
    gevel.bloknaam = grid.cell(9, row);
    gevel.wanddikte = 0.0;
    gevel.wanddikte = GetalGridstomodel(grid, 9, row);
    gevel.breed = Distance(gevel.a, gevel.b);

    // The box takes every corner, so a facade running along Z widens it in Z as well.
    Tmodelgrenzen& box = modelgrenzen;
    for (const TVectorj* p : {&gevel.a, &gevel.b, &gevel.c, &gevel.d}) {
        VerbreedBereik(box.minX, box.maxX, p->X);
        VerbreedBereik(box.minY, box.maxY, p->Y);
        VerbreedBereik(box.minZ, box.maxZ, p->Z);
    }
    gevel.c2 = gevel.c;
    gevel.d2 = gevel.d;
}

void ZetModelmidden() {
    const Tmodelgrenzen& box = modelgrenzen;
    modelmidden = {(box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0, (box.minZ + box.maxZ) / 2.0};
}

// The index on a line of a selection list, or 0 when the line holds no live index.
int LijstIndex(const std::string& regel, int count) {
    int index = 0;
    if (!TryParseInt(Trim(regel), index)) return 0;
    return (index >= 1 && index <= count) ? index : 0;
}

// Makes the objects just added at the end of their grids the selection of the 3D view.
void SelectieLijsten() {
    if (visualform == nullptr) {
        nrnieuweopeningen = 0;
        nrnieuwegevels = 0;
        return;
    }
    if (nrnieuweopeningen > 0) {
        ui::ListBox& lijst = visualform->ListBox1;
        for (const std::string& regel : lijst.items()) {
            const int i = LijstIndex(regel, nropeningen);
            if (i > 0) openingen[static_cast<size_t>(i)].selected = false;
        }
        lijst.clear();
        for (int r = nrnieuweopeningen; r >= 1; --r) {
            const int i = nropeningen - r + 1;
            if (i < 1) continue;
            lijst.add(std::to_string(i));
            openingen[static_cast<size_t>(i)].selected = true;
        }
        nrnieuweopeningen = 0;
    }
    if (nrnieuwegevels > 0) {
        ui::ListBox& lijst = visualform->ListBox2;
        for (const std::string& regel : lijst.items()) {
            const int i = LijstIndex(regel, nrgevels);
            if (i > 0) gevels[static_cast<size_t>(i)].selected = false;
        }
        lijst.clear();
        for (int r = 1; r <= nrnieuwegevels; ++r) {
            const int i = nrgevels - r + 1;
            if (i < 1) continue;
            lijst.add(IntToStrZeroPad(i, 5));
            gevels[static_cast<size_t>(i)].selected = true;
        }
        nrnieuwegevels = 0;
    }
}

// Up and normal directions of the underlays: floor plans lie flat, elevations follow their facade.
void OnderleggersRichten() {
    const int last = LaatsteIndex(nrfiguren, figuren);
    for (int i = 1; i <= last; ++i) {
        Tfiguur3D& fig = figuren[static_cast<size_t>(i)];
        if (fig.IsPlattegrond) {
            fig.up = {0.0, 0.0, -1.0};
            fig.normaal = {0.0, 1.0, 0.0};
            fig.gevelIndex = 0;
            continue;
        }
        // An index left by an older model that no longer points at a facade is looked up again.
        if (fig.gevelIndex <= 0 || fig.gevelIndex > nrgevels) fig.gevelIndex = ZoekGevel(fig.gevelnaam);
        const Tgevel& gevel = gevels[static_cast<size_t>(fig.gevelIndex)];
        fig.up = VecNormalize(gevel.v_omhoog);
        fig.normaal = VecNormalize(gevel.normaal);
    }
}

void FoutvensterBijwerken() {
    if ((ernstwaarschuwing || ernstbuitennorm || ernstfout) && !batchloopt) {
        foutbron.clear();
        Tfoutform* f = EnsureFoutform();
        f->bt_vullijst.click();
        f->show();
    } else if (foutform != nullptr && foutform->visible()) {
        foutform->close();
    }
}

// Facade rows 1..RowCount-1 into `gevels`, the model box and its centre (the middle of the open box is the origin).
void ConvertFacadeRows() {
    const ui::StringGrid& grid = inputform->StringGrid2;
    modelgrenzen = {999.0, -999.0, 999.0, -999.0, 999.0, -999.0};
    nrgevels = 0;
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.cell(1, row).empty()) continue;
        const int n = nrgevels + 1;
        if (static_cast<size_t>(n) >= gevels.size()) GroeiGevels(gevels.size() + 100);
        nrgevels = n;
        Tgevel& gevel = gevels[static_cast<size_t>(n)];
        try {
            ConvertFacadeRow(grid, row, gevel, n);
        } catch (const std::exception& e) {
            ernstfout = true;
            MeldTekstOnce("Verkeerd getal ingevuld gegevens van gevel " + gevel.name, kLijstGrens, 0, 0, n, 0);
            if (const auto* b = dynamic_cast<const EGetalBuitenBereik*>(&e); b != nullptr && b->kolom > 0)
                MeldGridcelFout(grid, b->kolom, row, 2, kLijstGrens);
            MeldOngelezenRij("gevel " + grid.cell(1, row));
        }
    }
    ZetModelmidden();
}

} // namespace

namespace {

std::string ongelezenrij;
bool voorcontrole = false;

} // namespace

bool ConversieVoorControle() {
    return voorcontrole;
}

void GridsToModelVoorControle() {
    struct Terug {
        bool vorige = voorcontrole;
        ~Terug() { voorcontrole = vorige; }
    } terug;
    voorcontrole = true;
    GridsToModel();
}

const std::string& OngelezenRij() {
    return ongelezenrij;
}

void MeldOngelezenRij(const std::string& rij) {
    if (ongelezenrij.empty()) ongelezenrij = rij;
}

bool RijGelezen(const std::string& rij) {
    if (rij.empty()) return true;
    ui::ShowMessage("Verkeerd getal ingevuld gegevens van " + rij +
                    ": verbeter eerst de invoer, de opdracht is niet uitgevoerd....");
    return false;
}

void GridsToModel() {
    // Between its steps the conversion lets a run's stop request be seen (before a run the main window handles its
    // messages there); it is not cut short, so that the model stays whole. The run ends after it.
    const auto kijk = [] { static_cast<void>(RunStopRequested()); };
    ongelezenrij.clear();
    // What this conversion finds, apart from the flags raised before it, stays with the model for a run's verdict.
    const bool buitennormVoor = ernstbuitennorm;
    const bool waarschuwingVoor = ernstwaarschuwing;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    // 1. Records move back to the rows that hold their text; the others give back their scene objects.
    MatchFacadeRows();
    MatchOpeningRows();
    MatchRoomRows();
    // 2. and 3.
    if (gevels.empty()) GroeiGevels(100);
    ZetGevelNul();
    // 4. Facades, then 5. which of them the 3D view draws.
    kijk();
    ConvertFacadeRows();
    kijk();
    const TZichtFilter gevelfilter = LeesZichtFilter(true);
    ZichtFilterGevels(gevelfilter);
    // 6. A new level filter redraws everything.
    if (zichthoogtegewijzigd) {
        for (int i = 1; i <= nropeningen; ++i)
            openingen[static_cast<size_t>(i)].changed = true;
        for (int i = 1; i <= nrbrandruimten; ++i)
            brandruimtes[static_cast<size_t>(i)].changed = true;
        for (int i = 1; i <= nrgevels; ++i)
            gevels[static_cast<size_t>(i)].changed = true;
        for (int i = 1; i <= nrscenarios && static_cast<size_t>(i) < scenarios.size(); ++i)
            scenarios[static_cast<size_t>(i)].changed = true;
        zichthoogtegewijzigd = false;
    }
    // 7. and 8. Compartments first: the openings take their levels from them.
    ConvertRoomRows();
    kijk();
    ConvertOpeningRows();
    kijk();
    // 9. and 10. The conversion goes on whatever was reported so far: every later step needs whole records.
    SelectieLijsten();
    // 11.
    LinkOpenings();
    kijk();
    // 12. The fields are read again; a bad level word was reported at the facade step already.
    ZichtFilterRuimtesEnOpeningen(LeesZichtFilter(false));
    // 13.
    OnderleggersRichten();
    // 14. The fire chosen in the 3D view lists the facades of its compartments as they are now, not as they were
    // when it was chosen: a facade that left the fire is not taken for a void's.
    kijk();
    RefreshActiveFireNames();
    PropagateChanges();
    GebondenModel().invoerbuitennorm = ernstbuitennorm || ernstwaarschuwing;
    ernstbuitennorm = ernstbuitennorm || buitennormVoor;
    ernstwaarschuwing = ernstwaarschuwing || waarschuwingVoor;
    // 15.
    if (!voorcontrole) FoutvensterBijwerken();
}

} // namespace qv
