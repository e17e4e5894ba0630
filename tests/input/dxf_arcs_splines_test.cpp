// DXF polylines with arcs (bulged segments) followed by facades close to the arc, spline-fit polylines taken at their
// fit points only, summaries that count only what can become a facade, and the window's note on a drawing that names
// no unit.
#include "input/dxf_import_fixture.h"

#include "forms/inputfrm.h"
#include "io/dxf/dxfbogen.h"
#include "io/dxf/dxfgroepen.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace qv;
using qvtest::DxfTekst;
using DxfRijen = std::vector<std::vector<std::string>>;

std::string BoogFixture(const std::string& naam) {
    return std::string(QV_FIXTURES) + "/io/" + naam;
}

struct Segment {
    double x1, y1, x2, y2;
    double lengte() const { return std::hypot(x2 - x1, y2 - y1); }
};

// A circle in metres.
struct Cirkel {
    double cx, cy, r;
    double afstand(double x, double y) const { return std::abs(std::hypot(x - cx, y - cy) - r); }
    // The angle in degrees a chord spans.
    double hoek(const Segment& s) const {
        const double a = std::atan2(s.y1 - cy, s.x1 - cx), b = std::atan2(s.y2 - cy, s.x2 - cx);
        return std::abs(std::remainder(b - a, 2.0 * std::numbers::pi)) * 180.0 / std::numbers::pi;
    }
};

class DxfArcsAndSplines : public qvtest::DxfImportTest {
protected:
    void SetUp() override {
        DxfImportTest::SetUp();
        Empty(Facades(), 2);
    }
    static void Blader(const std::string& pad) {
        ui::Headless().scriptFiles({pad});
        dxfin_form->bladeren.click();
    }
    // The facade rows from `van` on as segments in metres.
    std::vector<Segment> Segmenten(int van = 1) {
        std::vector<Segment> uit;
        for (int r = van; r <= LastFilledGridRow(1, Facades()); ++r)
            uit.push_back({ParseFloatAnyDecimal(Facades().cell(2, r)), ParseFloatAnyDecimal(Facades().cell(3, r)),
                           ParseFloatAnyDecimal(Facades().cell(4, r)), ParseFloatAnyDecimal(Facades().cell(5, r))});
        return uit;
    }
    // Every chord starts where the one before it ends, has both ends on the circle (to the grid's millimetre), lies
    // within 0.05 m of it (its middle is the furthest point) and spans at most 15 degrees; the chords together are
    // `zwaai` degrees of the circle and their length is within 0.3 % of the arc's.
    static void VolgtBoog(const std::vector<Segment>& koorden, const Cirkel& c, double zwaai) {
        ASSERT_FALSE(koorden.empty());
        double lengte = 0.0, hoek = 0.0;
        for (std::size_t i = 0; i < koorden.size(); ++i) {
            SCOPED_TRACE(i);
            const Segment& s = koorden[i];
            if (i > 0) {
                EXPECT_EQ(s.x1, koorden[i - 1].x2);
                EXPECT_EQ(s.y1, koorden[i - 1].y2);
            }
            EXPECT_LE(c.afstand(s.x1, s.y1), 0.00071);
            EXPECT_LE(c.afstand(s.x2, s.y2), 0.00071);
            EXPECT_LE(c.afstand((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2), 0.05);
            EXPECT_LE(c.hoek(s), 15.0 + 0.02);
            lengte += s.lengte();
            hoek += c.hoek(s);
        }
        EXPECT_NEAR(hoek, zwaai, 0.05);
        const double boog = c.r * zwaai * std::numbers::pi / 180.0;
        EXPECT_LE(std::abs(lengte - boog) / boog, 0.003) << lengte << " against " << boog;
    }
};

// A semicircular wall (chord 12.15 m) between two straight ones, read in millimetres and, ten times as large, in
// centimetres: the straight walls keep their rows exactly; the arc, which came in as one 12.15 m facade, is followed
// below the chord by facades within 0.05 m of it, more of them at the larger radius; the summary counts them.
TEST_F(DxfArcsAndSplines, SemicircleIsFollowedWithinTheLimits) {
    const struct {
        const char* eenheid;
        double f;
    } cases[] = {{"mm", 0.001}, {"cm", 0.01}};
    std::size_t vorige = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eenheid);
        Empty(Facades(), 2);
        Blader(BoogFixture("arc_semicircle.dxf"));
        EXPECT_EQ(dxfin_form->eenheidcombo.text(), "mm");
        dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf(c.eenheid));
        dxfin_form->naam.setText("H");
        dxfin_form->Ok.click();
        const std::vector<Segment> rijen = Segmenten();
        ASSERT_GE(rijen.size(), 2u + 12u);
        const std::size_t n = rijen.size() - 2;
        auto tekst = [&](double v) { return os::FormatFloat("0.000", v * c.f, '.'); };
        EXPECT_EQ(Rijen(Facades(), 1, 1, 5), (DxfRijen{{"H_1", tekst(-3000), "0.000", "0.000", "0.000"}}));
        const int laatste = static_cast<int>(n) + 2;
        EXPECT_EQ(Rijen(Facades(), laatste, laatste, 5),
                  (DxfRijen{{"H_" + std::to_string(laatste), tekst(12150), "0.000", tekst(12150), tekst(2000)}}));
        const std::vector<Segment> boog(rijen.begin() + 1, rijen.end() - 1);
        VolgtBoog(boog, Cirkel{6075 * c.f, 0.0, 6075 * c.f}, 180.0);
        for (const Segment& s : boog)
            EXPECT_LE(s.y2, 0.0) << "a positive bulge from left to right bends to the right";
        EXPECT_GT(n, vorige);
        vorige = n;
        EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r" + std::to_string(n + 2) +
                                     " gevels aangemaakt \r\r1 boog gevolgd met " + std::to_string(n) +
                                     " gevels \r\rH_1 .. H_" + std::to_string(n + 2) +
                                     " ingevoerd \r\rTekeneenheid: " + c.eenheid + " ");
    }
}

// A round tower drawn as a closed R12 POLYLINE of two vertices whose bulges of 1 make a full circle: the facades
// run once around it and close.
TEST_F(DxfArcsAndSplines, ClosedPolylineOfBulgesIsAFullCircle) {
    Importeer(BoogFixture("arc_circle_r12.dxf"), false, "m", "T");
    const std::vector<Segment> rijen = Segmenten();
    ASSERT_GE(rijen.size(), 24u);
    VolgtBoog(rijen, Cirkel{5.0, 5.0, 2.0}, 360.0);
    EXPECT_EQ(rijen.back().x2, rijen.front().x1);
    EXPECT_EQ(rijen.back().y2, rijen.front().y1);
    EXPECT_EQ(rijen.front().x1, 3.0);
    EXPECT_NE(LastMessage().find("\r\r1 gevelblokken gevonden \r\r" + std::to_string(rijen.size()) +
                                 " gevels aangemaakt \r\r2 bogen gevolgd met " + std::to_string(rijen.size()) +
                                 " gevels \r\r"),
              std::string::npos)
        << LastMessage();
}

// An arched window with a segmental arch of 100 degrees: its rectangle reaches the top of the arch (1.5 m + 0.2798 m),
// which falls between the ends of the arch's chords, and so does the same window drawn in an upright plane.
TEST_F(DxfArcsAndSplines, OpeningRectangleCoversItsArcs) {
    Empty(Openings(), 2);
    Importeer(BoogFixture("arched_window.dxf"), true, "m", "A", "ONBEKEND");
    EXPECT_EQ(Rijen(Openings(), 1, LastFilledGridRow(1, Openings()), 5),
              (DxfRijen{{"A_1", "0.000", "0.000", "1.200", "1.780"}}));

    // In the plane of the extrusion (0, -1, 0), whose own y is the world's height.
    Empty(Openings(), 2);
    DxfTekst d;
    d.versie = "AC1015";
    d.kop();
    d.entiteit("LWPOLYLINE", "AcDbPolyline").g(90, "4").g(70, "1");
    d.g(10, "0").g(20, "0").g(10, "1.2").g(20, "0").g(10, "1.2").g(20, "1.5").g(42, "0.46630765815");
    d.g(10, "0").g(20, "1.5").g(210, "0").g(220, "-1").g(230, "0").eind();
    Importeer(Schrijf(d.str()), true, "m", "K", "ONBEKEND");
    EXPECT_EQ(Rijen(Openings(), 1, LastFilledGridRow(1, Openings()), 5),
              (DxfRijen{{"K_1", "0.000", "0.000", "1.200", "1.780"}}));
}

// A spline-fit POLYLINE (flag 4) lists its fit vertices (flag 8) and its frame's control points (flag 16): only the
// fit vertices become facade ends, for the import and for the tracing window's reading alike.
TEST_F(DxfArcsAndSplines, SplineFitPolylineKeepsOnlyItsFitPoints) {
    Importeer(BoogFixture("spline_fit_r12.dxf"), false, "m", "S");
    EXPECT_EQ(Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5),
              (DxfRijen{{"S_1", "0.000", "0.000", "2.000", "1.000"},
                        {"S_2", "2.000", "1.000", "4.000", "1.500"},
                        {"S_3", "4.000", "1.500", "6.000", "1.000"},
                        {"S_4", "6.000", "1.000", "8.000", "0.000"}}));
    std::vector<double> xs;
    ReadDxfTekening(BoogFixture("spline_fit_r12.dxf"), [&](bool, int aantal) {
        for (int i = 1; i <= aantal; ++i)
            xs.push_back(dxfpunten[static_cast<std::size_t>(i)].x);
        return true;
    });
    EXPECT_EQ(xs, (std::vector<double>{0, 2, 4, 6, 8}));
}

// Vertex groups in any order: a frame point whose flag 16 comes before its point, a bulge before the point of its
// vertex (R12) or after widths (LWPOLYLINE); all are read.
TEST_F(DxfArcsAndSplines, BulgesAndFlagsAreReadWhereverTheVertexHoldsThem) {
    DxfTekst r12;
    r12.kop();
    r12.g(0, "POLYLINE").g(8, "0").g(66, "1").g(70, "0");
    r12.g(0, "VERTEX").g(8, "0").g(42, "0.5").g(10, "0").g(20, "0").g(30, "0");
    r12.g(0, "VERTEX").g(8, "0").g(70, "16").g(10, "9").g(20, "9").g(30, "0");
    r12.g(0, "VERTEX").g(8, "0").g(10, "4").g(20, "0").g(30, "0").g(70, "0").g(42, "-1");
    r12.g(0, "VERTEX").g(8, "0").g(10, "4").g(20, "4").g(30, "0").g(0, "SEQEND");
    DxfTekst lw;
    lw.versie = "AC1015";
    lw.kop().entiteit("LWPOLYLINE", "AcDbPolyline").g(90, "2").g(70, "0");
    lw.g(10, "0").g(20, "0").g(40, "0.1").g(41, "0.1").g(42, "0.25").g(10, "4").g(20, "0");
    const struct {
        DxfTekst* d;
        std::vector<double> xs, bulges;
    } cases[] = {{&r12, {0, 4, 4}, {0.5, -1, 0}}, {&lw, {0, 4}, {0.25, 0}}};
    for (const auto& c : cases) {
        c.d->eind();
        std::vector<double> xs, bulges;
        ReadDxfPolylijnen(Schrijf(c.d->str()), [&](const DxfPolylijn& p) {
            for (const punt& q : p.punten)
                xs.push_back(q.x);
            bulges = p.bulges;
            return true;
        });
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(bulges, c.bulges);
    }
}

// A file with a polyface mesh, a polygon mesh, a title block in paper space and one wall: one polyline can become
// facades, and the summary names the paper-space polyline and the two meshes as passed over; the opening import
// counts alike.
TEST_F(DxfArcsAndSplines, CountsNameWhatCameInAndWhatWasPassedOver) {
    Importeer(BoogFixture("meshes_paperspace.dxf"), false, "m", "M");
    EXPECT_EQ(Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5),
              (DxfRijen{{"M_1", "0.000", "0.000", "6.000", "0.000"}, {"M_2", "6.000", "0.000", "6.000", "4.000"}}));
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r2 gevels aangemaakt \r\r"
                             "M_1 .. M_2 ingevoerd \r\rTekeneenheid: m \r\r1 objecten in de papierruimte (kader, "
                             "stempel) overgeslagen \r\r2 vlakkenmodellen overgeslagen ");
    Empty(Openings(), 2);
    Importeer(BoogFixture("meshes_paperspace.dxf"), true, "m", "O", "ONBEKEND");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelopeningen gevonden \r\r1 passen (vert) in "
                             "brandruimte  ONBEKEND\r\rO_1 .. O_1 ingevoerd \r\rTekeneenheid: m \r\r1 objecten in de "
                             "papierruimte (kader, stempel) overgeslagen \r\r2 vlakkenmodellen overgeslagen ");
}

// A drawing without $INSUNITS, or with $INSUNITS 0: the window says so beside the unit box and the unit stays the
// user's; a drawing that names its unit chooses it and takes the note away.
TEST_F(DxfArcsAndSplines, DrawingWithoutUnitSaysSoBesideTheUnitBox) {
    Tdxfin_form& d = *dxfin_form;
    EXPECT_FALSE(d.eenheidnoot.visible());
    d.eenheidcombo.setItemIndex(d.eenheidcombo.indexOf("cm"));
    DxfTekst nul;
    nul.versie = "AC1015";
    nul.kop(0).polylijn(0, {{0, 0}, {1, 0}}).eind();
    for (const std::string& pad : {BoogFixture("no_insunits.dxf"), Schrijf(nul.str(), "nul.dxf")}) {
        SCOPED_TRACE(pad);
        Blader(pad);
        EXPECT_TRUE(d.eenheidnoot.visible());
        EXPECT_EQ(d.eenheidnoot.caption(), "de tekening noemt geen eenheid");
        EXPECT_EQ(d.eenheidcombo.text(), "cm");
    }
    // Beside the unit box, on its line, inside the window and clear of every other control.
    const ui::Control& n = d.eenheidnoot;
    const ui::Control& e = d.eenheidcombo;
    EXPECT_GE(n.left(), e.left() + e.width());
    EXPECT_LT(n.top(), e.top() + e.height());
    EXPECT_GT(n.top() + n.height(), e.top());
    EXPECT_LE(n.left() + n.width(), d.clientWidth());
    for (const ui::Control* c : d.controls()) {
        if (c == &n) continue;
        const bool apart = c->left() >= n.left() + n.width() || n.left() >= c->left() + c->width() ||
                           c->top() >= n.top() + n.height() || n.top() >= c->top() + c->height();
        EXPECT_TRUE(apart) << c->name();
    }
    Blader(BoogFixture("arc_semicircle.dxf"));
    EXPECT_FALSE(d.eenheidnoot.visible());
    EXPECT_EQ(d.eenheidcombo.text(), "mm");
}

} // namespace
