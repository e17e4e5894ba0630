// The facade editor's compartment operation: a new compartment, a sub-compartment of an existing one or an edited
// compartment, written as one row of the compartment grid with the selected facades as its ring.
#include "input/gevelkoppelen.h"

#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/openingrijen.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

// Tested only when a new compartment needs an extra row: a grid of 5000 rows may still grow to
// 5001, and from then on growth is refused.
constexpr int kMaxRuimteRijen = 5000;
const std::string kQ = "\"";

bool BevatGevelkoppelen(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

// Looks a compartment up in the model by name; nullptr when the index found is outside the 1-based
// range. The alias flag of the lookup is not looked at.
const Tbrandruimte* Ruimte(const std::string& naam) {
    bool viaAlias = false;
    const int k = FindBrandruimteByName(naam, viaAlias);
    if (k < 1 || k > nrbrandruimten || k >= static_cast<int>(brandruimtes.size())) return nullptr;
    return &brandruimtes[static_cast<size_t>(k)];
}

// Facade by its 1-based model index; index 0 (no facade) or one beyond the model gives nullptr, so
// callers can skip it.
const Tgevel* GevelGevelkoppelen(int i) {
    if (i < 1 || i > nrgevels || i >= static_cast<int>(gevels.size())) return nullptr;
    return &gevels[static_cast<size_t>(i)];
}

// The width of the k-th selected facade (from 0); 0 when the selection holds fewer facades.
double SelectieBreedte(const GevelKlik& klik, size_t k) {
    const Tgevel* g = k < klik.selectie.size() ? GevelGevelkoppelen(klik.selectie[k]) : nullptr;
    return g != nullptr ? g->breed : 0.0;
}

// Refuses with the message of a field that holds no number and gives it the focus.
bool VeldenGetallen(Teditgevel& e) {
    struct Veld {
        ui::Edit* edit;
        const char* melding;
    };
    const Veld velden[] = {{&e.ed_brandnivo, "Geen corretce waarde ingevuld"},
                           {&e.ed_hoogtebrand, "Geen corretce waarde ingevuld"},
                           {&e.ed_dikteplafond, "Geen correcte waarde ingevuld"}};
    for (const Veld& v : velden) {
        // The number is only tested here; the grid later gets the text as typed. The first field
        // that fails ends the loop, so one message shows at a time.
        double x = 0.0;
        if (!TryParseFloat(v.edit->text(), x)) {
            ui::ShowMessage(v.melding);
            v.edit->setFocus();
            return false;
        }
    }
    return true;
}

// Height and level of a facade's grid row.
void GevelHoogteNivo(int gevel, const std::string& hoogte, const std::string& nivo) {
    const Tgevel* g = GevelGevelkoppelen(gevel);
    ui::StringGrid& grid = inputform->StringGrid2;
    if (g == nullptr || g->gridindex < 1 || g->gridindex >= grid.rowCount()) return;
    // In the facade grid column 6 is the height and 8 the level; in the compartment grid column 6
    // is the level and 4 the height.
    grid.setCell(6, g->gridindex, hoogte);
    grid.setCell(8, g->gridindex, nivo);
}

} // namespace

// Settles the target row and name first, for a new or an existing compartment, and tests the
// number fields; only then writes cells. Kind, ring and roof opening follow for both cases.
bool KoppelenGevelsRuimte(GevelKlik& klik) {
    Teditgevel& e = *editgevel;
    ui::StringGrid& grid = inputform->StringGrid3;
    const std::string soort = e.cbBrandType.text();
    const bool nieuw = klik.nieuweBrandruimte;

    // Every check comes before the first written cell.
    int rij = 0;
    std::string naam;
    bool groei = false;
    const Tbrandruimte* hoofd = nullptr; // the main compartment of a new sub-compartment
    if (nieuw) {
        // The row after the last named row; the first row when none is named.
        const int laatste = LastFilledGridRow(1, grid);
        // With names in rows 1 to 3 the new row is 4; in a grid without names it is row 1 itself.
        rij = Trim(grid.cell(1, laatste)).empty() ? laatste : laatste + 1;
        if (rij >= grid.rowCount()) {
            if (grid.rowCount() > kMaxRuimteRijen) {
                ui::ShowMessage(
                    "Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
                return false;
            }
            // Only noted here; the grid grows after the last check, so a refusal leaves no empty
            // row behind.
            groei = true;
        }
        naam = e.ed_brandruimte.text().empty() ? std::string("dummy") : e.ed_brandruimte.text();
        if (Ruimte(naam) != nullptr) {
            ui::ShowMessage("Ruimte " + kQ + e.ed_brandruimte.text() + kQ + " bestaat al. Kies een andere naam");
            e.ed_brandruimte.setFocus();
            return false;
        }
        if (e.cb_maaksubbc.checked()) {
            // For main compartment "hal" the prefix is "hal#": "hal#1" is accepted, "hal#" alone
            // and "zaal#1" are refused.
            const std::string voor = e.cbRuimten.text() + "#";
            std::string melding;
            if (!StartsWithNameAz(naam, voor))
                melding = "Naam van nieuwe subruimte moet beginnen met ";
            else if (SameNameAz(naam, voor))
                melding = "Naam van nieuwe subruimte mag niet gelijk zijn aan ";
            if (!melding.empty()) {
                ui::ShowMessage(melding + kQ + e.cbRuimten.text() + "# " + kQ + ". Kies een andere naam");
                e.ed_brandruimte.setFocus();
                return false;
            }
        }
        // The "#" in the name decides whether there is a main compartment, not the checkbox.
        // "hal#1" looks up "hal"; when that is not found, the row is set up as an ordinary
        // compartment.
        const size_t hekje = naam.find('#');
        if (hekje != std::string::npos) hoofd = Ruimte(naam.substr(0, hekje));
        if (hoofd == nullptr) {
            // Defaults go into the edit fields themselves, so the number check and the reads below
            // see them. A sub-compartment gets none: its empty fields go to the check as they are.
            if (e.ed_brandnivo.text().empty()) e.ed_brandnivo.setText("0");
            if (e.ed_hoogtebrand.text().empty()) e.ed_hoogtebrand.setText("4");
            if (e.ed_dikteplafond.text().empty()) e.ed_dikteplafond.setText("0.0");
        }
    } else {
        naam = e.cbRuimten.text();
        const Tbrandruimte* b = Ruimte(naam);
        // The model's row number must still lie inside the grid, since the cells of that row are
        // overwritten below.
        if (b == nullptr || b->gridindex < 1 || b->gridindex >= grid.rowCount()) {
            ui::ShowMessage("Ruimte " + kQ + naam + kQ + " bestaat niet. Kies een ruimte");
            e.cbRuimten.setFocus();
            return false;
        }
        rij = b->gridindex;
    }
    if (!VeldenGetallen(e)) return false;

    const std::string nivo = e.ed_brandnivo.text();
    const std::string hoogte = e.ed_hoogtebrand.text();
    const std::string plafond = e.ed_dikteplafond.text();
    if (groei) grid.setRowCount(rij + 1);
    if (nieuw) {
        // A row without a name can still hold text in its other columns; it is emptied so that
        // nothing old ends up in the new compartment.
        for (int c = 1; c < grid.colCount(); ++c)
            grid.setCell(c, rij, "");
        grid.setCell(1, rij, naam);
        grid.setCell(6, rij, nivo);
        grid.setCell(4, rij, hoogte);
        if (hoofd == nullptr) {
            grid.setCell(9, rij, UpperCase(soort) == "INDUSTRIE" ? std::string("0.0") : plafond);
            // Columns 5 and 8 are the reduction and Vref, as the sub-compartment branch shows;
            // without a main compartment to copy they start at "nee" and 60.
            grid.setCell(5, rij, "nee");
            grid.setCell(8, rij, "60");
        } else {
            grid.setCell(9, rij, plafond);
            grid.setCell(7, rij, hoofd->soort);
            grid.setCell(5, rij, hoofd->reductie ? "ja" : "nee");
            grid.setCell(8, rij, os::FormatFloat("0", hoofd->Vref));
        }
        grid.setCell(10, rij, "");
    } else {
        // An edited row keeps its widths, reduction and Vref; only level, height and ceiling are
        // replaced here.
        grid.setCell(6, rij, nivo);
        grid.setCell(4, rij, hoogte);
        grid.setCell(9, rij, plafond);
    }

    // The facade list in selection order, each name followed by a blank.
    std::string lijst;
    // Indices without a facade are skipped. Selecting G2 and then G1 gives "G2 G1 ", so the click
    // order sets the order of the ring.
    for (int i : klik.selectie)
        if (const Tgevel* g = GevelGevelkoppelen(i)) lijst += g->name + " ";
    if (nieuw) {
        // The widths of the first two selected facades: a single facade of 5.4 m gives 5.4 in
        // column 2 and 0 in column 3.
        grid.setCell(2, rij, os::FormatFloat("0.000", SelectieBreedte(klik, 0)));
        grid.setCell(3, rij, os::FormatFloat("0.000", SelectieBreedte(klik, 1)));
    }
    const bool vide = soort == "vide" || soort == "industrie";
    if (vide && e.cbVideOpties.checked() && e.cbKoppelGevels.checked())
        for (int i : klik.selectie)
            GevelHoogteNivo(i, hoogte, nivo);
    if (e.cbKoppelGevels.checked()) {
        // The selection replaces the whole ring and is not added to it; an empty selection
        // therefore empties the ring.
        grid.setCell(11, rij, lijst);
    } else if (soort == "vide" || (soort == "industrie" && e.cbVideOpties.checked())) {
        // Without linking, the selection plays no part: height and level go to the facades already
        // in the ring of the compartment chosen in the list, and only if the model has that one as
        // vide or industrie too.
        const Tbrandruimte* b = Ruimte(e.cbRuimten.text());
        if (b != nullptr && (b->soort == "vide" || b->soort == "industrie"))
            for (int j = 1; j <= b->nrblokgevels && j < static_cast<int>(b->blokgevels.size()); ++j)
                GevelHoogteNivo(b->blokgevels[static_cast<size_t>(j)], hoogte, nivo);
    }
    // Written after the row setup, so the chosen kind also replaces the one copied from the main
    // compartment.
    grid.setCell(7, rij, soort);
    // The blanks on both sides make this a whole-word test: "vide" and "patio" match, a part such
    // as "pat" does not. For these two kinds column 10 is left as it is.
    if (!BevatGevelkoppelen(" vide patio ", " " + soort + " ")) {
        if (!e.edSamenstelling.text().empty() && BevatGevelkoppelen(soort, "2/3")) {
            std::string samenstelling;
            SamenstellingOpmaken(e.edSamenstelling.text(), samenstelling);
            // A 2/3 kind with a composition stores both in one cell, as composition, " : " and
            // alias; otherwise the cell holds the alias alone.
            grid.setCell(10, rij, samenstelling + " : " + e.edAlias.text());
        } else {
            grid.setCell(10, rij, e.edAlias.text());
        }
    }

    // A roof opening on the compartment; no second one, and none on a two- or three-storey main compartment.
    if (e.cbDakopening.checked() && soort == "dakopening") {
        int bestaand = 0;
        // Stops at the first opening found on this compartment; 0 means there is none, as openings
        // count from 1.
        for (int i = 1; i <= nropeningen && bestaand == 0; ++i)
            if (SameNameAz(openingen[i].g_name, naam)) bestaand = i;
        const std::string nul = os::FormatFloat("0.00", 0.0);
        if (bestaand != 0) {
            // Not a refusal: the compartment row is already written, so the operation still
            // completes and returns true.
            ui::ShowMessage("Dakopening " + openingen[bestaand].name +
                            " is al aan de brandruimte gekoppeld; geen extra dakopening aangemaakt!");
        } else if (nieuw) {
            const std::string nieuwe = e.ed_brandruimte.text();
            // The new compartment is not in the model yet, so only its main part can be found:
            // "hal#1" gives "hal". A new name without "#" finds nothing and gets no roof opening.
            if (const Tbrandruimte* h = Ruimte(GetCharSeparatedField(nieuwe, 1, '#')); h != nullptr) {
                if (BevatGevelkoppelen(h->soort, "2/3"))
                    ui::ShowMessage("dakopening mag niet aan brandruimte2/3 " + h->naam + kQ + " woren gekoppeld");
                else
                    AddRoofOpeningRow(nieuwe, h->naam, nul, nul, nul, nul);
            }
        } else {
            AddRoofOpeningRow(naam, GetCharSeparatedField(naam, 1, '#'), nul, nul, nul, nul);
        }
    }
    // Reached only on completion; each refusal returns earlier and leaves this text untouched.
    klik.wijziging = "brand";
    return true;
}

} // namespace qv
