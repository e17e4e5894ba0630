// Completion and abort of an IFC import: facades moved to the outer wall faces, joins of connected and touching
// walls, windows as openings, and the control window's close question. The wall rows are written here as the
// conversion writes them; the IFC tables are filled directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/ifc_completion_checks.h"
#include "forms/form1.h"
#include "forms/ifccontrolfrm.h"
#include "forms/visualfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"
#include "model/vectors.h"

namespace {

using namespace qv;
using qvtest::Cells;

double Num(const std::string& s) {
    return std::stod(s);
}

// A cell as the test's Wand writes it.
std::string F(double v) {
    return std::to_string(v);
}

class IfcCompletion : public qvtest::IfcGridsTest {
protected:
    // A fresh entry: the tables keep their entries past the count, with what an earlier reading put there.
    template <class T> static T& Nieuw(TIFCTabel<T>& tabel, int& aantal) {
        ++aantal;
        if (tabel.size() <= static_cast<std::size_t>(aantal)) tabel.resize(static_cast<std::size_t>(aantal) + 1);
        return tabel[static_cast<std::size_t>(aantal)] = T{};
    }
    // A wall product of this import with its facade row: P, Q in the grid's plan (metres), thickness in mm.
    TIFCObject& Wand(const char* soort, int nr, int rij, double px, double py, double qx, double qy, double dikte,
                     double hoek = 90) {
        TIFCObject& o = Nieuw(IFCObjects, nrIFCObjects);
        o.IFCObjectType = soort;
        o.IFCnr = nr;
        o.IFCWidth = dikte;
        o.VeltroGevelNaam = "IFC" + std::to_string(nr);
        o.WereldBegin = {px * 1000, py * 1000, 0.0, 0};
        o.WereldEind = {qx * 1000, qy * 1000, 0.0, 0};
        auto f = [](double v) { return std::to_string(v); };
        Facade(rij, {o.VeltroGevelNaam, f(px), f(py), f(qx), f(qy), "3", f(hoek), "0", f(dikte / 1000)});
        ++ifcuitkomst.gevelrijen;
        ifcTabellenGewijzigd();
        return o;
    }
    // A faceted wall whose shell's first face slopes by hoek degrees.
    TIFCObject& Gefacetteerd(int nr, int rij, double px, double py, double qx, double qy, double dikte,
                             double hoek = 90) {
        TIFCObject& o = Wand("ifcwall", nr, rij, px, py, qx, qy, dikte, hoek);
        TIFCPolyLoops& lus = Nieuw(IFCPolyLoopTable, nrIFCPolyLoopTable);
        lus.IFCnr = 5000 + nr;
        lus.HoekHor = hoek;
        TIFCClosedShell& schil = Nieuw(IFCClosedShells, nrIFCClosedShells);
        schil.IFCnr = 6000 + nr;
        schil.IFCPolyLoopNrs = {0, lus.IFCnr};
        schil.nrIFCPolyLoops = 1;
        o.IFCClosedShellNr = schil.IFCnr;
        ifcTabellenGewijzigd();
        return o;
    }
    // A window placed at the model point p (metres), its local Y axis along dirY (model axes), size in mm.
    TIFCObject& Raam(int nr, TVectorj p, TVectorj dirY, double breed = 1200, double hoog = 1500) {
        TIFCLocalPlacement& l = Nieuw(IFCLocalPlacements, nrIFCLocalPlacements);
        l.IFCnr = 9000 + nr;
        l.WC = {p.X * 1000, -p.Z * 1000, p.Y * 1000, 0};
        l.dirY = {dirY.X, -dirY.Z, dirY.Y, 0};
        TIFCObject& o = Nieuw(IFCObjects, nrIFCObjects);
        o.IFCObjectType = "ifcwindow";
        o.IFCnr = nr;
        o.IFCLocalPlacementnr = l.IFCnr;
        o.IFCWidth = breed;
        o.IFCHeight = hoog;
        ifcTabellenGewijzigd();
        return o;
    }
    void Verbind(int a, int b, IFCVerbindingssoort soortA = IFCVerbindingssoort::Onbekend,
                 IFCVerbindingssoort soortB = IFCVerbindingssoort::Onbekend) {
        TIFCRelConnect& r = Nieuw(IFCRelConnects, nrIFCRelConnects);
        r.IFCnr = 7000 + nrIFCRelConnects;
        r.IFCnr1 = a;
        r.IFCnr2 = b;
        r.Soort1 = soortA;
        r.Soort2 = soortB;
        ifcTabellenGewijzigd();
    }
    // The import's compartment row, linking the named facades.
    void Ruimte(int rij, const std::string& gevels) {
        Room(rij, {"IFC1", "1", "1", "3.000", "nee", "0.000", "brandruimte", "60", "0.000", "", "  " + gevels});
        ifcuitkomst.brandruimte = "IFC1";
    }
    // A 10 x 10 m building of four standard-case walls 200 mm thick, the facades as the conversion writes them
    // (counter-clockwise), starting at facade row `rij`.
    void Gebouw(int rij = 1, int ruimterij = 1, const char* soort = "ifcwallstandardcase") {
        Wand(soort, 11, rij, 0, 0, 10, 0, 200);
        Wand(soort, 12, rij + 1, 10, 0, 10, 10, 200);
        Wand(soort, 13, rij + 2, 10, 10, 0, 10, 200);
        Wand(soort, 14, rij + 3, 0, 10, 0, 0, 200);
        Ruimte(ruimterij, "IFC11 IFC12 IFC13 IFC14");
    }
    const Tgevel& Gevel(const std::string& naam) { return gevels[static_cast<std::size_t>(ZoekGevel(naam))]; }
    // Rows of the opening grid with a name.
    int Openingrijen() {
        int n = 0;
        for (int r = 1; r < Openings().rowCount(); ++r)
            n += !Openings().cell(1, r).empty();
        return n;
    }
    void Afronden() { IfcImportAfronden(ifcuitkomst, Facades(), Openings()); }
};

TEST_F(IfcCompletion, FacadesMoveHalfTheWallThicknessAlongTheirHorizontalNormal) {
    struct Geval {
        const char* wat;
        bool gefacetteerd;
        double dikte, hoek, vlakhoek, verschuiving; // vlakhoek: the angle the slope is read from
    } gevallen[] = {
        {"upright wall 0.2 m", false, 200, 90, 90, 0.1},
        {"thinner than 1 mm stays", false, 0.5, 90, 90, 0.0},
        {"a width given negative", false, -200, 90, 90, 0.1},
        {"faceted wall sloping 60 degrees", true, 200, 60, 60, 0.1 / std::sin(60 * std::numbers::pi / 180)},
        // A face's angle with the horizontal is negative when it faces down: the wall leans just as far.
        {"the same read from its downward face", true, 200, 60, -60, 0.1 / std::sin(60 * std::numbers::pi / 180)},
        {"slope below 1 degree stays", true, 200, 0.5, 0.5, 0.0},
        // The angle of a wall's two side faces runs from 0 to 180 degrees.
        {"slope below 1 degree the other way stays", true, 200, 0.5, 179.5, 0.0},
        // The slope is the facade's: a shell that lists a flat face first does not keep an upright wall's facade.
        {"upright faceted wall whose shell lists a flat face first", true, 200, 90, 0, 0.1},
        // A slope over 90 degrees leans the wall towards the side its facade faces; the model draws such a facade
        // upright, yet the faces lie as far apart as at the slope's supplement.
        {"faceted wall sloping 120 degrees", true, 200, 120, 120, 0.1 / std::sin(60 * std::numbers::pi / 180)},
        {"slope within 1 degree of lying flat the other way stays", true, 200, 179.5, 179.5, 0.0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        if (g.gefacetteerd) {
            Gefacetteerd(21, 1, 0, 0, 10, 0, g.dikte, g.hoek);
            IFCPolyLoopTable[static_cast<std::size_t>(nrIFCPolyLoopTable)].HoekHor = g.vlakhoek;
        } else
            Wand("ifcwallstandardcase", 21, 1, 0, 0, 10, 0, g.dikte);
        GridsToModel();
        const Tgevel voor = Gevel("IFC21");
        const TVectorj n = VecNormalize(TVectorj{voor.normaal.X, 0, voor.normaal.Z});
        Afronden();
        EXPECT_NEAR(Num(Facades().cell(2, 1)), voor.a.X + n.X * g.verschuiving, 0.0011);
        EXPECT_NEAR(Num(Facades().cell(3, 1)), -(voor.a.Z + n.Z * g.verschuiving), 0.0011);
        EXPECT_NEAR(Num(Facades().cell(4, 1)), voor.b.X + n.X * g.verschuiving, 0.0011);
        EXPECT_NEAR(Num(Facades().cell(5, 1)), -(voor.b.Z + n.Z * g.verschuiving), 0.0011);
    }
}

// The checks of the completion that the fuzz target makes work out each wall face themselves: a completion whose move
// to the outer faces goes as far as it should passes them, one that moves the facades wrongly (to the inner face,
// not at all, too far, or by half the thickness whatever the slope) is named, for walls whose faces are known, a
// leaning faceted wall measured by its thickness and slope, and a bent wall's chords.
TEST_F(IfcCompletion, TheChecksOfItsMovesJudgeTheMoveToTheOuterFaceThemselves) {
    const double sin60 = std::sin(60 * std::numbers::pi / 180);
    const struct {
        const char* wat;
        std::function<void(qvtest::TempDir&)> import;
        std::vector<double> fout; // how many times as far as it should the wrong moves go
    } gevallen[] = {
        {"standard-case walls with layers, crossing",
         [](qvtest::TempDir& map) {
             ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("crossjoin.ifc")));
         },
         {-1, 0, 2, 1.1}},
        {"a faceted wall leaning 60 degrees",
         [this](qvtest::TempDir&) {
             Gefacetteerd(21, 1, 0, 0, 10, 0, 200, 60);
             GridsToModel();
         },
         {-1, sin60}},
        // Moved as far as an upright wall: short of the face, which the model's upright facade does not show.
        {"a faceted wall sloping 120 degrees, leaning towards the side it faces",
         [this](qvtest::TempDir&) {
             Gefacetteerd(21, 1, 0, 0, 10, 0, 200, 120);
             GridsToModel();
         },
         {-1, sin60}},
        {"a U-shaped wall followed as bent",
         [](qvtest::TempDir& map) {
             ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("ushape.ifc")));
             int gebogen = 0;
             for (int i = 1; i <= nrIFCObjects; ++i)
                 gebogen += !IFCObjects[static_cast<std::size_t>(i)].BoogGevels.empty();
             ASSERT_GT(gebogen, 0);
         },
         {-1, 0}},
    };
    for (const auto& g : gevallen) {
        std::vector<double> maal{1.0};
        maal.insert(maal.end(), g.fout.begin(), g.fout.end());
        for (const double m : maal) {
            SCOPED_TRACE(std::string(g.wat) + ", the move " + std::to_string(m) + " times as far");
            TearDown();
            SetUp();
            qvtest::TempDir map{"qv_ifcvlak"};
            g.import(map);
            if (HasFatalFailure()) return;
            const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
            // The completion's move and its joins, the move done m times as far as it goes.
            std::vector<std::pair<int, Cells>> voor;
            for (const std::string& naam : IfcImportGevelnamen(ifcuitkomst)) {
                const int rij = Gevel(naam).gridindex;
                ASSERT_GT(rij, 0);
                voor.emplace_back(rij, Facades().rowCells(rij));
            }
            ASSERT_GT(IfcGevelsNaarBuitenvlak(ifcuitkomst, Facades()), 0);
            for (const auto& [rij, cellen] : voor)
                for (int c = 2; c <= 5; ++c) {
                    const double v0 = Num(cellen[static_cast<std::size_t>(c)]), v1 = Num(Facades().cell(c, rij));
                    Facades().setCell(c, rij, F(v0 + m * (v1 - v0)));
                }
            GridsToModel();
            IfcWandenAansluiten(ifcuitkomst, Facades(), Openings());
            GridsToModel();
            const std::string fout = controle.Na(Facades()).fout;
            if (m == 1.0)
                EXPECT_EQ(fout, "");
            else
                EXPECT_NE(fout.find(" m naast het wandvlak"), std::string::npos) << fout;
        }
    }
}

// Walls without an axis join when their facade ends lie within 0.5 m, as far as the join moves no end farther than
// the thicker wall's thickness plus 0.1 m (0.1 m for these walls without thickness); a farther join is named.
TEST_F(IfcCompletion, FacetedWallsJoinWhenTheirEndsLieWithinHalfAMetreAndTheLimit) {
    const struct {
        double kier;
        bool samen, genoemd;
    } gevallen[] = {{0.08, true, false}, {0.4, false, true}, {0.6, false, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.kier);
        TearDown();
        SetUp();
        Gefacetteerd(31, 1, 0, 0, 5, 0, 0); // no thickness: the facades stay where the conversion put them
        Gefacetteerd(32, 2, 5, g.kier, 5, 5, 0);
        const std::vector<std::string> overgeslagen = IfcImportAfronden(ifcuitkomst, Facades(), Openings());
        EXPECT_NEAR(Num(Facades().cell(4, 1)), 5.0, 1e-3);
        EXPECT_NEAR(Num(Facades().cell(3, 2)), g.samen ? 0.0 : g.kier, 1e-3) << "the second wall's start";
        EXPECT_EQ(overgeslagen, g.genoemd ? std::vector<std::string>{"IFC31 - IFC32"} : std::vector<std::string>{});
    }
}

// A wall so near the grids' bound that its move to the outer face leaves their range gives a row the model cannot
// read; the joins leave that row as the move wrote it, and the wall it is connected to alone.
TEST_F(IfcCompletion, AFacadeTheModelCannotReadAfterTheMoveTakesNoPartInJoins) {
    const double x = 1e9 - 0.05; // the move takes the second facade 0.1 m east, beyond 1e9
    Wand("ifcwallstandardcase", 51, 1, x - 5, 0, x, 0, 200);
    Wand("ifcwallstandardcase", 52, 2, x, 0, x, 5, 200);
    Verbind(51, 52);
    GridsToModel();
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    Afronden();
    EXPECT_EQ(controle.Na(Facades()).fout, "");
    EXPECT_EQ(Facades().cell(2, 2), Facades().cell(4, 2));
    EXPECT_GT(Num(Facades().cell(2, 2)), 1e9);
    EXPECT_EQ(Facades().cell(4, 1), "999999999.950");
}

// Ends that fall short of the corner or run past it move to it, up to the thicker wall's thickness plus 0.1 m; a join
// that would move an end farther is skipped and named after the completion, once the model is drawn.
TEST_F(IfcCompletion, ConnectedStandardCaseWallsMeetAtTheCrossingOfTheirLines) {
    for (double kier : {0.08, 1.0}) {
        SCOPED_TRACE(kier);
        TearDown();
        SetUp();
        Wand("ifcwallstandardcase", 41, 1, 0, 0, 5 - kier, 0, 0); // falls short of the corner
        Wand("ifcwallstandardcase", 42, 2, 5, kier, 5, 5, 0);     // starts past it
        Wand("ifcwallstandardcase", 43, 3, 20, 0, 24, 0, 0);      // not connected: stays
        Verbind(41, 42);
        int berichtenBijTekenen = -1;
        const std::function<void()> teken = visualform->updatebtn.onClick;
        visualform->updatebtn.onClick = [&] {
            berichtenBijTekenen = ui::Headless().messageCount();
            if (teken) teken();
        };
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        visualform->updatebtn.onClick = teken;
        EXPECT_EQ(berichtenBijTekenen, 0) << "the model is drawn before the message";
        const bool samen = kier < 0.1;
        EXPECT_EQ(Facades().cell(4, 1), samen ? "5.000" : F(5 - kier));
        EXPECT_EQ(Facades().cell(5, 1), samen ? "0.000" : F(0));
        EXPECT_EQ(Facades().cell(2, 2), samen ? "5.000" : F(5));
        EXPECT_EQ(Facades().cell(3, 2), samen ? "0.000" : F(kier));
        EXPECT_EQ(Facades().cell(4, 3), "24.000000");
        ASSERT_EQ(ui::Headless().messageCount(), samen ? 0 : 1);
        if (!samen) {
            EXPECT_EQ(ui::Headless().lastMessage()->text, std::string(IFCNietAangeslotenTekst) + " IFC41 - IFC42");
        }
    }
}

// Of several walls meeting one end, each join moves that end no farther than the limit from where it stood before
// the joins (not from where the previous join left it), and no join turns a facade around; such a join is skipped
// and named. The walls have no thickness, so the limit is 0.1 m and the facades stay where the conversion put them.
TEST_F(IfcCompletion, JoinsAtOneEndKeepTheLimitFromWhereItStoodAndTheFacadesSense) {
    using S = IFCVerbindingssoort;
    const struct {
        const char* wat;
        bool as;                    // standard-case walls joined by their connections, else faceted walls
        double eind, tweede, derde; // the first facade's end on plan x; the x of the two walls across it
        double lo, ro;              // the first facade's ends on plan x after the completion
    } gevallen[] = {
        // The second join would move the end 0.08 m from where the first left it, 0.16 m from where it stood.
        {"two joins past the limit together", false, 5.0, 5.08, 5.16, 0.0, 5.08},
        // The end joins the second wall; the first wall's connection names its start, which would pass its end.
        {"a start moved past the end", true, 0.08, 0.05, 0.07, 0.0, 0.05},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        if (g.as) {
            Wand("ifcwallstandardcase", 51, 1, 0, 0, g.eind, 0, 0);
            Wand("ifcwallstandardcase", 52, 2, g.tweede, 0.02, g.tweede, 5, 0);
            Wand("ifcwallstandardcase", 53, 3, g.derde, -0.02, g.derde, -5, 0);
            Verbind(51, 52, S::Eind, S::Begin);
            Verbind(51, 53, S::Begin, S::Begin);
        } else {
            Gefacetteerd(51, 1, 0, 0, g.eind, 0, 0);
            Gefacetteerd(52, 2, g.tweede, 0.05, g.tweede, 5, 0);
            Gefacetteerd(53, 3, g.derde, -0.05, g.derde, -5, 0);
        }
        const std::vector<std::string> overgeslagen = IfcImportAfronden(ifcuitkomst, Facades(), Openings());
        EXPECT_NEAR(Num(Facades().cell(2, 1)), g.lo, 1e-3);
        EXPECT_NEAR(Num(Facades().cell(4, 1)), g.ro, 1e-3);
        EXPECT_NEAR(Num(Facades().cell(3, 1)), 0.0, 1e-3);
        EXPECT_NEAR(Num(Facades().cell(5, 1)), 0.0, 1e-3);
        EXPECT_EQ(overgeslagen, std::vector<std::string>{"IFC51 - IFC53"});
    }
}

// The checks of the completion's moves that the IFC reader's fuzz target makes, on four walls of four thicknesses
// crossing at one point: the completion keeps them while its joins move ends, and a result that breaks one of them
// (made from the completed one) is named.
TEST_F(IfcCompletion, TheChecksOfItsMovesHoldForCrossingWallsAndNameAResultThatBreaksThem) {
    qvtest::TempDir map{"qv_ifccontrole"};
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("crossjoin.ifc")));
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    Afronden();
    const qvtest::IfcAfrondenControle::Uitslag uitslag = controle.Na(Facades());
    EXPECT_EQ(uitslag.fout, "");
    EXPECT_GE(uitslag.verschoven, 4) << "the joins moved an end of every wall";

    // The west wall's facade as completed: its ends and its unit direction.
    const int rij = qvtest::IfcWandRij(Facades(), 200);
    ASSERT_GT(rij, 0);
    const Cells af = Facades().rowCells(rij);
    const double ax = Num(af[2]), ay = Num(af[3]), bx = Num(af[4]), by = Num(af[5]);
    const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
    ASSERT_GT(l, 1.0);
    const struct {
        const char* wat;
        Cells einden; // LO_X, LO_Y, RO_X, RO_Y
        std::string fout;
    } gevallen[] = {
        {"an end not finite", {"INF", af[3], af[4], af[5]}, "een einde is niet eindig"},
        {"turned round", {af[4], af[5], af[2], af[3]}, "draait om"},
        {"5 mm left", {af[2], af[3], F(ax + 0.005 * ux), F(ay + 0.005 * uy)}, "draait om"},
        // 1 m beyond the thickest wall's 0.3 m plus 0.1 m, whichever way the join moved it.
        {"an end moved 1 m more", {F(ax - ux), F(ay - uy), af[4], af[5]}, "einde a "},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Cells cellen = af;
        std::copy(g.einden.begin(), g.einden.end(), cellen.begin() + 2);
        Facades().setRowCells(rij, cellen);
        const std::string wil = "gevel " + af[1] + ": " + g.fout;
        EXPECT_EQ(controle.Na(Facades()).fout.substr(0, wil.size()), wil);
    }
}

// The end of a facade row nearer to (x, y), in the grid's plan.
std::pair<double, double> IfcNaasteEinde(const ui::StringGrid& grid, int rij, double x, double y) {
    const double lx = Num(grid.cell(2, rij)), ly = Num(grid.cell(3, rij));
    const double rx = Num(grid.cell(4, rij)), ry = Num(grid.cell(5, rij));
    return std::hypot(lx - x, ly - y) <= std::hypot(rx - x, ry - y) ? std::pair{lx, ly} : std::pair{rx, ry};
}

// Two walls 0.32 thick meeting at 26.6 degrees, their path connection joining the end of one to the start of the
// other: their outer faces meet 0.678 m beyond each axis end (0.16 / tan(13.3 degrees)), farther than the thicker
// wall's thickness plus 0.1 m, and both facades reach that point; nothing is named.
TEST_F(IfcCompletion, APathConnectionJoinsWallsAtASharpAngleWhereTheirFacesMeet) {
    qvtest::TempDir map{"qv_ifcscherp"};
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("sharpcorner.ifc")));
    const int a = qvtest::IfcWandRij(Facades(), 41), b = qvtest::IfcWandRij(Facades(), 51);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    EXPECT_EQ(IfcImportAfronden(ifcuitkomst, Facades(), Openings()), std::vector<std::string>{});
    EXPECT_EQ(controle.Na(Facades()).fout, "");
    // Wall A runs from the corner (5, 0) to (0, 0), wall B to the corner at atan(0.5) to A's axis: their outer
    // faces meet on y = -0.16, 0.16 / tan(atan(0.5) / 2) beyond x = 5.
    const double voorbij = 0.16 / std::tan(std::atan(0.5) / 2);
    ASSERT_NEAR(voorbij, 0.678, 0.0005);
    for (const int rij : {a, b}) {
        const auto [x, y] = IfcNaasteEinde(Facades(), rij, 5, 0);
        EXPECT_NEAR(x, 5 + voorbij, 0.0015) << "row " << rij;
        EXPECT_NEAR(y, -0.16, 0.0015) << "row " << rij;
    }
    // Wall A's other end stays on its outer face, at x = 0.
    const auto [x0, y0] = IfcNaasteEinde(Facades(), a, 0, 0);
    EXPECT_NEAR(x0, 0.0, 0.0015);
    EXPECT_NEAR(y0, -0.16, 0.0015);
}

// facetcorner.ifc, a triangle of walls 0.32 thick as a real model writes it: #412 a plain wall read by its faceted
// body of two breps (brick and insulation) that has an axis, from (9.84, 0.16) to (0.678, 0.16); #4062 a standard-case
// wall from there at atan(0.5) to it; #1824 a wall of two parts closing the triangle along x = 9.84. The file's one
// path connection joins #412 at its end to #4062 at its start, where the outer faces meet 0.678 m beyond the axes.
// With the facades the user turned to face out, the completion puts each on its outer face, and the three meet at
// the corners of the outer triangle (0, 0), (10, 0) and (10, 5); nothing is named. The same when the file connects
// #4062 to #1824 too, and #1824 then meets #412 by the nearness of the ends no connection names.
TEST_F(IfcCompletion, AFacetedWallWithAnAxisJoinsAtASharpCornerByItsPathConnection) {
    const std::string bestand = qvtest::IfcFixtuurTekst("facetcorner.ifc");
    const std::string verbinding = "#4077=";
    const std::size_t plek = bestand.find(verbinding);
    ASSERT_NE(plek, std::string::npos);
    const struct {
        const char* wat;
        std::string tekst;
    } gevallen[] = {
        {"as written", bestand},
        {"#4062 connected to #1824 too",
         std::string(bestand).insert(plek,
                                     "#4078=IFCRELCONNECTSPATHELEMENTS('1Ab',#5,'Connection',$,$,#4062,#1824,(),(),"
                                     ".ATSTART.,.ATEND.);\n")},
    };
    const struct {
        int nr;
        double x0, y0, x1, y1; // the outer face's corners the facade reaches
    } wanden[] = {{412, 10, 0, 0, 0}, {4062, 0, 0, 10, 5}, {1824, 10, 5, 10, 0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        qvtest::TempDir map{"qv_ifcfacethoek"};
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map, g.tekst));
        EXPECT_EQ(IFCcontrolform->Label3.caption(), "3 wanden zijn gevels geworden");
        for (const auto& w : wanden) {
            const int rij = qvtest::IfcWandRij(Facades(), w.nr);
            ASSERT_GT(rij, 0) << w.nr;
            // Facing out, as the control window asks: the front lies right of the line from LO to RO.
            const double lx = Num(Facades().cell(2, rij)), ly = Num(Facades().cell(3, rij));
            const double rx = Num(Facades().cell(4, rij)), ry = Num(Facades().cell(5, rij));
            const double nx = ry - ly, ny = -(rx - lx);
            if (nx * (7 - (lx + rx) / 2) + ny * (2 - (ly + ry) / 2) > 0) {
                Cells c = Facades().rowCells(rij);
                std::swap(c[2], c[4]);
                std::swap(c[3], c[5]);
                Facades().setRowCells(rij, c);
            }
        }
        GridsToModel();
        const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
        EXPECT_EQ(IfcImportAfronden(ifcuitkomst, Facades(), Openings()), std::vector<std::string>{});
        EXPECT_EQ(controle.Na(Facades()).fout, "");
        for (const auto& w : wanden) {
            SCOPED_TRACE(w.nr);
            const int rij = qvtest::IfcWandRij(Facades(), w.nr);
            for (const auto& [x, y] : {std::pair{w.x0, w.y0}, std::pair{w.x1, w.y1}}) {
                const auto [ex, ey] = IfcNaasteEinde(Facades(), rij, x, y);
                EXPECT_NEAR(ex, x, 0.003);
                EXPECT_NEAR(ey, y, 0.003);
            }
        }
    }
}

// Where the limit of the joins still holds: a sharp join the path connection asks for reaches the faces' meeting
// point where one wall meets the other along its path too; the limit (the thicker wall's thickness plus 0.1 m)
// stays for walls nearly in line whose facades lie on different faces (their lines cross ever farther off), also
// where one of them stays whole because that crossing lies within it, for connected walls that do not touch, and
// for walls joined by the nearness of their ends, and such a join is named.
TEST_F(IfcCompletion, TheLimitOfTheJoinsHoldsOnlyWhereNoFacesMeet) {
    using S = IFCVerbindingssoort;
    const double hoek = std::atan(0.5), s = 0.16, c = std::cos(hoek), z = std::sin(hoek);
    const double scherp = s / std::tan(hoek / 2); // 0.678
    const double in3 = 5 * std::tan(3 * std::numbers::pi / 180);
    const double c7 = 5 * std::cos(7.5 * std::numbers::pi / 180), z7 = 5 * std::sin(7.5 * std::numbers::pi / 180);
    const struct {
        const char* wat;
        bool as;
        double p[4], q[4]; // the rows' ends (P to Q) on their axes
        S soortP, soortQ;
        bool samen;
        double x, y; // the second wall's end at the first after the completion
    } gevallen[] = {
        // The first wall drawn so that its facade lies on the side the second meets: the second's face on the sharp
        // side leaves it 0.678 m along the second wall.
        {"met along its path",
         true,
         {10, 0, 0, 0},
         {5, 0, 5 + 5 * c, 5 * z},
         S::Pad,
         S::Begin,
         true,
         5 + s * z + scherp * c,
         s},
        {"nearly in line, on different faces", true, {0, 0, 5, 0}, {10, in3, 5, 0}, S::Eind, S::Eind, false, 5, 0},
        // The first wall's facade on its north face, the second's on its south face: their lines cross 2.4 m along
        // the second wall, beyond the first's end, and the second so stays whole where the file does not say which
        // ends meet.
        {"nearly in line, on different faces, one staying whole",
         true,
         {5, 0, 0, 0},
         {5, 0, 5 + c7, z7},
         S::Onbekend,
         S::Onbekend,
         false,
         5,
         0},
        {"not touching", true, {0, 0, 5, 0}, {7 - 5 * c, 5 * z, 7, 0}, S::Eind, S::Eind, false, 7, 0},
        {"joined by nearness", false, {0, 0, 5, 0}, {5, 0, 5 - 5 * c, 5 * z}, S::Onbekend, S::Onbekend, false, 5, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        const char* soort = g.as ? "ifcwallstandardcase" : "ifcwall";
        if (g.as) {
            Wand(soort, 61, 1, g.p[0], g.p[1], g.p[2], g.p[3], 320);
            Wand(soort, 62, 2, g.q[0], g.q[1], g.q[2], g.q[3], 320);
            Verbind(61, 62, g.soortP, g.soortQ);
        } else {
            Gefacetteerd(61, 1, g.p[0], g.p[1], g.p[2], g.p[3], 320);
            Gefacetteerd(62, 2, g.q[0], g.q[1], g.q[2], g.q[3], 320);
        }
        GridsToModel();
        const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
        const std::vector<std::string> overgeslagen = IfcImportAfronden(ifcuitkomst, Facades(), Openings());
        EXPECT_EQ(controle.Na(Facades()).fout, "");
        EXPECT_EQ(overgeslagen, g.samen ? std::vector<std::string>{} : std::vector<std::string>{"IFC61 - IFC62"});
        if (g.samen) {
            const auto [x, y] = IfcNaasteEinde(Facades(), 2, g.x, g.y);
            EXPECT_NEAR(x, g.x, 0.0015);
            EXPECT_NEAR(y, g.y, 0.0015);
        }
    }
}

// roundcorner.ifc, a rounded corner as a real model writes it: #619 along y = 6.125 from x = 0 to 5, #527 along
// x = 6.125 from y = 0 to 5, and #875 between them, a quarter circle of axis radius 1.125 about (5, 5) from (6.125, 5)
// to (5, 6.125), read as six chords IFC875a to IFC875f; 0.25 thick, all three connected by path connections that do
// not name their ends. Nothing turned, #619's facade goes to its outer face (y = 6.25), #527's and the chords' to the
// side of the centre (x = 6.0, radius 1.0); turned all, to the other faces. Either way the last chord's line crosses
// #619's facade line 1.9 m off, beyond the chord's end and within #619: the faces are offset, not meeting, so that
// join is skipped and named once the model is drawn. Every facade spans its wall on its face, and none runs over
// another.
TEST_F(IfcCompletion, ACurvedWallsLastChordIsNotJoinedAlongTheFaceOfTheWallItContinues) {
    constexpr double kGraden = std::numbers::pi / 180;
    const struct {
        const char* wat;
        bool gedraaid;
        double y619, x527, straal; // the faces the facades lie on
    } gevallen[] = {{"as written", false, 6.25, 6.0, 1.0}, {"all turned", true, 6.0, 6.25, 1.25}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        qvtest::TempDir map{"qv_ifcrond"};
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("roundcorner.ifc")));
        // The walls' ends on the faces the facades lie on: the straight walls', then the chords' at 15 degrees.
        std::vector<std::pair<std::string, std::array<double, 4>>> wanden = {{"IFC619", {0, g.y619, 5, g.y619}},
                                                                             {"IFC527", {g.x527, 0, g.x527, 5}}};
        for (int k = 0; k < 6; ++k) {
            const double h0 = 15 * k * kGraden, h1 = 15 * (k + 1) * kGraden;
            wanden.push_back({std::string("IFC875") + static_cast<char>('a' + k),
                              {5 + g.straal * std::cos(h0), 5 + g.straal * std::sin(h0), 5 + g.straal * std::cos(h1),
                               5 + g.straal * std::sin(h1)}});
        }
        std::vector<int> rijen;
        for (const auto& [naam, einden] : wanden) {
            const int k = ZoekGevel(naam);
            ASSERT_GT(k, 0) << naam;
            rijen.push_back(gevels[static_cast<std::size_t>(k)].gridindex);
        }
        const Cells laatste = Facades().rowCells(rijen.back());
        EXPECT_EQ(Cells(laatste.begin() + 1, laatste.begin() + 10),
                  (Cells{"IFC875f", "5.000", "6.125", "5.291", "6.087", "3.000", "90.000", "0.000", "0.250"}))
            << "the last chord as the conversion writes it";
        if (g.gedraaid) {
            for (int rij : rijen) {
                Cells c = Facades().rowCells(rij);
                std::swap(c[2], c[4]);
                std::swap(c[3], c[5]);
                Facades().setRowCells(rij, c);
            }
            GridsToModel();
        }
        const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        EXPECT_EQ(controle.Na(Facades()).fout, "");
        EXPECT_EQ(ui::Headless().messageCount(), 1);
        const auto* melding = ui::Headless().lastMessage();
        EXPECT_EQ(melding != nullptr ? melding->text : std::string(),
                  std::string(IFCNietAangeslotenTekst) + " IFC619 - IFC875f");

        // Each facade from one end of its wall to the other on its face, within the rounding of the rows.
        std::vector<std::array<double, 4>> na;
        for (std::size_t w = 0; w < wanden.size(); ++w) {
            const auto& [naam, e] = wanden[w];
            SCOPED_TRACE(naam);
            const int rij = rijen[w];
            na.push_back({Num(Facades().cell(2, rij)), Num(Facades().cell(3, rij)), Num(Facades().cell(4, rij)),
                          Num(Facades().cell(5, rij))});
            for (int eind = 0; eind < 2; ++eind) {
                const auto [x, y] = IfcNaasteEinde(Facades(), rij, e[2 * eind], e[2 * eind + 1]);
                EXPECT_NEAR(x, e[2 * eind], 0.002);
                EXPECT_NEAR(y, e[2 * eind + 1], 0.002);
            }
        }
        // No facade runs over another: two meet, if at all, at an end of both.
        const auto opLijnstuk = [](double px, double py, const std::array<double, 4>& l) {
            const double dx = l[2] - l[0], dy = l[3] - l[1],
                         t = ((px - l[0]) * dx + (py - l[1]) * dy) / (dx * dx + dy * dy);
            const double tc = std::clamp(t, 0.0, 1.0);
            return std::hypot(px - l[0] - tc * dx, py - l[1] - tc * dy) < 0.002 &&
                   std::hypot(px - l[0], py - l[1]) > 0.002 && std::hypot(px - l[2], py - l[3]) > 0.002;
        };
        const auto kruisen = [](const std::array<double, 4>& p, const std::array<double, 4>& q) {
            const auto zijde = [](const std::array<double, 4>& l, double x, double y) {
                return (l[2] - l[0]) * (y - l[1]) - (l[3] - l[1]) * (x - l[0]);
            };
            return zijde(p, q[0], q[1]) * zijde(p, q[2], q[3]) < -1e-9 &&
                   zijde(q, p[0], p[1]) * zijde(q, p[2], p[3]) < -1e-9;
        };
        for (std::size_t i = 0; i < na.size(); ++i)
            for (std::size_t j = 0; j < na.size(); ++j) {
                if (i == j) continue;
                EXPECT_FALSE(kruisen(na[i], na[j])) << wanden[i].first << " crosses " << wanden[j].first;
                EXPECT_FALSE(opLijnstuk(na[i][0], na[i][1], na[j]) || opLijnstuk(na[i][2], na[i][3], na[j]))
                    << wanden[i].first << " ends on " << wanden[j].first;
            }
    }
}

// The checks of the completion that the fuzz target makes name a curved wall's last chord moved on along the face of
// the wall it continues (the faces offset, so the limit holds however sharp the angle), and a chord whose end no
// longer meets the next chord's.
TEST_F(IfcCompletion, TheChecksOfItsJoinsNameAChordRunOnAlongAnotherFaceAndABrokenChain) {
    qvtest::TempDir map{"qv_ifcrondcontrole"};
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("roundcorner.ifc")));
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    Afronden();
    ASSERT_EQ(controle.Na(Facades()).fout, "");
    const int rij = Gevel("IFC875f").gridindex;
    const Cells af = Facades().rowCells(rij);
    // Its end a at the wall's end (5.0, 6.0), its end b where it meets IFC875e.
    ASSERT_EQ(af[2], "5.000");
    ASSERT_EQ(af[3], "6.000");
    const double ax = Num(af[2]), ay = Num(af[3]), bx = Num(af[4]), by = Num(af[5]);
    const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
    const double terug = (6.25 - ay) / uy; // along its line to IFC619's facade line y = 6.25: 1.9 m back
    ASSERT_NEAR(terug, -1.92, 0.01);
    const struct {
        const char* wat;
        Cells einden; // LO_X, LO_Y, RO_X, RO_Y
        std::string fout;
    } gevallen[] = {
        {"its end at IFC619's facade line",
         {F(ax + terug * ux), F(ay + terug * uy), af[4], af[5]},
         "gevel IFC875f: einde a "},
        {"its end at IFC875e moved 0.2 m on",
         {af[2], af[3], F(bx + 0.2 * ux), F(by + 0.2 * uy)},
         "gevel IFC875e: raakt IFC875f "},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Cells cellen = af;
        std::copy(g.einden.begin(), g.einden.end(), cellen.begin() + 2);
        Facades().setRowCells(rij, cellen);
        EXPECT_EQ(controle.Na(Facades()).fout.substr(0, g.fout.size()), g.fout);
    }
}

// multijoin.ifc, six walls of a real model whose path connections join several walls at one point: #2310 (y = -5.726,
// 0.3 thick) meets #872 at its west end, #787, #2165 and the end of #953 at its east end, and #1300 along its path.
// Every join holds: #872, #953, #1300 and #2165 end on #2310's facade line (y = -5.876), #787 on #2165's
// (x = -1.624), #2310 keeps its ends; nothing is named.
TEST_F(IfcCompletion, WallsJoinedSeveralAtOnePointMeetWhereTheirFacadesCross) {
    qvtest::TempDir map{"qv_ifcmeervoud"};
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("multijoin.ifc")));
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    EXPECT_EQ(IfcImportAfronden(ifcuitkomst, Facades(), Openings()), std::vector<std::string>{});
    EXPECT_EQ(controle.Na(Facades()).fout, "");
    const struct {
        int nr;
        double x, y; // an end of its facade after the joins
    } einden[] = {{2310, -11.849, -5.876}, {872, -11.849, -5.876}, {2310, -1.924, -5.876}, {953, -1.699, -5.876},
                  {2165, -1.624, -5.876},  {787, -1.624, -5.800},  {1300, -6.624, -5.876}};
    for (const auto& e : einden) {
        SCOPED_TRACE(e.nr);
        const int rij = qvtest::IfcWandRij(Facades(), e.nr);
        ASSERT_GT(rij, 0);
        const auto [x, y] = IfcNaasteEinde(Facades(), rij, e.x, e.y);
        EXPECT_NEAR(x, e.x, 0.0015);
        EXPECT_NEAR(y, e.y, 0.0015);
    }
}

// A wall placed beyond the grids' range (1e12 mm, offset.ifc's wall at (1E12, 1E12, 0)): the model could not read its
// row, so the conversion skips it and says why; no facade comes at the origin.
TEST_F(IfcCompletion, AWallBeyondTheGridsRangeIsSkippedWithItsReason) {
    qvtest::TempDir map{"qv_ifcver"};
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, qvtest::IfcFixtuurTekst("farwall.ifc")));
    EXPECT_EQ(ifcuitkomst.gevelrijen, 0);
    EXPECT_EQ(ifcuitkomst.overgeslagen, std::vector<int>{28});
    EXPECT_EQ(IFCcontrolform->Label3.caption(), "0 wanden zijn gevels geworden; overgeslagen wanden: #28 wall (ligt "
                                                "buiten het bereik van het model, verder dan 1e9 m)");
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
    for (int r = 1; r < Facades().rowCount(); ++r)
        EXPECT_EQ(Facades().cell(1, r), "") << "row " << r;
}

// A row the model cannot read stays as the conversion wrote it: the move to the outer face takes no ends of the
// model's for it. The checks of the fuzz target measure an end's distance to its facade's segment, not its line:
// for a wall on the x axis, a completion that put the row at the origin (on the line, far off the segment) is named.
TEST_F(IfcCompletion, ARowTheModelCannotReadStaysAsWrittenAndTheChecksMeasureToTheSegment) {
    Wand("ifcwallstandardcase", 71, 1, 2e9, 0, 2e9 + 5, 0, 300);
    Wand("ifcwallstandardcase", 72, 2, 0, 0, 5, 0, 300);
    GridsToModel();
    const Cells voor = Facades().rowCells(1);
    const qvtest::IfcAfrondenControle controle(ifcuitkomst, Facades());
    Afronden();
    EXPECT_EQ(Facades().rowCells(1), voor);
    EXPECT_EQ(controle.Na(Facades()).fout, "");
    EXPECT_EQ(Facades().cell(3, 2), "-0.150") << "the wall within range moves to its face";
    Cells oorsprong = voor;
    for (int k = 2; k <= 5; ++k)
        oorsprong[static_cast<std::size_t>(k)] = "0.000";
    Facades().setRowCells(1, oorsprong);
    const std::string fout = controle.Na(Facades()).fout;
    EXPECT_EQ(fout.substr(0, 27), "gevel IFC71: einde a staat ") << fout;
}

TEST_F(IfcCompletion, AWindowOnAFacadePlaneBecomesOneOpeningOfTheImportsCompartment) {
    // An earlier compartment comes first, so that linking to compartment 1 would show.
    Room(1, {"A", "1", "1", "3", "nee", "0", "brandruimte", "60", "0", "", ""});
    Gebouw(1, 2);
    GridsToModel();
    const TVectorj n = Gevel("IFC11").normaal;
    // On the wall's centre line, 3 m from its start, 0.9 m up; a second one 1 m in front of the wall.
    Raam(101, {3.0, 0.9, 0.0}, VecScale(n, -1));
    Raam(102, {6.0, 0.9, 0.0 + n.Z * 1.0}, VecScale(n, -1));
    Afronden();
    ASSERT_EQ(Openingrijen(), 1);
    EXPECT_EQ(Openings().cell(7, 1), "IFC11");
    EXPECT_EQ(Openings().cell(8, 1), "IFC1");
    EXPECT_EQ(Openings().cell(1, 1), "to_0");
    const double s = Distance(Gevel("IFC11").a, TVectorj{3.0 + n.X * 0.1, 0.0, n.Z * 0.1});
    EXPECT_NEAR(Num(Openings().cell(2, 1)), s - 1.2, 1e-3);
    EXPECT_NEAR(Num(Openings().cell(3, 1)), 0.9, 1e-3);
    EXPECT_EQ(Openings().cell(4, 1), "1.200");
    EXPECT_EQ(Openings().cell(5, 1), "1.500");
    EXPECT_GE(nropeningen, 1) << "the model was rebuilt after the windows";
}

TEST_F(IfcCompletion, AWindowWhoseXAxisRunsAlongTheFacadeExtendsForwardFromItsPlacement) {
    Gebouw();
    GridsToModel();
    const TVectorj n = Gevel("IFC11").normaal;
    const TVectorj langs = VecNormalize(VecSub(Gevel("IFC11").b, Gevel("IFC11").a));
    Raam(101, {3.0, 0.9, 0.0}, VecScale(n, -1));
    IFCLocalPlacements[1].dirX = {langs.X, -langs.Z, langs.Y, 0};
    Afronden();
    ASSERT_EQ(Openingrijen(), 1);
    const double s = Distance(Gevel("IFC11").a, TVectorj{3.0 + n.X * 0.1, 0.0, n.Z * 0.1});
    EXPECT_NEAR(Num(Openings().cell(2, 1)), s, 1e-3);
}

TEST_F(IfcCompletion, AWindowOnOneOfTwoCollinearWallsLandsOnThatWallOnly) {
    Wand("ifcwallstandardcase", 11, 1, 0, 0, 5, 0, 200);
    Wand("ifcwallstandardcase", 15, 2, 5, 0, 10, 0, 200);
    Wand("ifcwallstandardcase", 12, 3, 10, 0, 10, 10, 200);
    Wand("ifcwallstandardcase", 13, 4, 10, 10, 0, 10, 200);
    Wand("ifcwallstandardcase", 14, 5, 0, 10, 0, 0, 200);
    Ruimte(1, "IFC11 IFC15 IFC12 IFC13 IFC14");
    GridsToModel();
    const TVectorj n = Gevel("IFC11").normaal;
    Raam(101, {4.0, 0.9, 0.0}, VecScale(n, -1));
    Afronden();
    ASSERT_EQ(Openingrijen(), 1);
    EXPECT_EQ(Openings().cell(7, 1), "IFC11");
}

TEST_F(IfcCompletion, AWindowFillingAnOpeningIsPlacedByTheOpeningsCornersOnItsWall) {
    Gebouw();
    GridsToModel();
    const TVectorj n = Gevel("IFC11").normaal;
    // The opening's box: 2..3.2 m along the wall, 0.8..2.3 m up, through the wall's thickness; the window is
    // 1.0 x 1.2 m and sits in its middle.
    TIFCObject& r = Raam(101, {50.0, 0.0, 50.0}, {1, 0, 0}, 1000, 1200);
    r.IFCWandNr = 11;
    r.nrOpeningHoeken = 8;
    for (int i = 0; i < 8; ++i) {
        const TVectorj m{i % 2 ? 3.2 : 2.0, i / 2 % 2 ? 2.3 : 0.8, n.Z * (i / 4 ? 0.1 : -0.1)};
        r.OpeningHoeken[i] = {m.X * 1000, -m.Z * 1000, m.Y * 1000, 0};
    }
    Afronden();
    ASSERT_EQ(Openingrijen(), 1);
    EXPECT_EQ(Openings().cell(7, 1), "IFC11");
    const double s = Distance(Gevel("IFC11").a, TVectorj{2.6 + n.X * 0.1, 0.0, n.Z * 0.1});
    EXPECT_NEAR(Num(Openings().cell(2, 1)), s - 0.5, 1e-3);
    EXPECT_NEAR(Num(Openings().cell(3, 1)), 0.95, 1e-3);
    EXPECT_EQ(Openings().cell(4, 1), "1.000");
    EXPECT_EQ(Openings().cell(5, 1), "1.200");
}

TEST_F(IfcCompletion, AnEarlierImportsFacadesStayUntouched) {
    // IFC12 of an earlier import lies 0.3 m from this import's faceted wall IFC1 and in the plane of its window.
    Facade(3, {"IFC12", "5.3", "0", "9", "0", "3", "90", "0", "0.2"});
    Gefacetteerd(1, 1, 0, 0, 5, 0, 0);
    Gefacetteerd(2, 2, 0, 5, 0, 0.05, 0);
    GridsToModel();
    const Cells voor = Facades().rowCells(3);
    const TVectorj n = Gevel("IFC12").normaal;
    Raam(101, {7.0, 0.9, 0.0}, VecScale(n, -1));
    Afronden();
    EXPECT_EQ(Facades().rowCells(3), voor);
    EXPECT_EQ(Openingrijen(), 0);
    EXPECT_EQ(Facades().cell(5, 2), "0.000") << "this import's own walls were joined";

    // Aborting removes this import's rows only.
    ifcbezig = false;
    IfcImportAfbreken(ifcuitkomst, Facades());
    EXPECT_EQ(Facades().cell(1, 1), "");
    EXPECT_EQ(Facades().cell(1, 2), "");
    EXPECT_EQ(Facades().rowCells(3), voor);
}

TEST_F(IfcCompletion, ClosingTheControlWindowAsksWhetherToAbort) {
    Gebouw(2);
    Facade(1, {"K1", "0", "20", "10", "20", "3", "90", "0", ""});
    GridsToModel();
    IFCcontrolform->show();
    const int stap = undopositie;

    ui::Headless().scriptResult(ui::mrNo);
    EXPECT_FALSE(IFCcontrolform->close());
    EXPECT_TRUE(IFCcontrolform->visible());
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Wilt u het importeren van het IFC bestand afbreken?  ");
    EXPECT_EQ(ui::Headless().lastMessage()->buttons, ui::mbYesNo);
    EXPECT_EQ(Facades().cell(1, 2), "IFC11");

    ui::Headless().scriptResult(ui::mrYes);
    EXPECT_TRUE(IFCcontrolform->close());
    EXPECT_FALSE(IFCcontrolform->visible());
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(Facades().cell(1, r), "") << r;
    EXPECT_EQ(Facades().cell(1, 1), "K1");
    EXPECT_EQ(Rooms().cell(1, 1), "IFC1") << "the compartment row stays";
    EXPECT_EQ(nrIFCObjects, 0);
    EXPECT_EQ(nrgevels, 1);
    EXPECT_EQ(undopositie, stap + 1) << "one undo step";
}

TEST_F(IfcCompletion, AfterCompletionTheWindowClosesWithoutAQuestion) {
    Gebouw();
    GridsToModel();
    IFCcontrolform->show();
    const int stap = undopositie;
    resultatenverouderd = false;
    Form1->Label2.hide();
    IFCcontrolform->btnAfronden.click();
    EXPECT_TRUE(ifcbezig);
    EXPECT_FALSE(IFCcontrolform->visible());
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(undopositie, stap + 1) << "the completion is one undo step";
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
}

} // namespace
