// A small IFC2X3 house in millimetres: two storeys, the upper one 2.7 m above the ground, each of four standard-case
// walls of 2.7 m joined at their corners round 8 x 6 m, with one window in each wall.
#pragma once

#include <string>

#include "../../bench/ifc_generator.h"

namespace qvtest {

inline std::string TweeLagen() {
    qvbench::IfcSchrijver w(1.0);
    using S = qvbench::IfcSchrijver;
    w.uit = "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
    const auto [x, z, as, context, eigenaar, site] = qvbench::IfcProjectKop(w, "Huis");
    const int richting[4] = {x, w.regel("IFCDIRECTION((0.,1.,0.))"), w.regel("IFCDIRECTION((-1.,0.,0.))"),
                             w.regel("IFCDIRECTION((0.,-1.,0.))")};
    qvbench::IfcGebouw g;
    g.lengte = 8000;
    g.hoogte = 2700;
    for (int v = 0; v < 2; ++v) {
        const int p = w.regel("IFCCARTESIANPOINT((0.,0.," + w.l(2700.0 * v) + "))");
        const int a = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + S::ref(z) + "," + S::ref(x) + ")");
        const int laag = w.regel("IFCLOCALPLACEMENT(" + S::ref(site) + "," + S::ref(a) + ")");
        qvbench::StandaardKamer(w, g, 0, 4 * v, 4, 4, {context, laag, as, x, z, eigenaar}, richting);
    }
    w.uit += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return w.uit;
}

} // namespace qvtest
