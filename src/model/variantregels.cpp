// The rules of a variant study: reading the variant grid, applying rules and sets to the model records, and the
// combination of set steps that each step of a study stands for.
#include "model/variantregels.h"

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/modeltogrids.h"
#include "model/texthelpers.h"
#include "platform/ui/stringgrid.h"

namespace qv {

// Turns rows of the variant grid into rules grouped in sets, and writes the values of a chosen
// study step into the opening and compartment records. GridNaarRegels has to fill the shared
// regels and sets first; it also keeps the openings' starting measures. PasVariantStapToe then
// splits the study step into one step per set, applies the rules and sends the records back
// through the input grids. Rules and sets count from 1, with slot 0 as a placeholder.
std::vector<Tregel> regels(1);
int nrregels = 0;

void InitVariantRegels() {
    regels.assign(1, Tregel{});
    nrregels = 0;
    sets.assign(maxsets + 1, Tset{});
    nrsets = 0;
}

void InitVariantTabel(ui::StringGrid& grid) {
    if (grid.colCount() < 8) grid.setColCount(8);
    if (grid.rowCount() < 3) grid.setRowCount(3);
    const char* kop[] = {"", "setnr", "object", "aspect", "beginwaarde", "eindwaarde", "fixeren", "nrvarianten"};
    const char* regel1[] = {"", "1", "O1", "breed", "1", "max", "center", "3"};
    const char* regel2[] = {"", "2", "O2", "breed", "1", "max", "center", "3"};
    for (int c = 0; c < 8; ++c) {
        grid.setCell(c, 0, kop[c]);
        grid.setCell(c, 1, regel1[c]);
        grid.setCell(c, 2, regel2[c]);
    }
    // The ten blank rules have set number 0, which RegelNaarGrid skips; the example rows become
    // rules once GridNaarRegels has read them.
    regels.assign(11, Tregel{});
    nrregels = 10;
    sets.assign(maxsets + 1, Tset{});
}

int GridNaarRegels(const ui::StringGrid& grid, std::string* melding) {
    if (melding != nullptr) melding->clear();
    const auto weiger = [melding](int rij, const std::string& tekst) {
        if (melding != nullptr) *melding = "Variantentabel rij " + std::to_string(rij) + ": " + tekst;
        return rij;
    };
    // Read into staging, so that a refused row leaves the rules and sets in force as they were.
    std::vector<Tregel> nieuweregels(1);
    std::vector<Tset> nieuwesets(maxsets + 1);
    int aantalsets = 0;
    int vorigset = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (TrimSpaces(grid.cell(1, r)).empty()) continue;
        Tregel regel;
        int varianten = 0;
        try {
            regel.setnr = ParseIntOrZero(grid.cell(1, r));
            varianten = ParseIntOrZero(grid.cell(7, r));
        } catch (const EConvertError& e) {
            return weiger(r, e.what());
        }
        if (regel.setnr < 1) return weiger(r, "het setnummer moet minstens 1 zijn");
        // The set table holds nine sets.
        if (regel.setnr > maxsets) return weiger(r, "meer dan " + std::to_string(maxsets) + " sets");
        // One variant has no steps (the width would divide by zero) and fewer count back.
        if (varianten < 2) return weiger(r, "nrvarianten moet minstens 2 zijn");
        regel.objectnaam = grid.cell(2, r);
        regel.aspect = grid.cell(3, r);
        regel.startvalstr = grid.cell(4, r);
        regel.stopvalstr = grid.cell(5, r);
        regel.fixside = grid.cell(6, r);
        // Three variants give noVarianten 2: steps 0, 1 and 2, half the range apart.
        regel.noVarianten = varianten - 1;
        regel.rij = r;
        // Set numbers 1, 1, 2 pass, but 1, 2, 1 is refused at the third row, where set 3 is due.
        // The first row of a set fixes its step count.
        if (regel.setnr != vorigset) {
            // The study finds a rule's set by its number: the sets must be numbered 1, 2, 3 ... in order.
            if (regel.setnr != aantalsets + 1)
                return weiger(r, "set " + std::to_string(regel.setnr) + " moet set " + std::to_string(aantalsets + 1) +
                                     " zijn (sets oplopend nummeren, regels van een set onder elkaar)");
            ++aantalsets;
            nieuwesets[aantalsets].setNo = aantalsets;
            nieuwesets[aantalsets].nosteps = regel.noVarianten;
            vorigset = regel.setnr;
        }
        nieuweregels.push_back(std::move(regel));
    }
    regels = std::move(nieuweregels);
    nrregels = static_cast<int>(regels.size()) - 1;
    sets = std::move(nieuwesets); // every set's step back at 0
    nrsets = aantalsets;
    for (int i = 1; i <= nrregels; ++i)
        BewaarRegelMaten(i);
    return 0;
}

void RegelNaarGrid(int i, ui::StringGrid& grid) {
    if (i < 1 || i > nrregels) return;
    const Tregel& r = regels[static_cast<size_t>(i)];
    if (r.setnr <= 0) return;
    if (i >= grid.rowCount()) grid.setRowCount(i + 10);
    if (grid.colCount() < 8) grid.setColCount(8);
    const std::string cellen[] = {
        std::to_string(r.setnr),          r.objectnaam, r.aspect, r.startvalstr, r.stopvalstr, r.fixside,
        std::to_string(r.noVarianten + 1)};
    for (int c = 1; c <= 7; ++c)
        grid.setCell(c, i, cellen[c - 1]);
}

namespace {

// The name is looked up among openings, facades and compartments alike. Callers repeat this before
// use, since an older index could point at another record once the model is rebuilt.
void ZoekObject(Tregel& r) {
    r.Oindex = FindOpeningByName(r.objectnaam);
    r.gindex = FindGevelByName(r.objectnaam);
    bool viaAlias = false;
    r.Bindex = FindBrandruimteByName(r.objectnaam, viaAlias);
}

} // namespace

std::string ControleerVariantWaarden() {
    for (int i = 1; i <= nrregels; ++i) {
        Tregel& r = regels[static_cast<size_t>(i)];
        ZoekObject(r);
        if (r.Oindex <= 0 || r.aspect != "breed") continue;
        try {
            // The parse runs only for its exception. "min" counts only as a start and "max" only
            // as an end, so "max" as a start is reported; an empty value passes as 0.
            if (r.startvalstr != "min") ParseFloatOrZero(r.startvalstr);
            if (r.stopvalstr != "max") ParseFloatOrZero(r.stopvalstr);
        } catch (const EConvertError& e) {
            return "Variantentabel rij " + std::to_string(r.rij) + ": " + e.what();
        }
    }
    return {};
}

// PasRegelToe places the opening from these measures, so store them before a step changes the
// record; storing them between steps would make the shifts add up. i must lie in 1..nrregels.
void BewaarRegelMaten(int i) {
    Tregel& r = regels[static_cast<size_t>(i)];
    ZoekObject(r);
    if (r.Oindex > 0) {
        const TOpening& o = openingen[static_cast<size_t>(r.Oindex)];
        r.StoreRechts = o.rechts;
        r.StoreBreed = o.breed;
    }
}

void PasRegelToe(int i, int step) {
    Tregel& r = regels[static_cast<size_t>(i)];
    ZoekObject(r);
    if (r.Oindex > 0 && r.aspect == "breed") {
        TOpening& o = openingen[static_cast<size_t>(r.Oindex)];
        const int g = FindGevelByName(o.g_name);
        // Without its facade there is no widest fitting width to measure: the opening stays as it is.
        if (g > 0 && r.noVarianten > 0) {
            const Tgevel& gevel = gevels[static_cast<size_t>(g)];
            // A facade 5 wide with walls of 0.2 leaves 4.6, so "max" becomes 4.59. From start 1 in
            // two steps the widths are 1, 2.795 and 4.59.
            const double ruimst = gevel.breed - 2.0 * gevel.wanddikte;
            r.startval = r.startvalstr == "min" ? gevel.wanddikte : ParseFloatOrZero(r.startvalstr);
            r.stopval = r.stopvalstr == "max" ? ruimst - 0.01 : ParseFloatOrZero(r.stopvalstr);
            o.breed = step * (r.stopval - r.startval) / r.noVarianten + r.startval;
            // The position follows from the new width, so that is set first. With stored position
            // 1 and width 2, a new width 3 gives position 1 for "min", 0 for "max" and 0.5 for
            // "center"; another word leaves the position alone.
            if (r.fixside == "min")
                o.rechts = r.StoreRechts;
            else if (r.fixside == "max")
                o.rechts = r.StoreRechts + r.StoreBreed - o.breed;
            else if (r.fixside == "center")
                o.rechts = r.StoreRechts + (r.StoreBreed - o.breed) * 0.5;
        }
    }
    if (r.Bindex > 0) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(r.Bindex)];
        if (r.aspect == "reductie") {
            const bool begin = r.startvalstr == "ja";
            b.reductie = step == 0 ? begin : !begin;
        } else if (r.aspect == "wbo-eis") {
            // Start "30" gives 30 at step 0 and 60 afterwards; another start text gives 60 first
            // and then 30.
            const bool dertig = r.startvalstr == "30";
            b.Vref = (step == 0) == dertig ? 30.0 : 60.0;
        }
    }
}

std::string ZetVariantSet(int set, int step) {
    ernstbuitennorm = false;
    ernstfout = false;
    try {
        for (int i = 1; i <= nrregels; ++i)
            if (regels[static_cast<size_t>(i)].setnr == set) PasRegelToe(i, step);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return {};
}

int AantalVariantStappen() {
    // Starting at 1 makes a study without sets one step. Sets with nosteps 2 and 1 give 3 * 2 = 6.
    int n = 1;
    for (int k = 1; k <= nrsets; ++k)
        if (sets[static_cast<size_t>(k)].nosteps > 0) n *= sets[static_cast<size_t>(k)].nosteps + 1;
    return n;
}

void ZetSetStappen(int i) {
    int rest = i - 1;
    for (int k = 1; k <= maxsets; ++k) {
        Tset& s = sets[static_cast<size_t>(k)];
        if (k > nrsets || s.nosteps <= 0) {
            s.stap = 0;
            continue;
        }
        // The remainder is this set's step and the quotient passes to the next set. With two sets
        // of nosteps 2, i = 6 starts with rest 5: set 1 gets 2, rest becomes 1 and set 2 gets 1.
        s.stap = rest % (s.nosteps + 1);
        rest /= s.nosteps + 1;
    }
}

void VolgendeSetStappen() {
    for (int k = 1; k <= nrsets; ++k) {
        Tset& s = sets[static_cast<size_t>(k)];
        // A set still within its range ends the turn; one past its last step returns to 0 and
        // carries to the next. With two sets of nosteps 2, (2, 0) becomes (0, 1).
        if (++s.stap <= s.nosteps) return;
        s.stap = 0;
    }
}

std::string PasVariantStapToe(int i) {
    ZetSetStappen(i);
    std::string fout;
    // Each set is applied once per rule that it holds, as the study always did.
    for (int r = 1; r <= nrregels && fout.empty(); ++r) {
        const int set = regels[static_cast<size_t>(r)].setnr;
        // Applying a set again gives the same result, because PasRegelToe computes from the stored
        // measures and the step, not from the current width.
        fout = ZetVariantSet(set, sets[static_cast<size_t>(set)].stap);
    }
    VariantNaarGrids();
    return fout;
}

namespace {

// Every cell of the three input grids, grid after grid.
std::vector<std::vector<std::string>> InvoerCellen() {
    std::vector<std::vector<std::string>> cellen;
    if (inputform == nullptr) return cellen;
    for (const ui::StringGrid* g : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3}) {
        // The row count is an entry of its own, so added or removed rows show up in the comparison
        // too.
        cellen.push_back({std::to_string(g->rowCount())});
        for (int r = 0; r < g->rowCount(); ++r)
            cellen.push_back(g->rowCells(r));
    }
    return cellen;
}

} // namespace

bool VariantNaarGrids() {
    const auto voor = InvoerCellen();
    FacadesToGrid();
    RoomsToGrid();
    OpeningsToGrid();
    // The three grids have to be written before this, as the model is rebuilt from them.
    GridsToModel();
    return InvoerCellen() != voor;
}

} // namespace qv
