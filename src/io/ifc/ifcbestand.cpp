// The IFC line reader: the entity tables, their look-ups and the reading of a file into the line table.
#include "io/ifc/ifcbestand.h"

#include "io/ifc/ifctekst.h"
#include "platform/os/bytemark.h"
#include "platform/os/textreader.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

// The size of the blocks that hold the records (small in the sanitized and fuzz builds, so that their inputs cross
// block ends), and the longest instance that is kept.
#ifndef QV_IFC_BLOK
#define QV_IFC_BLOK 1048576
#endif
#ifndef QV_IFC_MAX_REGEL
#define QV_IFC_MAX_REGEL 268435456
#endif

namespace qv {

const std::size_t MaxIFCRegel = static_cast<std::size_t>(QV_IFC_MAX_REGEL);
const std::size_t IFCRegelBlok = static_cast<std::size_t>(QV_IFC_BLOK);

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

// The lower-cased entity records, in blocks that never move, so that the line table can point into them. A record
// is written in place while it is read (open), then kept or dropped; an open record that outgrows its block moves
// whole to a larger one. Each block knows how many of its bytes hold kept records: a block is replaced or freed only
// while it holds none, so that no record in the line table ever loses its bytes.
class Regelopslag {
public:
    // Keeps the first block for the next file, so that reading many small files does not map memory every time.
    void clear() {
        if (blokken_.size() > 1) blokken_.resize(1);
        if (!blokken_.empty() && blokken_.front().grootte != BlokGrootte) blokken_.clear();
        if (!blokken_.empty()) blokken_.front().bewaard = 0;
        begin_ = eind_ = 0;
    }
    // Opens a record at the first free byte.
    void open() { begin_ = eind_; }
    std::size_t lengte() const { return eind_ - begin_; }
    // Where the next n bytes of the open record go.
    char* ruimte(std::size_t n) {
        if (blokken_.empty() || blokken_.back().grootte - eind_ < n) verhuis(n);
        return blokken_.back().data.get() + eind_;
    }
    // The open record now ends before `tot` (a pointer into the room given by ruimte).
    void tot(const char* tot) { eind_ = static_cast<std::size_t>(tot - blokken_.back().data.get()); }
    // Keeps the open record.
    std::string_view bewaar() {
        const std::string_view r = inhoud();
        if (!blokken_.empty()) blokken_.back().bewaard = eind_;
        begin_ = eind_;
        return r;
    }
    // The open record as far as written.
    std::string_view inhoud() const {
        return {blokken_.empty() ? nullptr : blokken_.back().data.get() + begin_, eind_ - begin_};
    }
    // Drops the open record: its bytes serve the next one. A block made larger for it alone goes with it, and the
    // next record continues after the kept records of the block before.
    void verwerp() {
        eind_ = begin_;
        if (blokken_.size() > 1 && blokken_.back().bewaard == 0 && blokken_.back().grootte > BlokGrootte) {
            blokken_.pop_back();
            begin_ = eind_ = blokken_.back().bewaard;
        }
    }

private:
    struct Blok {
        std::unique_ptr<char[]> data;
        std::size_t grootte = 0;
        std::size_t bewaard = 0; // bytes from the start that hold kept records
    };

    // A block for the open record and n more bytes: twice as much as needed when the record is larger than a
    // block, so that a long record moves only a few times; the record's old block goes when it held nothing else.
    void verhuis(std::size_t n) {
        const std::size_t lengte = eind_ - begin_;
        const std::size_t grootte = std::max(BlokGrootte, lengte + n > BlokGrootte ? 2 * (lengte + n) : 0);
        Blok blok{std::unique_ptr<char[]>(new char[grootte]), grootte,
                  0}; // left unfilled: untouched pages cost nothing
        if (lengte > 0) std::memcpy(blok.data.get(), blokken_.back().data.get() + begin_, lengte);
        if (!blokken_.empty() && blokken_.back().bewaard == 0)
            blokken_.back() = std::move(blok);
        else
            blokken_.push_back(std::move(blok));
        begin_ = 0;
        eind_ = lengte;
    }

    static constexpr std::size_t BlokGrootte = static_cast<std::size_t>(QV_IFC_BLOK);
    std::vector<Blok> blokken_;
    std::size_t begin_ = 0, eind_ = 0; // the open record in the last block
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

namespace {

// The characters of the record reader: each lower-cased (a tab read as a blank), and the few that change its state.
struct Tekenklassen {
    char laag[256];
    bool bijzonder[256]; // ' ; /
};

constexpr Tekenklassen MaakTekenklassen() {
    Tekenklassen t{};
    for (int c = 0; c < 256; ++c) {
        t.laag[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c == '\t' ? ' ' : c);
        t.bijzonder[c] = c == '\'' || c == ';' || c == '/';
    }
    return t;
}

constexpr Tekenklassen ifcTekens = MaakTekenklassen();

bool IsBlanco(char c) {
    return c == ' ' || c == '\t';
}

// "#<digits> =" at the start of the line, after blanks: the start of an entity instance, which no instance can hold
// outside a string and a string holds only when it is broken off.
bool BegintEntiteit(std::string_view r) {
    std::size_t i = 0;
    while (i < r.size() && IsBlanco(r[i]))
        ++i;
    if (i == r.size() || r[i] != '#') return false;
    const std::size_t cijfers = ++i;
    while (i < r.size() && r[i] >= '0' && r[i] <= '9')
        ++i;
    if (i == cijfers) return false;
    while (i < r.size() && IsBlanco(r[i]))
        ++i;
    return i < r.size() && r[i] == '=';
}

// "DATA;" alone at the start of the line: the data section starts there even when a header string is broken off.
bool BegintData(std::string_view r) {
    std::size_t i = 0;
    while (i < r.size() && IsBlanco(r[i]))
        ++i;
    for (const char c : std::string_view("data")) {
        if (i == r.size() || ifcTekens.laag[static_cast<unsigned char>(r[i])] != c) return false;
        ++i;
    }
    while (i < r.size() && IsBlanco(r[i]))
        ++i;
    return i < r.size() && r[i] == ';';
}

// Why an entity instance was not read whole; Regel: the rest of a line longer than the text reader's limit.
enum class Afbreuk { Tekst, GeenPuntkomma, TeLang, Regel };

struct Onvolledig {
    int nr; // the entity number; of Regel the line number
    Afbreuk waarom;
    bool eindeBestand;
    int regel = 0; // not 0: the instance was read up to where this line was cut off
};

// "4 MB": the limit of an instance's length.
std::string LimietTekst(std::size_t limiet) {
    return limiet >= (std::size_t{1} << 20) ? std::to_string(limiet >> 20) + " MB"
                                            : std::to_string(limiet >> 10) + " kB";
}

// "entiteit #5 heeft een tekst zonder slotaanhalingsteken (gelezen tot de volgende entiteit)" and so on, for at most
// five instances, then how many more, and a comment that runs to the end of the file.
std::string OnvolledigMelding(const std::vector<Onvolledig>& lijst, std::size_t aantal, bool commentaarOpen,
                              std::size_t limiet) {
    std::string tekst = "IFC-bestand niet geheel leesbaar:";
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const Onvolledig& o = lijst[i];
        if (i > 0) tekst += ';';
        if (o.waarom == Afbreuk::Regel) {
            tekst += " regel " + std::to_string(o.nr) + " is langer dan " + LimietTekst(limiet) +
                     "; de rest van die regel is overgeslagen";
            continue;
        }
        tekst += " entiteit #" + std::to_string(o.nr);
        if (o.waarom == Afbreuk::TeLang) {
            tekst += " is langer dan " + LimietTekst(limiet) + " en is overgeslagen";
            continue;
        }
        tekst += o.waarom == Afbreuk::Tekst ? " heeft een tekst zonder slotaanhalingsteken" : " eindigt niet op ';'";
        tekst += o.regel != 0     ? " (gelezen tot waar regel " + std::to_string(o.regel) + " is afgebroken)"
                 : o.eindeBestand ? " (gelezen tot het eind van het bestand)"
                                  : " (gelezen tot de volgende entiteit)";
    }
    if (aantal > lijst.size()) tekst += "; en " + std::to_string(aantal - lijst.size()) + " meer";
    if (commentaarOpen)
        tekst += lijst.empty() ? " een commentaar loopt tot het eind van het bestand zonder */"
                               : "; een commentaar loopt tot het eind van het bestand zonder */";
    return tekst;
}

// Reads the exchange structure line by line into records: an entity instance runs from its start up to the ';'
// that stands outside a string ('...', in which '' is a quote), over any number of lines. Line ends are no part of
// the structure, also not inside a string: the lines of an instance are joined without them. Comments /* ... */
// outside strings are dropped. The header's records are checked for the schema until "DATA;"; the data section's
// records that carry an entity number and a bracket go into the line table, lower-cased.
class RecordLezer {
public:
    enum class Uitkomst { Verder, Schema, TeGroot };

    // limiet: the longest instance that is kept.
    explicit RecordLezer(std::size_t limiet) : limiet_(limiet) {}

    Uitkomst regel(std::string_view r);
    // Line nr was longer than the text reader takes and has been cut off after the part just read: an instance
    // still open there ends at the cut, as does a comment, and the line is named.
    Uitkomst afgekapt(int nr);
    // At the end of the file: an instance still open is taken as far as it goes.
    Uitkomst einde() {
        return open_ ? sluit(tekst_ ? Afbreuk::Tekst : Afbreuk::GeenPuntkomma, true) : Uitkomst::Verder;
    }

    bool entiteiten() const { return entiteiten_; }
    // A comment that was still open at the end of the file.
    bool commentaarOpen() const { return commentaar_; }
    const std::vector<Onvolledig>& onvolledig() const { return onvolledig_; }
    std::size_t aantalOnvolledig() const { return aantalOnvolledig_; }

private:
    enum class Stop { Regeleinde, Puntkomma, Commentaar };
    template <bool Bewaar> Stop lees(const char*& p, const char* e, char* uit, char** eind);
    Uitkomst sluit(std::optional<Afbreuk> waarom, bool eindeBestand);
    Uitkomst kop(std::string_view record);
    void noteer(int nr, Afbreuk waarom, bool eindeBestand) {
        if (onvolledig_.size() < 5) onvolledig_.push_back({nr, waarom, eindeBestand, afgekaptRegel_});
        ++aantalOnvolledig_;
    }

    std::size_t limiet_;
    bool data_ = false;
    bool entiteiten_ = false;
    bool open_ = false;       // an instance (or header record) has begun and not ended
    bool tekst_ = false;      // inside a string
    bool commentaar_ = false; // inside a comment
    bool teLang_ = false;     // the open instance outgrew the limit: it is read on, not kept
    int nrTeLang_ = 0;
    int afgekaptRegel_ = 0; // while an instance is closed at a line's cut: that line
    std::vector<Onvolledig> onvolledig_;
    std::size_t aantalOnvolledig_ = 0;
};

// Reads from p up to e: up to and with the first ';' outside a string, or up to the "/*" of a comment outside a
// string, or to e. With Bewaar the characters go lower-cased to uit, and *eind is where they end.
template <bool Bewaar> RecordLezer::Stop RecordLezer::lees(const char*& p, const char* e, char* uit, char** eind) {
    bool tekst = tekst_; // kept local: the stores through uit could otherwise alias it
    const char* q = p;
    Stop stop = Stop::Regeleinde;
    while (q < e) {
        const unsigned char c = static_cast<unsigned char>(*q++);
        if (ifcTekens.bijzonder[c]) {
            if (c == '\'') {
                tekst = !tekst; // an escaped quote '' toggles twice
            } else if (!tekst) {
                if (c == ';') {
                    if constexpr (Bewaar) *uit++ = ';';
                    stop = Stop::Puntkomma;
                    break;
                }
                if (c == '/' && q < e && *q == '*') {
                    ++q;
                    stop = Stop::Commentaar;
                    break;
                }
            }
        }
        if constexpr (Bewaar) *uit++ = ifcTekens.laag[c];
    }
    tekst_ = tekst;
    p = q;
    if constexpr (Bewaar) *eind = uit;
    return stop;
}

RecordLezer::Uitkomst RecordLezer::regel(std::string_view r) {
    // An instance still open where the next one starts has lost its ';' or the end of a string: it ends here.
    if (open_ && !commentaar_ && (data_ ? BegintEntiteit(r) : BegintData(r))) {
        const Uitkomst u = sluit(tekst_ ? Afbreuk::Tekst : Afbreuk::GeenPuntkomma, false);
        if (u != Uitkomst::Verder) return u;
    }
    const char* p = r.data();
    const char* const e = p + r.size();
    while (p < e) {
        if (commentaar_) {
            const std::string_view rest(p, static_cast<std::size_t>(e - p));
            const std::size_t sluitend = rest.find("*/");
            if (sluitend == std::string_view::npos) break;
            p += sluitend + 2;
            commentaar_ = false;
            continue;
        }
        if (!open_) {
            while (p < e && IsBlanco(*p))
                ++p;
            if (p == e) break;
            if (*p == '/' && p + 1 < e && p[1] == '*') {
                p += 2;
                commentaar_ = true;
                continue;
            }
            regelopslag.open();
            open_ = true;
            tekst_ = false;
            teLang_ = false;
        }
        Stop stop = Stop::Regeleinde;
        if (!teLang_) {
            // At most up to the limit of an instance's length; an instance that reaches beyond it is dropped.
            const std::size_t ruimte =
                std::min(static_cast<std::size_t>(e - p), limiet_ - std::min(limiet_, regelopslag.lengte()));
            const char* const grens = p + ruimte;
            char* eind = nullptr;
            stop = lees<true>(p, grens, regelopslag.ruimte(ruimte), &eind);
            regelopslag.tot(eind);
            if (stop == Stop::Regeleinde && grens < e) {
                teLang_ = true;
                nrTeLang_ = IFCRegelNummer(regelopslag.inhoud());
                regelopslag.verwerp();
            }
        }
        if (teLang_ && p < e) stop = lees<false>(p, e, nullptr, nullptr);
        if (stop == Stop::Puntkomma) {
            const Uitkomst u = sluit(std::nullopt, false);
            if (u != Uitkomst::Verder) return u;
        } else if (stop == Stop::Commentaar) {
            commentaar_ = true;
        }
    }
    return Uitkomst::Verder;
}

RecordLezer::Uitkomst RecordLezer::afgekapt(int nr) {
    commentaar_ = false;
    Uitkomst u = Uitkomst::Verder;
    if (open_) {
        afgekaptRegel_ = nr;
        u = sluit(tekst_ ? Afbreuk::Tekst : Afbreuk::GeenPuntkomma, false);
        afgekaptRegel_ = 0;
    }
    noteer(nr, Afbreuk::Regel, false);
    return u;
}

RecordLezer::Uitkomst RecordLezer::sluit(std::optional<Afbreuk> waarom, bool eindeBestand) {
    open_ = false;
    tekst_ = false;
    if (teLang_) {
        teLang_ = false;
        if (data_ && nrTeLang_ != 0) {
            // Like a numbered line without a bracket, it still hides an earlier line of its number.
            IFCIndex.add(nrTeLang_, 0);
            noteer(nrTeLang_, Afbreuk::TeLang, eindeBestand);
        }
        return Uitkomst::Verder;
    }
    const std::string_view record = regelopslag.inhoud();
    if (!data_) {
        const Uitkomst u = kop(record);
        regelopslag.verwerp();
        return u;
    }
    // Only instances that carry an entity number and a bracket can feed a table or be followed by number, so only
    // they are kept. A numbered instance without a bracket still hides an earlier line of its number, through the
    // empty entry 0.
    const int nr = IFCRegelNummer(record);
    if (nr == 0) {
        regelopslag.verwerp();
        return Uitkomst::Verder;
    }
    if (waarom) noteer(nr, *waarom, eindeBestand);
    if (record.find('(') == std::string_view::npos) {
        regelopslag.verwerp();
        IFCIndex.add(nr, 0);
        return Uitkomst::Verder;
    }
    if (nrIFCLines >= MaxIFCRegels) return Uitkomst::TeGroot;
    ++nrIFCLines;
    if (static_cast<std::size_t>(nrIFCLines) >= IFCLines.size()) IFCLines.resize(IFCLines.size() + 1000);
    vulRegel(IFCLines[static_cast<std::size_t>(nrIFCLines)], nr, regelopslag.bewaar());
    IFCIndex.add(nr, nrIFCLines);
    entiteiten_ = true;
    return Uitkomst::Verder;
}

// A header record: FILE_SCHEMA must name IFC2X3; DATA starts the data section.
RecordLezer::Uitkomst RecordLezer::kop(std::string_view record) {
    const std::size_t haak = record.find_first_of("(;");
    const std::string_view woord = ifc::TrimBlanks(record.substr(0, haak));
    if (woord == "file_schema" && record.find("ifc2x3") == std::string_view::npos) return Uitkomst::Schema;
    if (woord == "data") data_ = true;
    return Uitkomst::Verder;
}

} // namespace

bool ReadIFCbestand(const std::string& pad, std::size_t maxRegel) {
    InitIFC();
    regelopslag.clear();
    os::TextReader bestand;
    // One more byte than an instance may hold, so that a longer line is seen to be too long.
    bestand.setMaxLineBytes(maxRegel + 1);
    if (!bestand.open(pad)) {
        leesfout(pad);
        return false;
    }
    if (os::IsUtf16File(pad)) {
        ui::ShowMessage(os::Utf16Message(pad));
        return false;
    }
    RecordLezer lezer(maxRegel);
    std::string regel;
    RecordLezer::Uitkomst uitkomst = RecordLezer::Uitkomst::Verder;
    int regelnr = 0;
    while (uitkomst == RecordLezer::Uitkomst::Verder && bestand.readLine(regel)) {
        ++regelnr;
        uitkomst = lezer.regel(regel);
        if (uitkomst == RecordLezer::Uitkomst::Verder && bestand.lineCut()) uitkomst = lezer.afgekapt(regelnr);
    }
    if (uitkomst == RecordLezer::Uitkomst::Verder && !bestand.failed()) uitkomst = lezer.einde();
    if (uitkomst == RecordLezer::Uitkomst::Schema) {
        InitIFC();
        ui::ShowMessage(IFCSchemaMelding);
        return false;
    }
    if (uitkomst == RecordLezer::Uitkomst::TeGroot) {
        InitIFC();
        ui::ShowMessage(IFCTeGrootMelding);
        return false;
    }
    if (bestand.failed()) {
        leesfout(pad);
        return false;
    }
    bestand.close();
    if (!lezer.onvolledig().empty() || lezer.commentaarOpen())
        ui::ShowMessage(
            OnvolledigMelding(lezer.onvolledig(), lezer.aantalOnvolledig(), lezer.commentaarOpen(), maxRegel));
    if (!lezer.entiteiten()) {
        InitIFC();
        ui::ShowMessage(IFCGeenGegevensMelding);
        return false;
    }
    IFCIndex.build();
    return true;
}

} // namespace qv
