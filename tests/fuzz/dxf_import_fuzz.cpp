// libFuzzer target of the DXF imports into the input grids: each input is written to this process's own drawing
// file and imported as facades and as openings, with the comma as the user's separator. A first byte 0 to 6 chooses
// the drawing unit (mm, cm, dm, m, inch, µm, km) and is not part of the drawing; any other first byte begins the
// drawing, which is read in millimetres, so that the drawings of the tests are seeds as they are. The target aborts
// when an import writes outside the rows below the grid's last named row, changes a row it found, or leaves the
// grids touched after refusing the file, and when a facade it writes is narrower than the checks accept.
#include "forms/dxfin_frm.h"
#include "forms/inputfrm.h"
#include "fuzz_file.h"
#include "io/dxf/dxfgroepen.h"
#include "io/dxf/dxfketen.h"
#include "model/declaratie.h"
#include "model/gevelbreedte.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

qvfuzz::InputFile dxf;

constexpr int StartRijen = 4; // named rows the grids start with

// The units a first byte 0 .. 6 chooses, as the import window lists them: its four own and, as a fifth item, a unit
// the drawing names (inch, micrometre, kilometre).
std::vector<std::string> Eenheden() {
    std::vector<std::string> e{"mm", "cm", "dm", "m"};
    for (int insunits : {1, 13, 7}) {
        qv::DxfEenheid u;
        if (!qv::DxfInsunitsEenheid(insunits, u)) std::abort();
        e.push_back(qv::DxfEenheidTekst(u));
    }
    return e;
}

const std::vector<std::string> eenheden = Eenheden();

// Chooses the unit from the first byte and strips it; an input that starts otherwise is a drawing in millimetres.
void KiesEenheid(const std::uint8_t*& data, std::size_t& size) {
    std::size_t keuze = 0;
    if (size > 0 && data[0] < eenheden.size()) {
        keuze = data[0];
        ++data;
        --size;
    }
    if (keuze < 4) {
        qv::dxfin_form->eenheidcombo.setItems({"mm", "cm", "dm", "m"});
        qv::dxfin_form->eenheidcombo.setItemIndex(static_cast<int>(keuze));
    } else {
        qv::dxfin_form->eenheidcombo.setItems({"mm", "cm", "dm", "m", eenheden[keuze]});
        qv::dxfin_form->eenheidcombo.setItemIndex(4);
    }
    if (qv::dxfin_form->eenheidcombo.text() != eenheden[keuze]) std::abort();
}

void Vul(qv::ui::StringGrid& g) {
    g.setRowCount(StartRijen + 2);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < g.colCount(); ++c)
            g.setCell(c, r, r <= StartRijen ? "v" + std::to_string(r) + "_" + std::to_string(c) : "");
}

// The grid as text, rows 0 .. StartRijen, and its row count.
std::string Kop(const qv::ui::StringGrid& g) {
    std::string t;
    for (int r = 0; r <= StartRijen; ++r)
        for (int c = 0; c < g.colCount(); ++c)
            t += g.cell(c, r) + "\t";
    return t;
}

// Every facade row written, from its corners as written, is at least as wide as the checks accept.
void GevelsBreedGenoeg(const qv::ui::StringGrid& g, int geschreven) {
    for (int r = StartRijen + 1; r <= StartRijen + geschreven; ++r) {
        double v[4];
        for (int c = 0; c < 4; ++c) {
            std::string t = g.cell(c + 2, r);
            std::replace(t.begin(), t.end(), ',', '.');
            if (std::from_chars(t.data(), t.data() + t.size(), v[c]).ec != std::errc()) std::abort();
        }
        if (!qv::GevelBreedGenoeg(qv::DxfGevelBreedte({v[0], v[1], 0.0}, {v[2], v[3], 0.0}))) std::abort();
    }
}

void Importeer(qv::ui::StringGrid& g, bool openingen) {
    Vul(g);
    const std::string kop = Kop(g);
    const int rijen = g.rowCount();
    qv::ui::Headless().reset();
    const int geschreven = openingen ? qv::inputform->dxfread_openingen(qv::dxfin_form->statusedit, "K")
                                     : qv::inputform->dxfread_blokken(qv::dxfin_form->statusedit);
    if (Kop(g) != kop) std::abort();
    if (geschreven <= 0 && g.rowCount() != rijen) std::abort();
    if (geschreven > 0 && g.rowCount() < StartRijen + 1 + geschreven) std::abort();
    // The rows written are the ones right below the named rows, each named.
    for (int r = StartRijen + 1; r <= StartRijen + geschreven; ++r)
        if (g.cell(1, r).empty()) std::abort();
    if (geschreven >= 0 && !g.cell(1, StartRijen + geschreven + 1).empty()) std::abort();
    if (!openingen) GevelsBreedGenoeg(g, geschreven);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dxf.Open("qv_fuzz_dxfimport");
    qv::os::SetDecimalSeparator(',');
    qv::InitDeclaratie();
    qv::inputform = new qv::Tinputform();
    qv::dxfin_form = new qv::Tdxfin_form();
    qv::dxfin_form->Edit1.setText(dxf.path());
    qv::dxfin_form->naam.setText("F");
    // Compartment K: level 2, 3 high.
    qv::brandruimtes.assign(2, {});
    qv::nrbrandruimten = 1;
    qv::brandruimtes[1].naam = "K";
    qv::brandruimtes[1].nivo = 2.0;
    qv::brandruimtes[1].bH = 3.0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KiesEenheid(data, size);
    dxf.Write(data, size);
    Importeer(qv::inputform->StringGrid2, false);
    Importeer(qv::inputform->StringGrid1, true);
    if (qv::dxfbestand.isOpen()) std::abort();
    if (qv::os::DecimalSeparator() != ',') std::abort();
    return 0;
}
