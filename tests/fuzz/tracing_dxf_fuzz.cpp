// libFuzzer target of the tracing window's DXF drawing: each input is written to this process's own drawing file,
// read, fitted and drawn as the picture; a drawing that is accepted must give a whole picture and a finite scale.
#include "fuzz_file.h"
#include "io/tracing/overtrekdxf.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

qvfuzz::InputFile dxf;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dxf.Open("qv_fuzz_overtrek");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dxf.Write(data, size);
    qv::DxfPlaatje uit;
    std::string melding;
    if (qv::MaakDxfPlaatje(dxf.path(), uit, melding)) {
        if (uit.plaatje.width != qv::DxfPlaatjeBreed || uit.plaatje.height != qv::DxfPlaatjeHoog) std::abort();
        if (!std::isfinite(uit.schaal.schaalx) || !std::isfinite(uit.schaal.schaaly) || uit.schaal.schaalx <= 0)
            std::abort();
    } else if (melding.empty()) {
        std::abort();
    }
    return 0;
}
