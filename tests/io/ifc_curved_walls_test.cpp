// Walls whose axis is an arc: trimmed by parameters in either plane angle unit and either sense, composite curves with
// arc segments, whole circles, and radii and trims no building has. Each becomes facades along chords of its arc,
// from its start to its end, in a number that stays bounded.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifckrommen.h"
#include "io/ifc/ifcvormen.h"
#include "io/ifc_grids_fixture.h"

namespace {

using namespace qv;

constexpr double Geen = std::numeric_limits<double>::quiet_NaN(); // not checked

const std::string Graden = "#9=IFCCONVERSIONBASEDUNIT(#13,.PLANEANGLEUNIT.,'DEGREE',#12);\n"
                           "#11=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
                           "#12=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.0174532925199433),#11);\n"
                           "#13=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);\n";
const std::string Radialen = "#9=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n";

// A file with one wall (#40, millimetres, 3 m high, 200 mm of layers about its axis, its body a short piece of it at
// (5000, 0)) whose axis is item #60, drawn in the world's axes; a circle of radius 5000 about the origin is #61.
std::string BoogBestand(const std::string& hoekeenheid, const std::string& as,
                        const std::string& soort = "IFCWALLSTANDARDCASE",
                        const std::string& lichaam = "#52=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#70));\n") {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('t'),'2;1');\nFILE_NAME('t.ifc','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('p',$,'p',$,$,$,$,(#20),#7);\n#7=IFCUNITASSIGNMENT((#8,#9));\n"
           "#8=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n" +
           hoekeenheid +
           "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#27,$);\n"
           "#22=IFCDIRECTION((1.,0.,0.));\n#24=IFCDIRECTION((0.,0.,1.));\n#25=IFCDIRECTION((1.,0.));\n"
           "#26=IFCCARTESIANPOINT((0.,0.,0.));\n#27=IFCAXIS2PLACEMENT3D(#26,#24,#22);\n"
           "#30=IFCLOCALPLACEMENT($,#27);\n#40=" +
           soort +
           "('w',$,'Wand',$,$,#30,#50,$);\n"
           "#50=IFCPRODUCTDEFINITIONSHAPE($,$,(#51,#52));\n#51=IFCSHAPEREPRESENTATION(#20,'Axis','Curve2D',(#60));\n" +
           lichaam +
           "#70=IFCEXTRUDEDAREASOLID(#71,#27,#24,3000.);\n#71=IFCRECTANGLEPROFILEDEF(.AREA.,$,#72,200.,100.);\n"
           "#72=IFCAXIS2PLACEMENT2D(#73,#25);\n#73=IFCCARTESIANPOINT((5000.,0.));\n"
           "#61=IFCCIRCLE(#62,5000.);\n#62=IFCAXIS2PLACEMENT2D(#63,#25);\n#63=IFCCARTESIANPOINT((0.,0.));\n" +
           as +
           "#80=IFCMATERIALLAYERSETUSAGE(#81,.AXIS2.,.POSITIVE.,-100.);\n#81=IFCMATERIALLAYERSET((#82),'m');\n"
           "#82=IFCMATERIALLAYER($,200.,$);\n#83=IFCRELASSOCIATESMATERIAL('r',$,$,$,(#40),#80);\n"
           "ENDSEC;\nEND-ISO-10303-21;\n";
}

class IfcCurvedWalls : public qvtest::IfcGridsTest {
protected:
    qvtest::TempDir map_{"qv_ifcbogen"};

    struct Lijn {
        double lx, ly, rx, ry;
        double lengte() const { return std::hypot(rx - lx, ry - ly); }
    };
    static double Getal(const std::string& s) { return s.empty() ? 0.0 : std::stod(s); }
    // The facade rows with a name, in grid order, as plan lines.
    std::vector<Lijn> Gevels() {
        std::vector<Lijn> uit;
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (!Facades().cell(1, r).empty())
                uit.push_back({Getal(Facades().cell(2, r)), Getal(Facades().cell(3, r)), Getal(Facades().cell(4, r)),
                               Getal(Facades().cell(5, r))});
        return uit;
    }
};

struct BoogGeval {
    const char* wat;
    const std::string* hoekeenheid;
    const char* as;
    std::size_t min, max;  // facades
    double lengte;         // along the axis, metres (Geen: not checked)
    double bx, by, ex, ey; // start and end, metres (Geen: not checked)
    double r;              // every chord end on the circle of this radius about the origin (0: not checked)
    double lijnY;          // or on the line y = lijnY
};

TEST_F(IfcCurvedWalls, AnArcAxisOfAnyFormGivesChordsFromItsStartToItsEnd) {
    const double kwart = 5.0 * std::acos(-1.0) / 2.0;
    const BoogGeval gevallen[] = {
        {"an arc trimmed by parameters only, in degrees", &Graden,
         "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n", 6, 6, kwart,
         5.0, 0.0, 0.0, 5.0, 5.0, Geen},
        {"an arc trimmed by parameters only, in radians", &Radialen,
         "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.5707963267949)),.T.,.PARAMETER.);\n", 6,
         6, kwart, 5.0, 0.0, 0.0, 5.0, 5.0, Geen},
        {"an arc that runs clockwise (SenseAgreement false)", &Graden,
         "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(90.)),(IFCPARAMETERVALUE(0.)),.F.,.PARAMETER.);\n", 6, 6, kwart,
         0.0, 5.0, 5.0, 0.0, 5.0, Geen},
        {"trims by point and parameter, the point the master", &Graden,
         "#60=IFCTRIMMEDCURVE(#61,(#64,IFCPARAMETERVALUE(45.)),(#65,IFCPARAMETERVALUE(45.)),.T.,.CARTESIAN.);\n"
         "#64=IFCCARTESIANPOINT((5000.,0.));\n#65=IFCCARTESIANPOINT((0.,5000.));\n",
         6, 6, kwart, 5.0, 0.0, 0.0, 5.0, 5.0, Geen},
        {"a composite curve: a line, then an arc segment reversed", &Graden,
         "#60=IFCCOMPOSITECURVE((#64,#65),.F.);\n#64=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#66);\n"
         "#65=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,#67);\n#66=IFCPOLYLINE((#68,#69));\n"
         "#68=IFCCARTESIANPOINT((-4000.,-5000.));\n#69=IFCCARTESIANPOINT((0.,-5000.));\n"
         "#67=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(270.)),.F.,.PARAMETER.);\n",
         7, 7, 4.0 + kwart, -4.0, -5.0, 5.0, 0.0, 5.0, -5.0},
        {"a whole circle", &Graden, "#60=IFCCIRCLE(#62,3000.);\n", 24, 24, 6.0 * std::acos(-1.0), 3.0, 0.0, 3.0, 0.0,
         3.0, Geen},
        {"a circle all but closed", &Graden,
         "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(359.9)),.T.,.PARAMETER.);\n", 24, 24,
         10.0 * std::acos(-1.0) * 359.9 / 360.0, 5.0, 0.0, Geen, Geen, 5.0, Geen},
        {"a radius of 2 mm", &Graden,
         "#60=IFCTRIMMEDCURVE(#75,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(180.)),.T.,.PARAMETER.);\n"
         "#75=IFCCIRCLE(#62,2.);\n",
         1, 6, Geen, Geen, Geen, Geen, Geen, 0.0, Geen},
        {"a radius of 500 km", &Graden,
         "#60=IFCTRIMMEDCURVE(#75,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(180.)),.T.,.PARAMETER.);\n"
         "#75=IFCCIRCLE(#62,5.E8);\n",
         100, 512, 5.0e5 * std::acos(-1.0), 5.0e5, 0.0, -5.0e5, 0.0, 0.0, Geen},
        {"a radius of 1e300", &Graden,
         "#60=IFCTRIMMEDCURVE(#75,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(180.)),.T.,.PARAMETER.);\n"
         "#75=IFCCIRCLE(#62,1.E300);\n",
         0, 0, Geen, Geen, Geen, Geen, Geen, 0.0, Geen},
        {"a radius that is no number", &Graden,
         "#60=IFCTRIMMEDCURVE(#75,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(180.)),.T.,.PARAMETER.);\n"
         "#75=IFCCIRCLE(#62,NAN);\n",
         0, 0, Geen, Geen, Geen, Geen, Geen, 0.0, Geen},
        {"trims of 1e300 degrees", &Graden,
         "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(-1.E300)),(IFCPARAMETERVALUE(1.E300)),.T.,.PARAMETER.);\n", 0, 24,
         Geen, Geen, Geen, Geen, Geen, 5.0, Geen},
    };
    for (const BoogGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, BoogBestand(*g.hoekeenheid, g.as)));
        const std::vector<Lijn> gevels = Gevels();
        EXPECT_GE(gevels.size(), g.min) << IFCcontrolform->Label3.caption();
        EXPECT_LE(gevels.size(), g.max);
        if (gevels.empty()) continue;
        double som = 0.0;
        for (std::size_t k = 0; k < gevels.size(); ++k) {
            const Lijn& l = gevels[k];
            som += l.lengte();
            if (k > 0) {
                EXPECT_NEAR(l.rx, gevels[k - 1].lx, 1e-9);
                EXPECT_NEAR(l.ry, gevels[k - 1].ly, 1e-9);
            }
            for (const auto& [x, y] : {std::pair{l.lx, l.ly}, std::pair{l.rx, l.ry}})
                if (g.r > 0.0 && !(std::fabs(y - g.lijnY) < 0.002)) {
                    EXPECT_NEAR(std::hypot(x, y), g.r, 0.002) << x << " " << y;
                }
        }
        if (!std::isnan(g.lengte)) {
            EXPECT_LE(som, g.lengte * 1.0001 + 0.005);
            EXPECT_GE(som, g.lengte * 0.996 - 0.005);
        }
        const auto punt = [](double verwacht, double gemeten) {
            if (!std::isnan(verwacht)) {
                EXPECT_NEAR(gemeten, verwacht, 0.002);
            }
        };
        punt(g.bx, gevels.front().rx);
        punt(g.by, gevels.front().ry);
        punt(g.ex, gevels.back().lx);
        punt(g.ey, gevels.back().ly);
    }
}

// A plain wall with an arc axis and a faceted body follows its arc, not the body's two long faces.
TEST_F(IfcCurvedWalls, ACurvedWallWithAFacetedBodyFollowsItsArc) {
    // A box 4000 x 200 x 3000 along the chord of the quarter circle.
    std::string brep = "#52=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#100));\n#100=IFCFACETEDBREP(#101);\n"
                       "#101=IFCCLOSEDSHELL((#110,#111,#112,#113,#114,#115));\n";
    const double xs[2] = {0.0, 4000.0}, ys[2] = {-100.0, 100.0}, zs[2] = {0.0, 3000.0};
    for (int i = 0; i < 8; ++i)
        brep += "#" + std::to_string(120 + i) + "=IFCCARTESIANPOINT((" + std::to_string(xs[i & 1]) + "," +
                std::to_string(ys[(i >> 1) & 1]) + "," + std::to_string(zs[(i >> 2) & 1]) + "));\n";
    const int vlakken[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (int f = 0; f < 6; ++f) {
        const std::string n = std::to_string(110 + f), b = std::to_string(130 + f), l = std::to_string(140 + f);
        brep += "#" + n + "=IFCFACE((#" + b + "));\n#" + b + "=IFCFACEOUTERBOUND(#" + l + ",.T.);\n#" + l +
                "=IFCPOLYLOOP((";
        for (int k = 0; k < 4; ++k)
            brep += (k ? ",#" : "#") + std::to_string(120 + vlakken[f][k]);
        brep += "));\n";
    }
    ASSERT_TRUE(qvtest::IfcImporteerTekst(
        map_,
        BoogBestand(Graden,
                    "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n",
                    "IFCWALL", brep)));
    const std::vector<Lijn> gevels = Gevels();
    ASSERT_EQ(gevels.size(), 6u) << IFCcontrolform->Label3.caption();
    for (const Lijn& l : gevels) {
        EXPECT_NEAR(std::hypot(l.lx, l.ly), 5.0, 0.002);
        EXPECT_NEAR(std::hypot(l.rx, l.ry), 5.0, 0.002);
    }
    EXPECT_NEAR(gevels.front().rx, 5.0, 0.002);
    EXPECT_NEAR(gevels.back().ly, 5.0, 0.002);
}

// A curved wall joins with its last facade at its end: a wall connected there meets that facade, and the curved
// wall's own facades keep meeting each other.
TEST_F(IfcCurvedWalls, ACurvedWallJoinsWithTheFacadeAtTheEndTheConnectionNames) {
    // The quarter circle from (5, 0) to (0, 5), and a straight wall from (0, 5) to (0, 9) connected at its start.
    const std::string recht =
        "#60=IFCTRIMMEDCURVE(#61,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n"
        "#200=IFCWALLSTANDARDCASE('v',$,'Recht',$,$,#30,#201,$);\n#201=IFCPRODUCTDEFINITIONSHAPE($,$,(#202,#203));\n"
        "#202=IFCSHAPEREPRESENTATION(#20,'Axis','Curve2D',(#204));\n#204=IFCPOLYLINE((#205,#206));\n"
        "#205=IFCCARTESIANPOINT((0.,5000.));\n#206=IFCCARTESIANPOINT((0.,9000.));\n"
        "#203=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#207));\n"
        "#207=IFCEXTRUDEDAREASOLID(#208,#27,#24,3000.);\n#208=IFCRECTANGLEPROFILEDEF(.AREA.,$,#209,200.,4000.);\n"
        "#209=IFCAXIS2PLACEMENT2D(#210,#25);\n#210=IFCCARTESIANPOINT((0.,7000.));\n"
        "#300=IFCRELCONNECTSPATHELEMENTS('c',$,$,$,$,#40,#200,(),(),.ATSTART.,.ATEND.);\n";
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, BoogBestand(Graden, recht)));
    const std::vector<Lijn> voor = Gevels();
    ASSERT_EQ(voor.size(), 7u) << IFCcontrolform->Label3.caption(); // six chords, then the straight wall
    const std::vector<std::string> overgeslagen = IfcImportAfronden(ifcuitkomst, Facades(), Openings());
    EXPECT_TRUE(overgeslagen.empty()) << overgeslagen.front();
    const std::vector<Lijn> na = Gevels();
    ASSERT_EQ(na.size(), 7u);
    // The chords on one face, still meeting; the first one's start where the face move put it.
    const double vlak = std::hypot(na[0].rx, na[0].ry);
    EXPECT_TRUE(std::fabs(vlak - 4.9) < 0.003 || std::fabs(vlak - 5.1) < 0.003) << vlak;
    for (std::size_t k = 1; k < 6; ++k) {
        EXPECT_NEAR(na[k].rx, na[k - 1].lx, 0.0015);
        EXPECT_NEAR(na[k].ry, na[k - 1].ly, 0.0015);
    }
    // The straight wall's end near the arc meets the last chord's end, on that chord's line.
    const Lijn& s = na[6];
    const bool links = std::hypot(s.lx, s.ly - 5.0) < std::hypot(s.rx, s.ry - 5.0);
    const double x = links ? s.lx : s.rx, y = links ? s.ly : s.ry;
    EXPECT_NEAR(x, na[5].lx, 0.0015);
    EXPECT_NEAR(y, na[5].ly, 0.0015);
}

// --- looking points up along an axis ----------------------------------------------------------------------------

TIFCAsStuk RechtStuk(double x0, double y0, double x1, double y1) {
    TIFCAsStuk s;
    s.begin = {x0, y0, 0.0, 0};
    s.eind = {x1, y1, 0.0, 0};
    return s;
}

// An arc about (cx, cy) of radius r from the angle a0 through `zwaai` radians (anticlockwise when positive).
TIFCAsStuk BoogStuk(double cx, double cy, double r, double a0, double zwaai) {
    TIFCAsStuk s;
    s.midden = {cx, cy, 0.0, 0};
    s.straal = r;
    s.zwaai = zwaai;
    s.begin = {cx + r * std::cos(a0), cy + r * std::sin(a0), 0.0, 0};
    s.eind = {cx + r * std::cos(a0 + zwaai), cy + r * std::sin(a0 + zwaai), 0.0, 0};
    return s;
}

// An arc in n equal segments.
void BoogInStukken(std::vector<TIFCAsStuk>& as, double cx, double cy, double r, double a0, double zwaai, int n) {
    for (int k = 0; k < n; ++k)
        as.push_back(BoogStuk(cx, cy, r, a0 + zwaai * k / n, zwaai / n));
}

struct AsGeval {
    const char* wat;
    std::vector<TIFCAsStuk> as;
};

std::vector<AsGeval> AsGevallen() {
    constexpr double pi = std::numbers::pi;
    std::vector<AsGeval> g(7);
    g[0].wat = "a whole turn in 64 arcs";
    BoogInStukken(g[0].as, 0, 0, 5000, 0, 2 * pi, 64);
    g[1].wat = "a whole turn in 64 arcs, clockwise";
    BoogInStukken(g[1].as, 0, 0, 5000, 0, -2 * pi, 64);
    g[2].wat = "a line, a quarter arc in 6 segments, one the other way in 6, a line";
    g[2].as.push_back(RechtStuk(-4000, -5000, 0, -5000));
    BoogInStukken(g[2].as, 0, 0, 5000, -pi / 2, pi / 2, 6);
    BoogInStukken(g[2].as, 10000, 0, 5000, pi, -pi / 2, 6);
    g[2].as.push_back(RechtStuk(10000, -5000, 14000, -5000));
    g[3].wat = "a zigzag of 12 lines";
    for (int i = 0; i < 12; ++i)
        g[3].as.push_back(RechtStuk(i * 1000.0, (i % 2) * 1000.0, (i + 1) * 1000.0, ((i + 1) % 2) * 1000.0));
    g[4].wat = "three arcs of one circle";
    BoogInStukken(g[4].as, 300, -200, 2500, 0.3, 4.0, 3);
    g[5].wat = "a half turn of radius 500 km in 64 arcs";
    BoogInStukken(g[5].as, 0, 0, 5e8, 0, pi, 64);
    g[6].wat = "the same segment 8 times";
    for (int i = 0; i < 8; ++i)
        g[6].as.push_back(BoogStuk(0, 0, 3000, 0, 1.0));
    return g;
}

// The points to look up about an axis: a grid over its box with room around it, the segments' ends and centres, and
// points far away or not finite.
std::vector<TIFCcoords> OpzoekPunten(const std::vector<TIFCAsStuk>& as) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    std::vector<TIFCcoords> uit;
    for (const TIFCAsStuk& s : as) {
        for (const TIFCcoords& p : {s.begin, s.eind, s.midden}) {
            uit.push_back(p);
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        }
    }
    const double rx = 0.3 * (x1 - x0) + 100, ry = 0.3 * (y1 - y0) + 100;
    for (int i = 0; i <= 80; ++i)
        for (int j = 0; j <= 80; ++j)
            uit.push_back({x0 - rx + (x1 - x0 + 2 * rx) * i / 80, y0 - ry + (y1 - y0 + 2 * ry) * j / 80, 0.0, 0});
    uit.push_back({1e12, 3.0, 0.0, 0});
    uit.push_back({-0.0, 0.0, 0.0, 0});
    uit.push_back({std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 0});
    uit.push_back({std::numeric_limits<double>::infinity(), 1.0, 0.0, 0});
    return uit;
}

// A prepared axis gives every point exactly what IfcOpAs gives (ties to the first segment, as there), and each
// look-up is charged at least one segment.
TEST(IfcAxisLookUp, GivesWhatIfcOpAsGivesToTheLastBit) {
    for (const AsGeval& g : AsGevallen()) {
        SCOPED_TRACE(g.wat);
        IfcAsZoeker zoeker;
        EXPECT_GE(zoeker.zet(g.as), static_cast<long long>(g.as.size()));
        for (const TIFCcoords& p : OpzoekPunten(g.as)) {
            double zijA = -1.0, zijB = -2.0;
            const double a = IfcOpAs(g.as, p, &zijA);
            long long werk = 0;
            const double b = zoeker.op(p, &zijB, werk);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << p.X << " " << p.Y;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(zijA), std::bit_cast<std::uint64_t>(zijB)) << p.X << " " << p.Y;
            EXPECT_LE(werk, -1);
        }
    }
}

// At the centre of a whole turn every segment lies equally near, so every one is looked at and charged; near the
// turn itself only the few segments near the point are.
TEST(IfcAxisLookUp, ChargesTheSegmentsItLooksAt) {
    const AsGeval g = AsGevallen().front();
    IfcAsZoeker zoeker;
    zoeker.zet(g.as);
    long long werk = 0;
    zoeker.op({0.0, 0.0, 0.0, 0}, nullptr, werk);
    EXPECT_LE(werk, -static_cast<long long>(g.as.size()));
    long long opDeRing = 0, punten = 0;
    for (const TIFCcoords& p : OpzoekPunten(g.as)) {
        const double r = std::hypot(p.X, p.Y);
        if (!(std::fabs(r - 5000.0) < 500.0)) continue;
        zoeker.op(p, nullptr, opDeRing);
        ++punten;
    }
    ASSERT_GT(punten, 100);
    EXPECT_LT(-opDeRing, punten * static_cast<long long>(g.as.size()) / 4);
}

// A wall (#40) along a whole turn of radius 5 m in 64 arcs, or along a straight line, whose body is a surface model
// of 2 x 30 x 30 points within 300 mm of the turn's centre, at the bottom and (shifted 7 mm) at the top.
std::string WerkBestand(bool gebogen, int& punten) {
    std::string as;
    if (gebogen) {
        as = "#60=IFCCOMPOSITECURVE((";
        std::string krommen;
        for (int k = 0; k < 64; ++k) {
            as += (k ? ",#" : "#") + std::to_string(1000 + k);
            krommen += "#" + std::to_string(1000 + k) + "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#" +
                       std::to_string(2000 + k) + ");\n#" + std::to_string(2000 + k) + "=IFCTRIMMEDCURVE(#61,(" +
                       "IFCPARAMETERVALUE(" + std::to_string(360.0 * k / 64) + ")),(IFCPARAMETERVALUE(" +
                       std::to_string(360.0 * (k + 1) / 64) + ")),.T.,.PARAMETER.);\n";
        }
        as += "),.F.);\n" + krommen;
    } else {
        as = "#60=IFCPOLYLINE((#64,#65));\n#64=IFCCARTESIANPOINT((-5000.,0.));\n#65=IFCCARTESIANPOINT((5000.,0.));\n";
    }
    std::string lichaam = "#52=IFCSHAPEREPRESENTATION(#20,'Body','SurfaceModel',(#3000));\n"
                          "#3000=IFCSHELLBASEDSURFACEMODEL((#3001));\n#3001=IFCOPENSHELL((";
    std::string vlakken;
    int nr = 4000;
    punten = 0;
    for (int laag = 0; laag < 2; ++laag)
        for (int rij = 0; rij < 30; ++rij) {
            std::string lus;
            for (int k = 0; k < 30; ++k) {
                const double x = -290.0 + 20.0 * k + 7.0 * laag, y = -290.0 + 20.0 * rij + 7.0 * laag;
                vlakken += "#" + std::to_string(++nr) + "=IFCCARTESIANPOINT((" + std::to_string(x) + "," +
                           std::to_string(y) + "," + (laag ? "3000." : "0.") + "));\n";
                lus += (k ? ",#" : "#") + std::to_string(nr);
                ++punten;
            }
            const int l = ++nr, b = ++nr, f = ++nr;
            vlakken += "#" + std::to_string(l) + "=IFCPOLYLOOP((" + lus + "));\n#" + std::to_string(b) +
                       "=IFCFACEOUTERBOUND(#" + std::to_string(l) + ",.T.);\n#" + std::to_string(f) + "=IFCFACE((#" +
                       std::to_string(b) + "));\n";
            lichaam += (laag || rij ? ",#" : "#") + std::to_string(f);
        }
    lichaam += "));\n" + vlakken;
    return BoogBestand(Graden, as, "IFCWALL", lichaam);
}

// The budget of the file's shape readers is set for a test and set back after it.
struct Werkbudget {
    explicit Werkbudget(long long werk) { IfcZetVormwerkPerBestand(werk); }
    ~Werkbudget() { IfcZetVormwerkPerBestand(0); }
};

// Measuring a wall's points along its curved axis is charged to the file's work: a file that reads its curved wall
// in full with the usual budget stops on it with a budget between what its straight twin takes and what it takes,
// and names it as read short of work; the straight twin still reads in full.
TEST_F(IfcCurvedWalls, MeasuringAlongACurvedAxisCountsAgainstTheFilesWork) {
    int punten = 0;
    const std::string recht = WerkBestand(false, punten), gebogen = WerkBestand(true, punten);
    const auto lees = [&](const std::string& tekst, bool& teVeel) {
        TearDown();
        SetUp();
        EXPECT_TRUE(qvtest::IfcImporteerTekst(map_, tekst));
        const int i = ZoekIFCObject(40);
        EXPECT_GT(i, 0);
        teVeel = i > 0 && IFCObjects[static_cast<std::size_t>(i)].TeVeelWerk;
        return IfcVormwerkGebruikt();
    };
    bool teVeel = true;
    const long long werkRecht = lees(recht, teVeel);
    EXPECT_FALSE(teVeel);
    EXPECT_EQ(ifcuitkomst.gevelrijen, 1);
    const long long werkGebogen = lees(gebogen, teVeel);
    EXPECT_FALSE(teVeel);
    EXPECT_GT(ifcuitkomst.booggevels, 1);
    EXPECT_TRUE(ifcuitkomst.nietBijgesneden.empty());
    // Every point is measured along the arcs; near the turn's centre all 64 segments lie within a tenth of the same
    // distance, so each look-up looks at several of them.
    EXPECT_GE(werkGebogen - werkRecht, 8LL * punten);

    const Werkbudget budget((werkRecht + werkGebogen) / 2);
    lees(recht, teVeel);
    EXPECT_FALSE(teVeel);
    EXPECT_EQ(ifcuitkomst.gevelrijen, 1);
    EXPECT_TRUE(ifcuitkomst.nietBijgesneden.empty());
    lees(gebogen, teVeel);
    EXPECT_TRUE(teVeel);
    bool genoemd = false;
    for (const std::vector<std::string>* namen : {&ifcuitkomst.waarom, &ifcuitkomst.nietBijgesnedenWaarom})
        for (const std::string& n : *namen)
            genoemd = genoemd || n == "wand (te veel rekenwerk in dit bestand)";
    EXPECT_TRUE(genoemd);
}

} // namespace
