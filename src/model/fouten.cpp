// The model error table and the name look-ups of the model tables.
#include "model/fouten.h"

#include <algorithm>
#include <cstddef>

namespace qv {

namespace {

// Entries that AddFoutRecord fills at most.
constexpr int foutrecordmax = 998;

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal when the texts match with the letters a to z folded to upper case; other characters compare as they are.
bool SameNameAz(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The last live index of a table: its count, but never past the table's end.
template <typename T> int LastLive(int count, const std::vector<T>& table) {
    return std::min(count, static_cast<int>(table.size()) - 1);
}

} // namespace

void AddFoutRecord(const std::string& tekst, int scenario, int scenario2, int opening, int opening2, int gevel,
                   int gevel2, int brandruimte, int brandruimte2) {
    if (nrfouten >= foutrecordmax) {
        return;
    }
    ++nrfouten;
    Tfout& f = fouten[nrfouten];
    f.tekst = tekst;
    f.scenario = scenario;
    f.scenario2 = scenario2;
    f.opening = opening;
    f.opening2 = opening2;
    f.gevel = gevel;
    f.gevel2 = gevel2;
    f.brandruimte = brandruimte;
    f.brandruimte2 = brandruimte2;
}

void AddFoutTextOnce(const std::string& tekst, int scenario, int opening, int gevel, int brandruimte) {
    for (int i = 1; i <= nrfouten; ++i) {
        if (fouten[i].tekst == tekst) {
            return;
        }
    }
    if (nrfouten >= foutenmax) {
        return;
    }
    ++nrfouten;
    Tfout& f = fouten[nrfouten];
    f = Tfout{};
    f.tekst = tekst;
    f.opening = opening;
    f.gevel = gevel;
    f.brandruimte = brandruimte;
    f.scenario = scenario;
}

int FindOpeningByName(const std::string& name) {
    if (nropeningen <= 0 || name.empty()) {
        return -1;
    }
    const int last = LastLive(nropeningen, openingen);
    for (int i = 1; i <= last; ++i) {
        if (SameNameAz(openingen[i].name, name)) {
            return i;
        }
    }
    return -1;
}

int FindGevelByName(const std::string& name) {
    if (nrgevels <= 0 || name.empty()) {
        return -1;
    }
    const int last = LastLive(nrgevels, gevels);
    for (int i = 1; i <= last; ++i) {
        if (gevels[i].name == name) {
            return i;
        }
    }
    return -1;
}

int FindBrandruimteByName(const std::string& name, bool& viaAlias) {
    viaAlias = false;
    if (nrbrandruimten <= 0 || name.empty()) {
        return 0;
    }
    const int last = LastLive(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        if (SameNameAz(b.naam, name) || SameNameAz(b.alias, name)) {
            viaAlias = SameNameAz(b.alias, name);
            return i;
        }
    }
    return 0;
}

std::string ExtractFolderOrEmpty(const std::string& path) {
    const std::size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return {};
    }
    return path.substr(0, pos);
}

} // namespace qv
