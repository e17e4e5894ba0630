// Name look-ups built once from the model tables.
#include "view3d/naamindex.h"

#include "model/declaratie.h"

namespace qv {

// Answers name searches from an index that each object builds at its first search for a non-empty
// name and then keeps, so later table changes go unnoticed.
int NaamIndexOpeningen::Zoek(const std::string& naam) const {
    if (naam.empty()) return -1;
    if (!index_) index_.emplace();
    return index_->Zoek(naam);
}

int NaamIndexGevels::Zoek(const std::string& naam) const {
    if (naam.empty()) return -1;
    if (!index_) index_.emplace();
    const int g = index_->Zoek(naam);
    // Index 0 counts as no facade too.
    return g > 0 ? g : -1;
}

int NaamIndexBrandruimten::Zoek(const std::string& naam, bool& viaAlias) const {
    viaAlias = false;
    if (naam.empty()) return 0;
    if (!index_) index_.emplace();
    return index_->Zoek(naam, viaAlias);
}

} // namespace qv
