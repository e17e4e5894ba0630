// "Centreer model" in the real 3D window, looked at in the picture it draws: every corner of every shown facade lies
// inside the view, and the model's pixels stay clear of the picture's edges. A long hall, a wide one, a tower, a
// block, and the curved and the wrapped walls of two IFC files after "Afronden"; each in a wide 3D window (wider than
// 4:3, as on a wide screen) and in a narrow, tall one. The camera keeps the centring's distance and pitch.
// Screenshots: screenshots/centreer_MODEL_WINDOW.png.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "common/program_windows.h"
#include "forms/driedopties.h"
#include "forms/form1.h"
#include "forms/ifccontrolfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/qt/frontend.h"
#include "platform/qt/sceneview.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace qv;

// One model of the table: four facades round a rectangle typed into the input screen, or an IFC file imported and
// completed ("Afronden" centres the model itself).
struct Model {
    const char* naam;
    double breed, diep, hoog; // the typed rectangle: along X, along the plan's Y (into the view), height (m)
    const char* ifc;          // the IFC file in the fixtures instead; nullptr for a typed model
};

const Model kModellen[] = {
    {"lange_hal", 24, 80, 24, nullptr}, // its far end away from the camera, its near end towards it
    {"brede_hal", 80, 24, 24, nullptr},
    {"toren", 10, 10, 60, nullptr},
    {"blok", 30, 30, 30, nullptr}, // the tallest picture that a model of its largest side gives
    {"gebogen_wand", 0, 0, 0, "curvedwall.ifc"},
    {"ommanteling", 0, 0, 0, "wrapped.ifc"},
};

void PrintTo(const Model& m, std::ostream* os) {
    *os << m.naam;
}

// Colour channels of the picture against the background: a step of rounding either way.
constexpr int kByteTolerance = 2;

class CentreerModelInBeeld : public qvtest::ProgramWindows, public ::testing::WithParamInterface<Model> {
protected:
    void SetUp() override {
        os::SetDecimalSeparator('.');
        ProgramWindows::SetUp();
        QDir().mkpath("screenshots");
        vorige_ = &ui::GetDialogBackend();
        ui::SetDialogBackend(&dialogen_);
    }
    void TearDown() override {
        ui::SetDialogBackend(vorige_);
        ProgramWindows::TearDown();
    }

    static void Rij(ui::StringGrid& g, int r, const std::vector<std::string>& cellen) {
        if (g.rowCount() < r + 2) g.setRowCount(r + 2);
        for (size_t i = 0; i < cellen.size(); ++i)
            g.setCell(1 + static_cast<int>(i), r, cellen[i]);
    }
    static std::string Getal(double v) { return std::to_string(v); }

    // The rectangle's four facades and their compartment typed into the input screen; the 3D view updated.
    static void TypRechthoek(const Model& m) {
        const std::string x = Getal(m.breed), y = Getal(m.diep), h = Getal(m.hoog);
        Rij(inputform->StringGrid2, 1, {"G1", "0", "0", x, "0", h, "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 2, {"G2", x, "0", x, y, h, "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 3, {"G3", x, y, "0", y, h, "90", "0", "0.3"});
        Rij(inputform->StringGrid2, 4, {"G4", "0", y, "0", "0", h, "90", "0", "0.3"});
        Rij(inputform->StringGrid3, 1, {"R1", x, y, h, "nee", "0", "brandruimte", "60", "0", "", "G1 G2 G3 G4"});
        invoergewijzigd = true;
        visualform->updatebtn.click();
        QApplication::processEvents();
    }

    // "import IFC" with the file chosen, then "Afronden IFC import".
    void ImporteerIfc(const std::string& bestand) {
        dialogen_.scriptFiles({std::string(QV_FIXTURES) + "/io/" + bestand});
        Form1->importIFC.click();
        QApplication::processEvents();
        ASSERT_TRUE(IFCcontrolform->visible()) << bestand << " was not imported";
        IFCcontrolform->btnAfronden.click();
        QApplication::processEvents();
        ASSERT_FALSE(IFCcontrolform->visible());
    }

    // The 3D window at a size of its own; true when its viewer has taken the shape (wider than high or not).
    bool Venster(int breed, int hoog, bool liggend) {
        qtfe::FormWindow* venster = frontEnd->windowOf(*visualform);
        if (venster == nullptr) return false;
        const QSize maat(std::max(venster->minimumWidth(), breed), std::max(venster->minimumHeight(), hoog));
        venster->resize(maat);
        const QWidget* widget = frontEnd->widgetOf(visualform->GLSceneViewer1);
        const scene::Viewer& viewer = visualform->GLSceneViewer1.viewer();
        return QTest::qWaitFor(
            [&] {
                return venster->size() == maat && widget->width() == viewer.width() &&
                       widget->height() == viewer.height() && (viewer.width() > viewer.height()) == liggend;
            },
            10000);
    }

    // "Centreer model" clicked with the mouse.
    void KlikCentreer() {
        auto* knop = qobject_cast<QAbstractButton*>(frontEnd->widgetOf(visualform->btn_herstelpositie));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible());
        QTest::mouseClick(knop, Qt::LeftButton, Qt::NoModifier, knop->rect().center());
        QApplication::processEvents();
    }

    // What the picture and the camera show of the model after a centring in the window as it is now.
    void ToetsBeeld(const std::string& wat) {
        SCOPED_TRACE(wat);
        const scene::Viewer& viewer = visualform->GLSceneViewer1.viewer();
        const double w = viewer.width(), h = viewer.height();

        // The centring's own placement: 10 units from the target, 45 degrees above it.
        const scene::Camera& camera = visualform->GLCamera1;
        EXPECT_NEAR(camera.distanceToTarget(), 10.0, 1e-9);
        EXPECT_NEAR(camera.viewDirection().y, -std::sqrt(0.5), 1e-9);

        // Every corner of every shown facade, projected by the camera.
        const scene::Mat4 model = visualform->DummyCube1.worldMatrix();
        double x0 = w, x1 = 0, y0 = h, y1 = 0;
        int hoeken = 0;
        for (int i = 1; i <= nrgevels; ++i) {
            const Tgevel& g = gevels[static_cast<size_t>(i)];
            if (!g.schilderen) continue;
            for (const TVectorj* p : {&g.a, &g.b, &g.c, &g.d}) {
                double x = 0, y = 0;
                ASSERT_TRUE(viewer.worldToScreen(model.transformPoint({p->X, p->Y, p->Z}), x, y)) << g.name;
                EXPECT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h)
                    << g.name << " corner (" << p->X << ", " << p->Y << ", " << p->Z << ") at pixel (" << x << ", " << y
                    << ") of " << w << " x " << h;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                ++hoeken;
            }
        }
        ASSERT_GE(hoeken, 8) << "too few facades shown";

        // The picture: the model drawn where its corners project, and nothing of it reaching the edges.
        scene::Image beeld;
        ASSERT_TRUE(visualform->GLSceneViewer1.viewer().snapshot(beeld));
        EXPECT_TRUE(frontEnd->windowOf(*visualform)
                        ->grab()
                        .save(QString::fromStdString("screenshots/centreer_" + wat + ".png")));
        const scene::Color bg = viewer.backgroundColor;
        const int achtergrond[3] = {int(std::lround(bg.r * 255)), int(std::lround(bg.g * 255)),
                                    int(std::lround(bg.b * 255))};
        const auto inkt = [&](int x, int y) {
            const std::uint8_t* p = beeld.pixel(x, y);
            for (int k = 0; k < 3; ++k)
                if (std::abs(p[k] - achtergrond[k]) > kByteTolerance) return true;
            return false;
        };
        int px0 = beeld.width, px1 = -1, py0 = beeld.height, py1 = -1;
        for (int y = 0; y < beeld.height; ++y)
            for (int x = 0; x < beeld.width; ++x)
                if (inkt(x, y))
                    px0 = std::min(px0, x), px1 = std::max(px1, x), py0 = std::min(py0, y), py1 = std::max(py1, y);
        ASSERT_GE(px1, 0) << "nothing drawn";
        EXPECT_GT(px0, 0) << "the model reaches the left edge";
        EXPECT_GT(py0, 0) << "the model reaches the top edge";
        EXPECT_LT(px1, beeld.width - 1) << "the model reaches the right edge";
        EXPECT_LT(py1, beeld.height - 1) << "the model reaches the bottom edge";
        // The corners bound what is drawn, give or take a pixel of rounding and the width of the outlines.
        const double r = double(beeld.width) / w;
        const double marge = 4.0;
        EXPECT_NEAR(px0, x0 * r, marge);
        EXPECT_NEAR(px1, x1 * r, marge);
        EXPECT_NEAR(py0, y0 * r, marge);
        EXPECT_NEAR(py1, y1 * r, marge);
    }

    ui::HeadlessDialogBackend dialogen_;
    ui::DialogBackend* vorige_ = nullptr;
};

TEST_P(CentreerModelInBeeld, ElkeGevelhoekBinnenHetBeeld) {
    const Model& m = GetParam();
    qtfe::SceneViewWidget* view = ShowViewer();
    ASSERT_NE(view, nullptr) << "the viewer has no OpenGL widget";
    if (m.ifc != nullptr) {
        ASSERT_NO_FATAL_FAILURE(ImporteerIfc(m.ifc));
        // The import shows the facades' names, whose letters are sized by the text scale and not by the model: off,
        // so that the picture shows the facades alone.
        drieD_opties->gevelnamen.setChecked(false);
        QApplication::processEvents();
        ASSERT_FALSE(tekenopties.gevelnamen);
    } else {
        TypRechthoek(m);
    }
    const scene::Viewer& viewer = visualform->GLSceneViewer1.viewer();

    // A wide window, as the program lays it out on a wide screen: its view is shallower than the 4:3 frame.
    ASSERT_TRUE(Venster(1300, 700, true));
    ASSERT_GT(viewer.width() * 3, viewer.height() * 4) << viewer.width() << " x " << viewer.height();
    ASSERT_NO_FATAL_FAILURE(KlikCentreer());
    ASSERT_NO_FATAL_FAILURE(ToetsBeeld(std::string(m.naam) + "_breed"));

    // A narrow, tall window.
    ASSERT_TRUE(Venster(560, 900, false)) << viewer.width() << " x " << viewer.height();
    ASSERT_NO_FATAL_FAILURE(KlikCentreer());
    ASSERT_NO_FATAL_FAILURE(ToetsBeeld(std::string(m.naam) + "_smal"));
}

INSTANTIATE_TEST_SUITE_P(Modellen, CentreerModelInBeeld, ::testing::ValuesIn(kModellen),
                         [](const ::testing::TestParamInfo<Model>& i) { return std::string(i.param.naam); });

} // namespace
