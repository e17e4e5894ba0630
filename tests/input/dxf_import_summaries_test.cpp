// What the DXF imports tell when they are done: the plan's segments passed over as too short for a facade, with
// that length in the drawing unit; that nothing was imported; and the names of a second import with a prefix already
// in use, numbered on so that no name comes twice.
#include "input/dxf_import_fixture.h"

#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace qv;
using qvtest::DxfPunt;
using qvtest::DxfTekst;

class DxfImportSummaries : public qvtest::DxfImportTest {
protected:
    std::string Plan(const std::vector<std::vector<DxfPunt>>& polylijnen, int vlag = 0) {
        DxfTekst d;
        d.versie = "AC1015";
        d.kop();
        for (const auto& p : polylijnen)
            d.polylijn(vlag, p);
        d.eind();
        return Schrijf(d.str());
    }
    // The names of the grid's named rows, each once; false when a name comes twice (in any case of a to z).
    static bool NamenUniek(const ui::StringGrid& g, std::vector<std::string>& namen) {
        std::set<std::string> gezien;
        namen.clear();
        for (int r = 1; r < g.rowCount(); ++r) {
            const std::string n = Trim(g.cell(1, r));
            if (n.empty()) continue;
            namen.push_back(n);
            if (!gezien.insert(NameKeyAz(n)).second) return false; // names compare a to z without case
        }
        return true;
    }
};

// A plan drawn in metres read as millimetres loses its short segments: the summary counts them with the limit in the
// chosen unit and the user's decimal separator; likewise the segments narrower than a facade, joined to the next. A
// summary without such segments has no such line.
TEST_F(DxfImportSummaries, PassedOverSegmentsAreCountedWithTheLimitInTheUnit) {
    const struct {
        const char* eenheid;
        char scheiding;
        std::vector<DxfPunt> punten;
        const char* regel; // "" when no segment was passed over
        int gevels;
    } cases[] = {
        {"mm", '.', {{0, 0}, {0.5, 0}, {0.5, 30}, {0.8, 30}}, "2 segmenten korter dan 1 mm overgeslagen \r\r", 1},
        {"m", '.', {{0, 0}, {0.0005, 0}, {4, 0}}, "1 segment korter dan 0.001 m overgeslagen \r\r", 1},
        {"cm", ',', {{0, 0}, {0.05, 0}, {0.05, 2}, {0.05, 2}}, "2 segmenten korter dan 0,1 cm overgeslagen \r\r", 1},
        {"inch (0.0254 m)", '.', {{0, 0}, {0.03, 0}, {10, 0}}, "1 segment korter dan 0.0394 inch overgeslagen \r\r", 1},
        {"mm", '.', {{0, 0}, {50, 0}, {50, 50}}, "", 2},
        // Narrower than a facade may be (0.01 m): joined to the next piece, the last to the one before.
        {"m", ',', {{0, 0}, {0.004, 0}, {3, 0}, {3, 0.006}}, "2 segmenten korter dan 0,01 m samengevoegd \r\r", 1},
        // A piece of exactly 10 mm away from the origin, 5.000 to 5.010 as written: a facade of its own.
        {"mm", '.', {{5000, 0}, {5010, 0}, {5010, 3000}}, "", 2},
        {"mm",
         '.',
         {{0, 0}, {0.5, 0}, {5, 0}, {5, 3000}},
         "1 segment korter dan 1 mm overgeslagen \r\r"
         "1 segment korter dan 10 mm samengevoegd \r\r",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eenheid);
        Empty(Facades(), 2);
        os::SetDecimalSeparator(c.scheiding);
        dxfin_form->eenheidcombo.setItems({"mm", "cm", "dm", "m", "inch (0.0254 m)"});
        Importeer(Plan({c.punten}), false, c.eenheid, "W");
        EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r" + std::to_string(c.gevels) +
                                     " gevels aangemaakt \r\r" + c.regel + "W_1 .. W_" + std::to_string(c.gevels) +
                                     " ingevoerd \r\rTekeneenheid: " + c.eenheid + " ");
        EXPECT_EQ(LastFilledGridRow(1, Facades()), c.gevels);
    }
}

// Nothing imported is said as such: a plan of lines only, a plan whose every segment is too short, and an elevation
// whose openings all lie outside the compartment's storey; no row is written.
TEST_F(DxfImportSummaries, NothingImportedIsSaid) {
    DxfTekst lijnen;
    lijnen.kop().lijn({0, 0}, {5, 0}).eind();
    Importeer(Schrijf(lijnen.str()), false, "m", "L");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r0 gevelblokken gevonden \r\r0 gevels aangemaakt \r\r"
                             "geen gevels ingevoerd \r\rTekeneenheid: m ");

    Importeer(Plan({{{0, 0}, {0.4, 0}, {0.4, 0.4}}}), false, "mm", "L");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r0 gevels aangemaakt \r\r"
                             "2 segmenten korter dan 1 mm overgeslagen \r\r1 gevelblok zonder gevel van minstens 10 mm "
                             "overgeslagen \r\rgeen gevels ingevoerd \r\rTekeneenheid: mm ");
    EXPECT_EQ(Facades().cell(1, LastFilledGridRow(1, Facades())), "gevel4") << "no facade row written";

    // A polyline whose every corner lies within 1 cm of another holds no facade the checks accept.
    Importeer(Plan({{{0, 0}, {4, 0}, {4, 5}}}), false, "mm", "L");
    EXPECT_EQ(
        LastMessage(),
        "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r0 gevels aangemaakt \r\r"
        "1 gevelblok zonder gevel van minstens 10 mm overgeslagen \r\rgeen gevels ingevoerd \r\rTekeneenheid: mm ");
    EXPECT_EQ(Facades().cell(1, LastFilledGridRow(1, Facades())), "gevel4") << "no facade row written";

    // Compartment K from 3 to 6 m; the one window lies from 10 to 11.5 m.
    Row(Rooms(), 3, {"K", "20", "20", "3", "nee", "3", "nee", "60", "0", "", "gevel1"});
    GridsToModel();
    Empty(Openings(), 2);
    DxfTekst aanzicht;
    aanzicht.kop().polylijn(1, {{0, 0}, {1, 0}, {1, 0.01}, {0, 0.01}});
    aanzicht.polylijn(1, {{0, 10}, {1, 10}, {1, 11.5}, {0, 11.5}}).eind();
    Importeer(Schrijf(aanzicht.str()), true, "m", "R", "K");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r2 gevelopeningen gevonden \r\r0 passen (vert) in "
                             "brandruimte  K\r\rgeen openingen ingevoerd \r\rTekeneenheid: m ");
    EXPECT_EQ(Openings().cell(1, 1), "");
}

// A second import with a prefix in use numbers on from the highest k of the rows named exactly prefix_k; names that
// only look alike (other case, a suffix, a leading zero, another prefix) do not count. No name comes twice, and the
// summary names the new rows.
TEST_F(DxfImportSummaries, ASecondImportNumbersOnWithoutDuplicates) {
    Empty(Facades(), 2);
    const std::string rechthoek = Plan({{{0, 0}, {10, 0}, {10, 5}, {0, 5}}}, 1);
    Importeer(rechthoek, false, "m", "U");
    Importeer(rechthoek, false, "m", "U");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r1 gevelblokken gevonden \r\r4 gevels aangemaakt \r\r"
                             "U_5 .. U_8 ingevoerd \r\rTekeneenheid: m ");
    std::vector<std::string> namen;
    EXPECT_TRUE(NamenUniek(Facades(), namen));
    EXPECT_EQ(namen, (std::vector<std::string>{"U_1", "U_2", "U_3", "U_4", "U_5", "U_6", "U_7", "U_8"}));

    // Look-alikes after them, and one higher number among them; a name in another case is that name.
    Row(Facades(), 9, {"U_41a", "0", "0", "1", "0"});
    Row(Facades(), 10, {"U_042", "0", "0", "1", "0"});
    Row(Facades(), 11, {"XU_43", "0", "0", "1", "0"});
    Row(Facades(), 12, {"U_12", "0", "0", "1", "0"});
    Row(Facades(), 13, {"u_13", "0", "0", "1", "0"});
    Importeer(Plan({{{0, 0}, {3, 0}}}), false, "m", "U");
    EXPECT_EQ(Facades().cell(1, 14), "U_14");
    EXPECT_TRUE(NamenUniek(Facades(), namen));

    // Openings: the same, on an elevation with two windows.
    Empty(Openings(), 2);
    DxfTekst aanzicht;
    aanzicht.kop().polylijn(1, {{0, 0}, {1, 0}, {1, 1.5}, {0, 1.5}});
    aanzicht.polylijn(1, {{3, 0}, {4, 0}, {4, 1.5}, {3, 1.5}}).eind();
    const std::string pad = Schrijf(aanzicht.str(), "aanzicht.dxf");
    Importeer(pad, true, "m", "O", "ONBEKEND");
    Importeer(pad, true, "m", "O", "ONBEKEND");
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r2 gevelopeningen gevonden \r\r2 passen (vert) in "
                             "brandruimte  ONBEKEND\r\rO_3 .. O_4 ingevoerd \r\rTekeneenheid: m ");
    EXPECT_TRUE(NamenUniek(Openings(), namen));
    EXPECT_EQ(namen, (std::vector<std::string>{"O_1", "O_2", "O_3", "O_4"}));
}

} // namespace
