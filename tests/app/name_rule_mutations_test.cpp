// Names compare in one way everywhere: the letters a to z without case. A name typed in another case wherever it is
// referred to gives the row of the model as typed; two facades, openings or compartments whose names differ only in
// case, and an alias that is another compartment's name, are refused with one line in the error list. Each mutation
// is made on a sound model as a user types or pastes it, and calculated with F9 as the user presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/demo_file_forms.h"
#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

// Columns of the scenario grid: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
constexpr int kNaamregelKolommen[] = {9, 10, 11, 12, 13, 14, 15};

struct NaamregelUitkomst {
    std::vector<std::string> rij;   // the row's result cells
    std::vector<std::string> lijst; // the error list window's lines
};

// F9 on one row as the user presses it, waited for.
NaamregelUitkomst F9Naamregel(int rij) {
    Form1->StringGrid0.setSelection({1, rij, 1, rij});
    Form1->rekenpunt1Click();
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
    NaamregelUitkomst u;
    for (int k : kNaamregelKolommen)
        u.rij.push_back(Form1->StringGrid0.cell(k, rij));
    u.lijst = ErrorLines();
    return u;
}

ui::StringGrid& GevelRooster() {
    return inputform->StringGrid2;
}
ui::StringGrid& RuimteRooster() {
    return inputform->StringGrid3;
}
ui::StringGrid& OpeningRooster() {
    return inputform->StringGrid1;
}
ui::StringGrid& ScenarioRooster() {
    return Form1->StringGrid0;
}

// Which small model a mutation is made on.
enum class NaamregelModel {
    Straat,   // Brand (ring "S E1 N W", window O1 in S) and Buur across the street (O2 in B_N); S01: Brand on O2
    Lagen,    // the fire AB over the storeys A and B (AB = A + B, the void AB#V) and Buur with O2; S01: AB on O2
    Patio,    // KANT (20 x 16 m) with the patio KANT#P1 (4 x 4 m) and Buur; S01: KANT on O2
    Tegenover // Straat with S01 "Tegenover", 3 m in front of O1 and turned 80 degrees: the distance rule applies
};

void TypNaamregelStraat(bool tegenover) {
    const std::vector<Cells> gevels = {
        {"S", "0", "0", "10", "0", "3.5", "90", "0", "0.3"},
        {"E1", "10", "0", "10", "10", "3.5", "90", "0", "0.3"},
        {"N", "10", "10", "0", "10", "3.5", "90", "0", "0.3"},
        {"W", "0", "10", "0", "0", "3.5", "90", "0", "0.3"},
        {"B_S", "0", "-18", "10", "-18", "3", "90", "0", "0.3"},
        {"B_E", "10", "-18", "10", "-8", "3", "90", "0", "0.3"},
        {"B_N", "10", "-8", "0", "-8", "3", "90", "0", "0.3"},
        {"B_W", "0", "-8", "0", "-18", "3", "90", "0", "0.3"},
    };
    for (std::size_t i = 0; i < gevels.size(); ++i)
        SetRow(GevelRooster(), static_cast<int>(i) + 1, gevels[i]);
    SetRow(RuimteRooster(), 1, {"Brand", "10", "10", "3.5", "nee", "0", "brandruimte", "60", "0", "", "S E1 N W"});
    SetRow(RuimteRooster(), 2, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B_S B_E B_N B_W"});
    SetRow(OpeningRooster(), 1, {"O1", "3", "0.5", "3", "2", "nee", "S", "Brand", "", ""});
    SetRow(OpeningRooster(), 2, {"O2", "4", "0.5", "2", "1.5", "nee", "B_N", "Buur", "", ""});
    if (tegenover) {
        SetRow(ScenarioRooster(), 1, {"S01", "Brand", "O1", "Tegenover", "0", "0", "-3", "80", "NEN6068_2020"}, 0);
    } else {
        SetRow(ScenarioRooster(), 1, {"S01", "Brand", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
    }
}

void TypNaamregelPatio() {
    const std::vector<Cells> gevels = {
        {"K1", "0", "0", "20", "0", "3", "90", "0", "0"},     {"K2", "20", "0", "20", "16", "3", "90", "0", "0"},
        {"K3", "20", "16", "0", "16", "3", "90", "0", "0"},   {"K4", "0", "16", "0", "0", "3", "90", "0", "0"},
        {"P1", "8", "6", "8", "10", "3", "90", "0", "0"},     {"P2", "8", "10", "12", "10", "3", "90", "0", "0"},
        {"P3", "12", "10", "12", "6", "3", "90", "0", "0"},   {"P4", "12", "6", "8", "6", "3", "90", "0", "0"},
        {"B1", "0", "-18", "10", "-18", "3", "90", "0", "0"}, {"B2", "10", "-18", "10", "-8", "3", "90", "0", "0"},
        {"B3", "10", "-8", "0", "-8", "3", "90", "0", "0"},   {"B4", "0", "-8", "0", "-18", "3", "90", "0", "0"},
    };
    for (std::size_t i = 0; i < gevels.size(); ++i)
        SetRow(GevelRooster(), static_cast<int>(i) + 1, gevels[i]);
    SetRow(RuimteRooster(), 1, {"KANT", "20", "16", "3", "nee", "0", "brandruimte", "60", "0", "", "K1 K2 K3 K4"});
    SetRow(RuimteRooster(), 2, {"KANT#P1", "4", "4", "3", "nee", "0", "patio", "60", "0", "", "P4 P3 P2 P1"});
    SetRow(RuimteRooster(), 3, {"Buur", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "B1 B2 B3 B4"});
    SetRow(OpeningRooster(), 1, {"OK", "3", "0.5", "3", "2", "nee", "K1", "KANT", "", ""});
    SetRow(OpeningRooster(), 2, {"O2", "4", "0.5", "2", "1.5", "nee", "B3", "Buur", "", ""});
    SetRow(ScenarioRooster(), 1, {"S01", "KANT", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
}

void TypNaamregel(NaamregelModel m) {
    switch (m) {
    case NaamregelModel::Straat:
        TypNaamregelStraat(false);
        break;
    case NaamregelModel::Tegenover:
        TypNaamregelStraat(true);
        break;
    case NaamregelModel::Lagen:
        TypeTwoStoreyModel(kStoreyRingGesloten);
        break;
    case NaamregelModel::Patio:
        TypNaamregelPatio();
        break;
    }
}

// Sets one cell of a grid (the scenario grid counts its columns from 0, the others from 1, as the grids do).
std::function<void()> ZetNaamregel(ui::StringGrid& (*grid)(), int kolom, int rij, std::string tekst) {
    return [=] { grid().setCell(kolom, rij, tekst); };
}

// How a refused mutation ends: the checks before the run refuse it and the row stays empty, or the run's check of
// the fire refuses the row, which gets no result ("99.0" and the input-error verdict).
enum class NaamregelWeigering { Geen, VoorDeRun, InDeRun };

// A mutation and what it must give: the row of the model as typed, or a refusal with its lines in the error list.
struct NaamregelMutatie {
    const char* wat;
    NaamregelModel model;
    std::function<void()> zet;
    NaamregelWeigering weigering = NaamregelWeigering::Geen;
    std::vector<std::string> lijst = {}; // the error list's lines of a refusal
};

class NameRule : public RunTest {};

TEST_F(NameRule, ANameInAnotherCaseIsTheSameNameAndTwinsAndAliasesOfOtherNamesAreRefused) {
    using enum NaamregelModel;
    using enum NaamregelWeigering;
    const std::string dubbel = " komt meer dan één keer voor. Pas model aan";
    const std::string alias = " is gelijk aan de naam van brandruimte  ";
    const auto zet = ZetNaamregel;
    const std::vector<NaamregelMutatie> mutaties = {
        // A name in another case, wherever it is referred to: the row as typed.
        {"fire lower case", Straat, zet(ScenarioRooster, 1, 1, "brand")},
        {"fire upper case", Straat, zet(ScenarioRooster, 1, 1, "BRAND")},
        {"observed opening", Straat, zet(ScenarioRooster, 2, 1, "o2")},
        {"observation position", Straat, zet(ScenarioRooster, 3, 1, "middenMIDDEN")},
        {"observation position tegenover", Tegenover, zet(ScenarioRooster, 3, 1, "tegenover")},
        {"compartment's own name", Straat, zet(RuimteRooster, 1, 1, "brand")},
        {"compartment of the window", Straat, zet(OpeningRooster, 8, 1, "BRAND")},
        {"facade of the window", Straat, zet(OpeningRooster, 7, 1, "s")},
        {"facade of the observed opening", Straat, zet(OpeningRooster, 7, 2, "b_n")},
        {"compartment of the observed opening", Straat, zet(OpeningRooster, 8, 2, "buur")},
        {"ring of the fire", Straat, zet(RuimteRooster, 11, 1, "s e1 N w")},
        {"ring of the neighbour", Straat, zet(RuimteRooster, 11, 2, "b_s B_E b_n B_W")},
        {"facade's own name", Straat, zet(GevelRooster, 1, 1, "s")},
        {"observed facade's own name", Straat, zet(GevelRooster, 1, 7, "b_n")},
        {"fire over storeys", Lagen, zet(ScenarioRooster, 1, 1, "ab")},
        {"storeys of the composition", Lagen, zet(RuimteRooster, 10, 3, "a+B")},
        {"void's main compartment", Lagen, zet(RuimteRooster, 1, 5, "ab#V")},
        {"patio's main compartment", Patio, zet(RuimteRooster, 1, 2, "kant#P1")},
        {"fire with a patio", Patio, zet(ScenarioRooster, 1, 1, "Kant")},
        {"observed opening, tegenover", Tegenover, zet(ScenarioRooster, 2, 1, "o1")},
        {"facade of the observed opening, tegenover", Tegenover, zet(OpeningRooster, 7, 1, "s")},
        // Blanks before or after a name are no part of it: the name does not exist.
        {"fire with a trailing blank",
         Straat,
         zet(ScenarioRooster, 1, 1, "Brand "),
         VoorDeRun,
         {"Brandruimte  Brand   bestaat niet .."}},
        {"observed opening with a leading blank",
         Straat,
         zet(ScenarioRooster, 2, 1, " O2"),
         VoorDeRun,
         {"Opening  O2  bestaat niet .."}},
        {"window's compartment with a trailing blank",
         Straat,
         zet(OpeningRooster, 8, 1, "Brand "),
         VoorDeRun,
         {"Brandruimte Brand van opening O1  bestaat niet .."}},
        {"ring word with a non-breaking space",
         Straat,
         zet(RuimteRooster, 11, 1, "S E1 N\xC2\xA0 W"),
         VoorDeRun,
         {"Gevel N\xC2\xA0 in de aan brandruimte Brand gekoppelde gevel bestaat niet .."}},
        // Twins: names equal but for case, whatever the composition holds.
        {"twin facades",
         Straat,
         [] {
             SetRow(GevelRooster(), 9, {"b_n", "0", "-30", "10", "-30", "3", "90", "0", "0.3"});
         },
         VoorDeRun,
         {"Gevelnaam b_n" + dubbel + " (F6)"}},
        {"twin openings",
         Straat,
         [] {
             SetRow(OpeningRooster(), 3, {"o1", "3", "0.5", "2", "1.5", "nee", "N", "Brand", "", ""});
         },
         VoorDeRun,
         {"Openingnaam o1" + dubbel}},
        {"compartments named alike",
         Straat,
         [] {
             SetRow(RuimteRooster(), 3, {"Brand", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
         },
         VoorDeRun,
         {"Brandruimtenaam Brand" + dubbel + " (F6) "}},
        {"compartments named alike but for case",
         Straat,
         [] {
             SetRow(RuimteRooster(), 3, {"bRAND", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
         },
         VoorDeRun,
         {"Brandruimtenaam bRAND" + dubbel + " (F6) "}},
        // An alias that is another compartment's name.
        {"neighbour's alias the fire's name",
         Straat,
         zet(RuimteRooster, 10, 2, "Brand"),
         InDeRun,
         {"Aliasnaam Brand van brandruimte Buur " + alias + "Brand pas het model aan"}},
        {"neighbour's alias the fire's name in another case",
         Straat,
         zet(RuimteRooster, 10, 2, "bRAND"),
         InDeRun,
         {"Aliasnaam bRAND van brandruimte Buur " + alias + "Brand pas het model aan"}},
        {"neighbour's alias the name of the fire over storeys",
         Lagen,
         zet(RuimteRooster, 10, 4, "AB"),
         InDeRun,
         {"Aliasnaam AB van brandruimte Buur " + alias + "AB pas het model aan"}},
        {"storey's alias the name of the fire over storeys",
         Lagen,
         zet(RuimteRooster, 10, 1, "ab"),
         InDeRun,
         {"Aliasnaam ab van brandruimte A " + alias + "AB pas het model aan"}},
    };
    const std::vector<std::string> leeg(std::size(kNaamregelKolommen));
    std::vector<std::string> geenResultaat = leeg;
    geenResultaat[0] = "99.0";
    geenResultaat[1] = "Fouten in invoer; zie 3Dschermp";
    for (const NaamregelMutatie& m : mutaties) {
        SCOPED_TRACE(m.wat);
        TearDown();
        SetUp();
        TypNaamregel(m.model);
        const NaamregelUitkomst zoals = F9Naamregel(1);
        ASSERT_TRUE(zoals.lijst.empty()) << ::testing::PrintToString(zoals.lijst);
        ASSERT_FALSE(zoals.rij[0].empty());
        ASSERT_FALSE(zoals.rij[6].empty()) << "the model as typed has a floor";
        if (m.model == Tegenover)
            ASSERT_NE(zoals.rij[1].find("Afstand \"tegenover\""), std::string::npos) << zoals.rij[1];
        else
            ASSERT_EQ(zoals.rij[1], "Ok");

        m.zet();
        const NaamregelUitkomst u = F9Naamregel(1);
        switch (m.weigering) {
        case Geen:
            EXPECT_EQ(u.rij, zoals.rij);
            break;
        case VoorDeRun:
            EXPECT_EQ(u.rij, leeg);
            break;
        case InDeRun:
            EXPECT_EQ(u.rij, geenResultaat);
            break;
        }
        EXPECT_EQ(u.lijst, m.lijst);
    }
}

// The patio's main compartment typed in another case is that compartment: the patio's floor is taken off its area.
TEST_F(NameRule, APatioUnderItsMainCompartmentInAnotherCaseIsTakenOffTheArea) {
    for (const char* patio : {"KANT#P1", "kant#P1", "Kant#p1"}) {
        SCOPED_TRACE(patio);
        TearDown();
        SetUp();
        TypNaamregel(NaamregelModel::Patio);
        RuimteRooster().setCell(1, 2, patio);
        const NaamregelUitkomst u = F9Naamregel(1);
        EXPECT_EQ(u.rij[1], "Ok") << ::testing::PrintToString(u.lijst);
        EXPECT_EQ(u.rij[6], "304.0") << "320 m2 less the patio's 16";
    }
}

// The demo model's row 12 looks "Tegenover" from R_VW1 at the fire V1_West, nearer than the rule allows: typed in
// another case, its names give the same row with the same verdict.
class NameRuleDemo : public DemoFileForms {};

TEST_F(NameRuleDemo, TheFireAndTheObservedOpeningInAnotherCaseGiveTheRowAsTyped) {
    const NaamregelUitkomst zoals = F9Naamregel(12);
    ASSERT_NE(zoals.rij[1].find("Afstand \"tegenover\""), std::string::npos) << zoals.rij[1];
    for (const auto& [kolom, tekst] : std::vector<std::pair<int, std::string>>{{1, "v1_west"}, {2, "r_vw1"}}) {
        SCOPED_TRACE(tekst);
        const std::string was = Form1->StringGrid0.cell(kolom, 12);
        Form1->StringGrid0.setCell(kolom, 12, tekst);
        const NaamregelUitkomst u = F9Naamregel(12);
        EXPECT_EQ(u.rij, zoals.rij);
        Form1->StringGrid0.setCell(kolom, 12, was);
    }
}

} // namespace
} // namespace qvtest
