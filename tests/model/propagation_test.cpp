// Change detection across a whole conversion: unchanged grids leave every record as it was with its scene objects,
// and one edited row marks exactly what depends on it.
#include <algorithm>

#include "grids_fixture.h"
#include "model/fouten.h"

namespace qvtest {
namespace {

using namespace qv;

class Propagation : public GridsTest {
protected:
    // Compartment K (facades K1..K4, opening OK), its sub-compartment K#2 (facades S1..S4, opening OS) and an
    // unrelated compartment L (facades L1..L4, opening OL); scenarios on K and on L.
    void SetUp() override {
        GridsTest::SetUp();
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 2, "L", 20.0);
        SquareRoom(9, 3, 3, "S", 40.0);
        Room(3, {"K#2", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "S1 S2 S3 S4"});
        Opening(3, {"OS", "2", "0.5", "2", "1.5", "nee", "S1", "K#2", "", ""});
        Scenario(1, {"sk", "K", "OK", "Middenmidden"});
        Scenario(2, {"sl", "L", "OL", "Middenmidden"});
        Convert();
        ClearChanged();
    }

    void Convert() {
        qv::GridToScenarios();
        GridsToModel();
    }

    static void ClearChanged() {
        for (int i = 1; i <= nrgevels; ++i)
            gevels[static_cast<size_t>(i)].changed = false;
        for (int i = 1; i <= nropeningen; ++i)
            openingen[static_cast<size_t>(i)].changed = false;
        for (int i = 1; i <= nrbrandruimten; ++i)
            brandruimtes[static_cast<size_t>(i)].changed = false;
        for (int i = 1; i <= nrscenarios; ++i)
            scenarios[static_cast<size_t>(i)].changed = false;
    }

    // Names of the records marked changed, in table order.
    static std::vector<std::string> Changed() {
        std::vector<std::string> names;
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].changed) names.push_back(gevels[static_cast<size_t>(i)].name);
        for (int i = 1; i <= nrbrandruimten; ++i)
            if (brandruimtes[static_cast<size_t>(i)].changed)
                names.push_back(brandruimtes[static_cast<size_t>(i)].naam);
        for (int i = 1; i <= nropeningen; ++i)
            if (openingen[static_cast<size_t>(i)].changed) names.push_back(openingen[static_cast<size_t>(i)].name);
        for (int i = 1; i <= nrscenarios; ++i)
            if (scenarios[static_cast<size_t>(i)].changed) names.push_back(scenarios[static_cast<size_t>(i)].naam);
        return names;
    }
};

TEST_F(Propagation, SameGridsTwiceChangeNothing) {
    ASSERT_EQ(nrgevels, 12);
    ASSERT_EQ(nrbrandruimten, 3);
    ASSERT_EQ(nropeningen, 3);
    ASSERT_EQ(nrscenarios, 2);
    for (int i = 1; i <= nrgevels; ++i)
        gevels[static_cast<size_t>(i)].voorkantGL = -100 - i;
    for (int i = 1; i <= nropeningen; ++i)
        openingen[static_cast<size_t>(i)].NaamGL = -200 - i;
    for (int i = 1; i <= nrbrandruimten; ++i)
        brandruimtes[static_cast<size_t>(i)].naamGL = -300 - i;
    for (int i = 1; i <= nrscenarios; ++i)
        scenarios[static_cast<size_t>(i)].coneGL = -400 - i;
    const std::vector<Tgevel> gevelsVoor(gevels.begin() + 1, gevels.begin() + 1 + nrgevels);
    const TVectorj lo = openingen[3].LO;
    const double topnivo = brandruimtes[3].topnivo;

    Convert();
    EXPECT_EQ(Changed(), std::vector<std::string>{});
    for (int i = 1; i <= nrgevels; ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        const Tgevel& voor = gevelsVoor[static_cast<size_t>(i - 1)];
        EXPECT_EQ(g.voorkantGL, -100 - i);
        EXPECT_EQ(g.name, voor.name);
        EXPECT_EQ(g.MemGridTekst, voor.MemGridTekst);
        EXPECT_EQ(g.d.X, voor.d.X);
        EXPECT_EQ(g.d.Z, voor.d.Z);
        EXPECT_EQ(g.schilderen, voor.schilderen);
    }
    for (int i = 1; i <= nropeningen; ++i)
        EXPECT_EQ(openingen[static_cast<size_t>(i)].NaamGL, -200 - i);
    for (int i = 1; i <= nrbrandruimten; ++i)
        EXPECT_EQ(brandruimtes[static_cast<size_t>(i)].naamGL, -300 - i);
    for (int i = 1; i <= nrscenarios; ++i)
        EXPECT_EQ(scenarios[static_cast<size_t>(i)].coneGL, -400 - i);
    EXPECT_EQ(openingen[3].LO.X, lo.X);
    EXPECT_EQ(openingen[3].LO.Y, lo.Y);
    EXPECT_EQ(brandruimtes[3].topnivo, topnivo);
    EXPECT_FALSE(ernstfout || ernstbuitennorm || ernstwaarschuwing);
}

TEST_F(Propagation, EditedFacadeMarksItsCompartmentsOpeningsAndScenarios) {
    Facades().setCell(6, 1, "4"); // height of K1
    Convert();
    EXPECT_EQ(Changed(),
              (std::vector<std::string>{"K1", "K2", "K3", "K4", "S1", "S2", "S3", "S4", "K", "K#2", "OK", "OS", "sk"}));
}

TEST_F(Propagation, EditedOpeningMarksItsCompartmentAndScenario) {
    Openings().setCell(4, 2, "2.5"); // width of OL
    Convert();
    EXPECT_EQ(Changed(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L", "OL", "sl"}));
    // The scenario step leaves the look-up of the last scenario's opening behind.
    EXPECT_EQ(geselecteerdeopening, 2);
}

TEST_F(Propagation, ChangedFireMarksItsOpenings) {
    openingen[2].ActieveBrand = "K";
    Rooms().setCell(8, 1, "90"); // a figure of K
    Convert();
    const std::vector<std::string> changed = Changed();
    EXPECT_NE(std::find(changed.begin(), changed.end(), "OL"), changed.end());
    EXPECT_EQ(std::find(changed.begin(), changed.end(), "L"), changed.end());
}

TEST_F(Propagation, HiddenFacadeHidesItsOpenings) {
    gevels[1].onzichtbaar = true;
    Convert();
    EXPECT_TRUE(openingen[1].onzichtbaar);
    EXPECT_FALSE(openingen[2].onzichtbaar);
}

TEST_F(Propagation, NewLevelFilterRedrawsEverything) {
    zichthoogtegewijzigd = true;
    Convert();
    EXPECT_EQ(Changed().size(), 12u + 3u + 3u + 2u);
    EXPECT_FALSE(zichthoogtegewijzigd);
}

// A roof opening follows the compartment whose roof it lies in, not only the compartment it belongs to.
TEST_F(Propagation, RoofOpeningFollowsItsRoof) {
    Facade(13, {"R1", "60", "0", "62", "0", "3", "90", "0", ""});
    Facade(14, {"R2", "62", "0", "62", "2", "3", "90", "0", ""});
    Facade(15, {"R3", "62", "2", "60", "2", "3", "90", "0", ""});
    Facade(16, {"R4", "60", "2", "60", "0", "3", "90", "0", ""});
    Room(4, {"D", "2", "2", "3", "nee", "0", "dakopening", "0", "0", "", "R1 R2 R3 R4"});
    Opening(4, {"DO", "0", "0", "0", "0", "", "D", "K", "", ""});
    Convert();
    ASSERT_EQ(openingen[4].DakopeningB_index, 4);
    ClearChanged();
    Rooms().setCell(8, 4, "30");
    Convert();
    EXPECT_EQ(Changed(), (std::vector<std::string>{"R1", "R2", "R3", "R4", "D", "DO"}));
}

// A changed stacked compartment marks its storeys; they pass the mark on to their openings, sub-compartments and
// scenarios. Every other stacked compartment (N, unchanged and without openings) follows a changed storey of M.
TEST_F(Propagation, StackedCompartmentMarksItsStoreys) {
    Room(4, {"M", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "K + L", ""});
    Room(5, {"N", "10", "10", "6", "nee", "0", "brandruimte(2/3laags)", "60", "0", "K + L", ""});
    Opening(4, {"OM", "5", "0.5", "1", "1", "nee", "K1", "M", "", ""});
    Convert();
    Tbrandruimte& m = brandruimtes[4];
    m.CombiBranden = {0, 1, 2}; // as the geometry code links the storeys
    m.nrCombiBranden = 2;
    m.PosarrNrOut = 7;
    ClearChanged();
    Openings().setCell(4, 4, "1.5"); // width of OM
    Convert();
    EXPECT_EQ(Changed(), (std::vector<std::string>{"S1", "S2", "S3", "S4", "K", "L", "K#2", "M", "N", "OK", "OL", "OS",
                                                   "OM", "sk", "sl"}));
    EXPECT_EQ(m.PosarrNrOut, 0);
}

// The void K#2 also lists K1, a facade of the ordinary compartment K; flags left from before are cleared.
TEST_F(Propagation, VoidFacadesOfTheActiveFire) {
    Room(3, {"K#2", "10", "10", "3", "nee", "0", "vide", "60", "0", "", "S1 S2 S3 S4 K1"});
    actievenamen = " S2 K1 L1 K ";
    gevels[9].VideOfDakGevel = true; // S1: a facade of the void not in the active selection
    gevels[5].VideOfDakGevel = true; // L1
    Convert();
    EXPECT_TRUE(gevels[10].VideOfDakGevel);
    EXPECT_FALSE(gevels[9].VideOfDakGevel);
    EXPECT_FALSE(gevels[1].VideOfDakGevel); // K's pass clears what the void's pass set
    EXPECT_FALSE(gevels[5].VideOfDakGevel); // selected, but only a facade of an ordinary compartment
    EXPECT_FALSE(gevels[2].VideOfDakGevel);
}

} // namespace
} // namespace qvtest
