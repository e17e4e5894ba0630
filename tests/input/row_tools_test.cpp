// Row tools of the input screen: numbering names (and the scenarios that follow renamed openings), repeating a step,
// shifting, automatic opening and facade names, mirroring, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/hernoemfrm.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "input/hernoemen.h"
#include "input/rijtools.h"
#include "input/undo.h"
#include "model/fouten.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"
#include "model/modeltogrids.h"
#include "model/nprreader.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"

namespace {

using namespace qv;
using qvtest::Cells;

// The helpers are public because the command table further down calls Kies through a RowTools&,
// and a test class derived from this one could not reach a protected member that way.
class RowTools : public qvtest::GridsTest {
public:
    // Makes the grid the input screen's active control and selects the rectangle.
    void Kies(ui::StringGrid& g, ui::GridRect sel) {
        // The tests click the same opschuif button for openings and for facades, so the active
        // control has to be set before the click, together with the selection in that grid.
        inputform->setActiveControl(&g);
        g.setSelection(sel);
    }
    // Both ends are included and rows count from 1, row 0 being left out by the callers; a range
    // with van above tot gives an empty list.
    std::vector<std::string> Kolom(const ui::StringGrid& g, int col, int van, int tot) {
        std::vector<std::string> r;
        for (int i = van; i <= tot; ++i)
            r.push_back(g.cell(col, i));
        return r;
    }
    // Gives the text of the last message only, and an empty string when there was none, so a test
    // that expects a message fails on a comparison and not on a null pointer.
    std::string Melding() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string();
    }
};

// The number at the end of the first name is the start: gevel7 gives 7, 8, 9. A first name without
// a number gets 0, and o01 is read as 1, so it loses its leading zero. A later row keeps its own
// part from the underscore on: after 5, x_2 becomes 6_2.
TEST_F(RowTools, NumberingFollowsTheBaseOfTheFirstCell) {
    struct Geval {
        std::vector<std::string> namen; // column 1 of facade rows 1..n; every row has an angle
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        {{"gevel7", "a", "b"}, {"gevel7", "gevel8", "gevel9"}},
        {{"gevel", "a"}, {"gevel0", "gevel1"}},
        {{"o01", "a"}, {"o1", "o2"}},
        {{"5", "x_2"}, {"5", "6_2"}},
        {{"p3", "x_2"}, {"p3", "p4_2"}},
    };
    for (const Geval& g : gevallen) {
        // The cases differ in length, so the rows are emptied first; otherwise the third name of
        // the first case would still stand below the two of the next. Row 0 is left as it is.
        for (int r = 1; r < Facades().rowCount(); ++r)
            Facades().clearRow(r);
        const int n = static_cast<int>(g.namen.size());
        for (int i = 0; i < n; ++i)
            Facade(i + 1, {g.namen[static_cast<size_t>(i)], "", "", "", "", "", "90"});
        // The rectangle reads left column, top row, right column, bottom row: here column 1, rows
        // 1 to n.
        Kies(Facades(), {1, 1, 1, n});
        inputform->Oplopendnummeren1.click();
        EXPECT_EQ(Kolom(Facades(), 1, 1, n), g.verwacht) << g.namen[0];
    }
}

// Row 2 has nothing in column 7, so it keeps its name and uses up no number: the row after it
// becomes g2, not g3.
TEST_F(RowTools, NumberingSkipsRowsWithoutColumn7AndStoresOneStep) {
    Facade(1, {"g1", "", "", "", "", "", "90"});
    Facade(2, {"leeg"});
    Facade(3, {"g9", "", "", "", "", "", "90"});
    const int voor = undopositie;
    Kies(Facades(), {1, 1, 1, 3});
    inputform->Oplopendnummeren1.click();
    EXPECT_EQ(Kolom(Facades(), 1, 1, 3), (std::vector<std::string>{"g1", "leeg", "g2"}));
    // Undo positions run from 1 to 100 and then start again: after 7 comes 8, after 100 comes 1.
    // Comparing with voor + 1 would fail at the wrap.
    EXPECT_EQ(undopositie, voor % 100 + 1);
    EXPECT_EQ(laatstegrid, "stringgrid2");
}

// The new names overlap the old ones: x3 becomes x2 while x2 becomes x3. Replacing references one
// name after the other without a mark would turn x3 into x2 and then back into x3, so each
// reference may be rewritten only once per command.
TEST_F(RowTools, RenumberingOpeningsSwapsScenarioReferencesOnce) {
    Opening(1, {"x1", "", "", "", "", "", "K1", "K"});
    Opening(2, {"x3", "", "", "", "", "", "K1", "K"});
    Opening(3, {"x2", "", "", "", "", "", "K1", "K"});
    Scenario(1, {"s1", "K", "x3"});
    Scenario(2, {"s2", "K", "x2"});
    Scenario(3, {"s3", "K", "x1"});
    // A reference in another case names the same opening and follows it too.
    Scenario(4, {"s4", "K", "X3"});
    Kies(Openings(), {1, 1, 1, 3});
    inputform->oplopend.click();
    EXPECT_EQ(Kolom(Openings(), 1, 1, 3), (std::vector<std::string>{"x1", "x2", "x3"}));
    EXPECT_EQ(Kolom(Scenarios(), 2, 1, 4), (std::vector<std::string>{"x2", "x3", "x1", "x2"}));
}

// Renaming goes in two steps: the marking call writes the new name with & in front, and the
// closing call takes the & off. A marked cell no longer equals an opening name, which keeps a
// later rename in the same run from picking it up.
TEST_F(RowTools, RenameMarkerKeepsLongNamesWhole) {
    const std::string lang(150, 'n');
    Scenario(1, {"s1", "K", "kort"});
    MarkeerOpeningHernoeming("kort", lang);
    EXPECT_EQ(Scenarios().cell(2, 1), "&" + lang);
    RondOpeningHernoemingAf();
    EXPECT_EQ(Scenarios().cell(2, 1), lang);
}

TEST_F(RowTools, TwoColumnSelectionIsRefused) {
    Facade(1, {"g1", "1", "", "", "", "", "90"});
    // Left column 1 and right column 2: one row, but two columns wide.
    Kies(Facades(), {1, 1, 2, 1});
    const int voor = undopositie;
    inputform->Oplopendnummeren1.click();
    EXPECT_EQ(Melding(), "selecteer range in 1 kolom!");
    EXPECT_EQ(undopositie, voor); // a refused command leaves the undo ring as it was
    inputform->Herhaal1steafstand1.click();
    EXPECT_EQ(Melding(), "selecteer range in 1 kolom!");
    EXPECT_EQ(Facades().cell(1, 1), "g1");
}

// The step is the second value less the first, 3 - 1 = 2, and it is added to the last filled
// value. The empty third cell is passed over without counting, so the two 9s become 5 and 7, not 7
// and 9.
TEST_F(RowTools, RepeatFirstDistanceSkipsEmptyCells) {
    const Cells waarden = {"1", "3", "", "9", "9"};
    for (int r = 1; r <= 5; ++r)
        Opening(r, {"o" + std::to_string(r), waarden[static_cast<size_t>(r - 1)]});
    Kies(Openings(), {2, 1, 2, 5});
    inputform->Herhaal1steafstand1.click();
    EXPECT_EQ(Kolom(Openings(), 2, 1, 5), (std::vector<std::string>{"1", "3", "", "5", "7"}));
    // The second cell supplies the step, so text there leaves nothing to repeat and the command
    // answers with a message.
    Opening(2, {"o2", "x"});
    inputform->Herhaal1steafstand1.click();
    EXPECT_EQ(Melding(), "De kolom bevat niet-numerieke waarden: herhaal afstand niet mogelijk....");
}

TEST_F(RowTools, ShiftingOpeningsAndFacades) {
    // Both the typed answers and the expected cell texts use a point, so the separator is fixed
    // for this test whatever the machine's own setting.
    os::ScopedDecimalSeparator punt('.');
    Opening(1, {"o1", "2", "1"});
    Opening(2, {"o2", "", "3"});
    Kies(Openings(), {1, 1, 1, 2});
    // Answers are used in the order they are scripted: the first shifts column 2, the second
    // column 3. So 2 + 1.5 gives 3.500, and 1 - 1 and 3 - 1 give 0.000 and 2.000.
    ui::Headless().scriptText("1.5");
    ui::Headless().scriptText("-1");
    inputform->opschuif.click();
    // An empty cell stays empty.
    EXPECT_EQ(Kolom(Openings(), 2, 1, 2), (std::vector<std::string>{"3.500", ""}));
    EXPECT_EQ(Kolom(Openings(), 3, 1, 2), (std::vector<std::string>{"0.000", "2.000"}));

    Facade(1, {"g1", "0", "0", "10", "0", "3", "90"});
    Kies(Facades(), {1, 1, 1, 1});
    ui::Headless().scriptText("2");
    ui::Headless().scriptText("3");
    inputform->opschuif.click();
    // Both corners move by (2, 3), while height and angle keep the text as typed. rowCells starts
    // at column 0, hence the empty first entry, and its index equals the column number.
    EXPECT_EQ(Facades().rowCells(1), (Cells{"", "g1", "2.000", "3.000", "12.000", "3.000", "3", "90", "", ""}));
}

// A corner that holds no number refuses the shift before it asks anything: no row moves, no step is stored.
TEST_F(RowTools, RefusedFacadeShiftLeavesTheGridsAlone) {
    Facade(1, {"g1", "0", "0", "10", "0", "3", "90"});
    // The bad corner is in the second selected row. Shifting row by row while checking would
    // already have moved g1, so all selected rows must be checked before the first write.
    Facade(2, {"g2", "0", "0", "zz", "0", "3", "90"});
    Kies(Facades(), {1, 1, 1, 2});
    const int stap = undopositie;
    inputform->opschuif.click();
    EXPECT_EQ(
        Melding(),
        "Verkeerd getal ingevuld gegevens van gevel g2: verbeter eerst de invoer, de opdracht is niet uitgevoerd....");
    // As many messages as dialog calls means that no call was a question for a distance.
    EXPECT_EQ(ui::Headless().messageCount(), static_cast<int>(ui::Headless().calls().size()));
    EXPECT_EQ(Facades().cell(2, 1), "0");
    EXPECT_EQ(Facades().cell(2, 2), "0");
    EXPECT_EQ(undopositie, stap);
    Facade(2, {"g2", "0", "0", "10", "0", "3", "90"});
    // With the rows corrected the command does ask. The last dialog call being the message shows
    // that nothing more is asked after a wrong answer.
    ui::Headless().scriptText("a");
    inputform->opschuif.click();
    EXPECT_EQ(Melding(), "a is geen correct getal.... ");
    EXPECT_EQ(ui::Headless().calls().back().kind, ui::HeadlessDialogBackend::Kind::Message);
}

TEST_F(RowTools, AutomaticOpeningNamesKeepTheFrameSuffix) {
    SquareRoom(1, 1, 1, "K");
    Opening(2, {"o3/a", "5", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Scenario(1, {"s1", "K", "o3/a"});
    inputform->Automatischnummeren1.click();
    // The two bytes are the UTF-8 form of Ø. The literal is split because a hex escape runs on
    // over following hex digits and would swallow the 001.
    EXPECT_EQ(Openings().cell(1, 1), "\xC3\x98"
                                     "001");
    // The part from the slash on belongs to the opening and is put back behind the new number; the
    // scenario reference gets the same full name.
    EXPECT_EQ(Openings().cell(1, 2), "\xC3\x98"
                                     "002/a");
    EXPECT_EQ(Scenarios().cell(2, 1), "\xC3\x98"
                                      "002/a");
    EXPECT_EQ(Openings().rowCount(), 2 + 5);
}

TEST_F(RowTools, AutomaticFacadeNamesFollowEverywhereAndMakeOneStep) {
    for (int i = 1; i <= 150; ++i) {
        const std::string x = std::to_string(i * 10);
        Facade(i, {"f" + std::to_string(i), x, "0", std::to_string(i * 10 + 5), "0", "3", "90", "0"});
    }
    // The ring names f150 while f1 and f15 are facades too, so only whole names may be replaced; a
    // match on part of the text would damage it.
    Room(1, {"K", "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", "f2 f150"});
    Opening(1, {"o1", "1", "0.5", "1", "1", "nee", "f150", "K", "", ""});
    // Stores the grids as filled here, so that the single undo at the end has this state to return
    // to.
    BewaarInvoerStap(false);
    bestandgewijzigd = false;
    const int voor = undopositie;
    inputform->autonaam.click();
    EXPECT_EQ(Facades().cell(1, 1), "G_001");
    EXPECT_EQ(Facades().cell(1, 150), "G_150");
    // The ring is written back with a blank before each name, so the text starts with one.
    EXPECT_EQ(Rooms().cell(11, 1), " G_002 G_150");
    EXPECT_EQ(Openings().cell(7, 1), "G_150");
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(undopositie, voor % 100 + 1);
    HerstelInvoerStap();
    EXPECT_EQ(Facades().cell(1, 1), "f1");
}

TEST_F(RowTools, MirroringOpeningsWithinTheirFacade) {
    os::ScopedDecimalSeparator punt('.');
    SquareRoom(1, 1, 1, "K");
    Opening(1, {"o1", "2", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Opening(2, {"o2", "2", "0.5", "1", "1", "nee", "geen", "K", "", ""});
    Opening(3, {"o3", "2", "0.5", "1", "1", "nee", "K1", "K", "", ""});
    Kies(Openings(), {1, 1, 1, 3});
    inputform->Spiegelopeningen1.click();
    // The new distance is the facade length less the old distance and the width: 10 - 2 - 1 = 7.
    // The second opening names a facade that does not exist and stays put, and so does the third,
    // although it lies on K1 like the first.
    EXPECT_EQ(Kolom(Openings(), 2, 1, 3), (std::vector<std::string>{"7.000", "2", "2"}));
}

TEST_F(RowTools, KindComboFillsSelectedNamedCompartments) {
    Room(1, {"A"});
    Room(2, {""});
    Room(3, {"C"});
    Rooms().setSelection({1, 1, 1, 3});
    ui::ComboBox& soort = inputform->comboSoort;
    // The kind is looked up by its text and added if the list lacks it, so the test does not
    // depend on the order of the list. Selecting it is what fills the rows; the row without a name
    // is skipped.
    int vide = -1;
    for (int i = 0; i < soort.count(); ++i)
        if (soort.item(i) == "vide") vide = i;
    if (vide < 0) vide = soort.add("vide");
    soort.select(vide);
    EXPECT_EQ(Kolom(Rooms(), 7, 1, 3), (std::vector<std::string>{"vide", "", "vide"}));
    EXPECT_TRUE(resultatenverouderd);
}

TEST_F(RowTools, ViewOpeningNeedsOneKnownOpening) {
    Opening(1, {"o1"});
    Openings().setSelection({1, 1, 1, 2});
    inputform->view_opening_3D.click();
    EXPECT_EQ(Melding(), "selecteer 1 opening...");
    Openings().setSelection({1, 1, 1, 1});
    inputform->view_opening_3D.click();
    EXPECT_EQ(Melding(), " Pas object zelf aan in de tabel F6");
}

TEST_F(RowTools, ViewOpeningCentresTheOpeningAndThe3DWindowBringsItsPaletteBack) {
    SquareRoom(1, 1, 1, "K");
    GridsToModel();
    const int o = FindOpeningByName("OK");
    ASSERT_GT(o, 0);
    Openings().setSelection({1, 1, 1, 1});
    // The command has to set this flag and the next paint of the 3D window clears it, so it starts
    // as false.
    wachtopupdate = false;
    inputform->view_opening_3D.click();
    EXPECT_TRUE(visualform->visible());
    EXPECT_TRUE(wachtopupdate);
    // The opening's middle lies on the camera's target, seen from in front of it.
    const TOpening& op = openingen[static_cast<size_t>(o)];
    // The point lies 0.1 along the normal from the opening's middle. Model coordinates pass
    // through the cube's world matrix before they can be compared with the camera's target.
    const scene::Vec3 midden = visualform->DummyCube1.worldMatrix().transformPoint(
        {op.MM.X + 0.1 * op.normaal.X, op.MM.Y + 0.1 * op.normaal.Y, op.MM.Z + 0.1 * op.normaal.Z});
    EXPECT_LT(scene::Length(midden - visualform->GLCamera1.lookAtPoint()), 1e-9);

    // Its next paint shows the palette the user had open, once.
    snelbuttonszichtbaar = true;
    snelbuttonform->hide();
    visualform->FormPaint();
    EXPECT_TRUE(snelbuttonform->visible());
    EXPECT_FALSE(wachtopupdate);
    snelbuttonform->hide();
    // The flag was cleared by the first paint, so a palette the user hides afterwards stays
    // hidden.
    visualform->FormPaint();
    EXPECT_FALSE(snelbuttonform->visible());

    // Closing the 3D window takes the palette with it.
    snelbuttonform->show();
    visualform->close();
    EXPECT_FALSE(snelbuttonform->visible());
}

// A model of two compartments, read from a file as the user opens it: `stapbron` is empty and the model unchanged.
class AfterReading : public RowTools {
protected:
    // K stands before A in the grids, and OK before OA and O3, so the rows are not in alphabetical
    // order when the sort commands run. The facades of A start at row 5.
    void SetUp() override {
        RowTools::SetUp();
        SquareRoom(1, 1, 1, "K");
        SquareRoom(5, 2, 2, "A", 20.0);
        Opening(3, {"O3", "5", "0.5", "2", "1.5", "nee", "K1", "K", "", ""});
        Opening(2, {"OA", "1", "0.5", "2", "1.5", "nee", "A1", "A", "", ""});
        Scenario(1, {"s1", "K", "OK", "Linksboven"});
        bestand_ = data_.path() / "model.npr";
        WriteInputFile(bestand_.string(), false);
    }
    // Each case reads the file again and so starts from the same unchanged model. The reset comes
    // after the reading, so that what Melding returns belongs to the command under test.
    void Lees() {
        ASSERT_TRUE(read_inputfile(bestand_.string(), false));
        ui::Headless().reset();
        ASSERT_TRUE(stapbron.empty());
        ASSERT_FALSE(bestandgewijzigd);
    }
    std::filesystem::path bestand_;
};

// Every command that stores a step marks the model changed, also right after a file was read, so that closing asks
// to save it.
TEST_F(AfterReading, EveryCommandThatStoresAStepMarksTheModelChanged) {
    // The commands are kept as functions and run only after Lees; those that need a selection or
    // scripted answers set these up themselves, since reading and resetting would undo anything
    // prepared earlier.
    const struct {
        const char* naam;
        std::function<void(RowTools&)> doe;
    } gevallen[] = {
        {"facade rename", [](RowTools&) { RenameGevel("K1", "OOST1"); }},
        {"compartment rename", [](RowTools&) { RenameBrandruimte("K", "KK"); }},
        {"facade sort", [](RowTools&) { inputform->sorteergevel.click(); }},
        {"compartment sort", [](RowTools&) { inputform->sort_brand.click(); }},
        {"opening sort", [](RowTools&) { inputform->Button2.click(); }},
        {"numbering",
         [](RowTools& t) {
             t.Kies(inputform->StringGrid1, {1, 1, 1, 3});
             inputform->Oplopendnummeren1.click();
         }},
        {"repeat",
         [](RowTools& t) {
             t.Kies(inputform->StringGrid1, {2, 1, 2, 3});
             inputform->Herhaal1steafstand1.click();
         }},
        {"shift",
         [](RowTools& t) {
             t.Kies(inputform->StringGrid1, {1, 1, 1, 2});
             ui::Headless().scriptText("1");
             ui::Headless().scriptText("0");
             inputform->opschuif.click();
         }},
        {"mirror",
         [](RowTools& t) {
             t.Kies(inputform->StringGrid1, {1, 1, 1, 1});
             inputform->Spiegelopeningen1.click();
         }},
        {"automatic opening names", [](RowTools&) { inputform->Automatischopeningnamen1.click(); }},
        {"automatic facade names", [](RowTools&) { inputform->autonaam.click(); }},
        {"kind combo",
         [](RowTools&) {
             inputform->StringGrid3.setSelection({1, 1, 1, 2});
             ui::ComboBox& soort = inputform->comboSoort;
             for (int i = 0; i < soort.count(); ++i)
                 if (soort.item(i) == "vide") soort.select(i);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Lees();
        const int voor = undopositie;
        g.doe(*this);
        EXPECT_TRUE(bestandgewijzigd);
        // Exactly one step per command: two would make the user undo twice, none would leave the
        // change without a way back.
        EXPECT_EQ(undopositie, voor % 100 + 1);
    }
}

// Everything the four grids show.
std::vector<Cells> AlleCellen() {
    // Row 0 is included, and since every row adds an entry, a lost or added row makes two
    // snapshots differ just as a changed cell does.
    std::vector<Cells> uit;
    for (const ui::StringGrid* g :
         {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
        for (int r = 0; r < g->rowCount(); ++r)
            uit.push_back(g->rowCells(r));
    return uit;
}

// While a row could not be read, the commands that write the model tables back into the grids are refused and
// change nothing: the rows the conversion did not reach would be lost. Once the row reads, they run.
TEST_F(AfterReading, CommandsThatRewriteTheGridsWaitForUnreadRows) {
    // With a point as separator "1,5" is not a number, which makes a row unreadable below, while
    // "1.5" reads.
    os::ScopedDecimalSeparator punt('.');
    const struct {
        const char* naam;
        std::function<void()> doe;
    } gevallen[] = {
        {"facade rename",
         [] {
             // The rename functions are called here without their button, so the conversion that
             // finds the unreadable row is run first. The return value reports the refusal.
             GridsToModel();
             EXPECT_FALSE(RenameGevel("K1", "OOST1"));
         }},
        {"compartment rename",
         [] {
             GridsToModel();
             EXPECT_FALSE(RenameBrandruimte("K", "KK"));
         }},
        {"rename dialog", [] { inputform->hernoemgevel.click(); }},
        {"facade sort", [] { inputform->sorteergevel.click(); }},
        {"compartment sort", [] { inputform->sort_brand.click(); }},
        {"opening sort", [] { inputform->Button2.click(); }},
        {"automatic opening names", [] { inputform->Automatischnummeren1.click(); }},
        {"automatic facade names", [] { inputform->autonaam.click(); }},
    };
    // The unreadable row need not be the one a command works on: the bad facade is A2, while the
    // rename asks for K1, and it is refused all the same.
    const struct {
        const char* wat;
        ui::StringGrid& grid;
        int kolom;
        int rij;
        std::string melding;
    } onleesbaar[] = {
        {"opening", Openings(), 2, 1, "opening OK"},
        {"facade", Facades(), 2, 6, "gevel A2"},
        {"compartment", Rooms(), 2, 1, "brandruimte K"},
    };
    for (const auto& o : onleesbaar) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(o.wat) + ": " + g.naam);
            Lees();
            // The rename dialog wants exactly one selected facade; without this it could refuse
            // for that reason and give another message.
            Kies(Facades(), {1, 1, 1, 1});
            o.grid.setCell(o.kolom, o.rij, "1,5");
            // Taken after the bad value is typed, so the comparison also requires that the user's
            // text stays in its cell.
            const std::vector<Cells> voor = AlleCellen();
            const int stap = undopositie;
            g.doe();
            EXPECT_EQ(Melding(), "Verkeerd getal ingevuld gegevens van " + o.melding +
                                     ": verbeter eerst de invoer, de opdracht is niet uitgevoerd....");
            EXPECT_TRUE(AlleCellen() == voor);
            EXPECT_EQ(undopositie, stap);
            EXPECT_FALSE(bestandgewijzigd);
        }
    }
    // The row corrected, the rename runs and every opening row stays.
    Lees();
    Openings().setCell(2, 1, "1.5");
    GridsToModel();
    ASSERT_TRUE(RenameGevel("K1", "OOST1"));
    // The openings in rows 1 and 3 lie on K1 and follow the rename; row 2, on A1, is still there
    // and unchanged.
    EXPECT_EQ(Kolom(Openings(), 7, 1, 3), (std::vector<std::string>{"OOST1", "A1", "OOST1"}));
}

// Automatic opening names have at least three digits and as many as the count needs: no two openings share one.
TEST_F(RowTools, AutomaticOpeningNamesStayUniqueBeyondNineHundredNinetyNine) {
    SquareRoom(1, 1, 1, "K");
    const int n = 1001;
    // The remainder and the quotient by 9 give each opening its own position: 10 stands at 1 and
    // 0.01, 19 at 1 and 0.02.
    for (int i = 1; i <= n; ++i)
        Opening(i, {"o" + std::to_string(i), std::to_string(i % 9), std::to_string(i / 9 * 0.01), "0.5", "0.5", "nee",
                    "K1", "K", "", ""});
    inputform->Automatischnummeren1.click();
    // A set keeps equal names once, so its size reaches n only if all names differ.
    std::set<std::string> namen;
    for (int r = 1; r <= n; ++r)
        namen.insert(Openings().cell(1, r));
    EXPECT_EQ(namen.size(), static_cast<size_t>(n));
    // The width grows per name: 001 keeps three digits although the grid holds 1001 openings, and
    // the fourth digit comes at 1000.
    for (const std::string naam : {"001", "999", "1000", "1001"})
        EXPECT_EQ(namen.count("\xC3\x98" + naam), 1u) << naam;
}

} // namespace
