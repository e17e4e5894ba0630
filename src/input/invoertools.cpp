// Further tools of the input screen: help, the 3D look at one facade, and the hidden tools (compartment-grid import,
// facade lists from block names, the Radiance text, the column-layout report) with the steel file readers.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "forms/staal_form.h"
#include "forms/visualfrm.h"
#include "input/undo.h"
#include "io/ruimteimport.h"
#include "io/staalbestanden.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/resultatenvlag.h"
#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"

namespace qv {

namespace {

// Column "Gekoppelde gevels" of the compartment grid.
constexpr int kGekoppeldeGevels = 11;

// A grid edit that changed cells: stale results, a changed model, one undo step.
void MarkeerGridGewijzigd(const char* grid) {
    MarkeerResultatenVerouderd();
    laatstegrid = grid;
    BewaarInvoerStap(true);
}

// The Radiance corner line: X, minus Z and Y, always with ".".
std::string RadianceHoek(const TVectorj& p) {
    const auto f = [](double v) { return os::FormatFloat("0.000", v, '.'); };
    return "      " + f(p.X) + "  " + f(-p.Z) + "  " + f(p.Y);
}

// A number of a layout message: a part of a whole in percent, "0.0".
std::string ProcentInvoertools(int deel, int geheel) {
    return os::FormatFloat("0.0", geheel > 0 ? 100.0 * deel / geheel : 0.0);
}

// The file the steel window's open dialog chose (its first one).
std::string GekozenStaalbestand() {
    if (staal_frm == nullptr) return {};
    const ui::OpenDialog& d = staal_frm->OpenDialog1;
    return d.files.empty() ? d.fileName : d.files.front();
}

// Reads a steel file into a copy of the steel tables, which replaces them only when the whole file was read; a file
// that cannot be opened or read shows `fout`, a UTF-16 file its own message. The copy starts as the current tables.
bool LeesStaalbestand(const std::string& pad, const char* fout,
                      const std::function<void(const std::vector<std::string>&, StaalTabellen&)>& lees) {
    if (os::IsUtf16File(pad)) {
        ui::ShowMessage(os::Utf16Message(pad));
        return false;
    }
    try {
        const std::optional<std::vector<std::string>> regels = os::ReadTextLines(pad);
        if (regels) {
            const auto tabellen = std::make_unique<StaalTabellen>();
            HaalStaalTabellen(*tabellen);
            lees(*regels, *tabellen);
            ZetStaalTabellen(*tabellen);
            return true;
        }
    } catch (const std::exception&) {
    }
    ui::ShowMessage(fout);
    return false;
}

} // namespace

void Tinputform::KoppelInvoertools() {
    PopupMenu2.add(viewgevel3D1);
    Invoer1.add(Staalelementen1);
    viewgevel3D1.onClick = [this] { viewgevel3D1Click(); };
    helpbestand1.onClick = [this] { help2Click(); };
    gridimporteren.onClick = [this] { gridimporterenClick(); };
    Button3.setCaption("newbloks");
    Button3.onClick = [this] { Button3Click(); };
    toradiance.onClick = [this] { toradianceClick(); };
    Button1.setCaption("leeskolominstelling");
    Button1.onClick = [this] { Button1Click(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&gridimporteren, &Button3, &toradiance, &Button1, &Memo1})
        c->setVisible(false);
    OpenDialog1.title = "DXF inlezen";
    OpenDialog1.filter = "DXF files (*.dxf)|*.dxf";
}

void Tinputform::help2Click() {
    OpenHelpPdf();
}

void Tinputform::viewgevel3D1Click() {
    const ui::GridRect sel = StringGrid2.selection();
    if (sel.top != sel.bottom) {
        ui::ShowMessage("selecteer 1 gevel...");
        return;
    }
    // A name the facade table does not hold leaves the camera where it is.
    const int gevel = FindGevelByName(StringGrid2.cell(1, sel.top));
    if (visualform == nullptr) return;
    if (gevel > 0) CentreerOpGevel(gevel, 40.0, 45.0);
    visualform->show();
    visualform->updatebtn.click();
}

void Tinputform::gridimporterenClick() {
    // The dialog starts in the folder of the model file.
    OpenDialog1.initialDir = ExtractFolderOrEmpty(invoerbestand);
    if (!OpenDialog1.execute()) return;
    // The whole file is read before the grid is touched, so that a file that cannot be read changes nothing.
    std::vector<RuimteImportRegel> import;
    if (os::IsUtf16File(OpenDialog1.fileName)) {
        ui::ShowMessage(os::Utf16Message(OpenDialog1.fileName));
        return;
    }
    try {
        const std::optional<std::vector<std::string>> regels = os::ReadTextLines(OpenDialog1.fileName);
        if (!regels) {
            ui::ShowMessage(RuimteImportFout);
            return;
        }
        import = LeesRuimteImport(*regels);
    } catch (const std::exception&) {
        ui::ShowMessage(RuimteImportFout);
        return;
    }
    BeginInvoerCommando();
    if (ZetRuimteImport(StringGrid3, import) > 0) MarkeerGridGewijzigd("stringgrid3");
}

void Tinputform::Button3Click() {
    BeginInvoerCommando();
    GridsToModel();
    // The facades of each block name (by its key, NameKeyAz: a block name is a name), in facade-table order, each
    // followed by a blank.
    std::map<std::string, std::string> perBlok;
    const int laatsteGevel = LaatsteIndex(nrgevels, gevels);
    for (int g = 1; g <= laatsteGevel; ++g) {
        const Tgevel& gevel = gevels[static_cast<size_t>(g)];
        perBlok[NameKeyAz(gevel.bloknaam)] += gevel.name + " ";
    }
    bool gewijzigd = false;
    const int laatsteRuimte = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int b = 1; b <= laatsteRuimte; ++b) {
        const Tbrandruimte& ruimte = brandruimtes[static_cast<size_t>(b)];
        if (Trim(ruimte.bloknaam).empty()) continue;
        const auto namen = perBlok.find(NameKeyAz(ruimte.bloknaam));
        const int rij = ruimte.gridindex;
        if (namen == perBlok.end() || rij < 1 || rij >= StringGrid3.rowCount()) continue;
        if (StringGrid3.cell(kGekoppeldeGevels, rij) != namen->second) {
            StringGrid3.setCell(kGekoppeldeGevels, rij, namen->second);
            gewijzigd = true;
        }
    }
    if (gewijzigd) MarkeerGridGewijzigd("stringgrid3");
}

void Tinputform::toradianceClick() {
    // Every number is written with "." whatever the user's decimal separator; an error ends the text quietly.
    std::vector<std::string> regels;
    try {
        const int laatste = LaatsteIndex(nrgevels, gevels);
        for (int i = 1; i <= laatste; ++i) {
            const Tgevel& g = gevels[static_cast<size_t>(i)];
            regels.insert(regels.end(), {" ", "red_plastic polygon  " + g.name, "0", "0", "12", RadianceHoek(g.a),
                                         RadianceHoek(g.b), RadianceHoek(g.d), RadianceHoek(g.c)});
        }
    } catch (const std::exception&) {
    }
    Memo1.setLines(std::move(regels));
}

void Tinputform::Button1Click() {
    const ui::StringGrid& g = StringGrid1;
    std::string kolommen = "stringgrid1  ";
    for (int c = 0; c < g.colCount(); ++c)
        kolommen += ProcentInvoertools(g.colWidth(c), g.width()) + " ";
    ui::ShowMessage(kolommen);
    ui::ShowMessage(ProcentInvoertools(g.left(), width()) + " " + ProcentInvoertools(g.width(), width()) + " " +
                    ProcentInvoertools(g.top(), height()) + " " + ProcentInvoertools(g.height(), height()));
    ui::ShowMessage(std::to_string(width()) + " " + std::to_string(height()));
}

void Tinputform::read_staal(bool& gelukt) {
    gelukt = LeesStaalbestand(
        GekozenStaalbestand(), StaalElementenFout,
        [](const std::vector<std::string>& regels, StaalTabellen& t) { LeesStaalElementen(regels, t); });
}

void Tinputform::read_staal_gegevens(bool& gelukt) {
    gelukt = LeesStaalbestand(GekozenStaalbestand(), StaalTemperatuurFout,
                              [](const std::vector<std::string>& regels, StaalTabellen& t) {
                                  // One message for the file, not one per bad line: a wrong file chosen would bring
                                  // thousands.
                                  bool gemeld = false;
                                  LeesStaalTemperaturen(regels, t, [&gemeld](int) {
                                      if (!std::exchange(gemeld, true)) ui::ShowMessage(StaalTemperatuurRegelFout);
                                  });
                              });
}

void Tinputform::LeesStaalResultaat(bool& gelukt) {
    gelukt = false;
    if (staal_frm == nullptr || !staal_frm->OpenDialog1.execute()) return;
    gelukt = LeesStaalbestand(GekozenStaalbestand(), StaalResultaatFout,
                              [](const std::vector<std::string>& regels, StaalTabellen& t) {
                                  bool gemeld = false;
                                  LeesStaalResultaten(regels, t, [&gemeld](int) {
                                      if (!std::exchange(gemeld, true)) ui::ShowMessage(StaalResultaatRegelFout);
                                  });
                              });
}

} // namespace qv
