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
    const int lengte = w.regel("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
    const int eenheden = w.regel("IFCUNITASSIGNMENT((" + S::ref(lengte) + "))");
    const int x = w.regel("IFCDIRECTION((1.,0.,0.))");
    const int z = w.regel("IFCDIRECTION((0.,0.,1.))");
    const int nul = w.regel("IFCCARTESIANPOINT((0.,0.,0.))");
    const int as = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(nul) + "," + S::ref(z) + "," + S::ref(x) + ")");
    const int context = w.regel("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + S::ref(as) + ",$)");
    const int org = w.regel("IFCORGANIZATION($,'Q',$,$,$)");
    const int persoon = w.regel("IFCPERSON($,'T',$,$,$,$,$,$)");
    const int po = w.regel("IFCPERSONANDORGANIZATION(" + S::ref(persoon) + "," + S::ref(org) + ",$)");
    const int app = w.regel("IFCAPPLICATION(" + S::ref(org) + ",'1.0','G','g')");
    const int eigenaar = w.regel("IFCOWNERHISTORY(" + S::ref(po) + "," + S::ref(app) + ",$,.ADDED.,$,$,$,1765540800)");
    w.regel("IFCPROJECT(" + w.guid() + "," + S::ref(eigenaar) + ",'Huis',$,$,$,$,(" + S::ref(context) + ")," +
            S::ref(eenheden) + ")");
    const int site = w.regel("IFCLOCALPLACEMENT($," + S::ref(as) + ")");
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
