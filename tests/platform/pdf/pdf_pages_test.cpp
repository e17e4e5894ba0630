// PDF pages as pictures: opening plain, encrypted and broken files, page sizes with the page's own turn, and a page
// rendered band by band into one buffer exactly as poppler renders the whole page at once.
#include "platform/pdf/pdfpages.h"

#include <gtest/gtest.h>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "common/tempdir.h"
#include "common/test_pdfs.h"

namespace {

using namespace qv::pdf;

TEST(PdfPages, OpensAPlainPdfAndRefusesMissingAndBrokenFiles) {
    qvtest::TempDir dir;
    qvtest::TestPdf p;
    p.widthMm = 420;
    p.heightMm = 297;
    ASSERT_TRUE(qvtest::WriteTestPdf(dir.file("a3.pdf"), p));
    PdfPages doc;
    ASSERT_EQ(doc.open(dir.file("a3.pdf")), OpenStatus::Opened);
    EXPECT_TRUE(doc.isOpen());
    EXPECT_FALSE(doc.encrypted());
    EXPECT_EQ(doc.pageCount(), 1);
    double w = 0, h = 0;
    ASSERT_TRUE(doc.pageSizeMm(1, w, h));
    EXPECT_NEAR(w, 420, 0.01);
    EXPECT_NEAR(h, 297, 0.01);
    int pw = 0, ph = 0;
    ASSERT_TRUE(doc.renderSize(1, 100, pw, ph));
    EXPECT_EQ(pw, 1654); // 420 mm at 100 dpi, rounded
    EXPECT_EQ(ph, 1169);
    for (int n : {0, 2}) {
        EXPECT_FALSE(doc.pageSizeMm(n, w, h)) << n;
        RgbPicture pic;
        EXPECT_FALSE(doc.renderPage(n, 72, pic)) << n;
        EXPECT_TRUE(pic.empty());
    }

    std::ofstream(dir.file("kapot.pdf"), std::ios::binary) << "%PDF-1.7\nrommel";
    EXPECT_EQ(doc.open(dir.file("kapot.pdf")), OpenStatus::Failed);
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(doc.pageCount(), 0);
    EXPECT_EQ(doc.open(dir.file("weg.pdf")), OpenStatus::Failed);
}

TEST(PdfPages, AnEncryptedPdfStaysLockedUntilTheRightPassword) {
    qvtest::TempDir dir;
    qvtest::TestPdf p;
    p.ownerPassword = "eigenaar";
    p.userPassword = "geheim";
    ASSERT_TRUE(qvtest::WriteTestPdf(dir.file("slot.pdf"), p));
    PdfPages doc;
    ASSERT_EQ(doc.open(dir.file("slot.pdf")), OpenStatus::Locked);
    EXPECT_TRUE(doc.encrypted());
    EXPECT_FALSE(doc.isOpen());
    double w = 0, h = 0;
    EXPECT_FALSE(doc.pageSizeMm(1, w, h));
    RgbPicture pic;
    EXPECT_FALSE(doc.renderPage(1, 72, pic));
    EXPECT_FALSE(doc.unlock("fout"));
    EXPECT_FALSE(doc.unlock(""));
    EXPECT_TRUE(doc.unlock("geheim"));
    EXPECT_TRUE(doc.pageSizeMm(1, w, h));
    // The owner's password opens it as well; given at once, no unlock is needed.
    EXPECT_EQ(doc.open(dir.file("slot.pdf"), "eigenaar"), OpenStatus::Opened);
    EXPECT_EQ(doc.pageCount(), 1);
}

TEST(PdfPages, ABandedRenderEqualsTheWholePageRenderedAtOnce) {
    qvtest::TempDir dir;
    qvtest::TestPdf p; // A4 with lines across every band; at 300 dpi the page takes four bands
    p.lines = 40;
    p.rotate = 90;
    const std::string file = dir.file("lijnen.pdf");
    ASSERT_TRUE(qvtest::WriteTestPdf(file, p));
    PdfPages doc;
    ASSERT_EQ(doc.open(file), OpenStatus::Opened);
    RgbPicture pic;
    ASSERT_TRUE(doc.renderPage(1, 300, pic));

    std::unique_ptr<poppler::document> whole(poppler::document::load_from_file(file));
    std::unique_ptr<poppler::page> page(whole->create_page(0));
    poppler::page_renderer r;
    r.set_image_format(poppler::image::format_rgb24);
    r.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
    const poppler::image img = r.render_page(page.get(), 300, 300);
    ASSERT_EQ(pic.width, img.width());
    ASSERT_EQ(pic.height, img.height());
    EXPECT_EQ(pic.width, 3508); // turned: 297 mm across
    ASSERT_EQ(pic.stride, static_cast<size_t>(pic.width) * 3);
    int differing = 0;
    for (int y = 0; y < pic.height; ++y)
        if (std::memcmp(pic.row(y), img.const_data() + static_cast<size_t>(y) * img.bytes_per_row(), pic.stride) != 0)
            ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
