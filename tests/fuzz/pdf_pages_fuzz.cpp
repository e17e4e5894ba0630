// libFuzzer target of the PDF page opening: each input is written to this process's own file, opened (a locked one
// is tried with a password), and its first pages measured; a size must be a positive finite number and a render
// size must stay under the renderer's limit.
#include "platform/os/folders.h"
#include "platform/pdf/pdfpages.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int pdffd = -1;
std::string pdfpad;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string naam = (std::filesystem::path(qv::os::tempFolder()) / "qv_fuzz_pdf_XXXXXX").string();
    pdffd = ::mkstemp(naam.data());
    if (pdffd < 0) std::abort();
    ::unlink(naam.c_str());
    pdfpad = "/proc/self/fd/" + std::to_string(pdffd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(pdffd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(pdffd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    qv::pdf::PdfPages doc;
    const qv::pdf::OpenStatus st = doc.open(pdfpad);
    if (st == qv::pdf::OpenStatus::Locked && (doc.isOpen() || !doc.encrypted())) std::abort();
    if (st == qv::pdf::OpenStatus::Locked) doc.unlock("geheim");
    if (!doc.isOpen()) {
        if (doc.pageCount() != 0) std::abort();
        return 0;
    }
    for (int p = 1; p <= std::min(doc.pageCount(), 3); ++p) {
        double w = 0, h = 0;
        if (!doc.pageSizeMm(p, w, h)) continue;
        if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) std::abort();
        int pw = 0, ph = 0;
        if (doc.renderSize(p, 150, pw, ph) &&
            (pw < 1 || ph < 1 || static_cast<std::int64_t>(pw) * ph > qv::pdf::kMaxRenderPixels))
            std::abort();
    }
    return 0;
}
