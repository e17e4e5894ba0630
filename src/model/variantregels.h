// The rules of a variant study: reading them from the variant grid into rules and sets, applying a rule or a set at
// a step to the model records, and the study's steps (which combination of set steps step i is).
#pragma once

#include <string>
#include <vector>

#include "model/resultatenbestand.h"

namespace qv::ui {
class StringGrid;
}

namespace qv {

// One rule: one row of the variant grid.
struct Tregel {
    int setnr = 0;
    std::string objectnaam;
    int gindex = -1; // facade of that name, -1 when none
    int Bindex = 0;  // compartment of that name or alias, 0 when none
    int Oindex = -1; // opening of that name, -1 when none
    int SCindex = 0;
    std::string aspect; // "breed", "reductie" or "wbo-eis"
    double startval = 0.0;
    double stopval = 0.0;
    std::string startvalstr;
    std::string stopvalstr;
    std::string fixside; // "min", "max" or "center"
    int noVarianten = 0; // steps: the grid's variant count less one
    double StoreRechts = 0.0;
    double StoreBreed = 0.0;
    double StoreOmhoog = 0.0;
    double StoreHoog = 0.0;
    int rij = 0; // the variant grid's row the rule was read from
};

extern std::vector<Tregel> regels; // 1..nrregels
extern int nrregels;

// Puts rules and sets in their start-up state.
void InitVariantRegels();

// Headings and the two example rules that "Init" writes; sizes the sets.
void InitVariantTabel(ui::StringGrid& grid);

// Reads the rules of the grid (rows from 1 whose set-number cell is not empty after trimming) into regels and sets,
// stores every rule's opening measures and puts the steps of all sets at 0. A row that is refused (a set number or
// variant count that is no whole number, a set number outside 1..9, a tenth set, a set not numbered next in
// order, a variant count below 2) leaves rules and sets as they were. Returns the refused row, 0 when the rules
// were read; `melding` (when given) receives the message that names the row, empty when the rules were read.
int GridNaarRegels(const ui::StringGrid& grid, std::string* melding = nullptr);

// The first width rule on an opening whose start or end value is neither a number nor "min"/"max": the message that
// names its row ("Variantentabel rij N: ..."); empty when every rule can be applied at every step.
std::string ControleerVariantWaarden();

// Writes rule i into row i of the grid, columns 1..7; the variant count is written as the grid holds it (steps + 1),
// so that the rule reads back the same. A rule with set number 0 or less is skipped. A grid without row i grows to
// i + 10 rows.
void RegelNaarGrid(int i, ui::StringGrid& grid);

// Looks up rule i's object and stores its opening's position and width as the model holds them now.
void BewaarRegelMaten(int i);

// Applies rule i at a step to the model records. Throws EConvertError on a width rule whose start or end value is
// neither a number nor "min"/"max".
void PasRegelToe(int i, int step);

// Clears ernstbuitennorm and ernstfout and applies every rule of set `set` at the step. Empty when done; else the
// message of the bad number that stopped it (the changes made before it stay).
std::string ZetVariantSet(int set, int step);

// The number of steps of a study over the current sets: the product of (nosteps + 1) over the sets with steps.
int AantalVariantStappen();

// The set steps of study step i (1..AantalVariantStappen): an odometer with set 1 turning fastest, step 1 with every
// set at 0. Sets without steps stay at 0.
void ZetSetStappen(int i);

// Advances the sets' steps by one, as the odometer above (after the last combination it starts again at 0).
void VolgendeSetStappen();

// Applies study step i to the model: the set steps of ZetSetStappen(i), then for every rule its set at that set's
// step; then the records go back into the input grids and the model is rebuilt from them. Empty when done, else the
// message of the bad number that stopped a set.
std::string PasVariantStapToe(int i);

// Writes the facade, compartment and opening records back into the input grids and rebuilds the model from them;
// true when a cell's text changed. The records must hold every row of the grids: a command converts the grids and
// refuses while a row cannot be read (`OngelezenRij`) before it changes the records.
bool VariantNaarGrids();

} // namespace qv
