// The DXF group reader, its entity readers and drivers, the recognition of files that are no DXF text and the
// drawing unit of the header.
#include "io/dxf/dxfgroepen.h"

#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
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
std::vector<double> dxfbulges;
punt dxfextrusie{0.0, 0.0, 1.0};
int dxfpolylijnvlag = 0;
double dxfelevatie = 0.0;
bool dxfpapierruimte = false;
int nrdxfpapierruimte = 0;
int nrdxfandere = 0;
int nrdxfnetten = 0;

namespace {

// The UTF-8 byte-order mark some programs write before the first group.
constexpr char Bom[] = "\xEF\xBB\xBF";

// A group code is a short number; anything longer is no group code anyway.
constexpr std::size_t MaxCodeBytes = 64;

// Where in the file the current group's value line begins, and where a broken group stands: the place a failure
// names as its line.
std::size_t waardeBegin = 0;
std::size_t foutPositie = 0;

[[noreturn]] void groepFout(const std::string& wat, std::size_t positie) {
    foutPositie = positie;
    throw DxfError(wat, DxfFoutSoort::Groep);
}

double dxfGetal(const std::string& waarde) {
    try {
        return ParseFloatAnyDecimal(waarde);
    } catch (const EConvertError& e) {
        groepFout(e.what(), waardeBegin);
    }
}

int dxfGeheel(const std::string& waarde) {
    try {
        return ParseIntOrZero(waarde);
    } catch (const EConvertError& e) {
        groepFout(e.what(), waardeBegin);
    }
}

void checkRead() {
    if (dxfbestand.failed()) throw DxfError("read error in the DXF file");
}

DxfFoutSoort openFout(os::OpenProblem p) {
    switch (p) {
    case os::OpenProblem::NotFound:
        return DxfFoutSoort::NietGevonden;
    case os::OpenProblem::NoPermission:
        return DxfFoutSoort::GeenRechten;
    case os::OpenProblem::Folder:
        return DxfFoutSoort::Map;
    case os::OpenProblem::NotRegular:
        return DxfFoutSoort::GeenBestand;
    default:
        return DxfFoutSoort::Lezen;
    }
}

// Opens the drawing as dxfbestand; throws the reason when it cannot be opened.
void openDxf(const std::string& pad) {
    std::string fout;
    if (!dxfbestand.open(pad, &fout)) throw DxfError(fout, openFout(dxfbestand.openProblem()));
}

// The line (from 1) that holds byte `positie` of the file: LF, CR LF and a lone CR each end a line.
std::size_t regelVan(const std::string& pad, std::size_t positie) {
    std::ifstream in(pad, std::ios::binary);
    std::size_t regel = 1;
    char vorige = '\0';
    char buf[1 << 16];
    std::size_t gelezen = 0;
    while (gelezen < positie && in) {
        in.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, positie - gelezen)));
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n' && vorige != '\r') ++regel;
            if (c == '\r') ++regel;
            vorige = c;
        }
        gelezen += n;
        if (n == 0) break;
    }
    return regel;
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
    dxfbulges.clear();
    dxfextrusie = punt{0.0, 0.0, 1.0};
    dxfpolylijnvlag = 0;
    dxfelevatie = 0.0;
    dxfpapierruimte = false;
}

void voegPuntToe(const punt& p) {
    if (dxfallepunten.size() >= MaxDxfAllePunten)
        throw DxfError("too many vertices in one polyline", DxfFoutSoort::TeVeelPunten);
    dxfallepunten.push_back(p);
    dxfbulges.push_back(0.0);
}

// The bulge and the flags of the VERTEX being read, from its groups 42 and 70 wherever they stand in it.
double vertexBulge = 0.0;
int vertexVlag = 0;

void leesVertexGroep() {
    if (dxfgroepcode == 42)
        vertexBulge = dxfGetal(dxfwaarde);
    else if (dxfgroepcode == 70)
        vertexVlag = dxfGeheel(dxfwaarde);
}

// Group 67: the entity lies in paper space when it is 1.
bool leesRuimte() {
    if (dxfgroepcode != 67) return false;
    int v = 0;
    dxfpapierruimte = os::StrToInt(Trim(dxfwaarde), v) && v == 1;
    return true;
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
        groepFout("'" + woord.substr(0, MaxCodeBytes) + "' is no group code", dxfbestand.position() - 1);
    dxfbestand.skipLine();
    dxfbestand.setMaxLineBytes(MaxDxfRegel);
    waardeBegin = dxfbestand.position();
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
        case 42: {
            // The bulge of the vertex before it.
            const double b = dxfGetal(dxfwaarde);
            if (!dxfbulges.empty()) dxfbulges.back() = b;
            break;
        }
        case 38:
            dxfelevatie = dxfGetal(dxfwaarde);
            break;
        default:
            if (!leesExtrusie()) leesRuimte();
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
            leesVertexGroep();
        } while (dxfgroepcode != 10);
    }
    p.x = dxfGetal(dxfwaarde);
    double* volgende[2] = {&p.y, &p.z};
    for (double* v : volgende) {
        if (dxfbestand.eof()) return true;
        readGroup();
        if (dxfgroepcode == 0) return true;
        *v = dxfGetal(dxfwaarde);
        leesVertexGroep();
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
    // A vertex is stored once its groups are read, when its flags are known.
    bool vertexOpen = false;
    punt p;
    const auto sluitVertex = [&] {
        if (!vertexOpen) return;
        vertexOpen = false;
        constexpr int FrameVlag = 16;
        if ((vertexVlag & FrameVlag) != 0) return;
        n = std::min(n + 1, MaxDxfPunten);
        dxfpunten[n] = p;
        aantal = n;
        voegPuntToe(p);
        dxfbulges.back() = vertexBulge;
    };
    if (dxfbestand.eof()) return;
    readGroup();
    for (;;) {
        if (dxfgroepcode == 0) sluitVertex();
        if (isEntiteit("SEQEND")) break;
        if (isEntiteit("VERTEX")) {
            kop = false;
            vertexBulge = 0.0;
            vertexVlag = 0;
            vertexOpen = ReadDxfVertexPunt(p);
            if (dxfbestand.eof()) break;
            // A vertex cut short by the next entity leaves that entity's group 0 to look at.
            if (dxfgroepcode == 0) continue;
        } else if (dxfgroepcode == 0) {
            break; // the next entity: the polyline had no SEQEND
        } else if (kop) {
            if (dxfgroepcode == 70) gesloten = geslotenVlag(dxfwaarde);
            // The polyline's own point: its z is the elevation of a 2D polyline.
            if (dxfgroepcode == 30 || dxfgroepcode == 38) dxfelevatie = dxfGetal(dxfwaarde);
            if (!leesExtrusie()) leesRuimte();
        } else if (vertexOpen) {
            leesVertexGroep();
        }
        if (dxfbestand.eof()) break;
        readGroup();
    }
    sluitVertex();
}

void ReadDxfLine() {
    ++nrdxflijnen;
    dxfpapierruimte = false;
    while (!dxfbestand.eof()) {
        readGroup();
        if (dxfgroepcode == 0 || dxfgroepcode == 31) break;
        leesRuimte();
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
    openDxf(pad);
    nrdxflijnen = 0;
    nrdxfobjecten = 1;
    nrdxfpapierruimte = 0;
    nrdxfandere = 0;
    nrdxfnetten = 0;
    dxfgroepcode = 0;
    dxfwaarde.clear();
    const auto afgekapt = [] { throw DxfError("the DXF file ends too early", DxfFoutSoort::Afgekapt); };
    // An entity that is no polyline: passed over, counted by where it lies.
    const auto andere = [] {
        if (dxfpapierruimte)
            ++nrdxfpapierruimte;
        else
            ++nrdxfandere;
    };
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
            if (dxfpapierruimte) ++nrdxfpapierruimte;
            if (!perPolyline(gesloten, aantal)) return;
            // A reader that stops on the next entity's group 0 leaves it to be looked at before reading on.
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        } else if (lijnenOverslaan && isEntiteit("LINE")) {
            ReadDxfLine();
            // Its remaining groups may still say where it lies.
            while (dxfgroepcode != 0 && !dxfbestand.eof()) {
                readGroup();
                leesRuimte();
            }
            andere();
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        } else if (isEntiteit("LINE") || isEntiteit("ARC") || isEntiteit("CIRCLE") || isEntiteit("INSERT")) {
            dxfpapierruimte = false;
            do {
                if (dxfbestand.eof()) break;
                readGroup();
                leesRuimte();
            } while (dxfgroepcode != 0);
            andere();
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        }
        if (dxfbestand.eof()) {
            if (streng) afgekapt();
            return;
        }
        readGroup();
    }
}

double lengte(const punt& p) {
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

punt kruis(const punt& a, const punt& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

punt eenheid(const punt& p) {
    const double l = lengte(p);
    return {p.x / l, p.y / l, p.z / l};
}

// The leesTekening of the drivers, with the line of a broken group named in the failure.
void leesMetRegel(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan, bool streng) {
    try {
        leesTekening(pad, perPolyline, lijnenOverslaan, streng);
    } catch (DxfError& e) {
        if (e.soort() == DxfFoutSoort::Groep) e.setRegel(regelVan(pad, foutPositie));
        throw;
    }
}

} // namespace

DxfAssen DxfObjectAssen(const punt& extrusie) {
    DxfAssen a;
    // Scaled first, so that a huge direction keeps a finite length.
    const double m = std::max({std::abs(extrusie.x), std::abs(extrusie.y), std::abs(extrusie.z)});
    if (!(m > 0.0) || !std::isfinite(m)) return a;
    const punt n = eenheid(punt{extrusie.x / m, extrusie.y / m, extrusie.z / m});
    // The arbitrary axis algorithm: the x axis is the world's y or z axis crossed with the extrusion, the first
    // when the extrusion lies close to the world's z axis.
    constexpr double Rand = 1.0 / 64.0;
    const punt as = std::abs(n.x) < Rand && std::abs(n.y) < Rand ? punt{0.0, 1.0, 0.0} : punt{0.0, 0.0, 1.0};
    a.x = eenheid(kruis(as, n));
    a.y = eenheid(kruis(n, a.x));
    a.z = n;
    return a;
}

punt DxfNaarWereld(const DxfAssen& a, const punt& p) {
    return {p.x * a.x.x + p.y * a.y.x + p.z * a.z.x, p.x * a.x.y + p.y * a.y.y + p.z * a.z.y,
            p.x * a.x.z + p.y * a.y.z + p.z * a.z.z};
}

punt DxfWereldPunt(const punt& p) {
    constexpr int Polylijn3D = 8;
    if ((dxfpolylijnvlag & Polylijn3D) != 0) return p;
    return DxfNaarWereld(DxfObjectAssen(dxfextrusie), punt{p.x, p.y, dxfelevatie});
}

void ReadDxfTekening(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan) {
    leesMetRegel(pad, perPolyline, lijnenOverslaan, false);
}

void ReadDxfPolylijnen(const std::string& pad, const DxfPolylijnHandler& perPolylijn) {
    DxfPolylijn p;
    leesMetRegel(
        pad,
        [&](bool gesloten, int) {
            constexpr int Netten = 16 | 64;
            if (dxfpapierruimte) return true;
            if ((dxfpolylijnvlag & Netten) != 0) {
                ++nrdxfnetten;
                return true;
            }
            constexpr int Polylijn3D = 8;
            const bool vlak3d = (dxfpolylijnvlag & Polylijn3D) != 0;
            const DxfAssen assen = DxfObjectAssen(dxfextrusie);
            p.gesloten = gesloten;
            p.verticaal = !vlak3d && std::abs(assen.z.z) < 1.0 / 64.0;
            p.assen = vlak3d ? DxfAssen{} : assen;
            p.eigen = dxfallepunten;
            // A 3D polyline's segments are straight.
            p.bulges = dxfbulges;
            if (vlak3d) std::fill(p.bulges.begin(), p.bulges.end(), 0.0);
            p.punten.resize(p.eigen.size());
            if (!DxfBinnenBereik(punt{0.0, 0.0, dxfelevatie}))
                throw DxfError("the elevation is out of range", DxfFoutSoort::Bereik);
            for (std::size_t i = 0; i < p.eigen.size(); ++i) {
                punt& q = p.eigen[i];
                if (!(std::abs(q.x) <= MaxDxfCoordinaat && std::abs(q.y) <= MaxDxfCoordinaat))
                    throw DxfError("a coordinate of the DXF file is out of range", DxfFoutSoort::Bereik);
                if (!vlak3d) q.z = dxfelevatie;
                p.punten[i] = vlak3d ? q : DxfNaarWereld(assen, q);
                if (!DxfBinnenBereik(p.punten[i]))
                    throw DxfError("a coordinate of the DXF file is out of range", DxfFoutSoort::Bereik);
            }
            return perPolylijn(p);
        },
        true, true);
}

std::string DxfFoutReden(const DxfError& e) {
    switch (e.soort()) {
    case DxfFoutSoort::NietGevonden:
        return "het bestand bestaat niet";
    case DxfFoutSoort::GeenRechten:
        return "geen toestemming om het bestand te lezen";
    case DxfFoutSoort::Map:
        return "dit is een map, geen bestand";
    case DxfFoutSoort::GeenBestand:
        return "dit is geen gewoon bestand";
    case DxfFoutSoort::TeVeelPunten:
        return "een polylijn heeft meer dan " + std::to_string(MaxDxfAllePunten) + " punten";
    case DxfFoutSoort::Groep:
        return e.regel() > 0 ? "onleesbare groep op regel " + std::to_string(e.regel()) : "onleesbare groep";
    case DxfFoutSoort::Afgekapt:
        return "het bestand houdt midden in de tekening op";
    case DxfFoutSoort::Bereik:
        return "een coördinaat is te groot";
    case DxfFoutSoort::GeenTekst:
        return "het bestand bevat geen tekst";
    case DxfFoutSoort::Lezen:
        break;
    }
    return "het bestand kan niet worden gelezen";
}

std::string DxfFoutTekst(const std::string& pad, const DxfError& e) {
    return std::string(DxfFoutmelding) + "\r\rBestand " + pad + ": " + DxfFoutReden(e) + ".";
}

DxfSoort HerkenDxfSoort(const std::string& pad) {
    {
        // A folder, a pipe or a file without permission is told apart before anything is read from it.
        os::TextReader proef;
        std::string fout;
        if (!proef.open(pad, &fout)) throw DxfError(fout, openFout(proef.openProblem()));
    }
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
    if (os::StartMark(begin) == os::ByteOrderMark::Utf16) return DxfSoort::Utf16;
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

namespace {

struct InsunitsRij {
    int code;
    const char* naam;
    double meter;
};

// The units of $INSUNITS; the US survey units by their legal definitions (a foot of 1200/3937 m).
constexpr InsunitsRij Insunits[] = {
    {1, "inch", 0.0254},
    {2, "voet", 0.3048},
    {3, "mijl", 1609.344},
    {4, "mm", 0.001},
    {5, "cm", 0.01},
    {6, "m", 1.0},
    {7, "km", 1000.0},
    {8, "micro-inch", 0.0254e-6},
    {9, "mil", 0.0254e-3},
    {10, "yard", 0.9144},
    {11, "ångström", 1e-10},
    {12, "nm", 1e-9},
    {13, "µm", 1e-6},
    {14, "dm", 0.1},
    {15, "dam", 10.0},
    {16, "hm", 100.0},
    {17, "Gm", 1e9},
    {18, "astronomische eenheid", 149597870700.0},
    {19, "lichtjaar", 9460730472580800.0},
    {20, "parsec", 3.0856775814913673e16},
    {21, "US-voet", 1200.0 / 3937.0},
    {22, "US-inch", 100.0 / 3937.0},
    {23, "US-yard", 3600.0 / 3937.0},
    {24, "US-mijl", 6336000.0 / 3937.0},
};

bool vasteEenheid(const std::string& naam, double& meter) {
    static const std::pair<const char*, double> vast[] = {{"mm", 0.001}, {"cm", 0.01}, {"dm", 0.1}, {"m", 1.0}};
    for (const auto& [n, m] : vast)
        if (naam == n) {
            meter = m;
            return true;
        }
    return false;
}

} // namespace

bool DxfInsunitsEenheid(int insunits, DxfEenheid& uit) {
    for (const InsunitsRij& r : Insunits)
        if (r.code == insunits) {
            uit = DxfEenheid{r.naam, r.meter};
            return true;
        }
    return false;
}

std::string DxfEenheidTekst(const DxfEenheid& e) {
    double m = 0;
    if (vasteEenheid(e.naam, m)) return e.naam;
    char getal[32];
    std::snprintf(getal, sizeof getal, "%.10g", e.meter);
    return e.naam + " (" + getal + " m)";
}

double DxfEenheidFactor(const std::string& tekst) {
    double m = 1.0;
    if (vasteEenheid(tekst, m)) return m;
    for (const InsunitsRij& r : Insunits)
        if (tekst == DxfEenheidTekst(DxfEenheid{r.naam, r.meter})) return r.meter;
    return 1.0;
}

} // namespace qv
