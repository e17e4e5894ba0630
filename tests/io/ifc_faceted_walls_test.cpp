// Faceted walls as other programs list their faces: the slope and thickness come from the two side faces whatever
// face is listed first and however its first points lie, and a faceted body taken away from a wall, with faces that
// are not convex and a face that leans a hair off upright, leaves the wall's true height.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/inputfrm.h"
#include "io/ifc_grids_fixture.h"
#include "io/ifcafronden.h"
#include "io/ifcbestand.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/vectors.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace qv;

// The suite's other cases (windows and names from more programs) share this fixture; each case here also makes its
// own import object, which starts from fresh windows and tables as the fixture does.
using IfcMorePrograms = qvtest::IfcGridsTest;

// Fresh windows, model and import tables for one test, and the import as the user runs it.
class FacetImport {
public:
    FacetImport() {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        DestroyForms();
        CreateForms();
        for (ui::StringGrid* g : {&inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
            for (int r = 1; r < g->rowCount(); ++r)
                for (int c = 1; c < g->colCount(); ++c)
                    g->setCell(c, r, {});
        InitDeclaratie();
        ui::Headless().reset();
        InitIFC();
        ifcbezig = false;
        ifcuitkomst = {};
    }
    ~FacetImport() {
        InitIFC();
        ifcuitkomst = {};
        ifcbezig = true;
        DestroyForms();
        ui::Headless().reset();
    }
    FacetImport(const FacetImport&) = delete;
    FacetImport& operator=(const FacetImport&) = delete;

    static ui::StringGrid& Gevels() { return inputform->StringGrid2; }

    // Reads a file of tests/fixtures/io, or IFC text, and writes its walls as the import command does.
    bool Fixtuur(const std::string& naam) { return Tekst(qvtest::IfcFixtuurTekst(naam)); }
    bool Tekst(const std::string& tekst) { return qvtest::IfcImporteerTekst(data_, tekst); }
    static void Afronden() {
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
    }
    // The facade row of a wall, 0 when none.
    static int Rij(int wandNr) {
        const int i = ZoekIFCObject(wandNr);
        if (i < 1) return 0;
        const std::string& naam = IFCObjects[static_cast<size_t>(i)].VeltroGevelNaam;
        for (int r = 1; r < Gevels().rowCount(); ++r)
            if (!naam.empty() && Gevels().cell(1, r) == naam) return r;
        return 0;
    }
    static double Getal(int kolom, int rij) {
        const std::string& s = Gevels().cell(kolom, rij);
        return s.empty() ? std::nan("") : std::stod(s);
    }
    // The facade's horizontal unit normal in the grid's plan (x, y), from the model.
    static std::pair<double, double> Normaal(int rij) {
        for (int g = 1; g <= nrgevels; ++g)
            if (gevels[static_cast<size_t>(g)].gridindex == rij) {
                const TVectorj n = VecNormalize(TVectorj{gevels[g].normaal.X, 0, gevels[g].normaal.Z});
                return {n.X, -n.Z};
            }
        return {0, 0};
    }

private:
    qvtest::TempDir data_{"qv_ifcfacet"};
};

// One faceted wall's row as a right import gives it.
struct FacetRij {
    int wand;
    const char *lengte, *hoogte, *hoek, *dikte;
    // After completion the facade lies on the plan line x = c (langsY) or y = c, c one of the two faces, on the
    // face its normal points to.
    bool langsY;
    double vlakMin, vlakMax;
};

void ControleerRij(const FacetRij& r) {
    SCOPED_TRACE("wall #" + std::to_string(r.wand));
    const int rij = FacetImport::Rij(r.wand);
    ASSERT_GT(rij, 0);
    const double lengte = std::hypot(FacetImport::Getal(4, rij) - FacetImport::Getal(2, rij),
                                     FacetImport::Getal(5, rij) - FacetImport::Getal(3, rij));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", lengte);
    EXPECT_EQ(std::string(buf), r.lengte);
    EXPECT_EQ(FacetImport::Gevels().cell(6, rij), r.hoogte);
    EXPECT_EQ(FacetImport::Gevels().cell(7, rij), r.hoek);
    EXPECT_EQ(FacetImport::Gevels().cell(9, rij), r.dikte);
}

// After completion: straight on the face the facade's normal points to.
void ControleerOpVlak(const FacetRij& r) {
    SCOPED_TRACE("wall #" + std::to_string(r.wand));
    const int rij = FacetImport::Rij(r.wand);
    ASSERT_GT(rij, 0);
    const auto [nx, ny] = FacetImport::Normaal(rij);
    const int kolom = r.langsY ? 2 : 3; // the coordinate across the wall
    const double n = r.langsY ? nx : ny;
    ASSERT_GT(std::fabs(n), 0.99) << "the facade faces across its wall";
    const double vlak = n > 0 ? r.vlakMax : r.vlakMin;
    EXPECT_NEAR(FacetImport::Getal(kolom, rij), vlak, 0.001);
    EXPECT_NEAR(FacetImport::Getal(kolom + 2, rij), vlak, 0.001);
}

// A Revit wall whose first listed face (a side face) and bottom face begin with three points on one line, and two
// hand-made walls at a corner: one lists its bottom face first, the other (in a placement turned a quarter) side
// faces and a bottom face that begin with three points on one line.
TEST_F(IfcMorePrograms, FacetedWallsTakeSlopeAndThicknessFromTheirSideFaces) {
    const struct {
        const char* bestand;
        std::vector<FacetRij> rijen;
    } gevallen[] = {
        {"brepwall.ifc", {{556, "15.271", "3.751", "90.000", "0.300", false, 4.124, 4.424}}},
        {"facetwanden.ifc",
         {{46, "6.000", "3.000", "90.000", "0.300", false, -0.15, 0.15},
          {85, "4.850", "3.000", "90.000", "0.300", true, 5.7, 6.0}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        FacetImport imp;
        ASSERT_TRUE(imp.Fixtuur(g.bestand));
        for (const FacetRij& r : g.rijen)
            ControleerRij(r);
        FacetImport::Afronden();
        for (const FacetRij& r : g.rijen)
            ControleerOpVlak(r);
        EXPECT_EQ(ui::Headless().messageCount(), 0) << "no join was skipped";
    }
}

// A face's normal counts all its points: Revit's side face and bottom face, whose first three points lie on one
// line, get their slope (90 and 0) and their normal; a loop that encloses no area is no wall face however long and
// high it runs.
TEST_F(IfcMorePrograms, AFaceWhoseFirstPointsLieOnALineHasItsNormal) {
    FacetImport imp;
    ASSERT_TRUE(imp.Fixtuur("brepwall.ifc"));
    const TIFCPolyLoops& zijde = IFCPolyLoopTable[static_cast<size_t>(ZoekIFCPolyLoop(521))];
    EXPECT_NEAR(std::fabs(zijde.HoekHor), 90, 1e-6);
    EXPECT_NEAR(zijde.normaal.Y, -1, 1e-9);
    EXPECT_TRUE(zijde.IsWall);
    const TIFCPolyLoops& bodem = IFCPolyLoopTable[static_cast<size_t>(ZoekIFCPolyLoop(533))];
    EXPECT_NEAR(bodem.HoekHor, 0, 1e-9);
    EXPECT_NEAR(bodem.normaal.Z, -1, 1e-9);
    EXPECT_FALSE(bodem.IsWall);

    InitIFC();
    ASSERT_TRUE(imp.Tekst("ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n"
                          "#1=IFCCARTESIANPOINT((0.,0.,0.));\r\n#2=IFCCARTESIANPOINT((4000.,0.,0.));\r\n"
                          "#3=IFCCARTESIANPOINT((4000.,0.,2700.));\r\n#4=IFCPOLYLOOP((#1,#2,#3,#2));\r\n"
                          "#5=IFCFACEOUTERBOUND(#4,.T.);\r\n#6=IFCFACE((#5));\r\n#7=IFCCLOSEDSHELL((#6));\r\n"
                          "ENDSEC;\r\nEND-ISO-10303-21;\r\n"));
    const TIFCPolyLoops& heenEnWeer = IFCPolyLoopTable[static_cast<size_t>(ZoekIFCPolyLoop(4))];
    EXPECT_EQ(heenEnWeer.breedte, 4000);
    EXPECT_EQ(heenEnWeer.Hoogte, 2700);
    EXPECT_FALSE(heenEnWeer.IsWall);
}

// The two walls at a corner meet where their facade lines cross after completion: neither is skewed by the other.
TEST_F(IfcMorePrograms, FacetedWallsAtACornerMeetOnTheirFaces) {
    FacetImport imp;
    ASSERT_TRUE(imp.Fixtuur("facetwanden.ifc"));
    FacetImport::Afronden();
    const int a = FacetImport::Rij(46), b = FacetImport::Rij(85);
    ASSERT_GT(a * b, 0);
    const double ay = FacetImport::Getal(3, a), bx = FacetImport::Getal(2, b);
    EXPECT_NEAR(FacetImport::Getal(5, a), ay, 0.001) << "A straight";
    EXPECT_NEAR(FacetImport::Getal(4, b), bx, 0.001) << "B straight";
    // A's end at the corner lies on B's line and B's end at the corner on A's line.
    const int aHoek = std::fabs(FacetImport::Getal(2, a) - 6) < std::fabs(FacetImport::Getal(4, a) - 6) ? 2 : 4;
    const int bHoek = std::fabs(FacetImport::Getal(3, b)) < std::fabs(FacetImport::Getal(5, b)) ? 3 : 5;
    EXPECT_NEAR(FacetImport::Getal(aHoek, a), bx, 0.001);
    EXPECT_NEAR(FacetImport::Getal(bHoek, b), ay, 0.001);
    EXPECT_NEAR(std::min(FacetImport::Getal(2, a), FacetImport::Getal(4, a)), 0.0, 0.001) << "A's free end stays";
    EXPECT_NEAR(std::max(FacetImport::Getal(3, b), FacetImport::Getal(5, b)), 5.0, 0.001) << "B's free end stays";
}

// A box wall 300 mm thick and 3 m high, 5 m long, whose side faces lean back from the file's -y side by `leun`
// degrees; the faces listed in the order given (0 bottom, 1 top, 2 side at -y, 3 side at +y, 4 and 5 ends).
std::string LeunendeWand(double leun, const std::vector<int>& volgorde) {
    const double a = leun * 3.14159265358979323846 / 180, t = std::tan(a), h = 3000, d = 300 / std::cos(a);
    const double y[4] = {0, d, h * t, d + h * t}; // bottom front, bottom back, top front, top back
    std::string s = "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCUNITASSIGNMENT((#1));\r\n"
                    "#3=IFCPROJECT('p',$,'p',$,$,$,$,$,#2);\r\n#4=IFCCARTESIANPOINT((0.,0.,0.));\r\n"
                    "#5=IFCAXIS2PLACEMENT3D(#4,$,$);\r\n#6=IFCLOCALPLACEMENT($,#5);\r\n";
    // Points 11..18: x = 0 or 5000, then front/back, bottom/top.
    int nr = 11;
    for (double x : {0.0, 5000.0})
        for (int k = 0; k < 4; ++k) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "#%d=IFCCARTESIANPOINT((%.6f,%.6f,%.6f));\r\n", nr++, x, y[k],
                          k < 2 ? 0.0 : h);
            s += buf;
        }
    // Corner numbers: x0 front bottom 11, back bottom 12, front top 13, back top 14; x1: 15..18.
    const int vlakken[6][4] = {{11, 12, 16, 15}, {13, 17, 18, 14}, {11, 15, 17, 13},
                               {12, 14, 18, 16}, {11, 13, 14, 12}, {15, 16, 18, 17}};
    std::string lijst;
    for (int v : volgorde) {
        const int lus = 30 + 3 * v;
        char buf[200];
        std::snprintf(
            buf, sizeof buf,
            "#%d=IFCPOLYLOOP((#%d,#%d,#%d,#%d));\r\n#%d=IFCFACEOUTERBOUND(#%d,.T.);\r\n#%d=IFCFACE((#%d));\r\n", lus,
            vlakken[v][0], vlakken[v][1], vlakken[v][2], vlakken[v][3], lus + 1, lus, lus + 2, lus + 1);
        s += buf;
        lijst += (lijst.empty() ? "#" : ",#") + std::to_string(lus + 2);
    }
    s += "#50=IFCCLOSEDSHELL((" + lijst +
         "));\r\n#51=IFCFACETEDBREP(#50);\r\n"
         "#52=IFCSHAPEREPRESENTATION($,'Body','Brep',(#51));\r\n#53=IFCPRODUCTDEFINITIONSHAPE($,$,(#52));\r\n"
         "#54=IFCWALL('w',$,'w',$,$,#6,#53,$);\r\n";
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n" + s +
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// The slope is that of the side faces, seen from the side the facade faces, whatever face the shell lists first:
// an upright wall stands at 90, a wall leaning back 10 degrees at 80 from the side that looks up and 100 from the
// side that looks down; the thickness is measured square to the faces.
TEST_F(IfcMorePrograms, TheSlopeOfAFacetedWallIsThatOfItsSideFaces) {
    const struct {
        const char* wat;
        double leun;
        std::vector<int> volgorde;
        const char *hoek, *dikte;
    } gevallen[] = {
        {"upright, top face first", 0, {1, 0, 2, 3, 4, 5}, "90.000", "0.300"},
        {"upright, bottom face first", 0, {0, 3, 1, 2, 4, 5}, "90.000", "0.300"},
        {"leaning, bottom face first, the side that looks up before the other",
         10,
         {0, 2, 1, 3, 4, 5},
         "80.000",
         "0.300"},
        {"leaning, top face first, the side that looks down before the other",
         10,
         {1, 3, 0, 2, 4, 5},
         "100.000",
         "0.300"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        FacetImport imp;
        ASSERT_TRUE(imp.Tekst(LeunendeWand(g.leun, g.volgorde)));
        const int rij = FacetImport::Rij(54);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(FacetImport::Gevels().cell(7, rij), g.hoek);
        EXPECT_EQ(FacetImport::Gevels().cell(9, rij), g.dikte);
        EXPECT_EQ(FacetImport::Gevels().cell(6, rij), "3.000");
    }
}

// A faceted body taken away from a wall whose horizontal faces are L-shaped and one of whose step faces leans a
// hair off upright (its top edge 0.002 mm off in plan, as an exporter's rounding leaves it): the wall's height is
// the top of what remains, in a real ArchiCAD wall and in a small one made by hand.
TEST_F(IfcMorePrograms, AFacetedCutterWithLShapedFacesLeavesTheTopThatRemains) {
    const struct {
        const char* bestand;
        int wand;
        const char* hoogte;
    } gevallen[] = {
        {"brepcut.ifc", 351, "2.446"},
        {"lcutter.ifc", 69, "2.500"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        FacetImport imp;
        ASSERT_TRUE(imp.Fixtuur(g.bestand));
        const int i = ZoekIFCObject(g.wand);
        ASSERT_GT(i, 0);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", IFCObjects[static_cast<size_t>(i)].IFCHeight / 1000);
        EXPECT_EQ(std::string(buf), g.hoogte);
        const int rij = FacetImport::Rij(g.wand);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(FacetImport::Gevels().cell(6, rij), g.hoogte);
    }
}

} // namespace
