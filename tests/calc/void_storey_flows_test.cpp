// Flows of two- and three-storey compartments joined by vides: the pressure that drives a flow through a vide, the
// shift of the upper neutral planes, the balance of all storeys, the shares of the flow through the vides and the
// reports of vides that are too small or missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calc/fire_fixture.h"
#include "calc/storeyflows.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"

namespace qvtest {
namespace {

using namespace qv;

// In- and outflow of one storey, read back from the flows stored on its openings.
struct Stromen {
    double in = 0.0;
    double out = 0.0;
};

class VoidAndStoreyFlows : public FireTest {
protected:
    // Storey naam of the combined compartment A from nivo, 3 m high, with one burning window from onder to boven
    // (above its floor) breed wide.
    int Storey(const std::string& naam, double nivo, double onder, double boven, double breed) {
        const int s = AddRingCompartment(naam, SquareCcw(10.0), nivo, 3.0);
        const int w = AddWindow("W" + naam, brandruimtes[s].blokgevels[1], s, 1.0, onder, breed, boven - onder);
        openingen[w].brandend = true;
        openingen[w].flaming = true;
        vensters_.push_back(w);
        ramen_[s] = w;
        return s;
    }
    // The combined compartment A over the storeys, with the burning-opening list of all their windows.
    int Combined(const std::vector<int>& storeys) {
        const int a = AddRingCompartment("A", SquareCcw(10.0), 0.0, 3.0 * storeys.size(), 0.0, "brandruimte(2/3laags)");
        brandruimtes[a].CombiBranden = {0};
        for (const int s : storeys)
            brandruimtes[a].CombiBranden.push_back(s);
        brandruimtes[a].nrCombiBranden = static_cast<int>(storeys.size());
        SetBurningList(vensters_);
        return a;
    }
    Stromen Flows(int s) {
        const TOpening& o = openingen[ramen_[s]];
        return {o.inuitflow - o.AwH, o.AwH};
    }
    // The balance over all storeys holds within the search tolerance.
    void ExpectBalanced(const std::vector<int>& storeys) {
        double in = 0.0;
        double out = 0.0;
        for (const int s : storeys) {
            in += Flows(s).in;
            out += Flows(s).out;
        }
        EXPECT_LE(std::abs(out - in) / (in + out), 1.01e-4);
    }
    static bool HasRecord(const std::string& tekst) {
        for (int i = 1; i <= nrfouten; ++i)
            if (fouten[i].tekst == tekst) return true;
        return false;
    }
    static std::string TooSmall(double p, const std::string& storey, bool blank) {
        return "Stroming door vides in (2/3laags)ruimte A is te klein ( " + os::FormatFloat("0", p, '.') + " ipv 25%)" +
               (blank ? " " : "") + "door afmeting vide en/of gevelopeningen. Beschouw brandruimte " + storey +
               " als onafhankelijke, gelijktijdig brandende ruimte";
    }

    std::vector<int> vensters_;
    std::map<int, int> ramen_;
};

TEST_F(VoidAndStoreyFlows, PressureDifferenceThroughAVide) {
    // 0.5 x m / A / rho through a discharge coefficient of 0.6: (v / 0.6)^2 x rho / 2.
    EXPECT_NEAR(DrukverschilVide(1.0, 1.0), 1.1803588290840414, 1e-12);
    // The flow comes first, the area second.
    EXPECT_NEAR(DrukverschilVide(2.0, 1.0), 4.0 * 1.1803588290840414, 1e-12);
    EXPECT_NEAR(DrukverschilVide(1.0, 2.0), 1.1803588290840414 / 4.0, 1e-12);
    EXPECT_NEAR(DrukverschilVide(-1.0, 1.0), 1.1803588290840414, 1e-12);
    EXPECT_EQ(DrukverschilVide(5.0, 1e-12), 0.0);
    EXPECT_NEAR(DrukverschilVide2(1.0, 1.0), 1.1898016997167138, 1e-12);
    EXPECT_EQ(DrukverschilVide2(5.0, 0.0), 0.0);
}

TEST_F(VoidAndStoreyFlows, NeutralPlaneMovesTowardsTheLevel) {
    EXPECT_NEAR(VerschuifNeutraalVlak(1.0, 8.933098720136519, 5.0), 2.0, 1e-12);
    EXPECT_NEAR(VerschuifNeutraalVlak(1.0, 8.933098720136519, 0.0), 0.0, 1e-12);
    EXPECT_EQ(VerschuifNeutraalVlak(1.0, 50.0, 1.0), 1.0);
}

TEST_F(VoidAndStoreyFlows, TwoStoreysWithAVide) {
    struct Geval {
        // The lower storey's window from 0.2 m above its floor to topOnder, the upper one's from 0.2 to 2.8 m.
        double breedOnder, topOnder, breedBoven;
        bool p1TeKlein, p2TeKlein;
    };
    const Geval gevallen[] = {
        {2.0, 1.2, 1.0, false, false}, {0.3, 1.2, 8.0, false, true}, {4.0, 2.8, 0.2, true, false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.breedBoven);
        Reset();
        vensters_.clear();
        const int l1 = Storey("L1", 0.0, 0.2, g.topOnder, g.breedOnder);
        const int l2 = Storey("L2", 3.0, 0.2, 2.8, g.breedBoven);
        const int a = Combined({l1, l2});
        brandruimtes[l1].VideOpp = 4.0;
        NeutraalVlak2Laags(a);

        ExpectBalanced({l1, l2});
        const Stromen s1 = Flows(l1);
        const Stromen s2 = Flows(l2);
        const double m1 = std::max(0.0, s1.in - s1.out);
        const double p1 = m1 / (s1.in + 1e-12) * 100.0;
        const double p2 = m1 / (s2.out + 1e-12) * 100.0;
        EXPECT_NEAR(brandruimtes[a].Videperc1, std::min(p1, p2), 1e-9);
        EXPECT_NEAR(brandruimtes[a].awh, brandruimtes[l1].awh + brandruimtes[l2].awh, 1e-12);
        EXPECT_GT(brandruimtes[a].awh, 0.0);

        // The upper plane lies above the lower one by the pressure that drives m1 through the 4 m2 vide (towards the
        // upper floor, never below the lower plane).
        const double v = 0.5 * m1 / 4.0 / (353.0 / 1200.0);
        const double dp = std::min(100.0, std::pow(v / 0.6, 2) * 353.0 / 2400.0);
        const double z1 = brandruimtes[l1].neutraal;
        const double schuif = (z1 < 3.0 ? 1.0 : -1.0) * dp / 8.933098720136519;
        EXPECT_NEAR(brandruimtes[l2].neutraal, std::min(std::max(z1 + schuif, z1), 6.0), 1e-9);

        EXPECT_EQ(g.p1TeKlein, p1 < 25.0);
        EXPECT_EQ(g.p1TeKlein, HasRecord(TooSmall(p1, "L1", true)));
        EXPECT_EQ(g.p2TeKlein, p2 < 25.0);
        EXPECT_EQ(g.p2TeKlein, HasRecord(TooSmall(p2, "L2", false)));
        EXPECT_EQ(ernstbuitennorm, p1 < 25.0 || p2 < 25.0);
        EXPECT_FALSE(ernstfout);
    }
}

TEST_F(VoidAndStoreyFlows, ThreeStoreys) {
    const int l1 = Storey("L1", 0.0, 0.2, 1.2, 2.0);
    const int l2 = Storey("L2", 3.0, 0.2, 1.2, 1.0);
    const int l3 = Storey("L3", 6.0, 0.5, 2.8, 1.5);
    const int a = Combined({l1, l2, l3});
    brandruimtes[l1].VideOpp = 4.0;
    brandruimtes[l2].VideOpp = 4.0;
    NeutraalVlak3Laags(a);
    ExpectBalanced({l1, l2, l3});
    const Stromen s1 = Flows(l1);
    const Stromen s2 = Flows(l2);
    const Stromen s3 = Flows(l3);
    const double m1 = std::max(0.0, s1.in - s1.out);
    const double m2 = std::max(0.0, m1 + s2.in - s2.out);
    EXPECT_NEAR(brandruimtes[a].Videperc1, m1 / (s1.in + 1e-12) * 100.0, 1e-9);
    EXPECT_NEAR(brandruimtes[a].Videperc2, m2 / (s3.out + 1e-12) * 100.0, 1e-9);
    EXPECT_NEAR(brandruimtes[a].awh, brandruimtes[l1].awh + brandruimtes[l2].awh + brandruimtes[l3].awh, 1e-12);
    // Each plane lies at or above the one below.
    EXPECT_LE(brandruimtes[l1].neutraal, brandruimtes[l2].neutraal);
    EXPECT_LE(brandruimtes[l2].neutraal, brandruimtes[l3].neutraal);
}

TEST_F(VoidAndStoreyFlows, MissingVidesAreInputErrors) {
    const int l1 = Storey("L1", 0.0, 0.2, 1.2, 2.0);
    const int l2 = Storey("L2", 3.0, 0.2, 1.2, 1.0);
    const int a2 = Combined({l1, l2});
    NeutraalVlak2Laags(a2);
    EXPECT_TRUE(ernstfout);
    EXPECT_TRUE(HasRecord("Er is geen vide tussen de bouwlagen in (2/3laags)ruimte A aanwezig. Beschouw brandruimte "
                          "L1 als onafhankelijke, gelijktijdig brandende ruimte"));
    // Without a vide no pressure lifts the upper plane.
    EXPECT_NEAR(brandruimtes[l2].neutraal, std::max(brandruimtes[l1].neutraal, 0.0), 1e-12);

    ClearReports();
    const int l3 = Storey("L3", 6.0, 0.5, 2.8, 1.5);
    brandruimtes[a2].CombiBranden.push_back(l3);
    brandruimtes[a2].nrCombiBranden = 3;
    SetBurningList(vensters_);
    NeutraalVlak3Laags(a2);
    EXPECT_TRUE(ernstfout);
    EXPECT_TRUE(HasRecord("Er is geen vide tussen onderste 2 bouwlagen in (2laags)ruimte A aanwezig. Beschouw "
                          "brandruimte L1 als onafhankelijke, gelijktijdig brandende ruimte"));
    EXPECT_TRUE(HasRecord("Er is geen vide tussen bovenste 2 bouwlagen in (2/3laags)ruimte A aanwezig. Beschouw "
                          "brandruimte L3 als onafhankelijke, gelijktijdig brandende ruimte"));
    for (int i = 1; i <= nrfouten; ++i)
        EXPECT_EQ(fouten[i].brandruimte, a2);
}

TEST_F(VoidAndStoreyFlows, OnlyACompartmentOfTwoOrThreeStoreys) {
    const int l1 = Storey("L1", 0.0, 0.2, 1.2, 2.0);
    const int l2 = Storey("L2", 3.0, 0.2, 1.2, 1.0);
    const int a = Combined({l1, l2});
    brandruimtes[a].awh = -1.0;
    struct Geval {
        const char* soort;
        int storeys;
        bool drie;
        const char* bericht;
    };
    const Geval gevallen[] = {{"brandruimte", 2, false, "geen 2laags compartiment!!!A"},
                              {"brandruimte(2/3laags)", 1, false, "geen 2/3laags compartiment!!!A"},
                              {"brandruimte(2/3laags)", 4, false, "geen 2/3laags compartiment!!!A"},
                              {"brandruimte(2/3laags)", 2, true, "geen 2/3laags compartiment!!!A"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bericht);
        ui::Headless().reset();
        brandruimtes[a].soort = g.soort;
        brandruimtes[a].nrCombiBranden = g.storeys;
        if (g.drie) {
            NeutraalVlak3Laags(a);
        } else {
            NeutraalVlak2Laags(a);
        }
        ASSERT_EQ(ui::Headless().messageCount(), 1);
        EXPECT_EQ(ui::Headless().lastMessage()->text, g.bericht);
        EXPECT_EQ(brandruimtes[a].awh, -1.0);
    }
}

} // namespace
} // namespace qvtest
