// Tests of the bulk editing window's geometric modes and its "Ok" course: copy, move, resize, the alignments, the
// refusals that leave grids and undo ring untouched, the overlap check, the keys and the two ways in.
#include <algorithm>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "forms/selecteditfrm.h"
#include "input/undo.h"
#include "model/grids_fixture.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "view3d/picking.h"
#include "view3d/selection.h"

namespace qvtest {
namespace {

using namespace qv;

class BulkEditGeometry : public GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        os::SetDecimalSeparator('.');
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        GridsTest::TearDown();
    }
    Tselecteditform& E() { return *selecteditform; }

    // Facade G along X (10 m), facade Q parallel to it 5 m further, facade P across at the end of G; compartment K
    // on G and P, compartment L on Q; the openings as rows. The grids are stored as the current undo step.
    void Model(const std::vector<Cells>& rows) {
        Facade(1, {"G", "0", "0", "10", "0", "6", "90", "0", ""});
        Facade(2, {"P", "10", "0", "10", "10", "6", "90", "0", ""});
        Facade(3, {"Q", "0", "5", "10", "5", "6", "90", "0", ""});
        Room(1, {"K", "10", "10", "6", "nee", "0", "brandruimte", "60", "0", "", "G P"});
        Room(2, {"L", "10", "10", "6", "nee", "0", "brandruimte", "60", "0", "", "Q"});
        for (size_t i = 0; i < rows.size(); ++i)
            Opening(static_cast<int>(i) + 1, rows[i]);
        GridsToModel();
        ASSERT_EQ(nropeningen, static_cast<int>(rows.size()));
        BewaarInvoerStap(true);
    }
    static Cells Hole(const std::string& naam, const char* re, const char* omh, const char* b, const char* h,
                      const std::string& gevel = "G", const std::string& ruimte = "K") {
        return {naam, re, omh, b, h, "nee", gevel, ruimte, "", ""};
    }
    void Select(const std::vector<int>& openings) {
        for (int i : openings)
            SelecteerOpening3D(i);
    }
    // Checks one mode as the tool palette does, with the shift fields.
    void Mode(ui::RadioButton& r, const char* dx = "0", const char* dy = "0") {
        r.setChecked(true);
        E().Edit1.setText(dx);
        E().Edit3.setText(dy);
    }
    // Re, Omh, B, H of a grid row.
    Cells Row(int r) {
        Cells c;
        for (int k = 2; k <= 5; ++k)
            c.push_back(Openings().cell(k, r));
        return c;
    }
    std::vector<Cells> All() {
        std::vector<Cells> rows;
        for (int r = 0; r < Openings().rowCount(); ++r) {
            Cells c;
            for (int k = 0; k < Openings().colCount(); ++k)
                c.push_back(Openings().cell(k, r));
            rows.push_back(c);
        }
        return rows;
    }
    std::string LastMessage() {
        const auto* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string{};
    }
    void Key(int key, ui::ShiftState shift, bool down) {
        ui::KeyEvent e{key, shift, false};
        if (down)
            E().dispatchKeyDown(e);
        else
            E().dispatchKeyUp(e);
    }
};

// An empty selection: move and resize change nothing but still record a step; a copy only adds the empty row.
TEST_F(BulkEditGeometry, EmptySelection) {
    for (int mode = 0; mode < 3; ++mode) {
        SetUp();
        Model({Hole("A", "1", "0.5", "1", "1")});
        ui::RadioButton* r[] = {&E().RadioButton5, &E().RadioButton11, &E().RadioButton3};
        Mode(*r[mode], "1", "0");
        const std::vector<Cells> voor = All();
        const int stap = undopositie;
        E().Button1.click();
        std::vector<Cells> na = All();
        if (mode == 2) {
            ASSERT_EQ(na.size(), voor.size() + 1);
            EXPECT_EQ(na.back(), Cells(static_cast<size_t>(Openings().colCount())));
            na.pop_back();
        }
        EXPECT_EQ(na, voor) << mode;
        EXPECT_NE(undopositie, stap) << mode;
        EXPECT_EQ(ui::Headless().messageCount(), 0) << mode;
    }
}

TEST_F(BulkEditGeometry, CopyRefusedForATooSmallShift) {
    Model({Hole("A", "1", "0.5", "1", "1")});
    Select({1});
    Mode(E().RadioButton3, "0", "0.05");
    const std::vector<Cells> voor = All();
    const int stap = undopositie;
    E().show();
    E().Button1.click();
    EXPECT_EQ(LastMessage(), "Copieren niet mogelijk door te kleine verschuiving ");
    EXPECT_EQ(All(), voor);
    EXPECT_EQ(undopositie, stap);
    EXPECT_TRUE(E().visible());
}

// Two copies of two openings with dx 3: at 3 and 6 m, named by consecutive numbers, pass after pass; the copies of
// the last pass become the selection; one undo step takes it all back.
TEST_F(BulkEditGeometry, CopiesAtThreeAndSix) {
    Model({Hole("A", "0.5", "0.5", "1", "1"), Hole("B", "0.5", "3", "1", "1")});
    Select({1, 2});
    Mode(E().RadioButton3, "3", "0");
    E().ed_aantal.setText("2");
    const std::vector<Cells> voor = All();
    E().Button1.click();
    const struct {
        int rij;
        const char* naam;
        Cells cellen;
    } verwacht[] = {{3, "O1", {"3.500", "0.500", "1", "1"}},
                    {4, "O2", {"3.500", "3.000", "1", "1"}},
                    {5, "O3", {"6.500", "0.500", "1", "1"}},
                    {6, "O4", {"6.500", "3.000", "1", "1"}}};
    for (const auto& v : verwacht) {
        EXPECT_EQ(Openings().cell(1, v.rij), v.naam);
        EXPECT_EQ(Row(v.rij), v.cellen) << v.naam;
        EXPECT_EQ(Openings().cell(7, v.rij), "G") << v.naam;
    }
    EXPECT_EQ(nropeningen, 6);
    EXPECT_EQ(SelectieIndices(visualform->ListBox1), (std::vector<int>{5, 6}));
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    HerstelInvoerStap();
    EXPECT_EQ(All(), voor);
}

TEST_F(BulkEditGeometry, MoveKeepsAWidthOfAtMostTenCentimetresUnwritten) {
    Model({Hole("A", "1", "0.5", "0.55", "1"), Hole("B", "4", "0.5", "2", "1")});
    Select({1, 2});
    Mode(E().RadioButton5, "0.5", "0.25");
    E().CheckBox1.setChecked(true);
    E().Button1.click();
    EXPECT_EQ(Row(1), (Cells{"1.500", "0.750", "0.55", "1"}));
    EXPECT_EQ(Row(2), (Cells{"4.500", "0.750", "1.500", "1"}));
}

TEST_F(BulkEditGeometry, ResizeSmaller) {
    Model({Hole("A", "1", "0.5", "1.2", "1")});
    Select({1});
    Mode(E().RadioButton11);
    E().comboWijzig.setItemIndex(1); // "verkleinen"
    E().edLinks.setText("0.1");
    E().edrechts.setText("0.1");
    E().edBoven.setText("");
    E().edOnder.setText("0");
    E().Button1.click();
    EXPECT_EQ(Row(1), (Cells{"1.100", "0.500", "1.000", "1.000"}));
    // A field that is no number refuses the resize.
    E().edBoven.setText("x");
    const std::vector<Cells> voor = All();
    E().Button1.click();
    EXPECT_EQ(LastMessage(), "geen correcte waarde(n) ingevuld, afgebroken....");
    EXPECT_EQ(All(), voor);
}

// Top edges in line with the reference: an opening higher than the reference's top gets "0.00".
TEST_F(BulkEditGeometry, TopEdgesInLine) {
    Model({Hole("R", "1", "0.5", "1", "1"), Hole("A", "3", "0", "1", "2.5"), Hole("B", "5", "0", "1", "0.75")});
    Select({1, 2, 3});
    Mode(E().RadioButton2);
    E().Button1.click();
    EXPECT_EQ(Openings().cell(3, 2), "0.00");
    EXPECT_EQ(Openings().cell(3, 3), "0.75");
    EXPECT_EQ(Openings().cell(3, 1), "0.5");
}

// Left edges: the first opening of a compartment's run by projection, the next by the same amount; right edges keep
// three decimals for the following openings too, so the spacing of the run stays.
TEST_F(BulkEditGeometry, EdgesInLineAcrossParallelFacades) {
    const std::vector<Cells> rows = {Hole("R", "1", "0.5", "1", "1"), Hole("X", "4", "0.5", "1", "1", "Q", "L"),
                                     Hole("Y", "6.123", "0.5", "1", "1", "Q", "L")};
    Model(rows);
    Select({1, 2, 3});
    Mode(E().RadioButton4);
    E().Button1.click();
    EXPECT_EQ(Openings().cell(2, 2), "1.000");
    EXPECT_EQ(Openings().cell(2, 3), "3.123");
    SetUp();
    Model(rows);
    Select({1, 2, 3});
    Mode(E().RadioButton7);
    E().Button1.click();
    EXPECT_EQ(Openings().cell(2, 2), "1.000");
    EXPECT_EQ(Openings().cell(2, 3), "3.123");
}

// An opening on a facade across the reference's refuses the alignment before anything is written, also for the
// openings before it in the list; no undo step.
TEST_F(BulkEditGeometry, NotParallelWritesNothing) {
    Model({Hole("R", "1", "0.5", "1", "1"), Hole("X", "4", "0.5", "1", "1", "Q", "L"),
           Hole("Z", "2", "0.5", "1", "1", "P")});
    Select({1, 2, 3});
    Mode(E().RadioButton4);
    const std::vector<Cells> voor = All();
    const int stap = undopositie;
    E().Button1.click();
    EXPECT_EQ(LastMessage(),
              "De openingen bevinden zich in verschillende gevels die niet (voldoende) evenwijdig staan");
    EXPECT_EQ(All(), voor);
    EXPECT_EQ(undopositie, stap);
}

// A height that is no number refuses the edit before a cell is computed, naming its row, and nothing is written: no
// half step in the undo ring.
TEST_F(BulkEditGeometry, FailureKeepsNothingWritten) {
    Model({Hole("R", "1", "0.5", "1", "1"), Hole("A", "3", "0", "1", "0.5"), Hole("B", "5", "0", "1", "0.5")});
    Openings().setCell(5, 3, "x");
    BewaarInvoerStap(true);
    Select({1, 2, 3});
    Mode(E().RadioButton2);
    const std::vector<Cells> voor = All();
    const int stap = undopositie;
    E().show();
    E().Button1.click();
    EXPECT_EQ(All(), voor);
    EXPECT_EQ(undopositie, stap);
    EXPECT_EQ(LastMessage(), "Verkeerd getal ingevuld gegevens van opening B: verbeter eerst de invoer, de opdracht is "
                             "niet uitgevoerd....");
}

// A count below 1 copies nothing and loses no row; a count past the grid's limit is refused.
TEST_F(BulkEditGeometry, CopyCountOutsideItsRange) {
    const struct {
        const char* aantal;
        bool geweigerd;
    } gevallen[] = {{"0", false}, {"-3", false}, {"60000", true}, {"1,5", true}};
    for (const auto& g : gevallen) {
        SetUp();
        Model({Hole("A", "0.5", "0.5", "1", "1"), Hole("B", "4", "0.5", "1", "1")});
        Select({1, 2});
        Mode(E().RadioButton3, "0", "3");
        E().ed_aantal.setText(g.aantal);
        const std::vector<Cells> voor = All();
        E().Button1.click();
        std::vector<Cells> na = All();
        if (!g.geweigerd) {
            ASSERT_EQ(na.size(), voor.size() + 1) << g.aantal;
            na.pop_back();
        } else {
            EXPECT_EQ(LastMessage(), "geen correcte waarde(n) ingevuld, afgebroken....") << g.aantal;
        }
        EXPECT_EQ(na, voor) << g.aantal;
        EXPECT_EQ(nropeningen, 2) << g.aantal;
        EXPECT_EQ(SelectieIndices(visualform->ListBox1), (std::vector<int>{1, 2})) << g.aantal;
    }
}

// After a move, each overlap of a checked opening with another opening of its facade is reported once per direction;
// an opening at the same place on another facade is none.
TEST_F(BulkEditGeometry, OverlapOnTheSameFacadeOnly) {
    Model({Hole("A", "1", "0.5", "1", "1"), Hole("B", "3", "0.5", "1", "1"), Hole("C", "5", "0.5", "1", "1"),
           Hole("D", "2", "0.5", "1", "1", "Q", "L")});
    Select({1, 2});
    Mode(E().RadioButton5, "1.5", "0");
    E().Button1.click();
    const std::vector<std::string> regels = ErrorLines();
    const auto telling = [&](const std::string& t) { return std::count(regels.begin(), regels.end(), t); };
    EXPECT_EQ(telling("Opening A en B zijn overlappend (se)"), 0);
    EXPECT_EQ(telling("Opening B en C zijn overlappend (se)"), 1);
    EXPECT_EQ(telling("Opening A en D zijn overlappend (se)"), 0);
    EXPECT_TRUE(ernstbuitennorm);
    EXPECT_TRUE(HasErrorEntry("Opening B en C zijn overlappend (se)"));
    // Both openings of a pair checked: reported in both directions, once each.
    SetUp();
    Model({Hole("A", "1", "0.5", "1", "1"), Hole("B", "1.5", "0.5", "1", "1")});
    Select({1, 2});
    Mode(E().RadioButton5, "0.01", "0");
    E().Button1.click();
    const std::vector<std::string> r2 = ErrorLines();
    EXPECT_EQ(std::count(r2.begin(), r2.end(), "Opening A en B zijn overlappend (se)"), 1);
    EXPECT_EQ(std::count(r2.begin(), r2.end(), "Opening B en A zijn overlappend (se)"), 1);
}

// Ctrl alone closes the window when released; Ctrl+V in a field leaves it open; Esc closes.
TEST_F(BulkEditGeometry, CtrlAloneClosesButCtrlVDoesNot) {
    bool openNaCtrlV = false, dichtNaCtrl = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        auto& e = static_cast<Tselecteditform&>(f);
        e.RadioButton5.setChecked(true);
        e.Edit1.setFocus();
        Key(ui::vk::Control, 0, true);
        Key('V', ui::ssCtrl, true);
        Key('V', ui::ssCtrl, false);
        Key(ui::vk::Control, 0, false);
        openNaCtrlV = e.visible() && e.modalResult() == ui::mrNone;
        Key(ui::vk::Control, ui::ssCtrl, true);
        Key(ui::vk::Control, 0, false);
        dichtNaCtrl = e.modalResult() != ui::mrNone || !e.visible();
    });
    E().showModal();
    EXPECT_TRUE(openNaCtrlV);
    EXPECT_TRUE(dichtNaCtrl);
    EXPECT_FALSE(E().visible());
    ui::Application::SetModalLoop([&](ui::Form&) { Key(ui::vk::Escape, 0, true); });
    E().showModal();
    EXPECT_FALSE(E().visible());
}

// The ways in: a right click on a selected opening in the 3D view opens the window modally, prepared; F4 repeats
// "Ok" with the last settings on the opening selection.
TEST_F(BulkEditGeometry, RightClickOnASelectedOpeningAndRepeat) {
    Model({Hole("A", "1", "0.5", "1", "1"), Hole("K0", "", "", "", "", "", "")});
    Select({1});
    int geopend = 0;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ++geopend;
        EXPECT_EQ(&f, selecteditform);
        auto& e = static_cast<Tselecteditform&>(f);
        EXPECT_EQ(e.combo_kozijn.items(), (Cells{"A", "K0"}));
        e.RadioButton5.setChecked(true);
        e.Edit1.setText("0.25");
        e.Button1.click();
    });
    gekozengevel = "A";
    muisisopening = true;
    visualform->gdx = 10;
    visualform->gdy = 10;
    visualform->GLSceneViewer1MouseUp({ui::MouseButton::Right, 0, 10, 10});
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(Openings().cell(2, 1), "1.250");
    visualform->show();
    Form1->herhaalClick();
    EXPECT_EQ(Openings().cell(2, 1), "1.500");
    EXPECT_EQ(geopend, 1);
}

// The preparation fills the facade and compartment lists (sorted, an empty item first, no sub-compartments), the
// kinds of the edition and the standard frames with the first selected opening in front.
TEST_F(BulkEditGeometry, PreparationFillsTheLists) {
    Room(3, {"b#1", "4", "4", "3", "nee", "0", "brandruimte", "60", "0", "", "P"});
    Model(
        {Hole("A", "1", "0.5", "1", "1"), Hole("K9", "", "", "1", "1", "", ""), Hole("K0", "", "", "1", "1", "", "")});
    Select({1});
    rekenopties.jaartal = 2020;
    E().RadioButton5.setChecked(true);
    E().PreFormActivate();
    EXPECT_EQ(E().gevel_combo.items(), (Cells{"", "G", "P", "Q"}));
    // With "Instellen" checked the property panel's filling refills the facade list from the selection.
    E().RadioButton6.setChecked(true);
    E().PreFormActivate();
    EXPECT_EQ(E().gevel_combo.items(), (Cells{"G", "P", "Q"}));
    EXPECT_EQ(E().brand_combo.items(), (Cells{"", "K", "L"}));
    EXPECT_EQ(E().combo_kozijn.items(), (Cells{"A", "K0", "K9"}));
    EXPECT_EQ(E().combo_kozijn.itemIndex(), 0);
    EXPECT_EQ(E().opgaand_combo.items(), (Cells{"", "ja", "nee", "dakkapel", "dakopening"}));
    rekenopties.jaartal = 2012;
    E().PreFormActivate();
    EXPECT_EQ(E().opgaand_combo.items(), (Cells{"", "ja", "nee"}));
    EXPECT_FALSE(E().cb_BCrelatief.visible());
}

// Choosing a mode shows its fields and its panel; "Instellen" after a move leaves no shift field on its panel.
TEST_F(BulkEditGeometry, ModeFields) {
    const struct {
        ui::RadioButton* modus;
        bool verschuif, vakjes, aantal, wijzigen;
    } gevallen[] = {{&E().RadioButton3, true, false, true, false},
                    {&E().RadioButton5, true, true, false, false},
                    {&E().RadioButton11, false, false, false, true},
                    {&E().RadioButton6, false, false, false, false},
                    {&E().RadioButton1, false, false, false, false}};
    for (const auto& g : gevallen) {
        g.modus->setChecked(true);
        EXPECT_EQ(E().Edit1.visible(), g.verschuif) << g.modus->caption();
        EXPECT_EQ(E().Edit3.visible(), g.verschuif) << g.modus->caption();
        EXPECT_EQ(E().CheckBox2.visible(), g.vakjes) << g.modus->caption();
        EXPECT_EQ(E().ed_aantal.visible(), g.aantal) << g.modus->caption();
        EXPECT_EQ(E().PanelWijzigen.visible(), g.wijzigen) << g.modus->caption();
        EXPECT_EQ(E().panelInstellen.visible(), g.modus == &E().RadioButton6);
    }
}

} // namespace
} // namespace qvtest
