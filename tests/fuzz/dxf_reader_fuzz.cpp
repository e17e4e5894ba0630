// libFuzzer target of the DXF reading: each input is written to this process's own drawing file and read twice by
// the driver, once stepping over LINE entities and once not, with every polyline's points summed.
#include "fuzz_file.h"
#include "io/dxfgroepen.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

qvfuzz::InputFile dxf;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dxf.Open("qv_fuzz_dxf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dxf.Write(data, size);
    for (bool lijnen : {true, false}) {
        double som = 0.0;
        try {
            qv::ReadDxfTekening(
                dxf.path(),
                [&](bool, int aantal) {
                    if (aantal < 0 || aantal > qv::MaxDxfPunten) std::abort();
                    for (int i = 1; i <= aantal; ++i)
                        som += qv::dxfpunten[static_cast<std::size_t>(i)].x;
                    return qv::nrdxfobjecten < 5000;
                },
                lijnen);
        } catch (const qv::DxfError&) {
        }
        if (qv::dxfbestand.isOpen()) std::abort();
        (void)som;
    }
    return 0;
}
