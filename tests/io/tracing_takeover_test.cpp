// Tracing facades and openings over a scaled picture and taking them over into the input screen's grids: the rows,
// their names, the right-angle snap, Ctrl+Z, the clipboard copy, the refusals and the one undo step.
#include <functional>

#include "forms/foutfrm.h"
#include "input/undo.h"
#include "io/tracing/overtrekgeometrie.h"
#include "io/tracing_fixture.h"
#include "model/gridstomodel.h"

using namespace qvtest;

namespace {

class TracingTakeOver : public TracingTest {
protected:
    void SetUp() override {
        TracingTest::SetUp();
        LoadPicture();
        Scale();
    }
    static qv::ui::StringGrid& Facades() { return qv::inputform->StringGrid2; }
    static qv::ui::StringGrid& Openings() { return qv::inputform->StringGrid1; }
    static void TakeOver() { W().bt_overnemen.click(); }
    static void OpeningMode(const std::string& gevel, const std::string& ruimte) {
        W().elementcombobox.select(1);
        W().gevelcombobox.setText(gevel);
        W().brandcombobox.setText(ruimte);
    }
    // A compartment of the model at the level, in its grid row as the take-over's input check reads it.
    static void Room(const std::string& naam, double nivo) {
        const std::vector<std::string> rij = {naam,          "10", "10", "3", "nee", std::to_string(nivo),
                                              "brandruimte", "60", "0"};
        for (std::size_t c = 0; c < rij.size(); ++c)
            qv::inputform->StringGrid3.setCell(static_cast<int>(c) + 1, 1, rij[c]);
    }
    // A facade of the model 10 m wide and 4 m high, in the facade grid's first row.
    static void ModelFacade(const std::string& naam) {
        const std::vector<std::string> rij = {naam, "0", "-20", "10", "-20", "4", "90", "0"};
        for (std::size_t c = 0; c < rij.size(); ++c)
            Facades().setCell(static_cast<int>(c) + 1, 1, rij[c]);
    }
    using Cells = std::vector<std::string>;
};

TEST_F(TracingTakeOver, FacadePolylineBecomesFacadeRows) {
    Trace(0, 0);
    Trace(10, 0);
    Trace(10, 8);
    Key(qv::ui::vk::Escape);
    TakeOver();
    EXPECT_EQ(LastMessage(), "gegevens zijn in de tabellen geplaatst....");
    EXPECT_EQ(Row(Facades(), 2, 8), (Cells{"gb1", "0.000", "0.000", "10.000", "0.000", "4", "90", "0"}));
    EXPECT_EQ(Row(Facades(), 3, 8), (Cells{"gb2", "10.000", "0.000", "10.000", "8.000", "4", "90", "0"}));
    EXPECT_EQ(Facades().cell(1, 4), "");
    EXPECT_EQ(W().ListBox1.count(), 0);
    EXPECT_EQ(qv::schaalstap, 3);
    EXPECT_TRUE(qv::invoergewijzigd);
    EXPECT_EQ(qv::laatstegrid, "stringgrid2");
    // The traced lines stay on the picture.
    EXPECT_EQ(W().sgImage1.overlay.ops().size(), 2u);
}

TEST_F(TracingTakeOver, NamesTheModelOrTheGridHoldAreSkipped) {
    ModelFacade("gb1");
    Trace(0, 0);
    Trace(10, 0);
    Trace(10, 8);
    Key(qv::ui::vk::Escape);
    TakeOver();
    // The new rows follow the model's row after an empty one.
    EXPECT_EQ(Facades().cell(1, 3), "gb2");
    EXPECT_EQ(Facades().cell(1, 4), "gb3");
    // A second take-over before the model is rebuilt from the grids goes on after the names in the grid.
    Trace(0, 8);
    Trace(0, 0);
    Key(qv::ui::vk::Escape);
    TakeOver();
    EXPECT_EQ(Row(Facades(), 6, 5), (Cells{"gb4", "0.000", "8.000", "0.000", "0.000"}));
}

TEST_F(TracingTakeOver, NoFacadeAcrossLinesAndNoneFromAOnePointLine) {
    Trace(0, 0);
    Trace(4, 0);
    Key(qv::ui::vk::Escape);
    Trace(6, 6); // a line of one point
    Key(qv::ui::vk::Escape);
    Trace(0, 2);
    Trace(0, 6);
    Key(qv::ui::vk::Escape);
    const auto lijnen = qv::OvertrekLijnen(W().ListBox1.items());
    ASSERT_EQ(lijnen.size(), 3u);
    EXPECT_EQ(lijnen[1].size(), 1u);
    TakeOver();
    EXPECT_EQ(Row(Facades(), 2, 5), (Cells{"gb1", "0.000", "0.000", "4.000", "0.000"}));
    EXPECT_EQ(Row(Facades(), 3, 5), (Cells{"gb2", "0.000", "2.000", "0.000", "6.000"}));
    EXPECT_EQ(Facades().cell(1, 4), "");
}

TEST_F(TracingTakeOver, OnlyOnePointLinesGiveNothing) {
    Trace(1, 1);
    Key(qv::ui::vk::Escape);
    Trace(2, 2);
    Key(qv::ui::vk::Escape);
    const int stap = qv::undonieuwste;
    TakeOver();
    EXPECT_EQ(LastMessage(), "geen gegevens beschikbaar......");
    EXPECT_EQ(Facades().cell(1, 2), "");
    EXPECT_EQ(qv::undonieuwste, stap);
}

TEST_F(TracingTakeOver, OpeningFromTwoCornersOnAFacadeElevation) {
    Room("K1", 3.0);
    struct Case {
        const char* wat;
        qv::Punt2 c1, c2;
    };
    // The second case is traced from the upper corner: the sizes stay positive.
    const Case cases[] = {{"lower corner first", {2, 4}, {3.2, 6.1}},
                          {"upper corner first", {3.2, 6.1}, {2, 4}},
                          {"upper-left corner first", {2, 6.1}, {3.2, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        // Each case on an empty opening grid (the rows name a facade the model lacks, an input error).
        for (int r = 1; r < Openings().rowCount(); ++r)
            for (int col = 1; col < Openings().colCount(); ++col)
                Openings().setCell(col, r, {});
        W().Edit3.setText("0.1");
        OpeningMode("g1", "K1");
        Trace(c.c1.x, c.c1.y);
        Trace(c.c2.x, c.c2.y);
        EXPECT_FALSE(W().lijnactief);
        TakeOver();
        EXPECT_EQ(LastMessage(), "gegevens zijn in de tabellen geplaatst....");
        EXPECT_EQ(Row(Openings(), 2, 9), (Cells{"O1", "2.00", "1.00", "1.20", "2.10", "ja", "g1", "K1", ""}));
        EXPECT_EQ(qv::laatstegrid, "stringgrid1");
    }
}

TEST_F(TracingTakeOver, SecondOpeningTakeOverGoesOnAfterTheGridsNames) {
    // A compartment K1 inside the facades g1 g2 g3, in the grids and the model.
    const auto row = [](qv::ui::StringGrid& g, int r, const Cells& cells) {
        for (size_t c = 0; c < cells.size(); ++c)
            g.setCell(static_cast<int>(c) + 1, r, cells[c]);
    };
    Facades().setRowCount(5);
    row(Facades(), 1, {"g1", "0", "0", "10", "0", "3", "90", "0"});
    row(Facades(), 2, {"g2", "10", "0", "10", "10", "3", "90", "0"});
    row(Facades(), 3, {"g3", "10", "10", "0", "0", "3", "90", "0"});
    row(qv::inputform->StringGrid3, 1, {"K1", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "g1 g2 g3"});
    qv::GridsToModel();
    for (int keer = 1; keer <= 2; ++keer) {
        OpeningMode("g1", "K1");
        Trace(1, 1);
        Trace(2, 2);
        TakeOver();
        ASSERT_FALSE(qv::ernstfout) << qv::foutform->ListBox1.item(qv::foutform->ListBox1.count() - 1);
    }
    EXPECT_EQ(Openings().cell(1, 2), "O1");
    EXPECT_EQ(Openings().cell(1, 4), "O2");
}

TEST_F(TracingTakeOver, RightAngleTracingSnapsToTheLastPoint) {
    W().Edit3.setText("0.1");
    W().orthocheckbox.setChecked(true);
    Trace(0, 0);
    Trace(5, 0.4);
    EXPECT_EQ(W().ListBox1.item(0), "5.0000 0.0000");
    Trace(5.3, 6);
    EXPECT_EQ(W().ListBox1.item(0), "5.0000 6.0000");
    // Shift with the left button snaps without the check box.
    W().orthocheckbox.setChecked(false);
    Click(Px(9), Py(6.4), qv::ui::ssShift);
    EXPECT_EQ(W().ListBox1.item(0), "9.0000 6.0000");
    EXPECT_EQ(qv::Loodrecht({5.3, 6}, {5, 0}), (qv::Punt2{5, 6}));
}

TEST_F(TracingTakeOver, RefusalsWriteNothing) {
    Room("K1", 0.0);
    struct Case {
        const char* wat;
        std::function<void()> maak;
        std::string melding;
    };
    const Case cases[] = {
        {"empty list", [] {}, "geen gegevens beschikbaar......"},
        {"line still being drawn",
         [] {
             Trace(0, 0);
             Trace(1, 0);
         },
         "U bent een lijnstuk aan het tekenen; maak eerst lijnstuk af...(escape)"},
        {"no facade name",
         [] {
             Trace(0, 0);
             Trace(1, 0);
             Key(qv::ui::vk::Escape);
             W().Edit1.setText("");
         },
         "U moet een gevelnaam invullen..."},
        {"opening with its second corner missing",
         [] {
             OpeningMode("g1", "K1");
             Trace(0, 0);
             Trace(1, 1);
             Trace(2, 2);
         },
         "U bent een lijnstuk aan het tekenen; maak eerst lijnstuk af...(escape)"},
        {"opening without compartment",
         [] {
             OpeningMode("g1", "");
             Trace(0, 0);
             Trace(1, 1);
         },
         "U moet een gevel en een brandruimte kiezen...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        W().ListBox1.clear();
        W().lijnactief = false;
        W().elementcombobox.select(0);
        W().Edit1.setText("gb");
        const int stap = qv::undonieuwste;
        c.maak();
        TakeOver();
        EXPECT_EQ(LastMessage(), c.melding);
        EXPECT_EQ(Facades().cell(1, 2), "");
        EXPECT_EQ(Openings().cell(1, 2), "");
        EXPECT_EQ(qv::undonieuwste, stap);
    }
}

TEST_F(TracingTakeOver, TakeOverIsOneUndoStep) {
    qv::BewaarInvoerStap(false); // the grids as they stand, as after loading a model
    Trace(0, 0);
    Trace(10, 0);
    Trace(10, 8);
    Key(qv::ui::vk::Escape);
    qv::bestandgewijzigd = false;
    TakeOver();
    EXPECT_TRUE(qv::bestandgewijzigd);
    ASSERT_EQ(Facades().cell(1, 3), "gb2");
    qv::HerstelInvoerStap();
    EXPECT_EQ(Facades().cell(1, 2), "");
    EXPECT_EQ(Facades().cell(1, 3), "");
}

TEST_F(TracingTakeOver, CtrlZTakesBackPointsAndTheirSegments) {
    Trace(0, 0);
    Trace(4, 0);
    Trace(4, 3);
    ASSERT_EQ(W().sgImage1.overlay.ops().size(), 3u); // two segments and the rubber band
    CtrlZ();
    EXPECT_EQ(W().ListBox1.items(), (std::vector<std::string>{"4.0000 0.0000", "0.0000 0.0000", ">polylijn"}));
    // The line goes on from (4, 0): its segment to (4, 3) is gone, and the rubber band until the pointer moves.
    ASSERT_EQ(W().sgImage1.overlay.ops().size(), 1u);
    EXPECT_EQ(W().sgImage1.overlay.ops()[0].points, (std::vector<qv::ui::Point>{{100, 500}, {300, 500}}));
    EXPECT_DOUBLE_EQ(W().laatstex, 4.0);
    EXPECT_DOUBLE_EQ(W().laatstey, 0.0);
    Key(qv::ui::vk::Escape);
    CtrlZ(); // with no line drawn and fewer than three entries left, the list empties
    EXPECT_EQ(W().ListBox1.count(), 0);
    CtrlZ();
    EXPECT_EQ(LastMessage(), "geen gegevens om te herstellen aanwezig....");
}

TEST_F(TracingTakeOver, CtrlZInOpeningModeRemovesTheWholeOpening) {
    OpeningMode("g1", "K1");
    Trace(0, 0);
    Trace(1, 1);
    Trace(2, 2);
    Trace(3, 3);
    ASSERT_EQ(W().ListBox1.count(), 6);
    CtrlZ();
    EXPECT_EQ(W().ListBox1.items(), (std::vector<std::string>{"1.0000 1.0000", "0.0000 0.0000", ">polylijn"}));
}

TEST_F(TracingTakeOver, CopyPutsTheListOnTheClipboardOldestFirst) {
    Trace(0, 0);
    Trace(2.5, 1);
    W().Copy1.click();
    EXPECT_EQ(qv::ui::Clipboard::asText(), ">polylijn\t\t\n0.0000\t0.0000\t\n2.5000\t1.0000\t\n");
}

TEST_F(TracingTakeOver, InputErrorStopsTheTakeOverAndShowsTheErrors) {
    Trace(0, 0);
    Trace(1, 0);
    Key(qv::ui::vk::Escape);
    // A facade row whose coordinates are no numbers is an input error.
    Facades().setRowCount(std::max(Facades().rowCount(), 3));
    for (int c = 1; c <= 8; ++c)
        Facades().setCell(c, 1, c == 1 ? "x1" : "abc");
    TakeOver();
    ASSERT_TRUE(qv::ernstfout);
    EXPECT_EQ(Facades().cell(1, 2), "");
    EXPECT_EQ(W().ListBox1.count(), 3);
    EXPECT_FALSE(W().busylabel.visible());
}

TEST_F(TracingTakeOver, InputScreenOpensTheWindowOnlyWithoutInputError) {
    W().hide();
    qv::inputform->Invoerbitmap1Click();
    EXPECT_TRUE(W().visible());
    W().hide();
    Facades().setRowCount(std::max(Facades().rowCount(), 3));
    for (int c = 1; c <= 8; ++c)
        Facades().setCell(c, 1, c == 1 ? "x1" : "abc");
    qv::inputform->Invoerbitmap1Click();
    EXPECT_FALSE(W().visible());
}

} // namespace
