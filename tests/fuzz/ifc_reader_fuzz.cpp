// libFuzzer target of the IFC reader: each input is written to this process's own IFC file and read into the
// entity tables; the tables are then checked for values that must never occur, and the walls are converted into
// facade rows, which must hold no infinite or undefined number.
#include "io/ifcbestand.h"
#include "io/ifcwanden.h"
#include "model/declaratie.h"
#include "platform/os/folders.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int ifcfd = -1;
std::string ifcpad;

void eindig(const qv::TIFCcoords& c) {
    if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.Z)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string naam = (std::filesystem::path(qv::os::tempFolder()) / "qv_fuzz_ifc_XXXXXX").string();
    ifcfd = ::mkstemp(naam.data());
    if (ifcfd < 0) std::abort();
    ::unlink(naam.c_str());
    ifcpad = "/proc/self/fd/" + std::to_string(ifcfd);
    qv::os::SetDecimalSeparator('.');
    qv::InitDeclaratie();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(ifcfd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(ifcfd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    const bool gelezen = qv::ReadIFCbestand(ifcpad);
    if (!gelezen && qv::nrIFCLines != 0) std::abort();
    for (int i = 1; i <= qv::nrIFCLocalPlacements; ++i) {
        eindig(qv::IFCLocalPlacements[static_cast<std::size_t>(i)].WC);
        eindig(qv::IFCLocalPlacements[static_cast<std::size_t>(i)].DeltaWC);
    }
    for (int i = 1; i <= qv::nrIFCPolyLoopTable; ++i) {
        const qv::TIFCPolyLoops& l = qv::IFCPolyLoopTable[static_cast<std::size_t>(i)];
        if (!std::isfinite(l.HoekHor) || !std::isfinite(l.Hoogte) || !std::isfinite(l.breedte)) std::abort();
        eindig(l.normaal);
    }
    for (int i = 1; i <= qv::nrIFCLocalPlacements; ++i) {
        const qv::TIFCLocalPlacement& p = qv::IFCLocalPlacements[static_cast<std::size_t>(i)];
        eindig(p.dirX);
        eindig(p.dirY);
        eindig(p.dirZ);
    }
    for (int i = 1; i <= qv::nrIFCObjects; ++i) {
        const qv::TIFCObject& o = qv::IFCObjects[static_cast<std::size_t>(i)];
        if (!std::isfinite(o.IFCHeight) || !std::isfinite(o.IFCWidth) || !std::isfinite(o.IFCLength)) std::abort();
        eindig(o.AsBegin);
        eindig(o.AsEind);
        eindig(o.AsLinks);
        if (!std::isfinite(o.VlakMin) || !std::isfinite(o.VlakMax) || o.VlakMin > o.VlakMax) std::abort();
        if (!std::isfinite(o.LichaamHoogte) || o.LichaamHoogte < 0) std::abort();
        if (o.nrOpeningHoeken != 0 && o.nrOpeningHoeken != 8) std::abort();
        for (int k = 0; k < o.nrOpeningHoeken; ++k)
            eindig(o.OpeningHoeken[k]);
        for (const auto& lus : o.OpeningVlakken)
            for (const qv::TIFCcoords& c : lus)
                eindig(c);
    }
    for (const bool form : {false, true}) {
        qv::ui::StringGrid gevelgrid, ruimtegrid;
        gevelgrid.setColCount(12);
        ruimtegrid.setColCount(12);
        gevelgrid.setRowCount(2);
        ruimtegrid.setRowCount(2);
        const qv::IfcWandenUitkomst uit = qv::IfcWandenNaarRijen(gevelgrid, ruimtegrid, form);
        if (uit.gevelrijen > qv::nrIFCObjects) std::abort();
        for (int r = 1; r < gevelgrid.rowCount(); ++r)
            for (int c = 2; c <= 9; ++c) {
                const std::string& t = gevelgrid.cell(c, r);
                if (t.find_first_not_of("-0123456789.,") != std::string::npos) std::abort();
            }
    }
    if (qv::ui::Headless().messageCount() > 2) std::abort();
    qv::ui::Headless().reset();
    return 0;
}
