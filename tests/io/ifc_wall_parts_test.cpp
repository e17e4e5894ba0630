// An IFC wall whose only representation of its own is its axis, its body the parts aggregated to it (a faceted brick
// part and an extruded insulation part): one facade along the axis, as high, low and thick as the parts together,
// with the window of its opening placed in it, whether the opening voids the wall or one of its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"

namespace {

using namespace qv;

class IfcWallParts : public qvtest::IfcGridsTest {
protected:
    qvtest::TempDir map_{"qv_ifcdelen"};

    double Getal(ui::StringGrid& g, int kolom, int rij) {
        const std::string t = g.cell(kolom, rij);
        return t.empty() ? std::nan("") : std::stod(t);
    }
};

std::string DelenVervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const std::size_t p = tekst.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    return p == std::string::npos ? tekst : tekst.replace(p, oud.size(), nieuw);
}

// wallparts.ifc: wall #39 at (1, 2) running along world +Y, axis 4.581 long; a brick part, 0.220 thick, and an insulation
// part, 0.100 thick, 0 to 3 m, side by side left of the axis (world x 1.000 to 0.680); a window 1.000 x 1.200 with its
// sill at 0.900 filling an opening from 1.500 to 2.500 along the axis, which voids the wall.
TEST_F(IfcWallParts, AWallOfPartsIsOneFacadeWithItsWindow) {
    const std::string bestand = qvtest::IfcFixtuurTekst("wallparts.ifc");
    const struct {
        const char* wat;
        std::string tekst;
    } gevallen[] = {
        {"as written", bestand},
        {"the opening voids the brick part", DelenVervang(bestand, "#5,$,$,#39,#120);", "#5,$,$,#83,#120);")},
        {"without an axis, the line from the parts' plan", DelenVervang(bestand, "#33,#38,$);", "#33,$,$);")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TearDown();
        SetUp();
        ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, g.tekst));
        EXPECT_EQ(IFCcontrolform->Label3.caption(), "1 wand is gevel geworden");
        const int rij = qvtest::IfcWandRij(Facades(), 39);
        ASSERT_GT(rij, 0);
        const double lx = Getal(Facades(), 2, rij), ly = Getal(Facades(), 3, rij);
        const double rx = Getal(Facades(), 4, rij), ry = Getal(Facades(), 5, rij);
        EXPECT_NEAR(std::hypot(rx - lx, ry - ly), 4.581, 0.002);
        EXPECT_NEAR(Getal(Facades(), 6, rij), 3.000, 0.001);
        EXPECT_NEAR(Getal(Facades(), 8, rij), 0.000, 0.001);
        EXPECT_NEAR(Getal(Facades(), 9, rij), 0.320, 0.001);
        IFCcontrolform->show();
        IFCcontrolform->btnAfronden.click();
        // On a face of the parts, along world y from 2.000 to 6.581.
        const double x = Getal(Facades(), 2, rij);
        EXPECT_TRUE(std::fabs(x - 1.000) < 0.002 || std::fabs(x - 0.680) < 0.002) << x;
        EXPECT_NEAR(Getal(Facades(), 4, rij), x, 0.002);
        EXPECT_NEAR(std::fabs(Getal(Facades(), 5, rij) - Getal(Facades(), 3, rij)), 4.581, 0.002);
        // The window: one opening in that facade, its own size, its sill 0.900 above the base, its middle 2.000 along
        // the axis (world y 4.000).
        ASSERT_EQ(Openings().cell(7, 1), Facades().cell(1, rij));
        EXPECT_TRUE(Openings().cell(1, 2).empty());
        const double breed = Getal(Openings(), 4, 1),
                     l = std::fabs(Getal(Facades(), 5, rij) - Getal(Facades(), 3, rij));
        EXPECT_NEAR(breed, 1.000, 0.002);
        EXPECT_NEAR(Getal(Openings(), 5, 1), 1.200, 0.002);
        EXPECT_NEAR(Getal(Openings(), 3, 1), 0.900, 0.002);
        const double f = (Getal(Openings(), 2, 1) + breed / 2) / l;
        EXPECT_NEAR(Getal(Facades(), 3, rij) + (Getal(Facades(), 5, rij) - Getal(Facades(), 3, rij)) * f, 4.000, 0.002);
    }
}

} // namespace
