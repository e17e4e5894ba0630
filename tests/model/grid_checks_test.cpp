// Grid input checks: numbers (with and without the "#" marker), compartment kinds, yes/no words, choice words, the
// findings table and its messages, and the number checks of single dialog fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/declaratie.h"
#include "model/gridchecks.h"
#include "platform/os/numformat.h"
#include "platform/ui/controls.h"
#include "platform/ui/stringgrid.h"

namespace {

using qv::invoerfouten;
using qv::nrinvoerfouten;

class GridChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        qv::InitDeclaratie();
        grid.setColCount(4);
        grid.setRowCount(2);
        grid.setCell(1, 0, "Naam");
        grid.setCell(2, 0, "Re");
        grid.setCell(1, 1, "o1");
    }
    // One data row named "o1" whose column 2 holds the text.
    void Cell(const std::string& text) { grid.setCell(2, 1, text); }

    qv::ui::StringGrid grid;
};

TEST_F(GridChecks, NumericCellsUnderBothSeparators) {
    struct Case {
        char sep;
        const char* cell;
        bool ok;
    };
    const Case cases[] = {
        {'.', "2.5", true}, {',', "2.5", true}, {',', "2,5", true}, {'.', "2,5", false},  {'.', "", true},
        {'.', "  ", true},  {'.', "-3", true},  {'.', "3x", false}, {',', "1.5.", false},
    };
    for (const Case& c : cases) {
        qv::os::ScopedDecimalSeparator sep(c.sep);
        Cell(c.cell);
        EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 1, false), c.ok ? 0 : 1) << c.sep << " [" << c.cell << "]";
    }
}

TEST_F(GridChecks, NumericFindingHasMessageAndRowOfItsKind) {
    Cell("3x");
    ASSERT_EQ(qv::CheckGridColumnNumeric(grid, 2, 1, false), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "1#1#   o1.Re      3x  is geen correct getal");
    EXPECT_EQ(invoerfouten[1].opening, 1);
    EXPECT_EQ(invoerfouten[1].gevel + invoerfouten[1].brandruimte + invoerfouten[1].scenario, 0);

    // The same cell in the scenario grid goes to the scenario field, and names the row by its first column: the
    // scenario's name, or the row's number when it has none.
    ASSERT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, false), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "0#1#   rij 1.Re      3x  is geen correct getal");
    grid.setCell(0, 1, "S01");
    ASSERT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, false), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "0#1#   S01.Re      3x  is geen correct getal");
    EXPECT_EQ(invoerfouten[1].scenario, 1);
    EXPECT_EQ(invoerfouten[1].opening, 0);
}

TEST_F(GridChecks, HashMarkerOnlyWithAllowHash) {
    Cell("#2.5");
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, true), 0);
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 1, false), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "1#1#   o1.Re      #2.5  is geen correct getal");
    // Only the first character is dropped: a marker later in the text leaves no number.
    Cell("1#2");
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, true), 1);
    // The rest is read whole: a tail that is no number is found also beyond the 99th character.
    Cell("#2." + std::string(120, '0') + "x");
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, true), 1);
    Cell("#2." + std::string(120, '0'));
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 0, true), 0);
}

TEST_F(GridChecks, RowsWithoutNameAreSkippedAndEachCheckStartsAfresh) {
    Cell("x");
    ASSERT_EQ(qv::CheckGridColumnNumeric(grid, 2, 1, false), 1);
    grid.setCell(1, 1, "");
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 1, false), 0);
    EXPECT_EQ(nrinvoerfouten, 0);
    grid.setCell(1, 1, " ");
    EXPECT_EQ(qv::CheckGridColumnYesNo(grid, 2, 3), 0);
    EXPECT_EQ(qv::CheckGridColumnChoice(grid, 2, 1, " ja nee "), 0);
}

TEST_F(GridChecks, FindingsTableGrowsBeyondItsStartLength) {
    grid.setRowCount(351);
    for (int r = 1; r <= 350; ++r) {
        grid.setCell(1, r, "o" + std::to_string(r));
        grid.setCell(2, r, "?");
    }
    EXPECT_EQ(qv::CheckGridColumnNumeric(grid, 2, 2, false), 350);
    ASSERT_GT(static_cast<int>(invoerfouten.size()), 350);
    EXPECT_EQ(invoerfouten[350].tekst, "2#350#   o350.Re      ?  is geen correct getal");
    EXPECT_EQ(invoerfouten[350].gevel, 350);
}

// The kind check reads a cell as the conversion does (blanks and non-breaking spaces around it dropped, a to z in
// any case), also once the model holds compartments: it runs before every calculation.
TEST_F(GridChecks, KindCheckWordsAndMessage) {
    struct Case {
        const char* cell;
        bool ok;
    };
    const Case cases[] = {{"dakopening", true},
                          {" vide ", true},
                          {"brandruimte(2/3laags)", true},
                          {"", true},
                          {"Vide", true},
                          {"patio\xC2\xA0", true},
                          {"\xC2\xA0 industrie\t", true},
                          {"   ", false},
                          {"vide patio", false},
                          {"industrie,", false},
                          {"kantoor", false},
                          {"pa\xC2\xA0tio", false}};
    qv::nrbrandruimten = 1;
    for (const Case& c : cases) {
        Cell(c.cell);
        EXPECT_EQ(qv::CheckGridColumnKind(grid, 2, 3), c.ok ? 0 : 1) << "[" << c.cell << "]";
    }
    Cell(" Kantoor\xC2\xA0");
    ASSERT_EQ(qv::CheckGridColumnKind(grid, 2, 3), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "3#1#   o1.Re       Kantoor   is niet correct. Maak keuze uit:  industrie "
                                     "brandruimte brandruimte(2/3laags) vide patio dakopening");
    EXPECT_EQ(invoerfouten[1].brandruimte, 1);
    // A row without a name is no compartment: the conversion passes it, and so does the check, whatever is left in
    // its cells. A name of blanks is a name to the conversion.
    grid.setCell(1, 1, "");
    EXPECT_EQ(qv::CheckGridColumnKind(grid, 2, 3), 0);
    grid.setCell(1, 1, " ");
    EXPECT_EQ(qv::CheckGridColumnKind(grid, 2, 3), 1);
}

TEST_F(GridChecks, YesNoWordsAreNotTrimmed) {
    struct Case {
        const char* cell;
        bool ok;
    };
    const Case cases[] = {{"ja", true},    {"NEE", true},  {"True", true}, {"ok", true},
                          {"false", true}, {" ja", false}, {"", false},    {"j", false}};
    for (const Case& c : cases) {
        Cell(c.cell);
        EXPECT_EQ(qv::CheckGridColumnYesNo(grid, 2, 3), c.ok ? 0 : 1) << "[" << c.cell << "]";
    }
    Cell("x");
    ASSERT_EQ(qv::CheckGridColumnYesNo(grid, 2, 3), 1);
    EXPECT_EQ(invoerfouten[1].tekst, "3#1#   o1.Re      x  is niet ja of nee");
}

// The cells a scenario needs: the width and height of the openings it observes or burns (of its fire named by name
// or alias, and of the storeys of a fire over storeys) and the kind of the sub-compartments of what it burns; an
// opening or a sub-compartment no scenario uses may keep an empty cell. Names compared ignoring case. Only the
// scenarios given are looked at: a run of some rows needs only the cells of its own rows.
TEST_F(GridChecks, CellsAScenarioNeedsMayNotBeEmpty) {
    qv::ui::StringGrid o, b, s;
    auto rij = [](qv::ui::StringGrid& g, int r, const std::vector<std::string>& cellen, int eerste) {
        g.setColCount(std::max(g.colCount(), eerste + static_cast<int>(cellen.size())));
        g.setRowCount(std::max(g.rowCount(), r + 1));
        for (std::size_t i = 0; i < cellen.size(); ++i)
            g.setCell(eerste + static_cast<int>(i), r, cellen[i]);
    };
    rij(o, 0, {"naam", "Re", "Omh", "B", "H", "opg./type", "gevel", "brandruimte"}, 1);
    rij(b, 0, {"naam", "Breed", "Diep", "Hoog", "Gered.", "Nivo", "Soort", "wbdbo/qm", "d.plafond", "Samenstelling"},
        1);
    rij(o, 1, {"OA", "1", "0", "2", "", "nee", "G1", "A"}, 1);   // the fire's window
    rij(o, 2, {"OW", "1", "0", "", "1.5", "nee", "G2", "W"}, 1); // observed
    rij(o, 3, {"OZ", "1", "0", "", "", "nee", "G3", "Z"}, 1);    // no scenario uses it
    rij(o, 4, {"OL", "1", "0", "2", " ", "nee", "G4", "L1"}, 1); // a storey of the fire HAL
    rij(b, 1, {"A", "10", "10", "3", "nee", "0", "brandruimte"}, 1);
    rij(b, 2, {"a#P1", "4", "4", "3", "nee", "0", ""}, 1);
    rij(b, 3, {"Z#P1", "4", "4", "3", "nee", "0", ""}, 1);
    rij(b, 4, {"L12", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "L1 + L2:HAL"}, 1);
    rij(b, 5, {"A#P2", "4", "4", "3", "nee", "0", "  "}, 1);           // the kind check's finding
    rij(b, 6, {"A#K", "10", "10", "3", "nee", "0", "brandruimte"}, 1); // a sub-compartment of A
    rij(s, 1, {"S01", "a", "ow"}, 0);
    rij(s, 2, {"S02", "hal", "OA"}, 0);
    const std::string oa = "1#1#   OA.H      lege cel  is geen correct getal";
    const std::string ow = "1#2#   OW.B      lege cel  is geen correct getal";
    const std::string ol = "1#4#   OL.H      lege cel  is geen correct getal";
    const std::string ap = "3#2#   a#P1.Soort      lege cel  is niet correct. Maak keuze uit:  industrie "
                           "brandruimte brandruimte(2/3laags) vide patio dakopening";
    const auto Findings = [&](const std::vector<qv::TScenariogebruik>& scenarios) {
        std::vector<std::string> teksten;
        const int n = qv::CheckScenarioCellen(o, b, scenarios);
        for (int i = 1; i <= n; ++i)
            teksten.push_back(invoerfouten[i].tekst);
        return teksten;
    };
    const struct {
        int van, tot;
        std::vector<std::string> teksten;
    } runs[] = {{1, 2, {oa, ow, ol, ap}}, {1, 1, {oa, ow, ap}}, {2, 2, {oa, ol}}, {2, 9, {oa, ol}}, {3, 3, {}}};
    for (const auto& run : runs)
        EXPECT_EQ(Findings(qv::ScenariogebruikVanRijen(s, run.van, run.tot)), run.teksten) << run.van << "-" << run.tot;
    ASSERT_EQ(Findings(qv::ScenariogebruikVanRijen(s, 1, 2)).size(), 4u);
    EXPECT_EQ(invoerfouten[4].brandruimte, 2);
    // Scenarios given by their fire and opening (a candidate not in the grid) are read as the rows are.
    EXPECT_EQ(Findings({{"HAL", "oa"}}), (std::vector<std::string>{oa, ol}));
    // A fire in a sub-compartment burns its main compartment's windows and uses its other "#" rows.
    EXPECT_EQ(Findings({{"a#k", ""}}), (std::vector<std::string>{oa, ap}));
    // ":alias" with no storeys before it names the compartment's alias, as the conversion reads it.
    rij(b, 7, {"Z", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", ":ZZ"}, 1);
    EXPECT_EQ(Findings({{"zz", ""}}),
              (std::vector<std::string>{"1#3#   OZ.B      lege cel  is geen correct getal",
                                        "1#3#   OZ.H      lege cel  is geen correct getal",
                                        "3#3#   Z#P1.Soort      lege cel  is niet correct. Maak keuze uit:  industrie "
                                        "brandruimte brandruimte(2/3laags) vide patio dakopening"}));
    s.setCell(1, 1, "");
    s.setCell(1, 2, "");
    EXPECT_EQ(Findings(qv::ScenariogebruikVanRijen(s, 1, 2)), std::vector<std::string>{})
        << "no scenario burns anything";
}

// A position the program does not know, or none: the line names the scenario (a row without a name of its own by
// its number) and lists the positions to choose from.
TEST_F(GridChecks, PositionLineNamesTheScenarioAndListsThePositions) {
    const std::string keuze = ". Maak een keuze uit  Linksboven Linksonder Linksmidden Middenmidden Middenonder "
                              "Middenboven Rechtsboven Rechtsonder Rechtsmidden Tegenover Hellend";
    const struct {
        const char* positie;
        const char* kolom0;
        int rij;
        std::string regel;
    } cases[] = {
        {"", "S01", 1, "Positie van scenario S01 ontbreekt" + keuze},
        {"  ", " S01 ", 1, "Positie van scenario S01 ontbreekt" + keuze},
        {"", "*", 4, "Positie van rij 4 ontbreekt" + keuze},
        {"boven", "", 7, "Positie  boven  van rij 7 bestaat niet" + keuze},
        {"middenmidden", "S02", 2, "Positie  middenmidden  van scenario S02 bestaat niet" + keuze},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::PositieFoutTekst(c.positie, c.kolom0, c.rij), c.regel) << c.kolom0 << "/" << c.positie;
}

TEST_F(GridChecks, ChoiceIsASubstringTestOfTheTrimmedUpperCaseCell) {
    const std::string keuzes = " ja nee dakopening dakkapel ";
    struct Case {
        const char* cell;
        bool ok;
    };
    const Case cases[] = {{"ja", true},         {" ja", true}, {"J", true},   {"E", true},       {"JA NEE", true},
                          {"Dakopening", true}, {"", false},   {"  ", false}, {"dakraam", false}};
    for (const Case& c : cases) {
        Cell(c.cell);
        EXPECT_EQ(qv::CheckGridColumnChoice(grid, 2, 1, keuzes), c.ok ? 0 : 1) << "[" << c.cell << "]";
    }
    Cell(" dakraam");
    ASSERT_EQ(qv::CheckGridColumnChoice(grid, 2, 1, keuzes), 1);
    EXPECT_EQ(invoerfouten[1].tekst,
              "1#1#   o1.Re       DAKRAAM is niet correct. Kies uit:  ja nee dakopening dakkapel ");
}

TEST_F(GridChecks, EditFloatLimitsAndMessages) {
    qv::os::ScopedDecimalSeparator sep('.');
    qv::ui::Edit edit;
    struct Case {
        const char* text;
        double min, max;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"10", 0, 10, true, "vorige"},
        {"10.5", 0, 10, false, "Getalwaarde is te groot ( > 10 )"},
        {"0.2", 0.5, 10, false, "Getalwaarde is te klein ( < 0.5 )"},
        {"", 0, 10, true, "vorige"},
        {"", 1, 10, false, "Getalwaarde is te klein ( < 1 )"},
        {"abc", 0, 10, false, "Invoer is geen getal "},
        {"-2.5", -2.5, 0, true, "vorige"},
        {"7", 0, 2.25, false, "Getalwaarde is te groot ( > 2.25 )"},
    };
    for (const Case& c : cases) {
        edit.setText(c.text);
        std::string msg = "vorige";
        EXPECT_EQ(qv::CheckEditFloat(edit, msg, c.min, c.max), c.ok) << c.text;
        EXPECT_EQ(msg, c.message) << c.text;
    }
}

TEST_F(GridChecks, EditLimitsShownInTheUsersNotation) {
    qv::os::ScopedDecimalSeparator sep(',');
    qv::ui::Edit edit;
    edit.setText("0.2"); // "." is accepted under any separator
    std::string msg;
    EXPECT_FALSE(qv::CheckEditFloat(edit, msg, 0.5, 10));
    EXPECT_EQ(msg, "Getalwaarde is te klein ( < 0,5 )");
    edit.setText("0,7");
    EXPECT_TRUE(qv::CheckEditFloat(edit, msg, 0.5, 10));
}

TEST_F(GridChecks, EditIntegerField) {
    qv::ui::Edit edit;
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"12", true, "vorige"},
        {"2.5", false, "Invoer is geen geheel getal "},
        {"", true, "vorige"},
        {"101", false, "Getalwaarde is te groot ( > 100 )"},
        {"-1", false, "Getalwaarde is te klein ( < 0 )"},
    };
    for (const Case& c : cases) {
        edit.setText(c.text);
        std::string msg = "vorige";
        EXPECT_EQ(qv::CheckEditInteger(edit, msg, 0, 100), c.ok) << c.text;
        EXPECT_EQ(msg, c.message) << c.text;
    }
}

} // namespace
