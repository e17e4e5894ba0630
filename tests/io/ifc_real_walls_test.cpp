// IFC buildings as real programs write them, imported and completed as the user does: facades on the wall faces
// whichever way the axis lies in the wall, heights of clipped walls and of bodies of faces, joins that follow the
// file's connection types, windows on their own walls, and the control window's summary of what did not read.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../bench/ifc_generator.h"
#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"
#include "model/vectors.h"

namespace {

using namespace qv;
using S = qvbench::IfcSchrijver;

double IfcGetal(const std::string& s) {
    return s.empty() ? 0.0 : std::stod(s);
}

std::string IfcFixtuur(const std::string& naam) {
    std::ifstream in(std::string(QV_FIXTURES) + "/io/" + naam, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A plan line in the file's coordinates (metres).
struct IfcLijn {
    double x0, y0, x1, y1;
};

// Writes small standard-case buildings: walls with an axis, an extruded rectangle and a material layer set usage,
// storeys, path connections and windows, in millimetres or metres.
class IfcBouwer {
public:
    explicit IfcBouwer(bool meters) : w_(meters ? 0.001 : 1.0) {
        w_.uit = "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
        const int eenheid =
            w_.regel(std::string("IFCSIUNIT(*,.LENGTHUNIT.,") + (meters ? "$" : ".MILLI.") + ",.METRE.)");
        const int toewijzing = w_.regel("IFCUNITASSIGNMENT((" + S::ref(eenheid) + "))");
        w_.regel("IFCPROJECT('p',$,'p',$,$,$,$,$," + S::ref(toewijzing) + ")");
        z_ = w_.regel("IFCDIRECTION((0.,0.,1.))");
        nul_ = w_.regel("IFCAXIS2PLACEMENT3D(" + S::ref(w_.regel("IFCCARTESIANPOINT((0.,0.,0.))")) + ",$,$)");
        gebouw_ = w_.regel("IFCLOCALPLACEMENT($," + S::ref(nul_) + ")");
    }
    // A storey at level z (mm); its placement.
    int Laag(double z) {
        return w_.regel("IFCLOCALPLACEMENT(" + S::ref(gebouw_) + "," + S::ref(Assen(0, 0, z, 1, 0)) + ")");
    }
    // A wall along the axis line (mm), thickness d, height h; its faces lie from `van` to `van` + d across the axis
    // (towards the axis' left), told by the profile and by the material layers alike.
    int Muur(int laag, IfcLijn as, double d, double h, double van) {
        const double L = std::hypot(as.x1 - as.x0, as.y1 - as.y0);
        const int plek = w_.regel("IFCLOCALPLACEMENT(" + S::ref(laag) + "," +
                                  S::ref(Assen(as.x0, as.y0, 0, (as.x1 - as.x0) / L, (as.y1 - as.y0) / L)) + ")");
        const int lijn = w_.regel("IFCPOLYLINE((" + S::ref(Punt2(0, 0)) + "," + S::ref(Punt2(L, 0)) + "))");
        const int asrep = w_.regel("IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(" + S::ref(lijn) + "))");
        const int pos = w_.regel("IFCAXIS2PLACEMENT2D(" + S::ref(Punt2(L / 2, van + d / 2)) + ",$)");
        const int prof =
            w_.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pos) + "," + w_.l(L) + "," + w_.l(d) + ")");
        const int solid = w_.regel("IFCEXTRUDEDAREASOLID(" + S::ref(prof) + "," + S::ref(nul_) + "," + S::ref(z_) +
                                   "," + w_.l(h) + ")");
        const int body = w_.regel("IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(" + S::ref(solid) + "))");
        const int vorm = w_.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(asrep) + "," + S::ref(body) + "))");
        const int muur = w_.regel("IFCWALLSTANDARDCASE('g',$,'w',$,$," + S::ref(plek) + "," + S::ref(vorm) + ",$)");
        const int laag_ = w_.regel("IFCMATERIALLAYER($," + w_.l(d) + ",$)");
        const int set = w_.regel("IFCMATERIALLAYERSET((" + S::ref(laag_) + "),'s')");
        const int gebruik =
            w_.regel("IFCMATERIALLAYERSETUSAGE(" + S::ref(set) + ",.AXIS2.,.POSITIVE.," + w_.l(van) + ")");
        w_.regel("IFCRELASSOCIATESMATERIAL('m',$,$,$,(" + S::ref(muur) + ")," + S::ref(gebruik) + ")");
        plek_[muur] = plek;
        return muur;
    }
    // Wall a (relating) meets wall b (related) where soortA and soortB say; the file lists b's type first.
    void Verbind(int a, const char* soortA, int b, const char* soortB) {
        w_.regel("IFCRELCONNECTSPATHELEMENTS('c',$,$,$,$," + S::ref(a) + "," + S::ref(b) + ",(),()," + soortB + "," +
                 soortA + ")");
    }
    // A window 1000 x 1200 at `langs` mm along the wall's axis, 900 up, filling an opening through the wall.
    void Raam(int muur, double langs, double van, double d) {
        const int plek =
            w_.regel("IFCLOCALPLACEMENT(" + S::ref(plek_[muur]) + "," + S::ref(Assen(langs, van, 900, 1, 0)) + ")");
        const int pos = w_.regel("IFCAXIS2PLACEMENT2D(" + S::ref(Punt2(500, d / 2)) + ",$)");
        const int prof =
            w_.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pos) + "," + w_.l(1000) + "," + w_.l(d) + ")");
        const int solid = w_.regel("IFCEXTRUDEDAREASOLID(" + S::ref(prof) + "," + S::ref(nul_) + "," + S::ref(z_) +
                                   "," + w_.l(1200) + ")");
        const int body = w_.regel("IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(" + S::ref(solid) + "))");
        const int vorm = w_.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(body) + "))");
        const int opening = w_.regel("IFCOPENINGELEMENT('o',$,'o',$,$," + S::ref(plek) + "," + S::ref(vorm) + ",$)");
        w_.regel("IFCRELVOIDSELEMENT('v',$,$,$," + S::ref(muur) + "," + S::ref(opening) + ")");
        const int raam =
            w_.regel("IFCWINDOW('r',$,'r',$,$," + S::ref(plek) + ",$,$," + w_.l(1200) + "," + w_.l(1000) + ")");
        w_.regel("IFCRELFILLSELEMENT('f',$,$,$," + S::ref(opening) + "," + S::ref(raam) + ")");
    }
    std::string Tekst() const { return w_.uit + "ENDSEC;\r\nEND-ISO-10303-21;\r\n"; }
    S& Schrijver() { return w_; }
    int Nul() const { return nul_; }
    int Z() const { return z_; }

private:
    int Punt2(double x, double y) { return w_.regel("IFCCARTESIANPOINT((" + w_.l(x) + "," + w_.l(y) + "))"); }
    int Assen(double x, double y, double z, double rx, double ry) {
        const int p = w_.regel("IFCCARTESIANPOINT((" + w_.l(x) + "," + w_.l(y) + "," + w_.l(z) + "))");
        const int r = w_.regel("IFCDIRECTION((" + S::getal(rx) + "," + S::getal(ry) + ",0.))");
        return w_.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + S::ref(z_) + "," + S::ref(r) + ")");
    }
    S w_;
    int z_ = 0, nul_ = 0, gebouw_ = 0;
    std::map<int, int> plek_;
};

class IfcRealWalls : public qvtest::IfcGridsTest {
protected:
    qvtest::TempDir map_{"qv_ifcecht"};

    std::string Bestand(const std::string& tekst, const std::string& naam = "gebouw.ifc") {
        const std::string p = map_.file(naam);
        std::ofstream(p, std::ios::binary) << tekst;
        return p;
    }
    // Reads the file and writes its walls as the import command does.
    void Importeer(const std::string& tekst) {
        ASSERT_TRUE(ReadIFCbestand(Bestand(tekst)));
        AnalyseIFCbestand();
        IFCcontrolform->Button1Click();
        GridsToModel();
    }
    void Afronden() {
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
    }
    // The facade row of a wall, 0 when none.
    int Rij(int wandNr) { return qvtest::IfcWandRij(Facades(), wandNr); }
    // The user turns a facade over: its two ends change places.
    void Draai(int rij) {
        const std::string lx = Facades().cell(2, rij), ly = Facades().cell(3, rij);
        Facades().setCell(2, rij, Facades().cell(4, rij));
        Facades().setCell(3, rij, Facades().cell(5, rij));
        Facades().setCell(4, rij, lx);
        Facades().setCell(5, rij, ly);
        GridsToModel();
    }
    struct Lijn {
        double lx, ly, rx, ry;
        double lengte() const { return std::hypot(rx - lx, ry - ly); }
    };
    Lijn Gevellijn(int rij) {
        return {IfcGetal(Facades().cell(2, rij)), IfcGetal(Facades().cell(3, rij)), IfcGetal(Facades().cell(4, rij)),
                IfcGetal(Facades().cell(5, rij))};
    }
    // The facade's unit normal in the grid's plan (x, y), from the model.
    std::pair<double, double> Normaal(int rij) {
        for (int g = 1; g <= nrgevels; ++g)
            if (gevels[static_cast<size_t>(g)].gridindex == rij) {
                const TVectorj n = VecNormalize(TVectorj{gevels[g].normaal.X, 0, gevels[g].normaal.Z});
                return {n.X, -n.Z};
            }
        return {0, 0};
    }
    // Signed distance of a plan point from an axis line, positive to the line's left (metres).
    static double Links(const IfcLijn& as, double x, double y) {
        const double L = std::hypot(as.x1 - as.x0, as.y1 - as.y0);
        return ((as.x1 - as.x0) * (y - as.y0) - (as.y1 - as.y0) * (x - as.x0)) / L;
    }
    static double Afstand(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }
    int Openingrijen() {
        int n = 0;
        for (int r = 1; r < Openings().rowCount(); ++r)
            n += !Openings().cell(1, r).empty();
        return n;
    }
    // Checks that the facade of a wall lies on the face its normal points to (faces from van to van + d, metres).
    void OpVlak(int rij, const IfcLijn& as, double van, double d) {
        const Lijn f = Gevellijn(rij);
        const auto [nx, ny] = Normaal(rij);
        const double L = std::hypot(as.x1 - as.x0, as.y1 - as.y0);
        const double naarLinks = (-(as.y1 - as.y0) * nx + (as.x1 - as.x0) * ny) / L;
        const double vlak = naarLinks > 0 ? van + d : van;
        EXPECT_NEAR(Links(as, f.lx, f.ly), vlak, 0.001) << Facades().cell(1, rij);
        EXPECT_NEAR(Links(as, f.rx, f.ry), vlak, 0.001) << Facades().cell(1, rij);
    }
};

// --- the four small files ------------------------------------------------------------------------------------------

// A wall whose axis is one of its faces lies on a face after the completion, whichever way its facade faces, in a
// millimetre file and in a metre file; offset.ifc is the same wall as another program writes it.
TEST_F(IfcRealWalls, AWallWhoseAxisIsAFaceGetsItsFacadeOnAFace) {
    struct Geval {
        const char* wat;
        bool meters, gedraaid, fixtuur;
    } gevallen[] = {
        {"offset.ifc", false, false, true},         {"offset.ifc turned over", false, true, true},
        {"millimetres", false, false, false},       {"metres", true, false, false},
        {"metres, turned over", true, true, false},
    };
    const IfcLijn as{0, 0, 5, 0};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        int muur = 28;
        if (g.fixtuur) {
            Importeer(IfcFixtuur("offset.ifc"));
        } else {
            IfcBouwer b(g.meters);
            muur = b.Muur(b.Laag(0), {0, 0, 5000, 0}, 300, 3000, -300);
            Importeer(b.Tekst());
        }
        const int rij = Rij(muur);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(Facades().cell(6, rij), "3.000");
        if (g.gedraaid) Draai(rij);
        Afronden();
        const Lijn f = Gevellijn(rij);
        EXPECT_NEAR(f.lengte(), 5.0, 0.001);
        EXPECT_NEAR(f.ly, f.ry, 0.001);
        // The body lies from y = -0.3 to 0: the facade on y = 0 or y = -0.3, on the side its normal points to.
        OpVlak(rij, as, -0.3, 0.3);
    }
}

TEST_F(IfcRealWalls, ClippedFixtureTakesTheHeightAfterTheClipping) {
    Importeer(IfcFixtuur("clipped.ifc"));
    const int rij = Rij(35);
    ASSERT_GT(rij, 0);
    EXPECT_EQ(Facades().cell(6, rij), "3.000");
    Afronden();
    OpVlak(rij, {0, 0, 5, 0}, -0.15, 0.3);
}

// Wall B meets wall A in its middle: A keeps its whole length and its window, B's start moves onto A's facade.
TEST_F(IfcRealWalls, TJunctionFixtureKeepsTheThroughWallWhole) {
    Importeer(IfcFixtuur("tjunction.ifc"));
    const int a = Rij(28), b = Rij(52);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    Afronden();
    const Lijn A = Gevellijn(a), B = Gevellijn(b);
    EXPECT_NEAR(std::min(A.lx, A.rx), 0.0, 0.001);
    EXPECT_NEAR(std::max(A.lx, A.rx), 10.0, 0.001);
    OpVlak(a, {0, 0, 10, 0}, -0.1, 0.2);
    OpVlak(b, {5, 0, 5, 5}, -0.1, 0.2);
    // B's start lies on A's facade line; its other end stays.
    const double startY = std::fabs(B.ly) < std::fabs(B.ry) ? B.ly : B.ry;
    const double eindY = std::fabs(B.ly) < std::fabs(B.ry) ? B.ry : B.ly;
    EXPECT_NEAR(startY, A.ly, 0.001);
    EXPECT_NEAR(eindY, 5.0, 0.001);
    ASSERT_EQ(Openingrijen(), 1);
    EXPECT_EQ(Openings().cell(7, 1), Facades().cell(1, a));
    EXPECT_EQ(ui::Headless().messageCount(), 0) << "no join was skipped";
}

// Two walls in one line and one at right angles, all three connected at x = 5: the pair keeps its line.
TEST_F(IfcRealWalls, CollinearFixtureKeepsThePairInOneLine) {
    Importeer(IfcFixtuur("collinear.ifc"));
    const int a = Rij(28), b = Rij(52), c = Rij(76);
    ASSERT_GT(a * b * c, 0);
    Afronden();
    const Lijn A = Gevellijn(a), B = Gevellijn(b), C = Gevellijn(c);
    EXPECT_NEAR(A.ly, A.ry, 0.001) << "not skewed";
    EXPECT_NEAR(B.ly, B.ry, 0.001) << "not skewed";
    EXPECT_NEAR(std::min(A.lx, A.rx), 0.0, 0.001);
    EXPECT_NEAR(std::max(A.lx, A.rx), 5.0, 0.001);
    EXPECT_NEAR(std::min(B.lx, B.rx), 5.0, 0.001);
    EXPECT_NEAR(std::max(B.lx, B.rx), 10.0, 0.001);
    EXPECT_NEAR(C.lx, C.rx, 0.001);
    // The third wall reaches the facade line of the pair.
    const double startY = std::min(C.ly, C.ry);
    EXPECT_TRUE(std::fabs(startY - A.ly) < 0.001 || std::fabs(startY - B.ly) < 0.001) << startY;
}

// --- buildings
// --------------------------------------------------------------------------------------------------------

// Two storeys of a 10 x 6 m plan, corners connected at the walls' ends and a middle wall meeting the long walls along
// their paths, a window in the first wall on each storey. Every facade lies on a face of its wall, keeps its wall's
// length within the thickness, meets its neighbours at the corners and carries its windows.
TEST_F(IfcRealWalls, TwoStoreysWithCornersAndTJunctions) {
    for (bool meters : {false, true}) {
        SCOPED_TRACE(meters ? "metres" : "millimetres");
        TearDown();
        SetUp();
        IfcBouwer b(meters);
        const std::vector<IfcLijn> assen = {{0, 0, 10, 0}, {10, 0, 10, 6}, {10, 6, 0, 6}, {0, 6, 0, 0}, {5, 0, 5, 6}};
        std::vector<std::vector<int>> muren(2);
        for (int v = 0; v < 2; ++v) {
            const int laag = b.Laag(3000.0 * v);
            for (const IfcLijn& l : assen)
                muren[v].push_back(b.Muur(laag, {l.x0 * 1000, l.y0 * 1000, l.x1 * 1000, l.y1 * 1000}, 200, 3000, -100));
            const auto& m = muren[v];
            for (int k = 0; k < 4; ++k)
                b.Verbind(m[k], ".ATEND.", m[(k + 1) % 4], ".ATSTART.");
            b.Verbind(m[0], ".ATPATH.", m[4], ".ATSTART.");
            b.Verbind(m[4], ".ATEND.", m[2], ".ATPATH.");
            b.Raam(m[0], 1500, -100, 200);
            b.Raam(m[0], 7000, -100, 200);
        }
        Importeer(b.Tekst());
        Afronden();
        for (int v = 0; v < 2; ++v) {
            for (std::size_t k = 0; k < assen.size(); ++k) {
                const int rij = Rij(muren[v][k]);
                ASSERT_GT(rij, 0);
                SCOPED_TRACE(Facades().cell(1, rij));
                EXPECT_EQ(Facades().cell(8, rij), v == 0 ? "0.000" : "3.000");
                EXPECT_EQ(Facades().cell(6, rij), "3.000");
                OpVlak(rij, assen[k], -0.1, 0.2);
                const IfcLijn& l = assen[k];
                EXPECT_NEAR(Gevellijn(rij).lengte(), std::hypot(l.x1 - l.x0, l.y1 - l.y0), 0.2 + 0.001);
            }
            // Neighbouring walls meet at the corners.
            for (int k = 0; k < 4; ++k) {
                const Lijn p = Gevellijn(Rij(muren[v][k])), q = Gevellijn(Rij(muren[v][(k + 1) % 4]));
                const double d = std::min({Afstand(p.lx, p.ly, q.lx, q.ly), Afstand(p.lx, p.ly, q.rx, q.ry),
                                           Afstand(p.rx, p.ry, q.lx, q.ly), Afstand(p.rx, p.ry, q.rx, q.ry)});
                EXPECT_LT(d, 0.001) << "corner " << k;
            }
            // The middle wall reaches the facade lines of both long walls, which stay whole.
            const Lijn m = Gevellijn(Rij(muren[v][4])), onder = Gevellijn(Rij(muren[v][0])),
                       boven = Gevellijn(Rij(muren[v][2]));
            EXPECT_NEAR(std::min(m.ly, m.ry), onder.ly, 0.001);
            EXPECT_NEAR(std::max(m.ly, m.ry), boven.ly, 0.001);
            EXPECT_GT(onder.lengte(), 9.799);
            EXPECT_GT(boven.lengte(), 9.799);
        }
        ASSERT_EQ(Openingrijen(), 4);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(Openings().cell(7, r), Facades().cell(1, Rij(muren[(r - 1) / 2][0])));
        EXPECT_EQ(ui::Headless().messageCount(), 0) << "no join was skipped";
    }
}

// An L-shaped plan whose wings are 1.2 m wide, walls 300 mm thick, with and without connection relations: every
// facade keeps its wall's length within the thickness and meets its neighbours.
TEST_F(IfcRealWalls, LShapedPlanWithSlenderWings) {
    const std::vector<IfcLijn> assen = {{0, 0, 12, 0},       {12, 0, 12, 1.2}, {12, 1.2, 1.2, 1.2},
                                        {1.2, 1.2, 1.2, 12}, {1.2, 12, 0, 12}, {0, 12, 0, 0}};
    for (bool verbonden : {true, false}) {
        SCOPED_TRACE(verbonden ? "connected" : "without connections");
        TearDown();
        SetUp();
        IfcBouwer b(false);
        const int laag = b.Laag(0);
        std::vector<int> muren;
        for (const IfcLijn& l : assen)
            muren.push_back(b.Muur(laag, {l.x0 * 1000, l.y0 * 1000, l.x1 * 1000, l.y1 * 1000}, 300, 2700, -150));
        if (verbonden)
            for (std::size_t k = 0; k < muren.size(); ++k)
                b.Verbind(muren[k], ".ATEND.", muren[(k + 1) % muren.size()], ".ATSTART.");
        Importeer(b.Tekst());
        Afronden();
        for (std::size_t k = 0; k < assen.size(); ++k) {
            const int rij = Rij(muren[k]);
            SCOPED_TRACE(Facades().cell(1, rij));
            OpVlak(rij, assen[k], -0.15, 0.3);
            const IfcLijn& l = assen[k];
            EXPECT_NEAR(Gevellijn(rij).lengte(), std::hypot(l.x1 - l.x0, l.y1 - l.y0), 0.3 + 0.001);
            const Lijn p = Gevellijn(rij), q = Gevellijn(Rij(muren[(k + 1) % muren.size()]));
            const double d = std::min({Afstand(p.lx, p.ly, q.lx, q.ly), Afstand(p.lx, p.ly, q.rx, q.ry),
                                       Afstand(p.rx, p.ry, q.lx, q.ly), Afstand(p.rx, p.ry, q.rx, q.ry)});
            EXPECT_LT(d, 0.001) << "corner " << k;
        }
    }
}

// Joins that the connections ask for but that would move a facade end too far are skipped and named once; parallel
// walls are never joined, also when their ends lie close together and no connection names them.
TEST_F(IfcRealWalls, FarJoinsAreSkippedAndNamedParallelWallsStay) {
    IfcBouwer b(false);
    const int laag = b.Laag(0);
    // A corner whose second wall starts 1 m away from the first wall's end.
    const int a = b.Muur(laag, {0, 0, 5000, 0}, 200, 3000, -100);
    const int c = b.Muur(laag, {6000, 1000, 6000, 5000}, 200, 3000, -100);
    b.Verbind(a, ".ATEND.", c, ".ATSTART.");
    // A jog: two parallel walls, not connected, ends 0.3 m apart.
    const int p = b.Muur(laag, {0, 10000, 5000, 10000}, 200, 3000, -100);
    const int q = b.Muur(laag, {5000, 10300, 10000, 10300}, 200, 3000, -100);
    Importeer(b.Tekst());
    const Lijn voorA = Gevellijn(Rij(a));
    Afronden();
    const std::string namen = Facades().cell(1, Rij(a)) + " - " + Facades().cell(1, Rij(c));
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, std::string(IFCNietAangeslotenTekst) + " " + namen);
    EXPECT_NEAR(Gevellijn(Rij(a)).lengte(), voorA.lengte(), 0.001);
    for (int muur : {p, q}) {
        const Lijn f = Gevellijn(Rij(muur));
        EXPECT_NEAR(f.ly, f.ry, 0.001) << "not skewed";
        EXPECT_NEAR(f.lengte(), 5.0, 0.001);
    }
}

// --- heights ------------------------------------------------------------------------------------------------------

// The height and base of a wall whose extrusion of 6 m is clipped by a half space, and of a wall with an axis whose
// body is a surface model: each case a clipping and the facade height and base it leaves (a clip that takes the
// bottom away raises the base).
TEST_F(IfcRealWalls, HeightsAfterClippingAndFromBodiesOfFaces) {
    struct Geval {
        const char* wat;
        std::string klip; // the second operand, written with $P$ for a free number (or a surface model body)
        const char* hoogte;
        const char* basis;
    } gevallen[] = {
        {"half space above 3 m", "HS 0 3000 0 0 1 .F.", "3.000", "0.000"},
        {"agreement true keeps the other side: everything above 2 m stays", "HS 0 2000 0 0 1 .T.", "4.000", "2.000"},
        {"sloping roof: highest point 3.5 m at x = 0", "HS 0 3500 1 0 2 .F.", "3.500", "0.000"},
        {"a sloping floor taken away below: lowest point 1 m at x = 0", "HS 0 1000 -1 0 2 .T.", "5.000", "1.000"},
        {"polygonal bound covering half the wall leaves the other half whole", "PB 0 3000 0 0 1 .F.", "6.000", "0.000"},
        {"polygonal bound covering the whole wall", "PBALL 0 3000 0 0 1 .F.", "3.000", "0.000"},
        {"surface model body without quantities", "SM", "2.400", "0.000"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        IfcBouwer b(false);
        S& w = b.Schrijver();
        const int laag = b.Laag(0);
        const auto punt = [&](double x, double y, double z) {
            return w.regel("IFCCARTESIANPOINT((" + w.l(x) + "," + w.l(y) + "," + w.l(z) + "))");
        };
        const auto punt2 = [&](double x, double y) {
            return w.regel("IFCCARTESIANPOINT((" + w.l(x) + "," + w.l(y) + "))");
        };
        const int plek = w.regel("IFCLOCALPLACEMENT(" + S::ref(laag) + "," + S::ref(b.Nul()) + ")");
        const int as = w.regel("IFCPOLYLINE((" + S::ref(punt2(0, 0)) + "," + S::ref(punt2(5000, 0)) + "))");
        const int asrep = w.regel("IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(" + S::ref(as) + "))");
        int item = 0;
        std::istringstream k(g.klip);
        std::string soort;
        k >> soort;
        if (soort == "SM") {
            // Two faces of a box 5000 x 200 x 2400, as a shell based surface model.
            const int p[8] = {punt(0, -100, 0), punt(5000, -100, 0), punt(5000, -100, 2400), punt(0, -100, 2400),
                              punt(0, 100, 0),  punt(5000, 100, 0),  punt(5000, 100, 2400),  punt(0, 100, 2400)};
            std::string vlakken;
            for (int f = 0; f < 2; ++f) {
                const int lus = w.regel("IFCPOLYLOOP((" + S::ref(p[4 * f]) + "," + S::ref(p[4 * f + 1]) + "," +
                                        S::ref(p[4 * f + 2]) + "," + S::ref(p[4 * f + 3]) + "))");
                const int rand = w.regel("IFCFACEOUTERBOUND(" + S::ref(lus) + ",.T.)");
                vlakken += (f ? "," : "") + S::ref(w.regel("IFCFACE((" + S::ref(rand) + "))"));
            }
            const int schil = w.regel("IFCOPENSHELL((" + vlakken + "))");
            item = w.regel("IFCSHELLBASEDSURFACEMODEL((" + S::ref(schil) + "))");
        } else {
            double ox, oz, nx, ny, nz;
            std::string vlag;
            k >> ox >> oz >> nx >> ny >> nz >> vlag;
            const int pos2 = w.regel("IFCAXIS2PLACEMENT2D(" + S::ref(punt2(2500, 0)) + ",$)");
            const int prof =
                w.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pos2) + "," + w.l(5000) + "," + w.l(200) + ")");
            const int solid = w.regel("IFCEXTRUDEDAREASOLID(" + S::ref(prof) + "," + S::ref(b.Nul()) + "," +
                                      S::ref(b.Z()) + "," + w.l(6000) + ")");
            // The plane's normal (nx, ny, nz), its X any direction square to it.
            const int n = w.regel("IFCDIRECTION((" + S::getal(nx) + "," + S::getal(ny) + "," + S::getal(nz) + "))");
            const int x = w.regel(nx == 0 ? "IFCDIRECTION((1.,0.,0.))" : "IFCDIRECTION((0.,1.,0.))");
            const int vlak = w.regel("IFCPLANE(" +
                                     S::ref(w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(punt(ox, 0, oz)) + "," + S::ref(n) +
                                                    "," + S::ref(x) + ")")) +
                                     ")");
            int half = 0;
            if (soort == "HS") {
                half = w.regel("IFCHALFSPACESOLID(" + S::ref(vlak) + "," + vlag + ")");
            } else {
                // The polygon in the wall's plan: x from 0 to 2500 (or the whole wall), y across it.
                const double x1 = soort == "PBALL" ? 5100 : 2500;
                const int poly = w.regel("IFCPOLYLINE((" + S::ref(punt2(-100, -500)) + "," + S::ref(punt2(x1, -500)) +
                                         "," + S::ref(punt2(x1, 500)) + "," + S::ref(punt2(-100, 500)) + "," +
                                         S::ref(punt2(-100, -500)) + "))");
                half = w.regel("IFCPOLYGONALBOUNDEDHALFSPACE(" + S::ref(vlak) + "," + vlag + "," + S::ref(b.Nul()) +
                               "," + S::ref(poly) + ")");
            }
            item = w.regel("IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.," + S::ref(solid) + "," + S::ref(half) + ")");
        }
        const int body = w.regel("IFCSHAPEREPRESENTATION($,'Body','x',(" + S::ref(item) + "))");
        const int vorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(asrep) + "," + S::ref(body) + "))");
        const int muur = w.regel("IFCWALLSTANDARDCASE('g',$,'w',$,$," + S::ref(plek) + "," + S::ref(vorm) + ",$)");
        Importeer(b.Tekst());
        const int rij = Rij(muur);
        ASSERT_GT(rij, 0);
        EXPECT_EQ(Facades().cell(6, rij), g.hoogte);
        EXPECT_EQ(Facades().cell(8, rij), g.basis);
        if (soort == "SM") {
            Afronden();
            OpVlak(rij, {0, 0, 5, 0}, -0.1, 0.2);
        }
    }
}

// A wall that neither its quantities nor its body give a height is named with its reason in the control window's
// summary line, as are a point and a length that do not read.
TEST_F(IfcRealWalls, TheSummaryLineNamesSkippedWallsAndUnreadableValues) {
    IfcBouwer b(false);
    S& w = b.Schrijver();
    const int laag = b.Laag(0);
    const int goed = b.Muur(laag, {0, 0, 5000, 0}, 200, 3000, -100);
    const int p0 = w.regel("IFCCARTESIANPOINT((0.,0.))");
    const int p1 = w.regel("IFCCARTESIANPOINT((5000.,0.))");
    const int slecht = w.regel("IFCCARTESIANPOINT((((1.,2.))))");
    const int as = w.regel("IFCPOLYLINE((" + S::ref(p0) + "," + S::ref(p1) + "))");
    const int asrep = w.regel("IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(" + S::ref(as) + "))");
    const int vorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(asrep) + "))");
    const int plek = w.regel("IFCLOCALPLACEMENT(" + S::ref(laag) + "," + S::ref(b.Nul()) + ")");
    const int zonder = w.regel("IFCWALLSTANDARDCASE('g',$,'w',$,$," + S::ref(plek) + "," + S::ref(vorm) + ",$)");
    const int q = w.regel("IFCQUANTITYLENGTH('Height',$,$,((3000.)))");
    const int set = w.regel("IFCELEMENTQUANTITY('q',$,'q',$,$,(" + S::ref(q) + "))");
    w.regel("IFCRELDEFINESBYPROPERTIES('r',$,$,$,(" + S::ref(zonder) + ")," + S::ref(set) + ")");
    Importeer(b.Tekst());
    EXPECT_GT(Rij(goed), 0);
    EXPECT_EQ(Rij(zonder), 0);
    EXPECT_EQ(IFCcontrolform->Label3.caption(), "1 wand is gevel geworden; overgeslagen wanden: #" +
                                                    std::to_string(zonder) + " w (geen hoogte); onleesbare waarden: #" +
                                                    std::to_string(slecht) + "=ifccartesianpoint #" +
                                                    std::to_string(q) + "=ifcquantitylength");
}

// Two product lines with the same entity number become two facades with two names.
TEST_F(IfcRealWalls, ProductsOfOneNumberGetTwoFacadeNames) {
    IfcBouwer b(false);
    const int laag = b.Laag(0);
    const int a = b.Muur(laag, {0, 0, 5000, 0}, 200, 3000, -100);
    std::string tekst = b.Tekst();
    // The wall's line written twice, the second a copy further down the file.
    const std::string kop = "#" + std::to_string(a) + "=";
    const std::size_t begin = tekst.find(kop);
    const std::string regel = tekst.substr(begin, tekst.find("\r\n", begin) + 2 - begin);
    tekst.insert(tekst.find("ENDSEC;\r\nEND"), regel);
    Importeer(tekst);
    std::vector<std::string> namen;
    for (int r = 1; r < Facades().rowCount(); ++r)
        if (!Facades().cell(1, r).empty()) namen.push_back(Facades().cell(1, r));
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_NE(namen[0], namen[1]);
}

// An open IFC form shows the tables of the file just read, not those of the file before.
TEST_F(IfcRealWalls, AnOpenIfcFormShowsTheNewFilesTables) {
    IFCform->show();
    ui::Headless().scriptFiles({Bestand(IfcFixtuur("offset.ifc"), "a.ifc")});
    bool geannuleerd = false;
    ASSERT_TRUE(IFCform->ReadIFCbestand(geannuleerd));
    EXPECT_EQ(IFCform->sgIFCObjects.cell(0, 1), "28");
    ui::Headless().scriptFiles({Bestand(IfcFixtuur("clipped.ifc"), "b.ifc")});
    ASSERT_TRUE(IFCform->ReadIFCbestand(geannuleerd));
    EXPECT_EQ(IFCform->sgIFCObjects.cell(0, 1), "35");
    EXPECT_EQ(IFCform->sgIFC.rowCount(), nrIFCLines + 1);
}

// The benchmark's generated building in rooms of five walls, every other wall clipped: every join is made, every
// window becomes an opening, and the clipped walls keep the height of their highest point.
TEST_F(IfcRealWalls, GeneratedRoomsJoinFullyAndKeepTheirWindows) {
    qvbench::IfcGebouw g;
    g.muren = 10;
    g.ramen = 20;
    g.standaard = g.verbonden = g.geklipt = true;
    Importeer(qvbench::MaakIfcGebouw(g));
    EXPECT_EQ(ifcuitkomst.gevelrijen, 10);
    EXPECT_EQ(nrIFCRelConnects, 12);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(Facades().cell(6, r), "2.700") << r;
    Afronden();
    EXPECT_EQ(ui::Headless().messageCount(), 0) << "no join was skipped";
    EXPECT_EQ(Openingrijen(), 20);
}

} // namespace
