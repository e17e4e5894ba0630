// A generated IFC2X3 building for tests and the read benchmark: a row of walls, each a box given as a faceted
// boundary representation with its height and width as quantities, and windows placed in the walls; or standard-case
// walls with an axis, an extruded body and a material layer set, and windows filling openings that void them.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace qvbench {

struct IfcGebouw {
    int muren = 4;
    int ramen = 2;
    bool meters = false;  // lengths in metres instead of millimetres
    double lengte = 4000; // wall length, width and height in millimetres
    double dikte = 200;
    double hoogte = 2700;
    bool standaard = false; // standard-case walls with axis and body, windows in openings
    // Standard-case walls in rooms of five: four round a rectangle joined at their corners (.ATEND. to .ATSTART.)
    // and a middle wall meeting two of them along their paths (.ATPATH.); the rooms side by side.
    bool verbonden = false;
    // Every other standard-case wall's body clipped by a sloping half space (a gable) that takes 600 off one end.
    bool geklipt = false;
};

class IfcSchrijver {
public:
    explicit IfcSchrijver(double schaal) : schaal_(schaal) {}
    // The next line gets number nr.
    void begin(int nr) { nr_ = nr - 1; }
    int regel(const std::string& tekst) {
        uit += "#" + std::to_string(++nr_) + "=" + tekst + ";\r\n";
        return nr_;
    }
    // A length in file units, written as STEP writes reals.
    std::string l(double mm) const { return getal(mm * schaal_); }
    static std::string getal(double v) {
        char buf[40];
        if (v == std::floor(v) && std::fabs(v) < 1e15)
            std::snprintf(buf, sizeof buf, "%.0f.", v);
        else
            std::snprintf(buf, sizeof buf, "%.10g", v);
        return buf;
    }
    static std::string ref(int n) { return "#" + std::to_string(n); }
    // A global id of 22 characters from the IFC alphabet, different for every call.
    std::string guid() {
        static const char* tekens = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
        std::string g = "'";
        unsigned long long v = 0x9E3779B97F4A7C15ull * static_cast<unsigned long long>(++ids_);
        for (int i = 0; i < 22; ++i) {
            g += tekens[v % 64];
            v = v / 64 + 0x2545F4914F6CDD1Dull * static_cast<unsigned long long>(i + 1);
        }
        return g + "'";
    }
    std::string uit;

private:
    double schaal_;
    int nr_ = 0;
    int ids_ = 0;
};

// What every wall refers to.
struct IfcGedeeld {
    int context, laag, as, x, z, eigenaar;
};

// Where a standard-case wall lies: its start, its direction (a direction entity) and its length.
struct IfcMuurligging {
    double ox = 0, oy = 0;
    int richting = 0; // 0: the shared X direction
    double lengte = 0;
    bool geklipt = false;
};

// A standard-case wall from (ox, oy): axis polyline, extruded rectangle (or that rectangle clipped by a sloping half
// space), material layers, quantities left out; `ramen` windows, each filling an opening that voids the wall.
// Returns the wall's number.
inline int StandaardMuur(IfcSchrijver& w, const IfcGebouw& g, const IfcMuurligging& ligging, int m, int ramen,
                         const IfcGedeeld& d) {
    using S = IfcSchrijver;
    const std::string oh = "," + S::ref(d.eigenaar) + ",";
    const double lengte = ligging.lengte > 0 ? ligging.lengte : g.lengte;
    const int p = w.regel("IFCCARTESIANPOINT((" + w.l(ligging.ox) + "," + w.l(ligging.oy) + ",0.))");
    const int a = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + S::ref(d.z) + "," +
                          S::ref(ligging.richting ? ligging.richting : d.x) + ")");
    const int plek = w.regel("IFCLOCALPLACEMENT(" + S::ref(d.laag) + "," + S::ref(a) + ")");
    const int a0 = w.regel("IFCCARTESIANPOINT((0.,0.))");
    const int a1 = w.regel("IFCCARTESIANPOINT((" + w.l(lengte) + ",0.))");
    const int lijn = w.regel("IFCPOLYLINE((" + S::ref(a0) + "," + S::ref(a1) + "))");
    const int asrep =
        w.regel("IFCSHAPEREPRESENTATION(" + S::ref(d.context) + ",'Axis','Curve2D',(" + S::ref(lijn) + "))");
    const int pc = w.regel("IFCCARTESIANPOINT((" + w.l(lengte / 2) + ",0.))");
    const int pp = w.regel("IFCAXIS2PLACEMENT2D(" + S::ref(pc) + ",$)");
    const int prof =
        w.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(pp) + "," + w.l(lengte) + "," + w.l(g.dikte) + ")");
    int solid = w.regel("IFCEXTRUDEDAREASOLID(" + S::ref(prof) + "," + S::ref(d.as) + "," + S::ref(d.z) + "," +
                        w.l(g.hoogte) + ")");
    if (ligging.geklipt) {
        // A plane through the top edge at the wall's start, falling 600 over the wall's length.
        const int hp = w.regel("IFCCARTESIANPOINT((0.,0.," + w.l(g.hoogte) + "))");
        const int hn = w.regel("IFCDIRECTION((" + IfcSchrijver::getal(600 / lengte) + ",0.,1.))");
        const int hx = w.regel("IFCDIRECTION((0.,1.,0.))");
        const int vlak = w.regel(
            "IFCPLANE(" +
            S::ref(w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(hp) + "," + S::ref(hn) + "," + S::ref(hx) + ")")) + ")");
        const int half = w.regel("IFCHALFSPACESOLID(" + S::ref(vlak) + ",.F.)");
        solid = w.regel("IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.," + S::ref(solid) + "," + S::ref(half) + ")");
    }
    const int body = w.regel("IFCSHAPEREPRESENTATION(" + S::ref(d.context) + ",'Body'," +
                             (ligging.geklipt ? "'Clipping'" : "'SweptSolid'") + ",(" + S::ref(solid) + "))");
    const int vorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(asrep) + "," + S::ref(body) + "))");
    const int muur = w.regel("IFCWALLSTANDARDCASE(" + w.guid() + oh + "'Wand " + std::to_string(m + 1) + "',$,$," +
                             S::ref(plek) + "," + S::ref(vorm) + ",$)");
    const int mat = w.regel("IFCMATERIAL('Kalkzandsteen')");
    const int laag = w.regel("IFCMATERIALLAYER(" + S::ref(mat) + "," + w.l(g.dikte) + ",$)");
    const int set = w.regel("IFCMATERIALLAYERSET((" + S::ref(laag) + "),'Wand')");
    const int gebruik =
        w.regel("IFCMATERIALLAYERSETUSAGE(" + S::ref(set) + ",.AXIS2.,.POSITIVE.," + w.l(-g.dikte / 2) + ")");
    w.regel("IFCRELASSOCIATESMATERIAL(" + w.guid() + oh + "$,$,(" + S::ref(muur) + ")," + S::ref(gebruik) + ")");
    const int extern_ = w.regel("IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$)");
    const int pset = w.regel("IFCPROPERTYSET(" + w.guid() + oh + "'Pset_WallCommon',$,(" + S::ref(extern_) + "))");
    w.regel("IFCRELDEFINESBYPROPERTIES(" + w.guid() + oh + "$,$,(" + S::ref(muur) + ")," + S::ref(pset) + ")");
    for (int r = 0; r < ramen; ++r) {
        const double bx = 300 + 1500 * r;
        const int op = w.regel("IFCCARTESIANPOINT((" + w.l(bx) + "," + w.l(-g.dikte / 2) + "," + w.l(900) + "))");
        const int oa = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(op) + "," + S::ref(d.z) + "," + S::ref(d.x) + ")");
        const int oplek = w.regel("IFCLOCALPLACEMENT(" + S::ref(plek) + "," + S::ref(oa) + ")");
        const int oc = w.regel("IFCCARTESIANPOINT((" + w.l(600) + "," + w.l(g.dikte / 2) + "))");
        const int opp = w.regel("IFCAXIS2PLACEMENT2D(" + S::ref(oc) + ",$)");
        const int oprof =
            w.regel("IFCRECTANGLEPROFILEDEF(.AREA.,$," + S::ref(opp) + "," + w.l(1200) + "," + w.l(g.dikte) + ")");
        const int osolid = w.regel("IFCEXTRUDEDAREASOLID(" + S::ref(oprof) + "," + S::ref(d.as) + "," + S::ref(d.z) +
                                   "," + w.l(1500) + ")");
        const int orep =
            w.regel("IFCSHAPEREPRESENTATION(" + S::ref(d.context) + ",'Body','SweptSolid',(" + S::ref(osolid) + "))");
        const int ovorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(orep) + "))");
        const int opening = w.regel("IFCOPENINGELEMENT(" + w.guid() + oh + "'Sparing',$,$," + S::ref(oplek) + "," +
                                    S::ref(ovorm) + ",$)");
        w.regel("IFCRELVOIDSELEMENT(" + w.guid() + oh + "$,$," + S::ref(muur) + "," + S::ref(opening) + ")");
        const int rplek = w.regel("IFCLOCALPLACEMENT(" + S::ref(oplek) + "," + S::ref(d.as) + ")");
        const int raam = w.regel("IFCWINDOW(" + w.guid() + oh + "'Raam',$,$," + S::ref(rplek) + ",$,$," + w.l(1500) +
                                 "," + w.l(1200) + ")");
        w.regel("IFCRELFILLSELEMENT(" + w.guid() + oh + "$,$," + S::ref(opening) + "," + S::ref(raam) + ")");
        const int dorpel = w.regel("IFCPROPERTYSINGLEVALUE('SillHeight',$,IFCLENGTHMEASURE(" + w.l(900) + "),$)");
        const int rset = w.regel("IFCPROPERTYSET(" + w.guid() + oh + "'Pset_WindowCommon',$,(" + S::ref(dorpel) + "))");
        w.regel("IFCRELDEFINESBYPROPERTIES(" + w.guid() + oh + "$,$,(" + S::ref(raam) + ")," + S::ref(rset) + ")");
    }
    return muur;
}

// A standard-case wall along the shared X direction from (ox, 0), the building's wall length long.
inline int StandaardMuur(IfcSchrijver& w, const IfcGebouw& g, double ox, int m, int ramen, const IfcGedeeld& d) {
    IfcMuurligging l;
    l.ox = ox;
    return StandaardMuur(w, g, l, m, ramen, d);
}

// A room of five standard-case walls at (ox, 0): four round a rectangle of the wall length by three quarters of it,
// joined at their corners, and a middle wall from the first wall's path to the third's; `ramen` windows spread over
// them. Returns the number of walls written (at most `muren`).
inline int StandaardKamer(IfcSchrijver& w, const IfcGebouw& g, double ox, int m, int muren, int ramen,
                          const IfcGedeeld& d, const int richting[4]) {
    using S = IfcSchrijver;
    const double L = g.lengte, B = g.lengte * 0.75;
    const IfcMuurligging liggingen[5] = {{ox, 0, richting[0], L},
                                         {ox + L, 0, richting[1], B},
                                         {ox + L, B, richting[2], L},
                                         {ox, B, richting[3], B},
                                         {ox + L / 2, 0, richting[1], B}};
    const int n = muren < 5 ? muren : 5;
    int nr[5] = {};
    for (int k = 0; k < n; ++k) {
        IfcMuurligging l = liggingen[k];
        l.geklipt = g.geklipt && (m + k) % 2 == 1;
        const int hier = ramen / (n - k);
        ramen -= hier;
        nr[k] = StandaardMuur(w, g, l, m + k, hier, d);
    }
    // Wall a (relating) meets wall b (related) where sa and sb say; the schema lists b's type first.
    const auto verbind = [&](int a, const char* sa, int b, const char* sb) {
        if (a < n && b < n)
            w.regel("IFCRELCONNECTSPATHELEMENTS(" + w.guid() + "," + S::ref(d.eigenaar) + ",$,$,$," + S::ref(nr[a]) +
                    "," + S::ref(nr[b]) + ",(),()," + sb + "," + sa + ")");
    };
    for (int k = 0; k < 4; ++k)
        verbind(k, ".ATEND.", (k + 1) % 4, ".ATSTART.");
    verbind(0, ".ATPATH.", 4, ".ATSTART.");
    verbind(4, ".ATEND.", 2, ".ATPATH.");
    return n;
}

// The entities before a small generated building's walls, in millimetres: units, axes, context, owner history, the
// project named `project` and the site's placement.
struct IfcKop {
    int x, z, as, context, eigenaar, site;
};
inline IfcKop IfcProjectKop(IfcSchrijver& w, const std::string& project) {
    using S = IfcSchrijver;
    IfcKop k{};
    const int lengte = w.regel("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
    const int eenheden = w.regel("IFCUNITASSIGNMENT((" + S::ref(lengte) + "))");
    k.x = w.regel("IFCDIRECTION((1.,0.,0.))");
    k.z = w.regel("IFCDIRECTION((0.,0.,1.))");
    const int nul = w.regel("IFCCARTESIANPOINT((0.,0.,0.))");
    k.as = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(nul) + "," + S::ref(k.z) + "," + S::ref(k.x) + ")");
    k.context = w.regel("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + S::ref(k.as) + ",$)");
    const int org = w.regel("IFCORGANIZATION($,'Quorvane',$,$,$)");
    const int persoon = w.regel("IFCPERSON($,'Tester',$,$,$,$,$,$)");
    const int po = w.regel("IFCPERSONANDORGANIZATION(" + S::ref(persoon) + "," + S::ref(org) + ",$)");
    const int app = w.regel("IFCAPPLICATION(" + S::ref(org) + ",'1.0','Generator','gen')");
    k.eigenaar = w.regel("IFCOWNERHISTORY(" + S::ref(po) + "," + S::ref(app) + ",$,.ADDED.,$,$,$,1765540800)");
    w.regel("IFCPROJECT(" + w.guid() + "," + S::ref(k.eigenaar) + ",'" + project + "',$,$,$,$,(" +
            S::ref(k.context) + ")," + S::ref(eenheden) + ")");
    k.site = w.regel("IFCLOCALPLACEMENT($," + S::ref(k.as) + ")");
    return k;
}

inline std::string MaakIfcGebouw(const IfcGebouw& g) {
    IfcSchrijver w(g.meters ? 0.001 : 1.0);
    using S = IfcSchrijver;
    w.uit = "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\r\n"
            "FILE_NAME('gebouw.ifc','2026-12-12T12:00:00',('Quorvane'),(''),'test','test','');\r\n"
            "FILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
    const int lengte = w.regel(std::string("IFCSIUNIT(*,.LENGTHUNIT.,") + (g.meters ? "$" : ".MILLI.") + ",.METRE.)");
    const int vlak = w.regel("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
    const int eenheden = w.regel("IFCUNITASSIGNMENT((" + S::ref(vlak) + "," + S::ref(lengte) + "))");
    const int x = w.regel("IFCDIRECTION((1.,0.,0.))");
    const int z = w.regel("IFCDIRECTION((0.,0.,1.))");
    const int nul = w.regel("IFCCARTESIANPOINT((0.,0.,0.))");
    const int as = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(nul) + "," + S::ref(z) + "," + S::ref(x) + ")");
    const int context = w.regel("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + S::ref(as) + ",$)");
    const int persoon = w.regel("IFCPERSON($,'Tester',$,$,$,$,$,$)");
    const int org = w.regel("IFCORGANIZATION($,'Quorvane',$,$,$)");
    const int po = w.regel("IFCPERSONANDORGANIZATION(" + S::ref(persoon) + "," + S::ref(org) + ",$)");
    const int app = w.regel("IFCAPPLICATION(" + S::ref(org) + ",'1.0','Generator','gen')");
    const int eigenaar = w.regel("IFCOWNERHISTORY(" + S::ref(po) + "," + S::ref(app) + ",$,.ADDED.,$,$,$,1765540800)");
    const std::string oh = "," + S::ref(eigenaar) + ",";
    w.regel("IFCPROJECT(" + w.guid() + oh + "'Project, test',$,$,$,$,(" + S::ref(context) + ")," + S::ref(eenheden) +
            ")");
    const int site = w.regel("IFCLOCALPLACEMENT($," + S::ref(as) + ")");
    const int gebouw = w.regel("IFCLOCALPLACEMENT(" + S::ref(site) + "," + S::ref(as) + ")");
    const int laag = w.regel("IFCLOCALPLACEMENT(" + S::ref(gebouw) + "," + S::ref(as) + ")");
    int raam = 0;
    if (g.standaard && g.verbonden) {
        const int richting[4] = {x, w.regel("IFCDIRECTION((0.,1.,0.))"), w.regel("IFCDIRECTION((-1.,0.,0.))"),
                                 w.regel("IFCDIRECTION((0.,-1.,0.))")};
        for (int m = 0, kamer = 0; m < g.muren; ++kamer) {
            const int muren = g.muren - m < 5 ? g.muren - m : 5;
            const int hier = m + muren >= g.muren ? g.ramen - raam : g.ramen * muren / g.muren;
            raam += hier;
            m += StandaardKamer(w, g, kamer * (g.lengte + 1000), m, muren, hier, {context, laag, as, x, z, eigenaar},
                                richting);
        }
    }
    for (int m = 0; m < g.muren && !(g.standaard && g.verbonden); ++m) {
        const double ox = m * (g.lengte + 1000);
        if (g.standaard) {
            const int hier = m == g.muren - 1 ? g.ramen - raam : g.ramen / g.muren;
            raam += hier;
            IfcMuurligging l;
            l.ox = ox;
            l.geklipt = g.geklipt && m % 2 == 1;
            StandaardMuur(w, g, l, m, hier, {context, laag, as, x, z, eigenaar});
            continue;
        }
        const int p = w.regel("IFCCARTESIANPOINT((" + w.l(ox) + ",0.,0.))");
        const int a = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(p) + "," + S::ref(z) + "," + S::ref(x) + ")");
        const int plek = w.regel("IFCLOCALPLACEMENT(" + S::ref(laag) + "," + S::ref(a) + ")");
        // The shell's corners relative to the wall's placement, which carries the offset along X.
        int hoek[8];
        const double cx[4] = {0, g.lengte, g.lengte, 0}, cy[4] = {0, 0, g.dikte, g.dikte};
        for (int k = 0; k < 8; ++k)
            hoek[k] = w.regel("IFCCARTESIANPOINT((" + w.l(cx[k % 4]) + "," + w.l(cy[k % 4]) + "," +
                              w.l(k < 4 ? 0 : g.hoogte) + "))");
        const int zijden[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 3, 2, 1}, {4, 5, 6, 7}};
        std::string vlakken;
        for (const auto& zijde : zijden) {
            std::string pts;
            for (int k = 0; k < 4; ++k)
                pts += (k ? "," : "") + S::ref(hoek[zijde[k]]);
            const int lus = w.regel("IFCPOLYLOOP((" + pts + "))");
            const int rand = w.regel("IFCFACEOUTERBOUND(" + S::ref(lus) + ",.T.)");
            const int f = w.regel("IFCFACE((" + S::ref(rand) + "))");
            vlakken += (vlakken.empty() ? "" : ",") + S::ref(f);
        }
        const int schil = w.regel("IFCCLOSEDSHELL((" + vlakken + "))");
        const int brep = w.regel("IFCFACETEDBREP(" + S::ref(schil) + ")");
        const int rep = w.regel("IFCSHAPEREPRESENTATION(" + S::ref(context) + ",'Body','Brep',(" + S::ref(brep) + "))");
        const int vorm = w.regel("IFCPRODUCTDEFINITIONSHAPE($,$,(" + S::ref(rep) + "))");
        const int muur = w.regel("IFCWALL(" + w.guid() + oh + "'Wand " + std::to_string(m + 1) + "',$,$," +
                                 S::ref(plek) + "," + S::ref(vorm) + ",$)");
        const int qh = w.regel("IFCQUANTITYLENGTH('Height',$,$," + w.l(g.hoogte) + ")");
        const int qb = w.regel("IFCQUANTITYLENGTH('Width',$,$," + w.l(g.dikte) + ")");
        const int qs = w.regel("IFCELEMENTQUANTITY(" + w.guid() + oh + "'BaseQuantities',$,$,(" + S::ref(qh) + "," +
                               S::ref(qb) + "))");
        w.regel("IFCRELDEFINESBYPROPERTIES(" + w.guid() + oh + "$,$,(" + S::ref(muur) + ")," + S::ref(qs) + ")");
        const int extern_ = w.regel("IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$)");
        const int dragend = w.regel("IFCPROPERTYSINGLEVALUE('LoadBearing',$,IFCBOOLEAN(.F.),$)");
        const int brand = w.regel("IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('60 min'),$)");
        const int pset = w.regel("IFCPROPERTYSET(" + w.guid() + oh + "'Pset_WallCommon',$,(" + S::ref(extern_) + "," +
                                 S::ref(dragend) + "," + S::ref(brand) + "))");
        w.regel("IFCRELDEFINESBYPROPERTIES(" + w.guid() + oh + "$,$,(" + S::ref(muur) + ")," + S::ref(pset) + ")");
        const int hier = m == g.muren - 1 ? g.ramen - raam : g.ramen / g.muren;
        for (int r = 0; r < hier; ++r) {
            ++raam;
            const int rp = w.regel("IFCCARTESIANPOINT((" + w.l(500 + 1500 * r) + ",0.," + w.l(900) + "))");
            const int ra = w.regel("IFCAXIS2PLACEMENT3D(" + S::ref(rp) + "," + S::ref(z) + "," + S::ref(x) + ")");
            const int rplek = w.regel("IFCLOCALPLACEMENT(" + S::ref(plek) + "," + S::ref(ra) + ")");
            const int raamNr = w.regel("IFCWINDOW(" + w.guid() + oh + "'Raam " + std::to_string(raam) + "',$,$," +
                                       S::ref(rplek) + ",$,$," + w.l(1200) + "," + w.l(900) + ")");
            const int ph = w.regel("IFCPROPERTYSINGLEVALUE('Height',$,IFCLENGTHMEASURE(" + w.l(1200) + "),$)");
            const int ps = w.regel("IFCPROPERTYSET(" + w.guid() + oh + "'Pset_Window',$,(" + S::ref(ph) + "))");
            w.regel("IFCRELDEFINESBYPROPERTIES(" + w.guid() + oh + "$,$,(" + S::ref(raamNr) + ")," + S::ref(ps) + ")");
        }
    }
    w.uit += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return w.uit;
}

} // namespace qvbench
