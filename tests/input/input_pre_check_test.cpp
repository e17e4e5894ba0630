// The input pre-check of the three input grids: one case per check on a small valid model, the whole-name links,
// the indices of the findings, the full list, and "Controle invoer" listing each finding once and skipping the
// dimension checks after an input error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/checkreport.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;
using qvtest::Cells;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::IsEmpty;
using ::testing::Not;

class InputPreCheck : public qvtest::GridsTest {
public:
    // The cases of the table change the model through these.
    using GridsTest::Facade;
    using GridsTest::Opening;
    using GridsTest::Room;

protected:
    // Compartment K (row 1) with its facades K1..K4 (rows 1..4) and the opening OK on K1 (row 1).
    void Model() { SquareRoom(1, 1, 1, "K"); }
    // Builds the model tables from the grids (the look-ups by name read them) and empties the error lists.
    void Omzetten() {
        GridsToModel();
        Wissen();
    }
    void Wissen() {
        foutform->ListBox1.clear();
        nrfouten = 0;
        ernstfout = ernstbuitennorm = ernstwaarschuwing = false;
    }
    void Run() { inputform->precheck.click(); }
};

struct Geval {
    const char* naam;
    std::function<void(InputPreCheck&)> zet; // changes the valid model
    std::string regel;                       // the expected line (or its end, when eind)
    bool eind;
    bool fout;       // ernstfout
    bool buitennorm; // ernstbuitennorm
};

// One case per step of the pre-check, in its order.
const Geval kGevallen[] = {
    {"OpeningNumber",
     [](InputPreCheck& t) {
         t.Opening(1, {"OK", "x"});
     },
     "1#1#   OK.Re      x  is geen correct getal", false, true, false},
    {"RoofOpeningBefore2008",
     [](InputPreCheck& t) {
         rekenopties.jaartal = 2001;
         t.Opening(2, {"D1", "1", "1", "1", "1", "dakopening", "", "K", "", ""});
     },
     " is niet correct. Kies uit:  ja nee ", true, true, false},
    {"FacadeNumber",
     [](InputPreCheck& t) {
         t.Facade(2, {"K2", "a"});
     },
     "2#2#   K2.LO_X      a  is geen correct getal", false, true, false},
    {"CompartmentLevel",
     [](InputPreCheck& t) {
         t.Room(1, {"K", "10", "10", "3", "nee", "z"});
     },
     "3#1#   K.Nivo      z  is geen correct getal", false, true, false},
    {"CompartmentYesNo",
     [](InputPreCheck& t) {
         t.Room(1, {"K", "10", "10", "3", "misschien"});
     },
     "  is niet ja of nee", true, true, false},
    {"CompartmentKind",
     [](InputPreCheck& t) {
         t.Room(1, {"K", "10", "10", "3", "nee", "0", "kelder"});
     },
     "  is niet correct. Maak keuze uit:  industrie brandruimte brandruimte(2/3laags) vide patio dakopening", true,
     true, false},
    {"CompartmentCeiling",
     [](InputPreCheck& t) {
         t.Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "q"});
     },
     "3#1#   K.d.plafond      q  is geen correct getal", false, true, false},
    {"FacadeFirstLetter",
     [](InputPreCheck& t) {
         t.Facade(5, {"1a", "0", "0", "1", "0", "3", "90", "0", ""});
     },
     "Gevel 1a    naam moet met een letter beginnen....", false, true, false},
    {"OpeningBlankBeforeBracket",
     [](InputPreCheck& t) {
         t.Opening(1, {"O 1(", "2", "0.5", "2", "1.5", "nee", "K1", "K"});
     },
     "Openingnaam O 1( mag geen spatie of  &%$@!()<>,. bevatten", false, true, false},
    {"OpeningTwice",
     [](InputPreCheck& t) {
         t.Opening(2, {"OK", "5", "0.5", "2", "1.5", "nee", "K1", "K"});
     },
     "Openingnaam OK komt meer dan één keer voor. Pas model aan", false, true, false},
    {"OpeningFacadeMissing",
     [](InputPreCheck& t) {
         t.Opening(1, {"OK", "2", "0.5", "2", "1.5", "nee", "K9", "K"});
     },
     "Gevel  K9van gevelopening OK bestaat niet ..", false, false, true},
    {"RingFacadeMissing",
     [](InputPreCheck& t) {
         t.Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4 K9"});
     },
     "Brandruimte K blokgevel  K9  bestaat niet ..", false, false, true},
    {"OpeningCompartmentMissing",
     [](InputPreCheck& t) {
         t.Opening(1, {"OK", "2", "0.5", "2", "1.5", "nee", "K1", "L"});
     },
     "Brandruimte Lvan opening OK  bestaat niet ..", false, true, false},
    {"OpeningCompartmentEmpty",
     [](InputPreCheck& t) {
         t.Opening(1, {"OK", "2", "0.5", "2", "1.5", "nee", "K1", ""});
     },
     "Naam brandruimte bij opening OK ontbreekt ..", false, true, false},
    {"OpeningOnSubCompartment",
     [](InputPreCheck& t) {
         t.Opening(1, {"OK", "2", "0.5", "2", "1.5", "nee", "K1", "K#2"});
     },
     "Gevelopening mag niet worden gekoppeld aan een SUB-branduimte; koppel aan de hoofdbrandruimte ", false, true,
     false},
};

class InputPreCheckSteps : public InputPreCheck, public ::testing::WithParamInterface<Geval> {};

TEST_P(InputPreCheckSteps, ListsTheFindingAndSetsItsFlag) {
    const Geval& g = GetParam();
    Model();
    g.zet(*this);
    Run();
    const std::vector<std::string> regels = qvtest::ErrorLines();
    if (g.eind) {
        EXPECT_THAT(regels, Contains(EndsWith(g.regel)));
    } else {
        EXPECT_THAT(regels, Contains(Eq(g.regel)));
        EXPECT_TRUE(qvtest::HasErrorEntry(g.regel));
    }
    EXPECT_EQ(ernstfout, g.fout);
    EXPECT_EQ(ernstbuitennorm, g.buitennorm);
}

// "Controle invoer", which converts the grids before its dimension checks, lists each finding once, in the
// pre-check's words alone, and leaves the error window open or closed as it found it.
TEST_P(InputPreCheckSteps, TheInputCheckListsTheFindingOnceAndLeavesTheErrorWindowAlone) {
    const Geval& g = GetParam();
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Model();
        g.zet(*this);
        Run();
        const std::vector<std::string> voorcontrole = qvtest::ErrorLines();
        Wissen();
        foutform->setVisible(open);
        inputform->check1Click();
        EXPECT_EQ(qvtest::ErrorLines(), voorcontrole);
        EXPECT_EQ(foutform->visible(), open);
        EXPECT_EQ(ernstfout, g.fout);
        EXPECT_EQ(ernstbuitennorm, g.buitennorm);
        Wissen();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, InputPreCheckSteps, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

TEST_F(InputPreCheck, ValidModelAndAcceptedNamesGiveNoFinding) {
    Model();
    rekenopties.jaartal = 2020;
    // A roof opening without a facade (accepted from 2008 on), a name with "Ø", a compartment named with "," and
    // an opening whose compartment is written in other letter case.
    Opening(2, {"\xC3\x98"
                "001",
                "5", "0.5", "2", "1.5", "dakopening", "", "K", "", ""});
    Opening(3, {"P3", "5", "0.5", "2", "1.5", "nee", "K1", "k"});
    Room(2, {"A,B", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Run();
    EXPECT_THAT(qvtest::ErrorLines(), IsEmpty());
    EXPECT_FALSE(ernstfout);
    EXPECT_FALSE(ernstbuitennorm);
}

TEST_F(InputPreCheck, NamesAreReportedOnceAndRepeatedNamesFromTheirSecondOccurrence) {
    Model();
    Opening(2, {"o1", "5", "0.5", "1", "1", "nee", "K1", "K"});
    Opening(3, {"O1", "7", "0.5", "1", "1", "nee", "K1", "K"});
    Opening(4, {"o1", "8", "0.5", "1", "1", "nee", "K1", "K"});
    Opening(5, {"o1", "9", "0.5", "1", "1", "nee", "K1", "K"});
    Room(2, {"A.B", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    // Compartments repeat whatever their composition holds, and names that differ only in case are repeats.
    Room(3, {"BC1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Room(4, {"bc1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Room(5, {"BC2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", " X + Y ", ""});
    Room(6, {"BC2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", " X + Y ", ""});
    Run();
    const std::vector<std::string> regels = qvtest::ErrorLines();
    const std::string twee = "Openingnaam o1 komt meer dan één keer voor. Pas model aan";
    EXPECT_EQ(std::count(regels.begin(), regels.end(), twee), 1);                               // rows 4 and 5: once
    EXPECT_THAT(regels, Contains("Openingnaam O1 komt meer dan één keer voor. Pas model aan")); // row 3: o1 above
    EXPECT_THAT(regels, Contains("Brandruimtenaam A.B mag geen spatie of  &%$@!()<>,. bevatten"));
    EXPECT_THAT(regels, Contains("Brandruimtenaam bc1 komt meer dan één keer voor. Pas model aan (F6) "));
    EXPECT_THAT(regels, Not(Contains("Brandruimtenaam BC1 komt meer dan één keer voor. Pas model aan (F6) ")));
    EXPECT_THAT(regels, Contains("Brandruimtenaam BC2 komt meer dan één keer voor. Pas model aan (F6) "));
    // The error table keeps one entry per text, as the list keeps one line.
    int n = 0;
    for (int i = 1; i <= nrfouten; ++i)
        n += fouten[i].tekst == twee ? 1 : 0;
    EXPECT_EQ(n, 1);
}

TEST_F(InputPreCheck, ABadNameStillCountsForLaterRepeats) {
    Model();
    Facade(5, {"G 1", "0", "0", "1", "0", "3", "90", "0", ""});
    Facade(6, {"G 1", "0", "0", "1", "0", "3", "90", "0", ""});
    Run();
    EXPECT_THAT(qvtest::ErrorLines(), Contains("Gevelnaam G 1 komt meer dan één keer voor. Pas model aan (F6)"));
}

// Links name whole objects, with the case rule of the look-ups: a facade name that is only part of another is no
// facade; a facade or compartment name in other letter case is that facade or compartment.
TEST_F(InputPreCheck, LinksMatchWholeNamesWithTheCaseRuleOfTheLookUps) {
    Model();
    Facade(5, {"gevel1", "0", "0", "1", "0", "3", "90", "0", ""});
    Room(2, {"BC10", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "gevel1"});
    Opening(2, {"P1", "0.2", "0.5", "0.5", "1", "nee", "gev", "BC10"});
    Opening(3, {"P2", "0.2", "0.5", "0.5", "1", "nee", "k1", "K"});
    Opening(4, {"P3", "0.2", "0.5", "0.5", "1", "nee", "gevel1", "BC1"});
    Opening(5, {"P4", "0.2", "0.5", "0.5", "1", "nee", "gevel1", "bc10"});
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4 K"});
    Run();
    const std::vector<std::string> regels = qvtest::ErrorLines();
    EXPECT_THAT(regels, Contains("Gevel  gevvan gevelopening P1 bestaat niet .."));
    EXPECT_THAT(regels, Contains("Brandruimte BC1van opening P3  bestaat niet .."));
    EXPECT_THAT(regels, Contains("Brandruimte K blokgevel  K  bestaat niet .."));
    EXPECT_EQ(regels.size(), 3u);
}

TEST_F(InputPreCheck, AnOpeningOnACompartmentNeedsNoFacadeAndFindingsCarryTheirObject) {
    Model();
    Opening(2, {"P1", "0.2", "0.5", "0.5", "1", "nee", "K", "K"});
    Opening(3, {"P2", "0.2", "0.5", "0.5", "1", "nee", "K1", ""});
    Room(2, {"9L", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Omzetten();
    Run();
    const std::vector<std::string> regels = qvtest::ErrorLines();
    EXPECT_THAT(regels, Not(Contains("Gevel  Kvan gevelopening P1 bestaat niet ..")));
    ASSERT_GE(nrfouten, 2);
    // The opening's finding carries its index in the opening table, the compartment's its grid row.
    bool opening = false;
    bool brandruimte = false;
    for (int i = 1; i <= nrfouten; ++i) {
        if (fouten[i].tekst == "Naam brandruimte bij opening P2 ontbreekt ..") {
            ASSERT_GT(fouten[i].opening, 0);
            EXPECT_EQ(openingen[fouten[i].opening].name, "P2");
            opening = true;
        }
        if (fouten[i].tekst == "Brandruimte 9L     naam moet met een letter beginnen....") {
            EXPECT_EQ(fouten[i].brandruimte, 2);
            brandruimte = true;
        }
    }
    EXPECT_TRUE(opening);
    EXPECT_TRUE(brandruimte);
}

TEST_F(InputPreCheck, AFullErrorListTakesNoMoreLinesButTheFlagIsStillSet) {
    Model();
    Opening(1, {"OK", "2", "0.5", "2", "1.5", "nee", "K1", ""});
    for (int i = 0; i < modelchecklimiet; ++i)
        foutform->ListBox1.add("r");
    Run();
    EXPECT_EQ(foutform->ListBox1.count(), modelchecklimiet);
    EXPECT_EQ(nrfouten, 0);
    EXPECT_TRUE(ernstfout);
}

// The menu's "Controle invoer" shows the error list with what it found; the commands that run the check before their
// own work (the 3D view, a run, the tracing window, the row tools) show their own results.
TEST_F(InputPreCheck, TheMenuCommandShowsTheErrorListWithWhatItFound) {
    Model();
    Opening(1, {"OK", "x"});
    Omzetten();
    foutform->hide(); // the conversion showed it
    inputform->check1Click();
    EXPECT_FALSE(foutform->visible());
    ASSERT_TRUE(inputform->check1.userClick());
    EXPECT_TRUE(foutform->visible());
    EXPECT_THAT(foutform->ListBox2.items(), Contains(EndsWith("OK.Re      x  is geen correct getal")));
}

// "Controle invoer" clears the flags, and after an input error of the pre-check it skips the dimension checks.
TEST_F(InputPreCheck, InputCheckRunsTheDimensionChecksOnlyWithoutAnInputError) {
    const std::string maat = "Hoogte van gevel K1 is te klein ";
    for (bool invoerfout : {false, true}) {
        SCOPED_TRACE(invoerfout);
        SetUp();
        Model();
        if (invoerfout) Opening(2, {"1x", "5", "0.5", "1", "1", "nee", "K1", "K"});
        Facades().setCell(6, 1, "0.05");
        Omzetten();
        ernstwaarschuwing = true;
        inputform->check1.click();
        const std::vector<std::string> regels = qvtest::ErrorLines();
        EXPECT_EQ(std::count(regels.begin(), regels.end(), maat), invoerfout ? 0 : 1);
        EXPECT_TRUE(ernstfout);
        EXPECT_FALSE(ernstwaarschuwing);
        EXPECT_FALSE(inputform->Label4.visible());
        TearDown();
    }
}

// "Controle invoer" checks what the grids hold now, whichever command runs it: a fault mended in the grid since the
// last conversion is not listed, one left is. Converting leaves the model unmarked and pushes no undo step.
TEST_F(InputPreCheck, TheInputCheckLooksAtTheGridsAsTheyAreNow) {
    const auto dik = [](const std::string& g) {
        return "Wanddikte van gevel " + g + " mag niet groter zijn dan " + os::FormatFloat("0.0", 0.5);
    };
    struct Aanroep {
        const char* wat;
        std::function<void()> doe;
    };
    const Aanroep aanroepen[] = {
        {"menu", [] { inputform->check1.click(); }},
        {"check", [] { inputform->check1Click(); }},
        {"bitmap", [] { inputform->Invoerbitmap1Click(); }},
    };
    for (const Aanroep& a : aanroepen) {
        SCOPED_TRACE(a.wat);
        SetUp();
        Model();
        Facades().setCell(9, 1, "0.6");
        Facades().setCell(9, 2, "0.6");
        Omzetten(); // the records as a calculation left them
        Facades().setCell(9, 1, "0.49");
        bestandgewijzigd = false;
        const int undo = undopositie;
        a.doe();
        const std::vector<std::string> regels = qvtest::ErrorLines();
        EXPECT_THAT(regels, Not(Contains(dik("K1"))));
        EXPECT_THAT(regels, Contains(dik("K2")));
        EXPECT_TRUE(ernstwaarschuwing);
        EXPECT_FALSE(bestandgewijzigd);
        EXPECT_EQ(undopositie, undo);
        TearDown();
    }
}

} // namespace
