// The drawing tools in the real 3D window on a small typed model: the palette's mode switches clicked with the mouse,
// the rubber band's end on a facade corner and the resize cursor over a window edge at pixels computed from the
// camera, the keys 3, Esc and N, S selecting the opening under the pointer, Delete deleting it and Ctrl+Z restoring
// it, and the picture export through the key P and the palette's "Print 3D".
// Screenshots: screenshots/drawing_tools_band.png, drawing_tools_palette.png.
#include "common/program_windows.h"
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

class DrawingToolsWindow : public qvtest::ProgramWindows {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        ProgramWindows::SetUp();
        QDir().mkpath("screenshots");
        vorige_ = &ui::GetDialogBackend();
        ui::SetDialogBackend(&meldingen_);
        TypModel();
    }
    void TearDown() override {
        ui::SetDialogBackend(vorige_);
        ui::Application::SetModalLoop(nullptr);
        ProgramWindows::TearDown();
    }
    static void Rij(ui::StringGrid& g, int r, const std::vector<std::string>& cellen) {
        if (g.rowCount() < r + 2) g.setRowCount(r + 2);
        for (size_t i = 0; i < cellen.size(); ++i)
            g.setCell(1 + static_cast<int>(i), r, cellen[i]);
    }
    // One compartment of 10 x 6 m bounded by four facades 3 m high, with a window of 1.20 x 1.50 m on the first.
    static void TypModel() {
        SelectNormVersion("NEN6068_2020", false);
        Rij(inputform->StringGrid2, 1, {"G1", "0", "0", "10", "0", "3", "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 2, {"G2", "10", "0", "10", "6", "3", "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 3, {"G3", "10", "6", "0", "6", "3", "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 4, {"G4", "0", "6", "0", "0", "3", "90", "0", "0.3"});
        Rij(inputform->StringGrid1, 1, {"O1", "2", "0.5", "1.2", "1.5", "nee", "G1", "R1", "", ""});
        Rij(inputform->StringGrid3, 1, {"R1", "10", "6", "3", "nee", "0", "brandruimte", "60", "0", "", "G1 G2 G3 G4"});
        StoreInputStep(true);
    }
    std::string Melding() const {
        return meldingen_.lastMessage() != nullptr ? meldingen_.lastMessage()->text : std::string();
    }
    // The 3D window with the model built and the first facade seen from 20 m in front.
    void ToonModel() {
        view_ = ShowViewer();
        ASSERT_NE(view_, nullptr) << "the viewer has no OpenGL widget";
        invoergewijzigd = true;
        visualform->updatebtn.click();
        QApplication::processEvents();
        ASSERT_EQ(ZoekGevel("G1"), 1);
        ASSERT_GT(FindOpeningByName("O1"), 0);
        CentreerOpGevel(1, 20, 0);
        Ververs();
    }
    void Ververs() {
        visualform->GLSceneViewer1.viewer().invalidate();
        QApplication::processEvents();
    }
    // The widget pixel of model point p, through the root's world matrix and the camera.
    QPoint Pixel(const TVectorj& p) {
        const scene::Vec3 w = visualform->DummyCube1.worldMatrix().transformPoint({p.X, p.Y, p.Z});
        double sx = 0, sy = 0;
        EXPECT_TRUE(visualform->GLSceneViewer1.viewer().worldToScreen(w, sx, sy));
        const qreal r = view_->devicePixelRatioF();
        const QPoint q(static_cast<int>(std::lround(sx / r)), static_cast<int>(std::lround(sy / r)));
        EXPECT_TRUE(view_->rect().contains(q)) << q.x() << "," << q.y();
        return q;
    }
    void Beweeg(const QPoint& q) {
        QMouseEvent e(QEvent::MouseMove, q, view_->mapToGlobal(q), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view_, &e);
        QApplication::processEvents();
    }
    // A key typed into the 3D window where the viewer has the keys.
    void Toets(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* doel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view_;
        QTest::keyClick(doel, k, m);
        QApplication::processEvents();
    }
    void KlikMetMuis(ui::Control& c) {
        auto* knop = qobject_cast<QAbstractButton*>(frontEnd->widgetOf(c));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton, Qt::NoModifier, QPoint(6, knop->height() / 2));
        QApplication::processEvents();
    }
    // The palette shown as its button in the 3D window shows it; then the 3D window has the keys again.
    qtfe::FormWindow* ToonPalet() {
        visualform->bt_snelbuttons.click();
        qtfe::FormWindow* w = ShowActive(*snelbuttonform);
        return w;
    }
    void DrieDActief() {
        QCursor::setPos(view_->mapToGlobal(view_->rect().center()));
        QApplication::processEvents();
        ASSERT_NE(ShowActive(*visualform), nullptr);
        visualform->Edit1.setFocus();
        QApplication::processEvents();
    }
    static std::vector<std::vector<std::string>> Rijen(const ui::StringGrid& g) {
        std::vector<std::vector<std::string>> t;
        for (int r = 0; r < g.rowCount(); ++r)
            t.push_back(g.rowCells(r));
        return t;
    }
    qtfe::SceneViewWidget* view_ = nullptr;
    ui::HeadlessDialogBackend meldingen_;
    ui::DialogBackend* vorige_ = nullptr;
};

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
