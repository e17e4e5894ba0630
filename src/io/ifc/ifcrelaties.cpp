// The relations of an IFC file that the shapes of walls and windows need.
#include "io/ifc/ifcrelaties.h"

#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifctekst.h"

#include <string_view>

namespace qv {

// Makes one pass over the IFC lines and sorts four kinds of relation into maps keyed by the
// related object. Fields are taken with StepVeld, because a bracketed list holds commas of its
// own. A reference that does not read becomes 0, the value Zoek also gives for a missing entry.
void LeesIfcRelaties(IfcRelaties& rel) {
    std::vector<int> lijst;
    for (int i = 1; i <= nrIFCLines; ++i) {
        const TIFCline& r = IFCLines[static_cast<std::size_t>(i)];
        const std::string_view soort = r.IFCObjectType();
        // The shortest type handled below, ifcrelaggregates, has 16 characters.
        if (soort.size() < 16 || !soort.starts_with("ifcrel")) continue;
        const std::string_view w = r.IFCObjectValue();
        if (soort == "ifcrelassociatesmaterial") {
            ifc::Verwijzingen(ifc::StepVeld(w, 5), lijst);
            const int materiaal = ifc::Verwijzing(ifc::StepVeld(w, 6));
            for (int o : lijst)
                rel.materiaalVan[o] = materiaal;
        } else if (soort == "ifcrelfillselement") {
            rel.openingVanRaam[ifc::Verwijzing(ifc::StepVeld(w, 6))] = ifc::Verwijzing(ifc::StepVeld(w, 5));
        } else if (soort == "ifcrelvoidselement") {
            rel.wandVanOpening[ifc::Verwijzing(ifc::StepVeld(w, 6))] = ifc::Verwijzing(ifc::StepVeld(w, 5));
        } else if (soort == "ifcrelaggregates") {
            ifc::Verwijzingen(ifc::StepVeld(w, 6), lijst);
            const int geheel = ifc::Verwijzing(ifc::StepVeld(w, 5));
            // emplace keeps the first whole of a part, so a part named again is not added to
            // delenVan twice.
            for (int d : lijst)
                if (IFCLines[static_cast<std::size_t>(IFCIndex[d])].IFCObjectType() == "ifcbuildingelementpart" &&
                    rel.wandVanDeel.emplace(d, geheel).second)
                    rel.delenVan[geheel].push_back(d);
        }
    }
}

} // namespace qv
