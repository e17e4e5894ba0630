// A fault that several rows and checks of a run meet is listed once, in the error list and in the error table, and
// "Selecteer fout in de tabel" on its line selects the rows of the objects it names. Two faults stay two lines. The
// faults are made on the demo model as a user makes them, and calculated as the user starts the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/demo_file_forms.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/ui/application.h"

namespace qvtest {
namespace {

using namespace qv;

// An entry of the error table, with the grid rows its jump selects (0: that grid keeps its selection), and whether its
// line is listed too (the distance check of the flames records its finding only).
struct Regel {
    std::string tekst;
    int openingrij;
    int gevelrij;
    int ruimterij;
    bool gelijst = true;
};

// The demo's R_BO1 and R_BO2 are rows 1 and 2 of the opening grid, both in facade BGO1 (row 1, 12 m wide) of
// compartment BG_Oost (row 1). A window off its facade is one line, whichever check meets it.
Regel GedeeltelijkBuiten(const std::string& opening, int rij) {
    return {"Opening " + opening + " valt (gedeeltelijk) buiten gevel BGO1van brandruimte BG_Oost", rij, 1, 1};
}

ui::StringGrid& Openingen() {
    return inputform->StringGrid1;
}

// Ctrl+F9, and F9 on one row, as the user presses them, waited for.
void AlleRijen() {
    Form1->Berekenallescenarios1Click();
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 300000));
}
void EenRij(int rij) {
    Form1->StringGrid0.setSelection({1, rij, 1, rij});
    Form1->rekenpunt1Click();
    EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 120000));
}

class OneLinePerFault : public DemoFileForms {};

TEST_F(OneLinePerFault, EachFaultIsListedOnceAndLeadsToItsRows) {
    struct Geval {
        const char* naam;
        std::function<void()> fout;
        std::function<void()> run;
        std::vector<Regel> regels;
    };
    const Geval gevallen[] = {
        // Four rows burn BG_Oost, and the checks of each of them meet the opening again.
        {"R_BO1 past its facade's end, every row",
         [] { Openingen().setCell(2, 1, "25"); },
         AlleRijen,
         {GedeeltelijkBuiten("R_BO1", 1)}},
        {"R_BO1 and R_BO2 past their facade's end: two faults, a line each",
         [] {
             Openingen().setCell(2, 1, "25");
             Openingen().setCell(2, 2, "30");
         },
         AlleRijen,
         {GedeeltelijkBuiten("R_BO1", 1), GedeeltelijkBuiten("R_BO2", 2)}},
        // Re -1 and B 3 in 12 m mirror to Re 10: the window reaches 1 m past the facade's end, beyond the corner of
        // the compartment and into the flames' distance to facade BGO2 (row 2).
        {"R_BO1 mirrored past its facade's end, one row",
         [] {
             Openingen().setCell(2, 1, "-1");
             inputform->setActiveControl(&Openingen());
             Openingen().setSelection({1, 1, 1, 1});
             inputform->Spiegelopeningen1.click();
             EXPECT_EQ(Openingen().cell(2, 1), "10.000");
         },
         [] { EenRij(1); },
         {GedeeltelijkBuiten("R_BO1", 1),
          {"Afstand tussen opening R_BO1 en gevel BGO2 is te klein voor vlamafmetingen (<  0.0 [m] )", 1, 2, 0,
           false}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The demo read, its 3D view built, the fault made and the run made.
        const auto maak = [&g] {
            ASSERT_TRUE(Form1->read_inputfile(DemoFile(), false));
            inputform->Geometrie1Click();
            g.fout();
            g.run();
        };
        ASSERT_NO_FATAL_FAILURE(maak());

        std::vector<std::string> gelijst;
        std::vector<std::string> verwacht;
        for (const Regel& r : g.regels) {
            if (r.gelijst) gelijst.push_back(r.tekst);
            verwacht.push_back(r.tekst);
        }
        EXPECT_THAT(foutform->ListBox1.items(), ::testing::UnorderedElementsAreArray(gelijst));
        std::vector<std::string> tabel;
        for (int i = 1; i <= nrfouten; ++i)
            tabel.push_back(fouten[i].tekst);
        EXPECT_THAT(tabel, ::testing::UnorderedElementsAreArray(verwacht));
        foutform->bt_vullijst.click();
        const std::vector<std::string> weergave = foutform->ListBox2.items();
        ASSERT_EQ(weergave.size(), verwacht.size());
        const auto regelVan = [&](int k) {
            const std::string tekst = weergave[static_cast<std::size_t>(k)].substr(1);
            return std::find_if(g.regels.begin(), g.regels.end(), [&](const Regel& r) { return r.tekst == tekst; });
        };

        // "Selecteer fout in de tabel" selects the rows of each line's objects; the grids start on row 4, which no
        // line names.
        for (int k = 0; k < static_cast<int>(weergave.size()); ++k) {
            SCOPED_TRACE(weergave[static_cast<std::size_t>(k)]);
            const auto regel = regelVan(k);
            ASSERT_NE(regel, g.regels.end());
            for (ui::StringGrid* grid : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
                grid->setSelection({1, 4, 1, 4});
            foutform->ListBox2.setItemIndex(k);
            foutform->bt_zoektabel.click();
            EXPECT_EQ(inputform->StringGrid1.selection().top, regel->openingrij > 0 ? regel->openingrij : 4);
            EXPECT_EQ(inputform->StringGrid2.selection().top, regel->gevelrij > 0 ? regel->gevelrij : 4);
            EXPECT_EQ(inputform->StringGrid3.selection().top, regel->ruimterij > 0 ? regel->ruimterij : 4);
        }

        // A double click marks the facade of the line in the 3D view. It rebuilds the view from the grids the fault
        // changed, which lists that rebuild's findings instead: each line is double clicked after a run of its own.
        for (int k = 0; k < static_cast<int>(weergave.size()); ++k) {
            SCOPED_TRACE(weergave[static_cast<std::size_t>(k)]);
            const auto regel = regelVan(k);
            ASSERT_NE(regel, g.regels.end());
            ASSERT_NO_FATAL_FAILURE(maak());
            foutform->bt_vullijst.click();
            ASSERT_EQ(foutform->ListBox2.items(), weergave);
            foutform->ListBox2.setItemIndex(k);
            foutform->ListBox2DblClick();
            std::vector<int> gevelrijen;
            for (const std::string& nummer : visualform->ListBox2.items())
                gevelrijen.push_back(gevels[static_cast<std::size_t>(std::stoi(nummer))].gridindex);
            EXPECT_EQ(gevelrijen, regel->gevelrij > 0 ? std::vector<int>{regel->gevelrij} : std::vector<int>{});
        }
    }
}

} // namespace
} // namespace qvtest
