// A run judges the model as it stands: the first run after a file is read gives the rows and lines of the second run
// and of a run after the file is read again. The faults are those the checks find only in the lists of storeys, voids
// and patios that a run builds (a storey with another WBO requirement, a void beyond its storeys, an edition without
// voids), a patio wholly outside its compartment, and a side strip wider than its window. A run refuses only for what
// is at fault: leftover cells in rows without a name are no fault, and an empty cell only the rows that use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/demo_file_forms.h"
#include "app/open_ring_model.h"
#include "app/run_outcome.h"
#include "calc/run_fixture.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprwriter.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

class FirstRun : public RunTest {
protected:
    void TearDown() override {
        Form1->StopRekenenEnWacht();
        WaitForThreads();
        RunTest::TearDown();
    }
    // The model as typed, saved and read back: the state of a file just opened.
    void BewaarEnLees() {
        WriteInputFile(pad_, false);
        ASSERT_TRUE(Form1->read_inputfile(pad_, false));
    }
    void LeesOpnieuw() { ASSERT_TRUE(Form1->read_inputfile(pad_, false)); }

    TempDir dir_{"qv_firstrun"};
    std::string pad_ = dir_.file("model.npr");
};

enum class EersteModel { Lagen, Patio, Straat };

void TypEerste(EersteModel m) {
    switch (m) {
    case EersteModel::Lagen:
        TypeTwoStoreyModel(kStoreyRingGesloten);
        break;
    case EersteModel::Patio:
        TypePatioModel(kPatioRingGesloten);
        break;
    case EersteModel::Straat:
        TypeOpenRingModel(kRingGesloten);
        break;
    }
}

ui::StringGrid& RuimtenEerste() {
    return inputform->StringGrid3;
}
ui::StringGrid& GevelsEerste() {
    return inputform->StringGrid2;
}
ui::StringGrid& OpeningenEerste() {
    return inputform->StringGrid1;
}

// The patio's facades (rows 5 to 8 of the patio model) moved by dx along X.
void SchuifPatioEerste(double dx) {
    for (int r = 5; r <= 8; ++r)
        for (int k : {2, 4})
            GevelsEerste().setCell(k, r, std::to_string(std::stod(GevelsEerste().cell(k, r)) + dx));
}

struct EersteFout {
    const char* wat;
    EersteModel model;
    std::function<void()> zet;
    const char* regel; // a fragment of the line the refusal lists; empty: the row stays sound ("Ok")
    bool voorDeRun = false; // refused before the run: no row gets a number
};

TEST_F(FirstRun, GivesWhatTheSecondRunAndARunAfterReadingAgainGive) {
    const std::vector<EersteFout> fouten = {
        {"fire's WBO 90, its storeys 60", EersteModel::Lagen, [] { RuimtenEerste().setCell(8, 3, "90"); },
         "moeten dezelfde wbo-eis hebben. Brandruimte \"A\" wijkt af"},
        {"one storey's WBO 90", EersteModel::Lagen, [] { RuimtenEerste().setCell(8, 2, "90"); },
         "moeten dezelfde wbo-eis hebben. Brandruimte \"B\" wijkt af"},
        {"one storey reduced", EersteModel::Lagen, [] { RuimtenEerste().setCell(5, 2, "ja"); }, "identiek qua"},
        {"void above the top storey", EersteModel::Lagen, [] { RuimtenEerste().setCell(4, 5, "8"); },
         "Vide AB#V steekt boven het plafond van de bovenste laag"},
        {"void below the bottom storey", EersteModel::Lagen, [] { RuimtenEerste().setCell(6, 5, "-1"); },
         "Vide AB#V steekt onder de onderste laag"},
        {"voids in the 2016 edition", EersteModel::Lagen, [] { Form1->StringGrid0.setCell(8, 1, "NEN6068_2016"); },
         "Vides/patios van brandruimte: AB mag alleen worden toegepast in de 2020 versie"},
        {"patios in the 2016 edition", EersteModel::Patio, [] { Form1->StringGrid0.setCell(8, 1, "NEN6068_2016"); },
         "Vides/patios van brandruimte: KANT mag alleen worden toegepast in de 2020 versie"},
        {"a storey named twice", EersteModel::Lagen, [] { RuimtenEerste().setCell(10, 3, "A + A"); },
         "bevat ruimte (A) meer dan één keer"},
        {"a storey that does not exist", EersteModel::Lagen, [] { RuimtenEerste().setCell(10, 3, "A + X"); },
         "bevat niet-bestaande ruimte : (X)"},
        {"patio wholly outside its compartment", EersteModel::Patio, [] { SchuifPatioEerste(30.0); },
         "vide/patio/dakopening KANT#P1 valt niet (geheel) binnen brandruimte KANT"},
        {"side strip wider than the fire's window", EersteModel::Straat, [] { OpeningenEerste().setCell(9, 1, "R3.2"); },
         "Breedte van opening OB is te klein ", true},
        {"side strip wider than the observed window", EersteModel::Straat, [] { OpeningenEerste().setCell(9, 2, "R2.2"); },
         "Breedte van opening O2 is te klein ", true},
        {"side strip as wide as the observed window", EersteModel::Straat, [] { OpeningenEerste().setCell(9, 2, "R2"); }, ""},
        {"side strip narrower than the fire's window", EersteModel::Straat, [] { OpeningenEerste().setCell(9, 1, "R1"); },
         ""},
    };
    bool eerste = true;
    for (const EersteFout& f : fouten) {
        SCOPED_TRACE(f.wat);
        if (!eerste) {
            TearDown();
            SetUp();
        }
        eerste = false;
        TypEerste(f.model);
        f.zet();
        BewaarEnLees();
        const RunUitslag een = F9Uitslag(1, 1);
        const RunUitslag twee = F9Uitslag(1, 1);
        LeesOpnieuw();
        const RunUitslag drie = F9Uitslag(1, 1);
        EXPECT_EQ(een, twee);
        EXPECT_EQ(een, drie);
        const std::string regel = f.regel;
        if (regel.empty()) {
            EXPECT_EQ(een.rijen[0][1], "Ok") << ::testing::PrintToString(een.lijst);
            EXPECT_TRUE(een.lijst.empty()) << ::testing::PrintToString(een.lijst);
            continue;
        }
        if (f.voorDeRun) {
            EXPECT_EQ(een.rijen[0], std::vector<std::string>(7)) << "no row of a refused run gets a number";
        } else {
            EXPECT_EQ(een.rijen[0][0], "99.0");
            EXPECT_EQ(een.rijen[0][1], "Fouten in invoer; zie 3Dschermp");
        }
        bool gevonden = false;
        for (const std::string& l : een.lijst)
            gevonden = gevonden || l.find(regel) != std::string::npos;
        EXPECT_TRUE(gevonden) << ::testing::PrintToString(een.lijst);
    }
}

// A fault of a compartment over storeys refuses every row of the run, the first row too.
TEST_F(FirstRun, AFaultOfTheStoreysRefusesEveryRowOfTheFirstRun) {
    TypEerste(EersteModel::Lagen);
    SetRow(Form1->StringGrid0, 2, {"S02", "Buur", "OA", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
    RuimtenEerste().setCell(8, 3, "90");
    BewaarEnLees();
    const RunUitslag een = CtrlF9Uitslag();
    const RunUitslag twee = CtrlF9Uitslag();
    EXPECT_EQ(een, twee);
    ASSERT_EQ(een.rijen.size(), 2u);
    for (const auto& rij : een.rijen)
        EXPECT_EQ(rij[0], "99.0");
}

// A patio inside its main compartment and outside a sub-compartment of it stays a patio of the main compartment.
TEST_F(FirstRun, APatioInsideItsCompartmentAndOutsideASubCompartmentIsSound) {
    TypEerste(EersteModel::Patio);
    // KANT#2: the east strip of KANT (x 16 to 20), its own ring of facades without thickness.
    SetRow(GevelsEerste(), 13, {"Q1", "16", "0", "20", "0", "3", "90", "0", "0"});
    SetRow(GevelsEerste(), 14, {"Q2", "20", "0", "20", "16", "3", "90", "0", "0"});
    SetRow(GevelsEerste(), 15, {"Q3", "20", "16", "16", "16", "3", "90", "0", "0"});
    SetRow(GevelsEerste(), 16, {"Q4", "16", "16", "16", "0", "3", "90", "0", "0"});
    SetRow(RuimtenEerste(), 4, {"KANT#2", "4", "16", "3", "nee", "0", "brandruimte", "60", "0", "", "Q1 Q2 Q3 Q4"});
    BewaarEnLees();
    const RunUitslag een = F9Uitslag(1, 1);
    EXPECT_EQ(een.rijen[0][1], "Ok") << ::testing::PrintToString(een.lijst);
    EXPECT_EQ(een.rijen[0][6], "304.0") << "the patio's 16 m2 off KANT's 320";
    EXPECT_EQ(een, F9Uitslag(1, 1));
}

// A run refused for a cell it cannot read clears the results of the rows it refused, and its line names the
// scenario (a row without a name of its own by its number); the line's "0#row#" stays for the list's jump.
TEST_F(FirstRun, ARefusedRunClearsItsRowsAndNamesTheScenario) {
    TypEerste(EersteModel::Straat);
    SetRow(Form1->StringGrid0, 2, {"*", "Brand", "O2", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"}, 0);
    const RunUitslag voor = CtrlF9Uitslag();
    ASSERT_EQ(voor.rijen[0][1], "Ok");
    ASSERT_EQ(voor.rijen[1][1], "Ok");
    struct Geval {
        const char* wat;
        int rij;    // the row of the cell
        int f9;     // the row F9 runs; 0: Ctrl+F9
        const char* tekst;
        const char* regel;
        bool ookAnder; // the other row is refused too
    };
    for (const Geval& g : {
             Geval{"decimal comma, F9", 1, 1, "-3,5", "0#1#   S01.rechts      -3,5  is geen correct getal", false},
             Geval{"letters, Ctrl+F9", 1, 0, "abc", "0#1#   S01.rechts      abc  is geen correct getal", true},
             Geval{"row named *", 2, 2, "abc", "0#2#   rij 2.rechts      abc  is geen correct getal", false},
         }) {
        SCOPED_TRACE(g.wat);
        ASSERT_EQ(CtrlF9Uitslag(), voor);
        Form1->StringGrid0.setCell(4, g.rij, g.tekst);
        const RunUitslag na = g.f9 == 0 ? CtrlF9Uitslag() : F9Uitslag(g.f9, g.f9);
        EXPECT_EQ(na.lijst, std::vector<std::string>{g.regel});
        EXPECT_EQ(Form1->StringGrid0.cell(9, g.rij), "");
        EXPECT_EQ(Form1->StringGrid0.cell(10, g.rij), "");
        const int ander = g.rij == 1 ? 2 : 1;
        EXPECT_EQ(Form1->StringGrid0.cell(10, ander), g.ookAnder ? "" : "Ok");
        Form1->StringGrid0.setCell(4, g.rij, "0");
    }
    // Another row's cell is no concern of F9 on a sound row: it runs, and the other row keeps what it showed.
    ASSERT_EQ(CtrlF9Uitslag(), voor);
    Form1->StringGrid0.setCell(4, 2, "-3,5");
    const RunUitslag ander = F9Uitslag(1, 1);
    EXPECT_EQ(ander.lijst, std::vector<std::string>{});
    EXPECT_EQ(ander.rijen[0], voor.rijen[0]);
    EXPECT_EQ(Form1->StringGrid0.cell(10, 2), "Ok");
}

// A stored file whose compartment grid keeps leftover cells in rows without a name (a kind "ja" and "nee") runs:
// such a row is no compartment, for the conversion and for the checks alike.
TEST_F(FirstRun, LeftoverCellsInRowsWithoutANameAreLeftAlone) {
    TypEerste(EersteModel::Straat);
    SetRow(RuimtenEerste(), 6, {"", "", "", "", "", "", "ja"});
    SetRow(RuimtenEerste(), 7, {"", "", "", "", "", "", "nee"});
    BewaarEnLees();
    ASSERT_EQ(RuimtenEerste().cell(7, 6), "ja") << "the file keeps the leftover cells";
    const RunUitslag een = F9Uitslag(1, 1);
    EXPECT_EQ(een.rijen[0][1], "Ok");
    EXPECT_EQ(een.lijst, std::vector<std::string>{});
    inputform->check1MenuClick();
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    // The same kind in a row with a name is refused.
    RuimtenEerste().setCell(1, 6, "Rest");
    const RunUitslag rest = F9Uitslag(1, 1);
    EXPECT_EQ(rest.rijen[0], std::vector<std::string>(7));
    EXPECT_TRUE(std::any_of(rest.lijst.begin(), rest.lijst.end(), [](const std::string& l) {
        return l.starts_with("3#6#   Rest.Soort       ja ");
    })) << ::testing::PrintToString(rest.lijst);
}

// A run of some rows is refused for an empty size or kind only when one of its rows uses it; "Controle invoer" and
// a run of every row still look at every row.
TEST_F(FirstRun, ARowIsRefusedOnlyForTheEmptyCellsItUses) {
    const struct {
        const char* wat;
        EersteModel model;
        std::function<void()> zet; // the fault, and row 2: a scenario that uses it, or one that does not
        int fout;                  // the row whose scenario uses the empty cell
        const char* regel;
    } gevallen[] = {
        {"observed opening's width empty", EersteModel::Straat,
         [] {
             SetRow(OpeningenEerste(), 3, {"O3", "6", "0.5", "", "1.5", "nee", "B3", "Buur", "", ""});
             SetRow(Form1->StringGrid0, 2, {"S02", "Brand", "O3", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"},
                    0);
         },
         2, "1#3#   O3.B      lege cel  is geen correct getal"},
        {"burnt patio's kind empty", EersteModel::Patio,
         [] {
             RuimtenEerste().setCell(7, 2, "");
             SetRow(Form1->StringGrid0, 2, {"S02", "Buur", "OK", "Middenmidden", "0", "0", "0", "0", "NEN6068_2020"},
                    0);
         },
         1,
         "3#2#   KANT#P1.Soort      lege cel  is niet correct. Maak keuze uit:  industrie brandruimte "
         "brandruimte(2/3laags) vide patio dakopening"},
    };
    bool eerste = true;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (!eerste) {
            TearDown();
            SetUp();
        }
        eerste = false;
        TypEerste(g.model);
        g.zet();
        const int ander = g.fout == 1 ? 2 : 1;
        const RunUitslag goed = F9Uitslag(ander, ander);
        EXPECT_EQ(goed.rijen[0][1], "Ok");
        EXPECT_EQ(goed.lijst, std::vector<std::string>{});
        const RunUitslag fout = F9Uitslag(g.fout, g.fout);
        EXPECT_EQ(fout.rijen[0], std::vector<std::string>(7));
        EXPECT_EQ(fout.lijst, std::vector<std::string>{g.regel});
        const RunUitslag alle = CtrlF9Uitslag();
        EXPECT_EQ(alle.lijst, std::vector<std::string>{g.regel});
        EXPECT_EQ(alle.rijen[static_cast<std::size_t>(ander - 1)], std::vector<std::string>(7));
        inputform->check1MenuClick();
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{g.regel});
    }
}

// Every model of these tests and the demo: two runs of every row in a row give the same rows and lines.
class FirstRunModels : public FirstRun {};

TEST_F(FirstRunModels, TwoRunsOfEveryRowInARowAgree) {
    bool eerste = true;
    for (EersteModel m : {EersteModel::Lagen, EersteModel::Patio, EersteModel::Straat}) {
        SCOPED_TRACE(static_cast<int>(m));
        if (!eerste) {
            TearDown();
            SetUp();
        }
        eerste = false;
        TypEerste(m);
        BewaarEnLees();
        const RunUitslag een = CtrlF9Uitslag();
        EXPECT_EQ(een, CtrlF9Uitslag());
        ASSERT_FALSE(een.rijen.empty());
        EXPECT_EQ(een.rijen[0][1], "Ok") << ::testing::PrintToString(een.lijst);
    }
    for (const std::string& bestand : {std::string(QV_FIXTURES) + "/npr/model.npr",
                                      std::string(QV_FIXTURES) + "/npr/model2020.npr",
                                      std::string(QV_FIXTURES) + "/../../examples/demoV7.npr"}) {
        SCOPED_TRACE(bestand);
        TearDown();
        SetUp();
        ASSERT_TRUE(Form1->read_inputfile(bestand, false));
        const RunUitslag een = CtrlF9Uitslag();
        EXPECT_EQ(een, CtrlF9Uitslag());
        if (bestand.find("demoV7") == std::string::npos) continue;
        bool getal = false;
        for (const auto& rij : een.rijen)
            getal = getal || !rij[0].empty();
        EXPECT_TRUE(getal) << "the demo gives numbers";
    }
}

} // namespace
} // namespace qvtest
