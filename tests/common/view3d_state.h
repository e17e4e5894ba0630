// The 3D view's state that lives outside its window, put back as the program starts: what lies under the pointer
// and the copies the view's update takes. A test fixture calls it in its set-up, so that no test inherits what an
// earlier test in the same process left there.
#pragma once

#include "view3d/picking.h"
#include "view3d/view3dstate.h"

namespace qvtest {

inline void ResetView3dState() {
    qv::gekozengevel.clear();
    qv::muisisopening = false;
    qv::muisopening = 0;
    qv::muisgevel = 0;
    qv::muisrechts = 0.0;
    qv::muisrechtsexact = 0.0;
    qv::muisomhoog = 0.0;
    qv::muisscenario = -1;
    qv::objecttekst.clear();
    qv::brandcombotekst = "geblust";
    qv::opnieuwtekenen = false;
    qv::tijdmeting = 0;
    qv::gevelnamenzichtbaar = false;
    qv::gekozennaam.clear();
    qv::gekozennaam2.clear();
    qv::voorkantzichtbaar = true;
}

} // namespace qvtest
