// The input screen's DXF imports: a plan's polylines as facade rows, an elevation's as opening rows, written below
// the last named row of their grid; and the menu command that opens the DXF import window.
#include "forms/dxfin_frm.h"
#include "forms/inputfrm.h"
#include "io/dxfgroepen.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace qv {

namespace {

// More polylines than this stop an import.
constexpr int MaxDxfObjecten = 4999;
// Rows the grid grows by at a time.
constexpr int Groei = 25;
// A facade segment shorter than this (metres) is no facade.
constexpr double MinGevelLengte = 0.001;
// Rounding margin (metres) of the compartment's band.
constexpr double BandMarge = 1e-6;

double Eenheidfactor(const std::string& eenheid) {
    if (eenheid == "mm") return 0.001;
    if (eenheid == "cm") return 0.01;
    if (eenheid == "dm") return 0.1;
    return 1.0;
}

// Numbers in the grids take the user's decimal separator, also while the reader reads the drawing with ".".
std::string Getal(double v, char scheiding) {
    return os::FormatFloat("0.000", v, scheiding);
}

// The rows one import writes: below the last named row (from row 1 in a grid without names), growing the grid as
// it goes. An import that writes nothing leaves the row count as it was.
class RijSchrijver {
public:
    explicit RijSchrijver(ui::StringGrid& grid)
        : grid_(grid), rijen_(grid.rowCount()), basis_(LastFilledGridRow(1, grid)) {
        volgende_ = Trim(grid.cell(1, basis_)).empty() ? basis_ : basis_ + 1;
        grid_.setRowCount(grid_.rowCount() + Groei);
    }
    void schrijf(const std::vector<std::string>& cellen) {
        if (volgende_ >= grid_.rowCount()) grid_.setRowCount(grid_.rowCount() + Groei);
        for (std::size_t c = 0; c < cellen.size(); ++c)
            grid_.setCell(static_cast<int>(c) + 1, volgende_, cellen[c]);
        ++volgende_;
        ++geschreven_;
    }
    int geschreven() const { return geschreven_; }
    // Scrolls the grid to the base row (or 10 rows above it further down); nothing written: the old row count.
    void sluit() {
        if (geschreven_ == 0) grid_.setRowCount(rijen_);
        grid_.setTopRow(std::max(1, basis_ <= 20 ? basis_ : basis_ - 10));
    }

private:
    ui::StringGrid& grid_;
    int rijen_;
    int basis_;
    int volgende_ = 1;
    int geschreven_ = 0;
};

// Checks the file before anything changes: false, with its message shown, for an empty file, binary DXF, DWG,
// a file without text or one that cannot be read.
bool DxfBruikbaar(const std::string& pad) {
    try {
        switch (HerkenDxfSoort(pad)) {
        case DxfSoort::Tekst:
            return true;
        case DxfSoort::Leeg:
            ui::ShowMessage(DxfLeegMelding);
            return false;
        case DxfSoort::Binair:
            ui::ShowMessage(DxfBinairMelding);
            return false;
        case DxfSoort::Dwg:
            ui::ShowMessage(DxfDwgMelding);
            return false;
        case DxfSoort::GeenTekst:
            break;
        }
    } catch (const DxfError&) {
    }
    ui::ShowMessage(DxfFoutmelding);
    return false;
}

// Reads the drawing's polylines into `perPolylijn`, with the running count in the status field; the limit on the
// number of polylines and any read error end the reading with their message (the limit's only when `limietMelden`).
// False after a read error.
bool LeesPolylijnen(const std::string& pad, ui::Edit& status, const DxfPolylijnHandler& perPolylijn,
                    bool limietMelden = true) {
    try {
        ReadDxfPolylijnen(pad, [&](const DxfPolylijn& p) {
            status.setText(std::to_string(nrdxfobjecten));
            if (nrdxfobjecten - 1 > MaxDxfObjecten) {
                if (limietMelden)
                    ui::ShowMessage("meer dan " + std::to_string(MaxDxfObjecten) +
                                    " objecten ingevoerd; invoer afgebroken");
                return false;
            }
            return perPolylijn(p);
        });
        return true;
    } catch (const std::exception&) {
        ui::ShowMessage(DxfFoutmelding);
        return false;
    }
}

std::string Reeks(const std::string& prefix, int n) {
    return prefix + "_" + "1 .. " + prefix + "_" + std::to_string(n) + " ingevoerd ";
}

struct Rechthoek {
    double minx = 1e99;
    double miny = 1e99;
    double maxx = -1e99;
    double maxy = -1e99;
};

// The bounding rectangle of all points of an opening polyline; false when it has fewer than two distinct points.
bool OpeningRechthoek(const DxfPolylijn& p, Rechthoek& r) {
    r = Rechthoek{};
    bool twee = false;
    for (const punt& q : p.punten) {
        twee = twee || q.x != p.punten.front().x || q.y != p.punten.front().y;
        r.minx = std::min(r.minx, q.x);
        r.miny = std::min(r.miny, q.y);
        r.maxx = std::max(r.maxx, q.x);
        r.maxy = std::max(r.maxy, q.y);
    }
    return twee;
}

} // namespace

int Tinputform::dxfread_blokken(ui::Edit& status) {
    const std::string pad = dxfin_form->Edit1.text();
    if (!DxfBruikbaar(pad)) return -1;
    const std::string prefix = dxfin_form->naam.text().empty() ? "G" : dxfin_form->naam.text();
    const double f = Eenheidfactor(dxfin_form->eenheidcombo.text());
    const char scheiding = os::DecimalSeparator();
    const auto getal = [scheiding](double v) { return Getal(v, scheiding); };
    StringGrid2.setFocus();
    invoergewijzigd = true;
    RijSchrijver rijen(StringGrid2);
    LeesPolylijnen(pad, status, [&](const DxfPolylijn& p) {
        std::vector<punt> punten = p.punten;
        if (p.gesloten && !punten.empty()) punten.push_back(punten.front());
        for (std::size_t q = 1; q < punten.size(); ++q) {
            const double x1 = punten[q - 1].x * f, y1 = punten[q - 1].y * f;
            const double x2 = punten[q].x * f, y2 = punten[q].y * f;
            if (std::hypot(x2 - x1, y2 - y1) < MinGevelLengte) continue;
            rijen.schrijf({prefix + "_" + std::to_string(rijen.geschreven() + 1), getal(x1), getal(y1), getal(x2),
                           getal(y2), "8", "90", "0", "0"});
        }
        return true;
    });
    rijen.sluit();
    const int n = rijen.geschreven();
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(nrdxfobjecten - 1) + " gevelblokken gevonden \r\r" +
                    std::to_string(n) + " gevels aangemaakt \r\r" + Reeks(prefix, n));
    return n;
}

int Tinputform::dxfread_openingen(ui::Edit& status, const std::string& brandruimte) {
    const std::string pad = dxfin_form->Edit1.text();
    if (!DxfBruikbaar(pad)) return -1;
    const std::string prefix = dxfin_form->naam.text().empty() ? "O" : dxfin_form->naam.text();
    const double f = Eenheidfactor(dxfin_form->eenheidcombo.text());
    const std::string gevel = dxfin_form->gevelcombo.text();
    const char scheiding = os::DecimalSeparator();
    const auto getal = [scheiding](double v) { return Getal(v, scheiding); };
    double onder = 0.0, boven = 999.0;
    for (int b = 1; b <= nrbrandruimten && b < static_cast<int>(brandruimtes.size()); ++b) {
        const Tbrandruimte& r = brandruimtes[static_cast<std::size_t>(b)];
        if (SameNameAz(r.naam, brandruimte)) {
            onder = r.nivo;
            boven = r.nivo + r.bH;
            break;
        }
    }
    StringGrid1.setFocus();
    invoergewijzigd = true;
    RijSchrijver rijen(StringGrid1);
    // First the origin of the elevation: the lowest left corner over all openings; then the rows. The limit on
    // the number of polylines is told once, by the second reading.
    double ox = 1e99, oy = 1e99;
    Rechthoek r;
    const bool gelezen = LeesPolylijnen(
        pad, status,
        [&](const DxfPolylijn& p) {
            if (OpeningRechthoek(p, r)) {
                ox = std::min(ox, r.minx);
                oy = std::min(oy, r.miny);
            }
            return true;
        },
        false);
    if (gelezen) {
        LeesPolylijnen(pad, status, [&](const DxfPolylijn& p) {
            if (!OpeningRechthoek(p, r)) return true;
            const double laag = (r.miny - oy) * f;
            const double hoog = (r.maxy - oy) * f;
            if (hoog > boven + BandMarge || laag < onder - BandMarge) return true;
            rijen.schrijf({prefix + "_" + std::to_string(rijen.geschreven() + 1), getal((r.minx - ox) * f),
                           getal(laag - onder), getal((r.maxx - r.minx) * f), getal((r.maxy - r.miny) * f), "ja", gevel,
                           brandruimte, "0"});
            return true;
        });
    }
    rijen.sluit();
    const int n = rijen.geschreven();
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(nrdxfobjecten - 1) +
                    " gevelopeningen gevonden \r\r" + std::to_string(n) + " passen (vert) in brandruimte  " +
                    brandruimte + "\r\r" + Reeks(prefix, n));
    return n;
}

void Tinputform::Invoerdxffile1Click() {
    check1Click();
    if (bestandgewijzigd) {
        ui::ShowMessage("Sla voor het invoeren eerst het huidige bestand (xxx.npr) op!");
        return;
    }
    dxfin_form->showModal();
}

void Tinputform::KoppelDxfInvoer() {
    Invoer1.add(Invoerdxffile1);
    Invoerdxffile1.onClick = [this] { Invoerdxffile1Click(); };
}

} // namespace qv
