// Angles and distances between two facades or two openings: the report texts and the offset along a facade.
#include "model/metingen.h"

#include <gtest/gtest.h>

#include "model/declaratie.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;

// Fixture that builds facades and openings straight into the global tables. Gevel and Raam append
// a record, set the count to its index and return that index, which the tests hand to the
// measuring functions. The tables are reset before and after a test, so numbering starts afresh
// and no records remain for later tests.
class Measurements : public ::testing::Test {
protected:
    void SetUp() override {
        InitDeclaratie();
        // The expected texts are compared literally and contain decimal points.
        os::SetDecimalSeparator('.');
    }
    void TearDown() override { InitDeclaratie(); }

    // A vertical facade from a to b (bottom corners), 3 m high, facing (b - a) x up.
    static int Gevel(const std::string& naam, TVectorj a, TVectorj b) {
        Tgevel g;
        g.name = naam;
        g.a = a;
        g.b = b;
        g.c = {a.X, a.Y + 3.0, a.Z};
        g.breed = VecLength(VecSub(b, a));
        // The order of a and b decides which way the facade faces: from (0, 0, 0) to (10, 0, 0)
        // the normal is +Z, and with the ends swapped it is -Z.
        g.normaal = VecNormalize(VecCross(VecSub(b, a), {0, 1, 0}));
        gevels.push_back(g);
        // Element 0 is a placeholder, so the count equals the index of the record just added.
        nrgevels = static_cast<int>(gevels.size()) - 1;
        return nrgevels;
    }
    // A window from x0 to x1 and y0 to y1 in the plane z, facing +Z or -Z.
    static int Raam(const std::string& naam, double x0, double x1, double y0, double y1, double z = 0.0,
                    double nz = 1.0) {
        TOpening o;
        o.name = naam;
        o.LO = {x0, y0, z};
        o.RO = {x1, y0, z};
        o.LB = {x0, y1, z};
        o.MO = {(x0 + x1) / 2.0, y0, z};
        // The normal follows from nz alone. The corners are not mirrored for an opening facing -Z:
        // LO keeps x0 and RO keeps x1.
        o.normaal = {0.0, 0.0, nz};
        o.breed = x1 - x0;
        openingen.push_back(o);
        nropeningen = static_cast<int>(openingen.size()) - 1;
        return nropeningen;
    }
};

TEST_F(Measurements, FacingFacadesAreParallelAndFacadesAtARightAngleCrossWithoutDistances) {
    struct Geval {
        const char* naam;
        TVectorj a, b; // bottom corners of facade B; facade A runs from (0, 0, 0) to (10, 0, 0)
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"facing at 5 m",
         {10, 0, 5},
         {0, 0, 5},
         "Hoek (graden) tussen de normalen op de gevels (0 = evenwijdige gevels) :  180.00000000\r\n\r\n"
         "Hoek (graden) in horizontaal vlak tussen de gevels (0 = evenwijdige gevels) :  180.00000000\r\n\r\n"
         "Afstand (loodrecht) van A tot B bedraagt (m) : 5.0000000\r\n"
         "Afstand (horloodln) van A tot B bedraagt (m) : 5.0000000"},
        {"at a right angle",
         {4, 0, 2},
         {4, 0, 8},
         "Hoek (graden) tussen de normalen op de gevels (0 = evenwijdige gevels) :  270.00000000\r\n\r\n"
         "Hoek (graden) in horizontaal vlak tussen de gevels (0 = evenwijdige gevels) :  270.00000000\r\n\r\n"
         "Snijpunt op A: rechts van linker gevelzijde : 4.0000\r\n"
         "Snijpunt op B: rechts van linker gevelzijde : -2.0000\r\n\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Empties the tables between the cases, so that both work with the same indices.
        InitDeclaratie();
        const int a = Gevel("A", {0, 0, 0}, {10, 0, 0});
        const int b = Gevel("B", g.a, g.b);
        // The whole text is compared, so a distance line after the crossing at a right angle would
        // fail the test.
        EXPECT_EQ(RapporteerHoekGevels(a, b), g.verwacht);
    }
}

TEST_F(Measurements, FacadesAtAnAngleGiveTheCrossingAndBothDistances) {
    // B turned 45 degrees: A's corners lie 1 and 8 m in front of B's plane, measured along A's normal.
    const int a = Gevel("A", {0, 0, 0}, {7, 0, 0});
    // B's plane is z = x - 8. It meets A's line at x = 8, which is 1 m past A's right end and
    // exactly B's start, so the offsets are 8 and 0. At A's corners x = 0 and x = 7 it gives z =
    // -8 and -1, the signed distances in the report.
    const int b = Gevel("B", {8, 0, 0}, {13, 0, 5});
    const std::string r = RapporteerHoekGevels(a, b);
    EXPECT_NE(r.find("Snijpunt op A: rechts van linker gevelzijde : 8.0000\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("Snijpunt op B: rechts van linker gevelzijde : 0.0000\r\n\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("Afstand (loodrecht) van A LO (linksonder)  tot B bedraagt (m) : -8.0000\r\n"), std::string::npos)
        << r;
    EXPECT_NE(r.find("Afstand (loodrecht) van A RO (rechtsonder) tot B bedraagt (m) : -1.0000"), std::string::npos)
        << r;
}

TEST_F(Measurements, OpeningsSideBySideOverlapAndOneAboveTheOtherHaveAParapet) {
    const int a = Raam("R1", 0, 1, 1, 2);
    const int b = Raam("R2", 2, 3, 1, 2);
    // Horizontally the gap runs from x = 1 to x = 2. Both windows span heights 1 to 2, so there is
    // no parapet and a word replaces the number.
    EXPECT_EQ(RapporteerAfstandOpeningen(a, b), "Hoek (graden) tussen de normalen op de openingen :  0.000\r\n\r\n"
                                                "Afstanden tussen R1 en R2\r\n\r\n"
                                                "Horizontaal [m]                   1.000\r\n"
                                                "Verticaal [m] (borstwering) : overlappend ");
    const int boven = Raam("R3", 0, 1, 3, 4);
    const int onder = Raam("R4", 0, 1, 0.6, 2.1);
    // The parapet runs from the top of the lower window to the bottom of the upper one, 3 - 2.1 =
    // 0.9, whichever of the two is passed first.
    for (const auto& [p, q] : {std::pair{boven, onder}, std::pair{onder, boven}}) {
        const std::string r = RapporteerAfstandOpeningen(p, q);
        EXPECT_NE(r.find("Horizontaal [m]                   0.000\r\nVerticaal [m] (borstwering)  0.900"),
                  std::string::npos)
            << r;
    }
}

TEST_F(Measurements, OffsetOfAnOpeningOnAParallelFacadeFromTheMiddleOfAnother) {
    const int a = Raam("A", 0, 2, 0, 1);
    const int rechts = Raam("B", 2.5, 3.5, 0, 1, 5.0, -1.0);
    const int links = Raam("C", -1.5, -0.5, 0, 1, 5.0, -1.0);
    // The offset is measured between the middles and signed: 3 - 1 = 2 for B and -1 - 1 = -2 for
    // C. The 5 m between the two planes plays no part.
    EXPECT_NEAR(HorizontaleAfstandOpeningen(a, rechts), 2.0, 1e-12);
    EXPECT_NEAR(HorizontaleAfstandOpeningen(a, links), -2.0, 1e-12);
}

TEST_F(Measurements, IndicesOutsideTheTablesGiveNothing) {
    Gevel("A", {0, 0, 0}, {10, 0, 0});
    Raam("R1", 0, 1, 1, 2);
    // Both tables hold one record, at index 1. The calls try an index just past the end, the
    // placeholder 0 and an index far beyond the table. The reports then come back empty and the
    // offset is zero.
    EXPECT_EQ(RapporteerHoekGevels(1, 2), "");
    EXPECT_EQ(RapporteerAfstandOpeningen(0, 1), "");
    EXPECT_EQ(HorizontaleAfstandOpeningen(1, 5), 0.0);
}

} // namespace
