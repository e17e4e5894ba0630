// The drawing tools in the real 3D window on a small typed model: the palette's mode switches clicked with the mouse,
// the rubber band's end on a facade corner and the resize cursor over a window edge at pixels computed from the
// camera, the keys 3, Esc and N, S selecting the opening under the pointer, Delete deleting it and Ctrl+Z restoring
// it, and the picture export through the key P and the palette's "Print 3D".
// Screenshots: screenshots/drawing_tools_band.png, drawing_tools_palette.png.
#include "common/typed_model_windows.h"
#include "forms/bmpfrm.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"
#include "view3d/picking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace qv;

namespace {

class DrawingToolsWindow : public qvtest::TypedModelWindows {};

TEST_F(DrawingToolsWindow, BandEndOnAFacadeCornerAndResizeCursorOverAWindowEdge) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    qtfe::FormWindow* palet = ToonPalet();
    ASSERT_NE(palet, nullptr);
    KlikMetMuis(snelbuttonform->cb_tekengevel);
    ASSERT_TRUE(snelbuttonform->cb_tekengevel.checked());
    EXPECT_TRUE(tekenopties.geveltekenen);
    EXPECT_TRUE(palet->grab().save("screenshots/drawing_tools_palette.png"));
    DrieDActief();

    // 0.1 m from the first facade's left corner, inside its 0.25 m end zone: the band's end snaps onto the corner.
    const Tgevel& g1 = gevels[1];
    const TVectorj a = g1.a, b = g1.b;
    const double breed = std::hypot(b.X - a.X, b.Z - a.Z);
    ASSERT_NEAR(breed, 10.0, 1e-9);
    const auto opGevel = [&](double rechts, double omhoog) {
        return TVectorj{a.X + (b.X - a.X) * rechts / breed, a.Y + omhoog, a.Z + (b.Z - a.Z) * rechts / breed};
    };
    Beweeg(Pixel(opGevel(0.1, 1.5)));
    EXPECT_EQ(gekozengevel, "G1");
    EXPECT_TRUE(visualform->sel_cylinder.visible());
    const scene::Vec3 eind = visualform->sel_line.node(1);
    EXPECT_NEAR(eind.x, a.X, 1e-6);
    EXPECT_NEAR(eind.z, a.Z, 1e-6);
    // 3 m along, well away from both corners: no corner.
    Beweeg(Pixel(opGevel(3.0, 1.5)));
    EXPECT_GT(std::abs(visualform->sel_line.node(1).x - a.X), 1.0);
    EXPECT_TRUE(view_->grab().save("screenshots/drawing_tools_band.png"));

    // Opening drawing mode switched on directly: 0.10 m inside the window's right edge the pointer gets the
    // left-right cursor; in its middle the move cursor.
    ToonPalet();
    KlikMetMuis(snelbuttonform->cb_tekenraam);
    ASSERT_TRUE(snelbuttonform->cb_tekenraam.checked());
    EXPECT_FALSE(snelbuttonform->cb_tekengevel.checked());
    EXPECT_TRUE(tekenopties.ramentekenen);
    DrieDActief();
    Beweeg(Pixel(opGevel(3.1, 1.25)));
    EXPECT_EQ(gekozengevel, "O1");
    EXPECT_EQ(muiszone, 2);
    EXPECT_EQ(view_->cursor().shape(), Qt::SizeHorCursor);
    Beweeg(Pixel(opGevel(2.6, 1.25)));
    EXPECT_EQ(muiszone, 5);
    EXPECT_EQ(view_->cursor().shape(), Qt::SizeAllCursor);

    // Key 3 ends the opening mode; N looks from the north.
    Toets(Qt::Key_3);
    EXPECT_FALSE(snelbuttonform->cb_tekenraam.checked());
    EXPECT_FALSE(tekenopties.ramentekenen);
    // The model's north lies along -Z turned by noordhoek (180 for a new model).
    ASSERT_NEAR(std::abs(std::cos(noordhoek * M_PI / 180.0)), 1.0, 1e-12);
    Toets(Qt::Key_N);
    const scene::Vec3 oog = visualform->GLCamera1.eye();
    const scene::Vec3 doel = visualform->DummyCube2.worldMatrix().transformPoint({0, 0, 0});
    EXPECT_NEAR(oog.x, doel.x, 1e-6);
    EXPECT_GT((oog.z - doel.z) * std::cos(noordhoek * M_PI / 180.0), 1.0);
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingToolsWindow, SSelectsTheOpeningUnderThePointerDeleteDeletesItCtrlZRestoresIt) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(ToonPalet(), nullptr);
    DrieDActief();
    const int o = FindOpeningByName("O1");
    const TVectorj mm = openingen[static_cast<size_t>(o)].MM;
    Beweeg(Pixel(mm));
    ASSERT_EQ(gekozengevel, "O1");

    Toets(Qt::Key_S);
    ASSERT_EQ(visualform->ListBox1.count(), 1);
    EXPECT_TRUE(openingen[static_cast<size_t>(o)].selected);
    // Esc empties the selection; S selects it again.
    Toets(Qt::Key_Escape);
    EXPECT_EQ(visualform->ListBox1.count(), 0);
    Toets(Qt::Key_S);
    ASSERT_EQ(visualform->ListBox1.count(), 1);

    const auto voor = Rijen(inputform->StringGrid1);
    const auto gevelsVoor = Rijen(inputform->StringGrid2);
    const int stap = undonieuwste;
    Toets(Qt::Key_Delete);
    EXPECT_EQ(undonieuwste, stap + 1);
    EXPECT_TRUE(inputform->StringGrid1.cell(1, 1).empty());
    EXPECT_LE(FindOpeningByName("O1"), 0) << "the model still holds the opening";
    EXPECT_EQ(Rijen(inputform->StringGrid2), gevelsVoor);
    EXPECT_EQ(visualform->ListBox1.count(), 0);

    DrieDActief();
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Rijen(inputform->StringGrid1), voor);
    EXPECT_GT(FindOpeningByName("O1"), 0) << "the model did not get the opening back";
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingToolsWindow, PictureExportThroughTheKeyPAndThePalettesPrintButton) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(ToonPalet(), nullptr);
    std::vector<std::string> bestanden;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, bmp_form);
        ASSERT_NE(ShowActive(f), nullptr);
        bmp_form->cbFigOpenen.setChecked(false);
        const std::string naam =
            (std::filesystem::path(data_.path()) / ("figuur" + std::to_string(bestanden.size()) + ".jpg")).string();
        bmp_form->Edit1.setText(naam);
        bestanden.push_back(naam);
        bmp_form->Button1.click();
    });
    DrieDActief();
    Toets(Qt::Key_P);
    ASSERT_EQ(bestanden.size(), 1u) << "P did not open the picture export";
    ASSERT_NE(ShowActive(*snelbuttonform), nullptr);
    KlikMetMuis(snelbuttonform->btnprinfig);
    ASSERT_EQ(bestanden.size(), 2u) << "\"Print 3D\" did not open the picture export";
    for (const std::string& b : bestanden) {
        EXPECT_TRUE(std::filesystem::exists(b)) << b;
        EXPECT_GT(std::filesystem::file_size(b), 1000u) << b;
    }
}

} // namespace
