// Path connections read in the order the IFC schema lists their attributes: the 10th the related element's
// connection type, the 11th the relating element's. The small fixtures tjunction.ifc and collinear.ifc, completed as
// the user completes them, give every facade on a face of its wall with the ends their connections name, and no
// join is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"

namespace {

using namespace qv;

// The grids and the import's tables of one test, set up and taken down around it (the suite's tests live in several
// files, so it uses no fixture class of its own).
class Import : public qvtest::IfcGridsTest {
public:
    Import() { SetUp(); }
    ~Import() override { TearDown(); }
    void TestBody() override {}

    // Reads the fixture and writes its walls as the import command does, then completes the import.
    void ImporteerEnRond(const std::string& naam) {
        std::ifstream in(std::string(QV_FIXTURES) + "/io/" + naam, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string pad = map_.file(naam);
        std::ofstream(pad, std::ios::binary) << s.str();
        ASSERT_TRUE(ReadIFCbestand(pad));
        AnalyseIFCbestand();
        IFCcontrolform->Button1Click();
        GridsToModel();
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
    }
    // The facade row of a wall, 0 when none.
    int Rij(int wandNr) { return qvtest::IfcWandRij(Facades(), wandNr); }
    double Cel(int kolom, int rij) {
        const std::string t = Facades().cell(kolom, rij);
        return t.empty() ? std::nan("") : std::stod(t);
    }
    int Openingrijen() {
        int n = 0;
        for (int r = 1; r < Openings().rowCount(); ++r)
            n += !Openings().cell(1, r).empty();
        return n;
    }
    using qvtest::IfcGridsTest::Facades;
    using qvtest::IfcGridsTest::Openings;

private:
    qvtest::TempDir map_{"qv_ifcverbinding"};
};

// An end of a wall's facade along its axis: at a plan coordinate, or, when `opLijnVan` names walls (which run along
// plan x), on the facade line of one of them.
struct Eind {
    double waarde;
    std::vector<int> opLijnVan = {};
};

// A wall of the fixture, its axis along plan x or plan y at `dwars` across, and its facade's two ends.
struct Wand {
    int nr;
    bool langsX;
    double dwars;
    Eind begin, eind;
};

struct Geval {
    const char* bestand;
    std::vector<Wand> wanden;
    int raamMuur; // the wall whose facade carries the file's only window, 0 when the file has none
};

TEST(IfcClippedAndElevationWalls, JoinsFollowTheConnectionTypesInTheSchemasOrder) {
    const Geval gevallen[] = {
        // Wall A (0,0)-(10,0) is met along its path and keeps its whole length and its window; wall B (5,0)-(5,5)
        // moves its start onto A's facade, its end stays.
        {"tjunction.ifc", {{28, true, 0.0, {0.0}, {10.0}}, {52, false, 5.0, {0.0, {28}}, {5.0}}}, 28},
        // Two walls in one line meeting at x = 5, the second drawn towards the first (so its facade faces the other
        // way), and a wall at right angles starting there: the pair spans 0-5 and 5-10, straight, and the third
        // starts on the facade line of one of the pair.
        {"collinear.ifc",
         {{28, true, 0.0, {0.0}, {5.0}}, {52, true, 0.0, {10.0}, {5.0}}, {76, false, 5.0, {0.0, {28, 52}}, {4.0}}},
         0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        Import imp;
        imp.ImporteerEnRond(g.bestand);
        EXPECT_EQ(ui::Headless().messageCount(), 0)
            << "no join was skipped: "
            << (ui::Headless().messageCount() > 0 ? ui::Headless().lastMessage()->text : std::string());
        for (const Wand& w : g.wanden) {
            const int rij = imp.Rij(w.nr);

            ASSERT_GT(rij, 0) << "#" << w.nr;
            SCOPED_TRACE(imp.Facades().cell(1, rij));
            // Plan coordinates of the facade's ends (LO_X, LO_Y, RO_X, RO_Y): along and across the wall's axis.
            const double lx = imp.Cel(2, rij), ly = imp.Cel(3, rij), rx = imp.Cel(4, rij), ry = imp.Cel(5, rij);
            const double langs1 = w.langsX ? lx : ly, langs2 = w.langsX ? rx : ry;
            const double dwars1 = w.langsX ? ly : lx, dwars2 = w.langsX ? ry : rx;
            EXPECT_NEAR(dwars1, dwars2, 0.001) << "not skewed";
            EXPECT_NEAR(std::fabs(dwars1 - w.dwars), 0.1, 0.001) << "on a face of the 0.2 m wall";
            // A partner's facade line lies at its LO_Y; of several partners the one the end reached.
            const auto doel = [&](const Eind& e) {
                double beste = e.waarde;
                for (std::size_t k = 0; k < e.opLijnVan.size(); ++k) {
                    const double lijn = imp.Cel(3, imp.Rij(e.opLijnVan[k]));
                    const auto afstand = [&](double v) {
                        return std::min(std::fabs(langs1 - v), std::fabs(langs2 - v));
                    };
                    if (k == 0 || afstand(lijn) < afstand(beste)) beste = lijn;
                }
                return beste;
            };
            std::vector<double> kreeg = {langs1, langs2}, wil = {doel(w.begin), doel(w.eind)};
            std::sort(kreeg.begin(), kreeg.end());
            std::sort(wil.begin(), wil.end());
            EXPECT_NEAR(kreeg[0], wil[0], 0.001);
            EXPECT_NEAR(kreeg[1], wil[1], 0.001);
        }
        if (g.raamMuur > 0) {
            ASSERT_EQ(imp.Openingrijen(), 1);
            EXPECT_EQ(imp.Openings().cell(7, 1), imp.Facades().cell(1, imp.Rij(g.raamMuur)));
        } else {
            EXPECT_EQ(imp.Openingrijen(), 0);
        }
    }
}

// A wall of a hand-made file of walls without an axis (faceted boxes) and the plan coordinates of its two faces.
struct Vlakken {
    int nr;
    bool langsX; // the wall runs along plan x: its faces lie at plan y = a and y = b
    double a, b;
};

struct VlakGeval {
    const char* bestand;
    std::vector<Vlakken> wanden;
};

// After the completion each facade lies straight on one face of its own wall, at both ends, and no end moved along
// its line farther than the thickest wall's thickness plus 0.1 m; no join is skipped.
TEST(IfcJoins, FacadesOfWallsWithoutAnAxisStayStraightOnAFaceOfTheirWall) {
    const VlakGeval gevallen[] = {
        // A narrow U: legs 0.35 m thick 0.45 m apart on a bottom 0.8 m long, and a wall in line with the east leg
        // whose end meets the leg's: the parallel facades of the legs and of the wall in line are not joined.
        {"narrowu.ifc",
         {{200, false, 0.0, 0.35}, {300, false, 0.45, 0.8}, {400, true, -0.35, 0.0}, {500, false, 0.45, 0.8}}},
        // Four walls of four thicknesses at one point: west and east nearly in line, and so south and north.
        {"crossjoin.ifc",
         {{200, true, -0.3, 0.0}, {300, true, -0.262, -0.037}, {400, false, -0.15, 0.15}, {500, false, 0.075, 0.225}}},
    };
    for (const VlakGeval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        Import imp;
        qvtest::TempDir map{"qv_ifcvlakken"};
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst(g.bestand)));
        struct Lijn {
            double lx, ly, rx, ry;
        };
        const auto lijn = [&](int rij) {
            return Lijn{imp.Cel(2, rij), imp.Cel(3, rij), imp.Cel(4, rij), imp.Cel(5, rij)};
        };
        std::vector<Lijn> voor;
        double dikst = 0.0;
        for (const Vlakken& w : g.wanden) {
            ASSERT_GT(imp.Rij(w.nr), 0) << "#" << w.nr;
            voor.push_back(lijn(imp.Rij(w.nr)));
            dikst = std::max(dikst, std::fabs(w.b - w.a));
        }
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        EXPECT_EQ(ui::Headless().messageCount(), 0)
            << (ui::Headless().messageCount() > 0 ? ui::Headless().lastMessage()->text : std::string());
        for (std::size_t k = 0; k < g.wanden.size(); ++k) {
            const Vlakken& w = g.wanden[k];
            SCOPED_TRACE("#" + std::to_string(w.nr));
            const Lijn na = lijn(imp.Rij(w.nr)), &as = voor[k];
            const double dwars0 = w.langsX ? na.ly : na.lx, dwars1 = w.langsX ? na.ry : na.rx;
            const double vlak = std::fabs(dwars0 - w.a) < std::fabs(dwars0 - w.b) ? w.a : w.b;
            EXPECT_NEAR(dwars0, vlak, 0.002);
            EXPECT_NEAR(dwars1, vlak, 0.002);
            EXPECT_LE(std::fabs((w.langsX ? na.lx - as.lx : na.ly - as.ly)), dikst + 0.1 + 0.001);
            EXPECT_LE(std::fabs((w.langsX ? na.rx - as.rx : na.ry - as.ry)), dikst + 0.1 + 0.001);
        }
    }
}

} // namespace
