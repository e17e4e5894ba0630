// Test fixture of the 3D window's pointer and command code: every window created headless on an empty model, the
// viewer 200 x 100 pixels, and small builders of facades, openings and compartments in model coordinates.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/createforms.h"
#include "common/view3d_state.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/vectors.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", ::testing::TempDir().c_str(), 1);
        qv::ui::Headless().reset();
        qv::CreateForms();
        qv::InitDeclaratie();
        ResetView3dState();
        v().GLSceneViewer1.viewer().setSize(200, 100);
        Kijk({0.0, 1.0, 10.0}, {0.0, 1.0, 0.0});
    }
    void TearDown() override {
        qv::DestroyForms();
        qv::ui::Headless().reset();
        qv::InitDeclaratie();
    }
    static qv::Tvisualform& v() { return *qv::visualform; }

    // Camera at eye looking at the target point (world = model coordinates: the model root stays at the origin).
    static void Kijk(const qv::scene::Vec3& eye, const qv::scene::Vec3& target) {
        v().DummyCube1.setPosition({});
        v().DummyCube1.setScale(1.0);
        v().DummyCube2.setPosition(target);
        v().GLCamera1.setPosition(eye);
        v().GLCamera1.setUp({0, 1, 0});
        v().GLCamera1.pointAtTarget();
    }

    // A facade in a vertical plane from a (bottom left) to b (bottom right), h high, drawn, facing the side its
    // normal (b - a) x up points to.
    static int Gevel(const std::string& name, qv::TVectorj a, qv::TVectorj b, double h) {
        qv::Tgevel g;
        g.name = name;
        g.a = a;
        g.b = b;
        g.c = {a.X, a.Y + h, a.Z};
        g.d = {b.X, b.Y + h, b.Z};
        g.c2 = g.c;
        g.omhoog = a.Y;
        g.breed = qv::VecLength(qv::VecSub(b, a));
        g.hoogte = h;
        g.normaal = qv::VecNormalize(qv::VecCross(qv::VecSub(b, a), {0, 1, 0}));
        g.schilderen = true;
        g.zpickmin = 0.0;
        g.zpickmax = 1.0;
        g.gridindex = static_cast<int>(qv::gevels.size());
        qv::gevels.push_back(g);
        qv::nrgevels = static_cast<int>(qv::gevels.size()) - 1;
        return qv::nrgevels;
    }

    // A window on facade `gevel` (in the plane z = 0 facing +Z) from x0 to x1 and y0 to y1.
    static int Raam(const std::string& name, int gevel, double x0, double x1, double y0, double y1) {
        qv::TOpening o;
        o.name = name;
        o.g_index = gevel;
        o.rLO = {x0, y0, 0.0};
        o.rRO = {x1, y0, 0.0};
        o.rLB = {x0, y1, 0.0};
        o.normaal = qv::gevels[static_cast<size_t>(gevel)].normaal;
        o.breed = x1 - x0;
        o.hoogte = y1 - y0;
        o.schilderen = true;
        o.gridindex = static_cast<int>(qv::openingen.size());
        qv::openingen.push_back(o);
        qv::nropeningen = static_cast<int>(qv::openingen.size()) - 1;
        return qv::nropeningen;
    }

    static int Brandruimte(const std::string& naam, const std::string& bloknaam, double nivo, double bH) {
        qv::Tbrandruimte b;
        b.naam = naam;
        b.bloknaam = bloknaam;
        b.nivo = nivo;
        b.bH = bH;
        qv::brandruimtes.push_back(b);
        qv::nrbrandruimten = static_cast<int>(qv::brandruimtes.size()) - 1;
        return qv::nrbrandruimten;
    }

    // Mouse events at pixel (x, y) of the viewer.
    static void Druk(int x, int y, qv::ui::MouseButton knop = qv::ui::MouseButton::Left, qv::ui::ShiftState s = 0) {
        v().GLSceneViewer1.mouseDown({knop, s, x, y});
    }
    static void Beweeg(int x, int y, qv::ui::ShiftState s = 0) {
        v().GLSceneViewer1.mouseMove({qv::ui::MouseButton::Left, s, x, y});
    }
};

} // namespace qvtest
