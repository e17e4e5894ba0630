// State of the 3D view shared by its rebuild, drawing, activation and camera code.
#include "view3d/view3dstate.h"

#include "forms/visualfrm.h"

namespace qv {

std::string brandcombotekst = "geblust";
bool opnieuwtekenen = false;
long long tijdmeting = 0;
bool gevelnamenzichtbaar = false;
std::string gekozennaam;
std::string gekozennaam2;
bool voorkantzichtbaar = true;

bool BrandActief() {
    return brandcombotekst != "geblust";
}

std::string GekozenBrandTekst() {
    if (visualform == nullptr) return {};
    const ui::ComboBox& c = visualform->vfBrandcombo;
    return c.item(c.itemIndex());
}

} // namespace qv
