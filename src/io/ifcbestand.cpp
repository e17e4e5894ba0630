// The IFC line reader: the entity tables, their look-ups and the reading of a file into the line table.
#include "io/ifcbestand.h"

#include "io/ifctekst.h"
#include "platform/os/bytemark.h"
#include "platform/os/textreader.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <memory>

namespace qv {

TIFCTabel<TIFCline> IFCLines(1);
int nrIFCLines = 0;
TIFCIndex IFCIndex;
TIFCTabel<TIFCcoords> IFCDirections(1);
int nrIFCDirections = 0;
TIFCTabel<TIFCcoords> IFCcartesianpoints(1);
int nrIFCcartesianpoints = 0;
TIFCTabel<TIFCObject> IFCObjects(1);
int nrIFCObjects = 0;
TIFCTabel<TIFCaxis2placement3D> IFCAxis2Placements(1);
int nrIFCAxis2Placements = 0;
TIFCTabel<TIFCLocalPlacement> IFCLocalPlacements(1);
int nrIFCLocalPlacements = 0;
TIFCTabel<TIFCPolyLoops> IFCPolyLoopTable(1);
int nrIFCPolyLoopTable = 0;
TIFCTabel<TIFCClosedShell> IFCClosedShells(1);
int nrIFCClosedShells = 0;
TIFCTabel<TIFCReldefinesByProperties> IFCRelDefines(1);
int nrIFCRelDefines = 0;
TIFCTabel<TIFCPropertySet> IFCPropertySets(1);
int nrIFCPropertySets = 0;
TIFCTabel<TIFCproperty> IFCProperties(1);
int nrIFCProperties = 0;
TIFCTabel<TIFCRelConnect> IFCRelConnects(1);
int nrIFCRelConnects = 0;
double IFCLengteFactor = 1.0;
std::vector<int> IFCOnleesbaar;

namespace {

// The lower-cased data lines, in blocks that never move, so that the line table can point into them.
class Regelopslag {
public:
    // Keeps the first block for the next file, so that reading many small files does not map memory every time.
    void clear() {
        if (blokken_.size() > 1) blokken_.resize(1);
        if (eersteGrootte_ != BlokGrootte) blokken_.clear();
        grootte_ = blokken_.empty() ? 0 : BlokGrootte;
        vrij_ = grootte_;
    }
    std::string_view bewaar(std::string_view regel) {
        if (regel.empty()) return {};
        if (blokken_.empty() || vrij_ < regel.size()) {
            const std::size_t grootte = std::max(BlokGrootte, regel.size());
            blokken_.push_back(
                std::unique_ptr<char[]>(new char[grootte])); // left unfilled: untouched pages cost nothing
            if (blokken_.size() == 1) eersteGrootte_ = grootte;
            grootte_ = grootte;
            vrij_ = grootte;
        }
        char* doel = blokken_.back().get() + (grootte_ - vrij_);
        for (std::size_t i = 0; i < regel.size(); ++i) {
            const char c = regel[i];
            doel[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
        }
        vrij_ -= regel.size();
        return {doel, regel.size()};
    }

private:
    static constexpr std::size_t BlokGrootte = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blokken_;
    std::size_t grootte_ = 0;
    std::size_t eersteGrootte_ = 0;
    std::size_t vrij_ = 0;
};

Regelopslag regelopslag;

// A table's look-up by entity number: (number, entry) pairs sorted by number, the first entry of a number first.
// Rebuilt when the table was changed since (every change of the tables goes through ifcTabellenGewijzigd).
struct NummerIndex {
    std::vector<std::pair<int, int>> paren; // empty when the table is in order of number
    bool gesorteerd = true;
    unsigned versie = ~0u;
    int aantal = -1;
};

unsigned tabelversie = 0;

template <class Tabel> int zoek(NummerIndex& index, const Tabel& tabel, int aantal, int nr) {
    if (index.versie != tabelversie || index.aantal != aantal) {
        index.paren.clear();
        index.gesorteerd = true;
        for (int i = 2; i <= aantal && index.gesorteerd; ++i)
            index.gesorteerd = tabel[static_cast<std::size_t>(i - 1)].IFCnr <= tabel[static_cast<std::size_t>(i)].IFCnr;
        // Files usually number their lines upward: then the table itself is in order and needs no index.
        if (!index.gesorteerd) {
            index.paren.reserve(static_cast<std::size_t>(aantal));
            for (int i = 1; i <= aantal; ++i)
                index.paren.emplace_back(tabel[static_cast<std::size_t>(i)].IFCnr, i);
            std::stable_sort(index.paren.begin(), index.paren.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        index.paren.shrink_to_fit();
        index.versie = tabelversie;
        index.aantal = aantal;
    }
    if (index.gesorteerd) {
        int lo = 1, hi = aantal + 1; // the first entry whose number is not below nr
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (tabel[static_cast<std::size_t>(mid)].IFCnr < nr)
                lo = mid + 1;
            else
                hi = mid;
        }
        return (lo <= aantal && tabel[static_cast<std::size_t>(lo)].IFCnr == nr) ? lo : 0;
    }
    const auto it = std::lower_bound(index.paren.begin(), index.paren.end(), nr,
                                     [](const std::pair<int, int>& p, int n) { return p.first < n; });
    return (it != index.paren.end() && it->first == nr) ? it->second : 0;
}

NummerIndex idxObject, idxPolyLoop, idxClosedShell, idxProperty, idxPropertySet, idxDirection, idxAxis2Placement,
    idxCartesianPoint, idxLocalPlacement;

template <class Tabel> void leeg(Tabel& tabel, int& aantal) {
    aantal = 0;
    // Entry 0 is the empty entry that failed look-ups read.
    if (tabel.empty()) tabel.resize(1);
    tabel[0] = typename Tabel::value_type{};
}

bool bevat(std::string_view s, std::string_view deel) {
    return s.find(deel) != std::string_view::npos;
}

void vulRegel(TIFCline& regel, int nr, std::string_view tekst) {
    regel.IFCnr = nr;
    regel.tekst = tekst.data();
    regel.lengte = static_cast<std::uint32_t>(tekst.size());
    auto deel = [&](std::string_view d, std::uint32_t& begin, std::uint32_t& lengte) {
        begin = d.empty() ? 0 : static_cast<std::uint32_t>(d.data() - tekst.data());
        lengte = static_cast<std::uint32_t>(d.size());
    };
    const std::size_t is = tekst.find('=');
    const std::size_t haak = tekst.find('(');
    const std::size_t begin = is == std::string_view::npos ? 0 : is + 1;
    deel((haak == std::string_view::npos || haak < begin) ? std::string_view{}
                                                          : ifc::TrimBlanks(tekst.substr(begin, haak - begin)),
         regel.soortBegin, regel.soortLengte);
    const std::size_t sluit = tekst.rfind(')');
    deel((haak == std::string_view::npos || sluit == std::string_view::npos || sluit < haak)
             ? std::string_view{}
             : ifc::TrimBlanks(tekst.substr(haak + 1, sluit - haak - 1)),
         regel.waardeBegin, regel.waardeLengte);
}

void leesfout(const std::string& pad) {
    InitIFC();
    ui::ShowMessage(IFCLeesfoutMelding + pad);
}

} // namespace

void ifcTabellenGewijzigd() {
    ++tabelversie;
}

unsigned ifcTabelversie() {
    return tabelversie;
}

// --- number index -----------------------------------------------------------------------------------------------

void TIFCIndex::clear() {
    paren_.clear();
    dicht_.clear();
    isDicht_ = false;
}

void TIFCIndex::add(int nr, int line) {
    if (nr >= 0) paren_.emplace_back(nr, line);
}

void TIFCIndex::build() {
    int grootste = -1;
    for (const auto& p : paren_)
        grootste = std::max(grootste, p.first);
    // Dense when the numbers fill at least a quarter of their range: then a plain array costs less than the pairs.
    const std::size_t bereik = static_cast<std::size_t>(grootste) + 1;
    if (grootste >= 0 && bereik <= 4 * paren_.size() + 1024) {
        dicht_.assign(bereik, 0);
        for (const auto& p : paren_)
            dicht_[static_cast<std::size_t>(p.first)] = p.second;
        paren_.clear();
        paren_.shrink_to_fit();
        isDicht_ = true;
        return;
    }
    // The later line of a number wins: sort by number keeping file order, then keep the last of each number.
    std::stable_sort(paren_.begin(), paren_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t uit = 0;
    for (std::size_t i = 0; i < paren_.size(); ++i) {
        if (uit > 0 && paren_[uit - 1].first == paren_[i].first)
            paren_[uit - 1] = paren_[i];
        else
            paren_[uit++] = paren_[i];
    }
    paren_.resize(uit);
    isDicht_ = false;
}

int TIFCIndex::operator[](int nr) const {
    if (nr < 0) return 0;
    if (isDicht_) return static_cast<std::size_t>(nr) < dicht_.size() ? dicht_[static_cast<std::size_t>(nr)] : 0;
    const auto it = std::lower_bound(paren_.begin(), paren_.end(), nr,
                                     [](const std::pair<int, int>& p, int n) { return p.first < n; });
    return (it != paren_.end() && it->first == nr) ? it->second : 0;
}

// --- tables -------------------------------------------------------------------------------------------------------

void InitIFC() {
    leeg(IFCLines, nrIFCLines);
    IFCIndex.clear();
    leeg(IFCDirections, nrIFCDirections);
    leeg(IFCcartesianpoints, nrIFCcartesianpoints);
    leeg(IFCObjects, nrIFCObjects);
    leeg(IFCAxis2Placements, nrIFCAxis2Placements);
    leeg(IFCLocalPlacements, nrIFCLocalPlacements);
    leeg(IFCPolyLoopTable, nrIFCPolyLoopTable);
    leeg(IFCClosedShells, nrIFCClosedShells);
    leeg(IFCRelDefines, nrIFCRelDefines);
    leeg(IFCPropertySets, nrIFCPropertySets);
    leeg(IFCProperties, nrIFCProperties);
    leeg(IFCRelConnects, nrIFCRelConnects);
    IFCLengteFactor = 1.0;
    IFCLengteMelding.clear();
    IFCOnleesbaar.clear();
    ifcTabellenGewijzigd();
    ifcNieuweImport();
}

int ZoekIFCObject(int nr) {
    return zoek(idxObject, IFCObjects, nrIFCObjects, nr);
}
int ZoekIFCPolyLoop(int nr) {
    return zoek(idxPolyLoop, IFCPolyLoopTable, nrIFCPolyLoopTable, nr);
}
int ZoekIFCClosedShell(int nr) {
    return zoek(idxClosedShell, IFCClosedShells, nrIFCClosedShells, nr);
}
int ZoekIFCProperty(int nr) {
    return zoek(idxProperty, IFCProperties, nrIFCProperties, nr);
}
int ZoekIFCPropertySet(int nr) {
    return zoek(idxPropertySet, IFCPropertySets, nrIFCPropertySets, nr);
}
int ZoekIFCDirection(int nr) {
    return zoek(idxDirection, IFCDirections, nrIFCDirections, nr);
}
int ZoekIFCAxis2Placement3D(int nr) {
    return zoek(idxAxis2Placement, IFCAxis2Placements, nrIFCAxis2Placements, nr);
}
int ZoekIFCCartesianPoint(int nr) {
    return zoek(idxCartesianPoint, IFCcartesianpoints, nrIFCcartesianpoints, nr);
}
int ZoekIFCLocalPlacement(int nr) {
    return zoek(idxLocalPlacement, IFCLocalPlacements, nrIFCLocalPlacements, nr);
}

// --- reader ---------------------------------------------------------------------------------------------------------

int IFCRegelNummer(std::string_view line) {
    const std::size_t is = line.find('=');
    if (is == std::string_view::npos) return 0;
    const std::string_view voor = ifc::TrimBlanks(line.substr(0, is));
    if (voor.empty() || voor.front() != '#') return 0;
    int nr = 0;
    return ifc::LeesVerwijzing(voor, nr) ? nr : 0;
}

bool ReadIFCbestand(const std::string& pad) {
    InitIFC();
    regelopslag.clear();
    os::TextReader bestand;
    bestand.setMaxLineBytes(MaxIFCRegel);
    if (!bestand.open(pad)) {
        leesfout(pad);
        return false;
    }
    if (os::IsUtf16File(pad)) {
        ui::ShowMessage(os::Utf16Message(pad));
        return false;
    }
    // Header: up to the line that holds "DATA;", refusing any schema but IFC2X3.
    std::string regel;
    bool data = false;
    while (bestand.readLine(regel)) {
        if (bevat(regel, "FILE_SCHEMA((") && !bevat(regel, "IFC2X3")) {
            ui::ShowMessage(IFCSchemaMelding);
            return false;
        }
        if (bevat(regel, "DATA;")) {
            data = true;
            break;
        }
    }
    if (bestand.failed()) {
        leesfout(pad);
        return false;
    }
    if (!data) {
        ui::ShowMessage(IFCGeenGegevensMelding);
        return false;
    }
    // Only lines that carry an entity number and a bracket can feed a table or be followed by number, so only they
    // are kept: closing lines, blank lines and continuation lines cost nothing. A numbered line without a bracket
    // still hides an earlier line of its number, through the empty entry 0.
    bool entiteiten = false;
    while (bestand.readLine(regel)) {
        const int nr = IFCRegelNummer(regel);
        if (nr == 0) continue;
        if (regel.find('(') == std::string::npos) {
            IFCIndex.add(nr, 0);
            continue;
        }
        if (nrIFCLines >= MaxIFCRegels) {
            InitIFC();
            ui::ShowMessage(IFCTeGrootMelding);
            return false;
        }
        ++nrIFCLines;
        if (static_cast<std::size_t>(nrIFCLines) >= IFCLines.size()) IFCLines.resize(IFCLines.size() + 1000);
        vulRegel(IFCLines[static_cast<std::size_t>(nrIFCLines)], nr, regelopslag.bewaar(regel));
        IFCIndex.add(nr, nrIFCLines);
        entiteiten = true;
    }
    if (bestand.failed()) {
        leesfout(pad);
        return false;
    }
    bestand.close();
    if (!entiteiten) {
        InitIFC();
        ui::ShowMessage(IFCGeenGegevensMelding);
        return false;
    }
    IFCIndex.build();
    AnalyseIFCbestand();
    return true;
}

} // namespace qv
