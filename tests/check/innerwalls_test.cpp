// Inner walls: burning marks of the active fire and its partners, wall sections between the inner faces, facade cut
// corners, hidden walls and the message for inner faces that cross below the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/innerwalls.h"
#include "fixtures.h"
#include "model/fouten.h"

namespace {

using namespace qvtest;
using qv::TVectorj;

class InnerWalls : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    qv::Tbrandruimte& B(int i) { return qv::brandruimtes[i]; }
    void Actief(const std::vector<std::string>& namen) {
        qv::nractievebranden = 0;
        for (const std::string& n : namen)
            qv::actievebranden[++qv::nractievebranden] = n;
    }
};

TEST_F(InnerWalls, ActiveFireAndItsPartnersBurnInOnePass) {
    struct Case {
        int actief;
        // [compartment, listed in its winter gardens]
        std::vector<std::pair<int, int>> tuinen;
        std::vector<int> burning;
    } const cases[] = {
        {5, {{5, 3}, {3, 8}}, {3, 5}},    // 3 marks 8 only after its own turn has passed
        {2, {{2, 5}, {5, 8}}, {2, 5, 8}}, // 5 comes after 2 and passes the fire on
        {0, {{2, 5}}, {}},                // an empty list: nothing burns
    };
    for (const Case& c : cases) {
        ResetModel();
        for (int i = 1; i <= 8; ++i)
            AddCompartment("C" + std::to_string(i), {}, 0.0, 3.0);
        for (const auto& [from, to] : c.tuinen) {
            B(from).wintertuinen = {0, to};
            B(from).nrWintertuinen = 1;
        }
        B(1).brandend = true; // stale marks are cleared
        Actief(c.actief > 0 ? std::vector<std::string>{"C" + std::to_string(c.actief)} : std::vector<std::string>{});
        qv::bereken_binnenwanden();
        for (int i = 1; i <= 8; ++i) {
            const bool want = std::find(c.burning.begin(), c.burning.end(), i) != c.burning.end();
            EXPECT_EQ(B(i).brandend, want) << "active " << c.actief << ", compartment " << i;
        }
    }
}

TEST_F(InnerWalls, CombinedFiresBurnWithTheActiveFire) {
    for (int i = 1; i <= 3; ++i)
        AddCompartment("C" + std::to_string(i), {}, 0.0, 3.0);
    B(1).CombiBranden = {0, 3};
    B(1).nrCombiBranden = 1;
    Actief({"C1"});
    EXPECT_TRUE(qv::is_actieve_brand(1));
    EXPECT_FALSE(qv::is_actieve_brand(3));
    qv::bereken_binnenwanden();
    EXPECT_TRUE(B(1).brandend);
    EXPECT_FALSE(B(2).brandend);
    EXPECT_TRUE(B(3).brandend);
}

TEST_F(InnerWalls, RectangleWallSectionsStopAtTheInnerCorners) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    for (int call = 1; call <= 2; ++call) {
        qv::bereken_binnenwanden();
        for (int j = 1; j <= 4; ++j) {
            const qv::Tgevel& g = qv::gevels[B(b).blokgevels[j]];
            const qv::TWand& w = B(b).wanden[j];
            const TVectorj inA = qv::VecScale(g.v_rechts, 0.3);
            const TVectorj up{0.0, 3.0, 0.0};
            EXPECT_TRUE(Near(w.cuta, qv::VecAdd(g.a, inA), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutb, qv::VecSub(g.b, inA), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutd, qv::VecAdd(qv::VecAdd(g.a, inA), up), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(w.cutc, qv::VecAdd(qv::VecSub(g.b, inA), up), 1e-9)) << call << " " << j;
            EXPECT_TRUE(Near(g.cuta, w.cuta, 1e-12)) << call << " " << j;
            EXPECT_TRUE(Near(g.cutb, w.cutb, 1e-12)) << call << " " << j;
        }
    }
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_FALSE(qv::ernstfout);
}

TEST_F(InnerWalls, FacadeWithoutThicknessEndsItsNeighboursOnThePlaneCorner) {
    const int f1 = AddFacade("F1", 0.0, 0.0, 10.0, 0.0, 3.0, 0.0, 0.3);
    const int f2 = AddFacade("F2", 10.0, 0.0, 10.0, -10.0, 3.0, 0.0, 0.0);
    const int f3 = AddFacade("F3", 10.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
    const int f4 = AddFacade("F4", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3);
    const int b = AddCompartment("R", {f1, f2, f3, f4}, 0.0, 3.0);
    qv::bereken_binnenwanden();
    const qv::Tbrandruimte& r = B(b);
    EXPECT_TRUE(Near(r.wanden[1].cutb, {10.0, 0.0, 0.0}, 1e-9));   // F1 at F2: the facade-plane corner
    EXPECT_TRUE(Near(r.wanden[1].cuta, {0.3, 0.0, 0.0}, 1e-9));    // F1 at F4: the foot of the inner corner
    EXPECT_TRUE(Near(r.wanden[3].cuta, {10.0, 0.0, -10.0}, 1e-9)); // F3 at F2
    EXPECT_TRUE(Near(r.wanden[2].cuta, {10.0, 0.0, -0.3}, 1e-9));  // F2 between the inner faces of F1 and F3
    EXPECT_TRUE(Near(r.wanden[2].cutb, {10.0, 0.0, -9.7}, 1e-9));
    EXPECT_TRUE(Near(r.wanden[2].cutc, {10.0, 3.0, -9.7}, 1e-9));
}

TEST_F(InnerWalls, ReflexCornerEndsTheSectionOnThePlaneCorner) {
    // The L has its reflex corner (4, -4) between facades 3 and 4.
    const int b = AddRingCompartment("L", LShapeCcw(), 0.0, 3.0, 0.3);
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[3].cutb, {4.0, 0.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[4].cuta, {4.0, 0.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[3].cuta, {9.7, 0.0, -4.0}, 1e-9)); // the convex end is cut back
}

TEST_F(InnerWalls, TooLongSectionHidesItsWallAndNeighbours) {
    // Facades 2 and 3 of the L have no wall thickness: at the reflex corner the section of 3 runs on to the inner
    // face of 4, 0.3 m beyond the facade's corner.
    const std::vector<PlanPoint> l = LShapeCcw();
    std::vector<int> ring;
    for (int i = 0; i < 6; ++i) {
        const double dikte = (i == 1 || i == 2) ? 0.0 : 0.3;
        ring.push_back(AddFacade("F" + std::to_string(i + 1), l[i].x, l[i].z, l[(i + 1) % 6].x, l[(i + 1) % 6].z, 3.0,
                                 0.0, dikte));
    }
    const int b = AddCompartment("L", ring, 0.0, 3.0);
    for (int j = 1; j <= 6; ++j)
        B(b).wanden[j].tekenen = true;
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[3].cutc, {3.7, 3.0, -4.0}, 1e-9));
    EXPECT_TRUE(Near(B(b).wanden[3].cutd, {10.0, 3.0, -4.0}, 1e-9));
    const bool want[] = {true, false, false, false, true, true};
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(B(b).wanden[j].tekenen, want[j - 1]) << j;
}

TEST_F(InnerWalls, InnerFacesCrossingBelowTheCeilingAreReported) {
    struct Case {
        std::string soort;
        int combi;
        int messages;
    } const cases[] = {{"brandruimte", 0, 2}, {"brandruimte", 1, 0}, {"brandruimte(2/3laags)", 0, 0}};
    for (const Case& c : cases) {
        ResetModel();
        // A 2 m wide compartment whose long sides lean inwards by 30 degrees: at 3 m they have crossed.
        const int bottom = AddFacade("B", 0.0, 0.0, 2.0, 0.0, 3.0, 0.0, 0.3);
        const int right = AddFacade("R", 2.0, 0.0, 2.0, -10.0, 3.0, 0.0, 0.3, 60.0);
        const int top = AddFacade("T", 2.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
        const int left = AddFacade("L", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3, 60.0);
        const int b = AddCompartment("Smal", {bottom, right, top, left}, 0.0, 3.0, c.soort);
        B(b).nrCombiBranden = c.combi;
        B(b).CombiBranden.assign(c.combi + 1, 0);
        qv::bereken_binnenwanden();
        ASSERT_EQ(qv::nrfouten, c.messages) << c.soort << " " << c.combi;
        EXPECT_EQ(qv::ernstfout, c.messages > 0);
        EXPECT_EQ(qv::FoutLijstAantal(), c.messages);
        if (c.messages == 0) continue;
        const std::string tekst1 =
            "snijpunt van de binnenwanden van L en B zit te laag. Vergroot dikte plafond van brandruimte Smal";
        const std::string tekst2 =
            "snijpunt van de binnenwanden van R en T zit te laag. Vergroot dikte plafond van brandruimte Smal";
        EXPECT_EQ(qv::fouten[1].tekst, tekst1);
        EXPECT_EQ(qv::fouten[1].gevel, left);
        EXPECT_EQ(qv::fouten[1].gevel2, bottom);
        EXPECT_EQ(qv::fouten[1].brandruimte, b);
        EXPECT_EQ(qv::fouten[1].opening + qv::fouten[1].scenario + qv::fouten[1].brandruimte2, 0);
        EXPECT_EQ(qv::fouten[2].tekst, tekst2);
        EXPECT_EQ(qv::foutform->ListBox1.item(0), tekst1);
        EXPECT_EQ(qv::foutform->ListBox1.item(1), tekst2);
    }
}

TEST_F(InnerWalls, FullErrorListStillSetsTheFlag) {
    const int bottom = AddFacade("B", 0.0, 0.0, 2.0, 0.0, 3.0, 0.0, 0.3);
    const int right = AddFacade("R", 2.0, 0.0, 2.0, -10.0, 3.0, 0.0, 0.3, 60.0);
    const int top = AddFacade("T", 2.0, -10.0, 0.0, -10.0, 3.0, 0.0, 0.3);
    const int left = AddFacade("L", 0.0, -10.0, 0.0, 0.0, 3.0, 0.0, 0.3, 60.0);
    AddCompartment("Smal", {bottom, right, top, left}, 0.0, 3.0);
    for (int i = 0; i < 10000; ++i)
        qv::FoutLijstToevoegen("x" + std::to_string(i), 0);
    qv::bereken_binnenwanden();
    EXPECT_TRUE(qv::ernstfout);
    EXPECT_EQ(qv::nrfouten, 0);
    EXPECT_EQ(qv::FoutLijstAantal(), 10000);
}

TEST_F(InnerWalls, OutsideTheStandardTheFacadeCutCornersStay) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    qv::ernstbuitennorm = true;
    qv::bereken_binnenwanden();
    for (int j = 1; j <= 4; ++j) {
        const qv::Tgevel& g = qv::gevels[B(b).blokgevels[j]];
        EXPECT_TRUE(Near(g.cuta, g.a, 0.0)) << j;
        EXPECT_TRUE(Near(g.cutb, g.b, 0.0)) << j;
        EXPECT_TRUE(Near(B(b).wanden[j].cuta, qv::VecAdd(g.a, qv::VecScale(g.v_rechts, 0.3)), 1e-9)) << j;
    }
}

TEST_F(InnerWalls, OnlyChangedCompartmentsGetNewSections) {
    const int b = AddRingCompartment("R", SquareCcw(10.0), 0.0, 3.0, 0.3);
    B(b).changed = false;
    qv::bereken_binnenwanden();
    EXPECT_TRUE(Near(B(b).wanden[1].cuta, {0.0, 0.0, 0.0}, 0.0));
}

// What a build of the walls left: every wall's corners and drawing mark, every facade's cut corners, the error table.
struct WandenUitkomstInnerWalls {
    std::vector<std::uint64_t> getallen;
    std::vector<bool> tekenen;
    std::vector<std::string> records;
    bool fout = false;

    bool operator==(const WandenUitkomstInnerWalls&) const = default;
};

void VoegToeInnerWalls(std::vector<std::uint64_t>& v, const TVectorj& p) {
    for (const double x : {p.X, p.Y, p.Z})
        v.push_back(std::bit_cast<std::uint64_t>(x));
}

// Builds the walls of the compartments from eerste on, after clearing what an earlier build left, and reads them.
WandenUitkomstInnerWalls BouwEnLeesInnerWalls(int eerste) {
    using namespace qv;
    for (int b = 1; b <= nrbrandruimten; ++b)
        for (TWand& w : brandruimtes[b].wanden) {
            w.cuta = w.cutb = w.cutc = w.cutd = TVectorj{};
            w.tekenen = true;
        }
    for (int g = 1; g <= nrgevels; ++g) {
        gevels[g].cuta = gevels[g].a;
        gevels[g].cutb = gevels[g].b;
    }
    nrfouten = 0;
    ernstfout = false;
    bereken_binnenwanden();
    WandenUitkomstInnerWalls u;
    for (int b = eerste; b <= nrbrandruimten; ++b)
        for (const TWand& w : brandruimtes[b].wanden) {
            for (const TVectorj& p : {w.cuta, w.cutb, w.cutc, w.cutd})
                VoegToeInnerWalls(u.getallen, p);
            u.tekenen.push_back(w.tekenen);
        }
    for (int g = 1; g <= nrgevels; ++g) {
        VoegToeInnerWalls(u.getallen, gevels[g].cuta);
        VoegToeInnerWalls(u.getallen, gevels[g].cutb);
    }
    for (int i = 1; i <= nrfouten; ++i)
        u.records.push_back(fouten[i].tekst + " " + std::to_string(fouten[i].gevel) + " " +
                            std::to_string(fouten[i].gevel2) + " " + std::to_string(fouten[i].brandruimte - eerste));
    u.fout = ernstfout;
    return u;
}

// A random model: a row of skewed four-sided compartments, some sharing a facade with the one before, with random
// wall thicknesses, leaning facades, turns, levels and kinds. With leeg first an empty compartment, which moves
// every other compartment one index up.
void MaakModelInnerWalls(unsigned seed, bool leeg) {
    using namespace qv;
    ResetModel();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    const double diktes[] = {0.0, 0.2, 0.3};
    const double hoeken[] = {90.0, 90.0, 80.0, 60.0};
    if (leeg) AddCompartment("Leeg", {}, 0.0, 3.0);
    const int n = 6;
    int gedeeld = 0;
    for (int k = 0; k < n; ++k) {
        const double x0 = 12.0 * k;
        const double nivo = (rng() % 3 == 0) ? 3.0 : 0.0;
        const double bH = 2.5 + 0.5 * (rng() % 3);
        const PlanPoint p[4] = {{x0 + jitter(rng), jitter(rng)},
                                {x0 + 10.0 + jitter(rng), jitter(rng)},
                                {x0 + 10.0 + jitter(rng), -10.0 + jitter(rng)},
                                {x0 + jitter(rng), -10.0 + jitter(rng)}};
        std::vector<int> ring;
        for (int i = 0; i < 4; ++i) {
            if (i == 3 && gedeeld > 0) {
                ring.push_back(gedeeld);
                continue;
            }
            ring.push_back(AddFacade("G" + std::to_string(k) + "_" + std::to_string(i), p[i].x, p[i].z,
                                     p[(i + 1) % 4].x, p[(i + 1) % 4].z, bH, nivo, diktes[rng() % 3],
                                     hoeken[rng() % 4]));
        }
        const std::string soort = rng() % 5 == 0 ? "brandruimte(2/3laags)" : "brandruimte";
        const int b = AddCompartment("C" + std::to_string(k), ring, nivo, bH, soort);
        for (int j = 1; j <= 4; ++j)
            brandruimtes[b].wanden[j].draai = rng() % 4 == 0;
        gedeeld = rng() % 2 == 0 ? ring[1] : 0;
    }
}

// One change of an input of the walls of a random model.
void WijzigInnerWalls(unsigned seed, int wijziging, bool leeg) {
    using namespace qv;
    std::mt19937 rng(seed * 7u + 1u);
    const int g = 1 + static_cast<int>(rng() % static_cast<unsigned>(nrgevels));
    const int b = (leeg ? 2 : 1) + static_cast<int>(rng() % 6u);
    switch (wijziging) {
    case 0: gevels[g].a.X += 0.25; break;
    case 1: gevels[g].wanddikte += 0.1; break;
    case 2: gevels[g].normaal = VecScale(gevels[g].normaal, -1.0); break;
    case 3: brandruimtes[b].wanden[2].draai = !brandruimtes[b].wanden[2].draai; break;
    case 4: brandruimtes[b].bH += 0.5; break;
    case 5: brandruimtes[b].soort = "patio"; break;
    default: std::swap(brandruimtes[b].blokgevels[1], brandruimtes[b].blokgevels[3]); break;
    }
}

TEST_F(InnerWalls, RebuildsFromTheSameFacadesGiveWhatAFreshBuildGives) {
    int gemeld = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (int wijziging = 0; wijziging <= 6; ++wijziging) {
            // A build, the same build again, and a build after one change.
            MaakModelInnerWalls(seed, false);
            const WandenUitkomstInnerWalls eerste = BouwEnLeesInnerWalls(1);
            const WandenUitkomstInnerWalls nogmaals = BouwEnLeesInnerWalls(1);
            EXPECT_TRUE(eerste == nogmaals) << "seed " << seed;
            WijzigInnerWalls(seed, wijziging, false);
            const WandenUitkomstInnerWalls gewijzigd = BouwEnLeesInnerWalls(1);
            // The changed model built from nothing kept: each compartment at an index that held another one.
            MaakModelInnerWalls(seed, true);
            WijzigInnerWalls(seed, wijziging, true);
            const WandenUitkomstInnerWalls vers = BouwEnLeesInnerWalls(2);
            EXPECT_TRUE(gewijzigd == vers) << "seed " << seed << ", change " << wijziging;
            if (wijziging == 0 || wijziging == 1 || wijziging == 4) {
                EXPECT_FALSE(eerste == gewijzigd) << "seed " << seed << ", change " << wijziging;
            }
            gemeld += static_cast<int>(vers.records.size());
        }
    }
    EXPECT_GT(gemeld, 0); // the models also reach the low-crossing message
}

} // namespace
