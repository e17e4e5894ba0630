// JPEG writing and picture reading: a picture comes back at its size and about its colours, the quality choice
// changes the file, a failed write leaves the earlier file whole, and unreadable files are refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tempdir.h"
#include "platform/picture/picture.h"

namespace {

using qv::scene::Image;

// A picture with a red left half and a blue right half.
Image TwoColours(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 4;
            p[0] = x < w / 2 ? 220 : 10;
            p[1] = 20;
            p[2] = x < w / 2 ? 10 : 230;
            p[3] = 255;
        }
    return img;
}

std::string Contents(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(PictureExport, JpegReadsBackAtItsSizeWithItsColours) {
    qvtest::TempDir dir;
    const std::string file = dir.file("view.jpg");
    ASSERT_TRUE(qv::picture::WriteJpeg(TwoColours(64, 40), file, 80));
    Image back;
    ASSERT_TRUE(qv::picture::ReadPicture(file, back));
    ASSERT_EQ(back.width, 64);
    ASSERT_EQ(back.height, 40);
    // JPEG is lossy: away from the colour edge each channel stays within 30 of what was written.
    const std::uint8_t* left = back.pixel(8, 20);
    const std::uint8_t* right = back.pixel(56, 20);
    EXPECT_NEAR(left[0], 220, 30);
    EXPECT_NEAR(left[2], 10, 30);
    EXPECT_NEAR(right[0], 10, 30);
    EXPECT_NEAR(right[2], 230, 30);
}

TEST(PictureExport, LowerQualityGivesASmallerFile) {
    qvtest::TempDir dir;
    // Noise compresses badly, so the quality setting shows in the size.
    Image img = TwoColours(128, 128);
    unsigned s = 12345;
    for (std::uint8_t& b : img.rgba)
        b = static_cast<std::uint8_t>((s = s * 1103515245u + 12345u) >> 16);
    ASSERT_TRUE(qv::picture::WriteJpeg(img, dir.file("q100.jpg"), 100));
    ASSERT_TRUE(qv::picture::WriteJpeg(img, dir.file("q20.jpg"), 20));
    EXPECT_LT(std::filesystem::file_size(dir.file("q20.jpg")), std::filesystem::file_size(dir.file("q100.jpg")) / 2);
}

TEST(PictureExport, FailedWriteLeavesTheEarlierFileAndSaysWhy) {
    qvtest::TempDir dir;
    const std::string file = dir.file("view.jpg");
    ASSERT_TRUE(qv::picture::WriteJpeg(TwoColours(16, 16), file, 80));
    const std::string before = Contents(file);
    std::string why;
    EXPECT_FALSE(qv::picture::WriteJpeg(Image{}, file, 80, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(Contents(file), before);
    why.clear();
    EXPECT_FALSE(qv::picture::WriteJpeg(TwoColours(16, 16), dir.file("missing/view.jpg"), 80, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    // A picture whose pixel buffer is shorter than its size claims is refused, not read past its end.
    Image shortBuffer = TwoColours(16, 16);
    shortBuffer.height = 17;
    EXPECT_FALSE(qv::picture::WriteJpeg(shortBuffer, file, 80));
    EXPECT_EQ(Contents(file), before);
}

TEST(PictureExport, UnreadableFilesAreRefused) {
    qvtest::TempDir dir;
    {
        std::ofstream f(dir.file("junk.jpg"), std::ios::binary);
        f << "\xFF\xD8\xFF garbage that is no picture";
    }
    Image out = TwoColours(4, 4);
    EXPECT_FALSE(qv::picture::ReadPicture(dir.file("junk.jpg"), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(qv::picture::ReadPicture(dir.file("none.jpg"), out));
}

} // namespace
