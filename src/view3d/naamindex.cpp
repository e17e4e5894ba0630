// Name look-ups built once from the model tables.
#include "view3d/naamindex.h"

#include "model/declaratie.h"

namespace qv {

namespace {

std::string SleutelNaamindex(const std::string& naam) {
    std::string s = naam;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

void NaamIndexOpeningen::Vul() const {
    gevuld_ = true;
    if (nropeningen <= 0) return;
    const int n = LaatsteIndex(nropeningen, openingen);
    index_.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i)
        index_.emplace(SleutelNaamindex(openingen[static_cast<size_t>(i)].name), i);
}

int NaamIndexOpeningen::Zoek(const std::string& naam) const {
    if (naam.empty()) return -1;
    if (!gevuld_) Vul();
    const auto it = index_.find(SleutelNaamindex(naam));
    return it == index_.end() ? -1 : it->second;
}

void NaamIndexGevels::Vul() const {
    gevuld_ = true;
    if (nrgevels <= 0) return;
    const int n = LaatsteIndex(nrgevels, gevels);
    index_.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i)
        index_.emplace(gevels[static_cast<size_t>(i)].name, i);
}

int NaamIndexGevels::Zoek(const std::string& naam) const {
    if (naam.empty()) return -1;
    if (!gevuld_) Vul();
    const auto it = index_.find(naam);
    return it == index_.end() ? -1 : it->second;
}

void NaamIndexBrandruimten::Vul() const {
    gevuld_ = true;
    if (nrbrandruimten <= 0) return;
    const int n = LaatsteIndex(nrbrandruimten, brandruimtes);
    index_.reserve(2 * static_cast<size_t>(n));
    // The first compartment whose alias or name matches; at one compartment the alias counts first.
    for (int i = 1; i <= n; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        index_.emplace(SleutelNaamindex(b.alias), std::make_pair(i, true));
        index_.emplace(SleutelNaamindex(b.naam), std::make_pair(i, false));
    }
}

int NaamIndexBrandruimten::Zoek(const std::string& naam, bool& viaAlias) const {
    viaAlias = false;
    if (naam.empty()) return 0;
    if (!gevuld_) Vul();
    const auto it = index_.find(SleutelNaamindex(naam));
    if (it == index_.end()) return 0;
    viaAlias = it->second.second;
    return it->second.first;
}

} // namespace qv
