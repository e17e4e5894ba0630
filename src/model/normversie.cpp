// Selection of the rules of a standard edition and of its model limits.
#include "model/normversie.h"

#include <array>
#include <optional>
#include <string_view>

#include "model/declaratie.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

// Turns the free text of an edition into global calculation options and model limits by looking
// for known words in it. The two tables are read differently: the first matching rule set wins,
// while every matching limit row is applied in turn, later ones over earlier ones. Selecting a
// version also sets the limits, from the same text. Two further helpers bring older spellings to
// the current form and test whether a text is one of a fixed list of editions.
bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

// One row of the rule sets: the word looked for and what it selects. An empty `versie` means the whole text.
struct RuleSet {
    std::string_view word;
    int jaartal;
    std::string_view versie;
    bool calc_neutraal;
    bool eff_diepte;
    bool hin_max3;
    bool Lawmodel;
};

// Order matters, as the first word found decides. The years come first, so a text with both "2020"
// and "EC2" gets the 2020 rules, and NEN6058_COMPACT must precede NEN6058, which it contains.
constexpr std::array<RuleSet, 14> ruleSets{{
    {"2001", 2001, "NEN6068_2001", false, false, false, false},
    {"2004", 2004, "NEN6068_2004", true, true, true, false},
    {"2008", 2008, "NEN6068_2008", true, true, true, false},
    {"2016", 2016, "NEN6068_2016", true, true, true, false},
    {"2020", 2020, "NEN6068_2020", true, true, true, false},
    {"INFOMIL_NC", 2016, "INFOMIL_NC", false, false, false, false},
    {"INFOMIL_C", 2016, "INFOMIL_C", false, false, false, false},
    {"NEN6058_COMPACT", 2020, "NEN6058_COMPACT", false, false, false, false},
    {"NEN6058", 2020, "NEN6058", false, false, false, false},
    {"HESKESTAD", 2020, "HESKESTAD", false, false, false, false},
    {"6079", 2020, "NEN6079", false, false, false, false},
    {"6060", 2020, "", false, false, false, false},
    {"LAW*", 0, "", true, true, true, true},
    {"EC2", 0, "", true, true, true, false},
}};

// One row of the limits; an empty optional leaves that limit as it was.
struct LimitSet {
    std::array<std::string_view, 2> words; // the row applies when the text contains either word
    double maxraamhoogte;
    double maxbrandruimtehoogte;
    double maxbreedte;
    double maxdiepte;
    std::optional<double> maxeffdiepte;
    std::optional<double> mingevelhelling;
    std::optional<double> maxgevelhelling;
};

// Rows add up in this order: for a text with "2016" and "EC2" the window height goes from 8 to 5,
// while the slope limits 30 and 90 stay, because the EC2 row leaves them open.
const std::array<LimitSet, 6> limitSets{{
    {{"2001", ""}, 3, 5, 120, 20, std::nullopt, 75, 90},
    {{"2004", "2008"}, 6, 8, 999, 9999, 40, 75, 90},
    {{"2016", ""}, 8, 8, 999, 9999, 40, 30, 90},
    {{"2020", ""}, 8, 8, 999, 9999, 40, 25, 90},
    {{"LAW*", ""}, 6, 8, 120, 9999, 40, 30, 90},
    {{"EC2", ""}, 5, 5, 70, 18, 40, std::nullopt, std::nullopt},
}};

bool RowApplies(const std::string& text, const LimitSet& row) {
    for (std::string_view w : row.words) {
        // An empty word is found in any text, so without this test the unused second word would
        // make its row apply to everything.
        if (!w.empty() && Contains(text, w)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SelectNormVersion(const std::string& versionText, bool semidicht) {
    // Stays empty when no word is found; the year and the switches then keep their previous
    // values.
    rekenopties.versie.clear();
    for (const RuleSet& r : ruleSets) {
        if (!Contains(versionText, r.word)) {
            continue;
        }
        rekenopties.jaartal = r.jaartal;
        rekenopties.versie = r.versie.empty() ? versionText : std::string(r.versie);
        rekenopties.calc_neutraal = r.calc_neutraal;
        rekenopties.eff_diepte = r.eff_diepte;
        rekenopties.hin_max3 = r.hin_max3;
        rekenopties.Lawmodel = r.Lawmodel;
        break;
    }
    rekenopties.semidicht = semidicht;
    // Takes the full text, not the chosen versie, which may have lost a word such as "EC2" that a
    // limit row looks for.
    SetNormConstants(versionText);
}

void SetNormConstants(const std::string& versionText) {
    // Set for any text; the other limits keep their values when no row applies.
    maxhoogte15 = 15;
    for (const LimitSet& row : limitSets) {
        if (!RowApplies(versionText, row)) {
            continue;
        }
        maxraamhoogte = row.maxraamhoogte;
        maxbrandruimtehoogte = row.maxbrandruimtehoogte;
        maxbreedte = row.maxbreedte;
        maxdiepte = row.maxdiepte;
        if (row.maxeffdiepte) {
            maxeffdiepte = *row.maxeffdiepte;
        }
        if (row.mingevelhelling) {
            mingevelhelling = *row.mingevelhelling;
        }
        if (row.maxgevelhelling) {
            maxgevelhelling = *row.maxgevelhelling;
        }
    }
}

std::string EditieInHuidigeVorm(std::string v) {
    for (const char* y : {"2001", "2004", "2008"}) {
        // "2004" becomes "6068_2004" here and "NEN6068_2004" below. A year already preceded by "_"
        // is left alone, so converting twice changes nothing more.
        if (Contains(v, y) && !Contains(v, std::string("_") + y)) v = ReplaceAllText(v, y, std::string("6068_") + y);
    }
    if (Contains(v, "6068") && !Contains(v, "NEN6068")) v = ReplaceAllText(v, "6068", "NEN6068");
    v = ReplaceAllText(v, "industry", "industrie");
    return ReplaceAllText(v, "INDUSTRY", "INDUSTRIE");
}

bool IsEditie(const std::string& versie) {
    static constexpr std::string_view edities[] = {"NEN6068_2020",   "NEN6068_2016", "NEN6060_INDUSTRIE",
                                                   "NEN6060_OVERIG", "NEN6058",      "NEN6058_COMPACT"};
    // The remainder must equal an edition exactly: "NEN6068_2020SEMI" passes, "NEN6068_2004" does
    // not.
    const std::string zonderSemi = ReplaceAllText(versie, "SEMI", "");
    for (std::string_view e : edities)
        if (zonderSemi == e) return true;
    return false;
}

} // namespace qv
