// Variant rules: reading them from the variant grid and applying a set's step to openings and compartments.
#include "model/variantregels.h"

#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/texthelpers.h"
#include "platform/ui/stringgrid.h"

namespace qv {

std::vector<Tregel> regels(1);
int nrregels = 0;

void InitVariantRegels() {
    regels.assign(1, Tregel{});
    nrregels = 0;
}

int GridNaarRegels(const ui::StringGrid& grid) {
    regels.assign(std::max(grid.rowCount(), 1), Tregel{});
    sets.assign(maxsets + 1, Tset{});
    nrsets = 0;
    nrregels = 0;
    int vorigeset = 0;
    int gestopt = 0;
    try {
        for (int r = 1; r < grid.rowCount() && !Trim(grid.cell(1, r)).empty(); ++r) {
            Tregel regel;
            gestopt = r;
            regel.setnr = ParseIntOrZero(grid.cell(1, r));
            regel.objectnaam = grid.cell(2, r);
            regel.aspect = grid.cell(3, r);
            regel.startvalstr = grid.cell(4, r);
            regel.stopvalstr = grid.cell(5, r);
            regel.fixside = grid.cell(6, r);
            regel.noVarianten = ParseIntOrZero(grid.cell(7, r)) - 1;
            if (regel.setnr != vorigeset) {
                // The set table holds nine sets: a tenth one stops the reading here.
                if (nrsets == maxsets) break;
                ++nrsets;
                sets[nrsets].setNo = nrsets;
                sets[nrsets].nosteps = regel.noVarianten;
                vorigeset = regel.setnr;
            }
            regels[++nrregels] = regel;
            gestopt = 0;
        }
    } catch (const EConvertError&) {
    }
    for (int i = 1; i <= nrregels; ++i)
        BewaarRegelMaten(i);
    return gestopt;
}

namespace {

void ZoekObject(Tregel& r) {
    r.Oindex = FindOpeningByName(r.objectnaam);
    r.gindex = FindGevelByName(r.objectnaam);
    bool viaAlias = false;
    r.Bindex = FindBrandruimteByName(r.objectnaam, viaAlias);
}

} // namespace

void BewaarRegelMaten(int i) {
    Tregel& r = regels[i];
    ZoekObject(r);
    if (GeldigeIndex(r.Oindex, nropeningen, openingen)) {
        r.StoreRechts = openingen[r.Oindex].rechts;
        r.StoreBreed = openingen[r.Oindex].breed;
    }
}

void PasRegelToe(int i, int step) {
    Tregel& r = regels[i];
    ZoekObject(r);
    if (GeldigeIndex(r.Oindex, nropeningen, openingen) && r.aspect == "breed") {
        TOpening& o = openingen[r.Oindex];
        const int g = FindGevelByName(o.g_name);
        const bool gevel = GeldigeIndex(g, nrgevels, gevels);
        const double wanddikte = gevel ? gevels[g].wanddikte : 0.0;
        const double ruimste = gevel ? gevels[g].breed - 2 * wanddikte : o.breed;
        r.startval = r.startvalstr == "min" ? wanddikte : ParseFloatOrZero(r.startvalstr);
        r.stopval = r.stopvalstr == "max" ? ruimste - 0.01 : ParseFloatOrZero(r.stopvalstr);
        // A single variant has no steps: it stays at its start.
        o.breed = r.noVarianten > 0 ? step * (r.stopval - r.startval) / r.noVarianten + r.startval : r.startval;
        if (r.fixside == "min")
            o.rechts = r.StoreRechts;
        else if (r.fixside == "max")
            o.rechts = r.StoreRechts + r.StoreBreed - o.breed;
        else if (r.fixside == "center")
            o.rechts = r.StoreRechts + (r.StoreBreed - o.breed) * 0.5;
    }
    if (GeldigeIndex(r.Bindex, nrbrandruimten, brandruimtes)) {
        Tbrandruimte& b = brandruimtes[r.Bindex];
        if (r.aspect == "reductie") b.reductie = (r.startvalstr == "ja") == (step == 0);
        if (r.aspect == "wbo-eis") b.Vref = (r.startvalstr == "30") == (step == 0) ? 30 : 60;
    }
}

void ZetVariantSet(int set, int step) {
    ernstbuitennorm = false;
    ernstfout = false;
    for (int i = 1; i <= nrregels; ++i)
        if (regels[i].setnr == set) PasRegelToe(i, step);
}

} // namespace qv
