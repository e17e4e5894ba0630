// Test fixture of the desktop front end with a small model typed into the grids: one compartment of 10 x 6 m bounded by
// four facades, with one window on the first; the 3D window's viewer driven at pixels computed from the camera, keys
// typed where the keyboard is, messages caught.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/program_windows.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/services.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"
#include "view3d/picking.h"

namespace qvtest {

class TypedModelWindows : public ProgramWindows {
protected:
    void SetUp() override {
        qv::os::SetDecimalSeparator('.');
        ProgramWindows::SetUp();
        QDir().mkpath("screenshots");
        vorige_ = &qv::ui::GetDialogBackend();
        qv::ui::SetDialogBackend(&meldingen_);
        // The drawing state is global: a test starts with no drawing mode on, whatever the test before left.
        qv::tekenopties.geveltekenen = false;
        qv::tekenopties.ramentekenen = false;
        qv::tekenactief = 0;
        // The camera centring looks from the side the last pointer move saw: the front.
        qv::voorkantzichtbaar = true;
        TypModel();
    }
    void TearDown() override {
        qv::ui::SetDialogBackend(vorige_);
        qv::ui::Application::SetModalLoop(nullptr);
        ProgramWindows::TearDown();
    }
    static void Rij(qv::ui::StringGrid& g, int r, const std::vector<std::string>& cellen) {
        if (g.rowCount() < r + 2) g.setRowCount(r + 2);
        for (size_t i = 0; i < cellen.size(); ++i)
            g.setCell(1 + static_cast<int>(i), r, cellen[i]);
    }
    // One compartment of 10 x 6 m bounded by four facades 3 m high, with a window of 1.20 x 1.50 m on the first.
    static void TypModel() {
        qv::SelectNormVersion("NEN6068_2020", false);
        Rij(qv::inputform->StringGrid2, 1, {"G1", "0", "0", "10", "0", "3", "90", "0", "0.3"});
        Rij(qv::inputform->StringGrid2, 2, {"G2", "10", "0", "10", "6", "3", "90", "0", "0.3"});
        Rij(qv::inputform->StringGrid2, 3, {"G3", "10", "6", "0", "6", "3", "90", "0", "0.3"});
        Rij(qv::inputform->StringGrid2, 4, {"G4", "0", "6", "0", "0", "3", "90", "0", "0.3"});
        Rij(qv::inputform->StringGrid1, 1, {"O1", "2", "0.5", "1.2", "1.5", "nee", "G1", "R1", "", ""});
        Rij(qv::inputform->StringGrid3, 1,
            {"R1", "10", "6", "3", "nee", "0", "brandruimte", "60", "0", "", "G1 G2 G3 G4"});
        qv::StoreInputStep(true);
    }
    std::string Melding() const {
        return meldingen_.lastMessage() != nullptr ? meldingen_.lastMessage()->text : std::string();
    }
    // The 3D window with the model built and the first facade seen from 20 m in front.
    void ToonModel() {
        view_ = ShowViewer();
        ASSERT_NE(view_, nullptr) << "the viewer has no OpenGL widget";
        qv::invoergewijzigd = true;
        qv::visualform->updatebtn.click();
        QApplication::processEvents();
        ASSERT_EQ(qv::ZoekGevel("G1"), 1);
        ASSERT_GT(qv::FindOpeningByName("O1"), 0);
        qv::CentreerOpGevel(1, 20, 0);
        Ververs();
    }
    void Ververs() {
        qv::visualform->GLSceneViewer1.viewer().invalidate();
        QApplication::processEvents();
    }
    // The widget pixel of model point p, through the root's world matrix and the camera.
    QPoint Pixel(const qv::TVectorj& p) {
        const qv::scene::Vec3 w = qv::visualform->DummyCube1.worldMatrix().transformPoint({p.X, p.Y, p.Z});
        double sx = 0, sy = 0;
        EXPECT_TRUE(qv::visualform->GLSceneViewer1.viewer().worldToScreen(w, sx, sy));
        const qreal r = view_->devicePixelRatioF();
        const QPoint q(static_cast<int>(std::lround(sx / r)), static_cast<int>(std::lround(sy / r)));
        EXPECT_TRUE(view_->rect().contains(q)) << q.x() << "," << q.y();
        return q;
    }
    void Beweeg(const QPoint& q, Qt::MouseButtons knoppen = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseMove, q, view_->mapToGlobal(q), Qt::NoButton, knoppen, m);
        QApplication::sendEvent(view_, &e);
        QApplication::processEvents();
    }
    void Druk(const QPoint& q, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseButtonPress, q, view_->mapToGlobal(q), b, b, m);
        QApplication::sendEvent(view_, &e);
        QApplication::processEvents();
    }
    void Los(const QPoint& q, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseButtonRelease, q, view_->mapToGlobal(q), b, Qt::NoButton, m);
        QApplication::sendEvent(view_, &e);
        QApplication::processEvents();
    }
    // A click: press and release on the same pixel.
    void Klik(const QPoint& q, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Druk(q, b, m);
        Los(q, b, m);
    }
    // A key typed into the 3D window where the viewer has the keys.
    void Toets(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* doel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view_;
        QTest::keyClick(doel, k, m);
        QApplication::processEvents();
    }
    void KlikMetMuis(qv::ui::Control& c) {
        auto* knop = qobject_cast<QAbstractButton*>(frontEnd->widgetOf(c));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton, Qt::NoModifier, QPoint(6, knop->height() / 2));
        QApplication::processEvents();
    }
    // The palette shown as its button in the 3D window shows it; then the 3D window has the keys again.
    qv::qtfe::FormWindow* ToonPalet() {
        qv::visualform->bt_snelbuttons.click();
        qv::qtfe::FormWindow* w = ShowActive(*qv::snelbuttonform);
        return w;
    }
    void DrieDActief() {
        QCursor::setPos(view_->mapToGlobal(view_->rect().center()));
        QApplication::processEvents();
        ASSERT_NE(ShowActive(*qv::visualform), nullptr);
        qv::visualform->Edit1.setFocus();
        QApplication::processEvents();
    }
    static std::vector<std::vector<std::string>> Rijen(const qv::ui::StringGrid& g) {
        std::vector<std::vector<std::string>> t;
        for (int r = 0; r < g.rowCount(); ++r)
            t.push_back(g.rowCells(r));
        return t;
    }
    qv::qtfe::SceneViewWidget* view_ = nullptr;
    qv::ui::HeadlessDialogBackend meldingen_;
    qv::ui::DialogBackend* vorige_ = nullptr;
};

} // namespace qvtest
