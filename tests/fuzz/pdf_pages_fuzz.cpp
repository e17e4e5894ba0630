// libFuzzer target of the PDF page opening: each input is written to this process's own file, opened (a locked one
// is tried with a password), and its first pages measured; a size must be a positive finite number and a render
// size must stay under the renderer's limit.
#include "fuzz_file.h"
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

qvfuzz::InputFile pdf;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pdf.Open("qv_fuzz_pdf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pdf.Write(data, size);
    qv::pdf::PdfPages doc;
    const qv::pdf::OpenStatus st = doc.open(pdf.path());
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
