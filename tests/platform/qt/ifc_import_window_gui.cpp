// "import IFC" in real windows on the demo model, as a user does it: the menu "Bestand" by keys, the Qt file dialog
// answered with a small IFC2X3 building (four standard-case walls with axis and extruded body, windows filling
// openings), the control window above the 3D view with the imported facades; "Afronden IFC import" clicked with the
// mouse makes the windows openings and closes it. A second import closed by its close box: "Nee" keeps it, "Ja"
// removes the imported facades and keeps the compartment row.
// The IFC form opened from the menu "Scherm" with the tables of the file in its grids.
// Screenshots: screenshots/ifc_control_window.png, ifc_import_3d.png, ifc_form.png.
#include "../../../bench/ifc_generator.h"
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "forms/driedopties.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

using namespace qv;

namespace {

// A building of 10 x 6 m in millimetres: four standard-case walls of 200 mm around it, each placed at its corner and
// turned along its side, two windows in each long wall and one in each short wall.
std::string KleinGebouw() {
    qvbench::IfcSchrijver w(1.0);
    using S = qvbench::IfcSchrijver;
    w.uit = "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\r\n"
            "FILE_NAME('klein.ifc','2026-12-13T12:00:00',('Quorvane'),(''),'test','test','');\r\n"
            "FILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
    const auto [x, z, as, context, eigenaar, site] = qvbench::IfcProjectKop(w, "Klein");
    const int laag = w.regel("IFCLOCALPLACEMENT(" + S::ref(site) + "," + S::ref(as) + ")");
    struct Zijde {
        double x, y, dx, dy, lengte;
        int ramen;
    };
    const Zijde zijden[] = {
        {0, 0, 1, 0, 10000, 2}, {10000, 0, 0, 1, 6000, 1}, {10000, 6000, -1, 0, 10000, 2}, {0, 6000, 0, -1, 6000, 1}};
    int m = 0;
    for (const Zijde& zd : zijden) {
        const int p = w.regel("IFCCARTESIANPOINT((" + w.l(zd.x) + "," + w.l(zd.y) + ",0.))");
        const int richting = w.regel("IFCDIRECTION((" + S::getal(zd.dx) + "," + S::getal(zd.dy) + ",0.))");
        const int a = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + S::ref(z) + "," + S::ref(richting) + ")");
        const int hoek = w.regel("IFCLOCALPLACEMENT(" + S::ref(laag) + "," + S::ref(a) + ")");
        qvbench::IfcGebouw g;
        g.lengte = zd.lengte;
        g.dikte = 200;
        g.hoogte = 3000;
        qvbench::StandaardMuur(w, g, 0, m++, zd.ramen, {context, hoek, as, x, z, eigenaar});
    }
    w.uit += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return w.uit;
}

using qvtest::Beantwoorder;

class IfcImportWindow : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        DemoProgramWindows::SetUp();
        qtfe::LoadDutchTranslations(); // as the program's start does
        QDir().mkpath("screenshots");
        pad_ = (dir_.path() / "klein.ifc").string();
        std::ofstream(pad_, std::ios::binary) << KleinGebouw();
    }
    template <class W> W* Widget(ui::Control& c) { return qobject_cast<W*>(frontEnd->widgetOf(c)); }

    // "import IFC" from the menu "Bestand" by keys: Alt highlights the menu bar's first menu, Down opens it, Down
    // walks to the item and Enter chooses it.
    void ImporteerMetToetsen() {
        qtfe::FormWindow* hoofd = ShowActive(*Form1);
        ASSERT_NE(hoofd, nullptr);
        auto* balk = hoofd->findChild<QMenuBar*>();
        ASSERT_NE(balk, nullptr);
        ASSERT_FALSE(balk->actions().isEmpty());
        ASSERT_EQ(balk->actions().front()->text().remove('&'), "Bestand");
        QTest::keyClick(hoofd, Qt::Key_Alt, Qt::NoModifier);
        QTest::keyRelease(hoofd, Qt::Key_Alt);
        QApplication::processEvents();
        ASSERT_EQ(balk->activeAction(), balk->actions().front()) << "Alt did not reach the menu bar";
        QTest::keyClick(balk, Qt::Key_Down);
        QMenu* menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && menu->isVisible();
            },
            10000))
            << "the menu Bestand did not open";
        for (int i = 0; i < 30 && (menu->activeAction() == nullptr ||
                                   menu->activeAction()->text().remove('&').trimmed() != "import IFC");
             ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_NE(menu->activeAction(), nullptr);
        ASSERT_EQ(menu->activeAction()->text().remove('&').trimmed(), "import IFC");
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // The imported facades in the input screen's grid.
    static std::vector<std::string> IfcGevels() {
        std::vector<std::string> namen;
        for (const std::string& n : IfcImportGevelnamen(ifcuitkomst))
            for (int r = 1; r < inputform->StringGrid2.rowCount(); ++r)
                if (inputform->StringGrid2.cell(1, r) == n) namen.push_back(n);
        return namen;
    }
    // The control window shown, staying on top, in front of the 3D view and within the screen.
    void ControleVensterBovenOp3D() {
        ASSERT_TRUE(QTest::qWaitFor([] { return IFCcontrolform->visible(); }, 10000)) << "no control window";
        qtfe::FormWindow* controle = frontEnd->windowOf(*IFCcontrolform);
        qtfe::FormWindow* drie = frontEnd->windowOf(*visualform);
        ASSERT_NE(controle, nullptr);
        ASSERT_NE(drie, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controle, 10000));
        EXPECT_TRUE(visualform->visible());
        EXPECT_TRUE(drie->isVisible());
        EXPECT_TRUE(controle->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(controle->geometry().intersects(drie->geometry())) << "the control window is not over the 3D view";
        const QRect scherm = controle->screen()->availableGeometry();
        EXPECT_TRUE(scherm.contains(controle->frameGeometry())) << "the control window leaves the screen";
        // Nothing the program shows lies over it.
        const QPoint midden = controle->mapToGlobal(controle->rect().center());
        EXPECT_EQ(QApplication::widgetAt(midden) == nullptr ? nullptr : QApplication::widgetAt(midden)->window(),
                  controle);
    }

    qvtest::TempDir dir_{"qv_ifc_import_window"};
    std::string pad_;
};

TEST_F(IfcImportWindow, ImportByKeysCompletedWithTheMouse) {
    ASSERT_GT(nrgevels, 0) << "the demo model was not read";
    ASSERT_FALSE(bestandgewijzigd);
    const int gevels0 = nrgevels;
    const int openingen0 = nropeningen;
    Beantwoorder antwoord;
    antwoord.bestanden.push_back(pad_);
    ASSERT_NO_FATAL_FAILURE(ImporteerMetToetsen());
    ASSERT_NO_FATAL_FAILURE(ControleVensterBovenOp3D());
    ASSERT_TRUE(antwoord.bestanden.empty()) << "the file dialog did not take the file";
    ASSERT_TRUE(antwoord.niet_getoond.empty()) << "the file dialog does not list " << antwoord.niet_getoond[0];
    EXPECT_TRUE(antwoord.meldingen.empty()) << antwoord.meldingen.front();

    const IfcWandenUitkomst uitkomst = ifcuitkomst;
    EXPECT_EQ(uitkomst.gevelrijen, 4);
    EXPECT_TRUE(uitkomst.overgeslagen.empty());
    EXPECT_EQ(IFCcontrolform->Label3.caption(), "4 wanden zijn gevels geworden");
    const std::vector<std::string> namen = IfcGevels();
    ASSERT_EQ(namen.size(), 4u);
    // The 3D view shows the imported facades with their names.
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_EQ(nrgevels, gevels0 + 4);
    for (const std::string& n : namen)
        EXPECT_GT(FindGevelByName(n), 0) << n;
    EXPECT_TRUE(frontEnd->windowOf(*IFCcontrolform)->grab().save("screenshots/ifc_control_window.png"));
    // "3D opties" shows the names switched on.
    visualform->showopties.click();
    auto* gevelnamenbox = Widget<QAbstractButton>(drieD_opties->gevelnamen);
    ASSERT_NE(gevelnamenbox, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gevelnamenbox->isVisible(); }, 10000)) << "no options window";
    EXPECT_TRUE(gevelnamenbox->isChecked());
    EXPECT_TRUE(frontEnd->windowOf(*drieD_opties)->grab().save("screenshots/ifc_import_3d_options.png"));
    drieD_opties->close();

    QWidget* afronden = Widget<QWidget>(IFCcontrolform->btnAfronden);
    ASSERT_NE(afronden, nullptr);
    ASSERT_TRUE(afronden->isVisible());
    QTest::mouseClick(afronden, Qt::LeftButton, Qt::NoModifier, afronden->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return !IFCcontrolform->visible(); }, 10000)) << "the control window stays";
    EXPECT_FALSE(frontEnd->windowOf(*IFCcontrolform)->isVisible());
    EXPECT_TRUE(antwoord.meldingen.empty()) << "the completion asked " << antwoord.meldingen.front();

    // Six windows as openings on the imported facades, in the import's compartment; the model has them.
    int rijen = 0;
    for (int r = 1; r < inputform->StringGrid1.rowCount(); ++r) {
        const std::string gevel = inputform->StringGrid1.cell(7, r);
        if (std::find(namen.begin(), namen.end(), gevel) == namen.end()) continue;
        ++rijen;
        EXPECT_EQ(inputform->StringGrid1.cell(8, r), uitkomst.brandruimte) << "opening row " << r;
        EXPECT_EQ(inputform->StringGrid1.cell(4, r), "1.200") << "opening row " << r;
        EXPECT_EQ(inputform->StringGrid1.cell(5, r), "1.500") << "opening row " << r;
    }
    EXPECT_EQ(rijen, 6);
    EXPECT_EQ(nropeningen, openingen0 + 6);
    EXPECT_EQ(nrgevels, gevels0 + 4);
    EXPECT_TRUE(frontEnd->windowOf(*visualform)->grab().save("screenshots/ifc_import_3d.png"));
}

TEST_F(IfcImportWindow, ClosedByItsCloseBoxNoKeepsYesRemovesTheFacades) {
    ASSERT_FALSE(bestandgewijzigd);
    const int gevels0 = nrgevels;
    Beantwoorder antwoord;
    antwoord.bestanden.push_back(pad_);
    ASSERT_NO_FATAL_FAILURE(ImporteerMetToetsen());
    ASSERT_NO_FATAL_FAILURE(ControleVensterBovenOp3D());
    const IfcWandenUitkomst uitkomst = ifcuitkomst;
    const std::vector<std::string> namen = IfcGevels();
    ASSERT_EQ(namen.size(), 4u);
    ASSERT_FALSE(uitkomst.brandruimte.empty());
    qtfe::FormWindow* controle = frontEnd->windowOf(*IFCcontrolform);

    // The close box, as the window system sends it: "Nee" keeps the window and the import.
    antwoord.knoppen = {QMessageBox::No};
    controle->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.meldingen.size() == 1; }, 10000)) << "no question";
    EXPECT_EQ(antwoord.meldingen[0], "Wilt u het importeren van het IFC bestand afbreken?  ");
    QApplication::processEvents();
    EXPECT_TRUE(IFCcontrolform->visible());
    EXPECT_TRUE(controle->isVisible()) << "Nee closed the window";
    EXPECT_EQ(IfcGevels(), namen);

    // "Ja": the import's facade rows gone, from the model too; its compartment row stays.
    antwoord.knoppen = {QMessageBox::Yes};
    controle->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.meldingen.size() == 2; }, 10000)) << "no question";
    ASSERT_TRUE(QTest::qWaitFor([] { return !IFCcontrolform->visible(); }, 10000)) << "Ja left the window open";
    EXPECT_FALSE(controle->isVisible());
    EXPECT_EQ(antwoord.knopteksten, (std::vector<std::string>{"Nee", "Ja"}));
    for (const std::string& n : namen) {
        for (int r = 1; r < inputform->StringGrid2.rowCount(); ++r)
            EXPECT_NE(inputform->StringGrid2.cell(1, r), n) << "facade row " << r;
        EXPECT_LE(FindGevelByName(n), 0) << n;
    }
    EXPECT_EQ(nrgevels, gevels0);
    int ruimte = 0;
    for (int r = 1; r < inputform->StringGrid3.rowCount(); ++r)
        if (inputform->StringGrid3.cell(1, r) == uitkomst.brandruimte) ruimte = r;
    EXPECT_GT(ruimte, 0) << "the compartment row " << uitkomst.brandruimte << " was removed";
}

// After an import the IFC form from the menu "Scherm" by mouse: within the screen, its grids side by side without
// overlapping, each showing its table.
TEST_F(IfcImportWindow, IfcFormShowsTheTablesOfTheImport) {
    Beantwoorder antwoord;
    antwoord.bestanden.push_back(pad_);
    ASSERT_NO_FATAL_FAILURE(ImporteerMetToetsen());
    ASSERT_NO_FATAL_FAILURE(ControleVensterBovenOp3D());
    ASSERT_GT(nrIFCObjects, 0);

    qtfe::FormWindow* hoofd = ShowActive(*Form1);
    ASSERT_NE(hoofd, nullptr);
    auto* balk = hoofd->findChild<QMenuBar*>();
    ASSERT_NE(balk, nullptr);
    QAction* scherm = nullptr;
    for (QAction* a : balk->actions())
        if (a->text().remove('&').trimmed() == "Scherm") scherm = a;
    ASSERT_NE(scherm, nullptr);
    QTest::mouseClick(balk, Qt::LeftButton, Qt::NoModifier, balk->actionGeometry(scherm).center());
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        },
        10000));
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().remove('&').trimmed() == "IFC form") item = a;
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return IFCform->visible(); }, 10000)) << "the IFC form did not open";
    qtfe::FormWindow* w = frontEnd->windowOf(*IFCform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << "the IFC form leaves the screen";

    struct Tabel {
        ui::StringGrid& grid;
        int rijen;
    } tabellen[] = {{IFCform->sgIFC, nrIFCLines},
                    {IFCform->sgIFCObjects, nrIFCObjects},
                    {IFCform->sgIFCLOcalPlacements, nrIFCLocalPlacements},
                    {IFCform->sgIFCAXIS2PLACEMENT3D, nrIFCAxis2Placements},
                    {IFCform->sgIFCDirections, nrIFCDirections},
                    {IFCform->sgIFCcartesianpoints, nrIFCcartesianpoints},
                    {IFCform->sgIFCPolyLoops, nrIFCPolyLoopTable},
                    {IFCform->sgIFCClosedShells, nrIFCClosedShells}};
    std::vector<QRect> vlakken;
    for (const Tabel& t : tabellen) {
        auto* tabel = qobject_cast<QTableView*>(frontEnd->widgetOf(t.grid));
        ASSERT_NE(tabel, nullptr);
        EXPECT_TRUE(tabel->isVisible());
        EXPECT_EQ(t.grid.rowCount(), std::max(2, t.rijen + 1));
        // The first column in view; headings and texts not cut off (the lines' grid has one wide column).
        EXPECT_EQ(tabel->columnViewportPosition(0), 0) << t.grid.name() << ": the first column is out of view";
        if (&t.grid != &IFCform->sgIFC) {
            const QFontMetrics kopmaat(tabel->horizontalHeader()->font()), celmaat(tabel->font());
            for (int c = 0; c < tabel->model()->columnCount(); ++c) {
                const QString kop = tabel->model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(tabel->columnWidth(c), kopmaat.horizontalAdvance(kop) + 8)
                    << t.grid.name() << ": the heading " << kop.toStdString() << " is cut off";
                for (int r = 0; r < std::min(50, tabel->model()->rowCount()); ++r) {
                    const QString tekst = tabel->model()->index(r, c).data().toString();
                    EXPECT_GE(tabel->columnWidth(c), celmaat.horizontalAdvance(tekst) + 6)
                        << t.grid.name() << ": " << tekst.toStdString() << " is cut off";
                }
            }
        }
        const QRect vlak(tabel->mapTo(w, QPoint(0, 0)), tabel->size());
        EXPECT_TRUE(w->rect().contains(vlak)) << "a grid leaves the window";
        for (const QRect& ander : vlakken)
            EXPECT_FALSE(vlak.intersects(ander)) << "two grids overlap";
        vlakken.push_back(vlak);
    }
    EXPECT_EQ(IFCform->sgIFC.cell(0, 1), std::string(IFCLines[1].IFSstring()));
    EXPECT_TRUE(w->grab().save("screenshots/ifc_form.png"));
    IFCform->close();
    IFCcontrolform->btnAfronden.click(); // nothing is left pending when the test ends
}

} // namespace
