// The project file reader. The file is parsed into a staging copy first; the grids, fields and tables change only
// once the blocks were read completely, so a broken file never leaves a half-loaded model behind.
#include "model/nprreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/bitmapfrm.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/dxfin_frm.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/checkedlines.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/kolommen.h"
#include "model/links.h"
#include "model/normversie.h"
#include "model/nprwriter.h"
#include "model/resultatenvlag.h"
#include "model/rowmatch.h"
#include "model/services.h"
#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

const char* const OpenenMislukt = "openen van het bestand is mislukt......";
const char* const PlattegrondenMislukt = "openen van plattegronden is mislukt; rest van het bestand ingeladen.";
const char* const Beschadigd = "Bestand is beschadigd!";

// The number of value positions the column tables know (1..25).
constexpr int maxposities = 25;
// Entries the underlay selector keeps whatever the file holds.
constexpr int vasteplattegronden = 3;

// A broken file: the blocks cannot be read completely.
class EBrokenFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file, read whole at the start into one buffer that is split into lines as they are read (an unreadable file
// throws EInOutError, a UTF-16 file EUtf16File), so that a count can be held against the lines that are left as soon
// as it is read.
class Regels {
public:
    explicit Regels(const std::string& fileName) : file_(fileName) {}

    bool Eof() const { return file_.Eof(); }
    std::size_t Over() const { return file_.Left(); }

    std::string Checked() {
        std::string s;
        ReadLineChecked(file_, s);
        return s;
    }
    int CheckedInt() {
        int n = 0;
        ReadIntChecked(file_, n);
        return n;
    }
    // A line outside the check.
    std::string Direct() { return file_.ReadLine(); }

private:
    TextFileIn file_;
};

// One grid block as read: row r of the block (0-based) is grid row offset + 1 + r; each row holds every cell of
// the grid row it will replace.
struct GridBlok {
    int offset = 0;
    int kolommen = 0;
    std::vector<std::vector<std::string>> rijen;
};

// Everything the file holds, before it goes into the model.
struct Staging {
    std::string versie;
    bool descramble = false;
    std::vector<std::string> memo;
    std::string project, nummer, variant;
    GridBlok scenarios, openingen, gevels, brandruimtes;
    std::string resultaatvlag = "ja";
    double noordhoek = 180;
    std::string checkregel;
    std::string berekend;
    // Underlays: read only when the file holds them.
    bool heeftOnderleggers = false;
    std::vector<Tfiguur3D> figuren;
    bool onderleggersMislukt = false;
};

bool Bevat(const std::string& tekst, const std::string& deel) {
    return tekst.find(deel) != std::string::npos;
}

// The text with every "." written as the locale's decimal separator.
std::string MetSeparator(const std::string& value) {
    const char sep = os::DecimalSeparator();
    return sep == '.' ? value : ReplaceChar(value, '.', sep);
}

// Every word of a blank-separated list with the prefix in front; the blanks stay as they are.
std::string PrefixWoorden(const std::string& lijst, const std::string& prefix) {
    std::string uit;
    bool inWoord = false;
    for (char c : lijst) {
        const bool blank = c == ' ';
        if (!blank && !inWoord) {
            uit += prefix;
        }
        inWoord = !blank;
        uit += c;
    }
    return uit;
}

// The text with the prefix before its first character that is not a blank; a blank text stays as it is.
std::string PrefixVoorNaam(const std::string& tekst, const std::string& prefix) {
    const auto begin =
        std::find_if(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    if (begin == tekst.end()) {
        return tekst;
    }
    std::string uit(tekst.begin(), begin);
    uit += prefix;
    uit.append(begin, tekst.end());
    return uit;
}

// The composition cell of a compartment with the prefix before every name it holds: each storey of "A + B" and the
// alias of "A + B:alias" or ":alias", or the whole cell when it names no storeys and holds no ":" (an alias alone, as
// the conversion reads it). Blanks and anything after a second ":" stay as they are.
std::string PrefixSamenstelling(const std::string& cel, const std::string& prefix) {
    if (cel.find('+') == std::string::npos && cel.find(':') == std::string::npos) {
        return PrefixVoorNaam(cel, prefix);
    }
    const std::size_t dubbelepunt = cel.find(':');
    const std::string leden = cel.substr(0, dubbelepunt);
    std::string uit;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t plus = leden.find('+', begin);
        uit +=
            PrefixVoorNaam(leden.substr(begin, plus == std::string::npos ? std::string::npos : plus - begin), prefix);
        if (plus == std::string::npos) {
            break;
        }
        uit += '+';
        begin = plus + 1;
    }
    if (dubbelepunt == std::string::npos) {
        return uit;
    }
    const std::size_t volgende = cel.find(':', dubbelepunt + 1);
    const std::size_t eind = volgende == std::string::npos ? cel.size() : volgende;
    uit += ':';
    uit += PrefixVoorNaam(cel.substr(dubbelepunt + 1, eind - dubbelepunt - 1), prefix);
    uit.append(cel, eind, std::string::npos);
    return uit;
}

// Reads one count of a block. The blocks are the file's model: a file that ends before a count is broken.
int LeesAantal(Regels& f) {
    if (f.Eof()) {
        throw EBrokenFile("het bestand houdt op voor het einde van de gegevens");
    }
    return f.CheckedInt();
}

// Reads a block's row count as the file gives it: the first whole number that is not 0.
int LeesAantalRijen(Regels& f) {
    for (;;) {
        const int n = LeesAantal(f);
        if (n != 0) {
            return n;
        }
    }
}

// Checks a block's counts against the grid and the rest of the file before anything is sized by them.
void ControleerAantallen(const Regels& f, int rijen, long long posities, int maxKolommen) {
    if (rijen < 0 || posities < 0 || posities > maxKolommen || posities > maxposities) {
        throw EBrokenFile("een aantal in het bestand is onmogelijk");
    }
    const std::size_t nodig = static_cast<std::size_t>(rijen) * static_cast<std::size_t>(posities > 0 ? posities : 1);
    if (nodig > f.Over()) {
        throw EBrokenFile("het bestand is te kort voor het aantal rijen dat het noemt");
    }
}

// Reads one block's values into staged rows. bewerk(k, value) turns the k-th value into what is stored;
// positions without a file column name, or mapped beyond the grid, are read and dropped.
template <typename Bewerk>
void LeesBlok(Regels& f, const Staging& st, GridBlok& blok, int rijen, int posities,
              const std::array<std::string, 26>& namen, const std::array<int, 26>& index, Bewerk bewerk) {
    blok.rijen.assign(rijen, std::vector<std::string>(blok.kolommen));
    for (int r = 0; r < rijen; ++r) {
        std::vector<std::string>& rij = blok.rijen[r];
        for (int k = 1; k <= posities; ++k) {
            std::string value = f.Checked();
            if (st.descramble) {
                value = ScrambleText(value);
            }
            value = bewerk(k, MetSeparator(value));
            if (k > maxposities || namen[k].empty()) {
                continue;
            }
            const int kolom = index[k];
            if (kolom >= 0 && kolom < blok.kolommen) {
                rij[kolom] = std::move(value);
            }
        }
    }
}

void LeesKop(Regels& f, Staging& st) {
    std::string regel = f.Checked();
    if (Bevat(regel, "versie:")) {
        st.versie = regel;
        st.descramble = st.versie > "versie:V33e" && st.versie < "versie:V33i";
        regel = f.Checked();
    }
    bestandsversie = st.versie;
    InitGridColumnHeaders();
    if (regel == "##memostart") {
        for (;;) {
            if (f.Eof()) {
                throw EBrokenFile("de projectnotitie heeft geen einde");
            }
            regel = f.Checked();
            if (regel == "##memostop") {
                break;
            }
            st.memo.push_back(regel);
        }
        regel = f.Checked();
    }
    st.project = regel;
    st.nummer = f.Checked();
    st.variant = f.Checked();
}

// breedte: the columns the scenario grid starts from; a file with more columns widens it.
void LeesScenarioBlok(Regels& f, Staging& st, int breedte, const std::string& prefix) {
    const int rijen = LeesAantal(f);
    const int n0 = LeesAantal(f);
    ControleerAantallen(f, rijen, static_cast<long long>(n0) + 1, maxposities);
    GridBlok& blok = st.scenarios;
    blok.kolommen = std::max(breedte, n0);
    LeesBlok(f, st, blok, rijen, n0 + 1, kolomkoppen[7], kolomindex0, [&prefix](int k, std::string v) {
        if ((k == 2 || k == 3) && !v.empty()) {
            return prefix + v;
        }
        return k == 9 ? EditieInHuidigeVorm(v) : v;
    });
    if (st.versie < "versie:V33s") {
        for (std::vector<std::string>& rij : blok.rijen) {
            if (rij.size() > 8 && !rij[1].empty()) {
                rij[8] = "NEN6068_2001";
            }
        }
    }
}

void LeesOpeningBlok(Regels& f, Staging& st, const ui::StringGrid& grid, const std::string& prefix) {
    const int rijen = LeesAantalRijen(f);
    const int n1 = LeesAantal(f);
    ControleerAantallen(f, rijen, n1, grid.colCount());
    GridBlok& blok = st.openingen;
    blok.kolommen = grid.colCount();
    std::string naam;
    LeesBlok(f, st, blok, rijen, n1, kolomkoppen[6], kolomindex1, [&prefix, &naam](int k, std::string v) {
        if (k == 1) {
            naam = v;
        }
        if (k == 6 && !naam.empty()) {
            const std::string hoog = UpperCase(v);
            if (hoog == "DAKOPENING") {
                return std::string("dakopening");
            }
            if (hoog == "DAKKAPEL") {
                return std::string("dakkapel");
            }
            return std::string(IsYesText(v) ? "ja" : "nee");
        }
        if ((k == 1 || k == 7 || k == 8) && !v.empty()) {
            return prefix + v;
        }
        return v;
    });
}

void LeesGevelBlok(Regels& f, Staging& st, const ui::StringGrid& grid, const std::string& prefix) {
    const int rijen = LeesAantalRijen(f);
    const int n2 = LeesAantal(f);
    ControleerAantallen(f, rijen, n2, grid.colCount());
    GridBlok& blok = st.gevels;
    blok.kolommen = grid.colCount();
    LeesBlok(f, st, blok, rijen, n2, kolomkoppen[5], kolomindex2, [&prefix](int k, std::string v) {
        double x = 0;
        if (k == 9 && !Trim(v).empty() && !TryParseFloat(v, x)) {
            return std::string();
        }
        if (k == 1 && !v.empty()) {
            return prefix + v;
        }
        return v;
    });
}

void LeesBrandruimteBlok(Regels& f, Staging& st, const ui::StringGrid& grid, const std::string& prefix) {
    const int rijen = LeesAantalRijen(f);
    const int n3 = LeesAantal(f);
    ControleerAantallen(f, rijen, n3, grid.colCount());
    GridBlok& blok = st.brandruimtes;
    blok.kolommen = grid.colCount();
    std::string naam;
    LeesBlok(f, st, blok, rijen, n3, kolomkoppen[4], kolomindex3, [&prefix, &naam](int k, std::string v) {
        if (k == 1) {
            naam = v;
        }
        if (k == 7 && !naam.empty()) {
            if (v == "ja") {
                return std::string("industrie");
            }
            if (v == "nee") {
                return std::string("brandruimte");
            }
        }
        if (k == 5 && !naam.empty()) {
            return std::string(IsYesText(v) ? "ja" : "nee");
        }
        if (k == 1 && !v.empty()) {
            return prefix + v;
        }
        if (k == 10 && !v.empty()) {
            return PrefixSamenstelling(v, prefix);
        }
        if (k == 11 && !v.empty()) {
            return PrefixWoorden(v, prefix);
        }
        return v;
    });
}

// The north angle, written with "." or with the saving locale's ",". An angle whose distance from 180 lies beyond
// the range of 64-bit whole numbers (the 3D options show it rounded to one) is taken modulo a full turn: it points
// the same way, and every angle within that range stays exactly as written.
double LeesNoordhoek(const std::string& regel) {
    if (Trim(regel).empty()) {
        return 0;
    }
    double x = 0;
    if (!TryParseFloat(regel, x) && !os::StrToFloat(regel, x, '.') && !os::StrToFloat(regel, x, ',')) {
        throw EConvertError("north angle is no number");
    }
    constexpr double heleGetallen = 0x1p63; // 2^63: the first value past the largest 64-bit whole number
    if (!(std::fabs(x - 180) < heleGetallen)) {
        x = std::fmod(x, 360.0);
    }
    return x;
}

void LeesStaart(Regels& f, Staging& st) {
    if (!f.Eof()) {
        st.resultaatvlag = f.Checked();
    }
    st.noordhoek = 180;
    if (st.versie > "versie:V33m") {
        st.noordhoek = LeesNoordhoek(f.Checked());
    }
    st.berekend = CrcHexText(crctekst);
    if (f.Eof()) {
        st.checkregel = "000";
    } else {
        st.checkregel = f.Direct();
    }
}

// The underlays; a failure keeps the underlays read completely and marks the part as failed.
void LeesOnderleggers(Regels& f, Staging& st, const std::string& modelmap) {
    if (f.Eof()) {
        return;
    }
    st.heeftOnderleggers = true;
    try {
        const int aantal = ParseIntOrZero(f.Direct());
        if (aantal < 0) {
            throw EBrokenFile("het aantal plattegronden is negatief");
        }
        for (int i = 1; i <= aantal; ++i) {
            if (f.Over() < 13) {
                throw EBrokenFile("een plattegrond is afgebroken");
            }
            Tfiguur3D fig;
            fig.bitmapnaam = f.Direct();
            if (!Bevat(fig.bitmapnaam, "/") && !Bevat(fig.bitmapnaam, "\\")) {
                fig.bitmapnaam = modelmap + fig.bitmapnaam;
            }
            fig.bitmap_xsize = ParseFloatOrZero(f.Direct());
            fig.bitmap_ysize = ParseFloatOrZero(f.Direct());
            fig.bitmap_xscale = ParseFloatOrZero(f.Direct());
            fig.bitmap_yscale = ParseFloatOrZero(f.Direct());
            fig.nivo = ParseFloatOrZero(f.Direct());
            fig.naam = f.Direct();
            fig.width = ParseFloatOrZero(f.Direct());
            fig.height = ParseFloatOrZero(f.Direct());
            fig.pos.X = ParseFloatOrZero(f.Direct());
            fig.pos.Y = ParseFloatOrZero(f.Direct());
            fig.pos.Z = ParseFloatOrZero(f.Direct());
            fig.hoek = ParseFloatOrZero(f.Direct());
            st.figuren.push_back(fig);
        }
        const bool metGevels = !f.Eof();
        for (Tfiguur3D& fig : st.figuren) {
            fig.gevelnaam = metGevels ? f.Direct() : std::string();
            fig.IsPlattegrond = fig.gevelnaam.empty();
        }
    } catch (const std::exception&) {
        st.onderleggersMislukt = true;
    }
}

// Reads the whole file into st; throws on a broken file.
void LeesBestand(const std::string& fileName, Staging& st, bool insert) {
    Regels f(fileName);
    crctekst.clear();
    const std::string prefix = insert ? invoegprefix : std::string();
    LeesKop(f, st);
    st.scenarios.offset = insert ? Form1->StringGrid0.rowCount() : 0;
    st.openingen.offset = insert ? inputform->StringGrid1.rowCount() : 0;
    st.gevels.offset = insert ? inputform->StringGrid2.rowCount() : 0;
    st.brandruimtes.offset = insert ? inputform->StringGrid3.rowCount() : 0;
    // Columns an earlier file added to the scenario grid go when this file replaces the model.
    const int breedte = Form1->StringGrid0.colCount();
    LeesScenarioBlok(f, st, insert ? breedte : std::min(breedte, TForm1::ScenarioKolommen), prefix);
    LeesOpeningBlok(f, st, inputform->StringGrid1, prefix);
    LeesGevelBlok(f, st, inputform->StringGrid2, prefix);
    LeesBrandruimteBlok(f, st, inputform->StringGrid3, prefix);
    LeesStaart(f, st);
    LeesOnderleggers(f, st, ExtractFolder(fileName));
}

void Melding(const std::string& tekst) {
    if (!batchloopt) {
        ui::ShowMessage(tekst);
    }
}

template <typename T, typename A> void MinstensLengteNprreader(std::vector<T, A>& table, std::size_t n) {
    if (table.size() < n) {
        table.resize(n);
    }
}

// Puts a staged block into its grid: replacing every data row (the grid takes the block's width), or below the rows
// the grid already has (the grid only widens).
// The staged rows are taken over by the grid, so that the model is built without a second copy of them.
void ZetBlokNprreader(ui::StringGrid& grid, GridBlok& blok, bool insert) {
    if (insert ? grid.colCount() < blok.kolommen : grid.colCount() != blok.kolommen) {
        grid.setColCount(blok.kolommen);
    }
    grid.beginUpdate();
    grid.setRowsFrom(blok.offset + 1, std::move(blok.rijen));
    grid.endUpdate();
}

// A file that replaces the model starts from the model a fresh start has, so that what it gives never depends on
// what was read or edited before: the old records give their scene objects back and go, and the errors, the error
// list window, the selections, the fire list (refilled at the end), the undo ring and the memo are emptied. The
// windows' own settings stay.
void BeginSchoon() {
    InvalidateGeometry();
    InitModel();
    Form1->Projectmemo.clear();
    if (visualform != nullptr) {
        visualform->ListBox1.clear();
        visualform->ListBox2.clear();
        visualform->vfBrandcombo.clear();
    }
    if (foutform != nullptr) {
        foutform->ListBox1.clear();
        foutform->ListBox2.clear();
    }
}

void ZetVelden(const Staging& st, const std::string& fileName) {
    invoerbestand = fileName;
    Form1->Edit12.setText(fileName);
    herstelpositienodig = true;
    for (const std::string& regel : st.memo) {
        Form1->Projectmemo.addLine(regel);
    }
    Form1->Edit13.setText(st.project);
    Form1->Edit14.setText(st.nummer);
    Form1->Edit15.setText(st.variant);
    if (bmp_form != nullptr) {
        bmp_form->Edit3.setText(st.project);
        bmp_form->Edit2.setText(st.nummer);
        bmp_form->Edit4.setText(st.variant);
    }
}

void ZetGrids(Staging& st, bool insert) {
    const auto lengte = [](const GridBlok& b) { return static_cast<std::size_t>(b.offset + b.rijen.size() + 1); };
    MinstensLengteNprreader(scenarios, lengte(st.scenarios));
    // The opening records are built in place by the conversion, each just before its row is read into it.
    MinstensLengteNprreader(gevels, lengte(st.gevels));
    MinstensLengteNprreader(brandruimtes, lengte(st.brandruimtes));
    ZetBlokNprreader(Form1->StringGrid0, st.scenarios, insert);
    ZetBlokNprreader(inputform->StringGrid1, st.openingen, insert);
    ZetBlokNprreader(inputform->StringGrid2, st.gevels, insert);
    ZetBlokNprreader(inputform->StringGrid3, st.brandruimtes, insert);
}

// Returns whether the file's results are stale: its flag says so, or its check line does not match.
bool ZetStaart(const Staging& st) {
    noordhoek = st.noordhoek;
    if (drieD_opties != nullptr) {
        drieD_opties->Edit1.setText(std::to_string(static_cast<long long>(std::nearbyint(noordhoek - 180))));
    }
    const bool verouderd = IsYesText(st.resultaatvlag) || st.berekend != st.checkregel;
    ZetResultatenVerouderd(verouderd);
    Form1->Edit2.setText(st.berekend);
    if (st.berekend != st.checkregel) {
        bestandgewijzigd = false;
        Melding(Beschadigd);
    }
    return verouderd;
}

void ZetOnderleggers(const Staging& st) {
    ui::ComboBox* selector = snelbuttonform != nullptr ? &snelbuttonform->combo_plattegrond : nullptr;
    if (selector != nullptr) {
        while (selector->count() > vasteplattegronden) {
            selector->remove(selector->count() - 1);
        }
    }
    nrfiguren = 0;
    if (!st.heeftOnderleggers) {
        return;
    }
    actievefiguur = 0;
    const int aantal = static_cast<int>(st.figuren.size());
    figuren.assign(aantal + 10, Tfiguur3D{});
    for (int i = 1; i <= aantal; ++i) {
        figuren[i] = st.figuren[i - 1];
        if (selector != nullptr && !Trim(figuren[i].naam).empty()) {
            selector->add(Trim(figuren[i].naam));
        }
    }
    nrfiguren = aantal;
    if (st.onderleggersMislukt) {
        Melding(PlattegrondenMislukt);
    }
}

// Rebuilds the model from the new grids and marks everything for the next update.
void Herbouw(const std::string& fileName) {
    invoergewijzigd = true;
    GridsToModel();
    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i) {
        const std::string& soort = brandruimtes[i].soort;
        if (soort == "patio" || soort == "vide") {
            OrientVoidRing(i);
        }
    }
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        Tgevel& g = gevels[i];
        g.cuta = g.a;
        g.cutb = g.b;
        g.cutc = g.c;
        g.cutd = g.d;
    }
    GridToScenarios();
    FillRoomCombo();

    undopositie = 1;
    undooudste = 1;
    undonieuwste = 1;
    StoreInputStep(false);
    Form1->Edit14.setFocus();
    laatstegrid = "stringgrid3";
    celnieuw0 = celnieuw1 = celnieuw2 = celnieuw3 = "error";

    const std::string map = ExtractFolderOrEmpty(fileName);
    Form1->OpenDialog1.initialDir = map;
    Form1->SaveDialog1.initialDir = map;
    if (bitmapform != nullptr) {
        bitmapform->OpenPictureDialog1.initialDir = map;
    }
    if (dxfin_form != nullptr) {
        dxfin_form->OpenDialog1.initialDir = map;
    }
    bestandgewijzigd = false;

    for (int i = 1; i <= nrbrandruimten && i < static_cast<int>(brandruimtes.size()); ++i) {
        brandruimtes[i].changed = true;
    }
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        gevels[i].changed = true;
        gevels[i].onzichtbaar = false;
    }
    for (int i = 1; i <= nropeningen && i < static_cast<int>(openingen.size()); ++i) {
        openingen[i].onzichtbaar = false;
        if (!openingen[i].name.empty()) {
            openingen[i].changed = true;
        }
    }
    for (int i = 1; i <= nrscenarios && i < static_cast<int>(scenarios.size()); ++i) {
        scenarios[i].changed = true;
    }
    invoergewijzigd = true;
    ModelLoadedHook1();
    ModelLoadedHook2();
}

} // namespace

bool read_inputfile(const std::string& fileName, bool insert) {
    std::error_code ec;
    if (!std::filesystem::exists(fileName, ec)) {
        ui::ShowMessage("Bestand " + fileName + "is niet bereikbaar. Check netwerkverbinding/mappings ");
        return false;
    }
    if (!insert) {
        invoegprefix.clear();
    }
    if (Form1 == nullptr || inputform == nullptr) {
        Melding(OpenenMislukt);
        return false;
    }
    const std::string vorigeVersie = bestandsversie;
    Staging st;
    std::string reden;
    std::string melding;
    try {
        LeesBestand(fileName, st, insert);
    } catch (const EUtf16File&) {
        melding = os::Utf16Message(fileName);
    } catch (const EBrokenFile& e) {
        reden = e.what();
    } catch (const EInOutError&) {
        reden = "het bestand kan niet worden gelezen";
    } catch (const EConvertError&) {
        reden = "het bestand bevat een onleesbaar getal";
    } catch (...) {
        reden = "het bestand kan niet worden verwerkt";
    }
    if (!reden.empty() || !melding.empty()) {
        // Nothing of the file reaches the model; the column tables go back to the model's version.
        bestandsversie = vorigeVersie;
        InitGridColumnHeaders();
        crctekst.clear();
        Melding(melding.empty() ? std::string(OpenenMislukt) + "\r" + fileName + "\r" + reden : melding);
        return false;
    }
    if (!insert) {
        BeginSchoon();
    }
    ZetVelden(st, fileName);
    ZetGrids(st, insert);
    const bool verouderd = ZetStaart(st);
    ZetOnderleggers(st);
    Herbouw(fileName);
    // The results are what the file says of them, whatever the rebuild's undo step made of the flag; a file merged
    // into the model makes them stale.
    ZetResultatenVerouderd(insert || verouderd);
    // The demo model stays out of the recent model files.
    if (ExtractFileNamePart(fileName) != "demoV7.npr") RecentModelBovenaan(fileName);
    return true;
}

} // namespace qv
