// IFC files as every writer writes them, each cut out of a real model or made after one: the facades the conversion
// gives (length, height, base, thickness) and, after the completion, every facade straight on a face of its own wall
// with its ends moved along its own line by no more than the thicker wall's thickness + 0.1 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc_grids_fixture.h"
#include "io/ifcafronden.h"
#include "io/ifcbestand.h"
#include "model/modelservices.h"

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

struct SchrijverGeval {
    const char* fixtuur;
    std::vector<SchrijverWand> wanden;
    std::vector<SchrijverVlak> vlakken;
};

// A facade row's plan line (metres): its left end (LO) and right end (RO).
struct SchrijverLijn {
    double lx, ly, rx, ry;
    double lengte() const { return std::hypot(rx - lx, ry - ly); }
};

class IfcWriters : public qvtest::IfcGridsTest {
protected:
    qvtest::TempDir map_{"qv_ifcschrijvers"};

    // The facade rows of a wall, in grid order.
    std::vector<int> Rijen(int wandNr) {
        std::vector<int> uit;
        const int i = ZoekIFCObject(wandNr);
        if (i < 1) return uit;
        const std::string& naam = IFCObjects[static_cast<std::size_t>(i)].VeltroGevelNaam;
        for (int r = 1; r < Facades().rowCount() && !naam.empty(); ++r)
            if (Facades().cell(1, r) == naam) uit.push_back(r);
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
