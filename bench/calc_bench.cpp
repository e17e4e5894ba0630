// Benchmark of the effective depth and flow driver on a 20 x 12 m compartment with twelve burning windows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/effectivedepth.h"
#include "calc/worldtransforms.h"
#include "check/activefire.h"
#include "check/innerwalls.h"
#include "check/outline.h"
#include "check/roomgeometry.h"
#include "check/triangulate.h"
#include "model/declaratie.h"
#include "model/normversie.h"
#include "model/vectors.h"

namespace {

using namespace qv;

// Appends a facade under the next number and returns that number, not a reference, since a later
// resize may move the elements. Numbering starts at 1, so slot 0 stays unused. Plan positions lie
// in x and z, height in y.
int Facade(const std::string& name, double x1, double z1, double x2, double z2, double hoogte) {
    const int i = ++nrgevels;
    gevels.resize(i + 1);
    Tgevel& g = gevels[i];
    g.name = name;
    g.a = {x1, 0.0, z1};
    g.b = {x2, 0.0, z2};
    g.c = {x1, hoogte, z1};
    g.d = {x2, hoogte, z2};
    g.hoogte = hoogte;
    g.normaal = PlaneNormal(g.a, g.b, g.c);
    g.v_rechts = VecNormalize(VecSub(g.b, g.a));
    g.v_omhoog = VecNormalize(VecSub(g.c, g.a));
    g.breed = Distance(g.a, g.b);
    g.cuta = g.a;
    g.cutb = g.b;
    return i;
}

// A 1.5 x 1.5 m window, 0.9 m above the floor, `rechts` along facade g of compartment b.
void Window(int g, int b, double rechts) {
    const int i = ++nropeningen;
    openingen.resize(i + 1);
    TOpening& o = openingen[i];
    const Tgevel& G = gevels[g];
    o.name = "W" + std::to_string(i);
    o.g_name = G.name;
    o.b_name = brandruimtes[b].naam;
    o.g_index = g;
    o.b_index = b;
    o.Oindex = i;
    o.rechts = rechts;
    o.breed = o.wi = o.bi = 1.5;
    o.hi = o.hoogte = 1.5;
    o.cos_alfa = 1.0;
    o.nivo = 0.9;
    o.topnivo = 2.4;
    // The corners follow from the facade's own axes, so the facade must exist first. With `rechts`
    // 1.5 on facade S, LO is (1.5, 0.9, 0), RO (3, 0.9, 0) and LB (1.5, 2.4, 0), which agrees with
    // topnivo 2.4 because the floor is at height 0.
    o.LO = VecAdd(VecAdd(G.a, VecScale(G.v_rechts, rechts)), VecScale(G.v_omhoog, 0.9));
    o.RO = VecAdd(o.LO, VecScale(G.v_rechts, 1.5));
    o.LB = VecAdd(o.LO, VecScale(G.v_omhoog, 1.5));
    o.RB = VecAdd(o.RO, VecScale(G.v_omhoog, 1.5));
    o.MO = VecScale(VecAdd(o.LO, o.RO), 0.5);
    o.normaal = PlaneNormal(o.LO, o.RO, o.LB);
    o.normaalHor = VecNormalize({o.normaal.X, 0.0, o.normaal.Z});
    o.v_rechts = G.v_rechts;
    o.v_omhoog = G.v_omhoog;
    o.rLO = o.LO;
    o.rRO = o.RO;
    o.rLB = o.LB;
    o.rRB = o.RB;
}

// The compartment "K", 20 x 12 x 3 m, with four windows in each long facade and two in each short one, prepared
// as the calculation driver prepares a fire.
void BouwModel() {
    // Made once per process: the benchmark library may call the benchmark function several times,
    // and each model then uses the same folder. mkdtemp fills in the X's in place, hence the
    // writable array; if it fails, /tmp serves.
    static std::string map = [] {
        char sjabloon[] = "/tmp/qv_benchXXXXXX";
        const char* m = ::mkdtemp(sjabloon);
        return std::string(m != nullptr ? m : "/tmp");
    }();
    ::setenv("XDG_DATA_HOME", map.c_str(), 1);
    InitDeclaratie();
    InitTesselatie();
    SelectNormVersion("NEN6068_2020", false);
    // Each facade starts where the previous one ends, so the ring closes and the normals all turn
    // the same way.
    const int s = Facade("S", 0, 0, 20, 0, 3);
    const int e = Facade("E", 20, 0, 20, -12, 3);
    const int n = Facade("N", 20, -12, 0, -12, 3);
    const int w = Facade("W", 0, -12, 0, 0, 3);
    nrbrandruimten = 1;
    brandruimtes.resize(2);
    Tbrandruimte& k = brandruimtes[1];
    k.naam = "K";
    k.soort = "brandruimte";
    k.bH = 3.0;
    k.topnivo = 3.0;
    k.bloknaam = "S E N W";
    k.nrblokgevels = 4;
    // Slot 0 is a filler here and in wanden, so the walls run from 1 to 4, in the order of
    // bloknaam.
    k.blokgevels = {0, s, e, n, w};
    k.wanden.assign(5, TWand{});
    k.changed = true;
    for (int i = 1; i <= 4; ++i)
        k.wanden[i].gevelnr = k.blokgevels[i];
    // The last window ends at 16.5 + 1.5 = 18 m of the 20. Facade N runs from x = 20 back to 0, so
    // its offsets count from the east end.
    for (const double x : {1.5, 6.5, 11.5, 16.5}) {
        Window(s, 1, x);
        Window(n, 1, x);
    }
    for (const double x : {2.5, 8.0}) {
        Window(e, 1, x);
        Window(w, 1, x);
    }
    gekozenbrand = "K";
    VulActieveBrandruimten("K");
    MaakBrandruimteGeometrie(1, false);
    MaakPosarr(1);
    bereken_binnenwanden();
    WisOpeningDebieten();
    WisBrandendeOpeningen();
}

void BM_CalcDiepte(benchmark::State& state) {
    BouwModel();
    for (auto _ : state) {
        CalcDiepte("K");
        benchmark::DoNotOptimize(brandruimtes[1].cdiepte);
    }
    // Written as a negated comparison so that a NaN depth is refused too.
    if (nrfouten != 0 || !(brandruimtes[1].cdiepte > 0.0)) state.SkipWithError("the compartment did not calculate");
    state.counters["cdiepte"] = brandruimtes[1].cdiepte;
}
BENCHMARK(BM_CalcDiepte)->Unit(benchmark::kMillisecond);

} // namespace
