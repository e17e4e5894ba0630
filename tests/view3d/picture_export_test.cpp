// The picture export window: the numbered name beside the model, the caption on the 3D view, renaming, and saving
// the view's snapshot as a JPEG with the overwrite question and the failure message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/createforms.h"
#include "common/tempdir.h"
#include "forms/bmpfrm.h"
#include "forms/form1.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/figuurnamen.h"

namespace {

using namespace qv;

// Writes a file of exactly one byte, replacing what was there. The overwrite test relies on that
// size to see that a file was left alone.
void Touch(const std::string& path) {
    std::ofstream(path) << "x";
}

class PictureExport : public ::testing::Test {
protected:
    // The data folder is redirected before the forms are created, and the forms must exist before
    // the model name and the snapshot source can be set on them. The model file itself is never
    // written; only its path is used to build picture names.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        ui::Headless().reset();
        CreateForms();
        model = dir.file("kantoor.npr");
        Form1->Edit12.setText(model);
        // A 30 x 20 picture stands in for the renderer's snapshot.
        visualform->GLSceneViewer1.viewer().snapshotProvider = [](scene::Image& out) {
            out.width = 30;
            out.height = 20;
            // Four bytes a pixel, 2400 in all. Returning true tells the viewer that a picture is
            // available.
            out.rgba.assign(30 * 20 * 4, 200);
            return true;
        };
    }
    void TearDown() override {
        // Runs while the temporary folder still exists, since members are destroyed only after
        // TearDown.
        DestroyForms();
        ui::Headless().reset();
    }
    qvtest::TempDir dir;
    std::string model;
};

TEST_F(PictureExport, FirstNumberWithoutJpgOrBmp) {
    const std::string basis = dir.file("kantoor");
    EXPECT_EQ(VolgendFiguurNummer(basis), 1);
    Touch(basis + "_0001.jpg");
    Touch(basis + "_0002.bmp");
    // A number is taken when either extension uses it: 1 by the jpg and 2 by the bmp, so 3 is the
    // first free one.
    EXPECT_EQ(VolgendFiguurNummer(basis), 3);
    EXPECT_EQ(FiguurNaam(basis, 3, ".jpg"), basis + "_0003.jpg");
    for (int n = 3; n <= 998; ++n)
        Touch(FiguurNaam(basis, n, n % 2 ? ".jpg" : ".bmp"));
    EXPECT_EQ(VolgendFiguurNummer(basis), 999);
    Touch(basis + "_0999.jpg");
    // The search stops at 999 and returns it even when taken, so a caller must still ask before
    // overwriting.
    EXPECT_EQ(VolgendFiguurNummer(basis), 999);
}

// Only the last dot after the last slash counts. The dot in the folder "v1.2" stays, and "a.b.npr"
// loses just ".npr".
TEST_F(PictureExport, ExtensionIsCutFromTheFileNameOnly) {
    EXPECT_EQ(ZonderExtensie("/p/kantoor.npr"), "/p/kantoor");
    EXPECT_EQ(ZonderExtensie("/p/v1.2/kantoor"), "/p/v1.2/kantoor");
    EXPECT_EQ(ZonderExtensie("/p/a.b.npr"), "/p/a.b");
    EXPECT_EQ(ZonderExtensie(""), "");
}

TEST_F(PictureExport, ActivationProposesTheNextNameAndShowsTheCaption) {
    Touch(dir.file("kantoor_0001.jpg"));
    Touch(dir.file("kantoor_0002.bmp"));
    bmp_form->Edit2.setText("P-12");
    bmp_form->Edit4.setText("");
    bmp_form->FormActivate();
    EXPECT_EQ(bmp_form->Edit1.text(), dir.file("kantoor_0003.jpg"));
    EXPECT_EQ(jpgbestand, dir.file("kantoor_0003.jpg"));
    // Both names share one number, although only the bmp with 0002 and the jpg with 0001 exist.
    EXPECT_EQ(bmpbestand, dir.file("kantoor_0003.bmp"));
    EXPECT_EQ(bmp_form->Edit5.text(), "kantoor_0003.jpg");
    // Empty fields add no lines; the caption starts with the program, its version and an empty line.
    const std::string verwacht = "Quorvane " + programmaversie + "\n\nP-12\nkantoor_0003.jpg\n";
    EXPECT_EQ(hudtekst, verwacht);
    EXPECT_EQ(visualform->PrintText1.text(), verwacht);
    EXPECT_TRUE(visualform->PrintText1.visible());
    EXPECT_FALSE(snelbuttonform->visible());
    // Activation hides the palette and notes here that it was showing, which closing the window
    // needs to bring it back.
    EXPECT_TRUE(snelbuttonszichtbaar);
}

TEST_F(PictureExport, UnsavedModelIsRefused) {
    Form1->Edit12.setText("");
    // A marker: were activation to go on without a model name, the proposal would replace this
    // text.
    bmp_form->Edit1.setText("kept");
    // Opened as the export commands open it: modally.
    ui::Application::SetModalLoop([](ui::Form& f) { f.setModalResult(ui::mrCancel); });
    bmp_form->showModal();
    // The modal loop is shared by the application, so it is removed again before the next test.
    ui::Application::SetModalLoop(nullptr);
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "sla eerst het bestand op.....");
    EXPECT_EQ(bmp_form->Edit1.text(), "kept");
}

TEST_F(PictureExport, RenamingKeepsTheModelFolder) {
    bmp_form->FormActivate();
    bmp_form->Edit5.setText("gevel_noord.jpg");
    // Setting the short name rebuilds the full path from the model's folder and the new name.
    EXPECT_EQ(bmp_form->Edit1.text(), dir.file("gevel_noord.jpg"));
}

TEST_F(PictureExport, UncheckedCaptionHidesPanelAndCaption) {
    bmp_form->FormActivate();
    ASSERT_TRUE(visualform->PrintText1.visible());
    bmp_form->cbFigOmschrijving.setChecked(false);
    EXPECT_FALSE(bmp_form->PanelOmschrijving.visible());
    EXPECT_FALSE(visualform->PrintText1.visible());
}

TEST_F(PictureExport, OkWritesTheSnapshotAtTheChosenQuality) {
    bmp_form->FormActivate();
    // Selecting the entry sets the quality at once, so it is in force before the button saves.
    bmp_form->ComboBox1.select(4); // "20"
    EXPECT_EQ(jpegkwaliteit, 20);
    bmp_form->Button1Click();
    scene::Image back;
    // Reading the file back proves it is a real picture. JPEG loses detail, so the size is
    // compared and not the pixels.
    ASSERT_TRUE(picture::ReadPicture(dir.file("kantoor_0001.jpg"), back));
    EXPECT_EQ(back.width, 30);
    EXPECT_EQ(back.height, 20);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    // Saving also ends the caption: its text is emptied and the view no longer shows it.
    EXPECT_TRUE(hudtekst.empty());
    EXPECT_FALSE(visualform->PrintText1.visible());
    EXPECT_FALSE(bmp_form->geduldlbl.visible());
}

TEST_F(PictureExport, ExistingFileIsOverwrittenOnlyAfterOk) {
    // With 0001 to 0998 taken the proposal is 0999 even though that file exists too.
    for (int n = 1; n <= 999; ++n)
        Touch(FiguurNaam(dir.file("kantoor"), n, ".jpg"));
    bmp_form->FormActivate();
    const std::string bestand = dir.file("kantoor_0999.jpg");
    ASSERT_EQ(bmp_form->Edit1.text(), bestand);
    // The answer has to be ready before the click, because the question is asked and answered
    // within it.
    ui::Headless().scriptResult(ui::mrCancel);
    bmp_form->Button1Click();
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Filenaam : " + bestand + " bestaat reeds; overschrijven ?");
    // Still the single byte from Touch, so Cancel left the file alone.
    EXPECT_EQ(std::filesystem::file_size(bestand), 1u);

    ui::Headless().scriptResult(ui::mrOk);
    bmp_form->Button1Click();
    scene::Image back;
    // The one-byte file could not be read as a picture, so a good read shows that it was replaced.
    EXPECT_TRUE(picture::ReadPicture(bestand, back));
}

TEST_F(PictureExport, FailuresAreReportedAndWriteNothing) {
    bmp_form->FormActivate();
    // This folder does not exist below the model's folder, so the file cannot be created.
    bmp_form->Edit5.setText("nofolder/x.jpg");
    bmp_form->Button1Click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    const std::string mislukt =
        "Printen naar bestand afgebroken. Waarschijnlijk niet voldoende rechten, of bestandsnaam niet correct";
    EXPECT_EQ(ui::Headless().lastMessage()->text, mislukt);
    // Without this the message of the first failure would satisfy the checks on the second.
    ui::Headless().reset();
    // Without a renderer there is no snapshot: the same message, no file.
    visualform->GLSceneViewer1.viewer().snapshotProvider = nullptr;
    bmp_form->Edit5.setText("kantoor_0001.jpg");
    bmp_form->Button1Click();
    ASSERT_NE(ui::Headless().lastMessage(), nullptr);
    EXPECT_EQ(ui::Headless().lastMessage()->text, mislukt);
    EXPECT_FALSE(std::filesystem::exists(dir.file("kantoor_0001.jpg")));
}

TEST_F(PictureExport, ClosingShowsThePaletteAgainWhenItWasVisible) {
    bool geklikt = false;
    // Replaces the button's own handler: closing brings the palette back by clicking this button,
    // and the flag records that click.
    visualform->bt_snelbuttons.onClick = [&] { geklikt = true; };
    bmp_form->show(); // showing activates the window
    EXPECT_FALSE(snelbuttonform->visible());
    bmp_form->Button2Click();
    EXPECT_TRUE(geklikt);
    EXPECT_FALSE(visualform->PrintText1.visible());
}

} // namespace
