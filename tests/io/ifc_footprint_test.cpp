// Walls without an axis take their line from their footprint in plan: the longest pair of parallel edges gives the
// direction, the footprint's width across it the thickness and its extent along it the length; upright extrusions
// of any profile and surface models alike. A material layer set thicker than any wall yields to the body's width.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcvoetafdruk.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"

namespace {

using namespace qv;

struct VoetPunt {
    double x, y;
};

std::vector<TIFCcoords> VoetVeelhoek(const std::vector<VoetPunt>& punten) {
    std::vector<TIFCcoords> uit;
    for (const VoetPunt& p : punten)
        uit.push_back({p.x, p.y, 0.0, 0});
    return uit;
}

// A 4000 x 300 rectangle about (1000, 2000), its first edge along (cos a, sin a).
std::vector<VoetPunt> GedraaideRechthoek(double graden) {
    const double a = graden * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<VoetPunt> uit;
    for (const VoetPunt& p : {VoetPunt{-2000, -150}, {2000, -150}, {2000, 150}, {-2000, 150}})
        uit.push_back({1000 + c * p.x - s * p.y, 2000 + s * p.x + c * p.y});
    return uit;
}

// A 4000 x 300 wall whose lower side (y = 0) is written as twenty pieces of 200.
std::vector<VoetPunt> GesplitsteZijde() {
    std::vector<VoetPunt> uit;
    for (int k = 0; k <= 20; ++k)
        uit.push_back({200.0 * k, 0});
    uit.push_back({4000, 300});
    uit.push_back({0, 300});
    return uit;
}

// The line of each footprint: its ends, direction, length and thickness (millimetres).
TEST(IfcFootprint, TheLongestPairOfParallelEdgesGivesTheLine) {
    const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
    const struct {
        const char* wat;
        std::vector<VoetPunt> veelhoek;
        VoetPunt begin, eind;
        double lengte, dikte;
    } gevallen[] = {
        {"a rectangle turned 30 degrees, along its long side",
         GedraaideRechthoek(30),
         {1000 - 2000 * c30, 2000 - 2000 * s30},
         {1000 + 2000 * c30, 2000 + 2000 * s30},
         4000,
         300},
        {"a rectangle whose long side is its second edge",
         {{-150, -2000}, {150, -2000}, {150, 2000}, {-150, 2000}},
         {0, -2000},
         {0, 2000},
         4000,
         300},
        {"a square, along its first edge",
         {{0, 0}, {0, 500}, {-500, 500}, {-500, 0}},
         {-250, 0},
         {-250, 500},
         500,
         500},
        {"a trapezoid of a mitred corner, the longer side on the left, closed by its first point again",
         {{-150, -150}, {150, 150}, {3650, 150}, {3950, -150}, {-150, -150}},
         {3950, 0},
         {-150, 0},
         4100,
         300},
        {"its longest edge slanted, across the only parallel pair",
         {{0, 0}, {3000, 0}, {3000, 1000}, {0, 4000}},
         {1500, 0},
         {1500, 4000},
         4000,
         3000},
        {"a side written in twenty pieces counts whole", GesplitsteZijde(), {0, 150}, {4000, 150}, 4000, 300},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        IfcVoetafdruk f;
        ASSERT_TRUE(IfcVoetafdrukLijn(VoetVeelhoek(g.veelhoek), f));
        EXPECT_NEAR(f.begin.X, g.begin.x, 1e-6);
        EXPECT_NEAR(f.begin.Y, g.begin.y, 1e-6);
        EXPECT_NEAR(f.eind.X, g.eind.x, 1e-6);
        EXPECT_NEAR(f.eind.Y, g.eind.y, 1e-6);
        EXPECT_NEAR(f.lengte, g.lengte, 1e-6);
        EXPECT_NEAR(f.dikte, g.dikte, 1e-6);
        EXPECT_NEAR(f.langs.X, (g.eind.x - g.begin.x) / g.lengte, 1e-9);
        EXPECT_NEAR(f.langs.Y, (g.eind.y - g.begin.y) / g.lengte, 1e-9);
        EXPECT_NEAR(f.links.X, -f.langs.Y, 1e-12);
        EXPECT_NEAR(f.links.Y, f.langs.X, 1e-12);
    }
}

// Footprints without a length or a width, or with a point that is not finite, give no line.
TEST(IfcFootprint, AFootprintWithoutAreaGivesNoLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* wat;
        std::vector<VoetPunt> veelhoek;
    } gevallen[] = {
        {"no points", {}},
        {"two points", {{0, 0}, {4000, 0}}},
        {"points on one line", {{0, 0}, {2000, 0}, {4000, 0}, {1000, 0}}},
        {"one point three times", {{5, 5}, {5, 5}, {5, 5}}},
        {"a point not a number", {{0, 0}, {4000, 0}, {4000, nan}, {0, 300}}},
        {"an infinite point", {{0, 0}, {inf, 0}, {4000, 300}, {0, 300}}},
        {"points too large to subtract", {{-1e308, 0}, {1e308, 0}, {1e308, 300}, {-1e308, 300}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        IfcVoetafdruk f;
        EXPECT_FALSE(IfcVoetafdrukLijn(VoetVeelhoek(g.veelhoek), f));
    }
}

// A strip of width 2 h along a ring of radius r about (cx, cy) from a0 to a1 degrees (a1 > a0), its arcs in steps of
// one degree: the outer side forwards, the inner side back.
std::vector<VoetPunt> StrookRing(double cx, double cy, double r, double h, double a0, double a1) {
    std::vector<VoetPunt> uit;
    const int n = static_cast<int>(std::lround(a1 - a0));
    for (int zijde = 0; zijde < 2; ++zijde)
        for (int k = 0; k <= n; ++k) {
            const double a = (zijde == 0 ? a0 + k : a1 - k) * std::numbers::pi / 180, q = zijde == 0 ? r + h : r - h;
            uit.push_back({cx + q * std::cos(a), cy + q * std::sin(a)});
        }
    return uit;
}

// A U of two legs of 1250 joined by a half circle of radius 1000 about (0, 0) below them, 200 wide.
std::vector<VoetPunt> StrookBoogU() {
    std::vector<VoetPunt> uit{{-1100, 1250}, {-1100, 0}};
    for (int k = 1; k < 180; ++k) {
        const double a = (180 + k) * std::numbers::pi / 180;
        uit.push_back({1100 * std::cos(a), 1100 * std::sin(a)});
    }
    uit.push_back({1100, 0});
    uit.push_back({1100, 1250});
    uit.push_back({900, 1250});
    uit.push_back({900, 0});
    for (int k = 1; k < 180; ++k) {
        const double a = (360 - k) * std::numbers::pi / 180;
        uit.push_back({900 * std::cos(a), 900 * std::sin(a)});
    }
    uit.push_back({-900, 0});
    uit.push_back({-900, 1250});
    return uit;
}

// An L of legs 5000 and 3000 along the outside, 200 wide, its corner at (5000, 0).
std::vector<VoetPunt> StrookL() {
    return {{0, 0}, {5000, 0}, {5000, 3000}, {4800, 3000}, {4800, 200}, {0, 200}};
}

// A strip of one width that turns is followed along its centre line: legs meeting in mitres and arcs, from one end
// to the other with the longer side on the left; its width is the strip's. Where the profile's curves were written
// a little apart (a spike, a step back) the line is the same.
TEST(IfcFootprint, AStripThatTurnsIsFollowedAlongItsCentreLine) {
    std::vector<VoetPunt> gespiekt = StrookL();
    gespiekt.insert(gespiekt.begin() + 2, {{5000.3, -0.4}, {5000, 0.0}});
    std::vector<VoetPunt> ring = StrookRing(0, 0, 1000, 100, 0, 90);
    std::vector<VoetPunt> ringVer = ring;
    for (VoetPunt& p : ringVer)
        p = {p.x + 250000, p.y - 80000};
    const struct {
        const char* wat;
        std::vector<VoetPunt> veelhoek;
        std::vector<VoetPunt> knopen; // the ends of the pieces, from the line's start to its end
        std::vector<double> zwaai;    // each piece's sweep in degrees (0: a leg)
        double dikte;
    } gevallen[] = {
        {"an L", StrookL(), {{4900, 3000}, {4900, 100}, {0, 100}}, {0, 0}, 200},
        {"an L written the other way round",
         {{0, 200}, {4800, 200}, {4800, 3000}, {5000, 3000}, {5000, 0}, {0, 0}},
         {{4900, 3000}, {4900, 100}, {0, 100}},
         {0, 0},
         200},
        {"an L with a spike where two curves meet", gespiekt, {{4900, 3000}, {4900, 100}, {0, 100}}, {0, 0}, 200},
        {"a U of legs",
         {{0, 0}, {6550, 0}, {6550, 4150}, {0, 4150}, {0, 3900}, {6300, 3900}, {6300, 250}, {0, 250}},
         {{0, 4025}, {6425, 4025}, {6425, 125}, {0, 125}},
         {0, 0, 0},
         250},
        {"a quarter ring", ring, {{0, 1000}, {1000, 0}}, {-90}, 200},
        {"a quarter ring far from the origin", ringVer, {{250000, -79000}, {251000, -80000}}, {-90}, 200},
        {"a U of legs and a half circle",
         StrookBoogU(),
         {{1000, 1250}, {1000, 0}, {-1000, 0}, {-1000, 1250}},
         {0, -180, 0},
         200},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        IfcVoetStrook s;
        long long werk = 1000000;
        ASSERT_TRUE(IfcVoetafdrukStrook(VoetVeelhoek(g.veelhoek), s, werk));
        EXPECT_LT(werk, 1000000);
        EXPECT_NEAR(s.dikte, g.dikte, 0.5);
        ASSERT_EQ(s.as.size(), g.zwaai.size());
        for (std::size_t k = 0; k < s.as.size(); ++k) {
            SCOPED_TRACE(k);
            const TIFCAsStuk& a = s.as[k];
            EXPECT_NEAR(a.begin.X, g.knopen[k].x, 1.0);
            EXPECT_NEAR(a.begin.Y, g.knopen[k].y, 1.0);
            EXPECT_NEAR(a.eind.X, g.knopen[k + 1].x, 1.0);
            EXPECT_NEAR(a.eind.Y, g.knopen[k + 1].y, 1.0);
            EXPECT_NEAR(a.zwaai * 180 / std::numbers::pi, g.zwaai[k], 0.2);
            if (g.zwaai[k] != 0) {
                EXPECT_NEAR(a.straal, 1000, 1.0);
            }
        }
    }
}

// Footprints that are no strip that turns give no centre line and cost bounded work, whatever their points: a
// straight wall keeps the line of its longest pair of parallel edges.
TEST(IfcFootprint, AFootprintThatIsNoTurningStripGivesNoCentreLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    std::vector<VoetPunt> metNaN = StrookL(), groot = StrookL(), teVeel;
    metNaN[3].y = nan;
    for (VoetPunt& p : groot)
        p = {p.x + 1e12, p.y - 1e12};
    for (int k = 0; k <= static_cast<int>(MaxVoetStrookPunten); ++k) {
        const double a = k * std::numbers::pi / 2 / static_cast<double>(MaxVoetStrookPunten);
        teVeel.push_back({1100 * std::cos(a), 1100 * std::sin(a)});
    }
    for (int k = static_cast<int>(MaxVoetStrookPunten); k >= 0; --k) {
        const double a = k * std::numbers::pi / 2 / static_cast<double>(MaxVoetStrookPunten);
        teVeel.push_back({900 * std::cos(a), 900 * std::sin(a)});
    }
    const struct {
        const char* wat;
        std::vector<VoetPunt> veelhoek;
        long long werk;
    } gevallen[] = {
        {"a rectangle", GedraaideRechthoek(30), 1000000},
        {"a mitred trapezoid", {{0, 0}, {4100, 0}, {3800, 300}, {0, 300}}, 1000000},
        {"a square", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 1000000},
        {"a T",
         {{0, 0}, {4000, 0}, {4000, 200}, {2100, 200}, {2100, 3000}, {1900, 3000}, {1900, 200}, {0, 200}},
         1000000},
        {"an L with a recess in a side",
         {{0, 0},
          {2000, 0},
          {2000, 50},
          {2500, 50},
          {2500, 0},
          {5000, 0},
          {5000, 3000},
          {4800, 3000},
          {4800, 200},
          {0, 200}},
         1000000},
        {"an L whose legs differ in width",
         {{0, 0}, {5000, 0}, {5000, 3000}, {4700, 3000}, {4700, 200}, {0, 200}},
         1000000},
        {"an L with an end cut aslant",
         {{0, 0}, {5000, 0}, {5000, 3000}, {4800, 2900}, {4800, 200}, {0, 200}},
         1000000},
        {"a bow tie", {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, 1000000},
        {"a figure crossing itself", {{0, 0}, {5000, 0}, {5000, 200}, {200, 200}, {200, -3000}, {0, -3000}}, 1000000},
        {"points on one line", {{0, 0}, {2000, 0}, {4000, 0}, {1000, 0}}, 1000000},
        {"no points", {}, 1000000},
        {"a point not a number", metNaN, 1000000},
        {"an infinite point", {{0, 0}, {inf, 0}, {5000, 3000}, {4800, 3000}, {4800, 200}, {0, 200}}, 1000000},
        {"points beyond the bound", groot, 1000000},
        {"more points than a strip may have", teVeel, 100000000},
        {"an L without the work", StrookL(), 5},
        {"an L when the work has run out", StrookL(), 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        IfcVoetStrook s;
        long long werk = g.werk;
        EXPECT_FALSE(IfcVoetafdrukStrook(VoetVeelhoek(g.veelhoek), s, werk));
        // Each point costs at least one step, and no look ends far past the budget.
        EXPECT_GE(werk, g.werk - 100000);
    }
    // A straight strip still gives its line.
    IfcVoetafdruk f;
    EXPECT_TRUE(IfcVoetafdrukLijn(VoetVeelhoek(GedraaideRechthoek(30)), f));
}

// The plan outline of a body's points: their convex hull, counter-clockwise, whatever their heights, repeats,
// inner points and points that are not finite.
TEST(IfcFootprint, ThePlanOutlineOfPointsIsTheirConvexHull) {
    std::vector<TIFCcoords> punten = {{0, 0, 0, 1},      {4000, 0, 3000, 2}, {4000, 300, 0, 3},
                                      {0, 300, 3000, 4}, {2000, 150, 0, 5},  {4000, 0, 0, 6},
                                      {2000, 0, 0, 7},   {0, 0, 3000, 8},    {std::nan(""), 1, 0, 9}};
    IfcPlanOmhullende(punten);
    const std::vector<VoetPunt> verwacht = {{0, 0}, {4000, 0}, {4000, 300}, {0, 300}};
    ASSERT_EQ(punten.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(punten[i].X, verwacht[i].x) << i;
        EXPECT_EQ(punten[i].Y, verwacht[i].y) << i;
        EXPECT_EQ(punten[i].Z, 0.0) << i;
    }
}

// Polygons side by side that meet along their edges give one outline anticlockwise: the corners of what they cover
// together, without the points where their edges met on a line of it. Polygons that overlap, lie apart or meet at a
// corner only give none.
TEST(IfcFootprint, PolygonsThatMeetAlongTheirEdgesGiveOneOutline) {
    const std::vector<VoetPunt> buiten = {{0, 0},    {6550, 0},    {6550, 4150}, {0, 4150},
                                          {0, 4050}, {6450, 4050}, {6450, 100},  {0, 100}};
    const std::vector<VoetPunt> binnen = {{0, 100},  {6450, 100},  {6450, 4050}, {0, 4050},
                                          {0, 3900}, {6300, 3900}, {6300, 250},  {0, 250}};
    const std::vector<VoetPunt> u = {{0, 0},    {6550, 0},    {6550, 4150}, {0, 4150},
                                     {0, 3900}, {6300, 3900}, {6300, 250},  {0, 250}};
    const struct {
        const char* wat;
        std::vector<std::vector<VoetPunt>> veelhoeken;
        std::vector<VoetPunt> omtrek; // empty: none
    } gevallen[] = {
        {"two layers of a U", {buiten, binnen}, u},
        {"the inner layer written clockwise", {buiten, {binnen.rbegin(), binnen.rend()}}, u},
        {"the layers' corners 0.4 apart",
         {buiten, {{0, 100.4}, {6450.4, 100}, {6450, 4050}, {0, 4050}, {0, 3900}, {6300, 3900}, {6300, 250}, {0, 250}}},
         u},
        {"a leg meeting another in the middle of its edge",
         {{{0, 0}, {4000, 0}, {4000, 300}, {0, 300}}, {{3700, 300}, {4000, 300}, {4000, 2000}, {3700, 2000}}},
         {{0, 0}, {4000, 0}, {4000, 2000}, {3700, 2000}, {3700, 300}, {0, 300}}},
        {"overlapping",
         {{{0, 0}, {4000, 0}, {4000, 300}, {0, 300}}, {{0, 200}, {4000, 200}, {4000, 500}, {0, 500}}},
         {}},
        {"one inside the other",
         {{{0, 0}, {4000, 0}, {4000, 300}, {0, 300}}, {{0, 0}, {2000, 0}, {2000, 300}, {0, 300}}},
         {}},
        {"apart", {{{0, 0}, {4000, 0}, {4000, 300}, {0, 300}}, {{0, 400}, {4000, 400}, {4000, 700}, {0, 700}}}, {}},
        {"meeting at a corner",
         {{{0, 0}, {4000, 0}, {4000, 300}, {0, 300}}, {{4000, 300}, {4300, 300}, {4300, 2000}, {4000, 2000}}},
         {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        std::vector<std::vector<TIFCcoords>> vlakken;
        for (const std::vector<VoetPunt>& v : g.veelhoeken)
            vlakken.push_back(VoetVeelhoek(v));
        std::vector<TIFCcoords> uit;
        long long werk = 1000000;
        ASSERT_EQ(IfcPlanSamen(vlakken, 1.0, uit, werk), !g.omtrek.empty());
        ASSERT_EQ(uit.size(), g.omtrek.size());
        if (uit.empty()) continue;
        // The same corners in the same order, from wherever it starts.
        std::size_t start = 0;
        while (start < uit.size() && std::hypot(uit[start].X - g.omtrek[0].x, uit[start].Y - g.omtrek[0].y) > 0.5)
            ++start;
        ASSERT_LT(start, uit.size());
        for (std::size_t i = 0; i < uit.size(); ++i) {
            const TIFCcoords& p = uit[(start + i) % uit.size()];
            EXPECT_NEAR(p.X, g.omtrek[i].x, 0.5) << i;
            EXPECT_NEAR(p.Y, g.omtrek[i].y, 0.5) << i;
        }
    }
    // Work that runs out gives none.
    std::vector<TIFCcoords> uit;
    long long werk = 10;
    EXPECT_FALSE(IfcPlanSamen({VoetVeelhoek(buiten), VoetVeelhoek(binnen)}, 1.0, uit, werk));
}

// The input screen and the import's tables, fresh for one case.
class VoetOmgeving : public qvtest::IfcGridsTest {
public:
    VoetOmgeving() { SetUp(); }
    ~VoetOmgeving() override { TearDown(); }
    void TestBody() override {}
    using qvtest::GridsTest::Facades;

    void Importeer(const std::string& tekst) { ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, tekst)); }
    // The facade row of a wall, 0 when none.
    int Rij(int wandNr) { return qvtest::IfcWandRij(Facades(), wandNr); }
    double Getal(int kolom, int rij) { return std::stod(Facades().cell(kolom, rij)); }
    double Lengte(int rij) { return std::hypot(Getal(4, rij) - Getal(2, rij), Getal(5, rij) - Getal(3, rij)); }

private:
    qvtest::TempDir map_{"qv_ifcvoet"};
};

std::string VoetVervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const std::size_t p = tekst.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    return p == std::string::npos ? tekst : tekst.replace(p, oud.size(), nieuw);
}

// A surface model of a wall without an axis gives the wall its line from the plan outline of its faces: a
// standard-case wall and a plain wall, under a shell-based or a face-based surface model, each 10.208 long on the
// x = 1.877 face, 0.200 thick and 3.000 high.
TEST(IfcFootprint, ASurfaceModelWithoutAnAxisGivesItsLineFromItsOutline) {
    const struct {
        const char* wat;
        const char* oud;
        const char* nieuw;
    } gevallen[] = {
        {"as written", "", ""},
        {"a plain wall", "IFCWALLSTANDARDCASE(", "IFCWALL("},
        {"a face-based surface model", "#130= IFCOPENSHELL(", "#130= IFCCONNECTEDFACESET("},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        VoetOmgeving o;
        std::string t = qvtest::IfcFixtuurTekst("surfacewall.ifc");
        if (*g.oud) t = VoetVervang(t, g.oud, g.nieuw);
        if (std::string(g.oud).starts_with("#130"))
            t = VoetVervang(t, "IFCSHELLBASEDSURFACEMODEL(", "IFCFACEBASEDSURFACEMODEL(");
        o.Importeer(t);
        const int r = o.Rij(206);
        EXPECT_GT(r, 0) << IFCcontrolform->Label3.caption();
        if (r == 0) continue;
        EXPECT_NEAR(o.Lengte(r), 10.208, 0.001);
        EXPECT_EQ(o.Facades().cell(9, r), "0.200");
        EXPECT_EQ(o.Facades().cell(6, r), "3.000");
        EXPECT_EQ(o.Facades().cell(8, r), "0.000");
        // Along y, through the middle of the width.
        EXPECT_NEAR(o.Getal(2, r), 1.977, 0.001);
        EXPECT_NEAR(o.Getal(4, r), 1.977, 0.001);
    }
}

// A material layer set gives the thickness unless it is thicker than any wall (over 5 m) or not finite: then the
// body's width, 0.300, is taken.
TEST(IfcFootprint, ALayerSetThickerThanAnyWallYieldsToTheBody) {
    const struct {
        const char* wat;
        const char* set;
        const char* laag;
        const char* dikte;
    } gevallen[] = {
        {"250 mm", "(#71)", "250.", "0.250"},
        {"5 m", "(#71)", "5000.", "5.000"},
        {"just over 5 m", "(#71)", "5001.", "0.300"},
        {"3.952E7 mm, as written", "(#71)", "3.952E7", "0.300"},
        {"two layers whose sum is not finite", "(#71, #71)", "1.E308", "0.300"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        VoetOmgeving o;
        std::string t = qvtest::IfcFixtuurTekst("mitred.ifc");
        t = VoetVervang(t, "#70 = IFCMATERIALLAYERSET((#71), $);",
                        std::string("#70 = IFCMATERIALLAYERSET(") + g.set + ", $);");
        t = VoetVervang(t, "#71 = IFCMATERIALLAYER(#72, 3.952E7, $);",
                        std::string("#71 = IFCMATERIALLAYER(#72, ") + g.laag + ", $);");
        o.Importeer(t);
        const int r = o.Rij(60);
        EXPECT_GT(r, 0) << IFCcontrolform->Label3.caption();
        if (r == 0) continue;
        EXPECT_EQ(o.Facades().cell(9, r), g.dikte);
        EXPECT_NEAR(o.Lengte(r), 4.100, 0.006);
    }
}

} // namespace
