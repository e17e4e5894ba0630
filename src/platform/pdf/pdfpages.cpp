// PDF pages through poppler-cpp: opening with a password, page sizes with the page's own turn applied, and rendering
// in horizontal bands, a few at a time, into one preallocated RGB buffer.
#include "platform/pdf/pdfpages.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace qv::pdf {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// Bytes of one rendered band: poppler makes a picture of the band and a copy of it, so bands stay small.
constexpr std::size_t kBandBytes = std::size_t{4} << 20;
// Threads that render bands at the same time.
constexpr int kThreads = 4;

// poppler writes its complaints about broken files to stderr; the caller reports failures itself.
void QuietPoppler() {
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

bool Turned(const poppler::page& p) {
    const auto o = p.orientation();
    return o == poppler::page::landscape || o == poppler::page::seascape;
}

} // namespace

struct PdfPages::Impl {
    std::unique_ptr<poppler::document> doc;
    // What opened the document: the band renderers open their own copy of it.
    std::string path;
    std::string password;

    std::unique_ptr<poppler::page> page(int n) const {
        if (!doc || doc->is_locked() || n < 1 || n > doc->pages()) return nullptr;
        return std::unique_ptr<poppler::page>(doc->create_page(n - 1));
    }
};

PdfPages::PdfPages() : d_(std::make_unique<Impl>()) {
    QuietPoppler();
}

PdfPages::~PdfPages() = default;

OpenStatus PdfPages::open(const std::string& path, const std::string& password) {
    d_->doc.reset();
    try {
        d_->doc.reset(poppler::document::load_from_file(path, password, password));
    } catch (...) {
        d_->doc.reset();
    }
    if (!d_->doc) return OpenStatus::Failed;
    d_->path = path;
    d_->password = password;
    return d_->doc->is_locked() ? OpenStatus::Locked : OpenStatus::Opened;
}

bool PdfPages::unlock(const std::string& password) {
    if (!d_->doc) return false;
    if (d_->doc->is_locked()) {
        d_->doc->unlock(password, password);
        if (!d_->doc->is_locked()) d_->password = password;
    }
    return !d_->doc->is_locked();
}

bool PdfPages::isOpen() const {
    return d_->doc && !d_->doc->is_locked();
}

bool PdfPages::encrypted() const {
    // poppler tells encryption only once the document is open; a locked one is encrypted by definition.
    return d_->doc && (d_->doc->is_locked() || d_->doc->is_encrypted());
}

int PdfPages::pageCount() const {
    return isOpen() ? d_->doc->pages() : 0;
}

bool PdfPages::pageSizeMm(int n, double& widthMm, double& heightMm) const {
    const auto p = d_->page(n);
    if (!p) return false;
    const poppler::rectf r = p->page_rect(poppler::crop_box);
    double w = std::abs(r.width()) * kMmPerPoint, h = std::abs(r.height()) * kMmPerPoint;
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) return false;
    if (Turned(*p)) std::swap(w, h);
    widthMm = w;
    heightMm = h;
    return true;
}

bool PdfPages::renderSize(int n, double dpi, int& width, int& height) const {
    double w = 0, h = 0;
    if (!pageSizeMm(n, w, h) || !std::isfinite(dpi) || dpi <= 0) return false;
    const double pw = std::max(1.0, std::round(w / 25.4 * dpi)), ph = std::max(1.0, std::round(h / 25.4 * dpi));
    if (pw * ph > static_cast<double>(kMaxRenderPixels) || pw > 1e9 || ph > 1e9) return false;
    width = static_cast<int>(pw);
    height = static_cast<int>(ph);
    return true;
}

bool PdfPages::renderPage(int n, double dpi, RgbPicture& out) const {
    out = RgbPicture{};
    int w = 0, h = 0;
    if (!d_->page(n) || !renderSize(n, dpi, w, h)) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 3;
    const int band = static_cast<int>(std::max<std::size_t>(1, kBandBytes / row));
    const int bands = (h + band - 1) / band;
    try {
        out.pixels.resize(row * static_cast<std::size_t>(h));
    } catch (...) {
        out = RgbPicture{};
        return false;
    }
    // Bands are independent: a few threads render them, each from a document of its own (poppler renders one
    // document on one thread at a time), into disjoint rows of the one buffer.
    std::atomic<bool> ok{true};
    std::atomic<int> next{0};
    auto work = [&] {
        try {
            std::unique_ptr<poppler::document> doc(
                poppler::document::load_from_file(d_->path, d_->password, d_->password));
            std::unique_ptr<poppler::page> p(doc && !doc->is_locked() ? doc->create_page(n - 1) : nullptr);
            if (!p) throw std::bad_alloc();
            poppler::page_renderer r;
            r.set_image_format(poppler::image::format_rgb24);
            r.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
            r.set_paper_color(0xffffffff);
            for (int b = next++; b < bands && ok; b = next++) {
                const int y = b * band, rows = std::min(band, h - y);
                const poppler::image img = r.render_page(p.get(), dpi, dpi, 0, y, w, rows);
                if (!img.is_valid() || img.width() != w || img.height() != rows ||
                    img.format() != poppler::image::format_rgb24)
                    throw std::bad_alloc();
                const std::size_t stride = static_cast<std::size_t>(img.bytes_per_row());
                for (int k = 0; k < rows; ++k)
                    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y + k) * row,
                                img.const_data() + static_cast<std::size_t>(k) * stride, row);
            }
        } catch (...) {
            ok = false;
        }
    };
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(kThreads, bands));
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
    } catch (...) {
        // Fewer helpers: the bands are shared out all the same.
    }
    work();
    for (std::thread& t : helpers)
        t.join();
    if (!ok) {
        out = RgbPicture{};
        return false;
    }
    out.width = w;
    out.height = h;
    out.stride = row;
    return true;
}

} // namespace qv::pdf
