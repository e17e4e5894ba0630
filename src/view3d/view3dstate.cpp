// State of the 3D view shared by its rebuild, drawing, activation and camera code.
#include "view3d/view3dstate.h"

namespace qv {

std::string brandcombotekst = "geblust";
bool opnieuwtekenen = false;
long long tijdmeting = 0;
bool gevelnamenzichtbaar = false;
std::string gekozennaam;
std::string gekozennaam2;

bool BrandActief() {
    return brandcombotekst != "geblust";
}

} // namespace qv
