// Faceted walls as other programs list their faces: the slope and thickness come from the two side faces whatever
// face is listed first and however its first points lie, and a faceted body taken away from a wall, with faces that
// are not convex and a face that leans a hair off upright, leaves the wall's true height.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/inputfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "io/ifc_grids_fixture.h"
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
    static int Rij(int wandNr) { return qvtest::IfcWandRij(Gevels(), wandNr); }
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
// degrees; the faces listed in the order given (0 bottom, 1 top, 2 side at -y, 3 side at +y, 4 and 5 ends). Face
// `terug` has its loop written backwards under a bound of orientation .F.; `binnenstebuiten` writes every loop
// backwards under .T., a shell inside out.
std::string LeunendeWand(double leun, const std::vector<int>& volgorde, int terug = -1, bool binnenstebuiten = false) {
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
        const bool achteruit = v == terug || binnenstebuiten;
        const int* h = vlakken[v];
        char buf[200];
        std::snprintf(
            buf, sizeof buf,
            "#%d=IFCPOLYLOOP((#%d,#%d,#%d,#%d));\r\n#%d=IFCFACEOUTERBOUND(#%d,%s);\r\n#%d=IFCFACE((#%d));\r\n", lus,
            h[achteruit ? 3 : 0], h[achteruit ? 2 : 1], h[achteruit ? 1 : 2], h[achteruit ? 0 : 3], lus + 1, lus,
            v == terug ? ".F." : ".T.", lus + 2, lus + 1);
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
// side that looks down; the thickness is measured square to the faces. A side face whose loop runs backwards under
// a bound of orientation .F. faces out as the bound says, and a shell written inside out still has its sides face
// apart.
TEST_F(IfcMorePrograms, TheSlopeOfAFacetedWallIsThatOfItsSideFaces) {
    const struct {
        const char* wat;
        double leun;
        std::vector<int> volgorde;
        const char *hoek, *dikte;
        int terug = -1;
        bool binnenstebuiten = false;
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
        {"leaning, the side that looks up written backwards under .F.", 10, {0, 2, 1, 3, 4, 5}, "80.000", "0.300", 2},
        {"leaning, the side that looks down written backwards under .F.",
         10,
         {1, 3, 0, 2, 4, 5},
         "100.000",
         "0.300",
         3},
        {"leaning, the shell written inside out", 10, {0, 2, 1, 3, 4, 5}, "80.000", "0.300", -1, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        FacetImport imp;
        ASSERT_TRUE(imp.Tekst(LeunendeWand(g.leun, g.volgorde, g.terug, g.binnenstebuiten)));
        const int rij = FacetImport::Rij(54);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(FacetImport::Gevels().cell(7, rij), g.hoek);
        EXPECT_EQ(FacetImport::Gevels().cell(9, rij), g.dikte);
        EXPECT_EQ(FacetImport::Gevels().cell(6, rij), "3.000");
    }
}

// A wall 4 m long and 3 m high, 200 mm thick across y, leaning `hoek` degrees (its top further in y), written as
// `stukken` faceted boxes side by side along x, each a brep of its own (millimetres, no axis).
std::string LeunendeStukken(double hoek, int stukken) {
    const double h = 3000, d = 200, t = h / std::tan(hoek * std::numbers::pi / 180), l = 4000.0 / stukken;
    std::string s = "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCUNITASSIGNMENT((#1));\r\n"
                    "#3=IFCPROJECT('p',$,'p',$,$,$,$,$,#2);\r\n#4=IFCCARTESIANPOINT((0.,0.,0.));\r\n"
                    "#5=IFCAXIS2PLACEMENT3D(#4,$,$);\r\n#6=IFCLOCALPLACEMENT($,#5);\r\n";
    // Per box: points p..p+7 (x0/x1, front/back, bottom/top), loops, bounds and faces after them.
    const int vlakken[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {1, 3, 7, 5}, {0, 4, 6, 2}};
    std::string breps;
    int nr = 100;
    char buf[200];
    for (int k = 0; k < stukken; ++k) {
        const int p = nr;
        for (int z = 0; z < 2; ++z)
            for (int x = 0; x < 2; ++x)
                for (int y = 0; y < 2; ++y) {
                    std::snprintf(buf, sizeof buf, "#%d=IFCCARTESIANPOINT((%.6f,%.6f,%.6f));\r\n",
                                  p + 4 * z + 2 * y + x, (k + x) * l, y * d + z * t, z * h);
                    s += buf;
                }
        nr += 8;
        std::string lijst;
        for (const auto& v : vlakken) {
            std::snprintf(buf, sizeof buf,
                          "#%d=IFCPOLYLOOP((#%d,#%d,#%d,#%d));\r\n#%d=IFCFACEOUTERBOUND(#%d,.T.);\r\n"
                          "#%d=IFCFACE((#%d));\r\n",
                          nr, p + v[0], p + v[1], p + v[2], p + v[3], nr + 1, nr, nr + 2, nr + 1);
            s += buf;
            lijst += (lijst.empty() ? "#" : ",#") + std::to_string(nr + 2);
            nr += 3;
        }
        s += "#" + std::to_string(nr) + "=IFCCLOSEDSHELL((" + lijst + "));\r\n#" + std::to_string(nr + 1) +
             "=IFCFACETEDBREP(#" + std::to_string(nr) + ");\r\n";
        breps += (breps.empty() ? "#" : ",#") + std::to_string(nr + 1);
        nr += 2;
    }
    s += "#50=IFCSHAPEREPRESENTATION($,'Body','Brep',(" + breps +
         "));\r\n#53=IFCPRODUCTDEFINITIONSHAPE($,$,(#50));\r\n#54=IFCWALL('w',$,'w',$,$,#6,#53,$);\r\n";
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n" + s +
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// A leaning wall of two or three faceted boxes gives the row its one-box twin gives: 4 m long, the slope of its
// faces, as thick as the box square to its faces (200 mm across y times the sine of the slope); the lean is no
// thickness, and the line does not shift with it.
TEST_F(IfcMorePrograms, ALeaningWallOfSeveralPiecesGivesTheRowOfOnePiece) {
    for (const double hoek : {60.0, 70.0, 85.0}) {
        std::vector<std::string> een;
        for (const int stukken : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(hoek) + " degrees, " + std::to_string(stukken) + " pieces");
            FacetImport imp;
            ASSERT_TRUE(imp.Tekst(LeunendeStukken(hoek, stukken)));
            const int rij = FacetImport::Rij(54);
            ASSERT_GT(rij, 0) << IFCcontrolform->Label3.caption();
            std::vector<std::string> cellen;
            for (int c = 2; c <= 9; ++c)
                cellen.push_back(FacetImport::Gevels().cell(c, rij));
            if (stukken == 1) {
                een = cellen;
                const double lengte = std::hypot(FacetImport::Getal(4, rij) - FacetImport::Getal(2, rij),
                                                 FacetImport::Getal(5, rij) - FacetImport::Getal(3, rij));
                EXPECT_NEAR(lengte, 4.000, 0.0005);
                const double hoekGevel = FacetImport::Getal(7, rij);
                EXPECT_NEAR(std::min(hoekGevel, 180.0 - hoekGevel), hoek, 0.0005);
                EXPECT_NEAR(FacetImport::Getal(9, rij), 0.200 * std::sin(hoek * std::numbers::pi / 180), 0.0005);
                EXPECT_EQ(FacetImport::Gevels().cell(6, rij), "3.000");
            } else {
                EXPECT_EQ(cellen, een);
            }
        }
    }
}

// A wall of faces as an exporter writes it, under a placement at the origin (millimetres, no axis): every face's
// loop runs so that the face looks out of the body, the points shared between faces.
struct Wandvlak {
    std::vector<std::array<double, 3>> punten;
};

std::string WandVanVlakken(const std::vector<Wandvlak>& vlakken) {
    std::string s = "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\r\n#2=IFCUNITASSIGNMENT((#1));\r\n"
                    "#3=IFCPROJECT('p',$,'p',$,$,$,$,$,#2);\r\n#4=IFCCARTESIANPOINT((0.,0.,0.));\r\n"
                    "#5=IFCAXIS2PLACEMENT3D(#4,$,$);\r\n#6=IFCLOCALPLACEMENT($,#5);\r\n";
    std::array<double, 3> midden{0, 0, 0};
    int n = 0;
    for (const Wandvlak& v : vlakken)
        for (const auto& p : v.punten) {
            for (int k = 0; k < 3; ++k)
                midden[k] += p[k];
            ++n;
        }
    for (double& c : midden)
        c /= n;
    std::map<std::array<double, 3>, int> puntNr;
    int nr = 100;
    const auto punt = [&](const std::array<double, 3>& p) {
        const auto [plek, nieuw] = puntNr.try_emplace(p, nr);
        if (nieuw) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "#%d=IFCCARTESIANPOINT((%.6f,%.6f,%.6f));\r\n", nr++, p[0], p[1], p[2]);
            s += buf;
        }
        return plek->second;
    };
    std::string lijst;
    for (const Wandvlak& v : vlakken) {
        // Newell's normal against the way from the body's middle to the face's.
        std::array<double, 3> nv{0, 0, 0}, m{0, 0, 0};
        const std::size_t k = v.punten.size();
        for (std::size_t i = 0; i < k; ++i) {
            const auto &a = v.punten[i], &b = v.punten[(i + 1) % k];
            nv[0] += (a[1] - b[1]) * (a[2] + b[2]);
            nv[1] += (a[2] - b[2]) * (a[0] + b[0]);
            nv[2] += (a[0] - b[0]) * (a[1] + b[1]);
            for (int c = 0; c < 3; ++c)
                m[c] += a[c] / static_cast<double>(k);
        }
        std::vector<std::array<double, 3>> ps = v.punten;
        if (nv[0] * (m[0] - midden[0]) + nv[1] * (m[1] - midden[1]) + nv[2] * (m[2] - midden[2]) < 0)
            std::reverse(ps.begin(), ps.end());
        std::string pts;
        for (const auto& p : ps)
            pts += (pts.empty() ? "#" : ",#") + std::to_string(punt(p));
        const int lus = nr++, rand = nr++, vlak = nr++;
        s += "#" + std::to_string(lus) + "=IFCPOLYLOOP((" + pts + "));\r\n#" + std::to_string(rand) +
             "=IFCFACEOUTERBOUND(#" + std::to_string(lus) + ",.T.);\r\n#" + std::to_string(vlak) + "=IFCFACE((#" +
             std::to_string(rand) + "));\r\n";
        lijst += (lijst.empty() ? "#" : ",#") + std::to_string(vlak);
    }
    s += "#50=IFCCLOSEDSHELL((" + lijst +
         "));\r\n#51=IFCFACETEDBREP(#50);\r\n"
         "#52=IFCSHAPEREPRESENTATION($,'Body','Brep',(#51));\r\n#53=IFCPRODUCTDEFINITIONSHAPE($,$,(#52));\r\n"
         "#54=IFCWALL('w',$,'w',$,$,#6,#53,$);\r\n";
    return "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n" + s +
           "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// A wall between x = 0 and 5000 under a gable top, 3 m high at its ends and 4 m in its middle, whose front face runs
// at y = voor * z and back face at y = d + achter * z, each split into pieces as an exporter splits them: the front
// listed first, in four pieces of which the first reaches only 1.8 m, the back in three; the top in two sloped faces.
std::string GesplitsteWand(double d, double voor, double achter) {
    const auto v = [&](double x, double z) { return std::array<double, 3>{x, voor * z, z}; };
    const auto a = [&](double x, double z) { return std::array<double, 3>{x, d + achter * z, z}; };
    return WandVanVlakken({
        {{v(0, 0), v(2500, 0), v(2500, 1800), v(0, 1800)}},
        {{v(2500, 0), v(5000, 0), v(5000, 1800), v(2500, 1800)}},
        {{v(0, 1800), v(2500, 1800), v(5000, 1800), v(5000, 3000), v(0, 3000)}},
        {{v(0, 3000), v(5000, 3000), v(2500, 4000)}},
        {{v(0, 0), v(5000, 0), a(5000, 0), a(0, 0)}},
        {{v(0, 3000), v(2500, 4000), a(2500, 4000), a(0, 3000)}},
        {{v(2500, 4000), v(5000, 3000), a(5000, 3000), a(2500, 4000)}},
        {{a(0, 0), a(5000, 0), a(5000, 3000), a(0, 3000)}},
        {{a(0, 3000), a(2500, 3000), a(2500, 4000)}},
        {{a(2500, 3000), a(5000, 3000), a(2500, 4000)}},
        {{v(0, 0), v(0, 3000), a(0, 3000), a(0, 0)}},
        {{v(5000, 0), v(5000, 3000), a(5000, 3000), a(5000, 0)}},
    });
}

// GesplitsteWand upright and 300 mm thick on a plinth 700 mm high standing 50 mm proud of its front: the plinth's
// face is larger than any piece of the front above it, each piece 3 m2 or less.
std::string WandOpPlint() {
    const auto v = [](double x, double z) { return std::array<double, 3>{x, 0, z}; };
    const auto p = [](double x, double z) { return std::array<double, 3>{x, -50, z}; };
    const auto a = [](double x, double z) { return std::array<double, 3>{x, 300, z}; };
    return WandVanVlakken({
        {{p(0, 0), p(5000, 0), p(5000, 700), p(0, 700)}},
        {{p(0, 700), p(5000, 700), v(5000, 700), v(0, 700)}},
        {{v(0, 700), v(2500, 700), v(2500, 1800), v(0, 1800)}},
        {{v(2500, 700), v(5000, 700), v(5000, 1800), v(2500, 1800)}},
        {{v(0, 1800), v(2500, 1800), v(2500, 3000), v(0, 3000)}},
        {{v(2500, 1800), v(5000, 1800), v(5000, 3000), v(2500, 3000)}},
        {{v(0, 3000), v(5000, 3000), v(2500, 4000)}},
        {{p(0, 0), p(5000, 0), a(5000, 0), a(0, 0)}},
        {{v(0, 3000), v(2500, 4000), a(2500, 4000), a(0, 3000)}},
        {{v(2500, 4000), v(5000, 3000), a(5000, 3000), a(2500, 4000)}},
        {{a(0, 0), a(5000, 0), a(5000, 3000), a(0, 3000)}},
        {{a(0, 3000), a(2500, 3000), a(2500, 4000)}},
        {{a(2500, 3000), a(5000, 3000), a(2500, 4000)}},
        {{p(0, 0), p(0, 700), v(0, 700), v(0, 3000), a(0, 3000), a(0, 0)}},
        {{p(5000, 0), p(5000, 700), v(5000, 700), v(5000, 3000), a(5000, 3000), a(5000, 0)}},
    });
}

// A wall whose sides are split into pieces under a sloped top takes the size of its whole body: its height from its
// lowest to its highest point, its length over the body along its faces, its thickness between the planes of its
// sides, square to them; so does such a wall that leans back 10 degrees, one that tapers from 400 mm at its foot
// (its back leaning in by 1 in 15, the mean of its sides' slopes 91.907 seen from the front), and one on a plinth,
// whose front is the plane of its pieces together, not the plinth's larger single face. The completion moves each
// onto a face at its foot.
TEST_F(IfcMorePrograms, AFacetedWallWhoseSidesAreSplitTakesTheSizeOfItsWholeBody) {
    const double t10 = std::tan(10 * std::numbers::pi / 180), d10 = 300 / std::cos(10 * std::numbers::pi / 180);
    const struct {
        const char* wat;
        double d, voor, achter;
        const char *hoek, *dikte;
        bool plint = false;
    } gevallen[] = {
        {"upright", 300, 0, 0, "90.000", "0.300"},
        {"leaning back", d10, t10, t10, "80.000", "0.300"},
        {"tapering", 400, 0, -1.0 / 15, "91.907", "0.400"},
        {"on a plinth", 300, 0, 0, "90.000", "0.300", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        FacetImport imp;
        ASSERT_TRUE(imp.Tekst(g.plint ? WandOpPlint() : GesplitsteWand(g.d, g.voor, g.achter)));
        const FacetRij r{54, "5.000", "4.000", g.hoek, g.dikte, false, 0, g.d / 1000};
        ControleerRij(r);
        EXPECT_EQ(FacetImport::Gevels().cell(8, FacetImport::Rij(54)), "0.000");
        FacetImport::Afronden();
        ControleerOpVlak(r);
    }
}

// A face's loop is that of its outer bound wherever the face lists it among its bounds, and a bound of orientation
// .F. marks its loop as running backwards.
TEST_F(IfcMorePrograms, AFaceTakesTheLoopOfItsOuterBoundWithItsOrientation) {
    FacetImport imp;
    ASSERT_TRUE(imp.Tekst("ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n"
                          "#1=IFCCARTESIANPOINT((0.,0.,0.));\r\n#2=IFCCARTESIANPOINT((4000.,0.,0.));\r\n"
                          "#3=IFCCARTESIANPOINT((4000.,0.,2700.));\r\n#4=IFCCARTESIANPOINT((0.,0.,2700.));\r\n"
                          "#5=IFCCARTESIANPOINT((1000.,0.,1000.));\r\n#6=IFCCARTESIANPOINT((2000.,0.,1000.));\r\n"
                          "#7=IFCCARTESIANPOINT((2000.,0.,2000.));\r\n#10=IFCPOLYLOOP((#1,#2,#3,#4));\r\n"
                          "#11=IFCPOLYLOOP((#5,#6,#7));\r\n#12=IFCFACEBOUND(#11,.T.);\r\n"
                          "#13=IFCFACEOUTERBOUND(#10,.F.);\r\n#14=IFCFACE((#12, #13));\r\n"
                          "#15=IFCFACEOUTERBOUND(#10,.T.);\r\n#16=IFCFACE((#15));\r\n"
                          "#20=IFCCLOSEDSHELL((#14,#16));\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n"));
    const TIFCClosedShell& schil = IFCClosedShells[static_cast<size_t>(ZoekIFCClosedShell(20))];
    EXPECT_EQ(schil.IFCPolyLoopNrs, (std::vector<int>{0, 10, 10}));
    EXPECT_EQ(schil.Omgekeerd, (std::vector<char>{0, 1, 0}));
}

// A wall skipped for a reason of its own keeps that reason when the file's work ran out while its shape was read:
// no placement, or faceted sides too far apart, which the faces give whatever work remains; a wall that lacks a body
// to read is named for the lack of work when its shape was left unread.
TEST_F(IfcMorePrograms, ASkippedWallKeepsItsOwnReasonWhenTheWorkRanOut) {
    FacetImport imp;
    std::string tekst = GesplitsteWand(600, 0, 0);
    tekst.insert(tekst.find("ENDSEC;\r\nEND-ISO"),
                 "#60=IFCWALL('g',$,'a',$,$,$,$,$);\r\n#61=IFCWALL('g',$,'b',$,$,#6,$,$);\r\n");
    ASSERT_TRUE(imp.Tekst(tekst));
    for (bool werkOp : {false, true}) {
        SCOPED_TRACE(werkOp ? "work ran out" : "work left");
        // As the analysis leaves a wall whose shape it left unread: each conversion starts from that.
        for (int nr : {54, 60, 61}) {
            TIFCObject& o = IFCObjects[static_cast<size_t>(ZoekIFCObject(nr))];
            o.TeVeelWerk = werkOp;
            o.Gelezen.TeVeelWerk = werkOp;
        }
        ui::StringGrid gevels, ruimtes;
        gevels.setColCount(12);
        gevels.setRowCount(4);
        ruimtes.setColCount(12);
        ruimtes.setRowCount(4);
        const IfcWandenUitkomst u = IfcWandenNaarRijen(gevels, ruimtes, false);
        ASSERT_EQ(u.overgeslagen.size(), u.waarom.size());
        std::map<int, std::string> waarom;
        for (size_t i = 0; i < u.overgeslagen.size(); ++i)
            waarom[u.overgeslagen[i]] = u.waarom[i];
        EXPECT_EQ(waarom[60], "a (geen plaatsing)");
        EXPECT_EQ(waarom[54], "w (wandvlakken liggen niet binnen 0,5 m van elkaar)");
        EXPECT_EQ(waarom[61], werkOp ? "b (te veel rekenwerk in dit bestand)"
                                     : "b (geen as en geen lichaam dat als wand te lezen is)");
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
