// The facade editor in a real window on the demo model: opened by "Wijzig gevel" from a right click on selected
// facade rows, a paste with Ctrl+V into a field, Esc closing it without a change; a close by the window manager
// counts as Cancel; an operation chosen by keys, a typed value and Enter move the facade, Ctrl+Z in the input screen
// takes it back. Screenshots: screenshots/editgevel.png, editgevel_koppelen.png, editgevel_verschuiven.png.
#include "common/program_windows.h"
#include "forms/editgevel.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qv;

namespace {

class FacadeEditorGui : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        DemoProgramWindows::TearDown();
    }
    std::vector<std::vector<std::string>> Gevelrijen() {
        std::vector<std::vector<std::string>> t;
        for (int r = 0; r < inputform->StringGrid2.rowCount(); ++r)
            t.push_back(inputform->StringGrid2.rowCells(r));
        return t;
    }
    // Visible controls of the window that lie outside its client area or overlap another one.
    std::vector<std::string> Plaatsfouten(const ui::Form& f, const QWidget& venster) {
        std::vector<std::string> fouten;
        std::vector<std::pair<std::string, QRect>> vakken;
        for (ui::Control* c : f.controls()) {
            QWidget* w = frontEnd->widgetOf(*c);
            if (w == nullptr || !w->isVisible() || !c->isVisual()) continue;
            const QRect r(w->mapTo(&venster, QPoint(0, 0)), w->size());
            if (!venster.rect().contains(r)) fouten.push_back(c->name() + " outside");
            for (const auto& [naam, ander] : vakken)
                if (r.intersects(ander)) fouten.push_back(c->name() + " overlaps " + naam);
            vakken.emplace_back(c->name(), r);
        }
        return fouten;
    }
    // The model record built from facade grid row `rij`.
    static const Tgevel* Gevel(int rij) {
        for (int i = 1; i <= nrgevels; ++i)
            if (gevels[static_cast<size_t>(i)].gridindex == rij) return &gevels[static_cast<size_t>(i)];
        return nullptr;
    }
    static void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // Opens the editor as a user does: a right click on the selected facade rows, then "Wijzig gevel".
    bool WijzigGevel(QTableView* view) {
        const QRect cel = view->visualRect(view->model()->index(0, 0));
        QContextMenuEvent klik(QContextMenuEvent::Mouse, cel.center(), view->viewport()->mapToGlobal(cel.center()));
        QApplication::sendEvent(view->viewport(), &klik);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return false;
        QAction* wijzig = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == "Wijzig gevel") wijzig = a;
        menu->close();
        QApplication::processEvents();
        if (wijzig == nullptr) return false;
        wijzig->trigger();
        QApplication::processEvents();
        return true;
    }
};

TEST_F(FacadeEditorGui, OpenedFromSelectedFacadeRowsPastesAndClosesWithEsc) {
    ui::StringGrid& rijen = inputform->StringGrid2;
    ASSERT_FALSE(rijen.cell(1, 2).empty()) << "the demo model was not read";
    inputform->show();
    qtfe::FormWindow* scherm = ShowActive(*inputform);
    ASSERT_NE(scherm, nullptr);
    auto* view = qobject_cast<QTableView*>(frontEnd->widgetOf(rijen));
    ASSERT_NE(view, nullptr);
    rijen.setSelection({1, 1, 1, 2});
    QApplication::processEvents();
    const auto voor = Gevelrijen();
    const int stap = undonieuwste;

    bool geopend = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, editgevel);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        geopend = true;
        EXPECT_EQ(w->windowTitle().toStdString(), "Bewerk gevel");
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(visualform->ListBox2.count(), 2);
        EXPECT_TRUE(Plaatsfouten(f, *w->centralWidget()).empty())
            << testing::PrintToString(Plaatsfouten(f, *w->centralWidget()));

        // Ctrl+V pastes into a field and leaves the window open.
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(editgevel->Edit1));
        ASSERT_NE(veld, nullptr);
        ASSERT_TRUE(veld->isVisible());
        QGuiApplication::clipboard()->setText("1.25");
        veld->setFocus();
        veld->selectAll();
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(editgevel->Edit1.text(), "1.25");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_TRUE(w->grab().save("screenshots/editgevel.png"));

        // The compartment fields of "Koppelen" lie tidily too.
        editgevel->ComboBox1.select(editgevel->ComboBox1.indexOf("Koppelen gevels / bewerken ruimte"));
        QApplication::processEvents();
        EXPECT_TRUE(frontEnd->widgetOf(editgevel->cbRuimten)->isVisible());
        EXPECT_TRUE(Plaatsfouten(f, *w->centralWidget()).empty())
            << testing::PrintToString(Plaatsfouten(f, *w->centralWidget()));
        EXPECT_TRUE(w->grab().save("screenshots/editgevel_koppelen.png"));

        veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(editgevel->ed_brandruimte));
        ASSERT_NE(veld, nullptr);
        ASSERT_TRUE(veld->isVisible());
        veld->setFocus();
        QApplication::processEvents();
        QTest::keyClick(veld, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_NE(f.modalResult(), ui::mrNone);
    });

    // A right click on the selected rows opens the facade grid's menu; "Wijzig gevel" opens the editor.
    const QRect cel = view->visualRect(view->model()->index(0, 0));
    QContextMenuEvent klik(QContextMenuEvent::Mouse, cel.center(), view->viewport()->mapToGlobal(cel.center()));
    QApplication::sendEvent(view->viewport(), &klik);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* wijzig = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "Wijzig gevel") wijzig = a;
    ASSERT_NE(wijzig, nullptr);
    menu->close();
    QApplication::processEvents();
    wijzig->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(geopend);
    EXPECT_FALSE(editgevel->visible());
    EXPECT_FALSE(gevelbewerkingafgebroken);
    EXPECT_EQ(Gevelrijen(), voor);
    EXPECT_EQ(undonieuwste, stap);
}

TEST_F(FacadeEditorGui, CloseByTheWindowManagerIsACancel) {
    ui::Application::SetModalLoop([&](ui::Form& f) {
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        w->close();
        QApplication::processEvents();
    });
    EXPECT_EQ(editgevel->showModal(), ui::mrCancel);
    EXPECT_TRUE(gevelbewerkingafgebroken);
}

TEST_F(FacadeEditorGui, OperationChosenByKeysMovesTheFacadeAndCtrlZTakesItBack) {
    ui::HeadlessDialogBackend meldingen;
    ui::DialogBackend& vorige = ui::GetDialogBackend();
    ui::SetDialogBackend(&meldingen);
    struct Terug {
        ui::DialogBackend& b;
        ~Terug() { ui::SetDialogBackend(&b); }
    } terug{vorige};

    ui::StringGrid& rijen = inputform->StringGrid2;
    ASSERT_FALSE(rijen.cell(1, 1).empty()) << "the demo model was not read";
    inputform->show();
    qtfe::FormWindow* scherm = ShowActive(*inputform);
    ASSERT_NE(scherm, nullptr);
    auto* view = qobject_cast<QTableView*>(frontEnd->widgetOf(rijen));
    ASSERT_NE(view, nullptr);
    rijen.setSelection({1, 1, 1, 1});
    QApplication::processEvents();
    GridsToModel();
    const Tgevel* g = Gevel(1);
    ASSERT_NE(g, nullptr);
    const TVectorj a0 = g->a, b0 = g->b;
    const auto voor = Gevelrijen();
    const int stap = undonieuwste;

    bool geopend = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, editgevel);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        geopend = true;
        // The operation combo has the focus; typing the start of an operation and Down pick it (a space would open
        // the list).
        auto* combo = qobject_cast<QComboBox*>(frontEnd->widgetOf(editgevel->ComboBox1));
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), combo);
        QTest::keyClicks(combo, "Verschuiven");
        QApplication::processEvents();
        EXPECT_EQ(editgevel->ComboBox1.text(), "Verschuiven //");
        QTest::keyClick(combo, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(editgevel->ComboBox1.text(), "Verschuiven XY");
        EXPECT_EQ(editgevel->Label2.caption(), "Verschuiving X-richting [m]");

        // A value typed over the 0 of the first field, Enter presses Ok.
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(editgevel->Edit1));
        ASSERT_NE(veld, nullptr);
        ASSERT_TRUE(veld->isVisible());
        veld->setFocus();
        veld->selectAll();
        QApplication::processEvents();
        QTest::keyClicks(veld, "2.5");
        QApplication::processEvents();
        EXPECT_EQ(editgevel->Edit1.text(), "2.5");
        EXPECT_TRUE(Plaatsfouten(f, *w->centralWidget()).empty())
            << testing::PrintToString(Plaatsfouten(f, *w->centralWidget()));
        EXPECT_TRUE(w->grab().save("screenshots/editgevel_verschuiven.png"));
        QTest::keyClick(veld, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(f.modalResult(), ui::mrNone);
    });
    ASSERT_TRUE(WijzigGevel(view));
    ASSERT_TRUE(geopend);
    EXPECT_EQ(meldingen.messageCount(), 0) << (meldingen.lastMessage() ? meldingen.lastMessage()->text : "");
    EXPECT_FALSE(editgevel->visible());
    EXPECT_FALSE(gevelbewerkingafgebroken);

    // The 3D update rebuilt the record: both lower corners moved 2.5 m along X, nothing else.
    g = Gevel(1);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->a.X, a0.X + 2.5, 1e-6);
    EXPECT_NEAR(g->a.Y, a0.Y, 1e-6);
    EXPECT_NEAR(g->b.X, b0.X + 2.5, 1e-6);
    EXPECT_NEAR(g->b.Y, b0.Y, 1e-6);
    // "Gevelaansluitingen behouden" is on: the neighbour whose end met the start follows it.
    const Tgevel* buur = Gevel(4);
    ASSERT_NE(buur, nullptr);
    EXPECT_NEAR(buur->b.X, a0.X + 2.5, 1e-6);
    EXPECT_NEAR(buur->b.Y, a0.Y, 1e-6);
    EXPECT_NE(Gevelrijen(), voor);
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(bestandgewijzigd);

    // Ctrl+Z in the input screen: grids and model as before.
    scherm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scherm, 10000));
    view->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Gevelrijen(), voor);
    GridsToModel();
    g = Gevel(1);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->a.X, a0.X, 1e-6);
    EXPECT_NEAR(g->b.X, b0.X, 1e-6);
    buur = Gevel(4);
    ASSERT_NE(buur, nullptr);
    EXPECT_NEAR(buur->b.X, a0.X, 1e-6);
    EXPECT_EQ(meldingen.messageCount(), 0) << (meldingen.lastMessage() ? meldingen.lastMessage()->text : "");
}

} // namespace
