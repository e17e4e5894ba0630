// The facade editor's hide operations through its Ok click: they hide facades in the 3D view, write no grid text
// and take no undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/inputfrm.h"
#include "input/facade_link_fixture.h"

namespace {

using namespace qv;

class FacadeHide : public qvtest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SquareRoom(1, 1, 1, "K");                                    // K1 along grid Y 0, K3 along grid Y 10
        Facade(5, {"F", "0", "-5", "10", "-5", "3", "90", "0", ""}); // 5 m in front of K1
        Start();
    }
    static std::vector<std::string> Verborgen() {
        std::vector<std::string> namen;
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].onzichtbaar) namen.push_back(gevels[static_cast<size_t>(i)].name);
        return namen;
    }
    // Hidden facades stay hidden through the editor's 3D update; nothing else changed.
    void ExpectHiddenWithoutChange(const std::vector<std::string>& namen) {
        EXPECT_EQ(ui::Headless().messageCount(), 0) << Melding();
        EXPECT_EQ(Verborgen(), namen);
        EXPECT_EQ(V().ListBox2.count(), 0);
        EXPECT_EQ(GridText(), voor);
        EXPECT_EQ(undonieuwste, stap);
        EXPECT_FALSE(E().visible());
    }
};

TEST_F(FacadeHide, TemporarilyHidesTheSelection) {
    Open("Onzichtbaar (tijdelijk)", {2, 3});
    E().Button1.click();
    ExpectHiddenWithoutChange({"K2", "K3"});
}

TEST_F(FacadeHide, HidesTheFacadesInFrontOfTheSelectedOne) {
    Open("Onzichtbaar vóór geselecteerde gevel", {1});
    E().Button1.click();
    ExpectHiddenWithoutChange({"F"});
}

TEST_F(FacadeHide, FacadesInFrontOfMoreThanOneFacadeAreRefused) {
    Open("Onzichtbaar vóór geselecteerde gevel", {1, 3});
    E().Button1.click();
    EXPECT_EQ(Melding(), "Deze bewerking is niet gelijktijdig voor meerdere gevels mogelijk \rselecteer één gevel ");
    EXPECT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_TRUE(Verborgen().empty());
    EXPECT_EQ(V().ListBox2.count(), 2);
    ExpectRefused();
}

} // namespace
