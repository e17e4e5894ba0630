// The model error table and the name look-ups of the model tables.
#include "model/fouten.h"

#include <algorithm>
#include <cstddef>

#include "model/texthelpers.h"

namespace qv {

namespace {

// Entries that AddFoutRecord fills at most.
constexpr int foutrecordmax = 998;

} // namespace

// Entries count from 1, so nrfouten is raised before it serves as the index of the new entry. Both
// index sets are written here, whereas AddFoutTextOnce fills just the first.
void AddFoutRecord(const std::string& tekst, int scenario, int scenario2, int opening, int opening2, int gevel,
                   int gevel2, int brandruimte, int brandruimte2) {
    // A fault that several rows or checks meet keeps its first entry and the objects that entry names.
    if (FoutTekstBestaat(tekst) || nrfouten >= foutrecordmax) {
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

bool FoutTekstBestaat(const std::string& tekst) {
    // The count is capped at the last valid index, so a count beyond the table cannot lead outside
    // it. Entry 0 is not searched, and an empty table gives -1 and no pass at all.
    const int n = std::min(nrfouten, static_cast<int>(fouten.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        if (fouten[i].tekst == tekst) return true;
    }
    return false;
}

void AddFoutTextOnce(const std::string& tekst, int scenario, int opening, int gevel, int brandruimte) {
    if (FoutTekstBestaat(tekst)) return;
    if (nrfouten >= foutenmax) {
        return;
    }
    ++nrfouten;
    Tfout& f = fouten[nrfouten];
    // The slot is reset first because the lines below leave scenario2, opening2, gevel2 and
    // brandruimte2 unset; indices from an earlier use of the slot would otherwise stay.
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
    const int last = LaatsteIndex(nropeningen, openingen);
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
    const int last = LaatsteIndex(nrgevels, gevels);
    for (int i = 1; i <= last; ++i) {
        if (SameNameAz(gevels[i].name, name)) {
            return i;
        }
    }
    return -1;
}

// Returns 0 for no match where the opening and facade look-ups return -1, so a caller that treats
// them alike has to test for an index of at least 1.
int FindBrandruimteByName(const std::string& name, bool& viaAlias) {
    viaAlias = false;
    if (nrbrandruimten <= 0 || name.empty()) {
        return 0;
    }
    const int last = LaatsteIndex(nrbrandruimten, brandruimtes);
    for (int i = 1; i <= last; ++i) {
        const Tbrandruimte& b = brandruimtes[i];
        // The alias is tested first and reported even when naam matches as well. Table order goes
        // before that: an earlier compartment found by naam wins over a later one found by alias.
        const bool alias = SameNameAz(b.alias, name);
        if (alias || SameNameAz(b.naam, name)) {
            viaAlias = alias;
            return i;
        }
    }
    return 0;
}

std::string ExtractFolderOrEmpty(const std::string& path) {
    // A path such as "/a.pdf" gives an empty text too, because its last "/" is at position 0.
    const std::size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return {};
    }
    return path.substr(0, pos);
}

} // namespace qv
