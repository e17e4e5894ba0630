// The main window's 3D view command: F7 and "3D-view  [F7]" show the 3D window brought up to date, centre a model
// that asks for it once, bring back the tool palette the user had open and give the viewer the focus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/createforms.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

class ThreeDViewCommand : public ProgramForms {
protected:
    void SetUp() override {
        ProgramForms::SetUp();
        // Count the clicks of the update and of the centring, and let them do their work.
        for (auto [button, count] :
             {std::pair{&visualform->updatebtn, &updates}, std::pair{&visualform->btn_herstelpositie, &centrings}}) {
            auto work = button->onClick;
            button->onClick = [work, count] {
                ++*count;
                if (work) work();
            };
        }
        visualform->hide();
        Form1->show();
    }
    void TearDown() override {
        ProgramForms::TearDown();
        snelbuttonszichtbaar = false;
    }
    void PressF7() {
        ui::KeyEvent down{ui::vk::F7, 0};
        Form1->dispatchKeyDown(down);
        ui::KeyEvent up{ui::vk::F7, 0};
        Form1->dispatchKeyUp(up);
    }

    int updates = 0;
    int centrings = 0;
};

TEST_F(ThreeDViewCommand, F7WithNothingPendingOnlyUpdatesAndFocusesTheViewer) {
    herstelpositienodig = false;
    invoergewijzigd = false;
    visualform->setWindowState(ui::WindowState::Minimized);
    PressF7();
    EXPECT_TRUE(visualform->visible());
    EXPECT_EQ(visualform->windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(centrings, 0);
    EXPECT_EQ(visualform->activeControl(), &visualform->GLSceneViewer1);
}

TEST_F(ThreeDViewCommand, ANewModelIsConvertedAndCentredOnceThroughTheMenuItem) {
    herstelpositienodig = true;
    invoergewijzigd = false;
    Form1->Geometry1.click();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(centrings, 1);
    EXPECT_FALSE(herstelpositienodig);
    Form1->Geometry1.click();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(centrings, 1);
}

TEST_F(ThreeDViewCommand, ThePaletteTheUserHadOpenComesBack) {
    herstelpositienodig = false;
    for (bool open : {false, true}) {
        snelbuttonszichtbaar = open;
        snelbuttonform->hide();
        PressF7();
        EXPECT_EQ(snelbuttonform->visible(), open);
    }
}

} // namespace
} // namespace qvtest
