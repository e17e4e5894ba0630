// The rules of a variant study: each names an opening or compartment, one aspect of it, a start and an end value and
// a number of variants; rules of one set move together. Reading them from the variant grid and applying a set at a
// step to the model records.
#pragma once

#include <string>
#include <vector>

#include "model/resultatenbestand.h"

namespace qv::ui {
class StringGrid;
}

namespace qv {

struct Tregel {
    int setnr = 0;
    std::string objectnaam;
    int gindex = -1;
    int Bindex = 0;
    int Oindex = -1;
    int SCindex = 0;
    std::string aspect;
    double startval = 0.0;
    double stopval = 0.0;
    std::string startvalstr;
    std::string stopvalstr;
    std::string fixside;
    int noVarianten = 0;
    double StoreRechts = 0.0;
    double StoreBreed = 0.0;
    double StoreOmhoog = 0.0;
    double StoreHoog = 0.0;
};

extern std::vector<Tregel> regels; // 1..nrregels
extern int nrregels;

// No rules: the start-up state.
void InitVariantRegels();

// Reads the rules of the variant grid into `regels` and `sets` (sets 1..9; a tenth set is not read, and every set
// starts at step 0). Stops at a row whose set number or variant count is no whole number. Returns the row that
// stopped the reading, 0 when all rows were read.
int GridNaarRegels(const ui::StringGrid& grid);

// Looks up rule i's object and stores its opening's position and width as the model holds them now.
void BewaarRegelMaten(int i);

// Applies rule i at a step to the model records; throws EConvertError on a width value that is no number.
void PasRegelToe(int i, int step);

// Clears ernstbuitennorm and ernstfout and applies every rule of the set at the step.
void ZetVariantSet(int set, int step);

} // namespace qv
