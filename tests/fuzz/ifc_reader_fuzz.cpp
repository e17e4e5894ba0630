// libFuzzer target of the IFC reader: each input is written to this process's own IFC file and read into the
// entity tables; the tables are then checked for values that must never occur, and the walls are converted into
// facade rows, which must hold no infinite or undefined number. The conversion runs as the IFC form runs it, and as
// the import command runs it, on the input screen of the headless windows; the latter's rows are then completed as
// the control window's "Afronden IFC import" completes them, and the completion's moves of the facades are checked
// (tests/common/ifc_completion_checks.h).
#include "../common/ifc_completion_checks.h"
#include "app/createforms.h"
#include "forms/ifccontrolfrm.h"
#include "forms/inputfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "model/declaratie.h"
#include "platform/os/folders.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int ifcfd = -1;
std::string ifcpad;
// The input screen's grids and their row counts when empty.
qv::ui::StringGrid* invoergrids[3];
int invoerrijen[3];

void eindig(const qv::TIFCcoords& c) {
    if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.Z)) std::abort();
}

// The facade rows that a conversion wrote hold plain numbers in their coordinate and size columns.
void GetalRijen(const qv::ui::StringGrid& gevelgrid) {
    for (int r = 1; r < gevelgrid.rowCount(); ++r)
        for (int c = 2; c <= 9; ++c) {
            const std::string& t = gevelgrid.cell(c, r);
            if (t.find_first_not_of("-0123456789.,") != std::string::npos) std::abort();
        }
}

// The import command's conversion through the control window into the input screen's grids, then the completion
// with the checks of its moves.
void ImporterenEnAfronden() {
    qv::ui::StringGrid& gevelgrid = qv::inputform->StringGrid2;
    qv::IFCcontrolform->Button1Click();
    if (qv::ifcuitkomst.gevelrijen > qv::nrIFCObjects) std::abort();
    GetalRijen(gevelgrid);
    if (qv::ui::Headless().messageCount() > 2) std::abort();
    // The command stops here when no wall gave a row.
    if (qv::ifcuitkomst.gevelrijen < 1) return;
    const qvtest::IfcAfrondenControle controle(qv::ifcuitkomst, gevelgrid);
    qv::IfcImportAfronden(qv::ifcuitkomst, gevelgrid, qv::inputform->StringGrid1);
    const qvtest::IfcAfrondenControle::Uitslag uitslag = controle.Na(gevelgrid);
    if (!uitslag.fout.empty()) {
        std::fprintf(stderr, "ifc_reader_fuzz: the completion %s\n", uitslag.fout.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string naam = (std::filesystem::path(qv::os::tempFolder()) / "qv_fuzz_ifc_XXXXXX").string();
    ifcfd = ::mkstemp(naam.data());
    if (ifcfd < 0) std::abort();
    ::unlink(naam.c_str());
    ifcpad = "/proc/self/fd/" + std::to_string(ifcfd);
    // Making the windows creates the user data folder, and ignores a failure: below a device nothing is created.
    ::setenv("XDG_DATA_HOME", "/dev/null", 1);
    qv::os::SetDecimalSeparator('.');
    // The windows are made once: making them for every input would cost most of its time. Each input starts from
    // the model's start-up state (InitModel: records, errors, severity flags, undo ring) and the emptied grids (the
    // windows come with the example model in them).
    qv::CreateForms();
    invoergrids[0] = &qv::inputform->StringGrid1;
    invoergrids[1] = &qv::inputform->StringGrid2;
    invoergrids[2] = &qv::inputform->StringGrid3;
    for (int i = 0; i < 3; ++i)
        invoerrijen[i] = invoergrids[i]->rowCount();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(ifcfd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(ifcfd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    qv::InitModel();
    for (int i = 0; i < 3; ++i) {
        invoergrids[i]->setRowCount(1);
        invoergrids[i]->setRowCount(invoerrijen[i]);
    }
    const bool gelezen = qv::ReadIFCbestand(ifcpad);
    if (gelezen) qv::AnalyseIFCbestand();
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
    {
        // The IFC form's variant, into grids of its own.
        qv::ui::StringGrid gevelgrid, ruimtegrid;
        gevelgrid.setColCount(12);
        ruimtegrid.setColCount(12);
        gevelgrid.setRowCount(2);
        ruimtegrid.setRowCount(2);
        const qv::IfcWandenUitkomst uit = qv::IfcWandenNaarRijen(gevelgrid, ruimtegrid, true);
        if (uit.gevelrijen > qv::nrIFCObjects) std::abort();
        GetalRijen(gevelgrid);
    }
    ImporterenEnAfronden();
    qv::ifcuitkomst = {};
    qv::ifcbezig = true;
    qv::ui::Headless().reset();
    return 0;
}
