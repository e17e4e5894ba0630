// Every window of the program, started as the program starts it, in real windows under a display: each shows its
// controls inside its visible area with no two visible controls overlapping, and a screenshot of each is kept as a
// test artefact (screenshots/NAME.png in the test folder).
#include "app/createforms.h"
#include "common/program_windows.h"
#include "forms/dxfin_frm.h"
#include "forms/form1.h"
#include "forms/ifccontrolfrm.h"
#include "forms/info.h"
#include "forms/nprinvoer.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"
#include "view3d/klikteksten.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace qv;

namespace {

std::string Str(const QRect& r) {
    return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The widgets of a form's visible controls, each with the widget it lies in.
std::vector<std::pair<const ui::Control*, QWidget*>> VisibleControls(const qtfe::FormWindow& window) {
    std::vector<std::pair<const ui::Control*, QWidget*>> out;
    for (const ui::Control* c : window.form()->controls()) {
        QWidget* w = window.widgetOf(*c);
        if (w && w->isVisibleTo(&window)) out.emplace_back(c, w);
    }
    return out;
}

// Every visible control lies inside the widget that holds it and inside the window's client area, within the
// screen; no two visible controls in the same container overlap.
void ExpectTidy(const qtfe::FormWindow& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "window " << Str(frame) << " on screen " << Str(screen);
    QWidget* client = window.centralWidget();
    const auto controls = VisibleControls(window);
    for (const auto& [c, w] : controls) {
        EXPECT_GT(w->width(), 0) << c->name();
        EXPECT_GT(w->height(), 0) << c->name();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << c->name() << " " << Str(w->geometry()) << " outside its container " << Str(w->parentWidget()->rect());
        const QRect inClient(w->mapTo(client, QPoint(0, 0)), w->size());
        EXPECT_TRUE(client->rect().contains(inClient))
            << c->name() << " " << Str(inClient) << " outside the client area " << Str(client->rect());
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [a, wa] = controls[i];
            const auto& [b, wb] = controls[j];
            if (wa->parentWidget() != wb->parentWidget()) continue;
            EXPECT_FALSE(wa->geometry().intersects(wb->geometry()))
                << a->name() << " " << Str(wa->geometry()) << " overlaps " << b->name() << " " << Str(wb->geometry());
        }
}

class DesktopWindows : public qvtest::ProgramWindows {};

// The tests of real windows run on the display's own platform, whoever starts them (make test or a plain ctest under
// xvfb-run), never on the off-screen one the front end's headless tests use.
TEST(GuiTestPlatform, IsTheDisplaysPlatform) {
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
}

// The palette is shown with the 3D screen at creation; the main window's activation hides it until the 3D view is
// used, and the main window starts in front.
TEST_F(DesktopWindows, TheProgramStartsWithTheMainWindowInFrontOfThe3DScreenAndThePaletteHidden) {
    for (ui::Form* f : {static_cast<ui::Form*>(Form1), static_cast<ui::Form*>(visualform)}) {
        qtfe::FormWindow* w = frontEnd->windowOf(*f);
        ASSERT_NE(w, nullptr) << f->name();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, 10000)) << f->name();
    }
    // The main window comes up in front of the 3D screen, which was shown while the windows were made.
    EXPECT_TRUE(QTest::qWaitForWindowActive(frontEnd->windowOf(*Form1), 10000));
    qtfe::FormWindow* palet = frontEnd->windowOf(*snelbuttonform);
    ASSERT_NE(palet, nullptr);
    EXPECT_FALSE(snelbuttonform->visible());
    EXPECT_FALSE(palet->isVisible());
}

TEST_F(DesktopWindows, EveryWindowShowsItsControlsInsideItAndApartWithAScreenshot) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    ASSERT_GE(ui::Application::Forms().size(), 10u);
    const std::vector<ui::Form*> forms = ui::Application::Forms();
    for (ui::Form* f : forms) {
        SCOPED_TRACE(f->name());
        // The single-compartment window closes itself whenever it is activated; its layout is checked all the same.
        if (f == NPR) NPR->onActivate = nullptr;
        f->show(); // the windows the program keeps hidden at start are shown as a command shows them
        qtfe::FormWindow* w = frontEnd->windowOf(*f);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
        QApplication::processEvents();
        // The form knows the size its window really has.
        EXPECT_EQ(f->width(), w->centralWidget()->width());
        EXPECT_EQ(f->height(), w->centralWidget()->height());
        ExpectTidy(*w);
        EXPECT_TRUE(w->grab().save(QString("screenshots/%1.png").arg(QString::fromStdString(f->name()))));
    }
}

// The DXF window's note on a drawing without a unit, shown: beside the unit box, its whole text readable, and the
// window as tidy as ever.
// The tool window as a right click on an opening shows it, for an opening whose compartment has no fire (a ring that
// does not close): no temperature is shown, "n.v.t." stands in its place.
TEST_F(DesktopWindows, TheToolWindowShowsNoTemperatureForACompartmentWithoutAFire) {
    using namespace qv;
    nrbrandruimten = 1;
    brandruimtes.resize(2);
    brandruimtes[1].naam = "K";
    brandruimtes[1].Tf = 0.0;
    nropeningen = 1;
    openingen.resize(2);
    TOpening& o = openingen[1];
    o.name = "O1";
    o.b_name = "K";
    o.g_name = "K1";
    o.Toi = 0.0;
    o.flaming = true; // a burning opening's texts carry the temperatures
    info->Memo1.setVisible(false);
    info->Label1.setCaption(OpeningInfoTekst(o, 1));
    info->Label2.setCaption(BrandruimteInfoTekst(o, 1, "K"));
    info->show();
    qtfe::FormWindow* w = frontEnd->windowOf(*info);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    QApplication::processEvents();
    QString tekst;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible()) tekst += l->text() + "\n";
    EXPECT_TRUE(tekst.contains("Tf")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("n.v.t.")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("-273")) << tekst.toStdString();
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    EXPECT_TRUE(w->grab().save("screenshots/info_geen_brand.png"));
}

TEST_F(DesktopWindows, TheDxfWindowsUnitNoteFitsBesideTheUnitBox) {
    dxfin_form->eenheidnoot.setVisible(true);
    qtfe::FormWindow* w = ShowActive(*dxfin_form);
    ASSERT_NE(w, nullptr);
    ExpectTidy(*w);
    auto* noot = qobject_cast<QLabel*>(w->widgetOf(dxfin_form->eenheidnoot));
    QWidget* eenheid = w->widgetOf(dxfin_form->eenheidcombo);
    ASSERT_NE(noot, nullptr);
    ASSERT_NE(eenheid, nullptr);
    EXPECT_TRUE(noot->isVisible());
    EXPECT_EQ(noot->text().toStdString(), "de tekening noemt geen eenheid");
    EXPECT_LE(noot->fontMetrics().horizontalAdvance(noot->text()), noot->width());
    EXPECT_GE(noot->geometry().left(), eenheid->geometry().right());
    EXPECT_LT(noot->geometry().top(), eenheid->geometry().bottom());
    EXPECT_GT(noot->geometry().bottom(), eenheid->geometry().top());
    EXPECT_TRUE(w->grab().save("screenshots/dxfin_form_unit_note.png"));
}

// The IFC control window's summary as long as a real house's, with ten windows not placed: wrapped at the window's
// width and scrolled, so that every word of it can be read; the window as tidy as ever.
TEST_F(DesktopWindows, TheIfcControlWindowsLongSummaryCanBeReadWhole) {
    std::string lang = "57 wanden zijn gevels geworden; niet geplaatste ramen:";
    for (int i = 0; i < 10; ++i)
        lang += " #" + std::to_string(23162 + 7 * i) + " m_skylight:Dakraam 114x118:" + std::to_string(412345 + i) +
                " (opening niet te begrenzen, geen gevel gevonden)";
    IFCcontrolform->Label3.setCaption(lang);
    qtfe::FormWindow* w = ShowActive(*IFCcontrolform);
    ASSERT_NE(w, nullptr);
    ExpectTidy(*w);
    auto* vak = qobject_cast<QScrollArea*>(w->widgetOf(IFCcontrolform->Label3));
    ASSERT_NE(vak, nullptr);
    auto* tekst = qobject_cast<QLabel*>(vak->widget());
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->text().toStdString(), lang);
    EXPECT_TRUE(tekst->wordWrap());
    // Every line within the area's width, none cut off at the right; all of them laid out.
    EXPECT_LE(tekst->width(), vak->viewport()->width());
    EXPECT_GE(tekst->height(), tekst->heightForWidth(tekst->width()));
    // More lines than the area shows: its scroll bar reaches the last of them.
    EXPECT_GT(tekst->height(), vak->viewport()->height());
    QScrollBar* balk = vak->verticalScrollBar();
    EXPECT_TRUE(balk->isVisible());
    EXPECT_EQ(balk->maximum(), tekst->height() - vak->viewport()->height());
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    EXPECT_TRUE(w->grab().save("screenshots/ifc_control_window_long_summary.png"));
    balk->setValue(balk->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save("screenshots/ifc_control_window_long_summary_end.png"));
    IFCcontrolform->Label3.setCaption("");
    IFCcontrolform->hide();
}

} // namespace
