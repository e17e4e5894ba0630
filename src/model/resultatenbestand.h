// The results file "resultaten.csv" of the batch and variant runs: the variant sets' run state, the read-back data
// lines, the writer of one run block (with the study's header block) and the reader of a study's file.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// ---- Variant sets (the rules of a set move together; a study runs through every combination of steps) ----------

struct Tset {
    int nosteps = 0; // steps of the set: the variant count of its first rule less one
    int setNo = 0;   // the set's own number, 1, 2, 3 ... in order of appearance
    int stap = 0;    // current step, 0..nosteps
};
inline constexpr int maxsets = 9;
extern std::vector<Tset> sets; // 1..nrsets, 10 entries
extern int nrsets;

// ---- Read-back data ---------------------------------------------------------------------------------------------

// One data line of a run block.
struct Tdataregel {
    std::string tekst; // the whole line as read
    std::string calc_nr;
    int brandId = 0;    // compartment named in field 2, 0 when absent
    int openingId = -1; // opening named in field 3, -1 when absent
    std::string Observatie_pos;
    double rechts = 0.0, omhoog = 0.0, terug = 0.0, hoek = 0.0;
    std::string NENversie;
    bool semidicht = false;
    double kWm2 = 0.0;
    std::string Commentaar;
    bool alleenoordeel = false; // the run gave the row only a verdict: no kW/m2, the verdict in Commentaar
    double Tf = 0.0, R = 0.0, Deff = 0.0, Hn = 0.0, Opp = 0.0;
    std::vector<std::string> signalen; // 1..nrvariantkoppen: the line's fields
    // Steps of sets 1..9 of the block that holds the line (every set, not only the first five).
    std::array<int, 11> setpunten{};
    std::string BrandruimteNaam;
    std::string openingNaam;
    std::string reduceer; // filled by the colour table
    std::string wboeis;   // filled by the colour table
};

struct TVariantData {
    std::string QuorvaneVersie;
    std::string nprbestand;
    int noBatches = 0, noSets = 0, noScenos = 0, noheaders = 0;
    std::vector<std::string> headers;
    std::vector<Tdataregel> dataregels; // 1..nrdataregels
};

extern TVariantData variantdata;
extern int nrdataregels;
extern std::vector<std::string> variantkoppen; // 1..nrvariantkoppen
extern int nrvariantkoppen;
extern std::string variantbestand; // the results file read back last
extern std::string variantmap;     // its folder, with the trailing "/"

// Puts the variant and read-back state in its start-up state.
void InitResultatenState();

// ---- Writer -----------------------------------------------------------------------------------------------------

// "resultaten.csv" in the folder of the model file (the file name alone when it has no folder).
std::string ResultatenBestandVoor(const std::string& modelbestand);

// The lines of one run block (with the header block in front when kop and variantmode are both set): the rows of
// `scenarios` whose compartment cell is not empty, the variant rows of `varianten` (may be null outside a study)
// and the steps of sets 1..nrsets. kop also makes a batch's first block start with the heading row.
std::vector<std::string> VariantResultaatRegels(bool kop, bool variantmode, const std::string& modelbestand,
                                                const ui::StringGrid& scenarios, const ui::StringGrid* varianten);

// Appends one run block to `file` (a new file when rewrite is set or the file is missing), preceded by the header
// block when batchkopschrijven and variantmode are both set. The file is replaced as a whole: a failed or broken-off
// write leaves the previous file byte for byte. False and `error` filled on a failure.
bool SchrijfVariantResultaat(const std::string& file, bool rewrite, bool variantmode, const std::string& modelbestand,
                             const ui::StringGrid& scenarios, const ui::StringGrid* varianten,
                             std::string* error = nullptr);

// ---- Reader -----------------------------------------------------------------------------------------------------

// Fills data line k of variantdata from its tekst; throws EConvertError on a number field that is no number.
void LeesDataregel(int k);

// What the reader asks of the window that holds the model: start a new model (the save question may be cancelled:
// false, and the reader stops with nothing changed) and read the named model file into the grids and the model.
using NieuwModelLezer = std::function<bool(const std::string& modelbestand)>;

// Reads a variant study's results file back: the model file beside it through `nieuwmodel`, the counts and headings,
// the variant rows into `varianten` (grown to hold them), and the data lines. Errors end the reading quietly at
// that point; what was read stays. The counts are bounded by the lines the file holds. False when the file could
// not be read (a file saved in UTF-16 with a message that names it) or the save question was cancelled (then nothing
// changed).
bool LeesVariantResultaat(const std::string& file, ui::StringGrid& varianten, const NieuwModelLezer& nieuwmodel);

} // namespace qv
