// The colour table in a real window on a study of the demo model: the vertical axis titles are drawn down the strip
// left of the table, and "Print" puts a picture of the whole window, titles included, on the clipboard.
// Screenshots: screenshots/kleurentabel.png (the window) and screenshots/kleurentabel_print.png (the picture).
#include "app/demo_model.h"
#include "app/variantresultaat.h"
#include "common/dialog_answerer.h"
#include "common/program_windows.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/kleurentabelfrm.h"
#include "model/declaratie.h"
#include "model/gridstomodel.h"
#include "model/nprwriter.h"
#include "model/resultatenbestand.h"
#include "model/variantregels.h"
#include "platform/qt/frontend.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

// Dark pixels (text) in a rectangle of a picture.
int DonkerColourTableGui(const QImage& beeld, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, beeld.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, beeld.width()); ++x)
            n += qGray(beeld.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

class ColourTableGui : public qvtest::ProgramWindows {
protected:
    // The study of the colour table's own tests: set 1 widens R_BO1 in 3 steps, set 2 R_BO2.
    void Studie() {
        qvtest::TypeDemoModel();
        GridsToModel();
        const std::string model = dir_.file("demo.npr");
        WriteInputFile(model, false);
        varianten_.setColCount(8);
        varianten_.setRowCount(10);
        const std::vector<std::vector<std::string>> rijen = {
            {"", "setnr", "object", "aspect", "beginwaarde", "eindwaarde", "fixeren", "nrvarianten"},
            {"", "1", "R_BO1", "breed", "1", "3", "center", "3"},
            {"", "2", "R_BO2", "breed", "1", "2", "min", "3"}};
        for (int r = 0; r < 3; ++r)
            varianten_.setRowCells(r, rijen[r]);
        ASSERT_EQ(GridNaarRegels(varianten_), 0);
        nrbatchstappen = 9;
        batchkopschrijven = true;
        const std::string file = dir_.file("resultaten.csv");
        ui::StringGrid& g = Form1->StringGrid0;
        g.setCell(0, 1, "*S01");
        for (int s = 0; s < 9; ++s) {
            sets[1].stap = s % 3;
            sets[2].stap = s / 3;
            g.setCell(5, 1, std::to_string(s * 100));
            ASSERT_TRUE(SchrijfVariantResultaat(file, batchkopschrijven, true, model, g, &varianten_));
            batchkopschrijven = false;
        }
        InitResultatenState();
        antwoord_.knoppen.push_back(QMessageBox::No);
        ASSERT_TRUE(LeesVariantResultaatInVenster(file, varianten_));
        GridNaarRegels(varianten_);
    }
    qvtest::Beantwoorder antwoord_;
    ui::StringGrid varianten_;
    qvtest::TempDir dir_{"qv_colours_gui"};
};

TEST_F(ColourTableGui, VerticalTitlesShowAndPrintPicturesTheWholeWindow) {
    ASSERT_TRUE(QDir().mkpath("screenshots"));
    ASSERT_NO_FATAL_FAILURE(Studie());
    TKleurentabelForm& f = *KleurentabelForm;
    f.ToonTabel();
    qtfe::FormWindow* w = ShowActive(f);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(f.kleurtabelklaar);
    ASSERT_FALSE(f.ytitel1.empty());
    QApplication::processEvents();
    const QImage venster = w->grab().toImage();
    EXPECT_TRUE(venster.save("screenshots/kleurentabel.png"));
    // The first vertical title: glyphs left of x = 50, from y = 60 down, inside the strip left of the table.
    const QWidget* strook = frontEnd->widgetOf(f.pbYtitels);
    ASSERT_NE(strook, nullptr);
    const QPoint o = strook->mapTo(w, QPoint(0, 0));
    EXPECT_GT(DonkerColourTableGui(venster, o.x() + 30, o.y() + 60, o.x() + 51, o.y() + 400), 20);

    // "Print": the dialog cancelled, the picture is on the clipboard all the same.
    ui::Clipboard::setAsText("oud");
    f.btnPrintForm.click();
    QApplication::processEvents();
    ui::Bitmap bord;
    ASSERT_TRUE(ui::Clipboard::asPicture(bord));
    EXPECT_EQ(bord.width, f.width());
    EXPECT_EQ(bord.height, f.height());
    const QImage afdruk(bord.rgba.data(), bord.width, bord.height, bord.width * 4, QImage::Format_RGBA8888);
    EXPECT_TRUE(afdruk.save("screenshots/kleurentabel_print.png"));
    EXPECT_GT(DonkerColourTableGui(afdruk, 30, 60, 51, 400), 20);                       // the vertical title
    EXPECT_GT(DonkerColourTableGui(afdruk, f.lblXastitel1.left(), f.lblXastitel1.top(), // the horizontal one
                                   f.lblXastitel1.left() + 300, f.lblXastitel1.top() + 22),
              20);
}

} // namespace
