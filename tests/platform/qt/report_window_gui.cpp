// The report window in a real window under a display, on a saved model with three figures: the list shows them with
// the remembered one ticked, a click shows the picture in the preview, within the panel, and the count in the status
// bar. Screenshot: screenshots/printform_figuren.png.
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/printfrm.h"
#include "platform/os/textfile.h"
#include "platform/qt/frontend.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace qv;

namespace {

class ReportWindowScreen : public qvtest::ProgramWindows {};

TEST_F(ReportWindowScreen, ShowsTheModelsFiguresWithAPreviewAndTheirCount) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    qvtest::TempDir dir("qv_printform");
    const std::string model = dir.file("kantoor.npr");
    std::ofstream(model) << "model";
    const QColor kleuren[] = {QColor(200, 60, 60), QColor(60, 160, 60), QColor(60, 60, 200)};
    const char* namen[] = {"kantoor_001.jpg", "kantoor_002.jpg", "kantoor_dak.jpg"};
    for (int i = 0; i < 3; ++i) {
        QImage plaatje(640, 400, QImage::Format_RGB32);
        plaatje.fill(kleuren[i]);
        ASSERT_TRUE(plaatje.save(QString::fromStdString(dir.file(namen[i])), "JPEG"));
    }
    ASSERT_TRUE(os::WriteTextLines(dir.file("kantoor_figlijst.ini"), {"#kantoor_002.jpg", "Achtergevel", "ja", ""}));
    Form1->Edit12.setText(model);

    printform->show();
    qtfe::FormWindow* w = frontEnd->windowOf(*printform);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 10000));
    QApplication::processEvents();
    ASSERT_EQ(printform->FiguurLijst.count(), 3);
    EXPECT_TRUE(printform->FiguurLijst.checked(1));
    printform->FiguurLijst.userSelect(1);
    QApplication::processEvents();
    EXPECT_EQ(printform->Edit1.text(), "Achtergevel");
    EXPECT_EQ(printform->selstatusbar.simpleText(), "1 figuren geselecteerd");

    // The preview lies inside its panel and keeps the picture's proportions (640 x 400) to a few pixels.
    QWidget* paneel = frontEnd->widgetOf(printform->ViewPanel);
    QWidget* beeld = frontEnd->widgetOf(printform->FiguurImage);
    ASSERT_TRUE(paneel && beeld);
    EXPECT_TRUE(paneel->rect().contains(beeld->geometry()));
    EXPECT_NEAR(static_cast<double>(beeld->height()) / beeld->width(), 400.0 / 640.0, 0.02);
    EXPECT_TRUE(w->grab().save("screenshots/printform_figuren.png"));
    printform->hide();
}

} // namespace
