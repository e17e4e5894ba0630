// Tests of the facade editor's reshaping operations: setting data within its limits, enlarging, turning, reversing
// and aligning facades to the first selected one.
#include <cmath>
#include <optional>

#include "facade_move_reshape_fixture.h"
#include "input/gevelvormen.h"
#include "model/vectors.h"

namespace qvtest {
namespace {

using namespace qv;

class FacadeReshape : public FacadeMoveReshapeTest {
protected:
    // The plan corners of a facade row as numbers.
    std::vector<double> Corners(int row) {
        std::vector<double> v;
        for (const std::string& c : Cols(row))
            v.push_back(ParseFloatAnyDecimal(c));
        return v;
    }
    void ExpectCorners(int row, const std::vector<double>& expected, const std::string& what) {
        const std::vector<double> v = Corners(row);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(v[i], expected[i], 1e-3) << what << " corner value " << i;
    }
};

// Three facades of heights 3, 5 and 6; limits of inclination 25..90. Columns 4..9 of the first row are
// RO_X, RO_Y, Hoogte, Hoek hor, Omhoog, Wanddikte.
TEST_F(FacadeReshape, SetDataWithinLimits) {
    const std::string hoogteMin = "Minimale gevelhoogte bedraagt 1 m! Nivo niet aangepast";
    const std::string hellingMin = "Gevelhelling moet ten minste 25 bedragen";
    const struct {
        Cells velden;
        std::optional<double> helling; // value 3 as the number typed, when its text cannot hold it
        bool ok;
        std::string melding;
        Cells rij1;
        Cells hoogten23;
    } cases[] = {
        {{"4"}, {}, true, "", {"10", "0", "4.000", "90.000", "0.000", "0.200"}, {"4.000", "4.000"}},
        {{"-999"}, {}, true, "", {"10", "0", "3.000", "90.000", "0.000", "0.200"}, {"3.000", "3.000"}},
        {{""}, {}, true, "", {"10", "0", "3.000", "90.000", "0.000", "0.200"}, {"5.000", "6.000"}},
        {{"1"}, {}, true, hoogteMin, {"10", "0", "3", "90.000", "0.000", "0.200"}, {"5", "6"}},
        {{"", "-8"}, {}, true, "", {"10", "0", "3.000", "90.000", "-8.000", "0.200"}, {"5.000", "6.000"}},
        {{"", "-8.0001"},
         {},
         true,
         "Minimale waarde voor het nivo is -8 m! Nivo niet aangepast",
         {"10", "0", "3.000", "90.000", "0", "0.200"},
         {"5.000", "6.000"}},
        {{"", "", "25"}, {}, true, "", {"10", "0", "3.000", "25.000", "0.000", "0.200"}, {"5.000", "6.000"}},
        {{"", "", "20"}, {}, false, hellingMin, {"10", "0", "3.000", "90", "0.000", "0.2"}, {"5", "6"}},
        {{"", "", "25"}, 25.0 - 1e-12, false, hellingMin, {"10", "0", "3.000", "90", "0.000", "0.2"}, {"5", "6"}},
        {{"5", "2", "95"},
         {},
         false,
         "Vooroverhellende gevels niet toegestaan",
         {"10", "0", "5.000", "90", "2.000", "0.2"},
         {"5", "6"}},
        {{"", "", "", "0.6"},
         {},
         true,
         "Maximale wanddikte bedraagt 0.5 m ! Waarde niet aangepast",
         {"10", "0", "3.000", "90.000", "0.000", "0.2"},
         {"5.000", "6.000"}},
        {{"", "", "", "-0.2"}, {}, true, "", {"10", "0", "3.000", "90.000", "0.000", "0.000"}, {"5.000", "6.000"}},
        {{"", "", "", "", "4"},
         {},
         true,
         "",
         {"4.000", "0.000", "3.000", "90.000", "0.000", "0.200"},
         {"5.000", "6.000"}},
        {{"", "", "", "", "0.05"}, {}, true, "", {"10", "0", "3.000", "90.000", "0.000", "0.200"}, {"5.000", "6.000"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Facade(1, {"F1", "0", "0", "10", "0", "3", "90", "0", "0.2"});
        Facade(2, {"F2", "0", "5", "10", "5", "5", "90", "0", "0.2"});
        Facade(3, {"F3", "0", "10", "10", "10", "6", "90", "0", "0.2"});
        GevelKlik k = Klik({"F1", "F2", "F3"}, c.velden);
        if (c.helling) k.waarde[3] = *c.helling;
        mingevelhelling = 25;
        maxgevelhelling = 90;
        const std::string wat = c.velden.back();
        EXPECT_EQ(InstellenGegevens(k), c.ok) << wat;
        EXPECT_EQ(ui::Headless().messageCount(), c.melding.empty() ? 0 : 1) << wat;
        EXPECT_EQ(LastMessage(), c.melding) << wat;
        EXPECT_EQ(Cols(1, 4, 9), c.rij1) << wat;
        EXPECT_EQ((Cells{Facades().cell(6, 2), Facades().cell(6, 3)}), c.hoogten23) << wat;
        EXPECT_EQ(k.wijziging, c.ok ? "gevel" : "") << wat;
    }
}

TEST_F(FacadeReshape, EnlargeAtBothEnds) {
    const struct {
        Cells velden;
        std::vector<double> hoeken;
        std::string hoogte;
    } cases[] = {
        {{"1", "2", "0.5"}, {-1, 0, 12, 0}, "3"},
        {{"0", "0", "-2"}, {0, 0, 10, 0}, "-2.000"},
    };
    for (const auto& c : cases) {
        SetUp();
        Wall(1, "G", {"0", "0", "10", "0"});
        GevelKlik k = Klik({"G"}, c.velden);
        ASSERT_TRUE(Vergroten(k));
        ExpectCorners(1, c.hoeken, c.hoogte);
        EXPECT_EQ(Facades().cell(6, 1), c.hoogte);
        EXPECT_EQ(k.wijziging, "gevel opening");
    }
    // Openings kept in place move along the facade by the length gained at its LO end.
    SetUp();
    Wall(1, "G", {"0", "0", "10", "0"});
    Opening(1, {"O1", "2", "0.5", "1", "1", "nee", "G", "", "", ""});
    GevelKlik k = Klik({"G"}, {"1.5", "0", "0"});
    k.openingenVast = true;
    ASSERT_TRUE(Vergroten(k));
    ExpectCorners(1, {-1.5, 0, 10, 0}, "vast");
    EXPECT_EQ(Openings().cell(2, 1), "3.500");
}

TEST_F(FacadeReshape, TurnAboutFirstFacadeAndReverse) {
    Wall(1, "A", {"0", "0", "10", "0"});
    Wall(2, "B", {"10", "0", "10", "5"});
    GevelKlik k = Klik({"A", "B"}, {"90"});
    ASSERT_TRUE(Draaien(k));
    ExpectCorners(1, {0, 0, 0, -10}, "A");
    ExpectCorners(2, {0, -10, 5, -10}, "B");
    EXPECT_EQ(Cols(1, 6, 8), (Cells{"3", "90", "0"}));

    SetUp();
    Wall(1, "A", {"0", "0", "10", "0"});
    const auto voor = FacadeRows();
    for (int keer = 1; keer <= 2; ++keer) {
        k = Klik({"A"});
        ASSERT_TRUE(Omkeren(k));
        EXPECT_EQ(Cols(1), keer == 1 ? (Cells{"10", "0", "0", "0"}) : (Cells{"0", "0", "10", "0"}));
    }
    EXPECT_EQ(FacadeRows(), voor);
}

// Reference R along grid X; G turned by the given angle in the grid. G turns the shorter way: to face the same way
// as R up to 90 degrees, to face the opposite way beyond.
TEST_F(FacadeReshape, AlignParallelTurnsTheShortWay) {
    const double s = 10.0 * std::sin(std::numbers::pi / 3.0);
    const struct {
        Cells g;
        std::vector<double> hoeken;
        double cosinus; // of the angle between the normals afterwards
    } cases[] = {
        {{"20", "0", "15", std::to_string(s)}, {20, 0, 10, 0}, -1.0},
        {{"20", "0", "15", std::to_string(-s)}, {20, 0, 10, 0}, -1.0},
        {{"20", "0", "25", std::to_string(s)}, {20, 0, 30, 0}, 1.0},
    };
    for (const auto& c : cases) {
        SetUp();
        Facade(1, {"R", "0", "0", "10", "0", "3", "85", "0", ""});
        Facade(2, {"G", c.g[0], c.g[1], c.g[2], c.g[3], "3", "90", "0", ""});
        GevelKlik k = Klik({"R", "G"});
        ASSERT_TRUE(UitlijnenEvenwijdig(k));
        ExpectCorners(2, c.hoeken, c.g[3]);
        EXPECT_EQ(Facades().cell(7, 2), "85");
        EXPECT_EQ(k.wijziging, "gevel");
        GridsToModel();
        const TVectorj nr = gevels[static_cast<size_t>(Index("R"))].normaal;
        const TVectorj ng = gevels[static_cast<size_t>(Index("G"))].normaal;
        EXPECT_NEAR(VecDot(VecNormalize({nr.X, 0, nr.Z}), VecNormalize({ng.X, 0, ng.Z})), c.cosinus, 1e-6) << c.g[3];
    }
}

TEST_F(FacadeReshape, AlignCoincidentMovesIntoReferencePlane) {
    Wall(1, "R", {"0", "0", "10", "0"});
    Wall(2, "G", {"20", "5", "30", "6"});
    Wall(3, "H", {"30", "6", "30", "10"});
    GevelKlik k = Klik({"R", "G"});
    k.aansluiten = true;
    ASSERT_TRUE(UitlijnenSamenvallend(k));
    ExpectCorners(2, {20, 0, 30.05, 0}, "G");
    // H's LO followed G's RO.
    EXPECT_EQ(Cols(3), (Cells{Facades().cell(4, 2), Facades().cell(5, 2), "30", "10"}));
}

// The join written for G is in the model before H, the next facade, is aligned: H turns about its joined LO.
TEST_F(FacadeReshape, AlignCoincidentChainTakesEarlierJoins) {
    Wall(1, "R", {"0", "0", "10", "0"});
    Wall(2, "G", {"20", "5", "30", "6"});
    Wall(3, "H", {"30", "6", "30", "10"});
    GevelKlik k = Klik({"R", "G", "H"});
    k.aansluiten = true;
    ASSERT_TRUE(UitlijnenSamenvallend(k));
    ExpectCorners(2, {20, 0, 30.05, 0}, "G");
    EXPECT_EQ((Cells{Facades().cell(2, 3), Facades().cell(3, 3)}), (Cells{Facades().cell(4, 2), Facades().cell(5, 2)}));
    EXPECT_NEAR(ParseFloatAnyDecimal(Facades().cell(5, 3)), 0.0, 1e-3);
}

// Through the editor's Ok: inclination 95 after the height and level were written leaves the grids as they were,
// takes no undo step and keeps the editor open.
TEST_F(FacadeReshape, OkRefusedInclinationLeavesGrids) {
    Facade(1, {"F1", "0", "0", "10", "0", "3", "90", "0", "0.2"});
    Facade(2, {"F2", "0", "5", "10", "5", "5", "90", "0", "0.2"});
    Update();
    const auto voor = GridText();
    const int vooraf = undonieuwste;
    Ok("Instellen (gegevens)", {"F1", "F2"}, {"5", "2", "95"});
    EXPECT_EQ(undonieuwste, vooraf + 1); // only the state before, stored by Ok()
    EXPECT_EQ(LastMessage(), "Vooroverhellende gevels niet toegestaan");
    EXPECT_EQ(GridText(), voor);
    EXPECT_TRUE(editgevel->visible());
    EXPECT_DOUBLE_EQ(gevels[static_cast<size_t>(Index("F1"))].hoogte, 3.0);

    // Corrected and Ok again: only the typed field counts, the empty ones keep each facade's own value.
    Ok("Instellen (gegevens)", {"F1", "F2"}, {"4"});
    EXPECT_FALSE(editgevel->visible());
    EXPECT_EQ((Cells{Facades().cell(6, 1), Facades().cell(6, 2)}), (Cells{"4.000", "4.000"}));
    EXPECT_EQ((Cells{Facades().cell(8, 1), Facades().cell(7, 2)}), (Cells{"0.000", "90.000"}));
    EXPECT_DOUBLE_EQ(gevels[static_cast<size_t>(Index("F2"))].hoogte, 4.0);
}

// Every moving, copying and reshaping operation through the editor's Ok: it changes the grids, takes one undo step,
// and that step gives the four grids back exactly.
TEST_F(FacadeReshape, EachOperationThroughOkIsOneUndoStep) {
    struct Geval {
        const char* bewerking;
        Cells namen;
        Cells velden;
    };
    const Geval gevallen[] = {
        {"Verschuiven XY", {"G"}, {"1", "2", "0"}},
        {"Verschuiven //", {"G"}, {"1", "0.5", "0"}},
        {"Copieren XY", {"G"}, {"0", "3", "0"}},
        {"Copieren //", {"G"}, {"2", "0", "0"}},
        {"Aanbouwen", {"G"}, {"2", "3", "90"}},
        {"Vergroten", {"G"}, {"1", "0.5", "0"}},
        {"Draaien", {"G"}, {"30"}},
        {"Omkeren", {"G"}, {}},
        {"Instellen (gegevens)", {"G"}, {"4", "0.5", "80", "0.3", "6"}},
        {"Uitlijnen evenwijdig", {"G", "K"}, {}},
        {"Uitlijnen samenvallend", {"G", "K"}, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bewerking);
        TearDown();
        SetUp();
        Wall(1, "G", {"0", "0", "5", "0"});
        Wall(2, "H", {"5", "0", "5", "5"});
        Wall(3, "K", {"0", "3", "4", "6"});
        Update();
        const auto voor = GridText();
        const int vooraf = undonieuwste;
        Ok(g.bewerking, g.namen, g.velden);
        EXPECT_EQ(LastMessage(), "");
        EXPECT_FALSE(editgevel->visible());
        EXPECT_NE(GridText(), voor);
        EXPECT_EQ(undonieuwste, vooraf + 2); // the state before, stored by Ok(), and the operation's step
        HerstelInvoerStap();
        EXPECT_EQ(GridText(), voor);
    }
}

} // namespace
} // namespace qvtest
