// The tracing window in the desktop front end: the in-memory picture shown stretched to the zoom with the traced
// lines over it, real mouse clicks reaching the tracing handlers, and the scroll box's positions kept in step with
// the scroll bars. Saves a screenshot of the window with a picture and traced lines.
#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/bitmapfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace qv;

namespace {

class TracingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        ui::Application::Reset();
        os::SetDecimalSeparator('.');
        frontEnd = std::make_unique<qtfe::FrontEnd>();
        CreateForms();
        InitDeclaratie();
        // Messages and input boxes answered from the test's script instead of real dialogs.
        ui::SetDialogBackend(&ui::Headless());
        ui::Headless().reset();
        window = frontEnd->attach(*bitmapform);
        bitmapform->show();
        bitmapform->setWindowState(ui::WindowState::Normal);
        bitmapform->setBounds(0, 0, 1100, 700);
        QApplication::processEvents();
        image = frontEnd->widgetOf(bitmapform->sgImage1);
        area = qobject_cast<QScrollArea*>(frontEnd->widgetOf(bitmapform->ScrollBox1));
    }
    void TearDown() override {
        DestroyForms();
        QApplication::processEvents();
        frontEnd.reset();
        ui::Application::Reset();
    }
    // A plan of 600 x 400 pixels: white with a red left half and a black frame, put on the clipboard and loaded.
    static void LoadPlan() {
        ui::Bitmap b;
        b.width = 600;
        b.height = 400;
        b.rgba.assign(600 * 400 * 4, 255);
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x) {
                std::uint8_t* p = b.rgba.data() + (y * 600 + x) * 4;
                const bool rand = x < 4 || y < 4 || x >= 596 || y >= 396;
                if (rand)
                    p[0] = p[1] = p[2] = 0;
                else if (x < 300)
                    p[1] = p[2] = 120;
            }
        ui::Clipboard::setPicture(b);
        bitmapform->Klembord1.click();
        // The scale: origin at (50, 350), (550, 50) 10 right and 6 up.
        Click(50, 350);
        ui::Headless().scriptText("10");
        ui::Headless().scriptText("6");
        Click(550, 50);
    }
    static void Click(int x, int y) { bitmapform->sgImage1.mouseDown({ui::MouseButton::Left, ui::ssLeft, x, y}); }
    QRgb Pixel(int x, int y) {
        QApplication::processEvents();
        return image->grab().toImage().pixel(x, y);
    }

    qvtest::TempDir data_{"qv_tracing_qt"};
    std::unique_ptr<qtfe::FrontEnd> frontEnd;
    qtfe::FormWindow* window = nullptr;
    QWidget* image = nullptr;
    QScrollArea* area = nullptr;
};

TEST_F(TracingWindow, PictureShowsStretchedWithTheTracedLinesOverIt) {
    ASSERT_NE(image, nullptr);
    LoadPlan();
    ASSERT_EQ(qv::schaalstap, 3);
    EXPECT_EQ(image->size(), QSize(600, 400));
    EXPECT_EQ(QColor(Pixel(100, 200)), QColor(255, 120, 120));
    EXPECT_EQ(QColor(Pixel(450, 200)), QColor(Qt::white));
    // A traced line from (0, 0) to (10, 0) along y = 350, drawn over the picture.
    Click(50, 350);
    Click(550, 350);
    const QColor opLijn(Pixel(450, 350));
    EXPECT_LT(opLijn.red(), 60);
    EXPECT_GT(opLijn.blue(), 150);
    EXPECT_EQ(bitmapform->onderleggerplaatje->rgba[(350 * 600 + 450) * 4], 255); // the picture itself is untouched
    // A zoom step makes the control and what it shows 1.1 times larger.
    ui::MouseWheelEvent in{-120, 0, 10, 10, false};
    bitmapform->sgImage1.mouseWheel(in);
    QApplication::processEvents();
    EXPECT_EQ(image->size(), QSize(660, 440));
    EXPECT_EQ(QColor(Pixel(320, 220)), QColor(255, 120, 120));
    EXPECT_EQ(QColor(Pixel(340, 220)), QColor(Qt::white));
    bitmapform->sgImage1.mouseMove({ui::MouseButton::Left, 0, 300, 100});
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(window->grab().save("screenshots/tracing_window.png"));
}

TEST_F(TracingWindow, RealClicksTraceThroughTheHandlers) {
    LoadPlan();
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QApplication::processEvents();
    ASSERT_EQ(bitmapform->ListBox1.count(), 2);
    EXPECT_EQ(bitmapform->ListBox1.item(0), "5.0000 3.0000");
}

TEST_F(TracingWindow, ScrollPositionsFollowTheScrollBarsBothWays) {
    ASSERT_NE(area, nullptr);
    ui::Bitmap b;
    b.width = 3000;
    b.height = 2000;
    b.rgba.assign(3000 * 2000 * 4, 255);
    ui::Clipboard::setPicture(b);
    bitmapform->Klembord1.click();
    QApplication::processEvents();
    bitmapform->ScrollBox1.setHorzPosition(120);
    bitmapform->ScrollBox1.setVertPosition(80);
    QApplication::processEvents();
    EXPECT_EQ(area->horizontalScrollBar()->value(), 120);
    EXPECT_EQ(area->verticalScrollBar()->value(), 80);
    area->verticalScrollBar()->setValue(300);
    EXPECT_EQ(bitmapform->ScrollBox1.vertPosition(), 300);
    // The visible part is the viewport, less the scroll bars.
    EXPECT_EQ(bitmapform->ScrollBox1.visibleWidth(), area->viewport()->width());
}

} // namespace
