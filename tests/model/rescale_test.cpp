// The rescale dialog: the factor on plan positions and widths of facades and openings, what keeps its value, the
// refused factors, the single undo step, and the way in through the main window's "Herschalen model".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/schaalfrm.h"
#include "input/undo.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"

namespace {

using namespace qv;

const std::string kGeenFactor = "Kies een numerieke schaalfactor!";

class Rescale : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        // One facade and one opening on it; the numbers as typed, so that a rewrite shows in the texts.
        Facade(1, {"G1", "1", "2", "11", "2", "3", "90", "0.5"});
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "G1"});
        Opening(1, {"o1", "2", "0.5", "1.5", "1", "nee", "G1", "K", "", ""});
        BewaarInvoerStap(false);
        bestandgewijzigd = false;
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        GridsTest::TearDown();
    }
    // Applies `factor` with the two boxes as given.
    void Pas(const std::string& factor, bool gevels = true, bool openingen = true) {
        schaalform->edSchaal.setText(factor);
        schaalform->cbGevelBreed.setChecked(gevels);
        schaalform->cbOpeningBreed.setChecked(openingen);
        schaalform->btnOk.click();
    }
    std::vector<std::string> Rij(ui::StringGrid& g, int r, int van, int tot) {
        std::vector<std::string> v;
        for (int c = van; c <= tot; ++c)
            v.push_back(g.cell(c, r));
        return v;
    }
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
    os::ScopedDecimalSeparator punt_{'.'};
};

TEST_F(Rescale, FactorTwoDoublesPlanAndWidthsOnly) {
    Pas("2");
    // LO_X, LO_Y, RO_X, RO_Y double; height, angle and "Omhoog" keep their values.
    EXPECT_EQ(Rij(Facades(), 1, 2, 8),
              (std::vector<std::string>{"2.000", "4.000", "22.000", "4.000", "3.000", "90.000", "0.500"}));
    // "Re" and the width double; "Omh" and the height keep theirs.
    EXPECT_EQ(Rij(Openings(), 1, 2, 5), (std::vector<std::string>{"4.000", "0.500", "3.000", "1.000"}));
    // The compartments grid is untouched.
    EXPECT_EQ(Rij(Rooms(), 1, 2, 4), (std::vector<std::string>{"10", "10", "3"}));
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_TRUE(invoergewijzigd);
}

TEST_F(Rescale, OnlyOpeningsRewritesFacadesUnscaled) {
    Pas("2", false, true);
    EXPECT_EQ(Rij(Facades(), 1, 2, 5), (std::vector<std::string>{"1.000", "2.000", "11.000", "2.000"}));
    EXPECT_EQ(Rij(Openings(), 1, 2, 4), (std::vector<std::string>{"4.000", "0.500", "3.000"}));
}

TEST_F(Rescale, FactorsThatAreNoScaleAreRefusedAndChangeNothing) {
    // A blank text reads as 0 and 0 collapses the plan; a negative factor mirrors it; a text is no number.
    for (const std::string factor : {"", "  ", "0", "-1", "x", "-0.5"}) {
        SCOPED_TRACE("factor '" + factor + "'");
        ui::Headless().reset();
        const int stap = undopositie;
        Pas(factor);
        EXPECT_EQ(Melding(), kGeenFactor);
        EXPECT_EQ(Rij(Facades(), 1, 2, 5), (std::vector<std::string>{"1", "2", "11", "2"}));
        EXPECT_EQ(Rij(Openings(), 1, 2, 4), (std::vector<std::string>{"2", "0.5", "1.5"}));
        EXPECT_EQ(undopositie, stap);
        EXPECT_FALSE(bestandgewijzigd);
        EXPECT_EQ(schaalform->activeControl(), &schaalform->edSchaal);
    }
}

TEST_F(Rescale, OneUndoStepBringsTheGridsBack) {
    const int stap = undopositie;
    Pas("0.5");
    EXPECT_EQ(undopositie, stap % 100 + 1);
    EXPECT_EQ(Facades().cell(4, 1), "5.500");
    HerstelInvoerStap();
    EXPECT_EQ(Rij(Facades(), 1, 2, 5), (std::vector<std::string>{"1", "2", "11", "2"}));
    EXPECT_EQ(Rij(Openings(), 1, 2, 4), (std::vector<std::string>{"2", "0.5", "1.5"}));
    HerhaalInvoerStap();
    EXPECT_EQ(Facades().cell(4, 1), "5.500");
}

TEST_F(Rescale, UnreadableRowRefusesAndKeepsItsText) {
    Opening(2, {"o2", "abc", "0.5", "1", "1", "nee", "G1", "K", "", ""});
    const int stap = undopositie;
    Pas("2");
    EXPECT_NE(Melding().find("de opdracht is niet uitgevoerd"), std::string::npos) << Melding();
    EXPECT_EQ(Openings().cell(2, 2), "abc");
    EXPECT_EQ(Facades().cell(2, 1), "1");
    EXPECT_EQ(undopositie, stap);
}

TEST_F(Rescale, HerschalenModelOpensTheDialogModally) {
    int getoond = 0;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, schaalform);
        ++getoond;
        EXPECT_EQ(schaalform->edSchaal.text(), "1");
        EXPECT_TRUE(schaalform->cbGevelBreed.checked());
        EXPECT_TRUE(schaalform->cbOpeningBreed.checked());
        schaalform->edSchaal.setText("3");
        schaalform->btnOk.click();
    });
    Form1->miSchalen.click();
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(schaalform->modalResult(), ui::mrOk);
    EXPECT_FALSE(schaalform->visible());
    EXPECT_EQ(Facades().cell(4, 1), "33.000");
    EXPECT_EQ(Form1->Extra1.count(), 1);
    EXPECT_EQ(Form1->Extra1.item(0), &Form1->miSchalen);
    EXPECT_TRUE(Form1->miSchalen.visible());
}

} // namespace
