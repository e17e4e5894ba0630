// The results file "resultaten.csv": writing a run block (replacing the file as a whole) and reading a variant
// study's file back into the variant grid and the data lines.
#include "model/resultatenbestand.h"

#include <algorithm>
#include <cstdint>

#include "model/files.h"
#include "model/fouten.h"
#include "model/gridtoscenarios.h"
#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace qv {

std::vector<Tset> sets(maxsets + 1);
int nrsets = 0;
TVariantData variantdata;
int nrdataregels = 0;
std::vector<std::string> variantkoppen(1);
int nrvariantkoppen = 0;
std::string variantbestand;
std::string variantmap;

void InitResultatenState() {
    sets.assign(maxsets + 1, Tset{});
    nrsets = 0;
    variantdata = TVariantData{};
    variantdata.dataregels.resize(1);
    nrdataregels = 0;
    variantkoppen.assign(1, {});
    nrvariantkoppen = 0;
    variantbestand.clear();
    variantmap.clear();
}

namespace {

// The file's fields as the shared splitter gives them: the whole text trimmed of blanks, every field of its leading
// blanks; fields[0] is field 1. Splits once, so that long lines cost linear time.
std::vector<std::string> VeldenResultatenbestand(const std::string& text, char ch) {
    std::vector<std::string> velden;
    const std::string s = TrimSpaces(text);
    std::size_t begin = 0;
    while (true) {
        const std::size_t p = s.find(ch, begin);
        velden.push_back(TrimLeadingSpaces(s.substr(begin, p == std::string::npos ? std::string::npos : p - begin)));
        if (p == std::string::npos) break;
        begin = p + 1;
    }
    return velden;
}

std::string VeldResultatenbestand(const std::vector<std::string>& velden, int n) {
    return n >= 1 && n <= static_cast<int>(velden.size()) ? velden[n - 1] : std::string();
}

// A grid row as one line of ";"-separated fields. A ";" inside a cell (the comment of a scenario with input errors
// holds one) is written as ",", so that every line keeps one field per column and reads back whole.
std::string RijTekst(const ui::StringGrid& grid, int rij, int kolommen) {
    std::string regel;
    for (int c = 0; c < kolommen; ++c) {
        if (c > 0) regel += ';';
        for (char ch : grid.cell(c, rij))
            regel += ch == ';' ? ',' : ch;
    }
    return regel;
}

} // namespace

std::string ResultatenBestandVoor(const std::string& modelbestand) {
    return ExtractFolder(modelbestand) + "resultaten.csv";
}

std::vector<std::string> VariantResultaatRegels(bool kop, bool variantmode, const std::string& modelbestand,
                                                const ui::StringGrid& scenarios, const ui::StringGrid* varianten) {
    std::vector<std::string> regels;
    const int kolommen = scenarios.colCount();
    if (kop && variantmode) {
        int aantal = 0;
        for (int r = 1; r < scenarios.rowCount(); ++r)
            aantal += scenarios.cell(1, r).empty() ? 0 : 1;
        regels.push_back("Quorvane:V7.6");
        regels.push_back("bestand  :" + ExtractFileNamePart(modelbestand));
        regels.push_back("noBatches:" + std::to_string(nrbatchstappen));
        regels.push_back("noSets   :" + std::to_string(nrsets));
        regels.push_back("noScenos :" + std::to_string(aantal));
        regels.push_back("noheaders:" + std::to_string(kolommen - 1));
        regels.push_back("headers  :" + RijTekst(scenarios, 0, kolommen));
        regels.push_back("Variantentabel");
        if (varianten != nullptr)
            for (int r = 0; r < varianten->rowCount(); ++r)
                if (!varianten->cell(1, r).empty()) regels.push_back(RijTekst(*varianten, r, 8));
    }
    regels.emplace_back();
    if (variantmode) {
        std::string punten = "Setpunten: ";
        for (int k = 1; k <= std::min(nrsets, maxsets); ++k) {
            if (k > 1) punten += ';';
            punten += std::to_string(sets[k].stap);
        }
        regels.push_back(punten);
    } else {
        regels.push_back("bestand: " + ExtractFileNamePart(modelbestand));
    }
    const int eerste = kop && !variantmode ? 0 : 1;
    for (int r = eerste; r < scenarios.rowCount(); ++r)
        if (!scenarios.cell(1, r).empty()) regels.push_back(RijTekst(scenarios, r, kolommen));
    return regels;
}

bool SchrijfVariantResultaat(const std::string& file, bool rewrite, bool variantmode, const std::string& modelbestand,
                             const ui::StringGrid& scenarios, const ui::StringGrid* varianten, std::string* error) {
    std::string oud;
    if (!rewrite) {
        // Appending: the old bytes go first into the new file; a file that does not exist starts empty, one that
        // exists but cannot be read is left alone.
        if (FileExistsAny(file)) {
            auto bytes = os::ReadFileBytes(file, error);
            if (!bytes) return false;
            oud = std::move(*bytes);
        }
    }
    const std::string nieuw =
        os::EncodeTextLines(VariantResultaatRegels(batchkopschrijven, variantmode, modelbestand, scenarios, varianten));
    os::ReplacementFile uit;
    if (!uit.open(file, error)) return false;
    if (!uit.write(oud, error) || !uit.write(nieuw, error)) return false;
    return uit.commit(error);
}

void LeesDataregel(int k) {
    Tdataregel& d = variantdata.dataregels[k];
    const std::vector<std::string> velden = VeldenResultatenbestand(d.tekst, ';');
    if (static_cast<int>(d.signalen.size()) < nrvariantkoppen + 1) d.signalen.resize(nrvariantkoppen + 1);
    for (int i = 1; i <= nrvariantkoppen; ++i) {
        d.signalen[i] = VeldResultatenbestand(velden, i);
        if (variantkoppen[i] == "terug") d.signalen[i] = RemoveChar(d.signalen[i], '-');
    }
    d.calc_nr = VeldResultatenbestand(velden, 1);
    d.BrandruimteNaam = VeldResultatenbestand(velden, 2);
    bool viaAlias = false;
    d.brandId = FindBrandruimteByName(d.BrandruimteNaam, viaAlias);
    d.openingNaam = VeldResultatenbestand(velden, 3);
    d.openingId = FindOpeningByName(d.openingNaam);
    d.Observatie_pos = VeldResultatenbestand(velden, 4);
    d.rechts = ParseFloatOrZero(VeldResultatenbestand(velden, 5));
    d.omhoog = ParseFloatOrZero(VeldResultatenbestand(velden, 6));
    d.terug = ParseFloatOrZero(VeldResultatenbestand(velden, 7));
    d.hoek = ParseFloatOrZero(VeldResultatenbestand(velden, 8));
    d.NENversie = VeldResultatenbestand(velden, 9);
    d.semidicht = d.NENversie.find("SEMI") != std::string::npos;
    d.kWm2 = ParseFloatOrZero(VeldResultatenbestand(velden, 10));
    d.Commentaar = VeldResultatenbestand(velden, 11);
    d.Tf = ParseFloatOrZero(VeldResultatenbestand(velden, 12));
    d.R = ParseFloatOrZero(VeldResultatenbestand(velden, 13));
    d.Deff = ParseFloatOrZero(VeldResultatenbestand(velden, 14));
    d.Hn = ParseFloatOrZero(VeldResultatenbestand(velden, 15));
    d.Opp = ParseFloatOrZero(VeldResultatenbestand(velden, 16));
    // The fields stand in the columns of the scenario grid, field 1 in column 0.
    d.alleenoordeel = AlleenOordeel(velden);
}

namespace {

// The whole number of the second ":"-field of a line; an empty field reads as 0. Throws on anything else.
int TellerVan(const std::string& regel) {
    return ParseIntOrZero(GetCharSeparatedField(regel, 2, ':'));
}

// Reads from line `n` on (0-based) everything after the model file; returns on the first error.
void LeesRest(const std::vector<std::string>& regels, ui::StringGrid& varianten) {
    const int aantal = static_cast<int>(regels.size());
    // The counts: each is bounded by the lines the file holds, so that a hostile count sizes nothing beyond it.
    auto begrensd = [aantal](int v) { return std::clamp(v, 0, aantal); };
    if (aantal < 3) return;
    nrbatchstappen = begrensd(TellerVan(regels[2]));
    variantdata.noBatches = nrbatchstappen;
    if (aantal < 4) return;
    nrsets = std::clamp(TellerVan(regels[3]), 0, maxsets);
    variantdata.noSets = nrsets;
    if (aantal < 5) return;
    const int nrscenos = begrensd(TellerVan(regels[4]));
    variantdata.noScenos = nrscenos;
    if (aantal < 6) return;
    const int koppen = TellerVan(regels[5]);
    if (aantal < 7) return;
    // The headings: the first `koppen` parts of line 7's second field, no more than the line holds.
    const std::vector<std::string> delen = VeldenResultatenbestand(GetCharSeparatedField(regels[6], 2, ':'), ';');
    nrvariantkoppen = std::clamp(koppen, 0, static_cast<int>(delen.size()));
    variantdata.noheaders = nrvariantkoppen;
    variantkoppen.assign(nrvariantkoppen + 1, {});
    for (int i = 1; i <= nrvariantkoppen; ++i)
        variantkoppen[i] = delen[i - 1];

    // The variant table, up to the first empty line; the grid grows to hold it.
    if (varianten.colCount() < 8) varianten.setColCount(8);
    int n = 8;
    for (int rij = 0; n < aantal && !regels[n].empty(); ++n, ++rij) {
        if (rij >= varianten.rowCount()) varianten.setRowCount(rij + 1);
        const std::vector<std::string> velden = VeldenResultatenbestand(regels[n], ';');
        for (int c = 0; c < 8; ++c)
            varianten.setCell(c, rij, VeldResultatenbestand(velden, c + 1));
    }
    ++n; // the empty line that opens the first block

    // The data lines: no more than the lines that remain can hold.
    const std::int64_t gevraagd = static_cast<std::int64_t>(nrbatchstappen) * nrscenos;
    nrdataregels = static_cast<int>(std::min<std::int64_t>(gevraagd, std::max(0, aantal - n)));
    variantdata.dataregels.assign(nrdataregels + 1, Tdataregel{});
    int k = 0;
    for (int blok = 1; blok <= nrbatchstappen && n < aantal; ++blok) {
        std::array<int, 11> punten{};
        const std::vector<std::string> stappen =
            VeldenResultatenbestand(GetCharSeparatedField(regels[n++], 2, ':'), ';');
        for (int s = 1; s <= maxsets; ++s)
            punten[s] = ParseIntOrZero(VeldResultatenbestand(stappen, s));
        for (int i = 0; i < nrscenos; ++i) {
            if (n >= aantal || k >= nrdataregels) return;
            ++k;
            variantdata.dataregels[k].tekst = regels[n++];
            variantdata.dataregels[k].setpunten = punten;
            LeesDataregel(k);
        }
        ++n;
    }
}

} // namespace

bool LeesVariantResultaat(const std::string& file, ui::StringGrid& varianten, const NieuwModelLezer& nieuwmodel) {
    if (os::IsUtf16File(file)) {
        ui::ShowMessage(os::Utf16Message(file));
        return false;
    }
    std::string fout;
    const auto regels = os::ReadTextLines(file, &fout);
    if (!regels || regels->size() < 2) return false;
    const std::string& tweede = (*regels)[1];
    const std::size_t dubbelepunt = tweede.find(':');
    const std::string naam = dubbelepunt == std::string::npos ? std::string() : tweede.substr(dubbelepunt + 1);
    // The model file is expected beside the results file.
    if (!nieuwmodel(ExtractFolder(file) + naam)) return false;
    variantbestand = file;
    variantmap = ExtractFolder(file);
    try {
        LeesRest(*regels, varianten);
    } catch (const EConvertError&) {
        // A field that is no number ends the reading here; what was read stays.
    }
    return true;
}

} // namespace qv
