// Pictures larger than the GL's texture limit are scaled down on upload: the longer side becomes the limit, the
// proportions stay, and no side ever vanishes.
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureUpload, PicturesAboveTheLimitAreScaledDownKeepingTheirProportions) {
    struct Case {
        int w, h, limit, tw, th;
    };
    const Case cases[] = {
        {4966, 7022, 16384, 4966, 7022}, // an A0 sheet at 150 dpi fits llvmpipe's limit
        {4966, 7022, 8192, 4966, 7022},  {4966, 7022, 4096, 2897, 4096},
        {7022, 4966, 4096, 4096, 2897},  {8192, 8192, 8192, 8192, 8192},  // on the limit
        {8193, 100, 8192, 8192, 100},    {100000, 3, 8192, 8192, 1},      // a thin strip keeps a row
        {3, 100000, 8192, 1, 8192},      {20000, 10000, 0, 20000, 10000}, // no limit known
    };
    for (const Case& c : cases) {
        const qv::render::TextureSize t = qv::render::FitTextureSize(c.w, c.h, c.limit);
        EXPECT_EQ(t.width, c.tw) << c.w << " x " << c.h << " under " << c.limit;
        EXPECT_EQ(t.height, c.th) << c.w << " x " << c.h << " under " << c.limit;
    }
}

} // namespace
