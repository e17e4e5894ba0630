// IFC files as more programs write them: walls and windows under a plain product representation, names and
// descriptions holding commas, windows whose openings are round or faceted bodies reaching far beyond their walls,
// and windows that cannot be placed, named in the control window's summary.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"
#include "model/vectors.h"

namespace {

using namespace qv;

using IfcMorePrograms = qvtest::IfcGridsTest;

double MeerGetal(const std::string& s) {
    return s.empty() ? 0.0 : std::stod(s);
}

// Reads the text and writes its walls as the import command does.
void MeerImporteer(qvtest::TempDir& map, const std::string& tekst) {
    ASSERT_TRUE(qvtest::IfcImporteerTekst(map, tekst));
}

void MeerAfronden() {
    IFCcontrolform->show();
    IFCcontrolform->btnAfronden.click();
}

int MeerOpeningrijen(ui::StringGrid& grid) {
    int n = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        n += !grid.cell(1, r).empty();
    return n;
}

// The facade model record of a product, 0 when none.
int MeerGevel(int productNr) {
    const int i = ZoekIFCObject(productNr);
    if (i < 1) return 0;
    for (int g = 1; g <= nrgevels; ++g)
        if (gevels[static_cast<std::size_t>(g)].name == IFCObjects[static_cast<std::size_t>(i)].VeltroGevelNaam)
            return g;
    return 0;
}

// A window and where it lies: its wall, the middle of its opening in plan and its sill (file millimetres), its size.
struct MeerRaam {
    int raam, wand;
    double x, y, dorpel;
    const char *breed, *hoogte;
};

struct MeerGeval {
    const char* fixtuur;
    std::vector<MeerRaam> ramen;
    bool yLangsNormaal; // the windows' local Y axes point along their facades' normals
};

// Each window gives one opening row on its wall's facade, of the window's own size, within 5 cm of its place: a plain
// product representation, a comma in a wall's name and description, a round opening, and faceted wedges that reach
// 14.4 m behind their walls (one wall read by its axis and profile, one by its faceted body).
TEST_F(IfcMorePrograms, EveryWindowBecomesOneOpeningOnItsWall) {
    const MeerGeval gevallen[] = {
        {"plainrep.ifc", {{59, 37, 3100, 2000, 800, "1.200", "1.500"}}, false},
        {"commanaam.ifc", {{67, 26, 1450, 0, 900, "0.900", "1.200"}}, false},
        {"rondraam.ifc", {{48, 26, 2500, 0, 1000, "1.000", "1.000"}}, true},
        {"wigraam.ifc", {{64, 26, 3000, 0, 900, "1.000", "1.200"}, {139, 101, 15000, 0, 900, "1.000", "1.200"}}, true},
    };
    for (const MeerGeval& g : gevallen) {
        SCOPED_TRACE(g.fixtuur);
        TearDown();
        SetUp();
        qvtest::TempDir map("qv_ifcmeer");
        MeerImporteer(map, qvtest::IfcFixtuurTekst(g.fixtuur));
        EXPECT_TRUE(ifcuitkomst.overgeslagen.empty());
        EXPECT_TRUE(ifcuitkomst.ramen.empty()) << IFCcontrolform->Label3.caption();
        MeerAfronden();
        ASSERT_EQ(MeerOpeningrijen(Openings()), static_cast<int>(g.ramen.size()));
        for (std::size_t k = 0; k < g.ramen.size(); ++k) {
            const MeerRaam& m = g.ramen[k];
            SCOPED_TRACE(m.raam);
            const int rij = static_cast<int>(k) + 1, gevel = MeerGevel(m.wand);
            ASSERT_GT(gevel, 0);
            const Tgevel& f = gevels[static_cast<std::size_t>(gevel)];
            EXPECT_EQ(Openings().cell(7, rij), f.name);
            EXPECT_EQ(Openings().cell(4, rij), m.breed);
            EXPECT_EQ(Openings().cell(5, rij), m.hoogte);
            // The opening's middle, measured along the facade from its first corner, and its sill.
            const TVectorj midden{m.x / 1000, 0.0, -m.y / 1000};
            const double langs = VecDot(VecSub(midden, f.a), VecNormalize(VecSub(f.b, f.a)));
            EXPECT_NEAR(MeerGetal(Openings().cell(2, rij)) + MeerGetal(m.breed) / 2, langs, 0.05);
            EXPECT_NEAR(MeerGetal(Openings().cell(3, rij)), m.dorpel / 1000, 0.05);
            // These windows' Y axes point along their facades' normals, which the placement rule refuses.
            const TIFCObject& raam = IFCObjects[static_cast<std::size_t>(ZoekIFCObject(m.raam))];
            const TIFCLocalPlacement& plek =
                IFCLocalPlacements[static_cast<std::size_t>(ZoekIFCLocalPlacement(raam.IFCLocalPlacementnr))];
            if (g.yLangsNormaal) {
                EXPECT_GT(VecDot(VecNormalize(IFCcoordsNaarModel(plek.dirY)), f.normaal), 0.99);
            }
        }
    }
}

// An AutoCAD-style wall under a plain product representation: an axis and a swept composite-curve profile.
TEST_F(IfcMorePrograms, APlainProductRepresentationGivesTheWallItsLineAndHeight) {
    qvtest::TempDir map("qv_ifcmeer");
    MeerImporteer(map, qvtest::IfcFixtuurTekst("plainrep.ifc"));
    ASSERT_EQ(ifcuitkomst.gevelrijen, 1);
    const int g = MeerGevel(37);
    ASSERT_GT(g, 0);
    const Tgevel& f = gevels[static_cast<std::size_t>(g)];
    EXPECT_NEAR(f.breed, 6.0, 1e-6);
    EXPECT_NEAR(f.hoogte, 2.8, 1e-6);
    EXPECT_NEAR(VecLength(VecSub(f.b, TVectorj{1.0, 0.0, -2.0})), 0.0, 1e-6);
    EXPECT_EQ(Facades().cell(9, f.gridindex), "0.300");
}

// Commas inside quoted names and descriptions shift no field: the walls keep their placements and names, the
// connection its walls, the property set its list and the quantity its value.
TEST_F(IfcMorePrograms, CommasInQuotedTextsShiftNoField) {
    qvtest::TempDir map("qv_ifcmeer");
    MeerImporteer(map, qvtest::IfcFixtuurTekst("commanaam.ifc"));
    EXPECT_EQ(ifcuitkomst.gevelrijen, 2);
    const TIFCObject& wand = IFCObjects[static_cast<std::size_t>(ZoekIFCObject(26))];
    EXPECT_EQ(wand.IFCObjectName, "'mattoni a vista - 22,5 cm:1'");
    EXPECT_NE(ZoekIFCLocalPlacement(wand.IFCLocalPlacementnr), 0);
    ASSERT_EQ(nrIFCRelConnects, 1);
    EXPECT_EQ(IFCRelConnects[1].IFCnr1, 26);
    EXPECT_EQ(IFCRelConnects[1].IFCnr2, 45);
    const TIFCObject& binnen = IFCObjects[static_cast<std::size_t>(ZoekIFCObject(45))];
    EXPECT_EQ(binnen.IFCLocationLine, "ifclabel('exterior, face')");
    EXPECT_EQ(binnen.IFCLocationLineType, 1);
    const TIFCproperty& hoogte = IFCProperties[static_cast<std::size_t>(ZoekIFCProperty(73))];
    EXPECT_EQ(hoogte.PropertyValueType, 2);
    EXPECT_DOUBLE_EQ(hoogte.PropertyValueFloat, 3000.0);
    EXPECT_TRUE(IFCOnleesbaar.empty());
}

// Windows that no facade takes are named in the summary with their names and reasons, as skipped walls are: one in
// a skipped wall, one without a placement, one far from every facade. The one in the good wall is placed.
TEST_F(IfcMorePrograms, WindowsThatCannotBePlacedAreNamedInTheSummary) {
    qvtest::TempDir map("qv_ifcmeer");
    MeerImporteer(map, qvtest::IfcFixtuurTekst("raamzonderplek.ifc"));
    EXPECT_EQ(IFCcontrolform->Label3.caption(),
              "1 wand is gevel geworden; overgeslagen wanden: #68 wand zonder hoogte (geen hoogte); niet geplaatste "
              "ramen: #90 in overgeslagen wand (wand #68 overgeslagen) #92 zonder plaatsing (geen plaatsing) #98 ver "
              "weg (geen gevel gevonden)");
    EXPECT_EQ(IFCcontrolform->Label3.hint(), "overgeslagen wanden:\n#68 wand zonder hoogte (geen hoogte)\nniet "
                                             "geplaatste ramen:\n#90 in overgeslagen wand (wand #68 overgeslagen)\n#92 "
                                             "zonder plaatsing (geen plaatsing)\n#98 ver weg (geen gevel gevonden)");
    EXPECT_EQ(MeerOpeningrijen(Openings()), 0) << "the check writes nothing";
    MeerAfronden();
    ASSERT_EQ(MeerOpeningrijen(Openings()), 1);
    EXPECT_EQ(Openings().cell(7, 1), gevels[static_cast<std::size_t>(MeerGevel(26))].name);
}

// Past ten windows the summary counts the rest; its hint lists up to forty.
TEST_F(IfcMorePrograms, ManyUnplacedWindowsAreCountedPastTen) {
    std::string tekst = qvtest::IfcFixtuurTekst("raamzonderplek.ifc");
    std::string extra;
    for (int k = 0; k < 45; ++k)
        extra += "#" + std::to_string(1000 + k) + "=IFCWINDOW('r',$,'Ver',$,$,#97,$,$,1200.,1000.);\r\n";
    tekst.insert(tekst.find("ENDSEC;\r\nEND-ISO"), extra);
    qvtest::TempDir map("qv_ifcmeer");
    MeerImporteer(map, tekst);
    ASSERT_EQ(ifcuitkomst.ramen.size(), 48u);
    const std::string s = IFCcontrolform->Label3.caption();
    EXPECT_NE(s.find("#1006 ver (geen gevel gevonden) en 38 meer"), std::string::npos) << s;
    const std::string hint = IFCcontrolform->Label3.hint();
    EXPECT_NE(hint.find("\n#1036 ver (geen gevel gevonden)\nen 8 meer"), std::string::npos) << hint;
}

} // namespace
