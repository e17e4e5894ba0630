// Tests of the facade joins: nearest-end snap, the joins on the crossing point, and openings that keep their place.
#include "grids_fixture.h"
#include "model/gevelaansluiten.h"

namespace qvtest {
namespace {

using namespace qv;

Cells Corners(int row) {
    const ui::StringGrid& g = inputform->StringGrid2;
    return {g.cell(2, row), g.cell(3, row), g.cell(4, row), g.cell(5, row)};
}

Cells operator+(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Join = void (*)(const std::string&, const std::string&, ui::StringGrid&, ui::StringGrid&, bool);

class FacadeJoining : public GridsTest {
protected:
    // A from (0, 0) to (10, 0); B given in grid coordinates; both 3 m high and vertical.
    void Model(const Cells& a, const Cells& b) {
        Facade(1, Cells{"A"} + a);
        Facade(2, Cells{"B"} + b);
        Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "A B"});
        Opening(1, {"O1", "1", "0.5", "1", "1", "nee", "B", "K", "", ""});
        Opening(2, {"O2", "2", "0.5", "1", "1", "nee", "A", "K", "", ""});
        GridsToModel();
        ASSERT_EQ(nrgevels, 2);
        ASSERT_EQ(nropeningen, 2);
    }
    void Run(Join join, bool vast) { join("A", "B", Facades(), Openings(), vast); }
};

Cells Xy(const char* x1, const char* y1, const char* x2, const char* y2) {
    return {x1, y1, x2, y2, "3", "90", "0", ""};
}

// B at a right angle to A, its nearest end 0.3 m from A's right end (10, 0).
TEST_F(FacadeJoining, RightAngleSnapAndCorner) {
    const struct {
        Join join;
        Cells a, b;
    } cases[] = {
        {&SluitGevelsAanXY, {"0.000", "0.000", "10.000", "0.000"}, {"10.000", "0.000", "10.300", "5.000"}},
        {&SluitGevelsAanOpSnijpunt, {"0.000", "0.000", "10.300", "0.000"}, {"10.300", "0.000", "10.300", "5.000"}},
        {&SluitGevelsEnkelzijdigAan, {"0.000", "0.000", "10.300", "0.000"}, {"10.300", "0.000", "10.300", "5.000"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Model(Xy("0", "0", "10", "0"), Xy("10.3", "0.3", "10.3", "5"));
        Run(c.join, false);
        EXPECT_EQ(Corners(1), c.a);
        EXPECT_EQ(Corners(2), c.b);
    }
}

TEST_F(FacadeJoining, EndsThatMeetAreWrittenAgain) {
    Model(Xy("0", "0", "10", "0"), Xy("10", "0", "10", "5"));
    Facades().setCell(2, 1, "0.0");
    Facades().setCell(4, 2, "10");
    SluitGevelsAanXY("a", "b", Facades(), Openings(), true);
    EXPECT_EQ(Corners(1), (Cells{"0.000", "0.000", "10.000", "0.000"}));
    EXPECT_EQ(Corners(2), (Cells{"10.000", "0.000", "10.000", "5.000"}));
}

// B crosses A's line at (7, 0), 30 % of A's length from its right end.
TEST_F(FacadeJoining, CrossingInsideA) {
    Model(Xy("0", "0", "10", "0"), Xy("7", "1", "7", "5"));
    SluitGevelsAanOpSnijpunt("A", "B", Facades(), Openings(), false);
    EXPECT_EQ(Corners(1), (Cells{"0.000", "0.000", "7.000", "0.000"}));
    EXPECT_EQ(Corners(2), (Cells{"7.000", "0.000", "7.000", "5.000"}));

    SetUp();
    Model(Xy("0", "0", "10", "0"), Xy("7", "1", "7", "5"));
    SluitGevelsEnkelzijdigAan("A", "B", Facades(), Openings(), false);
    EXPECT_EQ(Corners(1), (Cells{"0.000", "0.000", "10.000", "0.000"}));
    EXPECT_EQ(Corners(2), (Cells{"7.000", "0.000", "7.000", "5.000"}));
}

TEST_F(FacadeJoining, ParallelFacadesFallBackToTheSnap) {
    for (Join join : {&SluitGevelsAanOpSnijpunt, &SluitGevelsEnkelzijdigAan}) {
        SetUp();
        Model(Xy("0", "0", "10", "0"), Xy("10.5", "0.2", "15", "0.2"));
        Run(join, false);
        EXPECT_EQ(Corners(1), (Cells{"0.000", "0.000", "10.000", "0.000"}));
        EXPECT_EQ(Corners(2), (Cells{"10.000", "0.000", "15.000", "0.200"}));
    }
}

// B at a right angle to A with its LO end 0.5 m off A's line: the corner join lengthens B by 0.5 m at its LO end
// (and a lengthening of 0.0005 m moves nothing); A lengthened by 1 m at its LO end takes its openings along always.
TEST_F(FacadeJoining, OpeningsKeepTheirPlace) {
    const struct {
        Join join;
        Cells a, b;
        bool vast;
        const char* reB;
        double rechtsB;
        const char* reA;
    } cases[] = {
        {&SluitGevelsAanOpSnijpunt, Xy("0", "0", "10", "0"), Xy("10", "0.5", "10", "5"), true, "1.500", 1.5, "2"},
        {&SluitGevelsAanOpSnijpunt, Xy("0", "0", "10", "0"), Xy("10", "0.5", "10", "5"), false, "1", 1.0, "2"},
        {&SluitGevelsAanOpSnijpunt, Xy("0", "0", "10", "0"), Xy("10", "0.0005", "10", "5"), true, "1", 1.0, "2"},
        {&SluitGevelsAanOpSnijpunt, Xy("1", "0", "10", "0"), Xy("0", "0", "0", "5"), false, "1", 1.0, "3.000"},
        {&SluitGevelsAanXY, Xy("0", "0", "10", "0"), Xy("10", "0.5", "10", "5"), true, "1.500", 1.5, "2"},
        {&SluitGevelsAanXY, Xy("1", "0", "10", "0"), Xy("1", "0.5", "1", "5"), true, "1.500", 1.5, "2"},
    };
    for (const auto& c : cases) {
        SetUp();
        Model(c.a, c.b);
        Run(c.join, c.vast);
        EXPECT_EQ(Openings().cell(2, 1), c.reB) << c.b[1];
        EXPECT_NEAR(openingen[1].rechts, c.rechtsB, 1e-9);
        EXPECT_EQ(Openings().cell(2, 2), c.reA);
    }
}

// The Re cells of one facade's openings move by the distance; the records and other facades' openings stay.
TEST_F(FacadeJoining, ShiftOpeningsInAFacade) {
    Model(Xy("0", "0", "10", "0"), Xy("10", "0", "10", "5"));
    OpeningenInGevelVerschuiven(2, Openings(), -0.25);
    EXPECT_EQ(Openings().cell(2, 1), "0.750");
    EXPECT_EQ(Openings().cell(2, 2), "2");
    EXPECT_NEAR(openingen[1].rechts, 1.0, 1e-12);
}

} // namespace
} // namespace qvtest
