// The tracing window's picture, scale and view: two-click scaling, conversions and rounding, zoom, pan, the
// status text, loading and refusing pictures, and a DXF drawing as the picture.
#include <fstream>
#include <sstream>

#include "forms/form1.h"
#include "io/tracing/overtrekgeometrie.h"
#include "io/tracing_fixture.h"
#include "platform/picture/picture.h"
#include "platform/scene/nodes.h"

using namespace qvtest;
using qv::schaalstap;

namespace {

// Shown after a picture is loaded, and again behind the failure text when a scaling has to start
// over.
const std::string Instructie =
    "click op eerst op locatie 0,0 en vervolgens op een tweede punt in de tekening voor schaling";

// The tests follow the window through schaalstap: 0 without a picture, 1 waiting for the click on
// the origin, 2 waiting for the second point, 3 when the scale is set and 4 once a tracing click
// has been made. A DXF drawing brings its own scale and goes straight to 4.
class TracingWindow : public TracingTest {
protected:
    // A DXF drawing of the given polylines (each a list of x, y) in the folder.
    std::string Dxf(const std::string& naam, const std::vector<std::vector<std::pair<double, double>>>& lijnen) {
        std::ostringstream o;
        // DXF is a sequence of pairs, a group code on one line and its value on the next. Only an
        // ENTITIES section is written.
        o << "0\nSECTION\n2\nENTITIES\n";
        for (const auto& lijn : lijnen) {
            // Code 8 is the layer, 90 the number of vertices and 70 the flags, where 0 means an
            // open polyline. Each vertex follows as a pair of codes 10 (x) and 20 (y).
            o << "0\nLWPOLYLINE\n8\n0\n90\n" << lijn.size() << "\n70\n0\n";
            for (auto [x, y] : lijn)
                o << "10\n" << x << "\n20\n" << y << "\n";
        }
        o << "0\nENDSEC\n0\nEOF\n";
        const std::string pad = dir_.file(naam);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned. An existing file of that name is overwritten.
        std::ofstream(pad) << o.str();
        return pad;
    }
    TempDir dir_{"qv_tracing_files"};
};

TEST_F(TracingWindow, TwoClicksSetTheScaleAndALaterClickGivesTheModelPoint) {
    LoadPicture();
    EXPECT_EQ(LastMessage(), Instructie);
    EXPECT_EQ(schaalstap, 1);
    Scale();
    EXPECT_EQ(schaalstap, 3);
    // The clicks lie 600 - 100 = 500 pixels apart for a distance of 10, so 50 pixels a unit.
    EXPECT_DOUBLE_EQ(W().schaalx, 50.0);
    // (100 - 500) / 8 = -50. The sign is negative because pixel rows count downwards while the
    // model's y goes up.
    EXPECT_DOUBLE_EQ(W().schaaly, -50.0);
    const auto& calls = qv::ui::Headless().calls();
    // The instruction after loading and the two distance questions; the horizontal distance is
    // asked first, so it is the last call but one.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 2].input.prompt, "hor. afstand tot oorsprong");
    EXPECT_EQ(calls.back().input.prompt, "vert. afstand tot oorsprong");
    EXPECT_EQ(calls.back().input.caption, "Input Box");
    EXPECT_EQ(calls.back().input.defaultText, "0");
    // (350 - 100) / 50 = 5 and (300 - 500) / -50 = 4.
    Click(350, 300);
    ASSERT_EQ(W().ListBox1.count(), 2);
    // The list has its newest entry on top, so the heading that opens the polyline stands below
    // its first point.
    EXPECT_EQ(W().ListBox1.item(0), "5.0000 4.0000");
    EXPECT_EQ(W().ListBox1.item(1), ">polylijn");
}

TEST_F(TracingWindow, FailedScalingsStartAgainOrWaitForTheSecondClick) {
    LoadPicture();
    struct Case {
        const char* wat;
        int x, y;
        const char* hor;
        const char* vert;
        int stap;
        std::string melding;
    };
    // A distance of 0, or two clicks on the same height, gives no usable vertical scale, so the
    // origin has to be clicked again (step 1). Text that is no number keeps the origin and only
    // asks for the second click again (step 2).
    const Case cases[] = {
        {"vertical distance 0", 600, 100, "10", "0", 1,
         std::string("Schaling is mislukt, nogmaals") + "\r\r" + Instructie},
        {"second click level with the origin", 600, 500, "10", "8", 1,
         std::string("Schaling is mislukt, nogmaals") + "\r\r" + Instructie},
        {"distance that is no number", 600, 100, "tien", "8", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        // Each case starts at the origin click, whatever step the case before ended in.
        schaalstap = 1;
        qv::ui::Headless().reset();
        Click(100, 500);
        qv::ui::Headless().scriptText(c.hor);
        qv::ui::Headless().scriptText(c.vert);
        Click(c.x, c.y);
        EXPECT_EQ(schaalstap, c.stap);
        if (!c.melding.empty())
            EXPECT_EQ(LastMessage(), c.melding);
        else
            EXPECT_EQ(qv::ui::Headless().messageCount(), 1); // the conversion error
    }
    // After the refused number the second click is made again and succeeds.
    qv::ui::Headless().scriptText("10");
    qv::ui::Headless().scriptText("8");
    // One click is enough: the origin (100, 500) of the last case still stands.
    Click(600, 100);
    EXPECT_EQ(schaalstap, 3);
    EXPECT_DOUBLE_EQ(W().schaaly, -50.0);
}

TEST_F(TracingWindow, RoundingStepFromTheField) {
    // (5.2, 3.9) lies at pixel (360, 305) at 50 pixels a unit.
    LoadPicture();
    Scale();
    struct Case {
        const char* veld;
        const char* punt;
    };
    // With step 0.5, 5.2 becomes 5.0 and 3.9 becomes 4.0. An empty field or a text falls back to
    // 0.01, which leaves both values as they are.
    const Case cases[] = {{"0.5", "5.0000 4.0000"}, {"", "5.2000 3.9000"}, {"geen getal", "5.2000 3.9000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.veld);
        W().Edit3.setText(c.veld);
        Click(360, 305);
        EXPECT_EQ(W().ListBox1.item(0), c.punt);
        // Ends the polyline, so the next case starts a new one.
        Key(qv::ui::vk::Escape);
    }
    W().Edit3.setText("geen getal");
    EXPECT_DOUBLE_EQ(W().afronden, 0.01);
}

// A negative wheel delta enlarges the picture by a factor 1.1 and a positive one shrinks it by the
// same factor; a step beyond the limits changes nothing.
TEST_F(TracingWindow, WheelZoomsWithinItsLimits) {
    LoadPicture(7900, 100);
    qv::ui::MouseWheelEvent in{-120, 0, 10, 10, false};
    EXPECT_TRUE(W().sgImage1.mouseWheel(in));
    EXPECT_EQ(W().sgImage1.width(), 8690);
    EXPECT_EQ(W().sgImage1.height(), 110);
    // The zoom is the shown width divided by the picture's own width, after rounding to whole
    // pixels.
    EXPECT_DOUBLE_EQ(W().zoomx, 8690.0 / 7900.0);
    EXPECT_TRUE(W().Edit3.focused());
    qv::ui::MouseWheelEvent again{-120, 0, 10, 10, false};
    W().sgImage1.mouseWheel(again);
    // Another step would give 8690 * 1.1 = 9559 pixels, which is refused.
    EXPECT_EQ(W().sgImage1.width(), 8690);

    int breed = 130, hoog = 130;
    std::vector<int> stappen;
    // Each step divides by 1.1 and drops the fraction: 130 / 1.1 = 118.2, 118 / 1.1 = 107.3, 107 /
    // 1.1 = 97.3. At 97 the function returns false, which ends the loop.
    while (qv::ZoomStap(breed, hoog, 120))
        stappen.push_back(breed);
    EXPECT_EQ(stappen, (std::vector<int>{118, 107, 97}));
}

TEST_F(TracingWindow, ZoomedClicksConvertThroughTheZoom) {
    LoadPicture();
    Scale();
    qv::ui::MouseWheelEvent in{-120, 0, 10, 10, false};
    W().sgImage1.mouseWheel(in); // 880 x 660
    Click(385, 330);             // picture pixel (350, 300)
    // Without dividing by the zoom of 1.1 the click would give (385 - 100) / 50 = 5.7 and (330 -
    // 500) / -50 = 3.4.
    EXPECT_EQ(W().ListBox1.item(0), "5.0000 4.0000");
}

TEST_F(TracingWindow, RightDragPansTheScrollBoxWithinItsRange) {
    LoadPicture(3000, 2000);
    W().ScrollBox1.setBounds(0, 0, 1000, 600);
    // The visible size is set by hand, since the end of the scroll range depends on it.
    W().ScrollBox1.setVisibleSize(1000, 600);
    W().ScrollBox1.setHorzPosition(500);
    W().ScrollBox1.setVertPosition(400);
    W().sgImage1.mouseDown({qv::ui::MouseButton::Right, qv::ui::ssRight, 800, 700});
    W().sgImage1.mouseMove({qv::ui::MouseButton::Right, qv::ui::ssRight, 900, 650});
    // The picture follows the pointer: 100 pixels to the right lowers the horizontal position from
    // 500 to 400, and 50 pixels up raises the vertical one from 400 to 450.
    EXPECT_EQ(W().ScrollBox1.horzPosition(), 400);
    EXPECT_EQ(W().ScrollBox1.vertPosition(), 450);
    // Far beyond the ends it stops at 0 and at range - visible.
    W().sgImage1.mouseMove({qv::ui::MouseButton::Right, qv::ui::ssRight, 5000, -5000});
    EXPECT_EQ(W().ScrollBox1.horzPosition(), 0);
    // Picture height 2000 less the visible 600.
    EXPECT_EQ(W().ScrollBox1.vertPosition(), 1400);
    // With another key held the right button does not pan.
    W().sgImage1.mouseMove({qv::ui::MouseButton::Right, qv::ui::ssRight | qv::ui::ssShift, 900, 650});
    EXPECT_EQ(W().ScrollBox1.vertPosition(), 1400);
}

TEST_F(TracingWindow, StatusTextShowsThePointerPosition) {
    LoadPicture();
    Scale();
    Click(100, 500); // a tracing click takes the origin over for the conversions
    Move(350, 300);
    // The text begins with the model point. The scalex and scaley in it are 1.00 for an unzoomed
    // picture and not the 50 pixels a unit, and the second "iwidth" carries the height.
    EXPECT_EQ(W().StatusBar1.panelText(1),
              "5.00: 4.00 scalex:  1.00 scaley: 1.00 iwidth: 800.00 iwidth: 600.00 px0: 100.00 py0: 500.00 x: "
              "350.00 y: 300.00");
}

TEST_F(TracingWindow, PictureFilesLoadAndRefusedOnesLeaveTheWindowAsItWas) {
    qv::scene::Image img;
    img.width = 40;
    img.height = 30;
    img.rgba.assign(40 * 30 * 4, 200);
    const std::string jpg = dir_.file("plan.jpg");
    ASSERT_TRUE(qv::picture::WriteJpeg(img, jpg, 90));
    const std::string kapot = dir_.file("kapot.jpg");
    // A text under a picture's extension: the name is accepted, so the refusal has to come from
    // reading the contents.
    std::ofstream(kapot) << "geen plaatje";

    W().OpenPictureDialog1.fileName.clear();
    qv::ui::Headless().scriptFiles({jpg});
    W().Bestand1.click();
    EXPECT_TRUE(W().plaatjegeladen);
    EXPECT_EQ(W().plaatjebreed, 40);
    EXPECT_EQ(W().plaatjehoog, 30);
    EXPECT_EQ(W().sgImage1.width(), 40);
    EXPECT_EQ(LastMessage(), Instructie);
    // The second click lies outside the 40 x 30 picture and still counts for the scale.
    Scale("10", "8");
    // Puts a point in the list and brings the step to 4, so that the cases below can show that a
    // refusal keeps both.
    Click(5, 5);
    const auto lijst = W().ListBox1.items();

    struct Case {
        const char* pad;
        std::string melding;
    };
    // The first three files are never written to the folder, so the extension alone must lead to
    // their message. The capitals in "DWG" do not matter for that.
    const Case cases[] = {{"plan.DWG", "Bestandsformaat DWG wordt niet ondersteund...."},
                          {"plan.emf", "Bestandsformaat EMF wordt niet ondersteund...."},
                          {"plan.wmf", "Bestandsformaat WMF wordt niet ondersteund...."},
                          {"kapot.jpg", "Het plaatje kan niet worden gelezen: " + kapot}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        qv::ui::Headless().scriptFiles({dir_.file(c.pad)});
        W().Bestand1.click();
        EXPECT_EQ(LastMessage(), c.melding);
        EXPECT_EQ(W().plaatjebreed, 40);
        EXPECT_EQ(W().ListBox1.items(), lijst);
        EXPECT_EQ(schaalstap, 4);
    }
    // "Bitmap vernieuwen" reads the file loaded last again.
    W().Bitmapvernieuwen1.click();
    // The file loaded last is plan.jpg, not the refused kapot.jpg that was chosen after it. Unlike
    // a refusal, loading again empties the list of points.
    EXPECT_EQ(W().plaatjebreed, 40);
    EXPECT_EQ(W().ListBox1.count(), 0);
}

// The picture dialog opens on its first entry: it lists every kind of plan the window reads.
TEST_F(TracingWindow, PictureDialogsFirstEntryListsEveryKindItReads) {
    // The dialog is recorded even when it is cancelled, so its filter can be examined without
    // loading a file.
    qv::ui::Headless().scriptCancel();
    W().Bestand1.click();
    const auto& calls = qv::ui::Headless().calls();
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls.back().kind, qv::ui::HeadlessDialogBackend::Kind::File);
    const std::string filter = calls.back().file.filter;
    const size_t eerste = filter.find('|');
    ASSERT_NE(eerste, std::string::npos);
    // A filter is a row of name|patterns pairs, so the first patterns stand between the first and
    // the second bar. The added ";" closes the last pattern too; searching with it keeps "*.tif;"
    // from being found inside "*.tiff;".
    const std::string patronen = filter.substr(eerste + 1, filter.find('|', eerste + 1) - eerste - 1) + ";";
    for (const char* ext : {"*.png;", "*.jpg;", "*.jpeg;", "*.bmp;", "*.tga;", "*.gif;", "*.tif;", "*.tiff;"})
        EXPECT_NE(patronen.find(ext), std::string::npos) << ext << " in " << patronen;
    EXPECT_FALSE(W().plaatjegeladen);
}

TEST_F(TracingWindow, EmptyClipboardLoadsNothing) {
    W().Klembord1.click();
    EXPECT_FALSE(W().plaatjegeladen);
    Click(10, 10);
    // Without a picture a click must not be taken as the origin of a scaling.
    EXPECT_EQ(schaalstap, 0);
}

TEST_F(TracingWindow, DxfDrawingBecomesThePictureWithItsScale) {
    // 20 wide and 10 high, its lowest-left point at (5, 3).
    W().OpenPictureDialog1.fileName = Dxf("plan.dxf", {{{5, 3}, {25, 3}, {25, 13}}, {{5, 3}, {5, 13}}});
    W().Button1.click();
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r2 POLYLINES gevonden ");
    EXPECT_EQ(W().plaatjebreed, 2000);
    EXPECT_EQ(W().plaatjehoog, 1200);
    EXPECT_EQ(schaalstap, 4);
    // The width decides: 20 units * 97.5 = 1950 pixels, plus a margin of 25 on both sides, fills
    // the 2000. The height alone would allow (1200 - 50) / 10 = 115, which is too wide.
    EXPECT_DOUBLE_EQ(W().schaalx, 97.5);
    EXPECT_DOUBLE_EQ(W().schaaly, -97.5);
    // Model (0, 0) lies at the drawing's lowest-left point, (20, 10) at its upper-right one.
    const auto pixel = [](double x, double y) { return qv::ui::Point{25 + int(97.5 * x), 25 + int(97.5 * (10 - y))}; };
    // The three points fall on pixels (25, 1000), (1975, 25) and (1975, 1000), each an end or
    // corner of a polyline and therefore black.
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{20.0, 10.0}, std::pair{20.0, 0.0}}) {
        const qv::ui::Point p = pixel(x, y);
        Click(p.x, p.y);
        EXPECT_EQ(W().ListBox1.item(0), qv::PuntRegel({x, y}));
        // The polylines are drawn black, 3 pixels wide, on white.
        const auto* rgba = W().onderleggerplaatje->rgba.data() + (size_t(p.y) * 2000 + p.x) * 4;
        EXPECT_EQ(rgba[0], x == 0.0 || y == 0.0 || x == 20.0 ? 0 : 255);
    }
    // Pixel (1000, 600) is about (10, 4.1) in the model, well away from the lines.
    const auto* wit = W().onderleggerplaatje->rgba.data() + (size_t(600) * 2000 + 1000) * 4;
    EXPECT_EQ(wit[0], 255);
}

TEST_F(TracingWindow, SmallDxfDrawingGetsTheFactor1000) {
    W().OpenPictureDialog1.fileName = Dxf("klein.dxf", {{{0, 0}, {0.3, 0}, {0.3, 0.2}}});
    W().Button1.click();
    const auto& calls = qv::ui::Headless().calls();
    ASSERT_GE(calls.size(), 2u);
    // The warning comes before the usual message with the number of polylines, so it is the last
    // call but one.
    EXPECT_EQ(calls[calls.size() - 2].message.text,
              "Schaal in het dxf bestand is te klein, tekeneenheid aangepast *1000");
    qv::DxfPasvorm v;
    // The arguments are the lowest and highest x, then the lowest and highest y. With factor 1000
    // the width of 0.3 becomes 300.
    ASSERT_TRUE(qv::BepaalDxfPasvorm(0, 0.3, 0, 0.2, v));
    EXPECT_DOUBLE_EQ(v.f, 1000.0);
    EXPECT_DOUBLE_EQ(v.dx, 300.0);
    EXPECT_DOUBLE_EQ(W().schaalx, v.k);
    // An extent of 20 by 10 needs no enlargement and gives the same 97.5 as the drawing in the
    // test above.
    ASSERT_TRUE(qv::BepaalDxfPasvorm(0, 20, 0, 10, v));
    EXPECT_DOUBLE_EQ(v.k, 97.5);
}

// The window first gets a picture and a scale of its own; after each refusal both must still be
// there.
TEST_F(TracingWindow, DxfDrawingWithoutExtentLoadsNothing) {
    LoadPicture(300, 200);
    Scale();
    const std::string melding = "Het dxf-bestand bevat geen tekening met breedte en hoogte; er is niets ingelezen....";
    struct Case {
        const char* wat;
        std::vector<std::vector<std::pair<double, double>>> lijnen;
    };
    // A drawing without width or height has no extent to divide the picture's size by, so no scale
    // can be found for it.
    const Case cases[] = {{"no polylines", {}},
                          {"no height", {{{0, 0}, {20, 0}}}},
                          {"no width", {{{4, 1}, {4, 9}}}},
                          {"one point", {{{4, 1}}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        W().OpenPictureDialog1.fileName = Dxf("leeg.dxf", c.lijnen);
        W().Button1.click();
        EXPECT_EQ(LastMessage(), melding);
        EXPECT_EQ(W().plaatjebreed, 300);
        EXPECT_EQ(schaalstap, 3);
        EXPECT_DOUBLE_EQ(W().schaalx, 50.0);
    }
    W().OpenPictureDialog1.fileName = dir_.file("ontbreekt.dxf");
    W().Button1.click();
    // A file that does not exist gets a different message from an empty drawing, with the path and
    // the reason at the end.
    EXPECT_EQ(LastMessage(), "fout (102) opgetreden bij de invoer van het dxf-bestand, zie help-bestand\r\rBestand " +
                                 dir_.file("ontbreekt.dxf") + ": het bestand bestaat niet.");
    EXPECT_EQ(W().plaatjebreed, 300);
}

TEST_F(TracingWindow, DxfDrawingOfMoreThan4999PolylinesIsRefused) {
    std::vector<std::vector<std::pair<double, double>>> lijnen(5001, {{0, 0}, {1, 1}});
    W().OpenPictureDialog1.fileName = Dxf("veel.dxf", lijnen);
    W().Button1.click();
    EXPECT_EQ(LastMessage(), "meer dan 4999 objecten ingevoerd; invoer afgebroken");
    EXPECT_FALSE(W().plaatjegeladen);
    // The status text keeps the count at which reading broke off.
    EXPECT_EQ(W().status.text(), "5001");
    // One polyline fewer, written over the same file: 5000 still load. All of them are equal, so
    // duplicates are counted one by one.
    lijnen.resize(5000);
    W().OpenPictureDialog1.fileName = Dxf("veel.dxf", lijnen);
    W().Button1.click();
    EXPECT_EQ(LastMessage(), "DXF-bestand ingelezen : \r\r5000 POLYLINES gevonden ");
}

TEST_F(TracingWindow, ScreenKeysShowTheOtherWindowAndCloseThisOne) {
    struct Case {
        int key;
        qv::ui::Form* doel;
    };
    const Case cases[] = {{qv::ui::vk::F5, qv::Form1}, {qv::ui::vk::F6, qv::inputform}};
    for (const Case& c : cases) {
        // The key of the case before closed this window, so it is shown again. Hiding the target
        // first makes sure that only the key can have made it visible.
        W().show();
        c.doel->hide();
        Key(c.key);
        EXPECT_TRUE(c.doel->visible());
        EXPECT_FALSE(W().visible());
    }
}

TEST_F(TracingWindow, TracedSegmentsAndTheRubberBandAreOverlayLines) {
    LoadPicture();
    Scale();
    Trace(0, 0);
    Trace(2, 0);
    Move(Px(2), Py(3));
    const auto& ops = W().sgImage1.overlay.ops();
    // One finished segment and, after it, the rubber band from the last point (200, 500) to the
    // pointer at model (2, 3), pixel (200, 350).
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].points, (std::vector<qv::ui::Point>{{100, 500}, {200, 500}}));
    EXPECT_EQ(ops[1].points, (std::vector<qv::ui::Point>{{200, 500}, {200, 350}}));
    EXPECT_EQ(ops[1].pen.color, qv::ui::RGB(0, 255, 255));
    EXPECT_EQ(ops[1].pen.width, 2);
    // The picture's own pixels stay white.
    EXPECT_EQ(W().onderleggerplaatje->rgba[(500 * 800 + 150) * 4], 255);
    Key(qv::ui::vk::Escape);
    // Escape ends the line: the rubber band goes and the finished segment stays.
    EXPECT_EQ(W().sgImage1.overlay.ops().size(), 1u);
    EXPECT_FALSE(W().lijnactief);
}

} // namespace
