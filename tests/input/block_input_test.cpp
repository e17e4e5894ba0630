// The rectangular block input: counts and placement of the openings, the industrial compartment, the refusals that
// leave the grids as they were, the undo step and the main window's "NPR invoer".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/blokfrm.h"
#include "input/undo.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;
using qvtest::Cells;

// Expected cells are compared as text with three decimals, so a sum such as 1.05 + 9 * 3.6 matches
// without its last binary digits counting.
std::string F3(double x) {
    return os::FormatFloat("0.000", x);
}

// Works on the shared form and grids: a test fills the fields, presses Button1 and compares the
// named grid rows, the last message and bestandgewijzigd with what it expects.
class BlockInput : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        rekenopties.versie.clear();
        modelgecentreerd = true;
        // The step stored here is the state that HerstelInvoerStap must return to after a block
        // has been added.
        BewaarInvoerStap(true);
        // Cleared after the set-up steps, so that a test finding it true knows that its own click
        // set it.
        bestandgewijzigd = false;
        blokform->FormActivate();
        ui::Headless().reset();
    }
    void TearDown() override {
        // The modal loop is set through a static function and would outlive the test that
        // installed it.
        ui::Application::SetModalLoop(nullptr);
        GridsTest::TearDown();
    }
    // Gives an empty string when no message was recorded, so comparing with an empty string checks
    // that nothing was reported.
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    // The named rows of a grid, each as its cells from column 1.
    static std::vector<Cells> Rijen(const ui::StringGrid& g) {
        std::vector<Cells> rijen;
        for (int r = 1; r < g.rowCount(); ++r)
            if (!g.cell(1, r).empty()) {
                Cells c;
                for (int k = 1; k < g.colCount(); ++k)
                    c.push_back(g.cell(k, r));
                rijen.push_back(c);
            }
        return rijen;
    }
    // Snapshot for the refusal tests. It holds the content and order of the named rows, not the
    // row numbers they stand in.
    std::vector<std::vector<Cells>> AlleRijen() { return {Rijen(Openings()), Rijen(Facades()), Rijen(Rooms())}; }
    // Calls the change handler itself after setting the text, so the panel and fields follow the
    // chosen kind as they would after a user's choice.
    void Functie(const std::string& f) {
        blokform->cb_industrie.setText(f);
        blokform->cb_industrieChange();
    }
};

TEST_F(BlockInput, StartValuesGiveTwentySixCentredOpenings) {
    EXPECT_EQ(blokform->cb_industrie.items(), (Cells{"industrie", "brandruimte", "brandruimte(2/3laags)"}));
    EXPECT_EQ(blokform->cb_industrie.text(), "industrie");
    EXPECT_FALSE(blokform->Panel1.visible());
    Functie("brandruimte");
    EXPECT_TRUE(blokform->Panel1.visible());
    blokform->Button1Click();
    EXPECT_FALSE(blokform->visible());
    EXPECT_TRUE(bestandgewijzigd);
    const auto o = Rijen(Openings());
    // The facades are 25, 20, 25 and 20 m long and get 7 + 6 + 7 + 6 openings. Seven openings of
    // 1.5 m, starting 3.6 m apart, take 6 * 3.6 + 1.5 = 23.1 m of 25, which leaves 0.95 m at each
    // end; six take 19.5 m of 20, which leaves 0.25 m.
    ASSERT_EQ(o.size(), 26u);
    EXPECT_EQ(Openings().cell(1, 2), "A-o1"); // one empty row above the block's openings
    EXPECT_EQ(o[25][0], "A-o26");
    EXPECT_EQ(o[0], (Cells{"A-o1", F3(0.95), F3(0.2), F3(1.5), F3(2), "ja", "A_g1", "A", "", ""}));
    EXPECT_EQ(o[1][1], F3(0.95 + 3.6));
    EXPECT_EQ(o[7][1], F3(0.25)); // the first of facade two
    EXPECT_EQ(o[7][6], "A_g2");
    EXPECT_EQ(o[25][6], "A_g4");
    EXPECT_EQ(Facades().cell(1, 2), "A_g1");
    // Facade three runs back from (25, 20) to (0, 20), as the four facades go round the rectangle.
    EXPECT_EQ(Rijen(Facades())[2], (Cells{"A_g3", F3(25), F3(20), F3(0), F3(20), F3(3), "90", F3(0), F3(0)}));
    const Cells ruimte = Rijen(Rooms()).at(0);
    // The list of facades in the last cell ends with a space, and the comparison is exact.
    EXPECT_EQ(ruimte,
              (Cells{"A", F3(25), F3(20), F3(3), "nee", F3(0), "brandruimte", "60", "0", "", "A_g1 A_g2 A_g3 A_g4 "}));

    // One undo step takes the whole block away.
    HerstelInvoerStap();
    EXPECT_TRUE(Rijen(Openings()).empty());
    EXPECT_TRUE(Rijen(Facades()).empty());
    EXPECT_TRUE(Rijen(Rooms()).empty());
}

// Automatic counts: a facade shorter than the opening width gets none; a whole multiple of the spacing gets ten.
TEST_F(BlockInput, AutomaticCountsOnShortAndWholeMultipleFacades) {
    Functie("brandruimte");
    blokform->ed_breedte.setText("36");
    blokform->ed_diepte.setText("1");
    blokform->Button1Click();
    // On 36 m, ten openings take 9 * 3.6 + 1.5 = 33.9 m, leaving 1.05 m at each end. The facades
    // of 1 m cannot hold an opening of 1.5 m, so the total is 10 + 0 + 10 + 0.
    const auto o = Rijen(Openings());
    ASSERT_EQ(o.size(), 20u);
    EXPECT_EQ(o[0][1], F3(1.05));
    EXPECT_EQ(o[9][1], F3(1.05 + 9 * 3.6));
    EXPECT_EQ(o[10][6], "A_g3"); // facade two gets no opening
    EXPECT_EQ(o[19][6], "A_g3");
}

TEST_F(BlockInput, OpeningsWiderThanTheSpacingFailTheFitAndWriteNothing) {
    Functie("brandruimte");
    blokform->ed_obreed.setText("5");
    blokform->ed_herhaalafstand.setText("1");
    const auto voor = AlleRijen();
    blokform->Button1Click();
    // The text names facade one, and the carriage return in it is part of the expected message.
    EXPECT_EQ(Melding(), "Het aantal gevelopeningen in gevel een is te groot\rpas de breedte van de randruimte, het "
                         "aantal of de tussenafstand tussen de openingen aan. ");
    EXPECT_EQ(AlleRijen(), voor);
    EXPECT_FALSE(bestandgewijzigd);
}

// Industrial compartments: one opening spanning each facade, at level 0; the height depends on the kind and rules.
TEST_F(BlockInput, IndustrialCompartments) {
    struct Geval {
        std::string functie, versie, hoogte;
        double H, ohoog;
        bool melding;
    };
    // A height of 20 m is brought back to 15 m with a message. The opening is then half as high,
    // 7.5 m, without an edition and the full 15 m under NEN6079; the third kind keeps its 3 m
    // without a message.
    const std::vector<Geval> gevallen{{"industrie", "", "20", 15, 7.5, true},
                                      {"industrie", "NEN6079", "20", 15, 15, true},
                                      {"NEN6060_OVERIG", "", "3", 3, 3, false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.functie + " " + g.versie);
        // Each case adds compartment A again, which would be refused as a name already taken if
        // the previous block were still there.
        qvtest::EmptyInputGrids();
        // Without this the third case, which expects no message, would still see the one of the
        // second.
        ui::Headless().reset();
        rekenopties.versie = g.versie;
        // Both thicknesses are filled in on purpose: the cells checked below must be zero all the
        // same.
        blokform->edwandDikte.setText("0.3");
        blokform->ed_plafond.setText("0.2");
        Functie(g.functie);
        blokform->ed_hoogte.setText(g.hoogte);
        blokform->Button1Click();
        EXPECT_EQ(Melding(), g.melding ? "Maximale hoogte van een industriegebouw bedraagt 15 m; hoogte aangepast!"
                                       : std::string());
        const auto o = Rijen(Openings());
        ASSERT_EQ(o.size(), 4u);
        EXPECT_EQ(o[0], (Cells{"A-o1", F3(0), F3(0), F3(25), F3(g.ohoog), "ja", "A_g1", "A", "", ""}));
        EXPECT_EQ(o[1][3], F3(20));
        EXPECT_EQ(Rijen(Facades())[0][8], F3(0));
        const Cells ruimte = Rijen(Rooms()).at(0);
        EXPECT_EQ(ruimte[3], F3(g.H));
        EXPECT_EQ(ruimte[4], "nee");
        EXPECT_EQ(ruimte[8], "0.0");
    }
}

TEST_F(BlockInput, FullCompartmentGridRefusesTheBlock) {
    Functie("brandruimte");
    // Rows 0 to 5001 exist and only row 5000 has a name, so the refusal comes from how far down
    // the grid is used, not from the number of compartments.
    Rooms().setRowCount(5002);
    Rooms().setCell(1, 5000, "X");
    const auto voor = AlleRijen();
    blokform->Button1Click();
    EXPECT_EQ(Melding(), "Maximaal aantal toegestane brandruimten is bereikt! Geen extra brandruimten aangemaakt");
    EXPECT_EQ(AlleRijen(), voor);
}

// Names typed in the grids but not yet converted into the model count as taken, in any case of a to z, as do
// empty names.
TEST_F(BlockInput, NamesTakenInTheGridsAndEmptyNamesAreRefused) {
    Functie("brandruimte");
    struct Geval {
        std::string naam;
        int grid; // 0 none, 1 openings, 2 facades, 3 compartments, 4 the alias of a compartment
        std::string bestaand, melding;
    };
    const std::string kies = "Kies een andere naam voor de brandruimte...";
    // The message spells the name as the block would make it, A_g2, also when the grid holds a_G2.
    // A-o26 is the last of the 26 openings, so the check has to run through all the names to be
    // made.
    const std::vector<Geval> gevallen{
        {"A", 3, "a", "Er is al een brandruimte A aanwezig. " + kies},
        {"A", 4, "a", "Er is al een brandruimte A aanwezig. " + kies},
        {"A", 2, "A_g2",
         "De namen van de vier gevels worden automatisch gemaakt. Er is al een gevel A_g2 aanwezig. \r" + kies},
        {"A", 2, "a_G2",
         "De namen van de vier gevels worden automatisch gemaakt. Er is al een gevel A_g2 aanwezig. \r" + kies},
        {"A", 1, "a-O26",
         "De namen van de gevelopeningen worden automatisch gemaakt. Er is al een opening A-o26 aanwezig. \r" + kies},
        {"", 0, "", "Vul de naam van de ruimte in. "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestaand + "|" + g.melding);
        qvtest::EmptyInputGrids();
        ui::Headless().reset();
        if (g.grid == 1) Opening(5, {g.bestaand});
        if (g.grid == 2) Facade(5, {g.bestaand});
        if (g.grid == 3) Room(5, {g.bestaand});
        // The compartment itself is called X, so only its alias in the tenth cell can clash.
        if (g.grid == 4) Room(5, {"X", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", g.bestaand});
        blokform->ed_naam.setText(g.naam);
        // Puts the focus on another field first; ed_naam having it afterwards shows that the
        // refusal moved it there.
        blokform->ed_breedte.setFocus();
        const auto voor = AlleRijen();
        blokform->Button1Click();
        EXPECT_EQ(Melding(), g.melding);
        EXPECT_TRUE(blokform->ed_naam.focused());
        EXPECT_EQ(AlleRijen(), voor);
        EXPECT_FALSE(bestandgewijzigd);
    }
}

TEST_F(BlockInput, NprInvoerAddsTheBlockThroughTheModalWindow) {
    // Stands in for the user while the window is open modally: it fills in the form and presses
    // the button, all within the menu click below.
    ui::Application::SetModalLoop([](ui::Form& f) {
        ASSERT_EQ(&f, blokform);
        blokform->ed_naam.setText("K");
        blokform->cb_industrie.setText("brandruimte");
        blokform->Button1.click();
    });
    Form1->NPRinvoer1.click();
    EXPECT_EQ(Rooms().cell(1, 1), "K");
    EXPECT_EQ(Rijen(Openings()).size(), 26u);
    EXPECT_TRUE(visualform->visible());
}

} // namespace
