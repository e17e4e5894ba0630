// Walls cut to the roof by boolean differences: the facade's height is the highest point of what remains of the
// extruded body after every half space, polygon-bounded half space (also with a polygon that is not convex) and
// closed faceted body taken away, in real exports and in small hand-made bodies.
#include "ifc_fixture.h"

#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcklippen.h"
#include "io/ifc_grids_fixture.h"

#include "../../bench/ifc_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using S = qvbench::IfcSchrijver;

// The height as the facade grid shows it: metres with three decimals.
std::string Meters(double mm) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", mm / 1000.0);
    return buf;
}

// The input screen's grids and the control window, fresh for one test.
class Controlevenster : public qvtest::IfcGridsTest {
public:
    Controlevenster() { SetUp(); }
    ~Controlevenster() override { TearDown(); }
    void TestBody() override {}
};

// Resets the import before and after a test, and reads files into it.
class KlipImport {
public:
    KlipImport() {
        ui::Headless().reset();
        InitIFC();
    }
    ~KlipImport() {
        InitIFC();
        ui::Headless().reset();
    }
    KlipImport(const KlipImport&) = delete;
    KlipImport& operator=(const KlipImport&) = delete;

    bool Lees(const std::string& tekst) {
        const std::string p = map_.file("klip.ifc");
        std::ofstream(p, std::ios::binary) << tekst;
        if (!ReadIFCbestand(p)) return false;
        AnalyseIFCbestand();
        return true;
    }
    bool LeesFixtuur(const std::string& naam) {
        std::ifstream in(std::string(QV_FIXTURES) + "/io/" + naam, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return Lees(s.str());
    }
    static double Hoogte(int wandNr) {
        const int i = ZoekIFCObject(wandNr);
        return i > 0 ? IFCObjects[static_cast<std::size_t>(i)].IFCHeight : -1.0;
    }

private:
    qvtest::TempDir map_{"qv_ifcklip"};
};

struct XY {
    double x, y;
};

// Writes walls of a rectangular profile from x = 0 to L, y from -100 to 100 (mm), extruded upwards, and the parts
// that boolean results take away from them.
class KlipBouwer {
public:
    KlipBouwer() {
        w_.uit = qvtest::IfcKop;
        const int eenheid = w_.regel("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
        const int toewijzing = w_.regel("IFCUNITASSIGNMENT((" + S::ref(eenheid) + "))");
        w_.regel("IFCPROJECT('p',$,'p',$,$,$,$,$," + S::ref(toewijzing) + ")");
        nul_ = Assen(0, 0, 0);
        plek_ = w_.regel("IFCLOCALPLACEMENT($," + S::ref(nul_) + ")");
    }
    int Punt(double x, double y, double z) {
        return w_.regel("IFCCARTESIANPOINT((" + w_.l(x) + "," + w_.l(y) + "," + w_.l(z) + "))");
    }
    int Punt2(double x, double y) { return w_.regel("IFCCARTESIANPOINT((" + w_.l(x) + "," + w_.l(y) + "))"); }
    int Richting(double x, double y, double z) {
        return w_.regel("IFCDIRECTION((" + S::getal(x) + "," + S::getal(y) + "," + S::getal(z) + "))");
    }
    int Assen(double x, double y, double z) {
        return w_.regel("IFCAXIS2PLACEMENT3D(" + S::ref(Punt(x, y, z)) + ",$,$)");
    }
    int Extrusie(double L, double H, double B = 200) {
        const int pos = w_.regel("IFCAXIS2PLACEMENT2D(" + S::ref(Punt2(L / 2, 0)) + ",$)");
        const int prof =
            w_.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pos) + "," + w_.l(L) + "," + w_.l(B) + ")");
        return w_.regel("IFCEXTRUDEDAREASOLID(" + S::ref(prof) + "," + S::ref(nul_) + "," + S::ref(Richting(0, 0, 1)) +
                        "," + w_.l(H) + ")");
    }
    // The plane through (0, 0, z0) with normal (nx, 0, nz): z = z0 - nx/nz x; the material above it (.F.).
    int Vlak(double z0, double nx, double nz) {
        const int a =
            w_.regel("IFCAXIS2PLACEMENT3D(" + S::ref(Punt(0, 0, z0)) + "," + S::ref(Richting(nx, 0, nz)) + ",$)");
        return w_.regel("IFCPLANE(" + S::ref(a) + ")");
    }
    int HalfRuimte(double z0, double nx, double nz) {
        return w_.regel("IFCHALFSPACESOLID(" + S::ref(Vlak(z0, nx, nz)) + ",.F.)");
    }
    // Bounded by a polygon whose position is moved by (dx, dy) and turned a quarter (its x along world y), so the
    // polygon's own points are written back to those axes.
    int Begrensd(double z0, double nx, double nz, const std::vector<XY>& wereld) {
        const double dx = 300, dy = -700;
        const int pos = w_.regel("IFCAXIS2PLACEMENT3D(" + S::ref(Punt(dx, dy, -50)) + "," + S::ref(Richting(0, 0, 1)) +
                                 "," + S::ref(Richting(0, 1, 0)) + ")");
        std::string punten;
        for (std::size_t i = 0; i <= wereld.size(); ++i) {
            const XY p = wereld[i % wereld.size()];
            // World (x, y) = (dx, dy) + u (0, 1) + v (-1, 0).
            punten += (i ? "," : "") + S::ref(Punt2(p.y - dy, dx - p.x));
        }
        const int lijn = w_.regel("IFCPOLYLINE((" + punten + "))");
        return w_.regel("IFCPOLYGONALBOUNDEDHALFSPACE(" + S::ref(Vlak(z0, nx, nz)) + ",.F.," + S::ref(pos) + "," +
                        S::ref(lijn) + ")");
    }
    // A closed faceted box.
    int Doos(double x0, double y0, double z0, double x1, double y1, double z1) {
        int p[8];
        for (int i = 0; i < 8; ++i)
            p[i] = Punt(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
        const int vlakken[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        std::string lijst;
        for (int f = 0; f < 6; ++f) {
            std::string lus;
            for (int k = 0; k < 4; ++k)
                lus += (k ? "," : "") + S::ref(p[vlakken[f][k]]);
            const int rand = w_.regel("IFCFACEOUTERBOUND(" + S::ref(w_.regel("IFCPOLYLOOP((" + lus + "))")) + ",.T.)");
            lijst += (f ? "," : "") + S::ref(w_.regel("IFCFACE((" + S::ref(rand) + "))"));
        }
        return w_.regel("IFCFACETEDBREP(" + S::ref(w_.regel("IFCCLOSEDSHELL((" + lijst + "))")) + ")");
    }
    int Verschil(int eerste, int tweede, const char* soort = "IFCBOOLEANCLIPPINGRESULT") {
        return w_.regel(std::string(soort) + "(.DIFFERENCE.," + S::ref(eerste) + "," + S::ref(tweede) + ")");
    }
    // A wall of that body; with an axis from x = 0 to `as` when `as` is not 0.
    int Muur(int lichaam, double as = 0) {
        std::string reps = S::ref(w_.regel("IFCSHAPEREPRESENTATION($,'Body','Clipping',(" + S::ref(lichaam) + "))"));
        if (as != 0) {
            const int lijn = w_.regel("IFCPOLYLINE((" + S::ref(Punt2(0, 0)) + "," + S::ref(Punt2(as, 0)) + "))");
            reps += "," + S::ref(w_.regel("IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(" + S::ref(lijn) + "))"));
        }
        const int vorm = w_.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + reps + "))");
        return w_.regel("IFCWALLSTANDARDCASE('g',$,'w',$,$," + S::ref(plek_) + "," + S::ref(vorm) + ",$)");
    }
    std::string Tekst() const { return w_.uit + qvtest::IfcStaart; }

private:
    S w_{1.0};
    int nul_ = 0, plek_ = 0;
};

TEST(IfcClippedAndElevationWalls, RoofCutFixturesGiveTheHighestPointThatRemains) {
    const struct {
        const char* bestand;
        int wand;
        const char* hoogte;
    } gevallen[] = {
        {"roofwalls.ifc", 193, "3.836"}, // seven nested bounded half spaces, polygons not all convex
        {"roofwalls.ifc", 271, "0.836"}, // the roof's faceted body taken away
        {"roofclip.ifc", 58, "4.750"},   // two planes, each only over its own polygon
        {"clipped.ifc", 35, "3.000"},    // one half space
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.bestand) + " #" + std::to_string(g.wand));
        KlipImport imp;
        ASSERT_TRUE(imp.LeesFixtuur(g.bestand));
        EXPECT_EQ(Meters(KlipImport::Hoogte(g.wand)), g.hoogte);
    }
}

// A wall 10 m long and 6 m high under a plane rising from 1 m at x = 0 by a quarter per metre, bounded by a U: the
// hull of the U covers the whole wall, the U itself leaves its notch (x from 4 to 6 m) uncut where the notch
// reaches across the wall.
TEST(IfcClippedAndElevationWalls, ABoundingPolygonThatIsNotConvexCutsOnlyWhereItLies) {
    const struct {
        const char* wat;
        double notchTot; // the notch runs from y = -1000 up to this
        const char* hoogte;
    } gevallen[] = {
        {"the notch crosses the wall: the wall keeps 6 m there", 1000, "6.000"},
        {"the notch stops short of the wall: the plane cuts all of it, 3.5 m at x = 10 m", -500, "3.500"},
        {"the notch ends inside the wall's thickness: the body keeps 6 m beside it", 0, "6.000"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KlipImport imp;
        KlipBouwer b;
        const std::vector<XY> u = {{-1000, -1000}, {4000, -1000},  {4000, g.notchTot}, {6000, g.notchTot},
                                   {6000, -1000},  {11000, -1000}, {11000, 1000},      {-1000, 1000}};
        // The normal (-0.25, 0, 1) leans back: z = 1000 + 0.25 x.
        const int muur = b.Muur(b.Verschil(b.Extrusie(10000, 6000), b.Begrensd(1000, -0.25, 1.0, u)));
        ASSERT_TRUE(imp.Lees(b.Tekst()));
        EXPECT_EQ(Meters(KlipImport::Hoogte(muur)), g.hoogte);
    }
}

TEST(IfcClippedAndElevationWalls, AClosedFacetedBodyIsTakenAwayBetweenItsFaces) {
    const struct {
        const char* wat;
        double x0, z0, x1, z1;
        const char* hoogte;
    } gevallen[] = {
        {"a box over the whole top from 2.5 m", -500, 2500, 5500, 9000, "2.500"},
        {"a box through the middle only: the top stays", -500, 1000, 5500, 2000, "6.000"},
        {"a box over part of the length: the rest keeps its top", 1000, 2500, 5500, 9000, "6.000"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KlipImport imp;
        KlipBouwer b;
        const int muur =
            b.Muur(b.Verschil(b.Extrusie(5000, 6000), b.Doos(g.x0, -300, g.z0, g.x1, 300, g.z1), "IFCBOOLEANRESULT"));
        ASSERT_TRUE(imp.Lees(b.Tekst()));
        EXPECT_EQ(Meters(KlipImport::Hoogte(muur)), g.hoogte);
    }
    // Under a box over the whole top and then a half space above 1.5 m: what remains reaches 1.5 m.
    KlipImport imp;
    KlipBouwer b;
    const int doos = b.Verschil(b.Extrusie(5000, 6000), b.Doos(-500, -300, 2500, 5500, 300, 9000), "IFCBOOLEANRESULT");
    const int muur = b.Muur(b.Verschil(doos, b.HalfRuimte(1500, 0, 1)));
    ASSERT_TRUE(imp.Lees(b.Tekst()));
    EXPECT_EQ(Meters(KlipImport::Hoogte(muur)), "1.500");
}

// Numbers far beyond any building in a clipped body (a footprint 3.0E11 mm deep, a bounding polygon with corners
// at 1e308) give no clipped height: the wall keeps its unclipped height, a finite number. A polygon of 1000 km
// still clips.
TEST(IfcClippedAndElevationWalls, NumbersBeyondAnyBuildingGiveTheUnclippedHeight) {
    const struct {
        const char* wat;
        double diep, hoek;
        const char* hoogte;
    } gevallen[] = {
        {"a footprint 3.0E11 mm deep", 3.0e11, 1.0e6, "6.000"},
        {"a bounding polygon with corners at 1e308", 200, 1.0e308, "6.000"},
        {"a bounding polygon of 1000 km", 200, 1.0e9, "3.000"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KlipImport imp;
        KlipBouwer b;
        const std::vector<XY> vak = {{-g.hoek, -g.hoek}, {g.hoek, -g.hoek}, {g.hoek, g.hoek}, {-g.hoek, g.hoek}};
        const int muur = b.Muur(b.Verschil(b.Extrusie(5000, 6000, g.diep), b.Begrensd(3000, 0, 1, vak)));
        ASSERT_TRUE(imp.Lees(b.Tekst()));
        EXPECT_EQ(Meters(KlipImport::Hoogte(muur)), g.hoogte);
    }
}

// The height itself refuses a prism or a part with a point beyond the bound, or not finite, before it works with
// them.
TEST(IfcClippedAndElevationWalls, TheClippedHeightRefusesNumbersBeyondTheBound) {
    const double groot = 1.5e11, oneindig = std::numeric_limits<double>::infinity();
    const struct {
        const char* wat;
        double diep, hoek, origine;
        double hoogte;
    } gevallen[] = {
        {"a footprint 3.0E11 mm deep", groot, 1.0e6, 0, -1.0}, {"corners at 1e308", 100, 1.0e308, 0, -1.0},
        {"a corner not finite", 100, oneindig, 0, -1.0},       {"a plane beyond the bound", 100, 1.0e6, 2.0e9, -1.0},
        {"all within the bound", 100, 1.0e6, 0, 3000.0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::vector<TIFCcoords> onder = {
            {0, -g.diep, 0, 0}, {5000, -g.diep, 0, 0}, {5000, g.diep, 0, 0}, {0, g.diep, 0, 0}};
        IfcKlipDeel d;
        d.O = {0, 0, 3000 + g.origine, 0};
        d.n = {0, 0, 1, 0};
        d.begrensd = true;
        d.veelhoek = {
            {-g.hoek, -g.hoek, 0, 0}, {g.hoek, -g.hoek, 0, 0}, {g.hoek, g.hoek, 0, 0}, {-g.hoek, g.hoek, 0, 0}};
        long long werk = 50'000'000;
        EXPECT_EQ(IfcGeklipteHoogte(onder, {0, 0, 6000, 0}, {d}, werk), g.hoogte);
    }
}

// Many walls, each under thirteen nested bounded planes (polygons of twelve corners, not convex), do not use up
// the file's work: every one keeps its exact height, and so does a wall with one half space written after them.
TEST(IfcClippedAndElevationWalls, ManyNestedClipsLeaveWorkForTheWallsAfterThem) {
    KlipImport imp;
    KlipBouwer b;
    std::vector<int> diep;
    for (int m = 0; m < 40; ++m) {
        int lichaam = b.Extrusie(9000, 7000);
        for (int k = 0; k < 13; ++k) {
            // Planes falling from 3000 + 100 k at x = 0 by 0.1 per metre, each over a polygon of eight corners
            // with a notch in the wall's middle from x = 7 to 8 m and nothing beyond 8 m; the last over everything.
            const double z0 = 3000 + 100.0 * k;
            std::vector<XY> kam = {{-1000, -1000}, {8000, -1000}, {8000, -50},  {7000, -50},
                                   {7000, 50},     {8000, 50},    {8000, 1000}, {-1000, 1000}};
            if (k == 12) kam = {{-1000, -1000}, {10000, -1000}, {10000, 1000}, {-1000, 1000}};
            lichaam = b.Verschil(lichaam, b.Begrensd(z0, 0.1, 1.0, kam));
        }
        diep.push_back(b.Muur(lichaam));
    }
    const int laatste = b.Muur(b.Verschil(b.Extrusie(5000, 6000), b.HalfRuimte(3000, 0, 1)));
    ASSERT_TRUE(imp.Lees(b.Tekst()));
    // Where the first plane lies, z = 3000 - 0.1 x, it is the lowest (3 m at x = 0); in the notch and beyond only
    // the last one, z = 4200 - 0.1 x, cuts: 3.5 m at the notch's start, the highest point.
    for (int m : diep)
        EXPECT_EQ(Meters(KlipImport::Hoogte(m)), "3.500") << m;
    EXPECT_EQ(Meters(KlipImport::Hoogte(laatste)), "3.000");
}

// A body 7 m high under 64 nested planes, each bounded by a star of a thousand corners whose rays all cross a wall
// of 9 m: its clipping asks for more work than a file may spend.
int WerkvretendLichaam(KlipBouwer& b) {
    std::vector<XY> ster;
    for (int i = 0; i < 1000; ++i) {
        const double hoek = 2 * 3.141592653589793 * i / 1000, r = i % 2 ? 60 : 6000;
        ster.push_back({4500 + r * std::cos(hoek), r * std::sin(hoek)});
    }
    int lichaam = b.Extrusie(9000, 7000);
    for (int k = 0; k < 64; ++k)
        lichaam = b.Verschil(lichaam, b.Begrensd(3000 + k, 0, 1, ster));
    return lichaam;
}

// A wall under 64 nested planes, each bounded by a star of a thousand corners whose rays all cross the wall, asks
// for more work than a file may spend: the read ends, and the wall keeps its unclipped height.
TEST(IfcClippedAndElevationWalls, AWallBeyondTheWorkBoundEndsWithItsUnclippedHeight) {
    KlipImport imp;
    KlipBouwer b;
    const int lichaam = WerkvretendLichaam(b);
    const int muur = b.Muur(lichaam);
    ASSERT_TRUE(imp.Lees(b.Tekst()));
    EXPECT_EQ(Meters(KlipImport::Hoogte(muur)), "7.000");
}

// After a wall whose clips ask for more work than a file may spend, the walls with clips written after it keep
// their unclipped height too, also one whose faceted body is left unread: the control window's summary names ten
// of them and counts the rest, its hint lists them all; a wall without clips is not named.
TEST(IfcClippedAndElevationWalls, WallsLeftUnclippedForWorkAreNamedInTheSummary) {
    KlipImport imp;
    Controlevenster venster;
    KlipBouwer b;
    const int lichaam = WerkvretendLichaam(b);
    std::vector<int> genoemd{b.Muur(lichaam, 9000)};
    for (int k = 0; k < 12; ++k)
        genoemd.push_back(b.Muur(b.Verschil(b.Extrusie(5000, 6000), b.HalfRuimte(3000, 0, 1)), 5000));
    genoemd.push_back(b.Muur(
        b.Verschil(b.Extrusie(5000, 6000), b.Doos(-500, -300, 2500, 5500, 300, 9000), "IFCBOOLEANRESULT"), 5000));
    b.Muur(b.Extrusie(5000, 6000), 5000);
    ASSERT_TRUE(imp.Lees(b.Tekst()));
    IFCcontrolform->Button1Click();
    const std::string reden = " w (te veel rekenwerk in dit bestand)";
    std::string verwacht = "15 wanden zijn gevels geworden; hoogte niet bijgesneden:",
                hint = "hoogte niet bijgesneden:";
    for (std::size_t i = 0; i < genoemd.size(); ++i) {
        if (i < 10) verwacht += " #" + std::to_string(genoemd[i]) + reden;
        hint += "\n#" + std::to_string(genoemd[i]) + reden;
        EXPECT_EQ(Meters(KlipImport::Hoogte(genoemd[i])), i == 0 ? "7.000" : "6.000");
    }
    EXPECT_EQ(IFCcontrolform->Label3.caption(), verwacht + " en 4 meer");
    EXPECT_EQ(IFCcontrolform->Label3.hint(), hint);
}

} // namespace
