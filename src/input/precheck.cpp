// The input screen's text checks of its three grids before the model is used (numbers, words, names and the
// links between openings, facades and compartments), and the full input check that follows them with the
// dimension checks and the joining of leaning facades.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "check/dimensionchecks.h"
#include "check/hellendegevels.h"
#include "check/openinglinks.h"
#include "check/roomgeometry.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/gridstomodel.h"
#include "model/runstop.h"
#include "model/texthelpers.h"
#include "view3d/naamindex.h"

namespace qv {

namespace {

// Which of the three input grids a name check works on; the numbers are the grids' kinds.
enum class SoortPrecheck { Opening = 1, Gevel = 2, Brandruimte = 3 };

// Grid columns of the links of an opening row.
constexpr int kolType = 6;
constexpr int kolGevel = 7;
constexpr int kolBrandruimte = 8;
// Column of a compartment row: its facade ring.
constexpr int kolBlokgevels = 11;

// Lists the findings of the last column check in the error list window and the error table, and marks the
// input as faulty when there are any.
void MeldInvoerfouten(int aantal) {
    if (aantal <= 0) {
        return;
    }
    ernstfout = true;
    for (int i = 1; i <= LaatsteIndex(nrinvoerfouten, invoerfouten); ++i) {
        const Tfout& f = invoerfouten[i];
        MeldTekstOnce(f.tekst, modelchecklimiet, f.scenario, f.opening, f.gevel, f.brandruimte);
    }
}

// A look-up result as an error-table index: the look-ups give -1 for "none", the table keeps 0.
int Index(int gevonden) {
    return gevonden > 0 ? gevonden : 0;
}

// The openings and facades of the model by name for the findings of one run of the checks, so that many findings
// do not each search the tables.
struct ModelNamenPrecheck {
    NaamIndexOpeningen openingen;
    NaamIndexGevels gevels;
};
ModelNamenPrecheck* namenPrecheck = nullptr;

// Reports a finding about a row of one of the grids with the index of its object: the opening or facade found by
// name, or the compartment's grid row.
void MeldNaam(SoortPrecheck soort, const std::string& tekst, const std::string& naam, int rij) {
    switch (soort) {
    case SoortPrecheck::Opening:
        if (namenPrecheck == nullptr) {
            MeldTekstOnce(tekst, modelchecklimiet, 0, Index(FindOpeningByName(naam)), 0, 0);
            break;
        }
        MeldTekstOnce(tekst, modelchecklimiet, 0, Index(namenPrecheck->openingen.Zoek(naam)), 0, 0);
        break;
    case SoortPrecheck::Gevel:
        if (namenPrecheck == nullptr) {
            MeldTekstOnce(tekst, modelchecklimiet, 0, 0, Index(FindGevelByName(naam)), 0);
            break;
        }
        MeldTekstOnce(tekst, modelchecklimiet, 0, 0, Index(namenPrecheck->gevels.Zoek(naam)), 0);
        break;
    case SoortPrecheck::Brandruimte:
        MeldTekstOnce(tekst, modelchecklimiet, 0, 0, 0, rij);
        break;
    }
}

// A name begins with a letter A to Z, a to z, or with "Ø".
bool BegintMetLetter(const std::string& naam) {
    const char c = naam.empty() ? '\0' : naam[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || naam.starts_with("\xC3\x98");
}

void CheckBeginletters(const ui::StringGrid& grid, SoortPrecheck soort) {
    for (int rij = 1; rij < grid.rowCount(); ++rij) {
        const std::string& naam = grid.cell(1, rij);
        if (naam.empty() || BegintMetLetter(naam)) {
            continue;
        }
        ernstfout = true;
        switch (soort) {
        case SoortPrecheck::Opening:
            MeldNaam(soort, "Opening " + naam + " naam moet met een letter beginnen ", naam, rij);
            break;
        case SoortPrecheck::Gevel:
            MeldNaam(soort, "Gevel " + naam + "    naam moet met een letter beginnen....", naam, rij);
            break;
        case SoortPrecheck::Brandruimte:
            MeldNaam(soort, "Brandruimte " + naam + "     naam moet met een letter beginnen....", naam, rij);
            break;
        }
    }
}

// Forbidden characters (only the first one found is reported) and repeated names of one grid. Compartment names may
// hold ",". Names that differ only in the case of a to z are the same name, as every look-up takes them, so they are
// repeats too; every compartment takes part, whatever its composition holds.
void CheckNamen(const ui::StringGrid& grid, SoortPrecheck soort) {
    const char* kop = soort == SoortPrecheck::Opening ? "Openingnaam "
                      : soort == SoortPrecheck::Gevel ? "Gevelnaam "
                                                      : "Brandruimtenaam ";
    const char* dubbel = soort == SoortPrecheck::Opening ? " komt meer dan één keer voor. Pas model aan"
                         : soort == SoortPrecheck::Gevel ? " komt meer dan één keer voor. Pas model aan (F6)"
                                                         : " komt meer dan één keer voor. Pas model aan (F6) ";
    // The names so far as one text, " " + each name's key + " ", in which " " + key + " " is looked up. A key without
    // a blank occurs there exactly when it is one of the blank-separated pieces of the names so far, which a set
    // answers at once; only a name with a blank is looked up in the text.
    std::string gezien = " ";
    std::unordered_set<std::string> stukken;
    stukken.reserve(static_cast<size_t>(grid.rowCount()));
    for (int rij = 1; rij < grid.rowCount() && !RunStopRequested(); ++rij) {
        const std::string& naam = grid.cell(1, rij);
        if (Trim(naam).empty()) {
            continue;
        }
        for (char teken : verbodentekens) {
            if (soort == SoortPrecheck::Brandruimte && teken == ',') {
                continue;
            }
            if (naam.find(teken) != std::string::npos) {
                ernstfout = true;
                MeldNaam(soort, kop + naam + " mag geen spatie of " + verbodentekens + " bevatten", naam, rij);
                break;
            }
        }
        const std::string sleutel = NameKeyAz(naam);
        const bool eerder = sleutel.find(' ') == std::string::npos ? stukken.contains(sleutel)
                                                                   : BevatTekst(gezien, " " + sleutel + " ");
        if (eerder) {
            ernstfout = true;
            MeldNaam(soort, kop + naam + dubbel, naam, rij);
        }
        gezien += sleutel + " ";
        for (size_t begin = 0; begin <= sleutel.size();) {
            const size_t eind = std::min(sleutel.find(' ', begin), sleutel.size());
            stukken.insert(sleutel.substr(begin, eind - begin));
            begin = eind + 1;
        }
    }
}

// The keys (NameKeyAz) of the non-empty names of column 1 of a grid.
std::unordered_set<std::string> NamenPrecheck(const ui::StringGrid& grid) {
    std::unordered_set<std::string> namen;
    for (int rij = 1; rij < grid.rowCount(); ++rij) {
        const std::string& naam = grid.cell(1, rij);
        if (!naam.empty()) namen.insert(NameKeyAz(naam));
    }
    return namen;
}

// Whole-name tests with the case rule of the model's look-ups: the letters a to z without case. An empty name is
// never found.
bool IsNaamUit(const std::unordered_set<std::string>& namen, const std::string& naam) {
    return !naam.empty() && namen.contains(NameKeyAz(naam));
}

// Every opening on an existing facade (or on a compartment, or a roof opening), every ring facade of a compartment
// existing, and every opening on an existing main compartment.
void CheckKoppelingen(const ui::StringGrid& o, const ui::StringGrid& g, const ui::StringGrid& b) {
    const std::unordered_set<std::string> gevelnamen = NamenPrecheck(g);
    const std::unordered_set<std::string> brandruimtenamen = NamenPrecheck(b);
    const NaamIndexBrandruimten ruimten;
    for (int rij = 1; rij < o.rowCount(); ++rij) {
        const std::string& naam = o.cell(1, rij);
        const std::string& gevel = o.cell(kolGevel, rij);
        bool viaAlias = false;
        if (naam.empty() || IsNaamUit(gevelnamen, gevel) || ruimten.Zoek(gevel, viaAlias) > 0 ||
            o.cell(kolType, rij) == "dakopening") {
            continue;
        }
        ernstbuitennorm = true;
        MeldNaam(SoortPrecheck::Opening, "Gevel  " + gevel + "van gevelopening " + naam + " bestaat niet ..", naam,
                 rij);
    }
    std::vector<std::string> woorden;
    for (int rij = 1; rij < b.rowCount(); ++rij) {
        const std::string& naam = b.cell(1, rij);
        if (naam.empty()) {
            continue;
        }
        const int aantal = SplitBySpaces(b.cell(kolBlokgevels, rij), woorden);
        for (int w = 1; w <= aantal; ++w) {
            const std::string& woord = woorden[static_cast<size_t>(w)];
            if (!IsNaamUit(gevelnamen, woord)) {
                ernstbuitennorm = true;
                // Before a run the conversion has named this word already, when it linked the ring: one fault,
                // one line.
                if (!FoutTekstBestaat("Gevel " + woord + " in de aan brandruimte " + naam +
                                      " gekoppelde gevel bestaat niet ..")) {
                    MeldNaam(SoortPrecheck::Brandruimte,
                             "Brandruimte " + naam + " blokgevel  " + woord + "  bestaat niet ..", naam, rij);
                }
            }
        }
    }
    for (int rij = 1; rij < o.rowCount(); ++rij) {
        const std::string& naam = o.cell(1, rij);
        const std::string& brandruimte = o.cell(kolBrandruimte, rij);
        if (naam.empty() || o.cell(kolGevel, rij).empty() || IsNaamUit(brandruimtenamen, brandruimte)) {
            continue;
        }
        ernstfout = true;
        const std::string tekst = brandruimte.empty()
                                      ? "Naam brandruimte bij opening " + naam + " ontbreekt .."
                                      : "Brandruimte " + brandruimte + "van opening " + naam + "  bestaat niet ..";
        MeldNaam(SoortPrecheck::Opening, tekst, naam, rij);
    }
    for (int rij = 1; rij < o.rowCount(); ++rij) {
        if (BevatTekst(o.cell(kolBrandruimte, rij), "#")) {
            ernstfout = true;
            MeldNaam(SoortPrecheck::Opening,
                     "Gevelopening mag niet worden gekoppeld aan een SUB-branduimte; koppel aan de hoofdbrandruimte ",
                     o.cell(1, rij), rij);
        }
    }
}

} // namespace

void Tinputform::precheckClick() {
    // The model's tables stay as they are during the checks: their name look-ups are built once.
    ModelNamenPrecheck namen;
    namenPrecheck = &namen;
    struct Weg {
        ~Weg() { namenPrecheck = nullptr; }
    } weg;
    const ui::StringGrid& o = StringGrid1;
    const ui::StringGrid& g = StringGrid2;
    const ui::StringGrid& b = StringGrid3;
    // Before a calculation a Stop ends the checks between two of their steps (each a pass over one grid).
    for (int c = 2; c <= 5; ++c) {
        if (RunStopRequested()) return;
        MeldInvoerfouten(CheckGridColumnNumeric(o, c, 1, false));
    }
    const char* keuzes = rekenopties.jaartal < 2008 ? " ja nee " : " ja nee dakopening dakkapel ";
    MeldInvoerfouten(CheckGridColumnChoice(o, kolType, 1, keuzes));
    for (int c = 2; c <= 8; ++c) {
        if (RunStopRequested()) return;
        MeldInvoerfouten(CheckGridColumnNumeric(g, c, 2, false));
    }
    for (int c : {2, 3, 4, 6}) {
        if (RunStopRequested()) return;
        MeldInvoerfouten(CheckGridColumnNumeric(b, c, 3, false));
    }
    MeldInvoerfouten(CheckGridColumnYesNo(b, 5, 3));
    MeldInvoerfouten(CheckGridColumnKind(b, 7, 3));
    if (Form1 != nullptr) {
        // A run requires filled only the cells its own scenarios use; every other check takes every scenario row.
        const std::vector<TScenariogebruik>* run = RunScenarios();
        const ui::StringGrid& s = Form1->StringGrid0;
        MeldInvoerfouten(
            CheckScenarioCellen(o, b, run != nullptr ? *run : ScenariogebruikVanRijen(s, 1, s.rowCount() - 1)));
    }
    for (int c : {8, 9}) {
        if (RunStopRequested()) return;
        MeldInvoerfouten(CheckGridColumnNumeric(b, c, 3, false));
    }
    if (RunStopRequested()) return;
    CheckBeginletters(o, SoortPrecheck::Opening);
    CheckBeginletters(g, SoortPrecheck::Gevel);
    CheckBeginletters(b, SoortPrecheck::Brandruimte);
    if (RunStopRequested()) return;
    CheckNamen(o, SoortPrecheck::Opening);
    if (RunStopRequested()) return;
    CheckNamen(g, SoortPrecheck::Gevel);
    if (RunStopRequested()) return;
    CheckNamen(b, SoortPrecheck::Brandruimte);
    if (RunStopRequested()) return;
    CheckKoppelingen(o, g, b);
}

void Tinputform::check1Click(bool omgezet) {
    Label4.setVisible(true);
    ernstfout = false;
    ernstbuitennorm = false;
    ernstwaarschuwing = false;
    precheck.click();
    // The dimension checks look at what the grids hold now, not at the records of the last conversion; a running
    // calculation's records are left alone. The conversion lists no fault twice and leaves the error window alone.
    if (!omgezet && !ernstfout && !RunStopRequested() && !rekenthreadactief) GridsToModelVoorControle();
    if (!ernstfout && !RunStopRequested()) {
        CheckBrandruimteMaten();
        CheckOpeningMaten();
        CheckGevelMaten();
        CheckSubcompartimenten();
    }
    if (!RunStopRequested() && FoutLijstAantal() < modelchecklimiet - 1 && !ernstfout) {
        SluitHellendeGevelsAan();
    }
    Label4.setVisible(false);
}

void Tinputform::check1MenuClick() {
    // The list shows what this check found, not what an earlier one left.
    Tfoutform* f = EnsureFoutform();
    nrfouten = 0;
    f->ListBox1.clear();
    f->ListBox2.clear();
    check1Click();
    // A ring linked clockwise, and an opening named by a combined compartment, as a run says them (on a model the
    // check could convert).
    if (!ernstfout && !RunStopRequested() && !rekenthreadactief) {
        MeldRechtsomGekoppeldeRingen();
        CheckOpeningKoppelingSamengesteld();
    }
    if (!(ernstfout || ernstbuitennorm || ernstwaarschuwing) || batchloopt) return;
    foutbron.clear();
    f->show();
    f->bt_vullijst.click();
}

} // namespace qv
