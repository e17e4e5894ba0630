// Checks of the grid cells before the grids are converted (numbers, compartment kinds, yes/no words, choice
// words) that collect their findings in `invoerfouten`, and the number checks of single dialog fields.
#pragma once

#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
class Edit;
} // namespace qv::ui

namespace qv {

// Grid kinds as used in the messages and the findings: 0 scenarios, 1 openings, 2 facades, 3 compartments.
// Every column check empties `invoerfouten` first and returns the number of findings (nrinvoerfouten).

// Cells of the column that are no number (a blank cell reads as 0) or a number beyond ±kGrootsteGridgetal. With
// allowHash, a cell holding "#" is read without its first character. Rows with an empty name (column 1) are
// skipped.
int CheckGridColumnNumeric(const ui::StringGrid& grid, int column, int kind, bool allowHash);
// Cells that are not one of the six compartment kinds, read as the conversion reads them (SoortVanCel); an empty
// cell passes. Rows with an empty name (column 1) are skipped, as the conversion skips them.
int CheckGridColumnKind(const ui::StringGrid& grid, int column, int kind);
// Cells that are neither a yes-word nor a no-word (an empty cell is wrong). Rows without a name are skipped.
int CheckGridColumnYesNo(const ui::StringGrid& grid, int column, int kind);
// Cells whose trimmed upper-case text does not occur in the upper-cased choices text (empty is wrong).
int CheckGridColumnChoice(const ui::StringGrid& grid, int column, int kind, const std::string& choices);

// A scenario as the scenario cells check reads it: the fire it burns and the opening it observes.
struct TScenariogebruik {
    std::string brand;
    std::string opening;
};
// The scenarios of the scenario grid's rows van..tot (within the grid's data rows) that name a fire.
std::vector<TScenariogebruik> ScenariogebruikVanRijen(const ui::StringGrid& scenarios, int van, int tot);

// The cells the given scenarios need filled: the width ("B") and height ("H") of every opening they observe or burn,
// and the kind of every "#" row their fires look at, which decides whether that is a patio or a void; what a fire
// burns is BrandomvangVan's answer (model/brandomvang.h), the run's own. An empty cell would read as 0 or as no kind.
// Names are compared ignoring the case of a to z.
int CheckScenarioCellen(const ui::StringGrid& openingen, const ui::StringGrid& ruimten,
                        const std::vector<TScenariogebruik>& scenarios);

// While one lives, the pre-check requires filled only the cells of these scenarios (those a run calculates);
// without one, those of every row of the scenario grid. For the calling thread.
class RunScenariosScope {
public:
    explicit RunScenariosScope(std::vector<TScenariogebruik> scenarios);
    ~RunScenariosScope();
    RunScenariosScope(const RunScenariosScope&) = delete;
    RunScenariosScope& operator=(const RunScenariosScope&) = delete;

private:
    std::vector<TScenariogebruik> scenarios_;
    const std::vector<TScenariogebruik>* vorige_;
};
// The scenarios of the innermost RunScenariosScope of the calling thread; null when none lives.
const std::vector<TScenariogebruik>* RunScenarios();

// The line of a scenario whose observation position is empty or none of the positions the program knows: names
// the scenario (by its name in column 0, or a row without one by its number) and lists the positions to choose
// from.
std::string PositieFoutTekst(const std::string& positie, const std::string& kolom0, int rij);
// A position is a name: typed with the letters a to z in another case ("middenmidden") it is that position, as
// the model keeps it, in its own spelling ("Middenmidden"); any other text comes back as it is.
std::string PositieNaam(const std::string& positie);
// Whether the text is, whole, one of the positions a scenario may name, in the spelling PositieNaam gives.
bool IsPositie(const std::string& positie);

// The kind of a compartment as the model keeps it: the cell without blanks, control characters and non-breaking
// spaces at either end, with the letters a to z in lower case.
std::string SoortVanCel(const std::string& cel);
// One of the six kinds the program knows, as SoortVanCel gives them.
bool IsBekendeSoort(const std::string& soort);
// Those kinds, in the order the choosers offer them.
const std::vector<std::string>& BekendeSoorten();
// The finding of a compartment kind the program does not know, as the kind check of the grid reports it, for the
// compartment naam in grid row rij; an empty kind is shown as "lege cel".
std::string SoortFoutTekst(int rij, const std::string& naam, const std::string& soort);

// Reports the cell (column, row) of a grid of the kind that holds a number beyond ±kGrootsteGridgetal as the number
// check of its column reports it (text ending "  is geen correct getal"), in the error list (while it holds fewer
// than limiet lines) and once in the error table. For a conversion that stopped at that cell.
void MeldGridcelFout(const ui::StringGrid& grid, int column, int row, int kind, int limiet);
// The same from a copy of the grid's header row and of the row.
void MeldGridcelFout(const std::vector<std::string>& kop, const std::vector<std::string>& rij, int column, int row,
                     int kind, int limiet);

// A number within [min, max] in the field (empty reads as 0): true; otherwise false with message set. The message
// is left as it was on success.
bool CheckEditFloat(const ui::Edit& edit, std::string& message, double min, double max);
// The same for a whole number.
bool CheckEditInteger(const ui::Edit& edit, std::string& message, double min, double max);

} // namespace qv
