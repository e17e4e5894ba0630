// Joining sloped facades: upright pairs are left alone, leaning facades meet their neighbours' planes at shared
// corners and T-junctions, the join ratios, the messages, and repeated runs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "check/check_messages.h"
#include "check/hellendegevels.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

// The top edge of a facade of 3 m height leaning 10 degrees back lies this far behind the bottom edge.
const double terug = 3.0 * std::tan(10.0 * std::numbers::pi / 180.0);

// Each test places facades by their bottom edge, runs SluitHellendeGevelsAan and compares the top
// corners c (above the start) and d (above the end) with the entered corners c2 and d2. The ratios
// clinks, cmidden and crechts are checked next to them. StandVan and ExpectSame serve the tests
// that run the join twice, where the second run must give the same result as the first.
class SlopedFacades : public CheckTest {
protected:
    // A copy by value, since the next run writes its results into the same facade.
    struct Stand {
        TVectorj c, d;
        double clinks, crechts, cmidden;
    };
    static Stand StandVan(int g) {
        const Tgevel& f = gevels[g];
        return {f.c, f.d, f.clinks, f.crechts, f.cmidden};
    }
    static void ExpectSame(const Stand& a, const Stand& b, const std::string& wat) {
        // Tolerance 0 on purpose: a repeated run has to give exactly the same numbers. A join that
        // started from corners already joined could shift them a little further each time.
        EXPECT_TRUE(Near(a.c, b.c, 0.0)) << wat;
        EXPECT_TRUE(Near(a.d, b.d, 0.0)) << wat;
        EXPECT_EQ(a.clinks, b.clinks) << wat;
        EXPECT_EQ(a.crechts, b.crechts) << wat;
        EXPECT_EQ(a.cmidden, b.cmidden) << wat;
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> uit;
        // Records count from 1. This reads the texts from fouten, where Lines() reads the window,
        // so a test can check that both received the same messages.
        for (int i = 1; i <= nrfouten; ++i)
            uit.push_back(fouten[i].tekst);
        return uit;
    }
};

TEST_F(SlopedFacades, UprightFacadesAreLeftAloneAndASecondRunChangesNothing) {
    AddRingCompartment("K", SquareCcw(10.0), 0.0, 3.0);
    for (int g = 1; g <= nrgevels; ++g) {
        // The mark and the corner moved by 1 m imitate the remains of an earlier join. Without
        // them the checks below would also pass if the run did nothing at all.
        gevels[g].schuingerekend = true;
        gevels[g].c = VecAdd(gevels[g].c2, {1.0, 0.0, 0.0}); // left over from an earlier join
    }
    SluitHellendeGevelsAan();
    std::vector<Stand> eerste;
    for (int g = 1; g <= nrgevels; ++g) {
        const Tgevel& f = gevels[g];
        EXPECT_TRUE(Near(f.c, f.c2, 0.0)) << f.name;
        EXPECT_TRUE(Near(f.d, f.d2, 0.0)) << f.name;
        EXPECT_EQ(f.clinks, 0.0) << f.name;
        EXPECT_EQ(f.crechts, 0.0) << f.name;
        // A middle part of 1 with both side parts 0 means that the whole top edge is left as it
        // was entered.
        EXPECT_EQ(f.cmidden, 1.0) << f.name;
        EXPECT_FALSE(f.schuingerekend) << f.name;
        eerste.push_back(StandVan(g));
    }
    EXPECT_EQ(Flags(), geen);
    EXPECT_EQ(nrfouten, 0);
    EXPECT_TRUE(Lines().empty());

    SluitHellendeGevelsAan();
    for (int g = 1; g <= nrgevels; ++g)
        ExpectSame(StandVan(g), eerste[g - 1], gevels[g].name);
}

TEST_F(SlopedFacades, LeaningFacadesSharingACornerMeetInOnePoint) {
    const int a = AddFacade("A", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 80.0);
    const int b = AddFacade("B", 10.0, 0.0, 10.0, -10.0, 3.0, 0.0, 0.0, 80.0);
    SluitHellendeGevelsAan();
    // At 3 m height the plane of A lies at z = -terug and that of B at x = 10 - terug. With terug
    // about 0.529 they meet at (9.471, 3, -0.529), which must be the end of A and the start of B
    // alike.
    const TVectorj P{10.0 - terug, 3.0, -terug};
    EXPECT_TRUE(Near(gevels[a].d, P, 1e-9));
    EXPECT_TRUE(Near(gevels[b].c, P, 1e-9));
    // The far corners stay where they were entered.
    EXPECT_TRUE(Near(gevels[a].c, gevels[a].c2, 0.0));
    EXPECT_TRUE(Near(gevels[b].d, gevels[b].d2, 0.0));
    // The ratios are parts of the 10 m width: about 0.053 is cut off at the joined side, 0 at the
    // free side and 0.947 is left in the middle, together 1.
    EXPECT_NEAR(gevels[a].crechts, terug / 10.0, 1e-9);
    EXPECT_NEAR(gevels[a].clinks, 0.0, 1e-12);
    EXPECT_NEAR(gevels[a].cmidden, (10.0 - terug) / 10.0, 1e-9);
    EXPECT_NEAR(gevels[b].clinks, terug / 10.0, 1e-9);
    EXPECT_NEAR(gevels[b].cmidden, (10.0 - terug) / 10.0, 1e-9);
    EXPECT_EQ(Flags(), geen);

    const Stand A = StandVan(a), B = StandVan(b);
    SluitHellendeGevelsAan();
    ExpectSame(StandVan(a), A, "A");
    ExpectSame(StandVan(b), B, "B");
}

TEST_F(SlopedFacades, UprightFacadeEndingAgainstALeaningOneMeetsItsPlane) {
    const int b = AddFacade("B", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 80.0);
    // A runs from z = -10 to z = 0 and ends at x = 5, halfway along B, so the two share no corner.
    // Its top end has to draw back to B's plane at z = -terug.
    const int a = AddFacade("A", 5.0, -10.0, 5.0, 0.0, 3.0);
    SluitHellendeGevelsAan();
    EXPECT_TRUE(Near(gevels[a].d, TVectorj{5.0, 3.0, -terug}, 1e-9));
    EXPECT_TRUE(Near(gevels[a].c, gevels[a].c2, 0.0));
    EXPECT_NEAR(gevels[a].crechts, terug / 10.0, 1e-9);
    EXPECT_NEAR(gevels[a].cmidden, (10.0 - terug) / 10.0, 1e-9);
    // Only the facade that ends against the other is changed; the leaning one keeps its corners
    // and its full middle part.
    EXPECT_TRUE(Near(gevels[b].c, gevels[b].c2, 0.0));
    EXPECT_TRUE(Near(gevels[b].d, gevels[b].d2, 0.0));
    EXPECT_EQ(gevels[b].cmidden, 1.0);
    EXPECT_EQ(nrfouten, 0);

    // With an opening in A the join is reported, and made all the same.
    AddOpening("raam", "A");
    // The model is not reset, so this run starts from a facade that has been joined already and
    // must still arrive at the same corner.
    SluitHellendeGevelsAan();
    const std::string melding =
        "Aansluiting aan hellende gevel B mag alleen als er geen gevelopeningen in A zitten. Pas het model aan!";
    EXPECT_EQ(Flags(), buitennorm);
    EXPECT_EQ(Lines(), std::vector<std::string>{melding});
    ASSERT_EQ(Meldingen(), std::vector<std::string>{melding});
    // The leaning facade comes first and the one with the opening second, in the order in which
    // the text names them.
    EXPECT_EQ(fouten[1].gevel, b);
    EXPECT_EQ(fouten[1].gevel2, a);
    EXPECT_TRUE(Near(gevels[a].d, TVectorj{5.0, 3.0, -terug}, 1e-9));
}

TEST_F(SlopedFacades, FacadesOfOtherLevelOrHeightAreNotJoined) {
    struct Case {
        double omhoog, hoogte;
        bool joined;
    } const cases[] = {
        {0.0, 3.0, true}, {0.0, 3.0009, true}, {0.0, 3.002, false}, {0.002, 3.0, false}, {-0.0009, 3.0, true},
    };
    // The accepted difference in level or height lies between 0.9 mm, which still joins, and 2 mm,
    // which does not.
    for (const Case& c : cases) {
        ResetModel();
        AddFacade("B", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.0, 80.0);
        const int a = AddFacade("A", 5.0, -10.0, 5.0, 0.0, c.hoogte, c.omhoog);
        SluitHellendeGevelsAan();
        // A join moves the corner by about 0.53 m, so a margin of 1e-6 separates moved from
        // unmoved without doubt.
        const bool moved = !Near(gevels[a].d, gevels[a].d2, 1e-6);
        EXPECT_EQ(moved, c.joined) << c.omhoog << " " << c.hoogte;
    }
}

TEST_F(SlopedFacades, TopEdgeTurnedInsideOutIsReportedPerRing) {
    // A narrow facade leaning 45 degrees back between two upright sides that meet 1 m behind it: past that apex
    // the sides' planes have crossed, so its top corners are moved past each other.
    const int m = AddFacade("M", 0.0, 0.0, 1.0, 0.0, 3.0, 0.0, 0.0, 45.0);
    const int r = AddFacade("R", 1.0, 0.0, 0.5, -1.0, 3.0);
    const int l = AddFacade("L", 0.5, -1.0, 0.0, 0.0, 3.0);
    AddCompartment("K", {m, r, l}, 0.0, 3.0);
    SluitHellendeGevelsAan();
    // At 45 degrees the top of M lies 3 m back. On the line of L, x = -0.5 z gives 1.5 for the
    // start; on the line of R, x = 1 + 0.5 z gives -0.5 for the end. The start has passed the end,
    // so the edge is inside out.
    EXPECT_TRUE(Near(gevels[m].c, TVectorj{1.5, 3.0, -3.0}, 1e-9));
    EXPECT_TRUE(Near(gevels[m].d, TVectorj{-0.5, 3.0, -3.0}, 1e-9));
    const auto smal = [](const std::string& g, const std::string& volgende) {
        return "Aansluiting van achteroverhellende gevel(s) " + g + " en " + volgende +
               " in brandruimte K is niet gelukt. Bovenzijde van gevel " + g + "  te smal";
    };
    // One message for each facade of the ring with its successor, also for the upright R and L.
    // The last one pairs with the first, which is why the third record has M as its second facade.
    const std::vector<std::string> verwacht{smal("M", "R"), smal("R", "L"), smal("L", "M")};
    EXPECT_EQ(Meldingen(), verwacht);
    EXPECT_EQ(Lines(), verwacht);
    EXPECT_EQ(Flags(), buitennorm);
    EXPECT_EQ(fouten[1].gevel, m);
    EXPECT_EQ(fouten[1].gevel2, r);
    EXPECT_EQ(fouten[3].gevel2, m);
}

} // namespace
} // namespace qvtest
