// Openings drawn, edited, added and copied by click in the 3D viewer: the two clicks of opening drawing mode (a
// handle edit or a new opening) and the Ctrl-click that adds an opening or copies the selected ones onto a facade.
#include <string>
#include <vector>

#include "check/openingplacement.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridtoopenings.h"
#include "model/modelservices.h"
#include "model/openingrijen.h"
#include "model/resultatenvlag.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"
#include "view3d/openinggrepen.h"
#include "view3d/openingkliks.h"
#include "view3d/picking.h"
#include "view3d/selection.h"
#include "view3d/viewcommands.h"

namespace qv {

namespace {

// Lines of the error list that the overlap check of a copy fills at most.
constexpr int MaxFoutregels = 10000;

void VerbergHulplijnen(Tvisualform& v) {
    v.raamselectie.setVisible(false);
    v.ytekst.setVisible(false);
    v.y_as.setVisible(false);
    v.xtekst.setVisible(false);
    v.x_as.setVisible(false);
}

// The first click: grabs the handle of the opening under the pointer, or fixes the first corner of a new opening
// on the bare facade, whose compartment it looks up.
void EersteKlik(Tvisualform& v) {
    // Nothing under the pointer: nothing to start.
    if (gekozengevel.empty() || !GeldigeIndex(muisgevel, nrgevels, gevels)) return;
    const TOpening* o = nullptr;
    if (muisisopening && GeldigeIndex(muisopening, nropeningen, openingen)) {
        o = &openingen[static_cast<size_t>(muisopening)];
        if (o->dakopening) return; // a roof opening has no handles
    }
    int b = 0;
    if (o != nullptr) {
        bool viaAlias = false;
        b = FindBrandruimteByName(o->b_name, viaAlias);
        if (!GeldigeIndex(b, nrbrandruimten, brandruimtes)) b = 0;
    }
    const double nivo = b > 0 ? brandruimtes[static_cast<size_t>(b)].nivo : 0.0;
    v.klik_omhoog = muisomhoog - nivo - (o != nullptr ? o->omhoog : 0.0);
    v.klik_rechts = muisrechtsexact - (o != nullptr ? o->rechts : 0.0);
    if (b < 1) {
        v.bindex = BrandruimteAchterGevel(muisgevel, gevels[static_cast<size_t>(muisgevel)].name, muisomhoog);
        if (v.bindex < 1) {
            ui::ShowMessage(
                "Gevel is niet gekoppeld aan een brandruimte \rOm openingen in deze gevel te tekenen moet u "
                "deze gevel eerst aan een brandruimte koppelen");
            return;
        }
    }
    bewerkopening = o != nullptr ? muisopening : 0;
    bewerkgevel = muisgevel;
    // A handle edit keeps its opening's compartment: no compartment for a new opening then.
    tekenbrandruimte = b < 1 ? v.bindex : 0;
    v.bewaar_bindex = tekenbrandruimte;
    if (muiszone == ZoneGevel) {
        v.eerstepunt_rechts = muisrechts;
        v.eerstepunt_omhoog = muisomhoog;
    }
    tekenactief = 1;
}

// The end of a commit: one undo step, then the rebuild from the grids.
void BewaarEnWerkBij(Tvisualform& v) {
    stapbron = "3D";
    laatstegrid = "stringgrid1";
    StoreInputStep(true);
    MarkeerResultatenVerouderd();
    v.updatebtn.click();
}

// Zones 1 to 5: the handle edit's new size or position into the grabbed opening's row. The cells come from the
// opening's record: refused while its row holds another text than the record was read from, or could not be read.
void GreepVastleggen(Tvisualform& v) {
    tekenactief = 0;
    if (!GeldigeIndex(bewerkopening, nropeningen, openingen) || !OpeningRijOngewijzigd(bewerkopening)) return;
    BeginInputCommand();
    const TOpening& o = openingen[static_cast<size_t>(bewerkopening)];
    ui::StringGrid& grid = inputform->StringGrid1;
    for (const TOpeningCel& c : GreepCellen(muiszone, o, sleeprechts, sleepomhoog))
        grid.setCell(c.kolom, o.gridindex, c.tekst);
    BewaarEnWerkBij(v);
}

// Zone 6: the new opening between the two corners, in the compartment of the first click.
void NieuweOpeningVastleggen(Tvisualform& v) {
    const TNieuweOpening n = NieuweOpening(v.eerstepunt_rechts, v.eerstepunt_omhoog, muisrechtsexact, muisomhoogexact);
    tekenactief = 0;
    if (!GeldigeIndex(v.bewaar_bindex, nrbrandruimten, brandruimtes) || !GeldigeIndex(bewerkgevel, nrgevels, gevels)) {
        VerbergHulplijnen(v);
        ui::ShowMessage(
            "Gevel is niet aan een brandruimte gekoppeld; koppel de gevel eerst aan de gewenste brandruimte");
        return;
    }
    BeginInputCommand();
    AddOpeningRow(bewerkgevel, v.bewaar_bindex, n.rechts, n.omhoog, n.breed, n.hoogte);
    BewaarEnWerkBij(v);
}

// The second click commits, on the facade of the first only.
void TweedeKlik(Tvisualform& v) {
    if (muisgevel != bewerkgevel) return;
    if (muiszone >= ZoneBoven && muiszone <= ZoneMidden)
        GreepVastleggen(v);
    else if (muiszone == ZoneGevel)
        NieuweOpeningVastleggen(v);
    VerbergHulplijnen(v);
}

// The row after the last named row of the grid (1 in an empty grid).
int EersteVrijeRijOpeningklik(const ui::StringGrid& grid) {
    int r = grid.rowCount() - 1;
    while (r >= 1 && grid.cell(1, r).empty())
        --r;
    return r + 1;
}

// The selected openings that are in the table, in selection order.
std::vector<int> GeselecteerdeOpeningen(const ui::ListBox& lijst) {
    std::vector<int> sel;
    for (const int i : SelectieIndices(lijst))
        if (GeldigeIndex(i, nropeningen, openingen)) sel.push_back(i);
    return sel;
}

// Reports every opening of the rebuilt model that stands in one of the rows [eerste, eerste + n) and overlaps
// another opening of its facade.
void MeldOverlap(int eerste, int n) {
    const int laatste = LaatsteIndex(nropeningen, openingen);
    for (int o = 1; o <= laatste; ++o) {
        const TOpening& a = openingen[static_cast<size_t>(o)];
        if (a.gridindex < eerste || a.gridindex >= eerste + n) continue;
        for (int q = 1; q <= laatste; ++q) {
            if (q == o || !SameNameAz(openingen[static_cast<size_t>(q)].g_name, a.g_name) || !OpeningenOverlappen(o, q))
                continue;
            ernstfout = true;
            const std::string t = a.name + " en " + openingen[static_cast<size_t>(q)].name + " zijn overlappend (vf)";
            FoutLijstToevoegen(t, MaxFoutregels);
            AddFoutRecord(t, 0, 0, o, q, 0, 0, 0, 0);
        }
    }
}

} // namespace

void Tvisualform::OpeningKlik() {
    if (tekenactief == 0)
        EersteKlik(*this);
    else
        TweedeKlik(*this);
}

void Tvisualform::OpeningenToevoegenKlik(ui::ShiftState shift) {
    const bool zelfdePlek = shift == (ui::ssShift | ui::ssCtrl);
    // The target facade; a click on a semi-open opening goes through it to its facade.
    std::string doel = gekozengevel;
    if (muisisopening && muisopening > 0) {
        if (!GeldigeIndex(muisopening, nropeningen, openingen)) return;
        const TOpening& o = openingen[static_cast<size_t>(muisopening)];
        if (!o.semiopening) return;
        doel = o.g_name;
    }
    const int g = ZoekGevel(doel);
    if (g < 1) return;
    double h = 0.0;
    const int c = BrandruimteOpNivo(g, doel, muisomhoog, h);
    if (c < 1) {
        ui::ShowMessage("De geselecteerde gevel " + doel + " is op dit nivo niet aan een brandruimte gekoppeld.\r" +
                        "Koppel eerst deze gevel aan de gewenste brandruimte op dit nivo, en voeg daarna ramen toe !");
        return;
    }
    const std::string ruimte = brandruimtes[static_cast<size_t>(c)].naam;
    const std::vector<int> selectie = GeselecteerdeOpeningen(ListBox1);
    // The same selection copied to the same place in this facade and compartment once more: refused.
    if (zelfdePlek && !selectie.empty() && objecttekst == doel && gekozenobject == ruimte) {
        ui::ShowMessage("U heeft deze selectie aan ramen eerder in deze gevel gecopieerd!\rramen niet toegevoegd");
        return;
    }
    // The rows are written from the records of the selected openings: refused while one of their rows was changed
    // or could not be read.
    for (const int o : selectie)
        if (!OpeningRijOngewijzigd(o)) return;
    TKopiePlan plan = KopieerPlan(selectie, zelfdePlek, doel, c, muisrechtsexact, h, VolgendOpeningNummer());
    // The next run accepts an opening only inside its facade and below its compartment's ceiling.
    if (!PlaatsInGevel(plan, g, c)) {
        ui::ShowMessage("De ramen passen niet binnen gevel " + doel + " onder het plafond van brandruimte " + ruimte +
                        "\rramen niet toegevoegd");
        return;
    }
    if (plan.andereBrandruimte)
        ui::ShowMessage("De te copieren ramen zijn gekoppeld aan verschillende brandruimten \ralleen de ramen behorend "
                        "by brandruimte " +
                        plan.refBrandruimte + " zijn gecopieerd!");
    if (plan.andereGevel)
        ui::ShowMessage("De te copieren ramen zitten in verschillende gevels\ralleen de ramen behorend by gevel " +
                        plan.refGevel + " zijn gecopieerd!");

    // Records for the new openings, drawn in the colours of the active fire, whose compartment is redrawn.
    const int n = static_cast<int>(plan.rijen.size());
    const std::string brand = vfBrandcombo.item(brandcomboindex);
    if (static_cast<int>(openingen.size()) <= nropeningen + n)
        openingen.resize(static_cast<size_t>(nropeningen + n + 1));
    for (int i = nropeningen + 1; i <= nropeningen + n; ++i)
        openingen[static_cast<size_t>(i)].ActieveBrand = brand;
    bool viaAlias = false;
    const int actief = FindBrandruimteByName(brand, viaAlias);
    if (GeldigeIndex(actief, nrbrandruimten, brandruimtes)) brandruimtes[static_cast<size_t>(actief)].changed = true;

    BeginInputCommand();
    ui::StringGrid& grid = inputform->StringGrid1;
    const int eerste = EersteVrijeRijOpeningklik(grid);
    // The grid keeps one empty row after the rows written.
    if (grid.rowCount() < eerste + n + 1) grid.setRowCount(eerste + n + 1);
    for (int j = 0; j < n; ++j) {
        const auto& rij = plan.rijen[static_cast<size_t>(j)];
        for (int k = 1; k <= 10; ++k)
            grid.setCell(k, eerste + j, rij[static_cast<size_t>(k)]);
        objectomschrijving += rij[1] + " ";
    }

    selectieactief = true;
    selectieaantal = ListBox1.count();
    objecttekst = doel;
    gekozenobject = ruimte;
    BewaarEnWerkBij(*this);
    MeldOverlap(eerste, n);
    if ((ernstfout || ernstbuitennorm) && !batchloopt && foutform != nullptr) foutform->show();
}

} // namespace qv
