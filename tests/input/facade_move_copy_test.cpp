// Tests of the facade editor's moving and copying operations: shifts in grid and along a facade, the joins that
// follow a moved facade, copies displaced and mirrored, and a facade built onto another.
#include <cmath>

#include "facade_move_reshape_fixture.h"
#include "forms/informatiefrm.h"
#include "input/gevelverplaatsen.h"
#include "model/vectors.h"

namespace qvtest {
namespace {

using namespace qv;

std::string F3FacadeMoveCopy(double x) {
    return os::FormatFloat("0.000", x);
}

class FacadeMoveCopy : public FacadeMoveReshapeTest {};

TEST_F(FacadeMoveCopy, ShiftXYRewritesCornersAndLevel) {
    Wall(1, "G", {"0", "0", "5", "0"});
    GevelKlik k = Klik({"G"}, {"1", "2", "0"});
    ASSERT_TRUE(VerschuivenXY(k));
    EXPECT_EQ(Cols(1, 2, 8), (Cells{"1.000", "2.000", "6.000", "2.000", "3", "90", "0.000"}));
    EXPECT_EQ(k.wijziging, "gevel opening");
}

// P's LO is the RO of N1 (same level) and of N2 (0.1 m higher); P's RO is the LO of N3.
TEST_F(FacadeMoveCopy, ShiftXYKeepsJoinsOfNeighboursAtTheSameLevel) {
    for (bool aansluiten : {true, false}) {
        SetUp();
        Wall(1, "P", {"0", "0", "5", "0"});
        Wall(2, "N1", {"-5", "0", "0", "0"});
        Wall(3, "N2", {"0", "-5", "0", "0"}, "0.1");
        Wall(4, "N3", {"5", "0", "5", "5"});
        GevelKlik k = Klik({"P"}, {"1", "2", "0"});
        k.aansluiten = aansluiten;
        ASSERT_TRUE(VerschuivenXY(k));
        EXPECT_EQ(Cols(1), (Cells{"1.000", "2.000", "6.000", "2.000"}));
        EXPECT_EQ(Cols(2), aansluiten ? (Cells{"-5", "0", "1.000", "2.000"}) : (Cells{"-5", "0", "0", "0"}));
        EXPECT_EQ(Cols(3), (Cells{"0", "-5", "0", "0"}));
        EXPECT_EQ(Cols(4), aansluiten ? (Cells{"6.000", "2.000", "5", "5"}) : (Cells{"5", "0", "5", "5"}));
    }
}

// J's LO follows P's LO; with openings kept in place, J's opening moves along J by the length J gained.
TEST_F(FacadeMoveCopy, ShiftXYKeepsJoinedOpeningsInPlace) {
    for (bool vast : {true, false}) {
        SetUp();
        Wall(1, "P", {"0", "0", "5", "0"});
        Wall(2, "J", {"0", "0", "0", "5"});
        Opening(1, {"O1", "2", "0.5", "1", "1", "nee", "J", "", "", ""});
        GevelKlik k = Klik({"P"}, {"1", "0", "0"});
        k.aansluiten = true;
        k.openingenVast = vast;
        ASSERT_TRUE(VerschuivenXY(k));
        EXPECT_EQ(Cols(2), (Cells{"1.000", "0.000", "0", "5"}));
        EXPECT_EQ(Openings().cell(2, 1), vast ? F3FacadeMoveCopy(2.0 + std::sqrt(26.0) - 5.0) : "2");
    }
}

TEST_F(FacadeMoveCopy, RefusalsWriteNothing) {
    const struct {
        GevelBewerking op;
        Cells selectie;
        bool aansluiten;
        std::string melding;
    } cases[] = {
        {&VerschuivenXY,
         {"A", "B"},
         true,
         "Deze bewerking is niet gelijktijdig voor meerdere gevels mogelijk \rin combinatie met optie : "
         "\"Gevelblokken sluiten\""},
        {&VerschuivenEvenwijdig,
         {"A", "B"},
         true,
         "Meerdere gevels verschuiven met optie \"Gevelblok sluiten\" is niet mogelijk...."},
        {&Aanbouwen, {"A", "B"}, false, "Voor het aanbouwen slechts 1 gevel selecteren waaraan gebouwd moet worden"},
        {&VerschuivenXY, {}, false, "selecteer een of meer gevels voor deze bewerking"},
        {&CopierenXY, {}, false, "selecteer een of meer gevels voor deze bewerking"},
        {&Aanbouwen, {}, false, "selecteer een of meer gevels voor deze bewerking"},
    };
    for (const auto& c : cases) {
        SetUp();
        Wall(1, "A", {"0", "0", "5", "0"});
        Wall(2, "B", {"5", "0", "5", "5"});
        GevelKlik k = Klik(c.selectie, {"1", "2", "3"});
        k.aansluiten = c.aansluiten;
        const auto voor = FacadeRows();
        EXPECT_FALSE(c.op(k)) << c.melding;
        EXPECT_EQ(LastMessage(), c.melding);
        EXPECT_EQ(FacadeRows(), voor) << c.melding;
        EXPECT_TRUE(k.wijziging.empty());
    }
    // A selection entry that names no facade of the tables.
    SetUp();
    Wall(1, "A", {"0", "0", "5", "0"});
    GevelKlik k = Klik({"A"}, {"1"});
    k.selectie.push_back(7);
    const auto voor = FacadeRows();
    EXPECT_FALSE(VerschuivenXY(k));
    EXPECT_EQ(LastMessage(), "selecteer een of meer gevels voor deze bewerking");
    EXPECT_EQ(FacadeRows(), voor);
}

// The last picked facade gives the vector for the whole selection; without one (or with a name no facade has),
// the first selected facade does.
TEST_F(FacadeMoveCopy, ShiftAlongFacadeTakesTheReferenceVector) {
    for (const std::string gekozen : {"H", "", "XX"}) {
        SetUp();
        Wall(1, "G", {"0", "0", "5", "0"});
        Wall(2, "H", {"10", "0", "10", "5"});
        GevelKlik k = Klik({"G", "H"}, {"1", "0", "0.5"});
        gekozengevel = gekozen;
        const Tgevel& ref = gevels[static_cast<size_t>(Index(gekozen == "H" ? "H" : "G"))];
        ASSERT_NEAR(VecLength(ref.normaal), 1.0, 1e-9);
        const Tgevel g = gevels[static_cast<size_t>(Index("G"))], h = gevels[static_cast<size_t>(Index("H"))];
        ASSERT_TRUE(VerschuivenEvenwijdig(k)) << gekozen;
        const TVectorj n = ref.normaal;
        EXPECT_EQ(Cols(1, 2, 8),
                  (Cells{F3FacadeMoveCopy(g.a.X + n.X), F3FacadeMoveCopy(-(g.a.Z + n.Z)), F3FacadeMoveCopy(g.b.X + n.X),
                         F3FacadeMoveCopy(-(g.b.Z + n.Z)), "3", "90", "0.500"}))
            << gekozen;
        EXPECT_EQ(Cols(2), (Cells{F3FacadeMoveCopy(h.a.X + n.X), F3FacadeMoveCopy(-(h.a.Z + n.Z)),
                                  F3FacadeMoveCopy(h.b.X + n.X), F3FacadeMoveCopy(-(h.b.Z + n.Z))}))
            << gekozen;
    }
}

// A cell that is no number stops the shift with a message; rows already written keep their new text.
TEST_F(FacadeMoveCopy, ShiftXYStopsAtACellThatIsNoNumber) {
    Wall(1, "A", {"0", "0", "5", "0"});
    Wall(2, "B", {"5", "0", "5", "5"});
    GevelKlik k = Klik({"A", "B"}, {"1", "0", "0"});
    Facades().setCell(4, 2, "abc");
    EXPECT_FALSE(VerschuivenXY(k));
    EXPECT_EQ(LastMessage(), "geen correct getal ingevoerd, probeer opnieuw...");
    EXPECT_EQ(Cols(1), (Cells{"1.000", "0.000", "6.000", "0.000"}));
    EXPECT_EQ(Cols(2), (Cells{"5", "0", "abc", "5"}));
}

// Copies along the first selected facade (no facade picked), raised by value 3.
TEST_F(FacadeMoveCopy, CopyAlongFacade) {
    Wall(1, "G", {"0", "0", "5", "0"}, "1");
    GevelKlik k = Klik({"G"}, {"0", "2", "1"});
    ASSERT_TRUE(CopierenEvenwijdig(k));
    const int r = RowOf("G_co1");
    ASSERT_GT(r, 1);
    EXPECT_EQ(Cols(r, 2, 8), (Cells{"2.000", "0.000", "7.000", "0.000", "3.000", "90.000", "2.000"}));
    EXPECT_EQ(k.wijziging, "opening+gevel+brand");
}

TEST_F(FacadeMoveCopy, CopyXYGoesUpGridY) {
    Wall(1, "G", {"0", "0", "5", "0"});
    GevelKlik k = Klik({"G"}, {"0", "3", "0"});
    ASSERT_TRUE(CopierenXY(k));
    const int r = RowOf("G_co1");
    ASSERT_GT(r, 1);
    EXPECT_EQ(Cols(r), (Cells{"0.000", "3.000", "5.000", "3.000"}));
    EXPECT_EQ(Cols(1), (Cells{"0", "0", "5", "0"}));
    EXPECT_EQ(k.wijziging, "opening+gevel+brand");
    EXPECT_EQ(aantalnieuwegevels, 1);
}

TEST_F(FacadeMoveCopy, CopyAcrossPlotBoundaryBelowOneCentimetreIsRefused) {
    Wall(1, "G", {"0", "0", "5", "0"});
    gekozengevel = "G";
    for (const Cells& velden : {Cells{"0.005", "1"}, Cells{"1", "0.005"}}) {
        GevelKlik k = Klik({"G"}, velden);
        const auto voor = FacadeRows();
        EXPECT_FALSE(CopierenSS(k));
        EXPECT_EQ(Informatiefrm->Memo1.text(),
                  "Bewerking afgebroken; afstand tot de erfgrens moet minimaal 0.01 m bedragen");
        EXPECT_EQ(FacadeRows(), voor);
        EXPECT_TRUE(selectieactief);
    }
}

// Mirrored in the plot boundary 5 m in front of the facade, the copy lies 10 m away, also when no facade was
// picked (the first selected one is the reference then).
TEST_F(FacadeMoveCopy, CopyAcrossPlotBoundaryMirrors) {
    for (const std::string gekozen : {"G", "", "XX"}) {
        SetUp();
        Wall(1, "G", {"0", "0", "10", "0"});
        GevelKlik k = Klik({"G"}, {"5", "5"});
        gekozengevel = gekozen;
        ASSERT_TRUE(CopierenSS(k)) << gekozen;
        const int r = RowOf("G_co1");
        ASSERT_GT(r, 1) << gekozen;
        const Cells c = Cols(r);
        double v[4];
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(TryParseFloat(c[static_cast<size_t>(i)], v[i])) << gekozen << " " << c[static_cast<size_t>(i)];
        EXPECT_NEAR(std::abs(v[1]), 10.0, 1e-9);
        EXPECT_NEAR(v[1], v[3], 1e-9);
        EXPECT_NEAR(std::abs(v[2] - v[0]), 10.0, 1e-9);
        EXPECT_TRUE(visualform->ListBox2.items().empty());
        EXPECT_EQ(k.wijziging, "opening+gevel+brand");
    }
}

TEST_F(FacadeMoveCopy, BuildOntoFacade) {
    const struct {
        Cells velden;
        bool bestaand; // a facade G1_1 exists already
        std::string naam;
        Cells hoeken;
    } cases[] = {
        {{"", "", "90"}, false, "G1_1", {"8.000", "0.000", "8.000", "-8.000"}},
        {{"", "", "90"}, true, "G1_2", {"8.000", "0.000", "8.000", "-8.000"}},
        {{"2", "3", "0"}, false, "G1_1", {"2.000", "0.000", "5.000", "0.000"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Wall(1, "G1", {"0", "0", "8", "0"}, "1.5");
        if (c.bestaand) Wall(2, "G1_1", {"20", "0", "28", "0"});
        GevelKlik k = Klik({"G1"}, c.velden);
        ASSERT_TRUE(Aanbouwen(k));
        const int r = RowOf(c.naam);
        EXPECT_EQ(r, c.bestaand ? 4 : 3) << c.naam;
        if (r < 0) continue;
        EXPECT_EQ(Cols(r, 2, 9), (Cells{c.hoeken[0], c.hoeken[1], c.hoeken[2], c.hoeken[3], "3", "90", "1.500", "0.2"}))
            << c.naam;
        EXPECT_EQ(k.wijziging, "gevel");
        EXPECT_EQ(aantalnieuwegevels, 1);
    }
}

// Through the editor's Ok: the model is rebuilt with the moved facade, and one undo step gives the grids back.
TEST_F(FacadeMoveCopy, OkShiftXYIsOneUndoStep) {
    Wall(1, "G", {"0", "0", "5", "0"});
    Wall(2, "H", {"5", "0", "5", "5"});
    Update();
    const auto voor = GridText();
    const int vooraf = undonieuwste;
    Ok("Verschuiven XY", {"G"}, {"1", "2", "0"});
    EXPECT_EQ(undonieuwste, vooraf + 2); // the state before, stored by Ok(), and the operation's step
    EXPECT_FALSE(editgevel->visible());
    EXPECT_DOUBLE_EQ(gevels[static_cast<size_t>(Index("G"))].a.X, 1.0);
    EXPECT_DOUBLE_EQ(gevels[static_cast<size_t>(Index("G"))].a.Z, -2.0);
    HerstelInvoerStap();
    EXPECT_EQ(GridText(), voor);
}

} // namespace
} // namespace qvtest
