// The DXF imports into the input grids: facade rows from a plan's polyline segments, opening rows from an
// elevation's polylines, drawings of several versions and encodings, and files that are refused or break off.
#include "input/dxf_import_fixture.h"

#include "forms/inputfrm.h"
#include "input/undo.h"
#include "io/dxf/dxfgroepen.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using qvtest::DxfPunt;
using qvtest::DxfTekst;
using Tabel = std::vector<std::vector<std::string>>;

class DxfGridImport : public qvtest::DxfImportTest {
protected:
    // Imports a plan of one polyline in the given version and returns the facade rows it wrote.
    Tabel Gevels(DxfTekst& d, const std::string& eenheid = "m", const std::string& prefix = "W") {
        Importeer(Schrijf(d.str()), false, eenheid, prefix);
        return Rijen(Facades(), 5, LastFilledGridRow(1, Facades()), 9);
    }
    static std::vector<DxfPunt> Rechthoek(double f) { return {{0, 0}, {10 * f, 0}, {10 * f, 5 * f}, {0, 5 * f}}; }
};

// A closed rectangle in metres: four facades, the fourth from the fourth point back to the first; written below
// the example model's four facades, and the closing message names them.
TEST_F(DxfGridImport, ClosedRectangleGivesFourFacadesBelowTheLastOne) {
    DxfTekst d;
    d.versie = "AC1015";
    d.kop().polylijn(1, Rechthoek(1)).eind();
    const Tabel r = Gevels(d, "m", "W");
    const Tabel verwacht = {{"W_1", "0.000", "0.000", "10.000", "0.000", "8", "90", "0", "0"},
                            {"W_2", "10.000", "0.000", "10.000", "5.000", "8", "90", "0", "0"},
                            {"W_3", "10.000", "5.000", "0.000", "5.000", "8", "90", "0", "0"},
                            {"W_4", "0.000", "5.000", "0.000", "0.000", "8", "90", "0", "0"}};
    EXPECT_EQ(r, verwacht);
    EXPECT_EQ(Facades().cell(1, 4), "gevel4");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r4 gevels aangemaakt \r\r"
                             "W_1 .. W_4 ingevoerd \r\rTekeneenheid: m ");
    EXPECT_TRUE(invoergewijzigd);
}

// Closed is bit 1 of group 70, for the R12 POLYLINE too (R12 has no other polyline); an open polyline of three
// points gives two facades; millimetres with unit "mm" give the same rows as metres.
TEST_F(DxfGridImport, ClosedFlagsOpenPolylinesAndUnits) {
    const struct {
        const char* wat;
        const char* versie;
        int vlag;
        double schaal;
        const char* eenheid;
        size_t gevels;
    } cases[] = {
        {"closed R12 POLYLINE", "AC1009", 1, 1, "m", 4},     {"R12 POLYLINE flag 129", "AC1009", 129, 1, "m", 4},
        {"LWPOLYLINE flag 129", "AC1032", 129, 1, "m", 4},   {"open LWPOLYLINE", "AC1032", 0, 1, "m", 3},
        {"closed, millimetres", "AC1032", 1, 1000, "mm", 4}, {"closed, centimetres", "AC1009", 1, 100, "cm", 4},
        {"closed, decimetres", "AC1015", 1, 10, "dm", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wat);
        Empty(Facades(), 2);
        DxfTekst d;
        d.versie = c.versie;
        d.kop().polylijn(c.vlag, Rechthoek(c.schaal)).eind();
        Importeer(Schrijf(d.str()), false, c.eenheid, "W");
        const Tabel r = Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5);
        ASSERT_EQ(r.size(), c.gevels);
        EXPECT_EQ(r[1], (std::vector<std::string>{"W_2", "10.000", "0.000", "10.000", "5.000"}));
        if (c.gevels == 4) {
            EXPECT_EQ(r[3], (std::vector<std::string>{"W_4", "0.000", "5.000", "0.000", "0.000"}));
        }
    }
    // An open polyline of three points: two facades.
    Empty(Facades(), 2);
    DxfTekst d;
    d.kop().polylijn(0, {{0, 0}, {4, 0}, {4, 3}}).eind();
    Importeer(Schrijf(d.str()), false, "m", "A");
    EXPECT_EQ(LastFilledGridRow(1, Facades()), 2);
    EXPECT_EQ(Facades().cell(4, 2), "4.000");
    EXPECT_EQ(Facades().cell(5, 2), "3.000");
}

// A mirrored polyline (extrusion 0, 0, -1) lies at negative X, in both polyline kinds.
TEST_F(DxfGridImport, MirroredPolylineHasItsXNegated) {
    for (const char* versie : {"AC1009", "AC1032"}) {
        SCOPED_TRACE(versie);
        Empty(Facades(), 2);
        DxfTekst d;
        d.versie = versie;
        d.kop().polylijn(0, {{2, 1}, {6, 1}}, -1.0).eind();
        Importeer(Schrijf(d.str()), false, "m", "S");
        EXPECT_EQ(Rijen(Facades(), 1, 1, 5), (Tabel{{"S_1", "-2.000", "1.000", "-6.000", "1.000"}}));
    }
}

// 300 points: every segment becomes a facade, none cut off or overwritten, in both polyline kinds; closed, the
// closing segment too.
TEST_F(DxfGridImport, ThreeHundredPointPolylineKeepsEveryVertex) {
    std::vector<DxfPunt> pts;
    for (int i = 0; i < 300; ++i)
        pts.push_back({double(i), double(i % 2)});
    for (const char* versie : {"AC1009", "AC1015"}) {
        for (int vlag : {0, 1}) {
            SCOPED_TRACE(std::string(versie) + " flag " + std::to_string(vlag));
            Empty(Facades(), 2);
            DxfTekst d;
            d.versie = versie;
            d.kop().polylijn(vlag, pts).eind();
            Importeer(Schrijf(d.str()), false, "m", "P");
            const int n = vlag == 1 ? 300 : 299;
            ASSERT_EQ(LastFilledGridRow(1, Facades()), n);
            EXPECT_EQ(Rijen(Facades(), 299, 299, 5), (Tabel{{"P_299", "298.000", "0.000", "299.000", "1.000"}}));
            if (vlag == 1) {
                EXPECT_EQ(Rijen(Facades(), 300, 300, 5), (Tabel{{"P_300", "299.000", "1.000", "0.000", "0.000"}}));
            }
        }
    }
}

// Segments under 1 mm make no facade: a closed polyline that repeats its first point, and a 0.5 mm step, which the
// facade after it takes in, so that the facades meet.
TEST_F(DxfGridImport, SegmentsUnderOneMillimetreMakeNoFacade) {
    Empty(Facades(), 2);
    DxfTekst d;
    d.versie = "AC1032";
    d.kop().polylijn(1, {{0, 0}, {4000, 0}, {4000, 0.5}, {4000, 3000}, {0, 3000}, {0, 0}}).eind();
    Importeer(Schrijf(d.str()), false, "mm", "K");
    EXPECT_EQ(Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5),
              (Tabel{{"K_1", "0.000", "0.000", "4.000", "0.000"},
                     {"K_2", "4.000", "0.000", "4.000", "3.000"},
                     {"K_3", "4.000", "3.000", "0.000", "3.000"},
                     {"K_4", "0.000", "3.000", "0.000", "0.000"}}));
}

// One plan written as R12 (LF), R2000 (CR LF), R2018 (CR LF, UTF-8 with a byte-order mark and UTF-8 layer and text
// names) and R2018 with lone CRs: the same rows; LINE and TEXT entities add nothing.
TEST_F(DxfGridImport, OnePlanInEveryVersionGivesTheSameRows) {
    const struct {
        const char* versie;
        const char* eol;
        bool bom;
    } cases[] = {{"AC1009", "\n", false}, {"AC1015", "\r\n", false}, {"AC1032", "\r\n", true}, {"AC1032", "\r", true}};
    Tabel eerste;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.versie) + (c.bom ? " BOM" : "") + (std::string(c.eol) == "\r" ? " CR" : ""));
        Empty(Facades(), 2);
        DxfTekst d;
        d.versie = c.versie;
        d.eol = c.eol;
        d.bom = c.bom;
        d.laag = c.bom ? "Gevel \xC3\xA9\xC3\xA9n \xE2\x82\xAC" : "GEVEL";
        d.kop(6).tekst(c.bom ? "Bouwdeel \xC3\xA9\xC3\xA9n" : "Bouwdeel").lijn({0, 0}, {1, 1});
        d.polylijn(1, {{0, 0}, {12.5, 0}, {12.5, 8}, {0, 8}}).polylijn(0, {{20, 0}, {30, 0}}).eind();
        Importeer(Schrijf(d.str()), false, "m", "V");
        const Tabel r = Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 9);
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(r[4], (std::vector<std::string>{"V_5", "20.000", "0.000", "30.000", "0.000", "8", "90", "0", "0"}));
        if (eerste.empty()) eerste = r;
        EXPECT_EQ(r, eerste);
        EXPECT_NE(LastMessage().find("2 gevelblokken gevonden"), std::string::npos) << LastMessage();
    }
}

// A polyface mesh (its face records carry zero coordinates) and a polygon mesh are surfaces: no facades; the
// plain polyline after them still is one.
TEST_F(DxfGridImport, MeshesMakeNoFacades) {
    Empty(Facades(), 2);
    DxfTekst d;
    d.kop();
    d.g(0, "POLYLINE").g(8, "0").g(66, "1").g(10, "0").g(20, "0").g(30, "0").g(70, "64").g(71, "4").g(72, "1");
    for (auto [x, y] : {std::pair{2, 2}, {6, 2}, {6, 6}, {2, 6}})
        d.g(0, "VERTEX").g(8, "0").g(10, std::to_string(x)).g(20, std::to_string(y)).g(30, "0").g(70, "192");
    d.g(0, "VERTEX").g(8, "0").g(10, "0").g(20, "0").g(30, "0").g(70, "128").g(71, "1").g(72, "2").g(73, "3");
    d.g(0, "SEQEND");
    d.g(0, "POLYLINE").g(8, "0").g(66, "1").g(10, "0").g(20, "0").g(30, "0").g(70, "16").g(71, "2").g(72, "2");
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        d.g(0, "VERTEX").g(8, "0").g(10, std::to_string(x)).g(20, std::to_string(y)).g(30, "0").g(70, "64");
    d.g(0, "SEQEND");
    d.polylijn(0, {{0, 0}, {3, 0}}).eind();
    Importeer(Schrijf(d.str()), false, "m", "M");
    EXPECT_EQ(Rijen(Facades(), 1, LastFilledGridRow(1, Facades()), 5),
              (Tabel{{"M_1", "0.000", "0.000", "3.000", "0.000"}}));
}

// A drawing of lines only: nothing written, 0 facades reported, the grid as it was and no undo step.
TEST_F(DxfGridImport, LinesOnlyImportNothing) {
    BewaarInvoerStap(false);
    DxfTekst d;
    d.kop().lijn({0, 0}, {5, 0}).lijn({5, 0}, {5, 5}).eind();
    const std::string voor = Toestand();
    Importeer(Schrijf(d.str()), false, "m", "L");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r0 gevelblokken gevonden \r\r0 gevels aangemaakt \r\r"
                             "geen gevels ingevoerd \r\rTekeneenheid: m ");
    EXPECT_EQ(Toestand(), voor);
}

class DxfOpeningImport : public DxfGridImport {
protected:
    void SetUp() override {
        DxfGridImport::SetUp();
        // Compartment K at level 3, 3 high; the model tables built from the grids.
        Row(Rooms(), 3, {"K", "20", "20", "3", "nee", "3", "nee", "60", "0", "", "gevel1"});
        GridsToModel();
        Empty(Openings(), 2);
    }
    // An elevation in millimetres, its lowest left point at (1000, 500): a window per storey at 1 m above each
    // floor of 3 m, 1.2 m wide and 1.5 m high; the middle one drawn from the middle of its lower edge.
    static DxfTekst Gevelaanzicht() {
        DxfTekst d;
        d.versie = "AC1032";
        d.kop().polylijn(1, {{1000, 500}, {2200, 500}, {2200, 2000}, {1000, 2000}});
        d.polylijn(1, {{1600, 3500}, {2200, 3500}, {2200, 5000}, {1000, 5000}, {1000, 3500}});
        d.polylijn(1, {{1000, 6500}, {2200, 6500}, {2200, 8000}, {1000, 8000}});
        return d;
    }
};

// A three-storey elevation imported for the compartment at level 3, 3 high: only the window between 3 and 6 m above
// the drawing's lowest point, its "Omh" from the compartment's level, its width from all its points.
TEST_F(DxfOpeningImport, OnlyTheOpeningsWithinTheCompartmentsStorey) {
    DxfTekst d = Gevelaanzicht();
    d.eind();
    dxfin_form->objectcombo.setItemIndex(1);
    dxfin_form->objectcomboChange();
    dxfin_form->gevelcombo.setItemIndex(dxfin_form->gevelcombo.indexOf("gevel2"));
    Importeer(Schrijf(d.str()), true, "mm", "R", "K");
    EXPECT_EQ(Rijen(Openings(), 1, LastFilledGridRow(1, Openings()), 10),
              (Tabel{{"R_1", "0.000", "0.000", "1.200", "1.500", "ja", "gevel2", "K", "0", ""}}));
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r3 gevelopeningen gevonden \r\r1 passen (vert) in "
                             "brandruimte  K\r\rR_1 .. R_1 ingevoerd \r\rTekeneenheid: mm ");
}

// A compartment name the model does not hold: every opening between 0 and 999 m; a polyline of fewer than two
// distinct points gives no row and does not move the origin.
TEST_F(DxfOpeningImport, UnknownCompartmentTakesEveryOpening) {
    DxfTekst d = Gevelaanzicht();
    d.polylijn(0, {{0, 0}}).polylijn(0, {{100, 100}, {100, 100}, {100, 100}}).eind();
    Importeer(Schrijf(d.str()), true, "mm", "Q", "ONBEKEND");
    EXPECT_EQ(Rijen(Openings(), 1, LastFilledGridRow(1, Openings()), 5),
              (Tabel{{"Q_1", "0.000", "0.000", "1.200", "1.500"},
                     {"Q_2", "0.000", "3.000", "1.200", "1.500"},
                     {"Q_3", "0.000", "6.000", "1.200", "1.500"}}));
    EXPECT_EQ(Openings().cell(8, 2), "ONBEKEND");
}

// Files that are no DXF text, or hold nothing: their own message, grids and undo ring as they were.
TEST_F(DxfGridImport, BinaryDwgAndEmptyFilesAreRefusedUntouched) {
    BewaarInvoerStap(false);
    std::string binair("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 30);
    const struct {
        const char* wat;
        std::string inhoud;
        const char* melding;
    } cases[] = {
        {"binary DXF", binair, DxfBinairMelding},
        {"DWG", std::string("AC1032\0\0\0\0\0\x1f\x01", 13), DxfDwgMelding},
        {"old DWG", std::string("AC1.50\0\0\x03", 9), DxfDwgMelding},
        {"empty", "", DxfLeegMelding},
        {"blank lines", "\r\n  \r\n\n", DxfLeegMelding},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ""},
    };
    for (bool openingen : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.wat) + (openingen ? " openings" : " facades"));
            const std::string voor = Toestand();
            invoergewijzigd = false;
            const std::string pad = Schrijf(c.inhoud);
            Importeer(pad, openingen, "m", "X", "BC1");
            EXPECT_EQ(LastMessage(), *c.melding ? std::string(c.melding)
                                                : std::string(DxfFoutmelding) + "\r\rBestand " + pad +
                                                      ": het bestand bevat geen tekst.");
            EXPECT_EQ(Toestand(), voor);
            EXPECT_FALSE(invoergewijzigd);
        }
    }
    // A file that is not there.
    const std::string voor = Toestand();
    Importeer(dir_.file("weg.dxf"), false, "m", "X");
    EXPECT_EQ(LastMessage(),
              std::string(DxfFoutmelding) + "\r\rBestand " + dir_.file("weg.dxf") + ": het bestand bestaat niet.");
    EXPECT_EQ(Toestand(), voor);
}

// A file cut short or with a number that is none: message 102 with the file and its reason, and no summary after
// it; the rows of the polylines before the fault are not written either, so grids and undo ring stay as they were.
TEST_F(DxfGridImport, BrokenFilesChangeNothing) {
    DxfTekst d;
    d.versie = "AC1015";
    d.kop().polylijn(0, {{0, 0}, {5, 0}, {5, 5}});
    const std::string goed = d.str();
    d.polylijn(1, {{10, 0}, {20, 0}, {20, 10}});
    const std::string heel = d.str();
    const std::string afgekapt = heel.substr(0, heel.size() - 20); // inside the second polyline
    // The lines after the good polyline's: the broken group's value or code line.
    const auto regel = [&](int verder) {
        return "onleesbare groep op regel " + std::to_string(std::count(goed.begin(), goed.end(), '\n') + verder);
    };
    const struct {
        const char* wat;
        std::string inhoud;
        std::string reden;
    } cases[] = {
        {"cut inside a polyline", afgekapt, "het bestand houdt midden in de tekening op"},
        {"cut after a polyline", heel, "het bestand houdt midden in de tekening op"},
        {"coordinate no number", goed + " 0\r\nLWPOLYLINE\r\n 10\r\n1,5.5\r\n", regel(4)},
        {"group code no number", goed + "  0\r\nLINE\r\nXX\r\n0\r\n", regel(3)},
        {"coordinate out of range",
         goed + "  0\r\nLWPOLYLINE\r\n 10\r\n1e300\r\n 20\r\n0\r\n 10\r\n-1e300\r\n"
                " 20\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n",
         "een coördinaat is te groot"},
    };
    for (bool openingen : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.wat) + (openingen ? " openings" : " facades"));
            Empty(Facades(), 6);
            Facades().setCell(1, 1, "bestaand");
            BewaarInvoerStap(true);
            const std::string voor = Toestand();
            invoergewijzigd = false;
            ui::Headless().reset();
            const std::string pad = Schrijf(c.inhoud);
            Importeer(pad, openingen, "m", "F", "ONBEKEND");
            ASSERT_EQ(ui::Headless().calls().size(), 1u);
            EXPECT_EQ(LastMessage(), std::string(DxfFoutmelding) + "\r\rBestand " + pad + ": " + c.reden + ".");
            EXPECT_EQ(Toestand(), voor);
            EXPECT_FALSE(invoergewijzigd);
        }
    }
}

// The 5000th polyline stops the import with its message; the user's decimal separator is kept in the rows and
// afterwards.
TEST_F(DxfGridImport, The5000thPolylineStopsTheImport) {
    os::SetDecimalSeparator(',');
    DxfTekst d;
    d.versie = "AC1015";
    d.kop();
    for (int i = 0; i < 5001; ++i)
        d.polylijn(0, {{double(i), 0.5}, {double(i) + 1, 0.5}});
    d.eind();
    Empty(Facades(), 2);
    Importeer(Schrijf(d.str()), false, "m", "M");
    const auto& calls = ui::Headless().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].message.text, "meer dan 4999 objecten ingevoerd; invoer afgebroken");
    EXPECT_EQ(LastFilledGridRow(1, Facades()), 4999);
    EXPECT_EQ(Facades().cell(2, 4999), "4998,000");
    EXPECT_EQ(Facades().cell(3, 1), "0,500");
    EXPECT_EQ(os::DecimalSeparator(), ',');
    // The opening import reads the file twice and tells the limit once.
    Empty(Openings(), 2);
    ui::Headless().reset();
    Importeer(dir_.file("t.dxf"), true, "m", "M", "ONBEKEND");
    int limieten = 0;
    for (const auto& c : ui::Headless().calls())
        limieten += c.message.text == "meer dan 4999 objecten ingevoerd; invoer afgebroken";
    EXPECT_EQ(limieten, 1);
    EXPECT_EQ(LastFilledGridRow(1, Openings()), 4999);
    os::SetDecimalSeparator('.');
}

} // namespace
