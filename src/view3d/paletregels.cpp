// Rules of the tool palette that need no window.
#include "view3d/paletregels.h"

#include <cmath>

#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

bool KiesRegel(ui::ComboBox& lijst, const std::string& tekst, bool bevat) {
    for (int i = 0; i < lijst.count(); ++i) {
        const std::string regel = lijst.item(i);
        // With `bevat`, an empty `tekst` is found in every line, so the first one would be chosen.
        if (bevat ? regel.find(tekst) != std::string::npos : regel == tekst) {
            lijst.setItemIndex(i);
            return true;
        }
    }
    return false;
}

std::string BrandwerendOmgezet(const std::string& tekst) {
    double v = 0.0;
    // The tolerance lets a tiny remainder such as 1e-13 count as zero. The old value is not kept:
    // "30" becomes "0", and the next toggle gives "88".
    if (os::StrToFloat(tekst, v)) return std::abs(v) < 1e-12 ? "88" : "0";
    return tekst.empty() ? "0" : "88";
}

std::vector<int> ScenarioRijenVanOpeningen(const std::set<std::string>& namen) {
    std::vector<int> rijen;
    for (int s = 1; s <= nrscenarios && s < static_cast<int>(scenarios.size()); ++s) {
        const Tbrandscenario& sc = scenarios[static_cast<size_t>(s)];
        // Two scenarios on one opening each add their row. An empty key in `namen` would match
        // scenarios without an opening, so WisOpeningen skips nameless openings.
        if (sc.gridindex >= 1 && namen.count(NameKeyAz(sc.opening)) > 0) rijen.push_back(sc.gridindex);
    }
    return rijen;
}

} // namespace qv
