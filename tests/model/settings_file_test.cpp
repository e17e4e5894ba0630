// The settings file: every option written and read back, the on/off keys beside the scale keys, files of older
// versions, a value that is no number, and a file that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/createforms.h"
#include "common/program_forms.h"
#include "common/tempdir.h"
#include "forms/driedopties.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/settings.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qvtest {
namespace {

using namespace qv;

// The helpers build the path from gebruikersmap on each call, so a test that changes the folder
// changes the file they point to.
class SettingsFile : public ProgramForms {
protected:
    static std::string Bestand() { return gebruikersmap + "/quorvane_settings.ini"; }
    // Binary mode keeps the \r\n line ends as given. The stream is a temporary, so the file is
    // closed and complete when the statement ends.
    static void Schrijf(const std::string& tekst) { std::ofstream(Bestand(), std::ios::binary) << tekst; }
    static std::string Lees() { return ReadAll(Bestand()); }
};

// The values are chosen so that a switch and its scale cannot stand in for each other: on at index
// 0, off at index 5, and on at a higher index.
TEST_F(SettingsFile, EveryKeyReadsBackAsWrittenIncludingASwitchOnAtTheFirstScale) {
    TdrieD_opties& o = *drieD_opties;
    // 0x00C0FFEE is written in decimal, as 12648430.
    visualform->GLSceneViewer1.setColor(0x00C0FFEE);
    o.gevelnamen.setChecked(true);
    o.geveltekstschaal.setItemIndex(0); // on at the first scale: the scale key alone would read as off
    o.openingnamen.setChecked(false);
    // The scale of a switch that is off is not kept: index 5 is written as 0 and reads back as 0.
    o.openingtekstschaal.setItemIndex(5);
    o.scennamen.setChecked(true);
    o.scentekstschaal.setItemIndex(3);
    o.scenariopunten.setChecked(true);
    o.kegelschaal.setItemIndex(8);
    // The order is that of the file's keys from Plafondactief to AutoSave, and waarden runs
    // alongside it: the second value, false, becomes Plafondall=0.
    ui::CheckBox* aanUit[] = {&o.CheckBox1, &o.plafondtekenen, &o.cb_brandwandentekenen, &o.cb_wandtekenen,
                              &o.cb_status, &o.assenkruis,     &o.cb_scrollreverse,      &o.cb_autosave};
    const bool waarden[] = {true, false, true, false, true, true, false, true};
    for (int i = 0; i < 8; ++i)
        aanUit[i]->setChecked(waarden[i]);

    rekenkernen = 1;
    WriteSettings();
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(Lees(), "[SETTINGS]\r\nKLEUR=12648430\r\nGevelnaam=0\r\nGevelnaamAan=1\r\nOpeningnaam=0\r\n"
                      "OpeningnaamAan=0\r\nScennaam=3\r\nScennaamAan=1\r\nScenpunt=8\r\nScenpuntAan=1\r\n"
                      "Plafondactief=1\r\nPlafondall=0\r\nBrandwand=1\r\nBinnenwand=0\r\nStatusregel=1\r\n"
                      "Assenkruis=1\r\nScrollreverse=0\r\nAutoSave=1\r\nRekenkernen=1\r\n");

    // A fresh start: every control back at its start value, then the file read.
    rekenkernen = 0;
    // From here on o and aanUit refer to controls that no longer exist, which is why the new
    // window gets its own reference n and its own array.
    DestroyForms();
    CreateForms();
    TdrieD_opties& n = *drieD_opties;
    // Shows that the new controls really start off, so the values checked below can only come from
    // the file.
    ASSERT_FALSE(n.gevelnamen.checked());
    ReadSettings();
    EXPECT_EQ(instellingenbestand, Bestand());
    EXPECT_EQ(visualform->GLSceneViewer1.color(), 0x00C0FFEEu);
    EXPECT_TRUE(n.gevelnamen.checked());
    EXPECT_EQ(n.geveltekstschaal.itemIndex(), 0);
    EXPECT_FALSE(n.openingnamen.checked());
    EXPECT_EQ(n.openingtekstschaal.itemIndex(), 0);
    EXPECT_TRUE(n.scennamen.checked());
    EXPECT_EQ(n.scentekstschaal.itemIndex(), 3);
    EXPECT_TRUE(n.scenariopunten.checked());
    EXPECT_EQ(n.kegelschaal.itemIndex(), 8);
    ui::CheckBox* gelezen[] = {&n.CheckBox1, &n.plafondtekenen, &n.cb_brandwandentekenen, &n.cb_wandtekenen,
                               &n.cb_status, &n.assenkruis,     &n.cb_scrollreverse,      &n.cb_autosave};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gelezen[i]->checked(), waarden[i]) << gelezen[i]->name();
    EXPECT_TRUE(autosave);
    EXPECT_EQ(rekenkernen, 1);
    // A global that outlives the forms, so it is set back for the tests that follow.
    rekenkernen = 0;
    // The options window applied its controls to the display options.
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_TRUE(tekenopties.brandplafond);
}

// Without the "Aan" keys the scale alone decides: Openingnaam=2 reads as on at index 2,
// Gevelnaam=0 as off. The file has no AutoSave key either, and reading it to the end turns backups
// on.
TEST_F(SettingsFile, AnOlderFileReadsAsBeforeAndSwitchesBackupsOn) {
    Schrijf("[SETTINGS]\r\nKLEUR=255\r\nGevelnaam=0\r\nOpeningnaam=2\r\nScennaam=0\r\nScenpunt=6\r\nAssenkruis=1\r\n");
    // Switched on beforehand, so that the check below proves that the 0 in the file turns it off.
    drieD_opties->gevelnamen.setChecked(true);
    ASSERT_FALSE(autosave);
    ReadSettings();
    const TdrieD_opties& o = *drieD_opties;
    EXPECT_EQ(visualform->GLSceneViewer1.color(), 255u);
    EXPECT_FALSE(o.gevelnamen.checked());
    EXPECT_TRUE(o.openingnamen.checked());
    EXPECT_EQ(o.openingtekstschaal.itemIndex(), 2);
    EXPECT_FALSE(o.scennamen.checked());
    EXPECT_TRUE(o.scenariopunten.checked());
    EXPECT_EQ(o.kegelschaal.itemIndex(), 6);
    EXPECT_TRUE(o.assenkruis.checked());
    EXPECT_TRUE(o.cb_autosave.checked());
    EXPECT_TRUE(autosave);
}

// Lines are applied as they are read: Gevelnaam, before the bad line, takes effect, and
// Openingnaam, after it, does not. The display options are still brought up to date and no message
// appears.
TEST_F(SettingsFile, AValueThatIsNoNumberStopsTheReadingAtItsLine) {
    Schrijf("[SETTINGS]\r\nGevelnaam=2\r\nKLEUR=x\r\nOpeningnaam=3\r\n");
    // Kept before reading, because the bad value must leave the colour as it was.
    const ui::Color kleur = visualform->GLSceneViewer1.color();
    ReadSettings();
    const TdrieD_opties& o = *drieD_opties;
    EXPECT_TRUE(o.gevelnamen.checked());
    EXPECT_EQ(visualform->GLSceneViewer1.color(), kleur);
    EXPECT_FALSE(o.openingnamen.checked());
    EXPECT_FALSE(autosave); // the reading ended before the file was read through
    EXPECT_TRUE(tekenopties.gevelnamen);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
}

// Backups come on only when a file was read through. With no file there is nothing to read, so
// both the control and autosave stay off.
TEST_F(SettingsFile, AMissingFileLeavesBackupsAsTheOptionsWindowStarts) {
    ReadSettings();
    EXPECT_FALSE(drieD_opties->cb_autosave.checked());
    EXPECT_FALSE(autosave);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsReported) {
    // The file must exist before the next line, which uses its path as the folder.
    Schrijf("old");
    // Bestand() now gives a path below a regular file, which cannot be opened for writing. The
    // message must name this new path.
    gebruikersmap = Bestand(); // a folder that is a regular file
    WriteSettings();
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "Opslaan settings in " + Bestand() + " is mislukt");
}

} // namespace
} // namespace qvtest
