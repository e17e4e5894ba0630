// Name look-ups built once from the model tables.
#include "view3d/naamindex.h"

#include "model/declaratie.h"

namespace qv {

int NaamIndexOpeningen::Zoek(const std::string& naam) const {
    if (naam.empty()) return -1;
    if (!index_) index_.emplace();
    return index_->Zoek(naam);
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

int NaamIndexBrandruimten::Zoek(const std::string& naam, bool& viaAlias) const {
    viaAlias = false;
    if (naam.empty()) return 0;
    if (!index_) index_.emplace();
    return index_->Zoek(naam, viaAlias);
}

} // namespace qv
