// The report's PDF writer, read back with poppler: page sizes and order, text position, alignment, fonts and code
// page, lines, JPEG pictures (and files that are none), document information, opening view, failed saves.
#include "common/pdf_readback.h"
#include "common/tempdir.h"
#include "common/unprivileged.h"
#include "platform/os/textfile.h"
#include "platform/pdf/pdfwriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
namespace fs = std::filesystem;

namespace {

// A text box's position may differ from the placement by the font's side bearings and rounding: 0.6 mm.
constexpr double kPlaceTol = 0.6;

// The result points into the given vector, so the caller has to keep that vector in a variable for
// as long as the word is used. The first match wins, and null means the text is not there.
const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

TEST(PdfWriter, PagesKeepTheSizeOfThePreviousPageAndTextStandsWhereItWasPlaced) {
    TempDir dir;
    pdf::PdfWriter w;
    w.addPage();
    w.setTextSize(7);
    w.drawText(5, 10, "Links");
    // With right alignment x is where the text ends, so "Rechts" is checked by its right edge at
    // 290 mm.
    w.setTextAlign(pdf::TextAlign::Right);
    w.drawText(290, 14, "Rechts");
    w.setTextAlign(pdf::TextAlign::Left);
    w.addPage(); // still landscape
    w.addPage();
    // The size is set after addPage and changes the page just begun, not the two before it. The
    // fourth page then takes it over, which gives the order landscape, landscape, portrait,
    // portrait.
    w.setPageSize(pdf::PageSize::A4Portrait);
    w.setBold(true);
    w.drawText(20, 280, "Staand");
    w.addPage(); // portrait like the page before
    ASSERT_TRUE(w.save(dir.file("a.pdf")));

    PdfReadBack pdf(dir.file("a.pdf"));
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages(), 4);
    const double sizes[4][2] = {{297, 210}, {297, 210}, {210, 297}, {210, 297}};
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(pdf.widthMm(p), sizes[p][0], 0.1) << p; // A4 to a tenth of a millimetre
        EXPECT_NEAR(pdf.heightMm(p), sizes[p][1], 0.1) << p;
    }
    const auto words = pdf.words(0);
    const PdfWord* links = Find(words, "Links");
    const PdfWord* rechts = Find(words, "Rechts");
    ASSERT_TRUE(links && rechts);
    EXPECT_NEAR(links->left, 5, kPlaceTol);
    EXPECT_NEAR(links->bottom, 10, 1.0); // the box reaches below the baseline by the descent
    EXPECT_LT(links->top, 10);
    EXPECT_NEAR(rechts->right, 290, kPlaceTol);
    // The reader counts pages from 0, so this is the third page. The writer's recorded calls count
    // from 1.
    const auto words3 = pdf.words(2);
    const PdfWord* staand = Find(words3, "Staand");
    ASSERT_TRUE(staand);
    EXPECT_NEAR(staand->left, 20, kPlaceTol);
    EXPECT_NEAR(staand->bottom, 280, 1.0);
}

TEST(PdfWriter, TextIsWrittenInTheWindowsCodePageAndRecordedWithItsState) {
    TempDir dir;
    pdf::PdfWriter w;
    w.addPage();
    w.setTextSize(9);
    w.setBold(true);
    w.setTextColor(255, 0, 0);
    w.drawText(10, 20, "Gevel één € 15,1 m²");
    ASSERT_TRUE(w.save(dir.file("t.pdf")));
    // The text goes in as UTF-8 and comes back from poppler as one whole string, so a wrong code
    // for é, € or ² would break the match.
    EXPECT_NE(PdfReadBack(dir.file("t.pdf")).text(0).find("Gevel één € 15,1 m²"), std::string::npos);

    const auto& calls = w.calls();
    // The setters add no entries of their own. The size, weight and colour in force are stored
    // with the text call instead, and the list is still there after the save.
    ASSERT_EQ(calls.size(), 2u); // the page, the text
    EXPECT_EQ(calls[0].kind, pdf::DrawCall::Kind::Page);
    const pdf::DrawCall& t = calls[1];
    EXPECT_EQ(t.kind, pdf::DrawCall::Kind::Text);
    EXPECT_EQ(t.page, 1);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.size, 9);
    EXPECT_EQ(t.color, (pdf::Rgb{255, 0, 0}));
    // A line of 9 pt text is between the font size (3.2 mm) and 1.3 times it.
    EXPECT_GT(w.textHeight(), 9 * kMmPerPoint);
    // 9 pt is 9 * 25.4 / 72 = 3.175 mm, so the line height has to stay below about 4.13 mm.
    EXPECT_LT(w.textHeight(), 1.3 * 9 * kMmPerPoint);
}

TEST(PdfWriter, JpegPicturesFillTheirBoxAndOtherFilesAreRefused) {
    TempDir dir;
    ASSERT_TRUE(MakeJpeg(dir.file("rood.jpg"), 40, 30, QColor(220, 20, 20)));
    std::ofstream(dir.file("tekst.jpg")) << "geen plaatje";
    const std::string jpeg = *os::ReadFileBytes(dir.file("rood.jpg"));
    // The first third of a real picture begins with the same signature as the whole, so looking at
    // the first bytes would not be enough to refuse it.
    std::ofstream(dir.file("half.jpg"), std::ios::binary) << jpeg.substr(0, jpeg.size() / 3);

    pdf::PdfWriter w;
    w.addPage();
    // The y given is the bottom edge and the height counts upwards: 120 - 60 = 60 is the top.
    EXPECT_TRUE(w.drawJpeg(dir.file("rood.jpg"), 100, 120, 80, 60)); // box from (100, 60) to (180, 120)
    for (const char* bad : {"tekst.jpg", "half.jpg", "ontbreekt.jpg"})
        EXPECT_FALSE(w.drawJpeg(dir.file(bad), 10, 50, 20, 20)) << bad;
    w.setLineColor(0, 0, 0);
    w.setLineWidth(0.5);
    w.drawLine(0, 150, 297, 150);
    ASSERT_TRUE(w.save(dir.file("p.pdf")));

    int images = 0;
    for (const pdf::DrawCall& c : w.calls())
        images += c.kind == pdf::DrawCall::Kind::Image;
    // Three more pictures were tried, so a count of one shows that a refused file leaves no record
    // in the call list.
    EXPECT_EQ(images, 1);
    PdfReadBack pdf(dir.file("p.pdf"));
    // The positions are in millimetres: (140, 90) is the middle of the picture, (90, 90) lies 10
    // mm left of it, and (50, 150) is on the line. JPEG is lossy and the edges of a thin line are
    // blended, so the colours are compared with limits; the bare page has to be exactly white.
    const QColor inside = pdf.pixel(0, 140, 90), outside = pdf.pixel(0, 90, 90), line = pdf.pixel(0, 50, 150);
    EXPECT_GT(inside.red(), 180);
    EXPECT_LT(inside.green(), 70);
    EXPECT_EQ(outside, QColor(255, 255, 255));
    EXPECT_LT(line.red(), 80);
}

TEST(PdfWriter, DocumentInformationOpeningViewAndCompressedContents) {
    TempDir dir;
    pdf::PdfWriter w;
    w.addPage();
    w.drawText(5, 5, "Inhoud die gecomprimeerd wordt");
    const std::pair<pdf::InfoKey, const char*> info[] = {
        {pdf::InfoKey::Author, "Auteur"},    {pdf::InfoKey::Title, "Titel"},   {pdf::InfoKey::Subject, "Onderwerp"},
        {pdf::InfoKey::Keywords, "Woorden"}, {pdf::InfoKey::Creator, "Maker"}, {pdf::InfoKey::Producer, "Quorvane"}};
    for (const auto& [key, text] : info)
        w.setInformation(key, text);
    w.setOpenFitFirstPage();
    ASSERT_TRUE(w.save(dir.file("i.pdf")));

    PdfReadBack pdf(dir.file("i.pdf"));
    // These names are matched to the list above by index, so both have to keep the same order and
    // the loop's count of 6 has to follow any addition.
    const char* keys[] = {"Author", "Title", "Subject", "Keywords", "Creator", "Producer"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pdf.info(keys[i]), info[i].second) << keys[i];
    const std::string raw = *os::ReadFileBytes(dir.file("i.pdf"));
    EXPECT_NE(raw.find("/OpenAction"), std::string::npos);
    EXPECT_NE(raw.find("/Fit"), std::string::npos);
    EXPECT_NE(raw.find("/FlateDecode"), std::string::npos);
    // The phrase occurs in the drawn text and in none of the information values, so finding it in
    // the raw bytes would mean that the page contents were stored uncompressed.
    EXPECT_EQ(raw.find("Inhoud die"), std::string::npos); // the page text is compressed
}

TEST(PdfWriter, AFailedSaveIsReportedAndLeavesTheOldFile) {
    TempDir dir;
    pdf::PdfWriter w;
    w.addPage();
    w.drawText(5, 5, "x");
    std::string error;
    // The folder in this path was not created, so the save has no place to write to.
    EXPECT_FALSE(w.save(dir.file("ontbreekt/r.pdf"), &error));
    EXPECT_FALSE(error.empty());

    const fs::path ro = dir.path() / "alleenlezen";
    fs::create_directory(ro);
    std::ofstream(ro / "r.pdf") << "oud";
    // Without write permission on the folder no file can be created or renamed in it, whatever the
    // mode of r.pdf itself.
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Root is not held back by permission bits, so the save has to run without those rights.
        // The block ends before the permissions are changed back.
        WithoutRootRights user;
        EXPECT_FALSE(w.save((ro / "r.pdf").string(), &error));
    }
    // Full rights are needed again to read the old file for the check below and to let the
    // folder's contents be deleted.
    fs::permissions(ro, fs::perms::owner_all);
    EXPECT_EQ(*os::ReadFileBytes((ro / "r.pdf").string()), "oud");
}

} // namespace
