// The main window's IFC commands: "import IFC" refused with unsaved changes, and every import that reads nothing
// usable (a cancelled dialog, an IFC4 file, a truncated or a binary file) leaving grids, undo ring, flags and the 3D
// view as they were; "IFC form" shows the IFC form.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../bench/ifc_generator.h"
#include "common/tempdir.h"
#include "forms/driedopties.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "model/grids_fixture.h"

namespace {

using namespace qv;
using qvtest::Cells;

// Clicks the menu items with the dialogs scripted on the headless backend and looks at the effect
// on the global model state. The fixture starts from one room K and sends both redraw buttons to a
// counter, so a rebuild of the view shows as a number. Where nothing may change, a snapshot from
// before the click is compared with one from after it; the successful import checks its effects
// one by one and then finishes through the control window.
class MainWindowIfcCommands : public qvtest::GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        InitIFC();
        SquareRoom(1, 1, 1, "K");
        GridsToModel();
        visualform->updatebtn.onClick = [this] { ++updates_; };
        visualform->btnRedraw.onClick = [this] { ++updates_; };
        // Starts at true so that an import that clears it is noticed: a successful one leaves it
        // false until btnAfronden is clicked.
        ifcbezig = true;
    }
    void TearDown() override {
        InitIFC();
        GridsTest::TearDown();
    }

    struct Stand {
        std::vector<Cells> rijen;
        int undopositie, undonieuwste, undooudste;
        bool invoer, bestand, resultaten, gevelnamen, bezig;
        int gevels, updates;
        bool controle;
        // The defaulted comparison covers every member, so a new field is compared without further
        // work once Nu fills it.
        bool operator==(const Stand&) const = default;
    };
    Stand Nu() {
        // The values are matched to the members of Stand by position, so both lists must keep the
        // same order; the rows start empty and are added below.
        Stand s{{},
                undopositie,
                undonieuwste,
                undooudste,
                invoergewijzigd,
                bestandgewijzigd,
                resultatenverouderd,
                tekenopties.gevelnamen,
                ifcbezig,
                nrgevels,
                updates_,
                IFCcontrolform->visible()};
        for (ui::StringGrid* g : {&Facades(), &Rooms(), &Openings()}) {
            // Each grid's row count goes in front of its rows as a row of one cell, so a row that
            // moves from one grid to the next still makes a difference.
            s.rijen.push_back({std::to_string(g->rowCount())});
            for (int r = 0; r < g->rowCount(); ++r)
                s.rijen.push_back(g->rowCells(r));
        }
        return s;
    }
    std::string Bestand(const std::string& tekst) {
        const std::string p = map_.file("gebouw.ifc");
        // The stream is a temporary, so the file is written and closed before the path is
        // returned. The path is the same on each call: a later case overwrites the file of the one
        // before.
        std::ofstream(p, std::ios::binary) << tekst;
        return p;
    }
    static std::string Gebouw() {
        qvbench::IfcGebouw g;
        g.muren = 1;
        g.ramen = 0;
        return qvbench::MaakIfcGebouw(g);
    }
    qvtest::TempDir map_{"qv_ifcimport"};
    int updates_ = 0;
};

TEST_F(MainWindowIfcCommands, UnsavedChangesRefuseTheImport) {
    bestandgewijzigd = true;
    // Taken after the flag is set, so the refusal must also leave the changes marked as unsaved.
    const Stand voor = Nu();
    Form1->importIFC.click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Sla eerst het huidige bestand op!");
    EXPECT_EQ(ui::Headless().calls().size(), 1u) << "no file dialog";
    EXPECT_TRUE(Nu() == voor);
}

TEST_F(MainWindowIfcCommands, AnImportThatReadsNothingUsableChangesNothing) {
    const std::string gebouw = Gebouw();
    const std::string ifc4 = [&] {
        std::string t = gebouw;
        // 8 is the length of 'IFC2X3' with its two quotes; a text without it would make replace
        // throw.
        t.replace(t.find("'IFC2X3'"), 8, "'IFC4'");
        return t;
    }();
    // Cut in the middle of the wall's own line.
    const std::string afgebroken = gebouw.substr(0, gebouw.find("IFCWALL(") + 12);
    // The bytes follow a fixed formula, so each run reads the same file: 7, 138, 13 and so on. As
    // 131 is odd, every 256 bytes hold each byte value once.
    std::string binair(4096, '\0');
    for (std::size_t i = 0; i < binair.size(); ++i)
        binair[i] = static_cast<char>((i * 131 + 7) % 256);
    struct Geval {
        const char* wat;
        const std::string* tekst; // nullptr: the dialog is cancelled
        const char* melding;      // nullptr: none
        const char* eerder;       // a message shown before it, by its beginning; nullptr: none
    } gevallen[] = {
        {"cancelled dialog", nullptr, nullptr, nullptr},
        {"IFC4", &ifc4, IFCSchemaMelding, nullptr},
        // The reader names the wall's entity, cut off by the end of the file, before the import finds no wall.
        {"truncated", &afgebroken, "geen bruikbare wanden in het IFC-bestand", "IFC-bestand niet geheel leesbaar: "},
        {"binary", &binair, IFCGeenGegevensMelding, nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Clears the calls of the previous case, since the messages are counted per case below.
        ui::Headless().reset();
        const Stand voor = Nu();
        if (g.tekst != nullptr) ui::Headless().scriptFiles({Bestand(*g.tekst)});
        Form1->importIFC.click();
        EXPECT_TRUE(Nu() == voor);
        EXPECT_FALSE(IFCcontrolform->visible());
        const auto* m = ui::Headless().lastMessage();
        EXPECT_EQ(m ? m->text : std::string(), g.melding ? g.melding : "");
        // Two messages for the truncated file, one for IFC4 and for binary, none for the cancelled
        // dialog.
        EXPECT_EQ(ui::Headless().messageCount(), (g.melding ? 1 : 0) + (g.eerder ? 1 : 0));
        if (g.eerder != nullptr) {
            std::string eerste;
            for (const auto& c : ui::Headless().calls())
                if (c.kind == ui::HeadlessDialogBackend::Kind::Message && eerste.empty()) eerste = c.message.text;
            // Searching backwards from position 0 can only match at the start, so this tests the
            // beginning of the text.
            EXPECT_EQ(eerste.rfind(g.eerder, 0), 0u) << eerste;
        }
    }
}

TEST_F(MainWindowIfcCommands, ASuccessfulImportLeavesTheControlWindowOverTheView) {
    qvbench::IfcGebouw g;
    g.muren = 2;
    g.ramen = 2;
    g.standaard = true;
    ui::Headless().scriptFiles({Bestand(qvbench::MaakIfcGebouw(g))});
    // The undo steps below are counted from here, whatever position the fixture left.
    const int stap = undopositie;
    Form1->importIFC.click();
    EXPECT_TRUE(IFCcontrolform->visible());
    EXPECT_FALSE(ifcbezig);
    EXPECT_TRUE(tekenopties.gevelnamen);
    // The options window shows the names switched on, and copying its boxes keeps them on.
    EXPECT_TRUE(drieD_opties->gevelnamen.checked());
    drieD_opties->updatechkboxen.click();
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_EQ(undopositie, stap + 1) << "one undo step after the read";
    EXPECT_GE(updates_, 1) << "the 3D view was rebuilt";
    EXPECT_EQ(IFCcontrolform->Label3.caption(), "2 wanden zijn gevels geworden");

    IFCcontrolform->btnAfronden.click();
    EXPECT_TRUE(ifcbezig);
    EXPECT_FALSE(IFCcontrolform->visible());
    EXPECT_EQ(undopositie, stap + 2);
    int openingen = 0;
    // Adds 1 for each row that has a name and the import's compartment in column 8; the name test
    // keeps blank rows out of the count.
    for (int r = 1; r < Openings().rowCount(); ++r)
        openingen += Openings().cell(8, r) == ifcuitkomst.brandruimte && !Openings().cell(1, r).empty();
    EXPECT_EQ(openingen, 2) << "each window one opening of the import's compartment";
}

TEST_F(MainWindowIfcCommands, MenuEntriesAndTheIfcForm) {
    EXPECT_TRUE(Form1->importIFC.visible());
    EXPECT_EQ(Form1->importIFC.parentItem(), &Form1->Bestand1);
    EXPECT_TRUE(Form1->IFCform1.visible());
    EXPECT_EQ(Form1->IFCform1.parentItem(), &Form1->Scherm1);
    // Hidden beforehand, so the click is what shows it.
    EXPECT_FALSE(IFCform->visible());
    Form1->IFCform1.click();
    EXPECT_TRUE(IFCform->visible());
}

} // namespace
