// Shared set-up of the 3D view tests: fresh windows and model, rows typed into the grids, the 3D update, and access
// to the pooled scene objects.
#pragma once

#include <string>

#include "common/view3d_state.h"
#include "forms/form1.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/grids_fixture.h"
#include "platform/scene/nodes.h"
#include "platform/ui/application.h"
#include "view3d/scenepool.h"
#include "view3d/view3dstate.h"

namespace qvtest {

class SceneTest : public GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        ResetView3dState();
        qv::ui::Clock::set(1'000'000, 46000.5);
        qv::brandcombotekst = "geblust";
        qv::gevelnamenzichtbaar = false;
        qv::voorkantzichtbaar = true;
        qv::Form1->opgestart = true; // the program has started: the 3D window catches up when activated
    }
    void TearDown() override {
        qv::ui::Clock::useSystem();
        GridsTest::TearDown();
    }

    qv::Tvisualform& V() { return *qv::visualform; }
    // The 3D update after the grids changed.
    void Update() {
        qv::invoergewijzigd = true;
        V().updatebtn.click();
    }
    // Chooses the fire by its text in the fire combo (as the user does; the combo's index is remembered).
    void KiesBrand(const std::string& naam) {
        qv::ui::ComboBox& c = V().vfBrandcombo;
        for (int i = 0; i < c.count(); ++i) {
            if (c.item(i) == naam) {
                c.setItemIndex(i);
                qv::brandcomboindex = i;
                return;
            }
        }
        FAIL() << "no fire " << naam;
    }

    static qv::scene::Polygon& Poly(int i) {
        return static_cast<qv::scene::Polygon&>(qv::visualform->polycube.child(i));
    }
    static qv::scene::Lines& Lijn(int i) {
        return static_cast<qv::scene::Lines&>(qv::visualform->polylijncube.child(i));
    }
    static qv::scene::SpaceText& Tekst(int i) {
        return static_cast<qv::scene::SpaceText&>(qv::visualform->naamcube.child(i));
    }
    static qv::scene::Color Kleur(const qv::scene::Node& n) { return n.material().front.emission; }
};

} // namespace qvtest
