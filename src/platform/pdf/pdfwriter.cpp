// The report PDF writer over libharu: page and coordinate handling, fonts, text, lines, JPEG pictures (checked by
// decoding them before they are embedded), document information, opening view and the safe save.
#include "platform/pdf/pdfwriter.h"

#include "platform/os/codepage.h"
#include "platform/os/textfile.h"

#include <QByteArray>
#include <QImage>
#include <hpdf.h>

#include <map>
#include <optional>

namespace qv::pdf {

namespace {

// Builds a PDF document in memory with libharu and keeps a parallel list of the calls in calls_.
// Setters for font, alignment, colour and line width only store values; each drawing method
// applies them when it draws on the last page. Positions arrive in millimetres from the top and
// are turned into points from the bottom, so they depend on the current page's height. libharu
// reports errors through a callback into Impl, and ok() collects and clears them after each group
// of calls. save() lets libharu build the whole document in memory before the file is written.
constexpr double kPointsPerMmPdfwriter = 72.0 / 25.4;
// Height of a line of Arial (ascent plus descent) in ems; the base fonts have Arial's widths.
constexpr double kLineEm = (905.0 + 212.0) / 1000.0;

// A JPEG file that Qt's decoder reads completely; libharu itself only parses the headers it embeds.
bool IsReadableJpeg(const std::string& bytes) {
    // The start marker FF D8 is checked first, so other files are refused without a decode; the
    // length test keeps the indexing in bounds.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return false;
    }
    QImage picture;
    return picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "JPEG") &&
           !picture.isNull();
}

} // namespace

double PageWidthMm(PageSize s) {
    return s == PageSize::A4Landscape ? 297.0 : 210.0;
}

double PageHeightMm(PageSize s) {
    return s == PageSize::A4Landscape ? 210.0 : 297.0;
}

// pages and sizes grow together, one entry a page, and the last entry is the current page. A page
// may be nullptr when libharu could not make it, so check page() before use.
struct PdfWriter::Impl {
    HPDF_Doc doc = nullptr;
    HPDF_Font regular = nullptr;
    HPDF_Font bold = nullptr;
    std::vector<HPDF_Page> pages;
    std::vector<PageSize> sizes;
    std::map<std::string, HPDF_Image> pictures; // nullptr: the file was tried and could not be used
    HPDF_STATUS lastError = HPDF_OK;

    // libharu passes back the pointer given to HPDF_New. The error is only stored here; ok() turns
    // it into a result later.
    static void OnError(HPDF_STATUS errorNo, HPDF_STATUS /*detail*/, void* self) {
        static_cast<Impl*>(self)->lastError = errorNo;
    }
    // libharu refuses further work on a document with a pending error: clear it after each failed call.
    bool ok() {
        // The answer covers all calls since the previous check, and asking clears it: a second
        // ok() in a row returns true.
        if (lastError == HPDF_OK) return true;
        lastError = HPDF_OK;
        HPDF_ResetError(doc);
        return false;
    }
    HPDF_Page page() const { return pages.empty() ? nullptr : pages.back(); }
    double heightMm() const { return sizes.empty() ? 210.0 : PageHeightMm(sizes.back()); }
};

PdfWriter::PdfWriter() : impl_(std::make_unique<Impl>()) {
    // libharu keeps this raw pointer to Impl, so Impl must stay at its address as long as the
    // document lives; the destructor frees the document while impl_ still exists.
    impl_->doc = HPDF_New(&Impl::OnError, impl_.get());
    if (impl_->doc == nullptr) return;
    HPDF_SetCompressionMode(impl_->doc, HPDF_COMP_ALL);
    // The base fonts with Arial's metrics, in the Windows code page.
    impl_->regular = HPDF_GetFont(impl_->doc, "Helvetica", "WinAnsiEncoding");
    impl_->bold = HPDF_GetFont(impl_->doc, "Helvetica-Bold", "WinAnsiEncoding");
    // A font that could not be made stays nullptr: textWidth then gives 0, and drawText records
    // its call but writes nothing.
    impl_->ok();
}

PdfWriter::~PdfWriter() {
    if (impl_->doc != nullptr) HPDF_Free(impl_->doc);
}

void PdfWriter::addPage() {
    const PageSize size = impl_->sizes.empty() ? PageSize::A4Landscape : impl_->sizes.back();
    HPDF_Page p = impl_->doc != nullptr ? HPDF_AddPage(impl_->doc) : nullptr;
    impl_->ok();
    // A failed page is appended too, as nullptr, so that page numbers and sizes stay in step. Both
    // lists must be filled before setPageSize, which changes their last entry and records the
    // page.
    impl_->pages.push_back(p);
    impl_->sizes.push_back(size);
    setPageSize(size);
}

void PdfWriter::setPageSize(PageSize s) {
    if (impl_->pages.empty()) return;
    // Content already drawn does not move along. A text at y = 20 on a landscape page lies 190 mm
    // above the bottom; made portrait afterwards, the page shows it at 297 - 190 = 107 mm from the
    // top.
    impl_->sizes.back() = s;
    if (HPDF_Page p = impl_->page()) {
        HPDF_Page_SetWidth(p, static_cast<HPDF_REAL>(PageWidthMm(s) * kPointsPerMmPdfwriter));
        HPDF_Page_SetHeight(p, static_cast<HPDF_REAL>(PageHeightMm(s) * kPointsPerMmPdfwriter));
        impl_->ok();
    }
    DrawCall c;
    c.kind = DrawCall::Kind::Page;
    c.page = pageCount();
    c.pageSize = s;
    // A resize of the page just added replaces its record.
    if (!calls_.empty() && calls_.back().kind == DrawCall::Kind::Page && calls_.back().page == c.page) {
        calls_.back() = c;
    } else {
        // Once something else has been recorded, a resize adds a further Page record with the same
        // page number.
        calls_.push_back(c);
    }
}

PageSize PdfWriter::pageSize() const {
    return impl_->sizes.empty() ? PageSize::A4Landscape : impl_->sizes.back();
}

int PdfWriter::pageCount() const {
    return static_cast<int>(impl_->pages.size());
}

void PdfWriter::setBold(bool bold) {
    bold_ = bold;
}

void PdfWriter::setTextSize(double points) {
    textSize_ = points;
}

void PdfWriter::setTextAlign(TextAlign a) {
    align_ = a;
}

void PdfWriter::setTextColor(int red, int green, int blue) {
    textColor_ = {red, green, blue};
}

double PdfWriter::textHeight() const {
    // At 10 points this is 1.117 * 10 = 11.17 points, or about 3.94 mm.
    return kLineEm * textSize_ / kPointsPerMmPdfwriter;
}

double PdfWriter::textWidth(const std::string& text) const {
    HPDF_Font f = bold_ ? impl_->bold : impl_->regular;
    if (f == nullptr || text.empty()) return 0.0;
    // Measured in the same code page as drawText writes, so that both work on the same bytes.
    const std::string bytes = os::Utf8ToCp1252(text);
    const HPDF_TextWidth w =
        HPDF_Font_TextWidth(f, reinterpret_cast<const HPDF_BYTE*>(bytes.data()), static_cast<HPDF_UINT>(bytes.size()));
    // libharu gives the width in thousandths of the text size: 5000 at 10 points is 50 points,
    // about 17.6 mm.
    return w.width / 1000.0 * textSize_ / kPointsPerMmPdfwriter;
}

void PdfWriter::drawText(double x, double y, const std::string& text) {
    // Recorded before the checks below, so calls() also holds empty texts and texts drawn before
    // the first page, the latter with page 0.
    DrawCall c;
    c.kind = DrawCall::Kind::Text;
    c.page = pageCount();
    c.x = x;
    c.y = y;
    c.text = text;
    c.bold = bold_;
    c.size = textSize_;
    c.align = align_;
    c.color = textColor_;
    calls_.push_back(c);

    HPDF_Page p = impl_->page();
    HPDF_Font f = bold_ ? impl_->bold : impl_->regular;
    if (p == nullptr || f == nullptr || text.empty()) return;
    const std::string bytes = os::Utf8ToCp1252(text);
    // Text can only be shown between BeginText and EndText.
    HPDF_Page_BeginText(p);
    HPDF_Page_SetFontAndSize(p, f, static_cast<HPDF_REAL>(textSize_));
    HPDF_Page_SetRGBFill(p, textColor_.r / 255.0f, textColor_.g / 255.0f, textColor_.b / 255.0f);
    double xp = x * kPointsPerMmPdfwriter;
    // The width comes in points from the font and size set on the page, so SetFontAndSize has to
    // come first and xp must already be in points.
    if (align_ == TextAlign::Right) xp -= HPDF_Page_TextWidth(p, bytes.c_str());
    // PDF measures y upward from the bottom edge: y = 20 on a landscape page becomes (210 - 20) *
    // 72 / 25.4, about 538.6 points.
    HPDF_Page_TextOut(p, static_cast<HPDF_REAL>(xp),
                      static_cast<HPDF_REAL>((impl_->heightMm() - y) * kPointsPerMmPdfwriter), bytes.c_str());
    HPDF_Page_EndText(p);
    impl_->ok();
}

void PdfWriter::setLineColor(int red, int green, int blue) {
    lineColor_ = {red, green, blue};
}

void PdfWriter::setLineWidth(double mm) {
    lineWidth_ = mm;
}

void PdfWriter::drawLine(double x1, double y1, double x2, double y2) {
    DrawCall c;
    c.kind = DrawCall::Kind::Line;
    c.page = pageCount();
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = lineColor_;
    c.lineWidth = lineWidth_;
    calls_.push_back(c);

    HPDF_Page p = impl_->page();
    if (p == nullptr) return;
    const double h = impl_->heightMm();
    // Width and colour are set for each line, because a new page starts with a graphics state of
    // its own. The default 0.1 mm is about 0.28 points.
    HPDF_Page_SetLineWidth(p, static_cast<HPDF_REAL>(lineWidth_ * kPointsPerMmPdfwriter));
    HPDF_Page_SetRGBStroke(p, lineColor_.r / 255.0f, lineColor_.g / 255.0f, lineColor_.b / 255.0f);
    HPDF_Page_MoveTo(p, static_cast<HPDF_REAL>(x1 * kPointsPerMmPdfwriter),
                     static_cast<HPDF_REAL>((h - y1) * kPointsPerMmPdfwriter));
    HPDF_Page_LineTo(p, static_cast<HPDF_REAL>(x2 * kPointsPerMmPdfwriter),
                     static_cast<HPDF_REAL>((h - y2) * kPointsPerMmPdfwriter));
    // Stroke paints the path and ends it; without it the line stays invisible and the page stays
    // in path mode, where libharu refuses text and width calls.
    HPDF_Page_Stroke(p);
    impl_->ok();
}

bool PdfWriter::drawJpeg(const std::string& file, double left, double bottom, double width, double height) {
    if (impl_->doc == nullptr || impl_->page() == nullptr) return false;
    // Each file name is read, decoded and embedded once, and later uses share that picture.
    // Failures are remembered too, so a file that changes or appears after its first use is not
    // looked at again.
    auto found = impl_->pictures.find(file);
    if (found == impl_->pictures.end()) {
        HPDF_Image picture = nullptr;
        const std::optional<std::string> bytes = os::ReadFileBytes(file);
        if (bytes && IsReadableJpeg(*bytes)) {
            picture = HPDF_LoadJpegImageFromMem(impl_->doc, reinterpret_cast<const HPDF_BYTE*>(bytes->data()),
                                                static_cast<HPDF_UINT>(bytes->size()));
            if (!impl_->ok()) picture = nullptr;
        }
        found = impl_->pictures.emplace(file, picture).first;
    }
    // Unlike texts and lines, a picture that cannot be used leaves no record.
    if (found->second == nullptr) return false;

    DrawCall c;
    c.kind = DrawCall::Kind::Image;
    c.page = pageCount();
    c.x = left;
    c.y = bottom;
    c.x2 = width;
    c.y2 = height;
    c.text = file;
    calls_.push_back(c);

    // libharu wants the lower left corner: bottom = 200 on a landscape page lies 10 mm above the
    // page's edge, about 28.3 points.
    HPDF_Page_DrawImage(impl_->page(), found->second, static_cast<HPDF_REAL>(left * kPointsPerMmPdfwriter),
                        static_cast<HPDF_REAL>((impl_->heightMm() - bottom) * kPointsPerMmPdfwriter),
                        static_cast<HPDF_REAL>(width * kPointsPerMmPdfwriter),
                        static_cast<HPDF_REAL>(height * kPointsPerMmPdfwriter));
    return impl_->ok();
}

void PdfWriter::setInformation(InfoKey key, const std::string& text) {
    if (impl_->doc == nullptr) return;
    HPDF_InfoType type = HPDF_INFO_AUTHOR;
    switch (key) {
    case InfoKey::Author:
        type = HPDF_INFO_AUTHOR;
        break;
    case InfoKey::Title:
        type = HPDF_INFO_TITLE;
        break;
    case InfoKey::Subject:
        type = HPDF_INFO_SUBJECT;
        break;
    case InfoKey::Keywords:
        type = HPDF_INFO_KEYWORDS;
        break;
    case InfoKey::Creator:
        type = HPDF_INFO_CREATOR;
        break;
    case InfoKey::Producer:
        type = HPDF_INFO_PRODUCER;
        break;
    }
    HPDF_SetInfoAttr(impl_->doc, type, os::Utf8ToCp1252(text).c_str());
    impl_->ok();
}

void PdfWriter::setOpenFitFirstPage() {
    // Without a first page there is nothing to point at and the call is ignored, so add a page
    // before calling this.
    if (impl_->doc == nullptr || impl_->pages.empty() || impl_->pages.front() == nullptr) return;
    HPDF_Destination d = HPDF_Page_CreateDestination(impl_->pages.front());
    if (d != nullptr && HPDF_Destination_SetFit(d) == HPDF_OK) HPDF_SetOpenAction(impl_->doc, d);
    impl_->ok();
}

bool PdfWriter::save(const std::string& file, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (impl_->doc == nullptr) return fail("no PDF document");
    // A document without pages gets one empty A4 landscape page, which also appears in calls().
    if (impl_->pages.empty()) addPage();
    if (HPDF_SaveToStream(impl_->doc) != HPDF_OK || !impl_->ok()) return fail("the PDF document could not be built");
    const HPDF_UINT32 total = HPDF_GetStreamSize(impl_->doc);
    std::string bytes(total, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes delivered; a count
    // other than total is treated as a failed build.
    HPDF_UINT32 read = total;
    HPDF_ReadFromStream(impl_->doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
    impl_->ok();
    if (total == 0 || read != total) return fail("the PDF document could not be built");
    // The file is only touched here, once the complete document is in memory.
    return os::WriteFileBytes(file, bytes, error);
}

} // namespace qv::pdf
