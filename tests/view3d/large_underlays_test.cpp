// Underlays beyond the image allocation limit: an A0 sheet rendered at 150 dpi and a picture of 20,000 x 20,000
// pixels are placed with a smaller picture on their plane, their size in metres that of the drawing, and the memory
// they take while imported within bounds. A picture that cannot be decoded leaves no underlay.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "common/tempdir.h"
#include "common/test_pdfs.h"
#include "forms/snelbuttonfrm.h"
#include "model/declaratie.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"
#include "view3d/scene_fixture.h"

namespace {

using namespace qv;

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
long LargeStatusKb(const std::string& veld) {
    std::ifstream in("/proc/self/status");
    for (std::string regel; std::getline(in, regel);)
        if (regel.rfind(veld + ":", 0) == 0) return std::stol(regel.substr(veld.size() + 1));
    return -1;
}

// The bound of the extra peak memory of an import. AddressSanitizer keeps freed blocks in a quarantine of 256 MB and
// pads every block, so under it the bound is raised by that much and a half.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLargePeakMb = 300.0 + 384.0;
#else
constexpr double kLargePeakMb = 300.0;
#endif

// Starts measuring the peak: the high-water mark is set back to the memory in use now.
void LargeResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A JPEG of w x h pixels with a recorded resolution, written a strip of rows at a time, so that the test never holds
// the whole picture.
bool LargeWriteJpeg(const std::string& pad, int w, int h, int dpi) {
    FILE* f = std::fopen(pad.c_str(), "wb");
    if (f == nullptr) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr fout{};
    c.err = jpeg_std_error(&fout);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 50, TRUE);
    c.density_unit = 1;
    c.X_density = static_cast<UINT16>(dpi);
    c.Y_density = static_cast<UINT16>(dpi);
    c.dct_method = JDCT_IFAST;
    jpeg_start_compress(&c, TRUE);
    constexpr int Strook = 16;
    std::vector<unsigned char> rijen(static_cast<size_t>(w) * 3 * Strook, 255);
    std::vector<JSAMPROW> wijzers(Strook);
    while (c.next_scanline < c.image_height) {
        const int y0 = static_cast<int>(c.next_scanline);
        const int n = std::min(Strook, h - y0);
        for (int i = 0; i < n; ++i) {
            unsigned char* r = rijen.data() + static_cast<size_t>(i) * w * 3;
            // A grid line every 500 pixels, as on a drawing.
            const bool lijn = (y0 + i) % 500 < 4;
            for (int x = 0; x < w; ++x) {
                const unsigned char v = lijn || x % 500 < 4 ? 0 : 255;
                r[3 * x] = r[3 * x + 1] = r[3 * x + 2] = v;
            }
            wijzers[static_cast<size_t>(i)] = r;
        }
        jpeg_write_scanlines(&c, wijzers.data(), static_cast<JDIMENSION>(n));
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0;
}

class LargeUnderlays : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        os::SetDecimalSeparator('.');
        SquareRoom(1, 1, 1, "K");
        Update();
        V().GLSceneViewer1.viewer().setSize(200, 100);
        ui::Headless().reset();
    }
    Tsnelbuttonform& P() { return *snelbuttonform; }
    // Starts a new floor plan with `bestand` chosen in the dialog, as the user does; the peak memory it took (MB).
    double StartPlattegrond(const std::string& bestand) {
        ui::Headless().scriptFiles({bestand});
        const long voor = LargeStatusKb("VmRSS");
        LargeResetPeak();
        P().combo_plattegrond.setItemIndex(1);
        P().combo_plattegrond.click();
        const double piek = (LargeStatusKb("VmHWM") - voor) / 1024.0;
        RecordProperty("peak_extra_mb", std::to_string(piek));
        return piek;
    }
    // Places it at 1:100 and returns the entry.
    const Tfiguur3D& Plaats(const std::string& naam) {
        P().ed_naam.setText(naam);
        P().ed_nivo.setText("0");
        P().ed_bx.setText("0");
        P().ed_by.setText("0");
        P().ed_b2x.setText("100");
        P().Button3.click();
        EXPECT_FALSE(schalingactief);
        return figuren[static_cast<size_t>(nrfiguren)];
    }
    // The plane carries a picture smaller than the file, with the file's proportions.
    void ControleerBeeld(const Tfiguur3D& f) {
        const auto& beeld = V().plattegrond.texture();
        ASSERT_TRUE(beeld);
        EXPECT_GT(beeld->width, 0);
        EXPECT_LT(beeld->width, f.bitmap_xsize);
        EXPECT_NEAR(double(beeld->height) / beeld->width, f.bitmap_ysize / f.bitmap_xsize, 0.002);
        EXPECT_NE(P().DPIlabel.caption().find(", getoond: "), std::string::npos) << P().DPIlabel.caption();
    }

    qvtest::TempDir dir{"qv_large_underlays"};
};

// An A0 sheet (841 x 1189 mm) rendered at 150 dpi: shown smaller, placed 84.1 x 118.9 m at 1:100.
TEST_F(LargeUnderlays, AnA0SheetIsShownSmallerAtItsFullSize) {
    qvtest::TestPdf a0;
    a0.widthMm = 841;
    a0.heightMm = 1189;
    a0.lines = 20;
    const std::string pdf = dir.file("a0.pdf");
    ASSERT_TRUE(qvtest::WriteTestPdf(pdf, a0));
    const double piek = StartPlattegrond(pdf);
    ASSERT_TRUE(schalingactief);
    const Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    EXPECT_EQ(f.bitmap_xsize, 4967);
    EXPECT_EQ(f.bitmap_ysize, 7022);
    ControleerBeeld(f);
    EXPECT_EQ(P().DPIlabel.caption(), "DPI : 150, getoond: 131");
    EXPECT_EQ(P().DPIlabel.hint().rfind("DPI : 150; getoond op 4346 x 6144 beeldpunten", 0), 0u) << P().DPIlabel.hint();
    EXPECT_LT(piek, kLargePeakMb);
    const Tfiguur3D& g = Plaats("A0");
    EXPECT_NEAR(g.width, 84.1, 0.841);
    EXPECT_NEAR(g.height, 118.9, 1.189);
}

// A scan of 20,000 x 20,000 pixels at 200 dpi: shown smaller, placed 254 x 254 m at 1:100.
TEST_F(LargeUnderlays, AHugePictureIsShownSmallerAtItsFullSize) {
    const std::string jpeg = dir.file("scan.jpg");
    ASSERT_TRUE(LargeWriteJpeg(jpeg, 20000, 20000, 200));
    const double piek = StartPlattegrond(jpeg);
    ASSERT_TRUE(schalingactief);
    const Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    EXPECT_EQ(f.bitmap_xsize, 20000);
    ControleerBeeld(f);
    EXPECT_EQ(P().DPIlabel.caption(), "DPI : 200, getoond: 50");
    EXPECT_LT(piek, kLargePeakMb);
    const Tfiguur3D& g = Plaats("scan");
    EXPECT_NEAR(g.width, 254.0, 2.54);
    EXPECT_NEAR(g.height, 254.0, 2.54);
}

// A PNG whose header promises 20,000 x 20,000 pixels but whose data is broken: its message, and no underlay left
// behind.
TEST_F(LargeUnderlays, APictureThatCannotBeDecodedLeavesNoUnderlay) {
    const auto crc = [](const std::string& b) {
        unsigned long c = 0xFFFFFFFFul;
        for (unsigned char ch : b) {
            c ^= ch;
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320ul & (0ul - (c & 1ul)));
        }
        return c ^ 0xFFFFFFFFul;
    };
    const auto be32 = [](unsigned long v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    const auto chunk = [&](const std::string& soort, const std::string& data) {
        return be32(data.size()) + soort + data + be32(crc(soort + data));
    };
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) +
                            chunk("IHDR", be32(20000) + be32(20000) + std::string("\x08\x00\x00\x00\x00", 5)) +
                            chunk("IDAT", std::string("\x78\x9c\xff\xff\xff\xff", 6)) + chunk("IEND", "");
    const std::string bestand = dir.file("kapot.png");
    std::ofstream(bestand, std::ios::binary) << png;
    const int voor = nrfiguren;
    StartPlattegrond(bestand);
    EXPECT_FALSE(schalingactief);
    EXPECT_EQ(nrfiguren, voor);
    EXPECT_EQ(P().combo_plattegrond.itemIndex(), 0);
    ASSERT_FALSE(ui::Headless().calls().empty());
    EXPECT_EQ(ui::Headless().calls().back().message.text, "Afbeelding " + bestand + " kan niet worden ingelezen.");
}

} // namespace
