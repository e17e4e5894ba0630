// libFuzzer target of the tracing window's DXF drawing: each input is written to this process's own drawing file,
// read, fitted and drawn as the picture; a drawing that is accepted must give a whole picture and a finite scale.
#include "io/overtrekdxf.h"
#include "platform/os/folders.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int dxffd = -1;
std::string dxfpad;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string naam = (std::filesystem::path(qv::os::tempFolder()) / "qv_fuzz_overtrek_XXXXXX").string();
    dxffd = ::mkstemp(naam.data());
    if (dxffd < 0) std::abort();
    ::unlink(naam.c_str());
    dxfpad = "/proc/self/fd/" + std::to_string(dxffd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(dxffd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(dxffd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    qv::DxfPlaatje uit;
    std::string melding;
    if (qv::MaakDxfPlaatje(dxfpad, uit, melding)) {
        if (uit.plaatje.width != qv::DxfPlaatjeBreed || uit.plaatje.height != qv::DxfPlaatjeHoog) std::abort();
        if (!std::isfinite(uit.schaal.schaalx) || !std::isfinite(uit.schaal.schaaly) || uit.schaal.schaalx <= 0)
            std::abort();
    } else if (melding.empty()) {
        std::abort();
    }
    return 0;
}
