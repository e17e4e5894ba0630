// IFC files as every writer writes them, each cut out of a real model or made after one: the facades the conversion
// gives (length, height, base, thickness) and, after the completion, every facade straight on a face of its own wall
// with its ends moved along its own line by no more than the thicker wall's thickness + 0.1 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/inputfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/vectors.h"

namespace {

using namespace qv;

constexpr double Open = std::numeric_limits<double>::quiet_NaN(); // not checked

double SchrijverGetal(const std::string& s) {
    return s.empty() ? 0.0 : std::stod(s);
}

// A wall as the conversion gives it (metres); Open leaves a measure unchecked.
struct SchrijverWand {
    int nr;
    double lengte, hoogte, basis, dikte;
};

// After the completion, both ends of the wall's facade lie on x = a or both on x = b (or y, when langsX is false).
struct SchrijverVlak {
    int nr;
    bool x;
    double a, b;
};

// A piece of a bent wall's centre line (metres): a leg from (x0, y0) to (x1, y1), or, with r > 0, an arc of radius r
// about (x0, y0) from a0 to a1 degrees (anticlockwise when a1 > a0).
struct SchrijverStuk {
    double x0, y0, x1, y1, r, a0, a1;
};

// A wall without an axis that bends, followed along its centre line `lijn`: at least `minimum` facades, one after
// the other, together `lengte` long, each of the wall's height, base and thickness and within 0.05 m of the line.
// After the completion each lies on one face of the wall, all on the same face, still meeting; `buiten` and
// `binnen`, when given, are the facades' lengths on the outer and on the inner faces.
struct SchrijverBocht {
    int nr;
    std::size_t minimum;
    double lengte, hoogte, basis, dikte;
    std::vector<SchrijverStuk> lijn;
    std::vector<double> buiten, binnen;
};

// A wall that gives no row, and the reason the summary gives for it.
struct SchrijverOvergeslagen {
    int nr;
    const char* waarom;
};

struct SchrijverGeval {
    const char* fixtuur;
    std::vector<SchrijverWand> wanden;
    std::vector<SchrijverVlak> vlakken;
    std::vector<SchrijverBocht> bochten = {};
    std::vector<SchrijverOvergeslagen> overgeslagen = {};
};

// The distance (metres) from (x, y) to a centre line, its arcs followed in steps of at most 0.1 degree.
double SchrijverTotLijn(const std::vector<SchrijverStuk>& lijn, double x, double y) {
    double beste = std::numeric_limits<double>::infinity();
    const auto stuk = [&](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay, L2 = dx * dx + dy * dy;
        const double f = L2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / L2, 0.0, 1.0) : 0.0;
        beste = std::min(beste, std::hypot(x - ax - f * dx, y - ay - f * dy));
    };
    for (const SchrijverStuk& s : lijn) {
        if (s.r <= 0) {
            stuk(s.x0, s.y0, s.x1, s.y1);
            continue;
        }
        const int n = static_cast<int>(std::ceil(std::fabs(s.a1 - s.a0) * 10));
        const auto punt = [&](int k, double& px, double& py) {
            const double a = (s.a0 + (s.a1 - s.a0) * k / n) * std::numbers::pi / 180;
            px = s.x0 + s.r * std::cos(a);
            py = s.y0 + s.r * std::sin(a);
        };
        for (int k = 0; k < n; ++k) {
            double ax, ay, bx, by;
            punt(k, ax, ay);
            punt(k + 1, bx, by);
            stuk(ax, ay, bx, by);
        }
    }
    return beste;
}

// A facade row's plan line (metres): its left end (LO) and right end (RO).
struct SchrijverLijn {
    double lx, ly, rx, ry;
    double lengte() const { return std::hypot(rx - lx, ry - ly); }
};

class IfcWriters : public qvtest::IfcGridsTest {
protected:
    qvtest::TempDir map_{"qv_ifcschrijvers"};

    // The facade rows of a wall, in grid order: its one facade, or each facade of a curved wall.
    std::vector<int> Rijen(int wandNr) {
        std::vector<int> uit;
        const int i = ZoekIFCObject(wandNr);
        if (i < 1) return uit;
        const TIFCObject& o = IFCObjects[static_cast<std::size_t>(i)];
        std::vector<std::string> namen = o.BoogGevels;
        if (namen.empty() && !o.VeltroGevelNaam.empty()) namen.push_back(o.VeltroGevelNaam);
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (std::find(namen.begin(), namen.end(), Facades().cell(1, r)) != namen.end()) uit.push_back(r);
        return uit;
    }
    SchrijverLijn Lijn(int rij) {
        return {SchrijverGetal(Facades().cell(2, rij)), SchrijverGetal(Facades().cell(3, rij)),
                SchrijverGetal(Facades().cell(4, rij)), SchrijverGetal(Facades().cell(5, rij))};
    }
    double Cel(int kolom, int rij) { return SchrijverGetal(Facades().cell(kolom, rij)); }
};

// The file as a writer may break it: CR-only line ends in place of its own, a break after every "=" and comma
// outside strings (so also inside long lists) and after the first character of every string, two instances to a
// line, and a comment (over two lines, with a ';' and a quote) after the first bracket of every
// seventh instance.
std::string SchrijverOmgebroken(const std::string& tekst) {
    std::string uit;
    uit.reserve(tekst.size() * 2);
    bool inTekst = false;
    int tekens = 0; // of the current string
    int records = 0;
    bool commentaarGezet = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') continue;
        if (inTekst) {
            uit += c;
            if (c == '\'') {
                inTekst = false;
            } else if (++tekens == 1) {
                uit += '\r';
            }
            continue;
        }
        if (c == '/' && i + 1 < tekst.size() && tekst[i + 1] == '*') {
            const std::size_t eind = tekst.find("*/", i + 2);
            const std::size_t tot = eind == std::string::npos ? tekst.size() : eind + 2;
            uit.append(tekst, i, tot - i);
            i = tot - 1;
            continue;
        }
        uit += c;
        if (c == '\'') {
            inTekst = true;
            tekens = 0;
        } else if (c == ',' || c == '=') {
            uit += '\r';
        } else if (c == '(' && !commentaarGezet && records % 7 == 0) {
            uit += "/* opmerking;\r'n */";
            commentaarGezet = true;
        } else if (c == ';') {
            if (++records % 2 == 0) uit += '\r';
            commentaarGezet = false;
        }
    }
    return uit + '\r';
}

// The README rows of the fixtures of real writers.
const std::vector<SchrijverGeval>& SchrijverGevallen() {
    static const std::vector<SchrijverGeval> gevallen = {
        // Entities over several lines (Allplan 2014): the walls break between their placement and representation.
        {"wrapped.ifc",
         {{11409, 2.100, 0.740, -1.130, 0.250}, {11509, 2.000, 0.740, -1.130, 0.250}},
         {{11409, true, 29.905, 30.155}, {11509, false, 22.02, 22.27}}},
        // Walls without an axis, upright extrusions of trapezoids meeting in a mitred corner; the layer set's
        // thickness is absurd and yields to the body's.
        {"mitred.ifc", {{60, 4.100, 2.800, 0.0, 0.300}, {145, 5.100, 2.800, 0.0, 0.300}}, {}},
        // A wall without an axis whose body is a surface model of a mitred prism.
        {"surfacewall.ifc", {{206, 10.208, 3.000, 0.0, 0.200}}, {{206, true, 1.877, 2.077}}},
        // Faceted walls whose sides are split into many faces.
        {"splitfaces.ifc",
         {{488715, 5.650, 5.800, 0.0, 0.350}, {488523, 2.000, 4.743, -0.360, 0.350}},
         {{488715, true, -19.229, -18.879}, {488523, true, -19.229, -18.879}}},
        // Parallel walls of a narrow U: never snapped end to end.
        {"parallelwalls.ifc",
         {{479274, 16.900, 1.800, -0.360, Open},
          {481594, 2.000, 4.743, -0.360, 0.350},
          {481465, 0.800, 4.360, -0.360, 0.350},
          {481888, 2.000, 4.743, -0.360, 0.350}},
         {}},
        // Several walls joined at one point.
        {"multijoin.ifc",
         {{872, 13.700, Open, Open, Open},
          {953, 9.700, Open, Open, 0.150},
          {1300, 13.700, Open, Open, Open},
          {2310, 9.925, 3.100, Open, 0.300},
          {787, 14.775, Open, Open, Open},
          {2165, 5.247, Open, Open, Open}},
         {{2310, false, -5.576, -5.876}, {953, true, -1.699, -1.849}}},
        // A model in feet (Revit 2019): the length unit is a conversion-based unit through its measure with unit.
        {"feet.ifc", {{2067, 1.403, 4.764, 3.712, 0.171}, {2250, 0.152, 2.872, 0.367, 0.111}}, {}},
        // A wall without an axis whose body is 34 extruded solids, the studs and plates of a partition (feet).
        {"studs.ifc", {{1360, 2.889, 2.670, 0.721, 0.140}}, {}},
        // Walls of one extruded solid per layer, the middle layer listed first: without an axis (the outer layer
        // 0.1 longer), with an axis and a layer set usage; and two halves, each under a half space of its own.
        {"layers.ifc",
         {{33, 6.100, 2.800, 0.0, 0.350}, {63, 5.000, 2.800, 0.0, 0.350}, {98, 6.000, 2.500, 0.0, 0.200}},
         {{33, false, 0.0, 0.350}, {63, false, 5.0, 5.350}, {98, false, 9.900, 10.100}}},
        // Extruded blocks taken away from 0.325 walls of a 0.325 layer set centred on the axis: one takes 0.075 off
        // the face left of the axis over the whole wall, as a real wall has it; a recess and a hole change
        // nothing; a block over the whole length and thickness cuts the top; one stands upright and is extruded
        // across the wall, taking 0.0625 off the other face.
        {"layerblock.ifc",
         {{32, 6.000, 3.000, 0.0, 0.250},
          {62, 6.000, 3.000, 0.0, 0.325},
          {85, 6.000, 2.500, 0.0, 0.325},
          {109, 6.000, 3.000, 0.0, 0.2625}},
         {{32, false, -0.1625, 0.0875},
          {62, false, 4.8375, 5.1625},
          {85, false, 9.8375, 10.1625},
          {109, false, 14.900, 15.1625}}},
        // Walls whose bodies are mapped items of one map, a clipped extrusion (a script library).
        {"mapped.ifc",
         {{268, 5.000, 5.500, 0.0, 0.360}, {281, 5.000, 5.500, 0.0, 0.360}},
         {{268, true, 4.640, 5.000}, {281, true, -4.640, -5.000}}},
        // A wall with an axis whose body is ten faceted breps, the pieces between its openings: as long as its axis,
        // as thick as all pieces across.
        {"multibrep.ifc", {{1194633, 62.100, 3.100, 19.830, 0.200}}, {}},
        // Walls on a sloping roof, each with a half space taken away below: the base rises to what remains.
        {"clipbelow.ifc", {{24121, 1.840, 1.418, 4.782, 0.200}, {24300, 1.260, 1.640, 4.560, 0.200}}, {}},
        // A standard-case wall without an axis, its line from its placement and quantities, whose bottom a half
        // space takes away: the base rises with it.
        {"clipnoaxis.ifc", {{40, 5.000, 4.000, 2.000, 0.200}}, {}},
        // Brick-on-studs walls without an axis whose brick layer starts lower than the studs: the lowest face is a
        // C or an L, the body seen from above a rectangle; one straight facade each of the full thickness.
        {"steppedbase.ifc", {{269, 17.069, 4.299, -0.254, 0.222}, {7246, 15.780, 2.798, -0.254, 0.222}}, {}},
        // A leaning wall of two faceted boxes: as thick as one box square to its faces.
        {"leanpieces.ifc", {{40, 4.000, 3.000, 0.0, 0.188}}, {}},
        // A sandwich panel whose outer layer a block takes off most of one face (the rest in smaller blocks).
        {"layercut.ifc", {{174051, 3.284, 8.755, 13.770, 0.250}}, {}},
        // A wall extruded along its length from a composite profile of 33 pieces.
        {"composite.ifc", {{668363, 41.200, 2.928, 45.672, 0.433}}, {{668363, true, 154.450, 154.883}}},
        // A faceted wall without an axis, U-shaped in plan (Tekla 2017i): a facade along each leg, meeting at the
        // corners of the faces after the completion.
        {"ushape.ifc",
         {},
         {},
         {{75980,
           3,
           16.750,
           3.000,
           3.500,
           0.250,
           // The legs' middles in the wall's placement, (0, 0) (6.425, 0) (6.425, 3.9) (0, 3.9), in the world.
           {{1256.5254, 461.7591, 1251.2947, 465.4901, 0, 0, 0},
            {1251.2947, 465.4901, 1249.0300, 462.3150, 0, 0, 0},
            {1249.0300, 462.3150, 1254.2607, 458.5840, 0, 0, 0}},
           {6.550, 4.150, 6.550},
           {6.300, 3.650, 6.300}}}},
        // The U of ushape.ifc as two layer breps (0.100 and 0.150): one body, followed as bent along the centre line
        // of both layers together.
        {"ushapelayers.ifc",
         {},
         {},
         {{75980,
           3,
           16.750,
           3.000,
           3.500,
           0.250,
           {{1256.5254, 461.7591, 1251.2947, 465.4901, 0, 0, 0},
            {1251.2947, 465.4901, 1249.0300, 462.3150, 0, 0, 0},
            {1249.0300, 462.3150, 1254.2607, 458.5840, 0, 0, 0}},
           {6.550, 4.150, 6.550},
           {6.300, 3.650, 6.300}}}},
        // An L of two legs of that U, as two layer breps.
        {"lshapelayers.ifc",
         {},
         {},
         {{75980,
           2,
           10.450,
           3.000,
           3.500,
           0.250,
           // The legs' middles in the wall's placement, (0, 0) (6.425, 0) (6.425, 4.025), in the world.
           {{1256.5254, 461.7591, 1251.2947, 465.4901, 0, 0, 0}, {1251.2947, 465.4901, 1248.9574, 462.2133, 0, 0, 0}},
           {4.150, 6.550},
           {3.900, 6.300}}}},
        // The brep of ushape.ifc with a plinth 0.020 wide beside one leg at its foot: bent as the U, as thick.
        {"ushapeplinth.ifc",
         {},
         {},
         {{75980,
           3,
           16.750,
           3.000,
           3.500,
           0.250,
           {{1256.5254, 461.7591, 1251.2947, 465.4901, 0, 0, 0},
            {1251.2947, 465.4901, 1249.0300, 462.3150, 0, 0, 0},
            {1249.0300, 462.3150, 1254.2607, 458.5840, 0, 0, 0}},
           {6.550, 4.150, 6.550},
           {6.300, 3.650, 6.300}}}},
        // Walls without an axis extruded from closed profiles of lines and arcs (FreeCAD): an S and a U of two legs
        // and a half circle, each followed along its centre line.
        {"bentwalls.ifc",
         {},
         {},
         {{13738,
           7,
           4.810,
           2.800,
           0.0,
           0.200,
           {{5.5, 2.0, 6.35416, 2.0, 0, 0, 0},
            {6.35416, 1.11421, 0, 0, 0.88579, 90.0, 26.4203},
            {7.14743, 1.50835, 7.65257, 0.49165, 0, 0, 0},
            {8.44584, 0.88579, 0, 0, 0.88579, 206.4203, 270.0},
            {8.44584, 0.0, 9.3, 0.0, 0, 0, 0}},
           {},
           {}},
          {14318,
           7,
           5.642,
           2.660,
           0.140,
           0.200,
           {{5.4506, -0.25, 5.4506, -1.5, 0, 0, 0},
            {6.4506, -1.5, 0, 0, 1.0, 180.0, 360.0},
            {7.4506, -1.5, 7.4506, -0.25, 0, 0, 0}},
           {},
           {}}}},
        // offset.ifc's wall placed at (1E12, 1E12, 0) mm, beyond the grids' range: skipped, never a facade at (0, 0).
        {"farwall.ifc", {}, {}, {}, {{28, "wall (ligt buiten het bereik van het model, verder dan 1e9 m)"}}},
        // Numbers that are no reals of the file format ("NaN", "inf", the overflow "1E400", the hex "0x12C"): a wall
        // whose layer and profile length do not read takes its thickness from the profile's width, one with no
        // readable thickness and one placed at x = NaN are skipped with their reasons; never 0.000 thick or at x = 0.
        {"nonumbers.ifc",
         {{27, 5.000, 3.000, 0.0, 0.300}},
         {{27, false, -0.150, 0.150}},
         {},
         {{47, "overflow (geen dikte)"}, {67, "nowhere (plaatsing onleesbaar)"}}},
    };
    return gevallen;
}

// Each wall of each file gives one facade row of the README's length, height, base and thickness.
TEST_F(IfcWriters, TheConversionGivesTheFacadesOfTheReadme) {
    for (const SchrijverGeval& g : SchrijverGevallen()) {
        SCOPED_TRACE(g.fixtuur);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst(g.fixtuur)));
        for (const SchrijverWand& w : g.wanden) {
            SCOPED_TRACE("#" + std::to_string(w.nr));
            const std::vector<int> rijen = Rijen(w.nr);
            EXPECT_EQ(rijen.size(), 1u) << IFCcontrolform->Label3.caption();
            if (rijen.size() != 1) continue;
            const int r = rijen.front();
            const auto meet = [](double gemeten, double verwacht) {
                if (!std::isnan(verwacht)) {
                    EXPECT_NEAR(gemeten, verwacht, 0.006);
                }
            };
            meet(Lijn(r).lengte(), w.lengte);
            meet(Cel(6, r), w.hoogte);
            meet(Cel(8, r), w.basis);
            meet(Cel(9, r), w.dikte);
        }
        for (const SchrijverBocht& b : g.bochten) {
            SCOPED_TRACE("#" + std::to_string(b.nr) + " bent");
            const std::vector<int> rijen = Rijen(b.nr);
            EXPECT_GE(rijen.size(), b.minimum) << IFCcontrolform->Label3.caption();
            if (rijen.empty()) continue;
            double lengte = 0.0;
            for (std::size_t k = 0; k < rijen.size(); ++k) {
                const int r = rijen[k];
                const SchrijverLijn l = Lijn(r);
                lengte += l.lengte();
                EXPECT_NEAR(Cel(6, r), b.hoogte, 0.006);
                EXPECT_NEAR(Cel(8, r), b.basis, 0.006);
                EXPECT_NEAR(Cel(9, r), b.dikte, 0.006);
                // On the centre line: both ends and the middle.
                EXPECT_LE(SchrijverTotLijn(b.lijn, l.lx, l.ly), 0.05) << k;
                EXPECT_LE(SchrijverTotLijn(b.lijn, l.rx, l.ry), 0.05) << k;
                EXPECT_LE(SchrijverTotLijn(b.lijn, (l.lx + l.rx) / 2, (l.ly + l.ry) / 2), 0.05) << k;
                // One after the other: each facade's left end is the next one's right end.
                if (k + 1 < rijen.size()) {
                    const SchrijverLijn m = Lijn(rijen[k + 1]);
                    EXPECT_NEAR(l.lx, m.rx, 0.0015) << k;
                    EXPECT_NEAR(l.ly, m.ry, 0.0015) << k;
                }
            }
            EXPECT_NEAR(lengte, b.lengte, 0.02);
        }
        for (const SchrijverOvergeslagen& o : g.overgeslagen) {
            SCOPED_TRACE("#" + std::to_string(o.nr) + " skipped");
            EXPECT_TRUE(Rijen(o.nr).empty());
            const auto it = std::find(ifcuitkomst.overgeslagen.begin(), ifcuitkomst.overgeslagen.end(), o.nr);
            ASSERT_NE(it, ifcuitkomst.overgeslagen.end()) << IFCcontrolform->Label3.caption();
            EXPECT_EQ(ifcuitkomst.waarom[static_cast<std::size_t>(it - ifcuitkomst.overgeslagen.begin())], o.waarom);
        }
    }
}

// After the completion every facade lies straight on one face of its own wall, at both ends, and no end moved along
// its line by more than the thickest wall's thickness + 0.1 m.
TEST_F(IfcWriters, TheCompletionLeavesEveryFacadeStraightOnAFaceOfItsWall) {
    for (const SchrijverGeval& g : SchrijverGevallen()) {
        SCOPED_TRACE(g.fixtuur);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst(g.fixtuur)));
        struct Voor {
            int nr, rij;
            SchrijverLijn lijn;
            double dikte;
        };
        std::vector<Voor> voor;
        double dikst = 0.0;
        for (const SchrijverWand& w : g.wanden) {
            const std::vector<int> rijen = Rijen(w.nr);
            EXPECT_EQ(rijen.size(), 1u) << w.nr;
            if (rijen.size() != 1) continue;
            voor.push_back({w.nr, rijen.front(), Lijn(rijen.front()), Cel(9, rijen.front())});
            dikst = std::max(dikst, voor.back().dikte);
        }
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        for (const Voor& v : voor) {
            SCOPED_TRACE("#" + std::to_string(v.nr));
            const SchrijverLijn na = Lijn(v.rij);
            const SchrijverLijn& as = v.lijn;
            const double L = as.lengte();
            ASSERT_GT(L, 0.0);
            const double ux = (as.rx - as.lx) / L, uy = (as.ry - as.ly) / L;
            // Across the conversion's line: both ends at one offset, within the wall.
            const double d0 = (na.lx - as.lx) * -uy + (na.ly - as.ly) * ux;
            const double d1 = (na.rx - as.lx) * -uy + (na.ry - as.ly) * ux;
            EXPECT_NEAR(d0, d1, 0.01);
            EXPECT_LE(std::fabs(d0), v.dikte + 0.01);
            // Along it: each end no farther than the thickest wall + 0.1 m from where it was.
            const double a0 = (na.lx - as.lx) * ux + (na.ly - as.ly) * uy;
            const double a1 = (na.rx - as.rx) * ux + (na.ry - as.ry) * uy;
            EXPECT_LE(std::fabs(a0), dikst + 0.1 + 0.005);
            EXPECT_LE(std::fabs(a1), dikst + 0.1 + 0.005);
        }
        for (const SchrijverVlak& f : g.vlakken) {
            SCOPED_TRACE("#" + std::to_string(f.nr) + " face");
            const std::vector<int> rijen = Rijen(f.nr);
            EXPECT_EQ(rijen.size(), 1u);
            if (rijen.size() != 1) continue;
            const SchrijverLijn na = Lijn(rijen.front());
            const double e0 = f.x ? na.lx : na.ly, e1 = f.x ? na.rx : na.ry;
            const double vlak = std::fabs(e0 - f.a) < std::fabs(e0 - f.b) ? f.a : f.b;
            EXPECT_NEAR(e0, vlak, 0.006);
            EXPECT_NEAR(e1, vlak, 0.006);
        }
    }
}

// After the completion every facade of a bent wall lies on one face of the wall, all on the same face: square to
// its line before the completion, both its ends moved by half the thickness (a chord of an arc by a little less, as
// its ends move onto the face's arc); consecutive facades still meet, and the legs of a U reach the corners of the
// face they lie on.
TEST_F(IfcWriters, TheCompletionPutsTheFacadesOfABentWallOnOneFace) {
    for (const SchrijverGeval& g : SchrijverGevallen()) {
        if (g.bochten.empty()) continue;
        SCOPED_TRACE(g.fixtuur);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst(g.fixtuur)));
        std::vector<std::vector<int>> rijen;
        std::vector<std::vector<SchrijverLijn>> voor;
        for (const SchrijverBocht& b : g.bochten) {
            rijen.push_back(Rijen(b.nr));
            EXPECT_GE(rijen.back().size(), b.minimum) << b.nr;
            voor.emplace_back();
            for (int r : rijen.back())
                voor.back().push_back(Lijn(r));
        }
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        for (std::size_t w = 0; w < g.bochten.size(); ++w) {
            const SchrijverBocht& b = g.bochten[w];
            SCOPED_TRACE("#" + std::to_string(b.nr));
            const double half = b.dikte / 2, koorde = std::cos(7.5 * std::numbers::pi / 180);
            double zijde = 0.0;
            std::vector<double> lengtes;
            for (std::size_t k = 0; k < rijen[w].size(); ++k) {
                const SchrijverLijn na = Lijn(rijen[w][k]), &as = voor[w][k];
                const double L = as.lengte();
                ASSERT_GT(L, 0.0);
                const double ux = (as.rx - as.lx) / L, uy = (as.ry - as.ly) / L;
                const double d0 = (na.lx - as.lx) * -uy + (na.ly - as.ly) * ux;
                const double d1 = (na.rx - as.lx) * -uy + (na.ry - as.ly) * ux;
                EXPECT_NEAR(d0, d1, 0.006) << k;
                EXPECT_GE(std::fabs(d0), half * koorde - 0.006) << k;
                EXPECT_LE(std::fabs(d0), half + 0.006) << k;
                if (k == 0) zijde = d0;
                EXPECT_GT(d0 * zijde, 0.0) << k;
                lengtes.push_back(na.lengte());
                if (k + 1 < rijen[w].size()) {
                    const SchrijverLijn m = Lijn(rijen[w][k + 1]);
                    EXPECT_NEAR(na.lx, m.rx, 0.006) << k;
                    EXPECT_NEAR(na.ly, m.ry, 0.006) << k;
                }
            }
            if (b.buiten.empty() || lengtes.size() != b.buiten.size()) continue;
            const std::vector<double>& poten =
                std::fabs(lengtes.front() - b.buiten.front()) < std::fabs(lengtes.front() - b.binnen.front())
                    ? b.buiten
                    : b.binnen;
            for (std::size_t k = 0; k < poten.size(); ++k)
                EXPECT_NEAR(lengtes[k], poten[k], 0.006) << k;
        }
    }
}

// A wall whose lowest face is a C under a body that is a plain rectangle from above stays one facade, and after the
// completion lies on a face of its whole body: steppedbase.ifc's #269 on the face through (-3.472, 47.150) and
// (-19.959, 51.568), not on a face of its brick layer alone.
TEST_F(IfcWriters, AWallOnASteppedBaseLiesOnAFaceOfItsWholeBody) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("steppedbase.ifc")));
    const std::vector<int> rijen = Rijen(269);
    ASSERT_EQ(rijen.size(), 1u) << IFCcontrolform->Label3.caption();
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    const SchrijverLijn l = Lijn(rijen.front());
    EXPECT_NEAR(l.lx, -3.472, 0.006);
    EXPECT_NEAR(l.ly, 47.150, 0.006);
    EXPECT_NEAR(l.rx, -19.959, 0.006);
    EXPECT_NEAR(l.ry, 51.568, 0.006);
    EXPECT_NEAR(Cel(9, rijen.front()), 0.222, 0.001);
}

// A wall in the file's own length unit: axis (0,0)-(L,0) in a placement at height B, an L x T rectangle extruded H,
// one T thick layer centred on the axis. `eenheden` are the unit lines (#1 to #9), `lijst` the units the project
// assigns.
std::string EenheidWand(const std::string& eenheden, const std::string& lijst, double L, double H, double T, double B) {
    std::string data = "#10=IFCUNITASSIGNMENT(@lijst);\r\n"
                       "#20=IFCCARTESIANPOINT((0.,0.,0.));\r\n#21=IFCDIRECTION((0.,0.,1.));\r\n"
                       "#22=IFCDIRECTION((1.,0.,0.));\r\n#23=IFCAXIS2PLACEMENT3D(#20,#21,#22);\r\n"
                       "#24=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#23,$);\r\n"
                       "#25=IFCPROJECT('p',$,'P',$,$,$,$,(#24),#10);\r\n#26=IFCLOCALPLACEMENT($,#23);\r\n"
                       "#27=IFCCARTESIANPOINT((0.,0.,@B));\r\n#28=IFCAXIS2PLACEMENT3D(#27,#21,#22);\r\n"
                       "#29=IFCLOCALPLACEMENT(#26,#28);\r\n#30=IFCCARTESIANPOINT((0.,0.));\r\n"
                       "#31=IFCCARTESIANPOINT((@L,0.));\r\n#32=IFCPOLYLINE((#30,#31));\r\n"
                       "#33=IFCSHAPEREPRESENTATION(#24,'Axis','Curve2D',(#32));\r\n"
                       "#34=IFCCARTESIANPOINT((@M,0.));\r\n#35=IFCAXIS2PLACEMENT2D(#34,$);\r\n"
                       "#36=IFCRECTANGLEPROFILEDEF(.AREA.,$,#35,@L,@T);\r\n#37=IFCAXIS2PLACEMENT3D(#20,$,$);\r\n"
                       "#38=IFCEXTRUDEDAREASOLID(#36,#37,#21,@H);\r\n"
                       "#39=IFCSHAPEREPRESENTATION(#24,'Body','SweptSolid',(#38));\r\n"
                       "#40=IFCPRODUCTDEFINITIONSHAPE($,$,(#33,#39));\r\n"
                       "#41=IFCWALLSTANDARDCASE('w',$,'wand',$,$,#29,#40,$);\r\n#42=IFCMATERIAL('m');\r\n"
                       "#43=IFCMATERIALLAYER(#42,@T,$);\r\n#44=IFCMATERIALLAYERSET((#43),'s');\r\n"
                       "#45=IFCMATERIALLAYERSETUSAGE(#44,.AXIS2.,.NEGATIVE.,@D);\r\n"
                       "#46=IFCRELASSOCIATESMATERIAL('r',$,$,$,(#41),#45);\r\n";
    const auto getal = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.9f", v);
        return std::string(buf);
    };
    const std::pair<const char*, std::string> velden[] = {{"@lijst", lijst},   {"@L", getal(L)}, {"@H", getal(H)},
                                                          {"@T", getal(T)},    {"@B", getal(B)}, {"@M", getal(L / 2)},
                                                          {"@D", getal(T / 2)}};
    for (const auto& [naam, waarde] : velden)
        for (std::size_t p = data.find(naam); p != std::string::npos; p = data.find(naam, p + waarde.size()))
            data.replace(p, std::string(naam).size(), waarde);
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n" + eenheden + data +
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// A body written as a mapped item is read as the items of its map, placed by the map's origin (here 0.5 m up) and then
// by the item's target (turned a quarter, moved, scaled twice); a composite profile spans all its pieces, also
// pieces that do not touch.
TEST_F(IfcWriters, MappedItemsAndCompositeProfilesAreRead) {
    const std::string tekst =
        "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n"
        "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCUNITASSIGNMENT((#1));\r\n"
        "#3=IFCCARTESIANPOINT((0.,0.,0.));\r\n#4=IFCDIRECTION((0.,0.,1.));\r\n#5=IFCDIRECTION((1.,0.,0.));\r\n"
        "#6=IFCAXIS2PLACEMENT3D(#3,#4,#5);\r\n#7=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#6,$);\r\n"
        "#8=IFCPROJECT('p',$,'P',$,$,$,$,(#7),#2);\r\n#9=IFCLOCALPLACEMENT($,#6);\r\n"
        // The map: a 1000 x 100 block, 1500 high; its origin 500 up.
        "#20=IFCCARTESIANPOINT((500.,0.));\r\n#21=IFCAXIS2PLACEMENT2D(#20,$);\r\n"
        "#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,1000.,100.);\r\n#23=IFCEXTRUDEDAREASOLID(#22,#6,#4,1500.);\r\n"
        "#24=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(#23));\r\n#25=IFCCARTESIANPOINT((0.,0.,500.));\r\n"
        "#26=IFCAXIS2PLACEMENT3D(#25,$,$);\r\n#27=IFCREPRESENTATIONMAP(#26,#24);\r\n"
        // The target: x along the world's y, at (2000, 1000), twice the size.
        "#28=IFCDIRECTION((0.,1.,0.));\r\n#29=IFCCARTESIANPOINT((2000.,1000.,0.));\r\n"
        "#30=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#28,$,#29,2.,$);\r\n#31=IFCMAPPEDITEM(#27,#30);\r\n"
        "#32=IFCSHAPEREPRESENTATION(#7,'Body','MappedRepresentation',(#31));\r\n"
        "#33=IFCPRODUCTDEFINITIONSHAPE($,$,(#32));\r\n#34=IFCWALL('m',$,'afgebeeld',$,$,#9,#33,$);\r\n"
        // A wall along x at y = 5000, extruded 5000 along its axis from a profile of two pieces across it: 200 wide,
        // from 0 to 2000 and from 2400 to 2800 up.
        "#40=IFCCARTESIANPOINT((0.,0.));\r\n#41=IFCCARTESIANPOINT((5000.,0.));\r\n#42=IFCPOLYLINE((#40,#41));\r\n"
        "#43=IFCSHAPEREPRESENTATION(#7,'Axis','Curve2D',(#42));\r\n#44=IFCCARTESIANPOINT((0.,1000.));\r\n"
        "#45=IFCAXIS2PLACEMENT2D(#44,$);\r\n#46=IFCRECTANGLEPROFILEDEF(.AREA.,$,#45,200.,2000.);\r\n"
        "#47=IFCCARTESIANPOINT((0.,2600.));\r\n#48=IFCAXIS2PLACEMENT2D(#47,$);\r\n"
        "#49=IFCRECTANGLEPROFILEDEF(.AREA.,$,#48,200.,400.);\r\n#50=IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#46,#49),$);\r\n"
        "#52=IFCDIRECTION((0.,1.,0.));\r\n#53=IFCAXIS2PLACEMENT3D(#3,#5,#52);\r\n"
        "#54=IFCEXTRUDEDAREASOLID(#50,#53,#4,5000.);\r\n#55=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(#54));\r\n"
        "#56=IFCPRODUCTDEFINITIONSHAPE($,$,(#43,#55));\r\n#57=IFCCARTESIANPOINT((0.,5000.,0.));\r\n"
        "#58=IFCAXIS2PLACEMENT3D(#57,$,$);\r\n#59=IFCLOCALPLACEMENT(#9,#58);\r\n"
        "#60=IFCWALL('c',$,'samengesteld',$,$,#59,#56,$);\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n";
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, tekst));
    const struct {
        int nr;
        SchrijverWand wand;
        bool x;
        double a, b;
    } gevallen[] = {{34, {34, 2.000, 3.000, 1.000, 0.200}, true, 1.900, 2.100},
                    {60, {60, 5.000, 2.800, 0.0, 0.200}, false, 4.900, 5.100}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE("#" + std::to_string(g.nr));
        const std::vector<int> rijen = Rijen(g.nr);
        ASSERT_EQ(rijen.size(), 1u) << IFCcontrolform->Label3.caption();
        const int r = rijen.front();
        EXPECT_NEAR(Lijn(r).lengte(), g.wand.lengte, 0.001);
        EXPECT_NEAR(Cel(6, r), g.wand.hoogte, 0.001);
        EXPECT_NEAR(Cel(8, r), g.wand.basis, 0.001);
        EXPECT_NEAR(Cel(9, r), g.wand.dikte, 0.001);
        const SchrijverLijn l = Lijn(r);
        const double e0 = g.x ? l.lx : l.ly, e1 = g.x ? l.rx : l.ry;
        EXPECT_NEAR(e0, (g.a + g.b) / 2, 0.001);
        EXPECT_NEAR(e1, (g.a + g.b) / 2, 0.001);
    }
    const SchrijverLijn afgebeeld = Lijn(Rijen(34).front());
    EXPECT_NEAR(std::min(afgebeeld.ly, afgebeeld.ry), 1.000, 0.001);
    EXPECT_NEAR(std::max(afgebeeld.ly, afgebeeld.ry), 3.000, 0.001);
    // After the completion each lies on a face of its wall.
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    for (const auto& g : gevallen) {
        SCOPED_TRACE("#" + std::to_string(g.nr) + " face");
        const SchrijverLijn l = Lijn(Rijen(g.nr).front());
        const double e0 = g.x ? l.lx : l.ly, e1 = g.x ? l.rx : l.ry;
        const double vlak = std::fabs(e0 - g.a) < std::fabs(e0 - g.b) ? g.a : g.b;
        EXPECT_NEAR(e0, vlak, 0.001);
        EXPECT_NEAR(e1, vlak, 0.001);
    }
}

// A block that takes a layer off most of a face moves that face: layercut.ifc's facade lies on the cut face, 0.090
// from the axis, after the completion.
TEST_F(IfcWriters, ALayerTakenOffMostOfAFaceMovesItsFacade) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("layercut.ifc")));
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    const std::vector<int> rijen = Rijen(174051);
    ASSERT_EQ(rijen.size(), 1u);
    SchrijverLijn l = Lijn(rijen.front());
    if (l.ly < l.ry) l = {l.rx, l.ry, l.lx, l.ly};
    EXPECT_NEAR(l.lx, 11.219, 0.006);
    EXPECT_NEAR(l.ly, 30.634, 0.006);
    EXPECT_NEAR(l.rx, 12.564, 0.006);
    EXPECT_NEAR(l.ry, 27.638, 0.006);
    EXPECT_NEAR(Cel(9, rijen.front()), 0.250, 0.001);
}

// The project's length unit, whatever way it is written, scales every length of the wall; a unit that does not read
// leaves millimetres, and the summary says so and why.
TEST_F(IfcWriters, TheLengthUnitScalesTheWall) {
    struct Geval {
        const char* wat;
        const char* eenheden;
        const char* lijst;
        double maten[4];      // length, height, thickness and base, in the file's unit
        SchrijverWand meters; // what the facade gives
        const char* melding;  // what the summary adds after its first part
    };
    const Geval gevallen[] = {
        {"inches through a length measure of the metre",
         "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\r\n#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\r\n"
         "#3=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.0254),#1);\r\n#4=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'INCH',#3);"
         "\r\n#5=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\r\n",
         "(#5,#4)",
         {200, 120, 12, 24},
         {41, 5.080, 3.048, 0.610, 0.305},
         ""},
        {"kilometres",
         "#1=IFCSIUNIT(*,.LENGTHUNIT.,.KILO.,.METRE.);\r\n",
         "(#1)",
         {0.006, 0.0028, 0.0002, 0.0015},
         {41, 6.000, 2.800, 1.500, 0.200},
         ""},
        // A rod of twelve feet, the foot 304.8 millimetres written as a plain number.
        {"a unit the file defines through another of its own",
         "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\r\n"
         "#3=IFCMEASUREWITHUNIT(304.8,#1);\r\n#4=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'VOET',#3);\r\n"
         "#5=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(12.),#4);\r\n#6=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'ROEDE',#5);"
         "\r\n",
         "(#6)",
         {2, 1, 0.1, 0.25},
         {41, 7.315, 3.658, 0.914, 0.366},
         ""},
        {"no length unit",
         "#1=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\r\n",
         "(#1)",
         {5000, 3000, 300, 500},
         {41, 5.000, 3.000, 0.500, 0.300},
         "; lengte-eenheid niet gevonden; millimeter aangenomen"},
        {"two units defined through each other",
         "#1=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\r\n#2=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(2.),#5);\r\n"
         "#3=IFCCONVERSIONBASEDUNIT(#1,.LENGTHUNIT.,'A',#2);\r\n#4=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(0.5),#3);\r\n"
         "#5=IFCCONVERSIONBASEDUNIT(#1,.LENGTHUNIT.,'B',#4);\r\n",
         "(#3)",
         {5000, 3000, 300, 500},
         {41, 5.000, 3.000, 0.500, 0.300},
         "; lengte-eenheid #3 'a' verwijst in een kring naar zichzelf; millimeter aangenomen"},
        {"a foot of 1E308 metres",
         "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\r\n#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\r\n"
         "#3=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(1.E308),#1);\r\n#4=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'FOOT',#3);"
         "\r\n",
         "(#4)",
         {5000, 3000, 300, 500},
         {41, 5.000, 3.000, 0.500, 0.300},
         "; lengte-eenheid #4 'foot' zonder bruikbare omrekenfactor; millimeter aangenomen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(
            map_, EenheidWand(g.eenheden, g.lijst, g.maten[0], g.maten[1], g.maten[2], g.maten[3])));
        EXPECT_EQ(IFCcontrolform->Label3.caption(), std::string("1 wand is gevel geworden") + g.melding);
        const std::vector<int> rijen = Rijen(g.meters.nr);
        ASSERT_EQ(rijen.size(), 1u);
        const int r = rijen.front();
        EXPECT_NEAR(Lijn(r).lengte(), g.meters.lengte, 0.001);
        EXPECT_NEAR(Cel(6, r), g.meters.hoogte, 0.001);
        EXPECT_NEAR(Cel(8, r), g.meters.basis, 0.001);
        EXPECT_NEAR(Cel(9, r), g.meters.dikte, 0.001);
    }
}

// A stud partition without an axis (millimetres): plates 3000 x 100 at the bottom (z 0 to 50) and top (2750 to 2800)
// and three studs 50 x 100 between them, as items #60 to #64, followed by `extra` (items written from #100 on) in
// its body's list `lijst`.
std::string StijlWand(const std::string& extra, const std::string& lijst) {
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n"
           "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCUNITASSIGNMENT((#1));\r\n"
           "#3=IFCCARTESIANPOINT((0.,0.,0.));\r\n#4=IFCDIRECTION((0.,0.,1.));\r\n#5=IFCDIRECTION((1.,0.,0.));\r\n"
           "#6=IFCAXIS2PLACEMENT3D(#3,#4,#5);\r\n#7=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#6,$);\r\n"
           "#8=IFCPROJECT('p',$,'P',$,$,$,$,(#7),#2);\r\n#9=IFCLOCALPLACEMENT($,#6);\r\n"
           "#10=IFCAXIS2PLACEMENT3D(#3,$,$);\r\n"
           "#20=IFCCARTESIANPOINT((1500.,50.));\r\n#21=IFCAXIS2PLACEMENT2D(#20,$);\r\n"
           "#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,3000.,100.);\r\n"
           "#23=IFCCARTESIANPOINT((0.,0.,2750.));\r\n#24=IFCAXIS2PLACEMENT3D(#23,$,$);\r\n"
           "#30=IFCCARTESIANPOINT((25.,50.));\r\n#31=IFCAXIS2PLACEMENT2D(#30,$);\r\n"
           "#32=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,50.,100.);\r\n"
           "#33=IFCCARTESIANPOINT((0.,0.,50.));\r\n#34=IFCAXIS2PLACEMENT3D(#33,$,$);\r\n"
           "#35=IFCCARTESIANPOINT((1475.,0.,50.));\r\n#36=IFCAXIS2PLACEMENT3D(#35,$,$);\r\n"
           "#37=IFCCARTESIANPOINT((2950.,0.,50.));\r\n#38=IFCAXIS2PLACEMENT3D(#37,$,$);\r\n"
           "#60=IFCEXTRUDEDAREASOLID(#22,#10,#4,50.);\r\n#61=IFCEXTRUDEDAREASOLID(#22,#24,#4,50.);\r\n"
           "#62=IFCEXTRUDEDAREASOLID(#32,#34,#4,2700.);\r\n#63=IFCEXTRUDEDAREASOLID(#32,#36,#4,2700.);\r\n"
           "#64=IFCEXTRUDEDAREASOLID(#32,#38,#4,2700.);\r\n" +
           extra + "#90=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(" + lijst +
           "));\r\n#91=IFCPRODUCTDEFINITIONSHAPE($,$,(#90));\r\n#92=IFCWALL('w',$,'wand',$,$,#9,#91,$);\r\n"
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// Items that give no solid, or give one beyond any building, leave the partition as its studs and plates give it;
// the many items of a hostile body end in bounded work (the solids beyond those read are left out, and the wall is
// named as read in part).
TEST_F(IfcWriters, AStudPartitionPassesOverItemsThatGiveNoSolid) {
    std::string veel, kring, keten, ketens;
    for (int k = 0; k < 100000; ++k) {
        veel += ",#62";
        kring += ",#100";
        ketens += ",#" + std::to_string(200 + k);
        keten += "#" + std::to_string(200 + k) + "=IFCBOOLEANRESULT(.DIFFERENCE.,#101,#62);\r\n";
    }
    for (int k = 101; k < 164; ++k)
        keten += "#" + std::to_string(k) + "=IFCBOOLEANRESULT(.DIFFERENCE.,#" + std::to_string(k + 1) + ",#62);\r\n";
    struct Geval {
        const char* wat;
        std::string extra, lijst;
        bool genoemd; // named in the summary as read in part
    };
    const Geval gevallen[] = {
        {"the studs and plates alone", "", "#60,#61,#62,#63,#64", false},
        {"the same stud 100000 times more", "", "#60,#61,#62,#63,#64" + veel, true},
        {"100000 boolean results whose first operand is the result itself",
         "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#100,#60);\r\n", "#60,#61,#62,#63,#64" + kring, false},
        {"100000 results on one chain of 63 results that starts from no solid", keten, "#60,#61,#62,#63,#64" + ketens,
         true},
        {"a chain of two results referring to each other, and a result taking itself away",
         "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#101,#62);\r\n#101=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#100,#62);\r\n"
         "#102=IFCBOOLEANRESULT(.DIFFERENCE.,#62,#102);\r\n",
         "#100,#60,#61,#102,#63,#64", false},
        {"solids with numbers beyond any building or that do not read",
         "#100=IFCCARTESIANPOINT((1.E400,0.,50.));\r\n#101=IFCAXIS2PLACEMENT3D(#100,$,$);\r\n"
         "#102=IFCEXTRUDEDAREASOLID(#32,#101,#4,2700.);\r\n"
         "#103=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,1.E400,100.);\r\n#104=IFCEXTRUDEDAREASOLID(#103,#34,#4,2700.);\r\n"
         "#105=IFCEXTRUDEDAREASOLID(#32,#34,#4,1.E400);\r\n#106=IFCEXTRUDEDAREASOLID(#32,#34,#4,NaN);\r\n"
         "#107=IFCCARTESIANPOINT((-1.E300,0.,50.));\r\n#108=IFCAXIS2PLACEMENT3D(#107,$,$);\r\n"
         "#109=IFCEXTRUDEDAREASOLID(#32,#108,#4,2700.);\r\n",
         "#102,#60,#104,#61,#105,#62,#106,#63,#109,#64", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, StijlWand(g.extra, g.lijst)));
        const std::vector<int> rijen = Rijen(92);
        ASSERT_EQ(rijen.size(), 1u) << IFCcontrolform->Label3.caption();
        const int r = rijen.front();
        EXPECT_NEAR(Lijn(r).lengte(), 3.000, 0.001);
        EXPECT_NEAR(Cel(6, r), 2.800, 0.001);
        EXPECT_NEAR(Cel(8, r), 0.0, 0.001);
        EXPECT_NEAR(Cel(9, r), 0.100, 0.001);
        EXPECT_EQ(IFCcontrolform->Label3.caption().find("#92") != std::string::npos, g.genoemd)
            << IFCcontrolform->Label3.caption();
    }
}

// The window of a wall without an axis lands in that wall's facade at its own size and place: mitred.ifc's #109
// (600 x 1400, sill 700) fills an opening from x = 1.750 to 2.350 in #60, whose line comes from its footprint, and
// the facade lies on the wall's outer face.
TEST_F(IfcWriters, TheWindowOfAMitredWallIsOneOpeningInItsFacade) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("mitred.ifc")));
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    int openingen = 0, rij = 0;
    for (int r = 1; r < Openings().rowCount(); ++r)
        if (!Openings().cell(1, r).empty()) ++openingen, rij = r;
    ASSERT_EQ(openingen, 1);
    const int i = ZoekIFCObject(60);
    ASSERT_GT(i, 0);
    int gevel = 0;
    for (int g = 1; g <= nrgevels; ++g)
        if (gevels[static_cast<std::size_t>(g)].name == IFCObjects[static_cast<std::size_t>(i)].VeltroGevelNaam)
            gevel = g;
    ASSERT_GT(gevel, 0);
    const Tgevel& f = gevels[static_cast<std::size_t>(gevel)];
    EXPECT_EQ(Openings().cell(7, rij), f.name);
    EXPECT_EQ(Openings().cell(4, rij), "0.600");
    EXPECT_EQ(Openings().cell(5, rij), "1.400");
    EXPECT_NEAR(SchrijverGetal(Openings().cell(3, rij)), 0.700, 0.005);
    // Its ends along the facade, from the facade's first corner, in the plan's x.
    const TVectorj langs = VecNormalize(VecSub(f.b, f.a));
    const double s = SchrijverGetal(Openings().cell(2, rij));
    const double x0 = f.a.X + langs.X * s, x1 = f.a.X + langs.X * (s + 0.600);
    EXPECT_NEAR(std::min(x0, x1), 1.750, 0.005);
    EXPECT_NEAR(std::max(x0, x1), 2.350, 0.005);
    // The facade lies on the wall's outer face, the longer side of its footprint: plan y = 6.150 at x = 4.100,
    // 6.144 at x = 0 (the wall's placement is turned by 0.09 degrees).
    EXPECT_NEAR(f.a.Z + 0.006 * f.a.X / 4.1, -6.144, 0.002);
    EXPECT_NEAR(f.b.Z + 0.006 * f.b.X / 4.1, -6.144, 0.002);
}

// The semicircular wall of curvedwall.ifc: its axis arc about M from A through B to E.
constexpr double BoogMx = -0.450, BoogMy = -1.087, BoogR = 3.000, BoogAx = 1.671, BoogAy = 1.034;
constexpr double BoogEx = -2.572, BoogEy = -3.208, BoogDikte = 0.150;

// Where a plan point lies along the arc from A (metres along the axis arc), and its distance from M.
double LangsBoog(double x, double y) {
    const double a0 = std::atan2(BoogAy - BoogMy, BoogAx - BoogMx), a = std::atan2(y - BoogMy, x - BoogMx);
    double d = std::fmod(a - a0, 2.0 * std::acos(-1.0));
    if (d < 0.0) d += 2.0 * std::acos(-1.0);
    return BoogR * d;
}
double VanMidden(double x, double y) {
    return std::hypot(x - BoogMx, y - BoogMy);
}

// A curved wall becomes facades along chords of its axis arc, each within 0.05 m of it and spanning at most 15
// degrees, one after the other from its start to its end, each with the wall's height, base and thickness and a
// name of its own that shows the wall; the compartment row links them all.
TEST_F(IfcWriters, ACurvedWallIsFollowedByChordsOfItsArc) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("curvedwall.ifc")));
    const std::vector<int> rijen = Rijen(9171);
    ASSERT_GE(rijen.size(), 12u) << IFCcontrolform->Label3.caption(); // 180 degrees in chords of at most 15
    EXPECT_LE(rijen.size(), 40u);
    double som = 0.0;
    std::vector<std::string> namen;
    for (std::size_t k = 0; k < rijen.size(); ++k) {
        SCOPED_TRACE("chord " + std::to_string(k));
        const SchrijverLijn l = Lijn(rijen[k]);
        // From the start (RO) towards the end (LO), each starting where the one before it ended.
        if (k == 0) {
            EXPECT_NEAR(l.rx, BoogAx, 0.002);
            EXPECT_NEAR(l.ry, BoogAy, 0.002);
        } else {
            EXPECT_NEAR(l.rx, Lijn(rijen[k - 1]).lx, 1e-9);
            EXPECT_NEAR(l.ry, Lijn(rijen[k - 1]).ly, 1e-9);
        }
        EXPECT_NEAR(VanMidden(l.lx, l.ly), BoogR, 0.002);
        EXPECT_NEAR(VanMidden(l.rx, l.ry), BoogR, 0.002);
        const double hoek = 2.0 * std::asin(std::min(1.0, l.lengte() / (2.0 * BoogR)));
        const double pijl = BoogR * (1.0 - std::cos(hoek / 2.0));
        // Only a chord that carries a window may go past the limits.
        const bool raam = LangsBoog(l.rx, l.ry) < 2.37 && LangsBoog(l.lx, l.ly) > 2.37;
        const bool raam2 = LangsBoog(l.rx, l.ry) < 7.0 && LangsBoog(l.lx, l.ly) > 7.0;
        if (!raam && !raam2) {
            EXPECT_LE(pijl, 0.05 + 1e-3);
            EXPECT_LE(hoek * 180.0 / std::acos(-1.0), 15.0 + 0.05);
        }
        EXPECT_NEAR(Cel(6, rijen[k]), 2.500, 0.006);
        EXPECT_NEAR(Cel(8, rijen[k]), 0.0, 0.006);
        EXPECT_NEAR(Cel(9, rijen[k]), BoogDikte, 0.006);
        som += l.lengte();
        namen.push_back(Facades().cell(1, rijen[k]));
    }
    const SchrijverLijn laatste = Lijn(rijen.back());
    EXPECT_NEAR(laatste.lx, BoogEx, 0.002);
    EXPECT_NEAR(laatste.ly, BoogEy, 0.002);
    // The chords fall short of the arc by little: 9.425 long (its chord 6.000).
    EXPECT_LE(som, 9.425 + 0.005);
    EXPECT_GE(som, 9.425 - 0.08);
    // Names of its own: the wall's name with letters, so that none can be a name the import gives otherwise.
    std::vector<std::string> gesorteerd = namen;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(std::unique(gesorteerd.begin(), gesorteerd.end()), gesorteerd.end());
    for (const std::string& n : namen) {
        EXPECT_EQ(n.rfind("IFC9171", 0), 0u) << n;
        EXPECT_TRUE(n.size() > 7 && std::isalpha(static_cast<unsigned char>(n.back()))) << n;
    }
    // The compartment row links every one of them.
    const std::string gekoppeld = " " + inputform->StringGrid3.cell(11, 1) + " ";
    for (const std::string& n : namen)
        EXPECT_NE(gekoppeld.find(" " + n + " "), std::string::npos) << n;
    EXPECT_EQ(ifcuitkomst.gevelrijen, 1);
}

// After the completion the chords stand on one face of the wall, still meeting each other, and each window keeps its
// own size on the flat facade that spans it, at its place along the arc.
TEST_F(IfcWriters, TheWindowsOfACurvedWallStandWholeOnItsChords) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("curvedwall.ifc")));
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    const std::vector<int> rijen = Rijen(9171);
    ASSERT_GE(rijen.size(), 12u);
    const double vlak = VanMidden(Lijn(rijen[0]).rx, Lijn(rijen[0]).ry);
    EXPECT_TRUE(std::fabs(vlak - (BoogR + BoogDikte / 2)) < 0.003 || std::fabs(vlak - (BoogR - BoogDikte / 2)) < 0.003)
        << vlak;
    double som = 0.0;
    for (std::size_t k = 0; k < rijen.size(); ++k) {
        const SchrijverLijn l = Lijn(rijen[k]);
        EXPECT_NEAR(VanMidden(l.lx, l.ly), vlak, 0.003);
        EXPECT_NEAR(VanMidden(l.rx, l.ry), vlak, 0.003);
        if (k > 0) {
            EXPECT_NEAR(l.rx, Lijn(rijen[k - 1]).lx, 0.0015);
            EXPECT_NEAR(l.ry, Lijn(rijen[k - 1]).ly, 0.0015);
        }
        som += l.lengte();
    }
    EXPECT_NEAR(som, vlak * std::acos(-1.0), 0.09); // the outer face 9.660 or the inner 9.189
    // Two openings, centred 2.370 and 7.000 along the axis arc, each the window's own size, each whole on its chord.
    std::vector<double> plekken;
    for (int r = 1; r < Openings().rowCount(); ++r) {
        const std::string gevel = Openings().cell(7, r);
        if (gevel.empty()) continue;
        const auto rij = std::find_if(rijen.begin(), rijen.end(), [&](int g) { return Facades().cell(1, g) == gevel; });
        ASSERT_NE(rij, rijen.end()) << gevel;
        const SchrijverLijn l = Lijn(*rij);
        const double re = SchrijverGetal(Openings().cell(2, r));
        const double breed = SchrijverGetal(Openings().cell(4, r)), hoog = SchrijverGetal(Openings().cell(5, r));
        EXPECT_NEAR(breed, 1.219, 0.002);
        EXPECT_NEAR(hoog, 2.032, 0.002);
        EXPECT_GE(re, -0.001);
        EXPECT_LE(re + breed, l.lengte() + 0.001);
        // The middle of the opening along the facade (from its left end), as a place along the axis arc.
        const double f = (re + breed / 2) / l.lengte();
        const double x = l.lx + (l.rx - l.lx) * f, y = l.ly + (l.ry - l.ly) * f;
        plekken.push_back(LangsBoog(x, y));
    }
    ASSERT_EQ(plekken.size(), 2u);
    std::sort(plekken.begin(), plekken.end());
    EXPECT_NEAR(plekken[0], 2.370, 0.02);
    EXPECT_NEAR(plekken[1], 7.000, 0.02);
}

// The abort empties the rows of every chord of the curved wall, and of nothing else: not a facade of the user's whose
// name holds a chord's name, nor one named as the wall would be named without its letters.
TEST_F(IfcWriters, TheAbortRemovesEveryChordOfACurvedWall) {
    Facade(1, {"IFC9171", "0", "0", "5", "0", "3", "90", "0", "0.2"});
    Facade(2, {"IFC9171ab", "0", "5", "5", "5", "3", "90", "0", "0.2"});
    Facade(3, {"XIFC9171a", "0", "9", "5", "9", "3", "90", "0", "0.2"});
    GridsToModel();
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("curvedwall.ifc")));
    const std::vector<int> rijen = Rijen(9171);
    ASSERT_GE(rijen.size(), 12u);
    IfcImportAfbreken(ifcuitkomst, Facades());
    int over = 0;
    for (int r = 1; r < Facades().rowCount(); ++r)
        if (!Facades().cell(1, r).empty()) ++over;
    EXPECT_EQ(over, 3);
    EXPECT_EQ(Facades().cell(1, 1), "IFC9171");
    EXPECT_EQ(Facades().cell(1, 2), "IFC9171ab");
    EXPECT_EQ(Facades().cell(1, 3), "XIFC9171a");
}

// A chord's name that the model holds already (ignoring case) moves all the wall's chords to names of the form
// IFC<index>_<k> with letters.
TEST_F(IfcWriters, ACurvedWallsChordsAvoidNamesTaken) {
    Facade(1, {"ifc9171c", "0", "0", "5", "0", "3", "90", "0", "0.2"});
    GridsToModel();
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, qvtest::IfcFixtuurTekst("curvedwall.ifc")));
    const std::vector<int> rijen = Rijen(9171);
    ASSERT_GE(rijen.size(), 12u);
    const std::string index = std::to_string(ZoekIFCObject(9171));
    for (int r : rijen) {
        const std::string n = Facades().cell(1, r);
        EXPECT_EQ(n.rfind("IFC" + index + "_1", 0), 0u) << n;
    }
}

// Every IFC fixture of the tests, rewritten as SchrijverOmgebroken breaks it, gives the same facade and compartment
// rows, summary and messages as the file itself, and after the completion the same facades and openings.
TEST_F(IfcWriters, EveryFixtureBrokenOverLinesGivesTheSameRows) {
    struct Uitkomst {
        std::vector<std::string> gevels, ruimten, afgerond, openingen, meldingen;
        std::string samenvatting;
        int aantalGevels = 0;
    };
    const auto rijen = [](ui::StringGrid& g) {
        std::vector<std::string> uit;
        for (int r = 1; r < g.rowCount(); ++r) {
            std::string rij;
            for (int c = 0; c < g.colCount(); ++c)
                rij += g.cell(c, r) + "|";
            uit.push_back(rij);
        }
        return uit;
    };
    const auto importeer = [&](const std::string& tekst) {
        TearDown();
        SetUp();
        Uitkomst u;
        EXPECT_TRUE(qvtest::IfcImporteerTekst(map_, tekst));
        u.gevels = rijen(Facades());
        for (int r = 1; r < Facades().rowCount(); ++r)
            u.aantalGevels += !Facades().cell(1, r).empty();
        u.ruimten = rijen(Rooms());
        u.samenvatting = IFCcontrolform->Label3.caption();
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        u.afgerond = rijen(Facades());
        u.openingen = rijen(Openings());
        for (const auto& oproep : ui::Headless().calls())
            if (oproep.kind == ui::HeadlessDialogBackend::Kind::Message) u.meldingen.push_back(oproep.message.text);
        return u;
    };
    std::vector<std::string> namen;
    for (const auto& f : std::filesystem::directory_iterator(std::string(QV_FIXTURES) + "/io"))
        if (f.path().extension() == ".ifc") namen.push_back(f.path().filename().string());
    std::sort(namen.begin(), namen.end());
    ASSERT_GE(namen.size(), 20u);
    int metGevels = 0;
    for (const std::string& naam : namen) {
        SCOPED_TRACE(naam);
        const std::string tekst = qvtest::IfcFixtuurTekst(naam);
        const std::string omgebroken = SchrijverOmgebroken(tekst);
        ASSERT_GT(std::count(omgebroken.begin(), omgebroken.end(), '\r'),
                  2 * std::count(tekst.begin(), tekst.end(), '\n'));
        const Uitkomst a = importeer(tekst);
        const Uitkomst b = importeer(omgebroken);
        EXPECT_EQ(a.gevels, b.gevels);
        EXPECT_EQ(a.ruimten, b.ruimten);
        EXPECT_EQ(a.samenvatting, b.samenvatting);
        EXPECT_EQ(a.meldingen, b.meldingen);
        EXPECT_EQ(a.afgerond, b.afgerond);
        EXPECT_EQ(a.openingen, b.openingen);
        metGevels += a.aantalGevels > 0;
    }
    EXPECT_GE(metGevels, 20);
}

} // namespace
