// Pictures as drawings: an RGB picture with padded rows written as a JPEG from the caller's rows, the resolution a
// picture file records (JPEG, PNG, BMP; none, zero or broken headers), and metafiles known by name and bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "platform/picture/picture.h"

namespace {

using namespace qv::picture;

// Builds picture headers byte by byte in strings, so that a test chooses each field's value and
// the point where a file breaks off. Be16 and Be32 write numbers high byte first, Le32 low byte
// first, and Jfif, Png and Bmp join them into headers that hold no pixels. The table test passes
// these strings to RecordedResolution in memory. The other two tests put files in a temporary
// directory and use the calls that take a path.
std::string Be16(unsigned v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}
std::string Be32(std::uint32_t v) {
    return Be16(v >> 16) + Be16(v & 0xFFFF);
}
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
// A JPEG's start with a JFIF segment of the given density unit and densities.
std::string Jfif(int units, unsigned x, unsigned y) {
    // The segment length 16 counts its own 2 bytes: 2 + 5 for "JFIF" and its zero + 2 version + 1
    // unit + 4 densities + 2 thumbnail sizes. The explicit length 7 keeps the zero inside the
    // literal, where a plain string would stop.
    return std::string("\xFF\xD8\xFF\xE0", 4) + Be16(16) + std::string("JFIF\0\x01\x02", 7) + static_cast<char>(units) +
           Be16(x) + Be16(y) + std::string(2, '\0') + "\xFF\xDA";
}
// A PNG's start with a pHYs chunk (unit 1: metre) before its data.
std::string Png(std::uint32_t ppmX, std::uint32_t ppmY, int unit) {
    const std::string ihdr = Be32(13) + "IHDR" + std::string(13, '\0') + Be32(0);
    // The 9 bytes of pHYs are two 4-byte densities and the unit. The checksums are plain zeros, so
    // the rows that expect a resolution hold only while the reader does not verify them.
    return std::string("\x89PNG\r\n\x1a\n", 8) + ihdr + Be32(9) + "pHYs" + Be32(ppmX) + Be32(ppmY) +
           static_cast<char>(unit) + Be32(0) + Be32(0) + "IDAT";
}
std::string Bmp(std::int32_t ppmX, std::int32_t ppmY) {
    // The 14-byte file header, the 4-byte header size and 20 more bytes put the horizontal density
    // at offset 38 and the vertical one at 42. A negative density becomes its two's complement: -5
    // is written as FB FF FF FF.
    std::string b = "BM" + std::string(12, '\0') + Le32(40) + std::string(20, '\0') + Le32(ppmX) + Le32(ppmY);
    return b + std::string(8, '\0');
}

TEST(PictureMeasure, TheRecordedResolutionOfJpegPngAndBmpHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        bool found;
        double x, y;
    };
    // Expected values are dots per inch: 100 per cm x 2.54 = 254, and 11811 per metre x 0.0254 =
    // 299.9994. The cut JPEG ends after 12 bytes, one byte into the version and before the unit.
    // The chunk length 0xFFFFFFF0 is so large that adding it to a 32-bit position would wrap
    // round.
    const std::vector<Case> cases = {
        {"JFIF in dots per inch", Jfif(1, 300, 200), true, 300, 200},
        {"JFIF in dots per cm", Jfif(2, 100, 100), true, 254, 254},
        {"JFIF with proportions only", Jfif(0, 1, 1), false, 0, 0},
        {"JFIF of zero density", Jfif(1, 0, 72), false, 0, 0},
        {"JPEG cut inside its segment", Jfif(1, 300, 300).substr(0, 12), false, 0, 0},
        {"PNG pHYs in metres", Png(11811, 5906, 1), true, 299.9994, 150.0124},
        {"PNG pHYs without unit", Png(11811, 11811, 0), false, 0, 0},
        {"PNG chunk longer than the file", std::string("\x89PNG\r\n\x1a\n", 8) + Be32(0xFFFFFFF0) + "tEXtabc", false, 0,
         0},
        {"BMP", Bmp(3780, 3780), true, 96.012, 96.012},
        {"BMP without resolution", Bmp(0, 0), false, 0, 0},
        {"BMP of negative resolution", Bmp(-5, 3780), false, 0, 0},
        {"no picture", "GIF89a", false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        // -1 is no resolution a header here can give, so it shows whether a refused header wrote
        // to the output. The zeros in the refused rows are not compared.
        double x = -1, y = -1;
        EXPECT_EQ(RecordedResolution(c.bytes, x, y), c.found) << c.what;
        if (c.found) {
            EXPECT_NEAR(x, c.x, 0.001) << c.what;
            EXPECT_NEAR(y, c.y, 0.001) << c.what;
        } else {
            EXPECT_EQ(x, -1) << c.what; // untouched
        }
    }
}

TEST(PictureMeasure, AnRgbPictureWithPaddedRowsIsWrittenFromItsRows) {
    qvtest::TempDir dir;
    // 30 x 20 pixels, rows padded to 100 bytes: the left half black, the right half white, the padding grey.
    const int w = 30, h = 20;
    const size_t stride = 100;
    // Everything starts grey and the loop overwrites only the first 30 x 3 = 90 bytes of each row,
    // which leaves 10 grey bytes at its end.
    std::vector<std::uint8_t> rgb(stride * h, 128);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                rgb[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3 + static_cast<size_t>(k)] =
                    x < w / 2 ? 0 : 255;
    const std::string file = dir.file("rgb.jpg");
    ASSERT_TRUE(WriteJpeg(rgb.data(), w, h, stride, file, 95));
    qv::scene::Image back;
    ASSERT_TRUE(ReadPicture(file, back));
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    // Columns 3 and 27 lie well away from the edge at column 15, where JPEG blurs the colours.
    // Grey padding, at 128, would fail both limits.
    EXPECT_LT(back.pixel(3, 10)[0], 30);
    EXPECT_GT(back.pixel(w - 3, 10)[0], 225);

    std::string why;
    // A row of 30 pixels needs 90 bytes, so a stride of 60 has to be refused even though the
    // buffer itself is large enough.
    EXPECT_FALSE(WriteJpeg(rgb.data(), w, h, 60, file + "2", 95, &why)); // rows shorter than the width
    EXPECT_FALSE(WriteJpeg(rgb.data(), w, h, stride, dir.file("geen/map.jpg"), 95, &why));
    EXPECT_FALSE(why.empty());
}

TEST(PictureMeasure, MetafilesAreKnownByNameAndBytesAndGetTheirOwnMessage) {
    qvtest::TempDir dir;
    std::string emf(88, '\0');
    // An EMF file starts with record type 1 and carries " EMF" at offset 40. The .dat names give
    // no hint, so c.dat and d.dat must be known by their bytes, while a.EMF and b.wmf, holding
    // just "x", must be known by name in either case.
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    const std::vector<std::pair<std::string, std::string>> meta = {
        {"a.EMF", "x"}, {"b.wmf", "x"}, {"c.dat", emf}, {"d.dat", std::string("\xD7\xCD\xC6\x9A", 4) + "rest"}};
    for (const auto& [name, bytes] : meta) {
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before it is examined.
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        EXPECT_TRUE(IsMetafile(dir.file(name))) << name;
        EXPECT_NE(UnreadablePictureMessage(dir.file(name)).find("(EMF en WMF)"), std::string::npos);
    }
    std::ofstream(dir.file("e.png"), std::ios::binary) << "\x89PNG";
    EXPECT_FALSE(IsMetafile(dir.file("e.png")));
    EXPECT_EQ(UnreadablePictureMessage(dir.file("e.png")),
              "Afbeelding " + dir.file("e.png") + " kan niet worden ingelezen.");
    PictureInfo info;
    std::string message;
    // Measuring a metafile fails with the same text that UnreadablePictureMessage gives, so the
    // two must stay in step.
    EXPECT_FALSE(MeasurePicture(dir.file("c.dat"), info, &message));
    EXPECT_EQ(message, UnreadablePictureMessage(dir.file("c.dat")));
}

} // namespace
