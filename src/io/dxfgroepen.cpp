// The DXF group reader, its entity readers and drivers, the recognition of files that are no DXF text and the
// drawing unit of the header.
#include "io/dxfgroepen.h"

#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

namespace qv {

os::TextReader dxfbestand;
int dxfgroepcode = 0;
std::string dxfwaarde;
int nrdxflijnen = 0;
int nrdxfobjecten = 1;
std::vector<punt> dxfpunten;
std::vector<punt> dxfallepunten;
punt dxfextrusie{0.0, 0.0, 1.0};
int dxfpolylijnvlag = 0;

namespace {

// The UTF-8 byte-order mark some programs write before the first group.
constexpr char Bom[] = "\xEF\xBB\xBF";

// A group code is a short number; anything longer is no group code anyway.
constexpr std::size_t MaxCodeBytes = 64;

double dxfGetal(const std::string& waarde) {
    try {
        return ParseFloatAnyDecimal(waarde);
    } catch (const EConvertError& e) {
        throw DxfError(e.what());
    }
}

int dxfGeheel(const std::string& waarde) {
    try {
        return ParseIntOrZero(waarde);
    } catch (const EConvertError& e) {
        throw DxfError(e.what());
    }
}

void checkRead() {
    if (dxfbestand.failed()) throw DxfError("read error in the DXF file");
}

void sizeBuffer() {
    if (dxfpunten.size() < MaxDxfPunten + 1) dxfpunten.resize(MaxDxfPunten + 1);
}

void readGroup() {
    ReadDxfGroup(dxfgroepcode, dxfwaarde);
}

// Starts the vertex list and the extrusion of a new polyline.
void beginPolylijn() {
    dxfallepunten.clear();
    dxfextrusie = punt{0.0, 0.0, 1.0};
    dxfpolylijnvlag = 0;
}

void voegPuntToe(const punt& p) {
    if (dxfallepunten.size() >= MaxDxfAllePunten) throw DxfError("too many vertices in one polyline");
    dxfallepunten.push_back(p);
}

// Groups 210, 220 and 230: the extrusion direction. False for any other code.
bool leesExtrusie() {
    switch (dxfgroepcode) {
    case 210:
        dxfextrusie.x = dxfGetal(dxfwaarde);
        return true;
    case 220:
        dxfextrusie.y = dxfGetal(dxfwaarde);
        return true;
    case 230:
        dxfextrusie.z = dxfGetal(dxfwaarde);
        return true;
    default:
        return false;
    }
}

bool geslotenVlag(const std::string& waarde) {
    dxfpolylijnvlag = dxfGeheel(waarde);
    return (dxfpolylijnvlag & 1) != 0;
}

// True when the current group starts an entity (or section) of that name: only a group 0 does; a text or layer
// whose value happens to read "POLYLINE" is no entity.
bool isEntiteit(const char* naam) {
    return dxfgroepcode == 0 && dxfwaarde == naam;
}

// Reads up to the group 2 "ENTITIES" that names a section; false at the end of the file.
bool zoekEntiteiten() {
    while (!dxfbestand.eof()) {
        if (isEntiteit("SECTION")) {
            readGroup();
            if (dxfgroepcode == 2 && dxfwaarde == "ENTITIES") return true;
            continue;
        }
        readGroup();
    }
    return false;
}

} // namespace

void ReadDxfGroup(int& code, std::string& waarde) {
    std::string woord;
    const bool begin = dxfbestand.position() == 0;
    dxfbestand.readWord(woord, MaxCodeBytes + 1);
    checkRead();
    if (begin && woord.rfind(Bom, 0) == 0) {
        woord.erase(0, std::strlen(Bom));
        if (woord.empty()) dxfbestand.readWord(woord, MaxCodeBytes + 1);
        checkRead();
    }
    if (woord.empty()) {
        code = 0;
        waarde.clear();
        return;
    }
    int c = 0;
    if (woord.size() > MaxCodeBytes || !os::StrToInt(woord, c))
        throw DxfError("'" + woord.substr(0, MaxCodeBytes) + "' is no group code");
    dxfbestand.skipLine();
    dxfbestand.setMaxLineBytes(MaxDxfRegel);
    dxfbestand.readLine(waarde);
    checkRead();
    code = c;
}

void ReadDxfLwPolyline(bool& gesloten, int& aantal) {
    sizeBuffer();
    beginPolylijn();
    ++nrdxfobjecten;
    gesloten = false;
    bool vlag = false;
    int gelezen = 0; // vertices met, also those beyond the buffer
    aantal = 0;
    while (!dxfbestand.eof()) {
        readGroup();
        if (dxfgroepcode == 0) break;
        switch (dxfgroepcode) {
        case 70:
            if (!vlag) gesloten = geslotenVlag(dxfwaarde);
            vlag = true;
            break;
        case 10: {
            const double x = dxfGetal(dxfwaarde);
            voegPuntToe(punt{x, 0.0, 0.0});
            ++gelezen;
            if (gelezen <= MaxDxfPunten) {
                aantal = gelezen;
                dxfpunten[gelezen] = punt{x, 0.0, 0.0};
            }
            break;
        }
        case 20:
        case 30: {
            const double v = dxfGetal(dxfwaarde);
            if (gelezen >= 1 && gelezen <= MaxDxfPunten)
                (dxfgroepcode == 20 ? dxfpunten[gelezen].y : dxfpunten[gelezen].z) = v;
            if (!dxfallepunten.empty()) (dxfgroepcode == 20 ? dxfallepunten.back().y : dxfallepunten.back().z) = v;
            break;
        }
        default:
            leesExtrusie();
            break;
        }
    }
}

bool ReadDxfVertexPunt(punt& p) {
    p = punt{};
    if (dxfgroepcode != 10) {
        do {
            if (dxfbestand.eof()) return false;
            readGroup();
            if (dxfgroepcode == 0) return false;
        } while (dxfgroepcode != 10);
    }
    p.x = dxfGetal(dxfwaarde);
    double* volgende[2] = {&p.y, &p.z};
    for (double* v : volgende) {
        if (dxfbestand.eof()) return true;
        readGroup();
        if (dxfgroepcode == 0) return true;
        *v = dxfGetal(dxfwaarde);
    }
    return true;
}

void ReadDxfPolylineVertices(bool& gesloten, int& aantal) {
    sizeBuffer();
    beginPolylijn();
    ++nrdxfobjecten;
    gesloten = false;
    aantal = 0;
    int n = 0;
    bool kop = true; // the polyline's own groups, before its first VERTEX
    if (dxfbestand.eof()) return;
    readGroup();
    for (;;) {
        if (isEntiteit("SEQEND")) break;
        if (isEntiteit("VERTEX")) {
            kop = false;
            punt p;
            if (ReadDxfVertexPunt(p)) {
                n = std::min(n + 1, MaxDxfPunten);
                dxfpunten[n] = p;
                aantal = n;
                voegPuntToe(p);
            }
            if (dxfbestand.eof()) break;
            // A vertex cut short by the next entity leaves that entity's group 0 to look at.
            if (dxfgroepcode == 0) continue;
        } else if (dxfgroepcode == 0) {
            break; // the next entity: the polyline had no SEQEND
        } else if (kop) {
            if (dxfgroepcode == 70) gesloten = geslotenVlag(dxfwaarde);
            leesExtrusie();
        }
        if (dxfbestand.eof()) break;
        readGroup();
    }
}

void ReadDxfLine() {
    ++nrdxflijnen;
    while (!dxfbestand.eof()) {
        readGroup();
        if (dxfgroepcode == 0 || dxfgroepcode == 31) break;
    }
}

double MaxFloat(double a, double b) {
    return a > b ? a : b;
}

double MinFloat(double a, double b) {
    return a < b ? a : b;
}

int MaxInteger(int a, int b) {
    return a > b ? a : b;
}

int MinInteger(int a, int b) {
    return a < b ? a : b;
}

namespace {

// True when the current group properly ends an entity: a group 0 with a name. The end of the file reads as a group
// 0 without one.
bool entiteitBeeindigd() {
    return dxfgroepcode == 0 && !dxfwaarde.empty();
}

// The shared walk of ReadDxfTekening and ReadDxfPolylijnen. `streng`: stop at the section's ENDSEC and throw when
// the file is cut short (see ReadDxfPolylijnen).
void leesTekening(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan, bool streng) {
    struct Sluiter {
        ~Sluiter() { dxfbestand.close(); }
    } sluiter;
    os::ScopedDecimalSeparator punt('.');
    std::string fout;
    if (!dxfbestand.open(pad, &fout)) throw DxfError(fout);
    nrdxflijnen = 0;
    nrdxfobjecten = 1;
    dxfgroepcode = 0;
    dxfwaarde.clear();
    const auto afgekapt = [] { throw DxfError("the DXF file ends too early"); };
    readGroup();
    if (!zoekEntiteiten() || dxfbestand.eof()) {
        // A drawing without an ENTITIES section is read as empty when it ends as a drawing does.
        if (streng && !(dxfgroepcode == 0 && dxfwaarde == "EOF")) afgekapt();
        return;
    }
    readGroup();
    for (;;) {
        bool gesloten = false;
        int aantal = 0;
        if (streng && isEntiteit("ENDSEC")) return;
        if (isEntiteit("POLYLINE") || isEntiteit("LWPOLYLINE")) {
            const bool lw = dxfwaarde == "LWPOLYLINE";
            if (lw)
                ReadDxfLwPolyline(gesloten, aantal);
            else
                ReadDxfPolylineVertices(gesloten, aantal);
            if (streng && !entiteitBeeindigd()) afgekapt();
            if (!perPolyline(gesloten, aantal)) return;
            // A reader that stops on the next entity's group 0 leaves it to be looked at before reading on.
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        } else if (lijnenOverslaan && isEntiteit("LINE")) {
            ReadDxfLine();
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        }
        if (dxfbestand.eof()) {
            if (streng) afgekapt();
            return;
        }
        readGroup();
    }
}

// A mirrored polyline's extrusion: (0, 0, -1), within the tolerance CAD programs use for the z axis.
bool gespiegeld(const punt& e) {
    constexpr double Rand = 1.0 / 64.0;
    return std::abs(e.x) < Rand && std::abs(e.y) < Rand && e.z < 0.0;
}

} // namespace

void ReadDxfTekening(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan) {
    leesTekening(pad, perPolyline, lijnenOverslaan, false);
}

void ReadDxfPolylijnen(const std::string& pad, const DxfPolylijnHandler& perPolylijn) {
    DxfPolylijn p;
    leesTekening(
        pad,
        [&](bool gesloten, int) {
            constexpr int Netten = 16 | 64;
            if ((dxfpolylijnvlag & Netten) != 0) return true;
            p.gesloten = gesloten;
            p.punten = dxfallepunten;
            const bool spiegel = gespiegeld(dxfextrusie);
            for (punt& q : p.punten) {
                if (!(std::abs(q.x) <= MaxDxfCoordinaat && std::abs(q.y) <= MaxDxfCoordinaat))
                    throw DxfError("a coordinate of the DXF file is out of range");
                if (spiegel) q.x = -q.x;
            }
            return perPolylijn(p);
        },
        true, true);
}

DxfSoort HerkenDxfSoort(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) throw DxfError("cannot open " + pad);
    char kop[4096];
    in.read(kop, sizeof kop);
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    if (in.bad()) throw DxfError("cannot read " + pad);
    const std::string_view begin(kop, n);
    // A binary DXF file opens with a line naming its kind, then CR LF, SUB and NUL.
    const std::size_t binair = begin.substr(0, 32).find("Binary DXF\r\n\x1a");
    if (binair != std::string_view::npos) return DxfSoort::Binair;
    // A DWG drawing opens with its version: "AC" and four digits (or "AC1.50" and the like in the oldest ones).
    if (n >= 6 && begin.substr(0, 2) == "AC" && std::isdigit(static_cast<unsigned char>(begin[2])) &&
        begin.substr(0, 6).find_first_of("\r\n") == std::string_view::npos)
        return DxfSoort::Dwg;
    if (begin.find('\0') != std::string_view::npos) return DxfSoort::GeenTekst;
    std::string_view tekst = begin;
    if (tekst.substr(0, 3) == Bom) tekst.remove_prefix(3);
    if (tekst.find_first_not_of(" \t\r\n") != std::string_view::npos) return DxfSoort::Tekst;
    // Only blanks so far: empty when the rest of the file is blank too.
    for (char c; in.get(c);)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '\0' ? DxfSoort::GeenTekst : DxfSoort::Tekst;
    if (in.bad()) throw DxfError("cannot read " + pad);
    return DxfSoort::Leeg;
}

int LeesDxfInsunits(const std::string& pad) {
    struct Sluiter {
        ~Sluiter() { dxfbestand.close(); }
    } sluiter;
    os::ScopedDecimalSeparator punt('.');
    try {
        if (!dxfbestand.open(pad)) return 0;
        dxfgroepcode = 0;
        dxfwaarde.clear();
        readGroup();
        // Only the HEADER section names variables; it ends at its ENDSEC, and the ENTITIES never come before it.
        while (!dxfbestand.eof()) {
            if (dxfgroepcode == 9 && dxfwaarde == "$INSUNITS") {
                readGroup();
                return dxfgroepcode == 70 ? dxfGeheel(dxfwaarde) : 0;
            }
            if (isEntiteit("ENDSEC") || (dxfgroepcode == 2 && dxfwaarde == "ENTITIES")) return 0;
            readGroup();
        }
    } catch (const DxfError&) {
    }
    return 0;
}

} // namespace qv
