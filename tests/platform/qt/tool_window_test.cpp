// Tool windows and picture buttons in the desktop front end: a window with a popup parent is owned by that window's
// window (so the desktop keeps it in front of it) and is freed of it again; a speed button shows the picture
// painted on its glyph canvas.
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

struct Hoofd : ui::Form {
    Hoofd() : ui::Form("hoofd", "Hoofd") { setClientSize(400, 300); }
};

struct Gereedschap : ui::Form {
    ui::SpeedButton Knop{this, "Knop"};
    Gereedschap() : ui::Form("gereedschap", "Gereedschap") {
        setClientSize(120, 60);
        setStayOnTop(true);
        Knop.setBounds(4, 4, 25, 25);
    }
};

class ToolWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Application::Reset();
        frontEnd = std::make_unique<qtfe::FrontEnd>();
        hoofd = std::make_unique<Hoofd>();
        gereedschap = std::make_unique<Gereedschap>();
    }
    void TearDown() override {
        gereedschap.reset();
        hoofd.reset();
        frontEnd.reset();
        ui::Application::Reset();
    }
    std::unique_ptr<qtfe::FrontEnd> frontEnd;
    std::unique_ptr<Hoofd> hoofd;
    std::unique_ptr<Gereedschap> gereedschap;
};

TEST_F(ToolWindows, AToolWindowIsOwnedByItsParentsWindow) {
    gereedschap->setPopupParent(hoofd.get());
    qtfe::FormWindow* w = frontEnd->attach(*gereedschap); // the owner's window comes first
    qtfe::FormWindow* eigenaar = frontEnd->windowOf(*hoofd);
    ASSERT_NE(eigenaar, nullptr);
    EXPECT_EQ(w->parentWidget(), eigenaar);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    gereedschap->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    gereedschap->setPopupParent(nullptr);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    // A destroyed owner lets go of its tool windows.
    gereedschap->setPopupParent(hoofd.get());
    EXPECT_EQ(w->parentWidget(), eigenaar);
    hoofd.reset();
    EXPECT_EQ(gereedschap->popupParent(), nullptr);
}

TEST_F(ToolWindows, ASpeedButtonShowsThePicturePaintedOnItsGlyph) {
    frontEnd->attach(*gereedschap);
    auto* knop = dynamic_cast<QToolButton*>(frontEnd->widgetOf(gereedschap->Knop));
    ASSERT_NE(knop, nullptr);
    EXPECT_TRUE(knop->icon().isNull());
    ui::Canvas c;
    c.brush = {ui::clRed, false};
    c.fillRect(0, 0, ui::SpeedButton::kGlyphSize / 2, ui::SpeedButton::kGlyphSize);
    gereedschap->Knop.setGlyph(c);
    ASSERT_FALSE(knop->icon().isNull());
    EXPECT_EQ(knop->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QImage plaatje = knop->icon().pixmap(knop->iconSize()).toImage();
    ASSERT_FALSE(plaatje.isNull());
    // The left half red, the right half transparent.
    EXPECT_EQ(plaatje.pixelColor(plaatje.width() / 4, plaatje.height() / 2), QColor(Qt::red));
    EXPECT_EQ(plaatje.pixelColor(plaatje.width() * 3 / 4, plaatje.height() / 2).alpha(), 0);
}

} // namespace
