// The rename dialog: facade and compartment renames with the references that follow them, the refusals, and the
// dialog's own behaviour as the input screen opens it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/hernoemfrm.h"
#include "input/hernoemen.h"
#include "input/undo.h"
#include "model/grids_fixture.h"
#include "model/resultatenvlag.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;
using qvtest::Cells;

const std::string kBestaat = "Nieuwe naam bestaat al. Kies een andere naam";
const std::string kSub =
    "U kunt alleen de laatste deel/subnaam (vanaf het laatste \"#\") wijzigen bij het hernoemen van "
    "een subruimte";
const std::string kTeken = "Nieuwe naam mag geen spatie of  &%$@!()<>,. bevatten";

class RenameDialog : public qvtest::GridsTest {
protected:
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        GridsTest::TearDown();
    }
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    // Compartments A, A#2, AB with their openings and scenarios; facade A as well, so that a facade column can name
    // either the facade A or the compartment A as an envelope.
    void Model() {
        Facade(1, {"A", "0", "0", "10", "0", "3", "90", "0"});
        Facade(2, {"Z", "10", "0", "10", "10", "3", "90", "0"});
        Room(1, {"A", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "A Z"});
        Room(2, {"A#2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        Room(3, {"AB", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
        Opening(1, {"o1", "1", "0.5", "1", "1", "nee", "A", "A", "", ""});          // on the facade A
        Opening(2, {"o2", "1", "0.5", "1", "1", "nee", "Z", "AB", "", ""});         // of compartment AB
        Opening(3, {"o3", "1", "0.5", "1", "1", "dakopening", "A#2", "A", "", ""}); // envelope A#2
        Scenario(1, {"s1", "A#2", "o1", "Linksboven"});
        Scenario(2, {"s2", "AB", "o2", "Linksboven"});
        GridsToModel();
    }
};

TEST_F(RenameDialog, CompartmentRenameFollowsSubCompartmentsNotOtherNames) {
    Model();
    Scenario(3, {"s3", "A", "o3", "Linksboven"}); // typed just before the rename
    ASSERT_TRUE(RenameBrandruimte("A", "D"));
    EXPECT_EQ(Rooms().cell(1, 1), "D");
    EXPECT_EQ(Rooms().cell(1, 2), "D#2");
    EXPECT_EQ(Rooms().cell(1, 3), "AB");
    // The facade A keeps its name and its openings; the compartment references and the envelope follow.
    EXPECT_EQ(Openings().rowCells(1)[7], "A");
    EXPECT_EQ(Openings().rowCells(1)[8], "D");
    EXPECT_EQ(Openings().rowCells(2)[8], "AB");
    EXPECT_EQ(Openings().rowCells(3)[7], "D#2");
    EXPECT_EQ(Scenarios().cell(1, 1), "D#2");
    EXPECT_EQ(Scenarios().cell(1, 2), "AB");
    EXPECT_EQ(Scenarios().cell(1, 3), "D");
    EXPECT_EQ(Facades().cell(1, 1), "A");
    EXPECT_TRUE(hernoemd);
}

// References follow a renamed compartment whatever the case they were typed in, as the links by name do.
TEST_F(RenameDialog, CompartmentReferencesFollowWithoutRegardToCase) {
    Facade(1, {"F1", "0", "0", "10", "0", "3", "90", "0"});
    Room(1, {"BC1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "F1"});
    Room(2, {"bc1#2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Room(3, {"BC10", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Opening(1, {"o1", "1", "0.5", "1", "1", "nee", "F1", "bc1", "", ""});
    Opening(2, {"o2", "1", "0.5", "1", "1", "dakopening", "Bc1", "BC10", "", ""});
    Scenario(1, {"s1", "bC1", "o1", "Linksboven"});
    GridsToModel();
    ASSERT_EQ(inputform->StringGrid1.cell(8, 1), "bc1");
    ASSERT_TRUE(RenameBrandruimte("BC1", "OOST"));
    EXPECT_EQ(Rooms().cell(1, 1), "OOST");
    EXPECT_EQ(Rooms().cell(1, 2), "OOST#2");
    EXPECT_EQ(Rooms().cell(1, 3), "BC10");
    EXPECT_EQ(Openings().cell(8, 1), "OOST");
    EXPECT_EQ(Openings().cell(7, 2), "OOST");
    EXPECT_EQ(Openings().cell(8, 2), "BC10");
    EXPECT_EQ(Scenarios().cell(1, 1), "OOST");
}

TEST_F(RenameDialog, RefusalsLeaveTheModelAlone) {
    Model();
    Room(4, {"K#1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Room(5, {"B", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "HAL", ""});
    GridsToModel();
    struct Geval {
        bool gevel;
        const char* huidig;
        const char* nieuw;
        std::string melding;
    };
    // Another compartment's name or alias, another facade's name, in any case, is taken; the own name as it is
    // changes nothing.
    const Geval gevallen[] = {
        {false, "A", "A", kBestaat},
        {false, "A", "ab", kBestaat},
        {false, "A", "b", kBestaat},
        {false, "A", "hal", kBestaat},
        {false, "A", "Hal", kBestaat},
        {false, "B", "hal", kBestaat},
        {false, "A", "  ", "Naam van de ruimte mag niet leeg zijn"},
        {false, "K#1", "L#2", kSub},
        {false, "K#1", "K2", kSub},
        {false, "A", "A.B", kTeken},
        {false, "A", "A B", kTeken},
        {true, "A", "x,y", kTeken},
        {true, "A", "Z", kBestaat},
        {true, "A", "z", kBestaat},
        {true, "A", "A", kBestaat},
        {true, "A", "", "Naam mag niet leeg zijn"},
    };
    for (const Geval& g : gevallen) {
        const int stap = undopositie;
        const bool gedaan = g.gevel ? RenameGevel(g.huidig, g.nieuw) : RenameBrandruimte(g.huidig, g.nieuw);
        EXPECT_FALSE(gedaan) << g.nieuw;
        EXPECT_EQ(Melding(), g.melding) << g.nieuw;
        EXPECT_EQ(undopositie, stap) << g.nieuw;
    }
    EXPECT_EQ(Rooms().cell(1, 1), "A");
    EXPECT_EQ(Facades().cell(1, 1), "A");
}

TEST_F(RenameDialog, AcceptedNames) {
    Model();
    Room(4, {"K#1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    GridsToModel();
    EXPECT_TRUE(RenameBrandruimte("K#1", "K#2"));
    EXPECT_EQ(Rooms().cell(1, 4), "K#2");
    EXPECT_TRUE(RenameBrandruimte("AB", "A,B"));
    // Another case of the facade's own name: the same facade, renamed.
    EXPECT_TRUE(RenameGevel("A", "a"));
    EXPECT_EQ(Facades().cell(1, 1), "a");
}

// A rename that changes only the case of a compartment's or a facade's own name is a rename as any other: every
// reference follows, the model is changed, the results are stale, and it is one undo step.
TEST_F(RenameDialog, ACaseOnlyRenameIsARename) {
    struct Geval {
        bool gevel;
        const char* huidig;
        const char* nieuw;
        std::vector<std::pair<const ui::StringGrid*, std::pair<int, int>>> cellen; // (grid, (col, row))
        std::vector<std::string> voor, na;
    };
    const Geval gevallen[] = {
        {false,
         "A",
         "a",
         {{&Rooms(), {1, 1}},
          {&Rooms(), {1, 2}},
          {&Rooms(), {1, 3}},
          {&Openings(), {8, 1}},
          {&Openings(), {7, 1}},
          {&Openings(), {7, 3}},
          {&Scenarios(), {1, 1}}},
         {"A", "A#2", "AB", "A", "A", "A#2", "A#2"},
         {"a", "a#2", "AB", "a", "A", "a#2", "a#2"}},
        {false,
         "A#2",
         "a#2",
         {{&Rooms(), {1, 1}}, {&Rooms(), {1, 2}}, {&Openings(), {7, 3}}, {&Scenarios(), {1, 1}}},
         {"A", "A#2", "A#2", "A#2"},
         {"A", "a#2", "a#2", "a#2"}},
        {true,
         "Z",
         "z",
         {{&Facades(), {1, 2}}, {&Rooms(), {11, 1}}, {&Openings(), {7, 2}}, {&Facades(), {1, 1}}},
         {"Z", "A Z", "Z", "A"},
         {"z", " A z", "z", "A"}},
    };
    const auto lees = [](const Geval& g) {
        std::vector<std::string> v;
        for (const auto& [grid, plek] : g.cellen)
            v.push_back(grid->cell(plek.first, plek.second));
        return v;
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.nieuw);
        qvtest::EmptyInputGrids();
        Model();
        BewaarInvoerStap(true);
        ASSERT_EQ(lees(g), g.voor);
        bestandgewijzigd = false;
        ZetResultatenVerouderd(false);
        const int stap = undopositie;
        ASSERT_TRUE(g.gevel ? RenameGevel(g.huidig, g.nieuw) : RenameBrandruimte(g.huidig, g.nieuw)) << Melding();
        EXPECT_EQ(lees(g), g.na);
        EXPECT_TRUE(hernoemd);
        EXPECT_TRUE(bestandgewijzigd);
        // The rows keep the results of a renamed compartment; a renamed facade makes them stale.
        EXPECT_EQ(resultatenverouderd, g.gevel);
        EXPECT_EQ(undopositie, stap % 100 + 1);
        HerstelInvoerStap();
        EXPECT_EQ(lees(g), g.voor) << "one step undoes the rename";
    }
}

TEST_F(RenameDialog, FacadeRenameRewritesRingsAndOpenings) {
    Model();
    ASSERT_TRUE(RenameGevel("A", "Y"));
    EXPECT_EQ(Rooms().cell(11, 1), " Y Z");
    EXPECT_EQ(Openings().rowCells(1)[7], "Y");
    EXPECT_EQ(Openings().rowCells(2)[7], "Z");
}

TEST_F(RenameDialog, CompositionOfAMultiStoreyCompartmentFollows) {
    Room(1, {"L1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Room(2, {"L2", "10", "10", "3", "nee", "3", "brandruimte", "60", "0", "", ""});
    Room(3, {"M", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "l2+L1:Hal", ""});
    Room(4, {"N", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "L1++L2", ""});
    GridsToModel();
    // Storey lists a run left behind for another composition are not what the grid holds now.
    brandruimtes[3].CombiBranden = {0, 1};
    brandruimtes[3].nrCombiBranden = 1;
    ASSERT_TRUE(RenameBrandruimte("L2", "Boven"));
    // The composition as typed, in its order and with its alias; a storey typed in another case follows too, and an
    // empty field loses no storey after it.
    EXPECT_EQ(brandruimtes[3].samenstelling, " Boven + L1 ");
    EXPECT_EQ(brandruimtes[3].alias, "Hal");
    EXPECT_EQ(Rooms().cell(10, 3), "Boven + L1 : Hal");
    EXPECT_EQ(brandruimtes[4].samenstelling, " L1 +  + Boven ");
    EXPECT_EQ(Rooms().cell(1, 2), "Boven");
}

TEST_F(RenameDialog, DialogFromTheFacadeGrid) {
    Model();
    inputform->setActiveControl(&Facades());
    Facades().setSelection({1, 1, 1, 2});
    inputform->hernoemgevel.click();
    EXPECT_EQ(Melding(), "Kies \xC3\xA9\xC3\xA9n gevel om  te hernoemen, of kies de optie \"automatisch gevelnamen\"");
    Rooms().setSelection({1, 1, 1, 2});
    inputform->hernoem.click();
    EXPECT_EQ(Melding(), "Kies \xC3\xA9\xC3\xA9n brandruimte om  te hernoemen");

    // The user first types a name that exists (the dialog stays, the field shows the current name again), then a
    // good one.
    int rondes = 0;
    std::string naRefusal;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        auto& d = static_cast<Thernoembrandform&>(f);
        EXPECT_EQ(d.edHuidignaam.text(), "A");
        EXPECT_EQ(d.cbotype.itemIndex(), 1);
        d.edNewnaam.setText("Z");
        d.Button1.click();
        naRefusal = d.edNewnaam.text();
        ++rondes;
        d.edNewnaam.setText("W");
        d.Button1.click();
    });
    Facades().setSelection({1, 1, 3, 1});
    inputform->hernoemgevel.click();
    EXPECT_EQ(rondes, 1);
    EXPECT_EQ(naRefusal, "A");
    EXPECT_EQ(Facades().cell(1, 1), "W");
    EXPECT_FALSE(hernoembrandform->visible());
    EXPECT_EQ(Facades().selection(), (ui::GridRect{1, 1, 3, 1}));
}

TEST_F(RenameDialog, CancelChangesNothing) {
    Model();
    hernoemd = false;
    ui::Application::SetModalLoop([](ui::Form& f) {
        auto& d = static_cast<Thernoembrandform&>(f);
        d.edNewnaam.setText("Q");
        d.Button2.click();
    });
    Rooms().setSelection({1, 1, 1, 1});
    inputform->hernoem.click();
    EXPECT_EQ(Rooms().cell(1, 1), "A");
    EXPECT_FALSE(hernoemd);
}

} // namespace
