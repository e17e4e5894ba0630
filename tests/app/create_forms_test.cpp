// Creation of the windows: each once, in place for the model code, with the grid heads, lists and start values
// that the model code reads, the main window's model-file read, and message boxes silenced in a batch run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/createforms.h"
#include "forms/bitmapfrm.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/dxfin_frm.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/nprinvoer.h"
#include "forms/schaalfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/staal_form.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace qv;

// Each test gets a freshly created set of windows and reaches them through global pointers, which
// CreateForms fills and DestroyForms sets back to null. The tests drive controls from code with
// click, setChecked, setText and keyDown, then check the effects in the windows and in the model's
// global variables. Dialogs go to the headless backend, which records messages instead of waiting
// for a user. Those globals live outside the windows, so a value left behind by one test can reach
// the next.
class CreateFormsTest : public ::testing::Test {
protected:
    // XDG_DATA_HOME is set before CreateForms, so that code looking up the user data folder
    // through it during creation finds the test folder.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        ui::Headless().reset();
        CreateForms();
    }
    void TearDown() override {
        // ModalWindowsOfTheMenus installs a callback that refers to a local vector; that vector is
        // gone by now, so the callback must go before anything else runs.
        ui::Application::SetModalLoop(nullptr);
        DestroyForms();
        batchloopt = false;
    }
};

TEST_F(CreateFormsTest, EveryWindowOnceMainWindowFirst) {
    const std::vector<ui::Form*> vensters = {Form1,      inputform,    foutform,      bitmapform, schaalform,
                                             visualform, editgevel,    NPR,           bmp_form,   dxfin_form,
                                             staal_frm,  drieD_opties, snelbuttonform};
    for (ui::Form* f : vensters) {
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(ui::Application::MainForm(), Form1);
    EXPECT_TRUE(visualform->visible());
    EXPECT_TRUE(snelbuttonform->visible());
    EXPECT_FALSE(inputform->visible());
    TForm1* eerste = Form1;
    // A second call while the windows exist must keep the same objects, or pointers held elsewhere
    // would dangle.
    CreateForms();
    EXPECT_EQ(Form1, eerste);
    // TearDown calls DestroyForms again after this, so it must also accept windows that are
    // already gone.
    DestroyForms();
    // The pointers are read anew here, because vensters still holds copies of the old addresses.
    for (ui::Form* f : std::vector<ui::Form*>{Form1, inputform, foutform, visualform, drieD_opties}) {
        EXPECT_EQ(f, nullptr);
    }
}

TEST_F(CreateFormsTest, MainWindowCreationGivesAnEmptyModelAndScenarioHeads) {
    // An empty model has size 1 in these tables, not 0.
    EXPECT_EQ(gevels.size(), 1u);
    EXPECT_EQ(openingen.size(), 1u);
    EXPECT_EQ(brandruimtes.size(), 1u);
    EXPECT_EQ(scenarios.size(), 1u);
    EXPECT_EQ(undopositie, 1);
    EXPECT_EQ(Form1->caption(), "NEN 6068  Quorvane V7.6");
    const ui::StringGrid& g = Form1->StringGrid0;
    EXPECT_EQ(g.colCount(), 17);
    EXPECT_EQ(g.cell(0, 0), "calc_nr");
    EXPECT_EQ(g.cell(7, 0), "hoek");
    EXPECT_EQ(g.cell(8, 0), "NEN versie");
    EXPECT_EQ(g.cell(9, 0), "kW/m2");
    EXPECT_EQ(g.cell(16, 0), "Toelichting");
    EXPECT_EQ(Form1->Label2.caption(), "Resultaten zijn niet up-to-date");
    EXPECT_EQ(Form1->Gauge1.maxValue(), 100);
}

TEST_F(CreateFormsTest, InputGridsShowTheirOwnHeads) {
    struct Case {
        const ui::StringGrid* grid;
        int cols;
        int col;
        const char* head;
    };
    // For each grid the last column is among the cases (10 of 11, 9 of 10, 11 of 12), so a head
    // that is missing or shifted shows up.
    const Case cases[] = {{&inputform->StringGrid1, 11, 6, "opg./type"},
                          {&inputform->StringGrid1, 11, 10, "balkon"},
                          {&inputform->StringGrid2, 10, 9, "Wanddikte"},
                          {&inputform->StringGrid3, 12, 7, "Soort"},
                          {&inputform->StringGrid3, 12, 11, "Gekoppelde gevels"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.grid->colCount(), c.cols) << c.head;
        EXPECT_EQ(c.grid->cell(c.col, 0), c.head);
        EXPECT_EQ(c.grid->cell(0, 0), "");
    }
    // Columns 2 and 3 keep their place with width -1, so the later column numbers do not shift:
    // "Soort" is still column 7.
    EXPECT_EQ(inputform->StringGrid3.colWidth(2), -1);
    EXPECT_EQ(inputform->StringGrid3.colWidth(3), -1);
    EXPECT_EQ(inputform->check1.caption(), "Controle invoer");
    EXPECT_FALSE(inputform->Staalelementen1.visible());
    EXPECT_FALSE(inputform->Staalelementen1.enabled());
}

TEST_F(CreateFormsTest, MainWindowReadsModelFilesThroughTheReader) {
    const std::string bestand = (std::filesystem::path(QV_FIXTURES) / "npr-reader" / "huidig.npr").string();
    Form1->read_inputfile(bestand, false);
    EXPECT_EQ(Form1->Edit12.text(), bestand);
    EXPECT_EQ(Form1->Edit13.text(), "Kantoor Noord");
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "K1");
    // Taken before the insert makes the grid grow. With 5 rows, numbered 0 to 4, the file's first
    // scenario is expected in row 6, which is rijen + 1.
    const int rijen = Form1->StringGrid0.rowCount();
    invoegprefix = "A_";
    Form1->read_inputfile(bestand, true); // insert: the rows come after the present ones, names prefixed
    EXPECT_EQ(Form1->StringGrid0.cell(1, 1), "K1");
    EXPECT_EQ(Form1->StringGrid0.cell(1, rijen + 1), "A_K1");
}

TEST_F(CreateFormsTest, MessageBoxesAreSilentWhileABatchRunIsGoing) {
    batchloopt = true;
    Form1->CheckBox2.setChecked(true); // "berekenstaal" switches the steel variant on and warns
    EXPECT_TRUE(staalvariant);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    // In a batch run the question returns mrNone, neither yes nor no, so a caller must not take
    // the result for an answer.
    EXPECT_EQ(ui::MessageDlg("vraag", ui::MsgDlgType::Confirmation, ui::mbYesNo), ui::mrNone);
    EXPECT_EQ(ui::Headless().messageCount(), 0);

    batchloopt = false;
    // Cleared first, so that the box goes from off to on again, this time with messages allowed.
    Form1->CheckBox2.setChecked(false);
    EXPECT_FALSE(staalvariant);
    EXPECT_EQ(ui::Headless().messageCount(), 0); // switching off says nothing
    Form1->CheckBox2.setChecked(true);
    // An assert, because the next line dereferences the last message.
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Diepte berekening in calc_driehoek aangepast!!!! PAS OP");
}

TEST_F(CreateFormsTest, ModalWindowsOfTheMenus) {
    std::vector<ui::Form*> getoond;
    // Takes the place of the user: it notes each modal window and gives it a result at once, so no
    // test waits for input.
    ui::Application::SetModalLoop([&getoond](ui::Form& f) {
        getoond.push_back(&f);
        f.setModalResult(ui::mrOk);
    });
    Form1->miSchalen.click();
    // This item is created hidden and disabled, yet a click from code is expected to open its
    // window.
    inputform->Staalelementen1.click();
    EXPECT_EQ(getoond, (std::vector<ui::Form*>{schaalform, staal_frm}));
}

TEST_F(CreateFormsTest, ThreeDWindowListsAndLevelFilter) {
    EXPECT_EQ(visualform->rekencombo.items(),
              (std::vector<std::string>{"NEN6068_2020", "NEN6068_2016", "NEN6060_INDUSTRIE", "NEN6060_OVERIG",
                                        "NEN6058", "NEN6058_COMPACT"}));
    EXPECT_EQ(visualform->rekencombo.text(), "NEN6068_2020");
    EXPECT_EQ(visualform->GLSceneViewer1.color(), ui::RGB(0, 128, 128));
    EXPECT_EQ(snelbuttonform->combo_plattegrond.items(),
              (std::vector<std::string>{"", "nieuwe plattegrond", "nieuw gevelaanzicht"}));
    // The flag is global, so it is cleared first; only then does the check after setText prove
    // anything.
    zichthoogtegewijzigd = false;
    visualform->edit_zichthoogte.setText("3"); // set from code: no typing
    EXPECT_FALSE(zichthoogtegewijzigd);
    ui::KeyEvent key{'3', 0, false};
    visualform->edit_zichthoogte.keyDown(key);
    EXPECT_TRUE(zichthoogtegewijzigd);
}

TEST_F(CreateFormsTest, DisplayOptionsAppliedByUpdatechkboxen) {
    TdrieD_opties& d = *drieD_opties;
    EXPECT_EQ(d.kegelschaal.count(), 9);
    EXPECT_EQ(d.geveltekstschaal.count(), 7);
    EXPECT_EQ(d.kegelschaal.text(), "1");
    // The drawing options already have their start values here, before any click on
    // updatechkboxen.
    EXPECT_TRUE(tekenopties.scenariopunten);
    EXPECT_DOUBLE_EQ(tekenopties.kegelschaal, 1.0);

    d.kegelschaal.setItemIndex(6); // "2.0"
    d.gevelnamen.setChecked(true);
    d.geveltekstschaal.setItemIndex(0); // "0.2"
    d.cb_autosave.setChecked(true);
    d.plafondtekenen.setChecked(true);
    d.CheckBox1.setChecked(false);
    d.Edit1.setText("90");
    d.updatechkboxen.click();
    EXPECT_DOUBLE_EQ(tekenopties.kegelschaal, 2.0);
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_DOUBLE_EQ(tekenopties.geveltekstschaal, 0.2);
    EXPECT_TRUE(tekenopties.plafonds);
    EXPECT_FALSE(tekenopties.brandplafond);
    // No control for this option was touched, so the update must leave it on.
    EXPECT_TRUE(tekenopties.brandwand);
    EXPECT_TRUE(autosave);
    // The typed angle is turned by half a circle: 90 + 180 = 270. The empty text below counts as 0
    // and gives 180.
    EXPECT_DOUBLE_EQ(noordhoek, 270.0);
    d.Edit1.setText("");
    d.updatechkboxen.click();
    EXPECT_DOUBLE_EQ(noordhoek, 180.0);
}

TEST_F(CreateFormsTest, ScaleListsFollowTheUsersDecimalSeparator) {
    // CreateForms leaves existing windows alone, so the ones from SetUp must go first for the
    // lists to be filled under the comma.
    DestroyForms();
    {
        os::ScopedDecimalSeparator sep(',');
        CreateForms();
        EXPECT_EQ(drieD_opties->kegelschaal.item(0), "0,2");
        EXPECT_EQ(drieD_opties->kegelschaal.item(8), "5,0");
        drieD_opties->scentekstschaal.setItemIndex(5);
        // Clicked while the comma is still in force, so that the list text is read with the
        // separator it was written with: item 5 must give 1.5.
        drieD_opties->updatechkboxen.click();
        EXPECT_DOUBLE_EQ(tekenopties.scentekstschaal, 1.5);
    }
}

} // namespace
