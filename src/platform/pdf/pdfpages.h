// PDF pages as pictures: a document opened with a password when it is locked, its pages' sizes as they are shown,
// and a page rendered at a resolution into one RGB buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv::pdf {

// An RGB picture: 3 bytes a pixel, rows from the top, `stride` bytes apart.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }
};

enum class OpenStatus {
    Opened, // readable (not encrypted, or encrypted and the password opened it)
    Locked, // encrypted and the password was refused: unlock() may try another
    Failed  // missing, unreadable or no PDF at all
};

// Largest picture renderPage makes, in pixels (about 800 MB of RGB), so that a hostile page size fails cleanly.
constexpr std::int64_t kMaxRenderPixels = std::int64_t{1} << 28;

class PdfPages {
public:
    PdfPages();
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Opens the file; the password is tried as both the owner's and the user's. An earlier document is closed.
    OpenStatus open(const std::string& path, const std::string& password = {});
    // Tries another password on a locked document; true when the document is readable now.
    bool unlock(const std::string& password);
    // Loaded and not locked.
    bool isOpen() const;
    bool encrypted() const;
    int pageCount() const;

    // Size of page n (1-based) in millimetres as it is shown: a page turned by a quarter reports its width and
    // height swapped. False when there is no such page or its size is no positive number.
    bool pageSizeMm(int n, double& widthMm, double& heightMm) const;
    // Pixel size of page n rendered at `dpi`: each side rounded, at least 1. False as pageSizeMm.
    bool renderSize(int n, double dpi, int& width, int& height) const;
    // Renders page n at `dpi` on white paper into `out`, which is allocated once and filled band by band, so that no
    // second picture of the page's size is ever held. False (out emptied) when the page cannot be rendered or its
    // picture would exceed kMaxRenderPixels.
    bool renderPage(int n, double dpi, RgbPicture& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace qv::pdf
