// libFuzzer target of the DXF reading: each input is written to this process's own drawing file and read twice by
// the driver, once stepping over LINE entities and once not, with every polyline's points summed; then read as the
// imports read it, with the arcs of its polylines followed. The target aborts when a polyline's bulges do not match
// its points, or when a followed polyline loses a vertex, gains a point off its arcs or one beyond the range.
#include "fuzz_file.h"
#include "io/dxf/dxfbogen.h"
#include "io/dxf/dxfgroepen.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

qvfuzz::InputFile dxf;

bool sameDxfPoint(const qv::punt& a, const qv::punt& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The followed polyline holds every vertex in order, each starting a straight segment or an arc of its own, and
// after a vertex that starts an arc only points of that arc; all within range.
void checkFollowed(const qv::DxfPolylijn& p, const qv::DxfGevolgdeLijn& g) {
    if (p.bulges.size() != p.eigen.size() || p.punten.size() != p.eigen.size()) std::abort();
    if (g.punten.size() != g.eigen.size() || g.boog.size() != g.punten.size()) std::abort();
    std::size_t v = 0;
    for (std::size_t i = 0; i < g.punten.size(); ++i) {
        const qv::punt& q = g.punten[i];
        if (!(std::abs(q.x) <= qv::MaxDxfCoordinaat && std::abs(q.y) <= qv::MaxDxfCoordinaat)) std::abort();
        const bool hoekpunt = i == 0 || g.boog[i] == 0 || g.boog[i] != g.boog[i - 1];
        if (!hoekpunt) continue;
        if (v >= p.eigen.size() || !sameDxfPoint(g.eigen[i], p.eigen[v]) || !sameDxfPoint(q, p.punten[v])) std::abort();
        ++v;
    }
    if (v != p.eigen.size()) std::abort();
}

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
    try {
        int polylijnen = 0;
        qv::ReadDxfPolylijnen(dxf.path(), [&](const qv::DxfPolylijn& p) {
            // In millimetres, as facades and as an opening.
            checkFollowed(p, qv::DxfVolgBogen(p, 50.0, 1.0));
            checkFollowed(p, qv::DxfVolgBogen(p, 1e300, 0.0, true));
            return ++polylijnen < 200;
        });
    } catch (const qv::DxfError&) {
    }
    if (qv::dxfbestand.isOpen()) std::abort();
    return 0;
}
