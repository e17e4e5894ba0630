// Conversion of the IFC walls into facade and compartment rows.
#include "io/ifcwanden.h"

namespace qv {

IfcWandenUitkomst IfcWandenNaarRijen(ui::StringGrid&, ui::StringGrid&, bool) {
    return {};
}

} // namespace qv
