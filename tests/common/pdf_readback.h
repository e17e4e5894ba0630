// Test helpers around PDF files: reading a written PDF back with poppler (pages, sizes, texts with their boxes,
// document information, a rendered pixel) and making small JPEG pictures of one colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>
#include <string>
#include <vector>

namespace qvtest {

constexpr double kMmPerPoint = 25.4 / 72.0;

// Writes a width x height JPEG picture of one colour; false when it could not be written.
inline bool MakeJpeg(const std::string& file, int width, int height, QColor color) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture.save(QString::fromStdString(file), "JPEG", 95);
}

inline std::string Utf8(const poppler::ustring& s) {
    const poppler::byte_array b = s.to_utf8();
    return std::string(b.begin(), b.end());
}

// One text box of a page, in millimetres from the top left corner.
struct PdfWord {
    std::string text;
    double left, top, right, bottom;
};

class PdfReadBack {
public:
    explicit PdfReadBack(const std::string& file) : doc_(poppler::document::load_from_file(file)) {}
    bool ok() const { return doc_ != nullptr; }
    int pages() const { return doc_ ? doc_->pages() : 0; }
    // Page size in millimetres (0-based page index).
    double widthMm(int page) const { return rect(page).width() * kMmPerPoint; }
    double heightMm(int page) const { return rect(page).height() * kMmPerPoint; }
    // The page's text in reading order, lines joined by "\n".
    std::string text(int page) const {
        std::unique_ptr<poppler::page> p(doc_->create_page(page));
        return p ? Utf8(p->text()) : std::string();
    }
    std::vector<PdfWord> words(int page) const {
        std::vector<PdfWord> out;
        std::unique_ptr<poppler::page> p(doc_->create_page(page));
        if (!p) return out;
        for (const poppler::text_box& b : p->text_list()) {
            const poppler::rectf r = b.bbox();
            out.push_back({Utf8(b.text()), r.left() * kMmPerPoint, r.top() * kMmPerPoint, r.right() * kMmPerPoint,
                           r.bottom() * kMmPerPoint});
        }
        return out;
    }
    std::string info(const std::string& key) const { return Utf8(doc_->info_key(key)); }
    // Colour of the rendered page at (x, y) mm, rendered at 72 dpi.
    QColor pixel(int page, double xMm, double yMm) const {
        std::unique_ptr<poppler::page> p(doc_->create_page(page));
        poppler::page_renderer r;
        r.set_image_format(poppler::image::format_rgb24);
        const poppler::image img = r.render_page(p.get(), 72.0, 72.0);
        const int x = static_cast<int>(xMm / kMmPerPoint), y = static_cast<int>(yMm / kMmPerPoint);
        const char* row = img.const_data() + static_cast<size_t>(y) * img.bytes_per_row();
        const auto* px = reinterpret_cast<const unsigned char*>(row + 3 * x);
        return QColor(px[0], px[1], px[2]);
    }

private:
    poppler::rectf rect(int page) const {
        std::unique_ptr<poppler::page> p(doc_->create_page(page));
        return p ? p->page_rect() : poppler::rectf();
    }
    std::unique_ptr<poppler::document> doc_;
};

} // namespace qvtest
