// Window geometry without a display: docking and anchors when a window is resized, the resize event, default and
// cancel buttons, and the tool-window controls (speed button groups, status bar, check list box, scroll box,
// pictures, recorded drawing).
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace qv::ui;

namespace {

// Checks layout, key handling, timers, the message queue and several controls without a display,
// by calling the same setters and events a window would and reading the resulting state back.
// Small forms build their controls as members with the form as owner, then dock, anchor or group
// them in the constructor. The tests resize or click and compare positions through this struct,
// whose equality and printing keep the expectations short. Tests that use the application queue,
// the clock or the headless backend touch global state and therefore reset it themselves.
struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};
Bounds BoundsOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}
// GoogleTest finds this through argument-dependent lookup, so a failed comparison prints for
// example (0, 40, 120 x 340) instead of raw bytes.
void PrintTo(const Bounds& b, std::ostream* os) {
    *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

// A window laid out as the program's windows are: a top strip, a status strip, a side list, a client grid, and a
// button kept at the bottom-right corner.
struct LayoutForm : Form {
    Panel Top{this, "Top"};
    Panel Status{this, "Status"};
    ListBox Side{this, "Side"};
    StringGrid Grid{this, "Grid"};
    Button Ok{this, "Ok"};
    Edit Field{this, "Field"};
    int resizes = 0;
    LayoutForm() : Form("layout") {
        setClientSize(600, 400);
        // Only the height matters for a top or bottom strip, since docking supplies the width; for
        // the left list it is the other way round.
        Top.setBounds(0, 0, 0, 40);
        Top.setAlign(Align::Top);
        Status.setBounds(0, 0, 0, 20);
        Status.setAlign(Align::Bottom);
        Side.setBounds(0, 0, 120, 0);
        Side.setAlign(Align::Left);
        // Takes what the docked controls leave over, so it needs no bounds of its own.
        Grid.setAlign(Align::Client);
        Ok.setParentControl(&Top);
        // Anchors keep the distances that hold in the new container, so the parent is set before
        // the bounds. The right edge is at 512 + 80 = 592, 8 short of the strip's 600, and the
        // bottom edge at 32, 8 short of its 40.
        Ok.setBounds(600 - 88, 8, 80, 24);
        Ok.setAnchors(akRight | akBottom);
        Field.setParentControl(&Top);
        Field.setBounds(8, 8, 300, 22);
        Field.setAnchors(akLeft | akTop | akRight);
        // Connected last, so that the sizing at the top of this constructor is not counted and a
        // test sees only its own resizes.
        onResize = [this] { ++resizes; };
    }
};

TEST(UiGeometry, DockedControlsShareTheClientAreaAndFollowAResize) {
    LayoutForm f;
    EXPECT_EQ(BoundsOf(f.Top), (Bounds{0, 0, 600, 40}));
    EXPECT_EQ(BoundsOf(f.Status), (Bounds{0, 380, 600, 20}));
    // The strips take the full width first and the side list gets the height between them: 400 -
    // 40 - 20 = 340.
    EXPECT_EQ(BoundsOf(f.Side), (Bounds{0, 40, 120, 340}));
    EXPECT_EQ(BoundsOf(f.Grid), (Bounds{120, 40, 480, 340}));

    f.setClientSize(1000, 700);
    EXPECT_EQ(BoundsOf(f.Top), (Bounds{0, 0, 1000, 40}));
    EXPECT_EQ(BoundsOf(f.Status), (Bounds{0, 680, 1000, 20}));
    EXPECT_EQ(BoundsOf(f.Side), (Bounds{0, 40, 120, 640}));
    EXPECT_EQ(BoundsOf(f.Grid), (Bounds{120, 40, 880, 640}));
    // One change of the client size gives one event, however many docked controls are laid out
    // again because of it.
    EXPECT_EQ(f.resizes, 1);

    // A hidden docked control gives its space to the others; shown again it takes it back.
    f.Side.hide();
    EXPECT_EQ(BoundsOf(f.Grid), (Bounds{0, 40, 1000, 640}));
    f.Side.show();
    EXPECT_EQ(BoundsOf(f.Grid), (Bounds{120, 40, 880, 640}));
    // A taller top strip pushes the client area down.
    f.Top.setHeight(60);
    // The grid starts at the new strip height and loses the same 20 pixels: 700 - 60 - 20 = 620.
    EXPECT_EQ(BoundsOf(f.Grid), (Bounds{120, 60, 880, 620}));
}

TEST(UiGeometry, AnchorsKeepTheirDistancesToTheContainerEdges) {
    LayoutForm f;
    f.setClientSize(900, 500);
    // The top strip grew 300 wider and kept its height: the right-anchored button moved along, the field stretched.
    EXPECT_EQ(BoundsOf(f.Ok), (Bounds{900 - 88, 8, 80, 24}));
    // Anchored left and right, the field takes up the whole growth of the strip: 300 + (900 - 600)
    // = 600.
    EXPECT_EQ(BoundsOf(f.Field), (Bounds{8, 8, 600, 22}));
    f.setClientSize(500, 300);
    EXPECT_EQ(BoundsOf(f.Ok), (Bounds{500 - 88, 8, 80, 24}));
    // Shrinking below the starting width works too: 600 - (900 - 500) = 200, which equals 300 -
    // 100 counted from the original layout, so repeated resizes do not drift.
    EXPECT_EQ(BoundsOf(f.Field), (Bounds{8, 8, 200, 22}));
}

TEST(UiGeometry, ABottomRightAnchoredButtonStaysInTheCornerOfAGrowingWindow) {
    Form f("dialoog");
    f.setClientSize(300, 200);
    Button ok(&f, "ok");
    // Leaves 8 pixels on the right (300 - 212 - 80) and 8 at the bottom (200 - 168 - 24), the
    // margins every size below must reproduce.
    ok.setBounds(300 - 88, 200 - 32, 80, 24);
    ok.setAnchors(akRight | akBottom);
    // The sizes go up, down and up again, so an error that builds up from one resize to the next
    // would show.
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{320, 240}, std::pair{1366, 700}}) {
        f.setClientSize(w, h);
        EXPECT_EQ(BoundsOf(ok), (Bounds{w - 88, h - 32, 80, 24})) << w << " x " << h;
    }
}

struct KeyForm : Form {
    Edit Field{this, "Field"};
    Memo Notes{this, "Notes"};
    Button Ok{this, "Ok"};
    Button Cancel{this, "Cancel"};
    int ok = 0, cancel = 0;
    KeyForm() : Form("sleutels") {
        // Enter and Esc are tied to the buttons by these flags, not by the names or the order of
        // the members.
        Ok.setDefault(true);
        Cancel.setCancel(true);
        Ok.onClick = [this] { ++ok; };
        Cancel.onClick = [this] { ++cancel; };
    }
};

TEST(UiGeometry, EnterClicksTheDefaultButtonAndEscTheCancelButtonButNotInAMemo) {
    KeyForm f;
    f.show();
    // The focused control decides whether Enter reaches the default button, so the focus is set
    // before each Enter.
    f.Field.setFocus();
    KeyEvent enter{vk::Return};
    f.dispatchKeyDown(enter);
    EXPECT_TRUE(enter.consumed);
    KeyEvent esc{vk::Escape};
    f.dispatchKeyDown(esc);
    EXPECT_EQ(f.ok, 1);
    EXPECT_EQ(f.cancel, 1);
    // A memo keeps Enter for a new line; a hidden default button is not clicked.
    f.Notes.setFocus();
    // A new event for each key press, because dispatching marks the event as consumed.
    KeyEvent inMemo{vk::Return};
    f.dispatchKeyDown(inMemo);
    EXPECT_EQ(f.ok, 1);
    f.Field.setFocus();
    f.Ok.hide();
    KeyEvent hidden{vk::Return};
    f.dispatchKeyDown(hidden);
    EXPECT_EQ(f.ok, 1);
    // With no visible default button nothing handles the key, and the event says so to its sender.
    EXPECT_FALSE(hidden.consumed);
}

TEST(UiGeometry, ATimerWithoutHandlerStillTellsTheFrontEndWhenItIsDue) {
    Application::Reset();
    // The clock stands still at tick 1000, so the delay below is exactly the interval and does not
    // shrink with the time the test takes.
    Clock::set(1000, 45000.0);
    int changes = 0;
    Application::SetTimerHook([&] { ++changes; });
    Timer t;
    t.setInterval(250);
    // At least one notification is required; how many the setters give is left open.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(Application::NextTimerDelay(), 250);
    t.setEnabled(false);
    // With no enabled timer there is no delay to report, and -1 stands for that.
    EXPECT_EQ(Application::NextTimerDelay(), -1);
    Application::Reset();
    // The clock is shared by the whole test program, so the frozen time must not leak into later
    // tests.
    Clock::useSystem();
}

TEST(UiGeometry, QueuedCallsRunFirstInFirstOutAlsoWhenACallProcessesMessages) {
    Application::Reset();
    std::string order;
    // The first call adds A and queues C behind B. Its nested ProcessMessages then runs B and C,
    // and only after that does it add its own a, which gives "ABCa".
    Application::Queue([&] {
        order += "A";
        Application::Queue([&] { order += "C"; });
        Application::ProcessMessages(); // long work that keeps the window responsive
        order += "a";
    });
    Application::Queue([&] { order += "B"; });
    Application::ProcessMessages();
    // Finds the queue already empty; a call that ran twice would make the string longer.
    Application::ProcessMessages();
    EXPECT_EQ(order, "ABCa");
    Application::Reset();
}

TEST(UiGeometry, ProcessMessagesLetsTheFrontEndHandleItsEventsOnceAndNotFromInsideThem) {
    Application::Reset();
    int pumps = 0;
    Application::SetEventPump([&] {
        ++pumps;
        Application::ProcessMessages(); // an event handler that processes messages does not recurse
    });
    Application::ProcessMessages();
    // The pump ran once, so the nested call inside it returned without entering the pump again.
    EXPECT_EQ(pumps, 1);
    // Serves only the queue and leaves the front end's events alone, so the count stays at 1.
    Application::RunQueued();
    EXPECT_EQ(pumps, 1);
    Application::Reset();
}

// ---- new controls ----

struct PaletteForm : Form {
    Panel Panel1{this, "Panel1"};
    SpeedButton Gevel{this, "Gevel"};
    SpeedButton Raam{this, "Raam"};
    SpeedButton Los{this, "Los"};
    PaletteForm() : Form("palet") {
        // The group rule needs a shared non-zero index. Los is left out of this loop and so stays
        // a plain button.
        for (SpeedButton* b : {&Gevel, &Raam}) {
            b->setParentControl(&Panel1);
            b->setGroupIndex(1);
        }
    }
};

TEST(UiNewControls, SpeedButtonsOfAGroupExcludeEachOtherAndAllowAllUpLetsTheLastOneUp) {
    PaletteForm f;
    int clicks = 0;
    // Counts the clicks on Raam only, including those that do not change its state.
    f.Raam.onClick = [&] { ++clicks; };
    f.Gevel.click();
    EXPECT_TRUE(f.Gevel.down());
    f.Raam.click();
    EXPECT_TRUE(f.Raam.down());
    EXPECT_FALSE(f.Gevel.down());
    EXPECT_EQ(clicks, 1);
    f.Raam.click(); // without allowAllUp a down button stays down
    EXPECT_TRUE(f.Raam.down());
    f.Raam.setAllowAllUp(true);
    f.Raam.click();
    EXPECT_FALSE(f.Raam.down());
    // A button outside the group is a plain button.
    f.Los.click();
    EXPECT_FALSE(f.Los.down());
    // Set from code: the group rule, no click.
    f.Gevel.setDown(true);
    f.Raam.setDown(true);
    EXPECT_FALSE(f.Gevel.down());
    // Three calls of Raam.click() were made, and the setDown calls added none.
    EXPECT_EQ(clicks, 3);
}

TEST(UiNewControls, AStatusBarDocksAtTheBottomAndKeepsItsPanelTexts) {
    Form f("status");
    f.setClientSize(500, 300);
    StatusBar bar(&f, "StatusBar1");
    // The bar docks itself without a setAlign call and brings its own height of 19, so its top is
    // at 300 - 19 = 281.
    EXPECT_EQ(BoundsOf(bar), (Bounds{0, 281, 500, 19}));
    bar.setPanels({{"x = 1.000", 120}, {"", 50}});
    bar.setPanelText(1, "lengte = 2.500");
    // There are only two panels: writing to index 5 is ignored and does not add panels, and
    // reading it gives an empty text.
    bar.setPanelText(5, "buiten");
    EXPECT_EQ(bar.panelText(0), "x = 1.000");
    EXPECT_EQ(bar.panelText(1), "lengte = 2.500");
    EXPECT_EQ(bar.panelText(5), "");
    f.setClientSize(800, 600);
    EXPECT_EQ(BoundsOf(bar), (Bounds{0, 581, 800, 19}));
}

TEST(UiNewControls, ACheckListBoxKeepsEachLinesCheckThroughInsertsAndDeletes) {
    CheckListBox list;
    list.setItems({"Linksboven", "Linksmidden", "Linksonder"});
    int clicks = 0;
    list.onClickCheck = [&] { ++clicks; };
    // Set from code, so it does not raise onClickCheck.
    list.setChecked(0, true);
    list.userToggle(2);
    EXPECT_EQ(clicks, 1); // only the user's toggle
    // The checks move with their lines: checked, unchecked, checked becomes checked, unchecked,
    // unchecked, checked, with the new line unchecked.
    list.insert(1, "Middenboven");
    EXPECT_TRUE(list.checked(0));
    EXPECT_FALSE(list.checked(1));
    EXPECT_TRUE(list.checked(3));
    list.remove(0);
    EXPECT_FALSE(list.checked(0));
    EXPECT_TRUE(list.checked(2));
    // An index past the end counts as unchecked.
    EXPECT_FALSE(list.checked(7));
    list.setEnabled(false);
    // A disabled list ignores the user, so the line stays unchecked.
    list.userToggle(0);
    EXPECT_FALSE(list.checked(0));
}

TEST(UiNewControls, AScrollBoxCoversItsStretchedPictureAndTheImageReadsThePictureSize) {
    const auto file = std::filesystem::temp_directory_path() / "qv_ui_picture.bmp";
    {
        // A 3 x 2 pixel 24-bit bitmap.
        const unsigned char bmp[] = {'B', 'M', 78,  0, 0, 0, 0, 0, 0,   0, 54, 0,   0, 0, 40,  0, 0,   0, 3, 0,
                                     0,   0,   2,   0, 0, 0, 1, 0, 24,  0, 0,  0,   0, 0, 24,  0, 0,   0, 0, 0,
                                     0,   0,   0,   0, 0, 0, 0, 0, 0,   0, 0,  0,   0, 0, 0,   0, 255, 0, 0, 255,
                                     0,   0,   255, 0, 0, 0, 0, 0, 255, 0, 0,  255, 0, 0, 255, 0, 0,   0};
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the image loads it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    }
    Form f("onderlegger");
    ScrollBox box(&f, "ScrollBox1");
    box.setBounds(0, 0, 200, 100);
    Image picture(&f, "Image1");
    picture.setParentControl(&box);
    picture.setStretch(true);
    ASSERT_TRUE(picture.loadFromFile(file.string()));
    EXPECT_EQ(picture.pictureWidth(), 3);
    EXPECT_EQ(picture.pictureHeight(), 2);
    picture.setBounds(0, 0, 600, 400); // stretched to 200 %
    // The content size follows the bounds of the child control, not the 3 x 2 picture or the box's
    // own 200 x 100.
    EXPECT_EQ(box.contentWidth(), 600);
    EXPECT_EQ(box.contentHeight(), 400);
    // A failed load drops the picture that was shown before, so the image ends up empty.
    EXPECT_FALSE(picture.loadFromFile((file.parent_path() / "qv_geen_plaatje.bmp").string()));
    EXPECT_TRUE(picture.empty());
    std::filesystem::remove(file);
}

TEST(UiNewControls, APaintBoxRecordsItsDrawingWithThePenBrushAndFontInForce) {
    PaintBox box;
    box.setBounds(0, 0, 200, 100);
    // Runs when paint() is called below; what it draws on the canvas becomes the list of
    // operations.
    box.onPaint = [&] {
        Canvas& c = box.canvas;
        c.brush.color = clYellow;
        c.fillRect(0, 0, 200, 100);
        c.pen.color = clRed;
        c.pen.width = 2;
        // Only moves the pen position and records nothing; each lineTo records one line and leaves
        // the position at its end.
        c.moveTo(10, 10);
        c.lineTo(190, 10);
        c.lineTo(190, 90);
        c.font.bold = true;
        c.textOut(20, 40, "15 kW/m²");
        c.polygon({{0, 0}, {5, 0}});
    };
    const std::vector<DrawOp>& ops = box.paint();
    // The four are the filled rectangle, two lines and the text. Changes of pen, brush and font
    // are not operations but are stored with the ones that follow.
    ASSERT_EQ(ops.size(), 4u); // a polygon needs three corners
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(ops[0].brush.color, clYellow);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{{10, 10}, {190, 10}}));
    EXPECT_EQ(ops[1].pen, (Pen{clRed, 2}));
    // Starts at (190, 10), where the previous line ended.
    EXPECT_EQ(ops[2].points, (std::vector<Point>{{190, 10}, {190, 90}}));
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Text);
    EXPECT_EQ(ops[3].text, "15 kW/m²");
    EXPECT_TRUE(ops[3].font.bold);
    // Painting again starts a fresh record.
    EXPECT_EQ(box.paint().size(), 4u);
}

TEST(UiNewControls, AnEditsLengthLimitAndACombosDropDownRowsAreKept) {
    Edit e;
    e.setMaxLength(115);
    e.setText(std::string(130, 'x')); // text set from code is not cut
    EXPECT_EQ(e.maxLength(), 115);
    // The limit is kept as a property of the edit, but all 130 characters stay although it is 115.
    EXPECT_EQ(e.text().size(), 130u);
    ComboBox c;
    EXPECT_EQ(c.dropDownCount(), 8);
    c.setDropDownCount(20);
    EXPECT_EQ(c.dropDownCount(), 20);
}

TEST(UiNewControls, APictureDialogAsksTheBackendForAPictureWithThePictureFilter) {
    // This test does not use a fixture, so it clears the shared headless backend itself, before
    // and after.
    Headless().reset();
    Headless().scriptFiles({"/tmp/plattegrond.jpg"});
    OpenPictureDialog dlg;
    ASSERT_TRUE(dlg.execute());
    EXPECT_EQ(dlg.fileName, "/tmp/plattegrond.jpg");
    ASSERT_EQ(Headless().calls().size(), 1u);
    EXPECT_EQ(Headless().calls()[0].file.kind, FileDialogKind::OpenPicture);
    // The test sets no filter, so the one in the request comes from the picture dialog itself.
    EXPECT_NE(Headless().calls()[0].file.filter.find("*.jpg"), std::string::npos);
    Headless().reset();
}

} // namespace
