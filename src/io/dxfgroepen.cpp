// The DXF group reader and its entity readers.
#include "io/dxfgroepen.h"

#include "model/texthelpers.h"
#include "platform/os/numformat.h"

#include <algorithm>

namespace qv {

os::TextReader dxfbestand;
int dxfgroepcode = 0;
std::string dxfwaarde;
int nrdxflijnen = 0;
int nrdxfobjecten = 1;
std::vector<punt> dxfpunten;

namespace {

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
    dxfbestand.readWord(woord, MaxCodeBytes + 1);
    checkRead();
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
            if (!vlag) gesloten = dxfGeheel(dxfwaarde) == 1;
            vlag = true;
            break;
        case 10: {
            const double x = dxfGetal(dxfwaarde);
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
            break;
        }
        default:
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

void ReadDxfPolylineVertices(bool& /*ongebruikt*/, int& aantal) {
    sizeBuffer();
    ++nrdxfobjecten;
    aantal = 0;
    int n = 0;
    if (dxfbestand.eof()) return;
    readGroup();
    for (;;) {
        if (isEntiteit("SEQEND")) break;
        if (isEntiteit("VERTEX")) {
            punt p;
            if (ReadDxfVertexPunt(p)) {
                n = std::min(n + 1, MaxDxfPunten);
                dxfpunten[n] = p;
                aantal = n;
            }
            if (dxfbestand.eof()) break;
            // A vertex cut short by the next entity leaves that entity's group 0 to look at.
            if (dxfgroepcode == 0) continue;
        } else if (dxfgroepcode == 0) {
            break; // the next entity: the polyline had no SEQEND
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

void ReadDxfTekening(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan) {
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
    readGroup();
    if (!zoekEntiteiten() || dxfbestand.eof()) return;
    readGroup();
    for (;;) {
        bool gesloten = false;
        int aantal = 0;
        if (isEntiteit("POLYLINE") || isEntiteit("LWPOLYLINE")) {
            const bool lw = dxfwaarde == "LWPOLYLINE";
            if (lw)
                ReadDxfLwPolyline(gesloten, aantal);
            else
                ReadDxfPolylineVertices(gesloten, aantal);
            if (!perPolyline(gesloten, aantal)) return;
            // A reader that stops on the next entity's group 0 leaves it to be looked at before reading on.
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        } else if (lijnenOverslaan && isEntiteit("LINE")) {
            ReadDxfLine();
            if (dxfgroepcode == 0 && !dxfbestand.eof()) continue;
        }
        if (dxfbestand.eof()) return;
        readGroup();
    }
}

} // namespace qv
