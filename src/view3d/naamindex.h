// Look-ups by name for a pass over many records: they answer as FindOpeningByName, FindGevelByName and
// FindBrandruimteByName do (the first record of a name, with a-z taken as A-Z) without a search through the table
// per record. Each is filled from the model tables at its first look-up, so that a pass that looks nothing up costs
// nothing; the tables must not change while one is in use. They use the model's own name indexes.
#pragma once

#include <optional>
#include <string>

#include "model/modelservices.h"

namespace qv {

class NaamIndexOpeningen {
public:
    // As FindOpeningByName: the opening's index, -1 when none.
    int Zoek(const std::string& naam) const;

private:
    mutable std::optional<OpeningNaamIndex> index_;
};

class NaamIndexGevels {
public:
    // As FindGevelByName: the facade's index, -1 when none.
    int Zoek(const std::string& naam) const;

private:
    mutable std::optional<GevelNaamIndex> index_;
};

class NaamIndexBrandruimten {
public:
    // As FindBrandruimteByName: the compartment named naam or aliased so, 0 when none; viaAlias as there.
    int Zoek(const std::string& naam, bool& viaAlias) const;

private:
    mutable std::optional<BrandruimteNaamIndex> index_;
};

} // namespace qv
