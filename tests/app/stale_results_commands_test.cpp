// Commands that change what a run reads, each given after a run of the demo model, from the main window's popup, the
// input screen's row tools, the rename dialog, the variant sliders and the rescale dialog: the red label shows and a
// saved file says the results are stale. A command that stops before it writes a cell leaves them current, and so do
// the scenario sorts and the compartment rename, which keep every cell as written. A command that writes the grids
// back from the records refuses while an offset cannot be read, and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/demo_file_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/schaalfrm.h"
#include "forms/variantenfrm.h"
#include "input/hernoemen.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/nprwriter.h"
#include "model/resultatenvlag.h"
#include "model/variantregels.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

struct Opdracht {
    const char* naam;
    std::function<void()> geef;
};

// The grids of the forms of the case running now (each case of a table makes the forms anew).
ui::StringGrid& Scen() {
    return Form1->StringGrid0;
}

ui::StringGrid& Open() {
    return inputform->StringGrid1;
}

// Makes the grid the input screen's active control and selects the rectangle, as a click in it does.
void KiesInvoer(ui::StringGrid& g, ui::GridRect sel) {
    inputform->setActiveControl(&g);
    g.setSelection(sel);
}

void KiesScenarios(ui::GridRect sel) {
    Form1->StringGrid0.setSelection(sel);
}

std::string Melding() {
    const ui::MessageRequest* m = ui::Headless().lastMessage();
    return m != nullptr ? m->text : std::string();
}

// Every cell of the four grids.
std::vector<std::vector<std::string>> AlleCellen() {
    std::vector<std::vector<std::string>> uit;
    for (const ui::StringGrid* g :
         {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
        for (int r = 0; r < g->rowCount(); ++r)
            uit.push_back(g->rowCells(r));
    return uit;
}

class CommandsOnTheDemo : public DemoFileForms {
protected:
    // The results flag of the model as saved now, read back by the file reader.
    bool OpgeslagenVerouderd() {
        const std::string pad = dir_.file("opgeslagen.npr");
        WriteInputFile(pad, false);
        const bool nu = resultatenverouderd;
        resultatenverouderd = !nu;
        EXPECT_TRUE(Form1->read_inputfile(pad, false));
        return resultatenverouderd;
    }
    // The fixture's state anew for the next case of a table (the first case has it already).
    void Opnieuw(bool eerste) {
        if (eerste) return;
        TearDown();
        SetUp();
    }

    os::ScopedDecimalSeparator punt_{'.'};
    TempDir dir_{"qv_stale"};
};

class CommandsAfterARun : public CommandsOnTheDemo {
protected:
    void SetUp() override {
        CommandsOnTheDemo::SetUp();
        Form1->Berekenallescenarios1Click();
        ASSERT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
        ASSERT_FALSE(resultatenverouderd);
        ASSERT_FALSE(Form1->Label2.visible());
        ASSERT_NE(Form1->StringGrid0.cell(9, 1), "");
        // The main window was active for the run: its activation leaves no source of an edit.
        stapbron.clear();
        ui::Headless().reset();
    }
};

TEST_F(CommandsAfterARun, EveryCommandThatWritesACellMakesTheResultsStale) {
    const Opdracht opdrachten[] = {
        // Terug of S01..S03 is -5, -5, -4: the step 0 repeated gives S03 -5.
        {"herhaal afstand",
         [] {
             KiesScenarios({6, 1, 6, 3});
             Form1->herhaal1steafstand1.click();
             EXPECT_EQ(Scen().cell(6, 3), "-5");
         }},
        {"halve afstand",
         [] {
             KiesScenarios({6, 1, 6, 1});
             Form1->halveafstand1.click();
             EXPECT_EQ(Scen().cell(6, 1), "-2.500");
         }},
        {"uitlijnen erfgrens",
         [] {
             KiesScenarios({6, 1, 6, 3});
             Form1->uitlijnenerfgrens1.click();
             EXPECT_EQ(Scen().cell(6, 3), "0.000");
         }},
        {"oplopend nummeren",
         [] {
             KiesScenarios({4, 1, 4, 3});
             Form1->oplopendnummeren1.click();
             EXPECT_EQ(Scen().cell(4, 3), "2");
         }},
        {"Oplopend nummeren",
         [] {
             KiesInvoer(Open(), {1, 3, 1, 4});
             inputform->Oplopendnummeren1.click();
             EXPECT_EQ(Open().cell(1, 4), "R_BO4_BW1");
         }},
        // Re of R_BO1..R_BO3 is 2, 7, 3.
        {"Herhaal 1ste afstand",
         [] {
             KiesInvoer(Open(), {2, 1, 2, 3});
             inputform->Herhaal1steafstand1.click();
             EXPECT_EQ(Open().cell(2, 3), "12");
         }},
        {"Opschuiven objecten",
         [] {
             KiesInvoer(Open(), {1, 1, 1, 1});
             ui::Headless().scriptText("2");
             ui::Headless().scriptText("0");
             inputform->opschuif.click();
             EXPECT_EQ(Open().cell(2, 1), "4.000");
         }},
        // R_BO1: Re 2 and B 3 in facade BGO1 of 12 m.
        {"Spiegelen openingen",
         [] {
             KiesInvoer(Open(), {1, 1, 1, 1});
             inputform->Spiegelopeningen1.click();
             EXPECT_EQ(Open().cell(2, 1), "7.000");
         }},
        {"Automatische openingnamen",
         [] {
             inputform->Automatischnummeren1.click();
             EXPECT_EQ(Open().cell(1, 1), "\xC3\x98"
                                          "001");
         }},
        {"automatisch gevelnamen",
         [] {
             inputform->autonaam.click();
             EXPECT_EQ(inputform->StringGrid2.cell(1, 1), "G_01");
         }},
        {"soort",
         [] {
             inputform->StringGrid3.setSelection({1, 1, 1, 1});
             inputform->comboSoort.select(inputform->comboSoort.indexOf("industrie"));
             EXPECT_EQ(inputform->StringGrid3.cell(7, 1), "industrie");
         }},
        {"Hernoem gevel",
         [] {
             GridsToModel();
             ASSERT_TRUE(RenameGevel("BGO1", "Oost1"));
             EXPECT_EQ(Open().cell(7, 1), "Oost1");
         }},
        {"variant slider",
         [] {
             ui::StringGrid& regels = variantenform->SessieGrid;
             InitVariantTabel(regels);
             regels.setRowCells(1, {"", "1", "R_BO1", "breed", "1", "3", "min", "3"});
             regels.setRowCells(2, {"", "", "", "", "", "", "", ""});
             variantenform->btnGrid2values.click();
             variantenform->TrackBar1.setPosition(1);
             EXPECT_EQ(Open().cell(4, 1), "2.000");
         }},
        {"schaal",
         [] {
             const std::string voor = inputform->StringGrid2.cell(4, 1);
             schaalform->edSchaal.setText("2");
             schaalform->cbGevelBreed.setChecked(true);
             schaalform->btnOkClick();
             EXPECT_NE(inputform->StringGrid2.cell(4, 1), voor);
         }},
    };
    for (const Opdracht& o : opdrachten) {
        SCOPED_TRACE(o.naam);
        Opnieuw(&o == opdrachten);
        const int stap = undopositie;
        o.geef();
        EXPECT_EQ(Melding(), "");
        EXPECT_NE(undopositie, stap);
        EXPECT_TRUE(Form1->Label2.visible());
        EXPECT_FALSE(ResultatenPassend()) << "the results no longer fit the model";
        EXPECT_TRUE(OpgeslagenVerouderd());
    }
}

// Refused before a cell is written, or changing no cell: the results stay as current as the run left them.
TEST_F(CommandsAfterARun, ACommandThatWritesNothingLeavesTheResultsCurrent) {
    struct Geval {
        const char* naam;
        std::function<void()> geef;
        const char* melding;
        bool zelfdeCellen = true; // a sort moves the rows
    };
    const Geval gevallen[] = {
        {"herhaal afstand over twee kolommen",
         [] {
             KiesScenarios({5, 1, 6, 3});
             Form1->herhaal1steafstand1.click();
         },
         "selecteer range in 1 kolom!"},
        // Row 13 is empty: its numbers cannot be read.
        {"uitlijnen erfgrens tot een lege rij",
         [] {
             KiesScenarios({6, 12, 6, 13});
             Form1->uitlijnenerfgrens1.click();
         },
         "De kolom bevat niet-numerieke waarden: uitlijnen erfgrens niet mogelijk...."},
        // S10 to S12 keep their numbers.
        {"oplopend nummeren zonder verschil",
         [] {
             KiesScenarios({0, 10, 0, 12});
             Form1->oplopendnummeren1.click();
         },
         ""},
        {"Herhaal 1ste afstand over twee kolommen",
         [] {
             KiesInvoer(Open(), {2, 1, 3, 3});
             inputform->Herhaal1steafstand1.click();
         },
         "selecteer range in 1 kolom!"},
        {"Opschuiven objecten met een verkeerd getal",
         [] {
             KiesInvoer(Open(), {1, 1, 1, 1});
             ui::Headless().scriptText("x");
             ui::Headless().scriptText("0");
             inputform->opschuif.click();
         },
         "invoer is niet correct "},
        {"Hernoem ruimte naar een bestaande naam",
         [] {
             GridsToModel();
             EXPECT_FALSE(RenameBrandruimte("BG_Oost", "BG_West"));
         },
         "Nieuwe naam bestaat al. Kies een andere naam"},
        // The rows take their own results with them.
        {"Sorteer scenario's (naam)", [] { Form1->Sorteerscenarios1.click(); }, "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opnieuw(&g == gevallen);
        const auto voor = AlleCellen();
        g.geef();
        EXPECT_EQ(Melding(), g.melding);
        if (g.zelfdeCellen) {
            EXPECT_EQ(AlleCellen(), voor);
        }
        EXPECT_FALSE(resultatenverouderd);
        EXPECT_FALSE(Form1->Label2.visible());
        EXPECT_TRUE(ResultatenPassend());
        EXPECT_FALSE(OpgeslagenVerouderd());
    }
}

// Rows by their scenario's name, with every cell as it stands; the compartment oud named nieuw.
std::map<std::string, std::vector<std::string>> RijenPerNaam(const std::string& oud = "",
                                                             const std::string& nieuw = "") {
    std::map<std::string, std::vector<std::string>> rijen;
    for (int r = 1; r < Scen().rowCount(); ++r) {
        std::vector<std::string> rij = Scen().rowCells(r);
        if (rij.at(0).empty()) continue;
        if (!oud.empty() && rij.at(1) == oud) rij[1] = nieuw;
        rijen[rij[0]] = rij;
    }
    return rijen;
}

std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    for (int r = 1; r < Scen().rowCount(); ++r)
        namen.push_back(Scen().cell(0, r));
    return namen;
}

// The sort moves rows with their results and the rename renames what they name: every cell keeps its text as
// written (offsets of 0 and the run's figures with their precision), and the results still fit, whichever window
// the last edit came from.
TEST_F(CommandsAfterARun, ASortAndARenameKeepEveryCellAsWrittenAndTheResultsFitting) {
    struct Geval {
        const char* naam;
        const char* bron; // where the last edit came from
        std::function<void()> geef;
        std::string oud, nieuw; // the renamed compartment
    };
    const Geval gevallen[] = {
        {"Sorteer scenario's (resultaat) after the 3D view", "3D", [] { Form1->Sorteerresultaat1.click(); }, "", ""},
        {"Sorteer scenario's (resultaat) after the input screen", "inputform", [] { Form1->Sorteerresultaat1.click(); },
         "", ""},
        {"Sorteer scenario's (naam) in the main window", "form1", [] { Form1->Sorteerscenarios1.click(); }, "", ""},
        {"Hernoem ruimte after the 3D view", "3D",
         [] {
             GridsToModel();
             ASSERT_TRUE(RenameBrandruimte("BG_Oost", "Oost0"));
         },
         "BG_Oost", "Oost0"},
        {"Hernoem ruimte after the input screen", "inputform",
         [] {
             GridsToModel();
             ASSERT_TRUE(RenameBrandruimte("BG_Oost", "Oost0"));
         },
         "BG_Oost", "Oost0"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opnieuw(&g == gevallen);
        const auto voor = RijenPerNaam(g.oud, g.nieuw);
        ASSERT_EQ(voor.at("S01").at(4), "0"); // an offset of 0 as typed
        ASSERT_EQ(voor.at("S01").at(6), "-5");
        const std::vector<std::string> volgorde = Namen();
        stapbron = g.bron;
        const int stap = undopositie;
        g.geef();
        EXPECT_EQ(Melding(), "");
        EXPECT_NE(undopositie, stap);
        EXPECT_EQ(RijenPerNaam(), voor);
        if (g.oud.empty()) {
            EXPECT_NE(Namen(), volgorde) << "the rows moved";
        } else {
            EXPECT_EQ(Scen().cell(1, 1), g.nieuw);
        }
        EXPECT_FALSE(Form1->Label2.visible());
        EXPECT_TRUE(ResultatenPassend());
        EXPECT_TRUE(bestandgewijzigd);
        EXPECT_FALSE(OpgeslagenVerouderd());
    }
}

// "-3,5" in S01's "terug" is no number where the point separates decimals: the sort and the rename, which write the
// scenario grid back from its records, refuse and name the row; grids, records and undo ring stay as they were.
TEST_F(CommandsOnTheDemo, AnUnreadableOffsetRefusesTheCommandsThatRewriteTheScenarioGrid) {
    const Opdracht opdrachten[] = {
        {"Sorteer scenario's (naam)", [] { Form1->Sorteerscenarios1.click(); }},
        {"Sorteer scenario's (resultaat)", [] { Form1->Sorteerresultaat1.click(); }},
        {"Hernoem ruimte", [] { EXPECT_FALSE(RenameBrandruimte("BG_West", "West0")); }},
    };
    for (const Opdracht& o : opdrachten) {
        SCOPED_TRACE(o.naam);
        Opnieuw(&o == opdrachten);
        // The records read -2 before the cell was typed.
        Scen().setCell(6, 1, "-2");
        GridsToModel();
        GridToScenarios();
        Scen().setCell(6, 1, "-3,5");
        ZetResultatenVerouderd(false);
        const auto voor = AlleCellen();
        const int stap = undopositie;
        o.geef();
        EXPECT_EQ(Melding(), "Verkeerd getal ingevuld gegevens van scenario S01: verbeter eerst de invoer, de "
                             "opdracht is niet uitgevoerd....");
        EXPECT_EQ(AlleCellen(), voor);
        EXPECT_EQ(Scen().cell(6, 1), "-3,5");
        EXPECT_DOUBLE_EQ(scenarios[1].terug, -2.0);
        EXPECT_EQ(undopositie, stap);
        EXPECT_FALSE(resultatenverouderd);
    }
}

} // namespace
} // namespace qvtest
