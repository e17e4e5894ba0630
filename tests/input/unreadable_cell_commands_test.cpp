// Commands that write cells from numbers they read, given while a cell they depend on holds no number ("3,5" where the
// point separates decimals): each refuses with its message and leaves grids, undo ring and the model's changed flag
// as they were; with the cell corrected the mirror runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "input/input_screen_fixture.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "view3d/selection.h"

namespace {

using namespace qv;
using Cells = std::vector<std::string>;

const std::string kVerkeerd = "Verkeerd getal ingevuld gegevens van ";
const std::string kNietUitgevoerd = ": verbeter eerst de invoer, de opdracht is niet uitgevoerd....";

class UnreadableCellCommands : public qvtest::InputScreenTest {
protected:
    void SetUp() override {
        InputScreenTest::SetUp();
        ui::Application::SetModalLoop([this](ui::Form& f) { modaal_.push_back(f.name()); });
        // Compartment K (facades K1..K4, 10 m each, window OK 2 m along K1, 2 m wide) and A beside it (window OA).
        for (ui::StringGrid* g : {&Openings(), &Facades(), &Rooms()})
            Empty(*g, 12);
        for (int r = 1; r < Form1->StringGrid0.rowCount(); ++r)
            Form1->StringGrid0.clearRow(r);
        Vierkant(1, 1, 1, "K", 0.0);
        Vierkant(5, 2, 2, "A", 20.0);
        Row(Form1->StringGrid0, 1, {"K", "OK", "Tegenover", "0", "0", "-5", "0", "NEN6068_2020"});
        Form1->StringGrid0.setCell(0, 1, "S01");
        WriteInputFile(data_.file("origineel.npr"), false);
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        InputScreenTest::TearDown();
    }

    void Vierkant(int gevelrij, int ruimterij, int openingrij, const std::string& k, double x0) {
        const auto x = [x0](double v) { return os::FloatToStr(x0 + v); };
        Row(Facades(), gevelrij, {k + "1", x(0), "0", x(10), "0", "3", "90", "0", ""});
        Row(Facades(), gevelrij + 1, {k + "2", x(10), "0", x(10), "10", "3", "90", "0", ""});
        Row(Facades(), gevelrij + 2, {k + "3", x(10), "10", x(0), "10", "3", "90", "0", ""});
        Row(Facades(), gevelrij + 3, {k + "4", x(0), "10", x(0), "0", "3", "90", "0", ""});
        Row(Rooms(), ruimterij,
            {k, "10", "10", "3", "nee", "0", "brandruimte", "60", "0", "", k + "1 " + k + "2 " + k + "3 " + k + "4"});
        Row(Openings(), openingrij, {"O" + k, "2", "0.5", "2", "1.5", "nee", k + "1", k, "", ""});
    }

    // The model opened from its file, as the user opens it; the file is the one made at the start, whatever the case
    // before saved.
    void Open() {
        const std::string bestand = data_.file("model.npr");
        std::filesystem::copy_file(data_.file("origineel.npr"), bestand,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(Form1->read_inputfile(bestand, false));
        ui::Headless().reset();
        modaal_.clear();
        ASSERT_FALSE(bestandgewijzigd);
    }
    // The text typed into the cell and the cell left by a click beside it (one undo step), then the model saved:
    // what follows starts from a model without unsaved changes.
    void TypeEnBewaar(ui::StringGrid& g, int col, int row, const std::string& tekst) {
        const int stap = undopositie;
        Type(g, col, row, tekst);
        g.userSelectCell(col == 1 ? 2 : 1, row);
        ASSERT_EQ(g.cell(col, row), tekst);
        ASSERT_EQ(undopositie, stap % 100 + 1);
        Form1->saveClick();
        ASSERT_FALSE(bestandgewijzigd);
    }
    // The 3D window catching up with the grids, as it does when it becomes active after an edit.
    static void DrieDBijgewerkt() { visualform->updatebtn.click(); }

    static std::vector<Cells> AlleCellen() {
        std::vector<Cells> uit;
        for (const ui::StringGrid* g :
             {&Form1->StringGrid0, &inputform->StringGrid1, &inputform->StringGrid2, &inputform->StringGrid3})
            for (int r = 0; r < g->rowCount(); ++r)
                uit.push_back(g->rowCells(r));
        return uit;
    }
    // A selection in the grid as a click in it makes it, with the grid the active control of its window.
    static void Kies(ui::StringGrid& g, ui::GridRect sel) {
        g.setFocus();
        if (&g != &Form1->StringGrid0) inputform->setActiveControl(&g);
        g.setSelection(sel);
    }
    static void KiesGevels(const std::vector<std::string>& namen) {
        std::vector<std::string> items;
        for (const std::string& n : namen)
            items.push_back(IntToStrZeroPad(ZoekGevel(n), 5));
        visualform->ListBox2.setItems(items);
    }
    static void KiesBewerking(const std::string& bewerking) {
        const int i = editgevel->ComboBox1.indexOf(bewerking);
        ASSERT_GE(i, 0) << bewerking;
        editgevel->ComboBox1.select(i);
    }

    std::vector<std::string> modaal_; // the windows opened modally
};

TEST_F(UnreadableCellCommands, EachCommandRefusesAndChangesNothing) {
    struct Geval {
        const char* opdracht;
        ui::StringGrid& grid; // the cell typed
        int kolom;
        int rij;
        std::function<void()> voorbereiding; // selections, after the 3D window caught up
        std::function<void()> geef;
        std::string melding;
    };
    const Geval gevallen[] = {
        // Re of OK: its mirror would be 10 - 0 - 2.
        {"Spiegelen openingen", Openings(), 2, 1,
         [] {
             Kies(inputform->StringGrid1, {1, 1, 1, 1});
         },
         [] { inputform->Spiegelopeningen1.click(); }, kVerkeerd + "opening OK" + kNietUitgevoerd},
        // Omh of OK: Re would move and Omh stay.
        {"Opschuiven openingen", Openings(), 3, 1,
         [] {
             Kies(inputform->StringGrid1, {1, 1, 1, 2});
             ui::Headless().scriptText("1");
             ui::Headless().scriptText("1");
         },
         [] { inputform->opschuiven2.click(); }, kVerkeerd + "opening OK" + kNietUitgevoerd},
        {"Opschuiven objecten (gevels)", Facades(), 3, 2,
         [] {
             Kies(inputform->StringGrid2, {1, 1, 1, 4});
             ui::Headless().scriptText("1");
             ui::Headless().scriptText("1");
         },
         [] { inputform->opschuif.click(); }, kVerkeerd + "gevel K2" + kNietUitgevoerd},
        {"Wijzig gevel", Facades(), 2, 1,
         [] {
             Kies(inputform->StringGrid2, {1, 1, 1, 1});
         },
         [] { inputform->edit.click(); }, kVerkeerd + "gevel K1" + kNietUitgevoerd},
        // The facade editor as the tool palette runs it, on K1, while a row of A cannot be read.
        {"Verschuiven XY", Facades(), 2, 5,
         [] {
             KiesGevels({"K1"});
             KiesBewerking("Verschuiven XY");
             editgevel->Edit1.setText("1");
             editgevel->Edit2.setText("0");
             editgevel->Edit3.setText("0");
         },
         [] { editgevel->Button1.click(); }, kVerkeerd + "gevel A1" + kNietUitgevoerd},
        // The bulk editor's move of OK while the row of OA cannot be read.
        {"Verschuiven (bulk)", Openings(), 2, 2,
         [] {
             SelecteerOpening3D(FindOpeningByName("OK"));
             selecteditform->RadioButton5.setChecked(true);
             selecteditform->ModeClick();
             selecteditform->Edit1.setText("1");
         },
         [] { selecteditform->Button1.click(); }, kVerkeerd + "opening OA" + kNietUitgevoerd},
        // The two opening tools take K1's width, whose corner cannot be read.
        {"Openingen spiegelen in gevel", Facades(), 4, 1,
         [] {
             SelecteerOpening3D(FindOpeningByName("OK"));
             selecteditform->PreFormActivate();
         },
         [] { selecteditform->btSpiegelopeningen.click(); }, kVerkeerd + "gevel K1" + kNietUitgevoerd},
        {"gevelopening gevelvullend maken", Facades(), 4, 1,
         [] {
             SelecteerOpening3D(FindOpeningByName("OK"));
             selecteditform->PreFormActivate();
         },
         [] { selecteditform->Button5.click(); }, kVerkeerd + "gevel K1" + kNietUitgevoerd},
        // The main window's column commands read every selected row before they write one.
        {"halve afstand", Form1->StringGrid0, 6, 1,
         [] {
             Kies(Form1->StringGrid0, {6, 1, 6, 1});
         },
         [] { Form1->halveafstand1.click(); },
         "De kolom bevat niet-numerieke waarden: halveer afstand niet mogelijk...."},
        {"uitlijnen erfgrens", Form1->StringGrid0, 4, 1,
         [] {
             Kies(Form1->StringGrid0, {4, 1, 4, 1});
         },
         [] { Form1->uitlijnenerfgrens1.click(); },
         "De kolom bevat niet-numerieke waarden: uitlijnen erfgrens niet mogelijk...."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        Open();
        TypeEnBewaar(g.grid, g.kolom, g.rij, "3,5");
        DrieDBijgewerkt();
        g.voorbereiding();
        ui::Headless().reset();
        const std::vector<Cells> voor = AlleCellen();
        const int positie = undopositie;
        const int nieuwste = undonieuwste;
        g.geef();
        // One message, no question and no window before it.
        EXPECT_EQ(ui::Headless().calls().size(), 1u);
        EXPECT_EQ(LastMessage(), g.melding);
        EXPECT_TRUE(modaal_.empty()) << modaal_.front();
        EXPECT_TRUE(AlleCellen() == voor);
        EXPECT_EQ(g.grid.cell(g.kolom, g.rij), "3,5");
        EXPECT_EQ(undopositie, positie);
        EXPECT_EQ(undonieuwste, nieuwste);
        EXPECT_FALSE(bestandgewijzigd);
        selecteditform->close();
        visualform->ListBox1.clear();
        visualform->ListBox2.clear();
    }
}

// With Re typed as a number the mirror runs, in the input screen and in the bulk editor: K1 is 10 m wide, OK 2 m.
TEST_F(UnreadableCellCommands, TheMirrorOfAReadableModelRuns) {
    const struct {
        const char* opdracht;
        std::function<void()> geef;
    } gevallen[] = {
        {"Spiegelen openingen",
         [] {
             Kies(inputform->StringGrid1, {1, 1, 1, 1});
             inputform->Spiegelopeningen1.click();
         }},
        {"Openingen spiegelen in gevel",
         [] {
             SelecteerOpening3D(FindOpeningByName("OK"));
             selecteditform->PreFormActivate();
             selecteditform->btSpiegelopeningen.click();
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        Open();
        TypeEnBewaar(Openings(), 2, 1, "3.5");
        DrieDBijgewerkt();
        ui::Headless().reset();
        const int positie = undopositie;
        g.geef();
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        EXPECT_EQ(Openings().cell(2, 1), "4.500");
        EXPECT_EQ(Openings().cell(2, 2), "2");
        EXPECT_NE(undopositie, positie);
        EXPECT_TRUE(bestandgewijzigd);
        visualform->ListBox1.clear();
    }
}

} // namespace
