// The facade editor's splits and moves given as a user gives them on small sound models, each followed by a run: the
// run gives the same row and no new line as before the command, or the command refuses with its line and leaves
// the grids and the undo ring as they were.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/open_ring_model.h"
#include "calc/run_fixture.h"
#include "facade_move_reshape_fixture.h"
#include "forms/foutfrm.h"
#include "model/normversie.h"

namespace qvtest {
namespace {

using namespace qv;

// The scenario row's result cells: kW/m2, verdict, Tf, R, Deff, Hn, Opp.
constexpr int kRunKolommen[] = {9, 10, 11, 12, 13, 14, 15};
constexpr size_t kHn = 5;

struct RunUitkomst {
    Cells rij;
    Cells lijst; // the error list window's lines
};

// Compartment Brand with a second one, Boven, on top of it against the same four facades, now 7 m high.
void TypeStackedModel() {
    TypeOpenRingModel(kRingGesloten);
    for (int rij = 1; rij <= 5; ++rij)
        if (rij != 3) inputform->StringGrid2.setCell(6, rij, "7");
    SetRow(inputform->StringGrid3, 3,
           {"Boven", "10", "10", "3.5", "nee", "3.5", "brandruimte", "60", "0", "", kRingGesloten});
}

void TypeSingleRingModel() {
    TypeOpenRingModel(kRingGesloten);
}

void TypeStoreysModel() {
    TypeTwoStoreyModel(kStoreyRingGesloten);
}

class FacadeCommandRuns : public FacadeMoveReshapeTest {
protected:
    void SetUp() override {
        WaitForThreads();
        FacadeMoveReshapeTest::SetUp();
        ui::Clock::useSystem();
        ui::Application::Reset();
        os::SetDecimalSeparator('.');
        EnsureFoutform()->ListBox1.clear();
        SelectNormVersion("NEN6068_2020", false);
    }
    void TearDown() override {
        WaitForThreads();
        FacadeMoveReshapeTest::TearDown();
    }

    // F9 on scenario row 1 as the user presses it, waited for.
    static RunUitkomst F9() {
        Form1->StringGrid0.setSelection({1, 1, 1, 1});
        Form1->rekenpunt1Click();
        EXPECT_TRUE(ui::Application::ProcessUntil([] { return !Form1->RekenenBezig(); }, 60000));
        RunUitkomst u;
        for (int k : kRunKolommen)
            u.rij.push_back(Form1->StringGrid0.cell(k, 1));
        u.lijst = ErrorLines();
        return u;
    }

    // The names of every facade of the grid.
    Cells AllFacades() {
        Cells namen;
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (!Facades().cell(1, r).empty()) namen.push_back(Facades().cell(1, r));
        return namen;
    }
};

TEST_F(FacadeCommandRuns, SoundModelStaysSoundOrTheCommandRefuses) {
    const std::string kOpening = "Bewerking afgebroken; splits-positie valt binnen opening OB van gevel S";
    const std::string kHoogte = "Bewerking afgebroken; splits-hoogte valt binnen de hoogte van brandruimte Brand "
                                "(gevel S)";
    const struct {
        const char* wat;
        std::function<void()> model;
        std::string bewerking;
        Cells selectie; // empty: every facade
        Cells velden;
        std::string weigering; // the command's line; empty: done, and the run gives the same row
        double hoogte = 0.0;   // how far the command moves the model up
    } cases[] = {
        // W runs against the ring: its new piece comes before it.
        {"split W against its ring", TypeSingleRingModel, "Splitsen (horizontaal)", {"W"}, {"4"}, ""},
        {"split E1 along its ring", TypeSingleRingModel, "Splitsen (horizontaal)", {"E1"}, {"4"}, ""},
        {"split S and W", TypeSingleRingModel, "Splitsen (horizontaal)", {"S", "W"}, {"2"}, ""},
        {"split S beside OB", TypeSingleRingModel, "Splitsen (horizontaal)", {"S"}, {"2"}, ""},
        {"split S where OB starts", TypeSingleRingModel, "Splitsen (horizontaal)", {"S"}, {"3"}, ""},
        {"split S through OB", TypeSingleRingModel, "Splitsen (horizontaal)", {"S"}, {"5"}, kOpening},
        {"split N and S, S through OB", TypeSingleRingModel, "Splitsen (horizontaal)", {"N", "S"}, {"5"}, kOpening},
        {"split S inside Brand", TypeSingleRingModel, "Splitsen (verticaal)", {"S"}, {"3"}, kHoogte},
        {"split S inside Brand from its top", TypeSingleRingModel, "Splitsen (verticaal)", {"S"}, {"-0.5"}, kHoogte},
        {"split the ring where Brand and Boven meet",
         TypeStackedModel,
         "Splitsen (verticaal)",
         {"S", "E1", "N", "W"},
         {"3.5"},
         ""},
        {"split S inside Boven",
         TypeStackedModel,
         "Splitsen (verticaal)",
         {"S"},
         {"5"},
         "Bewerking afgebroken; splits-hoogte valt binnen de hoogte van brandruimte Boven (gevel S)"},
        {"move everything up", TypeSingleRingModel, "Verschuiven XY", {}, {"100", "-20", "3"}, "", 3},
        {"move everything down", TypeSingleRingModel, "Verschuiven XY", {}, {"0", "0", "-2.5"}, "", -2.5},
        {"move everything along S and up", TypeSingleRingModel, "Verschuiven //", {}, {"5", "1", "3"}, "", 3},
        {"move both storeys up", TypeStoreysModel, "Verschuiven XY", {}, {"10", "0", "3"}, "", 3},
        {"move both storeys along and up", TypeStoreysModel, "Verschuiven //", {}, {"2", "0", "4"}, "", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wat);
        SetUp();
        c.model();
        const RunUitkomst voor = F9();
        ASSERT_EQ(voor.rij[1], "Ok") << testing::PrintToString(voor.lijst);
        const Cells selectie = c.selectie.empty() ? AllFacades() : c.selectie;
        const auto grids = GridText();
        const int stap = undonieuwste;
        // A move of more than one facade is given without keeping the joins, as the editor asks.
        editgevel->aansluitbox.setChecked(false);
        Ok(c.bewerking, selectie, c.velden);
        if (!c.weigering.empty()) {
            EXPECT_EQ(LastMessage(), c.weigering);
            EXPECT_EQ(GridText(), grids);
            EXPECT_EQ(undonieuwste, stap + 1); // the state before, stored by Ok(); no step of the command
        } else {
            EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
            EXPECT_NE(GridText(), grids);
            EXPECT_EQ(undonieuwste, stap + 2); // the state before and the command's one step
        }
        RunUitkomst na = F9();
        if (c.hoogte != 0.0) {
            // Hn, the neutral plane's level when the run gives one, goes up or down with the model.
            const double hn = ParseFloatOrZero(voor.rij[kHn]);
            if (hn != 0.0) {
                EXPECT_NEAR(ParseFloatOrZero(na.rij[kHn]), hn + c.hoogte, 0.006);
            }
            na.rij[kHn] = voor.rij[kHn];
        }
        EXPECT_EQ(na.rij, voor.rij);
        EXPECT_EQ(na.lijst, voor.lijst);
        TearDown();
    }
}

// The new pieces of a split facade sit in the ring between the facade and the neighbour that meets its RO end; the
// run takes the ring.
TEST_F(FacadeCommandRuns, SplitPiecesJoinTheRingWhereTheyMeetTheNeighbour) {
    const struct {
        std::string bewerking;
        const char* gevel;
        Cells velden;
        const char* ring;
    } cases[] = {
        {"Splitsen (horizontaal)", "W", {"4"}, "S E1 N W_1 W "},
        {"Splitsen (horizontaal)", "E1", {"4"}, "S E1 E1_1 N W "},
        {"Loggia toevoegen", "W", {"2", "1.5", "3"}, "S E1 N W_4 W_3 W_2 W_1 W "},
        {"Loggia toevoegen", "N", {"2", "1.5", "3"}, "S E1 N N_1 N_2 N_3 N_4 W "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bewerking) + " " + c.gevel);
        SetUp();
        TypeSingleRingModel();
        Ok(c.bewerking, {c.gevel}, c.velden);
        EXPECT_EQ(Rooms().cell(11, 1), c.ring);
        const RunUitkomst na = F9();
        EXPECT_EQ(na.rij[1], "Ok") << testing::PrintToString(na.lijst);
        TearDown();
    }
}

// A move of only some facades of a ring leaves the compartment's level as typed; the next run refuses as before.
TEST_F(FacadeCommandRuns, MoveOfPartOfARingKeepsTheLevel) {
    TypeSingleRingModel();
    editgevel->aansluitbox.setChecked(false);
    Ok("Verschuiven XY", {"S", "E1", "N"}, {"0", "0", "3"});
    EXPECT_EQ(Rooms().cell(6, 1), "0");
    const RunUitkomst na = F9();
    EXPECT_NE(na.rij[1], "Ok");
    EXPECT_NE(std::find(na.lijst.begin(), na.lijst.end(), "Brandruimte Brand steekt uit onder S"), na.lijst.end())
        << testing::PrintToString(na.lijst);
}

} // namespace
} // namespace qvtest
