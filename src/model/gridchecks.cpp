// Column checks of the model grids and number checks of dialog fields. The column checks collect their findings
// in `invoerfouten`; the caller lists them before it checks the next column.
#include "model/gridchecks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/brandomvang.h"
#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/controls.h"
#include "platform/ui/stringgrid.h"

namespace qv {

namespace {

const char* const kGeenGetal = "  is geen correct getal";

const char* const kSoortEinde =
    "  is niet correct. Maak keuze uit:  industrie brandruimte brandruimte(2/3laags) vide patio dakopening";
// How a finding shows a cell that a scenario needs and that is empty.
const char* const kLegeCel = "lege cel";
// Columns of the grids that the scenario cells check reads.
constexpr int kolOpeningBreed = 4;
constexpr int kolOpeningHoog = 5;
constexpr int kolOpeningRuimte = 8;
constexpr int kolRuimteSoort = 7;
constexpr int kolRuimteSamenstelling = 10;
constexpr int kolScenarioBrand = 1;
constexpr int kolScenarioOpening = 2;

// Empties the findings table (its length is kept).
void BeginFindings() {
    nrinvoerfouten = 0;
}

// "<kind>#<row>#   <name>.<header>      <shown><ending>": the error-list prefix that leads back to the cell.
std::string FindingText(int kind, int row, const std::string& name, const std::string& header, const std::string& shown,
                        const std::string& ending) {
    return std::to_string(kind) + "#" + std::to_string(row) + "#   " + name + "." + header + "      " + shown + ending;
}

// The observation positions a scenario may name, in the order a position's finding lists them.
constexpr const char* kPosities[] = {"Linksboven",   "Linksonder",  "Linksmidden", "Middenmidden",
                                     "Middenonder",  "Middenboven", "Rechtsboven", "Rechtsonder",
                                     "Rechtsmidden", "Tegenover",   "Hellend"};

// A scenario row without a name of its own: column 0 empty or holding only a search marker ("*" or "@").
bool ScenarioZonderNaam(const std::string& kolom0) {
    const std::string naam = Trim(kolom0);
    return naam.empty() || naam == "*" || naam == "@";
}

// The name a finding gives its row: a scenario row is named by its scenario, the other grids' rows by their name.
// A scenario row without a name of its own is named by its number.
std::string FindingNaam(int kind, int row, const std::string& kolom0, const std::string& kolom1) {
    if (kind != 0) return kolom1;
    if (ScenarioZonderNaam(kolom0)) return "rij " + std::to_string(row);
    return kolom0;
}

// The grid row goes into the index field of its kind.
void ZetFindingIndex(Tfout& f, int kind, int row) {
    switch (kind) {
    case 0:
        f.scenario = row;
        break;
    case 1:
        f.opening = row;
        break;
    case 2:
        f.gevel = row;
        break;
    case 3:
        f.brandruimte = row;
        break;
    default:
        break;
    }
}

// Adds a finding for the grid row: "<kind>#<row>#   <name>.<header>      <shown><ending>".
void AddFinding(const ui::StringGrid& grid, int column, int row, int kind, const std::string& shown,
                const std::string& ending) {
    ++nrinvoerfouten;
    if (nrinvoerfouten >= static_cast<int>(invoerfouten.size())) {
        invoerfouten.resize(nrinvoerfouten + 100);
    }
    Tfout& f = invoerfouten[nrinvoerfouten];
    f = Tfout{};
    f.tekst = FindingText(kind, row, FindingNaam(kind, row, grid.cell(0, row), grid.cell(1, row)), grid.cell(column, 0),
                          shown, ending);
    ZetFindingIndex(f, kind, row);
}

// The cell without blanks, control characters and non-breaking spaces (U+00A0) at either end: a cell pasted from a
// spreadsheet or a document often carries the latter.
std::string TrimSoortcel(const std::string& cel) {
    static const std::string nbsp = "\xC2\xA0";
    std::string t = cel;
    for (;;) {
        std::string kaal = Trim(t);
        while (kaal.compare(0, nbsp.size(), nbsp) == 0)
            kaal.erase(0, nbsp.size());
        while (kaal.size() >= nbsp.size() && kaal.compare(kaal.size() - nbsp.size(), nbsp.size(), nbsp) == 0)
            kaal.erase(kaal.size() - nbsp.size());
        if (kaal == t) return kaal;
        t = kaal;
    }
}

// The composition cell's storeys ("A+B" or "A+B:alias") and its alias, read as the conversion reads them.
void SamenstellingVanCel(const std::string& cel, std::vector<std::string>& lagen, std::string& alias) {
    lagen.clear();
    alias = Trim(AliasVanSamenstelling(cel));
    if (cel.find('+') == std::string::npos) return;
    const std::string leden = GetCharSeparatedField(cel, 1, ':');
    const int n = CountSubstring("+", leden) + 1;
    for (int i = 1; i <= n; ++i) {
        const std::string lid = Trim(GetCharSeparatedField(leden, i, '+'));
        if (!lid.empty()) lagen.push_back(lid);
    }
}

// The limit as shown in the messages: general format in the user's notation.
std::string Grens(double x) {
    return os::FloatToStr(x);
}

// Common tail of the two field checks once the value is read.
bool CheckRange(double value, std::string& message, double min, double max) {
    if (value > max) {
        message = "Getalwaarde is te groot ( > " + Grens(max) + " )";
        return false;
    }
    if (value < min) {
        message = "Getalwaarde is te klein ( < " + Grens(min) + " )";
        return false;
    }
    return true;
}

} // namespace

int CheckGridColumnNumeric(const ui::StringGrid& grid, int column, int kind, bool allowHash) {
    BeginFindings();
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(1, r).empty()) {
            continue;
        }
        const std::string& cel = grid.cell(column, r);
        std::string tekst = cel;
        if (allowHash && tekst.find('#') != std::string::npos) {
            // Only the marker in front is dropped; the rest is read whole, however long, so that no cell passes
            // whose tail is no number.
            tekst.erase(0, 1);
        }
        double waarde = 0.0;
        // A number beyond the bound is no number the model can use: reported alike.
        if (!TryParseGridgetal(tekst, waarde)) {
            AddFinding(grid, column, r, kind, cel, kGeenGetal);
        }
    }
    return nrinvoerfouten;
}

int CheckGridColumnKind(const ui::StringGrid& grid, int column, int kind) {
    // The grids are checked whether or not the model holds compartments already: before every run it does. A row
    // without a name is no compartment (the conversion passes it), so what its other cells hold is left alone.
    BeginFindings();
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& cel = grid.cell(column, r);
        if (cel.empty() || grid.cell(1, r).empty()) {
            continue;
        }
        if (!IsBekendeSoort(SoortVanCel(cel))) {
            AddFinding(grid, column, r, kind, " " + TrimSoortcel(cel) + " ", kSoortEinde);
        }
    }
    return nrinvoerfouten;
}

std::vector<TScenariogebruik> ScenariogebruikVanRijen(const ui::StringGrid& scenarios, int van, int tot) {
    std::vector<TScenariogebruik> gebruik;
    for (int r = std::max(1, van); r <= tot && r < scenarios.rowCount(); ++r) {
        const std::string brand = Trim(scenarios.cell(kolScenarioBrand, r));
        if (!brand.empty()) gebruik.push_back({brand, Trim(scenarios.cell(kolScenarioOpening, r))});
    }
    return gebruik;
}

int CheckScenarioCellen(const ui::StringGrid& openingen, const ui::StringGrid& ruimten,
                        const std::vector<TScenariogebruik>& scenarios) {
    BeginFindings();
    // The compartment rows with a name, as the conversion reads them; rijNr holds each one's grid row.
    std::vector<TRuimteNamen> rijen;
    std::vector<int> rijNr;
    for (int r = 1; r < ruimten.rowCount(); ++r) {
        const std::string naam = Trim(ruimten.cell(1, r));
        if (naam.empty()) continue;
        TRuimteNamen rij;
        rij.naam = naam;
        SamenstellingVanCel(ruimten.cell(kolRuimteSamenstelling, r), rij.lagen, rij.alias);
        if (SoortVanCel(ruimten.cell(kolRuimteSoort, r)) != soortMeerlaags) rij.lagen.clear();
        rijen.push_back(std::move(rij));
        rijNr.push_back(r);
    }
    // What each fire burns, once for every fire however many scenarios name it; each scenario with its fire.
    std::vector<std::string> branden;
    std::vector<TBrandomvang> omvang;
    std::vector<std::pair<std::size_t, std::string>> gebruik;
    for (const TScenariogebruik& s : scenarios) {
        const std::string brand = Trim(s.brand);
        if (brand.empty()) continue;
        std::size_t f = 0;
        while (f < branden.size() && !SameNameAz(branden[f], brand))
            ++f;
        if (f == branden.size()) {
            branden.push_back(brand);
            omvang.push_back(BrandomvangVan(rijen, brand));
        }
        gebruik.emplace_back(f, Trim(s.opening));
    }
    if (gebruik.empty()) return 0;
    for (int r = 1; r < openingen.rowCount(); ++r) {
        if (openingen.cell(1, r).empty()) continue;
        const std::string naam = Trim(openingen.cell(1, r));
        const std::string ruimte = Trim(openingen.cell(kolOpeningRuimte, r));
        const bool gebruikt = std::any_of(gebruik.begin(), gebruik.end(), [&](const auto& g) {
            return ScenarioGebruiktOpening(omvang[g.first], g.second, naam, ruimte);
        });
        if (!gebruikt) continue;
        for (int k : {kolOpeningBreed, kolOpeningHoog})
            if (Trim(openingen.cell(k, r)).empty()) AddFinding(openingen, k, r, 1, kLegeCel, kGeenGetal);
    }
    std::vector<bool> sub(rijen.size(), false);
    for (const TBrandomvang& o : omvang)
        for (int i : o.subruimten)
            sub[static_cast<std::size_t>(i)] = true;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const int r = rijNr[i];
        // A cell of blanks only is the kind check's finding.
        if (sub[i] && ruimten.cell(kolRuimteSoort, r).empty())
            AddFinding(ruimten, kolRuimteSoort, r, 3, kLegeCel, kSoortEinde);
    }
    return nrinvoerfouten;
}

namespace {

thread_local const std::vector<TScenariogebruik>* runscenarios = nullptr;

} // namespace

RunScenariosScope::RunScenariosScope(std::vector<TScenariogebruik> scenarios)
    : scenarios_(std::move(scenarios)), vorige_(runscenarios) {
    runscenarios = &scenarios_;
}

RunScenariosScope::~RunScenariosScope() {
    runscenarios = vorige_;
}

const std::vector<TScenariogebruik>* RunScenarios() {
    return runscenarios;
}

std::string PositieFoutTekst(const std::string& positie, const std::string& kolom0, int rij) {
    const std::string wie = ScenarioZonderNaam(kolom0) ? "rij " + std::to_string(rij) : "scenario " + Trim(kolom0);
    std::string keuze = ". Maak een keuze uit ";
    for (const char* p : kPosities)
        keuze += std::string(" ") + p;
    if (Trim(positie).empty()) return "Positie van " + wie + " ontbreekt" + keuze;
    return "Positie  " + positie + "  van " + wie + " bestaat niet" + keuze;
}

std::string PositieNaam(const std::string& positie) {
    for (const char* p : kPosities)
        if (SameNameAz(positie, p)) return p;
    return positie;
}

bool IsPositie(const std::string& positie) {
    return std::any_of(std::begin(kPosities), std::end(kPosities), [&positie](const char* p) { return positie == p; });
}

std::string SoortVanCel(const std::string& cel) {
    std::string s = TrimSoortcel(cel);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsBekendeSoort(const std::string& soort) {
    const std::vector<std::string>& soorten = BekendeSoorten();
    return std::find(soorten.begin(), soorten.end(), soort) != soorten.end();
}

const std::vector<std::string>& BekendeSoorten() {
    static const std::vector<std::string> soorten = {
        "brandruimte", "brandruimte(2/3laags)", "vide", "patio", "dakopening", "industrie"};
    return soorten;
}

std::string SoortFoutTekst(int rij, const std::string& naam, const std::string& soort) {
    return FindingText(3, rij, naam, "Soort", soort.empty() ? std::string(kLegeCel) : " " + soort + " ", kSoortEinde);
}

int CheckGridColumnYesNo(const ui::StringGrid& grid, int column, int kind) {
    BeginFindings();
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (Trim(grid.cell(1, r)).empty()) {
            continue;
        }
        const std::string& cel = grid.cell(column, r);
        if (!IsYesText(cel) && !IsNoText(cel)) {
            AddFinding(grid, column, r, kind, cel, "  is niet ja of nee");
        }
    }
    return nrinvoerfouten;
}

int CheckGridColumnChoice(const ui::StringGrid& grid, int column, int kind, const std::string& choices) {
    BeginFindings();
    const std::string keuzes = UpperCase(choices);
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (Trim(grid.cell(1, r)).empty()) {
            continue;
        }
        const std::string hoofd = UpperCase(grid.cell(column, r));
        const std::string t = Trim(hoofd);
        if (t.empty() || keuzes.find(t) == std::string::npos) {
            AddFinding(grid, column, r, kind, hoofd, " is niet correct. Kies uit: " + choices);
        }
    }
    return nrinvoerfouten;
}

void MeldGridcelFout(const std::vector<std::string>& kop, const std::vector<std::string>& rij, int column, int row,
                     int kind, int limiet) {
    const auto cel = [](const std::vector<std::string>& v, int c) {
        return c >= 0 && static_cast<size_t>(c) < v.size() ? v[static_cast<size_t>(c)] : std::string();
    };
    Tfout f;
    ZetFindingIndex(f, kind, row);
    MeldTekstOnce(FindingText(kind, row, FindingNaam(kind, row, cel(rij, 0), cel(rij, 1)), cel(kop, column),
                              cel(rij, column), kGeenGetal),
                  limiet, f.scenario, f.opening, f.gevel, f.brandruimte);
}

void MeldGridcelFout(const ui::StringGrid& grid, int column, int row, int kind, int limiet) {
    MeldGridcelFout(grid.rowCells(0), grid.rowCells(row), column, row, kind, limiet);
}

bool CheckEditFloat(const ui::Edit& edit, std::string& message, double min, double max) {
    double waarde = 0.0;
    if (!edit.text().empty() && !TryParseFloat(edit.text(), waarde)) {
        message = "Invoer is geen getal ";
        return false;
    }
    return CheckRange(waarde, message, min, max);
}

bool CheckEditInteger(const ui::Edit& edit, std::string& message, double min, double max) {
    int waarde = 0;
    if (!edit.text().empty() && !os::StrToInt(edit.text(), waarde)) {
        message = "Invoer is geen geheel getal ";
        return false;
    }
    return CheckRange(waarde, message, min, max);
}

} // namespace qv
