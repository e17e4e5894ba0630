// The drawing aids of a facade chain in the real 3D window: the band's length texts (dx, dy, l) apart from each
// other on the screen while the band runs, and gone once the chain ends.
// Screenshots: screenshots/drawing_aids_band.png, drawing_aids_ended.png.
#include "common/typed_model_windows.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

using namespace qv;

namespace {

class DrawingAids : public qvtest::TypedModelWindows {
protected:
    static TVectorj PlanDrawingAids(double x, double y) { return {x, tekenniveau, -y}; }
    // The widget pixel of a point of the scene given in the model root's frame (the texts hang there).
    QPoint Scherm(const scene::Vec3& p) { return Pixel({p.x, p.y, p.z}); }
    void NaarDrawingAids(const QPoint& q) {
        Beweeg(q + QPoint(6, 4));
        Beweeg(q);
    }
};

TEST_F(DrawingAids, TheBandsLengthTextsStandApartAndGoWithTheChain) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    DrieDActief();
    Toets(Qt::Key_V); // straight down onto the plan
    Ververs();
    ASSERT_NE(ToonPalet(), nullptr);
    KlikMetMuis(snelbuttonform->cb_tekengevel);
    ASSERT_TRUE(tekenopties.geveltekenen);
    DrieDActief();

    // A band along X: dx and l measure the same line.
    NaarDrawingAids(Pixel(PlanDrawingAids(2, -1.5)));
    Klik(Pixel(PlanDrawingAids(2, -1.5)));
    ASSERT_EQ(tekenactief, 1);
    NaarDrawingAids(Pixel(PlanDrawingAids(5, -1.5)));
    Ververs();
    const std::array<scene::SpaceText*, 3> teksten{&visualform->ytekst, &visualform->xtekst, &visualform->ltekst};
    for (scene::SpaceText* t : teksten)
        EXPECT_TRUE(t->visible()) << t->name();
    EXPECT_EQ(visualform->ytekst.text(), "dx = 3.000");
    EXPECT_EQ(visualform->ltekst.text(), "l = 3.000");
    // On the screen the anchors of dx and l lie at least a text line apart.
    const QPoint dx = Scherm(visualform->ytekst.position()), l = Scherm(visualform->ltekst.position());
    const QPoint boven = Scherm({0, tekenniveau, 0}), onder = Scherm({0, tekenniveau, -1}); // one metre on the screen
    const double metre = std::hypot(boven.x() - onder.x(), boven.y() - onder.y());
    EXPECT_GT(std::hypot(dx.x() - l.x(), dx.y() - l.y()), 1.5 * metre);
    EXPECT_TRUE(view_->grab().save("screenshots/drawing_aids_band.png"));

    // A right click ends the chain: the texts and the band's dimension lines go with it.
    Klik(Pixel(PlanDrawingAids(5, -1.5)), Qt::RightButton);
    Ververs();
    EXPECT_EQ(tekenactief, 0);
    for (scene::SpaceText* t : teksten)
        EXPECT_FALSE(t->visible()) << t->name();
    EXPECT_FALSE(visualform->x_as2.visible());
    EXPECT_FALSE(visualform->y_as2.visible());
    EXPECT_TRUE(view_->grab().save("screenshots/drawing_aids_ended.png"));
}

} // namespace
