// The input screen's DXF imports: a plan's polylines as facade rows, an elevation's as opening rows, written below
// the last named row of their grid; and the menu command that opens the DXF import window.
#include "forms/dxfin_frm.h"
#include "forms/inputfrm.h"
#include "io/dxf/dxfbogen.h"
#include "io/dxf/dxfgroepen.h"
#include "io/dxf/dxfketen.h"
#include "model/declaratie.h"
#include "model/gevelbreedte.h"
#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

namespace qv {

namespace {

// More polylines than this stop an import.
constexpr int MaxDxfObjecten = 4999;
// Rows the grid grows by at a time.
constexpr int Groei = 25;
// A facade segment shorter than this (metres) is no facade.
constexpr double MinGevelLengte = 0.001;
// The facades that follow an arc lie at most this far (metres) from it.
constexpr double MaxBoogAfwijking = 0.05;
// Rounding margin (metres) of the compartment's band.
constexpr double BandMarge = 1e-6;

// Numbers in the grids take the user's decimal separator, also while the reader reads the drawing with ".".
std::string Getal(double v, char scheiding) {
    return os::FormatFloat("0.000", v, scheiding);
}

// The rows one import makes, gathered while the drawing is read and written only when it was read to the end (or
// to the limit on the number of polylines): below the last named row (from row 1 in a grid without names), the grid
// growing as they go. A drawing that cannot be read leaves the grid as it was.
class RijSchrijver {
public:
    explicit RijSchrijver(ui::StringGrid& grid) : grid_(grid) {}
    void schrijf(std::vector<std::string> cellen) { rijen_.push_back(std::move(cellen)); }
    int geschreven() const { return static_cast<int>(rijen_.size()); }
    // Writes the rows and scrolls the grid to the base row (or 10 rows above it further down).
    void sluit() {
        const int basis = LastFilledGridRow(1, grid_);
        int volgende = Trim(grid_.cell(1, basis)).empty() ? basis : basis + 1;
        if (!rijen_.empty()) grid_.setRowCount(grid_.rowCount() + Groei);
        for (const auto& cellen : rijen_) {
            if (volgende >= grid_.rowCount()) grid_.setRowCount(grid_.rowCount() + Groei);
            for (std::size_t c = 0; c < cellen.size(); ++c)
                grid_.setCell(static_cast<int>(c) + 1, volgende, cellen[c]);
            ++volgende;
        }
        grid_.setTopRow(std::max(1, basis <= 20 ? basis : basis - 10));
    }

private:
    ui::StringGrid& grid_;
    std::vector<std::vector<std::string>> rijen_;
};

// Checks the file before anything changes: false, with its message shown, for an empty file, binary DXF, DWG, a
// UTF-16 file, a file without text or one that cannot be read.
bool DxfBruikbaar(const std::string& pad) {
    DxfError fout("no DXF text", DxfFoutSoort::GeenTekst);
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
        case DxfSoort::Utf16:
            ui::ShowMessage(os::Utf16Message(pad));
            return false;
        case DxfSoort::GeenTekst:
            break;
        }
    } catch (const DxfError& e) {
        fout = e;
    }
    ui::ShowMessage(DxfFoutTekst(pad, fout));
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
    } catch (const DxfError& e) {
        ui::ShowMessage(DxfFoutTekst(pad, e));
    } catch (const std::exception&) {
        ui::ShowMessage(DxfFoutTekst(pad, DxfError("read error")));
    }
    return false;
}

// What the summary adds to its counts: the unit the drawing was read in, the paper-space entities and the meshes
// passed over.
std::string Aanvulling(const std::string& eenheid) {
    std::string t = "\r\rTekeneenheid: " + eenheid + " ";
    if (nrdxfpapierruimte > 0)
        t += "\r\r" + std::to_string(nrdxfpapierruimte) + " objecten in de papierruimte (kader, stempel) overgeslagen ";
    if (nrdxfnetten > 0)
        t += "\r\r" + std::to_string(nrdxfnetten) + (nrdxfnetten == 1 ? " vlakkenmodel" : " vlakkenmodellen") +
             " overgeslagen ";
    return t;
}

// The arcs the plan import followed and the facades that follow them, as a line of the summary; nothing when the
// drawing had no arcs.
std::string GevolgdeBogen(int bogen, int gevels) {
    if (bogen == 0) return {};
    return std::to_string(bogen) + (bogen == 1 ? " boog" : " bogen") + " gevolgd met " + std::to_string(gevels) +
           (gevels == 1 ? " gevel" : " gevels") + " \r\r";
}

// The status field tells what the drawing holds besides polylines, which the import passes over.
void MeldAndere(ui::Edit& status) {
    if (nrdxfandere > 0)
        status.setText("Overgeslagen: " + std::to_string(nrdxfandere) +
                       " lijnen, bogen, cirkels en blokken (geen polylijnen)");
}

// The highest k of the grid's rows named prefix + "_" + k (k written without leading zeros; the letters a to z in
// any case, as names compare), 0 when there is none: a second import with the same prefix numbers on from there,
// so that no name comes twice.
int HoogsteNummer(const ui::StringGrid& grid, const std::string& prefix) {
    const std::string begin = prefix + "_";
    int hoogste = 0;
    for (int rij = 1; rij < grid.rowCount(); ++rij) {
        const std::string naam = Trim(grid.cell(1, rij));
        if (naam.size() <= begin.size() || !StartsWithNameAz(naam, begin)) continue;
        const std::string k = naam.substr(begin.size());
        // Nine digits at most: a longer number cannot be a name the import writes.
        if (k.size() > 9 || k[0] == '0' ||
            !std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        hoogste = std::max(hoogste, std::stoi(k));
    }
    return hoogste;
}

// The names the import wrote, from prefix_eerste on; or that it wrote none.
std::string Reeks(const std::string& prefix, int eerste, int n, const std::string& soort) {
    if (n == 0) return "geen " + soort + " ingevoerd ";
    return prefix + "_" + std::to_string(eerste) + " .. " + prefix + "_" + std::to_string(eerste + n - 1) +
           " ingevoerd ";
}

// A length in metres in the drawing unit, with three significant digits and the user's decimal separator, and the
// unit's name: "10 mm", "0.01 m". A unit beyond the four fixed ones reads "inch (0.0254 m)": its name is enough here.
std::string LengteInEenheid(double meter, const std::string& eenheid, double factor, char scheiding) {
    char getal[32];
    std::snprintf(getal, sizeof getal, "%.3g", meter / factor);
    std::string grens = getal;
    std::replace(grens.begin(), grens.end(), '.', scheiding);
    return grens + " " + eenheid.substr(0, eenheid.find(" ("));
}

// The segments a plan import passed over because they are shorter than a facade can be, with that length in the
// drawing unit, as a line of the summary; nothing when there were none.
std::string KorteSegmenten(int aantal, const std::string& eenheid, double factor, char scheiding) {
    if (aantal == 0) return {};
    return std::to_string(aantal) + (aantal == 1 ? " segment" : " segmenten") + " korter dan " +
           LengteInEenheid(MinGevelLengte, eenheid, factor, scheiding) + " overgeslagen \r\r";
}

// The segments narrower than the checks accept a facade, joined to the next segment of their polyline; and the
// polylines that held no facade that wide. Lines of the summary, nothing when there were none.
std::string SamengevoegdeSegmenten(int aantal, int leeg, const std::string& eenheid, double factor, char scheiding) {
    const std::string grens = LengteInEenheid(MinGevelBreedte, eenheid, factor, scheiding);
    std::string t;
    if (aantal > 0)
        t += std::to_string(aantal) + (aantal == 1 ? " segment" : " segmenten") + " korter dan " + grens +
             " samengevoegd \r\r";
    if (leeg > 0)
        t += std::to_string(leeg) + (leeg == 1 ? " gevelblok" : " gevelblokken") + " zonder gevel van minstens " +
             grens + " overgeslagen \r\r";
    return t;
}

// The value a number written with `scheiding` is read back as.
double Teruggelezen(std::string tekst, char scheiding) {
    std::replace(tekst.begin(), tekst.end(), scheiding, '.');
    double v = 0.0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    return v;
}

struct Rechthoek {
    double minx = 1e99;
    double miny = 1e99;
    double maxx = -1e99;
    double maxy = -1e99;
};

// The bounding rectangle of all points of an opening polyline, its arcs included; false when it has fewer than two
// distinct points. A polyline drawn in an upright plane is taken in that plane's own coordinates, as its plan would
// be a line.
bool OpeningRechthoekDxfinvoer(const DxfPolylijn& lijn, Rechthoek& r) {
    r = Rechthoek{};
    bool twee = false;
    // Only the arcs' furthest points matter here, not how close the chords lie.
    const DxfGevolgdeLijn p = DxfVolgBogen(lijn, std::numeric_limits<double>::infinity(), 0.0, true);
    const std::vector<punt>& punten = p.verticaal ? p.eigen : p.punten;
    for (const punt& q : punten) {
        twee = twee || q.x != punten.front().x || q.y != punten.front().y;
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
    const std::string eenheid = dxfin_form->eenheidcombo.text();
    const double f = DxfEenheidFactor(eenheid);
    const char scheiding = os::DecimalSeparator();
    const auto getal = [scheiding](double v) { return Getal(v, scheiding); };
    RijSchrijver rijen(StringGrid2);
    const int eerste = HoogsteNummer(StringGrid2, prefix) + 1;
    // The pieces passed over as shorter than a millimetre, those joined to the next as narrower than a facade,
    // and the polylines that hold no facade at all.
    int kort = 0, samengevoegd = 0, leeg = 0;
    // The polylines that can become facades, the arcs followed and the facades on them.
    int blokken = 0, bogen = 0, boogGevels = 0;
    const bool gelezen = LeesPolylijnen(pad, status, [&](const DxfPolylijn& lijn) {
        ++blokken;
        const DxfGevolgdeLijn p = DxfVolgBogen(lijn, MaxBoogAfwijking / f, MinGevelLengte / f);
        const std::size_t n = p.punten.size();
        // Each point as it is written: its text, and the value that text is read back as.
        std::vector<std::string> xs(n), ys(n);
        std::vector<punt> geschreven(n);
        for (std::size_t i = 0; i < n; ++i) {
            xs[i] = getal(p.punten[i].x * f);
            ys[i] = getal(p.punten[i].y * f);
            geschreven[i] = punt{Teruggelezen(xs[i], scheiding), Teruggelezen(ys[i], scheiding), 0.0};
        }
        const bool gesloten = p.gesloten && n > 1;
        const DxfKeten keten = DxfMaakKeten(geschreven, gesloten);
        // The pieces as drawn: under a millimetre, as drawn or as written, is passed over; under the facade
        // minimum, as written, is joined.
        const std::size_t stukken = n == 0 ? 0 : gesloten ? n : n - 1;
        int smal = 0;
        for (std::size_t q = 0; q < stukken; ++q) {
            const std::size_t r = (q + 1) % n;
            static_assert(MinGevelLengte <= 0.001, "the ends are written to the millimetre");
            const double lengte =
                std::hypot(p.punten[r].x * f - p.punten[q].x * f, p.punten[r].y * f - p.punten[q].y * f);
            if (lengte < MinGevelLengte || (xs[q] == xs[r] && ys[q] == ys[r])) {
                ++kort;
                continue;
            }
            if (!GevelBreedGenoeg(DxfGevelBreedte(geschreven[q], geschreven[r]))) ++smal;
        }
        if (keten.gevels() == 0) {
            // Every polyline that brings no facade is told, also one of pieces under a millimetre only.
            ++leeg;
            return true;
        }
        samengevoegd += smal;
        int laatsteBoog = 0;
        for (std::size_t k = 0; k < keten.gevels(); ++k) {
            const auto [a, b] = keten.gevel(k);
            // A facade follows an arc when every piece it takes in follows that arc.
            int boog = p.boog[a];
            for (std::size_t i = a; i != b; i = (i + 1) % n)
                if (p.boog[i] != boog) boog = 0;
            if (boog > 0) {
                ++boogGevels;
                if (boog != laatsteBoog) ++bogen;
                laatsteBoog = boog;
            }
            rijen.schrijf({prefix + "_" + std::to_string(eerste + rijen.geschreven()), xs[a], ys[a], xs[b], ys[b], "8",
                           "90", "0", "0"});
        }
        return true;
    });
    if (!gelezen) return -1;
    StringGrid2.setFocus();
    invoergewijzigd = true;
    rijen.sluit();
    MeldAndere(status);
    const int n = rijen.geschreven();
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(blokken) + " gevelblokken gevonden \r\r" +
                    std::to_string(n) + " gevels aangemaakt \r\r" + GevolgdeBogen(bogen, boogGevels) +
                    KorteSegmenten(kort, eenheid, f, scheiding) +
                    SamengevoegdeSegmenten(samengevoegd, leeg, eenheid, f, scheiding) +
                    Reeks(prefix, eerste, n, "gevels") + Aanvulling(eenheid));
    return n;
}

int Tinputform::dxfread_openingen(ui::Edit& status, const std::string& brandruimte) {
    const std::string pad = dxfin_form->Edit1.text();
    if (!DxfBruikbaar(pad)) return -1;
    const std::string prefix = dxfin_form->naam.text().empty() ? "O" : dxfin_form->naam.text();
    const std::string eenheid = dxfin_form->eenheidcombo.text();
    const double f = DxfEenheidFactor(eenheid);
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
    RijSchrijver rijen(StringGrid1);
    const int eerste = HoogsteNummer(StringGrid1, prefix) + 1;
    // First the origin of the elevation: the lowest left corner over all openings; then the rows. The limit on
    // the number of polylines is told once, by the second reading.
    double ox = 1e99, oy = 1e99;
    Rechthoek r;
    bool gelezen = LeesPolylijnen(
        pad, status,
        [&](const DxfPolylijn& p) {
            if (OpeningRechthoekDxfinvoer(p, r)) {
                ox = std::min(ox, r.minx);
                oy = std::min(oy, r.miny);
            }
            return true;
        },
        false);
    // The polylines that can become openings.
    int gevonden = 0;
    if (gelezen) {
        gelezen = LeesPolylijnen(pad, status, [&](const DxfPolylijn& p) {
            ++gevonden;
            if (!OpeningRechthoekDxfinvoer(p, r)) return true;
            const double laag = (r.miny - oy) * f;
            const double hoog = (r.maxy - oy) * f;
            if (hoog > boven + BandMarge || laag < onder - BandMarge) return true;
            rijen.schrijf({prefix + "_" + std::to_string(eerste + rijen.geschreven()), getal((r.minx - ox) * f),
                           getal(laag - onder), getal((r.maxx - r.minx) * f), getal((r.maxy - r.miny) * f), "ja", gevel,
                           brandruimte, "0"});
            return true;
        });
    }
    if (!gelezen) return -1;
    StringGrid1.setFocus();
    invoergewijzigd = true;
    rijen.sluit();
    MeldAndere(status);
    const int n = rijen.geschreven();
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(gevonden) + " gevelopeningen gevonden \r\r" +
                    std::to_string(n) + " passen (vert) in brandruimte  " + brandruimte + "\r\r" +
                    Reeks(prefix, eerste, n, "openingen") + Aanvulling(eenheid));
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
