// IFC walls whose body the reader does not take apart into two wall faces: a wall with an axis keeps to its axis,
// with its height and thickness from the body; a wall without an axis whose body is an upright rectangle extrusion
// (alone or the first operand of a clipping) takes the rectangle's long side as its axis.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc_grids_fixture.h"
#include "model/modelservices.h"

namespace {

using namespace qv;

// The suite's fixture, shared with its other cases; the case below makes its own fresh screen and tables too.
using IfcMorePrograms = qvtest::IfcGridsTest;

// The input screen and the import's tables, fresh for one test.
class AsLichaamOmgeving : public qvtest::IfcGridsTest {
public:
    AsLichaamOmgeving() { SetUp(); }
    ~AsLichaamOmgeving() override { TearDown(); }
    void TestBody() override {}
    using qvtest::GridsTest::Facades;

    // Reads the file and writes its walls as the import command does.
    void Importeer(const std::string& tekst) { ASSERT_TRUE(qvtest::IfcImporteerTekst(map_, tekst)); }
    // The facade rows with a name.
    std::vector<int> Rijen() {
        std::vector<int> rijen;
        for (int r = 1; r < Facades().rowCount(); ++r)
            if (!Facades().cell(1, r).empty()) rijen.push_back(r);
        return rijen;
    }

private:
    qvtest::TempDir map_{"qv_ifcaslichaam"};
};

TEST_F(IfcMorePrograms, AWallWithAnAxisOrARectangleExtrusionBecomesOneFacade) {
    const struct {
        const char* wat;
        const char* bestand;
        const char* kop; // a line replaced (from "#nr=" on), when not empty
        const char* regel;
        std::vector<std::string> cellen; // LO_X, LO_Y, RO_X, RO_Y, Hoogte, Hoek hor, Omhoog, Wanddikte
    } gevallen[] = {
        {"an axis and a faceted body whose long sides are two faces each",
         "axis_oddbody.ifc",
         "",
         "",
         {"4.000", "0.000", "0.000", "0.000", "3.000", "90.000", "0.000", "0.300"}},
        {"no axis, a rectangle extrusion clipped at 2.7 m",
         "noaxis_boolean.ifc",
         "",
         "",
         {"4.000", "5.100", "10.000", "5.100", "2.700", "90.000", "0.000", "0.200"}},
        {"no axis, the rectangle extrusion alone",
         "noaxis_boolean.ifc",
         "#23=",
         "#23=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(#17));",
         {"4.000", "5.100", "10.000", "5.100", "4.000", "90.000", "0.000", "0.200"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        AsLichaamOmgeving o;
        std::string t = qvtest::IfcFixtuurTekst(g.bestand);
        if (*g.kop) {
            const std::size_t b = t.find(std::string("\n") + g.kop);
            ASSERT_NE(b, std::string::npos);
            t.replace(b + 1, t.find('\n', b + 1) - b - 1, g.regel);
        }
        o.Importeer(t);
        EXPECT_EQ(IFCcontrolform->Label3.caption(), "1 wand is gevel geworden");
        const std::vector<int> rijen = o.Rijen();
        ASSERT_EQ(rijen.size(), 1u);
        for (int c = 2; c <= 9; ++c)
            EXPECT_EQ(o.Facades().cell(c, rijen[0]), g.cellen[static_cast<std::size_t>(c - 2)]) << "column " << c;
    }
}

} // namespace
