// DXF drawings as other programs write them: polylines in the plane of their extrusion direction, drawing units of
// every kind, paper-space title blocks, drawings of lines only, and files that cannot be read, with their messages.
#include "input/dxf_import_fixture.h"

#include "common/unprivileged.h"
#include "forms/inputfrm.h"
#include "input/undo.h"
#include "io/dxf/dxfgroepen.h"
#include "io/dxf/dxfketen.h"
#include "io/tracing/overtrekdxf.h"
#include "model/declaratie.h"
#include "model/gevelbreedte.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <sys/stat.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::DxfPunt;
using qvtest::DxfTekst;
using DxfRijen = std::vector<std::vector<std::string>>;

std::string DxfFixture(const std::string& naam) {
    return std::string(QV_FIXTURES) + "/io/" + naam;
}

class DxfRealDrawings : public qvtest::DxfImportTest {
protected:
    void SetUp() override {
        DxfImportTest::SetUp();
        Empty(Facades(), 2);
    }
    // The facade rows after the import, columns Naam to RO_Y.
    DxfRijen NieuweGevels() { return Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5); }
    // Chooses the file with "Bladeren" as the user does, so that its header may choose the unit.
    static void Blader(const std::string& pad) {
        ui::Headless().scriptFiles({pad});
        dxfin_form->bladeren.click();
    }
    static void ImporteerGekozen(const std::string& prefix) {
        dxfin_form->objectcombo.setItemIndex(0);
        dxfin_form->objectcomboChange();
        dxfin_form->naam.setText(prefix);
        dxfin_form->Ok.click();
    }
    // One LWPOLYLINE (R2000 and later) or 2D POLYLINE (R12) with an extrusion direction and an elevation.
    static std::string Gekanteld(const std::string& versie, int vlag, const std::vector<DxfPunt>& pts, double nx,
                                 double ny, double nz, double elevatie) {
        DxfTekst d;
        d.versie = versie;
        d.kop();
        const std::string n[3] = {DxfTekst::num(nx), DxfTekst::num(ny), DxfTekst::num(nz)};
        if (d.r12()) {
            d.g(0, "POLYLINE").g(8, "0").g(66, "1").g(10, "0").g(20, "0").g(30, DxfTekst::num(elevatie));
            d.g(70, std::to_string(vlag)).g(210, n[0]).g(220, n[1]).g(230, n[2]);
            for (auto p : pts)
                d.g(0, "VERTEX").g(8, "0").g(10, DxfTekst::num(p.x)).g(20, DxfTekst::num(p.y)).g(30, "0");
            d.g(0, "SEQEND").g(8, "0");
        } else {
            d.entiteit("LWPOLYLINE", "AcDbPolyline").g(90, std::to_string(pts.size())).g(70, std::to_string(vlag));
            d.g(38, DxfTekst::num(elevatie));
            for (auto p : pts)
                d.g(10, DxfTekst::num(p.x)).g(20, DxfTekst::num(p.y));
            d.g(210, n[0]).g(220, n[1]).g(230, n[2]);
        }
        return d.eind().str();
    }
};

// The three small drawings of real programs' kinds: a polyline of a tilted plane lands where the arbitrary axis
// algorithm puts it, a drawing in inches is read in inches, and a paper-space title block makes no facade.
TEST_F(DxfRealDrawings, FixturesGiveTheirRightImport) {
    Blader(DxfFixture("ocs_tilted.dxf"));
    dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf("m"));
    ImporteerGekozen("T");
    EXPECT_EQ(NieuweGevels(), (DxfRijen{{"T_1", "0.000", "0.000", "-10.000", "0.000"},
                                        {"T_2", "-10.000", "0.000", "-10.000", "-4.800"},
                                        {"T_3", "-10.000", "-4.800", "0.000", "-4.800"},
                                        {"T_4", "0.000", "-4.800", "0.000", "0.000"}}));

    Empty(Facades(), 2);
    Blader(DxfFixture("inch.dxf"));
    EXPECT_EQ(dxfin_form->eenheidcombo.text(), "inch (0.0254 m)");
    ImporteerGekozen("I");
    EXPECT_EQ(NieuweGevels(), (DxfRijen{{"I_1", "0.000", "0.000", "2.540", "0.000"}}));
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r1 gevels aangemaakt \r\r"
                             "I_1 .. I_1 ingevoerd \r\rTekeneenheid: inch (0.0254 m) ");

    Empty(Facades(), 2);
    Blader(DxfFixture("paperspace.dxf"));
    dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf("m"));
    ImporteerGekozen("P");
    EXPECT_EQ(NieuweGevels(), (DxfRijen{{"P_1", "0.000", "0.000", "3.000", "0.000"}}));
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r1 gevels aangemaakt \r\r"
                             "P_1 .. P_1 ingevoerd \r\rTekeneenheid: m \r\r1 objecten in de papierruimte (kader, "
                             "stempel) overgeslagen ");

    // Pieces of about a millimetre, drawn without a unit and read as metres: a straight piece of 1.03 mm whose ends
    // are both written as (5.001, 0.001), and an arc of radius 5 mm followed by chords of a millimetre or so. No
    // facade comes out with both ends on the same millimetre; a piece whose written ends coincide is counted. The
    // arc's chords are joined into one facade of exactly 0.01 m as written (659.621 to 659.631), from end to end of
    // the arc.
    Empty(Facades(), 2);
    Blader(DxfFixture("small_pieces.dxf"));
    dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf("m"));
    ImporteerGekozen("S");
    const DxfRijen rijen = NieuweGevels();
    ASSERT_EQ(rijen.size(), 4u);
    EXPECT_EQ(rijen, (DxfRijen{{"S_1", "0.000", "0.000", "5.001", "0.001"},
                               {"S_2", "5.001", "0.001", "5.000", "3.000"},
                               {"S_3", "5.000", "3.000", "0.000", "0.000"},
                               {"S_4", "659.621", "539.048", "659.631", "539.048"}}));
    for (const auto& r : rijen)
        EXPECT_FALSE(r[1] == r[3] && r[2] == r[4]) << r[0] << " has no length";
    EXPECT_NE(LastMessage().find("korter dan 0.001 m overgeslagen"), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find("\r\r1 boog gevolgd met 1 gevel \r\r"), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find("\r\r12 segmenten korter dan 0.01 m samengevoegd \r\r"), std::string::npos)
        << LastMessage();
}

// A plan without a unit, read in millimetres, with pieces of 3 to 8 mm between longer ones: in a closed polyline
// one short piece alone, three in a row (16 mm together) and a short closing piece; in an open polyline two in a
// row after a long one and a short last piece. Each short piece is joined to the next (the closing one to the
// first, the open polyline's last to the one before): no facade is narrower than 0.01 m, each polyline's facades
// meet end to start (the closed one round), every corner written is one drawn, and every corner left out lies
// within 1 cm of the facade that takes its place. Read in centimetres, no piece is short.
TEST_F(DxfRealDrawings, PiecesNarrowerThanAFacadeAreJoinedToTheNext) {
    const std::string pad = DxfFixture("fillet_pieces.dxf");
    // The drawn polylines, in drawing units.
    std::vector<DxfPolylijn> getekend;
    ReadDxfPolylijnen(pad, [&](const DxfPolylijn& p) {
        getekend.push_back(p);
        return true;
    });
    ASSERT_EQ(getekend.size(), 2u);
    const struct {
        const char* eenheid;
        double factor;
        std::vector<std::size_t> gevels; // per polyline
        const char* regel;
    } cases[] = {
        {"mm", 0.001, {6, 3}, "9 segmenten korter dan 10 mm samengevoegd \r\r"},
        {"cm", 0.01, {10, 6}, ""},
    };
    const auto getal = [](const std::string& t) { return std::stod(t); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eenheid);
        Empty(Facades(), 2);
        Blader(pad);
        dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf(c.eenheid));
        ImporteerGekozen("F");
        const DxfRijen rijen = NieuweGevels();
        const std::size_t totaal = c.gevels[0] + c.gevels[1];
        ASSERT_EQ(rijen.size(), totaal);
        EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r2 gevelblokken gevonden \r\r" + std::to_string(totaal) +
                                     " gevels aangemaakt \r\r" + c.regel + "F_1 .. F_" + std::to_string(totaal) +
                                     " ingevoerd \r\rTekeneenheid: " + c.eenheid + " ");
        GridsToModel();
        for (int i = 1; i <= nrgevels; ++i)
            EXPECT_TRUE(GevelBreedGenoeg(gevels[static_cast<std::size_t>(i)].breed))
                << gevels[static_cast<std::size_t>(i)].name;
        std::size_t eerste = 0;
        for (std::size_t l = 0; l < 2; ++l) {
            SCOPED_TRACE("polyline " + std::to_string(l + 1));
            const bool gesloten = getekend[l].gesloten;
            const DxfRijen eigen(rijen.begin() + static_cast<long>(eerste),
                                 rijen.begin() + static_cast<long>(eerste + c.gevels[l]));
            eerste += c.gevels[l];
            // The corners written, in order; each facade starts where the one before ended.
            std::vector<std::string> hoeken;
            for (std::size_t k = 0; k < eigen.size(); ++k) {
                if (k > 0) {
                    EXPECT_EQ(eigen[k - 1][3] + " " + eigen[k - 1][4], eigen[k][1] + " " + eigen[k][2]);
                }
                hoeken.push_back(eigen[k][1] + " " + eigen[k][2]);
            }
            const std::string einde = eigen.back()[3] + " " + eigen.back()[4];
            if (gesloten) {
                EXPECT_EQ(einde, hoeken.front()) << "closed";
            } else {
                hoeken.push_back(einde);
            }
            // The drawn corners in metres as the import writes them; walked from a kept one, round for the closed
            // polyline.
            std::vector<std::string> drawn;
            for (const punt& q : getekend[l].punten)
                drawn.push_back(os::FormatFloat("0.000", q.x * c.factor, '.') + " " +
                                os::FormatFloat("0.000", q.y * c.factor, '.'));
            const auto kept = [&](const std::string& h) {
                return std::find(hoeken.begin(), hoeken.end(), h) != hoeken.end();
            };
            for (const std::string& h : hoeken)
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), h), drawn.end()) << h << " was not drawn";
            if (!gesloten) {
                EXPECT_EQ(hoeken.front(), drawn.front());
                EXPECT_EQ(hoeken.back(), drawn.back());
            }
            std::size_t start = 0;
            while (start < drawn.size() && !kept(drawn[start]))
                ++start;
            ASSERT_LT(start, drawn.size());
            const std::size_t n = drawn.size(), stappen = gesloten ? n : n - 1 - start;
            std::vector<std::string> weg;
            std::string vorige = drawn[start];
            const auto punt2 = [&](const std::string& h) {
                const std::size_t sp = h.find(' ');
                return punt{getal(h.substr(0, sp)), getal(h.substr(sp + 1)), 0.0};
            };
            for (std::size_t i = 1; i <= stappen; ++i) {
                const std::string& h = drawn[(start + i) % n];
                if (!kept(h)) {
                    weg.push_back(h);
                    continue;
                }
                for (const std::string& w : weg)
                    EXPECT_LE(DxfAfstandTotSegment(punt2(w), punt2(vorige), punt2(h)), 0.01 + 1e-9)
                        << w << " left out of " << vorige << " - " << h;
                weg.clear();
                vorige = h;
            }
            EXPECT_TRUE(weg.empty());
        }
    }
    // In millimetres as joined: the 5 mm notch at (2000, 0) goes; the three pieces of the corner at (4000, 3000)
    // become one facade of 14 mm; the 7 mm closing piece joins the first, and that facade stays the first row. In the
    // open polyline the two pieces after (3000, 5000) become one of 17 mm, and the last piece joins the long one.
    Empty(Facades(), 2);
    dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf("mm"));
    ImporteerGekozen("F");
    const DxfRijen rijen = NieuweGevels();
    ASSERT_EQ(rijen.size(), 9u);
    EXPECT_EQ(rijen, (DxfRijen{{"F_1", "0.000", "0.007", "2.000", "0.000"},
                               {"F_2", "2.000", "0.000", "4.000", "-0.004"},
                               {"F_3", "4.000", "-0.004", "4.000", "2.992"},
                               {"F_4", "4.000", "2.992", "3.988", "3.000"},
                               {"F_5", "3.988", "3.000", "0.000", "3.000"},
                               {"F_6", "0.000", "3.000", "0.000", "0.007"},
                               {"F_7", "0.000", "5.000", "3.000", "5.000"},
                               {"F_8", "3.000", "5.000", "3.008", "5.015"},
                               {"F_9", "3.008", "5.015", "3.011", "8.004"}}));
}

// Object coordinates of LWPOLYLINE and 2D POLYLINE alike: (0, 0, -1) mirrors x; the direction (0.6, 0, 0.8) with
// elevation 5 turns the plane's x axis into the world's y and puts the plane's origin at world x = 3. A 3D
// polyline (flag 8) is in world coordinates whatever extrusion it names.
TEST_F(DxfRealDrawings, ObjectCoordinatesBecomeWorldCoordinates) {
    const std::vector<DxfPunt> pts = {{0, 0}, {10, 0}, {0, 5}};
    const struct {
        const char* wat;
        int vlag;
        double nx, ny, nz, elevatie;
        DxfRijen rijen;
    } cases[] = {
        {"mirrored",
         0,
         0,
         0,
         -1,
         0,
         {{"E_1", "0.000", "0.000", "-10.000", "0.000"}, {"E_2", "-10.000", "0.000", "0.000", "5.000"}}},
        {"tilted with elevation",
         0,
         0.6,
         0,
         0.8,
         5,
         {{"E_1", "3.000", "0.000", "3.000", "10.000"}, {"E_2", "3.000", "10.000", "-1.000", "0.000"}}},
        {"unnormalised direction",
         0,
         3,
         0,
         4,
         5,
         {{"E_1", "3.000", "0.000", "3.000", "10.000"}, {"E_2", "3.000", "10.000", "-1.000", "0.000"}}},
    };
    for (const char* versie : {"AC1009", "AC1015"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(versie) + " " + c.wat);
            Empty(Facades(), 2);
            Importeer(Schrijf(Gekanteld(versie, c.vlag, pts, c.nx, c.ny, c.nz, c.elevatie)), false, "m", "E");
            EXPECT_EQ(NieuweGevels(), c.rijen);
        }
    }
    Empty(Facades(), 2);
    Importeer(Schrijf(Gekanteld("AC1009", 8, pts, 0.6, 0, 0.8, 5)), false, "m", "D");
    EXPECT_EQ(NieuweGevels(),
              (DxfRijen{{"D_1", "0.000", "0.000", "10.000", "0.000"}, {"D_2", "10.000", "0.000", "0.000", "5.000"}}));
}

// The tracing window's DXF picture takes the same plan: the tilted fixture spans x -10 to 0 and y -4.8 to 0, in
// R12 form too; a paper-space frame of 420 x 297 around a 10 x 6 plan takes no part in the fit.
TEST_F(DxfRealDrawings, TracingPictureTakesThePlanOfEveryPlane) {
    const auto omvang = [](const std::string& pad) {
        DxfPlaatje plaatje;
        std::string melding;
        EXPECT_TRUE(MaakDxfPlaatje(pad, plaatje, melding)) << melding;
        const DxfPasvorm& v = plaatje.pasvorm;
        return std::vector<double>{v.minx, v.maxx, v.miny, v.maxy};
    };
    const std::vector<double> gekanteld = {-10, 0, -4.8, 0};
    const std::vector<DxfPunt> rechthoek = {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}};
    for (const auto& [wat, pad] : {std::pair{"fixture", DxfFixture("ocs_tilted.dxf")},
                                   std::pair{"R12", Schrijf(Gekanteld("AC1009", 1, rechthoek, 0, 0.6, 0.8, 0))}}) {
        SCOPED_TRACE(wat);
        const std::vector<double> o = omvang(pad);
        ASSERT_EQ(o.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(o[i], gekanteld[i], 1e-9);
    }
    DxfTekst d;
    d.versie = "AC1015";
    d.kop().polylijn(1, {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    d.entiteit("LWPOLYLINE", "AcDbPolyline").g(67, "1").g(90, "4").g(70, "1");
    for (auto [x, y] : {std::pair{-5, -5}, {415, -5}, {415, 292}, {-5, 292}})
        d.g(10, std::to_string(x)).g(20, std::to_string(y));
    EXPECT_EQ(omvang(Schrijf(d.eind().str(), "kader.dxf")), (std::vector<double>{0, 10, 0, 6}));
}

// An elevation drawn in an upright plane (extrusion (0, -1, 0)) gives the same openings as the same elevation
// drawn flat: its plan would be a line.
TEST_F(DxfRealDrawings, OpeningsOfAnUprightPlaneKeepThePlanesCoordinates) {
    Empty(Openings(), 2);
    const std::vector<DxfPunt> raam = {{1, 0.5}, {2.2, 0.5}, {2.2, 2}, {1, 2}};
    Importeer(Schrijf(Gekanteld("AC1015", 1, raam, 0, -1, 0, 7)), true, "m", "V", "ONBEKEND");
    EXPECT_EQ(Rijen(Openings(), 1, LastFilledGridRow(1, Openings()), 5),
              (DxfRijen{{"V_1", "0.000", "0.000", "1.200", "1.500"}}));
}

// $INSUNITS 2 (feet) and 1 (inches) come as a fifth unit with their length in metres and are chosen; a later choice
// of the user stands; a drawing of mm after them gives the four units back; one without $INSUNITS keeps the choice.
TEST_F(DxfRealDrawings, EveryDrawingUnitIsReadInItsLength) {
    const auto tekening = [&](int insunits, const std::string& naam) {
        DxfTekst d;
        d.versie = "AC1032";
        d.kop(insunits).polylijn(0, {{0, 0}, {10, 0}}).eind();
        return Schrijf(d.str(), naam);
    };
    const struct {
        int insunits;
        const char* eenheid;
        const char* lengte;
    } cases[] = {{2, "voet (0.3048 m)", "3.048"},
                 {1, "inch (0.0254 m)", "0.254"},
                 {21, "US-voet (0.3048006096 m)", "3.048"},
                 {7, "km (1000 m)", "10000.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.insunits);
        Empty(Facades(), 2);
        Blader(tekening(c.insunits, "u" + std::to_string(c.insunits) + ".dxf"));
        EXPECT_EQ(dxfin_form->eenheidcombo.items(), (std::vector<std::string>{"mm", "cm", "dm", "m", c.eenheid}));
        EXPECT_EQ(dxfin_form->eenheidcombo.text(), c.eenheid);
        ImporteerGekozen("U");
        EXPECT_EQ(Facades().cell(4, 1), c.lengte);
        EXPECT_NE(LastMessage().find(std::string("Tekeneenheid: ") + c.eenheid), std::string::npos);
    }
    // The user's own choice after "Bladeren" stands.
    Empty(Facades(), 2);
    Blader(tekening(2, "voet.dxf"));
    dxfin_form->eenheidcombo.setItemIndex(dxfin_form->eenheidcombo.indexOf("m"));
    ImporteerGekozen("M");
    EXPECT_EQ(Facades().cell(4, 1), "10.000");
    // Millimetres: the four units again; no unit: the choice as it was.
    Blader(tekening(4, "mm.dxf"));
    EXPECT_EQ(dxfin_form->eenheidcombo.items(), (std::vector<std::string>{"mm", "cm", "dm", "m"}));
    EXPECT_EQ(dxfin_form->eenheidcombo.text(), "mm");
    dxfin_form->eenheidcombo.setItemIndex(2);
    Blader(tekening(0, "geen.dxf"));
    EXPECT_EQ(dxfin_form->eenheidcombo.text(), "dm");
}

// A laser meter's drawing of lines only: the closing message as ever, and the status field says what was passed
// over; a circle and a block in paper space count as paper space, not as passed-over lines.
TEST_F(DxfRealDrawings, DrawingOfLinesOnlySaysWhatWasPassedOver) {
    DxfTekst d;
    d.versie = "AC1015";
    d.kop().lijn({0, 0}, {5, 0}).lijn({5, 0}, {5, 5}).lijn({5, 5}, {0, 5});
    d.entiteit("ARC", "AcDbCircle").g(10, "0").g(20, "0").g(30, "0").g(40, "1").g(50, "0").g(51, "90");
    d.g(0, "CIRCLE").g(67, "1").g(8, "0").g(10, "0").g(20, "0").g(30, "0").g(40, "1");
    d.g(0, "INSERT").g(67, "1").g(8, "0").g(2, "STEMPEL").g(10, "0").g(20, "0").g(30, "0");
    d.eind();
    BewaarInvoerStap(false);
    const std::string voor = Toestand();
    Importeer(Schrijf(d.str()), false, "m", "L");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r0 gevelblokken gevonden \r\r0 gevels aangemaakt \r\r"
                             "geen gevels ingevoerd \r\rTekeneenheid: m \r\r2 objecten in de papierruimte (kader, "
                             "stempel) overgeslagen ");
    EXPECT_EQ(dxfin_form->statusedit.text(), "Overgeslagen: 4 lijnen, bogen, cirkels en blokken (geen polylijnen)");
    EXPECT_EQ(Toestand(), voor);
}

// Files that cannot be read: message 102 with the file and the reason, no summary after it, and grids and undo ring
// as they were, for facades and openings alike.
TEST_F(DxfRealDrawings, ReadingFailuresNameFileAndReasonAndChangeNothing) {
    const std::string map = dir_.file("tekeningen.dxf");
    ::mkdir(map.c_str(), 0755);
    ::chmod(dir_.path().c_str(), 0755);
    const std::string geheim = Schrijf("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", "geheim.dxf");
    ::chmod(geheim.c_str(), 0);
    DxfTekst d;
    d.kop().polylijn(0, {{0, 0}, {5, 0}});
    const std::string inhoud = d.str() + "  0\r\nLWPOLYLINE\r\n 10\r\n1,5.5\r\n";
    const std::string kapot = Schrijf(inhoud, "kapot.dxf");
    const std::string fouteRegel = inhoud.substr(0, inhoud.find("1,5.5"));
    const auto regel = std::count(fouteRegel.begin(), fouteRegel.end(), '\n') + 1;
    const struct {
        std::string pad;
        std::string reden;
    } cases[] = {
        {map, "dit is een map, geen bestand"},
        {geheim, "geen toestemming om het bestand te lezen"},
        {dir_.file("weg.dxf"), "het bestand bestaat niet"},
    };
    BewaarInvoerStap(false);
    for (bool openingen : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.reden + (openingen ? " openings" : " facades"));
            const std::string voor = Toestand();
            ui::Headless().reset();
            {
                qvtest::WithoutRootRights gewoon;
                Importeer(c.pad, openingen, "m", "X", "BC1");
            }
            ASSERT_EQ(ui::Headless().calls().size(), 1u);
            EXPECT_EQ(LastMessage(), std::string(DxfFoutmelding) + "\r\rBestand " + c.pad + ": " + c.reden + ".");
            EXPECT_EQ(Toestand(), voor);
        }
    }
    // A broken group after a good polyline: its line named, and the polyline before it not written either.
    ui::Headless().reset();
    const std::string voor = Toestand();
    Importeer(kapot, false, "m", "K");
    EXPECT_EQ(LastMessage(), std::string(DxfFoutmelding) + "\r\rBestand " + kapot + ": onleesbare groep op regel " +
                                 std::to_string(regel) + ".");
    EXPECT_EQ(ui::Headless().calls().size(), 1u);
    EXPECT_EQ(Toestand(), voor);
}

} // namespace
