// Fixtures of the fire chain tests: windows and roof openings with the fields the grid conversion fills, the
// preparation of a fire as the calculation driver does it before the depth, and an independent brute-force mean of
// the plan distance from a floor to the nearest of a set of window edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/worldtransforms.h"
#include "check/activefire.h"
#include "check/burningopenings.h"
#include "check/check_messages.h"
#include "check/fixtures.h"
#include "check/innerwalls.h"
#include "check/outline.h"
#include "check/roomgeometry.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/normversie.h"
#include "model/vectors.h"
#include "platform/ui/dialogs.h"

namespace qvtest {

// A wall window on facade `gevel` of compartment `brandruimte`: `rechts` along the facade from its corner a,
// `omhoog` above the compartment's floor, `breed` wide and `hoog` high. The fields are those the grid conversion
// fills (no fire-resistant strip); b_name is the compartment's name unless bName is given. Returns its index.
inline int AddWindow(const std::string& name, int gevel, int brandruimte, double rechts, double omhoog, double breed,
                     double hoog, const std::string& bName = "") {
    using namespace qv;
    const Tgevel& G = gevels[gevel];
    const Tbrandruimte& B = brandruimtes[brandruimte];
    TOpening& o = AddOpening(name, G.name);
    const int k = nropeningen;
    o.Oindex = k;
    o.g_index = gevel;
    o.b_index = brandruimte;
    o.b_name = bName.empty() ? B.naam : bName;
    o.rechts = rechts;
    o.breed = breed;
    o.wi = breed;
    o.wi_ori = breed;
    o.bi = breed;
    o.hi = hoog;
    o.hoogte = hoog;
    o.gridhoogte = hoog;
    o.warehoogte = hoog;
    o.omhoog = omhoog;
    o.alfa = G.alfa;
    o.sinalfa = std::sin(G.alfa);
    o.cos_alfa = std::cos(G.alfa);
    o.bnivo = B.nivo;
    o.btopnivo = B.topnivo;
    o.nivo = std::cos(G.alfa) * omhoog + B.nivo;
    o.topnivo = hoog * o.cos_alfa + o.nivo;
    o.rnivo = o.nivo;
    o.rtopnivo = o.topnivo;
    const TVectorj voet = VecAdd(G.a, VecScale(G.v_rechts, rechts));
    o.LO = VecAdd(voet, VecScale(G.v_omhoog, (B.nivo - G.omhoog) / std::cos(G.alfa) + omhoog));
    o.RO = VecAdd(o.LO, VecScale(G.v_rechts, breed));
    o.MO = VecScale(VecAdd(o.LO, o.RO), 0.5);
    o.LB = VecAdd(o.LO, VecScale(G.v_omhoog, hoog));
    o.RB = VecAdd(o.RO, VecScale(G.v_omhoog, hoog));
    o.MM = VecAdd(o.MO, VecScale(G.v_omhoog, hoog / 2.0));
    o.normaal = VecNormalize(VecCross(VecSub(o.RO, o.LO), VecSub(o.LB, o.LO)));
    o.normaalHor = VecNormalize(TVectorj{o.normaal.X, 0.0, o.normaal.Z});
    o.v_omhoog = VecNormalize(VecSub(o.LB, o.LO));
    o.v_rechts = VecNormalize(VecSub(o.RO, o.LO));
    o.rLO = o.LO;
    o.rRO = o.RO;
    o.rLB = o.LB;
    o.rRB = o.RB;
    return k;
}

// A roof opening of compartment bName with the given area, at level nivo; g_name names the facade or room that
// forms it. Returns its index.
inline int AddRoofOpening(const std::string& name, const std::string& bName, double dakoppervlak, double nivo,
                          const std::string& gName = "dak") {
    using namespace qv;
    TOpening& o = AddOpening(name, gName);
    const int k = nropeningen;
    o.Oindex = k;
    o.g_index = 0;
    o.b_name = bName;
    bool viaAlias = false;
    o.b_index = FindBrandruimteByName(bName, viaAlias);
    o.dakopening = true;
    o.dakoppervlak = dakoppervlak;
    o.nivo = nivo;
    o.topnivo = nivo;
    o.normaal = {0.0, 1.0, 0.0};
    return k;
}

// Prepares the fire naam as the calculation driver does before the depth: the active-fire list, the geometry and
// outlines of every compartment, the inner walls, and cleared flows and burning lists.
inline void PrepareFire(const std::string& naam) {
    using namespace qv;
    gekozenbrand = naam;
    VulActieveBrandruimten(naam);
    for (int c = 1; c <= nrbrandruimten; ++c) {
        brandruimtes[c].changed = true;
        if (brandruimtes[c].soort.find("2/3") != std::string::npos || brandruimtes[c].soort == "dakopening") continue;
        MaakBrandruimteGeometrie(c, false);
        MaakPosarr(c);
    }
    bereken_binnenwanden();
    WisOpeningDebieten();
    WisBrandendeOpeningen();
}

// The burning-opening list as given (opening indices), with a cleared second list.
inline void SetBurningList(const std::vector<int>& lijst) {
    qv::brandendeopeningen.assign(lijst.size() + 1, 0);
    for (std::size_t i = 0; i < lijst.size(); ++i)
        qv::brandendeopeningen[i + 1] = lijst[i];
    qv::nrbrandendeopeningen = static_cast<int>(lijst.size());
}

// A plan segment (the bottom edge of a window).
struct Segment {
    double x1, z1, x2, z2;
};

inline Segment BottomEdge(int opening) {
    const qv::TOpening& o = qv::openingen[opening];
    return {o.LO.X, o.LO.Z, o.RO.X, o.RO.Z};
}

inline double SegmentDistance(double px, double pz, const Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dz = s.z2 - s.z1;
    const double len2 = dx * dx + dz * dz;
    double t = len2 > 0.0 ? ((px - s.x1) * dx + (pz - s.z1) * dz) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), pz - (s.z1 + t * dz));
}

// Even-odd point in polygon test in the plan.
inline bool InPolygon(double px, double pz, const std::vector<PlanPoint>& ring) {
    bool in = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const PlanPoint& a = ring[i];
        const PlanPoint& b = ring[j];
        if ((a.z > pz) != (b.z > pz) && px < (b.x - a.x) * (pz - a.z) / (b.z - a.z) + a.x) in = !in;
    }
    return in;
}

// Mean over a square grid of step `stap` (cell centres) of the points inside `vloer` and outside every hole, of the
// plan distance to the nearest of the segments.
inline double BruteMeanDistance(const std::vector<PlanPoint>& vloer, const std::vector<std::vector<PlanPoint>>& gaten,
                                const std::vector<Segment>& randen, double stap) {
    double xmin = 1e300, xmax = -1e300, zmin = 1e300, zmax = -1e300;
    for (const PlanPoint& p : vloer) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    double som = 0.0;
    long aantal = 0;
    for (double x = xmin + stap / 2; x < xmax; x += stap) {
        for (double z = zmin + stap / 2; z < zmax; z += stap) {
            if (!InPolygon(x, z, vloer)) continue;
            bool inGat = false;
            for (const auto& gat : gaten)
                inGat = inGat || InPolygon(x, z, gat);
            if (inGat) continue;
            double d = std::numeric_limits<double>::infinity();
            for (const Segment& s : randen)
                d = std::min(d, SegmentDistance(x, z, s));
            som += d;
            ++aantal;
        }
    }
    return aantal > 0 ? som / aantal : 0.0;
}

// Model checks' test base with the rules of an edition selected and cleared burning lists and dialogs.
class FireTest : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        Rules("NEN6068_2020");
    }
    // An empty model and error list with the rules of `regels`, for the next case of a table.
    static void Reset(const char* regels = "NEN6068_2020") {
        ResetModel();
        ClearReports();
        Rules(regels);
    }
    static void Rules(const char* regels) {
        qv::ui::Headless().reset();
        qv::SelectNormVersion(regels, false);
        qv::WisBrandendeOpeningen();
    }
};

} // namespace qvtest
