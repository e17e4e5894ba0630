// Tests of the bulk editing window's opening tools: fill the facade, mirror in the facade, select in between.
#include <string>

#include "forms/form1.h"
#include "input/openingtools.h"
#include "input/undo.h"
#include "model/grids_fixture.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "view3d/selection.h"

namespace qvtest {
namespace {

using namespace qv;

// Each test builds one facade with Model(), selects openings by their index, runs a tool and
// compares grid cells. The tools work on the current selection, so selecting has to come after
// Model().
class OpeningTools : public GridsTest {
protected:
    // Gives the three-decimal form in which the tools write numbers. A cell still holding "0.5"
    // instead of "0.500" was therefore not written.
    static std::string F(double x) { return os::FormatFloat("0.000", x); }
    // Facade G (width b, 6 m high) of compartment K of kind soort with openings given as rows.
    void Model(double b, const std::string& soort, const std::vector<Cells>& rows) {
        Facade(1, {"G", "0", "0", std::to_string(b), "0", "6", "90", "0", ""});
        Room(1, {"K", std::to_string(b), "10", "3", "nee", "0", soort, "60", "4", "", "G"});
        for (size_t i = 0; i < rows.size(); ++i)
            Opening(static_cast<int>(i) + 1, rows[i]);
        GridsToModel();
        ASSERT_EQ(nropeningen, static_cast<int>(rows.size()));
        // The cut corners are set by hand after the conversion, 0.2 m in from each end of the
        // facade. For b = 10 they lie at 0.2 and 9.8, leaving 9.6 m to fill.
        gevels[1].cuta = VecAdd(gevels[1].a, {0.2, 0.0, 0.0});
        gevels[1].cutb = VecAdd(gevels[1].a, {b - 0.2, 0.0, 0.0});
        // Stores the finished set-up as an undo step, so later edits have a state to return to.
        BewaarInvoerStap(true);
    }
    // Columns 2 to 5 hold the offset to the right, the offset upwards, the width and the height.
    Cells Row(int r) {
        Cells c;
        for (int k = 2; k <= 5; ++k)
            c.push_back(Openings().cell(k, r));
        return c;
    }
};

TEST_F(OpeningTools, FillAloneBesideAnotherAndSemi) {
    const Cells o1{"O1", "2", "0.5", "1", "1", "nee", "G", "K", "", ""};
    const Cells o2{"O2", "5", "0.5", "1", "1", "nee", "G", "K", "", ""};
    const Cells semi{"O2", "5", "0.5", "1", "1", "nee", "G", "K", "S0.00", ""};
    // The selected O1 is filled only when it is alone on the facade. A second opening, ordinary or
    // semi, blocks it.
    const struct {
        std::vector<Cells> rows;
        bool gevuld;
    } cases[] = {{{o1}, true}, {{o1, o2}, false}, {{o1, semi}, false}};
    for (const auto& c : cases) {
        SetUp();
        Model(10.0, "brandruimte", c.rows);
        SelecteerOpening3D(1);
        OpeningenGevelvullend(false, true);
        // The fill stays 1 mm clear of both cut corners: 0.2 + 0.001 = 0.201 and 9.6 - 0.002 =
        // 9.598. It starts at the floor and takes the compartment's height. A refused fill leaves
        // the cells as typed.
        const Cells verwacht =
            c.gevuld ? Cells{F(0.201), F(0.0), F(9.598), F(brandruimtes[1].bH)} : Cells{"2", "0.5", "1", "1"};
        EXPECT_EQ(Row(1), verwacht) << c.rows.size();
        EXPECT_EQ(ui::Headless().messageCount(), c.gevuld ? 0 : 1);
    }
    // The semi-opening beside an ordinary one is still filled.
    SetUp();
    Model(10.0, "brandruimte", {o1, semi});
    SelecteerOpening3D(2);
    OpeningenGevelvullend(true, true);
    // Here only the horizontal cells are rewritten; the typed "0.5" and "1" show that offset
    // upwards and height were left alone.
    EXPECT_EQ(Row(2), (Cells{F(0.201), "0.5", F(9.598), "1"}));
}

TEST_F(OpeningTools, FillIndustrieByRules) {
    // For an industrial compartment the rule set decides the height: halfway between bH and
    // plafond under the first, the full bH under the second.
    const struct {
        const char* regels;
        bool half;
    } cases[] = {{"NEN6068_2020", true}, {"NEN6060_INDUSTRIE", false}};
    for (const auto& c : cases) {
        SetUp();
        Model(10.0, "industrie", {{"O1", "2", "0.5", "1", "1", "nee", "G", "K", "", ""}});
        // If the two were equal, their mean would be bH as well and the cases could not be told
        // apart.
        ASSERT_NE(brandruimtes[1].plafond, brandruimtes[1].bH);
        const int idx = visualform->rekencombo.indexOf(c.regels);
        ASSERT_GE(idx, 0) << c.regels;
        visualform->rekencombo.setItemIndex(idx);
        SelecteerOpening3D(1);
        OpeningenGevelvullend(false, true);
        const Tbrandruimte& b = brandruimtes[1];
        EXPECT_EQ(Openings().cell(5, 1), F(c.half ? (b.bH + b.plafond) / 2.0 : b.bH)) << c.regels;
    }
}

TEST_F(OpeningTools, FillLeavesOpeningsWithoutCompartmentOrCorners) {
    // Case 0 gives the opening a compartment name that does not exist, case 1 puts both cut
    // corners at zero. Both change the model tables after the conversion; the grid stays as it
    // was. The message has to name the opening.
    for (const int geval : {0, 1}) {
        SetUp();
        Model(10.0, "brandruimte", {{"O1", "2", "0.5", "1", "1", "nee", "G", "K", "", ""}});
        if (geval == 0)
            openingen[1].b_name = "weg";
        else
            gevels[1].cuta = gevels[1].cutb = {};
        SelecteerOpening3D(1);
        OpeningenGevelvullend(false, true);
        EXPECT_EQ(Row(1), (Cells{"2", "0.5", "1", "1"})) << geval;
        ASSERT_NE(ui::Headless().lastMessage(), nullptr);
        EXPECT_NE(ui::Headless().lastMessage()->text.find("O1"), std::string::npos) << geval;
    }
}

TEST_F(OpeningTools, MirrorTwiceAndUndo) {
    Model(6.0, "brandruimte", {{"O1", "0.5", "0.5", "1", "1", "nee", "G", "K", "", ""}});
    SelecteerOpening3D(1);
    // The edit makes the results stale and the main window says so.
    resultatenverouderd = false;
    // Hidden first, so that its being visible afterwards can only come from the edit.
    Form1->Label2.hide();
    OpeningenSpiegelen(true);
    // Mirrored in the 6 m facade: 6 - 0.5 - 1 = 4.5.
    EXPECT_EQ(Openings().cell(2, 1), "4.500");
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
    // Brings the mirrored position into the model, so the second mirroring starts from 4.5 and
    // gives 6 - 4.5 - 1 = 0.5.
    GridsToModel();
    OpeningenSpiegelen(true);
    EXPECT_EQ(Openings().cell(2, 1), F(0.5));
    // One undo takes back the second mirroring only, as each one is a step of its own.
    HerstelInvoerStap();
    EXPECT_EQ(Openings().cell(2, 1), "4.500");
}

TEST_F(OpeningTools, SelectInBetween) {
    // A and B both span 1 to 2 m across, at heights 0.5 to 1.5 and 4 to 5. X, at 1.2 to 1.7 across
    // and 2 to 3 high, lies between them; Y, at 6 to 7 across, lies beside them.
    Model(10.0, "brandruimte",
          {{"A", "1", "0.5", "1", "1", "nee", "G", "K", "", ""},
           {"B", "1", "4", "1", "1", "nee", "G", "K", "", ""},
           {"X", "1.2", "2", "0.5", "1", "nee", "G", "K", "", ""},
           {"Y", "6", "2", "1", "1", "nee", "G", "K", "", ""}});
    gevels[1].schilderen = true;
    SelecteerOpening3D(1);
    EXPECT_FALSE(TussenliggendeOpeningenSelecteren());
    EXPECT_EQ(ui::Headless().lastMessage()->text, "selecteer twee openingen voor deze bewerking");
    SelecteerOpening3D(2);
    EXPECT_TRUE(TussenliggendeOpeningenSelecteren());
    // X has index 3 and is listed between the two openings that were selected first, not after
    // them.
    EXPECT_EQ(SelectieIndices(visualform->ListBox1), (std::vector<int>{1, 3, 2}));
}

} // namespace
} // namespace qvtest
