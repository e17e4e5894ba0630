// The openings clipboard of the 3D viewer: Ctrl+V pastes openings onto the facade under the pointer, in the
// compartment behind it at the pointer's height; the lines beyond the facade go back on the clipboard.
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/klembordregels.h"
#include "view3d/picking.h"

namespace qv {

namespace {

// The first compartment (no "#" in its name) whose facade list holds the facade and whose storey holds the
// pointer's height up the facade; 0 when there is none.
int KlembordBrandruimte(int g, double omhoogLangsGevel) {
    const Tgevel& gevel = gevels[static_cast<size_t>(g)];
    const double hoogte = std::cos(gevel.alfa) * omhoogLangsGevel + gevel.omhoog;
    const std::string woord = " " + gekozengevel + " ";
    for (int c = 1; c <= LaatsteIndex(nrbrandruimten, brandruimtes); ++c) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(c)];
        if (b.soort != "brandruimte" || b.naam.find('#') != std::string::npos) continue;
        if (FindNameAz(" " + b.bloknaam + " ", woord) == std::string::npos) continue;
        const double h = hoogte - b.nivo;
        if (h > 0.0 && h < b.bH) return c;
    }
    return 0;
}

// The openings that a new opening on this facade and compartment must not overlap: those whose facade and
// compartment names are these, as the check of a single rectangle compares them.
std::vector<KlembordRechthoek> ModelOpeningenKlembord(const std::string& gevelnaam, const std::string& ruimte) {
    std::vector<KlembordRechthoek> rechthoeken;
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (SameNameAz(o.g_name, gevelnaam) && SameNameAz(o.b_name, ruimte))
            rechthoeken.push_back({o.rechts, o.omhoog, o.breed, o.hoogte});
    }
    return rechthoeken;
}

std::string NaamSleutel(const std::string& naam) {
    std::string s = naam;
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

// Names "O" + n, n from 1 on, that no opening of the model and no name cell of the grid holds.
class VrijeONamen {
public:
    explicit VrijeONamen(const ui::StringGrid& grid) {
        for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i)
            bezet_.insert(NaamSleutel(openingen[static_cast<size_t>(i)].name));
        for (int r = 1; r < grid.rowCount(); ++r)
            bezet_.insert(NaamSleutel(grid.cell(1, r)));
    }
    std::string volgende() {
        while (bezet_.count("O" + std::to_string(++t_)) != 0) {
        }
        return "O" + std::to_string(t_);
    }

private:
    std::unordered_set<std::string> bezet_;
    int t_ = 0;
};

// The last row with any cell filled; 0 for an empty grid.
int LaatsteGevuldeRij(const ui::StringGrid& grid) {
    for (int r = grid.rowCount() - 1; r >= 1; --r)
        for (int c = 1; c < grid.colCount(); ++c)
            if (!grid.cell(c, r).empty()) return r;
    return 0;
}

void WeigerOpeningklembord(Tvisualform& v, const std::string& status, const std::string& melding) {
    v.Panel1.setColor(ui::clRed);
    v.Panel1.setCaption(status);
    if (!melding.empty()) ui::ShowMessage(melding);
}

} // namespace

void Tvisualform::PlakOpeningen() {
    // The grid conversion rebuilds the tables that a running calculation reads.
    if (rekenthreadactief || (Form1 != nullptr && Form1->RekenenBezig())) {
        WeigerOpeningklembord(*this, "  Plakken is niet mogelijk zolang een berekening loopt !!", "");
        return;
    }
    invoergewijzigd = true;
    GridsToModel();
    const std::string tekst = ui::Clipboard::asText();
    if (!KlembordHeeftRegels(tekst)) {
        WeigerOpeningklembord(*this, "  Geen gegevens beschikbaar voor plakken !!", "");
        return;
    }
    const int g = ZoekGevel(gekozengevel);
    bindex = 0;
    const int c = g > 0 ? KlembordBrandruimte(g, muisomhoog) : 0;
    if (c == 0) {
        ui::ShowMessage("De geselecteerde gevel " + gekozengevel +
                        " is op dit nivo niet aan een brandruimte gekoppeld." + "\r" +
                        "Koppel eerst deze gevel aan de gewenste brandruimte op dit nivo, en voeg daarna ramen toe !");
        return;
    }
    bindex = c;
    const std::string ruimte = brandruimtes[static_cast<size_t>(c)].naam;

    // Every line is read and checked before anything is written: a refused paste leaves grids, model and clipboard.
    const KlembordPlan plan =
        PlanKlembordPlakken(tekst, gevels[static_cast<size_t>(g)].breed, ModelOpeningenKlembord(gekozengevel, ruimte));
    if (plan.fout != KlembordFout::Geen) {
        const bool overlap = plan.fout == KlembordFout::OverlapModel || plan.fout == KlembordFout::OverlapRegel;
        WeigerOpeningklembord(*this,
                              overlap ? " Nieuwe gevelopening[en] overlappen met bestaande openingen..."
                                      : "  Geen correcte gegevens beschikbaar voor plakken !!",
                              KlembordMelding(plan));
        return;
    }

    // One empty row separates the pasted rows from those above; the grid grows only by what is written.
    BeginInputCommand();
    ui::StringGrid& grid = inputform->StringGrid1;
    const int start = LaatsteGevuldeRij(grid) + 2;
    const int aantal = static_cast<int>(plan.rijen.size());
    if (aantal > 0 && grid.rowCount() < start + aantal + 1) grid.setRowCount(start + aantal + 1);
    VrijeONamen namen(grid);
    int rij = start;
    for (const KlembordOpening& o : plan.rijen) {
        grid.setCell(1, rij, namen.volgende());
        grid.setCell(2, rij, o.rechtsTekst);
        grid.setCell(3, rij, o.omhoogTekst);
        grid.setCell(4, rij, o.breedTekst);
        grid.setCell(5, rij, o.hoogteTekst);
        grid.setCell(6, rij, "ja");
        grid.setCell(7, rij, gekozengevel);
        grid.setCell(8, rij, ruimte);
        grid.setCell(9, rij, "");
        ++rij;
    }

    Panel1.setColor(ui::clDefault);
    if (plan.aantalOverloop > 0) {
        const std::string k = std::to_string(plan.aantalOverloop);
        ui::Clipboard::setAsText(plan.overloop);
        Panel1.setCaption(" De " + k +
                          " buiten de gevel vallende gevelopeningen staan klaar om in de aansluitende [evenwijdige] "
                          "gevel te plakken..");
        ui::ShowMessage("De " + k + " buiten de gevel vallende gevelopeningen staan klaar " + "\r" +
                        "om in aansluitende [evenwijdige] gevel te plakken..");
    } else {
        ui::Clipboard::clear();
    }

    // Only lines beyond the facade: nothing written, so no undo step and no rebuild.
    if (aantal == 0) return;
    laatstegrid = "stringgrid1";
    stapbron = "3D";
    StoreInputStep(true);
    invoergewijzigd = true;
    updatebtn.click();
}

} // namespace qv
