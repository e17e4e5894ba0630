// libFuzzer target of the DXF reading: each input is written to this process's own drawing file and read twice by
// the driver, once stepping over LINE entities and once not, with every polyline's points summed.
#include "io/dxfgroepen.h"
#include "platform/os/folders.h"

#include <unistd.h>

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
    std::string naam = (std::filesystem::path(qv::os::tempFolder()) / "qv_fuzz_dxf_XXXXXX").string();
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
    for (bool lijnen : {true, false}) {
        double som = 0.0;
        try {
            qv::ReadDxfTekening(
                dxfpad,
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
