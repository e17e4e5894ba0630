// Modelling by mouse in the real 3D window on a small typed model, with press, move and release at pixels computed
// from the camera: a chain of facades clicked on the plan seen from above, a typed length, a right click ending the
// chain and a drag that writes nothing; an opening drawn on a facade and its right edge dragged; a Ctrl-click adding
// an opening; Ctrl+V pasting openings from the system clipboard; a right click showing the tool window and a left
// click selecting. Each result is read back through grids and model and taken back with Ctrl+Z.
// Screenshots: screenshots/drawing_by_mouse_chain.png, drawing_by_mouse_opening.png.
#include "common/typed_model_windows.h"
#include "forms/info.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/modelservices.h"
#include "platform/os/numformat.h"
#include "view3d/picking.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qv;

namespace {

class DrawingByMouse : public qvtest::TypedModelWindows {
protected:
    static double Getal(const std::string& tekst) {
        double x = NAN;
        if (!os::StrToFloat(tekst, x)) return NAN;
        return x;
    }
    // The facade rows of the facade grid with their plan coordinates, in grid order.
    struct GevelRij {
        std::string naam;
        double x1, y1, x2, y2;
    };
    static std::vector<GevelRij> GevelRijen() {
        std::vector<GevelRij> rijen;
        const ui::StringGrid& g = inputform->StringGrid2;
        for (int r = 1; r < g.rowCount(); ++r)
            if (!g.cell(1, r).empty())
                rijen.push_back(
                    {g.cell(1, r), Getal(g.cell(2, r)), Getal(g.cell(3, r)), Getal(g.cell(4, r)), Getal(g.cell(5, r))});
        return rijen;
    }
    // Row of the opening grid named `naam`; -1 when none.
    static int OpeningRij(const std::string& naam) {
        const ui::StringGrid& g = inputform->StringGrid1;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == naam) return r;
        return -1;
    }
    // The names in the opening grid other than those given.
    static std::vector<std::string> NieuweOpeningen(const std::vector<std::string>& bekend) {
        std::vector<std::string> nieuw;
        const ui::StringGrid& g = inputform->StringGrid1;
        for (int r = 1; r < g.rowCount(); ++r) {
            const std::string n = g.cell(1, r);
            if (n.empty()) continue;
            bool oud = false;
            for (const std::string& b : bekend)
                oud = oud || b == n;
            if (!oud) nieuw.push_back(n);
        }
        return nieuw;
    }
    // A point of the plan at grid coordinates (x, y) on the drawing level.
    static TVectorj Plan(double x, double y) { return {x, tekenniveau, -y}; }
    // A point on facade 1 `rechts` metres from its left corner and `omhoog` metres up.
    static TVectorj OpGevel1(double rechts, double omhoog) {
        const Tgevel& g = gevels[1];
        const double breed = std::hypot(g.b.X - g.a.X, g.b.Z - g.a.Z);
        return {g.a.X + (g.b.X - g.a.X) * rechts / breed, g.a.Y + omhoog, g.a.Z + (g.b.Z - g.a.Z) * rechts / breed};
    }
    void Ctrl_Z() {
        DrieDActief();
        Toets(Qt::Key_Z, Qt::ControlModifier);
    }
    // Walks the pointer to q in a few steps, as a hand does, and clicks there.
    void KlikNa(const QPoint& q, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Beweeg(q + QPoint(6, 4), Qt::NoButton, m);
        Beweeg(q, Qt::NoButton, m);
        Klik(q, b, m);
    }
};

TEST_F(DrawingByMouse, AChainOfFacadesATypedLengthARightClickAndADrag) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    DrieDActief();
    // Straight down onto the plan, then the facade drawing mode from the palette.
    Toets(Qt::Key_V);
    Ververs();
    ASSERT_NE(ToonPalet(), nullptr);
    KlikMetMuis(snelbuttonform->cb_tekengevel);
    ASSERT_TRUE(tekenopties.geveltekenen);
    DrieDActief();
    const int stap0 = undonieuwste;
    const size_t rijen0 = GevelRijen().size();
    ASSERT_EQ(rijen0, 4u);

    // Three clicks, south of the compartment, well away from its facades, write two facades.
    const QPoint p1 = Pixel(Plan(2, -1.5)), p2 = Pixel(Plan(8, -1.5)), p3 = Pixel(Plan(8, -3.5));
    KlikNa(p1);
    EXPECT_EQ(tekenactief, 1);
    EXPECT_EQ(GevelRijen().size(), rijen0) << "the first click wrote a row";
    KlikNa(p2);
    KlikNa(p3);
    std::vector<GevelRij> rijen = GevelRijen();
    ASSERT_EQ(rijen.size(), rijen0 + 2);
    const GevelRij& a = rijen[rijen0];
    const GevelRij& b = rijen[rijen0 + 1];
    EXPECT_NEAR(a.x1, 2, 1e-9);
    EXPECT_NEAR(a.y1, -1.5, 1e-9);
    EXPECT_NEAR(a.x2, 8, 1e-9);
    EXPECT_NEAR(a.y2, -1.5, 1e-9);
    EXPECT_NEAR(b.x1, 8, 1e-9);
    EXPECT_NEAR(b.y1, -1.5, 1e-9);
    EXPECT_NEAR(b.x2, 8, 1e-9);
    EXPECT_NEAR(b.y2, -3.5, 1e-9);
    EXPECT_EQ(undonieuwste, stap0 + 2);
    EXPECT_GT(ZoekGevel(b.naam), 0) << "the model was not rebuilt";
    EXPECT_TRUE(view_->grab().save("screenshots/drawing_by_mouse_chain.png"));

    // A right click on empty space ends the chain and writes nothing.
    KlikNa(Pixel(Plan(5, -2.5)), Qt::RightButton);
    EXPECT_EQ(tekenactief, 0);
    EXPECT_EQ(GevelRijen().size(), rijen0 + 2);

    // A new chain: a click, the pointer eastwards, 4 typed and Enter: a facade 4 m long to the east.
    KlikNa(Pixel(Plan(1, -4)));
    Beweeg(Pixel(Plan(3, -4)));
    Toets(Qt::Key_4);
    EXPECT_EQ(visualform->Panel1.caption(), "4");
    Toets(Qt::Key_Return);
    rijen = GevelRijen();
    ASSERT_EQ(rijen.size(), rijen0 + 3);
    EXPECT_NEAR(rijen.back().x1, 1, 1e-9);
    EXPECT_NEAR(rijen.back().y1, -4, 1e-9);
    EXPECT_NEAR(rijen.back().x2, 5, 1e-9);
    EXPECT_NEAR(rijen.back().y2, -4, 1e-9);
    EXPECT_EQ(undonieuwste, stap0 + 3);

    // A movement of 3 pixels between press and release is a drag: nothing is written.
    const QPoint d = Pixel(Plan(7, -4.5));
    Beweeg(d);
    Druk(d);
    Beweeg(d + QPoint(3, 0), Qt::LeftButton);
    Los(d + QPoint(3, 0));
    EXPECT_EQ(GevelRijen().size(), rijen0 + 3);
    EXPECT_EQ(undonieuwste, stap0 + 3);

    // Ctrl+Z, also in facade mode, takes back one facade at a time.
    const std::string laatste = rijen.back().naam;
    Ctrl_Z();
    EXPECT_EQ(GevelRijen().size(), rijen0 + 2);
    EXPECT_LE(ZoekGevel(laatste), 0) << "the model still holds the undone facade";
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingByMouse, AnOpeningDrawnOnAFacadeAndItsRightEdgeDragged) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(ToonPalet(), nullptr);
    KlikMetMuis(snelbuttonform->cb_tekenraam);
    ASSERT_TRUE(tekenopties.ramentekenen);
    DrieDActief();
    const int stap0 = undonieuwste;

    // Two clicks on the bare facade: the first corner at 5 m along and 1 m up, the second at 6 m and 2.2 m.
    KlikNa(Pixel(OpGevel1(5.0, 1.0)));
    EXPECT_EQ(tekenactief, 1);
    KlikNa(Pixel(OpGevel1(6.0, 2.2)));
    EXPECT_EQ(tekenactief, 0);
    const std::vector<std::string> nieuw = NieuweOpeningen({"O1"});
    ASSERT_EQ(nieuw.size(), 1u);
    const int r = OpeningRij(nieuw[0]);
    const ui::StringGrid& g = inputform->StringGrid1;
    EXPECT_NEAR(Getal(g.cell(2, r)), 5.0, 1e-9);
    EXPECT_NEAR(Getal(g.cell(3, r)), 1.0, 1e-9);
    EXPECT_NEAR(Getal(g.cell(4, r)), 1.0, 1e-9);
    EXPECT_NEAR(Getal(g.cell(5, r)), 1.2, 1e-9);
    EXPECT_EQ(g.cell(7, r), "G1");
    EXPECT_EQ(g.cell(8, r), "R1");
    EXPECT_EQ(undonieuwste, stap0 + 1);
    ASSERT_GT(FindOpeningByName(nieuw[0]), 0) << "the model was not rebuilt";

    // Its right edge grabbed 0.1 m inside and dragged 0.4 m to the right: width 1.4.
    const QPoint rand = Pixel(OpGevel1(5.9, 1.6));
    Beweeg(rand);
    EXPECT_EQ(muiszone, 2);
    KlikNa(rand);
    Beweeg(Pixel(OpGevel1(6.1, 1.6)));
    Beweeg(Pixel(OpGevel1(6.3, 1.6)));
    EXPECT_TRUE(view_->grab().save("screenshots/drawing_by_mouse_opening.png"));
    KlikNa(Pixel(OpGevel1(6.3, 1.6)));
    EXPECT_NEAR(Getal(g.cell(4, r)), 1.4, 1e-9);
    EXPECT_NEAR(Getal(g.cell(2, r)), 5.0, 1e-9);
    EXPECT_EQ(undonieuwste, stap0 + 2);

    // Ctrl+Z gives the width back, then removes the opening.
    Ctrl_Z();
    EXPECT_NEAR(Getal(g.cell(4, r)), 1.0, 1e-9);
    Ctrl_Z();
    EXPECT_EQ(OpeningRij(nieuw[0]), -1);
    EXPECT_LE(FindOpeningByName(nieuw[0]), 0);
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingByMouse, CtrlClickAddsAnOpening) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    DrieDActief();
    const int stap0 = undonieuwste;

    // Ctrl-click with nothing selected: a 1 by 1 m opening "O2" at the click point.
    KlikNa(Pixel(OpGevel1(8.0, 1.0)), Qt::LeftButton, Qt::ControlModifier);
    const int r = OpeningRij("O2");
    ASSERT_GT(r, 0) << Melding();
    const ui::StringGrid& g = inputform->StringGrid1;
    EXPECT_NEAR(Getal(g.cell(2, r)), 8.0, 0.02);
    EXPECT_NEAR(Getal(g.cell(3, r)), 1.0, 0.02);
    EXPECT_NEAR(Getal(g.cell(4, r)), 1.0, 1e-9);
    EXPECT_NEAR(Getal(g.cell(5, r)), 1.0, 1e-9);
    EXPECT_EQ(undonieuwste, stap0 + 1);
    EXPECT_GT(FindOpeningByName("O2"), 0);
    Ctrl_Z();
    EXPECT_EQ(OpeningRij("O2"), -1);
    EXPECT_LE(FindOpeningByName("O2"), 0);

    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingByMouse, CtrlVPastesOpeningsFromTheSystemClipboard) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    DrieDActief();
    const ui::StringGrid& g = inputform->StringGrid1;
    // Two openings copied as text elsewhere (lines ended by LF) and pasted with the pointer on the facade.
    QGuiApplication::clipboard()->setText("re 4 omh 0.5 breed 1 hoog 1\nre 6 omh 0.5 breed 1 hoog 1\n");
    const int stap1 = undonieuwste;
    Beweeg(Pixel(OpGevel1(7.0, 1.0)));
    ASSERT_EQ(gekozengevel, "G1");
    Toets(Qt::Key_V, Qt::ControlModifier);
    const std::vector<std::string> nieuw = NieuweOpeningen({"O1"});
    ASSERT_EQ(nieuw.size(), 2u) << Melding() << " / " << visualform->Panel1.caption();
    std::vector<double> posities;
    for (const std::string& n : nieuw) {
        const int rij = OpeningRij(n);
        posities.push_back(Getal(g.cell(2, rij)));
        EXPECT_EQ(g.cell(7, rij), "G1");
        EXPECT_GT(FindOpeningByName(n), 0) << n;
    }
    EXPECT_EQ(posities, (std::vector<double>{4, 6}));
    EXPECT_EQ(undonieuwste, stap1 + 1);
    // One undo step takes back the whole paste.
    Ctrl_Z();
    EXPECT_TRUE(NieuweOpeningen({"O1"}).empty());
    EXPECT_EQ(meldingen_.messageCount(), 0) << Melding();
}

TEST_F(DrawingByMouse, ARightClickShowsTheToolWindowAndALeftClickSelects) {
    ToonModel();
    ASSERT_FALSE(HasFatalFailure());
    DrieDActief();
    const int o = FindOpeningByName("O1");
    const QPoint p = Pixel(openingen[static_cast<size_t>(o)].MM);

    bool getoond = false;
    std::string tekst;
    ui::Application::SetModalLoop([&](ui::Form& f) {
        ASSERT_EQ(&f, info);
        ASSERT_NE(ShowActive(f), nullptr);
        getoond = true;
        tekst = info->Label1.caption();
        f.close();
    });
    KlikNa(p, Qt::RightButton);
    ui::Application::SetModalLoop(nullptr);
    ASSERT_TRUE(getoond) << "the tool window was not shown";
    EXPECT_NE(tekst.find("GEVELOPENING"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("O1"), std::string::npos) << tekst;
    EXPECT_EQ(visualform->ListBox1.count(), 0);

    // A plain left click selects the opening, a second one deselects it.
    DrieDActief();
    KlikNa(p);
    EXPECT_EQ(visualform->ListBox1.count(), 1);
    EXPECT_TRUE(openingen[static_cast<size_t>(o)].selected);
    KlikNa(p);
    EXPECT_EQ(visualform->ListBox1.count(), 0);
}

} // namespace
