// IFC walls drawn as an elevation: a profile whose outline is a composite curve of a polyline and a trimmed circle,
// extruded sideways, becomes one facade in the profile's plane; walls that still cannot be read are named with the
// reason in the control window's summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifckrommen.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"
#include "model/vectors.h"

namespace {

using namespace qv;

std::string GevelFixtuur(const char* naam = "gable.ifc") {
    return qvtest::IfcFixtuurTekst(naam);
}

// The fixture with one line replaced (the whole line from "#nr=" on) and lines added before the end of its data.
std::string Vervang(std::string tekst, const std::string& kop, const std::string& regel) {
    const std::size_t b = tekst.find("\n" + kop);
    EXPECT_NE(b, std::string::npos) << kop;
    if (b == std::string::npos) return tekst;
    const std::size_t e = tekst.find('\n', b + 1);
    return tekst.replace(b + 1, e - b - 1, regel);
}
std::string Voegtoe(std::string tekst, const std::string& regels) {
    return tekst.insert(tekst.find("ENDSEC;\nEND-ISO"), regels);
}

// The input screen and the import's tables, fresh for one test.
class Aanzichtomgeving : public qvtest::IfcGridsTest {
public:
    Aanzichtomgeving() { SetUp(); }
    ~Aanzichtomgeving() override { TearDown(); }
    void TestBody() override {}
    using qvtest::GridsTest::Facades;

    // Reads the file and writes its walls as the import command does.
    void Importeer(const std::string& tekst) { ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, tekst)); }
    void Afronden() {
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
    }
    // The facade row of a wall, 0 when none.
    int Rij(int wandNr) { return qvtest::IfcWandRij(Facades(), wandNr); }
    int Rijen() {
        int n = 0;
        for (int r = 1; r < Facades().rowCount(); ++r)
            n += !Facades().cell(1, r).empty();
        return n;
    }
    std::string Samenvatting() { return IFCcontrolform->Label3.caption(); }

private:
    qvtest::TempDir map_{"qv_ifcaanzicht"};
};

constexpr const char* GeenLichaam = "(geen as en geen lichaam dat als wand te lezen is)";

// The half disc 4.8 m wide and 2.4 m high, extruded 0.3 m along a direction its Position turns horizontal, is one
// facade in the profile's plane; the wall beside it that has no readable body is named with its reason. After the
// completion the facade lies on the wall face its normal points to.
TEST(IfcClippedAndElevationWalls, TheHalfDiscGableIsOneFacadeOnItsFace) {
    Aanzichtomgeving o;
    o.Importeer(GevelFixtuur());
    ASSERT_EQ(o.Rijen(), 1);
    const int r = o.Rij(34);
    ASSERT_GT(r, 0);
    // The wall's placement at (1, 2) turns its X to the file's Y: the profile's plane is x = 1.
    const std::vector<std::string> verwacht{"1.000", "4.400", "1.000", "-0.400", "2.400", "90.000", "0.000", "0.300"};
    for (int c = 2; c <= 9; ++c)
        EXPECT_EQ(o.Facades().cell(c, r), verwacht[static_cast<size_t>(c - 2)]) << "column " << c;
    EXPECT_NEAR(std::hypot(std::stod(o.Facades().cell(2, r)) - std::stod(o.Facades().cell(4, r)),
                           std::stod(o.Facades().cell(3, r)) - std::stod(o.Facades().cell(5, r))),
                4.8, 1e-9);
    EXPECT_EQ(o.Samenvatting(),
              std::string("1 wand is gevel geworden; overgeslagen wanden: #42 wall_07 ") + GeenLichaam);

    // The body runs from the profile's plane x = 1 to x = 1.3.
    double nx = 0.0;
    for (int g = 1; g <= nrgevels; ++g)
        if (gevels[static_cast<size_t>(g)].gridindex == r) nx = gevels[static_cast<size_t>(g)].normaal.X;
    ASSERT_GT(std::fabs(nx), 0.99);
    o.Afronden();
    const std::string vlak = nx > 0 ? "1.300" : "1.000";
    EXPECT_EQ(o.Facades().cell(2, r), vlak);
    EXPECT_EQ(o.Facades().cell(4, r), vlak);
    EXPECT_EQ(o.Facades().cell(3, r), "4.400");
    EXPECT_EQ(o.Facades().cell(5, r), "-0.400");
}

// The arc trimmed by parameter in the file's angle unit (degrees, radians) or by point, which one the master
// representation names first, followed with or against its sense, and its segment's own sense: the outline's
// height and base follow the arc it gives.
TEST(IfcClippedAndElevationWalls, TrimsByParameterInTheAngleUnitOrByPointFollowTheirSense) {
    struct Geval {
        const char* wat;
        bool radialen;
        std::string trims;
        const char* zelfdeZin;
        const char* hoogte;
        const char* omhoog;
    } gevallen[] = {
        {"degrees", false, "(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(30.)),.T.,.PARAMETER.", ".T.", "1.200", "0.000"},
        {"radians", true, "(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(0.523598775598299)),.T.,.PARAMETER.", ".T.",
         "1.200", "0.000"},
        {"points", false, "(#50),(#51),.T.,.CARTESIAN.", ".T.", "1.200", "0.000"},
        {"trims swapped, against the sense", false, "(IFCPARAMETERVALUE(30.)),(IFCPARAMETERVALUE(0.)),.F.,.PARAMETER.",
         ".T.", "1.200", "0.000"},
        {"against the sense, the long way round", false,
         "(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(30.)),.F.,.PARAMETER.", ".T.", "4.800", "-2.400"},
        {"points against the sense", false, "(#51),(#50),.F.,.UNSPECIFIED.", ".T.", "1.200", "0.000"},
        {"point and parameter, the parameter master", false,
         "(#50,IFCPARAMETERVALUE(0.)),(#52,IFCPARAMETERVALUE(30.)),.T.,.PARAMETER.", ".T.", "1.200", "0.000"},
        {"point and parameter, the point master", false,
         "(#50,IFCPARAMETERVALUE(0.)),(#52,IFCPARAMETERVALUE(30.)),.T.,.CARTESIAN.", ".T.", "2.400", "0.000"},
        {"segment against its sense", false, "(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(30.)),.T.,.PARAMETER.", ".F.",
         "1.200", "0.000"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Aanzichtomgeving o;
        std::string t = GevelFixtuur();
        if (g.radialen) t = Vervang(t, "#6=", "#6=IFCUNITASSIGNMENT((#1,#2));");
        t = Vervang(t, "#25=", "#25=IFCTRIMMEDCURVE(#24," + g.trims + ");");
        t = Vervang(t, "#26=", std::string("#26=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,") + g.zelfdeZin + ",#25);");
        t = Voegtoe(t, "#50=IFCCARTESIANPOINT((2.4,0.));\n#51=IFCCARTESIANPOINT((2.07846096908265,1.2));\n"
                       "#52=IFCCARTESIANPOINT((-2.4,0.));\n");
        o.Importeer(t);
        const int r = o.Rij(34);
        ASSERT_GT(r, 0);
        EXPECT_EQ(o.Facades().cell(6, r), g.hoogte);
        EXPECT_EQ(o.Facades().cell(8, r), g.omhoog);
        EXPECT_EQ(o.Facades().cell(3, r), "4.400");
        EXPECT_EQ(o.Facades().cell(5, r), "-0.400");
        EXPECT_EQ(o.Facades().cell(9, r), "0.300");
    }
}

// The outline's points run along the curve: a segment against its sense is walked from its end; the arc's top is
// among them exactly.
TEST(IfcClippedAndElevationWalls, ACompositeCurveIsReadInTheOrderOfItsSegments) {
    for (const char* zin : {".T.", ".F."}) {
        SCOPED_TRACE(zin);
        Aanzichtomgeving o;
        o.Importeer(Vervang(GevelFixtuur(),
                            "#26=", std::string("#26=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,") + zin + ",#25);"));
        std::vector<TIFCcoords> p;
        long long werk = 1'000'000;
        ASSERT_TRUE(IfcKrommePunten(27, p, werk));
        ASSERT_GT(p.size(), 4u);
        EXPECT_EQ(p[0].X, -2400.0);
        EXPECT_EQ(p[1].X, 2400.0);
        const bool mee = std::string(zin) == ".T.";
        EXPECT_NEAR(p[2].X, mee ? 2400.0 : -2400.0, 1e-9);
        EXPECT_NEAR(p.back().X, mee ? -2400.0 : 2400.0, 1e-9);
        double top = 0.0;
        for (const TIFCcoords& c : p) {
            top = std::max(top, c.Y);
            EXPECT_NEAR(std::hypot(c.X, c.Y), 2400.0, 1e-6);
        }
        EXPECT_EQ(top, 2400.0);
    }
}

// An extrusion within 1 degree of horizontal is an elevation; one 2 degrees off, an outline that cannot be read and
// a composite curve that holds itself leave the wall out, named with the reason.
TEST(IfcClippedAndElevationWalls, AWallThatCannotBeReadIsNamedWithItsReason) {
    struct Geval {
        const char* wat;
        const char* kop;
        std::string regel;
        bool gevel;
    } gevallen[] = {
        {"half a degree", "#31=", "#31=IFCEXTRUDEDAREASOLID(#28,#30,#60,0.3);", true},
        {"two degrees", "#31=", "#31=IFCEXTRUDEDAREASOLID(#28,#30,#61,0.3);", false},
        {"an ellipse", "#25=",
         "#25=IFCTRIMMEDCURVE(#62,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(180.)),.T.,"
         ".PARAMETER.);",
         false},
        {"a curve that holds itself", "#26=", "#26=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#27);", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Aanzichtomgeving o;
        std::string t = Vervang(GevelFixtuur(), g.kop, g.regel);
        t = Voegtoe(t, "#60=IFCDIRECTION((0.,0.00872653549837,0.999961923064171));\n"
                       "#61=IFCDIRECTION((0.,0.034899496702501,0.999390827019096));\n"
                       "#62=IFCELLIPSE(#23,2.4,1.2);\n");
        o.Importeer(t);
        EXPECT_EQ(o.Rij(34) > 0, g.gevel);
        if (g.gevel) {
            EXPECT_EQ(o.Facades().cell(6, o.Rij(34)), "2.400");
        }
        const std::string verwacht =
            g.gevel ? std::string("1 wand is gevel geworden; overgeslagen wanden: #42 wall_07 ") + GeenLichaam
                    : std::string("0 wanden zijn gevels geworden; overgeslagen wanden: #34 gable_01 ") + GeenLichaam +
                          " #42 wall_07 " + GeenLichaam;
        EXPECT_EQ(o.Samenvatting(), verwacht);
    }
}

// A wall whose rectangular cross-section (0.3 wide, 3 high) is swept 5 m along its axis is one facade along that
// axis, not an elevation across it: its base and height from the profile's lowest and highest points, its
// thickness the profile's extent across the axis; a half space still clips it. A clip whose plane lies beyond any
// building (2000 km up) is left out, alone or under a clip that still cuts, and the wall is named as one whose
// height was not clipped.
TEST(IfcClippedAndElevationWalls, AWallSweptAlongItsAxisIsAFacadeAlongTheAxis) {
    const std::string geklipt = "#21=IFCSHAPEREPRESENTATION(#7,'Body','Clipping',(#31));\n"
                                "#28=IFCCARTESIANPOINT((0.,0.,2.));\n#29=IFCAXIS2PLACEMENT3D(#28,#4,#5);\n"
                                "#30=IFCPLANE(#29);\n#32=IFCHALFSPACESOLID(#30,.F.);\n",
                      ver = "#33=IFCCARTESIANPOINT((0.,0.,2.E6));\n#34=IFCAXIS2PLACEMENT3D(#33,#4,#5);\n"
                            "#35=IFCPLANE(#34);\n#36=IFCHALFSPACESOLID(#35,.F.);\n",
                      nietGeklipt = "1 wand is gevel geworden; hoogte niet bijgesneden: #23 swept_01 (bijsnijding "
                                    "met maten buiten elk gebouw)";
    const struct {
        const char* wat;
        const char* kop;
        std::string regel;
        const char* hoogte;
        const char* omhoog;
        std::string samenvatting;
    } gevallen[] = {
        {"as written", "", "", "3.000", "0.000", "1 wand is gevel geworden"},
        {"the profile a metre higher", "#17=", "#17=IFCCARTESIANPOINT((0.,0.,2.5));", "3.000", "1.000",
         "1 wand is gevel geworden"},
        {"clipped above 2 m", "#21=", geklipt + "#31=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#20,#32);", "2.000", "0.000",
         "1 wand is gevel geworden"},
        {"clipped 2000 km up", "#21=", geklipt + ver + "#31=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#20,#36);", "3.000",
         "0.000", nietGeklipt},
        {"clipped 2000 km up, then above 2 m", "#21=",
         geklipt + ver +
             "#37=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#20,#36);\n"
             "#31=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#37,#32);",
         "2.000", "0.000", nietGeklipt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Aanzichtomgeving o;
        std::string t = GevelFixtuur("swept.ifc");
        if (*g.kop) t = Vervang(t, g.kop, g.regel);
        o.Importeer(t);
        ASSERT_EQ(o.Rijen(), 1);
        const int r = o.Rij(23);
        ASSERT_GT(r, 0);
        const std::vector<std::string> verwacht{"5.000",  "0.000",  "0.000",  "0.000",
                                                g.hoogte, "90.000", g.omhoog, "0.300"};
        for (int c = 2; c <= 9; ++c)
            EXPECT_EQ(o.Facades().cell(c, r), verwacht[static_cast<size_t>(c - 2)]) << "column " << c;
        EXPECT_EQ(o.Samenvatting(), g.samenvatting);
    }
}

// Ten skipped walls are named in the summary line, the rest counted; its hint names them all.
TEST(IfcClippedAndElevationWalls, TheSummaryNamesTenSkippedWallsAndCountsTheRest) {
    Aanzichtomgeving o;
    std::string regels,
        verwacht = "1 wand is gevel geworden; overgeslagen wanden: #42 wall_07 " + std::string(GeenLichaam);
    for (int k = 0; k < 12; ++k) {
        const std::string nr = std::to_string(100 + k);
        regels += "#" + nr + "=IFCWALL('x" + nr + "',$," + (k == 0 ? "$" : "'it''s " + nr + "'") + ",$,$,#37,#41,$);\n";
        if (k < 9) verwacht += " #" + nr + (k == 0 ? "" : " it's " + nr) + " " + GeenLichaam;
    }
    o.Importeer(Voegtoe(GevelFixtuur(), regels));
    EXPECT_EQ(o.Samenvatting(), verwacht + " en 3 meer");
    // The hint lists every one, a line each.
    const std::string hint = IFCcontrolform->Label3.hint();
    EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 13);
    EXPECT_TRUE(hint.ends_with("\n#111 it's 111 " + std::string(GeenLichaam))) << hint;
}

} // namespace
