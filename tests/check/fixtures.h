// Model fixtures built in code for the geometry tests: an empty model, facades from plan coordinates with the
// fields the grid conversion fills, and compartments with a facade ring.
#pragma once

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "check/triangulate.h"
#include "common/tempdir.h"
#include "forms/foutfrm.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/vectors.h"

namespace qvtest {

// A plan point: model X and Z (the grid's Y is -Z).
struct PlanPoint {
    double x = 0.0;
    double z = 0.0;
};

// The user data folder of the test process: a temporary folder of its own, removed when the process ends.
inline const TempDir& DataDir() {
    static const TempDir dir("qv_check");
    return dir;
}

// An empty model with its user data under a temporary folder, an empty error list and no triangulation.
inline void ResetModel() {
    ::setenv("XDG_DATA_HOME", DataDir().path().c_str(), 1);
    qv::InitDeclaratie();
    qv::InitTesselatie();
    if (qv::foutform != nullptr) qv::foutform->ListBox1.clear();
}

// Adds a facade from (x1, z1) to (x2, z2) in the plan, bottom edge at level omhoog, with the given height and wall
// thickness; hoekHor is the angle with the horizontal in degrees (90: vertical; less tilts the top edge against
// the normal). Fills the fields as the grid conversion does (and cuta/cutb as the project reader does); returns
// the facade index.
inline int AddFacade(const std::string& name, double x1, double z1, double x2, double z2, double hoogte,
                     double omhoog = 0.0, double wanddikte = 0.0, double hoekHor = 90.0) {
    using namespace qv;
    const int index = ++nrgevels;
    if (static_cast<int>(gevels.size()) <= index) gevels.resize(index + 1);
    Tgevel& g = gevels[index];
    g = Tgevel{};
    g.changed = true;
    g.name = name;
    g.gridindex = index;
    g.a = {x1, omhoog, z1};
    g.b = {x2, omhoog, z2};
    g.omhoog = omhoog;
    g.alfa = (90.0 - hoekHor) * std::numbers::pi / 180.0;
    g.hoogte = hoogte;
    g.c = {g.a.X, g.a.Y + hoogte, g.a.Z};
    if (g.alfa > 1e-12) {
        const TVectorj u = VecNormalize(VecCross(VecSub(g.a, g.b), VecSub(g.c, g.b)));
        g.c = VecAdd(g.c, VecScale(u, hoogte * std::tan(g.alfa)));
    }
    g.d = VecAdd(g.c, VecSub(g.b, g.a));
    g.normaal = PlaneNormal(g.a, g.b, g.c);
    g.v_rechts = VecNormalize(VecSub(g.b, g.a));
    g.v_omhoog = VecNormalize(VecSub(g.c, g.a));
    g.wanddikte = wanddikte;
    if (wanddikte != 0.0) {
        std::ostringstream tekst;
        tekst << wanddikte;
        g.bloknaam = tekst.str();
    }
    g.breed = Distance(g.a, g.b);
    g.c2 = g.c;
    g.d2 = g.d;
    g.cuta = g.a;
    g.cutb = g.b;
    return index;
}

// Adds a compartment whose facade ring is the given facade indices (as linked from its "Gekoppelde gevels");
// returns its index.
inline int AddCompartment(const std::string& naam, const std::vector<int>& ring, double nivo, double bH,
                          const std::string& soort = "brandruimte") {
    using namespace qv;
    const int index = ++nrbrandruimten;
    if (static_cast<int>(brandruimtes.size()) <= index) brandruimtes.resize(index + 1);
    Tbrandruimte& b = brandruimtes[index];
    b = Tbrandruimte{};
    b.changed = true;
    b.naam = naam;
    b.soort = soort;
    b.gridindex = index;
    b.nivo = nivo;
    b.bH = bH;
    b.topnivo = nivo + bH;
    const int n = static_cast<int>(ring.size());
    b.nrblokgevels = n;
    b.blokgevels.assign(n + 100, 0);
    b.wanden.assign(n + 1, TWand{});
    for (int j = 1; j <= n; ++j) {
        const int g = ring[j - 1];
        if (j > 1) b.bloknaam += " ";
        b.bloknaam += gevels[g].name;
        b.blokgevels[j] = g;
        b.wanden[j].gevelnr = g;
    }
    return index;
}

// Adds one facade per edge of the closed plan ring (corner i to corner i + 1, the last back to the first), named
// naam + "_" + edge number, and the compartment naam with that ring; returns the compartment index.
inline int AddRingCompartment(const std::string& naam, const std::vector<PlanPoint>& hoeken, double nivo, double bH,
                              double wanddikte = 0.0, const std::string& soort = "brandruimte") {
    std::vector<int> ring;
    const std::size_t n = hoeken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanPoint& p = hoeken[i];
        const PlanPoint& q = hoeken[(i + 1) % n];
        ring.push_back(AddFacade(naam + "_" + std::to_string(i + 1), p.x, p.z, q.x, q.z, bH, nivo, wanddikte));
    }
    return AddCompartment(naam, ring, nivo, bH, soort);
}

// Adds an opening named name on the facade gevelnaam (its other fields at their defaults); returns the record.
inline qv::TOpening& AddOpening(const std::string& name, const std::string& gevelnaam) {
    using namespace qv;
    const int index = ++nropeningen;
    if (static_cast<int>(openingen.size()) <= index) openingen.resize(index + 1);
    TOpening& o = openingen[index];
    o = TOpening{};
    o.changed = true;
    o.name = name;
    o.g_name = gevelnaam;
    o.g_index = FindGevelByName(gevelnaam) > 0 ? FindGevelByName(gevelnaam) : 0;
    o.gridindex = index;
    return o;
}

// The point p, for comparisons in test messages.
inline std::string Text(const qv::TVectorj& p) {
    std::ostringstream s;
    s << "(" << p.X << ", " << p.Y << ", " << p.Z << ")";
    return s.str();
}

// The points lie within tol of each other (3D distance).
inline ::testing::AssertionResult Near(const qv::TVectorj& got, const qv::TVectorj& want, double tol) {
    if (qv::Distance(got, want) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(got) << " is not within " << tol << " of " << Text(want);
}

// Counter-clockwise rings in the plan view (X to the right, -Z upwards).
inline std::vector<PlanPoint> SquareCcw(double size) {
    return {{0.0, 0.0}, {size, 0.0}, {size, -size}, {0.0, -size}};
}
inline std::vector<PlanPoint> LShapeCcw() {
    return {{0.0, 0.0}, {10.0, 0.0}, {10.0, -4.0}, {4.0, -4.0}, {4.0, -10.0}, {0.0, -10.0}};
}
inline std::vector<PlanPoint> Reversed(std::vector<PlanPoint> ring) {
    return {ring.rbegin(), ring.rend()};
}

} // namespace qvtest
