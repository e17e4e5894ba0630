// Model queries: doubled facades and ring neighbours, openings per facade and level band, room corners inside a
// compartment, open roof openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/outline.h"
#include "check/queries.h"
#include "fixtures.h"

namespace {

using namespace qvtest;

class ModelQueries : public ::testing::Test {
protected:
    void SetUp() override { ResetModel(); }

    // One facade per name (a short stub each; the ring queries read only names and indices).
    std::vector<int> Facades(const std::vector<std::string>& names) {
        std::vector<int> ids;
        for (const std::string& n : names)
            ids.push_back(AddFacade(n, 0.0, 0.0, 1.0, 0.0, 3.0));
        return ids;
    }
};

TEST_F(ModelQueries, DoubledFacadeCountsWholeNamesOnly) {
    const std::vector<int> f = Facades({"A", "B", "AB", "G1", "G10"});
    const int A = f[0], B = f[1], AB = f[2], G1 = f[3], G10 = f[4];
    struct Case {
        std::vector<int> ring;
        int gevel;
        bool doubled;
    };
    const Case cases[] = {
        {{A, B, A}, A, true}, {{A, B, A}, B, false},  {{A, AB}, A, false},
        {{A, A}, A, true},    {{G1, G10}, G1, false}, {{G10, G1, G10}, G10, true},
    };
    for (const Case& c : cases) {
        const int b = AddCompartment("R", c.ring, 0.0, 3.0);
        EXPECT_EQ(qv::IsDubbeleBlokgevel(c.gevel, b), c.doubled)
            << "facade " << qv::gevels[c.gevel].name << " in '" << qv::brandruimtes[b].bloknaam << "'";
    }
}

TEST_F(ModelQueries, RingNeighboursWrapAndFollowTheOtherOccurrence) {
    const std::vector<int> f = Facades({"A", "B", "C", "D"});
    const int A = f[0], B = f[1], C = f[2], D = f[3];
    const int plain = AddCompartment("R1", {A, B, C, D}, 0.0, 3.0);
    EXPECT_EQ(qv::VorigeBlokgevel(1, plain), D);
    EXPECT_EQ(qv::VolgendeBlokgevel(4, plain), A);
    EXPECT_EQ(qv::VolgendeBlokgevel(2, plain), C);
    EXPECT_EQ(qv::VorigeBlokgevel(3, plain), B);

    const int twice = AddCompartment("R2", {A, B, C, A, D}, 0.0, 3.0);
    EXPECT_EQ(qv::VolgendeBlokgevel(1, twice), D); // the successor of the second A
    EXPECT_EQ(qv::VorigeBlokgevel(4, twice), D);   // the predecessor of the first A, wrapping
    EXPECT_EQ(qv::VolgendeBlokgevel(4, twice), B);
    EXPECT_EQ(qv::VorigeBlokgevel(1, twice), C);

    // Positions outside the ring have no neighbour.
    EXPECT_EQ(qv::VolgendeBlokgevel(0, plain), 0);
    EXPECT_EQ(qv::VorigeBlokgevel(5, plain), 0);
}

// Facade names compare as every name does: a to z without case, whole names only.
TEST_F(ModelQueries, OpeningsOnAFacadeCompareNamesWithoutCase) {
    Facades({"Gevel1", "Gevel2", "Gevel3"});
    AddOpening("o1", "gevel1");
    AddOpening("o2", "Gevel2");
    AddOpening("o3", "Gevel2");
    AddOpening("o4", "Gevel");

    std::string naam = "unchanged";
    EXPECT_FALSE(qv::EersteOpeningVanGevel("Gevel3", naam));
    EXPECT_EQ(naam, "unchanged");
    EXPECT_TRUE(qv::EersteOpeningVanGevel("Gevel1", naam));
    EXPECT_EQ(naam, "o1");
    EXPECT_TRUE(qv::EersteOpeningVanGevel("GEVEL2", naam));
    EXPECT_EQ(naam, "o2");

    EXPECT_FALSE(qv::GevelZonderOpeningen(1)); // its opening names it in another letter case
    EXPECT_FALSE(qv::GevelZonderOpeningen(2));
    EXPECT_TRUE(qv::GevelZonderOpeningen(3));
    qv::nropeningen = 0;
    EXPECT_TRUE(qv::GevelZonderOpeningen(2));
}

TEST_F(ModelQueries, OpeningInLevelBandNeedsStrictOverlap) {
    Facades({"G"});
    qv::TOpening& low = AddOpening("low", "G"); // ends exactly at the band's bottom
    low.rRO.Y = 0.0;
    low.rRB.Y = 2.0;
    qv::TOpening& exact = AddOpening("exact", "G"); // spans exactly the band
    exact.rRO.Y = 2.0;
    exact.rRB.Y = 5.0;

    int index = -7;
    EXPECT_TRUE(qv::OpeningTussenNivos("G", index, 2.0, 5.0));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(qv::OpeningTussenNivos("G", index, 1.0, 5.0));
    EXPECT_EQ(index, 1);
    index = -7;
    EXPECT_FALSE(qv::OpeningTussenNivos("G", index, 5.0, 8.0));
    EXPECT_EQ(index, -7);
    EXPECT_TRUE(qv::OpeningTussenNivos("g", index, 2.0, 5.0)); // names compare without case
    EXPECT_FALSE(qv::OpeningTussenNivos("G2", index, 2.0, 5.0));
}

TEST_F(ModelQueries, OpenRoofOpeningsHaveNoFireResistantPart) {
    Facades({"G"});
    const struct {
        bool dakopening;
        double brandwerend;
    } openings[] = {{true, 0.0009}, {true, 0.001}, {true, 0.0}, {false, 0.0}};
    for (const auto& o : openings) {
        qv::TOpening& r = AddOpening("o", "G");
        r.dakopening = o.dakopening;
        r.brandwerend = o.brandwerend;
    }
    EXPECT_EQ(qv::AantalOpenDakopeningen(), 2);
}

TEST_F(ModelQueries, RoomCornerInsideCompartmentUsesTheChosenOutlines) {
    // Compartment with 0.3 m walls; the room's corner (0.1, -0.1) lies inside its outer outline only.
    const int b = AddRingCompartment("B", SquareCcw(10.0), 0.0, 3.0, 0.3);
    const int r = AddRingCompartment("R", {{0.1, -0.1}, {-3.0, -0.1}, {-3.0, 3.0}, {0.1, 3.0}}, 0.0, 3.0);
    const int away = AddRingCompartment("X", {{20.0, 0.0}, {25.0, 0.0}, {25.0, -5.0}, {20.0, -5.0}}, 0.0, 3.0);
    // A neighbour with 0.2 m walls whose outer corners (9.9, ...) lie inside b and whose inner ones (10.1, ...) not.
    const int buur = AddRingCompartment("N", {{9.9, -1.0}, {15.0, -1.0}, {15.0, -5.0}, {9.9, -5.0}}, 0.0, 3.0, 0.2);
    for (int i : {b, r, away, buur})
        qv::MaakPosarrInUit(i);

    EXPECT_TRUE(qv::HoekpuntInRuimte(r, b, false, false)); // outer outline of b
    EXPECT_FALSE(qv::HoekpuntInRuimte(r, b, false, true)); // inner outline of b
    EXPECT_TRUE(qv::HoekpuntInRuimte(buur, b, false, false));
    EXPECT_FALSE(qv::HoekpuntInRuimte(buur, b, true, false)); // the room's inner corners
    EXPECT_FALSE(qv::HoekpuntInRuimte(away, b, false, false));
    EXPECT_FALSE(qv::HoekpuntInRuimte(away, b, true, false));
    qv::brandruimtes[r].nrblokgevels = 0;
    EXPECT_FALSE(qv::HoekpuntInRuimte(r, b, false, false));
}

} // namespace
