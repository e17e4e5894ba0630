// The rename dialog and the grids' popup menus in real windows under a display: the dialog as the facade grid opens
// it, renaming a facade typed into its field, and the popup menus of the scenario grid and the three input grids
// with their items. Screenshots: screenshots/hernoem_dialoog.png, screenshots/popup_*.png.
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/form1.h"
#include "forms/hernoemfrm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace qv;

namespace {

// Drives the rename dialog and the grids' popup menus through their real widgets. The rename test
// puts its own function in place of the modal loop, so the steps a user would take run while the
// click that opened the dialog is still waiting for it. The popup test opens one menu after
// another through ToonPopup and compares the end of each caption list.
class RowToolsWindows : public qvtest::ProgramWindows {};

TEST_F(RowToolsWindows, RenameDialogRenamesTheFacadeTypedIn) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    ui::StringGrid& gevels = inputform->StringGrid2;
    gevels.setCell(1, 1, "gevel_noord");
    gevels.setCell(1, 2, "gevel_oost");
    inputform->show();
    QApplication::processEvents();
    // Column 1, row 1 alone is selected, which makes "gevel_noord" the facade that the dialog
    // offers for renaming.
    gevels.setSelection({1, 1, 1, 1});

    // An ASSERT that fails inside the function below leaves only that function, not the test; this
    // flag then stays false and the check after the click reports it.
    bool gezien = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        qtfe::FormWindow* w = frontEnd->windowOf(f);
        ASSERT_NE(w, nullptr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
        f.activate();
        QApplication::processEvents();
        auto* veld = qobject_cast<QLineEdit*>(frontEnd->widgetOf(hernoembrandform->edNewnaam));
        auto* huidig = qobject_cast<QLineEdit*>(frontEnd->widgetOf(hernoembrandform->edHuidignaam));
        ASSERT_NE(veld, nullptr);
        ASSERT_NE(huidig, nullptr);
        EXPECT_EQ(huidig->text().toStdString(), "gevel_noord");
        EXPECT_TRUE(huidig->isReadOnly());
        EXPECT_EQ(f.activeControl(), &hernoembrandform->edNewnaam);
        EXPECT_FALSE(frontEnd->widgetOf(hernoembrandform->cbotype)->isVisible());
        // With the whole text selected, the typed name replaces whatever the field already holds.
        veld->selectAll();
        QTest::keyClicks(veld, "gevel_zuid");
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save("screenshots/hernoem_dialoog.png"));
        gezien = true;
        hernoembrandform->Button1.click();
        QApplication::processEvents();
    });
    inputform->hernoemgevel.click();
    // The function holds references to locals of this test, so it must not stay installed after
    // the test ends.
    ui::Application::SetModalLoop(nullptr);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(gevels.cell(1, 1), "gevel_zuid");
    EXPECT_FALSE(hernoembrandform->visible());
}

// Opens the popup menu, grabs the menu the front end shows, and returns its captions.
std::vector<std::string> ToonPopup(ui::PopupMenu& p, const char* bestand) {
    p.popup(100, 100);
    QApplication::processEvents();
    std::vector<std::string> captions;
    // This needs popup() to return while the menu is still open; the menu is then found as the
    // application's active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The empty list returned here makes the caller's size check fail, since each case expects at
    // least two captions.
    if (menu == nullptr || !QTest::qWaitForWindowExposed(menu, 10000)) return captions;
    // A real separator is listed as "-", which keeps it apart from items whose own caption is a
    // row of dashes.
    for (QAction* a : menu->actions())
        if (a->isVisible()) captions.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    menu->grab().save(QString("screenshots/") + bestand);
    // The menu is closed so that the next call finds its own menu as the active popup.
    menu->close();
    QApplication::processEvents();
    return captions;
}

TEST_F(RowToolsWindows, PopupMenusShowTheirItems) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    inputform->show();
    QApplication::processEvents();
    struct Geval {
        ui::PopupMenu* menu;
        const char* bestand;
        std::vector<std::string> laatste; // the last captions, after the edit items
    };
    const Geval gevallen[] = {
        {&Form1->PopupMenu1,
         "popup_scenarios.png",
         // "halve afstand" and "uitlijnen erfgrens" are kept out of sight.
         {"Sorteer scenario's (commentaar)", "-----------------------------", "herhaal afstand",
          "-----------------------------", "view observatiepunt 3D"}},
        {&inputform->PopupMenu1,
         "popup_openingen.png",
         {"Spiegelen openingen", "Opschuiven openingen", "Herhaal 1ste afstand", "Oplopend nummeren",
          "Automatisch opening namen", "view opening 3D"}},
        {&inputform->PopupMenu2,
         "popup_gevels.png",
         {"Hernoem gevel", "Wijzig gevel", "automatisch gevelnamen", "gevels sorteren", "view gevel 3D"}},
        {&inputform->PopupMenu3, "popup_ruimten.png", {"Sorteer ruimten", "Hernoem ruimte"}},
    };
    for (const Geval& g : gevallen) {
        const auto captions = ToonPopup(*g.menu, g.bestand);
        // The size is checked first because stepping back further than the list is long would give
        // an invalid iterator.
        ASSERT_GE(captions.size(), g.laatste.size()) << g.bestand;
        // Only the tail is compared, as other items may come first: with 2 expected and 6 shown,
        // captions 4 and 5 are taken, counted from 0.
        const std::vector<std::string> eind(captions.end() - static_cast<long>(g.laatste.size()), captions.end());
        EXPECT_EQ(eind, g.laatste) << g.bestand;
    }
}

} // namespace
