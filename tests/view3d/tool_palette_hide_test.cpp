// The tool palette's hide commands: hiding the 3D selection with what stands only on it, showing everything again,
// and hiding the facades in front of one facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;

class ToolPaletteHide : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SquareRoom(1, 1, 1, "K");
        Facade(5, {"X", "0", "-5", "10", "-5", "3", "90", "0"}); // a wall outside, parallel to K1
        Scenario(1, {"s1", "K", "OK", "Linksboven"});
        Update();
    }
    std::vector<int> Verborgen() {
        std::vector<int> uit;
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].onzichtbaar) uit.push_back(i);
        return uit;
    }
};

TEST_F(ToolPaletteHide, HidesTheSelectionAndWhatStandsOnlyOnIt) {
    V().ListBox2.setItems({"000001"});
    snelbuttonform->btn_verberg.click();
    EXPECT_EQ(Verborgen(), (std::vector<int>{1}));
    EXPECT_TRUE(openingen[1].onzichtbaar); // on K1
    EXPECT_FALSE(brandruimtes[1].onzichtbaar);
    EXPECT_TRUE(scenarios[1].onzichtbaar); // its opening is hidden
    EXPECT_EQ(V().ListBox2.count(), 0);
    EXPECT_TRUE(gevelsverborgen);
    V().ListBox2.setItems({"000002", "000003", "000004"});
    snelbuttonform->btn_verberg.click();
    EXPECT_TRUE(brandruimtes[1].onzichtbaar);
    EXPECT_FALSE(gevels[5].onzichtbaar);
    // Nothing selected: only the status text.
    snelbuttonform->btn_verberg.click();
    EXPECT_EQ(V().Panel1.caption(), "Selectie objecten is leeg!");
    snelbuttonform->Button1.click();
    EXPECT_TRUE(Verborgen().empty());
    EXPECT_FALSE(openingen[1].onzichtbaar);
    EXPECT_FALSE(brandruimtes[1].onzichtbaar);
    EXPECT_FALSE(scenarios[1].onzichtbaar);
    EXPECT_FALSE(gevelsverborgen);
    snelbuttonform->Button1.click();
    EXPECT_EQ(V().Panel1.caption(), "Geen onzichtbare objecten gevonden!");
}

// The facades with a corner more than 0.1 m on the side K1's normal points to are hidden; K1 itself stays.
TEST_F(ToolPaletteHide, HidesTheFacadesInFrontOfOneFacade) {
    V().ListBox2.setItems({"000001"});
    const TVectorj n = gevels[1].normaal;
    ASSERT_GT(n.Z, 0.9); // K1 faces grid -Y (model +Z), towards X
    snelbuttonform->Button7.click();
    EXPECT_EQ(Verborgen(), (std::vector<int>{5}));
    EXPECT_EQ(V().ListBox2.count(), 0);
}

} // namespace
