// The underlay windows in real windows on the demo model, driven by mouse and keys as a user does: the DXF import
// window opened from the input screen's menu, its file dialog answered with a small R12 plan, "m" chosen and Ok, then
// an elevation's openings in the same showing; the tracing window with a picture from its file dialog, two scaling
// clicks with the distance boxes answered, three tracing clicks with one taken back by Ctrl+Z, Esc, a wheel step, a
// right-drag pan and "gegevens -> tabel". The rows are read back through the grids and the model.
// Screenshots: screenshots/underlay_dxf_dialog.png, underlay_dxf_openings.png, underlay_dxf_units.png,
// underlay_tracing.png.
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "forms/bitmapfrm.h"
#include "forms/dxfin_frm.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

using namespace qv;

namespace {

using qvtest::Beantwoorder;

class UnderlayWindows : public qvtest::DemoProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        DemoProgramWindows::SetUp();
        QDir().mkpath("screenshots");
    }
    void TearDown() override {
        ui::Application::SetModalLoop(nullptr);
        DemoProgramWindows::TearDown();
    }
    template <class W> W* Widget(ui::Control& c) { return qobject_cast<W*>(frontEnd->widgetOf(c)); }
    // Clicks a visible widget with the mouse, in its middle unless told where.
    static void KlikOp(QWidget* w, QPoint p = {}, Qt::MouseButton b = Qt::LeftButton) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, b, Qt::NoModifier, p.isNull() ? w->rect().center() : p);
        QApplication::processEvents();
    }
    // What the program's windows are doing, for a failure message.
    static std::string Toestand() {
        std::string t = "application state " + std::to_string(static_cast<int>(QGuiApplication::applicationState()));
        QWidget* actief = QApplication::activeWindow();
        t += ", active window " + (actief != nullptr ? actief->windowTitle().toStdString() : std::string("none"));
        QWidget* popup = QApplication::activePopupWidget();
        t += ", popup " + std::string(popup != nullptr ? popup->metaObject()->className() : "none");
        return t;
    }
    // Opens the combo box's list by a click on its arrow and clicks item `i`. The click comes in the active window
    // (see ActivateWindowOf): when a dialog above the window closed, the program has no active window until it is
    // activated again, and a deactivation that comes through after the click closes every popup, the list just
    // opened among them. Should one come through later still, the list is closed when looked at, and the user
    // clicks the arrow again.
    static void KiesUitLijst(QComboBox* combo, int i) {
        ASSERT_NE(combo, nullptr);
        QAbstractItemView* lijst = combo->view();
        for (int poging = 0; poging < 5 && !lijst->isVisible(); ++poging) {
            ASSERT_TRUE(ActivateWindowOf(combo)) << "the window of the list did not become active: " << Toestand();
            ASSERT_NO_FATAL_FAILURE(KlikOp(combo, QPoint(combo->width() - 8, combo->height() / 2)));
            // The open list takes no release sooner than a double click's time.
            if (lijst->isVisible()) QTest::qWait(QApplication::doubleClickInterval() + 100);
        }
        ASSERT_TRUE(lijst->isVisible()) << "the list did not stay open: " << Toestand();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lijst->window(), 10000));
        ASSERT_NO_FATAL_FAILURE(KlikOp(lijst->viewport(), lijst->visualRect(lijst->model()->index(i, 0)).center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lijst->isVisible(); }, 10000));
        ASSERT_EQ(combo->currentIndex(), i);
    }
    // Opens the menu `kop` of the window's menu bar with the mouse and clicks its item `item`; in the active window,
    // and clicked again when a late deactivation closed the menu (see KiesUitLijst).
    static void KiesMenu(QWidget* venster, const QString& kop, const QString& item) {
        auto* balk = venster->findChild<QMenuBar*>();
        ASSERT_NE(balk, nullptr);
        QAction* kopActie = nullptr;
        for (QAction* a : balk->actions())
            if (a->text().remove('&').trimmed() == kop) kopActie = a;
        ASSERT_NE(kopActie, nullptr) << kop.toStdString();
        QMenu* menu = nullptr;
        const auto open = [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        };
        for (int poging = 0; poging < 5 && !open(); ++poging) {
            ASSERT_TRUE(ActivateWindowOf(venster)) << "the window did not become active: " << Toestand();
            QTest::mouseClick(balk, Qt::LeftButton, Qt::NoModifier, balk->actionGeometry(kopActie).center());
            QApplication::processEvents();
        }
        ASSERT_TRUE(open()) << "the menu " << kop.toStdString() << " did not open: " << Toestand();
        QAction* itemActie = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove('&').trimmed() == item) itemActie = a;
        ASSERT_NE(itemActie, nullptr) << item.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(itemActie).center());
        QApplication::processEvents();
    }
    // The data rows of a grid whose name starts with `prefix`.
    static std::vector<std::vector<std::string>> RijenMet(const ui::StringGrid& g, const std::string& prefix) {
        std::vector<std::vector<std::string>> t;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r).rfind(prefix, 0) == 0) {
                std::vector<std::string> rij = g.rowCells(r);
                rij.erase(rij.begin());
                t.push_back(rij);
            }
        return t;
    }
    // The plan coordinates (x1, y1, x2, y2) of the model's facade `naam`, rebuilt from the grids.
    static std::vector<double> GevelInModel(const std::string& naam) {
        const int i = FindGevelByName(naam);
        if (i <= 0) return {};
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        return {g.a.X, -g.a.Z, g.b.X, -g.b.Z};
    }
    static void ExpectNear(const std::vector<double>& a, const std::vector<double>& b, double marge,
                           const std::string& wat) {
        ASSERT_EQ(a.size(), b.size()) << wat;
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], marge) << wat << " [" << i << "]";
    }
    qvtest::TempDir dir_{"qv_underlay_windows"};
};

// A closed rectangle of 12 x 8 m as an R12 POLYLINE at (100, 50) and an open LWPOLYLINE of three points; group codes
// right-aligned as CAD programs write them.
std::string PlanR12() {
    std::string s = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    s += "  0\nPOLYLINE\n  8\nGEVELS\n 66\n     1\n 70\n     1\n";
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{100, 50}, {112, 50}, {112, 58}, {100, 58}})
        s += "  0\nVERTEX\n  8\nGEVELS\n 10\n" + std::to_string(x) + "\n 20\n" + std::to_string(y) + "\n 30\n0.0\n";
    s += "  0\nSEQEND\n  8\nGEVELS\n";
    s += "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n5.0\n 21\n5.0\n 31\n0.0\n";
    s += "  0\nENDSEC\n  0\nEOF\n";
    return s;
}

// A door (1000, 0)-(2200, 2100) and a window (4000, 900)-(5500, 2100) in millimetres, R2000 with CR LF.
std::string AanzichtR2000() {
    std::string s = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                    "0\nSECTION\n2\nENTITIES\n";
    for (const auto& [x1, y1, x2, y2] :
         std::vector<std::array<double, 4>>{{1000, 0, 2200, 2100}, {4000, 900, 5500, 2100}}) {
        s += "0\nLWPOLYLINE\n5\n2A\n100\nAcDbEntity\n8\nRAMEN\n100\nAcDbPolyline\n90\n4\n70\n1\n";
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
            s += "10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n";
    }
    s += "0\nENDSEC\n0\nEOF\n";
    std::string crlf;
    for (char c : s)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

TEST_F(UnderlayWindows, DxfPlanAndElevationFromTheInputScreensMenuBecomeRows) {
    ASSERT_GT(nrgevels, 0) << "the demo model was not read";
    const std::string pad = (dir_.path() / "plan.dxf").string();
    std::ofstream(pad, std::ios::binary) << PlanR12();
    const int stap0 = undonieuwste;
    const int rijen0 = LastFilledGridRow(1, inputform->StringGrid2);

    // The elevation: a door and a window of an R2000 drawing in millimetres, as LWPOLYLINEs with CR LF.
    const std::string aanzicht = (dir_.path() / "aanzicht.dxf").string();
    std::ofstream(aanzicht, std::ios::binary) << AanzichtR2000();
    int ruimte = 0;
    for (int b = nrbrandruimten; b >= 1; --b)
        if (brandruimtes[static_cast<size_t>(b)].nivo == 0 && brandruimtes[static_cast<size_t>(b)].bH >= 2.1)
            ruimte = b;
    ASSERT_GT(ruimte, 0) << "the demo model has no compartment at level 0";
    const std::string gevel = gevels[1].name;
    const int openingrij0 = LastFilledGridRow(1, inputform->StringGrid1);

    ASSERT_NE(ShowActive(*inputform), nullptr);
    Beantwoorder antwoord;
    antwoord.bestanden.push_back(pad);
    bool getoond = false;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, dxfin_form);
        qtfe::FormWindow* w = ShowActive(f);
        ASSERT_NE(w, nullptr);
        getoond = true;
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->bladeren)));
        ASSERT_TRUE(antwoord.niet_getoond.empty()) << "the file dialog does not list " << antwoord.niet_getoond[0];
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dxfin_form->Edit1.text().empty(); }, 10000))
            << "no file chosen: " << dxfin_form->Edit1.text();
        EXPECT_EQ(dxfin_form->Edit1.text(), pad);
        // The unit "m" from the list, by mouse.
        ASSERT_NO_FATAL_FAILURE(KiesUitLijst(Widget<QComboBox>(dxfin_form->eenheidcombo), 3));
        EXPECT_EQ(dxfin_form->eenheidcombo.text(), "m");
        // The name prefix typed over the proposed one.
        auto* naam = Widget<QLineEdit>(dxfin_form->naam);
        ASSERT_NO_FATAL_FAILURE(KlikOp(naam));
        QTest::keyClick(naam, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(naam, "DX");
        EXPECT_EQ(dxfin_form->naam.text(), "DX");
        EXPECT_TRUE(w->grab().save("screenshots/underlay_dxf_dialog.png"));
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->Ok)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !antwoord.meldingen.empty(); }, 10000)) << "no closing message";
        EXPECT_TRUE(dxfin_form->naam.text().empty());

        // The window stays open: an elevation in millimetres (its header says so) as openings of the first facade
        // in the compartment at level 0.
        ASSERT_NO_FATAL_FAILURE(KiesUitLijst(Widget<QComboBox>(dxfin_form->objectcombo), 1));
        ASSERT_EQ(dxfin_form->objectcombo.text(), "openingen");
        EXPECT_TRUE(Widget<QWidget>(dxfin_form->gevelcombo)->isVisible());
        EXPECT_FALSE(Widget<QWidget>(dxfin_form->bloknaam)->isVisible());
        EXPECT_EQ(dxfin_form->Label4.caption(), "Naam opening(en)");
        ASSERT_NO_FATAL_FAILURE(KiesUitLijst(Widget<QComboBox>(dxfin_form->brandcombo), ruimte - 1));
        ASSERT_EQ(dxfin_form->brandcombo.text(), brandruimtes[static_cast<size_t>(ruimte)].naam);
        antwoord.bestanden.push_back(aanzicht);
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->bladeren)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dxfin_form->Edit1.text() == aanzicht; }, 10000))
            << "no file chosen: " << dxfin_form->Edit1.text();
        EXPECT_EQ(dxfin_form->eenheidcombo.text(), "mm");
        ASSERT_NO_FATAL_FAILURE(KlikOp(naam));
        QTest::keyClicks(naam, "W");
        EXPECT_TRUE(w->grab().save("screenshots/underlay_dxf_openings.png"));
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->Ok)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.meldingen.size() == 2; }, 10000)) << "no closing message";
        // A drawing in inches brings its unit into the list, readable in full.
        antwoord.bestanden.push_back(std::string(QV_FIXTURES) + "/io/inch.dxf");
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->bladeren)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dxfin_form->eenheidcombo.text() == "inch (0.0254 m)"; }, 10000))
            << dxfin_form->eenheidcombo.text();
        auto* eenheid = Widget<QComboBox>(dxfin_form->eenheidcombo);
        EXPECT_EQ(eenheid->currentText().toStdString(), "inch (0.0254 m)");
        EXPECT_GE(eenheid->width(), eenheid->sizeHint().width());
        EXPECT_TRUE(w->grab().save("screenshots/underlay_dxf_units.png"));
        ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(dxfin_form->Annuleer)));
        EXPECT_EQ(dxfin_form->modalResult(), ui::mrCancel) << "Annuleer did not end the window";
    });
    ASSERT_NO_FATAL_FAILURE(KiesMenu(frontEnd->windowOf(*inputform), "Invoer", "Invoer dxf-bestand"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return getoond && !dxfin_form->visible(); }, 10000)) << "the window did not open";
    ui::Application::SetModalLoop(nullptr);

    ASSERT_EQ(antwoord.meldingen.size(), 2u);
    EXPECT_NE(antwoord.meldingen[0].find("4 gevels aangemaakt"), std::string::npos) << antwoord.meldingen[0];
    EXPECT_NE(antwoord.meldingen[0].find("DX_1 .. DX_4"), std::string::npos) << antwoord.meldingen[0];
    // The closed outline gives four facades, the last one closing it; the line is no facade.
    const std::vector<std::vector<std::string>> verwacht = {
        {"DX_1", "100.000", "50.000", "112.000", "50.000", "8", "90", "0", "0"},
        {"DX_2", "112.000", "50.000", "112.000", "58.000", "8", "90", "0", "0"},
        {"DX_3", "112.000", "58.000", "100.000", "58.000", "8", "90", "0", "0"},
        {"DX_4", "100.000", "58.000", "100.000", "50.000", "8", "90", "0", "0"},
    };
    EXPECT_EQ(RijenMet(inputform->StringGrid2, "DX_"), verwacht);
    EXPECT_EQ(inputform->StringGrid2.cell(1, rijen0 + 1), "DX_1") << "not written below the last named row";
    const std::string br = brandruimtes[static_cast<size_t>(ruimte)].naam;
    EXPECT_NE(antwoord.meldingen[1].find("2 passen (vert) in brandruimte  " + br), std::string::npos)
        << antwoord.meldingen[1];
    const std::vector<std::vector<std::string>> openingen_ = {
        {"W_1", "0.000", "0.000", "1.200", "2.100", "ja", gevel, br, "0", ""},
        {"W_2", "3.000", "0.900", "1.500", "1.200", "ja", gevel, br, "0", ""},
    };
    EXPECT_EQ(RijenMet(inputform->StringGrid1, "W_"), openingen_);
    EXPECT_EQ(inputform->StringGrid1.cell(1, openingrij0 + 1), "W_1");
    EXPECT_EQ(undonieuwste, stap0 + 2);
    GridsToModel();
    for (const char* o : {"W_1", "W_2"})
        EXPECT_GT(FindOpeningByName(o), 0) << o;
    ASSERT_NO_FATAL_FAILURE(ExpectNear(GevelInModel("DX_1"), {100, 50, 112, 50}, 1e-9, "DX_1"));
    ASSERT_NO_FATAL_FAILURE(ExpectNear(GevelInModel("DX_4"), {100, 58, 100, 50}, 1e-9, "DX_4"));
}

// A plan of 1600 x 1000 pixels: white paper with a black outline from (200, 800) to (700, 300).
std::string PlanPng(const std::string& pad) {
    QImage plaatje(1600, 1000, QImage::Format_RGB32);
    plaatje.fill(Qt::white);
    QPainter p(&plaatje);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(200, 300, 500, 500);
    p.end();
    plaatje.save(QString::fromStdString(pad), "PNG");
    return pad;
}

TEST_F(UnderlayWindows, TracingWindowScalesTracesZoomsPansAndTakesOver) {
    ASSERT_GT(nrgevels, 0) << "the demo model was not read";
    const std::string png = PlanPng((dir_.path() / "plan.png").string());
    ASSERT_LE(FindGevelByName("gb1"), 0);
    const int stap0 = undonieuwste;

    inputform->Invoerbitmap1Click();
    qtfe::FormWindow* w = ShowActive(*bitmapform);
    ASSERT_NE(w, nullptr) << "the tracing window did not open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, 10000));

    Beantwoorder antwoord;
    antwoord.bestanden.push_back(png);
    ASSERT_NO_FATAL_FAILURE(KiesMenu(w, "Open", "Uit bestand"));
    ASSERT_TRUE(antwoord.niet_getoond.empty()) << "the picture dialog does not list " << antwoord.niet_getoond[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return bitmapform->plaatjegeladen && !antwoord.meldingen.empty(); }, 10000))
        << "no picture loaded";
    EXPECT_EQ(antwoord.meldingen.back(),
              "click op eerst op locatie 0,0 en vervolgens op een tweede punt in de tekening voor schaling");
    EXPECT_EQ(bitmapform->plaatjebreed, 1600);
    auto* beeld = Widget<QWidget>(bitmapform->sgImage1);
    ASSERT_NE(beeld, nullptr);
    ASSERT_TRUE(beeld->isVisible());
    EXPECT_EQ(beeld->size(), QSize(1600, 1000));

    // The origin at the outline's lower-left corner, the second point at its upper-right, 10 m right and 10 m up.
    antwoord.teksten = {"10", "10"};
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {200, 800}));
    EXPECT_EQ(schaalstap, 2);
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {700, 300}));
    EXPECT_EQ(antwoord.vragen, 2);
    ASSERT_EQ(schaalstap, 3);
    EXPECT_NEAR(bitmapform->schaalx, 50, 1e-9);
    EXPECT_NEAR(bitmapform->schaaly, -50, 1e-9);

    // Three tracing clicks along the outline (the last 2 pixels beside the corner, as a hand clicks), then Esc.
    auto* afronden = Widget<QLineEdit>(bitmapform->Edit3);
    ASSERT_NO_FATAL_FAILURE(KlikOp(afronden));
    QTest::keyClicks(afronden, "0.1");
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {200, 800}));
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {700, 800}));
    QMouseEvent beweging(QEvent::MouseMove, QPointF(650, 500), beeld->mapToGlobal(QPointF(650, 500)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(beeld, &beweging);
    QApplication::processEvents();
    EXPECT_TRUE(bitmapform->rubberzichtbaar);
    // A click beside the corner, taken back with Ctrl+Z, then the corner itself.
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {650, 350}));
    EXPECT_EQ(bitmapform->getekend.size(), 2u);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(bitmapform->getekend.size(), 1u) << "Ctrl+Z left the segment on the picture";
    EXPECT_EQ(bitmapform->ListBox1.count(), 3);
    ASSERT_NO_FATAL_FAILURE(KlikOp(beeld, {702, 301}));
    EXPECT_TRUE(bitmapform->lijnactief);
    QTest::keyClick(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(bitmapform->lijnactief);
    EXPECT_EQ(bitmapform->getekend.size(), 2u);

    // One wheel step towards the user zooms in by 1.1.
    const QPoint midden(800, 500);
    QWheelEvent wiel(midden, beeld->mapToGlobal(midden), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(beeld, &wiel);
    QApplication::processEvents();
    EXPECT_EQ(beeld->size(), QSize(1760, 1100));
    EXPECT_NEAR(bitmapform->zoomx, 1.1, 1e-9);

    // A right-drag to the upper left pans the picture right and down; the pointer stays where the hand holds it.
    auto* gebied = Widget<QScrollArea>(bitmapform->ScrollBox1);
    ASSERT_NE(gebied, nullptr);
    ASSERT_GT(gebied->horizontalScrollBar()->maximum(), 0) << "the zoomed picture fits the window";
    const QPoint hand = beeld->mapToGlobal(QPoint(900, 600));
    const auto sleep = [&](QEvent::Type t, QPoint globaal, Qt::MouseButton b, Qt::MouseButtons knoppen) {
        const QPoint p = beeld->mapFromGlobal(globaal);
        QMouseEvent e(t, p, globaal, b, knoppen, Qt::NoModifier);
        QApplication::sendEvent(beeld, &e);
        QApplication::processEvents();
    };
    const int horz0 = bitmapform->ScrollBox1.horzPosition();
    const int vert0 = bitmapform->ScrollBox1.vertPosition();
    ASSERT_GE(gebied->horizontalScrollBar()->maximum() - horz0, 60);
    ASSERT_GE(gebied->verticalScrollBar()->maximum() - vert0, 40);
    // In two moves: the second adds only its own distance, so the picture keeps to the hand.
    sleep(QEvent::MouseButtonPress, hand, Qt::RightButton, Qt::RightButton);
    sleep(QEvent::MouseMove, hand - QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    sleep(QEvent::MouseMove, hand - QPoint(60, 40), Qt::NoButton, Qt::RightButton);
    sleep(QEvent::MouseButtonRelease, hand - QPoint(60, 40), Qt::RightButton, Qt::NoButton);
    EXPECT_NEAR(bitmapform->ScrollBox1.horzPosition(), horz0 + 60, 1);
    EXPECT_NEAR(bitmapform->ScrollBox1.vertPosition(), vert0 + 40, 1);
    EXPECT_EQ(gebied->horizontalScrollBar()->value(), bitmapform->ScrollBox1.horzPosition());
    EXPECT_EQ(gebied->verticalScrollBar()->value(), bitmapform->ScrollBox1.vertPosition());
    EXPECT_EQ(beeld->parentWidget()->pos(),
              QPoint(-bitmapform->ScrollBox1.horzPosition(), -bitmapform->ScrollBox1.vertPosition()));
    // The pointer over the traced corner, zoomed and scrolled: the status text tells its model point.
    sleep(QEvent::MouseMove, beeld->mapToGlobal(QPoint(770, 330)), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bitmapform->StatusBar1.panelText(1).rfind("10.00: 10.00 ", 0), 0u) << bitmapform->StatusBar1.panelText(1);
    EXPECT_TRUE(w->grab().save("screenshots/underlay_tracing.png"));

    ASSERT_NO_FATAL_FAILURE(KlikOp(Widget<QWidget>(bitmapform->bt_overnemen)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return antwoord.meldingen.size() >= 2; }, 10000));
    EXPECT_EQ(antwoord.meldingen.back(), "gegevens zijn in de tabellen geplaatst....");
    const std::vector<std::vector<std::string>> verwacht = {
        {"gb1", "0.000", "0.000", "10.000", "0.000", "4", "90", "0"},
        {"gb2", "10.000", "0.000", "10.000", "10.000", "4", "90", "0"},
    };
    std::vector<std::vector<std::string>> rijen = RijenMet(inputform->StringGrid2, "gb");
    for (auto& r : rijen)
        r.resize(8);
    EXPECT_EQ(rijen, verwacht);
    EXPECT_EQ(undonieuwste, stap0 + 1);
    EXPECT_EQ(bitmapform->ListBox1.count(), 0);
    GridsToModel();
    ASSERT_NO_FATAL_FAILURE(ExpectNear(GevelInModel("gb1"), {0, 0, 10, 0}, 1e-9, "gb1"));
    ASSERT_NO_FATAL_FAILURE(ExpectNear(GevelInModel("gb2"), {10, 0, 10, 10}, 1e-9, "gb2"));
    bitmapform->close();
}

} // namespace
