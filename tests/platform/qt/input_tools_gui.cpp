// The input tools in real windows on the demo model: a replace through the search window opened from the input
// screen's menu, a block added through "NPR invoer" by typing and Enter, and the bulk editing window opened by a
// right click on a selected opening in the 3D view, a shift typed and Enter, then Ctrl+Z taking it back.
// Screenshots: screenshots/zoekform.png, blokform.png, selecteditform.png.
#include "common/program_windows.h"
#include "forms/blokfrm.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "forms/zoekfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"
#include "view3d/picking.h"
#include "view3d/selection.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

// Drives the tools with synthetic key and mouse events and reads the outcome back from the grids,
// the undo counter and the model. The fixture swaps the global dialog backend for a headless one,
// so messages are recorded and can be counted. Tests that open a modal form first install a modal
// loop callback, which plays the user while the form is open. Each test notes undonieuwste before
// it acts and expects it exactly one higher afterwards, however many cells changed.
class InputToolsGui : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the demo model is already set up with a point as decimal
        // separator; the typed "0.5" relies on it too.
        os::SetDecimalSeparator('.');
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
        // The current backend has to be kept before it is replaced, because TearDown puts it back.
        vorige_ = &ui::GetDialogBackend();
        ui::SetDialogBackend(&meldingen_);
    }
    void TearDown() override {
        // The global setting points at meldingen_, a member of this fixture, so it must be
        // restored before the fixture is destroyed.
        ui::SetDialogBackend(vorige_);
        // The installed callbacks capture locals of the test body by reference. Those are gone by
        // now, so the loop is cleared before the base class takes the forms down.
        ui::Application::SetModalLoop(nullptr);
        DemoProgramWindows::TearDown();
    }
    std::string Melding() const {
        return meldingen_.lastMessage() != nullptr ? meldingen_.lastMessage()->text : std::string();
    }
    // The menu item of a window's menu bar with this text, or nullptr.
    QAction* MenuItem(ui::Form& f, const std::string& tekst) {
        qtfe::FormWindow* w = frontEnd->windowOf(f);
        if (w == nullptr) return nullptr;
        // findChildren searches recursively, so items of submenus are found too. The text must
        // match exactly, and the first match wins.
        for (QMenu* menu : w->menuBar()->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->text().toStdString() == tekst) return a;
        return nullptr;
    }
    static std::vector<std::vector<std::string>> Rijen(const ui::StringGrid& g) {
        // A copy by value, header row 0 included, so it stays comparable after the grid itself has
        // changed.
        std::vector<std::vector<std::string>> t;
        for (int r = 0; r < g.rowCount(); ++r)
            t.push_back(g.rowCells(r));
        return t;
    }
    // Row of the grid whose name column holds this text; -1 when none.
    static int RijVan(const ui::StringGrid& g, const std::string& naam) {
        // Starts at 1 because row 0 is the header; with duplicate names the topmost row is
        // returned.
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == naam) return r;
        return -1;
    }
    ui::HeadlessDialogBackend meldingen_;
    ui::DialogBackend* vorige_ = nullptr;
};

TEST_F(InputToolsGui, ReplaceThroughTheSearchWindowFromTheMenu) {
    ui::StringGrid& rijen = inputform->StringGrid1;
    ASSERT_FALSE(rijen.cell(1, 1).empty()) << "the demo model was not read";
    qtfe::FormWindow* scherm = ShowActive(*inputform);
    ASSERT_NE(scherm, nullptr);
    auto* view = qobject_cast<QTableView*>(frontEnd->widgetOf(rijen));
    ASSERT_NE(view, nullptr);
    // The name column of the first two openings selected in the active opening grid.
    view->setFocus();
    // Lets the focus change be handled first, so that the opening grid is the active one when the
    // search window opens.
    QApplication::processEvents();
    const std::string naam1 = rijen.cell(1, 1), naam2 = rijen.cell(1, 2);
    ASSERT_FALSE(naam2.empty());
    // The order is left, top, right, bottom: column 1, rows 1 to 2.
    rijen.setSelection({1, 1, 1, 2});
    QApplication::processEvents();
    const int stap = undonieuwste;
    // The facade grid is not selected, so the replace must leave it exactly as it is here.
    const auto andere = Rijen(inputform->StringGrid2);

    QAction* item = MenuItem(*inputform, "Zoek/vervang/toevoeg");
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
    qtfe::FormWindow* w = frontEnd->windowOf(*zoekform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 10000));
    QApplication::processEvents();
    EXPECT_EQ(zoekform->ComboBox1.text(), "vervangen");
    // The old text is taken from the selection's first cell; the user types what it becomes.
    EXPECT_EQ(zoekform->Edit1.text(), naam1);
    auto* oud = qobject_cast<QLineEdit*>(frontEnd->widgetOf(zoekform->Edit1));
    auto* nieuw = qobject_cast<QLineEdit*>(frontEnd->widgetOf(zoekform->Edit2));
    ASSERT_NE(oud, nullptr);
    ASSERT_NE(nieuw, nullptr);
    // Replace the first character of every selected name by "Q".
    const std::string eerste(1, naam1[0]);
    oud->setFocus();
    // The field already holds the first name; selecting it all makes the typed character replace
    // that text instead of adding to it.
    oud->selectAll();
    QTest::keyClicks(oud, QString::fromStdString(eerste));
    nieuw->setFocus();
    nieuw->selectAll();
    QTest::keyClicks(nieuw, "Q");
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save("screenshots/zoekform.png"));
    QTest::keyClick(nieuw, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_FALSE(zoekform->visible());
    // The expected names are worked out independently of the tool: each occurrence of the
    // character changes, not just the leading one, so "abca" would become "QbcQ". The second name
    // is searched for the first name's character, not its own. Searching on from p + 1 steps past
    // the new "Q", so the loop ends even if the character was "Q" already.
    std::string verwacht1 = naam1, verwacht2 = naam2;
    for (std::string* s : {&verwacht1, &verwacht2})
        for (size_t p = s->find(eerste); p != std::string::npos; p = s->find(eerste, p + 1))
            s->replace(p, 1, "Q");
    EXPECT_EQ(rijen.cell(1, 1), verwacht1);
    EXPECT_EQ(rijen.cell(1, 2), verwacht2);
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_EQ(Rijen(inputform->StringGrid2), andere);
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(InputToolsGui, BlockAddedThroughNprInvoerByTypingAndEnter) {
    ASSERT_FALSE(inputform->StringGrid3.cell(1, 1).empty()) << "the demo model was not read";
    // The name must be absent beforehand, otherwise finding it afterwards would not prove that the
    // block was added.
    ASSERT_EQ(RijVan(inputform->StringGrid3, "blokgui"), -1);
    const int stap = undonieuwste;
    QAction* item = MenuItem(*Form1, "NPR invoer");
    ASSERT_NE(item, nullptr);

    // A failing ASSERT inside the callback returns from the callback only, not from the test. This
    // flag, set once the window is active, lets the test body stop if the form never got that far.
    bool geopend = false;
    // Must be installed before the menu item is triggered, since the form opens and is answered
    // during trigger().
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, blokform);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        geopend = true;
        auto* naam = qobject_cast<QLineEdit*>(frontEnd->widgetOf(blokform->ed_naam));
        ASSERT_NE(naam, nullptr);
        naam->setFocus();
        naam->selectAll();
        QTest::keyClicks(naam, "blokgui");
        QApplication::processEvents();
        EXPECT_EQ(blokform->ed_naam.text(), "blokgui");
        EXPECT_TRUE(w->grab().save("screenshots/blokform.png"));
        QTest::keyClick(naam, Qt::Key_Return);
        QApplication::processEvents();
        // Enter has to give the form a result; mrNone would mean that it is still waiting for an
        // answer.
        EXPECT_NE(f.modalResult(), ui::mrNone);
    });
    item->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(geopend);
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
    EXPECT_FALSE(blokform->visible());

    // The compartment and its four facades stand in the grids, as one undo step.
    EXPECT_NE(RijVan(inputform->StringGrid3, "blokgui"), -1);
    for (const char* g : {"blokgui_g1", "blokgui_g2", "blokgui_g3", "blokgui_g4"})
        EXPECT_NE(RijVan(inputform->StringGrid2, g), -1) << g;
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);
    // The name lookup works on the model records, so the changed grids are converted first.
    // Records count from 1, hence a found index is above 0.
    GridsToModel();
    bool alias = false;
    EXPECT_GT(FindBrandruimteByName("blokgui", alias), 0);
}

TEST_F(InputToolsGui, BulkEditorByRightClickOnASelectedOpeningMovesItAndCtrlZTakesItBack) {
    ui::StringGrid& rijen = inputform->StringGrid1;
    ASSERT_FALSE(rijen.cell(1, 1).empty()) << "the demo model was not read";
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr) << "the viewer has no OpenGL widget";
    visualform->updatebtn.click();
    QApplication::processEvents();
    // A wall opening of the demo model, its facade in front of the camera.
    int o = 0;
    // Takes the first opening that is not in a roof and has a facade; o stays 0 when there is
    // none, as records start at 1.
    for (int i = 1; i <= nropeningen && o == 0; ++i)
        if (!openingen[static_cast<size_t>(i)].dakopening && openingen[static_cast<size_t>(i)].g_index > 0) o = i;
    ASSERT_GT(o, 0);
    // Name, row and position are copied because the edit rebuilds the model; afterwards the record
    // is looked up again by name rather than by the old index.
    const std::string naam = openingen[static_cast<size_t>(o)].name;
    const int rij = openingen[static_cast<size_t>(o)].gridindex;
    ASSERT_EQ(rijen.cell(1, rij), naam);
    const double rechts0 = openingen[static_cast<size_t>(o)].rechts;
    CentreerOpGevel(openingen[static_cast<size_t>(o)].g_index, 20, 10);
    visualform->GLSceneViewer1.viewer().invalidate();
    QApplication::processEvents();
    SelecteerOpening3D(o);
    ASSERT_EQ(visualform->ListBox1.count(), 1);
    // A reference into the model array, used only before the edit. The point is in the scene's
    // local coordinates and needs the cube's matrix to become a world position.
    const TVectorj& mm = openingen[static_cast<size_t>(o)].MM;
    const scene::Vec3 wereld = visualform->DummyCube1.worldMatrix().transformPoint({mm.X, mm.Y, mm.Z});
    double sx = 0, sy = 0;
    ASSERT_TRUE(visualform->GLSceneViewer1.viewer().worldToScreen(wereld, sx, sy));
    // The projection gives device pixels while Qt mouse positions are logical ones: at a ratio of
    // 2, device x 640 becomes 320.
    const qreal ratio = view->devicePixelRatioF();
    const QPoint punt(int(sx / ratio), int(sy / ratio));
    ASSERT_TRUE(view->rect().contains(punt)) << punt.x() << "," << punt.y();
    const auto voor = Rijen(rijen);
    const int stap = undonieuwste;

    bool geopend = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, selecteditform);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        geopend = true;
        auto* verschuiven = qobject_cast<QRadioButton*>(frontEnd->widgetOf(selecteditform->RadioButton5));
        ASSERT_NE(verschuiven, nullptr);
        // Clicks near the left edge, on the button's indicator, because a radio button does not
        // react over its full width when the widget is wider than its text.
        QTest::mouseClick(verschuiven, Qt::LeftButton, Qt::NoModifier, QPoint(6, verschuiven->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(selecteditform->RadioButton5.checked());
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(selecteditform->Edit1));
        ASSERT_NE(veld, nullptr);
        ASSERT_TRUE(veld->isVisible());
        veld->setFocus();
        veld->selectAll();
        QTest::keyClicks(veld, "0.5");
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save("screenshots/selecteditform.png"));
        QTest::keyClick(veld, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(f.modalResult(), ui::mrNone);
    });
    // A right click (press and release on the same pixel) on the selected opening.
    QMouseEvent druk(QEvent::MouseButtonPress, punt, view->mapToGlobal(punt), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the pick made by the press can be checked before the release
    // opens the editor.
    QApplication::sendEvent(view, &druk);
    QApplication::processEvents();
    ASSERT_EQ(gekozengevel, naam) << "the click did not hit the opening";
    // The last button argument lists what is still held down, which is none on release.
    QMouseEvent los(QEvent::MouseButtonRelease, punt, view->mapToGlobal(punt), Qt::RightButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(view, &los);
    QApplication::processEvents();
    ASSERT_TRUE(geopend);
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
    EXPECT_FALSE(selecteditform->visible());

    // The 3D update rebuilt the model: the opening moved 0.5 m to the right, as one undo step.
    EXPECT_EQ(rijen.cell(2, rij), os::FormatFloat("0.000", rechts0 + 0.5));
    int na = FindOpeningByName(naam);
    ASSERT_GT(na, 0);
    EXPECT_NEAR(openingen[static_cast<size_t>(na)].rechts, rechts0 + 0.5, 1e-9);
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);

    // Ctrl+Z in the input screen takes it back.
    qtfe::FormWindow* scherm = ShowActive(*inputform);
    ASSERT_NE(scherm, nullptr);
    auto* tabel = qobject_cast<QTableView*>(frontEnd->widgetOf(rijen));
    ASSERT_NE(tabel, nullptr);
    // The shortcut is sent to whichever widget has the focus, so the opening grid must have it
    // first.
    tabel->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Rijen(rijen), voor);
    // Undo is checked in the grid first; the conversion then brings the model record in line, so
    // its position can be compared with the starting value.
    GridsToModel();
    na = FindOpeningByName(naam);
    ASSERT_GT(na, 0);
    EXPECT_NEAR(openingen[static_cast<size_t>(na)].rechts, rechts0, 1e-9);
}

} // namespace
