// The report window: sections and the go-ahead of OK, the figures-per-page choice, OK without a model file,
// closing without OK, select all, the preview; and its figure list: the model's JPEG files, the figure-list file
// applied and rewritten, and the "newer than the model file" filter.
#include "io/report/figuurlijst.h"
#include "io/report_fixture.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"

#include <chrono>
#include <gtest/gtest.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;

class ReportWindow : public ReportTest {
protected:
    // Null from lastMessage() becomes "(none)", so one string comparison covers both outcomes: the
    // exact text of a refusal, or no message at all.
    static std::string LastMessage() {
        const ui::MessageRequest* m = ui::Headless().lastMessage();
        return m ? m->text : std::string("(none)");
    }
};

class FigureList : public ReportWindow {
protected:
    void SetUp() override {
        ReportWindow::SetUp();
        Model("villa.npr");
        // A picture belongs to the model when its name begins with the model's stem; no underscore
        // is needed, so villadak.jpg counts and other.jpg does not.
        for (const char* f : {"villa_001.jpg", "villa_002.jpg", "villadak.jpg", "other.jpg"})
            Jpeg(f);
        // The right stem with the wrong extension, and below it a directory with a fitting name:
        // neither may turn up as a figure.
        std::ofstream(dir_.file("villa.txt")) << "x";
        fs::create_directory(dir_.path() / "villa_map.jpg");
    }
    // Reads the ticks by list row, counted from 0; the matching entry in figuurlijst is one
    // higher.
    std::vector<bool> Ticks() const {
        std::vector<bool> t;
        for (int i = 0; i < printform->FiguurLijst.count(); ++i)
            t.push_back(printform->FiguurLijst.checked(i));
        return t;
    }
    std::string ListFile() const { return dir_.file("villa_figlijst.ini"); }
};

TEST_F(ReportWindow, OkGivesTheGoAheadWithTheChosenSections) {
    Model();
    printform->show();
    printform->cbGevels.setChecked(false);
    printform->comboFigPP.setText("16");
    printform->Button1.click();
    EXPECT_TRUE(rapportbezig);
    EXPECT_FALSE(printform->visible());
    // Two of the six flags are expected to be off although the test clears only one box.
    EXPECT_EQ(rapportonderdelen, (std::array<bool, 6>{true, true, false, true, false, true}));
    EXPECT_EQ(ui::Headless().messageCount(), 0) << LastMessage();
}

TEST_F(ReportWindow, FiguresPerPageMustBeOneOfTheLayouts) {
    Model();
    Jpeg("villa_001.jpg"); // a figure to lay out
    struct Case {
        const char* tekst;
        bool figuren;
        bool aanvaard;
    };
    // The text must match a layout exactly: a leading space, a number written as a word and a
    // count outside the choices are all refused. The last case shows that the choice is not
    // checked when the figures are left out of the report.
    const Case cases[] = {{"", true, false},     {"3", true, false}, {"64", true, false}, {" 8", true, false},
                          {"acht", true, false}, {"1", true, true},  {"32", true, true},  {"", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tekst + "'");
        // Without the reset, the message of a refused case would still be the last one when an
        // accepted case expects "(none)".
        ui::Headless().reset();
        printform->show();
        printform->cbFiguren.setChecked(c.figuren);
        printform->comboFigPP.userEditText(c.tekst);
        printform->Button1.click();
        EXPECT_EQ(rapportbezig, c.aanvaard);
        EXPECT_EQ(printform->visible(), !c.aanvaard);
        EXPECT_EQ(LastMessage(), c.aanvaard ? "(none)" : "Kies het aantal figuren per pagina");
        // A refused OK leaves the window open, so it is hidden here to let the next case begin
        // with a new showing.
        printform->hide();
    }
}

TEST_F(ReportWindow, OkWithoutAModelFileIsRefusedAndWritesNoListFile) {
    Form1->Edit12.setText("");
    // With an empty model name the list file's name would shrink to this, in the working
    // directory. It is removed first so that a leftover cannot fail the test.
    const fs::path inDeMap = fs::current_path() / "_figlijst.ini";
    fs::remove(inDeMap);
    printform->show();
    printform->comboFigPP.setText("4");
    printform->Button1.click();
    EXPECT_EQ(LastMessage(), "Sla eerst het invoerbestand op (xxxx.npr) ");
    EXPECT_FALSE(rapportbezig);
    EXPECT_TRUE(printform->visible());
    EXPECT_FALSE(fs::exists(inDeMap));
    EXPECT_EQ(FiguurLijstBestand("/p/villa.npr"), "/p/villa_figlijst.ini");
    // Only a dot in the last part of the path starts an extension: the one in the folder name
    // "p.d" must not cut the path short.
    EXPECT_EQ(FiguurLijstBestand("/p.d/villa"), "/p.d/villa_figlijst.ini");
}

TEST_F(ReportWindow, ClosingWithoutOkNeverStartsAReport) {
    Model();
    printform->comboFigPP.setText("4");
    // Both ways out without OK: the window's own second button and closing the window.
    const std::function<void()> sluiten[] = {[] { printform->Button2.click(); }, [] { printform->close(); }};
    for (const auto& sluit : sluiten) {
        rapportbezig = true; // left by an earlier OK
        printform->show();
        // Showing the window already withdraws the earlier go-ahead, before any button is used.
        EXPECT_FALSE(rapportbezig);
        printform->Button1.click();
        ASSERT_TRUE(rapportbezig);
        printform->show();
        sluit();
        EXPECT_FALSE(printform->visible());
        EXPECT_FALSE(rapportbezig);
    }
}

TEST_F(ReportWindow, PanelsFollowTheirBoxesAndSelectAllTicksAllThenNone) {
    Model();
    Jpeg("villa_001.jpg");
    Jpeg("villa_002.jpg");
    printform->show();
    printform->cbFiguren.setChecked(false);
    EXPECT_FALSE(printform->panelImage.visible());
    printform->cbFiguren.setChecked(true);
    EXPECT_TRUE(printform->panelImage.visible());
    printform->cbFignaam.setChecked(false);
    EXPECT_FALSE(printform->comboBovenschrift.visible());
    printform->cbFignaam.setChecked(true);
    EXPECT_TRUE(printform->comboBovenschrift.visible());

    // This global decides what the next click does, and each click flips it. Setting it makes the
    // first click tick everything; the caption then names what the following click will do.
    alleselecteren = true;
    printform->btnSelctAll.click();
    EXPECT_TRUE(printform->FiguurLijst.checked(0) && printform->FiguurLijst.checked(1));
    // Entry 2 is list row 1, the second picture.
    EXPECT_EQ(figuurlijst[2].select, "ja");
    EXPECT_EQ(printform->btnSelctAll.caption(), "Selecteer niets");
    EXPECT_EQ(printform->selstatusbar.simpleText(), "2 figuren geselecteerd");
    printform->btnSelctAll.click();
    EXPECT_FALSE(printform->FiguurLijst.checked(0) || printform->FiguurLijst.checked(1));
    EXPECT_EQ(figuurlijst[1].select, "nee");
    EXPECT_EQ(printform->btnSelctAll.caption(), "Selecteer alles");
    EXPECT_EQ(printform->selstatusbar.simpleText(), "0 figuren geselecteerd");
}

TEST_F(ReportWindow, ClickingAFigureShowsItsCaptionAndAPreviewInProportion) {
    Model();
    Jpeg("villa_001.jpg"); // 64 x 48
    printform->show();
    printform->FiguurLijst.userSelect(0);
    EXPECT_EQ(printform->Edit1.text(), "villa_001.jpg");
    EXPECT_EQ(printform->FiguurImage.fileName(), dir_.file("villa_001.jpg"));
    // The panel is taller than the picture: the width fills it, the height follows, both 4 pixels less.
    const int pw = printform->ViewPanel.width(), ph = printform->ViewPanel.height();
    ASSERT_GT(static_cast<double>(ph) / pw, 0.75);
    EXPECT_EQ(printform->FiguurImage.width(), pw - 4);
    // The ratio is applied to the full panel width and the 4 pixels come off afterwards: a panel
    // 200 wide gives 196 by 146, not 196 by 147.
    EXPECT_EQ(printform->FiguurImage.height(), static_cast<int>(pw * 0.75) - 4);
    // The caption box edits the entry of the selected row, so a row must be selected before the
    // text is set.
    printform->Edit1.setText("Voorgevel");
    EXPECT_EQ(figuurlijst[1].bijschrift, "Voorgevel");
    printform->FiguurLijst.userToggle(0);
    EXPECT_EQ(figuurlijst[1].select, "ja");
    EXPECT_EQ(printform->selstatusbar.simpleText(), "1 figuren geselecteerd");
}

TEST_F(FigureList, TheModelsJpegFilesAreListedWithTheirNamesAsCaptions) {
    printform->show();
    EXPECT_EQ(printform->FiguurLijst.items(),
              (std::vector<std::string>{"villa_001.jpg", "villa_002.jpg", "villadak.jpg"}));
    // Three pictures give four entries, because entry 0 stands for no row.
    ASSERT_EQ(figuurlijst.size(), 4u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(figuurlijst[static_cast<size_t>(i)].bestand, printform->FiguurLijst.item(i - 1));
        EXPECT_EQ(figuurlijst[static_cast<size_t>(i)].bijschrift, printform->FiguurLijst.item(i - 1));
        // An untouched figure has an empty choice, which differs from the "nee" that deselecting
        // all writes.
        EXPECT_EQ(figuurlijst[static_cast<size_t>(i)].select, "");
    }
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
}

TEST_F(FigureList, TheListFileTicksTheFiguresItNamesExactly) {
    // A group is "#" with the file name, the caption, the choice and a blank line. The second
    // group names a picture that is not there and the third differs in case, so neither has any
    // effect. The last group lacks its choice: its caption is still taken, but the figure stays
    // unticked.
    ASSERT_TRUE(os::WriteTextLines(ListFile(), {"#villa_002.jpg", "Zijgevel", "ja", "", "#villa_009.jpg", "Weg", "ja",
                                                "", "#Villa_001.jpg", "Hoofdletter", "ja", "", "#villadak.jpg",
                                                "Dak"})); // ends inside its group
    printform->show();
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(figuurlijst[1].bijschrift, "villa_001.jpg");
    EXPECT_EQ(figuurlijst[2].bijschrift, "Zijgevel");
    EXPECT_EQ(figuurlijst[2].select, "ja");
    EXPECT_EQ(figuurlijst[3].bijschrift, "Dak");
    EXPECT_EQ(figuurlijst[3].select, "");
    EXPECT_EQ(printform->selstatusbar.simpleText(), "1 figuren geselecteerd");
}

TEST_F(FigureList, OkRewritesTheFileWithExactlyTheTickedFiguresAndTheNextShowingTicksThem) {
    ASSERT_TRUE(os::WriteTextLines(ListFile(), {"#villa_002.jpg", "Oud", "ja", ""}));
    printform->show();
    printform->FiguurLijst.userToggle(1); // untick villa_002
    printform->FiguurLijst.userSelect(0);
    printform->FiguurLijst.userToggle(0);
    printform->Edit1.setText("Voorgevel");
    printform->FiguurLijst.userSelect(2);
    printform->FiguurLijst.userToggle(2);
    printform->comboFigPP.setText("2");
    printform->Button1.click();
    ASSERT_TRUE(rapportbezig);
    // Compared byte for byte: CRLF line ends, a blank line after the last group too, and no trace
    // of villa_002.jpg, which the old file held. The unedited caption is written as the file name.
    EXPECT_EQ(*os::ReadFileBytes(ListFile()),
              "#villa_001.jpg\r\nVoorgevel\r\nja\r\n\r\n#villadak.jpg\r\nvilladak.jpg\r\nja\r\n\r\n");

    printform->show();
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(figuurlijst[1].bijschrift, "Voorgevel");
}

TEST_F(FigureList, OnlyNewerThanTheModelFileLeavesOlderPicturesOut) {
    const auto model = fs::last_write_time(dir_.file("villa.npr"));
    // Times are set relative to the model file's own, so the outcome does not depend on how
    // quickly the fixture wrote the files.
    for (const char* f : {"villa_001.jpg", "villadak.jpg"})
        fs::last_write_time(dir_.file(f), model - std::chrono::hours(1));
    fs::last_write_time(dir_.file("villa_002.jpg"), model + std::chrono::seconds(5));
    printform->show();
    EXPECT_EQ(printform->FiguurLijst.count(), 3);
    printform->cbAlleenNieuw.setChecked(true); // fills the list again
    EXPECT_EQ(printform->FiguurLijst.items(), (std::vector<std::string>{"villa_002.jpg"}));
    // The entries shrink along with the rows: entry 0 and the one picture left.
    EXPECT_EQ(figuurlijst.size(), 2u);
}

} // namespace
} // namespace qvtest
