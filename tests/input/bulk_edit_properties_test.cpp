// Tests of the bulk editing window's property panel ("Instellen") and standard frames: the panel shows shared
// values, every field is checked before a cell is written, and a frame's rename carries into the scenarios.
#include <string>
#include <vector>

#include "forms/selecteditfrm.h"
#include "model/grids_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

class BulkEditProperties : public GridsTest {
protected:
    // Compartment K with facade K1 (10 m wide, 3 high) and the given opening rows; the model read from the grids.
    void Model(const std::vector<Cells>& rows) {
        Facade(1, {"K1", "0", "0", "10", "0", "3", "90", "0", ""});
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "K1"});
        for (size_t i = 0; i < rows.size(); ++i)
            Opening(static_cast<int>(i) + 1, rows[i]);
        GridsToModel();
    }
    static Cells Row(const std::string& naam, const std::string& b, const std::string& h = "1.5",
                     const std::string& band = "") {
        return {naam, "1", "1", b, h, "nee", "K1", "K", band, ""};
    }
    Tselecteditform& W() { return *selecteditform; }
    // The whole opening row r, columns 1 to 10.
    Cells Cells10(int r) {
        Cells c;
        for (int k = 1; k <= 10; ++k)
            c.push_back(Openings().cell(k, r));
        return c;
    }
    // Checks and applies "Instellen" as "Ok" does; false when refused.
    bool Instellen(const std::vector<int>& sel) {
        if (!W().ControleerInstellen(sel)) return false;
        W().InstellenToepassen(sel);
        return true;
    }
    bool Kozijn(const std::vector<int>& sel) {
        if (!W().ControleerKozijn(sel)) return false;
        W().KozijnToepassen(sel);
        return true;
    }
    void Selecteer(const std::vector<int>& sel) {
        visualform->ListBox1.clear();
        for (const int i : sel)
            visualform->ListBox1.add(std::to_string(i));
    }
    void LeegVelden() {
        for (ui::Edit* e : {&W().ed_rechts, &W().ed_omhoog, &W().ed_breedte, &W().ed_hoogte, &W().ed_brandwerend,
                            &W().ed_balkon, &W().ed_overstek})
            e->clear();
        for (ui::ComboBox* c : {&W().brand_combo, &W().opgaand_combo, &W().gevel_combo})
            c->setText({});
    }
};

TEST_F(BulkEditProperties, PanelShowsSharedValues) {
    Model({Row("O1", "1.2"), Row("O2", "1.2"), Row("O3", "1.5")});
    const struct {
        std::vector<int> sel;
        const char* breedte;
    } cases[] = {{{1, 2}, "1.200"}, {{1, 2, 3}, ""}, {{3}, "1.500"}};
    for (const auto& c : cases) {
        Selecteer(c.sel);
        W().RadioButton6.setChecked(false);
        W().RadioButton6.setChecked(true);
        EXPECT_EQ(W().ed_breedte.text(), c.breedte);
        EXPECT_EQ(W().ed_omhoog.text(), "1.000");
        EXPECT_EQ(W().ed_hoogte.text(), "1.500");
        EXPECT_EQ(W().gevel_combo.text(), "K1");
        EXPECT_EQ(W().opgaand_combo.text(), "nee");
        EXPECT_TRUE(W().panelInstellen.visible());
    }
}

TEST_F(BulkEditProperties, BandKeepsEachSemiStateAndIsLimited) {
    // O1 is a semi-opening 1.2 wide, O2 an ordinary one 0.5 wide: the band is limited to each width.
    Model({Row("O1", "1.2", "1.5", "S0"), Row("O2", "0.5")});
    ASSERT_TRUE(openingen[1].semiopening);
    ASSERT_FALSE(openingen[2].semiopening);
    Selecteer({1, 2});
    W().RadioButton6.setChecked(false);
    W().RadioButton6.setChecked(true);
    EXPECT_EQ(W().cb_semiopening.state(), ui::CheckState::Grayed);
    LeegVelden();
    W().ed_brandwerend.setText("#r0.6");
    ASSERT_TRUE(Instellen({1, 2}));
    EXPECT_EQ(Openings().cell(9, 1), "S#R0.600");
    EXPECT_EQ(Openings().cell(9, 2), "#R0.500");
    // Checked box: both become semi-openings.
    W().cb_semiopening.setState(ui::CheckState::Checked);
    ASSERT_TRUE(Instellen({1, 2}));
    EXPECT_EQ(Openings().cell(9, 2), "S#R0.500");
}

TEST_F(BulkEditProperties, BandLimitedToHeightAndRelative) {
    const struct {
        bool relatief;
        const char* verwacht;
    } cases[] = {{false, "1.800"}, {true, "1.500"}};
    for (const auto& c : cases) {
        SetUp();
        Model({Row("O1", "1", "1.8")});
        LeegVelden();
        W().ed_brandwerend.setText("2.5");
        W().cb_relatief.setChecked(c.relatief);
        ASSERT_TRUE(Instellen({1}));
        EXPECT_EQ(Openings().cell(9, 1), c.verwacht) << c.relatief;
    }
}

TEST_F(BulkEditProperties, EveryFieldCheckedBeforeWriting) {
    const struct {
        const char* balkon;
        const char* overstek;
        const char* opgaand;
        const char* band;
        const char* melding;
        const char* focus;
    } cases[] = {
        {"0.1", "", "", "", "Getalwaarde is te klein ( < 0.2 )", "ed_balkon"},
        {"1", "1", "", "", "Kies óf een balkon óf een overstek door een van beide velden te wissen", "ed_balkon"},
        {"", "30", "", "", "Getalwaarde is te groot ( > 20 )", "ed_overstek"},
        {"1", "", "dakopening", "", "Een dakopening kan geen balkon/overstek hebben; wis de betreffende velden",
         "ed_balkon"},
        {"", "", "", "#rx", "X is geen getal....", "ed_brandwerend"},
    };
    for (const auto& c : cases) {
        SetUp();
        Model({Row("O1", "1"), Row("O2", "1")});
        const Cells voor1 = Cells10(1), voor2 = Cells10(2);
        LeegVelden();
        // Fields checked before the failing one would be written first.
        W().ed_rechts.setText("3");
        W().ed_omhoog.setText("0.5");
        W().ed_balkon.setText(c.balkon);
        W().ed_overstek.setText(c.overstek);
        W().opgaand_combo.setText(c.opgaand);
        W().ed_brandwerend.setText(c.band);
        EXPECT_FALSE(Instellen({1, 2})) << c.melding;
        ASSERT_NE(ui::Headless().lastMessage(), nullptr);
        EXPECT_EQ(ui::Headless().lastMessage()->text, c.melding);
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        ASSERT_NE(W().activeControl(), nullptr);
        EXPECT_EQ(W().activeControl()->name(), c.focus);
        EXPECT_EQ(Cells10(1), voor1) << c.melding;
        EXPECT_EQ(Cells10(2), voor2) << c.melding;
    }
}

TEST_F(BulkEditProperties, FrameRenamesOpeningAndItsScenarios) {
    // K0 and K1 are standard frames (no facade, no compartment); O7 an ordinary opening.
    Model({{"O12/K0", "2", "1", "1", "1.5", "nee", "K1", "K", "", ""},
           {"K0", "0", "0", "1", "1.5", "nee", "", "", "", ""},
           {"K1", "0", "0.2", "0.9", "2.1", "nee", "", "", "", ""},
           {"O7", "5", "0.4", "1.4", "1.6", "nee", "K1", "K", "", ""}});
    Scenario(1, {"S1", "K", "O12/K0", "Middenmidden"});
    Scenario(2, {"S2", "K", "O7", "Middenmidden"});
    W().combo_kozijn.setText("K1");
    ASSERT_TRUE(Kozijn({1}));
    EXPECT_EQ(Cells10(1), (Cells{"O12/K1", "2", "0.200", "0.900", "2.100", "nee", "K1", "K", "", ""}));
    EXPECT_EQ(Scenarios().cell(2, 1), "O12/K1");
    EXPECT_EQ(Scenarios().cell(2, 2), "O7");

    // An ordinary opening as model: the link is cut off, the size taken over, the scenario follows.
    GridsToModel();
    W().combo_kozijn.setText("O7");
    W().combo_horizontaal.setText("midden");
    ASSERT_TRUE(Kozijn({1}));
    EXPECT_EQ(Cells10(1), (Cells{"O12", "1.750", "0.400", "1.400", "1.600", "nee", "K1", "K", "", ""}));
    EXPECT_EQ(Scenarios().cell(2, 1), "O12");
}

TEST_F(BulkEditProperties, FrameRefusesNameOfAnotherOpening) {
    const Cells o7{"O7", "5", "0.4", "1.4", "1.6", "nee", "K1", "K", "", ""};
    const struct {
        const char* naam;
        Cells extra;
        std::vector<int> sel;
        const char* model;
    } cases[] = {
        // Another opening already bears the new name (letters compared without case).
        {"O12/K0", {"o12/k1", "6", "1", "1", "1.5", "nee", "K1", "K", "", ""}, {1}, "K1"},
        // Two selected openings would get one name.
        {"O12/K0", {"O12", "6", "1", "1", "1.5", "nee", "K1", "K", "", ""}, {1, 4}, "K1"},
        // A selected opening keeps the name another one would get.
        {"O12", {"O12/K1", "6", "1", "1", "1.5", "nee", "K1", "K", "", ""}, {4, 1}, "K1"},
        // An opening with an ordinary opening as model would keep no name at all.
        {"/K0", o7, {1}, "O7"},
    };
    for (const auto& c : cases) {
        SetUp();
        Model({{c.naam, "2", "1", "1", "1.5", "nee", "K1", "K", "", ""},
               {"K0", "0", "0", "1", "1.5", "nee", "", "", "", ""},
               {"K1", "0", "0.2", "0.9", "2.1", "nee", "", "", "", ""},
               c.extra});
        Scenario(1, {"S1", "K", c.naam, "Middenmidden"});
        const Cells voor1 = Cells10(1), voor4 = Cells10(4);
        W().combo_kozijn.setText(c.model);
        EXPECT_FALSE(Kozijn(c.sel)) << c.naam;
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_TRUE(W().combo_kozijn.focused());
        EXPECT_EQ(Cells10(1), voor1) << c.naam;
        EXPECT_EQ(Cells10(4), voor4) << c.naam;
        EXPECT_EQ(Scenarios().cell(2, 1), c.naam);
    }
}

} // namespace
} // namespace qvtest
